// The page-stack login window signing in on the stand-in engine library of the build, through the
// process-wide adaptor as the client would: the demo account typed into the account page reaches home.

#include "loginfixture.h"
#include "ovavcodeloginwidget.h"
#include "ovloginwindow.h"
#include "pages/loginpagetesthelpers.h"
#include "standinadaptor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace OvLoginDef;

namespace {
// Only an upper limit: the wait below ends as soon as its condition holds.
constexpr int kWindowStandInTimeoutMs = 5000;
} // namespace

class TestOvLoginWindowStandIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void demoAccountTypedOnTheAccountPageReachesHome();

private:
    StandInAdaptor m_standIn{StandInAdaptor::ProcessAdaptor};
    RecordingHandOver m_handOver;
};

void TestOvLoginWindowStandIn::initTestCase()
{
    QVERIFY(m_standIn.start());
    OvLoginHandOver::install(&m_handOver);
}

void TestOvLoginWindowStandIn::cleanupTestCase()
{
    // The recorder is a member of this object, so it is uninstalled while it still exists.
    OvLoginHandOver::install(nullptr);
    m_standIn.stop();
}

void TestOvLoginWindowStandIn::demoAccountTypedOnTheAccountPageReachesHome()
{
    // A QPointer, because the window is expected to delete itself; it turns null when that
    // happens.
    QPointer<OvLoginWindow> window = new OvLoginWindow(nullptr);
    window->navigation(Navigator_AVCode_Account, QVariant());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *page = qobject_cast<OvAVCodeLoginWidget *>(window->pageOf(Navigator_AVCode_Account));
    QVERIFY(page);
    typeIntoLoginInput(page->findChild<QWidget *>(QStringLiteral("inputAccount")), QStringLiteral("demo"));
    typeIntoLoginInput(page->findChild<QWidget *>(QStringLiteral("inputPassword")),
                       QStringLiteral("Demo1234"));
    QTest::mouseClick(page->licenceCheckBox(), Qt::LeftButton);
    // Checked before the login click, so a click that missed the box fails here and not as a
    // timeout further down.
    QVERIFY(page->licenceCheckBox()->isChecked());
    saveLoginPageShot(*window, QStringLiteral("ovloginwindow_standin_typed.png"));
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("apBtnLogin")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_handOver.homeShown, 1, kWindowStandInTimeoutMs);
    QCOMPARE(m_handOver.homesCreated, 1);
    // Waits for the window to be destroyed, not merely hidden.
    QTRY_VERIFY(!window);
}

TAMARO_TEST_MAIN(TestOvLoginWindowStandIn)
#include "tst_ovloginwindowstandin.moc"

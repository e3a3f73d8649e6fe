// The older login window's own windows under a real display: the hand-over makes one older home window
// however often it is asked, shows it at its size, and the login window's sign-in reaches it; a join
// without an account opens the phone registration window, whose way back shows the login window again; the
// message that ends the client is the application's modal box.

#include "fakeloginwindow.h"
#include "homefixture.h"
#include "legacyhomefixture.h"
#include "testenvironment.h"

#include <homewidget.h>
#include <login/loginwindow.h>
#include <ovcache.h>
#include <registerwithphone.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
// Qt wants this attribute set before the application object is made. The initializer of a
// namespace constant runs before main() does that; the comma expression makes its value true.
const bool peersShareGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

// Goes through the top-level widgets, hidden ones included, so a window that was closed but not
// deleted still counts.
QList<HomeWidget *> homeWindows()
{
    QList<HomeWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *home = qobject_cast<HomeWidget *>(widget))
            found << home;
    return found;
}

QList<RegisterWithPhone *> registrationWindows()
{
    QList<RegisterWithPhone *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *registration = qobject_cast<RegisterWithPhone *>(widget))
            found << registration;
    return found;
}

// Does nothing unless the environment variable names a folder. The folder must exist already, as
// save() does not create it.
void shot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

// The tests share one signed-in session from initTestCase(), while home windows are removed after
// each test, because the tests count them and expect exactly one.
class TestLoginWindowPeers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void oneHomeWindowHoweverOftenAsked();
    void signInReachesTheHomeWindow();
    void joinOpensTheRegistrationWindow();
    void messageBeforeQuitting();
};

void TestLoginWindowPeers::initTestCase()
{
    useTemporaryHome();
    LegacyHomeFixture::engine();
    LegacyHomeFixture::signIn();
    OvCache::instance()->setUser(4242);
}

void TestLoginWindowPeers::cleanup()
{
    qDeleteAll(homeWindows());
    // Carries out pending deleteLater() calls at once, for all objects, so no half-dead window
    // reaches the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLoginWindowPeers::oneHomeWindowHoweverOftenAsked()
{
    LoginWindowDefaultPeers peers(nullptr);
    for (int asked = 0; asked < 3; ++asked)
        peers.showHomeWindow(QStringLiteral("demo"), nullptr);
    const QList<HomeWidget *> homes = homeWindows();
    QCOMPARE(homes.size(), 1);
    HomeWidget *home = homes.first();
    // The size is read after the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(home));
    const QMargins frame = home->contentsMargins();
    // The width is taken without the left and right margins, the height as a whole: with margins
    // of 10 on both sides the widget would be 1026 wide.
    QCOMPARE(home->width() - frame.left() - frame.right(), 1006);
    QCOMPARE(home->height(), 572);

    // Closed by the user, it is shown again rather than made anew.
    home->hide();
    peers.showHomeWindow(QStringLiteral("demo"), nullptr);
    // Compares pointers, so it must be the very same window; the hidden one was still in the list.
    QCOMPARE(homeWindows(), homes);
    QVERIFY(home->isVisible());
    shot(home, QStringLiteral("loginwindow_home"));
}

void TestLoginWindowPeers::signInReachesTheHomeWindow()
{
    auto *engine = new FakeLoginWindowEngine;
    // With null for the peers the sign-in goes to a real home window, not to a recorder. The
    // QPointer tells when the login window has deleted itself.
    QPointer<LoginWindow> window = new LoginWindow(engine, nullptr, new FakeSecretStore);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->form().accountCombo->setEditText(QStringLiteral("demo"));
    window->form().passwordEdit->setText(QStringLiteral("Demo1234"));
    window->form().loginButton->click();
    window->onLoginResult(0, 0, RookSDK::OvAccountInfo());
    // Sent twice before the event loop runs again; the count below shows that the repeat makes no
    // second home window.
    emit engine->serverConfigArrived();
    emit engine->serverConfigArrived();
    QTRY_VERIFY(window.isNull());
    const QList<HomeWidget *> homes = homeWindows();
    QCOMPARE(homes.size(), 1);
    QVERIFY(homes.first()->isVisible());
}

void TestLoginWindowPeers::joinOpensTheRegistrationWindow()
{
    // Owned here, because this login window is hidden and shown again instead of being destroyed.
    std::unique_ptr<LoginWindow> window(
        new LoginWindow(new FakeLoginWindowEngine, nullptr, new FakeSecretStore));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->form().joinLink->click();
    window->form().meetingNumber->setText(QStringLiteral("950100"));
    // Typed key by key, which emits textEdited; setText() would not.
    QTest::keyClicks(window->form().displayName, QStringLiteral("Li"));
    window->form().joinButton->click();
    QVERIFY(window->isHidden());
    const QList<RegisterWithPhone *> opened = registrationWindows();
    QCOMPARE(opened.size(), 1);
    // The registration window goes away after gotoLogin, and a plain pointer would then dangle.
    QPointer<RegisterWithPhone> registration = opened.first();
    QVERIFY(QTest::qWaitForWindowExposed(registration));
    shot(registration, QStringLiteral("loginwindow_registration"));

    // Emitted by hand in place of the user's way back. The point it carries must become the top
    // left corner of the login window, frame included.
    emit registration->gotoLogin(false, QPoint(30, 40), false);
    QTRY_VERIFY(registration.isNull());
    QVERIFY(window->isVisible());
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(30, 40));
}

// Answered with Cancel, so that the test application goes on.
void TestLoginWindowPeers::messageBeforeQuitting()
{
    LoginWindowDefaultPeers peers(nullptr);
    QString shown;
    // Has to be set up before the call below, which does not return until the modal box is closed.
    // If no box appeared, the text would stay empty and the comparison would fail.
    answerNextModal<QMessageBox>([&shown](QMessageBox *box) {
        shown = box->text();
        box->done(QMessageBox::Cancel);
    });
    peers.showMessageAndQuit(QString::fromUtf8("externalId参数错误，请检查参数是否正确！"));
    QCOMPARE(shown, QString::fromUtf8("externalId参数错误，请检查参数是否正确！"));
}

TAMARO_TEST_MAIN(TestLoginWindowPeers)
#include "tst_loginwindowpeers.moc"

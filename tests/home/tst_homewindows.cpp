// Under a real display: the link-filtering web page on a real web-engine page, and the dialogs whose window
// flags the window system must still honour with input.

#include "homefixture.h"

#include <acestatisticsdialog.h>
#include <mylivewebenginepage.h>
#include <ovrejoinconfdialog.h>
#include <ovthemeconfig.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Web-engine pages share the GUI's GL context; the attribute must precede the application object.
const bool homeWindowsShareGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);
} // namespace

class TestHomeWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void linkFilter_data();
    void linkFilter();
    void rejoinPromptTakesAClick();
    void debugWindowTakesAClick();
};

void TestHomeWindows::initTestCase()
{
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

void TestHomeWindows::linkFilter_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("liveWindow");
    QTest::addColumn<QString>("invitation");
    QTest::newRow("call with encoded plus")
        << "tamaro://call?number=100%2B200" << false << "tamaro://call?number=100+200"
        << "";
    QTest::newRow("host meeting") << "tamaro://hostmeeting?number=1" << false
                                  << "tamaro://hostmeeting?number=1"
                                  << "";
    QTest::newRow("own room") << "tamaro://calluserroom?uid=7" << false << "tamaro://calluserroom?uid=7"
                              << "";
    QTest::newRow("live manage") << "https://h.example/live/liveVideo/pcclient/manage?id=3" << false
                                 << "https://h.example/live/liveVideo/pcclient/manage?id=3"
                                 << "";
    QTest::newRow("manage with codes")
        << "https://h.example/live/liveVideo/pcclient/manage/tempinvicationcodes" << false
        << "https://h.example/live/liveVideo/pcclient/manage/tempinvicationcodes"
        << "";
    QTest::newRow("log link") << "tamaro://log?tag=nop&x=1" << false << ""
                              << "";
    QTest::newRow("temporary codes") << "https://h.example/live/liveVideo/1/tempinvicationcodes?a=1" << true
                                     << ""
                                     << "https://h.example/live/liveVideo/1/tempinvicationcodes?a=1";
    QTest::newRow("live codes") << "https://h.example/live/liveVideo/1/liveinvitationcodes" << true << ""
                                << "https://h.example/live/liveVideo/1/liveinvitationcodes";
    QTest::newRow("codes outside live") << "https://h.example/other/liveinvitationcodes" << true << ""
                                        << "";
    QTest::newRow("plain page") << "https://h.example/meetings" << true << ""
                                << "";
}

void TestHomeWindows::linkFilter()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    QFETCH(QString, liveWindow);
    QFETCH(QString, invitation);
    MyLiveWebEnginePage page;
    QSignalSpy live(&page, &MyLiveWebEnginePage::sigOpenMyLiveH5Window);
    QSignalSpy codes(&page, &MyLiveWebEnginePage::sigDownloadInvitationCodes);
    QCOMPARE(page.acceptNavigationRequest(QUrl(url), QWebEnginePage::NavigationTypeLinkClicked, true),
             accepted);
    QCOMPARE(live.count(), liveWindow.isEmpty() ? 0 : 1);
    if (!liveWindow.isEmpty())
        QCOMPARE(live.at(0).at(0).toString(), liveWindow);
    QCOMPARE(codes.count(), invitation.isEmpty() ? 0 : 1);
    if (!invitation.isEmpty())
        QCOMPARE(codes.at(0).at(0).toString(), invitation);
}

void TestHomeWindows::rejoinPromptTakesAClick()
{
    OvRejoinConfDialog dialog;
    bool exposed = false;
    answerNextModal([&](QDialog *modal) {
        exposed = QTest::qWaitForWindowExposed(modal);
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
    });
    QVERIFY(dialog.execAccepted());
    QVERIFY(exposed);
}

void TestHomeWindows::debugWindowTakesAClick()
{
    ACEStatisticsDialog window(nullptr, QStringLiteral("/data/root"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy enable(&window, &ACEStatisticsDialog::sigEnableAudioDump);
    auto *box = window.findChild<QCheckBox *>(QStringLiteral("checkBox"));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    QVERIFY(box->isChecked());
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("sureButton")), Qt::LeftButton);
    QCOMPARE(enable.count(), 1);
}

TAMARO_TEST_MAIN(TestHomeWindows)
#include "tst_homewindows.moc"

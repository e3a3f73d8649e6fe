// Under a real display: the link-filtering web page on a real web-engine page, and the dialogs whose window
// flags the window system must still honour with input.

#include "fakerooksdk.h"
#include "homefixture.h"

#include <acestatisticsdialog.h>
#include <mylivewebenginepage.h>
#include <ovrejoinconfdialog.h>
#include <ovthemeconfig.h>
#include <ovwebview.h>
#include <rooksdkadaptor.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Web-engine pages share the GUI's GL context; the attribute must precede the application object.
const bool homeWindowsShareGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);
} // namespace

// Qt Test calls initTestCase before the other slots, and the two link tests depend on it: it
// writes own.html into m_pages, keeps its address in m_ownPage and publishes that address as
// myMeetingsUrl through the fake engine. Each link test then builds its own view, loads m_ownPage
// and asks the page's navigation filter directly, with signal spies as witnesses. The two dialog
// tests use none of this state; they wait for a real window to be exposed and click its buttons.
class TestHomeWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void linkFilter_data();
    void linkFilter();
    void linksOfAPageElsewhereDoNotAct();
    void rejoinPromptTakesAClick();
    void debugWindowTakesAClick();

private:
    // The page of the server's configuration, in the folder of its local pages.
    QTemporaryDir m_pages;
    QUrl m_ownPage;
    // Handed by address to the adaptor singleton, so it is a member and lives as long as the test
    // object instead of one test function.
    FakeRookSdk m_engine;
};

void TestHomeWindows::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip the test functions, so a theme without a
    // valid B1 colour stops the run here.
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
    QFile page(m_pages.filePath(QStringLiteral("own.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body>own</body></html>");
    // Closing flushes the text to disk before a view loads the file.
    page.close();
    m_ownPage = QUrl::fromLocalFile(page.fileName());
    RookSdkAdaptor::getInstance()->initWithEngine(&m_engine, OvMeetingKitConfigs());
    RookSDK::OvServerConfig config;
    // The encoded bytes need a name of their own: constData() points into this array, which must
    // still exist while the OvString is built from pointer and length.
    const QByteArray address = m_ownPage.toEncoded();
    config.myMeetingsUrl = RookSDK::OvString(address.constData(), std::size_t(address.size()));
    // The lambda holds config by reference, so config must stay in scope until the callback has
    // run. The wait in the next statement belongs to the same function and keeps it alive that
    // long.
    m_engine.play({[&config](RookSDK::IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
    // Polls while events are processed, so a configuration that arrives through the event loop is
    // seen as well as one delivered at once.
    QTRY_VERIFY(!RookSdkAdaptor::getInstance()->serverConfig().myMeetingsUrl.empty());
}

// accepted is the filter's expected return value. liveWindow and invitation hold the expected
// argument of the two signals, and an empty text means that the signal must not be sent.
void TestHomeWindows::linkFilter_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("liveWindow");
    QTest::addColumn<QString>("invitation");
    // The signal carries the decoded form: %2B in the link becomes a plain plus, so 100%2B200
    // arrives as 100+200.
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
    // This path matches both kinds of link, since it contains manage and ends in
    // tempinvicationcodes. The manage rule wins: the navigation is refused, the live window signal
    // is sent and no codes are announced.
    QTest::newRow("manage with codes")
        << "https://h.example/live/liveVideo/pcclient/manage/tempinvicationcodes" << false
        << "https://h.example/live/liveVideo/pcclient/manage/tempinvicationcodes"
        << "";
    // Refused like the meeting links, yet silent: neither signal may follow.
    QTest::newRow("log link") << "tamaro://log?tag=nop&x=1" << false << ""
                              << "";
    // Links to codes below live/liveVideo are announced and also accepted, unlike the live window
    // links. The query stays in the announced address.
    QTest::newRow("temporary codes") << "https://h.example/live/liveVideo/1/tempinvicationcodes?a=1" << true
                                     << ""
                                     << "https://h.example/live/liveVideo/1/tempinvicationcodes?a=1";
    QTest::newRow("live codes") << "https://h.example/live/liveVideo/1/liveinvitationcodes" << true << ""
                                << "https://h.example/live/liveVideo/1/liveinvitationcodes";
    // The last path segment is the one from the row before, but without live/liveVideo in front of
    // it the link counts as an ordinary page.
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
    // The links of the view's own page, on the configuration's origin.
    OvWebView view(nullptr);
    auto *ownPage = new MyLiveWebEnginePage(&view);
    view.setPage(ownPage);
    // Created before load(), so the end of loading cannot slip past the wait.
    QSignalSpy loaded(ownPage, &OvWebEnginePage::loadFinished);
    view.load(m_ownPage);
    // The own page must be in place before a link is judged, because linksOfAPageElsewhereDoNotAct
    // expects the call link to send nothing while no page is loaded. The wait allows twenty
    // seconds.
    QVERIFY(loaded.wait(20000));
    MyLiveWebEnginePage &page = *ownPage;
    QSignalSpy live(&page, &MyLiveWebEnginePage::sigOpenMyLiveH5Window);
    QSignalSpy codes(&page, &MyLiveWebEnginePage::sigDownloadInvitationCodes);
    // Calling the filter directly only asks for its decision. No navigation follows, so the https
    // rows need no network. The last argument says that the link belongs to the main frame.
    QCOMPARE(page.acceptNavigationRequest(QUrl(url), OvWebEnginePage::NavigationTypeLinkClicked, true),
             accepted);
    // A failed QCOMPARE returns from the function, so the at(0) below is reached only with exactly
    // one recorded signal.
    QCOMPARE(live.count(), liveWindow.isEmpty() ? 0 : 1);
    if (!liveWindow.isEmpty())
        QCOMPARE(live.at(0).at(0).toString(), liveWindow);
    QCOMPARE(codes.count(), invitation.isEmpty() ? 0 : 1);
    if (!invitation.isEmpty())
        QCOMPARE(codes.at(0).at(0).toString(), invitation);
}

// Tries the call link that linkFilter accepts as an action in situations where it must not act:
// before loading, from an inner frame and as a redirect. One spy watches the whole sequence.
void TestHomeWindows::linksOfAPageElsewhereDoNotAct()
{
    OvWebView view(nullptr);
    auto *page = new MyLiveWebEnginePage(&view);
    view.setPage(page);
    QSignalSpy live(page, &MyLiveWebEnginePage::sigOpenMyLiveH5Window);
    const QUrl call(QStringLiteral("tamaro://call?number=100200300"));
    // Nothing loaded, an inner frame of the own page, a redirect: none joins a meeting.
    QVERIFY(!page->acceptNavigationRequest(call, OvWebEnginePage::NavigationTypeLinkClicked, true));
    QSignalSpy loaded(page, &OvWebEnginePage::loadFinished);
    view.load(m_ownPage);
    QVERIFY(loaded.wait(20000));
    // Page and link are right here; the false for the main frame is what must keep the signal
    // back.
    QVERIFY(!page->acceptNavigationRequest(call, OvWebEnginePage::NavigationTypeLinkClicked, false));
    QVERIFY(!page->acceptNavigationRequest(
        QUrl(QStringLiteral("https://h.example/live/liveVideo/pcclient/manage")),
        OvWebEnginePage::NavigationTypeLinkClicked, false));
    // The count covers the attempts so far, since the spy was set before the first of them.
    QCOMPARE(live.count(), 0);
    // An ordinary click to another site is allowed, but calling the filter loads nothing, so
    // own.html is still the page shown when the redirect to the call link is judged next.
    QVERIFY(page->acceptNavigationRequest(QUrl(QStringLiteral("https://evil.example/r")),
                                          OvWebEnginePage::NavigationTypeLinkClicked, true));
    QVERIFY(!page->acceptNavigationRequest(call, OvWebEnginePage::NavigationTypeRedirect, true));
    QCOMPARE(live.count(), 0);
}

void TestHomeWindows::rejoinPromptTakesAClick()
{
    OvRejoinConfDialog dialog;
    bool exposed = false;
    // Must be arranged before execAccepted(), which does not return until the dialog is answered.
    // The lambda does the answering while the dialog runs.
    answerNextModal([&](QDialog *modal) {
        // The result is only stored here. A failing QVERIFY would return from the lambda before
        // the click and leave the dialog waiting, so the check follows after the modal run.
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
    // Set before either click, so the final count of 1 covers both the check box and the confirm
    // button; a signal from each would give 2.
    QSignalSpy enable(&window, &ACEStatisticsDialog::sigEnableAudioDump);
    auto *box = window.findChild<QCheckBox *>(QStringLiteral("checkBox"));
    // Aims at the indicator near the left edge, at half height. The default target is the widget's
    // centre, which in a box wider than its text can lie outside the part that reacts to clicks.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    QVERIFY(box->isChecked());
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("sureButton")), Qt::LeftButton);
    QCOMPARE(enable.count(), 1);
}

TAMARO_TEST_MAIN(TestHomeWindows)
#include "tst_homewindows.moc"

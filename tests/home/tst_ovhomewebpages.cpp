// Under a real display: the web pages on local pages from a temporary folder, their links, visibility and
// scripts, and the pop-up's placement and saving of downloaded invitation codes.

#include "fakerooksdk.h"
#include "webpagefixture.h"

#include <cachekeys.h>
#include <edition.h>
#include <filechooser.h>
#include <imagebutton.h>
#include <liveplayerwideget.h>
#include <myliveh5window.h>
#include <mylivewebenginepage.h>
#include <noticecenterweb.h>
#include <ovcache.h>
#include <ovhomelive.h>
#include <ovhomepages.h>
#include <ovwebview.h>
#include <rooksdkadaptor.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <ovwebenginepage.h>

namespace {
// Records what a window asks the desktop to open.
class RecordingBrowser : public QObject
{
    Q_OBJECT
public:
    // Registering a handler makes QDesktopServices::openUrl call the open slot instead of
    // launching a program. The file scheme is captured too, so a local path that slipped through
    // would show up in the list.
    RecordingBrowser()
    {
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~RecordingBrowser() override
    {
        // The handlers apply to the whole process, so they are taken away again before later tests
        // run.
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    // The handler is found by its name "open", so it has to stay a slot taking one QUrl.
    void open(const QUrl &url) { opened << url; }
};

// Qt WebEngine needs this attribute set before the application object exists. The initialiser of a
// namespace-scope variable runs ahead of main, and the comma operator lets the call sit inside
// one.
const bool homeWebPagesShareGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

// Turns the asynchronous runJavaScript into a blocking call: the callback stores the value and
// raises done while waitFor keeps checking it. The value comes back through QVariant::toString, so
// scripts that yield arrays have to pass them through JSON.stringify first.
QString runScript(OvWebView *view, const QString &script)
{
    QString result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value.toString();
        done = true;
    });
    // A page that never answers gives a text that matches no expected value, so the caller's
    // comparison fails with a readable cause.
    if (!TamaroTest::waitFor([&] { return done; }, 10000))
        return QStringLiteral("<timeout>");
    return result;
}
} // namespace

// The page folder and the engine fake are set up once in initTestCase and shared by the test
// functions. Each function builds its own web service fake and windows where it needs them, so
// addresses and followed links do not carry over from one to the next.
class TestOvHomeWebPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void myMeetingsLoadsAllOrOne_data();
    void myMeetingsLoadsAllOrOne();
    void myMeetingsLinksAndVisibility();
    void messagesReachThePage();
    void contactsHideOnFailureUntilALink();
    void folderShownForItsPagesAndHooks();
    void failedFolderPageStillCountsAsShown();
    void popUpStandsOverItsAnchor();
    void invitationCodesAreSaved_data();
    void invitationCodesAreSaved();
    void otherDownloadsAreIgnored();
    void liveChatIsReportedAndProceeds();
    void liveWindowCloseAndMaximise();
    void liveOperationsOfTheMyMeetingsPage();
    void liveManagerAddressFromTheClient_data();
    void liveManagerAddressFromTheClient();
    void playbackReusesThePlayer();
    void playerBoundsCloseAndBrowserLinks();
    void pendingNoticesReachThePageInOrder();

private:
    // Gives a written or deliberately absent file a file address that already has a query, such as
    // my.html?lang=zh-CN, so tests can see that added parameters keep the existing one.
    QString pageAddress(const QString &name) const;

    QTemporaryDir m_pages;
    // The adaptor singleton is initialised with this object's address, so it is a member that
    // lasts through the test functions and not a local of initTestCase.
    FakeRookSdk m_engine;
};

void TestOvHomeWebPages::initTestCase()
{
    QVERIFY(m_pages.isValid());
    // The three hooks append to one array, so a test can check both what arrived and in which
    // order. onMessage keeps the raw text, NetworkStateChanged prefixes its argument with "net",
    // and recvMessage parses JSON and keeps just the id.
    const QByteArray page = R"(<html><body><script>
        window.received = [];
        window.onMessage = function(text) { window.received.push(text); };
        window.NetworkStateChanged = function(state) { window.received.push('net' + state); };
        window.recvMessage = function(text) { window.received.push(JSON.parse(text).id); };
        </script>page</body></html>)";
    QVERIFY(writeFile(m_pages.filePath(QStringLiteral("my.html")), page));
    // The subfolder has to exist before index.html can be written into it.
    QDir(m_pages.path()).mkpath(QStringLiteral("myFolder"));
    QVERIFY(writeFile(m_pages.filePath(QStringLiteral("myFolder/index.html")), page));
    // The server's configuration names the pages' folder: its pages may act and use the bridge.
    RookSdkAdaptor::getInstance()->initWithEngine(&m_engine, OvMeetingKitConfigs());
    RookSDK::OvServerConfig config;
    // No index.html is written at the top level; the address just has to name the folder.
    const QByteArray index = QUrl::fromLocalFile(m_pages.filePath(QStringLiteral("index.html"))).toEncoded();
    config.myMeetingsUrl = RookSDK::OvString(index.constData(), std::size_t(index.size()));
    // The step captures config by reference, and the wait below keeps this function, and so
    // config, alive until the adaptor reports the address. Tests that depend on the configured
    // folder can then start without waiting themselves.
    m_engine.play({[&config](RookSDK::IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
    QTRY_VERIFY(!RookSdkAdaptor::getInstance()->serverConfig().myMeetingsUrl.empty());
}

QString TestOvHomeWebPages::pageAddress(const QString &name) const
{
    return QUrl::fromLocalFile(m_pages.filePath(name)).toString() + QStringLiteral("?lang=zh-CN");
}

void TestOvHomeWebPages::myMeetingsLoadsAllOrOne_data()
{
    QTest::addColumn<QString>("subPath");
    QTest::addColumn<QString>("fragment");
    // An empty sub-path stands for the whole list, while "123" is appended to the route and gives
    // /schedule/123.
    QTest::newRow("all") << ""
                         << "/schedule";
    QTest::newRow("one") << "123"
                         << "/schedule/123";
}

void TestOvHomeWebPages::myMeetingsLoadsAllOrOne()
{
    QFETCH(QString, subPath);
    QFETCH(QString, fragment);
    FakeHomeWebService service;
    service.servers.myMeetingsUrl = pageAddress(QStringLiteral("my.html"));
    OvMyMeetingsPage page(nullptr, &service);
    page.reload(subPath);
    QVERIFY(page.webView());
    // The spy needs the web view, which is there once reload has returned. The end of the load
    // arrives through the event loop, so attaching the spy here, before waiting, still catches it.
    QSignalSpy finished(page.webView(), &OvWebView::sigLoadFinished);
    QVERIFY(finished.wait(15000));
    const QUrl url = page.webView()->url();
    QCOMPARE(url.fragment(), fragment);
    const QUrlQuery query(url);
    // lang comes from the configured address and the other two parameters are added by the page
    // class, so this shows that adding them does not replace the query.
    QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("zh-CN"));
    QCOMPARE(query.queryItemValue(QStringLiteral("hideScheduleShare")), QStringLiteral("true"));
    QCOMPARE(query.queryItemValue(QStringLiteral("version")), buildNumber());
    // Asks the document itself, because the route has to reach the page's script and not just the
    // view's address. location.hash includes the number sign, so "123" is expected as
    // #/schedule/123.
    QCOMPARE(runScript(page.webView(), QStringLiteral("location.hash")), QLatin1Char('#') + fragment);
}

void TestOvHomeWebPages::myMeetingsLinksAndVisibility()
{
    FakeHomeWebService service;
    // none.html is never written, so both loads in this test fail.
    service.servers.myMeetingsUrl =
        QUrl::fromLocalFile(m_pages.filePath(QStringLiteral("none.html"))).toString() +
        QStringLiteral("?lang=zh-CN");
    OvMyMeetingsPage page(nullptr, &service);
    page.show();
    page.reload(QString());
    QSignalSpy finished(page.webView(), &OvWebView::sigLoadFinished);
    QVERIFY(finished.wait(15000));
    // The signal's first argument is the success flag. A failed load before a meeting link has
    // been followed hides the view.
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(page.webView()->isHidden());

    QSignalSpy meeting(&page, &OvMyMeetingsPage::sigMeetingStart);
    QSignalSpy compere(&page, &OvMyMeetingsPage::sigCompereStart);
    // Calling acceptNavigationRequest directly stands in for a click. The cast relies on the
    // view's page really being a MyLiveWebEnginePage.
    auto *browserPage = static_cast<MyLiveWebEnginePage *>(page.webView()->page());
    // A false result means the browser must not navigate: the link is consumed and turned into a
    // signal. Its arguments are the number, the scheduled meeting's id and the start time, in that
    // order.
    QVERIFY(!browserPage->acceptNavigationRequest(
        QUrl(QStringLiteral("tamaro://call?number=100200300&scheduledMeetingId=SCH-1&startTime=1700000000")),
        OvWebEnginePage::NavigationTypeLinkClicked, true));
    QCOMPARE(meeting.size(), 1);
    QCOMPARE(meeting.first(), (QVariantList{"100200300", "SCH-1", "1700000000"}));
    QVERIFY(!browserPage->acceptNavigationRequest(
        QUrl(QStringLiteral("tamaro://hostmeeting?number=9&title=Weekly")),
        OvWebEnginePage::NavigationTypeLinkClicked, true));
    // This link has no value for the first argument, which stays empty; number 9 and the title
    // follow it.
    QCOMPARE(compere.first(), (QVariantList{"", "9", "Weekly"}));

    // Once a meeting link was followed, a failed load keeps the page visible.
    page.reload(QString());
    // QSignalSpy::wait looks for a new emission, so the first load's result cannot satisfy it.
    QVERIFY(finished.wait(15000));
    QVERIFY(!page.webView()->isHidden());
}

void TestOvHomeWebPages::messagesReachThePage()
{
    FakeHomeWebService service;
    service.servers.myMeetingsUrl = pageAddress(QStringLiteral("my.html"));
    OvMyMeetingsPage page(nullptr, &service);
    page.reload(QString());
    QSignalSpy finished(page.webView(), &OvWebView::sigLoadFinished);
    QVERIFY(finished.wait(15000));
    // The text holds an apostrophe, backslashes, double quotes and a line break, each of which
    // could end or break a script string if pasted in unescaped. The comparison below expects them
    // back unchanged, apart from the escapes JSON.stringify adds.
    QVERIFY(page.postMessage(QStringLiteral("{\"a\":\"it's\\\\\"}\nnext"), QStringLiteral("onMessage")));
    // The second argument has to be a function's name. A call expression is refused with false,
    // and the array below still holds a single entry.
    QVERIFY(!page.postMessage(QStringLiteral("x"), QStringLiteral("alert(1)")));
    QCOMPARE(runScript(page.webView(), QStringLiteral("JSON.stringify(window.received)")),
             QStringLiteral(R"(["{\"a\":\"it's\\\\\"}\nnext"])"));
}

void TestOvHomeWebPages::contactsHideOnFailureUntilALink()
{
    FakeHomeWebService service;
    service.servers.contactsUrl =
        QUrl::fromLocalFile(m_pages.filePath(QStringLiteral("none.html"))).toString();
    AddressBookPage page(QString(), nullptr, &service);
    page.show();
    page.reload();
    QSignalSpy finished(page.webView(), &OvWebView::sigLoadFinished);
    // This is the page's own signal, separate from the view's signal of the same name: the view
    // reports that loading ended, the page that it can be shown. The first failed load therefore
    // raises one and not the other.
    QSignalSpy shown(&page, &AddressBookPage::sigLoadFinished);
    QVERIFY(finished.wait(15000));
    QVERIFY(page.webView()->isHidden());
    QCOMPARE(shown.size(), 0);

    QSignalSpy meeting(&page, &AddressBookPage::sigMeetingStart);
    auto *browserPage = static_cast<MyLiveWebEnginePage *>(page.webView()->page());
    // The literal text "null" for cCode is treated as no value, so the three arguments after the
    // number are empty.
    browserPage->acceptNavigationRequest(QUrl(QStringLiteral("tamaro://call?number=600100&cCode=null")),
                                         OvWebEnginePage::NavigationTypeLinkClicked, true);
    QCOMPARE(meeting.first(), (QVariantList{"600100", "", "", ""}));
    // The address still fails, but after a followed link the failure leaves the view visible and
    // the page reports itself as loaded, once.
    page.reload();
    QVERIFY(finished.wait(15000));
    QVERIFY(!page.webView()->isHidden());
    QCOMPARE(shown.size(), 1);
}

void TestOvHomeWebPages::folderShownForItsPagesAndHooks()
{
    FakeHomeWebService service;
    service.servers.folderUrl = pageAddress(QStringLiteral("myFolder/index.html"));
    FolderPage page(QString(), nullptr, true, &service);
    page.show();
    // With true, the address is expected to carry sort=cleanTime next to the version.
    page.reload(true);
    QSignalSpy shown(&page, &FolderPage::sigLoadFinished);
    QVERIFY(shown.wait(15000));
    QVERIFY(!page.webView()->isHidden());
    const QUrlQuery query(page.webView()->url());
    QCOMPARE(query.queryItemValue(QStringLiteral("sort")), QStringLiteral("cleanTime"));
    QCOMPARE(query.queryItemValue(QStringLiteral("version")), buildNumber());

    // The states reach the script as 0 and 1, which the page records as "net0" and "net1".
    page.onNetworkStateChanged(false);
    page.onNetworkStateChanged(true);
    // Of these three callbacks just the last one runs. The first is addressed to "other" instead
    // of "folder", and the second names a function that is not accepted.
    page.onNoticeParentCallback(QStringLiteral("tamaro://noticeParent?securityKey=k"),
                                QStringLiteral("onMessage()"), QStringLiteral("other"));
    page.onNoticeParentCallback(QString(), QStringLiteral("alert(1)"), QStringLiteral("folder"));
    page.onNoticeParentCallback(QString(), QStringLiteral("onMessage()"), QStringLiteral("folder"));
    // onMessage() is called without an argument, so the page pushes undefined, which
    // JSON.stringify writes as null inside an array. Exactly three entries also prove that the two
    // refused callbacks left no trace.
    QCOMPARE(runScript(page.webView(), QStringLiteral("JSON.stringify(window.received)")),
             QStringLiteral(R"(["net0","net1",null])"));
}

void TestOvHomeWebPages::failedFolderPageStillCountsAsShown()
{
    FakeHomeWebService service;
    // The file is absent from an existing folder. Unlike my meetings and contacts, the folder page
    // keeps its view visible and reports itself as loaded on the very first failure, with no link
    // followed.
    service.servers.folderUrl = pageAddress(QStringLiteral("myFolder/missing.html"));
    FolderPage page(QString(), nullptr, true, &service);
    page.show();
    page.reload(false);
    QSignalSpy finished(page.webView(), &OvWebView::sigLoadFinished);
    QSignalSpy shown(&page, &FolderPage::sigLoadFinished);
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(shown.size(), 1);
    QVERIFY(!page.webView()->isHidden());
}

void TestOvHomeWebPages::popUpStandsOverItsAnchor()
{
    QWidget anchor;
    anchor.setGeometry(200, 150, 900, 500);
    anchor.show();
    // The window system may move the window while showing it, so its position is read after it is
    // exposed and not taken from setGeometry.
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    OvHomeWidget_PopH5Window shorter;
    shorter.setFixedSize(640, 808);
    shorter.showOver(&anchor);
    const QRect screen = anchor.screen()->availableGeometry();
    const QPoint anchorTop = anchor.mapToGlobal(QPoint(0, 0));
    // At 808 the pop-up is higher than the anchor's 500, so it is centred vertically on the
    // screen: half of 808 is 404. Horizontally it still follows the anchor, 450 - 320 = 130 to the
    // right of its left edge.
    QCOMPARE(shorter.pos(), QPoint(anchorTop.x() + 450 - 320, screen.top() + screen.height() / 2 - 404));
    OvHomeWidget_PopH5Window taller;
    taller.setFixedSize(481, 441);
    taller.showOver(&anchor);
    // At 441 the pop-up fits within the anchor's height and is centred on it both ways. Integer
    // halves of 481 and 441 are 240 and 220, which puts it 210 right of and 30 below the anchor's
    // corner.
    QCOMPARE(taller.pos(), QPoint(anchorTop.x() + 450 - 240, anchorTop.y() + 250 - 220));
    QCOMPARE(taller.webView()->parentWidget()->objectName(), QStringLiteral("H5_window"));
}

void TestOvHomeWebPages::invitationCodesAreSaved_data()
{
    QTest::addColumn<QString>("choice"); // "cancel", "own", "new", "replace", "unwritable"
    QTest::addColumn<bool>("downloadKept");
    QTest::addColumn<QByteArray>("target");
    // A cancelled choice discards the download. Its target value is not compared, because no path
    // was chosen.
    QTest::newRow("cancel") << "cancel" << false << QByteArray("<missing>");
    // Choosing the downloaded file itself must leave it in place, with its contents intact.
    QTest::newRow("own path") << "own" << true << QByteArray("codes");
    QTest::newRow("new file") << "new" << false << QByteArray("codes");
    QTest::newRow("replace") << "replace" << false << QByteArray("codes");
    // When the move fails the download is kept, so the codes are not lost.
    QTest::newRow("failed move") << "unwritable" << true << QByteArray("<missing>");
}

void TestOvHomeWebPages::invitationCodesAreSaved()
{
    QFETCH(QString, choice);
    QFETCH(bool, downloadKept);
    QFETCH(QByteArray, target);
    FakeHomeWebService service;
    FakeFileChooser chooser;
    OvHomeWidget_PopH5Window window(nullptr, &service);
    window.setPopType(OvHomeWidget_PopH5Window::PopType_Live);
    auto *browserPage = static_cast<MyLiveWebEnginePage *>(window.webView()->page());
    const QString first = QStringLiteral("https://h.example/live/liveVideo/1/tempinvicationcodes?a=1");
    const QString second = QStringLiteral("https://h.example/live/liveVideo/1/liveinvitationcodes?a=2");
    browserPage->acceptNavigationRequest(QUrl(first), OvWebEnginePage::NavigationTypeLinkClicked, true);
    // The second link replaces the first as the pending download, although both are requested from
    // the service. That is why the result for the first address is ignored further down.
    browserPage->acceptNavigationRequest(QUrl(second), OvWebEnginePage::NavigationTypeLinkClicked, true);
    QCOMPARE(service.downloads, (QStringList{first, second}));
    QCOMPARE(service.downloadFolders.last(), OvHomeWidget_PopH5Window::downloadFolder());

    const QString downloaded =
        QDir(OvHomeWidget_PopH5Window::downloadFolder()).filePath(QStringLiteral("codes.txt"));
    // The service fake just records requests, so the test puts the finished file into the download
    // folder itself.
    QVERIFY(writeFile(downloaded, "codes"));
    QTemporaryDir targets;
    QString chosen;
    if (choice == QLatin1String("own"))
        chosen = downloaded;
    else if (choice == QLatin1String("new"))
        chosen = targets.filePath(QStringLiteral("saved.txt"));
    else if (choice == QLatin1String("replace"))
        chosen = targets.filePath(QStringLiteral("saved.txt"));
    else if (choice == QLatin1String("unwritable"))
        chosen = targets.filePath(QStringLiteral("missing-folder/saved.txt"));
    // An earlier file at the target shows that saving overwrites it: "old" has to become "codes".
    if (choice == QLatin1String("replace"))
        QVERIFY(writeFile(chosen, "old"));
    // The answer is set before the signal is emitted, because the chooser is asked while the
    // signal is being handled.
    chooser.saveFile = chosen;
    // The first download's result is not the pending one's.
    emit service.downloadResult(2, downloaded, QStringLiteral("\"../codes.txt\""), first);
    QVERIFY(chooser.requests.isEmpty());
    // The suggested name arrives in quotes and with a parent folder in front. Just codes.txt may
    // remain, so the dialog starts at that name in the user's download location.
    emit service.downloadResult(2, downloaded, QStringLiteral("\"../codes.txt\""), second);
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests.first().path,
             QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) +
                 QStringLiteral("/codes.txt"));
    QCOMPARE(QFile::exists(downloaded), downloadKept);
    if (!chosen.isEmpty())
        QCOMPARE(readFile(chosen), target);
    // The download folder is shared between rows, so a kept file is removed before the next one.
    QFile::remove(downloaded);
}

void TestOvHomeWebPages::otherDownloadsAreIgnored()
{
    FakeHomeWebService service;
    FakeFileChooser chooser;
    OvHomeWidget_PopH5Window window(nullptr, &service);
    window.setPopType(OvHomeWidget_PopH5Window::PopType_Live);
    const QString address = QStringLiteral("https://h.example/live/liveVideo/1/tempinvicationcodes");
    static_cast<MyLiveWebEnginePage *>(window.webView()->page())
        ->acceptNavigationRequest(QUrl(address), OvWebEnginePage::NavigationTypeLinkClicked, true);
    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath(QStringLiteral("codes.txt"));
    QVERIFY(writeFile(foreign, "x"));
    // The address matches the pending download, but the file lies outside the download folder. It
    // must be neither offered for saving nor moved, whichever of the two result codes comes with
    // it.
    emit service.downloadResult(2, foreign, QStringLiteral("codes.txt"), address);
    emit service.downloadResult(3, foreign, QStringLiteral("codes.txt"), address);
    QVERIFY(chooser.requests.isEmpty());
    QVERIFY(QFile::exists(foreign));
    OvHomeWidget_PopH5Window summary(nullptr, &service);
    summary.setPopType(OvHomeWidget_PopH5Window::PopType_Summary);
    // The pop-up type decides both the module number and which entry of the map is opened: the
    // summary type uses 15 and "summary", the live type 14 and "meetingSchedule".
    QCOMPARE(summary.moduleType(), RookSDK::OvDynUpsModuleType(15));
    QCOMPARE(summary.entry({{"summary", "s.html"}, {"meetingSchedule", "m.html"}}), QStringLiteral("s.html"));
    QCOMPARE(window.moduleType(), RookSDK::OvDynUpsModuleType(14));
    QCOMPARE(window.entry({{"summary", "s.html"}, {"meetingSchedule", "m.html"}}), QStringLiteral("m.html"));
}

void TestOvHomeWebPages::liveChatIsReportedAndProceeds()
{
    MyLiveH5Window window;
    QCOMPARE(window.moduleType(), RookSDK::OvDynUpsModuleType(6));
    auto *page = static_cast<MyLiveH5WebEnginePage *>(window.webView()->page());
    QSignalSpy chat(&window, &MyLiveH5Window::sigSetLiveManagerUrl);
    const QUrl address(QStringLiteral("https://l.example/build/chat?liveId=L1"));
    // Here the result is true, so the browser goes on to the chat page while the window reports
    // its address. The other address proceeds as well but raises no signal.
    QVERIFY(page->acceptNavigationRequest(address, OvWebEnginePage::NavigationTypeLinkClicked, true));
    QCOMPARE(chat.size(), 1);
    QCOMPARE(chat.first().first().toString(), address.toString());
    QVERIFY(page->acceptNavigationRequest(QUrl(QStringLiteral("https://l.example/other")),
                                          OvWebEnginePage::NavigationTypeLinkClicked, true));
    QCOMPARE(chat.size(), 1);
}

void TestOvHomeWebPages::liveWindowCloseAndMaximise()
{
    MyLiveH5Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(1260, 562));
    auto *maximise = window.findChild<ImageButton *>(QStringLiteral("bt_max"));
    maximise->click();
    // The window system applies the state change later, so it is polled. The button's icon shows
    // the action it offers next: restore while maximised, maximise otherwise.
    QTRY_VERIFY(window.isMaximized());
    QCOMPARE(maximise->icon(), QStringLiteral(":/res/meeting/restore_normal.png"));
    maximise->click();
    QTRY_VERIFY(!window.isMaximized());
    QCOMPARE(maximise->icon(), QStringLiteral(":/res/meeting/max_normal.png"));
    bool visibleAtEnd = false;
    // The directly connected lambda runs inside the emission, so it reads the visibility at that
    // moment. The signal has to come before the window hides; a plain signal count could not show
    // this order.
    connect(&window, &MyLiveH5Window::sigSetLiveEnd, this, [&] { visibleAtEnd = window.isVisible(); });
    window.findChild<ImageButton *>(QStringLiteral("bt_close"))->click();
    QVERIFY(visibleAtEnd);
    QVERIFY(!window.isVisible());
}

void TestOvHomeWebPages::liveOperationsOfTheMyMeetingsPage()
{
    FakeHomeWebService service;
    OvMyMeetingsPage page(nullptr, &service);
    MyLiveH5Window *window = page.liveWindow();
    QSignalSpy managerUrl(&page, &OvMyMeetingsPage::sigSetLiveManagerUrl);
    QSignalSpy liveStart(&page, &OvMyMeetingsPage::sigLiveStart);
    QSignalSpy liveEnd(&page, &OvMyMeetingsPage::sigSSetLiveEnd);
    // This join link lacks rookNumber and livingNo, so no live starts.
    emit window->sigEnterMyLiveMeeting(QStringLiteral("ameral-call://join?liveId=L1&action=start"));
    QCOMPARE(liveStart.size(), 0);
    // The chat address is rewritten into the manager address: conferenceNumber=100200300 becomes
    // livingNo=100200300, and the service's key is added as securityKey.
    emit window->sigSetLiveManagerUrl(
        QStringLiteral("https://l.example/nop/live/chat?liveId=L1&version=3&conferenceNumber=100200300"));
    QCOMPARE(managerUrl.size(), 1);
    const QString address = managerUrl.first().first().toString();
    QVERIFY(address.startsWith(QLatin1String("https://l.example/nop/live/liveManage?livingNo=100200300&")));
    QCOMPARE(QUrlQuery(QUrl(address)).queryItemValue(QStringLiteral("securityKey"), QUrl::FullyDecoded),
             service.key);
    // The start signal passes on the manager address reported just before, so the two window
    // signals have to be emitted in this order.
    emit window->sigEnterMyLiveMeeting(
        QStringLiteral("ameral-call://join?rookNumber=100200300&livingNo=100200300&liveId=L1&action=start"));
    QCOMPARE(liveStart.first(), (QVariantList{"100200300", "L1", address}));
    emit window->sigSetLiveEnd();
    QCOMPARE(liveEnd.size(), 1);
}

void TestOvHomeWebPages::liveManagerAddressFromTheClient_data()
{
    QTest::addColumn<bool>("privateBuild");
    QTest::addColumn<QString>("chat");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("host");
    // A private server name without a scheme takes the scheme of the chat address and a port to
    // match: 7001 for http and 7443 for https. A name that brings its own scheme and port is used
    // as it is, even when the chat uses http.
    QTest::newRow("private, http chat") << true << "http://p.example/nop/live/chat?liveId=1"
                                        << "srv.example"
                                        << "http://srv.example:7001";
    QTest::newRow("private, https chat") << true << "https://p.example/nop/live/chat?liveId=1"
                                         << "srv.example"
                                         << "https://srv.example:7443";
    QTest::newRow("private, own scheme and port") << true << "http://p.example/nop/live/chat?liveId=1"
                                                  << "https://srv.example:9000"
                                                  << "https://srv.example:9000";
    // The public build adds no port. zone.example comes out as cloud.example, while srv.example in
    // the next row keeps its name.
    QTest::newRow("public, zone") << false << "https://p.example/nop/live/chat?liveId=1"
                                  << "zone.example"
                                  << "https://cloud.example";
    QTest::newRow("no chat path") << false << "https://p.example/other?liveId=1"
                                  << "srv.example"
                                  << "https://srv.example";
}

void TestOvHomeWebPages::liveManagerAddressFromTheClient()
{
    QFETCH(bool, privateBuild);
    QFETCH(QString, chat);
    QFETCH(QString, server);
    QFETCH(QString, host);
    setPrivateBuild(privateBuild ? 1 : 2);
    // The server name is read from the cache during the call below, so it has to be stored first.
    OvCache::instance()->set(server, cacheKeyServerConfigServerName());
    const QUrl address(liveManagerAddressFor(chat, QStringLiteral("key-1"), "test"));
    // The build override is reset before the comparisons, because a failing QCOMPARE returns from
    // the function at once and would leave it set for later tests.
    setPrivateBuild(0);
    const QUrlQuery query(address);
    QCOMPARE(query.queryItemValue(QStringLiteral("h"), QUrl::FullyDecoded), host);
    QCOMPARE(query.queryItemValue(QStringLiteral("action")), QStringLiteral("start"));
    // Both sides are booleans: a chat path has to become the liveManage path, and an address such
    // as /other must not.
    QCOMPARE(address.path().endsWith(QLatin1String("/nop/live/liveManage")),
             chat.contains(QLatin1String("/nop/live/chat")));
    QCOMPARE(query.queryItemValue(QStringLiteral("securityKey")), QStringLiteral("key-1"));
}

void TestOvHomeWebPages::playbackReusesThePlayer()
{
    QObject page;
    livePlayerWideget *player = nullptr;
    // The player pointer is passed by reference, so the function can create the window and store
    // it here. An address without the recording marker creates none.
    playLiveRecording(player, &page, QStringLiteral("https://x.example/no-marker"));
    QVERIFY(!player);
    const QString record = QUrl::fromLocalFile(m_pages.filePath(QStringLiteral("my.html"))).toString();
    playLiveRecording(player, &page, QStringLiteral("ameral-playback://rookaction/?m=") + record);
    livePlayerWideget *first = player;
    QVERIFY(first && first->isVisible());
    // The trailing ?2 makes this a different recording, yet the open window is used again.
    playLiveRecording(player, &page,
                      QStringLiteral("ameral-playback://rookaction/?m=") + record + QStringLiteral("?2"));
    QCOMPARE(player, first);
    player->close();
    // Closing destroys the player through the event loop, and the caller's pointer is then null,
    // so a later playback starts with a new window.
    QTRY_VERIFY(!player);
}

void TestOvHomeWebPages::playerBoundsCloseAndBrowserLinks()
{
    RecordingBrowser browser;
    // The player is allocated with new because it deletes itself on closing.
    auto *player = new livePlayerWideget;
    player->show();
    QVERIFY(QTest::qWaitForWindowExposed(player));
    const QRect available = player->screen()->availableGeometry();
    // A width of 5000 is cut to the screen's available width, while a height of 300 is kept.
    player->setBoundedWidth(5000);
    player->setBoundedHeight(300);
    QCOMPARE(player->size(), QSize(available.width(), 300));
    const QByteArray target = QByteArrayLiteral("https://www.velmora.invalid/live/1?a=b");
    // The address travels as Base64 in the url item. These 38 bytes become 52 characters ending in
    // "=", so the parsing must not take that sign for another separator.
    player->onCallScheme(
        QUrl(QStringLiteral("tamaro://openbrowser?url=") + QString::fromLatin1(target.toBase64())),
        QStringLiteral("openbrowser"));
    // A file address decodes correctly but is not opened. The recorder also handles the file
    // scheme, so opening it would add a second entry to the list.
    player->onCallScheme(QUrl(QStringLiteral("tamaro://openbrowser?url=") +
                              QString::fromLatin1(QByteArrayLiteral("file:///etc/passwd").toBase64())),
                         QStringLiteral("openbrowser"));
    player->onCallScheme(QUrl(QStringLiteral("tamaro://openbrowser?url=%%%")), QStringLiteral("openbrowser"));
    // Only the item named "url" is the address.
    player->onCallScheme(QUrl(QStringLiteral("tamaro://openbrowser?aurl=") +
                              QString::fromLatin1(QByteArrayLiteral("https://evil.invalid/").toBase64())),
                         QStringLiteral("openbrowser"));
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QString::fromLatin1(target))});
    int closed = 0;
    connect(player, &livePlayerWideget::closeWindow, this, [&closed] { ++closed; });
    QSignalSpy destroyed(player, &QObject::destroyed);
    player->close();
    // The object may already be destroyed during close, and wait looks just for new emissions, so
    // the count covers that case.
    QVERIFY(destroyed.wait(5000) || destroyed.size() == 1);
    QCOMPARE(closed, 1);
}

void TestOvHomeWebPages::pendingNoticesReachThePageInOrder()
{
    FakeHomeWebService service;
    service.servers.noticeUrl = QUrl::fromLocalFile(m_pages.filePath(QStringLiteral("my.html"))).toString();
    NoticeCenterWeb window(nullptr, &service);
    window.postMessage(QStringLiteral(R"({"id":"first"})"));
    // The apostrophe checks that queued text is escaped when it is handed to the script.
    window.postMessage(QStringLiteral(R"({"id":"second's"})"));
    window.loadUrl(QStringLiteral("消息中心"), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("消息中心"));
    QVERIFY(window.pageUrl().contains(QLatin1String("locale=zh-CN")));
    // Messages alone build no page; they wait for it.
    QVERIFY(!window.webView());
    window.preparePage();
    QVERIFY(window.isHidden());
    // The script is run again until the page has loaded and taken the queue; before that the array
    // is absent or incomplete. Both notices must arrive in the order they were posted.
    QTRY_COMPARE_WITH_TIMEOUT(runScript(window.webView(), QStringLiteral("JSON.stringify(window.received)")),
                              QStringLiteral(R"(["first","second's"])"), 15000);
    // With the page loaded, a notice is passed on without another preparePage.
    window.postMessage(QStringLiteral(R"({"id":"third"})"));
    QTRY_COMPARE(runScript(window.webView(), QStringLiteral("window.received.length")), QStringLiteral("3"));
}

TAMARO_TEST_MAIN(TestOvHomeWebPages)
#include "tst_ovhomewebpages.moc"

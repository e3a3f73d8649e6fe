// The older live and my-meetings pages under a real display, on local pages from a temporary folder and the
// fake engine behind the real adaptor: their addresses, intercepted links, the live window, the player, the
// live-manager address and the saving of downloaded invitation codes.

#include "cloudvalues.h"
#include "legacyhomefixture.h"
#include "testenvironment.h"
#include "webpagefixture.h"

#include <cachekeys.h>
#include <edition.h>
#include <filechooser.h>
#include <liveplayerwideget.h>
#include <myliveh5window.h>
#include <mylivepage.h>
#include <mylivewebenginepage.h>
#include <mymeetingspage.h>
#include <ovcache.h>
#include <ovwebview.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using namespace LegacyHomeFixture;

namespace {
// The pages run against small HTML files and a fake engine: the first slot writes the files and
// plays a server configuration naming them, and the later tests load those addresses or hand links
// straight to the pages. Results are read from signals, page addresses, the user cache and the
// engine's recorded calls. That configuration, the cache and the cloud values outlive a single
// test, so tests that change them set their own starting values. Qt wants this attribute set
// before the application object exists, so it is set while statics are initialised, ahead of main;
// the comma expression only supplies a value.
const bool legacyPagesShareGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

RookSDK::OvString ovText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The length is passed in bytes, not characters: three Chinese characters make nine bytes in
    // UTF-8.
    return RookSDK::OvString(bytes.constData(), std::size_t(bytes.size()));
}

bool showsSomething(QWidget *widget)
{
    // Takes a new picture on each call, so it can be polled. Every second pixel of every second
    // row is looked at, and the first one that is not pure white ends the search.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return true;
        }
    }
    return false;
}

// A web view paints a moment after its load: the picture waits for its first text.
void saveShot(QWidget *widget, const QString &name)
{
    // Without a folder this returns before the wait, so ordinary runs do not pay for it.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // The outcome is not used: after five seconds the picture is saved even if it is still white.
    TamaroTest::waitFor([widget] { return showsSomething(widget); }, 5000);
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

class TestLegacyWebPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void myMeetingsLoadsAndFollowsACallLink();
    void meetingLinks_data();
    void meetingLinks();
    void liveListLoadsAndOpensTheLiveWindow();
    void liveMeetingAndEnd();
    void liveManagerAddress();
    void playbackOpensThePlayer();
    void invitationCodesAreSaved_data();
    void invitationCodesAreSaved();
    void cloudUpdatesReloadTheirPage();

private:
    QTemporaryDir m_pages;
};

void TestLegacyWebPages::initTestCase()
{
    // The home folder is redirected before this test first touches the engine and the cache.
    useTemporaryHome();
    engine();
    OvCache::instance()->setUser(7304);
    QVERIFY(m_pages.isValid());
    QVERIFY(
        writeFile(m_pages.filePath(QStringLiteral("schedule.html")),
                  "<html><body style='font-size:20px'>my meetings"
                  "<a id='call' href='tamaro://call?number=123&cCode=%2B86-&scheduledMeetingId=9'>call</a>"
                  "</body></html>"));
    QVERIFY(writeFile(m_pages.filePath(QStringLiteral("live.html")),
                      "<html><body style='font-size:20px'>live list"
                      "<a id='manage' href='live/liveVideo/pcclient/manage.html?liveId=L1'>manage</a>"
                      "</body></html>"));
    // The folders must exist before the file is written. Their names matter too, since the live
    // page recognises the link by this path.
    QDir(m_pages.path()).mkpath(QStringLiteral("live/liveVideo/pcclient"));
    QVERIFY(writeFile(m_pages.filePath(QStringLiteral("live/liveVideo/pcclient/manage.html")),
                      "<html><body>manage</body></html>"));
    RookSDK::OvServerConfig config;
    // The file address gets a language query like a server's address, so the pages have a lang
    // value to work on and the tests one to read back.
    config.meetingSchedulerUrl =
        ovText(QUrl::fromLocalFile(m_pages.filePath(QStringLiteral("schedule.html"))).toString() +
               QStringLiteral("?lang=zh-CN"));
    config.liveListUrl =
        ovText(QUrl::fromLocalFile(m_pages.filePath(QStringLiteral("live.html"))).toString() +
               QStringLiteral("?lang=zh-CN"));
    config.serverHost = "standin.velmora.invalid";
    // The callback holds a reference to the local configuration. The poll that follows keeps the
    // function, and so the object, alive until the adaptor has taken the values over.
    engine().play({[&config](RookSDK::IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
    QTRY_VERIFY(!adaptor().serverConfig().liveListUrl.empty());
}

void TestLegacyWebPages::myMeetingsLoadsAndFollowsACallLink()
{
    MyMeetingsPage page;
    page.resize(600, 400);
    page.show();
    QCOMPARE(page.moduleType(), RookSDK::OvDynUpsModuleType(5));
    QCOMPARE(page.entry({{QStringLiteral("meetingSchedule"), QStringLiteral("m")}}), QStringLiteral("m"));
    // Attached before the reload so that the load's end cannot be missed.
    QSignalSpy finished(page.webView(), &OvWebView::sigLoadFinished);
    page.reload();
    QVERIFY(finished.wait(20000));
    const QUrlQuery query(page.webView()->url());
    QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("zh-CN"));
    // Read in its encoded form, because abilitiesParam() returns the value already
    // percent-encoded.
    QCOMPARE(query.queryItemValue(QStringLiteral("abilities"), QUrl::FullyEncoded),
             MyMeetingsPage::abilitiesParam());
    QVERIFY(page.pageUrl().endsWith(QStringLiteral("&abilities=") + MyMeetingsPage::abilitiesParam()));
    QVERIFY(page.webView()->isVisible());
    saveShot(&page, QStringLiteral("legacy-mymeetings"));

    QSignalSpy start(&page, &MyMeetingsPage::sigMeetingStart);
    // An unchecked cast: it holds only while the view's page really is a MyLiveWebEnginePage.
    auto *browserPage = static_cast<MyLiveWebEnginePage *>(page.webView()->page());
    // A refusal is the wanted answer: the link is turned into a signal and the browser must not
    // follow it.
    QVERIFY(!browserPage->acceptNavigationRequest(
        QUrl(QStringLiteral("tamaro://call?number=123&cCode=%2B86-&scheduledMeetingId=9")),
        OvWebEnginePage::NavigationTypeLinkClicked, true));
    QCOMPARE(start.count(), 1);
    // cCode decodes to "+86-" and is put before the number 123; the link has no startTime, so the
    // third argument is empty.
    QCOMPARE(start.at(0), (QList<QVariant>{QStringLiteral("+86-123"), QStringLiteral("9"), QString()}));
    // The refresh request loads the stored address unchanged.
    const QString stored = page.pageUrl();
    // Emitted by hand to play a user's refresh after a failed load; the same spy then waits for
    // one more finished load.
    emit page.webView()->sigLoadFailedRefresh();
    QVERIFY(finished.wait(20000));
    QCOMPARE(page.pageUrl(), stored);
}

void TestLegacyWebPages::meetingLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("meeting");
    QTest::addColumn<QStringList>("compere");
    // The plus is not encoded here and must stay a plus instead of becoming a space; the unknown x
    // is ignored.
    QTest::newRow("call with country code")
        << "tamaro://call?number=123&cCode=+86-&scheduledMeetingId=9&startTime=100&x=1"
        << QStringList{"+86-123", "9", "100"} << QStringList();
    QTest::newRow("call by uid") << "tamaro://call?uid=55" << QStringList{"uid=55", "", ""} << QStringList();
    // When both are given the uid wins: uid=77&number=1 yields "uid=77".
    QTest::newRow("user room") << "tamaro://calluserroom?uid=77&number=1" << QStringList{"uid=77", "", ""}
                               << QStringList();
    // The host signal puts the meeting id first, then the number and the title, whatever their
    // order in the link. The title keeps its space.
    QTest::newRow("host") << "tamaro://hostmeeting?number=42&title=call me&scheduledMeetingId=7"
                          << QStringList() << QStringList{"7", "42", "call me"};
    // A meeting id alone does not start a call; a number or a uid is needed.
    QTest::newRow("neither") << "tamaro://call?scheduledMeetingId=9" << QStringList() << QStringList();
    QTest::newRow("other scheme") << "https://x.example/call?number=1" << QStringList() << QStringList();
}

void TestLegacyWebPages::meetingLinks()
{
    QFETCH(QString, link);
    QFETCH(QStringList, meeting);
    QFETCH(QStringList, compere);
    MyMeetingsPage page;
    QSignalSpy start(&page, &MyMeetingsPage::sigMeetingStart);
    QSignalSpy host(&page, &MyMeetingsPage::sigCompereStart);
    // The link goes straight to the handler, so the page needs neither showing nor loading.
    page.onPageLink(link);
    // An empty expected list means that the signal must not be sent at all.
    QCOMPARE(start.count(), meeting.isEmpty() ? 0 : 1);
    QCOMPARE(host.count(), compere.isEmpty() ? 0 : 1);
    if (!meeting.isEmpty())
        QCOMPARE(QStringList({start.at(0).at(0).toString(), start.at(0).at(1).toString(),
                              start.at(0).at(2).toString()}),
                 meeting);
    if (!compere.isEmpty())
        QCOMPARE(QStringList(
                     {host.at(0).at(0).toString(), host.at(0).at(1).toString(), host.at(0).at(2).toString()}),
                 compere);
}

void TestLegacyWebPages::liveListLoadsAndOpensTheLiveWindow()
{
    MyLivePage page(QStringLiteral("ignored"));
    page.resize(600, 400);
    page.show();
    QCOMPARE(page.moduleType(), RookSDK::OvDynUpsModuleType(6));
    QCOMPARE(page.entry({{QStringLiteral("liveList"), QStringLiteral("l")}}), QStringLiteral("l"));
    // The h value is the adaptor's live domain and p is the serverHost played in the first slot.
    QCOMPARE(page.extraQuery(),
             QStringLiteral("&h=%1&p=standin.velmora.invalid").arg(adaptor().liveDomainUrl()));
    QSignalSpy finished(page.webView(), &OvWebView::sigLoadFinished);
    page.reload();
    QVERIFY(finished.wait(20000));
    QCOMPARE(QUrlQuery(page.webView()->url()).queryItemValue(QStringLiteral("lang")),
             QStringLiteral("zh-CN"));
    saveShot(&page, QStringLiteral("legacy-livelist"));
    QVERIFY(!page.hasLiveWindow());
    const QUrl manage =
        QUrl::fromLocalFile(m_pages.filePath(QStringLiteral("live/liveVideo/pcclient/manage.html")));
    auto *browserPage = static_cast<MyLiveWebEnginePage *>(page.webView()->page());
    // The page keeps showing the list: the navigation is refused and the address opens in a
    // separate window, which exists as soon as the call returns. Only its loading is polled below.
    QVERIFY(!browserPage->acceptNavigationRequest(manage, OvWebEnginePage::NavigationTypeLinkClicked, true));
    QVERIFY(page.hasLiveWindow());
    QVERIFY(page.liveWindow()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(page.liveWindow()->webView()->url().toString().contains(
                                 QLatin1String("/live/liveVideo/pcclient/manage")),
                             10000);
    page.closeLiveWindow();
    // Checked without polling, so closing has to clear the window within the call.
    QVERIFY(!page.hasLiveWindow());
}

void TestLegacyWebPages::liveMeetingAndEnd()
{
    // The braces matter: with round brackets, page(QString()) would declare a function instead of
    // an object.
    MyLivePage page{QString()};
    QSignalSpy start(&page, &MyLivePage::sigLiveStart);
    QSignalSpy end(&page, &MyLivePage::sigSSetLiveEnd);
    // Stored as false first, so that the later true can only come from the link being handled.
    OvCache::instance()->set(false, cacheKeyUseMicCameraMuteDefault());
    // A link without a livingNo must do nothing: no signal, no change to the stored mute value, no
    // window.
    page.onEnterMyLiveMeeting(QStringLiteral("tamaro://x?liveId=L1&action=start"));
    QCOMPARE(start.count(), 0);
    QVERIFY(!OvCache::instance()->getBool(cacheKeyUseMicCameraMuteDefault(), false));
    QVERIFY(!page.hasLiveWindow());
    page.onEnterMyLiveMeeting(QStringLiteral("tamaro://x?livingNo=900&liveId=L1&action=watch"));
    // Watching passes on the number alone; the live id and the manager address stay empty although
    // the link carries L1.
    QCOMPARE(start.at(0), (QList<QVariant>{QStringLiteral("900"), QString(), QString()}));
    QVERIFY(OvCache::instance()->getBool(cacheKeyUseMicCameraMuteDefault(), false));
    // Given before the start link, whose signal carries the manager address made from this chat
    // address.
    page.onSetLiveManagerUrl(
        QStringLiteral("https://l.example/nop/live/chat?liveId=L1&conferenceNumber=900"));
    page.onEnterMyLiveMeeting(QStringLiteral("tamaro://x?livingNo=900&liveId=L1&action=start"));
    QCOMPARE(start.at(1).at(1).toString(), QStringLiteral("L1"));
    QVERIFY(start.at(1).at(2).toString().startsWith(QLatin1String("https://l.example/nop/live/liveManage?")));
    QVERIFY(page.hasLiveWindow());
    // Starting prepares the live window but leaves it hidden, unlike the manage link, which shows
    // it.
    QVERIFY(!page.liveWindow()->isVisible());
    page.onSetLiveEnd();
    QVERIFY(!page.hasLiveWindow());
    QCOMPARE(end.count(), 1);
}

void TestLegacyWebPages::liveManagerAddress()
{
    // The address and its inputs are home's rule (liveManagerAddressFor, tst_ovhomewebpages); the page
    // announces it with its adaptor's key and refuses a chat address without a query.
    setPrivateBuild(1);
    OvCache::instance()->set(QStringLiteral("srv.example"), cacheKeyServerConfigServerName());
    MyLivePage page{QString()};
    QSignalSpy manager(&page, &MyLivePage::sigSetLiveManagerUrl);
    page.onSetLiveManagerUrl(QStringLiteral("https://p.example/nop/live/chat?liveId=1"));
    // Put back before the checks, since a failing one returns at once and would leave the private
    // setting on for later tests.
    setPrivateBuild(0);
    QCOMPARE(manager.count(), 1);
    const QUrlQuery query(QUrl(manager.at(0).at(0).toString()));
    QCOMPARE(query.queryItemValue(QStringLiteral("h"), QUrl::FullyDecoded),
             QStringLiteral("https://srv.example:7443"));
    QCOMPARE(query.queryItemValue(QStringLiteral("securityKey")), adaptor().getSecurityKey());
    // No query, so no second announcement: the count stays at 1.
    page.onSetLiveManagerUrl(QStringLiteral("https://p.example/nop/live/chat"));
    QCOMPARE(manager.count(), 1);
}

void TestLegacyWebPages::playbackOpensThePlayer()
{
    // The player's reuse is home's rule (playLiveRecording, tst_ovhomewebpages).
    MyLivePage page{QString()};
    const QString record = QUrl::fromLocalFile(m_pages.filePath(QStringLiteral("live.html"))).toString();
    // The recording's address is everything after "m=".
    page.onMyLivePlayback(QStringLiteral("ameral-playback://rookaction/?m=") + record);
    QVERIFY(page.playerWindow() && page.playerWindow()->isVisible());
    page.playerWindow()->close();
    // The page lets go of the player some time after the close, so this is polled.
    QTRY_VERIFY(!page.playerWindow());
}

void TestLegacyWebPages::invitationCodesAreSaved_data()
{
    QTest::addColumn<QString>("choice"); // "cancel", "own", "new", "replace", "unwritable", "other", "failed"
    QTest::addColumn<bool>("downloadKept");
    // "<missing>" is what readFile gives when the target was never written.
    QTest::addColumn<QByteArray>("target");
    // Keeping the download is home's rule (offerDownloadedFile, tst_ovhomewebpages); these rows check that
    // the page offers its pending download and only that.
    QTest::newRow("new file") << "new" << false << QByteArray("codes");
    QTest::newRow("other address") << "other" << true << QByteArray("<missing>");
    QTest::newRow("failed download") << "failed" << true << QByteArray("<missing>");
}

void TestLegacyWebPages::invitationCodesAreSaved()
{
    QFETCH(QString, choice);
    QFETCH(bool, downloadKept);
    QFETCH(QByteArray, target);
    MyLivePage page{QString()};
    FakeFileChooser chooser;
    // Earlier rows' calls are dropped, so the single downloadFile below belongs to this row.
    engine().clearCalls();
    auto *browserPage = static_cast<MyLiveWebEnginePage *>(page.webView()->page());
    const QString codes = QStringLiteral("https://h.example/live/liveVideo/L1/liveinvitationcodes?a=1");
    browserPage->acceptNavigationRequest(QUrl(codes), OvWebEnginePage::NavigationTypeLinkClicked, true);
    QTRY_COMPARE(engine().callsNamed(QStringLiteral("downloadFile")).size(), 1);

    const QString downloaded = QDir(appDataRoot()).filePath(QStringLiteral("codes-download"));
    // The fake engine downloads nothing, so the test writes the finished file itself before
    // reporting it.
    QVERIFY(writeFile(downloaded, "codes"));
    QTemporaryDir targets;
    QString chosen = targets.filePath(QStringLiteral("saved.txt"));
    if (choice == QLatin1String("own"))
        chosen = downloaded;
    else if (choice == QLatin1String("unwritable"))
        chosen = targets.filePath(QStringLiteral("missing-folder/saved.txt"));
    else if (choice == QLatin1String("replace"))
        QVERIFY(writeFile(chosen, "old"));
    chooser.saveFile = choice == QLatin1String("cancel") ? QString() : chosen;

    RookSDK::OvDownloadStatusInfo info;
    info.status = choice == QLatin1String("failed") ? 3 : 2;
    // The extra "&b=2" makes the reported address differ from the one the page asked for, so the
    // report is not its download.
    info.url = ovText(choice == QLatin1String("other") ? codes + QStringLiteral("&b=2") : codes);
    info.filePath = ovText(downloaded);
    // The reported name carries quotes and a "../" step; the path offered to the user must end in
    // the bare "/邀请码.txt".
    info.fileName = ovText(QStringLiteral("\"../邀请码.txt\""));
    // The callback refers to the local info, which has to live until it has been delivered.
    engine().play({[&info](RookSDK::IRookSDKCallbacks &c) { c.onDownloadStatusChanged(info); }});
    const bool asked = choice != QLatin1String("other") && choice != QLatin1String("failed");
    // An expected count of zero passes at once, so the pending events are run afterwards, before
    // the files are looked at.
    QTRY_COMPARE(chooser.requests.size(), asked ? 1 : 0);
    QCoreApplication::processEvents();
    if (asked)
        QVERIFY(chooser.requests.first().path.endsWith(QStringLiteral("/邀请码.txt")));
    QCOMPARE(QFile::exists(downloaded), downloadKept);
    if (choice != QLatin1String("own"))
        QCOMPARE(readFile(chosen), target);
    // Two of the rows keep the download, and it lies outside the temporary target folder, so it is
    // removed by hand for the next row.
    QFile::remove(downloaded);
}

void TestLegacyWebPages::cloudUpdatesReloadTheirPage()
{
    // Both switches start as true and are waited for, so that the later false is a real change
    // whatever ran before.
    setCloudValues({{QStringLiteral("showContact"), QStringLiteral("true")},
                    {QStringLiteral("showLiveRecord"), QStringLiteral("true")}});
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("showLiveRecord")),
                 QStringLiteral("true"));
    MyMeetingsPage meetings;
    MyLivePage live{QString()};
    // Built, not loaded: the registration's first answer found no view to load.
    QVERIFY(meetings.webView()->url().isEmpty());
    QVERIFY(live.webView()->url().isEmpty());
    QVERIFY(!meetings.pageUrl().contains(QLatin1String("hideContact")));
    // The page has never been shown or loaded, so a finished load here can only follow from the
    // cloud update.
    QSignalSpy liveLoaded(live.webView(), &OvWebView::sigLoadFinished);
    setCloudValues({{QStringLiteral("showContact"), QStringLiteral("false")},
                    {QStringLiteral("showLiveRecord"), QStringLiteral("false")}});
    // For this page the stored address is checked, while the live page must actually load its new
    // one.
    QTRY_VERIFY(meetings.pageUrl().contains(QLatin1String("&hideContact=true")));
    QVERIFY(liveLoaded.wait(20000));
    const QUrlQuery query(live.webView()->url());
    QCOMPARE(query.queryItemValue(QStringLiteral("hideLiveRecord")), QStringLiteral("true"));
    QCOMPARE(query.queryItemValue(QStringLiteral("hideContact")), QStringLiteral("true"));
    // The cloud values are shared through a single presenter, so they are set back to true at the
    // end.
    setCloudValues({{QStringLiteral("showContact"), QStringLiteral("true")},
                    {QStringLiteral("showLiveRecord"), QStringLiteral("true")}});
}

TAMARO_TEST_MAIN(TestLegacyWebPages)
#include "tst_legacywebpages.moc"

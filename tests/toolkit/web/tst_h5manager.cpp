// The link-scheme manager on a real web engine: local pages' links reach the manager's signals, other
// sites' links are dropped, the preview window is reused, only web addresses are opened, and the compact
// web loading window closes itself when its page starts a meeting.

#include "fakerooksdk.h"
#include "h5loadwidget.h"
#include "h5manager.h"
#include "liveplayerwideget.h"
#include "ovwebview.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <ovcache.h>
#include <rooksdkadaptor.h>

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <ovwebenginepage.h>

namespace {
// As the entry function does: the GL context is shared before the application object.
const bool h5ManagerTestSharesGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

// Returns an empty address when the file cannot be opened. The file is closed on return, so a view
// loads its full content.
QUrl writeTestPage(const QTemporaryDir &folder, const QString &name, const QString &html)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QUrl();
    file.write(html.toUtf8());
    return QUrl::fromLocalFile(file.fileName());
}

// The page follows the link by itself once loaded. The link is put inside a single-quoted script
// string, so it must not contain such a quote.
QString linkPage(const QString &link)
{
    return QStringLiteral("<!DOCTYPE html><html><body><script>"
                          "window.onload = function () { location.href = '%1'; };"
                          "</script>link</body></html>")
        .arg(link);
}
} // namespace

// The manager, the SDK adaptor and the cache are single instances that live through all tests, set
// up once in initTestCase. Each test therefore creates its signal spies anew and counts only what
// happens after that. A dropped link leaves no signal to wait for, so those tests load an accepted
// page afterwards and check that its link is the only one to arrive.
class TestH5Manager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void localPageLinkStartsAMeeting();
    void otherSiteLinkIsDropped();
    void previewWindowIsReused();
    void onlyWebAddressesAreOpened_data();
    void onlyWebAddressesAreOpened();
    void compactWindowClosesWhenItsPageStartsAMeeting();
    void scheduleFinishedClosesOnlyTheCompactWindow();
    void thirdAuthRedirectKeepsItsPadding_data();
    void thirdAuthRedirectKeepsItsPadding();
    void localPageOutsideTheConfiguredFoldersIsDropped();
    void innerFrameLinkIsDropped();
    void innerFrameReportsTheHeight();
    void serverRedirectToALinkIsDropped();

private:
    // A page in the folder that follows the link once loaded.
    static QUrl writeLinkPage(const QTemporaryDir &folder, const QString &name, const QString &link);
    // Loads a page of the configured folder that follows the link, and waits until the meeting starts.
    void expectOnlyLinkOfOwnPage(const QSignalSpy &started, const QString &number);

    // The folder of the configuration's local pages: its pages may act.
    QTemporaryDir pages;
    // Addresses handed to the replaced opener, so no browser is started.
    QList<QUrl> opened;
    // A member, not a local of initTestCase, because the adaptor is given its address and is used
    // by the later tests.
    FakeRookSdk engine;
};

void TestH5Manager::initTestCase()
{
    useTemporaryHome();
    RookSdkAdaptor::getInstance()->initWithEngine(&engine, OvMeetingKitConfigs());
    RookSDK::OvServerConfig config;
    QVERIFY(pages.isValid());
    // index.html itself is not written. Its address only tells the manager in which folder the
    // pages lie whose links may act.
    const QByteArray index = QUrl::fromLocalFile(pages.filePath(QStringLiteral("index.html"))).toEncoded();
    config.myMeetingsUrl = RookSDK::OvString(index.constData(), std::size_t(index.size()));
    engine.play({[&config](RookSDK::IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
    // The configuration reaches the adaptor through the engine's callback; wait for it, since the
    // tests depend on its folder.
    QTRY_VERIFY(!RookSdkAdaptor::getInstance()->serverConfig().myMeetingsUrl.empty());
    OvCache::instance()->setUser(4712);
    // Returning true reports the address as opened.
    H5Manager::instance()->setUrlOpener([this](const QUrl &url) {
        opened.append(url);
        return true;
    });
    H5Manager::instance()->init();
    QVERIFY(H5Manager::instance()->schemeHandler());
    // Nothing of the web engine runs before a view opens.
    QVERIFY(!H5Manager::instance()->hiddenLoadWidget());
}

void TestH5Manager::cleanupTestCase()
{
    // Undone in the reverse order of the set-up: the manager first, then the cache's user.
    H5Manager::instance()->cleanup();
    OvCache::instance()->closeUser();
}

void TestH5Manager::localPageLinkStartsAMeeting()
{
    // Set to false first, so the true read at the end can only come from following the link.
    OvCache::instance()->set(false, cacheKeyUseMicCameraMuteDefault());
    QSignalSpy started(H5Manager::instance(), &H5Manager::sigMeetingStart);
    OvWebView view(nullptr);
    view.load(writeLinkPage(pages, QStringLiteral("page.html"),
                            QStringLiteral("tamaro://call?number=123&scheduledMeetingId=S1")));
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 20000);
    QCOMPARE(started.at(0).at(0).toString(), QStringLiteral("123"));
    QCOMPARE(started.at(0).at(1).toString(), QStringLiteral("S1"));
    // The fallback is false as well, so a missing value cannot pass for the expected one.
    QVERIFY(OvCache::instance()->getBool(cacheKeyUseMicCameraMuteDefault(), false));
    // The first view, not the start-up, built the hidden loading window.
    QTRY_VERIFY(H5Manager::instance()->hiddenLoadWidget());
}

void TestH5Manager::otherSiteLinkIsDropped()
{
    QSignalSpy started(H5Manager::instance(), &H5Manager::sigMeetingStart);
    // Watches the scheme handler behind the manager too: its count of 1 at the end shows that the
    // dropped link did not even get through the handler.
    QSignalSpy loaded(H5Manager::instance()->schemeHandler(), &MySchemeHandler::sigMeetingStart);
    OvWebView view(nullptr);
    QSignalSpy finished(view.page(), &OvWebEnginePage::loadFinished);
    // The second argument gives the page another site's address without any network access.
    view.page()->setHtml(linkPage(QStringLiteral("tamaro://call?number=666")),
                         QUrl(QStringLiteral("https://evil.example/")));
    view.show();
    // Waits for the page to load before the accepted link is sent, so that the dropped one has had
    // its turn.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, 20000);
    // A local page's link followed afterwards arrives alone: the other site's link was dropped.
    OvWebView local(nullptr);
    local.load(
        writeLinkPage(pages, QStringLiteral("after.html"), QStringLiteral("tamaro://call?number=777")));
    local.show();
    QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 1, 20000);
    // The wait ends at one or more; this check makes it exactly one.
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toString(), QStringLiteral("777"));
    QCOMPARE(loaded.count(), 1);
}

void TestH5Manager::previewWindowIsReused()
{
    H5Manager *manager = H5Manager::instance();
    // customWidth in the address sets the window's width, 500 here.
    manager->onVideoPreview(QStringLiteral("https://v.example/a?customWidth=500&customHeight=300"));
    QPointer<livePlayerWideget> first = manager->videoPreview();
    QVERIFY(first);
    QTRY_VERIFY(first->isVisible());
    QCOMPARE(first->width(), 500);
    // A second address goes to the window that is already open; the comparison is by pointer.
    manager->onVideoPreview(QStringLiteral("https://v.example/b"));
    QCOMPARE(manager->videoPreview(), first.data());
    // A file address neither replaces nor closes the open preview.
    manager->onVideoPreview(QStringLiteral("file:///etc/passwd"));
    QCOMPARE(manager->videoPreview(), first.data());
    // Closed by the user, the window is forgotten; the next preview builds a new one.
    first->close();
    // Closing also deletes the window, possibly only once the event loop runs; the manager must
    // then hold no pointer to it.
    QTRY_VERIFY(!first);
    QVERIFY(!manager->videoPreview());
    manager->onVideoPreview(QStringLiteral("https://v.example/c"));
    QVERIFY(manager->videoPreview());
    manager->closeVideoPreview();
    // Checked without waiting: closeVideoPreview makes the manager forget the window before it
    // returns.
    QVERIFY(!manager->videoPreview());
}

void TestH5Manager::onlyWebAddressesAreOpened_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://a.example/f.pdf" << true;
    QTest::newRow("http") << "http://a.example/f.pdf" << true;
    QTest::newRow("local file") << "file:///usr/bin/xterm" << false;
    QTest::newRow("custom handler") << "steam://run/1" << false;
}

void TestH5Manager::onlyWebAddressesAreOpened()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    // The list is shared by the data rows, so what an earlier row opened has to go.
    opened.clear();
    H5Manager::instance()->onFileDownloadUrl(address);
    QCOMPARE(opened, opens ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
}

void TestH5Manager::compactWindowClosesWhenItsPageStartsAMeeting()
{
    // The second argument selects the compact form, which has a fixed size and its own close
    // button.
    H5LoadWidget window(nullptr, true);
    QSignalSpy closed(&window, &H5LoadWidget::sigH5LoadViewClose);
    QSignalSpy started(H5Manager::instance(), &H5Manager::sigMeetingStart);
    QCOMPARE(window.size(), QSize(520, 310));
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("bt_schedule_close")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.webView()->load(
        writeLinkPage(pages, QStringLiteral("schedule.html"), QStringLiteral("tamaro://call?number=4321")));
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    // Saves a picture only when the environment variable names a folder; the checks do not depend
    // on it.
    if (!folder.isEmpty())
        window.grab().save(folder + QStringLiteral("/h5loadwidget-compact.png"));
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 20000);
    QCOMPARE(started.at(0).at(0).toString(), QStringLiteral("4321"));
    // The window hides by itself after the meeting start, and reports its closing exactly once.
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(closed.count(), 1);
}

void TestH5Manager::scheduleFinishedClosesOnlyTheCompactWindow()
{
    // The same call on both forms: the full window stays open and silent, the compact one hides
    // and signals once.
    for (bool compact : {false, true}) {
        H5LoadWidget window(nullptr, compact);
        QSignalSpy closed(&window, &H5LoadWidget::sigH5LoadViewClose);
        window.show();
        window.onScheduleMeetingFinished();
        QCOMPARE(window.isVisible(), !compact);
        QCOMPARE(closed.count(), compact ? 1 : 0);
    }
}

void TestH5Manager::thirdAuthRedirectKeepsItsPadding_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("redirect");
    QTest::addColumn<QVariantMap>("parameters");
    QTest::newRow("code and type") << "tamaro://thridAuth?code=abc&type=2" << true
                                   << QVariantMap{{"code", "abc"}, {"type", "2"}};
    // An item is split at its first equals sign only, so code=abc== keeps the value abc==.
    QTest::newRow("padding kept") << "tamaro://thridAuth?code=abc==&type=2" << true
                                  << QVariantMap{{"code", "abc=="}, {"type", "2"}};
    // %2B becomes + and %3D becomes =, giving a+b=. Decoding must come after the split, or such
    // signs would be taken for separators. flag has no equals sign and yields no entry.
    QTest::newRow("decoded, item without = left out")
        << "tamaro://thridAuth?code=a%2Bb%3D&flag" << true << QVariantMap{{"code", "a+b="}};
    QTest::newRow("other link") << "tamaro://call?number=1" << false << QVariantMap{};
    // The word in the path of a web address is not enough; the scheme has to fit as well.
    QTest::newRow("web page") << "https://sso.example/thridAuth?code=1" << false << QVariantMap{};
}

void TestH5Manager::thirdAuthRedirectKeepsItsPadding()
{
    QFETCH(QString, address);
    QFETCH(bool, redirect);
    QFETCH(QVariantMap, parameters);
    // Starts as false, so a true in the result must have been set by the function.
    bool isRedirect = false;
    QCOMPARE(SSOLoginWebPage::thirdAuthParameters(QUrl(address), &isRedirect), parameters);
    QCOMPARE(isRedirect, redirect);
}

QUrl TestH5Manager::writeLinkPage(const QTemporaryDir &folder, const QString &name, const QString &link)
{
    return writeTestPage(folder, name, linkPage(link));
}

// Ends the tests of dropped links. The spy was created before the suspect page loaded, so had that
// link got through, the count would be 2 or the first number a different one.
void TestH5Manager::expectOnlyLinkOfOwnPage(const QSignalSpy &started, const QString &number)
{
    OvWebView own(nullptr);
    own.load(
        writeLinkPage(pages, QStringLiteral("own.html"), QStringLiteral("tamaro://call?number=") + number));
    own.show();
    QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 1, 20000);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toString(), number);
}

void TestH5Manager::localPageOutsideTheConfiguredFoldersIsDropped()
{
    QSignalSpy started(H5Manager::instance(), &H5Manager::sigMeetingStart);
    // A local page just like the accepted ones; only its folder is not the configured one.
    QTemporaryDir elsewhere;
    OvWebView view(nullptr);
    QSignalSpy finished(view.page(), &OvWebEnginePage::loadFinished);
    view.load(
        writeLinkPage(elsewhere, QStringLiteral("page.html"), QStringLiteral("tamaro://call?number=555")));
    view.show();
    // The own page comes after this one has loaded, so a late link is less likely to be missed.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, 20000);
    expectOnlyLinkOfOwnPage(started, QStringLiteral("556"));
}

void TestH5Manager::innerFrameLinkIsDropped()
{
    QSignalSpy started(H5Manager::instance(), &H5Manager::sigMeetingStart);
    OvWebView view(nullptr);
    QSignalSpy finished(view.page(), &OvWebEnginePage::loadFinished);
    // The outer page lies in the accepted folder, so the inner frame is the only reason to drop
    // the link. Its script runs as soon as the frame is read.
    view.load(writeTestPage(pages, QStringLiteral("framed.html"),
                            QStringLiteral("<!DOCTYPE html><html><body><iframe srcdoc=\"<script>"
                                           "location.href='tamaro://call?number=557';</script>\"></iframe>"
                                           "</body></html>")));
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, 20000);
    expectOnlyLinkOfOwnPage(started, QStringLiteral("558"));
}

void TestH5Manager::innerFrameReportsTheHeight()
{
    QSignalSpy height(H5Manager::instance(), &H5Manager::sigAnnouncementWebHeight);
    OvWebView view(nullptr);
    // The same arrangement as in innerFrameLinkIsDropped, but a height report is accepted from an
    // inner frame and arrives as the number 77.
    view.load(writeTestPage(pages, QStringLiteral("notice.html"),
                            QStringLiteral("<!DOCTYPE html><html><body><iframe srcdoc=\"<script>"
                                           "location.href='tamaro://notice-center?height=77';</script>\">"
                                           "</iframe></body></html>")));
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(height.count(), 1, 20000);
    QCOMPARE(height.first().first().toInt(), 77);
}

void TestH5Manager::serverRedirectToALinkIsDropped()
{
    // A web server of no one's configuration that answers every request with a redirect to a link.
    QTcpServer server;
    // No port is given, so the system picks a free one; the page below asks serverPort for it.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int answered = 0;
    connect(&server, &QTcpServer::newConnection, this, [&server, &answered] {
        // One signal can stand for several waiting connections, so take them until none is left.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &answered] {
                socket->readAll();
                // The empty body and the closing connection complete the answer, so the engine can
                // act on the redirect at once.
                socket->write("HTTP/1.1 302 Found\r\nLocation: tamaro://call?number=559\r\n"
                              "Content-Length: 0\r\nConnection: close\r\n\r\n");
                // Closes only after the pending bytes have been written.
                socket->disconnectFromHost();
                ++answered;
            });
        }
    });
    QSignalSpy started(H5Manager::instance(), &H5Manager::sigMeetingStart);
    OvWebView view(nullptr);
    // The page's own link to the other site, clicked as a user does.
    view.load(writeTestPage(
        pages, QStringLiteral("redirected.html"),
        QStringLiteral("<!DOCTYPE html><html><body><a id=\"go\" href=\"http://127.0.0.1:%1/r\">go</a>"
                       "<script>window.onload = function () { document.getElementById('go')"
                       ".click(); };</script></body></html>")
            .arg(server.serverPort())));
    view.show();
    // Counted on the server's side: the redirect has been sent when the own page starts to load.
    QTRY_VERIFY_WITH_TIMEOUT(answered >= 1, 20000);
    expectOnlyLinkOfOwnPage(started, QStringLiteral("560"));
}

TAMARO_TEST_MAIN(TestH5Manager)
#include "tst_h5manager.moc"

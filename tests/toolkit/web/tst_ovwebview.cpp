/*
 * Drives OvWebView with pages in a shown window and checks what it does around a load: which pages
 * get the web channel bridge, when the loading and fail overlays appear, which navigations are
 * handed out as scheme calls and how request loads differ from URL loads. One fake engine and one
 * server configuration, set in initTestCase, serve all tests, and that configuration decides which
 * pages count as the client's own. Each test gets a fresh window, puts a view in it through
 * makeView and then follows the view's signals with spies. Local TCP servers stand in for the
 * network.
 */
#include "fakerooksdk.h"
#include "loadingview.h"
#include "ovwebenginepage.h"
#include "ovweburlschemehandler.h"
#include "ovwebview.h"
#include "testenvironment.h"
#include "webloadfailview.h"

#include <rooksdkadaptor.h>

#include <QtTest>

#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVBoxLayout>

using namespace RookSDK;

namespace {

// Web views share the GUI's GL context; the attribute must precede the application object.
const bool webViewTestSharesGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

// Records what pages ask of their window.
class WebViewTestDataHandler : public OvWebViewDataHandler
{
public:
    // Answers a fixed text, so a page that got through reports gateway:GATEWAY while a refused one
    // reports gateway: with nothing after it.
    QString getApiGatewayParams() override
    {
        asked.append(QStringLiteral("gateway"));
        return QStringLiteral("GATEWAY");
    }
    void setCacheData(const QString &key, const QString &value) override { stored.insert(key, value); }
    // The cached- prefix marks a key that was never stored, so an answer from the store can be
    // told from a bare lookup.
    QString getCacheData(const QString &key) override
    {
        asked.append(key);
        return stored.value(key, QStringLiteral("cached-") + key);
    }

    QStringList asked;
    QMap<QString, QString> stored;
};

// Names the same page as the engine's module description in the test below and adds no query, so
// the query of the loaded address should arrive unchanged.
class WebViewTestModule : public OvWebViewDynUpsModule
{
public:
    OvDynUpsModuleType moduleType() override { return OvDynUpsModuleType(5); }
    QString entry(const QMap<QString, QVariant> &) override { return QStringLiteral("index.html"); }
    QString extraQuery() override { return QString(); }
};

// The page reports everything through noticeCenter, one "name:value" text per answer.
const char kBridgePage[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\">\n"
    "<script src=\"qrc:///qtwebchannel/qwebchannel.js\"></script>\n"
    "<script>\n"
    "new QWebChannel(qt.webChannelTransport, function (channel) {\n"
    "    var bridge = channel.objects.qtBridge;\n"
    "    bridge.sigPostMessage.connect(function (json, type, callback) {\n"
    "        bridge.noticeCenter(\"posted:\" + json + \"|\" + type + \"|\" + callback);\n"
    "        bridge.closeWindow();\n"
    "    });\n"
    "    bridge.setMeetingWebviewMinSize(320, 240);\n"
    "    bridge.redirect(\"t\", \"1\", \"2\", \"https://h.example/r\");\n"
    "    bridge.getApiGatewayParams(function (value) { bridge.noticeCenter(\"gateway:\" + value); });\n"
    "    bridge.setCacheData(\"k\", \"v\");\n"
    "    bridge.getCacheData(\"k\", function (value) { bridge.noticeCenter(\"cache:\" + value); });\n"
    "    bridge.noticeCenter(\"ready\");\n"
    "});\n"
    "</script></head><body>bridge</body></html>";

} // namespace

// Qt Test runs the slots in their declared order, with init and cleanup around each test and each
// data row. What a test changes in m_engine or m_dir therefore stays for the next ones, while the
// window and its views do not.
class TestOvWebView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void localPageTalksThroughTheBridge();
    void moduleFolderPageMayReadCredentials();
    void blankLoadShowsNoOverlay();
    void successfulLoadHidesTheLoadingOverlay();
    void failedLoadShowsTheFailOverlayUntilRefresh();
    void hiddenLoadingOverlayComesBackForTheNextLoad();
    void interceptedNavigationIsReportedAsRejected();
    void registeredObjectReplacesTheViewAsBridge();
    void pageElsewhereHasNoBridge();
    void pageLeavingTheConfiguredOriginLosesTheBridge();
    void navigationThatNeverCommitsLeavesTheBridge();
    void popUpsOnlyOnConfiguredPagesAndWithinTheScreen();
    void requestLoadSendsItsMethodHeadersAndBody();
    void requestLoadLeavesTheFailOverlayAndHonoursAHiddenLoadingOverlay();
    void schemeHandlerHandsOwnPageRequestsToTheLinkFilter();
    void schemeHandlerRefusesRequestsOfOtherPages_data();
    void schemeHandlerRefusesRequestsOfOtherPages();

private:
    // Whether the page's scripts see the channel's transport.
    bool pageSeesTheBridge(OvWebView *view);

    QUrl writePage(const QString &name, const QByteArray &html);
    OvWebView *makeView(OvWebViewDynUpsModule *module = nullptr);

    QTemporaryDir m_dir;
    FakeRookSdk m_engine;
    std::unique_ptr<QWidget> m_window;
};

void TestOvWebView::initTestCase()
{
    useTemporaryHome();
    QVERIFY(m_dir.isValid());
    // The adaptor is a singleton that is handed a pointer to the engine, which is why the engine
    // is a member and not a local of this function.
    RookSdkAdaptor::getInstance()->initWithEngine(&m_engine, OvMeetingKitConfigs());
    // The server's host and a local page in the test's folder: pages there are the client's own.
    OvServerConfig config;
    config.serverHost = "h.example";
    // The percent-encoded form is plain ASCII, so the byte count given to OvString is also the
    // length of the address.
    const QByteArray index = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("index.html"))).toEncoded();
    config.myMeetingsUrl = OvString(index.constData(), std::size_t(index.size()));
    m_engine.play({[&config](IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
    // Polled, because the callback may reach the adaptor after play has returned; the tests need
    // this configuration before their first load.
    QTRY_VERIFY(!RookSdkAdaptor::getInstance()->serverConfig().myMeetingsUrl.empty());
}

void TestOvWebView::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(800, 600);
    new QVBoxLayout(m_window.get());
}

void TestOvWebView::cleanup()
{
    // Deleting the window deletes the view and its other child widgets too, so no test deletes its
    // view itself.
    m_window.reset();
    // Objects released with deleteLater wait for an event; sending those events now keeps them
    // from being deleted in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Creates missing folders in the name first, so module/index.html works as well as a bare file
// name. A file that cannot be opened gives an empty URL. The file is closed when the function
// returns, so its content is written out before a caller loads it.
QUrl TestOvWebView::writePage(const QString &name, const QByteArray &html)
{
    const QString path = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QUrl();
    file.write(html);
    return QUrl::fromLocalFile(path);
}

// The window owns the view. It is shown before the view is returned, because isVisible on an
// overlay is true only when its parents are visible too.
OvWebView *TestOvWebView::makeView(OvWebViewDynUpsModule *module)
{
    auto *view = new OvWebView(m_window.get(), module);
    m_window->layout()->addWidget(view);
    m_window->show();
    return view;
}

// The page calls the bridge as soon as its channel is up, so the data handler and the spies are in
// place before load.
void TestOvWebView::localPageTalksThroughTheBridge()
{
    OvWebView *view = makeView();
    auto *handler = new WebViewTestDataHandler;
    view->setViewDataHandler(handler);
    QSignalSpy messages(view, &OvWebView::sigOnMessage);
    QSignalSpy minSize(view, &OvWebView::sigSetMeetingWebviewMinSize);
    QSignalSpy redirect(view, &OvWebView::sigRedirect);
    QSignalSpy closed(view, &OvWebView::sigCloseWindow);

    view->load(writePage(QStringLiteral("bridge.html"), kBridgePage));
    // Three notices come without further prompting: gateway, cache and ready. Two of them answer
    // asynchronous calls, so the test waits for the count and relies on no order.
    QVERIFY(TamaroTest::waitFor([&messages] { return messages.size() >= 3; }, 20000));
    QStringList texts;
    for (const QList<QVariant> &message : messages)
        texts.append(message.first().toString());
    // A plain local page is no page of the server: the credential and cache slots answer it nothing.
    QVERIFY2(texts.contains(QStringLiteral("gateway:")), qPrintable(texts.join(QLatin1Char(','))));
    // The list is searched for whole strings, so this matches an empty answer and not cache:v.
    QVERIFY2(texts.contains(QStringLiteral("cache:")), qPrintable(texts.join(QLatin1Char(','))));
    QVERIFY(handler->asked.isEmpty());
    QVERIFY(handler->stored.isEmpty());
    QCOMPARE(minSize.size(), 1);
    QCOMPARE(minSize.first().at(0).toFloat(), 320.0f);
    QCOMPARE(minSize.first().at(1).toFloat(), 240.0f);
    QCOMPARE(redirect.size(), 1);
    QCOMPARE(redirect.first().at(3).toString(), QStringLiteral("https://h.example/r"));

    view->postMessage(QStringLiteral("{\"a\":1}"), QStringLiteral("kind"), QStringLiteral("cb"));
    // The page sends its posted: notice before it calls closeWindow, so once the close signal is
    // here that notice is the last message.
    QVERIFY(TamaroTest::waitFor([&closed] { return closed.size() == 1; }, 10000));
    QVERIFY(messages.last().first().toString() == QStringLiteral("posted:{\"a\":1}|kind|cb"));
}

void TestOvWebView::moduleFolderPageMayReadCredentials()
{
    const QUrl page = writePage(QStringLiteral("module/index.html"), kBridgePage);
    // The module folder is the directory of the page just written, and the entry text below maps
    // main to index.html inside it.
    const QByteArray folder = QFileInfo(page.toLocalFile()).path().toUtf8();
    m_engine.dynUpsInfo.filePath = OvString(folder.constData(), std::size_t(folder.size()));
    m_engine.dynUpsInfo.entry = "{\"main\":\"index.html\"}";
    WebViewTestModule module;
    OvWebView *view = makeView(&module);
    auto *handler = new WebViewTestDataHandler;
    view->setViewDataHandler(handler);
    QSignalSpy messages(view, &OvWebView::sigOnMessage);

    // The address names the server, yet the module makes the view show its local index.html; the
    // checks on url below expect the file's path with the query a=1 kept.
    view->load(QUrl(QStringLiteral("https://h.example/page?a=1")));
    QVERIFY(TamaroTest::waitFor([&messages] { return messages.size() >= 3; }, 20000));
    QStringList texts;
    for (const QList<QVariant> &message : messages)
        texts.append(message.first().toString());
    // This page lies in the module folder, so the handler is asked and its texts reach the page.
    // The answer cache:v also shows that the page's earlier setCacheData was stored.
    QVERIFY2(texts.contains(QStringLiteral("gateway:GATEWAY")), qPrintable(texts.join(QLatin1Char(','))));
    QVERIFY2(texts.contains(QStringLiteral("cache:v")), qPrintable(texts.join(QLatin1Char(','))));
    QCOMPARE(view->url().toLocalFile(), page.toLocalFile());
    QCOMPARE(view->url().query(), QStringLiteral("a=1"));
    // The engine is shared, so the module description is emptied for the tests that follow.
    m_engine.dynUpsInfo = OvDynUpsInfo();
}

// A blank page still reports its end, which gives the test something to wait for, but it announces
// no start and creates no overlay widget, not even a hidden one.
void TestOvWebView::blankLoadShowsNoOverlay()
{
    OvWebView *view = makeView();
    QSignalSpy started(view, &OvWebView::sigLoadStarted);
    QSignalSpy finished(view, &OvWebView::sigLoadFinished);
    view->load(QUrl(QStringLiteral("about:blank")));
    QVERIFY(finished.wait(10000));
    QCOMPARE(started.size(), 0);
    QVERIFY(m_window->findChildren<LoadingView *>().isEmpty());
    QVERIFY(m_window->findChildren<WebLoadFailView *>().isEmpty());
}

void TestOvWebView::successfulLoadHidesTheLoadingOverlay()
{
    OvWebView *view = makeView();
    QSignalSpy started(view, &OvWebView::sigLoadStarted);
    QSignalSpy finished(view, &OvWebView::sigLoadFinished);
    view->load(writePage(QStringLiteral("plain.html"), "<html><body>plain</body></html>"));
    // Checked without returning to the event loop: load itself emits the signal and puts up the
    // overlay.
    QCOMPARE(started.size(), 1);
    auto *loading = m_window->findChild<LoadingView *>();
    QVERIFY(loading);
    QVERIFY(loading->isVisible());
    QCOMPARE(loading->geometry(), view->geometry());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), true);
    // Hidden rather than deleted: the same widget is examined again after the resize below.
    QVERIFY(!loading->isVisible());
    QVERIFY(m_window->findChildren<WebLoadFailView *>().isEmpty());

    m_window->resize(640, 480);
    // Gives the layout time to resize the view; the hidden overlay has to follow, so that it fits
    // when it is next shown.
    QTest::qWait(50);
    QCOMPARE(loading->geometry(), view->geometry());
}

void TestOvWebView::failedLoadShowsTheFailOverlayUntilRefresh()
{
    // Listening picks a free port and closing gives it up again, so a connection to it is refused
    // and the failure needs no outside host.
    QTcpServer closedPort;
    QVERIFY(closedPort.listen(QHostAddress::LocalHost));
    const quint16 port = closedPort.serverPort();
    closedPort.close();

    OvWebView *view = makeView();
    QSignalSpy finished(view, &OvWebView::sigLoadFinished);
    QSignalSpy refresh(view, &OvWebView::sigLoadFailedRefresh);
    view->load(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().first().toBool(), false);
    auto *failed = m_window->findChild<WebLoadFailView *>();
    QVERIFY(failed);
    QVERIFY(failed->isVisible());
    QCOMPARE(failed->geometry(), view->geometry());
    QVERIFY(!m_window->findChild<LoadingView *>()->isVisible());

    // The button reports the wish to reload and hides the overlay; the test then starts the next
    // load itself.
    failed->findChild<QPushButton *>(QStringLiteral("btn_refresh"))->click();
    QCOMPARE(refresh.size(), 1);
    QVERIFY(!failed->isVisible());

    // A new load hides it as well, and a good one leaves it hidden.
    view->load(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    // The wait counts only signals that come after the call, so the finish of the first load does
    // not satisfy it.
    QVERIFY(finished.wait(20000));
    QVERIFY(failed->isVisible());
    view->load(writePage(QStringLiteral("plain.html"), "<html><body>plain</body></html>"));
    QVERIFY(!failed->isVisible());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.last().first().toBool(), true);
    QVERIFY(!failed->isVisible());
}

// A URL load undoes an earlier hideLoadingView, as the start signal shows. A request load after
// the same call stays without one, which a later test checks.
void TestOvWebView::hiddenLoadingOverlayComesBackForTheNextLoad()
{
    OvWebView *view = makeView();
    QSignalSpy started(view, &OvWebView::sigLoadStarted);
    QSignalSpy finished(view, &OvWebView::sigLoadFinished);
    view->hideLoadingView();
    QCOMPARE(started.size(), 0);
    // A URL load of a view without a module shows it again.
    view->load(writePage(QStringLiteral("plain.html"), "<html><body>plain</body></html>"));
    QCOMPARE(started.size(), 1);
    QVERIFY(finished.wait(10000));
}

void TestOvWebView::interceptedNavigationIsReportedAsRejected()
{
    OvWebView *view = makeView();
    // Registering makes the view intercept navigations to this scheme: they go out through
    // callScheme, with the address and the scheme's name, instead of being loaded.
    view->registerScheme(QStringLiteral("ameral-call"));
    QSignalSpy scheme(view, &OvWebView::callScheme);
    QSignalSpy rejected(view, &OvWebView::sigOnRequestRejectedByScheme);
    QSignalSpy finished(view, &OvWebView::sigLoadFinished);
    view->load(QUrl(QStringLiteral("ameral-call://100200300")));
    QVERIFY(rejected.wait(10000));
    QCOMPARE(scheme.size(), 1);
    QCOMPARE(scheme.first().at(1).toString(), QStringLiteral("ameral-call"));
    QVERIFY(view->isRequestRejectedByScheme());
    QCOMPARE(finished.size(), 0);
}

void TestOvWebView::registeredObjectReplacesTheViewAsBridge()
{
    OvWebView *view = makeView();
    QObject replacement;
    replacement.setObjectName(QStringLiteral("replacement"));
    view->registerWebChannelObject(QStringLiteral("anyName"), &replacement);
    QCOMPARE(view->bridgeObject(), &replacement);
}

// The script's result arrives through a callback, so the function waits for a valid QVariant; a
// script boolean is valid even when it is false. The typeof tests keep a page without qt from
// raising an error. No answer within ten seconds also gives false.
bool TestOvWebView::pageSeesTheBridge(OvWebView *view)
{
    QVariant seen;
    view->page()->runJavaScript(
        QStringLiteral("typeof qt !== 'undefined' && typeof qt.webChannelTransport !== 'undefined'"),
        [&seen](const QVariant &result) { seen = result; });
    if (!TamaroTest::waitFor([&seen] { return seen.isValid(); }, 10000))
        return false;
    return seen.toBool();
}

void TestOvWebView::pageElsewhereHasNoBridge()
{
    // A second temporary folder lies outside the folder of the configured index.html, so the page
    // that talks through the bridge in an earlier test gets none here.
    QTemporaryDir elsewhere;
    QFile file(elsewhere.filePath(QStringLiteral("bridge.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kBridgePage);
    file.close();
    OvWebView *view = makeView();
    QSignalSpy messages(view, &OvWebView::sigOnMessage);
    QSignalSpy finished(view, &OvWebView::loadFinished);
    view->load(QUrl::fromLocalFile(file.fileName()));
    QVERIFY(finished.wait(20000));
    QVERIFY(!view->isBridgeAttached());
    QVERIFY(!pageSeesTheBridge(view));
    // Without the transport the page's script cannot reach noticeCenter, so the silence confirms
    // what the two checks above say.
    QVERIFY(messages.isEmpty());
}

void TestOvWebView::pageLeavingTheConfiguredOriginLosesTheBridge()
{
    QTemporaryDir elsewhere;
    QFile away(elsewhere.filePath(QStringLiteral("away.html")));
    QVERIFY(away.open(QIODevice::WriteOnly));
    away.write("<html><body>away</body></html>");
    away.close();
    const QUrl awayUrl = QUrl::fromLocalFile(away.fileName());
    OvWebView *view = makeView();
    QSignalSpy finished(view, &OvWebView::loadFinished);
    // The starting page lies beside the configured index.html and so has the bridge. Its link is
    // clicked by script, so the page and not a call of load starts the navigation.
    view->load(
        writePage(QStringLiteral("leaving.html"),
                  "<html><body><a id=\"away\" href=\"" + awayUrl.toEncoded() + "\">away</a></body></html>"));
    QVERIFY(finished.wait(20000));
    QVERIFY(view->isBridgeAttached());
    QVERIFY(pageSeesTheBridge(view));
    // The page itself goes elsewhere.
    view->page()->runJavaScript(QStringLiteral("document.getElementById('away').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(view->url(), awayUrl, 20000);
    // Polled apart from the address, as the bridge may be detached a little after the url has
    // changed.
    QTRY_VERIFY(!view->isBridgeAttached());
    QVERIFY(!pageSeesTheBridge(view));
}

void TestOvWebView::navigationThatNeverCommitsLeavesTheBridge()
{
    // A foreign address that answers "no content": the view stays on the client's page.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int answered = 0;
    connect(&server, &QTcpServer::newConnection, &server, [&server, &answered] {
        // One newConnection signal can stand for several connections, so the queue is drained
        // until it returns null.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &answered] {
                socket->readAll();
                // Status 204 tells the browser to keep the current document, so the navigation
                // starts but never commits.
                socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                ++answered;
            });
        }
    });
    const QByteArray foreign = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/nothing";
    OvWebView *view = makeView();
    QSignalSpy finished(view, &OvWebView::loadFinished);
    const QUrl page = writePage(QStringLiteral("staying.html"),
                                "<html><body><a id=\"away\" href=\"" + foreign + "\">away</a></body></html>");
    view->load(page);
    QVERIFY(finished.wait(20000));
    QVERIFY(pageSeesTheBridge(view));
    view->page()->runJavaScript(QStringLiteral("document.getElementById('away').click()"));
    // Until the server has answered, an unchanged address would prove nothing: the navigation
    // might not have left yet.
    QTRY_VERIFY_WITH_TIMEOUT(answered > 0, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(view->page()->url(), page, 5000);
    // Polled to allow for a bridge that comes back only when the pending navigation is over.
    QTRY_VERIFY_WITH_TIMEOUT(view->isBridgeAttached(), 5000);
    QVERIFY(pageSeesTheBridge(view));
}

void TestOvWebView::popUpsOnlyOnConfiguredPagesAndWithinTheScreen()
{
    OvWebView *view = makeView();
    QSignalSpy redirect(view, &OvWebView::sigRedirect);
    QSignalSpy closeRedirect(view, &OvWebView::sigCloseRedirect);
    // One foreign host, one local file outside the configured folder and one script address; both
    // slots must drop them without a signal.
    for (const char *address : {"https://evil.example/x", "file:///etc/passwd", "javascript:alert(1)"}) {
        view->redirect(QStringLiteral("t"), QStringLiteral("10"), QStringLiteral("10"),
                       QLatin1String(address));
        view->closeRedirect(QStringLiteral("redirect"), QStringLiteral("t"), QStringLiteral("10"),
                            QStringLiteral("10"), QLatin1String(address), QString());
    }
    QCOMPARE(redirect.size(), 0);
    QCOMPARE(closeRedirect.size(), 0);

    view->redirect(QStringLiteral("t"), QStringLiteral("30000"), QStringLiteral("30000"),
                   QStringLiteral("https://h.example/r"));
    QCOMPARE(redirect.size(), 1);
    const QSize available = view->screen()->availableGeometry().size();
    // Sizes are held to the screen: with 1920 available pixels across, the width 30000 becomes
    // 1920, and the height -5 becomes 0.
    view->closeRedirect(QStringLiteral("redirect"), QStringLiteral("t"), QStringLiteral("30000"),
                        QStringLiteral("-5"), QStringLiteral("https://h.example/r"), QString());
    QCOMPARE(closeRedirect.size(), 1);
    QCOMPARE(closeRedirect.first().at(2).toString(), QString::number(available.width()));
    QCOMPARE(closeRedirect.first().at(3).toString(), QStringLiteral("0"));
    // Closing without a next pop-up passes on as it came.
    view->closeRedirect(QStringLiteral("close"), QString(), QStringLiteral("30000"), QString(), QString(),
                        QStringLiteral("done"));
    QCOMPARE(closeRedirect.size(), 2);
    QCOMPARE(closeRedirect.last().at(2).toString(), QStringLiteral("30000"));
}

void TestOvWebView::requestLoadSendsItsMethodHeadersAndBody()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QByteArray received;
    connect(&server, &QTcpServer::newConnection, &server, [&server, &received] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &received] {
                received += socket->readAll();
                // A request can arrive in pieces, headers before body, so the answer waits until
                // the end of the form data has come in.
                if (!received.endsWith("a=1&b=2"))
                    return;
                // The body counts 20 bytes: 6 for the opening tag, 6 for the word, 7 for the
                // closing tag and 1 for the newline. Content-Length must change along with it.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 20\r\n"
                              "Connection: close\r\n\r\n<html>posted</html>\n");
                socket->disconnectFromHost();
            });
        }
    });
    OvWebView *view = makeView();
    QSignalSpy started(view, &OvWebView::sigLoadStarted);
    QSignalSpy finished(view, &OvWebView::sigLoadFinished);
    // The test waits on this signal because sigLoadFinished stays silent for a request load.
    QSignalSpy engineFinished(view, &OvWebView::loadFinished);
    WebEngineHttpRequest request;
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/form").arg(server.serverPort()));
    request.method = WebEngineHttpRequest::Post;
    request.headers = {{"X-Tamaro-Test", "yes"}, {"Content-Type", "application/x-www-form-urlencoded"}};
    request.postData = "a=1&b=2";
    view->load(request);
    QCOMPARE(started.size(), 1);
    auto *loading = m_window->findChild<LoadingView *>();
    QVERIFY(loading && loading->isVisible());

    QVERIFY(engineFinished.wait(20000));
    QVERIFY2(received.startsWith("POST /form "), received.constData());
    QVERIFY2(received.contains("X-Tamaro-Test: yes\r\n"), received.constData());
    // The blank line ends the headers, so this match shows the form data to be the whole body.
    QVERIFY(received.endsWith("\r\n\r\na=1&b=2"));
    QCOMPARE(view->url(), request.url);
    // A request load is not one of the view's loads: no load-finished signal, but no overlay stays.
    QCOMPARE(finished.size(), 0);
    QVERIFY(!loading->isVisible());
}

void TestOvWebView::requestLoadLeavesTheFailOverlayAndHonoursAHiddenLoadingOverlay()
{
    QTcpServer closedPort;
    QVERIFY(closedPort.listen(QHostAddress::LocalHost));
    const QUrl unreachable(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort.serverPort()));
    closedPort.close();
    OvWebView *view = makeView();
    QSignalSpy started(view, &OvWebView::sigLoadStarted);
    QSignalSpy finished(view, &OvWebView::sigLoadFinished);
    // A failed URL load comes first to put up the fail overlay; a request load, unlike a URL load,
    // does not take it down.
    view->load(unreachable);
    QVERIFY(finished.wait(20000));
    auto *failed = m_window->findChild<WebLoadFailView *>();
    QVERIFY(failed && failed->isVisible());

    WebEngineHttpRequest request;
    request.url = writePage(QStringLiteral("plain.html"), "<html><body>plain</body></html>");
    view->load(request);
    // The unreachable load and the request make two starts. After hideLoadingView the same request
    // adds none, so the count is still 2 at the end.
    QCOMPARE(started.size(), 2);
    QVERIFY(failed->isVisible());

    view->hideLoadingView();
    view->load(request);
    QCOMPARE(started.size(), 2);
}

void TestOvWebView::schemeHandlerHandsOwnPageRequestsToTheLinkFilter()
{
    OvWebView *view = makeView();
    view->registerScheme(QStringLiteral("ameral-controllive"));
    auto *handler = new OvWebUrlSchemeHandler(view);
    handler->install({QStringLiteral("ameral-controllive")});
    QSignalSpy scheme(view, &OvWebView::callScheme);
    QSignalSpy finished(view, &OvWebView::sigLoadFinished);
    view->load(writePage(QStringLiteral("plain.html"), "<html><body>plain</body></html>"));
    // The page has to be on show before the second request, since that request counts as the shown
    // page's own.
    QVERIFY(finished.wait(20000));

    // The client's own request, then one of the page the view shows.
    handler->schemeRequest(QUrl(QStringLiteral("ameral-controllive://own")), QUrl());
    handler->schemeRequest(QUrl(QStringLiteral("ameral-controllive://live?room=7")),
                           QUrl(QStringLiteral("file://")));
    QCOMPARE(scheme.size(), 2);
    QCOMPARE(scheme.at(0).at(0).toUrl(), QUrl(QStringLiteral("ameral-controllive://own")));
    QCOMPARE(scheme.at(1).at(0).toUrl(), QUrl(QStringLiteral("ameral-controllive://live?room=7")));
    QCOMPARE(scheme.at(1).at(1).toString(), QStringLiteral("ameral-controllive"));
    // Deleting it takes it off the profile.
    delete handler;
}

void TestOvWebView::schemeHandlerRefusesRequestsOfOtherPages_data()
{
    QTest::addColumn<QUrl>("initiator");
    QTest::newRow("another site") << QUrl(QStringLiteral("https://evil.example"));
    // The server's host is configured, but the view shows a local file. Being configured is not
    // enough: the request must come from the page on show.
    QTest::newRow("the server, not shown") << QUrl(QStringLiteral("https://h.example"));
}

void TestOvWebView::schemeHandlerRefusesRequestsOfOtherPages()
{
    QFETCH(QUrl, initiator);
    OvWebView *view = makeView();
    view->registerScheme(QStringLiteral("ameral-controllive"));
    // Not installed, since the test calls schemeRequest itself. It is destroyed when the test
    // returns, before cleanup deletes the view it was given.
    OvWebUrlSchemeHandler handler(view);
    QSignalSpy scheme(view, &OvWebView::callScheme);
    QSignalSpy finished(view, &OvWebView::sigLoadFinished);
    view->load(writePage(QStringLiteral("plain.html"), "<html><body>plain</body></html>"));
    QVERIFY(finished.wait(20000));
    handler.schemeRequest(QUrl(QStringLiteral("ameral-controllive://live")), initiator);
    // Checked right after the call: accepted requests in the test above emit without waiting, so a
    // signal would be here already.
    QVERIFY(scheme.isEmpty());
}

TAMARO_TEST_MAIN(TestOvWebView)
#include "tst_ovwebview.moc"

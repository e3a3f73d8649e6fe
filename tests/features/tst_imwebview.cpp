#include "fakerooksdk.h"
#include "imwebview.h"
#include "imwindow.h"
#include "testenvironment.h"

#include <filechooser.h>
#include <imurlopener.h>
#include <rooksdkadaptor.h>

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace RookSDK;

namespace {

// Calls every bridge slot once the bridge is there, and echoes every script the client runs through
// messageFromH5 (queued until the bridge is ready).
const char chatPage[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\">\n"
    "<script src=\"qrc:///qtwebchannel/qwebchannel.js\"></script></head><body>\n"
    "<a id=\"out\" href=\"https://elsewhere.example/page\">out</a>\n"
    "<script>\n"
    "var bridge = null, queue = [];\n"
    "function echo(text) { if (bridge) bridge.messageFromH5(text); else queue.push(text); }\n"
    "window.isHost = function (v) { echo(\"isHost:\" + v); return \"host \" + v; };\n"
    "window.isHold = function (v) { echo(\"isHold:\" + v); return \"hold \" + v; };\n"
    "window.imFileDownloadProgress = function (id, p) { echo(\"progress:\" + id + \":\" + p); };\n"
    "window.imFileDownloadStatus = function (id, s) { echo(\"status:\" + id + \":\" + s); return \"s\" + s; "
    "};\n"
    "window.closeWs = function () { echo(\"closeWs\"); return \"closed\"; };\n"
    "console.log(\"page console line\");\n"
    "new QWebChannel(qt.webChannelTransport, function (channel) {\n"
    "    bridge = channel.objects.qtBridge;\n"
    "    bridge.withdrawMsg('{\"msgId\":\"w1\"}');\n"
    "    bridge.imFileOpen('{\"url\":\"https://f.example/a.txt\",\"msgId\":\"m1\"}');\n"
    "    bridge.imFileSaveAs('{\"url\":\"https://f.example/b.txt\",\"msgId\":\"m2\"}');\n"
    "    bridge.imFileCancelDownload('{\"url\":\"https://f.example/c.txt\",\"msgId\":\"m3\"}');\n"
    "    queue.forEach(function (t) { bridge.messageFromH5(t); });\n"
    "    bridge.messageFromH5(\"ready\");\n"
    "});\n"
    "</script></body></html>\n";

QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &arguments : spy)
        out.append(arguments.first().toString());
    return out;
}

} // namespace

class TestIMWebView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageReachesEverySlot();
    void flagsReachThePageOnceKnownAndOnlyOnChange();
    void downloadScriptsQuoteTheMessageId();
    void exportIsIntercepted_data();
    void exportIsIntercepted();
    void foreignLinksGoToTheBrowser();
    void exportIsSavedWhereTheUserPicks_data();
    void exportIsSavedWhereTheUserPicks();
    void quotedArgumentEscapesQuotesAndBackslashes_data();
    void quotedArgumentEscapesQuotesAndBackslashes();

private:
    void openPage();

    QTemporaryDir dir;
    FakeRookSdk engine;
    QUrl page;
    std::unique_ptr<IMWindow> window;
    std::unique_ptr<QSignalSpy> messages;
    QStringList logLines;
    QList<QUrl> opened;
};

void TestIMWebView::initTestCase()
{
    useTemporaryHome();
    QVERIFY(dir.isValid());
    RookSdkAdaptor::getInstance()->initWithEngine(&engine, OvMeetingKitConfigs());
    const QString path = dir.filePath(QStringLiteral("im.html"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(chatPage);
    file.close();
    page = QUrl::fromLocalFile(path);
    // The chat page's folder is the server's: the bridge is attached there.
    OvServerConfig config;
    const QByteArray address = page.toEncoded();
    config.imPageUrl = OvString(address.constData(), std::size_t(address.size()));
    engine.play({[&config](IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
    QTRY_VERIFY(!RookSdkAdaptor::getInstance()->serverConfig().imPageUrl.empty());
}

void TestIMWebView::init()
{
    logLines.clear();
    opened.clear();
    ChatUrlOpener::setOpener([this](const QUrl &url) {
        opened.append(url);
        return true;
    });
    window = std::make_unique<IMWindow>(nullptr, [this](const QString &line) { logLines.append(line); });
    messages = std::make_unique<QSignalSpy>(window.get(), &IMWindow::sigMessageFromH5);
    window->show();
}

void TestIMWebView::cleanup()
{
    messages.reset();
    window.reset();
    ChatUrlOpener::setOpener(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestIMWebView::openPage()
{
    window->loadUrl(page.toString() + QStringLiteral("?h=x&isHost=false"));
    QTRY_VERIFY_WITH_TIMEOUT(texts(*messages).contains(QStringLiteral("ready")), 20000);
}

void TestIMWebView::pageReachesEverySlot()
{
    QSignalSpy withdrawn(window.get(), &IMWindow::sigWithdrawMsg);
    QSignalSpy opens(window.get(), &IMWindow::sigIMFileOpen);
    QSignalSpy saves(window.get(), &IMWindow::sigIMFileSaveAs);
    QSignalSpy cancels(window.get(), &IMWindow::sigIMFileCancelDownload);
    openPage();
    QCOMPARE(texts(withdrawn), QStringList{QStringLiteral("{\"msgId\":\"w1\"}")});
    QCOMPARE(texts(opens),
             QStringList{QStringLiteral("{\"url\":\"https://f.example/a.txt\",\"msgId\":\"m1\"}")});
    QCOMPARE(texts(saves),
             QStringList{QStringLiteral("{\"url\":\"https://f.example/b.txt\",\"msgId\":\"m2\"}")});
    QCOMPARE(texts(cancels),
             QStringList{QStringLiteral("{\"url\":\"https://f.example/c.txt\",\"msgId\":\"m3\"}")});
    QTRY_VERIFY(logLines.contains(QStringLiteral("level: 0, message: page console line")));
}

void TestIMWebView::flagsReachThePageOnceKnownAndOnlyOnChange()
{
    openPage();
    // Nothing was known at the load: nothing was guessed.
    QVERIFY(!texts(*messages).join(QLatin1Char(' ')).contains(QLatin1String("isHo")));
    window->setHost(true);
    window->setHost(true);
    window->setHold(false);
    window->setHost(false);
    QTRY_COMPARE(texts(*messages).mid(1),
                 (QStringList{QStringLiteral("isHost:true"), QStringLiteral("isHold:false"),
                              QStringLiteral("isHost:false")}));
    // A reload hears the known flags again, hold first.
    messages->clear();
    openPage();
    QTRY_VERIFY(texts(*messages).contains(QStringLiteral("isHost:false")));
    const QStringList heard = texts(*messages);
    QVERIFY(heard.indexOf(QStringLiteral("isHold:false")) < heard.indexOf(QStringLiteral("isHost:false")));
    QCOMPARE(heard.count(QStringLiteral("isHost:false")), 1);
}

void TestIMWebView::downloadScriptsQuoteTheMessageId()
{
    openPage();
    window->updateDownloadProgress(QStringLiteral("it's\\x"), 0.5);
    window->updateDownloadProgress(QStringLiteral("m1"), 1);
    window->updateDownloadStatus(QStringLiteral("m'2"), 2);
    QTRY_COMPARE(texts(*messages).mid(1),
                 (QStringList{QStringLiteral("progress:it's\\x:0.5"), QStringLiteral("progress:m1:1"),
                              QStringLiteral("status:m'2:2")}));
}

void TestIMWebView::exportIsIntercepted_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("exported");
    QTest::newRow("in the path") << "https://chat.example/im/saveChatMsg/42" << true;
    QTest::newRow("in the query") << "https://chat.example/im/export?op=saveChatMsg&id=1" << true;
    QTest::newRow("another spelling") << "https://chat.example/im/SaveChatMsg" << false;
}

void TestIMWebView::exportIsIntercepted()
{
    QFETCH(QString, target);
    QFETCH(bool, exported);
    openPage();
    QSignalSpy exports(window.get(), &IMWindow::sigExportRequested);
    window->webView()->page()->runJavaScript(
        QStringLiteral("location.href = '%1'; echo('after');").arg(target));
    QTRY_VERIFY(texts(*messages).contains(QStringLiteral("after")));
    if (exported)
        QTRY_COMPARE(texts(exports), QStringList{target});
    QCoreApplication::processEvents();
    QCOMPARE(exports.size(), exported ? 1 : 0);
    // Either way the chat page stays.
    QCOMPARE(window->webView()->url().adjusted(QUrl::RemoveQuery), page);
}

void TestIMWebView::foreignLinksGoToTheBrowser()
{
    openPage();
    window->webView()->page()->runJavaScript(QStringLiteral("document.getElementById('out').click();"));
    QTRY_COMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://elsewhere.example/page"))});
    QCOMPARE(window->webView()->url().adjusted(QUrl::RemoveQuery), page);
}

void TestIMWebView::exportIsSavedWhereTheUserPicks_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("a place picked") << true;
    QTest::newRow("cancelled") << false;
}

void TestIMWebView::exportIsSavedWhereTheUserPicks()
{
    QFETCH(bool, chosen);
    FakeFileChooser chooser;
    const QString target = dir.filePath(QStringLiteral("record.txt"));
    chooser.saveFile = chosen ? target : QString();
    openPage();
    const QString url = QStringLiteral("https://chat.example/im/saveChatMsg?record=x");
    window->webView()->page()->runJavaScript(QStringLiteral("location.href = '%1';").arg(url));
    QSignalSpy exports(window.get(), &IMWindow::sigExportRequested);
    QTRY_COMPARE(exports.size(), 1);
    const QString cache = dir.filePath(QStringLiteral("cache-export"));
    QFile file(cache);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("聊天记录");
    file.close();
    // Another download's result is not the export's.
    window->onExportDownloadResult(2, cache, QStringLiteral("x.txt"),
                                   QStringLiteral("https://f.example/x.txt"));
    QVERIFY(chooser.requests.isEmpty());
    window->onExportDownloadResult(2, cache, QStringLiteral("\"聊天记录.txt\""), url);
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests.first().title, QStringLiteral("保存文件"));
    QCOMPARE(chooser.requests.first().path,
             QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) +
                 QStringLiteral("/聊天记录.txt"));
    QCOMPARE(chooser.requests.first().filter, QStringLiteral("Text file(*.txt);"));
    QVERIFY(!QFile::exists(cache));
    QCOMPARE(QFile::exists(target), chosen);
    QFile::remove(target);
}

void TestIMWebView::quotedArgumentEscapesQuotesAndBackslashes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "m-1_a"
                           << "'m-1_a'";
    QTest::newRow("a quote") << "it's"
                             << "'it\\'s'";
    QTest::newRow("a backslash") << "a\\b"
                                 << "'a\\\\b'";
    QTest::newRow("a line break") << "a\nb"
                                  << "'a\\nb'";
}

void TestIMWebView::quotedArgumentEscapesQuotesAndBackslashes()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(IMWebView::quotedArgument(text), quoted);
}

TAMARO_TEST_MAIN(TestIMWebView)
#include "tst_imwebview.moc"

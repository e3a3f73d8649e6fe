// The live transcription window on a local page that records what the client runs in it and raises its
// links: the three script calls, the two link words, downloads and the close rule.
#include "fakerooksdk.h"
#include "testenvironment.h"

#include <filechooser.h>
#include <h5manager.h>
#include <historysubtitlewidget.h>
#include <ovtoast.h>
#include <ovwebenginepage.h>
#include <ovwebview.h>
#include <rooksdkadaptor.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The page keeps each call it receives in got as a tagged string, so the tests can read back what
// arrived and in which order. download() clicks a link to a Blob, which starts a download of nine
// bytes without a server.
const char historyPage[] = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><script>
var got = [];
window.onRecCurrentTimeStamp = function (v) { got.push("time:" + v); };
window.onRecCurrentLang = function (v) { got.push("lang:" + v); };
window.receiveCaptionMsg = function (v) { got.push("msg:" + v); };
function download() {
    var a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob(["captions\n"], {type: "text/plain"}));
    a.download = "captions.txt";
    document.body.appendChild(a);
    a.click();
}
</script></head><body>history</body></html>
)";

} // namespace

class TestHistorySubtitle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowHasItsFormAndTitle();
    void scriptCallsReachThePageUnchanged_data();
    void scriptCallsReachThePageUnchanged();
    void pageLinksAreServed();
    void openBrowserOpensWebAddressesOnly_data();
    void openBrowserOpensWebAddressesOnly();
    void downloadIsSavedWhereTheUserChooses_data();
    void downloadIsSavedWhereTheUserChooses();
    void closingOnlyAsksUntilForced();

private:
    // Turns the asynchronous runJavaScript into a blocking call that waits up to 5 seconds.
    // Without an answer it returns an invalid QVariant, which reads as false or as an empty list,
    // so a retrying check simply asks again.
    QVariant evaluate(const QString &script);
    QStringList got() { return evaluate(QStringLiteral("got")).toStringList(); }
    // The link is pasted into a single-quoted script string without escaping, so it must hold no
    // quote or backslash; Base64 has neither. The call returns before the page has acted, so
    // callers must wait for the effect.
    void raise(const QString &link)
    {
        window->webView()->page()->runJavaScript(QStringLiteral("location.href = '%1';").arg(link));
    }

    QTemporaryDir dir;
    // The adaptor is a singleton that is handed a pointer to this engine, so the engine is a
    // member and lives through all tests.
    FakeRookSdk engine;
    QUrl page;
    std::unique_ptr<HistorySubtitleWidget> window;
    QList<QUrl> opened;
};

void TestHistorySubtitle::initTestCase()
{
    useTemporaryHome();
    QVERIFY(dir.isValid());
    RookSdkAdaptor::getInstance()->initWithEngine(&engine, OvMeetingKitConfigs());
    const QString path = dir.filePath(QStringLiteral("history.html"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(historyPage);
    file.close();
    page = QUrl::fromLocalFile(path);
    // The page's folder is the server's.
    RookSDK::OvServerConfig config;
    const QByteArray address = page.toEncoded();
    config.historySubtitleUrl = RookSDK::OvString(address.constData(), std::size_t(address.size()));
    // The callback holds config by reference, so config must stay in scope during the wait below,
    // which ends once the adaptor reports the address.
    engine.play({[&config](RookSDK::IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
    QTRY_VERIFY(!RookSdkAdaptor::getInstance()->serverConfig().historySubtitleUrl.empty());
    // The program's link handler, which takes the "tamaro" links the page raises.
    H5Manager::instance()->init();
}

void TestHistorySubtitle::init()
{
    opened.clear();
    // The opener is shared by all windows and captures this. It records addresses in place of
    // opening them, and cleanup takes it out again so that it does not carry over to the next test
    // or outlive this object.
    HistorySubtitleWidget::setUrlOpener([this](const QUrl &url) {
        opened.append(url);
        return true;
    });
    window = std::make_unique<HistorySubtitleWidget>();
    window->loadUrl(page.toString() + QStringLiteral("?meetingId=m1&locale=zh_CN"));
    window->show();
    // The readyState check alone is not enough, as the blank document before loading can report
    // complete too. got exists only in the test page, so both together mean that its script has
    // run.
    QTRY_VERIFY_WITH_TIMEOUT(
        evaluate(QStringLiteral("document.readyState == 'complete' && !!window.got")).toBool(), 20000);
}

void TestHistorySubtitle::cleanup()
{
    if (window)
        window->forceClose();
    window.reset();
    HistorySubtitleWidget::setUrlOpener(nullptr);
    // Objects passed to deleteLater are destroyed now, before the next test creates its window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QVariant TestHistorySubtitle::evaluate(const QString &script)
{
    struct Answer
    {
        bool done = false;
        QVariant value;
    };
    // The answer may come after the wait has given up. The callback shares ownership of answer, so
    // it then still writes to live memory and not to a stack frame that is gone.
    const auto answer = std::make_shared<Answer>();
    window->webView()->page()->runJavaScript(script, [answer](const QVariant &value) {
        answer->value = value;
        answer->done = true;
    });
    (void)TamaroTest::waitFor([&] { return answer->done; }, 5000);
    return answer->value;
}

void TestHistorySubtitle::windowHasItsFormAndTitle()
{
    QCOMPARE(window->size(), QSize(348, 606));
    QCOMPARE(window->minimumSize(), QSize(348, 606));
    QCOMPARE(window->windowTitle(), QStringLiteral("实时转写"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lb_title"))->text(), QStringLiteral("实时转写"));
    for (const char *name : {"bt_minimize", "bt_maximize", "bt_close"}) {
        auto *button = window->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(button && button->size() == QSize(46, 32), name);
        QVERIFY(!button->accessibleName().isEmpty());
    }
    QCOMPARE(window->findChild<QWidget *>(QStringLiteral("bt_maximize"))->property("restore").toBool(),
             false);
    QCOMPARE(window->moduleType(), RookSDK::OvDynUpsModuleType(15));
    QCOMPARE(window->entry({{QStringLiteral("historySubtitle"), QStringLiteral("index.html")}}),
             QStringLiteral("index.html"));
    QCOMPARE(window->extraQuery(), QString());
}

// These messages would break or change if pasted raw into a script string: a quote ends it, a line
// break is a syntax error, and a backslash followed by n must arrive as two characters. An empty
// message still counts as a call and arrives as the bare tag.
void TestHistorySubtitle::scriptCallsReachThePageUnchanged_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("json") << R"({"speaker":"Alice Zhang","time":1,"text":"大家好"})";
    QTest::newRow("quotes") << "it's \"quoted\" ''";
    QTest::newRow("backslashes") << "C:\\path\\n not a break \\' \\\\";
    QTest::newRow("line breaks") << "one\ntwo\r\nthree";
    QTest::newRow("script end") << "</script><script>got.push('x')</script>";
    QTest::newRow("line separators") << QString::fromUtf8("a\u2028b\u2029c");
    QTest::newRow("empty") << "";
}

void TestHistorySubtitle::scriptCallsReachThePageUnchanged()
{
    QFETCH(QString, message);
    // The value needs more than 32 bits but is below 2^53, so a script number keeps every digit.
    window->sendHistorySubtitleJoinTime(Q_INT64_C(1765000000123));
    window->sendHistorySubtitleLangType(2);
    window->sendMessage(message);
    QTRY_COMPARE(got().size(), 3);
    QCOMPARE(got(), (QStringList{QStringLiteral("time:1765000000123"), QStringLiteral("lang:2"),
                                 QStringLiteral("msg:") + message}));
}

void TestHistorySubtitle::pageLinksAreServed()
{
    QSignalSpy subscribed(window.get(), &HistorySubtitleWidget::sigSubscribeHistorySubtitle);
    raise(QStringLiteral("tamaro://caption-subscribe"));
    QTRY_COMPARE(subscribed.size(), 1);
    const QString target = QString::fromLatin1(QByteArray("https://www.velmora.invalid/captions").toBase64());
    raise(QStringLiteral("tamaro://openbrowser?url=") + target);
    QTRY_COMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.velmora.invalid/captions"))});
    // The page stays.
    QCOMPARE(window->webView()->url().fileName(), QStringLiteral("history.html"));
}

// Only addresses that decode to http or https reach the opener. The refused rows lack a query, a
// url or valid Base64, or decode to another scheme.
void TestHistorySubtitle::openBrowserOpensWebAddressesOnly_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    const auto encoded = [](const char *address) {
        return QString::fromLatin1(QByteArray(address).toBase64());
    };
    QTest::newRow("https") << "tamaro://openbrowser?url=" + encoded("https://a.example/x?y=1")
                           << "https://a.example/x?y=1";
    QTest::newRow("http") << "tamaro://openbrowser?url=" + encoded("http://a.example/")
                          << "http://a.example/";
    QTest::newRow("no question mark") << "tamaro://openbrowser/url=" + encoded("https://a.example/") << "";
    QTest::newRow("file") << "tamaro://openbrowser?url=" + encoded("file:///etc/passwd") << "";
    QTest::newRow("other scheme") << "tamaro://openbrowser?url=" + encoded("tamaro://joinmeeting?x=1") << "";
    QTest::newRow("not Base64") << "tamaro://openbrowser?url=%%%not*base64"
                                << "";
    QTest::newRow("no url") << "tamaro://openbrowser?x=1"
                            << "";
    QTest::newRow("empty") << "tamaro://openbrowser?url="
                           << "";
}

void TestHistorySubtitle::openBrowserOpensWebAddressesOnly()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    window->onCallScheme(QUrl(link), QStringLiteral("openbrowser"));
    // The fetched local variable hides the member of the same name, hence this->.
    QCOMPARE(this->opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
}

void TestHistorySubtitle::downloadIsSavedWhereTheUserChooses_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("saved") << true;
    QTest::newRow("cancelled") << false;
}

void TestHistorySubtitle::downloadIsSavedWhereTheUserChooses()
{
    QFETCH(bool, chosen);
    FakeFileChooser chooser;
    const QString target = dir.filePath(QStringLiteral("export-%1.txt").arg(chosen));
    // The answer must be in place before the download starts; an empty path stands for a cancelled
    // dialog.
    chooser.saveFile = chosen ? target : QString();
    // A toast left over from the row before would be taken for this one's.
    OvToast::instance()->hideToast();
    window->webView()->page()->runJavaScript(QStringLiteral("download();"));
    QTRY_COMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests.first().kind, QStringLiteral("save"));
    QCOMPARE(chooser.requests.first().title, QStringLiteral("保存位置"));
    QCOMPARE(chooser.requests.first().path,
             QDir(userFolder(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("captions.txt")));
    if (chosen) {
        // Waiting for all nine bytes, and not just for the file to exist, keeps the read below
        // from seeing a partial one.
        QTRY_COMPARE(QFileInfo(target).size(), qint64(9));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("captions\n"));
        QVERIFY(OvToast::instance()->currentToast());
        QCOMPARE(OvToast::instance()->currentToast()->label()->text(),
                 QStringLiteral("已导出，请在指定目录中查看文件"));
    } else {
        // An absence cannot be waited for, so a fixed pause gives an unwanted file or toast time
        // to appear.
        QTest::qWait(500);
        QVERIFY(!QFile::exists(target));
        QVERIFY(!OvToast::instance()->currentToast());
    }
}

// close() and the title bar button both raise closeWindow and leave the window open, so the
// decision lies with whoever listens. forceClose hides the window and raises nothing, so the count
// stays at 2.
void TestHistorySubtitle::closingOnlyAsksUntilForced()
{
    QSignalSpy asked(window.get(), &HistorySubtitleWidget::closeWindow);
    window->close();
    QCOMPARE(asked.size(), 1);
    QVERIFY(window->isVisible());
    QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QCOMPARE(asked.size(), 2);
    QVERIFY(window->isVisible());
    window->forceClose();
    QVERIFY(!window->isVisible());
    QCOMPARE(asked.size(), 2);
}

TAMARO_TEST_MAIN(TestHistorySubtitle)
#include "tst_historysubtitle.moc"

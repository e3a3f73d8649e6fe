/*
 * Records calls of the engine and checks the files and events that come of it. init() gives each
 * test a fresh folder, a new session and a signed-in demo user; a test then sets the folder,
 * connects a call, starts a recording and ends it by a stop or by dropping the call. The engine
 * answers through callbacks collected in one recorder, which is cleared only in init(), so events
 * of several recordings stand side by side and are told apart by the id given at the start.
 * savedPath() turns the final event into a path the tests compare.
 */
#include "enginefixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

// Local recording in the stand-in engine: a small file in the folder the client set, named after the
// recording's title, reported running and, at the stop or the call's end, saved with its path.
class TestRookSdkRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { engine->shutdown(); }

    void recordingIsSavedInTheChosenFolder();
    void theCallsEndSavesTheRecording();
    void aSecondRecordingOfTheSameTitleKeepsTheFirst();
    void startWithoutCallOrFolderIsRefused_data();
    void startWithoutCallOrFolderIsRefused();

private:
    void connectTo(const char *number);
    void setFolder(const QString &folder);
    void start(const char *bizId, const char *title);
    // Gives the path of the saved file, an empty string when the engine reported failure, or "(no
    // result)" when nothing came within 5 seconds, so a refusal is not mistaken for silence.
    QString savedPath(const char *bizId);

    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    std::unique_ptr<QTemporaryDir> home;
    QByteArray logDir;
    QString folder; // a folder name the engine gets in GBK
};

void TestRookSdkRecording::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdkRecording::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    logDir = QFile::encodeName(home->filePath(QStringLiteral("log")));
    folder = home->filePath(QStringLiteral("本地录制"));
    // The folder has to exist beforehand: the engine refuses to record into a missing one, as the
    // "no such folder" row shows.
    QVERIFY(QDir().mkpath(folder));
    const RookSDK::OvStartupConfig config = standInConfig(logDir);
    // The recorder serves all tests of the class; events left from the last one would satisfy the
    // waits of this one.
    recorder.clear();
    QCOMPARE(engine->init(&recorder, config), 0);
    // Signing in belongs to the setup, as the tests go straight on to making calls.
    QVERIFY(signInDemo(engine, recorder));
}

void TestRookSdkRecording::connectTo(const char *number)
{
    engine->makeCall(number, "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
}

void TestRookSdkRecording::setFolder(const QString &path)
{
    // The path goes in as GBK but comes back in the result as UTF-8, which savedPath() decodes.
    // The named variable keeps the bytes alive until the engine's call has returned.
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(path);
    RookSDK::OvLocalRecordStorePath store;
    store.saveDir = gbk.constData();
    store.secondPath = "";
    engine->setRecordingsFilePath(store);
}

void TestRookSdkRecording::start(const char *bizId, const char *title)
{
    RookSDK::OvLocalRecordBusinessInfo info;
    info.title = title;
    info.displayName = "演示用户";
    // This number is written into the file: the first test looks for "meeting: 100200300" in its
    // content.
    info.meetingNumber = "100200300";
    engine->startLocalRecord(bizId, RookSDK::OvLocalRecordType(1), RookSDK::OvLocalRecordMode(2),
                             RookSDK::OvVideoResolution(3), false, info);
}

// Waits for the recording's result; its file's path when it was saved.
QString TestRookSdkRecording::savedPath(const char *bizId)
{
    const std::string id = bizId;
    // The result event carries the recording's id in text2 and the path in text, whereas the
    // status events carry the id in text.
    auto result = [&id](const EngineEvent &e) { return e.text2 == id; };
    if (!QTest::qWaitFor([&] { return recorder.has("onLocalRecordResult", result); }, 5000))
        return QStringLiteral("(no result)");
    for (const EngineEvent &event : recorder.named("onLocalRecordResult")) {
        if (result(event))
            return event.a ? QString::fromStdString(event.text) : QString();
    }
    return QString();
}

void TestRookSdkRecording::recordingIsSavedInTheChosenFolder()
{
    setFolder(folder);
    connectTo("100200300");
    start("biz-1", "演示用户_03月03日_14:05_100200300");
    QTRY_VERIFY(recorder.has("onLocalRecordStatusChanged",
                             [](const EngineEvent &e) { return e.a == 1 && e.text == "biz-1"; }));
    const QString expected = folder + QStringLiteral("/演示用户_03月03日_14:05_100200300.mp4");
    // The file is there while the recording still runs, not only after the stop. The colon of the
    // title stays in its name.
    QVERIFY(QFile::exists(expected));
    engine->stopLocalRecord("biz-1");
    QCOMPARE(savedPath("biz-1"), expected);
    // Checked without waiting: the status with 0 must have arrived by the time the result has.
    QVERIFY(recorder.has("onLocalRecordStatusChanged",
                         [](const EngineEvent &e) { return e.a == 0 && e.text == "biz-1"; }));
    QFile file(expected);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("meeting: 100200300"));
    QVERIFY(content.contains("stopped: "));
}

void TestRookSdkRecording::theCallsEndSavesTheRecording()
{
    setFolder(folder);
    connectTo("100200300");
    start("biz-2", "ends with the call");
    QTRY_VERIFY(recorder.has("onLocalRecordStatusChanged", [](const EngineEvent &e) { return e.a == 1; }));
    // No stopLocalRecord() here; the end of the call alone must finish the file and report its
    // path.
    engine->dropCall();
    QCOMPARE(savedPath("biz-2"), folder + QStringLiteral("/ends with the call.mp4"));
}

void TestRookSdkRecording::aSecondRecordingOfTheSameTitleKeepsTheFirst()
{
    setFolder(folder);
    connectTo("100200300");
    start("biz-a", "same/title");
    QTRY_VERIFY(recorder.has("onLocalRecordStatusChanged", [](const EngineEvent &e) { return e.a == 1; }));
    engine->stopLocalRecord("biz-a");
    // Waits for the first result, so the first file is finished before the second recording
    // starts.
    const QString first = savedPath("biz-a");
    start("biz-b", "same/title");
    // The id is compared too, because the running status of "biz-a" is still in the recorder and
    // would end the wait at once.
    QTRY_VERIFY(recorder.has("onLocalRecordStatusChanged",
                             [](const EngineEvent &e) { return e.a == 1 && e.text == "biz-b"; }));
    engine->stopLocalRecord("biz-b");
    const QString second = savedPath("biz-b");
    // The slash cannot stand in a file name and becomes an underscore; the second file of that
    // name gets " (2)" before its extension.
    QCOMPARE(first, folder + QStringLiteral("/same_title.mp4"));
    QCOMPARE(second, folder + QStringLiteral("/same_title (2).mp4"));
    QVERIFY(QFile::exists(first));
}

void TestRookSdkRecording::startWithoutCallOrFolderIsRefused_data()
{
    QTest::addColumn<bool>("inCall");
    QTest::addColumn<bool>("folderExists");
    // Each row breaks one condition and meets the other, so a refusal has a single cause.
    QTest::newRow("no call") << false << true;
    QTest::newRow("no such folder") << true << false;
}

void TestRookSdkRecording::startWithoutCallOrFolderIsRefused()
{
    QFETCH(bool, inCall);
    QFETCH(bool, folderExists);
    setFolder(folderExists ? folder : folder + QStringLiteral("/missing"));
    if (inCall)
        connectTo("100200300");
    start("biz-x", "refused");
    // Empty means the engine answered with a failure; a missing answer would read "(no result)".
    QCOMPARE(savedPath("biz-x"), QString());
    QVERIFY(recorder.has("onLocalRecordStatusChanged", [](const EngineEvent &e) { return e.a == 0; }));
    // A refused start must not be reported as running even for a moment; the recorder has kept
    // every status since init().
    QVERIFY(!recorder.has("onLocalRecordStatusChanged", [](const EngineEvent &e) { return e.a == 1; }));
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
}

TAMARO_TEST_APPLESS_MAIN(TestRookSdkRecording)
#include "tst_rooksdkrecording.moc"

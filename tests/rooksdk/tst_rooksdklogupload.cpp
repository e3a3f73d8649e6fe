/*
 * Runs log uploads and cancels against a freshly started engine and checks the callbacks and the
 * log file. No sign-in is needed for them. An upload's progress reports are compared once its
 * result has arrived, since the result closes the series. The recorder keeps events until it is
 * cleared, so a test that uploads twice either clears it in between or counts the results.
 */
#include "enginefixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Log uploads in the stand-in engine: every kind reports 20, 60 and 100 and ends with a log id; a comment
// holding "fail" fails after the first report; a cancel stops the upload and answers a failure.
class TestRookSdkLogUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { engine->shutdown(); }

    void uploadReportsProgressAndItsId_data();
    void uploadReportsProgressAndItsId();
    void failingCommentFailsAfterTheFirstReport();
    void cancelStopsTheUploadWithAFailure();
    void cancelWithoutUploadOnlyLogs();

private:
    QString logText() const;
    std::vector<int> percents() const;

    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    std::unique_ptr<QTemporaryDir> home;
    QByteArray logDir;
};

void TestRookSdkLogUpload::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdkLogUpload::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    logDir = QFile::encodeName(home->filePath(QStringLiteral("log")));
    const RookSDK::OvStartupConfig config = standInConfig(logDir);
    // Emptied before the engine gets the recorder, so nothing reported during the start is lost.
    recorder.clear();
    QCOMPARE(engine->init(&recorder, config), 0);
}

QString TestRookSdkLogUpload::logText() const
{
    QFile file(home->filePath(QStringLiteral("log/rooksdk-standin.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

std::vector<int> TestRookSdkLogUpload::percents() const
{
    std::vector<int> values;
    // Collects the percentages in the order of their arrival. Being read anew on each call, they
    // can be polled while an upload runs.
    for (const EngineEvent &event : recorder.named("onLogUploadProgressChanged"))
        values.push_back(event.a);
    return values;
}

void TestRookSdkLogUpload::uploadReportsProgressAndItsId_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("comment");
    QTest::newRow("feedback") << 0 << QByteArray("fb-note42");
    // constData() of a null QByteArray is an empty C string, so the engine gets a comment without
    // text, not a null pointer.
    QTest::newRow("crash dumps") << 1 << QByteArray();
    QTest::newRow("audio dumps after a meeting") << 2 << QByteArray();
}

void TestRookSdkLogUpload::uploadReportsProgressAndItsId()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, comment);
    engine->logUpload(kind, comment.constData());
    QVERIFY(waitFor([&] { return recorder.has("onLogUploadResult"); }, 1500));
    QCOMPARE(percents(), (std::vector<int>{20, 60, 100}));
    const EngineEvent result = recorder.last("onLogUploadResult");
    QCOMPARE(result.a, 0);
    QCOMPARE(result.b, kind);
    const QString id = QString::fromStdString(result.text);
    // The anchors make the pattern cover the whole id: LOG- and exactly eight digits or capitals A
    // to F.
    QVERIFY2(QRegularExpression(QStringLiteral("^LOG-[0-9A-F]{8}$")).match(id).hasMatch(), qPrintable(id));
    const QString log = logText();
    // The first row, for example, looks for: logUpload kind 0 comment "fb-note42".
    QVERIFY(log.contains(
        QStringLiteral("logUpload kind %1 comment \"%2\"").arg(kind).arg(QString::fromUtf8(comment))));
    QVERIFY(log.contains(QStringLiteral("succeeded with the log id ") + id));
    // The next upload of the same comment gets another id.
    recorder.clear();
    // With the first result still in the recorder this wait would end at once, hence the clear
    // before it.
    engine->logUpload(kind, comment.constData());
    QVERIFY(waitFor([&] { return recorder.has("onLogUploadResult"); }, 1500));
    QVERIFY(QString::fromStdString(recorder.last("onLogUploadResult").text) != id);
}

void TestRookSdkLogUpload::failingCommentFailsAfterTheFirstReport()
{
    engine->logUpload(0, "please fail");
    QVERIFY(waitFor([&] { return recorder.has("onLogUploadResult"); }, 1000));
    // The single 20 shows that the failure came before the second report.
    QCOMPARE(percents(), std::vector<int>{20});
    const EngineEvent result = recorder.last("onLogUploadResult");
    // A failure carries code 7 and no log id, and the log names the same code.
    QCOMPARE(result.a, 7);
    QCOMPARE(result.text, std::string());
    QVERIFY(logText().contains(QStringLiteral("failed (7)")));
}

void TestRookSdkLogUpload::cancelStopsTheUploadWithAFailure()
{
    engine->logUpload(0, "slow");
    // Cancels only after the first report, when the upload is certainly under way.
    QVERIFY(waitFor([&] { return !percents().empty(); }, 500));
    engine->cancelLogUpload();
    QVERIFY(waitFor([&] { return recorder.has("onLogUploadResult"); }));
    // Just a failure is required here, whatever its code.
    QVERIFY(recorder.last("onLogUploadResult").a != 0);
    QVERIFY(logText().contains(QStringLiteral("cancelled")));
    // Nothing of the cancelled upload follows: its reports would have come before the end of the next one.
    const std::size_t reports = percents().size();
    engine->logUpload(0, "next");
    // The cancelled upload's result is still recorded, so the second result is the one to wait
    // for.
    QVERIFY(waitFor([&] { return recorder.named("onLogUploadResult").size() == 2; }, 1500));
    // With one report before the cancel this expects four: the old one and the new upload's 20, 60
    // and 100. A late report of the cancelled upload would make it five.
    QCOMPARE(percents().size(), reports + 3);
    QCOMPARE(recorder.last("onLogUploadResult").a, 0);
}

void TestRookSdkLogUpload::cancelWithoutUploadOnlyLogs()
{
    engine->cancelLogUpload();
    // The log line proves that the cancel was handled, so the missing result below is not just a
    // late one.
    QVERIFY(
        waitFor([&] { return logText().contains(QStringLiteral("cancelLogUpload: no upload is running")); }));
    QVERIFY(!recorder.has("onLogUploadResult"));
}

TAMARO_TEST_MAIN(TestRookSdkLogUpload)
#include "tst_rooksdklogupload.moc"

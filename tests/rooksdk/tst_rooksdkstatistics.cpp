/*
 * Reads the engine's call statistics at chosen moments and compares them with who is in the call
 * and who is sending. init() opens a signed-in session for each test, connectTo() brings up a call
 * whose number selects the scripted meeting, and getStatistics() then returns a record of that
 * moment. Figures that vary are checked against ranges or polled until they differ, while names
 * and list sizes must match exactly.
 */
#include "enginefixture.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The stand-in's call statistics: figures that wander a little from second to second, a receive and send
// entry for whoever sends, the content of a running share, and nothing without a call.
class TestRookSdkStatistics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { engine->shutdown(); }

    void figuresFollowTheRosterAndTheCameras();
    void figuresChangeFromSecondToSecond();
    void aShareAddsTheContentBlock();
    void everyGeneratedParticipantIsListed();
    void withoutACallTheRecordIsEmpty();

private:
    void connectTo(const char *number);
    // Makes one string of each entry, the name and then 1 or 0 for whether its bit rate is above
    // zero: a silent Bob Li becomes "Bob Li 0". One comparison then covers order, names and sound.
    std::vector<std::string> names(const RookSDK::OvArray<RookSDK::OvAudioStatistics> &list) const;

    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    std::unique_ptr<QTemporaryDir> logFolder;
    QByteArray logDir;
};

void TestRookSdkStatistics::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdkStatistics::init()
{
    logFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(logFolder->isValid());
    logDir = QFile::encodeName(logFolder->filePath(QStringLiteral("log")));
    const RookSDK::OvStartupConfig config = standInConfig(logDir);
    // Without this, a connected event from an earlier test would let connectTo() return before its
    // own call is up.
    recorder.clear();
    QCOMPARE(engine->init(&recorder, config), 0);
    QVERIFY(signInDemo(engine, recorder));
}

void TestRookSdkStatistics::connectTo(const char *number)
{
    engine->makeCall(number, "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
}

std::vector<std::string>
TestRookSdkStatistics::names(const RookSDK::OvArray<RookSDK::OvAudioStatistics> &list) const
{
    std::vector<std::string> found;
    for (const RookSDK::OvAudioStatistics &entry : list)
        found.push_back(std::string(entry.name.c_str()) + " " + std::to_string(entry.bitRate > 0));
    return found;
}

void TestRookSdkStatistics::figuresFollowTheRosterAndTheCameras()
{
    connectTo("100200300");
    const RookSDK::OvStatistics record = engine->getStatistics();
    QCOMPARE(record.sendBandwidth, 2048);
    QCOMPARE(record.receiveBandwidth, 4096);
    // Loss and delay vary from one reading to the next, so only their limits are fixed, both ends
    // included.
    QVERIFY(record.sendPacketLoss >= 0 && record.sendPacketLoss <= 2);
    QVERIFY(record.receivePacketLoss >= 0 && record.receivePacketLoss <= 2);
    QVERIFY(record.roundTripDelay >= 30 && record.roundTripDelay <= 45);
    // Everyone else's audio, Bob's silent while he is muted.
    QCOMPARE(names(record.participants.audioReceive),
             (std::vector<std::string>{"Alice Zhang 1", "Bob Li 0", "陈晨 1"}));
    QCOMPARE(record.participants.audioReceive[0].codec.c_str(), "OPUS");
    QCOMPARE(record.participants.audioSend.size(), 1);
    QCOMPARE(record.participants.audioSend[0].bitRate > 0, true);
    // Video of the cameras that are on, the names in Base64.
    QCOMPARE(record.participants.videoReceive.size(), 2);
    // Only the video entries encode their names; the audio names above are compared as plain text.
    QCOMPARE(QByteArray::fromBase64(record.participants.videoReceive[0].name.c_str()),
             QByteArray("Alice Zhang"));
    QCOMPARE(QByteArray::fromBase64(record.participants.videoReceive[1].name.c_str()), QByteArray("Bob Li"));
    QCOMPARE(record.participants.videoReceive[0].codec.c_str(), "H.264");
    QCOMPARE(record.participants.videoSend.size(), 1);
    // Nobody is sharing at this point, so the content block must stay empty although participants
    // send video.
    QCOMPARE(record.content.videoReceive.size(), 0);
}

void TestRookSdkStatistics::figuresChangeFromSecondToSecond()
{
    connectTo("100200300");
    const RookSDK::OvStatistics first = engine->getStatistics();
    QVERIFY(waitFor(
        [this, &first] {
            const RookSDK::OvStatistics now = engine->getStatistics();
            // Either figure may differ. Both move within narrow ranges, the loss having only the
            // values 0, 1 and 2, so one of them can well repeat its value.
            return now.roundTripDelay != first.roundTripDelay || now.sendPacketLoss != first.sendPacketLoss;
        },
        2000));
}

void TestRookSdkStatistics::aShareAddsTheContentBlock()
{
    // Alice shares from 5 s to 20 s after joining.
    connectTo("100200302");
    // The share begins at 5 s, and 6000 ms leaves one second to spare. It then lasts 20 - 5 = 15
    // s, which the 16000 ms below cover with the same margin.
    QVERIFY(waitFor([this] { return engine->getStatistics().content.videoReceive.size() == 1; }, 6000));
    const RookSDK::OvStatistics record = engine->getStatistics();
    QCOMPARE(QByteArray::fromBase64(record.content.videoReceive[0].name.c_str()), QByteArray("Alice Zhang"));
    QVERIFY(waitFor([this] { return engine->getStatistics().content.videoReceive.size() == 0; }, 16000));
}

void TestRookSdkStatistics::everyGeneratedParticipantIsListed()
{
    // Set before the call so that the engine finds it when it builds the roster, and removed right
    // after so that later tests get the usual participants. The removal also runs when connectTo()
    // times out, since its check leaves only that helper.
    qputenv("ROOKSDK_STANDIN_PARTICIPANTS", "40");
    connectTo("100200300");
    qunsetenv("ROOKSDK_STANDIN_PARTICIPANTS");
    const RookSDK::OvStatistics record = engine->getStatistics();
    // The user is not among the 40: this list holds only the others' audio.
    QCOMPARE(record.participants.audioReceive.size(), 40);
    // Every second generated participant has the camera on.
    QVERIFY(record.participants.videoReceive.size() > 15);
}

void TestRookSdkStatistics::withoutACallTheRecordIsEmpty()
{
    // Signed in but before any call, the lists must already be readable and empty.
    QCOMPARE(engine->getStatistics().participants.audioReceive.size(), 0);
    connectTo("100200306");
    engine->dropCall();
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a != 0; }));
    // Polled, because the figures may go a little later than the state event. In a call the value
    // is 2048, so 0 shows that the record has been emptied, and only then is a copy taken for the
    // remaining checks.
    QTRY_COMPARE(engine->getStatistics().sendBandwidth, 0);
    const RookSDK::OvStatistics record = engine->getStatistics();
    QCOMPARE(record.participants.audioSend.size(), 0);
    QVERIFY(record.encryption.empty());
}

TAMARO_TEST_APPLESS_MAIN(TestRookSdkStatistics)
#include "tst_rooksdkstatistics.moc"

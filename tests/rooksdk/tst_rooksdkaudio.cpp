/*
 * Drives the engine's sound calls and checks their effect in three places: the peak meters and
 * volumes it answers, the callbacks gathered by the recorder, and the text of its log file. The
 * engine is loaded once for the whole class, then initialised and shut down around every data row,
 * each time with a new temporary directory, so log lines and events from one row can't satisfy
 * another. Rows pick a sound source by number, and small helpers turn that number into the
 * matching start, stop and meter calls.
 */
#include "enginefixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

// The stand-in's sound: the peak meters move only while a sound plays or the microphone is heard, within
// the device's range and scaled by the volume; the volumes are kept and answered.
class TestRookSdkAudio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { engine->shutdown(); }

    void levelsMoveOnlyWhileTheyAreHeard_data();
    void levelsMoveOnlyWhileTheyAreHeard();
    void inputRangeFollowsTheMicrophoneInUse_data();
    void inputRangeFollowsTheMicrophoneInUse();
    void volumesAreKeptAndAnswered_data();
    void volumesAreKeptAndAnswered();
    void aMissingSoundFilePlaysNothing();
    void manualMediaChoicesAreLogged();

private:
    // Ring is read from the speaker meter; Capture and Listening share the microphone meter. The
    // data tables carry these values as plain ints.
    enum Source { Ring, Capture, Listening };
    void start(Source source);
    void stop(Source source);
    int peak(Source source) const;
    QString logText() const;

    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    // Replaced in each init(), which deletes the previous directory together with its log. By then
    // cleanup() has already shut the engine down.
    std::unique_ptr<QTemporaryDir> home;
    QByteArray logDir;
    QByteArray ringPath;
};

void TestRookSdkAudio::initTestCase()
{
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    // When this fails, QtTest runs none of the test functions, so they can use the engine without
    // a null check.
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdkAudio::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    logDir = QFile::encodeName(home->filePath(QStringLiteral("log")));
    ringPath = QFile::encodeName(home->filePath(QStringLiteral("ring.wav")));
    QFile ring(QFile::decodeName(ringPath));
    QVERIFY(ring.open(QIODevice::WriteOnly));
    // These four bytes are the whole file and hold no audio. The ring row needs the file to exist,
    // since a missing one is refused.
    ring.write("RIFF");
    ring.close();
    const RookSDK::OvStartupConfig config = standInConfig(logDir);
    // Emptied before the engine starts, because volumesAreKeptAndAnswered() counts events and must
    // not see those of an earlier row.
    recorder.clear();
    QCOMPARE(engine->init(&recorder, config), 0);
}

void TestRookSdkAudio::start(Source source)
{
    if (source == Ring)
        engine->startPlayWavFile(ringPath.constData(), 0);
    else if (source == Capture)
        engine->startAudioCapture();
    else
        engine->enableListnerTest(true);
}

void TestRookSdkAudio::stop(Source source)
{
    if (source == Ring)
        engine->stopPlayWavfile();
    else if (source == Capture)
        engine->stopAudioCapture();
    else
        engine->enableListnerTest(false);
}

int TestRookSdkAudio::peak(Source source) const
{
    return source == Ring ? engine->getSpeakerPeakMeter() : engine->getMicPeakMeter();
}

// Reads the whole log anew on each call, so a check made right after an engine call sees its line.
// A log that can't be opened gives an empty string.
QString TestRookSdkAudio::logText() const
{
    QFile file(home->filePath(QStringLiteral("log/rooksdk-standin.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// otherMeter is a Source that is only passed to peak(), never started: it names the meter that
// must stay still. The listening lines include the 1 or 0 because both calls log the same name,
// and without the digit the start line would already satisfy the stop check.
void TestRookSdkAudio::levelsMoveOnlyWhileTheyAreHeard_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("otherMeter");
    QTest::addColumn<QString>("startLine");
    QTest::addColumn<QString>("stopLine");
    QTest::newRow("ring") << int(Ring) << int(Capture) << QStringLiteral("startPlayWavFile")
                          << QStringLiteral("stopPlayWavfile");
    QTest::newRow("capture") << int(Capture) << int(Ring) << QStringLiteral("startAudioCapture")
                             << QStringLiteral("stopAudioCapture");
    QTest::newRow("listening test") << int(Listening) << int(Ring) << QStringLiteral("enableListnerTest 1")
                                    << QStringLiteral("enableListnerTest 0");
}

void TestRookSdkAudio::levelsMoveOnlyWhileTheyAreHeard()
{
    QFETCH(int, source);
    QFETCH(int, otherMeter);
    QFETCH(QString, startLine);
    QFETCH(QString, stopLine);
    const auto heard = Source(source);
    QCOMPARE(peak(heard), 0);
    start(heard);
    QVERIFY(logText().contains(startLine));
    // The level rises and falls: two different values, both above 0, and the other meter stays still.
    const int first = peak(heard);
    QVERIFY(first > 0);
    // Polls, because the level needs time to move: if the first reading was 20, a later 35 ends
    // the wait, while a steady 20 runs into the timeout.
    QTRY_VERIFY(peak(heard) != first && peak(heard) > 0);
    QCOMPARE(peak(Source(otherMeter)), 0);
    stop(heard);
    QVERIFY(logText().contains(stopLine));
    // Read once without waiting, so the meter has to be at 0 as soon as the stop call returns.
    QCOMPARE(peak(heard), 0);
}

void TestRookSdkAudio::inputRangeFollowsTheMicrophoneInUse_data()
{
    QTest::addColumn<QByteArray>("deviceId");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("built-in, full volume") << QByteArray() << 100 << 10 << 60;
    QTest::newRow("USB headset, full volume") << QByteArray("standin-mic-headset") << 100 << 20 << 90;
    // Half volume scales both ends of the headset's range: 20..90 becomes 10..45. The low end then
    // equals the built-in microphone's, so the high end is what tells these rows apart.
    QTest::newRow("USB headset, half volume") << QByteArray("standin-mic-headset") << 50 << 10 << 45;
}

void TestRookSdkAudio::inputRangeFollowsTheMicrophoneInUse()
{
    QFETCH(QByteArray, deviceId);
    QFETCH(int, volume);
    QFETCH(int, low);
    QFETCH(int, high);
    engine->chooseDev(RookSDK::OvMediaDevType_Microphone, deviceId.constData(), "", false);
    engine->setMicVolume(volume);
    engine->startAudioCapture();
    // The extremes start the wrong way round so that the first sample replaces both: a level of 42
    // makes each of them 42.
    int lowest = 100;
    int highest = 0;
    // Sampled until both ends of the wave were seen; every sample lies within them.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const int level = engine->getMicPeakMeter();
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
            // The margin of 5 allows for polling that misses the exact turning points. For 10..60
            // the wait ends once a sample of at most 15 and one of at least 55 were seen.
            return lowest <= low + 5 && highest >= high - 5;
        },
        10000));
    // No margin here: a single sample of 9 or 61 in a 10..60 row fails, and the message shows the
    // range that was seen.
    QVERIFY2(lowest >= low && highest <= high, qPrintable(QStringLiteral("%1..%2").arg(lowest).arg(highest)));
}

void TestRookSdkAudio::volumesAreKeptAndAnswered_data()
{
    QTest::addColumn<bool>("speaker");
    QTest::addColumn<int>("initial");
    QTest::newRow("speaker") << true << 60;
    QTest::newRow("microphone") << false << 80;
}

void TestRookSdkAudio::volumesAreKeptAndAnswered()
{
    QFETCH(bool, speaker);
    QFETCH(int, initial);
    // Nothing has set a volume since init(), so this is the engine's starting value. The 35 set
    // next differs from both starting values, so an ignored call would show.
    QCOMPARE(speaker ? engine->getSpeakerVolume() : engine->getMicVolume(), initial);
    if (speaker)
        engine->setSpeakerVolume(35);
    else
        engine->setMicVolume(35);
    QCOMPARE(speaker ? engine->getSpeakerVolume() : engine->getMicVolume(), 35);
    const int type = speaker ? RookSDK::OvAudioDataType_Speaker : RookSDK::OvAudioDataType_Microphone;
    // The getter answers the new volume at once, but the callback is waited for. Its a field tells
    // which of the two devices changed.
    QTRY_VERIFY(recorder.has("onAudioVolumeChanged", [type](const EngineEvent &e) { return e.a == type; }));
    QCOMPARE(recorder.named("onAudioVolumeChanged").size(), std::size_t(1));
    QCOMPARE(recorder.last("onAudioVolumeChanged").b, 1);
    QVERIFY(logText().contains(speaker ? QStringLiteral("setSpeakerVolume 35")
                                       : QStringLiteral("setMicVolume 35")));
}

void TestRookSdkAudio::aMissingSoundFilePlaysNothing()
{
    // The directory exists and only the file is missing. The encoded path is a temporary that
    // lives until the call has returned.
    engine->startPlayWavFile(QFile::encodeName(home->filePath(QStringLiteral("none.wav"))).constData(), 0);
    QVERIFY(logText().contains(QStringLiteral("startPlayWavFile refused")));
    QCOMPARE(engine->getSpeakerPeakMeter(), 0);
}

void TestRookSdkAudio::manualMediaChoicesAreLogged()
{
    RookSDK::OvArray<RookSDK::OvMediaManualItem> items(2);
    items[0].itemId = 1;
    items[0].value = 6;
    items[1].itemId = 4;
    items[1].value = 1;
    engine->setManualMedia(&items);
    // Items are logged as itemId:value in array order, so swapped fields or a reordered array
    // would break the match.
    QVERIFY(logText().contains(QStringLiteral("setManualMedia 1:6 4:1")));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the meta-object code would be missing at link time.
TAMARO_TEST_GUILESS_MAIN(TestRookSdkAudio)
#include "tst_rooksdkaudio.moc"

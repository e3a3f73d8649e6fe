// The audio page's engine on the real adaptor and device manager: each request reaches the engine as the
// engine expects it, and the engine's and the manager's reports reach the page in Qt values.

#include "adaptorfixture.h"
#include "servicestestaccess.h"
#include "testenvironment.h"

#include <ovaudiosettingsadaptor.h>
#include <ovcache.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using EngineDevices = RookSDK::OvArray<RookSDK::OvMediaDevInfo>;

RookSDK::OvMediaDevInfo engineDevice(const char *id, const char *name, bool inUse)
{
    RookSDK::OvMediaDevInfo info;
    info.devId = id;
    info.devName = name;
    info.isSelected = inUse;
    return info;
}

// Answers each kind of device with its own list and the volumes and peaks the test sets.
class AudioListsEngine : public FakeRookSdk
{
public:
    // getDevList() returns a reference, so the lists are members that outlive the call; a test
    // replaces them to imitate plugging a device in or out.
    EngineDevices mics;
    EngineDevices speakerDevices;

    const EngineDevices &getDevList(RookSDK::OvMediaDevType type) override
    {
        // The base class still gets the query, but its answer is dropped in favour of the test's
        // lists.
        FakeRookSdk::getDevList(type);
        return type == RookSDK::OvMediaDevType_Microphone ? mics : speakerDevices;
    }
};

// Gives one line per list for easy comparison, with a star after an entry in use, as in "System
// Default *, Mic (USB)".
QString describeEntries(const QList<OvAudioDevice> &devices)
{
    QStringList lines;
    for (const OvAudioDevice &entry : devices)
        lines.append(entry.name + (entry.inUse ? QStringLiteral(" *") : QString()));
    return lines.join(QStringLiteral(", "));
}

} // namespace

class TestOvAudioSettingsAdaptor : public QObject, private EngineAdaptorFixture<AudioListsEngine>
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useTemporaryHome();
        // The list type travels as a signal argument; QSignalSpy can store it only if the type is
        // registered.
        qRegisterMetaType<QList<OvAudioDevice>>();
    }
    void init();
    void cleanup();

    void requestsReachTheEngine();
    void reportsArriveInQtValues();
    void deviceListsAreCopiedFromTheManager();

private:
    QVector<FakeCall> calls(const char *name) const { return m_engine->callsNamed(QLatin1String(name)); }

    // Declared before m_audio, which works on it, so that automatic destruction also removes
    // m_audio first.
    std::unique_ptr<AudioManager> m_manager;
    std::unique_ptr<OvAudioSettingsAdaptor> m_audio;
};

void TestOvAudioSettingsAdaptor::init()
{
    OvCache::instance()->setUser(5503);
    startAdaptor({}, [](RookSdkAdaptor &) {});
    // The lists are filled before the manager is created, so it finds one microphone and one
    // speaker from the start.
    m_engine->mics =
        EngineDevices(std::vector<RookSDK::OvMediaDevInfo>{engineDevice("m1", "Mic (USB)", true)}.data(), 1);
    m_engine->speakerDevices =
        EngineDevices(std::vector<RookSDK::OvMediaDevInfo>{engineDevice("s1", "Speakers", true)}.data(), 1);
    m_manager = AudioManagerTestAccess::create(m_adaptor.get());
    m_audio = std::make_unique<OvAudioSettingsAdaptor>(m_adaptor.get(), m_manager.get());
    // Creating the manager may already have queried the engine; the tests count only what follows.
    m_engine->clearCalls();
}

void TestOvAudioSettingsAdaptor::cleanup()
{
    // Taken down in the reverse order of init(): m_audio was given plain pointers to the manager
    // and the adaptor, and the manager one to the adaptor.
    m_audio.reset();
    m_manager.reset();
    stopAdaptor();
}

void TestOvAudioSettingsAdaptor::requestsReachTheEngine()
{
    // Four different numbers, so a getter wired to the wrong engine value cannot pass by chance.
    m_engine->speakerVolume = 61;
    m_engine->micVolume = 72;
    m_engine->speakerPeakMeter = 33;
    m_engine->micPeakMeter = 44;
    QCOMPARE(m_audio->speakerVolume(), 61);
    QCOMPARE(m_audio->micVolume(), 72);
    QCOMPARE(m_audio->speakerPeak(), 33);
    QCOMPARE(m_audio->micPeak(), 44);
    m_audio->setSpeakerVolume(20);
    m_audio->setMicVolume(30);
    m_audio->startRing(QStringLiteral("/opt/velmora/ring.wav"));
    m_audio->stopRing();
    m_audio->enableListenerTest(true);
    m_audio->setAutoAdjustMic(true);
    m_audio->setAutoAdjustMic(false);
    m_audio->setUnmuteQuery(true);
    m_audio->startAudioCapture();
    m_audio->stopAudioCapture();
    // value(0) gives an empty call when none was recorded, so a lost request fails the comparison
    // instead of reading out of range.
    QCOMPARE(calls("setSpeakerVolume").value(0).args, QVariantList({20}));
    QCOMPARE(calls("setMicVolume").value(0).args, QVariantList({30}));
    // The path reaches the engine as bytes, followed by a second argument of 0.
    QCOMPARE(calls("startPlayWavFile").value(0).args, QVariantList({QByteArray("/opt/velmora/ring.wav"), 0}));
    QCOMPARE(calls("stopPlayWavfile").size(), 1);
    QCOMPARE(calls("enableListnerTest").value(0).args, QVariantList({true}));
    const QVector<FakeCall> manual = calls("setManualMedia");
    QCOMPARE(manual.size(), 2);
    // The engine takes a list of choices, each a pair, which explains the nesting. Both requests
    // use 3 as the first number; the second is 1 for on and 2 for off.
    QCOMPARE(manual.at(0).args, QVariantList({QVariantList({QVariantList({3, 1})})}));
    QCOMPARE(manual.at(1).args, QVariantList({QVariantList({QVariantList({3, 2})})}));
    QCOMPARE(calls("updateEnableUnmuteQuerySettings").value(0).args, QVariantList({true}));
    QCOMPARE(calls("startAudioCapture").size(), 1);
    QCOMPARE(calls("stopAudioCapture").size(), 1);
}

void TestOvAudioSettingsAdaptor::reportsArriveInQtValues()
{
    QSignalSpy volumes(m_audio.get(), &OvAudioSettingsEngine::volumeChanged);
    QSignalSpy errors(m_audio.get(), &OvAudioSettingsEngine::deviceError);
    RookSDK::OvMediaDevErrorParam param;
    param.devType = 1;
    param.ordinal = 4;
    param.error = 2;
    // From the engine's own thread, as a real engine reports.
    m_engine->playOnWorkerThread(
        {[](RookSDK::IRookSDKCallbacks &callbacks) {
             callbacks.onAudioVolumeChanged(RookSDK::OvAudioDataType_Microphone, true);
         },
         [param](RookSDK::IRookSDKCallbacks &callbacks) { callbacks.onMediaDeviceError(param); }});
    // The reports start on another thread, so the test keeps the event loop running until the
    // signal arrives instead of checking at once.
    QTRY_COMPARE(volumes.count(), 1);
    QCOMPARE(volumes.at(0).at(0).toInt(), 1);
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0), QVariantList({1, 4, 2}));
}

void TestOvAudioSettingsAdaptor::deviceListsAreCopiedFromTheManager()
{
    // The manager puts its own default entry in front. The engine marks the microphone as
    // selected, yet the star belongs to the default entry here.
    QCOMPARE(describeEntries(m_audio->devices(1)), QStringLiteral("System Default *, Mic (USB)"));
    QSignalSpy changes(m_audio.get(), &OvAudioSettingsEngine::devicesChanged);
    m_engine->speakerDevices =
        EngineDevices(std::vector<RookSDK::OvMediaDevInfo>{engineDevice("s1", "Speakers", false),
                                                           engineDevice("s2", "Headphones", true)}
                          .data(),
                      2);
    m_manager->onDeviceChanged(RookSDK::OvMediaDevType_Speaker);
    // Fires the manager's delay timer at once, so the test need not wait for the real interval.
    fireTimer(AudioManagerTestAccess::speakerChangeTimer(*m_manager));
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), 2);
    // The list sent with the signal must match what devices() gives afterwards, so a page may use
    // either one.
    QCOMPARE(describeEntries(changes.at(0).at(1).value<QList<OvAudioDevice>>()),
             describeEntries(m_audio->devices(2)));
    QVERIFY(describeEntries(m_audio->devices(2)).contains(QStringLiteral("Headphones")));
    // Handling the device change may have sent chooseDev already, so only the increase by one is
    // checked.
    const int chosen = calls("chooseDev").size();
    m_audio->chooseDevice(2, 1);
    QCOMPARE(calls("chooseDev").size(), chosen + 1);
    // Index 1 is "s1" and not "s2", because index 0 is the default entry: the position counts in
    // the page's list, not in the engine's.
    QCOMPARE(calls("chooseDev").last().args.value(1), QVariant(QByteArray("s1")));
}

TAMARO_TEST_MAIN(TestOvAudioSettingsAdaptor)
#include "tst_ovaudiosettingsadaptor.moc"

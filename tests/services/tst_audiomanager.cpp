/*
 * Checks how AudioManager builds its device lists, remembers a choice by name and tells the engine
 * about it. A test stores a name in the cache and sets the engine's lists first, since creating
 * the manager already reads both; then it reports a device change or chooses an entry, and
 * compares the list, the stored name and the chooseDev calls. Device type 1 is the microphones and
 * 2 the speakers. The manager's lists begin with a "System Default" entry with id 999, so the
 * engine's first device has index 1 there.
 */
#include "audiomanager.h"
#include "cachekeys.h"
#include "fakerooksdk.h"
#include "ovcache.h"
#include "rooksdkadaptor.h"
#include "servicestestaccess.h"
#include "testenvironment.h"

#include <QPointer>
#include <QtTest>

#include <memory>
#include <vector>

using RookSDK::OvMediaDevInfo;
using RookSDK::OvMediaDevType;
using Devices = RookSDK::OvArray<OvMediaDevInfo>;

namespace {

// Both the name shown in the first entry and the value stored when that entry is chosen.
const QString kSystemDefault = QStringLiteral("System Default");
// The manager leaves a device of this name out of some lists and keeps it in others; the tests
// below fix which.
const QString kVirtualCable = QStringLiteral("Line 1 (Virtual Audio Cable)");

// inUse is the engine's current device, isDefault the system's default. They are independent: a
// list can have one device in use and another as default.
OvMediaDevInfo device(const char *id, const QString &name, bool inUse = false, bool isDefault = false)
{
    OvMediaDevInfo info;
    info.devId = id;
    info.devName = name.toUtf8().constData();
    info.isSelected = inUse;
    info.isDefault = isDefault;
    return info;
}

// Hands the vector over as a pointer and a count, since its elements lie next to each other.
Devices devices(const std::vector<OvMediaDevInfo> &items)
{
    return Devices(items.data(), int(items.size()));
}

// A microphone list: the built-in microphone is the system's default, the virtual cable is hidden.
Devices microphones(int inUse = -1)
{
    // inUse is a position in this list; the default of -1 equals none of them, so no device is
    // marked. The built-in microphone stays the system's default whichever is in use.
    return devices({device("mic-a", QStringLiteral("Microphone (Built-in)"), inUse == 0, true),
                    device("mic-b", QStringLiteral("Headset Microphone (USB)"), inUse == 1),
                    device("mic-v", kVirtualCable, inUse == 2)});
}

// Works like the microphone list, with two devices: 0 marks the built-in speakers, 1 the
// headphones, -1 neither.
Devices speakers(int inUse = -1)
{
    return devices({device("spk-a", QStringLiteral("Speakers (Built-in)"), inUse == 0, true),
                    device("spk-b", QStringLiteral("Headphones (USB)"), inUse == 1)});
}

// "id|name", followed by "|*" for the entry in use.
QStringList describe(const QList<OvMediaDevInfo> &list)
{
    // The chosen default entry, for example, reads "999|System Default|*".
    QStringList lines;
    for (const OvMediaDevInfo &info : list) {
        lines.append(QString::fromUtf8(info.devId.c_str()) + QLatin1Char('|') +
                     QString::fromUtf8(info.devName.c_str()) +
                     (info.isSelected ? QStringLiteral("|*") : QString()));
    }
    return lines;
}

// Any type other than 1 gets the playback key, so callers must pass 1 or 2.
QString storeKey(int devType)
{
    return devType == 1 ? cacheKeyDeviceConfigAudioCaptureName() : cacheKeyDeviceConfigAudioPlayName();
}

// Answers each kind with its own list.
class AudioEngine : public FakeRookSdk
{
public:
    // Tests replace these lists while a manager is running, to act out devices that are plugged in
    // or removed.
    Devices mics;
    Devices speakerDevices;

    // Passes the request on to the base class but ignores its list. Any type except the microphone
    // gets the speakers. The result refers to a member, so it must not be kept across a change of
    // that member.
    const Devices &getDevList(OvMediaDevType type) override
    {
        FakeRookSdk::getDevList(type);
        return type == RookSDK::OvMediaDevType_Microphone ? mics : speakerDevices;
    }
};

} // namespace

class TestAudioManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartRemembersTheSystemDefault();
    void rememberedDeviceAtStart_data();
    void rememberedDeviceAtStart();
    void virtualCableIsHiddenAfterADeviceChangeOnly();
    void burstOfNoticesRebuildsOnce();
    void deviceChangeRebuildsTheList_data();
    void deviceChangeRebuildsTheList();
    void emptySpeakerListChangesNothing();
    void emptyMicListLeavesTheDefaultEntry();
    void userChoiceIsRememberedAndSent_data();
    void userChoiceIsRememberedAndSent();
    void defaultEntryWithoutSystemDefaultDeviceSendsAnEmptyId();
    void choosingTheRememberedEntryDoesNothing();
    void choiceOutsideTheListIsIgnored_data();
    void choiceOutsideTheListIsIgnored();
    void otherKindsOfDeviceAreIgnored();
    void volumeNoticeIsRelayed();

private:
    std::unique_ptr<AudioManager> start();
    void changeDevices(AudioManager &manager, int devType);
    QVector<FakeCall> engineCalls(const QString &name) const { return engine.callsNamed(name); }

    // One engine serves the whole run, because the adaptor is pointed at it just once.
    AudioEngine engine;
};

void TestAudioManager::initTestCase()
{
    useTemporaryHome();
    useTestEngine(engine);
}

// Without stored names each test begins like a first start. A test that needs a remembered device
// writes its name before it calls start().
void TestAudioManager::init()
{
    OvCache::instance()->remove(storeKey(1));
    OvCache::instance()->remove(storeKey(2));
    engine.mics = microphones();
    engine.speakerDevices = speakers();
    engine.clearCalls();
}

void TestAudioManager::cleanup()
{
    engine.clearCalls();
}

// The manager talks to the shared adaptor, which initTestCase has pointed at the engine above. The
// caller owns the result, so the manager ends with the test.
std::unique_ptr<AudioManager> TestAudioManager::start()
{
    std::unique_ptr<AudioManager> manager = AudioManagerTestAccess::create();
    return manager;
}

// The engine reports a change of that kind and the two seconds pass.
void TestAudioManager::changeDevices(AudioManager &manager, int devType)
{
    manager.onDeviceChanged(OvMediaDevType(devType));
    // Has to be read after the notice, because the timer doesn't exist before the first one and is
    // replaced by each later one.
    QTimer *timer = devType == 1 ? AudioManagerTestAccess::micChangeTimer(manager)
                                 : AudioManagerTestAccess::speakerChangeTimer(manager);
    // Guards fireTimer against a null pointer. A failure here leaves this helper, while the
    // calling test goes on.
    QVERIFY(timer);
    fireTimer(timer);
}

// With nothing stored, the manager picks the default entry for both types and stores its name. The
// headphones are in use in the engine and the built-in speakers are the system's default, yet the
// engine isn't told anything at this point. Type 0 has no list.
void TestAudioManager::firstStartRemembersTheSystemDefault()
{
    engine.speakerDevices = speakers(1);
    const std::unique_ptr<AudioManager> manager = start();
    QCOMPARE(OvCache::instance()->getString(storeKey(1)), kSystemDefault);
    QCOMPARE(OvCache::instance()->getString(storeKey(2)), kSystemDefault);
    QCOMPARE(describe(manager->deviceList(2)),
             (QStringList{"999|System Default|*", "spk-a|Speakers (Built-in)", "spk-b|Headphones (USB)"}));
    QCOMPARE(describe(manager->deviceList(1)),
             (QStringList{"999|System Default|*", "mic-a|Microphone (Built-in)",
                          "mic-b|Headset Microphone (USB)"}));
    QVERIFY(engineCalls(QStringLiteral("chooseDev")).isEmpty());
    QVERIFY(manager->deviceList(0).isEmpty());
}

// engineInUse counts in the engine's list, not in the manager's: 1 means "spk-b", which is entry 2
// of the expected list.
void TestAudioManager::rememberedDeviceAtStart_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<int>("engineInUse");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QByteArray>("chosenId"); // empty: the engine is not told
    QTest::addColumn<QString>("stored");

    const QString headphones = QStringLiteral("Headphones (USB)");
    const QString headset = QStringLiteral("Headset Microphone (USB)");
    QTest::newRow("speaker in use as remembered")
        << 2 << headphones << 1
        << QStringList{"999|System Default", "spk-a|Speakers (Built-in)", "spk-b|Headphones (USB)|*"}
        << QByteArray() << headphones;
    // The one reason to call the engine at start: the remembered device is there, but another one
    // is in use.
    QTest::newRow("engine uses another speaker")
        << 2 << headphones << 0
        << QStringList{"999|System Default", "spk-a|Speakers (Built-in)", "spk-b|Headphones (USB)|*"}
        << QByteArray("spk-b") << headphones;
    // The stored name is overwritten with the default, so the old speakers don't come back by
    // themselves when they are plugged in again.
    QTest::newRow("remembered speaker is gone")
        << 2 << QStringLiteral("Old Speakers") << 1
        << QStringList{"999|System Default|*", "spk-a|Speakers (Built-in)", "spk-b|Headphones (USB)"}
        << QByteArray() << kSystemDefault;
    QTest::newRow("system default speaker")
        << 2 << kSystemDefault << 1
        << QStringList{"999|System Default|*", "spk-a|Speakers (Built-in)", "spk-b|Headphones (USB)"}
        << QByteArray() << kSystemDefault;
    QTest::newRow("microphone in use as remembered")
        << 1 << headset << 1
        << QStringList{"999|System Default", "mic-a|Microphone (Built-in)",
                       "mic-b|Headset Microphone (USB)|*"}
        << QByteArray() << headset;
    // Position 2 is the virtual cable, which the manager replaces with the remembered headset.
    QTest::newRow("engine uses another microphone")
        << 1 << headset << 2
        << QStringList{"999|System Default", "mic-a|Microphone (Built-in)",
                       "mic-b|Headset Microphone (USB)|*"}
        << QByteArray("mic-b") << headset;
    // With "System Default" already stored, the cable stays in the list. On a first start, where
    // nothing is stored, it is left out.
    QTest::newRow("system default microphone lists the virtual cable")
        << 1 << kSystemDefault << 0
        << QStringList{"999|System Default|*", "mic-a|Microphone (Built-in)",
                       "mic-b|Headset Microphone (USB)", "mic-v|Line 1 (Virtual Audio Cable)"}
        << QByteArray() << kSystemDefault;
    // The cable is there and even in use, but it is passed over when the remembered name is looked
    // up. The result is the same as for a device that is gone.
    QTest::newRow("remembered virtual cable never matches")
        << 1 << kVirtualCable << 2
        << QStringList{"999|System Default|*", "mic-a|Microphone (Built-in)",
                       "mic-b|Headset Microphone (USB)"}
        << QByteArray() << kSystemDefault;
}

void TestAudioManager::rememberedDeviceAtStart()
{
    QFETCH(int, devType);
    QFETCH(QString, remembered);
    QFETCH(int, engineInUse);
    QFETCH(QStringList, list);
    QFETCH(QByteArray, chosenId);
    QFETCH(QString, stored);
    // Must come before start(), as the name is looked up while the manager is being created.
    OvCache::instance()->set(remembered, storeKey(devType));
    if (devType == 1)
        engine.mics = microphones(engineInUse);
    else
        engine.speakerDevices = speakers(engineInUse);

    const std::unique_ptr<AudioManager> manager = start();
    QCOMPARE(describe(manager->deviceList(devType)), list);
    QCOMPARE(OvCache::instance()->getString(storeKey(devType)), stored);
    const QVector<FakeCall> chosen = engineCalls(QStringLiteral("chooseDev"));
    if (chosenId.isEmpty()) {
        QVERIFY(chosen.isEmpty());
    } else {
        QCOMPARE(chosen.size(), 1);
        // The type and the device id, then an empty text and false. The last value is true only
        // when the user picks a microphone.
        QCOMPARE(chosen[0].args, (QVariantList{qlonglong(devType), chosenId, QByteArray(""), false}));
    }
}

// Follows the microphone list through its three forms: four devices and default entries at start,
// three after a device change, and four again after a choice.
void TestAudioManager::virtualCableIsHiddenAfterADeviceChangeOnly()
{
    OvCache::instance()->set(kSystemDefault, storeKey(1));
    const std::unique_ptr<AudioManager> manager = start();
    QVERIFY(describe(manager->deviceList(1)).contains("mic-v|Line 1 (Virtual Audio Cable)"));

    // The engine's list still holds the cable; only the rebuild leaves it out.
    changeDevices(*manager, 1);
    QCOMPARE(describe(manager->deviceList(1)),
             (QStringList{"999|System Default|*", "mic-a|Microphone (Built-in)",
                          "mic-b|Headset Microphone (USB)"}));

    // Index 2 is taken from the shortened list (default, mic-a, mic-b) and so means the headset.
    // The choice builds the list anew, this time with the cable.
    manager->chooseDev(1, 2);
    QCOMPARE(describe(manager->deviceList(1)),
             (QStringList{"999|System Default", "mic-a|Microphone (Built-in)",
                          "mic-b|Headset Microphone (USB)|*", "mic-v|Line 1 (Virtual Audio Cable)"}));
}

// A new notice throws away the waiting timer and starts another, so the two seconds count from the
// last notice and the list is rebuilt once.
void TestAudioManager::burstOfNoticesRebuildsOnce()
{
    const std::unique_ptr<AudioManager> manager = start();
    int rebuilt = 0;
    connect(manager.get(), &AudioManager::sigdeviceChanged, this,
            [&rebuilt](OvMediaDevType, QList<OvMediaDevInfo> &) { ++rebuilt; });
    manager->onDeviceChanged(RookSDK::OvMediaDevType_Microphone);
    // A QPointer turns null when its object is destroyed. No event loop runs between the notices,
    // so the checks below also show that the old timer is deleted at once and not later.
    QPointer<QTimer> first = AudioManagerTestAccess::micChangeTimer(*manager);
    manager->onDeviceChanged(RookSDK::OvMediaDevType_Microphone);
    QPointer<QTimer> second = AudioManagerTestAccess::micChangeTimer(*manager);
    manager->onDeviceChanged(RookSDK::OvMediaDevType_Microphone);
    QTimer *last = AudioManagerTestAccess::micChangeTimer(*manager);

    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    QVERIFY(last->isActive());
    QVERIFY(last->isSingleShot());
    QCOMPARE(last->interval(), 2000);
    // The two types have separate timers; microphone notices don't start the one for the speakers.
    QVERIFY(!AudioManagerTestAccess::speakerChangeTimer(*manager));
    fireTimer(last);
    QCOMPARE(rebuilt, 1);
}

// If the remembered device is still there, the engine isn't told anything. If it is gone, the
// manager falls back to the default entry and sends the id of the system's default device. The
// same id is sent when the default entry was remembered all along.
void TestAudioManager::deviceChangeRebuildsTheList_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QByteArray>("switchedTo"); // empty: the engine is not told
    QTest::addColumn<QString>("stored");

    const QString headset = QStringLiteral("Headset Microphone (USB)");
    const QString headphones = QStringLiteral("Headphones (USB)");
    QTest::newRow("remembered microphone still there")
        << 1 << headset
        << QStringList{"999|System Default", "mic-a|Microphone (Built-in)",
                       "mic-b|Headset Microphone (USB)|*"}
        << QByteArray() << headset;
    QTest::newRow("remembered microphone unplugged")
        << 1 << QStringLiteral("USB Conference Microphone")
        << QStringList{"999|System Default|*", "mic-a|Microphone (Built-in)",
                       "mic-b|Headset Microphone (USB)"}
        << QByteArray("mic-a") << kSystemDefault;
    QTest::newRow("system default microphone follows the system")
        << 1 << kSystemDefault
        << QStringList{"999|System Default|*", "mic-a|Microphone (Built-in)",
                       "mic-b|Headset Microphone (USB)"}
        << QByteArray("mic-a") << kSystemDefault;
    QTest::newRow("remembered speaker still there")
        << 2 << headphones
        << QStringList{"999|System Default", "spk-a|Speakers (Built-in)", "spk-b|Headphones (USB)|*"}
        << QByteArray() << headphones;
    QTest::newRow("remembered speaker unplugged")
        << 2 << QStringLiteral("Bluetooth Speaker")
        << QStringList{"999|System Default|*", "spk-a|Speakers (Built-in)", "spk-b|Headphones (USB)"}
        << QByteArray("spk-a") << kSystemDefault;
}

void TestAudioManager::deviceChangeRebuildsTheList()
{
    QFETCH(int, devType);
    QFETCH(QString, remembered);
    QFETCH(QStringList, list);
    QFETCH(QByteArray, switchedTo);
    QFETCH(QString, stored);

    // At start the remembered device is there; then the engine reports the new list.
    const bool gone = !switchedTo.isEmpty() && remembered != kSystemDefault;
    if (gone) {
        // The extra device carries the remembered name and is marked as in use, so the start finds
        // it and keeps the stored name. It takes the place of the cable in the microphone list.
        OvMediaDevInfo extra = device("extra", remembered, true);
        if (devType == 1)
            engine.mics = devices({microphones()[0], microphones()[1], extra});
        else
            engine.speakerDevices = devices({speakers()[0], speakers()[1], extra});
    }
    OvCache::instance()->set(remembered, storeKey(devType));
    const std::unique_ptr<AudioManager> manager = start();
    QCOMPARE(OvCache::instance()->getString(storeKey(devType)), remembered);
    // The standard lists don't hold the extra device, which amounts to unplugging it.
    engine.mics = microphones();
    engine.speakerDevices = speakers();
    // The start may have sent a choice of its own; only calls caused by the change should count.
    engine.clearCalls();

    QStringList announcedList;
    // No device type has this value, so it shows that the signal never came.
    int announcedType = -1;
    connect(manager.get(), &AudioManager::sigdeviceChanged, this,
            [&](OvMediaDevType type, QList<OvMediaDevInfo> &devs) {
                announcedType = type;
                announcedList = describe(devs);
            });
    QByteArray meetingDevice;
    // Stays at -1 if the signal isn't raised; 0 would be a real size, that of an empty list.
    int meetingListSize = -1;
    connect(manager.get(), &AudioManager::sigDeviceChangedForMeeting, this,
            [&](OvMediaDevType, OvMediaDevInfo info, Devices &devs) {
                meetingDevice = info.devId.c_str();
                meetingListSize = devs.size();
            });
    changeDevices(*manager, devType);

    QCOMPARE(describe(manager->deviceList(devType)), list);
    QCOMPARE(announcedType, devType);
    QCOMPARE(announcedList, list);
    QCOMPARE(OvCache::instance()->getString(storeKey(devType)), stored);
    const QVector<FakeCall> chosen = engineCalls(QStringLiteral("chooseDev"));
    const int captures = engineCalls(QStringLiteral("startAudioCapture")).size();
    if (switchedTo.isEmpty()) {
        QVERIFY(chosen.isEmpty());
        QCOMPARE(captures, 0);
        QCOMPARE(meetingListSize, -1);
    } else {
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0].args, (QVariantList{qlonglong(devType), switchedTo, QByteArray(""), false}));
        // Capture is started again only for a new microphone.
        QCOMPARE(captures, devType == 1 ? 1 : 0);
        QCOMPARE(meetingDevice, switchedTo);
        // The meeting gets the engine's own list: 3 microphones with the cable, or 2 speakers. The
        // manager's speaker list would have 3 entries, as it includes the default one.
        QCOMPARE(meetingListSize, devType == 1 ? 3 : 2);
    }
}

// An empty speaker list is taken as no news: the old entries stay, nothing is announced and the
// engine keeps its device.
void TestAudioManager::emptySpeakerListChangesNothing()
{
    const std::unique_ptr<AudioManager> manager = start();
    const QStringList before = describe(manager->deviceList(2));
    bool announced = false;
    connect(manager.get(), &AudioManager::sigdeviceChanged, this,
            [&announced](OvMediaDevType, QList<OvMediaDevInfo> &) { announced = true; });
    engine.speakerDevices = Devices();
    engine.clearCalls();
    changeDevices(*manager, 2);
    QVERIFY(!announced);
    QCOMPARE(describe(manager->deviceList(2)), before);
    QVERIFY(engineCalls(QStringLiteral("chooseDev")).isEmpty());
}

// Unlike the speakers, the microphones are rebuilt from an empty list. Only the default entry is
// left, and as there is no default device behind it, the engine is sent an empty id.
void TestAudioManager::emptyMicListLeavesTheDefaultEntry()
{
    const std::unique_ptr<AudioManager> manager = start();
    engine.mics = Devices();
    engine.clearCalls();
    changeDevices(*manager, 1);
    QCOMPARE(describe(manager->deviceList(1)), QStringList{"999|System Default|*"});
    const QVector<FakeCall> chosen = engineCalls(QStringLiteral("chooseDev"));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0].args, (QVariantList{qlonglong(1), QByteArray(""), QByteArray(""), false}));
}

// index counts in the manager's list, where 0 is the default entry; 2 is therefore the engine's
// second device, "spk-b" or "mic-b".
void TestAudioManager::userChoiceIsRememberedAndSent_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("chosenId");
    QTest::addColumn<bool>("isMicrophone");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("speaker") << 2 << 2 << QStringLiteral("Headphones (USB)") << QByteArray("spk-b") << false
                             << QStringList{"999|System Default", "spk-a|Speakers (Built-in)",
                                            "spk-b|Headphones (USB)|*"};
    QTest::newRow("microphone") << 1 << 2 << QStringLiteral("Headset Microphone (USB)") << QByteArray("mic-b")
                                << true
                                << QStringList{"999|System Default", "mic-a|Microphone (Built-in)",
                                               "mic-b|Headset Microphone (USB)|*",
                                               "mic-v|Line 1 (Virtual Audio Cable)"};
}

void TestAudioManager::userChoiceIsRememberedAndSent()
{
    QFETCH(int, devType);
    QFETCH(int, index);
    QFETCH(QString, stored);
    QFETCH(QByteArray, chosenId);
    QFETCH(bool, isMicrophone);
    QFETCH(QStringList, list);
    // Makes the choice below a real change, and lets the start pass without a call to the engine.
    OvCache::instance()->set(kSystemDefault, storeKey(devType));
    const std::unique_ptr<AudioManager> manager = start();
    QSignalSpy microphoneChosen(manager.get(), &AudioManager::sigAudioDeviceChanged);

    manager->chooseDev(devType, index);
    QCOMPARE(OvCache::instance()->getString(storeKey(devType)), stored);
    const QVector<FakeCall> chosen = engineCalls(QStringLiteral("chooseDev"));
    QCOMPARE(chosen.size(), 1);
    // For a microphone picked by the user the last argument is true, in contrast to the false sent
    // after a device change.
    QCOMPARE(chosen[0].args, (QVariantList{qlonglong(devType), chosenId, QByteArray(""), isMicrophone}));
    QCOMPARE(engineCalls(QStringLiteral("startAudioCapture")).size(), isMicrophone ? 1 : 0);
    QCOMPARE(microphoneChosen.count(), isMicrophone ? 1 : 0);
    QCOMPARE(describe(manager->deviceList(devType)), list);

    // Back to the default entry: the engine gets the system's default device.
    engine.clearCalls();
    // Entry 0 has the id 999, which means nothing to the engine. It is sent the id of the device
    // marked as the system's default, "mic-a" or "spk-a".
    manager->chooseDev(devType, 0);
    QCOMPARE(OvCache::instance()->getString(storeKey(devType)), kSystemDefault);
    QCOMPARE(engineCalls(QStringLiteral("chooseDev"))[0].args[1].toByteArray(),
             QByteArray(isMicrophone ? "mic-a" : "spk-a"));
    QVERIFY(describe(manager->deviceList(devType)).first().endsWith(QLatin1String("|*")));
}

// The only speaker is in use but not marked as the default. Its name is stored beforehand so that
// choosing entry 0 is a change; the start sends nothing, and the one call comes from the choice.
void TestAudioManager::defaultEntryWithoutSystemDefaultDeviceSendsAnEmptyId()
{
    engine.speakerDevices = devices({device("spk-x", QStringLiteral("Speakers"), true)});
    OvCache::instance()->set(QStringLiteral("Speakers"), storeKey(2));
    const std::unique_ptr<AudioManager> manager = start();
    manager->chooseDev(2, 0);
    const QVector<FakeCall> chosen = engineCalls(QStringLiteral("chooseDev"));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0].args, (QVariantList{qlonglong(2), QByteArray(""), QByteArray(""), false}));
}

// The start has stored the default name, so entry 0 matches what is remembered and the choice ends
// there, without a call or a signal.
void TestAudioManager::choosingTheRememberedEntryDoesNothing()
{
    const std::unique_ptr<AudioManager> manager = start();
    QSignalSpy microphoneChosen(manager.get(), &AudioManager::sigAudioDeviceChanged);
    manager->chooseDev(1, 0); // "System Default" is remembered already
    QVERIFY(engineCalls(QStringLiteral("chooseDev")).isEmpty());
    QCOMPARE(microphoneChosen.count(), 0);
}

// After the rebuild only 0 and 1 are valid. Index 2 was the headphones before, as a caller with an
// outdated list might still send it.
void TestAudioManager::choiceOutsideTheListIsIgnored_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("entry removed by the rebuild") << 2;
    QTest::newRow("far beyond the end") << 100;
}

void TestAudioManager::choiceOutsideTheListIsIgnored()
{
    QFETCH(int, index);
    const std::unique_ptr<AudioManager> manager = start();
    QCOMPARE(manager->deviceList(2).size(), 3);
    engine.speakerDevices = devices({speakers()[0]}); // the headphones are unplugged
    changeDevices(*manager, 2);
    QCOMPARE(manager->deviceList(2).size(), 2);
    // The rebuild has itself sent the default speaker to the engine, which must not be taken for
    // an effect of the choice.
    engine.clearCalls();

    manager->chooseDev(2, index);
    QVERIFY(engineCalls(QStringLiteral("chooseDev")).isEmpty());
    QCOMPARE(OvCache::instance()->getString(storeKey(2)), kSystemDefault);
    QCOMPARE(describe(manager->deviceList(2)),
             (QStringList{"999|System Default|*", "spk-a|Speakers (Built-in)"}));
}

// Type 0 and the camera belong to neither list. The choice sends nothing, and the notice doesn't
// even create a timer.
void TestAudioManager::otherKindsOfDeviceAreIgnored()
{
    const std::unique_ptr<AudioManager> manager = start();
    manager->chooseDev(0, 1);
    manager->onDeviceChanged(RookSDK::OvMediaDevType_Camera);
    QVERIFY(engineCalls(QStringLiteral("chooseDev")).isEmpty());
    QVERIFY(!AudioManagerTestAccess::micChangeTimer(*manager));
    QVERIFY(!AudioManagerTestAccess::speakerChangeTimer(*manager));
}

// The manager passes the adaptor's notice on with both values unchanged; the microphone's data
// type appears as 1.
void TestAudioManager::volumeNoticeIsRelayed()
{
    const std::unique_ptr<AudioManager> manager = start();
    QList<QPair<int, bool>> relayed;
    connect(manager.get(), &AudioManager::sigAudioVolumeChanged, this,
            [&relayed](RookSDK::OvAudioDataType type, bool bySelf) {
                relayed.append({int(type), bySelf});
            });
    emit RookSdkAdaptor::getInstance()->sigAudioVolumeChanged(RookSDK::OvAudioDataType_Microphone, true);
    QCOMPARE(relayed, (QList<QPair<int, bool>>{{1, true}}));
}

TAMARO_TEST_MAIN(TestAudioManager)
#include "tst_audiomanager.moc"

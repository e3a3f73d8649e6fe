/*
 * Holds the devices offered to the user, one list for microphones and one for speakers, and keeps
 * them in step with the stored choice and the engine. The first instance() call reads the stored
 * names, builds both lists and then connects to the engine's notices. From then on a list changes
 * when the user picks an entry through chooseDev(), or when a device notice starts a timer whose
 * timeout runs rebuildAfterChange(). The shared steps work on a Kind, a bundle of references to
 * the members of one device kind. Devices are remembered and found again by name, not by id.
 */
#include "audiomanager.h"

#include "cachekeys.h"
#include "engineconnect.h"
#include "logging.h"
#include "ovcache.h"
#include "rooksdkadaptor.h"
#include "rooksdkconvert.h"
#include "rooksdkmetatypes.h"

#include <QTimer>

#include <functional>

using RookSDK::OvArray;
using RookSDK::OvMediaDevInfo;
using RookSDK::OvMediaDevType;

namespace {

using Devices = OvArray<OvMediaDevInfo>;
using InUse = std::function<bool(int index, const OvMediaDevInfo &device)>;

// Virtual devices that are never offered as microphones after a device change.
const QStringList &hiddenMicNames()
{
    static const QStringList names{QStringLiteral("Line 1 (Virtual Audio Cable)")};
    return names;
}

QString nameOf(const OvMediaDevInfo &device)
{
    return RookSdkConvert::fromUtf8(device.devName);
}

bool isHiddenMic(const OvMediaDevInfo &device)
{
    return hiddenMicNames().contains(nameOf(device));
}

// The bytes are a temporary: constData() on the result stays valid only to the end of the full
// expression, which is long enough for a logging call.
QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// inUse is asked with the position in devices, not in list, so an index from lastIndexOfName()
// still fits when a hidden microphone is skipped. With the hidden cable at 0 and a headset at 1,
// the headset is tested as 1 and becomes list entry 1, right behind the default entry.
void appendDevices(QList<OvMediaDevInfo> &list, const Devices &devices, bool skipHiddenMics,
                   const InUse &inUse)
{
    for (int i = 0; i < devices.size(); ++i) {
        if (skipHiddenMics && isHiddenMic(devices[i]))
            continue;
        // The flag is set on a copy, so the engine's own record keeps the selection it reported.
        OvMediaDevInfo copy = devices[i];
        copy.isSelected = inUse(i, devices[i]);
        list.append(copy);
    }
}

bool noneInUse(int, const OvMediaDevInfo &)
{
    return false;
}

bool asReported(int, const OvMediaDevInfo &device)
{
    return device.isSelected;
}

void logDevices(const char *title, const Devices &devices)
{
    const QString down(18, QChar(0x2193));
    const QString up(50, QChar(0x2191));
    logMessage("UI", 1, "Audio: %s AudioSettingsPage %s %s", utf8(down).constData(), title,
               utf8(down).constData());
    for (int i = 0; i < devices.size(); ++i) {
        const OvMediaDevInfo &device = devices[i];
        logMessage("UI", 1, "Audio: device[%d] %s %s %d isDefault: %d", i, device.devId.c_str(),
                   device.devName.c_str(), int(device.isSelected), int(device.isDefault));
    }
    logMessage("UI", 1, "Audio: %s", utf8(up).constData());
}

// The last device the engine marks as the system's default one; an empty record when there is none.
OvMediaDevInfo systemDefaultDevice(const Devices &devices)
{
    OvMediaDevInfo found;
    for (const OvMediaDevInfo &device : devices) {
        if (device.isDefault)
            found = device;
    }
    return found;
}

// The last match wins: for devices A, B, A the name A gives 2. The result is a position in
// devices, or -1 when no device that was looked at has the name.
int lastIndexOfName(const Devices &devices, const QString &name, bool skipHiddenMics)
{
    int found = -1;
    for (int i = 0; i < devices.size(); ++i) {
        if (skipHiddenMics && isHiddenMic(devices[i]))
            continue;
        if (nameOf(devices[i]) == name)
            found = i;
    }
    return found;
}

QString storeKey(OvMediaDevType type)
{
    return type == RookSDK::OvMediaDevType_Microphone ? cacheKeyDeviceConfigAudioCaptureName()
                                                      : cacheKeyDeviceConfigAudioPlayName();
}

} // namespace

AudioManager *AudioManager::instance()
{
    static AudioManager *const manager = new AudioManager(RookSdkAdaptor::getInstance());
    return manager;
}

AudioManager::AudioManager(RookSdkAdaptor *adaptor)
    : m_adaptor(adaptor)
{
    init();
}

void AudioManager::init()
{
    logMessage("UI", 1, "Audio: %s bInited:%d", "AudioManager::init", int(bInited));
    // A repeated call leaves the lists alone and does not connect the signals a second time.
    if (bInited)
        return;
    bInited = true;
    // The lists are filled before the notices are connected, so a rebuild finds the remembered
    // names and the previous devices in place.
    _initDevsList();
    RookSdkAdaptor *adaptor = m_adaptor;
    connectEngine(adaptor, &RookSdkAdaptor::sigAudioVolumeChanged, this, &AudioManager::onAudioVolumeChanged);
    connectEngine(adaptor, &RookSdkAdaptor::sigDeviceChanged, this, &AudioManager::onDeviceChanged);
}

// Each type other than the microphone gets the speaker's members, so callers taking a type from
// outside must check it first. The references let a const Kind change the manager's own name, list
// and last devices.
AudioManager::Kind AudioManager::kindOf(OvMediaDevType type)
{
    if (type == RookSDK::OvMediaDevType_Microphone)
        return Kind{type, micName, micList, lastMicDevs, true};
    return Kind{RookSDK::OvMediaDevType_Speaker, speakerName, speakerList, lastSpeakerDevs, false};
}

// Entry 0 of a list. Its id is never sent to the engine: chooseDev() looks up the real default
// device for index 0. It counts as selected exactly when the remembered name is the default one.
OvMediaDevInfo AudioManager::defaultEntry(const QString &rememberedName) const
{
    OvMediaDevInfo entry;
    entry.devId = "999";
    entry.devName = RookSDK::OvString(utf8(systemDefaultName).constData());
    entry.isSelected = rememberedName == systemDefaultName;
    entry.isDefault = false;
    return entry;
}

// Changes the member and the store together, so the next start finds the same choice.
void AudioManager::remember(const Kind &kind, const QString &name)
{
    kind.name = name;
    OvCache::instance()->set(name, storeKey(kind.type));
}

// The default entry followed by the offered devices, none of them in use but the one at inUseIndex.
void AudioManager::resetList(const Kind &kind, int inUseIndex)
{
    // The entries come from kind.name and kind.lastDevs, so both must be up to date before this
    // runs. An index of -1 matches no device and leaves at most the default entry selected.
    kind.list.clear();
    kind.list.append(defaultEntry(kind.name));
    appendDevices(kind.list, kind.lastDevs, kind.isMic,
                  [inUseIndex](int index, const OvMediaDevInfo &) { return index == inUseIndex; });
}

QList<OvMediaDevInfo> AudioManager::deviceList(int devType) const
{
    if (devType == RookSDK::OvMediaDevType_Microphone)
        return micList;
    if (devType == RookSDK::OvMediaDevType_Speaker)
        return speakerList;
    return {};
}

void AudioManager::_initDevsList()
{
    OvCache *cache = OvCache::instance();
    speakerName = cache->getString(storeKey(RookSDK::OvMediaDevType_Speaker));
    micName = cache->getString(storeKey(RookSDK::OvMediaDevType_Microphone));
    logMessage("UI", 1, "Audio: %s dbSpeakerName:%s dbMicName:%s", "AudioManager::_initDevsList",
               utf8(speakerName).constData(), utf8(micName).constData());
    initList(kindOf(RookSDK::OvMediaDevType_Speaker));
    initList(kindOf(RookSDK::OvMediaDevType_Microphone));
}

// Reconciles the remembered name with what the engine has selected. With A selected, B unselected
// and B remembered, dbIndex is 1 and selectedIndex 0, so B is marked and the engine is told to use
// it. With A remembered both are 0, and the engine's flags are taken over without a call.
void AudioManager::initList(const Kind &kind)
{
    const bool systemDefault = kind.name == systemDefaultName;
    kind.list.clear();
    kind.list.append(defaultEntry(kind.name));
    const Devices devices = m_adaptor->getDevList(kind.type);
    const char *title = !kind.isMic     ? "initAudioInfo speaker list"
                        : systemDefault ? "initAudioInfo mic list"
                                        : "initAudioInfo mic list 02";
    logDevices(title, devices);
    kind.lastDevs = devices;

    // Here the default entry carries the selection, so no real device is flagged, whatever the
    // engine reports.
    if (systemDefault) {
        appendDevices(kind.list, devices, false, noneInUse);
        return;
    }
    const int dbIndex = lastIndexOfName(devices, kind.name, kind.isMic);
    int selectedIndex = -1;
    for (int i = 0; i < devices.size(); ++i) {
        if (devices[i].isSelected)
            selectedIndex = i;
    }
    logMessage("UI", 1, "Audio: %s dbIndex:%d selectedIndex:%d", "AudioManager::_initDevsList", dbIndex,
               selectedIndex);
    if (dbIndex < 0) {
        // The remembered device is not there: fall back to the system's choice without telling the engine.
        remember(kind, systemDefaultName);
        resetList(kind, -1);
    } else if (dbIndex != selectedIndex) {
        appendDevices(kind.list, devices, kind.isMic,
                      [dbIndex](int index, const OvMediaDevInfo &) { return index == dbIndex; });
        m_adaptor->chooseDev(kind.type, devices[dbIndex].devId.c_str(), "", false);
    } else {
        appendDevices(kind.list, devices, kind.isMic, asReported);
    }
}

void AudioManager::chooseDev(int devType, int index)
{
    if (devType != RookSDK::OvMediaDevType_Microphone && devType != RookSDK::OvMediaDevType_Speaker)
        return;
    const Kind chosen = kindOf(OvMediaDevType(devType));
    // The list may have been rebuilt by a device change since the user saw it.
    if (index < 0 || index >= chosen.list.size()) {
        logMessage("UI", 2, "Audio: %s devType:%d index:%d is outside the list of %d",
                   "AudioManager::chooseDev", devType, index, int(chosen.list.size()));
        return;
    }
    // A copy, because the list it comes from is cleared further down.
    const OvMediaDevInfo entry = chosen.list.at(index);
    const QString entryName = nameOf(entry);
    if (entryName == chosen.name)
        return;
    logMessage("UI", 1,
               chosen.isMic ? "Audio: %s micName:%s default:%s" : "Audio: %s speakerName:%s default:%s",
               "AudioManager::chooseDev", utf8(entryName).constData(), utf8(systemDefaultName).constData());

    QByteArray deviceId;
    if (index == 0) {
        remember(chosen, systemDefaultName);
        // The record returned here is a temporary; assigning its id to the byte array copies the
        // text, so it outlives this statement. With no default device the id is that of an empty
        // record.
        deviceId = systemDefaultDevice(chosen.lastDevs).devId.c_str();
    } else {
        remember(chosen, entryName);
        deviceId = entry.devId.c_str();
    }
    RookSdkAdaptor *adaptor = m_adaptor;
    adaptor->chooseDev(chosen.type, deviceId.constData(), "", chosen.isMic);
    // Capture is started only after the engine has been given the new microphone.
    if (chosen.isMic)
        adaptor->startAudioCapture();

    // The selection is found by name this time. After a pick of entry 0 the remembered name is the
    // default one, which defaultEntry() flags.
    const QString rememberedName = chosen.name;
    chosen.list.clear();
    chosen.list.append(defaultEntry(rememberedName));
    appendDevices(chosen.list, chosen.lastDevs, false, [rememberedName](int, const OvMediaDevInfo &device) {
        return nameOf(device) == rememberedName;
    });
    if (chosen.isMic)
        emit sigAudioDeviceChanged();
}

void AudioManager::startAudioCapture()
{
    m_adaptor->startAudioCapture();
    captureStarted = true;
}

// Each kind has its own timer, so a microphone notice does not delay a speaker rebuild.
void AudioManager::onDeviceChanged(OvMediaDevType devType)
{
    logMessage("UI", 1, "%s devType:%d", "AudioManager::onDeviceChanged", int(devType));
    if (devType == RookSDK::OvMediaDevType_Microphone)
        micChangeTimer = restartChangeTimer(micChangeTimer, &AudioManager::_onMicDeviceChange);
    else if (devType == RookSDK::OvMediaDevType_Speaker)
        speakerChangeTimer = restartChangeTimer(speakerChangeTimer, &AudioManager::_onSpeakerDeviceChange);
}

// A burst of notices gives one rebuild, two seconds after the last one.
QTimer *AudioManager::restartChangeTimer(QTimer *timer, void (AudioManager::*rebuild)())
{
    // Deleting the old timer cancels its timeout; on the first notice it is null, which delete
    // accepts. Notices at 0, 0.5 and 1.5 seconds lead to one rebuild at 3.5 seconds.
    delete timer;
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(kDeviceChangeDelayMs);
    connect(timer, &QTimer::timeout, this, rebuild);
    timer->start();
    return timer;
}

void AudioManager::onAudioVolumeChanged(RookSDK::OvAudioDataType audioype, bool changedBySelf)
{
    emit sigAudioVolumeChanged(audioype, changedBySelf);
}

void AudioManager::_onMicDeviceChange()
{
    rebuildAfterChange(kindOf(RookSDK::OvMediaDevType_Microphone));
}

void AudioManager::_onSpeakerDeviceChange()
{
    rebuildAfterChange(kindOf(RookSDK::OvMediaDevType_Speaker));
}

void AudioManager::rebuildAfterChange(const Kind &kind)
{
    const char *method =
        kind.isMic ? "AudioManager::_onMicDeviceChange" : "AudioManager::_onSpeakerDeviceChange";
    const Devices devices = m_adaptor->getDevList(kind.type);
    if (devices.empty()) {
        logMessage("UI", 1, kind.isMic ? "Audio: %s no mic devs" : "Audio: %s no speaker devs", method);
        // Without speakers the old list and remembered name stay and no signal goes out. Without
        // microphones the rebuild goes on, and the list shrinks to its default entry.
        if (!kind.isMic)
            return;
    }
    logDevices(kind.isMic ? "mic devs list change" : "speaker devs list change", devices);
    logDevices(kind.isMic ? "last mic devs list" : "last speaker devs list", kind.lastDevs);
    logMessage("UI", 1, kind.isMic ? "Audio: %s dbMicName:%s" : "Audio: %s dbSpeakerName:%s", method,
               utf8(kind.name).constData());
    const OvMediaDevInfo systemDefault = systemDefaultDevice(devices);
    RookSdkAdaptor *adaptor = m_adaptor;
    auto switchToSystemDefault = [&] {
        adaptor->chooseDev(kind.type, systemDefault.devId.c_str(), "", false);
        if (kind.isMic)
            adaptor->startAudioCapture();
        emit sigDeviceChangedForMeeting(kind.type, systemDefault, kind.lastDevs);
    };

    // Must precede the calls below: resetList() builds from lastDevs and switchToSystemDefault()
    // sends it with its signal. The logging above still needed the previous devices.
    kind.lastDevs = devices;
    if (kind.name == systemDefaultName) {
        resetList(kind, -1);
        switchToSystemDefault();
    } else {
        const int found = lastIndexOfName(devices, kind.name, false);
        if (found < 0) {
            // The remembered device has gone: the engine follows the system's default device.
            switchToSystemDefault();
            remember(kind, systemDefaultName);
            resetList(kind, -1);
        } else {
            // The remembered device is still present, so only the list is renewed; the engine gets
            // no call.
            resetList(kind, found);
        }
    }
    // Sent last, when the list and the remembered name are final.
    emit sigdeviceChanged(kind.type, kind.list);
}

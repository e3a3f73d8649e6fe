/*
 * Carries the audio page's requests to the SDK adaptor or the device manager and turns their
 * reports into the page's own signals. Device lists, device choice and managed capture go through
 * the manager; volumes, peaks, the ring, the listening test and direct capture go straight to the
 * adaptor. SDK types stop here: the page sees plain integers and OvAudioDevice.
 */
#include "ovaudiosettingsadaptor.h"

#include "ovmediamanualchoices.h"

#include <audiomanager.h>
#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

OvAudioSettingsAdaptor::OvAudioSettingsAdaptor(RookSdkAdaptor *adaptor, AudioManager *manager,
                                               QObject *parent)
    : OvAudioSettingsEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
    , m_manager(manager ? manager : AudioManager::instance())
{
    // Done ahead of the connections below, since Qt can queue a signal's custom types only once
    // they are registered.
    registerRookSdkMetaTypes();
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigAudioVolumeChanged, this,
                    "OvAudioSettingsAdaptor::volumeChanged",
                    [this](RookSDK::OvAudioDataType type, bool) { emit volumeChanged(int(type)); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigDeviceError, this, "OvAudioSettingsAdaptor::deviceError",
                    [this](const RookSDK::OvMediaDevErrorParam &param) {
                        emit deviceError(param.devType, param.ordinal, param.error);
                    });
    // The manager emits on the GUI thread with a reference into its own list: copied before anything else
    // can change it.
    connect(
        m_manager, &AudioManager::sigdeviceChanged, this,
        [this](RookSDK::OvMediaDevType type, QList<RookSDK::OvMediaDevInfo> &) {
            // The list passed in is left alone: devices() asks the manager again and builds new
            // entries, so receivers hold nothing that points into the manager. The direct
            // connection makes this run during the emit itself.
            emit devicesChanged(int(type), devices(int(type)));
        },
        Qt::DirectConnection);
}

QList<OvAudioDevice> OvAudioSettingsAdaptor::devices(int type) const
{
    QList<OvAudioDevice> list;
    // The manager's order is kept, because chooseDevice hands the position in this list back to it
    // as the index.
    for (const RookSDK::OvMediaDevInfo &device : m_manager->deviceList(type))
        list.append({RookSdkConvert::fromUtf8(device.devName), device.isSelected != 0});
    return list;
}

void OvAudioSettingsAdaptor::chooseDevice(int type, int index)
{
    m_manager->chooseDev(type, index);
}

void OvAudioSettingsAdaptor::startManagedCapture()
{
    // Goes through the manager, unlike startAudioCapture below, which asks the adaptor directly.
    m_manager->startAudioCapture();
}

void OvAudioSettingsAdaptor::startAudioCapture()
{
    m_adaptor->startAudioCapture();
}

void OvAudioSettingsAdaptor::stopAudioCapture()
{
    m_adaptor->stopAudioCapture();
}

int OvAudioSettingsAdaptor::speakerVolume()
{
    return m_adaptor->getSpeakerVolume();
}

int OvAudioSettingsAdaptor::micVolume()
{
    return m_adaptor->getMicVolume();
}

void OvAudioSettingsAdaptor::setSpeakerVolume(int volume)
{
    m_adaptor->setSpeakerVolume(volume);
}

void OvAudioSettingsAdaptor::setMicVolume(int volume)
{
    m_adaptor->setMicVolume(volume);
}

int OvAudioSettingsAdaptor::speakerPeak()
{
    return m_adaptor->getSpeakerPeakMeter();
}

int OvAudioSettingsAdaptor::micPeak()
{
    return m_adaptor->getMicPeakMeter();
}

void OvAudioSettingsAdaptor::startRing(const QString &path)
{
    m_adaptor->startPlayWavFile(path, 0);
}

void OvAudioSettingsAdaptor::stopRing()
{
    m_adaptor->stopPlayWavfile();
}

void OvAudioSettingsAdaptor::enableListenerTest(bool enable)
{
    m_adaptor->enableListnerTest(enable);
}

void OvAudioSettingsAdaptor::setAutoAdjustMic(bool on)
{
    RookSDK::OvMediaManualItem item;
    item.itemId = autoMicVolumeItem;
    // Off is sent as 2, not 0.
    item.value = on ? 1 : 2;
    m_adaptor->setManualMedia({item});
}

void OvAudioSettingsAdaptor::setUnmuteQuery(bool enable)
{
    m_adaptor->updateEnableUnmuteQuerySettings(enable);
}

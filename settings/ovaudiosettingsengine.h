#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// One microphone or speaker as the audio page lists it.
struct OvAudioDevice
{
    QString name;
    bool inUse = false;
};
Q_DECLARE_METATYPE(OvAudioDevice)

// What the audio page asks of the engine and the audio-device manager. Device kinds: 1 microphones,
// 2 speakers; volumes and peaks 0 to 100. GUI thread only.
class OvAudioSettingsEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The offered list of a kind, headed by the system's default device.
    virtual QList<OvAudioDevice> devices(int type) const = 0;
    virtual void chooseDevice(int type, int index) = 0;
    // Capture as the device manager keeps it (started when the page shows).
    virtual void startManagedCapture() = 0;
    virtual void startAudioCapture() = 0;
    virtual void stopAudioCapture() = 0;

    virtual int speakerVolume() = 0;
    virtual int micVolume() = 0;
    virtual void setSpeakerVolume(int volume) = 0;
    virtual void setMicVolume(int volume) = 0;
    virtual int speakerPeak() = 0;
    virtual int micPeak() = 0;

    virtual void startRing(const QString &path) = 0;
    virtual void stopRing() = 0;
    virtual void enableListenerTest(bool enable) = 0;
    // The engine adjusts the microphone volume itself while on.
    virtual void setAutoAdjustMic(bool on) = 0;
    virtual void setUnmuteQuery(bool enable) = 0;

signals:
    void devicesChanged(int type, const QList<OvAudioDevice> &devices);
    // type 0 the speaker's, otherwise the microphone's.
    void volumeChanged(int type);
    void deviceError(int type, int ordinal, int error);
};

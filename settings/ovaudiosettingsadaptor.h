#pragma once

#include "ovaudiosettingsengine.h"

class AudioManager;
class RookSdkAdaptor;

// The audio page's engine: the adaptor's audio requests and reports and the device manager's lists. The
// manager reports its lists on the GUI thread with a reference into its own state: they are copied here at
// once. GUI thread only.
class OvAudioSettingsAdaptor : public OvAudioSettingsEngine
{
    Q_OBJECT
public:
    // Null adaptor or manager: the process-wide one.
    OvAudioSettingsAdaptor(RookSdkAdaptor *adaptor, AudioManager *manager, QObject *parent = nullptr);

    QList<OvAudioDevice> devices(int type) const override;
    void chooseDevice(int type, int index) override;
    void startManagedCapture() override;
    void startAudioCapture() override;
    void stopAudioCapture() override;
    int speakerVolume() override;
    int micVolume() override;
    void setSpeakerVolume(int volume) override;
    void setMicVolume(int volume) override;
    int speakerPeak() override;
    int micPeak() override;
    void startRing(const QString &path) override;
    void stopRing() override;
    void enableListenerTest(bool enable) override;
    void setAutoAdjustMic(bool on) override;
    void setUnmuteQuery(bool enable) override;

private:
    RookSdkAdaptor *m_adaptor;
    AudioManager *m_manager;
};

#pragma once

#include "audiodevices.h"
#include "audiolevels.h"

#include <rooksdkmediarecords.h>

namespace StandIn {

class StandInContext;

// The simulated machine's devices and sound: the lists and choices of microphones, speakers and cameras, the
// ring the client plays, audio capture, the listening test, the volumes with the peak meters that follow
// them, the speaker's output format and the manual media choices. The client asks from its own calling
// thread.
class DeviceSimulation
{
public:
    explicit DeviceSimulation(StandInContext &context);

    // A new engine session: the system's default devices in use, nothing playing, the first volumes.
    void reset();
    const AudioDevices &known() const { return devices; }

    const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &getDevList(RookSDK::OvMediaDevType type);
    // Whether another camera came in use for the meeting.
    bool chooseDev(RookSDK::OvMediaDevType type, const char *devId, const char *devName);
    const RookSDK::OvAudioPCMFormat &getAudioPCMFormat();
    void startPlayWavFile(const char *path, int loops);
    void stopPlayWavfile();
    void enableListnerTest(bool enable);
    void startAudioCapture();
    void stopAudioCapture();
    int getSpeakerPeakMeter();
    int getMicPeakMeter();
    int getSpeakerVolume();
    void setSpeakerVolume(int volume);
    int getMicVolume();
    void setMicVolume(int volume);
    void setManualMedia(const RookSDK::OvArray<RookSDK::OvMediaManualItem> *items);

private:
    StandInContext &context;
    AudioDevices devices;
    AudioLevels levels;
    // The output format of the speaker in use.
    RookSDK::OvAudioPCMFormat pcmFormat;
};

} // namespace StandIn

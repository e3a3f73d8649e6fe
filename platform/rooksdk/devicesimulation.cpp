// The stand-in's devices and sound: the device lists and choices, the ring it is asked to play, audio
// capture, the listening test, the volumes and the peak meters that follow them, and the manual media
// choices.
#include "devicesimulation.h"

#include "standincontext.h"

#include <irooksdkcallbacks.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace StandIn {

namespace {

// Both volume setters pass this delay to context.answer, so speaker and microphone changes are
// confirmed equally late.
constexpr int volumeAnswerDelay = 50;
// One full rise and fall of the simulated meters.
constexpr std::chrono::milliseconds wavePeriod{1000};

// Only the device name decides, and the search is case-sensitive, so a name with "usb" in small
// letters does not count.
bool isUsbDevice(const RookSDK::OvMediaDevInfo &device)
{
    return std::string(device.devName.c_str()).find("USB") != std::string::npos;
}

} // namespace

// The start time is left alone, so the meters' wave runs on across sessions; only the switches and
// volumes go back to their first values.
void AudioLevels::reset()
{
    playing.store(false);
    capturing.store(false);
    listening.store(false);
    speakerVolumeValue.store(initialSpeakerVolume);
    micVolumeValue.store(initialMicVolume);
}

// A triangle wave from low to high and back, scaled by the volume. With low 20, high 80 and volume
// 60, 250 ms gives rise 250 of 500, level 50 and the result 30; 750 ms gives the same on the way
// down.
int AudioLevels::wave(int low, int high, int volume, Clock::duration sinceStart)
{
    const auto period = std::chrono::duration_cast<std::chrono::milliseconds>(wavePeriod).count();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    // The remainder of a negative time is negative in C++, so the period is added and the
    // remainder taken again: -200 becomes 800.
    const long long phase = ((elapsed % period) + period) % period;
    const long long half = period / 2;
    const long long rise = phase < half ? phase : period - phase;
    // Multiplying before dividing keeps the integer steps: 60 * 250 / 500 is 30, while 250 / 500
    // alone would be 0.
    const int level = low + int((high - low) * rise / half);
    // The volume is limited here, at its use, so an out-of-range setting cannot push the meter
    // above high or below 0.
    return level * std::clamp(volume, 0, 100) / 100;
}

int AudioLevels::speakerPeak(Clock::time_point now) const
{
    // At volume 60 the meter swings between 12 and 48; without a ring it rests at 0.
    return playing.load() ? wave(20, 80, speakerVolume(), now - start) : 0;
}

int AudioLevels::micPeak(bool usbMicrophone, Clock::time_point now) const
{
    // Either capture or the listening test is enough to move the meter, so stopping one leaves it
    // moving while the other is on.
    if (!capturing.load() && !listening.load())
        return 0;
    return usbMicrophone ? wave(20, 90, micVolume(), now - start) : wave(10, 60, micVolume(), now - start);
}

DeviceSimulation::DeviceSimulation(StandInContext &context)
    : context(context)
{}

// The output format needs no reset, because getAudioPCMFormat fills every field it uses on each
// call.
void DeviceSimulation::reset()
{
    devices.reset();
    levels.reset();
}

const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &DeviceSimulation::getDevList(RookSDK::OvMediaDevType type)
{
    context.calls.note("getDevList");
    return devices.list(type);
}

// The result tells of a camera change, not of success: a microphone or speaker that was changed
// also returns false.
bool DeviceSimulation::chooseDev(RookSDK::OvMediaDevType type, const char *devId, const char *devName)
{
    context.calls.note("chooseDev");
    const std::string id = textOf(devId);
    // The camera shared as another video source runs beside the meeting's camera, which keeps its mark.
    if (type == RookSDK::OvMediaDevType_Camera && textOf(devName) == "second device") {
        // This choice is only logged. An empty name from the device list marks an unknown id, and
        // the selection stays as it was.
        context.log.engine("chooseDev 0 second camera " + id +
                           (devices.nameOf(type, id).empty() ? " refused: no such camera" : ""));
        return false;
    }
    // The replacement text is for the log alone; choose still receives the empty id.
    const std::string device = id.empty() ? "the system default" : id;
    if (!devices.choose(type, id)) {
        context.log.engine("chooseDev refused: kind " + std::to_string(type) + " has no device " + device);
        return false;
    }
    context.log.engine("device of kind " + std::to_string(type) + " changed to " + device);
    return type == RookSDK::OvMediaDevType_Camera;
}

// The built-in speaker plays in stereo, the USB headphones in mono.
const RookSDK::OvAudioPCMFormat &DeviceSimulation::getAudioPCMFormat()
{
    context.calls.note("getAudioPCMFormat");
    pcmFormat.sampleRate = 48000;
    pcmFormat.bitsPerSample = 16;
    // Worked out on each call, because the speaker may have been changed since the last one.
    pcmFormat.numChannels = devices.defaultInUse(RookSDK::OvMediaDevType_Speaker) ? 2 : 1;
    // The caller gets a reference to the member, so a later call can change the format it is
    // looking at.
    return pcmFormat;
}

// A file that does not exist is refused, as a real engine would.
void DeviceSimulation::startPlayWavFile(const char *path, int loops)
{
    context.calls.note("startPlayWavFile");
    const std::string file = path ? path : "";
    // Opening the file is the whole test; its content is never read or checked to be sound.
    std::ifstream probe(file, std::ios::binary);
    if (!probe) {
        context.log.engine("startPlayWavFile refused, no such file: " + file);
        // The playing switch is not touched, so a ring started earlier goes on moving the meter.
        return;
    }
    context.log.engine("startPlayWavFile " + file + " count " + std::to_string(loops));
    // The loop count is only logged. The ring does not end by itself: the switch stays on until
    // stopPlayWavfile or reset.
    levels.setPlaying(true);
}

void DeviceSimulation::stopPlayWavfile()
{
    context.calls.note("stopPlayWavfile");
    context.log.engine("stopPlayWavfile");
    levels.setPlaying(false);
}

void DeviceSimulation::enableListnerTest(bool enable)
{
    context.calls.note("enableListnerTest");
    context.log.engine(std::string("enableListnerTest ") + (enable ? "1" : "0"));
    levels.setListening(enable);
}

void DeviceSimulation::startAudioCapture()
{
    context.calls.note("startAudioCapture");
    context.log.engine("startAudioCapture");
    levels.setCapturing(true);
}

void DeviceSimulation::stopAudioCapture()
{
    context.calls.note("stopAudioCapture");
    context.log.engine("stopAudioCapture");
    levels.setCapturing(false);
}

int DeviceSimulation::getSpeakerPeakMeter()
{
    context.calls.note("getSpeakerPeakMeter");
    return levels.speakerPeak(AudioLevels::Clock::now());
}

int DeviceSimulation::getMicPeakMeter()
{
    context.calls.note("getMicPeakMeter");
    // Stays false when no microphone is selected, which gives the lower range of the built-in one.
    bool usb = false;
    for (const RookSDK::OvMediaDevInfo &device : devices.list(RookSDK::OvMediaDevType_Microphone)) {
        if (device.isSelected)
            usb = isUsbDevice(device);
    }
    return levels.micPeak(usb, AudioLevels::Clock::now());
}

// The system speaker reads 60 until the client sets another volume.
int DeviceSimulation::getSpeakerVolume()
{
    context.calls.note("getSpeakerVolume");
    return levels.speakerVolume();
}

void DeviceSimulation::setSpeakerVolume(int volume)
{
    context.calls.note("setSpeakerVolume");
    context.log.engine("setSpeakerVolume " + std::to_string(volume));
    // The volume is stored before the answer is requested, so a client that reads it back in the
    // callback gets the new one.
    levels.setSpeakerVolume(volume);
    context.answer(volumeAnswerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        client.onAudioVolumeChanged(RookSDK::OvAudioDataType_Speaker, true);
    });
}

// The microphone reads 80 until the client sets another volume.
int DeviceSimulation::getMicVolume()
{
    context.calls.note("getMicVolume");
    return levels.micVolume();
}

void DeviceSimulation::setMicVolume(int volume)
{
    context.calls.note("setMicVolume");
    context.log.engine("setMicVolume " + std::to_string(volume));
    levels.setMicVolume(volume);
    context.answer(volumeAnswerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        client.onAudioVolumeChanged(RookSDK::OvAudioDataType_Microphone, true);
    });
}

void DeviceSimulation::setManualMedia(const RookSDK::OvArray<RookSDK::OvMediaManualItem> *items)
{
    context.calls.note("setManualMedia");
    // The choices are only logged, as id:value pairs: items 1 and 2 with values 0 and 1 give
    // "setManualMedia 1:0 2:1". A null list logs the bare name.
    std::string line = "setManualMedia";
    if (items) {
        for (const RookSDK::OvMediaManualItem &item : *items)
            line += " " + std::to_string(item.itemId) + ":" + std::to_string(item.value);
    }
    context.log.engine(line);
}

} // namespace StandIn

// The stand-in's sound: the ring it is asked to play, audio capture, the listening test, the volumes and
// the peak meters that follow them, and the manual media choices.

#include "standinengine.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace StandIn {

namespace {

constexpr int volumeAnswerDelay = 50;
constexpr std::chrono::milliseconds wavePeriod{1000};

// Tells the headset by the text "USB" in its display name, case-sensitively, so renaming a demo
// microphone can change the range of its meter.
bool isUsbDevice(const RookSDK::OvMediaDevInfo &device)
{
    return std::string(device.devName.c_str()).find("USB") != std::string::npos;
}

} // namespace

// The start time is const and stays as it is, so the wave keeps its phase across a reset; only the
// flags and volumes return to their first values.
void AudioLevels::reset()
{
    playing.store(false);
    capturing.store(false);
    listening.store(false);
    speakerVolumeValue.store(initialSpeakerVolume);
    micVolumeValue.store(initialMicVolume);
}

// A triangle wave in whole numbers, scaled by the volume last. For low 20, high 80, volume 60 at
// 250 ms: phase 250, half 500, rise 250, level 20 + 60 * 250 / 500 = 50, result 50 * 60 / 100 =
// 30. At 750 ms the rise is again 250, so the result is the same on the way down.
int AudioLevels::wave(int low, int high, int volume, Clock::duration sinceStart)
{
    const auto period = std::chrono::duration_cast<std::chrono::milliseconds>(wavePeriod).count();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    // The remainder of a negative number is negative in C++, so the period is added and the
    // remainder taken again: -200 ms becomes phase 800, not -200.
    const long long phase = ((elapsed % period) + period) % period;
    const long long half = period / 2;
    const long long rise = phase < half ? phase : period - phase;
    const int level = low + int((high - low) * rise / half);
    // The volume is limited here and not where it is stored, so a stored 150 still reads back as
    // 150 but scales the meter like 100.
    return level * std::clamp(volume, 0, 100) / 100;
}

int AudioLevels::speakerPeak(Clock::time_point now) const
{
    return playing.load() ? wave(20, 80, speakerVolume(), now - start) : 0;
}

int AudioLevels::micPeak(bool usbMicrophone, Clock::time_point now) const
{
    // Capture and the listening test have separate flags, so ending one leaves the meter moving
    // while the other is still on.
    if (!capturing.load() && !listening.load())
        return 0;
    return usbMicrophone ? wave(20, 90, micVolume(), now - start) : wave(10, 60, micVolume(), now - start);
}

// A file that does not exist is refused, as a real engine would.
void StandInEngine::startPlayWavFile(const char *path, int loops)
{
    context.calls.note("startPlayWavFile");
    // A std::string must not be built from a null pointer, hence the replacement by an empty name.
    const std::string file = path ? path : "";
    std::ifstream probe(file, std::ios::binary);
    if (!probe) {
        context.log.engine("startPlayWavFile refused, no such file: " + file);
        // Returning here leaves the playing flag untouched, so a refused file does not silence a
        // sound that is already playing.
        return;
    }
    context.log.engine("startPlayWavFile " + file + " count " + std::to_string(loops));
    // The file was opened only to see that it exists. Playing means setting this flag, which the
    // speaker meter reads; the loop count goes no further than the log.
    audioLevels.setPlaying(true);
}

void StandInEngine::stopPlayWavfile()
{
    context.calls.note("stopPlayWavfile");
    context.log.engine("stopPlayWavfile");
    audioLevels.setPlaying(false);
}

void StandInEngine::enableListnerTest(bool enable)
{
    context.calls.note("enableListnerTest");
    context.log.engine(std::string("enableListnerTest ") + (enable ? "1" : "0"));
    audioLevels.setListening(enable);
}

void StandInEngine::startAudioCapture()
{
    context.calls.note("startAudioCapture");
    context.log.engine("startAudioCapture");
    audioLevels.setCapturing(true);
}

void StandInEngine::stopAudioCapture()
{
    context.calls.note("stopAudioCapture");
    context.log.engine("stopAudioCapture");
    audioLevels.setCapturing(false);
}

int StandInEngine::getSpeakerPeakMeter()
{
    context.calls.note("getSpeakerPeakMeter");
    return audioLevels.speakerPeak(AudioLevels::Clock::now());
}

int StandInEngine::getMicPeakMeter()
{
    context.calls.note("getMicPeakMeter");
    bool usb = false;
    // Looks the microphone up again at each reading, so a change of device shows in the next
    // value. With none selected, the built-in microphone's range applies.
    for (const RookSDK::OvMediaDevInfo &device : audioDevices.list(RookSDK::OvMediaDevType_Microphone)) {
        if (device.isSelected)
            usb = isUsbDevice(device);
    }
    return audioLevels.micPeak(usb, AudioLevels::Clock::now());
}

// The system speaker reads 60 until the client sets another volume.
int StandInEngine::getSpeakerVolume()
{
    context.calls.note("getSpeakerVolume");
    return audioLevels.speakerVolume();
}

void StandInEngine::setSpeakerVolume(int volume)
{
    context.calls.note("setSpeakerVolume");
    context.log.engine("setSpeakerVolume " + std::to_string(volume));
    // Stored before the answer is queued, so a client that reads the volume back from inside the
    // callback does not get the value from before this request.
    audioLevels.setSpeakerVolume(volume);
    context.answer(volumeAnswerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        client.onAudioVolumeChanged(RookSDK::OvAudioDataType_Speaker, true);
    });
}

// The microphone reads 80 until the client sets another volume.
int StandInEngine::getMicVolume()
{
    context.calls.note("getMicVolume");
    return audioLevels.micVolume();
}

void StandInEngine::setMicVolume(int volume)
{
    context.calls.note("setMicVolume");
    context.log.engine("setMicVolume " + std::to_string(volume));
    audioLevels.setMicVolume(volume);
    context.answer(volumeAnswerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        client.onAudioVolumeChanged(RookSDK::OvAudioDataType_Microphone, true);
    });
}

void StandInEngine::setManualMedia(const RookSDK::OvArray<RookSDK::OvMediaManualItem> *items)
{
    context.calls.note("setManualMedia");
    std::string line = "setManualMedia";
    // A null list is accepted and logs the bare name. Otherwise each item is added as id:value, so
    // item 3 with value 1 gives "setManualMedia 3:1".
    if (items) {
        for (const RookSDK::OvMediaManualItem &item : *items)
            line += " " + std::to_string(item.itemId) + ":" + std::to_string(item.value);
    }
    context.log.engine(line);
}

} // namespace StandIn

#pragma once

#include <atomic>
#include <chrono>

namespace StandIn {

// The simulated sound levels: the output peak follows a one-second rise and fall while a sound file plays,
// the input peak while audio capture or the listening test runs, each scaled by its volume. The client
// sets and reads them from its own calling thread; the volumes are also read on the engine thread.
class AudioLevels
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int initialSpeakerVolume = 60;
    static constexpr int initialMicVolume = 80;

    // Back to a fresh start: nothing plays or is heard, the volumes at their first values.
    void reset();
    void setPlaying(bool on) { playing.store(on); }
    void setCapturing(bool on) { capturing.store(on); }
    void setListening(bool on) { listening.store(on); }
    bool isPlaying() const { return playing.load(); }

    int speakerVolume() const { return speakerVolumeValue.load(); }
    int micVolume() const { return micVolumeValue.load(); }
    void setSpeakerVolume(int volume) { speakerVolumeValue.store(volume); }
    void setMicVolume(int volume) { micVolumeValue.store(volume); }

    // 20 to 80 while a sound plays, else 0.
    int speakerPeak(Clock::time_point now) const;
    // 10 to 60 on the built-in microphone, 20 to 90 on the USB headset, while the microphone is heard.
    int micPeak(bool usbMicrophone, Clock::time_point now) const;

    // The level of a one-second rise from low to high and fall back, at that moment, times volume / 100.
    static int wave(int low, int high, int volume, Clock::duration sinceStart);

private:
    const Clock::time_point start = Clock::now();
    std::atomic<bool> playing{false};
    std::atomic<bool> capturing{false};
    std::atomic<bool> listening{false};
    std::atomic<int> speakerVolumeValue{initialSpeakerVolume};
    std::atomic<int> micVolumeValue{initialMicVolume};
};

} // namespace StandIn

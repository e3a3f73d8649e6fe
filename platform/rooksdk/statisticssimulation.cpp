// The call's media figures: rebuilt once a second from the running call on the engine thread, so the
// client's request reads a finished record. The numbers wander a little from second to second; who sends
// and receives what follows the roster, the cameras and the shares.
#include "meetingsimulation.h"

#include "scenarios.h"

#include <string>
#include <vector>

namespace StandIn {

namespace {

constexpr int SendBandwidth = 2048;
constexpr int ReceiveBandwidth = 4096;
constexpr int AudioBitRate = 32;
constexpr int OwnAudioBitRate = 48;
constexpr int CameraBitRate = 900;
constexpr int OwnCameraBitRate = 1500;
constexpr int ContentBitRate = 1200;

// The length is passed along with the pointer, so the receiver need not look for a terminator.
RookSDK::OvString text(const std::string &value)
{
    return RookSDK::OvString(value.c_str(), value.size());
}

RookSDK::OvAudioStatistics audio(const std::string &name, int bitRate)
{
    RookSDK::OvAudioStatistics entry;
    entry.codec = "OPUS";
    entry.name = text(name);
    entry.bitRate = bitRate;
    return entry;
}

RookSDK::OvVideoStatistics video(const std::string &name, int bitRate, int frameRate, const char *resolution)
{
    RookSDK::OvVideoStatistics entry;
    entry.codec = "H.264";
    entry.name = text(name);
    entry.bitRate = bitRate;
    entry.frameRate = frameRate;
    entry.resolution = resolution;
    return entry;
}

template <typename T> RookSDK::OvArray<T> listOf(const std::vector<T> &entries)
{
    return RookSDK::OvArray<T>(entries.data(), static_cast<int>(entries.size()));
}

} // namespace

// Returns a copy taken under the lock, so a caller on another thread sees either the previous
// record or the new one, not a mixture of both.
RookSDK::OvStatistics MeetingSimulation::statistics() const
{
    std::lock_guard<std::mutex> lock(statisticsLock);
    return published;
}

// Builds the record in a local variable and takes statisticsLock only for the final assignment, so
// a reader waits no longer than one copy takes. The phase, the roster and the share state are read
// without that lock, so this has to run on the thread that changes them.
void MeetingSimulation::publishStatistics()
{
    RookSDK::OvStatistics record;
    if (phase == Phase::Connected && !members.empty()) {
        // The varying figures derive from this one counter. With tick 7, wobble is 2, the packet
        // losses are 1 and 2, the delay is 30 + 49 % 16 = 31, and the jitters are 5 and 4.
        const unsigned tick = statisticsTick++;
        const int wobble = static_cast<int>(tick % 5);
        record.sendBandwidth = SendBandwidth;
        record.receiveBandwidth = ReceiveBandwidth;
        record.sendPacketLoss = static_cast<int>(tick % 3);
        record.receivePacketLoss = static_cast<int>((tick + 1) % 3);
        record.roundTripDelay = 30 + static_cast<int>(tick * 7 % 16);
        record.sendJitter = 2 + static_cast<int>(tick % 4);
        record.receiveJitter = 3 + static_cast<int>((tick + 2) % 4);
        record.encryption = text(encryption());

        std::vector<RookSDK::OvAudioStatistics> audioReceive;
        std::vector<RookSDK::OvVideoStatistics> videoReceive;
        // Index 0 is the own participant, whose entries go into the send lists below.
        for (std::size_t i = 1; i < members.size(); ++i) {
            const Member &member = members[i];
            // Adding i keeps the participants from moving in step. The result is 0 to 8, which
            // gives 32 to 40 for audio and 900 to 980 for a camera.
            const int step = static_cast<int>((tick + i) % 9);
            // A muted microphone keeps its entry with bit rate 0, whereas a muted camera has no
            // entry at all.
            audioReceive.push_back(audio(member.displayName, member.audioMuted ? 0 : AudioBitRate + step));
            if (!member.videoMuted)
                videoReceive.push_back(
                    video(base64(member.displayName), CameraBitRate + step * 10, 25, "1280x720"));
        }
        const Member &own = members.front();
        const std::vector<RookSDK::OvAudioStatistics> audioSend{
            audio(own.displayName, own.audioMuted ? 0 : OwnAudioBitRate + wobble)};
        // The own name is plain text here, while received video, cameras and content alike,
        // carries the name in base64. Audio entries are plain in both directions.
        std::vector<RookSDK::OvVideoStatistics> videoSend;
        if (!own.videoMuted)
            videoSend.push_back(video(own.displayName, OwnCameraBitRate + wobble * 20, 30, "1920x1080"));
        record.participants.audioReceive = listOf(audioReceive);
        record.participants.audioSend = listOf(audioSend);
        record.participants.videoReceive = listOf(videoReceive);
        record.participants.videoSend = listOf(videoSend);

        // contentSharer serves as an index into members, so it is read only after
        // isContentShared() has confirmed a share.
        if (isContentShared()) {
            const std::vector<RookSDK::OvVideoStatistics> content{video(
                base64(members[contentSharer].displayName), ContentBitRate + wobble * 30, 15, "1920x1080")};
            record.content.videoReceive = listOf(content);
        }
        if (localContentShared) {
            const std::vector<RookSDK::OvVideoStatistics> content{
                video(own.displayName, ContentBitRate + wobble * 30, 15, "1920x1080")};
            record.content.videoSend = listOf(content);
        }
    } else {
        // Outside a connected call the record stays as constructed and is still published, so the
        // figures of an ended call disappear. The next call starts again at tick 0.
        statisticsTick = 0;
    }
    std::lock_guard<std::mutex> lock(statisticsLock);
    published = record;
}

} // namespace StandIn

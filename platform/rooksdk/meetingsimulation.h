#pragma once

#include "testpicturerenderer.h"

#include <rooksdkmediarecords.h>
#include <rooksdkrecords.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace StandIn {

class CallbackGate;
class EngineLog;
class EngineThread;
namespace Demo {
struct Meeting;
}

struct DialRequest
{
    std::string number;
    std::string password;
    std::string localCallUri;
    std::string localName;
    bool videoMuted = false;
    bool audioMuted = false;
    // Share calls (mode 6) to a mobile or a service number are refused.
    int callMode = 0;
};

// One layout window's request, copied out of the client's record.
struct LayoutRequest
{
    std::string windowId;
    int mode = 0;
    int pageIndex = -1;
    int cellsPerPage = -1;
    int lockedPosition = -1;
};

// The one call of the stand-in engine: dialling, the meeting's state, its roster and video streams, and
// the scripted changes of the simulated participants. Lives on the engine thread.
class MeetingSimulation
{
public:
    // Delays of the call road, in milliseconds after the request (or after connecting, for the script).
    static constexpr int connectingDelay = 50;
    static constexpr int outcomeDelay = 200;
    static constexpr int bobUnmutesAfter = 8000;
    static constexpr int aliceEndsAfter = 15000;
    static constexpr int chenStartsVideoAfter = 15000;
    static constexpr int energyInterval = 1000;

    MeetingSimulation(EngineThread &thread, const CallbackGate &callbacks, EngineLog &log,
                      std::function<void()> picturesChanged);

    // Forgets the call and the render windows without reporting anything (a new engine session).
    void reset();

    void dial(const DialRequest &request);
    // The user hangs up or ends the meeting: the call ends normally.
    void hangUp();
    void setLayout(std::vector<LayoutRequest> requests);
    void setRemoteRenderIds(std::vector<unsigned> ids);
    void setLocalAudioMuted(bool muted);
    void setLocalVideoMuted(bool muted);
    // While a face feature (0 detection, 2 name plates) is on, every remote participant whose video is on is
    // reported with one recognised face, at once and after each change; the call's end switches them off.
    void setFaceRecognition(int kind, bool on);

    bool isConnected() const { return phase == Phase::Connected; }
    // The instant-room answer for a number: the running meeting's number, id and title when it is that one.
    RookSDK::OvMeetingRoomInfoForInstant instantRoomInfo(const std::string &number) const;
    // The pictures of the remote participants whose video is on, by the render window they are shown in.
    std::map<unsigned, TestPicture> remotePictures() const;

private:
    enum class Phase { Idle, Connecting, Connected };

    struct Member
    {
        std::string callUri;
        std::string displayName;
        std::string deviceType;
        std::string department;
        bool audioMuted = false;
        bool videoMuted = false;
        bool local = false;
    };

    void later(int delayMs, void (MeetingSimulation::*step)());
    void reportConnecting();
    void settle();
    // The call error of a share call the engine refuses (1008 mobile number, 1009 service number), else 0.
    static int shareRefusal(const DialRequest &request);
    void fail(int sdkError, const char *reason, const char *description, bool invalidPassword);
    void failWrongPassword();
    void connect();
    void end(const char *reason);
    void bobUnmutes();
    void aliceEndsForEveryone();
    void crashLikeAnEngine();
    void chenStartsVideo();
    // Each second while connected: the active speaker's energy, and the own microphone's while it is on.
    void reportEnergy();
    void changeMember(std::size_t index, const std::function<void(Member &)> &change);

    RookSDK::OvCallStateInfo stateRecord(int callState) const;
    void sendState(const RookSDK::OvCallStateInfo &state) const;
    void sendConference() const;
    void sendRoster(int rosterType, const std::vector<std::size_t> &changed) const;
    void sendStreams() const;
    void sendFaces() const;
    void sendFaces(int kind) const;
    // A stream of the current answer and the member it shows.
    struct PlacedStream
    {
        RookSDK::OvVideoStreamInfo stream;
        std::size_t member;
    };
    RookSDK::OvArray<RookSDK::OvVideoStreamInfo> streams() const;
    std::vector<PlacedStream> placedStreams() const;
    void appendWindowStreams(std::size_t window, std::vector<PlacedStream> &out) const;
    void assignRenderIds(std::vector<PlacedStream> &placed) const;
    RookSDK::OvVideoStreamInfo streamOf(std::size_t index, std::size_t window, int mode) const;
    std::size_t activeSpeaker() const;

    EngineThread &thread;
    const CallbackGate &callbacks;
    EngineLog &log;
    std::function<void()> picturesChanged;

    // Read by client threads too (the statistics' roster).
    std::atomic<Phase> phase{Phase::Idle};
    std::uint64_t generation = 0; // steps scheduled for an earlier call are dropped
    DialRequest call;
    const Demo::Meeting *meeting = nullptr;
    std::vector<Member> members; // the local user first
    std::vector<LayoutRequest> layout;
    std::map<std::string, std::size_t> lockedMembers; // by window id: the member a locked window shows
    std::vector<unsigned> remoteRenderIds;
    std::set<int> faceKinds;
    using Clock = std::chrono::steady_clock;
    std::map<std::string, std::vector<Clock::time_point>> wrongPasswords; // by meeting number
    std::map<std::string, Clock::time_point> passwordLockedUntil;
};

} // namespace StandIn

#pragma once

#include "farendcamera.h"
#include "testpicturerenderer.h"

#include <rooksdkmediarecords.h>
#include <rooksdkrecords.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace StandIn {

class CallbackGate;
class EngineLog;
class EngineThread;
class Scenario;
struct ScriptedMeeting;
namespace Demo {
struct Person;
} // namespace Demo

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

// One whiteboard stroke as the board keeps it, in the 1000 x 1000 space of the wire.
struct BoardStroke
{
    std::string owner;
    std::string colour;
    int width = 0;
    std::vector<RookSDK::OvPoint> points;
    bool finished = true;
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

// Base64 of the bytes, as the engine sends names and subjects.
std::string base64(const std::string &bytes);

// The one call of the stand-in engine: dialling, the meeting's state, its roster and video streams, and
// what every meeting's participants do; a scripted meeting's own steps are its Scenario (scenarios.h).
// Lives on the engine thread.
class MeetingSimulation
{
public:
    // Delays of the call road, in milliseconds after the request (or after connecting, for the script).
    static constexpr int connectingDelay = 50;
    static constexpr int outcomeDelay = 200;
    static constexpr int bobUnmutesAfter = 8000;
    static constexpr int chenStartsVideoAfter = 15000;
    static constexpr int energyInterval = 1000;
    // A participant called by number rings that long before answering.
    static constexpr int personAnswersAfter = 1500;

    MeetingSimulation(EngineThread &thread, const CallbackGate &callbacks, EngineLog &log,
                      std::function<void()> picturesChanged);
    ~MeetingSimulation();

    // Forgets the call and the render windows without reporting anything (a new engine session).
    void reset();

    void dial(const DialRequest &request);
    // The user accepted an invitation (request.number: the caller's): it connects without dialling.
    void acceptInvitation(const DialRequest &request);
    // The user hangs up or ends the meeting: the call ends normally.
    void hangUp();
    // Which call is current: a hang-up asked for one call does not end a call dialled after it.
    std::uint64_t currentCall() const { return generation; }
    void hangUp(std::uint64_t askedFor);
    // The whiteboard: a stroke drawn by the user (echoed to the client as the board's own) or, with
    // history set, the request for every stroke the board holds; a clean of the whole board.
    void whiteboardLine(BoardStroke stroke, bool history);
    void cleanWhiteboard();
    // The user's own whiteboard opens: 3 s later Alice Zhang draws a red stroke across its middle in three
    // pieces, 6 s after her Bob Li a black one below it.
    void startOwnWhiteboard();
    void openOwnWhiteboard();
    void closeWhiteboard();
    // 0 no captions, 1 the user speaks Chinese, 2 English.
    void setCaptionLanguage(int language);
    void setLayout(std::vector<LayoutRequest> requests);
    void setRemoteRenderIds(std::vector<unsigned> ids);
    void setLocalAudioMuted(bool muted);
    void setLocalVideoMuted(bool muted);
    // While a face feature (0 detection, 2 name plates) is on, every remote participant whose video is on is
    // reported with one recognised face, at once, after each change and every second; the call's end
    // switches them off.
    void setFaceRecognition(int kind, bool on);
    // A command for a participant's room camera; only a camera that can be steered takes it.
    void steerCamera(const std::string &callUri, int command, int speed);

    // Ends the running breakout group at once when the meeting id and the number name the call; the answer
    // code is 0 then, 1 otherwise.
    int endGroup(const std::string &meetingId, const std::string &number);

    // The render window the engine draws shared content into.
    void setContentRenderId(unsigned id) { contentRenderId = id; }
    unsigned contentRenderWindow() const { return contentRenderId; }
    // The user's own share runs (or ended): the stream list carries (or drops) the local content stream.
    // A screen share that others may annotate gets Alice Zhang's stroke across its middle 3 s later, her
    // eraser over its left third 4 s after that, and Bob Li's clean 10 s after her first piece.
    void setLocalContentShared(bool shared, bool annotatable = false);
    // A stroke the user drew on shared content is acknowledged by its id; a clean is told to the client.
    void acknowledgeAnnotationLine(const std::string &lineId);
    // A stroke the user drew on another participant's running share (target: the sharer's address) shows in
    // the shared picture 300 ms later, as the sharer's overlay paints it into what is captured.
    void annotateRemoteShare(PictureStroke stroke, const std::string &target);
    // Wipes the strokes in a shared picture and tells the client.
    void cleanAnnotation();

    bool isConnected() const { return phase == Phase::Connected; }
    // Whether the participant with that call address is in the meeting now.
    bool hasMember(const char *callUri) const;

    // Host control (hostsimulation.cpp): raised hands, the host's unmute request, renaming, the conflicting
    // meeting of a refused call, the invite permission and the call's encryption.
    void raiseHand(bool raise);
    void endSpeaking();
    void acceptUnmuteRequest();
    void rename(const std::string &meetingId, const std::string &name);
    void queryConflict();
    void endConflict(const std::string &meetingId);
    bool isLocalHost() const;
    std::string encryption() const;
    // The instant-room answer for a number: the running meeting's number, id and title when it is that one.
    RookSDK::OvMeetingRoomInfoForInstant instantRoomInfo(const std::string &number) const;
    // The pictures of the remote participants whose video is on, by the render window they are shown in.
    std::map<unsigned, TestPicture> remotePictures() const;

    // Local recording (recordingsimulation.cpp): a start while connected writes a file into the folder and
    // reports it running; a stop or the call's end completes it and reports its path.
    void setRecordingsFolder(const std::string &folder);
    void startLocalRecording(const std::string &bizId, const std::string &title);
    void stopLocalRecording(const std::string &bizId);

    // The folder of the host-control page's state script (the engine's log folder); empty: none is kept.
    void setWorkFolder(const std::string &folder);
    // Where the host-control page sends the host's actions, with the key they must carry (engine session).
    void setHostPageServer(const std::string &address, const std::string &key);
    // The host-control page's actions (hostpagesimulation.cpp), taken while the user hosts the meeting or
    // is its co-host, each followed by what a real meeting reports; a participant by call address.
    bool controlsMeeting() const;
    void muteEveryone(bool mute);
    void muteMember(const std::string &callUri, bool mute);
    void removeMember(const std::string &callUri);
    void setCoHost(const std::string &callUri, bool coHost);
    void renameMember(const std::string &callUri, const std::string &name);
    void answerGuest(const std::string &callUri, bool admit);
    void answerSpeakRequest(const std::string &callUri, bool allow);
    // A participant (by roster index) asks the host to speak: the request list and the page show it.
    void asksToSpeak(std::size_t index);

    // The call's media figures (statisticssimulation.cpp), refreshed each second while connected and empty
    // without a call; read by client threads.
    RookSDK::OvStatistics statistics() const;

    // Interpretation (interpretationsimulation.cpp): the channel the user hears, -1 the original audio only;
    // read by client threads.
    void listenTo(int languageId);
    int listeningChannel() const { return listening.load(); }

    // The running call as the scripted meetings act on it.
    struct Member
    {
        std::string callUri;
        std::string displayName;
        std::string deviceType;
        std::string department;
        bool audioMuted = false;
        bool videoMuted = false;
        bool local = false;
        bool unmutedInCall = false; // opened the microphone during the call: reported as a speaker
        bool coHost = false;        // made co-host on the host-control page
    };
    // A step of the current call: dropped when the call has ended (or another was dialled) by then.
    void after(int delayMs, std::function<void()> step);
    // A step that runs whether the call still runs or not.
    void afterAnyCall(int delayMs, std::function<void()> step);
    EngineLog &engineLog() const { return log; }
    const CallbackGate &client() const { return callbacks; }
    const DialRequest &request() const { return call; }
    const ScriptedMeeting *scriptedMeeting() const { return meeting; }
    const std::vector<Member> &roster() const { return members; }
    // The roster index of the participant with that call address; the roster's size when absent.
    std::size_t memberIndex(const std::string &callUri) const;
    std::size_t activeSpeaker() const;
    // 0 while the client asks for no captions, else the language it speaks.
    int captionLanguageAsked() const { return captionLanguage; }
    void fail(int sdkError, const char *reason, const char *description, bool invalidPassword);
    void end(const char *reason);
    // The meeting again as on joining: the connected state, the conference, the whole roster and the streams.
    void sendWholeMeeting();
    void sendConference() const;
    void sendRenameAuthority() const;
    void changeMember(std::size_t index, const std::function<void(Member &)> &change);
    // What the server reports after members changed: their roster entries, the member summary, the streams.
    void reportMemberChanges(const std::vector<std::size_t> &changed);
    void addMember(Member member);
    // The host mutes everyone and keeps them from unmuting.
    void forceMuteEveryone();
    // A remote participant's share (by roster index), or none.
    void startRemoteShare(std::size_t sharer);
    void stopRemoteShare();
    bool isContentShared() const { return contentSharer < members.size(); }
    // A stroke of another participant on the open whiteboard; false when none is open.
    bool drawOnWhiteboard(const BoardStroke &stroke);
    std::string hostControlUrl() const;
    // The chat's permission record of the join (chatsimulation.cpp) and the host's later switches.
    void startChat();

private:
    enum class Phase { Idle, Connecting, Connected };

    void later(int delayMs, void (MeetingSimulation::*step)());
    // Leaves the call without reporting its end.
    void leave(const char *reason);
    void reportConnecting();
    void settle();
    // The call error of a share call the engine refuses (1008 mobile number, 1009 service number), else 0.
    static int shareRefusal(const DialRequest &request);
    void failWrongPassword();
    void connect();
    void personAnswers();
    void bobUnmutes();
    void crashLikeAnEngine();
    void chenStartsVideo();
    // Each second while connected: the active speaker's energy, and the own microphone's while it is on.
    void reportEnergy();
    // The scenario of a scripted meeting, made at its first dial of the session; null for other numbers.
    Scenario *scenarioOf(const ScriptedMeeting *dialled);

    RookSDK::OvCallStateInfo stateRecord(int callState) const;
    void sendState(const RookSDK::OvCallStateInfo &state) const;
    void sendMemberSummary() const;
    void sendRoster(int rosterType, const std::vector<std::size_t> &changed) const;
    void sendStreams() const;
    void sendFaces() const;
    void sendFaces(int kind) const;
    // While a face feature runs, its reports come every second, as the engine's do.
    void keepReportingFaces();
    void reportFacesAgain();
    // The pictures follow a turning camera until it stops.
    void followTurningCameras();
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

    EngineThread &thread;
    const CallbackGate &callbacks;
    EngineLog &log;
    std::function<void()> picturesChanged;

    // Read by client threads too (the statistics' roster).
    std::atomic<Phase> phase{Phase::Idle};
    int captionLanguage = 0;
    std::uint64_t generation = 0; // steps scheduled for an earlier call are dropped
    DialRequest call;
    const ScriptedMeeting *meeting = nullptr;
    Scenario *scenario = nullptr; // the dialled meeting's, if it is scripted
    std::map<const ScriptedMeeting *, std::unique_ptr<Scenario>> scenarios;
    const Demo::Person *callee = nullptr; // a point-to-point call: no meeting, the called person only
    std::vector<Member> members;          // the local user first
    std::vector<LayoutRequest> layout;
    std::map<std::string, std::size_t> lockedMembers; // by window id: the member a locked window shows
    std::vector<unsigned> remoteRenderIds;
    std::set<int> faceKinds;
    bool reportingFaces = false;
    std::map<std::string, FarEndCamera> cameras; // by call address
    bool followingCameras = false;
    using Clock = std::chrono::steady_clock;
    std::map<std::string, std::vector<Clock::time_point>> wrongPasswords; // by meeting number
    std::map<std::string, Clock::time_point> passwordLockedUntil;

    // Host control state (hostsimulation.cpp).
    void grantRaisedHand();
    void muteByHost(bool muted);
    void sendMicPolicy(const char *muteMic) const;
    void sendConflictEnded(int code) const;
    bool isHeld() const;
    int waitingGuests() const;
    bool handRaised = false;
    bool forcedMute = false;

    // The demo meetings' host-control page (hostpagesimulation.cpp): the participants it lists, rewritten
    // with every change of the roster or the waiting room.
    void writeHostPageState() const;
    // A host action of the page on a participant other than the user and the meeting's chairman.
    bool mayActOn(const std::string &callUri, const char *action) const;
    void sendSpeakAnswer(const std::string &callUri, const char *type) const;
    std::string hostStateFile;
    std::string hostPageServer;
    std::string hostPageKey;
    std::vector<std::string> speakRequests; // call addresses, oldest first

    void finishLocalRecording();
    std::string recordingsFolder;
    std::string recordingBizId; // empty: no local recording runs
    std::string recordingFile;

    // The whiteboard and the shared content (contentsimulation.cpp).
    void sendBoardStroke(const BoardStroke &stroke) const;
    std::vector<BoardStroke> boardStrokes;
    bool whiteboardOpen = false;
    // Counts the boards opened and closed, so that a closed board's drawers stop.
    unsigned whiteboardCount = 0;
    RookSDK::OvVideoStreamInfo contentStream(std::size_t window) const;
    // The remote share's picture: the sharer's page with the strokes drawn on it.
    TestPicture contentPicture() const;
    std::size_t contentSharer = static_cast<std::size_t>(-1);
    // Counts the remote shares: a stroke due in an ended share is dropped.
    unsigned remoteShareCount = 0;
    std::vector<PictureStroke> remoteShareStrokes;
    unsigned contentRenderId = 0;
    RookSDK::OvVideoStreamInfo localContentStream() const;
    bool localContentShared = false;
    // Counts the own shares: a scripted annotation step of an ended share does nothing.
    unsigned ownShareCount = 0;
    void annotateOwnShare(unsigned share);
    void sendAnnotationStroke(const BoardStroke &stroke, const std::string &target) const;

    // The statistics (statisticssimulation.cpp): built on the engine thread, handed out under the lock.
    void publishStatistics();
    mutable std::mutex statisticsLock;
    RookSDK::OvStatistics published;
    unsigned statisticsTick = 0;

    // Interpretation (interpretationsimulation.cpp).
    std::atomic<int> listening{-1};
};

} // namespace StandIn

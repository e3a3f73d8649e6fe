// The host's side of the simulated meetings: the waiting room of 100200303 with its scripted host, the
// conflicting meeting of 100200304, raised hands, the host's unmute request, renaming in the meeting, the
// invite permission and the encryption the statistics name.
#include "callbackgate.h"
#include "demodata.h"
#include "enginelog.h"
#include "meetingsimulation.h"

#include <irooksdkcallbacks.h>

namespace StandIn {

namespace {

constexpr const char *WaitingRoomMeeting = "100200303";
constexpr const char *ConflictingMeeting = "100200304";
constexpr const char *ConflictHeldBy = "100200300";
constexpr const char *ConflictHeldByTitle = "演示用户的会议室";
constexpr const char *ConflictHeldById = "MTG-100200300";
constexpr const char *EncryptedMeeting = "100200301";

// The 100200303 script, in milliseconds after joining (the later steps after admission).
constexpr int AdmittedAfter = 3000;
constexpr int ForcedMuteAfter = 5000;
constexpr int CameraAskedAfter = 10000;
constexpr int CoHostAfter = 15000;
constexpr int GuestAdmittedAfter = 25000;
constexpr int RemovedAfter = 30000;
constexpr int HandGrantedAfter = 3000;

} // namespace

void MeetingSimulation::resetHostState()
{
    held = false;
    handRaised = false;
    forcedMute = false;
    waitingGuests = 0;
    conflictEnded = false;
}

// 100200304 is refused while the account's own room still runs elsewhere; once ended, the re-dial connects.
bool MeetingSimulation::refuseForConflict()
{
    if (call.number != ConflictingMeeting || conflictEnded)
        return false;
    fail(0, "CHARGE:670", "", false);
    return true;
}

void MeetingSimulation::queryConflict()
{
    RookSDK::OvMeetingConlictInfo info;
    info.code = 0;
    info.meetingId = ConflictHeldById;
    info.number = ConflictHeldBy;
    info.title = ConflictHeldByTitle;
    log.engine(std::string("conflicting meeting: ") + ConflictHeldBy);
    callbacks.send(
        [&info](RookSDK::IRookSDKCallbacks &target) { target.onGetMeetingConlictInfoResult(info); });
}

void MeetingSimulation::endConflict(const std::string &meetingId)
{
    const bool known = meetingId == ConflictHeldById;
    if (known)
        conflictEnded = true;
    log.engine("endConlictMeeting " + meetingId + (known ? " ended" : " unknown"));
    sendConflictEnded(known ? 0 : 404);
}

// A meeting with a waiting room marks its connected states; the hold itself only while you wait.
void MeetingSimulation::markWaitingRoom(RookSDK::OvCallStateInfo &state) const
{
    if (call.number != WaitingRoomMeeting)
        return;
    state.confNumberMark = true;
    state.remoteText = "100200303@CONFNO";
    if (held) {
        state.onHold = true;
        state.waitingTip = "请稍等，主持人稍后邀请您入会";
    }
}

void MeetingSimulation::sendConflictEnded(int code) const
{
    RookSDK::OvBaseResult result;
    result.code = code;
    callbacks.send(
        [&result](RookSDK::IRookSDKCallbacks &target) { target.onEndMeetingConflictResult(result); });
}

void MeetingSimulation::startHostScript()
{
    held = false;
    handRaised = false;
    forcedMute = false;
    waitingGuests = 0;
    if (call.number != WaitingRoomMeeting)
        return;
    held = true;
    log.engine("you wait in the waiting room of " + call.number);
    later(AdmittedAfter, &MeetingSimulation::admitFromWaitingRoom);
}

void MeetingSimulation::admitFromWaitingRoom()
{
    if (phase != Phase::Connected)
        return;
    held = false;
    log.engine("Alice Zhang admits you");
    sendState(stateRecord(0)); // connected, no longer held
    sendConference();
    std::vector<std::size_t> everyone;
    for (std::size_t i = 0; i < members.size(); ++i)
        everyone.push_back(i);
    sendRoster(0, everyone);
    sendStreams();
    picturesChanged();
    later(ForcedMuteAfter, &MeetingSimulation::forceMuteEveryone);
    later(CameraAskedAfter, &MeetingSimulation::askForCamera);
    later(CoHostAfter, &MeetingSimulation::makeCoHost);
    later(GuestAdmittedAfter, &MeetingSimulation::admitGuest);
    later(RemovedAfter, &MeetingSimulation::removeFromMeeting);
}

void MeetingSimulation::sendMicPolicy(const char *muteMic) const
{
    RookSDK::OvConfMgmtInfo management;
    management.chairmanUri = meeting ? meeting->chairmanUri : "";
    management.confMgmtUrl = hostControlUrl().c_str();
    management.muteSpk = "off";
    management.muteMic = muteMic;
    management.disableMute = forcedMute;
    callbacks.send(
        [&management](RookSDK::IRookSDKCallbacks &target) { target.onConfMgmtChanged(management); });
}

void MeetingSimulation::forceMuteEveryone()
{
    if (phase != Phase::Connected)
        return;
    log.engine("Alice Zhang mutes everyone by force");
    forcedMute = true;
    for (Member &member : members)
        member.audioMuted = true;
    sendMicPolicy("forcemute");
    std::vector<std::size_t> everyone;
    for (std::size_t i = 0; i < members.size(); ++i)
        everyone.push_back(i);
    sendRoster(1, everyone);
}

void MeetingSimulation::askForCamera()
{
    if (phase != Phase::Connected)
        return;
    log.engine("Alice Zhang asks you to turn your camera on");
    RookSDK::OvMeetingControlMuteChangeParam order;
    order.forced = false;
    order.direct = false;
    callbacks.send([&order](RookSDK::IRookSDKCallbacks &target) {
        target.onMeetingControlVideoMuteActionChange(order);
    });
}

void MeetingSimulation::makeCoHost()
{
    if (phase != Phase::Connected)
        return;
    log.engine("Alice Zhang makes you co-host; 访客 王五 waits in the waiting room");
    waitingGuests = 1;
    callbacks.send([](RookSDK::IRookSDKCallbacks &target) { target.onCoChairAuthorityChanged(true); });
    sendWaitingCount();
}

void MeetingSimulation::admitGuest()
{
    if (phase != Phase::Connected)
        return;
    log.engine("Alice Zhang admits 访客 王五");
    waitingGuests = 0;
    Member guest;
    guest.callUri = "700009@SOFT";
    guest.displayName = "访客 王五";
    guest.deviceType = "SOFT";
    guest.audioMuted = true;
    guest.videoMuted = true;
    members.push_back(guest);
    sendRoster(1, {members.size() - 1});
    sendWaitingCount();
    sendStreams();
    picturesChanged();
}

void MeetingSimulation::sendWaitingCount() const
{
    sendConference();
}

void MeetingSimulation::removeFromMeeting()
{
    if (phase != Phase::Connected)
        return;
    log.engine("Alice Zhang removes you from the meeting");
    end("SIG:422");
}

// Every meeting: a raised hand is granted three seconds later; withdrawing it or ending the turn mutes
// again. The policy is the host's, so the microphone follows the "unmute" and "forcemute" answers.
void MeetingSimulation::raiseHand(bool raise)
{
    if (phase != Phase::Connected)
        return;
    handRaised = raise;
    log.engine(raise ? "you raise your hand" : "you lower your hand");
    if (raise) {
        later(HandGrantedAfter, &MeetingSimulation::grantRaisedHand);
        return;
    }
    forcedMute = true;
    sendMicPolicy("forcemute");
}

void MeetingSimulation::grantRaisedHand()
{
    if (phase != Phase::Connected || !handRaised)
        return;
    handRaised = false;
    log.engine("the host lets you speak");
    sendMicPolicy("unmute");
}

void MeetingSimulation::endSpeaking()
{
    if (phase != Phase::Connected)
        return;
    handRaised = false;
    forcedMute = true;
    log.engine("your turn to speak ends");
    sendMicPolicy("forcemute");
}

void MeetingSimulation::acceptUnmuteRequest()
{
    if (phase != Phase::Connected)
        return;
    log.engine("you accept the host's unmute request");
    RookSDK::OvBaseResult result;
    result.code = 0;
    callbacks.send(
        [&result](RookSDK::IRookSDKCallbacks &target) { target.onMeetingControlMuteResult(result); });
    changeMember(0, [](Member &self) { self.audioMuted = false; });
}

void MeetingSimulation::rename(const std::string &meetingId, const std::string &name)
{
    RookSDK::OvBaseResult result;
    const bool running = phase == Phase::Connected && meeting && meetingId == meeting->meetingId;
    result.code = running && !name.empty() ? 0 : 1;
    log.engine("setUserNameInMeeting " + (result.code == 0 ? name : std::string("refused")));
    if (result.code == 0) {
        call.localName = name;
        changeMember(0, [&name](Member &self) { self.displayName = name; });
    }
    callbacks.send(
        [&result](RookSDK::IRookSDKCallbacks &target) { target.onSetUserNameInMeetingResult(result); });
}

// The account hosts its own room and every meeting without a chairman.
bool MeetingSimulation::isLocalHost() const
{
    return phase == Phase::Connected && meeting && !*meeting->chairmanUri;
}

std::string MeetingSimulation::encryption() const
{
    return phase == Phase::Connected && call.number == EncryptedMeeting ? "AES-256" : "";
}

} // namespace StandIn

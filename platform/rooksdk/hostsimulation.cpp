// The host's side of every simulated meeting: raised hands, the host's forced mute and unmute request,
// renaming in the meeting, the conflicting meeting of a refused call, the invite permission and the
// encryption the statistics name.
#include "callbackgate.h"
#include "demodata.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "scenarios.h"

#include <irooksdkcallbacks.h>

namespace StandIn {

namespace {

constexpr int HandGrantedAfter = 3000;

} // namespace

bool MeetingSimulation::isHeld() const
{
    return scenario && scenario->holdsUser();
}

int MeetingSimulation::waitingGuests() const
{
    return scenario ? static_cast<int>(scenario->waitingGuests().size()) : 0;
}

// Asked after a call was refused for a conflict: the meeting that keeps the dialled one from starting.
void MeetingSimulation::queryConflict()
{
    RookSDK::OvMeetingConlictInfo info;
    if (!scenario || !scenario->conflict(info)) {
        info.code = 1;
        log.engine("no conflicting meeting");
    } else {
        log.engine(std::string("conflicting meeting: ") + info.number.c_str());
    }
    callbacks.send(
        [&info](RookSDK::IRookSDKCallbacks &target) { target.onGetMeetingConlictInfoResult(info); });
}

void MeetingSimulation::endConflict(const std::string &meetingId)
{
    const bool known = scenario && scenario->endConflict(meetingId);
    log.engine("endConlictMeeting " + meetingId + (known ? " ended" : " unknown"));
    sendConflictEnded(known ? 0 : 404);
}

void MeetingSimulation::sendConflictEnded(int code) const
{
    RookSDK::OvBaseResult result;
    result.code = code;
    callbacks.send(
        [&result](RookSDK::IRookSDKCallbacks &target) { target.onEndMeetingConflictResult(result); });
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
    forcedMute = true;
    for (Member &member : members)
        member.audioMuted = true;
    sendMicPolicy("forcemute");
    std::vector<std::size_t> everyone;
    for (std::size_t i = 0; i < members.size(); ++i)
        everyone.push_back(i);
    reportMemberChanges(everyone);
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
    muteByHost(true);
}

void MeetingSimulation::grantRaisedHand()
{
    if (phase != Phase::Connected || !handRaised)
        return;
    handRaised = false;
    log.engine("the host lets you speak");
    muteByHost(false);
}

// The host's order reaches the user as the policy; the meeting then reports the user's changed entry.
void MeetingSimulation::muteByHost(bool muted)
{
    if (muted)
        forcedMute = true;
    sendMicPolicy(muted ? "forcemute" : "unmute");
    call.audioMuted = muted;
    changeMember(0, [muted](Member &self) { self.audioMuted = muted; });
}

void MeetingSimulation::endSpeaking()
{
    if (phase != Phase::Connected)
        return;
    handRaised = false;
    log.engine("your turn to speak ends");
    muteByHost(true);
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

// Every meeting lets its participants rename themselves; the authority comes with the connection.
void MeetingSimulation::sendRenameAuthority() const
{
    if (!meeting)
        return;
    const char *meetingId = meeting->meetingId;
    callbacks.send(
        [meetingId](RookSDK::IRookSDKCallbacks &target) { target.onModifyNameAuthority(meetingId, true); });
}

// The answer first, then the meeting's reports of the renamed member: its roster entry, the member
// summary and the streams, which carry the name to the tiles.
void MeetingSimulation::rename(const std::string &meetingId, const std::string &name)
{
    RookSDK::OvBaseResult result;
    const bool running = phase == Phase::Connected && meeting && meetingId == meeting->meetingId;
    result.code = running && !name.empty() ? 0 : 1;
    log.engine("setUserNameInMeeting " + (result.code == 0 ? name : std::string("refused")));
    callbacks.send(
        [&result](RookSDK::IRookSDKCallbacks &target) { target.onSetUserNameInMeetingResult(result); });
    if (result.code == 0) {
        call.localName = name;
        changeMember(0, [&name](Member &self) { self.displayName = name; });
    }
}

// The account hosts its own room and every meeting without a chairman.
bool MeetingSimulation::isLocalHost() const
{
    return phase == Phase::Connected && meeting && !*meeting->chairmanUri;
}

std::string MeetingSimulation::encryption() const
{
    return phase == Phase::Connected && meeting ? meeting->encryption : "";
}

} // namespace StandIn

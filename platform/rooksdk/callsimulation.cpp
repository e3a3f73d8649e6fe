// The client's requests to the call, carried to the meeting simulation on the engine thread, and the call's
// statistics.
#include "callsimulation.h"

#include "demodata.h"
#include "meetingsimulation.h"
#include "scenarios.h"
#include "standincontext.h"

#include <irooksdkcallbacks.h>

#include <sstream>
#include <string>
#include <vector>

namespace StandIn {

namespace {

// The simulated server echoes a mute this late, in milliseconds.
constexpr int muteEchoDelay = 200;

} // namespace

// Both references are kept and the queued tasks capture this, so the context, the meeting and this
// object must outlive every task still waiting to run.
CallSimulation::CallSimulation(StandInContext &context, MeetingSimulation &meeting)
    : context(context)
    , meeting(meeting)
{}

// The result is copied into a member so that a reference can be returned. The next call overwrites
// it, so a caller who wants to compare two readings must copy the first.
const RookSDK::OvStatistics &CallSimulation::getStatistics()
{
    context.calls.note("getStatistics");
    statistics = meeting.statistics();
    return statistics;
}

const RookSDK::OvDetailStatistics &CallSimulation::getDetailStatistics()
{
    context.calls.note("getDetailStatistics");
    std::ostringstream roster;
    if (meeting.isConnected()) {
        // The demo list does not hold the local user, who gets a line of their own below; the 1
        // added here keeps the count equal to the number of lines that follow. Four demo people
        // give "5 participants".
        roster << "roster: " << Demo::participants().size() + 1 << " participants\n";
        roster << "600100@SOFT 演示用户 (you)\n";
        for (const Demo::Person &person : Demo::participants())
            roster << person.callUri << ' ' << person.displayName << " audio "
                   << (person.audioMuted ? "muted" : "on") << " video " << (person.videoMuted ? "off" : "on")
                   << '\n';
    } else {
        roster << "roster: not in a meeting\n";
    }
    // The record is built in full and then assigned to the member in one step. As with
    // getStatistics, the reference returned earlier shows the new contents afterwards.
    RookSDK::OvDetailStatistics record;
    record.DBA = "DBA estimate: 2048 kbps up, 4096 kbps down (stand-in)";
    record.ETC = "ETC: echo cancellation on, delay 40 ms (stand-in)";
    record.ARX = "ARX: OPUS 48000 Hz, jitter 3 ms, loss 0.0% (stand-in)";
    record.ATX = "ATX: OPUS 48000 Hz, 32 kbps (stand-in)";
    record.VTX = "VTX: H.264 1280x720 30 fps, 1200 kbps (stand-in)";
    record.VRX = "VRX: H.264 1280x720 30 fps, loss 0.0% (stand-in)";
    record.ROSTER = ovText(roster.str());
    record.CARX = "CARX: no content (stand-in)";
    record.CATX = "CATX: no content (stand-in)";
    record.CVTX = "CVTX: no content (stand-in)";
    record.CVRX = "CVRX: no content (stand-in)";
    detailStatistics = record;
    return detailStatistics;
}

void CallSimulation::dialDtmf(const char *key)
{
    context.calls.note("dialDtmf");
    context.log.engine(std::string("dialDtmf key:") + (key ? key : ""));
}

void CallSimulation::farEndHardwareControlForUri(const char *callUri, RookSDK::OvFECCCommand command,
                                                 int speed)
{
    context.calls.note("farEndHardwareControlForUri");
    // The task runs on the engine thread after this request may have returned, when the caller's
    // text may be gone, so it captures a string of its own. The other requests that carry text do
    // the same.
    const std::string target = callUri ? callUri : "";
    context.later(
        0, [this, target, command, speed] { meeting.steerCamera(target, static_cast<int>(command), speed); });
}

void CallSimulation::endGroup(const char *meetingId, const char *number)
{
    context.calls.note("endGroup");
    const std::string id = meetingId ? meetingId : "";
    const std::string conference = number ? number : "";
    context.later(0, [this, id, conference] {
        RookSDK::OvBaseResult result;
        result.code = meeting.endGroup(id, conference);
        // The result is captured by reference, which holds because the gate calls the function
        // before send returns. An answer that is sent later has to capture by value instead.
        context.callbacks.send(
            [&result](RookSDK::IRookSDKCallbacks &client) { client.onEndDynamicGroupResult(result); });
    });
}

void CallSimulation::makeCall(const char *number, const char *password, RookSDK::OvCallMode mode,
                              const char *name, bool videoMute, bool audioMute)
{
    context.calls.note("makeCall");
    DialRequest request;
    request.callMode = int(mode);
    request.number = textOf(number);
    request.password = textOf(password);
    request.localName = textOf(name);
    request.videoMuted = videoMute;
    request.audioMuted = audioMute;
    // The lambda is mutable because it completes its own copy of the request. The session is read
    // inside the task, so the account that counts is the one signed in when the task runs, not
    // when the client asked.
    context.later(0, [this, request]() mutable {
        if (context.session.signedIn) {
            request.localCallUri = context.session.account.callUri.c_str();
            if (request.localName.empty())
                request.localName = context.session.account.displayName.c_str();
        }
        // The last of three choices for the name: the one the client passed, then the signed-in
        // account's display name, then this word for a guest. It also covers an account whose
        // display name is empty.
        if (request.localName.empty())
            request.localName = "访客";
        meeting.dial(request);
    });
}

void CallSimulation::getMeetingRoomInfoForInstant(const char *number)
{
    context.calls.note("getMeetingRoomInfoForInstant");
    const std::string requested = textOf(number);
    context.later(answerDelay, [this, requested] {
        const RookSDK::OvMeetingRoomInfoForInstant info = meeting.instantRoomInfo(requested);
        context.callbacks.send(
            [&info](RookSDK::IRookSDKCallbacks &client) { client.onMeetingRoomInfoForInstant(info); });
    });
}

void CallSimulation::queryParticipantInfo(const char *callUriOrNumber)
{
    context.calls.note("queryParticipantInfo");
    const std::string asked = textOf(callUriOrNumber);
    // Cuts a call address down to its number: "600100@SOFT" gives "600100". Without an '@', find
    // returns npos and substr keeps the whole text, so a plain number passes unchanged.
    const std::string number = asked.substr(0, asked.find('@'));
    RookSDK::OvCallableInfo info;
    info.callUri = ovText(asked);
    info.number = ovText(number);
    // People are looked up before meetings, so a number found in both is answered as a person. The
    // address and number asked for are already in the record, and so are returned for an unknown
    // participant too.
    if (const Demo::Person *person = Demo::findPerson(number)) {
        info.displayName = person->displayName;
        info.deviceType = person->deviceType;
    } else if (const ScriptedMeeting *meeting = findScriptedMeeting(number)) {
        info.displayName = meeting->title;
        info.deviceType = "CONFERENCE";
    } else {
        info.code = 1;
        info.message = "participant not found";
    }
    context.answer(answerDelay,
                   [info](RookSDK::IRookSDKCallbacks &client) { client.onGetParticipantInfoResult(info); });
}

void CallSimulation::hangUpCurrentCall()
{
    // Two steps on purpose. The first task takes its turn in the queue and notes which call is
    // current; the second, after the delay, hangs up that very call. Reading the current call only
    // in the second step could end a call dialled during the delay. The request is noted by
    // dropCall and endMeeting, which both end up here and have the same effect.
    context.later(0, [this] {
        const std::uint64_t current = meeting.currentCall();
        context.later(answerDelay, [this, current] { meeting.hangUp(current); });
    });
}

void CallSimulation::setAICaptionLanguage(RookSDK::OvAICaptionLanguage language)
{
    context.calls.note("setAICaptionLanguage");
    context.later(0, [this, language] { meeting.setCaptionLanguage(int(language)); });
}

void CallSimulation::setEnableHistorySubtitle(bool enable)
{
    context.calls.note("setEnableHistorySubtitle");
    context.log.engine(std::string("history subtitles ") + (enable ? "enabled" : "disabled"));
}

void CallSimulation::dropCall()
{
    context.calls.note("dropCall");
    hangUpCurrentCall();
}

void CallSimulation::endMeeting()
{
    context.calls.note("endMeeting");
    hangUpCurrentCall();
}

// The log line is written at once, but the meeting learns of the mute only after the echo delay,
// so for 200 ms its state still shows the old setting.
void CallSimulation::setMicMute(bool mute)
{
    context.calls.note("setMicMute");
    context.log.engine(std::string("microphone ") + (mute ? "muted" : "on"));
    context.later(muteEchoDelay, [this, mute] { meeting.setLocalAudioMuted(mute); });
}

void CallSimulation::setVideoMute(bool mute)
{
    context.calls.note("setVideoMute");
    context.later(muteEchoDelay, [this, mute] { meeting.setLocalVideoMuted(mute); });
}

void CallSimulation::changeLayout(const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> *requests)
{
    context.calls.note("changeLayout");
    // Copies the client's array field by field into own records, since the task runs later and
    // must not depend on the caller's array. A null array becomes an empty list, which is still
    // passed on to setLayout.
    std::vector<LayoutRequest> copies;
    if (requests) {
        for (const RookSDK::OvUnityLayoutRequest &request : *requests) {
            LayoutRequest copy;
            copy.windowId = textOf(request.windowId);
            copy.mode = request.layoutMode;
            copy.pageIndex = request.pageIndex;
            copy.cellsPerPage = request.cellsPerPage;
            copy.lockedPosition = request.lockedPosition;
            copies.push_back(std::move(copy));
        }
    }
    // The list is moved into the task and from there into the meeting. Without mutable the
    // captured list would be const and the second move would silently copy it.
    context.later(answerDelay,
                  [this, copies = std::move(copies)]() mutable { meeting.setLayout(std::move(copies)); });
}

void CallSimulation::startAIFace(bool start, int kind)
{
    context.calls.note("startAIFace");
    context.later(0, [this, start, kind] {
        // Checked inside the task, so the session is read on the engine thread. The refusal covers
        // stopping as well as starting and leaves only a log line, with no callback to the client.
        if (!context.session.demoAccount) {
            context.log.engine("startAIFace refused: face recognition is not authorised for this account");
            return;
        }
        meeting.setFaceRecognition(kind, start);
    });
}

} // namespace StandIn

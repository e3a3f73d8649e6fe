// The client's host-control requests, carried to the meeting simulation on the engine thread.
#include "standinengine.h"

namespace StandIn {

namespace {

// Takes the client's host-control calls on the engine object and passes them to the meeting
// simulation. Each is noted at once, then queued through context.later with one shared delay, so
// the call returns before the meeting acts.
constexpr int HostAnswerDelay = 20;

std::string hostRequestText(const char *text)
{
    // Copies the text, so a queued step owns its string and the client may release its own after
    // the call. Null becomes empty text.
    return text ? std::string(text) : std::string();
}

} // namespace

void StandInEngine::queryMeetingConlictInfo()
{
    context.calls.note("queryMeetingConlictInfo");
    context.later(HostAnswerDelay, [this] { meeting.queryConflict(); });
}

void StandInEngine::endConlictMeeting(const char *meetingId)
{
    context.calls.note("endConlictMeeting");
    context.later(HostAnswerDelay, [this, id = hostRequestText(meetingId)] { meeting.endConflict(id); });
}

void StandInEngine::sendSpeakingRequest(bool request)
{
    context.calls.note("sendSpeakingRequest");
    context.later(HostAnswerDelay, [this, request] { meeting.raiseHand(request); });
}

void StandInEngine::sendSpeakingEnd()
{
    context.calls.note("sendSpeakingEnd");
    context.later(HostAnswerDelay, [this] { meeting.endSpeaking(); });
}

// The four arguments are accepted but not used; the step acts on the meeting as it stands when it
// runs.
void StandInEngine::meetingControlMuteRequest(const char *, const char *, const char *, const char *)
{
    context.calls.note("meetingControlMuteRequest");
    context.later(HostAnswerDelay, [this] { meeting.acceptUnmuteRequest(); });
}

// Only the meeting id and the fourth argument, the new name, are used. Both are copied before the
// call returns.
void StandInEngine::setUserNameInMeeting(const char *meetingId, const char *, const char *, const char *name,
                                         const char *)
{
    context.calls.note("setUserNameInMeeting");
    context.later(HostAnswerDelay, [this, id = hostRequestText(meetingId), text = hostRequestText(name)] {
        meeting.rename(id, text);
    });
}

void StandInEngine::getMeetingInvitedPermission()
{
    context.calls.note("getMeetingInvitedPermission");
    context.later(HostAnswerDelay, [this] {
        // Read when the step runs, so the answer reflects the role at that moment and not at the
        // time of the call.
        const bool host = meeting.isLocalHost();
        context.callbacks.send(
            [host](RookSDK::IRookSDKCallbacks &target) { target.onMeetingInvitedPermisssion(host); });
    });
}

} // namespace StandIn

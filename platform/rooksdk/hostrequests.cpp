// The client's host-control requests, carried to the meeting simulation on the engine thread.
#include "standinengine.h"

namespace StandIn {

namespace {

constexpr int HostAnswerDelay = 20;

std::string hostRequestText(const char *text)
{
    return text ? std::string(text) : std::string();
}

} // namespace

void StandInEngine::queryMeetingConlictInfo()
{
    calls.note("queryMeetingConlictInfo");
    later(HostAnswerDelay, [this] { meeting.queryConflict(); });
}

void StandInEngine::endConlictMeeting(const char *meetingId)
{
    calls.note("endConlictMeeting");
    later(HostAnswerDelay, [this, id = hostRequestText(meetingId)] { meeting.endConflict(id); });
}

void StandInEngine::sendSpeakingRequest(bool request)
{
    calls.note("sendSpeakingRequest");
    later(HostAnswerDelay, [this, request] { meeting.raiseHand(request); });
}

void StandInEngine::sendSpeakingEnd()
{
    calls.note("sendSpeakingEnd");
    later(HostAnswerDelay, [this] { meeting.endSpeaking(); });
}

void StandInEngine::meetingControlMuteRequest(const char *, const char *, const char *, const char *)
{
    calls.note("meetingControlMuteRequest");
    later(HostAnswerDelay, [this] { meeting.acceptUnmuteRequest(); });
}

void StandInEngine::setUserNameInMeeting(const char *meetingId, const char *, const char *, const char *name,
                                         const char *)
{
    calls.note("setUserNameInMeeting");
    later(HostAnswerDelay, [this, id = hostRequestText(meetingId), text = hostRequestText(name)] {
        meeting.rename(id, text);
    });
}

void StandInEngine::getMeetingInvitedPermission()
{
    calls.note("getMeetingInvitedPermission");
    later(HostAnswerDelay, [this] {
        const bool host = meeting.isLocalHost();
        callbacks.send(
            [host](RookSDK::IRookSDKCallbacks &target) { target.onMeetingInvitedPermisssion(host); });
    });
}

const RookSDK::OvStatistics &StandInEngine::getStatistics()
{
    calls.note("getStatistics");
    statistics = meeting.statistics();
    return statistics;
}

} // namespace StandIn

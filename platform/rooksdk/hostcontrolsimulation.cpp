// The client's host-control and speaking requests, carried to the meeting simulation on the engine thread.
#include "hostcontrolsimulation.h"

#include "meetingsimulation.h"
#include "standincontext.h"

#include <irooksdkcallbacks.h>

#include <string>

namespace StandIn {

namespace {

constexpr int HostAnswerDelay = 20;

// The request carries the name as Base64 of its UTF-8 bytes; an unreadable character ends the text.
std::string fromBase64(const char *text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string decoded;
    unsigned buffer = 0;
    int bits = 0;
    for (const char *c = text ? text : ""; *c && *c != '='; ++c) {
        const std::size_t value = alphabet.find(*c);
        if (value == std::string::npos)
            break;
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            decoded.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return decoded;
}

} // namespace

HostControlSimulation::HostControlSimulation(StandInContext &context, MeetingSimulation &meeting)
    : context(context)
    , meeting(meeting)
{}

void HostControlSimulation::queryMeetingConlictInfo()
{
    context.calls.note("queryMeetingConlictInfo");
    context.later(HostAnswerDelay, [this] { meeting.queryConflict(); });
}

void HostControlSimulation::endConlictMeeting(const char *meetingId)
{
    context.calls.note("endConlictMeeting");
    context.later(HostAnswerDelay, [this, id = textOf(meetingId)] { meeting.endConflict(id); });
}

void HostControlSimulation::sendSpeakingRequest(bool request)
{
    context.calls.note("sendSpeakingRequest");
    context.later(HostAnswerDelay, [this, request] { meeting.raiseHand(request); });
}

void HostControlSimulation::sendSpeakingEnd()
{
    context.calls.note("sendSpeakingEnd");
    context.later(HostAnswerDelay, [this] { meeting.endSpeaking(); });
}

void HostControlSimulation::applySpeaking(const RookSDK::OvApplySpeaking &apply)
{
    context.calls.note("applySpeaking");
    context.log.engine("applySpeaking apply:" + std::to_string(apply.apply ? 1 : 0) +
                       " name:" + fromBase64(apply.displayName) + " time:" + std::to_string(apply.time) +
                       " uri:" + (apply.callUri ? apply.callUri : ""));
}

void HostControlSimulation::meetingControlMuteRequest()
{
    context.calls.note("meetingControlMuteRequest");
    context.later(HostAnswerDelay, [this] { meeting.acceptUnmuteRequest(); });
}

void HostControlSimulation::setUserNameInMeeting(const char *meetingId, const char *name)
{
    context.calls.note("setUserNameInMeeting");
    context.later(HostAnswerDelay,
                  [this, id = textOf(meetingId), text = textOf(name)] { meeting.rename(id, text); });
}

void HostControlSimulation::getMeetingInvitedPermission()
{
    context.calls.note("getMeetingInvitedPermission");
    context.later(HostAnswerDelay, [this] {
        const bool host = meeting.isLocalHost();
        context.callbacks.send(
            [host](RookSDK::IRookSDKCallbacks &target) { target.onMeetingInvitedPermisssion(host); });
    });
}

} // namespace StandIn

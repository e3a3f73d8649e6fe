// The client's host-control and speaking requests, carried to the meeting simulation on the engine thread.
#include "hostcontrolsimulation.h"

#include "meetingsimulation.h"
#include "standincontext.h"

#include <irooksdkcallbacks.h>

#include <functional>
#include <string>
#include <utility>

namespace StandIn {

namespace {

// Turns client calls and host-page actions into steps run on the meeting simulation through
// context.later. Most client calls are noted at once and then queued with the same delay, so the
// caller returns before the meeting changes; applySpeaking only logs. Page actions arrive in
// takePageAction on the listener's thread, which picks a step by name and queues it without
// touching the meeting itself. startHostPage opens that listener and gives the meeting its address
// and key.
constexpr int HostAnswerDelay = 20;

// The request carries the name as Base64 of its UTF-8 bytes; an unreadable character ends the text.
std::string fromBase64(const char *text)
{
    // A character's position in this string is its six-bit value, so the order must not change.
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string decoded;
    unsigned buffer = 0;
    int bits = 0;
    // A null pointer is read as empty text, and the first '=' ends the loop because only padding
    // follows it.
    for (const char *c = text ? text : ""; *c && *c != '='; ++c) {
        const std::size_t value = alphabet.find(*c);
        if (value == std::string::npos)
            break;
        // Six bits enter per character and a byte leaves once eight are held. For "SGk=": 18 and 6
        // give 1158 with 12 bits, and 1158 >> 4 is 72, 'H'; adding 36 gives 74148 with 10 bits,
        // and 74148 >> 2, masked to a byte, is 105, 'i'. Old high bits fall out of the unsigned
        // buffer, and the mask hides those still there.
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
    , pageServer(context.log)
{}

void HostControlSimulation::startHostPage()
{
    // The handler captures this and runs on the listener's thread, so this object must outlive the
    // listener; stopHostPage, or the destruction of pageServer, joins that thread.
    const bool listening =
        pageServer.start([this](const HostPageServer::Query &query) { return takePageAction(query); });
    // The address and key exist only after start has succeeded. On failure both are set empty,
    // which makes hostControlUrl leave out the control part and also clears values from an earlier
    // session.
    meeting.setHostPageServer(listening ? pageServer.address() : std::string(),
                              listening ? pageServer.key() : std::string());
}

void HostControlSimulation::stopHostPage()
{
    pageServer.stop();
}

// Returns true when a step was queued, not when it was carried out: the meeting may still refuse
// it later, and the page is not told so through this answer.
bool HostControlSimulation::takePageAction(const HostPageServer::Query &query)
{
    // A missing item reads as empty text, so the checks below treat "member=" and no member at all
    // alike.
    auto item = [&query](const char *name) {
        const auto found = query.find(name);
        return found == query.end() ? std::string() : found->second;
    };
    const std::string action = item("do");
    const std::string member = item("member");
    const std::string name = item("name");
    // Stays empty unless a branch fills it, and an empty step is how a refusal is recognised. The
    // lambdas copy their strings, because the query belongs to the listener's thread and is gone
    // when the step runs.
    std::function<void()> step;
    // The two actions for everyone need no member, so they must be tested before the branch that
    // refuses an empty member. With do=mute and no member the step stays empty and false is
    // returned; with do=muteAll it is queued.
    if (action == "muteAll" || action == "unmuteAll")
        step = [this, mute = action == "muteAll"] { meeting.muteEveryone(mute); };
    else if (member.empty())
        step = nullptr;
    else if (action == "mute" || action == "unmute")
        step = [this, member, mute = action == "mute"] { meeting.muteMember(member, mute); };
    else if (action == "remove")
        step = [this, member] { meeting.removeMember(member); };
    else if (action == "coHost" || action == "endCoHost")
        step = [this, member, on = action == "coHost"] { meeting.setCoHost(member, on); };
    else if (action == "rename" && !name.empty())
        step = [this, member, name] { meeting.renameMember(member, name); };
    else if (action == "admit" || action == "refuse")
        step = [this, member, admit = action == "admit"] { meeting.answerGuest(member, admit); };
    else if (action == "allowSpeak" || action == "denySpeak")
        step = [this, member, allow = action == "allowSpeak"] { meeting.answerSpeakRequest(member, allow); };
    if (!step) {
        context.log.engine("host page request refused: " +
                           (action.empty() ? std::string("no action") : action));
        return false;
    }
    context.later(HostAnswerDelay, std::move(step));
    return true;
}

void HostControlSimulation::queryMeetingConlictInfo()
{
    context.calls.note("queryMeetingConlictInfo");
    context.later(HostAnswerDelay, [this] { meeting.queryConflict(); });
}

void HostControlSimulation::endConlictMeeting(const char *meetingId)
{
    context.calls.note("endConlictMeeting");
    // textOf is evaluated while the step is being built, inside the client's call, not when the
    // step runs.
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

// No step is queued and no answer is sent. A null name or uri is logged as empty text.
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
    // The role is asked for when the step runs, not when the client calls, so a change of host in
    // between counts. The flag is then copied into the callback.
    context.later(HostAnswerDelay, [this] {
        const bool host = meeting.isLocalHost();
        context.callbacks.send(
            [host](RookSDK::IRookSDKCallbacks &target) { target.onMeetingInvitedPermisssion(host); });
    });
}

} // namespace StandIn

// The scripted incoming call: the invitation a real engine sends, and the client's answer to it.
#include "invitationsimulation.h"

#include "demodata.h"
#include "meetingsimulation.h"
#include "scenarios.h"
#include "standincontext.h"

#include <irooksdkcallbacks.h>

#include <cmath>
#include <cstdlib>

namespace StandIn {

namespace {

constexpr const char *variable = "ROOKSDK_STANDIN_INCOMING";
constexpr const char *defaultCaller = "700001";
// The limit also keeps the conversion in readScript in range: 3600 s are 3,600,000 ms, which fits
// an int.
constexpr double longestDelaySeconds = 3600;
constexpr int invitationCallIndex = 1;

struct Script
{
    bool valid = false;
    int delayMs = 0;
    std::string number;
};

// "<seconds>[,<number>]"; the number must be a demo person's or a scripted meeting's.
Script readScript(const char *value)
{
    // The script stays invalid until every check has passed, so the early returns below hand back
    // a refusal.
    Script script;
    const std::string text = value;
    const std::size_t comma = text.find(',');
    // Without a comma, find gives npos and substr takes the whole text as the delay; "5,700001"
    // splits into "5" and "700001".
    const std::string delay = text.substr(0, comma);
    char *end = nullptr;
    const double seconds = std::strtod(delay.c_str(), &end);
    // strtod alone is too lenient: it reads an empty delay as 0, stops quietly at the "s" of "5s"
    // and accepts "inf" and "nan".
    if (delay.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0 ||
        seconds > longestDelaySeconds)
        return script;
    script.number = comma == std::string::npos ? defaultCaller : text.substr(comma + 1);
    if (!Demo::findPerson(script.number) && !findScriptedMeeting(script.number))
        return script;
    script.delayMs = static_cast<int>(std::lround(seconds * 1000));
    script.valid = true;
    return script;
}

// The number must have passed readScript, which is why the meeting found in the second branch is
// used without a null test. A demo person wins over a meeting with the same number. Both names
// travel as base64.
RookSDK::OvCallInfo invitationFrom(const std::string &number)
{
    RookSDK::OvCallInfo info;
    info.callIndex = invitationCallIndex;
    info.number = ovText(number);
    if (const Demo::Person *person = Demo::findPerson(number)) {
        info.callerUri = person->callUri;
        info.callerName = ovText(base64(person->displayName));
    } else {
        const ScriptedMeeting *meeting = findScriptedMeeting(number);
        info.callerUri = ovText(number + "@CONFNO");
        info.callerName = ovText(base64(meeting->title));
    }
    return info;
}

} // namespace

InvitationSimulation::InvitationSimulation(StandInContext &context, MeetingSimulation &meeting)
    : context(context)
    , meeting(meeting)
{}

void InvitationSimulation::reset()
{
    pending.clear();
}

void InvitationSimulation::signedIn()
{
    // Counted before the variable is looked at, so each sign-in outdates the rings still waiting
    // from earlier ones.
    ++signIns;
    const char *value = std::getenv(variable);
    if (!value || !*value)
        return;
    const Script script = readScript(value);
    if (!script.valid) {
        context.log.engine(std::string(variable) + " ignored: \"" + value +
                           "\" is not <seconds>[,<a demo person's or meeting's number>]");
        return;
    }
    // The task keeps the count of its own sign-in. If sign-in 1 waits 10 s and sign-in 2 comes
    // after 5 s, the first task finds 1 against 2 and does not ring.
    const unsigned signIn = signIns;
    context.later(script.delayMs, [this, signIn, number = script.number] {
        if (signIn == signIns && context.session.signedIn)
            ring(number);
    });
}

void InvitationSimulation::ring(const std::string &number)
{
    // Set before the client hears of the call, so that its answer finds the invitation. A later
    // ring replaces an unanswered one.
    pending = number;
    context.log.engine("incoming call from " + number);
    const RookSDK::OvCallInfo info = invitationFrom(number);
    context.callbacks.send([&info](RookSDK::IRookSDKCallbacks &client) { client.onCallInvited(true, info); });
}

void InvitationSimulation::acceptCall(bool videoMute, bool audioMute)
{
    context.calls.note("acceptCall");
    // The answer is queued, since the pending number belongs to the engine thread.
    context.later(0, [this, videoMute, audioMute] { accept(videoMute, audioMute); });
}

void InvitationSimulation::accept(bool videoMute, bool audioMute)
{
    if (pending.empty()) {
        context.log.engine("acceptCall refused: no invitation rings");
        return;
    }
    DialRequest request;
    request.number = pending;
    request.videoMuted = videoMute;
    request.audioMuted = audioMute;
    request.localCallUri = context.session.account.callUri.c_str();
    request.localName = context.session.account.displayName.c_str();
    // Cleared once the request holds its copy and before the meeting takes over, so a second
    // accept is refused.
    pending.clear();
    meeting.acceptInvitation(request);
}

void InvitationSimulation::rejectCall()
{
    context.calls.note("rejectCall");
    context.later(0, [this] {
        if (pending.empty()) {
            context.log.engine("rejectCall refused: no invitation rings");
            return;
        }
        context.log.engine("rejectCall " + pending);
        pending.clear();
    });
}

} // namespace StandIn

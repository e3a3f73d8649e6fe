// The host-control page of the demo meetings: the conference-management record names the page beside the
// library, and the engine keeps a small state script in its folder that the page reads every second, as a
// real page asks the meeting server, so it lists the participants, the waiting guests and the requests to
// speak. The page sends the host's actions to the engine's loopback listener (hostpageserver.h); each is
// taken here and reported to the client as a real meeting reports the host's acts.
#include "callbackgate.h"
#include "demodata.h"
#include "enginelog.h"
#include "hostpageserver.h"
#include "meetingsimulation.h"
#include "scenarios.h"

#include <irooksdkcallbacks.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace StandIn {
namespace {

// Keeps the host page's view of the meeting and carries out the actions sent from it. Each action
// first checks that the user may act, then changes the members or the speaking requests, and
// reports the change through callbacks, the state script or both. Members are addressed by uri
// from outside but by index inside, so removing one means correcting the stored indices.
// hostControlUrl ties it together by putting the script's location and the listener's address and
// key into the page's address.
constexpr const char *stateFileName = "rooksdk-host-state.js";
// The roster record's kinds, as the rest of the simulation sends them.
constexpr int RosterFullType = 0;
constexpr int RosterChangesType = 1;

std::string jsonText(const std::string &value)
{
    std::string out = "\"";
    for (const unsigned char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

const char *jsonBool(bool value)
{
    return value ? "true" : "false";
}

constexpr std::size_t longestName = 64; // characters

std::size_t characters(const std::string &utf8)
{
    // Counts each byte that does not continue a UTF-8 sequence, so "é", two bytes long, counts
    // once. A name of 64 such letters has 128 bytes and is still within the limit.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

void MeetingSimulation::setWorkFolder(const std::string &folder)
{
    // An empty folder turns the state script off: writeHostPageState returns early and
    // hostControlUrl names no state.
    hostStateFile = folder.empty() ? std::string() : folder + "/" + stateFileName;
}

void MeetingSimulation::setHostPageServer(const std::string &address, const std::string &key)
{
    hostPageServer = address;
    hostPageKey = key;
}

// The demo meetings name the page; a scripted meeting names it to the user it made co-host.
std::string MeetingSimulation::hostControlUrl() const
{
    const bool offered = meeting && (meeting->hostControlPage || (scenario && scenario->userIsCoHost()));
    const std::string page = offered ? Demo::hostPageAddress(call.number) : std::string();
    if (page.empty() || hostStateFile.empty())
        return page;
    // The parts are joined with '&', so the page address must already have a query. Both the
    // file's address and the control values are encoded, which keeps their own special characters
    // from splitting the query.
    std::string url = page + "&state=" + queryValue(Demo::fileUrl(hostStateFile));
    // Empty when the listener did not start; the page then gets no address to send actions to.
    if (!hostPageServer.empty())
        url += "&control=" + queryValue(hostPageServer) + "&controlKey=" + queryValue(hostPageKey);
    return url;
}

void MeetingSimulation::writeHostPageState() const
{
    if (hostStateFile.empty() || !meeting)
        return;
    const bool connected = phase == Phase::Connected;
    std::string script = "standinHostState({\"number\":" + jsonText(call.number) +
                         ",\"connected\":" + jsonBool(connected) +
                         ",\"control\":" + jsonBool(controlsMeeting()) +
                         ",\"hosting\":" + jsonBool(isLocalHost()) + ",\"waiting\":[";
    // Guests are listed only while connected; in other phases the array is empty.
    const std::vector<Scenario::Guest> guests =
        scenario && connected ? scenario->waitingGuests() : std::vector<Scenario::Guest>();
    for (std::size_t i = 0; i < guests.size(); ++i)
        script += std::string(i ? "," : "") + "{\"id\":" + jsonText(guests[i].callUri) +
                  ",\"name\":" + jsonText(guests[i].displayName) + "}";
    script += "],\"requests\":[";
    bool first = true;
    for (const std::string &uri : speakRequests) {
        // A request whose participant is not among the members is skipped. That is why a flag, not
        // the loop position, decides on the comma: if the first request is skipped, the next one
        // written must still have none before it.
        const std::size_t index = memberIndex(uri);
        if (index >= members.size())
            continue;
        script += std::string(first ? "" : ",") + "{\"id\":" + jsonText(uri) +
                  ",\"name\":" + jsonText(members[index].displayName) + "}";
        first = false;
    }
    script += "],\"members\":[";
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member &member = members[i];
        // The local member's role comes from the meeting's own state, the others' from comparing
        // their uri with the chairman's; the co-host flag below is split the same way.
        const bool host = member.local ? isLocalHost() : member.callUri == meeting->chairmanUri;
        script += std::string(i ? "," : "") + "{\"id\":" + jsonText(member.callUri) +
                  ",\"name\":" + jsonText(member.displayName) + ",\"local\":" + jsonBool(member.local) +
                  ",\"host\":" + jsonBool(host) + ",\"coHost\":" +
                  jsonBool(member.local ? scenario && scenario->userIsCoHost() : member.coHost) +
                  ",\"microphone\":" + jsonBool(!member.audioMuted) +
                  ",\"camera\":" + jsonBool(!member.videoMuted) + "}";
    }
    script += "]});\n";
    // Written aside and renamed, so the page never reads half a file.
    const std::string written = hostStateFile + ".new";
    std::FILE *file = std::fopen(written.c_str(), "wb");
    if (!file) {
        log.engine("host page state not written: " + written);
        return;
    }
    // fclose stands first in the test below so that the file is closed in either case, and its
    // result counts because buffered data may fail to be written only then. After a failure the
    // rename is skipped and the page keeps reading the previous state.
    const bool complete = std::fwrite(script.data(), 1, script.size(), file) == script.size();
    if (std::fclose(file) != 0 || !complete || std::rename(written.c_str(), hostStateFile.c_str()) != 0)
        log.engine("host page state not written: " + hostStateFile);
}

bool MeetingSimulation::controlsMeeting() const
{
    // A held call gives no control, even to the host.
    return phase == Phase::Connected && !isHeld() &&
           (isLocalHost() || (scenario && scenario->userIsCoHost()));
}

// A true result guarantees that the uri belongs to a current member, so callers index members
// without a further check. The user's own entry and the chairman are refused, and each refusal is
// logged here, not by the caller.
bool MeetingSimulation::mayActOn(const std::string &callUri, const char *action) const
{
    const std::size_t index = memberIndex(callUri);
    if (controlsMeeting() && index < members.size() && !members[index].local &&
        (!meeting || callUri != meeting->chairmanUri))
        return true;
    log.engine(std::string("host page: ") + action + " refused for " + callUri);
    return false;
}

// Like the host's forced mute, but the host keeps the own microphone; unmuting everyone is taken up by
// every participant at once.
void MeetingSimulation::muteEveryone(bool mute)
{
    if (!controlsMeeting()) {
        log.engine(std::string("host page: ") + (mute ? "mute" : "unmute") + " everyone refused");
        return;
    }
    log.engine(mute ? "you mute everyone" : "you unmute everyone");
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < members.size(); ++i) {
        Member &member = members[i];
        // Members already in the wanted state are left out, so the roster record below carries
        // only real changes.
        if (member.local || (meeting && member.callUri == meeting->chairmanUri) || member.audioMuted == mute)
            continue;
        member.audioMuted = mute;
        // Unmuting sets the flag and muting leaves it alone, so it stays true once the member has
        // been unmuted.
        member.unmutedInCall = member.unmutedInCall || !mute;
        changed.push_back(i);
    }
    if (changed.empty()) {
        writeHostPageState();
        return;
    }
    sendRoster(RosterChangesType, changed);
    sendMemberSummary();
    sendStreams();
}

void MeetingSimulation::muteMember(const std::string &callUri, bool mute)
{
    if (!mayActOn(callUri, mute ? "mute" : "unmute"))
        return;
    const std::size_t index = memberIndex(callUri);
    log.engine(std::string(mute ? "you mute " : "you unmute ") + members[index].displayName);
    // The index stays valid because mayActOn has just found this uri among the members.
    changeMember(index, [mute](Member &member) {
        member.audioMuted = mute;
        member.unmutedInCall = member.unmutedInCall || !mute;
    });
}

// The callUri passed in must not refer to a string inside members or speakRequests: both are
// erased from while it is still needed.
void MeetingSimulation::removeMember(const std::string &callUri)
{
    if (!mayActOn(callUri, "remove"))
        return;
    const std::size_t index = memberIndex(callUri);
    // Copied because the member is erased before the leaving notice, which points at this text.
    const std::string name = members[index].displayName;
    log.engine("you remove " + name + " from the meeting");
    // Done while the index still names the sharer; after the erase it would name the next member.
    if (contentSharer == index)
        stopRemoteShare();
    const auto request = std::find(speakRequests.begin(), speakRequests.end(), callUri);
    if (request != speakRequests.end()) {
        speakRequests.erase(request);
        // Sent before the member is erased, because sendSpeakAnswer looks the display name up by
        // uri and would otherwise send an empty one.
        sendSpeakAnswer(callUri, "cancelSpeak"); // the request goes with its participant
    }
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(index));
    // The largest value stands for no sharer and must not be counted down. With member 2 removed,
    // a sharer at 4 moves to 3, while one at 1 stays.
    if (contentSharer != static_cast<std::size_t>(-1) && contentSharer > index)
        --contentSharer;
    // The values are member indices and need the same correction. With member 2 removed, an entry
    // for 2 is dropped, one for 3 becomes 2 and one for 1 stays. erase returns the next entry, so
    // that pass must not advance again.
    for (auto locked = lockedMembers.begin(); locked != lockedMembers.end();) {
        if (locked->second == index) {
            locked = lockedMembers.erase(locked);
            continue;
        }
        if (locked->second > index)
            --locked->second;
        ++locked;
    }
    cameras.erase(callUri);
    RookSDK::OvInOutInfo left;
    left.displayName = name.c_str();
    left.kind = "out";
    const RookSDK::OvArray<RookSDK::OvInOutInfo> infos(&left, 1);
    callbacks.send([&infos](RookSDK::IRookSDKCallbacks &target) { target.onConfInOutNotification(infos); });
    std::vector<std::size_t> everyone;
    for (std::size_t i = 0; i < members.size(); ++i)
        everyone.push_back(i);
    // The positions after the removed member have shifted, so the full roster is sent instead of a
    // list of changes.
    sendRoster(RosterFullType, everyone);
    sendConference();
    sendStreams();
    picturesChanged();
    sendFaces();
}

// The records name no co-host but the user's own: only the page shows another participant's role. Only
// the host hands the role out.
void MeetingSimulation::setCoHost(const std::string &callUri, bool coHost)
{
    // Tested apart from mayActOn, which would also let a co-host through.
    if (!isLocalHost()) {
        log.engine("host page: co-host refused for " + callUri + ": you do not host the meeting");
        return;
    }
    if (!mayActOn(callUri, coHost ? "co-host" : "end co-host"))
        return;
    Member &member = members[memberIndex(callUri)];
    member.coHost = coHost;
    log.engine("you " + std::string(coHost ? "make " : "end co-host of ") + member.displayName +
               (coHost ? " co-host" : ""));
    writeHostPageState();
}

void MeetingSimulation::renameMember(const std::string &callUri, const std::string &name)
{
    const std::size_t index = memberIndex(callUri);
    // mayActOn refuses the user's own entry, so renaming oneself is allowed by this separate test,
    // which still requires control of the meeting.
    const bool own = index < members.size() && members[index].local && controlsMeeting();
    if (name.empty() || characters(name) > longestName) {
        log.engine("host page: rename refused for " + callUri + ": no name or a name too long");
        return;
    }
    if (!own && !mayActOn(callUri, "rename"))
        return;
    log.engine("you rename " + members[index].displayName + " to " + name);
    // The call keeps its own copy of the user's name, which has to match the member entry changed
    // below.
    if (own)
        call.localName = name;
    changeMember(index, [&name](Member &member) { member.displayName = name; });
}

void MeetingSimulation::answerGuest(const std::string &callUri, bool admit)
{
    // The scenario is asked last, so a user without control never reaches it. Its false result is
    // treated like a missing right: logged, with the state script left as it was.
    if (!controlsMeeting() || !scenario || !scenario->answerGuest(callUri, admit)) {
        log.engine(std::string("host page: ") + (admit ? "admit" : "refuse") + " refused for " + callUri);
        return;
    }
    writeHostPageState();
}

// Allowed, the participant opens the microphone; either way the request leaves the host's list.
void MeetingSimulation::answerSpeakRequest(const std::string &callUri, bool allow)
{
    const auto request = std::find(speakRequests.begin(), speakRequests.end(), callUri);
    // An answer to a request that is no longer listed is dropped without a log line, as mayActOn
    // is not reached. The request is erased only after this test, so a refused answer leaves it
    // waiting.
    if (request == speakRequests.end() || !mayActOn(callUri, allow ? "allow speaking" : "deny speaking"))
        return;
    speakRequests.erase(request);
    const std::size_t index = memberIndex(callUri);
    log.engine(std::string(allow ? "you let " : "you turn down ") + members[index].displayName +
               (allow ? " speak" : "'s request to speak"));
    sendSpeakAnswer(callUri, allow ? "agreeSpeak" : "rejectSpeak");
    if (allow) {
        changeMember(index, [](Member &member) {
            member.audioMuted = false;
            member.unmutedInCall = true;
        });
    } else {
        // Turning a request down changes no member, so the script must be rewritten here for the
        // request to leave the page.
        writeHostPageState();
    }
}

void MeetingSimulation::asksToSpeak(std::size_t index)
{
    if (phase != Phase::Connected || index >= members.size())
        return;
    const std::string &uri = members[index].callUri;
    // A participant who asks again is listed once, but the client is still told of each request.
    if (std::find(speakRequests.begin(), speakRequests.end(), uri) == speakRequests.end())
        speakRequests.push_back(uri);
    sendSpeakAnswer(uri, "requestSpeak");
    writeHostPageState();
}

void MeetingSimulation::sendSpeakAnswer(const std::string &callUri, const char *type) const
{
    const std::size_t index = memberIndex(callUri);
    // A uri that matches no member is sent with an empty name. The time is the system clock's
    // count of milliseconds since 1970, written as decimal text.
    RookSDK::OvApplySpeakInfo info;
    info.displayName = base64(index < members.size() ? members[index].displayName : std::string()).c_str();
    info.type = type;
    info.callUri = callUri.c_str();
    info.time = std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count())
                    .c_str();
    callbacks.send([&info](RookSDK::IRookSDKCallbacks &target) { target.onApplySpeakingResult(0, info); });
}

} // namespace StandIn

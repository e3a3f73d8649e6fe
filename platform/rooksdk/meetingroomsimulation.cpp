// The demo user's own cloud meeting room as the server keeps it: its record, the scheduled-call switch,
// the capacity offer and the updates of all three.

#include "meetingroomsimulation.h"

#include "demodata.h"
#include "jsonreader.h"
#include "standincontext.h"

namespace StandIn {

namespace {

// Milliseconds before the answers: a change of the room record takes longer than the lookups and
// the scheduled-call switch.
constexpr int roomAnswerDelay = 50;
constexpr int roomUpdateDelay = 300;
constexpr int ErrorUnknownRoom = 1006;
constexpr int ErrorBadRoomInput = 7004;
constexpr std::size_t maxRoomNameCharacters = 30;
constexpr const char *upgradeUrl = "https://www.velmora.invalid/upgrade";

using Kind = JsonValue::Kind;
using Options = RookSDK::OvMeetingRoomOptions;

// Turns a null argument into an empty string, since building a std::string from a null pointer is
// undefined. Making the copy also lets the delayed steps outlive the caller's buffer.
std::string argumentText(const char *text)
{
    return text ? std::string(text) : std::string();
}

std::size_t characterCount(const std::string &utf8)
{
    // Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. A
    // Chinese character of three bytes counts as one, so 30 of them fit the name limit although
    // they take 90 bytes.
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool isSixDigits(const std::string &text)
{
    // Six ASCII digits and nothing else: "012345" passes, "12345" and "12 456" do not.
    return text.size() == 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The options an update may change inside "configs", by key, with the JSON kind the key carries.
struct ConfigField
{
    // write is a plain function pointer, which the table's lambdas convert to because they capture
    // nothing. It does no checking of its own: the caller must have matched the value's kind
    // first.
    const char *key;
    Kind kind;
    void (*write)(Options &, const JsonValue &);
};

// clang-format off
#define FLAG(key, field) {key, Kind::Bool, [](Options &o, const JsonValue &v) { o.field = v.flag; }}
// The cast drops a fraction, so applyRoomUpdate() lets only integral numbers through to it.
#define NUMBER(key, field) {key, Kind::Number, [](Options &o, const JsonValue &v) { o.field = int(v.number); }}
// For options the request carries as a number but the record keeps as a boolean: 0 is off, any
// other integer is on.
#define NUMBER_FLAG(key, field) {key, Kind::Number, [](Options &o, const JsonValue &v) { o.field = v.number != 0; }}
#define TEXT(key, field) {key, Kind::Text, [](Options &o, const JsonValue &v) { o.field = v.text.c_str(); }}
// A new option needs one line here, and applyRoomUpdate() then accepts it. Keys are compared
// exactly, including case.
const ConfigField configFields[] = {
    NUMBER("allowCallScope", allowCallScope),
    FLAG("subtitle", subtitle),
    FLAG("enableWaitingRoom", enableWaitingRoom),
    FLAG("allowEnterBeforePresenter", allowEnterBeforePresenter),
    FLAG("forceVideoOn", forceVideoOn),
    FLAG("onlyOwnerInvite", onlyOwnerInvite),
    FLAG("inoutReminder", inoutReminder),
    FLAG("displayConfNo", displayConfNo),
    FLAG("onlyScheduledCall", onlyScheduledCall),
    FLAG("hrRecord", hrRecord),
    NUMBER("onlyMainImage", onlyMainImage),
    FLAG("addDeviceName", addDeviceName),
    NUMBER("multipleRecord", multipleRecord),
    NUMBER_FLAG("separateRecordAudio", separateRecordAudio),
    NUMBER_FLAG("allowSeparateRecord", allowSeparateRecord),
    NUMBER_FLAG("forceRecord", forceRecord),
    FLAG("transcription", transcription),
    TEXT("mediaEncrypt", mediaEncrypt),
    FLAG("translate", translate),
    NUMBER("watermark", watermark),
    FLAG("enableContentLive", enableContentLive),
    FLAG("enableContentLiveOnHold", enableContentLiveOnHold),
    NUMBER("recordMode", recordMode),
    TEXT("OVRECORDINGRESOLUTION", recordingResolution),
};
#undef FLAG
#undef NUMBER
#undef NUMBER_FLAG
#undef TEXT
// clang-format on

const ConfigField *configField(const std::string &key)
{
    // Returns null for a key outside the table, which the caller treats as something to ignore,
    // not as an error.
    for (const ConfigField &field : configFields) {
        if (key == field.key)
            return &field;
    }
    return nullptr;
}

bool isPassword(const std::string &key)
{
    return key == "password" || key == "meetingControlPassword";
}

// A request's members for the log, passwords hidden: "displayName:… password:*** configs:{a=1,b=true}".
std::string requestLine(const JsonValue &request)
{
    // Each member starts with a space, so the line can be appended directly to the room or meeting
    // number. Members come in key order, since they are kept in a map, not in the order of the
    // request. A request that is no object gives an empty line.
    std::string line;
    for (const auto &[key, value] : request.members) {
        line += " " + key + ":";
        if (isPassword(key)) {
            line += "***";
        } else if (value.kind == Kind::Object) {
            // Passwords are masked at this level as well, as a request may carry them inside an
            // object such as "configs".
            std::string inner;
            for (const auto &[innerKey, innerValue] : value.members)
                inner += (inner.empty() ? "" : ",") + innerKey + "=" +
                         (isPassword(innerKey) ? std::string("***") : innerValue.display());
            line += "{" + inner + "}";
        } else {
            line += value.display();
        }
    }
    return line;
}

// Applies a room update to a copy of the room; the refusal's reason, or empty when the room took it.
std::string applyRoomUpdate(const JsonValue &request, RookSDK::OvCloudMeetingRoomResult &room,
                            std::string &ignored)
{
    // Works through the members in a fixed order and stops at the first bad one. The room may by
    // then hold earlier changes, so the caller must pass a copy and drop it on a refusal. Members
    // missing from the request leave their fields as they were.
    if (request.kind != Kind::Object)
        return "unreadable request";
    const auto member = [&request](const char *key) {
        const auto found = request.members.find(key);
        return found == request.members.end() ? nullptr : &found->second;
    };
    if (const JsonValue *name = member("displayName")) {
        if (name->kind != Kind::Text || name->text.empty())
            return "empty room name";
        // The limit counts characters, not bytes: exactly 30 is accepted, 31 is refused.
        if (characterCount(name->text) > maxRoomNameCharacters)
            return "room name over 30 characters";
        room.displayName = name->text.c_str();
    }
    if (const JsonValue *password = member("password")) {
        // An empty entry password is accepted and leaves the room without one, whereas the host
        // password below must have its six digits.
        if (password->kind != Kind::Text || !(password->text.empty() || isSixDigits(password->text)))
            return "entry password neither empty nor six digits";
        room.password = password->text.c_str();
    }
    if (const JsonValue *password = member("meetingControlPassword")) {
        if (password->kind != Kind::Text || !isSixDigits(password->text))
            return "host password not six digits";
        room.controlPassword = password->text.c_str();
    }
    if (const JsonValue *autoMute = member("autoMute")) {
        if (!autoMute->isIntegral())
            return "auto-mute not a number";
        room.autoMute = int(autoMute->number);
    }
    if (const JsonValue *configs = member("configs")) {
        if (configs->kind != Kind::Object)
            return "configs not an object";
        // A bad entry in "configs" does not refuse the update; its key is added to ignored and the
        // others still apply. For example {"subtitle":1,"watermark":1} sets the watermark and
        // ignores "subtitle", which must be a boolean.
        for (const auto &[key, value] : configs->members) {
            const ConfigField *field = configField(key);
            if (field && value.kind == field->kind && (field->kind != Kind::Number || value.isIntegral()))
                field->write(room.options, value);
            else
                ignored += (ignored.empty() ? "" : ",") + key;
        }
    }
    return {};
}

RookSDK::OvBaseResult baseResult(int code)
{
    RookSDK::OvBaseResult result;
    result.code = code;
    return result;
}

} // namespace

MeetingRoomSimulation::MeetingRoomSimulation(StandInContext &context)
    : context(context)
    , keptRoom(Demo::meetingRoom())
{}

void MeetingRoomSimulation::reset()
{
    keptRoom = Demo::meetingRoom();
}

bool MeetingRoomSimulation::isOwnRoomNumber(const std::string &number) const
{
    // Both conditions count: with another account signed in, even the right number is treated as
    // unknown.
    return context.session.demoAccount && number == keptRoom.meetingNumber.c_str();
}

void MeetingRoomSimulation::getMeetingRoomConfig()
{
    context.calls.note("getMeetingRoomConfig");
    context.later(roomAnswerDelay, [this] {
        RookSDK::OvCloudMeetingRoomResult room;
        // The account is looked at when the answer is due, not when the question was asked, so a
        // sign-out during the delay leads to the refusal.
        if (context.session.demoAccount) {
            room = keptRoom;
            context.log.engine(std::string("getMeetingRoomConfig room:") + room.roomId.c_str());
        } else {
            room.code = ErrorNotSignedIn;
            room.message = "no meeting room";
            context.log.engine("getMeetingRoomConfig refused: not the demo account");
        }
        // The callback borrows the local record, so this relies on send() running it before it
        // returns.
        context.callbacks.send(
            [&room](RookSDK::IRookSDKCallbacks &client) { client.onMeetingRoomConfigResult(room); });
    });
}

void MeetingRoomSimulation::updateConfConfig(const char *configJson, const char *roomId)
{
    context.calls.note("updateConfConfig");
    const std::string room = argumentText(roomId);
    JsonValue request;
    // Parsed on the calling thread, while configJson is still valid. Unreadable text leaves
    // request at its default kind, Other, which applyRoomUpdate() later refuses, so readable is
    // needed for the log line alone.
    const bool readable = readJson(argumentText(configJson), request);
    context.log.engine("updateConfConfig room:" + room +
                       (readable ? requestLine(request) : " unreadable request"));
    context.later(roomUpdateDelay, [this, room, request] {
        int code = 0;
        std::string reason, ignored;
        // The update is tried on this copy, and keptRoom takes it over only when the whole request
        // passed. A valid name followed by a bad password therefore changes nothing.
        RookSDK::OvCloudMeetingRoomResult changed = keptRoom;
        // The room is checked before the request's content: a malformed update for an unknown room
        // answers 1006, not 7004.
        if (!context.session.demoAccount || room != keptRoom.roomId.c_str()) {
            code = ErrorUnknownRoom;
            reason = "unknown room";
        } else if (!(reason = applyRoomUpdate(request, changed, ignored)).empty()) {
            code = ErrorBadRoomInput;
        } else {
            keptRoom = changed;
        }
        // The reason and the ignored keys reach the log only; the client is told just the code.
        context.log.engine("updateConfConfig room:" + room + " answered " + std::to_string(code) +
                           (reason.empty() ? "" : " (" + reason + ")") +
                           (ignored.empty() ? "" : "; ignored " + ignored));
        context.callbacks.send([code](RookSDK::IRookSDKCallbacks &client) {
            client.onUpdateConfConfigResult(baseResult(code));
        });
    });
}

void MeetingRoomSimulation::getConfigForChargeMeeting(const char *number)
{
    context.calls.note("getConfigForChargeMeeting");
    const std::string requested = argumentText(number);
    context.log.engine("getConfigForChargeMeeting number:" + requested);
    context.later(roomAnswerDelay, [this, requested] {
        RookSDK::OvOnlySchemeMeetingInfo info;
        if (isOwnRoomNumber(requested)) {
            // The client receives the switch as the text "true" or "false", although the record
            // keeps a boolean.
            info.onlyScheduledCall = keptRoom.options.onlyScheduledCall ? "true" : "false";
            info.approvalLock = "false";
        } else {
            info.code = ErrorUnknownRoom;
            info.message = "meeting not found";
        }
        context.callbacks.send([&info](RookSDK::IRookSDKCallbacks &client) {
            client.onGetConfConfigAboutScheduledCallResult(info);
        });
    });
}

void MeetingRoomSimulation::updateConfigForChargeMeeting(const char *configJson, const char *number)
{
    context.calls.note("updateConfigForChargeMeeting");
    const std::string requested = argumentText(number);
    JsonValue request;
    const bool readable = readJson(argumentText(configJson), request);
    context.log.engine("updateConfigForChargeMeeting number:" + requested +
                       (readable ? requestLine(request) : " unreadable request"));
    context.later(roomAnswerDelay, [this, requested, request] {
        // Unreadable text and JSON that is no object leave the members empty, so both end up as a
        // missing switch and answer 7004.
        const auto found = request.members.find("onlyScheduledCall");
        int code = 0;
        // The number is checked before the switch. A value such as 1 or "true" is refused, because
        // the kind must be boolean. The accepted value goes into the same option that
        // updateConfConfig() sets through "configs".
        if (!isOwnRoomNumber(requested))
            code = ErrorUnknownRoom;
        else if (found == request.members.end() || found->second.kind != Kind::Bool)
            code = ErrorBadRoomInput;
        else
            keptRoom.options.onlyScheduledCall = found->second.flag;
        context.log.engine("updateConfigForChargeMeeting number:" + requested + " answered " +
                           std::to_string(code));
        context.callbacks.send([code](RookSDK::IRookSDKCallbacks &client) {
            client.onUpdateConfConfigAboutScheduledCallResult(baseResult(code));
        });
    });
}

void MeetingRoomSimulation::getMeetingCapacity(const char *number)
{
    context.calls.note("getMeetingCapacity");
    const std::string requested = argumentText(number);
    context.log.engine("getMeetingCapacity number:" + requested);
    context.later(roomAnswerDelay, [this, requested] {
        RookSDK::OvMeetingCapacityInfo info;
        // The offer is fixed text in three languages and does not depend on the kept record; a
        // number that is not the own room gets code 1006.
        if (isOwnRoomNumber(requested)) {
            info.upgradeEnabled = 1;
            info.upgradeUrl = upgradeUrl;
            info.tipZhCn = "本会议室最多 50 方";
            info.tipZhTw = "本會議室最多 50 方";
            info.tipEn = "Up to 50 participants";
        } else {
            info.code = ErrorUnknownRoom;
            info.message = "meeting not found";
        }
        context.callbacks.send(
            [&info](RookSDK::IRookSDKCallbacks &client) { client.onGetConfCapacityResult(info); });
    });
}

} // namespace StandIn

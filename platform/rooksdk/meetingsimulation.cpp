/*
 * Plays the server's side of a call: a dialled or accepted number leads through a connecting phase
 * to a member list or a refusal, and later changes go out as state, roster, summary, stream and
 * face callbacks. Steps scheduled through later() and after() carry the generation of their call
 * and do nothing once it has moved on. The member list is the shared state; its first entry is the
 * local user, and streams, locks and pictures refer to members by index. The client's layout
 * request is stored, and the placed streams are worked out from it anew whenever streams or
 * pictures are needed.
 */
#include "meetingsimulation.h"

#include "callbackgate.h"
#include "demodata.h"
#include "enginelog.h"
#include "enginethread.h"
#include "scenarios.h"

#include <irooksdkcallbacks.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace StandIn {

namespace {

constexpr int StateConnected = 0;
constexpr int StateEnded = 1;
constexpr int StateConnecting = 2;

constexpr int ErrorWrongPassword = 1005;
constexpr int ErrorInvalidNumber = 1006;
constexpr int ErrorPasswordLocked = 1010;
constexpr int WrongPasswordsBeforeLock = 3;
// Serves twice: as the time in which wrong passwords add up and as the length of the lock that
// follows. It is scaled by the engine thread before use.
constexpr auto PasswordWindow = std::chrono::seconds(60);

constexpr int LayoutSpeaker = 0;
constexpr int LayoutGallery = 1;
constexpr int LayoutLocked = 8;
constexpr int LayoutGalleryPaged = 12;
constexpr int LayoutFloatingShareWindow = 10;
constexpr int LayoutNone = 16;

constexpr int StreamVideoNone = 1;
constexpr int StreamVideoReceived = 5;
constexpr int StreamFlagOwn = 0x08;

// Both types carry the complete member list; the changed entries sent beside it name everyone in a
// full roster and just the affected members otherwise.
constexpr int RosterFull = 0;
constexpr int RosterChanges = 1;

// Where the simulated face sits in a test picture, in 1/10000 of its width and height.
constexpr std::uint16_t FaceLeft = 3500;
// In a picture of 1280 by 720 the face spans 448 to 832 across and 108 to 396 down.
constexpr std::uint16_t FaceTop = 1500;
constexpr std::uint16_t FaceRight = 6500;
constexpr std::uint16_t FaceBottom = 5500;
// A face engine reports what it sees in the pictures it analyses, several a second: the client places the
// faces anew after each change of layout only at the next report.
constexpr int FaceReportMs = 250;

constexpr int SpeakerEnergy = 80;
constexpr int MicrophoneEnergy = 45;

// Fractions of the window, from 0 to 1, with the origin at the top left.
struct Rect
{
    float x, y, width, height;
};

RookSDK::OvString text(const std::string &value)
{
    return RookSDK::OvString(value.c_str(), value.size());
}

// The smallest square-like grid that holds count cells, filled row by row. Five cells need 3
// columns (the square root 2.24 rounded up) and 2 rows, so position 4 starts at x 1/3, y 1/2. The
// count must not be zero, which would divide by zero.
Rect galleryCell(std::size_t position, std::size_t count)
{
    const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    const std::size_t rows = (count + columns - 1) / columns;
    const float width = 1.0f / static_cast<float>(columns);
    const float height = 1.0f / static_cast<float>(rows);
    return {width * static_cast<float>(position % columns), height * static_cast<float>(position / columns),
            width, height};
}

} // namespace

// Standard base64 with padding: "Man" gives "TWFu", "Ma" gives "TWE=", "M" gives "TQ==" and empty
// input gives empty output. Bytes are cast to unsigned first, because a negative char would spread
// its sign bits over the other two bytes of the group.
std::string base64(const std::string &bytes)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size, not i < size - 2, which would wrap around for inputs shorter than
    // two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += digits[v >> 18 & 63];
        out += digits[v >> 12 & 63];
        out += digits[v >> 6 & 63];
        out += digits[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2)
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += digits[v >> 18 & 63];
        out += digits[v >> 12 & 63];
        out += rest == 2 ? digits[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

MeetingSimulation::MeetingSimulation(EngineThread &thread, const CallbackGate &callbacks, EngineLog &log,
                                     std::function<void()> picturesChanged)
    : thread(thread)
    , callbacks(callbacks)
    , log(log)
    , picturesChanged(std::move(picturesChanged))
{}

// Defined here, where Scenario is a complete type, because destroying the owned scenarios needs
// its destructor.
MeetingSimulation::~MeetingSimulation() = default;

// Returns to the state before any call without telling the client, unlike end(). It also forgets
// what outlasts a single call: the scenarios, the password attempts and locks, and the remote
// render ids.
void MeetingSimulation::reset()
{
    ++generation;
    phase = Phase::Idle;
    call = {};
    meeting = nullptr;
    callee = nullptr;
    // scenario points into scenarios, so it is cleared before its owner goes.
    scenario = nullptr;
    scenarios.clear();
    members.clear();
    publishStatistics();
    layout.clear();
    lockedMembers.clear();
    remoteRenderIds.clear();
    faceKinds.clear();
    reportingFaces = false;
    cameras.clear();
    followingCameras = false;
    wrongPasswords.clear();
    passwordLockedUntil.clear();
    handRaised = false;
    forcedMute = false;
    speakRequests.clear();
    recordingsFolder.clear();
    recordingBizId.clear();
    recordingFile.clear();
}

// Runs the step only if the generation is still the one at scheduling. A step set for two seconds
// after connecting is thus dropped when the user hangs up after one, and steps need not test for
// that themselves.
void MeetingSimulation::later(int delayMs, void (MeetingSimulation::*step)())
{
    const std::uint64_t scheduledFor = generation;
    thread.post(delayMs, [this, scheduledFor, step] {
        if (scheduledFor == generation)
            (this->*step)();
    });
}

// The same guard as later(), for steps that carry values of their own.
void MeetingSimulation::after(int delayMs, std::function<void()> step)
{
    const std::uint64_t scheduledFor = generation;
    thread.post(delayMs, [this, scheduledFor, step = std::move(step)] {
        if (scheduledFor == generation)
            step();
    });
}

// Has no generation check: the step also runs when the call has ended or another has begun, so it
// must not assume the call it was scheduled in.
void MeetingSimulation::afterAnyCall(int delayMs, std::function<void()> step)
{
    thread.post(delayMs, std::move(step));
}

Scenario *MeetingSimulation::scenarioOf(const ScriptedMeeting *dialled)
{
    if (!dialled || !dialled->script)
        return nullptr;
    // One scenario is made per scripted meeting, at its first dialling, and kept until reset().
    // Dialling the meeting again meets the same object with whatever it remembers. A number
    // without a script gives null.
    std::unique_ptr<Scenario> &made = scenarios[dialled];
    if (!made)
        made = dialled->script(*this);
    return made.get();
}

void MeetingSimulation::dial(const DialRequest &request)
{
    if (phase != Phase::Idle)
        end("STATE:200"); // a real engine leaves the current call before it dials the next one
    // Bumped even when no call was running, so steps left from before this dialling are void.
    ++generation;
    phase = Phase::Connecting;
    captionLanguage = 0;
    call = request;
    meeting = findScriptedMeeting(request.number);
    scenario = scenarioOf(meeting);
    // At most one of meeting and callee is set. With neither, settle() reports the number as not
    // found.
    callee = meeting ? nullptr : Demo::findPerson(request.number);
    log.engine("makeCall " + request.number + (request.password.empty() ? "" : " (with a password)"));
    // Both delays start now, so the connecting report does not postpone the outcome.
    later(connectingDelay, &MeetingSimulation::reportConnecting);
    later(outcomeDelay, &MeetingSimulation::settle);
}

void MeetingSimulation::acceptInvitation(const DialRequest &request)
{
    // The accepted call takes the current one's place: the client hears of the new call only.
    if (phase != Phase::Idle)
        leave("STATE:200");
    ++generation;
    phase = Phase::Connecting;
    captionLanguage = 0;
    call = request;
    meeting = findScriptedMeeting(request.number);
    scenario = scenarioOf(meeting);
    callee = meeting ? nullptr : Demo::findPerson(request.number);
    log.engine("acceptCall " + request.number);
    // Goes straight to connect(): an accepted invitation has no connecting report and skips the
    // checks of settle(), the password among them.
    later(outcomeDelay, &MeetingSimulation::connect);
}

void MeetingSimulation::reportConnecting()
{
    sendState(stateRecord(StateConnecting));
}

void MeetingSimulation::settle()
{
    // The order of the checks decides which error is reported when several apply: sharing first,
    // then a person's number, an unknown number, the password lock, the password itself and last
    // the scenario's own refusal.
    if (const int refusal = shareRefusal(call)) {
        fail(refusal, "SIG:403", "content cannot be shared with this number", false);
    } else if (!meeting && callee) {
        log.engine(std::string("calling ") + callee->displayName);
        later(personAnswersAfter, &MeetingSimulation::personAnswers);
    } else if (!meeting) {
        fail(ErrorInvalidNumber, "SIG:404", "meeting not found", false);
    } else if (passwordLockedUntil.count(call.number) && Clock::now() < passwordLockedUntil[call.number]) {
        // Tested before the password is compared, so the right password is refused as well until
        // the lock has run out.
        fail(ErrorPasswordLocked, "InvalidConfPasswd", "too many wrong passwords", true);
    } else if (*meeting->password && call.password != meeting->password) {
        // A meeting whose password is empty does not get here, whatever the user typed.
        failWrongPassword();
    } else if (scenario && scenario->refuses()) {
    } else {
        // Not reached when the scenario refuses: the empty branch before it ends the chain without
        // a connection.
        connect();
    }
}

// A missing password is no attempt; the third wrong one within a minute locks the meeting for a minute.
void MeetingSimulation::failWrongPassword()
{
    if (call.password.empty()) {
        fail(ErrorWrongPassword, "InvalidConfPasswd", "meeting password missing or wrong", true);
        return;
    }
    const Clock::time_point now = Clock::now();
    // Scaled like the thread's other times, so that the window keeps its proportion to the
    // simulated delays.
    const Clock::duration window = thread.scaled(PasswordWindow);
    std::vector<Clock::time_point> &attempts = wrongPasswords[call.number];
    // Drops attempts older than the window before counting the new one. Unscaled, wrong passwords
    // at 0, 20 and 50 s lock the meeting until 110 s. With the third at 70 s the first has
    // expired, two remain and the answer is an ordinary wrong password.
    attempts.erase(std::remove_if(attempts.begin(), attempts.end(),
                                  [now, window](Clock::time_point at) { return now - at > window; }),
                   attempts.end());
    attempts.push_back(now);
    if (static_cast<int>(attempts.size()) >= WrongPasswordsBeforeLock) {
        // Emptied as the lock begins, so after it ends three new wrong passwords are needed for
        // the next one.
        attempts.clear();
        passwordLockedUntil[call.number] = now + window;
        fail(ErrorPasswordLocked, "InvalidConfPasswd", "too many wrong passwords", true);
        return;
    }
    fail(ErrorWrongPassword, "InvalidConfPasswd", "meeting password missing or wrong", true);
}

// Ends an attempt that did not connect. The new generation voids the steps still scheduled for it,
// and phase is Idle before the client hears anything. The client gets the error code first, then
// the ended state with the details.
void MeetingSimulation::fail(int sdkError, const char *reason, const char *description, bool invalidPassword)
{
    log.engine("call " + call.number + " failed: " + reason);
    RookSDK::OvCallStateInfo state = stateRecord(StateEnded);
    state.sdkError = sdkError;
    state.disconnectReason = reason;
    state.errorDesc = description;
    state.invalidPwd = invalidPassword;
    ++generation;
    phase = Phase::Idle;
    callbacks.send([sdkError](RookSDK::IRookSDKCallbacks &target) { target.onCallError(sdkError); });
    sendState(state);
}

void MeetingSimulation::personAnswers()
{
    // Scheduled by settle() only when callee is set, and the generation check drops it if another
    // call has replaced that one.
    log.engine(std::string(callee->displayName) + " answers");
    connect();
}

void MeetingSimulation::connect()
{
    phase = Phase::Connected;
    members.clear();
    // The local user must come first: muting changes member 0, and the energy report and the
    // floating window read the front entry.
    Member local;
    local.callUri = call.localCallUri;
    local.displayName = call.localName;
    local.deviceType = "SOFT";
    local.audioMuted = call.audioMuted;
    local.videoMuted = call.videoMuted;
    local.local = true;
    members.push_back(local);
    for (const Demo::Person &person : Demo::participants()) {
        // In a call to a person, only that person is taken from the demo participants, and the
        // loop below adds no one.
        if (callee && std::string(person.callUri) != callee->callUri)
            continue;
        Member member;
        member.callUri = person.callUri;
        member.displayName = person.displayName;
        member.deviceType = person.deviceType;
        member.department = person.department;
        member.audioMuted = person.audioMuted;
        member.videoMuted = person.videoMuted;
        members.push_back(member);
    }
    // Fills a meeting up with generated people. The list already holds the local user, so its size
    // is the number of the next participant. With 5 named people and a count of 12, n runs from 6
    // to 12 and the list ends at 13 entries, the local user included.
    for (int n = static_cast<int>(members.size()); !callee && n <= Demo::participantCount(); ++n) {
        Member member;
        member.callUri = Demo::generatedParticipantCallUri(n);
        member.displayName = Demo::generatedParticipantName(n);
        member.deviceType = "SOFT";
        member.audioMuted = true;
        member.videoMuted = n % 2 != 0; // every second one has the camera on
        members.push_back(member);
    }
    log.engine("call " + call.number + " connected, " + std::to_string(members.size()) + " members");

    // These may still hold values from the previous call, since leave() does not clear them. They
    // must be reset before the reports below are built from them.
    handRaised = false;
    forcedMute = false;
    speakRequests.clear();
    // The largest size_t matches no member index and so stands for nobody sharing.
    contentSharer = static_cast<std::size_t>(-1);
    remoteShareStrokes.clear();
    localContentShared = false;
    listening.store(-1);
    // The scenario's joins() runs before the first reports are built, so they reflect what it sets
    // up; its connected() comes after they have been sent.
    if (scenario)
        scenario->joins();
    // A call reported connected has its figures: a question right after the report finds them.
    publishStatistics();
    sendRenameAuthority();
    sendWholeMeeting();
    sendFaces();
    keepReportingFaces();
    startChat();
    later(bobUnmutesAfter, &MeetingSimulation::bobUnmutes);
    later(chenStartsVideoAfter, &MeetingSimulation::chenStartsVideo);
    later(energyInterval, &MeetingSimulation::reportEnergy);
    if (scenario)
        scenario->connected();
    // Unset, zero, negative or non-numeric text schedules nothing. "5" aborts the process 5 s into
    // the call, before scaling, and the abort is dropped if the call ends earlier.
    const char *abortAfter = std::getenv("ROOKSDK_STANDIN_ABORT_AFTER");
    const int abortSeconds = abortAfter ? std::atoi(abortAfter) : 0;
    if (abortSeconds > 0)
        later(abortSeconds * 1000, &MeetingSimulation::crashLikeAnEngine);
}

// The connected state goes first, so the client knows of the call before its conference, roster
// and streams arrive. Every member is listed as changed.
void MeetingSimulation::sendWholeMeeting()
{
    sendState(stateRecord(StateConnected));
    sendConference();
    std::vector<std::size_t> everyone;
    for (std::size_t i = 0; i < members.size(); ++i)
        everyone.push_back(i);
    sendRoster(RosterFull, everyone);
    sendStreams();
    picturesChanged();
}

// A crashing engine takes the client's process with it; the resume keys keep their empty end reason.
void MeetingSimulation::crashLikeAnEngine()
{
    log.engine("the engine aborts the process");
    std::abort();
}

void MeetingSimulation::reportEnergy()
{
    if (phase != Phase::Connected)
        return;
    publishStatistics();
    // The active speaker, then everyone who opened the microphone during the call, in member order.
    const std::size_t active = activeSpeaker();
    std::vector<RookSDK::OvSpeakersInfoPut> entries;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member &member = members[i];
        // With all remote microphones closed, activeSpeaker() returns 0. That is the local user,
        // who is skipped here, so no speaker report goes out.
        if (member.local || member.audioMuted || (i != active && !member.unmutedInCall))
            continue;
        RookSDK::OvSpeakersInfoPut entry;
        entry.energy = SpeakerEnergy;
        entry.callUri = member.callUri.c_str();
        entry.displayName = member.displayName.c_str();
        entries.push_back(entry);
    }
    if (!entries.empty()) {
        RookSDK::OvArray<RookSDK::OvSpeakersInfoPut> speakers(entries.data(), int(entries.size()));
        callbacks.send(
            [&speakers](RookSDK::IRookSDKCallbacks &target) { target.onSpeakersChanged(speakers); });
    }
    // The user's own microphone level is reported separately, and only while it is open.
    if (!members.empty() && !members.front().audioMuted)
        callbacks.send(
            [](RookSDK::IRookSDKCallbacks &target) { target.onMicEnergyChanged(MicrophoneEnergy); });
    // The report schedules itself again; the chain ends with the call, because the next generation
    // drops the pending step.
    later(energyInterval, &MeetingSimulation::reportEnergy);
}

// Answers for any number with code 0 and a general join link. Only when the client is connected to
// the scripted meeting with that number does the record also get its id, its subject in base64,
// its password and a link in another form.
RookSDK::OvMeetingRoomInfoForInstant MeetingSimulation::instantRoomInfo(const std::string &number) const
{
    RookSDK::OvMeetingRoomInfoForInstant info;
    info.code = 0;
    info.number = number.c_str();
    info.meetingLink = ("https://standin.velmora.invalid/j/" + number + "?mt=1&from=pc").c_str();
    if (phase == Phase::Connected && meeting && call.number == number) {
        info.inMeeting = true;
        info.meetingId = meeting->meetingId;
        info.subject = base64(meeting->title).c_str();
        info.meetingLink = ("tamaro://joinmeeting?number=" + number).c_str();
        info.password = meeting->password;
    }
    return info;
}

void MeetingSimulation::hangUp()
{
    if (phase == Phase::Idle)
        return;
    end("STATE:200");
}

// For a hang-up decided earlier: askedFor is the generation at that time, so a call that has begun
// since is left alone.
void MeetingSimulation::hangUp(std::uint64_t askedFor)
{
    if (askedFor == generation)
        hangUp();
}

// Leaves the call and tells the client. The state goes out after leave(), so phase is already Idle
// if the client asks something in reply.
void MeetingSimulation::end(const char *reason)
{
    RookSDK::OvCallStateInfo state = stateRecord(StateEnded);
    state.disconnectReason = reason;
    leave(reason);
    sendState(state);
    picturesChanged();
    writeHostPageState();
}

// Clears the call without a state report, which lets acceptInvitation() swap calls quietly. The
// records call, meeting and callee keep their values until the next dialling, so code that reads
// them has to test phase as well.
void MeetingSimulation::leave(const char *reason)
{
    log.engine("call " + call.number + " ended: " + reason);
    finishLocalRecording(); // the recording ends with the call
    ++generation;
    phase = Phase::Idle;
    members.clear();
    publishStatistics();
    layout.clear(); // the next call's windows ask anew
    lockedMembers.clear();
    faceKinds.clear();
    // The steps that would clear the two repeat flags are dropped with the old generation. Left
    // set, the flags would keep the face reports and camera pictures of the next call from
    // starting.
    reportingFaces = false;
    cameras.clear();
    followingCameras = false;
}

// Returns the size of the list for an unknown address; changeMember() takes that as no member and
// does nothing.
std::size_t MeetingSimulation::memberIndex(const std::string &callUri) const
{
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].callUri == callUri)
            return i;
    }
    return members.size();
}

// By address: the host may have removed someone before.
void MeetingSimulation::bobUnmutes()
{
    // The unmutedInCall mark keeps him in the energy reports even when another member counts as
    // the active speaker. In a call he is not part of, nothing happens.
    changeMember(memberIndex(Demo::bobUri), [](Member &bob) {
        bob.audioMuted = false;
        bob.unmutedInCall = true;
    });
}

void MeetingSimulation::chenStartsVideo()
{
    // Relies on the order of the demo participants: the third entry must stay the person meant
    // here.
    changeMember(memberIndex(Demo::participants()[2].callUri), [](Member &chen) { chen.videoMuted = false; });
}

// The common way to alter one member: applies the change, then reports it. Outside a connected
// call and for an index past the end it does nothing, so callers need not check either.
void MeetingSimulation::changeMember(std::size_t index, const std::function<void(Member &)> &change)
{
    if (phase != Phase::Connected || index >= members.size())
        return;
    change(members[index]);
    reportMemberChanges({index});
}

// The indexes must be valid, as sendRoster() reads the members without checking.
void MeetingSimulation::reportMemberChanges(const std::vector<std::size_t> &changed)
{
    sendRoster(RosterChanges, changed);
    // The server refreshes the member summary with every change of a member, and the streams, which
    // carry each participant's microphone and name to the tiles.
    sendMemberSummary();
    sendStreams();
    picturesChanged();
    sendFaces();
}

void MeetingSimulation::setCaptionLanguage(int language)
{
    if (language == captionLanguage)
        return;
    captionLanguage = language;
    log.engine("AI caption language " + std::to_string(language));
}

int MeetingSimulation::endGroup(const std::string &meetingId, const std::string &number)
{
    // The scenario is asked last, so its endGroup() runs only when both the meeting id and the
    // number match the current call. Returns 0 when it agrees and 1 for a refusal.
    if (!scenario || !meeting || number != call.number || meetingId != meeting->meetingId ||
        !scenario->endGroup()) {
        log.engine("endGroup refused: no breakout group of " + meetingId + "/" + number);
        return 1;
    }
    return 0;
}

void MeetingSimulation::addMember(Member member)
{
    // Appended at the end so that indexes held elsewhere, such as the sharer's and the locked
    // members', still mean the same people.
    members.push_back(std::move(member));
    sendRoster(RosterChanges, {members.size() - 1});
    sendConference();
    sendStreams();
    picturesChanged();
}

void MeetingSimulation::setLayout(std::vector<LayoutRequest> requests)
{
    // A locked position names a place in the window's current answer: resolve it before the answer changes.
    const std::vector<PlacedStream> current = placedStreams();
    for (const LayoutRequest &request : requests) {
        if (request.mode != LayoutLocked)
            continue;
        bool answered = false;
        for (const PlacedStream &placed : current) {
            if (placed.stream.dataSourceId.c_str() != request.windowId)
                continue;
            answered = true;
            // If the window has an answer but no stream at that position, the earlier lock stays.
            // Otherwise position 2 of a gallery page locks the member shown third on that page,
            // not the third in the roster.
            if (placed.stream.positionIndex == request.lockedPosition)
                lockedMembers[request.windowId] = placed.member;
        }
        // A window without an answer yet names a participant by roster order.
        if (!answered && request.lockedPosition >= 0)
            lockedMembers[request.windowId] = static_cast<std::size_t>(request.lockedPosition);
    }
    // Stored even before the call connects; connect() then answers it with its first stream
    // report.
    layout = std::move(requests);
    if (phase != Phase::Connected)
        return;
    sendStreams();
    // The windows now show other participants: each gets its own picture at once.
    picturesChanged();
}

void MeetingSimulation::setRemoteRenderIds(std::vector<unsigned> ids)
{
    // Kept outside a call too, and applied when the next one sends its streams.
    remoteRenderIds = std::move(ids);
    if (phase != Phase::Connected)
        return;
    sendStreams();
    picturesChanged();
}

void MeetingSimulation::setLocalAudioMuted(bool muted)
{
    // Also stored in the call record, so a choice made while still connecting is taken over by
    // connect(), when there is no member to change yet.
    call.audioMuted = muted;
    changeMember(0, [muted](Member &self) { self.audioMuted = muted; });
}

void MeetingSimulation::setLocalVideoMuted(bool muted)
{
    call.videoMuted = muted;
    changeMember(0, [muted](Member &self) { self.videoMuted = muted; });
}

void MeetingSimulation::setFaceRecognition(int kind, bool on)
{
    // Switching a kind off needs no further step: once the set is empty, the next repeat ends the
    // chain.
    if (!on) {
        faceKinds.erase(kind);
        return;
    }
    faceKinds.insert(kind);
    // The new kind is reported at once instead of waiting for the next repeat. If the call is not
    // connected yet, connect() sends the faces itself.
    if (phase == Phase::Connected) {
        sendFaces(kind);
        keepReportingFaces();
    }
}

void MeetingSimulation::keepReportingFaces()
{
    // The flag allows one repeat chain at a time. Without it, each newly switched-on kind would
    // start another and the reports would multiply.
    if (reportingFaces || faceKinds.empty())
        return;
    reportingFaces = true;
    later(FaceReportMs, &MeetingSimulation::reportFacesAgain);
}

void MeetingSimulation::reportFacesAgain()
{
    // Cleared first, or keepReportingFaces() would take the chain as still running and not
    // schedule the next round.
    reportingFaces = false;
    if (phase != Phase::Connected)
        return;
    sendFaces();
    keepReportingFaces();
}

void MeetingSimulation::steerCamera(const std::string &callUri, int command, int speed)
{
    const std::string request = "far-end camera " + callUri + " command " + std::to_string(command) + " (" +
                                std::to_string(speed) + ")";
    if (phase != Phase::Connected) {
        log.engine(request + " refused: no meeting");
        return;
    }
    if (callUri != Demo::aliceUri) {
        log.engine(request + " refused: that camera cannot be steered");
        return;
    }
    // apply() both checks and starts the command; false means it does not know it. The camera's
    // entry is created by the first command sent to it.
    if (!cameras[callUri].apply(command, FarEndCamera::Clock::now())) {
        log.engine(request + " refused: no such command");
        return;
    }
    log.engine(request);
    picturesChanged();
    followTurningCameras();
}

void MeetingSimulation::followTurningCameras()
{
    bool turning = false;
    for (const auto &entry : cameras)
        turning = turning || entry.second.isMoving();
    // One redraw chain serves all cameras, so further commands while one is turning start no
    // second chain.
    if (!turning || followingCameras)
        return;
    followingCameras = true;
    // The picture is refreshed before the movement is tested again, so the position in which a
    // camera comes to rest is drawn too.
    after(100, [this] {
        followingCameras = false;
        picturesChanged();
        followTurningCameras();
    });
}

void MeetingSimulation::sendFaces() const
{
    for (int kind : faceKinds)
        sendFaces(kind);
}

void MeetingSimulation::sendFaces(int kind) const
{
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member &member = members[i];
        // The local user and members with the camera off have no face to report. The others get
        // one callback each, with the member's index as the face id.
        if (member.local || member.videoMuted)
            continue;
        RookSDK::OvFace face;
        face.isLocal = false;
        face.sourceId = text(member.callUri);
        face.type = kind;
        face.details = RookSDK::OvArray<RookSDK::OvFaceDetailInfo>(1);
        RookSDK::OvFaceDetailInfo &detail = face.details[0];
        detail.id = static_cast<std::int32_t>(i);
        detail.position = {static_cast<std::int32_t>(i), FaceLeft, FaceTop, FaceRight, FaceBottom};
        detail.text1 = text(member.displayName);
        detail.text5 = text(member.department);
        callbacks.send([&face](RookSDK::IRookSDKCallbacks &target) { target.onAIFaceInfoResult(face); });
    }
}

std::map<unsigned, TestPicture> MeetingSimulation::remotePictures() const
{
    std::map<unsigned, TestPicture> pictures;
    if (phase != Phase::Connected)
        return pictures;
    for (const PlacedStream &placed : placedStreams()) {
        const Member &member = members[placed.member];
        // Render id 0 means the stream has no place to be drawn.
        if (member.videoMuted || placed.stream.renderId == 0)
            continue;
        TestPicture picture{member.displayName, member.callUri, static_cast<int>(placed.member)};
        const auto camera = cameras.find(member.callUri);
        // Only a camera that has been steered has an entry here; the other pictures keep their
        // default pan, tilt and zoom.
        if (camera != cameras.end()) {
            const FarEndCamera::Clock::time_point now = FarEndCamera::Clock::now();
            const FarEndCamera::Position position = camera->second.at(now);
            picture.pan = static_cast<int>(position.pan);
            picture.tilt = static_cast<int>(position.tilt);
            picture.zoom = static_cast<int>(position.zoom);
            picture.subtitle += " " + camera->second.label(now);
        }
        pictures[placed.stream.renderId] = picture;
    }
    // Must follow the loop: the content's entry there carries the sharer's index and would leave
    // the sharer's camera picture under this id.
    if (isContentShared() && contentRenderId != 0)
        pictures[contentRenderId] = contentPicture();
    return pictures;
}

// The remote pool's ids go to the remote streams in the order they are listed, window after window, so no
// cell is asked to show in two windows at once and every page of a large gallery shows video. The client
// places its own video itself.
void MeetingSimulation::assignRenderIds(std::vector<PlacedStream> &placed) const
{
    // With the ids 11 and 12 and a list of the own stream and three remote ones, the result is 0,
    // 11, 12, 0. The own stream and shared content use up no id.
    std::size_t next = 0;
    for (PlacedStream &entry : placed) {
        if (entry.stream.isContent) {
            entry.stream.renderId = contentRenderId;
            continue;
        }
        if (members[entry.member].local) {
            entry.stream.renderId = 0;
            continue;
        }
        entry.stream.renderId = next < remoteRenderIds.size() ? remoteRenderIds[next] : 0;
        ++next;
    }
}

RookSDK::OvCallStateInfo MeetingSimulation::stateRecord(int callState) const
{
    RookSDK::OvCallStateInfo state;
    state.callState = callState;
    // A point-to-point call has no meeting number: the dialled number is the record's fallback number.
    state.number = callee ? "" : text(call.number);
    if (callee) {
        state.fallbackNumber = text(call.number);
        state.numberTypeValue = "1"; // the peer is a soft client
    }
    state.numberType = callee ? callee->deviceType : "CONFERENCE";
    state.displayName = meeting  ? text(meeting->title)
                        : callee ? text(callee->displayName)
                                 : text(call.number);
    // The connecting record leaves the id out; the connected and ended ones carry it.
    if (meeting && callState != StateConnecting)
        state.meetingId = meeting->meetingId;
    if (callState == StateConnected && scenario)
        scenario->markConnected(state);
    return state;
}

void MeetingSimulation::sendState(const RookSDK::OvCallStateInfo &state) const
{
    // The record is passed by reference, which holds only if send() runs the callback before
    // returning; the other reports here rely on the same.
    callbacks.send([&state](RookSDK::IRookSDKCallbacks &target) { target.onCallStateChanged(state); });
}

void MeetingSimulation::sendConference() const
{
    if (!meeting) {
        sendMemberSummary(); // a point-to-point call has no conference, only its two members
        return;
    }

    RookSDK::OvConfProperty property;
    property.flag5 = meeting->liveTranscription;
    // Every scripted meeting lets its participants annotate shared content.
    property.enableContentLive = true;
    RookSDK::OvConfMgmtInfo management;
    management.chairmanUri = meeting->chairmanUri;
    management.confMgmtUrl = hostControlUrl().c_str();
    management.muteSpk = "off";
    // The record repeats the meeting's state; a microphone action ("mute", "unmute", "forcemute") is
    // only sent when the host acts (sendMicPolicy), so a join or a share change keeps the user's choice.
    management.muteMic = "";
    management.disableMute = forcedMute;
    using Client = RookSDK::IRookSDKCallbacks;
    callbacks.send([&property](Client &target) { target.onConfPropertyChanged(property); });
    callbacks.send([&management](Client &target) { target.onConfMgmtChanged(management); });
    sendMemberSummary();
    writeHostPageState();
}

void MeetingSimulation::sendMemberSummary() const
{
    RookSDK::OvConfInfo info;
    info.chairman = meeting ? meeting->chairmanUri : ""; // a point-to-point call has no chairman
    // The totals include the local user, so a call to a person counts two.
    info.totalPeopleNum = static_cast<int>(members.size());
    info.totalEpCount = static_cast<int>(members.size());
    info.totalDisplayPeopleNum = static_cast<int>(members.size());
    info.holdCount = waitingGuests();
    // While content is shared, contentSharer must be a valid index, since it is used here without
    // a check.
    if (isContentShared()) {
        info.hasContent = 1;
        info.text2 = members[contentSharer].callUri.c_str();
        info.text4 = members[contentSharer].displayName.c_str();
    }
    info.joinedMembers.entries =
        RookSDK::OvArray<RookSDK::OvConfMemberEntry>(static_cast<int>(members.size()));
    for (std::size_t i = 0; i < members.size(); ++i) {
        info.joinedMembers.entries[static_cast<int>(i)].callUri = members[i].callUri.c_str();
        info.joinedMembers.entries[static_cast<int>(i)].displayName = members[i].displayName.c_str();
    }
    callbacks.send([&info](RookSDK::IRookSDKCallbacks &target) { target.onConfInfoChanged(info); });
}

void MeetingSimulation::sendRoster(int rosterType, const std::vector<std::size_t> &changed) const
{
    auto entryOf = [this](std::size_t index) {
        const Member &member = members[index];
        RookSDK::OvRosterEntry entry;
        entry.callUri = text(member.callUri);
        entry.displayName = text(member.displayName);
        entry.deviceType = text(member.deviceType);
        entry.audioMuted = member.audioMuted;
        entry.videoMuted = member.videoMuted;
        return entry;
    };
    RookSDK::OvRosterInfo roster;
    // The complete list goes out even for a single change; changedEntries repeats the affected
    // members so the client can tell which ones to look at.
    roster.entries = RookSDK::OvArray<RookSDK::OvRosterEntry>(static_cast<int>(members.size()));
    for (std::size_t i = 0; i < members.size(); ++i)
        roster.entries[static_cast<int>(i)] = entryOf(i);
    roster.changedEntries = RookSDK::OvArray<RookSDK::OvRosterEntry>(static_cast<int>(changed.size()));
    for (std::size_t i = 0; i < changed.size(); ++i)
        roster.changedEntries[static_cast<int>(i)] = entryOf(changed[i]);
    roster.rosterType = rosterType;
    roster.totalNum = static_cast<int>(members.size());
    callbacks.send([&roster](RookSDK::IRookSDKCallbacks &target) { target.onRosterChanged(roster); });
    writeHostPageState();
}

void MeetingSimulation::sendStreams() const
{
    const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> list = streams();
    callbacks.send([&list](RookSDK::IRookSDKCallbacks &target) { target.onVideoStreamChanged(list); });
}

RookSDK::OvArray<RookSDK::OvVideoStreamInfo> MeetingSimulation::streams() const
{
    std::vector<RookSDK::OvVideoStreamInfo> list;
    for (const PlacedStream &placed : placedStreams())
        list.push_back(placed.stream);
    // The user's own shared content is added after the placed streams, so it takes no part in the
    // window positions or the render id assignment.
    if (localContentShared && !isHeld())
        list.push_back(localContentStream());
    return RookSDK::OvArray<RookSDK::OvVideoStreamInfo>(list.data(), static_cast<int>(list.size()));
}

std::vector<MeetingSimulation::PlacedStream> MeetingSimulation::placedStreams() const
{
    std::vector<PlacedStream> placed;
    if (isHeld())
        return placed; // nothing of the meeting reaches the waiting room
    if (layout.empty()) {
        // Until the client asks for a layout the streams are reported unplaced.
        if (isContentShared())
            placed.push_back({contentStream(0), contentSharer});
        // Window 0 does not exist while the layout is empty, and streamOf() then leaves the window
        // id blank.
        for (std::size_t i = 0; i < members.size(); ++i)
            placed.push_back({streamOf(i, 0, LayoutSpeaker), i});
    }
    for (std::size_t window = 0; window < layout.size(); ++window)
        appendWindowStreams(window, placed);
    assignRenderIds(placed);
    return placed;
}

// The streams of one layout window carry that window's id as their data source, which is what the client
// groups them by, the answered layout mode as their stream type and their place in the window's list as
// their position. Page 1 is the speaker view, so gallery page p (p >= 2, index p - 1) shows the
// participants from (p - 2) pages on, and a paged request for index 0 (back to the first page) is
// answered with the speaker view.
void MeetingSimulation::appendWindowStreams(std::size_t window, std::vector<PlacedStream> &out) const
{
    const LayoutRequest &request = layout[window];
    const std::size_t count = members.size();
    if (request.mode == LayoutNone || count == 0)
        return;
    // Positions start at 0 in each window and follow the order of placing. setLayout() later finds
    // a locked member by this number.
    int position = 0;
    auto place = [&out, &position](RookSDK::OvVideoStreamInfo stream, std::size_t member) {
        stream.positionIndex = position++;
        out.push_back({stream, member});
    };
    if (request.mode == LayoutLocked) {
        const auto found = lockedMembers.find(request.windowId);
        // Without a lock, or when the locked index is past the end of the list, the window shows
        // member 0.
        const std::size_t locked = found != lockedMembers.end() && found->second < count ? found->second : 0;
        RookSDK::OvVideoStreamInfo stream = streamOf(locked, window, LayoutLocked);
        stream.width = stream.height = 1.0f;
        place(stream, locked);
        return;
    }
    if (request.mode == LayoutFloatingShareWindow) {
        // The floating window while sharing: the own camera while it is on, else the active speaker.
        const std::size_t shown = !members.front().videoMuted ? 0 : activeSpeaker();
        RookSDK::OvVideoStreamInfo stream = streamOf(shown, window, request.mode);
        stream.width = stream.height = 1.0f;
        place(stream, shown);
        return;
    }
    // While content is shared, a gallery window shows only the content, filling it.
    if ((request.mode == LayoutGallery || request.mode == LayoutGalleryPaged) && isContentShared()) {
        RookSDK::OvVideoStreamInfo content = contentStream(window);
        content.width = content.height = 1.0f;
        place(content, contentSharer);
        return;
    }
    const bool firstPage = request.mode == LayoutGalleryPaged && request.pageIndex == 0;
    if ((request.mode == LayoutGallery || request.mode == LayoutGalleryPaged) && !firstPage) {
        const std::size_t perPage =
            request.cellsPerPage > 0 ? static_cast<std::size_t>(request.cellsPerPage) : count;
        // With 30 members and 9 cells, index 1 shows members 0 to 8 and index 4 shows 27 to 29. An
        // index past the last page starts at the end of the list and places nothing. Without a
        // cell count, one page holds everyone.
        const std::size_t page = static_cast<std::size_t>(std::max(request.pageIndex - 1, 0));
        const std::size_t first = std::min(count, page * perPage);
        const std::size_t last = std::min(count, first + perPage);
        for (std::size_t i = first; i < last; ++i) {
            RookSDK::OvVideoStreamInfo stream = streamOf(i, window, LayoutGallery);
            // The grid is sized by the cells on this page, so the three members of a last page
            // share the window in 2 columns and 2 rows.
            const Rect cell = galleryCell(i - first, last - first);
            stream.x = cell.x;
            stream.y = cell.y;
            stream.width = cell.width;
            stream.height = cell.height;
            place(stream, i);
        }
        return;
    }
    // Every other mode shows the active speaker (or the shared content) large above a row of the others, as
    // many as a page holds.
    const int answered = firstPage ? LayoutSpeaker : request.mode;
    if (isContentShared()) {
        // Beside content the row starts at member 0 and leaves nobody out, the sharer and the
        // local user included. Four members with three cells per page give three thumbnails, each
        // a third of the width.
        const std::size_t thumbnails = std::min(
            count, request.cellsPerPage > 0 ? static_cast<std::size_t>(request.cellsPerPage) : count);
        RookSDK::OvVideoStreamInfo content = contentStream(window);
        content.width = 1.0f;
        content.height = thumbnails > 0 ? 0.8f : 1.0f;
        place(content, contentSharer);
        for (std::size_t i = 0; i < thumbnails; ++i) {
            RookSDK::OvVideoStreamInfo thumbnail = streamOf(i, window, answered);
            thumbnail.width = 1.0f / static_cast<float>(thumbnails);
            thumbnail.height = 0.2f;
            thumbnail.x = thumbnail.width * static_cast<float>(i);
            thumbnail.y = 0.8f;
            place(thumbnail, i);
        }
        return;
    }
    const std::size_t speaker = activeSpeaker();
    // One fewer than the members, as the speaker is shown large; the early return for an empty
    // list keeps the subtraction from wrapping. A lone member gets no row and the full height.
    const std::size_t thumbnails = std::min(
        count - 1, request.cellsPerPage > 0 ? static_cast<std::size_t>(request.cellsPerPage) : count);
    RookSDK::OvVideoStreamInfo main = streamOf(speaker, window, answered);
    main.width = 1.0f;
    main.height = thumbnails > 0 ? 0.8f : 1.0f;
    place(main, speaker);
    std::size_t slot = 0;
    // slot counts placed thumbnails, not members, so skipping the speaker leaves no gap in the
    // row.
    for (std::size_t i = 0; i < count && slot < thumbnails; ++i) {
        if (i == speaker)
            continue;
        RookSDK::OvVideoStreamInfo thumbnail = streamOf(i, window, answered);
        thumbnail.width = 1.0f / static_cast<float>(thumbnails);
        thumbnail.height = 0.2f;
        thumbnail.x = thumbnail.width * static_cast<float>(slot++);
        thumbnail.y = 0.8f;
        place(thumbnail, i);
    }
}

// Fills in what depends on the member; the place in the window comes from the caller and the
// render id from assignRenderIds(). A muted camera reports no video size.
RookSDK::OvVideoStreamInfo MeetingSimulation::streamOf(std::size_t index, std::size_t window, int mode) const
{
    const Member &member = members[index];
    // Unplaced streams (no layout asked for yet) name no window.
    const std::string windowId = window < layout.size() ? layout[window].windowId : std::string();
    RookSDK::OvVideoStreamInfo stream;
    stream.videoState = member.videoMuted ? StreamVideoNone : StreamVideoReceived;
    stream.dataSourceId = text(windowId);
    stream.displayName = text(member.displayName);
    stream.callUri = text(member.callUri);
    stream.renderTargetId = text(windowId);
    stream.audioMuted = member.audioMuted;
    stream.isActiveSpeaker = index == activeSpeaker();
    if (!member.videoMuted) {
        stream.videoWidth = 1280;
        stream.videoHeight = 720;
    }
    stream.flags = member.local ? StreamFlagOwn : 0;
    // Alice's room camera pans, tilts and zooms (2 + 4 + 16) for whoever steers it.
    if (!member.local && member.callUri == Demo::aliceUri)
        stream.value68 = 22;
    stream.streamType = mode;
    return stream;
}

std::size_t MeetingSimulation::activeSpeaker() const
{
    // The first remote member in list order with an open microphone, so the speaker changes when
    // someone earlier in the list unmutes. The fallback 0 is the local user; it is also returned
    // for an empty list, where it is no valid index.
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!members[i].local && !members[i].audioMuted)
            return i;
    }
    return 0;
}

} // namespace StandIn

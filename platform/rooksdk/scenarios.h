#pragma once

#include <rooksdkrecords.h>

#include <memory>
#include <string>
#include <vector>

// The scripted meetings of the stand-in engine: one table row each (scenarios.cpp), in the order the README
// lists them, and one file each for what the meeting does of its own (its Scenario). Adding a scripted
// meeting is one row and one file; nothing else looks at meeting numbers.
namespace StandIn {

class MeetingSimulation;

// A scripted meeting's own part of the call: its state and the steps it starts. Made when the session
// first dials the meeting and kept for the session, so what it remembers (a conflict ended, a connection
// already dropped) holds for the session's later calls. Its steps run on the engine thread.
class Scenario
{
public:
    explicit Scenario(MeetingSimulation &call)
        : call(call)
    {}
    virtual ~Scenario() = default;
    Scenario(const Scenario &) = delete;
    Scenario &operator=(const Scenario &) = delete;

    // Before connecting: true when the meeting refuses the call (the scenario has failed it then).
    virtual bool refuses() { return false; }
    // The call connects: before its first records go out.
    virtual void joins() {}
    // After the first records: the script starts.
    virtual void connected() {}
    // The connected state as this meeting marks it.
    virtual void markConnected(RookSDK::OvCallStateInfo &) const {}
    // The user waits in the waiting room: nothing of the meeting reaches the user.
    virtual bool holdsUser() const { return false; }
    // Guests waiting to be admitted, as the host-control page lists them.
    struct Guest
    {
        std::string callUri;
        std::string displayName;
    };
    virtual std::vector<Guest> waitingGuests() const { return {}; }
    // The host (or a co-host) admits or refuses a waiting guest; false when none of that address waits.
    virtual bool answerGuest(const std::string &, bool) { return false; }
    // The meeting made the user its co-host: the user may act on the host-control page.
    virtual bool userIsCoHost() const { return false; }
    // The chat reaches the waiting room too.
    virtual bool chatsWithWaitingRoom() const { return false; }
    // The meeting that keeps this one from starting; false when there is none.
    virtual bool conflict(RookSDK::OvMeetingConlictInfo &) const { return false; }
    // The user ends that meeting through the prompt; false when the id names none.
    virtual bool endConflict(const std::string &) { return false; }
    // The user ends the running breakout group; false when none runs.
    virtual bool endGroup() { return false; }

protected:
    MeetingSimulation &call;
};

using ScenarioScript = std::unique_ptr<Scenario> (*)(MeetingSimulation &);

struct ScriptedMeeting
{
    const char *number;
    const char *password; // empty: open to everyone
    const char *title;
    const char *meetingId;
    const char *chairmanUri; // empty: no chairman, the account hosts it
    // The conference-management record names the stand-in's host-control page.
    bool hostControlPage;
    bool liveTranscription;
    const char *encryption; // as the call statistics name it; empty: none named
    ScenarioScript script;  // what it does of its own; null: nothing beyond every meeting's participants
};

// The scripts of the table's meetings, each in its own file.
std::unique_ptr<Scenario> ownRoomScenario(MeetingSimulation &call);
std::unique_ptr<Scenario> remoteContentScenario(MeetingSimulation &call);
std::unique_ptr<Scenario> shortMeetingScenario(MeetingSimulation &call);
std::unique_ptr<Scenario> waitingRoomScenario(MeetingSimulation &call);
std::unique_ptr<Scenario> conflictScenario(MeetingSimulation &call);
std::unique_ptr<Scenario> breakoutGroupScenario(MeetingSimulation &call);
std::unique_ptr<Scenario> unstableNetworkScenario(MeetingSimulation &call);
std::unique_ptr<Scenario> interactiveToolsScenario(MeetingSimulation &call);

// The sign-in the interactive-tools meeting starts; the engine accepts its submission once.
constexpr const char *toolsSignInId = "SIGN-1";

std::unique_ptr<Scenario> interpretationDemoScenario(MeetingSimulation &call);

// Null when no scripted meeting has that number.
const ScriptedMeeting *findScriptedMeeting(const std::string &number);
// The demo user's own room (the table's first row) and the demo meeting with a password (its second).
const ScriptedMeeting &ownRoom();
const ScriptedMeeting &passwordMeeting();

} // namespace StandIn

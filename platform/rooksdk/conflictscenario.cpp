// The conflicting meeting: refused ("CHARGE:670") while the account's own room still runs elsewhere; once
// the user ends that one through the prompt, the re-dial connects, for the rest of the session.
#include "meetingsimulation.h"
#include "scenarios.h"

namespace StandIn {

namespace conflict {
namespace {

class ConflictingMeeting final : public Scenario
{
public:
    using Scenario::Scenario;

    bool refuses() override
    {
        if (conflictEnded)
            return false;
        call.fail(0, "CHARGE:670", "", false);
        return true;
    }

    bool conflict(RookSDK::OvMeetingConlictInfo &info) const override
    {
        info.code = 0;
        info.meetingId = ownRoom().meetingId;
        info.number = ownRoom().number;
        info.title = ownRoom().title;
        return true;
    }

    bool endConflict(const std::string &meetingId) override
    {
        if (meetingId != ownRoom().meetingId)
            return false;
        conflictEnded = true;
        return true;
    }

private:
    bool conflictEnded = false;
};

} // namespace
} // namespace conflict

std::unique_ptr<Scenario> conflictScenario(MeetingSimulation &call)
{
    return std::make_unique<conflict::ConflictingMeeting>(call);
}

} // namespace StandIn

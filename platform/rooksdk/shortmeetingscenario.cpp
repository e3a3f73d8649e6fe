// Alice's short meeting: she ends it for everyone 15 s after the user joins.
#include "enginelog.h"
#include "meetingsimulation.h"
#include "scenarios.h"

namespace StandIn {

namespace shortmeeting {
namespace {

constexpr int aliceEndsAfter = 15000;

class ShortMeeting final : public Scenario
{
public:
    using Scenario::Scenario;

    void connected() override
    {
        call.after(aliceEndsAfter, [this] {
            call.engineLog().engine("Alice Zhang ends " + call.request().number + " for everyone");
            call.end("STATE:200");
        });
    }
};

} // namespace
} // namespace shortmeeting

std::unique_ptr<Scenario> shortMeetingScenario(MeetingSimulation &call)
{
    return std::make_unique<shortmeeting::ShortMeeting>(call);
}

} // namespace StandIn

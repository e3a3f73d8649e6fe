// The unstable network: from 9 s after joining the network level falls every 2 s (3, 2, 1), at 15 s the
// connection drops and the call ends as a network failure; the connection returns 3 s later. Only the
// session's first call to the meeting drops.
#include "callbackgate.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "scenarios.h"

#include <irooksdkcallbacks.h>

namespace StandIn {

namespace unstablenetwork {
namespace {

constexpr int connectionLostAfter = 15000;
// The connection is back by the time the client's failure notice has ended the call (3 s), so its silent
// re-join finds a network.
constexpr int networkReturnsAfter = 3000;
// Before the drop the network level falls one step every two seconds, from 3 down to 1.
constexpr int networkFallsFor = 6000;
constexpr int networkFallStep = 2000;
constexpr int fullNetworkLevel = 4;

class UnstableNetwork final : public Scenario
{
public:
    using Scenario::Scenario;

    void connected() override
    {
        if (dropped)
            return;
        level = fullNetworkLevel;
        step(connectionLostAfter - networkFallsFor, &UnstableNetwork::levelFalls);
        step(connectionLostAfter, &UnstableNetwork::connectionLost);
    }

private:
    void step(int delayMs, void (UnstableNetwork::*next)())
    {
        call.after(delayMs, [this, next] { (this->*next)(); });
    }

    // A connection about to drop reports its quality falling first.
    void levelFalls()
    {
        if (!call.isConnected() || level <= 1)
            return;
        const int now = --level;
        call.engineLog().engine("network level " + std::to_string(now));
        call.client().send(
            [now](RookSDK::IRookSDKCallbacks &client) { client.onNetworkIndicatorLevelChanged(now); });
        step(networkFallStep, &UnstableNetwork::levelFalls);
    }

    // The connection drops: the call ends as a network failure, and the connection returns a little later.
    void connectionLost()
    {
        dropped = true;
        call.engineLog().engine("the network drops during " + call.request().number);
        call.client().send(
            [](RookSDK::IRookSDKCallbacks &client) { client.onNetworkStateChanged(false, ""); });
        call.end("SIG:499");
        call.afterAnyCall(networkReturnsAfter, [this] {
            call.engineLog().engine("the network is back");
            call.client().send(
                [](RookSDK::IRookSDKCallbacks &client) { client.onNetworkStateChanged(true, "127.0.0.1"); });
        });
    }

    bool dropped = false;
    int level = fullNetworkLevel;
};

} // namespace
} // namespace unstablenetwork

std::unique_ptr<Scenario> unstableNetworkScenario(MeetingSimulation &call)
{
    return std::make_unique<unstablenetwork::UnstableNetwork>(call);
}

} // namespace StandIn

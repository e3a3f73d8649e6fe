// The breakout-group meeting: the host puts the user into "第一组" 5 s after joining, makes the user its
// admin half a second later and ends the groups 15 s after that. 25 s after joining the room passes its
// call-duration limit (audio only) and 10 s later the limit is lifted.
#include "callbackgate.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "scenarios.h"

#include <irooksdkcallbacks.h>

namespace StandIn {

namespace breakoutgroups {
namespace {

constexpr int groupEnterAfter = 5000;
constexpr int groupAdminAfter = 500;
constexpr int groupEndAfter = 15000;
constexpr int roomLimitAfter = 25000;
constexpr int roomLimitLiftedAfter = 10000;

constexpr int groupTypeEntered = 2;
constexpr int groupTypeUpdate = 1;
constexpr int groupTypeNone = 0;
// "第一组" in UTF-8, Base64.
constexpr const char *firstGroupId = "56ys5LiA57uE";

class BreakoutGroups final : public Scenario
{
public:
    using Scenario::Scenario;

    void connected() override
    {
        inGroup = false;
        step(groupEnterAfter, &BreakoutGroups::enterGroup);
        step(roomLimitAfter, &BreakoutGroups::roomLimitReached);
        step(roomLimitAfter + roomLimitLiftedAfter, &BreakoutGroups::roomLimitLifted);
    }

    bool endGroup() override
    {
        if (!inGroup)
            return false;
        endGroups();
        return true;
    }

private:
    void step(int delayMs, void (BreakoutGroups::*next)())
    {
        call.after(delayMs, [this, next] { (this->*next)(); });
    }

    void enterGroup()
    {
        inGroup = true;
        call.engineLog().engine("the host puts you into breakout group 第一组");
        sendGroup(groupTypeEntered, false);
        step(groupAdminAfter, &BreakoutGroups::makeGroupAdmin);
    }

    void makeGroupAdmin()
    {
        if (!inGroup)
            return;
        call.engineLog().engine("the host makes you the admin of 第一组");
        sendGroup(groupTypeUpdate, true);
        step(groupEndAfter, &BreakoutGroups::endGroups);
    }

    void endGroups()
    {
        if (!inGroup)
            return;
        inGroup = false;
        call.engineLog().engine("the host ends the breakout groups");
        sendGroup(groupTypeNone, false);
    }

    void sendGroup(int type, bool admin) const
    {
        RookSDK::OvConfMgmtInfo management;
        management.chairmanUri = call.scriptedMeeting()->chairmanUri;
        management.confMgmtUrl = call.hostControlUrl().c_str();
        management.muteSpk = "off";
        management.muteMic = "";
        management.groups = RookSDK::OvArray<RookSDK::OvBreakoutGroup>(1);
        management.groups[0].type = type;
        management.groups[0].admin = admin;
        management.groups[0].groupId = type == groupTypeNone ? "" : firstGroupId;
        call.client().send(
            [&management](RookSDK::IRookSDKCallbacks &target) { target.onConfMgmtChanged(management); });
    }

    // The room's call-duration limit: audio only, then lifted again.
    void roomLimitReached()
    {
        call.client().send([](RookSDK::IRookSDKCallbacks &target) {
            target.onConfCallModeChanged(0, RookSDK::OvCallMode(1), "SIG::717");
        });
    }

    void roomLimitLifted()
    {
        call.client().send([](RookSDK::IRookSDKCallbacks &target) {
            target.onConfCallModeChanged(0, RookSDK::OvCallMode(0), "SIG::718");
        });
    }

    bool inGroup = false;
};

} // namespace
} // namespace breakoutgroups

std::unique_ptr<Scenario> breakoutGroupScenario(MeetingSimulation &call)
{
    return std::make_unique<breakoutgroups::BreakoutGroups>(call);
}

} // namespace StandIn

// The breakout-group script of meeting 100200307: the host puts the user into "第一组", makes the user its
// admin half a second later and ends the groups 15 s after that.
#include "callbackgate.h"
#include "demodata.h"
#include "enginelog.h"
#include "meetingsimulation.h"

#include <irooksdkcallbacks.h>

namespace StandIn {

namespace {

constexpr int groupTypeEntered = 2;
constexpr int groupTypeUpdate = 1;
constexpr int groupTypeNone = 0;
// "第一组" in UTF-8, Base64.
constexpr const char *firstGroupId = "56ys5LiA57uE";

} // namespace

// Each step of the script schedules the next, so a later step is not queued until the one before
// has run. inGroup is cleared whatever the call's number is.
void MeetingSimulation::startGroupScript()
{
    inGroup = false;
    if (call.number == "100200307")
        later(groupEnterAfter, &MeetingSimulation::enterGroup);
}

void MeetingSimulation::enterGroup()
{
    inGroup = true;
    log.engine("the host puts you into breakout group 第一组");
    sendGroup(groupTypeEntered, false);
    later(groupAdminAfter, &MeetingSimulation::makeGroupAdmin);
}

void MeetingSimulation::makeGroupAdmin()
{
    // The group may have ended through endGroup since this step was scheduled; without the check
    // the user would be made admin of a group already left.
    if (!inGroup)
        return;
    log.engine("the host makes you the admin of 第一组");
    sendGroup(groupTypeUpdate, true);
    later(groupEndAfter, &MeetingSimulation::endGroupScript);
}

void MeetingSimulation::endGroupScript()
{
    // Both the script's last step and endGroup come here. Whichever is first clears inGroup, so
    // the other finds it false and the client hears of the end once.
    if (!inGroup)
        return;
    inGroup = false;
    log.engine("the host ends the breakout groups");
    sendGroup(groupTypeNone, false);
}

int MeetingSimulation::endGroup(const std::string &meetingId, const std::string &number)
{
    // meeting is tested before it is read, and both the number and the meeting id have to match.
    if (!inGroup || !meeting || number != call.number || meetingId != meeting->meetingId) {
        log.engine("endGroup refused: no breakout group of " + meetingId + "/" + number);
        return 1;
    }
    endGroupScript();
    return 0;
}

void MeetingSimulation::sendGroup(int type, bool admin) const
{
    RookSDK::OvConfMgmtInfo management;
    management.chairmanUri = meeting->chairmanUri;
    management.confMgmtUrl = hostControlUrl().c_str();
    management.muteSpk = "off";
    management.muteMic = "";
    management.groups = RookSDK::OvArray<RookSDK::OvBreakoutGroup>(1);
    management.groups[0].type = type;
    management.groups[0].admin = admin;
    // The end is told by type 0 with an empty id; the array still holds one entry.
    management.groups[0].groupId = type == groupTypeNone ? "" : firstGroupId;
    callbacks.send(
        [&management](RookSDK::IRookSDKCallbacks &target) { target.onConfMgmtChanged(management); });
}

} // namespace StandIn

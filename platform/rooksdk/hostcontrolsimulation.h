#pragma once

#include "hostpageserver.h"

#include <rooksdkrecords.h>

namespace StandIn {

class MeetingSimulation;
class StandInContext;

// The client's host-control and speaking requests: raised hands and their end, the answer to the host's
// unmute request, renaming in the meeting, the conflicting meeting of a refused call and the invite
// permission, carried to the meeting simulation on the engine thread; a speaking application is only
// written down. The host-control page's actions come through the page's listener, one per engine session.
class HostControlSimulation
{
public:
    HostControlSimulation(StandInContext &context, MeetingSimulation &meeting);

    void queryMeetingConlictInfo();
    void endConlictMeeting(const char *meetingId);
    void sendSpeakingRequest(bool request);
    void sendSpeakingEnd();
    void applySpeaking(const RookSDK::OvApplySpeaking &apply);
    void meetingControlMuteRequest();
    void setUserNameInMeeting(const char *meetingId, const char *name);
    void getMeetingInvitedPermission();

    // The page's listener opens with the engine session and closes with it.
    void startHostPage();
    void stopHostPage();

private:
    // On the listener's thread: a known action with what it needs goes on to the engine thread.
    bool takePageAction(const HostPageServer::Query &query);

    StandInContext &context;
    MeetingSimulation &meeting;
    HostPageServer pageServer;
};

} // namespace StandIn

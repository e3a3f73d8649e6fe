#pragma once

#include "hostpageserver.h"

#include <rooksdkrecords.h>

#include <string>
#include <vector>

namespace StandIn {

class StandInContext;

// What the home window hears from the server besides sign-in: the call history, the scheduled meetings and
// their changes, unread notices, the recording-expiry reminder, an upcoming meeting, a notice, the live
// domain and the host-meeting page.
class HomeSimulation
{
public:
    explicit HomeSimulation(StandInContext &context);

    void callHistory();
    void requestingAllMeetingInterFace();
    void getUnreadNotificationMsgsCount();
    void nearExpireVodNoticeRequest(bool acknowledged, bool notThisWeek, bool viewDetails);
    void getLiveDomainUrl();
    void getHostMeetingUrl(const char *number);
    // The demo user signed in: a schedule change, an upcoming meeting and a notice follow a while later.
    void announceAfterSignIn();
    // The query items that lead the my-meetings page's scheduling form to the server's listener
    // ("&schedule=<address>&scheduleKey=<key>"), started at the first call; empty without a listener.
    // Engine thread.
    std::string schedulingPageQuery();

private:
    // The scheduling form's request (listener thread): whether it was taken up.
    bool takeScheduling(const HostPageServer::Query &query);
    // The new meeting joins the list and the server reports the changed schedule (engine thread).
    void addScheduledMeeting(const std::string &title);
    void announceScheduleChange();
    void announceUpcomingMeeting();
    void announceNoticeLater();

    StandInContext &context;
    HostPageServer schedulingServer;
    // The meetings scheduled in this engine session (engine thread).
    std::vector<RookSDK::OvTheLatestMeetingResult> scheduledSince;
};

} // namespace StandIn

#pragma once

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

private:
    void announceScheduleChange();
    void announceUpcomingMeeting();
    void announceNoticeLater();

    StandInContext &context;
};

} // namespace StandIn

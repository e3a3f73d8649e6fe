// What the home window hears from the server besides meetings: unread notices, the recording-expiry
// reminder and an upcoming scheduled meeting.

#include "demodata.h"
#include "scenarios.h"
#include "standinengine.h"

namespace StandIn {

namespace {
constexpr int noticeAnswerDelay = 50;
constexpr int upcomingMeetingDelay = 25000;
constexpr std::int64_t minuteMs = 60 * 1000;
constexpr int demoUnreadNotices = 2;
} // namespace

void StandInEngine::getUnreadNotificationMsgsCount()
{
    calls.note("getUnreadNotificationMsgsCount");
    later(noticeAnswerDelay, [this] {
        const int unread = session.demoAccount ? demoUnreadNotices : 0;
        callbacks.send([unread](RookSDK::IRookSDKCallbacks &client) {
            client.onGetUnreadNotificationMsgsCountResult(unread, "");
        });
    });
}

void StandInEngine::nearExpireVodNoticeRequest(bool acknowledged, bool notThisWeek, bool viewDetails)
{
    calls.note("nearExpireVodNoticeRequest");
    later(noticeAnswerDelay, [this, acknowledged, notThisWeek, viewDetails] {
        if (!session.demoAccount || session.vodReminderSent) {
            logFile.engine(std::string("nearExpireVodNoticeRequest acknowledged=") +
                           (acknowledged ? "1" : "0") + " notThisWeek=" + (notThisWeek ? "1" : "0") +
                           " viewDetails=" + (viewDetails ? "1" : "0"));
            return;
        }
        session.vodReminderSent = true;
        callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
            RookSDK::OvNearExpiredVodNoticeInfo info;
            info.name = "演示会议录制.mp4";
            info.count = 3;
            info.cleanDays = 7;
            info.popupNotice = true;
            client.onNearExpiredVodNoticeInfo(info);
        });
    });
}

// One of the demo user's meetings is about to start a while after sign-in.
void StandInEngine::announceUpcomingMeeting()
{
    later(upcomingMeetingDelay, [this] {
        if (!session.demoAccount)
            return;
        const std::int64_t now = Demo::nowMs();
        logFile.engine("upcoming meeting 演示周会 announced");
        callbacks.send([now](RookSDK::IRookSDKCallbacks &client) {
            RookSDK::OvScheduleMeetingInfo info;
            info.startTime = now + 5 * minuteMs;
            info.endTime = now + 65 * minuteMs;
            info.title = "演示周会";
            info.meetingNumber = ownRoom().number;
            info.scheduleId = "SCH-DEMO-1";
            info.organizer = "演示用户";
            client.onScheduleMeetingNotification(info);
        });
    });
}

} // namespace StandIn

// What the home window hears from the server besides sign-in: the call history and the scheduled meetings,
// unread notices, the recording-expiry reminder, an upcoming scheduled meeting and a notice, the live domain
// and the host-meeting page.

#include "homesimulation.h"

#include "demodata.h"
#include "scenarios.h"
#include "standincontext.h"

#include <algorithm>

namespace StandIn {

namespace {
constexpr int scheduleChangeDelay = 20000;
constexpr int noticeAnswerDelay = 50;
constexpr int noticeDelayMs = 30000;
constexpr int demoUnreadNotices = 2;
constexpr int liveDomainAnswerDelay = 50;
constexpr int hostUrlDelay = 50;
} // namespace

HomeSimulation::HomeSimulation(StandInContext &context)
    : context(context)
    , schedulingServer(context.log)
{}

// An empty address means that the listener is not running yet, so only then is it started. A
// failed start gives an empty query, and the page gets no scheduling items.
std::string HomeSimulation::schedulingPageQuery()
{
    if (schedulingServer.address().empty() &&
        !schedulingServer.start([this](const HostPageServer::Query &query) { return takeScheduling(query); }))
        return std::string();
    return "&schedule=" + queryValue(schedulingServer.address()) +
           "&scheduleKey=" + queryValue(schedulingServer.key());
}

bool HomeSimulation::takeScheduling(const HostPageServer::Query &query)
{
    const auto action = query.find("do");
    const auto subject = query.find("subject");
    // Taken up only for do=schedule with a subject that is not empty; both iterators are tested
    // against end before they are read.
    if (action == query.end() || action->second != "schedule" || subject == query.end() ||
        subject->second.empty()) {
        context.log.engine("scheduling request refused");
        return false;
    }
    // The list belongs to the engine thread, so the listener only passes on a copy of the title.
    // The true returned below does not promise a meeting: the sign-in is checked later, in
    // addScheduledMeeting.
    context.later(0, [this, title = subject->second] { addScheduledMeeting(title); });
    return true;
}

void HomeSimulation::addScheduledMeeting(const std::string &title)
{
    if (!context.session.demoAccount) {
        context.log.engine("scheduling request refused: not signed in");
        return;
    }
    // The number is the list's size plus 1, so the first id is SCH-NEW-1. Ids stay unique because
    // meetings are only added to the list.
    const std::string id = "SCH-NEW-" + std::to_string(scheduledSince.size() + 1);
    scheduledSince.push_back(Demo::newScheduledMeeting(title, id, Demo::nowMs()));
    context.log.engine("meeting " + title + " scheduled as " + id);
    // As the server does after a new meeting: the schedule changed.
    context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
        // The event carries nothing of the new meeting; requestingAllMeetingInterFace is what
        // passes scheduledSince into the list the client receives.
        client.onScheduleMeetingChanged(RookSDK::OvScheduleEvent(1), false);
    });
}

void HomeSimulation::callHistory()
{
    context.calls.note("callHistory");
    context.later(answerDelay, [this] {
        RookSDK::OvCallHistoryResult history;
        // The session is read when the answer is made, not when it was asked for, so a sign-in or
        // sign-out in between counts. Without the demo account the client still gets a result,
        // with an error code.
        if (context.session.demoAccount) {
            history = Demo::callHistory(Demo::nowMs());
        } else {
            history.code = ErrorNotSignedIn;
            history.message = "not signed in";
        }
        context.callbacks.send(
            [&history](RookSDK::IRookSDKCallbacks &client) { client.onGetCallHistoryResult(history); });
    });
}

void HomeSimulation::requestingAllMeetingInterFace()
{
    context.calls.note("requestingAllMeetingInterFace");
    context.later(answerDelay, [this] {
        std::vector<RookSDK::OvTheLatestMeetingResult> meetings;
        // Without the demo account the list stays empty and the client gets a result with no
        // entries, not an error as in callHistory.
        if (context.session.demoAccount)
            meetings = Demo::scheduledMeetings(context.session.signedInAtMs, Demo::nowMs(), scheduledSince);
        const RookSDK::OvArray<RookSDK::OvTheLatestMeetingResult> results(meetings.data(),
                                                                          int(meetings.size()));
        context.callbacks.send([&results](RookSDK::IRookSDKCallbacks &client) {
            client.onGetAllScheduledMeetingInfoResult(results);
        });
    });
}

// A colleague changes the demo user's schedule a while after sign-in.
void HomeSimulation::announceScheduleChange()
{
    context.answer(scheduleChangeDelay, [](RookSDK::IRookSDKCallbacks &client) {
        client.onScheduleMeetingChanged(RookSDK::OvScheduleEvent(1), false);
    });
}

void HomeSimulation::getUnreadNotificationMsgsCount()
{
    context.calls.note("getUnreadNotificationMsgsCount");
    context.later(noticeAnswerDelay, [this] {
        const int unread = context.session.demoAccount ? demoUnreadNotices : 0;
        context.callbacks.send([unread](RookSDK::IRookSDKCallbacks &client) {
            client.onGetUnreadNotificationMsgsCountResult(unread, "");
        });
    });
}

// While vodReminderSent is false, a request under the demo account brings the reminder and its
// three flags go unused. Later requests, and those without the demo account, only have their flags
// logged.
void HomeSimulation::nearExpireVodNoticeRequest(bool acknowledged, bool notThisWeek, bool viewDetails)
{
    context.calls.note("nearExpireVodNoticeRequest");
    context.later(noticeAnswerDelay, [this, acknowledged, notThisWeek, viewDetails] {
        if (!context.session.demoAccount || context.session.vodReminderSent) {
            context.log.engine(std::string("nearExpireVodNoticeRequest acknowledged=") +
                               (acknowledged ? "1" : "0") + " notThisWeek=" + (notThisWeek ? "1" : "0") +
                               " viewDetails=" + (viewDetails ? "1" : "0"));
            return;
        }
        context.session.vodReminderSent = true;
        context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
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
void HomeSimulation::announceUpcomingMeeting()
{
    // The meeting is one of the scheduled list's, so the reminder comes when that list says it does.
    const RookSDK::OvScheduleMeetingInfo meeting = Demo::upcomingMeeting(context.session.signedInAtMs);
    // Due 5 minutes before the start: a meeting 12 minutes away gives 7 * 60 * 1000 = 420000, and
    // one 3 minutes away gives a negative number, raised to 0. The subtraction is done in 64 bits,
    // since the time of day in milliseconds since the epoch does not fit an int.
    const int delay = int(std::max<std::int64_t>(0, meeting.startTime - 5 * 60 * 1000 - Demo::nowMs()));
    context.later(delay, [this, meeting] {
        if (!context.session.demoAccount)
            return;
        context.log.engine("upcoming meeting 演示周会 announced");
        context.callbacks.send([&meeting](RookSDK::IRookSDKCallbacks &client) {
            client.onScheduleMeetingNotification(meeting);
        });
    });
}

// The three are scheduled independently, each with its own delay, so the order of these calls does
// not set the order in which the client hears of them.
void HomeSimulation::announceAfterSignIn()
{
    announceScheduleChange();
    announceUpcomingMeeting();
    announceNoticeLater();
}

void HomeSimulation::announceNoticeLater()
{
    context.later(noticeDelayMs, [this] {
        // Unlike the meeting reminder, the notice does not ask for the demo account; being signed
        // in is enough.
        if (!context.session.signedIn)
            return;
        const std::string folder = Demo::webPageUrl("notice/");
        // Cuts off the query, so that the picture names can follow the folder directly. Without a
        // question mark find gives npos and the whole text is kept.
        const std::string base = folder.substr(0, folder.find('?'));
        // extra is JSON inside a JSON string: its quotes carry a backslash, so that the outer
        // parser leaves plain JSON for a second one. base goes in unescaped and must therefore
        // hold no quote or backslash.
        const std::string extra = "{\\\"showType\\\":1,\\\"imgUrls\\\":[\\\"" + base +
                                  "notice-a.png\\\",\\\"" + base + "notice-b.png\\\"]}";
        const std::string json = "{\"id\":\"N-0001\",\"msgType\":13,\"title\":\"演示公告\",\"msgDesc\":"
                                 "\"演示引擎的公告：新版本已上线。\",\"extra\":\"" +
                                 extra + "\"}";
        context.log.engine("notice N-0001 announced");
        context.callbacks.send(
            [json](RookSDK::IRookSDKCallbacks &client) { client.onReceiveNotificationMsg(json.c_str()); });
    });
}

void HomeSimulation::getLiveDomainUrl()
{
    context.calls.note("getLiveDomainUrl");
    context.later(liveDomainAnswerDelay, [this] {
        RookSDK::OvLiveDomainUrlResult result;
        result.url = RookSDK::OvString(Demo::liveDomain, std::char_traits<char>::length(Demo::liveDomain));
        context.callbacks.send(
            [&result](RookSDK::IRookSDKCallbacks &client) { client.onGetLiveDomainUrlResult(result); });
    });
}

void HomeSimulation::getHostMeetingUrl(const char *number)
{
    context.calls.note("getHostMeetingUrl");
    // Null counts as an empty number, and the copy serves the later answer without the caller's
    // pointer.
    const std::string requested = number ? number : "";
    context.later(hostUrlDelay, [this, requested] {
        const std::string url = Demo::hostPageUrl(requested);
        const ScriptedMeeting *meeting = findScriptedMeeting(requested);
        // The title is sent only along with a page URL; with no URL or no scripted meeting the
        // name is empty, and the client is still answered.
        const std::string name = url.empty() || !meeting ? std::string() : meeting->title;
        context.callbacks.send([url, name](RookSDK::IRookSDKCallbacks &client) {
            client.onHostMeetingUrlResult(url.c_str(), name.c_str());
        });
    });
}

} // namespace StandIn

/*
 * Supplies the demo world that the simulations answer with: people, accounts, configuration,
 * devices, call history and meetings. Results are built anew on each call from constants, the
 * environment and the times passed in, and no mutable state is kept, so callers may change what
 * they get. Meetings are placed relative to the sign-in time, which makes repeated calls agree
 * with each other. Addresses of shipped pages are derived from where the library itself was
 * loaded.
 */
#include "demodata.h"

#include "scenarios.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <string>

namespace StandIn::Demo {

namespace {

// The .invalid top-level domain is reserved and does not resolve, so following one of these
// addresses reaches no real host.
constexpr const char *server = "https://standin.velmora.invalid";
constexpr long maxParticipants = 10000;

// callHistory() picks the first two by position, so their order matters. The table's length is
// also the smallest value participantCount() returns.
constexpr Person people[] = {
    {aliceUri, "Alice Zhang", "SOFT", false, false, "产品部"},
    {bobUri, "Bob Li", "SOFT", true, false, "销售部"},
    {"700003@SOFT", "陈晨", "SOFT", false, true, "研发部"},
};

RookSDK::OvString text(const std::string &value)
{
    return RookSDK::OvString(value.c_str(), value.size());
}

RookSDK::OvCallHistoryEntry historyEntry(const char *name, const char *number, int callType,
                                         const char *deviceType, const std::string &startTime)
{
    RookSDK::OvCallHistoryEntry entry;
    entry.displayName = name;
    entry.number = number;
    entry.callType = callType;
    entry.deviceType = deviceType;
    entry.startTime = text(startTime);
    return entry;
}

RookSDK::OvArray<RookSDK::OvMediaDevInfo> devicePair(const char *defaultId, const char *defaultName,
                                                     const char *otherId, const char *otherName)
{
    // The first device is both the default and the selected one; the second keeps the record's
    // default flags.
    RookSDK::OvArray<RookSDK::OvMediaDevInfo> devices(2);
    devices[0].devId = defaultId;
    devices[0].devName = defaultName;
    devices[0].isSelected = true;
    devices[0].isDefault = true;
    devices[1].devId = otherId;
    devices[1].devName = otherName;
    return devices;
}

// Characters that may stand unencoded in the path of a file URL.
bool keptInUrl(unsigned char c)
{
    // Plain ASCII ranges keep the answer independent of the locale. The slash is kept so that the
    // path keeps its separators; bytes of UTF-8 sequences are above these ranges and get encoded.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '_' || c == '.' || c == '~';
}

} // namespace

std::string fileUrl(const std::string &path, const char *host)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string url = std::string("file://") + host;
    // The bytes must be unsigned: where char is signed, a byte above 127 would turn negative and
    // index outside the digit table.
    for (const unsigned char c : path) {
        if (keptInUrl(c)) {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

namespace {
// A file URL of a page shipped beside the library.
std::string pageBesideLibrary(const char *file, const char *host = "")
{
    // dladdr names the loaded object that contains the given address; any function of this library
    // would serve. If that fails the address is empty, which hostPageAddress() passes on.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&schedulePageUrl), &info) || !info.dli_fname)
        return std::string();
    std::string path = info.dli_fname;
    // Keeps the directory with its slash: "/opt/x/lib.so" gives "/opt/x/". Without a slash npos +
    // 1 wraps to 0, and the file name stands alone.
    return fileUrl(path.substr(0, path.rfind('/') + 1) + file, host);
}
} // namespace

std::string schedulePageUrl()
{
    return pageBesideLibrary(schedulePageFile);
}

std::string hostPageUrl(const std::string &number)
{
    // Empty both for an unknown number and for a meeting without a host-control page.
    // hostPageAddress() does not make this check.
    const ScriptedMeeting *meeting = findScriptedMeeting(number);
    return meeting && meeting->hostControlPage ? hostPageAddress(number) : std::string();
}

std::string hostPageAddress(const std::string &number)
{
    // The client loads a host-control address only when it names a host.
    const std::string page = pageBesideLibrary(hostPageFile, "localhost");
    // An empty page address stays empty instead of turning into a bare query.
    return page.empty() ? page : page + "?conferenceNo=" + number;
}

const Person *findPerson(const std::string &number)
{
    for (const Person &person : people) {
        // The match is anchored at the start and includes the "@": "700003" finds "700003@SOFT",
        // but "70000" does not. The result points into the static table and is not to be freed.
        if (!number.empty() && std::string(person.callUri).rfind(number + "@", 0) == 0)
            return &person;
    }
    return nullptr;
}

std::vector<Person> participants()
{
    return std::vector<Person>(std::begin(people), std::end(people));
}

int participantCount()
{
    const int named = static_cast<int>(std::size(people));
    const char *value = std::getenv("ROOKSDK_STANDIN_PARTICIPANTS");
    if (!value || !*value)
        return named;
    char *end = nullptr;
    const long count = std::strtol(value, &end, 10);
    // Anything but a whole number of at least the named people falls back to their count of 3:
    // "12x" and "2" both give 3.
    if (*end != '\0' || count < named)
        return named;
    // The cap is applied before narrowing to int. 20000 becomes 10000, and so does a number too
    // large for long, which strtol turns into the largest long.
    return static_cast<int>(std::min<long>(count, maxParticipants));
}

std::string generatedParticipantName(int n)
{
    return "参会者 " + std::to_string(n);
}

std::string generatedParticipantCallUri(int n)
{
    // With at most 10000 participants these numbers end at 810000, clear of the named people and
    // of the accounts below.
    return std::to_string(800000 + n) + "@SOFT";
}

RookSDK::OvAccountInfo demoAccount()
{
    // The number in callUri, userId and profileId is the same and should change together. The
    // account name is what ConfigurationSimulation::getEnterpriseConfig() compares with.
    RookSDK::OvAccountInfo account;
    account.callUri = "600100@SOFT";
    account.displayName = "演示用户";
    account.account = "demo";
    account.userId = 600100;
    account.profileId = 600100;
    account.textA = "demo@velmora.invalid";
    account.textC = "demo";
    account.securityKey = "standin-security-key";
    account.managementEnabled = true;
    account.strongPassword = true;
    account.inEnterprise = true;
    account.enterpriseId = enterpriseId;
    return account;
}

RookSDK::OvAccountInfo newcomerAccount(bool mustChange)
{
    // Enterprise membership, management and the security key are left at the record's defaults,
    // which sets this account apart from the demo one. The caller decides whether the password
    // still has to be changed.
    RookSDK::OvAccountInfo account;
    account.callUri = "600200@SOFT";
    account.displayName = "新同事";
    account.account = newcomer;
    account.userId = 600200;
    account.profileId = 600200;
    account.textC = newcomer;
    account.mustChangePassword = mustChange;
    return account;
}

RookSDK::OvAccountInfo anonymousAccount(const std::string &displayName)
{
    RookSDK::OvAccountInfo account;
    account.callUri = "900001@SOFT";
    // A guest without a name gets a default one; all guests share the same number and ids.
    account.displayName = text(displayName.empty() ? std::string("访客") : displayName);
    account.userId = 900001;
    account.profileId = 900001;
    return account;
}

RookSDK::OvServerConfig serverConfig(const std::string &myMeetingsQuery)
{
    const std::string base = server;
    RookSDK::OvServerConfig config;
    // myMeetingsQuery is appended to a query already begun, so it has to be empty or start with
    // "&".
    config.myMeetingsUrl = text(webPageUrl("mymeetings.html", "&from=standin" + myMeetingsQuery));
    config.liveListUrl = text(webPageUrl("live/list.html"));
    config.meetingSchedulerUrl = text(schedulePageUrl());
    config.conferenceMembersUrl = text(base + "/meetings/members");
    config.callCenterUrl = text(base + "/callcenter");
    config.contactsUrl = text(webPageUrl("contacts.html"));
    config.historySubtitleUrl = text(webPageUrl("subtitles/history.html"));
    config.folderUrl = text(webPageUrl("myFolder/index.html"));
    config.noticeUrl = text(webPageUrl("notice/index.html"));
    config.scheduleDetailUrl = text(base + "/meetings/detail");
    // The client appends the chat's own query.
    const std::string chatPage = webPageUrl("im/index.html");
    // Cuts the query off. If there is none, find() gives npos and the whole address is kept.
    config.imPageUrl = text(chatPage.substr(0, chatPage.find('?')));
    config.imServer = "standin.velmora.invalid";
    config.serverHost = "standin.velmora.invalid";
    config.summaryUrl = text(webPageUrl("summary.html"));
    config.managementPlatformUrl = text(base + "/manage");
    return config;
}

RookSDK::OvClientConfigResult clientConfig()
{
    RookSDK::OvClientConfigResult result;
    // A reference, so the settings below land in the result that is returned.
    RookSDK::OvUICustomizationInfo &ui = result.uiCustomization;
    ui.enableChangeName = true;
    ui.enableCreateMeeting = true;
    ui.enableLocalRecording = true;
    ui.showAttendee = true;
    ui.showHostMeeting = true;
    ui.showInviteMeeting = true;
    ui.showJoinMeeting = true;
    ui.showRecording = true;
    ui.voiceEnhancement = true;
    // The array gets its size before its elements are assigned by index.
    ui.virtualBackgroundUrls = RookSDK::OvArray<RookSDK::OvString>(2);
    ui.virtualBackgroundUrls[0] = lakeBackgroundUrl;
    ui.virtualBackgroundUrls[1] = hillsBackgroundUrl;
    ui.initValue = false; // the server's backgrounds rather than the built-in ones
    result.enterpriseConfig.enableContentShare = true;
    result.enterpriseConfig.requestListEnabled = true;
    result.enterpriseConfig.configMultiShare = true;
    result.enterpriseConfig.independentShareWindow = true;
    result.enterpriseConfig.multiShareWindowCount = 2;
    result.enterpriseConfig.text = "Velmora 演示企业";
    result.uiConfigFlags[0] = true; // the customer-service number is listed with the recent calls
    result.uiConfigFlags[5] = true; // invitations at meeting start
    result.uiConfigFlags[6] = true; // invitations in the meeting
    result.accountStatus.accountStatus = accountStatus();
    return result;
}

int accountStatus()
{
    const char *value = std::getenv("ROOKSDK_STANDIN_ACCOUNT_STATUS");
    if (!value)
        return 0;
    const std::string status(value);
    // Only these three values pass, so stoi cannot throw; anything else counts as 0, just like an
    // unset variable.
    if (status == "201" || status == "202" || status == "203")
        return std::stoi(status);
    return 0;
}

RookSDK::OvDeviceConfigResult deviceConfig()
{
    // The limit depends on the count at the time of the call: 16 participants still give 16, 17
    // give 25.
    RookSDK::OvDeviceConfigResult config;
    // Large meetings get the larger gallery page.
    config.maxVideoCount = participantCount() > 16 ? 25 : 16;
    // On until the client switches it off; ConfigurationSimulation keeps that choice and lays it
    // over this value.
    config.callRecovery = true;
    return config;
}

RookSDK::OvEnterpriseInfoResult enterpriseInfo()
{
    RookSDK::OvEnterpriseInfoResult info;
    info.enterpriseId = enterpriseId;
    info.enterpriseName = "Velmora 演示企业";
    return info;
}

RookSDK::OvCloudMeetingRoomResult meetingRoom()
{
    RookSDK::OvCloudMeetingRoomResult room;
    room.roomId = "ROOM-600100";
    // Number and title come from ownRoom(), which the history and the meeting list use too, so the
    // client sees one and the same room everywhere.
    room.meetingNumber = ownRoom().number;
    room.displayName = ownRoom().title;
    room.password = "";
    room.controlPassword = "135790";
    room.autoMute = 2;
    RookSDK::OvMeetingRoomOptions &options = room.options;
    options.mediaEncrypt = "AUTO";
    options.allowCallScope = 1;
    options.maxRecordingResolution = "1080P";
    options.recordingResolution = "720P";
    // Every recording option is offered, and the camera-on, caption and interpretation options shown.
    options.canMultipleRecord = true;
    options.canSeparateRecordAudio = true;
    options.canAllowSeparateRecord = true;
    options.canForceRecord = true;
    options.canTranscription = true;
    options.canOnlyAudioRecord = true;
    options.showForceVideoOn = true;
    options.showSubtitle = true;
    options.showTranslate = true;
    options.showAdvancedSettings = true;
    return room;
}

RookSDK::OvCallHistoryResult callHistory(std::int64_t nowMs)
{
    // Start times in milliseconds since the epoch, newest first, spread so that the lists show every kind of
    // date: today, yesterday, this year and an earlier year.
    constexpr std::int64_t dayMs = 24 * 3600 * 1000;
    const auto at = [](std::int64_t ms) { return std::to_string(ms); };
    RookSDK::OvCallHistoryResult result;
    result.entries = RookSDK::OvArray<RookSDK::OvCallHistoryEntry>(5);
    result.entries[0] =
        historyEntry(ownRoom().title, ownRoom().number, 0, "CONFERENCE", at(nowMs - 2 * 3600 * 1000));
    // 25 hours back, which is never today.
    result.entries[1] = historyEntry(passwordMeeting().title, passwordMeeting().number, 0, "CONFERENCE",
                                     at(nowMs - dayMs - 3600 * 1000));
    result.entries[2] = historyEntry(people[0].displayName, "700001", 1, "SOFT", at(nowMs - 3 * dayMs));
    // 400 days is longer than a leap year, so this call falls in an earlier calendar year on every
    // date. The product exceeds 32 bits and relies on dayMs being 64 bits wide.
    result.entries[3] = historyEntry(people[1].displayName, "700002", 2, "SOFT", at(nowMs - 400 * dayMs));
    // The customer service: lists show it by a switch.
    result.entries[4] = historyEntry("客服中心", serviceNumber, 0, "SERVICE", at(nowMs - 500 * dayMs));
    return result;
}

std::int64_t nowMs()
{
    using namespace std::chrono;
    // The system clock is used because these values are shown and compared as calendar times,
    // which a steady clock cannot give.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
// Milliseconds since the epoch of hour:00 local time, dayOffset days after the day of atMs.
std::int64_t localHour(std::int64_t atMs, int dayOffset, int hour)
{
    const std::time_t at = std::time_t(atMs / 1000);
    std::tm day{};
    localtime_r(&at, &day);
    // The day may run past the end of the month: mktime turns January 32 into February 1. Adding
    // 24 hours instead would miss the wanted hour when the clocks change.
    day.tm_mday += dayOffset;
    day.tm_hour = hour;
    day.tm_min = 0;
    day.tm_sec = 0;
    // Lets mktime find out whether daylight saving applies on the target day; the flag copied from
    // the starting day could be wrong there and shift the result by an hour.
    day.tm_isdst = -1;
    // Widened before multiplying, so that milliseconds fit even where time_t is narrower.
    return std::int64_t(std::mktime(&day)) * 1000;
}

RookSDK::OvTheLatestMeetingResult scheduled(const char *title, const char *number, const char *scheduleId,
                                            std::int64_t start, std::int64_t end)
{
    // The record has no fields named for them: entryKey carries the meeting number and entryValue
    // the schedule id.
    RookSDK::OvTheLatestMeetingResult meeting;
    meeting.title = title;
    meeting.entryKey = number;
    meeting.entryValue = scheduleId;
    meeting.startTime = start;
    meeting.endTime = end;
    return meeting;
}
constexpr std::int64_t minuteMs = 60 * 1000;
// The reminder comes this long after the sign-in, five minutes before the meeting starts.
constexpr std::int64_t upcomingReminderAfterMs = 25000;
} // namespace

RookSDK::OvScheduleMeetingInfo upcomingMeeting(std::int64_t signedInAtMs)
{
    RookSDK::OvScheduleMeetingInfo info;
    // 25 seconds plus 5 minutes puts the start 325 seconds after the sign-in. Depending on nothing
    // but the sign-in time, it is the same in the reminder and in scheduledMeetings().
    info.startTime = signedInAtMs + upcomingReminderAfterMs + 5 * minuteMs;
    info.endTime = info.startTime + 60 * minuteMs;
    info.title = "演示周会";
    info.meetingNumber = ownRoom().number;
    info.scheduleId = "SCH-DEMO-1";
    info.organizer = "演示用户";
    return info;
}

RookSDK::OvTheLatestMeetingResult newScheduledMeeting(const std::string &title, const std::string &scheduleId,
                                                      std::int64_t nowMs)
{
    // Starts in three minutes and lasts half an hour, in the user's own room.
    return scheduled(title.c_str(), ownRoom().number, scheduleId.c_str(), nowMs + 3 * minuteMs,
                     nowMs + 33 * minuteMs);
}

std::vector<RookSDK::OvTheLatestMeetingResult>
scheduledMeetings(std::int64_t signedInAtMs, std::int64_t nowMs,
                  const std::vector<RookSDK::OvTheLatestMeetingResult> &scheduledSince)
{
    // Signed in at 21:00, the upcoming meeting ends at 22:05:25 and the review stays on the same
    // day. Signed in at 22:00 it ends at 23:05:25, past 23:00, so the review and the planning
    // after it move one day on.
    const RookSDK::OvScheduleMeetingInfo upcoming = upcomingMeeting(signedInAtMs);
    // The night's review starts at 23:00 after the upcoming meeting's end, on the next day when a sign-in
    // late in the evening leaves too little of this one: the list keeps its order at any hour.
    const int night = localHour(signedInAtMs, 0, 23) >= upcoming.endTime ? 0 : 1;
    // The first meeting began 50 minutes before the sign-in and ends 40 seconds after it, so it
    // soon drops out of the list.
    std::vector<RookSDK::OvTheLatestMeetingResult> all = {
        scheduled("产品周会", ownRoom().number, "SCH-0001", signedInAtMs - 50 * minuteMs,
                  signedInAtMs + 40 * 1000),
        scheduled(upcoming.title.c_str(), upcoming.meetingNumber.c_str(), upcoming.scheduleId.c_str(),
                  upcoming.startTime, upcoming.endTime),
        scheduled("跨天评审", passwordMeeting().number, "SCH-0002", localHour(signedInAtMs, night, 23),
                  localHour(signedInAtMs, night + 1, 1)),
        scheduled("季度规划", ownRoom().number, "SCH-0003", localHour(signedInAtMs, night + 1, 10),
                  localHour(signedInAtMs, night + 1, 11)),
    };
    // Added before sorting, so meetings scheduled in the session take their place by start time.
    all.insert(all.end(), scheduledSince.begin(), scheduledSince.end());
    // Being stable, the sort leaves meetings with equal start times in the order they were added,
    // the built-in ones first.
    std::stable_sort(all.begin(), all.end(),
                     [](const RookSDK::OvTheLatestMeetingResult &a,
                        const RookSDK::OvTheLatestMeetingResult &b) { return a.startTime < b.startTime; });
    std::vector<RookSDK::OvTheLatestMeetingResult> open;
    // The end time decides, so a running meeting stays listed, up to and including the millisecond
    // in which it ends.
    std::copy_if(all.begin(), all.end(), std::back_inserter(open),
                 [nowMs](const RookSDK::OvTheLatestMeetingResult &m) { return m.endTime >= nowMs; });
    return open;
}

std::string cloudConfigJson()
{
    // The text is joined by hand without escaping, so enterpriseId must contain no quotes or
    // backslashes. The menu switches are the string "true", not JSON booleans. Beginning with a
    // std::string is what lets + join the pieces.
    return std::string("{\"base\":{\"appNameEn\":\"Velmora\",\"enterpriseid\":\"") + enterpriseId +
           "\"},\"packageConfigurationMenu\":{\"showChat\":\"true\",\"showContact\":\"true\","
           "\"showFolder\":\"true\",\"showHostMeeting\":\"true\",\"showCreateMeeting\":\"true\","
           "\"showMeetingShare\":\"true\",\"showMineCmrUpgrade\":\"true\"}}";
}

RookSDK::OvArray<RookSDK::OvMediaDevInfo> microphones()
{
    // The built-in device comes first and is therefore the default and selected one; speakers()
    // and cameras() follow the same order.
    return devicePair("standin-mic-builtin", "Microphone (Stand-in Built-in Audio)", "standin-mic-headset",
                      "Headset Microphone (Stand-in USB Audio)");
}

RookSDK::OvArray<RookSDK::OvMediaDevInfo> speakers()
{
    return devicePair("standin-spk-builtin", "Speakers (Stand-in Built-in Audio)", "standin-spk-headset",
                      "Headphones (Stand-in USB Audio)");
}

RookSDK::OvArray<RookSDK::OvMediaDevInfo> cameras()
{
    return devicePair("standin-cam-builtin", "Integrated Camera (Stand-in Camera)", "standin-cam-usb",
                      "HD Webcam (Stand-in USB Camera)");
}

RookSDK::OvSSOInfo ssoInfo()
{
    RookSDK::OvSSOInfo info;
    // The same constant that getSSOInfoWithEmail() compares the email's domain with, so the answer
    // always names the domain asked for.
    info.domain = ssoDomain;
    info.loginUrl = "https://sso.velmora.invalid/login";
    info.openMode = 1;
    return info;
}

RookSDK::OvThirdPlatformInfo authority()
{
    // ConfigurationSimulation::getThirdLoginCompanyInfo() offers this as its single platform.
    RookSDK::OvThirdPlatformInfo platform;
    platform.id = "velmora-authority";
    platform.name = "Velmora 统一认证";
    platform.loginUrl = "https://auth.velmora.invalid/authorize";
    return platform;
}

} // namespace StandIn::Demo

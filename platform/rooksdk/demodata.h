#pragma once

#include <rooksdkmediarecords.h>
#include <rooksdkrecords.h>

#include <string>
#include <vector>

// The fixed world of the stand-in engine: the demo account and the people in its meetings (the meetings
// themselves are the table in scenarios.h). Every id, name and time is constant, so every run answers alike.
namespace StandIn::Demo {

constexpr const char *token = "demo-token";
// The two named participants the scripts have act.
constexpr const char *aliceUri = "700001@SOFT";
constexpr const char *bobUri = "700002@SOFT";
constexpr const char *enterpriseId = "ENT-VELMORA-DEMO";
// The verification code every code request "sends".
constexpr const char *verificationCode = "123456";
// The demo enterprise's mail domain; its single sign-on is known.
constexpr const char *ssoDomain = "velmora.invalid";
// The demo account's own sign-ins: its password, its phone (with and without the area code) and the code its
// single sign-on hands back.
constexpr const char *accountPassword = "Demo1234";
// An account that still has its initial password: it signs in with the must-change flag until changed.
constexpr const char *newcomer = "newcomer";
constexpr const char *newcomerInitialPassword = "Init1234";
constexpr const char *phone = "+86-13800138000";
constexpr const char *phoneNumber = "13800138000";
constexpr const char *ssoCode = "demo-sso";
// The characters display names may hold: letters, digits, CJK ideographs, blank, "_", "-", ".", "(" and ")".
constexpr const char *nameCharacters = "\\u4e00-\\u9fa5;a-zA-Z;0-9";

struct Person
{
    const char *callUri;
    const char *displayName;
    const char *deviceType;
    bool audioMuted;
    bool videoMuted;
    const char *department; // the second line of the name plate under a recognised face
};

// The participant whose own number (the call address before "@") it is, or null: such a number is a
// point-to-point call to that person.
const Person *findPerson(const std::string &number);
// The simulated participants of every meeting, as they are when the local user joins.
std::vector<Person> participants();
// How many participants besides the local user a meeting has: ROOKSDK_STANDIN_PARTICIPANTS (the named ones
// first, then generated ones), at least the named ones; an unreadable value keeps the named ones alone.
int participantCount();
// Participant number n after the named ones (the first generated one is number 4).
std::string generatedParticipantName(int n);
std::string generatedParticipantCallUri(int n);

RookSDK::OvAccountInfo demoAccount();
// The newcomer; mustChange while the initial password stands.
RookSDK::OvAccountInfo newcomerAccount(bool mustChange);
RookSDK::OvAccountInfo anonymousAccount(const std::string &displayName);

// The stand-in's own scheduling page, shipped beside the library; answers the calendar bridge offline.
constexpr const char *schedulePageFile = "rooksdk-schedule.html";
std::string schedulePageUrl();

// The stand-in's host-control page beside the library, for the number of a meeting that names it; empty
// for others.
constexpr const char *hostPageFile = "rooksdk-host.html";
std::string hostPageUrl(const std::string &number);
// The same page for any meeting's number (a scripted meeting offers it to the co-host it makes).
std::string hostPageAddress(const std::string &number);
// The file URL of a local path ("file://" + host + the percent-encoded path).
std::string fileUrl(const std::string &path, const char *host = "");
// The customer-service call number of the client's default build.
constexpr const char *serviceNumber = "950100";

// The my-meetings page also gets the extra query items (the scheduling listener's address and key).
RookSDK::OvServerConfig serverConfig(const std::string &myMeetingsQuery = std::string());
// The server's virtual backgrounds of the client configuration, served by downloadFile.
constexpr const char *lakeBackgroundUrl = "https://standin.velmora.invalid/vbg/lake.jpg";
constexpr const char *hillsBackgroundUrl = "https://standin.velmora.invalid/vbg/hills.jpg";
// Carries the account status of accountStatus().
RookSDK::OvClientConfigResult clientConfig();
// The password state the server reports with every client configuration: ROOKSDK_STANDIN_ACCOUNT_STATUS
// when it is 201 (expiring), 202 (reset by the administrator) or 203 (policy raised), else 0.
int accountStatus();
RookSDK::OvDeviceConfigResult deviceConfig();
RookSDK::OvEnterpriseInfoResult enterpriseInfo();
RookSDK::OvCloudMeetingRoomResult meetingRoom();
RookSDK::OvSSOInfo ssoInfo();
std::int64_t nowMs();
// The demo user's recent calls, timed back from nowMs.
RookSDK::OvCallHistoryResult callHistory(std::int64_t nowMs);
// The demo user's scheduled meetings, placed in local time around the sign-in, in the order they start;
// ended ones are left out. The meetings scheduled since the sign-in come among them.
std::vector<RookSDK::OvTheLatestMeetingResult>
scheduledMeetings(std::int64_t signedInAtMs, std::int64_t nowMs,
                  const std::vector<RookSDK::OvTheLatestMeetingResult> &scheduledSince = {});
// A meeting the user schedules in the own room, from three minutes from now for half an hour.
RookSDK::OvTheLatestMeetingResult newScheduledMeeting(const std::string &title, const std::string &scheduleId,
                                                      std::int64_t nowMs);
// The one of them whose reminder comes a while after the sign-in.
RookSDK::OvScheduleMeetingInfo upcomingMeeting(std::int64_t signedInAtMs);
RookSDK::OvThirdPlatformInfo authority();
std::string cloudConfigJson();

// The sound devices of the simulated machine; the first of each kind is the system's default and in use.
RookSDK::OvArray<RookSDK::OvMediaDevInfo> microphones();
RookSDK::OvArray<RookSDK::OvMediaDevInfo> speakers();
RookSDK::OvArray<RookSDK::OvMediaDevInfo> cameras();

// Web pages of the home window, installed in "rooksdk-web" beside the library: the file URL of a page
// there, "?lang=zh-CN" and the extra query items.
constexpr const char *webPagesFolder = "rooksdk-web";
std::string webPageUrl(const std::string &relativePath, const std::string &extraQuery = std::string());
constexpr const char *liveDomain = "https://live.standin.velmora.invalid";

// Signs in as the demo user, who is then signed in elsewhere.
constexpr const char *elsewhereToken = "demo-token-elsewhere";

// Pictures uploaded as the profile picture: the content served for such an address, false for others.
bool uploadedAvatar(const std::string &url, std::string &content);
} // namespace StandIn::Demo

#pragma once

// Records of the meeting engine: start-up, account, server and client configuration, meetings and calls.
// Fields are in the engine's order. Texts are OvString and lists OvArray, so every record copies deeply;
// the engine owns a record it hands over only for the duration of a callback. Fields without a client
// meaning carry generic names and travel unchanged.

#include "rooksdktypes.h"

namespace RookSDK {

// --- Start-up ---

// The record handed to the engine's init. Texts point into buffers the caller keeps alive as long as the
// record exists (the engine may read it after init returns).
struct OvStartupConfig
{
    const char *serverAddress = "";
    const char *defaultServerHost = "";
    const char *appKey = "";
    const char *logDir = "";
    const char *configText3 = "";
    const char *platform = "";
    const char *appType = "";
    const char *appVersion = "";
    const char *appCredentialA = "";
    const char *appCredentialB = "";
    const char *clientType = "";
    const char *systemProduct = "";
    const char *osName = "";
    const char *vendorManufacturer = "";
    const char *vendorProduct = "";
    const char *vendorCpu = "";
    OvArray<int> capabilities;
    const char *configText6 = "";
    const char *configText7 = "";
    std::int32_t captureData = 0;
    std::int32_t renderData = 0;
    bool clientFlag = false;
    const char *dataDir = "";
    OvString proxyHost;
    std::int32_t proxyPort = 0;
    const char *reservedText1 = "";
    const char *reservedText2 = "";
    bool reservedFlag = true;
    const char *reservedText3 = "";
    const char *customerCode = "";
    const char *configText8 = "";
    const char *configText9 = "";
    const char *configText10 = "";
};

// --- Generic results ---

struct OvBaseResult
{
    std::int32_t code = 0; // 0 success
    OvString message;
};

struct OvLiveDomainUrlResult
{
    std::int32_t code = 0;
    OvString message;
    OvString url;
};

struct OvExclusiveNameCharactersResult
{
    std::int32_t code = 0;
    OvString message;
    OvString characters;
};

struct OvDefaultNameCharactersResult
{
    std::int32_t code = 0;
    OvString message;
    OvString characters;
};

struct OvCloudConfigResult
{
    std::int32_t code = 0;
    OvString json; // an object of groups, each an object of key-value members
};

struct OvCapabilityResult
{
    std::int32_t code = 0;
    OvString message;
    OvArray<int> capabilities;
};

struct OvAuthSyncResult
{
    std::int32_t code = 0;
    OvString message;
    OvString serverName;
};

struct OvTranslationLanguageConfigResult
{
    std::int32_t code = 0;
    OvString message;
    OvString config;
};

// --- Sign-in and account ---

// Request record of a token login; the texts belong to the caller for the duration of the call.
struct OvTokenLoginParam
{
    const char *loginPath = "";
    const char *token = "";
    bool withMcuDetect = false;
    const char *loginType = "";
};

struct OvAccountInfo
{
    OvString callUri; // number "@" device type
    OvString displayName;
    OvString profilePicture;
    OvString account;
    std::int32_t userId = 0;
    std::int32_t profileId = 0;
    OvString textA;       // e-mail address
    OvString textB;       // telephone: country code "-" number
    OvString loginSource; // "sso" for single sign-on
    std::int32_t messagePresent = 0;
    OvString securityKey;
    bool managementEnabled = false;
    bool mustChangePassword = false;
    bool strongPassword = false;
    bool inEnterprise = false;
    OvString textC;
    OvString errorDetail; // JSON or plain text
    OvString serverMessage;
    OvString enterpriseId;
    std::int64_t value64 = 0;
    OvString textD;
    bool flagE = false; // creation of schedules restricted
};

struct OvNewRegisterResult
{
    std::int32_t code = 0;
    OvString message;
    bool messagePresent = false;
};

struct OvUpdateProfileResult
{
    std::int32_t code = 0;
    OvString message;
    std::int32_t kind = 0; // OvUserProfileType; 2 profile picture
    OvString value;        // for kind 2 the new picture address
};

struct OvSSOInfo
{
    OvString domain;
    OvString loginUrl;
    OvString text3;
    OvString text4;
    OvString text5;
    std::int32_t openMode = 0; // 1 the client's own web window, else the system browser
};

struct OvEnterpriseDomainNameResult
{
    std::int32_t code = 0;
    OvString message;
    OvString resultCode; // "10200" success
    OvString errorInfo;
    OvSSOInfo ssoInfo;
};

// One authentication authority.
struct OvThirdPlatformInfo
{
    OvString id;
    OvString name;
    OvString icon;
    OvString loginUrl;
};

struct OvThirdPlatformsResult
{
    std::int32_t code = 0;
    OvString message;
    OvString resultCode; // "10200" success
    OvArray<OvThirdPlatformInfo> platforms;
};

struct OvApiGatewayInfo
{
    OvString accessToken;
    OvString text2;
    OvString text3;
    OvString text4;
    OvString text5;
    std::int32_t value6 = 0;
    OvString signSecret;
};

struct OvEnterpriseInfoResult
{
    std::int32_t code = 0;
    OvString enterpriseId;
    OvString enterpriseName;
};

// --- Server and client configuration ---

struct OvServerConfig
{
    OvString myMeetingsUrl;
    OvString liveListUrl;
    OvString meetingSchedulerUrl;
    OvString conferenceMembersUrl;
    OvString callCenterUrl;
    OvString contactsUrl;
    OvString historySubtitleUrl;
    OvString folderUrl;
    OvString noticeUrl;
    OvString text10;
    OvString scheduleDetailUrl;
    OvString imPageUrl;
    OvString imServer;
    OvString text14;
    OvString text15;
    OvString serverHost;
    OvString text17;
    OvString text18;
    OvString text19;
    OvString summaryUrl;
    OvString managementPlatformUrl;
};

struct OvDeviceRuleLists
{
    OvArray<OvString> gpuNames;
    OvArray<OvString> cpuNames;
    OvArray<OvString> osVersions;
    OvArray<OvString> deviceNames;
};

struct OvUICustomizationInfo
{
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    OvString text1;
    OvString text2;
    OvString logoUrl;
    OvString text4;
    // first block of thirteen switches
    bool flagA1 = false;
    bool enableChangeName = false; // byte 53 of the client configuration: the user may rename the account
    bool flagA3 = false;
    bool enableCreateLive = false;
    bool enableCreateMeeting = false;
    bool flagA6 = false;
    bool unlimitedParticipants = false;
    bool flagA8 = false;
    bool flagA9 = false;
    bool flagA10 = false;
    bool hdRecordingEnabled = false;
    bool voiceEnhancement = false;
    bool enableLocalRecording = false;
    OvString text5;
    // second block of twenty-one switches
    bool flagB1 = false;
    bool showAttendee = false;
    bool flagB3 = false;
    bool flagB4 = false;
    bool hideDisplayNameEntry = false;
    bool showHostMeeting = false;
    bool flagB7 = false;
    bool flagB8 = false;
    bool showInviteMeeting = false;
    bool showJoinMeeting = false;
    bool flagB11 = false;
    bool flagB12 = false;
    bool flagB13 = false;
    bool cloudRecordPermission = false;
    bool showRecording = false;
    bool flagB16 = false;
    bool flagB17 = false;
    bool flagB18 = false;
    bool flagB19 = false;
    bool flagB20 = false;
    bool flagB21 = false;
    OvDeviceRuleLists translucenceRules;
    OvDeviceRuleLists lowPerfRules;
    OvArray<OvString> virtualBackgroundUrls;
    std::int32_t virtualBackgroundValue = 0;
    bool initValue = false; // true: built-in backgrounds, the addresses are ignored
    bool flagC2 = false;
};

struct OvEnterpriseConfig
{
    bool configMultiShare = false;
    bool independentShareWindow = false;
    bool enableContentShare = false;
    bool disableEnglishCaption = false;
    bool requestListEnabled = false;
    bool flag6 = false;
    bool flag7 = false;
    OvString text;
    std::int32_t multiShareWindowCount = 0;
    std::int32_t value2 = 0;
    std::int32_t userAvatarMode = 0; // 0 generated text avatars allowed
    bool lockDisplayName = false;    // byte 208 of the client configuration: the name is the enterprise's
    bool flag9 = false;
};

struct OvAccountStatusInfo
{
    OvString text1;
    std::int32_t value1 = 0;
    std::int32_t accountStatus = 0; // 201, 202, 203: password states
    OvString text2;
    std::int64_t value3 = 0;
    std::int64_t value4 = 0;
};

// One entrance of the client configuration's feature list.
struct OvEntranceInfo
{
    OvString flag; // entry name, "course" carries the training address
    bool display = false;
    OvString url;
};

struct OvClientConfigResult
{
    std::int32_t code = 0; // 0 success; -1 marks "nothing cached"
    OvString message;
    OvUICustomizationInfo uiCustomization;
    OvEnterpriseConfig enterpriseConfig;
    // stored under "uiConfig/188", "uiConfig/profileGuidance", "uiConfig/feedbackService",
    // "uiConfig/feedback288", "uiConfig/profileEnterprise", "uiConfig/startMeeting_Invite",
    // "uiConfig/meeting_Invite", in this order
    bool uiConfigFlags[7] = {false, false, false, false, false, false, false};
    OvArray<OvString> wxChannels;
    OvAccountStatusInfo accountStatus;
    OvArray<OvEntranceInfo> entrances;
};

struct OvDeviceConfigResult
{
    std::int32_t code = 0;
    OvString message;
    std::int32_t maxVideoCount = 0; // remote videos the engine may show at once
    bool noDisturbInCall = false;
    bool callRecovery = false;
    bool noDisturbInHosting = false;
    bool flag4 = false;
};

struct OvUIDisplayChanged
{
    OvString key;
    bool value = false;
};

struct OvMeetingControlConfigInfo
{
    std::int32_t code = 0;
    OvString message;
    bool flag1 = false; // host rights of the meeting control
    bool flag2 = false;
    bool flag3 = false;
};

struct OvSensitiveWordsInfo
{
    std::int32_t code = 0;
    OvString message;
    OvArray<OvString> words;
};

// --- Network, routes, proxies ---

struct OvNetTestResult
{
    std::int32_t code = 0; // 0 measured
    OvString message;
    std::int32_t receiveLevel = 0; // 0 best .. 3, other values worst
    std::int32_t sendLevel = 0;
    double receiveJitter = 0;
    double sendJitter = 0;
    double receivePacketLoss = 0;
    double sendPacketLoss = 0;
    double receiveOutOfOrder = 0;
    double sendOutOfOrder = 0;
    double receiveRoundTrip = 0;
    double sendRoundTrip = 0;
};

struct OvRouteAddress
{
    OvString code;                // the text given to saveRouteCode
    std::int32_t networkType = 0; // 1 external network
};

struct OvRoute
{
    OvArray<OvRouteAddress> addresses;
    OvString name;
    OvString owner; // "default" for a public route
};

struct OvRouteListResult
{
    std::int32_t code = 0;
    OvString message;
    OvArray<OvRoute> routes; // the route count decides whether the result is passed on
    OvString currentRouteCode;
};

struct OvNetProxy
{
    OvString host;
    std::int32_t port = 0;
    const char *user = "";
    const char *password = "";
};

// --- Meeting room and scheduling ---

struct OvMeetingRoomOptions
{
    bool hrRecord = false;
    std::int32_t onlyMainImage = 0;
    bool addDeviceName = false;
    std::int32_t allowCallScope = 0; // 1 all users, 2 contacts, 3 all non-anonymous users
    std::int32_t multipleRecord = 0;
    bool separateRecordAudio = false;
    bool allowSeparateRecord = false;
    bool forceRecord = false;
    bool inoutReminder = false;
    std::int32_t recordMode = 0; // 1 audio only
    std::int32_t value116 = 0;
    std::int32_t watermark = 0; // 0 none, 1 visible, 2 invisible, 3 both
    std::int32_t value124 = 0;
    OvString mediaEncrypt; // "AUTO", "AES256" or "SM4"
    OvString maxRecordingResolution;
    OvString recordingResolutionLimit;
    OvString recordingResolution;
    bool translate = false;
    bool displayConfNo = false;
    bool enableWaitingRoom = false;
    bool allowEnterBeforePresenter = false;
    bool enableContentLive = false;
    bool enableContentLiveOnHold = false;
    bool canAllowSeparateRecord = false;
    bool showTranslate = false;
    bool canOnlyAudioRecord = false;
    bool canForceRecord = false;
    bool showOption4 = false;
    bool canMultipleRecord = false;
    bool forceVideoOn = false;
    bool onlyScheduledCall = false;
    bool canSeparateRecordAudio = false;
    bool showForceVideoOn = false;
    bool showSubtitle = false;
    bool canTranscription = false;
    bool showAdvancedSettings = false;
    bool showOption11 = false;
    bool subtitle = false;
    bool transcription = false;
    bool showOption12 = false;
    bool onlyOwnerInvite = false;
};

struct OvCloudMeetingRoomResult
{
    std::int32_t code = 0;
    OvString message;
    OvString roomId;
    OvString meetingNumber;
    OvString displayName;
    OvString password;
    OvString controlPassword;
    std::int32_t autoMute = 0; // 0 smart, 1 all, 2 none
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    std::int32_t value4 = 0;
    std::int32_t value5 = 0;
    std::int32_t value6 = 0;
    OvString text;
    OvMeetingRoomOptions options;
    std::int64_t value64 = 0;
    std::int32_t value7 = 0;
    std::int32_t value8 = 0;
};

struct OvOnlySchemeMeetingInfo
{
    std::int32_t code = 0;
    OvString message;
    OvString onlyScheduledCall; // text read as a boolean
    OvString approvalLock;      // text read as a boolean
};

struct OvMeetingCapacityInfo
{
    std::int32_t code = 0;
    OvString message;
    std::int32_t upgradeEnabled = 0;
    OvString upgradeUrl;
    OvString tipZhCn;
    OvString tipZhTw;
    OvString tipEn;
};

struct OvMeetingRoomInfoForInstant
{
    std::int32_t code = 0;
    OvString message;
    OvString roomId;
    OvString meetingId;
    OvString number;
    OvString password;
    OvString meetingLink;
    OvString controlPassword;
    OvString text8;
    OvString text9;
    OvString displayName; // Base64 of UTF-8
    OvString subject;     // Base64 of UTF-8
    bool inMeeting = false;
};

struct OvTheLatestMeetingResult
{
    std::int32_t code = 0;
    OvString text1;
    OvString title;
    OvString text3;
    OvString entryKey;          // the conference number; key of the scheduled-meetings map
    OvString entryValue;        // the schedule id
    std::int64_t startTime = 0; // milliseconds since the epoch
    std::int64_t endTime = 0;
};

struct OvScheduleMeetingInfo
{
    std::int64_t startTime = 0; // milliseconds since the epoch
    std::int64_t endTime = 0;
    OvString title;
    OvString meetingNumber;
    OvString scheduleId;
    OvString organizer;
};

struct OvMeetingConlictInfo
{
    std::int32_t code = 0;
    OvString meetingId;
    OvString number;
    OvString title;
};

struct OvCallHistoryEntry
{
    OvString displayName;
    OvString number;
    OvString textF;
    std::int32_t valueG = 0;
    std::int32_t callType = 0; // 0 outgoing, 1 incoming, 2 missed
    OvString deviceType;
    OvString startTime; // decimal; the first ten digits are seconds since the epoch
};

struct OvCallHistoryResult
{
    std::int32_t code = 0;
    OvString message;
    OvArray<OvCallHistoryEntry> entries;
};

// --- Calls and conference ---

struct OvCallStateInfo
{
    std::int32_t callState = 0; // 0 in the meeting, 1 ended, 2 connecting
    std::int32_t sdkError = 0;  // 1005/1010 wrong password, 1002/1006 refused
    OvString disconnectReason;
    OvString errorDesc;
    OvString number;
    OvString numberType;
    OvString displayName;
    OvString fallbackNumber;
    OvString meetingId;
    OvString numberTypeValue; // an integer as text
    OvString waitingTip;
    OvString mpvc;
    bool onHold = false; // waiting in the waiting room
    bool cameraDisabled = false;
    bool confNumberMark = false;
    OvString remoteText;
    std::int32_t value100 = 0;
    bool displayConfNo = false;
    OvString commonStr; // JSON
    bool invalidPwd = false;
    std::int32_t callNewType = 0; // 1 a call-centre call
};

struct OvCallInfo
{
    std::int32_t callIndex = 0;
    OvString callerUri;
    OvString callerName; // Base64
    OvString number;
    OvString text4;
    OvString text5;
};

struct OvConfMemberEntry
{
    OvString callUri;
    OvString displayName;
};

struct OvConfMemberList
{
    OvArray<OvConfMemberEntry> entries; // the entry count drives the join sound
    std::int32_t value = 0;
};

struct OvConfInfo
{
    OvString chairman;
    OvString text2;
    OvString text3;
    std::int32_t totalPeopleNum = 0;
    std::int32_t hasContent = 0;
    std::int32_t totalEpCount = 0;
    std::int32_t totalDisplayPeopleNum = 0;
    std::int32_t holdCount = 0; // waiting in the waiting room
    std::int32_t value44 = 0;
    std::int32_t value48 = 0;
    std::int32_t value52 = 0;
    OvString text4;
    OvArray<OvString> texts;
    OvConfMemberList joinedMembers;
};

struct OvBreakoutGroup
{
    std::int32_t type = 0;
    bool admin = false;
    OvString groupId; // Base64 of the group name
};

struct OvConfMgmtInfo
{
    std::int32_t value0 = 0;
    OvString text1;
    OvString chairmanUri;
    OvString confMgmtUrl;
    OvString text4;
    OvString muteSpk;    // "on" silences the speaker bar
    OvString muteMic;    // "mute", "forcemute", "unmute"
    OvString commonJson; // JSON with "rename"
    bool disableMute = false;
    bool disableRecord = false;
    bool disableContent = false;
    bool disableWhiteboard = false;
    bool feccIsDisabled = false;
    bool disableAnnotation = false;
    OvArray<OvBreakoutGroup> groups;
};

struct OvConfProperty
{
    bool mediaDisabled = false;
    bool enableContentLive = false;
    bool flag2 = false;
    bool forbidVirtualBackground = false;
    bool onlyOwnerInvite = false;
    bool flag5 = false;
};

struct OvRosterEntry
{
    OvString callUri;
    OvString displayName;
    OvString deviceType;
    OvString text4;
    bool audioMuted = false;
    bool videoMuted = false;
};

struct OvRosterInfo
{
    OvArray<OvRosterEntry> entries;
    OvArray<OvRosterEntry> changedEntries;
    OvArray<OvString> texts;
    std::int32_t rosterType = 0;
    std::int32_t totalNum = 0;
};

struct OvSpeakersInfoPut
{
    std::int32_t energy = 0;
    OvString callUri;
    std::int32_t value2 = 0;
    OvString displayName;
    OvString text5;
};

struct OvSyncMuteStatus
{
    std::int32_t kind = 0; // 0 microphone
    std::int32_t mute = 0;
};

struct OvInOutInfo
{
    OvString displayName;
    OvString kind; // "out" for leaving
    OvString text3;
};

struct OvCallableInfo
{
    std::int32_t code = 0;
    OvString message;
    OvString number;
    OvString displayName;
    OvString pictureUrl;
    OvString deviceType;
    OvString callUri;
};

struct OvCallUserInfo
{
    std::int32_t code = 0; // 0 found
    OvString number;
    bool usePlaceholder = false;
    OvString displayName;
    OvString avatarUrl;
    OvString numberType; // "CONFERENCE" for a meeting
};

struct OvConfCaption
{
    OvString action; // "cancel" removes the subtitle
    OvString content;
    OvString location; // "top", "middle", otherwise bottom
    bool scroll = false;
    OvString fontSize; // "small", "middle", otherwise large
    OvString transparency;
    OvString backgroundColor; // #RRGGBB
    OvString fontColor;
};

struct OvWatermarkInfo
{
    std::int32_t code = 0;
    OvString text1;
    OvString watermarkText;
    std::int32_t clearFlag = 0; // 1 clears the watermark
};

// Request record of a request to speak; texts belong to the caller for the call.
struct OvApplySpeaking
{
    const char *callUri = "";
    bool apply = false;           // true request, false cancel
    const char *displayName = ""; // Base64 of the UTF-8 name
    std::int64_t time = 0;        // milliseconds since 1970
};

struct OvApplySpeakInfo
{
    OvString displayName; // Base64 of UTF-8
    OvString type;        // "requestSpeak" or a withdrawal
    OvString callUri;
    OvString time; // milliseconds since 1970 as decimal text
};

struct OvMeetingControlMuteChangeParam
{
    OvString messageZhCn;
    OvString messageZhTw;
    OvString messageEn;
    std::int32_t hasMessage = 0;
    bool forced = false;
    bool direct = false;
};

struct OvIMPermission
{
    OvString firstChatSwitch; // "on" or other
    OvString meetingId;
    OvString secondChatSwitch;
    OvString waiterChatToHost;
};

struct OvSubmitSignResult
{
    std::int32_t error = 0; // 0 answered
    OvString code;          // "SUCCESS", "VOTE_REPEAT", "VOTE_EXPIRED"
};

struct OvInteractiveToolEvent
{
    std::int32_t type =
        0; // 0 VOTE_SIGNATURE_START, 1 VOTE_SIGNATURE_STOP, 2 VOTE_ANSWER_PUBLISH, 3 RESULT_SHOW_CLOSE
    std::int32_t toolType = 0;
    bool hasCountdown = false;
    std::int32_t businessType = 0;
    std::int32_t countdown = 0;  // seconds
    std::int64_t endUtcTime = 0; // milliseconds since 1970 UTC
    OvString url;
    OvString resultUrl;
    OvString questionnaireId;
    OvString meetingId;
    OvString action;
};

struct OvInteractiveToolContent
{
    std::int32_t id = 0;
    OvString text;
};

struct OvInteractiveToolInfo
{
    std::int32_t error = 0;
    OvString text;
    bool isSupported = false;
    OvArray<OvInteractiveToolContent> contents;
    OvInteractiveToolEvent event;
};

struct OvNearExpiredVodNoticeInfo
{
    OvString name;
    std::int32_t count = 0;
    std::int32_t cleanDays = 0;
    bool popupNotice = false;
};

// --- Upgrade, logs, downloads, web modules ---

struct OvUpgradeCheckResult
{
    std::int32_t code = 0;
    OvString text1;
    OvString fileName;
    OvString text3;
    OvString version;
    OvString releaseNote;
    OvString md5;
    OvString text7;
    OvString packageUrl;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t minVersionCode = 0;
};

struct OvLogUploadResult
{
    std::int32_t code = 0;
    OvString message;
    std::int32_t kind = 0; // OvLogUploadType; 1 crash dumps
    OvString id;
};

struct OvDownloadStatusInfo
{
    std::int32_t status = 0; // 2 finished
    OvString filePath;
    OvString fileName; // proposed by the server, may be quoted or empty
    OvString url;
};

struct OvDownloadProgress
{
    OvString url;
    double progress = 0;
};

struct OvDynUpsInfo
{
    OvDynUpsModuleType type = OvDynUpsModuleType_None;
    OvString platform;
    OvString version;
    OvString filePath;
    OvString entry;
    bool forceUpdate = false;
    bool fromDownLoadFinish = false;
};

} // namespace RookSDK

/*
 * Hands out the string keys for cached settings and remembered state, so that a reader and a
 * writer of one value cannot disagree on its spelling. A key is one of two prefixes followed by a
 * path; the functions up to cacheKeyRenderData take the application prefix, those from
 * cacheKeyCompatibilityConferenceNumber on the user prefix. Nothing is read or stored here and no
 * state is kept, so the order and thread of calls do not matter. The strings themselves are the
 * contract: a changed letter names another entry, and a value kept under the old key is no longer
 * found.
 */
#include "cachekeys.h"

namespace {
QString appKey(const char *path)
{
    return QStringLiteral("tamaro://qt.app.service/") + QLatin1String(path);
}

// Differs from appKey only in the prefix, which keeps the two groups apart: the same path passed
// to both helpers gives two different keys.
QString userKey(const char *path)
{
    return QStringLiteral("tamaro://qt.user.service/") + QLatin1String(path);
}
} // namespace

QString cacheKeyCaptureVideo()
{
    return appKey("capture/video");
}

QString cacheKeyDeviceConfigAudioCaptureName()
{
    return appKey("deviceConfig/audioCaptureName");
}

QString cacheKeyDeviceConfigAudioPlayName()
{
    return appKey("deviceConfig/audioPlayName");
}

QString cacheKeyDeviceConfigVideoDeviceName()
{
    return appKey("deviceConfig/videoDeviceName");
}

QString cacheKeyErrorCodeCachePath()
{
    return appKey("errorCode/cachePath");
}

QString cacheKeyFirstVideoUserIds()
{
    return appKey("firstVideoUserIds");
}

QString cacheKeyHardwareAcceleration()
{
    return appKey("hardwareAcceleration");
}

// Comma-separated servers a launch link may point the client at besides the configured one.
QString cacheKeyLoginAllowedAccessServers()
{
    return appKey("login/allowedAccessServers");
}

QString cacheKeyLoginAutoLoginStatus()
{
    return appKey("login/autoLoginStatus");
}

// The underscore and the capital D count: QString comparison is case-sensitive by default, so
// "login/sso_domain" would be another key.
QString cacheKeyLoginSsoDomain()
{
    return appKey("login/sso_Domain");
}

QString cacheKeyLoginSsoRememberDomain()
{
    return appKey("login/sso_RememberDomain");
}

// This path has no "login/" folder, unlike the login keys above it, so code that picks keys by
// that folder does not find it.
QString cacheKeyLoginPrivacyChecked()
{
    return appKey("loginPrivacyChecked");
}

QString cacheKeyLogoUrl()
{
    return appKey("logoUrl");
}

QString cacheKeyMeetingResumeAccount()
{
    return appKey("meetingResume/account");
}

QString cacheKeyMeetingResumeEndReason()
{
    return appKey("meetingResume/endReason");
}

QString cacheKeyMeetingResumeLastTime()
{
    return appKey("meetingResume/lastTime");
}

QString cacheKeyMeetingResumeMeetingid()
{
    return appKey("meetingResume/meetingid");
}

QString cacheKeyMeetingResumeNum()
{
    return appKey("meetingResume/num");
}

QString cacheKeyMeetingResumeAudioMuted()
{
    return appKey("meetingResume/audioMuted");
}

QString cacheKeyMeetingResumeVideoMuted()
{
    return appKey("meetingResume/videoMuted");
}

// "newsetting/proxy" and the "setting/proxy" of cacheKeyProxy are separate keys; writing one
// leaves the other as it was.
QString cacheKeyNewsettingProxy()
{
    return appKey("newsetting/proxy");
}

QString cacheKeyPrivacyDisplayed()
{
    return appKey("privacyDisplayed");
}

QString cacheKeyServerConfigHttpPort()
{
    return appKey("serverConfig/httpPort");
}

QString cacheKeyServerConfigHttpsPort()
{
    return appKey("serverConfig/httpsPort");
}

QString cacheKeyServerConfigServerName()
{
    return appKey("serverConfig/serverName");
}

// "cpature" is spelled the same way here and in cacheKeyCpatureData; the letters must stay as they
// are, since another spelling would address a different entry.
QString cacheKeyCpature()
{
    return appKey("setting/cpature");
}

// The "Data" keys are strings of their own, not derived from the key without the suffix, so
// renaming one of such a pair leaves the other untouched.
QString cacheKeyCpatureData()
{
    return appKey("setting/cpatureData");
}

QString cacheKeyDecodeSpeed()
{
    return appKey("setting/decodeSpeed");
}

QString cacheKeyDecodeSpeedData()
{
    return appKey("setting/decodeSpeedData");
}

QString cacheKeyEncodeSpeed()
{
    return appKey("setting/encodeSpeed");
}

QString cacheKeyEncodeSpeedData()
{
    return appKey("setting/encodeSpeedData");
}

QString cacheKeyEnterSound()
{
    return appKey("setting/enterSound");
}

QString cacheKeyProxy()
{
    return appKey("setting/proxy");
}

QString cacheKeyRender()
{
    return appKey("setting/render");
}

QString cacheKeyRenderData()
{
    return appKey("setting/renderData");
}

// The user prefix begins here; moving a key across this point to the other helper changes its full
// string even when the path stays the same.
QString cacheKeyCompatibilityConferenceNumber()
{
    return userKey("compatibility/conference/number");
}

QString cacheKeyCompatibilityConferenceTimestamp()
{
    return userKey("compatibility/conference/timestamp");
}

QString cacheKeyH5ConfigInfo()
{
    return userKey("h5ConfigInfo");
}

QString cacheKeyNameDefaultSupportCharacters()
{
    return userKey("nameDefaultSupportCharacters");
}

QString cacheKeyNameSupportCharacters()
{
    return userKey("nameSupportCharacters");
}

QString cacheKeyNotShowSaveHistorySubtitle()
{
    return userKey("notShowSaveHistorySubtitle");
}

QString cacheKeyScheduleMeetingRedPoint()
{
    return userKey("scheduleMeetingRedPoint");
}

QString cacheKeyAlwaysShowToolbar()
{
    return userKey("setting/alwaysShowToolbar");
}

QString cacheKeyAudioMuteOfWaitingRoom()
{
    return userKey("setting/audioMuteOfWaitingRoom");
}

QString cacheKeyAutoAdjustMicEnergy()
{
    return userKey("setting/autoAdjustMicEnergy");
}

QString cacheKeyBackNoise()
{
    return userKey("setting/backNoise");
}

QString cacheKeyBackNoiseData()
{
    return userKey("setting/backNoiseData");
}

QString cacheKeyCameraMicGuideDisplayed()
{
    return userKey("setting/cameraMicGuideDisplayed");
}

QString cacheKeyCameraMicSettingDisplayed()
{
    return userKey("setting/cameraMicSettingDisplayed");
}

QString cacheKeyCameraMuteDefault()
{
    return userKey("setting/cameraMuteDefault");
}

QString cacheKeyCleanReplyVoice()
{
    return userKey("setting/cleanReplyVoice");
}

QString cacheKeyCleanReplyVoiceData()
{
    return userKey("setting/cleanReplyVoiceData");
}

QString cacheKeyDualWindow()
{
    return userKey("setting/dualWindow");
}

QString cacheKeyEchoAutoMute()
{
    return userKey("setting/echoAutoMute");
}

QString cacheKeyEchoLocalShareWindow()
{
    return userKey("setting/echoLocalShareWindow");
}

QString cacheKeyEnhanceVoice()
{
    return userKey("setting/enhanceVoice");
}

QString cacheKeyEnhanceVoicePermission()
{
    return userKey("setting/enhanceVoicePermission");
}

QString cacheKeyH5CacheData(const QString &dataName)
{
    return userKey("setting/h5CacheData/%1").arg(dataName);
}

QString cacheKeyIgnoreThisEdition()
{
    return userKey("setting/ignoreThisEdition");
}

QString cacheKeyLastVideoBeauty()
{
    return userKey("setting/lastVideoBeauty");
}

QString cacheKeyLastVideoFilter()
{
    return userKey("setting/lastVideoFilter");
}

QString cacheKeyLastVideoVirtualBg()
{
    return userKey("setting/lastVideoVirtualBg");
}

QString cacheKeyLiveRedPoint()
{
    return userKey("setting/liveRedPoint");
}

QString cacheKeyLocalRecordingFilePath()
{
    return userKey("setting/localRecordingFilePath");
}

QString cacheKeyMicMuteDefault()
{
    return userKey("setting/micMuteDefault");
}

QString cacheKeyMultiShareWindow()
{
    return userKey("setting/multiShareWindow");
}

QString cacheKeyNotShowPwdWillExpired()
{
    return userKey("setting/notShowPwdWillExpired");
}

QString cacheKeyPerModeState()
{
    return userKey("setting/perModeState");
}

QString cacheKeyPerModeUserHaveBeenChecked()
{
    return userKey("setting/perModeUserHaveBeenChecked");
}

QString cacheKeyRemoteVirtualBgUrls()
{
    return userKey("setting/remoteVirtualBgUrls");
}

QString cacheKeyRequestUnmute()
{
    return userKey("setting/requestUnmute");
}

QString cacheKeySelectedRemoteVirtualBgUrl()
{
    return userKey("setting/selectedRemoteVirtualBgUrl");
}

QString cacheKeyShowSpeakerName()
{
    return userKey("setting/showSpeakerName");
}

QString cacheKeyUsedFristVideo()
{
    return userKey("setting/usedFristVideo");
}

QString cacheKeyUseMicCameraMuteDefault()
{
    return userKey("setting/useMicCameraMuteDefault");
}

QString cacheKeyUseOsHandle()
{
    return userKey("setting/useOsHandle");
}

QString cacheKeyUseOsHandleData()
{
    return userKey("setting/useOsHandleData");
}

QString cacheKeyVideobeauty()
{
    return userKey("setting/videobeauty");
}

QString cacheKeyVideoContentEnhance()
{
    return userKey("setting/videoContentEnhance");
}

QString cacheKeyVideoDenoising()
{
    return userKey("setting/videoDenoising");
}

QString cacheKeyVideoDigitalHuman()
{
    return userKey("setting/videoDigitalHuman");
}

QString cacheKeyVideofilter()
{
    return userKey("setting/videofilter");
}

QString cacheKeyVideoLightAdjust()
{
    return userKey("setting/videoLightAdjust");
}

// "setting/videoLightAdjust" is the beginning of this key and of the switch key below, so a search
// by leading text rather than by the whole key would return all three.
QString cacheKeyVideoLightAdjustLevel()
{
    return userKey("setting/videoLightAdjustLevel");
}

QString cacheKeyVideoLightAdjustSwitch()
{
    return userKey("setting/videoLightAdjustSwitch");
}

QString cacheKeyVideoMirror()
{
    return userKey("setting/videoMirror");
}

QString cacheKeyVideoMuteOfWaitingRoom()
{
    return userKey("setting/videoMuteOfWaitingRoom");
}

QString cacheKeyVideovirtualbg()
{
    return userKey("setting/videovirtualbg");
}

QString cacheKeyVideovirtualbglist()
{
    return userKey("setting/videovirtualbglist");
}

QString cacheKeyWsTimeStamp()
{
    return userKey("setting/wsTimeStamp");
}

// The folder is "settings", with an s, whereas the neighbouring keys above sit in "setting"; the
// two do not share a folder.
QString cacheKeySettingsFaceDetectEnable()
{
    return userKey("settings/faceDetect/enable");
}

QString cacheKeyShareContentOptions()
{
    return userKey("shareContent/options");
}

QString cacheKeyUiConfig188()
{
    return userKey("uiConfig/188");
}

QString cacheKeyUiConfigFeedback288()
{
    return userKey("uiConfig/feedback288");
}

QString cacheKeyUiConfigFeedbackService()
{
    return userKey("uiConfig/feedbackService");
}

// The underscore before "Invite" belongs to the key, as it does in
// cacheKeyUiConfigStartMeetingInvite below.
QString cacheKeyUiConfigMeetingInvite()
{
    return userKey("uiConfig/meeting_Invite");
}

QString cacheKeyUiConfigProfileEnterprise()
{
    return userKey("uiConfig/profileEnterprise");
}

QString cacheKeyUiConfigProfileGuidance()
{
    return userKey("uiConfig/profileGuidance");
}

QString cacheKeyUiConfigStartMeetingInvite()
{
    return userKey("uiConfig/startMeeting_Invite");
}

QString cacheKeyUiConfigStartMeetingWx()
{
    return userKey("uiConfig/startMeeting_Wx");
}

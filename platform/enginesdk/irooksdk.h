/*
 * Declares the calls by which a client drives the engine, plus the function type used to reach the
 * engine object at run time. Control starts at the factory, whose result is the object that takes
 * every later call; init then hands the engine an IRookSDKCallbacks pointer, which gives it
 * somewhere to deliver answers. Requests that return void say nothing about success at the call
 * site, so their outcome has to be followed through the callbacks. Other operations answer on the
 * spot through a return value or a reference parameter, as getVideoFrame does with both.
 */
#pragma once

// The engine's request interface. The order of the operations is part of the contract with the engine
// library (the slot number stands beside each); slots the client does not use keep their place as
// reservedSlotN. Results of asynchronous requests arrive on IRookSDKCallbacks.

#include "irooksdkcallbacks.h"
#include "rooksdkmediarecords.h"
#include "rooksdkrecords.h"

#include <cstdint>

namespace RookSDK {

// A call through this class compiles to a position in the virtual table, so adding, removing or
// moving a virtual makes later calls land on the wrong engine function with no compile or link
// error. Dropping reservedSlot18, for instance, would pull anomousLogin from 19 to 18. Changing a
// parameter list keeps the position but passes arguments the engine does not expect. The reserved
// entries are pure too, so an implementing class must define them before it can be instantiated.
// The destructor is protected and not virtual: it takes no slot, and deleting through this type
// does not compile.
class IRookSDK
{
public:
    /* 0 */ virtual int init(IRookSDKCallbacks *callbacks, const OvStartupConfig &config) = 0;
    /* 1 */ virtual void shutdown() = 0;
    /* 2 */ virtual void reboot() = 0;
    /* 3 */ virtual void updateRestServer(const char *address) = 0;
    /* 4 */ virtual void setUserAgent(const char *userAgent) = 0;
    /* 5 */ virtual void setProxy(OvProxyType type, const OvNetProxy &proxy) = 0;
    /* 6 */ virtual void validateSocksProxy(const OvNetProxy &proxy) = 0;
    /* 7 */ virtual void netTest() = 0;
    /* 8 */ virtual void getRouteList() = 0;
    /* 9 */ virtual void saveRouteCode(const char *code) = 0;
    /* 10 */ virtual void deleteRouteCode() = 0;
    /* 11 */ virtual void loginOvAccount(const char *a, const char *b, const char *c, const char *d) = 0;
    /* 12 */ virtual void loginExtToken(const char *token) = 0;
    /* 13 */ virtual void loginExtToken(const char *token, const char *second) = 0;
    /* 14 */ virtual void loginExtUserId(const char *a, const char *b, const char *c, const char *d) = 0;
    /* 15 */ virtual void login(const char *account, const char *password, const char *isComplex) = 0;
    /* 16 */ virtual void loginTamaroByVerifyCode(const char *phone, const char *code, const char *extra,
                                                  bool flag) = 0;
    /* 17 */ virtual void loginWithExtId(const char *externalId, const char *externalUserId,
                                         const char *displayName, bool flag) = 0;
    /* 18 */ virtual void reservedSlot18() = 0;
    /* 19 */ virtual void anomousLogin(const char *displayName, bool flag) = 0;
    /* 20 */ virtual void login(const char *displayName, const OvTokenLoginParam &param) = 0;
    /* 21 */ virtual void oauthCodeLogin(const char *a, const char *b, const char *c, const char *d) = 0;
    /* 22 */ virtual void newUserRegistration(const char *email, const char *phone, const char *name,
                                              const char *password, const char *code,
                                              const char *isComplex) = 0;
    /* 23 */ virtual void SSOLogin(const char *code, int type) = 0;
    /* 24 */ virtual void thirdPartyLogin(const char *code, int type, const char *personId) = 0;
    /* 25 */ virtual void autoLogin(const char *first, const char *second, bool isComplex) = 0;
    /* 26 */ virtual void logout() = 0;
    /* 27 */ virtual void sendVerifyCode(const char *target, const char *extra, OvVerificationCodeType type,
                                         OvVerificationCodeDevice device) = 0;
    /* 28 */ virtual void checkVerifyCode(const char *account, const char *code) = 0;
    /* 29 */ virtual void forgetCodeChangeCode(const char *account, const char *newPassword, const char *code,
                                               OvVerificationCodeDevice device) = 0;
    /* 30 */ virtual void changePassword(const char *account, const char *oldPassword,
                                         const char *newPassword, const char *code) = 0;
    /* 31 */ virtual void updateProfile(OvUserProfileType type, const char *value) = 0;
    /* 32 */ virtual void getSSOInfoWithEmail(const char *email) = 0;
    /* 33 */ virtual void getEnterpriseConfig(const char *account) = 0;
    /* 34 */ virtual void getUnreadNotificationMsgsCount() = 0;
    /* 35 */ virtual void getThirdLoginCompanyInfo() = 0;
    /* 36 */ virtual void getClientConfig(const char *name) = 0;
    /* 37 */ virtual void getServerConfig() = 0;
    /* 38 */ virtual void getUserServerConfig() = 0;
    /* 39 */ virtual void getDefaultServerConfig() = 0;
    /* 40 */ virtual void getLiveDomainUrl() = 0;
    /* 41 */ virtual void getMeetingRoomConfig() = 0;
    /* 42 */ virtual void updateConfConfig(const char *configJson, const char *roomId) = 0;
    /* 43 */ virtual void getConfigForChargeMeeting(const char *number) = 0;
    /* 44 */ virtual void updateConfigForChargeMeeting(const char *configJson, const char *number) = 0;
    /* 45 */ virtual void getMeetingCapacity(const char *number) = 0;
    /* 46 */ virtual void setEnableCallRecovery(bool enable) = 0;
    /* 47 */ virtual void setNoDisturbInCall(bool enable) = 0;
    /* 48 */ virtual void setNoDisturbInHosting(bool enable) = 0;
    /* 49 */ virtual void callHistory() = 0;
    /* 50 */ virtual void makeCall(const char *number, const char *password, OvCallMode callMode,
                                   const char *name, const char *liveId, const char *scheduleId,
                                   bool videoMute, bool audioMute) = 0;
    /* 51 */ virtual void dropCall() = 0;
    /* 52 */ virtual void endMeeting(const char *confNumber, const char *meetingId) = 0;
    /* 53 */ virtual void acceptCall(bool videoMute, bool audioMute) = 0;
    /* 54 */ virtual void rejectCall() = 0;
    /* 55 */ virtual void queryParticipantInfo(const char *uriOrNumber) = 0;
    /* 56 */ virtual void requestingTheLatestMeetingInterFace() = 0;
    /* 57 */ virtual void requestingAllMeetingInterFace() = 0;
    /* 58 */ virtual void queryMeetingConlictInfo() = 0;
    /* 59 */ virtual void endConlictMeeting(const char *meetingId) = 0;
    /* 60 */ virtual void setVideoProfile(OvVideoProfile profile) = 0;
    /* 61 */ virtual void setRenderResources(const OvArray<unsigned int> *windows) = 0;
    /* 62 */ virtual void setVideoRenderConfig(bool enabled, const OvArray<unsigned int> *windows,
                                               unsigned int mainWindow) = 0;
    /* 63 */ virtual void setLocalPreviewFlip(bool mirror) = 0;
    /* 64 */ virtual void openOtherLocalPreview(unsigned int renderId) = 0;
    /* 65 */ virtual void closeOtherLocalPreview(unsigned int renderId) = 0;
    /* 66 */ virtual void startCamera() = 0;
    /* 67 */ virtual void stopCamera() = 0;
    /* 68 */ virtual void clearLocalPreview() = 0;
    /* 69 */ virtual void clearOtherLocalPreview(unsigned int renderId) = 0;
    /* 70 */ virtual bool getVideoFrame(const char *dataSourceId, OvVideoFrame &frame) = 0;
    /* 71 */ virtual int getSpeakerPeakMeter() = 0;
    /* 72 */ virtual int getSpeakerVolume() = 0;
    /* 73 */ virtual void setSpeakerVolume(int volume) = 0;
    /* 74 */ virtual int getMicPeakMeter() = 0;
    /* 75 */ virtual int getMicVolume() = 0;
    /* 76 */ virtual void setMicVolume(int volume) = 0;
    /* 77 */ virtual void startAudioCapture() = 0;
    /* 78 */ virtual void stopAudioCapture() = 0;
    /* 79 */ virtual void setAudioPeakMeterEnabled(bool enabled) = 0;
    /* 80 */ virtual const OvArray<OvAudioMeterInfo> &getAudioPeakMeters() = 0;
    /* 81 */ virtual void reservedSlot81() = 0;
    /* 82 */ virtual void reservedSlot82() = 0;
    /* 83 */ virtual void reservedSlot83() = 0;
    /* 84 */ virtual void pausePSE(bool pause) = 0;
    /* 85 */ virtual bool isCurSelectHeadSet() = 0;
    /* 86 */ virtual const OvArray<OvMonitorInfo> &getMonitorList() = 0;
    /* 87 */ virtual const OvArray<OvMediaDevInfo> &getDevList(OvMediaDevType type) = 0;
    /* 88 */ virtual const OvAudioPCMFormat &getAudioPCMFormat() = 0;
    /* 89 */ virtual void chooseDev(OvMediaDevType type, const char *devId, const char *devName,
                                    bool flag) = 0;
    /* 90 */ virtual void startPlayWavFile(const char *path, int loops) = 0;
    /* 91 */ virtual void stopPlayWavfile() = 0;
    /* 92 */ virtual void enableListnerTest(bool enable) = 0;
    /* 93 */ virtual void upgradeCheck(const char *platform, const char *channel, const char *clientType) = 0;
    /* 94 */ virtual void upgradeDownload() = 0;
    /* 95 */ virtual void upgradeStopDownload() = 0;
    /* 96 */ virtual void startContentSharing(OvDualStreamMode mode, bool second, bool third) = 0;
    /* 97 */ virtual void stopContentSharing() = 0;
    /* 98 */ virtual void startContentCapture(OvContentCaptureType type, const OvContentInfo &info,
                                              bool flag) = 0;
    /* 99 */ virtual void pauseContentCapture() = 0;
    /* 100 */ virtual void resumeContentCapture() = 0;
    /* 101 */ virtual void stopContentCapture() = 0;
    /* 102 */ virtual void setNotIgnoreCaptureWnd(OvWindowHandle window) = 0;
    /* 103 */ virtual void setNotExcludeWnd(OvWindowHandle window) = 0;
    /* 104 */ virtual const OvArray<OvAppWindowInfo> &getTopLevelAppList() = 0;
    /* 105 */ virtual void getAppWindowVisibleArea(OvWindowHandle window, int &x, int &y, int &width,
                                                   int &height) = 0;
    /* 106 */ virtual bool getMonitorThumbnail(const char *monitorId, OvVideoFrame &thumbnail) = 0;
    /* 107 */ virtual void updateContentCaptureRegion(const char *monitor, int top, int bottom, int left,
                                                      int right) = 0;
    /* 108 */ virtual OvMediaFileInfo getMediaFileType(const wchar_t *path) = 0;
    /* 109 */ virtual void seekContentCapture(std::int64_t position) = 0;
    /* 110 */ virtual void adjustContentVolume(float volume) = 0;
    /* 111 */ virtual void setEnableMutilContent(bool enable) = 0;
    /* 112 */ virtual void needSpeakerChanged(bool need) = 0;
    /* 113 */ virtual void setEnableDualScreenMode(bool enable) = 0;
    /* 114 */ virtual void startWhiteboard() = 0;
    /* 115 */ virtual void stopWhiteboard() = 0;
    /* 116 */ virtual void cleanWhiteboard() = 0;
    /* 117 */ virtual void sendWhiteboardLine(const OvLine &line) = 0;
    /* 118 */ virtual void startAnnotation() = 0;
    /* 119 */ virtual void stopAnnotation() = 0;
    /* 120 */ virtual void cleanAnnotation() = 0;
    /* 121 */ virtual void sendAnnotationLine(const OvLine &line) = 0;
    /* 122 */ virtual void notifyAnnotationState(bool active) = 0;
    /* 123 */ virtual void sendSpeakingRequest(bool request) = 0;
    /* 124 */ virtual void sendSpeakingEnd() = 0;
    /* 125 */ virtual void applySpeaking(const OvApplySpeaking &apply) = 0;
    /* 126 */ virtual void submitSignatureInfos(const char *url, const char *body) = 0;
    /* 127 */ virtual void getMeetingRoomInfoForInstant(const char *number, const char *meetingId,
                                                        const char *scheduleId, bool flag) = 0;
    /* 128 */ virtual void getSensitiveWords() = 0;
    /* 129 */ virtual void getWatermarkInformation(const char *number) = 0;
    /* 130 */ virtual void setUserNameInMeeting(const char *meetingId, const char *number,
                                                const char *callUri, const char *name, const char *extra) = 0;
    /* 131 */ virtual void dialDtmf(int callIndex, const char *callUri, const char *key) = 0;
    /* 132 */ virtual void farEndHardwareControlForUri(const char *callUri, OvFECCCommand command,
                                                       int value) = 0;
    /* 133 */ virtual void changeCallMode(int callIndex, OvCallMode mode, bool a, bool b) = 0;
    /* 134 */ virtual void setVideoMute(bool mute) = 0;
    /* 135 */ virtual void setMicMute(bool mute) = 0;
    /* 136 */ virtual void reservedSlot136() = 0;
    /* 137 */ virtual void reservedSlot137() = 0;
    /* 138 */ virtual void changeLayout(const OvArray<OvUnityLayoutRequest> *requests) = 0;
    /* 139 */ virtual void endGroup(const char *idA, const char *idB) = 0;
    /* 140 */ virtual const OvStatistics &getStatistics() = 0;
    /* 141 */ virtual const OvDetailStatistics &getDetailStatistics() = 0;
    /* 142 */ virtual void eventReport(const char *category, const char *name, const char *payload) = 0;
    /* 143 */ virtual void log(const char *line) = 0;
    /* 144 */ virtual void logUpload(int kind, const char *comment) = 0;
    /* 145 */ virtual void cancelLogUpload() = 0;
    /* 146 */ virtual unsigned int getDumpFlagValue(OvDumpType type) = 0;
    /* 147 */ virtual void setMediaDumpMask(unsigned int mask) = 0;
    /* 148 */ virtual void saveDump(OvDumpType type) = 0;
    /* 149 */ virtual void saveAudioDump() = 0;
    /* 150 */ virtual void enableAudioDump() = 0;
    /* 151 */ virtual void disableAEDumper() = 0;
    /* 152 */ virtual void markAEDumper(const char *mark) = 0;
    /* 153 */ virtual void enableAEDumper(const char *folder, unsigned int mask) = 0;
    /* 154 */ virtual void enableEB(bool enable) = 0;
    /* 155 */ virtual void startAIFace(bool start, int kind) = 0;
    /* 156 */ virtual void setVirtualBgMode(OvVirtualBgMode mode) = 0;
    /* 157 */ virtual void setVirtualBgImg(const char *path) = 0;
    /* 158 */ virtual void setVideoFilterEffect(OvFilterStyle style, int level) = 0;
    /* 159 */ virtual void setVideoBeautyEffect(OvBeautyStyle style, int level) = 0;
    /* 160 */ virtual void setDigitalHumanOptions(int enable, const char *modelPath, const char *second,
                                                  const char *backgroundPath) = 0;
    /* 161 */ virtual void setVideoDenoiserOptions(bool enabled, OvVideoDenoiserOptions options) = 0;
    /* 162 */ virtual void setVideoLowLightEnhanceOptions(bool enabled,
                                                          OvVideoLowLightEnhanceOptions options) = 0;
    /* 163 */ virtual void setRemoteContentSharpenEnabled(bool enabled) = 0;
    /* 164 */ virtual void startCloudRecord(bool flag) = 0;
    /* 165 */ virtual void stopCloudRecord() = 0;
    /* 166 */ virtual void startLocalRecord(const char *bizId, OvLocalRecordType type, OvLocalRecordMode mode,
                                            OvVideoResolution resolution, bool flag,
                                            const OvLocalRecordBusinessInfo &info) = 0;
    /* 167 */ virtual void stopLocalRecord(const char *bizId) = 0;
    /* 168 */ virtual void updateLocalRecordLayout(const OvLocalRecordLayout &layout) = 0;
    /* 169 */ virtual void setRecordingsFilePath(const OvLocalRecordStorePath &path) = 0;
    /* 170 */ virtual void nearExpireVodNoticeRequest(bool acknowledged, bool notThisWeek,
                                                      bool viewDetails) = 0;
    /* 171 */ virtual void sendTranslationLanguageConfig(const char *confNumber, const char *account,
                                                         const char *meetingId, const char *json) = 0;
    /* 172 */ virtual void audioCaptureLimitSourceKey(const char *key) = 0;
    /* 173 */ virtual void clearAudioCaptureLimitSourceKey() = 0;
    /* 174 */ virtual void closeExtraMediaSession(const char *sessionId) = 0;
    /* 175 */ virtual void openExtraMediaSession(const char *sessionId, unsigned int renderId) = 0;
    /* 176 */ virtual void updataExtraMediaSession(const char *sessionId, unsigned int renderId) = 0;
    /* 177 */ virtual void setAudioCompressLimit(int kind, float volume) = 0;
    /* 178 */ virtual void getHostMeetingUrl(const char *number) = 0;
    /* 179 */ virtual void meetingControlMuteRequest(const char *meetingId, const char *confUri,
                                                     const char *uri, const char *encryption) = 0;
    /* 180 */ virtual void getMeetingControlConfig(const char *number, const char *scheduleId) = 0;
    /* 181 */ virtual void updateEnableUnmuteQuerySettings(bool enable) = 0;
    /* 182 */ virtual void setAICaptionLanguage(OvAICaptionLanguage language) = 0;
    /* 183 */ virtual void setEnableHistorySubtitle(bool enable) = 0;
    /* 184 */ virtual void setDynUpsModuleFilePath(const char *folder) = 0;
    /* 185 */ virtual void requestDynUpsModuleWithType(OvDynUpsModuleType type, const char *name) = 0;
    /* 186 */ virtual OvDynUpsInfo getDynUpsModuleInfoWithType(OvDynUpsModuleType type, const char *name) = 0;
    /* 187 */ virtual void reportAppInfo(std::uint64_t wsTimeStamp) = 0;
    /* 188 */ virtual void updateNetworkAddress(const char *ip, const char *mac) = 0;
    /* 189 */ virtual void updateLocale(const char *locale) = 0;
    /* 190 */ virtual void downloadFile(const char *url, const char *folder) = 0;
    /* 191 */ virtual void cancelDownload(const char *id) = 0;
    /* 192 */ virtual bool AESCTR_decrypt(unsigned char *key, int keyLength, const unsigned char *input,
                                          int inputLength, unsigned char *output, int &outputLength) = 0;
    /* 193 */ virtual bool AESCTR_encrypt(unsigned char *key, int keyLength, const unsigned char *input,
                                          int inputLength, unsigned char *output, int &outputLength) = 0;
    /* 194 */ virtual void RSA_encrypt(const char *text) = 0;
    /* 195 */ virtual void reportCapability(const OvArray<int> *capabilities) = 0;
    /* 196 */ virtual void replyMeetingControlMuteAction(bool accept, const char *reason) = 0;
    /* 197 */ virtual void getAuthSync(const char *serverName) = 0;
    /* 198 */ virtual void orientationChanged(int orientation) = 0;
    /* 199 */ virtual void reservedSlot199() = 0;
    /* 200 */ virtual void reservedSlot200() = 0;
    /* 201 */ virtual void reservedSlot201() = 0;
    /* 202 */ virtual void openLanguageChannel(int languageId, const char *text, bool micMuted,
                                               bool closeOriginal) = 0;
    /* 203 */ virtual void openLanguageTranslatorChanel(int languageId, const char *text, bool micMuted) = 0;
    /* 204 */ virtual void resetLanguageChannel(bool meetingEnd) = 0;
    /* 205 */ virtual int getLastLanguageId() = 0;
    /* 206 */ virtual void refeshTranslateConfig(bool micMuted, bool closeOriginal) = 0;
    /* 207 */ virtual void refreshTranslatorConfig(bool micMuted) = 0;
    /* 208 */ virtual void cryptoInit(const char *a, const char *b) = 0;
    /* 209 */ virtual void setEncryptor(std::uint64_t encryptor) = 0;
    /* 210 */ virtual void setManualMedia(const OvArray<OvMediaManualItem> *items) = 0;
    /* 211 */ virtual void putContentData(const unsigned char *buffer, int size, int width, int height,
                                          int format) = 0;
    /* 212 */ virtual void inputExternalVideoData(const OvVideoFrame &frame) = 0;
    /* 213 */ virtual void reservedSlot213() = 0;
    /* 214 */ virtual bool convertYUV2ARGB(const unsigned char *yuv, int width, int height,
                                           unsigned char *argb) = 0;
    /* 215 */ virtual void synchronousLoginCacheInfo() = 0;
    /* 216 */ virtual void clearCacheLoginInfo() = 0;
    /* 217 */ virtual void setResourceRootPath(const char *folder) = 0;
    /* 218 */ virtual bool createGLRender(unsigned int renderId) = 0;
    /* 219 */ virtual void destoryGLRender(unsigned int renderId) = 0;
    /* 220 */ virtual void drawGLFrame(unsigned int renderId, const OvVideoFrame &frame) = 0;
    /* 221 */ virtual void getCloudConfig(const char *enterpriseId, bool force) = 0;
    /* 222 */ virtual void getMeetingInvitedPermission() = 0;
    /* 223 */ virtual void setLowPerfMode(bool enable) = 0;
    /* 224 */ virtual void reConnectWsRightNow() = 0;

protected:
    // The engine object lives as long as the process; nobody deletes it through this interface.
    ~IRookSDK() = default;
};

} // namespace RookSDK

// The factory the engine library exports; it returns the one engine object. The client resolves it by
// name at run time.
extern "C" RookSDK::IRookSDK *getRookSdkInstance();

namespace RookSDK {
using GetRookSdkInstanceFn = IRookSDK *(*)();
} // namespace RookSDK

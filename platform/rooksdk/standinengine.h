#pragma once

#include "audiodevices.h"
#include "audiolevels.h"
#include "callbackgate.h"
#include "demodata.h"
#include "enginelog.h"
#include "enginethread.h"
#include "meetingsimulation.h"
#include "testpicturerenderer.h"

#include <irooksdk.h>

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace StandIn {

// MD5 (RFC 1321) of the bytes, as 32 lowercase hexadecimal digits (downloadsandstatistics.cpp).
std::string md5Hex(const std::string &input);

// The stand-in for the closed meeting engine: a deterministic simulation of its main road (start-up,
// sign-in with the demo token, configuration answers, the demo meetings, test pictures in the render
// windows). Requests return at once; their answers come later from the engine thread. Operations without a
// simulation return their neutral result and are only recorded; the list of called operations goes into
// the log file at shutdown.
class StandInEngine final : public RookSDK::IRookSDK
{
public:
    StandInEngine();
    StandInEngine(const StandInEngine &) = delete;
    StandInEngine &operator=(const StandInEngine &) = delete;
    ~StandInEngine();

    // Simulated operations.
    int init(RookSDK::IRookSDKCallbacks *callbacks, const RookSDK::OvStartupConfig &config) override;
    void shutdown() override;
    void loginOvAccount(const char *a, const char *b, const char *c, const char *d) override;
    void loginExtToken(const char *token) override;
    void loginExtToken(const char *token, const char *second) override;
    void loginExtUserId(const char *a, const char *b, const char *c, const char *d) override;
    void login(const char *account, const char *password, const char *isComplex) override;
    void loginTamaroByVerifyCode(const char *phone, const char *code, const char *extra, bool flag) override;
    void loginWithExtId(const char *externalId, const char *externalUserId, const char *displayName,
                        bool flag) override;
    void anomousLogin(const char *displayName, bool flag) override;
    void login(const char *displayName, const RookSDK::OvTokenLoginParam &param) override;
    void oauthCodeLogin(const char *a, const char *b, const char *c, const char *d) override;
    void SSOLogin(const char *code, int type) override;
    void thirdPartyLogin(const char *code, int type, const char *personId) override;
    void autoLogin(const char *first, const char *second, bool isComplex) override;
    void logout() override;
    void getEnterpriseConfig(const char *account) override;
    void getClientConfig(const char *name) override;
    void getServerConfig() override;
    // The own meeting room (meetingroomsimulation.cpp).
    void getMeetingRoomConfig() override;
    void updateConfConfig(const char *configJson, const char *roomId) override;
    void getConfigForChargeMeeting(const char *number) override;
    void updateConfigForChargeMeeting(const char *configJson, const char *number) override;
    void getMeetingCapacity(const char *number) override;
    void callHistory() override;
    void makeCall(const char *number, const char *password, RookSDK::OvCallMode callMode, const char *name,
                  const char *liveId, const char *scheduleId, bool videoMute, bool audioMute) override;
    void dropCall() override;
    void endMeeting(const char *confNumber, const char *meetingId) override;
    void setRenderResources(const RookSDK::OvArray<unsigned int> *windows) override;
    void setVideoRenderConfig(bool enabled, const RookSDK::OvArray<unsigned int> *windows,
                              unsigned int mainWindow) override;
    void openOtherLocalPreview(unsigned int renderId) override;
    void closeOtherLocalPreview(unsigned int renderId) override;
    void startCamera() override;
    void stopCamera() override;
    void clearOtherLocalPreview(unsigned int renderId) override;
    void setVideoMute(bool mute) override;
    void setMicMute(bool mute) override;
    void changeLayout(const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> *requests) override;
    void log(const char *line) override;
    void getCloudConfig(const char *enterpriseId, bool force) override;
    const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &getDevList(RookSDK::OvMediaDevType type) override;
    void chooseDev(RookSDK::OvMediaDevType type, const char *devId, const char *devName, bool flag) override;
    void startAIFace(bool start, int kind) override;
    // Notices of the demo user (homesimulation.cpp).
    void getUnreadNotificationMsgsCount() override;
    void nearExpireVodNoticeRequest(bool acknowledged, bool notThisWeek, bool viewDetails) override;

    // Proxies, the SOCKS5 test, the network test and the routes (networksimulation.cpp).
    void setProxy(RookSDK::OvProxyType type, const RookSDK::OvNetProxy &proxy) override;
    void validateSocksProxy(const RookSDK::OvNetProxy &proxy) override;
    void netTest() override;
    void getRouteList() override;
    void saveRouteCode(const char *code) override;
    void deleteRouteCode() override;

    // Operations answered neutrally.
    void reboot() override { neutral("reboot"); }
    void updateRestServer(const char *address) override;
    void setUserAgent(const char *) override { neutral("setUserAgent"); }
    void reservedSlot18() override { neutral("reservedSlot18"); }
    void newUserRegistration(const char *, const char *, const char *, const char *, const char *,
                             const char *) override;
    void sendVerifyCode(const char *target, const char *, RookSDK::OvVerificationCodeType,
                        RookSDK::OvVerificationCodeDevice) override;
    void checkVerifyCode(const char *, const char *code) override;
    void forgetCodeChangeCode(const char *, const char *, const char *,
                              RookSDK::OvVerificationCodeDevice device) override;
    void changePassword(const char *, const char *, const char *, const char *) override;
    void updateProfile(RookSDK::OvUserProfileType type, const char *value) override;
    void getSSOInfoWithEmail(const char *email) override;
    void getThirdLoginCompanyInfo() override;
    void getUserServerConfig() override;
    void getDefaultServerConfig() override;
    void getLiveDomainUrl() override;
    void setEnableCallRecovery(bool enable) override;
    void setNoDisturbInCall(bool enable) override;
    void setNoDisturbInHosting(bool enable) override;
    void acceptCall(bool, bool) override { neutral("acceptCall"); }
    void rejectCall() override { neutral("rejectCall"); }
    void queryParticipantInfo(const char *) override { neutral("queryParticipantInfo"); }
    void requestingTheLatestMeetingInterFace() override { neutral("requestingTheLatestMeetingInterFace"); }
    void requestingAllMeetingInterFace() override;
    void queryMeetingConlictInfo() override;
    void endConlictMeeting(const char *meetingId) override;
    void setVideoProfile(RookSDK::OvVideoProfile) override { neutral("setVideoProfile"); }
    // Video options (videooptions.cpp).
    void setLocalPreviewFlip(bool mirror) override;
    void clearLocalPreview() override { neutral("clearLocalPreview"); }
    bool getVideoFrame(const char *, RookSDK::OvVideoFrame &) override
    {
        neutral("getVideoFrame");
        return false;
    }
    // Sound levels and volumes (audiosimulation.cpp).
    int getSpeakerPeakMeter() override;
    int getSpeakerVolume() override;
    void setSpeakerVolume(int volume) override;
    int getMicPeakMeter() override;
    int getMicVolume() override;
    void setMicVolume(int volume) override;
    void startAudioCapture() override;
    void stopAudioCapture() override;
    void setAudioPeakMeterEnabled(bool) override { neutral("setAudioPeakMeterEnabled"); }
    const RookSDK::OvArray<RookSDK::OvAudioMeterInfo> &getAudioPeakMeters() override
    {
        neutral("getAudioPeakMeters");
        return noAudioMeters;
    }
    void reservedSlot81() override { neutral("reservedSlot81"); }
    void reservedSlot82() override { neutral("reservedSlot82"); }
    void reservedSlot83() override { neutral("reservedSlot83"); }
    void pausePSE(bool) override { neutral("pausePSE"); }
    bool isCurSelectHeadSet() override
    {
        neutral("isCurSelectHeadSet");
        return false;
    }
    const RookSDK::OvArray<RookSDK::OvMonitorInfo> &getMonitorList() override;
    const RookSDK::OvAudioPCMFormat &getAudioPCMFormat() override;
    void startPlayWavFile(const char *path, int loops) override;
    void stopPlayWavfile() override;
    void enableListnerTest(bool enable) override;
    // The update offer and its package (upgradesimulation.cpp).
    void upgradeCheck(const char *platform, const char *channel, const char *clientType) override;
    void upgradeDownload() override;
    void upgradeStopDownload() override;
    void startContentSharing(RookSDK::OvDualStreamMode mode, bool second, bool third) override;
    void stopContentSharing() override;
    void startContentCapture(RookSDK::OvContentCaptureType type, const RookSDK::OvContentInfo &info,
                             bool separateWindow) override;
    void pauseContentCapture() override;
    void resumeContentCapture() override;
    void stopContentCapture() override;
    void setNotIgnoreCaptureWnd(RookSDK::OvWindowHandle window) override;
    void setNotExcludeWnd(RookSDK::OvWindowHandle window) override;
    const RookSDK::OvArray<RookSDK::OvAppWindowInfo> &getTopLevelAppList() override
    {
        neutral("getTopLevelAppList");
        return noAppWindows;
    }
    void getAppWindowVisibleArea(RookSDK::OvWindowHandle, int &x, int &y, int &width, int &height) override
    {
        neutral("getAppWindowVisibleArea");
        x = y = width = height = 0;
    }
    bool getMonitorThumbnail(const char *, RookSDK::OvVideoFrame &) override
    {
        neutral("getMonitorThumbnail");
        return false;
    }
    void updateContentCaptureRegion(const char *monitor, int top, int bottom, int left, int right) override;
    RookSDK::OvMediaFileInfo getMediaFileType(const wchar_t *path) override;
    void seekContentCapture(std::int64_t position) override;
    void adjustContentVolume(float volume) override;
    void setEnableMutilContent(bool) override { neutral("setEnableMutilContent"); }
    void needSpeakerChanged(bool) override { neutral("needSpeakerChanged"); }
    void setEnableDualScreenMode(bool) override { neutral("setEnableDualScreenMode"); }
    void startWhiteboard() override;
    void stopWhiteboard() override;
    void cleanWhiteboard() override;
    void sendWhiteboardLine(const RookSDK::OvLine &line) override;
    void startAnnotation() override;
    void stopAnnotation() override { neutral("stopAnnotation"); }
    void cleanAnnotation() override;
    void sendAnnotationLine(const RookSDK::OvLine &line) override;
    void notifyAnnotationState(bool) override { neutral("notifyAnnotationState"); }
    void sendSpeakingRequest(bool request) override;
    void sendSpeakingEnd() override;
    void applySpeaking(const RookSDK::OvApplySpeaking &apply) override; // speakingsimulation.cpp
    // A sign-in of the interactive-tools meeting (interactivetoolssimulation.cpp).
    void submitSignatureInfos(const char *url, const char *questionnaireId) override;
    void getMeetingRoomInfoForInstant(const char *number, const char *meetingId, const char *scheduleId,
                                      bool flag) override;
    void getSensitiveWords() override { neutral("getSensitiveWords"); }
    void getWatermarkInformation(const char *) override { neutral("getWatermarkInformation"); }
    void setUserNameInMeeting(const char *meetingId, const char *number, const char *callUri,
                              const char *name, const char *extra) override;
    void dialDtmf(int callIndex, const char *callUri, const char *key) override;
    void farEndHardwareControlForUri(const char *callUri, RookSDK::OvFECCCommand command, int speed) override;
    void changeCallMode(int, RookSDK::OvCallMode, bool, bool) override { neutral("changeCallMode"); }
    void reservedSlot136() override { neutral("reservedSlot136"); }
    void reservedSlot137() override { neutral("reservedSlot137"); }
    void endGroup(const char *meetingId, const char *number) override;
    const RookSDK::OvStatistics &getStatistics() override;
    const RookSDK::OvDetailStatistics &getDetailStatistics() override;
    void eventReport(const char *, const char *, const char *) override { neutral("eventReport"); }
    // Log uploads of every kind (logupload.cpp).
    void logUpload(int kind, const char *comment) override;
    void cancelLogUpload() override;
    unsigned int getDumpFlagValue(RookSDK::OvDumpType type) override;
    void setMediaDumpMask(unsigned int mask) override;
    void saveDump(RookSDK::OvDumpType) override { neutral("saveDump"); }
    void saveAudioDump() override;
    void enableAudioDump() override { neutral("enableAudioDump"); }
    void disableAEDumper() override { neutral("disableAEDumper"); }
    void markAEDumper(const char *) override { neutral("markAEDumper"); }
    void enableAEDumper(const char *, unsigned int) override { neutral("enableAEDumper"); }
    void enableEB(bool) override { neutral("enableEB"); }
    // The AI video effects are written down (videooptions.cpp).
    void setVirtualBgMode(RookSDK::OvVirtualBgMode mode) override;
    void setVirtualBgImg(const char *path) override;
    void setVideoFilterEffect(RookSDK::OvFilterStyle style, int level) override;
    void setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level) override;
    void setDigitalHumanOptions(int enable, const char *modelPath, const char *,
                                const char *backgroundPath) override;
    void setVideoDenoiserOptions(bool enabled, RookSDK::OvVideoDenoiserOptions options) override;
    void setVideoLowLightEnhanceOptions(bool enabled,
                                        RookSDK::OvVideoLowLightEnhanceOptions options) override;
    void setRemoteContentSharpenEnabled(bool enabled) override;
    // Cloud and local recording (recordingsimulation.cpp).
    void startCloudRecord(bool flag) override;
    void stopCloudRecord() override;
    void startLocalRecord(const char *bizId, RookSDK::OvLocalRecordType, RookSDK::OvLocalRecordMode,
                          RookSDK::OvVideoResolution, bool,
                          const RookSDK::OvLocalRecordBusinessInfo &info) override;
    void stopLocalRecord(const char *bizId) override;
    void updateLocalRecordLayout(const RookSDK::OvLocalRecordLayout &) override
    {
        neutral("updateLocalRecordLayout");
    }
    void setRecordingsFilePath(const RookSDK::OvLocalRecordStorePath &path) override;
    void sendTranslationLanguageConfig(const char *confNo, const char *account, const char *meetingId,
                                       const char *config) override;
    void audioCaptureLimitSourceKey(const char *) override { neutral("audioCaptureLimitSourceKey"); }
    void clearAudioCaptureLimitSourceKey() override { neutral("clearAudioCaptureLimitSourceKey"); }
    void closeExtraMediaSession(const char *) override { neutral("closeExtraMediaSession"); }
    void openExtraMediaSession(const char *, unsigned int) override { neutral("openExtraMediaSession"); }
    void updataExtraMediaSession(const char *, unsigned int) override { neutral("updataExtraMediaSession"); }
    void setAudioCompressLimit(int kind, float volume) override;
    void getHostMeetingUrl(const char *number) override;
    void meetingControlMuteRequest(const char *meetingId, const char *confUri, const char *uri,
                                   const char *encryption) override;
    void getMeetingControlConfig(const char *, const char *) override { neutral("getMeetingControlConfig"); }
    void updateEnableUnmuteQuerySettings(bool) override { neutral("updateEnableUnmuteQuerySettings"); }
    void setAICaptionLanguage(RookSDK::OvAICaptionLanguage language) override;
    void setEnableHistorySubtitle(bool enable) override;
    void setDynUpsModuleFilePath(const char *) override { neutral("setDynUpsModuleFilePath"); }
    void requestDynUpsModuleWithType(RookSDK::OvDynUpsModuleType, const char *) override
    {
        neutral("requestDynUpsModuleWithType");
    }
    RookSDK::OvDynUpsInfo getDynUpsModuleInfoWithType(RookSDK::OvDynUpsModuleType, const char *) override
    {
        neutral("getDynUpsModuleInfoWithType");
        return {};
    }
    void reportAppInfo(std::uint64_t) override { neutral("reportAppInfo"); }
    void updateNetworkAddress(const char *, const char *) override { neutral("updateNetworkAddress"); }
    void updateLocale(const char *) override { neutral("updateLocale"); }
    void downloadFile(const char *url, const char *folder) override;
    void cancelDownload(const char *id) override;
    bool AESCTR_decrypt(unsigned char *, int, const unsigned char *, int, unsigned char *,
                        int &outputLength) override
    {
        neutral("AESCTR_decrypt");
        outputLength = 0;
        return false;
    }
    // Real AES-128-CTR; the output is as long as the input.
    bool AESCTR_encrypt(unsigned char *key, int keyLength, const unsigned char *input, int inputLength,
                        unsigned char *output, int &outputLength) override;
    // Answered with two Base64 texts joined by "segmentation"; only the input's length is logged.
    void RSA_encrypt(const char *text) override;
    void reportCapability(const RookSDK::OvArray<int> *) override { neutral("reportCapability"); }
    void replyMeetingControlMuteAction(bool, const char *) override
    {
        neutral("replyMeetingControlMuteAction");
    }
    void getAuthSync(const char *) override { neutral("getAuthSync"); }
    void orientationChanged(int) override { neutral("orientationChanged"); }
    void reservedSlot199() override { neutral("reservedSlot199"); }
    void reservedSlot200() override { neutral("reservedSlot200"); }
    void reservedSlot201() override { neutral("reservedSlot201"); }
    // Interpretation channels (interpretationsimulation.cpp).
    void openLanguageChannel(int languageId, const char *text, bool micMuted, bool closeOriginal) override;
    void openLanguageTranslatorChanel(int languageId, const char *text, bool micMuted) override;
    void resetLanguageChannel(bool meetingEnd) override;
    int getLastLanguageId() override;
    void refeshTranslateConfig(bool micMuted, bool closeOriginal) override;
    void refreshTranslatorConfig(bool micMuted) override;
    void cryptoInit(const char *, const char *) override { neutral("cryptoInit"); }
    void setEncryptor(std::uint64_t) override { neutral("setEncryptor"); }
    void setManualMedia(const RookSDK::OvArray<RookSDK::OvMediaManualItem> *items) override;
    void putContentData(const unsigned char *, int, int, int, int) override { neutral("putContentData"); }
    void inputExternalVideoData(const RookSDK::OvVideoFrame &) override { neutral("inputExternalVideoData"); }
    void reservedSlot213() override { neutral("reservedSlot213"); }
    bool convertYUV2ARGB(const unsigned char *, int, int, unsigned char *) override
    {
        neutral("convertYUV2ARGB");
        return false;
    }
    void synchronousLoginCacheInfo() override { neutral("synchronousLoginCacheInfo"); }
    void clearCacheLoginInfo() override { neutral("clearCacheLoginInfo"); }
    void setResourceRootPath(const char *) override { neutral("setResourceRootPath"); }
    bool createGLRender(unsigned int) override
    {
        neutral("createGLRender");
        return false;
    }
    void destoryGLRender(unsigned int) override { neutral("destoryGLRender"); }
    void drawGLFrame(unsigned int, const RookSDK::OvVideoFrame &) override { neutral("drawGLFrame"); }
    void getMeetingInvitedPermission() override;
    void setLowPerfMode(bool enable) override;
    void reConnectWsRightNow() override { neutral("reConnectWsRightNow"); }

private:
    struct Session
    {
        bool signedIn = false;
        bool demoAccount = false;
        RookSDK::OvAccountInfo account;
        std::int64_t signedInAtMs = 0; // milliseconds since the epoch
        bool vodReminderSent = false;
    };

    void neutral(const char *operation);
    void updateProfileText(RookSDK::OvUserProfileType type, const std::string &value);
    // Runs on the engine thread after the delay.
    void later(int delayMs, EngineThread::Task task);
    void hangUpCurrentCall();
    // Sends to the client from the engine thread after the delay.
    void answer(int delayMs, std::function<void(RookSDK::IRookSDKCallbacks &)> send);

    void signIn(RookSDK::OvAccountInfo account, bool demoAccount);
    void announceScheduleChange();
    void announceUpcomingMeeting();
    void refuseSignIn(int error, const char *detail);
    void signInWithToken(const char *operation, const char *token);
    void refuseCredentials(const char *operation);
    // Whether the sign-in was the demo second-factor account's (password or code); it is then answered.
    bool answerDualVerification(const char *operation, const std::string &account,
                                const std::string &password, const std::string &code);
    void refreshPictures();
    // The other video source's or the played video's picture in the content render window.
    void addSharedSourcePicture(std::map<unsigned, TestPicture> &pictures) const;
    // The demo account signed in elsewhere: a kick-out some time after the sign-in.
    void kickOutLater();
    // One announcement for the demo account some time after the sign-in.
    void announceNoticeLater();
    void drawTick();
    // Logs a switch of the client with its value ("setLowPerfMode 1").
    void noteSwitch(const char *operation, bool on);

    // Ends a running SOCKS5 test's worker (it answers within its own limit).
    void joinSocksProbe();

    EngineThread thread;
    CallbackGate callbacks;
    EngineLog logFile;
    CallRecorder calls;
    TestPictureRenderer renderer{logFile};
    MeetingSimulation meeting;
    AudioDevices audioDevices;

    // Owned by the engine thread while it runs.
    Session session;
    // The route code the client saved, kept for the session.
    std::string routeCode;
    // The newcomer's password once changed this session; empty while the initial one stands.
    std::string newcomerPassword;
    bool signInNewcomer(const std::string &account, const std::string &password);
    // The SOCKS5 test talks to the proxy on a worker of its own, so that the engine thread keeps going.
    std::thread socksProbe;
    // The demo user's own room as the updates left it, until the engine shuts down.
    RookSDK::OvCloudMeetingRoomResult keptRoom = Demo::meetingRoom();
    // The number is the signed-in demo user's own room.
    bool isOwnRoomNumber(const std::string &number) const;
    // The call switches the client set, reported at every sign-in until the client ends.
    RookSDK::OvDeviceConfigResult keptDeviceConfig = Demo::deviceConfig();
    std::vector<unsigned> localRenderIds;
    std::set<unsigned> previewRenderIds;
    bool cameraRunning = false;
    bool previewFlip = false; // the local pictures are mirrored
    std::string cameraName;   // the camera in use, named in the local picture
    // The AI video effects the own pictures show.
    struct VideoEffects
    {
        int backgroundMode = 0; // 0 off, 1 blur, 2 a picture
        std::string backgroundPicture;
        int beautyStyle = 0;
        int beautyLevel = 0;
        int filterStyle = 0;
        int filterLevel = 0;
        bool digitalHuman = false;
        std::string model;
    } effects;
    void applyEffects(TestPicture &picture) const;
    bool frameScheduled = false;
    AudioLevels audioLevels;

    const RookSDK::OvArray<RookSDK::OvAudioMeterInfo> noAudioMeters;
    const RookSDK::OvArray<RookSDK::OvAppWindowInfo> noAppWindows;
    // The output format of the speaker in use; only the client's calling thread touches it.
    RookSDK::OvAudioPCMFormat pcmFormat;
    // The last call statistics handed out; only the client's calling thread touches it.
    RookSDK::OvStatistics statistics;
    // The last statistics handed out; only the client's calling thread touches it.
    RookSDK::OvDetailStatistics detailStatistics;

    // The sign-ins already submitted (engine thread).
    std::set<std::string> signedInQuestionnaires;

    // Local content sharing (engine thread): whether the share and its capture were asked for.
    void answerContentStarted();
    bool contentSharingAsked = false;
    bool contentCaptureAsked = false;
    bool contentStarted = false;
    // Another video source being shared (engine thread): the second camera's name or the address, drawn
    // into the content render window; empty while none is.
    std::string otherSourceTitle;
    std::string otherSourceKind;
    // A media file played into the share (engine thread). Every pause, seek, stop or new file starts a new
    // generation, which the pending progress reports of the old one find and drop.
    struct MediaPlayback
    {
        bool active = false;
        bool paused = false;
        bool video = false;
        std::string name; // the file name, UTF-8
        int position = 0; // milliseconds
        unsigned generation = 0;
        // Every file plays this long.
        static constexpr int duration = 20000;
        // The picture's "mm:ss / mm:ss".
        std::string timeText() const;
    };
    void startMediaPlayback(const std::string &path);
    void scheduleMediaProgress(int delayMs);
    void sendMediaEvent(RookSDK::OvMediaFileEventType type, bool playing = false);
    void endMediaPlayback();
    MediaPlayback media;
    // The log uploads under way (engine thread): each by its number in the session, with its kind. A
    // report of an upload no longer listed is dropped.
    struct LogUploads
    {
        unsigned started = 0;
        std::map<unsigned, int> running;
    };
    // The upload's next report after its spacing, and its end after the last one.
    void logUploadStep(unsigned upload, int kind, const std::string &comment, std::size_t step);
    LogUploads logUploads;
    // Others may annotate the share (the share's annotate argument).
    bool contentAnnotatable = false;
    // The X screens as the last getMonitorList found them; only the client's calling thread touches it.
    RookSDK::OvArray<RookSDK::OvMonitorInfo> monitors;

    // The update offer (engine thread): the version the client reported at start-up, its data folder, and
    // the package download under way. Every start or stop begins a new generation, which the pending steps
    // of the old one find and drop.
    struct UpgradeOffer
    {
        std::string reportedVersion;
        std::string dataDir;
        std::string offeredFile; // the package's name once offered
        bool downloading = false;
        unsigned generation = 0;
    };
    std::string upgradePackagePath() const;
    void sendUpgradeProgress(unsigned generation, int step);
    UpgradeOffer upgrade;
};

} // namespace StandIn

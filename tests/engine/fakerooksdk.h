/*
 * Stands in for the engine behind IRookSDK, so client code can be tested without real devices or a
 * network service. A test sets the public answer fields, passes the object to the client as its
 * engine, and lets the client call init, which supplies the callback interface. Requests are
 * turned into FakeCall entries that the test reads back as copies, while play and
 * playOnWorkerThread drive the opposite direction by running steps against that interface. The
 * recorded lists are shared between threads behind one mutex, and the callback pointer is atomic.
 * Steps need an init first, since the pointer starts out null.
 */
#pragma once

#include "rooksdk.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <functional>

// One request as the fake engine received it: the operation's name and its arguments converted into Qt
// values (8-bit texts as QByteArray with their exact bytes, numbers and enumerations as numbers, records as
// QVariantMap, lists as QVariantList, buffers as their addresses).
struct FakeCall
{
    // Holds the string that callsNamed is asked for, so a test has to use the same spelling,
    // including the interface's own odd ones such as "anomousLogin".
    QString name;
    // Texts sit here as QByteArray: toByteArray() gives the exact bytes, whereas toString()
    // decodes them as UTF-8 and can alter bytes that are not valid UTF-8. A buffer entry is just
    // an address, so it shows which buffer was passed and not what it held; do not read through it
    // once the owner may have freed it.
    QVariantList args;
};

// An in-process engine for tests: records every request and plays callbacks on the callback interface it
// received in init, on the calling thread or on a worker thread. Safe to call from any thread.
class FakeRookSdk : public RookSDK::IRookSDK
{
public:
    using Step = std::function<void(RookSDK::IRookSDKCallbacks &callbacks)>;

    FakeRookSdk();
    // The client keeps talking to one particular engine object, and the QMutex and std::atomic
    // members cannot be copied anyway, so copying is ruled out explicitly.
    FakeRookSdk(const FakeRookSdk &) = delete;
    FakeRookSdk &operator=(const FakeRookSdk &) = delete;
    virtual ~FakeRookSdk();

    // Returns by value, so the result is a snapshot: requests that arrive later do not appear in
    // it. Two separate calls, such as calls() followed by callNames(), can differ in length if
    // another thread makes a request in between.
    QVector<FakeCall> calls() const;
    QStringList callNames() const;
    // The calls of one operation, in the order they came.
    QVector<FakeCall> callsNamed(const QString &name) const;
    // Lets a test drop the requests of its set-up phase and then check just what follows.
    // Snapshots taken earlier keep their entries, because they are separate values.
    void clearCalls();
    // The lines the engine's log received.
    QStringList logLines() const;
    // The start-up record of the last init, every field converted (texts as QByteArray).
    QVariantMap startupRecord() const;

    // Null until init has supplied an interface. The atomic load protects the pointer itself, not
    // the object behind it, so the client's callback object must stay alive for as long as steps
    // may still use it.
    RookSDK::IRookSDKCallbacks *callbacks() const { return m_callbacks.load(); }
    // Runs the steps in order on the calling thread.
    void play(const QVector<Step> &steps);
    // Runs the steps in order on a new thread and waits until it has finished.
    void playOnWorkerThread(const QVector<Step> &steps);

    // Answers of the requests that return a value.
    int initResult = 0;
    // This field and the other answers are public, while m_mutex is private, so a test cannot lock
    // around a write to them. Set them before another thread can make requests, or while no such
    // thread is running.
    int speakerPeakMeter = 0;
    int speakerVolume = 0;
    int micPeakMeter = 0;
    int micVolume = 0;
    // Starts at -1, unlike the integer answers above, which start at 0; a test that expects
    // language id 0 has to set it.
    int lastLanguageId = -1;
    // Seven requests return bool, but there are just two bool answers, so several requests share
    // one value. A test that needs different results from two of them has to change the field
    // between the calls.
    bool boolResult = false;
    bool aesResult = false;
    unsigned int dumpFlagValue = 0;
    RookSDK::OvArray<RookSDK::OvAudioMeterInfo> audioPeakMeters;
    RookSDK::OvArray<RookSDK::OvMonitorInfo> monitors;
    // One list with no key for the device type, although getDevList takes a type. A test that asks
    // for two types and wants different devices must replace the list between the requests.
    RookSDK::OvArray<RookSDK::OvMediaDevInfo> devices;
    RookSDK::OvArray<RookSDK::OvAppWindowInfo> appWindows;
    RookSDK::OvAudioPCMFormat pcmFormat;
    // The media probe's answer for a path listed here, else mediaFileInfo.
    QHash<QString, RookSDK::OvMediaFileInfo> mediaFileInfos;
    // Fallback for paths that are not keys of mediaFileInfos. QString keys match exactly,
    // including case and separators: with "C:/a.mp4" listed, a probe for "C:\a.mp4" or "c:/a.mp4"
    // gets this value instead.
    RookSDK::OvMediaFileInfo mediaFileInfo;
    RookSDK::OvStatistics statistics;
    RookSDK::OvDetailStatistics detailStatistics;
    // A single answer for getDynUpsModuleInfoWithType, whatever type and name it is asked about;
    // the request hands it out by value, so the caller's copy is independent of later changes
    // here.
    RookSDK::OvDynUpsInfo dynUpsInfo;

    // The request interface.
    int init(RookSDK::IRookSDKCallbacks *callbacks, const RookSDK::OvStartupConfig &config) override;
    // From here to the end of the public section, "override" ties each signature to rooksdk.h: if
    // a parameter type changes there, this class stops compiling instead of silently declaring an
    // unrelated method.
    void shutdown() override;
    void reboot() override;
    void updateRestServer(const char *address) override;
    void setUserAgent(const char *userAgent) override;
    void setProxy(RookSDK::OvProxyType type, const RookSDK::OvNetProxy &proxy) override;
    void validateSocksProxy(const RookSDK::OvNetProxy &proxy) override;
    void netTest() override;
    void getRouteList() override;
    void saveRouteCode(const char *code) override;
    void deleteRouteCode() override;
    void loginOvAccount(const char *a, const char *b, const char *c, const char *d) override;
    // Both overloads have to be declared here. Overriding just one would hide the other for calls
    // made through a FakeRookSdk object, even though it would still be reachable through the base
    // interface.
    void loginExtToken(const char *token) override;
    void loginExtToken(const char *token, const char *second) override;
    void loginExtUserId(const char *a, const char *b, const char *c, const char *d) override;
    // isComplex is a text here and in newUserRegistration, but a bool in autoLogin, so the
    // expected argument in a test is a QByteArray in the first two cases and a bool in the last.
    void login(const char *account, const char *password, const char *isComplex) override;
    void loginTamaroByVerifyCode(const char *phone, const char *code, const char *extra, bool flag) override;
    void loginWithExtId(const char *externalId, const char *externalUserId, const char *displayName,
                        bool flag) override;
    // The number is the method's zero-based position in the declaration order, counting from init
    // as 0 and counting overloads separately: 18 methods come before this one, and 81 come before
    // reservedSlot81. When adding or moving a method, keep the numbers in step with the positions.
    void reservedSlot18() override;
    void anomousLogin(const char *displayName, bool flag) override;
    void login(const char *displayName, const RookSDK::OvTokenLoginParam &param) override;
    void oauthCodeLogin(const char *a, const char *b, const char *c, const char *d) override;
    void newUserRegistration(const char *email, const char *phone, const char *name, const char *password,
                             const char *code, const char *isComplex) override;
    void SSOLogin(const char *code, int type) override;
    void thirdPartyLogin(const char *code, int type, const char *personId) override;
    void autoLogin(const char *first, const char *second, bool isComplex) override;
    void logout() override;
    void sendVerifyCode(const char *target, const char *extra, RookSDK::OvVerificationCodeType type,
                        RookSDK::OvVerificationCodeDevice device) override;
    void checkVerifyCode(const char *account, const char *code) override;
    void forgetCodeChangeCode(const char *account, const char *newPassword, const char *code,
                              RookSDK::OvVerificationCodeDevice device) override;
    void changePassword(const char *account, const char *oldPassword, const char *newPassword,
                        const char *code) override;
    void updateProfile(RookSDK::OvUserProfileType type, const char *value) override;
    void getSSOInfoWithEmail(const char *email) override;
    void getEnterpriseConfig(const char *account) override;
    void getUnreadNotificationMsgsCount() override;
    void getThirdLoginCompanyInfo() override;
    void getClientConfig(const char *name) override;
    void getServerConfig() override;
    void getUserServerConfig() override;
    void getDefaultServerConfig() override;
    void getLiveDomainUrl() override;
    void getMeetingRoomConfig() override;
    void updateConfConfig(const char *configJson, const char *roomId) override;
    void getConfigForChargeMeeting(const char *number) override;
    void updateConfigForChargeMeeting(const char *configJson, const char *number) override;
    void getMeetingCapacity(const char *number) override;
    void setEnableCallRecovery(bool enable) override;
    void setNoDisturbInCall(bool enable) override;
    void setNoDisturbInHosting(bool enable) override;
    void callHistory() override;
    // The last two parameters are neighbouring bools, so swapping them still compiles. With
    // arguments listed in parameter order, videoMute is at index 6 and audioMute at index 7.
    void makeCall(const char *number, const char *password, RookSDK::OvCallMode callMode, const char *name,
                  const char *liveId, const char *scheduleId, bool videoMute, bool audioMute) override;
    void dropCall() override;
    void endMeeting(const char *confNumber, const char *meetingId) override;
    void acceptCall(bool videoMute, bool audioMute) override;
    void rejectCall() override;
    void queryParticipantInfo(const char *uriOrNumber) override;
    void requestingTheLatestMeetingInterFace() override;
    void requestingAllMeetingInterFace() override;
    void queryMeetingConlictInfo() override;
    void endConlictMeeting(const char *meetingId) override;
    void setVideoProfile(RookSDK::OvVideoProfile profile) override;
    // The list comes as a pointer and can therefore be null, unlike the records passed by
    // reference; converting it has to distinguish a null pointer from an empty list before
    // touching any element. The same holds for changeLayout, reportCapability and setManualMedia.
    void setRenderResources(const RookSDK::OvArray<unsigned int> *windows) override;
    void setVideoRenderConfig(bool enabled, const RookSDK::OvArray<unsigned int> *windows,
                              unsigned int mainWindow) override;
    void setLocalPreviewFlip(bool mirror) override;
    void openOtherLocalPreview(unsigned int renderId) override;
    void closeOtherLocalPreview(unsigned int renderId) override;
    void startCamera() override;
    void stopCamera() override;
    void clearLocalPreview() override;
    void clearOtherLocalPreview(unsigned int renderId) override;
    bool getVideoFrame(const char *dataSourceId, RookSDK::OvVideoFrame &frame) override;
    int getSpeakerPeakMeter() override;
    int getSpeakerVolume() override;
    void setSpeakerVolume(int volume) override;
    int getMicPeakMeter() override;
    int getMicVolume() override;
    void setMicVolume(int volume) override;
    void startAudioCapture() override;
    void stopAudioCapture() override;
    void setAudioPeakMeterEnabled(bool enabled) override;
    // Returns a reference, so the array must outlive the call and cannot be a local of the method.
    // A caller that keeps the reference to a field would also see later changes to that field; the
    // other getters returning const references follow the same rule.
    const RookSDK::OvArray<RookSDK::OvAudioMeterInfo> &getAudioPeakMeters() override;
    void reservedSlot81() override;
    void reservedSlot82() override;
    void reservedSlot83() override;
    void pausePSE(bool pause) override;
    bool isCurSelectHeadSet() override;
    const RookSDK::OvArray<RookSDK::OvMonitorInfo> &getMonitorList() override;
    const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &getDevList(RookSDK::OvMediaDevType type) override;
    const RookSDK::OvAudioPCMFormat &getAudioPCMFormat() override;
    void chooseDev(RookSDK::OvMediaDevType type, const char *devId, const char *devName, bool flag) override;
    void startPlayWavFile(const char *path, int loops) override;
    void stopPlayWavfile() override;
    void enableListnerTest(bool enable) override;
    void upgradeCheck(const char *platform, const char *channel, const char *clientType) override;
    void upgradeDownload() override;
    void upgradeStopDownload() override;
    void startContentSharing(RookSDK::OvDualStreamMode mode, bool second, bool third) override;
    void stopContentSharing() override;
    void startContentCapture(RookSDK::OvContentCaptureType type, const RookSDK::OvContentInfo &info,
                             bool flag) override;
    void pauseContentCapture() override;
    void resumeContentCapture() override;
    void stopContentCapture() override;
    void setNotIgnoreCaptureWnd(RookSDK::OvWindowHandle window) override;
    void setNotExcludeWnd(RookSDK::OvWindowHandle window) override;
    const RookSDK::OvArray<RookSDK::OvAppWindowInfo> &getTopLevelAppList() override;
    void getAppWindowVisibleArea(RookSDK::OvWindowHandle window, int &x, int &y, int &width,
                                 int &height) override;
    bool getMonitorThumbnail(const char *monitorId, RookSDK::OvVideoFrame &thumbnail) override;
    // The edges come as top, bottom, left, right, whereas getAppWindowVisibleArea uses x, y,
    // width, height. A full 1920 by 1080 area at the origin is 0, 1080, 0, 1920 here, and a mix-up
    // of the four ints still compiles.
    void updateContentCaptureRegion(const char *monitor, int top, int bottom, int left, int right) override;
    // The path is wide text while mediaFileInfos is keyed by QString, so it needs converting
    // before the lookup. The width of wchar_t depends on the platform, 16 bits on Windows and
    // usually 32 elsewhere, which QString::fromWCharArray takes into account.
    RookSDK::OvMediaFileInfo getMediaFileType(const wchar_t *path) override;
    void seekContentCapture(std::int64_t position) override;
    // A float, unlike the int volumes of the speaker and microphone. Compare a recorded value as a
    // float: 0.8f widened to double is about 0.8000000119, which is not equal to the double
    // literal 0.8.
    void adjustContentVolume(float volume) override;
    void setEnableMutilContent(bool enable) override;
    void needSpeakerChanged(bool need) override;
    void setEnableDualScreenMode(bool enable) override;
    void startWhiteboard() override;
    void stopWhiteboard() override;
    void cleanWhiteboard() override;
    void sendWhiteboardLine(const RookSDK::OvLine &line) override;
    void startAnnotation() override;
    void stopAnnotation() override;
    void cleanAnnotation() override;
    void sendAnnotationLine(const RookSDK::OvLine &line) override;
    void notifyAnnotationState(bool active) override;
    void sendSpeakingRequest(bool request) override;
    void sendSpeakingEnd() override;
    void applySpeaking(const RookSDK::OvApplySpeaking &apply) override;
    void submitSignatureInfos(const char *url, const char *body) override;
    void getMeetingRoomInfoForInstant(const char *number, const char *meetingId, const char *scheduleId,
                                      bool flag) override;
    void getSensitiveWords() override;
    void getWatermarkInformation(const char *number) override;
    void setUserNameInMeeting(const char *meetingId, const char *number, const char *callUri,
                              const char *name, const char *extra) override;
    void dialDtmf(int callIndex, const char *callUri, const char *key) override;
    void farEndHardwareControlForUri(const char *callUri, RookSDK::OvFECCCommand command, int value) override;
    void changeCallMode(int callIndex, RookSDK::OvCallMode mode, bool a, bool b) override;
    void setVideoMute(bool mute) override;
    void setMicMute(bool mute) override;
    void reservedSlot136() override;
    void reservedSlot137() override;
    void changeLayout(const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> *requests) override;
    void endGroup(const char *idA, const char *idB) override;
    const RookSDK::OvStatistics &getStatistics() override;
    const RookSDK::OvDetailStatistics &getDetailStatistics() override;
    void eventReport(const char *category, const char *name, const char *payload) override;
    // The line arrives as 8-bit text but m_logLines holds QString, so its bytes are decoded on the
    // way in; logLines() therefore gives readable text, not the exact bytes.
    void log(const char *line) override;
    void logUpload(int kind, const char *comment) override;
    void cancelLogUpload() override;
    // There is one dumpFlagValue for all dump types, so the type matters to a test as a recorded
    // argument and does not select an answer.
    unsigned int getDumpFlagValue(RookSDK::OvDumpType type) override;
    void setMediaDumpMask(unsigned int mask) override;
    void saveDump(RookSDK::OvDumpType type) override;
    void saveAudioDump() override;
    void enableAudioDump() override;
    void disableAEDumper() override;
    void markAEDumper(const char *mark) override;
    void enableAEDumper(const char *folder, unsigned int mask) override;
    void enableEB(bool enable) override;
    void startAIFace(bool start, int kind) override;
    void setVirtualBgMode(RookSDK::OvVirtualBgMode mode) override;
    void setVirtualBgImg(const char *path) override;
    void setVideoFilterEffect(RookSDK::OvFilterStyle style, int level) override;
    void setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level) override;
    void setDigitalHumanOptions(int enable, const char *modelPath, const char *second,
                                const char *backgroundPath) override;
    void setVideoDenoiserOptions(bool enabled, RookSDK::OvVideoDenoiserOptions options) override;
    void setVideoLowLightEnhanceOptions(bool enabled,
                                        RookSDK::OvVideoLowLightEnhanceOptions options) override;
    void setRemoteContentSharpenEnabled(bool enabled) override;
    void startCloudRecord(bool flag) override;
    void stopCloudRecord() override;
    void startLocalRecord(const char *bizId, RookSDK::OvLocalRecordType type, RookSDK::OvLocalRecordMode mode,
                          RookSDK::OvVideoResolution resolution, bool flag,
                          const RookSDK::OvLocalRecordBusinessInfo &info) override;
    void stopLocalRecord(const char *bizId) override;
    void updateLocalRecordLayout(const RookSDK::OvLocalRecordLayout &layout) override;
    void setRecordingsFilePath(const RookSDK::OvLocalRecordStorePath &path) override;
    void nearExpireVodNoticeRequest(bool acknowledged, bool notThisWeek, bool viewDetails) override;
    void sendTranslationLanguageConfig(const char *confNumber, const char *account, const char *meetingId,
                                       const char *json) override;
    void audioCaptureLimitSourceKey(const char *key) override;
    void clearAudioCaptureLimitSourceKey() override;
    void closeExtraMediaSession(const char *sessionId) override;
    void openExtraMediaSession(const char *sessionId, unsigned int renderId) override;
    void updataExtraMediaSession(const char *sessionId, unsigned int renderId) override;
    void setAudioCompressLimit(int kind, float volume) override;
    void getHostMeetingUrl(const char *number) override;
    void meetingControlMuteRequest(const char *meetingId, const char *confUri, const char *uri,
                                   const char *encryption) override;
    void getMeetingControlConfig(const char *number, const char *scheduleId) override;
    void updateEnableUnmuteQuerySettings(bool enable) override;
    void setAICaptionLanguage(RookSDK::OvAICaptionLanguage language) override;
    void setEnableHistorySubtitle(bool enable) override;
    void setDynUpsModuleFilePath(const char *folder) override;
    void requestDynUpsModuleWithType(RookSDK::OvDynUpsModuleType type, const char *name) override;
    RookSDK::OvDynUpsInfo getDynUpsModuleInfoWithType(RookSDK::OvDynUpsModuleType type,
                                                      const char *name) override;
    // std::uint64_t is not the same type as Qt's quint64 on every platform; on 64-bit Linux it is
    // unsigned long against unsigned long long. An explicit cast to quint64 keeps the QVariant
    // conversion unambiguous.
    void reportAppInfo(std::uint64_t wsTimeStamp) override;
    void updateNetworkAddress(const char *ip, const char *mac) override;
    void updateLocale(const char *locale) override;
    void downloadFile(const char *url, const char *folder) override;
    void cancelDownload(const char *id) override;
    // outputLength is passed by reference and can be both read and written, so the caller's value
    // has to be recorded before anything is assigned to it. The key, input and output appear in
    // the record as addresses.
    bool AESCTR_decrypt(unsigned char *key, int keyLength, const unsigned char *input, int inputLength,
                        unsigned char *output, int &outputLength) override;
    bool AESCTR_encrypt(unsigned char *key, int keyLength, const unsigned char *input, int inputLength,
                        unsigned char *output, int &outputLength) override;
    void RSA_encrypt(const char *text) override;
    void reportCapability(const RookSDK::OvArray<int> *capabilities) override;
    void replyMeetingControlMuteAction(bool accept, const char *reason) override;
    void getAuthSync(const char *serverName) override;
    void orientationChanged(int orientation) override;
    void reservedSlot199() override;
    void reservedSlot200() override;
    void reservedSlot201() override;
    void openLanguageChannel(int languageId, const char *text, bool micMuted, bool closeOriginal) override;
    void openLanguageTranslatorChanel(int languageId, const char *text, bool micMuted) override;
    void resetLanguageChannel(bool meetingEnd) override;
    int getLastLanguageId() override;
    // The spelling has to match the base interface. Correcting it in this class alone would leave
    // "override" with nothing to override and break the build.
    void refeshTranslateConfig(bool micMuted, bool closeOriginal) override;
    void refreshTranslatorConfig(bool micMuted) override;
    void cryptoInit(const char *a, const char *b) override;
    void setEncryptor(std::uint64_t encryptor) override;
    void setManualMedia(const RookSDK::OvArray<RookSDK::OvMediaManualItem> *items) override;
    void putContentData(const unsigned char *buffer, int size, int width, int height, int format) override;
    void inputExternalVideoData(const RookSDK::OvVideoFrame &frame) override;
    void reservedSlot213() override;
    // Neither buffer comes with a length, so the caller must size both from width and height. At
    // four bytes per ARGB pixel, a 640 by 480 frame needs 1,228,800 bytes of output.
    bool convertYUV2ARGB(const unsigned char *yuv, int width, int height, unsigned char *argb) override;
    void synchronousLoginCacheInfo() override;
    void clearCacheLoginInfo() override;
    void setResourceRootPath(const char *folder) override;
    bool createGLRender(unsigned int renderId) override;
    void destoryGLRender(unsigned int renderId) override;
    void drawGLFrame(unsigned int renderId, const RookSDK::OvVideoFrame &frame) override;
    void getCloudConfig(const char *enterpriseId, bool force) override;
    void getMeetingInvitedPermission() override;
    void setLowPerfMode(bool enable) override;
    void reConnectWsRightNow() override;

private:
    // Arguments must already be Qt values when they get here. A const char * given straight to
    // QVariant would become a QString decoded from UTF-8, so texts have to be wrapped in
    // QByteArray first to keep their exact bytes.
    void record(const QString &name, const QVariantList &args);

    // Mutable so that the const accessors can lock it while they copy. It is not recursive, and a
    // client may answer a callback with a new request, so it must not be held while a step runs;
    // otherwise that request would deadlock when it is recorded.
    mutable QMutex m_mutex;
    // Implicitly shared, so copying it for a snapshot is cheap; the next append makes a separate
    // copy if a snapshot is still alive.
    QVector<FakeCall> m_calls;
    QStringList m_logLines;
    // Holds converted values and not the OvStartupConfig itself, so a test can read it after the
    // client's configuration, and the texts it pointed to, are gone.
    QVariantMap m_startupRecord;
    // Atomic because init may store it on one thread while callbacks() reads it on another without
    // taking m_mutex.
    std::atomic<RookSDK::IRookSDKCallbacks *> m_callbacks{nullptr};
};

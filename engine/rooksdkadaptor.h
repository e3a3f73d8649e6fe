/*
 * Stands between the client and the meeting engine: public methods take the client's requests,
 * private overrides receive the engine's callbacks, and signals pass the reports on. Calls follow
 * an order: a library path if the default does not fit, then init, then requests, and shutdown at
 * the end. State shared between threads is kept in three ways: atomics for single flags and
 * numbers, LockedValue for account values, and m_stateMutex for records and texts. Getters of the
 * stored records return copies, so a caller never works on data that a callback is replacing.
 */
#pragma once

#include "lockedvalue.h"
#include "ovconfsummary.h"
#include "ovuiline.h"
#include "rooksdk.h"
#include "rooksdkqtrecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// QLibrary may stay incomplete here because the adaptor's constructor and destructor, which need
// the full type for the unique_ptr member, are defined in the source file.
class QLibrary;
// Used by reference alone in this header, so the declaration is enough and the device rules need
// not be included.
struct DeviceFacts;

// The last sign-in result the engine reported.
struct OvLoginStateSnapshot
{
    // Logged out with error 0 is also how m_loginState starts, so both agree before the first
    // report.
    RookSDK::OvLoginState state = RookSDK::OvLoginState_LoggedOut;
    int error = 0;
    // The account that came with this state and error; the three values are kept in one record so
    // that a reader gets them from the same report.
    RookSDK::OvAccountInfo info;
};

// The meeting-control configuration's three flags; the first gives host rights in the meeting.
struct OvMeetingControlFlags
{
    // Each flag is atomic by itself, not the group: a reader may see a new flag1 beside an old
    // flag2 while a configuration is being stored. The atomics also make the struct impossible to
    // copy.
    std::atomic<bool> flag1{false};
    std::atomic<bool> flag2{false};
    std::atomic<bool> flag3{false};
};

// The single gateway to the meeting engine: loads it, hands it the start-up record, forwards every request
// and receives every callback. Requests do nothing and return a neutral value while no engine was
// obtained; their results arrive later as signals, emitted on the engine's threads (the participant and
// stream lists on the adaptor's own thread). Receivers connect automatically, so receivers on the GUI thread
// get them there.
class RookSdkAdaptor : public QObject, public RookSDK::IRookSDKCallbacks
{
    Q_OBJECT
    friend struct RookSdkAdaptorTestAccess;

public:
    // Shown when the engine cannot be loaded: icon, title, text. Tests replace it; by default a modal box
    // appears only when a widget application runs on a real display.
    using MessageBoxHook = void (*)(int icon, const QString &title, const QString &text);
    // Null brings the default back. The type is a plain function pointer, so a lambda fits only if
    // it captures nothing.
    static void setMessageBoxHook(MessageBoxHook hook);
    // Monotonic milliseconds; tests replace it to age the outstanding client-configuration request.
    using MonotonicClock = qint64 (*)();
    // Null brings the steady clock back. The function can be called from more than one thread, so
    // a replacement must allow that.
    static void setMonotonicClock(MonotonicClock clock);

    static RookSdkAdaptor *getInstance();
    // Takes the adaptor out of the log path if it is still the target. It does not shut the engine
    // down; that needs an earlier call of shutdown.
    ~RookSdkAdaptor() override;

    // --- Loading, start-up record, shutdown ---
    RookSDK::OvError init(const OvMeetingKitConfigs &configs);
    // The same as init with an engine object the caller already holds (in-process engines and tests).
    RookSDK::OvError initWithEngine(RookSDK::IRookSDK *engine, const OvMeetingKitConfigs &configs);
    // The library file init loads, without prefix and suffix; "<application folder>/RookSDK" by default.
    void setEngineLibraryPath(const QString &path);
    // Does nothing without an engine. Otherwise it ends the engine, marks it closed and stops the
    // forwarding of log lines; the engine pointer stays set.
    void shutdown();
    // True only after an engine was obtained and while it is marked closed.
    bool isSdkClosed() const;
    // Loaded and not shut down: requests reach an engine that will answer them.
    bool isEngineOpen() const;
    // The address chosen by the last init: the one in its configuration, or the configured REST
    // server when that was empty. The text has no lock, so it should not be read while init runs
    // on another thread.
    QString getCloudServer() const;

    // Converts to UTF-8 before the engine sees the line, while the overload below passes its bytes
    // on as they are. A string literal picks the overload below.
    void log(const QString &line);
    // A null pointer is logged as an empty line. As with the other overload, the line is dropped
    // when no engine is open.
    void log(const char *line);
    // This call, crashUpload and AElogUpload use the same engine request and differ in the kind
    // they pass; sigLogUploadResult reports that kind, which tells their ends apart.
    void logUpload(const char *comment);
    void crashUpload();
    void AElogUpload();
    void cancelLogUpload();
    // Without an engine the address is not stored. With one, its text is kept next to the earlier
    // ones and the engine is told at once.
    void updateRestServer(const QString &address);
    // Built from the version, the system and the size of the primary screen at the time of the
    // call, so a later change of screen shows up only after another call.
    void setUserAgent();
    void reboot();

    // --- Sign-in and account ---
    void login(const char *account, const char *password);
    // Chosen by the type of the second argument: a token record comes here, a plain text goes to
    // the password overload above.
    void login(const char *displayName, const RookSDK::OvTokenLoginParam &param);
    void autoLogin(const char *first, const char *second);
    void anomousLogin(const char *displayName, bool onlyCustomized);
    void loginWithExtId(const char *externalId, const char *externalUserId, const char *displayName,
                        bool flag);
    void loginExtToken(const QString &token);
    void loginExtToken(const QString &token, const QString &second);
    // The four arguments share one type, so the compiler accepts them in any order; check the
    // order at the call when changing it. The same holds for loginOvAccount and oauthCodeLogin.
    void loginExtUserId(const QString &a, const QString &b, const QString &c, const QString &d);
    void loginOvAccount(const QString &a, const QString &b, const QString &c, const QString &d);
    void loginTamaroByVerifyCode(const char *phone, const char *code, const char *extra, bool flag);
    void oauthCodeLogin(const QString &a, const QString &b, const QString &c, const QString &d);
    void SSOLogin(const QString &code, int type);
    void thirdPartyLogin(const QString &code, int type, const QString &personId);
    void logout();
    // The texts are plain pointers. A temporary such as name.toUtf8().constData() may stand
    // directly in the call, since it lives until the call returns; a pointer saved from such a
    // temporary is already invalid on the next line.
    void newUserRegistration(const char *email, const char *phone, const char *name, const char *password,
                             const char *code);
    void sendVerifyCode(const char *target, RookSDK::OvVerificationCodeType type, const char *extra,
                        RookSDK::OvVerificationCodeDevice device);
    void checkVerifyCode(const char *account, const char *code);
    void forgetCodeChangeCode(const char *account, const char *newPassword, const char *code,
                              RookSDK::OvVerificationCodeDevice device);
    void changePassword(const char *account, const char *oldPassword, const char *newPassword,
                        const char *code);
    void updateProfile(RookSDK::OvUserProfileType type, const char *value);
    void synchronousLoginCacheInfo();
    void clearCacheLoginInfo();
    void getSSOInfoWithEmail(const char *email);
    void getThirdLoginCompanyInfo();
    void getAuthSync(const QString &serverName);
    // Returns nothing; the text arrives later through sigRSAEncryptResult. That signal carries no
    // request id, so receivers cannot tell two requests under way apart.
    void RSA_encrypt(const std::string &text);
    bool isAnomousLogin() const;
    int getLoginType() const;
    void setLoginType(int type);
    // Gives the state alone. Code that also needs the error or the account should take
    // lastLoginResult, because separate reads may fall on either side of a new report.
    RookSDK::OvLoginState loginState() const;
    // The last sign-in result, for a reader that only needs its values.
    OvLoginStateSnapshot lastLoginResult() const;
    // Announces the last sign-in result again as sigLoginResult, for a window shown after it arrived.
    void getLoginState();
    QString getLocalCalluri() const;
    QString getCallUri() const;
    QString getSecurityKey() const;
    // Forgets the account's name, meeting room and e-mail verification before another account signs in.
    void reUserInfo();

    // --- Server and enterprise configuration ---
    void getClientConfig(const char *name, bool force);
    void getServerConfig();
    void getUserServerConfig();
    void getDefaultServerConfig();
    void getEnterpriseConfig(const char *account);
    void getCloudConfig(const QString &enterpriseId, bool force);
    void getLiveDomainUrl();
    void getMeetingRoomConfig();
    void getMeetingInvitedPermission();
    void getUnreadNotificationMsgsCount();
    void getSensitiveWords();
    void getRouteList();
    void saveRouteCode(const char *code);
    void deleteRouteCode();
    // The server's report comes back as sigReportCapabilityResult, which the constructor connects
    // to OvCapability, so the capability service learns of it without any further connection.
    void reportCapability(const QVector<int> &capabilities);
    void reportAppInfo(quint64 wsTimeStamp);
    void updateNetworkAddress(const QString &ip, const QString &mac);
    void updateLocale(const QString &locale);
    void setResourceRootPath(const QString &folder);
    void reConnectWsRightNow();
    // A copy that the caller may keep while a callback replaces the stored record. Its code is -1
    // until a configuration arrives, and again after init resets it.
    RookSDK::OvClientConfigResult clientConfigResult() const;
    // Also a copy. Before the first report its maxVideoCount is 16, the value set by the
    // constructor.
    RookSDK::OvDeviceConfigResult getDeviceConfig() const;
    RookSDK::OvEnterpriseInfoResult getEnterpriseInfo() const;
    bool isConnected() const;
    RookSDK::OvServerConfig serverConfig() const;
    RookSDK::OvUICustomizationInfo uiCustomization() const;
    RookSDK::OvEnterpriseConfig enterpriseConfig() const;
    QString liveDomainUrl() const;
    QString currentLocalIP() const;
    // Whether video may be drawn in a translucent window; decided once per client configuration.
    bool enableTranslucenceVideoWindow();

    // --- Meetings and scheduling ---
    void makeCall(const std::string &number, const std::string &password, RookSDK::OvCallMode callMode,
                  const std::string &name, const std::string &liveId, const std::string &scheduleId,
                  bool videoMute, bool audioMute);
    // The video flag comes before the audio flag, as in makeCall. Two swapped flags still compile
    // and would mute the wrong medium.
    void acceptCall(bool videoMute, bool audioMute);
    void rejectCall();
    void dropCall();
    void endMeeting(const char *confNumber, const char *meetingId);
    void changeCallMode(int callIndex, RookSDK::OvCallMode mode, bool a, bool b);
    void dialDtmf(int callIndex, const char *callUri, const char *key);
    void queryParticipantInfo(const char *uriOrNumber);
    void requestingTheLatestMeetingInterFace();
    void requestingAllMeetingInterFace();
    void queryMeetingConlictInfo();
    void endConlictMeeting(const char *meetingId);
    void getMeetingRoomInfoForInstant(const QString &number, const QString &meetingId,
                                      const QString &scheduleId, bool flag);
    void getConfigForChargeMeeting(const QString &number);
    void updateConfigForChargeMeeting(const QString &configJson, const QString &number);
    void updateConfConfig(const QString &configJson, const QString &roomId);
    void getMeetingCapacity(const QString &number);
    void getHostMeetingUrl(const QString &number);
    void callHistory();
    void setEnableCallRecovery(bool enable);
    void setNoDisturbInCall(bool enable);
    void setNoDisturbInHosting(bool enable);
    void getWatermarkInformation(const std::string &number);
    // The list is returned by value, so changing it leaves the stored history as it was.
    QList<OvCallRecord> currentCallHestoryList() const;
    void insertCallHestoryList(const OvCallRecord &record);
    void clearCallHestoryList();
    bool isMyMeetingRoom(const QString &number) const;
    // Both results come back through the arguments, the number first and the id second; two
    // swapped QString variables compile as well.
    void getMeetingNumAndMeetingId(QString &number, QString &id) const;
    QString meetingResult() const;

    // --- Meeting control ---
    void setUserNameInMeeting(const QString &meetingId, const QString &number, const QString &callUri,
                              const QString &name, const QString &extra);
    void meetingControlMuteRequest(const QString &meetingId, const QString &confUri, const QString &uri,
                                   const QString &encryption);
    void replyMeetingControlMuteAction(bool accept, const QString &reason);
    // Takes both texts by non-const reference, so callers need variables of their own and cannot
    // count on them being unchanged afterwards.
    void getMeetingControlConfig(QString &number, QString &scheduleId);
    void updateEnableUnmuteQuerySettings(bool enable);
    void sendSpeakingRequest();
    void cancelSpeakingRequest();
    void sendSpeakingEnd();
    void applySpeaking(const RookSDK::OvApplySpeaking &apply);
    void endGroup(const QString &idA, const QString &idB);
    void farEndHardwareControlForUri(const char *callUri, RookSDK::OvFECCCommand command, int value);
    void nearExpireVodNoticeRequest(bool acknowledged, bool notThisWeek, bool viewDetails);
    void startCloudRecord(bool flag);
    void stopCloudRecord();
    void submitSignatureInfos(const char *url, const char *body);
    void eventReport(const QString &category, const QString &name, const QString &payload);
    bool isMeetingHost() const;
    bool isChairHost() const;
    // The meeting id of the last rename permission and whether renaming is allowed.
    QPair<QString, bool> getOnModifyNameInfo() const;
    bool isMeetingInvitedPermission() const;

    // --- Audio devices ---
    void startAudioCapture();
    void stopAudioCapture();
    void setMicMute(bool mute, bool toEngine);
    void setMicVolume(int volume);
    int getMicVolume();
    int getMicPeakMeter();
    void setSpeakerVolume(int volume);
    int getSpeakerVolume();
    int getLocalSpeakerVolume();
    int getSpeakerPeakMeter();
    void setAudioPeakMeterEnabled(bool enabled);
    // Answers a reference, unlike the getters of the stored configuration: nothing is copied, so a
    // caller that wants to keep the values has to copy them. getAudioPCMFormat, getDevList and
    // getMonitorList work the same way.
    const RookSDK::OvArray<RookSDK::OvAudioMeterInfo> &getAudioPeakMeters();
    const RookSDK::OvAudioPCMFormat &getAudioPCMFormat();
    void chooseDev(RookSDK::OvMediaDevType type, const char *devId, const char *devName, bool flag);
    const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &getDevList(RookSDK::OvMediaDevType type);
    bool isCurSelectHeadSet();
    void enableListnerTest(bool enable);
    void startPlayWavFile(const QString &path, int loops);
    void stopPlayWavfile();
    void pausePSE(bool pause);
    void audioCaptureLimitSourceKey(const QString &key);
    void clearAudioCaptureLimitSourceKey();
    void setAudioCompressLimit(int kind, float volume);
    // The device list is a non-const reference and may be different after the call, so a caller
    // that still needs the old one passes a copy.
    void deviceChanged(RookSDK::OvMediaDevType type, const RookSDK::OvMediaDevInfo &device,
                       RookSDK::OvArray<RookSDK::OvMediaDevInfo> &devices);
    bool isMicMuted() const;
    bool isAudioDeviceMuted() const;

    // --- Video and rendering ---
    void startCamera(bool flag, int index);
    void stopCamera(int index);
    // The id is taken by non-const reference: pass the variable that holds the window's id, and
    // read it again after the call. openOtherLocalPreview takes its id by value and cannot change
    // it.
    void startPreview(unsigned int &renderId);
    void stopPreview(unsigned int &renderId);
    void setVideoMute(bool mute);
    void setVideoProfile(RookSDK::OvVideoProfile profile);
    void setRenderResources(const QVector<uint> &windows);
    void setVideoRenderConfig(bool enabled, const QVector<uint> &windows, uint mainWindow);
    void setLocalPreviewFlip(bool mirror);
    void openOtherLocalPreview(unsigned int renderId);
    void closeOtherLocalPreview(unsigned int renderId);
    void clearLocalPreview();
    void clearOtherLocalPreview(unsigned int &renderId);
    // The frame is delivered through the last argument; the returned flag is the call's own
    // report, so test it before the frame is used.
    bool getVideoFrame(const QString &dataSourceId, RookSDK::OvVideoFrame &frame);
    void setManualMedia(const QVector<RookSDK::OvMediaManualItem> &items);
    void setVideoDenoiserOptions(bool enabled, RookSDK::OvVideoDenoiserOptions options);
    void setVideoLowLightEnhanceOptions(bool enabled, RookSDK::OvVideoLowLightEnhanceOptions options);
    void setRemoteContentSharpenEnabled(bool enabled);
    void orientationChanged(int orientation);
    void setLowPerfMode(bool enable);
    void inputExternalVideoData(const RookSDK::OvVideoFrame &frame);
    // Neither buffer comes with a length, so the caller must have reserved enough. At 4 bytes per
    // ARGB pixel, a 1280 x 720 picture needs 1280 x 720 x 4 = 3686400 bytes of output.
    bool convertYUV2ARGB(const unsigned char *yuv, int width, int height, unsigned char *argb);
    // OpenGL works on the context that is current on the calling thread, so creating, drawing and
    // destroying one renderId belong on the thread where its context is current.
    bool createGLRender(unsigned int renderId);
    void destoryGLRender(unsigned int renderId);
    void drawGLFrame(unsigned int renderId, const RookSDK::OvVideoFrame &frame);
    // The session id is the key under which updataExtraMediaSession and closeExtraMediaSession
    // name the same session again, so the opener has to keep it.
    void openExtraMediaSession(const QString &sessionId, unsigned int renderId);
    void closeExtraMediaSession(const QString &sessionId);
    void updataExtraMediaSession(const QString &sessionId, unsigned int renderId);
    void changeLayout(const QVector<RookSDK::OvUnityLayoutRequest> &requests);
    bool isVideoMuted() const;
    bool isCameraClosed() const;
    bool isInPreview() const;

    // --- AI video effects ---
    void setVirtualBgMode(RookSDK::OvVirtualBgMode mode);
    void setVirtualBgImg(const QString &path);
    void setVideoFilterEffect(RookSDK::OvFilterStyle style, int level);
    void setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level);
    void setDigitalHumanOptions(const DigitalHumanOptions &options);
    void startAIFace(bool start, int kind);
    void enableEB(bool enable);
    bool aiVideoCanUse() const;
    bool digitalHumanCanUse() const;

    // --- Content and sharing ---
    void startContentSharing(RookSDK::OvDualStreamMode mode, bool second, bool third);
    void stopContentSharing();
    void startContentCapture(RookSDK::OvContentCaptureType type, const RookSDK::OvContentInfo &info,
                             bool flag);
    void pauseContentCapture();
    void resumeContentCapture();
    void stopContentCapture();
    void seekContentCapture(qint64 position);
    // The region is given by its edges in the order top, bottom, left, right, not as x, y, width
    // and height like the result of getAppWindowVisibleArea. Values from there have to be
    // converted first.
    void updateContentCaptureRegion(const char *monitor, int top, int bottom, int left, int right);
    // Takes a raw buffer with its size in bytes beside the picture's dimensions; the buffer must
    // hold at least that many bytes for the length of the call.
    void putContentData(const unsigned char *buffer, int size, int width, int height, int format);
    void adjustContentVolume(float volume);
    void setEnableMutilContent(bool enable);
    void needSpeakerChanged(bool need);
    void setEnableDualScreenMode(bool enable);
    void setNotIgnoreCaptureWnd(RookSDK::OvWindowHandle window);
    void setNotExcludeWnd(RookSDK::OvWindowHandle window);
    // Returned by value, so the caller owns the list and may keep it; windows opened or closed
    // later do not change it.
    std::vector<RookSDK::OvAppWindowInfo> getTopLevelAppList();
    void getAppWindowVisibleArea(RookSDK::OvWindowHandle window, int &x, int &y, int &width, int &height);
    const RookSDK::OvArray<RookSDK::OvMonitorInfo> &getMonitorList();
    bool getMonitorThumbnail(const QString &monitorId, RookSDK::OvVideoFrame &thumbnail);
    // Takes a wide-character path, while setVirtualBgImg and downloadFile take theirs as QString,
    // so a QString has to be converted for this call.
    RookSDK::OvMediaFileInfo getMediaFileType(const wchar_t *path);
    // A QByteArray carries its own length, so a message may contain zero bytes.
    void sendCallBinaryMessage(const QByteArray &message);
    void startScreenCapture();
    void stopScreenCapture();
    void enablePulseHelper(bool enable);
    bool isContentSharing() const;

    // --- Annotation and whiteboard ---
    void startAnnotation();
    void stopAnnotation();
    void cleanAnnotation();
    // Lines go out as the engine's OvLine but come in through sigAnnotationReceiveLine as
    // OvUI::UILine; the two types are not interchangeable. sendWhiteboardLine makes the same
    // difference.
    void sendAnnotationLine(const RookSDK::OvLine &line);
    void notifyAnnotationState(bool active);
    void startWhiteboard();
    void stopWhiteboard();
    void cleanWhiteboard();
    void sendWhiteboardLine(const RookSDK::OvLine &line);

    // --- Local recording ---
    void startLocalRecord(const char *bizId, RookSDK::OvLocalRecordType type, RookSDK::OvLocalRecordMode mode,
                          RookSDK::OvVideoResolution resolution, bool flag,
                          const RookSDK::OvLocalRecordBusinessInfo &info);
    // Names the recording by the id given to startLocalRecord. The status and result signals carry
    // such an id too, so a receiver can tell whose recording they concern.
    void stopLocalRecord(const char *bizId);
    void updateLocalRecordLayout(const RookSDK::OvLocalRecordLayout &layout);
    void setRecordingsFilePath(const RookSDK::OvLocalRecordStorePath &path);

    // --- Interpretation and captions ---
    void openLanguageChannel(int languageId, const char *text, bool micMuted, bool closeOriginal);
    void openLanguageTranslatorChanel(int languageId, const char *text, bool micMuted);
    void resetLanguageChannel(bool meetingEnd);
    int getLastLanguageId();
    void refeshTranslateConfig(bool micMuted, bool closeOriginal);
    void refreshTranslatorConfig(bool micMuted);
    void sendTranslationLanguageConfig(const char *confNumber, const char *account, const char *meetingId,
                                       const char *json);
    void setAICaptionLanguage(RookSDK::OvAICaptionLanguage language);
    void setEnableHistorySubtitle(bool enable);

    // --- Upgrade, downloads and web modules ---
    void upgradeCheck(const char *platform, const char *channel, const char *clientType);
    void upgradeDownload();
    void upgradeStopDownload();
    void downloadFile(const QString &url, const QString &folder);
    void cancelDownload(const char *id);
    void setDynUpsModuleFilePath(const QString &folder);
    void requestDynUpsModuleWithType(RookSDK::OvDynUpsModuleType type, const QString &name);
    // Answers at once with a copy, while requestDynUpsModuleWithType returns nothing and its
    // outcome arrives later.
    RookSDK::OvDynUpsInfo getDynUpsModuleInfoWithType(RookSDK::OvDynUpsModuleType type, const QString &name);
    void clearDynUpsCache();

    // --- Network and proxy ---
    void netTest();
    void setProxy(RookSDK::OvProxyType type, const RookSDK::OvNetProxy &proxy);
    // The port is a text here and in setSocksProxyParam, but a number in validateSocksProxy.
    // applyStartupProxy converts the saved numbers with QString::number before calling.
    void setMediaProxy(const QString &host, const QString &port);
    void setSocksProxyParam(const QString &host, const QString &port, const QString &user,
                            const QString &password);
    void validateSocksProxy(const char *host, int port, const char *user, const char *password);

    // --- Diagnostics and statistics ---
    const RookSDK::OvStatistics &getStatistics();
    // A reference like that of getStatistics; copy the record to compare two moments, since two
    // references may show the same object.
    const RookSDK::OvDetailStatistics &getDetailStatistics();
    unsigned int getDumpFlagValue(RookSDK::OvDumpType type);
    void setMediaDumpMask(unsigned int mask);
    void saveDump(RookSDK::OvDumpType type);
    void saveAudioDump();
    void enableAudioDump();
    void enableAEDumper(const char *folder, unsigned int mask);
    void disableAEDumper();
    void markAEDumper(const QString &mark);
    void reportSystemInfo();
    // Returns a copy, so a changed state reaches the adaptor only when the map is handed back
    // through setDumpStateMap.
    QMap<RookSDK::OvDumpType, bool> getDumpStateMap() const;
    void setDumpStateMap(const QMap<RookSDK::OvDumpType, bool> &states);

    // --- Encryption ---
    void cryptoInit(const char *a, const char *b);
    void setEncryptor(quint64 encryptor);
    // Key, input and output are raw buffers, so the caller answers for their sizes. outputLength
    // is a non-const reference and should be read after the call. The key pointer is not const, so
    // do not pass memory that must stay unchanged.
    bool AESCTR_encrypt(unsigned char *key, int keyLength, const unsigned char *input, int inputLength,
                        unsigned char *output, int &outputLength);
    bool AESCTR_decrypt(unsigned char *key, int keyLength, const unsigned char *input, int inputLength,
                        unsigned char *output, int &outputLength);

    // --- Web pages ---
    QString convertUrlToCustomWithCK(const QString &url, bool flag) const;
    // The query of the interactive-tool pages; values are percent-encoded.
    QString getQuizH5UrlParam() const;
    // The address of the meeting chat page.
    QString getIMH5Url() const;
    // Base64 of the JSON object that pages calling the API gateway need; never logged.
    QString getApiGatewayParams();

    // Account values other parts read and write directly; callbacks write them on the engine's threads.
    LockedValue<QString> displayName;
    // Reading gives a copy, so a changed text must be assigned back. QString methods need get()
    // first, and auto does not work because the holder cannot be copied. Each value has its own
    // lock, so two values read in a row may belong to different accounts.
    LockedValue<QString> profilePicture;
    LockedValue<QString> accountTextA; // e-mail address
    LockedValue<QString> accountTextB; // telephone
    LockedValue<QString> accountTextC;
    LockedValue<QString> accountTextD;
    std::atomic<bool> accountFlagE{false};
    // Set when the engine reports the address verified, cleared when a new address was sent.
    std::atomic<bool> emailVerified{false};
    // The account of the last password sign-in; empty after a sign-in by token.
    LockedValue<QString> signInAccount;
    // The password of the last password sign-in is kept only as a salted hash, for the change-password
    // dialog's "same as before" test; an empty text forgets it.
    void rememberSignInPassword(const QString &password);
    bool isSignInPassword(const QString &text) const;
    // The room's number, name and two passwords are four separate values. A reader may get the
    // number of a new room with the name of the old one if it reads while a callback stores them.
    LockedValue<QString> meetingRoomNumber;
    LockedValue<QString> meetingRoomDisplayName;
    LockedValue<QString> meetingRoomPassword;
    LockedValue<QString> meetingRoomControlPassword;
    // Starts at 0, as userProfileId does; the two are separate numbers and must not be swapped.
    std::atomic<int> userId{0};
    // Read by shutdown, so it has to be set before that call. When true, shutdown resets the
    // client configuration and clears the engine's cached sign-in before stopping the engine.
    std::atomic<bool> clearLoginOnExit{false};
    std::atomic<bool> inEnterprise{false};
    // The sign-in used the account's initial password, which must be replaced before going on.
    std::atomic<bool> initialPasswordFlag{false};
    // Set and read independently of hostByPassword. Both are single atomics, so a test of the two
    // together may mix an old and a new value.
    std::atomic<bool> coChair{false};
    std::atomic<bool> hostByPassword{false};
    // The whole record is replaced under the lock. Changing one field means get, edit and set, and
    // a callback that stores a record between get and set is overwritten.
    LockedValue<RookSDK::OvCloudMeetingRoomResult> meetingRoomConfig;
    LockedValue<QString> deviceId;
    // The signed-in user's profile id, from the sign-in record
    std::atomic<int> userProfileId{0};
    // Cannot be assigned as a whole because its members are atomics; the flags are stored one at a
    // time.
    OvMeetingControlFlags meetingControlConfig;
    // Face recognition was started in this call; the call's end clears it.
    std::atomic<bool> aiFaceStarted{false};

signals:
    // Emitted inside init on the thread that called it, so receivers living on that thread run
    // before init returns. On the first start isEngineOpen still answers false to them. The result
    // -1 is not announced.
    void initResult(int errorCode);
    // A queued delivery copies the arguments, which works only for types registered with Qt's
    // meta-type system. registerRookSdkMetaTypes does this in the constructor; a new record type
    // in a signal needs registering too, or its queued deliveries are lost at run time.
    void sigOnVideoStreams(const std::vector<RookSDK::OvVideoStreamInfo> &streams);
    void confEpNumChange(int num);
    void sigMicEnergyReported(int energy);
    void sigKickOut(RookSDK::OvKickOutReason reason);
    // getLoginState sends the last result again, so a receiver may see the same result twice and
    // must not treat each one as a new sign-in.
    void sigLoginResult(RookSDK::OvLoginState state, int error, const RookSDK::OvAccountInfo &info);
    void sigLogUploadPercent(double percent);
    void sigServerConfig(const RookSDK::OvServerConfig &config);
    void sigConnectionChanged(bool connected, const QString &localIP);
    void sigConfStateChanged(const RookSDK::OvCallStateInfo &info);
    void sigCallInvited(const RookSDK::OvCallInfo &info);
    void sigCallError(int error);
    // Carries the member entries themselves, which a queued delivery copies for each receiver. A
    // receiver that needs the figures and the count alone should take the summary signal below.
    void sigConfMemberChanged(const RookSDK::OvConfInfo &info);
    // The same summary without its member entries, for receivers on the GUI thread.
    void sigConfSummaryChanged(const OvConfSummary &summary);
    void sigConfMgmtChanged(const RookSDK::OvConfMgmtInfo &info);
    void sigRosterChanged(const RookSDK::OvRosterInfo &info);
    void sigStreamChanged(const std::vector<RookSDK::OvVideoStreamInfo> &streams);
    void sigVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &videoFrame);
    // The three flags stand in the order closed, occluded, paused, here and in the signal below.
    // The two signals match two separate callbacks, so a receiver interested in both cases
    // connects to both.
    void sigOnAppWindowCaptureState(bool isClosed, bool isOccluded, bool isPaused);
    void sigOnAppWindowCaptureState_NoExternalScreen(bool isClosed, bool isOccluded, bool isPaused);
    void sigAudioVolumeChanged(RookSDK::OvAudioDataType type, bool changedBySelf);
    void sigNetworkIndicatorLevel(int level);
    void sigDeviceChanged(RookSDK::OvMediaDevType devType);
    void sigVideoStateChanged(RookSDK::OvVideoStatus status);
    void sigContentStateChanged(RookSDK::OvContentState state);
    void sigCallHistory(const QList<OvCallRecord> &records);
    void sigMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info);
    void sigMeetingRoomConfig(const RookSDK::OvCloudMeetingRoomResult &result);
    void sigGetChargeMeetingConfConfigJson(const RookSDK::OvOnlySchemeMeetingInfo &info);
    void sigUpdateChargeMeetingConfConfigJson(const RookSDK::OvBaseResult &result);
    void sigGetMeetingCapacityJson(const RookSDK::OvMeetingCapacityInfo &result);
    void sigUpdateConfConfigJson(int code);
    void sigNetTestJson(const RookSDK::OvNetTestResult &result);
    void sigPasswordChange(bool isSuccess, const QString &errorMsg);
    // The default id applies to the emitter: emitting the flag alone sends an empty id. A slot
    // connected through connectEngine takes both arguments or none; one that takes just the flag
    // does not compile.
    void sigUplogResult(bool isSuccess, const QString &id = QString());
    // The same end with the kind of upload it ends (RookSDK::OvLogUploadType), for those who started one.
    void sigLogUploadResult(int kind, bool isSuccess, const QString &id);
    void sigUpdateProfileResult(const RookSDK::OvUpdateProfileResult &result);
    void sigSendVerifyCodeJson(const QString &jsonStr);
    void sigGetPublicKey(const QString &publicKey);
    void sigConfHandupCancelled();
    void sigClientConfigResult(const RookSDK::OvClientConfigResult &result);
    void sigUpgradeCheckResult(const RookSDK::OvUpgradeCheckResult &result);
    void sigUpgradeDownloadResult(int code, const QString &body);
    void sigUpgradeDownloadPercent(double percent);
    void sigConfCaptionChanged(const RookSDK::OvConfCaption &notify);
    void sigInOutReminder(const std::vector<RookSDK::OvInOutInfo> &infos);
    void sigSyncMuteStatus(int callIndex, const std::vector<RookSDK::OvSyncMuteStatus> &statuses);
    void sigWhiteboardStart(const RookSDK::OvWhiteBoardInfo &info);
    void sigWhiteboardStop();
    // The points are still in the 1000 x 1000 space, so a receiver calls scalePoints before
    // drawLinePath. On a surface of 1500 x 500 the factors are 1.5 and 0.5, and (200, 600) becomes
    // (300, 300).
    void sigWhiteboardReceiveLine(const OvUI::UILine &line);
    void sigWhiteboardClean();
    void sigAnnotationStart();
    void sigAnnotationStoped();
    // Like the whiteboard line, this needs scaling first. A stroke may come in pieces: keep the
    // point that drawLinePath answers and pass it as the start of the same stroke's next piece.
    void sigAnnotationReceiveLine(const OvUI::UILine &line);
    void sigAnnotationClean();
    void sigAnnotationLineRecvFeedback(const std::string &uuid);
    void sigRecvCloudRecordResponse(RookSDK::OvCloudRecordState state, int err, const QString &reason);
    void sigGetEnterpriseConfigResponse(bool ifInEnterprise);
    void sigGetZoneResponse(const RookSDK::OvBaseResult &response);
    void sigWatermarkInformationg(const RookSDK::OvWatermarkInfo &info);
    void sigLatestMeeting(const RookSDK::OvTheLatestMeetingResult &result);
    void sigAllMeeting(const std::vector<RookSDK::OvTheLatestMeetingResult> &results);
    void sigGetRouteListResult(const RookSDK::OvRouteListResult &result);
    void sigUserServerConfigResult(const QString &characters);
    void sigUDefaultServerConfigResult(const QString &characters);
    void sigRecvLiveNotification(int callIndex, bool isStart, const QString &uri, const QString &callUri);
    void sigVerifyCodeResult(int result, const QString &jsonStr);
    void sigSaveRouteCodeResult(int code);
    void sigRecordErrorResponse(const RookSDK::OvBaseResult &result);
    void sigDeleteRouteCodeResult(int code);
    // Two flags of the same type, host first. The signal below starts with the host flag as well,
    // but its second flag has another meaning, so one slot cannot serve both.
    void sigCochairResult(bool isHost, bool isCochair);
    void sigHostByPWResult(bool isHost, bool byPassword);
    void sigNeedChangeCallMode(int callIndex, RookSDK::OvCallMode callMode, const std::string &reason);
    void sigReportCallUrlInfo(int callIndex, const std::string &para);
    void sigScheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &model);
    void sigFarEndHardwareControl(const std::vector<std::string> &msgs);
    void sigInteractiveToolInfoResult(const RookSDK::OvInteractiveToolInfo &result);
    void sigSubmitSignatureInfosResult(const RookSDK::OvSubmitSignResult &result);
    void sigCheckVerifyCodeResult(int code);
    void sigDeviceConfig(const RookSDK::OvDeviceConfigResult &result);
    void sigIMPermissionDidChanged(const RookSDK::OvIMPermission &permission);
    void sigGetThirdCompanyInfo(const std::vector<RookSDK::OvThirdPlatformInfo> &platforms);
    void sigGetSSOInfo(const RookSDK::OvSSOInfo &ssoinfo, const QString &errorInfo);
    void sigOnInformation(int callIndex, const RookSDK::OvApplySpeakInfo &info);
    void sigInvitedCanceled();
    void sigEndGroupResponse(const RookSDK::OvBaseResult &result);
    void sigGetParticipantInfo(const RookSDK::OvCallableInfo &info);
    void sigMeetingControlMuteResult(const RookSDK::OvBaseResult &result);
    void sigModifyUserNameInMeetingResult(const RookSDK::OvBaseResult &result);
    void sigMeetingControlNameModify(const QString &meetingId, bool isChangable);
    void sigInvitedToMeeting(const QString &callNumber, const QString &displayName);
    void sigHostMeetingUrl(const QString &url, const QString &displayName);
    void sigMeetingControlConfig(int code);
    void sigDeviceChangedForMeeting(RookSDK::OvMediaDevType devType, const RookSDK::OvMediaDevInfo &devInfo,
                                    RookSDK::OvArray<RookSDK::OvMediaDevInfo> &devs);
    // Carries nothing, so a receiver has to read the new name from the adaptor. The name must
    // therefore be stored before the signal is emitted.
    void sigUserNameChanged();
    void sigUserProfileChanged();
    void sigValidateMailSuccess();
    void sigUserInfoByNumberResult(const RookSDK::OvCallUserInfo &result);
    void sigRegisterNewUserError(const RookSDK::OvNewRegisterResult &result);
    void sigAuthCompositeCode(int code);
    void sigScheduledEvent(RookSDK::OvScheduleEvent event, bool live);
    void sigLocalRecordStatusChanged(bool isInRecord, const QString &bizId);
    void sigNearExpiredVodNotice(const QString &name, int count, int cleanDays);
    void sigLocalRecordResult(bool isSuccess, RookSDK::OvLocalRecordErrorType code, const QString &filePath,
                              const QString &bizId);
    void sigLocalRecordDbChanged(const std::vector<RookSDK::OvLocalRecording> &records);
    void sigMediaFileEvent(const RookSDK::OvMediaFileEventType &mediaType,
                           const RookSDK::OvMediaFileEventArg &arg);
    void sigMediaFileStart(bool hasAudio, bool hasVideo);
    void sigMediaFileStop(bool hasAudio, bool hasVideo);
    void sigAppArea(int x, int y, int w, int h);
    void sigEnableContentLive(bool enable);
    void sigSensitiveWords(const QStringList &words);
    void sigDownloadResult(const RookSDK::OvDownloadStatusInfo &info);
    void sigDownloadProgress(const RookSDK::OvDownloadProgress &progress);
    void sigSocksProxyValidateCompleted(const QString &result);
    void sigQueryMeetingConlictInfo(const RookSDK::OvMeetingConlictInfo &info);
    void sigEndConlictMeeting(int code);
    void sigConfPropertyChanged(const RookSDK::OvConfProperty &property);
    void sigCanUseVideoVirtualBackground(bool canUse);
    void sigMeetingControlEnableSort(const QString &text);
    void sigMeetingControlMuteChange(const QString &operation);
    void sigCanUseFaceRecognition(bool canUse, const QString &enterprise);
    void sigAIFaceInfoResult(const RookSDK::OvFace &face);
    void sigTranslatioWSMessageRecieved(const RookSDK::OvTranlationSource &msg);
    void sigMeetingControlVideoMuteActionChange(const RookSDK::OvMeetingControlMuteChangeParam &operation);
    void sigReportCapabilityResult(const RookSDK::OvCapabilityResult &result);
    // Carries a QVector, while the callback receives the engine's own array type, so the list is
    // converted before it is emitted.
    void sigSpeakerChanged(const QVector<RookSDK::OvSpeakersInfoPut> &speakers);
    void sigAuthSyncResult(const RookSDK::OvAuthSyncResult &result);
    void sigCloudRecordPermissionChanged(bool authorized);
    void sigMicStatusChangd(bool mute);
    void sigHowlingDetected(bool detected);
    void sigKeepAliveTimeOut();
    void sigReceiveNotificationMsg(const QString &jsonMsg);
    void sigGetUnreadNotificationMsgsCountResponse(int unreadNum, const QString &jsonMsg);
    void sigAICaptionLanguageSupportResult(bool support);
    void sigAICaptionInfoChanged(const RookSDK::OvAICaptionInfo &captionInfo);
    // Four numbers of one type in the callback's order: the application's share before the total,
    // processor before memory. A slot with another order still connects.
    void sigResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem);
    void sigCloudConfigResult(const RookSDK::OvCloudConfigResult &config);
    void sigDeviceError(const RookSDK::OvMediaDevErrorParam &param);
    void sigMeetingInvitedPermission(bool isPermission);
    void sigGetUserFullInfoError();
    void sigCanUseDigitalHuman(bool canUse);
    void sigAITransMeetingNoteChanged(const RookSDK::OvAIMeetingNoteStatusInfo &statusInfo);
    void sigRSAEncryptResult(const QString &text);

private:
    // Private, so that client code has to go through getInstance and shares its one static object.
    RookSdkAdaptor();

    bool loadEngine();
    void fillStartupRecord(const OvMeetingKitConfigs &configs);
    // Answers a folder for the log: the requested one if it exists or can be made, otherwise the
    // "log" folder under the application's data root.
    QString chooseLogFolder(const QString &requested);
    // Fills just the proxy fields of the start-up record and belongs before the engine's init,
    // while applyStartupProxy runs after it.
    void initHttpProxy();
    // The saved proxy's other kinds and the application proxy, which the start-up record cannot carry.
    void applyStartupProxy();
    // Stores the bytes in m_startupTexts and answers a pointer to them. Pointers handed out
    // earlier stay good because the list is only added to.
    const char *keep(const QByteArray &text);
    void resetClientConfig();
    // The common end of both log methods and the sink: drops the line if there is no engine or it
    // is closed, and turns a null pointer into an empty text.
    void writeEngineLog(const char *line);
    void writeEngineLog(const QString &line);
    // Static because the log sink is a plain function without an object; it finds its adaptor
    // through the global target and does nothing while there is none.
    static void forwardLogLine(const QByteArray &line);
    // A flag in a log line: "1" or "0".
    static QString flagText(bool value);
    // Reads the replaceable clock, so times taken before and after a change of clock must not be
    // compared.
    static qint64 now();

    // Callback helpers.
    // Whether a list is longer than the client takes; the cut to its first items is logged.
    bool listCut(qint64 size, const char *callback);
    // Like the callbacks they help, these methods run on the engine's threads: they must not touch
    // widgets, and shared state has to go through its lock or atomic.
    void storeUiConfigFlags(const RookSDK::OvClientConfigResult &result);
    // The facts come in as an argument, so one reading of the machine can serve this decision and
    // the low-performance one below.
    void runTranslucenceDecision(const DeviceFacts &facts, const RookSDK::OvDeviceRuleLists &rules);
    void runLowPerformanceDecision(const DeviceFacts &facts, const RookSDK::OvDeviceRuleLists &rules);
    QStringList hiddenServiceNumbers() const;
    void afterSignIn(const RookSDK::OvAccountInfo &account);
    void afterSignOut();

    // Engine callbacks; they arrive on the engine's threads.
    void onError(RookSDK::OvError error) override;
    // Private here, yet the engine reaches the callbacks through the IRookSDKCallbacks base, where
    // access is checked against the base class. Code that holds a RookSdkAdaptor cannot call them.
    void onSocksProxyValidateResult(const char *result) override;
    // The address arrives as const char *, while sigConnectionChanged carries a QString. A queued
    // receiver runs after the callback has returned, so it must be given a copy and not the
    // engine's pointer.
    void onNetworkStateChanged(bool connected, const char *localIp) override;
    void onWsConnectStateChanged(bool connected, const char *reason) override;
    void onNetTestResult(const RookSDK::OvNetTestResult &result) override;
    void onGetRouteListResult(const RookSDK::OvRouteListResult &result) override;
    void onSaveRouteCodeResult(const RookSDK::OvBaseResult &result) override;
    void onDeleteRouteCodeResult(const RookSDK::OvBaseResult &result) override;
    // The engine's report of a sign-in or sign-out. State, error and account arrive together, and
    // sigLoginResult and OvLoginStateSnapshot keep the three together as well.
    void onLoginStateChanged(RookSDK::OvLoginState state, RookSDK::OvError error,
                             const RookSDK::OvAccountInfo &account) override;
    void onGetUserFullInfo(const RookSDK::OvAccountInfo &account, int code) override;
    void onKickOut(RookSDK::OvKickOutReason reason) override;
    void onRegisterNewUserError(const RookSDK::OvNewRegisterResult &result) override;
    void onSendVerifyCodeShortMessageResult(const RookSDK::OvBaseResult &result) override;
    void onCheckVerifyCodeResult(const RookSDK::OvBaseResult &result) override;
    void onChangePasswordResult(const RookSDK::OvBaseResult &result) override;
    void onServerConfigChanged(const RookSDK::OvServerConfig &config) override;
    void onAuthCompositeResult(const RookSDK::OvBaseResult &result) override;
    void onUpdateProfileResult(const RookSDK::OvUpdateProfileResult &result) override;
    // The answer that replaces the empty record with code -1 which resetClientConfig leaves
    // behind.
    void onClientConfigResult(const RookSDK::OvClientConfigResult &result) override;
    void onGetEnterpriseConfigResult(bool inEnterprise) override;
    void onGetUnreadNotificationMsgsCountResult(int unreadNum, const char *json) override;
    void onGetExclusiveNameCharactersResult(const RookSDK::OvExclusiveNameCharactersResult &result) override;
    void onGetDefaultNameCharactersResult(const RookSDK::OvDefaultNameCharactersResult &result) override;
    void onDeviceConfigResult(const RookSDK::OvDeviceConfigResult &result) override;
    void onGetThirdPlatformsResult(const RookSDK::OvThirdPlatformsResult &result) override;
    void onGetEnterpriseDomainNameResult(const RookSDK::OvEnterpriseDomainNameResult &result) override;
    void onGetEnterpriseInfoResult(const RookSDK::OvEnterpriseInfoResult &result) override;
    void onMeetingRoomConfigResult(const RookSDK::OvCloudMeetingRoomResult &result) override;
    void onUpdateConfConfigResult(const RookSDK::OvBaseResult &result) override;
    void onGetConfConfigAboutScheduledCallResult(const RookSDK::OvOnlySchemeMeetingInfo &info) override;
    void onUpdateConfConfigAboutScheduledCallResult(const RookSDK::OvBaseResult &result) override;
    void onGetConfCapacityResult(const RookSDK::OvMeetingCapacityInfo &info) override;
    void onSetNoDisturbInCallResult(const RookSDK::OvBaseResult &result) override;
    void onSetNoDisturbInHostingResult(const RookSDK::OvBaseResult &result) override;
    void onSetRecoveryConfAfterReconnectionResult(const RookSDK::OvBaseResult &result) override;
    void onUserNameChanged(int userId, const char *name) override;
    void onUIDisplayChanged(const RookSDK::OvArray<RookSDK::OvUIDisplayChanged> &changes) override;
    void onUserHasValidateEmail() override;
    void onApiGatewayInfoChanged(const RookSDK::OvApiGatewayInfo &info) override;
    void onKeepAliveTimeOut() override;
    void onGetLiveDomainUrlResult(const RookSDK::OvLiveDomainUrlResult &result) override;
    void onGetCallHistoryResult(const RookSDK::OvCallHistoryResult &result) override;
    void onUserInfoByNumberResult(const RookSDK::OvCallUserInfo &info) override;
    void onCallStateChanged(const RookSDK::OvCallStateInfo &info) override;
    void onCallInvited(bool invited, const RookSDK::OvCallInfo &info) override;
    void onMeetingInvited(const char *callNumber, const char *displayName) override;
    void onMeetingLocked(const char *meetingId, bool locked) override;
    void onCallError(int error) override;
    void onLiveStatusNotification(int callIndex, bool isStart, const char *uri, const char *callUri) override;
    void onGetParticipantInfoResult(const RookSDK::OvCallableInfo &info) override;
    void onGetScheduledMeetingInfoResult(const RookSDK::OvTheLatestMeetingResult &result) override;
    void onGetAllScheduledMeetingInfoResult(
        const RookSDK::OvArray<RookSDK::OvTheLatestMeetingResult> &results) override;
    void onGetMeetingConlictInfoResult(const RookSDK::OvMeetingConlictInfo &info) override;
    void onEndMeetingConflictResult(const RookSDK::OvBaseResult &result) override;
    void onScheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &info) override;
    void onScheduleMeetingChanged(RookSDK::OvScheduleEvent event, bool live) override;
    // The frame is lent by reference for the call; the signal carries an SDKVideoFrameWrapper
    // instead, since its receivers may run later.
    void onVideoFrameReady(const char *dataSourceId, const RookSDK::OvVideoFrame &frame) override;
    void onMicEnergyChanged(int energy) override;
    void onAudioVolumeChanged(RookSDK::OvAudioDataType type, bool changedBySelf) override;
    void onAudioSpeakerMuteChanged(bool muted) override;
    void onHowlingDetected(bool detected) override;
    void onVideoStatusChanged(RookSDK::OvVideoStatus status) override;
    void onDeviceChanged(const RookSDK::OvMediaDevType &type) override;
    void onMediaDeviceError(const RookSDK::OvMediaDevErrorParam &param) override;
    void onUpgradeCheckResult(const RookSDK::OvUpgradeCheckResult &result) override;
    void onUpgradeDownloadResult(const RookSDK::OvBaseResult &result) override;
    void onUpgradeDownloadProgressChanged(double percent) override;
    void onContentStateChanged(RookSDK::OvContentState state) override;
    void onAppWindowCaptureStateChanged(bool isClosed, bool isOccluded, bool isPaused) override;
    void onAppWindowCapture_noExternalScreenStateChanged(bool isClosed, bool isOccluded,
                                                         bool isPaused) override;
    void onShareMediaFileStatusChanged(const RookSDK::OvMediaFileEventType &type,
                                       const RookSDK::OvMediaFileEventArg &arg) override;
    void onMediaFileStart(bool hasAudio, bool hasVideo) override;
    void onMediaFileStop(bool hasAudio, bool hasVideo) override;
    void onAppWindowVisibleArea(int x, int y, int width, int height) override;
    void onWhiteboardStart(const RookSDK::OvWhiteBoardInfo &info) override;
    void onWhiteboardStop() override;
    // The line arrives as an engine interface, not as a value. It has to be turned into an
    // OvUI::UILine during the callback, because a queued signal needs something it can copy.
    void onWhiteboardReceiveLine(const RookSDK::IOvPaintLineParam &line) override;
    void onWhiteboardClean() override;
    void onAnnotationStart() override;
    void onAnnotationStop() override;
    void onAnnotationReceiveLine(const RookSDK::IOvPaintLineParam &line) override;
    void onAnnotationClean() override;
    void onAnnotationLineRecvFeedback(const char *lineId) override;
    void onMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info) override;
    void onConfHandupCancelledResult() override;
    void onConfInOutNotification(const RookSDK::OvArray<RookSDK::OvInOutInfo> &infos) override;
    void onConfCaptionChanged(const RookSDK::OvConfCaption &caption) override;
    void onSignInResult(const RookSDK::OvSubmitSignResult &result) override;
    void onApplySpeakingResult(int callIndex, const RookSDK::OvApplySpeakInfo &info) override;
    void onSetUserNameInMeetingResult(const RookSDK::OvBaseResult &result) override;
    void onConfCallModeChanged(int callIndex, RookSDK::OvCallMode mode, const char *reason) override;
    void onInteractiveToolInfoResult(const RookSDK::OvInteractiveToolInfo &info) override;
    void onGetSensitiveWordsResult(const RookSDK::OvSensitiveWordsInfo &info) override;
    void onGetWatermarkResult(const RookSDK::OvWatermarkInfo &info) override;
    void onMicStatusChanged(bool muted) override;
    void onNetworkIndicatorLevelChanged(int level) override;
    void onConfPropertyChanged(const RookSDK::OvConfProperty &property) override;
    // Host and co-chair rights arrive in two callbacks with one flag each, while sigCochairResult
    // carries both. The half that a callback does not bring has to come from stored state.
    void onHostAuthorityChanged(bool isHost) override;
    void onCoChairAuthorityChanged(bool isCoChair) override;
    void onIMPermissionChanged(const RookSDK::OvIMPermission &permission) override;
    void onReceiveNotificationMsg(const char *json) override;
    void onModifyNameAuthority(const char *meetingId, bool changeable) override;
    void onMeetingControlEnableSort(const char *json) override;
    void onMeetingControlMuteActionChange(const char *json) override;
    void
    onMeetingControlVideoMuteActionChange(const RookSDK::OvMeetingControlMuteChangeParam &param) override;
    // The reference is not const because the interface declares it so. With override, a parameter
    // that differs stops the build instead of quietly adding a method that the engine never calls.
    // onSyncMuteStatus has the same form.
    void onSpeakersChanged(RookSDK::OvArray<RookSDK::OvSpeakersInfoPut> &speakers) override;
    void onRosterChanged(const RookSDK::OvRosterInfo &info) override;
    void onVideoStreamChanged(const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> &streams) override;
    void onConfInfoChanged(const RookSDK::OvConfInfo &info) override;
    void onEndDynamicGroupResult(const RookSDK::OvBaseResult &result) override;
    // Ends the uploads started by logUpload, crashUpload and AElogUpload alike, so the kind
    // decides which of them it concerns.
    void onLogUploadResult(const RookSDK::OvLogUploadResult &result) override;
    void onLogUploadProgressChanged(double percent) override;
    void onCanUseVideoVirtualBackground(bool canUse) override;
    void onCanUseDigitalHuman(bool canUse) override;
    void onCanUseFaceRecognition(bool canUse, const char *enterprise) override;
    void onAIFaceInfoResult(const RookSDK::OvFace &face) override;
    void onRecordResult(const RookSDK::OvCloudRecordState &state, int error, const char *recordInfo,
                        const char *reason) override;
    void onRecordErrorResult(const RookSDK::OvBaseResult &result) override;
    void onLocalRecordStatusChanged(bool isInRecord, const char *bizId) override;
    void onNearExpiredVodNoticeInfo(RookSDK::OvNearExpiredVodNoticeInfo &info) override;
    void onLocalRecordResult(bool isSuccess, RookSDK::OvLocalRecordErrorType code, const char *filePath,
                             const char *bizId) override;
    // A std::vector crosses the library boundary here, so client and engine have to be built with
    // compatible standard libraries; a mismatch would show as a crash, not as a build error.
    void onLocalRecordDbChanged(const std::vector<RookSDK::OvLocalRecording> &records) override;
    void onTranslationLanguageConfigResult(const RookSDK::OvTranslationLanguageConfigResult &result) override;
    void onTranslatioWSMessageRecieved(const RookSDK::OvTranlationSource &source) override;
    void onHostMeetingUrlResult(const char *url, const char *displayName) override;
    void onConfMgmtChanged(const RookSDK::OvConfMgmtInfo &info) override;
    void onMeetingControlMuteResult(const RookSDK::OvBaseResult &result) override;
    void onGetMeetingControlConfigResult(const RookSDK::OvMeetingControlConfigInfo &info) override;
    void onDynUpsDidFinishDownloadModule(RookSDK::OvDynUpsModuleType type,
                                         const RookSDK::OvDynUpsInfo &info) override;
    void onDownloadStatusChanged(const RookSDK::OvDownloadStatusInfo &info) override;
    void onDownloadProgressChanged(const RookSDK::OvDownloadProgress &progress) override;
    void onReportCapabilityResult(const RookSDK::OvCapabilityResult &result) override;
    void onAuthSyncResult(const RookSDK::OvAuthSyncResult &result) override;
    void onCloudRecordPermissionChanged(bool authorized) override;
    void onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem) override;
    void onGetIMPermissionsResult(bool enabled) override;
    void onAICaptionLanguageSupportResult(bool support) override;
    void onAICaptionInfoChanged(const RookSDK::OvAICaptionInfo &info) override;
    void onAITransMeetingNoteChanged(const RookSDK::OvAIMeetingNoteStatusInfo &info) override;
    void onGetCloudConfig(const RookSDK::OvCloudConfigResult &result) override;
    void onSyncMuteStatus(int callIndex, RookSDK::OvArray<RookSDK::OvSyncMuteStatus> &statuses) override;
    void onMeetingInvitedPermisssion(bool permitted) override;
    void onRSAEncrypt(const RookSDK::OvString &text) override;
    // Set by loadEngine or initWithEngine and still set after shutdown. The adaptor does not own
    // the object and does not delete it. Load it once into a local before testing and using it.
    std::atomic<RookSDK::IRookSDK *> m_sdk{nullptr};
    // Created by the first loadEngine and kept even if loading fails. Destroying a QLibrary does
    // not unload the library, so the engine's code stays in place at process end.
    std::unique_ptr<QLibrary> m_library;
    // Filled with the default path by loadEngine if it is still empty then.
    QString m_libraryPath;
    // True once the file is loaded, even if the factory was not found in it. It keeps loadEngine
    // from calling the factory a second time.
    bool m_libraryLoaded = false;
    // Starts as true, so an engine that loadEngine has just obtained does not count as open;
    // initWithEngine clears it and shutdown sets it again.
    std::atomic<bool> m_sdkClosed{true};
    // A member and not a local of init, because the engine may read the record after its init has
    // returned. A repeated init fills the same object again.
    RookSDK::OvStartupConfig m_startup;
    QList<QByteArray> m_startupTexts; // the buffers the start-up record points into
    QString m_cloudServer;
    // The handle of the crash manager's lambda connection, which initWithEngine needs to replace
    // it without ending up with two.
    QMetaObject::Connection m_dumpPathConnection;
    // The crash manager's dump search and removal; tests replace them.
    std::function<void()> m_checkCrashDumps;
    std::function<void()> m_removeCrashDumps;
    // The server's capabilities as the client service knows them; tests replace it.
    std::function<bool(int)> m_hasCapability;

    mutable QMutex m_stateMutex; // guards the texts and records below
    // A copy of the bytes last handed to the engine by setUserAgent.
    QByteArray m_userAgent;
    QByteArray m_pendingProfilePicture;
    QString m_currentLocale;
    // Has the code -1 from the constructor on, so a reader can tell that nothing has arrived from
    // an answer of the server.
    RookSDK::OvClientConfigResult m_clientConfig;
    RookSDK::OvDeviceConfigResult m_deviceConfig;
    RookSDK::OvEnterpriseInfoResult m_enterpriseInfo;
    // A time from now(), not a date, so only its distance to another now() counts.
    // resetClientConfig leaves it untouched and clears the flag below, so the value has a meaning
    // only while that flag is set.
    qint64 m_clientConfigPendingSince = 0;
    bool m_clientConfigPending = false;
    RookSDK::OvServerConfig m_serverConfig;
    // Holds the full last result under the lock, while m_loginState gives the state alone without
    // locking.
    OvLoginStateSnapshot m_lastLogin;
    QString m_localCallUri;
    QString m_securityKey;
    QString m_localIp;
    QString m_meetingResult;
    QString m_liveDomainUrl;
    QString m_meetingNumber;
    QString m_meetingId;
    // Belongs with the flag below: getOnModifyNameInfo answers both as a pair, so they have to be
    // written and read under one lock to describe the same meeting.
    QString m_modifyNameMeetingId;
    bool m_modifyNameAllowed = false;
    QByteArray m_gatewayAccessToken;
    QByteArray m_gatewaySignSecret;
    // A hash can be checked only with the salt it was made with, so both have to be replaced under
    // the same lock.
    QByteArray m_signInPasswordSalt;
    QByteArray m_signInPasswordHash;
    QList<OvCallRecord> m_callHistory;
    QMap<RookSDK::OvDumpType, bool> m_dumpStateMap;

    // The atomics from here on are not covered by m_stateMutex. Each is consistent by itself, but
    // several read in a row may come from different moments.
    std::atomic<bool> m_anonymousLogin{false};
    std::atomic<int> m_loginType{0};
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_micMuted{false};
    std::atomic<bool> m_videoMuted{false};
    // Starts as true, unlike the flags around it, because its resting state is a closed camera.
    std::atomic<bool> m_cameraClosed{true};
    std::atomic<bool> m_inPreview{false};
    std::atomic<bool> m_contentSharing{false};
    std::atomic<bool> m_annotationActive{false};
    std::atomic<bool> m_audioDeviceMuted{false};
    // Starts at -1 and not at 0, which could not be told from a real volume of zero.
    std::atomic<int> m_speakerVolume{-1};
    std::atomic<RookSDK::OvLoginState> m_loginState{RookSDK::OvLoginState_LoggedOut};
    std::atomic<bool> m_ignoreFirstDisconnect{true};
    std::atomic<bool> m_virtualBackgroundUsable{false};
    std::atomic<bool> m_digitalHumanUsable{false};
    std::atomic<bool> m_meetingInvitedPermission{false};
    std::atomic<bool> m_translucenceAllowed{true};
    // Goes with m_translucenceAllowed, which must be stored first: a reader that sees this flag
    // set then also sees the decided value and not the initial true.
    std::atomic<bool> m_translucenceDecided{false};
    QVector<unsigned int> m_previewWindows; // GUI thread only
    DigitalHumanOptions m_lastDigitalHumanOptions;
};

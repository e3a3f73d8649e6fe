/*
 * Maps the operations of the SDK interface to area objects, or answers them in place with a
 * neutral result, and drops arguments that no area uses. One engine object can go through many
 * sessions, so init resets the areas instead of building new ones: it ends a running session,
 * starts the engine thread, resets the state and only then opens the client's callbacks. The areas
 * share one context, and some also work on each other, which makes the order of the data members
 * at the end of the class part of its logic.
 */
#pragma once

#include "accountsimulation.h"
#include "callsimulation.h"
#include "configurationsimulation.h"
#include "devicesimulation.h"
#include "downloadsimulation.h"
#include "encryptionsimulation.h"
#include "homesimulation.h"
#include "hostcontrolsimulation.h"
#include "interactivetoolssimulation.h"
#include "interpretationsimulation.h"
#include "invitationsimulation.h"
#include "loguploadsimulation.h"
#include "meetingroomsimulation.h"
#include "meetingsimulation.h"
#include "networksimulation.h"
#include "recordingsimulation.h"
#include "sharingsimulation.h"
#include "standincontext.h"
#include "upgradesimulation.h"
#include "videosimulation.h"

#include <irooksdk.h>

namespace StandIn {

// The stand-in for the closed meeting engine: a deterministic simulation of its main road (start-up,
// sign-in with the demo token, configuration answers, the demo meetings, test pictures in the render
// windows). Requests return at once; their answers come later from the engine thread. The engine is a
// facade: it starts and stops the session and hands every request to the simulation of its area, which
// shares the context (engine thread, callbacks, log, session) with the others. Operations without a
// simulation return their neutral result here and are only recorded; the list of called operations goes
// into the log file at shutdown.
class StandInEngine final : public RookSDK::IRookSDK
{
public:
    // Builds the areas but starts no session: the engine thread, the log file and the client's
    // callbacks come with init. The body sets context.picturesChanged once every member exists;
    // until then a refresh through the context does nothing.
    StandInEngine();
    // The areas work on this object's context and the constructor's lambdas capture this, so a
    // copy would go on using the original's state.
    StandInEngine(const StandInEngine &) = delete;
    StandInEngine &operator=(const StandInEngine &) = delete;
    // Calls shutdown while the members still exist. Tasks of the engine thread use the areas, so
    // the thread has to be stopped before the first of them is destroyed.
    ~StandInEngine();

    // The session's start and stop (standinengine.cpp); then the interface's operations in its order.
    int init(RookSDK::IRookSDKCallbacks *callbacks, const RookSDK::OvStartupConfig &config) override;
    // Does nothing unless the engine thread runs, so a repeated call, or the one init makes before
    // a first start, has no effect. It closes the callbacks first, then ends the SOCKS probe and
    // the host page, then stops the thread. The summary of called operations has to be written
    // before the log closes. If a client callback calls this, the running task may outlast it; the
    // next init waits for that task when it starts the thread.
    void shutdown() override;
    // Like the other forwards, this runs on the client's own thread and neither locks nor posts
    // anything. An area that touches engine-thread state, such as the session, has to move the
    // work there itself, usually through later or answer of the context.
    void loginOvAccount(const char *a, const char *b, const char *c, const char *d) override
    {
        accounts.loginOvAccount(a, b, c, d);
    }
    void loginExtToken(const char *token) override { accounts.loginExtToken(token); }
    void loginExtToken(const char *token, const char *second) override
    {
        accounts.loginExtToken(token, second);
    }
    void loginExtUserId(const char *a, const char *b, const char *c, const char *d) override
    {
        accounts.loginExtUserId(a, b, c, d);
    }
    void login(const char *account, const char *password, const char *isComplex) override
    {
        accounts.login(account, password, isComplex);
    }
    void loginTamaroByVerifyCode(const char *phone, const char *code, const char *extra, bool flag) override
    {
        accounts.loginTamaroByVerifyCode(phone, code, extra, flag);
    }
    void loginWithExtId(const char *externalId, const char *externalUserId, const char *displayName,
                        bool flag) override
    {
        accounts.loginWithExtId(externalId, externalUserId, displayName, flag);
    }
    // The name is spelled as the interface spells it, as are refeshTranslateConfig and
    // destoryGLRender further down. Because of override, correcting the spelling only here would
    // not compile.
    void anomousLogin(const char *displayName, bool flag) override
    {
        accounts.anomousLogin(displayName, flag);
    }
    void login(const char *displayName, const RookSDK::OvTokenLoginParam &param) override
    {
        accounts.login(displayName, param);
    }
    void oauthCodeLogin(const char *a, const char *b, const char *c, const char *d) override
    {
        accounts.oauthCodeLogin(a, b, c, d);
    }
    void SSOLogin(const char *code, int type) override { accounts.SSOLogin(code, type); }
    void thirdPartyLogin(const char *code, int type, const char *personId) override
    {
        accounts.thirdPartyLogin(code, type, personId);
    }
    void autoLogin(const char *first, const char *second, bool isComplex) override
    {
        accounts.autoLogin(first, second, isComplex);
    }
    void logout() override { accounts.logout(); }
    void getEnterpriseConfig(const char *account) override { configuration.getEnterpriseConfig(account); }
    void getClientConfig(const char *name) override { configuration.getClientConfig(name); }
    // The answer needs home as well, but configuration is built before home and its constructor
    // gets only the context. So home is lent for this one call, which avoids a dependency in the
    // constructor.
    void getServerConfig() override { configuration.getServerConfig(home); }
    // The own meeting room (meetingroomsimulation.cpp).
    void getMeetingRoomConfig() override { meetingRoom.getMeetingRoomConfig(); }
    void updateConfConfig(const char *configJson, const char *roomId) override
    {
        meetingRoom.updateConfConfig(configJson, roomId);
    }
    void getConfigForChargeMeeting(const char *number) override
    {
        meetingRoom.getConfigForChargeMeeting(number);
    }
    void updateConfigForChargeMeeting(const char *configJson, const char *number) override
    {
        meetingRoom.updateConfigForChargeMeeting(configJson, number);
    }
    void getMeetingCapacity(const char *number) override { meetingRoom.getMeetingCapacity(number); }
    void callHistory() override { home.callHistory(); }
    // The call's requests (callsimulation.cpp).
    void makeCall(const char *number, const char *password, RookSDK::OvCallMode callMode, const char *name,
                  const char *, const char *, bool videoMute, bool audioMute) override
    {
        // Two texts of the request are dropped. The mute flags keep the order video, then audio;
        // both are bool, so swapping them would compile and silently mute the wrong one.
        // acceptCall uses the same order.
        call.makeCall(number, password, callMode, name, videoMute, audioMute);
    }
    void dropCall() override { call.dropCall(); }
    // Both texts are dropped, so the call area cannot tell which meeting the client named and has
    // only its own state to go by. endGroup does pass its texts on, and endConlictMeeting goes to
    // hostControl with the meeting's id.
    void endMeeting(const char *, const char *) override { call.endMeeting(); }
    // The own camera, the render windows and the AI video effects (videosimulation.cpp).
    void setRenderResources(const RookSDK::OvArray<unsigned int> *windows) override
    {
        video.setRenderResources(windows);
    }
    // The leading flag is dropped, so true and false give the same result; just the windows and
    // the content window reach video.
    void setVideoRenderConfig(bool, const RookSDK::OvArray<unsigned int> *windows,
                              unsigned int contentWindow) override
    {
        video.setVideoRenderConfig(windows, contentWindow);
    }
    void openOtherLocalPreview(unsigned int renderId) override { video.openOtherLocalPreview(renderId); }
    void closeOtherLocalPreview(unsigned int renderId) override { video.closeOtherLocalPreview(renderId); }
    void startCamera() override { video.startCamera(); }
    void stopCamera() override { video.stopCamera(); }
    void clearOtherLocalPreview(unsigned int renderId) override { video.clearOtherLocalPreview(renderId); }
    // Both mutes belong to the call area, although starting and stopping the camera goes to video
    // and the microphone's volume to devices. A change to muting therefore starts in call.
    void setVideoMute(bool mute) override { call.setVideoMute(mute); }
    void setMicMute(bool mute) override { call.setMicMute(mute); }
    void changeLayout(const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> *requests) override
    {
        call.changeLayout(requests);
    }
    // Defined in standinengine.cpp, since no area handles it: the line goes to the log as the
    // client's own, apart from the engine's lines. A null line is written as an empty text.
    void log(const char *line) override;
    void getCloudConfig(const char *enterpriseId, bool force) override
    {
        configuration.getCloudConfig(enterpriseId, force);
    }
    // The devices and the sound (devicesimulation.cpp).
    const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &getDevList(RookSDK::OvMediaDevType type) override
    {
        return devices.getDevList(type);
    }
    void chooseDev(RookSDK::OvMediaDevType type, const char *devId, const char *devName, bool) override
    {
        // Video is told only if devices reports true for the choice. The camera is read from
        // devices after the choice and not taken from devId, so video gets what devices now holds
        // as in use. init keeps the same order: it resets devices first and then gives their
        // camera to video. The last flag of the request is dropped.
        if (devices.chooseDev(type, devId, devName))
            video.useCamera(devices.known().cameraInUse());
    }
    void startAIFace(bool start, int kind) override { call.startAIFace(start, kind); }
    // Notices of the demo user (homesimulation.cpp).
    void getUnreadNotificationMsgsCount() override { home.getUnreadNotificationMsgsCount(); }
    void nearExpireVodNoticeRequest(bool acknowledged, bool notThisWeek, bool viewDetails) override
    {
        home.nearExpireVodNoticeRequest(acknowledged, notThisWeek, viewDetails);
    }

    // Proxies, the SOCKS5 test, the network test and the routes (networksimulation.cpp).
    void setProxy(RookSDK::OvProxyType type, const RookSDK::OvNetProxy &proxy) override
    {
        network.setProxy(type, proxy);
    }
    void validateSocksProxy(const RookSDK::OvNetProxy &proxy) override { network.validateSocksProxy(proxy); }
    void netTest() override { network.netTest(); }
    void getRouteList() override { network.getRouteList(); }
    void saveRouteCode(const char *code) override { network.saveRouteCode(code); }
    void deleteRouteCode() override { network.deleteRouteCode(); }

    // The pattern for operations without a simulation: neutral adds the name to the call list and
    // writes a log line on the first call only, so a client that repeats the operation does not
    // fill the log. The name is typed by hand and ends up in the summary at shutdown, so it must
    // match the method. The client gets no callback from it.
    void reboot() override { context.neutral("reboot"); }
    void updateRestServer(const char *address) override { configuration.updateRestServer(address); }
    void setUserAgent(const char *) override { context.neutral("setUserAgent"); }
    // Reserved slots are overridden too, so a client that calls one leaves its name in the list of
    // called operations.
    void reservedSlot18() override { context.neutral("reservedSlot18"); }
    void newUserRegistration(const char *email, const char *phone, const char *name, const char *password,
                             const char *code, const char *isComplex) override
    {
        accounts.newUserRegistration(email, phone, name, password, code, isComplex);
    }
    void sendVerifyCode(const char *target, const char *extra, RookSDK::OvVerificationCodeType type,
                        RookSDK::OvVerificationCodeDevice device) override
    {
        accounts.sendVerifyCode(target, extra, type, device);
    }
    void checkVerifyCode(const char *account, const char *code) override
    {
        accounts.checkVerifyCode(account, code);
    }
    void forgetCodeChangeCode(const char *account, const char *newPassword, const char *code,
                              RookSDK::OvVerificationCodeDevice device) override
    {
        accounts.forgetCodeChangeCode(account, newPassword, code, device);
    }
    void changePassword(const char *account, const char *oldPassword, const char *newPassword,
                        const char *code) override
    {
        accounts.changePassword(account, oldPassword, newPassword, code);
    }
    void updateProfile(RookSDK::OvUserProfileType type, const char *value) override
    {
        accounts.updateProfile(type, value);
    }
    void getSSOInfoWithEmail(const char *email) override { configuration.getSSOInfoWithEmail(email); }
    void getThirdLoginCompanyInfo() override { configuration.getThirdLoginCompanyInfo(); }
    void getUserServerConfig() override { configuration.getUserServerConfig(); }
    void getDefaultServerConfig() override { configuration.getDefaultServerConfig(); }
    void getLiveDomainUrl() override { home.getLiveDomainUrl(); }
    void setEnableCallRecovery(bool enable) override { configuration.setEnableCallRecovery(enable); }
    void setNoDisturbInCall(bool enable) override { configuration.setNoDisturbInCall(enable); }
    void setNoDisturbInHosting(bool enable) override { configuration.setNoDisturbInHosting(enable); }
    // An incoming call is answered through invitations, which was built with the meeting, and not
    // through the call area that makeCall uses.
    void acceptCall(bool videoMute, bool audioMute) override { invitations.acceptCall(videoMute, audioMute); }
    void rejectCall() override { invitations.rejectCall(); }
    void queryParticipantInfo(const char *callUri) override { call.queryParticipantInfo(callUri); }
    void requestingTheLatestMeetingInterFace() override
    {
        context.neutral("requestingTheLatestMeetingInterFace");
    }
    void requestingAllMeetingInterFace() override { home.requestingAllMeetingInterFace(); }
    // Host control and speaking (hostcontrolsimulation.cpp).
    void queryMeetingConlictInfo() override { hostControl.queryMeetingConlictInfo(); }
    void endConlictMeeting(const char *meetingId) override { hostControl.endConlictMeeting(meetingId); }
    void setVideoProfile(RookSDK::OvVideoProfile) override { context.neutral("setVideoProfile"); }
    void setLocalPreviewFlip(bool mirror) override { video.setLocalPreviewFlip(mirror); }
    // Video is not told of this, so its own preview stays as it is. clearOtherLocalPreview is a
    // separate operation, which takes a render id and does reach video.
    void clearLocalPreview() override { context.neutral("clearLocalPreview"); }
    // The frame is left untouched, so the caller must look at the result before reading it; false
    // means that nothing was filled in. getMonitorThumbnail answers the same way.
    bool getVideoFrame(const char *, RookSDK::OvVideoFrame &) override
    {
        context.neutral("getVideoFrame");
        return false;
    }
    int getSpeakerPeakMeter() override { return devices.getSpeakerPeakMeter(); }
    int getSpeakerVolume() override { return devices.getSpeakerVolume(); }
    void setSpeakerVolume(int volume) override { devices.setSpeakerVolume(volume); }
    int getMicPeakMeter() override { return devices.getMicPeakMeter(); }
    int getMicVolume() override { return devices.getMicVolume(); }
    void setMicVolume(int volume) override { devices.setMicVolume(volume); }
    void startAudioCapture() override { devices.startAudioCapture(); }
    void stopAudioCapture() override { devices.stopAudioCapture(); }
    // The switch changes nothing: getAudioPeakMeters returns the same empty array before and after
    // it. The single levels from getSpeakerPeakMeter and getMicPeakMeter come from devices, which
    // does not hear of the switch.
    void setAudioPeakMeterEnabled(bool) override { context.neutral("setAudioPeakMeterEnabled"); }
    const RookSDK::OvArray<RookSDK::OvAudioMeterInfo> &getAudioPeakMeters() override
    {
        context.neutral("getAudioPeakMeters");
        // The interface returns a reference, so the empty array has to be a member; a local one
        // would be gone before the client could read it. getTopLevelAppList uses noAppWindows for
        // the same reason.
        return noAudioMeters;
    }
    void reservedSlot81() override { context.neutral("reservedSlot81"); }
    void reservedSlot82() override { context.neutral("reservedSlot82"); }
    void reservedSlot83() override { context.neutral("reservedSlot83"); }
    void pausePSE(bool) override { context.neutral("pausePSE"); }
    // The client cannot tell this false from a real answer: it holds whatever device chooseDev
    // selected.
    bool isCurSelectHeadSet() override
    {
        context.neutral("isCurSelectHeadSet");
        return false;
    }
    const RookSDK::OvArray<RookSDK::OvMonitorInfo> &getMonitorList() override
    {
        return sharing.getMonitorList();
    }
    const RookSDK::OvAudioPCMFormat &getAudioPCMFormat() override { return devices.getAudioPCMFormat(); }
    void startPlayWavFile(const char *path, int loops) override { devices.startPlayWavFile(path, loops); }
    void stopPlayWavfile() override { devices.stopPlayWavfile(); }
    void enableListnerTest(bool enable) override { devices.enableListnerTest(enable); }
    // The update offer and its package (upgradesimulation.cpp).
    void upgradeCheck(const char *platform, const char *channel, const char *clientType) override
    {
        upgrades.upgradeCheck(platform, channel, clientType);
    }
    void upgradeDownload() override { upgrades.upgradeDownload(); }
    void upgradeStopDownload() override { upgrades.upgradeStopDownload(); }
    // The own share, whiteboard and annotation (sharingsimulation.cpp, mediaplayback.cpp).
    void startContentSharing(RookSDK::OvDualStreamMode mode, bool second, bool third) override
    {
        sharing.startContentSharing(mode, second, third);
    }
    void stopContentSharing() override { sharing.stopContentSharing(); }
    void startContentCapture(RookSDK::OvContentCaptureType type, const RookSDK::OvContentInfo &info,
                             bool flag) override
    {
        sharing.startContentCapture(type, info, flag);
    }
    void pauseContentCapture() override { sharing.pauseContentCapture(); }
    void resumeContentCapture() override { sharing.resumeContentCapture(); }
    void stopContentCapture() override { sharing.stopContentCapture(); }
    void setNotIgnoreCaptureWnd(RookSDK::OvWindowHandle window) override
    {
        sharing.setNotIgnoreCaptureWnd(window);
    }
    void setNotExcludeWnd(RookSDK::OvWindowHandle window) override { sharing.setNotExcludeWnd(window); }
    const RookSDK::OvArray<RookSDK::OvAppWindowInfo> &getTopLevelAppList() override
    {
        context.neutral("getTopLevelAppList");
        return noAppWindows;
    }
    void getAppWindowVisibleArea(RookSDK::OvWindowHandle, int &x, int &y, int &width, int &height) override
    {
        context.neutral("getAppWindowVisibleArea");
        // The method returns nothing, so these four outputs are its whole answer. Without the
        // zeros the client would go on with whatever its variables held before; with them it gets
        // an empty area at the origin.
        x = y = width = height = 0;
    }
    bool getMonitorThumbnail(const char *, RookSDK::OvVideoFrame &) override
    {
        context.neutral("getMonitorThumbnail");
        return false;
    }
    // The order is top, bottom, left, right, and these are edges, not a position with a size. A
    // region from 100 to 500 down and from 200 to 900 across arrives as 100, 500, 200, 900. All
    // four are int, so the compiler does not notice a mix-up.
    void updateContentCaptureRegion(const char *monitor, int top, int bottom, int left, int right) override
    {
        sharing.updateContentCaptureRegion(monitor, top, bottom, left, right);
    }
    RookSDK::OvMediaFileInfo getMediaFileType(const wchar_t *path) override
    {
        return sharing.getMediaFileType(path);
    }
    void seekContentCapture(std::int64_t position) override { sharing.seekContentCapture(position); }
    void adjustContentVolume(float volume) override { sharing.adjustContentVolume(volume); }
    void setEnableMutilContent(bool) override { context.neutral("setEnableMutilContent"); }
    void needSpeakerChanged(bool) override { context.neutral("needSpeakerChanged"); }
    void setEnableDualScreenMode(bool) override { context.neutral("setEnableDualScreenMode"); }
    void startWhiteboard() override { sharing.startWhiteboard(); }
    void stopWhiteboard() override { sharing.stopWhiteboard(); }
    void cleanWhiteboard() override { sharing.cleanWhiteboard(); }
    void sendWhiteboardLine(const RookSDK::OvLine &line) override { sharing.sendWhiteboardLine(line); }
    void startAnnotation() override { sharing.startAnnotation(); }
    // Only recorded, whereas startAnnotation, cleanAnnotation and sendAnnotationLine reach
    // sharing. Sharing therefore gets no sign that annotation has ended.
    void stopAnnotation() override { context.neutral("stopAnnotation"); }
    void cleanAnnotation() override { sharing.cleanAnnotation(); }
    void sendAnnotationLine(const RookSDK::OvLine &line) override { sharing.sendAnnotationLine(line); }
    void notifyAnnotationState(bool) override { context.neutral("notifyAnnotationState"); }
    void sendSpeakingRequest(bool request) override { hostControl.sendSpeakingRequest(request); }
    void sendSpeakingEnd() override { hostControl.sendSpeakingEnd(); }
    void applySpeaking(const RookSDK::OvApplySpeaking &apply) override { hostControl.applySpeaking(apply); }
    // A sign-in of the interactive-tools meeting (interactivetoolssimulation.cpp).
    void submitSignatureInfos(const char *url, const char *questionnaireId) override
    {
        tools.submitSignatureInfos(url, questionnaireId);
    }
    void getMeetingRoomInfoForInstant(const char *number, const char *, const char *, bool) override
    {
        // Just the number is used; the two texts and the flag have no influence on the answer.
        call.getMeetingRoomInfoForInstant(number);
    }
    void getSensitiveWords() override { context.neutral("getSensitiveWords"); }
    void getWatermarkInformation(const char *) override { context.neutral("getWatermarkInformation"); }
    void setUserNameInMeeting(const char *meetingId, const char *, const char *, const char *name,
                              const char *) override
    {
        // Takes the first and the fourth of five texts. A call with "m1", "a", "b", "Ann", "c"
        // reaches hostControl as "m1" and "Ann", so whom the client meant by the other texts is
        // not known there.
        hostControl.setUserNameInMeeting(meetingId, name);
    }
    // The key alone is passed on; the number and the text before it are dropped.
    void dialDtmf(int, const char *, const char *key) override { call.dialDtmf(key); }
    void farEndHardwareControlForUri(const char *callUri, RookSDK::OvFECCCommand command, int speed) override
    {
        call.farEndHardwareControlForUri(callUri, command, speed);
    }
    void changeCallMode(int, RookSDK::OvCallMode, bool, bool) override { context.neutral("changeCallMode"); }
    void reservedSlot136() override { context.neutral("reservedSlot136"); }
    void reservedSlot137() override { context.neutral("reservedSlot137"); }
    void endGroup(const char *meetingId, const char *number) override { call.endGroup(meetingId, number); }
    const RookSDK::OvStatistics &getStatistics() override { return call.getStatistics(); }
    const RookSDK::OvDetailStatistics &getDetailStatistics() override { return call.getDetailStatistics(); }
    void eventReport(const char *, const char *, const char *) override { context.neutral("eventReport"); }
    // Log uploads of every kind (logupload.cpp).
    void logUpload(int kind, const char *comment) override { logUploads.logUpload(kind, comment); }
    void cancelLogUpload() override { logUploads.cancelLogUpload(); }
    unsigned int getDumpFlagValue(RookSDK::OvDumpType type) override
    {
        return logUploads.getDumpFlagValue(type);
    }
    void setMediaDumpMask(unsigned int mask) override { logUploads.setMediaDumpMask(mask); }
    // Of the dump operations, the mask, its flag values and saveAudioDump go to logUploads. Saving
    // a dump by its type is only noted, as are the switches for audio and AE dumps below.
    void saveDump(RookSDK::OvDumpType) override { context.neutral("saveDump"); }
    void saveAudioDump() override { logUploads.saveAudioDump(); }
    void enableAudioDump() override { context.neutral("enableAudioDump"); }
    void disableAEDumper() override { context.neutral("disableAEDumper"); }
    void markAEDumper(const char *) override { context.neutral("markAEDumper"); }
    void enableAEDumper(const char *, unsigned int) override { context.neutral("enableAEDumper"); }
    void enableEB(bool) override { context.neutral("enableEB"); }
    void setVirtualBgMode(RookSDK::OvVirtualBgMode mode) override { video.setVirtualBgMode(mode); }
    void setVirtualBgImg(const char *path) override { video.setVirtualBgImg(path); }
    void setVideoFilterEffect(RookSDK::OvFilterStyle style, int level) override
    {
        video.setVideoFilterEffect(style, level);
    }
    void setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level) override
    {
        video.setVideoBeautyEffect(style, level);
    }
    void setDigitalHumanOptions(int enable, const char *modelPath, const char *,
                                const char *backgroundPath) override
    {
        // The third argument, an unnamed text between the two paths, is left out. All of these are
        // plain text pointers, so passing the wrong one would compile.
        video.setDigitalHumanOptions(enable, modelPath, backgroundPath);
    }
    void setVideoDenoiserOptions(bool enabled, RookSDK::OvVideoDenoiserOptions options) override
    {
        video.setVideoDenoiserOptions(enabled, options);
    }
    void setVideoLowLightEnhanceOptions(bool enabled, RookSDK::OvVideoLowLightEnhanceOptions options) override
    {
        video.setVideoLowLightEnhanceOptions(enabled, options);
    }
    void setRemoteContentSharpenEnabled(bool enabled) override
    {
        video.setRemoteContentSharpenEnabled(enabled);
    }
    // Cloud and local recording (recordingsimulation.cpp).
    void startCloudRecord(bool) override { recording.startCloudRecord(); }
    void stopCloudRecord() override { recording.stopCloudRecord(); }
    void startLocalRecord(const char *bizId, RookSDK::OvLocalRecordType, RookSDK::OvLocalRecordMode,
                          RookSDK::OvVideoResolution, bool,
                          const RookSDK::OvLocalRecordBusinessInfo &info) override
    {
        // Type, mode, resolution and the flag are dropped, so the recording area treats requests
        // that differ only in these alike. The bizId is kept because stopLocalRecord gets nothing
        // else to say which recording it means.
        recording.startLocalRecord(bizId, info);
    }
    void stopLocalRecord(const char *bizId) override { recording.stopLocalRecord(bizId); }
    void updateLocalRecordLayout(const RookSDK::OvLocalRecordLayout &) override
    {
        context.neutral("updateLocalRecordLayout");
    }
    void setRecordingsFilePath(const RookSDK::OvLocalRecordStorePath &path) override
    {
        recording.setRecordingsFilePath(path);
    }
    void sendTranslationLanguageConfig(const char *, const char *, const char *, const char *config) override
    {
        // Of four texts only the last, the configuration itself, is passed on.
        interpretation.sendTranslationLanguageConfig(config);
    }
    void audioCaptureLimitSourceKey(const char *) override { context.neutral("audioCaptureLimitSourceKey"); }
    void clearAudioCaptureLimitSourceKey() override { context.neutral("clearAudioCaptureLimitSourceKey"); }
    void closeExtraMediaSession(const char *) override { context.neutral("closeExtraMediaSession"); }
    void openExtraMediaSession(const char *, unsigned int) override
    {
        context.neutral("openExtraMediaSession");
    }
    void updataExtraMediaSession(const char *, unsigned int) override
    {
        context.neutral("updataExtraMediaSession");
    }
    void setAudioCompressLimit(int kind, float volume) override
    {
        interpretation.setAudioCompressLimit(kind, volume);
    }
    void getHostMeetingUrl(const char *number) override { home.getHostMeetingUrl(number); }
    void meetingControlMuteRequest(const char *, const char *, const char *, const char *) override
    {
        // None of the four texts is handed over, so hostControl learns that a mute request was
        // made but not for whom or in which meeting.
        hostControl.meetingControlMuteRequest();
    }
    void getMeetingControlConfig(const char *, const char *) override
    {
        context.neutral("getMeetingControlConfig");
    }
    void updateEnableUnmuteQuerySettings(bool) override
    {
        context.neutral("updateEnableUnmuteQuerySettings");
    }
    void setAICaptionLanguage(RookSDK::OvAICaptionLanguage language) override
    {
        call.setAICaptionLanguage(language);
    }
    void setEnableHistorySubtitle(bool enable) override { call.setEnableHistorySubtitle(enable); }
    void setDynUpsModuleFilePath(const char *) override { context.neutral("setDynUpsModuleFilePath"); }
    void requestDynUpsModuleWithType(RookSDK::OvDynUpsModuleType, const char *) override
    {
        context.neutral("requestDynUpsModuleWithType");
    }
    RookSDK::OvDynUpsInfo getDynUpsModuleInfoWithType(RookSDK::OvDynUpsModuleType, const char *) override
    {
        context.neutral("getDynUpsModuleInfoWithType");
        // A value-initialised record, returned by value, so no member has to keep it alive as for
        // the operations that return references.
        return {};
    }
    void reportAppInfo(std::uint64_t) override { context.neutral("reportAppInfo"); }
    void updateNetworkAddress(const char *, const char *) override
    {
        context.neutral("updateNetworkAddress");
    }
    void updateLocale(const char *) override { context.neutral("updateLocale"); }
    void downloadFile(const char *url, const char *folder) override { downloads.downloadFile(url, folder); }
    void cancelDownload(const char *id) override { downloads.cancelDownload(id); }
    // Decryption is not simulated, unlike the encryption below, so text encrypted here cannot be
    // read back through this method. The output buffer stays untouched; the length of 0 and the
    // false result both tell the caller that it holds nothing.
    bool AESCTR_decrypt(unsigned char *, int, const unsigned char *, int, unsigned char *,
                        int &outputLength) override
    {
        context.neutral("AESCTR_decrypt");
        outputLength = 0;
        return false;
    }
    // Real AES-128-CTR; the output is as long as the input.
    bool AESCTR_encrypt(unsigned char *key, int keyLength, const unsigned char *input, int inputLength,
                        unsigned char *output, int &outputLength) override
    {
        // The interface has no argument for the size of the output buffer. Since the output is as
        // long as the input, the caller must provide at least inputLength bytes: 20 bytes in need
        // 20 bytes of room, with no padding up to a full block of 16.
        return crypto.AESCTR_encrypt(key, keyLength, input, inputLength, output, outputLength);
    }
    // Answered with two Base64 texts joined by "segmentation"; only the input's length is logged.
    void RSA_encrypt(const char *text) override { crypto.RSA_encrypt(text); }
    // The array is not looked at, so a null pointer makes no difference here.
    void reportCapability(const RookSDK::OvArray<int> *) override { context.neutral("reportCapability"); }
    void replyMeetingControlMuteAction(bool, const char *) override
    {
        context.neutral("replyMeetingControlMuteAction");
    }
    void getAuthSync(const char *) override { context.neutral("getAuthSync"); }
    void orientationChanged(int) override { context.neutral("orientationChanged"); }
    void reservedSlot199() override { context.neutral("reservedSlot199"); }
    void reservedSlot200() override { context.neutral("reservedSlot200"); }
    void reservedSlot201() override { context.neutral("reservedSlot201"); }
    // Interpretation channels (interpretationsimulation.cpp).
    void openLanguageChannel(int languageId, const char *, bool, bool) override
    {
        // Only the language is passed on. The text and both flags are dropped, so opening the same
        // language with other flags is the same request to interpretation.
        interpretation.openLanguageChannel(languageId);
    }
    void openLanguageTranslatorChanel(int languageId, const char *, bool) override
    {
        interpretation.openLanguageTranslatorChanel(languageId);
    }
    void resetLanguageChannel(bool) override { interpretation.resetLanguageChannel(); }
    int getLastLanguageId() override { return interpretation.getLastLanguageId(); }
    // Not a second spelling of refreshTranslatorConfig below: this one also carries closeOriginal.
    // The two names are easily confused, and both lead to interpretation.
    void refeshTranslateConfig(bool micMuted, bool closeOriginal) override
    {
        interpretation.refeshTranslateConfig(micMuted, closeOriginal);
    }
    void refreshTranslatorConfig(bool micMuted) override { interpretation.refreshTranslatorConfig(micMuted); }
    void cryptoInit(const char *, const char *) override { context.neutral("cryptoInit"); }
    void setEncryptor(std::uint64_t) override { context.neutral("setEncryptor"); }
    void setManualMedia(const RookSDK::OvArray<RookSDK::OvMediaManualItem> *items) override
    {
        devices.setManualMedia(items);
    }
    void putContentData(const unsigned char *, int, int, int, int) override
    {
        context.neutral("putContentData");
    }
    // The frame is neither read nor kept, so video from outside does not get into the simulated
    // pictures. The same holds for the bytes given to putContentData.
    void inputExternalVideoData(const RookSDK::OvVideoFrame &) override
    {
        context.neutral("inputExternalVideoData");
    }
    void reservedSlot213() override { context.neutral("reservedSlot213"); }
    // No pixel is converted and the target buffer is not written. The caller has to check for
    // false, or it will show whatever the buffer held before.
    bool convertYUV2ARGB(const unsigned char *, int, int, unsigned char *) override
    {
        context.neutral("convertYUV2ARGB");
        return false;
    }
    void synchronousLoginCacheInfo() override { context.neutral("synchronousLoginCacheInfo"); }
    void clearCacheLoginInfo() override { context.neutral("clearCacheLoginInfo"); }
    void setResourceRootPath(const char *) override { context.neutral("setResourceRootPath"); }
    // Returns false, so the client has no GL renderer to draw with. destoryGLRender and
    // drawGLFrame accept any id, because there is nothing to look up.
    bool createGLRender(unsigned int) override
    {
        context.neutral("createGLRender");
        return false;
    }
    void destoryGLRender(unsigned int) override { context.neutral("destoryGLRender"); }
    // A client may call this for each frame. Since neutral logs only an operation's first call, a
    // running video adds one line to the log, not one per frame.
    void drawGLFrame(unsigned int, const RookSDK::OvVideoFrame &) override { context.neutral("drawGLFrame"); }
    void getMeetingInvitedPermission() override { hostControl.getMeetingInvitedPermission(); }
    void setLowPerfMode(bool enable) override { configuration.setLowPerfMode(enable); }
    void reConnectWsRightNow() override { context.neutral("reConnectWsRightNow"); }

private:
    // Must stay the first member. Members are built in the order of their declaration, whatever
    // the constructor's list says, and destroyed in reverse. Every area is given the context or
    // parts of it, so it has to exist before them and outlive them.
    StandInContext context;
    DeviceSimulation devices;
    // Gets the thread, the callbacks and the log singly instead of the whole context, and a lambda
    // that refreshes the pictures in video. Video is declared further down and does not exist yet
    // at that point, so the meeting may keep the lambda but must not call it while it is being
    // built.
    MeetingSimulation meeting;
    InvitationSimulation invitations;
    ConfigurationSimulation configuration;
    HomeSimulation home;
    // Built with configuration, home, meeting and invitations, so it has to stand below all four.
    // Moving it up would hand it references to objects that are not built yet.
    AccountSimulation accounts;
    MeetingRoomSimulation meetingRoom;
    // Its SOCKS probe is joined separately in shutdown, before the engine thread stops; stopping
    // that thread alone is not relied on to end the probe.
    NetworkSimulation network;
    DownloadSimulation downloads;
    LogUploadSimulation logUploads;
    UpgradeSimulation upgrades;
    EncryptionSimulation crypto;
    // Takes the known devices from devices, and the meeting, so both must come first.
    SharingSimulation sharing;
    // Stands below sharing because it is built with it. The engine also hands its closeRenderer to
    // the engine thread at each start, and its refreshPictures serves both the meeting and the
    // context's picturesChanged.
    VideoSimulation video;
    CallSimulation call;
    // Has a start and a stop of its own besides the engine thread: init starts its host page and
    // shutdown stops it. A new way to end a session has to keep this pair together.
    HostControlSimulation hostControl;
    RecordingSimulation recording;
    InterpretationSimulation interpretation;
    InteractiveToolsSimulation tools;

    // Stay empty for the engine's whole life: they are const and nothing fills them. The client
    // can therefore hold the returned reference across sessions, until the engine is destroyed.
    const RookSDK::OvArray<RookSDK::OvAudioMeterInfo> noAudioMeters;
    const RookSDK::OvArray<RookSDK::OvAppWindowInfo> noAppWindows;
};

} // namespace StandIn

/*
 * Declares the receiving side of the conversation with the engine: the client derives from the
 * class, passes a pointer to IRookSDK::init, and is then called as results and state changes
 * occur. Every operation returns void, so a handler that wants to react does so with a new request
 * on IRookSDK. Some calls complete an earlier request, while others announce changes nobody asked
 * for, so a handler must not assume that a request of its own is pending. State that spans several
 * calls, such as roster and video streams, has to be put together and guarded by the client.
 */
#pragma once

// The engine's callback interface, in the order of its virtual table. The engine calls it from its own
// threads; records passed by reference belong to the engine and live only for the duration of the call.
// Operations not marked pure have empty default bodies.

#include "rooksdkmediarecords.h"
#include "rooksdkrecords.h"

#include <vector>

namespace RookSDK {

// Position in the table matters here as it does in IRookSDK, but with the roles swapped: the
// engine makes the call and the client supplies the function. Mark client methods with override.
// If the signature of a defaulted operation is slightly off, the client's version becomes an
// unrelated method and the empty body keeps running unnoticed; a mismatch on a pure one leaves the
// client class abstract, so creating it fails to compile. Making a defaulted operation pure forces
// every concrete client class to define it.
class IRookSDKCallbacks
{
public:
    // The argument does not name the request that failed. Login and call errors also have routes
    // of their own: onLoginStateChanged pairs an OvError with the state, while onCallError passes
    // a plain int, so the two kinds of value should not be mixed in one handler without a mapping.
    virtual void onError(OvError error) = 0;
    // validateSocksProxy returns void, so its verdict has to be awaited here. It comes as text and
    // not as an OvBaseResult, so the handlers for other results cannot be reused for it.
    virtual void onSocksProxyValidateResult(const char *result) {}
    // Link state and the state reported by onWsConnectStateChanged are delivered separately, so
    // keep two flags: one may change without the other. Both calls take a bool and a string, which
    // means swapped handlers would compile, yet the string is an address here and a reason there.
    virtual void onNetworkStateChanged(bool connected, const char *localIp) = 0;
    virtual void onWsConnectStateChanged(bool connected, const char *reason) = 0;
    virtual void onNetTestResult(const OvNetTestResult &result) {}
    virtual void onGetRouteListResult(const OvRouteListResult &result) {}
    virtual void onSaveRouteCodeResult(const OvBaseResult &result) {}
    virtual void onDeleteRouteCodeResult(const OvBaseResult &result) {}
    // The various login operations of IRookSDK return void, so state, error and account are
    // brought together here. Look at state and error before using the account, and copy what is
    // needed from the record before passing the work to another thread.
    virtual void onLoginStateChanged(OvLoginState state, OvError error, const OvAccountInfo &account) = 0;
    virtual void onGetUserFullInfo(const OvAccountInfo &account, int code) = 0;
    virtual void onKickOut(OvKickOutReason reason) = 0;
    virtual void onRegisterNewUserError(const OvNewRegisterResult &result) {}
    virtual void onSendVerifyCodeShortMessageResult(const OvBaseResult &result) {}
    virtual void onCheckVerifyCodeResult(const OvBaseResult &result) {}
    virtual void onChangePasswordResult(const OvBaseResult &result) {}
    virtual void onServerConfigChanged(const OvServerConfig &config) {}
    virtual void onAuthCompositeResult(const OvBaseResult &result) {}
    virtual void onUpdateProfileResult(const OvUpdateProfileResult &result) {}
    virtual void onClientConfigResult(const OvClientConfigResult &result) {}
    // getEnterpriseConfig takes an account, but this answer does not repeat it. With two queries
    // under way the arguments cannot show which account the bool belongs to, so the client should
    // remember the account and ask for one at a time.
    virtual void onGetEnterpriseConfigResult(bool inEnterprise) {}
    virtual void onGetUnreadNotificationMsgsCountResult(int unreadNum, const char *json) {}
    virtual void onGetExclusiveNameCharactersResult(const OvExclusiveNameCharactersResult &result) {}
    virtual void onGetDefaultNameCharactersResult(const OvDefaultNameCharactersResult &result) {}
    virtual void onDeviceConfigResult(const OvDeviceConfigResult &result) {}
    virtual void onGetThirdPlatformsResult(const OvThirdPlatformsResult &result) {}
    virtual void onGetEnterpriseDomainNameResult(const OvEnterpriseDomainNameResult &result) {}
    virtual void onGetEnterpriseInfoResult(const OvEnterpriseInfoResult &result) {}
    // Holds a place in the table. Counting from zero with onError as 0, this is entry 27; deleting
    // it would move onMeetingRoomConfigResult from 28 to 27, and the engine would then reach the
    // wrong handler for it and for everything after it.
    virtual void onReservedA(int value) {}
    virtual void onMeetingRoomConfigResult(const OvCloudMeetingRoomResult &result) {}
    virtual void onUpdateConfConfigResult(const OvBaseResult &result) {}
    virtual void onGetConfConfigAboutScheduledCallResult(const OvOnlySchemeMeetingInfo &info) {}
    virtual void onUpdateConfConfigAboutScheduledCallResult(const OvBaseResult &result) {}
    virtual void onGetConfCapacityResult(const OvMeetingCapacityInfo &info) {}
    // setNoDisturbInCall returns void, and OvBaseResult is shared by many unrelated requests, so
    // the client has to remember which value it asked for and treat it as pending until this call
    // arrives. The same goes for onSetNoDisturbInHostingResult.
    virtual void onSetNoDisturbInCallResult(const OvBaseResult &result) {}
    virtual void onSetNoDisturbInHostingResult(const OvBaseResult &result) {}
    virtual void onSetRecoveryConfAfterReconnectionResult(const OvBaseResult &result) {}
    virtual void onUserNameChanged(int userId, const char *name) {}
    virtual void onUIDisplayChanged(const OvArray<OvUIDisplayChanged> &changes) {}
    virtual void onUserHasValidateEmail() {}
    virtual void onApiGatewayInfoChanged(const OvApiGatewayInfo &info) {}
    virtual void onKeepAliveTimeOut() = 0;
    virtual void onGetLiveDomainUrlResult(const OvLiveDomainUrlResult &result) {}
    virtual void onGetCallHistoryResult(const OvCallHistoryResult &result) {}
    virtual void onUserInfoByNumberResult(const OvCallUserInfo &info) {}
    virtual void onCallStateChanged(const OvCallStateInfo &info) = 0;
    // One entry serves both values of invited, so branch on the flag before ringing or opening a
    // window. Treating every call as a new invitation would also ring when the flag is false.
    virtual void onCallInvited(bool invited, const OvCallInfo &info) = 0;
    virtual void onMeetingInvited(const char *callNumber, const char *displayName) = 0;
    virtual void onMeetingLocked(const char *meetingId, bool locked) = 0;
    virtual void onCallError(int error) = 0;
    // uri and callUri have the same type and stand side by side, so exchanging them in an override
    // or when forwarding them compiles without complaint. Forward isStart as well, since start and
    // stop share this entry.
    virtual void onLiveStatusNotification(int callIndex, bool isStart, const char *uri,
                                          const char *callUri) = 0;
    virtual void onGetParticipantInfoResult(const OvCallableInfo &info) {}
    virtual void onGetScheduledMeetingInfoResult(const OvTheLatestMeetingResult &result) {}
    // Delivers the same record type as onGetScheduledMeetingInfoResult, but as an array, so one
    // conversion routine can serve both. Check the size before taking a first element, as nothing
    // in the type rules out an empty list.
    virtual void onGetAllScheduledMeetingInfoResult(const OvArray<OvTheLatestMeetingResult> &results) {}
    virtual void onGetMeetingConlictInfoResult(const OvMeetingConlictInfo &info) {}
    virtual void onEndMeetingConflictResult(const OvBaseResult &result) {}
    virtual void onScheduleMeetingNotification(const OvScheduleMeetingInfo &info) {}
    virtual void onScheduleMeetingChanged(OvScheduleEvent event, bool live) {}
    // Another place holder, entry 57 counted from zero. Its six int parameters belong to the
    // signature the engine calls with, so keep them as well as the position; without the entry
    // onVideoFrameReady would slide from 58 to 57.
    virtual void onReservedC(int a, int b, int c, int d, int e, int f) {}
    // Copy the pixels, or finish using them, before returning, because a stored reference to the
    // frame dangles afterwards. Slow work here holds up the engine thread that delivered the
    // frame. dataSourceId tells the sources apart, and IRookSDK::getVideoFrame takes the same kind
    // of id when the client prefers to fetch frames itself.
    virtual void onVideoFrameReady(const char *dataSourceId, const OvVideoFrame &frame) = 0;
    virtual void onMicEnergyChanged(int energy) = 0;
    // changedBySelf lets a handler separate the echo of its own volume change from one made
    // elsewhere. A handler that answers each notification by setting the volume again could
    // otherwise keep triggering itself. The type argument must be checked too, as this one entry
    // serves more than one kind of audio.
    virtual void onAudioVolumeChanged(OvAudioDataType type, bool changedBySelf) = 0;
    virtual void onAudioSpeakerMuteChanged(bool muted) = 0;
    virtual void onHowlingDetected(bool detected) = 0;
    virtual void onVideoStatusChanged(OvVideoStatus status) = 0;
    // The type is passed by const reference here, whereas onDynUpsDidFinishDownloadModule takes
    // its type by value. An override has to repeat the reference exactly, and a handler that
    // queues work should capture the value and not the reference.
    virtual void onDeviceChanged(const OvMediaDevType &type) = 0;
    virtual void onMediaDeviceError(const OvMediaDevErrorParam &param) = 0;
    virtual void onUpgradeCheckResult(const OvUpgradeCheckResult &result) {}
    virtual void onUpgradeDownloadResult(const OvBaseResult &result) {}
    // Use this for display alone. Completion is reported through onUpgradeDownloadResult, so
    // starting the next step when the percentage looks full would skip the check of the actual
    // result.
    virtual void onUpgradeDownloadProgressChanged(double percent) {}
    virtual void onContentStateChanged(OvContentState state) = 0;
    virtual void onAppWindowCaptureStateChanged(bool isClosed, bool isOccluded, bool isPaused) = 0;
    // Takes the same three flags in the same order as onAppWindowCaptureStateChanged, so both can
    // feed one routine. As all three are bool, a changed order would still compile and mix up
    // closed, occluded and paused.
    virtual void onAppWindowCapture_noExternalScreenStateChanged(bool isClosed, bool isOccluded,
                                                                 bool isPaused) = 0;
    // Both parameters are const references, the type included, so copy both before handing the
    // event to another thread. An override that takes the type by value would not replace this
    // empty body.
    virtual void onShareMediaFileStatusChanged(const OvMediaFileEventType &type,
                                               const OvMediaFileEventArg &arg)
    {}
    virtual void onMediaFileStart(bool hasAudio, bool hasVideo) {}
    virtual void onMediaFileStop(bool hasAudio, bool hasVideo) {}
    // The area is an origin plus a size, the form getAppWindowVisibleArea also fills in.
    // IRookSDK::updateContentCaptureRegion instead wants edges in the order top, bottom, left,
    // right. Passing these four ints straight on would compile but describe another rectangle, so
    // convert them first.
    virtual void onAppWindowVisibleArea(int x, int y, int width, int height) {}
    virtual void onWhiteboardStart(const OvWhiteBoardInfo &info) {}
    virtual void onWhiteboardStop() {}
    // Received strokes come as IOvPaintLineParam, while sendWhiteboardLine takes an OvLine, so
    // code that handles both directions works with two types. The annotation calls have the same
    // split. Take the points out during the call, since drawing usually happens later on another
    // thread.
    virtual void onWhiteboardReceiveLine(const IOvPaintLineParam &line) {}
    virtual void onWhiteboardClean() {}
    virtual void onAnnotationStart() {}
    virtual void onAnnotationStop() {}
    virtual void onAnnotationReceiveLine(const IOvPaintLineParam &line) {}
    virtual void onAnnotationClean() {}
    // sendAnnotationLine returns void, so the id is the only argument here that can tie the
    // feedback to a particular line. Keep the ids of sent lines until their feedback has been
    // handled, and tolerate an id that is not known.
    virtual void onAnnotationLineRecvFeedback(const char *lineId) {}
    virtual void onMeetingRoomInfoForInstant(const OvMeetingRoomInfoForInstant &info) {}
    virtual void onConfHandupCancelledResult() {}
    virtual void onConfInOutNotification(const OvArray<OvInOutInfo> &infos) {}
    virtual void onConfCaptionChanged(const OvConfCaption &caption) {}
    virtual void onSignInResult(const OvSubmitSignResult &result) {}
    virtual void onApplySpeakingResult(int callIndex, const OvApplySpeakInfo &info) {}
    virtual void onSetUserNameInMeetingResult(const OvBaseResult &result) {}
    virtual void onConfCallModeChanged(int callIndex, OvCallMode mode, const char *reason) {}
    virtual void onInteractiveToolInfoResult(const OvInteractiveToolInfo &info) {}
    virtual void onGetSensitiveWordsResult(const OvSensitiveWordsInfo &info) {}
    virtual void onGetWatermarkResult(const OvWatermarkInfo &info) {}
    // The flag is true for muted, the same sense as the argument of setMicMute. A control that
    // shows whether the microphone is on has to invert it.
    virtual void onMicStatusChanged(bool muted) = 0;
    virtual void onNetworkIndicatorLevelChanged(int level) = 0;
    virtual void onConfPropertyChanged(const OvConfProperty &property) {}
    virtual void onHostAuthorityChanged(bool isHost) {}
    virtual void onCoChairAuthorityChanged(bool isCoChair) {}
    virtual void onIMPermissionChanged(const OvIMPermission &permission) {}
    virtual void onReceiveNotificationMsg(const char *json) {}
    virtual void onModifyNameAuthority(const char *meetingId, bool changeable) {}
    virtual void onMeetingControlEnableSort(const char *json) {}
    virtual void onMeetingControlMuteActionChange(const char *json) {}
    virtual void onMeetingControlVideoMuteActionChange(const OvMeetingControlMuteChangeParam &param) {}
    // The array reference is not const, unlike most parameters in this class. An override that
    // adds const has a different signature and is never called by the engine. Treat the contents
    // as read-only all the same, because the array is the engine's and not a copy made for the
    // handler.
    virtual void onSpeakersChanged(OvArray<OvSpeakersInfoPut> &speakers) {}
    virtual void onRosterChanged(const OvRosterInfo &info) = 0;
    // Streams and roster arrive through separate calls, and the interface fixes no order between
    // them. A handler should cope with a stream whose participant is not in the last roster it
    // saw, and match the two again when onRosterChanged brings new data.
    virtual void onVideoStreamChanged(const OvArray<OvVideoStreamInfo> &streams) = 0;
    virtual void onConfInfoChanged(const OvConfInfo &info) = 0;
    virtual void onEndDynamicGroupResult(const OvBaseResult &result) {}
    virtual void onLogUploadResult(const OvLogUploadResult &result) {}
    virtual void onLogUploadProgressChanged(double percent) {}
    virtual void onCanUseVideoVirtualBackground(bool canUse) {}
    // Entry 115 counted from zero, kept so that onCanUseDigitalHuman stays at 116. Its neighbours
    // take a bool as well, so a shift here would not crash but quietly report one capability as
    // another.
    virtual void onReservedB(bool value) {}
    virtual void onCanUseDigitalHuman(bool canUse) {}
    virtual void onCanUseFaceRecognition(bool canUse, const char *enterprise) {}
    virtual void onAIFaceInfoResult(const OvFace &face) {}
    virtual void onRecordResult(const OvCloudRecordState &state, int error, const char *recordInfo,
                                const char *reason) = 0;
    virtual void onRecordErrorResult(const OvBaseResult &result) {}
    virtual void onLocalRecordStatusChanged(bool isInRecord, const char *bizId) {}
    // Takes its record by non-const reference, so an override must leave out const to match. The
    // answer to the notice goes back separately, through nearExpireVodNoticeRequest.
    virtual void onNearExpiredVodNoticeInfo(OvNearExpiredVodNoticeInfo &info) {}
    // bizId matches the value given to startLocalRecord and stopLocalRecord, which allows several
    // recordings to be told apart. It comes after filePath and has the same type, so watch the
    // order when forwarding. Test isSuccess before using the path.
    virtual void onLocalRecordResult(bool isSuccess, OvLocalRecordErrorType code, const char *filePath,
                                     const char *bizId)
    {}
    // Passes a std::vector across the library boundary. Its layout depends on the standard library
    // and build settings, so client and engine must be built with compatible ones; otherwise size
    // and elements would be read wrongly. Copy the vector if the list is needed after returning.
    virtual void onLocalRecordDbChanged(const std::vector<OvLocalRecording> &records) {}
    virtual void onTranslationLanguageConfigResult(const OvTranslationLanguageConfigResult &result) {}
    virtual void onTranslatioWSMessageRecieved(const OvTranlationSource &source) {}
    virtual void onHostMeetingUrlResult(const char *url, const char *displayName) {}
    virtual void onConfMgmtChanged(const OvConfMgmtInfo &info) = 0;
    virtual void onMeetingControlMuteResult(const OvBaseResult &result) {}
    virtual void onGetMeetingControlConfigResult(const OvMeetingControlConfigInfo &info) {}
    virtual void onDynUpsDidFinishDownloadModule(OvDynUpsModuleType type, const OvDynUpsInfo &info) = 0;
    virtual void onDownloadStatusChanged(const OvDownloadStatusInfo &info) {}
    virtual void onDownloadProgressChanged(const OvDownloadProgress &progress) {}
    virtual void onReportCapabilityResult(const OvCapabilityResult &result) {}
    // Entry 135 counted from zero, which keeps onAuthSyncResult at 136. An empty, parameterless
    // entry still counts as much as any other in the table.
    virtual void onReservedD() {}
    virtual void onAuthSyncResult(const OvAuthSyncResult &result) {}
    virtual void onCloudRecordPermissionChanged(bool authorized) {}
    // The order is application then total, first for CPU and then for memory. All four are plain
    // ints, so a mix-up compiles; the declaration gives no unit, and none should be assumed when
    // formatting the values.
    virtual void onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem) = 0;
    virtual void onGetIMPermissionsResult(bool enabled) = 0;
    virtual void onAICaptionLanguageSupportResult(bool support) {}
    virtual void onAICaptionInfoChanged(const OvAICaptionInfo &info) {}
    virtual void onAITransMeetingNoteChanged(const OvAIMeetingNoteStatusInfo &info) {}
    virtual void onGetCloudConfig(const OvCloudConfigResult &result) = 0;
    // Here too the array is a non-const reference, and an override has to match that. callIndex
    // says which call the statuses belong to, so apply them to that call and not simply to the one
    // on screen.
    virtual void onSyncMuteStatus(int callIndex, OvArray<OvSyncMuteStatus> &statuses) {}
    virtual void onMeetingInvitedPermisssion(bool permitted) {}
    // RSA_encrypt returns void and its output arrives here, unlike AESCTR_encrypt, which fills the
    // caller's buffer and returns a bool at once. The original text is not passed back, so
    // overlapping requests cannot be matched from the argument. This is the last entry, number 146
    // counted from zero; adding a new operation below it leaves the existing positions alone.
    virtual void onRSAEncrypt(const OvString &text) {}

protected:
    // Not virtual, so it adds no entry to the table, and protected, so the engine cannot delete
    // the client's object through this type. Ownership stays with the client, which must keep the
    // object alive for as long as the engine may still call it.
    ~IRookSDKCallbacks() = default;
};

} // namespace RookSDK

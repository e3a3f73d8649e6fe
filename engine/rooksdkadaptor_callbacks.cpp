// Engine callbacks; they arrive on the engine's threads.

#include "rooksdkadaptor.h"

void RookSdkAdaptor::onError(RookSDK::OvError error) {}
void RookSdkAdaptor::onSocksProxyValidateResult(const char *result) {}
void RookSdkAdaptor::onNetworkStateChanged(bool connected, const char *localIp) {}
void RookSdkAdaptor::onWsConnectStateChanged(bool connected, const char *reason) {}
void RookSdkAdaptor::onNetTestResult(const RookSDK::OvNetTestResult &result) {}
void RookSdkAdaptor::onGetRouteListResult(const RookSDK::OvRouteListResult &result) {}
void RookSdkAdaptor::onSaveRouteCodeResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onDeleteRouteCodeResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onLoginStateChanged(RookSDK::OvLoginState state, RookSDK::OvError error,
                                         const RookSDK::OvAccountInfo &account)
{}
void RookSdkAdaptor::onGetUserFullInfo(const RookSDK::OvAccountInfo &account, int code) {}
void RookSdkAdaptor::onKickOut(RookSDK::OvKickOutReason reason) {}
void RookSdkAdaptor::onRegisterNewUserError(const RookSDK::OvNewRegisterResult &result) {}
void RookSdkAdaptor::onSendVerifyCodeShortMessageResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onCheckVerifyCodeResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onChangePasswordResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onServerConfigChanged(const RookSDK::OvServerConfig &config) {}
void RookSdkAdaptor::onAuthCompositeResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onUpdateProfileResult(const RookSDK::OvUpdateProfileResult &result) {}
void RookSdkAdaptor::onClientConfigResult(const RookSDK::OvClientConfigResult &result) {}
void RookSdkAdaptor::onGetEnterpriseConfigResult(bool inEnterprise) {}
void RookSdkAdaptor::onGetUnreadNotificationMsgsCountResult(int unreadNum, const char *json) {}
void RookSdkAdaptor::onGetExclusiveNameCharactersResult(
    const RookSDK::OvExclusiveNameCharactersResult &result)
{}
void RookSdkAdaptor::onGetDefaultNameCharactersResult(const RookSDK::OvDefaultNameCharactersResult &result) {}
void RookSdkAdaptor::onDeviceConfigResult(const RookSDK::OvDeviceConfigResult &result) {}
void RookSdkAdaptor::onGetThirdPlatformsResult(const RookSDK::OvThirdPlatformsResult &result) {}
void RookSdkAdaptor::onGetEnterpriseDomainNameResult(const RookSDK::OvEnterpriseDomainNameResult &result) {}
void RookSdkAdaptor::onGetEnterpriseInfoResult(const RookSDK::OvEnterpriseInfoResult &result) {}
void RookSdkAdaptor::onMeetingRoomConfigResult(const RookSDK::OvCloudMeetingRoomResult &result) {}
void RookSdkAdaptor::onUpdateConfConfigResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onGetConfConfigAboutScheduledCallResult(const RookSDK::OvOnlySchemeMeetingInfo &info) {}
void RookSdkAdaptor::onUpdateConfConfigAboutScheduledCallResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onGetConfCapacityResult(const RookSDK::OvMeetingCapacityInfo &info) {}
void RookSdkAdaptor::onSetNoDisturbInCallResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onSetNoDisturbInHostingResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onSetRecoveryConfAfterReconnectionResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onUserNameChanged(int userId, const char *name) {}
void RookSdkAdaptor::onUIDisplayChanged(const RookSDK::OvArray<RookSDK::OvUIDisplayChanged> &changes) {}
void RookSdkAdaptor::onUserHasValidateEmail() {}
void RookSdkAdaptor::onApiGatewayInfoChanged(const RookSDK::OvApiGatewayInfo &info) {}
void RookSdkAdaptor::onKeepAliveTimeOut() {}
void RookSdkAdaptor::onGetLiveDomainUrlResult(const RookSDK::OvLiveDomainUrlResult &result) {}
void RookSdkAdaptor::onGetCallHistoryResult(const RookSDK::OvCallHistoryResult &result) {}
void RookSdkAdaptor::onUserInfoByNumberResult(const RookSDK::OvCallUserInfo &info) {}
void RookSdkAdaptor::onCallStateChanged(const RookSDK::OvCallStateInfo &info) {}
void RookSdkAdaptor::onCallInvited(bool invited, const RookSDK::OvCallInfo &info) {}
void RookSdkAdaptor::onMeetingInvited(const char *callNumber, const char *displayName) {}
void RookSdkAdaptor::onMeetingLocked(const char *meetingId, bool locked) {}
void RookSdkAdaptor::onCallError(int error) {}
void RookSdkAdaptor::onLiveStatusNotification(int callIndex, bool isStart, const char *uri,
                                              const char *callUri)
{}
void RookSdkAdaptor::onGetParticipantInfoResult(const RookSDK::OvCallableInfo &info) {}
void RookSdkAdaptor::onGetScheduledMeetingInfoResult(const RookSDK::OvTheLatestMeetingResult &result) {}
void RookSdkAdaptor::onGetAllScheduledMeetingInfoResult(
    const RookSDK::OvArray<RookSDK::OvTheLatestMeetingResult> &results)
{}
void RookSdkAdaptor::onGetMeetingConlictInfoResult(const RookSDK::OvMeetingConlictInfo &info) {}
void RookSdkAdaptor::onEndMeetingConflictResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onScheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &info) {}
void RookSdkAdaptor::onScheduleMeetingChanged(RookSDK::OvScheduleEvent event, bool live) {}
void RookSdkAdaptor::onVideoFrameReady(const char *dataSourceId, const RookSDK::OvVideoFrame &frame) {}
void RookSdkAdaptor::onMicEnergyChanged(int energy) {}
void RookSdkAdaptor::onAudioVolumeChanged(RookSDK::OvAudioDataType type, bool changedBySelf) {}
void RookSdkAdaptor::onAudioSpeakerMuteChanged(bool muted) {}
void RookSdkAdaptor::onHowlingDetected(bool detected) {}
void RookSdkAdaptor::onVideoStatusChanged(RookSDK::OvVideoStatus status) {}
void RookSdkAdaptor::onDeviceChanged(const RookSDK::OvMediaDevType &type) {}
void RookSdkAdaptor::onMediaDeviceError(const RookSDK::OvMediaDevErrorParam &param) {}
void RookSdkAdaptor::onUpgradeCheckResult(const RookSDK::OvUpgradeCheckResult &result) {}
void RookSdkAdaptor::onUpgradeDownloadResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onUpgradeDownloadProgressChanged(double percent) {}
void RookSdkAdaptor::onContentStateChanged(RookSDK::OvContentState state) {}
void RookSdkAdaptor::onAppWindowCaptureStateChanged(bool isClosed, bool isOccluded, bool isPaused) {}
void RookSdkAdaptor::onAppWindowCapture_noExternalScreenStateChanged(bool isClosed, bool isOccluded,
                                                                     bool isPaused)
{}
void RookSdkAdaptor::onShareMediaFileStatusChanged(const RookSDK::OvMediaFileEventType &type,
                                                   const RookSDK::OvMediaFileEventArg &arg)
{}
void RookSdkAdaptor::onMediaFileStart(bool hasAudio, bool hasVideo) {}
void RookSdkAdaptor::onMediaFileStop(bool hasAudio, bool hasVideo) {}
void RookSdkAdaptor::onAppWindowVisibleArea(int x, int y, int width, int height) {}
void RookSdkAdaptor::onWhiteboardStart(const RookSDK::OvWhiteBoardInfo &info) {}
void RookSdkAdaptor::onWhiteboardStop() {}
void RookSdkAdaptor::onWhiteboardReceiveLine(const RookSDK::IOvPaintLineParam &line) {}
void RookSdkAdaptor::onWhiteboardClean() {}
void RookSdkAdaptor::onAnnotationStart() {}
void RookSdkAdaptor::onAnnotationStop() {}
void RookSdkAdaptor::onAnnotationReceiveLine(const RookSDK::IOvPaintLineParam &line) {}
void RookSdkAdaptor::onAnnotationClean() {}
void RookSdkAdaptor::onAnnotationLineRecvFeedback(const char *lineId) {}
void RookSdkAdaptor::onMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info) {}
void RookSdkAdaptor::onConfHandupCancelledResult() {}
void RookSdkAdaptor::onConfInOutNotification(const RookSDK::OvArray<RookSDK::OvInOutInfo> &infos) {}
void RookSdkAdaptor::onConfCaptionChanged(const RookSDK::OvConfCaption &caption) {}
void RookSdkAdaptor::onSignInResult(const RookSDK::OvSubmitSignResult &result) {}
void RookSdkAdaptor::onApplySpeakingResult(int callIndex, const RookSDK::OvApplySpeakInfo &info) {}
void RookSdkAdaptor::onSetUserNameInMeetingResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onConfCallModeChanged(int callIndex, RookSDK::OvCallMode mode, const char *reason) {}
void RookSdkAdaptor::onInteractiveToolInfoResult(const RookSDK::OvInteractiveToolInfo &info) {}
void RookSdkAdaptor::onGetSensitiveWordsResult(const RookSDK::OvSensitiveWordsInfo &info) {}
void RookSdkAdaptor::onGetWatermarkResult(const RookSDK::OvWatermarkInfo &info) {}
void RookSdkAdaptor::onMicStatusChanged(bool muted) {}
void RookSdkAdaptor::onNetworkIndicatorLevelChanged(int level) {}
void RookSdkAdaptor::onConfPropertyChanged(const RookSDK::OvConfProperty &property) {}
void RookSdkAdaptor::onHostAuthorityChanged(bool isHost) {}
void RookSdkAdaptor::onCoChairAuthorityChanged(bool isCoChair) {}
void RookSdkAdaptor::onIMPermissionChanged(const RookSDK::OvIMPermission &permission) {}
void RookSdkAdaptor::onReceiveNotificationMsg(const char *json) {}
void RookSdkAdaptor::onModifyNameAuthority(const char *meetingId, bool changeable) {}
void RookSdkAdaptor::onMeetingControlEnableSort(const char *json) {}
void RookSdkAdaptor::onMeetingControlMuteActionChange(const char *json) {}
void RookSdkAdaptor::onMeetingControlVideoMuteActionChange(
    const RookSDK::OvMeetingControlMuteChangeParam &param)
{}
void RookSdkAdaptor::onSpeakersChanged(RookSDK::OvArray<RookSDK::OvSpeakersInfoPut> &speakers) {}
void RookSdkAdaptor::onRosterChanged(const RookSDK::OvRosterInfo &info) {}
void RookSdkAdaptor::onVideoStreamChanged(const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> &streams) {}
void RookSdkAdaptor::onConfInfoChanged(const RookSDK::OvConfInfo &info) {}
void RookSdkAdaptor::onEndDynamicGroupResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onLogUploadResult(const RookSDK::OvLogUploadResult &result) {}
void RookSdkAdaptor::onLogUploadProgressChanged(double percent) {}
void RookSdkAdaptor::onCanUseVideoVirtualBackground(bool canUse) {}
void RookSdkAdaptor::onCanUseDigitalHuman(bool canUse) {}
void RookSdkAdaptor::onCanUseFaceRecognition(bool canUse, const char *enterprise) {}
void RookSdkAdaptor::onAIFaceInfoResult(const RookSDK::OvFace &face) {}
void RookSdkAdaptor::onRecordResult(const RookSDK::OvCloudRecordState &state, int error,
                                    const char *recordInfo, const char *reason)
{}
void RookSdkAdaptor::onRecordErrorResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onLocalRecordStatusChanged(bool isInRecord, const char *bizId) {}
void RookSdkAdaptor::onNearExpiredVodNoticeInfo(RookSDK::OvNearExpiredVodNoticeInfo &info) {}
void RookSdkAdaptor::onLocalRecordResult(bool isSuccess, RookSDK::OvLocalRecordErrorType code,
                                         const char *filePath, const char *bizId)
{}
void RookSdkAdaptor::onLocalRecordDbChanged(const std::vector<RookSDK::OvLocalRecording> &records) {}
void RookSdkAdaptor::onTranslationLanguageConfigResult(
    const RookSDK::OvTranslationLanguageConfigResult &result)
{}
void RookSdkAdaptor::onTranslatioWSMessageRecieved(const RookSDK::OvTranlationSource &source) {}
void RookSdkAdaptor::onHostMeetingUrlResult(const char *url, const char *displayName) {}
void RookSdkAdaptor::onConfMgmtChanged(const RookSDK::OvConfMgmtInfo &info) {}
void RookSdkAdaptor::onMeetingControlMuteResult(const RookSDK::OvBaseResult &result) {}
void RookSdkAdaptor::onGetMeetingControlConfigResult(const RookSDK::OvMeetingControlConfigInfo &info) {}
void RookSdkAdaptor::onDynUpsDidFinishDownloadModule(RookSDK::OvDynUpsModuleType type,
                                                     const RookSDK::OvDynUpsInfo &info)
{}
void RookSdkAdaptor::onDownloadStatusChanged(const RookSDK::OvDownloadStatusInfo &info) {}
void RookSdkAdaptor::onDownloadProgressChanged(const RookSDK::OvDownloadProgress &progress) {}
void RookSdkAdaptor::onReportCapabilityResult(const RookSDK::OvCapabilityResult &result) {}
void RookSdkAdaptor::onAuthSyncResult(const RookSDK::OvAuthSyncResult &result) {}
void RookSdkAdaptor::onCloudRecordPermissionChanged(bool authorized) {}
void RookSdkAdaptor::onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem) {}
void RookSdkAdaptor::onGetIMPermissionsResult(bool enabled) {}
void RookSdkAdaptor::onAICaptionLanguageSupportResult(bool support) {}
void RookSdkAdaptor::onAICaptionInfoChanged(const RookSDK::OvAICaptionInfo &info) {}
void RookSdkAdaptor::onAITransMeetingNoteChanged(const RookSDK::OvAIMeetingNoteStatusInfo &info) {}
void RookSdkAdaptor::onGetCloudConfig(const RookSDK::OvCloudConfigResult &result) {}
void RookSdkAdaptor::onSyncMuteStatus(int callIndex, RookSDK::OvArray<RookSDK::OvSyncMuteStatus> &statuses) {}
void RookSdkAdaptor::onMeetingInvitedPermisssion(bool permitted) {}
void RookSdkAdaptor::onRSAEncrypt(const RookSDK::OvString &text) {}

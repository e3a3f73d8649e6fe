#include "rooksdkmetatypes.h"

#include "ovconfsummary.h"

#include <mutex>

void registerRookSdkMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<RookSDK::OvAccountInfo>("OvAccountInfo");
        qRegisterMetaType<RookSDK::OvAICaptionInfo>("OvAICaptionInfo");
        qRegisterMetaType<RookSDK::OvAIMeetingNoteStatusInfo>("OvAIMeetingNoteStatusInfo");
        qRegisterMetaType<RookSDK::OvApplySpeakInfo>("OvApplySpeakInfo");
        qRegisterMetaType<RookSDK::OvAudioDataType>("OvAudioDataType");
        qRegisterMetaType<RookSDK::OvAuthSyncResult>("OvAuthSyncResult");
        qRegisterMetaType<RookSDK::OvBaseResult>("OvBaseResult");
        qRegisterMetaType<RookSDK::OvCallableInfo>("OvCallableInfo");
        qRegisterMetaType<RookSDK::OvCallInfo>("OvCallInfo");
        qRegisterMetaType<RookSDK::OvCallMode>("OvCallMode");
        qRegisterMetaType<RookSDK::OvCallStateInfo>("OvCallStateInfo");
        qRegisterMetaType<RookSDK::OvCallUserInfo>("OvCallUserInfo");
        qRegisterMetaType<RookSDK::OvCapabilityResult>("OvCapabilityResult");
        qRegisterMetaType<RookSDK::OvClientConfigResult>("OvClientConfigResult");
        qRegisterMetaType<RookSDK::OvCloudConfigResult>("OvCloudConfigResult");
        qRegisterMetaType<RookSDK::OvCloudMeetingRoomResult>("OvCloudMeetingRoomResult");
        qRegisterMetaType<RookSDK::OvCloudRecordState>("OvCloudRecordState");
        qRegisterMetaType<RookSDK::OvConfCaption>("OvConfCaption");
        qRegisterMetaType<RookSDK::OvConfInfo>("OvConfInfo");
        qRegisterMetaType<OvConfSummary>("OvConfSummary");
        qRegisterMetaType<RookSDK::OvConfMgmtInfo>("OvConfMgmtInfo");
        qRegisterMetaType<RookSDK::OvConfProperty>("OvConfProperty");
        qRegisterMetaType<RookSDK::OvContentState>("OvContentState");
        qRegisterMetaType<RookSDK::OvDeviceConfigResult>("OvDeviceConfigResult");
        qRegisterMetaType<RookSDK::OvDownloadProgress>("OvDownloadProgress");
        qRegisterMetaType<RookSDK::OvDownloadStatusInfo>("OvDownloadStatusInfo");
        qRegisterMetaType<RookSDK::OvDynUpsInfo>("OvDynUpsInfo");
        qRegisterMetaType<RookSDK::OvDynUpsModuleType>("OvDynUpsModuleType");
        qRegisterMetaType<RookSDK::OvFace>("OvFace");
        qRegisterMetaType<RookSDK::OvFaceDetailInfo>("OvFaceDetailInfo");
        qRegisterMetaType<RookSDK::OvArray<RookSDK::OvFaceDetailInfo>>("OvArray<OvFaceDetailInfo>");
        qRegisterMetaType<RookSDK::OvFacePosition>("OvFacePosition");
        qRegisterMetaType<RookSDK::OvIMPermission>("OvIMPermission");
        qRegisterMetaType<RookSDK::OvInteractiveToolInfo>("OvInteractiveToolInfo");
        qRegisterMetaType<RookSDK::OvKickOutReason>("OvKickOutReason");
        qRegisterMetaType<RookSDK::OvLocalRecordErrorType>("OvLocalRecordErrorType");
        qRegisterMetaType<RookSDK::OvLoginState>("OvLoginState");
        qRegisterMetaType<RookSDK::OvMediaDevErrorParam>("OvMediaDevErrorParam");
        qRegisterMetaType<RookSDK::OvMediaDevInfo>("OvMediaDevInfo");
        qRegisterMetaType<RookSDK::OvMediaDevType>("OvMediaDevType");
        qRegisterMetaType<RookSDK::OvMediaFileEventArg>("OvMediaFileEventArg");
        qRegisterMetaType<RookSDK::OvMediaFileEventType>("OvMediaFileEventType");
        qRegisterMetaType<RookSDK::OvMeetingCapacityInfo>("OvMeetingCapacityInfo");
        qRegisterMetaType<RookSDK::OvMeetingConlictInfo>("OvMeetingConlictInfo");
        qRegisterMetaType<RookSDK::OvMeetingControlMuteChangeParam>("OvMeetingControlMuteChangeParam");
        qRegisterMetaType<RookSDK::OvMeetingRoomInfoForInstant>("OvMeetingRoomInfoForInstant");
        qRegisterMetaType<RookSDK::OvNetTestResult>("OvNetTestResult");
        qRegisterMetaType<RookSDK::OvNewRegisterResult>("OvNewRegisterResult");
        qRegisterMetaType<RookSDK::OvOnlySchemeMeetingInfo>("OvOnlySchemeMeetingInfo");
        qRegisterMetaType<RookSDK::OvRosterInfo>("OvRosterInfo");
        qRegisterMetaType<RookSDK::OvRouteListResult>("OvRouteListResult");
        qRegisterMetaType<RookSDK::OvScheduleEvent>("OvScheduleEvent");
        qRegisterMetaType<RookSDK::OvScheduleMeetingInfo>("OvScheduleMeetingInfo");
        qRegisterMetaType<RookSDK::OvServerConfig>("OvServerConfig");
        qRegisterMetaType<RookSDK::OvSSOInfo>("OvSSOInfo");
        qRegisterMetaType<RookSDK::OvSubmitSignResult>("OvSubmitSignResult");
        qRegisterMetaType<RookSDK::OvTheLatestMeetingResult>("OvTheLatestMeetingResult");
        qRegisterMetaType<RookSDK::OvThirdPlatformInfo>("OvThirdPlatformInfo");
        qRegisterMetaType<RookSDK::OvTranlationSource>("OvTranlationSource");
        qRegisterMetaType<RookSDK::OvUpdateProfileResult>("OvUpdateProfileResult");
        qRegisterMetaType<RookSDK::OvUpgradeCheckResult>("OvUpgradeCheckResult");
        qRegisterMetaType<RookSDK::OvVideoStatus>("OvVideoStatus");
        qRegisterMetaType<RookSDK::OvWatermarkInfo>("OvWatermarkInfo");
        qRegisterMetaType<RookSDK::OvWhiteBoardInfo>("OvWhiteBoardInfo");
        qRegisterMetaType<OvCallRecord>("OvCallRecord");
        qRegisterMetaType<QList<OvCallRecord>>("QList<CallRecordModel>");
        qRegisterMetaType<OvUI::UILine>("OvUI::UILine");
        qRegisterMetaType<SDKVideoFrameWrapper>("SDKVideoFrameWrapper");
        qRegisterMetaType<std::string>("std::string");
        qRegisterMetaType<QVector<RookSDK::OvSpeakersInfoPut>>("QVector<OvSpeakersInfoPut>");
        qRegisterMetaType<std::vector<RookSDK::OvInOutInfo>>("std::vector<OvInOutInfo>");
        qRegisterMetaType<std::vector<RookSDK::OvLocalRecording>>("std::vector<OvLocalRecording>");
        qRegisterMetaType<std::vector<RookSDK::OvSyncMuteStatus>>("std::vector<OvSyncMuteStatus>");
        qRegisterMetaType<std::vector<RookSDK::OvTheLatestMeetingResult>>(
            "std::vector<OvTheLatestMeetingResult>");
        qRegisterMetaType<std::vector<RookSDK::OvThirdPlatformInfo>>("std::vector<OvThirdPlatformInfo>");
        qRegisterMetaType<std::vector<RookSDK::OvUIDisplayChanged>>("std::vector<OvUIDisplayChanged>");
        qRegisterMetaType<std::vector<RookSDK::OvVideoStreamInfo>>("std::vector<OvVideoStreamInfo>");
        qRegisterMetaType<std::vector<std::string>>("std::vector<std::string>");
    });
}

#pragma once

#include "ovmeetingrecords.h"
#include "ovrendermanager.h"

#include <ovconfsummary.h>
#include <rooksdk.h>

#include <QMap>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <string>
#include <vector>

class OvAwakeEvent;
class QScreen;
class RookSdkAdaptor;

// The meeting kit's memory of the current call, conference and local camera and microphone, and the rules
// that turn engine records into the client's view of the call: how a call is dialled, its title, the
// starting camera and microphone, the host's mute policy, the resume keys. No signals; the controller
// writes it and the windows read it. GUI thread only.
class OvMeetingDataProvider
{
public:
    // Milliseconds since the epoch; tests replace it to move the call's clock.
    using Clock = qint64 (*)();
    static void setClock(Clock clock);

    using OriginOf = std::function<OvRenderGetOrigin(const QString &renderId)>;

    explicit OvMeetingDataProvider(RookSdkAdaptor *adaptor);

    // --- Getters ---
    OvMeetingConfig meetingConfig() const { return m_meetingConfig; }
    OvMeetingConfig previousMeetingConfig() const { return m_previousMeetingConfig; }
    OvViewConfig viewConfig() const { return m_viewConfig; }
    OvViewConfig previousViewConfig() const { return m_previousViewConfig; }
    OvLocalVideoInfo localVideoInfo() const { return m_localVideo; }
    // A reference: the record holds the meeting's whole member summary, which a copy per question would
    // copy again in a large meeting.
    const OvMeetingCallInfo &callInfo() const { return m_call; }
    OvCallStateRecord callStateInfo() const { return m_confState; }
    int windowMode() const { return m_windowMode; }
    OvInviteInfo inviteInfo() const { return m_invite; }
    RookSDK::OvMeetingRoomInfoForInstant meetingRoomInfoForInstant() const { return m_instantRoom; }
    RookSDK::OvWatermarkInfo watermarkInfo() const { return m_watermark; }
    RookSDK::OvConfProperty confProperty() const { return m_confProperty; }
    OvConfMgmtState confInfoToSdkRecord() const { return m_call.confMgmt; }
    int closeFrom() const { return m_closeFrom; }
    OvMK::CallReason callReason() const { return m_callReason; }
    int lastVideoOperation() const { return m_lastVideoOperation; }
    bool audioCaptureStopped() const { return m_audioCaptureStopped; }
    bool acceptVideoFlag() const { return m_acceptVideo; }
    bool acceptAudioFlag() const { return m_acceptAudio; }
    OvWindowDisplayState &windowDisplayState() { return m_windowDisplay; }
    OvShareState &shareState() { return m_shareState; }
    OvLayoutState &layoutState() { return m_windowDisplay.layout; }
    OvAnnotationActionState &annotationActionState() { return m_windowDisplay.annotationAction; }

    // --- Setters and call roads ---
    void makeCall(const OvMakeCallInfo &info);
    void dial();
    void setAcceptCallInfo(bool audioMute, bool videoMute);
    void setConfState(const RookSDK::OvCallStateInfo &state);
    void setConfMember(const OvConfSummary &summary);
    void setConfMgmtInfo(const RookSDK::OvConfMgmtInfo &mgmt);
    void setConfProperty(const RookSDK::OvConfProperty &property);
    void setMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info);
    void setWatermarkInformation(const RookSDK::OvWatermarkInfo &info);
    void setDeviceConfig(const OvMeetingCallInfo &record);
    void clientConfigChanged(const RookSDK::OvClientConfigResult &result);
    void setInviteInfo(const OvInviteInfo &invite);
    void setMeetingConfig(const OvMeetingConfig &config);
    void setViewConfig(const OvViewConfig &config);
    void setWindowMode(int mode);
    void setCloseFrom(int form);
    void setAcceptVideoFlag(bool on);
    void setAcceptAudioFlag(bool on);
    void setHandupState(OvMK::OvConfMicMuteFlag flag);

    // --- Decisions ---
    bool shouldShowSuspendedWindow() const;
    bool isHostOrOwnRoom(bool loose) const;
    bool isTranslucentVideoWindowEnabled() const;
    bool isContentInSingleWindow() const;
    bool hasInstantRoomInfo() const;
    bool mayEndForAll() const;
    bool mayOpenSharePicker(bool callerFlag) const;

    // --- Local camera and microphone, warnings, stream grouping ---
    void audioOperation(bool sync);
    void videoOperation(const OvLocalVideoInfo &record, int operation);
    void syncWaitingRoomAVState(bool save);
    void stopAudioCapture();
    void setAudioCaptureOption(int bits, bool received);
    void setMicEnergyReported(int level);
    bool needPoppedUpDetectSpeaker(const QVector<RookSDK::OvSpeakersInfoPut> &speakers);
    bool shouldShowCpuOverloadNotice(int appCpu, int systemCpu, int appMem, int systemMem);
    void changeCallModeIfNeeded(int callIndex, RookSDK::OvCallMode callMode, const std::string &reason);
    void onVideoStreamChanged(const std::vector<RookSDK::OvVideoStreamInfo> &streams,
                              const OriginOf &originOf, QMap<int, OvLayoutResponse> &responses);

    // --- Builders ---
    OvMakeCallInfo newMakeCallInfo(const OvAwakeEvent *event) const;
    // The host-control page's address; empty when the engine or the server gave none.
    QString confMgmtUrl() const;
    QString callCenterUrl() const;
    void meetingInfoForDisplay(QVariantMap &out) const;
    QString meetingNumberForDisplay() const;
    QString compereHostNumber() const;

private:
    static qint64 nowMs();
    void initLocalVideoInfo();
    void rememberLocalChoices();
    void startCall();
    void onConnected(const RookSDK::OvCallStateInfo &state);
    void updatePageCount();
    void refreshVideoState();
    bool isLocalCallUri(const QString &callUri) const;

    RookSdkAdaptor *m_adaptor;
    RookSDK::OvConfProperty m_confProperty;
    OvCallStateRecord m_confState;
    int m_windowMode = OvMK::OvMeetingMode_Normal;
    OvViewConfig m_viewConfig;
    OvViewConfig m_previousViewConfig;
    OvMeetingConfig m_meetingConfig;
    OvMeetingConfig m_previousMeetingConfig;
    OvLocalVideoInfo m_localVideo;
    OvMeetingCallInfo m_call;
    OvInviteInfo m_invite;
    int m_closeFrom = OvMK::OvMeetingWindowCloseForm_FromNone;
    RookSDK::OvWatermarkInfo m_watermark;
    OvShareState m_shareState;
    RookSDK::OvMeetingRoomInfoForInstant m_instantRoom;
    bool m_speakerWarningArmed = false;
    bool m_speakerWarningShown = false;
    qint64 m_micEnergyReports = 0;
    qint64 m_lastHundredthReportMs = 0;
    OvMK::CallReason m_callReason = OvMK::CR_None;
    OvWindowDisplayState m_windowDisplay;
    qint64 m_callStartSeconds = 0;
    bool m_cpuNoticeArmed = true;
    bool m_forceSync = false;
    int m_lastVideoOperation = 0;
    bool m_audioCaptureStopped = false;
    bool m_acceptVideo = true;
    bool m_acceptAudio = true;
};

// The first screen that is not the primary one, or null.
QScreen *firstNonPrimaryScreen();

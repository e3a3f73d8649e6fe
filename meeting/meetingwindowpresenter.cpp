#include "meetingwindowpresenter.h"

#include "meetingstatewidget.h"
#include "meetingwindow.h"

#include <guithread.h>
#include <imeetingcontroller.h>
#include <logging.h>
#include <ovmeetingdataprovider.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <whiteboardpresenter.h>

MeetingWindowPresenter::MeetingWindowPresenter(RookSdkAdaptor *adaptor, IMeetingController *controller,
                                               MeetingWindow *window)
    : QObject(window)
    , m_adaptor(adaptor)
    , m_controller(controller)
    , m_window(window)
{}

WhiteboardPresenter *MeetingWindowPresenter::makeWhiteboardPresenter() const
{
    return new WhiteboardPresenter(m_adaptor);
}

void MeetingWindowPresenter::connectEngineSignals(bool withCaptionLanguage)
{
    mustBeOnGuiThread("MeetingWindowPresenter::connectEngineSignals");
    RookSdkAdaptor *a = m_adaptor;
    MeetingWindow *w = m_window;
    connect(a, &RookSdkAdaptor::sigCallError, w, &MeetingWindow::onCallError);
    connect(a, &RookSdkAdaptor::sigRosterChanged, w, &MeetingWindow::onRosterChanged);
    connect(a, &RookSdkAdaptor::sigOnAppWindowCaptureState, w, &MeetingWindow::onAppWindowCaptureState);
    connect(a, &RookSdkAdaptor::sigOnAppWindowCaptureState_NoExternalScreen, w,
            &MeetingWindow::onAppWindowCaptureState_NoExternalScreen);
    connect(a, &RookSdkAdaptor::sigVideoStateChanged, w, &MeetingWindow::onVideoStateChanged);
    connect(a, &RookSdkAdaptor::sigNetworkIndicatorLevel, w, &MeetingWindow::onNetworkIndicatorLevel);
    connect(a, &RookSdkAdaptor::sigKickOut, w, &MeetingWindow::onKickOut);
    connect(a, &RookSdkAdaptor::sigContentStateChanged, w, &MeetingWindow::onContentStateChagend);
    connect(a, &RookSdkAdaptor::sigWhiteboardStart, w, &MeetingWindow::onWhiteboardStart);
    connect(a, &RookSdkAdaptor::sigWhiteboardStop, w, &MeetingWindow::onWhiteboardStop);
    connect(a, &RookSdkAdaptor::sigAnnotationStart, w, &MeetingWindow::onAnnotationStart);
    connect(a, &RookSdkAdaptor::sigAnnotationStoped, w, &MeetingWindow::onAnnotationStop);
    connect(a, &RookSdkAdaptor::sigRecordErrorResponse, w, &MeetingWindow::onSRecordErrorRecvdata);
    connect(a, &RookSdkAdaptor::sigRecvLiveNotification, w, &MeetingWindow::onLiveStateChanged);
    connect(a, &RookSdkAdaptor::sigOnInformation, w, &MeetingWindow::onInformationResult);
    connect(a, &RookSdkAdaptor::sigInOutReminder, w, &MeetingWindow::onInOutReminder);
    connect(a, &RookSdkAdaptor::sigCochairResult, w, &MeetingWindow::onHostOrCochairResult);
    connect(a, &RookSdkAdaptor::sigHostByPWResult, w, &MeetingWindow::onHostOrCochairResult);
    connect(a, &RookSdkAdaptor::sigMeetingControlMuteResult, w, &MeetingWindow::onMeetingControlMuteResult);
    connect(a, &RookSdkAdaptor::sigMeetingControlNameModify, w,
            &MeetingWindow::onMeetingControlNameChangable);
    connect(a, &RookSdkAdaptor::sigModifyUserNameInMeetingResult, w,
            &MeetingWindow::onModifyUserNameInMeetingResult);
    connect(a, &RookSdkAdaptor::sigMeetingControlConfig, w, &MeetingWindow::onGetMeetingControlConfigResult);
    connect(a, &RookSdkAdaptor::sigUserInfoByNumberResult, w, &MeetingWindow::onUserInfoByNumber);
    connect(a, &RookSdkAdaptor::sigSensitiveWords, w, &MeetingWindow::onGetSensitiveWords);
    connect(a, &RookSdkAdaptor::sigEndConlictMeeting, w, &MeetingWindow::onEndConlictMeeting);
    connect(a, &RookSdkAdaptor::sigQueryMeetingConlictInfo, w, &MeetingWindow::onQueryMeetingConlictInfo);
    connect(a, &RookSdkAdaptor::sigMeetingControlEnableSort, w, &MeetingWindow::onMeetingControlEnableSort);
    connect(a, &RookSdkAdaptor::sigMeetingControlMuteChange, w, &MeetingWindow::onMeetingControlMuteChange);
    connect(a, &RookSdkAdaptor::sigSyncMuteStatus, w, &MeetingWindow::onSyncMuteStatus);
    connect(a, &RookSdkAdaptor::sigMeetingControlVideoMuteActionChange, w,
            &MeetingWindow::meetingControlVideoMuteAction);
    connect(a, &RookSdkAdaptor::sigHowlingDetected, w, &MeetingWindow::onHowlingDetected);
    connect(a, &RookSdkAdaptor::sigMeetingInvitedPermission, w,
            &MeetingWindow::on_sigMeetingInvitedPermission);
    connect(a, &RookSdkAdaptor::sigAICaptionInfoChanged, w, &MeetingWindow::onAICaptionInfoChanged);
    connect(a, &RookSdkAdaptor::sigAITransMeetingNoteChanged, w, &MeetingWindow::onAITransMeetingNoteChanged);
    connect(a, &RookSdkAdaptor::sigConfCaptionChanged, w, &MeetingWindow::onConfCaptionChanged);
    connect(a, &RookSdkAdaptor::sigDeviceError, w, &MeetingWindow::onDeviceError);
    // One connection for the window's life: the howling guard reads the volume only while it is active.
    connect(a, &RookSdkAdaptor::sigAudioVolumeChanged, this,
            [this](RookSDK::OvAudioDataType type, bool) { emit speakerVolumeChanged(int(type)); });
    connect(a, &RookSdkAdaptor::sigGetParticipantInfo, this, [this](const RookSDK::OvCallableInfo &info) {
        emit participantInfo(
            RookSdkConvert::fromUtf8(info.callUri), RookSdkConvert::fromUtf8(info.displayName),
            RookSdkConvert::fromUtf8(info.pictureUrl), RookSdkConvert::fromUtf8(info.deviceType));
    });
    if (withCaptionLanguage)
        connect(a, &RookSdkAdaptor::sigAICaptionLanguageSupportResult, w,
                &MeetingWindow::_onRefreshAISubtitleView);
}

void MeetingWindowPresenter::hangUp()
{
    logMessage("UI", 2, "%s", "MeetingWindowPresenter::hangUp");
    m_adaptor->dropCall();
}

void MeetingWindowPresenter::startPlayWavFile(const QString &path, bool loop)
{
    m_adaptor->startPlayWavFile(path, loop ? 0 : 1);
}

void MeetingWindowPresenter::stopPlayWavFile()
{
    m_adaptor->stopPlayWavfile();
}

void MeetingWindowPresenter::queryParticipantInfo(const QString &callUri)
{
    m_adaptor->queryParticipantInfo(callUri.toUtf8().constData());
}

void MeetingWindowPresenter::stopCameraAndPreview()
{
    m_adaptor->clearLocalPreview();
    m_adaptor->stopCamera(true);
}

void MeetingWindowPresenter::stopCamera()
{
    m_adaptor->stopCamera(true);
}

void MeetingWindowPresenter::rejectCall()
{
    m_adaptor->rejectCall();
}

void MeetingWindowPresenter::endMeetingForAll(const QString &confNumber, const QString &meetingId)
{
    m_adaptor->endMeeting(confNumber.toUtf8().constData(), meetingId.toUtf8().constData());
}

void MeetingWindowPresenter::queryMeetingConflictInfo()
{
    m_adaptor->queryMeetingConlictInfo();
}

void MeetingWindowPresenter::logout()
{
    m_adaptor->logout();
}

void MeetingWindowPresenter::enableAudioDumps(const QString &folder)
{
    m_adaptor->enableAEDumper(folder.toLocal8Bit().constData(), 500);
}

bool MeetingWindowPresenter::isMyMeetingRoom(const QString &number) const
{
    return m_adaptor->isMyMeetingRoom(number);
}

QString MeetingWindowPresenter::chatPageUrl() const
{
    return m_adaptor->getIMH5Url();
}

int MeetingWindowPresenter::accountNumber() const
{
    return m_adaptor->userId.load();
}

QString MeetingWindowPresenter::localCallUri() const
{
    return m_adaptor->getCallUri();
}

void MeetingWindowPresenter::setAICaptionLanguage(int language)
{
    m_adaptor->setAICaptionLanguage(RookSDK::OvAICaptionLanguage(language));
}

bool MeetingWindowPresenter::englishCaptionsAllowed() const
{
    return !m_adaptor->enterpriseConfig().disableEnglishCaption;
}

void MeetingWindowPresenter::leaveForAnotherMeeting()
{
    m_adaptor->stopCamera(true);
    m_adaptor->dropCall();
}

void MeetingWindowPresenter::resumeContentCapture()
{
    m_adaptor->resumeContentCapture();
}

void MeetingWindowPresenter::stopAnnotation()
{
    m_adaptor->stopAnnotation();
}

void MeetingWindowPresenter::releaseMeetingState()
{
    m_adaptor->hostByPassword.store(false);
    m_adaptor->coChair.store(false);
    m_adaptor->meetingControlConfig.flag1.store(false);
    m_adaptor->needSpeakerChanged(false);
}

bool MeetingWindowPresenter::virtualBackgroundUsable() const
{
    return m_adaptor->aiVideoCanUse();
}

bool MeetingWindowPresenter::isLocalUserHost(const QString &callNumber) const
{
    return m_adaptor->isMyMeetingRoom(callNumber) || m_adaptor->isMeetingHost();
}

void MeetingWindowPresenter::connectStatePages(MeetingStateWidget *pages)
{
    RookSdkAdaptor *a = m_adaptor;
    connect(pages, &MeetingStateWidget::sigWaitingMicMuteRequested, a,
            [a](bool mute) { a->setMicMute(mute, true); });
    connect(pages, &MeetingStateWidget::sigWaitingVideoMuteRequested, a,
            [a](bool mute) { a->setVideoMute(mute); });
    connect(pages, &MeetingStateWidget::sigLatestMeetingRequested, a,
            [a] { a->requestingTheLatestMeetingInterFace(); });
    connect(pages, &MeetingStateWidget::sigInstantRoomInfoRequested, a,
            [a](const QString &number, const QString &meetingId, const QString &scheduleId) {
                a->getMeetingRoomInfoForInstant(number, meetingId, scheduleId, true);
            });
    connect(a, &RookSdkAdaptor::sigLatestMeeting, pages,
            [pages](const RookSDK::OvTheLatestMeetingResult &result) {
                pages->onLatestMeeting(result.code, result.startTime);
            });
    connect(a, &RookSdkAdaptor::sigMeetingRoomInfoForInstant, pages,
            [pages](const RookSDK::OvMeetingRoomInfoForInstant &info) {
                pages->onMeetingRoomInfoForInstant(info.code, RookSdkConvert::fromUtf8(info.subject));
            });
}

bool MeetingWindowPresenter::isMicMuted() const
{
    return m_adaptor->isMicMuted();
}

void MeetingWindowPresenter::startCamera()
{
    m_adaptor->startCamera(false, 1);
}

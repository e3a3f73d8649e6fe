// The call road: ringing, placing, offering, accepting and rejecting calls, the engine's call states,
// failures and the meeting password, ending and leaving, and the updates while connected.
#include "invitedcallingdialog.h"
#include "meetingnotifywidget.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <annotationhandler.h>
#include <applanguage.h>
#include <applyrequesetdetaildialog.h>
#include <audiomanager.h>
#include <audiomodedialog.h>
#include <cachekeys.h>
#include <closemeetingalert.h>
#include <dialogfactory.h>
#include <edition.h>
#include <errorcodehelper.h>
#include <guithread.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <logging.h>
#include <meetingcontrolmanager.h>
#include <meetingsettings.h>
#include <ovavatarcache.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovcontentzoommanager.h>
#include <oveventbus.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <quickapplication.h>
#include <recordpresenter.h>
#include <recordview.h>
#include <sharetoolbar.h>
#include <systemsettingsopener.h>
#include <translateadapator.h>
#include <uidelay.h>
#include <videocapturemanager.h>
#include <waitingroombubbleview.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kFailureEndDelayMs = 3000;
constexpr int kConferenceEndDelayMs = 1000;
constexpr int kPasswordPageDelayMs = 500;
constexpr int kConnectedFollowUpMs = 500;
constexpr int kQuitDelayMs = 500;
constexpr int kLastTimeEverySeconds = 30;
constexpr int kLeavePromptHeightEnglish = 188;

QString callText(const RookSDK::OvString &text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

QString twoDigits(qint64 value)
{
    return value < 10 ? QStringLiteral("0%1").arg(value) : QStringLiteral("%1").arg(value);
}

ISystemSettingsOpener *&currentSettingsOpener()
{
    static SystemSettingsOpener logging([](const QString &line) {
        const QByteArray text = line.toUtf8();
        logMessage("UI", 2, "%s", text.constData());
    });
    static ISystemSettingsOpener *current = &logging;
    return current;
}

} // namespace

void MeetingWindow::setSystemSettingsOpener(ISystemSettingsOpener *opener)
{
    static ISystemSettingsOpener *const standard = currentSettingsOpener();
    currentSettingsOpener() = opener ? opener : standard;
}

QString meetingClockText(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    if (hours < 1)
        return QStringLiteral("%1:%2").arg(twoDigits(minutes), twoDigits(rest));
    return QStringLiteral("%1:%2:%3").arg(twoDigits(hours), twoDigits(minutes), twoDigits(rest));
}

MeetingFailureRoad meetingFailureRoad(int sdkError, const QString &reason)
{
    if (sdkError == 1005 || sdkError == 1010 || reason == QLatin1String("InvalidConfPasswd"))
        return MeetingFailureRoad::Password;
    if (sdkError == 1002 || sdkError == 1006 || reason == QLatin1String("SIG:491"))
        return MeetingFailureRoad::Refused;
    if (reason.isEmpty())
        return MeetingFailureRoad::NoReason;
    if (reason == QLatin1String("SIG:402"))
        return MeetingFailureRoad::CameraRequired;
    if (reason == QLatin1String("CHARGE:670"))
        return MeetingFailureRoad::Conflict;
    if (reason == QLatin1String("CHARGE:671"))
        return MeetingFailureRoad::NotStarted;
    if (reason == QLatin1String("SIG:422"))
        return MeetingFailureRoad::Quiet;
    if (reason == QLatin1String("STATE:200"))
        return MeetingFailureRoad::NormalEnd;
    return MeetingFailureRoad::Worded;
}

// --- Ringing ---

void MeetingWindow::startPlayAudioRing(const QString &path, bool loop)
{
    m_engine->startPlayWavFile(path, loop);
    const QByteArray text = path.toUtf8();
    logMessage("UI", 2, "%s %s", "MeetingWindow::startPlayAudioRing", text.constData());
}

void MeetingWindow::stopPlayAudioRing()
{
    m_engine->stopPlayWavFile();
    logMessage("UI", 2, "%s", "MeetingWindow::stopPlayAudioRing");
}

// --- Placing, offering, accepting ---

// Another meeting starts in this window: the wrong-password count, the in-call mark and the black page of a
// call-centre failure belong to the previous one.
void MeetingWindow::resetForNewCall()
{
    m_invalidPasswordCount = 0;
    m_inCall = false;
    m_stateWidget->setStyleSheet(QString());
}

void MeetingWindow::_handleCallStarted()
{
    // The kit announces only calls to another number: a re-dial with a password keeps counting.
    resetForNewCall();
    m_hostButtonMark = false;
    m_stateWidget->setPage(MeetingStateWidget::Outgoing);
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    fillCallingPage(QString(), OvAvatarCache::placeholderAvatarPath(call.callType),
                    !call.title.isEmpty() ? call.title : call.name);
    show();
    startPlayAudioRing(ringSoundPath(), true);
    _setBottomBarVisible(false);
}

void MeetingWindow::_handleCallInvited()
{
    startPlayAudioRing(ringSoundPath(), true);
    const OvInviteInfo invite = dataProvider()->inviteInfo();
    const QString callUri = callText(invite.callInfo.callerUri);
    m_invitedCallUri = callUri;
    if (dataProvider()->callInfo().meetingId.isEmpty()) {
        m_stateWidget->setPage(MeetingStateWidget::Incoming);
        m_stateWidget->raise();
        m_stateWidget->setCallerName(invite.displayName);
        show();
    } else {
        releasePopup(m_invitedDialog);
        m_invitedDialog = new InvitedCallingDialog(nullptr);
        m_invitedDialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_invitedDialog->setInvitation(invite.displayName, callUri, invite.videoMute, invite.audioMute);
        connect(m_invitedDialog, &InvitedCallingDialog::accepted, this,
                &MeetingWindow::acceptInvitationInCall);
        connect(m_invitedDialog, &InvitedCallingDialog::rejected, this, [this] { controller->rejectCall(); });
        const QRect area = m_invitedDialog->screen()->availableGeometry();
        m_invitedDialog->adjustSize();
        m_invitedDialog->move(area.center() - m_invitedDialog->rect().center());
        m_invitedDialog->show();
    }
    m_engine->queryParticipantInfo(callUri);
}

void MeetingWindow::acceptInvitationFromPage()
{
    resetForNewCall();
    const OvInviteInfo invite = dataProvider()->inviteInfo();
    controller->acceptCall(invite.videoMute, invite.audioMute);
}

void MeetingWindow::acceptInvitationInCall()
{
    if (!m_invitedDialog)
        return;
    resetForNewCall();
    const bool videoMute = m_invitedDialog->videoMute();
    const bool audioMute = m_invitedDialog->audioMute();
    releasePopup(m_invitedDialog);
    controller->acceptCall(videoMute, audioMute);
    m_relayoutAfterAccept = true;
    _handleRestoreRequested();
}

void MeetingWindow::onParticipantInfo(const QString &callUri, const QString &displayName,
                                      const QString &pictureUrl, const QString &deviceType)
{
    // Answers to other queries (avatars of the grid, the roster) are not the caller's.
    if (callUri != m_invitedCallUri)
        return;
    const QString placeholder = OvAvatarCache::placeholderAvatarPath(deviceType);
    if (m_invitedDialog) {
        m_invitedDialog->setCallerAvatar(!pictureUrl.isEmpty() ? pictureUrl : placeholder);
    } else if (m_stateWidget->page() == MeetingStateWidget::Incoming) {
        const QString name = !displayName.isEmpty() ? displayName : dataProvider()->inviteInfo().displayName;
        m_stateWidget->setCallerName(name);
        m_stateWidget->setCallerAvatarFallback(placeholder);
        m_stateWidget->setCallerAvatar(!pictureUrl.isEmpty() ? pictureUrl : placeholder, name);
    }
}

void MeetingWindow::fillCallingPage(const QString &avatarUrl, const QString &placeholder,
                                    const QString &displayName)
{
    const QString name = !displayName.isEmpty() ? displayName : dataProvider()->callInfo().number;
    m_stateWidget->setCalleeAvatarFallback(placeholder);
    m_stateWidget->setCalleeAvatar(!avatarUrl.isEmpty() ? avatarUrl : placeholder, name);
    m_stateWidget->setCalleeName(name);
}

void MeetingWindow::onUserInfoByNumber(const MeetingUserInfo &result)
{
    const QString &number = result.number;
    const QString &name = result.displayName;
    const QString &avatar = result.avatarUrl;
    const QString &numberType = result.numberType;
    const QString placeholder = OvAvatarCache::placeholderAvatarPath(numberType);
    const QByteArray numberText = number.toUtf8();
    const QByteArray avatarText = avatar.toUtf8();
    if (result.code != 0) {
        logMessage("UI", 2, "Call: %s code:%d avatar:%s ", "MeetingWindow::onUserInfoByNumber", result.code,
                   avatarText.constData());
        if (result.usePlaceholder)
            fillCallingPage(avatar, placeholder, name);
        return;
    }
    const QByteArray nameText = name.toUtf8();
    const QByteArray typeText = numberType.toUtf8();
    logMessage("UI", 2, "Call: %s displayName:%s, avatar:%s, callNumber:%s, numberType:%s",
               "MeetingWindow::onUserInfoByNumber", nameText.constData(), avatarText.constData(),
               numberText.constData(), typeText.constData());
    fillCallingPage(avatar, placeholder, name);
    if (numberType == QLatin1String("CONFERENCE"))
        return;
    // A point-to-point call shows the local camera while it rings.
    if (dataProvider()->localVideoInfo().vm) {
        m_engine->stopCamera();
        m_toolBarController->setCameraState(true);
    } else {
        m_engine->startCamera();
        m_toolBarController->setCameraState(false);
    }
}

void MeetingWindow::_handleInviteCanceled()
{
    stopPlayAudioRing();
    if (!dataProvider()->callInfo().meetingId.isEmpty())
        releasePopup(m_invitedDialog);
    else
        m_stateWidget->setPage(MeetingStateWidget::None);
}

void MeetingWindow::_handleAcceptCall(bool begin)
{
    if (begin) {
        if (m_applyRequestDialog)
            m_applyRequestDialog->close();
        m_dialogFactory->hideDialog(HostRequestsCamera);
        m_dialogFactory->closeDialog(HowlingDetected);
        m_toolBarController->setButtonSetFlags(false, false);
        notifyWindows(WindowEvent_CallCenterClosed, 0);
        // The accepted call is another meeting: its chat starts afresh.
        IMManager::instance()->reset();
        QuickApplication::publishEvent(QByteArrayLiteral("sigUpdateCloudRecordingStateWhenAcceptedCall"), 0,
                                       true);
        QuickApplication::publishEvent(QByteArrayLiteral("sigAcceptCall"), 0, true);
        stopPlayAudioRing();
        sendLayoutEvent(7);
        m_notifyWidget->repaint();
        return;
    }
    m_hostButtonMark = false;
    OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    local.audioOnly = false;
    controller->videoOperation(local, 2);
    m_toolBarController->setAudioState(local.audioMuted ? 2 : 1);
    controller->videoOperation(local, 1);
    Translate::TransLateAdapator::instance()->reset();
    releaseTranslationWindows();
    m_meetingControlManager->closeAllWindows();
}

void MeetingWindow::_handleCallRejected(bool inCall)
{
    stopPlayAudioRing();
    if (inCall)
        m_stateWidget->setPage(MeetingStateWidget::None);
    else
        _endMeeting(QStringLiteral("STATE:200"));
}

// --- Call states ---

void MeetingWindow::_handleConfState()
{
    mustBeOnGuiThread("MeetingWindow::_handleConfState");
    const OvMeetingDataProvider *data = dataProvider();
    const RookSDK::OvCallStateInfo state = data->callStateInfo().state;
    // An ended call keeps its title while its failure notice shows.
    if (state.callState != 1)
        m_ui->tv_meeting_number->setText(data->meetingNumberForDisplay());
    switch (state.callState) {
    case 0:
        _handleCallStateConnected();
        break;
    case 1:
        _handleCallStateDisconnected();
        break;
    case 2:
        if (!state.invalidPwd)
            m_stateWidget->setPage(MeetingStateWidget::Outgoing);
        else
            m_stateWidget->raise();
        break;
    default:
        break;
    }
}

void MeetingWindow::_handleCallStateConnected()
{
    const OvCallStateRecord record = dataProvider()->callStateInfo();
    if (record.stateChanged)
        m_invalidPasswordCount = 0;
    // A later failure belongs to this call again, not to the one left for it.
    m_switchingMeeting = false;
    m_schemeAccepted = false;
    m_stateWidget->setStyleSheet(QString());
    putStatePagesIntoVideoArea();
    const QPair<QString, bool> rename = m_engine->modifyNameInfo();
    onMeetingControlNameChangable(rename.first, rename.second);
    const RookSDK::OvCallStateInfo state = record.state;
    QTimer::singleShot(uiDelayMs(kConnectedFollowUpMs), this, [this, onHold = state.onHold] {
        if (onHold)
            m_notifyWidget->close();
        else
            m_notifyWidget->setVisible(isVisible() && !isMinimized());
        logMessage("UI", 2, "%s, notify widget is visible: %d", "MeetingWindow::_handleCallStateConnected",
                   m_notifyWidget->isVisible());
    });
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
    _setBottomBarVisible(true);
    m_meetingSeconds = 0;
    m_meetingTimer->start(1000);
    if (state.confNumberMark)
        _handleOnholdState(state.onHold, callText(state.waitingTip));
    else
        QuickApplication::publishEvent(QByteArrayLiteral("sigMediaOnhold"), 0, false);
    sendLayoutEvent(0);
    if (!state.onHold && state.callNewType != 1)
        m_stateWidget->setPage(MeetingStateWidget::None);
    stopPlayAudioRing();
    _setupChat(state.onHold);
    m_inCall = true;
    m_joinSoundArmed = true;
    _refreshAudioDumper();
    _refreshTitleAndInfo();
    m_devices->refreshEnhanceVoiceButton();

    OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    int microphoneToastDelay = uiDelayMs(200);
    if (!local.vm && !local.withVideoMute && VideoCaptureManager::instance()->cameraList().isEmpty()) {
        QTimer::singleShot(uiDelayMs(200), this,
                           [this] { showToastOverBanner(tr("未检测到可用摄像头，请插入后重试")); });
        local.vm = true;
        local.audioOnly = false;
        controller->videoOperation(local, 2);
        m_devices->applyCameraState(true);
        microphoneToastDelay = uiDelayMs(2000);
    }
    if (!local.audioMuted && !local.withAudioMute && AudioManager::instance()->deviceList(1).isEmpty()) {
        QTimer::singleShot(microphoneToastDelay, this,
                           [this] { showToastOverBanner(tr("未检测到可用麦克风，请插入后重试")); });
        controller->audioOperation(true);
    }
}

void MeetingWindow::_setupChat(bool onHold)
{
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    QVariantMap info;
    info.insert(QStringLiteral("url"), m_engine->chatPageUrl());
    info.insert(QStringLiteral("isHost"),
                m_engine->isMyMeetingRoom(call.number) ? QStringLiteral("true") : QStringLiteral("false"));
    info.insert(QStringLiteral("isHold"), onHold ? QStringLiteral("true") : QStringLiteral("false"));
    info.insert(QStringLiteral("id"), QStringLiteral("windows:%1").arg(m_engine->accountNumber()));
    info.insert(QStringLiteral("meetingNumber"), call.number);
    info.insert(QStringLiteral("meetingId"), call.meetingId);
    info.insert(QStringLiteral("mpvc"), call.mpvc);
    info.insert(QStringLiteral("version"), buildNumber());
    IMManager *chat = IMManager::instance();
    chat->setBubbleSuppressed(dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting);
    chat->setMeetingWindow(this);
    chat->setMeetingInfo(info);
    chat->loadChatIfPermitted();
}

// Audio dumps hold the meeting's raw sound: they run only after the user asked for a diagnostic, and each
// connection starts without the previous call's files.
void MeetingWindow::_refreshAudioDumper()
{
    QDir folder(dumpDir());
    if (folder.exists())
        folder.removeRecursively();
    if (m_audioDumpsRequested) {
        QDir().mkpath(dumpDir());
        m_engine->enableAudioDumps(dumpDir());
    }
}

void MeetingWindow::requestAudioDiagnostic()
{
    m_audioDumpsRequested = true;
    QDir().mkpath(dumpDir());
    m_engine->enableAudioDumps(dumpDir());
    showToastOverBanner(tr("回声数据已收集 将在通话结束后自动上传"));
    controller->endMeetingUploadLog();
}

// --- Failures and the meeting password ---

void MeetingWindow::_handleCallStateDisconnected()
{
    stopPlayAudioRing();
    m_dialogFactory->hideDialog(HostRequestsCamera);
    if (m_ui->bottom_bar_holder->isVisible())
        _setBottomBarVisible(false);
    // The call's chat ends with it, also when another meeting takes its place.
    IMManager::instance()->resetChatView();
    if (m_switchingMeeting) {
        // The old call's end; the new call's own failures are shown again.
        m_switchingMeeting = false;
        controller->schemeMeetingAccept();
        return;
    }
    if (m_captionHandler)
        m_captionHandler->suspendCaptions();
    const RookSDK::OvCallStateInfo state = dataProvider()->callStateInfo().state;
    const QString reason = callText(state.disconnectReason);
    const QString description = callText(state.errorDesc);
    const MeetingFailureRoad road = meetingFailureRoad(state.sdkError, reason);
    logMessage("UI", 2, "%s error:%d road:%d", "MeetingWindow::_handleCallStateDisconnected", state.sdkError,
               int(road));
    if (road != MeetingFailureRoad::Password && road != MeetingFailureRoad::Refused && !reason.isEmpty()) {
        m_endReason = reason;
        if (reason.contains(QLatin1String("CCC")))
            m_stateWidget->setStyleSheet(QStringLiteral("QWidget{background:black}"));
        m_engine->stopCameraAndPreview();
    }
    switch (road) {
    case MeetingFailureRoad::Password:
        runPasswordRoad(state.sdkError);
        break;
    case MeetingFailureRoad::Refused:
        m_engine->stopCamera();
        m_stateWidget->setPage(MeetingStateWidget::None);
        showFailureToast(ErrorCodeHelper::instance()->callResponseDescription(state.sdkError, reason));
        QTimer::singleShot(uiDelayMs(kFailureEndDelayMs), this, &MeetingWindow::singleShotSlot);
        break;
    case MeetingFailureRoad::CameraRequired:
        m_dialogFactory->showDialog(CameraRequiredOnJoin, this);
        m_stateWidget->setPage(MeetingStateWidget::None);
        break;
    case MeetingFailureRoad::Conflict:
        m_engine->queryMeetingConflictInfo();
        break;
    case MeetingFailureRoad::NotStarted:
        m_dialogFactory->showDialog(MeetingNotStarted, this);
        break;
    case MeetingFailureRoad::Quiet:
        // The engine no longer draws the cells; their black pictures and names would linger until the end.
        m_stateWidget->setPage(MeetingStateWidget::None);
        m_videoContainer->clearCells();
        QTimer::singleShot(uiDelayMs(kFailureEndDelayMs), this, &MeetingWindow::singleShotSlot);
        break;
    case MeetingFailureRoad::NormalEnd:
        QTimer::singleShot(dataProvider()->callInfo().callType == QLatin1String("CONFERENCE")
                               ? uiDelayMs(kConferenceEndDelayMs)
                               : 1,
                           this, &MeetingWindow::singleShotSlot);
        break;
    case MeetingFailureRoad::Worded: {
        QString text = description;
        if (text.isEmpty())
            text = ErrorCodeHelper::instance()
                       ->errorDescription(reason)
                       .split(QLatin1Char('\n'))
                       .join(QStringLiteral(" \n"));
        // A reason the table does not know is still worded, with the reason for support.
        if (text.isEmpty())
            text = tr("呼叫失败（%1）").arg(reason);
        m_stateWidget->setPage(MeetingStateWidget::None);
        m_videoContainer->clearCells();
        showFailureToast(text);
        QTimer::singleShot(uiDelayMs(kFailureEndDelayMs), this, &MeetingWindow::singleShotSlot);
        break;
    }
    case MeetingFailureRoad::NoReason:
        m_stateWidget->setPage(MeetingStateWidget::None);
        showFailureToast(tr("号码不正确"));
        QTimer::singleShot(uiDelayMs(kFailureEndDelayMs), this, &MeetingWindow::singleShotSlot);
        break;
    }
    if (m_applyRequestDialog)
        m_applyRequestDialog->close();
}

void MeetingWindow::showFailureToast(const QString &text)
{
    OvToast::instance()->showStyledToast(text, m_notifyWidget, 0, QStringLiteral("#ffffff"),
                                         QStringLiteral("#000000"), true, QString(), false, QPoint());
}

void MeetingWindow::runPasswordRoad(int sdkError)
{
    QTimer::singleShot(uiDelayMs(kPasswordPageDelayMs), this, [this, sdkError] {
        m_stateWidget->setPage(sdkError == 1010 ? MeetingStateWidget::Locked : MeetingStateWidget::Password);
        m_stateWidget->raise();
    });
    if (m_invalidPasswordCount++ == 3)
        singleShotSlot();
}

void MeetingWindow::onPasswordConfirmed(const QString &password)
{
    mustBeOnGuiThread("MeetingWindow::onPasswordConfirmed");
    OvMakeCallInfo call = dataProvider()->newMakeCallInfo(nullptr);
    call.pwd = password;
    call.callMode = dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting ? 6 : 0;
    controller->makeCall(call);
    startPlayAudioRing(ringSoundPath(), true);
}

void MeetingWindow::onDialogClose(DialogStyle style)
{
    if (style == CameraRequiredOnJoin || style == MeetingNotStarted || style == ConflictMeeting)
        _endMeeting(QStringLiteral("STATE:200"));
}

void MeetingWindow::onDialogClicked(DialogStyle style, int sign)
{
    switch (style) {
    case CameraRequiredOnJoin:
        if (sign == 1) {
            OvMakeCallInfo call = dataProvider()->newMakeCallInfo(nullptr);
            call.pwd = dataProvider()->callInfo().pwd;
            call.ignoreAV = true;
            controller->makeCall(call);
        } else {
            _endMeeting(QStringLiteral("STATE:200"));
        }
        break;
    case HowlingDetected:
        if (sign == 1)
            m_devices->recoverFromHowling();
        break;
    case HostBroadcastRequired:
        onWaitingRoomCheckBtnClicked();
        break;
    case HostRequestsCamera:
        answerCameraRequest(sign == 1);
        break;
    case MeetingNotStarted:
        _endMeeting(QStringLiteral("STATE:200"));
        break;
    case ConflictMeeting:
        // The prompt's own button ends the other meeting; the answer re-dials this one.
        if (sign == 1)
            endConflictingMeeting();
        else
            _endMeeting(QStringLiteral("STATE:200"));
        break;
    case CameraPermission:
        if (sign == 1)
            currentSettingsOpener()->open(QStringLiteral("ms-settings:privacy-webcam"));
        break;
    case MicrophonePermission:
        if (sign == 1)
            currentSettingsOpener()->open(QStringLiteral("ms-settings:privacy-microphone"));
        break;
    default:
        break;
    }
}

// --- Ending ---

void MeetingWindow::_endMeeting(const QString &reason)
{
    // The first end wins: a late answer must neither overwrite the reason nor report the end again.
    if (m_endReported)
        return;
    m_endReported = true;
    OvCache::instance()->set(reason, cacheKeyMeetingResumeEndReason());
    m_finishing = true;
    m_callEnded = true;
    if (dataProvider()->meetingConfig().quitWhenCallFinish) {
        hide();
        QTimer::singleShot(uiDelayMs(kQuitDelayMs), this, &QCoreApplication::quit);
        return;
    }
    controller->finishMeeting(reason);
}

void MeetingWindow::singleShotSlot()
{
    mustBeOnGuiThread("MeetingWindow::singleShotSlot");
    releasePopup(m_closeAlert);
    m_finishing = true;
    const QString reason = m_endReason.isEmpty() ? QStringLiteral("call_disconnected") : m_endReason;
    OvCache::instance()->set(reason, cacheKeyMeetingResumeEndReason());
    _endMeeting(reason);
}

void MeetingWindow::onOutgoingHangup()
{
    m_finishing = true;
    stopPlayAudioRing();
    m_engine->stopCameraAndPreview();
    m_engine->hangUp();
    _endMeeting(QStringLiteral("STATE:200"));
}

// --- Leaving ---

void MeetingWindow::_leaveByButton()
{
    m_userClosing = false;
    if (!groupAllowsLeaving())
        return;
    _leaveMeeting(dataProvider()->mayEndForAll());
}

void MeetingWindow::onCloseAction()
{
    mustBeOnGuiThread("MeetingWindow::onCloseAction");
    m_userClosing = true;
    if (!groupAllowsLeaving())
        return;
    _leaveMeeting(true);
}

void MeetingWindow::closeEvent(QCloseEvent *event)
{
    handlePassiveClose();
    BaseFramelessWidget::closeEvent(event);
}

void MeetingWindow::handlePassiveClose()
{
    const int origin = dataProvider()->closeFrom();
    logMessage("UI", 2, "Meeting: close from %d", origin);
    if (origin != 0 || m_finishing || controller->isFinished())
        return;
    m_userClosing = true;
    if (!groupAllowsLeaving())
        return;
    _leaveMeeting(false);
}

void MeetingWindow::_handleCloseWindow()
{
    logMessage("UI", 2, "%s %d--1", "MeetingWindow::_handleCloseWindow", dataProvider()->closeFrom());
    close();
}

void MeetingWindow::_leaveMeeting(bool withPrompt)
{
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    const int participants = call.conf.info.totalEpCount;
    if (!withPrompt) {
        confirmLeaveWhileRecording(false);
        return;
    }
    releasePopup(m_closeAlert);
    m_closeAlert = new CloseMeetingAlert(this);
    if (currentAppLanguage() == QLatin1String("en_US"))
        m_closeAlert->setFixedHeight(kLeavePromptHeightEnglish);
    int form = 0;
    if (!m_userClosing && dataProvider()->isHostOrOwnRoom(false) && participants >= 2)
        form = m_engine->isMyMeetingRoom(call.number) ? 1 : 2;
    m_closeAlert->showWithType(form, [this](int result) {
        if (result == 1 || result == 2)
            confirmLeaveWhileRecording(result == 2);
    });
}

void MeetingWindow::confirmLeaveWhileRecording(bool endForAll)
{
    // Only a cloud recording this user asked for needs the recording view; its "realCloseMeeting" then
    // completes the leave.
    if (!m_recordView->presenter()->recordFlag(5)) {
        _realCloseMeeting(endForAll);
        return;
    }
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    m_recordView->confirmLeaveWhileRecording(endForAll, call.conf.info.totalEpCount, call.conf.onHold,
                                             recordingContext().dialogParent, this);
}

void MeetingWindow::_realCloseMeeting(bool endForAll)
{
    stopPlayAudioRing();
    m_engine->rejectCall();
    m_videoContainer->clearCells();
    m_finishing = true;
    OvCache::instance()->set(m_liveMode ? QStringLiteral("STATE:200") : QStringLiteral("from close dialog"),
                             cacheKeyMeetingResumeEndReason());
    m_engine->stopCameraAndPreview();
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    if (endForAll)
        m_engine->endMeetingForAll(call.number, call.meetingId);
    else
        m_engine->hangUp();
    setMouseTracking(false);
    if (m_liveMode)
        controller->closeLive();
    _endMeeting(QStringLiteral("STATE:200"));
}

void MeetingWindow::onKickOut()
{
    onCloseShare(2);
}

void MeetingWindow::onLeaveMeetingFromWaitingRoom()
{
    if (!groupAllowsLeaving())
        return;
    _leaveMeeting(false);
}

// --- Updates while connected ---

// The engine asked for audio only (its reason 717 on an audio call) or lifted it (718).
void MeetingWindow::_handleCallModeChanged()
{
    const OvMK::CallReason request = dataProvider()->callReason();
    const int callMode = dataProvider()->callInfo().callMode;
    OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    int kind = -1;
    if (request == OvMK::CR_SIG_717 && callMode == 1) {
        local.vm = true;
        local.audioOnly = true;
        kind = 1;
    } else if (request == OvMK::CR_SIG_718) {
        local.vm = true;
        local.audioOnly = false;
        kind = 0;
    } else {
        return;
    }
    controller->videoOperation(local, 2);
    if (!m_audioModeDialog)
        m_audioModeDialog = new AudioModeDialog(nullptr);
    m_audioModeDialog->setMode(kind);
    m_audioModeDialog->show();
    m_audioModeDialog->raise();
}

void MeetingWindow::_handleMeetingConfig()
{
    const QString title = dataProvider()->meetingConfig().meetingTitle;
    if (title.isEmpty() || windowTitle() == title)
        return;
    const QByteArray from = windowTitle().toUtf8();
    const QByteArray to = title.toUtf8();
    logMessage("UI", 2, "%s, windowTitle:%s, meetingTitle:%s", "MeetingWindow::_handleMeetingConfig",
               from.constData(), to.constData());
    setWindowTitle(title);
}

void MeetingWindow::_handleConfMember()
{
    OvMeetingDataProvider *data = dataProvider();
    const OvMeetingCallInfo call = data->callInfo();
    const OvConfPart &conf = call.conf;
    const bool localShare = data->shareState().shareKind == 2;
    if (data->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_notifyWidget->setShareBackgroundHidden(conf.contentPresent);
        m_notifyWidget->setShareFormSuppressed(conf.contentPresent);
    }
    m_videoContainer->setFullViewZoomEnabled(conf.contentPresent);
    followMemberSummaryForMeetingBubble();
    if (!conf.contentPresent && data->layoutState().shown && !localShare) {
        AnnotationHandler::instance()->resetToolBar();
        stopLocalAnnotation(false);
    }
    m_toolBarController->setParticipantCount(conf.info.totalEpCount);
    if (m_shareToolbar)
        m_shareToolbar->setParticipantCount(conf.info.totalEpCount, m_isHost);
    if (data->isHostOrOwnRoom(true)) {
        m_toolBarController->setHostButtonBadge(conf.info.holdCount);
        if (m_waitingBubble)
            m_waitingBubble->setWaitingInfo(m_waitingCount, tr("人正在等候室"));
        if (m_shareToolbar)
            m_shareToolbar->setParticipantsBadge(conf.info.holdCount);
    }
    OvContentZoomManager::instance()->setEnabled(conf.contentPresent);
    if (m_windowMinimized && data->windowDisplayState().state != 2) {
        if (m_relayoutAfterAccept) {
            sendLayoutEvent(3);
            m_relayoutAfterAccept = false;
        }
        return;
    }
    if (conf.memberText != conf.previousMemberText && !conf.memberText.isEmpty()) {
        if (data->layoutState().contentLive != 0)
            m_videoContainer->recreateAnnotations();
        else
            stopLocalAnnotation(false);
    }
    m_layoutController->updatePageButtons();
    if (conf.info.totalDisplayPeopleNum == 1) {
        // Alone again: a locked video is released, a paged gallery goes back to its first form.
        const int mode = m_videoContainer->layoutMode();
        if (mode == 8) {
            m_layoutController->setLayout(16, true);
        } else if (!conf.onHold && data->windowMode() != OvMK::OvMeetingMode_ShareJoinMeeting) {
            if (mode == 1) {
                m_videoContainer->setPage(2);
                m_videoContainer->setLayoutMode(1, false);
            } else {
                m_videoContainer->setLayoutMode(0, false);
            }
        }
    } else {
        m_videoContainer->setPageCount(conf.pageCount);
    }
    _refreshWaitingRoomBubble(conf.info.holdCount);
    playJoinSoundIfDue(conf.info.joinedMembers.entries.size());
    const int participants = conf.info.totalEpCount;
    if (participants >= 1 && participants <= 10000)
        sendLayoutEvent(0);
}

void MeetingWindow::playJoinSoundIfDue(int entries)
{
    if (!OvCache::instance()->getBool(cacheKeyEnterSound(), true))
        return;
    if (entries == 1) {
        if (!m_severalPresent) {
            m_severalPresent = true;
            startPlayAudioRing(enterSoundPath(), false);
        }
        return;
    }
    if (m_joinSoundArmed) {
        m_joinSoundArmed = false;
        if (!m_severalPresent)
            startPlayAudioRing(enterSoundPath(), false);
    }
    m_severalPresent = entries > 1;
}

void MeetingWindow::_handleMicEnergy()
{
    m_toolBarController->setMicLevel(dataProvider()->localVideoInfo().micEnergy);
}

void MeetingWindow::_handleLocalMediaState()
{
    const OvMeetingDataProvider *data = dataProvider();
    const OvLocalVideoInfo local = data->localVideoInfo();
    const int side = data->lastVideoOperation();
    if (side == 0 || side == 1 || side == 3 || side == 4) {
        // While connected the engine's own microphone state is the truth; only a difference is news.
        const bool connected = data->callStateInfo().state.callState == 0;
        if (!connected || bool(local.audioMuted) != m_engine->isMicMuted())
            m_devices->applyMicState(local.audioMuted);
    }
    if (side == 0 || side == 2 || side == 3 || side == 5)
        m_devices->applyCameraState(local.vm);
}

void MeetingWindow::onTimerEvent()
{
    mustBeOnGuiThread("MeetingWindow::onTimerEvent");
    ++m_meetingSeconds;
    const bool onHold = dataProvider()->callInfo().conf.onHold;
    m_ui->tv_meeting_time->setText(onHold ? QString() : meetingClockText(m_meetingSeconds));
    if (m_meetingSeconds % kLastTimeEverySeconds == 0) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        logMessage("UI", 2, "resume: %s now:%lld", "MeetingWindow::onTimerEvent", now);
        OvCache::instance()->set(quint32(now), cacheKeyMeetingResumeLastTime());
    }
    // Entry 2 of the "more" menu is the remote camera.
    if (m_moreMenu)
        m_moreMenu->setItemEnabled(2, dataProvider()->windowDisplayState().byte1);
}

void MeetingWindow::onVideoStateChanged(int status)
{
    const int value = status;
    if (value == 0)
        m_notifyWidget->setNetworkNotice(QString());
    else if (value == 1)
        m_notifyWidget->setNetworkNotice(tr("本地网络不佳"));
    else if (value >= 2 && value <= 5)
        m_notifyWidget->setNetworkNotice(tr("网络状况不佳"));
}

void MeetingWindow::_handleRestoreRequested()
{
    m_windowMinimized = false;
    QTimer::singleShot(1000, this,
                       [this] { m_videoContainer->setOverlayUpdatesSuppressed(m_windowMinimized); });
    QuickApplication::publishEvent(QByteArrayLiteral("sigMeetingwindowMin"), 0, false);
    notifyWindows(WindowEvent_Restored, WindowKind_All);
    sendLayoutEvent(2);
    QTimer::singleShot(100, this, [this] {
        if (isFullScreen()) {
            activateWindow();
            showFullScreen();
        } else if (isMaximized()) {
            activateWindow();
            showMaximized();
        } else {
            handleDualShareMainWindowPos();
        }
    });
}

void MeetingWindow::callCenterPageClosed()
{
    m_notifyWidget->setPagingSuppressed(true);
    m_stateWidget->setPage(MeetingStateWidget::None);
}

void MeetingWindow::callCenterConnected()
{
    m_toolBarController->setButtonSetFlags(true, true);
    notifyWindows(WindowEvent_CallCenterConnected, 0);
    m_notifyWidget->setPagingSuppressed(true);
    const QByteArray uri = dataProvider()->callInfo().conf.callCenterCallUri.toUtf8();
    logMessage("UI", 2, "hidewebWebview cccCalluri%s", uri.constData());
    m_stateWidget->setPage(MeetingStateWidget::None);
}

void MeetingWindow::callCenterPageShown()
{
    m_toolBarController->setButtonSetFlags(true, false);
    notifyWindows(WindowEvent_CallCenterClosed, 0);
    m_stateWidget->setPage(MeetingStateWidget::CallCenter);
}

QString MeetingWindow::getCallUri() const
{
    const QString own = callText(m_mainStream.callUri);
    return !own.isEmpty() ? own : m_engine->localCallUri();
}

void MeetingWindow::sendLayoutEvent(int event)
{
    m_layoutController->handleLayoutEvent(event);
}

// The call road's reports and prompts, forwarded to its component, and the updates while connected.
#include "invitedcallingdialog.h"
#include "meetingbanner.h"
#include "meetingcallroad.h"
#include "meetinghostcontrol.h"
#include "meetingnotifywidget.h"
#include "meetingplacement.h"
#include "meetingpopup.h"
#include "meetingshare.h"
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
#include <videocapturemanager.h>
#include <waitingroombubbleview.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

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

// --- The call road's reports ---

void MeetingWindow::startPlayAudioRing(const QString &path, bool loop)
{
    m_callRoad->startPlayAudioRing(path, loop);
}

void MeetingWindow::stopPlayAudioRing()
{
    m_callRoad->stopPlayAudioRing();
}

void MeetingWindow::onParticipantInfo(const QString &callUri, const QString &displayName,
                                      const QString &pictureUrl, const QString &deviceType)
{
    m_callRoad->onParticipantInfo(callUri, displayName, pictureUrl, deviceType);
}

void MeetingWindow::onUserInfoByNumber(const MeetingUserInfo &result)
{
    m_callRoad->onUserInfoByNumber(result);
}

void MeetingWindow::onPasswordConfirmed(const QString &password)
{
    m_callRoad->onPasswordConfirmed(password);
}

void MeetingWindow::singleShotSlot()
{
    m_callRoad->singleShotSlot();
}

void MeetingWindow::onOutgoingHangup()
{
    m_callRoad->onOutgoingHangup();
}

void MeetingWindow::onCloseAction()
{
    m_callRoad->onCloseAction();
}

void MeetingWindow::onLeaveMeetingFromWaitingRoom()
{
    m_callRoad->onLeaveMeetingFromWaitingRoom();
}

void MeetingWindow::onTimerEvent()
{
    m_callRoad->onTimerEvent();
}

void MeetingWindow::callCenterPageClosed()
{
    m_callRoad->callCenterPageClosed();
}

void MeetingWindow::callCenterConnected()
{
    m_callRoad->callCenterConnected();
}

void MeetingWindow::callCenterPageShown()
{
    m_callRoad->callCenterPageShown();
}

// The meeting's prompts: each answer goes to the area that asked.
void MeetingWindow::onDialogClose(DialogStyle style)
{
    if (style == CameraRequiredOnJoin || style == MeetingNotStarted || style == ConflictMeeting)
        m_callRoad->endMeeting(QStringLiteral("STATE:200"));
}

void MeetingWindow::onDialogClicked(DialogStyle style, int sign)
{
    switch (style) {
    case CameraRequiredOnJoin:
        m_callRoad->answerCameraRequired(sign == 1);
        break;
    case HowlingDetected:
        if (sign == 1)
            m_devices->recoverFromHowling();
        break;
    case HostBroadcastRequired:
        m_hostControl->onWaitingRoomCheckBtnClicked();
        break;
    case HostRequestsCamera:
        m_hostControl->answerCameraRequest(sign == 1);
        break;
    case MeetingNotStarted:
        m_callRoad->endMeeting(QStringLiteral("STATE:200"));
        break;
    case ConflictMeeting:
        // The prompt's own button ends the other meeting; the answer re-dials this one.
        if (sign == 1)
            m_hostControl->endConflictingMeeting();
        else
            m_callRoad->endMeeting(QStringLiteral("STATE:200"));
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

void MeetingWindow::closeEvent(QCloseEvent *event)
{
    m_callRoad->handlePassiveClose();
    BaseFramelessWidget::closeEvent(event);
}

void MeetingWindow::_handleCloseWindow()
{
    logMessage("UI", 2, "%s %d--1", "MeetingWindow::_handleCloseWindow", dataProvider()->closeFrom());
    close();
}

void MeetingWindow::onKickOut()
{
    m_share->onCloseShare(2);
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
    m_banner->followMemberSummary();
    if (!conf.contentPresent && data->layoutState().shown && !localShare) {
        AnnotationHandler::instance()->resetToolBar();
        m_share->stopLocalAnnotation(false);
    }
    m_toolBarController->setParticipantCount(conf.info.totalEpCount);
    if (m_share->toolbar())
        m_share->toolbar()->setParticipantCount(conf.info.totalEpCount, m_hostControl->isHost());
    if (data->isHostOrOwnRoom(true)) {
        m_toolBarController->setHostButtonBadge(conf.info.holdCount);
        if (WaitingRoomBubbleView *bubble = m_hostControl->waitingBubble())
            bubble->setWaitingInfo(m_hostControl->waitingCount(), tr("人正在等候室"));
        if (m_share->toolbar())
            m_share->toolbar()->setParticipantsBadge(conf.info.holdCount);
    }
    OvContentZoomManager::instance()->setEnabled(conf.contentPresent);
    if (m_windowMinimized && data->windowDisplayState().state != 2) {
        if (m_callRoad->takeRelayoutAfterAccept())
            sendLayoutEvent(3);
        return;
    }
    if (conf.memberText != conf.previousMemberText && !conf.memberText.isEmpty()) {
        if (data->layoutState().contentLive != 0)
            m_videoContainer->recreateAnnotations();
        else
            m_share->stopLocalAnnotation(false);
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
    m_hostControl->refreshWaitingRoomBubble(conf.info.holdCount);
    m_callRoad->playJoinSoundIfDue(conf.info.joinedMembers.entries.size());
    const int participants = conf.info.totalEpCount;
    if (participants >= 1 && participants <= 10000)
        sendLayoutEvent(0);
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
            m_placement->placeForDualShare();
        }
    });
}

QString MeetingWindow::getCallUri() const
{
    return !m_mainStream.callUri.isEmpty() ? m_mainStream.callUri : m_engine->localCallUri();
}

void MeetingWindow::sendLayoutEvent(int event)
{
    m_layoutController->handleLayoutEvent(event);
}

// Host control as the meeting window shows it: the waiting room and its bubble, conflicting meetings, the
// host's microphone and camera orders, requests to speak, the host role, the title and renaming.
#include "meetingnotifywidget.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <applanguage.h>
#include <applyrequesetdetaildialog.h>
#include <audiomanager.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <edition.h>
#include <errorcodehelper.h>
#include <grouphandler.h>
#include <guithread.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <logging.h>
#include <meetingmuterequestdialog.h>
#include <meetingsettings.h>
#include <ovaicaptionhandler.h>
#include <ovcache.h>
#include <ovcapability.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovmeetingviewcontroller.h>
#include <ovmodifynamedialog.h>
#include <ovstatisticsmanager.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <quickapplication.h>
#include <sharingdefaults.h>
#include <uidelay.h>
#include <videocapturemanager.h>
#include <waitingroombubbleview.h>

#include <QApplication>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kWaitingBubbleMs = 20000;
constexpr int kRequesterNameWidth = 150;
constexpr int kTitleKeyBaseWidth = 150;
constexpr int kGroupNameWidth = 200;
constexpr int kTitleWidth = 220;
constexpr int kCapabilityOwnerInvite = 29;
constexpr int kWaitingCallMode = 7;
constexpr int kNotifySpeakRequest = 16;
constexpr int kNotifyListenForbidden = 64;

// The host silenced the speaker of every participant; the permission outlives one meeting window.
bool &listeningForbidden()
{
    static bool forbidden = false;
    return forbidden;
}

QString hostText(const RookSDK::OvString &text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

} // namespace

// The host-action text for a participant the host acted on; a host acting on themself gets the neutral one.
QString hostActionText(bool localIsHost, const QString &hostAction, const QString &neutral)
{
    return localIsHost ? neutral : hostAction;
}

QVariantMap unmuteRequestFromJson(const QString &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    return document.isObject() ? document.object().toVariantMap() : QVariantMap();
}

// --- Waiting room ---

void MeetingWindow::_handleOnholdState(bool onHold, const QString &tip)
{
    stopPlayAudioRing();
    QuickApplication::publishEvent(QByteArrayLiteral("sigShowCloseCloudRecordDialog"), 0, false);
    m_viewController->closeChooserIfOnHold();
    const OvMeetingDataProvider *data = dataProvider();
    const int callState = data->callStateInfo().state.callState;
    const OvMeetingCallInfo call = data->callInfo();
    const RookSDK::OvCallStateInfo state = data->callStateInfo().state;
    const bool windowModeOne = data->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting;
    if (onHold) {
        releasePopup(m_renameDialog);
        releasePopup(m_applyRequestDialog);
        m_engine->changeCallMode(kWaitingCallMode);
        if (callState != 0)
            return;
        _setBottomBarVisible(false);
        m_ui->titlebar->show();
        _setBottomBarVisible(false);
        onContentZoomEnable(false, QString());
        m_stateWidget->setPage(MeetingStateWidget::WaitingRoom);
        m_notifyWidget->hide();
        const int top = m_ui->titlebar->height();
        m_stateWidget->setGeometry(0, top, width(), height() - top);
        m_devices->restartHowlingState();
        m_videoContainer->closeFullScreenCellSaveDialog();
        if (m_moreMenu)
            m_moreMenu->hide();
        m_stateWidget->setWaitingRoomInfo(waitingRoomInfo(tip, !call.scheduleId.isEmpty()), windowModeOne);
        // Without a conference number the page asks for the instant room's subject.
        if (!hostText(state.remoteText).contains(QLatin1String("@CONFNO"))) {
            QVariantMap info;
            info.insert(QStringLiteral("Tip"), tip);
            info.insert(QStringLiteral("Title"), call.title);
            info.insert(QStringLiteral("isContentOnly"), windowModeOne);
            info.insert(QStringLiteral("MeetingId"), call.meetingId);
            info.insert(QStringLiteral("MeetingNumber"), call.number);
            m_stateWidget->setWaitingRoomInfo(info, windowModeOne);
        }
        if (m_captionHandler)
            m_captionHandler->setCaptionVisible(false, false);
        m_stateWidget->refreshWaitingMediaButtons();
        m_stateWidget->disableWaitingCamera(state.cameraDisabled);
        m_dialogFactory->closeDialog(HowlingDetected);
        m_dialogFactory->hideDialog(HostRequestsCamera);
        QCoreApplication::processEvents();
        m_videoContainer->setLayoutMode(16, false);
        applyMediaHold(true);
        _refreshToolbarAutoHide();
        return;
    }
    m_engine->changeCallMode(call.callMode);
    m_stateWidget->setPage(MeetingStateWidget::None);
    logMessage("UI", 2, "_handleOnholdState");
    if (m_captionHandler)
        m_captionHandler->setCaptionVisible(m_toolBarController->isAICaptionOn(), false);
    if (callState == 0)
        applyMediaHold(false);
    _refreshToolbarAutoHide();
}

QVariantMap MeetingWindow::waitingRoomInfo(const QString &tip, bool withSchedule) const
{
    const OvMeetingDataProvider *data = dataProvider();
    const OvMeetingCallInfo call = data->callInfo();
    QVariantMap info;
    info.insert(QStringLiteral("Tip"), tip);
    info.insert(QStringLiteral("Title"), call.title);
    info.insert(QStringLiteral("isContentOnly"), data->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting);
    if (withSchedule) {
        info.insert(QStringLiteral("Time"), data->meetingConfig().startScheduledStartTime);
        info.insert(QStringLiteral("scheduledEventId"), call.scheduleId);
        info.insert(QStringLiteral("MeetingNumber"), call.number);
        info.insert(QStringLiteral("MeetingId"), call.meetingId);
    }
    return info;
}

// Held participants keep neither their camera nor the meeting's pop-ups.
void MeetingWindow::applyMediaHold(bool hold)
{
    if (hold && dataProvider()->callInfo().callMode != 6) {
        OvLocalVideoInfo local = dataProvider()->localVideoInfo();
        local.vm = true;
        local.audioOnly = false;
        controller->videoOperation(local, 2);
    }
    QuickApplication::publishEvent(QByteArrayLiteral("sigMediaOnhold"), 0, hold);
    _applyHoldToPopups(hold);
}

void MeetingWindow::_refreshWaitingRoomBubble(int count)
{
    const bool onHold = dataProvider()->callInfo().conf.onHold;
    if (count == 0 || onHold) {
        m_waitingCount = 0;
        releaseWaitingBubble();
        return;
    }
    if (controller->isCompereWindowVisible())
        return;
    if (m_neverPrompt || !dataProvider()->isHostOrOwnRoom(true))
        return;
    if (count == m_waitingCount)
        return;
    if (count < m_waitingCount) {
        m_waitingCount = count;
        if (m_waitingBubble && m_waitingBubble->isHidden())
            return;
    } else {
        // A new rise restarts the 20 s; the replaced timer can no longer hide the newer bubble.
        if (m_bubbleTimer) {
            m_bubbleTimer->stop();
            m_bubbleTimer->deleteLater();
        }
        m_bubbleTimer = new QTimer(this);
        m_bubbleTimer->setSingleShot(true);
        connect(m_bubbleTimer, &QTimer::timeout, this, &MeetingWindow::releaseWaitingBubble);
        m_bubbleTimer->start(uiDelayMs(kWaitingBubbleMs));
        m_waitingCount = count;
    }
    if (!m_waitingBubble) {
        // Native video covers the window's own widgets: the bubble lives on the overlay above it.
        QWidget *parent = m_overlay          ? static_cast<QWidget *>(m_overlay)
                          : m_videoContainer ? static_cast<QWidget *>(m_videoContainer)
                                             : this;
        m_waitingBubble = new WaitingRoomBubbleView(parent);
        connect(m_waitingBubble, &WaitingRoomBubbleView::sigNeverPromptBtnClicked, this,
                &MeetingWindow::onWaitingRoomNeverPromptBtnClicked);
        connect(m_waitingBubble, &WaitingRoomBubbleView::sigCheckBtnClicked, this,
                &MeetingWindow::onWaitingRoomCheckBtnClicked);
        connect(m_waitingBubble, &WaitingRoomBubbleView::sigCloseBtnClicked, this,
                &MeetingWindow::onWaitingRoomCloseBtnClicked);
    }
    m_notifyWidget->stackUnder(m_waitingBubble);
    m_waitingBubble->show();
    placeWaitingBubble();
    m_waitingBubble->raise();
    m_waitingBubble->setWaitingInfo(m_waitingCount, tr("人正在等候室"));
    _setBottomBarVisible(true);
}

// Centred above the bottom bar: the toolbar does not tell where its Host button is.
void MeetingWindow::placeWaitingBubble()
{
    QWidget *parent = m_waitingBubble->parentWidget();
    int bottom = parent->height();
    QWidget *bar = m_ui->bottom_bar_holder;
    if (bar->isVisible())
        bottom = qMin(bottom, parent->mapFromGlobal(bar->mapToGlobal(QPoint(0, 0))).y());
    int y = bottom - m_waitingBubble->height();
    if (!isMaximized() && !isFullScreen())
        y -= 4;
    m_waitingBubble->move((parent->width() - m_waitingBubble->width()) / 2, y);
}

void MeetingWindow::releaseWaitingBubble()
{
    if (m_bubbleTimer) {
        m_bubbleTimer->stop();
        m_bubbleTimer->deleteLater();
        m_bubbleTimer = nullptr;
    }
    if (m_waitingBubble)
        m_waitingBubble->hide();
    releasePopup(m_waitingBubble);
}

void MeetingWindow::onWaitingRoomCheckBtnClicked()
{
    releaseWaitingBubble();
    tellWhenNoHostControl(controller->loadCompereWindow(true));
}

void MeetingWindow::tellWhenNoHostControl(bool opened)
{
    if (!opened)
        showToastOverBanner(tr("会议控制页面暂不可用"));
}

void MeetingWindow::onWaitingRoomCloseBtnClicked()
{
    releaseWaitingBubble();
}

void MeetingWindow::onWaitingRoomNeverPromptBtnClicked()
{
    releaseWaitingBubble();
    m_neverPrompt = true;
}

// --- Conflicting meetings ---

void MeetingWindow::onQueryMeetingConlictInfo(const MeetingConflictInfo &info)
{
    if (info.code != 0) {
        _endMeeting(QStringLiteral("STATE:200"));
        OvToast::instance()->showToast(m_notifyWidget,
                                       ErrorCodeHelper::instance()->loginErrorDescription(info.code));
        return;
    }
    _showConflictMeetingDialog(info.meetingId, info.number, info.title);
}

void MeetingWindow::_showConflictMeetingDialog(const QString &meetingId, const QString &number,
                                               const QString &title)
{
    m_conflictMeetingId = meetingId;
    QVariantMap params;
    params.insert(QStringLiteral("meetingid"), meetingId);
    params.insert(QStringLiteral("number"), number);
    params.insert(QStringLiteral("title"), title);
    m_dialogFactory->showDialogWithParams(ConflictMeeting, this, params);
}

void MeetingWindow::endConflictingMeeting()
{
    m_engine->endConflictMeeting(m_conflictMeetingId);
}

void MeetingWindow::onEndConlictMeeting(int code)
{
    if (code != 0) {
        _endMeeting(QStringLiteral("STATE:200"));
        OvToast::instance()->showToast(m_notifyWidget,
                                       ErrorCodeHelper::instance()->loginErrorDescription(code));
        return;
    }
    // The re-dial takes the user's own default devices, not those of the refused call, and does not ring.
    OvMakeCallInfo call = dataProvider()->newMakeCallInfo(nullptr);
    call.pwd.clear();
    call.vm = isCameraMuteDefault();
    call.am = isMicMuteDefault();
    controller->makeCall(call);
}

// --- Microphone and camera under the host ---

void MeetingWindow::_handleAudioState(bool updateShareToolbar)
{
    Q_UNUSED(updateShareToolbar)
    switch (dataProvider()->confInfoToSdkRecord().previousMuteFlag) {
    case OvMK::CMF_None:
        m_toolBarController->setAudioState(m_engine->isMicMuted() ? 2 : 1);
        break;
    case OvMK::CMF_Mute:
        m_toolBarController->setAudioState(4);
        showLightToast(tr("发言请求已发送，请等待主持人同意"), true);
        break;
    case OvMK::CMF_RequestUnMute:
    case OvMK::CMF_UnMute:
        m_toolBarController->setAudioState(3);
        break;
    }
}

void MeetingWindow::_handleConfMgmt()
{
    const OvMeetingDataProvider *data = dataProvider();
    const OvConfMgmtState state = data->confInfoToSdkRecord();
    const OvMeetingCallInfo call = data->callInfo();
    const OvLocalVideoInfo local = data->localVideoInfo();
    if (state.mgmt.groups.size() > 0) {
        connectGroupHandler();
        m_devices->restartHowlingState();
        m_dialogFactory->closeDialog(HowlingDetected);
    }
    const QString chairman = hostText(call.conf.info.chairman);
    if (!chairman.isEmpty() && chairman == hostText(local.callUri) && m_videoContainer->layoutMode() == 8)
        m_layoutController->setLayout(0, true);
    m_notifyWidget->setElementVisible(5, !chairman.isEmpty(), QString());
    const bool muted = m_engine->isMicMuted();
    switch (state.muteFlag) {
    case OvMK::CMF_None:
        if (data->audioCaptureStopped() && !muted)
            break;
        m_toolBarController->setAudioState(muted ? 2 : 1);
        if (state.policyPresent && !call.conf.onHold && !m_windowMinimized) {
            const bool host = m_engine->isMeetingHost();
            showLightToast(muted ? hostActionText(host, tr("您已被主持人静音"), tr("麦克风已静音"))
                                 : hostActionText(host, tr("您已被主持人取消静音"), tr("麦克风已开启")),
                           true);
        }
        break;
    case OvMK::CMF_Mute:
        m_toolBarController->setAudioState(3);
        if (state.policyPresent)
            showLightToast(tr("主持人已强制静音，如需发言，请点击\"举手发言\"按钮请求主持人同意"), true);
        break;
    case OvMK::CMF_UnMute:
        if (data->audioCaptureStopped() || AudioManager::instance()->deviceList(1).isEmpty()) {
            m_engine->sendSpeakingEnd();
            break;
        }
        m_toolBarController->setAudioState(1);
        if (state.policyPresent)
            showLightToast(tr("主持人已允许您发言"), false);
        break;
    case OvMK::CMF_RequestUnMute:
        break;
    }
    _handleSpeakerMuteByHost(hostText(state.mgmt.muteSpk));
    QVariantMap management;
    management.insert(QStringLiteral("chairmanUri"), hostText(state.mgmt.chairmanUri));
    management.insert(QStringLiteral("muteMic"), hostText(state.mgmt.muteMic));
    management.insert(QStringLiteral("muteSpk"), hostText(state.mgmt.muteSpk));
    QuickApplication::publishEvent(QByteArrayLiteral("sigConfMgmtChanged"), 0, management);
}

void MeetingWindow::_handleSpeakerMuteByHost(const QString &muteSpk)
{
    if (muteSpk == QLatin1String("on")) {
        listeningForbidden() = true;
        m_notifyWidget->showNotify(kNotifyListenForbidden);
        if (m_captionHandler)
            m_captionHandler->setCaptionVisible(false, false);
    } else if (muteSpk == QLatin1String("off")) {
        m_notifyWidget->hideNotify(kNotifyListenForbidden);
        if (m_captionHandler)
            m_captionHandler->setCaptionVisible(m_toolBarController->isAICaptionOn(), false);
        if (listeningForbidden()) {
            listeningForbidden() = false;
            showHostToast(tr("您已被主持人允许收听"));
        }
    }
}

void MeetingWindow::onMeetingControlMuteChange(const QString &operation)
{
    m_unmuteRequest = unmuteRequestFromJson(operation);
    if (!m_muteRequestDialog) {
        m_muteRequestDialog = new MeetingMuteRequestDialog(nullptr);
        connect(m_muteRequestDialog, &MeetingMuteRequestDialog::sgUnmute, this,
                &MeetingWindow::onSgUnmuteAction);
    }
    m_muteRequestDialog->showRequest(m_unmuteRequest);
    m_muteRequestDialog->adjustSize();
    m_muteRequestDialog->move(geometry().center() - m_muteRequestDialog->rect().center());
    // Not modal: another request or the hold may release the dialog while it is open.
    m_muteRequestDialog->show();
    m_muteRequestDialog->raise();
}

// The dialog reports only the acceptance, with the request it showed; a refusal just closes it.
void MeetingWindow::onSgUnmuteAction(const QVariantMap &info)
{
    mustBeOnGuiThread("MeetingWindow::onSgUnmuteAction");
    if (m_muteRequestDialog)
        m_muteRequestDialog->close();
    if (!info.isEmpty())
        m_unmuteRequest = info;
    if (m_unmuteRequest.isEmpty())
        return;
    if (m_engine->isMicMuted()) {
        m_engine->setMicMute(false);
        m_toolBarController->setAudioState(1);
        showHostToast(
            hostActionText(m_engine->isMeetingHost(), tr("您已被主持人取消静音"), tr("麦克风已开启")));
    }
    OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    const bool muted = m_engine->isMicMuted();
    local.audioMuted = muted;
    controller->videoOperation(local, 1);
    OvStatisticsManager::instance()->reportEventOfCategory(2, muted ? QStringLiteral("audioUnmute")
                                                                    : QStringLiteral("audioMute"));
    const QVariantMap request = m_unmuteRequest;
    m_unmuteRequest.clear();
    m_engine->answerUnmuteRequest(request.value(QStringLiteral("meetingId")).toString(),
                                  request.value(QStringLiteral("confUri")).toString(),
                                  request.value(QStringLiteral("uri")).toString(),
                                  request.value(QStringLiteral("encryption")).toString());
}

void MeetingWindow::onMeetingControlMuteResult(int code)
{
    if (code != 0 || !m_engine->isMicMuted())
        return;
    m_engine->setMicMute(false);
    m_toolBarController->setAudioState(1);
}

void MeetingWindow::meetingControlVideoMuteAction(const MeetingCameraOrder &operation)
{
    if (operation.hasMessage) {
        const QString language = currentAppLanguage();
        const QString &message = language == QLatin1String("zh_CN")   ? operation.messageZhCn
                                 : language == QLatin1String("en_US") ? operation.messageEn
                                                                      : operation.messageZhTw;
        showLightToast(message, true);
        return;
    }
    if (operation.forced) {
        showLightToast(
            hostActionText(m_engine->isMeetingHost(), tr("主持人已强制关闭您的摄像头"), tr("摄像头已关闭")),
            true);
        OvLocalVideoInfo local = dataProvider()->localVideoInfo();
        local.vm = true;
        local.audioOnly = false;
        controller->videoOperation(local, 2);
        return;
    }
    if (!operation.direct) {
        QVariantMap params;
        params.insert(QStringLiteral("isEnUS"), currentAppLanguage() == QLatin1String("en_US"));
        m_dialogFactory->showDialogWithParams(HostRequestsCamera, this, params);
        return;
    }
    if (VideoCaptureManager::instance()->cameraList().isEmpty()) {
        showHostToast(tr("未检测到可用摄像头，请插入后重试"));
        m_engine->replyCameraOrder(false, QStringLiteral("reject.unmute.video"));
        return;
    }
    m_engine->replyCameraOrder(true, QString());
    if (m_engine->isCameraClosed()) {
        OvLocalVideoInfo local = dataProvider()->localVideoInfo();
        local.vm = false;
        local.audioOnly = false;
        controller->videoOperation(local, 2);
    }
}

// The host asked for the camera (prompt kind 3): the user's answer.
void MeetingWindow::answerCameraRequest(bool accept)
{
    if (accept && VideoCaptureManager::instance()->cameraList().isEmpty()) {
        showHostToast(tr("未检测到可用摄像头，请插入后重试"));
        accept = false;
    }
    if (!accept) {
        m_engine->replyCameraOrder(false, QStringLiteral("reject.unmute.video"));
        return;
    }
    m_engine->replyCameraOrder(true, QString());
    if (m_engine->isCameraClosed()) {
        OvLocalVideoInfo local = dataProvider()->localVideoInfo();
        local.vm = false;
        local.audioOnly = false;
        controller->videoOperation(local, 2);
    }
}

void MeetingWindow::onSyncMuteStatus(int, const QVector<MeetingMuteStatus> &statuses)
{
    const OvMeetingDataProvider *data = dataProvider();
    for (const MeetingMuteStatus &status : statuses) {
        if (status.kind != 0)
            continue;
        const OvConfMgmtState state = data->confInfoToSdkRecord();
        if (AudioManager::instance()->deviceList(1).isEmpty()) {
            showHostToast(tr("未检测到可用麦克风，请插入后重试"));
            logMessage("UI", 2, "%s unMute failed, because no available mic",
                       "MeetingWindow::onSyncMuteStatus");
            if (state.muteFlag == OvMK::CMF_RequestUnMute ||
                (state.muteFlag == OvMK::CMF_UnMute && state.previousMuteFlag != OvMK::CMF_None)) {
                m_engine->sendSpeakingEnd();
            } else {
                m_engine->setMicMute(true);
                m_toolBarController->setAudioState(2);
            }
            continue;
        }
        OvLocalVideoInfo local = data->localVideoInfo();
        if (status.mute) {
            logMessage("UI", 2, "%s mute", "MeetingWindow::onSyncMuteStatus");
            if (state.muteFlag != OvMK::CMF_Mute)
                m_toolBarController->setAudioState(2);
            local.audioMuted = true;
            controller->videoOperation(local, 4);
        } else {
            logMessage("UI", 2, "%s unMute", "MeetingWindow::onSyncMuteStatus");
            if (data->audioCaptureStopped()) {
                m_engine->setMicMute(true);
                m_dialogFactory->showDialog(MicrophonePermission, this);
                continue;
            }
            m_toolBarController->setAudioState(1);
            local.audioMuted = false;
            controller->videoOperation(local, 4);
        }
    }
}

void MeetingWindow::onInformationResult(int, const ApplyRequestInfo &request)
{
    if (!m_engine->requestListEnabled())
        return;
    if (!m_applyRequestDialog)
        m_applyRequestDialog = new ApplyRequesetDetailDialog(nullptr);
    m_applyRequestDialog->updateRequests(request);
    const int pending = m_applyRequestDialog->requestCount();
    if (pending == 0) {
        m_notifyWidget->hideNotify(kNotifySpeakRequest);
        return;
    }
    if (pending == 1)
        m_notifyWidget->showNotify(kNotifySpeakRequest);
    m_notifyWidget->updateNotice(
        kNotifySpeakRequest,
        speakRequestNotice(m_applyRequestDialog->firstRequesterName(), pending, currentAppLanguage()),
        tr("详情"), QString());
}

QString speakRequestNotice(const QString &newestName, int pending, const QString &language)
{
    QFont font(QApplication::font().family());
    font.setPixelSize(14);
    QString text = QFontMetrics(font).elidedText(newestName, Qt::ElideRight, kRequesterNameWidth);
    if (pending > 1) {
        if (language == QLatin1String("en-US"))
            text += QString::number(pending) + MeetingWindow::tr("人");
        else
            text += MeetingWindow::tr("等") + QString::number(pending) + MeetingWindow::tr("人");
    }
    return text + MeetingWindow::tr("申请发言");
}

// --- Host role ---

void MeetingWindow::onHostOrCochairResult(bool isHost, bool state)
{
    _setHostState(state);
    m_toolBarController->setMeetingHost(state);
    const int waiting = dataProvider()->callInfo().conf.info.holdCount;
    if (isHost) {
        controller->setCompereWindowTitle(state ? tr("主持会议") : tr("参会者"));
        if (state) {
            m_toolBarController->setHostButtonBadge(waiting);
            if (m_waitingBubble)
                m_waitingBubble->setWaitingInfo(waiting, tr("人正在等候室"));
        }
        _refreshHostControls();
        if (state)
            controller->setCompereWindowTitle(tr("主持会议"));
    } else {
        m_toolBarController->setHostButtonBadge(state ? waiting : 0);
        if (m_waitingBubble)
            m_waitingBubble->setWaitingInfo(state ? waiting : 0, tr("人正在等候室"));
        if (state) {
            m_toolBarController->setHostButtonActive(true);
            controller->setCompereWindowTitle(tr("主持会议"));
            _refreshWaitingRoomBubble(waiting);
        } else {
            _refreshHostControls();
            releaseWaitingBubble();
            controller->setCompereWindowTitle(tr("参会者"));
        }
    }
    IMManager::instance()->setHostRole(dataProvider()->isHostOrOwnRoom(true));
}

void MeetingWindow::_setHostState(bool host)
{
    m_isHost = host;
    if (host)
        m_engine->askInvitePermission();
    else
        m_invitedPermission = false;
    if (dataProvider()->confProperty().onlyOwnerInvite &&
        OvCapability::instance()->hasCapability(kCapabilityOwnerInvite)) {
        m_toolBarController->setInviteHidden(false);
        _refreshInfoButton(0, false);
        _refreshMeetingTitle(false, QString());
    }
}

void MeetingWindow::_refreshHostControls()
{
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    const bool conference = call.callType == QLatin1String("CONFERENCE");
    if (!conference && (call.numberType == 1 || call.numberType == 6)) {
        m_toolBarController->setMeetingHost(false);
        m_toolBarController->setHostButtonActive(false);
        controller->setCompereWindowTitle(tr("参会者"));
        return;
    }
    const bool hostOrOwnRoom = dataProvider()->isHostOrOwnRoom(true);
    m_toolBarController->setHostButtonActive(hostOrOwnRoom || m_engine->hostButtonSwitchedOn());
    _setHostState(hostOrOwnRoom);
    m_toolBarController->setMeetingHost(m_isHost);
    controller->setCompereWindowTitle(m_isHost ? tr("主持会议") : tr("参会者"));
}

void MeetingWindow::onGetMeetingControlConfigResult(int)
{
    _refreshHostControls();
}

void MeetingWindow::_handleConfProperty()
{
    _setHostState(dataProvider()->isHostOrOwnRoom(true));
    _refreshTranscriptionOffer();
}

void MeetingWindow::on_sigMeetingInvitedPermission(bool isPermission)
{
    m_invitedPermission = isPermission;
}

// --- Breakout groups ---

// The handler is made by the sharing presenter with the first group notice; its role changes are followed
// here.
// The handler is made with the first management record that names a breakout group.
void MeetingWindow::onBreakoutGroups(bool named, const OvBreakoutGroupNotice &notice)
{
    if (!m_groupHandler) {
        if (!named)
            return;
        m_groupHandler = new GroupHandler(this, [this](const QString &meetingId, const QString &number) {
            m_engine->endGroup(meetingId, number);
        });
        connect(m_groupHandler, &GroupHandler::sigGroupLeaveMeeting, this, [this] { _leaveMeeting(false); });
        const OvMeetingCallInfo call = dataProvider()->callInfo();
        m_groupHandler->setGroupIds(call.meetingId, call.number);
    }
    m_groupHandler->onGroupNotice(notice);
}

void MeetingWindow::onGroupCallIds(const QString &meetingId, const QString &number)
{
    if (m_groupHandler)
        m_groupHandler->setGroupIds(meetingId, number);
}

void MeetingWindow::connectGroupHandler()
{
    if (!m_groupHandler)
        return;
    connect(m_groupHandler, &GroupHandler::groupLeaderChanged, this, &MeetingWindow::onGroupLeaderChanged,
            Qt::UniqueConnection);
    connect(m_groupHandler, &GroupHandler::groupTypeChanged, this, &MeetingWindow::onGroupTypeChanged,
            Qt::UniqueConnection);
}

void MeetingWindow::onGroupLeaderChanged(bool leader)
{
    m_toolBarController->setLeaveMode(leader);
    m_toolBarController->setMeetingHost(leader);
    controller->setCompereWindowTitle(leader ? tr("主持会议") : tr("参会者"));
}

void MeetingWindow::onGroupTypeChanged(int type)
{
    if (type == 0) {
        m_toolBarController->setLeaveMode(false);
        m_toolBarController->setMeetingHost(false);
        controller->setCompereWindowTitle(tr("参会者"));
    }
    _refreshMeetingTitle(false, QString());
    m_viewController->closeLayoutChooser();
}

// A group admin is asked before the meeting closes; the answer leaves later.
bool MeetingWindow::groupAllowsLeaving()
{
    return !m_groupHandler || m_groupHandler->confirmCloseGroup();
}

// --- Title ---

MeetingTitle composeMeetingTitle(const MeetingTitleInput &input, const QFontMetrics &metrics)
{
    MeetingTitle title;
    if (!input.groupName.isEmpty()) {
        title.label = metrics.elidedText(input.groupName, Qt::ElideRight, kGroupNameWidth).trimmed();
        title.windowTitle = title.label;
        return title;
    }
    const QString key = !input.name.isEmpty() ? input.name : input.number;
    const int position = key.isEmpty() ? -1 : input.meetingName.lastIndexOf(key);
    if (position > 0 && input.meetingName.contains(QLatin1Char('(')) &&
        input.meetingName.contains(QLatin1Char(')'))) {
        const QString base =
            !input.roomName.isEmpty() ? input.roomName : input.meetingName.left(position - 1);
        const QString elided = metrics.elidedText(base, Qt::ElideRight, kTitleKeyBaseWidth);
        title.label = (elided + QLatin1Char('(') + key + QLatin1Char(')')).trimmed();
        title.windowTitle = elided;
        return title;
    }
    const QString base = metrics.elidedText(!input.roomName.isEmpty() ? input.roomName : input.meetingName,
                                            Qt::ElideRight, kTitleWidth);
    title.label = (input.withKey ? QStringLiteral("%1(%2)").arg(base, key) : base).trimmed();
    title.windowTitle = title.label;
    return title;
}

void MeetingWindow::_refreshMeetingTitle(bool fromConnect, const QString &name)
{
    const OvMeetingDataProvider *data = dataProvider();
    const OvMeetingCallInfo call = data->callInfo();
    const bool ownerInviteRule = OvCapability::instance()->hasCapability(kCapabilityOwnerInvite) &&
                                 data->confProperty().onlyOwnerInvite && !m_isHost;
    QLabel *label = m_ui->tv_meeting_number;
    if (fromConnect && data->windowMode() == OvMK::OvMeetingMode_CallCenter) {
        label->setText(name.trimmed());
        return;
    }
    if (fromConnect && call.serviceNumber) {
        const QString prefix =
            call.number == defaultServiceCallNumber() ? tr("云视频演示体验") : tr("青禾支持中心");
        label->setText((prefix + call.name).trimmed());
        dataProvider()->windowDisplayState().dualTitle = label->text();
        notifyData(DataEvent_DualWindowTitle, WindowKind_DualWindow);
        return;
    }
    if (fromConnect && !call.displayConfNo && !ownerInviteRule)
        return;
    MeetingTitleInput input;
    if (m_groupHandler && m_groupHandler->isInGroup())
        input.groupName = m_groupHandler->groupName();
    input.name = name;
    input.number = call.number;
    input.meetingName = call.name;
    input.roomName = call.title;
    input.withKey = call.displayConfNo || ownerInviteRule;
    const MeetingTitle title = composeMeetingTitle(input, QFontMetrics(label->font()));
    label->setText(title.label);
    dataProvider()->windowDisplayState().dualTitle = title.windowTitle;
    notifyData(DataEvent_DualWindowTitle, WindowKind_DualWindow);
}

void MeetingWindow::_refreshInfoButton(int mode, bool force)
{
    const OvMeetingDataProvider *data = dataProvider();
    const OvMeetingCallInfo call = data->callInfo();
    const bool conference = call.callType == QLatin1String("CONFERENCE");
    const bool ownerInvite = data->confProperty().onlyOwnerInvite;
    QToolButton *button = m_ui->bt_info_show;
    switch (mode) {
    case 1:
        if (!conference || m_conferenceJoinRefreshDone || ownerInvite || force)
            button->show();
        break;
    case 2:
        if (!conference || m_conferenceJoinRefreshDone || (ownerInvite && !m_isHost))
            button->hide();
        break;
    default:
        button->setVisible(conference && (m_isHost || !ownerInvite) &&
                           data->windowMode() != OvMK::OvMeetingMode_CallCenter &&
                           (call.serviceNumber || !call.displayConfNo));
        break;
    }
}

void MeetingWindow::_handleInstantRoomInfo()
{
    if (dataProvider()->callInfo().callType == QLatin1String("CONFERENCE")) {
        _refreshInfoButton(0, false);
        _refreshMeetingTitle(false, QString());
    }
    QuickApplication::publishEvent(QByteArrayLiteral("sigMeetingRoomInfoForInstant"), 0, QVariant());
    _refreshHostControls();
    _refreshTitleAndInfo();
}

void MeetingWindow::_refreshTitleAndInfo()
{
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    if (dataProvider()->windowMode() == OvMK::OvMeetingMode_CallCenter) {
        _refreshInfoButton(0, false);
    } else if (!call.serviceNumber && call.displayConfNo) {
        _refreshInfoButton(0, false);
        m_conferenceJoinRefreshDone = true;
    }
    _refreshMeetingTitle(true, QString());
}

// --- Renaming ---

void MeetingWindow::_showModifyNameDialog()
{
    if (m_moreMenu)
        m_moreMenu->hide();
    releasePopup(m_renameDialog);
    m_renameDialog = new OvModifyNameDialog(nullptr);
    m_renameDialog->setName(hostText(dataProvider()->localVideoInfo().displayName));
    connect(m_renameDialog, &OvModifyNameDialog::sigSureBtnClicked, this,
            &MeetingWindow::changeLocalUserName);
    m_renameDialog->adjustSize();
    m_renameDialog->move(geometry().center() - m_renameDialog->rect().center());
    m_renameDialog->show();
}

void MeetingWindow::changeLocalUserName(const QString &name)
{
    if (!m_nameChangeable) {
        showHostToast(tr("本地不支持修改名称"));
        return;
    }
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    // The answer names no name; the one asked for is kept here, the dialog may be gone by then.
    m_requestedName = name;
    m_renamePending = true;
    m_engine->renameInMeeting(call.meetingId, call.number, name, call.fallbackNumber);
}

void MeetingWindow::onMeetingControlNameChangable(const QString &meetingId, bool isChangable)
{
    if (meetingId != dataProvider()->callInfo().meetingId)
        return;
    m_nameChangeable = isChangable;
    if (m_moreMenu)
        m_moreMenu->setItemEnabled(6, isChangable);
    releasePopup(m_renameDialog);
}

void MeetingWindow::onModifyUserNameInMeetingResult(int code)
{
    releasePopup(m_renameDialog);
    if (!m_renamePending)
        return;
    m_renamePending = false;
    if (code != 0)
        return;
    OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    const QByteArray name = m_requestedName.toUtf8();
    local.displayName = RookSDK::OvString(name.constData(), std::size_t(name.size()));
    controller->videoOperation(local, 7);
    showHostToast(tr("改名成功"));
}

void MeetingWindow::onMeetingControlEnableSort(const QString &meetingId)
{
    m_sortingEnabled = meetingId == dataProvider()->callInfo().meetingId;
}

void MeetingWindow::onGetSensitiveWords(const QStringList &words)
{
    if (words != m_sensitiveWords)
        m_sensitiveWords = words;
}

// --- Toasts ---

void MeetingWindow::showLightToast(const QString &text, bool toolWindow)
{
    OvToast::instance()->showStyledToast(text, m_notifyWidget, 0, QStringLiteral("#4A4A4A"),
                                         QStringLiteral("white"), true, QString(), toolWindow, QPoint());
}

void MeetingWindow::showHostToast(const QString &text)
{
    OvToast::instance()->showToast(m_notifyWidget, text);
}

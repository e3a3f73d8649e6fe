// Host control as the meeting window shows it: the waiting room and its bubble, conflicting meetings, the
// host's microphone and camera orders, requests to speak, the host role, the title and renaming.
#include "meetinghostcontrol.h"

#include "meetingkitrecords.h"
#include "meetingnotifywidget.h"
#include "meetingpopup.h"
#include "meetingstatewidget.h"
#include "meetingwindowengine.h"
#include "meetingwindowreports.h"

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
#include <ovlayoutchooserwidget.h>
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

// The delay goes through uiDelayMs before the bubble's timer starts. The four widths below are
// pixel limits for elidedText, so a longer name ends in an ellipsis instead of stretching its
// notice or the title.
constexpr int kWaitingBubbleMs = 20000;
constexpr int kRequesterNameWidth = 150;
constexpr int kTitleKeyBaseWidth = 150;
constexpr int kGroupNameWidth = 200;
constexpr int kTitleWidth = 220;
constexpr int kCapabilityOwnerInvite = 29;
constexpr int kWaitingCallMode = 7;
// showNotify, updateNotice and hideNotify find a banner notice by this number, so the same
// constant has to be used to raise and to remove it.
constexpr int kNotifySpeakRequest = 16;
constexpr int kNotifyListenForbidden = 64;

// The host silenced the speaker of every participant; the permission outlives one meeting window.
bool &listeningForbidden()
{
    // A function static rather than a member, so an "off" order handled by a later window still
    // finds that an earlier one was told "on". handleSpeakerMuteByHost reads and writes it without
    // a lock, on one thread.
    static bool forbidden = false;
    return forbidden;
}

} // namespace

// The host-action text for a participant the host acted on; a host acting on themself gets the neutral one.
QString hostActionText(bool localIsHost, const QString &hostAction, const QString &neutral)
{
    return localIsHost ? neutral : hostAction;
}

// Malformed text and valid JSON that is not an object, such as [1], both give an empty map.
// onSgUnmuteAction treats an empty map as no request and sends no answer.
QVariantMap unmuteRequestFromJson(const QString &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    return document.isObject() ? document.object().toVariantMap() : QVariantMap();
}

// Connections here and in the later methods use m_context as their context object, so the lambdas
// that capture this are disconnected when it is destroyed. A connection added without it could
// call into a deleted component.
MeetingHostControl::MeetingHostControl(MeetingHostControlHost *host, MeetingHostEngine *engine,
                                       const MeetingHostControlWidgets &widgets)
    : m_host(host)
    , m_engine(engine)
    , m_widgets(widgets)
    , m_muteRequestDialog(new MeetingMuteRequestDialog(nullptr))
{
    QObject::connect(m_muteRequestDialog, &MeetingMuteRequestDialog::sgUnmute, &m_context,
                     [this](const QVariantMap &info) { onSgUnmuteAction(info); });
    createRequestList();
}

// Runs in the constructor and again from onInformationResult, because going on hold releases the
// dialog. The connection has to be made anew with each dialog.
void MeetingHostControl::createRequestList()
{
    m_applyRequestDialog = new ApplyRequesetDetailDialog(nullptr);
    QObject::connect(m_applyRequestDialog, &ApplyRequesetDetailDialog::sigOpenHostControl, &m_context,
                     [this] { tellWhenNoHostControl(m_host->hostController()->loadCompereWindow(false)); });
}

MeetingHostControl::~MeetingHostControl()
{
    // Both dialogs were made without a parent widget, so no window deletes them and they are
    // released by hand.
    releaseMeetingPopup(m_applyRequestDialog);
    releaseMeetingPopup(m_muteRequestDialog);
}

// --- Waiting room ---

void MeetingHostControl::handleOnholdState(bool onHold, const QString &tip)
{
    // The steps down to the hold branch run on entering and on leaving the waiting room alike.
    // Entering then moves the window to its waiting room page, and leaving brings back the page,
    // the captions and the call mode.
    m_host->hostStopRing();
    QuickApplication::publishEvent(QByteArrayLiteral("sigShowCloseCloudRecordDialog"), 0, false);
    m_host->hostViews()->closeChooserIfOnHold();
    const OvMeetingDataProvider *data = m_host->hostData();
    const int callState = data->callStateInfo().state.callState;
    const OvMeetingCallInfo call = data->callInfo();
    const MeetingCallState state = meetingCallState(data->callStateInfo());
    const bool windowModeOne = data->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting;
    if (onHold) {
        releaseMeetingPopup(m_renameDialog);
        releaseMeetingPopup(m_applyRequestDialog);
        // The call mode changes before the call state is tested, so a hold that arrives in another
        // call state still switches the mode but leaves the page, the layout and the media as they
        // are.
        m_engine->changeCallMode(kWaitingCallMode);
        if (callState != 0)
            return;
        m_host->hostSetBottomBarVisible(false);
        m_widgets.titleBar->show();
        m_host->hostSetBottomBarVisible(false);
        m_host->hostDisableContentZoom();
        m_host->hostStatePages()->setPage(MeetingStateWidget::WaitingRoom);
        m_host->hostBanner()->hide();
        // The page fills the window below the title bar. With a window 800 high and a title bar of
        // 40 it starts at y 40 and is 760 high.
        const int top = m_widgets.titleBar->height();
        m_host->hostStatePages()->setGeometry(0, top, m_host->hostWindow()->width(),
                                              m_host->hostWindow()->height() - top);
        m_host->hostRestartHowlingGuard();
        m_host->hostGrid()->closeFullScreenCellSaveDialog();
        if (MeetingSettings *menu = m_host->hostMoreMenu())
            menu->hide();
        // The schedule keys go in only when the call has a schedule id; an instant meeting gets
        // just the tip, the title and the content flag.
        m_host->hostStatePages()->setWaitingRoomInfo(waitingRoomInfo(tip, !call.scheduleId.isEmpty()),
                                                     windowModeOne);
        // Without a conference number the page asks for the instant room's subject.
        if (!state.remoteText.contains(QLatin1String("@CONFNO"))) {
            // This map carries the meeting's id and number even without a schedule, which
            // waitingRoomInfo leaves out in that case.
            QVariantMap info;
            info.insert(QStringLiteral("Tip"), tip);
            info.insert(QStringLiteral("Title"), call.title);
            info.insert(QStringLiteral("isContentOnly"), windowModeOne);
            info.insert(QStringLiteral("MeetingId"), call.meetingId);
            info.insert(QStringLiteral("MeetingNumber"), call.number);
            m_host->hostStatePages()->setWaitingRoomInfo(info, windowModeOne);
        }
        if (OvAICaptionHandler *captions = m_host->hostCaptions())
            captions->setCaptionVisible(false, false);
        m_host->hostStatePages()->refreshWaitingMediaButtons();
        m_host->hostStatePages()->disableWaitingCamera(state.cameraDisabled);
        m_host->hostDialogs()->closeDialog(HowlingDetected);
        m_host->hostDialogs()->hideDialog(HostRequestsCamera);
        // Runs the pending events before the grid changes its layout, so other slots may run
        // inside this call. The steps after it use none of the values read at the top, which could
        // be out of date by then.
        QCoreApplication::processEvents();
        m_host->hostGrid()->setLayoutMode(16, false);
        applyMediaHold(true);
        m_host->hostRefreshToolbarAutoHide();
        return;
    }
    // The mode comes from the call info read in this same call; nothing is remembered from the
    // moment the hold began.
    m_engine->changeCallMode(call.callMode);
    m_host->hostStatePages()->setPage(MeetingStateWidget::None);
    logMessage("UI", 2, "_handleOnholdState");
    // The captions go back to what the toolbar's switch says, so someone who had them off before
    // the hold does not get them on afterwards.
    if (OvAICaptionHandler *captions = m_host->hostCaptions())
        captions->setCaptionVisible(m_host->hostToolBar()->isAICaptionOn(), false);
    // The same call state test as on entering, so the media hold is lifted under the condition it
    // was applied under.
    if (callState == 0)
        applyMediaHold(false);
    m_host->hostRefreshToolbarAutoHide();
}

// Builds the map for the waiting room page. Without withSchedule the time, schedule id, number and
// meeting id are absent rather than empty, so a reader of the map has to allow for missing keys.
QVariantMap MeetingHostControl::waitingRoomInfo(const QString &tip, bool withSchedule) const
{
    const OvMeetingDataProvider *data = m_host->hostData();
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
void MeetingHostControl::applyMediaHold(bool hold)
{
    // Call mode 6 keeps its video as it is. The edits are made on a copy and take effect only
    // through videoOperation, and releasing the hold has no matching step, so the video is not
    // switched back here.
    if (hold && m_host->hostData()->callInfo().callMode != 6) {
        OvLocalVideoInfo local = m_host->hostData()->localVideoInfo();
        local.vm = true;
        local.audioOnly = false;
        m_host->hostController()->videoOperation(local, 2);
    }
    QuickApplication::publishEvent(QByteArrayLiteral("sigMediaOnhold"), 0, hold);
    // Held participants keep none of the meeting's pop-ups.
    if (hold) {
        m_host->hostController()->hideCompereWindow();
        // An open unmute prompt must not outlast the hold. The next request finds no dialog and
        // builds a new one in onMeetingControlMuteChange.
        releaseMuteRequest();
    }
}

// Only updates the text of a bubble that exists. Creating one is left to refreshWaitingRoomBubble,
// which checks the role and the user's choice first.
void MeetingHostControl::showWaitingCount()
{
    if (m_waitingBubble)
        m_waitingBubble->setWaitingInfo(m_waitingCount, tr("人正在等候室"));
}

// Compares the new count with the remembered one. A rise shows the bubble and restarts its timer,
// a fall changes the number without a new timer, and an equal count does nothing. Zero or being on
// hold forgets the count and removes the bubble.
void MeetingHostControl::refreshWaitingRoomBubble(int count)
{
    const bool onHold = m_host->hostData()->callInfo().conf.onHold;
    if (count == 0 || onHold) {
        m_waitingCount = 0;
        releaseWaitingBubble();
        return;
    }
    // This return and the next leave m_waitingCount untouched. If it is 0 and a report of 3
    // arrives while the host control window is open, it stays 0, so the next report of 3 after
    // closing that window still counts as a rise.
    if (m_host->hostController()->isCompereWindowVisible())
        return;
    if (m_neverPrompt || !m_host->hostData()->isHostOrOwnRoom(true))
        return;
    if (count == m_waitingCount)
        return;
    // For a fall from 5 to 3 the number is stored first, so a later 4 is seen as a rise. A bubble
    // that exists but is hidden is not brought back by people leaving the waiting room.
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
        m_bubbleTimer = new QTimer(&m_context);
        m_bubbleTimer->setSingleShot(true);
        QObject::connect(m_bubbleTimer, &QTimer::timeout, &m_context, [this] { releaseWaitingBubble(); });
        m_bubbleTimer->start(uiDelayMs(kWaitingBubbleMs));
        m_waitingCount = count;
    }
    if (!m_waitingBubble) {
        // Native video covers the window's own widgets: the bubble lives on the overlay above it.
        m_waitingBubble = new WaitingRoomBubbleView(m_host->hostBubbleParent());
        QObject::connect(m_waitingBubble, &WaitingRoomBubbleView::sigNeverPromptBtnClicked, &m_context,
                         [this] { onWaitingRoomNeverPromptBtnClicked(); });
        QObject::connect(m_waitingBubble, &WaitingRoomBubbleView::sigCheckBtnClicked, &m_context,
                         [this] { onWaitingRoomCheckBtnClicked(); });
        QObject::connect(m_waitingBubble, &WaitingRoomBubbleView::sigCloseBtnClicked, &m_context,
                         [this] { releaseWaitingBubble(); });
    }
    m_host->hostBanner()->stackUnder(m_waitingBubble);
    // Shown before it is placed: Qt gives a child widget that was never resized its size when it
    // is first shown, and placeWaitingBubble works from that size.
    m_waitingBubble->show();
    placeWaitingBubble();
    m_waitingBubble->raise();
    m_waitingBubble->setWaitingInfo(m_waitingCount, tr("人正在等候室"));
    m_host->hostSetBottomBarVisible(true);
}

// Centred above the bottom bar: the toolbar does not tell where its Host button is.
void MeetingHostControl::placeWaitingBubble()
{
    // The bubble is used without a null check, so it has to exist before this is called;
    // refreshWaitingRoomBubble creates it just before.
    QWidget *parent = m_waitingBubble->parentWidget();
    int bottom = parent->height();
    QWidget *bar = m_widgets.bottomBarHolder;
    // The bar and the bubble may have different parents, so the bar's top edge is mapped through
    // global coordinates. A hidden bar is ignored and the bubble then sits at the parent's lower
    // edge.
    if (bar->isVisible())
        bottom = qMin(bottom, parent->mapFromGlobal(bar->mapToGlobal(QPoint(0, 0))).y());
    // With a parent of 800 by 600, a bar starting at y 540 and a bubble of 200 by 60, y is 540 -
    // 60 = 480, or 476 after the 4 pixel gap of a normal window, and x is (800 - 200) / 2 = 300.
    int y = bottom - m_waitingBubble->height();
    const QWidget *window = m_host->hostWindow();
    if (!window->isMaximized() && !window->isFullScreen())
        y -= 4;
    m_waitingBubble->move((parent->width() - m_waitingBubble->width()) / 2, y);
}

// Also called from the timer's own timeout and from the bubble's own buttons, hence deleteLater
// for the timer. m_waitingCount is kept, so after the bubble has timed out an unchanged count does
// not bring it back.
void MeetingHostControl::releaseWaitingBubble()
{
    if (m_bubbleTimer) {
        m_bubbleTimer->stop();
        m_bubbleTimer->deleteLater();
        m_bubbleTimer = nullptr;
    }
    if (m_waitingBubble)
        m_waitingBubble->hide();
    releaseMeetingPopup(m_waitingBubble);
}

void MeetingHostControl::onWaitingRoomCheckBtnClicked()
{
    // The bubble goes first, whether or not the window can be opened. A false result from
    // loadCompereWindow is turned into a toast, so the click does not seem to have been ignored.
    releaseWaitingBubble();
    tellWhenNoHostControl(m_host->hostController()->loadCompereWindow(true));
}

void MeetingHostControl::tellWhenNoHostControl(bool opened)
{
    if (!opened)
        m_host->hostToast(tr("会议控制页面暂不可用"));
}

// The flag stops refreshWaitingRoomBubble before it makes a bubble. A count of zero and a hold are
// handled ahead of that test, so they still reset the count.
void MeetingHostControl::onWaitingRoomNeverPromptBtnClicked()
{
    releaseWaitingBubble();
    m_neverPrompt = true;
}

// --- Conflicting meetings ---

void MeetingHostControl::onQueryMeetingConlictInfo(const MeetingConflictInfo &info)
{
    // A failed query ends the meeting before the error is shown; the toast is anchored to the
    // banner. With code 0 the user is asked what to do about the other meeting.
    if (info.code != 0) {
        m_host->hostEndMeeting(QStringLiteral("STATE:200"));
        OvToast::instance()->showToast(m_host->hostBanner(),
                                       ErrorCodeHelper::instance()->loginErrorDescription(info.code));
        return;
    }
    showConflictMeetingDialog(info.meetingId, info.number, info.title);
}

void MeetingHostControl::showConflictMeetingDialog(const QString &meetingId, const QString &number,
                                                   const QString &title)
{
    // Kept because endConflictingMeeting takes no argument: the id has to be stored here before
    // the dialog's answer can be acted on.
    m_conflictMeetingId = meetingId;
    QVariantMap params;
    params.insert(QStringLiteral("meetingid"), meetingId);
    params.insert(QStringLiteral("number"), number);
    params.insert(QStringLiteral("title"), title);
    m_host->hostDialogs()->showDialogWithParams(ConflictMeeting, m_host->hostWindow(), params);
}

void MeetingHostControl::endConflictingMeeting()
{
    m_engine->endConflictMeeting(m_conflictMeetingId);
}

// A failure to end the other meeting is handled like a failed conflict query: this meeting ends
// and the error is shown. On success the call is placed again.
void MeetingHostControl::onEndConlictMeeting(int code)
{
    if (code != 0) {
        m_host->hostEndMeeting(QStringLiteral("STATE:200"));
        OvToast::instance()->showToast(m_host->hostBanner(),
                                       ErrorCodeHelper::instance()->loginErrorDescription(code));
        return;
    }
    // The re-dial takes the user's own default devices, not those of the refused call, and does not ring.
    OvMakeCallInfo call = m_host->hostData()->newMakeCallInfo(nullptr);
    // The re-dial goes out with an empty password, whatever newMakeCallInfo filled in.
    call.pwd.clear();
    call.vm = isCameraMuteDefault();
    call.am = isMicMuteDefault();
    m_host->hostController()->makeCall(call);
}

// --- Microphone and camera under the host ---

void MeetingHostControl::handleAudioState(bool updateShareToolbar)
{
    Q_UNUSED(updateShareToolbar)
    switch (m_host->hostData()->confInfoToSdkRecord().previousMuteFlag) {
    case OvMK::CMF_None:
        m_host->hostToolBar()->setAudioState(m_engine->isMicMuted() ? 2 : 1);
        break;
    case OvMK::CMF_Mute:
        m_host->hostToolBar()->setAudioState(4);
        showLightToast(tr("发言请求已发送，请等待主持人同意"), true);
        break;
    case OvMK::CMF_RequestUnMute:
    case OvMK::CMF_UnMute:
        m_host->hostToolBar()->setAudioState(3);
        break;
    }
}

// Applies one management record in order: breakout groups, chairman, microphone, speaker. The
// event is published last, so its listeners run after the toolbar and the banner have been
// updated. A break in the switch still reaches the speaker order and the event.
void MeetingHostControl::handleConfMgmt()
{
    const OvMeetingDataProvider *data = m_host->hostData();
    const OvConfMgmtState state = data->confInfoToSdkRecord();
    const OvMeetingCallInfo call = data->callInfo();
    const OvLocalVideoInfo local = data->localVideoInfo();
    if (state.mgmt.groups.size() > 0) {
        m_host->hostRestartHowlingGuard();
        m_host->hostDialogs()->closeDialog(HowlingDetected);
    }
    // The chairman's address is compared with the local stream's only when it is not empty;
    // otherwise two empty addresses would match and change the layout of a meeting that has no
    // chairman.
    const QString chairman = chairmanCallUri(call.conf);
    if (!chairman.isEmpty() && chairman == meetingStream(local).callUri &&
        m_host->hostGrid()->layoutMode() == 8)
        m_host->hostLayout()->setLayout(0, true);
    m_host->hostBanner()->setElementVisible(5, !chairman.isEmpty(), QString());
    const bool muted = m_engine->isMicMuted();
    switch (state.muteFlag) {
    case OvMK::CMF_None:
        // Capture has stopped although the engine does not report a mute, so the toolbar is not
        // switched to an open microphone and no toast claims one.
        if (data->audioCaptureStopped() && !muted)
            break;
        m_host->hostToolBar()->setAudioState(muted ? 2 : 1);
        // The toolbar follows the flag in any case, but the toast needs a policy in the record and
        // a window that is neither on hold nor minimized. A local host reads the neutral text
        // instead of being told that the host acted.
        if (state.policyPresent && !call.conf.onHold && !m_host->hostWindowMinimized()) {
            const bool host = m_engine->isMeetingHost();
            showLightToast(muted ? hostActionText(host, tr("您已被主持人静音"), tr("麦克风已静音"))
                                 : hostActionText(host, tr("您已被主持人取消静音"), tr("麦克风已开启")),
                           true);
        }
        break;
    case OvMK::CMF_Mute:
        m_host->hostToolBar()->setAudioState(3);
        if (state.policyPresent)
            showLightToast(tr("主持人已强制静音，如需发言，请点击\"举手发言\"按钮请求主持人同意"), true);
        break;
    case OvMK::CMF_UnMute:
        // Permission to speak is of no use without capture or a microphone. Speaking is ended at
        // once and the toolbar keeps its state rather than showing an open microphone.
        if (data->audioCaptureStopped() || AudioManager::instance()->deviceList(1).isEmpty()) {
            m_engine->sendSpeakingEnd();
            break;
        }
        m_host->hostToolBar()->setAudioState(1);
        if (state.policyPresent)
            showLightToast(tr("主持人已允许您发言"), false);
        break;
    case OvMK::CMF_RequestUnMute:
        break;
    }
    const MeetingManagement orders = meetingManagement(state);
    // muteSpk is passed on as text because it has more than two cases: besides "on" and "off",
    // anything else, including an empty value, means no change.
    handleSpeakerMuteByHost(orders.muteSpk);
    QVariantMap management;
    management.insert(QStringLiteral("chairmanUri"), orders.chairmanUri);
    management.insert(QStringLiteral("muteMic"), orders.muteMic);
    management.insert(QStringLiteral("muteSpk"), orders.muteSpk);
    QuickApplication::publishEvent(QByteArrayLiteral("sigConfMgmtChanged"), 0, management);
}

// Shows or removes the notice that listening is forbidden and hides or restores the captions with
// it. Text other than "on" or "off" leaves everything as it was.
void MeetingHostControl::handleSpeakerMuteByHost(const QString &muteSpk)
{
    if (muteSpk == QLatin1String("on")) {
        listeningForbidden() = true;
        m_host->hostBanner()->showNotify(kNotifyListenForbidden);
        if (OvAICaptionHandler *captions = m_host->hostCaptions())
            captions->setCaptionVisible(false, false);
    } else if (muteSpk == QLatin1String("off")) {
        m_host->hostBanner()->hideNotify(kNotifyListenForbidden);
        if (OvAICaptionHandler *captions = m_host->hostCaptions())
            captions->setCaptionVisible(m_host->hostToolBar()->isAICaptionOn(), false);
        // The toast is tied to an earlier "on". For the orders on, off, off it appears once, and
        // an "off" at the start of a meeting stays silent unless an earlier window was left
        // forbidden.
        if (listeningForbidden()) {
            listeningForbidden() = false;
            showHostToast(tr("您已被主持人允许收听"));
        }
    }
}

void MeetingHostControl::onMeetingControlMuteChange(const QString &operation)
{
    // The newest request replaces an unanswered one, so a single request is open at a time and the
    // dialog below is reused for it.
    m_unmuteRequest = unmuteRequestFromJson(operation);
    if (!m_muteRequestDialog) {
        m_muteRequestDialog = new MeetingMuteRequestDialog(nullptr);
        QObject::connect(m_muteRequestDialog, &MeetingMuteRequestDialog::sgUnmute, &m_context,
                         [this](const QVariantMap &info) { onSgUnmuteAction(info); });
    }
    m_muteRequestDialog->showRequest(m_unmuteRequest);
    // The size has to be settled before the dialog is centred. For a window centre of (960, 540)
    // and a dialog of 400 by 200, whose rect centre is (199, 99), the dialog moves to (761, 441).
    m_muteRequestDialog->adjustSize();
    m_muteRequestDialog->move(m_host->hostWindow()->geometry().center() -
                              m_muteRequestDialog->rect().center());
    // Not modal: another request or the hold may release the dialog while it is open.
    m_muteRequestDialog->show();
    m_muteRequestDialog->raise();
}

// The dialog reports only the acceptance, with the request it showed; a refusal just closes it.
void MeetingHostControl::onSgUnmuteAction(const QVariantMap &info)
{
    if (m_muteRequestDialog)
        m_muteRequestDialog->close();
    // The request the dialog showed takes precedence over the stored one, which serves when the
    // signal carries an empty map. With both empty there is nobody to answer.
    if (!info.isEmpty())
        m_unmuteRequest = info;
    if (m_unmuteRequest.isEmpty())
        return;
    // A microphone that is already open is left alone and brings no toast, but the request is
    // still answered below.
    if (m_engine->isMicMuted()) {
        m_engine->setMicMute(false);
        m_host->hostToolBar()->setAudioState(1);
        showHostToast(
            hostActionText(m_engine->isMeetingHost(), tr("您已被主持人取消静音"), tr("麦克风已开启")));
    }
    OvLocalVideoInfo local = m_host->hostData()->localVideoInfo();
    // Read back from the engine rather than assumed, so the stream info carries the real state
    // even if the unmute did not take effect.
    const bool muted = m_engine->isMicMuted();
    local.audioMuted = muted;
    m_host->hostController()->videoOperation(local, 1);
    OvStatisticsManager::instance()->reportEventOfCategory(2, muted ? QStringLiteral("audioUnmute")
                                                                    : QStringLiteral("audioMute"));
    // The stored request is cleared before the answer goes out, so a second acceptance with an
    // empty map finds nothing and the same request is not answered twice.
    const QVariantMap request = m_unmuteRequest;
    m_unmuteRequest.clear();
    m_engine->answerUnmuteRequest(request.value(QStringLiteral("meetingId")).toString(),
                                  request.value(QStringLiteral("confUri")).toString(),
                                  request.value(QStringLiteral("uri")).toString(),
                                  request.value(QStringLiteral("encryption")).toString());
}

void MeetingHostControl::releaseMuteRequest()
{
    releaseMeetingPopup(m_muteRequestDialog);
}

// Acts only on a success that finds the microphone still muted. If accepting the prompt has
// already opened it, the toolbar is not set again.
void MeetingHostControl::onMeetingControlMuteResult(int code)
{
    if (code != 0 || !m_engine->isMicMuted())
        return;
    m_engine->setMicMute(false);
    m_host->hostToolBar()->setAudioState(1);
}

// The order is tested from the most specific case down: a message is only displayed, a forced
// order switches the camera off without asking, an order that is not direct opens a prompt, and a
// direct one goes straight to answerCameraRequest. Each case returns, so an order carrying a
// message does nothing else.
void MeetingHostControl::meetingControlVideoMuteAction(const MeetingCameraOrder &operation)
{
    if (operation.hasMessage) {
        const QString language = currentAppLanguage();
        // A language other than zh_CN and en_US falls through to the messageZhTw text.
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
        OvLocalVideoInfo local = m_host->hostData()->localVideoInfo();
        local.vm = true;
        local.audioOnly = false;
        m_host->hostController()->videoOperation(local, 2);
        return;
    }
    if (!operation.direct) {
        QVariantMap params;
        params.insert(QStringLiteral("isEnUS"), currentAppLanguage() == QLatin1String("en_US"));
        m_host->hostDialogs()->showDialogWithParams(HostRequestsCamera, m_host->hostWindow(), params);
        return;
    }
    // A direct order is answered as the user's yes would be.
    answerCameraRequest(true);
}

// The host asked for the camera (prompt kind 3): the user's answer.
void MeetingHostControl::answerCameraRequest(bool accept)
{
    // Without a camera a yes becomes a refusal, so the host receives the rejection reason instead
    // of an acceptance that brings no picture.
    if (accept && m_engine->cameraCount() == 0) {
        showHostToast(tr("未检测到可用摄像头，请插入后重试"));
        accept = false;
    }
    if (!accept) {
        m_engine->replyCameraOrder(false, QStringLiteral("reject.unmute.video"));
        return;
    }
    // The acceptance is sent even if the camera is already open; the video operation runs only
    // when it is closed.
    m_engine->replyCameraOrder(true, QString());
    if (m_engine->isCameraClosed()) {
        OvLocalVideoInfo local = m_host->hostData()->localVideoInfo();
        local.vm = false;
        local.audioOnly = false;
        m_host->hostController()->videoOperation(local, 2);
    }
}

void MeetingHostControl::onSyncMuteStatus(const QVector<MeetingMuteStatus> &statuses)
{
    const OvMeetingDataProvider *data = m_host->hostData();
    for (const MeetingMuteStatus &status : statuses) {
        // Entries of another kind are skipped, and a continue further down ends one entry without
        // dropping the rest of the list.
        if (status.kind != 0)
            continue;
        // Read again for each entry, since handling the one before may have changed the conference
        // state.
        const OvConfMgmtState state = data->confInfoToSdkRecord();
        if (AudioManager::instance()->deviceList(1).isEmpty()) {
            showHostToast(tr("未检测到可用麦克风，请插入后重试"));
            logMessage("UI", 2, "%s unMute failed, because no available mic",
                       "MeetingWindow::onSyncMuteStatus");
            // Someone who asked to speak, or was allowed to after an earlier flag, hands the turn
            // back. With current flag CMF_UnMute and previous CMF_Mute speaking is ended; with
            // previous CMF_None the microphone is just muted locally.
            if (state.muteFlag == OvMK::CMF_RequestUnMute ||
                (state.muteFlag == OvMK::CMF_UnMute && state.previousMuteFlag != OvMK::CMF_None)) {
                m_engine->sendSpeakingEnd();
            } else {
                m_engine->setMicMute(true);
                m_host->hostToolBar()->setAudioState(2);
            }
            continue;
        }
        OvLocalVideoInfo local = data->localVideoInfo();
        if (status.mute) {
            logMessage("UI", 2, "%s mute", "MeetingWindow::onSyncMuteStatus");
            // Under a forced mute the toolbar keeps the state 3 that handleConfMgmt gave it; state
            // 2 would look like a mute the user can lift alone.
            if (state.muteFlag != OvMK::CMF_Mute)
                m_host->hostToolBar()->setAudioState(2);
            local.audioMuted = true;
            m_host->hostController()->videoOperation(local, 4);
        } else {
            logMessage("UI", 2, "%s unMute", "MeetingWindow::onSyncMuteStatus");
            // Capture is stopped, so opening the microphone would have no effect. The engine is
            // muted again to match, and the user is shown the permission dialog instead.
            if (data->audioCaptureStopped()) {
                m_engine->setMicMute(true);
                m_host->hostDialogs()->showDialog(MicrophonePermission, m_host->hostWindow());
                continue;
            }
            m_host->hostToolBar()->setAudioState(1);
            local.audioMuted = false;
            m_host->hostController()->videoOperation(local, 4);
        }
    }
}

void MeetingHostControl::onInformationResult(const ApplyRequestInfo &request)
{
    if (!m_engine->requestListEnabled())
        return;
    // The hold releases this dialog, so the first request after it needs a new one, which starts
    // without the earlier entries.
    if (!m_applyRequestDialog)
        createRequestList();
    m_applyRequestDialog->updateRequests(request);
    const int pending = m_applyRequestDialog->requestCount();
    if (pending == 0) {
        m_host->hostBanner()->hideNotify(kNotifySpeakRequest);
        return;
    }
    // The notice is raised when the count is one; going from 1 to 2 only changes its text through
    // updateNotice. When the last request is gone it is removed above.
    if (pending == 1)
        m_host->hostBanner()->showNotify(kNotifySpeakRequest);
    m_host->hostBanner()->updateNotice(
        kNotifySpeakRequest,
        speakRequestNotice(m_applyRequestDialog->firstRequesterName(), pending, currentAppLanguage()),
        tr("详情"), QString());
}

void MeetingHostControl::showRequestList()
{
    // There is no list between a hold and the next request, and the call then does nothing.
    if (!m_applyRequestDialog)
        return;
    m_applyRequestDialog->show();
    m_applyRequestDialog->raise();
}

void MeetingHostControl::closeRequestList()
{
    if (m_applyRequestDialog)
        m_applyRequestDialog->close();
}

// Only the name is shortened, measured at 14 pixels in the application's font, so the number of
// requests is never cut off. One request reads as the name and the closing words; with 3 pending
// and language zh_CN, 等, 3 and 人 stand between them.
QString speakRequestNotice(const QString &newestName, int pending, const QString &language)
{
    QFont font(QApplication::font().family());
    font.setPixelSize(14);
    QString text = QFontMetrics(font).elidedText(newestName, Qt::ElideRight, kRequesterNameWidth);
    if (pending > 1) {
        if (language == QLatin1String("en-US"))
            text += QString::number(pending) + MeetingHostControl::tr("人");
        else
            text += MeetingHostControl::tr("等") + QString::number(pending) + MeetingHostControl::tr("人");
    }
    return text + MeetingHostControl::tr("申请发言");
}

// --- Host role ---

void MeetingHostControl::onHostOrCochairResult(bool isHost, bool state)
{
    // The role is stored first because the later steps depend on it. After that a host result has
    // the controls worked out again from the meeting's data, while the other role is applied
    // directly when granted and recomputed only when lost.
    setHostState(state);
    m_host->hostToolBar()->setMeetingHost(state);
    const int waiting = m_host->hostData()->callInfo().conf.info.holdCount;
    if (isHost) {
        m_host->hostController()->setCompereWindowTitle(state ? tr("主持会议") : tr("参会者"));
        if (state) {
            m_host->hostToolBar()->setHostButtonBadge(waiting);
            if (m_waitingBubble)
                m_waitingBubble->setWaitingInfo(waiting, tr("人正在等候室"));
        }
        refreshHostControls();
        // refreshHostControls works from the meeting's data and may have written the attendee
        // title, so a granted host role sets its title once more afterwards.
        if (state)
            m_host->hostController()->setCompereWindowTitle(tr("主持会议"));
    } else {
        // Losing the role clears the waiting number on the button and in the bubble, since only
        // those who manage the waiting room should see it.
        m_host->hostToolBar()->setHostButtonBadge(state ? waiting : 0);
        if (m_waitingBubble)
            m_waitingBubble->setWaitingInfo(state ? waiting : 0, tr("人正在等候室"));
        if (state) {
            m_host->hostToolBar()->setHostButtonActive(true);
            m_host->hostController()->setCompereWindowTitle(tr("主持会议"));
            refreshWaitingRoomBubble(waiting);
        } else {
            refreshHostControls();
            releaseWaitingBubble();
            m_host->hostController()->setCompereWindowTitle(tr("参会者"));
        }
    }
    // setHostState has already passed the reported state to the chat; this last call replaces it
    // with what the meeting's data says.
    IMManager::instance()->setHostRole(m_host->hostData()->isHostOrOwnRoom(true));
}

// Stores the role and updates what hangs on it. Becoming host asks for the invite permission,
// whose answer is kept by onMeetingInvitedPermission, and losing the role drops that permission at
// once.
void MeetingHostControl::setHostState(bool host)
{
    m_isHost = host;
    // The chat page shows the role too, however late it becomes known.
    IMManager::instance()->setHostRole(host);
    if (host)
        m_engine->askInvitePermission();
    else
        m_invitedPermission = false;
    // Under the owner-only invite rule the info button and the title depend on m_isHost, so both
    // are refreshed here, after the new value has been stored.
    if (m_host->hostData()->confProperty().onlyOwnerInvite &&
        OvCapability::instance()->hasCapability(kCapabilityOwnerInvite)) {
        m_host->hostToolBar()->setInviteHidden(false);
        refreshInfoButton(0, false);
        refreshMeetingTitle(false, QString());
    }
}

void MeetingHostControl::refreshHostControls()
{
    const OvMeetingCallInfo call = m_host->hostData()->callInfo();
    const bool conference = call.callType == QLatin1String("CONFERENCE");
    // These calls outside a conference have no host, so the controls are switched off without
    // consulting the meeting's data or changing m_isHost.
    if (!conference && (call.numberType == 1 || call.numberType == 6)) {
        m_host->hostToolBar()->setMeetingHost(false);
        m_host->hostToolBar()->setHostButtonActive(false);
        m_host->hostController()->setCompereWindowTitle(tr("参会者"));
        return;
    }
    const bool hostOrOwnRoom = m_host->hostData()->isHostOrOwnRoom(true);
    // The button can be active for someone who is not host when the engine has it switched on;
    // being active therefore does not prove the role, which is set separately below.
    m_host->hostToolBar()->setHostButtonActive(hostOrOwnRoom || m_engine->hostButtonSwitchedOn());
    setHostState(hostOrOwnRoom);
    m_host->hostToolBar()->setMeetingHost(m_isHost);
    m_host->hostController()->setCompereWindowTitle(m_isHost ? tr("主持会议") : tr("参会者"));
}

void MeetingHostControl::onGetMeetingControlConfigResult()
{
    refreshHostControls();
}

void MeetingHostControl::handleConfProperty()
{
    setHostState(m_host->hostData()->isHostOrOwnRoom(true));
    m_host->hostRefreshTranscriptionOffer();
}

void MeetingHostControl::onMeetingInvitedPermission(bool isPermission)
{
    m_invitedPermission = isPermission;
}

// --- Breakout groups ---

// The handler is made by the sharing presenter with the first group notice; its role changes are followed
// here.
// The handler is made with the first management record that names a breakout group.
void MeetingHostControl::onBreakoutGroups(bool named, const OvBreakoutGroupNotice &notice)
{
    if (!m_groupHandler) {
        // A notice without a group does not create a handler. Once one exists, every notice
        // reaches it, including those that no longer name a group.
        if (!named)
            return;
        m_groupHandler =
            new GroupHandler(m_host->hostWindow(), [this](const QString &meetingId, const QString &number) {
                m_engine->endGroup(meetingId, number);
            });
        QObject::connect(m_groupHandler, &GroupHandler::sigGroupLeaveMeeting, &m_context,
                         [this] { m_host->hostLeaveWithoutPrompt(); });
        // Wired before the first notice: entering the group is what names it in the title.
        QObject::connect(m_groupHandler, &GroupHandler::groupLeaderChanged, &m_context,
                         [this](bool leader) { onGroupLeaderChanged(leader); });
        QObject::connect(m_groupHandler, &GroupHandler::groupTypeChanged, &m_context,
                         [this](int type) { onGroupTypeChanged(type); });
        // The ids are set before the first notice, so the handler already knows its meeting when
        // it reacts. Later changes arrive through onGroupCallIds.
        const OvMeetingCallInfo call = m_host->hostData()->callInfo();
        m_groupHandler->setGroupIds(call.meetingId, call.number);
    }
    m_groupHandler->onGroupNotice(notice);
}

void MeetingHostControl::onGroupCallIds(const QString &meetingId, const QString &number)
{
    // Ids that arrive before there is a handler need no storing, because onBreakoutGroups reads
    // them from the call info when it creates one.
    if (m_groupHandler)
        m_groupHandler->setGroupIds(meetingId, number);
}

// Leading a group gives the toolbar and the window title of a host but leaves m_isHost alone, so
// rules based on the real role do not change.
void MeetingHostControl::onGroupLeaderChanged(bool leader)
{
    m_host->hostToolBar()->setLeaveMode(leader);
    m_host->hostToolBar()->setMeetingHost(leader);
    m_host->hostController()->setCompereWindowTitle(leader ? tr("主持会议") : tr("参会者"));
}

void MeetingHostControl::onGroupTypeChanged(int type)
{
    // Type 0 takes back what onGroupLeaderChanged may have granted. The title is refreshed for
    // every type, because the group's name replaces the meeting's while in a group.
    if (type == 0) {
        m_host->hostToolBar()->setLeaveMode(false);
        m_host->hostToolBar()->setMeetingHost(false);
        m_host->hostController()->setCompereWindowTitle(tr("参会者"));
    }
    refreshMeetingTitle(false, QString());
    m_host->hostViews()->closeLayoutChooser();
}

// A group admin is asked before the meeting closes; the answer leaves later.
bool MeetingHostControl::groupAllowsLeaving()
{
    // Without a handler there is no group to close and leaving is allowed. On false the caller has
    // to stay, as the handler's answer leads to leaving later.
    return !m_groupHandler || m_groupHandler->confirmCloseGroup();
}

bool MeetingHostControl::inGroup() const
{
    return m_groupHandler && m_groupHandler->isInGroup();
}

// --- Title ---

MeetingTitle composeMeetingTitle(const MeetingTitleInput &input, const QFontMetrics &metrics)
{
    MeetingTitle title;
    // A group name wins over everything else and is used without a number, for the label and the
    // window alike.
    if (!input.groupName.isEmpty()) {
        title.label = metrics.elidedText(input.groupName, Qt::ElideRight, kGroupNameWidth).trimmed();
        title.windowTitle = title.label;
        return title;
    }
    const QString key = !input.name.isEmpty() ? input.name : input.number;
    // The key is the name or, failing that, the number. An empty key has to be ruled out because
    // an empty search text matches in any string.
    const int position = key.isEmpty() ? -1 : input.meetingName.lastIndexOf(key);
    if (position > 0 && input.meetingName.contains(QLatin1Char('(')) &&
        input.meetingName.contains(QLatin1Char(')'))) {
        // Removes the bracketed key from the meeting's name. For "Sync(123)" with key "123" the
        // key starts at 5, so left(4) gives "Sync"; the label becomes "Sync(123)" again and the
        // window title is "Sync". The key is added after eliding, so a long name cannot cut it
        // off.
        const QString base =
            !input.roomName.isEmpty() ? input.roomName : input.meetingName.left(position - 1);
        const QString elided = metrics.elidedText(base, Qt::ElideRight, kTitleKeyBaseWidth);
        title.label = (elided + QLatin1Char('(') + key + QLatin1Char(')')).trimmed();
        title.windowTitle = elided;
        return title;
    }
    const QString base = metrics.elidedText(!input.roomName.isEmpty() ? input.roomName : input.meetingName,
                                            Qt::ElideRight, kTitleWidth);
    // Both values are filled in by one arg call, so a "%2" inside a meeting's name is not taken
    // for the key's place.
    title.label = (input.withKey ? QStringLiteral("%1(%2)").arg(base, key) : base).trimmed();
    title.windowTitle = title.label;
    return title;
}

void MeetingHostControl::refreshMeetingTitle(bool fromConnect, const QString &name)
{
    const OvMeetingDataProvider *data = m_host->hostData();
    const OvMeetingCallInfo call = data->callInfo();
    // When only the owner may invite and the local user is not host, the key is added to the title
    // even if the call does not ask for it. The value depends on m_isHost, so the role has to be
    // current before this runs.
    const bool ownerInviteRule = OvCapability::instance()->hasCapability(kCapabilityOwnerInvite) &&
                                 data->confProperty().onlyOwnerInvite && !m_isHost;
    QLabel *label = m_widgets.title;
    if (fromConnect && data->windowMode() == OvMK::OvMeetingMode_CallCenter) {
        label->setText(name.trimmed());
        return;
    }
    if (fromConnect && call.serviceNumber) {
        const QString prefix =
            call.number == defaultServiceCallNumber() ? tr("云视频演示体验") : tr("青禾支持中心");
        label->setText((prefix + call.name).trimmed());
        // The window's own title has to be stored before hostDualTitleChanged announces it, here
        // and at the end of the method.
        m_host->hostData()->windowDisplayState().dualTitle = label->text();
        m_host->hostDualTitleChanged();
        return;
    }
    // On connecting, a call that shows no number and is not under the invite rule keeps the title
    // it has. Calls with fromConnect false skip this and the two cases above.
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
    // Measured with the label's own font, so the pixel limits match what the label really draws.
    const MeetingTitle title = composeMeetingTitle(input, QFontMetrics(label->font()));
    label->setText(title.label);
    m_host->hostData()->windowDisplayState().dualTitle = title.windowTitle;
    m_host->hostDualTitleChanged();
}

// Mode 1 can only show the button and mode 2 can only hide it, each leaving it alone when its
// condition fails. Any other mode decides both ways.
void MeetingHostControl::refreshInfoButton(int mode, bool force)
{
    const OvMeetingDataProvider *data = m_host->hostData();
    const OvMeetingCallInfo call = data->callInfo();
    const bool conference = call.callType == QLatin1String("CONFERENCE");
    const bool ownerInvite = data->confProperty().onlyOwnerInvite;
    QToolButton *button = m_widgets.infoButton;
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
        // In a conference with owner-only invitations a guest never sees the button. A host does,
        // unless it is a call centre window or an ordinary call that already displays its number.
        button->setVisible(conference && (m_isHost || !ownerInvite) &&
                           data->windowMode() != OvMK::OvMeetingMode_CallCenter &&
                           (call.serviceNumber || !call.displayConfNo));
        break;
    }
}

void MeetingHostControl::handleMeetingConfig()
{
    const QString title = m_host->hostData()->meetingConfig().meetingTitle;
    if (title.isEmpty() || m_host->hostWindow()->windowTitle() == title)
        return;
    // Named arrays keep the UTF-8 bytes alive while logMessage reads the raw pointers.
    const QByteArray from = m_host->hostWindow()->windowTitle().toUtf8();
    const QByteArray to = title.toUtf8();
    logMessage("UI", 2, "%s, windowTitle:%s, meetingTitle:%s", "MeetingWindow::_handleMeetingConfig",
               from.constData(), to.constData());
    m_host->hostWindow()->setWindowTitle(title);
}

void MeetingHostControl::handleInstantRoomInfo()
{
    if (m_host->hostData()->callInfo().callType == QLatin1String("CONFERENCE")) {
        refreshInfoButton(0, false);
        refreshMeetingTitle(false, QString());
    }
    QuickApplication::publishEvent(QByteArrayLiteral("sigMeetingRoomInfoForInstant"), 0, QVariant());
    // The role is worked out before the title and the info button are refreshed, because both read
    // m_isHost.
    refreshHostControls();
    refreshTitleAndInfo();
}

void MeetingHostControl::handlePointToPointConnected()
{
    refreshHostControls();
    refreshMeetingTitle(false, QString());
}

void MeetingHostControl::refreshTitleAndInfo()
{
    const OvMeetingCallInfo call = m_host->hostData()->callInfo();
    if (m_host->hostData()->windowMode() == OvMK::OvMeetingMode_CallCenter) {
        refreshInfoButton(0, false);
    } else if (!call.serviceNumber && call.displayConfNo) {
        refreshInfoButton(0, false);
        // Set after the first refresh of a conference that displays its number. From then on modes
        // 1 and 2 of refreshInfoButton may act in a conference as well.
        m_conferenceJoinRefreshDone = true;
    }
    refreshMeetingTitle(true, QString());
}

// --- Renaming ---

void MeetingHostControl::showModifyNameDialog()
{
    if (MeetingSettings *menu = m_host->hostMoreMenu())
        menu->hide();
    // A dialog left from an earlier call is released first, so there is one rename dialog at a
    // time and it starts from the current name.
    releaseMeetingPopup(m_renameDialog);
    m_renameDialog = new OvModifyNameDialog(nullptr);
    m_renameDialog->setName(localDisplayName(m_host->hostData()->localVideoInfo()));
    QObject::connect(m_renameDialog, &OvModifyNameDialog::sigSureBtnClicked, &m_context,
                     [this](const QString &name) { changeLocalUserName(name); });
    m_renameDialog->move(m_host->hostWindow()->geometry().center() - m_renameDialog->rect().center());
    // Modality has to be set before show; Qt does not apply a change to a window that is already
    // visible.
    m_renameDialog->setWindowModality(Qt::ApplicationModal);
    m_renameDialog->show();
}

void MeetingHostControl::changeLocalUserName(const QString &name)
{
    if (!m_nameChangeable) {
        showHostToast(tr("本地不支持修改名称"));
        return;
    }
    const OvMeetingCallInfo call = m_host->hostData()->callInfo();
    // The answer names no name; the one asked for is kept here, the dialog may be gone by then.
    m_requestedName = name;
    // Marks that an answer is awaited. onModifyUserNameInMeetingResult clears it, so a repeated
    // answer cannot apply the name again.
    m_renamePending = true;
    m_engine->renameInMeeting(call.meetingId, call.number, name, call.fallbackNumber);
}

void MeetingHostControl::onMeetingControlNameChangable(const QString &meetingId, bool isChangable)
{
    // A report about another meeting is ignored, so it cannot lock or unlock renaming in this one.
    if (meetingId != m_host->hostData()->callInfo().meetingId)
        return;
    m_nameChangeable = isChangable;
    if (MeetingSettings *menu = m_host->hostMoreMenu())
        menu->setItemEnabled(6, isChangable);
    // An open dialog is closed whichever way the permission changed, and the user has to open it
    // again.
    releaseMeetingPopup(m_renameDialog);
}

void MeetingHostControl::onModifyUserNameInMeetingResult(int code)
{
    // The dialog goes on success and failure alike. The local name changes only when a rename was
    // pending and the code is 0, so a refused name never shows up in the local stream.
    releaseMeetingPopup(m_renameDialog);
    if (!m_renamePending)
        return;
    m_renamePending = false;
    if (code != 0)
        return;
    OvLocalVideoInfo local = m_host->hostData()->localVideoInfo();
    setLocalDisplayName(local, m_requestedName);
    m_host->hostController()->videoOperation(local, 7);
    showHostToast(tr("改名成功"));
}

void MeetingHostControl::onMeetingControlEnableSort(const QString &meetingId)
{
    // Unlike the rename permission, a report for another meeting is not ignored: it turns sorting
    // off here.
    m_sortingEnabled = meetingId == m_host->hostData()->callInfo().meetingId;
}

void MeetingHostControl::onGetSensitiveWords(const QStringList &words)
{
    if (words != m_sensitiveWords)
        m_sensitiveWords = words;
}

// --- Toasts ---

void MeetingHostControl::showLightToast(const QString &text, bool toolWindow)
{
    OvToast::instance()->showStyledToast(text, m_host->hostBanner(), 0, QStringLiteral("#4A4A4A"),
                                         QStringLiteral("white"), true, QString(), toolWindow, QPoint());
}

void MeetingHostControl::showHostToast(const QString &text)
{
    OvToast::instance()->showToast(m_host->hostBanner(), text);
}

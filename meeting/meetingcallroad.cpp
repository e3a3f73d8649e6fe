// The call road: ringing, placing, offering, accepting and rejecting calls, the engine's call states,
// failures and the meeting password, ending and leaving.
#include "meetingcallroad.h"

#include "invitedcallingdialog.h"
#include "meetingkitrecords.h"
#include "meetingnotifywidget.h"
#include "meetingpopup.h"
#include "meetingstatewidget.h"
#include "meetingwindowengine.h"
#include "meetingwindowreports.h"

#include <annotationhandler.h>
#include <applanguage.h>
#include <audiomanager.h>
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
#include <ovaicaptionhandler.h>
#include <ovavatarcache.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovcontentzoommanager.h>
#include <oveventbus.h>
#include <ovlayoutcontroller.h>
#include <ovlayoutmodes.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovnetworkdetector.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <quickapplication.h>
#include <recordpresenter.h>
#include <recordview.h>
#include <translateadapator.h>
#include <uidelay.h>

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// How long a failure text stays readable before singleShotSlot ends the meeting. A conference
// ended for everyone uses the shorter delay below.
constexpr int kFailureEndDelayMs = 3000;
constexpr int kConferenceEndDelayMs = 1000;
constexpr int kPasswordPageDelayMs = 500;
constexpr int kConnectedFollowUpMs = 500;
constexpr int kQuitDelayMs = 500;
// Counted in ticks of the one-second meeting timer: the time is saved at 30, 60, 90 and so on.
constexpr int kLastTimeEverySeconds = 30;
constexpr int kLeavePromptHeightEnglish = 188;
// As the home window's resume: the engine signs in again before it can dial.
constexpr int kRejoinDelayMs = 3000;

// Media or signalling lost with the network: the meeting goes on and the call can be dialled again.
bool isResumableReason(const QString &reason)
{
    return reason == QLatin1String("SIG:496") || reason == QLatin1String("SIG:499");
}

QString twoDigits(qint64 value)
{
    return value < 10 ? QStringLiteral("0%1").arg(value) : QStringLiteral("%1").arg(value);
}

} // namespace

// Hours appear from the first full hour: 3599 gives "59:59", 3600 gives "01:00:00" and 3725 gives
// "01:02:05". The hours are not wrapped, so 100 hours show three digits.
QString meetingClockText(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    if (hours < 1)
        return QStringLiteral("%1:%2").arg(twoDigits(minutes), twoDigits(rest));
    return QStringLiteral("%1:%2:%3").arg(twoDigits(hours), twoDigits(minutes), twoDigits(rest));
}

// The order of the tests decides. The error numbers come before the reason, so 1005 with an empty
// reason is Password and not NoReason, and 1010 stays Password whatever the reason says. Reasons
// are compared whole, and one that no test knows becomes Worded.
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

MeetingCallRoad::MeetingCallRoad(MeetingCallRoadHost *host, MeetingCallEngine *engine,
                                 const MeetingCallRoadWidgets &widgets)
    : m_host(host)
    , m_engine(engine)
    , m_widgets(widgets)
    , m_meetingTimer(new QTimer(&m_context))
    , m_closeAlert(new CloseMeetingAlert(nullptr))
{
    // Real seconds, never scaled: the meeting clock counts these ticks as the seconds it shows.
    m_meetingTimer->setInterval(1000);
    // m_context is the receiver of this and the delayed steps below, so they end with this object
    // instead of calling into a deleted one.
    QObject::connect(m_meetingTimer, &QTimer::timeout, &m_context, [this] { onTimerEvent(); });
}

MeetingCallRoad::~MeetingCallRoad()
{
    m_meetingTimer->stop();
    releaseMeetingPopup(m_closeAlert);
    releaseMeetingPopup(m_invitedDialog);
}

// --- Ringing ---

void MeetingCallRoad::startPlayAudioRing(const QString &path, bool loop)
{
    m_engine->startPlayWavFile(path, loop);
    const QByteArray text = path.toUtf8();
    logMessage("UI", 2, "%s %s", "MeetingWindow::startPlayAudioRing", text.constData());
}

void MeetingCallRoad::stopPlayAudioRing()
{
    m_engine->stopPlayWavFile();
    logMessage("UI", 2, "%s", "MeetingWindow::stopPlayAudioRing");
}

// --- Placing, offering, accepting ---

// Another meeting starts in this window: the wrong-password count, the in-call mark and the black page of a
// call-centre failure belong to the previous one.
void MeetingCallRoad::resetForNewCall()
{
    // Clearing the count gives the new number its own password attempts; see runPasswordRoad.
    m_invalidPasswordCount = 0;
    m_inCall = false;
    m_host->callStatePages()->setStyleSheet(QString());
}

void MeetingCallRoad::handleCallStarted()
{
    // The kit announces only calls to another number: a re-dial with a password keeps counting.
    resetForNewCall();
    m_hostButtonMark = false;
    m_host->callStatePages()->setPage(MeetingStateWidget::Outgoing);
    const OvMeetingCallInfo call = m_host->callData()->callInfo();
    // Filled at once with a placeholder; onUserInfoByNumber replaces it when the answer arrives.
    // The name is the title, then the call's name, and fillCallingPage falls back to the number if
    // both are empty.
    fillCallingPage(QString(), OvAvatarCache::placeholderAvatarPath(call.callType),
                    !call.title.isEmpty() ? call.title : call.name);
    m_host->callWindow()->show();
    startPlayAudioRing(ringSoundPath(), true);
    m_host->callSetBottomBarVisible(false);
}

// Without a meeting the invitation takes the window's own page. During a meeting that page would
// hide the video, so a separate window on top asks instead. The test is whether the call has a
// meeting id, and handleInviteCanceled uses the same one to take the right surface away.
void MeetingCallRoad::handleCallInvited()
{
    startPlayAudioRing(ringSoundPath(), true);
    const OvInviteInfo invite = m_host->callData()->inviteInfo();
    const QString callUri = inviterCallUri(invite);
    // Stored before the query at the end of this method, because onParticipantInfo accepts just
    // the answer that carries this URI.
    m_invitedCallUri = callUri;
    if (m_host->callData()->callInfo().meetingId.isEmpty()) {
        m_host->callStatePages()->setPage(MeetingStateWidget::Incoming);
        m_host->callStatePages()->raise();
        m_host->callStatePages()->setCallerName(inviterName(invite));
        m_host->callWindow()->show();
    } else {
        // A further invitation replaces the one still on the screen, so there is at most one
        // dialog and its answer belongs to the latest caller.
        releaseMeetingPopup(m_invitedDialog);
        m_invitedDialog = new InvitedCallingDialog(nullptr);
        m_invitedDialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_invitedDialog->setInvitation(inviterName(invite), callUri, invite.videoMute, invite.audioMute);
        QObject::connect(m_invitedDialog, &InvitedCallingDialog::accepted, &m_context,
                         [this] { acceptInvitationInCall(); });
        QObject::connect(m_invitedDialog, &InvitedCallingDialog::rejected, &m_context,
                         [this] { m_host->callController()->rejectCall(); });
        const QRect area = m_invitedDialog->screen()->availableGeometry();
        // The size must be settled before the move, which uses half of it to centre the dialog.
        m_invitedDialog->adjustSize();
        m_invitedDialog->move(area.center() - m_invitedDialog->rect().center());
        m_invitedDialog->show();
    }
    m_engine->queryParticipantInfo(callUri);
}

// The page passes on the mute settings that came with the invitation, whereas the dialog in
// acceptInvitationInCall passes on what it holds when the user accepts.
void MeetingCallRoad::acceptInvitationFromPage()
{
    resetForNewCall();
    const OvInviteInfo invite = m_host->callData()->inviteInfo();
    m_host->callController()->acceptCall(invite.videoMute, invite.audioMute);
}

void MeetingCallRoad::acceptInvitationInCall()
{
    // The dialog may be gone already, released by a cancelled invitation, and then there is
    // nothing to accept.
    if (!m_invitedDialog)
        return;
    resetForNewCall();
    // Both values are read before the dialog is released, since they live in it.
    const bool videoMute = m_invitedDialog->videoMute();
    const bool audioMute = m_invitedDialog->audioMute();
    releaseMeetingPopup(m_invitedDialog);
    m_host->callController()->acceptCall(videoMute, audioMute);
    // A one-time mark: if the window is still minimized when the next member update comes,
    // handleConfMember takes it and asks for a layout that it would otherwise skip.
    m_relayoutAfterAccept = true;
    handleRestoreRequested();
}

void MeetingCallRoad::onParticipantInfo(const QString &callUri, const QString &displayName,
                                        const QString &pictureUrl, const QString &deviceType)
{
    // Answers to other queries (avatars of the grid, the roster) are not the caller's.
    if (callUri != m_invitedCallUri)
        return;
    const QString placeholder = OvAvatarCache::placeholderAvatarPath(deviceType);
    // The dialog keeps the name it was opened with and gets the picture alone; the page gets both.
    // If neither is showing any more, the answer is dropped.
    if (m_invitedDialog) {
        m_invitedDialog->setCallerAvatar(!pictureUrl.isEmpty() ? pictureUrl : placeholder);
    } else if (m_host->callStatePages()->page() == MeetingStateWidget::Incoming) {
        const QString name =
            !displayName.isEmpty() ? displayName : inviterName(m_host->callData()->inviteInfo());
        m_host->callStatePages()->setCallerName(name);
        m_host->callStatePages()->setCallerAvatarFallback(placeholder);
        m_host->callStatePages()->setCallerAvatar(!pictureUrl.isEmpty() ? pictureUrl : placeholder, name);
    }
}

// The placeholder is set as the fallback and also used as the picture when there is no URL. An
// empty display name is replaced by the dialled number, so the page does not stay nameless.
void MeetingCallRoad::fillCallingPage(const QString &avatarUrl, const QString &placeholder,
                                      const QString &displayName)
{
    const QString name = !displayName.isEmpty() ? displayName : m_host->callData()->callInfo().number;
    m_host->callStatePages()->setCalleeAvatarFallback(placeholder);
    m_host->callStatePages()->setCalleeAvatar(!avatarUrl.isEmpty() ? avatarUrl : placeholder, name);
    m_host->callStatePages()->setCalleeName(name);
}

void MeetingCallRoad::onUserInfoByNumber(const MeetingUserInfo &result)
{
    const QString &number = result.number;
    const QString &name = result.displayName;
    const QString &avatar = result.avatarUrl;
    const QString &numberType = result.numberType;
    const QString placeholder = OvAvatarCache::placeholderAvatarPath(numberType);
    const QByteArray numberText = number.toUtf8();
    const QByteArray avatarText = avatar.toUtf8();
    // A failed lookup still fills the page when the result allows the placeholder. The camera is
    // left alone on this path.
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
    if (m_host->callData()->localVideoInfo().vm) {
        // The toolbar's flag runs opposite to the camera: true goes with stopping it, false with
        // starting it.
        m_engine->stopCamera();
        m_host->callToolBar()->setCameraState(true);
    } else {
        m_engine->startCamera();
        m_host->callToolBar()->setCameraState(false);
    }
}

void MeetingCallRoad::handleInviteCanceled()
{
    stopPlayAudioRing();
    // During a meeting just the dialog goes, and the meeting's own pages stay untouched.
    if (!m_host->callData()->callInfo().meetingId.isEmpty())
        releaseMeetingPopup(m_invitedDialog);
    else
        m_host->callStatePages()->setPage(MeetingStateWidget::None);
}

void MeetingCallRoad::handleAcceptCall(bool begin)
{
    // Two phases. With begin set, the previous meeting's dialogs, chat and ringing are cleared
    // away and the method returns. Without it, the local audio and video state is applied and the
    // translation and tool windows are closed.
    if (begin) {
        m_host->callAcceptBegins();
        m_host->callDialogs()->hideDialog(HostRequestsCamera);
        m_host->callDialogs()->closeDialog(HowlingDetected);
        m_host->callToolBar()->setButtonSetFlags(false, false);
        m_host->callNotifyWindows(WindowEvent_CallCenterClosed, 0);
        // The accepted call is another meeting: its chat starts afresh.
        IMManager::instance()->reset();
        QuickApplication::publishEvent(QByteArrayLiteral("sigUpdateCloudRecordingStateWhenAcceptedCall"), 0,
                                       true);
        QuickApplication::publishEvent(QByteArrayLiteral("sigAcceptCall"), 0, true);
        stopPlayAudioRing();
        m_host->callLayoutEvent(7);
        m_host->callBanner()->repaint();
        return;
    }
    m_hostButtonMark = false;
    // This is a copy, so clearing audioOnly has an effect through the videoOperation calls that
    // receive it, not in the data provider directly.
    OvLocalVideoInfo local = m_host->callData()->localVideoInfo();
    local.audioOnly = false;
    m_host->callController()->videoOperation(local, 2);
    m_host->callToolBar()->setAudioState(local.audioMuted ? 2 : 1);
    m_host->callController()->videoOperation(local, 1);
    Translate::TransLateAdapator::instance()->reset();
    m_host->callReleaseTranslationWindows();
    m_host->callTools()->closeAllWindows();
}

// Rejecting a second call leaves the running meeting alone. Without a meeting there is nothing to
// return to, so the window's meeting is ended as a normal one.
void MeetingCallRoad::handleCallRejected(bool inCall)
{
    stopPlayAudioRing();
    if (inCall)
        m_host->callStatePages()->setPage(MeetingStateWidget::None);
    else
        endMeeting(QStringLiteral("STATE:200"));
}

// --- Call states ---

void MeetingCallRoad::handleConfState()
{
    mustBeOnGuiThread("MeetingWindow::_handleConfState");
    const OvMeetingDataProvider *data = m_host->callData();
    const MeetingCallState state = meetingCallState(data->callStateInfo());
    // An ended call keeps its title while its failure notice shows.
    if (state.callState != 1)
        m_widgets.title->setText(data->meetingNumberForDisplay());
    // 0 is connected, 1 disconnected and 2 calling; other values change nothing beyond the title.
    switch (state.callState) {
    case 0:
        handleCallStateConnected();
        break;
    case 1:
        handleCallStateDisconnected();
        break;
    case 2:
        // A wrong password also reports state 2. Switching to the outgoing page would take away
        // the password page the user is typing in, so the pages are then just raised.
        if (!state.invalidPassword)
            m_host->callStatePages()->setPage(MeetingStateWidget::Outgoing);
        else
            m_host->callStatePages()->raise();
        break;
    default:
        break;
    }
}

// --- Updates while connected ---

void MeetingCallRoad::handleConfMember()
{
    // Runs on each member update in two parts. Counts, badges and the content switches are brought
    // up to date in any case; the paging, layout and join sound that follow are skipped while the
    // window is minimized.
    OvMeetingDataProvider *data = m_host->callData();
    const OvMeetingCallInfo call = data->callInfo();
    const OvConfPart &conf = call.conf;
    const bool localShare = data->shareState().shareKind == 2;
    if (data->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_host->callBanner()->setShareBackgroundHidden(conf.contentPresent);
        m_host->callBanner()->setShareFormSuppressed(conf.contentPresent);
    }
    m_host->callGrid()->setFullViewZoomEnabled(conf.contentPresent);
    m_host->callMembersChanged();
    // The content has gone while the layout still shows it, and it was not the user's own share
    // (kind 2): drawings made over it lose their ground and are ended with their toolbar.
    if (!conf.contentPresent && data->layoutState().shown && !localShare) {
        AnnotationHandler::instance()->resetToolBar();
        m_host->callEndLocalAnnotation();
    }
    m_host->callToolBar()->setParticipantCount(conf.info.totalEpCount);
    m_host->callShareToolbarParticipants(conf.info.totalEpCount);
    // The waiting people are shown on the button just to a host or the owner of the room; for
    // others the badge is left untouched.
    if (data->isHostOrOwnRoom(true)) {
        m_host->callToolBar()->setHostButtonBadge(conf.info.holdCount);
        m_host->callWaitingCountForHosts(conf.info.holdCount);
    }
    OvContentZoomManager::instance()->setEnabled(conf.contentPresent);
    // Laying out cells for a minimized window is put off. The exception is a call just accepted
    // from the dialog, whose new layout has to be asked for once even now.
    if (m_host->callWindowMinimized() && data->windowDisplayState().state != 2) {
        if (takeRelayoutAfterAccept())
            m_host->callLayoutEvent(3);
        return;
    }
    // Annotations are tied to the member text the content had. When it changes to another
    // non-empty text, they are made anew if content is live and ended otherwise.
    if (conf.memberText != conf.previousMemberText && !conf.memberText.isEmpty()) {
        if (data->layoutState().contentLive != 0)
            m_host->callGrid()->recreateAnnotations();
        else
            m_host->callEndLocalAnnotation();
    }
    m_host->callLayout()->updatePageButtons();
    if (conf.info.totalDisplayPeopleNum == 1) {
        // Alone again: a locked video is released, a paged gallery goes back to its first form.
        const int mode = m_host->callGrid()->layoutMode();
        if (mode == 8) {
            m_host->callLayout()->setLayout(16, true);
        } else if (!conf.onHold && data->windowMode() != OvMK::OvMeetingMode_ShareJoinMeeting) {
            // Mode 1 is kept but put back to its first form, with the page set before the mode is
            // applied. Any other mode except 8, handled above, becomes 0. A held call and the
            // share-only window keep their layout.
            if (mode == 1) {
                m_host->callGrid()->setPage(2);
                m_host->callGrid()->setLayoutMode(1, false);
            } else {
                m_host->callGrid()->setLayoutMode(0, false);
            }
        }
    } else {
        m_host->callGrid()->setPageCount(conf.pageCount);
    }
    m_host->callWaitingRoomCount(conf.info.holdCount);
    playJoinSoundIfDue(conf.joinedMemberCount);
    const int participants = conf.info.totalEpCount;
    // A count of 0, as when the member figures are not filled yet, or one above 10000 asks for no
    // layout.
    if (participants >= 1 && participants <= 10000)
        m_host->callLayoutEvent(0);
}

void MeetingCallRoad::handleRestoreRequested()
{
    m_host->callMarkRestored();
    QWidget *window = m_host->callWindow();
    // Whether the window is minimized is read when the timer fires, not now, so a window minimized
    // again within the second keeps its overlays suppressed.
    QTimer::singleShot(1000, window, [this] {
        m_host->callGrid()->setOverlayUpdatesSuppressed(m_host->callWindowMinimized());
    });
    QuickApplication::publishEvent(QByteArrayLiteral("sigMeetingwindowMin"), 0, false);
    m_host->callNotifyWindows(WindowEvent_Restored, WindowKind_All);
    m_host->callLayoutEvent(2);
    // The window gets a moment to come back before its state is read. Calling the show function
    // that matches the state keeps a full-screen or maximized window in that form; a normal one is
    // placed by the host.
    QTimer::singleShot(100, window, [this, window] {
        if (window->isFullScreen()) {
            window->activateWindow();
            window->showFullScreen();
        } else if (window->isMaximized()) {
            window->activateWindow();
            window->showMaximized();
        } else {
            m_host->callPlaceForDualShare();
        }
    });
}

void MeetingCallRoad::handleCallStateConnected()
{
    const OvCallStateRecord record = m_host->callData()->callStateInfo();
    // A repeated report of the same state does not clear the count of wrong passwords, a real
    // change to connected does.
    if (record.stateChanged)
        m_invalidPasswordCount = 0;
    // A later failure belongs to this call again, not to the one left for it.
    m_switchingMeeting = false;
    m_schemeAccepted = false;
    m_host->callStatePages()->setStyleSheet(QString());
    m_host->callPutStatePagesIntoVideoArea();
    const QPair<QString, bool> rename = m_engine->modifyNameInfo();
    m_host->callNameChangeRule(rename.first, rename.second);
    const MeetingCallState state = meetingCallState(record);
    // The hold state is captured as it is now, while the window's visibility is read when the
    // delay is over, so the banner does not appear over a window hidden or minimized meanwhile.
    QTimer::singleShot(uiDelayMs(kConnectedFollowUpMs), &m_context, [this, onHold = state.onHold] {
        if (onHold)
            m_host->callBanner()->close();
        else
            m_host->callBanner()->setVisible(m_host->callWindow()->isVisible() &&
                                             !m_host->callWindow()->isMinimized());
        logMessage("UI", 2, "%s, notify widget is visible: %d", "MeetingWindow::_handleCallStateConnected",
                   m_host->callBanner()->isVisible());
    });
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
    m_host->callSetBottomBarVisible(true);
    // Each connection counts from zero, a call dialled again after a network loss included;
    // start() also restarts a timer that is still running.
    m_meetingSeconds = 0;
    m_meetingTimer->start(1000);
    if (state.confNumberMark)
        m_host->callOnHoldState(state.onHold, state.waitingTip);
    else
        QuickApplication::publishEvent(QByteArrayLiteral("sigMediaOnhold"), 0, false);
    m_host->callLayoutEvent(0);
    if (m_host->callData()->callInfo().callType != QLatin1String("CONFERENCE"))
        m_host->callPointToPointConnected();
    // A held call keeps its page, since the waiting room is shown there, and so does a call whose
    // callNewType is 1.
    if (!state.onHold && state.callNewType != 1)
        m_host->callStatePages()->setPage(MeetingStateWidget::None);
    stopPlayAudioRing();
    m_host->callSetupChat(state.onHold);
    m_inCall = true;
    // Lets the next member update with several people present play one entry sound; see
    // playJoinSoundIfDue.
    m_joinSoundArmed = true;
    refreshAudioDumper();
    m_host->callJoined();

    OvLocalVideoInfo local = m_host->callData()->localVideoInfo();
    // The microphone's toast comes after 200 ms when it is alone. If the camera's toast is shown
    // at 200 ms, this one waits until 2000 ms, so that the user can read the first before the
    // second replaces it.
    int microphoneToastDelay = uiDelayMs(200);
    if (!local.vm && !local.withVideoMute && m_engine->cameraCount() == 0) {
        QTimer::singleShot(uiDelayMs(200), &m_context,
                           [this] { m_host->callToast(tr("未检测到可用摄像头，请插入后重试")); });
        // With no camera present the local state is corrected and sent, so the meeting and the
        // toolbar do not claim a picture that cannot come.
        local.vm = true;
        local.audioOnly = false;
        m_host->callController()->videoOperation(local, 2);
        m_host->callCameraMissing();
        microphoneToastDelay = uiDelayMs(2000);
    }
    if (!local.audioMuted && !local.withAudioMute && AudioManager::instance()->deviceList(1).isEmpty()) {
        QTimer::singleShot(microphoneToastDelay, &m_context,
                           [this] { m_host->callToast(tr("未检测到可用麦克风，请插入后重试")); });
        m_host->callController()->audioOperation(true);
    }
}

// Audio dumps hold the meeting's raw sound: they run only after the user asked for a diagnostic, and each
// connection starts without the previous call's files.
void MeetingCallRoad::refreshAudioDumper()
{
    // The whole folder is deleted on each connection, whether or not dumps were requested, so
    // nothing that must outlast a call may be put there.
    QDir folder(dumpDir());
    if (folder.exists())
        folder.removeRecursively();
    if (m_audioDumpsRequested) {
        QDir().mkpath(dumpDir());
        m_engine->enableAudioDumps(dumpDir());
    }
}

void MeetingCallRoad::requestAudioDiagnostic()
{
    // Kept for later connections: refreshAudioDumper reads it and starts the dumps again after
    // clearing the folder. The lines below start them for the call already running.
    m_audioDumpsRequested = true;
    QDir().mkpath(dumpDir());
    m_engine->enableAudioDumps(dumpDir());
    m_host->callToast(tr("回声数据已收集 将在通话结束后自动上传"));
    m_host->callController()->endMeetingUploadLog();
}

// --- Failures and the meeting password ---

void MeetingCallRoad::handleCallStateDisconnected()
{
    stopPlayAudioRing();
    // The ended call's time no longer runs while its end shows.
    m_meetingTimer->stop();
    m_host->callDialogs()->hideDialog(HostRequestsCamera);
    if (m_widgets.bottomBarHolder->isVisible())
        m_host->callSetBottomBarVisible(false);
    // The call's chat ends with it, also when another meeting takes its place.
    IMManager::instance()->resetChatView();
    if (m_switchingMeeting) {
        // The old call's end; the new call's own failures are shown again.
        m_switchingMeeting = false;
        m_host->callController()->schemeMeetingAccept();
        return;
    }
    if (OvAICaptionHandler *captions = m_host->callCaptions())
        captions->suspendCaptions();
    const MeetingCallState state = meetingCallState(m_host->callData()->callStateInfo());
    const QString &reason = state.disconnectReason;
    const QString &description = state.errorDescription;
    const MeetingFailureRoad road = meetingFailureRoad(state.sdkError, reason);
    // Taken before the camera stops: a call dialled again keeps the user's microphone and camera.
    const OvMakeCallInfo again = m_host->callData()->newMakeCallInfo(nullptr);
    logMessage("UI", 2, "%s error:%d road:%d", "MeetingWindow::_handleCallStateDisconnected", state.sdkError,
               int(road));
    // The reason is kept for singleShotSlot, which runs later. The password and refused roads do
    // not store one, so an end from there is recorded as "call_disconnected". The password road
    // also leaves the camera running, because the call is likely to be dialled again.
    if (road != MeetingFailureRoad::Password && road != MeetingFailureRoad::Refused && !reason.isEmpty()) {
        m_endReason = reason;
        if (reason.contains(QLatin1String("CCC")))
            m_host->callStatePages()->setStyleSheet(QStringLiteral("QWidget{background:black}"));
        m_engine->stopCameraAndPreview();
    }
    switch (road) {
    case MeetingFailureRoad::Password:
        runPasswordRoad(state.sdkError);
        break;
    case MeetingFailureRoad::Refused:
        m_engine->stopCamera();
        m_host->callStatePages()->setPage(MeetingStateWidget::None);
        showFailureToast(ErrorCodeHelper::instance()->callResponseDescription(state.sdkError, reason));
        QTimer::singleShot(uiDelayMs(kFailureEndDelayMs), &m_context, [this] { singleShotSlot(); });
        break;
    // No timer is started here: the meeting waits for the user's answer, which
    // answerCameraRequired turns into an end or another call.
    case MeetingFailureRoad::CameraRequired:
        m_host->callDialogs()->showDialog(CameraRequiredOnJoin, m_host->callWindow());
        m_host->callStatePages()->setPage(MeetingStateWidget::None);
        break;
    // The road continues with the answer to this query; until then no page is changed and no end
    // is scheduled.
    case MeetingFailureRoad::Conflict:
        m_engine->queryMeetingConflictInfo();
        break;
    case MeetingFailureRoad::NotStarted:
        m_host->callDialogs()->showDialog(MeetingNotStarted, m_host->callWindow());
        break;
    case MeetingFailureRoad::Quiet:
        showEndedPage(ErrorCodeHelper::instance()->errorDescription(reason));
        QTimer::singleShot(uiDelayMs(kFailureEndDelayMs), &m_context, [this] { singleShotSlot(); });
        break;
    case MeetingFailureRoad::NormalEnd:
        if (m_host->callData()->callInfo().callType == QLatin1String("CONFERENCE")) {
            // The user did not leave (that road finishes first): the meeting was ended for everyone.
            showEndedPage(ErrorCodeHelper::instance()->errorDescription(QStringLiteral("SIG:432")));
            QTimer::singleShot(uiDelayMs(kConferenceEndDelayMs), &m_context, [this] { singleShotSlot(); });
        } else {
            // The delay of 1 ms lets this handler finish, the closing of the request list below
            // included, before the meeting is ended from the event loop.
            QTimer::singleShot(1, &m_context, [this] { singleShotSlot(); });
        }
        break;
    case MeetingFailureRoad::Worded: {
        // The wording is taken from the first source that has one: the engine's description, the
        // error table, then a general text with the reason. For the table's text a blank goes
        // before each line break, so "A\nB" becomes "A \nB".
        QString text = description;
        if (text.isEmpty())
            text = ErrorCodeHelper::instance()
                       ->errorDescription(reason)
                       .split(QLatin1Char('\n'))
                       .join(QStringLiteral(" \n"));
        // A reason the table does not know is still worded, with the reason for support.
        if (text.isEmpty())
            text = tr("呼叫失败（%1）").arg(reason);
        showEndedPage(text);
        // Two conditions must hold: the reason is a lost connection and the engine allows
        // recovery. The ended page then stays up until rejoin() dials, and no end is scheduled.
        if (isResumableReason(reason) && m_engine->callRecovery())
            rejoinWhenConnected(again);
        else
            QTimer::singleShot(uiDelayMs(kFailureEndDelayMs), &m_context, [this] { singleShotSlot(); });
        break;
    }
    case MeetingFailureRoad::NoReason:
        m_host->callStatePages()->setPage(MeetingStateWidget::None);
        showFailureToast(tr("号码不正确"));
        QTimer::singleShot(uiDelayMs(kFailureEndDelayMs), &m_context, [this] { singleShotSlot(); });
        break;
    }
    m_host->callCloseRequestList();
}

// The engine no longer draws the cells: their black pictures and names would linger until the end.
void MeetingCallRoad::showEndedPage(const QString &text)
{
    m_host->callGrid()->clearCells();
    m_host->callBanner()->hide();
    m_host->callPutStatePagesIntoVideoArea();
    m_host->callStatePages()->setEndedText(text);
    m_host->callStatePages()->setPage(MeetingStateWidget::Ended);
    m_host->callStatePages()->raise();
}

void MeetingCallRoad::rejoinWhenConnected(const OvMakeCallInfo &call)
{
    m_rejoinCall = call;
    // The password is copied from the running call's record, so a protected meeting does not ask
    // for it again.
    m_rejoinCall.pwd = m_host->callData()->callInfo().pwd;
    // The call record names the meeting by now; the user joins under the name shown on their own cell.
    const RookSDK::OvString &own = m_host->callData()->localVideoInfo().displayName;
    const QString ownName = QString::fromUtf8(own.c_str());
    if (!ownName.isEmpty())
        m_rejoinCall.name = ownName;
    // Set before either way of waiting begins, since both end in rejoin(), which does nothing
    // without this mark.
    m_rejoinPending = true;
    logMessage("UI", 2, "%s the call is dialled again once connected", "MeetingWindow::rejoinWhenConnected");
    if (m_engine->isServerConnected()) {
        QTimer::singleShot(uiDelayMs(kRejoinDelayMs), &m_context, [this] { rejoin(); });
        return;
    }
    // This connection stays for the life of m_context, so later online reports arrive here too.
    // Two reports within the delay start two timers; the first rejoin() clears the mark, and the
    // second finds it cleared and returns.
    QObject::connect(OvNetworkDetector::instance(), &OvNetworkDetector::sigNetworkStateChanged, &m_context,
                     [this](bool online) {
                         if (online && m_rejoinPending)
                             QTimer::singleShot(uiDelayMs(kRejoinDelayMs), &m_context, [this] { rejoin(); });
                     });
}

void MeetingCallRoad::rejoin()
{
    // The user may have left meanwhile; a second connection report finds the call dialled.
    if (!m_rejoinPending || m_finishing)
        return;
    m_rejoinPending = false;
    // The dropped call's reason must not be recorded as the end of the new call. If that one ends
    // without a reason, singleShotSlot uses its general one.
    m_endReason.clear();
    logMessage("UI", 2, "%s %s", "MeetingWindow::rejoin", m_rejoinCall.number.toUtf8().constData());
    m_host->callStatePages()->setPage(MeetingStateWidget::Outgoing);
    // The engine forgot the dropped call's layout: the connected call lays its cells out anew.
    m_host->callGrid()->setLayoutMode(OvLayoutMode::None, false);
    m_host->callController()->makeCall(m_rejoinCall);
}

void MeetingCallRoad::showFailureToast(const QString &text)
{
    OvToast::instance()->showStyledToast(text, m_host->callBanner(), 0, QStringLiteral("#ffffff"),
                                         QStringLiteral("#000000"), true, QString(), false, QPoint());
}

void MeetingCallRoad::runPasswordRoad(int sdkError)
{
    // Error 1010 shows the locked page, the other password errors the page for typing it. The page
    // is chosen from this error even if another report comes within the delay.
    QTimer::singleShot(uiDelayMs(kPasswordPageDelayMs), &m_context, [this, sdkError] {
        m_host->callStatePages()->setPage(sdkError == 1010 ? MeetingStateWidget::Locked
                                                           : MeetingStateWidget::Password);
        m_host->callStatePages()->raise();
    });
    // The old value is compared and then raised: the first three failures compare 0, 1 and 2 and
    // let the user try again, the fourth compares 3 and ends the meeting. resetForNewCall and a
    // changed state to connected set the count back to 0.
    if (m_invalidPasswordCount++ == 3)
        singleShotSlot();
}

void MeetingCallRoad::onPasswordConfirmed(const QString &password)
{
    mustBeOnGuiThread("MeetingWindow::onPasswordConfirmed");
    // Goes straight to the controller without resetForNewCall, which would clear the count of
    // wrong passwords and let the attempts go on without end.
    OvMakeCallInfo call = m_host->callData()->newMakeCallInfo(nullptr);
    call.pwd = password;
    // The share-only window dials again with mode 6, so the new call keeps the window's kind;
    // other windows use 0.
    call.callMode = m_host->callData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting ? 6 : 0;
    m_host->callController()->makeCall(call);
    startPlayAudioRing(ringSoundPath(), true);
}

// --- Ending ---

void MeetingCallRoad::endMeeting(const QString &reason)
{
    // The first end wins: a late answer must neither overwrite the reason nor report the end again.
    if (m_endReported)
        return;
    m_endReported = true;
    OvCache::instance()->set(reason, cacheKeyMeetingResumeEndReason());
    m_finishing = true;
    m_callEnded = true;
    // When the program was opened for this call alone, it quits instead of returning home. The
    // window is hidden at once and the quit follows after a short delay; finishMeeting is not
    // called on this path.
    if (m_host->callData()->meetingConfig().quitWhenCallFinish) {
        m_host->callWindow()->hide();
        QTimer::singleShot(uiDelayMs(kQuitDelayMs), &m_context, &QCoreApplication::quit);
        return;
    }
    m_host->callController()->finishMeeting(reason);
}

void MeetingCallRoad::singleShotSlot()
{
    mustBeOnGuiThread("MeetingWindow::singleShotSlot");
    // The question whether to leave has lost its sense once the call is over, and an answer to it
    // would start a second leave.
    releaseMeetingPopup(m_closeAlert);
    m_finishing = true;
    const QString reason = m_endReason.isEmpty() ? QStringLiteral("call_disconnected") : m_endReason;
    OvCache::instance()->set(reason, cacheKeyMeetingResumeEndReason());
    endMeeting(reason);
}

void MeetingCallRoad::onOutgoingHangup()
{
    // Set before the hang-up, so a window closing or a pending rejoin during it is not taken for
    // something new to act on.
    m_finishing = true;
    stopPlayAudioRing();
    m_engine->stopCameraAndPreview();
    m_engine->hangUp();
    endMeeting(QStringLiteral("STATE:200"));
}

// --- Leaving ---

void MeetingCallRoad::leaveByButton()
{
    // Tells leaveMeeting that the button was used, which lets a host choose between leaving and
    // ending for all.
    m_userClosing = false;
    if (!m_host->callGroupAllowsLeaving())
        return;
    // Someone who may not end the meeting for all has no choice to make and leaves without the
    // prompt.
    leaveMeeting(m_host->callData()->mayEndForAll());
}

void MeetingCallRoad::handleCloseWindow()
{
    logMessage("UI", 2, "%s %d--1", "MeetingWindow::_handleCloseWindow", m_host->callData()->closeFrom());
    m_host->callWindow()->close();
}

void MeetingCallRoad::handleDualWindowClosed()
{
    // A close by the user asks first; one that came from elsewhere goes through the checks of
    // handlePassiveClose and leaves without asking.
    if (m_host->callData()->windowDisplayState().userInitiated)
        onCloseAction();
    else
        handlePassiveClose();
}

void MeetingCallRoad::onCloseAction()
{
    mustBeOnGuiThread("MeetingWindow::onCloseAction");
    m_userClosing = true;
    if (!m_host->callGroupAllowsLeaving())
        return;
    leaveMeeting(true);
}

void MeetingCallRoad::handlePassiveClose()
{
    const int origin = m_host->callData()->closeFrom();
    logMessage("UI", 2, "Meeting: close from %d", origin);
    // A close that belongs to an end already under way, or that has another origin than 0, must
    // not start leaving a second time.
    if (origin != 0 || m_finishing || m_host->callController()->isFinished())
        return;
    m_userClosing = true;
    if (!m_host->callGroupAllowsLeaving())
        return;
    leaveMeeting(false);
}

void MeetingCallRoad::leaveMeeting(bool withPrompt)
{
    const OvMeetingCallInfo call = m_host->callData()->callInfo();
    const int participants = call.conf.info.totalEpCount;
    if (!withPrompt) {
        confirmLeaveWhileRecording(false);
        return;
    }
    releaseMeetingPopup(m_closeAlert);
    m_closeAlert = new CloseMeetingAlert(m_host->callWindow());
    if (currentAppLanguage() == QLatin1String("en_US"))
        m_closeAlert->setFixedHeight(kLeavePromptHeightEnglish);
    // Form 0 is the plain question. The forms with a choice need the button, a host or room owner
    // and at least two participants: 1 in the user's own room, 2 elsewhere. A host alone in the
    // meeting gets form 0.
    int form = 0;
    if (!m_userClosing && m_host->callData()->isHostOrOwnRoom(false) && participants >= 2)
        form = m_engine->isMyMeetingRoom(call.number) ? 1 : 2;
    m_closeAlert->showWithType(form, [this](int result) {
        // 1 leaves, 2 ends the meeting for all. Any other result, such as a cancel, leaves the
        // meeting as it is.
        if (result == 1 || result == 2)
            confirmLeaveWhileRecording(result == 2);
    });
}

void MeetingCallRoad::confirmLeaveWhileRecording(bool endForAll)
{
    // Only a cloud recording this user asked for needs the recording view; its "realCloseMeeting" then
    // completes the leave.
    if (!m_host->callRecordView()->presenter()->recordFlag(5)) {
        realCloseMeeting(endForAll);
        return;
    }
    // The decision now lies with the recording view, so this method returns with the meeting still
    // running. endForAll is handed over to survive until the user has answered.
    const OvMeetingCallInfo call = m_host->callData()->callInfo();
    m_host->callRecordView()->confirmLeaveWhileRecording(
        endForAll, call.conf.info.totalEpCount, call.conf.onHold, m_host->callRecordingDialogParent(),
        m_host->callWindow());
}

void MeetingCallRoad::realCloseMeeting(bool endForAll)
{
    stopPlayAudioRing();
    m_engine->rejectCall();
    m_host->callGrid()->clearCells();
    // Set before the engine is told to hang up, so that reports and window closings caused by it
    // do not start another leave through handlePassiveClose.
    m_finishing = true;
    OvCache::instance()->set(m_host->callLiveMode() ? QStringLiteral("STATE:200")
                                                    : QStringLiteral("from close dialog"),
                             cacheKeyMeetingResumeEndReason());
    m_engine->stopCameraAndPreview();
    const OvMeetingCallInfo call = m_host->callData()->callInfo();
    // Ending for all needs the number and the meeting id, so the call's record is copied just
    // before, while the call still exists. The plain hang-up ends this side alone.
    if (endForAll)
        m_engine->endMeetingForAll(call.number, call.meetingId);
    else
        m_engine->hangUp();
    m_host->callWindow()->setMouseTracking(false);
    if (m_host->callLiveMode())
        m_host->callController()->closeLive();
    endMeeting(QStringLiteral("STATE:200"));
}

void MeetingCallRoad::onLeaveMeetingFromWaitingRoom()
{
    if (!m_host->callGroupAllowsLeaving())
        return;
    leaveMeeting(false);
}

// --- The clock and the join sound ---

void MeetingCallRoad::playJoinSoundIfDue(int entries)
{
    // The sound is on when the setting was never stored. When it is off, the marks below are not
    // touched either.
    if (!OvCache::instance()->getBool(cacheKeyEnterSound(), true))
        return;
    // One entry plays the sound once: the first update with 1 sets the mark, and a second update
    // with 1 stays silent. An update with 0 clears the mark further down, so the next single entry
    // is heard again.
    if (entries == 1) {
        if (!m_severalPresent) {
            m_severalPresent = true;
            startPlayAudioRing(enterSoundPath(), false);
        }
        return;
    }
    // The first update after connecting that does not have exactly one entry uses up the armed
    // mark. Starting with 3 entries plays one sound; going from 1 to 3 plays none, as the mark for
    // several is already set. Later growth from 3 to 4 is silent too.
    if (m_joinSoundArmed) {
        m_joinSoundArmed = false;
        if (!m_severalPresent)
            startPlayAudioRing(enterSoundPath(), false);
    }
    m_severalPresent = entries > 1;
}

void MeetingCallRoad::onTimerEvent()
{
    mustBeOnGuiThread("MeetingWindow::onTimerEvent");
    // Counted on hold as well, though the clock is blank then: after 60 seconds and a hold of 30
    // the clock comes back at 01:30 and not at 01:00.
    ++m_meetingSeconds;
    const bool onHold = m_host->callData()->callInfo().conf.onHold;
    m_widgets.clock->setText(onHold ? QString() : meetingClockText(m_meetingSeconds));
    // Keeps a recent time in the cache beside the end reason written by endMeeting. After a sudden
    // stop of the program the stored time is at most about 30 seconds behind the last tick.
    if (m_meetingSeconds % kLastTimeEverySeconds == 0) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        logMessage("UI", 2, "resume: %s now:%lld", "MeetingWindow::onTimerEvent", now);
        OvCache::instance()->set(quint32(now), cacheKeyMeetingResumeLastTime());
    }
    // Entry 2 of the "more" menu is the remote camera: a camera to steer, the conference's permission and
    // a layout other than mode 1.
    if (MeetingSettings *menu = m_host->callMoreMenu())
        menu->setItemEnabled(2, m_host->callData()->windowDisplayState().byte1 &&
                                    !m_host->callData()->confInfoToSdkRecord().mgmt.feccIsDisabled &&
                                    m_host->callGrid()->layoutMode() != 1);
}

// --- Call-centre pages ---

void MeetingCallRoad::callCenterPageClosed()
{
    m_host->callBanner()->setPagingSuppressed(true);
    m_host->callStatePages()->setPage(MeetingStateWidget::None);
}

void MeetingCallRoad::callCenterConnected()
{
    m_host->callToolBar()->setButtonSetFlags(true, true);
    m_host->callNotifyWindows(WindowEvent_CallCenterConnected, 0);
    m_host->callBanner()->setPagingSuppressed(true);
    const QByteArray uri = m_host->callData()->callInfo().conf.callCenterCallUri.toUtf8();
    logMessage("UI", 2, "hidewebWebview cccCalluri%s", uri.constData());
    m_host->callStatePages()->setPage(MeetingStateWidget::None);
}

void MeetingCallRoad::callCenterPageShown()
{
    // The second flag tells the two call-centre states apart: false while the page is shown, true
    // in callCenterConnected.
    m_host->callToolBar()->setButtonSetFlags(true, false);
    m_host->callNotifyWindows(WindowEvent_CallCenterClosed, 0);
    m_host->callStatePages()->setPage(MeetingStateWidget::CallCenter);
}

// --- Leaving for a linked meeting ---

void MeetingCallRoad::handleJoinFromLink(const OvAwakeEvent *awake)
{
    // Other kinds of wake-up and those without a number do not concern a running meeting and bring
    // up no question.
    const int kind = awake->awakeType();
    if ((kind != OvAwakeEvent::JoinMeeting && kind != OvAwakeEvent::WorkChatLocal) ||
        awake->number().isEmpty())
        return;
    releaseMeetingPopup(m_closeAlert);
    m_closeAlert = new CloseMeetingAlert(m_host->callBanner());
    // The wake-up event is gone when the user answers: keep what the switch needs.
    LinkedMeeting linked{awake->topic(), awake->quitWhenCallFinish(), awake->contentOnlyMode(),
                         m_host->callData()->newMakeCallInfo(awake)};
    // The lambda holds its own copy of the linked data. Result 1 switches; any other answer drops
    // the copy and the current meeting goes on.
    m_closeAlert->showWithType(3, [this, linked](int result) {
        if (result == 1)
            switchToLinkedMeeting(linked);
    });
}

void MeetingCallRoad::switchToLinkedMeeting(const LinkedMeeting &linked)
{
    // A copy is changed and handed back whole, so the settings that the link does not mention stay
    // as they were.
    OvMeetingConfig config = m_host->callData()->meetingConfig();
    config.schemeTopic = linked.topic;
    config.quitWhenCallFinish = linked.quitWhenCallFinish;
    m_host->callController()->setMeetingConfig(config);
    m_engine->leaveForAnotherMeeting();
    // The left meeting's windows go with it; the new one opens its own.
    m_host->callCloseRequestList();
    // Makes handleCallStateDisconnected take the next disconnect as the old call's end: it clears
    // the mark, calls schemeMeetingAccept and shows no failure. If the new call connects first,
    // handleCallStateConnected clears the mark, so a later failure is shown normally.
    m_switchingMeeting = true;
    m_schemeAccepted = true;
    // Set ahead of makeCall, because the member updates and a later password entry read the window
    // mode to choose the layout and the call mode.
    m_host->callController()->setWindowMode(linked.contentOnly ? OvMK::OvMeetingMode_ShareJoinMeeting
                                                               : OvMK::OvMeetingMode_Normal);
    m_host->callGrid()->setLayoutMode(16, false);
    m_host->callBanner()->clearNotices();
    if (!linked.contentOnly)
        m_host->callBanner()->setShareBackgroundHidden(true);
    m_host->callPutStatePagesIntoVideoArea();
    m_host->callStatePages()->setPage(MeetingStateWidget::Outgoing);
    m_host->callController()->makeCall(linked.call);
}

// Reading clears the mark, so one accepted invitation leads to one extra layout and not to one on
// each update.
bool MeetingCallRoad::takeRelayoutAfterAccept()
{
    const bool due = m_relayoutAfterAccept;
    m_relayoutAfterAccept = false;
    return due;
}

void MeetingCallRoad::answerCameraRequired(bool again)
{
    if (!again) {
        endMeeting(QStringLiteral("STATE:200"));
        return;
    }
    // Dials the same meeting again with its known password. ignoreAV is what sets this call apart
    // from the one that was refused for its camera.
    OvMakeCallInfo call = m_host->callData()->newMakeCallInfo(nullptr);
    call.pwd = m_host->callData()->callInfo().pwd;
    call.ignoreAV = true;
    m_host->callController()->makeCall(call);
}

// The tools around a local share: the share toolbar and its actions, media files, other video sources,
// the window's placement on two screens, the whiteboard, annotation and the content tool bar.
#include "meetingnotifywidget.h"
#include "meetingresources.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <annotationdelegate.h>
#include <annotationhandler.h>
#include <applanguage.h>
#include <cachekeys.h>
#include <closemeetingalert.h>
#include <contenttoolmenu.h>
#include <contenttoolwidget.h>
#include <contentzoommenu.h>
#include <dialogfactory.h>
#include <dtmfdialog.h>
#include <filechooser.h>
#include <guithread.h>
#include <imagebutton.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <logging.h>
#include <mediafileadmission.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovcontentzoommanager.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingbubbleview.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovshareselectionwidget.h>
#include <ovstatisticsmanager.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <quickapplication.h>
#include <recordmanager.h>
#include <recordmodel.h>
#include <recordpresenter.h>
#include <recordview.h>
#include <shareconfidentialitytipswidget.h>
#include <sharegeometry.h>
#include <shareitemfocuswidget.h>
#include <sharemediaplayer.h>
#include <shareothersourceselect.h>
#include <shareothersourcevideo.h>
#include <sharesources.h>
#include <sharetoolbar.h>
#include <systemwidgethook.h>
#include <uidelay.h>
#include <whiteboard.h>
#include <windowsystem.h>

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kWaitingMeetingBubbleDelayMs = 500;
const QString kZoomTipMeetingKey = QStringLiteral("tamaro://qt.app.service/meetingResume/meetingid");
const char kMediaFilter[] =
    QT_TRANSLATE_NOOP("MeetingWindow", "Media Files(*.wmv *.mp4 *.mpeg *.avi *.mov *.rmvb *.mkv *.3gp *.mp3 "
                                       "*.wav *.wma)");

// The native rectangle lies mostly on the screen: more than half its area, compared in single precision.
bool holdsMostOfRect(const QRect &screen, const QRect &rect)
{
    const QRect part = screen.intersected(rect);
    const float area = float(rect.width()) * float(rect.height());
    return float(part.width()) * float(part.height()) > area / 2.0f;
}

void reportWhiteboardEvent()
{
    OvStatisticsManager::instance()->reportEvent(
        2, QStringLiteral("content"), {{QStringLiteral("contentType"), QStringLiteral("whiteboard")}});
}

} // namespace

// --- The share toolbar ---

ShareToolbar *MeetingWindow::_getShareToolbar()
{
    if (!m_shareToolbar) {
        const bool restricted = dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting;
        const int kind = m_chosenSource.kind;
        const bool contentLive = dataProvider()->layoutState().contentLive != 0;
        const int mode = dataProvider()->shareState().shareKind == 1 ? 3
                         : (kind == 4 || kind == 6)                  ? (contentLive ? 1 : 3)
                                                                     : 0;
        m_shareToolbar =
            new ShareToolbar(nullptr, sharedScreenName(), restricted, mode, shareToolbarShowsRecording());
        m_shareToolbar->setMeetingInfoProvider(this);
        m_shareToolbar->setMicMuted(!m_engine->isMicMuted());
        connect(m_shareToolbar, &ShareToolbar::eventReport, this, &MeetingWindow::onShareToolbarAction);
        applyShareToolbarRecordState();
    }
    return m_shareToolbar;
}

// The record button in the stop form while the bottom toolbar's button is selected: a recording this
// user runs. Before the first state report the recording's own flags decide.
bool MeetingWindow::shareToolbarShowsRecording() const
{
    if (!m_recordButtonState.isEmpty())
        return m_recordButtonState == QLatin1String("resetRecordButtonStateToSelected");
    RecordPresenter *recording = m_recordView->presenter();
    return recording->recordFlag(RecordModel::CloudRecordStartByMySelf) ||
           recording->manager()->isLocalRecordRunning();
}

// The share toolbar's half of the record-button state, when the toolbar exists.
void MeetingWindow::applyShareToolbarRecordState()
{
    if (!m_shareToolbar)
        return;
    m_shareToolbar->setRecording(shareToolbarShowsRecording());
    m_shareToolbar->setButtonEnabled(16, m_recordButtonState !=
                                             QLatin1String("resetRecordButtonStateToNormalDisabled"));
}

void MeetingWindow::showShareToolbar(int mode)
{
    ShareToolbar *bar = _getShareToolbar();
    if (!bar)
        return;
    const OvWindowDisplayState &display = dataProvider()->windowDisplayState();
    QScreen *primary = QGuiApplication::primaryScreen();
    const QString shared = sharedScreenName();
    if (display.state == 1 && primary && !primary->name().contains(shared))
        bar->setMeetingTitle(primary->name());
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    const OvMK::OvConfMicMuteFlag hand = call.confMgmt.muteFlag;
    if (hand == OvMK::CMF_Mute)
        bar->setHandUpState(0);
    else if (hand == OvMK::CMF_RequestUnMute)
        bar->setHandUpState(2);
    const bool host = m_engine->isLocalUserHost(call.number);
    bar->setParticipantCount(call.conf.info.totalEpCount, host);
    bar->setParticipantsBadge(call.conf.info.holdCount);
    bar->setButtonEnabled(4, true);
    bar->setButtonEnabled(2, !(dataProvider()->shareState().disableAnnotation));
    bar->setCameraButtonEnabled(true);
    QuickApplication::publishEvent(QByteArrayLiteral("sigShareToolbarIsShowed"), 0, true);
    bar->setInfoText(call.number);
    const OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    bar->setCameraMuted(!(local.vm || m_engine->isCameraClosed()));
    bar->setNetworkLevel(m_devices->networkLevel());
    bar->setShareKind(mode);
    bar->show();
}

void MeetingWindow::closeShareToolbar(const char *why)
{
    if (!m_shareToolbar)
        return;
    logMessage("UI", 2, "%s", why);
    m_shareToolbar->close();
    m_shareToolbar->deleteLater();
    m_shareToolbar = nullptr;
    QuickApplication::publishEvent(QByteArrayLiteral("sigShareToolbarIsShowed"), 0, false);
}

QString MeetingWindow::networkTips()
{
    return m_devices->networkLevel() == 1 || m_devices->networkLevel() == 2 ? tr("网络质量不佳")
                                                                            : tr("网络连接正常");
}

QString MeetingWindow::meetingNumber()
{
    return dataProvider()->callInfo().number;
}

bool MeetingWindow::isMeetingWindowMinimized()
{
    return WindowSystem::instance()->isIconic(winId()) || isMinimized();
}

// The title bar's network icon explains itself while hovered.
void MeetingWindow::onNetworkIconHovered(bool hovered)
{
    if (!hovered) {
        if (m_networkBubble) {
            m_networkBubble->close();
            m_networkBubble->deleteLater();
            m_networkBubble = nullptr;
        }
        return;
    }
    if (!m_networkBubble) {
        QWidget *container = OvContainerWidget::containerOf(this);
        m_networkBubble = new OvBubbleWidget(QString(), container ? container : this, 0, false);
        m_networkBubble->setWordWrap(true);
    }
    m_networkBubble->setText(networkTips(), true);
    QWidget *icon = m_ui->bt_net_level;
    // The bubble's parent may be the overlay window, no ancestor of the icon.
    const QPoint below =
        m_networkBubble->parentWidget()->mapFromGlobal(icon->mapToGlobal(QPoint(0, icon->height() + 6)));
    m_networkBubble->move(below.x() - 7, below.y());
    m_networkBubble->show();
    m_networkBubble->raise();
}

void MeetingWindow::onShareToolbarAction(int value)
{
    mustBeOnGuiThread("MeetingWindow::onShareToolbarAction");
    switch (value) {
    case 2:
        onPushAnnotation();
        break;
    case 4:
    case 5:
        tellWhenNoHostControl(controller->loadCompereWindow(false));
        break;
    case 8:
        shareButtonClicked();
        break;
    case 9:
        showAudioDialog();
        break;
    case 10:
        showDtmfDialog();
        break;
    case 11:
        m_closingFromShare = true;
        _leaveByButton();
        break;
    case 16:
    case 17:
        QuickApplication::publishEvent(QByteArrayLiteral("sigRecordingAction"), 0, value == 16 ? 2 : 3);
        break;
    case 1024:
    case 1025:
        QuickApplication::publishEvent(QByteArrayLiteral("sigRecordingAction"), 0, value == 1024 ? 0 : 1);
        break;
    case 32:
    case 33: {
        OvLocalVideoInfo local = dataProvider()->localVideoInfo();
        local.vm = !local.vm;
        controller->videoOperation(local, 2);
        controller->updateConfProperty(dataProvider()->confProperty());
        break;
    }
    case 64:
    case 65:
    case 128:
    case 130:
    case 131:
        controller->audioOperation(false);
        break;
    case 256:
        m_pausedByUser = true;
        logMessage("UI", 2, "%s pauseContentCapture", "MeetingWindow::onShareToolbarAction");
        m_engine->pauseContentCapture();
        if (m_chosenSource.kind == 6) {
            logMessage("UI", 2, "%s pauseContentCapture other source", "MeetingWindow::onShareToolbarAction");
            m_engine->pauseContentCapture();
        } else if (m_chosenSource.kind == 4) {
            if (m_mediaPlayer)
                m_mediaPlayer->pause();
        } else if (m_shareFocusWidget) {
            m_shareFocusWidget->setShareState(true);
        }
        break;
    case 257:
        m_pausedByUser = false;
        logMessage("UI", 2, "%s pauseContentCapture 2", "MeetingWindow::onShareToolbarAction");
        m_engine->resumeContentCapture();
        if (m_chosenSource.kind == 6) {
            m_engine->resumeContentCapture();
        } else if (m_chosenSource.kind == 4) {
            if (m_mediaPlayer)
                m_mediaPlayer->play();
        } else if (m_shareFocusWidget) {
            m_shareFocusWidget->setShareState(false);
        }
        break;
    case 2048:
        // The bottom toolbar's chat road.
        IMManager::instance()->refreshPermission();
        refreshChatBadge();
        break;
    case 512:
        logMessage("UI", 2, "%s shareToolBar stop", "MeetingWindow::onShareToolbarAction");
        if (dataProvider()->shareState().shareKind == 1) {
            logMessage("UI", 2, "%s shareToolBar stop whitebard", "MeetingWindow::onShareToolbarAction");
            closeWhiteboardFromWindow();
        } else {
            logMessage("UI", 2, "%s shareToolBar share", "MeetingWindow::onShareToolbarAction");
            onCloseShare(0);
            closeMediaPlayer();
        }
        break;
    default:
        break;
    }
}

void MeetingWindow::showDtmfDialog()
{
    if (!m_dtmfDialog) {
        m_dtmfDialog = new DtmfDialog(nullptr);
        connect(m_dtmfDialog, &DtmfDialog::sigDtmfDialogKeyChanged, this,
                &MeetingWindow::onDtmfDialogKeyChanged);
    }
    m_dtmfDialog->clearKeys();
    m_dtmfDialog->show();
    m_dtmfDialog->raise();
}

// --- The hosts' waiting-room bubble over the banner ---

// The member summary moves the bubble as its member figure moves, while the meeting allows it.
void MeetingWindow::followMemberSummaryForMeetingBubble()
{
    const OvConfPart conf = dataProvider()->callInfo().conf;
    if (dataProvider()->shareState().shareKind == 2 || conf.onHold || !dataProvider()->confProperty().flag2)
        return;
    const int value = conf.memberValue;
    if (value > 0 && value != conf.previousMemberValue && !(value == 1 && conf.info.value44 != 0))
        refreshWaitingMeetingBubble();
    if (value < conf.previousMemberValue)
        refreshWaitingMeetingBubble();
}

void MeetingWindow::refreshWaitingMeetingBubble()
{
    if (controller->isCompereWindowVisible())
        return;
    const int waiting = dataProvider()->callInfo().conf.info.holdCount;
    if (!dataProvider()->isHostOrOwnRoom(true) || waiting <= 0 ||
        (m_meetingBubble && m_meetingBubble->neverPrompt())) {
        if (m_meetingBubble)
            m_meetingBubble->hideBubble();
        return;
    }
    const bool existed = m_meetingBubble != nullptr;
    OvMeetingBubbleView *bubble = meetingBubble();
    if (existed)
        bubble->stopTimer();
    if (!bubble->isHidden())
        return;
    QTimer::singleShot(uiDelayMs(kWaitingMeetingBubbleDelayMs), bubble, [this] {
        const int count = dataProvider()->callInfo().conf.info.holdCount;
        if (!m_meetingBubble->isHidden() || count <= 0)
            return;
        m_meetingBubbleShowsShares = false;
        m_meetingBubble->setBubbleData(count, tr("%1人正在等候室"), tr("查看等候室"));
        _placeMeetingBubble(false);
        m_meetingBubble->popUp();
        m_meetingBubble->raise();
    });
}

// --- Media files ---

void MeetingWindow::openMediaFileShare()
{
    m_choosingMedia = true;
    if (!QFileInfo(m_mediaFolder.toLocalFile()).isDir())
        m_mediaFolder =
            QUrl::fromLocalFile(QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0));
    shareMediaFiles(false);
    m_choosingMedia = false;
}

void MeetingWindow::shareMediaFiles(bool add)
{
    const QStringList chosen =
        IFileChooser::instance()->chooseFiles(m_sharePicker, tr("打开"), m_mediaFolder.toLocalFile(),
                                              QCoreApplication::translate("MeetingWindow", kMediaFilter));
    if (chosen.isEmpty())
        return;
    int reason = 0;
    const QStringList kept = filterUnsupportedMediaFiles(chosen, &reason);
    if (kept.size() < chosen.size()) {
        const QString text =
            reason == 1 ? tr("视频分辨率过高，目前不支持超过1080p的视频共享") : tr("无法识别该文件");
        OvToast::instance()->showStyledToast(text, m_notifyWidget, 1, QStringLiteral("#4A4A4A"),
                                             QStringLiteral("white"), false, QString(), false, QPoint());
    }
    if (kept.isEmpty())
        return;
    if (add && m_mediaPlayer) {
        m_mediaPlayer->openMediaFiles(kept);
        return;
    }
    startShare();
    showShareMediaPlayer(kept);
}

void MeetingWindow::showShareMediaPlayer(const QStringList &files)
{
    m_mediaFolder = QUrl::fromLocalFile(QFileInfo(files.first()).absolutePath());
    if (m_mediaPlayer) {
        m_mediaPlayer->appendMediaFiles(files);
    } else {
        m_mediaPlayer = new ShareMediaPlayer(m_engine->isContentSharing(), nullptr);
        connect(m_mediaPlayer, &ShareMediaPlayer::mediaAction, this, &MeetingWindow::onMediaPlayerAction);
        m_mediaPlayer->openMediaFiles(files);
        QScreen *under = QGuiApplication::screenAt(geometry().center());
        const QRect area = (under ? under : QGuiApplication::primaryScreen())->availableGeometry();
        m_mediaPlayer->move(area.center() - QPoint(m_mediaPlayer->width() / 2, m_mediaPlayer->height() / 2));
    }
    m_mediaPlayer->show();
}

void MeetingWindow::onMediaPlayerAction(int action)
{
    switch (action) {
    case 0:
        shareMediaFiles(true);
        break;
    case 2:
        if (m_shareToolbar)
            m_shareToolbar->showSharePaused(false);
        break;
    case 3:
        if (m_shareToolbar)
            m_shareToolbar->showShareResumed(false);
        break;
    case 4:
        onCloseShare(0);
        break;
    case 5:
        m_restartPending = true;
        onCloseShare(0);
        break;
    case 6:
        m_stopForNewShare = true;
        m_engine->stopContentSharing();
        QTimer::singleShot(1000, this, [this] { m_stopForNewShare = false; });
        break;
    default:
        break;
    }
}

void MeetingWindow::closeMediaPlayer()
{
    if (!m_mediaPlayer)
        return;
    m_mediaPlayer->close();
    m_mediaPlayer->deleteLater();
    m_mediaPlayer = nullptr;
}

// --- Other video sources ---

void MeetingWindow::openOtherSourceSelect()
{
    if (m_otherSourceSelect && m_otherSourceSelect->isVisible())
        return;
    if (m_otherSourceSelect) {
        m_otherSourceSelect->close();
        m_otherSourceSelect->deleteLater();
    }
    m_otherSourceSelect = new ShareOtherSourceSelect(
        dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting, nullptr);
    QScreen *under = QGuiApplication::screenAt(geometry().center());
    const QRect area = (under ? under : QGuiApplication::primaryScreen())->availableGeometry();
    m_otherSourceSelect->move(area.center() -
                              QPoint(m_otherSourceSelect->width() / 2, m_otherSourceSelect->height() / 2));
    m_otherSourceSelect->show();
    qRegisterMetaType<shareOtherSourceMsg>("shareOtherSourceMsg");
    connect(m_otherSourceSelect, &ShareOtherSourceSelect::sendSiginal, this,
            &MeetingWindow::onOtherSourceChosen);
}

void MeetingWindow::onOtherSourceChosen(const shareOtherSourceMsg &message)
{
    onCloseShareSelectionWidget();
    m_otherSourceType = message.type;
    m_otherSourceName = message.name;
    if (!message.name.isEmpty())
        startShare();
    if (m_otherSourceSelect) {
        m_otherSourceSelect->close();
        m_otherSourceSelect->deleteLater();
        m_otherSourceSelect = nullptr;
    }
}

// --- Screens while sharing ---

QString MeetingWindow::sharedScreenName() const
{
    const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
    switch (m_chosenSource.kind) {
    case 1:
        return m_chosenSource.name;
    case 4: {
        const int index = WindowSystem::instance()->screenAt(geometry().center());
        return index >= 0 ? screens.at(index).name : QString();
    }
    case 3:
    case 5: {
        const QRect rect =
            m_chosenSource.kind == 3
                ? (m_whiteboard ? WindowSystem::instance()->windowRect(m_whiteboard->winId()) : QRect())
                : WindowSystem::instance()->windowRect(WId(m_chosenSource.windowHandle));
        if (rect.isEmpty())
            return QString();
        for (const ScreenInfo &screen : screens) {
            if (holdsMostOfRect(screen.nativeGeometry.isNull() ? screen.geometry : screen.nativeGeometry,
                                rect))
                return screen.name;
        }
        return QString();
    }
    default:
        return QString();
    }
}

// In dual-screen sharing the window leaves the primary screen when that shows the shared content; in every
// other state it goes to the primary screen. Screens come from the window system's list.
ScreenInfo MeetingWindow::shareTargetScreen() const
{
    const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
    ScreenInfo primary;
    for (const ScreenInfo &screen : screens) {
        if (screen.primary)
            primary = screen;
    }
    if (dataProvider()->windowDisplayState().state != 3)
        return primary;
    if (primary.name.contains(sharedScreenName())) {
        for (const ScreenInfo &screen : screens) {
            if (!screen.primary)
                return screen;
        }
    }
    const int own = WindowSystem::instance()->screenAt(geometry().center());
    return own >= 0 ? screens.at(own) : ScreenInfo();
}

bool MeetingWindow::isOnShareTargetScreen() const
{
    const int own = WindowSystem::instance()->screenAt(geometry().center());
    const QString current = own >= 0 ? WindowSystem::instance()->screens().at(own).name : QString();
    return shareTargetScreen().name == current;
}

void MeetingWindow::handleDualShareMainWindowPos()
{
    logMessage("UI", 2, "line: %d, func: %s", 3380, "MeetingWindow::handleDualShareMainWindowPos");
    if (!m_whiteboard)
        activateWindow();
    BaseFramelessWidget::showNormal();
    setWindowState(Qt::WindowNoState);
    if (m_chosenSource.kind == 5 && m_shareFocusWidget) {
        m_shareFocusWidget->annotationDelegate()->setOverlayStaysOnTop(false);
        WindowSystem::instance()->raiseTopMost(winId(), true);
        WindowSystem::instance()->raiseTopMost(winId(), false);
        WindowSystem::instance()->setForeground(winId());
    }
    const int state = dataProvider()->windowDisplayState().state;
    if (state == 4 || state == 2)
        return;
    if (!isOnShareTargetScreen()) {
        m_bannerWasVisible = m_notifyWidget->isVisible();
        m_notifyWidget->hide();
        m_moveMark = true;
    }
    QTimer::singleShot(100, this, &MeetingWindow::moveToShareTargetScreen);
}

void MeetingWindow::moveToShareTargetScreen()
{
    if (!m_moveMark) {
        centreOnShareTargetScreen();
        return;
    }
    hide();
    m_videoContainer->hide();
    centreOnShareTargetScreen();
    show();
    m_videoContainer->show();
    m_moveMark = false;
    if (m_bannerWasVisible)
        m_notifyWidget->show();
    m_bannerWasVisible = false;
}

// The frameless base centres on a Qt screen; a listed screen Qt does not know by that name is centred on
// directly. No target: the screen under the window.
void MeetingWindow::centreOnShareTargetScreen()
{
    const ScreenInfo target = shareTargetScreen();
    if (target.name.isEmpty()) {
        moveToScreenCenter(nullptr);
        return;
    }
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == target.name) {
            moveToScreenCenter(screen);
            return;
        }
    }
    const QRect area = target.availableGeometry;
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void MeetingWindow::onDualDisplayChanged()
{
    if (dataProvider()->layoutState().shown)
        QTimer::singleShot(400, this, [this] { placeAnnotationToolbar(false); });
    const int state = dataProvider()->windowDisplayState().state;
    if (state == 3 || state == 1)
        handleDualShareMainWindowPos();
}

void MeetingWindow::onDualWindowMinimized()
{
    if (isMinimized())
        handleMinimized(true);
}

void MeetingWindow::onDualWindowClosed()
{
    if (dataProvider()->windowDisplayState().userInitiated)
        onCloseAction();
    else
        handlePassiveClose();
}

void MeetingWindow::on_sigDualWindowDisplayChanged(bool)
{
    notifyData(DataEvent_DualDisplaySetting, WindowKind_DualWindow);
}

// --- Whiteboard ---

void MeetingWindow::onWhiteboardStart(const QString &title, const QString &ownerUri)
{
    startWhiteboardShare(title, ownerUri, false);
}

void MeetingWindow::startWhiteboardShare(const QString &title, const QString &ownerUri, bool startedHere)
{
    OvShareState &share = dataProvider()->shareState();
    if (share.shareKind != 1) {
        m_engine->stopContentSharing();
        share.shareKind = 1;
    }
    if (!m_whiteboard) {
        m_whiteboard = new whiteboard(nullptr, m_engine->makeWhiteboardPresenter());
        m_whiteboard->setCloseAllowed(!share.disableWhiteboard);
        m_whiteboard->setSavePicturePath(dataProvider()->meetingConfig().whiteboardSavePath);
        connect(m_whiteboard, &whiteboard::closewhiteboard, this, &MeetingWindow::onRecvCloseWhiteboardflag);
        m_whiteboard->showBoard(true);
        showShareToolbar(3);
        if (startedHere) {
            m_engine->startWhiteboard();
            reportWhiteboardEvent();
        }
        notifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
    }
    m_whiteboard->setTitleText(title);
    if (dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting)
        m_notifyWidget->setShareForm(true);
    share.further = ownerUri == m_engine->localCallUri();
    share.localShareKind = 1;
}

void MeetingWindow::onWhiteboardStop()
{
    if (m_whiteboard) {
        whiteboard *board = m_whiteboard;
        m_whiteboard = nullptr;
        board->disconnect(this);
        board->close();
        board->deleteLater();
    }
    if (dataProvider()->shareState().shareKind == 1)
        onRecvCloseWhiteboardflag();
}

void MeetingWindow::onRecvCloseWhiteboardflag()
{
    restoreAfterShare();
    closeShareToolbar("sharetool hide 7");
    OvShareState &share = dataProvider()->shareState();
    share.shareKind = 0;
    share.further = false;
    notifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
}

void MeetingWindow::closeWhiteboardFromWindow()
{
    if (m_whiteboard)
        connect(this, &MeetingWindow::closeWhiteboard, m_whiteboard, &whiteboard::onCloseWhiteboard,
                Qt::UniqueConnection);
    emit closeWhiteboard();
}

// --- Annotation ---

void MeetingWindow::onAnnotationStart()
{
    m_annotationStarted = true;
    m_annotatingReceivedContent = true;
}

void MeetingWindow::onAnnotationStop()
{
    stopLocalAnnotation(false);
}

void MeetingWindow::stopLocalAnnotation(bool keepPlacement)
{
    const int display = dataProvider()->windowDisplayState().state;
    if (keepPlacement && display != 4)
        return;
    m_overlayLowered = true;
    OvLayoutState &annotation = dataProvider()->layoutState();
    annotation.shown = 0;
    m_videoContainer->setFocusCellOption(false);
    m_stateWidget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    AnnotationHandler::instance()->toolBar()->setVisible(false);
    if (!keepPlacement) {
        if (display == 4)
            m_videoContainer->placeCell(AnnotationHandler::instance()->toolBar(), annotation.shown,
                                        annotation.contentLive);
        else
            notifyWindows(WindowEvent_DualLayoutChanged, WindowKind_DualWindow);
    }
    m_layoutController->updatePageButtons();
    if (m_shareFocusWidget && dataProvider()->shareState().shareKind == 2)
        m_shareFocusWidget->annotationDelegate()->onAnnotationSwitch(false);
}

void MeetingWindow::onPushAnnotation()
{
    const OvConfPart conf = dataProvider()->callInfo().conf;
    if (!conf.contentPresent && !conf.thirdFlag && dataProvider()->shareState().shareKind != 2)
        return;
    OvLayoutState &annotation = dataProvider()->layoutState();
    annotation.shown = annotation.shown ? 0 : 1;
    const bool active = annotation.shown != 0;
    m_videoContainer->setFocusCellOption(active);
    if (m_shareToolbar)
        m_shareToolbar->setKeepVisible(active);
    if (active) {
        m_engine->startAnnotation();
        m_layoutController->updatePageButtons();
    } else {
        stopLocalAnnotation(false);
    }
    if (dataProvider()->windowDisplayState().state == 4)
        m_videoContainer->placeCell(AnnotationHandler::instance()->toolBar(), annotation.shown,
                                    annotation.contentLive);
    else
        notifyWindows(WindowEvent_DualLayoutChanged, WindowKind_DualWindow);
    if (m_shareFocusWidget)
        m_shareFocusWidget->annotationDelegate()->onAnnotationSwitch(active);
    AnnotationHandler::instance()->toolBar()->setVisible(active);
}

void MeetingWindow::onDualWindowAnnotationButtonClicked()
{
    if (dataProvider()->shareState().disableAnnotation)
        return;
    onPushAnnotation();
}

void MeetingWindow::onSponsorAnnotationAction(int action)
{
    if (action >= 1 && action <= 3 && m_chosenSource.kind == 5 && !isMinimized()) {
        const WId shared = WId(m_chosenSource.windowHandle);
        WindowSystem::instance()->raiseTopMost(shared, true);
        WindowSystem::instance()->raiseTopMost(shared, false);
        WindowSystem::instance()->setForeground(shared);
    }
    if (action >= 0 && action <= 3)
        m_cellTool = action;
    if (m_shareToolbar)
        m_shareToolbar->setKeepVisible(action >= 1 && action <= 4);
    if (action == AnnotationClose)
        stopLocalAnnotation(false);
    else if (action == AnnotationSave)
        requestAnnotationSave();
}

// Pictures of annotated content go into a folder the user picks, when the meeting allows annotating.
void MeetingWindow::requestAnnotationSave()
{
    AnnotationHandler *handler = AnnotationHandler::instance();
    if (!dataProvider()->layoutState().contentLive || handler->isSaveDialogShown())
        return;
    handler->setFolderNamePrefix(dataProvider()->callInfo().name);
    handler->showSaveDialog();
}

// The own share's picture goes into the chosen folder; the content windows save theirs themselves.
void MeetingWindow::onAnnotationSaveFolder(const QString &path)
{
    if (!m_shareFocusWidget || dataProvider()->shareState().shareKind != 2)
        return;
    const QString file =
        path.isEmpty()
            ? QString()
            : QDir(path).filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) +
                                  QStringLiteral(".png"));
    m_shareFocusWidget->annotationDelegate()->saveAnnotatedScreen(file);
}

void MeetingWindow::onRecvAnnotationAction(int action, bool raised)
{
    if (raised) {
        QTimer::singleShot(0, this, [this] { m_ui->titlebar->raise(); });
        return;
    }
    OvWindowDisplayState &display = dataProvider()->windowDisplayState();
    switch (action) {
    case 0:
        display.annotationState = false;
        notifyWindows(WindowEvent_AnnotationAction, WindowKind_DualWindow);
        m_stateWidget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_annotatingReceivedContent = false;
        break;
    case 1:
    case 2:
    case 3:
        display.annotationState = true;
        m_cellTool = action;
        m_annotatingReceivedContent = true;
        notifyWindows(WindowEvent_AnnotationAction, WindowKind_DualWindow);
        break;
    case 5:
        if (m_closingAnnotation)
            break;
        m_closingAnnotation = true;
        stopLocalAnnotation(false);
        if (m_shareToolbar)
            m_shareToolbar->setKeepVisible(false);
        QTimer::singleShot(1000, this, [this] { m_closingAnnotation = false; });
        break;
    case 6:
        onSponsorAnnotationAction(AnnotationSave);
        break;
    default:
        break;
    }
}

void MeetingWindow::onAnnotationToolbarAction(int action)
{
    const int kind = m_chosenSource.kind;
    if (action == AnnotationClose && (kind == 4 || kind == 6) && !dataProvider()->callInfo().conf.thirdFlag)
        stopLocalAnnotation(false);
}

void MeetingWindow::onAppArea(int x, int y, int width, int height)
{
    if (!m_shareFocusWidget)
        return;
    bool found = false;
    const QRect area = appWindowOverlayArea(WindowSystem::instance()->screens(), x, y, width, height, &found);
    if (!found)
        return;
    annotationdelegate *overlay = m_shareFocusWidget->annotationDelegate();
    if (m_pausedByUser)
        return;
    if (m_appWindowOccluded) {
        if (!m_overlayLowered) {
            overlay->setOverlayStaysOnTop(false);
            if (m_noExternalScreen) {
                WindowSystem::instance()->raiseTopMost(winId(), true);
                WindowSystem::instance()->raiseTopMost(winId(), false);
                WindowSystem::instance()->setForeground(winId());
            }
            m_overlayLowered = true;
        }
        return;
    }
    if (m_overlayLowered && overlay->setOverlayStaysOnTop(true))
        m_overlayLowered = false;
    if (area != m_appArea) {
        m_appArea = area;
        m_areaChanged = true;
        overlay->setOverlayGeometry(area.x(), area.y(), area.width(), area.height());
    } else if (m_areaChanged) {
        m_areaChanged = false;
        overlay->setOverlayStaysOnTop(true);
    }
}

// Each tick: the pen or eraser over an annotated cell, the arrow elsewhere; the shared window's area.
void MeetingWindow::updateAnnotationCursor()
{
    OvWindowDisplayState &display = dataProvider()->windowDisplayState();
    const bool annotating = dataProvider()->layoutState().shown && m_annotatingReceivedContent &&
                            !(m_closeAlert && m_closeAlert->isVisible());
    QWidget *target = nullptr;
    bool overCell = false;
    if (annotating) {
        if (display.state == 4) {
            QString source;
            bool isContent = false;
            int position = -1;
            m_videoContainer->cellAt(QCursor::pos(), source, isContent, position);
            target = m_notifyWidget;
            overCell = !source.isEmpty() && source != QLatin1String("LocalPreviewID");
        } else {
            notifyData(DataEvent_DualAnnotationPointer, WindowKind_DualWindow);
            target = static_cast<QWidget *>(display.widget);
            overCell = target != nullptr;
        }
    }
    int mode = 2;
    if (overCell)
        mode = m_cellTool == 3 ? 1 : 0;
    if (!target)
        target = m_notifyWidget;
    if (mode != m_cursorMode || target != m_cursorWidget) {
        m_cursorMode = mode;
        m_cursorWidget = target;
        if (mode == 0) {
            const QPixmap pen = QPixmap(QLatin1String(MeetingResources::annotationPenCursor)).scaled(20, 20);
            target->setCursor(QCursor(pen, 3, 3));
        } else if (mode == 1) {
            const QPixmap eraser =
                QPixmap(QLatin1String(MeetingResources::annotationEraserCursor)).scaled(20, 20);
            target->setCursor(QCursor(eraser, 10, 10));
        } else {
            target->setCursor(Qt::ArrowCursor);
        }
        // Over an annotated cell the state pages let the strokes through.
        m_stateWidget->setAttribute(Qt::WA_TransparentForMouseEvents, mode != 2 && display.state == 4);
    }
    if (dataProvider()->shareState().shareKind == 2 && m_chosenSource.kind == 5)
        m_engine->queryAppWindowVisibleArea(m_chosenSource.windowHandle);
}

// --- The content tool bar and its menu ---

void MeetingWindow::onContentZoomEnable(bool enable, const QString &displayName)
{
    if (enable) {
        if (!m_contentToolBar) {
            m_contentToolBar = new ContentToolWidget(m_ui->titlebar);
            m_contentToolBar->setSharerName(displayName);
            m_contentToolBar->show();
            connect(m_contentToolBar, &ContentToolWidget::sigtoolButtonClicked, this,
                    &MeetingWindow::openContentToolMenu);
            m_contentToolBar->move((m_ui->titlebar->width() - m_contentToolBar->width()) / 2,
                                   (m_ui->titlebar->height() - m_contentToolBar->height()) / 2);
            const QString meetingId = dataProvider()->callInfo().meetingId;
            // The tip is shown once per meeting, also when the bar comes again.
            if (OvCache::instance()->getString(kZoomTipMeetingKey) == meetingId)
                m_showZoomTip = false;
            if (m_showZoomTip) {
                m_showZoomTip = false;
                showZoomTip();
            }
            OvCache::instance()->set(meetingId, kZoomTipMeetingKey);
            logMessage("UI", 2, "%s 1", "MeetingWindow::onContentZoomEnable");
        } else {
            m_contentToolBar->setSharerName(displayName);
            m_contentToolBar->move((m_ui->titlebar->width() - m_contentToolBar->width()) / 2,
                                   (m_ui->titlebar->height() - m_contentToolBar->height()) / 2);
        }
        return;
    }
    if (m_zoomTip) {
        m_zoomTip->close();
        m_zoomTip->deleteLater();
        m_zoomTip = nullptr;
    }
    if (m_contentToolBar) {
        m_contentToolBar->close();
        m_contentToolBar->deleteLater();
        m_contentToolBar = nullptr;
    }
    if (m_contentToolMenu) {
        m_contentToolMenu->close();
        m_contentToolMenu->deleteLater();
        m_contentToolMenu = nullptr;
    }
}

void MeetingWindow::showZoomTip()
{
    m_zoomTip = new OvBubbleWidget(QString(), m_notifyWidget, 0, false);
    m_zoomTip->setWordWrap(true);
    m_zoomTip->setText(tr("此处可调整画面缩放比例"), true);
    QWidget *button = m_contentToolBar->toolButton();
    const QPoint global = button->mapToGlobal(QPoint(0, button->height()));
    const int offset = currentAppLanguage() == QLatin1String("en_US") ? 10 : 70;
    const QPoint at =
        m_notifyWidget->mapFromGlobal(global) + QPoint(offset - m_contentToolBar->width() / 2, 0);
    m_zoomTip->move(at);
    m_zoomTip->show();
    m_zoomTip->raise();
}

void MeetingWindow::openContentToolMenu()
{
    if (m_contentToolMenu) {
        m_contentToolMenu->close();
        m_contentToolMenu->deleteLater();
        m_contentToolMenu = nullptr;
        return;
    }
    QWidget *container = OvContainerWidget::containerOf(this);
    m_contentToolMenu = new ContentToolMenu(container ? container : this);
    m_contentToolMenu->setMenuItems(this);
    int y = m_ui->titlebar->height();
    if (!isFullScreen() && !isMaximized())
        y += contentsMargins().top();
    const int x = m_contentToolBar ? m_contentToolBar->x() + m_contentToolBar->width() / 2 + 44 : 0;
    m_contentToolMenu->move(x, y);
    m_contentToolMenu->setCursor(Qt::ArrowCursor);
    m_contentToolMenu->show();
    const int zoom = OvContentZoomManager::instance()->mode;
    if (zoom >= 0 && zoom <= 3)
        m_contentToolMenu->setItemChecked(1, zoom);
}

int MeetingWindow::contentToolMenuSectionNumber()
{
    return ContentZoomMenu::sectionCount();
}

QString MeetingWindow::contentToolMenuSectionTitle(int section)
{
    return ContentZoomMenu::sectionTitle(section);
}

int MeetingWindow::contentToolMenuIndexNumberOfSection(int section)
{
    return ContentZoomMenu::entryCount(section);
}

QString MeetingWindow::contentToolMenuIndexTitleOfSection(int section, int index)
{
    return ContentZoomMenu::entryTitle(section, index);
}

int MeetingWindow::contentToolMenuLineOfSection(int)
{
    return 0;
}

void MeetingWindow::contentToolMenuIndexPathClicked(int section, int index)
{
    if (section == 0) {
        if (!dataProvider()->shareState().disableAnnotation)
            onPushAnnotation();
    } else if (section == 1) {
        m_videoContainer->setFullScreenCellZoomMode(ContentZoomMenu::zoomModeOf(index));
    }
    if (m_contentToolMenu) {
        m_contentToolMenu->close();
        m_contentToolMenu->deleteLater();
        m_contentToolMenu = nullptr;
    }
}

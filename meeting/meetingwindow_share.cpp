// Sharing from the meeting window: the picker and its data source, the local share of the six source
// kinds, the engine's content states, the share toolbar, media files, other sources, the whiteboard,
// annotation hooks and the window's placement while sharing on two screens.
#include "meetingnotifywidget.h"
#include "meetingresources.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <annotationdelegate.h>
#include <annotationhandler.h>
#include <cachekeys.h>
#include <contenttoolmenu.h>
#include <contenttoolwidget.h>
#include <dialogfactory.h>
#include <dtmfdialog.h>
#include <faceoptionsdialog.h>
#include <filechooser.h>
#include <guithread.h>
#include <imagebutton.h>
#include <imeetingcontroller.h>
#include <logging.h>
#include <mediafileadmission.h>
#include <meetingsettings.h>
#include <ovaivideosetting.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovcontentzoommanager.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovshareselectionwidget.h>
#include <ovstatisticsmanager.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <quickapplication.h>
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

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>

namespace {

const QString kShareOptionsKey = QStringLiteral("tamaro://qt.user.service/shareContent/options");
const QString kPerModeStateKey = QStringLiteral("tamaro://qt.user.service/setting/perModeState");

void reportContentEvent(const QString &type)
{
    OvStatisticsManager::instance()->reportEvent(2, QStringLiteral("content"),
                                                 {{QStringLiteral("contentType"), type}});
}

} // namespace

// --- Construction and release ---

void MeetingWindow::setupSharing()
{
    qRegisterMetaType<ShareSource>("ShareSource");
    qRegisterMetaType<AnnotationAction>("AnnotationAction");
    m_engine->connectShareSignals();
    wireMoreMenu();
    connect(m_meetingTimer, &QTimer::timeout, this, &MeetingWindow::updateAnnotationCursor);
    QTimer::singleShot(1000, this, [this] {
        QWidget *toolBar = AnnotationHandler::instance()->toolBar();
        toolBar->move(m_ui->titlebar->mapToGlobal(QPoint(0, m_ui->titlebar->height())));
        AnnotationHandler::instance()->resetToolBar();
    });
    connect(m_ui->bt_net_level, &ImageButton::sigHoverChanged, this, &MeetingWindow::onNetworkIconHovered);
    connect(m_videoContainer, &OvVideoContainerWidget::sigAnnotationCellAction, this,
            &MeetingWindow::onRecvAnnotationAction, Qt::UniqueConnection);
    connect(AnnotationHandler::instance(), &AnnotationHandler::saveFileFolderPath, this,
            &MeetingWindow::onAnnotationSaveFolder);
    connect(m_notifyWidget, &MeetingNotifyWidget::sigContentShareClicked, this, [this] {
        if (dataProvider()->shareState().shareKind == 1)
            closeWhiteboardFromWindow();
        else if (m_engine->isContentSharing())
            onCloseShare(0);
        else
            shareButtonClicked();
    });
}

// The "more" menu's entries.
void MeetingWindow::wireMoreMenu()
{
    connect(m_moreMenu, &MeetingSettings::pushAudioSet, this, &MeetingWindow::showAudioDialog);
    connect(m_moreMenu, &MeetingSettings::popAiVideoWidget, this, [this] {
        if (!m_aiVideoSetting)
            m_aiVideoSetting = new OvAIVideoSetting(nullptr);
        m_aiVideoSetting->show();
        m_aiVideoSetting->activateWindow();
    });
    connect(m_moreMenu, &MeetingSettings::pushAnnotation, this, &MeetingWindow::onPushAnnotation);
    connect(m_moreMenu, &MeetingSettings::pushTranslate, this, &MeetingWindow::_showTranslationDialog);
    connect(m_moreMenu, &MeetingSettings::sigShowModifyDialog, this, &MeetingWindow::_showModifyNameDialog);
    connect(m_moreMenu, &MeetingSettings::pushFaceOptions, this, [this] {
        if (!m_faceOptions)
            m_faceOptions = new FaceOptionsDialog(nullptr);
        m_faceOptions->show();
        m_faceOptions->raise();
    });
    connect(m_moreMenu, &MeetingSettings::pushkeyboard, this, &MeetingWindow::showDtmfDialog);
    // The request to speak goes to the engine from the menu itself.
    connect(m_moreMenu, &MeetingSettings::sigSendApplySpeakingRequest, this, [](bool) {});
}

void MeetingWindow::releaseSharing()
{
    if (m_systemWidgetHook)
        m_systemWidgetHook->uninstall();
    for (QWidget *window :
         std::initializer_list<QWidget *>{m_sharePicker, m_shareReminder, m_shareFocusWidget, m_shareToolbar,
                                          m_mediaPlayer, m_otherSourceSelect, m_otherSourceVideo,
                                          m_whiteboard, m_dtmfDialog, m_aiVideoSetting, m_faceOptions}) {
        if (window) {
            window->close();
            window->deleteLater();
        }
    }
}

// --- The picker and its data source ---

void MeetingWindow::shareButtonClicked()
{
    mustBeOnGuiThread("MeetingWindow::shareButtonClicked");
    if (!m_engine->isNetworkOnline()) {
        showToastOverBanner(tr("当前网络已断开，请稍后重试"));
        return;
    }
    if (m_reminderState != 2 && !m_sensitiveWords.isEmpty()) {
        const QString summary = dataProvider()->callInfo().participantSummary;
        for (const QString &word : qAsConst(m_sensitiveWords)) {
            if (!word.isEmpty() && summary.contains(word)) {
                logMessage("UI", 2, "sw => contains %s", word.toUtf8().constData());
                m_reminderState = 1;
                break;
            }
        }
    }
    if (!m_sharePicker) {
        const QPoint centre = geometry().center();
        m_sharePicker =
            new OvShareSelectionWidget(nullptr, this, centre, dataProvider()->layoutState().contentLive != 0);
        m_sharePicker->setCurrentShareState(dataProvider()->shareState().disableContent);
        connect(m_sharePicker, &OvShareSelectionWidget::onShareClick, this,
                &MeetingWindow::onSharePickerChoice);
        connect(m_sharePicker, &OvShareSelectionWidget::onCloseClick, this,
                &MeetingWindow::onCloseShareSelectionWidget);
        connect(m_sharePicker, &OvShareSelectionWidget::onShareOptionChanged, this,
                &MeetingWindow::onShareOptionsChanged);
        QScreen *under = QGuiApplication::screenAt(centre);
        const QRect area = (under ? under : QGuiApplication::primaryScreen())->availableGeometry();
        m_sharePicker->move(area.center() - QPoint(m_sharePicker->width() / 2, m_sharePicker->height() / 2));
    }
    m_sharePicker->show();
    m_systemWidgetHook->install(winId());
}

void MeetingWindow::onCloseShareSelectionWidget()
{
    logMessage("UI", 2, "onCloseShareSelectionWidget");
    if (dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting && m_notifyWidget)
        m_notifyWidget->setShareFormSuppressed(dataProvider()->shareState().shareKind != 0
                                                   ? false
                                                   : dataProvider()->callInfo().conf.contentPresent);
    m_systemWidgetHook->uninstall();
    if (m_sharePicker) {
        m_sharePicker->close();
        m_sharePicker->deleteLater();
        m_sharePicker = nullptr;
    }
}

void MeetingWindow::onSharePickerChoice(const ShareSource &source)
{
    m_chosenSource = source;
    if (m_reminderState == 1) {
        const bool needs = source.kind != 3;
        logMessage("UI", 2, "sw => check %d %d", source.kind, needs);
        if (needs) {
            closeMediaPlayer();
            m_shareReminder = new ShareConfidentialityTipsWidget(nullptr, m_sharePicker);
            connect(m_shareReminder, &ShareConfidentialityTipsWidget::confirm, this,
                    &MeetingWindow::onShareReminderConfirmed);
            m_shareReminder->show();
            m_reminderState = 2;
            return;
        }
    }
    if (source.kind != 4)
        closeMediaPlayer();
    startChosenKind();
}

void MeetingWindow::onShareReminderConfirmed()
{
    startChosenKind();
    if (m_shareReminder) {
        m_shareReminder->close();
        m_shareReminder->deleteLater();
        m_shareReminder = nullptr;
    }
}

void MeetingWindow::startChosenKind()
{
    if (m_chosenSource.kind == 4)
        openMediaFileShare();
    else if (m_chosenSource.kind == 6)
        openOtherSourceSelect();
    else
        startShare();
}

void MeetingWindow::onShareOptionsChanged(int options)
{
    dataProvider()->shareState().shareOptions = options;
    OvCache::instance()->set(options, kShareOptionsKey);
    logMessage("UI", 2, "track audio capture value, share options changed:%d", options);
}

QList<ShareSource> MeetingWindow::shareScreens()
{
    QList<ShareSource> list;
    if (dataProvider()->shareState().disableContent)
        return list;
    const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
    for (int i = 0; i < screens.size(); ++i) {
        const ScreenInfo &screen = screens.at(i);
        ShareSource source;
        source.kind = 1;
        source.name = QString::fromLocal8Bit(screen.name.toLocal8Bit());
        source.icon = QLatin1String(MeetingResources::shareMonitorIcon);
        source.title = screen.primary ? tr("当前屏幕") : tr("共享屏幕%1").arg(i + 1);
        list.append(source);
    }
    return list;
}

QList<ShareSource> MeetingWindow::shareKinds()
{
    const OvShareState &share = dataProvider()->shareState();
    QList<ShareSource> list;
    if (!share.disableContent && WindowSystem::instance()->compositionEnabled())
        list.append(makeShareSourceItem(2));
    if (!share.disableWhiteboard)
        list.append(makeShareSourceItem(3));
    if (!share.disableContent) {
        list.append(makeShareSourceItem(4));
        list.append(makeShareSourceItem(6));
    }
    return list;
}

QList<ShareSource> MeetingWindow::shareWindows()
{
    QList<ShareSource> list;
    if (dataProvider()->shareState().disableContent || m_choosingMedia)
        return list;
    listShareableWindows(list);
    return list;
}

int MeetingWindow::shareOptions()
{
    const int options = dataProvider()->shareState().shareOptions;
    logMessage("UI", 2, "track audio capture value, get share options value:%d", options);
    return options;
}

bool MeetingWindow::shouldAskToReplace(const ShareSource &source)
{
    return dataProvider()->mayOpenSharePicker(source.kind == 3);
}

void MeetingWindow::onTopLevelWindowsChanged()
{
    if (m_sharePicker)
        m_sharePicker->reloadWindows();
}

void MeetingWindow::onForegroundWindowChanged() {}

// --- Starting and stopping ---

void MeetingWindow::startShare()
{
    mustBeOnGuiThread("MeetingWindow::startShare");
    if (m_engine->isContentSharing()) {
        onCloseShare(0);
        onCloseShareSelectionWidget();
        m_restartPending = true;
        return;
    }
    OvShareState &share = dataProvider()->shareState();
    const int kind = m_chosenSource.kind;
    share.shareKind = 2;
    if (kind != 6)
        onCloseShareSelectionWidget();
    const int options = share.shareOptions;
    const bool withSound = options & 1;
    const int mode = 2 + (withSound ? 1 : 0);
    const bool allowAnnotate = !(options & 4);
    const OvWindowDisplayState &display = dataProvider()->windowDisplayState();
    const bool separate = display.state == 2 && display.userInitiated;
    switch (kind) {
    case 1: {
        m_engine->startContentSharing(mode, false, allowAnnotate);
        const bool smooth = OvCache::instance()->getBool(kPerModeStateKey, false) || (options & 2);
        share.localShareKind = 2;
        m_engine->startContentCapture(0, m_chosenSource.name, 0, withSound, QRect(), smooth, separate);
        logMessage("UI", 2, "%s, start share monitor", "MeetingWindow::startShare");
        break;
    }
    case 2: {
        const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
        const int index = WindowSystem::instance()->screenAt(geometry().center());
        const qreal ratio = index >= 0 ? screens.at(index).devicePixelRatio : devicePixelRatioF();
        m_shareRegion = shareRegionInDevicePixels(ShareItemFocusWidget::defauleRegion(), ratio);
        m_engine->startContentSharing(mode, false, allowAnnotate);
        share.localShareKind = 2;
        m_engine->startContentCapture(0, QString(), 0, withSound, m_shareRegion, options & 2, separate);
        logMessage("UI", 2, "%s, start share monitor with region", "MeetingWindow::startShare");
        break;
    }
    case 3: {
        const OvLocalVideoInfo local = dataProvider()->localVideoInfo();
        startWhiteboardShare(QString::fromUtf8(local.displayName.c_str()), m_engine->localCallUri(), true);
        break;
    }
    case 4:
        break;
    case 5: {
        WindowSystem *ws = WindowSystem::instance();
        const WId shared = WId(m_chosenSource.windowHandle);
        if (ws->isIconic(shared) || ws->isMaximized(shared))
            ws->showWindow(shared, WindowSystem::ShowMode::Maximized);
        else
            ws->showWindow(shared, WindowSystem::ShowMode::Normal);
        ws->setForeground(shared);
        reportContentEvent(QStringLiteral("app"));
        m_engine->startContentSharing(mode, false, allowAnnotate);
        share.localShareKind = 2;
        m_engine->startContentCapture(1, QString(), m_chosenSource.windowHandle, withSound, QRect(),
                                      options & 2, separate);
        break;
    }
    case 6: {
        const bool network = m_otherSourceType == 1;
        if (network && m_otherSourceName.isEmpty())
            break;
        m_engine->startContentSharing(3, network, false);
        m_engine->startContentCapture(network ? 2 : 4, m_otherSourceName, 0, false, QRect(), false, true);
        m_otherSourceVideo = new ShareOtherSourceVideo(network, nullptr, QString());
        connect(m_otherSourceVideo, &ShareOtherSourceVideo::closeSiginal, this, [this] { onCloseShare(0); });
        break;
    }
    default:
        break;
    }
    if (dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_ui->titlebar->hide();
        m_notifyWidget->setShareForm(true);
    }
    reportContentEvent(QStringLiteral("desk"));
}

void MeetingWindow::_handleShareStateChanged()
{
    const OvWindowDisplayState &display = dataProvider()->windowDisplayState();
    if (display.state == 1 || display.state == 3)
        handleDualShareMainWindowPos();
    const int kind = dataProvider()->shareState().shareKind;
    if (kind == 0) {
        sendLayoutEvent(6);
        return;
    }
    if (kind == 2 && display.state != 3 &&
        dataProvider()->windowMode() != OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_toolBarController->setLayoutButtonActive(false);
        m_videoContainer->setOverlayUpdatesSuppressed(true);
        m_windowMinimized = true;
        QuickApplication::publishEvent(QByteArrayLiteral("sigMeetingwindowMin"), 0, true);
    }
    sendLayoutEvent(5);
    if (kind == 2)
        OpenShare();
}

void MeetingWindow::OpenShare()
{
    mustBeOnGuiThread("MeetingWindow::OpenShare");
    m_engine->startAnnotation();
    if (dataProvider()->windowDisplayState().state != 3) {
        if (isFullScreen()) {
            showNormal();
            hide();
            QTimer::singleShot(200, this, [this] { setWindowState(Qt::WindowMinimized); });
        } else {
            BaseFramelessWidget::showMinimized();
        }
        notifyWindows(WindowEvent_Minimized, WindowKind_Suspended | WindowKind_SpeakerBar);
    }
    const int kind = m_chosenSource.kind;
    if (kind == 5) {
        if (!m_shareFocusWidget) {
            m_shareFocusWidget = new ShareItemFocusWidget(nullptr, false, true);
            bindFrameAnnotation(false);
            m_shareFocusWidget->show();
        }
    } else if (kind != 4 && kind != 6) {
        if (!m_shareFocusWidget && WindowSystem::instance()->compositionEnabled()) {
            m_shareFocusWidget = new ShareItemFocusWidget(nullptr, kind == 2, false);
            connect(m_shareFocusWidget, &ShareItemFocusWidget::focusWidgetWillMove, this, [this] {
                if (m_chosenSource.kind == 2 && !m_pausedByUser) {
                    logMessage("UI", 2, "%s pauseContentCapture", "MeetingWindow::OpenShare");
                    m_engine->pauseContentCapture();
                }
            });
            connect(m_shareFocusWidget, &ShareItemFocusWidget::focusWidgetRectDidChanged, this,
                    [this](const QString &monitor, const QRect &rect) {
                        if (m_chosenSource.kind != 2)
                            return;
                        m_shareRegion = rect;
                        m_engine->updateContentCaptureRegion(monitor, rect);
                        if (!m_pausedByUser)
                            m_engine->resumeContentCapture();
                    });
        }
        if (m_shareFocusWidget) {
            bool screenFound = false;
            if (kind == 1) {
                for (const ScreenInfo &screen : WindowSystem::instance()->screens()) {
                    if (screen.name != m_chosenSource.name)
                        continue;
                    screenFound = true;
                    logMessage(
                        "UI", 2,
                        "line: %d, func: %s _shareFocusWidget: %p, selecte screen: %s, pos x: %d, - y: %d",
                        __LINE__, "MeetingWindow::OpenShare", static_cast<void *>(m_shareFocusWidget.data()),
                        screen.name.toUtf8().constData(), screen.geometry.x(), screen.geometry.y());
                    m_shareFocusWidget->move(screen.geometry.topLeft());
                    m_shareFocusWidget->setFixedSize(screen.geometry.size());
                    annotationdelegate *annotation = m_shareFocusWidget->annotationDelegate();
                    annotation->setOverlayGeometry(screen.geometry.x(), screen.geometry.y(),
                                                   screen.geometry.width(), screen.geometry.height());
                    annotation->setScreenName(screen.name);
                    m_shareFocusWidget->setScreenName(screen.name);
                    break;
                }
            }
            bindFrameAnnotation(screenFound);
            m_shareFocusWidget->show();
        }
    }
    const bool contentLive = dataProvider()->layoutState().contentLive != 0;
    showShareToolbar(kind == 4 || kind == 6 ? (contentLive ? 1 : 3) : 0);
    if (m_shareFocusWidget)
        m_shareFocusWidget->setShareToolbar(m_shareToolbar);
}

void MeetingWindow::bindFrameAnnotation(bool screenFound)
{
    const OvLayoutState &annotation = dataProvider()->layoutState();
    annotationdelegate *controller = m_shareFocusWidget->annotationDelegate();
    controller->setTarget(AnnotationHandler::instance()->toolBar(), screenFound, annotation.contentLive != 0,
                          annotation.shown != 0);
    connect(
        controller, &annotationdelegate::sigSponsorAnnotationAction, this,
        [this](AnnotationAction action) { onSponsorAnnotationAction(action); }, Qt::UniqueConnection);
}

void MeetingWindow::onCloseShare(int num)
{
    mustBeOnGuiThread("MeetingWindow::onCloseShare");
    if (m_shareFocusWidget) {
        logMessage("UI", 2, "line: %d, func: %s _shareFocusWidget: %p", __LINE__,
                   "MeetingWindow::onCloseShare", static_cast<void *>(m_shareFocusWidget.data()));
        delete m_shareFocusWidget;
    }
    notifyWindows(WindowEvent_ShareClosed, WindowKind_Suspended);
    closeShareToolbar("sharetool hide 6");
    if (m_otherSourceVideo) {
        m_otherSourceVideo->stopPreview();
        m_otherSourceVideo->close();
        m_otherSourceVideo->deleteLater();
        m_otherSourceVideo = nullptr;
    }
    if (m_mediaPlayer) {
        m_mediaPlayer->deleteLater();
        m_mediaPlayer = nullptr;
    }
    if (num == 1 || num == 2) {
        m_finishing = true;
        if (num == 2) {
            m_engine->logout();
            m_engine->stopCamera();
            _endMeeting(QStringLiteral("kickout"));
            return;
        }
        m_engine->stopCamera();
        m_engine->hangUp();
        _endMeeting(QStringLiteral("STATE:200"));
        return;
    }
    if (m_engine->isContentSharing()) {
        m_engine->stopContentCapture();
        m_engine->stopContentSharing();
    }
    OvShareState &share = dataProvider()->shareState();
    if (share.shareKind == 2) {
        share.shareKind = 0;
        // The gallery chosen before the share comes back with the share's end (layout event 6).
        if (!m_videoContainer->galleryReturnsAfterShare())
            m_videoContainer->setLayoutMode(0, false);
    }
    if (m_finishing || m_closingFromShare)
        return;
    restoreAfterShare();
}

void MeetingWindow::restoreAfterShare()
{
    if (m_skipRestoreOnce) {
        m_skipRestoreOnce = false;
    } else if (!isFullScreen() && !isMaximized()) {
        BaseFramelessWidget::showNormal();
        if (!m_whiteboard)
            activateWindow();
    } else if (m_chosenSource.kind != 3) {
        const QRect normal = normalGeometry();
        BaseFramelessWidget::showNormal();
        setGeometry(normal);
        m_ui->bt_max->show();
        m_ui->bt_max->setProperty("restore", false);
    }
    if (dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_notifyWidget->setShareForm(false);
        if (!dataProvider()->callInfo().conf.onHold)
            m_ui->titlebar->show();
    }
}

void MeetingWindow::onContentLiveEnabled(bool enable)
{
    dataProvider()->layoutState().contentLive = enable;
}

void MeetingWindow::onShareMembersChanged()
{
    QTimer::singleShot(0, this, [this] { updateShareFrameCaption(); });
}

void MeetingWindow::onContentStateChagend(int state)
{
    OvShareState &share = dataProvider()->shareState();
    const bool broadcast = dataProvider()->confProperty().flag2;
    switch (state) {
    case 0: {
        if (m_stopForNewShare)
            return;
        share.shareKind = 0;
        notifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
        m_toolBarController->setLayoutButtonActive(true);
        m_systemWidgetHook->uninstall();
        m_appWindowOccluded = false;
        m_pausedByUser = false;
        if (m_restartPending) {
            m_restartPending = false;
            if (m_chosenSource.kind != 4)
                startShare();
        } else {
            if (!m_whiteboard)
                onCloseShare(0);
            if (m_chosenSource.kind == 4)
                closeMediaPlayer();
        }
        const bool receivedAnnotation = m_annotatingReceivedContent;
        stopLocalAnnotation(false);
        if (receivedAnnotation &&
            (dataProvider()->layoutState().contentLive == 0 || !dataProvider()->callInfo().conf.thirdFlag))
            AnnotationHandler::instance()->resetToolBar();
        if (broadcast)
            showContentBroadcastPromptLater(false);
        break;
    }
    case 1:
        share.shareKind = 2;
        m_restartPending = false;
        if (dataProvider()->layoutState().shown && dataProvider()->layoutState().contentLive == 0) {
            stopLocalAnnotation(false);
            AnnotationHandler::instance()->resetToolBar();
        }
        notifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
        if (broadcast)
            showContentBroadcastPromptLater(true);
        break;
    case 3:
        m_restartPending = false;
        showToastOverBanner(tr("当前网络状况差，共享屏幕质量不佳"));
        break;
    case 4:
        m_restartPending = false;
        break;
    case 5:
        m_restartPending = false;
        showToastOverBanner(tr("共享内容路数已达上限，无法发起更多的共享。请等待其他参会者停止共享后再重试"));
        break;
    default:
        break;
    }
}

void MeetingWindow::showContentBroadcastPromptLater(bool started)
{
    QTimer::singleShot(uiDelayMs(300), this, [this, started] {
        m_dialogFactory->closeDialog(HostBroadcastRequired);
        if (started)
            m_dialogFactory->showDialogWithParams(
                HostBroadcastRequired, this,
                {{QStringLiteral("isHost"), m_engine->isLocalUserHost(dataProvider()->callInfo().number)}});
    });
}

void MeetingWindow::onAppWindowCaptureState(bool isClosed, bool isOccluded, bool)
{
    if (m_chosenSource.kind != 5)
        return;
    m_noExternalScreen = false;
    if (isClosed) {
        onCloseShare(0);
        return;
    }
    if (!m_pausedByUser) {
        if (m_shareFocusWidget)
            m_shareFocusWidget->setShareState(isOccluded);
        if (m_shareToolbar) {
            m_shareToolbar->setUpdatesEnabled(true);
            if (isOccluded)
                m_shareToolbar->showSharePaused(false);
            else
                m_shareToolbar->showShareResumed(false);
        }
    }
    m_appWindowOccluded = isOccluded;
}

void MeetingWindow::onAppWindowCaptureState_NoExternalScreen(bool, bool isOccluded, bool)
{
    if (m_chosenSource.kind != 5)
        return;
    m_foregroundWindow = quintptr(WindowSystem::instance()->foregroundWindow());
    m_appWindowOccluded = isOccluded;
    m_noExternalScreen = true;
}

void MeetingWindow::onRecvPauseFlag(bool flag)
{
    m_pausedByUser = flag;
    if (flag) {
        logMessage("UI", 2, "%s pauseContentCapture", "MeetingWindow::onRecvPauseFlag");
        m_engine->pauseContentCapture();
    } else {
        logMessage("UI", 2, "%s pauseContentCapture 2", "MeetingWindow::onRecvPauseFlag");
        m_engine->resumeContentCapture();
    }
}

void MeetingWindow::updateShareFrameCaption()
{
    if (!m_shareFocusWidget)
        return;
    const RookSDK::OvConfProperty property = dataProvider()->confProperty();
    if (!property.enableContentLive) {
        m_shareFocusWidget->hideCaption();
        return;
    }
    const OvConfPart conf = dataProvider()->callInfo().conf;
    const QString &sharer = conf.memberText;
    const bool mine = sharer == m_engine->localCallUri();
    const QString name = QString::fromUtf8(conf.info.text4.c_str());
    if (property.flag2) {
        if (sharer.isEmpty())
            m_shareFocusWidget->setCaption(QString(), tr("等待主持人指定内容共享"));
        else if (mine)
            m_shareFocusWidget->setCaption(tr("你"), tr("的共享正在被远端查看"));
        else
            m_shareFocusWidget->setCaption(name, tr("的共享正在被广播"));
    } else if (conf.info.value52 & 0xff) {
        if (mine)
            m_shareFocusWidget->setCaption(tr("你"), tr("的共享正在被远端查看"));
        else
            m_shareFocusWidget->setCaption(name, tr("的共享正在被广播"));
    } else {
        m_shareFocusWidget->hideCaption();
    }
}

// Sharing from the meeting window: the picker and its data source, the local share of the six source
// kinds, the engine's content states, the share toolbar, media files, other sources, the whiteboard,
// annotation and the content tool bar.
#include "meetingshare.h"

#include "meetingcallroad.h"
#include "meetingdevices.h"
#include "meetinghostcontrol.h"
#include "meetingkitrecords.h"
#include "meetingnotifywidget.h"
#include "meetingresources.h"
#include "meetingstatewidget.h"
#include "meetingwindowengine.h"

#include <annotation_toolbar.h>
#include <annotation_toolbar_save.h>
#include <annotationdelegate.h>
#include <annotationhandler.h>
#include <applanguage.h>
#include <cachekeys.h>
#include <closemeetingalert.h>
#include <contenttoolmenu.h>
#include <contenttoolwidget.h>
#include <contentzoommenu.h>
#include <dialogfactory.h>
#include <filechooser.h>
#include <guithread.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <logging.h>
#include <ovbubblewidget.h>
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
#include <QWidget>

namespace {

// Keys of values in OvCache. The options are written by onShareOptionsChanged, the second value is
// only read by startShare, and the third holds the id of the last meeting in which the content
// tool bar came up.
const QString kShareOptionsKey = QStringLiteral("tamaro://qt.user.service/shareContent/options");
const QString kPerModeStateKey = QStringLiteral("tamaro://qt.user.service/setting/perModeState");
const QString kZoomTipMeetingKey = QStringLiteral("tamaro://qt.app.service/meetingResume/meetingid");
// The macro only marks the text for translation; shareMediaFiles looks it up when the dialog
// opens, with the same context name. The two contexts have to stay equal, or the filter remains
// untranslated.
const char kMediaFilter[] =
    QT_TRANSLATE_NOOP("MeetingWindow", "Media Files(*.wmv *.mp4 *.mpeg *.avi *.mov *.rmvb *.mkv *.3gp *.mp3 "
                                       "*.wav *.wma)");

void reportContentEvent(const QString &type)
{
    OvStatisticsManager::instance()->reportEvent(2, QStringLiteral("content"),
                                                 {{QStringLiteral("contentType"), type}});
}

// The native rectangle lies mostly on the screen: more than half its area, compared in single precision.
bool holdsMostOfRect(const QRect &screen, const QRect &rect)
{
    // A 1000 x 800 window with 600 of its width on the screen has 480000 of 800000 pixels there,
    // more than the 400000 needed. Exactly half is not enough, so a window split evenly between
    // two screens belongs to neither.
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

// --- Construction and release ---

MeetingShare::MeetingShare(MeetingShareHost *host, MeetingWindowEngine *engine,
                           const MeetingShareWidgets &widgets)
    : m_host(host)
    , m_engine(engine)
    , m_widgets(widgets)
    , m_mediaFolder(
          QUrl::fromLocalFile(QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0)))
{}

// The top-level windows made here have no parent and are not deleted with this object; release()
// has to run before.
MeetingShare::~MeetingShare() = default;

void MeetingShare::connectSharing()
{
    // Queued connections can carry these types only once they are registered; without that Qt
    // drops the signals that use them.
    qRegisterMetaType<ShareSource>("ShareSource");
    qRegisterMetaType<AnnotationAction>("AnnotationAction");
    m_engine->connectShareSignals();
    // The call road's clock drives the cursor, so the tool under the pointer and the shared
    // window's area are refreshed once per tick.
    QObject::connect(m_host->shareCallRoad()->clock(), &QTimer::timeout, &m_context,
                     [this] { updateAnnotationCursor(); });
    // mapToGlobal depends on where the window stands, and the second's delay leaves it time to be
    // shown and laid out. The tool bar then goes right below the title bar.
    QTimer::singleShot(1000, &m_context, [this] {
        QWidget *toolBar = AnnotationHandler::instance()->toolBar();
        toolBar->move(m_widgets.titleBar->mapToGlobal(QPoint(0, m_widgets.titleBar->height())));
        AnnotationHandler::instance()->resetToolBar();
    });
    QObject::connect(
        m_host->shareGrid(), &OvVideoContainerWidget::sigAnnotationCellAction, &m_context,
        [this](AnnotationAction action, bool raised) { onRecvAnnotationAction(action, raised); });
    QObject::connect(AnnotationHandler::instance()->saveDialog(),
                     &annotation_toolbar_save::saveFileFolderPath, &m_context,
                     [this](const QString &path) { onAnnotationSaveFolder(path); });
    // One banner button serves three cases: it closes a whiteboard, stops a running content share,
    // or else opens the picker. The whiteboard is tested first because it is told by shareKind and
    // not by the engine's sharing state.
    QObject::connect(m_host->shareBanner(), &MeetingNotifyWidget::sigContentShareClicked, &m_context, [this] {
        if (m_host->shareData()->shareState().shareKind == 1)
            closeWhiteboardFromWindow();
        else if (m_engine->isContentSharing())
            onCloseShare(0);
        else
            shareButtonClicked();
    });
}

void MeetingShare::release()
{
    // The player goes first and by its own road, which disconnects it, so that its close report
    // does not run onCloseShare in the middle of the release.
    closeMediaPlayer();
    // The list holds copies of the pointers, so the loop does not clear the members. deleteLater
    // lets a window finish the events it is still handling.
    for (QWidget *window :
         std::initializer_list<QWidget *>{m_sharePicker, m_shareReminder, m_shareFocusWidget, m_shareToolbar,
                                          m_otherSourceSelect, m_otherSourceVideo, m_whiteboard}) {
        if (window) {
            window->close();
            window->deleteLater();
        }
    }
}

// This accessor and those after it hand out a widget without giving up ownership. The result is
// null while the widget does not exist, so a caller has to test it.
ShareItemFocusWidget *MeetingShare::frame() const
{
    return m_shareFocusWidget;
}

whiteboard *MeetingShare::board() const
{
    return m_whiteboard;
}

// Returns the bar only when there is one; shareToolbar() is the method that creates it.
ShareToolbar *MeetingShare::toolbar() const
{
    return m_shareToolbar;
}

OvShareSelectionWidget *MeetingShare::picker() const
{
    return m_sharePicker;
}

ShareConfidentialityTipsWidget *MeetingShare::reminder() const
{
    return m_shareReminder;
}

ShareMediaPlayer *MeetingShare::player() const
{
    return m_mediaPlayer;
}

ContentToolWidget *MeetingShare::contentToolBar() const
{
    return m_contentToolBar;
}

OvBubbleWidget *MeetingShare::zoomTip() const
{
    return m_zoomTip;
}

// --- The picker and its data source ---

void MeetingShare::shareButtonClicked()
{
    mustBeOnGuiThread("MeetingWindow::shareButtonClicked");
    if (!m_engine->isNetworkOnline()) {
        m_host->shareToast(tr("当前网络已断开，请稍后重试"));
        return;
    }
    // State 1 means that a sensitive word was found in the participant summary and the reminder is
    // due, state 2 that it has been shown. Nothing in this code leaves state 2, so the reminder
    // comes once and the words are not searched again.
    if (m_reminderState != 2 && !m_host->shareHostControl()->sensitiveWords().isEmpty()) {
        const QString summary = m_host->shareData()->callInfo().participantSummary;
        for (const QString &word : m_host->shareHostControl()->sensitiveWords()) {
            // Every text contains the empty word, so an empty entry in the list would ask for the
            // reminder in each meeting.
            if (!word.isEmpty() && summary.contains(word)) {
                logMessage("UI", 2, "sw => contains %s", word.toUtf8().constData());
                m_reminderState = 1;
                break;
            }
        }
    }
    // The picker is built and connected once; a further click while it exists only shows it again,
    // with its place and page kept.
    if (!m_sharePicker) {
        const QPoint centre = window()->geometry().center();
        m_sharePicker = new OvShareSelectionWidget(nullptr, m_host->sharePickerSource(),
                                                   m_host->shareData()->layoutState().contentLive != 0);
        m_sharePicker->setCurrentShareState(m_host->shareData()->shareState().disableContent);
        QObject::connect(m_sharePicker, &OvShareSelectionWidget::onShareClick, &m_context,
                         [this](const ShareSource &source) { onSharePickerChoice(source); });
        QObject::connect(m_sharePicker, &OvShareSelectionWidget::onCloseClick, &m_context,
                         [this] { onCloseShareSelectionWidget(); });
        QObject::connect(m_sharePicker, &OvShareSelectionWidget::onShareOptionChanged, &m_context,
                         [this](int options) { onShareOptionsChanged(options); });
        // screenAt gives null when the window's centre lies on no screen, for instance between two
        // of them; the primary screen stands in then.
        QScreen *under = QGuiApplication::screenAt(centre);
        const QRect area = (under ? under : QGuiApplication::primaryScreen())->availableGeometry();
        // The picker has no parent to be centred on. A picker of 800 x 600 on an area centred at
        // (960, 520) goes to (960 - 400, 520 - 300) = (560, 220).
        m_sharePicker->move(area.center() - QPoint(m_sharePicker->width() / 2, m_sharePicker->height() / 2));
    }
    m_sharePicker->show();
    // The hook on the main window belongs to the open picker; onCloseShareSelectionWidget takes it
    // off again, and so does the end of a share.
    m_host->shareWindowHook()->install(window()->winId());
}

void MeetingShare::onCloseShareSelectionWidget()
{
    logMessage("UI", 2, "onCloseShareSelectionWidget");
    // In this window mode the banner's share form is held back only while nothing is shared from
    // here and the conference has content. An own share or whiteboard lifts the suppression.
    if (m_host->shareData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting && m_host->shareBanner())
        m_host->shareBanner()->setShareFormSuppressed(
            m_host->shareData()->shareState().shareKind != 0
                ? false
                : m_host->shareData()->callInfo().conf.contentPresent);
    m_host->shareWindowHook()->uninstall();
    // startShare and onOtherSourceChosen call this without knowing whether a picker is open, so a
    // missing one is normal.
    if (m_sharePicker) {
        m_sharePicker->close();
        m_sharePicker->deleteLater();
        m_sharePicker = nullptr;
    }
}

void MeetingShare::onSharePickerChoice(const ShareSource &source)
{
    // The bounds let through the kinds the code below handles: 1 a monitor, 2 a region, 3 the
    // whiteboard, 4 media files, 5 an application window, 6 another video source.
    if (source.type <= ShareSourceType::None || source.type > ShareSourceType::OtherVideoSource) {
        logMessage("UI", 2, "%s refused source type %d", "MeetingWindow::onSharePickerChoice", source.type);
        return;
    }
    // Stored before the reminder is shown, since onShareReminderConfirmed goes on from this member
    // and gets no source of its own.
    m_chosenSource = source;
    if (m_reminderState == 1) {
        // The whiteboard, kind 3, passes without the reminder. The state stays 1, so the next
        // choice of another kind still brings it.
        const bool needs = source.type != 3;
        logMessage("UI", 2, "sw => check %d %d", source.type, needs);
        if (needs) {
            closeMediaPlayer();
            m_shareReminder = new ShareConfidentialityTipsWidget(nullptr, m_sharePicker);
            QObject::connect(m_shareReminder, &ShareConfidentialityTipsWidget::confirm, &m_context,
                             [this] { onShareReminderConfirmed(); });
            m_shareReminder->show();
            // Set when the reminder is shown, not when it is confirmed: whoever closes it and
            // picks again goes straight on to the share.
            m_reminderState = 2;
            return;
        }
    }
    // A player that is open stays for kind 4, because showShareMediaPlayer can append the new
    // files to it.
    if (source.type != 4)
        closeMediaPlayer();
    startChosenKind();
}

void MeetingShare::onShareReminderConfirmed()
{
    startChosenKind();
    if (m_shareReminder) {
        m_shareReminder->close();
        m_shareReminder->deleteLater();
        m_shareReminder = nullptr;
    }
}

// Kinds 4 and 6 need a second choice first, the files or the source. Their own paths call
// startShare once that choice is made; the other kinds start at once.
void MeetingShare::startChosenKind()
{
    if (m_chosenSource.type == 4)
        openMediaFileShare();
    else if (m_chosenSource.type == 6)
        openOtherSourceSelect();
    else
        startShare();
}

void MeetingShare::onShareOptionsChanged(int options)
{
    // The share state is what startShare and shareOptions() read; the cache gets a copy of the
    // same value.
    m_host->shareData()->shareState().shareOptions = options;
    OvCache::instance()->set(options, kShareOptionsKey);
    logMessage("UI", 2, "track audio capture value, share options changed:%d", options);
}

QVector<ShareSource> MeetingShare::screenSources()
{
    QVector<ShareSource> list;
    if (m_host->shareData()->shareState().disableContent)
        return list;
    const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
    for (int i = 0; i < screens.size(); ++i) {
        const ScreenInfo &screen = screens.at(i);
        ShareSource source;
        source.type = ShareSourceType::Monitor;
        source.name = screen.name;
        source.icon = QLatin1String(MeetingResources::shareMonitorIcon);
        // The number is the place in the list, with place 0 shown as 1. When the primary screen
        // comes first, the next two are numbered 1 and 2; when it is second, the screens around it
        // get 1 and 2 as well.
        source.title = screen.primary ? tr("当前屏幕") : tr("共享屏幕%1").arg(i == 0 ? 1 : i);
        list.append(source);
    }
    return list;
}

QVector<ShareSource> MeetingShare::extraSources()
{
    const OvShareState &share = m_host->shareData()->shareState();
    QVector<ShareSource> list;
    // Region sharing is offered only with desktop composition, because OpenShare makes no frame
    // without it and the user could then neither see nor move the region.
    if (!share.disableContent && WindowSystem::instance()->compositionEnabled())
        list.append(makeShareSourceItem(ShareSourceType::Region));
    if (!share.disableWhiteboard)
        list.append(makeShareSourceItem(ShareSourceType::Whiteboard));
    if (!share.disableContent) {
        list.append(makeShareSourceItem(ShareSourceType::MediaFile));
        list.append(makeShareSourceItem(ShareSourceType::OtherVideoSource));
    }
    return list;
}

QVector<ShareSource> MeetingShare::windowSources()
{
    QVector<ShareSource> list;
    // While the file dialog is open a refresh of the picker gets no windows at all;
    // openMediaFileShare sets and clears the flag.
    if (m_host->shareData()->shareState().disableContent || m_choosingMedia)
        return list;
    listShareableWindows(list);
    return list;
}

int MeetingShare::shareOptions()
{
    const int options = m_host->shareData()->shareState().shareOptions;
    logMessage("UI", 2, "track audio capture value, get share options value:%d", options);
    return options;
}

bool MeetingShare::needsReplaceConfirmation(const ShareSource &source)
{
    return m_host->shareData()->mayOpenSharePicker(source.type == ShareSourceType::Whiteboard);
}

void MeetingShare::onShareRestrictionChanged(bool whiteboardOnly)
{
    // Only an open picker has to be told. One made later reads the restriction from the share
    // state when it is created.
    if (!m_sharePicker)
        return;
    m_sharePicker->setCurrentShareState(whiteboardOnly);
    m_sharePicker->scheduleRefresh();
    m_sharePicker->refreshPage();
}

void MeetingShare::onTopLevelWindowsChanged()
{
    if (m_sharePicker) {
        m_sharePicker->scheduleRefresh();
        m_sharePicker->refreshPage();
    }
}

// --- Starting and stopping ---

void MeetingShare::startShare()
{
    mustBeOnGuiThread("MeetingWindow::startShare");
    // Only one share runs at a time. The old one is closed here and the new one waits: with
    // m_restartPending set, the engine's content state 0 makes onContentStateChagend call
    // startShare again, which then finds the chosen source still stored in m_chosenSource.
    if (m_engine->isContentSharing()) {
        onCloseShare(0);
        onCloseShareSelectionWidget();
        m_restartPending = true;
        return;
    }
    OvShareState &share = m_host->shareData()->shareState();
    const int kind = m_chosenSource.type;
    // shareKind is 0 for no share, 1 for the whiteboard and 2 for content. It is set before the
    // engine starts, so that handlers which run meanwhile already see a share.
    share.shareKind = 2;
    // For kind 6 the picker has been closed by onOtherSourceChosen before it called this.
    if (kind != 6)
        onCloseShareSelectionWidget();
    // The options are bits: 1 shares the sound, 2 asks for smooth capture, 4 turns annotation off.
    // Options 5, for example, give withSound true, mode 3 and allowAnnotate false.
    const int options = share.shareOptions;
    const bool withSound = options & 1;
    const int mode = 2 + (withSound ? 1 : 0);
    const bool allowAnnotate = !(options & 4);
    const OvWindowDisplayState &display = m_host->shareData()->windowDisplayState();
    // Display state 2 counts only when the user brought it about; the same state reached in
    // another way gives false.
    const bool separate = display.state == 2 && display.userInitiated;
    switch (kind) {
    case 1: {
        m_engine->startContentSharing(mode, false, allowAnnotate);
        // For a whole monitor the cached setting alone is enough for smooth capture; a region and
        // an application window look at option bit 2 only.
        const bool smooth = OvCache::instance()->getBool(kPerModeStateKey, false) || (options & 2);
        share.localShareKind = 2;
        m_engine->startContentCapture(0, m_chosenSource.name, 0, withSound, QRect(), smooth, separate);
        logMessage("UI", 2, "%s, start share monitor", "MeetingWindow::startShare");
        break;
    }
    case 2: {
        // The default region is in logical pixels and the capture takes device pixels, so the
        // ratio of the screen under the meeting window is needed. At a ratio of 1.5 a width of 400
        // becomes 600. When no listed screen holds the window's centre, the window's own ratio is
        // used.
        const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
        const int index = WindowSystem::instance()->screenAt(window()->geometry().center());
        const qreal ratio = index >= 0 ? screens.at(index).devicePixelRatio : window()->devicePixelRatioF();
        m_shareRegion = shareRegionInDevicePixels(ShareItemFocusWidget::defauleRegion(), ratio);
        m_engine->startContentSharing(mode, false, allowAnnotate);
        share.localShareKind = 2;
        m_engine->startContentCapture(0, QString(), 0, withSound, m_shareRegion, options & 2, separate);
        logMessage("UI", 2, "%s, start share monitor with region", "MeetingWindow::startShare");
        break;
    }
    case 3: {
        // shareKind is 2 at this point, so startWhiteboardShare sees a change of kind, stops
        // content sharing and sets it to 1.
        const OvLocalVideoInfo local = m_host->shareData()->localVideoInfo();
        startWhiteboardShare(localDisplayName(local), m_engine->localCallUri(), true);
        break;
    }
    // Nothing is captured here for media files: shareMediaFiles opens the player right after this
    // method returns, and the player works through a presenter of its own.
    case 4:
        break;
    case 5: {
        WindowSystem *ws = WindowSystem::instance();
        const WId shared = WId(m_chosenSource.windowId);
        // A minimised window shows no picture to capture, so it is opened first. Minimised and
        // maximised windows are shown maximised, since Normal would shrink a maximised one; other
        // windows keep their normal size.
        if (ws->isIconic(shared) || ws->isMaximized(shared))
            ws->showWindow(shared, WindowSystem::ShowMode::Maximized);
        else
            ws->showWindow(shared, WindowSystem::ShowMode::Normal);
        ws->setForeground(shared);
        reportContentEvent(QStringLiteral("app"));
        m_engine->startContentSharing(mode, false, allowAnnotate);
        share.localShareKind = 2;
        m_engine->startContentCapture(1, QString(), m_chosenSource.windowId, withSound, QRect(), options & 2,
                                      separate);
        break;
    }
    case 6: {
        // Type 1 is a network source, taken with capture kind 2 and useless without its name; the
        // other types use kind 4. The user's options are not consulted for either: the mode is 3,
        // annotation is off and there is no captured sound.
        const bool network = m_otherSourceType == 1;
        if (network && m_otherSourceName.isEmpty())
            break;
        m_engine->startContentSharing(3, network, false);
        m_engine->startContentCapture(network ? 2 : 4, m_otherSourceName, 0, false, QRect(), false, true);
        m_otherSourceVideo = new ShareOtherSourceVideo(nullptr, m_engine->makeOtherSourcePresenter());
        // Closing the preview ends the share; onCloseShare then stops the preview and deletes the
        // window.
        QObject::connect(m_otherSourceVideo, &ShareOtherSourceVideo::closeSiginal, &m_context,
                         [this] { onCloseShare(0); });
        break;
    }
    default:
        break;
    }
    // In this mode the banner's share form takes the place of the title bar; restoreAfterShare
    // reverses both steps.
    if (m_host->shareData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_widgets.titleBar->hide();
        m_host->shareBanner()->setShareForm(true);
    }
    reportContentEvent(QStringLiteral("desk"));
}

void MeetingShare::onDualAnnotationClicked()
{
    if (m_host->shareData()->shareState().disableAnnotation)
        return;
    onPushAnnotation();
}

void MeetingShare::handleShareStateChanged()
{
    const OvWindowDisplayState &display = m_host->shareData()->windowDisplayState();
    if (display.state == 1 || display.state == 3)
        m_host->sharePlaceForDualShare();
    const int kind = m_host->shareData()->shareState().shareKind;
    // Layout event 6 goes out when no share is left and event 5 while one runs. After the end
    // there is nothing to open, hence the early return.
    if (kind == 0) {
        m_host->shareLayoutEvent(6);
        return;
    }
    // An own content share clears the meeting window off the screen unless the display state is 3,
    // in which the window stands on another screen than the share. The grid and the other
    // listeners are told first; OpenShare then does the minimising.
    if (kind == 2 && display.state != 3 &&
        m_host->shareData()->windowMode() != OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_host->shareToolBar()->setLayoutButtonActive(false);
        m_host->shareGrid()->setOverlayUpdatesSuppressed(true);
        m_host->shareMarkMinimized();
        QuickApplication::publishEvent(QByteArrayLiteral("sigMeetingwindowMin"), 0, true);
    }
    m_host->shareLayoutEvent(5);
    if (kind == 2)
        OpenShare();
}

void MeetingShare::OpenShare()
{
    mustBeOnGuiThread("MeetingWindow::OpenShare");
    m_engine->startAnnotation();
    if (m_host->shareData()->windowDisplayState().state != 3) {
        // A full-screen window is first made normal and hidden and is minimised 200 ms later, so
        // that the two changes of window state do not overlap.
        if (window()->isFullScreen()) {
            window()->showNormal();
            window()->hide();
            QTimer::singleShot(200, &m_context, [this] { window()->setWindowState(Qt::WindowMinimized); });
        } else {
            m_host->shareMinimizeWindow();
        }
        m_host->shareNotifyWindows(WindowEvent_Minimized, WindowKind_Suspended | WindowKind_SpeakerBar);
    }
    const int kind = m_chosenSource.type;
    // The frame of an application window is not placed here: onAppArea moves its overlay whenever
    // the area of the shared window is reported. Kinds 4 and 6 get no frame at all.
    if (kind == 5) {
        if (!m_shareFocusWidget) {
            m_shareFocusWidget = new ShareItemFocusWidget(nullptr, false, true);
            bindFrameAnnotation(false);
            m_shareFocusWidget->show();
        }
    } else if (kind != 4 && kind != 6) {
        // Without desktop composition there is no frame, and the share runs on without one; the
        // code after it therefore tests the pointer again.
        if (!m_shareFocusWidget && WindowSystem::instance()->compositionEnabled()) {
            m_shareFocusWidget = new ShareItemFocusWidget(nullptr, kind == 2, false);
            // Capture rests while the user drags the region and goes on with the new rectangle, so
            // viewers do not follow the drag itself. A pause the user asked for outlasts the drag,
            // which is why both handlers look at m_pausedByUser.
            QObject::connect(
                m_shareFocusWidget, &ShareItemFocusWidget::focusWidgetWillMove, &m_context, [this] {
                    if (m_chosenSource.type == 2 && !m_pausedByUser) {
                        logMessage("UI", 2, "%s pauseContentCapture", "MeetingWindow::OpenShare");
                        m_engine->pauseContentCapture();
                    }
                });
            QObject::connect(m_shareFocusWidget, &ShareItemFocusWidget::focusWidgetRectDidChanged, &m_context,
                             [this](const QString &monitor, const QRect &rect) {
                                 if (m_chosenSource.type != 2)
                                     return;
                                 // The new region is stored and passed to the engine during a
                                 // user's pause too; only the resume is left out, and the later
                                 // resume then uses the new place.
                                 m_shareRegion = rect;
                                 m_engine->updateContentCaptureRegion(monitor, rect);
                                 if (!m_pausedByUser)
                                     m_engine->resumeContentCapture();
                             });
        }
        if (m_shareFocusWidget) {
            bool screenFound = false;
            if (kind == 1) {
                // The frame and its annotation overlay cover the chosen screen exactly. When that
                // screen is no longer listed, the loop ends with screenFound false, which
                // bindFrameAnnotation passes on, and the frame is shown with the geometry it has.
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
    // Kinds 4 and 6 have no frame, so the mode of their bar hangs on contentLive: 1 when it is
    // set, 3 when not. shareToolbar() applies the same rule when it creates the bar, and the two
    // have to agree.
    const bool contentLive = m_host->shareData()->layoutState().contentLive != 0;
    showShareToolbar(kind == 4 || kind == 6 ? (contentLive ? 1 : 3) : 0);
}

// Ties the overlay of the current frame to the common annotation tool bar. The frame has to exist,
// as it is used without a test; OpenShare calls this only after it has made or found one.
void MeetingShare::bindFrameAnnotation(bool screenFound)
{
    const OvLayoutState &annotation = m_host->shareData()->layoutState();
    annotationdelegate *controller = m_shareFocusWidget->annotationDelegate();
    controller->setTarget(AnnotationHandler::instance()->toolBar(), screenFound, annotation.contentLive != 0,
                          annotation.shown != 0);
    QObject::connect(
        controller, &annotationdelegate::sigSponsorAnnotationAction, &m_context,
        [this](AnnotationAction action) { onSponsorAnnotationAction(action); }, Qt::UniqueConnection);
}

// Ends the own share. With num 0 only the share stops; 1 also hangs up and ends the meeting, 2
// logs out and ends it as a kick-out. The share's windows go first in all three cases, then the
// engine's part, and the meeting window is restored only when the meeting goes on.
void MeetingShare::onCloseShare(int num)
{
    mustBeOnGuiThread("MeetingWindow::onCloseShare");
    if (m_shareFocusWidget) {
        logMessage("UI", 2, "line: %d, func: %s _shareFocusWidget: %p", __LINE__,
                   "MeetingWindow::onCloseShare", static_cast<void *>(m_shareFocusWidget.data()));
        // Deleted at once and not through deleteLater, so the frame and its overlay are gone
        // before the rest is taken down. The guarded pointer reads null afterwards, and OpenShare
        // makes a new frame for the next share.
        delete m_shareFocusWidget;
    }
    m_host->shareNotifyWindows(WindowEvent_ShareClosed, WindowKind_Suspended);
    closeShareToolbar("sharetool hide 6");
    if (m_otherSourceVideo) {
        m_otherSourceVideo->stopPreview();
        m_otherSourceVideo->close();
        m_otherSourceVideo->deleteLater();
        m_otherSourceVideo = nullptr;
    }
    if (m_mediaPlayer) {
        // deleteLater is needed because this can run inside the player's own mediaAction signal,
        // for its actions 4 and 5.
        m_mediaPlayer->deleteLater();
        m_mediaPlayer = nullptr;
    }
    if (num == 1 || num == 2) {
        // Marked before the engine is stopped: a call of onCloseShare that follows from the stop
        // then sees finishing() and leaves the window alone.
        m_host->shareCallRoad()->markFinishing();
        if (num == 2) {
            m_engine->logout();
            m_engine->stopCamera();
            m_host->shareCallRoad()->endMeeting(QStringLiteral("kickout"));
            return;
        }
        m_engine->stopCamera();
        m_engine->hangUp();
        m_host->shareCallRoad()->endMeeting(QStringLiteral("STATE:200"));
        return;
    }
    // Capture ends before the content channel that carries it.
    if (m_engine->isContentSharing()) {
        m_engine->stopContentCapture();
        m_engine->stopContentSharing();
    }
    OvShareState &share = m_host->shareData()->shareState();
    // Only a content share is reset here. A whiteboard, shareKind 1, keeps its state until
    // onRecvCloseWhiteboardflag clears it.
    if (share.shareKind == 2) {
        share.shareKind = 0;
        // The gallery chosen before the share comes back with the share's end (layout event 6).
        if (!m_host->shareGrid()->galleryReturnsAfterShare())
            m_host->shareGrid()->setLayoutMode(0, false);
    }
    // m_closingFromShare is set by the leave button of the share toolbar. The window is about to
    // go in both cases, so bringing it back would only make it flash up.
    if (m_host->shareCallRoad()->finishing() || m_closingFromShare)
        return;
    restoreAfterShare();
}

void MeetingShare::restoreAfterShare()
{
    // A request to leave the window as it is counts for one share and is used up here. The banner
    // and title bar further down are still restored.
    if (m_skipRestoreOnce) {
        m_skipRestoreOnce = false;
    } else if (!window()->isFullScreen() && !window()->isMaximized()) {
        window()->showNormal();
        // An open whiteboard keeps the focus; the meeting window returns to the screen without
        // taking it.
        if (!m_whiteboard)
            window()->activateWindow();
    } else if (m_chosenSource.type != 3) {
        // The normal geometry is read before showNormal and set again after it, so a maximised or
        // full-screen window comes back with the size and place it had before. The maximise button
        // then gets its unmaximised form. After a whiteboard, kind 3, a large window stays large.
        const QRect normal = window()->normalGeometry();
        window()->showNormal();
        window()->setGeometry(normal);
        m_widgets.maxButton->show();
        m_widgets.maxButton->setProperty("restore", false);
    }
    if (m_host->shareData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_host->shareBanner()->setShareForm(false);
        // During a hold the title bar stays hidden, although the share form is gone.
        if (!m_host->shareData()->callInfo().conf.onHold)
            m_widgets.titleBar->show();
    }
}

void MeetingShare::onContentLiveEnabled(bool enable)
{
    m_host->shareData()->layoutState().contentLive = enable;
}

void MeetingShare::onShareMembersChanged()
{
    // The zero delay moves the caption to the next turn of the event loop, after the handling of
    // the current change is done.
    QTimer::singleShot(0, &m_context, [this] { updateShareFrameCaption(); });
}

// Follows the engine's content states: 0 the share has ended, 1 it runs, 3 the network is poor, 5
// the limit of shares is reached. State 0 carries out a pending restart; states 1, 3, 4 and 5 drop
// it.
void MeetingShare::onContentStateChagend(int state)
{
    OvShareState &share = m_host->shareData()->shareState();
    const bool broadcast = m_host->shareData()->confProperty().flag2;
    switch (state) {
    case 0: {
        // Player action 6 stops the content only to share anew. For a second after it the end is
        // ignored, so the share state, the toolbar and the player survive the gap.
        if (m_stopForNewShare)
            return;
        share.shareKind = 0;
        m_host->shareNotifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
        m_host->shareToolBar()->setLayoutButtonActive(true);
        m_host->shareWindowHook()->uninstall();
        // Occlusion and pause belong to the share that has ended. Left set, either would make
        // onAppArea return early in the next share, and the overlay would no longer follow its
        // window.
        m_appWindowOccluded = false;
        m_pausedByUser = false;
        if (m_restartPending) {
            // Cleared before startShare, so that the end of the next share is not taken for
            // another restart. Kind 4 is left out, because shareMediaFiles opens the player for it
            // without waiting for this state.
            m_restartPending = false;
            if (m_chosenSource.type != 4)
                startShare();
        } else {
            // With a whiteboard open the content share has given way to it. onCloseShare would
            // then close the whiteboard's toolbar and restore the window, so it is skipped.
            if (!m_whiteboard)
                onCloseShare(0);
            if (m_chosenSource.type == 4)
                closeMediaPlayer();
        }
        const bool receivedAnnotation = m_annotatingReceivedContent;
        stopLocalAnnotation(false);
        // After annotating received content the tool bar goes back to its initial state, unless
        // contentLive and the third flag are both set; then the annotation can go on without the
        // own share.
        if (receivedAnnotation && (m_host->shareData()->layoutState().contentLive == 0 ||
                                   !m_host->shareData()->callInfo().conf.thirdFlag))
            AnnotationHandler::instance()->resetToolBar();
        if (broadcast)
            showContentBroadcastPromptLater(false);
        break;
    }
    case 1:
        share.shareKind = 2;
        m_restartPending = false;
        // A tool bar still shown while contentLive is off belongs to an annotation that cannot go
        // on over the new share, so it is ended and reset.
        if (m_host->shareData()->layoutState().shown && m_host->shareData()->layoutState().contentLive == 0) {
            stopLocalAnnotation(false);
            AnnotationHandler::instance()->resetToolBar();
        }
        m_host->shareNotifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
        if (broadcast)
            showContentBroadcastPromptLater(true);
        break;
    case 3:
        m_restartPending = false;
        m_host->shareToast(tr("当前网络状况差，共享屏幕质量不佳"));
        break;
    case 4:
        m_restartPending = false;
        break;
    case 5:
        m_restartPending = false;
        m_host->shareToast(tr("共享内容路数已达上限，无法发起更多的共享。请等待其他参会者停止共享后再重试"));
        break;
    default:
        break;
    }
}

void MeetingShare::showContentBroadcastPromptLater(bool started)
{
    QTimer::singleShot(uiDelayMs(300), &m_context, [this, started] {
        // The old prompt is closed first in both cases, so two do not stand on top of each other.
        // At the end of a share, with started false, closing it is all there is to do.
        m_host->shareDialogs()->closeDialog(HostBroadcastRequired);
        if (started)
            m_host->shareDialogs()->showDialogWithParams(
                HostBroadcastRequired, window(),
                {{QStringLiteral("isHost"),
                  m_engine->isLocalUserHost(m_host->shareData()->callInfo().number)}});
    });
}

void MeetingShare::onAppWindowCaptureState(bool isClosed, bool isOccluded)
{
    // A report can arrive after the user has changed to another kind of source; only kind 5 has an
    // application window it could speak of.
    if (m_chosenSource.type != 5)
        return;
    // This report and the one for no external screen take turns: the last one received decides how
    // onAppArea treats a covered window.
    m_noExternalScreen = false;
    if (isClosed) {
        onCloseShare(0);
        return;
    }
    // A pause by the user outranks occlusion: frame and toolbar go on showing that pause. The
    // occlusion itself is noted below in either case, so onAppArea knows it once the pause is
    // over.
    if (!m_pausedByUser) {
        if (m_shareFocusWidget)
            m_shareFocusWidget->setShareState(isOccluded ? 1 : 0);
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

void MeetingShare::onAppWindowCaptureStateNoExternalScreen(bool isOccluded)
{
    if (m_chosenSource.type != 5)
        return;
    m_foregroundWindow = quintptr(WindowSystem::instance()->foregroundWindow());
    m_appWindowOccluded = isOccluded;
    // Makes onAppArea bring the meeting window forward when the shared window is covered. Unlike
    // the report above, this one changes neither the frame nor the toolbar.
    m_noExternalScreen = true;
}

void MeetingShare::onRecvPauseFlag(bool flag)
{
    // Set before the engine is told, so that reports which come in during the call already find
    // the user's choice.
    m_pausedByUser = flag;
    if (flag) {
        logMessage("UI", 2, "%s pauseContentCapture", "MeetingWindow::onRecvPauseFlag");
        m_engine->pauseContentCapture();
    } else {
        logMessage("UI", 2, "%s pauseContentCapture 2", "MeetingWindow::onRecvPauseFlag");
        m_engine->resumeContentCapture();
    }
}

void MeetingShare::updateShareFrameCaption()
{
    if (!m_shareFocusWidget)
        return;
    const OvMeetingDataProvider &data = *m_host->shareData();
    if (!contentLiveEnabled(data)) {
        m_shareFocusWidget->hideHint();
        return;
    }
    const OvConfPart conf = m_host->shareData()->callInfo().conf;
    const QString &sharer = conf.memberText;
    const bool mine = sharer == m_engine->localCallUri();
    const QString name = contentSharerName(conf);
    // With flag2 set the content is assigned by the host. No sharer yet gives the waiting text, an
    // own share is said to be viewed by the others, and another member's share is announced with
    // the name.
    if (data.confProperty().flag2) {
        if (sharer.isEmpty())
            m_shareFocusWidget->showHint(QString(), tr("等待主持人指定内容共享"));
        else if (mine)
            m_shareFocusWidget->showHint(tr("你"), tr("的共享正在被远端查看"));
        else
            m_shareFocusWidget->showHint(name, tr("的共享正在被广播"));
    } else if (conf.info.value52 & 0xff) {
        // Reached without flag2, when the low byte of value52 is not zero. A value such as 0x100
        // has a zero low byte and goes to the last branch, which hides the hint.
        if (mine)
            m_shareFocusWidget->showHint(tr("你"), tr("的共享正在被远端查看"));
        else
            m_shareFocusWidget->showHint(name, tr("的共享正在被广播"));
    } else {
        m_shareFocusWidget->hideHint();
    }
}

// --- The share toolbar ---

ShareToolbar *MeetingShare::shareToolbar()
{
    // The bar is made on first use and lives until closeShareToolbar. The screen name and the
    // restricted form are fixed at that moment; showShareToolbar refreshes the changing parts each
    // time.
    if (!m_shareToolbar) {
        const bool restricted = m_host->shareData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting;
        const int kind = m_chosenSource.type;
        const bool contentLive = m_host->shareData()->layoutState().contentLive != 0;
        // The whiteboard is asked about first: one started by another member opens the bar while
        // m_chosenSource still holds an older choice, or none.
        const int mode = m_host->shareData()->shareState().shareKind == 1 ? 3
                         : (kind == 4 || kind == 6)                       ? (contentLive ? 1 : 3)
                                                                          : 0;
        m_shareToolbar =
            new ShareToolbar(nullptr, sharedScreenName(), restricted, mode, shareToolbarShowsRecording());
        m_shareToolbar->setMeetingInfoProvider(m_host->shareMeetingInfo());
        m_shareToolbar->setMicMuted(!m_engine->isMicMuted());
        QObject::connect(m_shareToolbar, &ShareToolbar::eventReport, &m_context,
                         [this](int value) { onShareToolbarAction(value); });
        applyShareToolbarRecordState();
    }
    return m_shareToolbar;
}

// The record button in the stop form while the bottom toolbar's button is selected: a recording this
// user runs. Before the first state report the recording's own flags decide.
bool MeetingShare::shareToolbarShowsRecording() const
{
    if (!m_host->shareRecordButtonState().isEmpty())
        return m_host->shareRecordButtonState() == QLatin1String("resetRecordButtonStateToSelected");
    RecordPresenter *recording = m_host->shareRecordView()->presenter();
    return recording->recordFlag(RecordModel::CloudRecordStartByMySelf) ||
           recording->manager()->isLocalRecordRunning();
}

// The share toolbar's half of the record-button state, when the toolbar exists.
void MeetingShare::applyShareToolbarRecordState()
{
    if (!m_shareToolbar)
        return;
    // Applied on its own as well as in the constructor, because the record state can change while
    // the bar is open.
    m_shareToolbar->setRecording(shareToolbarShowsRecording());
    m_shareToolbar->setButtonEnabled(16, m_host->shareRecordButtonState() !=
                                             QLatin1String("resetRecordButtonStateToNormalDisabled"));
}

void MeetingShare::showShareToolbar(int mode)
{
    ShareToolbar *bar = shareToolbar();
    if (!bar)
        return;
    const OvWindowDisplayState &display = m_host->shareData()->windowDisplayState();
    QScreen *primary = QGuiApplication::primaryScreen();
    const QString shared = sharedScreenName();
    // In display state 1 the bar names the primary screen when the share is on another one. An
    // unknown shared screen has an empty name, which every name contains, so the title is then
    // left alone.
    if (display.state == 1 && primary && !primary->name().contains(shared))
        bar->setMeetingTitle(primary->name());
    const OvMeetingCallInfo call = m_host->shareData()->callInfo();
    const OvMK::OvConfMicMuteFlag hand = call.confMgmt.muteFlag;
    // The bar knows two hand states here: 0 while muted, 2 while a request to speak is open.
    // Another flag leaves what the bar already shows.
    if (hand == OvMK::CMF_Mute)
        bar->setHandUpState(0);
    else if (hand == OvMK::CMF_RequestUnMute)
        bar->setHandUpState(2);
    const bool host = m_engine->isLocalUserHost(call.number);
    bar->setParticipantCount(call.conf.info.totalEpCount, host);
    bar->setParticipantsBadge(call.conf.info.holdCount);
    // The button numbers are the values onShareToolbarAction gets back: 2 is annotation, 4 the
    // host control window, 16 recording.
    bar->setButtonEnabled(4, true);
    bar->setButtonEnabled(2, !(m_host->shareData()->shareState().disableAnnotation));
    bar->setCameraButtonEnabled(true);
    QuickApplication::publishEvent(QByteArrayLiteral("sigShareToolbarIsShowed"), 0, true);
    bar->setInfoText(call.number);
    const OvLocalVideoInfo local = m_host->shareData()->localVideoInfo();
    bar->setCameraMuted(!(local.vm || m_engine->isCameraClosed()));
    bar->setNetworkLevel(m_host->shareDevices()->networkLevel());
    // The bar may have been made for another kind of share, so the mode is set on each show and
    // not left to the constructor.
    bar->setShareKind(mode);
    bar->show();
}

// The text goes only into the log and tells which caller closed the bar. The event with false
// answers the true sent by showShareToolbar, and it is left out when there was no bar to close.
void MeetingShare::closeShareToolbar(const char *why)
{
    if (!m_shareToolbar)
        return;
    logMessage("UI", 2, "%s", why);
    m_shareToolbar->close();
    m_shareToolbar->deleteLater();
    m_shareToolbar = nullptr;
    QuickApplication::publishEvent(QByteArrayLiteral("sigShareToolbarIsShowed"), 0, false);
}

void MeetingShare::onShareToolbarAction(int value)
{
    mustBeOnGuiThread("MeetingWindow::onShareToolbarAction");
    switch (value) {
    case 2:
        onPushAnnotation();
        break;
    case 4:
    case 5:
        m_host->shareHostControl()->tellWhenNoHostControl(
            m_host->shareController()->loadCompereWindow(false));
        break;
    case 8:
        shareButtonClicked();
        break;
    case 9:
        m_host->shareShowAudioDialog();
        break;
    case 10:
        m_host->shareShowDtmfDialog();
        break;
    case 11:
        m_closingFromShare = true;
        m_host->shareCallRoad()->leaveByButton();
        break;
    case 16:
    case 17:
        // Both pairs of record buttons use one event with different values: 1024 and 1025 send 0
        // and 1, while 16 and 17 send 2 and 3.
        QuickApplication::publishEvent(QByteArrayLiteral("sigRecordingAction"), 0, value == 16 ? 2 : 3);
        break;
    case 1024:
    case 1025:
        QuickApplication::publishEvent(QByteArrayLiteral("sigRecordingAction"), 0, value == 1024 ? 0 : 1);
        break;
    case 32:
    case 33: {
        // A copy is flipped and handed to the controller, which carries out the change; the data
        // provider's own record is not written here.
        OvLocalVideoInfo local = m_host->shareData()->localVideoInfo();
        local.vm = !local.vm;
        m_host->shareController()->videoOperation(local, 2);
        m_host->shareController()->updateConfProperty(m_host->shareData()->confProperty());
        break;
    }
    case 64:
    case 65:
    case 128:
    case 130:
    case 131:
        m_host->shareController()->audioOperation(false);
        break;
    case 256:
        // Besides the engine, the part the user sees has to stop as well: the player for kind 4,
        // the state of the frame for the kinds that have one. Value 257 takes back the same steps.
        m_pausedByUser = true;
        logMessage("UI", 2, "%s pauseContentCapture", "MeetingWindow::onShareToolbarAction");
        m_engine->pauseContentCapture();
        if (m_chosenSource.type == 6) {
            logMessage("UI", 2, "%s pauseContentCapture other source", "MeetingWindow::onShareToolbarAction");
            m_engine->pauseContentCapture();
        } else if (m_chosenSource.type == 4) {
            if (m_mediaPlayer)
                m_mediaPlayer->pause();
        } else if (m_shareFocusWidget) {
            m_shareFocusWidget->setShareState(1);
        }
        break;
    case 257:
        m_pausedByUser = false;
        logMessage("UI", 2, "%s pauseContentCapture 2", "MeetingWindow::onShareToolbarAction");
        m_engine->resumeContentCapture();
        if (m_chosenSource.type == 6) {
            m_engine->resumeContentCapture();
        } else if (m_chosenSource.type == 4) {
            if (m_mediaPlayer)
                m_mediaPlayer->play();
        } else if (m_shareFocusWidget) {
            m_shareFocusWidget->setShareState(0);
        }
        break;
    case 2048:
        // The bottom toolbar's chat road.
        IMManager::instance()->refreshPermission();
        m_host->shareRefreshChatBadge();
        break;
    case 512:
        logMessage("UI", 2, "%s shareToolBar stop", "MeetingWindow::onShareToolbarAction");
        // A whiteboard is closed through the host; a content share ends here at once.
        if (m_host->shareData()->shareState().shareKind == 1) {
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

// --- Media files ---

void MeetingShare::openMediaFileShare()
{
    // The file dialog holds this call until the user has chosen, while the picker can still
    // refresh. The early returns of shareMediaFiles lead back here, so the flag is cleared in
    // those cases too.
    m_choosingMedia = true;
    // The remembered folder may have been deleted or its drive removed since the last choice; the
    // dialog then starts on the desktop.
    if (!QFileInfo(m_mediaFolder.toLocalFile()).isDir())
        m_mediaFolder =
            QUrl::fromLocalFile(QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0));
    shareMediaFiles(false);
    m_choosingMedia = false;
}

void MeetingShare::shareMediaFiles(bool add)
{
    const QStringList chosen =
        IFileChooser::instance()->chooseFiles(m_sharePicker, tr("打开"), m_mediaFolder.toLocalFile(),
                                              QCoreApplication::translate("MeetingWindow", kMediaFilter));
    if (chosen.isEmpty())
        return;
    int reason = 0;
    const QStringList kept = m_engine->filterUnsupportedMediaFiles(chosen, &reason);
    // A partly refused choice is not given up: the toast gives the reason, 1 for a resolution that
    // is too high and otherwise an unknown file, and the files that were kept go on.
    if (kept.size() < chosen.size()) {
        const QString text =
            reason == 1 ? tr("视频分辨率过高，目前不支持超过1080p的视频共享") : tr("无法识别该文件");
        // Files added from the player are refused over the player, which the user looks at; there the toast
        // is a window of its own, or the played video would cover it.
        const bool overPlayer = add && m_mediaPlayer;
        QWidget *over = overPlayer ? static_cast<QWidget *>(m_mediaPlayer) : m_host->shareBanner();
        OvToast::instance()->showStyledToast(text, over, 1, QStringLiteral("#4A4A4A"),
                                             QStringLiteral("white"), false, QString(), overPlayer, QPoint());
    }
    if (kept.isEmpty())
        return;
    // With the player still open, added files go straight into it and the share is not touched.
    // When it has gone in the meantime, the files begin a new share like a first choice.
    if (add && m_mediaPlayer) {
        m_mediaPlayer->openMediaFiles(kept);
        return;
    }
    // startShare comes first because it closes a share that is still running, and onCloseShare
    // deletes the player along with it. A player made before that call would be lost.
    startShare();
    showShareMediaPlayer(kept);
}

void MeetingShare::showShareMediaPlayer(const QStringList &files)
{
    // The next dialog opens in the folder of the first file. The list must not be empty;
    // shareMediaFiles returns before this when no file is left.
    m_mediaFolder = QUrl::fromLocalFile(QFileInfo(files.first()).absolutePath());
    if (m_mediaPlayer) {
        m_mediaPlayer->appendMediaFiles(files);
    } else {
        m_mediaPlayer =
            new ShareMediaPlayer(m_engine->isContentSharing(), m_engine->makeMediaPlayerPresenter());
        QObject::connect(m_mediaPlayer, &ShareMediaPlayer::mediaAction, &m_context,
                         [this](ShareMediaPlayer::Action action) { onMediaPlayerAction(action); });
        m_mediaPlayer->openMediaFiles(files);
        QScreen *under = QGuiApplication::screenAt(window()->geometry().center());
        const QRect area = (under ? under : QGuiApplication::primaryScreen())->availableGeometry();
        m_mediaPlayer->move(area.center() - QPoint(m_mediaPlayer->width() / 2, m_mediaPlayer->height() / 2));
    }
    m_mediaPlayer->show();
}

void MeetingShare::onMediaPlayerAction(int action)
{
    // Action 0 asks for more files, 2 and 3 report a pause and a resume, 4 ends the share, 5 ends
    // it with a restart, and 6 stops it for a new one. For 2 and 3 only the toolbar has to follow,
    // since the player has already changed.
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
        // With the restart pending, content state 0 neither calls onCloseShare a second time nor
        // goes on to close the player.
        m_restartPending = true;
        onCloseShare(0);
        break;
    case 6:
        m_stopForNewShare = true;
        m_engine->stopContentSharing();
        // The timer ends the waiting even when no state 0 arrives, so a later end of the share is
        // handled again.
        QTimer::singleShot(1000, &m_context, [this] { m_stopForNewShare = false; });
        break;
    default:
        break;
    }
}

// The window itself ends the player here: the player's own close report must not end the share again.
void MeetingShare::closeMediaPlayer()
{
    if (!m_mediaPlayer)
        return;
    ShareMediaPlayer *player = m_mediaPlayer;
    // The member is cleared and the signal cut before close(), so code that runs during the
    // closing finds no player and gets no report from it.
    m_mediaPlayer = nullptr;
    QObject::disconnect(player, &ShareMediaPlayer::mediaAction, &m_context, nullptr);
    player->close();
    player->deleteLater();
}

// --- Other video sources ---

void MeetingShare::openOtherSourceSelect()
{
    // A visible chooser is left as the user has it. One that exists but is hidden is replaced, so
    // the new one begins with a fresh presenter.
    if (m_otherSourceSelect && m_otherSourceSelect->isVisible())
        return;
    if (m_otherSourceSelect) {
        m_otherSourceSelect->close();
        m_otherSourceSelect->deleteLater();
    }
    m_otherSourceSelect =
        new ShareOtherSourceSelect(m_host->shareData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting,
                                   nullptr, m_engine->makeOtherSourcePresenter());
    QScreen *under = QGuiApplication::screenAt(window()->geometry().center());
    const QRect area = (under ? under : QGuiApplication::primaryScreen())->availableGeometry();
    m_otherSourceSelect->move(area.center() -
                              QPoint(m_otherSourceSelect->width() / 2, m_otherSourceSelect->height() / 2));
    m_otherSourceSelect->show();
    qRegisterMetaType<shareOtherSourceMsg>("shareOtherSourceMsg");
    QObject::connect(m_otherSourceSelect, &ShareOtherSourceSelect::sendSiginal, &m_context,
                     [this](const shareOtherSourceMsg &message) { onOtherSourceChosen(message); });
}

void MeetingShare::onOtherSourceChosen(const shareOtherSourceMsg &message)
{
    onCloseShareSelectionWidget();
    m_otherSourceType = message.type;
    m_otherSourceName = message.value;
    // An empty value means that no source was chosen: the picker and the chooser close and no
    // share begins.
    if (!message.value.isEmpty())
        startShare();
    if (m_otherSourceSelect) {
        m_otherSourceSelect->close();
        m_otherSourceSelect->deleteLater();
        m_otherSourceSelect = nullptr;
    }
}

// --- Screens while sharing ---

QString MeetingShare::sharedScreenName() const
{
    const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
    // Each kind finds its screen in its own way: 1 has the name from the picker, 4 takes the
    // screen under the meeting window, 3 and 5 the screen that holds most of the whiteboard or the
    // shared window. The remaining kinds have no name.
    switch (m_chosenSource.type) {
    case 1:
        return m_chosenSource.name;
    case 4: {
        const int index = WindowSystem::instance()->screenAt(window()->geometry().center());
        return index >= 0 ? screens.at(index).name : QString();
    }
    case 3:
    case 5: {
        const QRect rect =
            m_chosenSource.type == 3
                ? (m_whiteboard ? WindowSystem::instance()->windowRect(m_whiteboard->winId()) : QRect())
                : WindowSystem::instance()->windowRect(WId(m_chosenSource.windowId));
        // An empty rectangle stands for a missing whiteboard or a window without area, which lies
        // on no screen.
        if (rect.isEmpty())
            return QString();
        for (const ScreenInfo &screen : screens) {
            // Window rectangles are in native coordinates, so the native geometry is compared; a
            // screen that has none is measured by its logical one. A window with no more than half
            // its area on one screen leaves the loop without a name.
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

// --- Whiteboard ---

void MeetingShare::onWhiteboardStart(const QString &title, const QString &ownerUri)
{
    startWhiteboardShare(title, ownerUri, false);
}

// Opens the whiteboard for both sides: startedHere is true from the picker and false when
// onWhiteboardStart reports one. Only the first case asks the engine to start a whiteboard and
// counts the event. A further call with the board open just renews its title and owner.
void MeetingShare::startWhiteboardShare(const QString &title, const QString &ownerUri, bool startedHere)
{
    OvShareState &share = m_host->shareData()->shareState();
    // Whiteboard and content do not run side by side, so a change to kind 1 stops the content
    // first. When kind 1 is already set, the engine is left alone.
    if (share.shareKind != 1) {
        m_engine->stopContentSharing();
        share.shareKind = 1;
    }
    if (!m_whiteboard) {
        m_whiteboard = new whiteboard(nullptr, m_engine->makeWhiteboardPresenter());
        m_whiteboard->setCloseAllowed(!share.disableWhiteboard);
        m_whiteboard->setSavePicturePath(m_host->shareData()->meetingConfig().whiteboardSavePath);
        QObject::connect(m_whiteboard, &whiteboard::closewhiteboard, &m_context,
                         [this] { onRecvCloseWhiteboardflag(); });
        m_whiteboard->showBoard(true);
        showShareToolbar(3);
        if (startedHere) {
            m_engine->startWhiteboard();
            reportWhiteboardEvent();
        }
        m_host->shareNotifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
    }
    m_whiteboard->setTitleText(title);
    if (m_host->shareData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting)
        m_host->shareBanner()->setShareForm(true);
    // Tells whether the whiteboard belongs to this user, by comparing the owner's address with the
    // own one; it is reset when the whiteboard ends.
    share.further = ownerUri == m_engine->localCallUri();
    share.localShareKind = 1;
}

void MeetingShare::onWhiteboardStop()
{
    if (m_whiteboard) {
        whiteboard *board = m_whiteboard;
        // Cleared and disconnected before close(), so the board's own close signal does not run
        // the end a second time; it is run once below, if the share still counts as a whiteboard.
        // With the member already null, restoreAfterShare may also activate the meeting window.
        m_whiteboard = nullptr;
        board->disconnect(&m_context);
        board->close();
        board->deleteLater();
    }
    if (m_host->shareData()->shareState().shareKind == 1)
        onRecvCloseWhiteboardflag();
}

void MeetingShare::onWhiteboardManagementChanged(bool disableWhiteboard)
{
    if (m_whiteboard)
        m_whiteboard->setCloseAllowed(!disableWhiteboard);
}

// The common end of a whiteboard, reached from the board's own signal or from onWhiteboardStop. It
// changes only windows and share state and sends nothing to the engine itself.
void MeetingShare::onRecvCloseWhiteboardflag()
{
    restoreAfterShare();
    closeShareToolbar("sharetool hide 7");
    OvShareState &share = m_host->shareData()->shareState();
    share.shareKind = 0;
    share.further = false;
    m_host->shareNotifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
}

void MeetingShare::closeWhiteboardFromWindow()
{
    m_host->shareCloseWhiteboard(m_whiteboard);
}

// --- Annotation ---

void MeetingShare::onAnnotationStart()
{
    m_annotationStarted = true;
    // Lets updateAnnotationCursor look for a cell to draw on; action 0 in onRecvAnnotationAction
    // takes it back.
    m_annotatingReceivedContent = true;
}

void MeetingShare::stopLocalAnnotation(bool keepPlacement)
{
    const int display = m_host->shareData()->windowDisplayState().state;
    // keepPlacement ends the annotation only in display state 4 and leaves out the new placing of
    // the tool bar; in other states such a call does nothing.
    if (keepPlacement && display != 4)
        return;
    // Makes the next report in onAppArea put the overlay on top again, as long as the shared
    // window is neither covered nor paused.
    m_overlayLowered = true;
    OvLayoutState &annotation = m_host->shareData()->layoutState();
    // Cleared before the calls below, because placeCell is given this value and the other windows
    // can read it when the layout event reaches them.
    annotation.shown = 0;
    m_host->shareGrid()->setFocusCellOption(false);
    // While a tool was over a cell the state pages let the mouse through; now they have to take
    // clicks again.
    m_host->shareStatePages()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    AnnotationHandler::instance()->toolBar()->setVisible(false);
    if (!keepPlacement) {
        if (display == 4)
            m_host->shareGrid()->placeCell(AnnotationHandler::instance()->toolBar(), annotation.shown,
                                           annotation.contentLive);
        else
            m_host->shareNotifyWindows(WindowEvent_DualLayoutChanged, WindowKind_DualWindow);
    }
    m_host->shareLayout()->updatePageButtons();
    // Only an own content share has a frame with an overlay to switch off.
    if (m_shareFocusWidget && m_host->shareData()->shareState().shareKind == 2)
        m_shareFocusWidget->annotationDelegate()->onAnnotationSwitch(false);
}

void MeetingShare::onPushAnnotation()
{
    const OvConfPart conf = m_host->shareData()->callInfo().conf;
    // There has to be something to draw on: received content, a meeting with the third flag, or an
    // own content share. Without all three the click has no effect.
    if (!conf.contentPresent && !conf.thirdFlag && m_host->shareData()->shareState().shareKind != 2)
        return;
    OvLayoutState &annotation = m_host->shareData()->layoutState();
    // The method is a switch: shown goes from 0 to 1 or back, and everything below follows the new
    // value. A caller that only wants to end the annotation has to use stopLocalAnnotation.
    annotation.shown = annotation.shown ? 0 : 1;
    const bool active = annotation.shown != 0;
    m_host->shareGrid()->setFocusCellOption(active);
    if (m_shareToolbar)
        m_shareToolbar->setKeepVisible(active);
    if (active) {
        m_engine->startAnnotation();
        m_host->shareLayout()->updatePageButtons();
    } else {
        stopLocalAnnotation(false);
    }
    // In display state 4 the tool bar is placed in this window's grid; in the other states the
    // dual window is told to lay itself out again.
    if (m_host->shareData()->windowDisplayState().state == 4)
        m_host->shareGrid()->placeCell(AnnotationHandler::instance()->toolBar(), annotation.shown,
                                       annotation.contentLive);
    else
        m_host->shareNotifyWindows(WindowEvent_DualLayoutChanged, WindowKind_DualWindow);
    if (m_shareFocusWidget)
        m_shareFocusWidget->annotationDelegate()->onAnnotationSwitch(active);
    AnnotationHandler::instance()->toolBar()->setVisible(active);
}

void MeetingShare::onSponsorAnnotationAction(int action)
{
    // Tools 1 to 3 draw over the shared application, so its window is brought forward, with
    // topmost on and straight off again. A minimised meeting window cannot cover it, and the step
    // is left out.
    if (action >= 1 && action <= 3 && m_chosenSource.type == 5 && !window()->isMinimized()) {
        const WId shared = WId(m_chosenSource.windowId);
        WindowSystem::instance()->raiseTopMost(shared, true);
        WindowSystem::instance()->raiseTopMost(shared, false);
        WindowSystem::instance()->setForeground(shared);
    }
    // Remembered for the cursor: updateAnnotationCursor shows the eraser for 3 and the pen for the
    // other tools. Close and save do not change the tool.
    if (action >= 0 && action <= 3)
        m_cellTool = action;
    if (m_shareToolbar)
        m_shareToolbar->setKeepVisible(action >= 1 && action <= 4);
    // A drawing tool raises the own share's overlay, which bypasses the window manager: only raising the
    // toolbars again keeps them above it, once the overlay has been raised.
    if (action >= 1 && action <= 3) {
        QTimer::singleShot(0, &m_context, [this] {
            // The bars are looked up when the lambda runs, not when it is queued, so a share
            // toolbar closed in between is null and is passed over.
            for (QWidget *bar : {static_cast<QWidget *>(AnnotationHandler::instance()->toolBar()),
                                 static_cast<QWidget *>(m_shareToolbar.data())}) {
                if (bar && bar->isVisible())
                    bar->raise();
            }
        });
    }
    if (action == Close)
        stopLocalAnnotation(false);
    else if (action == Save)
        requestAnnotationSave();
}

// Pictures of annotated content go into a folder the user picks, when the meeting allows annotating.
void MeetingShare::requestAnnotationSave()
{
    AnnotationHandler *handler = AnnotationHandler::instance();
    // A second request while the folder dialog is open is ignored, so the dialog is not restarted
    // under the user's hands.
    if (!m_host->shareData()->layoutState().contentLive || handler->isSaveDialogShown())
        return;
    handler->setFolderNamePrefix(m_host->shareData()->callInfo().name);
    handler->showSaveDialog();
}

// The own share's picture goes into the chosen folder; the content windows save theirs themselves.
void MeetingShare::onAnnotationSaveFolder(const QString &path)
{
    if (!m_shareFocusWidget || m_host->shareData()->shareState().shareKind != 2)
        return;
    // The name is the local time down to the second, so two pictures saved within one second get
    // the same name. An empty folder is passed on as an empty file name.
    const QString file =
        path.isEmpty()
            ? QString()
            : QDir(path).filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) +
                                  QStringLiteral(".png"));
    m_shareFocusWidget->annotationDelegate()->saveAnnotatedScreen(file);
}

void MeetingShare::onRecvAnnotationAction(int action, bool raised)
{
    // A raised report only lifts the title bar, after the current event, so that it lies above the
    // annotation again; the action value is not looked at.
    if (raised) {
        QTimer::singleShot(0, &m_context, [this] { m_widgets.titleBar->raise(); });
        return;
    }
    OvWindowDisplayState &display = m_host->shareData()->windowDisplayState();
    switch (action) {
    case 0:
        display.annotationState = false;
        m_host->shareNotifyWindows(WindowEvent_AnnotationAction, WindowKind_DualWindow);
        m_host->shareStatePages()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_annotatingReceivedContent = false;
        break;
    case 1:
    case 2:
    case 3:
        display.annotationState = true;
        m_cellTool = action;
        m_annotatingReceivedContent = true;
        m_host->shareNotifyWindows(WindowEvent_AnnotationAction, WindowKind_DualWindow);
        break;
    case 5:
        // A close that comes again within a second is dropped, so one close by the user does not
        // run stopLocalAnnotation twice.
        if (m_closingAnnotation)
            break;
        m_closingAnnotation = true;
        stopLocalAnnotation(false);
        if (m_shareToolbar)
            m_shareToolbar->setKeepVisible(false);
        QTimer::singleShot(1000, &m_context, [this] { m_closingAnnotation = false; });
        break;
    case 6:
        onSponsorAnnotationAction(Save);
        break;
    default:
        break;
    }
}

// A media file or another video source has no overlay to report the toolbar's close: the window ends the
// annotation itself, unless the meeting's third flag keeps it running.
void MeetingShare::onAnnotationToolbarAction(int action)
{
    if (action == Close &&
        (m_chosenSource.type == ShareSourceType::MediaFile ||
         m_chosenSource.type == ShareSourceType::OtherVideoSource) &&
        !m_host->shareData()->callInfo().conf.thirdFlag)
        stopLocalAnnotation(false);
}

void MeetingShare::onAppArea(int x, int y, int width, int height)
{
    if (!m_shareFocusWidget)
        return;
    bool found = false;
    const QRect area = appWindowOverlayArea(WindowSystem::instance()->screens(), x, y, width, height, &found);
    if (!found)
        return;
    annotationdelegate *overlay = m_shareFocusWidget->annotationDelegate();
    // During a pause by the user the overlay stays as it is; its place is caught up with the first
    // report after the resume.
    if (m_pausedByUser)
        return;
    if (m_appWindowOccluded) {
        // Reports keep coming while the window is covered, and m_overlayLowered makes this happen
        // once per covering. Without it the meeting window would be pulled to the front with each
        // report.
        if (!m_overlayLowered) {
            overlay->setOverlayStaysOnTop(0);
            if (m_noExternalScreen) {
                WindowSystem::instance()->raiseTopMost(window()->winId(), true);
                WindowSystem::instance()->raiseTopMost(window()->winId(), false);
                WindowSystem::instance()->setForeground(window()->winId());
            }
            m_overlayLowered = true;
        }
        return;
    }
    // The mark falls only when the call returns true; otherwise the next report tries again.
    if (m_overlayLowered && overlay->setOverlayStaysOnTop(1))
        m_overlayLowered = false;
    // Moving and raising are spread over two reports. For the areas A, B, B, B the overlay is
    // moved at the first and second, put on top at the third, when the window has come to rest,
    // and left alone at the fourth.
    if (area != m_appArea) {
        m_appArea = area;
        m_areaChanged = true;
        overlay->setOverlayGeometry(area.x(), area.y(), area.width(), area.height());
    } else if (m_areaChanged) {
        m_areaChanged = false;
        overlay->setOverlayStaysOnTop(1);
    }
}

// Each tick: the pen or eraser over an annotated cell, the arrow elsewhere; the shared window's area.
void MeetingShare::updateAnnotationCursor()
{
    OvWindowDisplayState &display = m_host->shareData()->windowDisplayState();
    // Three things have to hold: the tool bar is shown, received content is being annotated, and
    // the close alert is not visible, as the alert needs a normal arrow.
    const bool annotating =
        m_host->shareData()->layoutState().shown && m_annotatingReceivedContent &&
        !(m_host->shareCallRoad()->closeAlert() && m_host->shareCallRoad()->closeAlert()->isVisible());
    QWidget *target = nullptr;
    bool overCell = false;
    if (annotating) {
        if (display.state == 4) {
            QString source;
            bool isContent = false;
            int position = -1;
            m_host->shareGrid()->cellAt(QCursor::pos(), source, isContent, position);
            target = m_host->shareBanner();
            // No cell under the pointer gives an empty source. The own preview is a cell too, but
            // not one to draw on.
            overCell = !source.isEmpty() && source != QLatin1String("LocalPreviewID");
        } else {
            // display is a reference, so the widget read on the next line is the one a window has
            // entered while it handled this event. The order of the two lines therefore matters.
            m_host->shareNotifyData(DataEvent_DualAnnotationPointer, WindowKind_DualWindow);
            target = static_cast<QWidget *>(display.widget);
            overCell = target != nullptr;
        }
    }
    // Mode 0 is the pen, 1 the eraser and 2 the arrow. The arrow is the starting value and stays
    // when the pointer is over no annotated cell.
    int mode = 2;
    if (overCell)
        mode = m_cellTool == 3 ? 1 : 0;
    if (!target)
        target = m_host->shareBanner();
    // The cursor is touched only when mode or widget changes. This method runs on each tick, and
    // without the test the pictures would be loaded and scaled each time.
    if (mode != m_cursorMode || target != m_cursorWidget) {
        m_cursorMode = mode;
        m_cursorWidget = target;
        if (mode == 0) {
            const QPixmap pen = QPixmap(QLatin1String(MeetingResources::annotationPenCursor)).scaled(20, 20);
            // The hot spots belong to pictures of 20 x 20 pixels: the pen draws from a point near
            // its top left corner, the eraser from its middle at (10, 10).
            target->setCursor(QCursor(pen, 3, 3));
        } else if (mode == 1) {
            const QPixmap eraser =
                QPixmap(QLatin1String(MeetingResources::annotationEraserCursor)).scaled(20, 20);
            target->setCursor(QCursor(eraser, 10, 10));
        } else {
            target->setCursor(Qt::ArrowCursor);
        }
        // Over an annotated cell the state pages let the strokes through.
        m_host->shareStatePages()->setAttribute(Qt::WA_TransparentForMouseEvents,
                                                mode != 2 && display.state == 4);
    }
    // Asked again on each tick while an application window is shared, because it can be moved or
    // resized at any moment and the overlay has to keep up.
    if (m_host->shareData()->shareState().shareKind == 2 && m_chosenSource.type == 5)
        m_engine->queryAppWindowVisibleArea(m_chosenSource.windowId);
}

// --- The content tool bar and its menu ---

void MeetingShare::onContentZoomEnable(bool enable, const QString &displayName)
{
    if (enable) {
        // The bar is made once and stays until the zoom is disabled; a repeated enable only renews
        // the name and the place.
        if (!m_contentToolBar) {
            m_contentToolBar = new ContentToolWidget(m_widgets.titleBar);
            m_contentToolBar->setSharerName(displayName);
            m_contentToolBar->show();
            QObject::connect(m_contentToolBar, &ContentToolWidget::sigtoolButtonClicked, &m_context,
                             [this] { openContentToolMenu(); });
            // Centred in the title bar: with widths of 1000 and 400 the bar begins at x 300.
            m_contentToolBar->move((m_widgets.titleBar->width() - m_contentToolBar->width()) / 2,
                                   (m_widgets.titleBar->height() - m_contentToolBar->height()) / 2);
            const QString meetingId = m_host->shareData()->callInfo().meetingId;
            // The tip is shown once per meeting, also when the bar comes again.
            if (OvCache::instance()->getString(kZoomTipMeetingKey) == meetingId)
                m_showZoomTip = false;
            if (m_showZoomTip) {
                m_showZoomTip = false;
                showZoomTip();
            }
            // Written after the comparison above; the other way round the ids would be equal from
            // the start and the tip would not appear. Only the last meeting is remembered.
            OvCache::instance()->set(meetingId, kZoomTipMeetingKey);
            logMessage("UI", 2, "%s 1", "MeetingWindow::onContentZoomEnable");
        } else {
            // A new name can change the width of the bar, so it is centred again afterwards.
            m_contentToolBar->setSharerName(displayName);
            m_contentToolBar->move((m_widgets.titleBar->width() - m_contentToolBar->width()) / 2,
                                   (m_widgets.titleBar->height() - m_contentToolBar->height()) / 2);
        }
        return;
    }
    // Disabling takes down the tip, the bar and the menu, and the cleared pointers let the next
    // enable build them anew.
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

void MeetingShare::showZoomTip()
{
    // The tip is a child of the banner and points at the content tool bar, which has to exist;
    // onContentZoomEnable calls this right after making it.
    m_zoomTip = new OvBubbleWidget(QString(), m_host->shareBanner(), 0, false);
    m_zoomTip->setWordWrap(true);
    m_zoomTip->setText(tr("此处可调整画面缩放比例"), true);
    QWidget *button = m_contentToolBar->toolButton();
    const QPoint global = button->mapToGlobal(QPoint(0, button->height()));
    // The shift depends on the language, as the tip's text differs in length. With a bar 200 wide
    // it is 10 - 100 = -90 in English and 70 - 100 = -30 otherwise.
    const int offset = currentAppLanguage() == QLatin1String("en_US") ? 10 : 70;
    // The button's place goes through global coordinates, because button and tip have different
    // parents.
    const QPoint at =
        m_host->shareBanner()->mapFromGlobal(global) + QPoint(offset - m_contentToolBar->width() / 2, 0);
    m_zoomTip->move(at);
    m_zoomTip->show();
    m_zoomTip->raise();
}

void MeetingShare::openContentToolMenu()
{
    // The same button opens and closes the menu: a click while it is open ends here.
    if (m_contentToolMenu) {
        m_contentToolMenu->close();
        m_contentToolMenu->deleteLater();
        m_contentToolMenu = nullptr;
        return;
    }
    QWidget *container = OvContainerWidget::containerOf(window());
    m_contentToolMenu = new ContentToolMenu(container ? container : window());
    m_contentToolMenu->setMenuItems(m_host->shareContentMenuEntries());
    // Only a normal window has a margin above the title bar. With a title bar of 40 and a margin
    // of 10 the menu stands at y 50, in a maximised or full-screen window at 40.
    int y = m_widgets.titleBar->height();
    if (!window()->isFullScreen() && !window()->isMaximized())
        y += window()->contentsMargins().top();
    // Measured from the middle of the bar: one at x 300 with a width of 400 puts the menu at 300 +
    // 200 + 44 = 544. Without a bar it starts at the left edge.
    const int x = m_contentToolBar ? m_contentToolBar->x() + m_contentToolBar->width() / 2 + 44 : 0;
    m_contentToolMenu->move(x, y);
    m_contentToolMenu->setCursor(Qt::ArrowCursor);
    m_contentToolMenu->show();
    const int zoom = OvContentZoomManager::instance()->mode;
    // A zoom mode outside 0 to 3 has no entry in section 1, so no entry is ticked.
    if (zoom >= 0 && zoom <= 3)
        m_contentToolMenu->setItemChecked(1, zoom);
}

void MeetingShare::contentToolMenuIndexPathClicked(int section, int index)
{
    // Section 0 is annotation and section 1 the zoom. The menu closes after the click in both,
    // also when annotation is disabled and the click does nothing else.
    if (section == 0) {
        if (!m_host->shareData()->shareState().disableAnnotation)
            onPushAnnotation();
    } else if (section == 1) {
        m_host->shareGrid()->setFullScreenCellZoomMode(ContentZoomMenu::zoomModeOf(index));
    }
    if (m_contentToolMenu) {
        m_contentToolMenu->close();
        m_contentToolMenu->deleteLater();
        m_contentToolMenu = nullptr;
    }
}

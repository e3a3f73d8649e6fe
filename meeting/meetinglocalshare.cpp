// The user's own share: the picker and its data source, the capture of every source kind, the engine's
// content states, the frame and its overlay, and the share toolbar.
#include "meetinglocalshare.h"

#include "meetingkitrecords.h"
#include "meetingnotifywidget.h"
#include "meetingresources.h"
#include "meetingwindowengine.h"

#include <annotation_toolbar.h>
#include <annotationdelegate.h>
#include <annotationhandler.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <guithread.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <logging.h>
#include <ovcache.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovshareselectionwidget.h>
#include <ovstatisticsmanager.h>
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
#include <sharesources.h>
#include <sharetoolbar.h>
#include <systemwidgethook.h>
#include <uidelay.h>
#include <windowsystem.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

const QString kShareOptionsKey = QStringLiteral("tamaro://qt.user.service/shareContent/options");
const QString kPerModeStateKey = QStringLiteral("tamaro://qt.user.service/setting/perModeState");

void reportContentEvent(const QString &type)
{
    OvStatisticsManager::instance()->reportEvent(2, QStringLiteral("content"),
                                                 {{QStringLiteral("contentType"), type}});
}

// The native rectangle lies mostly on the screen: more than half its area, compared in single precision.
bool holdsMostOfRect(const QRect &screen, const QRect &rect)
{
    // A rectangle of 1000 by 800 with 500 of its width on the screen gives 400000 against a limit
    // of 400000 and is refused. A window split evenly between two screens therefore belongs to
    // neither. An empty rectangle is refused too, as 0 is not above 0.
    const QRect part = screen.intersected(rect);
    const float area = float(rect.width()) * float(rect.height());
    return float(part.width()) * float(part.height()) > area / 2.0f;
}

} // namespace

// --- Construction and release ---

MeetingLocalShare::MeetingLocalShare(MeetingLocalShareHost *host, MeetingShareEngine *engine,
                                     const MeetingLocalShareWidgets &widgets)
    : m_host(host)
    , m_engine(engine)
    , m_widgets(widgets)
{}

// Destruction closes none of the top-level windows; release() is the method that does.
MeetingLocalShare::~MeetingLocalShare() = default;

void MeetingLocalShare::connectSharing()
{
    // Registered by name so that a ShareSource can be carried by queued signal connections.
    qRegisterMetaType<ShareSource>("ShareSource");
    // The banner has one button for starting and stopping. An open whiteboard is closed first,
    // then a running content share is stopped, and with neither the picker opens. The banner has
    // to exist when this method runs, because it is the sender of the connection.
    QObject::connect(m_host->shareBanner(), &MeetingNotifyWidget::sigContentShareClicked, &m_context, [this] {
        if (m_host->shareData()->shareState().shareKind == 1)
            m_host->shareCloseWhiteboard();
        else if (m_engine->isContentSharing())
            onCloseShare(0);
        else
            shareButtonClicked();
    });
}

// Deletion is left to the event loop, so a window whose own signal led here is not destroyed while
// its handler still runs.
void MeetingLocalShare::release()
{
    for (QWidget *window : std::initializer_list<QWidget *>{m_sharePicker, m_shareReminder,
                                                            m_shareFocusWidget, m_shareToolbar}) {
        if (window) {
            window->close();
            window->deleteLater();
        }
    }
}

// Null until OpenShare() builds the frame, and again after onCloseShare() has deleted it.
ShareItemFocusWidget *MeetingLocalShare::frame() const
{
    return m_shareFocusWidget;
}

ShareToolbar *MeetingLocalShare::toolbar() const
{
    return m_shareToolbar;
}

OvShareSelectionWidget *MeetingLocalShare::picker() const
{
    return m_sharePicker;
}

ShareConfidentialityTipsWidget *MeetingLocalShare::reminder() const
{
    return m_shareReminder;
}

// --- The picker and its data source ---

void MeetingLocalShare::shareButtonClicked()
{
    // Pressing the button again while the picker exists shows that same picker instead of building
    // another. The choice comes back through onSharePickerChoice().
    mustBeOnGuiThread("MeetingWindow::shareButtonClicked");
    if (!m_engine->isNetworkOnline()) {
        m_host->shareToast(tr("当前网络已断开，请稍后重试"));
        return;
    }
    // State 1 means that a confidentiality reminder is due, state 2 that it has been shown. At 2
    // the words are no longer searched. The search only decides that a reminder is due;
    // onSharePickerChoice() shows it once a source is known.
    if (m_reminderState != 2 && !m_host->shareSensitiveWords().isEmpty()) {
        const QString summary = m_host->shareData()->callInfo().participantSummary;
        for (const QString &word : m_host->shareSensitiveWords()) {
            // Every string contains the empty string, so an empty entry in the word list would
            // otherwise make the reminder due for any meeting.
            if (!word.isEmpty() && summary.contains(word)) {
                logMessage("UI", 2, "sw => contains %s", word.toUtf8().constData());
                m_reminderState = 1;
                break;
            }
        }
    }
    if (!m_sharePicker) {
        const QPoint centre = window()->geometry().center();
        // The picker has no parent and is a window of its own, so it does not go away with the
        // meeting window. onCloseShareSelectionWidget() or release() has to delete it.
        m_sharePicker = new OvShareSelectionWidget(nullptr, m_host->sharePickerSource(),
                                                   m_host->shareData()->layoutState().contentLive != 0);
        m_sharePicker->setCurrentShareState(m_host->shareData()->shareState().disableContent);
        QObject::connect(m_sharePicker, &OvShareSelectionWidget::onShareClick, &m_context,
                         [this](const ShareSource &source) { onSharePickerChoice(source); });
        QObject::connect(m_sharePicker, &OvShareSelectionWidget::onCloseClick, &m_context,
                         [this] { onCloseShareSelectionWidget(); });
        QObject::connect(m_sharePicker, &OvShareSelectionWidget::onShareOptionChanged, &m_context,
                         [this](int options) { onShareOptionsChanged(options); });
        // screenAt() gives null when the window's centre lies on no screen, and the primary screen
        // then takes its place. On an available area of 1920 by 1040 at the origin the centre is
        // 959, 519, so a picker of 800 by 600 goes to 559, 219.
        QScreen *under = QGuiApplication::screenAt(centre);
        const QRect area = (under ? under : QGuiApplication::primaryScreen())->availableGeometry();
        m_sharePicker->move(area.center() - QPoint(m_sharePicker->width() / 2, m_sharePicker->height() / 2));
    }
    m_sharePicker->show();
    // The hook is installed on the meeting window, not on the picker, at every showing.
    // onCloseShareSelectionWidget() and the engine's stopped state uninstall it.
    m_host->shareWindowHook()->install(window()->winId());
}

void MeetingLocalShare::onCloseShareSelectionWidget()
{
    logMessage("UI", 2, "onCloseShareSelectionWidget");
    // In a meeting joined for sharing, the banner's share form is hidden while the conference
    // already carries content. A share or whiteboard marked in shareKind overrides that, and the
    // form stays available.
    if (m_host->shareData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting && m_host->shareBanner())
        m_host->shareBanner()->setShareFormSuppressed(
            m_host->shareData()->shareState().shareKind != 0
                ? false
                : m_host->shareData()->callInfo().conf.contentPresent);
    m_host->shareWindowHook()->uninstall();
    // The pointer is cleared at once rather than when the event loop deletes the widget. A press
    // of the share button in between then builds a new picker instead of showing the closed one.
    if (m_sharePicker) {
        m_sharePicker->close();
        m_sharePicker->deleteLater();
        m_sharePicker = nullptr;
    }
}

void MeetingLocalShare::closePicker()
{
    onCloseShareSelectionWidget();
}

void MeetingLocalShare::onSharePickerChoice(const ShareSource &source)
{
    // A type outside the known range is refused before anything is stored, so the earlier choice
    // in m_chosenSource stays valid.
    if (source.type <= ShareSourceType::None || source.type > ShareSourceType::OtherVideoSource) {
        logMessage("UI", 2, "%s refused source type %d", "MeetingWindow::onSharePickerChoice", source.type);
        return;
    }
    // Stored before the reminder can interrupt, because startChosenKind() reads the choice from
    // here once the user has confirmed.
    m_chosenSource = source;
    if (m_reminderState == 1) {
        // The whiteboard, kind 3, needs no reminder. State 1 is left as it is, so the reminder
        // still comes when another kind is chosen later.
        const bool needs = source.type != 3;
        logMessage("UI", 2, "sw => check %d %d", source.type, needs);
        if (needs) {
            m_host->shareCloseMediaPlayer();
            m_shareReminder = new ShareConfidentialityTipsWidget(nullptr, m_sharePicker);
            QObject::connect(m_shareReminder, &ShareConfidentialityTipsWidget::confirm, &m_context,
                             [this] { onShareReminderConfirmed(); });
            m_shareReminder->show();
            // Set as the reminder appears, so a later choice starts without it. The return is
            // needed because the start now waits for the confirm signal.
            m_reminderState = 2;
            return;
        }
    }
    // On this path a media player from an earlier share is closed before another kind starts. Kind
    // 4 goes on to choose a file and keeps it open.
    if (source.type != 4)
        m_host->shareCloseMediaPlayer();
    startChosenKind();
}

void MeetingLocalShare::onShareReminderConfirmed()
{
    // The share starts before the reminder is closed. The reminder is the sender of the signal
    // being handled, hence the deferred deletion.
    startChosenKind();
    if (m_shareReminder) {
        m_shareReminder->close();
        m_shareReminder->deleteLater();
        m_shareReminder = nullptr;
    }
}

// Kinds 4 and 6 need a second choice, made through the host, before there is something to share.
// For kind 6 shareOtherSource() brings the answer back and starts the share. The remaining kinds
// are complete and start at once.
void MeetingLocalShare::startChosenKind()
{
    if (m_chosenSource.type == 4)
        m_host->shareOpenMediaFiles();
    else if (m_chosenSource.type == 6)
        m_host->shareOpenOtherSources();
    else
        startShare();
}

void MeetingLocalShare::onShareOptionsChanged(int options)
{
    // The value is a set of bits read by startShare(): 1 adds sound, 2 asks for smooth capture and
    // 4 takes annotation away. A value of 5 thus means sound without annotation. It is kept in the
    // shared state for the next start and in the cache under its own key.
    m_host->shareData()->shareState().shareOptions = options;
    OvCache::instance()->set(options, kShareOptionsKey);
    logMessage("UI", 2, "track audio capture value, share options changed:%d", options);
}

QVector<ShareSource> MeetingLocalShare::screenSources()
{
    QVector<ShareSource> list;
    if (m_host->shareData()->shareState().disableContent)
        return list;
    const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
    for (int i = 0; i < screens.size(); ++i) {
        const ScreenInfo &screen = screens.at(i);
        ShareSource source;
        source.type = ShareSourceType::Monitor;
        // The name is the screen's identity from here on: startShare() hands it to the capture,
        // and OpenShare() finds the screen's geometry by it.
        source.name = screen.name;
        source.icon = QLatin1String(MeetingResources::shareMonitorIcon);
        // The primary screen has a title without a number, the others take their list index, with
        // index 0 raised to 1. With the primary screen first, the two after it are numbered 1 and
        // 2.
        source.title = screen.primary ? tr("当前屏幕") : tr("共享屏幕%1").arg(i == 0 ? 1 : i);
        list.append(source);
    }
    return list;
}

// The whiteboard has a switch of its own, so it can remain as the single entry when content
// sharing is disabled. A region additionally needs desktop composition to be on.
QVector<ShareSource> MeetingLocalShare::extraSources()
{
    const OvShareState &share = m_host->shareData()->shareState();
    QVector<ShareSource> list;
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

QVector<ShareSource> MeetingLocalShare::windowSources()
{
    QVector<ShareSource> list;
    // The list is also empty while m_choosingMedia is set, so the picker offers no windows during
    // that time.
    if (m_host->shareData()->shareState().disableContent || m_choosingMedia)
        return list;
    listShareableWindows(list);
    return list;
}

int MeetingLocalShare::shareOptions()
{
    const int options = m_host->shareData()->shareState().shareOptions;
    logMessage("UI", 2, "track audio capture value, get share options value:%d", options);
    return options;
}

bool MeetingLocalShare::needsReplaceConfirmation(const ShareSource &source)
{
    return m_host->shareData()->mayOpenSharePicker(source.type == ShareSourceType::Whiteboard);
}

void MeetingLocalShare::onShareRestrictionChanged(bool whiteboardOnly)
{
    if (!m_sharePicker)
        return;
    // The restriction is set before the refresh, so that the page is rebuilt under the new state
    // and not the old one.
    m_sharePicker->setCurrentShareState(whiteboardOnly);
    m_sharePicker->scheduleRefresh();
    m_sharePicker->refreshPage();
}

void MeetingLocalShare::onTopLevelWindowsChanged()
{
    // The list of windows has changed but no restriction has, so a refresh is enough. Without an
    // open picker there is nothing to do, as a new one reads its sources afresh.
    if (m_sharePicker) {
        m_sharePicker->scheduleRefresh();
        m_sharePicker->refreshPage();
    }
}

// --- Starting and stopping ---

void MeetingLocalShare::startChosenShare()
{
    startShare();
}

void MeetingLocalShare::shareOtherSource(int type, const QString &name)
{
    // Type and name are kept in members because the start may have to wait. If a share is still
    // running, startShare() stops it first and is called again later, when these arguments are
    // gone. An empty name is stored but starts nothing.
    m_otherSourceType = type;
    m_otherSourceName = name;
    if (!name.isEmpty())
        startShare();
}

void MeetingLocalShare::startShare()
{
    mustBeOnGuiThread("MeetingWindow::startShare");
    // Two own shares cannot overlap. The running one is stopped and this call ends; the engine's
    // state 0 then finds m_restartPending set and calls startShare() again with the same
    // m_chosenSource.
    if (m_engine->isContentSharing()) {
        onCloseShare(0);
        onCloseShareSelectionWidget();
        m_restartPending = true;
        return;
    }
    OvShareState &share = m_host->shareData()->shareState();
    const int kind = m_chosenSource.type;
    // Marked before the engine has confirmed anything. State 1 sets the same value again and state
    // 0 takes it back.
    share.shareKind = 2;
    if (kind != 6)
        onCloseShareSelectionWidget();
    // With options 3, sound is on, the mode is 2 + 1 = 3, annotation is allowed and bit 2 asks for
    // smooth capture. With options 4, the mode stays 2 and annotation is refused.
    const int options = share.shareOptions;
    const bool withSound = options & 1;
    const int mode = 2 + (withSound ? 1 : 0);
    const bool allowAnnotate = !(options & 4);
    const OvWindowDisplayState &display = m_host->shareData()->windowDisplayState();
    const bool separate = display.state == 2 && display.userInitiated;
    switch (kind) {
    case 1: {
        m_engine->startContentSharing(mode, false, allowAnnotate);
        // For a whole monitor the cached setting can turn smooth capture on even when the user's
        // option is off. A region and a window follow the option alone.
        const bool smooth = OvCache::instance()->getBool(kPerModeStateKey, false) || (options & 2);
        share.localShareKind = 2;
        m_engine->startContentCapture(0, m_chosenSource.name, 0, withSound, QRect(), smooth, separate);
        logMessage("UI", 2, "%s, start share monitor", "MeetingWindow::startShare");
        break;
    }
    case 2: {
        const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
        // The index is negative when the window's centre lies on no screen. The window's own pixel
        // ratio is used then, which also keeps the list from being read out of range.
        const int index = WindowSystem::instance()->screenAt(window()->geometry().center());
        const qreal ratio = index >= 0 ? screens.at(index).devicePixelRatio : window()->devicePixelRatioF();
        // The region is kept in a member because moving the frame changes it later: OpenShare()
        // connects the frame's new rectangle to m_shareRegion and to the engine.
        m_shareRegion = shareRegionInDevicePixels(ShareItemFocusWidget::defauleRegion(), ratio);
        m_engine->startContentSharing(mode, false, allowAnnotate);
        share.localShareKind = 2;
        m_engine->startContentCapture(0, QString(), 0, withSound, m_shareRegion, options & 2, separate);
        logMessage("UI", 2, "%s, start share monitor with region", "MeetingWindow::startShare");
        break;
    }
    // The whiteboard uses neither the engine's content sharing nor its capture here. The host
    // opens it in the name and call address of the local user.
    case 3: {
        const OvLocalVideoInfo local = m_host->shareData()->localVideoInfo();
        m_host->shareStartWhiteboard(localDisplayName(local), m_engine->localCallUri());
        break;
    }
    // A media file starts no capture here; only the steps before and after the switch apply to it.
    case 4:
        break;
    case 5: {
        WindowSystem *ws = WindowSystem::instance();
        const WId shared = WId(m_chosenSource.windowId);
        // A maximised window shown in normal mode would shrink, so it is shown maximised again. A
        // minimised one is brought up the same way, and other windows keep their normal size.
        if (ws->isIconic(shared) || ws->isMaximized(shared))
            ws->showWindow(shared, WindowSystem::ShowMode::Maximized);
        else
            ws->showWindow(shared, WindowSystem::ShowMode::Normal);
        ws->setForeground(shared);
        reportContentEvent(QStringLiteral("app"));
        m_engine->startContentSharing(mode, false, allowAnnotate);
        share.localShareKind = 2;
        // A window is captured by its identifier, so the name and the region stay empty.
        m_engine->startContentCapture(1, QString(), m_chosenSource.windowId, withSound, QRect(), options & 2,
                                      separate);
        break;
    }
    case 6: {
        // Type 1 is a network source, and it cannot start without a name. The sharing mode is
        // fixed at 3 and annotation is off, whatever the share options say.
        const bool network = m_otherSourceType == 1;
        if (network && m_otherSourceName.isEmpty())
            break;
        m_engine->startContentSharing(3, network, false);
        m_engine->startContentCapture(network ? 2 : 4, m_otherSourceName, 0, false, QRect(), false, true);
        m_host->shareOtherSourceStarted();
        break;
    }
    default:
        break;
    }
    // In a meeting joined for sharing, the banner's share form replaces the title bar while the
    // share runs. restoreAfterShare() turns this round.
    if (m_host->shareData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_widgets.titleBar->hide();
        m_host->shareBanner()->setShareForm(true);
    }
    reportContentEvent(QStringLiteral("desk"));
}

void MeetingLocalShare::handleShareStateChanged()
{
    const OvWindowDisplayState &display = m_host->shareData()->windowDisplayState();
    // Placing the window for a dual share comes first, before the layout events, and happens when
    // a share ends as well as when it begins.
    if (display.state == 1 || display.state == 3)
        m_host->sharePlaceForDualShare();
    const int kind = m_host->shareData()->shareState().shareKind;
    // Layout event 6 stands for the end of a share and event 5 for a running one. With nothing
    // shared there is no frame or toolbar to open, so the method ends here.
    if (kind == 0) {
        m_host->shareLayoutEvent(6);
        return;
    }
    // The window is about to be minimised by OpenShare(), so the grid's overlays are held back and
    // the minimised state is announced beforehand. With display state 3 the window stays up and
    // none of this applies.
    if (kind == 2 && display.state != 3 &&
        m_host->shareData()->windowMode() != OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_host->shareToolBar()->setLayoutButtonActive(false);
        m_host->shareGrid()->setOverlayUpdatesSuppressed(true);
        m_host->shareMarkMinimized();
        QuickApplication::publishEvent(QByteArrayLiteral("sigMeetingwindowMin"), 0, true);
    }
    m_host->shareLayoutEvent(5);
    // Only an own content share opens the frame and its toolbar here. The whiteboard, shareKind 1,
    // gets its toolbar through showShareToolbarForWhiteboard().
    if (kind == 2)
        OpenShare();
}

void MeetingLocalShare::OpenShare()
{
    mustBeOnGuiThread("MeetingWindow::OpenShare");
    m_host->shareOpened();
    if (m_host->shareData()->windowDisplayState().state != 3) {
        // A full-screen window leaves that state and is hidden at once, and its minimised state
        // follows 200 ms later, when the first change has had time to take effect. Tying the timer
        // to m_context drops the call if this object goes first.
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
    if (kind == 5) {
        if (!m_shareFocusWidget) {
            // The frame of a shared window shows nothing: it only holds the annotation over that window.
            m_shareFocusWidget = new ShareItemFocusWidget(nullptr, false, true);
            // No monitor was chosen for a window share, hence false. The overlay is then placed
            // straight away instead of waiting for the next clock tick.
            bindFrameAnnotation(false);
            followSharedWindow();
        }
    } else if (kind != 4 && kind != 6) {
        if (!m_shareFocusWidget) {
            // The second argument is true only for a region, kind 2. The signals are connected for
            // every kind that comes through here, which is why both handlers check the kind
            // themselves.
            m_shareFocusWidget = new ShareItemFocusWidget(nullptr, kind == 2, false);
            QObject::connect(
                m_shareFocusWidget, &ShareItemFocusWidget::focusWidgetWillMove, &m_context, [this] {
                    // Capture rests while the user drags the region's frame. If the user had
                    // already paused the share, it is paused as it is and no second call is made.
                    if (m_chosenSource.type == 2 && !m_pausedByUser) {
                        logMessage("UI", 2, "%s pauseContentCapture", "MeetingWindow::OpenShare");
                        m_engine->pauseContentCapture();
                    }
                });
            QObject::connect(m_shareFocusWidget, &ShareItemFocusWidget::focusWidgetRectDidChanged, &m_context,
                             [this](const QString &monitor, const QRect &rect) {
                                 if (m_chosenSource.type != 2)
                                     return;
                                 // The engine gets the new rectangle before capture resumes, so no
                                 // picture of the old region goes out in between. A pause chosen
                                 // by the user outlasts the move.
                                 m_shareRegion = rect;
                                 m_engine->updateContentCaptureRegion(monitor, rect);
                                 if (!m_pausedByUser)
                                     m_engine->resumeContentCapture();
                             });
        }
        if (m_shareFocusWidget) {
            bool screenFound = false;
            if (kind == 1) {
                // The chosen monitor is looked up by name, and both the frame and its annotation
                // overlay take its geometry. If it has been unplugged since the choice,
                // screenFound stays false and the frame is shown without being placed.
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
    const bool contentLive = m_host->shareData()->layoutState().contentLive != 0;
    // A media file or another source gets toolbar mode 1 while content is live and mode 3
    // otherwise; the other kinds get 0. shareToolbar() applies the same rule when it creates the
    // bar, so the two have to change together.
    showShareToolbar(kind == 4 || kind == 6 ? (contentLive ? 1 : 3) : 0);
}

// The frame must exist, as it is used here without a check; OpenShare() creates it before each
// call. The flag says whether the frame was placed on a chosen monitor.
void MeetingLocalShare::bindFrameAnnotation(bool screenFound)
{
    const OvLayoutState &annotation = m_host->shareData()->layoutState();
    annotationdelegate *controller = m_shareFocusWidget->annotationDelegate();
    controller->setTarget(AnnotationHandler::instance()->toolBar(), screenFound, annotation.contentLive != 0,
                          annotation.shown != 0);
    QObject::connect(
        controller, &annotationdelegate::sigSponsorAnnotationAction, &m_context,
        [this](AnnotationAction action) { m_host->shareSponsorAnnotation(action); }, Qt::UniqueConnection);
}

void MeetingLocalShare::onCloseShare(int num)
{
    // With 0 the share ends and the call goes on. With 1 the user hangs up, and with 2 the user
    // has been removed and is logged out instead. Frame and toolbar go away in all three cases.
    mustBeOnGuiThread("MeetingWindow::onCloseShare");
    if (m_shareFocusWidget) {
        logMessage("UI", 2, "line: %d, func: %s _shareFocusWidget: %p", __LINE__,
                   "MeetingWindow::onCloseShare", static_cast<void *>(m_shareFocusWidget.data()));
        // Deleted directly, not through the event loop, so the overlay is gone from the screen
        // before the rest runs. The guarded pointer becomes null, and the next OpenShare() builds
        // a new frame.
        delete m_shareFocusWidget;
    }
    m_host->shareNotifyWindows(WindowEvent_ShareClosed, WindowKind_Suspended);
    closeShareToolbar("sharetool hide 6");
    m_host->shareClosing();
    // When the call itself ends, the method returns before the separate stop of the content and
    // before the window is restored.
    if (num == 1 || num == 2) {
        m_host->shareCallEnding();
        if (num == 2) {
            m_engine->logout();
            m_engine->stopCamera();
            m_host->shareEndCall(QStringLiteral("kickout"));
            return;
        }
        m_engine->stopCamera();
        m_engine->hangUp();
        m_host->shareEndCall(QStringLiteral("STATE:200"));
        return;
    }
    // The engine's state 0 calls this method as well, when the sharing is already over. The check
    // keeps that second pass from stopping it again.
    if (m_engine->isContentSharing()) {
        m_engine->stopContentCapture();
        m_engine->stopContentSharing();
    }
    OvShareState &share = m_host->shareData()->shareState();
    // A whiteboard has shareKind 1 and is left alone here, because the host closes it by a road of
    // its own.
    if (share.shareKind == 2) {
        share.shareKind = 0;
        // The gallery chosen before the share comes back with the share's end (layout event 6).
        if (!m_host->shareGrid()->galleryReturnsAfterShare())
            m_host->shareGrid()->setLayoutMode(0, false);
    }
    // A window that is about to close is not brought back. m_closingFromShare is set when the user
    // leaves from the share toolbar.
    if (m_host->shareCallIsEnding() || m_closingFromShare)
        return;
    restoreAfterShare();
}

void MeetingLocalShare::restartShare()
{
    // The flag has to be set before the stop, so that state 0 finds it and starts the chosen
    // source again instead of closing down.
    m_restartPending = true;
    onCloseShare(0);
}

void MeetingLocalShare::stopForNextFile()
{
    // For one second state 0 is ignored altogether, so the share kind, the toolbar and the player
    // survive the gap between two media files. The timer then makes later stops count again.
    m_stopForNewShare = true;
    m_engine->stopContentSharing();
    QTimer::singleShot(1000, &m_context, [this] { m_stopForNewShare = false; });
}

void MeetingLocalShare::restoreAfterShare()
{
    // The flag skips a single restore of the window and is used up by it. The banner and title bar
    // below are still put back.
    if (m_skipRestoreOnce) {
        m_skipRestoreOnce = false;
    } else if (!window()->isFullScreen() && !window()->isMaximized()) {
        // This covers the window that OpenShare() minimised. It is not activated while a
        // whiteboard is shown, so the focus stays with the whiteboard.
        window()->showNormal();
        if (!m_host->shareWhiteboardShown())
            window()->activateWindow();
    } else if (m_chosenSource.type != 3) {
        // The geometry is read before the state changes and applied afterwards, so a maximised or
        // full-screen window returns to its former place and size. After a whiteboard, kind 3,
        // such a window keeps its state.
        const QRect normal = window()->normalGeometry();
        window()->showNormal();
        window()->setGeometry(normal);
        m_widgets.maxButton->show();
        m_widgets.maxButton->setProperty("restore", false);
    }
    if (m_host->shareData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting) {
        m_host->shareBanner()->setShareForm(false);
        // While the conference is on hold the title bar stays hidden.
        if (!m_host->shareData()->callInfo().conf.onHold)
            m_widgets.titleBar->show();
    }
}

void MeetingLocalShare::onContentLiveEnabled(bool enable)
{
    // The value is only stored here. The frame's caption and the toolbar mode read it when they
    // are next built or updated.
    m_host->shareData()->layoutState().contentLive = enable;
}

void MeetingLocalShare::onShareMembersChanged()
{
    // The zero timer puts the caption off until control is back in the event loop, so the code
    // that reported the change can finish first.
    QTimer::singleShot(0, &m_context, [this] { updateShareFrameCaption(); });
}

void MeetingLocalShare::onContentStateChagend(int state)
{
    // The engine's reports end a start or a stop begun elsewhere in this class. State 1 confirms a
    // share and state 0 ends it. States 3, 4 and 5 only drop a pending restart, so that a later
    // stop is not taken for the first half of one.
    OvShareState &share = m_host->shareData()->shareState();
    const bool broadcast = m_host->shareData()->confProperty().flag2;
    switch (state) {
    case 0: {
        // stopForNextFile() is at work: the stop belongs to a change of files, and nothing may be
        // taken down.
        if (m_stopForNewShare)
            return;
        share.shareKind = 0;
        m_host->shareNotifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
        m_host->shareToolBar()->setLayoutButtonActive(true);
        m_host->shareWindowHook()->uninstall();
        // Occlusion and the user's pause belong to the share that has ended. Left set, they would
        // hold back the overlay and the toolbar of the next one.
        m_appWindowOccluded = false;
        m_pausedByUser = false;
        // The flag is cleared before the new start, so one stop leads to one restart. A media file
        // is not started from here.
        if (m_restartPending) {
            m_restartPending = false;
            if (m_chosenSource.type != 4)
                startShare();
        } else {
            // An open whiteboard has taken the place of the content share. Closing down as usual
            // would take away the share toolbar, which the whiteboard uses too.
            if (!m_host->shareWhiteboardShown())
                onCloseShare(0);
            if (m_chosenSource.type == 4)
                m_host->shareCloseMediaPlayer();
        }
        m_host->shareContentStopped();
        if (broadcast)
            showContentBroadcastPromptLater(false);
        break;
    }
    case 1:
        share.shareKind = 2;
        m_restartPending = false;
        m_host->shareContentStarted();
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

void MeetingLocalShare::showContentBroadcastPromptLater(bool started)
{
    // The prompt of an earlier change is closed first, so at most one is open, and after a stop
    // none remains. Whether the user is host is asked when the timer fires, not when the share
    // changed.
    QTimer::singleShot(uiDelayMs(300), &m_context, [this, started] {
        m_host->shareDialogs()->closeDialog(HostBroadcastRequired);
        if (started)
            m_host->shareDialogs()->showDialogWithParams(
                HostBroadcastRequired, window(),
                {{QStringLiteral("isHost"),
                  m_engine->isLocalUserHost(m_host->shareData()->callInfo().number)}});
    });
}

void MeetingLocalShare::onAppWindowCaptureState(bool isClosed, bool isOccluded)
{
    // The engine may still report on a window after another kind was chosen, and such a report
    // must not touch the new share.
    if (m_chosenSource.type != 5)
        return;
    m_noExternalScreen = false;
    // A closed window ends the share just as the user's own stop would, while the call goes on.
    if (isClosed) {
        onCloseShare(0);
        return;
    }
    // A pause chosen by the user stays on display whatever happens to the window. The occlusion is
    // still remembered below, since onAppArea() lowers or raises the overlay by it.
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

void MeetingLocalShare::onAppWindowCaptureStateNoExternalScreen(bool isOccluded)
{
    if (m_chosenSource.type != 5)
        return;
    // This report shows no pause in the frame or the toolbar. It only records the state, and
    // m_noExternalScreen makes onAppArea() bring the meeting window forward when it lowers the
    // overlay.
    m_foregroundWindow = quintptr(WindowSystem::instance()->foregroundWindow());
    m_appWindowOccluded = isOccluded;
    m_noExternalScreen = true;
}

void MeetingLocalShare::updateShareFrameCaption()
{
    if (!m_shareFocusWidget)
        return;
    const OvMeetingDataProvider &data = *m_host->shareData();
    if (!contentLiveEnabled(data)) {
        m_shareFocusWidget->hideHint();
        return;
    }
    // A copy is held here because sharer refers into it and is used down to the end of the method.
    const OvConfPart conf = m_host->shareData()->callInfo().conf;
    const QString &sharer = conf.memberText;
    const bool mine = sharer == m_engine->localCallUri();
    const QString name = contentSharerName(conf);
    // With flag2 set, content is broadcast by the host's choice, so an empty sharer means that
    // nobody has been chosen yet and the caption says it is waiting.
    if (data.confProperty().flag2) {
        if (sharer.isEmpty())
            m_shareFocusWidget->showHint(QString(), tr("等待主持人指定内容共享"));
        else if (mine)
            m_shareFocusWidget->showHint(tr("你"), tr("的共享正在被远端查看"));
        else
            m_shareFocusWidget->showHint(name, tr("的共享正在被广播"));
    } else if (conf.info.value52 & 0xff) {
        // Only the low byte of value52 counts: 0x101 leads here, while 0x100 leaves zero and hides
        // the caption. The user's own share is worded as being watched, another person's as being
        // broadcast.
        if (mine)
            m_shareFocusWidget->showHint(tr("你"), tr("的共享正在被远端查看"));
        else
            m_shareFocusWidget->showHint(name, tr("的共享正在被广播"));
    } else {
        m_shareFocusWidget->hideHint();
    }
}

// --- The overlay over the own share ---

void MeetingLocalShare::onAppArea(int x, int y, int width, int height)
{
    if (!m_shareFocusWidget)
        return;
    bool found = false;
    // The result is usable only when found is set; otherwise the overlay keeps its last place.
    const QRect area = appWindowOverlayArea(WindowSystem::instance()->screens(), x, y, width, height, &found);
    if (!found)
        return;
    annotationdelegate *overlay = m_shareFocusWidget->annotationDelegate();
    if (m_pausedByUser)
        return;
    if (m_appWindowOccluded) {
        // Reports come again and again while the window is covered, and m_overlayLowered makes the
        // lowering happen once. Without it the meeting window would take the foreground on every
        // report.
        if (!m_overlayLowered) {
            overlay->setOverlayStaysOnTop(0);
            if (m_noExternalScreen) {
                // Making the window topmost and taking that back at once lifts it above the others
                // without pinning it there.
                WindowSystem::instance()->raiseTopMost(window()->winId(), true);
                WindowSystem::instance()->raiseTopMost(window()->winId(), false);
                WindowSystem::instance()->setForeground(window()->winId());
            }
            m_overlayLowered = true;
        }
        return;
    }
    // The flag is cleared only when the overlay accepted the change. If it did not, the next
    // report tries again.
    if (m_overlayLowered && overlay->setOverlayStaysOnTop(1))
        m_overlayLowered = false;
    // A move and the raising after it are spread over two reports. For the areas A, B, B, B, the
    // first B moves the overlay, the second raises it and the third does nothing, so the overlay
    // is not raised while the window is still moving.
    if (area != m_appArea) {
        m_appArea = area;
        m_areaChanged = true;
        overlay->setOverlayGeometry(area.x(), area.y(), area.width(), area.height());
    } else if (m_areaChanged) {
        m_areaChanged = false;
        overlay->setOverlayStaysOnTop(1);
    }
}

void MeetingLocalShare::onClockTick()
{
    // The area is asked for on each tick as long as a window is shared. The engine's answer and
    // the system's own client rectangle both end in onAppArea().
    if (m_host->shareData()->shareState().shareKind == 2 && m_chosenSource.type == 5) {
        m_engine->queryAppWindowVisibleArea(m_chosenSource.windowId);
        followSharedWindow();
    }
}

// The overlay lies over what the capture of the shared window shows, wherever the window stands now; an
// engine that reports the window's visible area moves it the same way.
void MeetingLocalShare::followSharedWindow()
{
    const QRect client = WindowSystem::instance()->clientRect(WId(m_chosenSource.windowId));
    // A window without a visible client area gives an empty rectangle, and the overlay then stays
    // where it was.
    if (!client.isEmpty())
        onAppArea(client.x(), client.y(), client.width(), client.height());
}

// The own annotation ended: the overlay counts as lowered until the shared window's area raises it again.
void MeetingLocalShare::onOwnAnnotationEnded()
{
    m_overlayLowered = true;
    // The frame can exist for a moment without an own share, so the share kind is checked as well.
    if (m_shareFocusWidget && m_host->shareData()->shareState().shareKind == 2)
        m_shareFocusWidget->annotationDelegate()->onAnnotationSwitch(false);
}

void MeetingLocalShare::onOwnAnnotationSwitched(bool active)
{
    if (m_shareFocusWidget)
        m_shareFocusWidget->annotationDelegate()->onAnnotationSwitch(active);
}

// The own share's picture goes into the chosen file; the content windows save theirs themselves.
void MeetingLocalShare::saveOwnAnnotation(const QString &file)
{
    // The frame alone is not enough: the picture is saved only while shareKind marks an own
    // content share.
    if (!m_shareFocusWidget || m_host->shareData()->shareState().shareKind != 2)
        return;
    m_shareFocusWidget->annotationDelegate()->saveAnnotatedScreen(file);
}

void MeetingLocalShare::raiseSharedWindow()
{
    if (m_chosenSource.type != 5)
        return;
    const WId shared = WId(m_chosenSource.windowId);
    // Topmost is switched on and off again, which lifts the shared window above the others without
    // leaving it pinned there.
    WindowSystem::instance()->raiseTopMost(shared, true);
    WindowSystem::instance()->raiseTopMost(shared, false);
    WindowSystem::instance()->setForeground(shared);
}

bool MeetingLocalShare::lowerSharedWindowOverlay()
{
    // True tells the caller that an overlay over a shared window was there to be lowered. For
    // other kinds, or without a frame, nothing changes.
    if (m_chosenSource.type != 5 || !m_shareFocusWidget)
        return false;
    m_shareFocusWidget->annotationDelegate()->setOverlayStaysOnTop(false);
    return true;
}

// --- The share toolbar ---

ShareToolbar *MeetingLocalShare::shareToolbar()
{
    // The toolbar is built on first use, and later calls return the same one until
    // closeShareToolbar() clears it. The mode given here is for a new bar; showShareToolbar() sets
    // its own afterwards.
    if (!m_shareToolbar) {
        const bool restricted = m_host->shareData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting;
        const int kind = m_chosenSource.type;
        const bool contentLive = m_host->shareData()->layoutState().contentLive != 0;
        const int mode = m_host->shareData()->shareState().shareKind == 1 ? 3
                         : (kind == 4 || kind == 6)                       ? (contentLive ? 1 : 3)
                                                                          : 0;
        m_shareToolbar =
            new ShareToolbar(nullptr, sharedScreenName(), restricted, mode, shareToolbarShowsRecording());
        m_shareToolbar->setMeetingInfoProvider(m_host->shareMeetingInfo());
        m_shareToolbar->setMicMuted(!m_engine->isMicMuted());
        QObject::connect(m_shareToolbar, &ShareToolbar::eventReport, &m_context,
                         [this](int value) { onShareToolbarAction(value); });
        // Record states reported before the toolbar existed could not reach it, so the current one
        // is applied at creation.
        applyShareToolbarRecordState();
    }
    return m_shareToolbar;
}

// The record button in the stop form while the bottom toolbar's button is selected: a recording this
// user runs. Before the first state report the recording's own flags decide.
bool MeetingLocalShare::shareToolbarShowsRecording() const
{
    if (!m_host->shareRecordButtonState().isEmpty())
        return m_host->shareRecordButtonState() == QLatin1String("resetRecordButtonStateToSelected");
    RecordPresenter *recording = m_host->shareRecordView()->presenter();
    return recording->recordFlag(RecordModel::CloudRecordStartByMySelf) ||
           recording->manager()->isLocalRecordRunning();
}

// The share toolbar's half of the record-button state, when the toolbar exists.
void MeetingLocalShare::applyShareToolbarRecordState()
{
    if (!m_shareToolbar)
        return;
    m_shareToolbar->setRecording(shareToolbarShowsRecording());
    // Only the disabled state greys the button. An empty state, before the first report, leaves it
    // usable.
    m_shareToolbar->setButtonEnabled(int(ShareToolbarCode::Record),
                                     m_host->shareRecordButtonState() !=
                                         QLatin1String("resetRecordButtonStateToNormalDisabled"));
}

void MeetingLocalShare::showShareToolbar(int mode)
{
    ShareToolbar *bar = shareToolbar();
    if (!bar)
        return;
    const OvWindowDisplayState &display = m_host->shareData()->windowDisplayState();
    QScreen *primary = QGuiApplication::primaryScreen();
    const QString shared = sharedScreenName();
    // An empty name counts as contained in any other, so a region share, for which
    // sharedScreenName() gives no name, leaves the title as it is.
    if (display.state == 1 && primary && !primary->name().contains(shared))
        bar->setMeetingTitle(primary->name());
    const OvMeetingCallInfo call = m_host->shareData()->callInfo();
    const OvMK::OvConfMicMuteFlag hand = call.confMgmt.muteFlag;
    // Only these two flags change the raised hand; with any other value the bar keeps what it
    // showed.
    if (hand == OvMK::CMF_Mute)
        bar->setHandUpState(0);
    else if (hand == OvMK::CMF_RequestUnMute)
        bar->setHandUpState(2);
    const bool host = m_engine->isLocalUserHost(call.number);
    bar->setParticipantCount(call.conf.info.totalEpCount, host);
    bar->setParticipantsBadge(call.conf.info.holdCount);
    bar->setButtonEnabled(int(ShareToolbarCode::Participants), true);
    bar->setButtonEnabled(int(ShareToolbarCode::Annotate),
                          !(m_host->shareData()->shareState().disableAnnotation));
    bar->setCameraButtonEnabled(true);
    // closeShareToolbar() publishes the same event with false, so listeners can follow whether the
    // bar is there.
    QuickApplication::publishEvent(QByteArrayLiteral("sigShareToolbarIsShowed"), 0, true);
    bar->setInfoText(call.number);
    const OvLocalVideoInfo local = m_host->shareData()->localVideoInfo();
    bar->setCameraMuted(!(local.vm || m_engine->isCameraClosed()));
    bar->setNetworkLevel(m_host->shareNetworkLevel());
    bar->setShareKind(mode);
    bar->show();
}

void MeetingLocalShare::closeShareToolbar(const char *why)
{
    // Without a toolbar neither the log line nor the event goes out, so closing twice announces
    // the end once.
    if (!m_shareToolbar)
        return;
    logMessage("UI", 2, "%s", why);
    m_shareToolbar->close();
    // The stop button reaches this point from the toolbar's own signal, so the bar may not be
    // destroyed before that handler returns. Clearing the pointer lets the next share build a new
    // one at once.
    m_shareToolbar->deleteLater();
    m_shareToolbar = nullptr;
    QuickApplication::publishEvent(QByteArrayLiteral("sigShareToolbarIsShowed"), 0, false);
}

void MeetingLocalShare::onShareToolbarAction(int value)
{
    mustBeOnGuiThread("MeetingWindow::onShareToolbarAction");
    using Code = ShareToolbarCode;
    const Code code = Code(value);
    switch (code) {
    case Code::Annotate:
        m_host->shareToggleAnnotation();
        break;
    case Code::Participants:
    case Code::ParticipantsAsHost:
        m_host->shareHostControlOpened(m_host->shareController()->loadCompereWindow(false));
        break;
    case Code::NewShare:
        shareButtonClicked();
        break;
    case Code::AudioSettings:
        m_host->shareShowAudioDialog();
        break;
    case Code::Keypad:
        m_host->shareShowDtmfDialog();
        break;
    case Code::Leave:
        // Set before the call is left, because leaving can run through onCloseShare(), which must
        // then not bring the window back.
        m_closingFromShare = true;
        m_host->shareLeaveCall();
        break;
    case Code::Record:
    case Code::StopRecording:
        // All four record buttons publish one event and differ by its number: 2 and 3 start and
        // stop this recording, 0 and 1 the local one.
        QuickApplication::publishEvent(QByteArrayLiteral("sigRecordingAction"), 0,
                                       code == Code::Record ? 2 : 3);
        break;
    case Code::LocalRecord:
    case Code::StopLocalRecording:
        QuickApplication::publishEvent(QByteArrayLiteral("sigRecordingAction"), 0,
                                       code == Code::LocalRecord ? 0 : 1);
        break;
    case Code::Camera:
    case Code::CameraOn: {
        // The flag is flipped in a local copy, and the controller is given that copy to carry out
        // the change.
        OvLocalVideoInfo local = m_host->shareData()->localVideoInfo();
        local.vm = !local.vm;
        m_host->shareController()->videoOperation(local, 2);
        m_host->shareController()->updateConfProperty(m_host->shareData()->confProperty());
        break;
    }
    case Code::Microphone:
    case Code::MicrophoneOn:
    case Code::RaiseHand:
    case Code::LowerHand:
    case Code::EndSpeaking:
        // The microphone and hand buttons end in the same call, so the outcome does not depend on
        // which of them was pressed.
        m_host->shareController()->audioOperation(false);
        break;
    case Code::Pause:
        // While this is set, neither an uncovered window nor a moved region frame resumes the
        // share; only the resume button or the end of the share clears it.
        m_pausedByUser = true;
        logMessage("UI", 2, "%s pauseContentCapture", "MeetingWindow::onShareToolbarAction");
        m_engine->pauseContentCapture();
        if (m_chosenSource.type == 6) {
            logMessage("UI", 2, "%s pauseContentCapture other source", "MeetingWindow::onShareToolbarAction");
            m_engine->pauseContentCapture();
        } else if (m_chosenSource.type == 4) {
            m_host->sharePauseMedia(true);
        } else if (m_shareFocusWidget) {
            m_shareFocusWidget->setShareState(1);
        }
        break;
    case Code::Resume:
        // Cleared first, so that reports about the shared window reach the frame and the toolbar
        // again.
        m_pausedByUser = false;
        logMessage("UI", 2, "%s pauseContentCapture 2", "MeetingWindow::onShareToolbarAction");
        m_engine->resumeContentCapture();
        if (m_chosenSource.type == 6) {
            m_engine->resumeContentCapture();
        } else if (m_chosenSource.type == 4) {
            m_host->sharePauseMedia(false);
        } else if (m_shareFocusWidget) {
            m_shareFocusWidget->setShareState(0);
        }
        break;
    case Code::Chat:
        // The bottom toolbar's chat road.
        IMManager::instance()->refreshPermission();
        m_host->shareRefreshChatBadge();
        break;
    case Code::Stop:
        logMessage("UI", 2, "%s shareToolBar stop", "MeetingWindow::onShareToolbarAction");
        // The toolbar serves both kinds of share. A whiteboard is closed by the host, while a
        // content share is stopped here before the media player that may feed it.
        if (m_host->shareData()->shareState().shareKind == 1) {
            logMessage("UI", 2, "%s shareToolBar stop whitebard", "MeetingWindow::onShareToolbarAction");
            m_host->shareCloseWhiteboard();
        } else {
            logMessage("UI", 2, "%s shareToolBar share", "MeetingWindow::onShareToolbarAction");
            onCloseShare(0);
            m_host->shareCloseMediaPlayer();
        }
        break;
    default:
        break;
    }
}

void MeetingLocalShare::showShareToolbarForWhiteboard()
{
    showShareToolbar(3);
}

void MeetingLocalShare::onWhiteboardClosed()
{
    // The whiteboard does not end through onCloseShare(), so the window and the toolbar are put
    // back here.
    restoreAfterShare();
    closeShareToolbar("sharetool hide 7");
}

void MeetingLocalShare::showShareToolbarPaused(bool paused)
{
    // Pause reports can come without a toolbar and are dropped. The bar's display is all that
    // changes; the capture is not touched.
    if (!m_shareToolbar)
        return;
    if (paused)
        m_shareToolbar->showSharePaused(false);
    else
        m_shareToolbar->showShareResumed(false);
}

void MeetingLocalShare::setShareToolbarKeepVisible(bool keep)
{
    if (m_shareToolbar)
        m_shareToolbar->setKeepVisible(keep);
}

void MeetingLocalShare::raiseShareToolbar()
{
    if (m_shareToolbar)
        m_shareToolbar->raiseWithStrip();
}

void MeetingLocalShare::setShareToolbarParticipants(int count, bool host)
{
    if (m_shareToolbar)
        m_shareToolbar->setParticipantCount(count, host);
}

void MeetingLocalShare::setShareToolbarWaiting(int count)
{
    if (m_shareToolbar)
        m_shareToolbar->setParticipantsBadge(count);
}

// --- Screens while sharing ---

QString MeetingLocalShare::sharedScreenName() const
{
    // A monitor is known by its chosen name, a media file by the screen under the meeting window,
    // and a whiteboard or window by where most of it lies. A region or another source gives an
    // empty name.
    const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
    switch (m_chosenSource.type) {
    case 1:
        return m_chosenSource.name;
    case 4: {
        const int index = WindowSystem::instance()->screenAt(window()->geometry().center());
        return index >= 0 ? screens.at(index).name : QString();
    }
    case 3:
    case 5: {
        const QRect rect = m_chosenSource.type == 3
                               ? m_host->shareWhiteboardRect()
                               : WindowSystem::instance()->windowRect(WId(m_chosenSource.windowId));
        if (rect.isEmpty())
            return QString();
        for (const ScreenInfo &screen : screens) {
            // The window's rectangle is in native pixels, so it is compared with the screen's
            // native geometry. The logical geometry serves only for a screen that has no native
            // one.
            if (holdsMostOfRect(screen.nativeGeometry.isNull() ? screen.geometry : screen.nativeGeometry,
                                rect))
                return screen.name;
        }
        // No screen holds more than half, for example when the window is spread evenly over two.
        return QString();
    }
    default:
        return QString();
    }
}

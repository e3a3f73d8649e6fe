/*
 * Runs the meeting window's title bar and bottom toolbar: it acts on button clicks, shows, hides
 * and places the bars, and opens the windows reached from the toolbar and the more menu. The
 * window, call data and video area are asked of the host when needed, while camera counts and
 * dialling go to the engine. The cached always-show setting picks between bars docked in the
 * layouts and a bottom bar floating over the video. Changes of that setting or of the window state
 * run through refreshAutoHide into the two floating setters, and bottom bar visibility goes
 * through setBottomBarVisible. Delayed steps are bound to m_context and are dropped once it is
 * gone.
 */
#include "meetingtoolbars.h"

#include "aifacemanager.h"
#include "meetingkitrecords.h"
#include "meetingnotifywidget.h"
#include "meetingpopup.h"
#include "meetingwindowengine.h"

#include <audiomanager.h>
#include <baseframelesswidget.h>
#include <cachekeys.h>
#include <dtmfdialog.h>
#include <faceoptionsdialog.h>
#include <guithread.h>
#include <imeetingcontroller.h>
#include <invitelink.h>
#include <logging.h>
#include <meetingsettings.h>
#include <ovaicaptionhandler.h>
#include <ovaivideosetting.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovhookmanager.h>
#include <ovlayoutchooserwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingviewcontroller.h>
#include <ovsettingspage.h>
#include <ovtoolbar.h>
#include <ovtoolbarbutton.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <quickapplication.h>
#include <recordpresenter.h>
#include <recordview.h>
#include <remotecameratarget.h>
#include <uidelay.h>

#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Fixes the height only while the bar floats; docked, the layout sizes it.
constexpr int kBottomBarHeight = 56;
// Gap between hiding the bottom bar and going full screen, and also the wait before the host hears
// that a window state change has settled.
constexpr int kFullScreenDelayMs = 100;
constexpr int kMaximizeDelayMs = 100;
constexpr int kAutoHideDelayMs = 10;

bool isMaximizedOrFullScreen(const QWidget *window)
{
    return window->isMaximized() || window->isFullScreen();
}

// adjustSize comes first because the move uses half the widget's final size. On an available area
// of 1920x1040 at the origin, a 400x300 widget lands at (959 - 199, 519 - 149) = (760, 370).
void centreOnScreenOfWindow(QWidget *widget, const QWidget *reference)
{
    const QScreen *screen = reference->screen() ? reference->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    widget->adjustSize();
    widget->move(area.center() - widget->rect().center());
}

} // namespace

// Host and engine are used by nearly every later call, also from timers, so both must outlive this
// object.
MeetingToolbars::MeetingToolbars(MeetingToolbarsHost *host, MeetingBarsEngine *engine,
                                 const MeetingToolbarsWidgets &widgets)
    : m_host(host)
    , m_engine(engine)
    , m_widgets(widgets)
{}

MeetingToolbars::~MeetingToolbars() = default;

// Goes by the last visibility the toolbar reported, not by the holder's own hidden state. Reports
// dropped while entering full screen leave the earlier answer in place.
int MeetingToolbars::shownToolbarHeight() const
{
    return m_toolBarVisible ? m_widgets.bottomBarHolder->height() : 0;
}

int MeetingToolbars::floatingBarMargin() const
{
    // Only a normal window has a shadow frame around its content, so only there does a floating
    // bar need an inset.
    const BaseFramelessWidget *window = m_host->barsWindow();
    if (window->isFullScreen() || window->isMaximized() || window->isMinimized())
        return 0;
    return window->shadowOffset();
}

// The bar reports its anchors in its own coordinates; pop-ups may live in the layer over the video, another
// window, so the x goes through the screen.
int MeetingToolbars::anchorX(int buttonType, const QWidget *in) const
{
    const QWidget *target = in ? in : m_host->barsWindow();
    OvToolBarController *toolBar = m_host->barsToolBar();
    OvToolBar *bar = toolBar ? toolBar->bar() : nullptr;
    // Without a bar the pop-up is centred on the target: 600 in a widget 1200 wide.
    if (!bar)
        return target->width() / 2;
    const QPoint onBar(qRound(bar->buttonAnchorX(OvToolBarButtonType(buttonType))), 0);
    return target->mapFromGlobal(bar->mapToGlobal(onBar)).x();
}

void MeetingToolbars::onButtonClicked(int type)
{
    mustBeOnGuiThread("MeetingWindow::onToolBarButtonClicked");
    MeetingSettings *moreMenu = m_host->barsMoreMenu();
    OvToolBarController *toolBar = m_host->barsToolBar();
    OvMeetingDataProvider *data = m_host->barsData();
    // The settings button is kept apart because settingButtonClicked toggles the more menu. Hiding
    // the menu first, as for the other buttons, would make that toggle open it again.
    if (type == OvToolBarButtonTypeSetting) {
        settingButtonClicked();
    } else {
        if (moreMenu && !moreMenu->isHidden())
            moreMenu->hide();
        switch (type) {
        case OvToolBarButtonTypeFullScreen:
            toggleFullScreen();
            break;
        case OvToolBarButtonTypeHost:
            m_host->barsHostControlOpened(m_host->barsController()->showCompereWindow());
            break;
        case OvToolBarButtonTypeShare:
            m_host->barsOpenSharePicker();
            break;
        case OvToolBarButtonTypeSwitchLayout:
            // Over the video, whose native cells would cover a child of the window itself.
            m_host->barsViews()->showLayoutChooser(m_host->barsVideoArea(),
                                                   toolBar->button(OvToolBarButtonTypeSwitchLayout));
            break;
        case OvToolBarButtonTypeMuteVideo:
            if (m_engine->cameraCount() == 0) {
                m_host->barsToast(tr("未检测到可用摄像头，请插入后重试"));
            } else {
                OvLocalVideoInfo local = data->localVideoInfo();
                local.vm = !local.vm;
                // Cleared whichever way the camera is switched, so using this button also ends the
                // audio-only choice.
                local.audioOnly = false;
                m_host->barsVideoOperation(local, 2);
                m_host->barsOwnCameraSwitched();
            }
            break;
        case OvToolBarButtonTypeMuteAudio:
            // The toast needs both conditions: no device in list 1 and a mute flag of CMF_None.
            // With another mute flag the operation goes to the controller even without a
            // microphone.
            if (AudioManager::instance()->deviceList(1).isEmpty() &&
                data->confInfoToSdkRecord().muteFlag == OvMK::CMF_None)
                m_host->barsToast(tr("未检测到可用麦克风，请插入后重试"));
            else
                m_host->barsController()->audioOperation(true);
            break;
        case OvToolBarButtonTypeQuitMeeting:
            leave();
            break;
        case OvToolBarButtonTypeAICaption:
        case OvToolBarButtonTypeAICaptionIndicator:
            m_host->barsCaptionButton(type);
            break;
        case OvToolBarButtonTypeHistorySubtitle:
            m_host->barsTranscriptButton();
            break;
        case OvToolBarButtonTypeInvited:
            showInviteLink();
            break;
        case OvToolBarButtonTypeIM:
            m_host->barsChatButton();
            break;
        default:
            break;
        }
    }
    // Reached for every button type, including ones the switch doesn't handle, so the host and the
    // record view see each click after its action has run.
    m_host->barsMoved();
    if (RecordView *recordView = m_host->barsRecordView())
        recordView->on_sigToolBarClickEvent(type);
}

void MeetingToolbars::toggleFullScreen()
{
    BaseFramelessWidget *window = m_host->barsWindow();
    if (window->isFullScreen()) {
        window->showNormal();
        return;
    }
    // Set before the bar is hidden, so visibility reports arriving during the wait are ignored by
    // onVisibilityChanged and cannot bring the bar back.
    m_enteringFullScreen = true;
    setBottomBarVisible(false);
    QTimer::singleShot(kFullScreenDelayMs, &m_context, [this] {
        // Cleared before the switch, so reports that the switch itself causes are handled
        // normally.
        m_enteringFullScreen = false;
        m_host->barsWindow()->showFullScreen();
    });
}

void MeetingToolbars::leave()
{
    // The end reason is stored before the host is told, so it is already in the cache when the
    // host acts on the choice.
    OvCache::instance()->set(QStringLiteral("user hangup"), cacheKeyMeetingResumeEndReason());
    releaseMeetingPopup(m_inviteLink);
    // A group admin is asked first; the answer comes back through the group handler.
    m_host->barsLeaveChosen();
}

void MeetingToolbars::publishChatBubblePos()
{
    QWidget *area = OvContainerWidget::containerOf(m_host->barsWindow());
    if (!area)
        return;
    const QWidget *button = m_host->barsToolBar()->button(OvToolBarButtonTypeIM);
    const int half = button ? button->width() / 2 : 0;
    const BaseFramelessWidget *window = m_host->barsWindow();
    // The bubble sits on the bar's top edge, 4 higher in a normal window. With an area 700 high
    // and a bar of 56, y is 640 in a normal window and 644 maximized; with the bar hidden they are
    // 696 and 700.
    int y = area->height() - shownToolbarHeight();
    if (!window->isMaximized() && !window->isFullScreen())
        y -= 4;
    QuickApplication::publishEvent(QByteArrayLiteral("sigHandleMeetingWindowBubblePos"), 0,
                                   QPoint(anchorX(OvToolBarButtonTypeIM, area) + half, y), 0);
}

void MeetingToolbars::onVisibilityChanged(bool visible)
{
    mustBeOnGuiThread("MeetingWindow::onToolBarVisibilityChanged");
    if (m_enteringFullScreen)
        return;
    m_toolBarVisible = visible;
    const OvMeetingDataProvider *data = m_host->barsData();
    const bool onHold = data->callInfo().conf.onHold;
    // In full screen the title bar comes and goes with the toolbar, except on hold, when it stays
    // up.
    if (m_host->barsWindow()->isFullScreen())
        m_widgets.titleBar->setVisible(visible || onHold);
    // The bottom bar follows the report only in call state 0 and off hold. An open more menu keeps
    // it up even when the report says hidden, and the auto-hide hold is set or lifted to match.
    if (data->callStateInfo().state.callState == 0 && !onHold) {
        OvToolBar *bar = m_host->barsToolBar()->bar();
        MeetingSettings *moreMenu = m_host->barsMoreMenu();
        const bool menuShown = moreMenu && moreMenu->isVisible();
        setBottomBarVisible(menuShown || visible);
        if (bar)
            bar->setAutoHideHeld(menuShown);
    }
    // Skipped in just one case: a hide report while on hold. Off hold, or when the bar appears,
    // the bubble and the host get the new position.
    if (!(onHold && !visible)) {
        publishChatBubblePos();
        m_host->barsMoved();
    }
    m_host->barsBottomBarShown(visible);
}

void MeetingToolbars::onAlwaysShow(bool display)
{
    if (OvToolBar *bar = m_host->barsToolBar()->bar())
        bar->setDisplayMode(display ? 1 : 0);
    // Must be written before refreshAutoHide, which reads the setting back from the cache to
    // choose between docked and floating.
    OvCache::instance()->set(display, cacheKeyAlwaysShowToolbar());
    logMessage("UI", 2, "title bar always visible:%d", display);
    refreshAutoHide();
}

void MeetingToolbars::refreshRecordButton()
{
    RecordView *recordView = m_host->barsRecordView();
    if (!recordView)
        return;
    recordView->presenter()->refreshRecordButtonState();
    recordView->refreshLocalRecordLayout();
}

void MeetingToolbars::refreshAutoHide()
{
    BaseFramelessWidget *window = m_host->barsWindow();
    // Docking takes effect at once, while floating waits for the timer below. A missing setting
    // counts as always shown.
    if (OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true)) {
        setTitleBarFloating(false, window->width(), window->height());
        setBottomBarFloating(false);
        return;
    }
    QTimer::singleShot(uiDelayMs(kAutoHideDelayMs), &m_context, [this] {
        // Read again because the setting may have been switched back during the wait; without this
        // the timer would float a bar that has just been docked.
        if (OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true))
            return;
        BaseFramelessWidget *shown = m_host->barsWindow();
        // The title bar floats only in full screen, whereas the bottom bar floats in every window
        // state once auto-hide is on.
        setTitleBarFloating(shown->isFullScreen(), shown->width(), shown->height());
        setBottomBarFloating(true);
        clearStuckHoverStates();
    });
}

void MeetingToolbars::setBottomBarFloating(bool floating)
{
    // Set before placeFloatingBottomBar runs, since that method returns at once while the flag is
    // false.
    m_bottomBarFloating = floating;
    QWidget *holder = m_widgets.bottomBarHolder;
    const OvMeetingDataProvider *data = m_host->barsData();
    const bool onHold = data->callInfo().conf.onHold;
    if (floating) {
        setBottomBarVisible(false);
        QWidget *over = m_host->barsVideoArea();
        if (holder->parentWidget() != over)
            holder->setParent(over);
        // Placed again even if the parent was already right, as the area may have been resized
        // since the last time.
        placeFloatingBottomBar();
    } else if (m_widgets.callLayout->indexOf(holder) < 0) {
        // Reached only when the holder is not yet in the layout, so repeated docking neither adds
        // it twice nor changes its position. Qt hides a widget when its parent changes, which is
        // why a show has to follow.
        holder->setParent(m_widgets.callArea);
        m_widgets.callLayout->addWidget(holder);
    }
    // In any other call state the bar keeps the visibility it has now: hidden if it was just
    // floated or moved.
    if (data->callStateInfo().state.callState != 0)
        return;
    // A docked bar on hold still takes this call, and setBottomBarVisible then hides it.
    if (!floating || !onHold)
        setBottomBarVisible(true);
}

// Floating, the bar lies over the bottom of the video area, inset by the frame in a normal window.
void MeetingToolbars::placeFloatingBottomBar()
{
    QWidget *holder = m_widgets.bottomBarHolder;
    QWidget *over = holder->parentWidget();
    if (!m_bottomBarFloating || !over)
        return;
    const int m = floatingBarMargin();
    // The side panel's width is taken off the right end, so the bar doesn't run over it.
    const int side = m_host->barsLiveSidePanelShown() ? m_widgets.sideBar->width() : 0;
    // With a video area of 1200x700, a margin of 10 and a side panel of 300, the bar gets x 10, y
    // 700 - 10 - 56 = 634 and width 1200 - 20 - 300 = 880.
    const QRect place(m, over->height() - m - kBottomBarHeight, over->width() - 2 * m - side,
                      kBottomBarHeight);
    if (holder->geometry() != place)
        holder->setGeometry(place);
    // Raised even when the geometry is unchanged, because a sibling raised or added since could
    // lie above it.
    holder->raise();
}

// Places the floating bar from a size handed in, rather than from the present size of its parent
// as placeFloatingBottomBar does, so it can be placed for a size the window has yet to reach. A
// docked bar is left to its layout.
void MeetingToolbars::updateFloatingBottomBar(bool floating, int width, int height, bool framed)
{
    if (!floating || !m_bottomBarFloating)
        return;
    QWidget *holder = m_widgets.bottomBarHolder;
    BaseFramelessWidget *window = m_host->barsWindow();
    const int m = framed ? window->shadowOffset() : 0;
    const int side = m_host->barsLiveSidePanelShown() ? m_widgets.sideBar->width() : 0;
    const QRect place(m, height - m - kBottomBarHeight, width - 2 * m - side, kBottomBarHeight);
    if (holder->geometry() != place)
        holder->setGeometry(place);
    OvMeetingDataProvider *data = m_host->barsData();
    // If the window has not reached the given size yet, the holder is told of the new width
    // through the event queue. The event is made on the heap because postEvent takes ownership and
    // deletes it after delivery.
    if (QSize(width, height) != window->size() && data->callStateInfo().state.callState == 0 &&
        data->shareState().localShareKind != 2)
        QCoreApplication::postEvent(holder, new QResizeEvent(QSize(width, kBottomBarHeight), holder->size()));
    if (!data->callInfo().conf.onHold)
        setBottomBarVisible(true);
}

void MeetingToolbars::setBottomBarVisible(bool visible)
{
    QWidget *holder = m_widgets.bottomBarHolder;
    BaseFramelessWidget *window = m_host->barsWindow();
    // Hold and a minimized window override the request: the bar is hidden whatever was asked, and
    // the host gets no change notice on this path.
    if (m_host->barsData()->callInfo().conf.onHold || window->isMinimized()) {
        holder->hide();
        return;
    }
    // Asking to show the bar while the window itself is hidden changes nothing, yet the host is
    // still notified below.
    if (!visible)
        holder->hide();
    else if (window->isVisible())
        holder->show();
    afterBottomBarChange();
}

void MeetingToolbars::afterBottomBarChange()
{
    m_host->barsBottomBarChanged();
}

void MeetingToolbars::onWindowSizeStateChanged(const MeetingWindowChangedParam &param)
{
    QScreen *current = m_host->barsWindow()->screen();
    if (!current)
        return;
    QSize size;
    bool fullScreenLike = false;
    bool inset = true;
    if (param.isSizeChange) {
        // A zero side would give the floating bar a negative offset or width, so such reports are
        // dropped.
        if (param.size.width() == 0 || param.size.height() == 0)
            return;
        // The reported size is in physical pixels and the screen size in logical ones. At ratio 2,
        // 3840x2160 becomes 1920x1080 and matches a 1920x1080 screen, so it counts as full screen.
        size = param.size / current->devicePixelRatio();
        const QSize screenSize = current->size();
        fullScreenLike = size == screenSize;
        // The inset is dropped as soon as the width fills the screen. On a 1920x1080 screen,
        // 1920x1040 has no inset but isn't full-screen-like, while 1280x720 keeps its inset.
        inset = !(size == screenSize || size.width() == screenSize.width());
    } else if (param.windowState == 1 || param.windowState == 4 || param.windowState == 8) {
        size = m_normalSize;
    } else if (param.windowState == 3) {
        size = current->availableGeometry().size();
        inset = false;
    } else {
        return;
    }
    if (OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true)) {
        setTitleBarFloating(false, size.width(), size.height());
        updateFloatingBottomBar(false, size.width(), size.height(), false);
    } else if (!fullScreenLike) {
        setTitleBarFloating(false, size.width(), size.height());
        updateFloatingBottomBar(true, size.width(), size.height(), inset);
        QTimer::singleShot(10, &m_context, [this] { clearStuckHoverStates(); });
    } else {
        setTitleBarFloating(true, size.width(), size.height());
        updateFloatingBottomBar(true, size.width(), size.height(), inset);
    }
}

void MeetingToolbars::setTitleBarFloating(bool floating, int width, int height)
{
    Q_UNUSED(height)
    QWidget *bar = m_widgets.titleBar;
    // On hold the request to float falls through to docking, so the title bar stays in the
    // window's layout.
    if (floating && !m_host->barsData()->callInfo().conf.onHold) {
        bar->hide();
        bar->setParent(m_host->barsTitleBarLayer());
        bar->setGeometry(0, 0, width, bar->height());
        // Needed after setParent, which leaves the widget hidden; raise then puts it above the
        // layer's other children.
        bar->show();
        bar->raise();
        m_titleBarFloating = true;
        return;
    }
    // Floating takes the bar out of this layout, so a missing index means it has to come back.
    // Index 0 keeps it at the top of the window.
    if (m_widgets.windowLayout->indexOf(bar) < 0) {
        bar->setParent(m_host->barsWindow());
        m_widgets.windowLayout->insertWidget(0, bar);
    }
    bar->show();
    m_titleBarFloating = false;
}

void MeetingToolbars::clearStuckHoverStates()
{
    // A button that moves away from a resting cursor may get no leave event and would stay drawn
    // as hovered, so one is sent by hand. sendEvent delivers before it returns, which lets the
    // event live on the stack.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_widgets.maxButton, &leave);
    for (OvToolBarButton *button : m_host->barsWindow()->findChildren<OvToolBarButton *>()) {
        if (button->buttonType() == OvToolBarButtonTypeFullScreen) {
            QApplication::sendEvent(button, &leave);
            break;
        }
    }
}

void MeetingToolbars::onWindowStateChanged()
{
    BaseFramelessWidget *window = m_host->barsWindow();
    MeetingNotifyWidget *banner = m_host->barsBanner();
    // The banner returns after a state change unless the user closed it or the window is
    // minimized.
    if (!banner->isVisible() && !banner->isClosedByUser() && !window->isMinimized())
        banner->show();
    QTimer::singleShot(kFullScreenDelayMs, &m_context, [this] { m_host->barsWindowStateSettled(); });
    // Docks or floats the bars again for the new state; in auto-hide mode this decides whether the
    // title bar floats.
    refreshAutoHide();
    if (OvToolBar *bar = m_host->barsToolBar()->bar())
        bar->refreshButton(OvToolBarButtonTypeFullScreen);
    m_host->barsWindowStateChanged();
}

void MeetingToolbars::onMaxOrNormal()
{
    BaseFramelessWidget *window = m_host->barsWindow();
    MeetingNotifyWidget *banner = m_host->barsBanner();
    MeetingSettings *moreMenu = m_host->barsMoreMenu();
    m_host->barsMaximizeToggling();
    m_host->barsCaptionHandler()->updateCaptionView(true);
    if (!moreMenu->isHidden())
        moreMenu->hide();
    // Full screen counts as maximized here, so one press takes the window from either state back
    // to normal.
    if (!isMaximizedOrFullScreen(window)) {
        m_widgets.maxButton->setProperty("restore", true);
        if (!banner->isClosedByUser())
            banner->hide();
        setBottomBarVisible(false);
        // As when entering full screen, this keeps visibility reports from showing the bar again
        // before the window is maximized.
        m_enteringFullScreen = true;
        QTimer::singleShot(kMaximizeDelayMs, &m_context, [this] {
            m_enteringFullScreen = false;
            m_host->barsWindow()->showMaximized();
        });
    } else {
        if (!banner->isClosedByUser())
            banner->showNormal();
        window->showNormal();
        m_widgets.maxButton->setProperty("restore", false);
    }
}

// --- The record button ---

void MeetingToolbars::onRecordAction(const QString &type, bool flag)
{
    if (type == QLatin1String("resetRecordButtonStateToNormalDisabled") ||
        type == QLatin1String("resetRecordButtonStateToSelected") ||
        type == QLatin1String("resetRecordButtonStateToNormal")) {
        // Stored before it is applied, so the remembered state is current by the time
        // applyRecordButtonState notifies the host.
        m_recordButtonState = type;
        applyRecordButtonState(type);
    } else if (type == QLatin1String("realCloseMeeting")) {
        m_host->barsCloseMeetingAsked(flag);
    } else if (type == QLatin1String("refreshToolBarPolicy")) {
        refreshToolBarPolicy(flag);
    } else if (type == QLatin1String("LocalRecordStatusChanged")) {
        if (flag)
            m_host->barsBanner()->showNotify(MeetingNotifyWidget::Notify_LocalRecording);
        else
            m_host->barsBanner()->hideNotify(MeetingNotifyWidget::Notify_LocalRecording);
    }
}

// The bottom toolbar's half of a record-button state; the share toolbar takes its half when it exists.
void MeetingToolbars::applyRecordButtonState(const QString &state)
{
    OvToolBarController *toolBar = m_host->barsToolBar();
    if (state == QLatin1String("resetRecordButtonStateToNormalDisabled")) {
        toolBar->setRecordIdle(true);
        toolBar->setRecordButtonActive(false);
    } else if (state == QLatin1String("resetRecordButtonStateToSelected")) {
        // Only the idle flag changes here; the button's active flag keeps the value an earlier
        // state gave it.
        toolBar->setRecordIdle(false);
    } else if (state == QLatin1String("resetRecordButtonStateToNormal")) {
        toolBar->setRecordIdle(true);
        toolBar->setRecordButtonActive(true);
    }
    m_host->barsRecordButtonStateChanged();
}

void MeetingToolbars::refreshToolBarPolicy(bool keepShown)
{
    OvToolBarController *toolBar = m_host->barsToolBar();
    OvToolBar *bar = toolBar->bar();
    if (!bar)
        return;
    MeetingSettings *moreMenu = m_host->barsMoreMenu();
    OvAICaptionHandler *captions = m_host->barsCaptionHandler();
    // Any one reason holds the bar: the caller's wish, an open more menu, an open caption menu, or
    // state flag 1 being off. With always-show off and the more menu open the mode is 1; after the
    // menu closes, the next call returns it to 0 if no other reason is left.
    const bool held = keepShown || (moreMenu && moreMenu->isVisible()) ||
                      (captions && captions->isCaptionMenuVisible()) || !toolBar->testStateFlag(1);
    if (held)
        bar->setDisplayMode(1);
    else
        bar->setDisplayMode(OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true) ? 1 : 0);
}

void MeetingToolbars::applyViewConfig()
{
    const OvMeetingDataProvider *data = m_host->barsData();
    m_host->barsMoreMenu()->applyViewConfig(data->viewConfig());
    const bool visible = data->viewConfig().recordBtnVisible;
    // The more menu takes every configuration, but the record button is touched only when its
    // visibility differs from the previous one.
    if (visible == data->previousViewConfig().recordBtnVisible)
        return;
    logMessage("UI", 2, "%s, bVisible: %d", "MeetingWindow::setRecordVisilbe", visible);
    m_host->barsToolBar()->setRecordButtonHidden(!visible);
}

// --- The more menu ---

// The "more" menu's entries.
void MeetingToolbars::wireMoreMenu()
{
    // Every connection uses m_context as its receiver, so the menu cannot call into this object
    // after the context is destroyed.
    MeetingSettings *moreMenu = m_host->barsMoreMenu();
    QObject::connect(moreMenu, &MeetingSettings::pushAudioSet, &m_context, [this] { showAudioDialog(); });
    QObject::connect(moreMenu, &MeetingSettings::popAiVideoWidget, &m_context, [this] {
        // The capability and permission values are read only when the window is created, so
        // reopening an existing one keeps the values it started with.
        if (!m_aiVideoSetting)
            m_aiVideoSetting =
                OvAIVideoSetting::create(false, false, m_engine->virtualBackgroundUsable(),
                                         m_host->barsData()->confProperty().forbidVirtualBackground,
                                         m_engine->digitalHumanUsable(), nullptr);
        m_aiVideoSetting->show();
        m_aiVideoSetting->activateWindow();
    });
    QObject::connect(moreMenu, &MeetingSettings::pushAnnotation, &m_context, [this] {
        if (!m_host->barsToggleAnnotation())
            m_host->barsToast(tr("当前没有共享内容，无法标注"));
    });
    QObject::connect(moreMenu, &MeetingSettings::pushTranslate, &m_context,
                     [this] { m_host->barsTranslationChosen(); });
    QObject::connect(moreMenu, &MeetingSettings::sigShowModifyDialog, &m_context,
                     [this] { m_host->barsRenameChosen(); });
    QObject::connect(moreMenu, &MeetingSettings::pushFaceOptions, &m_context, [this] {
        if (!m_faceOptions)
            m_faceOptions = new FaceOptionsDialog(nullptr);
        m_faceOptions->show();
        m_faceOptions->raise();
        m_faceOptions->moveToCenter(m_host->barsWindow());
    });
    QObject::connect(moreMenu, &MeetingSettings::pushkeyboard, &m_context, [this] { showDtmfDialog(); });
    // The request to speak goes to the engine from the menu itself.
    QObject::connect(moreMenu, &MeetingSettings::sigSendApplySpeakingRequest, &m_context, [](bool) {});
}

void MeetingToolbars::settingButtonClicked()
{
    // Entries are refreshed before the menu is shown, because it fits its height to them at that
    // moment and its place depends on that height.
    refreshMoreMenuItems();
    MeetingSettings *moreMenu = m_host->barsMoreMenu();
    if (moreMenu->isHidden()) {
        // The menu rises over the video, whose native cells would cover a child of the window itself.
        QWidget *over = m_host->barsVideoArea();
        if (moreMenu->parentWidget() != over)
            moreMenu->setParent(over);
        // Shown first: the menu fits its height to the entries it shows when it is shown.
        moreMenu->show();
        // The bar's top goes through screen coordinates because the bar and the menu can have
        // different parents. With an anchor of 900, a menu of 200x360 and the bar top at 640, the
        // menu goes to (800, 280); with the bar top at 300, y would be -60 and is held at 0.
        const int barTop = over->mapFromGlobal(m_widgets.bottomBarHolder->mapToGlobal(QPoint())).y();
        const QPoint at(anchorX(OvToolBarButtonTypeSetting, over) - moreMenu->width() / 2,
                        qMax(0, barTop - moreMenu->height()));
        moreMenu->move(at);
        moreMenu->raise();
    } else {
        moreMenu->hide();
        logMessage("UI", 2, "%s meetingsettings is hidden", "MeetingWindow::_settingButtonClicked");
    }
}

void MeetingToolbars::refreshMoreMenuItems()
{
    // Entry 4 (face recognition) follows the enterprise's permission, which may have come before the menu.
    m_host->barsMoreMenu()->setButtonVisible(4, AIFaceManager::instance()->isFaceAuthorized());
    // Entry 7 (request to speak) needs the enterprise's request list and a full call.
    m_host->barsMoreMenu()->setItemEnabled(7, m_requestListEnabled &&
                                                  m_host->barsData()->callInfo().callMode != 6);
}

void MeetingToolbars::setRequestListEnabled(bool enabled)
{
    m_requestListEnabled = enabled;
    // Applies the flag to the menu right away; otherwise entry 7 would stay as it was until the
    // menu is next opened.
    refreshMoreMenuItems();
}

RemoteCameraTarget MeetingToolbars::remoteCameraTarget()
{
    RemoteCameraTarget target;
    target.capability = farEndCameraOrigin();
    // Falls back to the local call's address while no main stream address is known.
    target.callUri = m_mainStream.callUri.isEmpty() ? m_engine->localCallUri() : m_mainStream.callUri;
    target.parent = m_host->barsBanner();
    target.participantId = m_mainStream.participantId;
    const QRect g = m_host->barsWindow()->geometry();
    // The point lies 30 in from the window's right edge and 40 above the bottom bar's height. For
    // a window at (100, 100) of 1200x800 with a bar of 56, right is 1299 and bottom 899, giving
    // (1269, 803).
    target.x = g.right() - 30;
    target.y = g.bottom() - m_widgets.bottomBarHolder->height() - 40;
    return target;
}

int MeetingToolbars::farEndCameraOrigin() const
{
    const int participantId = m_mainStream.participantId;
    // Checked before the call state, so a negative id comes back unchanged even on hold: -1 stays
    // -1, whereas 5 on hold gives 0. Otherwise 5 is returned only for a stream that has an address
    // and isn't the own camera, outside call mode 6.
    if (participantId < 0)
        return participantId;
    const OvMeetingCallInfo call = m_host->barsData()->callInfo();
    if (call.conf.onHold || call.callMode == 6 || m_mainStream.ownCamera || m_mainStream.callUri.isEmpty())
        return 0;
    return participantId;
}

void MeetingToolbars::onDtmfKey(const QString &key)
{
    const MeetingStream first = meetingStream(m_host->barsGrid()->firstCellVideoInfo());
    if (first.callUri.isEmpty())
        return;
    // Dialling also makes the first cell the main stream, which remoteCameraTarget and
    // farEndCameraOrigin then use. Keys pressed while that cell has no address are dropped and
    // leave the main stream alone.
    m_mainStream = first;
    m_engine->dialDtmf(first.callUri, key);
}

void MeetingToolbars::showDtmfDialog()
{
    if (!m_dtmfDialog) {
        m_dtmfDialog = new DtmfDialog(nullptr);
        // Connected only on creation, so reopening the dialog doesn't make one key press dial
        // twice.
        QObject::connect(m_dtmfDialog, &DtmfDialog::sigDtmfDialogKeyChanged, &m_context,
                         [this](const QString &key) { onDtmfKey(key); });
    }
    // The dialog is reused, so digits from its last use are cleared before it appears.
    m_dtmfDialog->clearKeys();
    m_dtmfDialog->show();
    m_dtmfDialog->raise();
}

void MeetingToolbars::showAudioDialog()
{
    logMessage("UI", 2, "%s Enter", "MeetingWindow::showAudioDialog");
    // One settings window for the meeting: closing only hides it, so its pages keep their state.
    if (!m_settingsPage) {
        m_settingsPage = new OvSettingsPage(2, nullptr);
        // Resets the pointer if the window is destroyed elsewhere, so the next call builds a new
        // one instead of using a dead one.
        QObject::connect(m_settingsPage, &QObject::destroyed, &m_context,
                         [this] { m_settingsPage = nullptr; });
    }
    // Set on every opening, so a reused window follows the conference's current virtual background
    // rule.
    m_settingsPage->setAiVideoOption(m_host->barsData()->confProperty().forbidVirtualBackground);
    m_settingsPage->moveToScreenCenter(m_host->barsWindow()->screen());
    m_settingsPage->show();
    m_settingsPage->raise();
    // Opened by the user, so the keys go to it (Escape closes it).
    m_settingsPage->activateWindow();
}

void MeetingToolbars::showInviteLink()
{
    // The earlier panel is closed first, so repeated clicks never pile windows up.
    releaseMeetingPopup(m_inviteLink);
    m_inviteLink = new InviteLink(nullptr);
    QVariantMap info;
    m_host->barsData()->meetingInfoForDisplay(info);
    centreOnScreenOfWindow(m_inviteLink, m_host->barsWindow());
    m_inviteLink->show();
}

void MeetingToolbars::closeEntryWindows()
{
    for (QWidget *window : std::initializer_list<QWidget *>{m_dtmfDialog, m_aiVideoSetting, m_faceOptions}) {
        if (window) {
            window->close();
            // Deletion waits for the event loop, so a window whose own signal led here is not
            // destroyed while still running its handler.
            window->deleteLater();
        }
    }
}

// Covers the two windows closeEntryWindows leaves out, the invite panel and the settings window;
// clearing every window opened here takes both calls.
void MeetingToolbars::release()
{
    releaseMeetingPopup(m_inviteLink);
    releaseMeetingPopup(m_settingsPage);
}

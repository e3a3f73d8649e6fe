/*
 * Gives a window without a system frame its moving, edge resizing and title-bar behaviour by
 * filtering events of the hoster and the title bar. A left press sets FS_Pressed and, where it
 * applies, FS_Resizing or FS_Moving; hover moves act on those flags, and endMove() clears the last
 * two. updateWindowState() changes the window state, and the WindowStateChange event that results
 * comes back through the filter to tell the hoster and to suspend or resume hover handling.
 * setHoster() has to come before setTitleBar(), and the hoster must implement OvFramelessHoster
 * for state changes to be forwarded.
 */
#include "ovframelesshelper.h"

#include "ovframelesshoster.h"
#include "ovuicompat.h"
#include "ovwindowplacement.h"

#include <logging.h>
#include <ovsysteminfo.h>
#include <windowsystem.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <memory>

namespace {

constexpr int kEdgeZone = 4;
constexpr int kRestoreByTitleDistance = 20;
const OvFL::FramelessAttributes kDefaultAttributes =
    OvFL::Moveable | OvFL::Effect | OvFL::WMMaximizedFullScreen | OvFL::FixedBorderEffectMargin;

std::unique_ptr<ILogPrinter> g_printer;

// The tests follow the order used in updateWindowState(), so a combined state such as maximised
// and minimised is logged as the branch that ran.
const char *showOperationName(Qt::WindowStates state)
{
    if (state.testFlag(Qt::WindowMaximized))
        return " showMaximized ";
    if (state.testFlag(Qt::WindowFullScreen))
        return " showFullScreen ";
    if (state.testFlag(Qt::WindowMinimized))
        return " showMinimized ";
    return " showNormal ";
}

void sendPlainEvent(QWidget *window, OvFramelessEvent::Type type)
{
    QEvent event{QEvent::Type(int(type))};
    QCoreApplication::sendEvent(window, &event);
}

// The width a maximised window keeps on a secondary screen: its own, unless its normal width already
// reaches it or it is wider than the screen's available area.
int maximizedWidth(const QWidget *window, const QRect &available)
{
    // With 1920 available, a window 1800 wide whose normal width is 800 keeps 1800; with a normal
    // width of 1800, or a current width of 2000, it gets 1920.
    const int width = window->width();
    if (window->normalGeometry().width() >= width || available.width() < width)
        return available.width();
    return width;
}

} // namespace

OvFramelessHelper::OvFramelessHelper()
    : m_attributes(kDefaultAttributes)
{}

OvFramelessHelper::~OvFramelessHelper()
{
    if (m_signalsConnected && qApp) {
        disconnect(qApp, &QGuiApplication::screenAdded, this, nullptr);
        disconnect(qApp, &QGuiApplication::screenRemoved, this, nullptr);
    }
}

void OvFramelessHelper::setLoginPrinter(ILogPrinter *printer)
{
    // The printer is owned here and shared by the helpers of the process. Passing the current one
    // again must not reach reset(), which would delete it and keep the dangling pointer.
    if (g_printer.get() != printer)
        g_printer.reset(printer);
    const QString banner =
        QStringLiteral("frameless version 3.10.0.20240205, host name:%1, device pixel ratio "
                       "%2, scale factor ratio:%3")
            .arg(OvSystemInfo::hostName())
            .arg(qApp ? qApp->devicePixelRatio() : 1.0, 0, 'g', 6)
            .arg(QString::fromLocal8Bit(qgetenv("QT_SCALE_FACTOR")));
    log(banner);
    qDebug() << "OvFramelessHelper::setLoginPrinter" << banner;
}

void OvFramelessHelper::log(const QString &text)
{
    if (g_printer)
        g_printer->logPrint(QStringLiteral("[OvFrameless] ") + text);
}

// Yields null for a hoster that does not implement the interface, so callers test the result
// before forwarding.
OvFramelessHoster *OvFramelessHelper::framelessHoster() const
{
    return dynamic_cast<OvFramelessHoster *>(m_hoster);
}

void OvFramelessHelper::setStateFlag(FramelessState flag, bool on)
{
    m_state.setFlag(flag, on);
}

// A null hoster is ignored and the present one stays. Calling again with the same hoster does not
// double the event handling, since Qt moves an event filter that is already installed instead of
// adding it twice.
void OvFramelessHelper::setHoster(QWidget *hoster)
{
    if (!hoster)
        return;
    if (m_hoster && m_hoster != hoster)
        m_hoster->removeEventFilter(this);
    m_hoster = hoster;
    hoster->setAttribute(Qt::WA_StyledBackground);
    // Qt hides a visible widget whose window flags change, so a hoster that lacks the frameless
    // hint needs showing again after this.
    hoster->setWindowFlags(hoster->windowFlags() | Qt::FramelessWindowHint);
    if (testAttribute(OvFL::Moveable)) {
        hoster->setAttribute(Qt::WA_MouseTracking);
        hoster->setAttribute(Qt::WA_Hover);
    }
    hoster->installEventFilter(this);
    m_windowColor = hoster->palette().color(QPalette::Window);
    enableShadowEffect(testAttribute(OvFL::Effect));
}

void OvFramelessHelper::setTitleBar(QWidget *titleBar)
{
    if (m_titleBar && m_titleBar != titleBar && m_titleBar != m_hoster)
        m_titleBar->removeEventFilter(this);
    m_titleBar = titleBar;
    if (titleBar) {
        if (titleBar != m_hoster)
            titleBar->installEventFilter(this);
        titleBar->setAttribute(Qt::WA_MouseTracking);
        titleBar->setAttribute(Qt::WA_Hover);
        m_titleBarStyleSheet = titleBar->styleSheet();
    }
    refreshEffectState(m_effect != NoEffect);
}

// Switching moving off leaves mouse tracking and hover on, because handleHover() also needs hover
// events to find resize edges.
void OvFramelessHelper::setMoveEnable(bool enable)
{
    if (m_hoster && enable) {
        m_hoster->setAttribute(Qt::WA_MouseTracking);
        m_hoster->setAttribute(Qt::WA_Hover);
    }
    m_attributes.setFlag(OvFL::Moveable, enable);
}

void OvFramelessHelper::setResizeEnable(bool enable)
{
    m_attributes.setFlag(OvFL::Resizable, enable);
}

void OvFramelessHelper::setDblClickToMax(bool enable)
{
    m_attributes.setFlag(OvFL::DblClkToMax, enable);
}

// The set holds plain pointers that later hit tests dereference, so an item has to be removed
// before it is destroyed. The same goes for the include items.
void OvFramelessHelper::addExcludeItem(QWidget *item)
{
    m_excludeItems.insert(item);
}

void OvFramelessHelper::addExcludeItems(const QSet<QWidget *> &items)
{
    m_excludeItems.unite(items);
}

void OvFramelessHelper::removeExcludeItem(QWidget *item)
{
    m_excludeItems.remove(item);
}

void OvFramelessHelper::addIncludeItem(QWidget *item)
{
    m_includeItems.insert(item);
}

void OvFramelessHelper::addIncludeItems(const QSet<QWidget *> &items)
{
    m_includeItems.unite(items);
}

void OvFramelessHelper::removeIncludeItem(QWidget *item)
{
    m_includeItems.remove(item);
}

bool OvFramelessHelper::isMoving() const
{
    return m_state.testFlag(FS_Moving);
}

bool OvFramelessHelper::isTestResizing() const
{
    return m_state.testFlag(FS_TestEdge) || m_state.testFlag(FS_Resizing);
}

// Both directions must have play: a window with a fixed width is not resizable, even if its height
// may change.
bool OvFramelessHelper::isResizable() const
{
    if (!testAttribute(OvFL::Resizable) || !m_hoster)
        return false;
    return m_hoster->minimumWidth() < m_hoster->maximumWidth() &&
           m_hoster->minimumHeight() < m_hoster->maximumHeight();
}

bool OvFramelessHelper::containsPos(const QWidget *widget, const QPoint &global)
{
    if (!widget)
        return false;
    if (widget->testAttribute(Qt::WA_UnderMouse))
        return true;
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(global);
}

bool OvFramelessHelper::matchesItem(const QWidget *item, const QPoint &global) const
{
    return item && item->isVisible() && containsPos(item, global);
}

bool OvFramelessHelper::matchesExcludeItem(const QPoint &global) const
{
    for (const QWidget *item : m_excludeItems) {
        if (matchesItem(item, global))
            return true;
    }
    return false;
}

// Inside the title bar the exclude items decide. Outside it, the first visible include item found
// under the point counts as title, except where one of its visible buttons lies. If the hoster is
// its own title bar, the whole window counts and neither set is consulted.
bool OvFramelessHelper::hitTitleTest(const QPoint &global) const
{
    if (!m_titleBar)
        return false;
    if (m_titleBar == m_hoster)
        return true;
    if (containsPos(m_titleBar, global))
        return !matchesExcludeItem(global);
    for (const QWidget *item : m_includeItems) {
        if (!matchesItem(item, global))
            continue;
        const QList<QAbstractButton *> buttons = item->findChildren<QAbstractButton *>();
        for (const QAbstractButton *button : buttons) {
            if (matchesItem(button, global))
                return false;
        }
        return true;
    }
    return false;
}

// For a window at x 100 and 640 wide, a global x up to 103 gives the left edge and one from 737
// gives the right, points outside included. A corner sets two flags. At the top, offsets 1 to 3
// count.
Qt::Edges OvFramelessHelper::testResizeEdge(const QPoint &global) const
{
    Qt::Edges edges;
    if (!m_hoster)
        return edges;
    const QRect geometry = m_hoster->geometry();
    const int dx = global.x() - geometry.x();
    const int dy = global.y() - geometry.y();
    if (dx < kEdgeZone)
        edges |= Qt::LeftEdge;
    if (dy > 0 && dy < kEdgeZone)
        edges |= Qt::TopEdge;
    if (dx > geometry.width() - kEdgeZone)
        edges |= Qt::RightEdge;
    if (dy > geometry.height() - kEdgeZone)
        edges |= Qt::BottomEdge;
    return edges;
}

void OvFramelessHelper::redefineCursor()
{
    if (!m_hoster)
        return;
    const bool top = m_edges.testFlag(Qt::TopEdge);
    const bool bottom = m_edges.testFlag(Qt::BottomEdge);
    const bool left = m_edges.testFlag(Qt::LeftEdge);
    const bool right = m_edges.testFlag(Qt::RightEdge);
    // One edge or one corner gets a resize shape. Combinations such as left with right, possible
    // in a very narrow window, stay with the arrow, which below means giving up the helper's
    // cursor.
    Qt::CursorShape shape = Qt::ArrowCursor;
    if ((top && left && !right && !bottom) || (right && bottom && !top && !left))
        shape = Qt::SizeFDiagCursor;
    else if ((top && right && !left && !bottom) || (left && bottom && !top && !right))
        shape = Qt::SizeBDiagCursor;
    else if ((top || bottom) && !left && !right && !(top && bottom))
        shape = Qt::SizeVerCursor;
    else if ((left || right) && !top && !bottom && !(left && right))
        shape = Qt::SizeHorCursor;
    if (shape == Qt::ArrowCursor) {
        if (m_hoster->testAttribute(Qt::WA_SetCursor)) {
            m_hoster->unsetCursor();
            m_hoster->setAttribute(Qt::WA_SetCursor, false);
        }
        return;
    }
    m_hoster->setCursor(shape);
    m_hoster->setAttribute(Qt::WA_SetCursor);
}

// The hoster's events are observed and passed on; of the title bar's, the double click is
// consumed. When both are the same widget, the hoster branch returns first and handleTitleEvent()
// is not reached.
bool OvFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_hoster)
        return false;
    if (watched == m_hoster) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            handlePress(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::MouseButtonRelease:
            handleRelease(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::HoverMove:
            handleHover(static_cast<QHoverEvent *>(event));
            break;
        case QEvent::WindowStateChange:
            handleWindowStateChange(static_cast<QWindowStateChangeEvent *>(event));
            break;
        case QEvent::Resize:
            if (m_state.testFlag(FS_Moving) && m_effectOn)
                fixScreenChangedEffect(true);
            else if (m_state.testFlag(FS_CallMoveFuncToScreenChanged))
                fixMoveResizeFuncToScreen();
            break;
        case QEvent::Show:
            handleShow();
            break;
        case QEvent::Move:
            handleMoveEvent();
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == m_titleBar.data())
        return handleTitleEvent(event);
    return false;
}

void OvFramelessHelper::handlePress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPos = event->pos();
    m_pressGeometry = m_hoster->geometry();
    setStateFlag(FS_Pressed, true);
    m_systemMoveStarted = false;
    // Edges are tested before the title, so a press in the band where the two overlap resizes
    // instead of moving.
    if (isResizable()) {
        m_edges = testResizeEdge(event->globalPos());
        if (m_edges)
            setStateFlag(FS_Resizing, true);
    }
    if (!m_state.testFlag(FS_TestEdge) && !m_state.testFlag(FS_Resizing) && testAttribute(OvFL::Moveable) &&
        hitTitleTest(event->globalPos())) {
        setStateFlag(FS_Moving, true);
        m_pressGeometry = m_hoster->normalGeometry();
    }
}

void OvFramelessHelper::handleRelease(QMouseEvent *event)
{
    setStateFlag(FS_Pressed, false);
    setStateFlag(FS_SystemToScreenChanged, false);
    m_systemMoveStarted = false;
    if (m_hoster->property("system_operate").toBool()) {
        setStateFlag(FS_Moving, false);
        m_hoster->setProperty("system_operate", QVariant());
        if (event)
            event->ignore();
        return;
    }
    endMove();
}

void OvFramelessHelper::endMove()
{
    // The position is corrected while FS_Moving is still set; resetResizing() and the clearing of
    // the flag come after.
    if (m_state.testFlag(FS_Moving))
        fixWindowPosition();
    setStateFlag(FS_RestoreWindowByTitle, false);
    resetResizing();
    setStateFlag(FS_Moving, false);
    if (m_state.testFlag(FS_FixedScreenChangedEffect)) {
        fixScreenChangedEffect(false);
        forceUpdateResize();
    }
}

void OvFramelessHelper::resetResizing()
{
    // The cursor goes back first, because isTestResizing() reads the flags cleared below. The null
    // points matter too: restoreWindowStateByTitle() takes a null title press as no press at all.
    if (isTestResizing() && m_hoster)
        m_hoster->setCursor(m_savedCursor);
    setStateFlag(FS_TestEdge, false);
    setStateFlag(FS_Resizing, false);
    m_edges = Qt::Edges();
    m_pressPos = QPoint();
    m_titlePressPos = QPoint();
}

// Works in two modes. With the button down it carries on the resize or move begun in
// handlePress(); with it up it tests the border under the cursor and shows the matching shape. It
// does nothing in a disabled state or while FS_RestoreWindowByTitle is set.
void OvFramelessHelper::handleHover(QHoverEvent *event)
{
    if (m_state.testFlag(FS_Disable) || m_state.testFlag(FS_RestoreWindowByTitle) || !m_hoster)
        return;
    if (m_state.testFlag(FS_Pressed)) {
        if (m_systemMoveStarted && !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
            // The window manager ran the move and kept the release to itself.
            setStateFlag(FS_Pressed, false);
            m_systemMoveStarted = false;
            endMove();
            return;
        }
        if (isTestResizing()) {
            redefineCursor();
            handleWindowResize(QCursor::pos());
            event->ignore();
        } else if (m_state.testFlag(FS_Moving)) {
            handleWindowMove();
            event->ignore();
        }
        return;
    }
    if (!isResizable())
        return;
    const QPoint cursor = QCursor::pos();
    if (matchesExcludeItem(cursor)) {
        if (m_state.testFlag(FS_TestEdge))
            m_hoster->setCursor(m_savedCursor);
        return;
    }
    // Saved only while the pointer is off the edges, or a resize shape would be stored as the
    // window's own cursor.
    if (!isTestResizing())
        m_savedCursor = m_hoster->cursor();
    m_edges = testResizeEdge(cursor);
    if (m_edges) {
        setStateFlag(FS_TestEdge, true);
        redefineCursor();
        event->ignore();
    } else {
        setStateFlag(FS_TestEdge, false);
        redefineCursor();
    }
}

// Asks the platform for a system move and, once one has started, leaves the drag to it. Otherwise
// the press offset is kept: pressed at (30, 10) in the window with the cursor now at (400, 300),
// the window goes to (370, 290).
void OvFramelessHelper::handleWindowMove()
{
    if (m_systemMoveStarted)
        return;
    QWindow *window = m_hoster->windowHandle();
    if (window && window->startSystemMove()) {
        m_systemMoveStarted = true;
        return;
    }
    // No window manager (or offscreen): the window follows the cursor itself. Its global position, not
    // the event's, so that a geometry the platform has not confirmed yet does not count twice.
    m_hoster->move(QCursor::pos() - m_pressPos);
}

void OvFramelessHelper::handleWindowResize(const QPoint &global)
{
    const QRect geometry = m_hoster->geometry();
    int left = geometry.left();
    int top = geometry.top();
    int right = geometry.right();
    int bottom = geometry.bottom();
    const int minWidth = m_hoster->minimumWidth();
    const int minHeight = m_hoster->minimumHeight();
    // An edge follows the cursor while the window is above its minimum, or when the cursor moves
    // outward. With a minimum height of 100, top 50 and bottom 149, the difference is 99, so the
    // top edge moves up to y 49 but not down to 60.
    if (m_edges.testFlag(Qt::TopEdge) && (minHeight < bottom - top || global.y() < top))
        top = global.y();
    if (m_edges.testFlag(Qt::BottomEdge) && (minHeight < bottom - top || global.y() > bottom))
        bottom = global.y();
    if (m_edges.testFlag(Qt::LeftEdge) && (minWidth < right - left || global.x() < left))
        left = global.x();
    if (m_edges.testFlag(Qt::RightEdge) && (minWidth < right - left || global.x() > right))
        right = global.x();
    m_hoster->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
}

bool OvFramelessHelper::handleTitleEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        m_titlePressPos = static_cast<QMouseEvent *>(event)->globalPos();
        return false;
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
        m_titlePressPos = QPoint();
        return false;
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        onTitleDoubleClick(mouse->button() == Qt::LeftButton);
        mouse->ignore();
        return true;
    }
    case QEvent::MouseMove:
        if (m_hoster->isMaximized() && testAttribute(OvFL::DblClkToMax))
            restoreWindowStateByTitle(static_cast<QMouseEvent *>(event)->globalPos());
        return false;
    default:
        return false;
    }
}

void OvFramelessHelper::onTitleDoubleClick(bool left)
{
    OvFramelessHoster *hoster = framelessHoster();
    if (!hoster)
        return;
    if (left && testAttribute(OvFL::DblClkToMax) && hitTitleTest(QCursor::pos())) {
        // Cleared before the state changes, so that the hover moves that follow do not continue a
        // drag on a window that has just been maximised or restored.
        setStateFlag(FS_Moving, false);
        setStateFlag(FS_Pressed, false);
        if (m_hoster->isFullScreen() || m_hoster->isMaximized())
            hoster->showNormal();
        else
            hoster->showMaximized();
    }
    hoster->onTitleDoubleClicked(left);
}

void OvFramelessHelper::restoreWindowStateByTitle(const QPoint &global)
{
    if (!m_hoster || m_titlePressPos.isNull())
        return;
    // Horizontal and vertical travel are added: 12 and 8 make 20 and do nothing yet, 12 and 9 make
    // 21 and restore.
    if ((global - m_titlePressPos).manhattanLength() <= kRestoreByTitleDistance)
        return;
    m_titlePressPos = global;
    setStateFlag(FS_Resizing, false);
    const bool wasMoving = m_state.testFlag(FS_Moving);
    // Dropped for the restore, so that resize events it causes meanwhile do not take the moving
    // branch in eventFilter(); set again further down.
    setStateFlag(FS_Moving, false);

    const QRect current = m_hoster->geometry();
    QRect normal = m_hoster->normalGeometry();
    QScreen *screen = m_hoster->screen();
    const int screenLeft = screen ? screen->geometry().left() : 0;
    // Positions are logical, so the window's logical width is the measure, whatever the scale.
    const int width = qMax(1, current.width());
    const double ratio = double(global.x() - screenLeft) / width;
    int x;
    // In the outer quarters the window keeps to that side; in between, the cursor keeps its
    // relative place. Going from 1920 wide at 0 to a normal width of 800, cursor x 200 gives 0, x
    // 1800 gives 1120, and x 960 gives 960 - 400 = 560.
    if (ratio < 0.25)
        x = current.left();
    else if (ratio > 0.75)
        x = current.left() + width - normal.width();
    else
        x = global.x() - qRound(double(normal.width()) / width * (global.x() - screenLeft));
    const int titleHeight = m_titleBar ? m_titleBar->height() : 0;
    // The cursor ends up at half the title bar's height: with a height of 40 the window's top lies
    // 20 above it.
    normal.moveTo(x, global.y() - titleHeight / 2);

    OvFramelessHoster *hoster = framelessHoster();
    if (!hoster)
        return;
    hoster->showNormal();
    m_hoster->setGeometry(normal);
    setStateFlag(FS_RestoreWindowByTitle, false);
    if (wasMoving)
        setStateFlag(FS_Moving, true);
    // A null press keeps further mouse moves from restoring again until the title bar is pressed
    // anew.
    m_titlePressPos = QPoint();
    // The move goes on from the cursor: by the window manager, or by the following hover events.
    m_pressPos = global - normal.topLeft();
    if (QWindow *window = m_hoster->windowHandle())
        m_systemMoveStarted = window->startSystemMove();
}

void OvFramelessHelper::handleWindowStateChange(QWindowStateChangeEvent *event)
{
    OvFramelessHoster *hoster = framelessHoster();
    if (!hoster)
        return;
    if (m_state.testFlag(FS_WMFullScreenHasBorder) && !m_state.testFlag(FS_FixedWindowFullScreen)) {
        m_hoster->setWindowState(m_hoster->windowState() | Qt::WindowFullScreen);
        setStateFlag(FS_FixedWindowFullScreen, true);
    }
    if (!m_hoster->isFullScreen()) {
        setStateFlag(FS_WMFullScreenHasBorder, false);
        setStateFlag(FS_FixedWindowFullScreen, false);
    }
    // On the system named here, a window coming back from minimised to maximised is placed again
    // once control returns to the event loop. The timer has the helper as its context, so it does
    // not fire after the helper is destroyed.
    if (event->oldState().testFlag(Qt::WindowMinimized) && m_hoster->isMaximized() &&
        OvSystemInfo::systemProductInfo().contains(QStringLiteral("Windows 11 家庭中文版"))) {
        QTimer::singleShot(0, this, [this] { placeMaximizedOnSecondaryScreen(); });
    }
    const Qt::WindowStates state = m_hoster->windowState();
    hoster->onWindowStateChanged(state);
    // handleHover() stays idle while the window is minimised, maximised or full screen, and a
    // resize in progress is dropped along with its cursor.
    if (state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setStateFlag(FS_Disable, true);
        resetResizing();
    } else {
        setStateFlag(FS_Disable, false);
    }
}

void OvFramelessHelper::placeMaximizedOnSecondaryScreen()
{
    if (!m_hoster || !m_screen || m_screen == QGuiApplication::primaryScreen())
        return;
    const QRect available = m_screen->availableGeometry();
    m_hoster->setGeometry(available.x(), available.y(), maximizedWidth(m_hoster, available),
                          available.height());
    m_hoster->setWindowState(m_hoster->windowState() | Qt::WindowMaximized);
}

// Announces the change, adjusts the effect, shows the window in the new state and then applies the
// placement computed from the geometry that results. If several flags are set, maximised wins over
// full screen and full screen over minimised. Minimising leaves the effect as it is.
void OvFramelessHelper::updateWindowState(Qt::WindowStates state)
{
    if (!m_hoster)
        return;
    WindowSystem *windowSystem = WindowSystem::instance();
    if (state.testFlag(Qt::WindowMaximized)) {
        sendPlainEvent(m_hoster, OvFramelessEvent::Maximized);
        refreshEffectState(false);
        m_hoster->QWidget::showMaximized();
    } else if (state.testFlag(Qt::WindowFullScreen)) {
        sendPlainEvent(m_hoster, OvFramelessEvent::FullScreen);
        refreshEffectState(false);
        m_hoster->QWidget::showFullScreen();
    } else if (state.testFlag(Qt::WindowMinimized)) {
        sendPlainEvent(m_hoster, OvFramelessEvent::Minimized);
        m_hoster->QWidget::showMinimized();
    } else {
        sendPlainEvent(m_hoster, OvFramelessEvent::Normal);
        refreshEffectState(true);
        m_hoster->QWidget::showNormal();
    }

    OvWindowPlacementInput input;
    input.state = state;
    QScreen *screen = m_hoster->screen();
    input.primaryScreen = !screen || screen == QGuiApplication::primaryScreen();
    input.nativeWindow = screen && m_hoster->testAttribute(Qt::WA_WState_Created);
    input.stayOnTop = m_hoster->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    input.taskbarAutoHide = state.testFlag(Qt::WindowMaximized) && windowSystem->isTaskbarAutoHide();
    if (screen) {
        input.ratio = screen->devicePixelRatio();
        input.screenGeometry = screen->geometry();
        input.availableGeometry = screen->availableGeometry();
    }
    input.width = m_hoster->width();
    input.normalGeometry = m_hoster->normalGeometry();
    const OvWindowPlacement placement = decideWindowPlacement(input);
    if (placement.addedState.testFlag(Qt::WindowFullScreen) && input.taskbarAutoHide)
        m_hoster->setWindowState(m_hoster->windowState() | Qt::WindowFullScreen);
    // With a null rectangle there is no native placement and the window stays as Qt showed it.
    // Otherwise the window state is set again after placing, either cleared or with the
    // placement's additions.
    if (!placement.nativeRect.isNull()) {
        windowSystem->placeNative(m_hoster, placement.nativeRect);
        m_hoster->setWindowState(placement.resetState ? Qt::WindowNoState
                                                      : m_hoster->windowState() | placement.addedState);
    }
    log(m_hoster->objectName() + QLatin1String(showOperationName(state)));
}

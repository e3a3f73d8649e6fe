/*
 * Embeds a native QWindow, which the engine addresses through renderId(), in a widget container
 * and reports its size and scroll position through delayed signals. init() builds the window and
 * must come before any show, hide, move or resize, since those handlers use the container
 * unchecked. Content streams move the container into a scroll area, where zooming makes it larger
 * than the viewport and panning shifts the scroll bars. Zoom mode, factor and relative pan
 * position live in the OvContentZoomManager instance rather than here, so a change made through
 * one widget is what others read at their next layout. Mouse input lands on the native window and
 * is passed on to the top-level widget by the event filter.
 */
#include "ovvideorenderwidget.h"

#include "ovcontentzoommanager.h"

#include <logging.h>
#include <uidelay.h>

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {
const char *const grabbingCursorPath = ":res/meeting/grabbing.png";
constexpr int settleDelayMs = 500;
constexpr int showDelayMs = 200;

// Needs bit 0x10 set and bit 0x08 clear. A stream with both bits, 0x18, still gets its container
// moved into the scroll area by setStreamInfo(), but is then fitted to the cell and not zoomed.
bool isZoomableContent(const RookSDK::OvVideoStreamInfo &stream)
{
    return (stream.flags & 0x10) && !(stream.flags & 0x08);
}
} // namespace

OvVideoRenderWidget::OvVideoRenderWidget(QWidget *parent)
    : QWidget(parent)
{
    m_zoomRectTimer.setSingleShot(true);
    m_zoomRectTimer.setInterval(uiDelayMs(settleDelayMs));
    // Size and position are read when the timer fires, not when it was started, so the signal
    // carries the latest values.
    connect(&m_zoomRectTimer, &QTimer::timeout, this, [this] {
        QSize size = m_container->size();
        emit sigContentZoomRect(size);
    });
    m_zoomMoveTimer.setSingleShot(true);
    m_zoomMoveTimer.setInterval(uiDelayMs(settleDelayMs));
    connect(&m_zoomMoveTimer, &QTimer::timeout, this, [this] {
        QPoint point = m_scrollPosition;
        emit sigContentZoomMove(point);
    });
}

OvVideoRenderWidget::~OvVideoRenderWidget()
{
    // The engine may still draw into the native window; let the event loop take it down.
    if (m_container) {
        // Unparented first, because a container that is still a child would be deleted at once
        // together with this widget or its scroll area.
        m_container->setParent(nullptr);
        m_container->deleteLater();
    }
}

void OvVideoRenderWidget::init(bool zoomable)
{
    // Detaching only works around a Windows 7 composition fault; never needed here.
    m_detachWhenHidden = false;
    m_zoomable = zoomable;
    m_window = new QWindow;
    // The container takes ownership of the window, so m_window lives exactly as long as
    // m_container and is not deleted separately.
    m_container = QWidget::createWindowContainer(m_window, this, Qt::FramelessWindowHint);
    m_container->setAttribute(Qt::WA_NoSystemBackground);
    m_container->setAttribute(Qt::WA_TranslucentBackground);
    // Covered by the native window: the widgets below need not paint under it.
    m_container->setAttribute(Qt::WA_OpaquePaintEvent);
    m_container->setUpdatesEnabled(true);
    m_container->setStyleSheet(QStringLiteral("background:blue"));
    // The native window receives mouse input itself; without this filter neither panning nor the
    // widgets around the video would see it.
    m_window->installEventFilter(this);
    if (zoomable) {
        m_scrollArea = new QScrollArea(this);
        m_scrollArea->setContentsMargins(0, 0, 0, 0);
        // The zoom code sets the container's size; a resizable scroll area would stretch it back
        // to the viewport.
        m_scrollArea->setWidgetResizable(false);
        // Hidden bars still hold the scroll range and value, which is how the zoom code positions
        // the picture.
        m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollArea->setStyleSheet(QStringLiteral("border:none"));
        // Shown once it holds the native window (zoomable content); empty it would only paint under the
        // video.
        m_scrollArea->hide();
    }
}

// Returns 0 before init(). Asking for winId() creates the platform window if there is none yet, so
// the id can be handed out before the widget is shown. The cached id is updated only here; the
// event filter merely compares against it.
quint32 OvVideoRenderWidget::renderId()
{
    if (!m_window)
        return 0;
    const quintptr id = quintptr(m_window->winId());
    if (m_cachedRenderId != 0 && id != m_cachedRenderId)
        logMessage("[UILayout]", 2, "%s, old renderId: %p, new renderId: %p", "OvVideoRenderWidget::renderId",
                   reinterpret_cast<void *>(m_cachedRenderId), reinterpret_cast<void *>(id));
    m_cachedRenderId = id;
    return quint32(id);
}

void OvVideoRenderWidget::setStreamInfo(const RookSDK::OvVideoStreamInfo &stream)
{
    const auto aspect = [](const RookSDK::OvVideoStreamInfo &s) {
        return s.videoHeight ? float(s.videoWidth) / float(s.videoHeight) : 0.0f;
    };
    // Has to be compared before m_stream is overwritten. Going from 1280x720 to 1920x1080 keeps
    // the ratio, so the user's zoom and pan stay untouched; a height of 0 counts as ratio 0.
    const bool aspectChanged = aspect(stream) != aspect(m_stream);
    m_stream = stream;
    if (!m_scrollArea)
        return;
    // On X a native window inside a scroll area turns every ancestor into a native window too, and each of
    // those costs the X server round trips whenever the grid moves it; only content that can be zoomed
    // needs the scroll area's clipping.
    if (m_scrollArea->widget() != m_container && (stream.flags & 0x10)) {
        m_scrollArea->setWidget(m_container);
        // If this widget is already on screen no showEvent will follow to reveal the scroll area,
        // which init() left hidden.
        m_scrollArea->setVisible(isVisible());
    }
    if ((stream.flags & 0x10) && aspectChanged && m_zoomEnabled)
        _setZoomMulti(width(), height(), OvContentZoomManager::instance()->factor, true);
}

// Gives the zoom, at least 1, at which the fitted picture covers the cell without bars. A
// 1920x1080 picture in an 800x600 cell gives 1.78 / 1.33 = 1.33: fitted it is 450 high, and 450 *
// 1.33 reaches 600. Both callers rule out a videoHeight of 0 first.
float OvVideoRenderWidget::fillFactor(int w, int h) const
{
    const float e = float(m_stream.videoWidth) / float(m_stream.videoHeight);
    const float d = float(w) / float(h);
    return d > e ? d / e : e / d;
}

// Sizes the container to the cell times the factor, derives the scroll range that leaves out the
// black bars, then scrolls to the shared pan position, or to the middle when reveal is set.
// Centring does not overwrite the shared position, so a later call without reveal returns to it.
void OvVideoRenderWidget::_setZoomMulti(int w, int h, float factor, bool reveal)
{
    if (!m_scrollArea)
        return;
    // Each stream list asks this of every cell; a picture that cannot zoom only keeps to its size, unlogged.
    if (!isZoomableContent(m_stream)) {
        fitUnzoomed(QSize(w, h));
        return;
    }
    const quint32 id = renderId();
    logMessage("[UILayout]", 2, "%s w=%d h=%d,multi=%f,hwnd=%d,hwnd=%p,record=%d,rw=%d,rh=%d,flag=%d",
               "OvVideoRenderWidget::_setZoomMulti", w, h, double(factor), int(id),
               reinterpret_cast<void *>(quintptr(id)), int(reveal), m_container->width(),
               m_container->height(), int(m_stream.flags));
    OvContentZoomManager *zoom = OvContentZoomManager::instance();
    // Stored before the zero-height check, so a factor requested while the picture size is still
    // unknown is used by the next layout.
    zoom->factor = factor;
    if (m_stream.videoHeight == 0 || h == 0)
        return;
    const float a = float(m_stream.videoWidth) / float(m_stream.videoHeight);
    const float s = float(w) / float(h);
    m_container->resize(int(std::ceil(w * factor)), int(std::ceil(h * factor)));
    emitZoomRectLater();

    ScrollRange r;
    r.maxX = m_container->width() - w;
    r.maxY = m_container->height() - h;
    // The maximums come before the setValue() calls below, because a scroll bar clamps its value
    // to its current range.
    m_scrollArea->horizontalScrollBar()->setMaximum(r.maxX + 1);
    m_scrollArea->verticalScrollBar()->setMaximum(r.maxY + 1);
    // Keep the black bars outside the range the user can scroll to.
    const auto narrow = [](int c, int &minimum, int &maximum) {
        if (c >= 0 && maximum - c >= 0) {
            const int half = (maximum - c) / 2;
            minimum = half;
            maximum -= half;
        } else {
            minimum = maximum = (maximum - minimum) / 2;
        }
    };
    // Only the axis that has bars is narrowed. With 1920x1080 in an 800x600 cell at factor 2 the
    // container is 1600x1200 and the picture 900 high, so c is 300 and the vertical range 0 to 600
    // shrinks to 150 to 450. At 1.25 the picture is 562 high, c is -38, and both ends become 75:
    // centred, with no vertical scrolling.
    if (s >= a)
        narrow(int(m_container->height() * a) - w, r.minX, r.maxX);
    else
        narrow(int(m_container->width() / a) - h, r.minY, r.maxY);
    m_range = r;

    // Maps a relative position from -1 to 1 onto the range; -2 stands for the middle. In 150 to
    // 450, 0.5 gives 75 + 150 + 150 = 375. dragTo() does the reverse, so the two formulas must
    // change together.
    const auto place = [reveal](int minimum, int maximum, float position) {
        const int half = (maximum - minimum) / 2;
        if (reveal || position == -2.0f)
            return minimum + half;
        return int(half * position + minimum + half);
    };
    const int x = place(r.minX, r.maxX, zoom->horizontalPosition);
    const int y = place(r.minY, r.maxY, zoom->verticalPosition);
    m_scrollArea->horizontalScrollBar()->setValue(x);
    m_scrollArea->verticalScrollBar()->setValue(y);
    m_scrollPosition = QPoint(x, y);
    emitZoomMoveLater();
}

// Mode 1 fills the cell, 2 and 3 use fixed factors, and other values mean 1.0. Repeating the
// current mode does nothing unless force is set.
void OvVideoRenderWidget::setContentZoomMode(int mode, bool reveal, bool force)
{
    if (!m_scrollArea || !(m_stream.flags & 0x10))
        return;
    OvContentZoomManager *zoom = OvContentZoomManager::instance();
    if (mode != zoom->mode || force) {
        float factor = 1.0f;
        if (mode == 1) {
            // Leaves before the mode is stored, so the same request still counts as a change once
            // the picture size is known.
            if (m_stream.videoHeight == 0)
                return;
            factor = fillFactor(width(), height());
        } else if (mode == 2) {
            factor = 1.5f;
        } else if (mode == 3) {
            factor = 2.0f;
        }
        _setZoomMulti(width(), height(), factor, reveal);
    }
    zoom->mode = mode;
}

// Gates panning and the re-zoom on a changed aspect ratio; setContentZoomMode() works regardless.
void OvVideoRenderWidget::setZoomEnabled(bool on)
{
    m_zoomEnabled = on;
}

void OvVideoRenderWidget::setPanBlocked(bool on)
{
    m_panBlocked = on;
}

// On a zoomable widget the flag can only be kept or cleared, so it stays false after init(); other
// widgets take the value as given.
void OvVideoRenderWidget::setDetachWhenHidden(bool on)
{
    m_detachWhenHidden = m_zoomable ? (m_detachWhenHidden && !on) : on;
}

// Moves the native window directly, without going through the container's geometry. Window
// geometry is relative to the parent window, so this applies only while the container sits
// directly in this widget and the native window's parent is the top-level window; otherwise the
// call does nothing.
void OvVideoRenderWidget::placeNativeWindow(const QRect &area)
{
    if (!m_container || m_container->parentWidget() != this || m_container->isHidden() || isHidden() ||
        isZoomableContent(m_stream))
        return;
    QWidget *top = window();
    if (!m_window->isVisible() || !top->windowHandle() || m_window->parent() != top->windowHandle())
        return;
    // The surface fills its cell, the container fills the surface (see resizeEvent and moveEvent).
    m_window->setGeometry(QRect(area.topLeft() + pos() + m_container->pos(), area.size()));
}

void OvVideoRenderWidget::reapplyPlacement()
{
    if (m_scrollArea) {
        m_scrollArea->setWidget(m_container);
        _setZoomMulti(width(), height(), OvContentZoomManager::instance()->factor, true);
    } else {
        m_container->setGeometry(geometry());
    }
}

void OvVideoRenderWidget::showEvent(QShowEvent *event)
{
    if (m_detachWhenHidden) {
        // hideEvent() left the container without a parent; it must be back in place before it is
        // sized and shown.
        if (!m_scrollArea)
            m_container->setParent(this);
        reapplyPlacement();
    }
    QWidget::showEvent(event);
    if (m_scrollArea && m_scrollArea->widget())
        m_scrollArea->show();
    if (m_detachWhenHidden) {
        QPointer<QWidget> container = m_container;
        // The widget may be hidden again within the delay, which unparents the container; showing
        // it then would open it as a separate top-level window. The QPointer covers its deletion.
        QTimer::singleShot(showDelayMs, this, [container] {
            if (container && container->parentWidget())
                container->show();
        });
    } else {
        m_container->show();
    }
}

void OvVideoRenderWidget::hideEvent(QHideEvent *event)
{
    // Hidden before any unparenting, so it does not linger as a window of its own.
    m_container->hide();
    if (m_scrollArea)
        m_scrollArea->hide();
    QWidget::hideEvent(event);
    if (m_detachWhenHidden) {
        if (m_scrollArea)
            m_scrollArea->takeWidget();
        m_container->setParent(nullptr);
        if (m_scrollArea)
            _setZoomMulti(width(), height(), OvContentZoomManager::instance()->factor, true);
        else
            m_container->setGeometry(geometry());
    }
}

void OvVideoRenderWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_scrollArea)
        m_scrollArea->setGeometry(geometry());
    else
        m_container->setGeometry(geometry());
}

void OvVideoRenderWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize size = event->size();
    if (!m_scrollArea) {
        m_container->resize(size);
        return;
    }
    m_scrollArea->resize(size);
    if (!isZoomableContent(m_stream)) {
        // Every relayout of the grid comes here for each cell; nothing to zoom, only the window to size.
        fitUnzoomed(size);
        return;
    }
    float factor = OvContentZoomManager::instance()->factor;
    // The fill factor depends on the cell's shape, so mode 1 recomputes it: 1.33 at 800x600
    // becomes 1 at 1600x900 for a 16:9 picture. Other modes keep their factor, and the user's pan
    // position is kept too.
    if (OvContentZoomManager::instance()->mode == 1 && m_stream.videoHeight != 0 && size.height() != 0)
        factor = fillFactor(size.width(), size.height());
    _setZoomMulti(size.width(), size.height(), factor, false);
}

bool OvVideoRenderWidget::panPossible() const
{
    return !m_panBlocked && m_zoomEnabled && OvContentZoomManager::instance()->mode != 0;
}

void OvVideoRenderWidget::setGrabCursor(bool on)
{
    QWindow *target = windowHandle() ? windowHandle() : (window() ? window()->windowHandle() : nullptr);
    if (!target)
        return;
    if (!on) {
        target->unsetCursor();
        return;
    }
    const QPixmap picture = QPixmap(QString::fromLatin1(grabbingCursorPath)).scaled(32, 32);
    target->setCursor(QCursor(picture, picture.width() / 8, picture.height() / 8));
}

// Accepts mouse events only, as the cast is unchecked. Positions go from the native window through
// global to top-level coordinates. Moves are sent as hover events, other types as a copy of the
// mouse event.
void OvVideoRenderWidget::resendToWindow(QEvent *event)
{
    QWidget *top = window();
    if (!top || top == this)
        return;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint global = m_window->mapToGlobal(mouse->pos());
    const QPoint local = top->mapFromGlobal(global);
    if (event->type() == QEvent::MouseMove) {
        QHoverEvent hover(QEvent::HoverMove, local, local, mouse->modifiers());
        QCoreApplication::sendEvent(top, &hover);
        return;
    }
    QMouseEvent copy(event->type(), local, global, mouse->button(), mouse->buttons(), mouse->modifiers());
    QCoreApplication::sendEvent(top, &copy);
}

// The picture follows the pointer, so the scroll value moves the opposite way: at value 400, a
// pointer going from 500 to 520 gives 380. The range comes from the last _setZoomMulti() call.
void OvVideoRenderWidget::dragTo(const QPoint &globalPosition)
{
    QScrollBar *horizontal = m_scrollArea->horizontalScrollBar();
    QScrollBar *vertical = m_scrollArea->verticalScrollBar();
    // std::clamp is undefined when the lower bound exceeds the upper, hence the max().
    const int x = std::clamp(horizontal->value() + m_lastMousePosition.x() - globalPosition.x(), m_range.minX,
                             std::max(m_range.minX, m_range.maxX));
    const int y = std::clamp(vertical->value() + m_lastMousePosition.y() - globalPosition.y(), m_range.minY,
                             std::max(m_range.minY, m_range.maxY));
    m_scrollPosition = QPoint(x, y);
    emitZoomMoveLater();
    horizontal->setValue(x);
    vertical->setValue(y);
    OvContentZoomManager *zoom = OvContentZoomManager::instance();
    const int halfX = (m_range.maxX - m_range.minX) / 2;
    // An axis without room to scroll keeps its shared position and avoids a division by zero.
    if (halfX != 0)
        zoom->horizontalPosition = float(x - halfX - m_range.minX) / float(halfX);
    const int halfY = (m_range.maxY - m_range.minY) / 2;
    if (halfY != 0)
        zoom->verticalPosition = float(y - halfY - m_range.minY) / float(halfY);
    // Updated even when the scroll value was clamped, so reversing at an edge moves the picture at
    // once.
    m_lastMousePosition = globalPosition;
}

bool OvVideoRenderWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        resendToWindow(event);
        if (m_scrollArea) {
            m_dragging = true;
            m_lastMousePosition = static_cast<QMouseEvent *>(event)->globalPos();
            if (panPossible())
                setGrabCursor(true);
        }
        // Mouse events are consumed here because the top-level widget has already been sent its
        // own copy.
        return true;
    }
    case QEvent::MouseButtonRelease:
        resendToWindow(event);
        if (m_scrollArea) {
            m_dragging = false;
            m_lastMousePosition = QPoint();
            if (panPossible())
                setGrabCursor(false);
        }
        return true;
    case QEvent::MouseButtonDblClick:
        resendToWindow(event);
        return true;
    case QEvent::MouseMove:
        resendToWindow(event);
        if (m_scrollArea && m_dragging && !m_lastMousePosition.isNull() && panPossible())
            dragTo(static_cast<QMouseEvent *>(event)->globalPos());
        return true;
    case QEvent::WinIdChange: {
        const quintptr id = quintptr(m_window->winId());
        if (m_cachedRenderId != 0 && id != m_cachedRenderId)
            logMessage("[UILayout]", 2, "%s, old renderId: %p, new renderId: %p",
                       "OvVideoRenderWidget::eventFilter", reinterpret_cast<void *>(m_cachedRenderId),
                       reinterpret_cast<void *>(id));
        return false;
    }
    default:
        return false;
    }
}

// An unchanged size returns early and so sends no zoom rectangle either.
void OvVideoRenderWidget::fitUnzoomed(const QSize &size)
{
    if (m_container->size() == size)
        return;
    m_container->resize(size);
    // A shown container has resized its window already; every resize of a child window waits for the
    // X server.
    if (m_window->size() != size)
        m_window->resize(size);
    emitZoomRectLater();
}

// One timer each, restarted: a burst of relayouts reports the settled size and position once.
void OvVideoRenderWidget::emitZoomRectLater()
{
    m_zoomRectTimer.start();
}

void OvVideoRenderWidget::emitZoomMoveLater()
{
    m_zoomMoveTimer.start();
}

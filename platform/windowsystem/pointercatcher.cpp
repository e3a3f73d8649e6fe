/*
 * Lays an invisible X window over part of a client window and turns the pointer events it receives
 * into Qt mouse events for that window. Construction creates the catcher and selects structure
 * events on the target; after that, handle() has to be fed the connection's events. Changes of the
 * target lead to follow(), which works out place, stacking and mapping afresh, while events of the
 * catcher lead to forwardPointer(). Geometry stays in device pixels until forwarding divides by
 * the pixel ratio.
 */
#include "pointercatcher.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

Qt::MouseButton qtButton(unsigned int button)
{
    switch (button) {
    case Button1:
        return Qt::LeftButton;
    case Button2:
        return Qt::MiddleButton;
    case Button3:
        return Qt::RightButton;
    default:
        return Qt::NoButton;
    }
}

Qt::MouseButtons qtButtons(unsigned int state)
{
    Qt::MouseButtons buttons;
    if (state & Button1Mask)
        buttons |= Qt::LeftButton;
    if (state & Button2Mask)
        buttons |= Qt::MiddleButton;
    if (state & Button3Mask)
        buttons |= Qt::RightButton;
    return buttons;
}

Qt::KeyboardModifiers qtModifiers(unsigned int state)
{
    Qt::KeyboardModifiers modifiers;
    if (state & ShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (state & ControlMask)
        modifiers |= Qt::ControlModifier;
    if (state & Mod1Mask)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// The child of the root that holds the window: a managed window's frame, or the window itself.
Window topLevelOf(Display *dpy, Window window)
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    while (XQueryTree(dpy, window, &root, &parent, &children, &count)) {
        if (children)
            XFree(children);
        // The walk ends just below the root: for a window inside a frame inside the root, the
        // first step moves to the frame and the second returns it.
        if (!parent || parent == root)
            return window;
        window = parent;
    }
    return window;
}

} // namespace

PointerCatcher::PointerCatcher(Display *display, QWindow *window, const QRect &area)
    : m_display(display)
    , m_window(window)
    , m_target(window->winId())
    , m_area(area)
{
    XSetWindowAttributes attributes{};
    // Keeps the window manager from framing or placing the catcher, which follow() positions
    // itself.
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    // X demands depth 0 and border width 0 for an InputOnly window. The size of 1 by 1 is a
    // placeholder until follow() configures it, as X refuses a zero size.
    m_catcher = XCreateWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, InputOnly,
                              CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
    // The window's moves, mappings and end arrive on this connection too.
    XSelectInput(m_display, Window(m_target), StructureNotifyMask);
    // The window may already be mapped, and then no event need come to trigger the first
    // placement.
    follow();
}

PointerCatcher::~PointerCatcher()
{
    if (m_catcher)
        XDestroyWindow(m_display, m_catcher);
    XFlush(m_display);
}

void PointerCatcher::setArea(const QRect &area)
{
    m_area = area;
    follow();
}

// Places the catcher over the area where the window stands now, right above the window, mapped while the
// window is.
void PointerCatcher::follow()
{
    XWindowAttributes target{};
    if (!m_catcher || !XGetWindowAttributes(m_display, Window(m_target), &target))
        return;
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, Window(m_target), DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    // Clipped to the window's current size: an area of 50 by 50 at 10,10 in a 40 by 40 window
    // leaves 30 by 30 at 10,10.
    const QRect area = m_area & QRect(0, 0, target.width, target.height);
    // An empty rectangle must not reach XConfigureWindow, where a zero width or height is an
    // error.
    if (area.isEmpty() || target.map_state != IsViewable) {
        XUnmapWindow(m_display, m_catcher);
        XFlush(m_display);
        return;
    }
    XWindowChanges changes{};
    changes.x = x + area.x();
    changes.y = y + area.y();
    changes.width = area.width();
    changes.height = area.height();
    // X accepts as sibling only a window with the same parent. The catcher is a child of the root,
    // so a reparented target has to be represented by its frame.
    changes.sibling = topLevelOf(m_display, Window(m_target));
    changes.stack_mode = Above;
    XConfigureWindow(m_display, m_catcher, CWX | CWY | CWWidth | CWHeight | CWSibling | CWStackMode,
                     &changes);
    XMapWindow(m_display, m_catcher);
    XFlush(m_display);
}

bool PointerCatcher::handle(const void *xevent)
{
    const auto *event = static_cast<const XEvent *>(xevent);
    if (event->xany.window == m_target) {
        switch (event->type) {
        case ConfigureNotify:
        case MapNotify:
        case UnmapNotify:
            follow();
            return true;
        case DestroyNotify:
            XDestroyWindow(m_display, m_catcher);
            // Zero makes follow() return early and keeps the destructor from destroying the
            // catcher a second time.
            m_catcher = 0;
            return true;
        default:
            return false;
        }
    }
    if (!m_catcher || event->xany.window != m_catcher)
        return false;
    switch (event->type) {
    case ButtonPress:
    case ButtonRelease:
        forwardPointer(event->type, event->xbutton.x_root, event->xbutton.y_root, event->xbutton.button,
                       event->xbutton.state);
        break;
    case MotionNotify:
        forwardPointer(event->type, event->xmotion.x_root, event->xmotion.y_root, 0, event->xmotion.state);
        break;
    default:
        break;
    }
    return true;
}

void PointerCatcher::forwardPointer(int type, int x, int y, unsigned int button, unsigned int state)
{
    // The Qt window can be gone while events for the catcher are still queued.
    if (!m_window)
        return;
    // The wheel's buttons 4 to 7 are no presses to hand on.
    const Qt::MouseButton pressed = qtButton(button);
    if (type != MotionNotify && pressed == Qt::NoButton)
        return;
    const qreal ratio = m_window->devicePixelRatio();
    int originX = 0;
    int originY = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, Window(m_target), DefaultRootWindow(m_display), 0, 0, &originX, &originY,
                          &child);
    // From device pixels of the root to logical ones of the window: with the origin at 100, the
    // pointer at 150 and a ratio of 2, the local x is 25.
    const QPointF local((x - originX) / ratio, (y - originY) / ratio);
    const QPointF global = m_window->mapToGlobal(local.toPoint());
    // X reports the buttons held before the event: a press adds its button, a release takes it away.
    Qt::MouseButtons buttons = qtButtons(state);
    QEvent::Type qtType = QEvent::MouseMove;
    if (type == ButtonPress) {
        qtType = QEvent::MouseButtonPress;
        buttons |= pressed;
    } else if (type == ButtonRelease) {
        qtType = QEvent::MouseButtonRelease;
        buttons &= ~pressed;
    }
    QMouseEvent forwarded(qtType, local, local, global, type == MotionNotify ? Qt::NoButton : pressed,
                          buttons, qtModifiers(state), Qt::MouseEventSynthesizedByApplication);
    // Delivered before the call returns, so the event can live on the stack.
    QGuiApplication::sendEvent(m_window, &forwarded);
}

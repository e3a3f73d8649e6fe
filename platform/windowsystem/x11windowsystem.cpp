#include "x11windowsystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <X11/Xlib.h>

#include <cmath>

X11WindowSystem::X11WindowSystem() = default;

X11WindowSystem::~X11WindowSystem()
{
    if (m_display)
        XCloseDisplay(m_display);
}

_XDisplay *X11WindowSystem::display() const
{
    // Opened on first use, and only where Qt itself talks to an X server.
    if (!m_opened) {
        m_opened = true;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            m_display = XOpenDisplay(nullptr);
    }
    return m_display;
}

bool X11WindowSystem::hasCompositingManager(const QScreen *screen) const
{
    Display *dpy = display();
    if (!dpy)
        return false;
    const int index = screen ? qMax(0, QGuiApplication::screens().indexOf(const_cast<QScreen *>(screen))) : 0;
    // Xinerama and RandR outputs share X screen 0; only separate X screens have their own selection.
    const int xScreen = index < ScreenCount(dpy) ? index : DefaultScreen(dpy);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(xScreen);
    const Atom selection = XInternAtom(dpy, name.constData(), False);
    return XGetSelectionOwner(dpy, selection) != None;
}

QRect X11WindowSystem::nativeScreenRect(const QScreen *screen) const
{
    if (!screen)
        return QRect();
    // Qt keeps a screen's origin in device pixels and scales only its size.
    const QRect geometry = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    return QRect(geometry.topLeft(),
                 QSize(qRound(geometry.width() * ratio), qRound(geometry.height() * ratio)));
}

bool X11WindowSystem::isTaskbarAutoHide() const
{
    // Panels of X11 desktops reserve their space through struts, which Qt's available geometry honours.
    return false;
}

void X11WindowSystem::placeNative(QWidget *window, const QRect &rect)
{
    if (!window)
        return;
    const qreal ratio = window->devicePixelRatioF();
    window->setGeometry(
        QRect(rect.topLeft(), QSize(qRound(rect.width() / ratio), qRound(rect.height() / ratio))));
}

void X11WindowSystem::requestActivation(WId window)
{
    Display *dpy = display();
    if (!dpy || !window)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window);
    event.xclient.message_type = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    // Source indication 2 (pager): window managers refuse an application's own request while another
    // program has the focus.
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(dpy);
}

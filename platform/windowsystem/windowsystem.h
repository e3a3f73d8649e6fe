#pragma once

#include <QRect>
#include <QWidget>

class QScreen;

// What the frameless window layer needs of the window system, beyond Qt: whether a compositing manager
// paints translucent windows, a screen's rectangle in device pixels, the taskbar state, native placement
// and activation against the window manager's focus-stealing rules.
//
// One implementation is current for the whole process: the X11 one by default, a fake that tests install.
// GUI thread only.
class WindowSystem
{
public:
    WindowSystem() = default;
    WindowSystem(const WindowSystem &) = delete;
    WindowSystem &operator=(const WindowSystem &) = delete;
    virtual ~WindowSystem();

    // Whether a compositing manager runs for the screen; without one translucent pixels paint black.
    virtual bool hasCompositingManager(const QScreen *screen) const = 0;
    // The screen's rectangle in device pixels; null when the screen is unknown.
    virtual QRect nativeScreenRect(const QScreen *screen) const = 0;
    // Whether the taskbar hides itself; a maximised window then covers the whole screen.
    virtual bool isTaskbarAutoHide() const = 0;
    // Places the window: the rectangle's top-left in logical coordinates, its size in device pixels.
    virtual void placeNative(QWidget *window, const QRect &rect) = 0;
    // Asks the window manager to activate the native window, also while another program has the focus.
    virtual void requestActivation(WId window) = 0;

    // The current implementation.
    static WindowSystem *instance();
    // Installs another implementation (not owned); null returns to the default.
    static void setInstance(WindowSystem *windowSystem);
};

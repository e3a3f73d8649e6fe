#pragma once

#include "windowsystem.h"

struct _XDisplay;

// The window system on X11: the compositing manager is the owner of the _NET_WM_CM_S<n> selection,
// activation goes through _NET_ACTIVE_WINDOW. On any other Qt platform (offscreen) there is no
// compositing manager and activation is left to Qt. It keeps its own connection to the X server.
class X11WindowSystem : public WindowSystem
{
public:
    X11WindowSystem();
    ~X11WindowSystem() override;

    bool hasCompositingManager(const QScreen *screen) const override;
    QRect nativeScreenRect(const QScreen *screen) const override;
    bool isTaskbarAutoHide() const override;
    void placeNative(QWidget *window, const QRect &rect) override;
    void requestActivation(WId window) override;

private:
    _XDisplay *display() const;

    mutable _XDisplay *m_display = nullptr;
    mutable bool m_opened = false;
};

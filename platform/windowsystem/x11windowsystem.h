#pragma once

#include "windowsystem.h"

#include <QHash>
#include <QRegion>

class PointerCatcher;
class QObject;
class QSocketNotifier;
class QWindow;

struct _XDisplay;

// The window system on X11: the compositing manager is the owner of the _NET_WM_CM_S<n> selection,
// activation, stacking, states and the window list go through the EWMH root messages and properties; the
// list falls back to the root's children where no window manager keeps one.
// The client's own windows also answer from Qt's state, so they work without a window manager. On any
// other Qt platform (offscreen) only the client's own windows are known and there is no compositing
// manager. It keeps its own connection to the X server; X errors about vanished windows are swallowed.
class X11WindowSystem : public WindowSystem
{
public:
    X11WindowSystem();
    ~X11WindowSystem() override;

    QList<ScreenInfo> screens() const override;
    bool hasCompositingManager(const QScreen *screen) const override;
    QRect nativeScreenRect(const QScreen *screen) const override;
    bool isTaskbarAutoHide() const override;
    void placeNative(QWidget *window, const QRect &rect) override;
    void requestActivation(WId window) override;

    void raiseTopMost(WId window, bool topMost) override;
    void setForeground(WId window) override;
    bool isIconic(WId window) const override;
    bool isMaximized(WId window) const override;
    void showWindow(WId window, ShowMode mode) override;
    QRect windowRect(WId window) const override;
    QRect clientRect(WId window) const override;
    WId foregroundWindow() const override;
    QList<TopLevelWindow> enumerateTopLevelWindows() const override;
    QPixmap grabNativeWindow(WId window) const override;
    void setInputRegion(WId window, const QRegion &region) override;
    void setPointerCatcher(WId window, const QRegion &region) override;
    void confirmPlacement(WId window) override;

private:
    _XDisplay *display() const;
    // Sends an EWMH client message about the window to the root window.
    void sendRootMessage(WId window, const char *type, long l0, long l1, long l2) const;
    // The property's 32-bit items; present tells whether the window has the property at all.
    QList<unsigned long> windowProperty(WId window, const char *name, bool *present = nullptr) const;
    // The top-level window ids, topmost first.
    QList<unsigned long> topLevelOrder() const;
    // False when the window is gone.
    bool readTopLevel(unsigned long window, TopLevelWindow &entry) const;
    QString textProperty(WId window, const char *name, bool utf8) const;
    bool hasNetState(WId window, const char *state) const;

    void shapeInput(WId window, const QRegion &region);
    // Remembers an own window's input region to set it again when a window manager frames the window.
    void keepInputRegion(QWindow *own, const QRegion &region);
    // The notifier of the own connection's events, made on first use.
    QObject *watchEvents();
    // Reads the events of the own connection: those of the pointer catchers and the reparenting of windows
    // with an input shape.
    void readEvents();

    mutable _XDisplay *m_display = nullptr;
    QHash<WId, PointerCatcher *> m_catchers;
    QHash<WId, QRegion> m_inputRegions;
    QSocketNotifier *m_events = nullptr;
    mutable bool m_opened = false;
};

#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>

class QImage;
class QScreen;

// One screen as the client places and shares on it: Qt's logical geometries, the rectangle in device
// pixels the window system reports, and the device pixel ratio.
struct ScreenInfo
{
    QString name;
    QRect geometry;
    QRect availableGeometry;
    QRect nativeGeometry;
    qreal devicePixelRatio = 1.0;
    bool primary = false;
};

// Another program's (or our own) top-level window, as the window manager lists it, with what decides
// whether it is worth offering for sharing.
struct TopLevelWindow
{
    TopLevelWindow(const QString &title = QString(), qint64 pid = 0, WId handle = 0,
                   const QString &className = QString())
        : title(title)
        , pid(pid)
        , handle(handle)
        , className(className)
    {}

    QString title;
    // The owner's process id; 0 when the window does not tell.
    qint64 pid = 0;
    WId handle = 0;
    QString className;
    // Mapped on the screen (it and its ancestors).
    bool viewable = true;
    // Iconified by the window manager.
    bool iconic = false;
    // Names another window it belongs to (WM_TRANSIENT_FOR): a dialog or a helper of that window.
    bool transient = false;
    // Placed by the program itself past the window manager (menus, tooltips, drag icons).
    bool overrideRedirect = false;
    // Asked to stay out of the taskbar (_NET_WM_STATE_SKIP_TASKBAR).
    bool skipTaskbar = false;
    // The _NET_WM_WINDOW_TYPE atom names, most preferred first.
    QStringList windowTypes;
};

// What the client needs of the window system beyond Qt: screens, whether a compositing manager paints
// translucent windows, the taskbar state, native placement, activation against the window manager's
// focus-stealing rules, and the state, stacking and pictures of native windows, also other programs'.
//
// One implementation is current for the whole process: the X11 one by default, a fake that tests install.
// GUI thread only.
class WindowSystem
{
public:
    enum class ShowMode { Normal, Maximized };

    WindowSystem() = default;
    WindowSystem(const WindowSystem &) = delete;
    WindowSystem &operator=(const WindowSystem &) = delete;
    virtual ~WindowSystem();

    // The screens, the primary one marked.
    virtual QList<ScreenInfo> screens() const = 0;
    // The index in screens() of the screen holding the point, or -1.
    int screenAt(const QPoint &point) const;

    // Whether a compositing manager runs for the screen; without one translucent pixels paint black.
    virtual bool hasCompositingManager(const QScreen *screen) const = 0;
    // Whether the desktop composites at all (the primary screen has a compositing manager).
    bool compositionEnabled() const;
    // The screen's rectangle in device pixels; null when the screen is unknown.
    virtual QRect nativeScreenRect(const QScreen *screen) const = 0;
    // Whether the taskbar hides itself; a maximised window then covers the whole screen.
    virtual bool isTaskbarAutoHide() const = 0;
    // Places the window: the rectangle's top-left in logical coordinates, its size in device pixels.
    virtual void placeNative(QWidget *window, const QRect &rect) = 0;
    // Asks the window manager to activate the native window, also while another program has the focus.
    virtual void requestActivation(WId window) = 0;

    // Raises the window; topMost puts it into the always-on-top band, false takes it out again.
    virtual void raiseTopMost(WId window, bool topMost) = 0;
    // Raises and activates the window.
    virtual void setForeground(WId window) = 0;
    virtual bool isIconic(WId window) const = 0;
    virtual bool isMaximized(WId window) const = 0;
    // Maps (de-iconifies) the window, normal or maximised.
    virtual void showWindow(WId window, ShowMode mode) = 0;
    // The window's frame in device pixels of the desktop; null when the window is unknown.
    virtual QRect windowRect(WId window) const = 0;
    // The window's own rectangle, without the window manager's frame, in device pixels of the desktop:
    // what a capture of the window shows. Null when the window is unknown.
    virtual QRect clientRect(WId window) const = 0;
    // The active window, 0 when none is known.
    virtual WId foregroundWindow() const = 0;
    // The top-level windows, topmost first: the window manager's list, or without one the root
    // window's children. Empty where there is no window system to ask.
    virtual QList<TopLevelWindow> enumerateTopLevelWindows() const = 0;
    // The window's current picture; null when it cannot be read.
    virtual QPixmap grabNativeWindow(WId window) const = 0;
    // Where the window takes the pointer, in its own logical coordinates; elsewhere the pointer reaches
    // what lies below. An empty region lets it pass everywhere. The window system has no per-pixel hit
    // test: without a region a window takes the pointer over its whole rectangle, transparent or not.
    virtual void setInputRegion(WId window, const QRegion &region) = 0;
    // Takes the pointer for the window over the region (its own logical coordinates), also where the
    // window's shape leaves nothing shown: the presses, moves and releases there reach the window as its
    // own. Without a compositing manager a window that must show only its strokes is shaped to them and yet
    // takes the pointer around them this way. An empty region ends it.
    virtual void setPointerCatcher(WId window, const QRegion &region) = 0;
    // Asks the window manager to tell the window where it is. Qt reads a new window's position while the
    // manager may still be framing it, and the manager says nothing more when the window then stands
    // where it asked to be: Qt would keep the frame's first corner.
    virtual void confirmPlacement(WId window) = 0;

    // The pixels of a premultiplied ARGB image that are at least half opaque, as an alpha mask keeps them:
    // the shape of a window that shows only what it paints.
    static QRegion opaqueRegion(const QImage &image);

    // The current implementation.
    static WindowSystem *instance();
    // Installs another implementation (not owned); null returns to the default.
    static void setInstance(WindowSystem *windowSystem);

protected:
    // Qt's screens, each native rectangle from nativeScreenRect.
    QList<ScreenInfo> qtScreens() const;
};

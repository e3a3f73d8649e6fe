/*
 * Plays the desktop's window system from memory, and is the WindowSystem instance from its
 * construction until its destruction. Setters and addWindow() supply what the queries answer,
 * while requests such as showWindow() are appended to lists that can be read back in order. Some
 * requests also change the stored window, but only one that was added before; queries about an
 * unknown window return default values.
 */
#include "fakewindowsystem.h"

#include <QScreen>

FakeWindowSystem::FakeWindowSystem()
{
    WindowSystem::setInstance(this);
}

FakeWindowSystem::~FakeWindowSystem()
{
    WindowSystem::setInstance(nullptr);
}

// An empty list means the screens Qt reports, so setScreens() with an empty list brings those
// back.
QList<ScreenInfo> FakeWindowSystem::screens() const
{
    return m_screens.isEmpty() ? qtScreens() : m_screens;
}

bool FakeWindowSystem::hasCompositingManager(const QScreen *) const
{
    return m_compositing;
}

QRect FakeWindowSystem::nativeScreenRect(const QScreen *screen) const
{
    if (!screen)
        return QRect();
    const auto it = m_nativeRects.constFind(screen->name());
    if (it != m_nativeRects.constEnd())
        return it.value();
    const QRect geometry = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    // Only the size is scaled, not the position: 1920x1080 at ratio 1.5 becomes 2880x1620 at the
    // same top left corner. A rect given through setNativeScreenRect() is returned as it is.
    return QRect(geometry.topLeft(),
                 QSize(qRound(geometry.width() * ratio), qRound(geometry.height() * ratio)));
}

bool FakeWindowSystem::isTaskbarAutoHide() const
{
    return m_autoHide;
}

// Only records the request; the rect stored with the window does not move, so windowRect() keeps
// its answer.
void FakeWindowSystem::placeNative(QWidget *window, const QRect &rect)
{
    m_placements.append({window, rect});
}

void FakeWindowSystem::requestActivation(WId window)
{
    m_activations.append(window);
}

void FakeWindowSystem::raiseTopMost(WId window, bool topMost)
{
    m_calls.append({QStringLiteral("raiseTopMost"), window, topMost ? 1 : 0});
    if (m_windows.contains(window))
        m_windows[window].topMost = topMost;
}

void FakeWindowSystem::setForeground(WId window)
{
    m_calls.append({QStringLiteral("setForeground"), window, 0});
    if (m_windows.contains(window))
        m_foreground = window;
}

bool FakeWindowSystem::isIconic(WId window) const
{
    return m_windows.value(window).iconic;
}

bool FakeWindowSystem::isMaximized(WId window) const
{
    return m_windows.value(window).maximized;
}

void FakeWindowSystem::showWindow(WId window, ShowMode mode)
{
    m_calls.append({QStringLiteral("showWindow"), window, int(mode)});
    if (!m_windows.contains(window))
        return;
    NativeWindow &native = m_windows[window];
    // Any mode ends the iconic state, and any mode but Maximized also ends the maximized one.
    native.iconic = false;
    native.maximized = mode == ShowMode::Maximized;
}

QRect FakeWindowSystem::windowRect(WId window) const
{
    return m_windows.value(window).rect;
}

// The fake's windows have no frame.
QRect FakeWindowSystem::clientRect(WId window) const
{
    return windowRect(window);
}

WId FakeWindowSystem::foregroundWindow() const
{
    return m_foreground;
}

QList<TopLevelWindow> FakeWindowSystem::enumerateTopLevelWindows() const
{
    QList<TopLevelWindow> result;
    for (const WId id : m_windowOrder)
        result.append(m_windows.value(id).info);
    return result;
}

QPixmap FakeWindowSystem::grabNativeWindow(WId window) const
{
    return m_windows.value(window).picture;
}

void FakeWindowSystem::setCompositing(bool on)
{
    m_compositing = on;
}

void FakeWindowSystem::setScreens(const QList<ScreenInfo> &screens)
{
    m_screens = screens;
}

void FakeWindowSystem::setNativeScreenRect(const QString &screenName, const QRect &rect)
{
    m_nativeRects.insert(screenName, rect);
}

void FakeWindowSystem::setTaskbarAutoHide(bool autoHide)
{
    m_autoHide = autoHide;
}

void FakeWindowSystem::addWindow(const NativeWindow &window)
{
    // Adding a known handle again replaces its data but keeps its place in m_windowOrder, which
    // sets the order of enumeration.
    const WId id = window.info.handle;
    if (!m_windows.contains(id))
        m_windowOrder.append(id);
    m_windows.insert(id, window);
}

void FakeWindowSystem::removeWindow(WId window)
{
    m_windows.remove(window);
    m_windowOrder.removeAll(window);
    // Otherwise foregroundWindow() would go on naming a window that is no longer there.
    if (m_foreground == window)
        m_foreground = 0;
}

FakeWindowSystem::NativeWindow FakeWindowSystem::window(WId window) const
{
    return m_windows.value(window);
}

// Sets up the state directly: unlike setForeground(), it records no call and accepts a window that
// was never added.
void FakeWindowSystem::setForegroundWindow(WId window)
{
    m_foreground = window;
}

QList<FakeWindowSystem::Placement> FakeWindowSystem::placements() const
{
    return m_placements;
}

QList<WId> FakeWindowSystem::activationRequests() const
{
    return m_activations;
}

QList<FakeWindowSystem::Call> FakeWindowSystem::calls() const
{
    return m_calls;
}

// Windows, screens and regions stay; only the recorded requests go.
void FakeWindowSystem::clearRecords()
{
    m_placements.clear();
    m_activations.clear();
    m_calls.clear();
}

void FakeWindowSystem::confirmPlacement(WId window)
{
    m_calls.append({QStringLiteral("confirmPlacement"), window, 0});
}

// The call record carries just the number of rectangles, 0 for an empty region; the region itself
// is kept per window, and a later one replaces it.
void FakeWindowSystem::setInputRegion(WId window, const QRegion &region)
{
    m_inputRegions.insert(window, region);
    m_calls.append({QStringLiteral("setInputRegion"), window, int(region.rectCount())});
}

void FakeWindowSystem::setPointerCatcher(WId window, const QRegion &region)
{
    // An empty region withdraws the catcher, so m_catchers holds no empty entries.
    if (region.isEmpty())
        m_catchers.remove(window);
    else
        m_catchers.insert(window, region);
}

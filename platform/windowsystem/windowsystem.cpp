#include "windowsystem.h"

#include "x11windowsystem.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
WindowSystem *g_installed = nullptr;
} // namespace

WindowSystem::~WindowSystem() = default;

int WindowSystem::screenAt(const QPoint &point) const
{
    const QList<ScreenInfo> all = screens();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).geometry.contains(point))
            return i;
    }
    return -1;
}

bool WindowSystem::compositionEnabled() const
{
    return hasCompositingManager(QGuiApplication::primaryScreen());
}

QList<ScreenInfo> WindowSystem::qtScreens() const
{
    QList<ScreenInfo> result;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens())
        result.append({screen->name(), screen->geometry(), screen->availableGeometry(),
                       nativeScreenRect(screen), screen->devicePixelRatio(), screen == primary});
    return result;
}

WindowSystem *WindowSystem::instance()
{
    static X11WindowSystem defaultSystem;
    return g_installed ? g_installed : &defaultSystem;
}

void WindowSystem::setInstance(WindowSystem *windowSystem)
{
    g_installed = windowSystem;
}

/*
 * Turns Qt's screens into plain ScreenInfo values and finds the one under a point, with one search
 * shared by the real and the scripted provider.
 */
#include "screenprovider.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

int indexOfScreenAt(const QList<ScreenInfo> &screens, const QPoint &point)
{
    // The first match wins where screens overlap. A 1920 wide screen at x 0 holds 0 to 1919.
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i).geometry.contains(point))
            return i;
    }
    return -1;
}

} // namespace

QList<ScreenInfo> QtScreenProvider::screens() const
{
    QList<ScreenInfo> result;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens())
        result.append({screen->name(), screen->geometry(), screen->availableGeometry(),
                       screen->devicePixelRatio(), screen == primary});
    return result;
}

int QtScreenProvider::screenAt(const QPoint &point) const
{
    // The index refers to a list read just now, in the order of screens().
    return indexOfScreenAt(screens(), point);
}

int FakeScreenProvider::screenAt(const QPoint &point) const
{
    return indexOfScreenAt(scripted, point);
}

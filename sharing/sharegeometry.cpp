/*
 * Converts rectangles between logical and device pixels. Two functions scale by a ratio passed in;
 * the overlay function finds the screen first and divides by its ratio. They keep no state, so no
 * call depends on an earlier one.
 */
#include "sharegeometry.h"

#include <windowsystem.h>

#include <cmath>

namespace {

// Single precision absorbs tiny excesses before the rounding up: 100 at ratio 1.1 gives 110, where
// double arithmetic would yield slightly more than 110 and so 111.
int ceilScaled(int value, qreal ratio)
{
    return int(std::ceil(float(value) * float(ratio)));
}

const ScreenInfo *screenHolding(const QList<ScreenInfo> &screens, const QPoint &point)
{
    for (const ScreenInfo &screen : screens) {
        const QRect native = screen.nativeGeometry.isNull() ? screen.geometry : screen.nativeGeometry;
        if (native.contains(point))
            return &screen;
    }
    return nullptr;
}

} // namespace

QRect shareRegionInDevicePixels(const QRect &logical, qreal ratio)
{
    const int height = ceilScaled(logical.height(), ratio);
    const int width = ceilScaled(logical.width(), ratio);
    const int y = ceilScaled(logical.y(), ratio);
    const int x = ceilScaled(logical.x(), ratio);
    return QRect(x, y, width, height);
}

QRect appWindowOverlayArea(const QList<ScreenInfo> &screens, int x, int y, int width, int height, bool *found)
{
    *found = true;
    const ScreenInfo *screen = screenHolding(screens, QPoint(x, y));
    if (!screen) {
        if (x > 5000 || y > 5000)
            return QRect();
        // A window at (-8, -8) on a screen starting at (0, 0) is found through (20, 20); the
        // result is still computed from the original x and y.
        screen = screenHolding(screens, QPoint(x + 28, y + 28));
        if (!screen) {
            *found = false;
            return QRect();
        }
    }
    const qreal r = screen->devicePixelRatio > 0 ? screen->devicePixelRatio : 1.0;
    const QPoint origin = screen->geometry.topLeft();
    // Only the offset within the screen is divided. With origin 1920 and ratio 1.5, x 2220 becomes
    // 1920 + 200 = 2120; a width of 1001 truncates to 667.
    return QRect(origin.x() + qRound((x - origin.x()) / r), origin.y() + qRound((y - origin.y()) / r),
                 int(width / r), int(height / r));
}

QRect shareFrameRegion(const QRect &nativeWindow, qreal ratio)
{
    // A 100 by 100 window at (0, 0) with ratio 1 gives left 6, top 24, right and bottom 94. QRect
    // counts its last pixel, so width() here returns 89, one more than right minus left.
    QRect region;
    region.setTop(int(nativeWindow.top() + 24 * ratio));
    region.setBottom(int(nativeWindow.top() + nativeWindow.height() - 6 * ratio));
    region.setLeft(int(nativeWindow.left() + 6 * ratio));
    region.setRight(int(nativeWindow.left() + nativeWindow.width() - 6 * ratio));
    return region;
}

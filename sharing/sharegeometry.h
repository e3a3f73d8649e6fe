#pragma once

#include <QList>
#include <QRect>

struct ScreenInfo;

// The share region handed to the engine: each of height, width, y and x multiplied by the device pixel
// ratio in single precision and rounded up.
QRect shareRegionInDevicePixels(const QRect &logical, qreal ratio);

// The annotation overlay's area over a shared window the engine reports in device pixels: relative to the
// screen holding its top-left (or the point 28 pixels inside it), divided by that screen's ratio. An area
// far outside every screen (x or y above 5000) is the empty area; found is false when no screen holds
// either point and the area stays as it was.
QRect appWindowOverlayArea(const QList<ScreenInfo> &screens, int x, int y, int width, int height,
                           bool *found);

// The region inside a share frame's borders (24 logical pixels at the top, 6 at the other sides) of the
// frame's native window rectangle, scaled by the ratio and truncated. Its edges are those of a native
// rectangle: right and bottom lie just outside the region, as the window's own do.
QRect shareFrameRegion(const QRect &nativeWindow, qreal ratio);

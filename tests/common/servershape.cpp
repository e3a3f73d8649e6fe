/*
 * Reads window shapes back from the X server over a short-lived connection of its own, so the
 * tests see what the server holds and not what the toolkit believes it has set. The bounding and
 * input queries share shapeRectangles(), and without a display they come back empty.
 */
#include "servershape.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace {
QList<QRect> shapeRectangles(WId window, int kind)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    int count = 0;
    int ordering = 0;
    XRectangle *rects = XShapeGetRectangles(display, static_cast<::Window>(window), kind, &count, &ordering);
    QList<QRect> result;
    for (int i = 0; i < count; ++i)
        result.append(QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
    if (rects)
        XFree(rects);
    XCloseDisplay(display);
    return result;
}
} // namespace

bool serverHoldsShape(WId window)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    Bool boundingShaped = False;
    Bool clipShaped = False;
    int x = 0, y = 0, clipX = 0, clipY = 0;
    unsigned int width = 0, height = 0, clipWidth = 0, clipHeight = 0;
    const Status known =
        XShapeQueryExtents(display, static_cast<::Window>(window), &boundingShaped, &x, &y, &width, &height,
                           &clipShaped, &clipX, &clipY, &clipWidth, &clipHeight);
    XCloseDisplay(display);
    // Only the bounding shape counts; a clip shape alone gives false.
    return known && boundingShaped;
}

QRegion serverShape(WId window)
{
    // For an unshaped window the server answers with its default rectangle, so only
    // serverHoldsShape() tells the two cases apart.
    QRegion shape;
    for (const QRect &rect : shapeRectangles(window, ShapeBounding))
        shape += rect;
    return shape;
}

QList<QRect> inputShape(WId window)
{
    return shapeRectangles(window, ShapeInput);
}

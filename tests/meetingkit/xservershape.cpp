/*
 * Reads the shape over a separate X connection, so the answer comes from the server and not from
 * Qt's own state; the rectangles are united in window coordinates.
 */
#include "xservershape.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

QRegion xServerShape(WId window)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return QRegion();
    int count = 0;
    int ordering = 0;
    XRectangle *rects = XShapeGetRectangles(display, Window(window), ShapeBounding, &count, &ordering);
    QRegion shape;
    for (int i = 0; i < count; ++i)
        shape += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    if (rects)
        XFree(rects);
    XCloseDisplay(display);
    return shape;
}

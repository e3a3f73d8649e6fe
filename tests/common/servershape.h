#pragma once

#include <QList>
#include <QRect>
#include <QRegion>
#include <qwindowdefs.h>

// What the X server holds of a window's shapes, asked on a connection of its own: a question on Qt's
// connection would first send whatever Qt still queues for it.

// Whether the X server holds a bounding shape for the window.
bool serverHoldsShape(WId window);

// The bounding shape the X server holds for the window; empty without one.
QRegion serverShape(WId window);

// The input shape the X server holds for the window, its rectangles in the server's order.
QList<QRect> inputShape(WId window);

#pragma once

#include <QPoint>

class QScreen;
class QWidget;

// Screen look-up and placement of windows and child widgets over a reference widget, for the widget
// kit's own use until the frameless layer's helpers are available to it. GUI thread only.
namespace WidgetPlacement {
// The screen the widget is on; the primary screen when Qt knows none; null without screens.
QScreen *screenOf(const QWidget *widget);
// The screen that contains the global point, or null.
QScreen *screenAt(const QPoint &globalPoint);
// Centres the widget over the reference (global coordinates for a window, the reference's own
// coordinates for a child) plus the offset; without a reference, in the available area of the screen
// under the widget or the primary screen; nothing without screens.
void moveToCenter(QWidget *widget, const QWidget *reference, const QPoint &offset);
// Centres horizontally on the reference; vertically kind 0 at its top edge (4 pixels lower for an
// "OvContainerWidget"), 1 with the bottom edge 50 pixels above the reference's bottom, any other kind
// centred; plus the offset. Without a reference the screen under the widget is the reference, top and
// bottom 50 pixels inside its edges.
void moveToPosition(QWidget *widget, const QWidget *reference, int kind, const QPoint &offset);
} // namespace WidgetPlacement

#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;
class QScreen;

// Screen lookups, native screen rectangles, shadow and border painting, window capture and style-sheet
// reading shared by the frameless windows. GUI thread only.
class OvUiCompat
{
public:
    // The whole text of the file (resource or file path) as UTF-8, colour tags left as they are; empty
    // when it cannot be read.
    static QString readStyleSheet(const QString &path);

    static QScreen *screen(const QWidget *widget);
    static QScreen *screenAt(const QPoint &global);
    static QScreen *findScreenByName(const QString &name);
    // The screen's rectangle in device pixels; null for no screen.
    static QRect screenGeometry(const QScreen *screen);
    // Whether Qt's geometry of the screen disagrees with its native rectangle: another top-left, or a
    // width or height off by 5 or more once the native size is scaled to logical units.
    static bool isScreenGeometryChanged(const QScreen *screen);

    static void setWindowFlag(QWidget *widget, Qt::WindowType flag, bool on);
    // The window takes the pointer only over the rectangles; none lets it pass everywhere.
    static void transparentInputEvent(unsigned windowId, const QList<QRect> &rects);

    // The drawn shadow around the widget's body. A window without a compositing manager cannot show it
    // (its transparent pixels paint black): it is then filled to its edges with the thin frame instead.
    static void effectPaint(QWidget *widget, int shadowWidth, int radius);
    // The frame of a window drawn without a shadow: the rectangle filled, a thin grey line on its edge.
    static void paintThinFrame(QPainter &painter, const QRect &rect, const QColor &fill);
    // Grows the widget by 2 × width once (property "paint_border_adjust_size"), then paints the border.
    static void paintBorder(QWidget *widget, const QColor &fill, const QColor &border, int width, int radius);

    // The window's current content; null when the window cannot be found or captured.
    static QPixmap grab(WId window);
};

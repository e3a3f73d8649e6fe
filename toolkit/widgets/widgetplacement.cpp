/*
 * Finds screens and moves widgets relative to a reference widget or, without one, a screen. Both
 * move functions first obtain a rectangle from referenceArea, already in the coordinates the
 * widget is moved in, and then compute the top-left corner and add the offset.
 */
#include "widgetplacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace WidgetPlacement {

QScreen *screenOf(const QWidget *widget)
{
    // A top-level widget has no window handle until its native window is created; the position
    // look-up below covers that time.
    if (widget && widget->window()->windowHandle() && widget->window()->windowHandle()->screen())
        return widget->window()->windowHandle()->screen();
    if (widget) {
        if (QScreen *screen = QGuiApplication::screenAt(widget->mapToGlobal(QPoint(0, 0))))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QScreen *screenAt(const QPoint &globalPoint)
{
    return QGuiApplication::screenAt(globalPoint);
}

namespace {
bool isWindowWidget(const QWidget *widget)
{
    // Dialog, Popup, Tool and similar types contain the Window bit along with others, so the whole
    // mask is compared.
    return (widget->windowType() & Qt::Window) == Qt::Window;
}

// The rectangle to place against, in the coordinates the widget is moved in; false without one.
bool referenceArea(const QWidget *widget, const QWidget *reference, bool available, QRect &area)
{
    if (reference) {
        // A window moves in global coordinates, a child in its parent's, hence the two forms of
        // the same rectangle.
        area = isWindowWidget(widget) ? QRect(reference->mapToGlobal(QPoint(0, 0)), reference->size())
                                      : reference->rect();
        return true;
    }
    QScreen *screen = screenAt(widget->mapToGlobal(QPoint(0, 0)));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    area = available ? screen->availableGeometry() : screen->geometry();
    return true;
}
} // namespace

void moveToCenter(QWidget *widget, const QWidget *reference, const QPoint &offset)
{
    QRect area;
    if (!widget || !referenceArea(widget, reference, true, area))
        return;
    QRect target(QPoint(0, 0), widget->size());
    target.moveCenter(area.center());
    widget->move(target.topLeft() + offset);
}

void moveToPosition(QWidget *widget, const QWidget *reference, int kind, const QPoint &offset)
{
    QRect area;
    if (!widget || !referenceArea(widget, reference, false, area))
        return;
    const int x = area.x() + (area.width() - widget->width()) / 2;
    int y = area.y() + (area.height() - widget->height()) / 2;
    // On a 1920x1080 screen at the origin, a 400x100 widget lands at x = 760, with y = 50 for kind
    // 0 and y = 930 for kind 1.
    const int screenInset = reference ? 0 : 50;
    if (kind == 0) {
        y = area.y() + screenInset;
        if (reference && reference->objectName() == QLatin1String("OvContainerWidget"))
            y += 4;
    } else if (kind == 1) {
        y = area.y() + area.height() - 50 - widget->height();
    }
    widget->move(QPoint(x, y) + offset);
}

} // namespace WidgetPlacement

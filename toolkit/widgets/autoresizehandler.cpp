#include "autoresizehandler.h"

#include <ovframelesshelper.h>
#include <ovuicompat.h>

#include <QScreen>
#include <QWidget>

void AutoResizeHandler::centerOnScreen(QWidget *widget, bool center)
{
    if (!widget || !center || widget->isMaximized() || widget->isFullScreen())
        return;
    QScreen *screen = OvUiCompat::screenAt(widget->pos());
    if (!screen)
        return;
    const QRect area = screen->geometry();
    widget->move(area.x() + (area.width() - widget->width()) / 2,
                 area.y() + (area.height() - widget->height()) / 2);
}

bool AutoResizeHandler::exceedsScreen(const QWidget *widget)
{
    QScreen *screen = OvUiCompat::screen(widget);
    if (!widget || !screen)
        return false;
    const QRect area = screen->availableGeometry();
    return widget->width() > area.width() || widget->height() > area.height();
}

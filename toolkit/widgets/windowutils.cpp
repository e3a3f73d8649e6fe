/*
 * Stateless helpers that place a widget, read a style sheet and fix a size. A null widget is
 * ignored by the two that take one.
 */
#include "windowutils.h"

#include "ovthemeconfig.h"
#include <ovframelesshelper.h>
#include <ovuicompat.h>

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

void centerWidget(QWidget *widget, const QWidget *reference)
{
    if (!widget)
        return;
    if (reference) {
        const QRect area = reference->geometry();
        // An 800x600 reference and a 1000x200 widget give (-100, 200): a widget larger than its
        // reference starts outside it.
        widget->move((area.width() - widget->width()) / 2, (area.height() - widget->height()) / 2);
        return;
    }
    QScreen *screen = OvUiCompat::screenAt(widget->pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    widget->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, widget->size(), screen->availableGeometry()));
}

QString readStyleSheetFile(const QString &path)
{
    // The reading itself is left to the theme configuration's text helper.
    return readTextFile(path);
}

void fixWidgetSize(QWidget *widget, int width, int height)
{
    if (!widget)
        return;
    widget->resize(width, height);
    widget->setMaximumSize(width, height);
    widget->setMinimumSize(width, height);
}

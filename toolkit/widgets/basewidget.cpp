/*
 * Drags the widget by remembering the press point and keeping it under the pointer, in screen
 * coordinates for a window and in the parent's for a panel. A drag on a maximised widget first
 * restores it and goes through mousePressEvent again for a new anchor. Each show hands the widget
 * to AutoResizeHandler for centring.
 */
#include "basewidget.h"

#include "autoresizehandler.h"
#include <ovframelesshelper.h>
#include <ovuicompat.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QtMath>

BaseWidget::BaseWidget(QWidget *parent, bool isMovable, bool centre)
    : QWidget(parent)
    , movable(isMovable)
    , centerOnShow(centre)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
}

void BaseWidget::mousePressEvent(QMouseEvent *event)
{
    if (!movable)
        return;
    // The product is 0 in the first pixel row and column, so a press there starts no drag.
    if (event->pos().x() * event->pos().y() > 0 && event->button() == Qt::LeftButton) {
        pressPos = event->pos();
        dragging = true;
    }
}

void BaseWidget::mouseReleaseEvent(QMouseEvent *)
{
    if (movable)
        dragging = false;
}

void BaseWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!movable || !dragging)
        return;
    if (windowState() == Qt::WindowMaximized) {
        // Taken before showNormal changes width(): with 800 normal and 1600 maximised the ratio is
        // 0.5, and a pointer at x 1000 is anchored at 500.
        const double ratio = double(normalGeometry().width()) / double(width());
        showNormal();
        // Re-anchor the drag so the pointer keeps its relative place on the narrower widget.
        const QPoint anchor(qRound(event->pos().x() * ratio), event->pos().y());
        QMouseEvent press(QEvent::MouseButtonPress, anchor, mapToGlobal(anchor), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &press);
        return;
    }
    if (isWindow()) {
        move(event->globalPos() - pressPos);
    } else {
        // A panel inside another widget moves in its parent's coordinates and stays within it.
        const QPoint to = mapToParent(event->pos() - pressPos);
        const QSize room = parentWidget()->size() - size();
        // qMax pins a panel larger than its parent to 0 instead of giving qBound a negative upper
        // limit.
        move(qBound(0, to.x(), qMax(0, room.width())), qBound(0, to.y(), qMax(0, room.height())));
    }
    event->accept();
}

void BaseWidget::resizeEvent(QResizeEvent *event)
{
    emit onDidResize(event->size(), event->oldSize());
}

void BaseWidget::showEvent(QShowEvent *)
{
    AutoResizeHandler::centerOnScreen(this, centerOnShow);
}

void BaseWidget::showMaximized()
{
    QScreen *screen = OvUiCompat::screen(this);
    if (!screen)
        return;
    if (screen->availableSize() == screen->size()) {
        showFullScreen();
        return;
    }
    QWidget::showMaximized();
    setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

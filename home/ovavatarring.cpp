#include "ovavatarring.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

void OvAvatarRing::resize(const QSize &size)
{
    const qreal r = qMin(size.width(), size.height()) * 0.5;
    const qreal w = penWidth;
    circle = QRectF(w - r, w - r, 2 * (r - w), 2 * (r - w));
}

void OvAvatarRing::paint(QWidget *button, bool pictureLoaded) const
{
    QPainter painter(button);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(button->width() * 0.5, button->height() * 0.5);
    if (pictureLoaded) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawEllipse(circle);
    } else {
        painter.setPen(QPen(Qt::white, penWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(circle, 0, 360 * 16);
    }
}

bool OvAvatarRing::pressClosesCard(const QObject *watched, const QEvent *event, const QWidget *button,
                                   const QWidget *card)
{
    return event->type() == QEvent::MouseButtonPress && watched != button && watched != card &&
           !watched->inherits("QWidgetWindow") && card->isVisible() && !card->underMouse();
}

/*
 * Draws the avatar button's ring and closes its card on an outside press. resize must run before
 * paint, which uses the circle it stores; the closer asks pressClosesCard about the events it
 * sees.
 */
#include "ovavatarring.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

void OvAvatarRing::resize(const QSize &size)
{
    const qreal r = qMin(size.width(), size.height()) * 0.5;
    const qreal w = penWidth;
    // Centred on the origin, which paint moves to the button's middle: a 40 by 40 button gives r =
    // 20 and a circle from -19 to 19.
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
        // Qt counts arc angles in sixteenths of a degree, so this is a full turn.
        painter.drawArc(circle, 0, 360 * 16);
    }
}

bool OvAvatarRing::pressClosesCard(const QObject *watched, const QEvent *event, const QWidget *button,
                                   const QWidget *card)
{
    // Qt hands a press to the QWidgetWindow before the widget under it; without that exclusion, a
    // press on the button would already close the card there.
    return event->type() == QEvent::MouseButtonPress && watched != button && watched != card &&
           !watched->inherits("QWidgetWindow") && card->isVisible() && !card->underMouse();
}

OvAvatarCardCloser::OvAvatarCardCloser(QWidget *button, QWidget *card)
    : QObject(button)
    , m_button(button)
    , m_card(card)
{
    button->installEventFilter(this);
}

bool OvAvatarCardCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button && event->type() == QEvent::Show)
        qApp->installEventFilter(this);
    else if (watched == m_button && event->type() == QEvent::Hide)
        qApp->removeEventFilter(this);
    // m_card turns null by itself if the card is destroyed first.
    if (m_card && OvAvatarRing::pressClosesCard(watched, event, m_button, m_card)) {
        m_card->hide();
        return true;
    }
    return false;
}

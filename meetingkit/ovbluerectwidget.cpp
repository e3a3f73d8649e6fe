/*
 * Draws the frame along the four edges of the widget while it is active, in a colour looked up
 * from the theme at each paint.
 */
#include "ovbluerectwidget.h"

#include <ovthemeconfig.h>

#include <QPainter>

OvBlueRectWidget::OvBlueRectWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

void OvBlueRectWidget::setActive(bool active)
{
    m_active = active;
    // Only queues a repaint, so several changes in one go cost a single paint.
    update();
}

QColor OvBlueRectWidget::frameColour()
{
    return OvThemeConfig::instance()->color(QStringLiteral("B1"));
}

void OvBlueRectWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_active)
        return;
    QPainter painter(this);
    painter.setPen(QPen(frameColour(), 5));
    const int w = width();
    const int h = height();
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(w, 0, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, 0);
}

#include "avatorrotataanimationwidget.h"

#include "widgetsresources.h"

#include <QPainter>
#include <QtMath>

AvatorRotataAnimationWidget::AvatorRotataAnimationWidget(QWidget *parent)
    : QWidget(parent)
    , timer(this)
{
    initWidgetsResources();
    setAttribute(Qt::WA_TranslucentBackground);
    image.load(QStringLiteral(":res/meeting/incomming_connect@2x.png"));
    timer.setInterval(25);
    connect(&timer, &QTimer::timeout, this, &AvatorRotataAnimationWidget::onTimeout);
}

void AvatorRotataAnimationWidget::startAnimation()
{
    timer.start();
    running = true;
}

void AvatorRotataAnimationWidget::stopAnimation()
{
    timer.stop();
    running = false;
}

void AvatorRotataAnimationWidget::onTimeout()
{
    ++ticks;
    if (angle == 360)
        angle = 0;
    angle += 10;
    update();
}

void AvatorRotataAnimationWidget::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (running) {
            const int cx = qFloor(width() * 0.5 + 0.5);
            const int cy = qFloor(height() * 0.5 + 0.5);
            painter.translate(cx, cy);
            painter.rotate(angle);
            painter.translate(-cx, -cy);
            painter.drawImage(QRect(1, 1, 2 * cx - 2, 2 * cy - 2), image);
        } else {
            painter.drawImage(rect(), image);
        }
    }
    QWidget::paintEvent(event);
}

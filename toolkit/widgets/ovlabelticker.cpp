/*
 * Advances the scroll offset from its own timer and passes other timers' events to QLabel. start()
 * while running changes nothing, so no second timer arises; stop() kills the timer and rewinds.
 */
#include "ovlabelticker.h"

#include <utils.h>

#include <QTimerEvent>

OvLabelTicker::OvLabelTicker(QWidget *parent)
    : QLabel(parent)
{}

void OvLabelTicker::start()
{
    if (running)
        return;
    timerId = startTimer(10, Qt::PreciseTimer);
    running = true;
}

void OvLabelTicker::stop()
{
    running = false;
    offset = 0;
    if (timerId)
        killTimer(timerId);
    timerId = 0;
}

void OvLabelTicker::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId)
        return QLabel::timerEvent(event);
    ++offset;
    update();
    if (offset >= textWidth(fontMetrics(), text())) {
        offset = 0;
        emit finish();
    }
}

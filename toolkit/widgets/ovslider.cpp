/*
 * Adds a centre mark and a line to a standard slider and reports where its handle is during a
 * drag. The static functions do the arithmetic on plain numbers; paintEvent and mouseMoveEvent
 * feed them the slider's live values after the base class has done its part.
 */
#include "ovslider.h"

#include "ovthemeconfig.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

OvSlider::OvSlider(QWidget *parent)
    : QSlider(parent)
{}

SliderDecoration OvSlider::decoration(int minimum, int maximum, int value, int width)
{
    SliderDecoration result;
    const int mid = (minimum + maximum) / 2;
    // Equal ends, or a middle that falls on the maximum, as with -1 to 0 where integer division
    // gives 0, would make k divide by zero.
    if (value == mid || maximum <= mid || maximum == minimum)
        return result;
    const float k = 5.0f / float(maximum - mid);
    const int s = value > mid ? 5 : -5;
    const double span = double(maximum - minimum);
    // For 0 to 20 at value 15 and width 200, k is 0.5, xv is int(150 - 7.5) = 142, handleX is 134
    // and centreX is 100.
    const int xv = int(double(value - minimum) / span * width - ((value - mid) * double(k) + s));
    const int xm = int(double(mid - minimum) / span * width);
    // Close to the middle the offset can push xv past the centre; nothing is drawn then.
    if (xv == xm || (value > mid && xv < xm) || (value < mid && xm < xv))
        return result;
    result.centrePoint = true;
    result.handleX = value > mid ? xv - 8 : xv + 8;
    result.centreX = xm;
    // A line once the value is a tenth of the range away from the middle, whatever the range.
    const int reach = (maximum - minimum) / 10;
    result.line = value >= mid + reach || value <= mid - reach;
    return result;
}

int OvSlider::adjustedHandleX(int handleX, int handleWidth, const QRect &groove)
{
    if (handleX <= groove.left())
        return handleX + 4;
    if (handleX + handleWidth - 1 >= groove.right())
        return handleX - 4;
    return handleX;
}

void OvSlider::mouseMoveEvent(QMouseEvent *event)
{
    QSlider::mouseMoveEvent(event);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    // A move counts while the handle is held, even if the pointer has slid off it.
    if (!handle.contains(event->pos()) && !isSliderDown())
        return;
    const int x = adjustedHandleX(handle.left(), handle.width(), groove);
    emit moveXPoint(mapToGlobal(QPoint(x, 0)).x());
}

void OvSlider::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    if (!customPaint)
        return;
    const SliderDecoration look = decoration(minimum(), maximum(), value(), width());
    if (!look.centrePoint)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = OvThemeConfig::instance()->colorForTag(OvThemeConfig::B1);
    const int middle = height() / 2;
    if (look.line) {
        painter.setPen(QPen(colour, 3));
        painter.drawLine(look.handleX, middle, look.centreX, middle);
    }
    painter.setPen(QPen(colour, 4));
    painter.drawPoint(look.centreX, middle);
}

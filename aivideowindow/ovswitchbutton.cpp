/*
 * Paints a two-position switch and slides its knob. A press changes the checked state at once,
 * sets the step and target and starts the timer; _updateValue then moves the knob tick by tick and
 * emits sigCheckedChanged when it arrives. isChecked thus gives the new state while the knob is
 * still moving. setChecked and a resize skip the slide and place the knob through updateGeometry.
 */
#include "ovswitchbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

OvSwitchButtonPrivate::OvSwitchButtonPrivate(OvSwitchButton *button)
    : q(button)
    , timer(new QTimer(button))
{
    timer->setInterval(30);
    connect(timer, &QTimer::timeout, this, &OvSwitchButtonPrivate::_updateValue);
}

int OvSwitchButtonPrivate::knobWidth() const
{
    // Half of the width inside the margins, rounded down: 102 pixels give 50, and 101 give 49.
    return (q->width() - 2 * margin) / 2;
}

void OvSwitchButtonPrivate::updateGeometry()
{
    trackRect = QRect(0, 0, q->width(), q->height());
    const int s = knobWidth();
    // Checked means the knob is on the left, over the half that carries textOn.
    knobRect = QRect(checked ? margin : s, margin, s, q->height() - 2 * margin);
}

// One animation tick. The knob snaps to its end and the clock stops once it reaches or passes the
// target, so that a narrow switch or a knob already at its end never keeps the timer running.
void OvSwitchButtonPrivate::_updateValue()
{
    const int x = knobRect.x();
    const int s = knobWidth();
    int d = 0;
    if (checked) {
        d = x > targetX ? -step : 0;
        // Sliding left at a width of 102, a knob at x = 50 with a step of 10 goes to 40, 30, 20
        // and 10. The next step would reach 0, past the margin of 1, so d becomes -9 and the knob
        // lands on 1.
        if (x + d <= margin || d == 0) {
            d = margin - x;
            timer->stop();
        }
    } else {
        d = x < targetX ? step : 0;
        if (x + d >= s || d == 0) {
            d = margin + s - x;
            timer->stop();
        }
    }
    knobRect.translate(d, 0);
    q->update();
    // Sent only on the tick that stopped the timer, after the knob was moved, so a slot that reads
    // knobRect sees the final position.
    if (!timer->isActive())
        emit q->sigCheckedChanged(checked);
}

OvSwitchButton::OvSwitchButton(QWidget *parent)
    : QWidget(parent)
    , d(new OvSwitchButtonPrivate(this))
{}

OvSwitchButton::~OvSwitchButton()
{
    // The private object has no QObject parent and must be deleted here. Its timer is a child of
    // the button and goes later, but by then its connection to the private object is gone.
    delete d;
}

bool OvSwitchButton::isChecked() const
{
    return d->checked;
}

void OvSwitchButton::setChecked(bool checked)
{
    // Cuts off a running slide; the signal of the click that started it is then never sent.
    d->timer->stop();
    d->checked = checked;
    d->updateGeometry();
    update();
}

QRect OvSwitchButton::knobRect() const
{
    return d->knobRect;
}

void OvSwitchButton::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A switch that was never shown has had no resize event yet.
    if (d->trackRect.size() != size() && !d->timer->isActive())
        d->updateGeometry();
    const bool leftHalf = QRect(0, 0, d->knobWidth(), d->knobRect.height()).contains(event->pos());
    // A press on the half already chosen does nothing, also while the knob is still on its way
    // there.
    if (leftHalf == d->checked)
        return;
    // A press on the other half during a slide turns the knob round from where it is. Only the
    // final state is reported, so listeners can get the same value twice in a row.
    d->checked = leftHalf;
    // A tenth of the width per tick, 10 pixels at 102; the minimum of 1 keeps a switch narrower
    // than 10 pixels moving.
    d->step = qMax(1, width() / 10);
    d->targetX = d->checked ? d->margin : d->knobWidth();
    d->timer->start();
}

void OvSwitchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPainterPath track;
    track.addRoundedRect(d->trackRect, d->borderRadius, d->borderRadius);
    painter.fillPath(track, d->backgroundColor);
    // An invalid slider colour leaves the knob out. The texts are drawn last, so the knob never
    // covers them.
    if (d->sliderColor.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(d->sliderColor);
        painter.drawRoundedRect(d->knobRect, d->borderRadius, d->borderRadius);
    }
    QFont font = painter.font();
    font.setPixelSize(d->fontSize);
    painter.setFont(font);
    painter.setPen(d->textColor);
    const int s = d->knobWidth();
    painter.drawText(QRect(0, 0, s, d->knobRect.height()), Qt::AlignCenter, d->textOn);
    // The right text gets the rest of the width, so rounding in knobWidth leaves no gap: at 101
    // pixels the left part has 49 and the right 52.
    painter.drawText(QRect(s, 0, width() - s, height()), Qt::AlignCenter, d->textOff);
}

void OvSwitchButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // During a slide this moves the knob to its end for the new width; the next tick then stops
    // the timer and still sends the signal.
    d->updateGeometry();
}

namespace {
// Shared by the property setters; an unchanged value schedules no repaint.
template <typename T> void store(OvSwitchButton *button, T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    button->update();
}
} // namespace

int OvSwitchButton::borderRadius() const
{
    return d->borderRadius;
}
void OvSwitchButton::setBorderRadius(int radius)
{
    store(this, d->borderRadius, radius);
}
QString OvSwitchButton::textOn() const
{
    return d->textOn;
}
void OvSwitchButton::setTextOn(const QString &text)
{
    store(this, d->textOn, text);
}
QString OvSwitchButton::textOff() const
{
    return d->textOff;
}
void OvSwitchButton::setTextOff(const QString &text)
{
    store(this, d->textOff, text);
}
QColor OvSwitchButton::backgroundColor() const
{
    return d->backgroundColor;
}
void OvSwitchButton::setBackgroundColor(const QColor &color)
{
    store(this, d->backgroundColor, color);
}
QColor OvSwitchButton::sliderColor() const
{
    return d->sliderColor;
}
void OvSwitchButton::setSliderColor(const QColor &color)
{
    store(this, d->sliderColor, color);
}
QColor OvSwitchButton::textColor() const
{
    return d->textColor;
}
void OvSwitchButton::setTextColor(const QColor &color)
{
    store(this, d->textColor, color);
}
QColor OvSwitchButton::checkedTextColor() const
{
    return d->checkedTextColor;
}
void OvSwitchButton::setCheckedTextColor(const QColor &color)
{
    store(this, d->checkedTextColor, color);
}
int OvSwitchButton::fontSize() const
{
    return d->fontSize;
}
void OvSwitchButton::setFontSize(int size)
{
    d->fontSize = size;
}

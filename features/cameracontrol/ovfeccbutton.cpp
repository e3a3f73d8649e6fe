/*
 * Turns mouse presses on a button into camera commands. A left press starts a single-shot timer:
 * if it runs out, the continuous turn is emitted, otherwise a release inside the button emits one
 * step. Both end with the stop of that axis. Leaving the button or releasing outside it sends the
 * stop only if the turn had begun.
 */
#include "ovfeccbutton.h"

#include <QMouseEvent>

namespace {
// Per direction (left, right, up, down, zoom in, zoom out): hold, click, release.
constexpr OvFECCButton::UIFeccOperation kOperations[6][3] = {
    {OvFECCButton::TurnLeft, OvFECCButton::StepLeft, OvFECCButton::StopPan},
    {OvFECCButton::TurnRight, OvFECCButton::StepRight, OvFECCButton::StopPan},
    {OvFECCButton::TurnUp, OvFECCButton::StepUp, OvFECCButton::StopTilt},
    {OvFECCButton::TurnDown, OvFECCButton::StepDown, OvFECCButton::StopTilt},
    {OvFECCButton::ZoomIn, OvFECCButton::StepZoomIn, OvFECCButton::StopZoom},
    {OvFECCButton::ZoomOut, OvFECCButton::StepZoomOut, OvFECCButton::StopZoom},
};

OvFECCButton::UIFeccOperation operationOf(int direction, int column)
{
    // A button whose direction was never set holds -1 and gets UnknownOperation here.
    if (direction < 0 || direction > 5)
        return OvFECCButton::UnknownOperation;
    return kOperations[direction][column];
}
} // namespace

OvFECCButton::OvFECCButton(QWidget *parent)
    : QPushButton(parent)
{
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(kHoldMs);
    connect(&m_holdTimer, &QTimer::timeout, this, &OvFECCButton::onHold);
}

OvFECCButton::UIFeccOperation OvFECCButton::holdOperation(int direction)
{
    return operationOf(direction, 0);
}

OvFECCButton::UIFeccOperation OvFECCButton::clickOperation(int direction)
{
    return operationOf(direction, 1);
}

OvFECCButton::UIFeccOperation OvFECCButton::releaseOperation(int direction)
{
    return operationOf(direction, 2);
}

OvFECCButton::UIFeccOperation OvFECCButton::stopFor(int op)
{
    // These ranges rest on the enum's numbering. StepDown, 8, lies within 5 to 8 and gives
    // StopTilt, while StopPan, 4, falls between two ranges and gives UnknownOperation.
    if (op >= TurnLeft && op <= StepRight)
        return StopPan;
    if (op >= TurnUp && op <= StepDown)
        return StopTilt;
    if (op >= ZoomIn && op <= StepZoomOut)
        return StopZoom;
    return UnknownOperation;
}

void OvFECCButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_holdFired = false;
        m_holdTimer.start();
        m_pressed = true;
    }
    QPushButton::mousePressEvent(event);
}

void OvFECCButton::onHold()
{
    m_holdTimer.stop();
    m_holdFired = true;
    emit sigFECCOperationOccurred(holdOperation(m_direction));
}

void OvFECCButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed && event->button() == Qt::LeftButton) {
        if (rect().contains(event->pos())) {
            // Cleared before the signals, so that a leave event during or after them finds no
            // press to abandon and sends no second stop.
            m_pressed = false;
            // Whether the hold fired, not the clock, tells a click from a turn: a busy event loop may
            // deliver the release late, and a step then still comes with its stop.
            if (!m_holdFired)
                emit sigFECCOperationOccurred(clickOperation(m_direction));
            m_holdTimer.stop();
            emit sigFECCOperationOccurred(releaseOperation(m_direction));
        } else {
            abandonPress();
        }
    }
    QPushButton::mouseReleaseEvent(event);
}

void OvFECCButton::leaveEvent(QEvent *event)
{
    if (m_pressed)
        abandonPress();
    QPushButton::leaveEvent(event);
}

void OvFECCButton::abandonPress()
{
    m_pressed = false;
    m_holdTimer.stop();
    // Nothing is emitted before the hold fires, so a press abandoned earlier, say after 200 ms,
    // needs no stop.
    if (m_holdFired) {
        m_holdFired = false;
        emit sigFECCOperationOccurred(releaseOperation(m_direction));
    }
}

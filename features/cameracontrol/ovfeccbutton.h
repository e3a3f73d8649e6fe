#pragma once

#include <QPushButton>
#include <QTimer>

// A direction button of the far-end camera control: a short click is one step, a press held for 300 ms a
// continuous turn until the release. Every movement it starts it also stops, whether the press ends inside
// the button, outside it or by the pointer leaving it. GUI thread only.
class OvFECCButton : public QPushButton
{
    Q_OBJECT
public:
    // The numbers are the engine's far-end camera commands.
    enum UIFeccOperation {
        TurnLeft = 0,
        StepLeft = 1,
        TurnRight = 2,
        StepRight = 3,
        StopPan = 4,
        TurnUp = 5,
        StepUp = 6,
        TurnDown = 7,
        StepDown = 8,
        StopTilt = 9,
        ZoomIn = 10,
        ZoomOut = 11,
        StepZoomIn = 12,
        StepZoomOut = 13,
        StopZoom = 14,
        UnknownOperation = 24,
    };
    Q_ENUM(UIFeccOperation)

    enum Direction { Left = 0, Right = 1, Up = 2, Down = 3, ZoomInDirection = 4, ZoomOutDirection = 5 };

    static constexpr int kHoldMs = 300;

    explicit OvFECCButton(QWidget *parent = nullptr);

    void setDirection(int direction) { m_direction = direction; }
    int direction() const { return m_direction; }
    // Forgets a press whose hold has not fired yet, for a direction that became impossible.
    void stopHoldTimer() { m_holdTimer.stop(); }
    bool isHoldPending() const { return m_holdTimer.isActive(); }

    static UIFeccOperation holdOperation(int direction);
    static UIFeccOperation clickOperation(int direction);
    static UIFeccOperation releaseOperation(int direction);
    // The stop that ends a movement started by op; UnknownOperation for a stop or an unknown value.
    static UIFeccOperation stopFor(int op);

signals:
    void sigFECCOperationOccurred(OvFECCButton::UIFeccOperation op);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void onHold();
    // Ends a press that did not finish inside the button: a running turn gets its stop.
    void abandonPress();

    QTimer m_holdTimer;
    bool m_pressed = false;
    bool m_holdFired = false;
    int m_direction = -1;
};

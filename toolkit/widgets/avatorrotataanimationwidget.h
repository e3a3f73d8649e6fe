#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

// A ring picture turned 10 degrees every 25 ms while running, drawn still otherwise: the ringing and
// connecting animation and the call-centre view's loading spinner. GUI thread.
class AvatorRotataAnimationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AvatorRotataAnimationWidget(QWidget *parent = nullptr);

    void startAnimation();
    void stopAnimation();
    bool isRunning() const { return running; }
    int currentAngle() const { return angle; }

public slots:
    void onTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image;
    QTimer timer;
    int ticks = 0;
    bool running = false;
    int angle = 0;
};

#pragma once

#include <basewidget.h>

#include <QImage>

class QLabel;
class QTimer;

// The spinner of the busy overlay: its picture turned by 10° every 25 ms while it spins; it repaints only
// then. GUI thread only.
class OvLoadingWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int stepMs = 25;
    static constexpr int stepDegrees = 10;

    explicit OvLoadingWidget(QWidget *parent = nullptr);

    void start();
    void stop();
    bool isSpinning() const { return spinning; }
    int angle() const { return m_angle; }

public slots:
    void rotateStep();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image;
    QTimer *timer;
    bool spinning = false;
    int m_angle = 0;
};

// A busy overlay for a panel: a dark rounded 140 x 108 px box with the spinner and one line of text,
// centred on a layer that always takes the panel's size and may darken it. Created hidden as the panel's
// last child and kept out of its layout, so it lies over every other child. GUI thread only.
class OvProgressHUD : public BaseWidget
{
    Q_OBJECT
public:
    explicit OvProgressHUD(QWidget *parent);

    void setMessage(const QString &text);
    void setMaskVisible(bool visible);
    void showLoading();
    void hideLoading();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *container_wgt;
    QLabel *label_msg;
    OvLoadingWidget *loading_wgt;
};

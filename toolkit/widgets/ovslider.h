#pragma once

#include <QSlider>

// What a slider paints over its groove: a centre point, and a line from the handle side to the centre
// once the value is a tenth of the range away from the middle.
struct SliderDecoration
{
    bool centrePoint = false;
    bool line = false;
    int handleX = 0;
    int centreX = 0;
};

// A slider that reports the global x of its handle while dragged and paints a track from the middle of
// its range to the handle.
class OvSlider : public QSlider
{
    Q_OBJECT
public:
    explicit OvSlider(QWidget *parent = nullptr);
    void setCustomPaint(bool on) { customPaint = on; }
    static SliderDecoration decoration(int minimum, int maximum, int value, int width);
    // The handle's left edge moved inside the groove's ends, where the pointer cannot reach it.
    static int adjustedHandleX(int handleX, int handleWidth, const QRect &groove);

signals:
    void moveXPoint(int X);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool customPaint = true;
};

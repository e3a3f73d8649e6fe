#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class OvSwitchButtonPrivate;

// A two-position switch: a rounded track with a knob over one half, a text on each half. A click on the
// other half slides the knob there in 30 ms steps and reports the new state once it has arrived;
// setChecked moves it at once and reports nothing. GUI thread only.
class OvSwitchButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(QString textOn READ textOn WRITE setTextOn)
    Q_PROPERTY(QString textOff READ textOff WRITE setTextOff)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor sliderColor READ sliderColor WRITE setSliderColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor checkedTextColor READ checkedTextColor WRITE setCheckedTextColor)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize)
public:
    explicit OvSwitchButton(QWidget *parent = nullptr);
    ~OvSwitchButton() override;

    bool isChecked() const;
    void setChecked(bool checked);

    int borderRadius() const;
    void setBorderRadius(int radius);
    QString textOn() const;
    void setTextOn(const QString &text);
    QString textOff() const;
    void setTextOff(const QString &text);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QColor sliderColor() const;
    void setSliderColor(const QColor &color);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    // Kept for style sheets; painting does not use it.
    QColor checkedTextColor() const;
    void setCheckedTextColor(const QColor &color);
    int fontSize() const;
    // Takes effect at the next paint.
    void setFontSize(int size);

    // The knob's rectangle, as painted next.
    QRect knobRect() const;

signals:
    void sigCheckedChanged(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class OvSwitchButtonPrivate;
    OvSwitchButtonPrivate *d;
};

// The switch's state and its animation clock.
class OvSwitchButtonPrivate : public QObject
{
    Q_OBJECT
public:
    explicit OvSwitchButtonPrivate(OvSwitchButton *button);

    void updateGeometry();
    int knobWidth() const;

    OvSwitchButton *q;
    int borderRadius = 3;
    QString textOn;
    QString textOff;
    QColor backgroundColor = QColor(38, 39, 48, 229);
    QColor sliderColor = QColor(255, 255, 255, 51);
    QColor textColor = QColor(255, 255, 255, 255);
    QColor checkedTextColor = QColor(255, 255, 255, 153);
    int fontSize = 12;
    int margin = 1;
    bool checked = true;
    QRect trackRect;
    QRect knobRect;
    int targetX = 0;
    int step = 0;
    QTimer *timer;

public slots:
    void _updateValue();
};

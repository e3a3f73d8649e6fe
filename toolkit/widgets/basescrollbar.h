#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;
class QPushButton;
class QSlider;

// A narrow vertical scroll bar (up button, slider, down button) laid over the right edge of a scroll area
// whose own vertical bar is switched off, and kept in step with that bar both ways. The slider takes the
// area's range when the bar is shown. GUI thread only.
class BaseScrollBar : public QWidget
{
    Q_OBJECT
public:
    explicit BaseScrollBar(QWidget *parent = nullptr);

    // Lays the bar over the area's right edge; a null area does nothing.
    void attachTo(QAbstractScrollArea *area);

    QSlider *slider() const { return m_slider; }
    QPushButton *upButton() const { return m_up; }
    QPushButton *downButton() const { return m_down; }

public slots:
    void on_up_bt_clicked();
    void on_down_bt_clicked();
    void on_down_bt_released();
    void on_up_bt_released();
    void on_down_bt_pressed();
    void on_up_bt_pressed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupUi();

    QPushButton *m_up = nullptr;
    QSlider *m_slider = nullptr;
    QPushButton *m_down = nullptr;
    QPointer<QAbstractScrollArea> m_area;
};

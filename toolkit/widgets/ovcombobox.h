#pragma once

#include <QComboBox>

// A combo box that reports a left press while it is empty, drops its pop-up 4 pixels lower and ignores
// the mouse wheel.
class OvComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit OvComboBox(QWidget *parent = nullptr);
    void showPopup() override;

signals:
    void onClickEmptyComboBox();
    void onClickEmptyComboBox(OvComboBox *combobox);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

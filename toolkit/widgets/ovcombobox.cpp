/*
 * Adds small changes around QComboBox's own handlers for press, wheel and pop-up.
 */
#include "ovcombobox.h"

#include <QFrame>
#include <QMouseEvent>
#include <QWheelEvent>

OvComboBox::OvComboBox(QWidget *parent)
    : QComboBox(parent)
{}

void OvComboBox::mousePressEvent(QMouseEvent *event)
{
    QComboBox::mousePressEvent(event);
    if (count() == 0 && event->button() == Qt::LeftButton) {
        emit onClickEmptyComboBox();
        emit onClickEmptyComboBox(this);
    }
}

// Accepting the event without the base call keeps the selection and stops the wheel from scrolling
// a parent.
void OvComboBox::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void OvComboBox::showPopup()
{
    QComboBox::showPopup();
    if (auto *container = findChild<QFrame *>())
        container->move(container->x(), container->y() + 4);
}

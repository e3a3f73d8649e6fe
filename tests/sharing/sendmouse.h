#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// One mouse event at a point of the target, with the left button held from press to release.
inline void sendMouse(QWidget *target, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

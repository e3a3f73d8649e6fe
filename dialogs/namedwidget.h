#pragma once

#include <QWidget>

// A new widget of the form with the object name its style sheet and tests address.
template <typename T> T *namedWidget(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

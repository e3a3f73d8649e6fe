#pragma once

#include <QString>
#include <QWidget>

// A new child widget under the object name the page's style sheet and its tests address.
template <typename T> T *namedWidget(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

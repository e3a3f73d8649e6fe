#pragma once

#include <QLatin1String>
#include <QWidget>

// Builds the dialogs' forms: a child with the object name its style sheet and tests find it by.
namespace DialogForm {
template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace DialogForm

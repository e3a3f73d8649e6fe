#pragma once

#include <QString>

class QWidget;

// Placement, style-sheet and size helpers shared by windows of every subsystem; they keep no state.
// GUI thread only.

// With a reference: moves the widget to ((reference width - width) / 2, (reference height - height) / 2),
// truncated toward zero, without the reference's position. Without one: centres it in the available
// area of the screen under it (the primary screen when none); nothing without screens.
void centerWidget(QWidget *widget, const QWidget *reference = nullptr);
// The file's whole text without colour-tag replacement; empty when it cannot be read.
QString readStyleSheetFile(const QString &path);
// Resizes the widget and pins its maximum and minimum size to that size.
void fixWidgetSize(QWidget *widget, int width, int height);

#pragma once

#include <QRegion>
#include <QWidget>

// Whether the X server holds a bounding shape for the window, asked on a connection of its own: a question
// on Qt's connection would first send whatever Qt still queues for it.
bool serverHoldsShape(WId window);

// The bounding shape the X server holds for the window, asked the same way; empty without one.
QRegion serverShape(WId window);

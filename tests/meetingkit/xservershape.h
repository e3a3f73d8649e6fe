#pragma once

#include <QRegion>
#include <QWidget>

// The bounding shape the X server holds for the native window, as another client reads it; empty when the
// window has none or there is no X display.
QRegion xServerShape(WId window);

#pragma once

#include <QRect>
#include <Qt>

// Where the show operations place a window natively after Qt changed its state, and which state they
// add: a maximised window on a secondary screen is laid over that screen's available area, and at a
// device pixel ratio above 2 full-screen and normal windows are placed in device pixels again.
struct OvWindowPlacementInput
{
    Qt::WindowStates state;
    bool primaryScreen = true;
    bool nativeWindow = true;
    bool stayOnTop = false;
    bool taskbarAutoHide = false;
    qreal ratio = 1.0;
    QRect screenGeometry;
    QRect availableGeometry;
    int width = 0; // the window's current width
    QRect normalGeometry;
};

struct OvWindowPlacement
{
    QRect nativeRect; // top-left logical, size in device pixels; null: no native placement
    Qt::WindowStates addedState;
    bool resetState = false; // the window state becomes none after the placement
};

OvWindowPlacement decideWindowPlacement(const OvWindowPlacementInput &input);

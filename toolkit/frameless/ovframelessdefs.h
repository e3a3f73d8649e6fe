#pragma once

#include <QEvent>
#include <QFlags>

namespace OvFL {

// Per-window switches of a frameless window, read by its helper when the behaviour they govern occurs.
enum FramelessAttribute {
    None2 = 1,
    Resizable = 2,
    Moveable = 4,
    DblClkToMax = 8,
    ScreenChangedFixedEffect = 16,
    Effect = 32,
    WMMaximizedFullScreen = 64,
    WMCombineStartMoved = 128,
    DisplayScreenChanged = 256,
    // Kept for callers; X11 has no thin-border style for full-screen windows, so it does nothing.
    WMFullScreenHasBorder = 512,
    DisableEffectTitleBar = 1024,
    FixedBorderEffectMargin = 2048,
};
Q_DECLARE_FLAGS(FramelessAttributes, FramelessAttribute)

enum RoundCornerDirect {
    LeftTop = 1,
    LeftBottom = 2,
    RightTop = 4,
    RightBottom = 8,
    All = 16,
};
Q_DECLARE_FLAGS(RoundCornerDirects, RoundCornerDirect)

} // namespace OvFL

Q_DECLARE_OPERATORS_FOR_FLAGS(OvFL::FramelessAttributes)
Q_DECLARE_OPERATORS_FOR_FLAGS(OvFL::RoundCornerDirects)

// Plain events a frameless window receives just before its helper changes the window state.
namespace OvFramelessEvent {
enum Type {
    Maximized = 2000,
    Minimized = 2001,
    FullScreen = 2002,
    Normal = 2003,
};
}

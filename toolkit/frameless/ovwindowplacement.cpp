/*
 * Decides a window's native placement purely from the values in the input, without touching a
 * window or screen, so the caller has to apply the result. The states are tested in the order
 * maximised, full screen, minimised, so a window with several flags follows the first match. A
 * minimised window gets an untouched, empty placement.
 */
#include "ovwindowplacement.h"

namespace {

// Logical size to device pixels, each side rounded to the nearest: 101 at ratio 2.5 is 252.5 and
// becomes 253.
QSize scaled(int width, int height, qreal ratio)
{
    return QSize(qRound(width * ratio), qRound(height * ratio));
}

} // namespace

OvWindowPlacement decideWindowPlacement(const OvWindowPlacementInput &input)
{
    OvWindowPlacement placement;
    if (input.state.testFlag(Qt::WindowMaximized)) {
        // An auto-hide taskbar only appears over a window that does not cover the whole screen.
        if (input.taskbarAutoHide)
            placement.addedState |= Qt::WindowFullScreen;
        if (!input.primaryScreen && input.nativeWindow) {
            const QRect &available = input.availableGeometry;
            // Keeps the current width only if it exceeds the normal width and fits the available
            // area. With 1920 available and a current width of 1000, a normal width of 800 keeps
            // 1000, while a normal width of 1000 gives 1920.
            const int width = input.normalGeometry.width() >= input.width || available.width() < input.width
                                  ? available.width()
                                  : input.width;
            placement.nativeRect = QRect(available.topLeft(), scaled(width, available.height(), input.ratio));
            placement.addedState |= Qt::WindowMaximized;
        }
    } else if (input.state.testFlag(Qt::WindowFullScreen)) {
        // The comparison is strict: at a ratio of exactly 2 the rectangle stays null.
        if (input.ratio > 2 && input.nativeWindow) {
            const QRect &geometry = input.screenGeometry;
            placement.nativeRect =
                QRect(geometry.topLeft(), scaled(geometry.width(), geometry.height(), input.ratio));
            placement.addedState |= Qt::WindowFullScreen;
        }
    } else if (!input.state.testFlag(Qt::WindowMinimized)) {
        if (input.ratio > 2 && !input.stayOnTop && input.nativeWindow) {
            const QRect &normal = input.normalGeometry;
            placement.nativeRect =
                QRect(normal.topLeft(), scaled(normal.width(), normal.height(), input.ratio));
            placement.resetState = true;
        }
    }
    return placement;
}

#pragma once

#include <QObject>

class QWidget;

// Placement of a widget on its screen. GUI thread only.
class AutoResizeHandler
{
    Q_GADGET
public:
    // Centres a widget that is neither maximised nor full screen in the full geometry of the screen
    // under its position; nothing when the flag is off or no screen is there.
    static void centerOnScreen(QWidget *widget, bool center);
    static bool exceedsScreen(const QWidget *widget);
};

#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

// Whether a window is left out of screen captures. The desktop offers no such display affinity here, so
// the requests are only recorded (the last state per window and every call in order) and the window shows
// in shared pictures as any other. GUI thread only.
class CaptureAffinity
{
public:
    static void setExcludedFromCapture(WId window, bool excluded);
    static bool isExcludedFromCapture(WId window);
    // Every request since the last clear: the window and the asked state.
    static QList<QPair<WId, bool>> requests();
    static void clearRequests();
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

struct _XDisplay;
class QSocketNotifier;

// An invisible input-only X window over part of one of the client's windows, stacked just above it, that
// hands the presses, moves and releases it takes to that window as its own. Without a compositing manager
// a window shaped to its few painted pixels takes the pointer only there; over the rest the catcher takes
// it for the window. It follows the window's place, mapping and end through the window's structure events
// on the window system's own connection. GUI thread only.
class PointerCatcher : public QObject
{
public:
    PointerCatcher(_XDisplay *display, QWindow *window, const QRect &area);
    ~PointerCatcher() override;

    // The area in the window's own device pixels.
    void setArea(const QRect &area);
    // Handles one event of the window system's connection; false when it is none of the catcher's.
    bool handle(const void *xevent);

private:
    void follow();
    void forwardPointer(int type, int x, int y, unsigned int button, unsigned int state);

    _XDisplay *m_display;
    QPointer<QWindow> m_window;
    unsigned long m_target;
    unsigned long m_catcher = 0;
    QRect m_area;
};

#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

// A native filter that would remove the system frame of the process's windows. X11 has no frame-size
// message, so every X11 event is answered "not handled"; the decision itself is a plain function.
class WinMsgFilter : public QAbstractNativeEventFilter
{
public:
    enum class FrameDecision { KeepSystemFrame, RemoveFrame };
    WinMsgFilter() = default;
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;
    // Frameless windows that ask for a border in full screen keep the system frame there.
    static FrameDecision frameDecision(bool framelessWindow, bool fullScreenHasBorder, bool fullScreen);
    // The same for a widget: a frameless window is one whose class inherits "BaseFramelessWidget".
    static FrameDecision frameDecision(const QWidget *widget, bool fullScreenHasBorder);
};

/*
 * Passes every native event on unhandled and keeps the frame choice as a plain function of three
 * flags.
 */
#include "winmsgfilter.h"

#include <QWidget>

bool WinMsgFilter::nativeEventFilter(const QByteArray &, void *, long *)
{
    return false;
}

WinMsgFilter::FrameDecision WinMsgFilter::frameDecision(bool framelessWindow, bool fullScreenHasBorder,
                                                        bool fullScreen)
{
    return framelessWindow && fullScreenHasBorder && fullScreen ? FrameDecision::KeepSystemFrame
                                                                : FrameDecision::RemoveFrame;
}

WinMsgFilter::FrameDecision WinMsgFilter::frameDecision(const QWidget *widget, bool fullScreenHasBorder)
{
    // The class is matched by name through Qt's meta-object; a null widget counts as neither
    // frameless nor full screen, so the answer is RemoveFrame.
    return frameDecision(widget && widget->inherits("BaseFramelessWidget"), fullScreenHasBorder,
                         widget && widget->isFullScreen());
}

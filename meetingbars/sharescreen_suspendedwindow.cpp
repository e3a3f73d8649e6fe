#include "sharescreen_suspendedwindow.h"

#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>

ShareScreen_SuspendedWindow::ShareScreen_SuspendedWindow(IMeetingController *controller, QWidget *parent)
    : BaseFramelessWidget(parent)
    , OvAbsLayoutWindow(controller)
{
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                   Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("ShareScreen_SuspendedWindow"));
    setFramelessAttribute(OvFL::WMCombineStartMoved);
    setFramelessAttribute(OvFL::Effect, false);
    setFramelessAttribute(OvFL::DisplayScreenChanged);
    setBackgroundColor(Qt::black);
    // The window drags from anywhere.
    setTitleBar(this, false);
    resize(240, 150);
    hide();
}

int ShareScreen_SuspendedWindow::windowKind() const
{
    return WindowKind_Suspended;
}

void ShareScreen_SuspendedWindow::onWindowEvent(int event)
{
    switch (event) {
    case WindowEvent_Minimized:
        if (dataProvider()->shouldShowSuspendedWindow())
            show();
        break;
    case WindowEvent_Shown:
    case WindowEvent_Activated:
    case WindowEvent_ShareClosed:
        hide();
        break;
    default:
        break;
    }
}

void ShareScreen_SuspendedWindow::release()
{
    close();
    deleteLater();
}

void ShareScreen_SuspendedWindow::requestRestore()
{
    hide();
    notifyWindows(WindowEvent_RestoreRequested, WindowKind_Meeting);
}

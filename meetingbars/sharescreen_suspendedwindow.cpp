#include "sharescreen_suspendedwindow.h"

#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>

ShareScreen_SuspendedWindow::ShareScreen_SuspendedWindow(IMeetingController *controller, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
    , OvAbsLayoutWindow(controller)
{
    setObjectName(QStringLiteral("ShareScreen_SuspendedWindow"));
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

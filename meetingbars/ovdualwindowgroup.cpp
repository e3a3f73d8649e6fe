#include "ovdualwindowgroup.h"

#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>

OvDualWindowGroup::OvDualWindowGroup(IMeetingController *controller, QObject *parent)
    : QObject(parent)
    , OvAbsLayoutWindow(controller)
{}

int OvDualWindowGroup::windowKind() const
{
    return WindowKind_DualWindow;
}

// Without dual-screen windows every road ends in the single-window state.
void OvDualWindowGroup::onWindowEvent(int event)
{
    if (event == WindowEvent_ShareStateChanged || event == WindowEvent_AnnotationAction ||
        event == WindowEvent_DualLayoutChanged)
        dataProvider()->windowDisplayState().state = 4;
}

void OvDualWindowGroup::onDataChanged(int event)
{
    if (event == DataEvent_DualDisplaySetting)
        dataProvider()->windowDisplayState().state = 4;
}

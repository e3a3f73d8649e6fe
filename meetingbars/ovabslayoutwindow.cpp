/*
 * Hands a layout window's calls straight to the meeting controller, so the pointer given to the
 * constructor must be valid whenever a forwarder is called.
 */
#include "ovabslayoutwindow.h"

#include <imeetingcontroller.h>

void OvAbsLayoutWindow::notifyWindows(int event, int kindMask)
{
    controller->notifyWindows(event, kindMask);
}

void OvAbsLayoutWindow::notifyData(int event, int kindMask)
{
    controller->notifyData(event, kindMask);
}

void OvAbsLayoutWindow::videoOperation(const OvLocalVideoInfo &record, int operation)
{
    controller->videoOperation(record, operation);
}

OvMeetingDataProvider *OvAbsLayoutWindow::dataProvider() const
{
    return controller->dataProvider();
}

#pragma once

#include <ilayoutwindow.h>

class IMeetingController;
class OvMeetingDataProvider;

// Base of every layout window: keeps the meeting controller (not owned) and offers the forwarders through
// which a window reaches the rest of the kit. Windows never call each other; they send events.
class OvAbsLayoutWindow : public ILayoutWindow
{
public:
    explicit OvAbsLayoutWindow(IMeetingController *controller)
        : controller(controller)
    {}
    ~OvAbsLayoutWindow() override = default;

protected:
    void notifyWindows(int event, int kindMask);
    void notifyData(int event, int kindMask);
    void videoOperation(const OvLocalVideoInfo &record, int operation);
    OvMeetingDataProvider *dataProvider() const;

    IMeetingController *controller;
};

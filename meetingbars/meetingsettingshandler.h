#pragma once

#include "remotecameratarget.h"

// What the "more" menu asks of the meeting window. GUI thread only.
class MeetingSettingsHandler
{
public:
    virtual ~MeetingSettingsHandler() = default;

    virtual RemoteCameraTarget remoteCameraTarget() = 0;
};

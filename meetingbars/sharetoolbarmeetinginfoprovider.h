#pragma once

#include <QString>

// The meeting facts the floating share toolbar shows, answered by the meeting window. GUI thread only.
class ShareToolbarMeetingInfoProvider
{
public:
    virtual ~ShareToolbarMeetingInfoProvider() = default;

    virtual QString lockTips() = 0;
    virtual QString networkTips() = 0;
    virtual QString meetingNumber() = 0;
    virtual bool isMeetingWindowMinimized() = 0;
};

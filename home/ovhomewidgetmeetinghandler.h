#pragma once

// What the meetings page asks of its presenter: the camera and microphone defaults of a join. type 0 is the
// microphone, 1 the camera.
class OvHomeWidgetMeetingHandler
{
public:
    virtual ~OvHomeWidgetMeetingHandler() = default;
    // fromLastJoin: the choice of the last join instead of the stored default.
    virtual bool isMuteDefault(const int &type, bool fromLastJoin) = 0;
    virtual void setMuteDefault(const int &type, bool muted) = 0;
};

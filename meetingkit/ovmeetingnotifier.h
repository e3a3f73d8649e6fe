#pragma once

#include <QtGlobal>

class IMeetingNotifyListener
{
public:
    virtual ~IMeetingNotifyListener() = default;
    virtual void notify(int event, int kindMask) = 0;
    virtual void notifyData(int event, int kindMask) = 0;
};

// Sends the controller's events to its listener and keeps the two window-state bits other code asks about:
// 2 the meeting window is minimised, 8 the call-centre page is connected (1 is always set). The bits follow
// the events even when no window or listener receives them. GUI thread only.
class OvMeetingNotifier
{
public:
    enum StateBit : quint32 {
        State_Initial = 1,
        State_Minimized = 2,
        State_CallCenterConnected = 8,
    };

    void setListener(IMeetingNotifyListener *listener);
    void notify(int event, int kindMask);
    void notifyData(int event, int kindMask);
    bool testState(int bits) const;

private:
    IMeetingNotifyListener *m_listener = nullptr;
    quint32 m_state = State_Initial;
};

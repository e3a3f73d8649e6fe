/*
 * Folds window events into state bits and then passes each event to the listener, if one is set.
 */
#include "ovmeetingnotifier.h"

#include "ovmeetingevents.h"

void OvMeetingNotifier::setListener(IMeetingNotifyListener *listener)
{
    m_listener = listener;
}

void OvMeetingNotifier::notify(int event, int kindMask)
{
    switch (event) {
    case WindowEvent_Minimized:
        m_state |= State_Minimized;
        break;
    case WindowEvent_Shown:
    case WindowEvent_Restored:
    case WindowEvent_RestoreRequested:
        m_state &= ~quint32(State_Minimized);
        break;
    case WindowEvent_CallCenterConnected:
        m_state |= State_CallCenterConnected;
        break;
    case WindowEvent_CallCenterClosed:
        m_state &= ~quint32(State_CallCenterConnected);
        break;
    default:
        break;
    }
    // Runs after the state update, so a listener that calls testState from inside notify sees the
    // new bits.
    if (m_listener)
        m_listener->notify(event, kindMask);
}

void OvMeetingNotifier::notifyData(int event, int kindMask)
{
    if (m_listener)
        m_listener->notifyData(event, kindMask);
}

bool OvMeetingNotifier::testState(int bits) const
{
    // With several bits given, one match is enough.
    return (m_state & quint32(bits)) != 0;
}

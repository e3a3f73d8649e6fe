/*
 * Keeps one cloud-recording state, six flags and the last call record, updated by direct calls and
 * by three bus events. The constructor subscribes, event() offers bus events to the slots before
 * QObject sees them, and the destructor unsubscribes.
 */
#include "recordmodel.h"

#include <quickapplication.h>
#include <rooksdkmetatypes.h>

RecordModel::RecordModel()
{
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigConfStateChanged"), -1);
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigSetCloudRecordState"), -1);
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigCloudReocordReset"), -1);
}

RecordModel::~RecordModel()
{
    QuickApplication::UnsubscribeEvent(this);
}

bool RecordModel::flag(int index) const
{
    return index >= 0 && index < FlagCount && m_flags[index];
}

void RecordModel::setFlag(int index, bool value)
{
    if (index >= 0 && index < FlagCount)
        m_flags[index] = value;
}

void RecordModel::setCloudRecordState(RookSDK::OvCloudRecordState state)
{
    m_state = state;
    // The model also subscribes to this event, so its own publication can come back; the slot only
    // stores the value and does not publish, which prevents a loop.
    QuickApplication::publishEvent(QByteArrayLiteral("sigSetCloudRecordState"), 0, state);
}

bool RecordModel::event(QEvent *event)
{
    return QuickApplication::dispatchEvent(this, event) || QObject::event(event);
}

void RecordModel::on_sigConfStateChanged(RookSDK::OvCallStateInfo info)
{
    m_callState = info;
}

void RecordModel::on_sigSetCloudRecordState(RookSDK::OvCloudRecordState state)
{
    m_state = state;
}

void RecordModel::on_sigCloudReocordReset(bool)
{
    m_state = RookSDK::OvCloudRecordState(0);
    for (bool &value : m_flags)
        value = false;
}

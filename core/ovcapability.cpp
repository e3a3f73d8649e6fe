/*
 * Holds the fixed id list the client declares and the ids the server last reported. Queries read
 * that stored report, and a report is stored in full before listeners are signalled, so a slot
 * that queries at once sees the new state.
 */
#include "ovcapability.h"

OvCapability *OvCapability::instance()
{
    static OvCapability *const capability = new OvCapability;
    return capability;
}

OvCapability::OvCapability()
    : clientCapabilities{2, 18, 21, 10, 6, 13, 1, 7, 15, 16, 27, 29, 30, 31, 32, 29, 24, 25}
{}

QVector<int> OvCapability::capabilityList() const
{
    return clientCapabilities;
}

bool OvCapability::hasCapability(int id) const
{
    return serverCapabilities.contains(id);
}

bool OvCapability::isReportSucceeded() const
{
    return lastResultCode == 0;
}

void OvCapability::capabilityMasks(QVector<qint64> &masks) const
{
    qint64 first = 0;
    qint64 second = 0;
    for (const int id : serverCapabilities) {
        // Id 30 sets bit 30 of the first mask; id 33 sets bit 2 of the second.
        if (id >= 0 && id <= 30)
            first |= qint64(1) << id;
        else if (id >= 31 && id <= 61)
            second |= qint64(1) << (id - 31);
    }
    masks.append(first);
    masks.append(second);
}

void OvCapability::onReportCapabilityResult(int code, const QVector<int> &capabilities)
{
    lastResultCode = code;
    if (!capabilities.isEmpty())
        serverCapabilities = capabilities;
    emit sigCapabilityUpdated();
}

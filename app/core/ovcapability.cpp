/*
 * Holds a fixed list of ids in one process-wide object; callers receive a copy, so changing theirs
 * leaves the list as it was.
 */
#include "ovcapability.h"

OvCapability *OvCapability::instance()
{
    static OvCapability *const capability = new OvCapability;
    return capability;
}

OvCapability::OvCapability()
    : m_clientCapabilities{2, 18, 21, 10, 6, 13, 1, 7, 15, 16, 27, 29, 30, 31, 32, 29, 24, 25}
{}

QVector<int> OvCapability::capabilityList() const
{
    return m_clientCapabilities;
}

bool OvCapability::hasCapability(int) const
{
    return false;
}

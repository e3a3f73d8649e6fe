#pragma once

#include "rooksdk.h"

#include <QMetaType>

// The member summary as the client's receivers take it: its figures without the member entries (a thousand
// in a large meeting), of which only the count is read. Each receiver on the GUI thread gets its own copy
// of what a signal carries, at every change of any member.
struct OvConfSummary
{
    RookSDK::OvConfInfo info; // its joinedMembers keeps its value, not its entries
    int joinedMemberCount = 0;

    static OvConfSummary of(const RookSDK::OvConfInfo &info);
};

Q_DECLARE_METATYPE(OvConfSummary)

/*
 * Keeps the exclusion requests in memory, in one function-local object that the static methods
 * share.
 */
#include "captureaffinity.h"

#include <QHash>

namespace {

struct AffinityRecord
{
    QHash<WId, bool> excluded;
    QList<QPair<WId, bool>> requests;
};

AffinityRecord &affinityRecord()
{
    static AffinityRecord record;
    return record;
}

} // namespace

void CaptureAffinity::setExcludedFromCapture(WId window, bool excluded)
{
    affinityRecord().excluded.insert(window, excluded);
    affinityRecord().requests.append({window, excluded});
}

bool CaptureAffinity::isExcludedFromCapture(WId window)
{
    return affinityRecord().excluded.value(window, false);
}

QList<QPair<WId, bool>> CaptureAffinity::requests()
{
    return affinityRecord().requests;
}

// Only the call list is emptied; the last state per window stays, so isExcludedFromCapture()
// answers as before.
void CaptureAffinity::clearRequests()
{
    affinityRecord().requests.clear();
}

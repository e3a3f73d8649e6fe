/*
 * Answers account lookups from one process-wide list by linear scan.
 */
#include "passwordcomplexitycache.h"

PasswordComplexityCache *PasswordComplexityCache::instance()
{
    static PasswordComplexityCache cache;
    return &cache;
}

PasswordComplexityRecord PasswordComplexityCache::find(const QString &account) const
{
    PasswordComplexityRecord result;
    for (const auto &record : m_records) {
        // No break on a match, so a later duplicate wins.
        if (record->account == account)
            result = *record;
    }
    return result;
}

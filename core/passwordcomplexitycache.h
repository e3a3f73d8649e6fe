#pragma once

#include <QString>

#include <memory>
#include <vector>

struct PasswordComplexityRecord
{
    QString account;
    QString secondText;
    bool flag1 = false;
    bool flag2 = false;
    bool isComplex = false;
};

// Per-account complexity flags for stored passwords, which cannot be tested themselves.
class PasswordComplexityCache
{
public:
    static PasswordComplexityCache *instance();

    // The last record of the account; an empty record when there is none.
    PasswordComplexityRecord find(const QString &account) const;

private:
    friend class PasswordComplexityCacheTest;
    PasswordComplexityCache() = default;
    std::vector<std::unique_ptr<PasswordComplexityRecord>> m_records;
};

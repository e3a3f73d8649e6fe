#include "upgradeversion.h"

#include <QStringList>

#include <tuple>

std::optional<UpgradeVersion> parseUpgradeVersion(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.isEmpty() || parts.size() > 4)
        return std::nullopt;
    int numbers[4] = {0, 0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        bool ok = !part.isEmpty();
        // toInt alone would also take a sign, as in "+5"; a number too large for an int passes
        // here and fails there.
        for (const QChar c : part)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const int value = ok ? part.toInt(&ok) : 0;
        if (!ok)
            return std::nullopt;
        numbers[i] = value;
    }
    return UpgradeVersion{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::optional<UpgradeVersion> ownUpgradeVersion(const QString &userDefined, const QString &application)
{
    if (const auto own = parseUpgradeVersion(userDefined))
        return own;
    return parseUpgradeVersion(application);
}

bool isNewerVersion(const UpgradeVersion &offered, const UpgradeVersion &own)
{
    return std::tie(offered.major, offered.minor, offered.patch, offered.build) >
           std::tie(own.major, own.minor, own.patch, own.build);
}

bool isBelowMinimumVersion(const UpgradeVersion &own, int minVersionCode)
{
    if (minVersionCode <= 0)
        return false;
    // 31205 gives 3, 12 and 5, so an own version of 3.12.4 lies below it and 3.12.5 does not.
    const int major = minVersionCode / 10000;
    const int minor = minVersionCode / 100 % 100;
    const int patch = minVersionCode % 100;
    return std::tie(own.major, own.minor, own.patch) < std::tie(major, minor, patch);
}

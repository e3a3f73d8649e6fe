/*
 * Forwards configuration reads and default rebuilds to two function pointers installed from above,
 * so this layer need not link against their owner. Each pointer is atomic and loaded once per
 * call, so the null test and the call use the same one.
 */
#include "cloudconfigaccess.h"

#include "applanguage.h"

#include <atomic>

namespace {
std::atomic<QString (*)(const QString &)> g_value{nullptr};
std::atomic<void (*)()> g_reloadDefaults{nullptr};
} // namespace

void installCloudConfigAccess(const CloudConfigAccess &access)
{
    // Two separate stores: a concurrent reader may briefly see only the first.
    g_value.store(access.value);
    g_reloadDefaults.store(access.reloadDefaults);
}

QString cloudConfigValue(const QString &key)
{
    const auto value = g_value.load();
    return value ? value(key) : QString();
}

void reloadCloudConfigDefaults()
{
    if (const auto reload = g_reloadDefaults.load())
        reload();
}

QString appNameKeyForLanguage(const QString &language)
{
    if (language == QLatin1String("en_US") || language == QLatin1String("en-US"))
        return QStringLiteral("appNameEn");
    if (language == QLatin1String("zh_TW") || language == QLatin1String("zh-TW"))
        return QStringLiteral("appNameTw");
    return QStringLiteral("appNameCn");
}

QString localizedAppName()
{
    return cloudConfigValue(appNameKeyForLanguage(currentAppLanguage()));
}

/*
 * Keeps three connection values in public members of a single object, which the first instance()
 * call builds and fills from the store. load() prefers a stored value; an empty one is replaced by
 * its default, which is also written to the store. Callers may change the members directly, and
 * updateRestServer() then signals the resulting address and stores all three values.
 */
#include "uiconfig.h"

#include "buildsettings.h"
#include "cachekeys.h"
#include "ovcache.h"

namespace {
const QString kDefaultHttpPort = QStringLiteral("7001");
const QString kDefaultHttpsPort = QStringLiteral("7443");

void loadMember(QString &member, const QString &key, const QString &fallback)
{
    member = OvCache::instance()->getString(key);
    if (member.isEmpty()) {
        member = fallback;
        OvCache::instance()->set(member, key);
    }
}
} // namespace

UIConfig *UIConfig::instance()
{
    static UIConfig config;
    return &config;
}

UIConfig::UIConfig()
{
    setDefaults();
    load();
}

QString UIConfig::defaultServerName()
{
    return QStringLiteral(TAMARO_DEFAULT_SERVER_NAME);
}

void UIConfig::setDefaults()
{
    serverName = defaultServerName();
    httpPort = kDefaultHttpPort;
    httpsPort = kDefaultHttpsPort;
}

void UIConfig::load()
{
    loadMember(serverName, cacheKeyServerConfigServerName(), defaultServerName());
    loadMember(httpPort, cacheKeyServerConfigHttpPort(), kDefaultHttpPort);
    loadMember(httpsPort, cacheKeyServerConfigHttpsPort(), kDefaultHttpsPort);
}

// Drops changes made to the members only: load() reads the store again, and values kept there win
// over the defaults.
void UIConfig::reset()
{
    setDefaults();
    load();
}

QString UIConfig::getServerName()
{
    const QString stored = OvCache::instance()->getString(cacheKeyServerConfigServerName());
    if (!stored.isEmpty())
        return stored;
    OvCache::instance()->set(serverName, cacheKeyServerConfigServerName());
    return defaultServerName();
}

bool UIConfig::isZoneServer() const
{
    return serverName.contains(QStringLiteral(TAMARO_CLOUD_ZONE_DOMAIN));
}

// Only signals the address; the members and the store keep the private server's values.
void UIConfig::useCloudServer()
{
    emit restServerUpdateRequested(QStringLiteral(TAMARO_CLOUD_REST_HOST));
}

void UIConfig::setPendingServerUpdate(bool pending)
{
    pendingServerUpdate = pending;
}

QString UIConfig::restServerAddress() const
{
    QString host = serverName;
    // An IPv6 address has colons of its own, so the brackets set the port apart: "::1" with port
    // 7443 gives "[::1]:7443".
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return host + QLatin1Char(':') + httpsPort;
}

void UIConfig::updateRestServer()
{
    emit restServerUpdateRequested(restServerAddress());
    OvCache::instance()->set(serverName, cacheKeyServerConfigServerName());
    OvCache::instance()->set(httpPort, cacheKeyServerConfigHttpPort());
    OvCache::instance()->set(httpsPort, cacheKeyServerConfigHttpsPort());
}

// Parameters of the embedded web pages that need the signed-in user's identity.

#include "rooksdkadaptor.h"

#include "cachekeys.h"
#include "edition.h"
#include "jsoncodec.h"
#include "ovcache.h"
#include "rooksdkconvert.h"

#include <QUrl>
#include <QVariantMap>

namespace {

using QueryItems = QVector<QPair<QString, QString>>;

// Every value is percent-encoded, so "&", "#", "+" or "%" in a value cannot change the query; a value not
// known yet is written as "key=", never as a bare key.
QString encodedQuery(const QueryItems &items)
{
    QStringList pairs;
    for (const auto &item : items)
        pairs << item.first + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(item.second));
    return pairs.join(QLatin1Char('&'));
}

QString storedServerName()
{
    return OvCache::instance()->getString(cacheKeyServerConfigServerName());
}

} // namespace

QString RookSdkAdaptor::getQuizH5UrlParam() const
{
    const RookSDK::OvServerConfig server = serverConfig();
    QString host =
        server.serverHost.empty() ? storedServerName() : RookSdkConvert::fromUtf8(server.serverHost);
    host.remove(QStringLiteral("https://"));
    host.remove(QStringLiteral("http://"));
    QString locale;
    {
        QMutexLocker locker(&m_stateMutex);
        locale = m_currentLocale;
    }
    return encodedQuery({{QStringLiteral("h"), host},
                         {QStringLiteral("uid"), QString::number(userId.load())},
                         {QStringLiteral("sk"), getSecurityKey()},
                         {QStringLiteral("deviceId"), deviceId.get()},
                         {QStringLiteral("deviceType"), QStringLiteral("5")},
                         {QStringLiteral("locale"), locale},
                         {QStringLiteral("version"), buildNumber()}});
}

QString RookSdkAdaptor::getIMH5Url() const
{
    const RookSDK::OvServerConfig server = serverConfig();
    QString host;
    if (!server.imServer.empty())
        host = RookSdkConvert::fromUtf8(server.imServer)
                   .replace(QStringLiteral("wss://"), QStringLiteral("https://"));
    else if (!server.serverHost.empty())
        host = RookSdkConvert::fromUtf8(server.serverHost);
    else
        host = storedServerName();
    const auto hidden = [this](int capability) {
        return m_hasCapability(capability) ? QStringLiteral("false") : QStringLiteral("true");
    };
    return RookSdkConvert::fromUtf8(server.imPageUrl) + QLatin1Char('?') +
           encodedQuery({{QStringLiteral("h"), host},
                         {QStringLiteral("securityKey"), getSecurityKey()},
                         {QStringLiteral("hideFile"), hidden(RookSDK::OvAbilityIMSendDocument)},
                         {QStringLiteral("hideImage"), hidden(RookSDK::OvAbilityIMSendImage)}});
}

QString RookSdkAdaptor::getApiGatewayParams()
{
    QVariantMap params;
    {
        QMutexLocker locker(&m_stateMutex);
        params.insert(QStringLiteral("access_token"), QString::fromUtf8(m_gatewayAccessToken));
        params.insert(QStringLiteral("signSecret"), QString::fromUtf8(m_gatewaySignSecret));
        params.insert(QStringLiteral("securityKey"), m_securityKey);
        QString agent = QString::fromUtf8(m_userAgent);
        if (!agent.isEmpty())
            agent += QLatin1Char('&');
        params.insert(QStringLiteral("ua"), agent + QStringLiteral("OvClientVersion=") + buildNumber());
    }
    params.insert(QStringLiteral("clientId"), QString::fromUtf8(m_startup.appCredentialA));
    params.insert(QStringLiteral("clientType"), QString::fromUtf8(m_startup.clientType));
    writeEngineLog("RookSdkAdaptor::getApiGatewayParams");
    return QString::fromLatin1(serializeJson(params).toBase64());
}

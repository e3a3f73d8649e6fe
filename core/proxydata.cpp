/*
 * Converts proxy settings between ProxyData and two JSON texts in the settings store. The type
 * member means a protocol for the network page but an HTTP kind for the older record, so a record
 * has to be stored by the counterpart of the function that loaded it. Loading for the page falls
 * back from the newer text to the older one, and start-up loading turns a single protocol back
 * into the older kinds.
 */
#include "proxydata.h"

#include "cachekeys.h"
#include "jsoncodec.h"
#include "ovcache.h"

#include <QVariantMap>

namespace {
QVariantMap objectOf(const QString &text)
{
    // Anything but a JSON object becomes an empty map, from which members read as 0, false or
    // empty text.
    return parseJson(text).toMap();
}

// The members both records share, read from one JSON object.
void readSharedMembers(ProxyData &record, const QVariantMap &object)
{
    // The kind members are left to the callers, because the two records name and number them
    // differently.
    record.host = object.value(QStringLiteral("host")).toString();
    record.port = object.value(QStringLiteral("port")).toInt();
    record.udpHost = object.value(QStringLiteral("udpHost")).toString();
    record.udpPort = object.value(QStringLiteral("udpPort")).toInt();
    record.socks5Host = object.value(QStringLiteral("socks5Host")).toString();
    record.socks5Port = object.value(QStringLiteral("socks5Port")).toInt();
    record.username = object.value(QStringLiteral("username")).toString();
    record.password = object.value(QStringLiteral("password")).toString();
    record.authChecked = object.value(QStringLiteral("authChecked")).toBool();
    record.displayName = object.value(QStringLiteral("displayName")).toString();
}
} // namespace

void ProxyData::readOlderRecord(const QString &text)
{
    if (text.isEmpty())
        return;
    const QVariantMap object = objectOf(text);
    type = object.value(QStringLiteral("type")).toInt();
    udpType = object.value(QStringLiteral("udpType")).toInt();
    socks5Type = object.value(QStringLiteral("socks5Type")).toInt();
    readSharedMembers(*this, object);
}

QString ProxyData::olderRecordText() const
{
    const QVariantMap object{
        {QStringLiteral("type"), type},
        {QStringLiteral("host"), host},
        {QStringLiteral("port"), port},
        {QStringLiteral("udpType"), udpType},
        {QStringLiteral("udpHost"), udpHost},
        {QStringLiteral("udpPort"), udpPort},
        {QStringLiteral("socks5Type"), socks5Type},
        {QStringLiteral("socks5Host"), socks5Host},
        {QStringLiteral("socks5Port"), socks5Port},
        {QStringLiteral("username"), username},
        {QStringLiteral("password"), password},
        {QStringLiteral("authChecked"), authChecked},
        {QStringLiteral("displayName"), displayName},
    };
    return QString::fromUtf8(serializeJson(object));
}

QString ProxyData::newerRecordText() const
{
    if (type == NoProxy)
        return QString();
    const QVariantMap object{
        {QStringLiteral("proxyType"), type},
        {QStringLiteral("host"), host},
        {QStringLiteral("port"), port},
        {QStringLiteral("udpHost"), udpHost},
        {QStringLiteral("udpPort"), udpPort},
        {QStringLiteral("socks5Host"), socks5Host},
        {QStringLiteral("socks5Port"), socks5Port},
        {QStringLiteral("username"), username},
        {QStringLiteral("password"), password},
        {QStringLiteral("authChecked"), authChecked},
        {QStringLiteral("displayName"), displayName},
    };
    return QString::fromUtf8(serializeJson(object));
}

ProxyData loadNetPageProxyData()
{
    ProxyData record;
    const QString newer = OvCache::instance()->getString(cacheKeyNewsettingProxy());
    if (!newer.isEmpty()) {
        const QVariantMap object = objectOf(newer);
        record.type = object.value(QStringLiteral("proxyType")).toInt();
        readSharedMembers(record, object);
    }
    const QString older = OvCache::instance()->getString(cacheKeyProxy());
    // Also reached when the newer text exists but gives protocol 0; the shared members read from
    // it are then overwritten below.
    if (record.type == ProxyData::NoProxy && !older.isEmpty()) {
        const QVariantMap object = objectOf(older);
        // Later checks overwrite earlier ones, which sets the precedence: udpType 1 with
        // socks5Type 1 and type 0 ends as Socks5, while type 2 in the same record ends as System.
        if (object.value(QStringLiteral("udpType")).toInt() != 0)
            record.type = ProxyData::MediaForward;
        if (object.value(QStringLiteral("socks5Type")).toInt() != 0)
            record.type = ProxyData::Socks5;
        const int httpKind = object.value(QStringLiteral("type")).toInt();
        if (httpKind != 0)
            record.type = httpKind == 2 ? ProxyData::System : ProxyData::Http;
        readSharedMembers(record, object);
    }
    return record;
}

void storeNetPageProxyData(const ProxyData &record)
{
    OvCache::instance()->set(record.newerRecordText(), cacheKeyNewsettingProxy());
    // Without this, choosing no proxy would leave the newer text empty and the next load would
    // bring the older proxy back.
    OvCache::instance()->set(QString(), cacheKeyProxy());
}

ProxyData loadOlderProxyData()
{
    ProxyData record;
    record.readOlderRecord(OvCache::instance()->getString(cacheKeyProxy()));
    return record;
}

void storeOlderProxyData(const ProxyData &record)
{
    OvCache::instance()->set(record.olderRecordText(), cacheKeyProxy());
}

ProxyData loadStartupProxyData()
{
    const ProxyData chosen = loadNetPageProxyData();
    // The newer text is tested as well because the chosen protocol may itself come from the older
    // record. Returning that record as stored keeps kinds set side by side, such as SOCKS5 with
    // media forwarding, which the conversion reduces to one.
    if (OvCache::instance()->getString(cacheKeyNewsettingProxy()).isEmpty() ||
        chosen.type == ProxyData::NoProxy)
        return loadOlderProxyData();
    ProxyData record;
    switch (chosen.type) {
    case ProxyData::Http:
    case ProxyData::System:
        // Protocol System is 3 but HTTP kind 2. Members outside the chosen protocol keep their
        // defaults, so the other two kinds stay off.
        record.type = chosen.type == ProxyData::Http ? 1 : 2;
        record.host = chosen.host;
        record.port = chosen.port;
        break;
    case ProxyData::Socks5:
        record.socks5Type = 1;
        record.socks5Host = chosen.socks5Host;
        record.socks5Port = chosen.socks5Port;
        record.username = chosen.username;
        record.password = chosen.password;
        break;
    case ProxyData::MediaForward:
        record.udpType = 1;
        record.udpHost = chosen.udpHost;
        record.udpPort = chosen.udpPort;
        break;
    default:
        break;
    }
    return record;
}

int proxyPortFromText(const QString &text)
{
    // Five characters are enough for 65535 and keep the number far below int overflow. Leading
    // zeros count: "00080" gives 80, "000080" gives 0.
    if (text.isEmpty() || text.size() > 5)
        return 0;
    // toInt alone would also accept a sign or surrounding spaces, as in "+80".
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    const int port = text.toInt();
    // Digits alone can still be out of range: "0" and "70000" both end as 0.
    return port >= 1 && port <= 65535 ? port : 0;
}

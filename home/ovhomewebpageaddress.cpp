/*
 * Builds and takes apart the web addresses of the home window's pages by text, QUrl and QUrlQuery,
 * and makes the short scripts that hand messages to a page. The my-meetings, contacts and folder
 * builders append "&name=value" to a base that must already carry a query, putting the language in
 * place of "zh-CN". The version item is added separately through QUrl, which keeps it ahead of a
 * "#" route. Link parsers return empty fields for what a link lacks, and the script makers return
 * an empty string for a callback name they refuse. No function here keeps state between calls,
 * apart from constant patterns.
 */
#include "ovhomewebpageaddress.h"

#include <ovcapability.h>

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <cstring>

namespace {
// Starts with "&", so it can only follow an address that already has a query; for an excluded code
// nothing at all is appended.
QString addressCustomerItem(const QString &customerCode)
{
    return customerCodeInAddress(customerCode) ? QStringLiteral("&customizedkey=") + customerCode : QString();
}

QString linkFirstItem(const QUrlQuery &query, const char *name)
{
    return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}
} // namespace

// The comparison is exact and case-sensitive; any other code, even an empty one, goes into the
// address.
bool customerCodeInAddress(const QString &customerCode)
{
    return customerCode != QLatin1String("tamaro") && customerCode != QLatin1String("duzezadev");
}

QString myMeetingsAddress(const OvMyMeetingsAddressInput &input, const QString &kind)
{
    QString language = input.language;
    // The base address spells languages with a hyphen, so "en_US" must become "en-US" before it
    // takes the place of "zh-CN". A base without "zh-CN" stays as it is.
    language.replace(QLatin1Char('_'), QLatin1Char('-'));
    QString address = input.base;
    address.replace(QLatin1String("zh-CN"), language);
    address += QLatin1String("&hideScheduleShare=true");
    if (input.createRestricted)
        address += QLatin1String("&hideScheduleCreate=true");
    address += addressCustomerItem(input.customerCode);
    if (!input.showCreateMeeting)
        address += QLatin1String("&hideCreateMeeting=true");
    if (!input.enableMeetingShare)
        address += QLatin1String("&hideMeetingShare=true");
    if (!input.showContact)
        address += QLatin1String("&hideContact=true");
    address += QLatin1String("&abilities=") + input.abilities;
    // Both values go in with a single arg() call, so a "%2" inside the live domain is not taken
    // for a placeholder.
    address += QStringLiteral("&h=%1&p=%2").arg(input.liveDomain, input.host);
    // The route comes last because everything after "#" belongs to the fragment; an item appended
    // later as text would no longer be part of the query. An unknown kind adds no route.
    if (kind == QLatin1String("allMeeting"))
        address += QLatin1String("#/schedule");
    else if (kind == QLatin1String("scheduleMeeting"))
        address += QLatin1String("#/createSchedule");
    else if (kind == QLatin1String("template"))
        address += QLatin1String("#/template");
    else if (kind == QLatin1String("live"))
        address += QLatin1String("#/LiveInformation");
    return address;
}

QString contactsAddress(const QString &base, const QString &language, const QString &customerCode)
{
    QString address = base;
    address.replace(QLatin1String("zh-CN"), language);
    return address + addressCustomerItem(customerCode);
}

QString folderAddress(const QString &base, const QString &language, const QString &customerCode,
                      bool showContact, bool sortByCleanTime)
{
    QString address = base;
    address.replace(QLatin1String("zh-CN"), language);
    address += addressCustomerItem(customerCode);
    if (!showContact)
        address += QLatin1String("&hideContact=true");
    if (sortByCleanTime)
        address += QLatin1String("&sort=cleanTime");
    return address;
}

// Old version items go first, so a repeated call does not pile them up: "?version=1&a=2#/schedule"
// with build 77 becomes "?a=2&version=77#/schedule".
QString withVersionItem(const QString &address, const QString &buildNumber)
{
    QUrl url(address, QUrl::TolerantMode);
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("version"));
    query.addQueryItem(QStringLiteral("version"), buildNumber);
    url.setQuery(query);
    return url.toString();
}

// The brackets and commas are encoded along with the list: masks 1 and 2 give "%5B1%2C2%5D", and
// no masks give "%5B%5D".
QString abilitiesParam(const QVector<qint64> &masks)
{
    QStringList numbers;
    for (const qint64 mask : masks)
        numbers << QString::number(mask);
    const QString list = QLatin1Char('[') + numbers.join(QLatin1Char(',')) + QLatin1Char(']');
    return QString::fromLatin1(QUrl::toPercentEncoding(list));
}

QString abilitiesParam()
{
    QVector<qint64> masks;
    OvCapability::instance()->capabilityMasks(masks);
    return abilitiesParam(masks);
}

// QUrl lowercases scheme and host, so the comparisons hold however the link writes them. The id
// and password are read before the kind is known, and the last branch clears them again, so a None
// result carries no values.
OvHomeMeetingLink parseMeetingLink(const QString &link)
{
    OvHomeMeetingLink result;
    const QUrl url(link, QUrl::TolerantMode);
    if (url.scheme() != QLatin1String("tamaro"))
        return result;
    const QUrlQuery query(url);
    const QString host = url.host();
    result.scheduledMeetingId = linkFirstItem(query, "scheduledMeetingId");
    result.password = linkFirstItem(query, "password");
    if (host == QLatin1String("call") || host == QLatin1String("calluserroom")) {
        result.kind = OvHomeMeetingLink::Call;
        const QString number = linkFirstItem(query, "number");
        const QString uid = linkFirstItem(query, "uid");
        // A number counts only for "call" and wins over a uid; "calluserroom" looks at the uid
        // alone. The page may write a missing country code as the text "null", which must not end
        // up in the number: cCode=86 and number=123 give "86123", cCode=null gives "123". With
        // neither number nor uid the kind is still Call and callNumber stays empty.
        if (host == QLatin1String("call") && !number.isEmpty()) {
            const QString countryCode = linkFirstItem(query, "cCode");
            result.callNumber = countryCode == QLatin1String("null") ? number : countryCode + number;
        } else if (!uid.isEmpty()) {
            result.callNumber = QStringLiteral("uid=%1").arg(uid);
        }
        result.startTime = linkFirstItem(query, "startTime");
    } else if (host == QLatin1String("hostmeeting")) {
        result.kind = OvHomeMeetingLink::HostMeeting;
        result.meetingNumber = linkFirstItem(query, "number");
        result.title = linkFirstItem(query, "title");
    } else {
        result.scheduledMeetingId.clear();
        result.password.clear();
    }
    return result;
}

// The callback is inserted as code and not as a string, so its name is checked before anything is
// built; a dotted name is refused here, unlike in callbackScript().
QString messageScript(const QString &json, const QString &callback)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plainName.match(callback).hasMatch())
        return QString();
    QString quoted;
    quoted.reserve(json.size() + 8);
    for (const QChar c : json) {
        switch (c.unicode()) {
        // The script engine reads the literal once before the page sees the text, so a JSON escape
        // such as \n needs its backslash doubled to reach the JSON parser intact.
        case '\\':
            quoted += QLatin1String("\\\\");
            break;
        case '\'':
            quoted += QLatin1String("\\'");
            break;
        case '\n':
            quoted += QLatin1String("\\n");
            break;
        case '\r':
            quoted += QLatin1String("\\r");
            break;
        // These two separators count as line ends in older JavaScript and would break off a quoted
        // literal, just as a raw newline does.
        case 0x2028:
            quoted += QLatin1String("\\u2028");
            break;
        case 0x2029:
            quoted += QLatin1String("\\u2029");
            break;
        default:
            quoted += c;
            break;
        }
    }
    // One arg() call fills both places, so a "%1" in the message text stays as written.
    return QStringLiteral("window.%1('%2');").arg(callback, quoted);
}

QString callbackScript(const QString &callback)
{
    static const QRegularExpression dottedName(QStringLiteral("^([A-Za-z_][A-Za-z0-9_.]*)(\\(\\))?$"));
    const QRegularExpressionMatch match = dottedName.match(callback);
    // The pattern lets dots stand anywhere after the first character, so a trailing or doubled dot
    // is refused here. The capture leaves out "()": "a.b" and "a.b()" both give "window.a.b();".
    if (!match.hasMatch() || match.captured(1).endsWith(QLatin1Char('.')) ||
        match.captured(1).contains(QLatin1String("..")))
        return QString();
    return QStringLiteral("window.%1();").arg(match.captured(1));
}

bool folderLoadShown(bool ok, const QString &currentUrl, bool online)
{
    // A failed load still counts as shown on these two routes; "/buildMyFolder" does not contain
    // "/myFolder" because of its capital M, and counts only while online.
    if (ok || currentUrl.contains(QLatin1String("#/shareFolder")) ||
        currentUrl.contains(QLatin1String("/myFolder")))
        return true;
    return currentUrl.contains(QLatin1String("/buildMyFolder")) && online;
}

// The horizontal centre is the anchor's in both cases. An anchor at left 100, 800 wide, and a
// window 600 wide give x = 100 + 400 - 300 = 200. If the window is 700 high over an anchor of 500,
// on a screen area from 0 to 1000, y = 0 + 500 - 350 = 150.
QPoint popOverPosition(const QRect &anchor, const QRect &screenAvailable, const QSize &window)
{
    const int x = anchor.left() + anchor.width() / 2 - window.width() / 2;
    if (anchor.height() < window.height())
        return {x, screenAvailable.top() + screenAvailable.height() / 2 - window.height() / 2};
    return {x, anchor.top() + anchor.height() / 2 - window.height() / 2};
}

QString addressWithoutValue(const QString &address, const QString &item)
{
    QUrl url(address, QUrl::TolerantMode);
    const QUrlQuery query(url);
    // Without the item the text is returned untouched, since a round trip through QUrl could spell
    // it differently.
    if (!url.hasQuery() || !query.hasQueryItem(item))
        return address;
    // The item's name stays, with an empty value.
    QStringList items;
    // The items are rebuilt in their encoded form, so the other values keep their escapes:
    // "?key=abc&x=1" without "key" becomes "?key=&x=1".
    for (const auto &pair : query.queryItems(QUrl::FullyEncoded))
        items << pair.first + QLatin1Char('=') + (pair.first == item ? QString() : pair.second);
    url.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    return url.toString();
}

namespace {
// Takes the last of repeated items, where linkFirstItem() takes the first; a missing item gives an
// empty string.
QString liveLastItem(const QUrlQuery &query, const char *name)
{
    const QStringList values = query.allQueryItemValues(QLatin1String(name), QUrl::FullyDecoded);
    return values.isEmpty() ? QString() : values.last();
}

QString liveEncodedItem(const QString &name, const QString &value)
{
    return name + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString liveManagerServer(const QString &prefix, const QString &serverName, bool privateBuild,
                          const QString &httpsPort, const QString &httpPort)
{
    const bool hasScheme =
        serverName.contains(QLatin1String("http://")) || serverName.contains(QLatin1String("https://"));
    if (privateBuild) {
        // The chat page's scheme is used for a server name that brings none of its own.
        const QString scheme = prefix.left(prefix.indexOf(QLatin1String("://")));
        QUrl url(hasScheme ? serverName : scheme + QLatin1String("://") + serverName);
        if (url.port() == -1)
            url.setPort(httpsPort.toInt());
        // Over http the https port is wrong, whether it was just filled in or came with the name.
        // With the default ports, "srv" and "srv:7443" both end at 7001, while "srv:9000" keeps
        // its port.
        if (scheme == QLatin1String("http") && url.port() == httpsPort.toInt())
            url.setPort(httpPort.toInt());
        return url.toString();
    }
    QUrl url(hasScheme ? serverName : QLatin1String("https://") + serverName);
    QString host = url.host();
    // Only the host is changed, so "zone" in a path stays: "zone1" becomes "cloud1".
    url.setHost(host.replace(QLatin1String("zone"), QLatin1String("cloud")));
    return url.toString();
}

QString liveManagerAddress(const OvLiveManagerInput &input)
{
    const int mark = input.requestUrl.indexOf(QLatin1Char('?'));
    QString prefix = mark < 0 ? input.requestUrl : input.requestUrl.left(mark);
    // Only the path segment is exchanged; a prefix without it is kept and still gets the manager's
    // items.
    const int chat = prefix.indexOf(QLatin1String("/nop/live/chat"));
    if (chat >= 0)
        prefix.replace(chat, int(std::strlen("/nop/live/chat")), QLatin1String("/nop/live/liveManage"));
    // The values come from the query of the whole request address, since the prefix was cut at the
    // "?".
    const QUrlQuery query(QUrl(input.requestUrl, QUrl::TolerantMode));
    const QString server =
        liveManagerServer(prefix, input.serverName, input.privateBuild, input.httpsPort, input.httpPort);
    const QStringList items = {
        liveEncodedItem(QStringLiteral("livingNo"), liveLastItem(query, "conferenceNumber")),
        liveEncodedItem(QStringLiteral("action"), QStringLiteral("start")),
        liveEncodedItem(QStringLiteral("liveId"), liveLastItem(query, "liveId")),
        liveEncodedItem(QStringLiteral("version"), liveLastItem(query, "version")),
        liveEncodedItem(QStringLiteral("customizedkey"), QString()),
        liveEncodedItem(QStringLiteral("userInEnterprise"), liveLastItem(query, "userInEnterprise")),
        liveEncodedItem(QStringLiteral("securityKey"), input.securityKey),
        QStringLiteral("random%1=1").arg(input.random),
        liveEncodedItem(QStringLiteral("locale"), input.language),
        liveEncodedItem(QStringLiteral("h"), server),
    };
    return prefix + QLatin1Char('?') + items.join(QLatin1Char('&'));
}

// The number is read for every action, the live id only for "start".
OvLiveMeetingLink parseLiveMeetingLink(const QString &requestUrl)
{
    const QUrlQuery query(QUrl(requestUrl, QUrl::TolerantMode));
    OvLiveMeetingLink link;
    link.livingNo = liveLastItem(query, "livingNo");
    if (liveLastItem(query, "action") == QLatin1String("start"))
        link.liveId = liveLastItem(query, "liveId");
    return link;
}

QString livePlaybackAddress(const QString &requestUrl)
{
    static const QString marker = QStringLiteral("ameral-playback://rookaction/?m=");
    const int at = requestUrl.indexOf(marker);
    // Everything after the first marker is taken as written, without decoding, further "&" items
    // included.
    return at < 0 ? QString() : requestUrl.mid(at + marker.size());
}

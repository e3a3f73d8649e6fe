#include "schemelink.h"

#include <logging.h>

#include <QUrlQuery>

namespace {
QString linkWord(const QUrl &url)
{
    if (!url.host().isEmpty())
        return url.host().toLower();
    const QStringList parts = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.first().toLower();
}

QString queryValue(const QUrlQuery &query, const char *name)
{
    return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

// The address a link carries Base64-encoded in its "url" parameter; empty when it does not decode.
QString base64Address(const QUrlQuery &query)
{
    const QByteArray encoded = queryValue(query, "url").toUtf8();
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (encoded.isEmpty() || !decoded) {
        logMessage("UI", 1, "%s: refused a link whose address does not decode",
                   "MySchemeHandler::requestStarted");
        return QString();
    }
    return QString::fromUtf8(*decoded);
}

// The country code before a call number: digits only. Pages fill an unknown one with "null" or
// "undefined", which would be dialled.
QString countryCode(const QUrlQuery &query)
{
    const QString code = queryValue(query, "cCode");
    for (const QChar c : code) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    }
    return code;
}

// Call number and scheduled-meeting id of a "tamaro" call link.
QString tamaroCallNumber(const QUrlQuery &query)
{
    const QString number = queryValue(query, "number");
    if (!number.isEmpty())
        return countryCode(query) + number;
    const QString uid = queryValue(query, "uid");
    return uid.isEmpty() ? QString() : QStringLiteral("uid=") + uid;
}
} // namespace

QVector<SchemeLinkSignal> parseSchemeLink(const QUrl &url)
{
    QVector<SchemeLinkSignal> signalList;
    if (!url.isValid())
        return signalList;
    const QString scheme = url.scheme();
    const QString text = url.toString();
    const QUrlQuery query(url);
    const QString word = linkWord(url);
    QString callNumber;
    QString meetingNumber;
    QString name;
    QString scheduledId;

    if (scheme == QLatin1String("ameral-call")) {
        callNumber = queryValue(query, "rookNumber");
        if (query.hasQueryItem(QStringLiteral("livingNo")))
            signalList.append({SchemeLinkSignal::LiveStart, {text}});
    } else if (scheme == QLatin1String("ameral-controlmeeting")) {
        meetingNumber = queryValue(query, "conferenceRoomNumber");
        name = queryValue(query, "title");
        scheduledId = queryValue(query, "scheduledMeetingId");
    } else if (scheme == QLatin1String("ameral-controllive")) {
        signalList.append({SchemeLinkSignal::LiveCompereStart, {text}});
    } else if (scheme == QLatin1String("ameral-playback")) {
        signalList.append({SchemeLinkSignal::LivePlayback, {text}});
    } else if (scheme == QLatin1String("ameral-open")) {
        if (word == QLatin1String("open")) {
            const QString address = base64Address(query);
            if (!address.isEmpty())
                signalList.append({SchemeLinkSignal::VideoPreview, {address}});
        }
    } else if (scheme == QLatin1String("tamaro")) {
        if (word == QLatin1String("noticeparent")) {
            signalList.append({SchemeLinkSignal::NoticeParentCallback,
                               {text, queryValue(query, "callback"), queryValue(query, "fromPage")}});
        } else if (word == QLatin1String("call")) {
            callNumber = tamaroCallNumber(query);
            scheduledId = queryValue(query, "scheduledMeetingId");
        } else if (word == QLatin1String("hostmeeting")) {
            meetingNumber = queryValue(query, "number");
            name = queryValue(query, "title");
            scheduledId = queryValue(query, "scheduledMeetingId");
        } else if (word == QLatin1String("openbrowser")) {
            const QString address = base64Address(query);
            if (!address.isEmpty())
                signalList.append({SchemeLinkSignal::FileDownloadUrl, {address}});
        } else if (word == QLatin1String("thridauth")) {
            signalList.append({SchemeLinkSignal::ThirdLogin, {text}});
        } else if (word == QLatin1String("notice-center")) {
            bool numeric = false;
            const int height = queryValue(query, "height").toInt(&numeric);
            signalList.append(
                {SchemeLinkSignal::AnnouncementWebHeight, {QString::number(numeric ? height : 0)}});
        } else if (word == QLatin1String("open-message")) {
            signalList.append(SchemeLinkSignal{SchemeLinkSignal::OpenNotificationCenter, {}});
        }
    }
    if (!callNumber.isEmpty())
        signalList.append({SchemeLinkSignal::MeetingStart, {callNumber, scheduledId}});
    if (!meetingNumber.isEmpty())
        signalList.append({SchemeLinkSignal::CompereStart, {scheduledId, meetingNumber, name}});
    return signalList;
}

bool isTrustedLinkInitiator(const QUrl &initiator, const QStringList &trustedHosts)
{
    const QString scheme = initiator.scheme();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc"))
        return true;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString host = initiator.host();
    return !host.isEmpty() && trustedHosts.contains(host, Qt::CaseInsensitive);
}

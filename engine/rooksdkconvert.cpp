#include "rooksdkconvert.h"

#include <QCoreApplication>
#include <QTextCodec>

namespace RookSdkConvert {

namespace {

QTextCodec *gbkCodec()
{
    static QTextCodec *const codec = QTextCodec::codecForName("GBK");
    return codec;
}

bool isSecretQueryName(const QString &name)
{
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("token")) || lower.contains(QLatin1String("password")) ||
           lower.contains(QLatin1String("pwd")) || lower.contains(QLatin1String("secret")) ||
           lower.contains(QLatin1String("key")) || lower.contains(QLatin1String("credential")) ||
           lower.contains(QLatin1String("auth")) || lower == QLatin1String("sk");
}

// "a=1&token=x" with the values of secret names masked.
QString redactedItems(const QString &query)
{
    QStringList items = query.split(QLatin1Char('&'));
    for (QString &item : items) {
        const int equals = item.indexOf(QLatin1Char('='));
        if (equals > 0 && isSecretQueryName(item.left(equals)))
            item = item.left(equals + 1) + QStringLiteral("***");
    }
    return items.join(QLatin1Char('&'));
}

// "scheme://user:password@host/..." carries its credentials before the host.
QString withoutUserInfo(const QString &url)
{
    const int schemeEnd = url.indexOf(QLatin1String("://"));
    if (schemeEnd < 0)
        return url;
    const int authorityStart = schemeEnd + 3;
    int authorityEnd = url.size();
    for (const QChar end : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int at = url.indexOf(end, authorityStart);
        if (at >= 0 && at < authorityEnd)
            authorityEnd = at;
    }
    const int userInfoEnd = url.lastIndexOf(QLatin1Char('@'), authorityEnd - 1);
    if (userInfoEnd < authorityStart)
        return url;
    return url.left(authorityStart) + QStringLiteral("***") + url.mid(userInfoEnd);
}

} // namespace

QString fromUtf8(const RookSDK::OvString &text)
{
    return QString::fromUtf8(text.c_str());
}

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

QString fromLatin1(const RookSDK::OvString &text)
{
    return QString::fromLatin1(text.c_str());
}

QString fromLocal8Bit(const RookSDK::OvString &text)
{
    return QString::fromLocal8Bit(text.c_str());
}

QString fromLocal8Bit(const char *text)
{
    return QString::fromLocal8Bit(text ? text : "");
}

std::string toStdString(const char *text)
{
    return std::string(text ? text : "");
}

QStringList toStringList(const RookSDK::OvArray<RookSDK::OvString> &list)
{
    QStringList result;
    result.reserve(list.size());
    for (const RookSDK::OvString &text : list)
        result.append(fromUtf8(text));
    return result;
}

QByteArray toGbk(const QString &text)
{
    QTextCodec *codec = gbkCodec();
    return codec ? codec->fromUnicode(text) : text.toLocal8Bit();
}

QByteArray toLocal8Bit(const QString &text)
{
    return text.toLocal8Bit();
}

OvUI::UILine toUILine(const RookSDK::IOvPaintLineParam &line)
{
    static const QString transparent = QStringLiteral("#00000000");
    OvUI::UILine result;
    result.groupId = line.lineValue;
    result.color = fromUtf8(line.colour);
    result.owner = fromUtf8(line.owner);
    result.target = fromUtf8(line.target);
    result.width = line.width;
    result.finished = line.finished;
    // Pen colours such as "#000000ff" start with "#0" too; only the transparent colour erases.
    result.tool = result.color == transparent ? 3 : 2;
    result.points.reserve(line.points.size());
    for (const RookSDK::OvPoint &point : line.points)
        result.points.append(QPoint(point.x, point.y));
    return result;
}

RookSDK::OvDownloadStatusInfo withUtf8FilePath(const RookSDK::OvDownloadStatusInfo &info)
{
    RookSDK::OvDownloadStatusInfo result = info;
    QTextCodec *codec = gbkCodec();
    QString path;
    if (codec) {
        // A newline cannot complete a double-byte sequence, so a lead byte cut off at the end decodes
        // to a replacement character as well; the newline is dropped again.
        QByteArray bytes(info.filePath.c_str());
        bytes.append('\n');
        path = codec->toUnicode(bytes);
        path.chop(1);
    } else {
        path = fromLocal8Bit(info.filePath);
    }
    const QByteArray utf8 = path.toUtf8();
    result.filePath = RookSDK::OvString(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    return result;
}

QString callTimeText(const QString &startTime, const QDateTime &now, const QString &locale)
{
    const qint64 seconds = startTime.left(10).toLongLong();
    const QDateTime started = QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
    const QDate day = started.date();
    const QDate today = now.date();
    if (day == today)
        return started.toString(QStringLiteral("hh:mm"));
    if (day == today.addDays(-1))
        return QCoreApplication::translate("RookSdkAdaptor", "昨天");
    // The client hands its own code ("en_US"); either spelling of US English counts.
    const bool english = locale == QLatin1String("en-US") || locale == QLatin1String("en_US");
    if (day.year() == today.year())
        return started.toString(english ? QStringLiteral("MM/dd") : QStringLiteral("MM月dd日"));
    return started.toString(english ? QStringLiteral("yy/MM/dd") : QStringLiteral("yy年MM月dd日"));
}

QList<OvCallRecord> toCallRecords(const RookSDK::OvCallHistoryResult &result,
                                  const CallHistoryContext &context)
{
    static const QString icons[] = {
        QStringLiteral(":/res/home/call_out.png"), QStringLiteral(":/res/home/call_in.png"),
        QStringLiteral(":/res/home/not_answer.png"), QStringLiteral(":/res/home/myself.png")};
    QList<OvCallRecord> rows;
    rows.reserve(result.entries.size() + 1);
    bool ownRoomListed = false;
    for (const RookSDK::OvCallHistoryEntry &entry : result.entries) {
        OvCallRecord row;
        row.number = fromUtf8(entry.number);
        if (context.hiddenNumbers.contains(row.number))
            continue;
        row.displayName = fromUtf8(entry.displayName);
        row.extraText = fromUtf8(entry.textF);
        row.extraValue = entry.valueG;
        if (!context.ownRoomNumber.isEmpty() && row.number == context.ownRoomNumber) {
            // A call into the own room under another name is an older entry of a renamed room.
            if (row.displayName != context.ownRoomName)
                continue;
            row.callType = 3;
            ownRoomListed = true;
        } else {
            row.callType = entry.callType;
        }
        row.deviceType = fromUtf8(entry.deviceType);
        row.timeText = callTimeText(fromUtf8(entry.startTime), context.now, context.locale);
        if (row.callType >= 0 && row.callType <= 3)
            row.typeIcon = icons[row.callType];
        rows.append(row);
    }
    if (!ownRoomListed && !context.ownRoomNumber.isEmpty()) {
        OvCallRecord room;
        room.displayName = context.ownRoomName;
        room.number = context.ownRoomNumber;
        room.callType = 3;
        room.deviceType = QStringLiteral("CONFERENCE");
        room.timeText = context.now.toString(QStringLiteral("hh:mm"));
        room.isOwnRoom = true;
        room.picture = QStringLiteral(":/res/home/conf_room.png");
        room.typeIcon = icons[3];
        rows.prepend(room);
    }
    return rows;
}

QString redactedUrl(const QString &address)
{
    const QString url = withoutUserInfo(address);
    const int fragmentStart = url.indexOf(QLatin1Char('#'));
    QString head = fragmentStart < 0 ? url : url.left(fragmentStart);
    const int queryStart = head.indexOf(QLatin1Char('?'));
    if (queryStart >= 0)
        head = head.left(queryStart + 1) + redactedItems(head.mid(queryStart + 1));
    if (fragmentStart < 0)
        return head;
    // Page routes carry a query of their own in the fragment ("#/join?token="), sign-in answers bare
    // items ("#access_token=").
    QString fragment = url.mid(fragmentStart + 1);
    const int routeQueryStart = fragment.indexOf(QLatin1Char('?'));
    if (routeQueryStart >= 0)
        fragment = fragment.left(routeQueryStart + 1) + redactedItems(fragment.mid(routeQueryStart + 1));
    else if (fragment.contains(QLatin1Char('=')))
        fragment = redactedItems(fragment);
    return head + QLatin1Char('#') + fragment;
}

} // namespace RookSdkConvert

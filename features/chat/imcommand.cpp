#include "imcommand.h"

#include <applanguage.h>

#include <QUrl>
#include <QVariantMap>

namespace {

// Values are encoded so that none can end its item or add one; ":" stays readable.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral(":")));
}

} // namespace

IMCommand::IMCommand(std::int32_t code, const QVariant &value)
    : code(code)
{
    if (code == imlo)
        param = buildChatPageUrl(value);
    else if (code == imco)
        param = value.toString();
}

QString IMCommand::buildChatPageUrl(const QVariant &meetingParams)
{
    if (meetingParams.type() != QVariant::Map)
        return QString();
    const QVariantMap map = meetingParams.toMap();
    const QString base = map.value(QStringLiteral("url")).toString();
    if (base.isEmpty())
        return QString();
    const auto text = [&map](const char *key) { return encoded(map.value(QLatin1String(key)).toString()); };
    const QString locale = currentAppLanguage().replace(QLatin1Char('-'), QLatin1Char('_'));
    // The base address ends in the chat service's own query; the meeting's items follow it.
    QString address =
        QStringLiteral("%1&isHost=%2&id=%3&meetingNumber=%4&meetingId=%5&platform=windows&locale=%6"
                       "&isHold=%7&version=%8")
            .arg(base, text("isHost"), text("id"), text("meetingNumber"), text("meetingId"), encoded(locale),
                 text("isHold"), text("version"));
    const QString mpvc = text("mpvc");
    if (!mpvc.isEmpty())
        address += QStringLiteral("&mpvc=%1").arg(mpvc);
    return address;
}

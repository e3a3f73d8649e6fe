/*
 * Keeps server texts in one map and formats texts and times for display. updateContentMap fills
 * the map and getTextWith reads it, both through contentKey, so the two agree on the key; the
 * other routines are static and touch no shared state.
 */
#include "businesstexthelper.h"

#include <logging.h>
#include <ovthemeconfig.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Type 3 and id 12 give "3-12"; the dash keeps type 1, id 23 apart from type 12, id 3.
QString contentKey(qulonglong businessType, int id)
{
    return QStringLiteral("%1-%2").arg(businessType).arg(id);
}
} // namespace

BusinessTextHelper *BusinessTextHelper::instance()
{
    static BusinessTextHelper helper;
    return &helper;
}

void BusinessTextHelper::updateContentMap(const InteractiveToolInfo &info, int businessType)
{
    if (info.error != 0)
        return;
    // The step through uint makes a negative type match getTextWith, which takes a uint: -1
    // becomes 4294967295 on both sides. Widened directly, it would give a key no lookup could
    // form.
    for (const QPair<int, QString> &content : info.contents)
        _contentMap.insert(contentKey(qulonglong(uint(businessType)), content.first), content.second);
}

QString BusinessTextHelper::getTextWith(uint businessType, int id, const QString &defaultText) const
{
    const QString key = contentKey(businessType, id);
    const auto found = _contentMap.constFind(key);
    if (found != _contentMap.constEnd())
        return found.value().toString();
    const QByteArray map =
        QJsonDocument(QJsonObject::fromVariantMap(_contentMap)).toJson(QJsonDocument::Compact);
    logMessage("UI", 2, "%s not found key = %s, _contentMap = %s", "BusinessTextHelper::getTextWith",
               qUtf8Printable(key), map.constData());
    return defaultText;
}

QString BusinessTextHelper::colorizeValue(const QString &text, const QString &value)
{
    QString result = text;
    // Replacing an empty string would insert the coloured tag between all characters.
    if (!value.isEmpty()) {
        const QString coloured = QStringLiteral("<font color=\"%1\">%2</font>")
                                     .arg(OvThemeConfig::instance()->colorName(QStringLiteral("B1")), value);
        result.replace(value, coloured);
    }
    return QStringLiteral("<p>%1</p>").arg(result);
}

QString BusinessTextHelper::secondsToClock(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString BusinessTextHelper::durationText(int seconds)
{
    const QString clock = secondsToClock(seconds);
    if (clock.section(QLatin1Char(':'), 0, 0).toInt() != 0)
        return clock;
    // Drops the leading "00:", which is three characters long because the hours are zero here: 754
    // s is "00:12:34" and gives "12:34", while 3661 s keeps "01:01:01".
    return clock.mid(3);
}

QString BusinessTextHelper::textAfterPlaceholder(const QString &text)
{
    const QString marker = QStringLiteral("{0}");
    if (!text.contains(marker))
        return text;
    // "Left {0}s ago" splits into "Left " and "s ago", and mid(1) leaves " ago". A marker at the
    // very end gives an empty string.
    return text.split(marker).value(1).mid(1);
}

QString BusinessTextHelper::formatTime(uint seconds, const QString &format)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds)).toString(format);
}

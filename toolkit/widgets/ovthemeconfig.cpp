/*
 * Loads the colour table from a JSON resource and hands its colours out by tag, as QColor, as hex
 * text or filled into style sheets. load fills parallel maps under the same keys, and the colour
 * lookups read those maps only. The free functions read sheets and text from files or cut rules
 * out of a sheet; those that need colours go through the shared instance, which is built and
 * loaded on first use.
 */
#include "ovthemeconfig.h"

#include "ovresourcemanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

namespace {
const char *const colorTablePath = ":/raw/colors-ov-standard.json";

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
} // namespace

OvThemeConfig::OvThemeConfig(const QString &bundleName)
{
    // The table is read from a resource path, so registration comes before load.
    if (!bundleName.isEmpty())
        OvResourceManager::registerResource(bundleName);
    load();
}

OvThemeConfig *OvThemeConfig::instance()
{
    static OvThemeConfig config;
    return &config;
}

void OvThemeConfig::load()
{
    // Emptied first, so a missing or malformed table leaves no old colours behind.
    colors.clear();
    hexByTag.clear();
    argbByTag.clear();
    const QJsonDocument document =
        QJsonDocument::fromJson(readWholeFile(QString::fromLatin1(colorTablePath)));
    if (!document.isObject())
        return;
    const QJsonObject table = document.object();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const QString hex = entry.value(QLatin1String("lightHex")).toString();
        // A missing alpha means fully transparent, as the table's authors expect.
        const double alpha = entry.value(QLatin1String("lightAlpha")).toDouble(0.0);
        QColor colour(hex);
        colour.setAlphaF(qBound(0.0, alpha, 1.0));
        hexByTag.insert(it.key(), hex);
        colors.insert(it.key(), colour);
        // A lightHex of #1E90FF with alpha 1 is kept here as #ff1e90ff.
        argbByTag.insert(it.key(), colour.name(QColor::HexArgb));
    }
}

QString OvThemeConfig::colorName(const QString &tag) const
{
    return color(tag).name(QColor::HexArgb);
}

QColor OvThemeConfig::color(const QString &tag) const
{
    // An unknown tag gives an invalid QColor.
    return colors.value(tag);
}

QColor OvThemeConfig::colorForTag(ColorTag tag) const
{
    return color(tagName(tag));
}

QString OvThemeConfig::colorNameForTag(ColorTag tag) const
{
    return colorName(tagName(tag));
}

QString OvThemeConfig::lightHex(const QString &tag) const
{
    // The hex text as written in the table, without the alpha.
    return hexByTag.value(tag);
}

QMap<QString, QString> OvThemeConfig::colorNameMap() const
{
    return argbByTag;
}

QByteArray OvThemeConfig::rawColorTable() const
{
    return readWholeFile(QString::fromLatin1(colorTablePath));
}

QString OvThemeConfig::tagName(ColorTag tag)
{
    // The enum's key names double as the table's keys, so the value B1 looks up the entry "B1"; a
    // value outside the enum gives an empty name.
    const QMetaEnum tags = staticMetaObject.enumerator(staticMetaObject.indexOfEnumerator("ColorTag"));
    return QString::fromLatin1(tags.valueToKey(tag));
}

QByteArray loadStyleSheet(const QString &path)
{
    // The theme registers the bundle most sheets live in; the first sheet must not be read before it.
    OvThemeConfig::instance();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray styleSheet = file.readAll();
    replaceColorTags(styleSheet);
    return styleSheet;
}

QString extractStyleRules(const QString &styleSheet, const QString &selector, const QString &replacement)
{
    QString result;
    if (selector.isEmpty())
        return result;
    int from = 0;
    while (from < styleSheet.size()) {
        // With selector A and replacement C, the sheet A{x}B{y}A:hover{z} yields C{x} and
        // C:hover{z}, each on a line of its own.
        const int start = styleSheet.indexOf(selector, from);
        if (start < 0)
            break;
        const int end = styleSheet.indexOf(QLatin1Char('}'), start);
        if (end < 0) {
            // Rules gathered before the unclosed one are still returned.
            qWarning("parser parent style error.");
            break;
        }
        QString block = styleSheet.mid(start, end - start + 1);
        block.replace(selector, replacement);
        result += block + QLatin1String("\r\n");
        from = end + 1;
    }
    return result;
}

void replaceColorTags(QByteArray &styleSheet)
{
    const QMap<QString, QString> names = OvThemeConfig::instance()->colorNameMap();
    // The percent signs delimit the tag, so %B1% does not match inside %B10%; tags the table lacks
    // stay as they are.
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        styleSheet.replace('%' + it.key().toUtf8() + '%', it.value().toUtf8());
}

QString readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // translate hands back its source text when no translation matches, so a file without one
    // comes back as read.
    const QByteArray text = file.readAll();
    // The debug and host-control sheets are looked up whole in this context, as the translators keep them.
    return QCoreApplication::translate("AutoResizeHandler", text.constData());
}

#pragma once

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>

// The theme colour table: colour-tag names ("B1", "Bg1") to colours, read once per process from the
// meeting-kit bundle's ":/raw/colors-ov-standard.json". A missing or malformed table leaves the table
// empty: style sheets keep their tags and lookups give invalid colours, never a failure. The one instance
// is built thread-safely on first use; lookups and style-sheet loads run on the GUI thread.
class OvThemeConfig
{
    Q_GADGET
public:
    enum ColorTag { B1 = 0, B5 = 1, B7 = 2 };
    Q_ENUM(ColorTag)

    // Registers the bundle (none when empty), then loads the table from the resources.
    explicit OvThemeConfig(const QString &bundleName = QStringLiteral("OvMeetingkit.rcc"));

    static OvThemeConfig *instance();

    // Replaces the table with the one the resources hold now; empty when there is none.
    void load();

    // The #aarrggbb name; for an unknown tag the name of an invalid colour (opaque black).
    QString colorName(const QString &tag) const;
    QColor color(const QString &tag) const;
    QColor colorForTag(ColorTag tag) const;
    QString colorNameForTag(ColorTag tag) const;
    // The entry's colour text as written in the table, without alpha.
    QString lightHex(const QString &tag) const;
    QMap<QString, QString> colorNameMap() const;
    // The table file as it is now; what web pages receive as their colour configuration.
    QByteArray rawColorTable() const;

private:
    static QString tagName(ColorTag tag);

    QMap<QString, QColor> colors;
    QMap<QString, QString> hexByTag;
    QMap<QString, QString> argbByTag;
};

// The file's bytes with every "%TAG%" of the theme table replaced by its colour; empty when the file
// cannot be opened. Tags the table lacks stay as written.
QByteArray loadStyleSheet(const QString &path);
void replaceColorTags(QByteArray &styleSheet);
// Every rule of the sheet from an occurrence of the selector up to its closing brace, the selector text
// replaced by the replacement, each followed by "\r\n": how a widget takes over the rules its parent's
// sheet writes for it. An unterminated rule ends the search with a warning.
QString extractStyleRules(const QString &styleSheet, const QString &selector, const QString &replacement);
// The whole text file without tag replacement, through the installed translation of its exact text.
QString readTextFile(const QString &path);

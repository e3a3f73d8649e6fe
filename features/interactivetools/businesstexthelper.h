#pragma once

#include "interactivetoolrecords.h"

#include <QMap>
#include <QObject>
#include <QVariant>

// The notice texts the server sends with the interactive tools, kept for the whole process by business
// type and text id, so that the tools' wording can change on the server; every lookup names a built-in
// default for a text the server never sent. Also the small text routines the tools' dialogs share. GUI
// thread only.
class BusinessTextHelper : public QObject
{
    Q_OBJECT
public:
    static BusinessTextHelper *instance();

    // Adds (or replaces) the info's texts under its business type; an info with an error adds nothing.
    void updateContentMap(const InteractiveToolInfo &info, int businessType);
    // The server's text, else the default (and the miss is logged with everything known).
    QString getTextWith(uint businessType, int id, const QString &defaultText) const;

    // The text as a paragraph with every occurrence of the value in the theme colour B1.
    static QString colorizeValue(const QString &text, const QString &value);
    // hh:mm:ss, hours not limited to two digits.
    static QString secondsToClock(int seconds);
    // mm:ss below an hour, else as secondsToClock.
    static QString durationText(int seconds);
    // The piece after the first "{0}" marker (up to the next), without its first character; the text itself
    // when it has no marker.
    static QString textAfterPlaceholder(const QString &text);
    // Local time of that many seconds since 1970 UTC.
    static QString formatTime(uint seconds, const QString &format);

private:
    BusinessTextHelper() = default;

    QMap<QString, QVariant> _contentMap;
};

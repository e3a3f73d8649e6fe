/*
 * Turns a time into clock text and a fill level into a gradient style sheet.
 */
#include "mediaplayerformat.h"

#include <ovthemeconfig.h>

#include <algorithm>

namespace MediaPlayerFormat {

namespace {

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString timeText(qint64 milliseconds)
{
    // Part seconds are dropped: 3725000 ms is 3725 s, which gives 1 hour, 2 minutes and 5 seconds,
    // "01:02:05".
    const qint64 s = std::max<qint64>(milliseconds, 0) / 1000;
    const QString minutesAndSeconds = twoDigits(s % 3600 / 60) + QLatin1Char(':') + twoDigits(s % 60);
    if (s < 3600)
        return minutesAndSeconds;
    return twoDigits(s / 3600) + QLatin1Char(':') + minutesAndSeconds;
}

QString barStyle(double fraction, int height)
{
    // The gradient's stops must rise: the light part starts just after the filled one.
    const double f = std::clamp(fraction, 0.0, 0.9999);
    const QString fill = OvThemeConfig::instance()->colorName(QStringLiteral("B1"));
    return QStringLiteral("background:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:%2 %1,"
                          "stop:%3 #71ffffff,stop:1.0 #71ffffff);border-radius:%4px;")
        .arg(fill)
        .arg(f, 0, 'f', 4)
        .arg(f + 0.0001, 0, 'f', 4)
        .arg(height / 2);
}

} // namespace MediaPlayerFormat

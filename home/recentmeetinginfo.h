#pragma once

#include <QMetaType>
#include <QString>

// One row of the number drop-downs of the join, share-screen and host windows: the full number and the
// shortened texts the row shows. Carried under Qt::UserRole + 1.
struct RecentMeetingInfo
{
    int value1 = 0;
    int value2 = 0;
    QString number;
    QString shownName;
    QString shownNumber;

    static RecentMeetingInfo from(const QString &number, const QString &name);
};
Q_DECLARE_METATYPE(RecentMeetingInfo)

// Longer than 16 characters: the first 16 and "...".
QString recentMeetingShortened(const QString &text);

#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// One row of the number drop-downs of the join, share-screen and host windows: the full number and name and
// the shortened texts the row shows. Carried under Qt::UserRole + 1.
struct RecentMeetingInfo
{
    int value1 = 0;
    int value2 = 0;
    QString number;
    QString shownName;
    QString shownNumber;
    QString name;

    static RecentMeetingInfo from(const QString &number, const QString &name);
};
Q_DECLARE_METATYPE(RecentMeetingInfo)

// The rows a drop-down shows: optional leading rows, then picked entries of a history that stays shared
// with its owner, so that narrowing the list copies indexes rather than texts.
struct RecentMeetingRows
{
    QVector<RecentMeetingInfo> leading;
    QVector<RecentMeetingInfo> history;
    QVector<int> picked;

    int size() const { return leading.size() + picked.size(); }
    bool isEmpty() const { return size() == 0; }
    const RecentMeetingInfo &at(int row) const
    {
        return row < leading.size() ? leading.at(row) : history.at(picked.at(row - leading.size()));
    }

    // The entries of history whose number or shown name contains text, as the typed number narrows them.
    static RecentMeetingRows matching(const QVector<RecentMeetingInfo> &history, const QString &text);
};

// Longer than 16 characters: the first 16 and "...".
QString recentMeetingShortened(const QString &text);

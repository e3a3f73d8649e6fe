/*
 * Builds drop-down rows with shortened texts, and narrows a history to the indexes that match a
 * typed text.
 */
#include "recentmeetinginfo.h"

namespace {
constexpr int shownCharacters = 16;
}

QString recentMeetingShortened(const QString &text)
{
    if (text.size() <= shownCharacters)
        return text;
    // A text of 17 characters becomes 19 long: 16 kept and three dots.
    return text.left(shownCharacters) + QStringLiteral("...");
}

RecentMeetingRows RecentMeetingRows::matching(const QVector<RecentMeetingInfo> &history, const QString &text)
{
    RecentMeetingRows rows;
    rows.history = history;
    for (int i = 0; i < history.size(); ++i) {
        // Case counts here, and an empty text matches every entry.
        if (history.at(i).number.contains(text) || history.at(i).shownName.contains(text))
            rows.picked.append(i);
    }
    return rows;
}

RecentMeetingInfo RecentMeetingInfo::from(const QString &number, const QString &name)
{
    RecentMeetingInfo info;
    info.number = number;
    info.shownName = recentMeetingShortened(name);
    info.shownNumber = recentMeetingShortened(number);
    info.name = name;
    return info;
}

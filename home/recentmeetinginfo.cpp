#include "recentmeetinginfo.h"

namespace {
constexpr int shownCharacters = 16;
}

QString recentMeetingShortened(const QString &text)
{
    if (text.size() <= shownCharacters)
        return text;
    return text.left(shownCharacters) + QStringLiteral("...");
}

RecentMeetingInfo RecentMeetingInfo::from(const QString &number, const QString &name)
{
    RecentMeetingInfo info;
    info.number = number;
    info.shownName = recentMeetingShortened(name);
    info.shownNumber = recentMeetingShortened(number);
    return info;
}

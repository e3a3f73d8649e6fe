#pragma once

#include <QString>

// One scheduled meeting about to start, as the engine announced it (times in milliseconds since the epoch).
struct ScheduleMeetingNotice
{
    qint64 startTime = 0;
    qint64 endTime = 0;
    QString title;
    QString meetingNumber;
    QString scheduleId;
    QString organizer;
};

#include "ovmeetingresume.h"

namespace {
constexpr qint64 recentSeconds = 120;
constexpr qint64 takeUpPauseSeconds = 30;
} // namespace

bool meetingResumeRecent(qint64 endedAt, qint64 now)
{
    const qint64 elapsed = now - endedAt;
    return elapsed >= 0 && elapsed < recentSeconds;
}

OvMeetingResume meetingResumeAction(const QString &number, const QString &endReason, qint64 now,
                                    qint64 lastTakeUp)
{
    if (number.isEmpty() || now - lastTakeUp <= takeUpPauseSeconds)
        return OvMeetingResume::Leave;
    if (endReason == QLatin1String("SIG:496") || endReason == QLatin1String("SIG:499"))
        return OvMeetingResume::Rejoin;
    return endReason.isEmpty() ? OvMeetingResume::Ask : OvMeetingResume::Leave;
}

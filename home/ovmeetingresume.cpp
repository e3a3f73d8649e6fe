/*
 * Decides whether a call that ended lately is taken up again. takeUpStoredMeeting reads the stored
 * account, end time, number and reason from the cache, puts them through the two rules and records
 * the time of a take-up in lastTakeUp. The stored values are not cleared here, so that time is
 * what keeps a second request from taking up the same call at once.
 */
#include "ovmeetingresume.h"

#include <cachekeys.h>
#include <logging.h>
#include <ovcache.h>

#include <atomic>

namespace {
constexpr qint64 recentSeconds = 120;
constexpr qint64 takeUpPauseSeconds = 30;

// Seconds since the epoch of the last take-up, for the whole process.
std::atomic<qint64> lastTakeUp{0};
} // namespace

bool meetingResumeRecent(qint64 endedAt, qint64 now)
{
    const qint64 elapsed = now - endedAt;
    return elapsed >= 0 && elapsed < recentSeconds;
}

OvMeetingResume meetingResumeAction(const QString &number, const QString &endReason, qint64 now,
                                    qint64 lastTakeUp)
{
    // Exactly 30 s is still too soon, 31 s is not; the initial 0 lies so far back that the first
    // take-up passes.
    if (number.isEmpty() || now - lastTakeUp <= takeUpPauseSeconds)
        return OvMeetingResume::Leave;
    if (endReason == QLatin1String("SIG:496") || endReason == QLatin1String("SIG:499"))
        return OvMeetingResume::Rejoin;
    return endReason.isEmpty() ? OvMeetingResume::Ask : OvMeetingResume::Leave;
}

OvMeetingTakeUp takeUpStoredMeeting(const QString &account, qint64 now, const char *caller)
{
    OvCache *cache = OvCache::instance();
    if (cache->getString(cacheKeyMeetingResumeAccount()) != account)
        return {};
    // A missing time reads as 0 and so fails the recency check.
    const qint64 endedAt = cache->getInt64(cacheKeyMeetingResumeLastTime(), 0);
    logMessage("UI", 2, "resume: %s lastTime:%lld now:%lld", caller, endedAt, now);
    if (!meetingResumeRecent(endedAt, now))
        return {};
    OvMeetingTakeUp takeUp;
    takeUp.number = cache->getString(cacheKeyMeetingResumeNum());
    const QString reason = cache->getString(cacheKeyMeetingResumeEndReason());
    logMessage("UI", 2, "resume: %s num:%s reason:%s lastRecallTime:%lld", caller,
               takeUp.number.toUtf8().constData(), reason.toUtf8().constData(), lastTakeUp.load());
    takeUp.action = meetingResumeAction(takeUp.number, reason, now, lastTakeUp.load());
    if (takeUp.action != OvMeetingResume::Leave)
        lastTakeUp.store(now);
    return takeUp;
}

void resetMeetingTakeUp()
{
    lastTakeUp.store(0);
}

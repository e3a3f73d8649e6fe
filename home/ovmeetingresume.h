#pragma once

#include <QString>

// Whether the home window takes up a call that ended lately, from what the call's end stored: the rule both
// generations of the home presenter follow. Times in seconds. The rules are pure functions, any thread; the
// take-up reads the cache on the GUI thread.

// The call ended less than 120 s before now; a clock set back puts its end in the future, and that call is
// not recent either.
bool meetingResumeRecent(qint64 endedAt, qint64 now);

enum class OvMeetingResume { Leave, Rejoin, Ask };
// For a recent call: without a number, or within 30 s of the last take-up, it is left; the signalling's ends
// 496 and 499 rejoin at once, an end without a reason asks first, and any other end is left.
OvMeetingResume meetingResumeAction(const QString &number, const QString &endReason, qint64 now,
                                    qint64 lastTakeUp);

// The call to take up for the signed-in account, read from what the call's end stored: another account's
// call, or one not recent, is left, else meetingResumeAction decides against the last take-up. A Rejoin or an
// Ask is a take-up, whose time is kept for the whole process. caller names the log lines.
struct OvMeetingTakeUp
{
    OvMeetingResume action = OvMeetingResume::Leave;
    QString number;
};
OvMeetingTakeUp takeUpStoredMeeting(const QString &account, qint64 now, const char *caller);
// Forgets the last take-up's time, for tests.
void resetMeetingTakeUp();

#pragma once

#include <QString>

// Whether the home window takes up a call that ended lately, from what the call's end stored: the rule both
// generations of the home presenter follow. Times in seconds. Pure functions, any thread.

// The call ended less than 120 s before now; a clock set back puts its end in the future, and that call is
// not recent either.
bool meetingResumeRecent(qint64 endedAt, qint64 now);

enum class OvMeetingResume { Leave, Rejoin, Ask };
// For a recent call: without a number, or within 30 s of the last take-up, it is left; the signalling's ends
// 496 and 499 rejoin at once, an end without a reason asks first, and any other end is left.
OvMeetingResume meetingResumeAction(const QString &number, const QString &endReason, qint64 now,
                                    qint64 lastTakeUp);

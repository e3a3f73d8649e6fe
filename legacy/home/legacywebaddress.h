#pragma once

#include <QString>

// The addresses of the older home window's live and my-meetings pages, as plain functions of their inputs.
// Safe on any thread.

// What the live list's address is built from.
struct LegacyLiveListInput
{
    QString base;            // the server's live-list address, carrying its own query
    QString language;        // "zh_CN", "en_US", "zh_TW"
    bool restricted = false; // the account may not create lives
    bool showLiveRecord = true;
    QString customerCode;
    bool enableShareLive = true;
    bool showContact = true;
};
QString liveListAddress(const LegacyLiveListInput &input);

// What the my-meetings (scheduler) address is built from, before the engine's conversion.
struct LegacyMyMeetingsInput
{
    QString base; // the server's meeting-scheduler address, carrying its own query
    QString language;
    bool restricted = false; // the account may not schedule
    QString customerCode;
    bool showCreateMeeting = true;
    bool enableMeetingShare = true;
    bool showContact = true;
    QString abilities; // already percent-encoded
};
QString legacyMyMeetingsAddress(const LegacyMyMeetingsInput &input);

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// The addresses of the home window's web pages and the meaning of their in-page meeting links, as plain
// functions of their inputs, so that each rule is checked on its own. Safe on any thread.

// What the my-meetings address is built from.
struct OvMyMeetingsAddressInput
{
    QString base;     // the server's my-meetings address, carrying its own query
    QString language; // "zh_CN", "en_US", "zh_TW"
    QString customerCode;
    bool createRestricted = false;
    bool showCreateMeeting = true;
    bool enableMeetingShare = false;
    bool showContact = true;
    QString abilities; // already percent-encoded
    QString liveDomain;
    QString host;
};

// The my-meetings address of a kind ("allMeeting", "scheduleMeeting", "template", "live"), before the
// engine's conversion and the version item.
QString myMeetingsAddress(const OvMyMeetingsAddressInput &input, const QString &kind);
// The contacts address before its conversion: the language goes in as written, with its underscore.
QString contactsAddress(const QString &base, const QString &language, const QString &customerCode);
// The cloud-folder address, without the version item.
QString folderAddress(const QString &base, const QString &language, const QString &customerCode,
                      bool showContact, bool sortByCleanTime);
// The address with exactly one "version" item, the build number, at the end of its query.
QString withVersionItem(const QString &address, const QString &buildNumber);
// The customer code goes into addresses except for the two codes of the own editions.
bool customerCodeInAddress(const QString &customerCode);

// "[a,b]" of the capability masks, percent-encoded.
QString abilitiesParam(const QVector<qint64> &masks);
// From the client's current capability report.
QString abilitiesParam();

// One in-page meeting link ("tamaro://call?", "tamaro://calluserroom?", "tamaro://hostmeeting?").
struct OvHomeMeetingLink
{
    enum Kind { None, Call, HostMeeting };
    Kind kind = None;
    QString callNumber;    // a call: the number with its country code, or "uid=<id>"
    QString meetingNumber; // a hosted meeting
    QString title;
    QString scheduledMeetingId;
    QString startTime;
    QString password;
};

// Reads the link by its scheme, host and query items (the first of repeated items); a link of another
// kind gives None.
OvHomeMeetingLink parseMeetingLink(const QString &link);

// "window.<callback>('<json>');" with the text as a single-quoted script literal; empty for a callback that
// is not a plain name.
QString messageScript(const QString &json, const QString &callback);
// "window.<name>();" for a plain, possibly dotted name, optionally written with "()"; empty otherwise.
QString callbackScript(const QString &callback);

// Whether the folder page counts as shown after a load.
bool folderLoadShown(bool ok, const QString &currentUrl, bool online);

// Where a pop-up stands over its anchor: centred on it, or vertically on the anchor's screen when the
// anchor is less tall than the pop-up.
QPoint popOverPosition(const QRect &anchor, const QRect &screenAvailable, const QSize &window);

// The address text with the value of every item of that name left out, for the log.
QString addressWithoutValue(const QString &address, const QString &item);

// What the live-manager address is built from.
struct OvLiveManagerInput
{
    QString requestUrl; // the live chat page the management window moved to
    QString securityKey;
    int random = 1000; // 1000 to 9999, part of an item's name against caching
    QString language;  // as the application gives it ("zh_CN")
    QString serverName;
    bool privateBuild = false;
    QString httpsPort = QStringLiteral("7443");
    QString httpPort = QStringLiteral("7001");
};

// The live-manager address: the chat page's path turned to the manager's, the event's items, the key,
// the language and the REST server, every value percent-encoded.
QString liveManagerAddress(const OvLiveManagerInput &input);
// The REST server as the live manager needs it: with a scheme, and in private builds with the port of
// that scheme; public builds use the "cloud" name of a "zone" host.
QString liveManagerServer(const QString &prefix, const QString &serverName, bool privateBuild,
                          const QString &httpsPort, const QString &httpPort);

// A live meeting to enter, from an in-page link: no number means nothing to enter.
struct OvLiveMeetingLink
{
    QString livingNo;
    QString liveId; // only for the "start" action
};
OvLiveMeetingLink parseLiveMeetingLink(const QString &requestUrl);
// The recording address after the playback marker; empty when the link has none.
QString livePlaybackAddress(const QString &requestUrl);

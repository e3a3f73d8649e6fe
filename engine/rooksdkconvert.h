#pragma once

// Conversions between engine records and Qt values. Engine texts are read up to their terminator; a null
// text gives an empty value; lists with a count of 0 or less give empty containers.

#include "ovuiline.h"
#include "rooksdk.h"
#include "rooksdkqtrecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <string>
#include <vector>

namespace RookSdkConvert {

// Engine texts into Qt values.
QString fromUtf8(const RookSDK::OvString &text);
QString fromUtf8(const char *text);
QString fromLatin1(const RookSDK::OvString &text);
QString fromLocal8Bit(const RookSDK::OvString &text);
QString fromLocal8Bit(const char *text);
std::string toStdString(const char *text);
QStringList toStringList(const RookSDK::OvArray<RookSDK::OvString> &list);

// The engine hands no list longer than the client takes in: longer ones are cut to their first items.
constexpr int kMaxCallbackListItems = 100000;

template <typename T> RookSDK::OvArray<T> firstItems(const RookSDK::OvArray<T> &list)
{
    return RookSDK::OvArray<T>(list.data,
                               list.size() < kMaxCallbackListItems ? list.size() : kMaxCallbackListItems);
}

inline RookSDK::IOvPaintLineParam withFirstPoints(const RookSDK::IOvPaintLineParam &line)
{
    RookSDK::IOvPaintLineParam cut = line;
    cut.points = firstItems(line.points);
    return cut;
}

template <typename T> std::vector<T> toStdVector(const RookSDK::OvArray<T> &list)
{
    return std::vector<T>(list.begin(), list.end());
}

template <typename T> QVector<T> toQVector(const RookSDK::OvArray<T> &list)
{
    QVector<T> result;
    result.reserve(list.size());
    for (const T &item : list)
        result.append(item);
    return result;
}

// Qt values into engine texts.
QByteArray toGbk(const QString &text);
QByteArray toLocal8Bit(const QString &text);

template <typename T> RookSDK::OvArray<T> toOvArray(const QVector<T> &items)
{
    return RookSDK::OvArray<T>(items.constData(), items.size());
}

// A received stroke as the sharing widgets draw it; only the transparent colour erases.
OvUI::UILine toUILine(const RookSDK::IOvPaintLineParam &line);

// A finished download whose file path the engine wrote in GBK, re-encoded as UTF-8.
RookSDK::OvDownloadStatusInfo withUtf8FilePath(const RookSDK::OvDownloadStatusInfo &info);

// What the call-history rows depend on besides the engine's entries.
struct CallHistoryContext
{
    QString ownRoomNumber; // empty when the account has no meeting room
    QString ownRoomName;   // the room's name, or the account's display name when the room has none
    QString locale;        // "en-US" selects the English date formats
    QDateTime now;
    QStringList hiddenNumbers; // customer-service numbers that are not listed
};

// The rows of the call-history lists; the own meeting room comes first when no entry stands for it.
QList<OvCallRecord> toCallRecords(const RookSDK::OvCallHistoryResult &result,
                                  const CallHistoryContext &context);
// The time column of a call that started at startTime (a decimal timestamp whose first ten digits are
// seconds since the epoch).
QString callTimeText(const QString &startTime, const QDateTime &now, const QString &locale);

// The URL for log lines: the values of query items that carry secrets, and any user and password before
// the host, masked.
QString redactedUrl(const QString &url);

} // namespace RookSdkConvert

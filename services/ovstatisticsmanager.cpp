/*
 * Builds usage events and hands them to the engine adaptor. Each report method checks the thread,
 * turns its category number into a name, serializes its values to JSON and ends in send. The join
 * type is the state carried between calls: setJoinType has to run before reportJoinDetails, which
 * both reports it and uses it to choose the mute values.
 */
#include "ovstatisticsmanager.h"

#include "guithread.h"
#include "jsoncodec.h"
#include "rooksdkadaptor.h"

#include <QRandomGenerator>

#include <iterator>

namespace {

// Callers pass positions in this table, and kCategoryClick and kCategoryConferenceStatus are such
// positions too, so a new name belongs at the end.
const char *const kCategories[] = {"oper-click", "oper-setting", "oper-confOperation", "sta-confStatus",
                                   "sta-msgCallback"};
// The first entry has a special role: reportJoinDetails compares the join type with it.
const char *const kJoinTypes[] = {"initiativeJoin", "passiveJoin", "ahrefJoin"};
constexpr int kCategoryClick = 0;
constexpr int kCategoryConferenceStatus = 3;

const char kClickSeqIdAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kClickSeqIdLength = 32;

} // namespace

OvStatisticsManager *OvStatisticsManager::instance()
{
    static OvStatisticsManager *const manager = new OvStatisticsManager;
    return manager;
}

QString OvStatisticsManager::categoryName(int category)
{
    // A number outside the table, such as -1 or 5, gives an empty name; the event is still sent,
    // with an empty category.
    if (category < 0 || category >= int(std::size(kCategories)))
        return QString();
    return QString::fromLatin1(kCategories[category]);
}

void OvStatisticsManager::setJoinType(int kind)
{
    mustBeOnGuiThread("OvStatisticsManager::setJoinType");
    // An unknown kind leaves the previous join type in place.
    if (kind >= 0 && kind < int(std::size(kJoinTypes)))
        joinType = QString::fromLatin1(kJoinTypes[kind]);
}

void OvStatisticsManager::reportEventOfCategory(int category, const QString &name)
{
    mustBeOnGuiThread("OvStatisticsManager::reportEventOfCategory");
    send(categoryName(category), name, QString());
}

void OvStatisticsManager::reportEvent(int category, const QString &name, const QVariantMap &values)
{
    mustBeOnGuiThread("OvStatisticsManager::reportEvent");
    send(categoryName(category), name, serializeJsonString(values));
}

void OvStatisticsManager::reportClick(const QString &name)
{
    mustBeOnGuiThread("OvStatisticsManager::reportClick");
    clickSeqId = newClickSeqId();
    const QVariantMap payload{{QStringLiteral("click"), QStringLiteral("button")},
                              {QStringLiteral("clickSeqId"), clickSeqId},
                              {QStringLiteral("clickType"), name}};
    send(categoryName(kCategoryClick), name, serializeJsonString(payload));
}

void OvStatisticsManager::reportJoinMeeting(const QString &number, bool micOff, bool cameraOff)
{
    mustBeOnGuiThread("OvStatisticsManager::reportJoinMeeting");
    const QVariantMap setting{{QStringLiteral("ConferenceNo"), number},
                              {QStringLiteral("audioMute"), micOff},
                              {QStringLiteral("clickType"), QStringLiteral("joinMeeting")},
                              {QStringLiteral("videoMute"), cameraOff}};
    // The inner map is serialized first, so "setting" holds a string of JSON text and not a nested
    // object; a reader has to parse twice.
    const QVariantMap payload{{QStringLiteral("setting"), serializeJsonString(setting)}};
    send(categoryName(kCategoryClick), QStringLiteral("joinMeeting"), serializeJsonString(payload));
}

void OvStatisticsManager::reportJoinDetails(bool micOffDefault, bool cameraOffDefault, bool micMuted,
                                            bool cameraClosed)
{
    mustBeOnGuiThread("OvStatisticsManager::reportJoinDetails");
    // For the first join type the defaults are reported, otherwise the actual state. With
    // micOffDefault true and micMuted false, audioMute is true for initiativeJoin and false for
    // passiveJoin.
    const bool ownJoin = joinType == QLatin1String(kJoinTypes[0]);
    const QVariantMap payload{{QStringLiteral("appName"), QStringLiteral("standardWindow")},
                              {QStringLiteral("audioMute"), ownJoin ? micOffDefault : micMuted},
                              {QStringLiteral("callType"), joinType},
                              {QStringLiteral("videoMute"), ownJoin ? cameraOffDefault : cameraClosed}};
    send(categoryName(kCategoryConferenceStatus), QStringLiteral("callIn"), serializeJsonString(payload));
}

// Drawn from the shared generator, which is never reseeded: clicks within one millisecond get distinct ids.
QString OvStatisticsManager::newClickSeqId()
{
    QString id;
    id.reserve(kClickSeqIdLength);
    // sizeof counts the terminating null: 37 - 1 = 36 characters, and bounded(36) gives an index
    // from 0 to 35.
    const int alphabetSize = int(sizeof(kClickSeqIdAlphabet)) - 1;
    for (int i = 0; i < kClickSeqIdLength; ++i)
        id.append(QLatin1Char(kClickSeqIdAlphabet[QRandomGenerator::global()->bounded(alphabetSize)]));
    return id;
}

void OvStatisticsManager::send(const QString &category, const QString &name, const QString &payload)
{
    RookSdkAdaptor::getInstance()->eventReport(category, name, payload);
}

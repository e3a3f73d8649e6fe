/*
 * Defines the option keys with their types and pairs commits with their answers. The type table
 * serves both directions, reading a record's value and building the JSON to send. Each send method
 * numbers an accepted request and queues the number by kind; the answer method of that kind takes
 * the oldest number and emits it with the code. This pairing relies on one answer per accepted
 * request, in the order sent.
 */
#include "ovmeetingroomengine.h"

#include <applanguage.h>
#include <logging.h>

#include <QHash>
#include <QJsonDocument>

namespace {

// Built on the first call and then shared. A new option needs a row here and one in the adaptor's
// optionFields, with the same key and a matching type.
const QHash<QString, int> &optionTypes()
{
    static const QHash<QString, int> types = {
        {QStringLiteral("displayName"), QMetaType::QString},
        {QStringLiteral("password"), QMetaType::QString},
        {QStringLiteral("meetingControlPassword"), QMetaType::QString},
        {QStringLiteral("mediaEncrypt"), QMetaType::QString},
        {QStringLiteral("OVRECORDINGRESOLUTION"), QMetaType::QString},
        {QStringLiteral("autoMute"), QMetaType::Int},
        {QStringLiteral("allowCallScope"), QMetaType::Int},
        {QStringLiteral("watermark"), QMetaType::Int},
        {QStringLiteral("onlyMainImage"), QMetaType::Int},
        {QStringLiteral("multipleRecord"), QMetaType::Int},
        {QStringLiteral("separateRecordAudio"), QMetaType::Int},
        {QStringLiteral("allowSeparateRecord"), QMetaType::Int},
        {QStringLiteral("forceRecord"), QMetaType::Int},
        {QStringLiteral("recordMode"), QMetaType::Int},
        {QStringLiteral("subtitle"), QMetaType::Bool},
        {QStringLiteral("enableWaitingRoom"), QMetaType::Bool},
        {QStringLiteral("allowEnterBeforePresenter"), QMetaType::Bool},
        {QStringLiteral("forceVideoOn"), QMetaType::Bool},
        {QStringLiteral("onlyOwnerInvite"), QMetaType::Bool},
        {QStringLiteral("inoutReminder"), QMetaType::Bool},
        {QStringLiteral("displayConfNo"), QMetaType::Bool},
        {QStringLiteral("onlyScheduledCall"), QMetaType::Bool},
        {QStringLiteral("hrRecord"), QMetaType::Bool},
        {QStringLiteral("addDeviceName"), QMetaType::Bool},
        {QStringLiteral("transcription"), QMetaType::Bool},
        {QStringLiteral("translate"), QMetaType::Bool},
        {QStringLiteral("enableContentLive"), QMetaType::Bool},
        {QStringLiteral("enableContentLiveOnHold"), QMetaType::Bool},
    };
    return types;
}

} // namespace

QVariant OvMeetingRoomRecord::value(const QString &key) const
{
    const int type = meetingRoomOptionType(key);
    QVariant stored = values.value(key);
    // A stored value that cannot be converted is treated like an absent one.
    if (stored.isValid() && stored.convert(type))
        return stored;
    // A variant made from a type alone is valid but null, and reads as false, 0 or an empty text.
    // An unknown key gives an invalid variant instead.
    return type == QMetaType::UnknownType ? QVariant() : QVariant(QVariant::Type(type));
}

int meetingRoomOptionType(const QString &key)
{
    return optionTypes().value(key, QMetaType::UnknownType);
}

// For example, subtitle = true and autoMute = 1 give {"autoMute":1,"subtitle":true}.
QString meetingRoomChangeSetText(const QVariantMap &changes)
{
    QVariantMap typed;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const int type = meetingRoomOptionType(it.key());
        // A copy, since convert changes it in place. For autoMute the text "3" is dropped although
        // it would convert, and so is the number 123 for password; the number 1 for subtitle goes
        // out as true.
        QVariant value = it.value();
        // A text that is no number must not go out as 0, nor anything but a text as a text.
        const bool fits = type != QMetaType::UnknownType &&
                          (type == QMetaType::QString ? value.type() == QVariant::String
                                                      : value.type() != QVariant::String) &&
                          value.convert(type);
        // A dropped key does not stop the others. If none is left, the text is {}.
        if (!fits) {
            logMessage("UI", 1, "%s dropped key %s", "meetingRoomChangeSetText", qUtf8Printable(it.key()));
            continue;
        }
        typed.insert(it.key(), value);
    }
    return QString::fromUtf8(QJsonDocument::fromVariant(typed).toJson(QJsonDocument::Compact));
}

quint64 OvMeetingRoomEngine::sendConfConfig(const QString &json, const QString &roomId)
{
    // The number is queued only after the request is accepted, so a failed send leaves no entry
    // behind. The answer must therefore not arrive during this call: it would find no number of
    // its own in the queue.
    if (!updateConfConfig(json, roomId))
        return 0;
    // Counting up before use makes the first number 1, which keeps 0 free to mean "not sent".
    m_roomCommits.enqueue(++m_lastCommit);
    return m_lastCommit;
}

quint64 OvMeetingRoomEngine::sendChargeMeetingConfig(const QString &json, const QString &number)
{
    if (!updateConfigForChargeMeeting(json, number))
        return 0;
    // Same counter, separate queue: a room commit, a scheduled-call commit and another room commit
    // leave 1 and 3 in one queue and 2 in the other.
    m_scheduledCallCommits.enqueue(++m_lastCommit);
    return m_lastCommit;
}

void OvMeetingRoomEngine::answerConfConfig(int code)
{
    if (m_roomCommits.isEmpty()) {
        logMessage("UI", 1, "%s unawaited answer %d", "OvMeetingRoomEngine::answerConfConfig", code);
        return;
    }
    // A refusal uses up its number just as a success does; otherwise later answers would go to the
    // wrong commits. The number leaves the queue before the slots run, so a slot may send again.
    emit confConfigAnswered(m_roomCommits.dequeue(), code);
}

void OvMeetingRoomEngine::answerChargeMeetingConfig(int code)
{
    if (m_scheduledCallCommits.isEmpty()) {
        logMessage("UI", 1, "%s unawaited answer %d", "OvMeetingRoomEngine::answerChargeMeetingConfig", code);
        return;
    }
    emit chargeMeetingConfigAnswered(m_scheduledCallCommits.dequeue(), code);
}

QString localizedCapacityTip(const OvMeetingCapacity &capacity)
{
    // Read at each call, so a tip fetched before a change of language has to be fetched again.
    const QString language = currentAppLanguage();
    if (language == QLatin1String("zh_CN"))
        return capacity.tipZhCn;
    if (language == QLatin1String("zh_TW"))
        return capacity.tipZhTw;
    return capacity.tipEn;
}

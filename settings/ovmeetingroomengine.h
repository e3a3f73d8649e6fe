#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QVariantMap>

// The user's cloud meeting room as the pages see it: the options the user can change, by the key the server
// knows them under, and the facts the server decides (what may be offered).
struct OvMeetingRoomRecord
{
    QString roomId;
    QString meetingNumber;
    // Option key -> value, typed as meetingRoomOptionType gives (absent keys read as their type's zero).
    QVariantMap values;
    bool showForceVideoOn = false;
    bool showSubtitle = false;
    bool showTranslate = false;
    bool canMultipleRecord = false;
    bool canSeparateRecordAudio = false;
    bool canAllowSeparateRecord = false;
    bool canForceRecord = false;
    bool canTranscription = false;
    bool canOnlyAudioRecord = false;
    QString maxRecordingResolution;
    QString recordingResolutionLimit;

    QVariant value(const QString &key) const;
};
Q_DECLARE_METATYPE(OvMeetingRoomRecord)

// The room's capacity tip and upgrade offer.
struct OvMeetingCapacity
{
    bool upgradeEnabled = false;
    QString upgradeUrl;
    QString tipZhCn;
    QString tipZhTw;
    QString tipEn;
};
Q_DECLARE_METATYPE(OvMeetingCapacity)

// What the meeting-room and recording pages ask of the engine. Room commits and scheduled-call commits are
// answered in the order they were sent; this class numbers each commit and hands every answer to the commit
// it belongs to, so that several pages can commit in turn. GUI thread only.
class OvMeetingRoomEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void getMeetingRoomConfig() = 0;
    virtual void getConfigForChargeMeeting(const QString &number) = 0;
    virtual void getMeetingCapacity(const QString &number) = 0;
    // The room as the server last confirmed it.
    virtual OvMeetingRoomRecord confirmedRoom() const = 0;
    // The server took these keys: they become part of the confirmed room.
    virtual void confirmKeys(const QVariantMap &keys) = 0;
    virtual bool inEnterprise() const = 0;
    // The enterprise's switch for several content shares at once.
    virtual bool contentShareEnabled() const = 0;
    virtual bool hdRecordingEnabled() const = 0;

    // The commit's number, or 0 when no engine can answer it.
    quint64 sendConfConfig(const QString &json, const QString &roomId);
    quint64 sendChargeMeetingConfig(const QString &json, const QString &number);

signals:
    void meetingRoomConfig(const OvMeetingRoomRecord &room);
    void scheduledCallConfig(bool onlyScheduledCall, bool approvalLock);
    void meetingCapacity(const OvMeetingCapacity &capacity);
    void clientConfigArrived();
    void confConfigAnswered(quint64 commit, int code);
    void chargeMeetingConfigAnswered(quint64 commit, int code);

protected:
    // False when the request could not be sent (no engine).
    virtual bool updateConfConfig(const QString &json, const QString &roomId) = 0;
    virtual bool updateConfigForChargeMeeting(const QString &json, const QString &number) = 0;
    // The engine's answers; one nobody awaits is logged and dropped.
    void answerConfConfig(int code);
    void answerChargeMeetingConfig(int code);

private:
    quint64 m_lastCommit = 0;
    QQueue<quint64> m_roomCommits;
    QQueue<quint64> m_scheduledCallCommits;
};

// The value type the server expects for an option key (QMetaType::Bool, Int or QString), or
// QMetaType::UnknownType for a key the pages never send.
int meetingRoomOptionType(const QString &key);
// The compact JSON text of a change set: keys ascending, values by their key's type, no blanks between
// tokens.
QString meetingRoomChangeSetText(const QVariantMap &changes);
// The capacity tip in the interface language (simplified, traditional, otherwise English).
QString localizedCapacityTip(const OvMeetingCapacity &capacity);

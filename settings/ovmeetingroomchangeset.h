#pragma once

#include "ovmeetingroomengine.h"

#include <QHash>
#include <QMap>
#include <QPointer>

// A page's edits of the cloud meeting room: the pending keys, the page's record (the room as the user set
// it) and their commits. A commit keeps its keys until its answer: on success only those keys become
// confirmed; a refusal, or no answer within the time-out, puts the confirmed values back into the record and
// is reported with its text. Made with the page as parent, so that a scheduled commit dies with it. GUI
// thread only.
class OvMeetingRoomChangeSet : public QObject
{
    Q_OBJECT
public:
    static constexpr int commitDelayMs = 3000;
    static constexpr int answerTimeoutMs = 10000;

    OvMeetingRoomChangeSet(OvMeetingRoomEngine *engine, QObject *page);

    const OvMeetingRoomRecord &record() const { return m_record; }
    // A new record from the server; nothing stays pending.
    void setRecord(const OvMeetingRoomRecord &record);
    QVariant value(const QString &key) const { return m_record.value(key); }

    // Records an edit; a key the server does not know is refused and logged.
    void put(const QString &key, const QVariant &value);
    // Takes the key back: the record holds its confirmed value again.
    void remove(const QString &key);
    bool isPending(const QString &key) const { return m_pending.contains(key); }
    QVariantMap pending() const { return m_pending; }
    void clear() { m_pending.clear(); }

    // Sends every pending key as the room's configuration.
    void commitConfConfig();
    // Sends only "onlyScheduledCall", when pending, as the scheduled-call configuration.
    void commitChargeMeetingConfig();
    // A room commit commitDelayMs after the first call; later calls join it.
    void scheduleCommit();
    bool isCommitScheduled() const { return m_commitScheduled; }

signals:
    void roomCommitConfirmed();
    // The record already holds the confirmed values again.
    void roomCommitRefused(const QString &message);
    void scheduledCallRefused(const QString &message);

private:
    enum class Kind { Room, ScheduledCall };
    struct Commit
    {
        Kind kind;
        QVariantMap keys;
    };

    void track(quint64 commit, Kind kind, const QVariantMap &keys);
    void answer(quint64 commit, int code);
    void fail(Kind kind, const QVariantMap &keys, const QString &message);

    QPointer<OvMeetingRoomEngine> m_engine;
    OvMeetingRoomRecord m_record;
    QMap<QString, QVariant> m_pending;
    QHash<quint64, Commit> m_awaited;
    bool m_commitScheduled = false;
};

// The text shown for a refused commit's code; 0 stands for no answer at all.
QString meetingRoomRefusalText(int code);

/*
 * Keeps a page's edits and takes them through sending, confirmation and roll-back. An edit goes
 * into both the pending keys and the page's record; a commit moves its keys out of the pending
 * ones and files them in m_awaited under the engine's number. The answer or the time-out,
 * whichever comes first, takes that entry out, so the other finds nothing and does nothing.
 */
#include "ovmeetingroomchangeset.h"

#include <errorcodehelper.h>
#include <logging.h>
#include <uidelay.h>

#include <QTimer>

OvMeetingRoomChangeSet::OvMeetingRoomChangeSet(OvMeetingRoomEngine *engine, QObject *page)
    : QObject(page)
    , m_engine(engine)
{
    // Without an engine edits are still recorded, but each commit fails at once through track.
    if (!engine)
        return;
    // Change sets that share an engine all receive each answer and pick out their own by number.
    // One slot serves both signals because the engine draws both kinds of number from one counter.
    connect(engine, &OvMeetingRoomEngine::confConfigAnswered, this, &OvMeetingRoomChangeSet::answer);
    connect(engine, &OvMeetingRoomEngine::chargeMeetingConfigAnswered, this, &OvMeetingRoomChangeSet::answer);
}

void OvMeetingRoomChangeSet::setRecord(const OvMeetingRoomRecord &record)
{
    m_record = record;
    m_pending.clear();
}

void OvMeetingRoomChangeSet::put(const QString &key, const QVariant &value)
{
    const int type = meetingRoomOptionType(key);
    QVariant typed = value;
    // The conversion works in place: for an Int key the text "2" becomes 2, while "abc" fails and
    // leaves record and pending keys untouched.
    if (type == QMetaType::UnknownType || !typed.convert(type)) {
        logMessage("UI", 1, "%s refused key %s", "OvMeetingRoomChangeSet::put", qUtf8Printable(key));
        return;
    }
    m_pending.insert(key, typed);
    m_record.values.insert(key, typed);
}

void OvMeetingRoomChangeSet::remove(const QString &key)
{
    m_pending.remove(key);
    if (m_engine)
        m_record.values.insert(key, m_engine->confirmedRoom().value(key));
}

// Sends a pending "onlyScheduledCall" along with the rest, after which commitChargeMeetingConfig
// finds nothing to do. To send it as scheduled-call configuration, call that method first.
void OvMeetingRoomChangeSet::commitConfConfig()
{
    if (m_pending.isEmpty())
        return;
    const QVariantMap keys = m_pending;
    // Cleared before sending, so edits made while the answer is awaited form a commit of their
    // own.
    m_pending.clear();
    const quint64 commit =
        m_engine ? m_engine->sendConfConfig(meetingRoomChangeSetText(keys), m_record.roomId) : 0;
    track(commit, Kind::Room, keys);
}

void OvMeetingRoomChangeSet::commitChargeMeetingConfig()
{
    const QString key = QStringLiteral("onlyScheduledCall");
    if (!m_pending.contains(key))
        return;
    const QVariantMap keys{{key, m_pending.take(key)}};
    const quint64 commit =
        m_engine ? m_engine->sendChargeMeetingConfig(meetingRoomChangeSetText(keys), m_record.meetingNumber)
                 : 0;
    track(commit, Kind::ScheduledCall, keys);
}

void OvMeetingRoomChangeSet::scheduleCommit()
{
    // The running timer is not restarted: calls at 0 and 2000 ms give one commit, timed from the
    // first.
    if (m_commitScheduled)
        return;
    m_commitScheduled = true;
    QTimer::singleShot(uiDelayMs(commitDelayMs), this, [this] {
        // Reset first, because the commit may fail at once and a listener may then schedule
        // another.
        m_commitScheduled = false;
        commitConfConfig();
    });
}

void OvMeetingRoomChangeSet::track(quint64 commit, Kind kind, const QVariantMap &keys)
{
    if (commit == 0) {
        logMessage("UI", 1, "%s no engine to commit to", "OvMeetingRoomChangeSet::track");
        fail(kind, keys, meetingRoomRefusalText(0));
        return;
    }
    m_awaited.insert(commit, Commit{kind, keys});
    QTimer::singleShot(uiDelayMs(answerTimeoutMs), this, [this, commit] {
        // Already answered. Numbers are not reused, so an old timer cannot hit a newer commit.
        if (!m_awaited.contains(commit))
            return;
        const Commit lost = m_awaited.take(commit);
        logMessage("UI", 1, "%s commit %llu unanswered", "OvMeetingRoomChangeSet::track", commit);
        fail(lost.kind, lost.keys, meetingRoomRefusalText(0));
    });
}

void OvMeetingRoomChangeSet::answer(quint64 commit, int code)
{
    // Another change set's commit, or one that has already timed out here.
    if (!m_awaited.contains(commit))
        return;
    const Commit done = m_awaited.take(commit);
    if (code != 0) {
        logMessage("UI", 1, "%s commit %llu refused: %d", "OvMeetingRoomChangeSet::answer", commit, code);
        fail(done.kind, done.keys, meetingRoomRefusalText(code));
        return;
    }
    // Confirmed before the signal goes out, so a listener that reads confirmedRoom sees the new
    // values.
    if (m_engine)
        m_engine->confirmKeys(done.keys);
    if (done.kind == Kind::Room)
        emit roomCommitConfirmed();
}

void OvMeetingRoomChangeSet::fail(Kind kind, const QVariantMap &keys, const QString &message)
{
    if (m_engine) {
        const OvMeetingRoomRecord confirmed = m_engine->confirmedRoom();
        if (kind == Kind::Room) {
            // Edits made after sending are dropped too: the page shows the server's room again.
            m_record = confirmed;
            m_pending.clear();
        } else {
            // Only the keys that were sent go back; pending room edits survive a refused
            // scheduled-call commit.
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                m_record.values.insert(it.key(), confirmed.value(it.key()));
        }
    }
    if (kind == Kind::Room)
        emit roomCommitRefused(message);
    else
        emit scheduledCallRefused(message);
}

QString meetingRoomRefusalText(int code)
{
    const QString described =
        code != 0 ? ErrorCodeHelper::instance()->errorDescription(QString::number(code)) : QString();
    if (!described.isEmpty())
        return described;
    return code == 0 ? OvMeetingRoomChangeSet::tr("保存失败，服务器未响应")
                     : OvMeetingRoomChangeSet::tr("保存失败（错误码 %1）").arg(code);
}

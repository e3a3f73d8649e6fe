// The meeting-room change set on a fake engine: its text form, when commits go out, and what each answer
// (success, refusal, silence, no engine) does to the record and the confirmed room.

#include "fakemeetingroomengine.h"
#include "testenvironment.h"

#include <ovmeetingroomchangeset.h>
#include <uidelay.h>

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// Drives an OvMeetingRoomChangeSet against a FakeMeetingRoomEngine, whose sent list records what
// goes out and whose answer calls play the reply. init() gives the same room to the engine as its
// confirmed state and to the set as its record, so a later difference comes from the case's own
// puts and answers. The cases put values, commit directly or through the timer, answer or stay
// silent, then read back the set's value() and pending() and the engine's confirmed record. The
// text form is checked apart from this, through a free function. Delays are shortened for the
// whole run, and the timed cases poll for the outcome.
class TestOvMeetingRoomChangeSet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The scale is set through a free function and outlives this object, so the last step puts it
    // back to 1.
    void cleanupTestCase() { setUiDelayScale(1); }
    void init();
    void cleanup();

    void textFormTypesEachKeyByTheTable_data();
    void textFormTypesEachKeyByTheTable();
    void commitsGoOutByTheirTrigger_data();
    void commitsGoOutByTheirTrigger();
    void successConfirmsOnlyTheSentKeys();
    void refusalRestoresTheConfirmedRoom();
    void silenceCountsAsRefusal();
    void withoutEngineTheCommitIsRefusedAtOnce();
    void scheduledCallSendsOnlyItsKey();
    void scheduledCallRefusalRestoresTheBox();
    void answersReachTheCommittingSetInTurn();
    void lateAnswerIsNotTakenByTheNextCommit();
    void unknownKeysAreRefused();

private:
    // Parent of m_set and of any second set a case creates; resetting it deletes them.
    std::unique_ptr<QObject> m_page;
    std::unique_ptr<FakeMeetingRoomEngine> m_engine;
    // Owned by m_page, so it is valid only from init() to cleanup() of the same case.
    OvMeetingRoomChangeSet *m_set = nullptr;
};

namespace {

// Returns a fresh record on each call, so the engine's copy and the set's copy start equal but
// change separately. Keys left out here, such as hrRecord and onlyScheduledCall, are expected to
// read as false.
OvMeetingRoomRecord room()
{
    OvMeetingRoomRecord record;
    // The two identifiers must differ: the room commit is addressed by roomId and the
    // scheduled-call commit by meetingNumber, and the address checks tell them apart.
    record.roomId = QStringLiteral("ROOM-1");
    record.meetingNumber = QStringLiteral("100200300");
    // autoMute starts at 2 because the cases put 0 or 1, so a return to 2 can only be a restore.
    record.values = {{QStringLiteral("displayName"), QStringLiteral("Old name")},
                     {QStringLiteral("autoMute"), 2},
                     {QStringLiteral("inoutReminder"), false}};
    return record;
}

// Parses the sent text back into a map, so a check does not depend on spacing. Text that is not a
// JSON object gives an empty map.
QVariantMap changeSetObject(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap();
}

} // namespace

void TestOvMeetingRoomChangeSet::initTestCase()
{
    useTemporaryHome();
    // Commits after 300 ms, silence after 1 s.
    setUiDelayScale(0.1);
}

void TestOvMeetingRoomChangeSet::init()
{
    m_page = std::make_unique<QObject>();
    m_engine = std::make_unique<FakeMeetingRoomEngine>();
    // The engine's confirmed room is in place before the set exists, and the set gets its own
    // equal record below.
    m_engine->confirmed = room();
    m_set = new OvMeetingRoomChangeSet(m_engine.get(), m_page.get());
    m_set->setRecord(room());
}

void TestOvMeetingRoomChangeSet::cleanup()
{
    // The sets under m_page were built with a raw pointer to the engine, so they have to go first.
    m_page.reset();
    m_engine.reset();
}

void TestOvMeetingRoomChangeSet::textFormTypesEachKeyByTheTable_data()
{
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<QString>("text");
    // The JSON type follows the key and not the variant: true stays true for subtitle but becomes
    // 1 for onlyMainImage in the next row.
    QTest::newRow("boolean") << QVariantMap{{"subtitle", true}} << R"({"subtitle":true})";
    QTest::newRow("integer switch from a boolean")
        << QVariantMap{{"onlyMainImage", true}} << R"({"onlyMainImage":1})";
    QTest::newRow("integer") << QVariantMap{{"autoMute", 2}} << R"({"autoMute":2})";
    QTest::newRow("name keeps its blanks")
        << QVariantMap{{"displayName", "My  room 1"}} << R"({"displayName":"My  room 1"})";
    QTest::newRow("empty password") << QVariantMap{{"password", ""}} << R"({"password":""})";
    // Ascending order is by character code, so the capital O comes before the small h.
    QTest::newRow("resolution text") << QVariantMap{{"OVRECORDINGRESOLUTION", "1080P"}, {"hrRecord", true}}
                                     << R"({"OVRECORDINGRESOLUTION":"1080P","hrRecord":true})";
    // QVariantMap already sorts its keys, so the order written in this literal is lost; the row
    // fixes the order of the text.
    QTest::newRow("keys ascending") << QVariantMap{{"watermark", 1},
                                                   {"displayConfNo", false},
                                                   {"autoMute", 0}}
                                    << R"({"autoMute":0,"displayConfNo":false,"watermark":1})";
    // One unknown key is left out without taking its valid neighbour with it.
    QTest::newRow("unknown key dropped")
        << QVariantMap{{"nonsense", 1}, {"translate", true}} << R"({"translate":true})";
    // A value that does not fit its key's type is left out, not sent as 0, and what remains is an
    // empty object rather than an empty string.
    QTest::newRow("text for a number dropped") << QVariantMap{{"autoMute", "two"}} << "{}";
    QTest::newRow("number for a text dropped") << QVariantMap{{"mediaEncrypt", 3}} << "{}";
    QTest::newRow("nothing") << QVariantMap() << "{}";
}

void TestOvMeetingRoomChangeSet::textFormTypesEachKeyByTheTable()
{
    QFETCH(QVariantMap, changes);
    QFETCH(QString, text);
    // Compares the exact text, so spacing, key order and number form all count.
    QCOMPARE(meetingRoomChangeSetText(changes), text);
}

void TestOvMeetingRoomChangeSet::commitsGoOutByTheirTrigger_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("commitAtOnce");
    QTest::addColumn<int>("requests");
    QTest::newRow("a burst goes out once")
        << QStringList{"subtitle", "translate", "displayConfNo"} << false << 1;
    QTest::newRow("a hide sends at once, the timer nothing more") << QStringList{"subtitle"} << true << 1;
    QTest::newRow("nothing pending sends nothing") << QStringList() << false << 0;
}

// Each key is put and scheduled on its own, the way separate boxes would be changed. For the burst
// row that makes three puts and four schedule calls, and still one request.
void TestOvMeetingRoomChangeSet::commitsGoOutByTheirTrigger()
{
    QFETCH(QStringList, keys);
    QFETCH(bool, commitAtOnce);
    QFETCH(int, requests);
    for (const QString &key : keys) {
        m_set->put(key, true);
        m_set->scheduleCommit();
    }
    // Without this call the row with no keys would never start the timer, and the check below
    // would fail.
    m_set->scheduleCommit();
    QVERIFY(m_set->isCommitScheduled());
    if (commitAtOnce) {
        // A direct commit takes the pending keys with it, so when the scheduled time has passed
        // the count must still be 1.
        m_set->commitConfConfig();
        QCOMPARE(m_engine->sent.size(), 1);
    } else {
        // Nothing may leave before the delay is over; no event loop has run since the puts.
        QVERIFY(m_engine->sent.isEmpty());
    }
    QTRY_VERIFY(!m_set->isCommitScheduled());
    QCOMPARE(m_engine->sent.size(), requests);
    if (requests == 0)
        return;
    QCOMPARE(m_engine->sent.first().address, QStringLiteral("ROOM-1"));
    // Map keys come back ascending, so the expected list is sorted too: subtitle, translate,
    // displayConfNo becomes displayConfNo, subtitle, translate.
    QCOMPARE(changeSetObject(m_engine->sent.first().json).keys(), [&] {
        QStringList sorted = keys;
        sorted.sort();
        return sorted;
    }());
    // The engine has not answered yet, so pending is emptied by sending and not by the answer.
    QVERIFY(m_set->pending().isEmpty());
}

void TestOvMeetingRoomChangeSet::successConfirmsOnlyTheSentKeys()
{
    QSignalSpy confirmed(m_set, &OvMeetingRoomChangeSet::roomCommitConfirmed);
    m_set->put(QStringLiteral("autoMute"), 1);
    m_set->commitConfConfig();
    // Changed between the commit and its answer, so it belongs to the next commit. The success
    // must neither confirm it nor drop it.
    m_set->put(QStringLiteral("inoutReminder"), true);
    m_engine->answerRoom(0);
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(m_engine->confirmed.value(QStringLiteral("autoMute")), QVariant(1));
    QCOMPARE(m_engine->confirmed.value(QStringLiteral("inoutReminder")), QVariant(false));
    QCOMPARE(m_set->value(QStringLiteral("inoutReminder")), QVariant(true));
    QVERIFY(m_set->isPending(QStringLiteral("inoutReminder")));
}

void TestOvMeetingRoomChangeSet::refusalRestoresTheConfirmedRoom()
{
    QSignalSpy refused(m_set, &OvMeetingRoomChangeSet::roomCommitRefused);
    m_set->put(QStringLiteral("displayName"), QStringLiteral("A name far too long for the server"));
    m_set->commitConfConfig();
    // This edit was never sent, yet the refusal takes it back as well: a room refusal returns the
    // whole draft to the confirmed room, here autoMute from 0 to 2.
    m_set->put(QStringLiteral("autoMute"), 0);
    m_engine->answerRoom(7004);
    QCOMPARE(refused.count(), 1);
    // The signal's first argument is the message text, which must not be empty.
    QVERIFY(!refused.first().first().toString().isEmpty());
    QCOMPARE(m_set->value(QStringLiteral("displayName")), QVariant(QStringLiteral("Old name")));
    QCOMPARE(m_set->value(QStringLiteral("autoMute")), QVariant(2));
    QVERIFY(m_set->pending().isEmpty());
    QCOMPARE(m_engine->confirmed.values, room().values);
}

void TestOvMeetingRoomChangeSet::silenceCountsAsRefusal()
{
    QSignalSpy refused(m_set, &OvMeetingRoomChangeSet::roomCommitRefused);
    m_set->put(QStringLiteral("autoMute"), 1);
    m_set->commitConfConfig();
    // Proves that the commit did leave, so the refusal that follows comes from the missing answer
    // and not from a closed engine.
    QCOMPARE(m_engine->sent.size(), 1);
    QTRY_COMPARE(refused.count(), 1);
    QCOMPARE(m_set->value(QStringLiteral("autoMute")), QVariant(2));
}

void TestOvMeetingRoomChangeSet::withoutEngineTheCommitIsRefusedAtOnce()
{
    m_engine->open = false;
    QSignalSpy refused(m_set, &OvMeetingRoomChangeSet::roomCommitRefused);
    m_set->put(QStringLiteral("autoMute"), 1);
    m_set->commitConfConfig();
    // Checked without running the event loop, so the refusal must be emitted inside
    // commitConfConfig() itself.
    QCOMPARE(refused.count(), 1);
    QCOMPARE(m_set->value(QStringLiteral("autoMute")), QVariant(2));
}

void TestOvMeetingRoomChangeSet::scheduledCallSendsOnlyItsKey()
{
    m_set->put(QStringLiteral("displayName"), QStringLiteral("New name"));
    m_set->put(QStringLiteral("onlyScheduledCall"), true);
    m_set->commitChargeMeetingConfig();
    QCOMPARE(m_engine->sent.size(), 1);
    QCOMPARE(m_engine->sent.first().request, QStringLiteral("updateConfigForChargeMeeting"));
    QCOMPARE(m_engine->sent.first().json, QStringLiteral(R"({"onlyScheduledCall":true})"));
    QCOMPARE(m_engine->sent.first().address, QStringLiteral("100200300"));
    // Only onlyScheduledCall left the pending keys; displayName still waits for a room commit.
    QCOMPARE(m_set->pending().keys(), QStringList{"displayName"});
    m_engine->answerScheduledCall(0);
    QCOMPARE(m_engine->confirmed.value(QStringLiteral("onlyScheduledCall")), QVariant(true));
    QCOMPARE(m_engine->confirmed.value(QStringLiteral("displayName")), QVariant(QStringLiteral("Old name")));
}

void TestOvMeetingRoomChangeSet::scheduledCallRefusalRestoresTheBox()
{
    QSignalSpy refused(m_set, &OvMeetingRoomChangeSet::scheduledCallRefused);
    m_set->put(QStringLiteral("displayName"), QStringLiteral("New name"));
    m_set->put(QStringLiteral("onlyScheduledCall"), true);
    m_set->commitChargeMeetingConfig();
    // Unlike a room refusal, this one takes back only its own key, so the unsent displayName keeps
    // its new text.
    m_engine->answerScheduledCall(1006);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(m_set->value(QStringLiteral("onlyScheduledCall")), QVariant(false));
    QCOMPARE(m_set->value(QStringLiteral("displayName")), QVariant(QStringLiteral("New name")));
}

void TestOvMeetingRoomChangeSet::answersReachTheCommittingSetInTurn()
{
    // Shares the engine with m_set and is deleted with m_page in cleanup().
    auto *other = new OvMeetingRoomChangeSet(m_engine.get(), m_page.get());
    other->setRecord(room());
    QSignalSpy firstConfirmed(m_set, &OvMeetingRoomChangeSet::roomCommitConfirmed);
    QSignalSpy otherRefused(other, &OvMeetingRoomChangeSet::roomCommitRefused);
    QSignalSpy otherConfirmed(other, &OvMeetingRoomChangeSet::roomCommitConfirmed);
    m_set->put(QStringLiteral("autoMute"), 1);
    m_set->commitConfConfig();
    other->put(QStringLiteral("hrRecord"), true);
    other->commitConfConfig();
    // An answer carries only a code, so it goes to the oldest commit still waiting: 0 belongs to
    // m_set and the later 7004 to the other set.
    m_engine->answerRoom(0);
    QCOMPARE(firstConfirmed.count(), 1);
    QCOMPARE(otherConfirmed.count() + otherRefused.count(), 0);
    m_engine->answerRoom(7004);
    QCOMPARE(otherRefused.count(), 1);
    QCOMPARE(firstConfirmed.count(), 1);
    QCOMPARE(m_engine->confirmed.value(QStringLiteral("autoMute")), QVariant(1));
    QCOMPARE(m_engine->confirmed.value(QStringLiteral("hrRecord")), QVariant(false));
}

void TestOvMeetingRoomChangeSet::lateAnswerIsNotTakenByTheNextCommit()
{
    QSignalSpy refused(m_set, &OvMeetingRoomChangeSet::roomCommitRefused);
    QSignalSpy confirmed(m_set, &OvMeetingRoomChangeSet::roomCommitConfirmed);
    m_set->put(QStringLiteral("autoMute"), 1);
    m_set->commitConfConfig();
    // Waits for the first commit to time out. Its answer is still owed by the engine and has to
    // keep its place in the order.
    QTRY_COMPARE(refused.count(), 1);
    m_set->put(QStringLiteral("inoutReminder"), true);
    m_set->commitConfConfig();
    m_engine->answerRoom(0); // the first commit's, after its time-out
    QCOMPARE(confirmed.count(), 0);
    // The late success changes nothing: autoMute was already taken back to 2 by the time-out.
    QCOMPARE(m_engine->confirmed.value(QStringLiteral("autoMute")), QVariant(2));
    m_engine->answerRoom(0);
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(m_engine->confirmed.value(QStringLiteral("inoutReminder")), QVariant(true));
    m_engine->answerRoom(0); // nobody's
    QCOMPARE(confirmed.count(), 1);
}

void TestOvMeetingRoomChangeSet::unknownKeysAreRefused()
{
    m_set->put(QStringLiteral("nonsense"), 1);
    // autoMute takes a number, so this text is turned away in put() and never becomes pending.
    m_set->put(QStringLiteral("autoMute"), QStringLiteral("loud"));
    QVERIFY(m_set->pending().isEmpty());
    m_set->commitConfConfig();
    // Even a direct commit sends no request when nothing is pending.
    QVERIFY(m_engine->sent.isEmpty());
}

TAMARO_TEST_MAIN(TestOvMeetingRoomChangeSet)
#include "tst_ovmeetingroomchangeset.moc"

// The meeting-room pages' engine on the real adaptor: the room reaches the pages as a record, a commit
// reaches the engine as the request object the server takes, answers are routed, and confirmed keys land in
// the adaptor's cached room.

#include "settingsfixture.h"
#include "testenvironment.h"

#include <ovmeetingroomadaptor.h>
#include <ovmeetingroomchangeset.h>
#include <rooksdkadaptortestaccess.h>

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// Plays engine answers into the adaptor and checks what comes out on the pages' side, and the
// other way round for commits. engineRoom() supplies the room; OvMeetingRoomAdaptor turns it into
// a record, and a change set built on that record gathers put() values until commitConfConfig()
// sends them. Commit tests must have the room in the adaptor before they read confirmedRoom().
// Answers that raise a signal are awaited through a spy.
class TestOvMeetingRoomAdaptor : public QObject, private SettingsFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporaryHome(); }
    void cleanup() { stopAdaptor(); }

    void roomReachesThePagesAsARecord();
    void roomCommitCarriesTheConfirmedNameAndPasswords();
    void confirmedKeysLandInTheCachedRoom();
    void scheduledCallFlagsAreReadAsTexts_data();
    void scheduledCallFlagsAreReadAsTexts();
    void failedAnswersAreNotPassedOn();
    void withoutEngineNothingIsSent();
};

namespace {

// The sample room mixes texts, numbers and flags so that each kind of conversion is covered. The
// empty password is deliberate input for the commit test, and canTranscription is left unset so
// that the record's false can be checked.
RookSDK::OvCloudMeetingRoomResult engineRoom()
{
    RookSDK::OvCloudMeetingRoomResult room;
    room.roomId = "ROOM-600100";
    room.meetingNumber = "100200300";
    room.displayName = "演示用户的会议室";
    room.password = "";
    room.controlPassword = "135790";
    room.autoMute = 2;
    room.options.inoutReminder = false;
    room.options.watermark = 1;
    room.options.mediaEncrypt = "AUTO";
    room.options.maxRecordingResolution = "1080P";
    room.options.recordingResolution = "720P";
    room.options.canForceRecord = true;
    room.options.showSubtitle = true;
    return room;
}

// Turns the JSON bytes of a recorded call into a map, so that comparisons don't depend on key
// order or spacing. Bytes that don't parse give an empty map, which fails the comparison.
QVariantMap requestObject(const QVariant &bytes)
{
    return QJsonDocument::fromJson(bytes.toByteArray()).toVariant().toMap();
}

} // namespace

void TestOvMeetingRoomAdaptor::roomReachesThePagesAsARecord()
{
    startEngine();
    OvMeetingRoomAdaptor engine(m_adaptor.get());
    // The spy has to be in place before the answer is played, or the signal could be missed.
    QSignalSpy rooms(&engine, &OvMeetingRoomEngine::meetingRoomConfig);
    m_engine->callbacks()->onMeetingRoomConfigResult(engineRoom());
    QTRY_COMPARE(rooms.count(), 1);
    const auto record = rooms.first().first().value<OvMeetingRoomRecord>();
    QCOMPARE(record.roomId, QStringLiteral("ROOM-600100"));
    QCOMPARE(record.meetingNumber, QStringLiteral("100200300"));
    QCOMPARE(record.value(QStringLiteral("displayName")), QVariant(QStringLiteral("演示用户的会议室")));
    // Some names change on the way: controlPassword becomes meetingControlPassword, and the option
    // recordingResolution becomes OVRECORDINGRESOLUTION.
    QCOMPARE(record.value(QStringLiteral("meetingControlPassword")), QVariant(QStringLiteral("135790")));
    QCOMPARE(record.value(QStringLiteral("autoMute")), QVariant(2));
    QCOMPARE(record.value(QStringLiteral("watermark")), QVariant(1));
    QCOMPARE(record.value(QStringLiteral("mediaEncrypt")), QVariant(QStringLiteral("AUTO")));
    QCOMPARE(record.value(QStringLiteral("OVRECORDINGRESOLUTION")), QVariant(QStringLiteral("720P")));
    // The maximum resolution and the permission flags are fields of the record, outside the keyed
    // values that a page edits.
    QCOMPARE(record.maxRecordingResolution, QStringLiteral("1080P"));
    QVERIFY(record.canForceRecord);
    QVERIFY(record.showSubtitle);
    QVERIFY(!record.canTranscription);
    // The room read on request must hold the same values as the one the signal carried.
    QCOMPARE(engine.confirmedRoom().values, record.values);
}

void TestOvMeetingRoomAdaptor::roomCommitCarriesTheConfirmedNameAndPasswords()
{
    startEngine();
    m_engine->callbacks()->onMeetingRoomConfigResult(engineRoom());
    // No signal is awaited here, so this step has to bring the room into the adaptor before
    // confirmedRoom() is read.
    deliver();
    OvMeetingRoomAdaptor engine(m_adaptor.get());
    QObject page;
    OvMeetingRoomChangeSet changes(&engine, &page);
    // The record supplies the id, number, name and passwords that the request carries besides the
    // two changed keys.
    changes.setRecord(engine.confirmedRoom());
    changes.put(QStringLiteral("autoMute"), 1);
    changes.put(QStringLiteral("inoutReminder"), true);
    changes.commitConfConfig();
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("updateConfConfig"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().args.at(1).toByteArray(), QByteArray("ROOM-600100"));
    // Changed keys go to different levels: autoMute stays at the top while inoutReminder goes into
    // "configs". The empty password is sent as well, and options that weren't changed, such as
    // watermark, are left out.
    const QVariantMap expected{{"id", "ROOM-600100"},
                               {"meetingNumber", "100200300"},
                               {"displayName", "演示用户的会议室"},
                               {"password", ""},
                               {"meetingControlPassword", "135790"},
                               {"autoMute", 1},
                               {"configs", QVariantMap{{"inoutReminder", true}}}};
    QCOMPARE(requestObject(calls.first().args.at(0)), expected);
}

// Follows three changed keys through commit and confirmation into the adaptor's copy of the room,
// and checks that an unchanged one keeps its value.
void TestOvMeetingRoomAdaptor::confirmedKeysLandInTheCachedRoom()
{
    startEngine();
    m_engine->callbacks()->onMeetingRoomConfigResult(engineRoom());
    deliver();
    OvMeetingRoomAdaptor engine(m_adaptor.get());
    QObject page;
    OvMeetingRoomChangeSet changes(&engine, &page);
    QSignalSpy confirmed(&changes, &OvMeetingRoomChangeSet::roomCommitConfirmed);
    changes.setRecord(engine.confirmedRoom());
    changes.put(QStringLiteral("displayName"), QStringLiteral("Team room"));
    changes.put(QStringLiteral("separateRecordAudio"), 1);
    changes.put(QStringLiteral("OVRECORDINGRESOLUTION"), QStringLiteral("1080P"));
    changes.commitConfConfig();
    // A result left at its defaults counts as success, so the commit is confirmed.
    RookSDK::OvBaseResult result;
    m_engine->playOnWorkerThread(
        {[result](RookSDK::IRookSDKCallbacks &callbacks) { callbacks.onUpdateConfConfigResult(result); }});
    // The answer comes from a worker thread; the cached room is read after the confirmation has
    // arrived.
    QTRY_COMPARE(confirmed.count(), 1);
    const RookSDK::OvCloudMeetingRoomResult cached = m_adaptor->meetingRoomConfig.get();
    QCOMPARE(QString::fromUtf8(cached.displayName.c_str()), QStringLiteral("Team room"));
    // The value was put as the number 1 and has to land as a true flag.
    QVERIFY(cached.options.separateRecordAudio);
    QCOMPARE(QByteArray(cached.options.recordingResolution.c_str()), QByteArray("1080P"));
    // The control password was not among the changes, so the merge must leave it as the engine
    // sent it.
    QCOMPARE(QByteArray(cached.controlPassword.c_str()), QByteArray("135790"));
    // The adaptor holds the display name in a second place, which must follow the same
    // confirmation.
    QCOMPARE(m_adaptor->meetingRoomDisplayName.get(), QStringLiteral("Team room"));
}

// An empty text, "0" and "false" in any mix of capitals tried here read as off; other texts, even
// "yes", read as on.
void TestOvMeetingRoomAdaptor::scheduledCallFlagsAreReadAsTexts_data()
{
    QTest::addColumn<QByteArray>("onlyScheduled");
    QTest::addColumn<QByteArray>("approval");
    QTest::addColumn<bool>("onlyScheduledFlag");
    QTest::addColumn<bool>("approvalFlag");
    QTest::newRow("empty and zero") << QByteArray("") << QByteArray("0") << false << false;
    QTest::newRow("false in capitals") << QByteArray("FALSE") << QByteArray("true") << false << true;
    QTest::newRow("one and any text") << QByteArray("1") << QByteArray("yes") << true << true;
}

// The two columns are carried separately through the signal's arguments 0 and 1, and the rows with
// different flags would show them swapped.
void TestOvMeetingRoomAdaptor::scheduledCallFlagsAreReadAsTexts()
{
    QFETCH(QByteArray, onlyScheduled);
    QFETCH(QByteArray, approval);
    QFETCH(bool, onlyScheduledFlag);
    QFETCH(bool, approvalFlag);
    startEngine();
    OvMeetingRoomAdaptor engine(m_adaptor.get());
    QSignalSpy answers(&engine, &OvMeetingRoomEngine::scheduledCallConfig);
    RookSDK::OvOnlySchemeMeetingInfo info;
    info.onlyScheduledCall = onlyScheduled.constData();
    info.approvalLock = approval.constData();
    m_engine->callbacks()->onGetConfConfigAboutScheduledCallResult(info);
    QTRY_COMPARE(answers.count(), 1);
    QCOMPARE(answers.first().at(0).toBool(), onlyScheduledFlag);
    QCOMPARE(answers.first().at(1).toBool(), approvalFlag);
}

// Two answers with a non-zero code are played first and a good capacity last. Once the good one
// has arrived as the only capacity, the failed ones before it have been dropped, so the final
// count of 0 for the scheduled answer needs no waiting time of its own.
void TestOvMeetingRoomAdaptor::failedAnswersAreNotPassedOn()
{
    startEngine();
    OvMeetingRoomAdaptor engine(m_adaptor.get());
    QSignalSpy scheduled(&engine, &OvMeetingRoomEngine::scheduledCallConfig);
    QSignalSpy capacities(&engine, &OvMeetingRoomEngine::meetingCapacity);
    RookSDK::OvOnlySchemeMeetingInfo info;
    info.code = 1006;
    RookSDK::OvMeetingCapacityInfo capacity;
    capacity.code = 1006;
    m_engine->callbacks()->onGetConfConfigAboutScheduledCallResult(info);
    m_engine->callbacks()->onGetConfCapacityResult(capacity);
    // The same object is reused with code 0, which marks it as a success.
    capacity.code = 0;
    capacity.upgradeEnabled = 1;
    capacity.upgradeUrl = "https://www.velmora.invalid/upgrade";
    capacity.tipEn = "Up to 50 participants";
    m_engine->callbacks()->onGetConfCapacityResult(capacity);
    QTRY_COMPARE(capacities.count(), 1);
    const auto shown = capacities.first().first().value<OvMeetingCapacity>();
    QVERIFY(shown.upgradeEnabled);
    QCOMPARE(shown.tipEn, QStringLiteral("Up to 50 participants"));
    QCOMPARE(scheduled.count(), 0);
}

void TestOvMeetingRoomAdaptor::withoutEngineNothingIsSent()
{
    // This adaptor has no engine started. It is declared first and so destroyed last, after the
    // objects that were given a pointer to it.
    std::unique_ptr<RookSdkAdaptor> idle = RookSdkAdaptorTestAccess::create();
    OvMeetingRoomAdaptor engine(idle.get());
    QObject page;
    OvMeetingRoomChangeSet changes(&engine, &page);
    QSignalSpy refused(&changes, &OvMeetingRoomChangeSet::roomCommitRefused);
    // One change is put in so that the commit has something to send.
    changes.put(QStringLiteral("autoMute"), 1);
    changes.commitConfConfig();
    // The refusal is reported before commitConfConfig() returns, so the count is compared without
    // waiting.
    QCOMPARE(refused.count(), 1);
}

TAMARO_TEST_MAIN(TestOvMeetingRoomAdaptor)
#include "tst_ovmeetingroomadaptor.moc"

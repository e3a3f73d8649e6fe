// The meeting kit's records as the meeting window reads them: engine texts become Qt strings and the
// stream's flags become plain answers.
#include "tamarotest.h"

#include <meetingkitrecords.h>
#include <ovmeetingrecords.h>

#include <QtTest>

// Each test fills an engine record by hand, converts it and compares the fields, so neither an
// adaptor nor a window is involved.
class TestMeetingKitRecords : public QObject
{
    Q_OBJECT

private slots:
    void streamAnswers_data();
    void streamAnswers();
    void callStateTextsAreUtf8_data();
    void callStateTextsAreUtf8();
    void localNameRoundTrips_data();
    void localNameRoundTrips();
};

void TestMeetingKitRecords::streamAnswers_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("isContent");
    QTest::addColumn<int>("participantId");
    // In these rows the answer is true only where bit 0x08 is set and the stream is not content.
    // The value 0x18 is 0x08 with 0x10 added and still counts, while 0x08 on content does not.
    QTest::addColumn<bool>("ownCamera");

    QTest::newRow("someone else's camera") << 0x00 << false << 7 << false;
    QTest::newRow("the user's camera") << 0x08 << false << 3 << true;
    QTest::newRow("the user's content") << 0x08 << true << 3 << false;
    QTest::newRow("zoomable content of another") << 0x10 << true << 9 << false;
    QTest::newRow("own camera among other flags") << 0x18 << false << 0 << true;
    // The -1 has to come through the conversion unchanged, just as the 0 in the row above does.
    QTest::newRow("no participant yet") << 0x00 << false << -1 << false;
}

void TestMeetingKitRecords::streamAnswers()
{
    QFETCH(int, flags);
    QFETCH(bool, isContent);
    QFETCH(int, participantId);
    QFETCH(bool, ownCamera);

    RookSDK::OvVideoStreamInfo stream;
    stream.flags = flags;
    stream.isContent = isContent;
    stream.value68 = participantId;
    // The first character takes three bytes in UTF-8, so reading the text one byte per character
    // would give a different string.
    stream.callUri = "碧@example";
    stream.dataSourceId = "cell-4";

    const MeetingStream converted = meetingStream(stream);
    QCOMPARE(converted.participantId, participantId);
    QCOMPARE(converted.ownCamera, ownCamera);
    QCOMPARE(converted.callUri, QStringLiteral("碧@example"));
    QCOMPARE(converted.dataSourceId, QStringLiteral("cell-4"));
}

void TestMeetingKitRecords::callStateTextsAreUtf8_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << QStringLiteral("The meeting ended");
    QTest::newRow("chinese") << QStringLiteral("会议已结束");
    QTest::newRow("empty") << QString();
}

void TestMeetingKitRecords::callStateTextsAreUtf8()
{
    QFETCH(QString, text);

    const QByteArray bytes = text.toUtf8();
    OvCallStateRecord record;
    record.state.callState = 1;
    record.state.invalidPwd = true;
    // The length is counted in bytes, not characters: the Chinese row has 5 characters but 15
    // bytes, and passing 5 would cut the text short.
    record.state.disconnectReason = RookSDK::OvString(bytes.constData(), std::size_t(bytes.size()));
    record.state.waitingTip = RookSDK::OvString(bytes.constData(), std::size_t(bytes.size()));

    const MeetingCallState call = meetingCallState(record);
    QCOMPARE(call.callState, 1);
    QVERIFY(call.invalidPassword);
    // Neither the hold state nor the error description was set above, so these checks cover the
    // values a record starts with.
    QVERIFY(!call.onHold);
    QCOMPARE(call.disconnectReason, text);
    QCOMPARE(call.waitingTip, text);
    QCOMPARE(call.errorDescription, QString());
}

void TestMeetingKitRecords::localNameRoundTrips_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("latin") << QStringLiteral("Ana Lopes");
    QTest::newRow("chinese") << QStringLiteral("王小明");
    // This character lies outside the basic plane: two UTF-16 units in the QString, four bytes in
    // UTF-8.
    QTest::newRow("emoji") << QStringLiteral("Kai \U0001F600");
}

void TestMeetingKitRecords::localNameRoundTrips()
{
    QFETCH(QString, name);

    OvLocalVideoInfo local;
    setLocalDisplayName(local, name);
    QCOMPARE(localDisplayName(local), name);
    // The round trip alone would also pass if both functions shared the same wrong encoding, so
    // the stored bytes are compared as well.
    QCOMPARE(QByteArray(local.displayName.c_str()), name.toUtf8());
}

TAMARO_TEST_APPLESS_MAIN(TestMeetingKitRecords)
#include "tst_meetingkitrecords.moc"

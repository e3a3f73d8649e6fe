/*
 * Reads and changes the signed-in demo user's meeting room and checks the answers, the state kept
 * afterwards and the log. Updates go out as JSON built by roomRequest, and askRoom then reads the
 * room back, so a refusal is checked for having changed nothing. The engine is started and signed
 * in anew for each data row, and the expected values rely on the room being back at its defaults
 * by then. Both helpers wait for an answer beyond those already recorded, so they can be called
 * repeatedly in one test.
 */
#include "enginefixture.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The demo user's own cloud meeting room in the stand-in engine: the room, its scheduled-call switch and
// capacity as the server answers them, and the updates it keeps or refuses.
class TestRookSdkMeetingRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { engine->shutdown(); }

    void demoRoomIsAnswered();
    void scheduledCallAndCapacityByNumber_data();
    void scheduledCallAndCapacityByNumber();
    void roomUpdateIsKeptOrRefused_data();
    void roomUpdateIsKeptOrRefused();
    void scheduledCallUpdateIsKept();
    void requestsAreLoggedWithoutPasswords();
    void joiningTheRoomIsUnaffected();

private:
    EngineEvent askRoom();
    int updateRoom(const char *json, const char *roomId);
    QString logText() const;

    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    std::unique_ptr<QTemporaryDir> home;
    QByteArray logDir;
};

namespace {
// UTF-8 bytes, as the engine's callbacks deliver text, so it compares directly with their strings.
const std::string demoName = "演示用户的会议室";
// A room request as the client's adaptor assembles it around the configs.
QByteArray roomRequest(const QByteArray &name, const QByteArray &password, const QByteArray &hostPassword,
                       const QByteArray &configs = "{}")
{
    // The parts are put in unescaped. A caller has to pass JSON-ready text, which also lets a row
    // send escapes of its own or configs that are not an object.
    return "{\"autoMute\":1,\"configs\":" + configs + ",\"displayName\":\"" + name +
           "\",\"id\":\"ROOM-600100\",\"meetingControlPassword\":\"" + hostPassword +
           "\",\"meetingNumber\":\"100200300\",\"password\":\"" + password + "\"}";
}
} // namespace

void TestRookSdkMeetingRoom::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdkMeetingRoom::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    logDir = QFile::encodeName(home->filePath(QStringLiteral("log")));
    const RookSDK::OvStartupConfig config = standInConfig(logDir);
    recorder.clear();
    QCOMPARE(engine->init(&recorder, config), 0);
    // The room belongs to the demo user, so the sign-in comes before any room request.
    QVERIFY(signInDemo(engine, recorder));
}

// Returns an event with default values when no answer came in time; the tests then fail on its
// contents.
EngineEvent TestRookSdkMeetingRoom::askRoom()
{
    // Counting works where has() would not: with one answer already recorded, the wait ends only
    // at the second.
    const std::size_t before = recorder.named("onMeetingRoomConfigResult").size();
    engine->getMeetingRoomConfig();
    if (!waitFor([&] { return recorder.named("onMeetingRoomConfigResult").size() > before; }))
        return EngineEvent();
    return recorder.last("onMeetingRoomConfigResult");
}

// The update's answer code, or -1 when none came.
int TestRookSdkMeetingRoom::updateRoom(const char *json, const char *roomId)
{
    const std::size_t before = recorder.named("onUpdateConfConfigResult").size();
    engine->updateConfConfig(json, roomId);
    // Requests and answers are paired only by this count, so one update has to be answered before
    // the next is sent.
    if (!waitFor([&] { return recorder.named("onUpdateConfConfigResult").size() > before; }, 300))
        return -1;
    return recorder.last("onUpdateConfConfigResult").a;
}

QString TestRookSdkMeetingRoom::logText() const
{
    QFile file(home->filePath(QStringLiteral("log/rooksdk-standin.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestRookSdkMeetingRoom::demoRoomIsAnswered()
{
    const EngineEvent room = askRoom();
    QCOMPARE(room.a, 0);
    QCOMPARE(room.b, 2); // nobody muted on joining
    QCOMPARE(room.text, std::string("100200300"));
    QCOMPARE(room.text2, demoName);
    // The third text is the host password and the last one the recording resolution, which
    // scheduledCallUpdateIsKept changes from 720P to 1080P.
    const std::vector<std::string> texts{"ROOM-600100", "", "135790", "1080P", "720P"};
    QCOMPARE(room.items, texts);
    // Nothing switched on; every recording option offered, the camera-on, caption and interpretation
    // options shown.
    const std::vector<int> switches{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Compares the length and the order too. The first three switches are inoutReminder,
    // onlyScheduledCall and separateRecordAudio.
    QCOMPARE(room.values, switches);
}

void TestRookSdkMeetingRoom::scheduledCallAndCapacityByNumber_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<int>("code");
    QTest::newRow("own room") << QByteArray("100200300") << 0;
    // One digit off the user's own room number is enough for 1006, and so is no number at all.
    QTest::newRow("another meeting") << QByteArray("100200301") << 1006;
    QTest::newRow("no number") << QByteArray() << 1006;
}

void TestRookSdkMeetingRoom::scheduledCallAndCapacityByNumber()
{
    QFETCH(QByteArray, number);
    QFETCH(int, code);
    engine->getConfigForChargeMeeting(number.constData());
    engine->getMeetingCapacity(number.constData());
    // The two answers are independent, so the wait ends when both are in, whichever comes first.
    QVERIFY(waitFor([this] {
        return recorder.has("onGetConfConfigAboutScheduledCallResult") &&
               recorder.has("onGetConfCapacityResult");
    }));
    const EngineEvent scheduled = recorder.last("onGetConfConfigAboutScheduledCallResult");
    const EngineEvent capacity = recorder.last("onGetConfCapacityResult");
    QCOMPARE(scheduled.a, code);
    QCOMPARE(capacity.a, code);
    // A refusal is checked by its code alone.
    if (code != 0)
        return;
    // The switches arrive as the words true and false here, not as numbers as in the room's own
    // answer.
    QCOMPARE(scheduled.text, std::string("false"));
    QCOMPARE(scheduled.text2, std::string("false"));
    QCOMPARE(capacity.b, 1);
    QCOMPARE(capacity.text, std::string("https://www.velmora.invalid/upgrade"));
    // The tips have a fixed order: simplified Chinese, traditional Chinese, English.
    const std::vector<std::string> tips{"本会议室最多 50 方", "本會議室最多 50 方", "Up to 50 participants"};
    QCOMPARE(capacity.items, tips);
}

void TestRookSdkMeetingRoom::roomUpdateIsKeptOrRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("roomId");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name"); // the room's name afterwards

    const QString demo = QString::fromStdString(demoName);
    // This character takes three bytes in UTF-8, so thirty of them are 90 bytes. That the name is
    // kept while thirty-one are refused shows that the limit counts characters, not bytes.
    const QByteArray thirty = QString(30, QChar(0x4F1A)).toUtf8();
    const QByteArray thirtyOne = QString(31, QChar(0x4F1A)).toUtf8();
    QTest::newRow("kept, blanks and all") << roomRequest("产品 评审室", "", "135790")
                                          << QByteArray("ROOM-600100") << 0 << QStringLiteral("产品 评审室");
    // Also the row that sets an entry password: six digits are accepted.
    QTest::newRow("thirty characters") << roomRequest(thirty, "123456", "654321") << QByteArray("ROOM-600100")
                                       << 0 << QString::fromUtf8(thirty);
    QTest::newRow("escaped text") << roomRequest("\\u4e00\\\"\\ud83d\\ude00", "", "135790")
                                  << QByteArray("ROOM-600100") << 0 << QStringLiteral("一\"😀");
    // Code 7004 refuses the content of a request, 1006 the room it is meant for.
    QTest::newRow("empty name") << roomRequest("", "", "135790") << QByteArray("ROOM-600100") << 7004 << demo;
    QTest::newRow("thirty-one characters")
        << roomRequest(thirtyOne, "", "135790") << QByteArray("ROOM-600100") << 7004 << demo;
    // The entry password may be empty, as in the first row, but a given one of five digits is
    // refused.
    QTest::newRow("entry password of five digits")
        << roomRequest("新名字", "12345", "135790") << QByteArray("ROOM-600100") << 7004 << demo;
    QTest::newRow("entry password of letters")
        << roomRequest("新名字", "abcdef", "135790") << QByteArray("ROOM-600100") << 7004 << demo;
    // Unlike the entry password, the host password must not be empty.
    QTest::newRow("empty host password")
        << roomRequest("新名字", "", "") << QByteArray("ROOM-600100") << 7004 << demo;
    QTest::newRow("host password with a letter")
        << roomRequest("新名字", "", "13579a") << QByteArray("ROOM-600100") << 7004 << demo;
    // [1] is valid JSON, so this row is refused for the kind of the value, not for its syntax.
    QTest::newRow("configs not an object")
        << roomRequest("新名字", "", "135790", "[1]") << QByteArray("ROOM-600100") << 7004 << demo;
    // The closing brace is missing.
    QTest::newRow("not JSON") << QByteArray("{\"displayName\":\"新名字\"") << QByteArray("ROOM-600100")
                              << 7004 << demo;
    // The JSON still names ROOM-600100; the room id passed beside it decides.
    QTest::newRow("another room") << roomRequest("新名字", "", "135790") << QByteArray("ROOM-1") << 1006
                                  << demo;
}

void TestRookSdkMeetingRoom::roomUpdateIsKeptOrRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, roomId);
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(updateRoom(json.constData(), roomId.constData()), code);
    const EngineEvent room = askRoom();
    QCOMPARE(QString::fromStdString(room.text2), name);
    // Each readable request sends autoMute 1, which shows up as 1 here. A refused one has to leave
    // the 2 the room starts with, so the check covers more than the name.
    QCOMPARE(room.b, code == 0 ? 1 : 2);
}

void TestRookSdkMeetingRoom::scheduledCallUpdateIsKept()
{
    // Known keys of the right kind change the room; unknown keys and wrong kinds are left out.
    const QByteArray configs = "{\"inoutReminder\":true,\"separateRecordAudio\":1,\"OVRECORDINGRESOLUTION\":"
                               "\"1080P\",\"allowCallScope\":\"2\",\"colour\":5}";
    // The update answers 0 although two of its keys are left out: they do not spoil the rest. For
    // the switches both true and the number 1 count as on.
    QCOMPARE(updateRoom(roomRequest("演示用户的会议室", "", "135790", configs).constData(), "ROOM-600100"),
             0);
    engine->updateConfigForChargeMeeting("{\"onlyScheduledCall\":true}", "100200300");
    QVERIFY(waitFor([this] { return recorder.has("onUpdateConfConfigAboutScheduledCallResult"); }));
    QCOMPARE(recorder.last("onUpdateConfConfigAboutScheduledCallResult").a, 0);
    // Sends the opposite value to a number that is not the user's. The switch read back below is
    // still on, so the refused request changed nothing.
    engine->updateConfigForChargeMeeting("{\"onlyScheduledCall\":false}", "100200301");
    // The first answer is still recorded, so the second one is awaited by count.
    QVERIFY(
        waitFor([this] { return recorder.named("onUpdateConfConfigAboutScheduledCallResult").size() == 2; }));
    QCOMPARE(recorder.last("onUpdateConfConfigAboutScheduledCallResult").a, 1006);

    engine->getConfigForChargeMeeting("100200300");
    QVERIFY(waitFor([this] { return recorder.has("onGetConfConfigAboutScheduledCallResult"); }));
    // The same switch is read in two ways: as the word true here and as 1 in the room's values
    // below.
    QCOMPARE(recorder.last("onGetConfConfigAboutScheduledCallResult").text, std::string("true"));
    const EngineEvent room = askRoom();
    QCOMPARE(room.values.at(0), 1); // inoutReminder
    QCOMPARE(room.values.at(1), 1); // onlyScheduledCall
    QCOMPARE(room.values.at(2), 1); // separateRecordAudio, sent as a number
    QCOMPARE(room.items.at(4), std::string("1080P"));
    // The keys left out are named in one log line, joined by a comma.
    QVERIFY(logText().contains(QStringLiteral("ignored allowCallScope,colour")));
}

void TestRookSdkMeetingRoom::requestsAreLoggedWithoutPasswords()
{
    // Both passwords differ from the other values sent, so finding one of them in the log could
    // only mean that it was written out.
    QCOMPARE(updateRoom(roomRequest("新名字", "246810", "975310", "{\"inoutReminder\":true}").constData(),
                        "ROOM-600100"),
             0);
    engine->updateConfigForChargeMeeting("{\"onlyScheduledCall\":true}", "100200300");
    engine->getConfigForChargeMeeting("100200300");
    engine->getMeetingCapacity("100200300");
    // The log is read only after this answer and the capacity's, when the requests sent before
    // them have been taken up.
    QVERIFY(askRoom().a == 0);
    QVERIFY(waitFor([this] { return recorder.has("onGetConfCapacityResult"); }));
    const QString log = logText();
    // The fields are logged as key:value pairs, the configs in braces, and each password as three
    // asterisks. The line itself serves as the failure message.
    for (const char *line :
         {"updateConfConfig room:ROOM-600100 autoMute:1 configs:{inoutReminder=true} displayName:新名字 "
          "id:ROOM-600100 meetingControlPassword:*** meetingNumber:100200300 password:***",
          "updateConfConfig room:ROOM-600100 answered 0", "updateConfigForChargeMeeting number:100200300",
          "getConfigForChargeMeeting number:100200300", "getMeetingCapacity number:100200300",
          "getMeetingRoomConfig room:ROOM-600100"})
        QVERIFY2(log.contains(QString::fromUtf8(line)), line);
    // The masked line above does not rule out a password in some other line, so the whole log is
    // searched.
    QVERIFY(!log.contains(QStringLiteral("246810")));
    QVERIFY(!log.contains(QStringLiteral("975310")));
}

void TestRookSdkMeetingRoom::joiningTheRoomIsUnaffected()
{
    // Renames the room and gives it an entry password before the call is made.
    QCOMPARE(updateRoom(roomRequest("新名字", "246810", "975310").constData(), "ROOM-600100"), 0);
    engine->makeCall("100200300", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QVERIFY(waitFor([this] {
        return recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; });
    }));
    const EngineEvent connected = recorder.last("onCallStateChanged");
    QCOMPARE(connected.text2, std::string("100200300"));
    // The call still reports the demo name although the room is now called 新名字: an update does not
    // reach the meeting that is joined.
    QCOMPARE(connected.items.at(1), demoName);
}

TAMARO_TEST_APPLESS_MAIN(TestRookSdkMeetingRoom)
#include "tst_rooksdkmeetingroom.moc"

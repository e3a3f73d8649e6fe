/*
 * Drives the engine through its interface with a scripted incoming call and checks the callbacks
 * it records and the log file it writes. The tests go through signInWith, which sets the variable
 * before the engine starts, and then poll the recorder or the log, because the answers arrive some
 * time after the request. One engine and one recorder serve the whole class. So init empties the
 * recorder and gives the log a new folder, and cleanup shuts the engine down and removes the
 * variable before the next row.
 */
#include "enginefixture.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The scripted incoming call of the stand-in engine: ROOKSDK_STANDIN_INCOMING rings after the sign-in with
// the invitation a real engine sends; accepting joins the caller's call (in place of a running one, whose
// end is not reported), rejecting ends the invitation only; unreadable values are logged and ring nothing.
class TestRookSdkInvitation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ringsAfterTheSignIn_data();
    void ringsAfterTheSignIn();
    void acceptingJoinsTheCaller();
    void rejectingEndsTheInvitationOnly();
    void acceptingDuringAMeetingReplacesIt();
    void unreadableValuesRingNothing_data();
    void unreadableValuesRingNothing();
    void theCallerIsFound_data();
    void theCallerIsFound();

private:
    // Sets the variable, starts a session and signs the demo user in.
    void signInWith(const QByteArray &incoming);
    // Waits for the ring instead of looking once, so false means that none came within waitFor's
    // default time.
    bool rings() const;
    QString logText() const;
    bool connectedTo(const char *number) const;

    QLibrary library;
    // Not owned here: the tests start it and shut it down but never delete it.
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    // A new folder for each data row. Assigning the next one deletes the old folder with its log,
    // so a text found in the log was written in the current row.
    std::unique_ptr<QTemporaryDir> home;
    QByteArray logDir;
};

void TestRookSdkInvitation::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    // Set before the engine is loaded, so the scale is in place whenever the engine first looks at
    // it.
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    // A failure in initTestCase keeps QtTest from running the test functions, so none of them
    // meets a null engine.
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdkInvitation::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    logDir = QFile::encodeName(home->filePath(QStringLiteral("log")));
    // The recorder outlives the row. An invitation left over from the row before would satisfy
    // rings() at once.
    recorder.clear();
}

void TestRookSdkInvitation::cleanup()
{
    // QtTest calls cleanup after a failed check too, so the next init finds the engine shut down
    // either way.
    engine->shutdown();
    qunsetenv("ROOKSDK_STANDIN_INCOMING");
}

void TestRookSdkInvitation::signInWith(const QByteArray &incoming)
{
    // The variable has to be set before the start and the sign-in, since the call rings after the
    // sign-in.
    qputenv("ROOKSDK_STANDIN_INCOMING", incoming);
    QCOMPARE(engine->init(&recorder, standInConfig(logDir)), 0);
    QVERIFY(signInDemo(engine, recorder));
}

bool TestRookSdkInvitation::rings() const
{
    return waitFor([this] { return recorder.has("onCallInvited"); });
}

// Opens and reads the log anew on each call, so a waitFor around it sees the lines added since the
// last poll. A log that cannot be opened yet gives an empty text, and the poll goes on.
QString TestRookSdkInvitation::logText() const
{
    QFile file(home->filePath(QStringLiteral("log/rooksdk-standin.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// A point-to-point call names the number as its fallback number, a meeting as its number.
bool TestRookSdkInvitation::connectedTo(const char *number) const
{
    // State 0 is the connected one. The meeting 100200300 matches by text2, the person 700002 by
    // the third item, which is read only when text2 differs.
    return recorder.has("onCallStateChanged", [number](const EngineEvent &e) {
        return e.a == 0 && (e.text2 == number || e.items.at(2) == number);
    });
}

void TestRookSdkInvitation::ringsAfterTheSignIn_data()
{
    QTest::addColumn<QByteArray>("incoming");
    QTest::addColumn<QString>("callerUri");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("callerName");

    // The value is the wait in scripted seconds, then optionally a comma and the caller. "1" names
    // no caller and rings as 700001.
    QTest::newRow("Alice unless named") << QByteArray("1") << "700001@SOFT"
                                        << "700001"
                                        << "Alice Zhang";
    QTest::newRow("a demo person") << QByteArray("0.5,700002") << "700002@SOFT"
                                   << "700002"
                                   << "Bob Li";
    // A meeting number can ring as well: its address ends in @CONFNO instead of @SOFT, and the
    // caller's name is the room's.
    QTest::newRow("a scripted meeting") << QByteArray("0,100200300") << "100200300@CONFNO"
                                        << "100200300"
                                        << "演示用户的会议室";
}

void TestRookSdkInvitation::ringsAfterTheSignIn()
{
    QFETCH(QByteArray, incoming);
    QFETCH(QString, callerUri);
    QFETCH(QString, number);
    QFETCH(QString, callerName);

    signInWith(incoming);
    QVERIFY(rings());
    const EngineEvent invitation = recorder.last("onCallInvited");
    QCOMPARE(invitation.a, 1);
    QCOMPARE(QString::fromStdString(invitation.text), callerUri);
    QCOMPARE(QString::fromStdString(invitation.text2), number);
    // The name arrives as Base64 of its UTF-8 bytes, so it is decoded before the comparison.
    QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(invitation.items.at(0)))),
             callerName);
    QCOMPARE(recorder.named("onCallInvited").size(), std::size_t(1));
}

void TestRookSdkInvitation::acceptingJoinsTheCaller()
{
    signInWith("0");
    QVERIFY(rings());
    engine->acceptCall(false, true);
    // The connection is awaited first. Looked at any earlier, a missing calling state would prove
    // nothing.
    QVERIFY(waitFor([this] { return connectedTo("700001"); }));
    // An accepted call is not dialled: no calling state comes before it connects.
    QVERIFY(!recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 2; }));
    QVERIFY(logText().contains(QStringLiteral("acceptCall 700001")));
    QVERIFY(
        waitFor([this] { return logText().contains(QStringLiteral("call 700001 connected, 2 members")); }));
}

void TestRookSdkInvitation::rejectingEndsTheInvitationOnly()
{
    signInWith("0");
    QVERIFY(rings());
    engine->rejectCall();
    // Accepting after the rejection is the probe: it is refused because the invitation is gone.
    // Its log line also shows that the rejection before it was handled, so that line is checked
    // without waiting.
    engine->acceptCall(false, false);
    QVERIFY(waitFor([this] { return logText().contains(QStringLiteral("acceptCall refused")); }));
    QVERIFY(logText().contains(QStringLiteral("rejectCall 700001")));
    QVERIFY(!recorder.has("onCallStateChanged"));
}

void TestRookSdkInvitation::acceptingDuringAMeetingReplacesIt()
{
    // Ten scripted seconds give the meeting time to connect before the call rings.
    signInWith("10,700002");
    engine->makeCall("100200300", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QVERIFY(waitFor([this] { return connectedTo("100200300"); }));
    // Guards the scenario: had the call rung already, it would not have come during the connected
    // meeting.
    QVERIFY(!recorder.has("onCallInvited"));
    // Written out instead of rings(), because the ten scripted seconds get a longer limit here.
    QVERIFY(waitFor([this] { return recorder.has("onCallInvited"); }, 10000));
    // Forgets the meeting's connection and the ring, so the checks below see only what follows the
    // accept.
    recorder.clear();
    // As the client accepts in a meeting: it drops the current call first.
    engine->dropCall();
    engine->acceptCall(false, false);
    QVERIFY(waitFor([this] { return connectedTo("700002"); }));
    QVERIFY(logText().contains(QStringLiteral("call 100200300 ended")));
    QVERIFY(waitFor([this] { return logText().contains(QStringLiteral("call 700002 connected")); }));
    // The left meeting's end never reaches the client, nor does the drop end the accepted call: the new
    // call's first energy report comes well after the drop was carried out.
    QVERIFY(waitFor(
        [this] {
            // Reads the events in their order on each poll. An energy report counts only after the
            // connection to 700002, so one still coming from the meeting does not end the wait.
            const std::vector<EngineEvent> events = recorder.events();
            bool connected = false;
            for (const EngineEvent &e : events) {
                connected =
                    connected || (e.name == "onCallStateChanged" && e.a == 0 && e.items.at(2) == "700002");
                if (connected && e.name == "onMicEnergyChanged")
                    return true;
            }
            return false;
        },
        2000));
    // State 1 is the end of a call. It is checked last, when a late end would already have been
    // recorded.
    QVERIFY(!recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 1; }));
}

void TestRookSdkInvitation::unreadableValuesRingNothing_data()
{
    QTest::addColumn<QByteArray>("incoming");
    QTest::newRow("no number of seconds") << QByteArray("soon");
    QTest::newRow("negative") << QByteArray("-1");
    QTest::newRow("unknown caller") << QByteArray("0,12345");
    // A comma with nothing behind it is refused, while a value without a comma rings as 700001.
    QTest::newRow("empty caller") << QByteArray("0,");
    // A readable number can still be refused for its size.
    QTest::newRow("too late") << QByteArray("100000");
}

void TestRookSdkInvitation::unreadableValuesRingNothing()
{
    QFETCH(QByteArray, incoming);
    signInWith(incoming);
    // The log line shows that the value was looked at and dropped, which gives the missing ring
    // below its meaning.
    QVERIFY(
        waitFor([this] { return logText().contains(QStringLiteral("ROOKSDK_STANDIN_INCOMING ignored")); }));
    QVERIFY(!recorder.has("onCallInvited"));
}

// The ringing pages ask for the caller's record by the invitation's call address.
void TestRookSdkInvitation::theCallerIsFound_data()
{
    QTest::addColumn<QByteArray>("asked");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("number");

    QTest::newRow("a person's call address") << QByteArray("700001@SOFT") << 0 << "Alice Zhang"
                                             << "SOFT"
                                             << "700001";
    QTest::newRow("a person's number") << QByteArray("700003") << 0 << "陈晨"
                                       << "SOFT"
                                       << "700003";
    QTest::newRow("a meeting") << QByteArray("100200300@CONFNO") << 0 << "演示用户的会议室"
                               << "CONFERENCE"
                               << "100200300";
    // An unknown caller answers code 1 with no name or type, but the number is still cut out of
    // the address: 123@SOFT gives 123.
    QTest::newRow("nobody") << QByteArray("123@SOFT") << 1 << ""
                            << ""
                            << "123";
    QTest::newRow("empty") << QByteArray("") << 1 << ""
                           << ""
                           << "";
}

void TestRookSdkInvitation::theCallerIsFound()
{
    QFETCH(QByteArray, asked);
    QFETCH(int, code);
    QFETCH(QString, displayName);
    QFETCH(QString, deviceType);
    QFETCH(QString, number);

    signInWith("");
    engine->queryParticipantInfo(asked.constData());
    QVERIFY(waitFor([this] { return recorder.has("onGetParticipantInfoResult"); }));
    const EngineEvent info = recorder.last("onGetParticipantInfoResult");
    QCOMPARE(info.a, code);
    QCOMPARE(QString::fromStdString(info.text), displayName);
    // The address comes back just as it was asked, suffix included, so an answer can be matched to
    // its request.
    QCOMPARE(QString::fromStdString(info.text2), QString::fromLatin1(asked));
    QCOMPARE(QString::fromStdString(info.items.at(0)), deviceType);
    QCOMPARE(QString::fromStdString(info.items.at(1)), number);
}

TAMARO_TEST_MAIN(TestRookSdkInvitation)
#include "tst_rooksdkinvitation.moc"

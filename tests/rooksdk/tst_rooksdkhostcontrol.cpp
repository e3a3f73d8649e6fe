/*
 * Drives a conference engine, loaded from a library at run time, through scripted meetings chosen
 * by their number, and checks what it reports. The engine's callbacks arrive as events in one
 * shared recorder; a test waits for a matching event, then compares its fields or its place in the
 * order. The host's page is a second way in: requests go to a listener whose address and key come
 * with the conference-management record, and their effect is read from the events and from a state
 * script in the log folder. Each test gets a freshly started, signed-in engine. The recorder keeps
 * what came since its last clear, so a test clears it before an action whose answer an earlier
 * event could be taken for.
 */
#include "enginefixture.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

// Whether the roster record lists the participant with the microphone muted; false when it lists none such.
bool micMuted(const EngineEvent &roster, const std::string &name)
{
    for (std::size_t i = 0; i < roster.items.size(); ++i) {
        // The roster text holds three characters for each participant, in the order of the items,
        // and the first of the three is the microphone. For the third name (i = 2) the character
        // read is text[6], so the text must be at least 7 long; a shorter one counts as not muted.
        if (roster.items[i] == name)
            return roster.text.size() >= 3 * i + 1 && roster.text[3 * i] == 'm';
    }
    return false;
}

} // namespace

// The host's side of the stand-in engine: the scripted waiting room, the conflicting meeting, raised hands,
// renaming, the invite permission and the call's encryption.
class TestRookSdkHostControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Pairs with the engine's init for each test and each data row; the library stays loaded in
    // between. The pointer is set here, because QtTest runs no test after a failed initTestCase().
    void cleanup() { engine->shutdown(); }

    void waitingRoomTimelineRunsInOrder();
    void conflictingMeetingEndsAndTheRedialConnects();
    void raisedHandIsGrantedAndEndingTheTurnMutesAgain();
    // QtTest calls a slot ending in _data to fill the table of the test with the same name, and
    // then runs that test once for each row.
    void meetingRecordsCarryNoMicrophoneActionOfTheirOwn_data();
    void meetingRecordsCarryNoMicrophoneActionOfTheirOwn();
    void hostControlAddressNamesThePageOfTheDemoMeetings_data();
    void hostControlAddressNamesThePageOfTheDemoMeetings();
    void hostPageListsTheParticipantsAsTheyAre();
    void hostPageRefusesRequestsWithoutTheKey_data();
    void hostPageRefusesRequestsWithoutTheKey();
    void hostPageActionsAreReportedAsTheMeetingReportsThem();
    void hostPageAnswersTheRequestToSpeak_data();
    void hostPageAnswersTheRequestToSpeak();
    void coHostAnswersTheWaitingGuestOnTheHostPage_data();
    void coHostAnswersTheWaitingGuestOnTheHostPage();
    void unstableNetworkWeakensBeforeItDrops();
    void renamingNeedsTheRunningMeetingAndAName_data();
    void renamingNeedsTheRunningMeetingAndAName();
    void invitePermissionAndEncryptionFollowTheMeeting_data();
    void invitePermissionAndEncryptionFollowTheMeeting();
    void onlyTheWaitingRoomMeetingLetsWaitersChat_data();
    void onlyTheWaitingRoomMeetingLetsWaitersChat();

private:
    void signIn();
    void connectTo(const char *number);
    std::size_t indexOf(const std::string &name, const std::function<bool(const EngineEvent &)> &test) const;
    // The host page's address as the last conference-management record names it.
    QUrl hostPage() const;
    // A page action with the session's key; the listener's status code.
    int act(const QByteArray &action, const QByteArray &member = QByteArray(),
            const QByteArray &name = QByteArray());
    QString pageState() const;
    // Mutable because the const hostPage() refreshes it while reading.
    mutable QUrl lastHostPage;

    // The engine's code lives in this library, so it has to stay loaded for as long as the pointer
    // below is used.
    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    // The engine gets the address of this recorder at init and reports into it, so it has to live
    // until the engine is shut down.
    CallbackRecorder recorder;
    // Held by pointer so that init() can put a new folder in its place; the old one is deleted
    // from disk at that moment, after cleanup() has shut down the engine that wrote to it.
    std::unique_ptr<QTemporaryDir> logFolder;
    QByteArray logDir;
};

void TestRookSdkHostControl::initTestCase()
{
    // Sends the standard paths to test locations before the engine is loaded, so that a run does
    // not touch the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    QVERIFY2(engine, qPrintable(error));
}

// Runs before each test and each data row. The order matters: the folder must exist before the
// configuration names it, and the engine must be started before anyone can sign in.
void TestRookSdkHostControl::init()
{
    logFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(logFolder->isValid());
    logDir = QFile::encodeName(logFolder->filePath(QStringLiteral("log")));
    const RookSDK::OvStartupConfig config = standInConfig(logDir);
    // The recorder is a member of the test object and outlives a single test, so events of the
    // previous one would satisfy the waits of the next.
    recorder.clear();
    // hostPage() falls back on this address, and one left from an earlier test would lead to a
    // listener of an engine already shut down.
    lastHostPage.clear();
    QCOMPARE(engine->init(&recorder, config), 0);
    signIn();
}

// A failed check leaves only this helper, not its caller, but QtTest then skips the test function
// because init() has failed.
void TestRookSdkHostControl::signIn()
{
    QVERIFY(signInDemo(engine, recorder));
}

// Dials without a password and waits for a call state of 0. It accepts such a record from earlier
// too, so a redial needs a cleared recorder. The waiting room also reports state 0, so a call to
// it returns here before the admission. A failed wait marks the test as failed but returns only
// from this helper.
void TestRookSdkHostControl::connectTo(const char *number)
{
    engine->makeCall(number, "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
}

// Gives the place of the first matching event, or the number of events when none matches. Two
// results can be compared as an order in time as long as the recorder is not cleared between the
// calls.
std::size_t TestRookSdkHostControl::indexOf(const std::string &name,
                                            const std::function<bool(const EngineEvent &)> &test) const
{
    const std::vector<EngineEvent> all = recorder.events();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == name && test(all[i]))
            return i;
    }
    // Lies past the index of each event found in this copy, so a missing step breaks a comparison
    // that expects a later step behind it.
    return all.size();
}

QUrl TestRookSdkHostControl::hostPage() const
{
    // Kept across a clear of the recorder: the page stays loaded while the test goes on.
    if (recorder.has("onConfMgmtChanged"))
        lastHostPage = QUrl(QString::fromStdString(recorder.last("onConfMgmtChanged").items.at(0)));
    // Empty when no conference-management record has come since init(). A test that clears the
    // recorder before using the page must have called this once before, so that the address is
    // kept.
    return lastHostPage;
}

// Sends what the page itself would send, with the path, port and key taken from the page's
// address. A status of 200 says only that the request was taken: an action on somebody out of
// reach also answers 200, so the effect has to be checked in the events or in the state script. An
// unknown action gives 422.
int TestRookSdkHostControl::act(const QByteArray &action, const QByteArray &member, const QByteArray &name)
{
    const QUrlQuery query(hostPage());
    // The listener's address is itself a URL packed into a query value, so it must be fully
    // decoded before its port and path can be read.
    const QUrl control(query.queryItemValue(QStringLiteral("control"), QUrl::FullyDecoded));
    QByteArray target = control.path().toUtf8() + "?key=" +
                        query.queryItemValue(QStringLiteral("controlKey"), QUrl::FullyDecoded).toUtf8() +
                        "&do=" + action;
    // The member goes out percent-encoded, so 700002@SOFT is sent as 700002%40SOFT. An empty
    // member or name leaves its parameter out altogether.
    if (!member.isEmpty())
        target += "&member=" + QUrl::toPercentEncoding(QString::fromUtf8(member));
    if (!name.isEmpty())
        target += "&name=" + QUrl::toPercentEncoding(QString::fromUtf8(name));
    return pageRequest(control.port(), target);
}

// Reads the script anew at each call, so a QTRY_VERIFY around it follows the changes. It gives an
// empty string while the file cannot be opened, which lets such a wait go on until the engine has
// written it.
QString TestRookSdkHostControl::pageState() const
{
    QFile file(QString::fromLocal8Bit(logDir) + QStringLiteral("/rooksdk-host-state.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Lets the whole script run to the removal first and only then looks up the steps, so the order is
// checked on one finished record instead of by a wait for each step.
void TestRookSdkHostControl::waitingRoomTimelineRunsInOrder()
{
    connectTo("100200303");
    const EngineEvent joined = recorder.last("onCallStateChanged");
    QCOMPARE(joined.count, 1); // held in the waiting room
    // Admitted at 3 s, removed 30 s later.
    QVERIFY(waitFor(
        [this] { return recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 1; }); },
        33000));
    // The count tells the two records of state 0 apart: 1 while the user is held in the waiting
    // room, 0 once the user is in the meeting.
    const std::size_t admitted =
        indexOf("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0 && e.count == 0; });
    const std::size_t muted =
        indexOf("onConfMgmtChanged", [](const EngineEvent &e) { return e.text2 == "forcemute" && e.a == 1; });
    const std::size_t camera = indexOf("onMeetingControlVideoMuteActionChange",
                                       [](const EngineEvent &e) { return e.a == 0 && e.b == 0; });
    const std::size_t coHost =
        indexOf("onCoChairAuthorityChanged", [](const EngineEvent &e) { return e.a == 1; });
    const std::size_t guestWaits =
        indexOf("onConfInfoChanged", [](const EngineEvent &e) { return e.count == 1; });
    // The reason text is part of the test, so that a call ended for another cause does not pass as
    // the removal.
    const std::size_t removed =
        indexOf("onCallStateChanged", [](const EngineEvent &e) { return e.a == 1 && e.text == "SIG:422"; });
    const std::size_t end = recorder.size();
    QVERIFY(admitted < muted && muted < camera && camera < coHost && coHost < guestWaits &&
            guestWaits < removed);
    // The forced mute is reported in the roster and in the streams, which carry it to the tiles.
    const std::vector<EngineEvent> reports = recorder.events();
    // Looks strictly between the forced mute and the camera step. A roster or stream report from
    // before the mute, or one that follows a later step, therefore does not count.
    auto reportedAfterMute = [&reports, muted, camera](const std::string &name) {
        for (std::size_t i = muted + 1; i < camera; ++i) {
            if (reports[i].name == name)
                return true;
        }
        return false;
    };
    QVERIFY(reportedAfterMute("onRosterChanged"));
    QVERIFY(reportedAfterMute("onVideoStreamChanged"));
    // The chain above would also accept a removal that was not found, since its index is then the
    // number of events; this comparison asks for a real event.
    QVERIFY(removed < end);
    // The guest was admitted before the removal: the waiting count went back to 0.
    const std::vector<EngineEvent> all = recorder.events();
    bool guestAdmitted = false;
    // The window opens after the report of one waiting guest and closes at the removal, so the
    // count of 0 from before the guest came is not mistaken for the admission.
    for (std::size_t i = guestWaits + 1; i < removed; ++i)
        guestAdmitted = guestAdmitted || (all[i].name == "onConfInfoChanged" && all[i].count == 0);
    QVERIFY(guestAdmitted);
    // Nothing of the meeting reaches the waiting room.
    for (std::size_t i = 0; i < admitted; ++i)
        QVERIFY(all[i].name != "onVideoStreamChanged" || all[i].count == 0);
}

// The first call fails because another meeting is still running. The test asks which one, is
// turned away with an unknown meeting id, ends the right one and then dials the same number again.
void TestRookSdkHostControl::conflictingMeetingEndsAndTheRedialConnects()
{
    engine->makeCall("100200304", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 1; }));
    QCOMPARE(recorder.last("onCallStateChanged").text, std::string("CHARGE:670"));
    engine->queryMeetingConlictInfo();
    QTRY_VERIFY(recorder.has("onGetMeetingConlictInfoResult"));
    const EngineEvent conflict = recorder.last("onGetMeetingConlictInfoResult");
    QCOMPARE(conflict.a, 0);
    // The items are the meeting's id, its number and its title, in this order. The id, not the
    // number, is what ends the meeting below.
    QCOMPARE(conflict.items, (std::vector<std::string>{"MTG-100200300", "100200300", "演示用户的会议室"}));
    engine->endConlictMeeting("MTG-999");
    QTRY_VERIFY(recorder.has("onEndMeetingConflictResult"));
    QVERIFY(recorder.last("onEndMeetingConflictResult").a != 0);
    // Without this the next wait would be met at once by the answer to the unknown id.
    recorder.clear();
    engine->endConlictMeeting("MTG-100200300");
    QTRY_VERIFY(recorder.has("onEndMeetingConflictResult"));
    QCOMPARE(recorder.last("onEndMeetingConflictResult").a, 0);
    connectTo("100200304");
}

// Follows one turn to speak from the raised hand to its end. The host's order arrives in text2 of
// the conference-management record, and the state that results from it in the roster.
void TestRookSdkHostControl::raisedHandIsGrantedAndEndingTheTurnMutesAgain()
{
    connectTo("100200300");
    // Conference-management records from joining would otherwise satisfy the wait for the grant.
    recorder.clear();
    engine->sendSpeakingRequest(true);
    QVERIFY(waitFor([this] { return recorder.has("onConfMgmtChanged"); }, 3000)); // granted 3 s later
    QCOMPARE(recorder.last("onConfMgmtChanged").text2, std::string("unmute"));
    // The own entry (the first) follows the host's order, and the streams come after it.
    QTRY_VERIFY(recorder.has("onVideoStreamChanged"));
    // The first character is the microphone of the first participant, here the user: "-" for open,
    // "m" for muted.
    QCOMPARE(recorder.last("onRosterChanged").text.substr(0, 1), std::string("-"));
    recorder.clear();
    engine->sendSpeakingEnd();
    QTRY_VERIFY(recorder.has("onConfMgmtChanged"));
    const EngineEvent ended = recorder.last("onConfMgmtChanged");
    QCOMPARE(ended.text2, std::string("forcemute"));
    QCOMPARE(ended.a, 1);
    QTRY_VERIFY(recorder.has("onVideoStreamChanged"));
    QCOMPARE(recorder.last("onRosterChanged").text.substr(0, 1), std::string("m"));
}

void TestRookSdkHostControl::meetingRecordsCarryNoMicrophoneActionOfTheirOwn_data()
{
    QTest::addColumn<QByteArray>("number");
    // A row with 2 waits for one record beyond that of the join, so the change named in the row
    // has been reported before the records are checked.
    QTest::addColumn<int>("records"); // conference-management records to wait for
    QTest::newRow("join") << QByteArray("100200300") << 1;
    QTest::newRow("remote share starts") << QByteArray("100200302") << 2;
    QTest::newRow("admitted from the waiting room") << QByteArray("100200303") << 2;
    QTest::newRow("breakout group") << QByteArray("100200307") << 2;
}

// A join, a share or a group change repeats the meeting's state: the user's own microphone choice holds.
void TestRookSdkHostControl::meetingRecordsCarryNoMicrophoneActionOfTheirOwn()
{
    QFETCH(QByteArray, number);
    QFETCH(int, records);
    engine->makeCall(number.constData(), "", RookSDK::OvCallMode_Normal, "", "", "", true, true);
    // The second record comes with the script's first change, 5 s after joining at the latest.
    QVERIFY(waitFor(
        [this, records] { return recorder.named("onConfMgmtChanged").size() >= std::size_t(records); },
        5000));
    // Checks each record received so far and not just the last, since an order in the joining
    // record would already override the user's choice.
    for (const EngineEvent &record : recorder.named("onConfMgmtChanged"))
        QCOMPARE(record.text2, std::string());
}

void TestRookSdkHostControl::hostControlAddressNamesThePageOfTheDemoMeetings_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("page");
    QTest::newRow("own room") << QByteArray("100200300") << QByteArray() << true;
    QTest::newRow("second demo meeting") << QByteArray("100200301") << QByteArray("1234") << true;
    QTest::newRow("other") << QByteArray("100200306") << QByteArray() << false;
}

// The client loads only addresses with a host: the page beside the library is named through "localhost".
void TestRookSdkHostControl::hostControlAddressNamesThePageOfTheDemoMeetings()
{
    QFETCH(QByteArray, number);
    QFETCH(QByteArray, password);
    QFETCH(bool, page);
    engine->makeCall(number.constData(), password.constData(), RookSDK::OvCallMode_Normal, "", "", "", false,
                     false);
    QTRY_VERIFY(recorder.has("onConfMgmtChanged"));
    const QUrl address(QString::fromStdString(recorder.last("onConfMgmtChanged").items.at(0)));
    if (!page) {
        // A meeting without a page still sends the item, only empty, so items.at(0) finds an entry
        // here too.
        QVERIFY(address.isEmpty());
        return;
    }
    QCOMPARE(address.host(), QStringLiteral("localhost"));
    QVERIFY(address.path().endsWith(QLatin1String("/rooksdk-host.html")));
    const QUrlQuery query(address);
    QCOMPARE(query.queryItemValue(QStringLiteral("conferenceNo")), QString::fromLatin1(number));
    // Ties the page to the script that pageState() reads: the address has to lead to the same file
    // in this test's log folder.
    const QUrl state(query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
    QCOMPARE(state.toLocalFile(), QString::fromLocal8Bit(logDir) + QStringLiteral("/rooksdk-host-state.js"));
}

// The state script the page reads names everyone with the microphone, camera and role as they are now.
void TestRookSdkHostControl::hostPageListsTheParticipantsAsTheyAre()
{
    // The last two arguments, false and true, come back below as the user's microphone off and
    // camera on.
    engine->makeCall("100200300", "", RookSDK::OvCallMode_Normal, "", "", "", false, true);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
    // The comparisons with the script are plain text searches, so the order of the keys and the
    // absence of spaces are part of what is tested.
    QTRY_VERIFY(pageState().contains(QLatin1String("\"connected\":true,\"control\":true,\"hosting\":true")));
    QVERIFY(
        pageState().contains(QLatin1String("{\"id\":\"700001@SOFT\",\"name\":\"Alice Zhang\",\"local\":false,"
                                           "\"host\":false,\"coHost\":false,\"microphone\":true,"
                                           "\"camera\":true}")));
    QVERIFY(pageState().contains(QStringLiteral("\"name\":\"演示用户\",\"local\":true,\"host\":true,"
                                                "\"coHost\":false,\"microphone\":false,\"camera\":true}")));
    // Only the microphone may change in the user's entry; the role and the camera are compared
    // again with their old values.
    engine->setMicMute(false);
    QTRY_VERIFY(
        pageState().contains(QStringLiteral("\"name\":\"演示用户\",\"local\":true,\"host\":true,"
                                            "\"coHost\":false,\"microphone\":true,\"camera\":true}")));
    engine->dropCall();
    QTRY_VERIFY(pageState().contains(QLatin1String("\"connected\":false")));
}

void TestRookSdkHostControl::hostPageRefusesRequestsWithoutTheKey_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::newRow("no key") << QByteArray("/host?do=muteAll") << 403;
    QTest::newRow("wrong key") << QByteArray("/host?key=00112233445566778899aabbccddeeff&do=muteAll") << 403;
    // This request has no key either and still expects 404, so the path is judged before the key.
    QTest::newRow("other path") << QByteArray("/other?do=muteAll") << 404;
}

// Another program on the machine cannot act for the host: only the page's key is taken.
void TestRookSdkHostControl::hostPageRefusesRequestsWithoutTheKey()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    connectTo("100200300");
    QTRY_VERIFY(recorder.has("onConfMgmtChanged"));
    // Reading the address here also keeps it for act(), which runs after the recorder has been
    // cleared.
    const QUrl control(QUrlQuery(hostPage()).queryItemValue(QStringLiteral("control"), QUrl::FullyDecoded));
    QCOMPARE(control.host(), QStringLiteral("127.0.0.1"));
    recorder.clear();
    QCOMPARE(pageRequest(control.port(), target), status);
    // Carries the right key, so the 422 comes from the unknown action and not from a refused key.
    QCOMPARE(act("dance"), 422);
    // That nothing happens cannot be waited for, so the test gives a roster report a short, scaled
    // time to arrive before it looks for one.
    QTest::qWait(scaledMs(200));
    QVERIFY(!recorder.has("onRosterChanged"));
}

// Each action of the page reaches the client as the meeting's roster, leave notice and summary.
void TestRookSdkHostControl::hostPageActionsAreReportedAsTheMeetingReportsThem()
{
    engine->makeCall("100200300", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onConfMgmtChanged"));
    QVERIFY(!hostPage().isEmpty());
    // Judges by the newest roster, so one must have arrived since the last clear; the waits before
    // its uses see to that.
    auto muted = [this](const std::string &name) { return micMuted(recorder.last("onRosterChanged"), name); };
    // Bob opens his microphone 8 s in; then the host mutes everyone but herself.
    QVERIFY(waitFor(
        [this] {
            // Asks for a roster first, so that the last one is read only when there is one.
            return recorder.has("onRosterChanged") && !micMuted(recorder.last("onRosterChanged"), "Bob Li");
        },
        8000));
    recorder.clear();
    QCOMPARE(act("muteAll"), 200);
    QTRY_VERIFY(recorder.has("onRosterChanged"));
    QVERIFY(!muted("演示用户"));
    QVERIFY(muted("Alice Zhang") && muted("Bob Li") && muted("陈晨"));
    recorder.clear();
    QCOMPARE(act("unmuteAll"), 200);
    QTRY_VERIFY(recorder.has("onRosterChanged"));
    QVERIFY(!muted("Alice Zhang") && !muted("Bob Li") && !muted("陈晨"));
    recorder.clear();
    // Mutes everyone again, so that the next step can show that opening Alice's microphone leaves
    // Bob's closed.
    QCOMPARE(act("muteAll"), 200);
    QTRY_VERIFY(recorder.has("onRosterChanged"));
    QVERIFY(muted("Alice Zhang") && muted("Bob Li") && muted("陈晨"));
    recorder.clear();
    QCOMPARE(act("unmute", "700001@SOFT"), 200);
    QTRY_VERIFY(recorder.has("onRosterChanged"));
    QVERIFY(!muted("Alice Zhang") && muted("Bob Li"));
    recorder.clear();
    // The new name has a space and characters outside ASCII, so this also covers the way names are
    // encoded in the request.
    QCOMPARE(act("rename", "700002@SOFT", "Bob 二号"), 200);
    QTRY_VERIFY(recorder.has("onRosterChanged", [](const EngineEvent &e) {
        return std::find(e.items.begin(), e.items.end(), "Bob 二号") != e.items.end();
    }));
    QCOMPARE(act("coHost", "700002@SOFT"), 200);
    QTRY_VERIFY(pageState().contains(
        QStringLiteral("\"name\":\"Bob 二号\",\"local\":false,\"host\":false,\"coHost\":true")));
    recorder.clear();
    QCOMPARE(act("remove", "700003@SOFT"), 200);
    // Waits for the count to fall from four to three. The leave notice, the roster and the state
    // script are then read without a wait of their own, so the engine has to bring them up to date
    // before it reports the count.
    QTRY_VERIFY(recorder.has("onConfInfoChanged", [](const EngineEvent &e) { return e.a == 3; }));
    QCOMPARE(recorder.last("onConfInOutNotification").items, std::vector<std::string>{"out 陈晨"});
    // The others keep their order when somebody leaves, and Bob keeps the name given to him above.
    QCOMPARE(recorder.last("onRosterChanged").items,
             (std::vector<std::string>{"演示用户", "Alice Zhang", "Bob 二号"}));
    QVERIFY(!pageState().contains(QStringLiteral("陈晨")));
    // Nobody acts on the host: the own row is out of reach of mute and removal.
    recorder.clear();
    // The host's own id. The request is answered with 200 all the same; only the missing leave
    // notice shows that nobody was removed.
    QCOMPARE(act("remove", "600100@SOFT"), 200);
    QTest::qWait(scaledMs(300));
    QVERIFY(!recorder.has("onConfInOutNotification"));
}

void TestRookSdkHostControl::hostPageAnswersTheRequestToSpeak_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("unmuted");
    QTest::newRow("allowed") << QByteArray("allowSpeak") << QByteArray("agreeSpeak") << true;
    QTest::newRow("denied") << QByteArray("denySpeak") << QByteArray("rejectSpeak") << false;
}

// Bob asks 10 s into the own room; the answer withdraws the request, and an allowed Bob unmutes.
void TestRookSdkHostControl::hostPageAnswersTheRequestToSpeak()
{
    QFETCH(QByteArray, action);
    QFETCH(QByteArray, answer);
    QFETCH(bool, unmuted);
    connectTo("100200300");
    // More than a check: it stores the page's address, which act() still needs once the recorder
    // is cleared below.
    QVERIFY(!hostPage().isEmpty());
    QVERIFY(waitFor([this] { return recorder.has("onApplySpeakingResult"); }, 10000));
    QCOMPARE(recorder.last("onApplySpeakingResult").text, std::string("requestSpeak"));
    QTRY_VERIFY(
        pageState().contains(QLatin1String("\"requests\":[{\"id\":\"700002@SOFT\",\"name\":\"Bob Li\"}]")));
    // Bob unmutes of his own 8 s in; he is muted again first, so that the answer's effect shows.
    QCOMPARE(act("mute", "700002@SOFT"), 200);
    QTRY_VERIFY(pageState().contains(QLatin1String(
        "\"name\":\"Bob Li\",\"local\":false,\"host\":false,\"coHost\":false,\"microphone\":false")));
    recorder.clear();
    QCOMPARE(act(action, "700002@SOFT"), 200);
    QTRY_VERIFY(recorder.has("onApplySpeakingResult"));
    const EngineEvent withdrawn = recorder.last("onApplySpeakingResult");
    QCOMPARE(withdrawn.text, answer.toStdString());
    QCOMPARE(withdrawn.text2, std::string("700002@SOFT"));
    // An empty list marks the state written after the answer. Bob's microphone is then read once
    // without waiting, so the same state has to show it already.
    QTRY_VERIFY(pageState().contains(QLatin1String("\"requests\":[]")));
    // Compared in both directions: an allowed Bob must have his microphone open, a denied one must
    // still be muted.
    QCOMPARE(pageState().contains(QLatin1String(
                 "\"name\":\"Bob Li\",\"local\":false,\"host\":false,\"coHost\":false,\"microphone\":true")),
             unmuted);
    // A second answer finds no request.
    recorder.clear();
    // The listener takes the repeated answer with 200, but with the request gone there is nothing
    // to withdraw and no event may follow.
    QCOMPARE(act(action, "700002@SOFT"), 200);
    QTest::qWait(scaledMs(300));
    QVERIFY(!recorder.has("onApplySpeakingResult"));
}

void TestRookSdkHostControl::coHostAnswersTheWaitingGuestOnTheHostPage_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<bool>("joins");
    QTest::newRow("admitted") << QByteArray("admit") << true;
    QTest::newRow("refused") << QByteArray("refuse") << false;
}

// Alice makes the user co-host 15 s after admitting it: from then the record names the page, whose guest
// the user answers before Alice would at 25 s.
void TestRookSdkHostControl::coHostAnswersTheWaitingGuestOnTheHostPage()
{
    QFETCH(QByteArray, action);
    QFETCH(bool, joins);
    connectTo("100200303");
    // The user is admitted at 3 s and made co-host 15 s later, so the change is due at 18 s, just
    // inside this limit.
    QVERIFY(waitFor([this] { return recorder.has("onCoChairAuthorityChanged"); }, 19000));
    QTRY_VERIFY(recorder.has("onConfInfoChanged", [](const EngineEvent &e) { return e.count == 1; }));
    QVERIFY(!hostPage().isEmpty());
    QCOMPARE(QUrlQuery(hostPage()).queryItemValue(QStringLiteral("conferenceNo")),
             QStringLiteral("100200303"));
    // A co-host may use the page without being the host, hence control true beside hosting false,
    // and the guest is listed under the id that the answer must name.
    QTRY_VERIFY(pageState().contains(QStringLiteral(
        "\"control\":true,\"hosting\":false,\"waiting\":[{\"id\":\"700009@SOFT\",\"name\":\"访客 王五\"}]")));
    // The host herself is out of the co-host's reach.
    recorder.clear();
    // This is taken with 200 like the answer to the guest; that it had no effect is seen from the
    // log below.
    QCOMPARE(act("mute", "700001@SOFT"), 200);
    QCOMPARE(act(action, "700009@SOFT"), 200);
    // The count returns to 0 whether the guest is admitted or refused, so the roster has to tell
    // the two apart. It is checked without a further wait and must therefore be reported no later
    // than the count.
    QTRY_VERIFY(recorder.has("onConfInfoChanged", [](const EngineEvent &e) { return e.count == 0; }));
    QCOMPARE(recorder.has("onRosterChanged",
                          [](const EngineEvent &e) {
                              return std::find(e.items.begin(), e.items.end(), "访客 王五") != e.items.end();
                          }),
             joins);
    QFile log(QString::fromLocal8Bit(logDir) + QStringLiteral("/rooksdk-standin.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("host page: mute refused for 700001@SOFT"));
    QTRY_VERIFY(pageState().contains(QLatin1String("\"waiting\":[]")));
    // Alice's own admission at 25 s finds nobody waiting.
    QVERIFY(waitFor(
        [this] { return recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 1; }); },
        16000));
    // The recorder has not been cleared since the answer, so this searches all rosters up to the
    // end of the call: a refused guest must not turn up in one later.
    QCOMPARE(recorder.has("onRosterChanged",
                          [](const EngineEvent &e) {
                              return std::find(e.items.begin(), e.items.end(), "访客 王五") != e.items.end();
                          }),
             joins);
}

// As a real connection does, the level falls before the call is lost; the connection returns after.
void TestRookSdkHostControl::unstableNetworkWeakensBeforeItDrops()
{
    connectTo("100200305");
    // Drops the successful connection, so that the list built below starts with the first fall of
    // the level.
    recorder.clear();
    // Lost at 15 s, back 3 s later.
    QVERIFY(waitFor(
        [this] {
            return recorder.has("onNetworkStateChanged", [](const EngineEvent &e) { return e.a == 1; });
        },
        18000));
    // Turns three kinds of event into one list of words and passes over the others. State 1 with
    // the text SIG:499 becomes "call 1 SIG:499", for example. Comparing the whole list checks the
    // order and also that no level or state is reported twice.
    std::vector<std::string> road;
    for (const EngineEvent &event : recorder.events()) {
        if (event.name == "onNetworkIndicatorLevelChanged")
            road.push_back("level " + std::to_string(event.a));
        else if (event.name == "onNetworkStateChanged")
            road.push_back(event.a ? "online" : "offline");
        else if (event.name == "onCallStateChanged")
            road.push_back("call " + std::to_string(event.a) + " " + event.text);
    }
    QCOMPARE(road, (std::vector<std::string>{"level 3", "level 2", "level 1", "offline", "call 1 SIG:499",
                                             "online"}));
}

void TestRookSdkHostControl::renamingNeedsTheRunningMeetingAndAName_data()
{
    QTest::addColumn<QByteArray>("meetingId");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("renamed") << QByteArray("MTG-100200300") << QByteArray("新名字") << 0;
    QTest::newRow("empty name") << QByteArray("MTG-100200300") << QByteArray() << 1;
    // The name is valid here, so the refusal can come only from the meeting id, which is not that
    // of the running call.
    QTest::newRow("another meeting") << QByteArray("MTG-100200301") << QByteArray("新名字") << 1;
}

void TestRookSdkHostControl::renamingNeedsTheRunningMeetingAndAName()
{
    QFETCH(QByteArray, meetingId);
    QFETCH(QByteArray, name);
    QFETCH(int, code);
    connectTo("100200300");
    // The meeting lets its participants rename themselves from the connection on.
    const EngineEvent authority = recorder.last("onModifyNameAuthority");
    QCOMPARE(authority.text, std::string("MTG-100200300"));
    QCOMPARE(authority.a, 1);
    recorder.clear();
    engine->setUserNameInMeeting(meetingId.constData(), "100200300", "600100@SOFT", name.constData(), "");
    QTRY_VERIFY(recorder.has("onSetUserNameInMeetingResult"));
    QCOMPARE(recorder.last("onSetUserNameInMeetingResult").a, code);
    const std::string renamed = name.toStdString();
    // Matches a whole roster entry, not a part of it.
    auto inRoster = [&renamed](const EngineEvent &e) {
        return std::find(e.items.begin(), e.items.end(), renamed) != e.items.end();
    };
    if (code != 0) {
        // The row with the empty name has nothing to look for in the roster; for the other refused
        // row the name must not appear there.
        QVERIFY(renamed.empty() || !recorder.has("onRosterChanged", inRoster));
        return;
    }
    // After the answer the roster and the streams carry the new name.
    QTRY_VERIFY(recorder.has("onVideoStreamChanged", [&renamed](const EngineEvent &e) {
        // A stream entry begins with the participant's name and a bar. Searching with rfind from
        // position 0 tests only the start, and the bar keeps a longer name with the same beginning
        // from matching.
        return std::any_of(e.items.begin(), e.items.end(),
                           [&renamed](const std::string &item) { return item.rfind(renamed + "|", 0) == 0; });
    }));
    // Looked up without a wait once the streams are there, so the roster has to be reported before
    // them.
    QVERIFY(recorder.has("onRosterChanged", inRoster));
}

void TestRookSdkHostControl::invitePermissionAndEncryptionFollowTheMeeting_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("host");
    QTest::addColumn<QByteArray>("encryption");
    QTest::newRow("own room") << QByteArray("100200300") << QByteArray() << true << QByteArray();
    QTest::newRow("Alice's meeting") << QByteArray("100200301") << QByteArray("1234") << false
                                     << QByteArray("AES-256");
}

void TestRookSdkHostControl::invitePermissionAndEncryptionFollowTheMeeting()
{
    QFETCH(QByteArray, number);
    QFETCH(QByteArray, password);
    QFETCH(bool, host);
    QFETCH(QByteArray, encryption);
    engine->makeCall(number.constData(), password.constData(), RookSDK::OvCallMode_Normal, "", "", "", false,
                     false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
    engine->getMeetingInvitedPermission();
    QTRY_VERIFY(recorder.has("onMeetingInvitedPermisssion"));
    // Any value other than 0 means that the user may invite, which here goes with being the host
    // of the meeting.
    QCOMPARE(recorder.last("onMeetingInvitedPermisssion").a != 0, host);
    // Asked of the engine directly instead of through an event; the own room expects an empty
    // text, which stands for a call without encryption.
    QCOMPARE(QByteArray(engine->getStatistics().encryption.c_str()), encryption);
}

void TestRookSdkHostControl::onlyTheWaitingRoomMeetingLetsWaitersChat_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("waiterChat");
    QTest::newRow("own room") << QByteArray("100200300") << QByteArray() << QByteArray("off");
    QTest::newRow("password meeting") << QByteArray("100200301") << QByteArray("1234") << QByteArray("off");
    // The call to this number is still held in the waiting room when it connects, so the
    // permission is reported to somebody who is waiting.
    QTest::newRow("waiting room") << QByteArray("100200303") << QByteArray() << QByteArray("on");
}

void TestRookSdkHostControl::onlyTheWaitingRoomMeetingLetsWaitersChat()
{
    QFETCH(QByteArray, number);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, waiterChat);
    engine->makeCall(number.constData(), password.constData(), RookSDK::OvCallMode_Normal, "", "", "", false,
                     false);
    QTRY_VERIFY(recorder.has("onIMPermissionChanged"));
    QCOMPARE(QByteArray(recorder.last("onIMPermissionChanged").text.c_str()), waiterChat);
}

TAMARO_TEST_APPLESS_MAIN(TestRookSdkHostControl)
#include "tst_rooksdkhostcontrol.moc"

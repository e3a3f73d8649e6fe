/*
 * Loads the simulated conference engine from its library and drives it through the IRookSDK
 * interface as a client would. Requests go out from the test thread; the answers arrive as
 * callbacks on the engine's thread, where a CallbackRecorder keeps them as EngineEvent entries.
 * The tests therefore poll the recorder or the engine's log file until an answer is there, and
 * only then compare its fields. One engine object serves the whole run, but each test gets its own
 * session between init() and shutdown(), with an emptied recorder and a new log folder.
 */
#include "enginefixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

class TestRookSdk : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once, and init() and cleanup() around each test function and
    // each row of its data table. A row thus never sees the session, events or log of the row
    // before it.
    void initTestCase();
    void init();
    void cleanup();

    void callbacksComeFromTheEngineThread();
    void demoTokenSignsInWithTheAccount();
    void otherTokensAreRefused_data();
    void otherTokensAreRefused();
    void logoutReportsLoggedOut();
    void signedInRequestsAreAnswered();
    void demoUserHasFourScheduledMeetings();
    void aScheduledMeetingJoinsTheList();
    void dialling_data();
    void dialling();
    void thirdWrongPasswordLocksTheMeetingForAMinute();
    void shareCallsToMobileAndServiceNumbersAreRefused_data();
    void shareCallsToMobileAndServiceNumbersAreRefused();
    void hostMeetingUrlOnlyForTheDemoMeetings_data();
    void hostMeetingUrlOnlyForTheDemoMeetings();
    void openMeetingHasRosterAndStreams();
    void callingAParticipantRingsThenBringsThatPersonOnly();
    void layoutRequestPlacesStreamsInTheWindow();
    void pagingBackToTheFirstPageAnswersTheSpeakerView();
    void eachLayoutWindowGetsItsOwnCells();
    void largeMeetingsPageThroughTheGallery();
    void unreadableParticipantCountKeepsTheNamedThree();
    void hangUpEndsTheCallNormally();
    void hangUpThenDialEndsOnlyTheOldCall();
    void captionsComeOnlyWhileTheClientAsksForThem();
    void instantRoomInfoNamesTheRunningMeetingOnly();
    void instantRoomLinkCarriesTheRoomNumber();
    void speakerAndMicrophoneEnergyAreReported();
    void speakerVolumeIsSimulated();
    void ownMuteComesBackInTheRosterAndTheStream();
    void speakingRequestIsLoggedWithTheDecodedName();
    void logLinesReachTheLogFolder();
    void renderWindowsAreNotDrawnOffscreen();
    void shutdownStopsEveryCallback();
    void shutdownFromACallbackStopsTheRest();
    void restartRightAfterAShutdownFromACallbackGetsNothingOfTheOldSession();
    void initWithoutCallbacksIsRefused();
    void soundDevicesAreListedWithTheSystemDefaultInUse();
    void choosingACameraMovesTheInUseMarkAndRefusesUnknownIds();
    void choosingADeviceMovesTheInUseMark_data();
    void choosingADeviceMovesTheInUseMark();
    void faceRecognitionIsForTheDemoEnterpriseOnly_data();
    void faceRecognitionIsForTheDemoEnterpriseOnly();
    void faceRecognitionReportsTheFacesInTheVideos();
    void aiVideoIsForTheDemoAccountOnly_data();
    void aiVideoIsForTheDemoAccountOnly();
    void serverBackgroundsAreServedAsPictures();
    void aiVideoRequestsAreLogged_data();
    void aiVideoRequestsAreLogged();
    void faceRecognitionStopsWithTheCall();
    void onlyAlicesRoomCameraCanBeSteered();
    void farEndCameraRequestsAreLogged_data();
    void farEndCameraRequestsAreLogged();
    void demoUserHasTwoUnreadNotices();
    void expiryReminderComesOncePerSession();

    void webPagesLieBesideTheLibrary();
    void listeningChannelIsRememberedUntilReset();
    void cloudRecordingAnswersStartAndStop();
    void aScenarioRunsAlikeEveryTime();

private:
    void signIn();
    void connectTo(const char *number, const char *password);
    QString logText() const;
    QStringList describeDevices(RookSDK::OvMediaDevType type) const;

    QLibrary library;
    // Set once in initTestCase() and used by every test after that. Nothing in this class deletes
    // it; the tests only start and stop sessions on it.
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    // A pointer, so that init() can replace the folder for each test; replacing it deletes the
    // former folder together with its log.
    std::unique_ptr<QTemporaryDir> logFolder;
    QByteArray logDir;
    // Kept after init() because several tests shut the engine down and start it again with the
    // same settings. The log path it was built from stays beside it in logDir.
    RookSDK::OvStartupConfig config;
};

void TestRookSdk::initTestCase()
{
    // Makes QStandardPaths answer with test locations, so that a run leaves the user's own
    // settings and data alone.
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    // A failure here makes Qt Test skip the test functions, so none of them runs with a null
    // engine. The loader's error text becomes the failure message.
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdk::init()
{
    logFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(logFolder->isValid());
    logDir = QFile::encodeName(logFolder->filePath(QStringLiteral("log")));
    config = standInConfig(logDir);
    // Emptied before the engine starts, since a starting session already reports its network
    // state; clearing afterwards could lose that event.
    recorder.clear();
    QCOMPARE(engine->init(&recorder, config), 0);
}

void TestRookSdk::cleanup()
{
    // Also runs after tests that have shut the engine down themselves, so a second shutdown() in a
    // row has to be accepted.
    engine->shutdown();
}

// Returns once the demo account is signed in. A failed check marks the test as failed but leaves
// only this helper, not the test that called it; a caller that must not go on has to ask
// QTest::currentTestFailed().
void TestRookSdk::signIn()
{
    QVERIFY(signInDemo(engine, recorder));
}

// Dials and returns when both the connected state (0) and a roster are recorded. The waits accept
// events that are already in the recorder, so a test that connects a second time has to clear the
// recorder first, or this returns on the events of the earlier call.
void TestRookSdk::connectTo(const char *number, const char *password)
{
    engine->makeCall(number, password, RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
    // The roster follows the connected state from the engine thread.
    QTRY_VERIFY(recorder.has("onRosterChanged"));
}

// Reads the whole log again on each call, so it can be polled while the engine is still writing. A
// log that cannot be opened gives an empty string, which makes a polling check try again instead
// of failing at once.
QString TestRookSdk::logText() const
{
    QFile file(logFolder->filePath(QStringLiteral("log/rooksdk-standin.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestRookSdk::callbacksComeFromTheEngineThread()
{
    signIn();
    connectTo("100200300", "");
    const std::vector<EngineEvent> events = recorder.events();
    QVERIFY(!events.empty());
    // The first event sets the thread that the others are compared with. It must not be the test's
    // own thread: a client has to expect callbacks while its own code is running.
    const std::thread::id engineThread = events.front().thread;
    QVERIFY(engineThread != std::this_thread::get_id());
    for (const EngineEvent &event : events)
        QVERIFY2(event.thread == engineThread, event.name.c_str());
}

void TestRookSdk::demoTokenSignsInWithTheAccount()
{
    signIn();
    QTRY_VERIFY(recorder.has("onServerConfigChanged"));
    const std::vector<EngineEvent> states = recorder.named("onLoginStateChanged");
    // Exactly two states may come: logging in, then logged in. The recorder's fields are general
    // ones whose meaning depends on the callback; here a is the state, b the error code, text the
    // display name, text2 the account, and count and the first item the user's number without and
    // with its suffix.
    QCOMPARE(states.size(), std::size_t(2));
    QCOMPARE(states[0].a, 1); // logging in
    const EngineEvent &signedIn = states[1];
    QCOMPARE(signedIn.a, int(RookSDK::OvLoginState_LoggedIn));
    QCOMPARE(signedIn.b, 0);
    QCOMPARE(QString::fromStdString(signedIn.text), QStringLiteral("演示用户"));
    QCOMPARE(signedIn.text2, std::string("demo"));
    QCOMPARE(signedIn.count, 600100);
    QCOMPARE(signedIn.items[0], std::string("600100@SOFT"));
    QVERIFY(!signedIn.items[1].empty()); // enterprise id
    QVERIFY(recorder.has("onGetUserFullInfo"));
    QVERIFY(recorder.has("onNetworkStateChanged", [](const EngineEvent &e) { return e.a == 1; }));
}

void TestRookSdk::otherTokensAreRefused_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("another token") << QByteArray("not-the-demo-token");
    QTest::newRow("empty token") << QByteArray("");
    // The token is compared with regard to case: the demo token in capitals is refused like any
    // foreign one.
    QTest::newRow("other case") << QByteArray("DEMO-TOKEN");
}

void TestRookSdk::otherTokensAreRefused()
{
    QFETCH(QByteArray, token);
    RookSDK::OvTokenLoginParam param;
    param.loginPath = "/login";
    param.token = token.constData();
    param.loginType = "login";
    engine->login("demo", param);
    // A refusal arrives as the logged-out state with an error code, not as a separate callback.
    // The last check makes sure that the logged-in state (0) was not reported on the way there.
    QTRY_VERIFY(recorder.has("onLoginStateChanged", [](const EngineEvent &e) { return e.a == 3; }));
    const EngineEvent refused = recorder.last("onLoginStateChanged");
    QCOMPARE(refused.a, int(RookSDK::OvLoginState_LoggedOut));
    QCOMPARE(refused.b, 5705);
    QVERIFY(!recorder.has("onLoginStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
}

void TestRookSdk::logoutReportsLoggedOut()
{
    signIn();
    engine->logout();
    QTRY_VERIFY(recorder.has("onLoginStateChanged", [](const EngineEvent &e) { return e.a == 3; }));
    const EngineEvent signedOut = recorder.last("onLoginStateChanged");
    // Error 0 tells a wanted logout from a refused sign-in, which ends in the same state with
    // 5705. The account in text2, filled at sign-in, is empty again.
    QCOMPARE(signedOut.b, 0);
    QVERIFY(signedOut.text2.empty());
}

void TestRookSdk::signedInRequestsAreAnswered()
{
    signIn();
    engine->getClientConfig("all");
    engine->callHistory();
    engine->getMeetingRoomConfig();
    engine->getEnterpriseConfig("demo");
    engine->getCloudConfig("ENT-VELMORA-DEMO", true);
    // Only the cloud and enterprise answers are waited for. The client configuration, the call
    // history and the room configuration were requested earlier and are read below without a wait,
    // so they must have arrived by then. Changing the order of the requests can break this.
    QTRY_VERIFY(recorder.has("onGetCloudConfig"));
    QTRY_VERIFY(recorder.has("onGetEnterpriseConfigResult"));
    QCOMPARE(recorder.last("onClientConfigResult").a, 0);
    const EngineEvent history = recorder.last("onGetCallHistoryResult");
    QCOMPARE(history.a, 0);
    QCOMPARE(history.count, 5);
    QCOMPARE(history.items[0], std::string("100200300"));
    // The own room once, as a real history holds it, and the customer service last.
    QCOMPARE(int(std::count(history.items.begin(), history.items.end(), std::string("100200300"))), 1);
    QCOMPARE(history.items[4], std::string("950100"));
    QCOMPARE(recorder.last("onMeetingRoomConfigResult").text, std::string("100200300"));
    QCOMPARE(recorder.last("onGetEnterpriseConfigResult").a, 1);

    const EngineEvent cloud = recorder.last("onGetCloudConfig");
    QCOMPARE(cloud.a, 0);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(cloud.text), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(json.object().value(QStringLiteral("packageConfigurationMenu")).isObject());
    // The switch is the text "true", not a JSON boolean. toString() gives an empty string for a
    // boolean, so this comparison also fixes the type.
    QCOMPARE(json.object()
                 .value(QStringLiteral("packageConfigurationMenu"))
                 .toObject()
                 .value(QStringLiteral("showMineCmrUpgrade"))
                 .toString(),
             QStringLiteral("true"));
    QCOMPARE(
        json.object().value(QStringLiteral("base")).toObject().value(QStringLiteral("appNameEn")).toString(),
        QStringLiteral("Velmora"));
}

void TestRookSdk::demoUserHasFourScheduledMeetings()
{
    // The exact moment of the sign-in is not known here, so the clock is read before it and again
    // at the end. The meeting's end, 40 s after the sign-in, must lie between these two readings
    // plus 40000 ms.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    signIn();
    engine->requestingAllMeetingInterFace();
    QTRY_VERIFY(recorder.has("onGetAllScheduledMeetingInfoResult"));
    const EngineEvent meetings = recorder.last("onGetAllScheduledMeetingInfoResult");
    QCOMPARE(meetings.count, 4);
    // Each entry is recorded as subject, meeting number and schedule id, joined by bars. Two
    // entries share one number, so the schedule id is what tells them apart.
    QCOMPARE(meetings.items[0], std::string("产品周会|100200300|SCH-0001"));
    // The meeting of the reminder is on the list from the start.
    QCOMPARE(meetings.items[1], std::string("演示周会|100200300|SCH-DEMO-1"));
    // The first one runs from 50 minutes before the sign-in to 40 seconds after it.
    const QStringList span = QString::fromStdString(meetings.text).split(QLatin1Char(' '));
    const qint64 end = span.at(1).toLongLong();
    // The span holds start and end in milliseconds: 50 * 60 + 40 = 3040 s, so the two differ by
    // 3040000.
    QCOMPARE(end - span.at(0).toLongLong(), qint64(50 * 60 + 40) * 1000);
    QVERIFY(end >= before + 40000);
    QVERIFY(end <= QDateTime::currentMSecsSinceEpoch() + 40000);
}

// Takes the path a web page would take: the first page address from the server configuration
// carries the address and the key of a local server in its query, the request goes to that server,
// and the engine then reports a changed schedule.
void TestRookSdk::aScheduledMeetingJoinsTheList()
{
    signIn();
    QTRY_VERIFY(recorder.has("onServerConfigChanged"));
    const QUrlQuery page(QUrl(QString::fromStdString(recorder.last("onServerConfigChanged").items.at(0))));
    const QUrl server(page.queryItemValue(QStringLiteral("schedule"), QUrl::FullyDecoded));
    // QUrl gives port -1 when an address names none. The request below needs an explicit port.
    QVERIFY(server.isValid() && server.port() > 0);
    // The subject is percent-encoded because a request line cannot carry the Chinese characters as
    // they are.
    const QByteArray target =
        server.path().toUtf8() +
        "?key=" + page.queryItemValue(QStringLiteral("scheduleKey"), QUrl::FullyDecoded).toUtf8() +
        "&do=schedule&subject=" + QUrl::toPercentEncoding(QStringLiteral("评审会"));
    QCOMPARE(pageRequest(server.port(), target), 200);
    // As the server reports a changed schedule; the list then holds the meeting, three minutes ahead.
    QTRY_VERIFY(recorder.has("onScheduleMeetingChanged", [](const EngineEvent &e) { return e.b == 0; }));
    // Cleared so that the wait below can end only with a list that was sent after the schedule
    // changed.
    recorder.clear();
    engine->requestingAllMeetingInterFace();
    QTRY_VERIFY(recorder.has("onGetAllScheduledMeetingInfoResult"));
    const EngineEvent meetings = recorder.last("onGetAllScheduledMeetingInfoResult");
    QCOMPARE(meetings.count, 5);
    // The list grows from four to five, and the new meeting takes index 1, where the reminder's
    // meeting stood before. The order of the list matters, not only its content.
    QCOMPARE(meetings.items[1], std::string("评审会|100200300|SCH-NEW-1"));
    QVERIFY(logText().contains(QStringLiteral("meeting 评审会 scheduled as SCH-NEW-1")));
}

void TestRookSdk::dialling_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("sdkError");
    QTest::addColumn<QString>("reason");
    QTest::newRow("open meeting") << QByteArray("100200300") << QByteArray("") << 0 << QString();
    QTest::newRow("password meeting, right password")
        << QByteArray("100200301") << QByteArray("1234") << 0 << QString();
    QTest::newRow("password meeting, no password")
        << QByteArray("100200301") << QByteArray("") << 1005 << QStringLiteral("InvalidConfPasswd");
    QTest::newRow("password meeting, wrong password")
        << QByteArray("100200301") << QByteArray("4321") << 1005 << QStringLiteral("InvalidConfPasswd");
    QTest::newRow("unknown number") << QByteArray("123456789") << QByteArray("") << 1006
                                    << QStringLiteral("SIG:404");
    // The number of a person instead of a meeting. It connects without error but is reported
    // differently, which dialling() tells by the first digits.
    QTest::newRow("a participant's own number") << QByteArray("700001") << QByteArray("") << 0 << QString();
}

void TestRookSdk::dialling()
{
    QFETCH(QByteArray, number);
    QFETCH(QByteArray, password);
    QFETCH(int, sdkError);
    QFETCH(QString, reason);
    signIn();
    engine->makeCall(number.constData(), password.constData(), RookSDK::OvCallMode_Normal, "", "", "", false,
                     false);
    // State 2 is only the way there. Any other state is the outcome: 0 for connected, 1 for ended.
    // Waiting for "not 2" lets rows that connect and rows that fail share one wait.
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a != 2; }));
    const std::vector<EngineEvent> states = recorder.named("onCallStateChanged");
    QCOMPARE(states.size(), std::size_t(2));
    QCOMPARE(states[0].a, 2); // connecting
    // A meeting reports its number; a point-to-point call has none, the dialled number is its fallback.
    const bool pointToPoint = number.startsWith("7000");
    // For 100200300 text2 holds the number and the third item is empty; for 700001 it is the other
    // way round.
    QCOMPARE(states[0].text2, pointToPoint ? std::string() : number.toStdString());
    QCOMPARE(states[0].items.at(2), pointToPoint ? number.toStdString() : std::string());
    const EngineEvent outcome = states[1];
    QCOMPARE(outcome.a, sdkError == 0 ? 0 : 1);
    QCOMPARE(outcome.b, sdkError);
    QCOMPARE(QString::fromStdString(outcome.text), reason);
    // Read without a wait, so a failed call has to report onCallError before its ended state. A
    // call that connects must not report an error at all.
    if (sdkError != 0)
        QCOMPARE(recorder.last("onCallError").a, sdkError);
    else
        QVERIFY(!recorder.has("onCallError"));
}

void TestRookSdk::shareCallsToMobileAndServiceNumbersAreRefused_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sdkError");
    // Mode 6 is the share call. The table separates the reasons for a refusal: 1008 for a mobile
    // number, 1009 for the service number, and 1006 for a number nobody has.
    QTest::newRow("share to a mobile number") << QByteArray("13800138000") << 6 << 1008;
    QTest::newRow("share to the service number") << QByteArray("950100") << 6 << 1009;
    QTest::newRow("share to a demo room") << QByteArray("100200300") << 6 << 0;
    // The limit of the mobile number rule: with ten digits instead of eleven the number is merely
    // unknown. The next row shows that the rule holds for share calls only, because the same
    // eleven digits in mode 0 give 1006 as well.
    QTest::newRow("ten digits are no mobile number") << QByteArray("1380013800") << 6 << 1006;
    QTest::newRow("normal call to a mobile number") << QByteArray("13800138000") << 0 << 1006;
}

void TestRookSdk::shareCallsToMobileAndServiceNumbersAreRefused()
{
    QFETCH(QByteArray, number);
    QFETCH(int, mode);
    QFETCH(int, sdkError);
    signIn();
    engine->makeCall(number.constData(), "", RookSDK::OvCallMode(mode), "", "", "", false, true);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a != 2; }));
    if (sdkError != 0)
        QCOMPARE(recorder.last("onCallError").a, sdkError);
    else
        QVERIFY(!recorder.has("onCallError"));
}

void TestRookSdk::hostMeetingUrlOnlyForTheDemoMeetings_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<bool>("answered");
    QTest::newRow("own room") << QByteArray("100200300") << true;
    QTest::newRow("second demo meeting") << QByteArray("100200301") << true;
    QTest::newRow("other") << QByteArray("100200306") << false;
}

void TestRookSdk::hostMeetingUrlOnlyForTheDemoMeetings()
{
    QFETCH(QByteArray, number);
    QFETCH(bool, answered);
    signIn();
    engine->getHostMeetingUrl(number.constData());
    QTRY_VERIFY(recorder.has("onHostMeetingUrlResult"));
    const EngineEvent answer = recorder.last("onHostMeetingUrlResult");
    // A meeting that gets no address is still answered, with an empty text. A client can therefore
    // wait for the callback in both cases and does not need a timeout to notice the refusal.
    if (!answered) {
        QVERIFY(answer.text.empty());
        return;
    }
    QVERIFY(QString::fromStdString(answer.text).startsWith(QLatin1String("file://")));
    // The page is a local file, and the meeting number is passed to it in the query, at the very
    // end of the address.
    QVERIFY(QString::fromStdString(answer.text)
                .endsWith(QStringLiteral("rooksdk-host.html?conferenceNo=") + QString::fromLatin1(number)));
    QVERIFY(!answer.text2.empty());
}

void TestRookSdk::thirdWrongPasswordLocksTheMeetingForAMinute()
{
    signIn();
    // Dials the password meeting once and returns the error code of the outcome. The recorder is
    // cleared first, so that each attempt waits for its own outcome and not for the one before.
    auto outcomeOf = [this](const char *password) {
        recorder.clear();
        engine->makeCall("100200301", password, RookSDK::OvCallMode_Normal, "", "", "", false, false);
        // QTRY_VERIFY leaves the enclosing function with a plain return on failure, which does not
        // fit a lambda that returns a number. The inner lambda without a result gives it a place
        // to return from.
        [&] {
            QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a != 2; }));
        }();
        return recorder.last("onCallStateChanged").b;
    };
    // Dialling without a password does not count as an attempt. If it did, "2222" would be the
    // third one and would already give 1010; so the lock comes with "3333".
    QCOMPARE(outcomeOf(""), 1005); // no attempt yet
    QCOMPARE(outcomeOf("1111"), 1005);
    QCOMPARE(outcomeOf("2222"), 1005);
    QCOMPARE(outcomeOf("3333"), 1010);
    // Locked: even the right password is refused for the minute.
    QCOMPARE(outcomeOf("1234"), 1010);
}

void TestRookSdk::openMeetingHasRosterAndStreams()
{
    signIn();
    connectTo("100200300", "");
    QTRY_VERIFY(recorder.has("onVideoStreamChanged"));
    const EngineEvent roster = recorder.last("onRosterChanged");
    // The local user counts as a participant: one own entry and three others make four. The
    // roster, the conference information and the streams must agree on that number.
    QCOMPARE(roster.count, 4);
    QCOMPARE(roster.b, 4);
    QStringList names;
    for (const std::string &name : roster.items)
        names << QString::fromStdString(name);
    // The own entry comes first and the others follow in a fixed order. Other tests read roster
    // entries by index and depend on this.
    QCOMPARE(names, (QStringList{QStringLiteral("演示用户"), QStringLiteral("Alice Zhang"),
                                 QStringLiteral("Bob Li"), QStringLiteral("陈晨")}));
    QCOMPARE(recorder.last("onConfInfoChanged").a, 4);
    QVERIFY(recorder.has("onConfMgmtChanged"));
    QCOMPARE(recorder.last("onVideoStreamChanged").count, 4);
    // The connected state carries an id for the meeting, made of a prefix and the dialled number.
    const EngineEvent connected = recorder.last("onCallStateChanged");
    QCOMPARE(connected.items[0], std::string("MTG-100200300"));
}

void TestRookSdk::callingAParticipantRingsThenBringsThatPersonOnly()
{
    signIn();
    connectTo("700002", "");
    // The person answers after a ring, while the call is connecting.
    const QString log = logText();
    // The log is the only place where the ringing is checked, since the recorder shows just the
    // connecting and connected states. The two lines must appear in this order.
    QVERIFY(log.indexOf(QStringLiteral("calling Bob Li")) < log.indexOf(QStringLiteral("Bob Li answers")));
    const EngineEvent connected = recorder.last("onCallStateChanged");
    QCOMPARE(connected.items[1], std::string("Bob Li"));
    QTRY_VERIFY(recorder.has("onRosterChanged"));
    const EngineEvent roster = recorder.last("onRosterChanged");
    QStringList names;
    for (const std::string &name : roster.items)
        names << QString::fromStdString(name);
    // Only the local user and the called person are there. Alice and 陈晨, who belong to the demo
    // meeting, must not join a call to Bob.
    QCOMPARE(names, (QStringList{QStringLiteral("演示用户"), QStringLiteral("Bob Li")}));
    QCOMPARE(recorder.last("onConfInfoChanged").a, 2);
    QVERIFY(!recorder.has("onConfMgmtChanged")); // nobody hosts a call between two people
}

void TestRookSdk::layoutRequestPlacesStreamsInTheWindow()
{
    signIn();
    // Ids of the windows for remote videos. The engine hands them out in the order of the pool,
    // which makes the render ids in the answer below predictable.
    const unsigned pool[] = {11, 12, 13};
    const RookSDK::OvArray<unsigned int> windows(pool, 3);
    engine->setRenderResources(&windows);
    connectTo("100200300", "");

    RookSDK::OvUnityLayoutRequest gallery;
    gallery.windowId = "4242";
    gallery.layoutMode = static_cast<RookSDK::OvUnityLayoutMode>(12); // gallery, paged
    // Page 0 of this mode is the speaker view, so the gallery starts at 1.
    // pagingBackToTheFirstPageAnswersTheSpeakerView() covers page 0.
    gallery.pageIndex = 1;                                            // its first page
    gallery.cellsPerPage = 8;
    const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> requests(&gallery, 1);
    // Connecting reports streams as well, so an older event could satisfy a plain has(). The count
    // is taken before the request, and the wait ends only when it has grown.
    const std::size_t before = recorder.named("onVideoStreamChanged").size();
    engine->changeLayout(&requests);
    QTRY_VERIFY(recorder.named("onVideoStreamChanged").size() > before);

    const EngineEvent streams = recorder.last("onVideoStreamChanged");
    QCOMPARE(streams.count, 4);
    // name | data source | render id | stream type (answered layout mode) | flags | video state
    QCOMPARE(QString::fromStdString(streams.items[0]), QStringLiteral("演示用户|4242|0|1|8|5"));
    QCOMPARE(streams.items[1], std::string("Alice Zhang|4242|11|1|0|5"));
    QCOMPARE(streams.items[2], std::string("Bob Li|4242|12|1|0|5"));
    QCOMPARE(QString::fromStdString(streams.items[3]), QStringLiteral("陈晨|4242|13|1|0|1"));
}

void TestRookSdk::pagingBackToTheFirstPageAnswersTheSpeakerView()
{
    signIn();
    const unsigned pool[] = {11, 12, 13};
    const RookSDK::OvArray<unsigned int> windows(pool, 3);
    engine->setRenderResources(&windows);
    connectTo("100200300", "");

    RookSDK::OvUnityLayoutRequest home;
    home.windowId = "4242";
    home.layoutMode = static_cast<RookSDK::OvUnityLayoutMode>(12);
    // The same mode as a gallery request; only the page index makes it the speaker view.
    home.pageIndex = 0;
    home.cellsPerPage = 8;
    const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> requests(&home, 1);
    const std::size_t before = recorder.named("onVideoStreamChanged").size();
    engine->changeLayout(&requests);
    QTRY_VERIFY(recorder.named("onVideoStreamChanged").size() > before);

    const EngineEvent streams = recorder.last("onVideoStreamChanged");
    QCOMPARE(streams.count, 4);
    // The active speaker large, the others below it, answered as the speaker layout.
    QCOMPARE(streams.items[0], std::string("Alice Zhang|4242|11|0|0|5"));
    QCOMPARE(QString::fromStdString(streams.items[1]), QStringLiteral("演示用户|4242|0|0|8|5"));
    QCOMPARE(QString::fromStdString(streams.items[3]), QStringLiteral("陈晨|4242|13|0|0|1"));
}

void TestRookSdk::eachLayoutWindowGetsItsOwnCells()
{
    signIn();
    // One pool serves both layout windows. The first uses 11 to 13 and the second goes on with 14,
    // so no id is given out twice; 15 and 16 are left over.
    const unsigned pool[] = {11, 12, 13, 14, 15, 16};
    const RookSDK::OvArray<unsigned int> windows(pool, 6);
    engine->setRenderResources(&windows);
    connectTo("100200300", "");

    RookSDK::OvUnityLayoutRequest layouts[2];
    layouts[0].windowId = "100";
    layouts[0].layoutMode = RookSDK::OvUnityLayoutMode_Default; // speaker
    layouts[1].windowId = "200";
    layouts[1].layoutMode = static_cast<RookSDK::OvUnityLayoutMode>(8); // locked on one video
    // Counted from 0: the local user is 0, Alice 1 and Bob 2, so the second window shows Bob.
    layouts[1].lockedPosition = 2;
    const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> requests(layouts, 2);
    const std::size_t before = recorder.named("onVideoStreamChanged").size();
    engine->changeLayout(&requests);
    QTRY_VERIFY(recorder.named("onVideoStreamChanged").size() > before);

    const EngineEvent streams = recorder.last("onVideoStreamChanged");
    // Four cells for the speaker layout and one for the locked video. Bob appears twice, each time
    // with his own render id and the window he is shown in.
    QCOMPARE(streams.count, 5);
    // The speaker layout shows the active speaker first, then the others.
    QCOMPARE(streams.items[0], std::string("Alice Zhang|100|11|0|0|5"));
    QCOMPARE(QString::fromStdString(streams.items[1]), QStringLiteral("演示用户|100|0|0|8|5"));
    QCOMPARE(streams.items[2], std::string("Bob Li|100|12|0|0|5"));
    QCOMPARE(QString::fromStdString(streams.items[3]), QStringLiteral("陈晨|100|13|0|0|1"));
    QCOMPARE(streams.items[4], std::string("Bob Li|200|14|8|0|5"));
}

void TestRookSdk::largeMeetingsPageThroughTheGallery()
{
    // The engine reads the number of participants from the environment. It has to be set before
    // the sign-in, because the device configuration that comes with it already depends on the
    // number: 25 here, 16 for a small meeting.
    qputenv("ROOKSDK_STANDIN_PARTICIPANTS", "40");
    signIn();
    QTRY_VERIFY(recorder.has("onDeviceConfigResult"));
    QCOMPARE(recorder.last("onDeviceConfigResult").b, 25);
    std::vector<unsigned> ids;
    // Gives 29 ids, 100 to 128, which is more than the 16 cells that the requested page fills.
    for (unsigned id = 100; id < 129; ++id)
        ids.push_back(id);
    const RookSDK::OvArray<unsigned int> windows(ids.data(), static_cast<int>(ids.size()));
    engine->setRenderResources(&windows);
    connectTo("100200300", "");
    // Removed only after the call has connected and its roster is there. Left in place, it would
    // enlarge the meetings of the tests that follow.
    qunsetenv("ROOKSDK_STANDIN_PARTICIPANTS");

    const EngineEvent roster = recorder.last("onRosterChanged");
    // Forty participants and the local user. The local user is at index 0 and the three named
    // people at 1 to 3, so numbered names start with 4 and the number in a name equals its index.
    QCOMPARE(roster.count, 41);
    QCOMPARE(QString::fromStdString(roster.items[4]), QStringLiteral("参会者 4"));
    QCOMPARE(QString::fromStdString(roster.items[40]), QStringLiteral("参会者 40"));

    // Gallery page 3 (the second page of participants, 25 a page): participants 25 to 40, the pool's ids
    // in order, every second one with video.
    RookSDK::OvUnityLayoutRequest gallery;
    gallery.windowId = "4242";
    gallery.layoutMode = static_cast<RookSDK::OvUnityLayoutMode>(12);
    gallery.pageIndex = 2;
    gallery.cellsPerPage = 25;
    const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> requests(&gallery, 1);
    const std::size_t before = recorder.named("onVideoStreamChanged").size();
    engine->changeLayout(&requests);
    QTRY_VERIFY(recorder.named("onVideoStreamChanged").size() > before);
    const EngineEvent streams = recorder.last("onVideoStreamChanged");
    // The first page of 25 cells holds the entries 0 to 24, including the local user. The second
    // one holds 25 to 40, which is 16 entries, with the ids 100 to 115.
    QCOMPARE(streams.count, 16);
    QCOMPARE(QString::fromStdString(streams.items[0]), QStringLiteral("参会者 25|4242|100|1|0|1"));
    QCOMPARE(QString::fromStdString(streams.items[1]), QStringLiteral("参会者 26|4242|101|1|0|5"));
    QCOMPARE(QString::fromStdString(streams.items[15]), QStringLiteral("参会者 40|4242|115|1|0|5"));
}

void TestRookSdk::unreadableParticipantCountKeepsTheNamedThree()
{
    // A value that is no number is ignored: the meeting keeps its three named participants and the
    // device configuration its value of 16.
    qputenv("ROOKSDK_STANDIN_PARTICIPANTS", "lots");
    signIn();
    QTRY_VERIFY(recorder.has("onDeviceConfigResult"));
    QCOMPARE(recorder.last("onDeviceConfigResult").b, 16);
    connectTo("100200300", "");
    qunsetenv("ROOKSDK_STANDIN_PARTICIPANTS");
    QCOMPARE(recorder.last("onRosterChanged").count, 4);
}

void TestRookSdk::hangUpEndsTheCallNormally()
{
    signIn();
    connectTo("100200300", "");
    engine->dropCall();
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 1; }));
    const EngineEvent ended = recorder.last("onCallStateChanged");
    // Error 0 with the text "STATE:200" marks an ordinary end. Refused calls also end in state 1,
    // but with an error code of their own.
    QCOMPARE(ended.b, 0);
    QCOMPARE(ended.text, std::string("STATE:200"));
    QCOMPARE(ended.text2, std::string("100200300"));
}

void TestRookSdk::hangUpThenDialEndsOnlyTheOldCall()
{
    signIn();
    connectTo("100200300", "");
    // Leaving one meeting for another: the hang-up and the next dial come one after the other.
    engine->dropCall();
    engine->makeCall("100200302", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    // The number is part of the condition because the connected state of the first call is still
    // in the recorder and would end the wait at once.
    QTRY_VERIFY(recorder.has("onCallStateChanged",
                             [](const EngineEvent &e) { return e.a == 0 && e.text2 == "100200302"; }));
    // Gives a late ending of the old call time to arrive. It must carry the old number and must
    // not follow the new call's connected state, or a client would take the new meeting for ended.
    QTest::qWait(300);
    const EngineEvent last = recorder.last("onCallStateChanged");
    QCOMPARE(last.a, 0);
    QCOMPARE(last.text2, std::string("100200302"));
    QVERIFY(!recorder.has("onCallStateChanged",
                          [](const EngineEvent &e) { return e.a == 1 && e.text2 == "100200302"; }));
}

void TestRookSdk::captionsComeOnlyWhileTheClientAsksForThem()
{
    signIn();
    connectTo("100200300", "");
    // The wait is scaled like the engine's own times, so it stays longer than one caption interval
    // at any time scale. Without that relation the check that nothing came would prove nothing.
    QTest::qWait(scaledMs(3500)); // longer than the caption interval (3 s)
    QVERIFY(!recorder.has("onAICaptionInfoChanged"));
    engine->setAICaptionLanguage(RookSDK::OvAICaptionLanguage(1));
    QVERIFY(waitFor([this] { return recorder.has("onAICaptionInfoChanged"); }, 3000));
    // Alice speaks Chinese first; each caption carries its translation and the history page's record.
    const EngineEvent caption = recorder.last("onAICaptionInfoChanged");
    QCOMPARE(caption.text2, std::string("Alice Zhang"));
    // The a and b fields hold two different language numbers. The items hold the speaker's
    // address, a second text, and a JSON record that must repeat the speaker and the text of the
    // caption.
    QCOMPARE(caption.a, 1);
    QCOMPARE(caption.b, 2);
    QCOMPARE(caption.items.at(0), std::string("700001@SOFT"));
    QVERIFY(!caption.items.at(1).empty());
    const QJsonObject history =
        QJsonDocument::fromJson(QByteArray::fromStdString(caption.items.at(2))).object();
    QCOMPARE(history.value("speaker").toString(), QStringLiteral("Alice Zhang"));
    QCOMPARE(history.value("text").toString(), QString::fromStdString(caption.text));
    QVERIFY(history.value("time").toDouble() > 0);
    QVERIFY(logText().contains(QStringLiteral("AI caption language 1")));
    // Off: no more captions.
    engine->setAICaptionLanguage(RookSDK::OvAICaptionLanguage(0));
    // The log line shows that the engine has taken up the request. Counting before that could miss
    // a caption that was still on its way and make the comparison below fail.
    QVERIFY(waitFor([this] { return logText().contains(QStringLiteral("AI caption language 0")); }, 1000));
    const std::size_t before = recorder.named("onAICaptionInfoChanged").size();
    QTest::qWait(scaledMs(3500));
    QCOMPARE(recorder.named("onAICaptionInfoChanged").size(), before);
}

void TestRookSdk::instantRoomLinkCarriesTheRoomNumber()
{
    signIn();
    engine->getMeetingRoomInfoForInstant("100200300", "", "", false);
    QTRY_VERIFY(recorder.has("onMeetingRoomInfoForInstant"));
    // The link is answered although no call is running; it needs only the room number.
    QCOMPARE(recorder.last("onMeetingRoomInfoForInstant").items.at(0),
             std::string("https://standin.velmora.invalid/j/100200300?mt=1&from=pc"));
}

void TestRookSdk::instantRoomInfoNamesTheRunningMeetingOnly()
{
    signIn();
    connectTo("100200300", "");
    engine->getMeetingRoomInfoForInstant("100200300", "", "", true);
    QTRY_VERIFY(recorder.has("onMeetingRoomInfoForInstant"));
    const EngineEvent running = recorder.last("onMeetingRoomInfoForInstant");
    QCOMPARE(running.a, 1);
    QCOMPARE(running.b, 0);
    // The room name travels as Base64 of its UTF-8 bytes, so the decoded bytes are compared and
    // not the text as received.
    QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(running.text)),
             QStringLiteral("演示用户的会议室").toUtf8());
    engine->getMeetingRoomInfoForInstant("100200301", "", "", true);
    // The first answer is still recorded, so the wait is for a second one. The room 100200301 has
    // no running call and gives 0, although a meeting is running in another room.
    QTRY_COMPARE(recorder.named("onMeetingRoomInfoForInstant").size(), std::size_t(2));
    QCOMPARE(recorder.last("onMeetingRoomInfoForInstant").a, 0);
}

void TestRookSdk::speakerAndMicrophoneEnergyAreReported()
{
    signIn();
    connectTo("100200300", "");
    QTRY_VERIFY(recorder.has("onSpeakersChanged"));
    // One speaker is reported, with an energy of 80. The level of the own microphone comes through
    // a separate callback, which is why it has a wait of its own.
    const EngineEvent speakers = recorder.last("onSpeakersChanged");
    QCOMPARE(speakers.a, 80);
    QCOMPARE(speakers.items.size(), std::size_t(1));
    QTRY_VERIFY(recorder.has("onMicEnergyChanged"));
}

void TestRookSdk::speakerVolumeIsSimulated()
{
    QCOMPARE(engine->getSpeakerVolume(), 60);
    engine->setSpeakerVolume(0);
    QCOMPARE(engine->getSpeakerVolume(), 0);
    // Back to 60, the value with which this test and logLinesReachTheLogFolder() expect the engine
    // to begin.
    engine->setSpeakerVolume(60);
}

void TestRookSdk::ownMuteComesBackInTheRosterAndTheStream()
{
    signIn();
    connectTo("100200300", "");
    QTRY_VERIFY(recorder.has("onVideoStreamChanged"));
    // The roster from connecting is already recorded. The count shows that muting produced a new
    // one instead of the check finding an old entry.
    const std::size_t rosters = recorder.named("onRosterChanged").size();
    engine->setMicMute(true);
    engine->setVideoMute(true);
    // The own entry comes first.
    QTRY_VERIFY(
        recorder.has("onRosterChanged", [](const EngineEvent &e) { return e.text.rfind("mm ", 0) == 0; }));
    QVERIFY(recorder.named("onRosterChanged").size() > rosters);
    // The streams follow the roster from the engine thread.
    auto ownStreamWithoutVideo = [this] {
        bool withoutVideo = false;
        for (const std::string &item : recorder.last("onVideoStreamChanged").items) {
            const QStringList fields = QString::fromStdString(item).split(QLatin1Char('|'));
            if (fields.value(0) == QStringLiteral("演示用户"))
                withoutVideo = fields.value(5) == QStringLiteral("1"); // no video
        }
        return withoutVideo;
    };
    QTRY_VERIFY(ownStreamWithoutVideo());
}

void TestRookSdk::speakingRequestIsLoggedWithTheDecodedName()
{
    // Kept in a variable because displayName is only a pointer into this array, which has to exist
    // until applySpeaking() has returned.
    const QByteArray name = QStringLiteral("演示用户").toUtf8().toBase64();
    RookSDK::OvApplySpeaking request;
    request.callUri = "600100@SOFT";
    request.apply = true;
    request.displayName = name.constData();
    request.time = 1700000000000;
    engine->applySpeaking(request);
    // A null name must be accepted as well. It is logged as an empty name, visible below as the
    // blank after "name:".
    request.displayName = nullptr;
    request.apply = false;
    engine->applySpeaking(request);
    QTRY_VERIFY(logText().contains(
        QStringLiteral("applySpeaking apply:1 name:演示用户 time:1700000000000 uri:600100@SOFT")));
    QTRY_VERIFY(logText().contains(QStringLiteral("applySpeaking apply:0 name: time:1700000000000")));
}

void TestRookSdk::logLinesReachTheLogFolder()
{
    engine->log("hello from the client");
    engine->reboot();
    QCOMPARE(engine->getSpeakerVolume(), 60);
    QCOMPARE(int(engine->getDevList(RookSDK::OvMediaDevType_Camera).size()), 2);
    // The list of called operations is read after the shutdown, when the session is over. The
    // shutdown in cleanup() then finds the engine already stopped.
    engine->shutdown();

    const QString text = logText();
    // A client line is made of date, time with milliseconds, the mark [client] and the unchanged
    // text. With the multiline option ^ and $ match at each line, so the line may stand anywhere
    // in the log.
    const QRegularExpression clientLine(
        QStringLiteral(
            "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[client\\] hello from the client$"),
        QRegularExpression::MultilineOption);
    QVERIFY2(clientLine.match(text).hasMatch(), qPrintable(text));
    const QRegularExpression summary(QStringLiteral("called operations: (.*)$"),
                                     QRegularExpression::MultilineOption);
    const QString calls = summary.match(text).captured(1);
    // The summary counts the calls by name. Each of these operations was called exactly once in
    // this session, hence x1. An operation that is not simulated, such as reboot, is counted too
    // and gets a line of its own.
    QVERIFY2(calls.contains(QStringLiteral("log x1")), qPrintable(calls));
    QVERIFY(calls.contains(QStringLiteral("reboot x1")));
    QVERIFY(calls.contains(QStringLiteral("getSpeakerVolume x1")));
    QVERIFY(text.contains(QStringLiteral("reboot is not simulated")));
}

void TestRookSdk::renderWindowsAreNotDrawnOffscreen()
{
    const unsigned local[] = {4711};
    const RookSDK::OvArray<unsigned int> windows(local, 1);
    engine->setVideoRenderConfig(false, &windows, 0);
    engine->startCamera();
    // No callback tells the client that its windows stay empty, so the log line is what can be
    // checked. The log is printed when the line does not come.
    QTRY_VERIFY2(logText().contains(QStringLiteral("render windows are not drawn")), qPrintable(logText()));
}

void TestRookSdk::shutdownStopsEveryCallback()
{
    RookSDK::OvTokenLoginParam param;
    param.token = "demo-token";
    engine->login("demo", param);
    // Neither request is waited for, so their answers are still pending when the shutdown comes.
    // That is the case under test: once shutdown() has returned, the number of recorded events
    // must not change.
    engine->makeCall("100200300", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    engine->shutdown();
    const std::size_t delivered = recorder.size();
    QTest::qWait(400); // longer than every pending answer of the requests above
    QCOMPARE(recorder.size(), delivered);
    engine->logout(); // requests after shutdown answer nothing
    QTest::qWait(200);
    QCOMPARE(recorder.size(), delivered);
}

void TestRookSdk::shutdownFromACallbackStopsTheRest()
{
    RookSDK::IRookSDK *running = engine;
    // The hook runs on the engine's thread in the middle of a callback. The shutdown therefore
    // comes from the very thread that it has to stop, and it must return without waiting for that
    // thread to end.
    recorder.setHook([running](const EngineEvent &event) {
        if (event.name == "onLoginStateChanged" && event.a == 0)
            running->shutdown();
    });
    signIn();
    QTest::qWait(300);
    // The sign-in answer goes on with the account's records; none of them is sent after the shutdown.
    QCOMPARE(recorder.events().back().name, std::string("onLoginStateChanged"));
    QVERIFY(!recorder.has("onServerConfigChanged"));
    // The engine starts again afterwards.
    recorder.clear();
    QCOMPARE(engine->init(&recorder, config), 0);
    signIn();
}

void TestRookSdk::restartRightAfterAShutdownFromACallbackGetsNothingOfTheOldSession()
{
    RookSDK::IRookSDK *running = engine;
    // Written by the hook on the engine's thread and read by the test thread, so it has to be
    // atomic.
    std::atomic<bool> stopped{false};
    recorder.setHook([running, &stopped](const EngineEvent &event) {
        if (event.name == "onLoginStateChanged" && event.a == 0) {
            running->shutdown();
            stopped = true;
            // The rest of this sign-in answer runs only after the client has started the engine again.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    RookSDK::OvTokenLoginParam param;
    param.token = "demo-token";
    engine->login("demo", param);
    QTRY_VERIFY(stopped);
    // A recorder of its own for the new session. Whatever the old session still sends would show
    // up here as an event that does not belong, instead of mixing with the events recorded before.
    CallbackRecorder fresh;
    QCOMPARE(engine->init(&fresh, config), 0);
    // The new session reports its own network state at once; nothing else may reach it yet.
    std::size_t received = 0;
    for (const EngineEvent &event : fresh.events()) {
        if (!(event.name == "onNetworkStateChanged" && event.a == 0))
            ++received;
    }
    // The engine is stopped before the result is compared. A failed QCOMPARE returns at once and
    // destroys the local recorder, which a running session would still be calling.
    engine->shutdown();
    QCOMPARE(received, std::size_t(0));
}

void TestRookSdk::initWithoutCallbacksIsRefused()
{
    // Success is 0; the test asks only for some other value and does not fix the error code.
    QVERIFY(engine->init(nullptr, config) != 0);
}

// "id|name", followed by "|*" for the device in use and "|default" for the system's default device.
QStringList TestRookSdk::describeDevices(RookSDK::OvMediaDevType type) const
{
    QStringList lines;
    for (const RookSDK::OvMediaDevInfo &device : engine->getDevList(type)) {
        lines.append(QString::fromUtf8(device.devId.c_str()) + QLatin1Char('|') +
                     QString::fromUtf8(device.devName.c_str()) + (device.isSelected ? "|*" : "") +
                     (device.isDefault ? "|default" : ""));
    }
    return lines;
}

void TestRookSdk::soundDevicesAreListedWithTheSystemDefaultInUse()
{
    // Each kind has two devices, and the built-in one is both the system default and the one in
    // use at the start of a session. The device tests below rely on this order and on these marks.
    QCOMPARE(describeDevices(RookSDK::OvMediaDevType_Microphone),
             (QStringList{"standin-mic-builtin|Microphone (Stand-in Built-in Audio)|*|default",
                          "standin-mic-headset|Headset Microphone (Stand-in USB Audio)"}));
    QCOMPARE(describeDevices(RookSDK::OvMediaDevType_Speaker),
             (QStringList{"standin-spk-builtin|Speakers (Stand-in Built-in Audio)|*|default",
                          "standin-spk-headset|Headphones (Stand-in USB Audio)"}));
    QCOMPARE(describeDevices(RookSDK::OvMediaDevType_Camera),
             (QStringList{"standin-cam-builtin|Integrated Camera (Stand-in Camera)|*|default",
                          "standin-cam-usb|HD Webcam (Stand-in USB Camera)"}));
}

void TestRookSdk::choosingACameraMovesTheInUseMarkAndRefusesUnknownIds()
{
    engine->chooseDev(RookSDK::OvMediaDevType_Camera, "standin-cam-usb", "", false);
    // The refused id comes after a valid choice. The mark must stay on the USB camera, neither
    // lost nor put back on the default.
    engine->chooseDev(RookSDK::OvMediaDevType_Camera, "no-such-camera", "", false);
    const QStringList cameras = describeDevices(RookSDK::OvMediaDevType_Camera);
    QVERIFY(!cameras.first().contains(QLatin1String("|*")));
    QVERIFY(cameras.last().contains(QLatin1String("|*")));
    engine->shutdown();
    QVERIFY(logText().contains(QLatin1String("chooseDev refused: kind 0 has no device no-such-camera")));
    // Starts a session again after the log was read, so that the test ends with a running engine
    // like most others.
    QCOMPARE(engine->init(&recorder, config), 0);
}

void TestRookSdk::choosingADeviceMovesTheInUseMark_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("inUse"); // index in the speaker list
    // A null array stands for no second choice, while the empty array in the next row is a choice
    // with an empty id. QByteArray keeps the two apart through isNull(), which the test asks
    // before it chooses again.
    QTest::newRow("another device") << QByteArray("standin-spk-headset") << QByteArray() << 1;
    QTest::newRow("empty id picks the system default")
        << QByteArray("standin-spk-headset") << QByteArray("") << 0;
    QTest::newRow("unknown id changes nothing")
        << QByteArray("standin-spk-headset") << QByteArray("no-such-device") << 1;
}

void TestRookSdk::choosingADeviceMovesTheInUseMark()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, inUse);
    engine->chooseDev(RookSDK::OvMediaDevType_Speaker, first.constData(), "", false);
    if (!second.isNull())
        engine->chooseDev(RookSDK::OvMediaDevType_Speaker, second.constData(), "", false);
    const QStringList speakers = describeDevices(RookSDK::OvMediaDevType_Speaker);
    // Checks each entry, so that exactly one device carries the mark. For the row with the empty
    // id the headset is chosen first, then the default returns, and index 0 is marked.
    for (int i = 0; i < speakers.size(); ++i)
        QCOMPARE(speakers[i].contains(QLatin1String("|*")), i == inUse);
    // The microphones are untouched, and a new session starts from the defaults again.
    QVERIFY(describeDevices(RookSDK::OvMediaDevType_Microphone).first().contains(QLatin1String("|*")));
    // The choice belongs to the session: after a restart the first speaker is in use again,
    // whatever the row had chosen.
    engine->shutdown();
    QCOMPARE(engine->init(&recorder, config), 0);
    QVERIFY(describeDevices(RookSDK::OvMediaDevType_Speaker).first().contains(QLatin1String("|*")));
}

void TestRookSdk::faceRecognitionIsForTheDemoEnterpriseOnly_data()
{
    QTest::addColumn<bool>("demoAccount");
    QTest::newRow("demo account") << true;
    QTest::newRow("anonymous guest") << false;
}

void TestRookSdk::faceRecognitionIsForTheDemoEnterpriseOnly()
{
    QFETCH(bool, demoAccount);
    if (demoAccount) {
        signIn();
    } else {
        engine->anomousLogin("guest", false);
        QTRY_VERIFY(recorder.has("onLoginStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
    }
    // Read without a wait, so the permission has to be reported no later than the logged-in state.
    // Comparing the name first makes sure that such an event was really found.
    const EngineEvent authorisation = recorder.last("onCanUseFaceRecognition");
    QCOMPARE(authorisation.name, std::string("onCanUseFaceRecognition"));
    // Both accounts get an answer. The guest's is 0 with an empty enterprise id, so a client need
    // not take silence for a refusal.
    QCOMPARE(authorisation.a, int(demoAccount));
    QCOMPARE(authorisation.text, std::string(demoAccount ? "ENT-VELMORA-DEMO" : ""));

    if (!demoAccount) {
        // The guest may join the meeting; only the face recognition is refused. The log shows that
        // the request was handled, so the missing result is not just a late one.
        connectTo("100200300", "");
        engine->startAIFace(true, 2);
        QTRY_VERIFY(logText().contains(QStringLiteral("startAIFace refused")));
        QVERIFY(!recorder.has("onAIFaceInfoResult"));
    }
}

void TestRookSdk::aiVideoIsForTheDemoAccountOnly_data()
{
    QTest::addColumn<bool>("demoAccount");
    QTest::newRow("demo account") << true;
    QTest::newRow("anonymous guest") << false;
}

void TestRookSdk::aiVideoIsForTheDemoAccountOnly()
{
    QFETCH(bool, demoAccount);
    if (demoAccount) {
        signIn();
    } else {
        engine->anomousLogin("guest", false);
        QTRY_VERIFY(recorder.has("onLoginStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
    }
    QTRY_VERIFY(recorder.has("onCanUseDigitalHuman"));
    // The permission for backgrounds is expected by the time the one for digital humans has come,
    // and only once. Both follow the account type in the same way.
    QCOMPARE(recorder.named("onCanUseVideoVirtualBackground").size(), std::size_t(1));
    QCOMPARE(recorder.last("onCanUseVideoVirtualBackground").a, int(demoAccount));
    QCOMPARE(recorder.last("onCanUseDigitalHuman").a, int(demoAccount));
    QTRY_VERIFY(logText().contains(demoAccount
                                       ? QStringLiteral("AI video effects and digital humans allowed")
                                       : QStringLiteral("AI video effects and digital humans refused")));
}

void TestRookSdk::serverBackgroundsAreServedAsPictures()
{
    signIn();
    engine->getClientConfig("all");
    QTRY_VERIFY(recorder.has("onClientConfigResult"));
    const EngineEvent configuration = recorder.last("onClientConfigResult");
    QCOMPARE(configuration.a, 0);
    QCOMPARE(configuration.b, 0); // the server's backgrounds, not the built-in ones
    // The host names end in .invalid, which is reserved and never resolves. The pictures can
    // therefore only come from the engine itself.
    QCOMPARE(configuration.items,
             std::vector<std::string>({"https://standin.velmora.invalid/vbg/lake.jpg",
                                       "https://standin.velmora.invalid/vbg/hills.jpg"}));
    QTemporaryDir folder;
    for (const std::string &url : configuration.items)
        engine->downloadFile(url.c_str(), QFile::encodeName(folder.path()).constData());
    // Both downloads have to report before they are compared. The loop below expects one report
    // for each and in the order of the requests, as it pairs them with the addresses by index.
    QTRY_COMPARE(recorder.named("onDownloadStatusChanged").size(), std::size_t(2));
    const std::vector<EngineEvent> downloads = recorder.named("onDownloadStatusChanged");
    for (std::size_t i = 0; i < downloads.size(); ++i) {
        QCOMPARE(downloads[i].a, 2);
        QCOMPARE(downloads[i].text, configuration.items[i]);
        // The engine chooses the file name inside the given folder and reports the full path.
        // Reading the picture back shows that a complete image was written and not just an empty
        // file.
        const QString path = QString::fromStdString(downloads[i].text2);
        QCOMPARE(QFileInfo(path).absolutePath(), folder.path());
        QCOMPARE(QImage(path).size(), QSize(640, 360));
    }
    // Two different pictures.
    QVERIFY(QImage(QString::fromStdString(downloads[0].text2)) !=
            QImage(QString::fromStdString(downloads[1].text2)));
}

void TestRookSdk::aiVideoRequestsAreLogged_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("line");
    QTest::newRow("blur") << "mode 1"
                          << "virtual background mode 1";
    // The path of the picture is known only when the test runs, so the rows carry a mark that is
    // replaced before the comparison.
    QTest::newRow("picture") << "picture"
                             << "virtual background picture <picture>";
    QTest::newRow("missing picture") << "missing"
                                     << "virtual background picture <picture>.gone refused: no readable file";
    QTest::newRow("beauty") << "beauty"
                            << "beauty style 1 level 60";
    QTest::newRow("filter") << "filter"
                            << "filter style 3 level 50";
    QTest::newRow("digital human") << "human"
                                   << "digital human on, model /models/tamaro_male.fbx";
    QTest::newRow("digital human off") << "human off"
                                       << "digital human off";
}

void TestRookSdk::aiVideoRequestsAreLogged()
{
    QFETCH(QString, request);
    QFETCH(QString, line);
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("vbr_00.jpg"));
    // A real JPEG file is written because the engine refuses a path without a readable file. The
    // "missing" row adds a suffix to the path and so names a file that was never created.
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QVERIFY(image.save(picture, "JPEG"));
    const QByteArray path =
        QFile::encodeName(request == QLatin1String("missing") ? picture + ".gone" : picture);
    if (request == QLatin1String("mode 1"))
        engine->setVirtualBgMode(RookSDK::OvVirtualBgMode_Blur);
    else if (request == QLatin1String("picture") || request == QLatin1String("missing"))
        engine->setVirtualBgImg(path.constData());
    else if (request == QLatin1String("beauty"))
        engine->setVideoBeautyEffect(RookSDK::OvBeautyStyle(1), 60);
    else if (request == QLatin1String("filter"))
        engine->setVideoFilterEffect(RookSDK::OvFilterStyle(3), 50);
    else if (request == QLatin1String("human"))
        engine->setDigitalHumanOptions(1, "/models/tamaro_male.fbx", "", "");
    else
        engine->setDigitalHumanOptions(0, "", "", "");
    line.replace(QStringLiteral("<picture>"), picture);
    QTRY_VERIFY2(logText().contains(line), qPrintable(logText().right(400)));
    // The refusal line begins with the same words as the line of an accepted picture, so finding
    // the expected text alone would not prove that the picture was accepted.
    if (request == QLatin1String("picture"))
        QVERIFY(!logText().contains(QStringLiteral("refused")));
}

void TestRookSdk::faceRecognitionReportsTheFacesInTheVideos()
{
    signIn();
    // Feature 0 is switched on before there is a call and feature 2 during it, so both orders are
    // covered.
    engine->startAIFace(true, 0); // before the call: the faces come once it connects
    connectTo("100200300", "");
    QTRY_VERIFY(recorder.named("onAIFaceInfoResult").size() >= 2);
    engine->startAIFace(true, 2);
    QTRY_VERIFY(recorder.has("onAIFaceInfoResult", [](const EngineEvent &e) { return e.a == 2; }));

    // Alice and Bob have their video on; 陈晨's is off.
    const std::vector<EngineEvent> reports = recorder.named("onAIFaceInfoResult");
    // The first two reports are one round of feature 0, Alice before Bob. Here a is the feature,
    // text the address of the person whose video it is, and each item holds a face number, the
    // name and the department.
    QCOMPARE(reports[0].a, 0);
    QCOMPARE(reports[0].b, 0); // a remote video
    QCOMPARE(reports[0].text, std::string("700001@SOFT"));
    QCOMPARE(reports[0].count, 1);
    QCOMPARE(QString::fromStdString(reports[0].items[0]), QStringLiteral("1|Alice Zhang|产品部"));
    QCOMPARE(QString::fromStdString(reports[1].items[0]), QStringLiteral("2|Bob Li|销售部"));
    QCOMPARE(reports[1].text, std::string("700002@SOFT"));
    // Four times a second both features report again, each for both faces.
    const auto ofKind = [this](int kind) {
        std::size_t n = 0;
        for (const EngineEvent &e : recorder.named("onAIFaceInfoResult"))
            n += e.a == kind ? 1 : 0;
        return n;
    };
    // Six reports of feature 0 are three rounds of two faces, and four of feature 2 are two
    // rounds. This shows that the reports repeat and that the second feature does not replace the
    // first. The limit is raised above the usual five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(ofKind(0) >= 6 && ofKind(2) >= 4, 10000);
    for (const EngineEvent &e : recorder.named("onAIFaceInfoResult"))
        QVERIFY(e.text == "700001@SOFT" || e.text == "700002@SOFT");
}

void TestRookSdk::faceRecognitionStopsWithTheCall()
{
    signIn();
    connectTo("100200300", "");
    engine->startAIFace(true, 2);
    QTRY_VERIFY(recorder.named("onAIFaceInfoResult").size() >= 2);
    engine->dropCall();
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 1; }));
    // Must come before the second connectTo(), whose waits would otherwise end with the events of
    // the first call. It also removes the old face reports that the last check looks for.
    recorder.clear();
    connectTo("100200300", "");
    engine->startAIFace(false, 0);
    // The server configuration serves as a marker: once its answer is there, the engine has
    // handled what was requested before it, and a face report that carried over into the new call
    // would have had its chance.
    engine->getServerConfig(); // answered after the requests before it
    QTRY_VERIFY(recorder.has("onServerConfigChanged"));
    QVERIFY(!recorder.has("onAIFaceInfoResult"));
}

void TestRookSdk::onlyAlicesRoomCameraCanBeSteered()
{
    signIn();
    connectTo("100200300", "");
    QTRY_VERIFY(recorder.has("onVideoStreamChanged", [](const EngineEvent &e) { return e.count == 4; }));
    const EngineEvent streams = recorder.last("onVideoStreamChanged");
    // The local user, Alice (pan 2 + tilt 4 + zoom 16), Bob, 陈晨.
    QCOMPARE(streams.values, (std::vector<int>{0, 22, 0, 0}));
}

void TestRookSdk::farEndCameraRequestsAreLogged_data()
{
    QTest::addColumn<QByteArray>("callUri");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("inCall");
    QTest::addColumn<QString>("line");
    QTest::newRow("Alice, a step") << QByteArray("700001@SOFT") << 1 << true
                                   << "far-end camera 700001@SOFT command 1 (10)";
    // A stop is accepted even when nothing is turning, as in the camera's own tests. The number in
    // brackets is the last argument of the request.
    QTest::newRow("Alice, a stop without a turn")
        << QByteArray("700001@SOFT") << 4 << true << "far-end camera 700001@SOFT command 4 (10)";
    QTest::newRow("Alice, no such command")
        << QByteArray("700001@SOFT") << 24 << true
        << "far-end camera 700001@SOFT command 24 (10) refused: no such command";
    QTest::newRow("Bob")
        << QByteArray("700002@SOFT") << 0 << true
        << "far-end camera 700002@SOFT command 0 (10) refused: that camera cannot be steered";
    // The empty array is turned into a null address by the test. The engine logs it as an empty
    // one, hence the two blanks in a row.
    QTest::newRow("nobody") << QByteArray() << 0 << true
                            << "far-end camera  command 0 (10) refused: that camera cannot be steered";
    QTest::newRow("no meeting") << QByteArray("700001@SOFT") << 0 << false
                                << "far-end camera 700001@SOFT command 0 (10) refused: no meeting";
}

void TestRookSdk::farEndCameraRequestsAreLogged()
{
    QFETCH(QByteArray, callUri);
    QFETCH(int, command);
    QFETCH(bool, inCall);
    QFETCH(QString, line);
    signIn();
    if (inCall)
        connectTo("100200300", "");
    engine->farEndHardwareControlForUri(callUri.isEmpty() ? nullptr : callUri.constData(),
                                        static_cast<RookSDK::OvFECCCommand>(command), 10);
    QTRY_VERIFY(logText().contains(line));
}

void TestRookSdk::demoUserHasTwoUnreadNotices()
{
    signIn();
    engine->getUnreadNotificationMsgsCount();
    QTRY_VERIFY(recorder.has("onGetUnreadNotificationMsgsCountResult"));
    const EngineEvent answer = recorder.last("onGetUnreadNotificationMsgsCountResult");
    QCOMPARE(answer.a, 2);
    QCOMPARE(answer.text, std::string());
}

void TestRookSdk::expiryReminderComesOncePerSession()
{
    signIn();
    engine->nearExpireVodNoticeRequest(false, false, false);
    // The reminder names one recording; the file name and the figures are fixed, so that a
    // client's dialogue can be compared with them.
    QTRY_VERIFY(recorder.has("onNearExpiredVodNoticeInfo"));
    const EngineEvent reminder = recorder.last("onNearExpiredVodNoticeInfo");
    QCOMPARE(QString::fromStdString(reminder.text), QStringLiteral("演示会议录制.mp4"));
    QCOMPARE(reminder.a, 3);
    QCOMPARE(reminder.b, 7);
    QCOMPARE(reminder.count, 1);
    engine->nearExpireVodNoticeRequest(true, true, false);
    // The arguments appear in the log in the order of the call. Waiting for the line makes sure
    // that the second request was handled before the reminders are counted; there must still be
    // one.
    QTRY_VERIFY(logText().contains(QStringLiteral("acknowledged=1 notThisWeek=1 viewDetails=0")));
    QCOMPARE(recorder.named("onNearExpiredVodNoticeInfo").size(), std::size_t(1));
}

void TestRookSdk::webPagesLieBesideTheLibrary()
{
    signIn();
    QTRY_VERIFY(recorder.has("onServerConfigChanged"));
    const std::vector<std::string> pages = recorder.last("onServerConfigChanged").items;
    QCOMPARE(pages.size(), std::size_t(4));
    for (const std::string &page : pages) {
        const QUrl url(QString::fromStdString(page));
        // The query is not part of the local path, so the file on disk is looked up without it. A
        // page missing beside the library fails here with its address.
        QVERIFY2(url.isLocalFile() && QFileInfo::exists(url.toLocalFile()), page.c_str());
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("lang")), QStringLiteral("zh-CN"));
    }
    QVERIFY(QUrl(QString::fromStdString(pages[2])).path().contains(QLatin1String("/myFolder")));
    engine->getLiveDomainUrl();
    QTRY_VERIFY(recorder.has("onGetLiveDomainUrlResult"));
    QCOMPARE(recorder.last("onGetLiveDomainUrlResult").text,
             std::string("https://live.standin.velmora.invalid"));
}

void TestRookSdk::listeningChannelIsRememberedUntilReset()
{
    signIn();
    connectTo("100200300", "");
    // -1 means that no channel was chosen. The three readings follow their requests without a
    // wait, so the value has to change before openLanguageChannel() and resetLanguageChannel()
    // return.
    QCOMPARE(engine->getLastLanguageId(), -1);
    engine->openLanguageChannel(2, "", true, false);
    QCOMPARE(engine->getLastLanguageId(), 2);
    engine->resetLanguageChannel(true);
    QCOMPARE(engine->getLastLanguageId(), -1);
}

void TestRookSdk::cloudRecordingAnswersStartAndStop()
{
    signIn();
    connectTo("100200300", "");
    engine->startCloudRecord(true);
    QTRY_VERIFY(recorder.has("onRecordResult", [](const EngineEvent &e) { return e.a == 1 && e.b == 0; }));
    engine->stopCloudRecord();
    // The start was answered through the same callback, so the wait looks for a = 0, the stop, and
    // not just for a result. In both answers b = 0 means success.
    QTRY_VERIFY(recorder.has("onRecordResult", [](const EngineEvent &e) { return e.a == 0 && e.b == 0; }));
}

// At the same scale one scripted meeting, run twice, logs the same engine lines in the same order.
void TestRookSdk::aScenarioRunsAlikeEveryTime()
{
    // Both runs play the meeting's 33 s at the same scale, fifty times faster than it is scripted.
    useStandInTimeScale(0.02);
    // Restores the usual scale on every way out, including the early returns of failed checks.
    // Otherwise the tests after this one would run at the wrong speed.
    const auto restore = qScopeGuard([] { useStandInTimeScale(); });
    QStringList runs[2];
    for (QStringList &run : runs) {
        // Called directly so that each run has its own session, recorder and log. In the first
        // round this also ends the session that was started before the scale was changed.
        cleanup();
        init();
        // A failed check inside init() returns only from init(), so the failure has to be asked
        // for here.
        if (QTest::currentTestFailed())
            return;
        engine->makeCall("100200303", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
        // Admitted from the waiting room at 3 s, removed 30 s later.
        QVERIFY(waitFor(
            [this] {
                return recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 1; });
            },
            33000));
        engine->shutdown();
        // Each line without its time stamp (date and time).
        for (const QString &line : logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            run << line.section(QLatin1Char(' '), 2);
    }
    // Two empty logs would be equal too. The minimum makes sure that the meeting really ran, and
    // the log is printed if it did not.
    QVERIFY2(runs[0].size() > 8, qPrintable(runs[0].join(QLatin1Char('\n'))));
    QCOMPARE(runs[1], runs[0]);
}

TAMARO_TEST_GUILESS_MAIN(TestRookSdk)
#include "tst_rooksdk.moc"

// Callbacks with state and side effects: the user settings store, the server settings, the cached
// account, connection and configuration, the call history, content sharing and crash-dump uploads.

#include "adaptorfixture.h"
#include "cachekeys.h"
#include "edition.h"
#include "exceptionmanager.h"
#include "namedeventrecorder.h"
#include "ovcache.h"
#include "ovcapability.h"
#include "ovsysteminfo.h"
#include "rooksdkconvert.h"
#include "signalrecorder.h"
#include "testenvironment.h"
#include "uiconfig.h"

#include <QImage>
#include <QSysInfo>
#include <QUrlQuery>
#include <QtTest>

using namespace RookSDK;

namespace {

// Builds the minimal account for a sign-in. Name and user id vary; the call URI "1001@SOFT" and
// the key "sk-1" are fixed, and the remaining fields keep their defaults. A test that checks
// another field sets it on the returned value, as the login test does with profileId.
OvAccountInfo stateAccount(const char *name, int userId)
{
    OvAccountInfo info;
    info.displayName = name;
    info.userId = userId;
    info.callUri = "1001@SOFT";
    info.securityKey = "sk-1";
    return info;
}

// The array gets its size up front and is then filled by index, so its length equals the number of
// items. Blanks are kept as written: the rule tests pass " Velmora Test CPU " on purpose, to see
// that the adaptor itself copes with them.
OvArray<OvString> stateTexts(std::initializer_list<const char *> items)
{
    OvArray<OvString> result(int(items.size()));
    int i = 0;
    for (const char *item : items)
        result[i++] = item;
    return result;
}

// Builds one history row as the engine would report it. The device type is fixed to "SOFT", which
// sets these rows apart from the "CONFERENCE" row that the adaptor adds for the user's own room.
OvCallHistoryEntry historyEntry(const char *name, const char *number, int callType, const QDateTime &start)
{
    OvCallHistoryEntry row;
    row.displayName = name;
    row.number = number;
    row.callType = callType;
    row.deviceType = "SOFT";
    // The engine's time stamps count milliseconds as text. Seconds followed by "123" give that
    // form: 1700000000 becomes "1700000000123".
    row.startTime = QByteArray::number(start.toSecsSinceEpoch()).append("123").constData();
    return row;
}

// Wraps rows in a result whose code keeps its default, which the history tests rely on being taken
// as success. The rows stay in the order given, and the tests check the resulting list by
// position.
OvCallHistoryResult history(std::initializer_list<OvCallHistoryEntry> entries)
{
    OvCallHistoryResult result;
    result.entries = OvArray<OvCallHistoryEntry>(entries.begin(), int(entries.size()));
    return result;
}

// A machine whose facts come from files the test writes.
void writeFile(const QString &path, const QByteArray &content)
{
    // Creates the missing parent folders first, since opening a file for writing does not create
    // them. A path such as machine-gpu/sys/class/drm/card0/device/uevent needs several levels.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QVERIFY leaves the function with a plain return, so it needs a function that returns void.
    // On failure it ends this helper while the calling test goes on to its next statement. The
    // file is closed, and its content flushed, when the local QFile goes out of scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration, with init() before
// and cleanup() after each test and each data row. A slot named like a test plus _data supplies
// that test's rows. QObject has to stay the first base class, because moc requires it. The engine,
// the adaptor and deliver() come from the privately inherited fixture.
class TestRookSdkState : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginSwitchesToTheUsersSettingsAndCachesTheAccount();
    void loginResultReceiverReadsTheNewState();
    void logoutClosesTheUsersSettingsAndForgetsTheClientConfiguration();
    void logoutRunsAPendingServerUpdateOnTheServerSettingsThread();
    void logoutWithoutPendingServerUpdateLeavesTheServerAlone();
    void loginStateBeforeSignInIsLoggedOut();
    void getLoginStateAnnouncesTheLastResultAgain();
    void getLoginStateBeforeSignInAnnouncesLoggedOut();
    void kickOutClosesTheUsersSettings();
    void userInformationSignalsOnlyRealChanges();
    void firstDisconnectionIsIgnored();
    void connectionReportsTheAddressAndTheStoredTimestamp_data();
    void connectionReportsTheAddressAndTheStoredTimestamp();
    void clientConfigurationStoresTheUiSwitches_data();
    void clientConfigurationStoresTheUiSwitches();
    void failedClientConfigurationRaisesNothingButAsksForTheCallHistory();
    void cpuRuleDisablesTranslucentVideo();
    void translucenceIsDecidedOnceWithoutAConfiguration();
    void lowPerformanceRuleIsStoredAndPublished();
    void usersOwnPerformanceChoiceStands();
    void uiDisplayChangeUpdatesTheCachedSwitches();
    void callHistoryDropsTheOwnRoomUnderAnotherName();
    void callHistoryStartsWithTheOwnRoomWhenNoEntryIsForIt();
    void callHistoryHidesTheHotlineWhenSwitchedOff();
    void callTimeText_data();
    void callTimeText();
    void meetingRoomConfigurationIsCachedOnlyOnSuccess();
    void callStateKeepsTheMeetingAndForgetsTheRenameRight();
    void faceRecognitionStartIsKeptUntilTheCallEnds();
    void meetingHostFlagsComeFromThreeSources();
    void contentStateTwoNeverStopsTheEngine();
    void endOfSharingWhileSharingStopsCaptureThenSharing();
    void firstReceivedAnnotationLineMarksAnnotationActiveOnce();
    void videoFrameOfTheLimitIsDeliveredOneByteMoreIsDropped();
    void nameCharactersAreStoredForTheUser();
    void exclusiveNameCharactersOfferCrashDumpsEvenWhenFailing();
    void successfulCrashUploadRemovesTheUploadedDumps();
    void otherUploadsRemoveNoDumps_data();
    void otherUploadsRemoveNoDumps();
    void profilePictureCopyIsRemovedAfterTheUpload();
    void dumpsWrittenDuringTheUploadSurviveIt();
    void capabilityReportReachesTheCapabilityService();
    void signInPasswordIsComparedOnlyThroughItsHash();

private:
    // Brings a test to the signed-in state without leaving a trace in the recorders. It clears
    // them at the end, so it has to come before the calls and signals a test wants to count.
    void signIn(int userId);
    QVector<FakeCall> requests() const;

    // Shared by the whole run and not emptied between tests, so each test uses a name of its own
    // in it, such as machine-cpu, machine-plain or portrait.bmp.
    QTemporaryDir m_dir;
    // Both recorders observe a running adaptor: init() creates them after the adaptor has started
    // and cleanup() destroys them before it stops.
    std::unique_ptr<SignalRecorder> m_signals;
    std::unique_ptr<NamedEventRecorder> m_events;
    int m_dumpChecks = 0;
    int m_dumpRemovals = 0;
};

// Runs once before the tests. If the temporary folder cannot be made, the failure here makes Qt
// Test skip the tests instead of letting them write to a bad path.
void TestRookSdkState::initTestCase()
{
    useTemporaryHome();
    QVERIFY(m_dir.isValid());
}

// Gives each test a fresh adaptor, zeroed counters and empty recorders. The order matters: the
// crash-dump actions are replaced through the callback given to startAdaptor(), and the recorders
// are attached once the adaptor exists.
void TestRookSdkState::init()
{
    // The system root is process-wide state. Tests that describe a machine of their own point it
    // at a folder, and the next test must not read that folder.
    OvSystemInfo::setSystemRoot(QStringLiteral("/"));
    m_dumpChecks = 0;
    m_dumpRemovals = 0;
    startAdaptor(OvMeetingKitConfigs(), [this](RookSdkAdaptor &adaptor) {
        RookSdkAdaptorTestAccess::replaceCrashDumpActions(
            adaptor, [this] { ++m_dumpChecks; }, [this] { ++m_dumpRemovals; });
    });
    m_signals = std::make_unique<SignalRecorder>(m_adaptor.get());
    m_events = std::make_unique<NamedEventRecorder>();
    // Starting up may leave signals waiting in the event queue. They are delivered first and the
    // records cleared afterwards; the other way round they would turn up in the middle of the test
    // and upset its exact lists.
    deliver();
    m_signals->deliveries.clear();
    m_events->deliveries.clear();
    m_engine->clearCalls();
}

// Takes down in the reverse order of init(): the recorders go before the adaptor they are attached
// to.
void TestRookSdkState::cleanup()
{
    m_events.reset();
    m_signals.reset();
    stopAdaptor();
    // The settings store and UIConfig are singletons that outlive the adaptor. A user left signed
    // in, or a pending server update left set, would change the outcome of the next test.
    OvCache::instance()->closeUser();
    UIConfig::instance()->setPendingServerUpdate(false);
    OvSystemInfo::setSystemRoot(QStringLiteral("/"));
}

// Plays a successful login as "Alice" with the given id, lets the queued signals arrive and then
// clears the records. What remains is the effect on state: the account is cached and the settings
// of that user are open, so values written to the store are kept.
void TestRookSdkState::signIn(int userId)
{
    m_engine->play({[userId](IRookSDKCallbacks &c) {
        c.onLoginStateChanged(OvLoginState_LoggedIn, 0, stateAccount("Alice", userId));
    }});
    deliver();
    m_signals->deliveries.clear();
    m_events->deliveries.clear();
    m_engine->clearCalls();
}

// Returns the engine calls in their order, without the log calls. The adaptor writes its log
// through the engine too, so tests that care about the requests alone would otherwise depend on
// the number of log lines.
QVector<FakeCall> TestRookSdkState::requests() const
{
    QVector<FakeCall> result;
    for (const FakeCall &call : m_engine->calls()) {
        if (call.name != QLatin1String("log"))
            result.append(call);
    }
    return result;
}

// Shows both sides of a login: before it a written setting is lost, after it the same write is
// kept. The account's fields are then read back through the adaptor's getters.
void TestRookSdkState::loginSwitchesToTheUsersSettingsAndCachesTheAccount()
{
    OvCache *cache = OvCache::instance();
    cache->set(false, cacheKeyUiConfig188());
    // The default passed to getBool() is the opposite of the value just written, so the answer
    // tells the two apart: true is the default, false would be the stored value. The same pattern
    // is used throughout these tests.
    QCOMPARE(cache->getBool(cacheKeyUiConfig188(), true), true); // nobody signed in: not stored

    OvAccountInfo info = stateAccount("Ärla", 4711);
    // A lone byte 0xE9 is not valid UTF-8, but in Latin-1 it is é. Decoding these two fields as
    // UTF-8, which is right for the display name, would therefore not give the expected text.
    info.callUri = "4711@SOFT\xe9";
    info.securityKey = "key\xe9";
    info.profileId = 815;
    // The lambda refers to the local info, so the callback has to be finished before the test
    // ends. Tests further down read the adaptor's state directly after this call and rely on the
    // same thing.
    m_engine->playOnWorkerThread(
        {[&info](IRookSDKCallbacks &c) { c.onLoginStateChanged(OvLoginState_LoggedIn, 0, info); }});
    deliver();

    cache->set(false, cacheKeyUiConfig188());
    QCOMPARE(cache->getBool(cacheKeyUiConfig188(), true), false);
    QCOMPARE(m_adaptor->loginState(), OvLoginState_LoggedIn);
    QCOMPARE(m_adaptor->userId.load(), 4711);
    QCOMPARE(m_adaptor->userProfileId.load(), 815);
    QCOMPARE(m_adaptor->displayName.get(), QStringLiteral("Ärla"));
    // The call URI and the security key arrive as Latin-1.
    QCOMPARE(m_adaptor->getLocalCalluri(), QStringLiteral("4711@SOFT\u00e9"));
    QCOMPARE(m_adaptor->getCallUri(), QStringLiteral("4711@SOFT\u00e9"));
    QCOMPARE(m_adaptor->getSecurityKey(), QStringLiteral("key\u00e9"));
    // A login sends one system report to the engine. The name of the event is the second argument,
    // at index 1.
    const QVector<FakeCall> reports = m_engine->callsNamed(QStringLiteral("eventReport"));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].args.value(1).toByteArray(), QByteArray("systemInfo"));
}

// Fixes the order inside the login callback: the state, the name and the user's settings have to
// be in place before sigLoginResult is emitted. A receiver that reads them in its slot would
// otherwise see the previous user's data.
void TestRookSdkState::loginResultReceiverReadsTheNewState()
{
    const QString userKey = QStringLiteral("tamaro://qt.user.service/test/loginProbe");
    OvCache *cache = OvCache::instance();
    // Stores a value for user 4712 in advance and closes the store again. The receiver can then
    // read "Bea's" only if the login has already reopened that user's settings.
    cache->setUser(4712);
    cache->set(QStringLiteral("Bea's"), userKey);
    cache->closeUser();

    // Start value outside the states expected below, so a receiver that never ran cannot pass for
    // a correct result.
    OvLoginState seenState = OvLoginState(-1);
    QString seenName;
    QString seenValue;
    // Connected directly: the receiver runs inside the callback, as soon as the result is announced.
    const QMetaObject::Connection connection = connect(
        m_adaptor.get(), &RookSdkAdaptor::sigLoginResult, this,
        [&](OvLoginState, int, const OvAccountInfo &) {
            seenState = m_adaptor->loginState();
            seenName = m_adaptor->displayName.get();
            seenValue = cache->getString(userKey);
        },
        Qt::DirectConnection);

    // The account has the id 4712 used above, otherwise another user's settings would be opened.
    // No deliver() is needed, as the direct connection runs the receiver before play() returns.
    m_engine->play({[](IRookSDKCallbacks &c) {
        c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account("Bea", 4712));
    }});
    QCOMPARE(seenState, OvLoginState_LoggedIn);
    QCOMPARE(seenName, QStringLiteral("Bea"));
    QCOMPARE(seenValue, QStringLiteral("Bea's"));

    // The same order holds for the logout: the receiver already finds the name emptied and the
    // settings closed, so the earlier values of all three variables have to be replaced.
    m_engine->play(
        {[](IRookSDKCallbacks &c) { c.onLoginStateChanged(OvLoginState_LoggedOut, 0, OvAccountInfo()); }});
    QCOMPARE(seenState, OvLoginState_LoggedOut);
    QCOMPARE(seenName, QString());
    QCOMPARE(seenValue, QString());
    // The receiver holds references to local variables of this test, while the adaptor lives on
    // until cleanup(). The connection has to end before those variables do.
    disconnect(connection);
}

// After a logout two things must be gone: access to the user's settings and the cached client
// configuration, which may differ for the next user.
void TestRookSdkState::logoutClosesTheUsersSettingsAndForgetsTheClientConfiguration()
{
    signIn(12);
    m_engine->play({[](IRookSDKCallbacks &c) { c.onClientConfigResult(OvClientConfigResult()); }});
    // A default result has code 0 and counts as received. After the logout the code is -1, which
    // stands for no configuration, so the two states can be told apart.
    QCOMPARE(m_adaptor->clientConfigResult().code, 0);
    OvCache::instance()->set(false, cacheKeyUiConfig188());

    m_engine->playOnWorkerThread(
        {[](IRookSDKCallbacks &c) { c.onLoginStateChanged(OvLoginState_LoggedOut, 0, OvAccountInfo()); }});
    deliver();

    // The false written while user 12 was signed in is no longer visible: the read falls back to
    // the default true.
    QCOMPARE(OvCache::instance()->getBool(cacheKeyUiConfig188(), true), true);
    QCOMPARE(m_adaptor->clientConfigResult().code, -1);
    QCOMPARE(m_adaptor->loginState(), OvLoginState_LoggedOut);
    m_engine->clearCalls();
    // With the cached configuration forgotten, a new request reaches the engine. The exact list
    // also shows that it causes no other engine call, not even a log line.
    m_adaptor->getClientConfig("all", false);
    QCOMPARE(m_engine->callNames(), QStringList({QStringLiteral("getClientConfig")}));
}

// A server change can be left pending until the user signs out. The logout arrives through the
// worker thread, but the update has to be announced on the thread that UIConfig belongs to.
void TestRookSdkState::logoutRunsAPendingServerUpdateOnTheServerSettingsThread()
{
    UIConfig *ui = UIConfig::instance();
    ui->serverName = QStringLiteral("private.example.invalid");
    ui->httpsPort = QStringLiteral("8443");
    ui->setPendingServerUpdate(true);
    QThread *updateThread = nullptr;
    // With a direct connection the lambda runs on the thread that emits the signal, so
    // currentThread() tells where the update was started. A queued connection would report the
    // receiver's thread and prove nothing.
    const QMetaObject::Connection watch = connect(
        ui, &UIConfig::restServerUpdateRequested, this,
        [&updateThread] { updateThread = QThread::currentThread(); }, Qt::DirectConnection);

    m_engine->playOnWorkerThread(
        {[](IRookSDKCallbacks &c) { c.onLoginStateChanged(OvLoginState_LoggedOut, 0, OvAccountInfo()); }});
    // Lets the work handed over to this thread run before the results are read; without it the
    // update might still be waiting in the event queue.
    deliver();
    disconnect(watch);

    QCOMPARE(updateThread, ui->thread());
    // The flag is taken back once the update has run, so a later logout does not repeat it.
    QCOMPARE(ui->pendingServerUpdate, false);
    const QVector<FakeCall> updates = m_engine->callsNamed(QStringLiteral("updateRestServer"));
    QCOMPARE(updates.size(), 1);
    // The name and the port set above are joined with a colon: "private.example.invalid" and
    // "8443" become one address.
    QCOMPARE(updates[0].args.value(0).toByteArray(), QByteArray("private.example.invalid:8443"));
}

// Counterpart of the previous test. It depends on the pending flag being down at the start;
// UIConfig is shared between tests, which is why cleanup() resets it.
void TestRookSdkState::logoutWithoutPendingServerUpdateLeavesTheServerAlone()
{
    m_engine->playOnWorkerThread(
        {[](IRookSDKCallbacks &c) { c.onLoginStateChanged(OvLoginState_LoggedOut, 0, OvAccountInfo()); }});
    deliver();
    QVERIFY(m_engine->callsNamed(QStringLiteral("updateRestServer")).isEmpty());
}

// A new adaptor already holds a usable login result: logged out, error 0, no name, user id 0. Both
// ways of asking, the plain state and the snapshot, have to agree on it.
void TestRookSdkState::loginStateBeforeSignInIsLoggedOut()
{
    QCOMPARE(m_adaptor->loginState(), OvLoginState_LoggedOut);
    const OvLoginStateSnapshot last = m_adaptor->lastLoginResult();
    QCOMPARE(last.state, OvLoginState_LoggedOut);
    QCOMPARE(last.error, 0);
    QCOMPARE(RookSdkConvert::fromUtf8(last.info.displayName), QString());
    QCOMPARE(last.info.userId, 0);
}

// getLoginState() hands back nothing directly but emits sigLoginResult again with the remembered
// values. The error 7 together with the state LoggedIn is unusual on purpose: it shows that the
// code is repeated as received.
void TestRookSdkState::getLoginStateAnnouncesTheLastResultAgain()
{
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        c.onLoginStateChanged(OvLoginState_LoggedIn, 7, stateAccount("Bea", 3));
    }});
    deliver();
    // Drops the signal of the login itself, so that the one recorded below can only be the
    // repetition.
    m_signals->deliveries.clear();

    m_adaptor->getLoginState();
    deliver();

    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigLoginResult"}));
    QCOMPARE(arg<OvLoginState>(m_signals->deliveries, 0, 0), OvLoginState_LoggedIn);
    QCOMPARE(arg<int>(m_signals->deliveries, 0, 1), 7);
    const OvAccountInfo info = arg<OvAccountInfo>(m_signals->deliveries, 0, 2);
    QCOMPARE(RookSdkConvert::fromUtf8(info.displayName), QStringLiteral("Bea"));
    QCOMPARE(info.userId, 3);
    QCOMPARE(m_signals->deliveries.value(0).onReceiverThread, true);
}

// A caller that asks before any login gets an answer too, with the values of the initial snapshot,
// and need not handle silence as a special case.
void TestRookSdkState::getLoginStateBeforeSignInAnnouncesLoggedOut()
{
    m_adaptor->getLoginState();
    deliver();

    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigLoginResult"}));
    QCOMPARE(arg<OvLoginState>(m_signals->deliveries, 0, 0), OvLoginState_LoggedOut);
    QCOMPARE(arg<int>(m_signals->deliveries, 0, 1), 0);
    const OvAccountInfo info = arg<OvAccountInfo>(m_signals->deliveries, 0, 2);
    QCOMPARE(RookSdkConvert::fromUtf8(info.displayName), QString());
    QCOMPARE(info.userId, 0);
}

// A kick-out closes the user's settings as a logout does, but is announced by sigKickOut alone,
// without a sigLoginResult beside it.
void TestRookSdkState::kickOutClosesTheUsersSettings()
{
    signIn(21);
    OvCache::instance()->set(false, cacheKeyUiConfig188());
    // The reason is made from a plain number, and the log line has to show that number unchanged.
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) { c.onKickOut(OvKickOutReason(4000)); }});
    deliver();
    QCOMPARE(OvCache::instance()->getBool(cacheKeyUiConfig188(), true), true);
    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigKickOut"}));
    QVERIFY(m_engine->logLines().contains(QStringLiteral("onKickOut : 4000")));
}

void TestRookSdkState::userInformationSignalsOnlyRealChanges()
{
    OvAccountInfo info = stateAccount("Cleo", 8);
    info.profilePicture = "p1.png";
    info.textA = "cleo@example.invalid";
    info.textB = "86-100";
    info.textC = "c";
    info.textD = "d";
    info.flagE = true;
    m_engine->playOnWorkerThread({[&info](IRookSDKCallbacks &c) { c.onGetUserFullInfo(info, 0); }});
    deliver();
    // One answer with many new fields raises two signals: one for the name and one for the rest of
    // the profile. No login comes first, so the user id 8 is taken from this answer as well.
    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigUserNameChanged", "sigUserProfileChanged"}));
    QCOMPARE(m_adaptor->userId.load(), 8);
    QCOMPARE(m_adaptor->profilePicture.get(), QStringLiteral("p1.png"));
    QCOMPARE(m_adaptor->accountTextA.get(), QStringLiteral("cleo@example.invalid"));
    QCOMPARE(m_adaptor->accountTextB.get(), QStringLiteral("86-100"));
    QCOMPARE(m_adaptor->accountTextC.get(), QStringLiteral("c"));
    QCOMPARE(m_adaptor->accountTextD.get(), QStringLiteral("d"));
    QCOMPARE(m_adaptor->accountFlagE.load(), true);

    // The same again changes nothing; an empty e-mail address keeps the known one.
    m_signals->deliveries.clear();
    info.textA = "";
    m_engine->playOnWorkerThread({[&info](IRookSDKCallbacks &c) { c.onGetUserFullInfo(info, 0); }});
    deliver();
    QCOMPARE(m_signals->names(), QList<QByteArray>());
    QCOMPARE(m_adaptor->accountTextA.get(), QStringLiteral("cleo@example.invalid"));
}

void TestRookSdkState::firstDisconnectionIsIgnored()
{
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) { c.onNetworkStateChanged(false, ""); }});
    deliver();
    QCOMPARE(m_signals->names(), QList<QByteArray>());
    QVERIFY(requests().isEmpty());

    // The connection state is false as in the first report, yet this one is announced, with its
    // address 10.1.1.1. A rule that merely compared old and new state would swallow it.
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) { c.onNetworkStateChanged(false, "10.1.1.1"); }});
    deliver();
    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigConnectionChanged"}));
    QCOMPARE(m_signals->deliveries[0].args, QVariantList({false, QStringLiteral("10.1.1.1")}));
    QCOMPARE(m_adaptor->isConnected(), false);
    QCOMPARE(m_adaptor->currentLocalIP(), QStringLiteral("10.1.1.1"));
}

// The stored value is text and the reported one a number. Text that is missing or not numeric has
// to end up as 0, and 1700000000123 does not fit into 32 bits, hence the 64-bit column.
void TestRookSdkState::connectionReportsTheAddressAndTheStoredTimestamp_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<qulonglong>("reported");
    QTest::newRow("a timestamp") << QStringLiteral("1700000000123") << qulonglong(1700000000123ULL);
    QTest::newRow("no timestamp") << QString() << qulonglong(0);
    QTest::newRow("not a number") << QStringLiteral("soon") << qulonglong(0);
}

void TestRookSdkState::connectionReportsTheAddressAndTheStoredTimestamp()
{
    QFETCH(QString, stored);
    QFETCH(qulonglong, reported);
    signIn(31);
    // The time stamp is kept per user: the user id is appended to the key. The "31" here has to
    // match the id passed to signIn(), or the adaptor would find nothing and report 0.
    OvCache::instance()->set(stored, cacheKeyWsTimeStamp() + QStringLiteral("31"));

    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) { c.onNetworkStateChanged(true, "127.0.0.1"); }});
    deliver();

    QCOMPARE(m_adaptor->isConnected(), true);
    const QVector<FakeCall> calls = requests();
    // Connecting sends two requests in a fixed order: first the new address, then the application
    // report with the stored time stamp. The index checks below depend on that order.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].name, QStringLiteral("updateNetworkAddress"));
    QCOMPARE(calls[0].args.value(0).toByteArray(), QByteArray("127.0.0.1"));
    QCOMPARE(calls[1].name, QStringLiteral("reportAppInfo"));
    QCOMPARE(calls[1].args.value(0).toULongLong(), reported);
    QVERIFY(m_engine->logLines().contains(QStringLiteral("onNetworkStateChanged1 : 1")));
}

void TestRookSdkState::clientConfigurationStoresTheUiSwitches_data()
{
    QTest::addColumn<bool>("startMeetingInvite");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<bool>("wxSwitch"); // the stored value; true when left alone (stored before)

    // The switch turns false if the list contains exactly "wx". The comparison is case-sensitive,
    // so "WX" in a later row has no effect, and with the start-meeting invitation off the list is
    // not applied at all.
    QTest::newRow("the channel list names wx") << true << QStringList({QStringLiteral("wx")}) << false;
    QTest::newRow("no channels") << true << QStringList() << true;
    QTest::newRow("another channel") << true << QStringList({QStringLiteral("WX")}) << true;
    QTest::newRow("invitations switched off leave the key alone")
        << false << QStringList({QStringLiteral("wx")}) << true;
}

void TestRookSdkState::clientConfigurationStoresTheUiSwitches()
{
    QFETCH(bool, startMeetingInvite);
    QFETCH(QStringList, channels);
    QFETCH(bool, wxSwitch);
    signIn(41);
    OvCache *cache = OvCache::instance();
    // Stored beforehand so that "left alone" can be observed: the value stays true unless the
    // callback writes false over it.
    cache->set(true, cacheKeyUiConfigStartMeetingWx());

    OvClientConfigResult result;
    // The flags alternate so that a mix-up of neighbouring positions shows. The sixth one, at
    // index 5, comes from the data row; with false there, all seven alternate.
    const bool flags[7] = {true, false, true, false, true, startMeetingInvite, true};
    std::copy(flags, flags + 7, result.uiConfigFlags);
    result.wxChannels = OvArray<OvString>(channels.size());
    for (int i = 0; i < channels.size(); ++i)
        result.wxChannels[i] = channels[i].toUtf8().constData();
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onClientConfigResult(result); }});
    deliver();

    QCOMPARE(cache->getBool(cacheKeyUiConfig188(), false), true);
    QCOMPARE(cache->getBool(cacheKeyUiConfigProfileGuidance(), true), false);
    QCOMPARE(cache->getBool(cacheKeyUiConfigFeedbackService(), false), true);
    QCOMPARE(cache->getBool(cacheKeyUiConfigFeedback288(), true), false);
    QCOMPARE(cache->getBool(cacheKeyUiConfigProfileEnterprise(), false), true);
    // The default is again the opposite of the expected value. As the expectation varies by row,
    // it is negated here instead of written out.
    QCOMPARE(cache->getBool(cacheKeyUiConfigStartMeetingInvite(), !startMeetingInvite), startMeetingInvite);
    QCOMPARE(cache->getBool(cacheKeyUiConfigMeetingInvite(), false), true);
    QCOMPARE(cache->getBool(cacheKeyUiConfigStartMeetingWx(), !wxSwitch), wxSwitch);
    QCOMPARE(m_adaptor->clientConfigResult().code, 0);
    // A configuration also makes the adaptor ask for the call history once. filter() picks the
    // names containing "callHistory", so log lines do not disturb the count.
    QCOMPARE(m_engine->callNames().filter(QStringLiteral("callHistory")).size(), 1);
}

// A failed configuration still ends the outstanding request and still leads to the call history
// request, but no signal is raised and nothing else is sent to the engine.
void TestRookSdkState::failedClientConfigurationRaisesNothingButAsksForTheCallHistory()
{
    // Puts a request under way, so that the failure below is the answer to it. Clearing the calls
    // afterwards keeps it out of the list checked further down.
    m_adaptor->getClientConfig("all", true);
    m_engine->clearCalls();
    OvClientConfigResult result;
    result.code = 500;
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onClientConfigResult(result); }});
    deliver();

    QCOMPARE(m_signals->names(), QList<QByteArray>());
    QCOMPARE(m_events->names(), QList<QByteArray>());
    QCOMPARE(m_engine->callNames(), QStringList({QStringLiteral("callHistory")}));
    // The failing code is kept, unlike a failed meeting room result, which leaves the cached one
    // as it was.
    QCOMPARE(m_adaptor->clientConfigResult().code, 500);
    // The answer came, so the next request is not held back as outstanding.
    m_engine->clearCalls();
    m_adaptor->getClientConfig("all", false);
    QCOMPARE(m_engine->callNames(), QStringList({QStringLiteral("getClientConfig")}));
}

void TestRookSdkState::cpuRuleDisablesTranslucentVideo()
{
    const QString root = m_dir.filePath(QStringLiteral("machine-cpu"));
    // Stands in for the processor information of the machine. The two blanks before the @ are
    // deliberate: the log line expected below must show the name just as it is in the file.
    writeFile(root + QStringLiteral("/proc/cpuinfo"), "model name\t: Velmora Test CPU  @ 3.00GHz\n");
    OvSystemInfo::setSystemRoot(root);

    OvClientConfigResult result;
    // A rule matches if its trimmed text occurs in the processor name. " Velmora Test CPU " would
    // not be found as written, because the machine's name has nothing in front of "Velmora";
    // without the outer blanks it is. "Other CPU" shows that a rule that does not match is passed
    // over.
    result.uiCustomization.translucenceRules.cpuNames = stateTexts({"Other CPU", " Velmora Test CPU "});
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onClientConfigResult(result); }});
    deliver();

    QCOMPARE(m_adaptor->enableTranslucenceVideoWindow(), false);
    // The log line carries the full processor name, the host name and the rule in its trimmed
    // form. The host name is filled in at run time, as it differs between machines.
    const QString expected =
        QStringLiteral("disableTrans, Velmora Test CPU  @ 3.00GHz, --, %1, disable by cpu: "
                       "Velmora Test CPU, disableTrans")
            .arg(QSysInfo::machineHostName());
    QVERIFY2(m_engine->logLines().contains(expected),
             qPrintable(m_engine->logLines().join(QLatin1Char('\n'))));
}

void TestRookSdkState::translucenceIsDecidedOnceWithoutAConfiguration()
{
    const QString root = m_dir.filePath(QStringLiteral("machine-plain"));
    writeFile(root + QStringLiteral("/proc/cpuinfo"), "model name\t: Velmora Test CPU @ 3.00GHz\n");
    OvSystemInfo::setSystemRoot(root);

    QCOMPARE(m_adaptor->enableTranslucenceVideoWindow(), true);
    // Asked a second time to show that the decision is remembered: the answer is the same, and the
    // single log line counted below proves that the rules were not evaluated again.
    QCOMPARE(m_adaptor->enableTranslucenceVideoWindow(), true);
    QCOMPARE(m_engine->logLines().filter(QStringLiteral("disableTrans,")).size(), 1);
}

// A matching rule for slow machines switches the performance mode on in two places: in the user's
// settings and through an event for the running interface.
void TestRookSdkState::lowPerformanceRuleIsStoredAndPublished()
{
    signIn(51);
    const QString root = m_dir.filePath(QStringLiteral("machine-gpu"));
    writeFile(root + QStringLiteral("/proc/cpuinfo"), "model name\t: Slow CPU\n");
    // The graphics name is taken from the DRIVER entry of the first card. The rule is written as "
    // slowgpu", so this covers the trimming for graphics names as well.
    writeFile(root + QStringLiteral("/sys/class/drm/card0/device/uevent"), "DRIVER=slowgpu\n");
    OvSystemInfo::setSystemRoot(root);
    // Starts from a stored false and is read back with the default false, so the true below can
    // come from the rule alone.
    OvCache::instance()->set(false, cacheKeyPerModeState());

    OvClientConfigResult result;
    result.uiCustomization.lowPerfRules.gpuNames = stateTexts({" slowgpu"});
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onClientConfigResult(result); }});
    deliver();

    QCOMPARE(OvCache::instance()->getBool(cacheKeyPerModeState(), false), true);
    // The mode is published before the configuration result, so a receiver of the latter already
    // finds the new mode in the settings.
    QCOMPARE(m_events->names(), QList<QByteArray>({"sigLowPerfMode", "sigClientConfigResult"}));
    QCOMPARE(m_events->deliveries[0].args, QVariantList({true}));
    const QString expected = QStringLiteral("lowPerfList, Slow CPU, --, %1, slowgpu, lowPerf by GPU: slowgpu")
                                 .arg(QSysInfo::machineHostName());
    QVERIFY2(m_engine->logLines().contains(expected),
             qPrintable(m_engine->logLines().join(QLatin1Char('\n'))));
}

void TestRookSdkState::usersOwnPerformanceChoiceStands()
{
    signIn(52);
    // Marks the mode as chosen by the user. From then on the rules leave the stored state alone:
    // it stays false, and no sigLowPerfMode is raised.
    OvCache::instance()->set(true, cacheKeyPerModeUserHaveBeenChecked());
    OvCache::instance()->set(false, cacheKeyPerModeState());
    OvClientConfigResult result;
    result.uiCustomization.lowPerfRules.cpuNames = stateTexts({""});
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onClientConfigResult(result); }});
    deliver();

    QCOMPARE(OvCache::instance()->getBool(cacheKeyPerModeState(), true), false);
    QCOMPARE(m_events->names(), QList<QByteArray>({"sigClientConfigResult"}));
    QVERIFY(m_engine->logLines().contains(
        QStringLiteral("lowPerfList user have been chosen lowPerf, so skip nconsle infos")));
    // The store keeps values beyond closeUser(), so the mark is taken back while user 52 is still
    // signed in. After cleanup() has closed the settings, a write would not be kept.
    OvCache::instance()->set(false, cacheKeyPerModeUserHaveBeenChecked());
}

void TestRookSdkState::uiDisplayChangeUpdatesTheCachedSwitches()
{
    // The key enableCreateLive comes twice, first true and then false. Entries are applied in
    // order, so the last one wins, and the other key between them is not affected.
    OvArray<OvUIDisplayChanged> changes(3);
    changes[0].key = "enableCreateLive";
    changes[0].value = true;
    changes[1].key = "showHostMeeting";
    changes[1].value = true;
    changes[2].key = "enableCreateLive";
    changes[2].value = false;
    m_engine->playOnWorkerThread({[&changes](IRookSDKCallbacks &c) { c.onUIDisplayChanged(changes); }});
    deliver();

    const OvUICustomizationInfo ui = m_adaptor->uiCustomization();
    QCOMPARE(ui.enableCreateLive, false);
    QCOMPARE(ui.showHostMeeting, true);
    // Three changes in one callback lead to a single signal, the same one that announces a
    // complete configuration.
    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigClientConfigResult"}));
}

// The own room is recognised by its number. Of the two rows with 900100 the one under the room's
// present name stays and the one under "Old name" goes, which leaves two of three rows.
void TestRookSdkState::callHistoryDropsTheOwnRoomUnderAnotherName()
{
    OvCloudMeetingRoomResult room;
    room.meetingNumber = "900100";
    room.displayName = "Alice's room";
    // The room has to be known before the history arrives, because the rows are compared with it
    // while the history result is handled.
    m_engine->play({[&room](IRookSDKCallbacks &c) { c.onMeetingRoomConfigResult(room); }});
    const QDateTime now = QDateTime::currentDateTime();

    const OvCallHistoryResult result =
        history({historyEntry("Old name", "900100", 0, now), historyEntry("Alice's room", "900100", 0, now),
                 historyEntry("Bob", "100200", 2, now)});
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onGetCallHistoryResult(result); }});
    deliver();

    const QList<OvCallRecord> rows = m_adaptor->currentCallHestoryList();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].displayName, QStringLiteral("Alice's room"));
    // The row came in with call type 0; for the own room it is replaced by 3, and the icon follows
    // suit. Bob's row with type 2 gets the icon for a call that was not answered.
    QCOMPARE(rows[0].callType, 3);
    QCOMPARE(rows[0].typeIcon, QStringLiteral(":/res/home/myself.png"));
    QCOMPARE(rows[1].number, QStringLiteral("100200"));
    QCOMPARE(rows[1].typeIcon, QStringLiteral(":/res/home/not_answer.png"));
    QCOMPARE(m_signals->names().count("sigCallHistory"), 1);
    // The signal carries the same shortened list that the getter returns, not the rows as
    // received.
    QCOMPARE(qvariant_cast<QList<OvCallRecord>>(m_signals->deliveries.last().args[0]).size(), 2);
}

void TestRookSdkState::callHistoryStartsWithTheOwnRoomWhenNoEntryIsForIt()
{
    OvCloudMeetingRoomResult room;
    room.meetingNumber = "900200";
    // The login comes first in the same sequence: the room has no display name here, so the
    // account's name "Dora" has to be there for the row that stands for the room.
    m_engine->play({[&room](IRookSDKCallbacks &c) {
        c.onLoginStateChanged(OvLoginState_LoggedIn, 0, stateAccount("Dora", 61));
        c.onMeetingRoomConfigResult(room);
    }});
    const QDateTime now = QDateTime::currentDateTime();
    const OvCallHistoryResult result = history({historyEntry("Eli", "100300", 1, now)});
    // The added row shows the time at which it was made. The minute may change during the call,
    // for example from 09:59 to 10:00, so the text before and the text after are both accepted.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm"));
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onGetCallHistoryResult(result); }});
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm"));

    // Read without deliver(): the list is already complete when the callback has returned, and
    // only the signal waits in the event queue.
    const QList<OvCallRecord> rows = m_adaptor->currentCallHestoryList();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].displayName, QStringLiteral("Dora")); // the room has no name of its own
    QCOMPARE(rows[0].number, QStringLiteral("900200"));
    QCOMPARE(rows[0].deviceType, QStringLiteral("CONFERENCE"));
    QCOMPARE(rows[0].isOwnRoom, true);
    QCOMPARE(rows[0].picture, QStringLiteral(":/res/home/conf_room.png"));
    QVERIFY2(rows[0].timeText == before || rows[0].timeText == after, qPrintable(rows[0].timeText));
    QCOMPARE(rows[1].displayName, QStringLiteral("Eli"));

    m_adaptor->clearCallHestoryList();
    QVERIFY(m_adaptor->currentCallHestoryList().isEmpty());
}

void TestRookSdkState::callHistoryHidesTheHotlineWhenSwitchedOff()
{
    signIn(62);
    // This switch controls whether the service hotline is listed. With false the row with the
    // default service number is left out, while the video number stays.
    OvCache::instance()->set(false, cacheKeyUiConfig188());
    const QDateTime now = QDateTime::currentDateTime();
    // Kept in named variables because constData() is used in a later statement; the pointer of a
    // temporary would no longer be valid there.
    const QByteArray hotline = defaultServiceCallNumber().toUtf8();
    const QByteArray video = defaultServiceVideoNumber().toUtf8();
    const OvCallHistoryResult result = history({historyEntry("Hotline", hotline.constData(), 0, now),
                                                historyEntry("Video", video.constData(), 0, now)});
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onGetCallHistoryResult(result); }});

    const QList<OvCallRecord> rows = m_adaptor->currentCallHestoryList();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].displayName, QStringLiteral("Video"));
}

void TestRookSdkState::callTimeText_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // The fixed present for the rows below: 15 June 2024, 09:30:10. Passing it in makes the
    // expected texts independent of the day on which the test runs.
    const QDateTime now(QDate(2024, 6, 15), QTime(9, 30, 10));
    const QDateTime midnight(QDate(2024, 6, 15), QTime(0, 0));
    QTest::newRow("the current minute")
        << QDateTime(QDate(2024, 6, 15), QTime(9, 30)) << now << QString() << QStringLiteral("09:30");
    // 23:59:59 on 14 June is less than ten hours before now, yet the text is "yesterday". The
    // calendar day decides, not a span of 24 hours.
    QTest::newRow("one second before midnight")
        << midnight.addSecs(-1) << now << QString() << QStringLiteral("昨天");
    QTest::newRow("this year") << QDateTime(QDate(2024, 3, 2), QTime(8, 0)) << now << QString()
                               << QStringLiteral("03月02日");
    QTest::newRow("this year in English") << QDateTime(QDate(2024, 3, 2), QTime(8, 0)) << now
                                          << QStringLiteral("en-US") << QStringLiteral("03/02");
    // The same rule for years: 31 December 2023 is under six months back, but in another calendar
    // year, so the two-digit year is added.
    QTest::newRow("another year") << QDateTime(QDate(2023, 12, 31), QTime(8, 0)) << now << QString()
                                  << QStringLiteral("23年12月31日");
    QTest::newRow("another year in English") << QDateTime(QDate(2023, 12, 31), QTime(8, 0)) << now
                                             << QStringLiteral("en-US") << QStringLiteral("23/12/31");
    // The locale is accepted with an underscore as well as with a hyphen; both must give the
    // English form. Chinese, by contrast, looks the same as no locale at all.
    QTest::newRow("the client's own English code") << QDateTime(QDate(2024, 3, 2), QTime(8, 0)) << now
                                                   << QStringLiteral("en_US") << QStringLiteral("03/02");
    QTest::newRow("simplified Chinese") << QDateTime(QDate(2024, 3, 2), QTime(8, 0)) << now
                                        << QStringLiteral("zh_CN") << QStringLiteral("03月02日");
}

void TestRookSdkState::callTimeText()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, now);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // Milliseconds follow the ten digits of seconds.
    const QString stamp = QString::number(start.toSecsSinceEpoch()) + QStringLiteral("456");
    QCOMPARE(RookSdkConvert::callTimeText(stamp, now, locale), expected);
}

// A room result with code 0 fills the single fields and the complete copy. A failed one is logged
// and otherwise ignored, so a temporary error does not cost the user the known room.
void TestRookSdkState::meetingRoomConfigurationIsCachedOnlyOnSuccess()
{
    OvCloudMeetingRoomResult room;
    room.meetingNumber = "900300";
    room.displayName = "Room";
    room.password = "1234";
    room.controlPassword = "5678";
    m_engine->playOnWorkerThread({[&room](IRookSDKCallbacks &c) { c.onMeetingRoomConfigResult(room); }});
    QCOMPARE(m_adaptor->meetingRoomNumber.get(), QStringLiteral("900300"));
    QCOMPARE(m_adaptor->meetingRoomDisplayName.get(), QStringLiteral("Room"));
    QCOMPARE(m_adaptor->meetingRoomPassword.get(), QStringLiteral("1234"));
    QCOMPARE(m_adaptor->meetingRoomControlPassword.get(), QStringLiteral("5678"));
    QCOMPARE(RookSdkConvert::fromUtf8(m_adaptor->meetingRoomConfig.get().meetingNumber),
             QStringLiteral("900300"));
    QVERIFY(m_adaptor->isMyMeetingRoom(QStringLiteral("900300")));
    // The number has to match as a whole; the beginning "9003" of 900300 is not enough.
    QVERIFY(!m_adaptor->isMyMeetingRoom(QStringLiteral("9003")));

    OvCloudMeetingRoomResult failed;
    failed.code = 7;
    // The failed result carries a number too. If it were cached despite the code 7, the check
    // below would find 111 instead of 900300.
    failed.meetingNumber = "111";
    m_engine->playOnWorkerThread({[&failed](IRookSDKCallbacks &c) { c.onMeetingRoomConfigResult(failed); }});
    QCOMPARE(m_adaptor->meetingRoomNumber.get(), QStringLiteral("900300"));
    QVERIFY(
        m_engine->logLines().contains(QStringLiteral("RookSdkAdaptor::onMeetingRoomConfigResult error = 7")));

    // Set by hand so that the reset has something to undo. reUserInfo() empties the room and the
    // name and also takes this flag back.
    m_adaptor->emailVerified.store(true);
    m_adaptor->reUserInfo();
    QCOMPARE(m_adaptor->meetingRoomNumber.get(), QString());
    QCOMPARE(m_adaptor->displayName.get(), QString());
    QVERIFY(!m_adaptor->emailVerified.load());
}

void TestRookSdkState::callStateKeepsTheMeetingAndForgetsTheRenameRight()
{
    OvCallStateInfo inMeeting;
    inMeeting.callState = 0;
    inMeeting.number = "100200300";
    inMeeting.meetingId = "m-42";
    m_engine->playOnWorkerThread({[&inMeeting](IRookSDKCallbacks &c) {
        // The right to rename arrives before the call state. State 0 must not clear it, or it
        // would be lost at the very start of the meeting.
        c.onModifyNameAuthority("m-42", true);
        c.onCallStateChanged(inMeeting);
    }});
    QString number;
    QString id;
    m_adaptor->getMeetingNumAndMeetingId(number, id);
    QCOMPARE(number, QStringLiteral("100200300"));
    QCOMPARE(id, QStringLiteral("m-42"));
    QCOMPARE(m_adaptor->getOnModifyNameInfo(), qMakePair(QStringLiteral("m-42"), true));

    OvCallStateInfo ended;
    ended.callState = 1;
    m_engine->playOnWorkerThread({[&ended](IRookSDKCallbacks &c) { c.onCallStateChanged(ended); }});
    // State 1 ends the call and with it the right, which belonged to meeting m-42; the pair
    // returns to an empty id and false.
    QCOMPARE(m_adaptor->getOnModifyNameInfo(), qMakePair(QString(), false));
    QVERIFY(m_engine->logLines().contains(QStringLiteral("onCallState, callState : 0, number : 100200300")));
}

// The start is remembered only if the second argument is 0. With 1 the call still goes to the
// engine, hence the two calls counted, but the flag stays down. Call state 0 leaves the flag as it
// is, and state 1 clears it.
void TestRookSdkState::faceRecognitionStartIsKeptUntilTheCallEnds()
{
    QCOMPARE(m_adaptor->aiFaceStarted.load(), false);
    m_adaptor->startAIFace(true, 1);
    QCOMPARE(m_adaptor->aiFaceStarted.load(), false);
    m_adaptor->startAIFace(true, 0);
    QCOMPARE(m_adaptor->aiFaceStarted.load(), true);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("startAIFace")).size(), 2);

    OvCallStateInfo ringing;
    ringing.callState = 0;
    m_engine->playOnWorkerThread({[&ringing](IRookSDKCallbacks &c) { c.onCallStateChanged(ringing); }});
    QCOMPARE(m_adaptor->aiFaceStarted.load(), true);

    OvCallStateInfo ended;
    ended.callState = 1;
    m_engine->playOnWorkerThread({[&ended](IRookSDKCallbacks &c) { c.onCallStateChanged(ended); }});
    QCOMPARE(m_adaptor->aiFaceStarted.load(), false);
}

// The user counts as host through the host right, the co-chair right or the meeting control
// configuration. The test clears each source before it tries the next, so that an older one cannot
// hide a missing effect.
void TestRookSdkState::meetingHostFlagsComeFromThreeSources()
{
    QCOMPARE(m_adaptor->isMeetingHost(), false);
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) { c.onHostAuthorityChanged(true); }});
    QCOMPARE(m_adaptor->isMeetingHost(), true);
    QCOMPARE(m_adaptor->isChairHost(), false);
    // Accepting a call takes back the host right of the previous one, so that it is not carried
    // over into the new meeting.
    m_adaptor->acceptCall(false, false);
    QCOMPARE(m_adaptor->isMeetingHost(), false);

    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) { c.onCoChairAuthorityChanged(true); }});
    QCOMPARE(m_adaptor->isChairHost(), true);
    QCOMPARE(m_adaptor->isMeetingHost(), true);
    // Cleared directly in the adaptor, otherwise the co-chair right would keep isMeetingHost()
    // true and the configuration below would prove nothing.
    m_adaptor->coChair = false;

    OvMeetingControlConfigInfo control;
    control.flag1 = true;
    m_engine->playOnWorkerThread(
        {[&control](IRookSDKCallbacks &c) { c.onGetMeetingControlConfigResult(control); }});
    QCOMPARE(m_adaptor->isMeetingHost(), true);
    // flag1 is still true, but with a failing code it no longer counts, and the right granted by
    // the earlier result is lost.
    control.code = 9;
    m_engine->playOnWorkerThread(
        {[&control](IRookSDKCallbacks &c) { c.onGetMeetingControlConfigResult(control); }});
    QCOMPARE(m_adaptor->isMeetingHost(), false);
}

void TestRookSdkState::contentStateTwoNeverStopsTheEngine()
{
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        c.onContentStateChanged(OvContentState_Started);
        c.onContentStateChanged(OvContentState(2));
    }});
    QCOMPARE(m_adaptor->isContentSharing(), false);
    // The full list with the log calls shows what is absent: state 2 ends the sharing in the
    // adaptor without stopContentCapture or stopContentSharing. Adding or removing a log line in
    // this path means changing this list.
    QCOMPARE(m_engine->callNames(),
             QStringList({QStringLiteral("log"), QStringLiteral("log"), QStringLiteral("log"),
                          QStringLiteral("notifyAnnotationState")}));
}

void TestRookSdkState::endOfSharingWhileSharingStopsCaptureThenSharing()
{
    m_engine->playOnWorkerThread(
        {[](IRookSDKCallbacks &c) { c.onContentStateChanged(OvContentState_Started); }});
    QCOMPARE(m_adaptor->isContentSharing(), true);
    m_engine->clearCalls();
    m_engine->playOnWorkerThread(
        {[](IRookSDKCallbacks &c) { c.onContentStateChanged(OvContentState_Stopped); }});

    QCOMPARE(m_adaptor->isContentSharing(), false);
    QStringList names;
    for (const FakeCall &call : requests())
        names.append(call.name);
    // The capture is stopped before the sharing it feeds, and the annotation notice comes last.
    // requests() leaves the log calls out, so this list fixes the order of the requests alone.
    QCOMPARE(names, QStringList({QStringLiteral("stopContentCapture"), QStringLiteral("stopContentSharing"),
                                 QStringLiteral("notifyAnnotationState")}));
    // The first line after the records were cleared. value(0) gives an empty text if there is
    // none, so the comparison fails cleanly instead of reading past the end.
    QCOMPARE(m_engine->logLines().value(0),
             QStringLiteral("RookSdkAdaptor::onContentStateChanged state = 0"));

    // Not sharing any more: a further end stops nothing.
    m_engine->clearCalls();
    m_engine->playOnWorkerThread(
        {[](IRookSDKCallbacks &c) { c.onContentStateChanged(OvContentState_Stopped); }});
    QVERIFY(m_engine->callsNamed(QStringLiteral("stopContentCapture")).isEmpty());
}

void TestRookSdkState::firstReceivedAnnotationLineMarksAnnotationActiveOnce()
{
    IOvPaintLineParam line;
    line.colour = "#ff0000ff";
    // Two lines in a row, but the engine is told once that annotation is active: the first line
    // sets the state and the second finds it set.
    m_engine->playOnWorkerThread({[&line](IRookSDKCallbacks &c) {
        c.onAnnotationReceiveLine(line);
        c.onAnnotationReceiveLine(line);
    }});
    const QVector<FakeCall> notices = m_engine->callsNamed(QStringLiteral("notifyAnnotationState"));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].args, QVariantList({true}));

    m_adaptor->notifyAnnotationState(false);
    m_engine->playOnWorkerThread({[&line](IRookSDKCallbacks &c) { c.onAnnotationReceiveLine(line); }});
    // Three notices in total: the one from the first line, the false sent by the adaptor's own
    // call, and a new one because that call made the next line a first one again.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("notifyAnnotationState")).size(), 3);
    deliver();
    // The lines themselves are not reduced: three received, three signals.
    QCOMPARE(m_signals->names().count("sigAnnotationReceiveLine"), 3);
}

void TestRookSdkState::videoFrameOfTheLimitIsDeliveredOneByteMoreIsDropped()
{
    const int limit = 3317760;
    // One byte longer than the limit, so that the oversized frame too describes memory that
    // exists.
    QByteArray pixels(limit + 1, '\x7f');
    m_engine->playOnWorkerThread({[&pixels, limit](IRookSDKCallbacks &c) {
        OvVideoFrame frame;
        frame.data = reinterpret_cast<const unsigned char *>(pixels.constData());
        frame.length = limit;
        c.onVideoFrameReady("a", frame);
        frame.length = limit + 1;
        c.onVideoFrameReady("b", frame);
    }});
    deliver();
    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigVideoFrameReady"}));
    const auto frame = qvariant_cast<SDKVideoFrameWrapper>(m_signals->deliveries[0].args[1]);
    QCOMPARE(frame.length, limit);
    // Checks the last byte, not the first: a copy that ended too early would show here.
    QCOMPARE(frame.data.data()[limit - 1], static_cast<unsigned char>(0x7f));
}

void TestRookSdkState::nameCharactersAreStoredForTheUser()
{
    // The characters are kept in the user's settings, so without a login neither value would be
    // stored.
    signIn(71);
    OvExclusiveNameCharactersResult exclusive;
    exclusive.characters = "a;b";
    OvDefaultNameCharactersResult defaults;
    defaults.characters = "c;d";
    m_engine->playOnWorkerThread({[&](IRookSDKCallbacks &c) {
        c.onGetExclusiveNameCharactersResult(exclusive);
        c.onGetDefaultNameCharactersResult(defaults);
    }});
    QCOMPARE(OvCache::instance()->getString(cacheKeyNameSupportCharacters()), QStringLiteral("a;b"));
    QCOMPARE(OvCache::instance()->getString(cacheKeyNameDefaultSupportCharacters()), QStringLiteral("c;d"));

    // A failed answer must not replace what is stored: "x" is ignored and "c;d" remains.
    defaults.code = 1;
    defaults.characters = "x";
    m_engine->playOnWorkerThread(
        {[&](IRookSDKCallbacks &c) { c.onGetDefaultNameCharactersResult(defaults); }});
    QCOMPARE(OvCache::instance()->getString(cacheKeyNameDefaultSupportCharacters()), QStringLiteral("c;d"));
}

// The answer about the exclusive characters is also the moment at which crash dumps are looked
// for, and its code does not matter for that. The default characters that follow do not add a
// second check.
void TestRookSdkState::exclusiveNameCharactersOfferCrashDumpsEvenWhenFailing()
{
    OvExclusiveNameCharactersResult result;
    result.code = 3;
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) {
        c.onGetExclusiveNameCharactersResult(result);
        c.onGetDefaultNameCharactersResult(OvDefaultNameCharactersResult());
    }});
    deliver();
    QCOMPARE(m_dumpChecks, 1);
    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigUDefaultServerConfigResult"}));
}

// Code 0 together with the crash-dump kind is the one combination here that removes dumps. The
// signal reports success and the id of the upload.
void TestRookSdkState::successfulCrashUploadRemovesTheUploadedDumps()
{
    OvLogUploadResult result;
    result.kind = OvLogUploadType_CrashDumps;
    result.id = "crash-1";
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onLogUploadResult(result); }});
    deliver();
    QCOMPARE(m_dumpRemovals, 1);
    QCOMPARE(m_signals->deliveries.value(0).args, QVariantList({true, QStringLiteral("crash-1")}));
}

void TestRookSdkState::otherUploadsRemoveNoDumps_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantList>("reported");
    QTest::newRow("logs uploaded") << 0 << int(OvLogUploadType_Logs)
                                   << QVariantList({true, QStringLiteral("log-1")});
    // The result carries the id "log-1" in this row too, but a failed upload is reported with an
    // empty one. The dumps stay, so that they can be sent later.
    QTest::newRow("crash upload failed")
        << 5 << int(OvLogUploadType_CrashDumps) << QVariantList({false, QString()});
    QTest::newRow("audio dumps uploaded")
        << 0 << int(OvLogUploadType_AudioEngineDumps) << QVariantList({true, QStringLiteral("log-1")});
}

void TestRookSdkState::otherUploadsRemoveNoDumps()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(QVariantList, reported);
    OvLogUploadResult result;
    result.code = code;
    result.kind = kind;
    result.id = "log-1";
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onLogUploadResult(result); }});
    deliver();
    QCOMPARE(m_dumpRemovals, 0);
    QCOMPARE(m_signals->deliveries.value(0).args, reported);
    // The same end again with its kind, for the one who started that upload.
    QCOMPARE(m_signals->deliveries.value(1).args, QVariantList{kind} + reported);
}

void TestRookSdkState::profilePictureCopyIsRemovedAfterTheUpload()
{
    // Only pictures above the upload limit are shrunk into a copy.
    const QString source = m_dir.filePath(QStringLiteral("portrait.bmp"));
    // 1400 x 1400 pixels with 3 bytes each make 5,880,000 bytes. BMP is written here without
    // compression, so the file is really that large and exceeds the limit.
    QImage image(1400, 1400, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(source, "BMP"));
    m_adaptor->updateProfile(OvUserProfileType_Picture, source.toUtf8().constData());
    const QVector<FakeCall> updates = m_engine->callsNamed(QStringLiteral("updateProfile"));
    QCOMPARE(updates.size(), 1);
    // The engine gets the path of the shrunk copy as second argument. The copy has to exist until
    // the engine has answered, which is why it is removed when the result arrives and not when
    // updateProfile() returns.
    const QString copy = QString::fromUtf8(updates[0].args.value(1).toByteArray());
    QVERIFY(copy != source);
    QVERIFY(QFileInfo::exists(copy));

    OvUpdateProfileResult result;
    result.kind = OvUserProfileType_Picture;
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onUpdateProfileResult(result); }});
    deliver();
    QVERIFY(!QFileInfo::exists(copy));
    // The clean-up must hit the copy alone; the user's own picture stays where it is.
    QVERIFY(QFileInfo::exists(source));
    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigUpdateProfileResult"}));
}

// Removal is limited to the dumps present when the upload began. A crash report written in the
// meantime has not been sent, and deleting it would lose it.
void TestRookSdkState::dumpsWrittenDuringTheUploadSurviveIt()
{
    QTemporaryDir logs;
    QVERIFY(logs.isValid());
    const QString reports = logs.path() + QStringLiteral("/reports");
    QVERIFY(QDir().mkpath(reports));
    ExceptionManager::instance()->start(QStringLiteral("Velmora"), logs.path());
    writeFile(reports + QStringLiteral("/first.dmp"), "dump");

    // A separate engine and adaptor are used because init() replaced the fixture adaptor's
    // crash-dump actions with counters, and this test needs the real ones. The engine is declared
    // first and so outlives the adaptor that refers to it.
    FakeRookSdk engine;
    const auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());
    // This answer makes the adaptor look for dumps; first.dmp is there, so an upload starts.
    engine.playOnWorkerThread({[](IRookSDKCallbacks &c) {
        c.onGetExclusiveNameCharactersResult(OvExclusiveNameCharactersResult());
    }});
    const QVector<FakeCall> uploads = engine.callsNamed(QStringLiteral("logUpload"));
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads[0].args.value(0).toInt(), int(OvLogUploadType_CrashDumps));

    // Written between the request and its result, the span in which a dump could be mistaken for
    // an uploaded one.
    writeFile(reports + QStringLiteral("/second.dmp"), "dump");
    OvLogUploadResult result;
    result.kind = OvLogUploadType_CrashDumps;
    engine.playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onLogUploadResult(result); }});

    QVERIFY(!QFileInfo::exists(reports + QStringLiteral("/first.dmp")));
    QVERIFY(QFileInfo::exists(reports + QStringLiteral("/second.dmp")));
    adaptor->shutdown();
}

void TestRookSdkState::capabilityReportReachesTheCapabilityService()
{
    OvCapabilityResult result;
    result.capabilities = OvArray<int>(2);
    result.capabilities[0] = 13;
    result.capabilities[1] = 31;
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onReportCapabilityResult(result); }});
    deliver();

    QVERIFY(OvCapability::instance()->hasCapability(13));
    QVERIFY(OvCapability::instance()->hasCapability(31));
    QVERIFY(!OvCapability::instance()->hasCapability(6));
    // The same report shapes the address of the chat page, whose parameters tell the page what to
    // hide. With 13 and 31 reported, files are hidden and images are not.
    const QUrlQuery chat(QUrl(m_adaptor->getIMH5Url()));
    QCOMPARE(chat.queryItemValue(QStringLiteral("hideFile")), QStringLiteral("true"));
    QCOMPARE(chat.queryItemValue(QStringLiteral("hideImage")), QStringLiteral("false"));
}

// Covers the life of the remembered password: nothing set, set, set again and cleared. With
// nothing remembered even an empty input is refused, so an unset password cannot be matched by
// leaving the field blank.
void TestRookSdkState::signInPasswordIsComparedOnlyThroughItsHash()
{
    QVERIFY(!m_adaptor->isSignInPassword(QString()));
    QVERIFY(!m_adaptor->isSignInPassword(QStringLiteral("Secret123")));
    m_adaptor->rememberSignInPassword(QStringLiteral("Secret123"));
    QVERIFY(m_adaptor->isSignInPassword(QStringLiteral("Secret123")));
    // Differs in the case of one letter, which is enough to be refused.
    QVERIFY(!m_adaptor->isSignInPassword(QStringLiteral("secret123")));
    QVERIFY(!m_adaptor->isSignInPassword(QString()));
    // Remembering the same password again must leave it valid.
    m_adaptor->rememberSignInPassword(QStringLiteral("Secret123"));
    QVERIFY(m_adaptor->isSignInPassword(QStringLiteral("Secret123")));
    // An empty password clears the memory; afterwards neither the old password nor an empty one is
    // accepted.
    m_adaptor->rememberSignInPassword(QString());
    QVERIFY(!m_adaptor->isSignInPassword(QStringLiteral("Secret123")));
    QVERIFY(!m_adaptor->isSignInPassword(QString()));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included at the end, after the class is complete.
TAMARO_TEST_MAIN(TestRookSdkState)
#include "tst_rooksdkstate.moc"

/*
 * Drives the engine's sign-in and password calls, which answer through callbacks, and turns each
 * answer into a plain return value. The engine is loaded once, but init() opens a session before
 * each test function and each data row and cleanup() shuts it down, so an accepted change does not
 * reach the next case. change() and signIn() share one recorder: each clears it, makes its call
 * and waits for the answer, so they have to run one after the other. The tests chain them, trying
 * a change and then signing in with the old and the new password to see which one counts.
 */
#include "enginefixture.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Password changes in the stand-in engine: every change is refused (2001) but the newcomer's one change of
// its initial password to one the server's rule accepts; after it the new password signs the newcomer in
// without the must-change flag and the initial one is refused, for the rest of the session.
class TestRookSdkPassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { engine->shutdown(); }

    void refusedChangesChangeNothing_data();
    void refusedChangesChangeNothing();
    void newcomersChangeIsAcceptedOnce();
    void automaticLoginTakesTheNewPassword();
    void aNewSessionStartsFromTheInitialPassword();

private:
    // What one sign-in came to. error is the code of the event that decided it, or -1 when no
    // deciding event came in time.
    struct Outcome
    {
        bool signedIn = false;
        int error = 0;
        bool mustChange = false;
    };
    // Returns the code the callback brought, 0 for an accepted change and 2001 for a refused one,
    // or -1 when no answer came in time.
    int change(const char *account, const char *oldPassword, const char *newPassword);
    // Signs in and, when that worked, out again.
    Outcome signIn(const char *account, const char *password, bool automatic = false);
    void startSession();

    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    // Replacing the pointer deletes the old folder with its contents, so the session that logs
    // there has to be shut down first.
    std::unique_ptr<QTemporaryDir> home;
    QByteArray logDir;
};

void TestRookSdkPassword::initTestCase()
{
    // Test mode points QStandardPaths at separate folders, away from the user's own settings and
    // data.
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    // A failure here makes Qt Test skip the test functions, which is why they use engine without a
    // null check.
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdkPassword::startSession()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    logDir = QFile::encodeName(home->filePath(QStringLiteral("log")));
    recorder.clear();
    QCOMPARE(engine->init(&recorder, standInConfig(logDir)), 0);
}

void TestRookSdkPassword::init()
{
    startSession();
}

int TestRookSdkPassword::change(const char *account, const char *oldPassword, const char *newPassword)
{
    // Cleared before the call, not after it: a leftover answer would end the wait at once, and a
    // quick new one could be wiped.
    recorder.clear();
    engine->changePassword(account, oldPassword, newPassword, "");
    if (!waitFor([this] { return recorder.has("onChangePasswordResult"); }))
        return -1;
    return recorder.last("onChangePasswordResult").a;
}

TestRookSdkPassword::Outcome TestRookSdkPassword::signIn(const char *account, const char *password,
                                                         bool automatic)
{
    recorder.clear();
    if (automatic)
        engine->autoLogin(account, password, false);
    else
        engine->login(account, password, "");
    // Only these two states end an attempt; events with other states in between are passed over.
    const auto settled = [](const EngineEvent &e) {
        return e.a == RookSDK::OvLoginState_LoggedIn || e.a == RookSDK::OvLoginState_LoggedOut;
    };
    Outcome outcome;
    if (!waitFor([&] { return recorder.has("onLoginStateChanged", settled); })) {
        outcome.error = -1;
        return outcome;
    }
    EngineEvent result;
    // has() only tells that a settled event exists, so the list is searched again and the first
    // match decides.
    for (const EngineEvent &event : recorder.named("onLoginStateChanged")) {
        if (settled(event)) {
            result = event;
            break;
        }
    }
    outcome.signedIn = result.a == RookSDK::OvLoginState_LoggedIn;
    outcome.error = result.b;
    // The must-change flag is the event's first value; an event without values counts as not set.
    outcome.mustChange = !result.values.empty() && result.values.front() == 1;
    // Logs out so that the next attempt starts signed out. The recorder is cleared first, so the
    // wait can only be met by an event that comes after this point.
    if (outcome.signedIn) {
        recorder.clear();
        engine->logout();
        waitFor([this] {
            return recorder.has("onLoginStateChanged",
                                [](const EngineEvent &e) { return e.a == RookSDK::OvLoginState_LoggedOut; });
        });
    }
    return outcome;
}

void TestRookSdkPassword::refusedChangesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<QByteArray>("oldPassword");
    QTest::addColumn<QByteArray>("newPassword");
    QTest::newRow("the demo account's")
        << QByteArray("demo") << QByteArray("Demo1234") << QByteArray("Fresh5678!");
    QTest::newRow("an unknown account")
        << QByteArray("nobody") << QByteArray("Init1234") << QByteArray("Fresh5678!");
    // The right password with one digit too many, so a comparison of the beginning alone would not
    // pass.
    QTest::newRow("a wrong old password")
        << QByteArray("newcomer") << QByteArray("Init12345") << QByteArray("Fresh5678!");
    QTest::newRow("empty") << QByteArray("newcomer") << QByteArray("Init1234") << QByteArray();
    // Seven characters, one fewer than "Fresh567", which the tests below see accepted.
    QTest::newRow("too short") << QByteArray("newcomer") << QByteArray("Init1234") << QByteArray("Fr5678!");
    // 9 + 56 = 65 characters, one more than the longest password accepted below.
    QTest::newRow("too long") << QByteArray("newcomer") << QByteArray("Init1234")
                              << QByteArray("Fresh5678") + QByteArray(56, 'x');
    QTest::newRow("no digit") << QByteArray("newcomer") << QByteArray("Init1234")
                              << QByteArray("FreshPassword");
    QTest::newRow("no upper case") << QByteArray("newcomer") << QByteArray("Init1234")
                                   << QByteArray("fresh5678");
    QTest::newRow("no lower case") << QByteArray("newcomer") << QByteArray("Init1234")
                                   << QByteArray("FRESH5678");
    QTest::newRow("a blank") << QByteArray("newcomer") << QByteArray("Init1234") << QByteArray("Fresh 5678");
    QTest::newRow("a backslash") << QByteArray("newcomer") << QByteArray("Init1234")
                                 << QByteArray("Fresh\\5678");
    QTest::newRow("non-ASCII") << QByteArray("newcomer") << QByteArray("Init1234")
                               << QByteArray("Fresh5678密码");
}

void TestRookSdkPassword::refusedChangesChangeNothing()
{
    QFETCH(QByteArray, account);
    QFETCH(QByteArray, oldPassword);
    QFETCH(QByteArray, newPassword);
    QCOMPARE(change(account.constData(), oldPassword.constData(), newPassword.constData()), 2001);

    const Outcome attempted = signIn(account.constData(), newPassword.constData());
    QVERIFY(!attempted.signedIn);
    // The code matters as well as the failure: a sign-in that got no answer would give -1 here.
    QCOMPARE(attempted.error, 2001);
    // Whatever the row tried, both accounts must still open with their first passwords, and the
    // newcomer must still be told to change hers.
    const Outcome newcomer = signIn("newcomer", "Init1234");
    QVERIFY(newcomer.signedIn);
    QVERIFY(newcomer.mustChange);
    const Outcome demo = signIn("demo", "Demo1234");
    QVERIFY(demo.signedIn);
    QVERIFY(!demo.mustChange);
}

void TestRookSdkPassword::newcomersChangeIsAcceptedOnce()
{
    // The longest and the shortest the rule allows, with every kind of character it knows.
    const QByteArray longest = "Aa1-().&@?'\"#,/+!$%*~`^=_{}|[];:" + QByteArray(32, 'z');
    // 32 different characters and 32 times 'z' make 64; the check guards the count when the
    // literal is edited.
    QCOMPARE(longest.size(), 64);
    QCOMPARE(change("newcomer", "Init1234", longest.constData()), 0);
    const Outcome fresh = signIn("newcomer", longest.constData());
    QVERIFY(fresh.signedIn);
    QVERIFY(!fresh.mustChange);
    const Outcome initial = signIn("newcomer", "Init1234");
    QVERIFY(!initial.signedIn);
    QCOMPARE(initial.error, 2001);

    // A second change, from either password, is refused and leaves the first one's password standing.
    QCOMPARE(change("newcomer", longest.constData(), "Other567"), 2001);
    QCOMPARE(change("newcomer", "Init1234", "Other567"), 2001);
    QVERIFY(!signIn("newcomer", "Other567").signedIn);
    QVERIFY(signIn("newcomer", longest.constData()).signedIn);
    QVERIFY(signIn("demo", "Demo1234").signedIn);
}

void TestRookSdkPassword::automaticLoginTakesTheNewPassword()
{
    // Refused before the change, so the success below can only come from the change itself.
    QVERIFY(!signIn("newcomer", "Fresh567", true).signedIn);
    QCOMPARE(change("newcomer", "Init1234", "Fresh567"), 0);
    const Outcome automatic = signIn("newcomer", "Fresh567", true);
    QVERIFY(automatic.signedIn);
    QVERIFY(!automatic.mustChange);
    QVERIFY(!signIn("newcomer", "Init1234", true).signedIn);
}

void TestRookSdkPassword::aNewSessionStartsFromTheInitialPassword()
{
    QCOMPARE(change("newcomer", "Init1234", "Fresh567"), 0);
    // The old session ends before startSession() replaces its folder; cleanup() later shuts down
    // the second one.
    engine->shutdown();
    startSession();
    const Outcome newcomer = signIn("newcomer", "Init1234");
    QVERIFY(newcomer.signedIn);
    QVERIFY(newcomer.mustChange);
    QVERIFY(!signIn("newcomer", "Fresh567").signedIn);
}

TAMARO_TEST_MAIN(TestRookSdkPassword)
#include "tst_rooksdkpassword.moc"

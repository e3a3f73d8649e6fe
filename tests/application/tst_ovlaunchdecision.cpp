/*
 * Checks decideLaunch() as a table: each row gives a link's kind, the extras it carries and the
 * state of the application, and names the outcome and whether window activation is to be blocked.
 * The test function turns a row into an event and a state, calls the function once and compares
 * both results. Nothing is shared between rows and no GUI is needed.
 */
#include <ovawakeevent.h>
#include <ovlaunchdecision.h>

#include <QtTest>

// Lets the enum be a column type of the test table and be fetched back by QFETCH.
Q_DECLARE_METATYPE(OvLaunchOutcome)

namespace {
// Single bits, so that a row can combine them: extIds below is 2 + 4 + 8 = 14, and 15 with the
// token. The column is an int, so a lone flag is cast to match it.
enum Extra { NoExtra = 0, WithToken = 1, WithExternalIds = 2, WithNumber = 4, WithName = 8 };
}

class TestOvLaunchDecision : public QObject
{
    Q_OBJECT
private slots:
    void linkMeetsItsOutcome_data();
    void linkMeetsItsOutcome();
};

void TestOvLaunchDecision::linkMeetsItsOutcome_data()
{
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<int>("awakeType");
    QTest::addColumn<int>("extras");
    QTest::addColumn<int>("loginState");
    QTest::addColumn<bool>("autoLogin");
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<OvLaunchOutcome>("outcome");
    QTest::addColumn<bool>("blockActivation");

    using O = OvLaunchOutcome;
    const int in = RookSDK::OvLoginState_LoggedIn;
    const int out = RookSDK::OvLoginState_LoggedOut;
    const int between = 1; // neither logged in nor out, as while signing in
    const int plain = OvAwakeEvent::PlainWakeUp;
    const int join = OvAwakeEvent::JoinMeeting;
    const int extIds = WithExternalIds | WithNumber | WithName;

    // The link in progress wins: the same link with no other in progress is dispatched, as the row
    // for a join with token while logged out shows.
    QTest::newRow("a link while one is handled")
        << false << join << int(WithToken) << out << false << true << O::LinkInProgress << false;
    QTest::newRow("a foreign link") << true << plain << 0 << in << false << false << O::ForeignLink << false;
    QTest::newRow("plain wake-up, logged in")
        << false << plain << 0 << in << false << false << O::PlainWakeUp << false;
    QTest::newRow("plain wake-up with token, logged out")
        << false << plain << int(WithToken) << out << false << false << O::PlainWakeUp << true;
    // A wake-up needs a login or a token to pass; without either it is refused, and signing in
    // counts as no login.
    QTest::newRow("plain wake-up, logged out")
        << false << plain << 0 << out << false << false << O::RefuseAndQuit << true;
    QTest::newRow("plain wake-up, signing in")
        << false << plain << 0 << between << false << false << O::RefuseAndQuit << true;
    QTest::newRow("join, logged in") << false << join << 0 << in << false << false << O::DispatchToLogin
                                     << false;
    QTest::newRow("join with token, logged out")
        << false << join << int(WithToken) << out << false << false << O::DispatchToLogin << true;
    QTest::newRow("join with token, logged in")
        << false << join << int(WithToken) << in << false << false << O::DispatchToLogin << false;
    // A token helps only when fully logged out; halfway through signing in the same link is
    // refused.
    QTest::newRow("join with token, signing in")
        << false << join << int(WithToken) << between << false << false << O::RefuseAndQuit << true;
    QTest::newRow("external ids with number and name, logged out")
        << false << join << extIds << out << false << false << O::RefuseAndQuit << true;
    QTest::newRow("external ids with number, name and token, logged out")
        << false << join << (extIds | WithToken) << out << false << false << O::DispatchToLogin << true;
    // While logged out, external ids that lack the name, or with auto login the number, only
    // activate the window. With both present the link is judged like a plain join: refused without
    // a token, dispatched with one.
    QTest::newRow("external ids without name, logged out")
        << false << join << int(WithExternalIds | WithNumber) << out << false << false << O::ActivateWindow
        << false;
    QTest::newRow("external ids without number, auto login, logged out")
        << false << join << int(WithExternalIds | WithName) << out << true << false << O::ActivateWindow
        << false;
    QTest::newRow("external ids with number, auto login, token, logged out")
        << false << join << (extIds | WithToken) << out << true << false << O::DispatchToLogin << true;
    QTest::newRow("external ids with number, auto login, logged out")
        << false << join << extIds << out << true << false << O::RefuseAndQuit << true;
    // Once logged in, missing extras no longer matter: neither name nor number is given and the
    // link still goes out.
    QTest::newRow("external ids, logged in")
        << false << join << int(WithExternalIds) << in << false << false << O::DispatchToLogin << false;
    QTest::newRow("external ids, plain wake-up, logged in")
        << false << plain << int(WithExternalIds) << in << true << false << O::PlainWakeUp << false;
}

void TestOvLaunchDecision::linkMeetsItsOutcome()
{
    QFETCH(bool, foreign);
    QFETCH(int, awakeType);
    QFETCH(int, extras);
    QFETCH(int, loginState);
    QFETCH(bool, autoLogin);
    QFETCH(bool, inProgress);
    QFETCH(OvLaunchOutcome, outcome);
    QFETCH(bool, blockActivation);

    OvAwakeEvent event(QStringLiteral("tamaro://host"), awakeType);
    if (extras & WithToken) {
        event.setLoginPath(QStringLiteral("/login"));
        event.setLoginToken(QStringLiteral("token"));
    }
    if (extras & WithExternalIds) {
        event.setExternalId(QStringLiteral("ext"));
        event.setExternalUserId(QStringLiteral("user"));
    }
    if (extras & WithNumber)
        event.setNumber(QStringLiteral("9001"));
    if (extras & WithName)
        event.setDisplayName(QStringLiteral("Guest"));

    OvLaunchState state;
    state.linkInProgress = inProgress;
    state.autoLogin = autoLogin;
    state.loginState = RookSDK::OvLoginState(loginState);
    // A null event is how a foreign link is told to decideLaunch(), so the extras set above don't
    // count in that row.
    const OvLaunchDecision decision = decideLaunch(foreign ? nullptr : &event, state);
    QCOMPARE(decision.outcome, outcome);
    QCOMPARE(decision.blockActivation, blockActivation);
}

TAMARO_TEST_GUILESS_MAIN(TestOvLaunchDecision)
#include "tst_ovlaunchdecision.moc"

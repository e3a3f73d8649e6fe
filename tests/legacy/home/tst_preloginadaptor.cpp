// The pre-login windows' engine on the real adaptor over the fake engine: each request reaches the engine
// with its texts and kinds, the engine's answers come back as Qt values, and a sign-in's record is kept
// under the account the window names.

#include "legacyhomefixture.h"

#include <preloginadaptor.h>

#include <QSignalSpy>
#include <QtTest>

using namespace LegacyHomeFixture;

// Checks both directions of one adaptor that lives through all the tests. Outgoing calls are read
// back from the fake engine's call list, while incoming answers are played as engine callbacks and
// caught with signal spies. The engine, the adaptor and the fixture's own adaptor() are shared
// state, so the call list is emptied before each test and a test that changes the mute states puts
// them back.
class TestPreLoginAdaptor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void requestsReachTheEngine();
    void signOutForgetsTheUser();
    void answersArriveAsQtValues();
    void signedInRecordIsKeptUnderTheAccount();

private:
    std::unique_ptr<PreLoginAdaptor> prelogin;
};

void TestPreLoginAdaptor::initTestCase()
{
    // Called for its effect alone: the fake engine is there before the adaptor is built on it.
    engine();
    prelogin = std::make_unique<PreLoginAdaptor>();
}

void TestPreLoginAdaptor::init()
{
    // Qt Test runs init() before each test function. With the list emptied, value(0) in a test
    // means the first call that this test caused.
    engine().clearCalls();
}

void TestPreLoginAdaptor::requestsReachTheEngine()
{
    prelogin->loginWithExtId(QStringLiteral("ENT"), QStringLiteral("u1"), QStringLiteral("小李"));
    prelogin->loginWithToken(QStringLiteral("访客"), QStringLiteral("/login"), QStringLiteral("demo-token"),
                             true, QStringLiteral("login"));
    prelogin->anonymousLogin(QStringLiteral("访客"), true);
    prelogin->sendVerifyCode(QStringLiteral("+86-13800138000"), PreLoginEngine::registrationCode);
    prelogin->registerPhone(QStringLiteral("+86-13800138000"), QStringLiteral("小李"),
                            QStringLiteral("123456"));
    prelogin->loginByVerifyCode(QStringLiteral("+86-13800138000"), QStringLiteral("123456"));
    prelogin->getAuthSync(QStringLiteral("meet.example.com"));

    // value(0) on an empty list gives a default FakeCall, so a request that never arrived fails
    // the comparison below instead of reading out of range.
    const FakeCall ext = engine().callsNamed(QStringLiteral("loginWithExtId")).value(0);
    // Texts are expected as UTF-8 bytes, which the Chinese name proves. The closing false is not
    // among the three values passed in; it is supplied on the way to the engine.
    QCOMPARE(ext.args, (QVariantList{QByteArray("ENT"), QByteArray("u1"), QByteArray("小李"), false}));
    const FakeCall token = engine().callsNamed(QStringLiteral("login")).value(0);
    QCOMPARE(token.args.value(0).toByteArray(), QByteArray("访客"));
    // The sign-in settings travel as one structure, which the fake engine records as a map, so
    // each field is looked up by its name.
    const QVariantMap param = token.args.value(1).toMap();
    QCOMPARE(param.value(QStringLiteral("loginPath")).toByteArray(), QByteArray("/login"));
    QCOMPARE(param.value(QStringLiteral("token")).toByteArray(), QByteArray("demo-token"));
    QCOMPARE(param.value(QStringLiteral("withMcuDetect")).toBool(), true);
    QCOMPARE(param.value(QStringLiteral("loginType")).toByteArray(), QByteArray("login"));
    QCOMPARE(engine().callsNamed(QStringLiteral("anomousLogin")).value(0).args,
             (QVariantList{QByteArray("访客"), true}));
    // Two values went in and four come out, so the adaptor fills in the remaining ones itself.
    QCOMPARE(engine().callsNamed(QStringLiteral("sendVerifyCode")).value(0).args,
             (QVariantList{QByteArray("+86-13800138000"), QByteArray(), qlonglong(2), qlonglong(0)}));
    const QVariantList registration =
        engine().callsNamed(QStringLiteral("newUserRegistration")).value(0).args;
    // The engine's order differs from the caller's: the phone is second, the name third and the
    // code fifth, with empty texts first and fourth. Only these five arguments are compared;
    // whatever follows them is left open.
    QCOMPARE(registration.mid(0, 5), (QVariantList{QByteArray(), QByteArray("+86-13800138000"),
                                                   QByteArray("小李"), QByteArray(), QByteArray("123456")}));
    QCOMPARE(engine().callsNamed(QStringLiteral("loginTamaroByVerifyCode")).value(0).args,
             (QVariantList{QByteArray("+86-13800138000"), QByteArray("123456"), QByteArray(), false}));
    QCOMPARE(engine().callsNamed(QStringLiteral("getAuthSync")).value(0).args.value(0).toByteArray(),
             QByteArray("meet.example.com"));
}

void TestPreLoginAdaptor::signOutForgetsTheUser()
{
    // Signing in first gives the sign-out something to forget; on a fresh adaptor the empty checks
    // below would prove nothing.
    signIn();
    prelogin->setMicMute(true);
    QVERIFY(prelogin->isMicMuted());
    prelogin->setVideoMute(true);
    QVERIFY(prelogin->isVideoMuted());
    prelogin->logout();
    QCOMPARE(engine().callsNamed(QStringLiteral("logout")).size(), 1);
    QVERIFY(adaptor().displayName.get().isEmpty());
    QVERIFY(adaptor().meetingRoomNumber.get().isEmpty());
    // The adaptor and the engine serve the following tests too, so both mute states are set back.
    prelogin->setMicMute(false);
    prelogin->setVideoMute(false);
}

void TestPreLoginAdaptor::answersArriveAsQtValues()
{
    QSignalSpy results(prelogin.get(), &PreLoginEngine::loginResult);
    QSignalSpy codes(prelogin.get(), &PreLoginEngine::verifyCodeResult);
    QSignalSpy failures(prelogin.get(), &PreLoginEngine::registerNewUserError);
    RookSDK::OvAccountInfo account;
    account.serverMessage = "账号已停用";
    RookSDK::OvBaseResult code;
    code.code = 2032;
    RookSDK::OvNewRegisterResult refused;
    refused.code = 10010;
    refused.message = "不能注册";
    refused.messagePresent = true;
    // Three answers are played in a row, one for each spy: a refused sign-in, a code result and a
    // refused registration.
    engine().play({[&](RookSDK::IRookSDKCallbacks &c) {
                       c.onLoginStateChanged(RookSDK::OvLoginState_LoggedOut, RookSDK::OvError(2001),
                                             account);
                   },
                   [&](RookSDK::IRookSDKCallbacks &c) { c.onSendVerifyCodeShortMessageResult(code); },
                   [&](RookSDK::IRookSDKCallbacks &c) { c.onRegisterNewUserError(refused); }});
    // Only the last answer is waited for. The direct checks below rely on the answers arriving in
    // the order they were played, so a new answer belongs before this one or needs a wait of its
    // own.
    QTRY_COMPARE(failures.count(), 1);
    QCOMPARE(results.count(), 1);
    // The engine's state, error and server message become three plain values: LoggedOut turns into
    // signedOut, OvError(2001) into 2001, and the UTF-8 message into a QString.
    QCOMPARE(results.first(), (QVariantList{PreLoginEngine::signedOut, 2001, QStringLiteral("账号已停用")}));
    QCOMPARE(codes.first().at(0).toInt(), 2032);
    QCOMPARE(failures.first(), (QVariantList{10010, QStringLiteral("不能注册"), true}));
}

void TestPreLoginAdaptor::signedInRecordIsKeptUnderTheAccount()
{
    RookSDK::OvAccountInfo account;
    account.displayName = "演示用户";
    account.textA = "demo@velmora.invalid";
    account.textB = "+86-13800138000";
    account.inEnterprise = true;
    account.flagE = true;
    QSignalSpy results(prelogin.get(), &PreLoginEngine::loginResult);
    engine().play({[&](RookSDK::IRookSDKCallbacks &c) {
        c.onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, RookSDK::OvError(0), account);
    }});
    QTRY_COMPARE(results.count(), 1);
    // The name is wiped after the sign-in has been reported, so the name found below can only have
    // been written by cacheSignedInAccount().
    adaptor().displayName.set(QString());
    // Remembered before the record is kept, to show at the end that this password no longer
    // matches afterwards.
    adaptor().rememberSignInPassword(QStringLiteral("Demo1234"));
    prelogin->cacheSignedInAccount(QStringLiteral("+86-13800138000"));
    QCOMPARE(adaptor().signInAccount.get(), QStringLiteral("+86-13800138000"));
    QCOMPARE(adaptor().displayName.get(), QStringLiteral("演示用户"));
    QCOMPARE(adaptor().accountTextA.get(), QStringLiteral("demo@velmora.invalid"));
    QCOMPARE(adaptor().accountTextB.get(), QStringLiteral("+86-13800138000"));
    QVERIFY(adaptor().inEnterprise.load());
    QVERIFY(adaptor().accountFlagE.load());
    QVERIFY(!adaptor().isSignInPassword(QStringLiteral("Demo1234")));
}

TAMARO_TEST_MAIN(TestPreLoginAdaptor)
#include "tst_preloginadaptor.moc"

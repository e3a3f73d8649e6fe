/*
 * Runs OvLoginModel against the recording engine of the shared fixture and checks which engine
 * request a login makes, what a scripted run of engine answers reports, and what a sign-in leaves
 * in the cache and the adaptor. init() starts an adaptor, builds a model on it and clears the
 * recorded calls; cleanup() takes both down in reverse order. Several tests go through
 * reportsAfter(), which starts a login, plays steps such as "in", "config" or "out:5705" and
 * returns the results emitted meanwhile. The cache and the hook manager are singletons, so their
 * state outlives a single model.
 */
#include "adaptorfixture.h"
#include "loginfixture.h"
#include "ovloginmodel.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <edition.h>
#include <errorcodehelper.h>
#include <ovcache.h>
#include <ovhookmanager.h>

#include <QSignalSpy>
#include <QtTest>

using namespace OvLoginDef;

namespace {
// The kind is a plain int so that table rows can hold it; the cast does not check it. Only the
// external-id join gets an externalId, the "ENT" that its row expects as first engine argument.
OvLoginInfo modelTestRequest(int kind, const QString &account = QStringLiteral("zhang"))
{
    OvLoginInfo info;
    info.loginType = OvLoginType(kind);
    info.account = account;
    info.externalId = kind == LoginType_SchemeSDKJoinMeeting ? QStringLiteral("ENT") : QString();
    return info;
}
} // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data fills the
// table of its namesake. init() and cleanup() run around every table row, so rows share no model,
// whereas several logins inside one slot do.
class TestOvLoginModel : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultsOfTheRecords();
    void everyKindCallsItsEngineRequest_data();
    void everyKindCallsItsEngineRequest();
    void tokenTextsOutliveTheRequestTheyCameIn();
    void engineSequencesReportExactlyOnce_data();
    void engineSequencesReportExactlyOnce();
    void failureTextsFollowTheRulesOfTheKind_data();
    void failureTextsFollowTheRulesOfTheKind();
    void repeatedPasswordFailuresOnOneAccountHintAtTheForgottenPassword();
    void successOfALinkJoinLeavesTheRememberedAccountsAlone();
    void timeoutAnswerEmptiesTheSupportedCharacters();
    void passwordSignInLeavesOnlyItsAccountAndHash();

private:
    QVector<OvLoginResult> reportsAfter(const OvLoginInfo &request, const QStringList &steps);

    // Holds a plain pointer to the adaptor of the fixture, so it must be destroyed before that
    // adaptor stops.
    std::unique_ptr<OvLoginModel> m_model;
};

void TestOvLoginModel::initTestCase()
{
    // Runs once ahead of the first init(), so the temporary home is in place before an adaptor or
    // a model exists.
    useTemporaryHome();
}

void TestOvLoginModel::init()
{
    startAdaptor();
    m_model = std::make_unique<OvLoginModel>(m_adaptor.get(), nullptr);
    // Drops what starting the adaptor and the model recorded, so the call counts in the tests
    // cover their own logins alone.
    m_engine->clearCalls();
    // The flag lives in a singleton; setting it here gives each row the same start whatever ran
    // before.
    OvHookManager::instance()->setActivationBlocked(false);
}

void TestOvLoginModel::cleanup()
{
    m_model.reset();
    stopAdaptor();
}

// Returns the results emitted between startLogin() and the last played step; one emitted later is
// not counted. It can be called repeatedly in one slot, and the model then keeps its state from
// login to login, which the failure-count test relies on.
QVector<OvLoginResult> TestOvLoginModel::reportsAfter(const OvLoginInfo &request, const QStringList &steps)
{
    QVector<OvLoginResult> reports;
    // Connected before startLogin(), so a result emitted from within that call is caught as well.
    connect(m_model.get(), &OvLoginModel::sigLoginResult, this,
            [&reports](const OvLoginResult &result) { reports << result; });
    m_model->startLogin(request);
    LoginSteps::play(*m_engine, steps);
    // The lambda refers to the local vector, so the connection has to end before the function
    // returns; otherwise the next login on this model would write to a dead object.
    disconnect(m_model.get(), &OvLoginModel::sigLoginResult, this, nullptr);
    return reports;
}

// A fresh result must not look like a success: state 3 is what failed logins carry in the tests
// below, while success carries 0.
void TestOvLoginModel::defaultsOfTheRecords()
{
    const OvLoginResult result;
    QCOMPARE(int(result.navigator), 0);
    QCOMPARE(result.loginState, 3);
    QCOMPARE(result.errorCode, -1);
    QCOMPARE(int(result.errorType), 0);
    QVERIFY(result.message.isEmpty());
    QVERIFY(!result.fromLaunchLink);
    QCOMPARE(QMetaEnum::fromType<OvNavigator>().valueToKey(Navigator_MeetingByScheme),
             "Navigator_MeetingByScheme");
    // The tables below write kinds as bare numbers, 13 being the anonymous join, so renumbering
    // the enum would change what they test.
    QCOMPARE(QMetaEnum::fromType<OvLoginType>().keyToValue("LoginType_SchemeAnomous"), 13);
    // Both types are looked up by name, and the lookup gives UnknownType unless something has
    // registered them by now.
    QCOMPARE(QMetaType::type("OvLoginState") != QMetaType::UnknownType, true);
    QCOMPARE(QMetaType::type("std::vector < OvThirdPlatformInfo>") != QMetaType::UnknownType, true);
}

void TestOvLoginModel::everyKindCallsItsEngineRequest_data()
{
    QTest::addColumn<OvLoginInfo>("request");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVariantList>("arguments");

    // One request is altered from row to row; streaming it into a row stores a copy, so later
    // changes leave earlier rows as they were.
    OvLoginInfo info = modelTestRequest(LoginType_DualVerifyPhone, QStringLiteral("+86-13812345678"));
    info.code = QStringLiteral("4321");
    QTest::newRow("phone step: area code and dash removed")
        << info << "loginTamaroByVerifyCode"
        << QVariantList{QByteArray("13812345678"), QByteArray("4321"), QByteArray(), true};
    // Same number without the dash: "+8613812345678" must also become "13812345678". Only +86 is
    // cut off; the +852 number in the next row goes out whole.
    info.account = QStringLiteral("+8613812345678");
    QTest::newRow("phone step: area code without dash keeps the number")
        << info << "loginTamaroByVerifyCode"
        << QVariantList{QByteArray("13812345678"), QByteArray("4321"), QByteArray(), true};
    info.account = QStringLiteral("+852-61234567");
    QTest::newRow("phone step: another area code stays")
        << info << "loginTamaroByVerifyCode"
        << QVariantList{QByteArray("+852-61234567"), QByteArray("4321"), QByteArray(), true};

    info = modelTestRequest(LoginType_ThirdParty);
    info.code = QStringLiteral("c0de");
    info.thirdType = QStringLiteral("3");
    info.personId = QStringLiteral("p9");
    QTest::newRow("outside platform with person")
        << info << "thirdPartyLogin" << QVariantList{QByteArray("c0de"), 3, QByteArray("p9")};
    // The person id "p9" is still set here, yet SSOLogin gets just the code and the type: the kind
    // picks the request. The type text "3" arrives as the number 3 in both rows.
    info.loginType = LoginType_ThirdSchemeSSO;
    QTest::newRow("outside platform by link") << info << "SSOLogin" << QVariantList{QByteArray("c0de"), 3};

    info = modelTestRequest(LoginType_SchemeSDKJoinMeeting, QStringLiteral("李四"));
    info.externalUserId = QStringLiteral("U7");
    QTest::newRow("external ids") << info << "loginWithExtId"
                                  << QVariantList{QByteArray("ENT"), QByteArray("U7"),
                                                  QString("李四").toUtf8(), false};
    info = modelTestRequest(LoginType_SchemeAnomous, QStringLiteral("guest"));
    info.onlyCustomizedAccess = true;
    QTest::newRow("anonymous join") << info << "anomousLogin" << QVariantList{QByteArray("guest"), true};
    // Uses the same engine call as the phone step, but the number keeps its "+86-" and the last
    // argument is false instead of true.
    info = modelTestRequest(LoginType_JoinMeetingVerify, QStringLiteral("+86-13800000000"));
    info.code = QStringLiteral("11");
    QTest::newRow("join verification")
        << info << "loginTamaroByVerifyCode"
        << QVariantList{QByteArray("+86-13800000000"), QByteArray("11"), QByteArray(), false};
}

void TestOvLoginModel::everyKindCallsItsEngineRequest()
{
    QFETCH(OvLoginInfo, request);
    QFETCH(QString, call);
    QFETCH(QVariantList, arguments);
    m_model->startLogin(request);
    const QVector<FakeCall> calls = m_engine->callsNamed(call);
    // A mismatch ends the slot here, so first() is not reached on an empty list.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().args, arguments);
}

// The request dies with the inner block, before its texts are read back. Engine call and model
// must therefore hold their own copies; pointers into the request would dangle by then.
void TestOvLoginModel::tokenTextsOutliveTheRequestTheyCameIn()
{
    {
        OvLoginInfo request = modelTestRequest(LoginType_SchemeToken);
        request.tokenParam.loginPath = QByteArray("/login");
        request.tokenParam.token = QByteArray("T-1");
        request.tokenParam.loginType = QByteArray("login");
        m_model->startLogin(request);
    }
    // value() yields an empty default where a call or an argument is absent, so a login that was
    // not sent fails the comparison instead of reading out of bounds.
    const QVariantMap param = m_engine->callsNamed(QStringLiteral("login")).value(0).args.value(1).toMap();
    QCOMPARE(param.value(QStringLiteral("token")).toByteArray(), QByteArray("T-1"));
    QCOMPARE(m_model->loginInfo().tokenParam.token, QByteArray("T-1"));
    QCOMPARE(m_model->loginInfo().tokenParam.loginPath, QByteArray("/login"));
}

// Kind 10 leads to navigator 16 and needs "config" after "in"; kinds 11 to 13 lead to 18 and also
// need the connection, "up". With 0 expected reports the last two columns are not looked at.
void TestOvLoginModel::engineSequencesReportExactlyOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("reports");
    QTest::addColumn<int>("navigator");
    QTest::addColumn<int>("errorCode");

    QTest::newRow("home: sign-in, then configuration") << 10 << QStringList{"in", "config"} << 1 << 16 << 0;
    // A configuration that arrives before the sign-in does not count, so this login stays open
    // until the next "config", as the following row shows.
    QTest::newRow("home: configuration first waits for the next one")
        << 10 << QStringList{"config", "in"} << 0 << 0 << 0;
    QTest::newRow("home: configuration first, then again")
        << 10 << QStringList{"config", "in", "config"} << 1 << 16 << 0;
    QTest::newRow("home: repeated configuration")
        << 10 << QStringList{"in", "config", "config"} << 1 << 16 << 0;
    QTest::newRow("home: repeated sign-in answer") << 10 << QStringList{"in", "in", "config"} << 1 << 16 << 0;
    QTest::newRow("join: configuration waits for the connection")
        << 11 << QStringList{"in", "config"} << 0 << 0 << 0;
    // After the sign-in, configuration and connection may come in either order; the later of the
    // two completes the login.
    QTest::newRow("join: configuration, then connection")
        << 11 << QStringList{"in", "config", "up"} << 1 << 18 << 0;
    QTest::newRow("join: connection, then configuration")
        << 11 << QStringList{"in", "up", "config"} << 1 << 18 << 0;
    // The report is out after the third step. The drops, reconnections and second configuration
    // that follow must not add another.
    QTest::newRow("join: connection lost and back")
        << 11 << QStringList{"in", "config", "up", "down", "up", "down", "up", "config"} << 1 << 18 << 0;
    QTest::newRow("join: sign-out mid-meeting")
        << 12 << QStringList{"in", "config", "up", "out:0"} << 1 << 18 << 0;
    QTest::newRow("anonymous join") << 13 << QStringList{"in", "up", "config"} << 1 << 18 << 0;
    QTest::newRow("refused") << 10 << QStringList{"out:5705"} << 1 << 0 << 5705;
    // The refusal closes the login, so the full run of good answers behind it is ignored.
    QTest::newRow("refused, then answers again")
        << 11 << QStringList{"out:5705", "in", "config", "up"} << 1 << 0 << 5705;
    QTest::newRow("signed in with an error") << 10 << QStringList{"in:1001", "config"} << 1 << 0 << 1001;
    // Error code 0 alone does not mean success: without a navigator the result still carries state
    // 3.
    QTest::newRow("signed out without an error") << 10 << QStringList{"out:0"} << 1 << 0 << 0;
}

void TestOvLoginModel::engineSequencesReportExactlyOnce()
{
    QFETCH(int, kind);
    QFETCH(QStringList, steps);
    QFETCH(int, reports);
    QFETCH(int, navigator);
    QFETCH(int, errorCode);
    const QVector<OvLoginResult> results = reportsAfter(modelTestRequest(kind), steps);
    QCOMPARE(results.size(), reports);
    if (reports == 0)
        return;
    QCOMPARE(int(results.first().navigator), navigator);
    QCOMPARE(results.first().errorCode, errorCode);
    // The condition covers both comparisons: code 0 with navigator 16 expects state 0, while code
    // 5705, or code 0 with navigator 0, expects 3.
    QCOMPARE(results.first().loginState, errorCode == 0 && navigator != 0 ? 0 : 3);
}

void TestOvLoginModel::failureTextsFollowTheRulesOfTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("launchLink");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("navigator");
    QTest::addColumn<int>("errorType");

    // Expected texts are taken from the helper where the rule is "use the description of this
    // code", so a reworded description does not break the rows.
    ErrorCodeHelper *texts = ErrorCodeHelper::instance();
    const QString notice = QStringLiteral(
        "【启动异常，请确认以下内容】\n1、岚桥网络是否正常。\n2、岚桥和视频会议插件是否最新版本。\n"
        "如以上都正常，请通过汀讯联系管理员：视频会议运维1 ");
    QTest::newRow("account: timeout")
        << 0 << 5 << false << QStringLiteral("登录超时，请检查您的网络或者本机防火墙配置") << 0 << 0;
    QTest::newRow("account: no server")
        << 1 << 28 << false << QStringLiteral("无法连接服务器，请稍后重试") << 0 << 0;
    QTest::newRow("account: expired")
        << 0 << 5705 << false << QStringLiteral("您的登录认证已经失效，请重新登录") << 0 << 0;
    QTest::newRow("account: wrong password")
        << 0 << 4104 << false << QStringLiteral("如果忘记密码，请点击“忘记密码”找回密码") << 0 << 0;
    // Code 1030 is shown with the description of 4103, yet the result must still carry 1030 as its
    // errorCode.
    QTest::newRow("account: locked") << 3 << 1030 << false << texts->loginErrorDescription(4103) << 0 << 0;
    // Code 2043 sends the user on to another page instead of showing a text, and the page depends
    // on the kind: 14 from kind 0, but 13 from kinds 3 and 6.
    QTest::newRow("account: second factor") << 0 << 2043 << false << QString() << 14 << 0;
    QTest::newRow("second-factor step: second factor") << 3 << 2043 << false << QString() << 13 << 0;
    QTest::newRow("link: expired token")
        << 10 << 5705 << false << texts->loginErrorDescription(5705) << 0 << 0;
    QTest::newRow("link: unknown code")
        << 11 << 424242 << false << texts->loginErrorDescription(424242) << 0 << 0;
    // The long notice and error type 7 need the blocked activation; the same kind and code without
    // it fall back to the description and type 0.
    QTest::newRow("link: external ids while launched by link") << 12 << 2001 << true << notice << 0 << 7;
    QTest::newRow("link: external ids otherwise")
        << 12 << 2001 << false << texts->loginErrorDescription(2001) << 0 << 0;
    QTest::newRow("other: profile incomplete") << 2 << 2004 << false << QString() << 6 << 0;
    QTest::newRow("other: second factor") << 6 << 2043 << false << QString() << 13 << 0;
    QTest::newRow("other: any code") << 9 << 2016 << false << texts->loginErrorDescription(2016) << 0 << 0;
}

void TestOvLoginModel::failureTextsFollowTheRulesOfTheKind()
{
    QFETCH(int, kind);
    QFETCH(int, error);
    QFETCH(bool, launchLink);
    QFETCH(QString, message);
    QFETCH(int, navigator);
    QFETCH(int, errorType);
    OvHookManager::instance()->setActivationBlocked(launchLink);
    const QVector<OvLoginResult> results =
        reportsAfter(modelTestRequest(kind), {QStringLiteral("out:%1").arg(error)});
    // Put back before the first comparison, because a failing QCOMPARE leaves the slot at once and
    // the singleton would keep the flag.
    OvHookManager::instance()->setActivationBlocked(false);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().message, message);
    QCOMPARE(int(results.first().navigator), navigator);
    QCOMPARE(int(results.first().errorType), errorType);
    QCOMPARE(results.first().errorCode, error);
    QCOMPARE(results.first().loginState, 3);
}

// All logins here run on one model, which counts failures per account. Three 2001 answers for
// "zhang" make the fourth failure, 3999, show the hint; for "li" the same 3999 comes second and
// does not.
void TestOvLoginModel::repeatedPasswordFailuresOnOneAccountHintAtTheForgottenPassword()
{
    const QString hint = QStringLiteral("如果忘记密码，请点击“忘记密码”找回密码");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(reportsAfter(modelTestRequest(0), {"out:2001"}).size(), 1);
    QCOMPARE(reportsAfter(modelTestRequest(0), {"out:3999"}).value(0).message, hint);

    // Another account starts counting again.
    QVERIFY(reportsAfter(modelTestRequest(0, QStringLiteral("li")), {"out:2001"}).value(0).message != hint);
    QVERIFY(reportsAfter(modelTestRequest(0, QStringLiteral("li")), {"out:3999"}).value(0).message != hint);

    // In a private build 4104 gives the plain wrong-password text, where the table above expects
    // the hint for the same code.
    setPrivateBuild(1);
    QCOMPARE(reportsAfter(modelTestRequest(0), {"out:4104"}).value(0).message,
             QStringLiteral("用户名或密码不正确"));
    setPrivateBuild(0);
}

void TestOvLoginModel::successOfALinkJoinLeavesTheRememberedAccountsAlone()
{
    // "KEEP" is not a value the login writes, so finding it afterwards proves that the entry was
    // left untouched.
    OvCache::instance()->set(QStringLiteral("KEEP"), cacheKeyLoginAutoLoginStatus());
    const QVector<OvLoginResult> results = reportsAfter(modelTestRequest(11), {"in", "config", "up"});
    QCOMPARE(results.size(), 1);
    QCOMPARE(OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()), QStringLiteral("KEEP"));
    QList<OvLoginInfo> accounts;
    OvLoginModel::historyAccountInfoByCache(accounts);
    QVERIFY(accounts.isEmpty());
    QCOMPARE(m_model->accountDisplayName(), QStringLiteral("演示用户"));
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getClientConfig")).size(), 1);

    // A token login without join switches automatic login on and asks for the meeting room.
    QCOMPARE(reportsAfter(modelTestRequest(10), {"in", "config"}).size(), 1);
    QCOMPARE(OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()), QStringLiteral("TRUE"));
    // The count spans both logins of this slot, so exactly one of them asked for the room
    // configuration.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getMeetingRoomConfig")).size(), 1);
}

void TestOvLoginModel::timeoutAnswerEmptiesTheSupportedCharacters()
{
    m_model->setServerNameSupportCharacters(QStringLiteral("a-z"));
    QCOMPARE(m_model->supportCharacters(), QStringLiteral("a-z"));
    // The text is an error message that arrived in place of a list. It must not be read as a set
    // of permitted characters, and the earlier "a-z" is dropped with it.
    m_model->setServerNameSupportCharacters(QStringLiteral("Timeout was reached"));
    QVERIFY(m_model->supportCharacters().isEmpty());
}

void TestOvLoginModel::passwordSignInLeavesOnlyItsAccountAndHash()
{
    OvLoginInfo request = modelTestRequest(0);
    request.password = QStringLiteral("Secret123");
    QCOMPARE(reportsAfter(request, {"in", "config"}).size(), 1);
    QCOMPARE(m_adaptor->signInAccount.get(), QStringLiteral("zhang"));
    QVERIFY(m_adaptor->isSignInPassword(QStringLiteral("Secret123")));
    // Differs from the right password by one added character, so comparing just the beginning
    // would be noticed.
    QVERIFY(!m_adaptor->isSignInPassword(QStringLiteral("Secret1234")));

    // A token sign-in leaves nothing to compare with.
    QCOMPARE(reportsAfter(modelTestRequest(10), {"in", "config"}).size(), 1);
    // The token request carries the account "zhang" too, so the empty value comes from the kind of
    // login, which also clears what the password login before it left.
    QVERIFY(m_adaptor->signInAccount.get().isEmpty());
    QVERIFY(!m_adaptor->isSignInPassword(QStringLiteral("Secret123")));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output is included below, after the
// definition.
TAMARO_TEST_MAIN(TestOvLoginModel)
#include "tst_ovloginmodel.moc"

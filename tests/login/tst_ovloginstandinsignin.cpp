// The page-stack login's sign-ins on the stand-in engine library of the build, through the presenter, the
// model, the engine thread and the adaptor: the demo password, the demo phone's code, the join verification
// and the demo single sign-on.

#include "iloginview.h"
#include "ovloginmodel.h"
#include "ovloginpresenter.h"
#include "rooksdkadaptor.h"
#include "rooksdkmetatypes.h"
#include "standinadaptor.h"

#include <QSignalSpy>
#include <QtTest>

using namespace OvLoginDef;

namespace {
constexpr int kStandInAnswerTimeoutMs = 5000;
const QString kDemoPhone = QStringLiteral("+86-13800138000");

// Keeps the login results the presenter reports. Page changes are dropped, since the tests read
// the navigator from the result itself.
class ResultView : public ILoginView
{
public:
    void navigation(OvNavigator, const QVariant &) override {}
    void onLoginResult(const OvLoginResult &result) override { results << result; }
    QList<OvLoginResult> results;
};

// Puts the secret where the login type needs it: "Demo1234" with LoginType_Account becomes the
// password, while "123456" with a phone or join type becomes the code and leaves the password
// unset.
OvLoginInfo loginOf(OvLoginType type, const QString &account, const QString &secret)
{
    OvLoginInfo info;
    info.loginType = type;
    info.account = account;
    if (type == LoginType_Account)
        info.password = secret;
    else
        info.code = secret;
    return info;
}
} // namespace

// One engine runs for the whole class, while each case gets its own presenter. The signed-in state
// therefore lives on in the adaptor between cases, and cleanup() has to end it.
class TestOvLoginStandInSignIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void signIn_data();
    void signIn();
    void joinVerificationSignsInAfterTheAlreadyRegisteredAnswer();
    void demoSingleSignOnLinkSignsIn_data();
    void demoSingleSignOnLinkSignsIn();

private:
    bool waitForResult();
    OvVerificationResult nextVerificationResult();

    StandInAdaptor m_adaptor;
    std::unique_ptr<OvLoginPresenter> m_presenter;
    // Shared by the cases and lent to each presenter by pointer; cleanup() drops the presenter
    // while the view still exists.
    ResultView m_view;
};

void TestOvLoginStandInSignIn::initTestCase()
{
    qRegisterMetaType<OvVerificationResult>();
    // A failure here makes Qt Test skip the cases, which could not work without the engine.
    QVERIFY(m_adaptor.start());
}

void TestOvLoginStandInSignIn::init()
{
    // waitForResult() is satisfied by any stored result, so one left from the previous case would
    // pass for this case's answer.
    m_view.results.clear();
    m_presenter = std::make_unique<OvLoginPresenter>(nullptr, m_adaptor.get());
    m_presenter->setView(&m_view);
}

// Every case starts signed out.
void TestOvLoginStandInSignIn::cleanup()
{
    // Dropped before the logout, so that the logout's answer finds no presenter or model of this
    // case.
    m_presenter.reset();
    // Cases that end in a refusal leave nothing to sign out of, and waiting for an answer would
    // then only time out.
    if (m_adaptor->loginState() == RookSDK::OvLoginState_LoggedOut)
        return;
    // Waits for the engine's answer itself, so that it cannot reach the next case's model.
    QSignalSpy states(m_adaptor.get(), &RookSdkAdaptor::sigLoginResult);
    m_adaptor->logout();
    QVERIFY(TamaroTest::waitFor(
        [&] {
            // Looks at the latest state, so other states reported before the logout completes do
            // not end the wait.
            return !states.isEmpty() &&
                   states.last().first().value<RookSDK::OvLoginState>() == RookSDK::OvLoginState_LoggedOut;
        },
        kStandInAnswerTimeoutMs));
}

void TestOvLoginStandInSignIn::cleanupTestCase()
{
    m_adaptor.stop();
}

// The stored result stays in the list, so an answer that came before the wait began counts too.
bool TestOvLoginStandInSignIn::waitForResult()
{
    return TamaroTest::waitFor([this] { return !m_view.results.isEmpty(); }, kStandInAnswerTimeoutMs);
}

// Call it directly after the request, with no event processing between: the spy sees only answers
// that arrive once it exists. A timeout gives a default-made result.
OvVerificationResult TestOvLoginStandInSignIn::nextVerificationResult()
{
    QSignalSpy results(m_presenter->model(), &OvLoginModel::sigVerificationCodeResult);
    if (!results.wait(kStandInAnswerTimeoutMs))
        return OvVerificationResult();
    return results.first().first().value<OvVerificationResult>();
}

void TestOvLoginStandInSignIn::signIn_data()
{
    QTest::addColumn<OvLoginInfo>("request");
    QTest::addColumn<int>("error");
    QTest::addColumn<OvNavigator>("navigator");

    QTest::newRow("demo password") << loginOf(LoginType_Account, "demo", "Demo1234") << 0 << Navigator_Home;
    // Differs from the demo password only in the case of its first letter. An unknown account gets
    // the same 2001, so the answer does not tell which part was wrong.
    QTest::newRow("wrong password") << loginOf(LoginType_Account, "demo", "demo1234") << 2001
                                    << Navigator_None;
    QTest::newRow("other account") << loginOf(LoginType_Account, "demo2", "Demo1234") << 2001
                                   << Navigator_None;
    // No code is requested first; the engine takes the demo phone's code as it is.
    QTest::newRow("demo phone code") << loginOf(LoginType_PhoneCode, kDemoPhone, "123456") << 0
                                     << Navigator_Home;
    QTest::newRow("demo phone without area")
        << loginOf(LoginType_PhoneCode, "13800138000", "123456") << 0 << Navigator_Home;
    // The code is accepted, but no account belongs to the phone: the login fails with 2004 and
    // still leads on to the profile page.
    QTest::newRow("phone without account")
        << loginOf(LoginType_PhoneCode, "+86-13900139000", "123456") << 2004 << Navigator_UpdateProfile;
    QTest::newRow("wrong code") << loginOf(LoginType_PhoneCode, kDemoPhone, "654321") << 2034
                                << Navigator_None;
}

void TestOvLoginStandInSignIn::signIn()
{
    QFETCH(OvLoginInfo, request);
    QFETCH(int, error);
    QFETCH(OvNavigator, navigator);

    m_presenter->startLogin(request);
    // Must hold before first() is called, which requires a list that is not empty.
    QVERIFY(waitForResult());
    const OvLoginResult result = m_view.results.first();
    QCOMPARE(result.errorCode, error);
    QCOMPARE(result.navigator, navigator);
    // Error 0 goes with state 0, every other row with state 3, including the 2004 row that opens a
    // page.
    QCOMPARE(result.loginState, error == 0 ? 0 : 3);
    if (error == 0)
        QCOMPARE(m_presenter->accountDisplayName(), QStringLiteral("演示用户"));
}

// Binding the demo phone is refused as already registered; the code then asked for its account signs it in,
// and the join goes on to the meeting.
void TestOvLoginStandInSignIn::joinVerificationSignsInAfterTheAlreadyRegisteredAnswer()
{
    // The last value is what sets the two requests apart: 2 here, 0 in the one below. The first
    // answer is awaited before the second request, so the two cannot be mixed up.
    m_presenter->model()->sendVerifyCode({Navigator_JoinMeeting_Verify, kDemoPhone, QString(), 2});
    const OvVerificationResult bind = nextVerificationResult();
    QVERIFY(!bind.valid);
    QCOMPARE(bind.errorType, ErrorType_AlreadyRegister);

    m_presenter->model()->sendVerifyCode({Navigator_JoinMeeting_Verify, kDemoPhone, QString(), 0});
    QVERIFY(nextVerificationResult().valid);

    // The join type is not LoginType_Account, so loginOf() puts 123456 into the code.
    m_presenter->startLogin(loginOf(LoginType_JoinMeetingVerify, kDemoPhone, QStringLiteral("123456")));
    QVERIFY(waitForResult());
    QCOMPARE(m_view.results.first().errorCode, 0);
    QCOMPARE(m_view.results.first().navigator, Navigator_MeetingByJoin);
}

void TestOvLoginStandInSignIn::demoSingleSignOnLinkSignsIn_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("error");

    // The links differ only in their code, so the link's form is accepted in both rows and the
    // engine decides.
    QTest::newRow("demo code") << "tamaro://thridauth?code=demo-sso&type=1" << 0;
    QTest::newRow("other code") << "tamaro://thridauth?code=other&type=1" << 2001;
}

void TestOvLoginStandInSignIn::demoSingleSignOnLinkSignsIn()
{
    QFETCH(QString, link);
    QFETCH(int, error);

    // An empty string means that the link was accepted and a login was started. A refused code is
    // reported later, through the view.
    QCOMPARE(m_presenter->startThirdLogin(LoginType_ThirdSSO, link), QString());
    QVERIFY(waitForResult());
    QCOMPARE(m_view.results.first().errorCode, error);
    QCOMPARE(m_view.results.first().navigator, error == 0 ? Navigator_Home : Navigator_None);
}

TAMARO_TEST_MAIN(TestOvLoginStandInSignIn)
#include "tst_ovloginstandinsignin.moc"

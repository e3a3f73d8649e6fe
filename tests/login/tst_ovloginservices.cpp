/*
 * Drives OvLoginModel through a fake engine and checks both ends: the calls that reach m_engine,
 * and the signals the model emits once engine callbacks or adaptor signals come back. A typical
 * test attaches a QSignalSpy, calls the model, compares callsNamed() with the expected arguments,
 * then feeds an answer through play() or emits an adaptor signal directly. init() builds a fresh
 * adaptor and model for each test and data row, so remembered requests do not leak from one to the
 * next. The language is process-wide instead, which is why cleanup() sets it back. Password,
 * code-sent and country-table checks use static functions of the model and need no engine answer.
 */
#include "adaptorfixture.h"
#include "loginfixture.h"
#include "ovloginmodel.h"
#include "rooksdkmetatypes.h"
#include "testenvironment.h"

#include <applanguage.h>
#include <errorcodehelper.h>
#include <ovcloudconfigpresenter.h>

#include <QFontMetrics>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace OvLoginDef;

namespace {
// Builds a step for callbacks that take a plain OvBaseResult. The lambda captures the member
// pointer and the code by value, because the step runs later, after this function has returned.
// The result object lives only for the duration of the callback.
FakeRookSdk::Step baseResult(void (RookSDK::IRookSDKCallbacks::*callback)(const RookSDK::OvBaseResult &),
                             int code)
{
    return [callback, code](RookSDK::IRookSDKCallbacks &c) {
        RookSDK::OvBaseResult result;
        result.code = code;
        (c.*callback)(result);
    };
}

// Expected messages come from the same helper for a given code, so the tests check which code the
// model chose to describe and do not depend on the wording.
QString servicesError(int code)
{
    return ErrorCodeHelper::instance()->loginErrorDescription(code);
}

// The visible text of a label's HTML, one entry per line.
QStringList visibleLines(QString html)
{
    // Line breaks have to become newlines before the tags are stripped: the next pattern matches
    // <br/> as well and would merge the lines. Only this exact spelling counts as a break.
    html.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Text without a break gives a list of one entry, which the width test relies on for its
    // single-line case. Entities such as &amp; are not decoded here.
    return html.split(QLatin1Char('\n'));
}
} // namespace

// QObject has to stay the first base, as moc requires. Qt Test runs the private slots in the order
// of declaration and calls a slot once per row when a slot of the same name plus _data exists; a
// helper such as play() therefore must not be a private slot.
class TestOvLoginServices : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void passwordRule_data();
    void passwordRule();
    void codeSentTextShortensLongTargets_data();
    void codeSentTextShortensLongTargets();
    void sendingACodeGoesByPageAndTarget_data();
    void sendingACodeGoesByPageAndTarget();
    void checkingACodeDropsThePlusOfRegistrations();
    void incompleteRequestsAreDropped();
    void sentCodeOfAResetStartsTheEnterpriseCheck();
    void compositeCodesMarkTheCodeInput_data();
    void compositeCodesMarkTheCodeInput();
    void registrationErrorsMarkTheirInput_data();
    void registrationErrorsMarkTheirInput();
    void registrationSendsTheProfile();
    void changePasswordResultTranslatesNumericMessages_data();
    void changePasswordResultTranslatesNumericMessages();
    void twoEnterpriseChecksAnswerOnce();
    void enterpriseCheckAfterALoginDemandsANewPassword();
    void dualVerificationDetails_data();
    void dualVerificationDetails();
    void ssoAndCompanies();
    void countryTableOrderAndNames_data();
    void countryTableOrderAndNames();
    void builtInCountryTable();
    void agreementTextFitsTheWidth_data();
    void agreementTextFitsTheWidth();
    void agreementAddressesCannotBreakTheMarkup();

private:
    void play(const QVector<FakeRookSdk::Step> &steps);

    // Holds the raw adaptor pointer it was built with, so it must be destroyed before the adaptor
    // stops.
    std::unique_ptr<OvLoginModel> m_model;
};

void TestOvLoginServices::initTestCase()
{
    useTemporaryHome();
    // Signal spies keep arguments as QVariant. These types must be registered before the first spy
    // is created, or value<T>() could not get the structures back.
    qRegisterMetaType<OvLoginResult>();
    qRegisterMetaType<OvVerificationResult>();
    qRegisterMetaType<OvBaseError>();
    qRegisterMetaType<RookSDK::OvSSOInfo>();
    qRegisterMetaType<OvChangePasswordResult>();
}

void TestOvLoginServices::init()
{
    // The adaptor comes first because the model's constructor takes its pointer.
    startAdaptor();
    m_model = std::make_unique<OvLoginModel>(m_adaptor.get(), nullptr);
    // Forgets whatever was recorded during start-up. Tests compare exact call counts, even the
    // number of log calls, so the record has to begin empty.
    m_engine->clearCalls();
}

void TestOvLoginServices::cleanup()
{
    // Reverse order of init(): the model goes while its adaptor still exists.
    m_model.reset();
    stopAdaptor();
    // Runs after failed tests too, so a test that switched to en_US and returned early cannot
    // spoil the Chinese texts expected by the following ones.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

void TestOvLoginServices::play(const QVector<FakeRookSdk::Step> &steps)
{
    // The steps run on a worker thread, so their effects on objects of the test thread wait as
    // posted events. Delivering these here lets callers read their spies right after play()
    // without spinning an event loop.
    m_engine->playOnWorkerThread(steps);
    QCoreApplication::sendPostedEvents();
}

// Without the special-character rule a password needs 8 to 16 characters with an upper-case
// letter, a lower-case letter and a digit. Each failing row is meant to break one condition, so
// that a failure points at the condition that changed.
void TestOvLoginServices::passwordRule_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("requireSpecial");
    QTest::addColumn<bool>("valid");
    QTest::newRow("7 characters") << "Abcdef1" << false << false;
    QTest::newRow("8 characters") << "Abcdef12" << false << true;
    // Same password as the row above, which passes; only the flag differs.
    QTest::newRow("8 without a special one, rule on") << "Abcdef12" << true << false;
    QTest::newRow("16 characters") << "Abcdefgh12345678" << false << true;
    QTest::newRow("17 characters") << "Abcdefgh123456789" << false << false;
    QTest::newRow("33 characters") << QString("Ab1").repeated(11) << false << false;
    QTest::newRow("no upper case") << "abcdef12" << false << false;
    QTest::newRow("no lower case") << "ABCDEF12" << false << false;
    QTest::newRow("no digit") << "Abcdefgh" << false << false;
    // Eight characters with both cases and a digit, so the row can only fail because '<' does not
    // count as special.
    QTest::newRow("special not in the list") << "Abcdef1<" << true << false;
    QTest::newRow("blank is no special") << "Abcdef1 " << true << false;
    // The only capital is a full-width one. QChar::isUpper() would accept it, so this row holds
    // the rule to ASCII letters.
    QTest::newRow("full-width letters") << QString::fromUtf8("Ａbcdefg1") << false << false;
    const QString specials = QStringLiteral("-().&@?'\"#,/+!$%*~`^=_{}|[];:\\");
    // Guards the literal with its escaped quote and backslashes. If the count is off, the function
    // returns here and none of the rows per special character are added.
    QCOMPARE(specials.size(), 30);
    // One row per character. "Abcdef1" has 7 characters, so the added one supplies both the
    // required length and the special character.
    for (const QChar c : specials)
        QTest::newRow(qPrintable(QStringLiteral("special ") + c))
            << (QStringLiteral("Abcdef1") + c) << true << true;
}

void TestOvLoginServices::passwordRule()
{
    QFETCH(QString, password);
    QFETCH(bool, requireSpecial);
    QFETCH(bool, valid);
    QCOMPARE(OvLoginModel::isValidLoginPassword(password, requireSpecial), valid);
}

void TestOvLoginServices::codeSentTextShortensLongTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("shown");
    QTest::newRow("22 characters, whole") << "abcdefghij@klmnopq.com"
                                          << "abcdefghij@klmnopq.com";
    QTest::newRow("23 characters, shortened") << "abcdefghijk@lmnopq.comx"
                                              << "abcdefghijk...lmnopq.comx";
    QTest::newRow("phone") << "+86-13812345678"
                           << "+86-13812345678";
}

void TestOvLoginServices::codeSentTextShortensLongTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, shown);
    QCOMPARE(OvLoginModel::codeSentText(target), QStringLiteral("已向 %1 发送验证码信息").arg(shown));
}

// The page and the form of the target decide together: an e-mail address is accepted on the reset
// page with device 1, but on the registration page only a phone number leads to a request, with
// device 0.
void TestOvLoginServices::sendingACodeGoesByPageAndTarget_data()
{
    QTest::addColumn<int>("navigator");
    QTest::addColumn<QString>("target");
    QTest::addColumn<qlonglong>("device"); // -1: no request, the model answers itself
    QTest::newRow("reset by e-mail") << int(Navigator_ForgetPasswordByEmail) << "a@b.cn" << 1LL;
    QTest::newRow("phone") << int(Navigator_Register) << "+86-13812345678" << 0LL;
    QTest::newRow("no phone") << int(Navigator_Register) << "a@b.cn" << -1LL;
}

void TestOvLoginServices::sendingACodeGoesByPageAndTarget()
{
    QFETCH(int, navigator);
    QFETCH(QString, target);
    QFETCH(qlonglong, device);
    // The spy has to exist before the call, because a refusal is emitted inside sendVerifyCode()
    // itself and is checked below without any event processing.
    QSignalSpy results(m_model.get(), &OvLoginModel::sigVerificationCodeResult);
    OvVerificationInfo info{OvNavigator(navigator), target, QString(), 1};
    m_model->sendVerifyCode(info);
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("sendVerifyCode"));
    // A refused target never reaches the engine. The model answers with an invalid result that
    // names the page of the request and carries the text of code 2030.
    if (device < 0) {
        QVERIFY(calls.isEmpty());
        QCOMPARE(results.size(), 1);
        const auto result = results.first().first().value<OvVerificationResult>();
        QVERIFY(!result.valid);
        QCOMPARE(int(result.navigator), navigator);
        QCOMPARE(result.message, servicesError(2030));
        return;
    }
    QCOMPARE(calls.size(), 1);
    // The target goes out as UTF-8 exactly as entered, so "+86-13812345678" keeps its plus and
    // hyphen here, unlike in the kind 2 check tested next.
    QCOMPARE(calls.first().args, (QVariantList{target.toUtf8(), QByteArray(), 1LL, device}));
}

void TestOvLoginServices::checkingACodeDropsThePlusOfRegistrations()
{
    // Both checks name the same page and number; the last field makes the difference. With 2 the
    // number is sent as "8613812345678", with 0 the plus stays. The codes 11 and 22 tell the two
    // calls apart.
    m_model->checkVerifyCode({Navigator_Register, QStringLiteral("+8613812345678"), QStringLiteral("11"), 2});
    m_model->checkVerifyCode({Navigator_Register, QStringLiteral("+8613812345678"), QStringLiteral("22"), 0});
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("checkVerifyCode"));
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).args, (QVariantList{QByteArray("8613812345678"), QByteArray("11")}));
    QCOMPARE(calls.at(1).args, (QVariantList{QByteArray("+8613812345678"), QByteArray("22")}));

    QSignalSpy results(m_model.get(), &OvLoginModel::sigVerificationCodeResult);
    // One engine answer yields one result, although two checks were sent. The operation flag is
    // true for the answer to a check and false for the answer to a send, so a receiver can tell
    // them apart on the shared signal.
    play({baseResult(&RookSDK::IRookSDKCallbacks::onCheckVerifyCodeResult, 2034)});
    QCOMPARE(results.size(), 1);
    const auto result = results.first().first().value<OvVerificationResult>();
    QVERIFY(!result.valid);
    QVERIFY(result.operation);
    QCOMPARE(result.navigator, Navigator_Register);
    QCOMPARE(result.message, servicesError(2034));
}

// Five requests, each lacking something required: a check without code, a check without number, a
// send without target, a kind 1 profile without password and a kind 2 profile without code.
void TestOvLoginServices::incompleteRequestsAreDropped()
{
    m_model->checkVerifyCode({Navigator_Register, QStringLiteral("+8613812345678"), QString(), 0});
    m_model->checkVerifyCode({Navigator_Register, QString(), QStringLiteral("11"), 0});
    m_model->sendVerifyCode({Navigator_ForgetPasswordByEmail, QString(), QString(), 1});
    OvProfileInfo profile;
    profile.profileKind = 1;
    profile.phone = QStringLiteral("13812345678");
    profile.name = QStringLiteral("张三");
    m_model->startUpdateProfile(profile); // no password
    // The profile is reused and still has no password. What kind 2 misses is the code;
    // registrationSendsTheProfile() shows kind 2 going through with an empty password.
    profile.profileKind = 2;
    m_model->startUpdateProfile(profile); // no code
    QStringList requests;
    for (const FakeCall &call : m_engine->calls()) {
        if (call.name != QLatin1String("log")) // the refusals are logged through the engine
            requests << call.name;
    }
    QVERIFY2(requests.isEmpty(), qPrintable(requests.join(',')));
    // One log entry per refusal: this shows that all five requests were turned down with a trace.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("log")).size(), 5);
}

void TestOvLoginServices::sentCodeOfAResetStartsTheEnterpriseCheck()
{
    QSignalSpy results(m_model.get(), &OvLoginModel::sigVerificationCodeResult);
    m_model->sendVerifyCode(
        {Navigator_ForgetPasswordByPhone, QStringLiteral("+86-13812345678"), QString(), 1});
    // Code 0 is success. The result message is built from the target of the remembered request, as
    // the callback itself carries only a code.
    play({baseResult(&RookSDK::IRookSDKCallbacks::onSendVerifyCodeShortMessageResult, 0)});
    QCOMPARE(results.size(), 1);
    const auto result = results.first().first().value<OvVerificationResult>();
    QVERIFY(result.valid);
    QVERIFY(!result.operation);
    QCOMPARE(result.message, OvLoginModel::codeSentText(QStringLiteral("+86-13812345678")));
    // Nobody in this test asked for the enterprise configuration; the model requested it by itself
    // once the code of the reset page had been sent.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getEnterpriseConfig")).size(), 1);

    // Counterpart on another page with a failing answer: 2032 is reported as
    // ErrorType_AlreadyRegister, and the count of enterprise requests stays at 1.
    m_model->sendVerifyCode({Navigator_JoinMeeting_Verify, QStringLiteral("+86-13812345678"), QString(), 0});
    play({baseResult(&RookSDK::IRookSDKCallbacks::onSendVerifyCodeShortMessageResult, 2032)});
    const auto refused = results.last().first().value<OvVerificationResult>();
    QVERIFY(!refused.valid);
    QCOMPARE(refused.errorType, ErrorType_AlreadyRegister);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getEnterpriseConfig")).size(), 1);
}

// An error either points at the code input or is general, never both in these rows: 2034 gives
// ErrorType_VerifyCode with general 0, while 2036, in the middle of the same number range, gives
// error type 0 with general 1.
void TestOvLoginServices::compositeCodesMarkTheCodeInput_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("errorType");
    QTest::addColumn<int>("general");
    for (int code : {2033, 2034, 2035, 2037, 2038})
        QTest::newRow(qPrintable(QString::number(code))) << code << int(ErrorType_VerifyCode) << 0;
    QTest::newRow("2036") << 2036 << 0 << 1;
    QTest::newRow("2001") << 2001 << 0 << 1;
}

void TestOvLoginServices::compositeCodesMarkTheCodeInput()
{
    QFETCH(int, code);
    QFETCH(int, errorType);
    QFETCH(int, general);
    QSignalSpy errors(m_model.get(), &OvLoginModel::sigBaseError);
    play({baseResult(&RookSDK::IRookSDKCallbacks::onAuthCompositeResult, code)});
    QCOMPARE(errors.size(), 1);
    const auto error = errors.first().first().value<OvBaseError>();
    QCOMPARE(int(error.errorType), errorType);
    QCOMPARE(error.general, general);
    // No request preceded the answer in this test, and the error names no page.
    QCOMPARE(error.navigator, Navigator_None);
    QCOMPARE(error.message, servicesError(code));
}

// Password, name and e-mail codes each mark their own input. A code without an input, such as
// 10010, gives error type 0 and still leaves general at 0, which differs from the composite
// results above.
void TestOvLoginServices::registrationErrorsMarkTheirInput_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("errorType");
    QTest::newRow("3080") << 3080 << int(ErrorType_Password);
    QTest::newRow("2013") << 2013 << int(ErrorType_Password);
    QTest::newRow("3069") << 3069 << int(ErrorType_Name);
    QTest::newRow("1000010") << 1000010 << int(ErrorType_Name);
    QTest::newRow("600001") << 600001 << int(ErrorType_Email);
    QTest::newRow("10010") << 10010 << 0;
}

void TestOvLoginServices::registrationErrorsMarkTheirInput()
{
    QFETCH(int, code);
    QFETCH(int, errorType);
    QSignalSpy errors(m_model.get(), &OvLoginModel::sigBaseError);
    // This step passes an OvNewRegisterResult, whereas baseResult() only serves callbacks taking
    // an OvBaseResult.
    play({[code](RookSDK::IRookSDKCallbacks &c) {
        RookSDK::OvNewRegisterResult result;
        result.code = code;
        c.onRegisterNewUserError(result);
    }});
    QCOMPARE(errors.size(), 1);
    const auto error = errors.first().first().value<OvBaseError>();
    QCOMPARE(int(error.errorType), errorType);
    QCOMPARE(error.general, 0);
    QCOMPARE(error.message, servicesError(code));
}

void TestOvLoginServices::registrationSendsTheProfile()
{
    // The join information is set first because a kind 2 registration sends its display name in
    // place of the name in the profile: the engine gets "会议名", not "张三".
    OvJoinMeetingInfo join;
    join.displayName = QStringLiteral("会议名");
    m_model->setJoinMeetingInfo(join);
    OvProfileInfo profile;
    profile.profileKind = 2;
    profile.phone = QStringLiteral("+86-13812345678");
    profile.verifyCode = QStringLiteral("123456");
    profile.name = QStringLiteral("张三");
    profile.email = QStringLiteral("z@b.cn");
    m_model->startUpdateProfile(profile);
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("newUserRegistration"));
    QCOMPARE(calls.size(), 1);
    // Only the first five arguments are compared: e-mail, phone, name, an empty password and the
    // code.
    QCOMPARE(calls.first().args.mid(0, 5),
             (QVariantList{QByteArray("z@b.cn"), QByteArray("+86-13812345678"), QString("会议名").toUtf8(),
                           QByteArray(), QByteArray("123456")}));
    QCOMPARE(m_model->loginInfo().loginType, LoginType_JoinMeetingVerify);
    // The login information is filled in along with the registration. Its account is the number
    // after the hyphen, so "+86-13812345678" becomes "13812345678", while the engine received the
    // full form.
    QCOMPARE(m_model->loginInfo().account, QStringLiteral("13812345678"));

    // Same profile as kind 0, now with a password. The name comes from the profile this time, and
    // the e-mail is left out although the field is still set. The login type changes to
    // LoginType_Account.
    profile.profileKind = 0;
    profile.password = QStringLiteral("Abcdef12");
    m_model->startUpdateProfile(profile);
    const FakeCall second = m_engine->callsNamed(QStringLiteral("newUserRegistration")).last();
    QCOMPARE(second.args.at(0).toByteArray(), QByteArray()); // no e-mail for kind 0
    QCOMPARE(second.args.at(2).toByteArray(), QString("张三").toUtf8());
    QCOMPARE(m_model->loginInfo().loginType, LoginType_Account);
}

void TestOvLoginServices::changePasswordResultTranslatesNumericMessages_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("errorMsg");
    QTest::addColumn<QString>("message");
    // Qt Test calls this function before init() runs for the rows, so the text is looked up in the
    // language that was set at that moment, not by anything init() does.
    QTest::newRow("numeric failure") << false << "2013" << servicesError(2013);
    QTest::newRow("worded failure") << false << "密码太弱"
                                    << "密码太弱";
    // "0" is numeric too, yet a successful change passes it on untranslated; only failures are
    // looked up.
    QTest::newRow("success keeps the text") << true << "0"
                                            << "0";
}

void TestOvLoginServices::changePasswordResultTranslatesNumericMessages()
{
    QFETCH(bool, success);
    QFETCH(QString, errorMsg);
    QFETCH(QString, message);
    OvChangePassword request;
    request.navigator = Navigator_ModifyUserPassword;
    request.account = QStringLiteral("zhang");
    request.newPassword = QStringLiteral("Newpass12");
    // The request has to come first: the adaptor's signal carries just a flag and a text, and the
    // model adds the page and the new password from the request it remembers.
    m_model->changePassword(request);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("changePassword")).size(), 1);
    QSignalSpy results(m_model.get(), &OvLoginModel::sigChangePasswordResult);
    // Emitted straight on the adaptor from the test thread, so the model's answer is there at once
    // and play() is not needed.
    emit m_adaptor->sigPasswordChange(success, errorMsg);
    QCOMPARE(results.size(), 1);
    const auto result = results.first().first().value<OvChangePasswordResult>();
    QCOMPARE(result.valid, success);
    QCOMPARE(result.navigator, Navigator_ModifyUserPassword);
    QCOMPARE(result.newPassword, QStringLiteral("Newpass12"));
    QCOMPARE(result.message, message);
}

void TestOvLoginServices::twoEnterpriseChecksAnswerOnce()
{
    QSignalSpy changes(m_model.get(), &OvLoginModel::sigEnhancePasswordChanged);
    // Both requests reach the engine, but they share one answer. If every request added its own
    // handler connection, the first answer would be signalled twice and the count below would be
    // 2.
    m_model->requestEnterpriseConfig(QStringLiteral("a"), false);
    m_model->requestEnterpriseConfig(QStringLiteral("b"), false);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getEnterpriseConfig")).size(), 2);
    play({[](RookSDK::IRookSDKCallbacks &c) { c.onGetEnterpriseConfigResult(true); }});
    QCOMPARE(changes.size(), 1);
    QVERIFY(m_model->isEnhancePassword());
    // The answer disconnected the handler: a late second answer changes nothing.
    play({[](RookSDK::IRookSDKCallbacks &c) { c.onGetEnterpriseConfigResult(false); }});
    QCOMPARE(changes.size(), 1);
}

void TestOvLoginServices::enterpriseCheckAfterALoginDemandsANewPassword()
{
    QSignalSpy results(m_model.get(), &OvLoginModel::sigLoginResult);
    OvLoginInfo request;
    request.account = QStringLiteral("zhang");
    request.password = QStringLiteral("Oldpass12");
    m_model->startLogin(request);
    // This login outcome makes the model ask for the enterprise configuration by itself; the
    // answer is played separately below.
    LoginSteps::play(*m_engine, {QStringLiteral("out:3080")});
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getEnterpriseConfig")).size(), 1);
    // The login may already have produced results, so the test counts from here and expects
    // exactly one more.
    const int before = results.size();
    play({[](RookSDK::IRookSDKCallbacks &c) { c.onGetEnterpriseConfigResult(true); }});
    QCOMPARE(results.size(), before + 1);
    const auto result = results.last().first().value<OvLoginResult>();
    // A positive enterprise answer turns into a login result that leads to the password page. Its
    // message is empty, so the receiver has to go by ErrorType_EnhancePassword.
    QCOMPARE(result.navigator, Navigator_ModifyUserPassword);
    QCOMPARE(result.errorType, ErrorType_EnhancePassword);
    QVERIFY(result.message.isEmpty());
    // Account and old password are carried over from the login request, so the password page need
    // not ask for them. The same answer also sets the shared inEnterprise flag of the adaptor.
    const OvChangePassword stored = m_model->changePasswordInfo();
    QCOMPARE(stored.navigator, Navigator_None);
    QCOMPARE(stored.account, QStringLiteral("zhang"));
    QCOMPARE(stored.oldPassword, QStringLiteral("Oldpass12"));
    QVERIFY(stored.enhancePassword);
    QVERIFY(m_adaptor->inEnterprise.load());
}

// The account in the JSON detail comes first and is split at the hyphen. Without one, or if the
// detail is not JSON at all, the account of the login is used. The area code falls back to "+86"
// when the detail supplies none.
void TestOvLoginServices::dualVerificationDetails_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("areaCode");
    QTest::addColumn<QString>("phone");
    QTest::newRow("area code and number") << R"({"account":"+852-61234567"})"
                                          << "x"
                                          << "+852"
                                          << "61234567";
    QTest::newRow("no account, plain login") << R"({"other":1})"
                                             << "13812345678"
                                             << "+86"
                                             << "13812345678";
    // Of a login account only the part after the hyphen is used: "+1-5551234" gives the number
    // 5551234, with the default area code.
    QTest::newRow("no account, login with hyphen") << "{}"
                                                   << "+1-5551234"
                                                   << "+86"
                                                   << "5551234";
    QTest::newRow("number without area code") << R"({"account":"13812345678"})"
                                              << "x"
                                              << "+86"
                                              << "13812345678";
    QTest::newRow("not JSON") << "<html>"
                              << "zhang"
                              << "+86"
                              << "zhang";
}

void TestOvLoginServices::dualVerificationDetails()
{
    QFETCH(QString, detail);
    QFETCH(QString, account);
    QFETCH(QString, areaCode);
    QFETCH(QString, phone);
    OvLoginInfo request;
    request.loginType = LoginType_ThirdSSO; // the engine is not asked for anything the test checks
    request.account = account;
    request.password = QStringLiteral("pw");
    // The login comes before the detail is stored, because the fallback account and the password
    // in the result are taken from it.
    m_model->startLogin(request);
    m_model->storeDualVerificationInfo(detail);
    const OvDualVerificationInfo info = m_model->dualVerificationInfo();
    QCOMPARE(info.areaCode, areaCode);
    QCOMPARE(info.phone, phone);
    QCOMPARE(info.password, QStringLiteral("pw"));
}

void TestOvLoginServices::ssoAndCompanies()
{
    QSignalSpy sso(m_model.get(), &OvLoginModel::sigSSOInfoChanged);
    QSignalSpy errors(m_model.get(), &OvLoginModel::sigBaseError);
    m_model->findSSOInfoWithEmail(QStringLiteral("a@b.cn"));
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getSSOInfoWithEmail")).first().args,
             QVariantList{QByteArray("a@b.cn")});
    RookSDK::OvSSOInfo info;
    info.domain = "b.cn";
    // The error text decides: empty means the information is valid and is passed on. The second
    // emit has a text and becomes an error, so each spy ends up with exactly one entry. The text
    // itself is not forwarded.
    emit m_adaptor->sigGetSSOInfo(info, QString());
    emit m_adaptor->sigGetSSOInfo(RookSDK::OvSSOInfo(), QStringLiteral("not found"));
    QCOMPARE(sso.size(), 1);
    QCOMPARE(errors.size(), 1);
    const auto error = errors.first().first().value<OvBaseError>();
    QCOMPARE(error.navigator, Navigator_OtherLogin_SSO);
    QCOMPARE(error.errorType, ErrorType_SSOError);
    QVERIFY(error.message.isEmpty());

    QSignalSpy companies(m_model.get(), &OvLoginModel::sigThirdCompanyInfoChanged);
    // While no list is known, each query returns empty and sends a new request, hence two calls
    // for two queries.
    QVERIFY(m_model->thirdCompanyList().isEmpty());
    QVERIFY(m_model->thirdCompanyList().isEmpty());
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getThirdLoginCompanyInfo")).size(), 2);
    std::vector<RookSDK::OvThirdPlatformInfo> list(2);
    list[0].name = "甲";
    list[1].name = "乙";
    emit m_adaptor->sigGetThirdCompanyInfo(list);
    QCOMPARE(companies.size(), 1);
    // Once the list has arrived it is answered from memory; the call count below stays at 2.
    const QList<RookSDK::OvThirdPlatformInfo> known = m_model->thirdCompanyList();
    QCOMPARE(known.size(), 2);
    QCOMPARE(QString::fromUtf8(known.at(1).name.c_str()), QStringLiteral("乙"));
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getThirdLoginCompanyInfo")).size(), 2);
}

// The expected order is the same for each language, since the rows are sorted by pinyin and not by
// the name shown.
void TestOvLoginServices::countryTableOrderAndNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("simplified") << "zh_CN" << QStringList{"阿富汗", "德国", "中国"};
    QTest::newRow("traditional") << "zh_TW" << QStringList{"阿富汗", "德國", "中國"};
    QTest::newRow("english") << "en_US" << QStringList{"Afghanistan", "Germany", "China"};
}

void TestOvLoginServices::countryTableOrderAndNames()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    // The rows arrive in reverse order and with uneven spelling. "Deguo" has a capital, which
    // would precede "afuhan" in a case-sensitive comparison, so sorting has to ignore case. The
    // codes come with and without a plus: "86" becomes "+86", and "+49" does not get a second one.
    const QByteArray table = R"([
        {"id":"1","csName":"中国","ctName":"中國","enName":"China","code":"86","pinyin":"zhongguo"},
        {"id":"2","csName":"德国","ctName":"德國","enName":"Germany","code":"+49","pinyin":"Deguo"},
        {"id":"3","csName":"阿富汗","ctName":"阿富汗","enName":"Afghanistan","code":"93","pinyin":"afuhan"}
    ])";
    const QList<OvCountryInfo> countries = OvLoginModel::countriesFromTable(table, language);
    QStringList shown;
    QStringList codes;
    for (const OvCountryInfo &country : countries) {
        shown << country.name;
        codes << country.code;
    }
    QCOMPARE(shown, names);
    QCOMPARE(codes, (QStringList{"+93", "+49", "+86"}));
    // An unreadable table gives an empty list.
    QVERIFY(OvLoginModel::countriesFromTable("not json", language).isEmpty());
}

void TestOvLoginServices::builtInCountryTable()
{
    QList<OvCountryInfo> countries;
    m_model->countryList(countries);
    QCOMPARE(countries.size(), 227);
    for (const OvCountryInfo &country : qAsConst(countries)) {
        // Each code must be a plus followed by digits only, the same form countriesFromTable()
        // produces.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\+\\d+$")).match(country.code).hasMatch(),
                 qPrintable(country.code));
        QVERIFY(!country.name.isEmpty());
    }
    bool hasChina = false;
    for (const OvCountryInfo &country : qAsConst(countries))
        hasChina =
            hasChina || (country.name == QStringLiteral("中国") && country.code == QStringLiteral("+86"));
    QVERIFY(hasChina);
    // The cache answers the second time, also after a language change.
    setCurrentAppLanguage(QStringLiteral("en_US"));
    QList<OvCountryInfo> again;
    m_model->countryList(again);
    QCOMPARE(again.first().name, countries.first().name);
}

// Widths in pixels: 2000 leaves room for one line, 120 forces breaks, and 50 forces even more of
// them in the variant that confirms reading.
void TestOvLoginServices::agreementTextFitsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("read");
    QTest::newRow("wide") << 2000 << false;
    QTest::newRow("narrow") << 120 << false;
    QTest::newRow("very narrow, read") << 50 << true;
}

void TestOvLoginServices::agreementTextFitsTheWidth()
{
    QFETCH(int, width);
    QFETCH(bool, read);
    // The model wraps with the same metrics that measure the lines below; different fonts would
    // make the width check meaningless.
    const QFontMetrics metrics(QFont(QStringLiteral("Sans"), 12));
    QString html;
    if (read)
        m_model->readAgreementText(width, metrics, html);
    else
        m_model->privacyAgreementText(width, metrics, html);
    QVERIFY(html.startsWith(QStringLiteral("<html><head/><body><p> ")));
    const QString leadIn = read ? QStringLiteral("我已阅读并同意") : QStringLiteral("请先同意");
    // Joining the lines and dropping the blanks removes all traces of wrapping, so the text must
    // come out complete and in order wherever it was broken.
    QString visible = visibleLines(html).join(QString());
    visible.remove(QLatin1Char(' '));
    QCOMPARE(visible, leadIn + QStringLiteral("《服务协议》和《隐私政策》"));
    const QStringList lines = visibleLines(html);
    if (width >= 2000)
        QCOMPARE(lines.size(), 1);
    // Blanks are removed before measuring, so only the visible characters of a line count against
    // the width.
    for (QString line : lines) {
        line = line.trimmed();
        line.remove(QLatin1Char(' '));
        // A single character wider than the width still gets its own line.
        QVERIFY2(metrics.horizontalAdvance(line) <= width || line.size() == 1, qPrintable(line));
    }
}

void TestOvLoginServices::agreementAddressesCannotBreakTheMarkup()
{
    RookSDK::OvCloudConfigResult result;
    // The custom raw-string delimiter is necessary because the JSON contains )" after x(, which
    // would end a plain raw string early. The backslashes stay in the text and are JSON escapes
    // for the quotes.
    const QByteArray json = R"json({"license":{"serviceLicenseUrl":"https://s.example/\" onclick=\"x()",
        "privacyLicenseUrl":"https://p.example/?a=1&b=<2>"}})json";
    result.json = RookSDK::OvString(json.constData(), std::size_t(json.size()));
    emit RookSdkAdaptor::getInstance()->sigCloudConfigResult(result);
    // The presenter returns the address unescaped, quotes included. Escaping is therefore up to
    // the agreement text, which the following checks cover.
    QCOMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("serviceLicenseUrl")),
             QStringLiteral("https://s.example/\" onclick=\"x()"));
    QString html;
    m_model->privacyAgreementText(2000, QFontMetrics(QFont()), html);
    QVERIFY(!html.contains(QStringLiteral("\" onclick")));
    // A quote becomes &quot;, so the whole address stays inside the href attribute. In the same
    // way "?a=1&b=<2>" turns into "?a=1&amp;b=&lt;2&gt;".
    QVERIFY(html.contains(QStringLiteral("href=\"https://s.example/&quot; onclick=&quot;x()\"")));
    QVERIFY(html.contains(QStringLiteral("href=\"https://p.example/?a=1&amp;b=&lt;2&gt;\"")));
}

TAMARO_TEST_MAIN(TestOvLoginServices)
#include "tst_ovloginservices.moc"

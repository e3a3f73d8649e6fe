/*
 * Places OvLoginPresenter between a recording view and the recording engine and checks both
 * directions: links, passwords, profiles and SSO searches going in must cause the right engine
 * request or a refusal, and answers of the model must arrive at the view. init() builds a new
 * adaptor and presenter for each row, empties the view and attaches it; cleanup() removes the
 * presenter before the adaptor. UIConfig and OvCache are singletons shared by all rows, so tests
 * that change server, ports or the allow-list write the old values back.
 */
#include "adaptorfixture.h"
#include "iloginview.h"
#include "loginfixture.h"
#include "ovloginmodel.h"
#include "ovloginpresenter.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <uiconfig.h>
#include <utils.h>

#include <QtTest>

using namespace OvLoginDef;

namespace {
// Keeps what the presenter sends. Each answer adds one word to a single list, so one comparison
// checks both which callbacks ran and in which order; login results and errors are also kept whole
// for their fields.
class PresenterTestView : public ILoginView
{
public:
    void navigation(OvNavigator navigator, const QVariant &) override { navigations << int(navigator); }
    void onLoginResult(const OvLoginResult &result) override { results << result; }
    void onVerificationCodeResult(const OvVerificationResult &) override { answers << "code"; }
    void onBaseError(const OvBaseError &error) override
    {
        answers << "error";
        errors << error;
    }
    void onThirdCompanyInfoChanged() override { answers << "companies"; }
    void onSSOInfo(const RookSDK::OvSSOInfo &) override { answers << "sso"; }
    void onChangePasswordResult(const OvChangePasswordResult &) override { answers << "password"; }
    void onEnhancePasswordChanged(bool) override { answers << "enhance"; }
    QList<int> navigations;
    QList<OvLoginResult> results;
    QStringList answers;
    QList<OvBaseError> errors;
};
} // namespace

class TestOvLoginPresenter : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wakeUpLinksCallTheEngine_data();
    void wakeUpLinksCallTheEngine();
    void authorisationLinkSignsInAfterADelay_data();
    void authorisationLinkSignsInAfterADelay();
    void thirdLoginLinkValuesAreDecoded_data();
    void thirdLoginLinkValuesAreDecoded();
    void linkServerIsTakenOnlyWhenAllowed_data();
    void linkServerIsTakenOnlyWhenAllowed();
    void linkPortIsTakenOnlyWhenItIsOne_data();
    void linkPortIsTakenOnlyWhenItIsOne();
    void displayNamesAreCleaned_data();
    void displayNamesAreCleaned();
    void finishedMeetingLeadsHomeAndDropsTheLink();
    void resultsReachTheViewUntilItIsDetached();
    void modelAnswersReachTheView();
    void passwordChecks_data();
    void passwordChecks();
    void passwordRequests_data();
    void passwordRequests();
    void profileRequests_data();
    void profileRequests();
    void ssoSearchesAskOnlyForTheirKindOfText_data();
    void ssoSearchesAskOnlyForTheirKindOfText();

private:
    std::unique_ptr<OvLoginPresenter> m_presenter;
    // A value member, so it outlives the presenter, which holds just its address.
    PresenterTestView m_view;
};

void TestOvLoginPresenter::initTestCase()
{
    useTemporaryHome();
}

void TestOvLoginPresenter::init()
{
    startAdaptor();
    m_presenter = std::make_unique<OvLoginPresenter>(nullptr, m_adaptor.get());
    // Assigning an empty view clears the records of the previous row while the address stays the
    // same.
    m_view = PresenterTestView();
    m_presenter->setView(&m_view);
    // Calls made while adaptor and presenter were set up must not count as calls caused by a link.
    m_engine->clearCalls();
    // Links can change server and ports in this singleton, so each row begins by resetting it.
    UIConfig::instance()->reset();
}

void TestOvLoginPresenter::cleanup()
{
    // The presenter was given a plain pointer to the adaptor and has to go first.
    m_presenter.reset();
    stopAdaptor();
}

// The "started" column is expected twice, as the return value of handleAwakeEvent() and from
// hasStartedLogin(). Rows with false leave call and arguments empty, because no login request may
// go out.
void TestOvLoginPresenter::wakeUpLinksCallTheEngine_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVariantList>("arguments");

    // The engine must get the link texts as byte arrays, plus withMcuDetect false, which no link
    // here mentions.
    const QVariantMap token{{"loginPath", QByteArray("/login")},
                            {"token", QByteArray("T1")},
                            {"withMcuDetect", false},
                            {"loginType", QByteArray("login")}};
    // Shared start of the token links; the rows append what differs. A number turns the login into
    // a join, but the engine request stays the same.
    const QString tokenLink =
        QStringLiteral("tamaro://joinmeeting?loginToken=T1&loginPath=/login&loginType=login");
    QTest::newRow("token login") << tokenLink + "&userName=zhang" << true << "login"
                                 << QVariantList{QByteArray("zhang"), token};
    QTest::newRow("token join without a name") << tokenLink + "&userName=zhang&number=100200300" << true
                                               << "login" << QVariantList{QByteArray("zhang"), token};
    // With no userName in the link, the name of the home directory serves as the account.
    QTest::newRow("token join without a user name")
        << tokenLink + "&number=100200300" << true << "login" << QVariantList{homeDirName().toUtf8(), token};
    QTest::newRow("token join through the other host")
        << QStringLiteral(
               "tamaro://wxworklocal?loginToken=T1&loginPath=/login&loginType=login&number=1&userName=a")
        << true << "login" << QVariantList{QByteArray("a"), token};
    // Complete case: both ids, a display name and a number. The two rows after it leave out the
    // name or the number, and either gap alone refuses the link.
    QTest::newRow("external ids join")
        << "tamaro://joinmeeting?externalId=ENT&externalUserId=U7&displayName=Li&number=100200300" << true
        << "loginWithExtId" << QVariantList{QByteArray("ENT"), QByteArray("U7"), QByteArray("Li"), false};
    QTest::newRow("external ids without a name")
        << "tamaro://joinmeeting?externalId=ENT&externalUserId=U7&number=100200300" << false << QString()
        << QVariantList();
    QTest::newRow("external ids without a number")
        << "tamaro://joinmeeting?externalId=ENT&externalUserId=U7&displayName=Li" << false << QString()
        << QVariantList();
    // The engine gets the userName, "guest", and not the displayName "Li".
    QTest::newRow("anonymous join") << "tamaro://joinmeeting?number=100200300&displayName=Li&userName=guest"
                                    << true << "anomousLogin" << QVariantList{QByteArray("guest"), false};
    // A number alone does not start a login; the row above passes because it also brings names.
    QTest::newRow("join without name or token")
        << "tamaro://joinmeeting?number=100200300" << false << QString() << QVariantList();
    QTest::newRow("neither number nor token")
        << "tamaro://joinmeeting?displayName=Li" << false << QString() << QVariantList();
    // The token and its path are present, but loginType must be "login" for the link to count.
    QTest::newRow("token of another kind")
        << "tamaro://joinmeeting?loginToken=T1&loginPath=/login&loginType=x" << false << QString()
        << QVariantList();
    // The host is checked too: "open" is refused even with a number.
    QTest::newRow("another host") << "tamaro://open?number=1" << false << QString() << QVariantList();
}

void TestOvLoginPresenter::wakeUpLinksCallTheEngine()
{
    QFETCH(QString, link);
    QFETCH(bool, started);
    QFETCH(QString, call);
    QFETCH(QVariantList, arguments);
    QCOMPARE(m_presenter->handleAwakeEvent(OvAwakeEvent::fromUrl(link)), started);
    QCOMPARE(m_presenter->hasStartedLogin(), started);
    // The pattern keeps names such as "SSOLogin" and "anomousLogin" and drops other requests made
    // on the way.
    const QStringList loginCalls = m_engine->callNames().filter(QRegularExpression("login|Login"));
    if (!started) {
        QVERIFY2(loginCalls.isEmpty(), qPrintable(loginCalls.join(',')));
        return;
    }
    // Comparing the whole list also rules out a second login request.
    QCOMPARE(loginCalls, QStringList{call});
    QCOMPARE(m_engine->callsNamed(call).first().args, arguments);
}

void TestOvLoginPresenter::authorisationLinkSignsInAfterADelay_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("with a person") << "tamaro://thridauth?code=c1&type=3&personId=p9"
                                   << "thirdPartyLogin"
                                   << QVariantList{QByteArray("c1"), 3, QByteArray("p9")};
    // The text "null" counts as no person, so the login goes through SSOLogin without a third
    // argument.
    QTest::newRow("person null") << "tamaro://thridauth?code=c1&type=3&personId=null"
                                 << "SSOLogin" << QVariantList{QByteArray("c1"), 3};
}

void TestOvLoginPresenter::authorisationLinkSignsInAfterADelay()
{
    QFETCH(QString, link);
    QFETCH(QString, call);
    QFETCH(QVariantList, arguments);
    QVERIFY(m_presenter->handleAwakeEvent(OvAwakeEvent::fromUrl(link)));
    // The link is accepted at once but the request must not be sent yet. The next line runs the
    // event loop until the call appears or the wait runs out, so a login sent directly fails here
    // and one never sent fails there.
    QVERIFY(m_engine->callsNamed(call).isEmpty());
    QTRY_COMPARE(m_engine->callsNamed(call).size(), 1);
    QCOMPARE(m_engine->callsNamed(call).first().args, arguments);
}

// startThirdLogin() returns the text of a refusal, and an empty text means that the link was
// taken.
void TestOvLoginPresenter::thirdLoginLinkValuesAreDecoded_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QVariantList>("arguments");
    // Only the first "=" separates name and value; the two at the end belong to the code.
    QTest::newRow("padding kept") << "tamaro://thridauth?code=abc==&type=2" << QString()
                                  << QVariantList{QByteArray("abc=="), 2};
    // "a%2Bb%3D" must reach the engine as "a+b=", and the order of the parameters does not matter.
    QTest::newRow("percent-encoded") << "tamaro://thridauth?type=4&code=a%2Bb%3D" << QString()
                                     << QVariantList{QByteArray("a+b="), 4};
    // A right host without parameters is still taken: the code is empty and the type becomes 0.
    QTest::newRow("no query") << "tamaro://thridauth?" << QString() << QVariantList{QByteArray(), 0};
    QTest::newRow("another link") << "tamaro://joinmeeting?code=1" << QStringLiteral("无法识别的登录链接")
                                  << QVariantList();
}

void TestOvLoginPresenter::thirdLoginLinkValuesAreDecoded()
{
    QFETCH(QString, link);
    QFETCH(QString, refusal);
    QFETCH(QVariantList, arguments);
    QCOMPARE(m_presenter->startThirdLogin(LoginType_ThirdSSO, link), refusal);
    // An empty list marks the refused row. The row without a query has two arguments and so does
    // not end here.
    if (arguments.isEmpty()) {
        QVERIFY(m_engine->callsNamed("SSOLogin").isEmpty());
        return;
    }
    QCOMPARE(m_engine->callsNamed("SSOLogin").value(0).args, arguments);
}

// Without an allow-list the configured server is taken and an unknown one is not. Once there is a
// list it alone decides, so even the configured server is turned down when it is not listed.
// Entries are separated by commas, and the blank after a comma is ignored.
void TestOvLoginPresenter::linkServerIsTakenOnlyWhenAllowed_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("taken");
    QTest::newRow("configured server") << QString() << UIConfig::defaultServerName() << true;
    QTest::newRow("unknown server") << QString() << "evil.example" << false;
    QTest::newRow("allowed server") << "meet.example, other.example"
                                    << "other.example" << true;
    QTest::newRow("not in the allow-list") << "meet.example" << UIConfig::defaultServerName() << false;
}

void TestOvLoginPresenter::linkServerIsTakenOnlyWhenAllowed()
{
    QFETCH(QString, allowed);
    QFETCH(QString, server);
    QFETCH(bool, taken);
    // The list has to be in the cache before the link is handled, as the server is judged during
    // that call.
    OvCache::instance()->set(allowed, cacheKeyLoginAllowedAccessServers());
    const QString before = UIConfig::instance()->serverName;
    m_presenter->handleAwakeEvent(OvAwakeEvent::fromUrl(
        "tamaro://joinmeeting?loginToken=T1&loginPath=/login&loginType=login&httpsPort=9443&accessServer=" +
        server));
    QCOMPARE(UIConfig::instance()->serverName, taken ? server : before);
    // The port goes with the server: a link whose server is refused must not change the port
    // either, so 9443 is ignored and 7443 stays.
    QCOMPARE(UIConfig::instance()->httpsPort, taken ? QStringLiteral("9443") : QStringLiteral("7443"));
    // The login goes ahead either way, to the server in force.
    QCOMPARE(m_engine->callsNamed("login").size(), 1);
    // Cache and configuration outlive this row. updateRestServer() comes last, once server and
    // port have their old values again.
    OvCache::instance()->set(QString(), cacheKeyLoginAllowedAccessServers());
    UIConfig::instance()->serverName = UIConfig::defaultServerName();
    UIConfig::instance()->httpsPort = QStringLiteral("7443");
    UIConfig::instance()->updateRestServer();
}

// A port has to be digits alone, from 1 to 65535. 65536 is the first value too large, and "+443"
// is refused although a plain number conversion would read it as 443.
void TestOvLoginPresenter::linkPortIsTakenOnlyWhenItIsOne_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a port") << "9443"
                            << "9443";
    QTest::newRow("letters") << "abc"
                             << "7443";
    QTest::newRow("zero") << "0"
                          << "7443";
    QTest::newRow("too large") << "65536"
                               << "7443";
    QTest::newRow("signed") << "+443"
                            << "7443";
    QTest::newRow("with a path") << "443/x"
                                 << "7443";
}

void TestOvLoginPresenter::linkPortIsTakenOnlyWhenItIsOne()
{
    QFETCH(QString, port);
    QFETCH(QString, kept);
    // Remembered rather than written out, since refused rows must leave exactly this value behind.
    const QString httpBefore = UIConfig::instance()->httpPort;
    // The port is percent-encoded, so "+443" travels as "%2B443" and "443/x" as "443%2Fx". The
    // check then sees the text of the row and not what URL parsing would make of it.
    m_presenter->handleAwakeEvent(OvAwakeEvent::fromUrl(
        "tamaro://joinmeeting?loginToken=T1&loginPath=/login&loginType=login&accessServer=" +
        UIConfig::defaultServerName() + "&httpsPort=" + QUrl::toPercentEncoding(port) +
        "&httpPort=" + QUrl::toPercentEncoding(port)));
    QCOMPARE(UIConfig::instance()->httpsPort, kept);
    // The two columns are equal just in the accepted row, where both ports become 9443. In the
    // others the HTTP port must stay as it was.
    QCOMPARE(UIConfig::instance()->httpPort, port == kept ? port : httpBefore);
    UIConfig::instance()->httpsPort = QStringLiteral("7443");
    UIConfig::instance()->httpPort = httpBefore;
    UIConfig::instance()->updateRestServer();
}

// An empty "supported" column selects the built-in rule, otherwise the list applies. A name is
// acceptable when nothing had to be removed from it.
void TestOvLoginPresenter::displayNamesAreCleaned_data()
{
    QTest::addColumn<QString>("supported");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acceptable");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("built-in: plain") << QString() << "张三 Li" << true << "张三 Li";
    // Extra blanks do not make a name unacceptable, and the text comes back with them.
    QTest::newRow("built-in: blanks simplified") << QString() << "  Li  Wang " << true << "  Li  Wang ";
    // The four bytes are one character, which QString stores as two surrogate halves; both must
    // disappear so that "Li" is left.
    QTest::newRow("built-in: emoji removed")
        << QString() << QString::fromUtf8("Li\xF0\x9F\x98\x80") << false << "Li";
    QTest::newRow("built-in: only emoji")
        << QString() << QString::fromUtf8("\xF0\x9F\x98\x80") << false << "";
    // Entries are separated by semicolons, and each is a range or a single character.
    QTest::newRow("list: ranges kept") << "a-z;0-9"
                                       << "abc123" << true << "abc123";
    // The hyphen inside "a-z" only marks the range and does not permit a hyphen, so "ab-C9" loses
    // "-" and "C" and becomes "ab9".
    QTest::newRow("list: others dropped") << "a-z;0-9"
                                          << "ab-C9" << false << "ab9";
    // The list holds the escapes as text, backslash included, so the reader of the list has to
    // resolve them. The semicolon at the end adds no entry.
    QTest::newRow("list: escapes and trailing separator") << "\\u4e00-\\u9fa5;a-z;"
                                                          << "王abc" << true << "王abc";
    QTest::newRow("built-in: lone surrogate dropped")
        << QString() << QString("Li") + QChar(0xD83D) + "Wang" << false << "LiWang";
    // The list names the surrogate range itself, yet half a pair is no character and is still
    // dropped.
    QTest::newRow("list: lone surrogate dropped")
        << "a-z;\\ud800-\\udfff" << QString("ab") + QChar(0xDE00) << false << "ab";
    // These three characters have a meaning inside a regular expression set. Here they stand for
    // themselves: "a]^b\[!" keeps "a]^b\" and loses "[" and "!".
    QTest::newRow("list: pattern characters taken literally") << "a-z;];^;\\"
                                                              << "a]^b\\[!" << false << "a]^b\\";
}

void TestOvLoginPresenter::displayNamesAreCleaned()
{
    QFETCH(QString, supported);
    QFETCH(QString, name);
    QFETCH(bool, acceptable);
    QFETCH(QString, cleaned);
    m_presenter->model()->setServerNameSupportCharacters(supported);
    // checkDisplayName() rewrites its argument, so it gets a copy and the name stays intact for
    // the second check.
    QString text = name;
    QCOMPARE(m_presenter->checkDisplayName(text), acceptable);
    QCOMPARE(text, cleaned);
    OvJoinMeetingInfo join;
    join.displayName = name;
    const OvNavigatorResult result = m_presenter->checkJoinMeetingInfo(join);
    // A name with forbidden characters does not stop the join, not even when nothing is left of
    // it. The result stays valid and differs in its params, which are null only for a name that
    // passed unchanged.
    QVERIFY(result.valid);
    QCOMPARE(result.params.isNull(), acceptable);
}

void TestOvLoginPresenter::finishedMeetingLeadsHomeAndDropsTheLink()
{
    QVERIFY(m_presenter->handleAwakeEvent(OvAwakeEvent::fromUrl(
        "tamaro://joinmeeting?number=100200300&displayName=Li&pwd=1234&autoVideoMute=1")));
    QCOMPARE(m_view.navigations, QList<int>{Navigator_JoinMeeting_Scheme});
    QCOMPARE(m_presenter->joinMeetingInfo().number, QStringLiteral("100200300"));
    QCOMPARE(m_presenter->joinMeetingInfo().password, QStringLiteral("1234"));
    // The model holds on to the link while the meeting lasts; the last check below needs this as
    // its counterpart.
    QVERIFY(m_presenter->model()->awakeEvent());
    m_presenter->onMeetingFinished(QStringLiteral("STATE:200"));
    QCOMPARE(m_view.navigations.last(), int(Navigator_Home));
    // Objects released through deleteLater() go away only when that event is delivered, and no
    // event loop runs here, so it is delivered by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_presenter->model()->awakeEvent());
}

void TestOvLoginPresenter::resultsReachTheViewUntilItIsDetached()
{
    m_presenter->handleAwakeEvent(
        OvAwakeEvent::fromUrl("tamaro://joinmeeting?loginToken=T1&loginPath=/l&loginType=login"));
    LoginSteps::play(*m_engine, {"out:5705"});
    QCOMPARE(m_view.results.size(), 1);
    QCOMPARE(m_view.results.first().errorCode, 5705);
    // Detaching the view must not stop the login itself: the same request starts again and is
    // refused again, but the view still has its single result.
    m_presenter->setView(nullptr);
    m_presenter->startLogin(m_presenter->loginInfo());
    LoginSteps::play(*m_engine, {"out:5705"});
    QCOMPARE(m_view.results.size(), 1);
}

void TestOvLoginPresenter::modelAnswersReachTheView()
{
    // The signals are emitted straight from the test, without the engine, so this covers just the
    // connections from model to view.
    OvLoginModel *model = m_presenter->model();
    emit model->sigVerificationCodeResult(OvVerificationResult());
    emit model->sigBaseError(OvBaseError());
    emit model->sigThirdCompanyInfoChanged();
    emit model->sigSSOInfoChanged(RookSDK::OvSSOInfo());
    emit model->sigChangePasswordResult(OvChangePasswordResult());
    emit model->sigEnhancePasswordChanged(true);
    // The extra parentheses keep the commas of the list from splitting the macro arguments.
    QCOMPARE(m_view.answers, (QStringList{"code", "error", "companies", "sso", "password", "enhance"}));
    m_presenter->setView(nullptr);
    emit model->sigBaseError(OvBaseError());
    // The error sent after detaching would have been the seventh answer.
    QCOMPARE(m_view.answers.size(), 6);
}

// The enhanced rule applies only inside an enterprise and only on certain pages. There "Demo1234"
// fails for navigators 11 and 15, and "Demo1234!" passes for 12, while navigator 6 keeps the plain
// rule.
void TestOvLoginPresenter::passwordChecks_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("navigator");
    QTest::addColumn<bool>("enterprise");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain rule") << "Demo1234" << 11 << false << true;
    QTest::newRow("enhanced rule on the reset page") << "Demo1234" << 11 << true << false;
    QTest::newRow("enhanced rule met") << "Demo1234!" << 12 << true << true;
    QTest::newRow("enhanced rule on the forced change") << "Demo1234" << 15 << true << false;
    QTest::newRow("profile page keeps the plain rule") << "Demo1234" << 6 << true << true;
    // Letters and digits are fine here; the 18 characters alone make it fail.
    QTest::newRow("too long") << "Demo12345678901234" << 6 << false << false;
    QTest::newRow("no digit") << "Demodemo" << 11 << false << false;
}

void TestOvLoginPresenter::passwordChecks()
{
    QFETCH(QString, password);
    QFETCH(int, navigator);
    QFETCH(bool, enterprise);
    QFETCH(bool, valid);
    // Set before the check, since this flag selects the rule, and switched off again afterwards.
    m_adaptor->inEnterprise.store(enterprise);
    QCOMPARE(m_presenter->checkPassword(password, OvNavigator(navigator)), valid);
    m_adaptor->inEnterprise.store(false);
}

// An errorType of -1 means that no error is expected and the named request goes out. Where the
// call is empty, the password has to be stopped before the engine sees it.
void TestOvLoginPresenter::passwordRequests_data()
{
    QTest::addColumn<bool>("resetByCode");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enterprise");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("errorType");

    QTest::newRow("reset") << true << "Demo1234" << false << "forgetCodeChangeCode" << -1;
    QTest::newRow("change") << false << "Demo1234" << false << "changePassword" << -1;
    QTest::newRow("weak reset") << true << "demo" << false << "" << int(ErrorType_Password);
    // This password breaks only the enhanced rule and so gets its own error type, unlike "demo",
    // which fails the plain one.
    QTest::newRow("reset without special character")
        << true << "Demo1234" << true << "" << int(ErrorType_EnhancePassword);
}

void TestOvLoginPresenter::passwordRequests()
{
    QFETCH(bool, resetByCode);
    QFETCH(QString, password);
    QFETCH(bool, enterprise);
    QFETCH(QString, call);
    QFETCH(int, errorType);
    m_adaptor->inEnterprise.store(enterprise);
    OvChangePassword request;
    request.navigator = Navigator_ForgetPasswordByPhone;
    request.account = QStringLiteral("+86-13800138000");
    request.code = QStringLiteral("123456");
    request.resetByCode = resetByCode;
    // A reset carries the new password where a change carries the old one.
    (resetByCode ? request.oldPassword : request.newPassword) = password;
    m_presenter->changePassword(request);
    m_adaptor->inEnterprise.store(false);
    const QStringList names = m_engine->callNames();
    // Looks at both requests together, so a refused password must cause neither; which of them was
    // sent is checked below.
    QCOMPARE(names.contains(QStringLiteral("forgetCodeChangeCode")) ||
                 names.contains(QStringLiteral("changePassword")),
             !call.isEmpty());
    if (!call.isEmpty()) {
        QVERIFY(names.contains(call));
        QVERIFY(m_view.errors.isEmpty());
        return;
    }
    QCOMPARE(m_view.errors.size(), 1);
    QCOMPARE(int(m_view.errors.first().errorType), errorType);
    // The error carries the navigator of the request, which tells the view the page it belongs to.
    QCOMPARE(m_view.errors.first().navigator, Navigator_ForgetPasswordByPhone);
}

// Kind 1 has its name and password checked before anything is sent. Kind 2 goes out unchecked,
// even with both empty.
void TestOvLoginPresenter::profileRequests_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("errorType");

    QTest::newRow("registration") << 1 << "演示用户"
                                  << "Demo1234" << -1;
    QTest::newRow("emoji in the name")
        << 1 << QString::fromUtf8("演示\xF0\x9F\x98\x80") << "Demo1234" << int(ErrorType_Name);
    QTest::newRow("weak password") << 1 << "演示用户"
                                   << "demo" << int(ErrorType_Password);
    QTest::newRow("join verification is not checked") << 2 << ""
                                                      << "" << -1;
}

void TestOvLoginPresenter::profileRequests()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, errorType);
    OvProfileInfo profile;
    profile.profileKind = kind;
    profile.name = name;
    profile.password = password;
    profile.phone = QStringLiteral("+86-13800138000");
    profile.verifyCode = QStringLiteral("123456");
    m_presenter->startUpdateProfile(profile);
    const bool sent = m_engine->callNames().contains(QStringLiteral("newUserRegistration"));
    // The registration must be sent exactly when no error is expected, so a bad profile may not
    // both report and send.
    QCOMPARE(sent, errorType < 0);
    if (errorType >= 0) {
        QCOMPARE(m_view.errors.size(), 1);
        QCOMPARE(int(m_view.errors.first().errorType), errorType);
        // The request names no page itself, so the presenter has to fill in this one.
        QCOMPARE(m_view.errors.first().navigator, Navigator_UpdateProfile);
    }
}

// A domain search refuses text with an "@". An address search needs the "@" and a dot in the part
// after it, while dots and a plus sign before it are allowed.
void TestOvLoginPresenter::ssoSearchesAskOnlyForTheirKindOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isEmail");
    QTest::addColumn<bool>("asked");

    QTest::newRow("domain") << "velmora" << false << true;
    QTest::newRow("address as a domain") << "a@velmora.invalid" << false << false;
    QTest::newRow("address") << "a.b+c@velmora.invalid" << true << true;
    QTest::newRow("address without a dot in its domain") << "a@velmora" << true << false;
    QTest::newRow("domain as an address") << "velmora.invalid" << true << false;
}

void TestOvLoginPresenter::ssoSearchesAskOnlyForTheirKindOfText()
{
    QFETCH(QString, text);
    QFETCH(bool, isEmail);
    QFETCH(bool, asked);
    // The return value tells whether the engine was asked; a text of the wrong kind ends the
    // search before a request is made.
    QCOMPARE(m_presenter->findSSOInfo(text, isEmail), asked);
    // Both kinds of search use this one request, a plain domain included, and the text is passed
    // on unchanged as its first argument.
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("getSSOInfoWithEmail"));
    QCOMPARE(calls.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(calls.first().args.value(0).toString(), text);
}

TAMARO_TEST_MAIN(TestOvLoginPresenter)
#include "tst_ovloginpresenter.moc"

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
class PresenterTestView : public ILoginView
{
public:
    void navigation(OvNavigator navigator, const QVariant &) override { navigations << int(navigator); }
    void onLoginResult(const OvLoginResult &result) override { results << result; }
    QList<int> navigations;
    QList<OvLoginResult> results;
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
    void displayNamesAreCleaned_data();
    void displayNamesAreCleaned();
    void finishedMeetingLeadsHomeAndDropsTheLink();
    void resultsReachTheViewUntilItIsDetached();

private:
    std::unique_ptr<OvLoginPresenter> m_presenter;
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
    m_view = PresenterTestView();
    m_presenter->setView(&m_view);
    m_engine->clearCalls();
    UIConfig::instance()->reset();
}

void TestOvLoginPresenter::cleanup()
{
    m_presenter.reset();
    stopAdaptor();
}

void TestOvLoginPresenter::wakeUpLinksCallTheEngine_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVariantList>("arguments");

    const QVariantMap token{{"loginPath", QByteArray("/login")},
                            {"token", QByteArray("T1")},
                            {"withMcuDetect", false},
                            {"loginType", QByteArray("login")}};
    const QString tokenLink =
        QStringLiteral("tamaro://joinmeeting?loginToken=T1&loginPath=/login&loginType=login");
    QTest::newRow("token login") << tokenLink + "&userName=zhang" << true << "login"
                                 << QVariantList{QByteArray("zhang"), token};
    QTest::newRow("token join without a name") << tokenLink + "&userName=zhang&number=100200300" << true
                                               << "login" << QVariantList{QByteArray("zhang"), token};
    QTest::newRow("token join without a user name")
        << tokenLink + "&number=100200300" << true << "login" << QVariantList{homeDirName().toUtf8(), token};
    QTest::newRow("token join through the other host")
        << QStringLiteral(
               "tamaro://wxworklocal?loginToken=T1&loginPath=/login&loginType=login&number=1&userName=a")
        << true << "login" << QVariantList{QByteArray("a"), token};
    QTest::newRow("external ids join")
        << "tamaro://joinmeeting?externalId=ENT&externalUserId=U7&displayName=Li&number=100200300" << true
        << "loginWithExtId" << QVariantList{QByteArray("ENT"), QByteArray("U7"), QByteArray("Li"), false};
    QTest::newRow("external ids without a name")
        << "tamaro://joinmeeting?externalId=ENT&externalUserId=U7&number=100200300" << false << QString()
        << QVariantList();
    QTest::newRow("external ids without a number")
        << "tamaro://joinmeeting?externalId=ENT&externalUserId=U7&displayName=Li" << false << QString()
        << QVariantList();
    QTest::newRow("anonymous join") << "tamaro://joinmeeting?number=100200300&displayName=Li&userName=guest"
                                    << true << "anomousLogin" << QVariantList{QByteArray("guest"), false};
    QTest::newRow("join without name or token")
        << "tamaro://joinmeeting?number=100200300" << false << QString() << QVariantList();
    QTest::newRow("neither number nor token")
        << "tamaro://joinmeeting?displayName=Li" << false << QString() << QVariantList();
    QTest::newRow("token of another kind")
        << "tamaro://joinmeeting?loginToken=T1&loginPath=/login&loginType=x" << false << QString()
        << QVariantList();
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
    const QStringList loginCalls = m_engine->callNames().filter(QRegularExpression("login|Login"));
    if (!started) {
        QVERIFY2(loginCalls.isEmpty(), qPrintable(loginCalls.join(',')));
        return;
    }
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
    QTest::newRow("person null") << "tamaro://thridauth?code=c1&type=3&personId=null"
                                 << "SSOLogin" << QVariantList{QByteArray("c1"), 3};
}

void TestOvLoginPresenter::authorisationLinkSignsInAfterADelay()
{
    QFETCH(QString, link);
    QFETCH(QString, call);
    QFETCH(QVariantList, arguments);
    QVERIFY(m_presenter->handleAwakeEvent(OvAwakeEvent::fromUrl(link)));
    QVERIFY(m_engine->callsNamed(call).isEmpty());
    QTRY_COMPARE(m_engine->callsNamed(call).size(), 1);
    QCOMPARE(m_engine->callsNamed(call).first().args, arguments);
}

void TestOvLoginPresenter::thirdLoginLinkValuesAreDecoded_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("padding kept") << "tamaro://thridauth?code=abc==&type=2" << QString()
                                  << QVariantList{QByteArray("abc=="), 2};
    QTest::newRow("percent-encoded") << "tamaro://thridauth?type=4&code=a%2Bb%3D" << QString()
                                     << QVariantList{QByteArray("a+b="), 4};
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
    if (arguments.isEmpty()) {
        QVERIFY(m_engine->callsNamed("SSOLogin").isEmpty());
        return;
    }
    QCOMPARE(m_engine->callsNamed("SSOLogin").value(0).args, arguments);
}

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
    OvCache::instance()->set(allowed, cacheKeyLoginAllowedAccessServers());
    const QString before = UIConfig::instance()->serverName;
    m_presenter->handleAwakeEvent(OvAwakeEvent::fromUrl(
        "tamaro://joinmeeting?loginToken=T1&loginPath=/login&loginType=login&httpsPort=9443&accessServer=" +
        server));
    QCOMPARE(UIConfig::instance()->serverName, taken ? server : before);
    QCOMPARE(UIConfig::instance()->httpsPort, taken ? QStringLiteral("9443") : QStringLiteral("7443"));
    // The login goes ahead either way, to the server in force.
    QCOMPARE(m_engine->callsNamed("login").size(), 1);
    OvCache::instance()->set(QString(), cacheKeyLoginAllowedAccessServers());
    UIConfig::instance()->serverName = UIConfig::defaultServerName();
    UIConfig::instance()->httpsPort = QStringLiteral("7443");
    UIConfig::instance()->updateRestServer();
}

void TestOvLoginPresenter::displayNamesAreCleaned_data()
{
    QTest::addColumn<QString>("supported");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acceptable");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("built-in: plain") << QString() << "张三 Li" << true << "张三 Li";
    QTest::newRow("built-in: blanks simplified") << QString() << "  Li  Wang " << true << "  Li  Wang ";
    QTest::newRow("built-in: emoji removed")
        << QString() << QString::fromUtf8("Li\xF0\x9F\x98\x80") << false << "Li";
    QTest::newRow("built-in: only emoji")
        << QString() << QString::fromUtf8("\xF0\x9F\x98\x80") << false << "";
    QTest::newRow("list: ranges kept") << "a-z;0-9"
                                       << "abc123" << true << "abc123";
    QTest::newRow("list: others dropped") << "a-z;0-9"
                                          << "ab-C9" << false << "ab9";
    QTest::newRow("list: escapes and trailing separator") << "\\u4e00-\\u9fa5;a-z;"
                                                          << "王abc" << true << "王abc";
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
    QString text = name;
    QCOMPARE(m_presenter->checkDisplayName(text), acceptable);
    QCOMPARE(text, cleaned);
    OvJoinMeetingInfo join;
    join.displayName = name;
    const OvNavigatorResult result = m_presenter->checkJoinMeetingInfo(join);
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
    QVERIFY(m_presenter->model()->awakeEvent());
    m_presenter->onMeetingFinished(QStringLiteral("STATE:200"));
    QCOMPARE(m_view.navigations.last(), int(Navigator_Home));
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
    m_presenter->setView(nullptr);
    m_presenter->startLogin(m_presenter->loginInfo());
    LoginSteps::play(*m_engine, {"out:5705"});
    QCOMPARE(m_view.results.size(), 1);
}

TAMARO_TEST_MAIN(TestOvLoginPresenter)
#include "tst_ovloginpresenter.moc"

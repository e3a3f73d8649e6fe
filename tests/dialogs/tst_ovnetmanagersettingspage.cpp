// The network page through the real adaptor on the fake engine: the proxy record it loads and saves, what it
// hands the engine and the application, the SOCKS5 test's toast and alert, the server change and the routes.

#include "netpagefixture.h"

#include <jsoncodec.h>
#include <ovcapability.h>
#include <ovlineedit.h>
#include <ovlineeditdropbox.h>
#include <ovloginloadingdialog.h>
#include <ovtoast.h>
#include <proxyactions.h>
#include <proxyalert.h>
#include <uiconfig.h>

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

using namespace RookSDK;

namespace {
// Tally that acceptAlertsInto() fills: how many alerts were answered and the text of the latest.
// Left untouched, it reads 0 and an empty text, which is what a test expecting no alert compares
// against.
struct ShownAlert
{
    int count = 0;
    QString text;
};

// Ends a timer's wait now instead of sitting it out. Stopping first means the real timeout cannot
// follow later as a second one. QTimer::timeout is a private signal that outside code cannot emit,
// so it is invoked by name. The call is direct within one thread, so the connected slots have run
// when this returns.
void fire(QTimer *timer)
{
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}
} // namespace

// Qt Test runs init() and cleanup() around each data row, not just around each test function. No
// page is built there: a test first seeds the cache and the environment and then calls buildPage()
// itself, because the page reads both while it is being built.
class TestOvNetManagerSettingsPage : public QObject, public NetPageFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { OvCapability::instance()->onReportCapabilityResult(0, {7}); }
    void init() { startPageWorld(); }
    void cleanup() { stopPageWorld(); }

    void hostsAreCheckedAsTyped_data();
    void hostsAreCheckedAsTyped();
    void olderRecordIsShownConverted();
    void savingAProtocolStoresSendsAndRestarts_data();
    void savingAProtocolStoresSendsAndRestarts();
    void portOutsideTheRangeStoresNothing_data();
    void portOutsideTheRangeStoresNothing();
    void savedHttpProxyCarriesTheApplicationsRequests();
    void systemProxyFillsTheFields();
    void socks5AnswersShowAToastOrTheAlert_data();
    void socks5AnswersShowAToastOrTheAlert();
    void secondFailureWhileTheAlertIsOpenShowsNoSecondAlert();
    void silentSocks5TestEndsWithTheTimeoutText();
    void loadingDialogStaysAtLeastAShortMoment();
    void serverChangeSignsOutAndAppliesAtTheReport();
    void serverChangeBeforeSignInAppliesAtOnce();
    void resetAppliesTheCloudValues();
    void afterLanguageChangesAClickIsHandledOnce();
    void serverPortsMustBeInRange_data();
    void serverPortsMustBeInRange();
    void routesAreNumberedOnceEachAndChosen();
    void failedRouteListOffersOnlyTheDefault();
    void noRouteListIsAskedBeforeSignIn();
    void alertsKeepTheirSizeAndAcceptByEitherButton_data();
    void alertsKeepTheirSizeAndAcceptByEitherButton();

private:
    // Fills in the page as a user would, but presses no button; saving or testing is left to the
    // caller.
    void chooseProtocol(int protocol, const QString &host, const QString &port,
                        const QString &user = QString(), const QString &password = QString());
    // Answers the alert that a socks answer opens, recording it.
    void acceptAlertsInto(ShownAlert &alert);
    // The setProxy calls recorded since the last clearCalls(), one line of text per call, so that
    // a data row can list them as strings.
    QStringList proxyCalls() const;
};

void TestOvNetManagerSettingsPage::chooseProtocol(int protocol, const QString &host, const QString &port,
                                                  const QString &user, const QString &password)
{
    // The protocol has to be chosen before the fields are typed: choosing one refills the host and
    // port from the record or the system proxy and would overwrite them.
    page->onProxyTypeChanged(QString(), protocol);
    child<OvLineEdit>("et_proxy_host")->setText(host);
    child<OvLineEdit>("et_proxy_port")->setText(port);
    child<OvLineEdit>("le_username_socks5")->setText(user);
    child<OvLineEdit>("le_pwd_socks5")->setText(password);
}

// An alert opened by an engine answer runs its own event loop, so the callback does not return
// until the alert is closed. The caller therefore has to arm this before sending the answer. The
// lambda keeps a reference, so the ShownAlert must outlive any event loop that runs while the page
// exists.
void TestOvNetManagerSettingsPage::acceptAlertsInto(ShownAlert &alert)
{
    auto *watch = new QTimer(page.get());
    // The timer repeats, so a second alert opened after the first would be answered too and raise
    // the count to 2 instead of blocking the test.
    watch->setInterval(10);
    connect(watch, &QTimer::timeout, [&alert] {
        if (auto *open = shown<OvProxyAlert>()) {
            // Count and text are taken before the click, because the click ends the alert.
            ++alert.count;
            alert.text = open->findChild<QLabel *>(QStringLiteral("msgLabel"))->text();
            QTest::mouseClick(open->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
        }
    });
    watch->start();
}

// The leading number is the engine's proxy type, which differs from the page's protocol: HTTP is 1
// in both, but SOCKS5 is 2 on the page and 3 here, and media forwarding is 4 on the page and 2
// here. Without credentials only the slash remains, as in "1 web.invalid:8080 /".
QStringList TestOvNetManagerSettingsPage::proxyCalls() const
{
    QStringList calls;
    for (const FakeCall &call : m_engine->callsNamed(QStringLiteral("setProxy"))) {
        const QVariantMap proxy = call.args.at(1).toMap();
        // User and password go into one arg() call, so a percent marker inside the user name would
        // not be replaced by the password.
        calls.append(QStringLiteral("%1 %2:%3 %4/%5")
                         .arg(call.args.at(0).toInt())
                         .arg(QString::fromUtf8(proxy.value(QStringLiteral("host")).toByteArray()))
                         .arg(proxy.value(QStringLiteral("port")).toInt())
                         .arg(QString::fromUtf8(proxy.value(QStringLiteral("user")).toByteArray()),
                              QString::fromUtf8(proxy.value(QStringLiteral("password")).toByteArray())));
    }
    return calls;
}

void TestOvNetManagerSettingsPage::hostsAreCheckedAsTyped_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");
    QTest::newRow("two labels") << "a.b" << true;
    // Four labels made of digits pass by the same two-label shape as "a.b".
    QTest::newRow("dotted IPv4 as a name") << "10.0.0.1" << true;
    QTest::newRow("name") << "meet.example.org" << true;
    QTest::newRow("IPv6 short") << "2001:db8::1" << true;
    QTest::newRow("IPv6 full") << "2001:0db8:0000:0000:0000:ff00:0042:8329" << true;
    QTest::newRow("IPv6 dotted tail") << "::ffff:192.0.2.1" << true;
    QTest::newRow("IPv6 loopback") << "::1" << true;
    // A second "::" would leave open how many zero groups each gap stands for.
    QTest::newRow("IPv6 two gaps") << "1::2::3" << false;
    QTest::newRow("IPv6 too many groups") << "1:2:3:4:5:6:7:8:9" << false;
    // Four groups on each side already make eight, so the "::" has nothing left to stand for.
    QTest::newRow("IPv6 gap for nothing") << "1:2:3:4::5:6:7:8" << false;
    QTest::newRow("IPv6 dotted tail too high") << "::ffff:192.0.2.256" << false;
    // An IPv6 group holds at most four hex digits; "12345" has five.
    QTest::newRow("IPv6 group too long") << "12345::1" << false;
    QTest::newRow("one label") << "localhost" << false;
    QTest::newRow("too short") << "ab" << false;
    QTest::newRow("leading hyphen") << "-a.b" << false;
    // DNS allows 63 characters in a label, so 64 is the first length that must fail.
    QTest::newRow("label of 64") << QString(64, QLatin1Char('a')) + ".com" << false;
    QTest::newRow("with port") << "a.b:80" << false;
    // Blanks are refused rather than trimmed, so a caller that wants to accept them has to trim
    // before checking.
    QTest::newRow("leading blank") << " a.b" << false;
    QTest::newRow("trailing blank") << "a.b " << false;
    QTest::newRow("empty") << "" << false;
}

void TestOvNetManagerSettingsPage::hostsAreCheckedAsTyped()
{
    QFETCH(QString, host);
    // The check is static, so no page is built here. QTEST compares with the "valid" column of the
    // current row.
    QTEST(OvNetManagerSettingsPage::isValidHost(host), "valid");
}

void TestOvNetManagerSettingsPage::olderRecordIsShownConverted()
{
    // The older record numbers its protocols differently: its type 2 comes up as the system proxy
    // below, while 2 passed to onProxyTypeChanged() means SOCKS5.
    OvCache::instance()->set(
        QStringLiteral(
            "{\"type\":2,\"host\":\"h.invalid\",\"port\":3128,\"udpType\":1,\"socks5Type\":1,"
            "\"socks5Host\":\"s.invalid\",\"socks5Port\":1080,\"username\":\"n\",\"password\":\"p\"}"),
        cacheKeyProxy());
    // This has to be set before buildPage(), since the fields are compared without choosing the
    // protocol again.
    qputenv("http_proxy", "http://system.invalid:8888");
    buildPage();
    QCOMPARE(child<OvLineEditDropBox>("proxProSelecte")->text(), QStringLiteral("使用系统代理"));
    // The system proxy replaces what the record held.
    QCOMPARE(child<OvLineEdit>("et_proxy_host")->text(), QStringLiteral("system.invalid"));
    QCOMPARE(child<OvLineEdit>("et_proxy_port")->text(), QStringLiteral("8888"));
    // Only the displayed host and port were replaced by the system proxy; the SOCKS5 members of
    // the older record survive the conversion and return when SOCKS5 is chosen. The same two
    // fields serve every protocol, so their content depends on the current choice.
    page->onProxyTypeChanged(QString(), 2);
    QCOMPARE(child<OvLineEdit>("et_proxy_host")->text(), QStringLiteral("s.invalid"));
    QCOMPARE(child<OvLineEdit>("le_pwd_socks5")->text(), QStringLiteral("p"));
    // isHidden() reads the widget's own flag, so the result does not depend on whether its parents
    // are on screen.
    QVERIFY(!child<QPushButton>("bt_testSocks5")->isHidden());
    QVERIFY(child<QWidget>("widget_proxy")->isHidden());
    QVERIFY(child<QWidget>("widget_server")->isHidden());
}

// An empty "calls" list means the engine is told nothing, and an empty "applicationProxy" means
// that the application proxy is not of the HTTP type.
void TestOvNetManagerSettingsPage::savingAProtocolStoresSendsAndRestarts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QVariantMap>("record"); // the newer record's members that are not empty
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("restarts");
    QTest::addColumn<QString>("applicationProxy");

    const QString http = QStringLiteral("{\"proxyType\":1,\"host\":\"old.invalid\",\"port\":1}");
    // Keeping "none" changes nothing, so there is no restart. The next row starts from a stored
    // HTTP proxy, and the same choice then costs one restart, still without a setProxy call.
    QTest::newRow("none after none") << QString() << 0 << QString() << QString() << QVariantMap()
                                     << QStringList() << 0 << QString();
    QTest::newRow("none after HTTP") << http << 0 << QString() << QString() << QVariantMap() << QStringList()
                                     << 1 << QString();
    QTest::newRow("HTTP") << QString() << 1 << "web.invalid"
                          << "8080" << QVariantMap{{"proxyType", 1}, {"host", "web.invalid"}, {"port", 8080}}
                          << QStringList{"1 web.invalid:8080 /"} << 1 << "web.invalid:8080";
    // The SOCKS5 host and port have members of their own in the record, apart from "host" and
    // "port". The proxy goes to the engine only; the application's own requests get no HTTP proxy.
    QTest::newRow("SOCKS5") << QString() << 2 << "socks.invalid"
                            << "1080"
                            << QVariantMap{{"proxyType", 2},
                                           {"socks5Host", "socks.invalid"},
                                           {"socks5Port", 1080},
                                           {"username", "ann"},
                                           {"password", "secret"}}
                            << QStringList{"3 socks.invalid:1080 ann/secret"} << 1 << QString();
    // The record keeps what the fields held when saving, here the typed values. The engine gets no
    // setProxy call for this protocol, yet the restart still happens.
    QTest::newRow("system") << QString() << 3 << "typed.invalid"
                            << "3128"
                            << QVariantMap{{"proxyType", 3}, {"host", "typed.invalid"}, {"port", 3128}}
                            << QStringList() << 1 << QString();
    // Media forwarding is stored under udpHost and udpPort and leaves the application proxy alone.
    QTest::newRow("media forwarding")
        << QString() << 4 << "relay.invalid"
        << "9000" << QVariantMap{{"proxyType", 4}, {"udpHost", "relay.invalid"}, {"udpPort", 9000}}
        << QStringList{"2 relay.invalid:9000 /"} << 1 << QString();
}

void TestOvNetManagerSettingsPage::savingAProtocolStoresSendsAndRestarts()
{
    QFETCH(QString, stored);
    QFETCH(int, protocol);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QVariantMap, record);
    // Seeded before buildPage(), because the page compares the new choice with the protocol it
    // loaded when deciding on a restart.
    OvCache::instance()->set(stored, cacheKeyNewsettingProxy());
    // An older record is emptied by any save; for protocol 0 it would count as a stored protocol.
    if (protocol != 0)
        OvCache::instance()->set(QStringLiteral("{\"type\":1,\"host\":\"older.invalid\",\"port\":2}"),
                                 cacheKeyProxy());
    buildPage();
    // Building the page may already have called the engine; from here on only the calls made by
    // saving count.
    m_engine->clearCalls();
    // Credentials are typed in every row, but only the SOCKS5 row expects them back. The other
    // rows thus show that they are neither stored nor sent for a protocol that has no use for
    // them.
    chooseProtocol(protocol, host, port, QStringLiteral("ann"), QStringLiteral("secret"));
    QTest::mouseClick(child<QPushButton>("button_change_proxy"), Qt::LeftButton);

    QVariantMap saved = parseJson(OvCache::instance()->getString(cacheKeyNewsettingProxy())).toMap();
    // A stored record is always written whole: eleven members, with those of the other protocols
    // left empty.
    if (!saved.isEmpty()) {
        QCOMPARE(saved.size(), 11);
        QCOMPARE(saved.value(QStringLiteral("authChecked")).toBool(), false);
    }
    // Drops empty, 0 and false members so that a row needs to list only what matters. In the HTTP
    // row eleven members shrink to proxyType, host and port. With protocol 0 even proxyType goes,
    // which leaves the empty map those rows expect. erase() returns the next iterator, so the loop
    // must not advance a second time.
    for (auto it = saved.begin(); it != saved.end();) {
        const QVariant &value = it.value();
        const bool empty = value.toString().isEmpty() || value.toString() == QLatin1String("0") ||
                           value.toString() == QLatin1String("false");
        it = empty ? saved.erase(it) : std::next(it);
    }
    // Both sides pass through serializeJson(), so numbers compare as written: the int 8080 of the
    // row and the parsed 8080 need not have the same QVariant type.
    QCOMPARE(QString::fromUtf8(serializeJson(saved)), QString::fromUtf8(serializeJson(record)));
    QCOMPARE(OvCache::instance()->getString(cacheKeyProxy()), QString());
    QTEST(proxyCalls(), "calls");
    QTEST(restarts, "restarts");
    const QNetworkProxy application = QNetworkProxy::applicationProxy();
    // Any type other than HttpProxy becomes an empty text, so a SOCKS5 or default proxy matches
    // the rows without an application proxy.
    QTEST(application.type() == QNetworkProxy::HttpProxy
              ? application.hostName() + QLatin1Char(':') + QString::number(application.port())
              : QString(),
          "applicationProxy");
}

void TestOvNetManagerSettingsPage::portOutsideTheRangeStoresNothing_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("error");
    QTest::newRow("above 65535") << "70000"
                                 << "端口号输入错误";
    QTest::newRow("letters") << "abc"
                             << "端口号输入错误";
    QTest::newRow("zero") << "0"
                          << "端口号输入错误";
    // An empty port gets the text for a missing entry, not the one for a wrong port.
    QTest::newRow("empty") << ""
                           << "请输入必填项";
}

void TestOvNetManagerSettingsPage::portOutsideTheRangeStoresNothing()
{
    QFETCH(QString, port);
    buildPage();
    m_engine->clearCalls();
    // Saving and testing apply the same port check, so both buttons must show the same error.
    for (const char *button : {"button_change_proxy", "bt_testSocks5"}) {
        chooseProtocol(2, QStringLiteral("socks.invalid"), port);
        // Calling the click slot by name sends no mouse event, so the button's place and
        // visibility do not matter.
        QMetaObject::invokeMethod(child<QPushButton>(button), "click");
        QTEST(child<QLabel>("label_proxy_error")->text(), "error");
        QVERIFY(!child<QLabel>("label_proxy_error")->isHidden());
    }
    QCOMPARE(OvCache::instance()->getString(cacheKeyNewsettingProxy()), QString());
    // The check comes before any side effect: neither validateSocksProxy nor setProxy may have
    // been called.
    QVERIFY(m_engine->calls().isEmpty());
    QCOMPARE(restarts, 0);
}

// Proves by a real request that the saved proxy is used: a local listener plays the proxy and the
// answer must come back through it.
void TestOvNetManagerSettingsPage::savedHttpProxyCarriesTheApplicationsRequests()
{
    QTcpServer proxy;
    // Without a port argument the system picks a free one, which serverPort() then supplies for
    // the page's port field.
    QVERIFY(proxy.listen(QHostAddress::LocalHost));
    buildPage();
    chooseProtocol(1, QStringLiteral("127.0.0.1"), QString::number(proxy.serverPort()));
    QTest::mouseClick(child<QPushButton>("button_change_proxy"), Qt::LeftButton);
    QCOMPARE(restarts, 1);

    // A manager without a proxy of its own uses the application proxy, which is what saving has
    // just set. The .invalid domain is reserved and never resolves, so the request cannot succeed
    // by a direct connection.
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(
        network.get(QNetworkRequest(QUrl(QStringLiteral("http://carried.invalid/probe")))));
    QTRY_VERIFY(proxy.hasPendingConnections());
    QTcpSocket *connection = proxy.nextPendingConnection();
    QByteArray request;
    // The header may arrive in pieces. QTRY_VERIFY evaluates its expression again on each try, so
    // every pass appends the new bytes until the blank line that ends the header is there.
    QTRY_VERIFY((request += connection->readAll()).contains("\r\n\r\n"));
    // The full URL in the request line is the form sent to an HTTP proxy; a direct request would
    // start with "GET /probe".
    QVERIFY2(request.startsWith("GET http://carried.invalid/probe HTTP/1.1\r\n"), request.constData());
    connection->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(reply->readAll(), QByteArray("ok"));
}

void TestOvNetManagerSettingsPage::systemProxyFillsTheFields()
{
    buildPage();
    // Removed after buildPage(), so that choosing the system proxy finds none.
    qunsetenv("http_proxy");
    // The empty port makes the save fail and puts up an error of its own. The next choice must
    // then replace that text, and a later successful lookup must hide the line.
    chooseProtocol(1, QStringLiteral("x.invalid"), QString());
    QTest::mouseClick(child<QPushButton>("button_change_proxy"), Qt::LeftButton);
    QCOMPARE(child<QLabel>("label_proxy_error")->text(), QStringLiteral("请输入必填项"));
    page->onProxyTypeChanged(QString(), 3);
    QCOMPARE(child<QLabel>("label_proxy_error")->text(),
             QStringLiteral("同步代理设置失败，请检查浏览器代理设置后重试"));
    QVERIFY(!child<QLabel>("label_proxy_error")->isHidden());

    // The system proxy is looked up at each choice, so the new value counts without building the
    // page again.
    qputenv("http_proxy", "http://corp-proxy.invalid:3128");
    page->onProxyTypeChanged(QString(), 3);
    QVERIFY(child<QLabel>("label_proxy_error")->isHidden());
    QCOMPARE(child<OvLineEdit>("et_proxy_host")->text(), QStringLiteral("corp-proxy.invalid"));
    QCOMPARE(child<OvLineEdit>("et_proxy_port")->text(), QStringLiteral("3128"));
}

// Each row expects either a toast or an alert, with the other column left empty.
void TestOvNetManagerSettingsPage::socks5AnswersShowAToastOrTheAlert_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("alert");
    QTest::newRow("OK") << QByteArray("OK") << "代理连接测试成功！" << QString();
    QTest::newRow("password") << QByteArray("SOCK_ERROR_USER_PASSWORD") << QString()
                              << "代理连接测试失败, 请检查用户名或密码是否正确";
    QTest::newRow("network") << QByteArray("SOCK_ERROR_NETWORK") << QString() << "代理连接测试失败, 网络问题";
    QTest::newRow("method") << QByteArray("SOCK_ERROR_AUTH_METHOD") << QString()
                            << "代理连接测试失败, 认证方式错误";
    QTest::newRow("refused") << QByteArray("SOCK_ERROR_SERVER_REFUSED") << QString()
                             << "代理连接测试失败, 服务器拒绝了请求";
    QTest::newRow("timeout") << QByteArray("SOCK_ERROR_TIMEOUT") << QString() << "代理连接测试失败, 连接超时";
    QTest::newRow("unknown") << QByteArray("SOCK_ERROR_UNKNOWN") << QString() << "代理连接测试失败, 未知错误";
    // An answer the page does not know gives the fixed beginning with no reason after the comma.
    QTest::newRow("unlisted") << QByteArray("SOMETHING_ELSE") << QString() << "代理连接测试失败, ";
}

void TestOvNetManagerSettingsPage::socks5AnswersShowAToastOrTheAlert()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, toast);
    QFETCH(QString, alert);
    buildPage();
    chooseProtocol(2, QStringLiteral("socks.invalid"), QStringLiteral("1080"), QStringLiteral("ann"),
                   QStringLiteral("secret"));
    QTest::mouseClick(child<QPushButton>("bt_testSocks5"), Qt::LeftButton);
    // One click must give exactly one request, carrying the typed values: the port as a number and
    // the password as bytes.
    const QVector<FakeCall> tests = m_engine->callsNamed(QStringLiteral("validateSocksProxy"));
    QCOMPARE(tests.size(), 1);
    const QVariantMap sent = tests[0].args.at(0).toMap();
    QCOMPARE(sent.value(QStringLiteral("port")).toInt(), 1080);
    QCOMPARE(sent.value(QStringLiteral("password")).toByteArray(), QByteArray("secret"));

    ShownAlert shownAlert;
    acceptAlertsInto(shownAlert);
    // On a failure this returns only after the watcher has closed the alert, so the tally is
    // complete on the next line.
    m_engine->callbacks()->onSocksProxyValidateResult(answer.constData());
    QCOMPARE(shownAlert.text, alert);
    QCOMPARE(shownAlert.count, alert.isEmpty() ? 0 : 1);
    if (!toast.isEmpty())
        QCOMPARE(OvToast::instance()->currentToast()->label()->text(), toast);
    // A test must have no lasting effect: whatever the answer, nothing is applied or stored.
    QVERIFY(m_engine->callsNamed(QStringLiteral("setProxy")).isEmpty());
    QCOMPARE(OvCache::instance()->getString(cacheKeyNewsettingProxy()), QString());
}

void TestOvNetManagerSettingsPage::secondFailureWhileTheAlertIsOpenShowsNoSecondAlert()
{
    buildPage();
    chooseProtocol(2, QStringLiteral("socks.invalid"), QStringLiteral("1080"));
    // Started twice, since two answers follow.
    page->onSocks5TestBtnClicked();
    page->onSocks5TestBtnClicked();
    int alerts = 0;
    QString second;
    // Queued now, but it runs inside the event loop of the alert that the callback below opens.
    // That is the only moment at which a second failure can meet an open alert.
    QTimer::singleShot(0, this, [&] {
        OvProxyAlert *open = shown<OvProxyAlert>();
        QVERIFY(open);
        ++alerts;
        m_engine->callbacks()->onSocksProxyValidateResult("SOCK_ERROR_TIMEOUT");
        // The same pointer shows that no second dialog took its place, and the text read next must
        // still be that of the first failure.
        QCOMPARE(shown<OvProxyAlert>(), open);
        second = open->findChild<QLabel *>(QStringLiteral("msgLabel"))->text();
        // Closes the alert, which lets the outer callback return.
        open->accept();
    });
    m_engine->callbacks()->onSocksProxyValidateResult("SOCK_ERROR_NETWORK");
    // Guards against an empty success: had no alert opened, the lambda would not have run and its
    // checks would have been skipped.
    QCOMPARE(alerts, 1);
    QCOMPARE(second, QStringLiteral("代理连接测试失败, 网络问题"));
    QVERIFY(!shown<OvProxyAlert>());
}

void TestOvNetManagerSettingsPage::silentSocks5TestEndsWithTheTimeoutText()
{
    buildPage();
    chooseProtocol(2, QStringLiteral("socks.invalid"), QStringLiteral("1080"));
    page->onSocks5TestBtnClicked();
    auto *timer = page->findChild<QTimer *>(QStringLiteral("socks5TestTimer"));
    QVERIFY(timer->isActive());
    // The page gives the engine 20 seconds. The test checks the interval and then fires the timer
    // by hand instead of waiting.
    QCOMPARE(timer->interval(), 20000);
    ShownAlert alert;
    // Must be armed before fire(), because the timeout opens the alert and blocks until it is
    // answered.
    acceptAlertsInto(alert);
    fire(timer);
    QCOMPARE(alert.text, QStringLiteral("代理连接测试失败, 连接超时"));
    // The engine's late answer is dropped.
    m_engine->callbacks()->onSocksProxyValidateResult("OK");
    QCOMPARE(alert.count, 1);
}

void TestOvNetManagerSettingsPage::loadingDialogStaysAtLeastAShortMoment()
{
    buildPage();
    chooseProtocol(2, QStringLiteral("socks.invalid"), QStringLiteral("1080"));
    // One timer does two jobs: 500 ms as the shortest time the dialog is shown, and 200 ms as the
    // remaining wait when the answer comes within that time.
    auto *timer = child<QTimer>("loadingTimer");

    // An answer within 500 ms: the dialog goes 200 ms later.
    page->onSocks5TestBtnClicked();
    // The second half of the test checks the same pointer, so the page must reuse this dialog for
    // the next test rather than create a new one.
    auto *loading = page->findChild<OvLoginLoadingDialog *>();
    QVERIFY(loading && loading->isVisible());
    QCOMPARE(timer->interval(), 500);
    m_engine->callbacks()->onSocksProxyValidateResult("OK");
    QVERIFY(loading->isVisible());
    QCOMPARE(timer->interval(), 200);
    fire(timer);
    QVERIFY(!loading->isVisible());

    // A later answer hides it at once.
    page->onSocks5TestBtnClicked();
    QVERIFY(loading->isVisible());
    // Ends the shortest showing time with no answer yet. The dialog must stay, because now only
    // the answer may hide it.
    fire(timer);
    QVERIFY(loading->isVisible());
    m_engine->callbacks()->onSocksProxyValidateResult("OK");
    QVERIFY(!loading->isVisible());
    QVERIFY(!timer->isActive());
}

void TestOvNetManagerSettingsPage::serverChangeSignsOutAndAppliesAtTheReport()
{
    // Built with 1 the page behaves as signed in, with 0 as not signed in.
    buildPage(1);
    // Drops the route list request made while building.
    m_engine->clearCalls();
    QSignalSpy logouts(page.get(), &OvNetManagerSettingsPage::sigLogout);
    child<OvLineEdit>("et_host")->setText(QStringLiteral("2001:db8::7"));
    child<OvLineEdit>("et_http_port")->setText(QStringLiteral("8080"));
    child<OvLineEdit>("et_https_port")->setText(QStringLiteral("8443"));
    QTest::mouseClick(child<QPushButton>("button_change_server"), Qt::LeftButton);
    QCOMPARE(logouts.count(), 1);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logout")).size(), 1);
    // The new server must wait: the change is only marked as pending until the engine reports the
    // sign-out.
    QVERIFY(m_engine->callsNamed(QStringLiteral("updateRestServer")).isEmpty());
    QVERIFY(UIConfig::instance()->pendingServerUpdate);

    m_engine->callbacks()->onLoginStateChanged(OvLoginState_LoggedOut, 0, OvAccountInfo());
    deliver();
    const QVector<FakeCall> updates = m_engine->callsNamed(QStringLiteral("updateRestServer"));
    QCOMPARE(updates.size(), 1);
    // An IPv6 host goes to the engine in brackets, so that its colons stay apart from the one
    // before the port. The engine gets the HTTPS port, 8443; the HTTP port is only stored. The
    // stored name has no brackets.
    QCOMPARE(updates[0].args.value(0).toByteArray(), QByteArray("[2001:db8::7]:8443"));
    QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigServerName()), QStringLiteral("2001:db8::7"));
    QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigHttpPort()), QStringLiteral("8080"));
    QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigHttpsPort()), QStringLiteral("8443"));
}

// Without a session there is no sign-out report to wait for, so the update is sent within the
// click.
void TestOvNetManagerSettingsPage::serverChangeBeforeSignInAppliesAtOnce()
{
    buildPage(0);
    QSignalSpy logouts(page.get(), &OvNetManagerSettingsPage::sigLogout);
    child<OvLineEdit>("et_host")->setText(QStringLiteral("meet.example.org"));
    child<OvLineEdit>("et_http_port")->setText(QStringLiteral("80"));
    child<OvLineEdit>("et_https_port")->setText(QStringLiteral("443"));
    QTest::mouseClick(child<QPushButton>("button_change_server"), Qt::LeftButton);
    QCOMPARE(logouts.count(), 0);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logout")).size(), 0);
    const QVector<FakeCall> updates = m_engine->callsNamed(QStringLiteral("updateRestServer"));
    QCOMPARE(updates.size(), 1);
    QCOMPARE(updates[0].args.value(0).toByteArray(), QByteArray("meet.example.org:443"));
    QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigServerName()),
             QStringLiteral("meet.example.org"));
}

void TestOvNetManagerSettingsPage::resetAppliesTheCloudValues()
{
    buildPage(1);
    m_engine->clearCalls();
    // Set by hand because the reset is expected to bring this name into the host field, together
    // with the ports 80 and 443.
    UIConfig::instance()->serverName = QStringLiteral("velmora.com");
    QSignalSpy logouts(page.get(), &OvNetManagerSettingsPage::sigLogout);
    QTest::mouseClick(child<QPushButton>("button_reset_server"), Qt::LeftButton);
    QCOMPARE(logouts.count(), 1);
    QCOMPARE(child<OvLineEdit>("et_host")->text(), QStringLiteral("velmora.com"));
    QCOMPARE(child<OvLineEdit>("et_http_port")->text(), QStringLiteral("80"));
    QCOMPARE(child<OvLineEdit>("et_https_port")->text(), QStringLiteral("443"));
    // The configuration holds the new port right after the click, before any sign-out report has
    // arrived.
    QCOMPARE(UIConfig::instance()->httpsPort, QStringLiteral("443"));
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logout")).size(), 1);
}

// Each language change builds the texts and lists anew. If the signals were connected again each
// time, one click after two changes would be handled three times, so every click below must have
// exactly one effect.
void TestOvNetManagerSettingsPage::afterLanguageChangesAClickIsHandledOnce()
{
    buildPage(1);
    chooseProtocol(4, QStringLiteral("relay.invalid"), QStringLiteral("9000"));
    for (int i = 0; i < 2; ++i) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page.get(), &change);
    }
    // One request from building the page and one for each of the two language changes.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getRouteList")).size(), 3);
    // The unsaved choice went with the rebuilt list.
    QCOMPARE(child<OvLineEditDropBox>("proxProSelecte")->text(), QStringLiteral("不使用代理"));
    chooseProtocol(2, QStringLiteral("socks.invalid"), QStringLiteral("1080"));
    QTest::mouseClick(child<QPushButton>("bt_testSocks5"), Qt::LeftButton);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("validateSocksProxy")).size(), 1);
    QTest::mouseClick(child<QPushButton>("button_change_proxy"), Qt::LeftButton);
    QCOMPARE(restarts, 1);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setProxy")).size(), 1);
}

void TestOvNetManagerSettingsPage::serverPortsMustBeInRange_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("httpPort");
    QTest::addColumn<QString>("httpsPort");
    QTest::addColumn<QString>("error");
    // With all three fields wrong the host's error is shown, which fixes the order of the checks.
    QTest::newRow("empty host before ports") << ""
                                             << ""
                                             << ""
                                             << "服务器地址输入非法，请输入有效的地址或IP";
    // Unlike the proxy port, an empty server port gets the text for a wrong port.
    QTest::newRow("empty HTTPS port") << "a.b"
                                      << "80"
                                      << ""
                                      << "端口号输入错误";
    QTest::newRow("letters") << "a.b"
                             << "abc"
                             << "443"
                             << "端口号输入错误";
    QTest::newRow("above 65535") << "a.b"
                                 << "80"
                                 << "70000"
                                 << "端口号输入错误";
}

void TestOvNetManagerSettingsPage::serverPortsMustBeInRange()
{
    QFETCH(QString, host);
    QFETCH(QString, httpPort);
    QFETCH(QString, httpsPort);
    buildPage(1);
    // Drops the route list request, so that an empty call list below proves there was neither a
    // sign-out nor an update.
    m_engine->clearCalls();
    const QString before = UIConfig::instance()->serverName;
    child<OvLineEdit>("et_host")->setText(host);
    child<OvLineEdit>("et_http_port")->setText(httpPort);
    child<OvLineEdit>("et_https_port")->setText(httpsPort);
    QTest::mouseClick(child<QPushButton>("button_change_server"), Qt::LeftButton);
    QTEST(child<QLabel>("label_server_error")->text(), "error");
    QVERIFY(!child<QLabel>("label_server_error")->isHidden());
    QVERIFY(m_engine->calls().isEmpty());
    QCOMPARE(UIConfig::instance()->serverName, before);
    // Typing a character into the host hides the line.
    child<OvLineEdit>("et_host")->setText(host + QLatin1Char('x'));
    QVERIFY(child<QLabel>("label_server_error")->isHidden());
}

void TestOvNetManagerSettingsPage::routesAreNumberedOnceEachAndChosen()
{
    buildPage(1);
    QCOMPARE(m_engine->callNames(), QStringList{QStringLiteral("getRouteList")});
    QVERIFY(!child<OvLineEditDropBox>("cob_route")->isHidden());
    // Two routes with three addresses in all. The list gets one entry per address, and the number
    // runs on across routes: A takes 1, B takes 2 and 3. The owner "default" gives the public
    // label and "ent" the own one; network type 1 gives the outer network, while the unset type of
    // "b1" gives the inner one.
    OvRouteListResult result;
    result.routes = OvArray<OvRoute>(2);
    result.routes[0].name = "A";
    result.routes[0].owner = "default";
    result.routes[0].addresses = OvArray<OvRouteAddress>(1);
    result.routes[0].addresses[0].code = "a1";
    result.routes[0].addresses[0].networkType = 1;
    result.routes[1].name = "B";
    result.routes[1].owner = "ent";
    result.routes[1].addresses = OvArray<OvRouteAddress>(2);
    result.routes[1].addresses[0].code = "b1";
    result.routes[1].addresses[1].code = "b2";
    result.routes[1].addresses[1].networkType = 1;
    // The code belongs to an address, not a route, so this selects the second address of B, entry
    // 3.
    result.currentRouteCode = "b2";
    m_engine->callbacks()->onGetRouteListResult(result);

    auto *box = child<OvLineEditDropBox>("cob_route");
    QStringList texts;
    for (const OvLineDropBoxData &entry : box->dropListData())
        texts.append(entry.text);
    QCOMPARE(texts,
             QStringList({"线路选择: 系统默认", "公共线路1:A-外网", "自有线路2:B-内网", "自有线路3:B-外网"}));
    QCOMPARE(box->text(), QStringLiteral("自有线路3:B-外网"));

    // Entry 0 is the system default, so index 2 is the second address overall, "b1".
    page->onSelectRoute(texts[2], 2);
    // value(0) yields an empty call when none was recorded, so a missing call fails the comparison
    // instead of reading past the end.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("saveRouteCode")).value(0).args.value(0).toByteArray(),
             QByteArray("b1"));
    // Choosing the default deletes the stored code instead of saving an empty one.
    page->onSelectRoute(texts[0], 0);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("deleteRouteCode")).size(), 1);

    // A current route that matches nothing keeps the chosen entry.
    page->onSelectRoute(texts[1], 1);
    result.currentRouteCode = "gone";
    m_engine->callbacks()->onGetRouteListResult(result);
    QCOMPARE(box->text(), QStringLiteral("公共线路1:A-外网"));
}

void TestOvNetManagerSettingsPage::failedRouteListOffersOnlyTheDefault()
{
    buildPage(1);
    OvRouteListResult result;
    // Any route that comes with a failure code must be ignored, which is why the result carries
    // one.
    result.code = 5;
    result.routes = OvArray<OvRoute>(1);
    result.routes[0].addresses = OvArray<OvRouteAddress>(1);
    m_engine->callbacks()->onGetRouteListResult(result);
    auto *box = child<OvLineEditDropBox>("cob_route");
    QCOMPARE(box->dropListData().size(), 1);
    QCOMPARE(box->text(), QStringLiteral("线路选择: 系统默认"));
}

void TestOvNetManagerSettingsPage::noRouteListIsAskedBeforeSignIn()
{
    buildPage(0);
    QVERIFY(m_engine->calls().isEmpty());
    QVERIFY(child<QWidget>("widget_network")->isHidden());
}

// Both buttons must end in Accepted, the close button included, so callers cannot tell from the
// result which one was pressed.
void TestOvNetManagerSettingsPage::alertsKeepTheirSizeAndAcceptByEitherButton_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QSize>("size");
    QTest::newRow("network page, OK") << true << "okBtn" << QSize(448, 200);
    QTest::newRow("network page, close") << true << "closeBtn" << QSize(448, 200);
    QTest::newRow("older dialog, OK") << false << "okBtn" << QSize(424, 188);
    QTest::newRow("older dialog, close") << false << "closeBtn" << QSize(424, 188);
}

void TestOvNetManagerSettingsPage::alertsKeepTheirSizeAndAcceptByEitherButton()
{
    QFETCH(bool, current);
    QFETCH(QString, button);
    QFETCH(QSize, size);
    std::unique_ptr<ProxyAlert> alert(current ? new OvProxyAlert : new ProxyAlert);
    QCOMPARE(alert->findChild<QLabel *>(QStringLiteral("msgLabel"))->text(),
             QStringLiteral("代理连接测试失败，网络问题"));
    // Four copies of the text make a message far longer than usual, so the size checks show that
    // the dialog does not grow with it.
    alert->setMessage(
        ProxyActions::socks5FailureText(QStringLiteral("SOCK_ERROR_USER_PASSWORD")).repeated(4));
    // Has to be checked before exec(), which makes any dialog modal while it runs.
    QCOMPARE(alert->isModal() || alert->windowModality() == Qt::ApplicationModal, current);
    // Runs inside the loop of exec() below, where the dialog is laid out and shown, so the size is
    // checked in use and again after closing.
    QTimer::singleShot(0, alert.get(), [&] {
        QCOMPARE(alert->size(), size);
        QTest::mouseClick(alert->findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(alert->exec(), int(QDialog::Accepted));
    QCOMPARE(alert->size(), size);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the definition.
TAMARO_TEST_MAIN(TestOvNetManagerSettingsPage)
#include "tst_ovnetmanagersettingspage.moc"

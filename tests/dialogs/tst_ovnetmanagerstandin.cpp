// The network page on the stand-in engine library of the build: its routes, the network test to its result
// and details, and the SOCKS5 test against the test's own SOCKS5 server on 127.0.0.1.

#include "netpagefixture.h"

#include <ovcapability.h>
#include <ovlineedit.h>
#include <ovlineeditdropbox.h>
#include <ovnettestdialog.h>
#include <ovnettestdtdialog.h>
#include <ovtoast.h>
#include <proxyalert.h>
#include <rooksdkadaptortestaccess.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {
constexpr int kStandInTimeoutMs = 10000;

// A SOCKS5 server that asks for user name and password (RFC 1928, RFC 1929) and checks them; it goes no
// further than the authentication.
class Socks5Server : public QTcpServer
{
public:
    Socks5Server(const QByteArray &user, const QByteArray &password)
        : user(user)
        , password(password)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        });
    }

    int authentications = 0;

private:
    static void keep(QTcpSocket *socket, const QByteArray &buffer) { socket->setProperty("buffer", buffer); }

    void serve(QTcpSocket *socket)
    {
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        if (!socket->property("greeted").toBool()) {
            // The greeting: version 5, the number of methods and the methods.
            if (buffer.size() < 2 || buffer.size() < 2 + quint8(buffer[1]))
                return keep(socket, buffer);
            const QByteArray methods = buffer.mid(2, quint8(buffer[1]));
            buffer.remove(0, 2 + methods.size());
            socket->setProperty("greeted", true);
            if (!methods.contains('\x02')) {
                socket->write(QByteArray("\x05\xff", 2));
                socket->disconnectFromHost();
                return;
            }
            socket->write(QByteArray("\x05\x02", 2));
        }
        // The user/password request: version 1, length and name, length and password.
        if (buffer.size() < 2 || buffer.size() < 3 + quint8(buffer[1]))
            return keep(socket, buffer);
        const int userLength = quint8(buffer[1]);
        const int passwordLength = quint8(buffer[2 + userLength]);
        if (buffer.size() < 3 + userLength + passwordLength)
            return keep(socket, buffer);
        ++authentications;
        const bool right =
            buffer.mid(2, userLength) == user && buffer.mid(3 + userLength, passwordLength) == password;
        socket->write(right ? QByteArray("\x01\x00", 2) : QByteArray("\x01\x01", 2));
        keep(socket, QByteArray());
        if (!right)
            socket->disconnectFromHost();
    }

    QByteArray user;
    QByteArray password;
};

void saveShot(QWidget *widget, const char *name)
{
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    // Pending layouts first, so that the picture shows what a user would see.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}
} // namespace

class TestOvNetManagerStandIn : public QObject, public NetPageFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void routesAreTheStandInsAndAChoiceIsKept();
    void networkTestRunsToItsResultAndDetails();
    void socks5TestAgainstALocalServer();
    void olderAlertShowsItsMessage();

private:
    QString testAlertText(const QString &password, int port, const char *shot);

    QTemporaryDir logDir;
};

void TestOvNetManagerStandIn::initTestCase()
{
    useTemporaryHome();
    QVERIFY(logDir.isValid());
    const QString binDir = qEnvironmentVariable("TAMARO_BIN_DIR");
    QVERIFY2(!binDir.isEmpty(), "TAMARO_BIN_DIR names the build's bin folder");
    setAppRestarter([this] { ++restarts; });
    m_adaptor = RookSdkAdaptorTestAccess::create();
    m_adaptor->setEngineLibraryPath(binDir + QStringLiteral("/RookSDK"));
    OvMeetingKitConfigs configs = OvMeetingKitConfigs::withBuildCredentials();
    configs.logDir = logDir.path();
    QCOMPARE(m_adaptor->init(configs), 0);
    OvCapability::instance()->onReportCapabilityResult(0, {7});
    buildPage(1);
    page->resize(520, 420);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void TestOvNetManagerStandIn::cleanupTestCase()
{
    page.reset();
    if (m_adaptor)
        m_adaptor->shutdown();
    m_adaptor.reset();
    setAppRestarter({});
}

void TestOvNetManagerStandIn::routesAreTheStandInsAndAChoiceIsKept()
{
    auto *box = child<OvLineEditDropBox>("cob_route");
    QTRY_COMPARE_WITH_TIMEOUT(box->dropListData().size(), 4, kStandInTimeoutMs);
    QStringList texts;
    for (const OvLineDropBoxData &entry : box->dropListData())
        texts.append(entry.text);
    QCOMPARE(texts, QStringList({"线路选择: 系统默认", "公共线路1:Velmora Cloud-外网",
                                 "自有线路2:Demo HQ-内网", "自有线路3:Demo HQ-外网"}));
    QCOMPARE(box->text(), texts[0]);
    saveShot(page.get(), "netpage-network");
    emit box->sigItemClick(texts[3], 3);

    // A language change asks again; the stand-in now names the saved route as current.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &change);
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), texts[3], kStandInTimeoutMs);
}

void TestOvNetManagerStandIn::networkTestRunsToItsResultAndDetails()
{
    bool reached = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = page->findChild<OvNetTestDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        auto *pages = dialog->findChild<QStackedWidget *>();
        QCOMPARE(pages->currentIndex(), 0);
        QTest::qWait(100); // lets the spinner turn for the picture
        saveShot(dialog, "nettest-testing");
        QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 1, kStandInTimeoutMs);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("labelDownResult"))->text(),
                 QStringLiteral("非常好"));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("labelUpResult"))->text(),
                 QStringLiteral("较好"));
        saveShot(dialog, "nettest-result");
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("generalNetTestButton0")),
                          Qt::LeftButton);
        reached = true;
    });
    QTest::mouseClick(child<QPushButton>("bt_net_test"), Qt::LeftButton);
    QVERIFY(reached);
    auto *details = page->findChild<OvNetTestDTDialog *>();
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowExposed(details));
    QCOMPARE(details->findChild<QLabel *>(QStringLiteral("lb_Time"))->text(), QStringLiteral("28ms"));
    QCOMPARE(details->findChild<QLabel *>(QStringLiteral("lb_Net_2"))->text(), QStringLiteral("1%"));
    QCOMPARE(details->findChild<QLabel *>(QStringLiteral("lb_out_2"))->text(), QStringLiteral("2‰"));
    saveShot(details, "nettest-details");
    details->close();
}

QString TestOvNetManagerStandIn::testAlertText(const QString &password, int port, const char *shot)
{
    page->onProxyTypeChanged(QString(), 2);
    child<OvLineEdit>("et_proxy_host")->setText(QStringLiteral("127.0.0.1"));
    child<OvLineEdit>("et_proxy_port")->setText(QString::number(port));
    child<OvLineEdit>("le_username_socks5")->setText(QStringLiteral("ann"));
    child<OvLineEdit>("le_pwd_socks5")->setText(password);
    QString text;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto *alert = shown<OvProxyAlert>(); alert && QTest::qWaitForWindowExposed(alert)) {
            text = alert->findChild<QLabel *>(QStringLiteral("msgLabel"))->text();
            saveShot(alert, shot);
            QTest::mouseClick(alert->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
        }
    });
    watch.start(20);
    QTest::mouseClick(child<QPushButton>("bt_testSocks5"), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !text.isEmpty(); }, kStandInTimeoutMs))
        return QStringLiteral("no alert");
    return text;
}

void TestOvNetManagerStandIn::socks5TestAgainstALocalServer()
{
    Socks5Server server("ann", "right");
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The hidden sections, shown here only for their picture.
    page->onCloudConfigChanged({{QStringLiteral("showServerConfig"), QStringLiteral("true")}});
    child<QWidget>("widget_proxy")->show();
    page->resize(520, 760);
    page->onProxyTypeChanged(QString(), 2);
    child<OvLineEdit>("et_proxy_host")->setText(QStringLiteral("127.0.0.1"));
    child<OvLineEdit>("et_proxy_port")->setText(QString::number(server.serverPort()));
    child<OvLineEdit>("le_username_socks5")->setText(QStringLiteral("ann"));
    child<OvLineEdit>("le_pwd_socks5")->setText(QStringLiteral("right"));
    saveShot(page.get(), "netpage-proxy");
    QTest::mouseClick(child<QPushButton>("bt_testSocks5"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(OvToast::instance()->currentToast() &&
                                 OvToast::instance()->currentToast()->label()->text() ==
                                     QStringLiteral("代理连接测试成功！"),
                             kStandInTimeoutMs);
    saveShot(OvToast::instance()->currentToast(), "proxy-toast");
    QCOMPARE(server.authentications, 1);

    QCOMPARE(testAlertText(QStringLiteral("wrong"), server.serverPort(), "proxy-alert-password"),
             QStringLiteral("代理连接测试失败, 请检查用户名或密码是否正确"));
    QCOMPARE(server.authentications, 2);

    const quint16 closedPort = server.serverPort();
    server.close();
    QCOMPARE(testAlertText(QStringLiteral("right"), closedPort, "proxy-alert-network"),
             QStringLiteral("代理连接测试失败, 网络问题"));
    QCOMPARE(restarts, 0);
}

void TestOvNetManagerStandIn::olderAlertShowsItsMessage()
{
    ProxyAlert alert;
    alert.setMessage(QStringLiteral("代理连接测试失败, 连接超时"));
    alert.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alert));
    QCOMPARE(alert.size(), QSize(424, 188));
    saveShot(&alert, "proxy-alert-older");
    alert.accept();
}

TAMARO_TEST_MAIN(TestOvNetManagerStandIn)
#include "tst_ovnetmanagerstandin.moc"

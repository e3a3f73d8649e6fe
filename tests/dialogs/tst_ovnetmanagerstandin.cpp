// The network page on the stand-in engine library of the build: its routes, the network test to its result
// and details, and the SOCKS5 test against the test's own SOCKS5 server on 127.0.0.1.

#include "netpagefixture.h"
#include "socks5server.h"

#include <baselineedit.h>
#include <basepullwidget.h>
#include <ovcapability.h>
#include <ovlineedit.h>
#include <ovlineeditdropbox.h>
#include <ovnettestdialog.h>
#include <ovnettestdtdialog.h>
#include <ovprogresshud.h>
#include <ovtoast.h>
#include <proxyalert.h>
#include <proxydialog.h>
#include <standinadaptor.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {
// Upper limit for each wait on an answer. The QTRY macros and qWaitFor return as soon as their
// condition holds, so the large value costs time only when a test fails.
constexpr int kStandInTimeoutMs = 10000;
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
    void olderProxyDialogTestsAgainstALocalServer();

private:
    QString testAlertText(const QString &password, int port, const char *shot);

    StandInAdaptor m_standIn;
};

void TestOvNetManagerStandIn::initTestCase()
{
    // Restarts are counted, not carried out, so the tests can check that testing a proxy asks for
    // none.
    setAppRestarter([this] { ++restarts; });
    QVERIFY(m_standIn.start());
    OvCapability::instance()->onReportCapabilityResult(0, {7});
    buildPage(1, m_standIn.get());
    page->resize(520, 420);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

// Tears down in reverse: the page goes while the engine it was built on still runs, and the
// restarter is emptied last because it captures this test object.
void TestOvNetManagerStandIn::cleanupTestCase()
{
    page.reset();
    m_standIn.stop();
    setAppRestarter({});
}

void TestOvNetManagerStandIn::routesAreTheStandInsAndAChoiceIsKept()
{
    auto *box = child<OvLineEditDropBox>("cob_route");
    // The list is filled by an answer that may come later, so the test waits for all four entries
    // before it reads any text.
    QTRY_COMPARE_WITH_TIMEOUT(box->dropListData().size(), 4, kStandInTimeoutMs);
    QStringList texts;
    for (const OvLineDropBoxData &entry : box->dropListData())
        texts.append(entry.text);
    // The order matters too, since the entries are picked by index below: 0 is the default shown
    // at first, 3 the one chosen.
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
    // Queued before the click, because the click does not return until the dialog is done; the
    // checks have to run inside the dialog's own event loop. A failed QVERIFY in here leaves only
    // the lambda, so the reached flag is what makes the outer test stop.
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
        // This button ends the test dialog, which lets the click below return, and leaves the
        // details window open under the page.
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

// Fills in the SOCKS5 fields, clicks the test button and returns the message of the alert that
// follows, or "no alert" if none came in time. The alert is closed again before the next call.
QString TestOvNetManagerStandIn::testAlertText(const QString &password, int port, const char *shot)
{
    page->onProxyTypeChanged(QString(), 2);
    child<OvLineEdit>("et_proxy_host")->setText(QStringLiteral("127.0.0.1"));
    child<OvLineEdit>("et_proxy_port")->setText(QString::number(port));
    child<OvLineEdit>("le_username_socks5")->setText(QStringLiteral("ann"));
    child<OvLineEdit>("le_pwd_socks5")->setText(password);
    QString text;
    QTimer watch;
    // Polls every 20 ms, since the alert may open during the click or some time after it, and the
    // click may not return while it is open. The text is taken before OK is clicked, as the alert
    // may be gone afterwards.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto *alert = shown<OvProxyAlert>(); alert && QTest::qWaitForWindowExposed(alert)) {
            text = alert->findChild<QLabel *>(QStringLiteral("msgLabel"))->text();
            saveShot(alert, shot);
            QTest::mouseClick(alert->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
        }
    });
    watch.start(20);
    QTest::mouseClick(child<QPushButton>("bt_testSocks5"), Qt::LeftButton);
    // Non-empty text is the sign that an alert was seen. If the click above already dealt with it,
    // this returns at once.
    if (!QTest::qWaitFor([&] { return !text.isEmpty(); }, kStandInTimeoutMs))
        return QStringLiteral("no alert");
    return text;
}

// Three runs on one server: the right password gives a toast, a wrong one an alert about the
// password, and a closed server an alert about the network.
void TestOvNetManagerStandIn::socks5TestAgainstALocalServer()
{
    Socks5Server server("ann", "right");
    // No port is given, so the system picks a free one, and serverPort() tells the page where to
    // connect.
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
    // There may be no toast yet, so each try checks the pointer before it reads the label.
    QTRY_VERIFY_WITH_TIMEOUT(OvToast::instance()->currentToast() &&
                                 OvToast::instance()->currentToast()->label()->text() ==
                                     QStringLiteral("代理连接测试成功！"),
                             kStandInTimeoutMs);
    saveShot(OvToast::instance()->currentToast(), "proxy-toast");
    QCOMPARE(server.authentications, 1);

    QCOMPARE(testAlertText(QStringLiteral("wrong"), server.serverPort(), "proxy-alert-password"),
             QStringLiteral("代理连接测试失败, 请检查用户名或密码是否正确"));
    // The count goes on from the first run: 2 means the wrong password did reach the server and
    // was not turned down earlier.
    QCOMPARE(server.authentications, 2);

    // Read before close(), because serverPort() gives 0 once the server no longer listens. The
    // right password is used below so that only the connection can fail.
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
    // Opened with show(), which returns at once, so the size can be checked here and accept() can
    // close it.
    alert.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alert));
    QCOMPARE(alert.size(), QSize(424, 188));
    saveShot(&alert, "proxy-alert-older");
    alert.accept();
}

void TestOvNetManagerStandIn::olderProxyDialogTestsAgainstALocalServer()
{
    Socks5Server server("ann", "right");
    QVERIFY(server.listen(QHostAddress::LocalHost));
    ProxyDialog dialog(nullptr, new OvNetManagerAdaptor(m_standIn.get()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<BaseLineEdit *>(QStringLiteral("le_type_socks5")), Qt::LeftButton);
    auto *list = dialog.pullList()->findChild<QListWidget *>();
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the list. Row 1 is the manual entry, as the next check confirms.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(dialog.findChild<BaseLineEdit *>(QStringLiteral("le_type_socks5"))->text(),
             QStringLiteral("手动"));
    dialog.findChild<QLineEdit *>(QStringLiteral("le_host_socks5"))->setText(QStringLiteral("127.0.0.1"));
    dialog.findChild<QLineEdit *>(QStringLiteral("le_port_socks5"))
        ->setText(QString::number(server.serverPort()));
    auto *auth = dialog.findChild<QCheckBox *>(QStringLiteral("cb_auth_socks5"));
    // Clicks near the left edge, where the box is drawn, instead of the widget's centre, which
    // mouseClick would take by default. The height is checked next, with manual mode and
    // authentication both on.
    QTest::mouseClick(auth, Qt::LeftButton, {}, QPoint(4, auth->height() / 2));
    QCOMPARE(dialog.height(), 594);
    dialog.findChild<QLineEdit *>(QStringLiteral("le_username_socks5"))->setText(QStringLiteral("ann"));
    dialog.findChild<QLineEdit *>(QStringLiteral("le_pwd_socks5"))->setText(QStringLiteral("right"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btn_test_socks5")), Qt::LeftButton);
    auto *hud = dialog.findChild<OvProgressHUD *>();
    // Checked right after the click: without it, the wait for a hidden HUD would also pass if the
    // test had not begun.
    QVERIFY(hud->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(hud->isHidden(), kStandInTimeoutMs);
    QCOMPARE(OvToast::instance()->currentToast()->label()->text(), QStringLiteral("代理连接测试成功！"));
    saveShot(&dialog, "proxydialog-standin-success");
    // The server is local to this test, so its count starts from zero again.
    QCOMPARE(server.authentications, 1);
    QCOMPARE(restarts, 0);
}

TAMARO_TEST_MAIN(TestOvNetManagerStandIn)
#include "tst_ovnetmanagerstandin.moc"

// The older server dialog on the real adaptor over the fake engine: its form and the fields it starts
// with, OK over a table of addresses and ports (stored and handed to the engine only when both checks
// pass), restore defaults, and the hover frames of its three boxes.

#include "fakepreloginengine.h"
#include "legacyhomefixture.h"

#include <cachekeys.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <serverconfigdialog.h>
#include <uiconfig.h>

#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace LegacyHomeFixture;

namespace {

// Gives the first argument of each recorded updateRestServer call, in call order and counted from
// the last clearCalls(). Comparing the result with a list of one address therefore checks the
// number of calls too. value(0) yields an empty text for a call without arguments, where at(0)
// would be out of range.
QStringList engineAddresses()
{
    QStringList addresses;
    for (const FakeCall &call : engine().callsNamed(QStringLiteral("updateRestServer")))
        addresses << QString::fromUtf8(call.args.value(0).toByteArray());
    return addresses;
}

// Only fills in the shared configuration object. The engine hears of the values when
// updateRestServer() is called on it.
void setServer(const QString &name, const QString &http, const QString &https)
{
    UIConfig *config = UIConfig::instance();
    config->serverName = name;
    config->httpPort = http;
    config->httpsPort = https;
}
} // namespace

using PreLoginFixture::part;

// Each test opens its own dialog over the same starting server. The effects of a button are then
// read in four places: the dialog itself, the shared UIConfig, the cache, and the calls recorded
// by the engine.
class TestServerConfigDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void formAndFields();
    void okChecksThenStores_data();
    void okChecksThenStores();
    void restoreDefaultsStoresTheCloudValues();
    void boxesFrameBlueWhileHovered();
};

void TestServerConfigDialog::initTestCase()
{
    engine();
}

void TestServerConfigDialog::init()
{
    // UIConfig outlives the dialogs, and the tests store other servers in it, so the starting
    // values are written again before each row.
    setServer(QStringLiteral("standin.velmora.invalid"), QStringLiteral("7001"), QStringLiteral("7443"));
    // Brings the cache and the engine in line with these values; the refused rows later expect to
    // find this host in the cache. The calls are cleared only afterwards, so that this one is not
    // taken for a call made by the dialog.
    UIConfig::instance()->updateRestServer();
    engine().clearCalls();
}

void TestServerConfigDialog::formAndFields()
{
    ServerConfigDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("设置服务器"));
    QCOMPARE(dialog.size(), QSize(460, 280));
    // The dialog may grow by 10 pixels in each direction from its starting size.
    QCOMPARE(dialog.maximumSize(), QSize(470, 290));
    QCOMPARE(part<QLabel>(dialog, "titleLabel")->text(), QStringLiteral("设置服务器"));
    QCOMPARE(part<QLabel>(dialog, "label_3")->text(), QStringLiteral("服务器地址:"));
    QCOMPARE(part<QLabel>(dialog, "error_label")->text(), QStringLiteral(" "));
    QCOMPARE(part<QLineEdit>(dialog, "serverNameEntryLogin")->text(),
             QStringLiteral("standin.velmora.invalid"));
    QCOMPARE(part<QLineEdit>(dialog, "serverNameEntryLogin")->maxLength(), 100);
    QCOMPARE(part<QLineEdit>(dialog, "httpPortEntryLogin")->text(), QStringLiteral("7001"));
    QCOMPARE(part<QLineEdit>(dialog, "httpsPortEntryLogin")->text(), QStringLiteral("7443"));
    QCOMPARE(part<QPushButton>(dialog, "generalSetServerOKButton")->text(), QStringLiteral("确认"));
    QCOMPARE(part<QPushButton>(dialog, "generalSetServerDefaultButton")->size(), QSize(95, 35));
    QVERIFY(dialog.styleSheet().contains(QStringLiteral("#generalSetServerOKButton")));
}

// A row with an empty error is accepted, and its address is what the engine must receive. In the
// refused rows the address stays empty, because the engine must get nothing.
void TestServerConfigDialog::okChecksThenStores_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("httpPort");
    QTest::addColumn<QString>("httpsPort");
    QTest::addColumn<QString>("error");   // empty: accepted
    QTest::addColumn<QString>("address"); // what the engine gets
    const QString badAddress = QStringLiteral("服务器地址输入非法，请输入有效的地址或IP");
    const QString badPort = QStringLiteral("端口号输入错误");
    // Only the HTTPS port goes into the address: with 80 and 8443 the engine gets the one ending
    // in :8443.
    QTest::newRow("host name") << "meet.example.com"
                               << "80"
                               << "8443"
                               << ""
                               << "meet.example.com:8443";
    QTest::newRow("IPv4") << "192.168.1.20"
                          << "80"
                          << "443"
                          << ""
                          << "192.168.1.20:443";
    // The user types the address without brackets. They are added on the way to the engine, since
    // the colons of IPv6 would otherwise run into the one before the port: fe80::1 with 443
    // becomes [fe80::1]:443.
    QTest::newRow("IPv6 in brackets") << "fe80::1"
                                      << "80"
                                      << "443"
                                      << ""
                                      << "[fe80::1]:443";
    QTest::newRow("IPv6 dotted tail") << "::ffff:10.0.0.1"
                                      << "80"
                                      << "443"
                                      << ""
                                      << "[::ffff:10.0.0.1]:443";
    QTest::newRow("empty name refused") << ""
                                        << "80"
                                        << "443" << badAddress << "";
    QTest::newRow("single label refused") << "localhost"
                                          << "80"
                                          << "443" << badAddress << "";
    QTest::newRow("hyphen first refused") << "-a.example.com"
                                          << "80"
                                          << "443" << badAddress << "";
    // All three fields are wrong here, but only the address is reported, which fixes the order of
    // the two checks.
    QTest::newRow("address before ports") << "localhost"
                                          << ""
                                          << "x" << badAddress << "";
    QTest::newRow("empty port") << "meet.example.com"
                                << ""
                                << "443" << badPort << "";
    QTest::newRow("letters in port") << "meet.example.com"
                                     << "80"
                                     << "44a" << badPort << "";
    // One above 65535, the highest port number there is. It stands in the HTTP field, so that port
    // is checked although it never reaches the engine's address.
    QTest::newRow("port out of range") << "meet.example.com"
                                       << "65536"
                                       << "443" << badPort << "";
}

void TestServerConfigDialog::okChecksThenStores()
{
    QFETCH(QString, host);
    QFETCH(QString, httpPort);
    QFETCH(QString, httpsPort);
    QFETCH(QString, error);
    QFETCH(QString, address);
    ServerConfigDialog dialog;
    dialog.show();
    QSignalSpy ok(&dialog, &ServerConfigDialog::sigOKButtonClicked);
    part<QLineEdit>(dialog, "serverNameEntryLogin")->setText(host);
    part<QLineEdit>(dialog, "httpPortEntryLogin")->setText(httpPort);
    part<QLineEdit>(dialog, "httpsPortEntryLogin")->setText(httpsPort);
    QTest::mouseClick(part<QPushButton>(dialog, "generalSetServerOKButton"), Qt::LeftButton);
    UIConfig *config = UIConfig::instance();
    // A refusal changes nothing outside the dialog: it stays open for correction and sends no
    // signal, while the configuration, the cache and the engine keep the starting server.
    if (!error.isEmpty()) {
        QCOMPARE(part<QLabel>(dialog, "error_label")->text(), error);
        QVERIFY(dialog.isVisible());
        QCOMPARE(ok.count(), 0);
        QCOMPARE(config->serverName, QStringLiteral("standin.velmora.invalid"));
        QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigServerName()),
                 QStringLiteral("standin.velmora.invalid"));
        QVERIFY(engineAddresses().isEmpty());
        return;
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(ok.count(), 1);
    // The configuration and the cache hold the host as typed, so an IPv6 address has no brackets
    // here, unlike in the address for the engine below.
    QCOMPARE(config->serverName, host);
    QCOMPARE(config->httpPort, httpPort);
    QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigServerName()), host);
    QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigHttpsPort()), httpsPort);
    QCOMPARE(engineAddresses(), QStringList{address});
}

void TestServerConfigDialog::restoreDefaultsStoresTheCloudValues()
{
    ServerConfigDialog dialog;
    dialog.show();
    QSignalSpy ok(&dialog, &ServerConfigDialog::sigOKButtonClicked);
    // Both texts would be refused by OK. Restoring the defaults has to replace them rather than
    // check them.
    part<QLineEdit>(dialog, "serverNameEntryLogin")->setText(QStringLiteral("not a host"));
    part<QLineEdit>(dialog, "httpPortEntryLogin")->setText(QStringLiteral("x"));
    QTest::mouseClick(part<QPushButton>(dialog, "generalSetServerDefaultButton"), Qt::LeftButton);
    const QString cloudHost = OvCloudConfigPresenter::instance()->value(QStringLiteral("host"));
    // Without this guard, an empty host from the cloud configuration could match an empty field
    // and an empty configuration, and the checks below would prove nothing.
    QVERIFY(!cloudHost.isEmpty());
    QCOMPARE(part<QLineEdit>(dialog, "serverNameEntryLogin")->text(), cloudHost);
    QCOMPARE(part<QLineEdit>(dialog, "httpPortEntryLogin")->text(), QStringLiteral("80"));
    QCOMPARE(part<QLineEdit>(dialog, "httpsPortEntryLogin")->text(), QStringLiteral("443"));
    QCOMPARE(UIConfig::instance()->serverName, cloudHost);
    QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigHttpPort()), QStringLiteral("80"));
    // The defaults go to the engine on the same click, with no further press of OK, and the dialog
    // closes as it does after an accepted OK.
    QCOMPARE(engineAddresses(), QStringList{cloudHost + QStringLiteral(":443")});
    QCOMPARE(ok.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestServerConfigDialog::boxesFrameBlueWhileHovered()
{
    ServerConfigDialog dialog;
    dialog.show();
    for (const char *name : {"widget_2", "widget_4", "widget_5"}) {
        QWidget *box = part<QWidget>(dialog, name);
        // The events are made by hand and sent straight to the box, so the result does not depend
        // on where the real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(box, &enter);
        // The rule names the box by its object name, which keeps the border off the widgets inside
        // it.
        QCOMPARE(box->styleSheet(), QStringLiteral("#%1{border:1px solid rgba(56,118,255,1);}").arg(name));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(box, &leave);
        // The grey frame may come back a little after the leave event, so this comparison is
        // retried, while the blue one has to be there at once.
        QTRY_COMPARE(box->styleSheet(),
                     QStringLiteral("#%1{border:1px solid rgba(216,216,216,1);}").arg(name));
    }
}

TAMARO_TEST_MAIN(TestServerConfigDialog)
#include "tst_serverconfigdialog.moc"

// The older proxy dialog through the real adaptor on the fake engine: the tab and size its stored record
// opens with, each tab's confirm with its record, engine call and restart, refused ports, the kind lists,
// the SOCKS5 test under its busy overlay, and the overlay itself. Pictures of the tabs and size modes are
// saved when TAMARO_SCREENSHOT_DIR names a folder.

#include "netpagefixture.h"
#include "socks5server.h"

#include <baselineedit.h>
#include <basepullwidget.h>
#include <jsoncodec.h>
#include <ovprogresshud.h>
#include <ovtoast.h>
#include <proxyalert.h>
#include <proxydialog.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace {
// These are the texts the kind fields show for stored kinds 0 (none) and 1 (manual).
const QString kNone = QStringLiteral("不使用代理");
const QString kManual = QStringLiteral("手动");

// Reads the record back from the cache, so a test compares what was really stored and not what the
// fields happen to show.
QVariantMap storedRecord()
{
    return parseJson(OvCache::instance()->getString(cacheKeyProxy())).toMap();
}
} // namespace

// Each test stores a record in the cache, calls build() and then works the dialog through its
// named children, because the dialog picks its tab, fields and height from the record while
// opening. Effects are read in three places: the stored record, the calls that the fixture's fake
// engine logged, and the fixture's restart counter. Confirming an HTTP proxy also shows in the
// application proxy of QNetworkProxy.
class TestProxyDialog : public QObject, public NetPageFixture
{
    Q_OBJECT

private slots:
    void init() { startPageWorld(); }
    void cleanup()
    {
        // The dialog has to go first: it works on an adaptor wrapped around the fixture's
        // m_adaptor, which must outlive it.
        dialog.reset();
        stopPageWorld();
    }

    void opensOnTheTabOfTheStoredKinds_data();
    void opensOnTheTabOfTheStoredKinds();
    void credentialsBlockFollowsTheStoredSwitch();
    void confirmStoresTheWholeRecordSendsAndRestarts_data();
    void confirmStoresTheWholeRecordSendsAndRestarts();
    void portsOutsideTheRangeAreRefused_data();
    void portsOutsideTheRangeAreRefused();
    void kindListsOfferTheirEntriesAndChoose();
    void systemKindFillsTheFieldsOrShowsTheError();
    void socks5TestRunsUnderTheOverlay_data();
    void socks5TestRunsUnderTheOverlay();
    void silentSocks5TestEndsWithTheTimeoutText();
    void overlayFollowsItsPanelAndSpinsOnlyWhileShown();

private:
    void build();
    // Finds a widget by its object name. An unknown name gives null, and the callers use the
    // result directly, so names here must match the dialog's own.
    template <typename T> T *child(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    QStringList proxyCalls() const;
    QWidget *openPullList(const char *anchor);

    // Empty until build() runs; tests put their record into the cache before that.
    std::unique_ptr<ProxyDialog> dialog;
};

// Call this only after the record is stored. Waiting for exposure matters because later checks
// read real heights and visibility, which are not settled before the window is on screen.
void TestProxyDialog::build()
{
    // The dialog's calls pass through this adaptor and the fixture's adaptor to the fake engine,
    // where proxyCalls() finds them.
    dialog = std::make_unique<ProxyDialog>(nullptr, new OvNetManagerAdaptor(m_adaptor.get()));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

// Writes each logged setProxy call as one line, "type host:port user/password", so that a data row
// can state it as plain text. A SOCKS5 call reads "3 socks.invalid:1080 ann/secret"; a cleared
// HTTP proxy reads "1 :0 /", since missing or empty members turn into empty text and 0.
QStringList TestProxyDialog::proxyCalls() const
{
    QStringList calls;
    for (const FakeCall &call : m_engine->callsNamed(QStringLiteral("setProxy"))) {
        const QVariantMap proxy = call.args.at(1).toMap();
        // User and password go into one arg call and are filled in together, so a place marker
        // inside the user name is not replaced by the password.
        calls.append(QStringLiteral("%1 %2:%3 %4/%5")
                         .arg(call.args.at(0).toInt())
                         .arg(QString::fromUtf8(proxy.value(QStringLiteral("host")).toByteArray()))
                         .arg(proxy.value(QStringLiteral("port")).toInt())
                         .arg(QString::fromUtf8(proxy.value(QStringLiteral("user")).toByteArray()),
                              QString::fromUtf8(proxy.value(QStringLiteral("password")).toByteArray())));
    }
    return calls;
}

// Clicks the anchor field and returns the list the dialog has afterwards. The click toggles, so
// the list must be closed beforehand or this call would hide it.
QWidget *TestProxyDialog::openPullList(const char *anchor)
{
    QTest::mouseClick(child<BaseLineEdit>(anchor), Qt::LeftButton);
    return dialog->pullList();
}

// Height follows the tab as well as the record: 424 belongs to a manual SOCKS5 proxy without
// credentials, while the other rows stay at 400. The kinds column names the texts of the HTTP, UDP
// and SOCKS5 fields in that order.
void TestProxyDialog::opensOnTheTabOfTheStoredKinds_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("fields"); // host and port of the tab shown
    QTest::addColumn<QString>("shot");

    // With no record the dialog opens on tab 2, the SOCKS5 one, and not on the first tab.
    QTest::newRow("nothing stored") << QString() << 2 << 400 << QStringList{kNone, kNone, kNone}
                                    << QStringList{QString(), QString()} << "proxydialog-empty";
    QTest::newRow("HTTP") << "{\"type\":1,\"host\":\"web.invalid\",\"port\":8080}" << 0 << 400
                          << QStringList{kManual, kNone, kNone} << QStringList{"web.invalid", "8080"}
                          << "proxydialog-http";
    // Both kinds are stored, and the UDP tab wins; the HTTP field must still show its manual kind
    // although its tab is behind.
    QTest::newRow("UDP beats HTTP")
        << "{\"type\":1,\"host\":\"web.invalid\",\"port\":8080,\"udpType\":1,\"udpHost\":\"relay.invalid\","
           "\"udpPort\":9000}"
        << 1 << 400 << QStringList{kManual, kManual, kNone} << QStringList{"relay.invalid", "9000"}
        << "proxydialog-udp";
    QTest::newRow("SOCKS5 beats both")
        << "{\"type\":1,\"host\":\"web.invalid\",\"port\":8080,\"udpType\":1,\"udpHost\":\"relay.invalid\","
           "\"udpPort\":9000,\"socks5Type\":1,\"socks5Host\":\"socks.invalid\",\"socks5Port\":1080}"
        << 2 << 424 << QStringList{kManual, kManual, kManual} << QStringList{"socks.invalid", "1080"}
        << "proxydialog-socks5";
    // A cut-off array must act exactly like an empty cache. The shot name is empty, so no second
    // picture of the same state is saved.
    QTest::newRow("not a JSON object") << "[1,2" << 2 << 400 << QStringList{kNone, kNone, kNone}
                                       << QStringList{QString(), QString()} << QString();
}

// Opens the dialog on the row's record and compares tab, size, kind texts and the fields of the
// current tab. It also makes sure that opening by itself applies nothing.
void TestProxyDialog::opensOnTheTabOfTheStoredKinds()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, fields);
    QFETCH(QString, shot);
    OvCache::instance()->set(stored, cacheKeyProxy());
    build();
    // The index also selects the fields to read: for the "UDP beats HTTP" row it is 1, so
    // le_host_udp and le_port_udp are compared with relay.invalid and 9000.
    const int tab = child<QTabWidget>("tabWidget")->currentIndex();
    QTEST(tab, "tab");
    QTEST(dialog->height(), "height");
    QCOMPARE(dialog->width(), 468);
    QTEST((QStringList{child<BaseLineEdit>("cmd_type")->text(), child<BaseLineEdit>("le_type_udp")->text(),
                       child<BaseLineEdit>("le_type_socks5")->text()}),
          "kinds");
    const char *const hosts[] = {"le_host", "le_host_udp", "le_host_socks5"};
    const char *const ports[] = {"le_port", "le_port_udp", "le_port_socks5"};
    QCOMPARE((QStringList{child<QLineEdit>(hosts[tab])->text(), child<QLineEdit>(ports[tab])->text()}),
             fields);
    for (const char *kind : {"cmd_type", "le_type_udp", "le_type_socks5"})
        QVERIFY(child<BaseLineEdit>(kind)->isReadOnly());
    // Opening hands nothing to the engine or the application.
    QVERIFY(proxyCalls().isEmpty());
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    if (stored.isEmpty()) {
        // With every kind set to none there is nothing to confirm or test, so all five buttons are
        // off. The button's name is the failure message, because the loop hides which one failed.
        for (const char *button :
             {"bt_ok", "bt_ok_udp", "bt_ok_socks5", "btn_test_socks5", "btn_test_socks5_2"})
            QVERIFY2(!child<QPushButton>(button)->isEnabled(), button);
        // isHidden reads the widget's own hide flag, whereas isVisible would also be false when
        // just a parent is not shown.
        QVERIFY(child<QLineEdit>("le_host_socks5")->isHidden());
    }
    if (!shot.isEmpty())
        saveShot(dialog.get(), qPrintable(shot));
}

// Follows the three heights of the dialog: 594 with SOCKS5 credentials, 424 for manual SOCKS5
// without them and 400 on another tab. The size mode must survive a change of tab, or coming back
// could not restore 594.
void TestProxyDialog::credentialsBlockFollowsTheStoredSwitch()
{
    OvCache::instance()->set(
        QStringLiteral("{\"socks5Type\":1,\"socks5Host\":\"socks.invalid\",\"socks5Port\":"
                       "1080,\"authChecked\":true,\"username\":\"ann\",\"password\":\"pw\"}"),
        cacheKeyProxy());
    build();
    // The stored switch grows the dialog to its credentials' height (what it showed before the window
    // system took the new size depends on timing).
    QTRY_COMPARE(dialog->height(), 594);
    QCOMPARE(dialog->sizeMode(), 2);
    QVERIFY(child<QCheckBox>("cb_auth_socks5")->isChecked());
    QVERIFY(child<QWidget>("wgt_auth_socks5")->isVisible());
    // The test button without credentials steps aside while the credentials block is open and
    // returns once the box is cleared.
    QVERIFY(child<QPushButton>("btn_test_socks5_2")->isHidden());
    QCOMPARE(child<QLineEdit>("le_username_socks5")->text(), QStringLiteral("ann"));
    QCOMPARE(child<QLineEdit>("le_pwd_socks5")->echoMode(), QLineEdit::Password);
    saveShot(dialog.get(), "proxydialog-socks5-auth");

    // Other tabs have no SOCKS5 size; coming back restores it; a release restores the mode's size.
    child<QTabWidget>("tabWidget")->setCurrentIndex(0);
    QCOMPARE(dialog->height(), 400);
    child<QTabWidget>("tabWidget")->setCurrentIndex(2);
    QCOMPARE(dialog->height(), 594);
    // 450 is none of the three heights the dialog uses, so the next check passes only if the
    // release really sets the size again.
    dialog->resize(468, 450);
    QTest::mouseRelease(dialog.get(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(dialog->height(), 594);
    // The point near the left edge lands on the indicator. A check box reacts only on its
    // indicator and label, so the centre of a wide one may miss.
    QTest::mouseClick(child<QCheckBox>("cb_auth_socks5"), Qt::LeftButton, {}, QPoint(4, 8));
    QCOMPARE(dialog->height(), 424);
    QVERIFY(child<QWidget>("wgt_auth_socks5")->isHidden());
    QVERIFY(child<QPushButton>("btn_test_socks5_2")->isVisible());
}

// Each row gives the tab, the row to choose in its kind list and the text typed afterwards, then
// what must come out in the record, the engine and the application proxy. An empty last column
// means that no HTTP proxy is set for the application.
void TestProxyDialog::confirmStoresTheWholeRecordSendsAndRestarts_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QVariantMap>("record"); // members that changed from the stored record
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("applicationProxy");

    QTest::newRow("HTTP manual") << 0 << 1 << "web.invalid"
                                 << "8080"
                                 << QVariantMap{{"type", 1}, {"host", "web.invalid"}, {"port", 8080}}
                                 << QStringList{"1 web.invalid:8080 /"} << "web.invalid:8080";
    // The typed host and port must be dropped: choosing none stores an empty host and port 0, and
    // the engine gets "1 :0 /", which clears the earlier proxy.
    QTest::newRow("HTTP none") << 0 << 0 << "kept.invalid"
                               << "1" << QVariantMap{{"type", 0}, {"host", ""}, {"port", 0}}
                               << QStringList{"1 :0 /"} << QString();
    // A UDP relay goes to the engine alone; the application proxy stays unset although the record
    // still holds a manual HTTP proxy.
    QTest::newRow("UDP manual") << 1 << 1 << "relay.invalid"
                                << "9000"
                                << QVariantMap{{"udpType", 1},
                                               {"udpHost", "relay.invalid"},
                                               {"udpPort", 9000}}
                                << QStringList{"2 relay.invalid:9000 /"} << QString();
    // Of the three types only this one carries credentials, so user and password appear in the
    // record and in the call.
    QTest::newRow("SOCKS5 manual") << 2 << 1 << "socks.invalid"
                                   << "1080"
                                   << QVariantMap{{"socks5Type", 1},
                                                  {"socks5Host", "socks.invalid"},
                                                  {"socks5Port", 1080},
                                                  {"username", "ann"},
                                                  {"password", "secret"}}
                                   << QStringList{"3 socks.invalid:1080 ann/secret"} << QString();
    // The two credentials are emptied as well; the test body adds that to the expectation, since
    // it follows from tab and kind.
    QTest::newRow("SOCKS5 none") << 2 << 0 << "socks.invalid"
                                 << "1080"
                                 << QVariantMap{{"socks5Type", 0}, {"socks5Host", ""}, {"socks5Port", 0}}
                                 << QStringList{"3 :0 /"} << QString();
}

// Stores a full record, chooses a kind on one tab, types values, confirms, and then compares
// everything the confirm may touch. The expectation is the old record with the row's members laid
// over it, so a confirm that lost another tab's part would fail.
void TestProxyDialog::confirmStoresTheWholeRecordSendsAndRestarts()
{
    QFETCH(int, tab);
    QFETCH(int, kind);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QVariantMap, record);
    // Every kind stored, so that each confirm shows it keeps the other tabs' parts.
    const QVariantMap before{{"type", 1},
                             {"host", "old.invalid"},
                             {"port", 1},
                             {"udpType", 1},
                             {"udpHost", "oldr.invalid"},
                             {"udpPort", 2},
                             {"socks5Type", 1},
                             {"socks5Host", "olds.invalid"},
                             {"socks5Port", 3},
                             {"username", "old"},
                             {"password", "oldpw"},
                             {"authChecked", false},
                             {"displayName", "kept"}};
    OvCache::instance()->set(QString::fromUtf8(serializeJson(before)), cacheKeyProxy());
    build();
    // With all three kinds stored the dialog opens on tab 2, so the tab under test has to be
    // selected first.
    child<QTabWidget>("tabWidget")->setCurrentIndex(tab);
    const char *const anchors[] = {"cmd_type", "le_type_udp", "le_type_socks5"};
    // The stored switch is off: its animated click lands 100 ms after opening.
    QTRY_VERIFY(!child<QCheckBox>("cb_auth_socks5")->isChecked());
    // The list rows stand in the order of the kind numbers, so the row's kind serves directly as
    // item index: 0 is none, 1 is manual.
    QListWidget *list = openPullList(anchors[tab])->findChild<QListWidget *>();
    // The click goes to the viewport because a list view takes its mouse input there, and
    // visualItemRect is given in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(kind)).center());
    // Typed after the choice; choosing none keeps the fields, so confirm stays possible.
    const char *const hosts[] = {"le_host", "le_host_udp", "le_host_socks5"};
    const char *const ports[] = {"le_port", "le_port_udp", "le_port_socks5"};
    child<QLineEdit>(hosts[tab])->setText(host);
    child<QLineEdit>(ports[tab])->setText(port);
    // The credentials are typed for every row, not just for SOCKS5. On the HTTP and UDP rows the
    // record must keep "old" and "oldpw", which shows that a confirm saves its own tab only.
    child<QLineEdit>("le_username_socks5")->setText(QStringLiteral("ann"));
    child<QLineEdit>("le_pwd_socks5")->setText(QStringLiteral("secret"));
    // Clearing the log here leaves only what the confirm itself sends.
    m_engine->clearCalls();
    const char *const confirms[] = {"bt_ok", "bt_ok_udp", "bt_ok_socks5"};
    QVERIFY(child<QPushButton>(confirms[tab])->isEnabled());
    QTest::mouseClick(child<QPushButton>(confirms[tab]), Qt::LeftButton);

    // Example for "HTTP none": type, host and port become 0, "" and 0, while the ten other members
    // keep their old values.
    QVariantMap expected = before;
    // Giving up SOCKS5 also wipes its credentials, even though "ann" and "secret" have just been
    // typed.
    if (tab == 2 && kind == 0) {
        expected[QStringLiteral("username")] = QString();
        expected[QStringLiteral("password")] = QString();
    }
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        expected[it.key()] = it.value();
    const QVariantMap saved = storedRecord();
    // Thirteen is the number of members in the record stored above, so nothing was dropped,
    // displayName and authChecked included, and nothing was added.
    QCOMPARE(saved.size(), 13);
    // Comparing the written JSON avoids a mismatch between number types after parsing, and a
    // failure prints the whole record. The map is sorted by key, so the order is stable.
    QCOMPARE(QString::fromUtf8(serializeJson(saved)), QString::fromUtf8(serializeJson(expected)));
    QTEST(proxyCalls(), "calls");
    // Exactly one restart per confirm, also when the kind is none.
    QCOMPARE(restarts, 1);
    QVERIFY(dialog->isHidden());
    const QNetworkProxy application = QNetworkProxy::applicationProxy();
    // Gives "web.invalid:8080" for an HTTP proxy and empty text for every other type, which is
    // what the rows without an application proxy expect.
    QTEST(application.type() == QNetworkProxy::HttpProxy
              ? application.hostName() + QLatin1Char(':') + QString::number(application.port())
              : QString(),
          "applicationProxy");
}

// Ports are 16-bit numbers, so 65535 is the highest. Each text is tried on all three tabs.
void TestProxyDialog::portsOutsideTheRangeAreRefused_data()
{
    QTest::addColumn<QString>("port");
    // Cut down to 16 bits this would be 4464, which looks like a valid port, so the range has to
    // be checked on the full number.
    QTest::newRow("above 65535") << "70000";
    // 0 is what the record holds when a kind is none, so a manual proxy cannot use it.
    QTest::newRow("zero") << "0";
    QTest::newRow("letters") << "abc";
    // The valid number after the colon must not be picked out of the text.
    QTest::newRow("host and port") << "host:80";
}

// All three kinds are stored with a good host, so the port is the only thing wrong and the buttons
// are enabled. A refusal has to leave the record, the engine, the restart counter and the open
// dialog as they were.
void TestProxyDialog::portsOutsideTheRangeAreRefused()
{
    QFETCH(QString, port);
    OvCache::instance()->set(QStringLiteral("{\"type\":1,\"host\":\"a.invalid\",\"port\":1,\"udpType\":1,"
                                            "\"udpHost\":\"b.invalid\",\"udpPort\":2,\"socks5Type\":1,"
                                            "\"socks5Host\":\"c.invalid\",\"socks5Port\":3}"),
                             cacheKeyProxy());
    const QString stored = OvCache::instance()->getString(cacheKeyProxy());
    build();
    m_engine->clearCalls();
    for (const char *field : {"le_port", "le_port_udp", "le_port_socks5"})
        child<QLineEdit>(field)->setText(port);
    for (const char *button : {"bt_ok", "bt_ok_udp", "bt_ok_socks5", "btn_test_socks5_2"}) {
        // Invoking click works on buttons of tabs that are not in front, so the loop need not
        // change tabs.
        QMetaObject::invokeMethod(child<QPushButton>(button), "click");
        QCOMPARE(OvToast::instance()->currentToast()->label()->text(), QStringLiteral("端口号输入错误"));
    }
    // The raw text is compared, so even rewriting the same values in another form would show.
    QCOMPARE(OvCache::instance()->getString(cacheKeyProxy()), stored);
    QVERIFY(m_engine->calls().isEmpty());
    QCOMPARE(restarts, 0);
    QVERIFY(dialog->isVisible());
}

// Walks one list through all the ways it opens and closes: choosing an entry, clicking the field
// again, pressing on the dialog and changing the tab.
void TestProxyDialog::kindListsOfferTheirEntriesAndChoose()
{
    build();
    // Nothing is stored, so the dialog has opened on tab 2 and the HTTP tab must be brought
    // forward before its field can be clicked.
    child<QTabWidget>("tabWidget")->setCurrentIndex(0);
    auto *anchor = child<BaseLineEdit>("cmd_type");
    QWidget *pull = openPullList("cmd_type");
    QVERIFY(pull && pull->isVisible());
    auto *list = pull->findChild<QListWidget *>();
    // HTTP has a third entry that takes over the default browser's proxy; the UDP and SOCKS5 lists
    // below have just two.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(2)->text(), QStringLiteral("  同步默认浏览器代理"));
    // The list hangs 8 pixels under its field and sticks out 2 pixels on each side, hence the
    // width plus 4.
    QCOMPARE(pull->pos(), anchor->pos() + QPoint(-2, anchor->height() + 8));
    // Three rows of 32 pixels and 9 extra make a height of 105.
    QCOMPARE(pull->size(), QSize(anchor->width() + 4, 3 * 32 + 9));
    saveShot(dialog.get(), "proxydialog-http-list");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(anchor->text(), kManual);
    // After a choice the dialog has no current list any more, so the pointer in pull must be
    // fetched again before it is used.
    QVERIFY(!dialog->pullList());
    QVERIFY(child<QLineEdit>("le_host")->isVisible());

    // A second click toggles an open list; a press on the dialog closes it.
    pull = openPullList("cmd_type");
    // Toggling only hides and shows the same list, so pull stays valid across these two clicks.
    QTest::mouseClick(anchor, Qt::LeftButton);
    QVERIFY(pull->isHidden());
    QTest::mouseClick(anchor, Qt::LeftButton);
    QVERIFY(pull->isVisible());
    QTest::mousePress(dialog.get(), Qt::LeftButton, {}, QPoint(5, dialog->height() - 5));
    QVERIFY(!dialog->pullList());

    child<QTabWidget>("tabWidget")->setCurrentIndex(1);
    QCOMPARE(openPullList("le_type_udp")->findChild<QListWidget *>()->count(), 2);
    // Changing the tab closes the list.
    child<QTabWidget>("tabWidget")->setCurrentIndex(2);
    // The list belongs to a field of the tab that was left, so it must not stay open over the new
    // one.
    QVERIFY(!dialog->pullList());
    QCOMPARE(openPullList("le_type_socks5")->findChild<QListWidget *>()->count(), 2);
}

// Calls the slot with 2, the index of the third HTTP entry, once without and once with a system
// proxy, which comes from the http_proxy environment variable. Running the failing case first also
// shows that a later success takes the error away again.
void TestProxyDialog::systemKindFillsTheFieldsOrShowsTheError()
{
    build();
    qunsetenv("http_proxy");
    dialog->onCmbTypeChanged(2);
    // The dialog is still on the SOCKS5 tab, so HTTP widgets are not visible in any case; isHidden
    // asks for their own flag and works regardless of the tab.
    QVERIFY(!child<QLabel>("label_error")->isHidden());
    QVERIFY(child<QLineEdit>("le_host")->text().isEmpty());
    // Without a host and port there is nothing to confirm.
    QVERIFY(!child<QPushButton>("bt_ok")->isEnabled());
    // The URL is split: its host goes to le_host and 3128 to le_port, without the scheme.
    qputenv("http_proxy", "http://corp-proxy.invalid:3128");
    dialog->onCmbTypeChanged(2);
    QVERIFY(child<QLabel>("label_error")->isHidden());
    QCOMPARE(child<QLineEdit>("le_host")->text(), QStringLiteral("corp-proxy.invalid"));
    QCOMPARE(child<QLineEdit>("le_port")->text(), QStringLiteral("3128"));
    QVERIFY(child<QPushButton>("bt_ok")->isEnabled());
}

// A good answer gives a passing toast and a bad one an alert, so exactly one of the two text
// columns is filled.
void TestProxyDialog::socks5TestRunsUnderTheOverlay_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("alert");
    QTest::newRow("OK") << QByteArray("OK") << "代理连接测试成功！" << QString();
    QTest::newRow("password") << QByteArray("SOCK_ERROR_USER_PASSWORD") << QString()
                              << "代理连接测试失败, 请检查用户名或密码是否正确";
    // An answer the dialog has no text for still ends in the failure alert, with nothing after the
    // comma.
    QTest::newRow("unlisted") << QByteArray("ELSE") << QString() << "代理连接测试失败, ";
}

// Starts a test with a click, checks the locked state, and then plays the engine by calling its
// callback with the row's answer. Afterwards the overlay must be gone and the button usable again,
// whatever the answer was.
void TestProxyDialog::socks5TestRunsUnderTheOverlay()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, alert);
    OvCache::instance()->set(
        QStringLiteral("{\"socks5Type\":1,\"socks5Host\":\"socks.invalid\",\"socks5Port\":1080}"),
        cacheKeyProxy());
    build();
    QTest::mouseClick(child<QPushButton>("btn_test_socks5_2"), Qt::LeftButton);
    auto *hud = dialog->findChild<OvProgressHUD *>();
    QVERIFY(hud->isVisible());
    // The overlay covers the panel widget_4 and not the whole dialog.
    QCOMPARE(hud->size(), child<QWidget>("widget_4")->size());
    QCOMPARE(hud->findChild<QLabel *>(QStringLiteral("label_msg"))->text(), QStringLiteral("正在测试…"));
    // Confirm and both test buttons are locked while the answer is pending, so no second test or
    // confirm can start under the overlay.
    for (const char *button : {"bt_ok_socks5", "btn_test_socks5", "btn_test_socks5_2"})
        QVERIFY(!child<QPushButton>(button)->isEnabled());
    QCOMPARE(m_engine->callsNamed(QStringLiteral("validateSocksProxy")).size(), 1);
    if (answer == "OK")
        saveShot(dialog.get(), "proxydialog-testing");

    QString shownText;
    // This must run before the answer is given: an alert that blocks in its own event loop would
    // otherwise hold up the test. Every 10 ms it looks for an open alert, keeps its text and
    // accepts it. With no alert the text stays empty, as the OK row expects.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        // The alert is a window of its own to which the test has no pointer, so it is searched for
        // among the top-level widgets.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *open = qobject_cast<ProxyAlert *>(widget); open && open->isVisible()) {
                shownText = open->findChild<QLabel *>(QStringLiteral("msgLabel"))->text();
                open->accept();
            }
    });
    watch.start(10);
    m_engine->callbacks()->onSocksProxyValidateResult(answer.constData());
    // The wait allows for an answer that reaches the dialog only through the event loop.
    QTRY_VERIFY(hud->isHidden());
    QCOMPARE(shownText, alert);
    // The toast is read only when no alert is expected; on the alert rows empty text is compared
    // with the empty column.
    QTEST(alert.isEmpty() ? OvToast::instance()->currentToast()->label()->text() : QString(), "toast");
    QVERIFY(child<QPushButton>("btn_test_socks5_2")->isEnabled());
    // Testing a proxy applies nothing: no setProxy call and no restart.
    QVERIFY(proxyCalls().isEmpty());
    QCOMPARE(restarts, 0);
}

// No answer is ever given here, so only the dialog's own timer can end the test. It must unlock
// the buttons just as an answer does.
void TestProxyDialog::silentSocks5TestEndsWithTheTimeoutText()
{
    OvCache::instance()->set(
        QStringLiteral("{\"socks5Type\":1,\"socks5Host\":\"socks.invalid\",\"socks5Port\":1080}"),
        cacheKeyProxy());
    build();
    dialog->onSocks5TestBtnClicked();
    auto *timer = dialog->findChild<QTimer *>(QStringLiteral("socks5TestTimer"));
    QVERIFY(timer->isActive());
    // The engine has 20 seconds to answer before the test counts as failed.
    QCOMPARE(timer->interval(), 20000);
    QString shownText;
    // Queued before the timeout is raised, because it can only run inside the event loop of the
    // alert, which blocks the call below until it is accepted.
    QTimer::singleShot(0, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *open = qobject_cast<ProxyAlert *>(widget); open && open->isVisible()) {
                shownText = open->findChild<QLabel *>(QStringLiteral("msgLabel"))->text();
                open->accept();
            }
    });
    // The real timer is stopped and its signal raised by hand, which saves the 20 seconds and
    // rules out a second timeout.
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(shownText, QStringLiteral("代理连接测试失败, 连接超时"));
    QVERIFY(dialog->findChild<OvProgressHUD *>()->isHidden());
    QVERIFY(child<QPushButton>("bt_ok_socks5")->isEnabled());
}

// Uses a bare panel instead of the dialog, so size tracking and spinning are tested without the
// proxy code.
void TestProxyDialog::overlayFollowsItsPanelAndSpinsOnlyWhileShown()
{
    QWidget panel;
    // A second child of the same panel, there to show that the overlay follows its parent's size
    // and not a sibling's.
    QWidget other(&panel);
    auto *hud = new OvProgressHUD(&panel);
    QVERIFY(hud->isHidden());
    panel.resize(300, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The overlay is still hidden at this point but already has the panel's size, so it fits from
    // the moment it is first shown.
    QCOMPARE(hud->size(), QSize(300, 200));
    other.resize(50, 50);
    QCOMPARE(hud->size(), QSize(300, 200));
    panel.resize(520, 410);
    QCOMPARE(hud->size(), QSize(520, 410));

    auto *spinner = hud->findChild<OvLoadingWidget *>();
    auto *timer = spinner->findChild<QTimer *>();
    // The timer rests while the overlay is hidden, so an idle overlay costs no repaints.
    QVERIFY(!timer->isActive());
    hud->setMessage(QStringLiteral("加载中..."));
    hud->showLoading();
    QVERIFY(hud->isVisible() && spinner->isSpinning());
    // At 25 ms and 10 degrees a step, a turn takes 36 steps or 900 ms.
    QCOMPARE(timer->interval(), 25);
    // Three ticks, about 75 ms, are enough; the lower bound leaves room for a slow machine.
    QTRY_VERIFY(spinner->angle() >= 30);
    saveShot(&panel, "progresshud");
    hud->hideLoading();
    // Hiding keeps the angle. It is noted here to prove that the next showLoading goes on from it
    // and does not start over.
    const int angle = spinner->angle();
    QVERIFY(!timer->isActive() && !spinner->isSpinning());
    hud->showLoading();
    spinner->rotateStep();
    // Stepping from 50 gives 60, but from 360 it gives 10, since 360 and 0 are the same position.
    // No events run between showLoading and this check, so the timer cannot add a step.
    QCOMPARE(spinner->angle(), angle == 360 ? 10 : angle + 10);
    hud->hideLoading();
    // A full turn starts again from 0.
    while (spinner->angle() != 360)
        spinner->rotateStep();
    // The angle moves in tens, so the loop above meets 360 exactly and ends.
    spinner->rotateStep();
    QCOMPARE(spinner->angle(), 10);
}

TAMARO_TEST_MAIN(TestProxyDialog)
#include "tst_proxydialog.moc"

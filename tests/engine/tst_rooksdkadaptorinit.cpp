/*
 * Checks what the adaptor hands over, shows, emits and logs while it starts up and shuts down,
 * using either a library that cannot serve as an engine or a fake engine that records its calls.
 * Most cases put their input into the configs, the cache or the server settings, call
 * initWithEngine and then read the fake's start-up record and call list. That input has to be in
 * place before the call, because the record is built during it. The cache, server settings,
 * application proxy, language and recorded boxes are shared by the whole process, so init() resets
 * them before each row.
 */
#include "applanguage.h"
#include "cachekeys.h"
#include "edition.h"
#include "exceptionmanager.h"
#include "fakerooksdk.h"
#include "logging.h"
#include "ovcache.h"
#include "ovsysteminfo.h"
#include "rooksdkadaptortestaccess.h"
#include "uiconfig.h"
#include "utils.h"

#include <QMessageBox>
#include <QNetworkProxy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One message box the adaptor asked for, copied into plain values so that a case can compare it
// after init has returned.
struct ShownBox
{
    // Kept as int because that is what the hook receives; the cases cast the QMessageBox constants
    // to int to compare.
    int icon = 0;
    QString title;
    QString text;
};
// Global because the hook is a plain function without a context argument. init() empties it for
// each row, so index 0 is the first box of the current row.
QVector<ShownBox> g_boxes;

// Stands in for the real box: it stores the request and returns at once, so the adaptor's init
// carries on without a click.
void recordBox(int icon, const QString &title, const QString &text)
{
    g_boxes.append(ShownBox{icon, title, text});
}

// Reads one entry of the start-up record as bytes. A name that is not in the record gives an empty
// array, so comparing with QByteArray() cannot tell a missing entry from an empty one. Numbers,
// flags and lists are read from the record directly.
QByteArray field(const FakeRookSdk &engine, const char *name)
{
    return engine.startupRecord().value(QString::fromLatin1(name)).toByteArray();
}

} // namespace

// Qt Test runs the private slots in turn; a slot ending in _data supplies the rows for the slot of
// the same name. Each case builds its own adaptor, and the fake engine is declared before it so
// that the engine outlives the adaptor that was given its address.
class TestRookSdkAdaptorInit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void missingLibraryReportsNoEngineInTheUsersLanguage_data();
    void missingLibraryReportsNoEngineInTheUsersLanguage();
    void libraryWithoutFactoryReportsNoEngine();
    void headlessRunShowsNoMessageBox();
    void engineInitResultIsEmittedUnlessMinusOne_data();
    void engineInitResultIsEmittedUnlessMinusOne();
    void startupRecordCarriesEveryField();
    void serverAddressComesFromTheServerSettings_data();
    void serverAddressComesFromTheServerSettings();
    void laterRestServerLeavesTheCloudServerUnchanged();
    void restServerRequestOfTheServerSettingsReachesTheEngine();
    void unusableLogFolderFallsBackToTheDataRoot_data();
    void unusableLogFolderFallsBackToTheDataRoot();
    void onlyHttpAndMediaProxiesEnterTheStartupRecord_data();
    void onlyHttpAndMediaProxiesEnterTheStartupRecord();
    void savedProxyIsAppliedAgainAtStartup_data();
    void savedProxyIsAppliedAgainAtStartup();
    void logLinesReachTheEngineOnlyWhileItIsOpen();
    void shutdownClearsTheCachedLoginWhenAsked();
    void userAgentDescribesTheClient();
    void crashDumpsAreUploadedThroughTheEngine();
    void buildCredentialsAreNeverLogged();

private:
    // One folder for all cases, removed together with the test object. Cases share it, so their
    // names below it must not clash, and "missing" must not be created because two cases rely on
    // its absence.
    QTemporaryDir m_dir;
};

void TestRookSdkAdaptorInit::initTestCase()
{
    // Comes first, because only paths asked for after this call lie in Qt's test locations instead
    // of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    // If this fails, Qt Test skips all the cases, none of which would have a usable folder.
    QVERIFY(m_dir.isValid());
    // The hook is static, so this one call covers every adaptor created later.
    RookSdkAdaptor::setMessageBoxHook(&recordBox);
}

// Qt Test calls this before each data row as well as before each plain case, so no row sees the
// settings of the one before.
void TestRookSdkAdaptorInit::init()
{
    g_boxes.clear();
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
    // An empty string means that no proxy is saved. The value comes first and the key second.
    OvCache::instance()->set(QString(), cacheKeyProxy());
    OvCache::instance()->set(QString(), cacheKeyNewsettingProxy());
    // The application proxy is process-wide; an HTTP proxy applied in an earlier row would
    // otherwise still be there when a later row expects none.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // With empty configs these two settings give the server address meet.example.invalid:443,
    // which later cases expect.
    UIConfig::instance()->serverName = QStringLiteral("meet.example.invalid");
    UIConfig::instance()->httpsPort = QStringLiteral("443");
}

void TestRookSdkAdaptorInit::cleanup()
{
    // Engine and adaptor are locals of the case that has just ended, so lines logged from here on
    // must not go to a sink left over from it.
    setLogSink(nullptr);
}

// The title is compared in full, the text only as the beginning of the message, since the loader's
// own reason is added after it.
void TestRookSdkAdaptorInit::missingLibraryReportsNoEngineInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("simplified Chinese")
        << QStringLiteral("zh_CN") << QStringLiteral("错误提示")
        << QStringLiteral("视频会议内部文件异常。请先卸载客户端，然后重新下载并安装");
    QTest::newRow("traditional Chinese")
        << QStringLiteral("zh_TW") << QStringLiteral("錯誤提示")
        << QStringLiteral("視頻會議內部文件異常。請先卸載客戶端，然後重新下載並安裝");
    QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("Prompt Error")
                             << QStringLiteral(
                                    "The internal file of Video Conference is abnormal.Please uninstall "
                                    "the client first, then download and install it again");
}

// A library that cannot be loaded makes init return 2 and show one critical box in the current
// language. The initResult signal stays silent, so a caller learns of this failure from the return
// value.
void TestRookSdkAdaptorInit::missingLibraryReportsNoEngineInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    setCurrentAppLanguage(language);
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->setEngineLibraryPath(m_dir.filePath(QStringLiteral("missing/RookSDK")));
    // Created before init, since a spy records only what is emitted after its construction.
    QSignalSpy results(adaptor.get(), &RookSdkAdaptor::initResult);

    QCOMPARE(adaptor->init(OvMeetingKitConfigs()), 2);

    QCOMPARE(g_boxes.size(), 1);
    QCOMPARE(g_boxes[0].icon, int(QMessageBox::Critical));
    QCOMPARE(g_boxes[0].title, title);
    // The newline separates the translated text from the loader's reason. The next check adds 1
    // for that newline, so at least one more character has to follow it.
    QVERIFY(g_boxes[0].text.startsWith(text + QLatin1Char('\n')));
    QVERIFY(g_boxes[0].text.size() > text.size() + 1); // the loader's reason follows
    QCOMPARE(results.count(), 0);
    // A failed start is not the same as a closed engine: the flag is still false here, and the log
    // case sees it true after shutdown.
    QVERIFY(!adaptor->isSdkClosed());
    // Without an engine these calls have to return quietly, whether they come from the adaptor or
    // through the global logger, and the volume query answers 0.
    adaptor->log(QStringLiteral("dropped"));
    logMessage("UI", 2, "%s", "dropped too");
    adaptor->logUpload("comment");
    QCOMPARE(adaptor->getSpeakerVolume(), 0);
}

// Here the file loads but lacks the factory function. The return value is again 2, but the box
// differs: an information icon and fixed English texts, although init() has set the language to
// Chinese.
void TestRookSdkAdaptorInit::libraryWithoutFactoryReportsNoEngine()
{
    auto adaptor = RookSdkAdaptorTestAccess::create();
    // NO_FACTORY_LIBRARY must expand to a string literal, because QStringLiteral accepts nothing
    // else.
    adaptor->setEngineLibraryPath(QStringLiteral(NO_FACTORY_LIBRARY));

    QCOMPARE(adaptor->init(OvMeetingKitConfigs()), 2);
    QCOMPARE(g_boxes.size(), 1);
    QCOMPARE(g_boxes[0].icon, int(QMessageBox::Information));
    QCOMPARE(g_boxes[0].title, QStringLiteral("NO"));
    QCOMPARE(g_boxes[0].text, QStringLiteral("Linke to Function is not OK!!!!"));

    // The library is loaded once; a second init neither loads it again nor asks again.
    QCOMPARE(adaptor->init(OvMeetingKitConfigs()), 2);
    QCOMPARE(g_boxes.size(), 1);
}

// With no hook installed, a failed load must still return 2 without blocking.
void TestRookSdkAdaptorInit::headlessRunShowsNoMessageBox()
{
    RookSdkAdaptor::setMessageBoxHook(nullptr);
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->setEngineLibraryPath(m_dir.filePath(QStringLiteral("missing/RookSDK")));
    QCOMPARE(adaptor->init(OvMeetingKitConfigs()), 2); // returns at once: nothing waits for a click
    // Put back before the last check, because a failing QVERIFY leaves the function at once and
    // the later cases need the recording hook.
    RookSdkAdaptor::setMessageBoxHook(&recordBox);
    QVERIFY(g_boxes.isEmpty());
}

// Zero and a positive error are both reported by signal; -1 is the one value that is returned
// without a signal.
void TestRookSdkAdaptorInit::engineInitResultIsEmittedUnlessMinusOne_data()
{
    QTest::addColumn<int>("engineResult");
    QTest::addColumn<int>("emitted");
    QTest::newRow("success") << 0 << 1;
    QTest::newRow("error") << 7 << 1;
    QTest::newRow("minus one") << -1 << 0;
}

void TestRookSdkAdaptorInit::engineInitResultIsEmittedUnlessMinusOne()
{
    QFETCH(int, engineResult);
    QFETCH(int, emitted);
    FakeRookSdk engine;
    // Sets what the fake answers when the adaptor initialises it, so it must be set before
    // initWithEngine.
    engine.initResult = engineResult;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    QSignalSpy results(adaptor.get(), &RookSdkAdaptor::initResult);

    // The engine's result comes back unchanged in all three rows, including -1, where no signal
    // follows.
    QCOMPARE(adaptor->initWithEngine(&engine, OvMeetingKitConfigs()), engineResult);

    QCOMPARE(results.count(), emitted);
    if (emitted)
        QCOMPARE(results.at(0).at(0).toInt(), engineResult);
    // The adaptor has the callback interface as one of several bases, and a base may lie at
    // another address than the whole object. The cast yields the pointer the engine should have
    // received.
    QCOMPARE(engine.callbacks(), static_cast<RookSDK::IRookSDKCallbacks *>(adaptor.get()));
    // Holds for the failing results too: neither 7 nor -1 marks the engine as closed.
    QVERIFY(!adaptor->isSdkClosed());
}

// Gives almost every configurable field its own value, so that two swapped fields show up as a
// mismatch. Values that depend on the machine or the build are asked from the same helpers again
// instead of being written down.
void TestRookSdkAdaptorInit::startupRecordCarriesEveryField()
{
    const QString logFolder = m_dir.filePath(QStringLiteral("customlog"));
    // Capture and render get different numbers, 3 and 5, so that mixing up the two cache keys is
    // noticed.
    OvCache::instance()->set(3, cacheKeyCpatureData());
    OvCache::instance()->set(5, cacheKeyRenderData());
    OvMeetingKitConfigs configs;
    configs.serverAddress = QStringLiteral("srv.example.invalid:8443");
    configs.appKey = QStringLiteral("key");
    configs.logDir = logFolder;
    configs.configText3 = QStringLiteral("t3");
    configs.appCredentialA = QStringLiteral("credA");
    configs.appCredentialB = QStringLiteral("credB");
    configs.configText6 = QStringLiteral("t6");
    configs.configText7 = QStringLiteral("t7");
    configs.configText8 = QStringLiteral("t8");
    configs.configText9 = QStringLiteral("t9");
    // Text outside ASCII shows the encoding: the two characters have to arrive as six UTF-8 bytes.
    configs.configText10 = QStringLiteral("会议");
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, configs);

    const OvVendorInfo vendor = OvSystemInfo::getVendorInfo();
    QCOMPARE(field(engine, "serverAddress"), QByteArray("srv.example.invalid:8443"));
    // Only checked for being filled in; the value itself is not fixed by this case.
    QCOMPARE(field(engine, "defaultServerHost").isEmpty(), false);
    QCOMPARE(field(engine, "appKey"), QByteArray("key"));
    // The two folder paths, this one and dataDir, are expected in the local 8-bit encoding, while
    // the texts are expected in UTF-8.
    QCOMPARE(field(engine, "logDir"), logFolder.toLocal8Bit());
    QCOMPARE(field(engine, "configText3"), QByteArray("t3"));
    QCOMPARE(field(engine, "platform"), QByteArray("Windows"));
    QCOMPARE(field(engine, "appType"), QByteArray("qt_app"));
    QCOMPARE(field(engine, "appVersion"), buildNumber().toUtf8());
    QCOMPARE(field(engine, "appCredentialA"), QByteArray("credA"));
    QCOMPARE(field(engine, "appCredentialB"), QByteArray("credB"));
    QCOMPARE(field(engine, "clientType"), QByteArray("windows_qt"));
    QCOMPARE(field(engine, "systemProduct"), OvSystemInfo::systemProductInfo().toUtf8());
    QCOMPARE(field(engine, "osName"), QSysInfo::prettyProductName().toUtf8());
    QCOMPARE(field(engine, "vendorManufacturer"), vendor.manufacturer.toUtf8());
    QCOMPARE(field(engine, "vendorProduct"), vendor.product.toUtf8());
    QCOMPARE(field(engine, "vendorCpu"), vendor.cpu.toUtf8());
    // Compared as a list, so the order counts and so does the second 29. A changed entry has to be
    // changed here at the same position.
    QCOMPARE(engine.startupRecord().value(QStringLiteral("capabilities")).toList(),
             QVariantList({2, 18, 21, 10, 6, 13, 1, 7, 15, 16, 27, 29, 30, 31, 32, 29, 24, 25}));
    QCOMPARE(field(engine, "configText6"), QByteArray("t6"));
    QCOMPARE(field(engine, "configText7"), QByteArray("t7"));
    QCOMPARE(engine.startupRecord().value(QStringLiteral("captureData")).toInt(), 3);
    QCOMPARE(engine.startupRecord().value(QStringLiteral("renderData")).toInt(), 5);
    QCOMPARE(engine.startupRecord().value(QStringLiteral("clientFlag")).toBool(), true);
    QCOMPARE(field(engine, "dataDir"), appDataRoot().toLocal8Bit());
    // init() has emptied both saved proxies, so the record carries an empty host and port 0.
    QCOMPARE(field(engine, "proxyHost"), QByteArray());
    QCOMPARE(engine.startupRecord().value(QStringLiteral("proxyPort")).toInt(), 0);
    QCOMPARE(field(engine, "reservedText1"), QByteArray());
    QCOMPARE(field(engine, "reservedText2"), QByteArray());
    QCOMPARE(engine.startupRecord().value(QStringLiteral("reservedFlag")).toBool(), true);
    QCOMPARE(field(engine, "reservedText3"), QByteArray());
    QCOMPARE(field(engine, "customerCode"), customerCode().toUtf8());
    QCOMPARE(field(engine, "configText8"), QByteArray("t8"));
    QCOMPARE(field(engine, "configText9"), QByteArray("t9"));
    QCOMPARE(field(engine, "configText10"), QStringLiteral("会议").toUtf8());
    // No other case uses this folder and nothing above creates it, so its presence shows that the
    // start-up made it.
    QVERIFY(QFileInfo(logFolder).isDir());
}

// An IPv6 address is put in brackets so that its own colons are kept apart from the one before the
// port: fe80::1 and 7443 give [fe80::1]:7443. A host name is joined without brackets. The last row
// keeps the IPv6 settings but also gives an address in the configs, which is then used as it
// stands.
void TestRookSdkAdaptorInit::serverAddressComesFromTheServerSettings_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("serverName");
    QTest::addColumn<QString>("httpsPort");
    QTest::addColumn<QString>("expected");
    QTest::newRow("IPv6 address") << QString() << QStringLiteral("fe80::1") << QStringLiteral("7443")
                                  << QStringLiteral("[fe80::1]:7443");
    QTest::newRow("host name") << QString() << QStringLiteral("meet.example.invalid") << QStringLiteral("443")
                               << QStringLiteral("meet.example.invalid:443");
    QTest::newRow("configured address wins") << QStringLiteral("given.invalid:1") << QStringLiteral("fe80::1")
                                             << QStringLiteral("7443") << QStringLiteral("given.invalid:1");
}

void TestRookSdkAdaptorInit::serverAddressComesFromTheServerSettings()
{
    QFETCH(QString, configured);
    QFETCH(QString, serverName);
    QFETCH(QString, httpsPort);
    QFETCH(QString, expected);
    // Overwrites the values from init(), which are set again before the next row.
    UIConfig::instance()->serverName = serverName;
    UIConfig::instance()->httpsPort = httpsPort;
    OvMeetingKitConfigs configs;
    configs.serverAddress = configured;
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, configs);

    QCOMPARE(field(engine, "serverAddress"), expected.toUtf8());
    // The adaptor keeps the same address that it gave to the engine, not the separate name and
    // port.
    QCOMPARE(adaptor->getCloudServer(), expected);
}

// A later REST server goes to the engine only; getCloudServer keeps the address of the start-up.
void TestRookSdkAdaptorInit::laterRestServerLeavesTheCloudServerUnchanged()
{
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());
    // Drops the calls of the start-up, so that the count below covers the update alone.
    engine.clearCalls();

    adaptor->updateRestServer(QStringLiteral("other.invalid:8443"));

    QCOMPARE(adaptor->getCloudServer(), QStringLiteral("meet.example.invalid:443"));
    const QVector<FakeCall> updates = engine.callsNamed(QStringLiteral("updateRestServer"));
    QCOMPARE(updates.size(), 1);
    QCOMPARE(updates[0].args, QVariantList({QByteArray("other.invalid:8443")}));
}

// The adaptor listens to the server settings once it has been initialised. No event loop runs
// between the emit and the check, so the request has to reach the engine within the emit.
void TestRookSdkAdaptorInit::restServerRequestOfTheServerSettingsReachesTheEngine()
{
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());

    emit UIConfig::instance()->restServerUpdateRequested(QStringLiteral("zone.invalid:443"));

    // The call list is not cleared first, so a count of one also shows that the start-up itself
    // sends no such update.
    const QVector<FakeCall> updates = engine.callsNamed(QStringLiteral("updateRestServer"));
    QCOMPARE(updates.size(), 1);
    QCOMPARE(updates[0].args, QVariantList({QByteArray("zone.invalid:443")}));
}

// The column "used" tells whether the requested folder is kept or replaced by the fallback.
void TestRookSdkAdaptorInit::unusableLogFolderFallsBackToTheDataRoot_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("used");
    // A plain file on disk: a folder cannot be created below it, which makes "plainfile/log"
    // unusable. It stays in the temporary folder after this function ends, so the rows that run
    // later still find it.
    QFile blocker(m_dir.filePath(QStringLiteral("plainfile")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    QTest::newRow("existing folder") << m_dir.path() << true;
    // Neither "a" nor "b" exists yet, so the start-up has to create the parents as well.
    QTest::newRow("folder to create") << m_dir.filePath(QStringLiteral("a/b/log")) << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("below a file") << m_dir.filePath(QStringLiteral("plainfile/log")) << false;
}

// An empty or unusable folder is replaced by "log" below the data root, and the engine is told the
// replacement, not the request.
void TestRookSdkAdaptorInit::unusableLogFolderFallsBackToTheDataRoot()
{
    QFETCH(QString, requested);
    QFETCH(bool, used);
    OvMeetingKitConfigs configs;
    configs.logDir = requested;
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, configs);

    const QString expected = used ? requested : appDataRoot() + QStringLiteral("/log");
    QCOMPARE(field(engine, "logDir"), expected.toLocal8Bit());
    // Whichever folder was chosen must exist after the start-up, the fallback included.
    QVERIFY(QFileInfo(expected).isDir());
}

// Types 1 and 2 pass host and port on to the record. Type 3 leaves them empty and 0, and so does
// text that does not parse or whose top level is not an object.
void TestRookSdkAdaptorInit::onlyHttpAndMediaProxiesEnterTheStartupRecord_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("HTTP proxy") << QStringLiteral("{\"type\":1,\"host\":\"proxy.invalid\",\"port\":3128}")
                                << QByteArray("proxy.invalid") << 3128;
    QTest::newRow("media forwarding")
        << QStringLiteral("{\"type\":2,\"host\":\"relay.invalid\",\"port\":9000}")
        << QByteArray("relay.invalid") << 9000;
    QTest::newRow("SOCKS proxy") << QStringLiteral("{\"type\":3,\"host\":\"socks.invalid\",\"port\":1080}")
                                 << QByteArray() << 0;
    QTest::newRow("malformed") << QStringLiteral("{\"type\":1,\"host\":") << QByteArray() << 0;
    QTest::newRow("not an object") << QStringLiteral("[1,2]") << QByteArray() << 0;
    QTest::newRow("none") << QString() << QByteArray() << 0;
}

void TestRookSdkAdaptorInit::onlyHttpAndMediaProxiesEnterTheStartupRecord()
{
    QFETCH(QString, setting);
    QFETCH(QByteArray, host);
    QFETCH(int, port);
    // Only the older of the two proxy keys is filled; init() has emptied the newer one, which
    // would take precedence.
    OvCache::instance()->set(setting, cacheKeyProxy());
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());

    QCOMPARE(field(engine, "proxyHost"), host);
    QCOMPARE(engine.startupRecord().value(QStringLiteral("proxyPort")).toInt(), port);
}

// A saved proxy can take three routes: the start-up record, Qt's application proxy and setProxy
// calls to the engine. Each row states what all three should show for a given pair of newer and
// older settings.
void TestRookSdkAdaptorInit::savedProxyIsAppliedAgainAtStartup_data()
{
    QTest::addColumn<QString>("newer");
    QTest::addColumn<QString>("older");
    QTest::addColumn<QByteArray>("startupHost");
    QTest::addColumn<QString>("applicationProxy");
    QTest::addColumn<QStringList>("proxyCalls"); // kind, host, port, user of each setProxy

    // One older setting can hold all three kinds at once, unlike the newer rows, where proxyType
    // picks a single one.
    const QString olderHttpAndSocks =
        QStringLiteral("{\"type\":1,\"host\":\"old.invalid\",\"port\":3128,\"socks5Type\":1,"
                       "\"socks5Host\":\"oldsocks.invalid\",\"socks5Port\":1080,\"username\":\"u\","
                       "\"password\":\"p\",\"udpType\":1,\"udpHost\":\"oldrelay.invalid\",\"udpPort\":9000}");
    // Both settings are present and the newer one wins entirely: the record and the application
    // proxy name web.invalid, and the SOCKS and relay parts of the older one cause no setProxy
    // call.
    QTest::newRow("newer HTTP") << QStringLiteral("{\"proxyType\":1,\"host\":\"web.invalid\",\"port\":8080}")
                                << olderHttpAndSocks << QByteArray("web.invalid")
                                << QStringLiteral("web.invalid:8080") << QStringList();
    // The saved proxyType 2 becomes kind 3 in the engine call. Neither the record nor the
    // application proxy is touched.
    QTest::newRow("newer SOCKS5")
        << QStringLiteral("{\"proxyType\":2,\"socks5Host\":\"socks.invalid\",\"socks5Port\":1081,"
                          "\"username\":\"ann\",\"password\":\"secret\"}")
        << QString() << QByteArray() << QString() << QStringList{QStringLiteral("3 socks.invalid 1081 ann")};
    // Saved type 4 becomes kind 2. The expected text ends in a space because the user name, the
    // last part, is empty.
    QTest::newRow("newer media forwarding")
        << QStringLiteral("{\"proxyType\":4,\"udpHost\":\"relay.invalid\",\"udpPort\":9001}") << QString()
        << QByteArray() << QString() << QStringList{QStringLiteral("2 relay.invalid 9001 ")};
    // The HTTP part fills the record and the application proxy; the relay is then set before the
    // SOCKS proxy. The saved user name "u" goes with the SOCKS call only.
    QTest::newRow("older, every kind")
        << QString() << olderHttpAndSocks << QByteArray("old.invalid") << QStringLiteral("old.invalid:3128")
        << QStringList{QStringLiteral("2 oldrelay.invalid 9000 "),
                       QStringLiteral("3 oldsocks.invalid 1080 u")};
    QTest::newRow("none") << QString() << QString() << QByteArray() << QString() << QStringList();
}

void TestRookSdkAdaptorInit::savedProxyIsAppliedAgainAtStartup()
{
    QFETCH(QString, newer);
    QFETCH(QString, older);
    QFETCH(QByteArray, startupHost);
    QFETCH(QString, applicationProxy);
    QFETCH(QStringList, proxyCalls);
    // Both keys are written in every row, so an empty column really means that no such setting is
    // saved.
    OvCache::instance()->set(newer, cacheKeyNewsettingProxy());
    OvCache::instance()->set(older, cacheKeyProxy());
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());

    QCOMPARE(field(engine, "proxyHost"), startupHost);
    const QNetworkProxy application = QNetworkProxy::applicationProxy();
    // Turned into host:port only for an HTTP proxy; any other type counts as an empty text, which
    // the rows without one expect.
    QCOMPARE(application.type() == QNetworkProxy::HttpProxy
                 ? application.hostName() + QLatin1Char(':') + QString::number(application.port())
                 : QString(),
             applicationProxy);
    QStringList calls;
    // Flattens each call into "kind host port user", so that one list comparison covers the
    // number, order and content of the calls. The password is left out of it.
    for (const FakeCall &call : engine.callsNamed(QStringLiteral("setProxy"))) {
        const QVariantMap proxy = call.args.at(1).toMap();
        calls.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(call.args.at(0).toInt())
                         .arg(QString::fromUtf8(proxy.value(QStringLiteral("host")).toByteArray()))
                         .arg(proxy.value(QStringLiteral("port")).toInt())
                         .arg(QString::fromUtf8(proxy.value(QStringLiteral("user")).toByteArray())));
    }
    QCOMPARE(calls, proxyCalls);
}

// Follows the log through three phases: before init, while the engine is open, and after shutdown.
void TestRookSdkAdaptorInit::logLinesReachTheEngineOnlyWhileItIsOpen()
{
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    // These two lines are dropped, not stored: the loop below checks that they do not turn up once
    // the engine is there.
    adaptor->log(QStringLiteral("before init"));
    logMessage("UI", 2, "%s", "before init");

    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());
    // The lines of the start-up itself are written before the engine counts as open.
    for (const QString &line : engine.logLines()) {
        QVERIFY(!line.startsWith(QLatin1String("log path - ")));
        QVERIFY(!line.contains(QLatin1String("sdk init result")));
        QVERIFY(!line.contains(QLatin1String("before init")));
    }
    // The final line of the start-up does arrive, so the engine already counts as open when it is
    // written.
    QVERIFY(engine.logLines().last().startsWith(QLatin1String("client branch: ")));
    engine.clearCalls();

    // Levels 0 and 3 produce the same line: the level neither filters nor appears, and the module
    // name is put in front with a space. A line given to the adaptor itself gets no prefix.
    logMessage("UI", 0, "%s, code: %d", "Writer::method", 5);
    logMessage("UI", 3, "%s, code: %d", "Writer::method", 5);
    adaptor->log(QStringLiteral("会议"));
    QCOMPARE(engine.logLines(),
             QStringList({QStringLiteral("UI Writer::method, code: 5"),
                          QStringLiteral("UI Writer::method, code: 5"), QStringLiteral("会议")}));

    adaptor->shutdown();
    QVERIFY(adaptor->isSdkClosed());
    engine.clearCalls();
    adaptor->log(QStringLiteral("after shutdown"));
    logMessage("UI", 2, "%s", "after shutdown");
    // Shutdown stops the log lines but not this call, which still reaches the engine and is the
    // only one recorded.
    adaptor->setMicVolume(30);
    QCOMPARE(engine.logLines(), QStringList());
    QCOMPARE(engine.callNames(), QStringList({QStringLiteral("setMicVolume")}));
}

void TestRookSdkAdaptorInit::shutdownClearsTheCachedLoginWhenAsked()
{
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());
    engine.clearCalls();
    // Must be set before shutdown, which reads it to decide about the cached login.
    adaptor->clearLoginOnExit = true;

    adaptor->shutdown();

    QStringList names = engine.callNames();
    // Shutdown also writes log lines; without them the list shows only the order that matters, the
    // login being cleared while the engine is still running.
    names.removeAll(QStringLiteral("log"));
    QCOMPARE(names, QStringList({QStringLiteral("clearCacheLoginInfo"), QStringLiteral("shutdown")}));
    QCOMPARE(adaptor->clientConfigResult().code, -1);
}

void TestRookSdkAdaptorInit::userAgentDescribesTheClient()
{
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());

    const QVector<FakeCall> agents = engine.callsNamed(QStringLiteral("setUserAgent"));
    QCOMPARE(agents.size(), 1);
    const QString agent = QString::fromUtf8(agents[0].args.at(0).toByteArray());
    // The front part is built from the same helpers as the version and system texts, so the case
    // holds on different machines and builds.
    const QString start = QStringLiteral("LCLO=0.0&LCLA=0.0&PL=Windows&AV=") + versionCode() +
                          QStringLiteral("&DR=") + buildNumberLastPart() + QStringLiteral("&OS=") +
                          osVersionString() + QStringLiteral("&RL=");
    QVERIFY2(agent.startsWith(start), qPrintable(agent));
    QVERIFY(agent.endsWith(QLatin1String("&CK=tamaro")));
    // The value after "&RL=" is not fixed here; it only has to contain an asterisk somewhere
    // behind the known start.
    QVERIFY(agent.mid(start.size()).contains(QLatin1Char('*')));
}

void TestRookSdkAdaptorInit::crashDumpsAreUploadedThroughTheEngine()
{
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs()); // connected once, whatever the number of inits
    // Removes the calls of both start-ups, so that the counts below belong to the two signals.
    engine.clearCalls();

    // Two inits with a connection each would give two uploads here; the expected count is one.
    emit ExceptionManager::instance()->uploadCrashDump();
    emit ExceptionManager::instance()->logDumpPath(QStringLiteral("/tmp/x.dmp"));

    const QVector<FakeCall> uploads = engine.callsNamed(QStringLiteral("logUpload"));
    QCOMPARE(uploads.size(), 1);
    // The upload is sent with 1 and an empty comment.
    QCOMPARE(uploads[0].args, QVariantList({1, QByteArray("")}));
    QCOMPARE(engine.logLines(), QStringList({QStringLiteral("crash dump path:/tmp/x.dmp")}));
}

void TestRookSdkAdaptorInit::buildCredentialsAreNeverLogged()
{
    const OvMeetingKitConfigs configs = OvMeetingKitConfigs::withBuildCredentials();
    // The lengths are checked first because contains() is true for an empty string: an empty
    // credential would make the checks below fail on the first line.
    QCOMPARE(configs.appKey.size(), 64);
    QCOMPARE(configs.appCredentialA.size(), 24);
    QCOMPARE(configs.appCredentialB.size(), 32);
    FakeRookSdk engine;
    auto adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, configs);
    // The second init covers the lines written when the adaptor is started again.
    adaptor->initWithEngine(&engine, configs);

    // Shows that the key did reach the engine, so its absence from the log is not due to its being
    // lost on the way.
    QCOMPARE(field(engine, "appKey"), configs.appKey.toUtf8());
    for (const QString &line : engine.logLines()) {
        QVERIFY(!line.contains(configs.appKey));
        QVERIFY(!line.contains(configs.appCredentialA));
        QVERIFY(!line.contains(configs.appCredentialB));
    }
}

// The .moc include after this line holds the meta-object code of the Q_OBJECT class above and has
// to follow its definition.
TAMARO_TEST_MAIN(TestRookSdkAdaptorInit)
#include "tst_rooksdkadaptorinit.moc"

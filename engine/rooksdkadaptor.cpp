/*
 * Obtains the meeting engine from a shared library at run time, starts it with a filled record and
 * carries log lines and upload requests to it. init runs loadEngine and passes the result to
 * initWithEngine, which fills m_startup, starts the engine, clears the closed flag and then
 * installs the log sink. The engine pointer and the closed flag are atomics, so methods on
 * different threads can test them. shutdown sets the flag and removes the sink but keeps the
 * pointer, so a later init can open the engine again.
 */
#include "rooksdkadaptor.h"

#include "applanguage.h"
#include "buildconfig.h"
#include "cachekeys.h"
#include "edition.h"
#include "engineconnect.h"
#include "errorcodehelper.h"
#include "exceptionmanager.h"
#include "jsoncodec.h"
#include "logging.h"
#include "ovcache.h"
#include "ovcapability.h"
#include "ovsysteminfo.h"
#include "proxydata.h"
#include "rooksdkconvert.h"
#include "rooksdkmetatypes.h"
#include "uiconfig.h"
#include "utils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLibrary>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QScreen>
#include <QSysInfo>

#include <mutex>

namespace {

// The adaptor whose log receives the lines of logMessage.
std::atomic<RookSdkAdaptor *> g_logTarget{nullptr};

// A message box is a widget and needs a QApplication; on the offscreen and minimal platforms exec
// would wait for a click that nobody can give.
bool canShowMessageBox()
{
    const QString platform = QGuiApplication::platformName();
    return qobject_cast<QApplication *>(QCoreApplication::instance()) &&
           platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void showMessageBox(int icon, const QString &title, const QString &text)
{
    if (!canShowMessageBox())
        return;
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, text, QMessageBox::Ok);
    box.exec();
}

// The timer starts with the first call, which answers about 0, so only the difference between two
// calls means anything. call_once keeps two threads from starting it twice.
qint64 steadyMilliseconds()
{
    static QElapsedTimer timer;
    static std::once_flag started;
    std::call_once(started, [] { timer.start(); });
    return timer.elapsed();
}

// Neither pointer becomes null: the setters put the default back when given null, so callers use
// the loaded function without a test.
std::atomic<RookSdkAdaptor::MessageBoxHook> g_messageBox{&showMessageBox};
std::atomic<RookSdkAdaptor::MonotonicClock> g_clock{&steadyMilliseconds};

} // namespace

void RookSdkAdaptor::setMessageBoxHook(MessageBoxHook hook)
{
    g_messageBox.store(hook ? hook : &showMessageBox);
}

void RookSdkAdaptor::setMonotonicClock(MonotonicClock clock)
{
    g_clock.store(clock ? clock : &steadyMilliseconds);
}

qint64 RookSdkAdaptor::now()
{
    return g_clock.load()();
}

RookSdkAdaptor *RookSdkAdaptor::getInstance()
{
    // Built on the first call, and the QObject then belongs to the calling thread, where its
    // queued slots will run. The first call therefore belongs on the thread whose event loop
    // should serve the adaptor.
    static RookSdkAdaptor instance;
    return &instance;
}

// The lambdas look up their singletons when they are called, so building the adaptor does not
// itself run any crash dump work.
RookSdkAdaptor::RookSdkAdaptor()
    : m_checkCrashDumps([] { ExceptionManager::instance()->checkAndUpload(); })
    , m_removeCrashDumps([] { ExceptionManager::instance()->removeDumps(); })
    , m_hasCapability([](int id) { return OvCapability::instance()->hasCapability(id); })
{
    // Signals carrying engine records may be queued from the first callback on.
    registerRookSdkMetaTypes();
    // The capability service lives below the adaptor; it learns the server's report from here.
    connectEngineTo(this, &RookSdkAdaptor::sigReportCapabilityResult, OvCapability::instance(),
                    "OvCapability::onReportCapabilityResult", [](const RookSDK::OvCapabilityResult &result) {
                        OvCapability::instance()->onReportCapabilityResult(
                            result.code, RookSdkConvert::toQVector(result.capabilities));
                    });
    // Until the engine reports its device configuration, 16 remote videos are assumed.
    m_deviceConfig.maxVideoCount = 16;
    resetClientConfig();
}

RookSdkAdaptor::~RookSdkAdaptor()
{
    // A failed compare_exchange_strong writes the current target into its first argument, hence
    // the local copy. The sink is removed only if this adaptor is still its target.
    RookSdkAdaptor *self = this;
    if (g_logTarget.compare_exchange_strong(self, nullptr))
        setLogSink(nullptr);
}

void RookSdkAdaptor::setEngineLibraryPath(const QString &path)
{
    // Takes effect only before the first load attempt: loadEngine builds its QLibrary from the
    // path once and keeps it, even after a failed load.
    m_libraryPath = path;
}

// Answers true only with an engine pointer in hand. A failed load leaves m_libraryLoaded false, so
// the next call tries the file again; once the file is loaded, the factory step is not repeated
// and later calls just report whether there is an engine.
bool RookSdkAdaptor::loadEngine()
{
    // The adaptor may be created before the application object knows its folder.
    if (m_libraryPath.isEmpty())
        m_libraryPath = QCoreApplication::applicationDirPath() + QStringLiteral("/RookSDK");
    if (!m_library)
        m_library = std::make_unique<QLibrary>(m_libraryPath);
    if (!m_libraryLoaded) {
        if (!m_library->load()) {
            const QString error = m_library->errorString();
            // The engine's log does not exist yet; say why on the debug output.
            qWarning("RookSdkAdaptor::init, cannot load the engine library: %s", qUtf8Printable(error));
            // A Chinese locale outside China takes the traditional text: zh_CN shows the first
            // pair, zh_TW and zh_HK the second, en_US and de_DE the English one.
            const QLocale locale(currentAppLanguage());
            QString title;
            QString text;
            if (locale.language() == QLocale::Chinese && locale.country() == QLocale::China) {
                title = tr("错误提示");
                text = tr("视频会议内部文件异常。请先卸载客户端，然后重新下载并安装");
            } else if (locale.language() == QLocale::Chinese) {
                title = tr("錯誤提示");
                text = tr("視頻會議內部文件異常。請先卸載客戶端，然後重新下載並安裝");
            } else {
                title = tr("Prompt Error");
                text =
                    tr("The internal file of Video Conference is abnormal.Please uninstall the client first, "
                       "then download and install it again");
            }
            g_messageBox.load()(QMessageBox::Critical, title, text + QLatin1Char('\n') + error);
            return false;
        }
        // Never unloaded: the engine's threads run its code until the process ends.
        m_libraryLoaded = true;
        const auto factory =
            reinterpret_cast<RookSDK::GetRookSdkInstanceFn>(m_library->resolve("getRookSdkInstance"));
        if (!factory) {
            qWarning("RookSdkAdaptor::init, %s exports no getRookSdkInstance", qUtf8Printable(m_libraryPath));
            g_messageBox.load()(QMessageBox::Information, QStringLiteral("NO"),
                                QStringLiteral("Linke to Function is not OK!!!!"));
            return false;
        }
        // A null from the factory is stored too; the test below then makes init answer 2.
        m_sdk.store(factory());
    }
    return m_sdk.load() != nullptr;
}

RookSDK::OvError RookSdkAdaptor::init(const OvMeetingKitConfigs &configs)
{
    if (!loadEngine())
        return 2;
    return initWithEngine(m_sdk.load(), configs);
}

RookSDK::OvError RookSdkAdaptor::initWithEngine(RookSDK::IRookSDK *engine, const OvMeetingKitConfigs &configs)
{
    if (!engine)
        return 2;
    m_sdk.store(engine);
    resetClientConfig();
    fillStartupRecord(configs);

    // The engine receives this object for its callbacks here, so the reset configuration and the
    // filled record must be ready before the call.
    const int result = engine->init(this, m_startup);
    // A result of -1 goes back to the caller alone; any other value, 0 included, is also announced
    // by the signal.
    if (result != -1)
        emit initResult(result);
    log(QStringLiteral("%1, sdk init result - %2").arg(QStringLiteral("RookSdkAdaptor::init")).arg(result));

    m_sdkClosed.store(false);
    applyStartupProxy();
    // The target is set before the sink, so the first forwarded line already finds an adaptor to
    // go to.
    g_logTarget.store(this);
    setLogSink(&RookSdkAdaptor::forwardLogLine);
    setUserAgent();

    ErrorCodeHelper::instance()->loadErrorCodes(OvCache::instance()->getString(cacheKeyErrorCodeCachePath()));

    ExceptionManager *crashes = ExceptionManager::instance();
    // A repeated init adds no second connection, and the direct type runs crashUpload on the
    // thread that emits the signal.
    connect(crashes, &ExceptionManager::uploadCrashDump, this, &RookSdkAdaptor::crashUpload,
            Qt::ConnectionType(Qt::UniqueConnection | Qt::DirectConnection));
    // Qt::UniqueConnection does not work with lambdas, so the connection of an earlier init is
    // dropped by its handle. The first time the handle is empty and nothing is disconnected.
    disconnect(m_dumpPathConnection);
    m_dumpPathConnection = connect(
        crashes, &ExceptionManager::logDumpPath, this,
        [this](const QString &path) { log(QStringLiteral("crash dump path:%1").arg(path)); },
        Qt::DirectConnection);
    connect(UIConfig::instance(), &UIConfig::restServerUpdateRequested, this,
            &RookSdkAdaptor::updateRestServer,
            Qt::ConnectionType(Qt::UniqueConnection | Qt::DirectConnection));

    writeEngineLog(buildInformationBanner());
    return result;
}

const char *RookSdkAdaptor::keep(const QByteArray &text)
{
    // The returned pointer is good as long as its entry stays unchanged in the list: growing the
    // list moves the QByteArray objects at most, not their heap buffers. Removing or editing an
    // entry would leave the record pointing at freed memory.
    m_startupTexts.append(text);
    return m_startupTexts.constLast().constData();
}

void RookSdkAdaptor::fillStartupRecord(const OvMeetingKitConfigs &configs)
{
    RookSDK::OvStartupConfig &record = m_startup;

    QString server = configs.serverAddress;
    // The caller's address wins over the configured one, and m_cloudServer remembers which of them
    // was used.
    if (server.isEmpty())
        server = UIConfig::instance()->restServerAddress();
    m_cloudServer = server;
    record.serverAddress = keep(server.toUtf8());

    const QString logFolder = chooseLogFolder(configs.logDir);
    log(QStringLiteral("log path - %1").arg(logFolder));

    record.defaultServerHost = engineDefaultServerHost();
    record.appKey = keep(configs.appKey.toUtf8());
    // Folder paths, here and in dataDir, go out in the system's 8-bit encoding, while the other
    // kept texts are UTF-8.
    record.logDir = keep(logFolder.toLocal8Bit());
    record.configText3 = keep(configs.configText3.toUtf8());
    record.platform = "Windows";
    record.appType = "qt_app";
    record.appVersion = keep(buildNumber().toUtf8());
    record.appCredentialA = keep(configs.appCredentialA.toUtf8());
    record.appCredentialB = keep(configs.appCredentialB.toUtf8());
    record.clientType = "windows_qt";
    record.systemProduct = keep(OvSystemInfo::systemProductInfo().toUtf8());
    record.osName = keep(QSysInfo::prettyProductName().toUtf8());
    const OvVendorInfo vendor = OvSystemInfo::getVendorInfo();
    record.vendorManufacturer = keep(vendor.manufacturer.toUtf8());
    record.vendorProduct = keep(vendor.product.toUtf8());
    record.vendorCpu = keep(vendor.cpu.toUtf8());
    const QVector<int> capabilities = OvCapability::instance()->capabilityList();
    record.capabilities = RookSDK::OvArray<int>(capabilities.constData(), capabilities.size());
    record.configText6 = keep(configs.configText6.toUtf8());
    record.configText7 = keep(configs.configText7.toUtf8());
    record.captureData = OvCache::instance()->getInt32(cacheKeyCpatureData(), 0);
    record.renderData = OvCache::instance()->getInt32(cacheKeyRenderData(), 0);
    record.clientFlag = true;
    record.dataDir = keep(appDataRoot().toLocal8Bit());
    initHttpProxy();
    record.customerCode = keep(customerCode().toUtf8());
    record.configText8 = keep(configs.configText8.toUtf8());
    record.configText9 = keep(configs.configText9.toUtf8());
    record.configText10 = keep(configs.configText10.toUtf8());
}

QString RookSdkAdaptor::chooseLogFolder(const QString &requested)
{
    // mkpath also answers true for a folder that already exists, so the fallback is reached by an
    // empty path or by one that cannot be created.
    if (!requested.isEmpty() && QDir().mkpath(requested))
        return requested;
    log(QStringLiteral("custom log path is illegal - %1").arg(requested));
    const QString fallback = appDataRoot() + QStringLiteral("/log");
    QDir().mkpath(fallback);
    return fallback;
}

void RookSdkAdaptor::initHttpProxy()
{
    // The record survives from one init to the next, so the old proxy is cleared first; otherwise
    // it would stay after the user switched the proxy off.
    m_startup.proxyHost = RookSDK::OvString();
    m_startup.proxyPort = 0;
    const ProxyData proxy = loadStartupProxyData();
    if (proxy.type != 1 && proxy.type != 2)
        return;
    const QByteArray host = proxy.host.toUtf8();
    m_startup.proxyHost = RookSDK::OvString(host.constData(), static_cast<std::size_t>(host.size()));
    m_startup.proxyPort = proxy.port;
}

void RookSdkAdaptor::applyStartupProxy()
{
    const ProxyData proxy = loadStartupProxyData();
    // The range is tested before the cast because quint16 wraps: 70000 would become port 4464.
    // Types other than 1 and 2 leave the application proxy as it is.
    if (proxy.type == 1 && proxy.port > 0 && proxy.port <= 65535)
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host, static_cast<quint16>(proxy.port)));
    else if (proxy.type == 2)
        QNetworkProxyFactory::setUseSystemConfiguration(true);
    // The media and SOCKS settings do not depend on the type above and apply even when no
    // application proxy was set.
    if (proxy.udpType != 0)
        setMediaProxy(proxy.udpHost, QString::number(proxy.udpPort));
    if (proxy.socks5Type != 0)
        setSocksProxyParam(proxy.socks5Host, QString::number(proxy.socks5Port), proxy.username,
                           proxy.password);
}

QString RookSdkAdaptor::getCloudServer() const
{
    return m_cloudServer;
}

bool RookSdkAdaptor::isSdkClosed() const
{
    // Without an engine the answer is false although m_sdkClosed starts as true, so false here
    // does not mean usable; isEngineOpen answers that question.
    return m_sdk.load() ? m_sdkClosed.load() : false;
}

bool RookSdkAdaptor::isEngineOpen() const
{
    return m_sdk.load() && !m_sdkClosed.load();
}

void RookSdkAdaptor::writeEngineLog(const char *line)
{
    // Loaded once into a local, so the pointer that is tested is also the one that is used.
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (sdk && !m_sdkClosed.load())
        sdk->log(line ? line : "");
}

void RookSdkAdaptor::writeEngineLog(const QString &line)
{
    writeEngineLog(line.toUtf8().constData());
}

void RookSdkAdaptor::forwardLogLine(const QByteArray &line)
{
    if (RookSdkAdaptor *target = g_logTarget.load())
        target->log(line.constData());
}

QString RookSdkAdaptor::flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

void RookSdkAdaptor::log(const QString &line)
{
    // Tested before the conversion, so a dropped line costs no UTF-8 copy; writeEngineLog tests
    // again.
    if (isEngineOpen())
        writeEngineLog(line.toUtf8().constData());
}

void RookSdkAdaptor::log(const char *line)
{
    writeEngineLog(line);
}

void RookSdkAdaptor::logUpload(const char *comment)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->logUpload(RookSDK::OvLogUploadType_Logs, comment ? comment : "");
}

void RookSdkAdaptor::crashUpload()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->logUpload(RookSDK::OvLogUploadType_CrashDumps, "");
}

void RookSdkAdaptor::AElogUpload()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->logUpload(RookSDK::OvLogUploadType_AudioEngineDumps, "");
}

void RookSdkAdaptor::cancelLogUpload()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->cancelLogUpload();
}

// Also runs as a direct slot of UIConfig, on the thread that emits the request. Each call with an
// engine adds one buffer to m_startupTexts.
void RookSdkAdaptor::updateRestServer(const QString &address)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // Earlier buffers stay alive: the engine may still read the record it was given.
    m_startup.serverAddress = keep(address.toUtf8());
    sdk->updateRestServer(m_startup.serverAddress);
}

void RookSdkAdaptor::setUserAgent()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    QSize screen;
    // Without a primary screen the size stays at QSize's default and the text reads "-1*-1"; a
    // 1920 x 1080 screen gives "1920*1080".
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        screen = primary->size();
    const QString agent =
        QStringLiteral("LCLO=0.0") + QStringLiteral("&LCLA=0.0") + QStringLiteral("&PL=Windows") +
        QStringLiteral("&AV=") + versionCode() + QStringLiteral("&DR=") + buildNumberLastPart() +
        QStringLiteral("&OS=") + osVersionString() + QStringLiteral("&RL=") +
        QStringLiteral("%1*%2").arg(screen.width()).arg(screen.height()) + QStringLiteral("&CK=tamaro");
    const QByteArray text = agent.toUtf8();
    {
        // The lock covers the store alone. The engine is called after its release, because
        // m_stateMutex is not recursive and a callback that needs it on this thread would
        // deadlock.
        QMutexLocker locker(&m_stateMutex);
        m_userAgent = text;
    }
    sdk->setUserAgent(text.constData());
}

void RookSdkAdaptor::shutdown()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // The cached sign-in has to be cleared while the engine still runs, so this comes before its
    // shutdown.
    if (clearLoginOnExit.load()) {
        resetClientConfig();
        sdk->clearCacheLoginInfo();
    }
    sdk->shutdown();
    // Set after the engine's shutdown returns, so lines logged while it stops still pass the test
    // in writeEngineLog.
    m_sdkClosed.store(true);
    RookSdkAdaptor *self = this;
    if (g_logTarget.compare_exchange_strong(self, nullptr))
        setLogSink(nullptr);
}

void RookSdkAdaptor::reboot()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->reboot();
}

// The code -1 marks that no configuration has arrived. Clearing the pending flag also forgets a
// request still under way. Takes m_stateMutex, so a caller must not hold it.
void RookSdkAdaptor::resetClientConfig()
{
    RookSDK::OvClientConfigResult empty;
    empty.code = -1;
    QMutexLocker locker(&m_stateMutex);
    m_clientConfig = empty;
    m_clientConfigPending = false;
}

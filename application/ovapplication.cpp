#include "ovapplication.h"

#include "appresources.h"
#include "ovapplicationobserver.h"
#include "ovframelesslogprinter.h"
#include "ovlaunchdecision.h"

#include <apprestart.h>
#include <cachekeys.h>
#include <edition.h>
#include <exceptionmanager.h>
#include <firstwindowshown.h>
#include <logging.h>
#include <ovavatarcache.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <oveventbus.h>
#include <ovframelesshelper.h>
#include <ovhookmanager.h>
#include <ovthemeconfig.h>
#include <ovuicompat.h>
#include <rooksdkadaptor.h>
#include <utils.h>

#include <QFont>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {
const QString kWakeUpMessage = QStringLiteral("Wake up OvDorsa");
constexpr int kRebootPollMs = 50;
constexpr int kRebootWaitLimitMs = 30000;

// Links carry tokens and passwords: only the scheme, host and item names reach the log.
QByteArray describeLink(const QString &link)
{
    const QUrl url(link, QUrl::TolerantMode);
    QStringList names;
    for (const auto &item : QUrlQuery(url).queryItems())
        names << item.first;
    return QStringLiteral("%1://%2?%3").arg(url.scheme(), url.host(), names.join(QLatin1Char('&'))).toUtf8();
}
} // namespace

OvApplication::OvApplication(const QString &appId, int &argc, char **argv)
    : QtSingleApplication(appId, argc, argv)
{
    ensureApplicationResources();
    QStringList arguments = QCoreApplication::arguments();
    // Decided once: the first instance may end at any moment, and a later test could disagree with what this
    // constructor prepared.
    laterInstance = isRunning();
    if (arguments.size() >= 2 && arguments.at(1) == QLatin1String("reboot")) {
        // A restart: the old instance is closing (or has already gone); this one takes over once it has
        // gone. An old instance that hangs must not keep this one waiting for ever: it then gets the link
        // handed over.
        for (int waited = 0; laterInstance && waited < kRebootWaitLimitMs; waited += kRebootPollMs) {
            QThread::msleep(kRebootPollMs);
            laterInstance = isRunning();
        }
        arguments.removeAt(1);
    }
    if (arguments.size() >= 2) {
        launchLink = arguments.at(1);
        if (laterInstance)
            QTimer::singleShot(500, this, [this] { onSchemeReceived(launchLink); });
        else
            onSchemeReceived(launchLink);
    }
    if (interruptAppStart)
        return;
    if (!laterInstance)
        startFirstInstance();
    OvFramelessHelper::setLoginPrinter(new OvFramelessLogPrinter);
    connect(this, &QtSingleApplication::messageReceived, this, &OvApplication::onSchemeReceived);
}

OvApplication::~OvApplication() = default;

void OvApplication::startFirstInstance()
{
    setQuitOnLastWindowClosed(false);
    // The new process waits for this one to end, then takes the same launch link.
    setAppRestarter([link = launchLink] {
        QStringList arguments{QStringLiteral("reboot")};
        if (!link.isEmpty())
            arguments.append(link);
        if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments))
            logMessage("UI", 1, "%s could not start the client again", "OvApplication::restart");
        QCoreApplication::quit();
    });
    ExceptionManager::instance()->start(applicationName(), logDir());

    meetingKitConfigs = OvMeetingKitConfigs::withBuildCredentials();
    meetingKitConfigs.logDir = logDir();
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    adaptor->init(meetingKitConfigs);

    // Name avatars are drawn in the theme's colour, which the avatar cache below the toolkit cannot read.
    OvAvatarCache::setThemeColorLookup(
        [](const QString &tag) { return OvThemeConfig::instance()->color(tag); });

    OvApplicationObserver *observer = OvApplicationObserver::instance();
    connect(observer, &OvApplicationObserver::onActivate, this, &QtSingleApplication::activateWindow);
    connect(observer, &OvApplicationObserver::onQuit, this, [] {
        RookSdkAdaptor::getInstance()->cancelDownload("cancelUpgradeDownload");
        // Copied data outlives the client without help: the application object hands what it owns on the
        // clipboard to the desktop's clipboard manager when it is destroyed.
        QTimer::singleShot(1000, [] { RookSdkAdaptor::getInstance()->shutdown(); });
    });
    connect(observer, &OvApplicationObserver::onLanguageChanged, this, [](const QString &code) {
        RookSdkAdaptor::getInstance()->log(QStringLiteral("app language -> changed:%1").arg(code));
        RookSdkAdaptor::getInstance()->updateLocale(code);
    });
    const QString language = observer->currentLanguage();
    adaptor->log(QStringLiteral("app language -> init:%1").arg(language));
    adaptor->updateLocale(language);

    // The keep-awake lock asks the desktop's buses: no start-up window waits for them.
    FirstWindowShown::then(this, [this] { setSystemRequiredFlag(OvSystemInfo::SystemRequired, true); });
    updateAppFont();
    updateBaseStyle();
}

bool OvApplication::isLaterInstance() const
{
    return laterInstance;
}

QString OvApplication::handOverMessage() const
{
    return launchLink.isEmpty() ? kWakeUpMessage : launchLink;
}

bool OvApplication::isInterruptAppStart() const
{
    return interruptAppStart;
}

void OvApplication::setLoginHandedOver(bool handedOver)
{
    logMessage("UI", 2, "setLoginHandedOver: %d", int(handedOver));
    loginHandedOver = handedOver;
    if (handedOver)
        schemeHandling = false;
}

void OvApplication::setSchemeHandling(bool handling)
{
    logMessage("UI", 2, "setSchemeHandling: %d", int(handling));
    schemeHandling = handling;
}

void OvApplication::setSystemRequiredFlag(OvSystemInfo::SystemRequiredFlags flags, bool on)
{
    if (on)
        systemRequiredFlags |= flags;
    else
        systemRequiredFlags &= ~flags;
    OvSystemInfo::setSystemRequiredFlags(systemRequiredFlags);
}

QString OvApplication::language() const
{
    return OvApplicationObserver::instance()->currentLanguage();
}

OvAppLanguage OvApplication::appLanguage() const
{
    const QString code = language();
    if (code == QLatin1String("en-US") || code == QLatin1String("en_US"))
        return OvAppLanguageEnglish;
    if (code == QLatin1String("zh-TW") || code == QLatin1String("zh_TW"))
        return OvAppLanguageTraditionalChinese;
    return OvAppLanguageChinese;
}

QMap<QString, QString> OvApplication::supportedLanguages() const
{
    return OvApplicationObserver::instance()->supportedLanguages();
}

bool OvApplication::reboot()
{
    QCoreApplication::quit();
    return true;
}

void OvApplication::updateAppFont()
{
    // The interface names the Windows CJK face; here the packaged CJK face stands in for it.
    for (const QString &family : {QStringLiteral("Microsoft YaHei"), QStringLiteral("Microsoft YaHei UI")})
        QFont::insertSubstitution(family, QStringLiteral("WenQuanYi Micro Hei"));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

void OvApplication::updateBaseStyle()
{
    setStyleSheet(OvUiCompat::readStyleSheet(QStringLiteral(":/stylesheet/base/style_base.qss")));
}

void OvApplication::onSchemeReceived(const QString &scheme)
{
    if (scheme.isEmpty() || scheme == kWakeUpMessage)
        return;
    logMessage("UI", 2, "onSchemeReceived: scheme=%s, schemeHandling=%d", describeLink(scheme).constData(),
               int(schemeHandling));
    OvLaunchState state;
    state.linkInProgress = schemeHandling;
    state.autoLogin = OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()) == QLatin1String("TRUE");
    state.loginState = RookSdkAdaptor::getInstance()->loginState();
    const std::unique_ptr<OvAwakeEvent> event(schemeHandling ? nullptr : OvAwakeEvent::fromUrl(scheme));
    const OvLaunchDecision decision = decideLaunch(event.get(), state);

    OvHookManager *guard = OvHookManager::instance();
    if (decision.blockActivation)
        guard->setActivationBlocked(true);
    switch (decision.outcome) {
    case OvLaunchOutcome::LinkInProgress:
        logMessage("UI", 2, "onSchemeReceived: login in progress, ignored");
        return;
    case OvLaunchOutcome::ForeignLink:
        // No login follows a foreign link, so the next link must not be dropped.
        return;
    case OvLaunchOutcome::ActivateWindow:
        activateWindow();
        return;
    case OvLaunchOutcome::PlainWakeUp:
        guard->setActivationBlocked(false);
        activateWindow();
        return;
    case OvLaunchOutcome::RefuseAndQuit:
        schemeHandling = true;
        showMessageAndQuit(tr("请在岚桥启动视频会议"));
        interruptAppStart = true;
        return;
    case OvLaunchOutcome::DispatchToLogin:
        // Only a login window clears the mark; after the hand-over the running windows take the link.
        schemeHandling = !loginHandedOver;
        logMessage("UI", 2, "onSchemeReceived: pending awake event, awakeType=%d", event->awakeType());
        OvEventBus::instance()->postSticky(event.get());
        return;
    }
}

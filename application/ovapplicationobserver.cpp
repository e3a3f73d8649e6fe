/*
 * Holds the application-wide services in one object: tray, interface language, event filter and
 * quit. The constructor builds the menu first and sets the language last, because setting the
 * language relabels the menu's actions. The tray icon follows once the first window is shown, so
 * code using trayIcon checks for null. Start-up and a later OvLangEvent take the same path: the
 * name is resolved to a supported code, stored, announced and applied to the tray, then both
 * translators are reloaded.
 */
#include "ovapplicationobserver.h"

#include "appresources.h"
#include "ovapplication.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <cloudconfigaccess.h>
#include <edition.h>
#include <firstwindowshown.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <windowsystem.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QFocusEvent>
#include <QLibraryInfo>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

namespace {
const QString kLanguageKey = QStringLiteral("Language");
// Appended and later removed as exact text, so it also marks the style sheets that eventFilter has
// changed.
const QString kNoOutline = QStringLiteral("outline:none;");
const char *const kPlacementPending = "ovPlacementPending";

QString trayIconPath()
{
    return isPrivateBuild() ? QStringLiteral(":/res/SettingsPage/tray_pri.png")
                            : QStringLiteral(":/res/SettingsPage/tray.png");
}
} // namespace

// The constructor uses qApp, so the first call has to come after the application object is
// created.
OvApplicationObserver *OvApplicationObserver::instance()
{
    // Kept until the process ends.
    static OvApplicationObserver *const observer = new OvApplicationObserver;
    return observer;
}

OvApplicationObserver::OvApplicationObserver()
{
    ensureApplicationResources();
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &OvApplicationObserver::appStateDidChanged);
    // Filled before supportedLanguages() and getQmFile() read it. The display names are translated
    // here, before this object loads a translator.
    languages = defaultLanguage();
    setSupportedAppLanguages(supportedLanguages());
    // Must precede setUpNewTranslator(): refreshTrayIcon() uses quitAction and minimizeAction
    // without a null check.
    setupTrayMenu();
    // The tray asks the session bus for the desktop's tray and loads the picture plugins: no start-up window
    // waits for it.
    FirstWindowShown::then(this, [this] { showTrayIcon(); });

    // The system locale counts only while no language is stored. getQmFile() stores the resolved
    // code on the first start, so later starts follow the settings.
    QString requested = QLocale::system().name();
    const QSettings settings(languageSettingsPath(), QSettings::NativeFormat);
    if (settings.contains(kLanguageKey))
        requested = settings.value(kLanguageKey).toString();
    qDebug() << "locale language - " << requested;

    translator = new QTranslator(qApp);
    qtTranslator = new QTranslator(qApp);
    setUpNewTranslator(requested, false);
}

// Each locale's name() is the code used everywhere else: en_US, zh_CN and zh_TW. A new row also
// needs a branch in refreshTrayIcon() and a translation resource of that name.
QMap<QString, OvLang> OvApplicationObserver::defaultLanguage()
{
    return {
        {tr("English"), {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("zh-EN;0;en")}},
        {tr("中文（简体）"), {QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("1;zh-hans")}},
        {tr("中文（繁體）"), {QLocale(QLocale::Chinese, QLocale::Taiwan), QStringLiteral("2;zh-hant")}},
    };
}

// Tries the table first, then the language. "ZH-HANT" matches a key and gives zh_TW, "en_GB" gives
// en_US through its language, "zh_HK" gives zh_TW through its region, and "fr_FR" ends at the
// zh_CN fallback.
QString OvApplicationObserver::resolveLanguage(const QString &requested)
{
    // Whole names only: a part of a name (such as "zh" inside "zh-EN") says nothing.
    const QMap<QString, OvLang> table = defaultLanguage();
    for (const OvLang &entry : table) {
        if (entry.locale.name() == requested ||
            entry.keys.split(QLatin1Char(';')).contains(requested, Qt::CaseInsensitive))
            return entry.locale.name();
    }
    // Any other spelling resolves by its language: every English to the English texts, Chinese by script.
    const QLocale locale(requested);
    if (locale.language() == QLocale::English)
        return QStringLiteral("en_US");
    if (locale.language() == QLocale::Chinese) {
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript ||
                                 locale.country() == QLocale::Taiwan ||
                                 locale.country() == QLocale::HongKong || locale.country() == QLocale::Macau;
        return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    }
    // An empty or unreadable name lands here too: QLocale turns it into the C locale, which is
    // neither English nor Chinese.
    return QStringLiteral("zh_CN");
}

QString OvApplicationObserver::currentLanguage() const
{
    return m_currentLanguage;
}

QMap<QString, QString> OvApplicationObserver::supportedLanguages() const
{
    // Turns the table round, from display name as key to locale name as key. Two rows with the
    // same locale would collapse into one.
    QMap<QString, QString> result;
    for (auto it = languages.cbegin(); it != languages.cend(); ++it)
        result.insert(it->locale.name(), it.key());
    return result;
}

void OvApplicationObserver::setupTrayMenu()
{
    // Without a stored value acceleration counts as on. The label names what a click would do, so
    // it is the opposite of the current state.
    const bool accelerated = OvCache::instance()->getBool(cacheKeyHardwareAcceleration(), true);
    hardwareAccelerationAction = new QAction(accelerated ? tr("关闭硬件加速") : tr("开启硬件加速"), this);
    connect(hardwareAccelerationAction, &QAction::triggered, this,
            &OvApplicationObserver::showHardwareAccelerationDialog);
    trayMenu.addAction(hardwareAccelerationAction);

    minimizeAction = new QAction(tr("最小化"), this);
    connect(minimizeAction, &QAction::triggered, this, [] {
        // With another application class or no activation window, the click does nothing.
        if (auto *app = qobject_cast<QtSingleApplication *>(qApp)) {
            if (QWidget *window = app->activationWindow())
                window->hide();
        }
    });
    trayMenu.addAction(minimizeAction);

    quitAction = new QAction(tr("退出"), this);
    connect(quitAction, &QAction::triggered, this, &OvApplicationObserver::quit);
    trayMenu.addAction(quitAction);
}

void OvApplicationObserver::showTrayIcon()
{
    trayIcon = new QSystemTrayIcon(this);
    // Reads the key that refreshTrayIcon() last chose; language changes after this point update
    // the tool tip there.
    trayIcon->setToolTip(cloudConfigValue(trayNameKey));
    trayIcon->setIcon(QIcon(trayIconPath()));
    connect(trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A request for the context menu only opens the menu; other activations ask for the
        // window.
        if (reason != QSystemTrayIcon::Context)
            emit onActivate();
    });
    // The tray icon does not take ownership of the menu, which stays a member of this object.
    trayIcon->setContextMenu(&trayMenu);
    trayIcon->show();
}

// The order matters: the code is resolved first, so m_currentLanguage holds a supported name
// before anyone is told of the change.
void OvApplicationObserver::setUpNewTranslator(const QString &language, bool fromUser)
{
    m_currentLanguage = resolveLanguage(language);
    setCurrentAppLanguage(m_currentLanguage);
    const QString file = getQmFile(m_currentLanguage, fromUser);
    // The same translator object is reused, so it is taken out before loading; otherwise a second
    // switch would install it twice. If loading fails it stays out and tr() returns the source
    // texts.
    QCoreApplication::removeTranslator(translator);
    if (translator->load(file))
        QCoreApplication::installTranslator(translator);
    QCoreApplication::removeTranslator(qtTranslator);
    // QTranslator shortens the name at "_" when no exact file exists, so qtbase_en_US can be
    // served by qtbase_en.
    if (qtTranslator->load(QStringLiteral("qtbase_") + m_currentLanguage,
                           QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
    else
        qInfo() << "no Qt translation for" << m_currentLanguage << "- Qt's own dialogs stay in English";
}

// More than a lookup: it also announces the language, stores it and relabels the tray menu. For
// "zh_TW" it returns ":/translations/zh_TW", to which QTranslator adds the .qm suffix.
QString OvApplicationObserver::getQmFile(const QString &language, bool /*fromUser*/)
{
    QString code = QStringLiteral("zh_CN");
    for (const OvLang &entry : qAsConst(languages)) {
        if (entry.locale.name() == language || entry.keys.split(QLatin1Char(';')).contains(language))
            code = entry.locale.name();
    }
    // Sent before the translators are swapped, so a directly connected slot still gets the former
    // texts from tr().
    emit onLanguageChanged(code);
    // Written only when it changes: every start would otherwise rewrite the file before its first window.
    QSettings settings(languageSettingsPath(), QSettings::NativeFormat);
    if (settings.value(kLanguageKey).toString() != code)
        settings.setValue(kLanguageKey, code);
    refreshTrayIcon(code);
    return QStringLiteral(":/translations/") + code;
}

// The labels are literals because this runs before the new translator is loaded, when tr() would
// still answer in the former language.
void OvApplicationObserver::refreshTrayIcon(const QString &code)
{
    if (code == QLatin1String("en_US")) {
        quitAction->setText(QStringLiteral("Exit"));
        minimizeAction->setText(QStringLiteral("Min"));
        trayNameKey = QStringLiteral("appNameEn");
    } else if (code == QLatin1String("zh_TW") || code == QLatin1String("zh_CN")) {
        quitAction->setText(QStringLiteral("退出"));
        minimizeAction->setText(QStringLiteral("最小化"));
        trayNameKey =
            code == QLatin1String("zh_TW") ? QStringLiteral("appNameTw") : QStringLiteral("appNameCn");
    } else {
        // An unknown code leaves labels, key and tool tip as they were.
        return;
    }
    if (trayIcon)
        trayIcon->setToolTip(cloudConfigValue(trayNameKey));
}

void OvApplicationObserver::appStateDidChanged(Qt::ApplicationState state)
{
    appState = state;
}

void OvApplicationObserver::quit()
{
    // Receivers connected directly finish their work before the icon goes and the event loop is
    // told to end.
    emit onQuit();
    if (trayIcon)
        trayIcon->hide();
    QCoreApplication::quit();
}

void OvApplicationObserver::showHardwareAccelerationDialog()
{
    // Read again at each opening, so that question and stored value agree.
    const bool accelerated = OvCache::instance()->getBool(cacheKeyHardwareAcceleration(), true);
    OvDialog dialog;
    dialog.setTitle(accelerated ? tr("关闭硬件加速") : tr("开启硬件加速"));
    dialog.setMessage(accelerated
                          ? tr("使用GPU硬件加速，将节省CPU使用率，但部分机型可能存在适配问题。确认是否 关闭 "
                               "该功能？确认后程序将自动关闭，需手动重启。")
                          : tr("使用GPU硬件加速，将节省CPU使用率，但部分机型可能存在适配问题。确认是否 开启 "
                               "该功能？确认后程序将自动关闭，需手动重启。"));
    dialog.addButton(tr("取消"), 0);
    dialog.addButton(tr("确定"), 1);
    dialog.setFixedHeight(240);
    dialog.setModal(true);
    dialog.showCenter();
    // Only the confirming button carries 1; any other result leaves the setting alone.
    if (dialog.exec() != 1)
        return;
    // Stored before reboot(), so that the new value is in the cache when the client goes down.
    OvCache::instance()->set(!accelerated, cacheKeyHardwareAcceleration());
    OvApplication::reboot();
}

// Sees events before their receivers do, for every object in the application's thread. It watches
// without consuming: each path ends in the base class, which returns false. The event type is
// tested first to keep the common case cheap.
bool OvApplicationObserver::eventFilter(QObject *watched, QEvent *event)
{
    // inherits() also accepts subclasses such as push buttons and check boxes, which makes the
    // cast below valid.
    if (event->type() == QEvent::FocusIn && watched->inherits("QAbstractButton")) {
        auto *button = static_cast<QAbstractButton *>(watched);
        const bool tabbing = static_cast<QFocusEvent *>(event)->reason() == Qt::TabFocusReason;
        QString sheet = button->styleSheet();
        // Buttons show no focus outline after a click, and show it again under keyboard navigation.
        if (!sheet.contains(kNoOutline) && !tabbing)
            button->setStyleSheet(sheet + kNoOutline);
        else if (sheet.contains(kNoOutline) && tabbing)
            button->setStyleSheet(sheet.remove(kNoOutline));
    } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
        // The window role names a top-level window among the client's own, for session managers and for
        // tools that look at the desktop from outside.
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow()) {
            // Skips the call when the role already matches, as on a repeated show or for a window
            // without an object name.
            if (widget->windowRole() != widget->objectName())
                widget->setWindowRole(widget->objectName());
            // Set at every show, so a window hidden and shown again has its placement confirmed
            // again.
            if (widget->windowHandle())
                widget->windowHandle()->setProperty(kPlacementPending, true);
        }
    } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
        // Once the window manager has shown a new window, it is asked where it put it: Qt may have
        // read the position while the window was still being framed (menus and drags would start from
        // the screen's corner).
        auto *window = static_cast<QWindow *>(watched);
        // An expose event also arrives when a window gets covered; the mark then stays for the
        // next one. Clearing it limits the query to one per show.
        if (window->isExposed() && window->property(kPlacementPending).toBool()) {
            window->setProperty(kPlacementPending, false);
            // Such windows place themselves without the window manager, so there is nothing to
            // confirm.
            if (!(window->flags() & Qt::BypassWindowManagerHint) && window->type() != Qt::Popup &&
                window->type() != Qt::ToolTip)
                WindowSystem::instance()->confirmPlacement(window->winId());
        }
    } else if (int(event->type()) == OvLangEvent::kType) {
        setUpNewTranslator(static_cast<OvLangEvent *>(event)->language(), true);
    }
    return QObject::eventFilter(watched, event);
}

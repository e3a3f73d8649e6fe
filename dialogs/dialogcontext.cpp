/*
 * Runs the client's upgrade from check to installation and owns the dialogs that show it. A check
 * result is compared with the client's own version and ends in a forced prompt, an offer or a
 * "latest" notice. A download goes through the engine, whose progress and result come back as
 * slots, and the package's digest is checked on a pool thread before it is opened. The state flags
 * are shared by these steps and belong to the GUI thread. init has to run first: until then no
 * dialog is built, which is why the methods test the dialog pointers.
 */
#include "dialogcontext.h"

#include "aboutdialog.h"
#include "cochairdialog.h"
#include "login_upgrade_manager.h"
#include "quithintdialog.h"
#include "upgrade_detail_dialog.h"
#include "upgradedialog.h"
#include "upgradepackage.h"
#include "upgradeversion.h"

#include <edition.h>
#include <engineconnect.h>
#include <firstwindowshown.h>
#include <logging.h>
#include <modalrun.h>
#include <ovcloudconfigpresenter.h>
#include <ovnetworkdetector.h>
#include <packageopener.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Result code of a download that was cancelled; onUpgradeDownloadResult shows no failure dialog
// for it.
constexpr int downloadStoppedCode = 42;
constexpr int downloadFinishedState = 2;
// Ends the About dialog's modal run. It must differ from QDialog's own results 0 and 1, so that
// onAboutExec can tell an arrived check from a user closing the dialog.
constexpr int aboutResultCheckArrived = 6;

// What the tip's pool run reads, copied on the GUI thread when it starts.
struct TipInputs
{
    QString path;
    QString md5;
    bool needUpgrade = false;
    bool forceUpgrade = false;
    bool hideUpdateDialog = false;
};

// Works on its argument alone and touches no member, so it can run on a pool thread as well as
// directly. The digest, the costly part, is computed for an existing file only; an empty path
// gives false.
bool tipsVisibleFor(const TipInputs &in)
{
    const bool exists = !in.path.isEmpty() && QFileInfo::exists(in.path);
    const bool matches = exists && packageDigestMatches(in.path, in.md5);
    logMessage("UI", 2, "%s isNeedUp:%d, isForceUp:%d, fileExist:%d, sha256:%d, hideDg:%d",
               "DialogContext::needUpdateAppTipsVisible", int(in.needUpgrade), int(in.forceUpgrade),
               int(exists), int(matches), int(in.hideUpdateDialog));
    return (in.needUpgrade || in.forceUpgrade) && exists && matches && !in.hideUpdateDialog;
}

// Empty when the client's own version can't be read.
std::optional<UpgradeVersion> clientVersion()
{
    return ownUpgradeVersion(userDefineVersion(), executableVersion());
}

} // namespace

DialogContext *DialogContext::instance()
{
    // Static locals are destroyed in reverse order, so the opener, declared first, outlives the
    // context that keeps a pointer to it.
    static PackageOpener opener;
    static DialogContext context(RookSdkAdaptor::getInstance(), OvNetworkDetector::instance(), &opener);
    return &context;
}

DialogContext::DialogContext(RookSdkAdaptor *adaptor, OvNetworkDetector *networkDetector,
                             IPackageOpener *opener, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
    , m_networkDetector(networkDetector)
    , m_opener(opener)
    , m_quit([] { QCoreApplication::quit(); })
{
    // The watcher reports in the thread it lives in, so the signal goes out from there and not
    // from the pool thread.
    connect(&m_tipWatcher, &QFutureWatcher<bool>::finished, this,
            [this] { emit sigNeedTipsVisible(m_tipWatcher.result()); });
}

DialogContext::~DialogContext()
{
    // The process-wide instance may outlive the application object, and with it every widget.
    if (QCoreApplication::instance())
        close();
}

void DialogContext::init()
{
    mustBeOnGuiThread("DialogContext::init");
    // Set before the rest, because createDialogs does nothing without it and may be called as soon
    // as the first signal arrives. Call init once: a second call would connect the network slot
    // twice.
    m_initialised = true;
    // A queued signal can carry this type only once it is registered under the name used in the
    // signal.
    qRegisterMetaType<RookSDK::OvUpgradeCheckResult>("OvUpgradeCheckResult");
    connectEngine(m_adaptor, &RookSdkAdaptor::sigUpgradeCheckResult, this,
                  &DialogContext::onUpgradeCheckResult);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigUpgradeDownloadPercent, this,
                  &DialogContext::onDownloadPercent);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigUpgradeDownloadResult, this,
                  &DialogContext::onUpgradeDownloadResult);
    // The dialogs are built once the first window is shown (no start-up window shows them), or when first
    // needed if that comes sooner.
    FirstWindowShown::then(this, [this] { createDialogs(); });
    if (m_networkDetector)
        connect(m_networkDetector, &OvNetworkDetector::sigNetworkStateChanged, this,
                &DialogContext::onNetWorkStateChanged);
}

void DialogContext::createDialogs()
{
    // A context that was never initialised keeps without dialogs.
    if (!m_initialised || std::exchange(m_dialogsCreated, true))
        return;
    createUpgradeDialog();
    auto *about = new AboutDialog;
    m_aboutDialog = about;
    m_coChairDialog = new CoChairDialog;
    auto *prompt = new upgrade_detail_dialog(this);
    m_detailDialog = prompt;
    connect(about, &AboutDialog::sigUpButtonClicked, this, &DialogContext::onAboutUpgradeCheck);
    connect(this, &DialogContext::sigDownloadPercent, about, &AboutDialog::onDownloadPercent);
    connect(this, &DialogContext::sigUpgradeState, about, &AboutDialog::onUpgradeStateChange);
    connectUpgradeDialog();
    connect(this, &DialogContext::sigDownloadPercent, prompt, &upgrade_detail_dialog::onDownloadPercent);
    connect(prompt, &upgrade_detail_dialog::sgOKClickAction, this, &DialogContext::onDetailUpgradeOKClicked);
    connect(prompt, &upgrade_detail_dialog::sgCloseClickAction, prompt, &QWidget::close);
    // Passes false for close, so on a failed download this button means "try again" in
    // onDetailUpgradeLaterClicked.
    connect(prompt, &upgrade_detail_dialog::sgLaterClickAction, this,
            [this](UpgradeDialogType type) { onDetailUpgradeLaterClicked(type, false); });
}

void DialogContext::createUpgradeDialog()
{
    m_upgradeDialog = new UpgradeDialog(this);
}

void DialogContext::connectUpgradeDialog()
{
    UpgradeDialog *dialog = m_upgradeDialog;
    // Kept so that onLogout can cut exactly these three before it replaces the dialog. The
    // progress connection has the context as its sender.
    m_upgradeDialogConnections = {
        connect(dialog, &UpgradeDialog::sgUpgradeClick, this,
                [this](UpgradeDialogType type) { onUpgradeClicked(type); }),
        connect(dialog, &UpgradeDialog::sgCloseUpgrade, this,
                [this](UpgradeDialogType type) { onCloseUpgrade(type); }),
        connect(this, &DialogContext::sigDownloadPercent, dialog, &UpgradeDialog::updateProgress),
    };
}

void DialogContext::close()
{
    // A tip answer still being worked out must not raise a signal during the teardown. The dialogs
    // go next, and a download is stopped last, if the state says one was announced.
    disconnect(&m_tipWatcher, nullptr, this, nullptr);
    delete m_upgradeDialog;
    delete m_aboutDialog;
    delete m_detailDialog;
    delete m_coChairDialog;
    if (m_upgradeState == UpgradeStateDownloading) {
        logMessage("UI", 2, "Upgrade: %s stop download", "DialogContext::close");
        m_adaptor->upgradeStopDownload();
    }
}

UpgradeDialog *DialogContext::upgradeDialog()
{
    // Builds the dialogs on demand if the first window hasn't been shown yet. This getter and the
    // three below can still return null in a context without init.
    createDialogs();
    return m_upgradeDialog;
}

upgrade_detail_dialog *DialogContext::detailDialog()
{
    createDialogs();
    return m_detailDialog;
}

AboutDialog *DialogContext::aboutDialog()
{
    createDialogs();
    return m_aboutDialog;
}

CoChairDialog *DialogContext::coChairDialog()
{
    createDialogs();
    return m_coChairDialog;
}

void DialogContext::quitApplication()
{
    // The action can be empty, and then the client keeps running.
    if (m_quit)
        m_quit();
}

void DialogContext::quitForcedUpgrade()
{
    // Ends the download first, then blocks on the hint until the user dismisses it; the client
    // quits after that.
    logMessage("UI", 2, "Upgrade: %s downloading:%d", "DialogContext::quitForcedUpgrade",
               int(m_isDownloading));
    if (m_isDownloading)
        m_adaptor->upgradeStopDownload();
    QuitHintDialog hint;
    hint.setText(tr("您当前版本过低，请安装新版本"));
    ModalRun::exec(&hint);
    quitApplication();
}

void DialogContext::setUpgradeState(int state)
{
    // Stored before the signal goes out, so a receiver that asks for the state gets the new one.
    m_upgradeState = state;
    emit sigUpgradeState(state);
}

// --- Checking ---

void DialogContext::requestUpgradeCheck(UpgradeCheckFromType type)
{
    mustBeOnGuiThread("DialogContext::requestUpgradeCheck");
    // The result doesn't say who asked, so the origin is kept here for onUpgradeCheckResult. A
    // second request before the answer replaces it, and the answer is then treated as the later
    // one's.
    m_checkType = type;
    m_adaptor->upgradeCheck("desktop_pc", "adhoc", "win_qt");
}

void DialogContext::onUpgradeCheckClicked(UpgradeCheckFromType type)
{
    mustBeOnGuiThread("DialogContext::onUpgradeCheckClicked");
    // While a download runs, the engine isn't asked again: the last answer is replayed as a manual
    // check, so the prompt opens with the known offer.
    if (m_isDownloading) {
        m_checkType = UpgradeCheckFromManual;
        onUpgradeCheckResult(m_lastCheckResult);
        return;
    }
    requestUpgradeCheck(type);
    setUpgradeState(UpgradeStateChecking);
}

void DialogContext::onAboutUpgradeCheck()
{
    // Clears what an earlier check or download left in both dialogs before the new check begins.
    // Version and notes stay empty until a result fills them.
    if (m_upgradeDialog)
        m_upgradeDialog->setUpgradeType(UpgradeDialogTypeNewVersion, QString());
    if (m_detailDialog)
        m_detailDialog->setUpgradeType(UpgradeDialogTypeNewVersion, QString(), QString());
    onUpgradeCheckClicked(UpgradeCheckFromAboutDialog);
}

bool DialogContext::checkFailed(const RookSDK::OvUpgradeCheckResult &result)
{
    // An offer whose version does not read says nothing about this client: a failed check, not "latest".
    const QString version = RookSdkConvert::fromUtf8(result.version);
    // Code 0 with an empty version is a successful check without an offer. Code 0 with a version
    // that can't be parsed counts as failed.
    return result.code != 0 || (!version.isEmpty() && !parseUpgradeVersion(version));
}

void DialogContext::onUpgradeCheckResult(const RookSDK::OvUpgradeCheckResult &result)
{
    createDialogs();
    // A failure is reported to a user who asked for the check; one from start-up or without a
    // stated origin is logged at most.
    const bool asked = m_checkType == UpgradeCheckFromAboutDialog || m_checkType == UpgradeCheckFromManual;
    const bool failed = checkFailed(result);
    if (failed && result.code == 0)
        logMessage("UI", 2, "Upgrade: %s the offered version %s does not read",
                   "DialogContext::onUpgradeCheckResult",
                   qPrintable(RookSdkConvert::fromUtf8(result.version)));
    if (failed && asked) {
        if (m_aboutDialog) {
            // Enables the About dialog's button again before closing it. That close gives a result
            // other than 6, so onAboutExec doesn't act on this check a second time.
            m_aboutDialog->onUpgradeStateChange(UpgradeStateIdle);
            if (m_aboutDialog->isVisible())
                m_aboutDialog->close();
        }
        if (m_upgradeDialog) {
            m_upgradeDialog->setUpgradeType(UpgradeDialogTypeLatest, QString());
            // A failed check is no answer: the client may well be out of date.
            m_upgradeDialog->setTitleText(tr("检查更新失败"));
            // Blocks until the user closes the message; the result is stored and handled after
            // that.
            ModalRun::exec(m_upgradeDialog);
        }
    }
    m_lastCheckResult = result;
    // With the About dialog open, its modal run is ended first and onAboutExec continues with the
    // stored result. The prompts therefore open after the About dialog has gone, not from within
    // its event loop.
    if (m_aboutDialog && m_aboutDialog->isVisible()) {
        m_aboutDialog->done(aboutResultCheckArrived);
        return;
    }
    logMessage("UI", 2, "Upgrade: %s do sth. after check error: %d", "DialogContext::onUpgradeCheckResult",
               int(result.code));
    actionAfterCheckResult(m_lastCheckResult);
}

void DialogContext::actionAfterCheckResult(const RookSDK::OvUpgradeCheckResult &result)
{
    const char *where = "DialogContext::_actionAfterCheckResult";
    // Cleared before the failure test, so a failed check also withdraws an earlier offer. m_info
    // is replaced only further down and then keeps its old content.
    m_needUpgrade = false;
    m_forceUpgrade = false;
    setUpgradeState(UpgradeStateIdle);
    if (checkFailed(result))
        return;

    m_info = UpgradeInfo();
    const QString version = RookSdkConvert::fromUtf8(result.version);
    m_info.version = version;
    m_info.minVersionCode = result.minVersionCode;
    m_info.fileName = RookSdkConvert::fromUtf8(result.fileName);
    // Without a package address fileDir keeps its default value.
    if (!RookSdkConvert::fromUtf8(result.packageUrl).isEmpty())
        m_info.fileDir = appFilesDir();
    m_info.releaseNote = RookSdkConvert::fromUtf8(result.releaseNote);
    m_info.md5 = RookSdkConvert::fromUtf8(result.md5);
    // An answer without a version leaves the last offered one in place for the dialogs that still
    // name it.
    if (!version.isEmpty())
        m_lastOfferedVersion = version;

    // An own version that does not read decides nothing: it neither forces nor is older than anything.
    const std::optional<UpgradeVersion> own = clientVersion();
    // Withdrawn for each readable result; showForcedPrompt sets it again if the client is too old.
    login_upgrade_manager::instance()->setForcePending(false);
    // Tested before the ordinary offer, so a client below the minimum is forced even when the
    // offer would also count as newer.
    if (own && isBelowMinimumVersion(*own, m_info.minVersionCode)) {
        // A meeting isn't interrupted. The prompt is held and setMeetingWindowShowState brings it
        // up later; until then both upgrade flags stay false.
        if (m_meetingWindowShown) {
            logMessage("UI", 2, "Upgrade: %s meetingwindow is show ,upgrad close", where);
            m_forcePromptHeld = true;
            return;
        }
        showForcedPrompt();
        return;
    }

    const std::optional<UpgradeVersion> offered = parseUpgradeVersion(version);
    // The case of a readable offer above the client's own version: own 3.1 and offered 3.2 get
    // here, equal versions fall through to the "latest" branch below.
    if (own && offered && isNewerVersion(*offered, *own)) {
        m_needUpgrade = true;
        switch (m_checkType) {
        case UpgradeCheckFromNone:
        case UpgradeCheckFromAboutDialog:
            logMessage("UI", 2, "Upgrade: %s enter upgrade dialog 02", where);
            execUpgradeDetailDialog();
            break;
        // A start-up check opens no dialog here; the two signals leave the pop-up to their
        // receivers.
        case UpgradeCheckFromStartup:
            emit sigUpgradeVersionCheckResult(true);
            emit sigPopUpUpgradeDialog(true, m_lastOfferedVersion);
            break;
        case UpgradeCheckFromManual:
            logMessage("UI", 2, "Upgrade: %s show detail upgrade dialog", where);
            execUpgradeDetailDialog();
            break;
        }
        return;
    }

    logMessage("UI", 2, "Upgrade: %s not need update", where);
    // Suppresses the tip, and makes beginDownloadAction fetch a package even if a matching one is
    // on disk. It stays set until onLogout clears it.
    m_hideUpdateDialog = true;
    if ((m_checkType == UpgradeCheckFromAboutDialog || m_checkType == UpgradeCheckFromManual) &&
        m_upgradeDialog) {
        m_upgradeDialog->setUpgradeType(UpgradeDialogTypeLatest, userDefineVersion());
        m_upgradeDialog->setTitleText(tr("已经是最新版本"));
        showUpgradeDialog();
    }
    // There is nothing to install, so downloaded packages are removed.
    removeAppFiles(where);
}

void DialogContext::showUpgradeDialog()
{
    // Placed before it is mapped, so that the window system and the toolkit agree on where it is from the
    // start.
    m_upgradeDialog->moveToCenter(nullptr);
    m_upgradeDialog->show();
    m_upgradeDialog->raise();
}

void DialogContext::showForcedPrompt()
{
    // The pending mark and both flags are set before the signal and the modal prompt, because
    // receivers and the buttons pressed during the prompt read them. They hold even if there is no
    // dialog to show.
    createDialogs();
    login_upgrade_manager::instance()->setForcePending(true);
    logMessage("UI", 2, "Upgrade: %s enter upgrade dialog 01", "DialogContext::_actionAfterCheckResult");
    m_needUpgrade = true;
    m_forceUpgrade = true;
    emit sigUpgradeVersionCheckResult(true);
    if (!m_detailDialog)
        return;
    m_detailDialog->setUpgradeType(UpgradeDialogTypeForceDetail, m_info.version, m_info.releaseNote);
    ModalRun::exec(m_detailDialog);
}

void DialogContext::execUpgradeDetailDialog()
{
    createDialogs();
    mustBeOnGuiThread("DialogContext::execUpgradeDetailDialog");
    if (!m_detailDialog)
        return;
    // Filled again on each opening, since a previous download may have left the dialog in another
    // state. The call returns when the prompt is closed.
    m_detailDialog->setUpgradeType(UpgradeDialogTypeDetail, m_info.version, m_info.releaseNote);
    ModalRun::exec(m_detailDialog);
}

// --- The package ---

QString DialogContext::packagePath(const char *caller) const
{
    // An empty path means the offer's file can't be used. The reason goes to the log with the
    // caller's name, and callers must not go on to a download or hand-over with it.
    QString refusal;
    const QString path = upgradePackagePath(m_info, appFilesDir(), &refusal);
    if (path.isEmpty())
        logMessage("UI", 2, "Upgrade: %s package refused: %s, file name:%s", caller, qPrintable(refusal),
                   qPrintable(m_info.fileName));
    return path;
}

void DialogContext::removePackage(const char *caller)
{
    // Deletes the offered file alone; removeAppFiles clears the whole folder, older packages
    // included.
    const QString path = packagePath(caller);
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)) {
        const bool removed = QFile::remove(path);
        logMessage("UI", 2, "Upgrade: %s remove old app, path:%s ret:%d", caller, qPrintable(path),
                   int(removed));
    } else {
        logMessage("UI", 2, "Upgrade: %s remove old app, path:%s", caller, qPrintable(path));
    }
}

void DialogContext::removeAppFiles(const char *caller)
{
    const QString dir = appFilesDir();
    if (removeFilesIn(dir))
        logMessage("UI", 2, "Upgrade: %s remove old dir, path:%s", caller, qPrintable(dir));
}

void DialogContext::verifyPackage(std::function<void(bool)> done)
{
    // Path and digest are copied here because the pool thread must not read m_info, which a new
    // check may replace meanwhile. done runs later in this object's thread, so a caller has to
    // look at the flags again inside it. The watcher is a child of the context: if the context
    // goes first, done isn't called.
    const QString path = upgradePackagePath(m_info, appFilesDir());
    const QString md5 = m_info.md5;
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [watcher, done = std::move(done)] {
        // The watcher is still sending its signal, so it can't be deleted on the spot.
        watcher->deleteLater();
        done(watcher->result());
    });
    // The future is set after the connection, so that a quick finish isn't missed.
    watcher->setFuture(QtConcurrent::run([path, md5] { return packageDigestMatches(path, md5); }));
}

bool DialogContext::needUpdateAppTipsVisible() const
{
    // Computes the digest in the calling thread and blocks for as long as that takes;
    // checkNeedTipsVisibleAsync gives the same answer through a signal.
    return tipsVisibleFor({upgradePackagePath(m_info, appFilesDir()), m_info.md5, m_needUpgrade,
                           m_forceUpgrade, m_hideUpdateDialog});
}

void DialogContext::checkNeedTipsVisibleAsync()
{
    mustBeOnGuiThread("DialogContext::checkNeedTipsVisibleAsync");
    // The latest request wins: a new future replaces the watched one, whose answer is then dropped.
    const TipInputs inputs{upgradePackagePath(m_info, appFilesDir()), m_info.md5, m_needUpgrade,
                           m_forceUpgrade, m_hideUpdateDialog};
    m_tipWatcher.setFuture(QtConcurrent::run(tipsVisibleFor, inputs));
}

// --- Downloading ---

void DialogContext::beginDownloadAction(bool needUpgrade, bool isAuto)
{
    mustBeOnGuiThread("DialogContext::beginDownloadAction");
    const char *where = "DialogContext::beginDownloadAction";
    logMessage("UI", 2, "Upgrade: %s needUpgrade:%d isAuto:%d isForceUpgrade:%d", where, int(needUpgrade),
               int(isAuto), int(m_forceUpgrade));
    // A forced update is downloaded from its prompt, so this path leaves it alone. isAuto is
    // logged and decides nothing.
    if (m_forceUpgrade || !needUpgrade)
        return;
    const QString path = packagePath(where);
    if (path.isEmpty())
        return;
    verifyPackage([this, path, where](bool matches) {
        const bool exists = QFileInfo::exists(path);
        logMessage("UI", 2, "Upgrade: %s appFileExist:%d appsha256Available:%d hideUpdateDialog:%d", where,
                   int(exists), int(matches), int(m_hideUpdateDialog));
        // A complete package that may be offered needs no second download.
        if (exists && matches && !m_hideUpdateDialog)
            return;
        // The folder is cleared only while no download runs, as the engine would otherwise lose
        // the file it is writing.
        if (!m_isDownloading)
            removeAppFiles(where);
        logMessage("UI", 2, "Upgrade: download app isDownloading:%d", int(m_isDownloading));
        if (m_isDownloading)
            return;
        // Raised before the engine is called: if the end were reported from within that call,
        // setting it afterwards would leave it stuck. The upgrade state isn't changed here, unlike
        // in onUpgradeDownloadAction.
        m_isDownloading = true;
        m_adaptor->upgradeDownload();
    });
}

void DialogContext::onUpgradeDownloadAction()
{
    const char *where = "DialogContext::onUpgradeDownloadAction";
    logMessage("UI", 2, "Upgrade: %s isDownloading:%d", where, int(m_isDownloading));
    // Treated as a failed download with code -1, so the user gets the same failure dialog. This
    // happens before the function returns, which is why callers put their dialog into the
    // downloading state first: doing it afterwards would cover the failure.
    if (packagePath(where).isEmpty()) {
        onUpgradeDownloadResult(-1, QStringLiteral("no package offered"));
        return;
    }
    verifyPackage([this, where](bool matches) {
        // The package is already there, so the download is skipped and the installation starts at
        // once.
        if (matches) {
            if (m_forceUpgrade && m_upgradeDialog)
                m_upgradeDialog->setUpgradeType(UpgradeDialogTypeDownLoaded, m_info.version);
            if (m_upgradeDialog && m_upgradeDialog->isVisible() && !m_forceUpgrade) {
                logMessage("UI", 2, "Upgrade: %s close upgrade dialog", where);
                m_upgradeDialog->close();
            }
            // A forced prompt stays until the package was handed over: the client ends then.
            if (m_detailDialog && m_detailDialog->isVisible() && !m_forceUpgrade) {
                logMessage("UI", 2, "Upgrade: %s close detail upgrade dialog", where);
                m_detailDialog->close();
            }
            logMessage("UI", 2, "Upgrade: %s", where);
            onDpkgAction(m_forceUpgrade);
            return;
        }
        // A file that fails the check is removed before a new download. If one is already running,
        // perhaps started by beginDownloadAction, the press joins it and just announces the state.
        if (!m_isDownloading)
            removePackage(where);
        logMessage("UI", 2, "Upgrade: download from context");
        if (!m_isDownloading) {
            m_isDownloading = true;
            m_adaptor->upgradeDownload();
        }
        setUpgradeState(UpgradeStateDownloading);
    });
}

void DialogContext::onDownloadPercent(double percent)
{
    createDialogs();
    // Progress proves that a download runs, whichever path started it.
    m_isDownloading = true;
    // NaN and infinity count as 0, other values are limited to 0 to 100. The signal drops the
    // fraction, so 42.9 goes out as 42 and 130 as 100.
    const double clamped = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
    // Logs at steps of at least 5 points. The absolute difference also catches a restart: from 95
    // back to 0 is logged.
    if (std::fabs(clamped - m_lastLoggedPercent) >= 5.0) {
        m_lastLoggedPercent = clamped;
        logMessage("UI", 2, "Upgrade: %s %lf", "DialogContext::onDownloadPercent", clamped);
    }
    emit sigDownloadPercent(int(clamped));
}

void DialogContext::onUpgradeDownloadResult(int code, const QString &body)
{
    createDialogs();
    const char *where = "DialogContext::onUpgradeDownloadResult";
    logMessage("UI", 2, "Upgrade: %s code:%d body:%s", where, code, qPrintable(body));
    // Cleared first, so that a retry made from one of the dialogs below can start a new download.
    m_isDownloading = false;
    setUpgradeState(UpgradeStateIdle);
    if (code != 0) {
        if (m_detailDialog && m_detailDialog->isVisible()) {
            // A forced update offers its download again; it cannot be dismissed.
            if (m_forceUpgrade)
                m_detailDialog->setUpgradeType(UpgradeDialogTypeForceDetail, m_info.version,
                                               m_info.releaseNote);
            else
                m_detailDialog->close();
        }
        // During a meeting a failure stays silent, and a cancelled download shows nothing at any
        // time.
        if (!m_meetingWindowShown) {
            if (code == downloadStoppedCode) {
                logMessage("UI", 2, "Upgrade: %s code:%d abort by cancelDownload", where, code);
            } else if (m_upgradeDialog) {
                m_upgradeDialog->setUpgradeType(UpgradeDialogTypeDownLoadFailed, m_lastOfferedVersion);
                showUpgradeDialog();
            }
        }
        // The engine has let go of the file only now.
        removePackage(where);
        return;
    }
    // Both dialogs are switched to the downloaded state, whether visible or not, so whichever is
    // opened next offers the installation.
    if (m_upgradeDialog)
        m_upgradeDialog->setUpgradeType(UpgradeDialogTypeDownLoaded, m_lastOfferedVersion);
    // A forced prompt still names what it installs.
    if (m_detailDialog)
        m_detailDialog->setUpgradeType(UpgradeDialogTypeDownLoaded, m_lastOfferedVersion,
                                       m_forceUpgrade ? m_info.releaseNote : QString());
    setUpgradeState(UpgradeStateDownloaded);
    const QString path = packagePath(where);
    m_info.downloadedPath = path;
    emit sigDownloadState(downloadFinishedState);
    const bool visible = m_upgradeDialog && m_upgradeDialog->isVisible();
    logMessage("UI", 2, "Upgrade: %s isVisible:%d checkType:%d", where, int(visible), int(m_checkType));
    // A download followed in the upgrade dialog after a check from the About dialog goes straight
    // on to the installation. The return keeps the forced case below from starting a second
    // hand-over.
    if (visible && m_checkType == UpgradeCheckFromAboutDialog) {
        m_upgradeDialog->close();
        onDpkgAction(m_forceUpgrade);
        return;
    }
    // "立即更新" of a forced update asked for the installation too: it follows the download at once.
    if (m_forceUpgrade && m_detailDialog && m_detailDialog->isVisible())
        onDpkgAction(true);
}

void DialogContext::stopDownload()
{
    // The file is removed when the engine reports the end: it may still be writing it now.
    m_adaptor->upgradeStopDownload();
    // m_isDownloading stays set until onUpgradeDownloadResult clears it.
    setUpgradeState(UpgradeStateIdle);
}

// --- Installing ---

void DialogContext::onDpkgAction(bool quitAfter)
{
    // Hands the package to the desktop in two steps: the path is checked now, the digest on a pool
    // thread, and the opening happens in the callback. m_handingOver covers the time between.
    const char *where = "DialogContext::onDpkgAction";
    const QString path = packagePath(where);
    logMessage("UI", 2, "Upgrade: %s path:%s handing over:%d", where, qPrintable(path), int(m_handingOver));
    // A press while the package is being handed over asks for nothing new.
    if (m_handingOver)
        return;
    // Nothing has been raised yet at this point, so a later press can try again.
    if (path.isEmpty()) {
        showInstallFailed(QStringLiteral("package path refused"));
        return;
    }
    m_handingOver = true;
    // The digest is checked again right before the hand-over: the file may have changed since.
    verifyPackage([this, path, quitAfter](bool matches) {
        // Lowered before the outcome is known, so each failure below leaves the button usable.
        m_handingOver = false;
        if (!matches) {
            showInstallFailed(QStringLiteral("digest does not match"));
            return;
        }
        // Having no opener counts as a failure to open. The path is passed on because its digest
        // matched a moment ago; the refusals above leave it out.
        if (!m_opener || !m_opener->open(path)) {
            showInstallFailed(QStringLiteral("the desktop did not open the package"), path);
            return;
        }
        logMessage("UI", 2, "Upgrade: %s handed over:%s", "DialogContext::onDpkgAction", qPrintable(path));
        m_downloadActed = true;
        // For an update that isn't forced the client goes on running after the hand-over, and the
        // package can be opened again.
        if (quitAfter) {
            // The client is ending: a press before it has gone opens the package no second time.
            m_handingOver = true;
            quitApplication();
        }
    });
}

void DialogContext::showInstallFailed(const QString &why, const QString &checkedPackage)
{
    // The hint can live on the stack because the modal run returns only after it is closed.
    logMessage("UI", 2, "Upgrade: %s install refused: %s", "DialogContext::onDpkgAction", qPrintable(why));
    QuitHintDialog hint;
    // A checked package nothing would open can still be installed by hand.
    hint.setText(checkedPackage.isEmpty()
                     ? tr("升级安装失败")
                     : tr("升级安装失败") + QLatin1Char('\n') + tr("安装包已下载至：%1").arg(checkedPackage));
    ModalRun::exec(&hint);
}

void DialogContext::openDownloadAddress()
{
    const QUrl address(OvCloudConfigPresenter::instance()->value(QStringLiteral("WindowsAddress")));
    // The address comes from the cloud configuration, so it must be a valid https one with a host.
    // An empty value or plain http is logged and not opened.
    if (!address.isValid() || address.scheme() != QLatin1String("https") || address.host().isEmpty()) {
        logMessage("UI", 2, "Upgrade: %s download address refused", "DialogContext::openDownloadAddress");
        return;
    }
    QDesktopServices::openUrl(address);
}

// --- The dialogs' buttons ---

void DialogContext::onUpgradeClicked(int type)
{
    switch (type) {
    case UpgradeDialogTypeNewVersion:
    case UpgradeDialogTypeTooOld:
        // Switched before the download is asked for: a refused package reports its failure within
        // that call, and its state has to be the last one set.
        if (m_upgradeDialog)
            m_upgradeDialog->setUpgradeType(UpgradeDialogTypeDownLoading, m_info.version);
        onUpgradeDownloadAction();
        break;
    case UpgradeDialogTypeDownLoaded:
        // A forced dialog stays open until the client quits.
        if (!m_forceUpgrade && m_upgradeDialog)
            m_upgradeDialog->close();
        logMessage("UI", 2, "Upgrade: %s UpgradeDialogTypeDownLoaded", "DialogContext::onUpgradeClicked");
        onDpkgAction(m_forceUpgrade);
        break;
    default:
        break;
    }
}

void DialogContext::onCloseUpgrade(int type)
{
    // Closes the dialog first, then stops a download the user was watching. With a forced update
    // pending, closing means leaving the client.
    if (m_upgradeDialog)
        m_upgradeDialog->reject();
    if (type == UpgradeDialogTypeDownLoading) {
        logMessage("UI", 2, "Upgrade: %s stop download", "DialogContext::onCloseUpgrade");
        m_adaptor->upgradeStopDownload();
    }
    if (login_upgrade_manager::instance()->isForcePending())
        quitApplication();
}

void DialogContext::onDetailUpgradeOKClicked(UpgradeDialogType type)
{
    const char *where = "DialogContext::onDetailUpgradeOKClicked";
    logMessage("UI", 2, "Upgrade: %s type:%d", where, int(type));
    if (!m_detailDialog)
        return;
    switch (type) {
    case UpgradeDialogTypeNewVersion:
        m_detailDialog->setUpgradeType(UpgradeDialogTypeDownLoading, m_lastOfferedVersion, QString());
        onUpgradeDownloadAction();
        break;
    // During a download the same button cancels it: the dialog returns to the offer, and pressing
    // again asks for a new download.
    case UpgradeDialogTypeDownLoading:
        m_detailDialog->setUpgradeType(UpgradeDialogTypeNewVersion, m_lastOfferedVersion, QString());
        logMessage("UI", 2, "Upgrade: %s stop download", where);
        stopDownload();
        break;
    case UpgradeDialogTypeDownLoaded:
        if (!m_forceUpgrade)
            m_detailDialog->close();
        logMessage("UI", 2, "Upgrade: %s UpgradeDialogTypeDownLoaded", where);
        onDpkgAction(m_forceUpgrade);
        break;
    case UpgradeDialogTypeDownLoadFailed:
    case UpgradeDialogTypeInstallFailed:
        // Put back to the offer before closing, so the failure isn't what the dialog shows the
        // next time.
        m_detailDialog->setUpgradeType(UpgradeDialogTypeNewVersion, m_lastOfferedVersion, QString());
        m_detailDialog->close();
        break;
    // Here the button only dismisses the notice; no download is started.
    case UpgradeDialogTypeDetail:
        m_detailDialog->reject();
        break;
    case UpgradeDialogTypeForceDetail:
        // The required version is downloaded here; without a package its download page is the way to it.
        if (upgradePackagePath(m_info, appFilesDir()).isEmpty()) {
            // The page is opened before quitting, since nothing can be opened once the client is
            // ending.
            openDownloadAddress();
            quitApplication();
            break;
        }
        // Unlike the ordinary offer above, a forced one keeps its release note on show while
        // downloading.
        m_detailDialog->setUpgradeType(UpgradeDialogTypeDownLoading, m_lastOfferedVersion,
                                       m_info.releaseNote);
        onUpgradeDownloadAction();
        break;
    default:
        break;
    }
}

void DialogContext::onDetailUpgradeLaterClicked(int type, bool close)
{
    const char *where = "DialogContext::onDetailUpgradeLaterClicked";
    logMessage("UI", 2, "Upgrade: %s type:%d close:%d", where, type, int(close));
    if (m_detailDialog) {
        switch (type) {
        case UpgradeDialogTypeNewVersion:
        case UpgradeDialogTypeDownLoading:
        case UpgradeDialogTypeDownLoaded:
            // The offer is put off; a running download isn't stopped by this.
            m_detailDialog->reject();
            break;
        case UpgradeDialogTypeDownLoadFailed:
            // With close set, a failed download is merely dismissed. Without it the case falls
            // through and starts the download again, as after a failed installation.
            if (close) {
                if (m_detailDialog->isVisible()) {
                    logMessage("UI", 2, "Upgrade: %s close detail upgrade dialog", where);
                    m_detailDialog->close();
                }
                break;
            }
            [[fallthrough]];
        case UpgradeDialogTypeInstallFailed:
            m_detailDialog->setUpgradeType(UpgradeDialogTypeDownLoading, m_lastOfferedVersion, QString());
            onUpgradeDownloadAction();
            break;
        case UpgradeDialogTypeDetail:
        case UpgradeDialogTypeForceDetail:
            m_detailDialog->close();
            break;
        default:
            break;
        }
    }
    // Sent even if there is no dialog, so receivers learn of the choice either way.
    emit sigLoadUpgradeState(close);
}

// --- About, co-host, meetings, sign-out, network ---

void DialogContext::onAboutExec()
{
    createDialogs();
    mustBeOnGuiThread("DialogContext::onAboutExec");
    if (!m_aboutDialog)
        return;
    // Blocks while the dialog is open. Result 6 comes from onUpgradeCheckResult, which stored the
    // answer before ending the run, so it can be acted on here with the dialog gone.
    const int result = ModalRun::exec(m_aboutDialog);
    logMessage("UI", 2, "Upgrade: %s aboutExec:%d", "DialogContext::onAboutExec", result);
    if (result == aboutResultCheckArrived)
        actionAfterCheckResult(m_lastCheckResult);
}

void DialogContext::rejectCoChairDialog()
{
    createDialogs();
    if (m_coChairDialog)
        m_coChairDialog->reject();
}

void DialogContext::setMeetingWindowShowState(bool shown)
{
    mustBeOnGuiThread("DialogContext::setMeetingWindowShowState");
    // Needs the change from shown to hidden as well as a held prompt; a repeated "hidden" does
    // nothing. The old value is compared here, so it may be overwritten only at the end.
    if (!shown && m_meetingWindowShown && m_forcePromptHeld) {
        m_forcePromptHeld = false;
        // The context object ties the timer to this instance: once it is destroyed, the call is
        // dropped.
        QTimer::singleShot(m_holdDelayMs, this, [this] {
            // A meeting window shown again meanwhile holds the prompt once more.
            if (m_meetingWindowShown) {
                m_forcePromptHeld = true;
                return;
            }
            logMessage("UI", 2, "Upgrade: %s meetingwindow is close ,upgrad show",
                       "DialogContext::setMeetingWindowShowState");
            showForcedPrompt();
        });
    }
    m_meetingWindowShown = shown;
}

void DialogContext::onLogout()
{
    mustBeOnGuiThread("DialogContext::onLogout");
    if (m_upgradeDialog) {
        if (m_upgradeDialog->isVisible())
            m_upgradeDialog->close();
        // Cut before the delete, so that tearing the dialog down can't call back into the upgrade
        // steps. A new dialog then takes its place with nothing left over from the session that
        // ended.
        for (const QMetaObject::Connection &connection : qAsConst(m_upgradeDialogConnections))
            disconnect(connection);
        delete m_upgradeDialog;
        createUpgradeDialog();
        connectUpgradeDialog();
    }
    if (m_detailDialog && m_detailDialog->isVisible())
        m_detailDialog->close();
    logMessage("UI", 2, "%s", "DialogContext::onLogout");
    // Lets the tip appear again after the next sign-in, even if an earlier check had found nothing
    // newer.
    m_hideUpdateDialog = false;
    m_needUpgrade = false;
    m_downloadActed = false;
    logMessage("UI", 2, "Upgrade: %s stop download", "DialogContext::onLogout");
    // Asked for without looking at the flags, so a download begun by beginDownloadAction, which
    // doesn't change the upgrade state, is stopped too.
    m_adaptor->upgradeStopDownload();
}

void DialogContext::onNetWorkStateChanged(bool isOnline)
{
    // Reacts to a lost connection during an announced download only. Coming back online restarts
    // nothing here, and the flags are settled when the engine reports the end to
    // onUpgradeDownloadResult.
    if (isOnline || m_upgradeState != UpgradeStateDownloading)
        return;
    logMessage("UI", 2, "Upgrade: %s stop download", "DialogContext::onNetWorkStateChanged");
    m_adaptor->upgradeStopDownload();
}

#pragma once

#include "upgradetypes.h"

#include <rooksdkrecords.h>

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class AboutDialog;
class CoChairDialog;
class IPackageOpener;
class OvNetworkDetector;
class RookSdkAdaptor;
class UpgradeDialog;
class upgrade_detail_dialog;

// The application-wide upgrade controller: asks the engine for an update, decides between up to date, newer
// and forced, prompts (holding a forced prompt back while a meeting window is shown), has the package
// downloaded and hands it to the desktop only after it checked the package's place and digest. Digests are
// computed on pool threads; everything else runs on the GUI thread. It also owns the About dialog and the
// co-host notice.
class DialogContext : public QObject
{
    Q_OBJECT
public:
    static DialogContext *instance();

    DialogContext(RookSdkAdaptor *adaptor, OvNetworkDetector *networkDetector, IPackageOpener *opener,
                  QObject *parent = nullptr);
    ~DialogContext() override;

    void init();
    void close();

    bool needUpgrade() const { return m_needUpgrade; }
    bool isForceUpgrade() const { return m_forceUpgrade; }
    bool hideUpdateDialog() const { return m_hideUpdateDialog; }
    void setHideUpdateDialog(bool hide) { m_hideUpdateDialog = hide; }
    int upgradeState() const { return m_upgradeState; }
    bool isDownloading() const { return m_isDownloading; }
    UpgradeCheckFromType checkType() const { return m_checkType; }
    const UpgradeInfo &upgradeInfo() const { return m_info; }
    QString lastOfferedVersion() const { return m_lastOfferedVersion; }

    // Whether the user acted on the offered download (installed or put it off) in this session.
    bool isDownloadActed() const { return m_downloadActed; }
    void setDownloadActed(bool acted) { m_downloadActed = acted; }
    void setManualDownload(bool manual) { m_manualDownload = manual; }
    bool isManualDownload() const { return m_manualDownload; }

    void requestUpgradeCheck(UpgradeCheckFromType type);
    // The home window's tip handler: downloads in the background unless a checked package is there.
    void beginDownloadAction(bool needUpgrade, bool isAuto);
    // Answered by sigNeedTipsVisible; a request during a run drops that run's answer.
    void checkNeedTipsVisibleAsync();
    // Whether the tip offering to install the downloaded update is to be shown; reads the package.
    bool needUpdateAppTipsVisible() const;
    void setMeetingWindowShowState(bool shown);
    bool isMeetingWindowShown() const { return m_meetingWindowShown; }
    void rejectCoChairDialog();
    void execUpgradeDetailDialog();
    // Ends the client (a forced update that was not installed leaves nothing else to do).
    void quitApplication();
    // The forced prompt closed without the update: says why the client ends, then ends it.
    void quitForcedUpgrade();

    UpgradeDialog *upgradeDialog();
    upgrade_detail_dialog *detailDialog();
    AboutDialog *aboutDialog();
    CoChairDialog *coChairDialog();
    // How long a forced prompt waits after the meeting window closed.
    void setHoldDelay(int ms) { m_holdDelayMs = ms; }
    void setQuitAction(std::function<void()> quit) { m_quit = std::move(quit); }

public slots:
    void onUpgradeCheckResult(const RookSDK::OvUpgradeCheckResult &result);
    void onUpgradeDownloadResult(int code, const QString &body);
    void onAboutExec();
    void onUpgradeCheckClicked(UpgradeCheckFromType type);
    void onLogout();
    void onUpgradeClicked(int type);
    void onCloseUpgrade(int type);
    void onDetailUpgradeOKClicked(UpgradeDialogType type);
    void onDetailUpgradeLaterClicked(int type, bool close);
    void onDownloadPercent(double percent);
    void onAboutUpgradeCheck();
    void onNetWorkStateChanged(bool isOnline);
    // The dialogs' download buttons: installs a checked package that is there, else downloads it.
    void onUpgradeDownloadAction();

signals:
    void sigUpgradeState(int type);
    void sigDownloadPercent(int percent);
    void sigUpgradeVersionCheckResult(bool isNeedUpgrad);
    void sigPopUpUpgradeDialog(bool isNeedUpgrad, const QString &version);
    void sigLoadUpgradeState(bool close);
    void sigDownloadState(int type);
    void sigNeedTipsVisible(bool bNeed);

private:
    void actionAfterCheckResult(const RookSDK::OvUpgradeCheckResult &result);
    static bool checkFailed(const RookSDK::OvUpgradeCheckResult &result);
    void setUpgradeState(int state);
    void showForcedPrompt();
    // Shows the status dialog without blocking.
    void showUpgradeDialog();
    void createDialogs();
    void createUpgradeDialog();
    void connectUpgradeDialog();
    // The offered package's path in the "app" folder, or empty (logged) when it may not be touched.
    QString packagePath(const char *caller) const;
    void removePackage(const char *caller);
    void removeAppFiles(const char *caller);
    // Checks the package's digest on a pool thread, then calls done on the GUI thread with the answer.
    void verifyPackage(std::function<void(bool matches)> done);
    // Hands the checked package to the desktop; quitAfter ends the client once it was handed over.
    void onDpkgAction(bool quitAfter);
    // With the checked package it names where the package lies.
    void showInstallFailed(const QString &why, const QString &checkedPackage = QString());
    void stopDownload();
    void openDownloadAddress();

    RookSdkAdaptor *m_adaptor;
    OvNetworkDetector *m_networkDetector;
    IPackageOpener *m_opener;

    bool m_needUpgrade = false;
    bool m_forceUpgrade = false;
    bool m_hideUpdateDialog = false;
    UpgradeCheckFromType m_checkType = UpgradeCheckFromNone;
    UpgradeInfo m_info;
    QString m_lastOfferedVersion;
    RookSDK::OvUpgradeCheckResult m_lastCheckResult;
    int m_upgradeState = UpgradeStateIdle;
    bool m_isDownloading = false;
    bool m_meetingWindowShown = false;
    bool m_forcePromptHeld = false;
    double m_lastLoggedPercent = 0.0;
    bool m_downloadActed = false;
    bool m_handingOver = false;
    bool m_manualDownload = false;
    int m_holdDelayMs = 2000;
    std::function<void()> m_quit;

    QPointer<UpgradeDialog> m_upgradeDialog;
    QPointer<upgrade_detail_dialog> m_detailDialog;
    QPointer<AboutDialog> m_aboutDialog;
    QPointer<CoChairDialog> m_coChairDialog;
    bool m_initialised = false;
    bool m_dialogsCreated = false;
    QFutureWatcher<bool> m_tipWatcher;
    QList<QMetaObject::Connection> m_upgradeDialogConnections;
};

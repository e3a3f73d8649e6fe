#pragma once

#include <QString>

// The values the upgrade controller and its dialogs share: where a check came from, the state of the
// upgrade, the dialogs' types, and the offered update.

// The int of DialogContext::sigUpgradeState and DialogContext::upgradeState; 3 is not used.
enum UpgradeState {
    UpgradeStateIdle = 0,
    UpgradeStateChecking = 1,
    UpgradeStateDownloading = 2,
    UpgradeStateDownloaded = 4,
};

enum UpgradeCheckFromType {
    UpgradeCheckFromNone = 0,
    UpgradeCheckFromAboutDialog = 1,
    UpgradeCheckFromStartup = 2,
    // The settings About page, the home window's follow-up check and every replay while a download runs.
    UpgradeCheckFromManual = 3,
};

enum UpgradeDialogType {
    UpgradeDialogTypeLatest = 0,
    // Also the neutral state the dialogs are reset to.
    UpgradeDialogTypeNewVersion = 1,
    UpgradeDialogTypeTooOld = 2,
    UpgradeDialogTypeDownLoading = 3,
    UpgradeDialogTypeDownLoaded = 4,
    UpgradeDialogTypeDownLoadFailed = 5,
    UpgradeDialogTypeInstallFailed = 6,
    UpgradeDialogTypeDetail = 7,
    UpgradeDialogTypeForceDetail = 8,
};

// The offered update, refilled from every successful check result.
struct UpgradeInfo
{
    QString version;
    int minVersionCode = 0;
    QString fileName;
    // The "app" folder when the result names a package address, else empty: then there is no package.
    QString fileDir;
    QString releaseNote;
    QString md5;
    QString downloadedPath;
};

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Edition
int editionKind();
bool isPrivateBuild(bool force = false);
void setPrivateBuild(int value);
QString cloudKeyCk();
QString customerCode();

// Build and version
// The application's own version (the one built into the executable when none is set).
QString executableVersion();
QString buildNumber();
QString buildNumberLastPart();
QString userDefineVersion();
QString versionCode();

// Data root and its folders
QString appDataRoot();
QString appDataSubDir(const QString &baseDir, const QString &name);
QString dumpDir();
QString appFilesDir();
QString imagesDir();
QString dynUpsDir();
QString profileDir();
QString localRecordDir();
QString virtualBackgroundDir();
QString logDir();
QString cacheDir();
QString virtualBackgroundFilePath(const QString &fileName);
QString dumpZipPath();

// Files beside the executable
QString appDirPrefix();
QString ringSoundPath();
QString enterSoundPath();
QString resourceDir();
QStringList digitalHumanModelPath();

// Other fixed values
QString languageSettingsPath();
QString webEngineDebugPort();
void enableWebViewDebugging();
bool isWebViewDebuggingEnabled();
QString defaultServiceCallNumber();
QString defaultServiceVideoNumber();
QString serviceHotline();
QString serviceWebsite();

// Local database
QString localDatabasePath();
QString localDatabasePassword();
// The default connection to the local database, opened with its password. A database that does not open
// with it or checks as damaged is kept aside as "<name>.damaged" (numbered when taken) and created anew.
QSqlDatabase openLocalDatabase();

// Texts and switches an edition's packaging step fills in; unreplaced placeholders read as true.
struct OvLoginPageConfig
{
    bool showPrivacy;
    bool showPincodeLogin;
    bool enableNetStatusCheck;
    bool showPincodeNameLe;
    bool showPincodeCountryRegion;
    bool showForgetPassword;
    QString accountPlaceholder;
    QString accountPasswordPlaceholder;
    QString pincodeNamePlaceholder;
    QString pincodePhonePlaceholder;
    QString pincodePlaceholder;
    QString companyName;
    QString desktopTooltip;
    QString privacyHost;
    QString accountLoginDescription;
    QString pincodeLoginDescription;
};

struct OvAppCustomConfig
{
    bool showRepassword;
    QString customKey;
    QString version;
    QString exeName;
    QString packageIconPath;
    QString appNameCN;
    QString exeName2;
};

struct OvErrorTextConfig
{
    QString errorCode3001;
    QString errorCode3004;
    QString errorCode3005;
    QString errorCode3007;
    QString errorCode3009;
    QString errorCode3011;
};

struct OvCustomConfig
{
    const OvLoginPageConfig *loginPage;
    const OvAppCustomConfig *app;
    const OvErrorTextConfig *errorText;
};

const OvCustomConfig &customConfig();
QString customType();

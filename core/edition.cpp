/*
 * Answers what build this is and where it keeps its files. Much of it hangs on buildNumber, read
 * from a text file beside the executable: isPrivateBuild looks at its first part, appDataRoot
 * picks the folder name from that, and the data folders and the local database lie below that
 * root. Paths are worked out on each call, not cached, so setPrivateBuild should run before the
 * first path is asked for, or earlier and later files can end up under different roots.
 * openLocalDatabase opens the encrypted database and replaces one that does not read; customConfig
 * returns texts fixed in the program.
 */
#include "edition.h"

#include "buildsettings.h"
#include "cloudconfigaccess.h"
#include "logging.h"

#include <sqlcipherdriver.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>

#include <atomic>

namespace {
// 0 leaves the choice to the build number, 1 forces a private build, and other values force a
// non-private one.
std::atomic<int> g_privateBuildOverride{0};
std::atomic<bool> g_webViewDebugging{false};

const QString kDataRootWord = QStringLiteral("Tamaro");

// Opens the database and answers whether it reads with its password and checks as sound; closed otherwise.
bool openSoundDatabase(QSqlDatabase &db)
{
    if (!db.open())
        return false;
    QSqlQuery check(db);
    if (check.exec(QStringLiteral("PRAGMA quick_check")) && check.next() &&
        check.value(0).toString() == QLatin1String("ok"))
        return true;
    check.finish();
    db.close();
    return false;
}

// An earlier kept file is not overwritten: "Dorsa.db.damaged" is tried first, then
// "Dorsa.db.damaged.1", ".2" and so on until a name is free.
QString unusedAsidePath(const QString &path)
{
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged.") + QString::number(n);
    return aside;
}

// A final newline does not count as a line, but a blank line after the text makes the result
// empty. ok tells only whether the file opened, so an empty file gives an empty string with ok
// true.
QString lastLineOfFile(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*ok)
        return QString();
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QString line;
    while (!in.atEnd())
        line = in.readLine();
    return line;
}

QString besideExecutable(const QString &name)
{
    return QDir::cleanPath(appDirPrefix() + name);
}

QString dataRootFolder(const QString &name)
{
    return QDir::cleanPath(appDataSubDir(appDataRoot(), name));
}

// Placeholders stay recognisable in the program's data so that a packaging step can replace them.
bool placeholderSwitch(const char *text)
{
    // Only an empty text, "0" and a lower-case "false" switch off; an unreplaced "@show_privacy@"
    // counts as on.
    const QByteArray value(text);
    return !(value.isEmpty() || value == "0" || value == "false");
}
} // namespace

int editionKind()
{
    const QString edition = QStringLiteral(TAMARO_EDITION);
    if (edition == QLatin1String("customprd"))
        return 1;
    if (edition == QLatin1String("pri"))
        return 2;
    if (edition == QLatin1String("custompri"))
        return 3;
    return 0;
}

bool isPrivateBuild(bool force)
{
    const int override = g_privateBuildOverride.load();
    if (override != 0 && !force)
        return override == 1;
    // A build number "101.2.0" is private and "100.9.0" is not; a first part that is no number
    // becomes 0 and so counts as not private.
    const QString first = buildNumber().split(QLatin1Char('.')).value(0);
    return first.toInt() > 100;
}

void setPrivateBuild(int value)
{
    // The override is stored before the reload so that defaults that depend on isPrivateBuild are
    // rebuilt with the new answer.
    g_privateBuildOverride.store(value);
    reloadCloudConfigDefaults();
}

QString cloudKeyCk()
{
    return QStringLiteral("ck");
}

QString customerCode()
{
    const QString code = cloudConfigValue(cloudKeyCk());
    return code.isEmpty() ? QStringLiteral("tarn") : code;
}

QString executableVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(TAMARO_EXECUTABLE_VERSION) : version;
}

QString buildNumber()
{
    bool ok = false;
    const QString line = lastLineOfFile(besideExecutable(QStringLiteral("buildnumber.txt")), &ok);
    return ok ? line : executableVersion();
}

QString buildNumberLastPart()
{
    return buildNumber().split(QLatin1Char('.')).last();
}

QString userDefineVersion()
{
    bool ok = false;
    const QString line = lastLineOfFile(besideExecutable(QStringLiteral("userDefineVersion.txt")), &ok);
    // "999999" in the file means the same as no file.
    return (!ok || line == QLatin1String("999999")) ? executableVersion() : line;
}

QString versionCode()
{
    const QStringList parts = buildNumber().split(QLatin1Char('.'));
    if (parts.size() < 3)
        return QStringLiteral("0");
    // "3.12.5" gives 30000 + 1200 + 5 = 31205. The second and third parts must stay below 100 to
    // keep codes in order: "1.100.0" and "2.0.0" both give 20000.
    const int code = parts.at(0).toInt() * 10000 + parts.at(1).toInt() * 100 + parts.at(2).toInt();
    return QString::number(code);
}

QString appDataRoot()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Only the last folder is renamed: a parent folder that happens to carry the word stays as it is.
    if (path.endsWith(kDataRootWord)) {
        path.chop(kDataRootWord.size());
        path += isPrivateBuild() ? QStringLiteral("OvDorsaPri") : QStringLiteral("OvDorsa");
    }
    return path;
}

// Creates what is missing of both folders; a failure is not reported and the path is returned all
// the same, so a caller that writes must handle a missing folder.
QString appDataSubDir(const QString &baseDir, const QString &name)
{
    QDir base(baseDir);
    if (!base.exists())
        base.mkpath(QStringLiteral("."));
    const QString path = baseDir + QDir::separator() + name;
    QDir sub(path);
    if (!sub.exists())
        sub.mkpath(QStringLiteral("."));
    return path;
}

QString dumpDir()
{
    return dataRootFolder(QStringLiteral("AEDumper"));
}
QString appFilesDir()
{
    return dataRootFolder(QStringLiteral("app"));
}
QString imagesDir()
{
    return dataRootFolder(QStringLiteral("Images"));
}
QString dynUpsDir()
{
    return dataRootFolder(QStringLiteral("DynUps"));
}
QString profileDir()
{
    return dataRootFolder(QStringLiteral("ovprofile"));
}
QString localRecordDir()
{
    return dataRootFolder(QStringLiteral("LocalRecord"));
}
QString virtualBackgroundDir()
{
    return dataRootFolder(QStringLiteral("vbg"));
}
QString logDir()
{
    return dataRootFolder(QStringLiteral("log"));
}

QString cacheDir()
{
    // Unlike the other data folders this path keeps its trailing slash, so a file name can be
    // appended directly.
    const QString path = appDataRoot() + QStringLiteral("/Cache/");
    QDir dir(path);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    return path;
}

QString virtualBackgroundFilePath(const QString &fileName)
{
    return QDir::cleanPath(appDataSubDir(virtualBackgroundDir(), fileName));
}

QString dumpZipPath()
{
    const QString root = appDataRoot();
    QDir().mkpath(root);
    return QDir::cleanPath(root + QStringLiteral("/AEDumper.zip"));
}

QString appDirPrefix()
{
    // The entry function asks for edition and version before the application object exists.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QFileInfo(QStringLiteral("/proc/self/exe"))
                                                              .canonicalFilePath()
                                                              .section(QLatin1Char('/'), 0, -2);
    return folder + QDir::separator();
}

QString ringSoundPath()
{
    return besideExecutable(QStringLiteral("ring.wav"));
}
QString enterSoundPath()
{
    return besideExecutable(QStringLiteral("enter.wav"));
}

QString resourceDir()
{
    const QString path = besideExecutable(QStringLiteral("res"));
    QDir().mkpath(path);
    return path;
}

QStringList digitalHumanModelPath()
{
    const QString folder = besideExecutable(QStringLiteral("3DModel"));
    QDir().mkpath(folder);
    return {folder + QStringLiteral("/tamaro_male.fbx"), folder + QStringLiteral("/tamaro_female.fbx")};
}

// Private and other builds keep separate files, so their languages do not mix.
// GenericConfigLocation has no application name in it, so the path does not depend on when that
// name is set.
QString languageSettingsPath()
{
    // Read with the native settings format, which is a per-user ini file here.
    const QString name = isPrivateBuild() ? QStringLiteral("tamaro-private") : QStringLiteral("tamaro");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + name +
           QStringLiteral(".ini");
}

QString webEngineDebugPort()
{
    // Passing true skips the override, so the port follows the build number alone.
    return isPrivateBuild(true) ? QStringLiteral("8000") : QStringLiteral("9000");
}

void enableWebViewDebugging()
{
    g_webViewDebugging.store(true);
}

bool isWebViewDebuggingEnabled()
{
    return g_webViewDebugging.load();
}

QString defaultServiceCallNumber()
{
    return QStringLiteral(TAMARO_SERVICE_CALL_NUMBER);
}
QString defaultServiceVideoNumber()
{
    return QStringLiteral(TAMARO_SERVICE_VIDEO_NUMBER);
}
QString serviceHotline()
{
    return QStringLiteral(TAMARO_SERVICE_HOTLINE);
}
QString serviceWebsite()
{
    return QStringLiteral(TAMARO_SERVICE_WEBSITE);
}

QString localDatabasePath()
{
    return QDir::cleanPath(appDataRoot()) + QDir::separator() + QStringLiteral("Dorsa.db");
}

QString localDatabasePassword()
{
    return QStringLiteral(TAMARO_LOCAL_DB_PASSWORD);
}

// The returned handle is closed when each attempt failed, so callers must check isOpen(). It
// refers to the default connection, which Qt lets only its creating thread use.
QSqlDatabase openLocalDatabase()
{
    static const QString driverName = QStringLiteral("SQLITECIPHER");
    registerSqlCipherDriver();
    QSqlDatabase db = QSqlDatabase::database();
    // The default connection is registered on the first call and reused later; adding it again
    // under the same name would replace it and invalidate queries still using it.
    if (db.driverName() != driverName)
        db = QSqlDatabase::addDatabase(driverName);
    db.setDatabaseName(localDatabasePath());
    db.setPassword(localDatabasePassword());
    db.setConnectOptions(QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher"));
    if (openSoundDatabase(db))
        return db;
    // A database that cannot be read would fail every later write of the remembered accounts: it is kept
    // aside for a look later and a new one takes its place.
    const QString path = localDatabasePath();
    if (!QFileInfo::exists(path)) {
        logMessage("UI", 1, "local database cannot be created: %s", qUtf8Printable(db.lastError().text()));
        return db;
    }
    const QString aside = unusedAsidePath(path);
    // openSoundDatabase has closed the connection by now, so no open handle follows the file to
    // its new name. The settings on db remain, so open() below creates a new file at the old path.
    if (!QFile::rename(path, aside)) {
        logMessage("UI", 1, "local database is damaged and cannot be set aside");
        return db;
    }
    logMessage("UI", 1, "local database is damaged; kept as %s, created anew", qUtf8Printable(aside));
    if (!db.open())
        logMessage("UI", 1, "local database cannot be created: %s", qUtf8Printable(db.lastError().text()));
    return db;
}

const OvCustomConfig &customConfig()
{
    // The initialisers are positional and must follow the member order of the structs. As
    // function-local statics these objects are built once, on first use, and live until the
    // program ends, which keeps the pointers in config valid. The switches are plain bytes while
    // QStringLiteral texts are UTF-16 with a length fixed at compile time, which a replacement in
    // the binary has to respect.
    static const OvLoginPageConfig loginPage{
        placeholderSwitch("@show_privacy@"),
        placeholderSwitch("@show_pincode_login@"),
        placeholderSwitch("@enable_net_status_check@"),
        placeholderSwitch("@show_pincode_name_le@"),
        placeholderSwitch("@show_pincode_country_region@"),
        placeholderSwitch("@show_forget_password@"),
        QStringLiteral("@content_account_le_placeholder@"),
        QStringLiteral("@content_account_pwd_le_placeholder@"),
        QStringLiteral("@content_pincode_name_le_placeholder@"),
        QStringLiteral("@content_pincode_phone_le_placeholder@"),
        QStringLiteral("@content_pincode_le_placeholder@"),
        QStringLiteral("@content_company_name@"),
        QStringLiteral("@content_desktop_tooltip@"),
        QStringLiteral("@content_privacy_host@"),
        QStringLiteral("@content_account_login_desc@"),
        QStringLiteral("@content_pincode_login_desc@"),
    };
    static const OvAppCustomConfig app{
        placeholderSwitch("@show_repassword@"),
        QStringLiteral("@customKey@"),
        QStringLiteral("@version@"),
        QStringLiteral("@exeName@"),
        QStringLiteral("/opt/apps/@packageName@/entries/icons/hicolor/32x32/apps/@packageName@.png"),
        QStringLiteral("@appNameCN@"),
        QStringLiteral("@exeName@"),
    };
    static const OvErrorTextConfig errorText{
        QStringLiteral("@content_error_code_3001@"), QStringLiteral("@content_error_code_3004@"),
        QStringLiteral("@content_error_code_3005@"), QStringLiteral("@content_error_code_3007@"),
        QStringLiteral("@content_error_code_3009@"), QStringLiteral("@content_error_code_3011@"),
    };
    static const OvCustomConfig config{&loginPage, &app, &errorText};
    return config;
}

QString customType()
{
    return QStringLiteral("@custom_type@");
}

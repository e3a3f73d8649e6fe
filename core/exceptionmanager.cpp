#include "exceptionmanager.h"

#include "crashhandlerclient.h"
#include "logging.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

const char kDumpSuffix[] = ".dmp";

bool isDumpName(const QString &name)
{
    return name.endsWith(QLatin1String(kDumpSuffix));
}

// The system names a dump of an application after its executable: "<name>.<...>.dmp".
bool isDumpOfApplication(const QString &name, const QString &appName)
{
    return !appName.isEmpty() && name.startsWith(appName + QLatin1Char('.')) && isDumpName(name);
}

QStringList dumpsIn(const QDir &folder)
{
    return folder.entryList({QLatin1String("*") + QLatin1String(kDumpSuffix)},
                            QDir::Files | QDir::Hidden | QDir::CaseSensitive);
}

QString systemDumpFolder()
{
    const QString localData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir::cleanPath(localData + QStringLiteral("/../CrashDumps"));
}

} // namespace

ExceptionManager *ExceptionManager::instance()
{
    static ExceptionManager *const manager = new ExceptionManager;
    return manager;
}

void ExceptionManager::start(const QString &name, const QString &logFolder)
{
    {
        QMutexLocker locker(&m_mutex);
        appName = name;
        dumpFolder = logFolder + QStringLiteral("/reports/");
    }
    // Nothing listens at the upload address: dumps travel with the engine's log upload. The handler runs
    // inside this process, so asking whether it runs answers at once and start-up never waits for it.
    CrashHandlerClient::startHandler(logFolder, logFolder, QUrl(QStringLiteral("http://127.0.0.1:8000")), {},
                                     {QStringLiteral("--no-rate-limit")});
    if (!CrashHandlerClient::waitForHandlerStart())
        qWarning("ExceptionManager: running without crash reports");
}

void ExceptionManager::checkAndUpload()
{
    QString folder;
    QString name;
    {
        QMutexLocker locker(&m_mutex);
        folder = dumpFolder;
        name = appName;
    }
    if (folder.isEmpty())
        return;

    const QDir database(folder);
    if (database.exists()) {
        const QStringList dumps = dumpsIn(database);
        if (!dumps.isEmpty()) {
            logMessage("UI", 0, "%s cacheDir: %s, find dmp file: %s", "ExceptionManager::checkAndUpload",
                       qUtf8Printable(folder), qUtf8Printable(dumps.first()));
            announceDumps(folder);
        }
    }

    const QDir system(systemDumpFolder());
    if (!system.exists())
        return;
    bool movedOurDump = false;
    for (const QString &entry : system.entryList(QDir::Files | QDir::Hidden)) {
        if (!isDumpOfApplication(entry, name))
            continue;
        logMessage("UI", 0, "%s localAppdataDir: %s, find dmp file: %s", "ExceptionManager::checkAndUpload",
                   qUtf8Printable(system.absolutePath()), qUtf8Printable(entry));
        // A dump that cannot be copied stays where it is and is tried again next time.
        if (QFile::copy(system.filePath(entry), database.filePath(entry))) {
            QFile::remove(system.filePath(entry));
            movedOurDump = true;
        }
    }
    if (movedOurDump) {
        logMessage("UI", 0, "%s cacheDir: %s, find dmp bExistOurAppDump: %d",
                   "ExceptionManager::checkAndUpload", qUtf8Printable(folder), 1);
        announceDumps(folder);
    }
}

void ExceptionManager::announceDumps(const QString &folder)
{
    {
        QMutexLocker locker(&m_mutex);
        for (const QString &dump : dumpsIn(QDir(folder)))
            m_announcedDumps.insert(dump);
    }
    // Unlocked: the upload the signal starts may report its result, and so call removeDumps, at once.
    emit uploadCrashDump();
}

void ExceptionManager::removeDumps()
{
    QString folder;
    QSet<QString> uploaded;
    {
        QMutexLocker locker(&m_mutex);
        folder = dumpFolder;
        uploaded.swap(m_announcedDumps);
    }
    if (folder.isEmpty())
        return;
    const QDir database(folder);
    for (const QString &dump : qAsConst(uploaded)) {
        if (database.exists(dump) && !QFile::remove(database.filePath(dump)))
            logMessage("UI", 0, "%s cannot remove %s", "ExceptionManager::removeDumps", qUtf8Printable(dump));
    }
}

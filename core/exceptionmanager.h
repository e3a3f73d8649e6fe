#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

// Crash reporting: installs the crash handler, which writes dumps into the crash database of the log
// folder, and hands dumps to the engine, which uploads them with its logs of the crash kind. Dumps that the
// system wrote for this application into its "CrashDumps" folder are moved into the database first.
// checkAndUpload and removeDumps run on the engine's callback threads.
class ExceptionManager : public QObject
{
    Q_OBJECT
public:
    static ExceptionManager *instance();

    // Records the application name and the log folder, the crash database, and installs the crash handler.
    // Never blocks; without a handler the client runs on without crash dumps.
    void start(const QString &appName, const QString &logFolder);
    // Announces dumps waiting in the database (uploadCrashDump, emitted on the calling thread), and
    // again after moving the system's dumps of this application there.
    void checkAndUpload();
    // After a successful upload: deletes the dumps that were announced, and keeps any written since.
    void removeDumps();

signals:
    // There are dumps to upload (the engine adaptor starts a log upload of the crash kind).
    void uploadCrashDump();
    void logDumpPath(const QString &path);

private:
    ExceptionManager() = default;
    // Remembers the dumps in the database at this moment as handed over for upload, then announces them.
    void announceDumps(const QString &folder);

    QMutex m_mutex;
    QString appName;
    QString dumpFolder;
    QSet<QString> m_announcedDumps;
};

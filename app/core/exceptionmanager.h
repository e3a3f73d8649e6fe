#pragma once

#include <QObject>
#include <QString>

// Crash reporting: finds crash dumps and asks for their upload through the engine.
class ExceptionManager : public QObject
{
    Q_OBJECT
public:
    static ExceptionManager *instance();

    // Looks for crash dumps and emits uploadCrashDump when there are any.
    void checkAndUpload();
    // Deletes the dumps the last uploadCrashDump offered; dumps found after it stay for the next upload.
    void removeDumps();

signals:
    // There are dumps to upload (the engine adaptor starts a log upload of the crash kind).
    void uploadCrashDump();
    void logDumpPath(const QString &path);

private:
    ExceptionManager() = default;
};

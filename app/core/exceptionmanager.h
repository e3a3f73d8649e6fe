#pragma once

#include <QObject>
#include <QString>

// Crash reporting: finds crash dumps and asks for their upload through the engine.
class ExceptionManager : public QObject
{
    Q_OBJECT
public:
    static ExceptionManager *instance();

signals:
    // There are dumps to upload (the engine adaptor starts a log upload of the crash kind).
    void uploadCrashDump();
    void logDumpPath(const QString &path);

private:
    ExceptionManager() = default;
};

#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QUrl;

// Crash reporting for this process. After a successful start, a fatal signal (SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL) writes one text report "<pid>-<time>-<n>.dmp" into "<database>/reports/"
// with the signal, the faulting address, what was given at start, the loaded modules and a
// backtrace; then the process dies by that signal as it would have without a handler.
//
// The handler runs inside the crashing process, so there is no handler process to launch or to
// wait for: the start installs it at once and the wait never blocks. Stack overflows are reported
// for the thread that started the handler, the only one given an alternate signal stack.
class CrashHandlerClient
{
public:
    CrashHandlerClient() = delete;

    // Creates "<databasePath>/reports" and installs the handler. The metrics folder, upload address,
    // annotations and arguments are recorded in every report; uploading is left to the caller.
    // False, with a warning, when the folder cannot be written or a handler is already running.
    static bool startHandler(const QString &databasePath, const QString &metricsPath, const QUrl &url,
                             const QMap<QString, QString> &annotations, const QStringList &arguments);

    // Whether the handler is running. Returns at once.
    static bool waitForHandlerStart();
};

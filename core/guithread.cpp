/*
 * Compares the calling thread with the application object's thread, and on a mismatch logs the
 * caller before the assertion can stop the process.
 */
#include "guithread.h"

#include "logging.h"

#include <QCoreApplication>
#include <QThread>

bool mustBeOnGuiThread(const char *where)
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        return true;
    logMessage("UI", 1, "%s: called off the GUI thread", where ? where : "");
    Q_ASSERT_X(false, where, "called off the GUI thread");
    return false;
}

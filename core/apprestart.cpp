/*
 * Holds one restart action for the whole process; restartApplication logs and runs it, or quits
 * the Qt event loop when none is installed.
 */
#include "apprestart.h"

#include "logging.h"

#include <QCoreApplication>

namespace {
AppRestarter &installed()
{
    static AppRestarter restarter;
    return restarter;
}
} // namespace

void setAppRestarter(AppRestarter restarter)
{
    installed() = std::move(restarter);
}

void restartApplication()
{
    logMessage("UI", 1, "%s", "restartApplication");
    if (installed())
        installed()();
    else
        QCoreApplication::quit();
}

/*
 * Keeps one process-wide exit function and falls back to QCoreApplication::exit while none is set.
 */
#include "ovappexit.h"

#include <QCoreApplication>

namespace {
OvAppExit &installedExit()
{
    static OvAppExit exit;
    return exit;
}
} // namespace

void setAppExit(OvAppExit exit)
{
    installedExit() = std::move(exit);
}

void exitApplication(int code)
{
    if (installedExit())
        installedExit()(code);
    else
        QCoreApplication::exit(code);
}

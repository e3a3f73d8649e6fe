/*
 * Registers a window with the single-instance application; under any other application nothing
 * happens.
 */
#include "activationwindow.h"

#include <qtsingleapplication.h>

void becomeActivationWindow(QWidget *window)
{
    if (auto *application = qobject_cast<QtSingleApplication *>(QCoreApplication::instance()))
        application->setActivationWindow(window, true);
}

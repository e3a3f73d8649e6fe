// Starts crash reporting as the client does, with the application name and log folder given, then crashes.
// Exit codes: 2 usage, 5 survived the crash.

#include "exceptionmanager.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    ExceptionManager::instance()->start(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    volatile int *volatile target = nullptr;
    *target = 1;
    return 5;
}

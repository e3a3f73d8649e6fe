// The baselines of the second-launch benchmark: a Qt widget application, or with BARE_CORE_APPLICATION a
// Qt core application, that starts and ends.

#ifdef BARE_CORE_APPLICATION
#include <QCoreApplication>
using BareApplication = QCoreApplication;
#else
#include <QApplication>
using BareApplication = QApplication;
#endif

int main(int argc, char *argv[])
{
    BareApplication app(argc, argv);
    return 0;
}

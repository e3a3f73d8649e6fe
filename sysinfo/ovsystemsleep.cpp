/*
 * Passes logind's sleep notices on to the application as a Qt signal. One shared object waits for
 * the first window, then subscribes on the system bus, and from then on each notice goes straight
 * out as sleepChanged.
 */
#include "ovsystemsleep.h"

#include <firstwindowshown.h>

#include <QDBusConnection>
#include <QDebug>

OvSystemSleep *OvSystemSleep::instance()
{
    // The first call creates the object and with it the subscription, so until somebody asks for
    // the instance nothing is watched.
    static OvSystemSleep *const sleep = new OvSystemSleep;
    return sleep;
}

OvSystemSleep::OvSystemSleep()
{
    FirstWindowShown::then(this, [this] { watchSystemBus(); });
}

void OvSystemSleep::watchSystemBus()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    // connect() is tried only on a live bus, and its failure ends in the same log line. The slot
    // is matched by its text, so the bool here must agree with the slot's declaration.
    if (!bus.isConnected() ||
        !bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                     QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                     this, SLOT(onPrepareForSleep(bool))))
        qInfo() << "system sleep: no system bus, a suspend and resume go unnoticed";
}

void OvSystemSleep::onPrepareForSleep(bool sleeping)
{
    emit sleepChanged(sleeping);
}

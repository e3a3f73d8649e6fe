/*
 * Takes and gives back the desktop locks that keep the machine and its display awake. A call to
 * require() records what is wanted, then starts or drops each lock; bus answers arrive later and
 * are checked against the wish as it stands by then. For each bus lock a pending watcher marks a
 * request under way and a descriptor or cookie marks one held, so repeated calls do not stack up
 * locks. The X screen saver steps in when the session bus service is absent or refuses.
 */
#include "ovkeepawake.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {
const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kWho = QStringLiteral("Velmora");
const QString kWhy = QStringLiteral("A meeting is running");
} // namespace

OvKeepAwake *OvKeepAwake::instance()
{
    // Kept until the process ends; its destructor gives back what it holds.
    static OvKeepAwake keepAwake;
    return &keepAwake;
}

OvKeepAwake::~OvKeepAwake()
{
    m_wantSystem = false;
    m_wantDisplay = false;
    releaseSleepInhibitor();
    releaseScreenSaverInhibition();
}

// The wishes are stored first because the answer handlers read them. Each call replaces the
// previous one, so repeating the same values is harmless and require(false, false) drops
// everything.
void OvKeepAwake::require(bool system, bool display)
{
    m_wantSystem = system;
    m_wantDisplay = display;
    if (system)
        takeSleepInhibitor();
    else
        releaseSleepInhibitor();
    if (display)
        takeScreenSaverInhibition();
    else
        releaseScreenSaverInhibition();
}

void OvKeepAwake::takeSleepInhibitor()
{
    // Held already, or asked for with the answer still to come.
    if (m_sleepLock.isValid() || m_sleepPending)
        return;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kLogin)) {
        // std::exchange returns the old value and sets the flag, so only the first failure is
        // logged.
        if (!std::exchange(m_systemBusLogged, true))
            qInfo() << "keep awake: no login manager on the system bus, the system may sleep in a meeting";
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kLogin, QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"),
                                                       QStringLiteral("Inhibit"));
    // "block" forbids sleep and idle actions for as long as the lock is held, where logind's
    // "delay" would only postpone them.
    call << QStringLiteral("sleep:idle") << kWho << kWhy << QStringLiteral("block");
    m_sleepPending = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(
        m_sleepPending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *watcher) {
            // Cleared before anything else, so that a refusal leaves the way open for a later
            // require(). The watcher is still emitting its signal, hence deleteLater().
            m_sleepPending = nullptr;
            watcher->deleteLater();
            const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
            if (reply.isError()) {
                qInfo() << "keep awake: the login manager refused the inhibitor:" << reply.error().message();
                return;
            }
            // The lock lasts as long as its descriptor is open.
            m_sleepLock = reply.value();
            // After require(true, ...) and a quick require(false, ...), the release found no lock
            // to drop, so it happens here. If the system is wanted again before the answer, no
            // second request goes out and this lock is kept.
            if (!m_wantSystem)
                releaseSleepInhibitor();
            emit locksChanged();
        });
}

void OvKeepAwake::releaseSleepInhibitor()
{
    if (!m_sleepLock.isValid())
        return;
    // The descriptor is shared between copies and closes when the last one goes, which is what
    // tells logind to end the lock.
    m_sleepLock = QDBusUnixFileDescriptor();
    emit locksChanged();
}

void OvKeepAwake::takeScreenSaverInhibition()
{
    if (m_screenSaverCookie != 0 || m_screenSaverPending || m_xSuspended)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kScreenSaver)) {
        if (!std::exchange(m_sessionBusLogged, true))
            qInfo() << "keep awake: no screen saver service on the session bus, the X screen saver is held";
        suspendXScreenSaver(true);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kScreenSaver, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                       kScreenSaver, QStringLiteral("Inhibit"));
    call << kWho << kWhy;
    m_screenSaverPending = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(m_screenSaverPending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *watcher) {
                m_screenSaverPending = nullptr;
                watcher->deleteLater();
                const QDBusPendingReply<uint> reply = *watcher;
                if (reply.isError()) {
                    qInfo() << "keep awake: the screen saver refused the inhibition:"
                            << reply.error().message();
                    // Falls back to X only if the display is still wanted; with false, and nothing
                    // suspended, the call does nothing.
                    suspendXScreenSaver(m_wantDisplay);
                    return;
                }
                // Zero stands for "no cookie" throughout the class.
                m_screenSaverCookie = reply.value();
                if (!m_wantDisplay)
                    releaseScreenSaverInhibition();
                emit locksChanged();
            });
}

void OvKeepAwake::releaseScreenSaverInhibition()
{
    if (m_xSuspended)
        suspendXScreenSaver(false);
    if (m_screenSaverCookie == 0)
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kScreenSaver, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                       kScreenSaver, QStringLiteral("UnInhibit"));
    call << m_screenSaverCookie;
    // The answer is not awaited. The cookie is forgotten at once, so a second release cannot send
    // it again.
    QDBusConnection::sessionBus().asyncCall(call);
    m_screenSaverCookie = 0;
    emit locksChanged();
}

void OvKeepAwake::suspendXScreenSaver(bool suspend)
{
    // The X server counts suspensions per client, so each one must be matched by one resume; this
    // check keeps them paired.
    if (suspend == m_xSuspended)
        return;
    if (suspend && !m_xDisplay)
        m_xDisplay = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    // Leaves m_xSuspended as it was, so the next require() that wants the display tries again.
    if (!m_xDisplay || !XScreenSaverQueryExtension(m_xDisplay, &event, &error)) {
        qInfo() << "keep awake: no X screen saver to hold either";
        return;
    }
    // The suspension ends with the connection too, should the client end without a word.
    XScreenSaverSuspend(m_xDisplay, suspend ? True : False);
    // No event loop serves this private connection, so without a flush the request could sit in
    // Xlib's buffer.
    XFlush(m_xDisplay);
    m_xSuspended = suspend;
    emit locksChanged();
}

#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>

class QDBusPendingCallWatcher;
struct _XDisplay;

// Holds the desktop's keep-awake locks the client asks for: a sleep and idle inhibitor of logind on the
// system bus while the system is required, and the screen saver's inhibition on the session bus while the
// display is (on a plain X session without that service, the X server's screen saver is suspended
// instead). Requests go out without waiting; a lock released before its answer comes is given back when it
// comes. A missing bus or service is logged once and changes nothing else. GUI thread only.
class OvKeepAwake : public QObject
{
    Q_OBJECT
public:
    static OvKeepAwake *instance();
    ~OvKeepAwake() override;

    void require(bool system, bool display);
    // Whether the locks are held (their answers came).
    bool holdsSleepInhibitor() const { return m_sleepLock.isValid(); }
    bool holdsScreenSaverInhibition() const { return m_screenSaverCookie != 0 || m_xSuspended; }

signals:
    // Each lock taken or given back, for those who watch (tests).
    void locksChanged();

private:
    OvKeepAwake() = default;
    void takeSleepInhibitor();
    void releaseSleepInhibitor();
    void takeScreenSaverInhibition();
    void releaseScreenSaverInhibition();
    void suspendXScreenSaver(bool suspend);

    bool m_wantSystem = false;
    bool m_wantDisplay = false;
    QDBusPendingCallWatcher *m_sleepPending = nullptr;
    QDBusPendingCallWatcher *m_screenSaverPending = nullptr;
    QDBusUnixFileDescriptor m_sleepLock;
    uint m_screenSaverCookie = 0;
    _XDisplay *m_xDisplay = nullptr;
    bool m_xSuspended = false;
    bool m_systemBusLogged = false;
    bool m_sessionBusLogged = false;
};

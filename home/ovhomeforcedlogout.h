#pragma once

#include <QObject>

// What a forced logout needs of the home screen.
class OvHomeForcedLogoutHost
{
public:
    virtual ~OvHomeForcedLogoutHost() = default;

    virtual bool isMeetingRunning() const = 0;
    // Closes the running meeting's window as at any other end.
    virtual void endMeetingForLogout() = 0;
    // Closes the home windows and releases the presenter, and this part with it, with deferred deletion.
    virtual void releaseHome() = 0;
};

// What a forced logout asks of the engine.
class OvHomeLogoutEngine
{
public:
    virtual ~OvHomeLogoutEngine() = default;

    virtual void engineLogout() = 0;
    virtual void clearCallHistory() = 0;
    virtual void resetUserInfo() = 0;
};

// Ends the session when the server forces it: a keep-alive time-out (held while a meeting runs, then run at
// its end), a user-information error (at once, also in a meeting) or a kick-out (half a second later). Each
// releases the home screen, shows the kick-out notice modally and quits the application. GUI thread only;
// the notice's modal loop may delete this part with its presenter, so nothing after it touches either.
class OvHomeForcedLogout : public QObject
{
    Q_OBJECT
public:
    OvHomeForcedLogout(OvHomeForcedLogoutHost *host, OvHomeLogoutEngine *engine);

    void onKeepAliveTimeOut();
    void onUserFullInfoError();
    void onkicKout(int code);
    // True when the session ended: the host is released and must not be touched any more.
    bool checkPendingLogout();

private:
    OvHomeForcedLogoutHost *m_host;
    OvHomeLogoutEngine *m_engine;
    bool _logoutPending = false;
};

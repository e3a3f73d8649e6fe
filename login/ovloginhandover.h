#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace RookSDK {
struct OvScheduleMeetingInfo;
}

// The home window as the login hands over to it.
class OvNewHomeWidget
{
public:
    virtual ~OvNewHomeWidget() = default;
    virtual void showHome() = 0;
    virtual void setPendingScheduleMeeting(const RookSDK::OvScheduleMeetingInfo &info) = 0;
    // The meeting the login started ended with reason before there was a home window to hear it.
    virtual void followMeetingEnd(const QString &reason) = 0;
};

// The meeting window as the login hands a link join over to it. It reports the end of the meeting with
// sigMeetingFinished; closeWindow closes and releases it.
class OvLoginMeetingWindow : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void showWindow() = 0;
    virtual void activateWindow() = 0;
    virtual void makeCall(const QString &number, const QString &displayName, const QString &password,
                          bool cameraOff, bool microphoneOff, const QString &liveId,
                          const QString &scheduleId, int callMode, bool ignoreAudioVideo) = 0;
    virtual void setSchemeTopic(const QString &topic) = 0;
    virtual void setQuitWhenCallFinish(bool quit) = 0;
    virtual void closeWindow(int closeFrom) = 0;

signals:
    void sigMeetingFinished(const QString &reason);
};

// What the login needs of the layers above it: the home and meeting windows, the upgrade controller, the
// pre-login settings, About, proxy and server-address windows and the application object. The application
// installs the one implementation at start-up, tests a recording one. GUI thread only.
class OvLoginHandOver
{
public:
    virtual ~OvLoginHandOver() = default;

    static void install(OvLoginHandOver *handOver);
    // Null until the application installed one.
    static OvLoginHandOver *installed();

    virtual OvNewHomeWidget *createHomeWidget() = 0;
    virtual OvLoginMeetingWindow *createMeetingWindow(bool contentOnly) = 0;
    // The upgrade controller forgets the download the user acted on before this sign-in.
    virtual void clearDownloadActed() = 0;
    // While a launch link is handled, the application ignores further links.
    virtual void setSchemeHandling(bool handling) = 0;
    // True once the login window handed over to the home or meeting window; false while one is open.
    virtual void setLoginHandedOver(bool handedOver) = 0;
    // The settings window of a client not signed in (network settings only), made anew per call; it hides
    // itself when the user logs out from it. Null when there is none to make.
    virtual QWidget *createPreLoginSettingsWindow() = 0;
    // Each runs its dialog modally; one whose dialog the client lacks logs and returns.
    virtual void execAboutDialog() = 0;
    virtual void execProxyDialog() = 0;
    virtual void execServerConfigDialog() = 0;
};

#pragma once

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

class QWidget;

// What the meeting window hears just before it is given a new size or window state.
struct MeetingWindowChangedParam
{
    bool isSizeChange = false;
    QSize size;          // device pixels
    int windowState = 0; // 0 in size announcements; OvHookManager::kShowNormal or kShowMaximized
};
Q_DECLARE_METATYPE(MeetingWindowChangedParam)

// Keeps the meeting window (any top-level widget whose class inherits "MeetingWindow") undisturbed while it
// lays out the engine's video. While installed it watches the application's own window events: every new
// size and window state of the meeting window is announced before the window itself handles it, and
// activations are refused while the meeting window or the launch-link handling has asked for it. A refused
// activation gives the activation back to the window that had it before.
class OvHookManager : public QObject
{
    Q_OBJECT
    friend struct OvHookManagerTestAccess;

public:
    // An activation block the link handling never clears runs out after this time.
    static constexpr int kActivationBlockLimitMs = 5000;
    static constexpr int kReleaseDelayMs = 1000;
    // Show codes of the state announcements.
    static constexpr int kShowNormal = 1;
    static constexpr int kShowMaximized = 3;

    static OvHookManager *instance();

    // The meeting window's constructor installs both the size announcements and the activation guard; its
    // destructor removes them.
    void installHooks();
    void uninstallHooks();
    // true blocks programmatic activations of the meeting window at once; false lifts the block
    // kReleaseDelayMs later (a release that is already running is not restarted).
    void setMeetingWindowMoveBlocked(bool blocked);
    // Stops the size announcements; the activation guard stays.
    void restoreMoveWindow();

    // While set, no window of the application can be activated, by mouse or otherwise. The application
    // object sets it while it handles a launch link and clears it whenever that handling ends.
    bool isActivationBlocked() const;
    void setActivationBlocked(bool blocked);

    // Set while a launch link asks for a new sign-in: the older pre-login windows then keep a failed
    // sign-in's error to themselves.
    bool isWakeLogin() const { return wakeLogin; }
    void setWakeLogin(bool set) { wakeLogin = set; }

signals:
    void meetingWindowSizeWillChanged(MeetingWindowChangedParam &param);
    void meetingWindowStateWillChanged(MeetingWindowChangedParam &param);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OvHookManager();

    static void restoreBeforeQuit();
    void announceSize(QWidget *window, const QSize &size);
    void announceState(QWidget *window);
    bool refusesActivation(QWidget *window);
    void giveActivationBack(QWidget *refused);

    bool moveWindowPatched = false;
    bool hookInstalled = false;
    bool activationBlocked = false;
    bool meetingWindowActivationBlocked = false;
    bool wakeLogin = false;
    QTimer releaseTimer;
    QTimer activationBlockTimer;

    QPointer<QWidget> pressedWindow;    // holds a mouse button that is down
    QPointer<QWidget> lastActiveWindow; // the last window whose activation was allowed
    QPointer<QWidget> returningWindow;  // gets the activation back after a refusal
};

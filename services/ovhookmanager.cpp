/*
 * Filters the events of the whole application for two ends: to announce size and state changes of
 * the meeting window before it handles them, and to decide whether a window may become active. It
 * remembers the window last activated and the one holding a mouse press; when an activation is
 * refused, the former gets it back. Two independent blocks feed the decision, one for the meeting
 * window, lifted after a delay, and one for all windows, with a time limit. Nothing is watched
 * until installHooks() runs, which needs the application object.
 */
#include "ovhookmanager.h"

#include "logging.h"
#include "utils.h"

#include <QApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>

namespace {

// The filter sees every kind of QObject, so the type check must precede the cast. Child widgets
// give null, which keeps their resizes from passing for the window's.
QWidget *topLevelWidget(QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    QWidget *widget = static_cast<QWidget *>(object);
    return widget->isWindow() ? widget : nullptr;
}

// Matches by class name at run time, subclasses included. Renaming the class without changing this
// text would silently disable every check.
bool isMeetingWindow(const QWidget *window)
{
    return window->inherits("MeetingWindow");
}

} // namespace

OvHookManager *OvHookManager::instance()
{
    static OvHookManager *const manager = new OvHookManager;
    return manager;
}

OvHookManager::OvHookManager()
{
    releaseTimer.setInterval(kReleaseDelayMs);
    releaseTimer.setTimerType(Qt::PreciseTimer);
    // The timer repeats by default, so the handler stops it; setMeetingWindowMoveBlocked() reads
    // isActive() as a release still pending.
    connect(&releaseTimer, &QTimer::timeout, this, [this] {
        meetingWindowActivationBlocked = false;
        releaseTimer.stop();
    });
    activationBlockTimer.setSingleShot(true);
    activationBlockTimer.setInterval(kActivationBlockLimitMs);
    connect(&activationBlockTimer, &QTimer::timeout, this, [this] {
        logMessage("UI", 1, "%s the activation block ran out", "OvHookManager");
        activationBlocked = false;
    });
    setQuitCleanupHook(&OvHookManager::restoreBeforeQuit);
}

void OvHookManager::restoreBeforeQuit()
{
    instance()->restoreMoveWindow();
}

void OvHookManager::installHooks()
{
    // Set on every call, since restoreMoveWindow() can clear it while the filter stays in place.
    // It governs the announcements only; activation is handled as long as the filter is installed.
    moveWindowPatched = true;
    if (!hookInstalled) {
        qApp->installEventFilter(this);
        hookInstalled = true;
    }
}

void OvHookManager::uninstallHooks()
{
    restoreMoveWindow();
    if (hookInstalled) {
        qApp->removeEventFilter(this);
        hookInstalled = false;
    }
}

void OvHookManager::restoreMoveWindow()
{
    moveWindowPatched = false;
}

// Blocking acts at once and cancels a pending release; unblocking only starts the delay. Repeated
// calls with false do not extend it: with one at 0 and another halfway through, the block still
// ends one delay after the first.
void OvHookManager::setMeetingWindowMoveBlocked(bool blocked)
{
    if (blocked) {
        meetingWindowActivationBlocked = true;
        releaseTimer.stop();
    } else if (!releaseTimer.isActive()) {
        releaseTimer.start();
    }
}

bool OvHookManager::isActivationBlocked() const
{
    return activationBlocked;
}

void OvHookManager::setActivationBlocked(bool blocked)
{
    activationBlocked = blocked;
    // Starting a running timer restarts it, so each call with true grants the full limit again.
    if (blocked)
        activationBlockTimer.start();
    else
        activationBlockTimer.stop();
}

bool OvHookManager::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        if (watched->isWidgetType())
            pressedWindow = static_cast<QWidget *>(watched)->window();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
        // buttons() holds what is still down after this release: with left and right pressed,
        // releasing left keeps the window remembered until right is released too.
        if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
            pressedWindow.clear();
        break;
    case QEvent::Resize:
        if (QWidget *window = topLevelWidget(watched)) {
            if (moveWindowPatched && isMeetingWindow(window))
                announceSize(window, static_cast<QResizeEvent *>(event)->size());
        }
        break;
    case QEvent::WindowStateChange:
        if (QWidget *window = topLevelWidget(watched)) {
            if (moveWindowPatched && isMeetingWindow(window))
                announceState(window);
        }
        break;
    case QEvent::WindowActivate:
        if (QWidget *window = topLevelWidget(watched)) {
            // Returning true keeps the event from the refused window. lastActiveWindow is left
            // unchanged, so a further refusal still knows where to return.
            if (refusesActivation(window)) {
                giveActivationBack(window);
                return true;
            }
            lastActiveWindow = window;
        }
        break;
    case QEvent::WindowDeactivate:
        // Without a focus window the whole application lost the activation: nothing to give back later.
        if (topLevelWidget(watched) == lastActiveWindow && !QGuiApplication::focusWindow())
            lastActiveWindow.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Runs before the meeting window's own handlers see the new size, so it can prepare its layout first.
void OvHookManager::announceSize(QWidget *window, const QSize &size)
{
    MeetingWindowChangedParam param;
    param.isSizeChange = true;
    // Converts device-independent units to pixels: 800x600 at a ratio of 1.5 becomes 1200x900.
    param.size = size * window->devicePixelRatioF();
    param.windowState = 0;
    emit meetingWindowSizeWillChanged(param);
}

// The show codes the meeting window reads: 3 maximised, 1 restored; other states are not announced.
void OvHookManager::announceState(QWidget *window)
{
    const Qt::WindowStates state = window->windowState();
    int code = 0;
    if (state & Qt::WindowMaximized)
        code = kShowMaximized;
    else if (!(state & (Qt::WindowMinimized | Qt::WindowFullScreen)))
        code = kShowNormal;
    if (code == 0)
        return;
    MeetingWindowChangedParam param;
    param.isSizeChange = false;
    param.windowState = code;
    emit meetingWindowStateWillChanged(param);
}

bool OvHookManager::refusesActivation(QWidget *window)
{
    // This one-time pass must come first: the activation giveActivationBack() asks for would
    // otherwise be refused in turn while everything is blocked.
    if (window == returningWindow) {
        returningWindow.clear();
        return false;
    }
    // This block covers every window, even a clicked one; the meeting window's block below yields
    // to a press on that window.
    if (activationBlocked)
        return true;
    const bool byMouse = window == pressedWindow;
    return meetingWindowActivationBlocked && isMeetingWindow(window) && !byMouse;
}

void OvHookManager::giveActivationBack(QWidget *refused)
{
    QWidget *previous = lastActiveWindow;
    if (previous && previous != refused && previous->isVisible()) {
        // Set before the call, because the activation may be delivered before activateWindow()
        // returns.
        returningWindow = previous;
        previous->activateWindow();
        return;
    }
    // Nothing of ours was active before: leave the application without an active window. Queued, because
    // the activation that is being refused is still being delivered.
    QPointer<QWidget> window(refused);
    QMetaObject::invokeMethod(
        this,
        [window] {
            // By now the window may have been deleted, which clears the QPointer, or another
            // window may be active and must stay so.
            if (window && QApplication::activeWindow() == window)
                QApplication::setActiveWindow(nullptr);
        },
        Qt::QueuedConnection);
}

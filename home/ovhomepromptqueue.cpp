#include "ovhomepromptqueue.h"

#include <logging.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

OvHomePromptQueue::OvHomePromptQueue(QObject *parent)
    : QObject(parent)
{
    // A window closing or the user moving to another window may free the turn. The window last in use is
    // kept while the user is in another program: coming back, it is still the window worked in.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (QWidget *active = QApplication::activeWindow())
            m_lastActive = active;
        if (!m_waiting.empty())
            openWaitingLater();
    });
}

void OvHomePromptQueue::setHomeWindow(QWidget *home)
{
    if (m_home)
        m_home->removeEventFilter(this);
    m_home = home;
    // Home is unblocked when a modal window of the client closes; it is shown after the sign-in's first
    // prompts.
    if (home)
        home->installEventFilter(this);
}

void OvHomePromptQueue::show(std::function<QWidget *()> open)
{
    if (mustWait()) {
        m_waiting.push_back({false, std::move(open)});
        logWaiting();
        return;
    }
    hold(open());
}

void OvHomePromptQueue::runModal(std::function<void()> run)
{
    const auto open = [run = std::move(run)]() -> QWidget * {
        run();
        return nullptr;
    };
    if (mustWait()) {
        m_waiting.push_back({true, open});
        logWaiting();
        return;
    }
    runModalNow(open);
}

void OvHomePromptQueue::clear()
{
    m_waiting.clear();
}

// Prompts that already wait keep their turn also before one that comes while they are being opened.
bool OvHomePromptQueue::mustWait() const
{
    return held() || !m_waiting.empty();
}

bool OvHomePromptQueue::held() const
{
    // A prompt shown before home would lie under home once home maps.
    return m_modalOpen || m_meetingOnScreen || (m_home && !m_home->isVisible()) ||
           (m_shown && m_shown->isVisible()) || QApplication::activeModalWidget() || userWorksElsewhere();
}

// Home and the windows it owns (its notices, their message windows) leave the turn free: the window system
// keeps them over home. Any other window of the client that has the input, or had it last while the user is
// in another program, keeps it (the join window, the settings): a prompt over home would raise home over that
// window and take its keys.
bool OvHomePromptQueue::userWorksElsewhere() const
{
    if (!m_home)
        return false;
    const QWidget *active = QApplication::activeWindow();
    if (!active)
        active = m_lastActive;
    if (!active || !active->isVisible())
        return false;
    for (const QWidget *owner = active; owner; owner = owner->parentWidget()) {
        if (owner == m_home)
            return false;
    }
    return true;
}

void OvHomePromptQueue::hold(QWidget *shown)
{
    if (m_shown)
        m_shown->removeEventFilter(this);
    m_shown = shown;
    if (shown)
        shown->installEventFilter(this);
}

bool OvHomePromptQueue::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool freed = watched == m_shown
                           ? type == QEvent::Hide || type == QEvent::Destroy
                           : watched == m_home && (type == QEvent::WindowUnblocked || type == QEvent::Show);
    if (freed && !m_waiting.empty())
        openWaitingLater();
    return QObject::eventFilter(watched, event);
}

void OvHomePromptQueue::setMeetingOnScreen(bool onScreen)
{
    if (m_meetingOnScreen == onScreen)
        return;
    m_meetingOnScreen = onScreen;
    if (!onScreen)
        openWaiting();
}

void OvHomePromptQueue::logWaiting() const
{
    if (m_meetingOnScreen) {
        logMessage("UI", 2, "%s a prompt waits for the meeting to end, %d waiting", "OvHomePromptQueue",
                   waitingCount());
        return;
    }
    const QWidget *active = QApplication::activeWindow();
    const QWidget *modal = QApplication::activeModalWidget();
    logMessage("UI", 2, "%s a prompt waits for its turn, %d waiting (open prompt:%d, modal:%s, active:%s)",
               "OvHomePromptQueue", waitingCount(), int(m_modalOpen || (m_shown && m_shown->isVisible())),
               modal ? qPrintable(modal->objectName()) : "-",
               active ? qPrintable(active->objectName()) : "-");
}

void OvHomePromptQueue::runModalNow(const std::function<QWidget *()> &run)
{
    const QPointer<OvHomePromptQueue> self(this);
    m_modalOpen = true;
    run();
    // A sign-out during the prompt may have released the queue with its owner.
    if (!self)
        return;
    m_modalOpen = false;
    openWaiting();
}

// Not from inside the event that freed the turn: a modal prompt opened there would run its loop in it.
void OvHomePromptQueue::openWaitingLater()
{
    if (m_openQueued)
        return;
    m_openQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_openQueued = false;
            openWaiting();
        },
        Qt::QueuedConnection);
}

void OvHomePromptQueue::openWaiting()
{
    const QPointer<OvHomePromptQueue> self(this);
    while (self && !held() && !m_waiting.empty()) {
        const Waiting next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (next.modal) {
            // It opens the rest itself once it is answered.
            runModalNow(next.open);
            return;
        }
        hold(next.open());
    }
}

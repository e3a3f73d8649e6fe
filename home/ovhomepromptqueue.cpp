#include "ovhomepromptqueue.h"

#include <logging.h>

#include <QPointer>

void OvHomePromptQueue::show(std::function<void()> open)
{
    if (mustWait()) {
        m_waiting.push_back({false, std::move(open)});
        logWaiting();
        return;
    }
    open();
}

void OvHomePromptQueue::runModal(std::function<void()> run)
{
    if (mustWait()) {
        m_waiting.push_back({true, std::move(run)});
        logWaiting();
        return;
    }
    runModalNow(run);
}

// Prompts that already wait keep their turn also before one that comes while they are being opened.
bool OvHomePromptQueue::mustWait() const
{
    return m_modalOpen || m_meetingOnScreen || !m_waiting.empty();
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
    if (m_meetingOnScreen)
        logMessage("UI", 2, "%s a prompt waits for the meeting to end, %d waiting", "OvHomePromptQueue",
                   waitingCount());
    else
        logMessage("UI", 2, "%s a prompt waits for the open one to be answered, %d waiting",
                   "OvHomePromptQueue", waitingCount());
}

void OvHomePromptQueue::runModalNow(const std::function<void()> &run)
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

void OvHomePromptQueue::openWaiting()
{
    const QPointer<OvHomePromptQueue> self(this);
    while (self && !m_modalOpen && !m_meetingOnScreen && !m_waiting.empty()) {
        const Waiting next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (next.modal) {
            // It opens the rest itself once it is answered.
            runModalNow(next.open);
            return;
        }
        next.open();
    }
}

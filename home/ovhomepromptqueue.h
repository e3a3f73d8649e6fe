#pragma once

#include <QObject>

#include <deque>
#include <functional>

// Lets the home window's prompts take turns. While a modal prompt runs, every prompt that comes later waits
// and opens once the modal one is answered, in the order they came; a prompt that does not block opens at
// once when no modal one runs. Without this a later prompt would cover a modal one whose loop keeps the
// input, and neither could be answered. While a meeting is on screen every prompt waits too: the home
// window's reminders belong to it, not over the meeting. GUI thread only; the queue may be destroyed while a
// modal prompt runs.
class OvHomePromptQueue : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // open shows a prompt that does not block.
    void show(std::function<void()> open);
    // run opens a modal prompt and returns when it is answered.
    void runModal(std::function<void()> run);

    // While set, prompts wait; clearing it opens the waiting ones in turn.
    void setMeetingOnScreen(bool onScreen);

    bool isModalOpen() const { return m_modalOpen; }
    bool isMeetingOnScreen() const { return m_meetingOnScreen; }
    int waitingCount() const { return int(m_waiting.size()); }

private:
    struct Waiting
    {
        bool modal;
        std::function<void()> open;
    };
    bool mustWait() const;
    void runModalNow(const std::function<void()> &run);
    void openWaiting();
    void logWaiting() const;

    std::deque<Waiting> m_waiting;
    bool m_modalOpen = false;
    bool m_meetingOnScreen = false;
};

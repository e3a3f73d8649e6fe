#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class QWidget;

// Lets the home window's prompts take turns, one at a time. A prompt waits while another one is open (a
// modal one of this queue, a shown one until it hides, or any modal window of the client, such as a forced
// update), while home is not shown yet, and while the user works in a window of the client that home does not
// own (the join window, the settings), so that no prompt takes the keyboard from that window or pushes it
// behind home. Waiting prompts open in the order they came once nothing holds them. While a meeting is on
// screen every prompt waits too: home's reminders belong to home, not over the meeting. GUI thread only; the
// queue may be destroyed while a modal prompt runs.
class OvHomePromptQueue : public QObject
{
    Q_OBJECT
public:
    explicit OvHomePromptQueue(QObject *parent = nullptr);

    // The window the prompts come over; while another window of the client has the input, they wait.
    void setHomeWindow(QWidget *home);
    // open shows a prompt that does not block and returns its window, which holds the turn until it hides;
    // nullptr when it showed nothing.
    void show(std::function<QWidget *()> open);
    // run opens a modal prompt and returns when it is answered.
    void runModal(std::function<void()> run);
    // The session ends: the waiting prompts are dropped.
    void clear();

    // While set, prompts wait; clearing it opens the waiting ones in turn.
    void setMeetingOnScreen(bool onScreen);

    bool isModalOpen() const { return m_modalOpen; }
    bool isMeetingOnScreen() const { return m_meetingOnScreen; }
    int waitingCount() const { return int(m_waiting.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Waiting
    {
        bool modal;
        std::function<QWidget *()> open;
    };
    bool mustWait() const;
    bool held() const;
    bool userWorksElsewhere() const;
    void hold(QWidget *shown);
    void runModalNow(const std::function<QWidget *()> &run);
    void openWaiting();
    void openWaitingLater();
    void logWaiting() const;

    std::deque<Waiting> m_waiting;
    QPointer<QWidget> m_home;
    QPointer<QWidget> m_shown;
    QPointer<QWidget> m_lastActive;
    bool m_modalOpen = false;
    bool m_openQueued = false;
    bool m_meetingOnScreen = false;
};

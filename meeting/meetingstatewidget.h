#pragma once

#include <QWidget>

class CallCenterWebViewDelegate;
class QLabel;
class QStackedWidget;

// The call-state pages over the video area: 0 outgoing, 1 incoming, 2 meeting password, 3 call-centre web
// page, 4 waiting room, 5 none, 6 password locked. A page outside 0 to 6 leaves the stack as it is.
// GUI thread only.
class MeetingStateWidget : public QWidget
{
    Q_OBJECT
public:
    enum Page {
        Outgoing = 0,
        Incoming = 1,
        Password = 2,
        CallCenter = 3,
        WaitingRoom = 4,
        None = 5,
        Locked = 6
    };

    explicit MeetingStateWidget(QWidget *parent = nullptr);

    void setCallCenterDelegate(CallCenterWebViewDelegate *delegate) { m_delegate = delegate; }
    void setPage(int page);
    int page() const { return m_page; }

signals:
    void sigPasswordConfirm(const QString &password);
    void sigInviateRefuse();
    void sigOutgoingHangup();
    void sigLeaveMeeting();

private:
    CallCenterWebViewDelegate *m_delegate = nullptr;
    QStackedWidget *m_stack;
    int m_page = Outgoing;
};

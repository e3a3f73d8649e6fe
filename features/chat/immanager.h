#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

// The in-meeting chat module: the meeting's chat permission and unread count, the chat bubble's place,
// and the chat page's question whether the local user hosts the meeting, which the meeting window answers.
// Changes of the permission and the count are published on the named bus ("sigIMPermissionDidChanged",
// "sigIMUnreadCountDidChanged"). No chat page is loaded yet. GUI thread only.
class IMManager : public QObject
{
    Q_OBJECT
public:
    // 0 chat off, 1 chat on, 2 the stored permission belongs to another meeting.
    enum PermissionState { ChatOff = 0, ChatOn = 1, OtherMeeting = 2 };

    static IMManager *instance();

    void answerLoadHost(bool hostOrOwnRoom);
    // The meeting window and the meeting's parameters ("url", "isHost", "isHold", "id", "meetingNumber",
    // "meetingId", "mpvc", "version") for the chat page.
    void setMeetingWindow(QWidget *window) { m_meetingWindow = window; }
    void setMeetingInfo(const QVariantMap &info) { m_meetingInfo = info; }
    QVariantMap meetingInfo() const { return m_meetingInfo; }
    bool lastLoadHostAnswer() const { return m_lastAnswer; }
    void setHostRole(bool host) { m_host = host; }
    bool isHostRole() const { return m_host; }
    // Forgets the meeting: permission back to the stored one of another meeting, no unread messages.
    void reset();

    int chatPermissionState() const { return m_permission; }
    // flag "show" asks the meeting window to tell the user about a withdrawn permission.
    void setChatPermissionState(int state, const QString &flag = QString());
    // Asks the permission again; the answer arrives as "sigIMPermissionResult".
    void refreshPermission();
    int unreadCount() const { return m_unread; }
    void setUnreadCount(int count);

    bool hasBubble() const { return m_bubble != nullptr; }
    void showBubble(QWidget *over, const QPoint &position);
    void moveBubble(const QPoint &position);
    void setBubbleVisible(bool visible);
    bool isBubbleVisible() const;
    QPoint bubblePosition() const;

signals:
    void sigIMLoadHost();

private:
    IMManager() = default;

    QPointer<QWidget> m_meetingWindow;
    QPointer<QWidget> m_bubble;
    QVariantMap m_meetingInfo;
    bool m_lastAnswer = false;
    bool m_host = false;
    int m_permission = OtherMeeting;
    int m_unread = 0;
};

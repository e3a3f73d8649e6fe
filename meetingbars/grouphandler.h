#pragma once

#include <ovdialog.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// The breakout-group part of the conference management as the handler reads it: type 0 not in a group,
// another value in a group (1 a membership update of the same group), the admin right and the group's
// name as Base64 of UTF-8.
struct OvBreakoutGroupNotice
{
    int type = 0;
    bool isAdmin = false;
    QString groupIdText;
};

// Follows the user's breakout group and tells the user when a group is entered or left and when the
// group-admin right is granted or withdrawn; a new group's notice waits one second so that an admin grant
// in that second is merged into it. Before the meeting closes it lets a group admin end the group or
// leave. Each notice replaces the previous one. GUI thread only.
class GroupHandler : public QObject
{
    Q_OBJECT
public:
    // endGroup carries the request that ends the group: the meeting id and the number.
    GroupHandler(QWidget *meetingWindow, std::function<void(const QString &, const QString &)> endGroup);
    ~GroupHandler() override;

    void setGroupIds(const QString &idA, const QString &idB);
    void onGroupNotice(const OvBreakoutGroupNotice &record);
    // True when the meeting may close now; a group admin is asked first (the answer arrives later).
    bool confirmCloseGroup();

    bool isInGroup() const { return m_inGroup; }
    bool isAdmin() const { return m_isAdmin; }
    QString groupName() const { return m_groupName; }
    OvDialog *notice() const { return m_notice; }
    bool isNoticePending() const { return m_noticeTimer >= 0; }

signals:
    void groupTypeChanged(int type);
    void groupLeaderChanged(bool leader);
    void sigGroupLeaveMeeting();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    enum Notice { NoticeEnter, NoticeLeave, NoticeAdminGranted, NoticeAdminWithdrawn, NoticeClose };
    void showNotice(Notice kind);
    void stopNoticeTimer();

    QWidget *m_window;
    std::function<void(const QString &, const QString &)> m_endGroup;
    bool m_isAdmin = false;
    QString m_groupName;
    bool m_inGroup = false;
    QString m_groupIdText;
    QString m_endGroupIdA;
    QString m_endGroupIdB;
    QPointer<OvDialog> m_notice;
    int m_noticeTimer = -1;
};

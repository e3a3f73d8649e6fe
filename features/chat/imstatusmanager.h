#pragma once

#include "imcommand.h"

#include <QObject>

// The chat's screen state (0 closed, 1 loaded but hidden, 2 shown, 3 minimised), whether a chat page is
// loaded for this meeting, and the unread count, fed with status commands. Every change is signalled; for
// a show the count signal comes before the status signal. The count never goes below 0. GUI thread only.
class IMStatusManager : public QObject
{
    Q_OBJECT
public:
    enum Status { Closed = 0, Hidden = 1, Shown = 2, Minimised = 3 };

    using QObject::QObject;

    void applyStatus(const IMCommand &command);
    void clearUnread();
    void addUnread();
    void removeUnread();

    int unreadCount() const { return m_unreadCount; }
    int status() const { return m_status; }
    bool loaded() const { return m_loaded; }

signals:
    void sigIMUnreadCountDidChanged();
    void sigIMStatusDidChanged();

private:
    void changeStatus(int status);
    void setCount(int count);

    int m_unreadCount = 0;
    int m_status = Closed;
    bool m_loaded = false;
};

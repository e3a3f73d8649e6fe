#include "imstatusmanager.h"

void IMStatusManager::applyStatus(const IMCommand &command)
{
    switch (command.code) {
    case IMCommand::imlo:
        m_unreadCount = 0;
        m_loaded = true;
        changeStatus(Hidden);
        break;
    case IMCommand::imsh:
        if (m_loaded)
            setCount(0);
        changeStatus(Shown);
        break;
    case IMCommand::imhi:
        changeStatus(Hidden);
        break;
    case IMCommand::immi:
        changeStatus(Minimised);
        break;
    case IMCommand::imcl:
        m_unreadCount = 0;
        m_loaded = false;
        changeStatus(Closed);
        break;
    case IMCommand::imco: {
        bool number = false;
        const uint count = command.param.toUInt(&number);
        setCount(number ? int(qMin(count, uint(INT_MAX))) : 0);
        break;
    }
    case IMCommand::imre:
        clearUnread();
        break;
    default:
        break;
    }
}

void IMStatusManager::clearUnread()
{
    if (m_loaded)
        setCount(0);
}

void IMStatusManager::addUnread()
{
    if (m_loaded && m_status != Shown)
        setCount(m_unreadCount + 1);
}

void IMStatusManager::removeUnread()
{
    // A withdrawal of a message that was already read leaves nothing to take away.
    if (m_loaded && m_status != Shown && m_unreadCount > 0)
        setCount(m_unreadCount - 1);
}

void IMStatusManager::changeStatus(int status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit sigIMStatusDidChanged();
}

void IMStatusManager::setCount(int count)
{
    m_unreadCount = count;
    emit sigIMUnreadCountDidChanged();
}

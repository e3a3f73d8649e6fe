#include "immanager.h"

#include <quickapplication.h>

#include <QLabel>

IMManager *IMManager::instance()
{
    static IMManager manager;
    return &manager;
}

void IMManager::answerLoadHost(bool hostOrOwnRoom)
{
    m_lastAnswer = hostOrOwnRoom;
}

void IMManager::reset()
{
    m_permission = OtherMeeting;
    m_unread = 0;
    m_host = false;
    if (m_bubble)
        m_bubble->deleteLater();
    m_bubble = nullptr;
}

void IMManager::setChatPermissionState(int state, const QString &flag)
{
    if (state < ChatOff || state > OtherMeeting)
        return;
    m_permission = state;
    QVariantMap map{{QStringLiteral("state"), state}, {QStringLiteral("flag"), flag}};
    QuickApplication::publishEvent(QByteArrayLiteral("sigIMPermissionDidChanged"), 0, map);
}

void IMManager::refreshPermission()
{
    // The stored permission stands until the chat page brings a newer one.
    QuickApplication::publishEvent(QByteArrayLiteral("sigIMPermissionResult"), 0, m_permission != ChatOff);
}

void IMManager::setUnreadCount(int count)
{
    m_unread = qMax(0, count);
    QuickApplication::publishEvent(QByteArrayLiteral("sigIMUnreadCountDidChanged"), 0, m_unread);
}

void IMManager::showBubble(QWidget *over, const QPoint &position)
{
    if (!over)
        return;
    if (m_bubble && m_bubble->parentWidget() != over) {
        m_bubble->deleteLater();
        m_bubble = nullptr;
    }
    if (!m_bubble) {
        auto *bubble = new QLabel(tr("聊天"), over);
        bubble->setObjectName(QStringLiteral("IMBubble"));
        bubble->setStyleSheet(QStringLiteral("QLabel{background:white;color:#393946;border-radius:4px;"
                                             "padding:6px 10px;font-size:13px;}"));
        bubble->adjustSize();
        m_bubble = bubble;
    }
    moveBubble(position);
    m_bubble->show();
    m_bubble->raise();
}

void IMManager::moveBubble(const QPoint &position)
{
    if (m_bubble)
        m_bubble->move(position.x() - m_bubble->width() / 2, position.y() - m_bubble->height());
}

void IMManager::setBubbleVisible(bool visible)
{
    if (m_bubble)
        m_bubble->setVisible(visible);
}

bool IMManager::isBubbleVisible() const
{
    return m_bubble && m_bubble->isVisible();
}

QPoint IMManager::bubblePosition() const
{
    return m_bubble ? m_bubble->geometry().center() : QPoint();
}

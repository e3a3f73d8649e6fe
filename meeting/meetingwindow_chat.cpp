// The chat's and the banner's reports, forwarded to their components.
#include "meetingbanner.h"
#include "meetingchat.h"
#include "meetingwindow.h"

// Hands chat reports to the chat component and notices to the banner component, keeping nothing in
// the window. Two of the chat slots drop their argument on the way.
void MeetingWindow::on_sigIMPermissionResult(bool enabled)
{
    m_chat->onPermissionResult(enabled);
}

void MeetingWindow::on_sigIMPermissionDidChanged(const QVariantMap &permission)
{
    m_chat->onPermissionChanged(permission);
}

// The reported count is not used: the report merely triggers a badge refresh.
void MeetingWindow::on_sigIMUnreadCountDidChanged(int)
{
    m_chat->refreshBadge();
}

// The flag is ignored, so true and false both end in showBubble().
void MeetingWindow::on_sigHandleShowIMBubbleView(bool)
{
    m_chat->showBubble();
}

void MeetingWindow::onIMLoadHost()
{
    m_chat->onLoadHost();
}

void MeetingWindow::onInOutReminder(const QVector<MeetingInOut> &entries)
{
    m_banner->onInOutReminder(entries);
}

void MeetingWindow::onContentShareCount(int count)
{
    m_banner->onContentShareCount(count);
}

void MeetingWindow::onVideoStateChanged(int status)
{
    m_banner->onVideoStateChanged(status);
}

void MeetingWindow::showToastOverBanner(const QString &text)
{
    m_banner->toast(text);
}

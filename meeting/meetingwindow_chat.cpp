// Chat permission and badge and the bubbles over the bottom toolbar.
#include "meetinghostcontrol.h"
#include "meetingnotifywidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <cachekeys.h>
#include <guithread.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <logging.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovmeetingbubbleview.h>
#include <ovmeetingdataprovider.h>
#include <ovtoast.h>
#include <ovtoolbarbuttontype.h>
#include <ovtoolbarcontroller.h>
#include <quickapplication.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kMeetingBubbleDelayMs = 10;
constexpr int kMeetingBubbleShownMs = 10000;

} // namespace

void MeetingWindow::on_sigIMPermissionResult(bool enabled)
{
    if (IMManager::instance()->chatPermissionState() != 2)
        return;
    logMessage("UI", 2, "%s enableChatSettingMenu: %d", "MeetingWindow::on_sigIMPermissionResult", enabled);
    m_toolBarController->setChatButtonActive(enabled);
}

void MeetingWindow::on_sigIMPermissionDidChanged(const QVariantMap &permission)
{
    const int state = IMManager::instance()->chatPermissionState();
    if (state == 0 && permission.value(QStringLiteral("flag")).toString() == QLatin1String("show"))
        showToastOverBanner(tr("主持人已经关闭聊天权限"));
    m_toolBarController->setChatButtonActive(state != 0);
}

void MeetingWindow::on_sigIMUnreadCountDidChanged(int)
{
    refreshChatBadge();
}

void MeetingWindow::refreshChatBadge()
{
    const int count = IMManager::instance()->unreadCount();
    m_toolBarController->setChatBadgeEnabled(count != 0 && dataProvider()->windowMode() !=
                                                               OvMK::OvMeetingMode_ShareJoinMeeting);
}

void MeetingWindow::on_sigHandleShowIMBubbleView(bool)
{
    QWidget *over = OvContainerWidget::containerOf(this);
    QWidget *area = over ? over : this;
    const QWidget *chatButton = m_toolBarController->button(OvToolBarButtonTypeIM);
    const int half = chatButton ? chatButton->width() / 2 : 0;
    const QRect holder = m_ui->bottom_bar_holder->geometry();
    int y = m_toolBarVisible ? holder.top() : holder.bottom();
    if (isFullScreen() || isMaximized())
        y -= 4;
    IMManager::instance()->showBubble(area, toolbarAnchorX(OvToolBarButtonTypeIM, area) + half, y);
}

void MeetingWindow::_publishBubblePos(QWidget *area, int buttonType, int bubbleType)
{
    if (!area)
        return;
    const QWidget *button = m_toolBarController->button(OvToolBarButtonType(buttonType));
    const int half = button ? button->width() / 2 : 0;
    int y = area->height() - shownToolbarHeight();
    if (!isMaximized() && !isFullScreen())
        y -= 4;
    QuickApplication::publishEvent(QByteArrayLiteral("sigHandleMeetingWindowBubblePos"), 0,
                                   QPoint(toolbarAnchorX(buttonType, area) + half, y), bubbleType);
}

void MeetingWindow::_placeMeetingBubble(bool deferred)
{
    if (!m_meetingBubble)
        return;
    if (deferred) {
        QTimer::singleShot(kMeetingBubbleDelayMs, this, [this] { _placeMeetingBubble(false); });
        return;
    }
    const int toolbar = m_ui->bottom_bar_holder->height();
    int y = m_notifyWidget->height() - m_meetingBubble->height();
    if (m_toolBarVisible)
        y -= toolbar;
    if (OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), false))
        y += toolbar;
    m_meetingBubble->move(toolbarAnchorX(OvToolBarButtonTypeHost, m_meetingBubble->parentWidget()), y);
}

void MeetingWindow::onInOutReminder(const QVector<MeetingInOut> &entries)
{
    for (const MeetingInOut &entry : entries)
        m_notifyWidget->showInOutReminder({entry.displayName}, entry.kind);
}

// While content needs the host's broadcast (the conference property's third flag), the host hears of every
// new share started by others.
void MeetingWindow::onContentShareCount(int count)
{
    const int previous = m_contentShareCount;
    m_contentShareCount = count;
    if (count <= previous || !dataProvider()->confProperty().flag2 || !dataProvider()->isHostOrOwnRoom(true))
        return;
    showContentShareBubble(count);
}

void MeetingWindow::showContentShareBubble(int count)
{
    OvMeetingBubbleView *bubble = meetingBubble();
    m_meetingBubbleShowsShares = true;
    bubble->setBubbleData(count, tr("有%1人发起了内容共享"), tr("查看"));
    _placeMeetingBubble(false);
    bubble->popUp();
    bubble->raise();
}

// One bubble over the banner tells hosts of waiting people or of new shares; its button follows what it
// shows now, not what it was made for.
OvMeetingBubbleView *MeetingWindow::meetingBubble()
{
    if (!m_meetingBubble) {
        m_meetingBubble = new OvMeetingBubbleView(m_notifyWidget);
        // Shown only when popped up, not with the banner.
        m_meetingBubble->hide();
        m_meetingBubble->setTimeout(kMeetingBubbleShownMs);
        connect(m_meetingBubble, &OvMeetingBubbleView::sigCheckBtnClicked, this, [this] {
            if (!m_meetingBubbleShowsShares) {
                m_hostControl->onWaitingRoomCheckBtnClicked();
                return;
            }
            // The host picks the content to broadcast in the host-control window.
            m_meetingBubble->hideBubble();
            m_hostControl->tellWhenNoHostControl(controller->showCompereWindow());
        });
    }
    return m_meetingBubble;
}

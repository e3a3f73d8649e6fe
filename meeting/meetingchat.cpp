/*
 * Links the meeting window to the IMManager singleton that runs the chat. setup hands over the
 * window and the meeting's details and then loads the chat; later calls carry permissions and the
 * unread count to the toolbar, and the host role to the manager. The preview bubble is placed at
 * an anchor supplied by the host and can be parked out of sight and brought back. Chat state is
 * read from the manager at each call.
 */
#include "meetingchat.h"

#include "meetingwindowengine.h"

#include <edition.h>
#include <immanager.h>
#include <logging.h>
#include <ovcontainerwidget.h>
#include <ovlayoutchooserwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovtoolbarbuttontype.h>
#include <ovtoolbarcontroller.h>
#include <recordingselectionmenu.h>

#include <QWidget>

MeetingChat::MeetingChat(MeetingChatHost *host, MeetingChatEngine *engine)
    : m_host(host)
    , m_engine(engine)
{}

void MeetingChat::setup(bool onHold)
{
    const OvMeetingDataProvider *data = m_host->chatData();
    const OvMeetingCallInfo call = data->callInfo();
    QVariantMap info;
    info.insert(QStringLiteral("url"), m_engine->chatPageUrl());
    // The flags go in as the strings "true" and "false", not as booleans.
    info.insert(QStringLiteral("isHost"),
                m_engine->isMyMeetingRoom(call.number) ? QStringLiteral("true") : QStringLiteral("false"));
    info.insert(QStringLiteral("isHold"), onHold ? QStringLiteral("true") : QStringLiteral("false"));
    info.insert(QStringLiteral("id"), QStringLiteral("windows:%1").arg(m_engine->accountNumber()));
    info.insert(QStringLiteral("meetingNumber"), call.number);
    info.insert(QStringLiteral("meetingId"), call.meetingId);
    info.insert(QStringLiteral("mpvc"), call.mpvc);
    info.insert(QStringLiteral("version"), buildNumber());
    IMManager *chat = IMManager::instance();
    chat->setBubbleSuppressed(data->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting);
    chat->setMeetingWindow(m_host->chatWindow());
    chat->setMeetingInfo(info);
    // Last, so the chat loads with its window, meeting details and bubble setting in place.
    chat->loadChatIfPermitted();
}

void MeetingChat::onPermissionResult(bool enabled)
{
    // Results that arrive in any state other than 2 leave the button alone.
    if (IMManager::instance()->chatPermissionState() != 2)
        return;
    logMessage("UI", 2, "%s enableChatSettingMenu: %d", "MeetingWindow::on_sigIMPermissionResult", enabled);
    m_host->chatToolBar()->setChatButtonActive(enabled);
}

void MeetingChat::onPermissionChanged(const QVariantMap &permission)
{
    const int state = IMManager::instance()->chatPermissionState();
    // The toast needs both state 0 and the "show" flag, while the button goes off in state 0
    // whatever the flag says.
    if (state == 0 && permission.value(QStringLiteral("flag")).toString() == QLatin1String("show"))
        m_host->chatToast(tr("主持人已经关闭聊天权限"));
    m_host->chatToolBar()->setChatButtonActive(state != 0);
}

void MeetingChat::onLoadHost()
{
    // The loose test: host, co-host or the user's own meeting room.
    IMManager::instance()->setHostRole(m_host->chatData()->isHostOrOwnRoom(true));
}

void MeetingChat::onButtonClicked()
{
    IMManager::instance()->refreshPermission();
    refreshBadge();
}

void MeetingChat::refreshBadge()
{
    const int count = IMManager::instance()->unreadCount();
    // In share-join mode the badge stays off even with unread messages.
    m_host->chatToolBar()->setChatBadgeEnabled(count != 0 && m_host->chatData()->windowMode() !=
                                                                 OvMK::OvMeetingMode_ShareJoinMeeting);
}

QWidget *MeetingChat::bubbleArea()
{
    QWidget *over = OvContainerWidget::containerOf(m_host->chatWindow());
    return over ? over : m_host->chatWindow();
}

void MeetingChat::showBubble()
{
    QWidget *area = bubbleArea();
    const QWidget *chatButton = m_host->chatToolBar()->button(OvToolBarButtonTypeIM);
    // Moves the bubble from the anchor to the button's middle: anchor x 600 and a button 60 wide
    // give 630. Without a button there is no shift.
    const int half = chatButton ? chatButton->width() / 2 : 0;
    QPoint at = m_host->chatBubbleAnchor(area);
    const QWidget *window = m_host->chatWindow();
    if (window->isFullScreen() || window->isMaximized())
        at.ry() -= 4;
    IMManager::instance()->showBubble(area, at.x() + half, at.y());
    // A pop-up the user opened stays above a preview that comes meanwhile.
    const QList<QWidget *> open = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Only direct children are looked at, and only the two pop-up types are raised over the new
    // bubble.
    for (QWidget *popup : open) {
        if (popup->isVisible() &&
            (qobject_cast<OvLayoutChooserWidget *>(popup) || qobject_cast<RecordingSelectionMenu *>(popup)))
            popup->raise();
    }
}

void MeetingChat::parkBubble()
{
    IMManager *chat = IMManager::instance();
    if (!chat->hasBubble())
        return;
    // Hidden before it is moved, so the move is not seen.
    chat->setBubbleHidden(true);
    QWidget *area = OvContainerWidget::containerOf(m_host->chatWindow());
    const QPoint at = m_host->chatBubbleAnchor(area);
    chat->moveBubble(area, at.x(), at.y());
}

void MeetingChat::unparkBubble()
{
    IMManager *chat = IMManager::instance();
    // Only shows the bubble again; it appears where it was last placed.
    if (chat->hasBubble())
        chat->setBubbleHidden(false);
}

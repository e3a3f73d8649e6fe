/*
 * Compares each group notice with the stored state (in a group, group id, admin right) and turns
 * the differences into signals and dialogs. Entering a group starts a timer, and timerEvent shows
 * the entry notice unless an admin change or a leave came first. State is updated before a signal
 * goes out, so slots read the new values. showNotice owns the one dialog that may be open, and
 * confirmCloseGroup uses it to put the question to an admin.
 */
#include "grouphandler.h"

#include <logging.h>
#include <ovdialog.h>
#include <ovthemeconfig.h>
#include <uidelay.h>

#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

namespace {

constexpr int kNoticeDelayMs = 1000;
constexpr int kRaiseDelayMs = 50;
constexpr quint8 kCountdownSeconds = 5;
constexpr int kPlainButton = 0;
constexpr int kHighlightedButton = 1;

} // namespace

GroupHandler::GroupHandler(QWidget *meetingWindow,
                           std::function<void(const QString &, const QString &)> endGroup)
    : QObject(meetingWindow)
    , m_window(meetingWindow)
    , m_endGroup(std::move(endGroup))
{}

GroupHandler::~GroupHandler()
{
    // The notice has no Qt parent, so nothing else would delete it along with the handler.
    if (m_notice) {
        m_notice->close();
        delete m_notice;
    }
}

void GroupHandler::setGroupIds(const QString &idA, const QString &idB)
{
    m_endGroupIdA = idA;
    m_endGroupIdB = idB;
}

// The three cases are tried in order: a new group, an update of the current one, a leave. A notice
// that fits none, such as type 0 outside a group, changes nothing.
void GroupHandler::onGroupNotice(const OvBreakoutGroupNotice &record)
{
    if (record.type != 0 && (!m_inGroup || m_groupIdText != record.groupIdText)) {
        // "QQ==" decodes to "A". Malformed text decodes to nothing: the group is still entered,
        // with an empty name, and the id is logged.
        const QByteArray decoded =
            QByteArray::fromBase64(record.groupIdText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded.isEmpty() && !record.groupIdText.isEmpty())
            logMessage("UI", 2, "%s, group id is not Base64: %s", "GroupHandler::onGroupNotice",
                       record.groupIdText.toUtf8().constData());
        m_isAdmin = record.isAdmin;
        m_groupIdText = record.groupIdText;
        m_groupName = QString::fromUtf8(decoded);
        m_inGroup = true;
        emit groupTypeChanged(record.type);
        // Going from one group to another within the delay starts it anew, so only the last group
        // is announced.
        stopNoticeTimer();
        m_noticeTimer = startTimer(uiDelayMs(kNoticeDelayMs));
        return;
    }
    // The id needs no check here: another id was already handled as a new group above.
    if (record.type == 1 && m_inGroup) {
        if (record.isAdmin == m_isAdmin)
            return;
        m_isAdmin = record.isAdmin;
        emit groupLeaderChanged(m_isAdmin);
        // No timer means the entry notice is already out, so the change gets a notice of its own.
        // Otherwise the waiting entry notice is shown now, worded for the new right.
        if (m_noticeTimer < 0) {
            showNotice(m_isAdmin ? NoticeAdminGranted : NoticeAdminWithdrawn);
        } else {
            stopNoticeTimer();
            showNotice(NoticeEnter);
        }
        return;
    }
    if (record.type == 0 && m_inGroup) {
        m_inGroup = false;
        m_isAdmin = false;
        m_groupName.clear();
        m_groupIdText.clear();
        // Otherwise the entry notice could still be waiting after the group has ended.
        stopNoticeTimer();
        emit groupTypeChanged(0);
        showNotice(NoticeLeave);
    }
}

// False means only that the question is on screen. The answer comes through the end-group callback
// or sigGroupLeaveMeeting.
bool GroupHandler::confirmCloseGroup()
{
    if (!m_isAdmin)
        return true;
    showNotice(NoticeClose);
    return false;
}

void GroupHandler::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_noticeTimer)
        return;
    // startTimer repeats until killed; stopping here makes it fire once.
    stopNoticeTimer();
    if (m_inGroup)
        showNotice(NoticeEnter);
}

void GroupHandler::stopNoticeTimer()
{
    if (m_noticeTimer >= 0)
        killTimer(m_noticeTimer);
    m_noticeTimer = -1;
}

void GroupHandler::showNotice(Notice kind)
{
    if (m_notice) {
        m_notice->close();
        // Deleted later, not now, because the call may come from a handler of that same dialog.
        m_notice->deleteLater();
    }
    auto *notice = new OvDialog(0, 0, nullptr);
    m_notice = notice;
    notice->setWindowTitle(tr("分组讨论"));
    notice->setTitle(QString());
    // The name comes from the host: never markup.
    const QString name = m_groupName.toHtmlEscaped();
    switch (kind) {
    case NoticeEnter:
        notice->setSubTitle(tr("进入分组"));
        if (m_isAdmin) {
            notice->setWrapMessage(false);
            // Both values go in through one arg() call, so a group name containing "%2" is not
            // taken for the colour's place.
            notice->setMessage(tr("您已加入“%1”，且拥有<font color=\"%2\">分组管理员</font>的权限")
                                   .arg(name, OvThemeConfig::instance()->colorName(QStringLiteral("B1"))));
            notice->setFixedHeight(200);
            notice->addButton(tr("知道了"), kHighlightedButton);
        } else {
            notice->setMessage(tr("您已加入“%1”").arg(name));
            // The "%1" stays in the text on purpose of the countdown: the seconds are passed as a
            // separate argument.
            notice->addButton(tr("知道了（%1s）"), kHighlightedButton, kCountdownSeconds);
        }
        break;
    case NoticeLeave:
        notice->setSubTitle(tr("返回主会议"));
        notice->setMessage(tr("分组讨论结束，您已返回主会议"));
        notice->addButton(tr("知道了（%1s）"), kHighlightedButton, kCountdownSeconds);
        break;
    case NoticeAdminGranted:
        notice->setSubTitle(tr("授予分组管理员"));
        notice->setMessage(tr("您已被主持人授予“%1”分组管理员的权限").arg(name));
        notice->addButton(tr("知道了"), kHighlightedButton);
        break;
    case NoticeAdminWithdrawn:
        notice->setSubTitle(tr("取消分组管理员"));
        notice->setMessage(tr("您已被主持人取消“%1”分组管理员的权限").arg(name));
        notice->addButton(tr("知道了"), kHighlightedButton);
        break;
    case NoticeClose:
        notice->setSubTitle(tr("结束分组讨论"));
        notice->setMessage(tr("确定结束分组讨论返回主会议？"));
        notice->addButton(tr("取消"), kPlainButton);
        notice->addButton(tr("小组返回主会议"), kHighlightedButton);
        notice->addButton(tr("本人离开会议"), kHighlightedButton);
        // The signs follow the order in which the buttons are added: 1 ends the group, 2 leaves
        // the meeting. 0 needs no action here. Changing the button order means changing these
        // numbers.
        connect(notice, &OvDialog::clickedButton, this, [this, notice](int sign) {
            if (sign == 1 && m_endGroup) {
                m_endGroup(m_endGroupIdA, m_endGroupIdB);
            } else if (sign == 2) {
                notice->close();
                notice->deleteLater();
                emit sigGroupLeaveMeeting();
            }
        });
        break;
    }
    notice->showCenter(nullptr, false);
    if (m_window) {
        const QRect window = m_window->frameGeometry();
        notice->move(window.center() - QPoint(notice->width() / 2, notice->height() / 2));
    }
    // The notice is the timer's context, so the call is dropped if the notice is deleted within
    // the delay.
    QTimer::singleShot(kRaiseDelayMs, notice, [notice] {
        notice->raise();
        notice->activateWindow();
    });
}

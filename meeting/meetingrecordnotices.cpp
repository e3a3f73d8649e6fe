/*
 * Turns the result codes of local and cloud recording into texts for the user. Results of a
 * recording go to showFinishNotice, errors from onRecordError to a toast of the host.
 * showFinishNotice closes the notice before it, makes a new one and starts the single-shot timer,
 * whose timeout runs closeFinishNotice, so one notice at most is on screen.
 */
#include "meetingrecordnotices.h"

#include <logging.h>
#include <recordfinishnotice.h>
#include <uidelay.h>

#include <QWidget>

namespace {

constexpr int kRecordNoticeMs = 3000;

} // namespace

MeetingRecordNotices::MeetingRecordNotices(MeetingRecordNoticesHost *host)
    : m_host(host)
{
    m_timer.setSingleShot(true);
    // The timer is a member and ends with this object, so the lambda cannot run after it.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { closeFinishNotice(); });
}

QString MeetingRecordNotices::cloudRecordIdleText(int err)
{
    switch (err) {
    case 0:
        return tr("录制完成，录制视频已保存到云会议室管理员的文件夹中");
    case 3901:
        return tr("录制参数错误");
    case 3902:
        return tr("没有录制权限");
    case 3903:
        return tr("云会议室不属于任何企业，无法录制");
    case 3904:
        return tr("录制的存储空间已满，您无法开始录制");
    case 3905:
        return tr("云会议室存储空间已满，不能再发起录制");
    case 3906:
        return tr("所属部门的云会议室存储空间已满，不能再发起录制");
    case 3907:
        return tr("所属企业的云会议室存储空间已满，不能再发起录制");
    default:
        return tr("未知原因，无法发起录制");
    }
}

QString MeetingRecordNotices::recordErrorText(int code)
{
    switch (code) {
    case 639:
        return tr("云会议室存储空间已满，不能再发起录制");
    case 640:
        return tr("所属部门的云会议室存储空间已满，不能再发起录制");
    case 641:
        return tr("所属企业的云会议室存储空间已满，不能再发起录制");
    case 3903:
        return tr("云会议室不属于任何单位，无法录制");
    case 3904:
        return tr("录制的存储空间已满，录制服务暂时不可用");
    default:
        return QString();
    }
}

void MeetingRecordNotices::onLocalRecordResult(bool isSuccess, int code)
{
    if (code != 0 || !isSuccess) {
        logMessage("UI", 2, "%s Local Recording error code: %d", "MeetingWindow::onLocalRecordResult", code);
        return;
    }
    showFinishNotice(tr("本地录制视频已保存指定文件夹"));
}

void MeetingRecordNotices::onCloudRecordIdle(int err, const QString &reason)
{
    logMessage("UI", 2, "%s", "MeetingWindow::on_sigHandleCloudRecordIdleState");
    // A reason sent with the event wins; the code is looked up only when the reason is empty.
    showFinishNotice(reason.isEmpty() ? cloudRecordIdleText(err) : reason);
}

void MeetingRecordNotices::onRecordError(int code)
{
    // The other codes carry no text the user could act on: no empty toast.
    const QString text = recordErrorText(code);
    if (!text.isEmpty())
        m_host->recordNoticesToast(text);
}

void MeetingRecordNotices::showFinishNotice(const QString &text)
{
    closeFinishNotice();
    m_notice = new recordFinishNotice(nullptr);
    // The notice deletes itself on close. m_notice is a QPointer and turns null by itself when the
    // notice goes before the timer has run out.
    m_notice->setAttribute(Qt::WA_DeleteOnClose);
    m_notice->setText(text);
    m_notice->showBelow(m_host->recordNoticesWindow(), m_host->recordNoticesTitleBarHeight());
    m_timer.start(uiDelayMs(kRecordNoticeMs));
}

void MeetingRecordNotices::closeFinishNotice()
{
    m_timer.stop();
    if (m_notice)
        m_notice->close();
    m_notice = nullptr;
}

recordFinishNotice *MeetingRecordNotices::finishNotice() const
{
    return m_notice;
}

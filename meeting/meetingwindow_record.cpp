// The record button's states, the recording context, and the notices that recording results bring.
#include "meetingnotifywidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <cachekeys.h>
#include <guithread.h>
#include <logging.h>
#include <meetingsettings.h>
#include <ovaicaptionhandler.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovtoast.h>
#include <ovtoolbar.h>
#include <ovtoolbarbuttontype.h>
#include <ovtoolbarcontroller.h>
#include <recordfinishnotice.h>

#include <QTimer>

namespace {

constexpr int kRecordNoticeMs = 3000;

QString cloudRecordIdleText(int err)
{
    switch (err) {
    case 0:
        return MeetingWindow::tr("录制完成，录制视频已保存到云会议室管理员的文件夹中");
    case 3901:
        return MeetingWindow::tr("录制参数错误");
    case 3902:
        return MeetingWindow::tr("没有录制权限");
    case 3903:
        return MeetingWindow::tr("云会议室不属于任何企业，无法录制");
    case 3904:
        return MeetingWindow::tr("录制的存储空间已满，您无法开始录制");
    case 3905:
        return MeetingWindow::tr("云会议室存储空间已满，不能再发起录制");
    case 3906:
        return MeetingWindow::tr("所属部门的云会议室存储空间已满，不能再发起录制");
    case 3907:
        return MeetingWindow::tr("所属企业的云会议室存储空间已满，不能再发起录制");
    default:
        return MeetingWindow::tr("未知原因，无法发起录制");
    }
}

QString recordErrorText(int code)
{
    switch (code) {
    case 639:
        return MeetingWindow::tr("云会议室存储空间已满，不能再发起录制");
    case 640:
        return MeetingWindow::tr("所属部门的云会议室存储空间已满，不能再发起录制");
    case 641:
        return MeetingWindow::tr("所属企业的云会议室存储空间已满，不能再发起录制");
    case 3903:
        return MeetingWindow::tr("云会议室不属于任何单位，无法录制");
    case 3904:
        return MeetingWindow::tr("录制的存储空间已满，录制服务暂时不可用");
    default:
        return QString();
    }
}

} // namespace

void MeetingWindow::on_sigSetMeetingwindowRecordAction(const QString &type, bool flag)
{
    mustBeOnGuiThread("MeetingWindow::on_sigSetMeetingwindowRecordAction");
    if (type == QLatin1String("resetRecordButtonStateToNormalDisabled") ||
        type == QLatin1String("resetRecordButtonStateToSelected") ||
        type == QLatin1String("resetRecordButtonStateToNormal")) {
        m_recordButtonState = type;
        applyRecordButtonState(type);
    } else if (type == QLatin1String("realCloseMeeting")) {
        _realCloseMeeting(flag);
    } else if (type == QLatin1String("refreshToolBarPolicy")) {
        refreshToolBarPolicy(flag);
    } else if (type == QLatin1String("LocalRecordStatusChanged")) {
        if (flag)
            m_notifyWidget->showNotify(MeetingNotifyWidget::Notify_LocalRecording);
        else
            m_notifyWidget->hideNotify(MeetingNotifyWidget::Notify_LocalRecording);
    }
}

// The bottom toolbar's half of a record-button state; the share toolbar takes its half when it exists.
void MeetingWindow::applyRecordButtonState(const QString &state)
{
    if (state == QLatin1String("resetRecordButtonStateToNormalDisabled")) {
        m_toolBarController->setRecordIdle(true);
        m_toolBarController->setRecordButtonActive(false);
    } else if (state == QLatin1String("resetRecordButtonStateToSelected")) {
        m_toolBarController->setRecordIdle(false);
    } else if (state == QLatin1String("resetRecordButtonStateToNormal")) {
        m_toolBarController->setRecordIdle(true);
        m_toolBarController->setRecordButtonActive(true);
    }
    applyShareToolbarRecordState();
}

void MeetingWindow::refreshToolBarPolicy(bool keepShown)
{
    OvToolBar *bar = m_toolBarController->bar();
    if (!bar)
        return;
    const bool held = keepShown || (m_moreMenu && m_moreMenu->isVisible()) ||
                      (m_captionHandler && m_captionHandler->isCaptionMenuVisible()) ||
                      !m_toolBarController->testStateFlag(1);
    if (held)
        bar->setDisplayMode(1);
    else
        bar->setDisplayMode(OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true) ? 1 : 0);
}

void MeetingWindow::setRecordVisilbe()
{
    m_moreMenu->applyViewConfig(dataProvider()->viewConfig());
    const bool visible = dataProvider()->viewConfig().recordBtnVisible;
    if (visible == dataProvider()->previousViewConfig().recordBtnVisible)
        return;
    logMessage("UI", 2, "%s, bVisible: %d", "MeetingWindow::setRecordVisilbe", visible);
    m_toolBarController->setRecordButtonHidden(!visible);
}

RecordingContext MeetingWindow::recordingContext()
{
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    QWidget *over = OvContainerWidget::containerOf(this);
    QWidget *parent = over ? over : this;
    RecordingContext context;
    context.canvas = QRect(QPoint(0, 0), m_ui->video_holder->size());
    context.onHold = call.conf.onHold;
    context.isContentSponsor = dataProvider()->shareState().localShareKind == 2;
    context.isMyMeetingRoom = m_engine->isMyMeetingRoom(call.number);
    context.anchorPos = QPoint(toolbarAnchorX(OvToolBarButtonTypeRecord, parent),
                               parent->height() - contentsMargins().bottom() - 56);
    context.dialogParent = parent;
    return context;
}

void MeetingWindow::onLocalRecordResult(bool isSuccess, RookSDK::OvLocalRecordErrorType code, const QString &,
                                        const QString &)
{
    mustBeOnGuiThread("MeetingWindow::onLocalRecordResult");
    if (code != 0 || !isSuccess) {
        logMessage("UI", 2, "%s Local Recording error code: %d", "MeetingWindow::onLocalRecordResult",
                   int(code));
        return;
    }
    showRecordFinishNotice(tr("本地录制视频已保存指定文件夹"));
}

void MeetingWindow::on_sigHandleCloudRecordIdleState(int err, const QString &reason)
{
    logMessage("UI", 2, "%s", "MeetingWindow::on_sigHandleCloudRecordIdleState");
    showRecordFinishNotice(reason.isEmpty() ? cloudRecordIdleText(err) : reason);
}

void MeetingWindow::onCloudRecordResponse(int state)
{
    m_notifyWidget->onRecordStateChanged(state);
}

void MeetingWindow::onSRecordErrorRecvdata(int code)
{
    // The other codes carry no text the user could act on: no empty toast.
    const QString text = recordErrorText(code);
    if (!text.isEmpty())
        showToastOverBanner(text);
}

// A newer notice replaces the one on screen, which is closed first.
void MeetingWindow::showRecordFinishNotice(const QString &text)
{
    closeRecordFinishNotice();
    m_recordFinishNotice = new recordFinishNotice(nullptr);
    m_recordFinishNotice->setAttribute(Qt::WA_DeleteOnClose);
    m_recordFinishNotice->setText(text);
    m_recordFinishNotice->showBelow(this, m_ui->titlebar->height());
    if (!m_recordNoticeTimer) {
        m_recordNoticeTimer = new QTimer(this);
        m_recordNoticeTimer->setSingleShot(true);
        connect(m_recordNoticeTimer, &QTimer::timeout, this, &MeetingWindow::closeRecordFinishNotice);
    }
    m_recordNoticeTimer->start(kRecordNoticeMs);
}

void MeetingWindow::closeRecordFinishNotice()
{
    if (m_recordNoticeTimer)
        m_recordNoticeTimer->stop();
    if (m_recordFinishNotice)
        m_recordFinishNotice->close();
    m_recordFinishNotice = nullptr;
}

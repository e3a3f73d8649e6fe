// The record button's states, the recording context, and the notices that recording results bring.
#include "meetingcallroad.h"
#include "meetingnotifywidget.h"
#include "meetingshare.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"
#include "meetingwindowhosts.h"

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

void MeetingWindow::on_sigSetMeetingwindowRecordAction(const QString &type, bool flag)
{
    mustBeOnGuiThread("MeetingWindow::on_sigSetMeetingwindowRecordAction");
    if (type == QLatin1String("resetRecordButtonStateToNormalDisabled") ||
        type == QLatin1String("resetRecordButtonStateToSelected") ||
        type == QLatin1String("resetRecordButtonStateToNormal")) {
        m_recordButtonState = type;
        applyRecordButtonState(type);
    } else if (type == QLatin1String("realCloseMeeting")) {
        m_callRoad->realCloseMeeting(flag);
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
    m_share->applyShareToolbarRecordState();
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
    m_recordNotices->onLocalRecordResult(isSuccess, int(code));
}

void MeetingWindow::on_sigHandleCloudRecordIdleState(int err, const QString &reason)
{
    m_recordNotices->onCloudRecordIdle(err, reason);
}

void MeetingWindow::onCloudRecordResponse(int state)
{
    m_notifyWidget->onRecordStateChanged(state);
}

void MeetingWindow::onSRecordErrorRecvdata(int code)
{
    m_recordNotices->onRecordError(code);
}

// The record button's states, the recording context, and the notices that recording results bring.
#include "meetingcallroad.h"
#include "meetingnotifywidget.h"
#include "meetingrecordnotices.h"
#include "meetingtoolbars.h"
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
    m_toolbars->onRecordAction(type, flag);
}

RecordingContext MeetingWindow::recordingContext()
{
    // One copy of the call's facts serves both the hold flag and the room check, so the two
    // describe the same call.
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    // When no container is found the window itself stands in, so the anchor and the dialogs have a
    // parent either way.
    QWidget *over = OvContainerWidget::containerOf(this);
    QWidget *parent = over ? over : this;
    RecordingContext context;
    // The rectangle starts at 0,0, so it is in the video holder's own coordinates, not the
    // window's.
    context.canvas = QRect(QPoint(0, 0), m_ui->video_holder->size());
    context.onHold = call.conf.onHold;
    // Only the value 2 sets the flag; every other share kind leaves it false.
    context.isContentSponsor = dataProvider()->shareState().localShareKind == 2;
    context.isMyMeetingRoom = m_engine->isMyMeetingRoom(call.number);
    // The height counts down from the top of the parent, while the margin is this window's own
    // even when the parent is the container: a parent 628 high with a bottom margin of 8 gives y =
    // 628 - 8 - 56 = 564.
    context.anchorPos = QPoint(m_toolbars->anchorX(OvToolBarButtonTypeRecord, parent),
                               parent->height() - contentsMargins().bottom() - 56);
    context.dialogParent = parent;
    return context;
}

// The recording manager re-emits the engine's result unchanged; the notices take the code as a number.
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
    // This state goes to the notify widget, not to the record notices that take the other
    // recording results.
    m_notifyWidget->onRecordStateChanged(state);
}

void MeetingWindow::onSRecordErrorRecvdata(int code)
{
    m_recordNotices->onRecordError(code);
}

// Host control's reports: each goes to the window's host-control component.
#include "meetinghostcontrol.h"
#include "meetingwindow.h"

#include <guithread.h>

void MeetingWindow::onQueryMeetingConlictInfo(const MeetingConflictInfo &info)
{
    m_hostControl->onQueryMeetingConlictInfo(info);
}

void MeetingWindow::onEndConlictMeeting(int code)
{
    m_hostControl->onEndConlictMeeting(code);
}

void MeetingWindow::onMeetingControlMuteChange(const QString &operation)
{
    m_hostControl->onMeetingControlMuteChange(operation);
}

void MeetingWindow::onSgUnmuteAction(const QVariantMap &info)
{
    // The thread check stands before the forward, so it runs ahead of anything the component does
    // with the map.
    mustBeOnGuiThread("MeetingWindow::onSgUnmuteAction");
    m_hostControl->onSgUnmuteAction(info);
}

void MeetingWindow::onMeetingControlMuteResult(int code)
{
    m_hostControl->onMeetingControlMuteResult(code);
}

void MeetingWindow::meetingControlVideoMuteAction(const MeetingCameraOrder &operation)
{
    m_hostControl->meetingControlVideoMuteAction(operation);
}

// The leading number is dropped: the component gets the statuses alone, so two reports that differ
// only in that number look the same to it.
void MeetingWindow::onSyncMuteStatus(int, const QVector<MeetingMuteStatus> &statuses)
{
    m_hostControl->onSyncMuteStatus(statuses);
}

// Here too the number stays behind and only the request goes on.
void MeetingWindow::onInformationResult(int, const ApplyRequestInfo &request)
{
    m_hostControl->onInformationResult(request);
}

// Two flags of the same type go on in the same order. Swapping them would still compile, so keep
// isHost first and state second on both sides.
void MeetingWindow::onHostOrCochairResult(bool isHost, bool state)
{
    m_hostControl->onHostOrCochairResult(isHost, state);
}

// The result number is not passed on, so the component gets the same call for 0 as for any other
// value and cannot tell the outcomes apart by it.
void MeetingWindow::onGetMeetingControlConfigResult(int)
{
    m_hostControl->onGetMeetingControlConfigResult();
}

void MeetingWindow::on_sigMeetingInvitedPermission(bool isPermission)
{
    m_hostControl->onMeetingInvitedPermission(isPermission);
}

void MeetingWindow::onBreakoutGroups(bool named, const OvBreakoutGroupNotice &notice)
{
    m_hostControl->onBreakoutGroups(named, notice);
}

void MeetingWindow::onGroupCallIds(const QString &meetingId, const QString &number)
{
    m_hostControl->onGroupCallIds(meetingId, number);
}

void MeetingWindow::onMeetingControlNameChangable(const QString &meetingId, bool isChangable)
{
    m_hostControl->onMeetingControlNameChangable(meetingId, isChangable);
}

void MeetingWindow::onModifyUserNameInMeetingResult(int code)
{
    m_hostControl->onModifyUserNameInMeetingResult(code);
}

void MeetingWindow::onMeetingControlEnableSort(const QString &meetingId)
{
    m_hostControl->onMeetingControlEnableSort(meetingId);
}

// An empty list is forwarded like a full one; nothing is filtered or kept here.
void MeetingWindow::onGetSensitiveWords(const QStringList &words)
{
    m_hostControl->onGetSensitiveWords(words);
}

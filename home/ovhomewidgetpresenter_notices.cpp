// The home presenter's notices: the engine's and the pages' reports reach the notices directly; the scheduled
// events also light the meetings page.

#include "ovhomenotices.h"
#include "ovhomewidget_meeting.h"
#include "ovhomewidgetpresenter.h"

#include <engineconnect.h>
#include <h5manager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

// Copies an engine event into the notice type: the times are taken as they are, the text fields
// are converted from UTF-8. It is static and uses no member, so it can be called without a
// presenter.
ScheduleMeetingNotice OvHomeWidgetPresenter::scheduleNoticeFrom(const RookSDK::OvScheduleMeetingInfo &info)
{
    ScheduleMeetingNotice notice;
    notice.startTime = info.startTime;
    notice.endTime = info.endTime;
    notice.title = RookSdkConvert::fromUtf8(info.title);
    notice.meetingNumber = RookSdkConvert::fromUtf8(info.meetingNumber);
    notice.scheduleId = RookSdkConvert::fromUtf8(info.scheduleId);
    notice.organizer = RookSdkConvert::fromUtf8(info.organizer);
    return notice;
}

// The notices object is the receiver, so these connections end with it. _notices must be set
// before this runs, because its raw pointer is captured here.
void OvHomeWidgetPresenter::connectNotices(H5Manager *links)
{
    OvHomeNotices *notices = _notices.get();
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigScheduleMeetingNotification, notices,
                    "OvHomeNotices::showScheduleNotice",
                    [notices](const RookSDK::OvScheduleMeetingInfo &info) {
                        notices->showScheduleNotice(scheduleNoticeFrom(info));
                    });
    connectEngine(m_adaptor, &RookSdkAdaptor::sigReceiveNotificationMsg, notices,
                  &OvHomeNotices::onReceiveNotificationMsg);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigGetUnreadNotificationMsgsCountResponse, notices,
                  &OvHomeNotices::onUnreadNotificationMsgsCountResponse);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigNearExpiredVodNotice, notices,
                  &OvHomeNotices::onNearExpiredVodNotice);
    connect(links, &H5Manager::sigAnnouncementWebHeight, notices, &OvHomeNotices::onAnnouncementWebHeight);
    connect(links, &H5Manager::sigOpenNotificationCenter, notices, &OvHomeNotices::onOpenNotificationCenter);
}

// Like the three getters after it, this needs _notices to be set and returns whatever the notices
// hold at the time of the call.
NoticeCenterWeb *OvHomeWidgetPresenter::noticeCenterWindow() const
{
    return _notices->noticeCenterWindow();
}

NoticeCenterWeb *OvHomeWidgetPresenter::announcementWindow() const
{
    return _notices->announcementWindow();
}

ScheduleMeetingDialog *OvHomeWidgetPresenter::scheduleMeetingDialog() const
{
    return _notices->scheduleMeetingDialog();
}

OvDialog *OvHomeWidgetPresenter::vodExpiryDialog() const
{
    return _notices->vodExpiryDialog();
}

void OvHomeWidgetPresenter::onScheduleEvent(RookSDK::OvScheduleEvent event, bool live)
{
    // The page is marked for every kind of scheduled event; it is checked because it can be gone
    // before the presenter.
    if (_meetingPage)
        _meetingPage->setAllMeetingRedPoint();
    // Event 3 with live false closes the notice; event 3 with live true, or event 2, leaves it
    // open.
    if (int(event) == 3 && !live)
        _notices->closeScheduleNotice();
}

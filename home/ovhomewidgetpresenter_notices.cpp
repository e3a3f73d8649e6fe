// The home presenter's notices, upgrade marks and forced logouts: the slots of the engine's, the upgrade
// controller's and the pages' reports, forwarded to the parts that own them, and what those parts ask of
// the presenter.

#include "ovhomejoinroad.h"
#include "ovhomepages.h"
#include "ovhomewebviews.h"
#include "ovhomewidget.h"
#include "ovhomewidget_meeting.h"
#include "ovhomewidgetpresenter.h"

#include <dialogcontext.h>
#include <ovmeetingwindow.h>
#include <ovsettingspage.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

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

void OvHomeWidgetPresenter::onReceiveNotificationMsg(const QString &jsonStr)
{
    _notices->onReceiveNotificationMsg(jsonStr);
}

void OvHomeWidgetPresenter::onUnreadNotificationMsgsCountResponse(int unreadNum, const QString &jsonStr)
{
    _notices->onUnreadNotificationMsgsCountResponse(unreadNum, jsonStr);
}

void OvHomeWidgetPresenter::onAnnouncementWebHeight(int height)
{
    _notices->onAnnouncementWebHeight(height);
}

void OvHomeWidgetPresenter::onNoticeChange()
{
    _notices->onNoticeChange();
}

void OvHomeWidgetPresenter::onOpenNotificationCenter()
{
    _notices->onOpenNotificationCenter();
}

void OvHomeWidgetPresenter::scheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &meetingModel)
{
    _notices->showScheduleNotice(scheduleNoticeFrom(meetingModel));
}

void OvHomeWidgetPresenter::onScheduleEvent(RookSDK::OvScheduleEvent event, bool live)
{
    if (_meetingPage)
        _meetingPage->setAllMeetingRedPoint();
    if (int(event) == 3 && !live)
        _notices->closeScheduleNotice();
}

void OvHomeWidgetPresenter::onNearExpiredVodNotice(const QString &name, int count, int cleanDays)
{
    _notices->onNearExpiredVodNotice(name, count, cleanDays);
}

bool OvHomeWidgetPresenter::isMeetingRunning() const
{
    return m_joinRoad->meetingWindow();
}

void OvHomeWidgetPresenter::startScheduledMeeting(const QString &number, const QString &scheduleId)
{
    m_joinRoad->startScheduledMeeting(number, scheduleId);
}

void OvHomeWidgetPresenter::openAllMeetings(const QString &scheduleId)
{
    m_webViews->showMyMeetings(scheduleId);
}

void OvHomeWidgetPresenter::openExpiringRecordings()
{
    if (_homeWidget)
        m_webViews->showFolder(true);
}

void OvHomeWidgetPresenter::requestUnreadNoticeCount()
{
    m_adaptor->getUnreadNotificationMsgsCount();
}

void OvHomeWidgetPresenter::answerExpiryReminder(bool acknowledged, bool notThisWeek, bool viewDetails)
{
    m_adaptor->nearExpireVodNoticeRequest(acknowledged, notThisWeek, viewDetails);
}

void OvHomeWidgetPresenter::onUpgradeVersionCheckResult(bool isNeedUpgrad)
{
    _upgradeMarks->onUpgradeVersionCheckResult(isNeedUpgrad);
}

void OvHomeWidgetPresenter::onShowUpgradTipsView(bool bShow)
{
    _upgradeMarks->onShowUpgradTipsView(bShow);
}

void OvHomeWidgetPresenter::onLoadUpgradeState(bool close)
{
    _upgradeMarks->onLoadUpgradeState(close);
}

void OvHomeWidgetPresenter::onPopUpUpgradeDialog(bool isNeedUpgrad, const QString &version)
{
    _upgradeMarks->onPopUpUpgradeDialog(isNeedUpgrad, version);
}

void OvHomeWidgetPresenter::onDownloadState(int state)
{
    _upgradeMarks->onDownloadState(state);
}

void OvHomeWidgetPresenter::showDetailUpgradeDialog()
{
    _upgradeMarks->showDetailUpgradeDialog();
}

void OvHomeWidgetPresenter::setUpgradeMarks(bool on)
{
    if (_settingsPage)
        _settingsPage->showNewVersion(on);
    if (_homeWidget)
        _homeWidget->setSettingHasMessage(on);
}

void OvHomeWidgetPresenter::coverHome()
{
    if (_homeWidget)
        _homeWidget->showCoverView();
}

void OvHomeWidgetPresenter::onKeepAliveTimeOut()
{
    _forcedLogout->onKeepAliveTimeOut();
}

void OvHomeWidgetPresenter::onUserFullInfoError()
{
    _forcedLogout->onUserFullInfoError();
}

void OvHomeWidgetPresenter::onkicKout(int code)
{
    _forcedLogout->onkicKout(code);
}

void OvHomeWidgetPresenter::endMeetingForLogout()
{
    m_joinRoad->endForLogout();
}

void OvHomeWidgetPresenter::releaseHome()
{
    if (_settingsPage)
        _settingsPage->close();
    if (_homeWidget)
        _homeWidget->close();
    deleteLater();
}

void OvHomeWidgetPresenter::engineLogout()
{
    m_adaptor->logout();
}

void OvHomeWidgetPresenter::clearCallHistory()
{
    m_adaptor->clearCallHestoryList();
}

void OvHomeWidgetPresenter::resetUserInfo()
{
    m_adaptor->reUserInfo();
}

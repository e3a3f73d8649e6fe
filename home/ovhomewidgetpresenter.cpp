#include "ovhomewidgetpresenter.h"

#include "homeresources.h"
#include "ovhomewidget.h"
#include "ovhomewidget_meeting.h"

#include <cachekeys.h>
#include <guithread.h>
#include <logging.h>
#include <ovcache.h>
#include <ovoutlookservice.h>
#include <rooksdkadaptor.h>

OvHomeWidgetPresenter::OvHomeWidgetPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::OvHomeWidgetPresenter");
    m_homeWidget = new OvHomeWidget;
    m_meetingPage = new OvHomeWidget_Meeting(nullptr, this);
    m_homeWidget->insertPage(m_meetingPage, 0);
    m_homeWidget->setCurrentPage(0);
    m_meetingPage->setLeftMenuItems(defaultLeftMenuItems());
    connect(m_homeWidget, &OvHomeWidget::sigToMax, m_meetingPage, &OvHomeWidget_Meeting::setToMax);
    connect(m_homeWidget, &OvHomeWidget::sigResumedFromDormancy, this,
            &OvHomeWidgetPresenter::onResumedFromDormancy);

    connect(m_adaptor, &RookSdkAdaptor::sigUserProfileChanged, this,
            &OvHomeWidgetPresenter::onUserInfoChanged);
    connect(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
            &OvHomeWidgetPresenter::onUserInfoChanged);
    connect(m_adaptor, &RookSdkAdaptor::sigUserNameChanged, this, &OvHomeWidgetPresenter::onUserInfoChanged);
    connect(m_adaptor, &RookSdkAdaptor::sigMeetingRoomConfig, this,
            &OvHomeWidgetPresenter::onUserInfoChanged);
    onUserInfoChanged();

    OvOutLookService *outlook = OvOutLookService::instance();
    outlook->loadSchedulePage();
    connect(outlook, &OvOutLookService::startMeeting, this, &OvHomeWidgetPresenter::onOutlookStartMeeting);
}

OvHomeWidgetPresenter::~OvHomeWidgetPresenter()
{
    if (m_homeWidget)
        m_homeWidget->deleteLater();
}

OvHomeWidget *OvHomeWidgetPresenter::homeWindow() const
{
    return m_homeWidget;
}

OvHomeWidget_Meeting *OvHomeWidgetPresenter::meetingPage() const
{
    return m_meetingPage;
}

QList<OvHomeMeetingLeftMenuItemInfo> OvHomeWidgetPresenter::defaultLeftMenuItems()
{
    const auto entry = [](OvHomeMeetingLeftType type, const char *icon, const QString &title, bool expandable,
                          int frameCount, int shadowBlue) {
        OvHomeMeetingLeftMenuItemInfo info;
        info.type = type;
        info.icon = QString::fromLatin1(icon);
        info.title = title;
        info.expandable = expandable;
        info.inGrid = true;
        info.frameCount = frameCount;
        info.shadowBlue = shadowBlue;
        return info;
    };
    return {
        entry(OvHomeMeetingLeftTypeJoin, HomeResources::joinMeetingIcon, tr("加入会议"), false, 13, 0),
        entry(OvHomeMeetingLeftTypeQuick, HomeResources::startMeetingIcon, tr("快速会议"), true, 15, 1),
        entry(OvHomeMeetingLeftTypeSchedule, HomeResources::scheduleMeetingIcon, tr("预约会议"), true, 13, 1),
        entry(OvHomeMeetingLeftTypeShareScreen, HomeResources::shareScreenIcon, tr("共享屏幕"), false, 13, 1),
    };
}

void OvHomeWidgetPresenter::showHomeWindow()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::showHomeWindow");
    if (!m_homeWidget)
        return;
    m_homeWidget->show();
    m_homeWidget->activateWindow();
}

bool OvHomeWidgetPresenter::isMuteDefault(const int &type, bool)
{
    if (type == 0)
        return OvCache::instance()->getBool(cacheKeyMicMuteDefault(), false);
    if (type == 1)
        return OvCache::instance()->getBool(cacheKeyCameraMuteDefault(), false);
    return false;
}

void OvHomeWidgetPresenter::setMuteDefault(const int &type, bool muted)
{
    if (type == 0)
        OvCache::instance()->set(muted, cacheKeyMicMuteDefault());
    else if (type == 1)
        OvCache::instance()->set(muted, cacheKeyCameraMuteDefault());
}

// Starting a meeting from the calendar arrives with the home window.
void OvHomeWidgetPresenter::onOutlookStartMeeting() {}

void OvHomeWidgetPresenter::onUserInfoChanged()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onUserInfoChanged");
    if (!m_homeWidget)
        return;
    m_homeWidget->setUserDisplayName(m_adaptor->displayName.get());
    m_homeWidget->refreshAvatar();
    m_meetingPage->setPersonalRoomNumber(m_adaptor->meetingRoomNumber.get());
}

void OvHomeWidgetPresenter::onResumedFromDormancy()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onResumedFromDormancy");
    m_adaptor->reConnectWsRightNow();
}

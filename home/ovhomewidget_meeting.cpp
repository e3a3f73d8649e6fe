#include "ovhomewidget_meeting.h"

#include "ovhomemeetingleftmenu.h"

#include <cachekeys.h>
#include <logging.h>
#include <ovcache.h>
#include <ovtoast.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QUrl>

OvHomeWidget_Meeting::OvHomeWidget_Meeting(QWidget *parent, OvHomeWidgetMeetingHandler *handler)
    : QWidget(parent)
    , m_handler(handler)
    , m_leftMenu(new OvHomeMeetingLeftMenu)
{
    qRegisterMetaType<OvHomeWidgetMeeting_ClickType>("OvHomeWidgetMeeting_ClickType");
    setObjectName(QStringLiteral("OvHomeWidget_Meeting"));
    auto *layout = new QHBoxLayout(this);
    auto *widget_left = new QWidget(this);
    widget_left->setObjectName(QStringLiteral("widget_left"));
    auto *leftLayout = new QHBoxLayout(widget_left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    m_leftMenu->setFixedSize(345, 512);
    leftLayout->addWidget(m_leftMenu);
    layout->addWidget(widget_left, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    m_leftMenu->setMenuItems({});
    m_leftMenu->setRoomNumberSource([this] { return m_roomNumber; });
    connect(m_leftMenu, &OvHomeMeetingLeftMenu::sigMenuItemClick, this,
            &OvHomeWidget_Meeting::_handleLeftMenuItemClick);
    connect(m_leftMenu, &OvHomeMeetingLeftMenu::sigMenuPopItemClick, this,
            &OvHomeWidget_Meeting::_handleLeftMenuPopItemClick);
}

void OvHomeWidget_Meeting::setLeftMenuItems(const QList<OvHomeMeetingLeftMenuItemInfo> &items)
{
    m_leftMenu->setMenuItems(items);
}

void OvHomeWidget_Meeting::setToMax(bool isToMax)
{
    m_maximized = isToMax;
}

void OvHomeWidget_Meeting::setAllMeetingRedPoint()
{
    OvCache::instance()->set(true, cacheKeyScheduleMeetingRedPoint());
    logMessage("UI", 2, "(redPoint) %s set", "OvHomeWidget_Meeting::setAllMeetingRedPoint");
}

void OvHomeWidget_Meeting::setPersonalRoomNumber(const QString &number)
{
    m_roomNumber = number;
}

int OvHomeWidget_Meeting::clickTypeForEntry(int entryType)
{
    switch (entryType) {
    case OvHomeMeetingLeftTypeJoin:
        return OvHomeWidgetMeeting_JoinMeeting;
    case OvHomeMeetingLeftTypeQuick:
        return OvHomeWidgetMeeting_QuickMeeting;
    case OvHomeMeetingLeftTypeSchedule:
        return OvHomeWidgetMeeting_ScheduleMeeting;
    case OvHomeMeetingLeftTypeShareScreen:
        return OvHomeWidgetMeeting_ShareScreen;
    case OvHomeMeetingLeftTypeHost:
        return OvHomeWidgetMeeting_HostMeeting;
    case OvHomeMeetingLeftTypeLive:
        return OvHomeWidgetMeeting_Live;
    default:
        return -1;
    }
}

int OvHomeWidget_Meeting::clickTypeForPopItem(int popItemType)
{
    switch (popItemType) {
    case 1:
        return OvHomeWidgetMeeting_CopyInvitation;
    case OvLeftMenuPopMenuRoomSettings:
        return OvHomeWidgetMeeting_RoomSettings;
    case OvLeftMenuPopMenuTemplates:
        return OvHomeWidgetMeeting_MeetingTemplates;
    default:
        return -1;
    }
}

void OvHomeWidget_Meeting::_handleLeftMenuItemClick(OvHomeMeetingLeftType type)
{
    if (type == OvHomeMeetingLeftTypeTraining) {
        const QUrl link(m_leftMenu->findMenuItem(type).linkUrl);
        // Only web addresses go to the system browser.
        if (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(link);
        else
            logMessage("UI", 2, "%s training link refused", "OvHomeWidget_Meeting::_handleLeftMenuItemClick");
        return;
    }
    const int click = clickTypeForEntry(type);
    if (click < 0) {
        logMessage("UI", 2, "%s unknown entry %d", "OvHomeWidget_Meeting::_handleLeftMenuItemClick",
                   int(type));
        return;
    }
    emit onClicktype(OvHomeWidgetMeeting_ClickType(click));
}

void OvHomeWidget_Meeting::_handleLeftMenuPopItemClick(OvLeftMenuPopMenuType type)
{
    if (type == OvLeftMenuPopMenuCopyNumber) {
        QGuiApplication::clipboard()->setText(m_roomNumber);
        OvToast::instance()->showToast(this, tr("会议号已复制到剪贴板中"), 0, QString(), 0);
        return;
    }
    if (int(type) == 1)
        OvToast::instance()->showToast(this, tr("邀请信息已复制到剪贴板中"), 0, QString(), 0);
    const int click = clickTypeForPopItem(type);
    if (click < 0) {
        logMessage("UI", 2, "%s unknown item %d", "OvHomeWidget_Meeting::_handleLeftMenuPopItemClick",
                   int(type));
        return;
    }
    emit onClicktype(OvHomeWidgetMeeting_ClickType(click));
}

void OvHomeWidget_Meeting::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
}

#pragma once

#include "ovhomemeetingleftmenudef.h"

#include <QList>
#include <QWidget>

class OvHomeMeetingLeftMenu;
class OvHomeWidgetMeetingHandler;

// Values of OvHomeWidget_Meeting::onClicktype: the function the user asked for.
enum OvHomeWidgetMeeting_ClickType : int {
    OvHomeWidgetMeeting_AllMeetings = 0,
    OvHomeWidgetMeeting_JoinMeeting = 1,
    OvHomeWidgetMeeting_QuickMeeting = 2,
    OvHomeWidgetMeeting_ShareScreen = 3,
    OvHomeWidgetMeeting_HostMeeting = 4,
    OvHomeWidgetMeeting_Live = 5,
    OvHomeWidgetMeeting_RoomSettings = 6,
    OvHomeWidgetMeeting_ScheduleMeeting = 7,
    OvHomeWidgetMeeting_MeetingTemplates = 8,
    OvHomeWidgetMeeting_CopyInvitation = 9,
};
Q_DECLARE_METATYPE(OvHomeWidgetMeeting_ClickType)

// The meetings page (page 0 of the home window) as far as the left menu goes: its entries become requests
// for the presenter, and copying the personal room number happens here. GUI thread only.
class OvHomeWidget_Meeting : public QWidget
{
    Q_OBJECT
public:
    OvHomeWidget_Meeting(QWidget *parent, OvHomeWidgetMeetingHandler *handler);

    void setLeftMenuItems(const QList<OvHomeMeetingLeftMenuItemInfo> &items);
    void setToMax(bool isToMax);
    void setAllMeetingRedPoint();
    // The account's cloud meeting room number, for copying and the quick-meeting drop-down.
    void setPersonalRoomNumber(const QString &number);

    OvHomeMeetingLeftMenu *leftMenu() const { return m_leftMenu; }
    // The request a left-menu entry makes: the click type, or -1 for an entry this page does not handle.
    static int clickTypeForEntry(int entryType);
    static int clickTypeForPopItem(int popItemType);

signals:
    void sigMeetingStart(const QString &callNumber, const QString &scheduleEventId,
                         const QString &displayName);
    void onClicktype(OvHomeWidgetMeeting_ClickType type);
    void onClickScheduleDetail(const QString &meetingID);
    void languageChanged();

public slots:
    void _handleLeftMenuItemClick(OvHomeMeetingLeftType type);
    void _handleLeftMenuPopItemClick(OvLeftMenuPopMenuType type);

protected:
    void changeEvent(QEvent *event) override;

private:
    OvHomeWidgetMeetingHandler *m_handler;
    OvHomeMeetingLeftMenu *m_leftMenu;
    QString m_roomNumber;
    bool m_maximized = false;
};

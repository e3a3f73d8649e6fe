#pragma once

#include "ovhomemeetingleftmenudef.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>

class OvHomeMeetingLeftMenu;
class OvLeftCircualButton;
class QLabel;
class QPushButton;
class QTimer;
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

// One scheduled meeting as the page shows it; times in milliseconds since the epoch.
struct OvHomeScheduleEntry
{
    QString title;
    QString conferenceNumber;
    QString scheduleId;
    qlonglong startTime = 0;
    qlonglong endTime = 0;
};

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
    // Tests replace the clock that decides when the first scheduled meeting has ended.
    void setClock(std::function<QDateTime()> clock);
    QString displayConfName(int row) const;

signals:
    void sigMeetingStart(const QString &callNumber, const QString &scheduleEventId,
                         const QString &displayName);
    void onClicktype(OvHomeWidgetMeeting_ClickType type);
    void onClickScheduleDetail(const QString &meetingID);
    void languageChanged();
    // The scheduled meetings should be asked for again (first one ended, or a schedule change).
    void sigRequestAllMeetings();

public slots:
    void _handleLeftMenuItemClick(OvHomeMeetingLeftType type);
    void _handleLeftMenuPopItemClick(OvLeftMenuPopMenuType type);
    static QString _getDisplayDuring(qlonglong start, qlonglong end);
    void onScheduleMeeting(const QList<OvHomeScheduleEntry> &result);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct ScheduleRow
    {
        QWidget *widget = nullptr;
        QLabel *avatar = nullptr;
        QLabel *name = nullptr;
        QLabel *during = nullptr;
        QPushButton *enter = nullptr;
        QPushButton *more = nullptr;
        OvHomeScheduleEntry entry;
    };
    QWidget *buildScheduleArea();
    ScheduleRow buildScheduleRow(int row);
    void showNoSchedule();
    void setScheduleRowVisible(int row, bool visible);
    void checkScheduleExpired();
    void joinRow(int row);
    void readRedPoint();
    void cancelRedPoint();
    void placeAllMeetingsButton();
    ScheduleRow &scheduleRow(int row) { return row == 1 ? m_row1 : m_row2; }
    const ScheduleRow &scheduleRow(int row) const { return row == 1 ? m_row1 : m_row2; }

    ScheduleRow m_row1;
    ScheduleRow m_row2;
    QLabel *m_labelParticipated = nullptr;
    QLabel *m_labelHistory = nullptr;
    QWidget *m_widget8 = nullptr;
    QTimer *m_expiryTimer = nullptr;
    OvLeftCircualButton *m_allMeetings = nullptr;
    bool m_redPoint = false;
    QList<OvHomeScheduleEntry> m_scheduleList;
    std::function<QDateTime()> m_clock;

    OvHomeWidgetMeetingHandler *m_handler;
    OvHomeMeetingLeftMenu *m_leftMenu;
    QString m_roomNumber;
    bool m_maximized = false;
};

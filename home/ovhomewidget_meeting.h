#pragma once

#include "ovhomemeetingleftmenudef.h"

#include <ovcloudconfiginterface.h>

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class OvHomeMeetingLeftMenu;
class OvHomeWidget_CallRecordItem;
class OvLeftCircualButton;
class OvPopMenu;
class ImageButton;
class QLabel;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QSpacerItem;
class QStandardItemModel;
class QTimer;
class QTreeView;
class SvgLabel;
class OvHomeWidgetMeetingHandler;
struct OvCallRecord;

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

// The meetings page (page 0 of the home window): the left menu, the next two scheduled meetings with their
// join buttons and detail menus, the all-meetings button with its red point, and the recent calls, the
// user's own room once on top. Engine data arrive through the slots; what the user asks for leaves as
// signals. The right column first shows once the scheduled meetings have arrived (or a second has passed
// without them), so the recent calls never jump down under a schedule arriving after them. GUI thread
// only.
class OvHomeWidget_Meeting : public QWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    OvHomeWidget_Meeting(QWidget *parent, OvHomeWidgetMeetingHandler *handler);
    ~OvHomeWidget_Meeting() override;

    void setLeftMenuItems(const QList<OvHomeMeetingLeftMenuItemInfo> &items);
    void setToMax(bool isToMax);
    void setAllMeetingRedPoint();
    // The account's cloud meeting room number, for copying, the quick-meeting drop-down and the history.
    void setPersonalRoomNumber(const QString &number);

    OvHomeMeetingLeftMenu *leftMenu() const { return m_leftMenu; }
    OvHomeWidget_CallRecordItem *callRecordDelegate() const { return m_delegate; }
    QStandardItemModel *callRecordModel() const { return m_model; }
    // The request a left-menu entry makes: the click type, or -1 for an entry this page does not handle.
    static int clickTypeForEntry(int entryType);
    static int clickTypeForPopItem(int popItemType);
    // The invitation link as it goes to the clipboard: everything before the first "?mt=".
    static QString invitationLink(const QString &link);
    // Tests replace the clock that decides when the first scheduled meeting has ended.
    void setClock(std::function<QDateTime()> clock);
    QString displayConfName(int row) const;
    OvPopMenu *scheduleMenu(int row) const;

    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigMeetingStart(const QString &callNumber, const QString &scheduleEventId,
                         const QString &displayName);
    void onClicktype(OvHomeWidgetMeeting_ClickType type);
    void onClickScheduleDetail(const QString &meetingID);
    void languageChanged();
    // The scheduled meetings should be asked for again (first one ended, or a schedule change).
    void sigRequestAllMeetings();
    // The call history should be asked for again (a client configuration or the service switch changed).
    void sigRequestCallHistory();

public slots:
    void onCallHistoryCallback(const QList<OvCallRecord> &records);
    void onItemDoubleClicked(const QModelIndex &index);
    // link: the instant room's meeting link, already converted for this client.
    void onMeetingRoomInfoForInstant(const QString &link);
    static QString _getDisplayDuring(qlonglong start, qlonglong end);
    void onScheduleMeeting(const QList<OvHomeScheduleEntry> &result);
    void _handleLeftMenuItemClick(OvHomeMeetingLeftType type);
    void _handleLeftMenuPopItemClick(OvLeftMenuPopMenuType type);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ScheduleRow
    {
        QWidget *widget = nullptr;
        SvgLabel *avatar = nullptr;
        QLabel *name = nullptr;
        QLabel *during = nullptr;
        QPushButton *enter = nullptr;
        ImageButton *more = nullptr;
        QPointer<OvPopMenu> menu;
        bool menuOpen = false;
        OvHomeScheduleEntry entry;
    };
    QWidget *buildScheduleArea(QWidget *parent);
    ScheduleRow buildScheduleRow(QWidget *parent, int row);
    QWidget *buildHistoryArea(QWidget *parent);
    void retranslateUi();
    void showNoSchedule();
    void revealContent();
    void setScheduleRowVisible(int row, bool visible);
    void checkScheduleExpired();
    void joinRow(int row);
    void readRedPoint();
    void cancelRedPoint();
    void placeAllMeetingsButton();
    void setRowHovered(int row, bool hovered);
    void popScheduleMenu(int row);
    void onScheduleMenuHidden(int row);
    void addCallRecord(bool top, const OvCallRecord &record);
    void removeCallRecord(const QString &number);
    void rebuildCallRecords();
    bool isServiceNumberHidden(const QString &number) const;
    void copyRoomNumber();
    void requestInvitationCopy();
    void invitationCopyTimedOut();
    ScheduleRow &scheduleRow(int row) { return row == 1 ? m_row1 : m_row2; }
    const ScheduleRow &scheduleRow(int row) const { return row == 1 ? m_row1 : m_row2; }

    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    OvHomeWidget_CallRecordItem *m_delegate = nullptr;
    QTreeView *m_callRecords = nullptr;
    QWidget *m_history = nullptr;
    QWidget *m_rightContent = nullptr;
    QList<OvCallRecord> m_callHistory;
    QString m_invitationLink;
    bool m_invitationCopyPending = false;
    // The cloud's "showService188": the customer-service number is listed only when it is "true".
    bool m_showService = false;
    QTimer *m_invitationTimer = nullptr;

    ScheduleRow m_row1;
    ScheduleRow m_row2;
    QLabel *m_labelParticipated = nullptr;
    QLabel *m_labelHistory = nullptr;
    QWidget *m_widget8 = nullptr;
    QSpacerItem *m_historySpacer = nullptr;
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

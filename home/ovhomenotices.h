#pragma once

#include "schedulemeetingnotice.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class NoticeCenterWeb;
class OvDialog;
class OvHomePromptQueue;
class OvHomeWidget;
class ScheduleMeetingDialog;

// What the notices need of the home screen: the window they sit over, the prompts' turns, whether a
// meeting runs, and the roads a notice leads to.
class OvHomeNoticesHost
{
public:
    virtual ~OvHomeNoticesHost() = default;

    virtual OvHomeWidget *homeWindow() const = 0;
    virtual OvHomePromptQueue *promptQueue() const = 0;
    virtual bool isMeetingRunning() const = 0;
    virtual void startScheduledMeeting(const QString &number, const QString &scheduleId) = 0;
    // The all-meetings page, opened at the schedule's details when an id is given.
    virtual void openAllMeetings(const QString &scheduleId) = 0;
    // The cloud folder, where the expiring recordings are.
    virtual void openExpiringRecordings() = 0;
};

// What the notices ask of the engine.
class OvHomeNoticesEngine
{
public:
    virtual ~OvHomeNoticesEngine() = default;

    virtual void requestUnreadNoticeCount() = 0;
    virtual void answerExpiryReminder(bool acknowledged, bool notThisWeek, bool viewDetails) = 0;
};

// The home screen's notices: notification messages and the message-centre badge, the announcement pop-up,
// the message centre and the one-message windows, the scheduled-meeting notice and the recording-expiry
// reminder. While a meeting runs most of it is held and replayed when the meeting ends. Owns its windows,
// made over the host's home window, which must exist at construction. GUI thread only.
class OvHomeNotices : public QObject
{
    Q_OBJECT
public:
    OvHomeNotices(OvHomeNoticesHost *host, OvHomeNoticesEngine *engine);
    ~OvHomeNotices() override;

    NoticeCenterWeb *noticeCenterWindow() const;
    NoticeCenterWeb *announcementWindow() const;
    ScheduleMeetingDialog *scheduleMeetingDialog() const;
    OvDialog *vodExpiryDialog() const;
    // The reminder's text, put together from its translated pieces.
    static QString vodExpiryMessage(const QString &name, int count, int cleanDays);

    void onReceiveNotificationMsg(const QString &jsonStr);
    void onUnreadNotificationMsgsCountResponse(int unreadNum, const QString &jsonStr);
    void onAnnouncementWebHeight(int height);
    void onOpenNotificationCenter();
    void onNoticeChange();
    void showScheduleNotice(const ScheduleMeetingNotice &notice);
    void closeScheduleNotice();
    void onNearExpiredVodNotice(const QString &name, int count, int cleanDays);

    // An incoming call covers the notice windows.
    void hideNoticeWindows();
    // The session ends: every notice window and prompt closes, none stays over the next window.
    void closeAll();
    // At the meeting's end: first the held scheduled-meeting notice, later the held announcement and badge.
    void showHeldScheduleNotice();
    void replayHeldNotices();
    // The home window's show, in two steps around the presenter's own: the scheduled-meeting notice runs
    // again (false: the notices were released meanwhile), then the held badge and a fresh notice.
    bool rerunScheduleNotice();
    void replayOnHomeShown();
    void homeHidden();
    void languageChanged();

protected:
    // The notice button stays lit while the message centre is open.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setNoticeBadge(bool on);
    void postNoticeLater(NoticeCenterWeb *window, const QString &message);
    void showNoticeWindow(NoticeCenterWeb *window);
    void showNoticeWindowLater(NoticeCenterWeb *window);
    void openMessageWindow(const QString &msg);
    void onAnnouncementClosed();
    void showVodExpiryDialog();
    void createVodExpiryDialog();
    void closeVodExpiryDialog();

    OvHomeNoticesHost *m_host;
    OvHomeNoticesEngine *m_engine;
    QPointer<NoticeCenterWeb> _noticeCenterWindow;
    QPointer<NoticeCenterWeb> _announcementWindow;
    QPointer<NoticeCenterWeb> _spareNoticeWindow;
    QPointer<ScheduleMeetingDialog> _scheduleMeetingDialog;
    QPointer<OvDialog> _vodExpiryDialog;
    QList<QPointer<NoticeCenterWeb>> _messageWindows;
    ScheduleMeetingNotice _pendingScheduleMeeting;
    QString _pendingPopupMessage;
    int _queuedPopupCount = 0;
    QString _vodFileName;
    int _vodFileCount = 0;
    int _vodCleanDays = 0;
    bool _firstUnreadResponse = true;
    bool _recheckNoticesAfterMeeting = false;
    bool _announcementPending = false;
    bool _noticeBadgePending = false;
    bool _scheduleNoticePending = false;
    bool _homeHidden = false;
    bool _vodAcknowledged = false;
    bool _vodNotThisWeek = false;
    bool _vodViewDetails = false;
};

#pragma once

#include <ovpendingawake.h>
#include <schedulemeetingnotice.h>

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class CompereWindow;
class OvMeetingWindow;
class QEvent;
class RookSdkAdaptor;
namespace RookSDK {
struct OvCallInfo;
struct OvCallStateInfo;
struct OvClientConfigResult;
struct OvCloudMeetingRoomResult;
struct OvMeetingRoomInfoForInstant;
struct OvScheduleMeetingInfo;
enum OvKickOutReason : std::int32_t;
enum OvScheduleEvent : std::int32_t;
} // namespace RookSDK

// What the older home window's presenter asks of its window: the join page's boxes, the host page's
// host-control window, and the window's own steps around a meeting. The window implements it.
class HomeWidgetView
{
public:
    virtual ~HomeWidgetView() = default;

    // The join page's camera and mute boxes: the mute flags of a call started from home.
    virtual bool isCameraBoxChecked() const = 0;
    virtual bool isMuteBoxChecked() const = 0;
    virtual void hideHome() = 0;
    virtual bool isHomeVisible() const = 0;
    // Shows the home window normally and activates it.
    virtual void bringHomeUp() = 0;
    virtual bool isSystemDormancy() const = 0;

    virtual CompereWindow *hostPageCompereWindow() const = 0;
    virtual bool isHostPageCompereVisible() const = 0;
    virtual void hideHostPageCompere() = 0;
    virtual void releaseHostPageCompere() = 0;
    virtual void closeHostPageCompere() = 0;

    // A call arrives: notice windows and the removed prompt go, the audio tests stop.
    virtual void callArriving() = 0;
    // A call ended somewhere (state 2): the live window and the removed prompt go.
    virtual void callEnded() = 0;
    // The window's part of a meeting's end: shown (or minimised while the system sleeps), its guides,
    // toasts and prompts for the reason, the join number cleared.
    virtual void meetingEnded(const QString &reason, bool minimise) = 0;
    // Notices held back during the meeting are offered now.
    virtual void replayMeetingNotices() = 0;
    virtual void showToast(const QString &text) = 0;
    // The user's own meeting room is known; firstTime: the adaptor had none cached before.
    virtual void showOwnRoom(const QString &number, bool firstTime) = 0;
    virtual void showInstantRoom(const QString &infoText, const QString &meetingId, const QString &link,
                                 const QString &number, const QString &password, const QString &dialNumber,
                                 const QString &voiceEntry, const QString &otherDialNumber) = 0;
    virtual void showScheduleNotice(const ScheduleMeetingNotice &notice) = 0;
    virtual void closeScheduleNotice() = 0;
    // The account-status prompts: 201 admin reset, 202 stronger password, 203 expiry.
    virtual void showAccountPrompt(int status) = 0;
    // The live page's entry becomes current after a live broadcast.
    virtual void showLiveEntry() = 0;
    // Closes the home window and deletes it later, with this presenter.
    virtual void releaseHome() = 0;
};

// The engine side of the older home window: starts one meeting at a time from the pages, links, wake-up
// events and invitations, takes it back at its end, offers the resume of a meeting that ended abnormally,
// follows the account status and hands back to the start-up window on every sign-out road. The window
// owns it. GUI thread only; the adaptor's signals arrive queued.
class HomeWidgetPresenter : public QObject
{
    Q_OBJECT
public:
    // Makes the meeting window for a start (window mode true: content only).
    using MeetingWindowFactory = std::function<OvMeetingWindow *(bool windowMode)>;
    // Shows a new start-up window; reason -1 none, else the kick-out reason it explains.
    using LoginFactory = std::function<void(int reason)>;

    // A null adaptor: the process-wide one.
    HomeWidgetPresenter(RookSdkAdaptor *adaptor, HomeWidgetView *view, QObject *parent = nullptr);
    HomeWidgetPresenter(RookSdkAdaptor *adaptor, HomeWidgetView *view, MeetingWindowFactory meetingWindows,
                        LoginFactory logins, QObject *parent = nullptr);
    ~HomeWidgetPresenter() override;

    OvMeetingWindow *meetingWindow() const;
    CompereWindow *compereWindow() const;
    bool isLogoutPending() const { return m_pendingLogout; }
    bool isUploadLogOnEnd() const { return m_uploadLogOnEnd; }
    QString roomNumber() const { return m_roomNumber; }
    // The kick-out reason the start-up window explains: 0 signed in elsewhere, 1 any other code.
    static int kickOutReasonFor(int code);

    // What the window needs of the engine, so that it never reaches the adaptor itself
    // The window's opening requests: room, client configuration, history, notices, reminders, modules.
    void requestStartUp();
    QString contactsAddress() const;
    QString folderAddress() const;
    QString liveListAddress() const;
    // The account text that admits the recording entry; empty: no recording.
    QString recordingAccount() const;
    bool isManagementAllowed() const;
    QString securityKey() const;
    bool digitalHumanCanUse() const;
    int userId() const;
    void requestLatestMeeting();
    void setPreviewFlip(bool flip);
    void reconnectNow();
    void enableAudioDump();
    void requestUnreadNoticeCount();
    void answerExpiryReminder(bool iKnow, bool notThisWeek, bool viewDetails);

signals:
    // The engine's reports the window shows, passed on from the adaptor.
    void clientConfigChanged(const RookSDK::OvClientConfigResult &result);
    void virtualBackgroundAllowed(bool canUse);
    void notificationReceived(const QString &jsonStr);
    void unreadNoticeCount(int unreadNum, const QString &jsonStr);
    void expiringRecordings(const QString &name, int count, int cleanDays);
    void scheduleEvent(RookSDK::OvScheduleEvent event, bool live);
    // The signed-in account's profile (name, picture) changed.
    void userProfileChanged();

public slots:
    void onStartMeeting(const QString &callNumber);
    void onStartScheduleMeeting(const QString &callNumber, const QString &sceduleEventId);
    void onStartMyMeeting(const QString &callNumber, const QString &sceduleEventId, const QString &startTime);
    void onAddressMeeting(const QString &callNumber, const QString &sceduleEventId, const QString &pwd,
                          const QString &startTime = QString());
    // type 0 starts; 1 reports that the share could not start; others are ignored.
    void onStartShareScreenMeeting(const QString &callNUmber, int type);
    void onStartMeetingFromMyLive(const QString &callNumber, const QString &liveId,
                                  const QString &liveManagerUrl);
    void onInvitedToMeeting(const QString &callNumber, const QString &name);
    void onCompereStart(const QString &scheduledMeetingId, const QString &meetingNum, const QString &name);
    void onMyLiveOpenMeetingControl(const QString &requestUrl);
    void onHostMeetingUrl(const QString &url);
    void onConfStateChanged(const RookSDK::OvCallStateInfo &state);
    void onMeetingEnd(const QString &reason);
    void onLiveEnd();
    void onConfConfigCallback(const RookSDK::OvCloudMeetingRoomResult &result);
    void onMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info);
    void onCallInvited(const RookSDK::OvCallInfo &info);
    void scheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &info);
    void onUserAcceptSchemeMeeting();
    void autoUplodAudioLog();
    void onUplogCallback(bool isSuccess);
    // The wake-up event of the typed bus; kept until handleAwakeEvent consumes it.
    void onAwakeEvent(QEvent *event);
    void handleAwakeEvent();
    void meetingResume();

    void onAccountStatusDidUpdated(const RookSDK::OvClientConfigResult &accountStatus);
    void onkicKout(int code);
    void onKeepAliveTimeOut();
    void onGetUserFullInfoError();
    void onLogout();
    // The admin-reset and stronger-password prompts sign out through here.
    void signOutFromPrompt();
    void returnToLogin();

private:
    // Releases the host-control window and makes the meeting window when there is none.
    void prepare();
    bool ensureMeetingWindow(bool windowMode);
    void wire();
    void releaseCompereWindow();
    void watchHostMeetingUrl();
    void dropPendingAwakeEvent();
    QString passwordFor(const QString &callNumber, const QString &otherwise) const;
    void call(const QString &number, const QString &name, const QString &password, bool videoMute,
              bool audioMute, const QString &liveId, const QString &scheduleId, int callMode);
    void replaceHome(int reason);

    RookSdkAdaptor *m_adaptor;
    HomeWidgetView *m_view;
    MeetingWindowFactory m_meetingWindows;
    LoginFactory m_logins;
    QPointer<OvMeetingWindow> m_meetingWindow;
    QPointer<CompereWindow> m_compereWindow;
    OvPendingAwake m_pendingAwake;
    QMetaObject::Connection m_hostUrlConnection;
    QMetaObject::Connection m_accountStatusConnection;
    QString m_scheduledMeetingId;
    QString m_hostName;
    QString m_liveId;
    QString m_liveConfNo;
    QString m_roomInfoText;
    QString m_roomNumber;
    QString m_roomPassword;
    bool m_hostUrlFromLive = false;
    bool m_shareStartFailed = false;
    bool m_uploadLogOnEnd = false;
    bool m_pendingLogout = false;
    bool m_accountStatusHandled = false;
    bool m_released = false;
};

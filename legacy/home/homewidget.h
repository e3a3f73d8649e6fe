/*
 * Declares the signed-in home window as the view half of a view and presenter pair. Page slots and
 * engine results arrive at HomeWidget, while HomeWidgetPresenter decides when a call is placed,
 * ended or turned into a sign-out, and reaches back through the private HomeWidgetView overrides.
 * Because that base is private, code outside the class cannot use a HomeWidget as a
 * HomeWidgetView; the class itself has to hand over the pointer. The widgets come from
 * HomeWidgetForm, whose pointers hold nothing usable until its setupUi has run.
 */
#pragma once

#include "homewidgetpresenter.h"

#include <baseframelesswidget.h>
#include <joinmeetingnotice.h>
#include <ovcloudconfiginterface.h>
#include <ovdialog.h>
#include <ovmediamanualtype.h>
#include <rooksdkrecords.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

// Forward declarations are enough for the pointer and QPointer members below and keep the page
// headers out of each file that includes this one. A source file that calls into a page has to
// include that page's header itself.
class ACEStatisticsDialog;
class AddressBookPage;
class AudioSettingsPage;
class AboutSettingsPage;
class AVDefaultGuideDialog;
class CommonSettingsPage;
class ConferenceSettingsPage;
class FeedbackSettingsPage;
class FirstVideoDialog;
class FolderPage;
class HomeWidgetForm;
class HostMeetingPage;
class JoinMeetingNotice;
class JoinMeetingPage;
class ManagerSettingPage;
class MediaManualSettingPage;
class MyLivePage;
class MyMeetingsPage;
class NoticeCenterWeb;
class OvDebugWidget;
class OvDialog;
class RecordSettingsPage;
class ScheduleMeetingDialog;
class ShareScreenPage;
class StartMeetingPage;
class VideoSettingsPage;
class WinMsgFilter;

// The earlier generation of the window shown after sign-in: a frameless window with the blue module bar
// (avatar, meetings, contacts, cloud folder, notices, settings), the meeting or settings list and the page
// stacks. It owns every older page and its presenter, which starts and ends the meetings. Closing only
// hides it; a sign-out replaces it by the start-up window. GUI thread only.
class HomeWidget : public BaseFramelessWidget, public OvCloudConfigInterface, private HomeWidgetView
{
    Q_OBJECT
public:
    explicit HomeWidget(QWidget *parent = nullptr);
    // For tests: the presenter's meeting windows and start-up windows come from the factories.
    HomeWidget(HomeWidgetPresenter::MeetingWindowFactory meetingWindows,
               HomeWidgetPresenter::LoginFactory logins, QWidget *parent = nullptr);
    ~HomeWidget() override;

    HomeWidgetPresenter *presenter() const { return m_presenter; }
    HomeWidgetForm *form() const { return ui; }
    JoinMeetingPage *joinPage() const { return joinPage_; }
    HostMeetingPage *hostPage() const { return hostPage_; }
    MediaManualSettingPage *mediaManualPage() const { return mediaManualPage_; }
    QWidget *aiVideoPage() const { return aiVideoPage_; }
    NoticeCenterWeb *noticeCenter() const { return noticeCenter_; }
    NoticeCenterWeb *announcementPopup() const { return announcementPopup_; }
    // This getter, its two neighbours and notice() read QPointer members, so they return null when
    // the dialog was never made and again once it has been deleted. Test the result before each
    // use and do not keep it across a return to the event loop.
    OvDialog *passwordDialog() const { return passwordDialog_; }
    OvDialog *vodDialog() const { return vodDialog_; }
    OvDialog *removedDialog() const { return removedDialog_; }
    QWidget *cover() const { return cover_; }
    JoinMeetingNotice *notice() const { return notice_; }
    bool isWarningShown() const { return warningShown; }
    bool isNoticeUnread() const { return noticeUnread; }
    // The course entry's address with the session ticket; empty unless the server gave an https address.
    static QString courseLink(const QString &url, const QString &securityKey);

    void refreshLiveRedPoint();
    void showHideWarning(bool show);
    void presentFirstVideoDialog();
    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigMeetingEnd();
    void sigStackCurrentIndexChanged(int outStackIndex, int confStackIndex);

public slots:
    void onOutStackedWidgetPageChange(int index);
    void onSetStackedWidgetChanged(int index);
    void onConfPageChange();
    void onAdressChange();
    void onFolderChange();
    void onSetChange();
    void onConfJoinChange();
    void onStartMeetingChange();
    void onHostMeetingChange();
    void onMyConfChange();
    void onMyLiveChange();
    void onSetCommonChange();
    void onSetMeetingChange();
    void onSetRecordChange();
    void onSetAudioChange();
    void onSetMediaManualChange(OvMediaManualType type);
    void onSetVideoChange();
    void onSetAiVideoChange();
    void onSetFeedBackChange();
    void onSetAboutChange();
    // The name has the shape that QMetaObject::connectSlotsByName looks for: object
    // ckbt_set_manager, signal clicked. Renaming either side breaks that match.
    // HomeWidgetForm::setupUi does not make that call itself.
    void on_ckbt_set_manager_clicked();
    void onCanUseVideoVirtualBackground(bool canUse);
    void onFlip(bool flipflag);
    void onSigClientConfigResult(const RookSDK::OvClientConfigResult &result);
    void on_sigClientConfigResult(const RookSDK::OvClientConfigResult &result);
    void onScheduleEvent(RookSDK::OvScheduleEvent event, bool live);
    void onTitleDoubleClicked(bool leftClick) override;

    void onNetworkStateChanged(bool connected);
    void onUpgradeVersionCheckResult(bool isNeedUpgrad);
    void onDownloadState(int state);
    void onLoadUpgradeState(bool close);
    void onShowUpgradTipsView(bool bShow);
    void showDetailUpgradeDialog();

    void onNoticeChange();
    void onOpenNotificationCenter();
    void onReceiveNotificationMsg(const QString &jsonStr);
    void onUnreadNotificationMsgsCountResponse(int unreadNum, const QString &jsonStr);
    void onAnnouncementWebHeight(int height);
    void onNearExpiredVodNotice(const QString &name, int count, int cleanDays);
    void onRefreshUIFeatures();
    void goCall188(bool onlyCloseCover);
    void onGoSetting(bool goSetting);
    // The avatar button's two roads: the profile card's contacts entry and a picture it could not read.
    void onProfileCreateClicked();
    void onEditedUserPhotoError();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool onDormancyStateChanged(bool dormant) override;

private:
    void construct();
    void initPages();
    void wireMenus();
    void setGrayBorder(bool border);
    void checkOnlyEntry(QPushButton *entry);
    void emitStackChange(int outIndex, int confIndex);
    void showSettingsPage(int index, QPushButton *entry);
    void placeDot(QWidget *dot, QWidget *entry);
    void applyWarningLook(bool newVersion);
    void connectTipsCheck();
    void showCentered(QWidget *window);
    void showNotice(const QString &text, const QSize &size, int kind, bool centred);
    void setNoticeUnread(bool unread);
    void showNotificationPopup(const QString &msg);
    void sizeAnnouncement(const QString &message, int count);
    void showNearExpiredVodDialog(const QString &name, int count, int cleanDays);
    void showRemovedByHostDialog();
    void presentAVDefaultGuide();
    void closeRemovedDialog();
    void applyNameLock(const RookSDK::OvClientConfigResult &result);
    void hideNoticeWindows();

    // What the presenter asks of the window
    bool isCameraBoxChecked() const override;
    // Both check boxes go into makeCall as its mute arguments: a checked camera box means joining
    // with video muted, a checked mute box with audio muted. The presenter reads them at the
    // moment it places the call, so a later change does not affect that call. Screen sharing and
    // invitations do not read them.
    bool isMuteBoxChecked() const override;
    void hideHome() override;
    bool isHomeVisible() const override;
    // Asked for when a schedule notification arrives and there is no meeting window; during a
    // meeting the home window is left as it is.
    void bringHomeUp() override;
    // Read once while a meeting ends; the answer comes straight back as the minimise argument of
    // meetingEnded.
    bool isSystemDormancy() const override;
    // Handed to the meeting window right after a call is placed, following hideHostPageCompere.
    // Hiding must therefore keep the window alive.
    CompereWindow *hostPageCompereWindow() const override;
    bool isHostPageCompereVisible() const override;
    void hideHostPageCompere() override;
    // Differs from hiding and closing in when it is used: when a screen share starts and when an
    // incoming call is accepted. closeHostPageCompere belongs to the end of a meeting.
    void releaseHostPageCompere() override;
    void closeHostPageCompere() override;
    // Comes first for each incoming call, before the presenter has decided whether to reject it,
    // so it must not assume that a meeting will follow.
    void callArriving() override;
    void callEnded() override;
    // By the time this runs the presenter has cleared its meeting window pointer and closed the
    // window, so presenter()->meetingWindow() returns null here. The reason may be empty.
    void meetingEnded(const QString &reason, bool minimise) override;
    // The last step of a meeting's end. It is skipped when that end turned into a sign-out,
    // because the home window has been released by then.
    void replayMeetingNotices() override;
    void showToast(const QString &text) override;
    // The number may be empty. firstTime is true when the engine adaptor had no room number cached
    // before this result.
    void showOwnRoom(const QString &number, bool firstTime) override;
    void showInstantRoom(const QString &infoText, const QString &meetingId, const QString &link,
                         const QString &number, const QString &password, const QString &dialNumber,
                         const QString &voiceEntry, const QString &otherDialNumber) override;
    void showScheduleNotice(const ScheduleMeetingNotice &notice) override;
    void closeScheduleNotice() override;
    // Called at most once for each presenter, with status 201, 202 or 203, and not after a sign-in
    // of login type 2.
    void showAccountPrompt(int status) override;
    void showLiveEntry() override;
    // The presenter goes on running after this returns: it still calls its login factory and,
    // after a kick-out, the adaptor. An implementation must not delete the presenter
    // synchronously; deferred deletion is fine.
    void releaseHome() override;

    // Has no initial value, unlike its neighbours, so the constructors must set it before form()
    // or a slot reads it. HomeWidgetForm is not a QObject, so Qt's parent tree does not delete it.
    HomeWidgetForm *ui;
    HomeWidgetPresenter *m_presenter = nullptr;
    AddressBookPage *addressBookPage = nullptr;
    FolderPage *folderPage = nullptr;
    JoinMeetingPage *joinPage_ = nullptr;
    ShareScreenPage *shareScreenPage = nullptr;
    StartMeetingPage *startPage = nullptr;
    HostMeetingPage *hostPage_ = nullptr;
    MyLivePage *livePage = nullptr;
    MyMeetingsPage *myMeetingsPage = nullptr;
    CommonSettingsPage *commonPage = nullptr;
    ConferenceSettingsPage *conferencePage = nullptr;
    RecordSettingsPage *recordPage = nullptr;
    AudioSettingsPage *audioPage = nullptr;
    MediaManualSettingPage *mediaManualPage_ = nullptr;
    VideoSettingsPage *videoPage = nullptr;
    FeedbackSettingsPage *feedbackPage = nullptr;
    AboutSettingsPage *aboutPage = nullptr;
    ManagerSettingPage *managerPage = nullptr;
    QWidget *aiVideoPage_ = nullptr;
    // The QPointer members refer to windows that can be deleted independently of this one; they
    // then turn null instead of dangling.
    QPointer<JoinMeetingNotice> notice_;
    QPointer<OvDebugWidget> debugWidget;
    QPointer<ACEStatisticsDialog> aceDialog;
    WinMsgFilter *msgFilter = nullptr;
    QWidget *cover_ = nullptr;
    QPointer<FirstVideoDialog> firstVideoDialog;
    QPointer<AVDefaultGuideDialog> avGuideDialog;
    // Held by value, so it stops with the window and cannot fire into a destroyed one.
    QTimer guideCallTimer;
    QPointer<ScheduleMeetingDialog> scheduleDialog;
    QPointer<OvDialog> passwordDialog_;
    QPointer<OvDialog> removedDialog_;
    QPointer<OvDialog> vodDialog_;
    NoticeCenterWeb *noticeCenter_ = nullptr;
    NoticeCenterWeb *announcementPopup_ = nullptr;
    NoticeCenterWeb *noticePopup = nullptr;
    int previousSettingsIndex = 0;
    bool warningShown = false;
    bool liveDotHidden = true;
    bool courseEnabled = false;
    QString courseUrl;
    bool canUseVirtualBackground = false;
    int debugClickCount = 0;
    // Invalid until start() is called; check isValid() before reading an elapsed time from it.
    QElapsedTimer debugClickTimer;
    bool needUpgrade = false;
    bool upgradeChecked = false;
    bool scheduleDialogPending = false;
    QString storedMessage;
    bool noticeDuringMeeting = false;
    bool popupPending = false;
    bool unreadDuringMeeting = false;
    bool firstCountPending = true;
    // These three flags match the arguments of HomeWidgetPresenter::answerExpiryReminder in the
    // same order. With all three false, the call equals the plain request that requestStartUp
    // sends.
    bool vodIKnow = false;
    bool vodNotThisWeek = false;
    bool vodViewDetails = false;
    bool noticeUnread = false;
    // A default-constructed connection is invalid, and disconnecting it merely returns false, so
    // it can be dropped before the first connect.
    QMetaObject::Connection tipsConnection;
};

#pragma once

#include "ovhomemeetingleftmenudef.h"
#include "ovhomewidgetmeetinghandler.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class ACEStatisticsDialog;
class AddressBookPage;
class FolderPage;
class OvHomeWidget_PopH5Window;
class OvHomeWebService;
class NoticeCenterWeb;
class OvMyMeetingsPage;
class AVDefaultGuideDialog;
class OvAwakeEvent;
class OvDialog;
class OvHomeData;
class OvHomeWidget;
class OvHomeWidget_JoinMeeting;
class OvHomeWidget_Meeting;
class OvMeetingWindow;
class QEvent;
class RookSdkAdaptor;
namespace RookSDK {
struct OvClientConfigResult;
struct OvCallInfo;
struct OvCallStateInfo;
struct OvCloudMeetingRoomResult;
} // namespace RookSDK

// Owns the home screen of one signed-in session: the home window with its pages and satellite windows,
// and the one meeting window, which it creates for every start from home, hands the call and takes back at
// the meeting's end. It also offers, or makes, the resume of a meeting that ended abnormally. GUI thread
// only; the adaptor's signals arrive queued.
class OvHomeWidgetPresenter : public QObject, public OvHomeWidgetMeetingHandler
{
    Q_OBJECT
public:
    // Makes the meeting window for a start (window mode true: content only).
    using MeetingWindowFactory = std::function<OvMeetingWindow *(bool windowMode)>;

    explicit OvHomeWidgetPresenter(RookSdkAdaptor *adaptor, QObject *parent = nullptr);
    OvHomeWidgetPresenter(RookSdkAdaptor *adaptor, MeetingWindowFactory factory, QObject *parent = nullptr);
    ~OvHomeWidgetPresenter() override;

    void showHomeWindow();
    OvHomeWidget *homeWindow() const;
    OvHomeWidget_Meeting *meetingPage() const;
    OvHomeWidget_JoinMeeting *joinWindow() const;
    OvMeetingWindow *meetingWindow() const;
    OvHomeWidget_PopH5Window *popH5Window() const;

    bool isMuteDefault(const int &type, bool fromLastJoin) override;
    void setMuteDefault(const int &type, bool muted) override;

    // The entries join, quick meeting, schedule and share screen, all in the grid.
    static QList<OvHomeMeetingLeftMenuItemInfo> defaultLeftMenuItems();
    // One left-menu entry of the given type, as fillLeftMenuItem makes it.
    static OvHomeMeetingLeftMenuItemInfo fillLeftMenuItem(OvHomeMeetingLeftType type, bool inGrid);
    // The left menu for a client configuration; configUsable: code 0 and the server's switches take effect.
    static QList<OvHomeMeetingLeftMenuItemInfo> leftMenuItemsFor(const RookSDK::OvClientConfigResult &result,
                                                                 bool configUsable,
                                                                 const QString &securityKey);
    // The training address with the session ticket: added only to https addresses, after "?" or "&".
    static QString trainingLink(const QString &url, const QString &securityKey);
    // The room password goes to a number only when it is the user's own room, or a "uid=" link naming the
    // signed-in user as a whole value.
    static bool isOwnRoomLink(const QString &callNumber, int userId);
    // The process-wide time of the last resume, for tests.
    static void resetLastRecallTime();

public slots:
    void onStartMeeting(const QString &callNumber);
    void onStartScheduleMeeting(const QString &callNumber, const QString &sceduleEventId);
    void onStartJoinMeeting(const QString &callNumber, const QString &name, const QString &sceduleEventId,
                            bool videoMute, bool audioMute);
    void onStartMyMeeting(const QString &callNumber, const QString &sceduleEventId, const QString &startTime);
    void onAddressMeeting(const QString &callNumber, const QString &sceduleEventId, const QString &pwd,
                          const QString &startTime = QString());
    void onInvitedToMeeting(const QString &first, const QString &second);
    void onConfStateChanged(const RookSDK::OvCallStateInfo &callStateInfo);
    void onMeetingEnd(const QString &reason);
    void onConfConfigCallback(const RookSDK::OvCloudMeetingRoomResult &result);
    void onConfPageChange();
    void onConfJoinChange();
    void onQuickMeetingChange();
    void onCallInvited(const RookSDK::OvCallInfo &info);
    void onGoSetting(bool goSetting);
    void onUserAcceptSchemeMeeting();
    void autoUplodAudioLog();
    void onTitleDoubleClicked(bool leftClick);
    void onhideEvent();
    void onShowEvent();
    void onAdressChange();
    void onFolderChange();
    void onMyConfChange(const QString &scheduledID = QString());
    void onMyLiveChange();
    void onScheduleMeeting(int type);
    void onRedirect(const QString &title, const QString &width, const QString &height, const QString &url);
    void onCloseRedirect(const QString &type, const QString &title, const QString &width,
                         const QString &height, const QString &url, const QString &closeMsg);
    void onOpenSummary(const QString &jsonStr);

    // Runs 1000 ms after construction; the network's return runs it again.
    void meetingResume();

    void onSigClientConfigResult(const RookSDK::OvClientConfigResult &result);
    void onAccountStatusDidUpdated(const RookSDK::OvClientConfigResult &accountStatus);
    void onNetworkStateChanged(bool connected);
    void onKeepAliveTimeOut();
    void onUserFullInfoError();
    void onkicKout(int code);
    void onLogout();
    void onUplogCallback(bool isSuccess);
    void onUpgradeVersionCheckResult(bool isNeedUpgrad);
    void onPopUpUpgradeDialog(bool isNeedUpgrad, const QString &version);
    void onLoadUpgradeState(bool close);
    void onShowUpgradTipsView(bool bShow);
    void onDownloadState(int state);
    void showDetailUpgradeDialog();

private slots:
    void onOutlookStartMeeting();
    void onUserInfoChanged();
    void onResumedFromDormancy();
    void onAwakeEvent(QEvent *event);

private:
    void buildPages();
    void connectNavigation();
    void handleAwakeMeeting();
    void showAVDefaultGuide();
    void centerOnHome(QWidget *window);
    void rebuildMyMeetingsPage();
    void showPopH5Window(const QString &width, const QString &height, const QString &url, int kind);
    void closePopH5Window();
    OvHomeWidget_PopH5Window *makePopH5Window(const QSize &size, const QString &url, int kind,
                                              const QStringList &forwardedTypes);
    QString passwordFor(const QString &callNumber, const QString &otherwise) const;
    // The shared steps before a call: hide home, drop the host-control window, make the meeting window.
    void prepareStart(bool hideHome);
    bool ensureMeetingWindow(bool windowMode);
    void connectMeetingWindow();
    void dropPendingAwakeEvent();
    void checkPendingLogout();
    // Ends the running meeting before the session goes: its window closes as at any other end.
    void endMeetingForLogout();
    void releaseHome();
    void showPasswordDialog(int accountStatus);
    void setUpgradeMarks(bool on);
    void watchUpgradeTips();

    RookSdkAdaptor *m_adaptor;
    MeetingWindowFactory m_meetingWindowFactory;
    QPointer<OvHomeWidget> _homeWidget;
    QPointer<OvHomeWidget_Meeting> _meetingPage;
    OvHomeData *_homeData = nullptr;
    QPointer<OvMeetingWindow> _meetingWindow;
    QPointer<OvHomeWidget_JoinMeeting> _joinMeetingWindow;
    QPointer<AddressBookPage> _addressBookPage;
    QPointer<FolderPage> _folderPage;
    QPointer<OvMyMeetingsPage> _myMeetingsPage;
    QPointer<OvHomeWidget_PopH5Window> _popH5Window;
    QPointer<AVDefaultGuideDialog> _avGuideDialog;
    QPointer<ACEStatisticsDialog> _aceStatisticsDialog;
    QPointer<OvDialog> _removedByHostDialog;
    std::unique_ptr<OvAwakeEvent> _pendingAwakeEvent;
    QString _roomNumber;
    QPointer<OvDialog> _passwordDialog;
    bool _uploadLogAfterMeeting = false;
    bool _logoutPending = false;
    bool _accountStatusHandled = false;
    bool _needUpgrade = false;
    bool _upgradeCheckPending = false;
    bool _homeHidden = false;
    bool _lastJoinAudioMute = false;
    bool _lastJoinVideoMute = false;

    // Web pages and windows: their engine service over this presenter's adaptor
    OvHomeWebService *makeWebPageService();
    OvHomeWebService *_webPageService = makeWebPageService();
    // Notices: the message centre, the announcement pop-up and one window per opened message
    void connectNoticeCentre();
    void showNotice(const QString &jsonMsg);
    void openNoticeDetail(const QString &jsonMsg);
    QPointer<NoticeCenterWeb> _noticeCentre;
    QPointer<NoticeCenterWeb> _noticePopup;
    bool _noticePopupLoaded = false;
};

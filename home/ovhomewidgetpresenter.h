#pragma once

#include "schedulemeetingnotice.h"

#include <QObject>
#include <QPointer>

#include <cstdint>

#include <functional>
#include <memory>

class ACEStatisticsDialog;
class CompereWindow;
class NoticeCenterWeb;
class ScheduleMeetingDialog;
class OvDebugWidget;
class OvSettingsPage;
class WinMsgFilter;
class OvDialog;
class OvHomePromptQueue;
class OvHomeWidget;
class OvHomeWidget_JoinMeeting;
class OvHomeWidget_Meeting;
class OvHomeWidget_ShareScreenOrHostMeeting;
class H5Manager;
class OvHomeEntryWindows;
class OvHomeForcedLogout;
class OvHomeNotices;
class OvHomeUpgradeMarks;
class OvHomeHostControl;
class OvHomeJoinRoad;
class OvHomePrompts;
class OvHomeWebViews;
class OvMeetingWindow;
class QEvent;
class RookSdkAdaptor;
namespace RookSDK {
struct OvClientConfigResult;
struct OvCallInfo;
struct OvCallStateInfo;
struct OvCloudMeetingRoomResult;
struct OvScheduleMeetingInfo;
enum OvScheduleEvent : std::int32_t;
} // namespace RookSDK

// Owns the home screen of one signed-in session: the home window with its meetings page, the settings
// window, and the components it hosts (docs/ARCHITECTURE.md lists them); it passes one area's
// events on to the others. GUI thread only; the adaptor's signals arrive queued.
class OvHomeWidgetPresenter : public QObject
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
    // Number-entry windows: share screen and host meeting
    OvHomeWidget_ShareScreenOrHostMeeting *shareScreenWindow() const;
    OvHomeWidget_ShareScreenOrHostMeeting *hostMeetingWindow() const;

    CompereWindow *compereWindow() const;
    OvSettingsPage *settingsWindow() const;
    NoticeCenterWeb *noticeCenterWindow() const;
    NoticeCenterWeb *announcementWindow() const;
    ScheduleMeetingDialog *scheduleMeetingDialog() const;
    OvDialog *vodExpiryDialog() const;
    // The home window's prompts take turns through it.
    OvHomePromptQueue *promptQueue() const { return _prompts; }
    // After a meeting's end (of this home's join road, or of one the login started before this home) the
    // guide, its notices and prompts, the log upload, a held logout and the held notices follow.
    void followMeetingEnd(const QString &reason);
    static ScheduleMeetingNotice scheduleNoticeFrom(const RookSDK::OvScheduleMeetingInfo &info);

public slots:
    void onStartMeeting(const QString &callNumber);
    void onConfConfigCallback(const RookSDK::OvCloudMeetingRoomResult &result);
    void onTitleDoubleClicked(bool leftClick);
    void onhideEvent();
    void onShowEvent();
    // Opens the settings window: 0 on its last page, 1 meeting room, 2 AI video, 3 account, 4 video.
    void onSetChange(int type = 0);

    // Runs 1000 ms after construction; the network's return runs it again.
    void meetingResume();

    void onSigClientConfigResult(const RookSDK::OvClientConfigResult &result);
    void onNetworkStateChanged(bool connected);
    void onLogout();

private slots:
    void onScheduleEvent(RookSDK::OvScheduleEvent event, bool live);
    // The first account status's password notice.
    void onAccountStatusDidUpdated(const RookSDK::OvClientConfigResult &accountStatus);
    void onUserInfoChanged();
    void onResumedFromDormancy();

protected:
    // The notice and settings buttons stay lit while their windows are open.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPages();
    // Makes the page current and lights its navigation button.
    void showHomePage(int index);
    void connectMeetingsPage();
    void connectNavigation();
    void centerOnHome(QWidget *window);
    void onConfStateChanged(const RookSDK::OvCallStateInfo &callStateInfo);
    // The join road's reports: an incoming call covers the notices and windows.
    void coverForIncomingCall();
    // The notices hear the engine's and the pages' reports themselves.
    void connectNotices(H5Manager *links);
    // Closes the home windows and releases this presenter with deferred deletion.
    void releaseHome();

    RookSdkAdaptor *m_adaptor;
    // The components' hosts, one adapter each; the components follow.
    struct Hosts;
    std::unique_ptr<Hosts> m_hosts;
    OvHomePromptQueue *_prompts;
    QPointer<OvHomeWidget> _homeWidget;
    QPointer<OvHomeWidget_Meeting> _meetingPage;
    QPointer<ACEStatisticsDialog> _aceStatisticsDialog;
    QPointer<OvSettingsPage> _settingsPage;
    QPointer<OvDebugWidget> _debugWidget;
    std::unique_ptr<WinMsgFilter> _msgFilter;
    QString _roomNumber;
    std::unique_ptr<OvHomeNotices> _notices;
    std::unique_ptr<OvHomeUpgradeMarks> _upgradeMarks;
    std::unique_ptr<OvHomeForcedLogout> _forcedLogout;
    std::unique_ptr<OvHomeWebViews> m_webViews;
    std::unique_ptr<OvHomeJoinRoad> m_joinRoad;
    std::unique_ptr<OvHomeHostControl> m_hostControl;
    std::unique_ptr<OvHomePrompts> m_prompts;
    std::unique_ptr<OvHomeEntryWindows> m_entryWindows;
};

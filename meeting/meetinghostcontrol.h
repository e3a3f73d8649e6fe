#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class ApplyRequesetDetailDialog;
class DialogFactory;
class GroupHandler;
class IMeetingController;
class MeetingHostEngine;
class MeetingMuteRequestDialog;
class MeetingNotifyWidget;
class MeetingSettings;
class MeetingStateWidget;
class OvAICaptionHandler;
class OvLayoutController;
class OvMeetingDataProvider;
class OvMeetingViewController;
class OvModifyNameDialog;
class OvToolBarController;
class OvVideoContainerWidget;
class QFontMetrics;
class QLabel;
class QTimer;
class QToolButton;
class QWidget;
class WaitingRoomBubbleView;
struct ApplyRequestInfo;
struct MeetingCameraOrder;
struct MeetingConflictInfo;
struct MeetingMuteStatus;
struct OvBreakoutGroupNotice;

// Host control texts: a host-action text for a participant the host acted on, the neutral one for the host.
QString hostActionText(bool localIsHost, const QString &hostAction, const QString &neutral);
// The host's unmute request; malformed text gives an empty map.
QVariantMap unmuteRequestFromJson(const QString &json);

// The title bar's meeting title: the breakout group, or the room or meeting name with its key in brackets.
struct MeetingTitleInput
{
    QString name; // the key asked for; the number when empty
    QString number;
    QString meetingName;
    QString roomName;
    QString groupName; // inside a breakout group
    bool withKey = false;
};
struct MeetingTitle
{
    QString label;
    QString windowTitle;
};
MeetingTitle composeMeetingTitle(const MeetingTitleInput &input, const QFontMetrics &metrics);
// The banner's request-to-speak notice: the newest requester (elided), the count when several, "申请发言".
QString speakRequestNotice(const QString &newestName, int pending, const QString &language);

// What host control needs of the meeting window.
class MeetingHostControlHost
{
public:
    virtual ~MeetingHostControlHost() = default;

    // The window: parent of the prompts, what they are centred on.
    virtual QWidget *hostWindow() = 0;
    virtual OvMeetingDataProvider *hostData() const = 0;
    virtual IMeetingController *hostController() const = 0;
    virtual OvToolBarController *hostToolBar() const = 0;
    virtual MeetingStateWidget *hostStatePages() const = 0;
    virtual MeetingNotifyWidget *hostBanner() const = 0;
    virtual DialogFactory *hostDialogs() const = 0;
    virtual OvVideoContainerWidget *hostGrid() const = 0;
    virtual OvLayoutController *hostLayout() const = 0;
    virtual OvMeetingViewController *hostViews() const = 0;
    virtual OvAICaptionHandler *hostCaptions() const = 0;
    virtual MeetingSettings *hostMoreMenu() const = 0;
    // Entering the waiting room or a breakout group: the howling guard starts its watch again.
    virtual void hostRestartHowlingGuard() = 0;
    // Where the waiting-room bubble lives: above the native video.
    virtual QWidget *hostBubbleParent() = 0;
    virtual bool hostWindowMinimized() const = 0;
    virtual void hostToast(const QString &text) = 0;
    virtual void hostStopRing() = 0;
    virtual void hostSetBottomBarVisible(bool visible) = 0;
    virtual void hostRefreshToolbarAutoHide() = 0;
    // The waiting room takes the content zoom away.
    virtual void hostDisableContentZoom() = 0;
    virtual void hostRefreshTranscriptionOffer() = 0;
    // The dual window shows the title the window data now holds.
    virtual void hostDualTitleChanged() = 0;
    virtual void hostEndMeeting(const QString &reason) = 0;
    virtual void hostLeaveWithoutPrompt() = 0;
};

// The title bar's widgets host control writes, owned by the window's form.
struct MeetingHostControlWidgets
{
    QWidget *titleBar = nullptr;
    QLabel *title = nullptr;
    QToolButton *infoButton = nullptr;
    QWidget *bottomBarHolder = nullptr;
};

// Host control as the meeting window shows it: the waiting room and its bubble, conflicting meetings, the
// host's microphone and camera orders, requests to speak, the host role, breakout groups, the title and
// renaming. The window forwards its host reports here. GUI thread only.
class MeetingHostControl
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingHostControl(MeetingHostControlHost *host, MeetingHostEngine *engine,
                       const MeetingHostControlWidgets &widgets);
    // The prompts go with the window's other pop-ups.
    ~MeetingHostControl();

    // The waiting room.
    void handleOnholdState(bool onHold, const QString &tip);
    void refreshWaitingRoomBubble(int count);
    // The open waiting bubble shows the count kept for it.
    void showWaitingCount();
    void onWaitingRoomCheckBtnClicked();
    void onWaitingRoomNeverPromptBtnClicked();
    // The engine names no host-control page for some meetings: then nothing opened, and the user is told.
    void tellWhenNoHostControl(bool opened);
    WaitingRoomBubbleView *waitingBubble() const { return m_waitingBubble; }
    QTimer *waitingBubbleTimer() const { return m_bubbleTimer; }
    int waitingCount() const { return m_waitingCount; }

    // Conflicting meetings.
    void onQueryMeetingConlictInfo(const MeetingConflictInfo &info);
    void endConflictingMeeting();
    void onEndConlictMeeting(int code);

    // Microphone and camera under the host.
    void handleAudioState(bool sync);
    void handleConfMgmt();
    void handleSpeakerMuteByHost(const QString &muteSpk);
    void onMeetingControlMuteChange(const QString &operation);
    void onSgUnmuteAction(const QVariantMap &info);
    void onMeetingControlMuteResult(int code);
    void meetingControlVideoMuteAction(const MeetingCameraOrder &operation);
    void answerCameraRequest(bool accept);
    void onSyncMuteStatus(const QVector<MeetingMuteStatus> &statuses);
    void releaseMuteRequest();

    // Requests to speak: the list the banner's notice opens.
    void onInformationResult(const ApplyRequestInfo &request);
    void showRequestList();
    void closeRequestList();
    ApplyRequesetDetailDialog *requestList() const { return m_applyRequestDialog; }

    // The host role.
    void onHostOrCochairResult(bool isHost, bool state);
    void onGetMeetingControlConfigResult();
    void handleConfProperty();
    void onMeetingInvitedPermission(bool isPermission);
    bool isHost() const { return m_isHost; }

    // Breakout groups.
    void onBreakoutGroups(bool named, const OvBreakoutGroupNotice &notice);
    void onGroupCallIds(const QString &meetingId, const QString &number);
    // A group admin is asked before the meeting closes; the answer leaves later.
    bool groupAllowsLeaving();
    bool inGroup() const;

    // Title and renaming.
    void handleMeetingConfig();
    void handleInstantRoomInfo();
    void refreshTitleAndInfo();
    // A point-to-point call connected: the host controls in their point-to-point form, the title composed
    // from the call's title (the peer's name and number) instead of the dialled number.
    void handlePointToPointConnected();
    void showModifyNameDialog();
    void changeLocalUserName(const QString &name);
    void onMeetingControlNameChangable(const QString &meetingId, bool isChangable);
    void onModifyUserNameInMeetingResult(int code);
    void setNameChangeable(bool on) { m_nameChangeable = on; }
    void onMeetingControlEnableSort(const QString &meetingId);
    void onGetSensitiveWords(const QStringList &words);
    const QStringList &sensitiveWords() const { return m_sensitiveWords; }

private:
    // The request list, whose line opens the meeting-control page.
    void createRequestList();
    QVariantMap waitingRoomInfo(const QString &tip, bool withSchedule) const;
    void applyMediaHold(bool hold);
    void placeWaitingBubble();
    void releaseWaitingBubble();
    void showConflictMeetingDialog(const QString &meetingId, const QString &number, const QString &title);
    void setHostState(bool host);
    void refreshHostControls();
    void refreshMeetingTitle(bool fromConnect, const QString &name);
    void refreshInfoButton(int mode, bool force);
    void onGroupLeaderChanged(bool leader);
    void onGroupTypeChanged(int type);
    void showLightToast(const QString &text, bool toolWindow);
    void showHostToast(const QString &text);

    MeetingHostControlHost *m_host;
    MeetingHostEngine *m_engine;
    MeetingHostControlWidgets m_widgets;
    // The context of this component's connections: they end with it.
    QObject m_context;
    WaitingRoomBubbleView *m_waitingBubble = nullptr;
    QTimer *m_bubbleTimer = nullptr;
    bool m_neverPrompt = false;
    int m_waitingCount = 0;
    QString m_conflictMeetingId;
    QVariantMap m_unmuteRequest;
    MeetingMuteRequestDialog *m_muteRequestDialog = nullptr;
    ApplyRequesetDetailDialog *m_applyRequestDialog = nullptr;
    bool m_isHost = false;
    bool m_invitedPermission = false;
    bool m_nameChangeable = false;
    bool m_sortingEnabled = false;
    bool m_conferenceJoinRefreshDone = false;
    QStringList m_sensitiveWords;
    OvModifyNameDialog *m_renameDialog = nullptr;
    QString m_requestedName;
    bool m_renamePending = false;
    GroupHandler *m_groupHandler = nullptr;
};

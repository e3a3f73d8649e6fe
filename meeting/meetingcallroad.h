#pragma once

#include <ovmeetingrecords.h>

#include <QCoreApplication>
#include <QObject>
#include <QString>

class CloseMeetingAlert;
class DialogFactory;
class IMeetingController;
class InvitedCallingDialog;
class MeetingCallEngine;
class MeetingControlManager;
class MeetingNotifyWidget;
class MeetingSettings;
class MeetingStateWidget;
class OvAICaptionHandler;
class OvAwakeEvent;
class OvLayoutController;
class OvMeetingDataProvider;
class OvToolBarController;
class OvVideoContainerWidget;
class QLabel;
class QTimer;
class QWidget;
class RecordView;
struct MeetingUserInfo;

// The engine's clock text of a call: "mm:ss" below an hour, "hh:mm:ss" from then on.
QString meetingClockText(qint64 seconds);

// How a disconnected call goes on, from the engine's error code and disconnect reason.
enum class MeetingFailureRoad {
    Password,       // ask for the meeting password again
    Refused,        // refused or answered elsewhere: worded, ends after 3 s
    CameraRequired, // the meeting needs the camera on: prompt
    Conflict,       // the account is in another meeting: ask the engine
    NotStarted,     // prompt
    Quiet,          // removed by the host: its text on the ended page, ends after 3 s
    NormalEnd,      // ends at once (1 s for a meeting, on the ended page)
    Worded,         // the error text on the ended page, ends after 3 s or dials again
    NoReason,       // "wrong number", ends after 3 s
};
MeetingFailureRoad meetingFailureRoad(int sdkError, const QString &reason);

// What the call road needs of the meeting window.
class MeetingCallRoadHost
{
public:
    virtual ~MeetingCallRoadHost() = default;

    // The window: shown while a call rings, hidden or closed at its end, parent of the prompts.
    virtual QWidget *callWindow() = 0;
    virtual OvMeetingDataProvider *callData() const = 0;
    virtual IMeetingController *callController() const = 0;
    virtual OvToolBarController *callToolBar() const = 0;
    virtual MeetingStateWidget *callStatePages() const = 0;
    virtual MeetingNotifyWidget *callBanner() const = 0;
    virtual DialogFactory *callDialogs() const = 0;
    virtual OvVideoContainerWidget *callGrid() const = 0;
    virtual OvAICaptionHandler *callCaptions() const = 0;
    virtual MeetingSettings *callMoreMenu() const = 0;
    virtual RecordView *callRecordView() const = 0;
    virtual MeetingControlManager *callTools() const = 0;
    virtual OvLayoutController *callLayout() const = 0;
    // Where the recording view's leave prompt is centred.
    virtual QWidget *callRecordingDialogParent() = 0;
    virtual bool callLiveMode() const = 0;
    virtual void callToast(const QString &text) = 0;
    // The kit's layout windows and its layout controller.
    virtual void callNotifyWindows(int event, int mask) = 0;
    virtual void callLayoutEvent(int event) = 0;
    virtual void callSetBottomBarVisible(bool visible) = 0;
    virtual void callPutStatePagesIntoVideoArea() = 0;
    virtual void callSetupChat(bool onHold) = 0;
    virtual void callReleaseTranslationWindows() = 0;
    // The window's minimized mark, cleared when it is restored, and its place beside a dual-screen share.
    virtual bool callWindowMinimized() const = 0;
    virtual void callMarkRestored() = 0;
    virtual void callPlaceForDualShare() = 0;
    // The own annotation ends; the share toolbar counts the participants.
    virtual void callEndLocalAnnotation() = 0;
    virtual void callShareToolbarParticipants(int count) = 0;
    // What the call road tells the window's other parts: a call is being accepted, the request list closes
    // (a call failed or was left for another), the members changed, the count of waiting people (for hosts,
    // and for the waiting room's bubble), the rename rule, the hold state, the call joined, no camera found.
    virtual void callAcceptBegins() = 0;
    virtual void callCloseRequestList() = 0;
    virtual void callMembersChanged() = 0;
    virtual void callWaitingCountForHosts(int count) = 0;
    virtual void callWaitingRoomCount(int count) = 0;
    virtual void callNameChangeRule(const QString &meetingId, bool changeable) = 0;
    virtual void callOnHoldState(bool onHold, const QString &tip) = 0;
    virtual void callJoined() = 0;
    // A point-to-point call connected.
    virtual void callPointToPointConnected() = 0;
    virtual void callCameraMissing() = 0;
    // Leaving asks a breakout group first: false when its member stays.
    virtual bool callGroupAllowsLeaving() = 0;
};

// The title bar's widgets the call road writes, owned by the window's form.
struct MeetingCallRoadWidgets
{
    QLabel *title = nullptr;
    QLabel *clock = nullptr;
    QWidget *bottomBarHolder = nullptr;
};

// The call road: ringing, placing, offering, accepting and rejecting calls, the engine's call states and
// the call-centre pages, failures and the meeting password, the meeting's clock and join sound, ending,
// leaving and leaving for a linked meeting. The window forwards its call reports here. GUI thread only.
class MeetingCallRoad
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingCallRoad(MeetingCallRoadHost *host, MeetingCallEngine *engine,
                    const MeetingCallRoadWidgets &widgets);
    // The prompts go with the window's other pop-ups.
    ~MeetingCallRoad();

    // Ringing.
    void startPlayAudioRing(const QString &path, bool loop);
    void stopPlayAudioRing();

    // Placing, offering, accepting.
    void handleCallStarted();
    void handleCallInvited();
    void acceptInvitationFromPage();
    void onParticipantInfo(const QString &callUri, const QString &displayName, const QString &pictureUrl,
                           const QString &deviceType);
    void onUserInfoByNumber(const MeetingUserInfo &result);
    void handleInviteCanceled();
    void handleAcceptCall(bool begin);
    void handleCallRejected(bool inCall);
    InvitedCallingDialog *invitedDialog() const { return m_invitedDialog; }
    // Cleared with every call; the meeting-info card reads it.
    bool hostButtonMark() const { return m_hostButtonMark; }

    // Call states and the call-centre pages.
    void handleConfState();
    void callCenterPageClosed();
    void callCenterConnected();
    void callCenterPageShown();
    bool inCall() const { return m_inCall; }
    bool callEnded() const { return m_callEnded; }
    bool schemeAccepted() const { return m_schemeAccepted; }
    void requestAudioDiagnostic();
    // The conference's members changed while connected: the grid, the badges and the join sound follow.
    void handleConfMember();
    void handleRestoreRequested();

    // Failures and the meeting password.
    void onPasswordConfirmed(const QString &password);
    // The meeting needs the camera: dial again ignoring the devices, or end.
    void answerCameraRequired(bool again);
    int invalidPasswordCount() const { return m_invalidPasswordCount; }

    // The clock and the join sound.
    void onTimerEvent();
    QTimer *clock() const { return m_meetingTimer; }
    void setElapsed(qint64 seconds) { m_meetingSeconds = seconds; }
    void playJoinSoundIfDue(int entries);
    void armJoinSound() { m_joinSoundArmed = true; }
    // The conference's first member change after an accepted invitation lays the grid out again.
    bool takeRelayoutAfterAccept();

    // Ending and leaving.
    void endMeeting(const QString &reason);
    void singleShotSlot();
    void onOutgoingHangup();
    void leaveByButton();
    void onCloseAction();
    void handlePassiveClose();
    void handleCloseWindow();
    // The dual-screen window was closed, by the user or by the window going away.
    void handleDualWindowClosed();
    void leaveMeeting(bool withPrompt);
    void confirmLeaveWhileRecording(bool endForAll);
    void realCloseMeeting(bool endForAll);
    void onLeaveMeetingFromWaitingRoom();
    // The window closes or is released: no end of its own follows.
    void markFinishing() { m_finishing = true; }
    bool finishing() const { return m_finishing; }
    CloseMeetingAlert *closeAlert() const { return m_closeAlert; }

    // A meeting link opened while in a call offers to leave for it.
    void handleJoinFromLink(const OvAwakeEvent *awake);

private:
    struct LinkedMeeting
    {
        QString topic;
        bool quitWhenCallFinish = false;
        bool contentOnly = false;
        OvMakeCallInfo call;
    };
    void switchToLinkedMeeting(const LinkedMeeting &linked);
    // The leave prompt in place of the one on screen.
    CloseMeetingAlert *newCloseAlert(QWidget *parent);
    void resetForNewCall();
    void acceptInvitationInCall();
    void fillCallingPage(const QString &avatarUrl, const QString &placeholder, const QString &displayName);
    void handleCallStateConnected();
    void handleCallStateDisconnected();
    void refreshAudioDumper();
    void showFailureToast(const QString &text);
    void showEndedPage(const QString &text);
    void runPasswordRoad(int sdkError);
    // A call the network dropped is dialled again, with the same choices, once the engine is connected.
    void rejoinWhenConnected(const OvMakeCallInfo &call);
    void rejoin();

    MeetingCallRoadHost *m_host;
    MeetingCallEngine *m_engine;
    MeetingCallRoadWidgets m_widgets;
    // The context of this component's connections and delayed steps: they end with it.
    QObject m_context;
    QTimer *m_meetingTimer = nullptr;
    CloseMeetingAlert *m_closeAlert = nullptr;
    InvitedCallingDialog *m_invitedDialog = nullptr;
    QString m_invitedCallUri;
    QString m_endReason;
    int m_invalidPasswordCount = 0;
    bool m_endReported = false;
    bool m_userClosing = false;
    bool m_inCall = false;
    bool m_finishing = false;
    bool m_callEnded = false;
    bool m_switchingMeeting = false;
    bool m_schemeAccepted = false;
    bool m_hostButtonMark = false;
    bool m_relayoutAfterAccept = false;
    bool m_joinSoundArmed = false;
    bool m_severalPresent = false;
    bool m_audioDumpsRequested = false;
    bool m_rejoinPending = false;
    OvMakeCallInfo m_rejoinCall;
    qint64 m_meetingSeconds = 0;
};

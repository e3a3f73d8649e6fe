#pragma once

#include "ovhomedata.h"
#include "ovhomewidgetmeetinghandler.h"
#include "ovpendingawake.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CompereWindow;
class OvHomePromptQueue;
class OvHomeWidget;
class OvHomeWidget_JoinMeeting;
class OvHomeWidget_ShareScreenOrHostMeeting;
class OvMeetingWindow;
class QEvent;
class RookSdkAdaptor;
namespace RookSDK {
struct OvCallInfo;
struct OvCallStateInfo;
struct OvDeviceConfigResult;
} // namespace RookSDK

// What the join road needs of the home screen: the windows a start hides or asks, the prompts' turns, and
// the other areas a call concerns.
class OvHomeJoinRoadHost
{
public:
    virtual ~OvHomeJoinRoadHost() = default;

    virtual OvHomeWidget *roadHome() const = 0;
    virtual OvHomePromptQueue *roadPrompts() const = 0;
    // The entry windows; any may be gone.
    virtual OvHomeWidget_JoinMeeting *roadJoinWindow() const = 0;
    virtual OvHomeWidget_ShareScreenOrHostMeeting *roadShareWindow() const = 0;
    virtual OvHomeWidget_ShareScreenOrHostMeeting *roadHostWindow() const = 0;
    // The host-control window opened from home: whether it shows, and its end at a start.
    virtual bool roadHostControlShown() const = 0;
    virtual void roadReleaseHostControl() = 0;
    virtual void roadCloseScheduleNotice() = 0;
    // An incoming call covers the home screen's notices and windows.
    virtual void roadCallIncoming() = 0;
    // The meeting asks for its logs to be uploaded when it ends.
    virtual void roadUploadLogAfterMeeting() = 0;
    // The meeting window is closed and home is back; the rest of the home screen follows.
    virtual void roadMeetingEnded(const QString &reason) = 0;
};

// The road into a meeting and back: the one meeting window, made for every start from home (the pages'
// starts, the join, quick, share-screen and live starts, wake-up links, invitations and incoming calls),
// handed the call and taken back at the meeting's end, and the offer or making of a resume after a meeting
// that ended abnormally. It keeps the join's camera and microphone choices for the meetings page. GUI
// thread only; the adaptor's reports arrive queued.
class OvHomeJoinRoad : public QObject, public OvHomeWidgetMeetingHandler
{
    Q_OBJECT
public:
    // Makes the meeting window for a start (window mode true: content only).
    using MeetingWindowFactory = std::function<OvMeetingWindow *(bool windowMode)>;

    OvHomeJoinRoad(OvHomeJoinRoadHost *host, RookSdkAdaptor *adaptor, MeetingWindowFactory factory);
    ~OvHomeJoinRoad() override;

    OvMeetingWindow *meetingWindow() const;
    bool isMuteDefault(const int &type, bool fromLastJoin) override;
    void setMuteDefault(const int &type, bool muted) override;

    // The room password goes to a number only when it is the user's own room, or a "uid=" link naming the
    // signed-in user as a whole value.
    static bool isOwnRoomLink(const QString &callNumber, int userId);
    // An incoming call is refused while hosting under the hosting switch, or during a meeting under the
    // in-call switch; the rule both home presenters follow.
    static bool rejectsIncomingCall(bool hosting, bool inMeeting,
                                    const RookSDK::OvDeviceConfigResult &config);

    void startMeeting(const QString &callNumber);
    void startScheduledMeeting(const QString &callNumber, const QString &scheduleId);
    void startJoin(const QString &callNumber, const QString &name, const QString &scheduleId, bool videoMute,
                   bool audioMute);
    // A start from a page: its password unless the number is the user's own room, its start time for a new
    // window.
    void startFromPage(const QString &callNumber, const QString &scheduleId, const QString &pwd,
                       const QString &startTime);
    void startQuickMeeting();
    void startLive(const QString &callNumber, const QString &liveId, const QString &liveManagerUrl);
    // The share window's report: a start, or the engine's refusal of its number.
    void startShare(const QString &callNumber, int type);
    void onInvitedToMeeting(const QString &number, const QString &name);
    void onCallInvited(const RookSDK::OvCallInfo &info);
    // An ended call is remembered for the resume, when call recovery is on.
    void onCallEnded(const RookSDK::OvCallStateInfo &callStateInfo);
    void onAwakeEvent(QEvent *event);
    void onMeetingEnd(const QString &reason);
    // A forced logout closes the meeting's window as at any other end.
    void endForLogout();
    void meetingResume();

private:
    void handleAwakeMeeting();
    void dropPendingAwakeEvent();
    QString passwordFor(const QString &callNumber, const QString &otherwise) const;
    // The shared steps before a call: hide home, drop the host-control window and hide the host window's,
    // make the meeting window.
    bool refusedDuringMeeting(const char *road);
    void prepareStart(bool hideHome, bool hideHostPopup = true);
    bool ensureMeetingWindow(bool windowMode);
    void startScheduledMeetingWith(const QString &callNumber, const QString &scheduleId, bool videoMute,
                                   bool audioMute);
    void resumeMeeting(const QString &callNumber);
    // The meeting window learns of the host window's host-control window.
    void lendHostControlWindow();
    void connectMeetingWindow();
    void requestLogUpload();
    void closeMeetingWindow();
    void reportLiveEnd();

    OvHomeJoinRoadHost *m_host;
    RookSdkAdaptor *m_adaptor;
    MeetingWindowFactory m_factory;
    OvHomeData m_homeData;
    QPointer<OvMeetingWindow> m_meetingWindow;
    OvPendingAwake m_pendingAwake;
    bool m_lastJoinAudioMute = false;
    bool m_lastJoinVideoMute = false;
    bool m_shareStartFailed = false;
};

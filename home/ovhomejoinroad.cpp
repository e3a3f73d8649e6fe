/*
 * Takes the user from the home screen into a meeting and back, holding at most one meeting window
 * in m_meetingWindow. A start from home first makes sure no meeting runs, then moves home's
 * windows aside, makes or reuses the meeting window, hands it the call and connects its signals.
 * onMeetingEnd is the way back: it stops the devices, shows home, closes the window and tells the
 * host last. onCallEnded stores the number of an ended call in the cache, onMeetingEnd removes it,
 * and meetingResume acts on a stored meeting. The host supplies home's entry windows, which may be
 * null and are checked before use.
 */
#include "ovhomejoinroad.h"

#include "ovhomeclock.h"
#include "ovhomepromptqueue.h"
#include "ovhomewidget.h"
#include "ovhomewidget_joinmeeting.h"
#include "ovhomewidget_sharescreenorhostmeeting.h"
#include "ovmeetingresume.h"
#include "ovrejoinconfdialog.h"

#include <cachekeys.h>
#include <comperewindow.h>
#include <dialogcontext.h>
#include <edition.h>
#include <guithread.h>
#include <logging.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovmeetingwindow.h>
#include <ovstatisticsmanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <sharingdefaults.h>
#include <uidelay.h>

#include <QDateTime>
#include <QTimer>

using RookSdkConvert::fromUtf8;

namespace {
constexpr int shareCallMode = 6;
// The time a refused share has to be reported before its meeting window is shown; startShare
// passes it through uiDelayMs.
constexpr int shareShowDelayMs = 1000;
} // namespace

// Host and adaptor are kept as plain pointers that this class does not free, so both must outlive
// the road and its timers.
OvHomeJoinRoad::OvHomeJoinRoad(OvHomeJoinRoadHost *host, RookSdkAdaptor *adaptor,
                               MeetingWindowFactory factory)
    : m_host(host)
    , m_adaptor(adaptor)
    , m_factory(std::move(factory))
{}

// Destroying the road does not itself close the meeting window, which is held by a QPointer;
// closeMeetingWindow does that.
OvHomeJoinRoad::~OvHomeJoinRoad() = default;

// Null when no meeting window is held, and also once the window has been deleted elsewhere, since
// the QPointer clears itself.
OvMeetingWindow *OvHomeJoinRoad::meetingWindow() const
{
    return m_meetingWindow;
}

// Type 0 is the microphone and type 1 the camera; other types read as not muted. With fromLastJoin
// the answer is what startJoin last recorded, false before the first join, and not the saved
// default.
bool OvHomeJoinRoad::isMuteDefault(const int &type, bool fromLastJoin)
{
    if (type == 0)
        return fromLastJoin ? m_lastJoinAudioMute : isMicMuteDefault();
    if (type == 1)
        return fromLastJoin ? m_lastJoinVideoMute : isCameraMuteDefault();
    return false;
}

// Changes the saved default only. The choices recorded by startJoin stay as they are, and a type
// other than 0 or 1 is ignored.
void OvHomeJoinRoad::setMuteDefault(const int &type, bool muted)
{
    if (type == 0)
        m_homeData.setMicMuteDefault(muted);
    else if (type == 1)
        m_homeData.setCameraMuteDefault(muted);
}

// Compares the whole value after "uid=", up to the next "&" or the end. "uid=42&x=1" matches user
// 42 but not user 4, and an empty or non-numeric value matches nobody.
bool OvHomeJoinRoad::isOwnRoomLink(const QString &callNumber, int userId)
{
    const int marker = callNumber.indexOf(QLatin1String("uid="));
    if (marker < 0)
        return false;
    const int start = marker + 4;
    const int end = callNumber.indexOf(QLatin1Char('&'), start);
    bool number = false;
    // A length of -1 takes the rest of the text when no "&" follows. Parsing into 64 bits keeps an
    // id too large for int from being cut down to a matching one.
    const qlonglong id = callNumber.mid(start, end < 0 ? -1 : end - start).toLongLong(&number, 10);
    return number && id == userId;
}

bool OvHomeJoinRoad::rejectsIncomingCall(bool hosting, bool inMeeting,
                                         const RookSDK::OvDeviceConfigResult &config)
{
    // Each switch counts only for its own situation: while hosting inside a meeting,
    // noDisturbInCall alone is enough to refuse.
    return (hosting && config.noDisturbInHosting) || (inMeeting && config.noDisturbInCall);
}

QString OvHomeJoinRoad::passwordFor(const QString &callNumber, const QString &otherwise) const
{
    // The empty check matters: without it, an empty call number would match a room number that is
    // not known yet and be given the room password.
    const QString room = m_adaptor->meetingRoomNumber.get();
    if (!room.isEmpty() && callNumber == room)
        return m_adaptor->meetingRoomPassword.get();
    return otherwise;
}

// Returns true only when a window was made. A window already held keeps its mode whatever
// windowMode says, which is why startShare sets the mode itself in that case.
bool OvHomeJoinRoad::ensureMeetingWindow(bool windowMode)
{
    if (m_meetingWindow)
        return false;
    m_meetingWindow = m_factory(windowMode);
    // Stays set until onMeetingEnd or endForLogout clears it; closeMeetingWindow does not, so a
    // new way of ending a meeting has to clear it too.
    m_host->roadPrompts()->setMeetingOnScreen(true);
    return true;
}

// A start from home while a meeting runs (a second click falling through a prompt that just closed onto the
// home window under it) would hang that meeting up without asking: it is not taken, and the meeting comes
// forward.
bool OvHomeJoinRoad::refusedDuringMeeting(const char *road)
{
    // A window whose meeting has finished does not block a start; ensureMeetingWindow then finds
    // it still held and it is used again.
    if (!m_meetingWindow || m_meetingWindow->isMeetingFinished())
        return false;
    logMessage("UI", 2, "%s: a meeting runs, the start is not taken", road);
    m_meetingWindow->activateWindow();
    return true;
}

// Afterwards m_meetingWindow is set, so callers use it without a check. They call
// refusedDuringMeeting first, or test the window themselves, because home is hidden here before
// anything could be undone.
void OvHomeJoinRoad::prepareStart(bool hideHome, bool hideHostPopup)
{
    OvHomeWidget *home = m_host->roadHome();
    if (hideHome && home)
        home->hide();
    m_host->roadReleaseHostControl();
    OvHomeWidget_ShareScreenOrHostMeeting *hostWindow = m_host->roadHostWindow();
    if (hideHostPopup && hostWindow)
        hostWindow->hideOwnedPopup();
    if (ensureMeetingWindow(false))
        DialogContext::instance()->setMeetingWindowShowState(true);
}

void OvHomeJoinRoad::lendHostControlWindow()
{
    OvHomeWidget_ShareScreenOrHostMeeting *hostWindow = m_host->roadHostWindow();
    // Null is passed on purpose when there is no host window, so a reused meeting window does not
    // keep a pointer from an earlier start.
    if (m_meetingWindow)
        m_meetingWindow->setOutsideCompereWindow(hostWindow ? hostWindow->compereWindow() : nullptr);
}

// Can run again for a window that is reused. Qt::UniqueConnection keeps one end signal from
// running onMeetingEnd twice, and it works only with member functions, so these slots must not
// become lambdas.
void OvHomeJoinRoad::connectMeetingWindow()
{
    if (!m_meetingWindow)
        return;
    connect(m_meetingWindow, &OvMeetingWindow::sigMeetingFinished, this, &OvHomeJoinRoad::onMeetingEnd,
            Qt::UniqueConnection);
    connect(m_meetingWindow, &OvMeetingWindow::sigSchemeMeetingAccept, this,
            &OvHomeJoinRoad::dropPendingAwakeEvent, Qt::UniqueConnection);
    connect(m_meetingWindow, &OvMeetingWindow::sigEndMeetingUploadLog, this,
            &OvHomeJoinRoad::requestLogUpload, Qt::UniqueConnection);
}

void OvHomeJoinRoad::requestLogUpload()
{
    m_host->roadUploadLogAfterMeeting();
}

// The one start that records its mute choices, which isMuteDefault later returns for fromLastJoin.
// They are recorded after the refusal check, so a start that is not taken leaves the earlier
// choices alone.
void OvHomeJoinRoad::startJoin(const QString &callNumber, const QString &name, const QString &scheduleId,
                               bool videoMute, bool audioMute)
{
    mustBeOnGuiThread("OvHomeJoinRoad::startJoin");
    if (refusedDuringMeeting("OvHomeJoinRoad::startJoin"))
        return;
    if (OvHomeWidget_JoinMeeting *join = m_host->roadJoinWindow())
        join->closeJoinWindow();
    m_lastJoinVideoMute = videoMute;
    m_lastJoinAudioMute = audioMute;
    m_host->roadCloseScheduleNotice();
    prepareStart(true);
    // The order is number, name, password, video mute, audio mute, live id, schedule id, with the
    // call mode as an optional last value. The two mutes are both bool, so a swap would compile
    // unnoticed.
    m_meetingWindow->makeCall(
        {callNumber, name, passwordFor(callNumber, QString()), videoMute, audioMute, QString(), scheduleId});
    lendHostControlWindow();
    connectMeetingWindow();
    OvStatisticsManager::instance()->reportJoinMeeting(callNumber, isMicMuteDefault(), isCameraMuteDefault());
}

void OvHomeJoinRoad::startMeeting(const QString &callNumber)
{
    mustBeOnGuiThread("OvHomeJoinRoad::startMeeting");
    if (refusedDuringMeeting("OvHomeJoinRoad::startMeeting"))
        return;
    prepareStart(true);
    m_meetingWindow->makeCall({callNumber, m_adaptor->displayName.get(), passwordFor(callNumber, QString()),
                               isCameraMuteDefault(), isMicMuteDefault(), QStringLiteral(""),
                               QStringLiteral("")});
    lendHostControlWindow();
    connectMeetingWindow();
}

// Uses the saved defaults for camera and microphone, while resumeMeeting goes through the same
// start with the states stored for the meeting.
void OvHomeJoinRoad::startScheduledMeeting(const QString &callNumber, const QString &scheduleId)
{
    startScheduledMeetingWith(callNumber, scheduleId, isCameraMuteDefault(), isMicMuteDefault());
}

void OvHomeJoinRoad::startScheduledMeetingWith(const QString &callNumber, const QString &scheduleId,
                                               bool videoMute, bool audioMute)
{
    mustBeOnGuiThread("OvHomeJoinRoad::startScheduledMeeting");
    if (refusedDuringMeeting("OvHomeJoinRoad::startScheduledMeeting"))
        return;
    m_host->roadCloseScheduleNotice();
    // Home is hidden 200 ms later instead of in prepareStart, hence the false passed below. With
    // this as context the timer is dropped if the road is destroyed first, and home is looked up
    // again when it fires.
    QTimer::singleShot(200, this, [this] {
        if (OvHomeWidget *home = m_host->roadHome())
            home->hide();
    });
    prepareStart(false);
    m_meetingWindow->makeCall({callNumber, m_adaptor->displayName.get(), passwordFor(callNumber, QString()),
                               videoMute, audioMute, QString(), scheduleId});
    lendHostControlWindow();
    connectMeetingWindow();
    // The microphone comes first here, the reverse of the order makeCall takes.
    OvStatisticsManager::instance()->reportJoinMeeting(callNumber, audioMute, videoMute);
}

// The meeting is joined again as the user left it; without a record of it, as a new join would.
void OvHomeJoinRoad::resumeMeeting(const QString &callNumber)
{
    OvCache *cache = OvCache::instance();
    // Each stored state falls back on its own default, so a record holding only the camera state
    // still gives a usable microphone state. The empty schedule id means the resume is not tied to
    // a schedule entry.
    startScheduledMeetingWith(callNumber, QString(),
                              cache->getBool(cacheKeyMeetingResumeVideoMuted(), isCameraMuteDefault()),
                              cache->getBool(cacheKeyMeetingResumeAudioMuted(), isMicMuteDefault()));
}

// Repeats the steps of prepareStart because it needs to know whether the window is new: the start
// time is set only on a window made here.
void OvHomeJoinRoad::startFromPage(const QString &callNumber, const QString &scheduleId, const QString &pwd,
                                   const QString &startTime)
{
    mustBeOnGuiThread("OvHomeJoinRoad::startFromPage");
    if (refusedDuringMeeting("OvHomeJoinRoad::startFromPage"))
        return;
    if (OvHomeWidget *home = m_host->roadHome())
        home->hide();
    m_host->roadReleaseHostControl();
    if (OvHomeWidget_ShareScreenOrHostMeeting *hostWindow = m_host->roadHostWindow())
        hostWindow->hideOwnedPopup();
    if (ensureMeetingWindow(false)) {
        DialogContext::instance()->setMeetingWindowShowState(true);
        if (!startTime.isEmpty()) {
            // The page sends milliseconds, while fromSecsSinceEpoch takes seconds: "1700000000000"
            // becomes 1700000000, shown in local time to the minute.
            const qint64 seconds = startTime.toLongLong() / 1000;
            m_meetingWindow->setStartScheduledStartTime(
                QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        }
    }
    lendHostControlWindow();
    // The user's own room number takes the room password, another number keeps the page's. A link
    // carrying the signed-in user's uid is not equal to the room number, so it is tested
    // separately and overrides both.
    QString password = passwordFor(callNumber, pwd);
    if (isOwnRoomLink(callNumber, m_adaptor->userId.load()))
        password = m_adaptor->meetingRoomPassword.get();
    m_meetingWindow->makeCall({callNumber, m_adaptor->displayName.get(), password, isCameraMuteDefault(),
                               isMicMuteDefault(), QString(), scheduleId});
    connectMeetingWindow();
}

void OvHomeJoinRoad::startQuickMeeting()
{
    mustBeOnGuiThread("OvHomeJoinRoad::startQuickMeeting");
    if (refusedDuringMeeting("OvHomeJoinRoad::startQuickMeeting"))
        return;
    prepareStart(true);
    // The number is the user's own room, so its password is passed directly without going through
    // passwordFor.
    m_meetingWindow->makeCall({m_adaptor->meetingRoomNumber.get(), m_adaptor->displayName.get(),
                               m_adaptor->meetingRoomPassword.get(), isCameraMuteDefault(),
                               isMicMuteDefault(), QStringLiteral(""), QStringLiteral("")});
    lendHostControlWindow();
    connectMeetingWindow();
}

void OvHomeJoinRoad::startLive(const QString &callNumber, const QString &liveId,
                               const QString &liveManagerUrl)
{
    mustBeOnGuiThread("OvHomeJoinRoad::startLive");
    if (refusedDuringMeeting("OvHomeJoinRoad::startLive"))
        return;
    // The host window's popup is left alone here, unlike in the other starts from home.
    prepareStart(true, false);
    m_meetingWindow->setLiveUrl(liveManagerUrl);
    m_meetingWindow->makeCall({callNumber, m_adaptor->displayName.get(), passwordFor(callNumber, QString()),
                               isCameraMuteDefault(), isMicMuteDefault(), liveId, QStringLiteral("")});
    connectMeetingWindow();
    // Both ways of leaving a live report the same click. The connections are made only for a live
    // start, so other meetings on a new window do not report it.
    connect(m_meetingWindow, &OvMeetingWindow::sigQuitLive, this, &OvHomeJoinRoad::reportLiveEnd,
            Qt::UniqueConnection);
    connect(m_meetingWindow, &OvMeetingWindow::sigCloseLive, this, &OvHomeJoinRoad::reportLiveEnd,
            Qt::UniqueConnection);
}

void OvHomeJoinRoad::reportLiveEnd()
{
    OvStatisticsManager::instance()->reportClick(QStringLiteral("newLive"));
}

// Called for the start and again if the number is refused. A refusal only sets m_shareStartFailed;
// the timer set by the start reads it and decides between showing the meeting and going back home.
void OvHomeJoinRoad::startShare(const QString &callNumber, int type)
{
    mustBeOnGuiThread("OvHomeJoinRoad::startShare");
    if (type == ShareScreenParam::ShareRefused) {
        m_shareStartFailed = true;
        return;
    }
    if (type != ShareScreenParam::StartShare || refusedDuringMeeting("OvHomeJoinRoad::startShare"))
        return;
    // Cleared before the call is made, otherwise a refusal left from an earlier share would end
    // this one.
    m_shareStartFailed = false;
    m_host->roadReleaseHostControl();
    if (OvHomeWidget_ShareScreenOrHostMeeting *hostWindow = m_host->roadHostWindow())
        hostWindow->closeOwnedPopup();
    // A held window may have been made in the other mode, so it is switched here.
    if (!ensureMeetingWindow(true))
        m_meetingWindow->setWindowMode(true);
    // Starts with the camera not muted and the microphone muted, whatever the saved defaults are.
    m_meetingWindow->makeCall({callNumber, m_adaptor->displayName.get(), passwordFor(callNumber, QString()),
                               false, true, QString(), QString(), shareCallMode});
    // The window stays hidden, and home stays on screen, until the timer below finds that the
    // share was not refused.
    m_meetingWindow->hideWindow();
    connectMeetingWindow();
    QTimer::singleShot(uiDelayMs(shareShowDelayMs), this, [this] {
        if (m_shareStartFailed) {
            // Goes through the normal end, so devices stop, the window closes and the prompts'
            // flag is cleared as after a real meeting.
            onMeetingEnd(QString());
            return;
        }
        if (OvHomeWidget *home = m_host->roadHome())
            home->hide();
        if (OvHomeWidget_ShareScreenOrHostMeeting *shareWindow = m_host->roadShareWindow())
            shareWindow->hide();
        // The meeting may have ended during the delay, which leaves no window to show.
        if (m_meetingWindow)
            m_meetingWindow->showWindow();
    });
}

// Any held window makes the invitation a no-op, even one whose meeting has finished. The call is
// made with no password and with neither device muted, without asking the saved defaults.
void OvHomeJoinRoad::onInvitedToMeeting(const QString &number, const QString &name)
{
    if (m_meetingWindow)
        return;
    prepareStart(true, false);
    m_meetingWindow->makeCall(
        {number, name, QStringLiteral(""), false, false, QStringLiteral(""), QStringLiteral("")});
    connect(m_meetingWindow, &OvMeetingWindow::sigMeetingFinished, this, &OvHomeJoinRoad::onMeetingEnd,
            Qt::UniqueConnection);
    connect(m_meetingWindow, &OvMeetingWindow::sigSchemeMeetingAccept, this,
            &OvHomeJoinRoad::dropPendingAwakeEvent, Qt::UniqueConnection);
}

// The do-not-disturb rule is applied before any window is touched, so a refused call leaves the
// screen as it was apart from what roadCallIncoming does.
void OvHomeJoinRoad::onCallInvited(const RookSDK::OvCallInfo &info)
{
    m_host->roadCallIncoming();
    const RookSDK::OvDeviceConfigResult config = m_adaptor->getDeviceConfig();
    OvHomeWidget_ShareScreenOrHostMeeting *hostWindow = m_host->roadHostWindow();
    CompereWindow *hostControl = hostWindow ? hostWindow->compereWindow() : nullptr;
    // Hosting can show in three places: the control window opened from home, the host window's
    // own, or the one inside the meeting window. Missing one would let calls through while the
    // user hosts.
    const bool hosting = m_host->roadHostControlShown() || (hostControl && hostControl->isVisible()) ||
                         (m_meetingWindow && m_meetingWindow->isCompereWindowVisible());
    if (rejectsIncomingCall(hosting, m_meetingWindow, config)) {
        m_adaptor->rejectCall();
        return;
    }
    if (!m_meetingWindow || m_meetingWindow->isMeetingFinished()) {
        // A finished meeting is ended fully before the new window is made. That brings home back
        // for a moment, and home is hidden again further down.
        if (m_meetingWindow)
            onMeetingEnd(QString());
        prepareStart(false, false);
        m_meetingWindow->showWindow();
        connectMeetingWindow();
    }
    if (OvHomeWidget *home = m_host->roadHome())
        home->hide();
    m_host->roadReleaseHostControl();
    m_meetingWindow->onMeetingInvited(m_adaptor->displayName.get(), info, isCameraMuteDefault(),
                                      isMicMuteDefault());
    // A second call during the same meeting runs this again, and the unique connection keeps the
    // popup from being closed twice.
    if (hostWindow)
        connect(m_meetingWindow, &OvMeetingWindow::sigAcceptedCall, hostWindow,
                &OvHomeWidget_ShareScreenOrHostMeeting::closeOwnedPopup, Qt::UniqueConnection);
}

// Stores the number and time only while a meeting window is held. The default service numbers are
// left out, so a call to them is not offered again as a meeting to resume.
void OvHomeJoinRoad::onCallEnded(const RookSDK::OvCallStateInfo &callStateInfo)
{
    if (m_meetingWindow) {
        const QString number = fromUtf8(callStateInfo.number);
        if (!m_adaptor->getDeviceConfig().callRecovery || number.isEmpty() ||
            number == defaultServiceCallNumber() || number == defaultServiceVideoNumber())
            return;
        OvCache::instance()->set(number, cacheKeyCompatibilityConferenceNumber());
        OvCache::instance()->set(OvHomeClock::nowSeconds(), cacheKeyCompatibilityConferenceTimestamp());
    }
    OvStatisticsManager::instance()->reportJoinDetails(isCameraMuteDefault(), isMicMuteDefault(),
                                                       m_adaptor->isCameraClosed(), m_adaptor->isMicMuted());
}

void OvHomeJoinRoad::closeMeetingWindow()
{
    if (!m_meetingWindow)
        return;
    OvMeetingWindow *window = m_meetingWindow;
    // Cleared before closeWindow, so whatever the closing sets off finds no meeting here, and a
    // nested call returns at the check above.
    m_meetingWindow = nullptr;
    // A second end report of the same window finds it gone.
    window->disconnect(this);
    window->closeWindow(OvMeetingWindowCloseForm(2));
    DialogContext::instance()->setMeetingWindowShowState(false);
}

// Unlike onMeetingEnd it does not show home, remove the stored call or report to the host, since
// the user is being signed out.
void OvHomeJoinRoad::endForLogout()
{
    closeMeetingWindow();
    m_host->roadPrompts()->setMeetingOnScreen(false);
}

void OvHomeJoinRoad::onMeetingEnd(const QString &reason)
{
    mustBeOnGuiThread("OvHomeJoinRoad::onMeetingEnd");
    m_adaptor->stopPlayWavfile();
    // A host-control window embedded in the meeting goes with it.
    OvHomeWidget_ShareScreenOrHostMeeting *hostWindow = m_host->roadHostWindow();
    CompereWindow *hostControl = hostWindow ? hostWindow->compereWindow() : nullptr;
    // Must happen while the meeting window still exists; a control window that is not embedded
    // stays open.
    if (m_meetingWindow && hostControl && hostControl->isEmbedded())
        hostWindow->closeOwnedPopup();
    // The history is requested a second after the end, and not at all if the road is destroyed
    // before that.
    QTimer::singleShot(1000, this, [this] { m_adaptor->callHistory(); });
    logMessage("UI", 2, "Meeting: %s reason:%s==%p", "OvHomeJoinRoad::onMeetingEnd",
               reason.toUtf8().constData(), static_cast<void *>(m_meetingWindow.data()));
    m_adaptor->stopCamera(1);
    m_adaptor->stopAudioCapture();
    // A meeting that ends through here leaves no number or time behind for a later resume.
    OvCache::instance()->removeKeys(
        {cacheKeyCompatibilityConferenceNumber(), cacheKeyCompatibilityConferenceTimestamp()});
    DialogContext::instance()->rejectCoChairDialog();
    // Home comes first and the meeting window goes after: no moment shows the desktop between them.
    if (OvHomeWidget *home = m_host->roadHome()) {
        const bool dormant = home->isSystemDormancy();
        logMessage("UI", 2, "[#_meetingWindow==null] %s, dormancy:%d", "OvHomeJoinRoad::onMeetingEnd",
                   int(dormant));
        if (dormant)
            home->showMinimized();
        else
            home->show();
    }
    closeMeetingWindow();
    m_host->roadPrompts()->setMeetingOnScreen(false);
    // Last on purpose: by now meetingWindow() is null and home is on screen, so the host may act
    // on the finished state.
    m_host->roadMeetingEnded(reason);
}

// Does nothing when call recovery is off or a meeting window is held. Otherwise Rejoin starts at
// once, Ask starts only after the prompt is accepted, and other results do nothing.
void OvHomeJoinRoad::meetingResume()
{
    mustBeOnGuiThread("OvHomeJoinRoad::meetingResume");
    logMessage("UI", 2, "%s", "OvHomeJoinRoad::meetingResume");
    if (!m_adaptor->getDeviceConfig().callRecovery || m_meetingWindow)
        return;
    const OvMeetingTakeUp takeUp =
        takeUpStoredMeeting(fromUtf8(m_adaptor->lastLoginResult().info.account), OvHomeClock::nowSeconds(),
                            "OvHomeJoinRoad::meetingResume");
    const QString num = takeUp.number;
    if (takeUp.action == OvMeetingResume::Rejoin) {
        resumeMeeting(num);
    } else if (takeUp.action == OvMeetingResume::Ask) {
        m_host->roadPrompts()->runModal([this, num] {
            OvRejoinConfDialog dialog;
            // A sign-out while the prompt is open releases the presenter and this road with it.
            const QPointer<OvHomeJoinRoad> self(this);
            // self has to be tested after the prompt returns and before any member is used.
            // resumeMeeting then still refuses if another meeting began while the prompt was open.
            if (dialog.execAccepted() && self)
                resumeMeeting(num);
        });
    }
}

// The event is held only for this call: handleAwakeMeeting uses or ignores it and drops it in both
// cases, so an ignored one is not replayed after the current meeting.
void OvHomeJoinRoad::onAwakeEvent(QEvent *event)
{
    m_pendingAwake.hold(event);
    handleAwakeMeeting();
}

void OvHomeJoinRoad::dropPendingAwakeEvent()
{
    m_pendingAwake.drop();
}

void OvHomeJoinRoad::handleAwakeMeeting()
{
    const OvAwakeEvent *event = m_pendingAwake.event();
    if (!m_meetingWindow && event && event->joinsMeeting() && !event->number().isEmpty()) {
        ensureMeetingWindow(event->contentOnlyMode());
        DialogContext::instance()->setMeetingWindowShowState(true);
        if (OvHomeWidget *home = m_host->roadHome())
            home->hide();
        m_host->roadReleaseHostControl();
        // The signed-in name wins over the one in the event, which is used only when the cached
        // name is empty.
        const QString cached = m_adaptor->displayName.get();
        const QString name = cached.isEmpty() ? event->displayName() : cached;
        m_meetingWindow->setSchemeTopic(event->topic());
        m_meetingWindow->setQuitWhenCallFinish(event->quitWhenCallFinish());
        // Content-only mode uses 6, the same call mode as shareCallMode. The event is still read
        // here, so it must not be dropped before this call.
        m_meetingWindow->makeCall({event->number(), name, event->pwd(),
                                   event->joinsVideoMuted(isCameraMuteDefault()),
                                   event->joinsAudioMuted(isMicMuteDefault()), QString(), QString(),
                                   event->contentOnlyMode() ? 6 : 0});
        connectMeetingWindow();
        OvStatisticsManager::instance()->setJoinType(2);
    }
    dropPendingAwakeEvent();
}

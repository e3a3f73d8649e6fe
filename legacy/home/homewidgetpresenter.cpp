/*
 * Places, follows and ends meetings for the home window, and turns a sign-out or kick-out into a
 * change to the login window. Engine signals are connected in the constructor; the start functions
 * obtain a meeting window, place the call on it and then wire its signals. m_meetingWindow is the
 * shared test for whether a meeting is running, and onMeetingEnd is where it is cleared.
 * m_pendingLogout holds a sign-out back until a meeting has ended, and m_released marks that the
 * home window has been given up. The window itself is reached only through HomeWidgetView.
 */
#include "homewidgetpresenter.h"

#include <cachekeys.h>
#include <comperewindow.h>
#include <dialogcontext.h>
#include <edition.h>
#include <engineconnect.h>
#include <logging.h>
#include <modalrun.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovhomeclock.h>
#include <ovhomehostcontrol.h>
#include <ovhomejoinroad.h>
#include <ovhomewidgetpresenter.h>
#include <ovlogin.h>
#include <ovmeetingresume.h>
#include <ovmeetingwindow.h>
#include <ovrejoinconfdialog.h>
#include <ovstatisticsmanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>
#include <sharingdefaults.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>

using RookSdkConvert::fromUtf8;

namespace {
// Used as the call mode by a screen share and by an awake event in content-only mode; the other
// calls pass 0.
constexpr int shareScreenCallMode = 6;
// Given to the login factory by returnToLogin. It differs from the 0 and 1 that kickOutReasonFor
// returns.
constexpr int keepAliveReason = 2;

// The reason can be plain text, empty or a JSON object. Whatever does not parse to a non-empty
// object counts as no error code and gives false.
bool isInvalidNumberReason(const QString &reason)
{
    const QJsonObject object = QJsonDocument::fromJson(reason.toUtf8()).object();
    if (object.isEmpty())
        return false;
    // Going through QVariant accepts the code as a number and as text: both 4115 and "4115" yield
    // 4115, whereas QJsonValue::toInt would give 0 for the text. A missing key yields 0 as well,
    // which matches neither code.
    const int code = object.value(QStringLiteral("errorCode")).toVariant().toInt();
    return code == 4115 || code == 8002;
}

// A negative reason means an ordinary sign-out, for which no kick-out reason is set.
void showLogin(int reason)
{
    auto *login = new OvLogin;
    login->setAutoDelete(true);
    if (reason >= 0)
        login->setKickOutReason(reason);
    login->show();
}
} // namespace

// Delegates to the other constructor with the real factories: OvMeetingWindow::create without a
// parent, and showLogin.
HomeWidgetPresenter::HomeWidgetPresenter(RookSdkAdaptor *adaptor, HomeWidgetView *view, QObject *parent)
    : HomeWidgetPresenter(
          adaptor, view, [](bool windowMode) { return OvMeetingWindow::create(windowMode, nullptr); },
          showLogin, parent)
{}

// A null adaptor falls back to the shared instance. The view is stored unchecked and used without
// null tests, so it must be valid and outlive the presenter's calls.
HomeWidgetPresenter::HomeWidgetPresenter(RookSdkAdaptor *adaptor, HomeWidgetView *view,
                                         MeetingWindowFactory meetingWindows, LoginFactory logins,
                                         QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
    , m_view(view)
    , m_meetingWindows(std::move(meetingWindows))
    , m_logins(std::move(logins))
{
    // Custom argument types can cross a queued connection only once they are registered, so this
    // comes before the connections.
    registerRookSdkMetaTypes();
    connectEngine(m_adaptor, &RookSdkAdaptor::sigScheduleMeetingNotification, this,
                  &HomeWidgetPresenter::scheduleMeetingNotification);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigMeetingRoomConfig, this,
                  &HomeWidgetPresenter::onConfConfigCallback);
    // Signals whose arguments do not fit the handler go through a lambda; here the engine's enum
    // becomes the int code that onkicKout takes.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigKickOut, this, "HomeWidgetPresenter::onkicKout",
                    [this](RookSDK::OvKickOutReason reason) { onkicKout(int(reason)); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUplogResult, this, "HomeWidgetPresenter::onUplogCallback",
                    [this](bool isSuccess, const QString &) { onUplogCallback(isSuccess); });
    connectEngine(m_adaptor, &RookSdkAdaptor::sigKeepAliveTimeOut, this,
                  &HomeWidgetPresenter::onKeepAliveTimeOut);
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUserProfileChanged, this,
                    "HomeWidgetPresenter::userProfileChanged", [this] { emit userProfileChanged(); });
    connectEngine(m_adaptor, &RookSdkAdaptor::sigGetUserFullInfoError, this,
                  &HomeWidgetPresenter::onGetUserFullInfoError);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigMeetingRoomInfoForInstant, this,
                  &HomeWidgetPresenter::onMeetingRoomInfoForInstant);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigCallInvited, this, &HomeWidgetPresenter::onCallInvited);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, this,
                  &HomeWidgetPresenter::onConfStateChanged);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigInvitedToMeeting, this,
                  &HomeWidgetPresenter::onInvitedToMeeting);
    // Kept so that onAccountStatusDidUpdated can drop this connection after the first result. The
    // next connection, to the same signal, stays and forwards each result to the window.
    m_accountStatusConnection = connectEngine(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                                              &HomeWidgetPresenter::onAccountStatusDidUpdated);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                  &HomeWidgetPresenter::clientConfigChanged);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigCanUseVideoVirtualBackground, this,
                  &HomeWidgetPresenter::virtualBackgroundAllowed);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigReceiveNotificationMsg, this,
                  &HomeWidgetPresenter::notificationReceived);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigGetUnreadNotificationMsgsCountResponse, this,
                  &HomeWidgetPresenter::unreadNoticeCount);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigNearExpiredVodNotice, this,
                  &HomeWidgetPresenter::expiringRecordings);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigScheduledEvent, this, &HomeWidgetPresenter::scheduleEvent);
}

// Sends the first round of requests after sign-in. The view must be ready to show things by now,
// because the first line can call showOwnRoom before this returns.
void HomeWidgetPresenter::requestStartUp()
{
    // Replays the cached room result so that the room can appear without waiting for the server;
    // the request that follows brings the current one. A cached result with a non-zero code is
    // ignored.
    onConfConfigCallback(m_adaptor->meetingRoomConfig.get());
    m_adaptor->getMeetingRoomConfig();
    m_adaptor->setLocalPreviewFlip(OvCache::instance()->getBool(cacheKeyVideoMirror(), false));
    m_adaptor->getClientConfig("all", false);
    m_adaptor->getLiveDomainUrl();
    m_adaptor->callHistory();
    m_adaptor->getUnreadNotificationMsgsCount();
    // Three false flags: no answer from the user yet, just the question whether recordings are
    // about to expire.
    m_adaptor->nearExpireVodNoticeRequest(false, false, false);
    // Both paths are set before the module request, which is the last step.
    m_adaptor->setResourceRootPath(resourceDir());
    m_adaptor->setDynUpsModuleFilePath(dynUpsDir());
    m_adaptor->requestDynUpsModuleWithType(RookSDK::OvDynUpsModuleType(2), QString());
}

QString HomeWidgetPresenter::contactsAddress() const
{
    return fromUtf8(m_adaptor->serverConfig().contactsUrl);
}

QString HomeWidgetPresenter::folderAddress() const
{
    return fromUtf8(m_adaptor->serverConfig().folderUrl);
}

QString HomeWidgetPresenter::liveListAddress() const
{
    return fromUtf8(m_adaptor->serverConfig().liveListUrl);
}

QString HomeWidgetPresenter::recordingAccount() const
{
    return m_adaptor->accountTextC.get();
}

bool HomeWidgetPresenter::isManagementAllowed() const
{
    return m_adaptor->accountFlagE.load();
}

QString HomeWidgetPresenter::securityKey() const
{
    return m_adaptor->getSecurityKey();
}

bool HomeWidgetPresenter::digitalHumanCanUse() const
{
    return m_adaptor->digitalHumanCanUse();
}

int HomeWidgetPresenter::userId() const
{
    return m_adaptor->userId.load();
}

void HomeWidgetPresenter::requestLatestMeeting()
{
    m_adaptor->requestingTheLatestMeetingInterFace();
}

void HomeWidgetPresenter::setPreviewFlip(bool flip)
{
    m_adaptor->setLocalPreviewFlip(flip);
}

void HomeWidgetPresenter::reconnectNow()
{
    m_adaptor->reConnectWsRightNow();
}

void HomeWidgetPresenter::enableAudioDump()
{
    m_adaptor->enableAudioDump();
}

void HomeWidgetPresenter::requestUnreadNoticeCount()
{
    m_adaptor->getUnreadNotificationMsgsCount();
}

void HomeWidgetPresenter::answerExpiryReminder(bool iKnow, bool notThisWeek, bool viewDetails)
{
    m_adaptor->nearExpireVodNoticeRequest(iKnow, notThisWeek, viewDetails);
}

HomeWidgetPresenter::~HomeWidgetPresenter()
{
    // Deletes at once instead of through deleteLater, so the window is gone when the destructor
    // returns.
    if (m_compereWindow) {
        m_compereWindow->close();
        delete m_compereWindow;
    }
}

OvMeetingWindow *HomeWidgetPresenter::meetingWindow() const
{
    return m_meetingWindow;
}

CompereWindow *HomeWidgetPresenter::compereWindow() const
{
    return m_compereWindow;
}

// Folds the engine's codes into two login reasons: 4000, 4001 and 4006 give 0, and others, 4002
// for example, give 1.
int HomeWidgetPresenter::kickOutReasonFor(int code)
{
    return code == 4000 || code == 4001 || code == 4006 ? 0 : 1;
}

QString HomeWidgetPresenter::passwordFor(const QString &callNumber, const QString &otherwise) const
{
    // Only the user's own room gets its password; a number from a page never decides that on its own.
    const QString room = m_adaptor->meetingRoomNumber.get();
    // Without the empty test, an empty call number would equal a room number that has not arrived
    // yet and count as the user's own room.
    if (!room.isEmpty() && callNumber == room)
        return m_adaptor->meetingRoomPassword.get();
    return otherwise;
}

// Does nothing when there is no window. The pointer is cleared first, so code that runs during
// reset() or hide() already sees none, and deleteLater lets a handler of that window finish before
// it is destroyed.
void HomeWidgetPresenter::releaseCompereWindow()
{
    if (!m_compereWindow)
        return;
    CompereWindow *window = m_compereWindow;
    m_compereWindow = nullptr;
    window->reset();
    window->hide();
    window->deleteLater();
}

// Returns true only when it made a new window. onAddressMeeting uses that to set the start time
// once, and the screen share uses it to switch a window that already existed. An existing window
// is kept whatever its mode.
bool HomeWidgetPresenter::ensureMeetingWindow(bool windowMode)
{
    if (m_meetingWindow)
        return false;
    m_meetingWindow = m_meetingWindows(windowMode);
    // Counterpart of the reset to false in onMeetingEnd; the two must stay paired.
    DialogContext::instance()->setMeetingWindowShowState(true);
    return true;
}

// Afterwards m_meetingWindow is set, which call() relies on. A window left from an earlier start
// is reused, not replaced.
void HomeWidgetPresenter::prepare()
{
    // A meeting runs with the home window hidden; its end shows it again.
    m_view->hideHome();
    releaseCompereWindow();
    ensureMeetingWindow(false);
}

// Qt::UniqueConnection makes a repeated call on a reused window harmless: each signal still
// reaches its handler once. Without it a second start would run onMeetingEnd twice for one end.
void HomeWidgetPresenter::wire()
{
    if (!m_meetingWindow)
        return;
    connect(m_meetingWindow, &OvMeetingWindow::sigMeetingFinished, this, &HomeWidgetPresenter::onMeetingEnd,
            Qt::UniqueConnection);
    connect(m_meetingWindow, &OvMeetingWindow::sigSchemeMeetingAccept, this,
            &HomeWidgetPresenter::onUserAcceptSchemeMeeting, Qt::UniqueConnection);
    connect(m_meetingWindow, &OvMeetingWindow::sigEndMeetingUploadLog, this,
            &HomeWidgetPresenter::autoUplodAudioLog, Qt::UniqueConnection);
}

// Dereferences m_meetingWindow without a test, so prepare() or ensureMeetingWindow() has to come
// first. An empty liveId or scheduleId marks a call that has no live stream or schedule entry.
void HomeWidgetPresenter::call(const QString &number, const QString &name, const QString &password,
                               bool videoMute, bool audioMute, const QString &liveId,
                               const QString &scheduleId, int callMode)
{
    m_meetingWindow->makeCall({number, name, password, videoMute, audioMute, liveId, scheduleId, callMode});
}

void HomeWidgetPresenter::onStartMeeting(const QString &callNumber)
{
    mustBeOnGuiThread("HomeWidgetPresenter::onStartMeeting");
    prepare();
    // Hidden, not closed, because the same window is handed to the meeting window after the call
    // is placed.
    m_view->hideHostPageCompere();
    call(callNumber, m_adaptor->displayName.get(), passwordFor(callNumber, QString()),
         m_view->isCameraBoxChecked(), m_view->isMuteBoxChecked(), QString(), QString(), 0);
    m_meetingWindow->setOutsideCompereWindow(m_view->hostPageCompereWindow());
    wire();
}

void HomeWidgetPresenter::onStartScheduleMeeting(const QString &callNumber, const QString &sceduleEventId)
{
    mustBeOnGuiThread("HomeWidgetPresenter::onStartScheduleMeeting");
    // The start may have come from that notice, which has no further use once the meeting begins.
    m_view->closeScheduleNotice();
    prepare();
    m_view->hideHostPageCompere();
    call(callNumber, m_adaptor->displayName.get(), passwordFor(callNumber, QString()),
         m_view->isCameraBoxChecked(), m_view->isMuteBoxChecked(), QString(), sceduleEventId, 0);
    // The meeting window takes over the host page's control window here, so hideHostPageCompere
    // above must leave it alive.
    m_meetingWindow->setOutsideCompereWindow(m_view->hostPageCompereWindow());
    wire();
    OvStatisticsManager::instance()->reportJoinMeeting(callNumber, isMicMuteDefault(), isCameraMuteDefault());
}

void HomeWidgetPresenter::onStartMyMeeting(const QString &callNumber, const QString &sceduleEventId,
                                           const QString &startTime)
{
    // No password comes with these meetings; passwordFor still supplies one when the number is the
    // user's own room.
    onAddressMeeting(callNumber, sceduleEventId, QString(), startTime);
}

// Repeats the steps of prepare() itself because it needs to know whether ensureMeetingWindow made
// a new window. pwd is used when the number is not the user's own room.
void HomeWidgetPresenter::onAddressMeeting(const QString &callNumber, const QString &sceduleEventId,
                                           const QString &pwd, const QString &startTime)
{
    mustBeOnGuiThread("HomeWidgetPresenter::onAddressMeeting");
    m_view->hideHome();
    releaseCompereWindow();
    m_view->hideHostPageCompere();
    if (ensureMeetingWindow(false) && !startTime.isEmpty()) {
        // startTime is text holding milliseconds since the epoch. "90061000" becomes 90061
        // seconds, that is one day, one hour, one minute and one second after it, and is shown in
        // local time without the seconds. Text that is not a number converts to 0, the epoch
        // itself.
        const qint64 seconds = startTime.toLongLong() / 1000;
        m_meetingWindow->setStartScheduledStartTime(
            QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    }
    call(callNumber, m_adaptor->displayName.get(), passwordFor(callNumber, pwd), m_view->isCameraBoxChecked(),
         m_view->isMuteBoxChecked(), QString(), sceduleEventId, 0);
    m_meetingWindow->setOutsideCompereWindow(m_view->hostPageCompereWindow());
    wire();
}

void HomeWidgetPresenter::onStartMeetingFromMyLive(const QString &callNumber, const QString &liveId,
                                                   const QString &liveManagerUrl)
{
    mustBeOnGuiThread("HomeWidgetPresenter::onStartMeetingFromMyLive");
    prepare();
    // Set before the call is placed, so the window has the management address when the meeting
    // starts.
    m_meetingWindow->setLiveUrl(liveManagerUrl);
    call(callNumber, m_adaptor->displayName.get(), passwordFor(callNumber, QString()),
         m_view->isCameraBoxChecked(), m_view->isMuteBoxChecked(), liveId, QString(), 0);
    wire();
    // Leaving and closing the live stream are separate signals but lead to the same step, a return
    // to the live entry.
    connect(m_meetingWindow, &OvMeetingWindow::sigQuitLive, this, &HomeWidgetPresenter::onLiveEnd,
            Qt::UniqueConnection);
    connect(m_meetingWindow, &OvMeetingWindow::sigCloseLive, this, &HomeWidgetPresenter::onLiveEnd,
            Qt::UniqueConnection);
}

// Called with type 0 to start a share and with type 1 to report that it failed; other values are
// ignored. The failure report only sets a flag, which the timer below reads.
void HomeWidgetPresenter::onStartShareScreenMeeting(const QString &callNUmber, int type)
{
    mustBeOnGuiThread("HomeWidgetPresenter::onStartShareScreenMeeting");
    if (type == 1) {
        m_shareStartFailed = true;
        return;
    }
    if (type != 0)
        return;
    m_shareStartFailed = false;
    releaseCompereWindow();
    m_view->releaseHostPageCompere();
    // A window that already existed may have been made for full mode, so it has to be switched; a
    // new one was created in window mode.
    if (!ensureMeetingWindow(true))
        m_meetingWindow->setWindowMode(true);
    // The fixed flags join with video not muted and audio muted, whatever the check boxes say.
    call(callNUmber, m_adaptor->displayName.get(), passwordFor(callNUmber, QString()), false, true, QString(),
         QString(), shareScreenCallMode);
    m_meetingWindow->hideWindow();
    wire();
    // The window stays hidden for 1.5 seconds to give a failure report time to arrive. If type 1
    // comes 400 ms after the start, the timer finds the flag set and ends the meeting, and the
    // window is not shown. With this as context, the timer is dropped if the presenter is
    // destroyed first.
    QTimer::singleShot(1500, this, [this] {
        if (!m_shareStartFailed) {
            // The meeting may have ended during the wait, so the pointer is tested again.
            if (m_meetingWindow)
                m_meetingWindow->showWindow();
        } else {
            onMeetingEnd(QString());
        }
    });
}

// Ignored while a meeting window exists. The call uses the name that came with the invitation
// instead of the user's display name, without a password and with neither camera nor microphone
// muted.
void HomeWidgetPresenter::onInvitedToMeeting(const QString &callNumber, const QString &name)
{
    if (m_meetingWindow)
        return;
    prepare();
    call(callNumber, name, QString(), false, false, QString(), QString(), 0);
    connect(m_meetingWindow, &OvMeetingWindow::sigMeetingFinished, this, &HomeWidgetPresenter::onMeetingEnd,
            Qt::UniqueConnection);
    connect(m_meetingWindow, &OvMeetingWindow::sigSchemeMeetingAccept, this,
            &HomeWidgetPresenter::onUserAcceptSchemeMeeting, Qt::UniqueConnection);
}

void HomeWidgetPresenter::onAwakeEvent(QEvent *event)
{
    m_pendingAwake.hold(event);
    handleAwakeEvent();
}

void HomeWidgetPresenter::dropPendingAwakeEvent()
{
    m_pendingAwake.drop();
}

// Joins when three things hold: no meeting window exists, the event is of a joining kind and it
// carries a number. Other joining kinds of input fall through without a call; a kind that does not
// join is logged first.
void HomeWidgetPresenter::handleAwakeEvent()
{
    const OvAwakeEvent *event = m_pendingAwake.event();
    const bool joins = event && event->joinsMeeting();
    if (event && !joins)
        logMessage("UI", 2, "%s ignored awake kind %d", "HomeWidgetPresenter::handleAwakeEvent",
                   event->awakeType());
    if (!m_meetingWindow && joins && !event->number().isEmpty()) {
        ensureMeetingWindow(event->contentOnlyMode());
        m_view->hideHome();
        releaseCompereWindow();
        const QString cached = m_adaptor->displayName.get();
        // The signed-in user's display name wins; the name in the event is used only when none is
        // cached.
        const QString name = cached.isEmpty() ? event->displayName() : cached;
        // Topic and quit behaviour are set before makeCall, so they already apply if the call
        // fails or ends quickly.
        m_meetingWindow->setSchemeTopic(event->topic());
        m_meetingWindow->setQuitWhenCallFinish(event->quitWhenCallFinish());
        call(event->number(), name, event->pwd(), event->joinsVideoMuted(m_view->isCameraBoxChecked()),
             event->joinsAudioMuted(m_view->isMuteBoxChecked()), QString(), QString(),
             event->contentOnlyMode() ? shareScreenCallMode : 0);
        wire();
        OvStatisticsManager::instance()->setJoinType(2);
    }
    // Reached on each path, so an event that was ignored or came during a meeting is not acted on
    // by a later call. It stands last because the branch above still reads the event.
    dropPendingAwakeEvent();
}

void HomeWidgetPresenter::onUserAcceptSchemeMeeting()
{
    dropPendingAwakeEvent();
}

// Decides whether an incoming call is rejected, given to the running meeting window or given to a
// new one. The view is told first, even for a call that is then rejected. The host page's control
// window is released only when the call is accepted, so declining leaves it as it was.
void HomeWidgetPresenter::onCallInvited(const RookSDK::OvCallInfo &info)
{
    m_view->callArriving();
    const RookSDK::OvDeviceConfigResult config = m_adaptor->getDeviceConfig();
    // A control window can be open in three places: here, on the host page or inside the meeting
    // window. One visible window is enough to count as hosting.
    const bool hosting = (m_compereWindow && m_compereWindow->isVisible()) ||
                         m_view->isHostPageCompereVisible() ||
                         (m_meetingWindow && m_meetingWindow->isCompereWindowVisible());
    if (OvHomeJoinRoad::rejectsIncomingCall(hosting, m_meetingWindow, config)) {
        m_adaptor->rejectCall();
        return;
    }
    // A window whose meeting has finished goes through onMeetingEnd first; otherwise
    // ensureMeetingWindow would keep it and the new call would land in a finished window. A window
    // still in a meeting skips this block and receives the invitation directly.
    if (!m_meetingWindow || m_meetingWindow->isMeetingFinished()) {
        if (m_meetingWindow)
            onMeetingEnd(QString());
        ensureMeetingWindow(false);
        m_meetingWindow->showWindow();
        wire();
    }
    m_view->hideHome();
    releaseCompereWindow();
    m_meetingWindow->onMeetingInvited(m_adaptor->displayName.get(), info, isCameraMuteDefault(),
                                      isMicMuteDefault());
    connect(
        m_meetingWindow, &OvMeetingWindow::sigAcceptedCall, this,
        [this] { m_view->releaseHostPageCompere(); }, Qt::UniqueConnection);
}

// State 2 tells the view that the call is over, state 0 records and reports the call, and other
// states are ignored.
void HomeWidgetPresenter::onConfStateChanged(const RookSDK::OvCallStateInfo &state)
{
    if (state.callState == 2) {
        m_view->callEnded();
        return;
    }
    if (state.callState != 0)
        return;
    if (m_meetingWindow) {
        const QString number = fromUtf8(state.number);
        // A call is stored only when recovery is on and it has a number that is not one of the two
        // service numbers. In the other cases the function returns here, so the join report is
        // skipped too.
        if (!m_adaptor->getDeviceConfig().callRecovery || number.isEmpty() ||
            number == defaultServiceCallNumber() || number == defaultServiceVideoNumber())
            return;
        // onMeetingEnd removes both keys, so they outlast only a meeting that did not end through
        // it. The number and the timestamp belong together and are written and removed as a pair.
        OvCache::instance()->set(number, cacheKeyCompatibilityConferenceNumber());
        OvCache::instance()->set(OvHomeClock::nowSeconds(), cacheKeyCompatibilityConferenceTimestamp());
    }
    OvStatisticsManager::instance()->reportJoinDetails(isMicMuteDefault(), isCameraMuteDefault(),
                                                       m_adaptor->isMicMuted(), m_adaptor->isCameraClosed());
}

// The common end of a meeting, also called directly for a failed share and a finished window.
// Sound, camera, capture and the stored call are cleaned up even without a meeting window. Then
// the window is closed, the view is told, the audio dump is uploaded or removed, and a waiting
// sign-out is carried out.
void HomeWidgetPresenter::onMeetingEnd(const QString &reason)
{
    mustBeOnGuiThread("HomeWidgetPresenter::onMeetingEnd");
    m_adaptor->stopPlayWavfile();
    m_view->closeHostPageCompere();
    m_adaptor->callHistory();
    logMessage("UI", 2, "Meeting: %s reason:%s==%p", "HomeWidgetPresenter::onMeetingEnd",
               reason.toUtf8().constData(), static_cast<void *>(m_meetingWindow.data()));
    m_adaptor->stopCamera(1);
    m_adaptor->stopAudioCapture();
    OvCache::instance()->removeKeys(
        {cacheKeyCompatibilityConferenceNumber(), cacheKeyCompatibilityConferenceTimestamp()});
    DialogContext::instance()->rejectCoChairDialog();
    logMessage("UI", 2, "[#isExiting=false] %s", "HomeWidgetPresenter::onMeetingEnd");
    // A second end report of the same window finds it gone and runs only the steps above.
    if (!m_meetingWindow)
        return;
    logMessage("UI", 2, "[#_meetingWindow] %s", "HomeWidgetPresenter::onMeetingEnd");
    // The member is cleared and the signals are cut before closeWindow, so an end signal sent
    // while closing cannot enter this function again for the same window.
    OvMeetingWindow *window = m_meetingWindow;
    m_meetingWindow = nullptr;
    window->disconnect(this);
    window->closeWindow(OvMeetingWindowCloseForm(2));
    logMessage("UI", 2, "[*_meetingWindow] %s", "HomeWidgetPresenter::onMeetingEnd");
    DialogContext::instance()->setMeetingWindowShowState(false);

    const bool dormant = m_view->isSystemDormancy();
    logMessage("UI", 2, "[#_meetingWindow==null] %s, dormancy:%d", "HomeWidgetPresenter::onMeetingEnd",
               int(dormant));
    // Comes after the pointer has been cleared, so a view that asks for the meeting window already
    // gets null.
    m_view->meetingEnded(reason, dormant);
    if (isInvalidNumberReason(reason))
        m_view->showToast(QCoreApplication::translate("HomeWidget", "连接号码无效，请核对后重新输入"));
    // With an upload requested the dump folder must stay until onUplogCallback reports the result.
    // Without one it is removed right away, so that recordings do not pile up from meeting to
    // meeting.
    if (m_uploadLogOnEnd) {
        m_adaptor->AElogUpload();
        m_view->showToast(QCoreApplication::translate("HomeWidget", "正在打包上传日志..."));
    } else {
        QDir dump(dumpDir());
        if (dump.exists())
            dump.removeRecursively();
    }
    // Carries out a sign-out that a keep-alive timeout left waiting; without one it returns at
    // once.
    returnToLogin();
    // After a sign-out the home window has been released, so there is nothing left to replay
    // notices on.
    if (m_released)
        return;
    m_view->replayMeetingNotices();
}

void HomeWidgetPresenter::onLiveEnd()
{
    m_view->showLiveEntry();
}

void HomeWidgetPresenter::autoUplodAudioLog()
{
    // Set by the meeting window's signal, read in onMeetingEnd and cleared in onUplogCallback.
    m_uploadLogOnEnd = true;
}

void HomeWidgetPresenter::onUplogCallback(bool isSuccess)
{
    // The engine reports uploads through one signal, so results that no meeting end asked for are
    // passed over here.
    if (!m_uploadLogOnEnd)
        return;
    // Folder and archive are removed only after a successful upload; after a failure both stay on
    // disk.
    if (isSuccess) {
        m_view->showToast(QCoreApplication::translate("HomeWidget", "上传日志成功"));
        QDir dump(dumpDir());
        if (dump.exists())
            dump.removeRecursively();
        if (QFile::exists(dumpZipPath()))
            QFile::remove(dumpZipPath());
    } else {
        m_view->showToast(QCoreApplication::translate("HomeWidget", "上传日志失败"));
    }
    m_uploadLogOnEnd = false;
}

// Takes the user's room from the cache replay in requestStartUp and from the server's answer. A
// non-zero code is ignored, so the fields keep their previous values.
void HomeWidgetPresenter::onConfConfigCallback(const RookSDK::OvCloudMeetingRoomResult &result)
{
    if (result.code != 0)
        return;
    const QString cached = m_adaptor->meetingRoomNumber.get();
    logMessage("UI", 2, "%s meetingNumber=%s", "HomeWidgetPresenter::onConfConfigCallback",
               cached.toUtf8().constData());
    m_roomNumber = fromUtf8(result.meetingNumber);
    m_roomPassword = fromUtf8(result.password);
    m_roomInfoText = fromUtf8(result.displayName);
    // cached was read before the adaptor's fields are written; reading it afterwards would make
    // firstTime false. The first result fills the fields that passwordFor compares against.
    const bool firstTime = cached.isEmpty();
    if (firstTime) {
        m_adaptor->meetingRoomNumber.set(m_roomNumber);
        m_adaptor->meetingRoomPassword.set(m_roomPassword);
        m_adaptor->meetingRoomDisplayName.set(m_roomInfoText);
        m_adaptor->meetingRoomControlPassword.set(fromUtf8(result.controlPassword));
        m_adaptor->callHistory();
        m_adaptor->requestingTheLatestMeetingInterFace();
    }
    m_view->showOwnRoom(m_roomNumber, firstTime);
    // The detail request needs a number. Its answer arrives in onMeetingRoomInfoForInstant, which
    // combines it with the fields stored above.
    if (!m_roomNumber.isEmpty())
        m_adaptor->getMeetingRoomInfoForInstant(m_roomNumber, QString(), QString(), false);
}

void HomeWidgetPresenter::onMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info)
{
    const QString number = fromUtf8(info.number);
    // The reply's number may carry more digits around the room number, so for room 9001 both 9001
    // and 109001 pass, while 9002 is dropped. The empty test is needed because each string
    // contains the empty string.
    if (m_roomNumber.isEmpty() || !number.contains(m_roomNumber))
        return;
    m_view->showInstantRoom(m_roomInfoText, fromUtf8(info.meetingId), fromUtf8(info.meetingLink),
                            m_roomNumber, m_roomPassword, fromUtf8(info.text8), fromUtf8(info.text9),
                            fromUtf8(info.controlPassword));
}

void HomeWidgetPresenter::scheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &info)
{
    // During a meeting the home window stays hidden and only the notice is shown.
    if (!m_meetingWindow)
        m_view->bringHomeUp();
    m_view->showScheduleNotice(OvHomeWidgetPresenter::scheduleNoticeFrom(info));
}

// Drops the previous connection before making a new one. Without that, a request repeated before
// its answer came would have two handlers and open two control windows.
void HomeWidgetPresenter::watchHostMeetingUrl()
{
    disconnect(m_hostUrlConnection);
    m_hostUrlConnection = connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigHostMeetingUrl, this, "HomeWidgetPresenter::onHostMeetingUrl",
        [this](const QString &url, const QString &) { onHostMeetingUrl(url); });
}

void HomeWidgetPresenter::onCompereStart(const QString &scheduledMeetingId, const QString &meetingNum,
                                         const QString &name)
{
    // The answer carries only an address, so the origin and the id are stored before the request
    // is sent; onHostMeetingUrl reads them when it builds the final address.
    m_hostUrlFromLive = false;
    m_scheduledMeetingId = scheduledMeetingId;
    m_hostName = name;
    watchHostMeetingUrl();
    m_adaptor->getHostMeetingUrl(meetingNum);
}

void HomeWidgetPresenter::onMyLiveOpenMeetingControl(const QString &requestUrl)
{
    // For a query of liveId=12&confNo=345 the stored id is 12 and the request is made for 345. A
    // missing key gives an empty string.
    const QUrlQuery query(QUrl(requestUrl).query());
    m_hostUrlFromLive = true;
    m_liveId = query.queryItemValue(QStringLiteral("liveId"), QUrl::FullyDecoded);
    m_liveConfNo = query.queryItemValue(QStringLiteral("confNo"), QUrl::FullyDecoded);
    watchHostMeetingUrl();
    m_adaptor->getHostMeetingUrl(m_liveConfNo);
}

void HomeWidgetPresenter::onHostMeetingUrl(const QString &url)
{
    // One answer per request: the handler disconnects itself, so a later address signal does not
    // replace the window.
    disconnect(m_hostUrlConnection);
    const QString address =
        m_hostUrlFromLive ? OvHomeHostControl::hostControlUrl(url, true, QString(), m_liveId)
                          : OvHomeHostControl::hostControlUrl(url, false, m_scheduledMeetingId, QString());
    // An earlier control window is closed and replaced, which keeps at most one owned by the
    // presenter.
    if (m_compereWindow) {
        m_compereWindow->close();
        m_compereWindow->deleteLater();
    }
    m_compereWindow = new CompereWindow;
    m_compereWindow->loadCompere(QString(), address, false);
}

// Offers the way back into a stored meeting. It does nothing when recovery is switched off or a
// meeting window exists. Rejoin starts the call directly, Ask shows a prompt first, and other
// outcomes leave things as they are. The call goes through onStartScheduleMeeting with an empty
// event id.
void HomeWidgetPresenter::meetingResume()
{
    mustBeOnGuiThread("HomeWidgetPresenter::meetingResume");
    logMessage("UI", 2, "%s", "HomeWidget::_meetingResume");
    if (!m_adaptor->getDeviceConfig().callRecovery || m_meetingWindow)
        return;
    const OvMeetingTakeUp takeUp =
        takeUpStoredMeeting(fromUtf8(m_adaptor->lastLoginResult().info.account), OvHomeClock::nowSeconds(),
                            "HomeWidget::_meetingResume");
    if (takeUp.action == OvMeetingResume::Rejoin) {
        onStartScheduleMeeting(takeUp.number, QString());
    } else if (takeUp.action == OvMeetingResume::Ask) {
        const QPointer<HomeWidgetPresenter> self(this);
        OvRejoinConfDialog dialog;
        const bool accepted = ModalRun::exec(&dialog) == QDialog::Accepted;
        // A sign-out while the prompt is open releases this presenter.
        if (accepted && self)
            onStartScheduleMeeting(takeUp.number, QString());
    }
}

// Acts on the first client configuration after sign-in only, so a later refresh does not bring the
// prompt back.
void HomeWidgetPresenter::onAccountStatusDidUpdated(const RookSDK::OvClientConfigResult &accountStatus)
{
    if (m_accountStatusHandled)
        return;
    // The flag is needed besides the disconnect, because a second result could already be queued
    // when the connection is cut.
    m_accountStatusHandled = true;
    disconnect(m_accountStatusConnection);
    const int status = accountStatus.accountStatus.accountStatus;
    logMessage("UI", 2, "%s errorCode=%d", "HomeWidget::onAccountStatusDidUpdated", status);
    if (m_adaptor->getLoginType() == 2) {
        logMessage("UI", 2, "%s, login by captcha!", "HomeWidget::onAccountStatusDidUpdated");
        return;
    }
    // 201 and 203 always prompt; 202 prompts except for one custom type. Other statuses pass
    // silently.
    if (status == 201 || status == 203 || (status == 202 && customType() != QLatin1String("qorv")))
        m_view->showAccountPrompt(status);
}

// Sets m_released before the view is called, so that onMeetingEnd and returnToLogin see that the
// home window is being given up. The login factory runs afterwards, which means this object must
// survive releaseHome.
void HomeWidgetPresenter::replaceHome(int reason)
{
    m_released = true;
    m_view->releaseHome();
    m_logins(reason);
}

// Clears the local user data and opens the login window but does not sign out at the engine;
// signOutFromPrompt does that first.
void HomeWidgetPresenter::onLogout()
{
    logMessage("UI", 2, "%s", "HomeWidget::onLogout");
    m_adaptor->reUserInfo();
    m_adaptor->clearDynUpsCache();
    replaceHome(-1);
}

void HomeWidgetPresenter::signOutFromPrompt()
{
    m_adaptor->logout();
    onLogout();
}

void HomeWidgetPresenter::onkicKout(int code)
{
    // Runs half a second after the kick-out signal. The context object cancels it if the presenter
    // has been destroyed by then, and the code is captured by value because the signal's argument
    // is gone.
    QTimer::singleShot(500, this, [this, code] {
        logMessage("UI", 2, "logout: %s code:%d", "HomeWidget::onkicKout", code);
        m_adaptor->reUserInfo();
        m_adaptor->logout();
        replaceHome(kickOutReasonFor(code));
        // Still uses the adaptor after the home window has been released, another reason why
        // releaseHome must not delete the presenter on the spot.
        m_adaptor->getLoginState();
    });
}

// During a meeting it only records the wish to sign out, and onMeetingEnd acts on it, so a lost
// keep-alive does not cut a meeting off.
void HomeWidgetPresenter::onKeepAliveTimeOut()
{
    m_pendingLogout = true;
    // A meeting's end signs out instead.
    if (!m_meetingWindow)
        returnToLogin();
}

// Unlike the keep-alive timeout, this signs out without waiting for a meeting to end.
void HomeWidgetPresenter::onGetUserFullInfoError()
{
    m_pendingLogout = true;
    returnToLogin();
}

// Signs out only when a sign-out is waiting and the home window has not been released.
// onMeetingEnd calls it after each meeting, so the usual case is an immediate return.
void HomeWidgetPresenter::returnToLogin()
{
    if (!m_pendingLogout || m_released)
        return;
    // Cleared before the steps below, so a repeated call finds nothing waiting.
    m_pendingLogout = false;
    m_adaptor->logout();
    m_adaptor->clearCallHestoryList();
    m_adaptor->reUserInfo();
    replaceHome(keepAliveReason);
}

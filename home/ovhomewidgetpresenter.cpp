/*
 * Runs the home screen of one signed-in session: it builds the home window and its pages, routes
 * engine and link signals to them, and turns clicks into engine requests or new windows. The
 * constructor connects the engine signals, builds the pages, replays what the adaptor already
 * holds and then sends its start-up requests, so that answers find their receivers. Joining, host
 * control, prompts, notices, web views and entry windows are left to helpers, several of which
 * take a part of the shared m_hosts. Logging out closes the windows and schedules the presenter's
 * own deletion, so the next session needs a new one.
 */
#include "ovhomewidgetpresenter.h"
#include "ovhomeforcedlogout.h"
#include "ovhomehostcontrol.h"
#include "ovhomenotices.h"
#include "ovhomeupgrademarks.h"

#include "acestatisticsdialog.h"
#include "kickoutdialog.h"
#include "ovedituserheadwidget.h"
#include "ovhomeentrywindows.h"
#include "ovhomejoinroad.h"
#include "ovhomeleftmenuitems.h"
#include "ovhomepages.h"
#include "ovhomepresenterhosts.h"
#include "ovhomepromptqueue.h"
#include "ovhomeprompts.h"
#include "ovhomewidget.h"
#include "ovhomewidget_callrecorditem.h"
#include "ovhomewidget_meeting.h"

#include <cachekeys.h>
#include <dialogcontext.h>
#include <edition.h>
#include <engineconnect.h>
#include <guithread.h>
#include <h5manager.h>
#include <logging.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovdebugwidget.h>
#include <ovlogin.h>
#include <ovmediamanualadaptor.h>
#include <ovmediamanualchoices.h>
#include <ovmeetingwindow.h>
#include <ovnetworkdetector.h>
#include <ovoutlookservice.h>
#include <ovsettingspage.h>
#include <ovstatisticsmanager.h>
#include <ovvideosettingsadaptor.h>
#include <recordmanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>
#include <sharingdefaults.h>
#include <winmsgfilter.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <iterator>

using RookSdkConvert::fromUtf8;

namespace {} // namespace

// Delegates with a factory that creates real OvMeetingWindow objects; the other constructor takes
// the factory from its caller.
OvHomeWidgetPresenter::OvHomeWidgetPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : OvHomeWidgetPresenter(
          adaptor, [](bool windowMode) { return OvMeetingWindow::create(windowMode, nullptr); }, parent)
{}

// The helpers take addresses of fields inside m_hosts, so m_hosts must be built first. Members are
// initialised in the order the class declares them, not the order written here, so keep m_hosts
// declared ahead of its users.
OvHomeWidgetPresenter::OvHomeWidgetPresenter(RookSdkAdaptor *adaptor, MeetingWindowFactory factory,
                                             QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
    , m_hosts(std::make_unique<Hosts>(this))
    , _prompts(new OvHomePromptQueue(this))
    , _upgradeMarks(new OvHomeUpgradeMarks(DialogContext::instance(), &m_hosts->upgradeMarks))
    , _forcedLogout(new OvHomeForcedLogout(&m_hosts->forcedLogout, &m_hosts->forcedLogout))
    , m_joinRoad(std::make_unique<OvHomeJoinRoad>(&m_hosts->joinRoad, adaptor, std::move(factory)))
    , m_hostControl(std::make_unique<OvHomeHostControl>(adaptor))
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::OvHomeWidgetPresenter");
    logMessage("UI", 2, "%s Enter", "OvHomeWidgetPresenter::OvHomeWidgetPresenter");
    OvEditUserHeadWidget::installAsAccountPageEditor();
    // The forced-offline notice logs out through this presenter's adaptor while it lives.
    KickoutDialog::setLogout([adaptor = QPointer<RookSdkAdaptor>(m_adaptor)] {
        // The callback is stored outside this object and can outlive it, so it captures a guarded
        // adaptor pointer instead of this; once the adaptor is gone the call does nothing.
        if (adaptor)
            adaptor->logout();
    });
    connectEngine(m_adaptor, &RookSdkAdaptor::sigMeetingRoomConfig, this,
                  &OvHomeWidgetPresenter::onConfConfigCallback);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigScheduledEvent, this,
                  &OvHomeWidgetPresenter::onScheduleEvent);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigCallInvited, m_joinRoad.get(),
                  &OvHomeJoinRoad::onCallInvited);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, this,
                  &OvHomeWidgetPresenter::onConfStateChanged);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigInvitedToMeeting, m_joinRoad.get(),
                  &OvHomeJoinRoad::onInvitedToMeeting);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigUserProfileChanged, this,
                  &OvHomeWidgetPresenter::onUserInfoChanged);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                  &OvHomeWidgetPresenter::onUserInfoChanged);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigUserNameChanged, this,
                  &OvHomeWidgetPresenter::onUserInfoChanged);
    // The same client-config answer feeds three slots: onUserInfoChanged() for name and avatar,
    // this one for the left menu, and onAccountStatusDidUpdated() for the prompts.
    connectEngine(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                  &OvHomeWidgetPresenter::onSigClientConfigResult);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                  &OvHomeWidgetPresenter::onAccountStatusDidUpdated);
    OvHomeForcedLogout *logout = _forcedLogout.get();
    connectEngine(m_adaptor, &RookSdkAdaptor::sigKeepAliveTimeOut, logout,
                  &OvHomeForcedLogout::onKeepAliveTimeOut);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigGetUserFullInfoError, logout,
                  &OvHomeForcedLogout::onUserFullInfoError);
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigKickOut, logout, "OvHomeForcedLogout::onkicKout",
                    [logout](RookSDK::OvKickOutReason reason) { logout->onkicKout(int(reason)); });
    // m_prompts is still null at this point, because buildPages() creates it. The lambda reads the
    // member when the signal arrives, so no upload result may be delivered before buildPages() has
    // run.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUplogResult, this, "OvHomePrompts::onUploadResult",
                    [this](bool isSuccess, const QString &) { m_prompts->onUploadResult(isSuccess); });
    connect(OvNetworkDetector::instance(), &OvNetworkDetector::sigNetworkStateChanged, this,
            &OvHomeWidgetPresenter::onNetworkStateChanged);
    DialogContext *upgrades = DialogContext::instance();
    OvHomeUpgradeMarks *marks = _upgradeMarks.get();
    connect(upgrades, &DialogContext::sigUpgradeVersionCheckResult, marks,
            &OvHomeUpgradeMarks::onUpgradeVersionCheckResult);
    connect(upgrades, &DialogContext::sigPopUpUpgradeDialog, marks,
            &OvHomeUpgradeMarks::onPopUpUpgradeDialog);
    connect(upgrades, &DialogContext::sigDownloadState, marks, &OvHomeUpgradeMarks::onDownloadState);
    connect(upgrades, &DialogContext::sigLoadUpgradeState, marks, &OvHomeUpgradeMarks::onLoadUpgradeState);
    H5Manager *links = H5Manager::instance();
    connect(links, &H5Manager::sigMeetingStart, m_joinRoad.get(), &OvHomeJoinRoad::startScheduledMeeting);
    // The third argument of the signal is dropped; host control starts from the scheduled
    // meeting's id and the meeting number.
    connect(links, &H5Manager::sigCompereStart, this,
            [this](const QString &scheduledMeetingId, const QString &meetingNum, const QString &) {
                m_hostControl->startForMeeting(scheduledMeetingId, meetingNum);
            });

    // Has to precede the replays below: onAccountStatusDidUpdated() uses m_prompts without a
    // check, and onConfConfigCallback() and onSigClientConfigResult() skip the page update while
    // there is no meetings page.
    buildPages();
    connectNotices(links);
    // Replays the room configuration the adaptor already holds; a result with a non-zero code is
    // ignored by the callback.
    onConfConfigCallback(m_adaptor->meetingRoomConfig.get());
    // The sign-in's configuration answer may have come before the home window; it counts as the first.
    const RookSDK::OvClientConfigResult cachedConfig = m_adaptor->clientConfigResult();
    // Without a successful cached answer the left menu keeps the defaults set in buildPages()
    // until sigClientConfigResult arrives.
    if (cachedConfig.code == 0) {
        onSigClientConfigResult(cachedConfig);
        onAccountStatusDidUpdated(cachedConfig);
    }
    onUserInfoChanged();
    _msgFilter = std::make_unique<WinMsgFilter>();
    // The application does not own native event filters, so the destructor has to take this one
    // out before _msgFilter is freed.
    QCoreApplication::instance()->installNativeEventFilter(_msgFilter.get());
    // With this as the timer's context, the check is dropped if the presenter is destroyed within
    // the three seconds.
    QTimer::singleShot(3000, this,
                       [] { DialogContext::instance()->requestUpgradeCheck(UpgradeCheckFromStartup); });
    QTimer::singleShot(1000, m_joinRoad.get(), &OvHomeJoinRoad::meetingResume);

    // These requests come last because their answers return through signals: the connections above
    // and the pages they fill must exist by then.
    m_adaptor->requestingAllMeetingInterFace();
    m_adaptor->getMeetingRoomConfig();
    m_adaptor->setLocalPreviewFlip(OvCache::instance()->getBool(cacheKeyVideoMirror(), false));
    OvMediaManualAdaptor(m_adaptor).setManualMedia(signInManualMediaChoices());
    OvVideoSettingsAdaptor::sendStoredImageChoices(m_adaptor);
    m_adaptor->getClientConfig("all", true);
    m_adaptor->getLiveDomainUrl();
    OvOutLookService::instance()->loadSchedulePage();
    m_adaptor->callHistory();
    m_adaptor->getUnreadNotificationMsgsCount();
    m_adaptor->nearExpireVodNoticeRequest(false, false, false);
    m_adaptor->getUserServerConfig();
    _homeWidget->setNoticeHasMessage(false);
}

OvHomeWidgetPresenter::~OvHomeWidgetPresenter()
{
    logMessage("UI", 2, "line: %d, func: %s", __LINE__, "OvHomeWidgetPresenter::~OvHomeWidgetPresenter");
    // Cut before the teardown starts, since onNetworkStateChanged() uses the home window without
    // checking that it still exists.
    disconnect(OvNetworkDetector::instance(), &OvNetworkDetector::sigNetworkStateChanged, this,
               &OvHomeWidgetPresenter::onNetworkStateChanged);
    H5Manager::instance()->closeVideoPreview();
    // The presenter may be destroyed after the application object, in which case there is nothing
    // left to remove the filter from.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(_msgFilter.get());
    // Guarded copies, because closing one window can lead to another being deleted; entries that
    // are null by then, or were never created, are skipped.
    const QList<QPointer<QWidget>> windows = {_homeWidget.data(), _meetingPage.data(), _debugWidget.data(),
                                              _aceStatisticsDialog.data(), _settingsPage.data()};
    for (const QPointer<QWidget> &window : windows) {
        if (!window)
            continue;
        window->close();
        window->deleteLater();
    }
}

// Creates the windows and then the helpers that work with them. Several lambdas connected early
// use m_webViews, _notices or m_entryWindows, which are created further down; they read the
// members only when a signal arrives, so the home window must not be shown or clicked before this
// returns.
void OvHomeWidgetPresenter::buildPages()
{
    _homeWidget = new OvHomeWidget;
    _prompts->setHomeWindow(_homeWidget);
    connect(_homeWidget, &OvHomeWidget::onProfileCreateClicked, this, [this] { m_webViews->showContacts(); });
    connect(_homeWidget, &OvHomeWidget::onAccountClicked, this, [this] { onSetChange(3); });
    connect(_homeWidget, &OvHomeWidget::onShowEvent, this, &OvHomeWidgetPresenter::onShowEvent);
    connect(_homeWidget, &OvHomeWidget::onHideEvent, this, &OvHomeWidgetPresenter::onhideEvent);
    connect(_homeWidget, &OvHomeWidget::titleDoubleClicked, this,
            &OvHomeWidgetPresenter::onTitleDoubleClicked);
    connect(_homeWidget, &OvHomeWidget::onAwakeEvent, m_joinRoad.get(), &OvHomeJoinRoad::onAwakeEvent);
    connect(_homeWidget, &OvHomeWidget::sigResumedFromDormancy, this,
            &OvHomeWidgetPresenter::onResumedFromDormancy);

    // The page gets the join road at construction, so m_joinRoad must exist before buildPages()
    // runs.
    _meetingPage = new OvHomeWidget_Meeting(nullptr, m_joinRoad.get());
    // Index 0 is the page that showHomePage(0) selects for the Meeting button; the two must stay
    // in step.
    _homeWidget->insertPage(_meetingPage, 0);
    _homeWidget->setCurrentPage(0);
    // Stands in until a client-config answer replaces the items through onSigClientConfigResult().
    _meetingPage->setLeftMenuItems(OvHomeLeftMenuItems::defaults());
    // After a language change the notices are told and the left menu is built again from the
    // adaptor's last result, without a new request to the engine.
    connect(_meetingPage, &OvHomeWidget_Meeting::languageChanged, this, [this] {
        _notices->languageChanged();
        onSigClientConfigResult(m_adaptor->clientConfigResult());
    });
    connect(_homeWidget, &OvHomeWidget::sigLogout, this, &OvHomeWidgetPresenter::onLogout);
    connect(_homeWidget, &OvHomeWidget::sigToMax, _meetingPage, &OvHomeWidget_Meeting::setToMax);
    // Same route as a meeting started from a link: both end in startScheduledMeeting() with the
    // call number first and the event id second. The third argument is not needed.
    connect(_meetingPage, &OvHomeWidget_Meeting::sigMeetingStart, this,
            [this](const QString &callNumber, const QString &scheduleEventId, const QString &) {
                m_joinRoad->startScheduledMeeting(callNumber, scheduleEventId);
            });
    // The page's refresh goes straight to the adaptor; the answer comes back through sigAllMeeting
    // below.
    connect(_meetingPage, &OvHomeWidget_Meeting::sigRequestAllMeetings, m_adaptor,
            &RookSdkAdaptor::requestingAllMeetingInterFace);
    // Translates engine results into the page's own entry type, turning UTF-8 strings into QString
    // and passing the start and end times through unchanged. The whole list is handed over in one
    // call, so an empty result reaches the page as an empty list.
    connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigAllMeeting, _meetingPage, "OvHomeWidget_Meeting::onScheduleMeeting",
        [this](const std::vector<RookSDK::OvTheLatestMeetingResult> &results) {
            QList<OvHomeScheduleEntry> entries;
            for (const RookSDK::OvTheLatestMeetingResult &r : results)
                entries.append({RookSdkConvert::fromUtf8(r.title), RookSdkConvert::fromUtf8(r.entryKey),
                                RookSdkConvert::fromUtf8(r.entryValue), r.startTime, r.endTime});
            _meetingPage->onScheduleMeeting(entries);
        });

    m_webViews = std::make_unique<OvHomeWebViews>(&m_hosts->webViews, m_adaptor);

    m_entryWindows = std::make_unique<OvHomeEntryWindows>(&m_hosts->entryWindows, m_adaptor);
    connectMeetingsPage();
    _notices.reset(new OvHomeNotices(&m_hosts->notices, &m_hosts->notices));
    m_prompts = std::make_unique<OvHomePrompts>(&m_hosts->prompts, m_adaptor);
    connectNavigation();
    // The stored recording folder reaches the engine again for this session.
    RecordManager *recordings = RecordManager::instance();
    // A refused folder is only logged; start-up carries on.
    if (!recordings->setRecordingsFilePath(recordings->getRecordingsFilePath()))
        logMessage("UI", 1, "%s recording folder not applied", "OvHomeWidgetPresenter::buildPages");
    // Both paths are set before the module request that follows them.
    m_adaptor->setResourceRootPath(resourceDir());
    m_adaptor->setDynUpsModuleFilePath(dynUpsDir());
    m_adaptor->requestDynUpsModuleWithType(RookSDK::OvDynUpsModuleType(2), QString());
}

// The meetings page's recent calls and invitation link.
void OvHomeWidgetPresenter::connectMeetingsPage()
{
    // The avatar mode is read from the adaptor whenever the delegate asks, so a later enterprise
    // configuration takes effect without setting the source again.
    _meetingPage->callRecordDelegate()->setUserAvatarModeSource(
        [this] { return int(m_adaptor->enterpriseConfig().userAvatarMode); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigCallHistory, _meetingPage.data(),
                    "OvHomeWidget_Meeting::onCallHistoryCallback",
                    [this](const QList<OvCallRecord> &records) {
                        // Set ahead of the records so that the page already has the current
                        // personal room number when it takes them in.
                        _meetingPage->setPersonalRoomNumber(m_adaptor->meetingRoomNumber.get());
                        _meetingPage->onCallHistoryCallback(records);
                    });
    connect(_meetingPage, &OvHomeWidget_Meeting::sigRequestCallHistory, m_adaptor,
            &RookSdkAdaptor::callHistory);
    // Answers every getMeetingRoomInfoForInstant() request made here, the one from
    // onConfConfigCallback() as well as the one from the copy-invitation click. The link is
    // converted by the adaptor before the page sees it.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigMeetingRoomInfoForInstant, _meetingPage.data(),
                    "OvHomeWidget_Meeting::onMeetingRoomInfoForInstant",
                    [this](const RookSDK::OvMeetingRoomInfoForInstant &info) {
                        _meetingPage->onMeetingRoomInfoForInstant(m_adaptor->convertUrlToCustomWithCK(
                            RookSdkConvert::fromUtf8(info.meetingLink), false));
                    });
    _meetingPage->setPersonalRoomNumber(m_adaptor->meetingRoomNumber.get());
    // Fills the list from the records the adaptor already holds; the answer to the constructor's
    // callHistory() request arrives later through the connection above.
    _meetingPage->onCallHistoryCallback(m_adaptor->currentCallHestoryList());
}

void OvHomeWidgetPresenter::connectNavigation()
{
    // Maps navigation buttons to pages, web views, notices and settings. A type without a branch
    // is only logged, so a new button needs its own branch here.
    connect(_homeWidget, &OvHomeWidget::onclicktype, this, [this](OvHomeWidget_ClickType type) {
        if (type == OvHomeWidget_ClickMeeting)
            showHomePage(0);
        else if (type == OvHomeWidget_ClickAddressBook)
            m_webViews->showContacts();
        else if (type == OvHomeWidget_ClickFolder)
            m_webViews->showFolder(false);
        else if (type == OvHomeWidget_ClickNotice)
            _notices->onNoticeChange();
        else if (type == OvHomeWidget_ClickSetting)
            onSetChange(0);
        else
            logMessage("UI", 2, "%s page %d not in this build", "OvHomeWidgetPresenter::connectNavigation",
                       int(type));
        // A click toggles the button; it stays lit for the window it opens, which may be open already.
        if (type == OvHomeWidget_ClickNotice || type == OvHomeWidget_ClickSetting)
            _homeWidget->setNavigationChecked(type, true);
    });
    // Handles the page's function buttons. An empty id given to showMyMeetings() names no
    // particular meeting, whereas the schedule-detail click below passes the id of the one
    // clicked.
    connect(_meetingPage, &OvHomeWidget_Meeting::onClicktype, this,
            [this](OvHomeWidgetMeeting_ClickType type) {
                switch (type) {
                case OvHomeWidgetMeeting_AllMeetings:
                    m_webViews->showMyMeetings(QString());
                    break;
                case OvHomeWidgetMeeting_Live:
                    m_webViews->showMyLive();
                    break;
                case OvHomeWidgetMeeting_ScheduleMeeting:
                    m_webViews->showSchedulePopUp(0);
                    break;
                case OvHomeWidgetMeeting_MeetingTemplates:
                    m_webViews->showSchedulePopUp(1);
                    break;
                case OvHomeWidgetMeeting_JoinMeeting:
                    m_entryWindows->showJoin();
                    break;
                case OvHomeWidgetMeeting_QuickMeeting:
                    m_joinRoad->startQuickMeeting();
                    break;
                case OvHomeWidgetMeeting_RoomSettings:
                    onSetChange(1);
                    break;
                case OvHomeWidgetMeeting_CopyInvitation:
                    // The link is not available at once: it comes back through
                    // sigMeetingRoomInfoForInstant and reaches the page from there. _roomNumber
                    // stays empty until a room configuration with code 0 has been received.
                    m_adaptor->getMeetingRoomInfoForInstant(_roomNumber, QString(), QString(), false);
                    break;
                default:
                    logMessage("UI", 2, "%s function %d not in this build",
                               "OvHomeWidgetPresenter::connectNavigation", int(type));
                    break;
                }
            });
    // A second slot on the same signal, for the two functions that open a number-entry window. Qt
    // runs both slots for each click, so a type handled here must not get a case in the switch
    // above, or it would act twice.
    connect(_meetingPage, &OvHomeWidget_Meeting::onClicktype, this,
            [this](OvHomeWidgetMeeting_ClickType type) {
                if (type == OvHomeWidgetMeeting_ShareScreen)
                    m_entryWindows->showShare();
                else if (type == OvHomeWidgetMeeting_HostMeeting)
                    m_entryWindows->showHost();
            });
    connect(_meetingPage, &OvHomeWidget_Meeting::onClickScheduleDetail, this,
            [this](const QString &meetingID) { m_webViews->showMyMeetings(meetingID); });
}

OvHomeWidget *OvHomeWidgetPresenter::homeWindow() const
{
    return _homeWidget;
}

OvHomeWidget_Meeting *OvHomeWidgetPresenter::meetingPage() const
{
    return _meetingPage;
}

OvHomeWidget_JoinMeeting *OvHomeWidgetPresenter::joinWindow() const
{
    return m_entryWindows->joinWindow();
}

OvHomeWidget_ShareScreenOrHostMeeting *OvHomeWidgetPresenter::shareScreenWindow() const
{
    return m_entryWindows->shareWindow();
}

OvHomeWidget_ShareScreenOrHostMeeting *OvHomeWidgetPresenter::hostMeetingWindow() const
{
    return m_entryWindows->hostWindow();
}

// Shows the window and brings it to the front; does nothing once the window has been deleted.
void OvHomeWidgetPresenter::showHomeWindow()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::showHomeWindow");
    if (!_homeWidget)
        return;
    _homeWidget->show();
    _homeWidget->activateWindow();
}

// Takes the personal room number from an engine answer and passes it to the meetings page. The
// constructor also calls it directly with the cached configuration, so it can run more than once
// per session.
void OvHomeWidgetPresenter::onConfConfigCallback(const RookSDK::OvCloudMeetingRoomResult &result)
{
    // A failed answer leaves the previous _roomNumber and the page as they are.
    if (result.code != 0)
        return;
    const QString cached = m_adaptor->meetingRoomNumber.get();
    logMessage("UI", 2, "%s meetingNumber=%s", "OvHomeWidgetPresenter::onConfConfigCallback",
               cached.toUtf8().constData());
    // This tests the adaptor's stored number, not the one in the result: while the adaptor has
    // none, the call history and the latest meetings are requested as well.
    if (cached.isEmpty()) {
        m_adaptor->callHistory();
        m_adaptor->requestingTheLatestMeetingInterFace();
    }
    _roomNumber = fromUtf8(result.meetingNumber);
    if (_meetingPage)
        _meetingPage->setPersonalRoomNumber(_roomNumber);
    // Fetches the invitation link ahead of any click; without a room number there is nothing to
    // ask for.
    if (!_roomNumber.isEmpty())
        m_adaptor->getMeetingRoomInfoForInstant(_roomNumber, QString(), QString(), false);
}

// Centres a window on the home window. With home at (100, 100) sized 1000 x 600 and a window of
// 400 x 300, x = 100 + 500 - 200 = 400 and y = 100 + 300 - 150 = 250.
void OvHomeWidgetPresenter::centerOnHome(QWidget *window)
{
    if (!window || !_homeWidget)
        return;
    // The home window draws its own frame, so its geometry is its whole rectangle; the frame margins Qt reads
    // from the window manager can be stale and once put the join window beside the home window.
    const QRect home = _homeWidget->geometry();
    const int x = home.left() + home.width() / 2 - window->width() / 2;
    int y = home.top() + home.height() / 2 - window->height() / 2;
    // A window taller than home could start above the screen: with home at top 20 and height 600,
    // a 700-high window would get y = 20 + 300 - 350 = -30. It is centred vertically in the
    // screen's available area instead, so an area of height 1040 starting at 0 gives 520 - 350 =
    // 170. x still follows the home window.
    if (home.height() < window->height()) {
        // Falls back to the primary screen when Qt reports none for the home window.
        QScreen *screen = _homeWidget->screen() ? _homeWidget->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen->availableGeometry();
        y = available.top() + available.height() / 2 - window->height() / 2;
    }
    window->move(x, y);
}

// Switches the page and lights the button belonging to it. The table is indexed by page number, so
// inserting or moving a page means changing it too; index 3 lights the Meeting button, just as
// index 0 does.
void OvHomeWidgetPresenter::showHomePage(int index)
{
    _homeWidget->setCurrentPage(index);
    // My meetings is reached from the meetings page and has no button of its own.
    static const OvHomeWidget_ClickType buttons[] = {OvHomeWidget_ClickMeeting, OvHomeWidget_ClickAddressBook,
                                                     OvHomeWidget_ClickFolder, OvHomeWidget_ClickMeeting};
    // An index outside the table still reaches setCurrentPage() but leaves the buttons unchanged.
    if (index >= 0 && index < int(std::size(buttons)))
        _homeWidget->setNavigationChecked(buttons[index], true);
}

// Keeps the Settings button lit exactly while the settings window is visible, whichever code hides
// it, such as onConfStateChanged() or coverForIncomingCall(). It only observes: the event is
// passed on to the base class, which does not consume it.
bool OvHomeWidgetPresenter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (_homeWidget && watched == _settingsPage && (type == QEvent::Show || type == QEvent::Hide))
        _homeWidget->setNavigationChecked(OvHomeWidget_ClickSetting, type == QEvent::Show);
    return QObject::eventFilter(watched, event);
}

// A left double-click opens the debug window, any other the statistics window. Each is created on
// first use and kept for later ones; the destructor closes both.
void OvHomeWidgetPresenter::onTitleDoubleClicked(bool leftClick)
{
    if (leftClick) {
        if (!_debugWidget)
            _debugWidget = new OvDebugWidget;
        _debugWidget->show();
        return;
    }
    if (!_aceStatisticsDialog) {
        _aceStatisticsDialog = new ACEStatisticsDialog(nullptr, appDataRoot());
        // Connected only when the dialog is created. Doing it on every opening would add a
        // connection each time and send enableAudioDump() repeatedly for one signal.
        connect(_aceStatisticsDialog, &ACEStatisticsDialog::sigEnableAudioDump, m_adaptor,
                &RookSdkAdaptor::enableAudioDump);
    }
    _aceStatisticsDialog->show();
}

void OvHomeWidgetPresenter::onShowEvent()
{
    // A false return ends the handling here: prompts and entry windows are not told that home is
    // shown, and held notices are not replayed.
    if (!_notices->rerunScheduleNotice())
        return;
    m_prompts->homeShown();
    m_entryWindows->homeShown();
    _notices->replayOnHomeShown();
}

// Tells the same three helpers that onShowEvent() resumes, but without any condition.
void OvHomeWidgetPresenter::onhideEvent()
{
    _notices->homeHidden();
    m_prompts->homeHidden();
    m_entryWindows->homeHidden();
}

// Reads name and avatar afresh instead of taking them from a signal, which lets signals with
// different arguments share this slot and the constructor call it directly.
void OvHomeWidgetPresenter::onUserInfoChanged()
{
    if (!_homeWidget)
        return;
    _homeWidget->setUserDisplayName(m_adaptor->displayName.get());
    _homeWidget->refreshAvatar();
}

void OvHomeWidgetPresenter::onResumedFromDormancy()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onResumedFromDormancy");
    m_adaptor->reConnectWsRightNow();
}

// Rebuilds the meetings page's left menu from a client-config result. It runs for new answers, for
// the cached one at start-up and again after a language change, so it must stay repeatable.
void OvHomeWidgetPresenter::onSigClientConfigResult(const RookSDK::OvClientConfigResult &result)
{
    const RookSDK::OvUICustomizationInfo &ui = result.uiCustomization;
    // The labels do not match the fields throughout: showScheduleMeeting prints
    // enableCreateMeeting and showLive prints enableCreateLive.
    logMessage("UI", 2,
               "%s error = %d, showInviteMeeting = %d, showHostMeeting = %d, showJoinMeeting = %d, "
               "showScheduleMeeting = %d, showLive = %d",
               "client config result", result.code, int(ui.showInviteMeeting), int(ui.showHostMeeting),
               int(ui.showJoinMeeting), int(ui.enableCreateMeeting), int(ui.enableCreateLive));
    // Needs both a successful answer and no priority cloud-control configuration: code 0 with such
    // a configuration in force still gives false. The menu is replaced in either case, with the
    // flag passed to forConfig().
    const bool enableConfig =
        result.code == 0 && !OvCloudConfigPresenter::instance()->isPriorityCloudControlConfig();
    logMessage("UI", 2, "%s, enableConfig:%d", "updateLeftMenu", int(enableConfig));
    if (_meetingPage)
        _meetingPage->setLeftMenuItems(
            OvHomeLeftMenuItems::forConfig(result, enableConfig, m_adaptor->getSecurityKey()));
}

void OvHomeWidgetPresenter::onNetworkStateChanged(bool connected)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onNetworkStateChanged");
    if (connected) {
        _homeWidget->setWarning(false, QString());
        // Waits three seconds after the connection returns. Each reconnection starts its own
        // timer, and the join road as context drops the call if it has been destroyed meanwhile.
        QTimer::singleShot(3000, m_joinRoad.get(), &OvHomeJoinRoad::meetingResume);
    } else {
        _homeWidget->setWarning(true, tr("无法连接服务器，请检查网络设置"));
    }
}

// Ends the session and opens the login window. The engine calls come first, while the session's
// objects are all still in place; releaseHome() then only schedules this object's deletion, which
// is why the lines after it can still run.
void OvHomeWidgetPresenter::onLogout()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onLogout");
    logMessage("UI", 2, "%s", "OvHomeWidgetPresenter::onLogout");
    // The engine signs out here; the upgrade controller only forgets the session's choices.
    m_adaptor->logout();
    m_adaptor->reUserInfo();
    m_adaptor->clearDynUpsCache();
    releaseHome();
    // The signed-out user signs in again by hand: no launch link is on its way.
    auto *login = new OvLogin;
    // The login window has no parent and the presenter keeps no pointer to it, so it has to delete
    // itself.
    login->setAutoDelete(true);
    login->setKickOutReason(OvLogin::KickOut_Common);
    login->show();
}

// Closes what the session has on screen and schedules the presenter's deletion. The checks allow
// for windows that were never opened or are already gone.
void OvHomeWidgetPresenter::releaseHome()
{
    // The ended session's prompts go with it: none waits for a turn or stays over what comes next.
    _prompts->clear();
    if (_notices)
        _notices->closeAll();
    if (_settingsPage)
        _settingsPage->close();
    if (_homeWidget)
        _homeWidget->close();
    // Deferred because logout arrives through a signal of the home window and its handler is still
    // running. The destructor later schedules the windows for deletion, and the guarded pointer in
    // OvHomeWidgetImpl becomes null.
    deleteLater();
}

void OvHomeWidgetPresenter::onStartMeeting(const QString &callNumber)
{
    m_joinRoad->startMeeting(callNumber);
}

void OvHomeWidgetPresenter::meetingResume()
{
    m_joinRoad->meetingResume();
}

CompereWindow *OvHomeWidgetPresenter::compereWindow() const
{
    return m_hostControl->window();
}

OvMeetingWindow *OvHomeWidgetPresenter::meetingWindow() const
{
    return m_joinRoad->meetingWindow();
}

// State 2 clears the live window, the settings window and the removed notice from the screen;
// state 0 passes the call information to the join road. Other states change nothing here.
void OvHomeWidgetPresenter::onConfStateChanged(const RookSDK::OvCallStateInfo &callStateInfo)
{
    if (callStateInfo.callState == 2) {
        m_webViews->closeLiveWindow();
        // Hiding keeps the settings window for its next use.
        if (_settingsPage)
            _settingsPage->hide();
        m_prompts->closeRemovedNotice();
        return;
    }
    if (callStateInfo.callState == 0)
        m_joinRoad->onCallEnded(callStateInfo);
}

// Clears the screen for an incoming call. Unlike state 2 in onConfStateChanged(), it also hides
// the notice windows and leaves the live window open.
void OvHomeWidgetPresenter::coverForIncomingCall()
{
    _notices->hideNoticeWindows();
    if (_settingsPage && _settingsPage->isVisible())
        _settingsPage->hide();
    m_prompts->closeRemovedNotice();
}

// Catches up on what was held back during a meeting, in a fixed order: the schedule notice, the
// prompts for the given reason, a pending forced logout, then the other notices and the upgrade
// offer.
void OvHomeWidgetPresenter::followMeetingEnd(const QString &reason)
{
    _notices->showHeldScheduleNotice();
    m_prompts->meetingEnded(reason);
    // A pending logout stops the sequence, so notices and the upgrade offer do not appear over a
    // session that is ending.
    if (_forcedLogout->checkPendingLogout())
        return;
    _notices->replayHeldNotices();
    _upgradeMarks->offerHeldUpgrade();
}

// Passes on just the account status from the full configuration result. m_prompts must exist, so
// this may not run before buildPages().
void OvHomeWidgetPresenter::onAccountStatusDidUpdated(const RookSDK::OvClientConfigResult &accountStatus)
{
    m_prompts->onAccountStatus(accountStatus.accountStatus.accountStatus);
}

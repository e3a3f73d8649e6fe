/*
 * Builds the meeting window, wires it up and takes it down again. The constructor fills the form,
 * then creates the parts (devices, captions, call road, toolbars and others), giving each a host
 * object through which it reaches the window and, where it needs one, the shared engine. The setup
 * methods then run in a fixed order, because later ones connect widgets that earlier ones create.
 * Several handlers only forward to a part. Events arrive by Qt signals, by the event filter and by
 * two buses, and the destructor drops both buses before it dismantles what their handlers would
 * use.
 */
#include "meetingwindow.h"

#include "meetingboardandmedia.h"
#include "meetingcallroad.h"
#include "meetingcontenttools.h"
#include "meetinghostcontrol.h"
#include "meetinglocalshare.h"
#include "meetingnotifywidget.h"
#include "meetingpopup.h"
#include "meetingresources.h"
#include "meetingstatewidget.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"
#include "meetingwindowhosts.h"

#include <aifacemanager.h>
#include <annotation_toolbar.h>
#include <annotationhandler.h>
#include <applyrequesetdetaildialog.h>
#include <appnametitle.h>
#include <audiomanager.h>
#include <closemeetingalert.h>
#include <dialogfactory.h>
#include <framelayout.h>
#include <historysubtitlewidget.h>
#include <imagebutton.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <invitelink.h>
#include <logging.h>
#include <meetingcontrolmanager.h>
#include <meetingmuterequestdialog.h>
#include <meetingsettings.h>
#include <ovaicaptionhandler.h>
#include <ovaivideomanager.h>
#include <ovavatarcache.h>
#include <ovawakeevent.h>
#include <ovcontainerwidget.h>
#include <ovcontentzoommanager.h>
#include <ovdebugstatisticspresenter.h>
#include <ovdebugwidget.h>
#include <ovdialog.h>
#include <ovdualwindowgroup.h>
#include <oveventbus.h>
#include <ovhookmanager.h>
#include <ovlayoutchooserwidget.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovmeetingviewcontroller.h>
#include <ovresourcemanager.h>
#include <ovsettingspage.h>
#include <ovspeakerbar.h>
#include <ovstatisticsmanager.h>
#include <ovsysteminfo.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <ovwindowcontroller.h>
#include <quickapplication.h>
#include <recordmanager.h>
#include <recordview.h>
#include <systemwidgethook.h>
#include <translateadapator.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

namespace {

// The window subscribes to each of these names in subscribeBusEvents; event() offers incoming
// events to QuickApplication::dispatchEvent before normal Qt handling.
const char *const kBusEvents[] = {
    "sigSetMeetingwindowRecordAction", "sigHandleCloudRecordIdleState", "sigSetCloudRecordState",
    "sigIMUnreadCountDidChanged",      "sigIMPermissionDidChanged",     "sigHandleShowIMBubbleView",
    "sigIMPermissionResult",           "sigClientConfigResult",         "sigAudioCaptureWhenShare",
    "sigDualWindowDisplayChanged",     "sigToolBarAlwaysShow",
};

// Resizable, double click maximises, fixed effect on screen change, combined start of moves, display
// changes followed.
constexpr OvFL::FramelessAttribute kMeetingWindowAttributes[] = {
    OvFL::Resizable, OvFL::DblClkToMax, OvFL::ScreenChangedFixedEffect, OvFL::WMCombineStartMoved,
    OvFL::DisplayScreenChanged};

} // namespace

// The order is the contract here: engine, form, hosts, parts, then the setup methods. A step moved
// up may meet a widget pointer that is not yet assigned, since much of what m_ui holds
// (notifyWidget, videoContainer, stateWidget, moreMenu, captionHandler) is created in the course
// of this constructor and not by setupUi.
MeetingWindow::MeetingWindow(IMeetingController *controller, QWidget *parent, const EngineMaker &makeEngine)
    : BaseFramelessWidget(parent)
    , OvAbsLayoutWindow(controller)
    , m_ui(new MeetingWindowForm)
    , m_state(std::make_unique<MeetingWindowState>())
{
    // Qt::Window keeps this a top-level window even when a parent is given; the flags already set
    // by the base class are kept.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    // The maker gets a half-built window: the base classes are ready and m_ui is allocated, but
    // setupUi has not run, so it may keep the pointer but must not touch the form's widgets yet.
    m_engine = makeEngine(this);

    subscribeBusEvents();
    m_ui->setupUi(this);
    // Every part below is given the address of a member of this object, so it must be created
    // before them and must outlive them.
    m_hosts = std::make_unique<Hosts>(this);
    // The parts store widget pointers taken from the form, which is why they can only be built
    // after setupUi.
    m_devices = std::make_unique<MeetingDevices>(
        &m_hosts->devices, m_engine,
        MeetingDeviceIndicators{m_ui->bt_net_level, m_ui->bt_lock, m_ui->bt_enhance_voice});
    m_captions = std::make_unique<MeetingCaptions>(&m_hosts->captions, m_engine);
    m_callRoad = std::make_unique<MeetingCallRoad>(
        &m_hosts->callRoad, m_engine,
        MeetingCallRoadWidgets{m_ui->tv_meeting_number, m_ui->tv_meeting_time, m_ui->bottom_bar_holder});
    m_recordNotices = std::make_unique<MeetingRecordNotices>(&m_hosts->recordNotices);
    m_live = std::make_unique<MeetingLive>(&m_hosts->live, m_engine);
    AppNameTitle::follow(this);
    OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc"));
    // Host control's prompts load the kit's pictures.
    m_hostControl = std::make_unique<MeetingHostControl>(
        &m_hosts->hostControl, m_engine,
        MeetingHostControlWidgets{m_ui->titlebar, m_ui->tv_meeting_number, m_ui->bt_info_show,
                                  m_ui->bottom_bar_holder});
    m_localShare = std::make_unique<MeetingLocalShare>(
        &m_hosts->localShare, m_engine, MeetingLocalShareWidgets{m_ui->titlebar, m_ui->bt_max});
    m_contentTools = std::make_unique<MeetingContentTools>(&m_hosts->contentTools, m_engine, m_ui->titlebar);
    m_boardAndMedia = std::make_unique<MeetingBoardAndMedia>(&m_hosts->boardAndMedia, m_engine);
    m_chat = std::make_unique<MeetingChat>(&m_hosts->chat, m_engine);
    m_banner = std::make_unique<MeetingBanner>(&m_hosts->banner);
    m_placement = std::make_unique<MeetingPlacement>(&m_hosts->placement);
    m_infoCard = std::make_unique<MeetingInfoCard>(
        &m_hosts->infoCard, MeetingInfoCardWidgets{m_ui->bt_info_show, m_ui->tv_meeting_number});
    // The widgets are matched by position to the fields of MeetingToolbarsWidgets. Most fields are
    // plain QWidget pointers, so two swapped entries would still compile; keep the order title
    // bar, window layout, maximise button, call area, call layout, bottom bar holder, bottom bar,
    // side bar.
    m_toolbars = std::make_unique<MeetingToolbars>(
        &m_hosts->toolbars, m_engine,
        MeetingToolbarsWidgets{m_ui->titlebar, m_ui->verticalLayout, m_ui->bt_max, m_ui->wgt_call,
                               m_ui->verticalLayout_2, m_ui->bottom_bar_holder, m_ui->bottom_bar,
                               m_ui->wgt_sidebar});

    // Registration lets this type travel as an argument of queued connections, so it comes before
    // the hook signals are connected.
    qRegisterMetaType<MeetingWindowChangedParam>("MeetingWindowChangedParam");
    OvHookManager::instance()->installHooks();
    connect(OvHookManager::instance(), &OvHookManager::meetingWindowSizeWillChanged, this,
            &MeetingWindow::onMeetingWindowSizeStateChanged);
    // Size and state changes end in the same slot, so a change to that slot affects both.
    connect(OvHookManager::instance(), &OvHookManager::meetingWindowStateWillChanged, this,
            &MeetingWindow::onMeetingWindowSizeStateChanged);

    // Created ahead of setupVideoArea, which hands it the layout controller.
    m_ui->viewController = new OvMeetingViewController(this);
    m_ui->viewController->setController(controller);
    controller->logMeetingKitVersion();
    m_ui->dialogFactory = new DialogFactory(this);

    // The window filters its own events too. Title bar widgets, the notices, the annotation
    // toolbar and the bottom bar holder use the same eventFilter, which therefore has to tell them
    // apart by the watched object.
    installEventFilter(this);
    OvEventBus::instance()->addSubscriberForType(this, OvAwakeEvent::kType);
    applyWindowStyle();
    setupTitleBar();
    m_ui->systemWidgetHook = new SystemWidgetHook(this);

    // The two null arguments stand for slot names, left out because the signal is connected on the
    // next line. With WindowShortcut, Escape counts only while this window is the active one.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &MeetingWindow::handleShortcut);

    // In display state 4 the window is centred on the screen it is already on; in any other state
    // it goes to the primary screen.
    QScreen *centreOn =
        dataProvider()->windowDisplayState().state == 4 ? screen() : QGuiApplication::primaryScreen();
    moveToScreenCenter(centreOn);

    // setupVideoArea must stay ahead of the steps below: it creates the state pages that
    // connectTitleBarAndStatePages connects, and the notice widget that the control manager and
    // connectSignals use.
    setupVideoArea();
    setupBottomToolbar();
    connectTitleBarAndStatePages();
    setupMoreMenu();

    m_ui->meetingControlManager = new MeetingControlManager(m_ui->notifyWidget, 0);
    // Video is accepted only if at least one camera is counted, and audio only if the device list
    // is not empty: with zero cameras and one listed audio device the flags become false and true.
    controller->setAcceptVideoFlag(m_engine->cameraCount() != 0);
    controller->setAcceptAudioFlag(!AudioManager::instance()->deviceList(1).isEmpty());

    qRegisterMetaType<MeetingNotifyWidget::NotifyType>("MeetingNotifyWidget::NotifyType");
    connectSignals();

    setMouseTracking(true);
    // Whatever size the window has at this point becomes its lower limit, so a resize added
    // earlier in the constructor also changes the minimum.
    setMinimumSize(size());

    // The screen is remembered because the connections below are tied to that one object, not to
    // whichever screen the window is on later.
    m_state->watchedScreen = screen();
    connect(m_state->watchedScreen, &QScreen::geometryChanged, this, &MeetingWindow::onGeometryChanged);
    connect(m_state->watchedScreen, &QScreen::logicalDotsPerInchChanged, this,
            &MeetingWindow::onGeometryChanged, Qt::UniqueConnection);
    // The signals report only later changes, so the first adjustment is made by hand.
    onGeometryChanged();

    OvStatisticsManager::instance()->reportEvent(1, QStringLiteral("mmsCapabilities"),
                                                 {{QStringLiteral("languageSelection"), true}});
    setupAnnotation();
    // Click focus keeps these buttons out of the Tab order while a mouse click still focuses them.
    for (ImageButton *button : {m_ui->bt_close, m_ui->bt_max, m_ui->bt_min})
        button->setFocusPolicy(Qt::ClickFocus);

    // The flag is added to those already set, so requests made elsewhere survive; the destructor
    // clears just this bit.
    OvSystemInfo::setSystemRequiredFlags(OvSystemInfo::systemRequiredFlags() | OvSystemInfo::DisplayRequired);
    OvAIVideoManager::instance()->onCanUseVideoVirtualBackground(m_engine->virtualBackgroundUsable());

    // The handler is assigned only here, long after the parts were built, so no part's constructor
    // may rely on it.
    m_ui->captionHandler = m_engine->createCaptionHandler(this);
    m_captions->refreshCaptionViewMargins();
    connect(m_ui->captionHandler, &OvAICaptionHandler::captionLanguageChanged, this,
            &MeetingWindow::onCaptionLanguageChanged);
    // The argument is false in the mode for joining just to share and true in every other mode.
    m_engine->connectEngineSignals(dataProvider()->windowMode() != OvMK::OvMeetingMode_ShareJoinMeeting);
    m_engine->connectBarSignals();

    m_ui->bottom_bar_holder->installEventFilter(this);
    connect(m_ui->captionHandler, &OvAICaptionHandler::sigAITransMeetingNoteChanged, this,
            &MeetingWindow::onMeetingNoteChanged);
    OvAIVideoManager::instance()->onCanUseVideoVirtualBackground(m_engine->virtualBackgroundUsable());
    setupSharing();
}

// Members such as the parts and hosts are destroyed after this body, so the steps here can still
// call them unless they were reset explicitly. Pointers are set to null after deletion where the
// form keeps them, so a later reader can see that the object is gone.
MeetingWindow::~MeetingWindow()
{
    releaseSharing();
    // Leaving the bus this early keeps its events from reaching a window that is partly
    // dismantled; the second bus follows a few lines below.
    QuickApplication::UnsubscribeEvent(this);
    logMessage("UI", 2, "MeetingWindow delloc");
    QuickApplication::publishEvent(QByteArrayLiteral("sigCloudReocordReset"), 0, true);
    OvEventBus::instance()->unsubscribe(this);

    m_ui->meetingControlManager->closeAllWindows();
    IMManager::instance()->reset();
    // Masking with the complement removes the display bit and leaves the other flags as they were.
    OvSystemInfo::setSystemRequiredFlags(OvSystemInfo::systemRequiredFlags() &
                                         ~OvSystemInfo::DisplayRequired);

    m_ui->viewController->closeLayoutChooser();
    // A local recording may outlive the window; its layout must not be read from a destroyed grid.
    if (RecordManager::instance()->recordLayout() == m_ui->videoContainer)
        RecordManager::instance()->setMeetingRecordLayout(nullptr);
    // The cells are cleared while the layout controller built on this grid still exists; the
    // controller is deleted next, and the grid outlasts it.
    m_ui->videoContainer->clearCells();
    OvContentZoomManager::instance()->reset();
    delete m_ui->layoutController;
    m_ui->layoutController = nullptr;

    releaseMeetingPopup(m_ui->stateWidget);
    releaseMeetingPopup(m_ui->notifyWidget);
    // The toolbar and save dialog are reached through a shared instance that does not go with the
    // window, so they are hidden and not deleted.
    AnnotationHandler::instance()->hideToolBar();
    AnnotationHandler::instance()->hideSaveDialog();
    m_infoCard->setShown(false);
    releaseMeetingPopup(m_ui->moreMenu);
    // Bars, banner, captions, chat, live and recording hooks.
    m_recordNotices->closeFinishNotice();
    m_toolbars->release();
    m_captions->release();

    Translate::TransLateAdapator::instance()->reset();
    // Reset by hand so that host control is gone before the dialog factory and the control manager
    // are deleted.
    m_hostControl.reset();
    delete m_ui->dialogFactory;
    m_ui->dialogFactory = nullptr;
    delete m_ui->meetingControlManager;
    m_ui->meetingControlManager = nullptr;

    // Annotation is stopped only if it was started, and before the engine lets go of the meeting's
    // state.
    if (m_contentTools->annotationStarted())
        m_engine->stopAnnotation();
    m_engine->releaseMeetingState();
    OvAvatarCache::instance()->clear();
    AIFaceManager::instance()->lfdChecked(false);
    // Counterpart of installHooks in the constructor.
    OvHookManager::instance()->uninstallHooks();
    delete m_ui->systemWidgetHook;
}

void MeetingWindow::subscribeBusEvents()
{
    for (const char *name : kBusEvents) {
        // When destroyed is emitted the MeetingWindow part of the object no longer exists, so the
        // lambda captures nothing and uses only the bare QObject pointer it receives.
        connect(this, &QObject::destroyed,
                [](QObject *window) { QuickApplication::UnsubscribeEvent(window); });
        QuickApplication::subscibeEvent(this, QByteArray(name), -1);
    }
}

// Must run before setupVideoArea, which reads the Effect attribute back to set the close button's
// "composite" property.
void MeetingWindow::applyWindowStyle()
{
    // Starts from the attributes the base class already has and adds to them; assigning only the
    // list would drop the rest.
    OvFL::FramelessAttributes attributes = framelessAttributes();
    for (OvFL::FramelessAttribute attribute : kMeetingWindowAttributes)
        attributes |= attribute;
    setFramelessAttributes(attributes);
    m_state->translucent = dataProvider()->isTranslucentVideoWindowEnabled();
    setFramelessAttribute(OvFL::Effect, m_state->translucent);
    BaseFramelessWidget::setTitleBar(m_ui->titlebar, false);
    setBackgroundColor(QColor(QStringLiteral("#101114")));
    setFramelessStyleSheet(QLatin1String(MeetingResources::meetingStyleSheet));
}

void MeetingWindow::setupTitleBar()
{
    m_ui->bt_info_show->hide();
    m_ui->bt_enhance_voice->hide();
    m_ui->tv_meeting_number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QWidget *widget :
         {static_cast<QWidget *>(m_ui->bt_info_show), static_cast<QWidget *>(m_ui->bt_enhance_voice),
          static_cast<QWidget *>(m_ui->tv_meeting_time), m_ui->titlebar}) {
        // WA_Hover makes Qt send hover events to these widgets, and the filter brings them to this
        // window's eventFilter.
        widget->setAttribute(Qt::WA_Hover);
        widget->installEventFilter(this);
    }
    m_ui->bt_info_show->setIcon(QIcon(QLatin1String(MeetingResources::infoIcon)));
    // Hovering it opens the information itself: a tooltip would only cover it.
    m_ui->bt_info_show->setAccessibleName(tr("会议信息"));
    m_ui->bt_dark_watermark_show->hide();
    for (ImageButton *button : {m_ui->bt_min, m_ui->bt_max, m_ui->bt_close})
        button->setAccessibleName(button->objectName());
    m_ui->bt_min->setToolTip(tr("最小化"));
    m_ui->bt_max->setToolTip(tr("最大化"));
    m_ui->bt_close->setToolTip(tr("关闭"));
    for (ImageButton *button : {m_ui->bt_min, m_ui->bt_max, m_ui->bt_close})
        button->setAccessibleName(button->toolTip());
}

void MeetingWindow::setupVideoArea()
{
    // These dynamic properties hold the starting state of the buttons: not restored, and level 4
    // until a later update.
    m_ui->bt_close->setProperty("composite", testFramelessAttribute(OvFL::Effect));
    m_ui->bt_max->setProperty("restore", 0);
    m_ui->bt_net_level->setProperty("level", 4);
    m_ui->bt_net_level->setFocusPolicy(Qt::NoFocus);
    m_ui->bt_lock->setFocusPolicy(Qt::NoFocus);

    // Comes first because the layout controller and the grid are both given this widget below. The
    // second argument is true only in the mode for joining just to share.
    m_ui->notifyWidget = new MeetingNotifyWidget(
        m_ui->video_holder, dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting);
    m_ui->notifyWidget->installEventFilter(this);

    m_ui->videoLayout = new FrameLayout(nullptr, 0, 0, 0);
    m_ui->videoContainer = new OvVideoContainerWidget(m_ui->video_holder);
    m_ui->layoutController = new OvLayoutController(m_ui->videoContainer);
    m_ui->layoutController->setController(controller);
    m_ui->layoutController->setNotifyWidget(m_ui->notifyWidget);
    m_ui->viewController->setLayoutController(m_ui->layoutController);
    m_ui->videoContainer->setProxyWidget(m_ui->notifyWidget);
    // The grid leaves the notices' bands free, from the start on.
    const auto keepBandsFree = [this] {
        m_ui->videoContainer->setContentsMargins(m_ui->notifyWidget->noticeBands());
    };
    // The grid is the context object, so the connection ends when the grid is destroyed and the
    // lambda cannot write to it afterwards.
    connect(m_ui->notifyWidget, &MeetingNotifyWidget::sigNoticeBandsChanged, m_ui->videoContainer,
            keepBandsFree);
    keepBandsFree();
    AnnotationHandler::instance()->toolBar()->installEventFilter(this);
    m_ui->videoLayout->addWidget(m_ui->videoContainer);
    // Widgets over native video live in the overlay window that follows the video area.
    m_ui->overlay = OvContainerWidget::create(this, m_ui->video_holder);
    // Although created under video_holder, the notice widget is handed to the overlay and is not
    // added to videoLayout, which receives the grid and the state pages.
    m_ui->overlay->addWidget(m_ui->notifyWidget);

    m_ui->stateWidget = new MeetingStateWidget(this);
    m_ui->stateWidget->setCallCenterDelegate(this);
    m_ui->videoLayout->addWidget(m_ui->stateWidget);
    connect(m_ui->stateWidget, &MeetingStateWidget::sigLeaveMeeting, this,
            &MeetingWindow::onLeaveMeetingFromWaitingRoom);
    m_ui->stateWidget->raise();
    m_ui->stateWidget->activateWindow();
    // The layout was created without a parent and takes effect only here: video_holder becomes its
    // owner, and the widgets added to it become children of video_holder, including the state
    // pages created under the window.
    m_ui->video_holder->setLayout(m_ui->videoLayout);

    connect(m_ui->videoContainer, &OvVideoContainerWidget::sigVideoLayoutFinished, this,
            &MeetingWindow::onLayoutFinished);
    // The record manager is a shared instance that keeps using this grid, which is why the
    // destructor withdraws it if it is still the current layout.
    RecordManager::instance()->setMeetingRecordLayout(m_ui->videoContainer);
    connect(m_ui->videoContainer, &OvVideoContainerWidget::sigContentZoomEnable, this,
            &MeetingWindow::onContentZoomEnable);
}

void MeetingWindow::connectTitleBarAndStatePages()
{
    connect(m_ui->bt_min, &QPushButton::clicked, this, [this] { handleMinimized(true); });
    connect(m_ui->bt_close, &QPushButton::clicked, this, &MeetingWindow::onCloseAction);
    connect(m_ui->bt_max, &QPushButton::clicked, this, &MeetingWindow::onMaxOrNormal);
    // The signal leads to the same slot as the maximise button, so other code can trigger the
    // toggle by emitting it.
    connect(this, &MeetingWindow::sigWindowsMaxOrNormal, this, &MeetingWindow::onMaxOrNormal);
    connect(m_ui->stateWidget, &MeetingStateWidget::sigPasswordConfirm, this,
            &MeetingWindow::onPasswordConfirmed);
    connect(m_ui->stateWidget, &MeetingStateWidget::sigInviateRefuse, this,
            [this] { controller->rejectCall(); });
    connect(m_ui->stateWidget, &MeetingStateWidget::sigOutgoingHangup, this,
            &MeetingWindow::onOutgoingHangup);
    // One connection for every invitation: the handler reads the current one.
    connect(m_ui->stateWidget, &MeetingStateWidget::sigInviateAccept, this,
            [this] { m_callRoad->acceptInvitationFromPage(); });
    // The engine adds its own connections to the same pages, so one page signal may have receivers
    // both here and there.
    m_engine->connectStatePages(m_ui->stateWidget);
}

// The menu starts hidden, and MeetingToolbars::wireMoreMenu has nothing to connect until this has
// run.
void MeetingWindow::setupMoreMenu()
{
    m_ui->moreMenu = new MeetingSettings(this, this);
    m_ui->moreMenu->hide();
}

void MeetingWindow::connectSignals()
{
    connect(m_ui->notifyWidget, &MeetingNotifyWidget::sigNotifyBtnClicked, this, [this](int type) {
        // For the locked screen notice the layout is switched first, and the click then still goes
        // on to the common handler like any other type.
        if (type == MeetingNotifyWidget::Notify_ScreenLocked)
            m_ui->layoutController->setLayout(16, true);
        onNotifyBtnClicked(type);
    });
    // The senders here are shared instances that can outlive the window; naming the window as
    // receiver makes Qt drop the connections when it is destroyed.
    Translate::TransLateAdapator *translation = Translate::TransLateAdapator::instance();
    connect(translation, &Translate::TransLateAdapator::sigTranslationChanged, this,
            &MeetingWindow::onTranslateStateChanged);
    connect(translation, &Translate::TransLateAdapator::sigTranslationConfig, this,
            &MeetingWindow::onTranslationConfigResult);
    connect(IMManager::instance(), &IMManager::sigIMLoadHost, this, &MeetingWindow::onIMLoadHost);
    connect(AudioManager::instance(), &AudioManager::sigAudioDeviceChanged, this,
            &MeetingWindow::onAudioDeviceChanged);
    m_devices->connectIndicators();
}

void MeetingWindow::setupAnnotation()
{
    AnnotationPalette::registerTypes();
    connect(AnnotationHandler::instance()->toolBar(), &Annotation_ToolBar::sigAnnotationAction, this,
            &MeetingWindow::onAnnotationToolbarAction);
}

void MeetingWindow::onAnnotationToolbarAction(AnnotationAction action)
{
    m_contentTools->onAnnotationToolbarAction(action);
}

int MeetingWindow::windowKind() const
{
    return WindowKind_Meeting;
}

// The id is compared as decimal text: a native id of 66052 matches "66052". While no id has been
// recorded the answer is false, so an empty target id is not taken for this window's.
bool MeetingWindow::ownsRenderTarget(const QString &renderTargetId) const
{
    return !m_state->windowIdText.isEmpty() && renderTargetId == QString::fromLatin1(m_state->windowIdText);
}

// The call road is marked first, so whatever close() sets off already finds it finishing.
// deleteLater postpones destruction to the event loop, so the object is still valid when this
// returns.
void MeetingWindow::release()
{
    m_callRoad->markFinishing();
    close();
    deleteLater();
}

bool MeetingWindow::event(QEvent *event)
{
    // An event the bus consumes stops here and reaches neither the id update nor the base class.
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    // Qt can give the window a new native id, for instance when it is recreated, and
    // ownsRenderTarget would then compare with a stale one. Only an id already recorded is
    // refreshed; an empty text stays empty. The event still goes on to the base class.
    if (event->type() == QEvent::WinIdChange && !m_state->windowIdText.isEmpty())
        m_state->windowIdText = QByteArray::number(quint64(winId()));
    return BaseFramelessWidget::event(event);
}

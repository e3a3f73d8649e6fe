/*
 * Builds the home window and keeps its pages, red dots, warning strips, prompts and notice windows
 * in step with the presenter. Both constructors create the presenter and then run construct(),
 * which makes the form, the pages and the wiring in that order. Menu slots switch a stacked widget
 * and announce the change, while the presenter answers through signals and through the view
 * methods at the end. Notices that arrive during a meeting are kept in flags and replayed
 * afterwards. Several steps wait on single-shot timers, so they run from the event loop after the
 * calling method has returned.
 */
#include "homewidget.h"

#include "homeavaterwidget.h"

#include "firstvideodialog.h"
#include "homewidgetform.h"
#include "hostmeetingpage.h"
#include "joinmeetingpage.h"
#include "mylivepage.h"
#include "mymeetingspage.h"
#include "sharescreenpage.h"
#include "startmeetingpage.h"

#include <aboutsettingspage.h>
#include <acestatisticsdialog.h>
#include <audiosettingspage.h>
#include <avdefaultguidedialog.h>
#include <cachekeys.h>
#include <commonsettingspage.h>
#include <comperewindow.h>
#include <conferencesettingspage.h>
#include <dialogcontext.h>
#include <edition.h>
#include <feedbacksettingspage.h>
#include <h5manager.h>
#include <homeleftmenuitembutton.h>
#include <imagebutton.h>
#include <joinmeetingnotice.h>
#include <logging.h>
#include <managersettingpage.h>
#include <mediamanualsettingpage.h>
#include <modalrun.h>
#include <noticecenterweb.h>
#include <ovaivideosetting.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <ovdebugwidget.h>
#include <ovdialog.h>
#include <oveventbus.h>
#include <ovframelesshelper.h>
#include <ovhomepages.h>
#include <ovnetworkdetector.h>
#include <ovoutlookservice.h>
#include <ovresourcemanager.h>
#include <ovstatisticsmanager.h>
#include <ovsysteminfo.h>
#include <ovtoast.h>
#include <qtsingleapplication.h>
#include <quickapplication.h>
#include <recordmanager.h>
#include <recordsettingspage.h>
#include <schedulemeetingdialog.h>
#include <sharingdefaults.h>
#include <videosettingspage.h>
#include <windowutils.h>
#include <winmsgfilter.h>

#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QUrl>

namespace {
// Used both to subscribe on the event bus and to recognise the event in eventFilter. It lies above
// QEvent::User (1000), so it cannot be mistaken for one of Qt's own types.
constexpr int homeAwakeEventType = 1002;
// The longest pause, from a right button release to the next press, that still counts towards the
// debugging gesture in eventFilter.
constexpr int debugGestureWindowMs = 2000;
constexpr char homeStyleSheet[] = ":/stylesheet/style_home.qss";
constexpr char noticeNormalIcon[] = ":/res/SettingsPage/menu_notice_normal.png";
constexpr char noticeUnreadIcon[] = ":/res/SettingsPage/menu_notice_unread.png";
constexpr char stripVersionIcon[] = ":/res/meeting/version_tip.png";
constexpr char noServerIcon[] = ":/res/login/proxy_socks5_test_error.png";
const QString grayBorder = QStringLiteral("QWidget{border-right : 1px solid #EBEBEB;}");
const QString noBorder = QStringLiteral("QWidget{border-right : none;}");

// The values are positions in setStackedWidget and must follow the order in which initPages adds
// the pages. The AI video page has no value here, because it is added on demand and selected by
// its pointer.
enum SetIndex {
    SetCommon,
    SetMeeting,
    SetRecord,
    SetAudio,
    SetVideo,
    SetFeedback,
    SetAbout,
    SetManager,
    SetMedia
};

// Compares exactly, so "True", "1" and an empty value count as false.
bool isTrue(const QString &value)
{
    return value == QLatin1String("true");
}

QString cloudValue(const char *key)
{
    return OvCloudConfigPresenter::instance()->value(QLatin1String(key));
}

// The user id is part of the key, so one account opening its live page does not clear the dot of
// another on the same machine.
QString liveRedPointKey(int userId)
{
    return cacheKeyLiveRedPoint() + QString::number(userId);
}
} // namespace

HomeWidget::HomeWidget(QWidget *parent)
    : BaseFramelessWidget(parent)
    , ui(new HomeWidgetForm)
{
    // The presenter must exist before construct(), because initPages asks it for page addresses
    // and permissions.
    m_presenter = new HomeWidgetPresenter(nullptr, this, this);
    construct();
}

// Lets the caller supply the factories for meeting windows and logins; the rest of the
// construction is the same as in the other constructor.
HomeWidget::HomeWidget(HomeWidgetPresenter::MeetingWindowFactory meetingWindows,
                       HomeWidgetPresenter::LoginFactory logins, QWidget *parent)
    : BaseFramelessWidget(parent)
    , ui(new HomeWidgetForm)
{
    m_presenter = new HomeWidgetPresenter(nullptr, this, std::move(meetingWindows), std::move(logins), this);
    construct();
}

void HomeWidget::construct()
{
    ui->setupUi(this);
    // Connects on_ckbt_set_manager_clicked by its name. wireMenus has no connection for that
    // button, so renaming the slot or the button's object would silently drop the click. It has to
    // follow setupUi, which creates the children that are searched.
    QMetaObject::connectSlotsByName(this);
    // Such events are passed on by event() through dispatchEvent, and the destructor ends the
    // subscription.
    QuickApplication::subscibeEvent(this, "sigClientConfigResult", -1);
    // onCloudConfigChanged compares against these same spellings, so a renamed key has to change
    // in both places.
    OvCloudConfigPresenter::instance()->registerInterface(
        this,
        {QStringLiteral("showVirtualBackground"), QStringLiteral("enableLive"),
         QStringLiteral("showMineAbout"), QStringLiteral("showFeedBack"), QStringLiteral("showGuideCallPage"),
         QStringLiteral("showFolder"), QStringLiteral("showContact"), QStringLiteral("showHostMeeting"),
         QStringLiteral("showInviteMeeting"), QStringLiteral("showMineCourse"),
         QStringLiteral("showCreateMeeting"), QStringLiteral("showCalendar"),
         QStringLiteral("showContentOnly"), QStringLiteral("showShareConfig"),
         QStringLiteral("showNotificationBellIcon")},
        this);
    // The window filters its own events to catch the awake event, and those of confList to catch
    // the right-click gesture.
    installEventFilter(this);
    ui->confList->installEventFilter(this);
    OvEventBus::instance()->subscribe(this, {homeAwakeEventType});

    OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc"));
    setStyleSheet(readStyleSheetFile(QString::fromLatin1(homeStyleSheet)));
    setWindowTitle(cloudValue("appNameCn"));

    setFramelessAttribute(OvFL::WMCombineStartMoved);
    setTitleBar(ui->title, true);
    setContentContainer(ui->mainWindow);
    for (QWidget *strip : ui->warningWidget)
        addIncludeItem(strip);
    roundCorner(ui->moduleBar, OvFL::LeftBottom);
    roundCorner(ui->paddingWindowBlack, OvFL::LeftTop);
    centerWidget(this);
    // The close button hides the window, so its pages, presenter and connections live on and the
    // window can be shown again.
    connect(ui->bt_close, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->bt_minimize, &QPushButton::clicked, this, [this] { showMinimized(); });

    // The pages have to exist before their title bar widgets can be registered below.
    initPages();
    addIncludeItems(joinPage_->titleBarWidgets());
    addIncludeItems(hostPage_->titleBarWidgets());
    addIncludeItems(shareScreenPage->titleBarWidgets());
    addIncludeItems(startPage->titleBarWidgets());

    logMessage("UI", 2, "%s Enter", "HomeWidget::HomeWidget");
    m_presenter->requestStartUp();
    m_presenter->handleAwakeEvent();
    connect(videoPage, &VideoSettingsPage::isFlip, this, &HomeWidget::onFlip);

    H5Manager *links = H5Manager::instance();
    connect(links, &H5Manager::sigMeetingStart, m_presenter, &HomeWidgetPresenter::onStartScheduleMeeting);
    connect(links, &H5Manager::sigCompereStart, m_presenter, &HomeWidgetPresenter::onCompereStart);
    connect(links, &H5Manager::sigAnnouncementWebHeight, this, &HomeWidget::onAnnouncementWebHeight);
    connect(links, &H5Manager::sigOpenNotificationCenter, this, &HomeWidget::onOpenNotificationCenter);
    connect(m_presenter, &HomeWidgetPresenter::virtualBackgroundAllowed, this,
            &HomeWidget::onCanUseVideoVirtualBackground);

    // This signal is connected again further down, to onRefreshUIFeatures. Qt calls slots in the
    // order of connection, so the menu entries are updated before the first-video card is
    // considered.
    connect(m_presenter, &HomeWidgetPresenter::clientConfigChanged, this,
            &HomeWidget::onSigClientConfigResult);
    connect(ui->widget_head, &HomeAvaterWidget::onProfileCreateClicked, this,
            &HomeWidget::onProfileCreateClicked);
    connect(ui->widget_head, &HomeAvaterWidget::onEditedUserPhotoError, this,
            &HomeWidget::onEditedUserPhotoError);
    connect(m_presenter, &HomeWidgetPresenter::userProfileChanged, ui->widget_head,
            &HomeAvaterWidget::refreshAvatar);
    DialogContext *upgrades = DialogContext::instance();
    connect(upgrades, &DialogContext::sigUpgradeVersionCheckResult, this,
            &HomeWidget::onUpgradeVersionCheckResult);
    connect(upgrades, &DialogContext::sigDownloadState, this, &HomeWidget::onDownloadState);

    // A shade over the content, used behind the first-video card and for a forced upgrade. The
    // size given here is a starting value: resizeEvent follows the content only while the shade is
    // showing, and the paths to the card resize it beforehand.
    cover_ = new QWidget(ui->trueWidget);
    cover_->setObjectName(QStringLiteral("cover"));
    cover_->setGeometry(0, 0, 1002, 572);
    cover_->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0.30);border-radius: 6;"));
    cover_->hide();
    // Started by goCall188 when the trial call is chosen; it then dials the default service
    // number.
    guideCallTimer.setSingleShot(true);
    connect(&guideCallTimer, &QTimer::timeout, this, [this] {
        guideCallTimer.stop();
        m_presenter->onStartMeeting(defaultServiceCallNumber());
    });

    connect(m_presenter, &HomeWidgetPresenter::clientConfigChanged, this, &HomeWidget::onRefreshUIFeatures);
    connect(OvNetworkDetector::instance(), &OvNetworkDetector::sigNetworkStateChanged, this,
            &HomeWidget::onNetworkStateChanged);
    connect(upgrades, &DialogContext::sigLoadUpgradeState, this, &HomeWidget::onLoadUpgradeState);

    ui->schedule_L->hide();
    ui->live_L->hide();
    showHideWarning(false);

    // Asks for an upgrade three seconds after start, provided both cloud switches are on and the
    // customer code is one of the two named. With the window as context, Qt drops the timer if the
    // window is destroyed first.
    QTimer::singleShot(3000, this, [] {
        const QString code = customerCode();
        if (isTrue(cloudValue("showAppUpgrade")) && isTrue(cloudValue("WindowsUpgrade")) &&
            (code == QLatin1String("tamaro") || code == QLatin1String("tamaro-private")))
            DialogContext::instance()->requestUpgradeCheck(UpgradeCheckFromStartup);
    });
    QTimer::singleShot(1000, m_presenter, &HomeWidgetPresenter::meetingResume);

    OvOutLookService *outlook = OvOutLookService::instance();
    // Connected before the schedule page is loaded, so a start request from that page finds its
    // receiver.
    connect(outlook, &OvOutLookService::startMeeting, this, &HomeWidget::onStartMeetingChange);
    outlook->loadSchedulePage();
    logMessage("UI", 2, "AppVersion:%s AppRealVersion:%s", userDefineVersion().toUtf8().constData(),
               buildNumber().toUtf8().constData());

    ui->ckbt_notice->setIcon(QString::fromLatin1(noticeNormalIcon), false);
    ui->ckbt_notice->refreshIcon();
    // Qt does not take ownership of a native event filter, so the destructor has to remove and
    // delete it.
    msgFilter = new WinMsgFilter;
    QCoreApplication::instance()->installNativeEventFilter(msgFilter);

    noticeCenter_ = new NoticeCenterWeb(this);
    noticeCenter_->hideLoadingView();
    noticeCenter_->hide();
    announcementPopup_ = new NoticeCenterWeb(this);
    // The height stays 0 until sizeAnnouncement knows the message.
    announcementPopup_->resize(420, 0);
    announcementPopup_->loadUrl(tr("公告"), 1);
    announcementPopup_->hide();
    noticePopup = new NoticeCenterWeb(this);
    noticePopup->hide();
    // Closing hides these windows instead of destroying them, because they are reused for later
    // messages.
    for (NoticeCenterWeb *window : {noticeCenter_, announcementPopup_, noticePopup})
        connect(window, &NoticeCenterWeb::sigCloseAction, window, &QWidget::hide);
    for (NoticeCenterWeb *window : {noticeCenter_, announcementPopup_})
        connect(window, &NoticeCenterWeb::onReceiveH5Msg, this, &HomeWidget::showNotificationPopup);
    connect(m_presenter, &HomeWidgetPresenter::notificationReceived, this,
            &HomeWidget::onReceiveNotificationMsg);
    connect(m_presenter, &HomeWidgetPresenter::unreadNoticeCount, this,
            &HomeWidget::onUnreadNotificationMsgsCountResponse);

    // The group is exclusive, so code that ticks one of these module buttons also clears the
    // others. The notice button stays out of it because it opens a separate window and does not
    // change the module page.
    auto *group = new QButtonGroup(ui->moduleBar);
    group->setExclusive(true);
    for (QAbstractButton *button : {ui->ckbt_conf, ui->ckbt_adress, ui->ckbt_folder, ui->ckbt_set})
        group->addButton(button);

    connect(m_presenter, &HomeWidgetPresenter::expiringRecordings, this, &HomeWidget::onNearExpiredVodNotice);
    connect(m_presenter, &HomeWidgetPresenter::scheduleEvent, this, &HomeWidget::onScheduleEvent);
}

HomeWidget::~HomeWidget()
{
    // The shared services outlive this window, so their callbacks are cut before any member is
    // torn down.
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    OvEventBus::instance()->unsubscribe(this);
    QuickApplication::UnsubscribeEvent(this);
    disconnect(OvNetworkDetector::instance(), nullptr, this, nullptr);
    H5Manager::instance()->closeVideoPreview();
    // The filter is removed before it is deleted, or the application would call into freed memory.
    // The application object is tested because it may already be gone.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(msgFilter);
    delete msgFilter;
    // Nothing below may reach through ui any more.
    delete ui;
    // The card is created without a parent, so the window's own destruction would not free it.
    if (firstVideoDialog) {
        firstVideoDialog->close();
        delete firstVideoDialog;
    }
    delete notice_;
    delete passwordDialog_;
    if (avGuideDialog)
        avGuideDialog->deleteLater();
    // Detaching the windows first keeps the base destructor from deleting them at once as
    // children; deleteLater() leaves that to the event loop.
    for (NoticeCenterWeb *window : {noticeCenter_, announcementPopup_, noticePopup}) {
        window->hide();
        window->setParent(nullptr);
        window->deleteLater();
    }
    // Both tool windows are made without a parent and may still be null, which delete accepts.
    delete debugWidget;
    delete aceDialog;
}

// Returns an empty string for a scheme other than https, which the caller takes as a refusal. The
// ticket is percent-encoded, so a key of "a b+c" is sent as "a%20b%2Bc" and its signs cannot be
// read as query syntax. The query is appended as it stands, so the address must not carry one
// already.
QString HomeWidget::courseLink(const QString &url, const QString &securityKey)
{
    // The session ticket travels only over an encrypted connection.
    if (QUrl(url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return QString();
    return url + QStringLiteral("?platformCode=900001&ticket=") +
           QString::fromLatin1(QUrl::toPercentEncoding(securityKey));
}

// Creates the pages, fills the stacks and selects the first page of each before wireMenus connects
// the stacks' change signals. That order keeps the initial selection from running the page change
// handlers.
void HomeWidget::initPages()
{
    const auto recordingAccount = [this] { return m_presenter->recordingAccount(); };
    // Copies recordingAccount into itself, because the connections below keep this lambda after
    // the method has returned.
    const auto borderWhenSignedIn = [this, recordingAccount] {
        if (!recordingAccount().isEmpty())
            ui->paddingWindowGray->setStyleSheet(grayBorder);
    };

    addressBookPage = new AddressBookPage(m_presenter->contactsAddress(), ui->outpage2);
    connect(addressBookPage, &AddressBookPage::sigLoadFinished, this, borderWhenSignedIn);
    ui->gridLayout_3->addWidget(addressBookPage, 1, 0);
    connect(addressBookPage, &AddressBookPage::sigMeetingStart, m_presenter,
            [this](const QString &number, const QString &scheduleId, const QString &pwd,
                   const QString &start) { m_presenter->onAddressMeeting(number, scheduleId, pwd, start); });
    connect(addressBookPage, &AddressBookPage::sigCompereStart, m_presenter,
            &HomeWidgetPresenter::onCompereStart);
    folderPage = new FolderPage(m_presenter->folderAddress(), ui->outpage3, false);
    connect(folderPage, &FolderPage::sigLoadFinished, this, borderWhenSignedIn);
    ui->gridLayout_2->addWidget(folderPage, 1, 0);

    joinPage_ = new JoinMeetingPage;
    connect(joinPage_, &JoinMeetingPage::sigMeetingStart, m_presenter,
            [this](const QString &number, const QString &scheduleId) {
                m_presenter->onStartScheduleMeeting(number, scheduleId);
            });
    hostPage_ = new HostMeetingPage;
    startPage = new StartMeetingPage(this);
    connect(startPage, &StartMeetingPage::sigMeetingStart, m_presenter, &HomeWidgetPresenter::onStartMeeting);
    connect(startPage, &StartMeetingPage::sigJoinLink, this,
            [this] { showNotice(tr("链接已复制到剪贴板中"), QSize(178, 32), -1, false); });
    connect(startPage, &StartMeetingPage::sigJoinText, this,
            [this] { showNotice(tr("邀请信息已复制到剪贴板中"), QSize(206, 32), -1, false); });
    myMeetingsPage = new MyMeetingsPage;
    livePage = new MyLivePage(m_presenter->liveListAddress());
    connect(livePage, &MyLivePage::sigLiveStart, m_presenter, &HomeWidgetPresenter::onStartMeetingFromMyLive);
    connect(livePage, &MyLivePage::sigSetLiveManagerUrl, this, &QWidget::hide);
    // When a live session ends, the meeting is closed with an empty reason first, then the window
    // returns to the live page, clears its dot and reloads the list.
    connect(livePage, &MyLivePage::sigSSetLiveEnd, this, [this] {
        m_presenter->onMeetingEnd(QString());
        ui->confStackedWidget->setCurrentIndex(4);
        ui->live_L->hide();
        checkOnlyEntry(ui->ckbt_conf_live);
        emitStackChange(-1, 4);
        livePage->reload();
    });
    connect(livePage, &MyLivePage::sigMyLiveOpenMeetingControl, m_presenter,
            &HomeWidgetPresenter::onMyLiveOpenMeetingControl);
    shareScreenPage = new ShareScreenPage(this);
    connect(shareScreenPage, &ShareScreenPage::sigMeetingStart, m_presenter,
            [this](const QString &number, ShareScreenPage::MeetingStartType type) {
                m_presenter->onStartShareScreenMeeting(number, int(type));
            });
    // Connected before the first emit further down, so the share page also learns the starting
    // position.
    connect(this, &HomeWidget::sigStackCurrentIndexChanged, shareScreenPage,
            &ShareScreenPage::homeStackCurrentIndexChanged);
    // The order fixes the page numbers that the menu slots use: 0 join, 1 share screen, 2 start, 3
    // host, 4 live, 5 my meetings. The stack takes ownership of the pages.
    for (QWidget *page : std::initializer_list<QWidget *>{joinPage_, shareScreenPage, startPage, hostPage_,
                                                          livePage, myMeetingsPage})
        ui->confStackedWidget->addWidget(page);
    connect(myMeetingsPage, &MyMeetingsPage::sigMeetingStart, m_presenter,
            &HomeWidgetPresenter::onStartMyMeeting);
    connect(myMeetingsPage, &MyMeetingsPage::sigCompereStart, m_presenter,
            &HomeWidgetPresenter::onCompereStart);

    commonPage = new CommonSettingsPage;
    conferencePage = new ConferenceSettingsPage;
    recordPage = new RecordSettingsPage;
    audioPage = new AudioSettingsPage;
    videoPage = new VideoSettingsPage;
    feedbackPage = new FeedbackSettingsPage;
    aboutPage = new AboutSettingsPage;
    managerPage = new ManagerSettingPage;
    mediaManualPage_ = new MediaManualSettingPage;
    connect(commonPage, &CommonSettingsPage::sigLogout, m_presenter, &HomeWidgetPresenter::onLogout);
    // Logging out reaches the presenter first and the upgrade dialogs second, following the order
    // of the two connections.
    connect(commonPage, &CommonSettingsPage::sigLogout, DialogContext::instance(), &DialogContext::onLogout);
    connect(feedbackPage, &FeedbackSettingsPage::sigMeetingStart, m_presenter,
            &HomeWidgetPresenter::onStartMeeting);
    connect(aboutPage, &AboutSettingsPage::sigUpButtonClicked, DialogContext::instance(),
            [](int type) { DialogContext::instance()->onUpgradeCheckClicked(UpgradeCheckFromType(type)); });
    // Must keep the order of SetIndex, since the settings slots select pages by those values.
    for (QWidget *page :
         std::initializer_list<QWidget *>{commonPage, conferencePage, recordPage, audioPage, videoPage,
                                          feedbackPage, aboutPage, managerPage, mediaManualPage_})
        ui->setStackedWidget->addWidget(page);

    ui->outStackedWidget->setCurrentIndex(0);
    ui->confStackedWidget->setCurrentIndex(0);
    emit sigStackCurrentIndexChanged(0, 0);
    ui->setStackedWidget->setCurrentIndex(0);

    ui->ckbt_set_manager->setVisible(m_presenter->isManagementAllowed());
    ui->ckbt_set_record->setVisible(!recordingAccount().isEmpty());
    // Stays hidden until the client configuration names a course entry and the cloud setting
    // allows it.
    ui->ckbt_conf_edu->hide();
    wireMenus();

    RecordManager *records = RecordManager::instance();
    records->setRecordingsFilePath(records->getRecordingsFilePath());
}

void HomeWidget::wireMenus()
{
    connect(ui->ckbt_conf, &QPushButton::clicked, this, &HomeWidget::onConfPageChange);
    connect(ui->ckbt_adress, &QPushButton::clicked, this, &HomeWidget::onAdressChange);
    connect(ui->ckbt_folder, &QPushButton::clicked, this, &HomeWidget::onFolderChange);
    connect(ui->ckbt_set, &QPushButton::clicked, this, &HomeWidget::onSetChange);
    connect(ui->ckbt_notice, &QPushButton::clicked, this, &HomeWidget::onNoticeChange);
    connect(ui->ckbt_conf_join, &QPushButton::clicked, this, &HomeWidget::onConfJoinChange);
    connect(ui->ckbt_conf_sharescreen, &QPushButton::clicked, this, [this] {
        ui->confStackedWidget->setCurrentIndex(1);
        checkOnlyEntry(ui->ckbt_conf_sharescreen);
        emitStackChange(-1, 1);
    });
    connect(ui->ckbt_conf_sponsor, &QPushButton::clicked, this, &HomeWidget::onStartMeetingChange);
    connect(ui->ckbt_conf_host, &QPushButton::clicked, this, &HomeWidget::onHostMeetingChange);
    connect(ui->ckbt_conf_live, &QPushButton::clicked, this, &HomeWidget::onMyLiveChange);
    connect(ui->ckbt_conf_me, &QPushButton::clicked, this, &HomeWidget::onMyConfChange);
    // The link is built at the click, so it carries the security key of that moment. A refused
    // address is logged and nothing is opened.
    connect(ui->ckbt_conf_edu, &QPushButton::clicked, this, [this] {
        const QString link = courseLink(courseUrl, m_presenter->securityKey());
        if (link.isEmpty()) {
            logMessage("UI", 1, "%s refused a course address that is not https", "HomeWidget::courseEntry");
            return;
        }
        QDesktopServices::openUrl(QUrl(link));
    });
    connect(ui->ckbt_set_general, &QPushButton::clicked, this, &HomeWidget::onSetCommonChange);
    connect(ui->ckbt_set_meeting, &QPushButton::clicked, this, &HomeWidget::onSetMeetingChange);
    connect(ui->ckbt_set_record, &QPushButton::clicked, this, &HomeWidget::onSetRecordChange);
    connect(ui->ckbt_set_audio, &QPushButton::clicked, this, &HomeWidget::onSetAudioChange);
    connect(ui->ckbt_set_vedio, &QPushButton::clicked, this, &HomeWidget::onSetVideoChange);
    connect(ui->ckbt_set_ai, &QPushButton::clicked, this, &HomeWidget::onSetAiVideoChange);
    connect(ui->ckbt_set_feedback, &QPushButton::clicked, this, &HomeWidget::onSetFeedBackChange);
    connect(ui->ckbt_set_about, &QPushButton::clicked, this, &HomeWidget::onSetAboutChange);
    connect(audioPage, &AudioSettingsPage::clickMediaManual, this, &HomeWidget::onSetMediaManualChange);
    connect(videoPage, &VideoSettingsPage::clickMediaManual, this, &HomeWidget::onSetMediaManualChange);
    // Leads back to the settings page that the manual belongs to. With an unknown type the manual
    // page stays open and the type is logged.
    connect(mediaManualPage_, &MediaManualSettingPage::mediaManualBack, this, [this](OvMediaManualType type) {
        if (type == OvMediaManualAudio)
            ui->setStackedWidget->setCurrentIndex(SetAudio);
        else if (type == OvMediaManualVideo)
            ui->setStackedWidget->setCurrentIndex(SetVideo);
        else
            logMessage("UI", 1, "%s unknown type %d", "HomeWidget::mediaManualBack", int(type));
    });
    // Both stacks are connected after initPages has made its first selection, so the handlers
    // start with the next change.
    connect(ui->outStackedWidget, &QStackedWidget::currentChanged, this,
            &HomeWidget::onOutStackedWidgetPageChange);
    connect(ui->setStackedWidget, &QStackedWidget::currentChanged, this,
            &HomeWidget::onSetStackedWidgetChanged);
    // There are four warning strips, each with its own button. The one at index 3 is treated apart
    // elsewhere, because it is hidden while the AI video page is open.
    for (int i = 0; i < 4; ++i)
        connect(ui->warningButton[i], &QPushButton::clicked, this, &HomeWidget::showDetailUpgradeDialog);
}

void HomeWidget::setGrayBorder(bool border)
{
    ui->paddingWindowGray->setStyleSheet(border ? grayBorder : noBorder);
}

// Sets each entry explicitly, so the menu is also right when code changes the page without a
// click, as at the end of a live session.
void HomeWidget::checkOnlyEntry(QPushButton *entry)
{
    for (QPushButton *button : ui->confEntries())
        button->setChecked(button == entry);
}

// An index of -1 means that this level did not change: (0, -1) is a switch to the meeting module,
// and (-1, 4) a switch to the live page within it.
void HomeWidget::emitStackChange(int outIndex, int confIndex)
{
    emit sigStackCurrentIndexChanged(outIndex, confIndex);
}

void HomeWidget::onConfPageChange()
{
    setGrayBorder(true);
    ui->outStackedWidget->setCurrentIndex(0);
    // The defaults may have been edited in the settings module, so the join page reads them again
    // at each module change.
    joinPage_->reloadAvDefaults();
    emitStackChange(0, -1);
    livePage->reload();
}

// Also runs when the profile card asks to create a profile, so it must not depend on a click on
// the module button.
void HomeWidget::onAdressChange()
{
    setGrayBorder(false);
    ui->outStackedWidget->setCurrentIndex(1);
    joinPage_->reloadAvDefaults();
    logMessage("UI", 2, "[#2592332] %s", "HomeWidget::onAdressChange");
    addressBookPage->reload();
    emitStackChange(1, -1);
}

void HomeWidget::onFolderChange()
{
    setGrayBorder(false);
    ui->outStackedWidget->setCurrentIndex(2);
    joinPage_->reloadAvDefaults();
    folderPage->reload(false);
    emitStackChange(2, -1);
}

// The password prompt and the camera guide call this too. They tick ckbt_set themselves, because
// without a click nothing else does.
void HomeWidget::onSetChange()
{
    setGrayBorder(true);
    ui->outStackedWidget->setCurrentIndex(3);
    joinPage_->reloadAvDefaults();
    emitStackChange(3, -1);
}

void HomeWidget::onConfJoinChange()
{
    ui->confStackedWidget->setCurrentIndex(0);
    m_presenter->requestLatestMeeting();
    joinPage_->reloadAvDefaults();
    checkOnlyEntry(ui->ckbt_conf_join);
    emitStackChange(-1, 0);
    OvStatisticsManager::instance()->reportClick(QStringLiteral("joinMeeting"));
}

void HomeWidget::onStartMeetingChange()
{
    // This slot also answers the Outlook service, when the window may be in the background. It is
    // brought forward only if no meeting window exists, so that a running meeting is not covered.
    if (!isActiveWindow() && !m_presenter->meetingWindow()) {
        showNormal();
        setWindowState(windowState() | Qt::WindowActive);
    }
    ui->confStackedWidget->setCurrentIndex(2);
    checkOnlyEntry(ui->ckbt_conf_sponsor);
    emitStackChange(-1, 2);
    OvStatisticsManager::instance()->reportClick(QStringLiteral("startMeeting"));
}

void HomeWidget::onHostMeetingChange()
{
    ui->confStackedWidget->setCurrentIndex(3);
    checkOnlyEntry(ui->ckbt_conf_host);
    emitStackChange(-1, 3);
    OvStatisticsManager::instance()->reportClick(QStringLiteral("hostMeeting"));
}

void HomeWidget::onMyLiveChange()
{
    ui->confStackedWidget->setCurrentIndex(4);
    // Opening the page counts as having seen the news. The stored "1" keeps the dot hidden when
    // refreshLiveRedPoint reads the cache again.
    liveDotHidden = true;
    ui->live_L->hide();
    OvCache::instance()->set(QStringLiteral("1"), liveRedPointKey(m_presenter->userId()));
    checkOnlyEntry(ui->ckbt_conf_live);
    emitStackChange(-1, 4);
    livePage->reload();
    OvStatisticsManager::instance()->reportClick(QStringLiteral("newLive"));
}

void HomeWidget::onMyConfChange()
{
    ui->confStackedWidget->setCurrentIndex(5);
    // Unlike the live dot, this one is not written to the cache.
    ui->schedule_L->hide();
    checkOnlyEntry(ui->ckbt_conf_me);
    emitStackChange(-1, 5);
    myMeetingsPage->reload();
    OvStatisticsManager::instance()->reportClick(QStringLiteral("schedule"));
}

// Changing the index runs onSetStackedWidgetChanged at once if the page differs, so the page's own
// refresh is done before the entry is ticked. A null entry leaves the menu as it is.
void HomeWidget::showSettingsPage(int index, QPushButton *entry)
{
    ui->setStackedWidget->setCurrentIndex(index);
    if (entry)
        entry->setChecked(true);
}

void HomeWidget::onSetCommonChange()
{
    showSettingsPage(SetCommon, ui->ckbt_set_general);
}

void HomeWidget::onSetMeetingChange()
{
    showSettingsPage(SetMeeting, ui->ckbt_set_meeting);
}

void HomeWidget::onSetRecordChange()
{
    showSettingsPage(SetRecord, ui->ckbt_set_record);
}

void HomeWidget::onSetAudioChange()
{
    showSettingsPage(SetAudio, ui->ckbt_set_audio);
}

void HomeWidget::onSetVideoChange()
{
    showSettingsPage(SetVideo, ui->ckbt_set_vedio);
}

void HomeWidget::onSetFeedBackChange()
{
    showSettingsPage(SetFeedback, ui->ckbt_set_feedback);
}

void HomeWidget::onSetAboutChange()
{
    showSettingsPage(SetAbout, ui->ckbt_set_about);
}

void HomeWidget::on_ckbt_set_manager_clicked()
{
    showSettingsPage(SetManager, ui->ckbt_set_manager);
}

// Ticks no entry, so the audio or video entry from which the manual was opened stays marked.
void HomeWidget::onSetMediaManualChange(OvMediaManualType type)
{
    ui->setStackedWidget->setCurrentIndex(SetMedia);
    mediaManualPage_->showManualPage(type);
}

void HomeWidget::onSetAiVideoChange()
{
    // The page is made on first use and takes the virtual background and digital human permissions
    // as they stand then.
    if (!aiVideoPage_) {
        aiVideoPage_ = OvAIVideoSetting::create(true, canUseVirtualBackground, false,
                                                m_presenter->digitalHumanCanUse(), false, nullptr);
        ui->setStackedWidget->addWidget(aiVideoPage_);
    }
    ui->setStackedWidget->setCurrentWidget(aiVideoPage_);
    ui->ckbt_set_ai->setChecked(true);
    // Comes after the page switch. The change handler leaves this strip alone for the AI page, so
    // it has to be hidden here.
    ui->warningWidget[3]->hide();
}

// Acts only while the common settings page is the selected one. Entering the settings module
// (index 3) refreshes the whole account information, and any other module refreshes the email
// labels alone.
void HomeWidget::onOutStackedWidgetPageChange(int index)
{
    if (ui->setStackedWidget->currentWidget() != commonPage)
        return;
    if (index == 3)
        commonPage->refreshAccountInfo();
    else
        commonPage->refreshEmailLabels();
}

void HomeWidget::onSetStackedWidgetChanged(int index)
{
    QWidget *current = ui->setStackedWidget->currentWidget();
    // Brings back the strip that the AI video page had hidden, provided the warnings are still on.
    if (current != aiVideoPage_ && warningShown)
        ui->warningWidget[3]->show();
    if (current == commonPage)
        commonPage->refreshAccountInfo();
    else if (current == audioPage)
        audioPage->reloadAudioDefault();
    else if (current == videoPage)
        videoPage->reloadVideoDefault();
    // The previous index tells which page is being left. Going from meeting (1) to record (2) runs
    // the conference page's disappear step and then the record page's appear step, and a repeated
    // index runs neither.
    if (previousSettingsIndex == SetMeeting && index != SetMeeting)
        conferencePage->pageWillDisappear();
    if (index == SetMeeting && previousSettingsIndex != SetMeeting)
        conferencePage->pageWillAppear();
    if (index == SetRecord && previousSettingsIndex != SetRecord)
        recordPage->pageWillAppear();
    if (previousSettingsIndex == SetRecord && index != SetRecord)
        recordPage->pageWillDisappear();
    // Has to come last, because the comparisons above need the old value.
    previousSettingsIndex = index;
}

void HomeWidget::onCloudConfigChanged(QMap<QString, QString> config)
{
    // With cloud priority this method decides the meeting entries; without it they are left to
    // onSigClientConfigResult. The two must test the same flag, or each would overwrite the other.
    const bool priority = OvCloudConfigPresenter::instance()->isPriorityCloudControlConfig();
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const QString &key = it.key();
        const bool on = isTrue(it.value());
        // The keys of this first chain apply with or without priority. The guide card is delayed
        // by 100 ms, so cover_ exists even if the setting arrives while construct() is running.
        // The share screen entry needs two settings and reads both from the presenter, since a
        // change may bring just one of them.
        if (key == QLatin1String("showVirtualBackground"))
            ui->ckbt_set_ai->setVisible(on);
        else if (key == QLatin1String("showMineAbout"))
            ui->ckbt_set_about->setVisible(on);
        else if (key == QLatin1String("showFeedBack"))
            ui->ckbt_set_feedback->setVisible(on);
        else if (key == QLatin1String("showFolder"))
            ui->ckbt_folder->setVisible(on);
        else if (key == QLatin1String("showContact"))
            ui->ckbt_adress->setVisible(on);
        else if (key == QLatin1String("showGuideCallPage") && on)
            QTimer::singleShot(100, this, [this] {
                cover_->resize(ui->trueWidget->size());
                presentFirstVideoDialog();
            });
        else if (key == QLatin1String("showContentOnly") || key == QLatin1String("showShareConfig"))
            ui->ckbt_conf_sharescreen->setVisible(isTrue(cloudValue("showContentOnly")) &&
                                                  isTrue(cloudValue("showShareConfig")));
        if (!priority)
            continue;
        // The course entry needs the cloud switch and the server's own flag together.
        // onSigClientConfigResult makes the same test, so the answer does not depend on which
        // arrives first.
        if (key == QLatin1String("enableLive"))
            ui->widget_3->setVisible(on);
        else if (key == QLatin1String("showHostMeeting"))
            ui->ckbt_conf_host->setVisible(on);
        else if (key == QLatin1String("showInviteMeeting"))
            ui->ckbt_conf_sponsor->setVisible(on);
        else if (key == QLatin1String("showMineCourse"))
            ui->ckbt_conf_edu->setVisible(on && courseEnabled);
        else if (key == QLatin1String("showCalendar"))
            ui->ckbt_conf_me->setVisible(on);
        else if (key == QLatin1String("showNotificationBellIcon"))
            ui->ckbt_notice->setVisible(on);
    }
}

void HomeWidget::applyNameLock(const RookSDK::OvClientConfigResult &result)
{
    // Either rule is enough to lock the name: if changes are enabled but the enterprise locks the
    // display name, editing is still locked.
    commonPage->setEditLocked(!result.uiCustomization.enableChangeName ||
                              result.enterpriseConfig.lockDisplayName);
}

void HomeWidget::onSigClientConfigResult(const RookSDK::OvClientConfigResult &result)
{
    const RookSDK::OvUICustomizationInfo &ui_ = result.uiCustomization;
    logMessage("UI", 2,
               "%s error = %d, showInviteMeeting = %d, showHostMeeting = %d, showJoinMeeting = %d, "
               "showScheduleMeeting = %d, showLive = %d",
               "HomeWidget::onSigClientConfigResult", result.code, int(ui_.showInviteMeeting),
               int(ui_.showHostMeeting), int(ui_.showJoinMeeting), int(ui_.enableCreateMeeting),
               int(ui_.enableCreateLive));
    // A failed answer leaves the entries, the course link and the name lock as they were.
    if (result.code != 0)
        return;
    // The counterpart of the priority branch in onCloudConfigChanged: these entries follow the
    // client configuration only when the cloud configuration has no priority.
    if (!OvCloudConfigPresenter::instance()->isPriorityCloudControlConfig()) {
        ui->ckbt_conf_sponsor->setVisible(ui_.showInviteMeeting);
        ui->ckbt_conf_host->setVisible(ui_.showHostMeeting);
        ui->ckbt_conf_join->setVisible(ui_.showJoinMeeting);
        ui->ckbt_conf_me->setVisible(ui_.enableCreateMeeting);
        ui->widget_3->setVisible(ui_.enableCreateLive);
    }
    // The first entry flagged "course" is used and the rest are not looked at. If there is none,
    // the earlier address and flag stay in force.
    for (const RookSDK::OvEntranceInfo &entrance : result.entrances) {
        if (QString::fromUtf8(entrance.flag.c_str(), int(entrance.flag.size())) != QLatin1String("course"))
            continue;
        courseEnabled = entrance.display;
        courseUrl = QString::fromUtf8(entrance.url.c_str(), int(entrance.url.size()));
        ui->ckbt_conf_edu->setVisible(courseEnabled && isTrue(cloudValue("showMineCourse")));
        break;
    }
    applyNameLock(result);
}

void HomeWidget::on_sigClientConfigResult(const RookSDK::OvClientConfigResult &result)
{
    applyNameLock(result);
    ui->ckbt_conf_sponsor->setVisible(result.uiCustomization.showInviteMeeting);
    ui->ckbt_conf_host->setVisible(result.uiCustomization.showHostMeeting);
}

void HomeWidget::onCanUseVideoVirtualBackground(bool canUse)
{
    // Kept for onSetAiVideoChange, which passes it on when it creates the page.
    canUseVirtualBackground = canUse;
}

void HomeWidget::onFlip(bool flipflag)
{
    m_presenter->setPreviewFlip(flipflag);
}

void HomeWidget::placeDot(QWidget *dot, QWidget *entry)
{
    // Sets the dot 36 pixels inside the entry's right edge and halfway down. An entry at x 0, 200
    // wide and 40 high, with a dot 8 high, gives (164, 16). The entry's y is not added, so the
    // dot's parent has to start level with the entry.
    dot->move(entry->x() + entry->width() - 36, int((entry->height() - dot->height()) * 0.5));
}

void HomeWidget::refreshLiveRedPoint()
{
    joinPage_->reloadAvDefaults();
    // Only a stored "0" shows the dot. A missing value, as for an account without any live event
    // yet, keeps it hidden.
    liveDotHidden =
        OvCache::instance()->getString(liveRedPointKey(m_presenter->userId())) != QLatin1String("0");
    placeDot(ui->live_L, ui->ckbt_conf_live);
    ui->live_L->setVisible(!liveDotHidden);
}

void HomeWidget::onScheduleEvent(RookSDK::OvScheduleEvent event, bool live)
{
    if (live) {
        liveDotHidden = false;
        // Stored so that refreshLiveRedPoint can bring the dot back for this user; opening the
        // live page replaces it with "1".
        OvCache::instance()->set(QStringLiteral("0"), liveRedPointKey(m_presenter->userId()));
        placeDot(ui->live_L, ui->ckbt_conf_live);
        ui->live_L->show();
        return;
    }
    placeDot(ui->schedule_L, ui->ckbt_conf_me);
    ui->schedule_L->show();
    // This event value also withdraws the schedule notice that may still be open.
    if (int(event) == 3)
        closeScheduleNotice();
}

bool HomeWidget::event(QEvent *event)
{
    // A true result means a subscribed event was delivered there, so the base class must not
    // handle it again.
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return BaseFramelessWidget::event(event);
}

bool HomeWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (int(event->type()) == homeAwakeEventType) {
        m_presenter->onAwakeEvent(event);
        // Returning false lets the awake event go on to its normal handling.
        return false;
    }
    if (watched == ui->confList &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            // The pause is measured from the release, so holding the button down does not use up
            // the time.
            if (event->type() == QEvent::MouseButtonRelease) {
                debugClickTimer.restart();
                return true;
            }
            // Three right presses on confList switch on web view debugging. The first sets the
            // count to 1, a second within 2000 ms of the release makes it 2, and a third makes it
            // 3, which acts and resets it to 0. A press that comes too late leaves the count
            // unchanged.
            if (debugClickCount == 0) {
                debugClickCount = 1;
            } else if (debugClickTimer.isValid() && debugClickTimer.elapsed() <= debugGestureWindowMs) {
                if (++debugClickCount == 3) {
                    debugClickCount = 0;
                    enableWebViewDebugging();
                    logMessage("UI", 2, "%s enableWebViewDebugging", "HomeWidget::eventFilter");
                }
            }
            // Right clicks on the list end here, while left clicks fall through to the base class.
            return true;
        }
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

void HomeWidget::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    // A second start of the program can then bring this window forward.
    if (auto *single = qobject_cast<QtSingleApplication *>(QCoreApplication::instance()))
        single->setActivationWindow(this, true);
    // A schedule notice that arrived while the window was hidden is run now. The flag is cleared
    // first, so another show event during the run does not start it again.
    if (scheduleDialogPending && scheduleDialog) {
        scheduleDialogPending = false;
        scheduleDialog->execOverWindow(window());
    }
    if (avGuideDialog)
        showCentered(avGuideDialog);
    joinPage_->setAvDefaultDialogVisible(true);
    // Shows the unread icon without clearing the flag; that is left to replayMeetingNotices after
    // the meeting.
    if (unreadDuringMeeting)
        setNoticeUnread(true);
}

void HomeWidget::hideEvent(QHideEvent *event)
{
    if (avGuideDialog)
        avGuideDialog->hide();
    // Mirrors showEvent: the guide and the join page's default dialog are hidden together with the
    // window and return with it.
    joinPage_->setAvDefaultDialogVisible(false);
    BaseFramelessWidget::hideEvent(event);
}

void HomeWidget::resizeEvent(QResizeEvent *event)
{
    BaseFramelessWidget::resizeEvent(event);
    // A resize can arrive while construct() is still running, before the cover has been made,
    // hence the null test.
    if (cover_ && !cover_->isHidden())
        cover_->resize(ui->trueWidget->size());
    logMessage("UI", 2, "home resize event: (%d,%d)", width(), height());
}

void HomeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    logMessage("UI", 2, "home widget windows state,is Min:%d", int(isMinimized()));
    BaseFramelessWidget::changeEvent(event);
}

void HomeWidget::closeEvent(QCloseEvent *event)
{
    commonPage->closePasswordDialogs();
    BaseFramelessWidget::closeEvent(event);
}

void HomeWidget::paintEvent(QPaintEvent *event)
{
    BaseFramelessWidget::paintEvent(event);
    // With desktop composition on, and a CPU other than the one tested for, the base painting is
    // enough. Otherwise a blue column is painted behind the module bar, one pixel wider than the
    // bar.
    if (OvHDPIScaling::isCompositionEnabled() && !OvSystemInfo::isZhaoXinCpu())
        return;
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, ui->moduleBar->width() + 1, height()), QColor(44, 115, 220));
}

bool HomeWidget::onDormancyStateChanged(bool dormant)
{
    logMessage("UI", 2, "%s dormancy = %d", "HomeWidget::onDormancyStateChanged", int(dormant));
    BaseFramelessWidget::onDormancyStateChanged(dormant);
    // On waking up the connection is renewed at once instead of waiting for a timeout.
    if (!dormant)
        m_presenter->reconnectNow();
    return false;
}

void HomeWidget::onTitleDoubleClicked(bool leftClick)
{
    // A left double click opens the debug window, and another button opens the statistics dialog.
    // Both are created once and reused, so the audio dump signal is connected a single time.
    if (leftClick) {
        if (!debugWidget)
            debugWidget = new OvDebugWidget;
        debugWidget->show();
        return;
    }
    if (!aceDialog) {
        aceDialog = new ACEStatisticsDialog(nullptr, dumpDir());
        connect(aceDialog, &ACEStatisticsDialog::sigEnableAudioDump, m_presenter,
                &HomeWidgetPresenter::enableAudioDump);
    }
    aceDialog->show();
}

// Warning strips, upgrade answers

void HomeWidget::showHideWarning(bool show)
{
    logMessage("UI", 2, "%s show warning show: %d", "HomeWidget::showHideWarning", int(show));
    // Remembered so that onSetStackedWidgetChanged can tell whether strip 3 should return when the
    // AI video page is left.
    warningShown = show;
    for (QWidget *strip : ui->warningWidget) {
        strip->setVisible(show);
        if (show)
            strip->setFixedHeight(30);
    }
    // The loop above has just shown every strip, so the one over an open AI video page is hidden
    // again.
    if (aiVideoPage_ && ui->outStackedWidget->currentIndex() == 3 &&
        ui->setStackedWidget->currentWidget() == aiVideoPage_)
        ui->warningWidget[3]->hide();
}

// Gives the four strips one of two looks: a blue, clickable offer of a new version, or a red
// message that the server cannot be reached, with its button disabled. It does not show or hide
// them; showHideWarning does that.
void HomeWidget::applyWarningLook(bool newVersion)
{
    for (int i = 0; i < 4; ++i) {
        QPushButton *tip = ui->versionTip[i];
        tip->setIcon(QIcon(QString::fromLatin1(newVersion ? stripVersionIcon : noServerIcon)));
        tip->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
        tip->setCursor(newVersion ? Qt::PointingHandCursor : Qt::ArrowCursor);
        ui->warningButton[i]->setEnabled(newVersion);
        ui->warningButton[i]->setText(newVersion ? tr("发现新版本，立即更新！")
                                                 : tr("无法连接服务器，请检查网络设置"));
        ui->warningButton[i]->setStyleSheet(
            newVersion ? QStringLiteral("background-color: rgba(206,226,255,0.0); color: #3876FF;")
                       : QStringLiteral("background-color: rgba(255, 99, 99, 0.0); color: #F94B4B;"));
        // The look's colour belongs to the row alone, not to its buttons.
        const QString rowColour = newVersion ? QStringLiteral("background-color: rgba(206,226,255,0.37);")
                                             : QStringLiteral("background-color: rgba(255, 99, 99, 0.13);");
        // The selector uses the row's object name, so a row called "row0" gets "#row0{...}" and
        // its children keep their own backgrounds. A row without an object name would not be
        // matched.
        ui->warningRow[i]->setStyleSheet(
            QStringLiteral("#%1{%2}").arg(ui->warningRow[i]->objectName(), rowColour));
        // The look can be applied many times in a row. The unique connection keeps one click from
        // opening several dialogs, and it works because the slot is a member function and not a
        // lambda.
        if (newVersion)
            connect(tip, &QPushButton::clicked, this, &HomeWidget::showDetailUpgradeDialog,
                    Qt::UniqueConnection);
        else
            disconnect(tip, &QPushButton::clicked, this, &HomeWidget::showDetailUpgradeDialog);
    }
}

// Asks whether the upgrade tip should be shown; the answer comes later in onShowUpgradTipsView.
// The connection is made before the question and is unique, so repeated checks still give one call
// per answer.
void HomeWidget::connectTipsCheck()
{
    DialogContext *upgrades = DialogContext::instance();
    connect(upgrades, &DialogContext::sigNeedTipsVisible, this, &HomeWidget::onShowUpgradTipsView,
            Qt::UniqueConnection);
    upgrades->checkNeedTipsVisibleAsync();
}

void HomeWidget::onNetworkStateChanged(bool connected)
{
    if (connected) {
        applyWarningLook(true);
        // Cleared before the new check, so that an answer of "no tip" after a reconnect hides the
        // strips without starting a download.
        upgradeChecked = false;
        connectTipsCheck();
        // The three seconds give the connection time to settle before a meeting is resumed.
        QTimer::singleShot(3000, m_presenter, &HomeWidgetPresenter::meetingResume);
        return;
    }
    applyWarningLook(false);
    logMessage("UI", 2, "%s show warning disconnected", "HomeWidget::onNetworkStateChanged");
    showHideWarning(true);
}

void HomeWidget::onUpgradeVersionCheckResult(bool isNeedUpgrad)
{
    DialogContext *upgrades = DialogContext::instance();
    logMessage("UI", 2, "Upgrade: %s needUpgrade:%d isForceUpgrade:%d",
               "HomeWidget::onUpgradeVersionCheckResult", int(isNeedUpgrad), int(upgrades->isForceUpgrade()));
    if (!isNeedUpgrad)
        return;
    // A forced upgrade shades the whole content and skips the strips.
    if (upgrades->isForceUpgrade()) {
        cover_->show();
        return;
    }
    upgrades->setManualDownload(false);
    // Both flags are set before the check, because onShowUpgradTipsView reads them when the answer
    // comes.
    needUpgrade = true;
    upgradeChecked = true;
    connectTipsCheck();
}

void HomeWidget::onShowUpgradTipsView(bool bShow)
{
    logMessage("UI", 2, "%s show:%d", "HomeWidget::onShowUpgradTipsView", int(bShow));
    showHideWarning(bShow);
    // No tip is wanted although an upgrade was found, so the download starts without asking the
    // user.
    if (!bShow && upgradeChecked)
        DialogContext::instance()->beginDownloadAction(needUpgrade, true);
}

void HomeWidget::onDownloadState(int state)
{
    // Other states are ignored, and so is this one when the tip is not to be shown.
    if (state != 2 || !DialogContext::instance()->needUpdateAppTipsVisible())
        return;
    logMessage("UI", 2, "%s show warning 1", "HomeWidget::onDownloadState");
    showHideWarning(true);
}

void HomeWidget::onLoadUpgradeState(bool close)
{
    // True asks again whether the tip belongs on screen, with upgradeChecked cleared so that the
    // answer starts no download. False just takes the strips away.
    if (close) {
        upgradeChecked = false;
        connectTipsCheck();
        return;
    }
    logMessage("UI", 2, "%s show warning !close 0", "HomeWidget::onLoadUpgradeState");
    showHideWarning(false);
}

void HomeWidget::showDetailUpgradeDialog()
{
    DialogContext::instance()->execUpgradeDetailDialog();
}

void HomeWidget::showAccountPrompt(int status)
{
    // Status 203 is a mere reminder, so a user who ticked the box no longer gets it. The other
    // statuses are not suppressed.
    if (status == 203 && OvCache::instance()->getBool(cacheKeyNotShowPwdWillExpired(), false))
        return;
    // While a prompt is open, a further call only centres and shows it again. Its texts stay those
    // of the status that created it.
    if (!passwordDialog_) {
        auto *dialog = new OvDialog(0, 0, this, false, true);
        passwordDialog_ = dialog;
        dialog->setDimParent(true);
        dialog->hideCloseButton();
        if (status == 203) {
            dialog->setSubTitle(tr("密码即将到期"));
            dialog->setMessage(tr("管理员提高了密码的安全性，您的密码即将到期，请您尽快修改密码"));
            dialog->addButton(tr("修改密码"), 1);
            dialog->addButton(tr("取消"), 0);
            dialog->addCheckBox(tr("不再提醒"), OvDialog::CheckBox2);
            connect(dialog, &OvDialog::sigCheckBoxChange, this,
                    [](OvDialog::CheckBoxType type, bool checked) {
                        // The choice is stored as soon as the box changes, whichever button is
                        // pressed later.
                        if (type == OvDialog::CheckBox2)
                            OvCache::instance()->set(checked, cacheKeyNotShowPwdWillExpired());
                    });
            connect(dialog, &OvDialog::clickedButton, this, [this, dialog](int sign) {
                dialog->close();
                dialog->deleteLater();
                passwordDialog_ = nullptr;
                if (sign != 0)
                    return;
                onSetChange();
                ui->ckbt_set->setChecked(true);
                commonPage->onPasswordClicked();
            });
        } else {
            dialog->setSubTitle(tr("重新登录"));
            dialog->setMessage(status == 201 ? tr("企业管理员重置您的密码，请重新登录")
                                             : tr("管理员提高了密码的安全性，重置密码后，才能登录"));
            dialog->addButton(tr("我知道了"), 1);
            // This prompt has one button, and pressing it signs the user out. The dialog is the
            // sender of the signal, so it is released with deleteLater(), and the member is
            // cleared before the presenter takes over.
            connect(dialog, &OvDialog::clickedButton, this, [this, dialog](int) {
                dialog->close();
                dialog->deleteLater();
                passwordDialog_ = nullptr;
                m_presenter->signOutFromPrompt();
            });
        }
    }
    passwordDialog_->showCenter(this, false);
}

// Notices, reminders and guides

void HomeWidget::showCentered(QWidget *window)
{
    // Positioned before it is shown, so the window does not appear elsewhere and then jump.
    OvFramelessHelper::moveToFrameLessCenter(window, this);
    window->show();
    window->activateWindow();
    window->raise();
}

void HomeWidget::setNoticeUnread(bool unread)
{
    noticeUnread = unread;
    ui->ckbt_notice->setIcon(QString::fromLatin1(unread ? noticeUnreadIcon : noticeNormalIcon), false);
    ui->ckbt_notice->refreshIcon();
}

void HomeWidget::onNoticeChange()
{
    setNoticeUnread(false);
    noticeCenter_->loadUrl(tr("消息中心"), 0);
    // The page starts loading first and the window follows 100 ms later.
    QTimer::singleShot(100, this, [this] { showCentered(noticeCenter_); });
}

void HomeWidget::onOpenNotificationCenter()
{
    announcementPopup_->hide();
    // A centre that is already open is not moved or raised; it only loads its page again.
    if (noticeCenter_->isHidden()) {
        setNoticeUnread(false);
        QTimer::singleShot(100, this, [this] { showCentered(noticeCenter_); });
    }
    noticeCenter_->loadUrl(tr("消息中心"), 0);
}

// Sorts a message into one of three cases. An announcement during a meeting is stored for
// replayMeetingNotices. Outside a meeting it waits for the unread count, provided no notice window
// is open. Any other message marks the bell unread while the centre is hidden.
void HomeWidget::onReceiveNotificationMsg(const QString &jsonStr)
{
    if (!isTrue(cloudValue("showNotificationBellIcon")))
        return;
    logMessage("UI", 2, "%s = %s", "HomeWidget::onReceiveNotificationMsg", jsonStr.toUtf8().constData());
    const bool inMeeting = m_presenter->meetingWindow();
    const bool popup = noticeCenter_->isPopupMessage(jsonStr);
    if (popup && inMeeting) {
        noticeDuringMeeting = true;
        // There is room for one message, so a later announcement replaces an earlier one that is
        // still waiting.
        storedMessage = jsonStr;
    } else if (popup) {
        if (announcementPopup_->isHidden() && noticeCenter_->isHidden()) {
            // The popup's height depends on the unread count, so the message waits until
            // onUnreadNotificationMsgsCountResponse delivers it.
            popupPending = true;
            storedMessage = jsonStr;
            m_presenter->requestUnreadNoticeCount();
        }
    } else if (noticeCenter_->isHidden()) {
        setNoticeUnread(true);
        if (inMeeting || !isVisible())
            unreadDuringMeeting = true;
    }
    // An open centre gets the message directly, after two seconds. The lambda copies the pointer
    // and the text, and the timer ends with the centre.
    if (!noticeCenter_->isHidden())
        QTimer::singleShot(2000, noticeCenter_,
                           [center = noticeCenter_, jsonStr] { center->postMessage(jsonStr); });
}

void HomeWidget::sizeAnnouncement(const QString &message, int count)
{
    // The height takes the number of other unread messages: a count of 3 passes 2, and a count of
    // 0 passes 0 instead of going negative. The popup is not shown here but when its page reports
    // a height, in onAnnouncementWebHeight.
    QTimer::singleShot(2000, announcementPopup_, [this, message, count] {
        announcementPopup_->resize(
            420, announcementPopup_->popupHeightForMessage(message, count > 0 ? count - 1 : 0));
        announcementPopup_->postMessage(message);
    });
}

void HomeWidget::onUnreadNotificationMsgsCountResponse(int unreadNum, const QString &jsonStr)
{
    // An announcement waiting for this count takes precedence, and the bell icon is left as it is.
    if (popupPending) {
        popupPending = false;
        sizeAnnouncement(storedMessage, unreadNum);
        return;
    }
    // The first answer that carries a message also opens the announcement, once in the life of the
    // window. Empty answers do not use up that chance.
    if (firstCountPending && !jsonStr.isEmpty()) {
        firstCountPending = false;
        sizeAnnouncement(jsonStr, unreadNum);
    }
    setNoticeUnread(unreadNum > 0);
}

void HomeWidget::onAnnouncementWebHeight(int height)
{
    logMessage("UI", 2, "%s show %d", "HomeWidget::onAnnouncementWebHeight", height);
    // The reported height is only logged, since sizeAnnouncement has already set the size. The
    // report serves as the sign that the page is ready to be seen.
    QTimer::singleShot(100, this, [this] { showCentered(announcementPopup_); });
}

void HomeWidget::showNotificationPopup(const QString &msg)
{
    // Each message gets a window of its own, so several can be open side by side. The page is
    // given two seconds to load before the message is posted.
    auto *popup = new NoticeCenterWeb(this);
    popup->loadUrl(noticeCenter_->isPopupMessage(msg) ? tr("公告") : tr("消息"), 2);
    QTimer::singleShot(2000, popup, [popup, msg] { popup->postMessage(msg); });
    showCentered(popup);
    // Closes at once but frees the window two seconds later. The popup is the sender here and must
    // not be deleted inside its own signal.
    connect(popup, &NoticeCenterWeb::sigCloseAction, popup, [popup] {
        popup->close();
        QTimer::singleShot(2000, popup, &QObject::deleteLater);
    });
}

void HomeWidget::hideNoticeWindows()
{
    if (announcementPopup_->isVisible())
        announcementPopup_->hide();
    if (noticeCenter_->isVisible())
        noticeCenter_->hide();
}

void HomeWidget::onNearExpiredVodNotice(const QString &name, int count, int cleanDays)
{
    QTimer::singleShot(2000, this,
                       [this, name, count, cleanDays] { showNearExpiredVodDialog(name, count, cleanDays); });
}

void HomeWidget::showNearExpiredVodDialog(const QString &name, int count, int cleanDays)
{
    // One reminder is open at a time. A second call shows the existing dialog again with the text
    // of the first.
    if (!vodDialog_) {
        auto *dialog = new OvDialog(0, 0, this, false, true);
        vodDialog_ = dialog;
        dialog->setSubTitle(tr("录制文件即将到期提醒"));
        // For the name "A", 3 files and 7 days the text says that “A” and others, 3 files in all,
        // expire in 7 days and are then deleted.
        dialog->setMessage(QStringLiteral("“") + name + QStringLiteral("”") + tr("等") +
                           QString::number(count) + tr("个文件将于") + QString::number(cleanDays) +
                           tr("天后到期，到期后文件将被删除，若需保留文件请前往下载"));
        dialog->addButton(tr("我知道了"), 0);
        dialog->addButton(tr("查看详情"), 1);
        dialog->addCheckBox(tr("本周不再提醒"), OvDialog::CheckBox3);
        connect(dialog, &OvDialog::sigCheckBoxChange, this, [this](OvDialog::CheckBoxType type, bool state) {
            if (type == OvDialog::CheckBox3)
                vodNotThisWeek = state;
        });
        connect(dialog, &OvDialog::clickedButton, this, [this, dialog](int sign) {
            dialog->close();
            dialog->deleteLater();
            vodDialog_ = nullptr;
            if (sign == 0)
                vodIKnow = true;
            else
                vodViewDetails = true;
            // The presenter gets the answer before the window switches to the folder page.
            m_presenter->answerExpiryReminder(vodIKnow, vodNotThisWeek, vodViewDetails);
            if (vodViewDetails) {
                ui->ckbt_folder->setChecked(true);
                // Switches the page directly rather than through onFolderChange, because the
                // folder page is reloaded with true here and with false there.
                ui->outStackedWidget->setCurrentIndex(2);
                folderPage->reload(true);
            }
        });
        // Closing without pressing a button still reports the state of the checkbox.
        connect(dialog, &OvDialog::sigCloseAction, this,
                [this] { m_presenter->answerExpiryReminder(vodIKnow, vodNotThisWeek, vodViewDetails); });
    }
    vodDialog_->showCenter(this, false);
}

// Does nothing when no prompt is open, so the call and meeting handlers can use it without
// checking.
void HomeWidget::closeRemovedDialog()
{
    if (!removedDialog_)
        return;
    removedDialog_->close();
    removedDialog_->deleteLater();
    removedDialog_ = nullptr;
}

void HomeWidget::showRemovedByHostDialog()
{
    auto *dialog = new OvDialog(4, 0, this, false, true);
    removedDialog_ = dialog;
    dialog->setMessage(tr("您已被主持人移出会议"));
    dialog->addButton(tr("确定"), 1);
    dialog->setFixedHeight(148);
    // The button merely closes the dialog, which ends the run below; the release follows after it.
    connect(dialog, &OvDialog::clickedButton, dialog, [dialog] { dialog->close(); });
    dialog->adjustSize();
    dialog->moveToCenter(this);
    // A call set up meanwhile closes the prompt; the window may be gone after the run.
    const QPointer<OvDialog> guard(dialog);
    // Runs its own event loop, so other handlers can act before it returns. Members must not be
    // used after this line, only the guard.
    ModalRun::exec(dialog);
    if (guard)
        guard->deleteLater();
}

void HomeWidget::onRefreshUIFeatures()
{
    // With cloud priority the card is started from onCloudConfigChanged instead. A hidden window
    // is skipped because the card would have nothing behind it.
    if (isHidden() || OvCloudConfigPresenter::instance()->isPriorityCloudControlConfig())
        return;
    if (!OvCache::instance()->getBool(cacheKeyUiConfig188(), true))
        return;
    // The cover does not follow the window while hidden, so it is sized just before use.
    cover_->resize(ui->trueWidget->size());
    presentFirstVideoDialog();
}

// Shows the first-video card unless a meeting window exists, the capability is missing, the card
// has been shown before, or the user is already on the stored list.
void HomeWidget::presentFirstVideoDialog()
{
    if (m_presenter->meetingWindow() || !OvCapability::instance()->hasCapability(15)) {
        logMessage("UI", 2, "%s  return", "HomeWidget::presentFirstVideoDialog");
        return;
    }
    OvCache *cache = OvCache::instance();
    // Splitting the list makes the test match whole ids: "12,345" contains 12 but not 34.
    const QStringList users = cache->getString(cacheKeyFirstVideoUserIds()).split(QLatin1Char(','));
    const bool used = cache->getBool(cacheKeyUsedFristVideo(), false);
    const bool known = users.contains(QString::number(m_presenter->userId()));
    logMessage("UI", 2, "%s bFirstVideo: %d, idCompere: %d", "HomeWidget::presentFirstVideoDialog", int(used),
               int(known));
    if (used || known)
        return;
    cover_->show();
    if (!firstVideoDialog) {
        firstVideoDialog = new FirstVideoDialog;
        // Set before showing, because Qt hides a widget whose window flags change.
        firstVideoDialog->setWindowFlags(Qt::WindowFlags(2066));
        const QRect home = geometry();
        // The card has no parent and centred itself on the screen, so it is moved over the window:
        // a home centre of (700, 400) less (219, 116) gives (481, 284).
        firstVideoDialog->move(home.center() - firstVideoDialog->rect().center());
        connect(firstVideoDialog, &FirstVideoDialog::sigCall188, this, &HomeWidget::goCall188);
    }
    firstVideoDialog->show();
    // The key carries no user id, so showing the card once stops it for later accounts too,
    // whatever button is pressed.
    cache->set(true, cacheKeyUsedFristVideo());
}

// Runs inside the card's own click handler, which still calls done() afterwards. The card is
// therefore released with deleteLater(), and the trial call waits 100 ms so that the handler can
// finish first.
void HomeWidget::goCall188(bool onlyCloseCover)
{
    cover_->hide();
    if (!onlyCloseCover)
        guideCallTimer.start(100);
    if (firstVideoDialog) {
        firstVideoDialog->close();
        firstVideoDialog->deleteLater();
        firstVideoDialog = nullptr;
    }
}

void HomeWidget::presentAVDefaultGuide()
{
    OvCache *cache = OvCache::instance();
    // A user who has chosen to start with the microphone or camera off does not need the guide,
    // and one who has seen it does not get it again.
    if (isMicMuteDefault() || isCameraMuteDefault() ||
        cache->getBool(cacheKeyCameraMicGuideDisplayed(), false))
        return;
    if (!avGuideDialog) {
        avGuideDialog = new AVDefaultGuideDialog(this);
        connect(avGuideDialog, &AVDefaultGuideDialog::sigGoSetting, this, &HomeWidget::onGoSetting);
    }
    showCentered(avGuideDialog);
    cache->set(true, cacheKeyCameraMicGuideDisplayed());
}

void HomeWidget::onGoSetting(bool goSetting)
{
    if (goSetting) {
        // Opens the settings module and then its video page. Both buttons are ticked by hand,
        // since no click has done so.
        onSetChange();
        ui->setStackedWidget->setCurrentIndex(SetVideo);
        ui->ckbt_set->setChecked(true);
        ui->ckbt_set_vedio->setChecked(true);
    }
    if (avGuideDialog) {
        avGuideDialog->close();
        avGuideDialog->deleteLater();
        avGuideDialog = nullptr;
    }
}

void HomeWidget::showNotice(const QString &text, const QSize &size, int kind, bool centred)
{
    // One notice exists at a time, and a new one replaces the last. It has no parent, which is why
    // its position is converted to screen coordinates below.
    delete notice_;
    notice_ = new JoinMeetingNotice(nullptr);
    notice_->resize(size);
    // A negative kind selects the plain text form, as used for the copied link messages.
    if (kind >= 0)
        notice_->setNotice(text, kind, 0);
    else
        notice_->setNoticeText(text, false);
    // In a window 1002 wide, a centred notice of 206 starts at 398. Otherwise the notice's left
    // edge lies on the middle, at 501.
    const int x = centred ? (width() - size.width()) / 2 : width() / 2;
    notice_->move(mapToGlobal(QPoint(x, 28)));
    notice_->show();
}

void HomeWidget::onProfileCreateClicked()
{
    onAdressChange();
}

void HomeWidget::onEditedUserPhotoError()
{
    showNotice(tr("图片格式不正确，请重新选择"), QSize(206, 32), 0, true);
}

// What the presenter asks of the window

bool HomeWidget::isCameraBoxChecked() const
{
    // True means that the mute box is ticked, so the camera is to start switched off.
    return joinPage_->isCameraMuteChecked();
}

bool HomeWidget::isMuteBoxChecked() const
{
    return joinPage_->isMicMuteChecked();
}

void HomeWidget::hideHome()
{
    hide();
}

bool HomeWidget::isHomeVisible() const
{
    return isVisible();
}

void HomeWidget::bringHomeUp()
{
    showNormal();
    activateWindow();
}

bool HomeWidget::isSystemDormancy() const
{
    // The base class is named explicitly; an unqualified call would call this method again without
    // end.
    return BaseFramelessWidget::isSystemDormancy();
}

CompereWindow *HomeWidget::hostPageCompereWindow() const
{
    return hostPage_->compereWindow();
}

bool HomeWidget::isHostPageCompereVisible() const
{
    return hostPage_->isCompereWindowVisible();
}

void HomeWidget::hideHostPageCompere()
{
    hostPage_->hideCompereWindow();
}

void HomeWidget::releaseHostPageCompere()
{
    hostPage_->releaseCompereWindow();
}

void HomeWidget::closeHostPageCompere()
{
    hostPage_->closeCompereWindow();
}

// Clears the screen for an incoming call and stops running audio tests. The first-video card is
// hidden rather than closed, so meetingEnded can show it again.
void HomeWidget::callArriving()
{
    hideNoticeWindows();
    closeRemovedDialog();
    audioPage->stopTests();
    if (firstVideoDialog)
        firstVideoDialog->hide();
}

void HomeWidget::callEnded()
{
    livePage->closeLiveWindow();
    closeRemovedDialog();
}

void HomeWidget::meetingEnded(const QString &reason, bool minimise)
{
    // The window returns in either case, minimised or in full, before the guides that belong over
    // it.
    if (minimise)
        showMinimized();
    else
        show();
    if (firstVideoDialog)
        firstVideoDialog->show();
    emit sigMeetingEnd();
    presentAVDefaultGuide();
    // This reason means that the host removed the user. The prompt runs its own event loop, so it
    // is started from a timer and meetingEnded can finish first.
    if (reason == QLatin1String("SIG:422")) {
        closeRemovedDialog();
        QTimer::singleShot(1000, this, &HomeWidget::showRemovedByHostDialog);
    }
    joinPage_->clearMeetingNumber();
}

void HomeWidget::replayMeetingNotices()
{
    // Takes the same path as a fresh announcement: the stored message waits for the unread count.
    // It is dropped if a notice window is already open.
    if (noticeDuringMeeting) {
        noticeDuringMeeting = false;
        if (announcementPopup_->isHidden() && noticeCenter_->isHidden()) {
            popupPending = true;
            m_presenter->requestUnreadNoticeCount();
        }
    }
    // Cleared here, so a later showEvent does not mark the bell again.
    if (unreadDuringMeeting) {
        unreadDuringMeeting = false;
        setNoticeUnread(true);
    }
}

void HomeWidget::showToast(const QString &text)
{
    OvToast::instance()->showToast(this, text);
}

void HomeWidget::showOwnRoom(const QString &number, bool firstTime)
{
    // The first time, the number is set even if it is empty, and the host page reads it again.
    // Later an empty number leaves the start page's old one in place, though the join page still
    // receives it.
    if (firstTime) {
        startPage->setMeetingNumber(number);
        hostPage_->refreshRoomNumber();
    }
    joinPage_->refreshMyMeetingRoom(number);
    if (!number.isEmpty())
        startPage->setMeetingNumber(number);
}

void HomeWidget::showInstantRoom(const QString &infoText, const QString &meetingId, const QString &link,
                                 const QString &number, const QString &password, const QString &dialNumber,
                                 const QString &voiceEntry, const QString &otherDialNumber)
{
    startPage->setMeetingInfo(infoText, meetingId, link, number, password, dialNumber, voiceEntry,
                              otherDialNumber);
}

void HomeWidget::showScheduleNotice(const ScheduleMeetingNotice &notice)
{
    if (scheduleDialog) {
        // A user reading the details keeps the dialog, which is updated in place. Otherwise the
        // old dialog is discarded and a new one is made.
        if (scheduleDialog->isDetailOpen()) {
            scheduleDialog->updateScheduleInfo(notice);
            return;
        }
        scheduleDialog->hide();
        scheduleDialog->deleteLater();
        scheduleDialog = nullptr;
    }
    scheduleDialog = new ScheduleMeetingDialog(notice, window(), false);
    connect(scheduleDialog, &ScheduleMeetingDialog::sigmeetingStart, m_presenter,
            &HomeWidgetPresenter::onStartScheduleMeeting);
    // Clears the member when the dialog closes, so later calls do not reach for a finished dialog.
    connect(scheduleDialog, &ScheduleMeetingDialog::sigScheduleDialogClose, this,
            [this] { scheduleDialog = nullptr; });
    if (isVisible()) {
        // The lambda holds its own copy of the pointer, so it runs the dialog it was made for and
        // not one that replaced it within the 500 ms.
        QTimer::singleShot(500, this, [this, dialog = scheduleDialog] {
            if (dialog)
                dialog->execOverWindow(window());
        });
    } else {
        // showEvent runs the dialog when the window next appears.
        scheduleDialogPending = true;
    }
}

void HomeWidget::closeScheduleNotice()
{
    if (!scheduleDialog)
        return;
    // Emits the dialog's own close signal on its behalf. The connected lambda clears
    // scheduleDialog during the emit, so the pointer must not be used after this line.
    emit scheduleDialog->sigScheduleDialogClose();
    scheduleDialog = nullptr;
}

// Unlike onMyLiveChange, this neither reloads the live list nor touches the red dot.
void HomeWidget::showLiveEntry()
{
    ui->confStackedWidget->setCurrentIndex(4);
    checkOnlyEntry(ui->ckbt_conf_live);
    emitStackChange(-1, 4);
    OvStatisticsManager::instance()->reportClick(QStringLiteral("newLive"));
}

void HomeWidget::releaseHome()
{
    // Closing first runs closeEvent, which shuts the password dialogs. The deletion is deferred,
    // so the caller can return before the window is gone.
    close();
    deleteLater();
}

/*
 * Runs the settings window: a menu on the left and a stack of pages on the right, with each page
 * built the first time it is needed. The mode given at construction decides which entries are
 * visible and which page comes first: 0 leaves the network page and About, 1 adds the account and
 * room entries, and other values keep the general, media, effects and About entries. A menu click
 * or showPageByType leads to a handler that creates its page if missing, adds it to the stack and
 * brings it to the front. The pages share the presenter's adaptor, and the room and recording
 * pages share one engine.
 */
#include "ovsettingspage.h"

#include "ovaudiosettingsadaptor.h"
#include "ovaudiosettingspage.h"
#include "ovcommonsettingspage.h"
#include "ovconferencesettingspage.h"
#include "ovmediamanualadaptor.h"
#include "ovmediamanualsettingpage.h"
#include "ovmeetingroomadaptor.h"
#include "ovrecordfolder.h"
#include "ovrecordsettingspage.h"
#include "ovsettingspresenter.h"
#include "ovvideosettingsadaptor.h"
#include "ovvideosettingspage.h"

#include <dialogcontext.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovaboutadaptor.h>
#include <ovaboutsettingspage.h>
#include <ovaivideosetting.h>
#include <ovcloudconfigpresenter.h>
#include <ovfeedbackadaptor.h>
#include <ovfeedbacksettingspage.h>
#include <ovhomeleftmenuitembutton.h>
#include <ovnetmanageradaptor.h>
#include <ovnetmanagersettingspage.h>
#include <ovthemeconfig.h>
#include <ovuseraccountadaptor.h>
#include <ovuseraccountsettingspage.h>
#include <utils.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char settingsStyleSheet[] = ":/stylesheet/newSettings/style_settingpage.qss";
// Milliseconds between a close request and the actual close; further requests in that time are
// dropped.
constexpr int closeDelayMs = 100;
// Keys used both to register for cloud configuration and to recognise the values that come back,
// so the two uses cannot drift apart.
const QString showVirtualBackgroundKey = QStringLiteral("showVirtualBackground");
const QString showMineAboutKey = QStringLiteral("showMineAbout");
} // namespace

namespace Ui {

// The window's widgets, built in code under the names the style sheet and the tests address.
class OvSettingsPage
{
public:
    QVBoxLayout *verticalLayout;
    QWidget *titleWidget;
    ImageButton *bt_close;
    QWidget *widget;
    QWidget *setList;
    QLabel *label_settingsdes;
    OvHomeLeftMenuItemButton *set_general;
    OvHomeLeftMenuItemButton *set_myRoom;
    OvHomeLeftMenuItemButton *set_record;
    OvHomeLeftMenuItemButton *set_audio;
    OvHomeLeftMenuItemButton *set_vedio;
    OvHomeLeftMenuItemButton *set_ai;
    OvHomeLeftMenuItemButton *set_userAccount;
    OvHomeLeftMenuItemButton *set_netmanager;
    OvHomeLeftMenuItemButton *set_about;
    QStackedWidget *setStackedWidget;

    // In menu order.
    QList<OvHomeLeftMenuItemButton *> entries() const
    {
        return {set_general, set_myRoom,      set_record,     set_audio, set_vedio,
                set_ai,      set_userAccount, set_netmanager, set_about};
    }

    // Builds the frame and the menu but no pages; the constructor and the handlers add those. The
    // object names must stay in step with the style sheet's selectors.
    void setupUi(QWidget *window)
    {
        if (window->objectName().isEmpty())
            window->setObjectName(QStringLiteral("OvSettingsPage"));
        window->resize(720, 640);
        window->setMinimumSize(720, 640);
        window->setMaximumSize(728, 640);
        verticalLayout = new QVBoxLayout(window);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(2, 0, 0, 2);

        titleWidget = new QWidget(window);
        titleWidget->setObjectName(QStringLiteral("titleWidget"));
        titleWidget->setMinimumSize(0, 32);
        titleWidget->setMaximumSize(16777215, 32);
        auto *horizontalLayout = new QHBoxLayout(titleWidget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        // The expanding spacer pushes the close button to the right edge.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        bt_close = new ImageButton(titleWidget);
        bt_close->setObjectName(QStringLiteral("bt_close"));
        bt_close->setFixedSize(46, 32);
        bt_close->setIconSize(QSize(46, 32));
        bt_close->setUseSvg(true);
        horizontalLayout->addWidget(bt_close);
        verticalLayout->addWidget(titleWidget);

        widget = new QWidget(window);
        widget->setObjectName(QStringLiteral("widget"));
        auto *horizontalLayout_2 = new QHBoxLayout(widget);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 32);
        setList = new QWidget(widget);
        setList->setObjectName(QStringLiteral("setList"));
        setList->setFixedWidth(220);
        setList->setStyleSheet(QStringLiteral("QLabel{background:transparent;}"));
        auto *verticalLayout_4 = new QVBoxLayout(setList);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(4);
        verticalLayout_4->setContentsMargins(12, 0, 12, 0);
        label_settingsdes = new QLabel(setList);
        label_settingsdes->setObjectName(QStringLiteral("label_settingsdes"));
        label_settingsdes->setStyleSheet(QStringLiteral(
            "font-weight: 500; font-size: 18px; color: #141E31; line-height: 21px; margin-left: 12px;"));
        verticalLayout_4->addWidget(label_settingsdes);
        verticalLayout_4->addItem(new QSpacerItem(20, 8, QSizePolicy::Fixed, QSizePolicy::Fixed));
        // Auto-exclusive buttons with the same parent form one group, so checking an entry
        // unchecks the one before. refreshMenu relies on this when it asks whether the effects
        // entry is checked. The width of 196 is the list's 220 less its two side margins of 12.
        const auto entry = [this, verticalLayout_4](const char *name) {
            auto *button = new OvHomeLeftMenuItemButton(setList);
            button->setObjectName(QLatin1String(name));
            button->setFixedSize(196, 42);
            button->setCheckable(true);
            button->setAutoExclusive(true);
            button->setCursor(Qt::PointingHandCursor);
            verticalLayout_4->addWidget(button);
            return button;
        };
        // The calls add the buttons to the layout in turn, so their order is the menu order;
        // entries() repeats it by hand. A hidden entry takes no space, which lets the constructor
        // shorten the menu by hiding alone.
        set_general = entry("set_general");
        set_myRoom = entry("set_myRoom");
        set_record = entry("set_record");
        set_audio = entry("set_audio");
        set_vedio = entry("set_vedio");
        set_ai = entry("set_ai");
        set_userAccount = entry("set_userAccount");
        set_netmanager = entry("set_netmanager");
        set_about = entry("set_about");
        set_general->setChecked(true);
        // Takes up the spare height so that the entries stay together at the top.
        verticalLayout_4->addItem(new QSpacerItem(20, 510, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout_2->addWidget(setList);
        setStackedWidget = new QStackedWidget(widget);
        setStackedWidget->setObjectName(QStringLiteral("setStackedWidget"));
        // The widths add up to the window's minimum: 2 for the left margin, 220 for the list and
        // 498 here make 720. Changing one of them means changing the others.
        setStackedWidget->setFixedWidth(498);
        setStackedWidget->setFocusPolicy(Qt::StrongFocus);
        horizontalLayout_2->addWidget(setStackedWidget);
        verticalLayout->addWidget(widget);

        retranslateUi(window);
    }

    // Called at the end of setupUi and again on a language change, so all texts of the frame
    // belong here. The menu text sits on a label inside each button, which is why the accessible
    // name is set separately.
    void retranslateUi(QWidget *window)
    {
        window->setWindowTitle(QApplication::translate("OvSettingsPage", "设置"));
        label_settingsdes->setText(QApplication::translate("OvSettingsPage", "设置"));
        bt_close->setToolTip(QApplication::translate("OvSettingsPage", "关闭"));
        bt_close->setAccessibleName(bt_close->toolTip());
        const QList<QPair<OvHomeLeftMenuItemButton *, QString>> texts = {
            {set_general, QApplication::translate("OvSettingsPage", "通用设置")},
            {set_myRoom, QApplication::translate("OvSettingsPage", "我的云会议室")},
            {set_record, QApplication::translate("OvSettingsPage", "录制")},
            {set_audio, QApplication::translate("OvSettingsPage", "音频")},
            {set_vedio, QApplication::translate("OvSettingsPage", "视频")},
            {set_ai, QApplication::translate("OvSettingsPage", "虚拟背景与美颜")},
            {set_userAccount, QApplication::translate("OvSettingsPage", "个人账号")},
            {set_netmanager, QApplication::translate("OvSettingsPage", "网络与服务器")},
            {set_about, QApplication::translate("OvSettingsPage", "关于")},
        };
        for (const auto &text : texts) {
            text.first->label()->setText(text.second);
            text.first->setAccessibleName(text.second);
        }
    }
};

} // namespace Ui

// Builds the frame, then only the first page for the mode; other pages wait for their handlers.
// Later lines depend on earlier ones: the widgets must exist before the cloud registration, whose
// answers show or hide menu entries, and the first page must be in the stack before index 0 is
// selected.
OvSettingsPage::OvSettingsPage(int mode, QWidget *parent, RookSdkAdaptor *adaptor)
    : BaseFramelessDialog(parent)
    , ui(new Ui::OvSettingsPage)
    , presenter(new OvSettingsPresenter(adaptor, this))
    , m_mode(mode)
{
    ui->setupUi(this);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(settingsStyleSheet))));
    setFramelessAttribute(OvFL::DisableEffectTitleBar);
    setTitleBar(ui->titleWidget);
    setContentContainer(ui->widget);
    roundCorner(this, OvFL::All);
    OvCloudConfigPresenter::instance()->registerInterface(this, {showVirtualBackgroundKey, showMineAboutKey},
                                                          this);
    // In mode 0 the network page is built at once, as the first page. onSetNetManagerChange then
    // finds it present and only shows it, so its other set of connections is not made in this
    // mode.
    if (m_mode == 0) {
        netManagerSettingsPage =
            new OvNetManagerSettingsPage(0, this, new OvNetManagerAdaptor(presenter->adaptor()));
        connect(netManagerSettingsPage, &OvNetManagerSettingsPage::sigLogout, this,
                &OvSettingsPage::onLogout);
        for (QWidget *entry : {ui->set_general, ui->set_myRoom, ui->set_record, ui->set_userAccount,
                               ui->set_audio, ui->set_vedio, ui->set_ai})
            entry->hide();
        ui->setStackedWidget->addWidget(netManagerSettingsPage);
        ui->set_netmanager->setChecked(true);
    } else {
        // Every mode except 0 starts on the general page, which is why onSetCommonChange can show
        // it without creating it.
        commonSettingsPage = new OvCommonSettingsPage(m_mode, this, presenter);
        ui->setStackedWidget->addWidget(commonSettingsPage);
        if (m_mode == 1) {
            connect(ui->set_myRoom, &QPushButton::clicked, this, &OvSettingsPage::onSetMeetingChange);
            connect(ui->set_record, &QPushButton::clicked, this, &OvSettingsPage::onSetRecordChange);
            // Without an account text the recording entry is hidden even in mode 1.
            if (presenter->accountText().isEmpty())
                ui->set_record->hide();
        } else {
            for (QWidget *entry : {ui->set_myRoom, ui->set_record, ui->set_userAccount, ui->set_netmanager})
                entry->hide();
        }
    }
    // Index 0 is the one page added so far: the network page in mode 0, the general page
    // otherwise.
    ui->setStackedWidget->setCurrentIndex(0);
    if (m_mode != 0) {
        connect(ui->set_general, &QPushButton::clicked, this, &OvSettingsPage::onSetCommonChange);
        connect(ui->set_audio, &QPushButton::clicked, this, &OvSettingsPage::onSetAudioChange);
        connect(ui->set_vedio, &QPushButton::clicked, this, &OvSettingsPage::onSetVideoChange);
        connect(ui->set_ai, &QPushButton::clicked, this, &OvSettingsPage::onSetAiVideoChange);
        ui->set_general->setChecked(true);
    }
    // Connected in every mode because the entries that do not apply are hidden, and a hidden
    // button gets no clicks.
    connect(ui->set_about, &QPushButton::clicked, this, &OvSettingsPage::onSetAboutChange);
    connect(ui->set_userAccount, &QPushButton::clicked, this, &OvSettingsPage::onSetUserAccountChange);
    connect(ui->set_netmanager, &QPushButton::clicked, this, &OvSettingsPage::onSetNetManagerChange);
    QFont windowFont = font();
    windowFont.setHintingPreference(QFont::PreferDefaultHinting);
    // Covers only the widgets that exist now; a page built later has to set its own font hinting,
    // as the recording page does.
    setFontRecursively(this, windowFont);
    ui->bt_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    connect(ui->bt_close, &QPushButton::clicked, this, &OvSettingsPage::_close);
    // Before sign-in the network page is the only one besides About, so its entry stays there.
    if (m_mode != 0)
        ui->set_netmanager->hide();
    setAboutIcons(false);
}

// Unregisters from the cloud configuration first, so that no later change reaches widgets being
// torn down. The pages are then closed while the window's members, such as the shared room engine,
// still exist: closing a visible recording page hides it, and its hide handler commits through
// that engine.
OvSettingsPage::~OvSettingsPage()
{
    logMessage("UI", 1, "%s Enter", "OvSettingsPage::~OvSettingsPage");
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    // Takes the pointer by reference so that it can null the member itself, and skips pages that
    // were never opened. A page still inside the window is deleted with the window's children
    // before the posted deletion runs, and Qt discards the posted event along with the object.
    const auto release = [](auto *&page) {
        if (!page)
            return;
        page->close();
        page->deleteLater();
        page = nullptr;
    };
    release(aiVideoSettingPage);
    release(netManagerSettingsPage);
    release(accountSettingsPage);
    release(aboutSettingsPage);
    release(feedbackPage);
    release(videoSettingsPage);
    release(mediaManualSettingPage);
    release(audioSettingsPage);
    release(recordSettingsPage);
    release(conferenceSettingsPage);
    release(commonSettingsPage);
    delete ui;
    logMessage("UI", 1, "%s Exit", "OvSettingsPage::~OvSettingsPage");
}

// Stores the state before showing it, because the About page may not exist yet; onSetAboutChange
// hands the stored value over when it opens that page. showEvent calls this again with the stored
// value to restore the icons.
void OvSettingsPage::showNewVersion(bool hasNewVersion)
{
    newVersion = hasNewVersion;
    logMessage("UI", 1, "%s showNewVersion state: %d", "OvSettingsPage::showNewVersion", int(hasNewVersion));
    setAboutIcons(hasNewVersion);
    ui->set_about->refresh();
    ui->setList->update();
    if (aboutSettingsPage)
        aboutSettingsPage->showNewVersionTag(hasNewVersion);
}

// Opens a page on request from outside the menu. No entry has been clicked in this case, so the
// four handlers used here check their own menu entry; a handler added to this switch must do the
// same. Any other number is logged and leaves the current page in place.
void OvSettingsPage::showPageByType(int type)
{
    switch (type) {
    case 0:
        onSetMeetingChange();
        break;
    case 1:
        onSetAiVideoChange();
        break;
    case 2:
        onSetUserAccountChange();
        break;
    case 3:
        onSetVideoChange();
        break;
    default:
        logMessage("UI", 1, "%s ignored type %d", "OvSettingsPage::showPageByType", type);
        break;
    }
}

// Read only when the effects page is created, so a value set after that page first opened does not
// reach it through this field.
void OvSettingsPage::setAiVideoOption(bool meetingDisablesVirtualBackground)
{
    aiVideoOption = meetingDisablesVirtualBackground;
}

// Changes only the entries whose keys are in the map, so a partial update leaves the other one as
// it was. Only the exact text "true" shows an entry; "1" or "True" would hide it.
void OvSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        // Before sign-in there are no effects to offer, whatever the configuration says.
        if (it.key() == showVirtualBackgroundKey)
            ui->set_ai->setVisible(m_mode != 0 && it.value() == QLatin1String("true"));
        else if (it.key() == showMineAboutKey)
            ui->set_about->setVisible(it.value() == QLatin1String("true"));
    }
}

// Shared by the close button and the Escape key. The closing flag absorbs repeated requests during
// the 100 ms wait and drops after close(), so the same window can be shown and closed again.
void OvSettingsPage::_close()
{
    if (closing)
        return;
    closing = true;
    // The button's hover look would otherwise stay for the next showing.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui->bt_close, &leave);
    // Passing this as the context cancels the callback if the window is destroyed before the timer
    // fires.
    QTimer::singleShot(closeDelayMs, this, [this] {
        close();
        closing = false;
    });
}

void OvSettingsPage::onLogout()
{
    emit sigLogout();
}

// The general page is missing in mode 0, so a call there leaves the stack untouched.
void OvSettingsPage::onSetCommonChange()
{
    if (!commonSettingsPage)
        return;
    ui->setStackedWidget->setCurrentWidget(commonSettingsPage);
    refreshMenu();
}

// Created on first use and owned by the window. Both room-related pages must get their engine from
// here, so that a configuration fetched for one also reaches the other through the same signals.
OvMeetingRoomEngine *OvSettingsPage::meetingRoomEngine()
{
    if (!m_meetingRoomEngine)
        m_meetingRoomEngine = new OvMeetingRoomAdaptor(presenter->adaptor(), this);
    return m_meetingRoomEngine;
}

// Checks the entry itself because showPageByType can come here without a click.
void OvSettingsPage::onSetMeetingChange()
{
    ui->set_myRoom->setChecked(true);
    if (!conferenceSettingsPage) {
        conferenceSettingsPage = new OvConferenceSettingsPage(meetingRoomEngine(), this);
        ui->setStackedWidget->addWidget(conferenceSettingsPage);
    }
    showPage(conferenceSettingsPage);
    // Called on every visit, not just the first, so the page can bring itself up to date each time
    // it is chosen.
    conferenceSettingsPage->pageWillAppear();
}

// Reached through the menu button, whose click has already checked the entry, so nothing is
// checked here. The page takes ownership of the folder object.
void OvSettingsPage::onSetRecordChange()
{
    if (!recordSettingsPage) {
        recordSettingsPage =
            new OvRecordSettingsPage(meetingRoomEngine(), std::make_unique<OvRecordManagerFolder>(), this);
        ui->setStackedWidget->addWidget(recordSettingsPage);
    }
    showPage(recordSettingsPage);
    // Makes the page request the room configuration again, so an earlier visit's values are
    // replaced when the answer comes.
    recordSettingsPage->pageWillAppear();
}

// Runs on a menu click and on the way back from the manual page. The audio entry is already
// checked in both cases, since the manual page has no entry of its own.
void OvSettingsPage::onSetAudioChange()
{
    if (!audioSettingsPage) {
        audioSettingsPage =
            new OvAudioSettingsPage(m_mode, this, new OvAudioSettingsAdaptor(presenter->adaptor(), nullptr));
        connect(audioSettingsPage, &OvAudioSettingsPage::clickMediaManual, this,
                &OvSettingsPage::onSetMediaManualChange);
        ui->setStackedWidget->addWidget(audioSettingsPage);
    }
    showPage(audioSettingsPage);
}

// Besides the menu click, showPageByType and the manual page's back signal lead here, so the entry
// is checked explicitly.
void OvSettingsPage::onSetVideoChange()
{
    if (!videoSettingsPage) {
        videoSettingsPage = new OvVideoSettingsPage(
            m_mode, this, new OvVideoSettingsAdaptor(presenter->adaptor(), nullptr, nullptr));
        connect(videoSettingsPage, &OvVideoSettingsPage::clickMediaManual, this,
                &OvSettingsPage::onSetMediaManualChange);
        ui->setStackedWidget->addWidget(videoSettingsPage);
    }
    ui->set_vedio->setChecked(true);
    showPage(videoSettingsPage);
}

// The availability flags are passed at creation only; later visits show the same page with the
// values of the first one.
void OvSettingsPage::onSetAiVideoChange()
{
    if (!aiVideoSettingPage) {
        aiVideoSettingPage = OvAIVideoSetting::create(true, false, presenter->aiVideoCanUse(), aiVideoOption,
                                                      presenter->digitalHumanCanUse(), this);
        ui->setStackedWidget->addWidget(aiVideoSettingPage);
    }
    setFramelessAttribute(OvFL::WMCombineStartMoved, true);
    // Must come before showPage, which ends in refreshMenu: that function turns
    // WMCombineStartMoved off again whenever the effects entry is not checked, undoing the line
    // above.
    ui->set_ai->setChecked(true);
    showPage(aiVideoSettingPage);
}

// The page is created without a parent and gets one when the stack takes it in. Its logout and
// photo errors are passed on as the window's own signals, so the window's owner need not know this
// page.
void OvSettingsPage::onSetUserAccountChange()
{
    if (!accountSettingsPage) {
        accountSettingsPage =
            new OvUserAccountSettingsPage(nullptr, new OvUserAccountAdaptor(presenter->adaptor()));
        connect(accountSettingsPage, &OvUserAccountSettingsPage::sigLogout, this, &OvSettingsPage::onLogout);
        connect(accountSettingsPage, &OvUserAccountSettingsPage::sigEditedUserPhotoError, this,
                &OvSettingsPage::sigEditedUserPhotoError);
        ui->setStackedWidget->addWidget(accountSettingsPage);
    }
    ui->set_userAccount->setChecked(true);
    showPage(accountSettingsPage);
}

// Builds the page only when the constructor has not. Logout from this page goes to DialogContext
// as well as to onLogout, so both receivers run for one signal.
void OvSettingsPage::onSetNetManagerChange()
{
    if (!netManagerSettingsPage) {
        netManagerSettingsPage =
            new OvNetManagerSettingsPage(1, nullptr, new OvNetManagerAdaptor(presenter->adaptor()));
        connect(netManagerSettingsPage, &OvNetManagerSettingsPage::sigLogout, this,
                &OvSettingsPage::onLogout);
        connect(netManagerSettingsPage, &OvNetManagerSettingsPage::sigLogout, DialogContext::instance(),
                &DialogContext::onLogout);
        ui->setStackedWidget->addWidget(netManagerSettingsPage);
    }
    showPage(netManagerSettingsPage);
}

// Opening About counts as reading the new-version mark. With newVersion true, the page gets its
// tag first, then the flag and the menu icons reset; clearing the flag any earlier would pass
// false to the page. The next showEvent then repeats the cleared state.
void OvSettingsPage::onSetAboutChange()
{
    if (!aboutSettingsPage) {
        aboutSettingsPage =
            new OvAboutSettingsPage(m_mode, this, new OvAboutAdaptor(presenter->adaptor(), nullptr));
        connect(aboutSettingsPage, &OvAboutSettingsPage::sigUpButtonClicked, DialogContext::instance(),
                &DialogContext::onUpgradeCheckClicked);
        ui->setStackedWidget->addWidget(aboutSettingsPage);
        connect(aboutSettingsPage, &OvAboutSettingsPage::sigFeedBackBtnClicked, this,
                &OvSettingsPage::openFeedback);
    }
    aboutSettingsPage->showNewVersionTag(newVersion);
    newVersion = false;
    setAboutIcons(false);
    showPage(aboutSettingsPage);
}

// One page serves audio and video, so the type is set on every call and not just at creation. Its
// back signal carries a type too, which decides whether the audio or the video page returns;
// another type leaves the manual page showing.
void OvSettingsPage::onSetMediaManualChange(OvMediaManualType type)
{
    if (!mediaManualSettingPage) {
        mediaManualSettingPage =
            new OvMediaManualSettingPage(this, new OvMediaManualAdaptor(presenter->adaptor()));
        connect(mediaManualSettingPage, &OvMediaManualSettingPage::mediaManualBack, this,
                [this](OvMediaManualType back) {
                    if (back == OvMediaManualAudio)
                        onSetAudioChange();
                    else if (back == OvMediaManualVideo)
                        onSetVideoChange();
                });
        ui->setStackedWidget->addWidget(mediaManualSettingPage);
    }
    mediaManualSettingPage->showManualPage(type);
    showPage(mediaManualSettingPage);
}

void OvSettingsPage::resizeEvent(QResizeEvent *event)
{
    BaseFramelessDialog::resizeEvent(event);
}

// Applies the stored version state and refreshes the menu on each showing, since the window may be
// hidden and shown again without being rebuilt.
void OvSettingsPage::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    ui->setList->update();
    showNewVersion(newVersion);
    refreshMenu();
}

// The feedback page is not part of the stack, so it has to be closed explicitly when the window
// hides.
void OvSettingsPage::hideEvent(QHideEvent *event)
{
    BaseFramelessDialog::hideEvent(event);
    closeFeedback();
}

// Renews the frame's texts only; pages translate their own.
void OvSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

// Escape takes the same delayed route as the close button and returns before the base class can
// handle the key in its own way.
void OvSettingsPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        _close();
        return;
    }
    BaseFramelessDialog::keyPressEvent(event);
}

// Common last step of the page handlers. The page must already be in the stack, because
// QStackedWidget cannot select a widget it does not hold. The menu is refreshed after the switch,
// so the entry must be checked before this call.
void OvSettingsPage::showPage(QWidget *page)
{
    ui->setStackedWidget->setCurrentWidget(page);
    ui->setList->update();
    refreshMenu();
}

// Redraws all entries and ends the effects page's special window movement once another entry is
// checked. Each handler reaches it when it changes the page, so leaving the effects page needs no
// handling of its own.
void OvSettingsPage::refreshMenu()
{
    ui->set_about->refresh();
    for (OvHomeLeftMenuItemButton *entry : ui->entries())
        if (entry != ui->set_about)
            entry->refresh();
    // The effects page moves together with its own windows, and only while it is the page chosen.
    if (!ui->set_ai->isChecked())
        setFramelessAttribute(OvFL::WMCombineStartMoved, false);
}

// Both icon sets use the same three endings: unread true gives, for example,
// ":/res/newSettings/aboutSet_unread_hover.svg". A new state therefore needs an image in both
// sets.
void OvSettingsPage::setAboutIcons(bool unread)
{
    const QString prefix = unread ? QStringLiteral(":/res/newSettings/aboutSet_unread_")
                                  : QStringLiteral(":/res/newSettings/aboutSet_");
    ui->set_about->setIcon(prefix + QLatin1String("normal.svg"));
    ui->set_about->setHoverIcon(prefix + QLatin1String("hover.svg"));
    ui->set_about->setCheckedIcon(prefix + QLatin1String("selected.svg"));
}

// Builds a new feedback page after each closing, because closeFeedback discards the old one and
// nulls the pointer. If the page is already visible, the call changes nothing, so its height and
// any text in it stay as they are.
void OvSettingsPage::openFeedback()
{
    if (!feedbackPage) {
        feedbackPage = new OvFeedbackSettingsPage(this, new OvFeedbackAdaptor(presenter->adaptor()));
        connect(feedbackPage, &OvFeedbackSettingsPage::sigMeetingStart, this,
                &OvSettingsPage::sigMeetingStart);
        connect(feedbackPage, &OvFeedbackSettingsPage::sigCloseAction, this, &OvSettingsPage::closeFeedback);
    }
    if (feedbackPage->isHidden()) {
        feedbackPage->setFixedHeight(feedbackPage->formHeight());
        feedbackPage->show();
        feedbackPage->raise();
    }
}

// Can run from the page's own sigCloseAction, so the page is deleted through the event loop and
// not while it is still emitting. Nulling the pointer makes a second call, such as the one from
// hideEvent, return at once.
void OvSettingsPage::closeFeedback()
{
    if (!feedbackPage)
        return;
    feedbackPage->close();
    feedbackPage->deleteLater();
    feedbackPage = nullptr;
}

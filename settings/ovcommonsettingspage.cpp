/*
 * Builds the general settings page in code and keeps its boxes, language list and hover tips in
 * step with the cache, the presenter and the face manager. The constructor creates the widgets,
 * connects the stateChanged slots, loads the stored values and connects the click handlers last;
 * showEvent reloads part of the values. Boxes wired through stateChanged also store when code
 * changes them, while those wired through clicked react to the user alone, so code that sets them
 * must update the cache or the presenter itself. Cloud values, client configuration, published
 * events and face signals change the page from outside. Mode 2, the meeting, hides several rows
 * and fixes the sharing section's height.
 */
#include "ovcommonsettingspage.h"

#include "ovsettingspresenter.h"

#include <aifacemanager.h>
#include <applanguage.h>
#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovawakeevent.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovlineeditdropbox.h>
#include <ovthemeconfig.h>
#include <quickapplication.h>
#include <svgcheckbox.h>
#include <svgradiobutton.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char commonStyleSheet[] = ":/stylesheet/newSettings/style_new_settings_common.qss";
constexpr char tipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char tipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";
// Wait before the cached low-performance mode is passed to the presenter, see
// applyLowPerfModeLater.
constexpr int lowPerfModeDelayMs = 2000;
// Cloud key that shows or hides the whole sharing section.
const QString shareSwitchKey = QStringLiteral("commonShareSettingSwitchPC");
// Translation context for the tips; it must equal the context given to QT_TRANSLATE_NOOP where the
// tips are installed, or their translations are not found.
const char *const context = "OvCommonSettingsPage";

// A partially checked state counts as off here, whereas the slots that compare with Qt::Unchecked
// count it as on.
bool isChecked(int state)
{
    return state == Qt::Checked;
}

// Only bit 0 is this page's: the other bits are sharing's own options.
qint32 withCaptureAudio(qint32 options, bool capture)
{
    // For example, options 6 with capture on become 7, and 7 with capture off become 6 again: bits
    // 1 and 2 survive both ways.
    return capture ? (options | 1) : (options & ~1);
}
} // namespace

// Maximum height of the sharing section for the rows it shows. Outside a meeting the base is 88,
// the separate-window row adds 30, the echo row under it another 30, and English adds 20. So
// English with both rows gives 88 + 30 + 30 + 20 = 168, and another language with the first row
// alone gives 118. In a meeting both rows are away and the height is 88 in every language.
int commonShareSectionHeight(int mode, bool english, bool separateWindowPermitted, bool separateWindowOn)
{
    if (mode == 2)
        return 88;
    if (!separateWindowPermitted)
        return english ? 108 : 88;
    if (!separateWindowOn)
        return english ? 138 : 118;
    return english ? 168 : 148;
}

namespace Ui {

// The page's widgets, built in code under the names the style sheet and the tests address.
class OvCommonSettingsPage
{
public:
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QVBoxLayout *contentsLayout;
    QWidget *widget_11;
    QLabel *tv_title_call;
    SvgCheckBox *cb_no_disturb_in_call;
    SvgCheckBox *cb_recall;
    SvgCheckBox *cb_hostMeeting_noDisturb;
    SvgCheckBox *cb_enter_sound;
    SvgCheckBox *cb_showSpeakerName;
    SvgCheckBox *cb_alwaysShowToolbar;
    SvgCheckBox *cb_dual_window;
    ImageButton *bt_dual_tips;
    QWidget *face_view;
    QLabel *face_label;
    SvgCheckBox *eb_check;
    SvgCheckBox *eb_showRometeFace;
    // The two display modes with their pictures; shown while eb_showRometeFace is checked.
    QWidget *optionsView;
    SvgRadioButton *eb_radio;
    SvgRadioButton *scan_radio;
    // The sharing section. The cloud switch decides its visibility, and applyShareHeight its
    // maximum height outside a meeting.
    QWidget *widget_share_content;
    QLabel *label_share;
    SvgCheckBox *cb_share_capture_audio;
    SvgCheckBox *cb_share_enhance;
    // Row of the separate-window box, shown outside a meeting when the presenter permits separate
    // windows.
    QWidget *widget_share;
    SvgCheckBox *cb_share_multi_window;
    ImageButton *bt_share_multi_window_tips;
    // Row of the echo box, which depends on cb_share_multi_window; whether it is hidden also feeds
    // the section's height.
    QWidget *widget_localshareview;
    SvgCheckBox *cb_share_echo_local_content;
    QWidget *widget_6;
    QLabel *tv_title_lang;
    OvLineEditDropBox *cob_lang;
    QWidget *widget_mode;
    QLabel *label_mode;
    SvgCheckBox *cb_lowPerMode;
    ImageButton *bt_lowPerModeInfo;

    // The order of the calls is the order on the page. The contents widget and its layout must
    // exist before the first section() call, which adds to both, and retranslateUi comes last
    // because it touches widgets from every section.
    void setupUi(QWidget *page)
    {
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto *widget = new QWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        pageLayout->addWidget(widget);
        auto *widgetLayout = new QVBoxLayout(widget);
        widgetLayout->setContentsMargins(0, 0, 0, 0);
        scrollArea = new QScrollArea(widget);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Lets the contents follow the viewport's width, which matters because the horizontal bar
        // is switched off.
        scrollArea->setWidgetResizable(true);
        widgetLayout->addWidget(scrollArea);
        scrollAreaWidgetContents = new QWidget;
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        contentsLayout = new QVBoxLayout(scrollAreaWidgetContents);
        contentsLayout->setContentsMargins(24, 0, 24, 24);
        contentsLayout->setSpacing(24);

        widget_11 = section("widget_11", tv_title_call, "tv_title_call");
        cb_no_disturb_in_call = box(widget_11, "cb_no_disturb_in_call");
        cb_recall = box(widget_11, "cb_recall");
        cb_hostMeeting_noDisturb = box(widget_11, "cb_hostMeeting_noDisturb");
        cb_enter_sound = box(widget_11, "cb_enter_sound");
        // The one box that keeps SvgCheckBox's own icon size.
        cb_showSpeakerName = box(widget_11, "cb_showSpeakerName", false);
        cb_alwaysShowToolbar = box(widget_11, "cb_alwaysShowToolbar");
        auto *widget_3 = row(widget_11, "widget_3", 0);
        cb_dual_window = box(widget_3, "cb_dual_window");
        bt_dual_tips = tipButton(widget_3, "bt_dual_tips");

        face_view = section("face_view", face_label, "face_label");
        eb_check = box(face_view, "eb_check");
        eb_showRometeFace = box(face_view, "eb_showRometeFace");
        optionsView = new QWidget(face_view);
        optionsView->setObjectName(QStringLiteral("optionsView"));
        // In width the grid takes 20 + 140 + 16 + 140 = 316 of the 336. In height the picture's 79
        // and the spacing of 8 leave 107 - 87 = 20 for the radio buttons.
        optionsView->setFixedSize(336, 107);
        auto *grid = new QGridLayout(optionsView);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(8);
        grid->setContentsMargins(20, 0, 0, 0);
        eb_radio = new SvgRadioButton(optionsView);
        eb_radio->setObjectName(QStringLiteral("eb_radio"));
        scan_radio = new SvgRadioButton(optionsView);
        scan_radio->setObjectName(QStringLiteral("scan_radio"));
        for (SvgRadioButton *radio : {eb_radio, scan_radio}) {
            // Exclusive among siblings, so both buttons must keep optionsView as their parent.
            radio->setAutoExclusive(true);
            radio->setIconSize(QSize(16, 16));
        }
        auto *frame = new QFrame(optionsView);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFixedSize(140, 79);
        frame->setStyleSheet(
            QStringLiteral("#frame{border-image: url(:/res/face/schematic_nameplate.png);}"));
        auto *frame_2 = new QFrame(optionsView);
        frame_2->setObjectName(QStringLiteral("frame_2"));
        frame_2->setFixedSize(140, 79);
        auto *scanPicture = new QLabel(frame_2);
        scanPicture->setObjectName(QStringLiteral("label_scan"));
        scanPicture->setFixedSize(140, 79);
        scanPicture->setScaledContents(true);
        scanPicture->setPixmap(QPixmap(QStringLiteral(":/res/face/schematic_scanbox@2x.png")));
        grid->addWidget(eb_radio, 0, 0);
        grid->addWidget(scan_radio, 0, 1);
        grid->addWidget(frame, 1, 0);
        grid->addWidget(frame_2, 1, 1);
        face_view->layout()->addWidget(optionsView);

        widget_share_content = section("widget_share_content", label_share, "label_share");
        // Only a starting value: the constructor replaces it through setupShareSection.
        widget_share_content->setMaximumHeight(148);
        cb_share_capture_audio = box(widget_share_content, "cb_share_capture_audio");
        cb_share_enhance = box(widget_share_content, "cb_share_enhance");
        widget_share = row(widget_share_content, "widget_share", 0);
        cb_share_multi_window = box(widget_share, "cb_share_multi_window");
        bt_share_multi_window_tips = tipButton(widget_share, "bt_share_multi_window_tips");
        // The indent of 24 sets the echo box below the separate-window box as its sub-option.
        widget_localshareview = row(widget_share_content, "widget_localshareview", 24);
        cb_share_echo_local_content = box(widget_localshareview, "cb_share_echo_local_content");
        // The other rows get their stretch from tipButton; this one has no tip, so it adds its own
        // to keep the box at the left.
        static_cast<QHBoxLayout *>(widget_localshareview->layout())->addStretch();

        widget_6 = section("widget_6", tv_title_lang, "tv_title_lang");
        cob_lang = new OvLineEditDropBox(widget_6);
        cob_lang->setObjectName(QStringLiteral("cob_lang"));
        cob_lang->setFixedSize(240, 32);
        widget_6->layout()->addWidget(cob_lang);

        widget_mode = section("widget_mode", label_mode, "label_mode");
        auto *widget_mode_trueWidget = row(widget_mode, "widget_mode_trueWidget", 0);
        cb_lowPerMode = box(widget_mode_trueWidget, "cb_lowPerMode");
        bt_lowPerModeInfo = tipButton(widget_mode_trueWidget, "bt_lowPerModeInfo");

        contentsLayout->addStretch();
        // The contents were created without a parent; the scroll area takes ownership of them
        // here, once their layout is in place.
        scrollArea->setWidget(scrollAreaWidgetContents);
        retranslateUi();
    }

    // Runs at the end of setupUi and again on every language change, so a fixed text added to the
    // page belongs here. The Chinese source text, leading space included, is the lookup key:
    // altering one character loses its translation. The tips are absent because installTip
    // translates them each time they are shown.
    void retranslateUi()
    {
        tv_title_call->setText(QApplication::translate("OvCommonSettingsPage", "通话设置"));
        cb_no_disturb_in_call->setText(QApplication::translate("OvCommonSettingsPage", " 通话中免打扰"));
        cb_recall->setText(QApplication::translate("OvCommonSettingsPage", " 云会议断线重呼"));
        cb_hostMeeting_noDisturb->setText(QApplication::translate("OvCommonSettingsPage", " 主持会议免打扰"));
        cb_enter_sound->setText(QApplication::translate("OvCommonSettingsPage", " 入会提示音"));
        cb_showSpeakerName->setText(QApplication::translate("OvCommonSettingsPage", " 显示正在讲话者名称"));
        cb_alwaysShowToolbar->setText(QApplication::translate("OvCommonSettingsPage", " 始终显示会议操作栏"));
        cb_dual_window->setText(QApplication::translate("OvCommonSettingsPage", " 启用双显示器模式"));
        face_label->setText(QApplication::translate("OvCommonSettingsPage", "人脸识别"));
        eb_check->setText(QApplication::translate("OvCommonSettingsPage", " 广播本地电子铭牌"));
        eb_showRometeFace->setText(QApplication::translate("OvCommonSettingsPage", " 显示远端人脸信息"));
        eb_radio->setText(QApplication::translate("OvCommonSettingsPage", "铭牌模式"));
        scan_radio->setText(QApplication::translate("OvCommonSettingsPage", "扫描框模式"));
        label_share->setText(QApplication::translate("OvCommonSettingsPage", "共享设置"));
        cb_share_capture_audio->setText(
            QApplication::translate("OvCommonSettingsPage", " 共享内容时采集电脑声音"));
        cb_share_enhance->setText(QApplication::translate("OvCommonSettingsPage", " 共享内容画面增强"));
        cb_share_multi_window->setText(
            QApplication::translate("OvCommonSettingsPage", " 共享内容独立弹窗模式"));
        cb_share_echo_local_content->setText(
            QApplication::translate("OvCommonSettingsPage", " 回显本地共享内容"));
        tv_title_lang->setText(QApplication::translate("OvCommonSettingsPage", "语言选择"));
        // Takes the title's translated text, so it must follow the title's setText.
        cob_lang->setAccessibleName(tv_title_lang->text());
        label_mode->setText(QApplication::translate("OvCommonSettingsPage", "模式"));
        cb_lowPerMode->setText(QApplication::translate("OvCommonSettingsPage", " 节能模式"));
        const QString tip = QApplication::translate("OvCommonSettingsPage", "说明");
        for (ImageButton *button : {bt_dual_tips, bt_share_multi_window_tips, bt_lowPerModeInfo}) {
            button->setToolTip(tip);
            button->setAccessibleName(tip);
        }
    }

private:
    // Creates a titled block at the end of the page and hands its label back through title. The
    // block's vertical layout is the one that box() and row() later append to.
    QWidget *section(const char *name, QLabel *&title, const char *titleName)
    {
        auto *section = new QWidget(scrollAreaWidgetContents);
        section->setObjectName(QLatin1String(name));
        auto *layout = new QVBoxLayout(section);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        title = new QLabel(section);
        title->setObjectName(QLatin1String(titleName));
        // A dynamic property that a style sheet can select by. It is set before the constructor
        // applies the page's sheet, so the label needs no repolishing.
        title->setProperty("sectionTitle", true);
        layout->addWidget(title);
        contentsLayout->addWidget(section);
        return section;
    }

    // Creates a horizontal line inside a section. Callers cast its layout to QHBoxLayout, so the
    // layout's type must not change without them.
    static QWidget *row(QWidget *section, const char *name, int indent)
    {
        auto *row = new QWidget(section);
        row->setObjectName(QLatin1String(name));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(indent, 0, 0, 0);
        layout->setSpacing(4);
        section->layout()->addWidget(row);
        return row;
    }

    // The parent must already have a layout, as the widgets from section() and row() do; otherwise
    // layout() returns null here.
    static SvgCheckBox *box(QWidget *parent, const char *name, bool smallIcon = true)
    {
        auto *box = new SvgCheckBox(parent);
        box->setObjectName(QLatin1String(name));
        if (smallIcon)
            box->setIconSize(QSize(16, 16));
        parent->layout()->addWidget(box);
        return box;
    }

    // Adds the small information button to a row made by row(). It ends the row with a stretch, so
    // it must be called after the row's box has been added.
    static ImageButton *tipButton(QWidget *rowWidget, const char *name)
    {
        auto *holder = new QWidget(rowWidget);
        holder->setFixedSize(20, 20);
        auto *button = new ImageButton(holder);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(14, 14);
        button->setIconSize(QSize(14, 14));
        button->setUseSvg(true);
        button->setIcon(QString::fromLatin1(tipIcon));
        // Centres the button in its holder: 3 + 14 + 3 = 20.
        button->move(3, 3);
        auto *layout = static_cast<QHBoxLayout *>(rowWidget->layout());
        layout->addWidget(holder);
        layout->addStretch();
        return button;
    }
};

} // namespace Ui

OvCommonSettingsPage::OvCommonSettingsPage(int mode, QWidget *parent, OvSettingsPresenter *settingsPresenter)
    : OvBasePagerWidget(parent)
    , ui(new Ui::OvCommonSettingsPage)
    , m_mode(mode)
    , presenter(settingsPresenter)
{
    setObjectName(QStringLiteral("OvCommonSettingsPage"));
    ui->setupUi(this);
    // Connected before the stored values are loaded, so a load that changes a box runs its slot.
    // With nothing cached, cb_enter_sound goes from unchecked to the default true, and that true
    // is written to the cache; cb_showSpeakerName and cb_alwaysShowToolbar also publish their
    // events this way.
    connectStateSlots();
    // The destructor does not end the event subscription itself; this does, when QObject's
    // destructor emits destroyed.
    connect(this, &QObject::destroyed, [this] { QuickApplication::UnsubscribeEvent(this); });
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigLowPerfMode"), -1);
    // Registered after setupUi because onCloudConfigChanged works on the widgets.
    OvCloudConfigPresenter::instance()->registerInterface(this, {shareSwitchKey}, this);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(commonStyleSheet))));

    OvCache *cache = OvCache::instance();
    ui->cb_enter_sound->setChecked(cache->getBool(cacheKeyEnterSound(), true));
    ui->cb_showSpeakerName->setChecked(cache->getBool(cacheKeyShowSpeakerName(), true));
    // The configuration can arrive more than once and after the page is built, so the handler has
    // to be repeatable.
    connect(presenter, &OvSettingsPresenter::clientConfigArrived, this,
            &OvCommonSettingsPage::onClientConfigCallback);
    loadLang();
    setupFace();

    const bool inMeeting = m_mode == 2;
    ui->eb_showRometeFace->setVisible(inMeeting);
    ui->cb_recall->setVisible(!inMeeting);
    ui->cb_enter_sound->setVisible(!inMeeting);
    ui->widget_share->setVisible(!inMeeting);
    ui->widget_6->setVisible(!inMeeting);
    if (inMeeting) {
        ui->widget_share_content->setMaximumHeight(88);
        // Takes the language section out of the layout only. The widget stays a hidden child of
        // the contents, so the pointer remains valid.
        ui->contentsLayout->removeWidget(ui->widget_6);
    }

    const bool enhance = cache->getBool(cacheKeyVideoContentEnhance(), false);
    ui->cb_share_enhance->setChecked(enhance);
    // Setting the box triggers no handler, as this one is wired to clicked. The value is therefore
    // stored and passed to the presenter here, which also puts the default false into a cache that
    // had none.
    cache->set(enhance, cacheKeyVideoContentEnhance());
    presenter->setRemoteContentSharpenEnabled(enhance);

    alwaysShowToolbar = cache->getBool(cacheKeyAlwaysShowToolbar(), true);
    ui->cb_alwaysShowToolbar->setChecked(alwaysShowToolbar);

    ui->cb_dual_window->setChecked(cache->getBool(cacheKeyDualWindow(), false));
    installTip(ui->bt_dual_tips, dualTipBubble,
               QT_TRANSLATE_NOOP("OvCommonSettingsPage", "在两个显示器上分别显示参会者的视频和屏幕共享内容"),
               true);

    setupShareSection();

    ui->cb_lowPerMode->setChecked(cache->getBool(cacheKeyPerModeState(), false));
    // cb_lowPerMode is wired to clicked as well, so loading it does not tell the presenter; this
    // does, after the delay.
    applyLowPerfModeLater();
    installTip(ui->bt_lowPerModeInfo, lowPerfTipBubble,
               QT_TRANSLATE_NOOP("OvCommonSettingsPage", "当前设备性能不足时，优先保障音视频不卡顿"), false);

    applyCaptureAudio();
    connectClickHandlers();
}

OvCommonSettingsPage::~OvCommonSettingsPage()
{
    logMessage("UI", 1, "%s Enter", "OvCommonSettingsPage::~OvCommonSettingsPage");
    // Comes first, so that no cloud change is delivered to the page once ui has been deleted.
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    if (dualTipBubble)
        dualTipBubble->deleteLater();
    // Frees just the structure of pointers; the widgets belong to the page and are deleted with
    // it.
    delete ui;
    logMessage("UI", 1, "%s Exit", "OvCommonSettingsPage::~OvCommonSettingsPage");
}

// A configuration without the key leaves the section as it is; a value other than exactly "true"
// hides it.
void OvCommonSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    if (config.contains(shareSwitchKey))
        ui->widget_share_content->setVisible(config.value(shareSwitchKey) == QLatin1String("true"));
}

// Also runs when showEvent loads a differing value from the presenter, which then gets its own
// value back. The same holds for the two other slots that write to the presenter.
void OvCommonSettingsPage::on_cb_no_disturb_in_call_stateChanged(int state)
{
    presenter->setNoDisturbInCall(state != Qt::Unchecked);
}

void OvCommonSettingsPage::on_cb_recall_stateChanged(int state)
{
    presenter->setEnableCallRecovery(isChecked(state));
}

void OvCommonSettingsPage::on_cb_hostMeeting_noDisturb_stateChanged(int state)
{
    presenter->setNoDisturbInHosting(isChecked(state));
}

void OvCommonSettingsPage::on_cb_enter_sound_stateChanged(int state)
{
    OvCache::instance()->set(isChecked(state), cacheKeyEnterSound());
}

void OvCommonSettingsPage::on_cb_showSpeakerName_stateChanged(int state)
{
    // Published before the cache is written, so a receiver must take the new value from the event
    // and not from the cache.
    QuickApplication::publishEvent(QByteArrayLiteral("sigSpeakerToolbar"), 0, isChecked(state));
    OvCache::instance()->set(isChecked(state), cacheKeyShowSpeakerName());
}

void OvCommonSettingsPage::on_cb_alwaysShowToolbar_stateChanged(int state)
{
    // The member mirrors the box; the published event and the cache both take their value from it.
    alwaysShowToolbar = state != Qt::Unchecked;
    QuickApplication::publishEvent(QByteArrayLiteral("sigToolBarAlwaysShow"), 0, alwaysShowToolbar);
    OvCache::instance()->set(alwaysShowToolbar, cacheKeyAlwaysShowToolbar());
}

// The list delivers the language's display name, which is looked up backwards in languages to get
// its code. A name that is not in the map gives an empty code and changes nothing.
void OvCommonSettingsPage::onSelectLange(const QString &text, int)
{
    const QString code = languages.key(text);
    if (code.isEmpty()) {
        logMessage("UI", 1, "%s no language named %s", "OvCommonSettingsPage::onSelectLange",
                   text.toUtf8().constData());
        return;
    }
    logMessage("UI", 1, "locale loaded lang：%s", code.toUtf8().constData());
    // Choosing the current language again skips this call, but the language event below is still
    // posted.
    if (code != currentAppLanguage())
        presenter->callHistory();
    // Posted rather than sent: the event is handled from the event loop after the drop box's
    // signal has returned, and Qt deletes it afterwards.
    QCoreApplication::postEvent(QCoreApplication::instance(), new OvLangEvent(code));
}

// The configuration may change whether separate windows are permitted, so the section's rows and
// height are worked out again.
void OvCommonSettingsPage::onClientConfigCallback()
{
    setupShareSection();
    applyCaptureAudio();
}

// Takes over a mode that was changed outside the page. setChecked emits no clicked, so the cache
// is written here, and before the delayed call that reads it. The flag for a choice made by the
// user is left alone, since this is not one.
void OvCommonSettingsPage::on_sigLowPerfMode(bool isLowPerfMode)
{
    logMessage("UI", 1, "line: %d, func: %s", __LINE__, "OvCommonSettingsPage::on_sigLowPerfMode");
    ui->cb_lowPerMode->setChecked(isLowPerfMode);
    OvCache::instance()->set(isLowPerfMode, cacheKeyPerModeState());
    applyLowPerfModeLater();
}

void OvCommonSettingsPage::onFaceAuthChanged(bool enable)
{
    ui->face_view->setVisible(enable);
}

// Does not reach the click handler, so the state is not sent back to the face manager that
// reported it.
void OvCommonSettingsPage::onEBChanged(bool enable)
{
    ui->eb_check->setChecked(enable);
}

// Published events arrive as ordinary Qt events; those that dispatchEvent does not consume go on
// to the base class.
bool OvCommonSettingsPage::event(QEvent *event)
{
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return OvBasePagerWidget::event(event);
}

void OvCommonSettingsPage::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Asked after the policy is changed, because leaveEvent had switched the bar off and it could
    // not be visible before. Once set, the drop box's flag stays set.
    if (ui->scrollArea->verticalScrollBar()->isVisible())
        ui->cob_lang->setHideOnWheel(true);
}

void OvCommonSettingsPage::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Hides the bar while the pointer is outside the page; the scroll position and range are kept.
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Reloads values that may have changed while the page was hidden. Boxes wired to clicked take them
// silently; those wired to stateChanged run their slot if the state differs and store the same
// value again. cb_enter_sound and cb_showSpeakerName are not reloaded and keep the state they
// have.
void OvCommonSettingsPage::showEvent(QShowEvent *)
{
    OvCache *cache = OvCache::instance();
    ui->cb_dual_window->setChecked(cache->getBool(cacheKeyDualWindow(), false));
    ui->cb_lowPerMode->setChecked(cache->getBool(cacheKeyPerModeState(), false));
    ui->cb_no_disturb_in_call->setChecked(presenter->noDisturbInCall());
    ui->cb_hostMeeting_noDisturb->setChecked(presenter->noDisturbInHosting());
    ui->cb_recall->setChecked(presenter->callRecovery());
    // Set directly as well, since the slot that updates the member does not run when the box
    // already has this state.
    alwaysShowToolbar = cache->getBool(cacheKeyAlwaysShowToolbar(), true);
    ui->cb_alwaysShowToolbar->setChecked(alwaysShowToolbar);
    ui->cb_share_enhance->setChecked(cache->getBool(cacheKeyVideoContentEnhance(), false));
    ui->cb_share_capture_audio->setChecked(cache->getInt32(cacheKeyShareContentOptions(), 0) & 1);
    ui->cb_share_multi_window->setChecked(cache->getBool(cacheKeyMultiShareWindow(), false));
    ui->cb_share_echo_local_content->setChecked(cache->getBool(cacheKeyEchoLocalShareWindow(), false));
}

void OvCommonSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi();
        // English needs 20 more in height outside a meeting, for example 138 instead of 118, so
        // the section is measured again.
        if (currentAppLanguage() == QLatin1String("en_US")) {
            const bool permitted = presenter->separateShareWindowPermitted();
            ui->widget_share->setVisible(permitted && m_mode != 2);
            if (m_mode != 2)
                applyShareHeight();
        }
    }
    QWidget::changeEvent(event);
}

// These connections are made by hand although the slots carry the on_name_signal form. setupUi
// does not call connectSlotsByName; adding that call would run each of these slots twice per
// change.
void OvCommonSettingsPage::connectStateSlots()
{
    connect(ui->cb_no_disturb_in_call, &QCheckBox::stateChanged, this,
            &OvCommonSettingsPage::on_cb_no_disturb_in_call_stateChanged);
    connect(ui->cb_recall, &QCheckBox::stateChanged, this, &OvCommonSettingsPage::on_cb_recall_stateChanged);
    connect(ui->cb_hostMeeting_noDisturb, &QCheckBox::stateChanged, this,
            &OvCommonSettingsPage::on_cb_hostMeeting_noDisturb_stateChanged);
    connect(ui->cb_enter_sound, &QCheckBox::stateChanged, this,
            &OvCommonSettingsPage::on_cb_enter_sound_stateChanged);
    connect(ui->cb_showSpeakerName, &QCheckBox::stateChanged, this,
            &OvCommonSettingsPage::on_cb_showSpeakerName_stateChanged);
    connect(ui->cb_alwaysShowToolbar, &QCheckBox::stateChanged, this,
            &OvCommonSettingsPage::on_cb_alwaysShowToolbar_stateChanged);
}

// These handlers are for the user's clicks alone. Code that calls setChecked on one of these boxes
// has to do the storing and notifying that it needs by itself.
void OvCommonSettingsPage::connectClickHandlers()
{
    OvCache *cache = OvCache::instance();
    connect(ui->cb_share_enhance, &QCheckBox::clicked, this, [this, cache](bool checked) {
        cache->set(checked, cacheKeyVideoContentEnhance());
        presenter->setRemoteContentSharpenEnabled(checked);
    });
    connect(ui->cb_dual_window, &QCheckBox::clicked, this, [cache](bool checked) {
        QuickApplication::publishEvent(QByteArrayLiteral("sigDualWindowDisplayChanged"), 0, checked);
        cache->set(checked, cacheKeyDualWindow());
    });
    connect(ui->cb_lowPerMode, &QCheckBox::clicked, this, [this, cache](bool checked) {
        cache->set(checked, cacheKeyPerModeState());
        // Records that the user has decided on the mode, unlike a change that arrives through
        // on_sigLowPerfMode. The presenter is told at once here, without the delay.
        cache->set(true, cacheKeyPerModeUserHaveBeenChecked());
        presenter->setLowPerfMode(checked);
    });
    connect(ui->cb_share_capture_audio, &QCheckBox::clicked, this, [cache](bool checked) {
        QuickApplication::publishEvent(QByteArrayLiteral("sigAudioCaptureWhenShare"), 0, checked);
        // Read anew on every click, so that the other bits keep whatever was stored since the page
        // was loaded.
        const qint32 options = cache->getInt32(cacheKeyShareContentOptions(), 0);
        cache->set(withCaptureAudio(options, checked), cacheKeyShareContentOptions());
    });
    AIFaceManager *face = AIFaceManager::instance();
    connect(ui->eb_check, &QCheckBox::clicked, this, [face](bool checked) {
        face->switchEB(checked);
        face->lebChecked(checked);
    });
    connect(ui->eb_showRometeFace, &QCheckBox::clicked, this, [this, face](bool checked) {
        ui->optionsView->setVisible(checked);
        face->lfdChecked(checked);
        // A mode of -1 means none has been chosen. The first check then selects mode 0 and its
        // button; setChecked emits no clicked, so the mode is reported once, below. Unchecking
        // keeps the mode and reports it again, so a later check returns to the same choice.
        if (checked && faceMode == -1) {
            faceMode = 0;
            ui->eb_radio->setChecked(true);
        }
        face->notiFDMode(faceMode);
    });
    connect(ui->eb_radio, &QRadioButton::clicked, this, [this, face] {
        faceMode = 0;
        face->notiFDMode(0);
    });
    // Mode 1 is the scan box, mode 0 above the nameplate.
    connect(ui->scan_radio, &QRadioButton::clicked, this, [this, face] {
        faceMode = 1;
        face->notiFDMode(1);
    });
}

// Fills the language list with display names and shows the current one. Meant to run once, since a
// second run would connect the signal again and each choice would be handled twice. If the current
// language is not among the supported ones, the box stays without a name.
void OvCommonSettingsPage::loadLang()
{
    languages = supportedAppLanguages();
    const QString current = currentAppLanguage();
    QVariantList names;
    QString currentName;
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        names.append(it.value());
        if (it.key() == current)
            currentName = it.value();
        logMessage("UI", 1, "%s, supported lang: %s", "OvCommonSettingsPage::loadLang",
                   it.key().toUtf8().constData());
    }
    // Qt's views do not own their delegate, so the drop box is made its parent.
    ui->cob_lang->setItemDelegate(new OvLineEditDropSimpleListDelegate(ui->cob_lang));
    ui->cob_lang->setReadOnly(true);
    ui->cob_lang->setDropListData(names);
    ui->cob_lang->setText(currentName);
    logMessage("UI", 1, "%s, locale init index:%s, %s", "OvCommonSettingsPage::loadLang",
               currentName.toUtf8().constData(), current.toUtf8().constData());
    connect(ui->cob_lang, &OvLineEditDropBox::sigItemClick, this, &OvCommonSettingsPage::onSelectLange);
}

void OvCommonSettingsPage::setupFace()
{
    AIFaceManager *face = AIFaceManager::instance();
    ui->face_view->setVisible(face->isFaceAuthorized());
    ui->eb_check->setChecked(face->isFaceDetectEnabled());
    // isHidden rather than isVisible: the page is not shown yet, so isVisible would be false for
    // every child. The box is still unchecked at this point, so the options start hidden.
    ui->optionsView->setVisible(!ui->eb_showRometeFace->isHidden() && ui->eb_showRometeFace->isChecked());
    // With faceMode at -1 neither button is checked.
    ui->eb_radio->setChecked(faceMode == 0);
    ui->scan_radio->setChecked(faceMode == 1);
    connect(face, &AIFaceManager::sigFaceAuthChanged, this, &OvCommonSettingsPage::onFaceAuthChanged);
    connect(face, &AIFaceManager::sigFaceEBChanged, this, &OvCommonSettingsPage::onEBChanged);
}

// Runs from the constructor and on every client configuration, so it must bear repetition. The
// echo row is hidden first and comes back only if separate windows are permitted, their box is
// checked and no meeting is on. The height is set last because it depends on that row.
void OvCommonSettingsPage::setupShareSection()
{
    const bool permitted = presenter->separateShareWindowPermitted();
    ui->widget_share->setVisible(permitted && m_mode != 2);
    ui->widget_localshareview->hide();
    if (m_mode == 2) {
        ui->widget_share_content->setMaximumHeight(88);
        // Removing the section a second time, after the constructor did so, has no effect.
        ui->contentsLayout->removeWidget(ui->widget_6);
    }
    if (permitted) {
        OvCache *cache = OvCache::instance();
        ui->cb_share_multi_window->setChecked(cache->getBool(cacheKeyMultiShareWindow(), false));
        // Permission may come only with a later configuration, so the handlers are connected at
        // the first permitted run. The flag keeps later runs from connecting the lambdas and
        // installing the tip again.
        if (!shareHandlersConnected) {
            shareHandlersConnected = true;
            connect(ui->cb_share_multi_window, &QCheckBox::clicked, this, [this, cache](bool checked) {
                cache->set(checked, cacheKeyMultiShareWindow());
                // Must precede applyShareHeight, which looks at this row: checking the box outside
                // English raises the height from 118 to 148.
                ui->widget_localshareview->setVisible(checked);
                if (m_mode != 2)
                    applyShareHeight();
                // The echo option has no meaning without the separate window. Its handler is wired
                // to clicked and does not run on setChecked, so the cache is cleared explicitly.
                if (!checked) {
                    ui->cb_share_echo_local_content->setChecked(false);
                    cache->set(false, cacheKeyEchoLocalShareWindow());
                }
            });
            connect(ui->cb_share_echo_local_content, &QCheckBox::clicked, this,
                    [cache](bool checked) { cache->set(checked, cacheKeyEchoLocalShareWindow()); });
            installTip(ui->bt_share_multi_window_tips, multiWindowTipBubble,
                       QT_TRANSLATE_NOOP("OvCommonSettingsPage", "会议中共享内容以独立窗口弹出"), true);
        }
        if (m_mode != 2)
            ui->widget_localshareview->setVisible(ui->cb_share_multi_window->isChecked());
        ui->cb_share_echo_local_content->setChecked(cache->getBool(cacheKeyEchoLocalShareWindow(), false));
    }
    if (m_mode != 2)
        applyShareHeight();
}

// Call it after the echo row has been shown or hidden. isHidden reports the row's own setting even
// while the page is not on screen, where isVisible would be false.
void OvCommonSettingsPage::applyShareHeight()
{
    const bool permitted = presenter->separateShareWindowPermitted();
    const bool english = currentAppLanguage() == QLatin1String("en_US");
    ui->widget_share_content->setMaximumHeight(commonShareSectionHeight(
        m_mode, english, permitted, permitted && !ui->widget_localshareview->isHidden()));
}

// Shows bit 0 of the stored options; as no clicked is emitted, neither the event nor the cache
// write follows.
void OvCommonSettingsPage::applyCaptureAudio()
{
    ui->cb_share_capture_audio->setChecked(OvCache::instance()->getInt32(cacheKeyShareContentOptions(), 0) &
                                           1);
}

// The cache is read when the time is up, not when the call is made, so the latest value wins. If
// the page opens with false and the mode turns true after one second, the presenter gets true at
// two seconds and again at three. With the page as context, a pending call is dropped when the
// page is destroyed.
void OvCommonSettingsPage::applyLowPerfModeLater()
{
    QTimer::singleShot(lowPerfModeDelayMs, this, [this] {
        presenter->setLowPerfMode(OvCache::instance()->getBool(cacheKeyPerModeState(), false));
    });
}

// Shows a bubble above the button while the pointer is on it. The bubble pointer is captured by
// reference and text as a bare pointer, and both are used long after this returns: pass a member
// of the page and a string literal, not locals. releaseOnLeave chooses between deleting the bubble
// on leaving and hiding it for reuse.
void OvCommonSettingsPage::installTip(ImageButton *button, OvBubbleWidget *&bubble, const char *text,
                                      bool releaseOnLeave)
{
    const auto enter = [this, button, &bubble, text] {
        button->setIcon(QString::fromLatin1(tipHoverIcon));
        if (!bubble)
            bubble = new OvBubbleWidget(QString(), this, 2, true);
        // Translated at each showing, so the tip follows a language change without retranslateUi.
        bubble->setText(QApplication::translate(context, text), false);
        bubble->show();
        const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
        // Centred over the button and overlapping its top edge by 4. With the button at (100, 300)
        // and 14 wide, a bubble of 200 by 40 goes to (7, 264) and ends at 304. The bubble's size
        // is read after setText, since it may depend on the text.
        bubble->move(topLeft.x() + button->width() / 2 - bubble->width() / 2,
                     topLeft.y() - bubble->height() + 4);
    };
    const auto leave = [button, &bubble, releaseOnLeave] {
        button->setIcon(QString::fromLatin1(tipIcon));
        if (!bubble)
            return;
        if (!releaseOnLeave) {
            bubble->hide();
            return;
        }
        bubble->close();
        // Deletion waits for the event loop, but the pointer is cleared at once, so entering again
        // creates a new bubble instead of using the dying one.
        bubble->deleteLater();
        bubble = nullptr;
    };
    button->installEventFilter(new ButtonHoverWatcher(button, enter, leave));
}

/*
 * Builds the audio settings page and ties its controls to an OvAudioSettingsEngine and the OvCache
 * settings. The constructor creates the widgets, connects them, loads the stored options and then
 * fills the device lists; the volumes follow a moment later. User changes go to the cache, the
 * engine or both, while engine signals refresh the lists and sliders. The speaker test and the
 * microphone test exclude each other, and micStopTimer holds back a test started just after a
 * listening test has ended. Showing the page reloads its state and starts capture; hiding it ends
 * both tests.
 */
#include "ovaudiosettingspage.h"

#include "settingspageopener.h"

#include <applanguage.h>
#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <edition.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovlineeditdropbox.h>
#include <ovpushbutton.h>
#include <ovslider.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <sharingdefaults.h>
#include <svgcheckbox.h>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char audioStyleSheet[] = ":/stylesheet/newSettings/style_new_settings_audio.qss";
constexpr char unmuteTipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char unmuteTipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";
constexpr char microphonePrivacyPage[] = "ms-settings:privacy-microphone";
// The cloud settings the page registers for; onCloudConfigChanged compares incoming keys with
// these two.
const QString showAudioSettingsKey = QStringLiteral("showAudioSettings");
const QString audioMuteDefaultKey = QStringLiteral("audioMuteDefault");
constexpr int levelPeriodMs = 100;
// How long to wait after a volume report before the engine is asked for the new value.
constexpr int speakerRefreshMs = 100;
constexpr int micRefreshMs = 150;
// Device kinds as the engine numbers them. The volumeChanged signal counts differently: 0 is the
// speaker there and anything else the microphone.
constexpr int microphone = 1;
constexpr int speaker = 2;
// The one device error that leads to a prompt; other codes are just logged.
constexpr int permissionRefused = 2;

SettingsPageOpener &audioPageOpener()
{
    // Made on first use and shared by all pages, so an opener set through one stays in force for
    // the next.
    static SettingsPageOpener opener("OvAudioSettingsPage::onDialogClicked");
    return opener;
}

bool audioPageInEnglish()
{
    return currentAppLanguage() == QLatin1String("en_US");
}
} // namespace

namespace Ui {

// The page's widgets, built in code under the names the style sheet and the tests address.
class OvAudioSettingsPage
{
public:
    QVBoxLayout *verticalLayout_3;
    QLabel *out_title;
    QLabel *lb_speaker_tips;
    OvLineEditDropBox *cb_speaker;
    QPushButton *pb_speaker_check;
    QLabel *out_level;
    QProgressBar *pb_volume_out;
    QLabel *out_label;
    OvPushButton *volume_setting_l;
    OvSlider *slider_volume_out;
    OvPushButton *volume_setting_r;
    QLabel *input_title;
    QLabel *lb_mic_tips;
    OvLineEditDropBox *cb_mic;
    QPushButton *pb_mic_check;
    QLabel *input_level;
    QProgressBar *pb_volume_in;
    QLabel *input_label;
    OvPushButton *volume_setting_out_l;
    OvSlider *slider_volume_in;
    OvPushButton *volume_setting_out_r;
    SvgCheckBox *cb_autoAdjustMicEnergy;
    QWidget *widget_home;
    QLabel *label_meeting;
    SvgCheckBox *checkBox_mic;
    SvgCheckBox *cb_mute;
    ImageButton *mutecomment_btn;
    SvgCheckBox *cb_echoAutoMute;
    QLabel *lb_audioManualSetting;

    void setupUi(QWidget *page)
    {
        page->resize(548, 622);
        // Has to exist before the first group() call, which adds the new group to it.
        verticalLayout_3 = new QVBoxLayout(page);
        // The settings window's stack is 574 high: the groups stand a little closer than 40 so that nothing
        // of them is squeezed.
        verticalLayout_3->setSpacing(32);
        verticalLayout_3->setContentsMargins(24, 0, 24, 0);

        auto *out = group(page, "out");
        // The rows fill this exactly: 17 for the titles, 12, 32 for the box, 20, 20 for the level,
        // 20 and 24 for the slider make 145. A taller row or wider spacing needs this number
        // raised too.
        out->setFixedHeight(145);
        deviceRow(out, "out_title_operate", "out_title_widget", out_title, "out_title", lb_speaker_tips,
                  "lb_speaker_tips", "out_drop_widget", cb_speaker, "cb_speaker", pb_speaker_check,
                  "pb_speaker_check");
        levelRow(out, "out_level_widget", out_level, "out_level", pb_volume_out, "pb_volume_out");
        volumeRow(out, "out_volume", out_label, "out_label", "out_slider_widget", volume_setting_l,
                  "volume_setting_l", slider_volume_out, "slider_volume_out", volume_setting_r,
                  "volume_setting_r");

        auto *widget_7 = group(page, "widget_7");
        auto *input = new QWidget(widget_7);
        input->setObjectName(QStringLiteral("input"));
        // The row helpers add to their parent's layout, so input needs its own before deviceRow is
        // called.
        auto *inputLayout = new QVBoxLayout(input);
        inputLayout->setContentsMargins(0, 0, 0, 0);
        inputLayout->setSpacing(20);
        widget_7->layout()->addWidget(input);
        deviceRow(input, "input_title_operate", "input_title_widget", input_title, "input_title", lb_mic_tips,
                  "lb_mic_tips", "input_drop_widget", cb_mic, "cb_mic", pb_mic_check, "pb_mic_check");
        levelRow(input, "input_level_widget", input_level, "input_level", pb_volume_in, "pb_volume_in");
        volumeRow(input, "input_volume", input_label, "input_label", "input_slider_widget",
                  volume_setting_out_l, "volume_setting_out_l", slider_volume_in, "slider_volume_in",
                  volume_setting_out_r, "volume_setting_out_r");
        slider_volume_in->setPageStep(10);
        cb_autoAdjustMicEnergy = checkBox(input, "cb_autoAdjustMicEnergy", 18);

        widget_home = group(page, "widget_home");
        // Closer than the 20 that group() sets, as these are single lines of options.
        widget_home->layout()->setSpacing(12);
        label_meeting = new QLabel(widget_home);
        label_meeting->setObjectName(QStringLiteral("label_meeting"));
        label_meeting->setFixedHeight(18);
        widget_home->layout()->addWidget(label_meeting);
        checkBox_mic = checkBox(widget_home, "checkBox_mic", 16);
        auto *widget_6 = new QWidget(widget_home);
        widget_6->setObjectName(QStringLiteral("widget_6"));
        widget_6->setFixedHeight(22);
        // Created before cb_mute, because checkBox() puts the box into the layout of the parent it
        // is given.
        auto *muteRow = new QHBoxLayout(widget_6);
        muteRow->setContentsMargins(0, 0, 0, 0);
        muteRow->setSpacing(4);
        widget_home->layout()->addWidget(widget_6);
        cb_mute = checkBox(widget_6, "cb_mute", 16);
        auto *widget_3 = new QWidget(widget_6);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        widget_3->setFixedSize(20, 20);
        mutecomment_btn = new ImageButton(widget_3);
        mutecomment_btn->setObjectName(QStringLiteral("mutecomment_btn"));
        mutecomment_btn->setFixedSize(14, 14);
        mutecomment_btn->setIconSize(QSize(14, 14));
        mutecomment_btn->setUseSvg(true);
        mutecomment_btn->setIcon(QString::fromLatin1(unmuteTipIcon));
        // There is no layout in the holder; a 14 pixel button in 20 pixels leaves 6, so 3 on each
        // side centres it.
        mutecomment_btn->move(3, 3);
        muteRow->addWidget(widget_3);
        muteRow->addStretch();
        cb_echoAutoMute = checkBox(widget_home, "cb_echoAutoMute", 16);

        // With no margin above or below, the blocks come to 145 for output, 183 for input, 108 for
        // the meeting group and 18 for this link; three gaps of 32 bring the page to 550, within
        // the stack's 574.
        lb_audioManualSetting = new QLabel(page);
        lb_audioManualSetting->setObjectName(QStringLiteral("lb_audioManualSetting"));
        lb_audioManualSetting->setFixedHeight(18);
        lb_audioManualSetting->setMinimumWidth(78);
        verticalLayout_3->addWidget(lb_audioManualSetting);
        // Comes last because it writes to the widgets through their pointers, which are unset
        // until created above.
        retranslateUi();
    }

    // Runs at setup and again when the language changes. The two test buttons are left out, since
    // their text depends on whether a test is running; retranslateTests sets it.
    void retranslateUi()
    {
        out_title->setText(QApplication::translate("OvAudioSettingsPage", "音频输出"));
        lb_speaker_tips->setText(
            QApplication::translate("OvAudioSettingsPage", "（如果您无法听到声音, 请切换扬声器）"));
        out_level->setText(QApplication::translate("OvAudioSettingsPage", "输出级别"));
        out_label->setText(QApplication::translate("OvAudioSettingsPage", "输出音量"));
        input_title->setText(QApplication::translate("OvAudioSettingsPage", "音频输入"));
        lb_mic_tips->setText(QApplication::translate(
            "OvAudioSettingsPage", "（已检测到语音输入，如果无法听到自己的声音，请检测扬声器）"));
        input_level->setText(QApplication::translate("OvAudioSettingsPage", "输入级别"));
        input_label->setText(QApplication::translate("OvAudioSettingsPage", "输入音量"));
        cb_autoAdjustMicEnergy->setText(QApplication::translate("OvAudioSettingsPage", "自动调整麦克风音量"));
        label_meeting->setText(QApplication::translate("OvAudioSettingsPage", "会议"));
        checkBox_mic->setText(QApplication::translate("OvAudioSettingsPage", "入会时麦克风静音"));
        cb_mute->setText(QApplication::translate("OvAudioSettingsPage", "请求解除静音的权限"));
        cb_echoAutoMute->setText(QApplication::translate("OvAudioSettingsPage", "检测到回音时自动静音"));
        lb_audioManualSetting->setText(QApplication::translate("OvAudioSettingsPage", "高级设置"));
        // The accessible names are copied from the labels, so the labels must have their new text
        // by now.
        cb_speaker->setAccessibleName(out_title->text());
        cb_mic->setAccessibleName(input_title->text());
        slider_volume_out->setAccessibleName(out_label->text());
        slider_volume_in->setAccessibleName(input_label->text());
        pb_volume_out->setAccessibleName(out_level->text());
        pb_volume_in->setAccessibleName(input_level->text());
        const QString hint = QApplication::translate("OvAudioSettingsPage", "说明");
        mutecomment_btn->setToolTip(hint);
        mutecomment_btn->setAccessibleName(hint);
    }

private:
    // Groups stand on the page in the order of these calls, since each is appended to the page's
    // layout.
    QWidget *group(QWidget *page, const char *name)
    {
        auto *widget = new QWidget(page);
        widget->setObjectName(QLatin1String(name));
        auto *layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(20);
        verticalLayout_3->addWidget(widget);
        return widget;
    }

    // The parent must already have a layout. Callers reach the new row widget through
    // parentWidget() of the layout returned.
    static QHBoxLayout *row(QWidget *parent, const char *name, int spacing)
    {
        auto *widget = new QWidget(parent);
        widget->setObjectName(QLatin1String(name));
        auto *layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(spacing);
        parent->layout()->addWidget(widget);
        return layout;
    }

    static QLabel *label(QWidget *parent, const char *name)
    {
        auto *text = new QLabel(parent);
        text->setObjectName(QLatin1String(name));
        return text;
    }

    // Makes the title line with its tip and, under it, the device box with its test button. The
    // reference parameters are the Ui members to fill, so one helper serves both speaker and
    // microphone.
    static void deviceRow(QWidget *parent, const char *operateName, const char *titleWidgetName,
                          QLabel *&title, const char *titleName, QLabel *&tips, const char *tipsName,
                          const char *dropName, OvLineEditDropBox *&box, const char *boxName,
                          QPushButton *&check, const char *checkName)
    {
        auto *operate = new QWidget(parent);
        operate->setObjectName(QLatin1String(operateName));
        auto *operateLayout = new QVBoxLayout(operate);
        operateLayout->setContentsMargins(0, 0, 0, 0);
        operateLayout->setSpacing(12);
        parent->layout()->addWidget(operate);
        QHBoxLayout *titleRow = row(operate, titleWidgetName, 4);
        // The speaker group is 145 high: what is left for the titles beside the box and the two rows.
        titleRow->parentWidget()->setFixedHeight(17);
        title = label(titleRow->parentWidget(), titleName);
        tips = label(titleRow->parentWidget(), tipsName);
        tips->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        titleRow->addWidget(title);
        // The stretch gives the tip the width the title leaves over.
        titleRow->addWidget(tips, 1);
        QHBoxLayout *dropRow = row(operate, dropName, 8);
        box = new OvLineEditDropBox(dropRow->parentWidget());
        box->setObjectName(QLatin1String(boxName));
        box->setFixedHeight(32);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        check = new QPushButton(dropRow->parentWidget());
        check->setObjectName(QLatin1String(checkName));
        check->setFixedSize(96, 32);
        check->setCursor(Qt::PointingHandCursor);
        dropRow->addWidget(box);
        dropRow->addWidget(check);
    }

    static void levelRow(QWidget *parent, const char *rowName, QLabel *&title, const char *titleName,
                         QProgressBar *&bar, const char *barName)
    {
        QHBoxLayout *levelRow = row(parent, rowName, 16);
        title = label(levelRow->parentWidget(), titleName);
        title->setFixedSize(56, 20);
        bar = new QProgressBar(levelRow->parentWidget());
        bar->setObjectName(QLatin1String(barName));
        bar->setFixedSize(371, 6);
        // The range stays at QProgressBar's default of 0 to 100, which the level timers' values
        // are cut to.
        bar->setValue(0);
        bar->setTextVisible(false);
        levelRow->addWidget(title);
        levelRow->addWidget(bar);
        levelRow->addStretch();
    }

    static void volumeRow(QWidget *parent, const char *rowName, QLabel *&title, const char *titleName,
                          const char *sliderWidgetName, OvPushButton *&left, const char *leftName,
                          OvSlider *&slider, const char *sliderName, OvPushButton *&right,
                          const char *rightName)
    {
        QHBoxLayout *volumeRow = row(parent, rowName, 16);
        title = label(volumeRow->parentWidget(), titleName);
        title->setFixedSize(56, 20);
        volumeRow->addWidget(title);
        auto *sliderWidget = new QWidget(volumeRow->parentWidget());
        sliderWidget->setObjectName(QLatin1String(sliderWidgetName));
        auto *sliderRow = new QHBoxLayout(sliderWidget);
        sliderRow->setContentsMargins(0, 0, 0, 0);
        sliderRow->setSpacing(8);
        volumeRow->addWidget(sliderWidget);
        volumeRow->addStretch();
        left = iconButton(sliderWidget, leftName, "style_icon_left", QSize(16, 16));
        slider = new OvSlider(sliderWidget);
        slider->setObjectName(QLatin1String(sliderName));
        slider->setOrientation(Qt::Horizontal);
        slider->setFixedSize(320, 24);
        // The same 0 to 100 scale as the engine's volumes, so values pass between the two
        // unconverted.
        slider->setRange(0, 100);
        slider->setValue(0);
        right = iconButton(sliderWidget, rightName, "style_icon_r", QSize(20, 16));
        sliderRow->addWidget(left);
        sliderRow->addWidget(slider);
        sliderRow->addWidget(right);
    }

    static OvPushButton *iconButton(QWidget *parent, const char *name, const char *whatsThis, QSize icon)
    {
        auto *button = new OvPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(20, 20);
        button->setIconSize(icon);
        button->setWhatsThis(QLatin1String(whatsThis));
        // The icons take no keyboard focus, so tabbing goes past them to the slider.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }

    static SvgCheckBox *checkBox(QWidget *parent, const char *name, int height)
    {
        auto *box = new SvgCheckBox(parent);
        box->setObjectName(QLatin1String(name));
        box->setFixedHeight(height);
        box->setIconSize(QSize(14, 14));
        parent->layout()->addWidget(box);
        return box;
    }
};

} // namespace Ui

// The engine must not be null: it is used at once and throughout the page's life.
OvAudioSettingsPage::OvAudioSettingsPage(int mode, QWidget *parent, OvAudioSettingsEngine *engine)
    : OvBasePagerWidget(parent)
    , ui(new Ui::OvAudioSettingsPage)
    , speakerLevelTimer(new QTimer(this))
    , micLevelTimer(new QTimer(this))
    , prompts(new DialogFactory(this))
    , m_mode(mode)
    , m_engine(engine)
    , micStopTimer(new QTimer(this))
    , speakerVolumeSend(new QTimer(this))
    , micVolumeSend(new QTimer(this))
{
    setObjectName(QStringLiteral("OvAudioSettingsPage"));
    // The page takes ownership: the engine is deleted with the page's other children, after the
    // destructor body has run.
    m_engine->setParent(this);
    micStopTimer->setObjectName(QStringLiteral("micStopTimer"));
    speakerVolumeSend->setObjectName(QStringLiteral("speakerVolumeSend"));
    micVolumeSend->setObjectName(QStringLiteral("micVolumeSend"));
    // Everything from here on reaches the widgets through ui, so this has to come first.
    ui->setupUi(this);
    retranslateTests();
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(audioStyleSheet))));
    // A QLabel has no clicked signal, so eventFilter watches for the press that opens the advanced
    // settings.
    ui->lb_audioManualSetting->installEventFilter(this);

    OvCloudConfigPresenter::instance()->registerInterface(this, {showAudioSettingsKey, audioMuteDefaultKey},
                                                          this);

    connect(ui->pb_speaker_check, &QPushButton::clicked, this, &OvAudioSettingsPage::onSpeakerClicked);
    connect(ui->pb_mic_check, &QPushButton::clicked, this, &OvAudioSettingsPage::onMicClicked);
    connect(ui->slider_volume_out, &QSlider::sliderReleased, this,
            &OvAudioSettingsPage::onSliderVolumeOutChange);
    connect(ui->slider_volume_in, &QSlider::sliderReleased, this,
            &OvAudioSettingsPage::onSliderVolumeInChange);
    // Only the user's click is the user's choice: the state the page loads is not sent again.
    connect(ui->cb_mute, &QCheckBox::clicked, this, &OvAudioSettingsPage::onMuteClicked);
    connect(m_engine, &OvAudioSettingsEngine::volumeChanged, this,
            &OvAudioSettingsPage::onAudioVolumeChanged);
    initVolumeSends();

    speakerLevelTimer->setInterval(levelPeriodMs);
    micLevelTimer->setInterval(levelPeriodMs);
    connect(speakerLevelTimer, &QTimer::timeout, this, &OvAudioSettingsPage::onTimeoutOutEnergyChange);
    connect(micLevelTimer, &QTimer::timeout, this, &OvAudioSettingsPage::onTimeoutInEnergyChange);
    micStopTimer->setSingleShot(true);
    micStopTimer->setInterval(micStopMs);
    connect(micStopTimer, &QTimer::timeout, this, [this] {
        // The stored start is taken out before it runs, so it runs once and the slot is free
        // again. When no test was waiting there is nothing to do.
        if (auto start = std::exchange(startAfterMicStop, nullptr))
            start();
    });

    initDeviceBoxes();
    initAudioOptions();
    // Loaded before the click handler below is connected; setting the state in code does not emit
    // clicked in any case, so loading stores nothing.
    loadMuteDefaults();
    // Stored only when the user clicks, so that the cloud's default keeps applying until then.
    connect(ui->checkBox_mic, &QCheckBox::clicked, this,
            [](bool checked) { OvCache::instance()->set(checked, cacheKeyMicMuteDefault()); });

    connect(m_engine, &OvAudioSettingsEngine::devicesChanged, this, &OvAudioSettingsPage::onDeviceChanged);
    ui->mutecomment_btn->installEventFilter(new ButtonHoverWatcher(
        ui->mutecomment_btn, [this] { showUnmuteHint(); }, [this] { hideUnmuteHint(); }));

    // This mode shows the device groups without automatic adjustment or meeting options; the
    // stretch takes up the space the hidden group leaves.
    if (m_mode == 2) {
        ui->cb_autoAdjustMicEnergy->hide();
        ui->widget_home->hide();
        ui->verticalLayout_3->addStretch();
    }
    connect(m_engine, &OvAudioSettingsEngine::deviceError, this, &OvAudioSettingsPage::onDeviceError);

    reloadSpeakerList();
    reloadMicList();
    // The sliders stand at 0 until these fire. With the page as context, a call still pending when
    // the page is destroyed is dropped.
    QTimer::singleShot(speakerRefreshMs, this, [this] { refreshSpeakerVolume(); });
    QTimer::singleShot(micRefreshMs, this, [this] { refreshMicVolume(); });
}

OvAudioSettingsPage::~OvAudioSettingsPage()
{
    logMessage("UI", 1, "%s Enter", "OvAudioSettingsPage::~OvAudioSettingsPage");
    // Ends the registration made in the constructor before the widgets' pointers go, as a later
    // configuration change would reach a page without them.
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    prompts->deleteLater();
    if (deviceBubble)
        deviceBubble->deleteLater();
    // Frees just the struct of pointers; the widgets themselves are children of the page and go
    // with it.
    delete ui;
    logMessage("UI", 1, "%s Exit", "OvAudioSettingsPage::~OvAudioSettingsPage");
}

void OvAudioSettingsPage::setSystemSettingsOpener(ISystemSettingsOpener *opener)
{
    // The opener is shared by the whole process, so this affects pages already open as well.
    audioPageOpener().replace(opener);
}

void OvAudioSettingsPage::initDeviceBoxes()
{
    ui->lb_speaker_tips->setVisible(speakerTesting);
    ui->lb_mic_tips->setVisible(micTesting);
    for (OvLineEditDropBox *box : {ui->cb_speaker, ui->cb_mic}) {
        // The name can be picked from the list but not typed over.
        box->setReadOnly(true);
        box->setElideMode(Qt::ElideRight);
        auto *delegate = new OvLineEditDropSimpleListDelegate(this);
        delegate->setElideMode(Qt::ElideRight);
        box->setItemDelegate(delegate);
        connect(delegate, &OvLineEditDropSimpleListDelegate::sigMoreInfoHoverChanged, this,
                &OvAudioSettingsPage::onDeviceNameHover);
        // Puts the cursor at the start, so that a long name shows its beginning and not its end.
        box->setCursorPosition(0);
    }
    connect(ui->cb_speaker, &OvLineEditDropBox::sigItemClick, this,
            &OvAudioSettingsPage::onSpeakerComboActivated);
    connect(ui->cb_mic, &OvLineEditDropBox::sigItemClick, this, &OvAudioSettingsPage::onMicComboActivated);
    applyManualLinkWidth();
    ui->lb_audioManualSetting->setCursor(Qt::PointingHandCursor);
}

void OvAudioSettingsPage::applyManualLinkWidth()
{
    // The English link text needs more room, so this runs again after a language change.
    ui->lb_audioManualSetting->setMinimumWidth(audioPageInEnglish() ? 128 : 78);
}

// Each option is read with its default, shown, and written back, so the cache holds a value even
// if the user never clicks. Automatic adjustment is off by default and muting on echo is on.
void OvAudioSettingsPage::initAudioOptions()
{
    OvCache *cache = OvCache::instance();
    const bool autoAdjust = cache->getBool(cacheKeyAutoAdjustMicEnergy(), false);
    connect(ui->cb_autoAdjustMicEnergy, &QCheckBox::clicked, this, &OvAudioSettingsPage::applyAutoAdjustMic);
    ui->cb_autoAdjustMicEnergy->setChecked(autoAdjust);
    // setChecked does not emit clicked, so the stored choice has to be applied to the sliders and
    // the engine by hand.
    applyAutoAdjustMic(autoAdjust);

    const bool echoMute = cache->getBool(cacheKeyEchoAutoMute(), true);
    connect(ui->cb_echoAutoMute, &QCheckBox::clicked, this,
            [cache](bool checked) { cache->set(checked, cacheKeyEchoAutoMute()); });
    ui->cb_echoAutoMute->setChecked(echoMute);
    // Stores the default on the first run, so that later readers find true without having to know
    // it.
    cache->set(echoMute, cacheKeyEchoAutoMute());
}

// A drag reaches the engine when the handle is released; keyboard steps and groove clicks once they pause.
void OvAudioSettingsPage::initVolumeSends()
{
    const auto debounce = [this](QTimer *timer, OvSlider *slider) {
        timer->setSingleShot(true);
        timer->setInterval(volumeSendDelayMs);
        // Each further change restarts a running timer, so a burst of key presses leads to one
        // send, volumeSendDelayMs after the last of them, with the value the slider has by then.
        connect(slider, &QSlider::valueChanged, this, [this, timer, slider] {
            // A value that came from the engine must not be sent back to it, and during a drag
            // sliderReleased does the sending.
            if (!applyingEngineVolume && !slider->isSliderDown())
                timer->start();
        });
    };
    debounce(speakerVolumeSend, ui->slider_volume_out);
    debounce(micVolumeSend, ui->slider_volume_in);
    // The same slots serve the pause and the release of the handle, so both ways send the slider's
    // current value.
    connect(speakerVolumeSend, &QTimer::timeout, this, &OvAudioSettingsPage::onSliderVolumeOutChange);
    connect(micVolumeSend, &QTimer::timeout, this, &OvAudioSettingsPage::onSliderVolumeInChange);
}

void OvAudioSettingsPage::applyAutoAdjustMic(bool on)
{
    // While the engine adjusts the volume itself, the manual slider and its icons are disabled.
    ui->slider_volume_in->setEnabled(!on);
    ui->volume_setting_out_l->setEnabled(!on);
    ui->volume_setting_out_r->setEnabled(!on);
    OvCache *cache = OvCache::instance();
    cache->set(on, cacheKeyAutoAdjustMicEnergy());
    // Reads the setting back, so the engine is given what the cache really holds.
    m_engine->setAutoAdjustMic(cache->getBool(cacheKeyAutoAdjustMicEnergy(), false));
}

// Run at construction and whenever the page is shown, so values changed elsewhere in the meantime
// appear.
void OvAudioSettingsPage::loadMuteDefaults()
{
    ui->checkBox_mic->setCheckState(isMicMuteDefault() ? Qt::Checked : Qt::Unchecked);
    ui->cb_mute->setChecked(OvCache::instance()->getBool(cacheKeyRequestUnmute(), false));
}

void OvAudioSettingsPage::onMuteClicked(bool bState)
{
    // Kept for the next start as well as sent to the running engine, which does not read the cache
    // here.
    OvCache::instance()->set(bState, cacheKeyRequestUnmute());
    m_engine->setUnmuteQuery(bState);
}

// Keys missing from the map leave their option as it is. A change to the mute default moves the
// check box on screen without storing anything.
void OvAudioSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        // The match is exact: "true" means on, while "True", "1" or an empty value means off.
        const bool on = it.value() == QLatin1String("true");
        if (it.key() == showAudioSettingsKey)
            ui->checkBox_mic->setVisible(on);
        else if (it.key() == audioMuteDefaultKey && !OvCache::instance()->contains(cacheKeyMicMuteDefault()))
            ui->checkBox_mic->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

// Replaces the box's entries in the order given, so that a position in the box is also the
// engine's index, and shows the device in use.
void OvAudioSettingsPage::setDevices(OvLineEditDropBox *box, const QList<OvAudioDevice> &devs)
{
    QVariantList names;
    // With no device marked as in use, the first entry is shown. If several are marked, the last
    // one wins.
    int current = 0;
    for (int i = 0; i < devs.size(); ++i) {
        const OvAudioDevice &device = devs.at(i);
        // The system's default device arrives under a fixed English name, the one name that is
        // translated.
        names.append(device.name == QLatin1String("System Default") ? tr("系统默认") : device.name);
        if (device.inUse)
            current = i;
    }
    box->setDropListData(names);
    // An empty list has no entry to show, and at(0) would be out of range.
    if (!names.isEmpty())
        box->setText(names.at(current).toString());
    box->setCursorPosition(0);
}

void OvAudioSettingsPage::reloadMicList()
{
    setDevices(ui->cb_mic, m_engine->devices(microphone));
}

void OvAudioSettingsPage::reloadSpeakerList()
{
    setDevices(ui->cb_speaker, m_engine->devices(speaker));
}

bool OvAudioSettingsPage::onlyDefaultDevice(OvLineEditDropBox *box) const
{
    // The list is headed by the system default, so a single entry means that no real device is
    // present. An empty list gives false.
    return box->dropListData().size() == 1;
}

// Serves both boxes. Picking the lone default entry brings a message instead of a choice, an index
// outside the list is logged and dropped, and the rest goes to the engine. With three entries, 0
// to 2 are passed on and 3 is refused.
void OvAudioSettingsPage::chooseDevice(OvLineEditDropBox *box, int type, int index, const char *caller)
{
    logMessage("UI", 1, "Audio: %s index:%d text:%s", caller, index, box->text().toUtf8().constData());
    if (index == 0 && onlyDefaultDevice(box)) {
        OvToast::instance()->showToast(this,
                                       type == speaker ? tr("未检测到可用扬声器，请插入后重试")
                                                       : tr("未检测到可用麦克风，请插入后重试"),
                                       0, QString(), false);
    } else if (index < 0 || index >= box->dropListData().size()) {
        logMessage("UI", 1, "%s no entry %d", caller, index);
    } else {
        m_engine->chooseDevice(type, index);
    }
    // The picked name may be longer than the box, so its beginning is brought back into view.
    box->setCursorPosition(0);
}

void OvAudioSettingsPage::onSpeakerComboActivated(const QString &, int index)
{
    chooseDevice(ui->cb_speaker, speaker, index, "OvAudioSettingsPage::onSpeakerComboActivated");
}

void OvAudioSettingsPage::onMicComboActivated(const QString &, int index)
{
    chooseDevice(ui->cb_mic, microphone, index, "OvAudioSettingsPage::onMicComboActivated");
}

// The new list comes with the signal, so the engine is not asked again. Other device kinds are
// ignored.
void OvAudioSettingsPage::onDeviceChanged(int devType, const QList<OvAudioDevice> &devs)
{
    logMessage("UI", 1, "%s devType:%d", "OvAudioSettingsPage::onDeviceChanged", devType);
    if (devType == microphone) {
        setDevices(ui->cb_mic, devs);
        // A visible page wants a live microphone level, so capture is asked for again after the
        // change; a hidden page just updates its list.
        if (isVisible())
            m_engine->startAudioCapture();
    } else if (devType == speaker) {
        setDevices(ui->cb_speaker, devs);
    }
}

// Turns the speaker test on or off. The flag speakerTesting tells which, and the tip line follows
// it at the end.
void OvAudioSettingsPage::onSpeakerClicked()
{
    if (onlyDefaultDevice(ui->cb_speaker)) {
        OvToast::instance()->showToast(this, tr("未检测到可用扬声器，请插入后重试"), 0, QString(), false);
        return;
    }
    if (speakerTesting) {
        stopSpeakerTest();
    } else {
        // The tests must not overlap. If a microphone test was running, this starts micStopTimer,
        // and startSpeakerTest then holds the ring back until it fires.
        stopMicTest();
        startSpeakerTest();
    }
    ui->lb_speaker_tips->setVisible(speakerTesting);
}

void OvAudioSettingsPage::onMicClicked()
{
    if (onlyDefaultDevice(ui->cb_mic)) {
        OvToast::instance()->showToast(this, tr("未检测到可用麦克风，请插入后重试"), 0, QString(), false);
        return;
    }
    if (micTesting) {
        stopMicTest();
    } else {
        // Ends the ring first, for the same reason as in onSpeakerClicked. Stopping the ring needs
        // no waiting time.
        stopSpeakerTest();
        startMicTest();
    }
    // Sent on starting and on stopping alike, so the engine has the volume the slider shows.
    m_engine->setMicVolume(ui->slider_volume_in->value());
    ui->lb_mic_tips->setVisible(micTesting);
}

// Runs start at once, or keeps it until micStopTimer fires. There is one slot, so a newer start
// replaces an older one; the stop methods empty it when its test is cancelled.
void OvAudioSettingsPage::afterMicStopped(std::function<void()> start)
{
    if (micStopTimer->isActive())
        startAfterMicStop = std::move(start);
    else
        start();
}

void OvAudioSettingsPage::startSpeakerTest()
{
    if (speakerTesting)
        return;
    // The window treats the test as running from here, even if the ring itself has to wait: click
    // within micStopMs of ending a microphone test and the button changes now while the sound
    // comes later.
    speakerTesting = true;
    afterMicStopped([this] { m_engine->startRing(ringSoundPath()); });
    retranslateTests();
    speakerLevelTimer->start();
}

void OvAudioSettingsPage::stopSpeakerTest()
{
    if (speakerTesting) {
        // A start still waiting never reached the engine, so forgetting it is enough; otherwise
        // the ring is playing and must be stopped. As one test runs at a time, the waiting start
        // can only be this one's.
        if (startAfterMicStop)
            startAfterMicStop = nullptr;
        else
            m_engine->stopRing();
        speakerTesting = false;
        // Needs speakerTesting already cleared, since the button text is chosen from it.
        retranslateTests();
        speakerLevelTimer->stop();
        ui->pb_volume_out->setValue(0);
    }
    ui->lb_speaker_tips->setVisible(speakerTesting);
}

void OvAudioSettingsPage::startMicTest()
{
    if (micTesting)
        return;
    micTesting = true;
    // Right after an earlier microphone test this waits too, so that the engine does not get the
    // start while still ending the last one.
    afterMicStopped([this] { m_engine->enableListenerTest(true); });
    retranslateTests();
    micLevelTimer->start();
    ui->pb_volume_in->setValue(0);
}

// The engine needs a moment to end the listening test: a test started meanwhile starts in the engine once
// it has ended, while the window goes on.
void OvAudioSettingsPage::stopMicTest()
{
    if (micTesting) {
        // Start, stop, start, stop in quick succession ends here: the second start is still
        // waiting, so it is dropped and the engine hears nothing more. micStopTimer goes on from
        // the first stop.
        if (startAfterMicStop) {
            startAfterMicStop = nullptr;
        } else {
            m_engine->enableListenerTest(false);
            // Opens the period in which afterMicStopped holds new tests back.
            micStopTimer->start();
        }
        micTesting = false;
        retranslateTests();
        micLevelTimer->stop();
        ui->pb_volume_in->setValue(0);
        hideUnmuteHint();
    }
    ui->lb_mic_tips->setVisible(micTesting);
}

// Call after changing either flag or the language; the texts are chosen from the flags as they
// stand.
void OvAudioSettingsPage::retranslateTests()
{
    ui->pb_speaker_check->setText(speakerTesting ? tr("停止") : tr("检测扬声器"));
    ui->pb_mic_check->setText(micTesting ? tr("停止") : tr("检测麦克风"));
}

void OvAudioSettingsPage::onTimeoutOutEnergyChange()
{
    // QProgressBar ignores values outside its range, so an uncut 130 would leave the old level
    // standing; cut, it shows 100, and a negative reading shows 0.
    ui->pb_volume_out->setValue(qBound(0, m_engine->speakerPeak(), 100));
}

void OvAudioSettingsPage::onTimeoutInEnergyChange()
{
    ui->pb_volume_in->setValue(qBound(0, m_engine->micPeak(), 100));
}

void OvAudioSettingsPage::onSliderVolumeOutChange()
{
    // A send still waiting from a key press would only repeat this value, so it is cancelled. When
    // the timer itself led here, this does nothing.
    speakerVolumeSend->stop();
    m_engine->setSpeakerVolume(ui->slider_volume_out->value());
}

void OvAudioSettingsPage::onSliderVolumeInChange()
{
    micVolumeSend->stop();
    m_engine->setMicVolume(ui->slider_volume_in->value());
}

void OvAudioSettingsPage::refreshSpeakerVolume()
{
    // A change the user is still making is not overwritten by the engine's older value.
    if (ui->slider_volume_out->isSliderDown() || speakerVolumeSend->isActive())
        return;
    const int volume = m_engine->speakerVolume();
    logMessage("UI", 1, "Audio: OvAudioSettingsPage::onSpkearVolumeScalerChanged volume:%d", volume);
    // setValue emits valueChanged before it returns, so the flag has to surround the call. Without
    // it the engine's own value would start the send timer and go back to the engine.
    applyingEngineVolume = true;
    ui->slider_volume_out->setValue(volume);
    applyingEngineVolume = false;
}

void OvAudioSettingsPage::refreshMicVolume()
{
    // The same guard as for the speaker: a held handle or a waiting send means the user's value is
    // newer.
    if (ui->slider_volume_in->isSliderDown() || micVolumeSend->isActive())
        return;
    const int volume = m_engine->micVolume();
    logMessage("UI", 1, "Audio: OvAudioSettingsPage::onMicVolumeScalerChanged scaler:%f", double(volume));
    applyingEngineVolume = true;
    ui->slider_volume_in->setValue(volume);
    applyingEngineVolume = false;
}

void OvAudioSettingsPage::onAudioVolumeChanged(int audioype)
{
    logMessage("UI", 1, "Audio: %s type:%d", "OvAudioSettingsPage::onAudioVolumeChanged", audioype);
    // The value is read after a short wait rather than at once. The guards in the refresh methods
    // are checked when the timer fires, so a drag begun in between is respected as well.
    if (audioype == 0)
        QTimer::singleShot(speakerRefreshMs, this, [this] { refreshSpeakerVolume(); });
    else
        QTimer::singleShot(micRefreshMs, this, [this] { refreshMicVolume(); });
}

void OvAudioSettingsPage::onDeviceError(int type, int ordinal, int error)
{
    // A hidden page neither logs nor prompts.
    if (!isVisible())
        return;
    if (error != permissionRefused) {
        logMessage("UI", 1, "%s, local device error - device type:%d, ordinal:%d, error:%d",
                   "OvAudioSettingsPage::onDeviceError", type, ordinal, error);
        return;
    }
    if (type != microphone)
        return;
    // The test cannot go on without permission, so its button and level are reset before the
    // prompt appears. The answer comes back through onDialogClicked.
    stopMicTest();
    prompts->showDialog(MicrophonePermission, this);
}

void OvAudioSettingsPage::onDialogClicked(DialogStyle style, int sign)
{
    // Only the answer numbered 1 to this prompt opens the system's privacy page; other answers and
    // dialogs do nothing here.
    if (style == MicrophonePermission && sign == 1)
        audioPageOpener()->open(QString::fromLatin1(microphonePrivacyPage));
}

void OvAudioSettingsPage::onDeviceNameHover(const QPoint &point, const QString &text)
{
    // A coordinate below 1 is the sign that the pointer has left the name, and the bubble is
    // closed.
    if (point.x() < 1 || point.y() < 1) {
        if (deviceBubble) {
            deviceBubble->close();
            deviceBubble->deleteLater();
            deviceBubble = nullptr;
        }
        return;
    }
    // One bubble at a time: it stays as it is until a leave report has closed it.
    if (deviceBubble)
        return;
    deviceBubble = new OvBubbleWidget(text, this, 1, true);
    deviceBubble->show();
    // Half the width moves the bubble's middle to the point, then 8 pixels left and up. A bubble
    // 200 wide for the point 500, 300 goes to 392, 292.
    deviceBubble->move(point.x() - deviceBubble->width() / 2 - 8, point.y() - 8);
}

void OvAudioSettingsPage::showUnmuteHint()
{
    ui->mutecomment_btn->setIcon(QString::fromLatin1(unmuteTipHoverIcon));
    // Made when needed and reused if a hint is still open, so repeated hovering does not pile up
    // bubbles.
    if (!unmuteBubble)
        unmuteBubble = new OvBubbleWidget(QString(), this, 2, true);
    unmuteBubble->setText(tr("主持人解除本地静音时，需要本人确认"), false);
    unmuteBubble->show();
    const QPoint topLeft = ui->mutecomment_btn->mapToGlobal(QPoint(0, 0));
    // Centred above the button, its lower edge 4 pixels into it. For a button at 600, 400 that is
    // 14 wide, a bubble of 214 by 50 goes to 500, 354.
    unmuteBubble->move(topLeft.x() + ui->mutecomment_btn->width() / 2 - unmuteBubble->width() / 2,
                       topLeft.y() - unmuteBubble->height() + 4);
}

// Works with no bubble open too, as when stopMicTest calls it: then just the icon is reset.
void OvAudioSettingsPage::hideUnmuteHint()
{
    if (unmuteBubble) {
        unmuteBubble->close();
        unmuteBubble->deleteLater();
        unmuteBubble = nullptr;
    }
    ui->mutecomment_btn->setIcon(QString::fromLatin1(unmuteTipIcon));
}

bool OvAudioSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lb_audioManualSetting && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit clickMediaManual(OvMediaManualAudio);
        // The press is used up here and does not reach the label; other events and other buttons
        // go to the base class.
        return true;
    }
    return OvBasePagerWidget::eventFilter(watched, event);
}

void OvAudioSettingsPage::showEvent(QShowEvent *event)
{
    logMessage("UI", 1, "%s Enter", "OvAudioSettingsPage::showEvent");
    OvBasePagerWidget::showEvent(event);
    // Devices and mute choices may have changed while the page was hidden, so they are read afresh
    // before capture starts.
    reloadMicList();
    reloadSpeakerList();
    loadMuteDefaults();
    m_engine->startManagedCapture();
}

void OvAudioSettingsPage::hideEvent(QHideEvent *event)
{
    // Neither the ring nor the listening test may go on without a page to stop it from. Both calls
    // do nothing to a test that is not running.
    stopMicTest();
    stopSpeakerTest();
    // Only in this mode does the page end the capture; in the others it is left running when the
    // page goes.
    if (m_mode == 1)
        m_engine->stopAudioCapture();
    logMessage("UI", 1, "%s", "OvAudioSettingsPage::hideEvent");
    OvBasePagerWidget::hideEvent(event);
}

void OvAudioSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi();
        // The parts retranslateUi leaves out follow: the test buttons, the translated default
        // device in both lists and the width of the link.
        retranslateTests();
        reloadMicList();
        reloadSpeakerList();
        applyManualLinkWidth();
    }
    OvBasePagerWidget::changeEvent(event);
}

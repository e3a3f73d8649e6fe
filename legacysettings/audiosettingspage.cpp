/*
 * Builds the audio settings page and keeps its controls, the OvCache settings and the audio engine
 * in step. User actions run from the widgets to slots that call the engine or write the cache,
 * while engine signals bring back device lists, volume changes and device errors. The flags
 * m_speakerTesting and m_micTesting steer the ring test and the listening test, and a click that
 * starts one first stops the other. m_micStop and m_startAfterMicStop hold back the engine's part
 * of a new test while a listening test is still ending. Showing the page refills the lists and
 * starts capture; hiding it ends both tests and the capture.
 */
#include "audiosettingspage.h"

#include "namedwidget.h"

#include <applanguage.h>
#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <edition.h>
#include <imagebutton.h>
#include <logging.h>
#include <modalrun.h>
#include <ovaudiosettingsadaptor.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovcombobox.h>
#include <ovdialog.h>
#include <ovtoast.h>
#include <settingspageopener.h>
#include <sharingdefaults.h>
#include <windowutils.h>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr char audioStyleSheet[] = ":/stylesheet/style_settings_audio.qss";
constexpr char muteTipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char muteTipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";
constexpr char microphonePrivacyPage[] = "ms-settings:privacy-microphone";
// Both keys are used twice, to register for the cloud configuration and to match entries in
// onCloudConfigChanged, so they are shared here.
const QString showAudioSettingsKey = QStringLiteral("showAudioSettings");
const QString audioMuteDefaultKey = QStringLiteral("audioMuteDefault");
// Milliseconds between a volume notice, or the page being shown, and reading the volume back from
// the engine.
constexpr int speakerVolumeDelayMs = 100;
constexpr int micVolumeDelayMs = 150;
// Device types as the engine takes and reports them. The volumeChanged signal numbers its types
// differently, see onAudioVolumeChanged.
constexpr int microphone = 1;
constexpr int speaker = 2;
// The one error code of deviceError that leads to the permission dialog; the others are just
// logged.
constexpr int permissionRefused = 2;

// One opener shared by all pages of this class, built on first use. Replacing it through
// setSystemSettingsOpener therefore affects pages that already exist.
SettingsPageOpener &audioPageOpener()
{
    static SettingsPageOpener opener("AudioSettingsPage::onMicPermissionDialogClicked");
    return opener;
}

// Any type other than microphone gets the speaker text.
QString noDeviceText(int type)
{
    return type == microphone ? AudioSettingsPage::tr("未检测到可用麦克风，请插入后重试")
                              : AudioSettingsPage::tr("未检测到可用扬声器，请插入后重试");
}

} // namespace

// Creates and lays out the widgets and keeps plain pointers to them. The widgets belong to the
// page's object tree, so deleting the Form frees just the pointers. The static helpers build the
// parts that the speaker and microphone blocks have in common.
struct AudioSettingsPage::Form
{
    QLabel *out_title;
    QLabel *lb_speaker_tips;
    QSplitter *splitter_out;
    OvComboBox *cb_speaker;
    // The pb_ prefix covers two kinds of widget: the pb_volume_ members are level meters, the
    // pb_..._check members are push buttons.
    QProgressBar *pb_volume_out;
    QToolButton *volume_setting_l;
    QSlider *slider_volume_out;
    QToolButton *volume_setting_r;
    QPushButton *pb_speaker_check;
    QLabel *lb_mic_tips;
    QLabel *input_title;
    QSplitter *splitter_in;
    OvComboBox *cb_mic;
    QProgressBar *pb_volume_in;
    // Despite the "out" in their names, volume_setting_out_l and volume_setting_out_r flank the
    // microphone slider; the speaker row has volume_setting_l and volume_setting_r.
    QToolButton *volume_setting_out_l;
    QSlider *slider_volume_in;
    QToolButton *volume_setting_out_r;
    QCheckBox *cb_autoAdjustMicEnergy;
    QPushButton *pb_mic_check;
    QLabel *label_meeting;
    QCheckBox *checkBox_mic;
    QCheckBox *cb_echoAutoMute;
    QCheckBox *cb_mute;
    ImageButton *mutecomment_btn;
    QLabel *lb_audioManualSetting;

    // Runs inside the page's initialiser list, so it may use the page as a widget but none of the
    // page's members that are set after form. Texts are left to retranslateUi.
    explicit Form(QWidget *page)
    {
        page->setObjectName(QStringLiteral("AudioSettingsPage"));
        page->resize(682, 558);
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(21, 0, 0, 9);
        column->setSpacing(10);

        auto *outHeader = new QHBoxLayout;
        out_title = namedWidget<QLabel>(page, "out_title");
        lb_speaker_tips = namedWidget<QLabel>(page, "lb_speaker_tips");
        lb_speaker_tips->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        outHeader->addWidget(out_title);
        // The stretch pushes the tip to the right edge; the title keeps its place when the tip is
        // hidden.
        outHeader->addStretch();
        outHeader->addWidget(lb_speaker_tips);
        column->addLayout(outHeader);

        splitter_out = splitter(page, "splitter_out");
        auto *outColumn = deviceColumn(splitter_out, "out_column");
        cb_speaker = deviceBox(outColumn, "cb_speaker");
        pb_volume_out = meter(outColumn, "pb_volume_out");
        pb_volume_out->setFixedSize(526, 20);
        volumeRow(outColumn, "volume_out_row", &volume_setting_l, "volume_setting_l", &slider_volume_out,
                  "slider_volume_out", &volume_setting_r, "volume_setting_r");
        pb_speaker_check = checkButton(splitter_out, "pb_speaker_check");
        column->addWidget(splitter_out);

        lb_mic_tips = namedWidget<QLabel>(page, "lb_mic_tips");
        lb_mic_tips->setWordWrap(true);
        column->addWidget(lb_mic_tips);
        input_title = namedWidget<QLabel>(page, "input_title");
        column->addWidget(input_title);
        splitter_in = splitter(page, "splitter_in");
        auto *inColumn = deviceColumn(splitter_in, "in_column");
        cb_mic = deviceBox(inColumn, "cb_mic");
        pb_volume_in = meter(inColumn, "pb_volume_in");
        // Only the height is fixed here, so this meter takes its width from the column, which is
        // limited to 526.
        pb_volume_in->setFixedHeight(20);
        volumeRow(inColumn, "volume_in_row", &volume_setting_out_l, "volume_setting_out_l", &slider_volume_in,
                  "slider_volume_in", &volume_setting_out_r, "volume_setting_out_r");
        slider_volume_in->setPageStep(10);
        cb_autoAdjustMicEnergy = namedWidget<QCheckBox>(inColumn, "cb_autoAdjustMicEnergy");
        inColumn->layout()->addWidget(cb_autoAdjustMicEnergy);
        pb_mic_check = checkButton(splitter_in, "pb_mic_check");
        column->addWidget(splitter_in);

        label_meeting = namedWidget<QLabel>(page, "label_meeting");
        column->addWidget(label_meeting);
        checkBox_mic = namedWidget<QCheckBox>(page, "checkBox_mic");
        column->addWidget(checkBox_mic);
        cb_echoAutoMute = namedWidget<QCheckBox>(page, "cb_echoAutoMute");
        column->addWidget(cb_echoAutoMute);
        auto *muteRow = namedWidget<QWidget>(page, "mute_row");
        muteRow->setMinimumHeight(22);
        auto *muteLayout = new QHBoxLayout(muteRow);
        muteLayout->setContentsMargins(0, 0, 0, 0);
        muteLayout->setSpacing(4);
        cb_mute = namedWidget<QCheckBox>(muteRow, "cb_mute");
        mutecomment_btn = namedWidget<ImageButton>(muteRow, "mutecomment_btn");
        mutecomment_btn->setFixedSize(20, 20);
        mutecomment_btn->setIconSize(QSize(12, 12));
        mutecomment_btn->setUseSvg(true);
        mutecomment_btn->setFocusPolicy(Qt::NoFocus);
        muteLayout->addWidget(cb_mute);
        muteLayout->addWidget(mutecomment_btn);
        muteLayout->addStretch();
        column->addWidget(muteRow);
        column->addStretch();
        lb_audioManualSetting = namedWidget<QLabel>(page, "lb_audioManualSetting");
        lb_audioManualSetting->setCursor(Qt::PointingHandCursor);
        lb_audioManualSetting->setStyleSheet(QStringLiteral("color: rgb(56, 118, 255);"));
        column->addWidget(lb_audioManualSetting);
    }

    // A splitter used as a plain two-part row: the handle has no width and neither part can be
    // collapsed. The constructor also disables the handle.
    static QSplitter *splitter(QWidget *page, const char *name)
    {
        auto *split = namedWidget<QSplitter>(page, name);
        split->setOrientation(Qt::Horizontal);
        split->setHandleWidth(0);
        split->setChildrenCollapsible(false);
        return split;
    }

    // Gives the holder the vertical layout that deviceBox, meter and volumeRow reach through
    // column->layout(), so it has to be called before them.
    static QWidget *deviceColumn(QSplitter *split, const char *name)
    {
        auto *holder = namedWidget<QWidget>(split, name);
        holder->setMaximumWidth(526);
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        split->addWidget(holder);
        return holder;
    }

    static OvComboBox *deviceBox(QWidget *column, const char *name)
    {
        auto *box = namedWidget<OvComboBox>(column, name);
        box->setFixedSize(526, 32);
        // Without focus by click or Tab, the box normally fails the hasFocus test in eventFilter,
        // which is what makes the wheel pass over it without effect.
        box->setFocusPolicy(Qt::NoFocus);
        column->layout()->addWidget(box);
        return box;
    }

    static QProgressBar *meter(QWidget *column, const char *name)
    {
        auto *bar = namedWidget<QProgressBar>(column, name);
        // The same 0 to 100 scale as the peaks that the meter timers write.
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        column->layout()->addWidget(bar);
        return bar;
    }

    // Hands the three new widgets back through the pointer arguments, which must not be null. The
    // 0 to 100 range is the scale in which volumes go to and come from the engine.
    static void volumeRow(QWidget *column, const char *name, QToolButton **left, const char *leftName,
                          QSlider **slider, const char *sliderName, QToolButton **right,
                          const char *rightName)
    {
        auto *row = namedWidget<QWidget>(column, name);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        *left = namedWidget<QToolButton>(row, leftName);
        (*left)->setFixedSize(20, 20);
        (*left)->setWhatsThis(QStringLiteral("style_icon_left"));
        *slider = namedWidget<QSlider>(row, sliderName);
        (*slider)->setOrientation(Qt::Horizontal);
        (*slider)->setRange(0, 100);
        *right = namedWidget<QToolButton>(row, rightName);
        (*right)->setFixedSize(20, 20);
        (*right)->setWhatsThis(QStringLiteral("style_icon_r"));
        layout->addWidget(*left);
        // The stretch factor of 1 gives the slider all width left over by the two fixed 20 pixel
        // buttons.
        layout->addWidget(*slider, 1);
        layout->addWidget(*right);
        column->layout()->addWidget(row);
    }

    static QPushButton *checkButton(QSplitter *split, const char *name)
    {
        auto *holder = new QWidget(split);
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(16, 0, 0, 0);
        auto *button = namedWidget<QPushButton>(holder, name);
        button->setFixedSize(104, 32);
        button->setCursor(Qt::PointingHandCursor);
        layout->addWidget(button);
        // Keeps the button at the top of its holder, level with the device box, when the column
        // beside it is taller.
        layout->addStretch();
        split->addWidget(holder);
        return button;
    }

    // Sets the texts that don't depend on state, at start and on each language change. The two
    // test buttons are left to retranslateTests, since their text follows the running test. The
    // strings are looked up in the page's translation context because Form is no QObject.
    void retranslateUi() const
    {
        out_title->setText(AudioSettingsPage::tr("音频输出"));
        lb_speaker_tips->setText(AudioSettingsPage::tr("如果您无法听到声音, 请切换扬声器"));
        input_title->setText(AudioSettingsPage::tr("音频输入"));
        cb_autoAdjustMicEnergy->setText(AudioSettingsPage::tr("自动调整麦克风音量"));
        label_meeting->setText(AudioSettingsPage::tr("会议"));
        checkBox_mic->setText(AudioSettingsPage::tr("入会时麦克风静音"));
        cb_echoAutoMute->setText(AudioSettingsPage::tr("检测到回音时自动静音"));
        cb_mute->setText(AudioSettingsPage::tr("请求解除静音的权限"));
        lb_audioManualSetting->setText(AudioSettingsPage::tr("高级设置"));
        // Wrapped by the label at its laid-out width.
        lb_mic_tips->setText(AudioSettingsPage::tr("已检测到语音输入，如果无法听到自己的声音，请检测扬声器"));
        mutecomment_btn->setAccessibleName(AudioSettingsPage::tr("说明"));
    }
};

// The order matters: the form exists before anything touches a widget, and the engine is chosen
// before initMicOptions hands it the stored auto-adjust setting.
AudioSettingsPage::AudioSettingsPage(QWidget *parent, OvAudioSettingsEngine *engine)
    : BasePagerWidget(parent)
    , form(new Form(this))
    , m_engine(engine ? engine : new OvAudioSettingsAdaptor(nullptr, nullptr))
    , m_speakerMeter(new QTimer(this))
    , m_micMeter(new QTimer(this))
    , m_micStop(new QTimer(this))
{
    // Takes ownership of a passed engine as well as of the default one; a caller must not delete
    // it afterwards.
    m_engine->setParent(this);
    form->retranslateUi();
    retranslateTests();
    form->mutecomment_btn->setIcon(QLatin1String(muteTipIcon));
    setStyleSheet(readStyleSheetFile(QLatin1String(audioStyleSheet)));
    OvCloudConfigPresenter::instance()->registerInterface(this, {showAudioSettingsKey, audioMuteDefaultKey});
    // A label has no clicked signal, so eventFilter turns a left press on it into
    // clickMediaManual.
    form->lb_audioManualSetting->installEventFilter(this);

    connect(form->pb_speaker_check, &QPushButton::clicked, this, &AudioSettingsPage::onSpeakerClicked);
    connect(form->pb_mic_check, &QPushButton::clicked, this, &AudioSettingsPage::onMicClicked);
    // sliderReleased comes once, when the handle is let go, so a drag sends a single volume.
    // Moving the slider from code doesn't emit it, so volumes read from the engine aren't sent
    // back.
    connect(form->slider_volume_out, &QSlider::sliderReleased, this,
            &AudioSettingsPage::onSliderVolumeOutChange);
    connect(form->slider_volume_in, &QSlider::sliderReleased, this,
            &AudioSettingsPage::onSliderVolumeInChange);
    connect(form->cb_mute, &QCheckBox::clicked, this, &AudioSettingsPage::onMuteClicked);
    connect(m_engine, &OvAudioSettingsEngine::volumeChanged, this, &AudioSettingsPage::onAudioVolumeChanged);

    m_speakerMeter->setObjectName(QStringLiteral("speakerMeter"));
    m_speakerMeter->setInterval(meterPeriodMs);
    m_micMeter->setObjectName(QStringLiteral("micMeter"));
    m_micMeter->setInterval(meterPeriodMs);
    connect(m_speakerMeter, &QTimer::timeout, this, &AudioSettingsPage::onTimeoutOutEnergyChange);
    connect(m_micMeter, &QTimer::timeout, this, &AudioSettingsPage::onTimeoutInEnergyChange);
    m_micStop->setObjectName(QStringLiteral("micStop"));
    m_micStop->setSingleShot(true);
    m_micStop->setInterval(micStopMs);
    connect(m_micStop, &QTimer::timeout, this, [this] {
        // The slot is emptied before the start runs, because stopSpeakerTest and stopMicTest read
        // a filled slot as "the engine has not begun yet". A start left in it would make them skip
        // the engine's stop call.
        if (auto start = std::exchange(m_startAfterMicStop, nullptr))
            start();
    });

    initComboBoxes();
    initMicOptions();
    reloadAudioDefault();
    // Stored only when the user clicks, so that the cloud's default keeps applying until then.
    connect(form->checkBox_mic, &QCheckBox::clicked, this,
            [](bool checked) { OvCache::instance()->set(checked, cacheKeyMicMuteDefault()); });
    connect(m_engine, &OvAudioSettingsEngine::devicesChanged, this, &AudioSettingsPage::onDeviceChanged);
    // Handle 1 lies between the device column and the check button; disabling it keeps the user
    // from dragging the two apart.
    for (QSplitter *split : {form->splitter_out, form->splitter_in})
        split->handle(1)->setEnabled(false);
    form->mutecomment_btn->installEventFilter(new ButtonHoverWatcher(
        form->mutecomment_btn, [this] { showMuteCommentBubble(); }, [this] { hideMuteCommentBubble(); }));
    connect(m_engine, &OvAudioSettingsEngine::deviceError, this, &AudioSettingsPage::onLocalDeviceError);
}

AudioSettingsPage::~AudioSettingsPage()
{
    logMessage("UI", 1, "%s Enter", "AudioSettingsPage::~AudioSettingsPage");
    // Unregistered before the form goes, since onCloudConfigChanged writes to the form's widgets.
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    // m_bubble is a QPointer, so this is a harmless delete of null when no bubble was made or it
    // has already been destroyed.
    delete m_bubble;
    delete form;
}

void AudioSettingsPage::setSystemSettingsOpener(ISystemSettingsOpener *opener)
{
    audioPageOpener().replace(opener);
}

void AudioSettingsPage::initComboBoxes()
{
    for (OvComboBox *box : {form->cb_speaker, form->cb_mic}) {
        box->setStyle(QStyleFactory::create(QStringLiteral("windows")));
        box->setView(new QListView(box));
        // Needed for the wheel handling in eventFilter.
        box->installEventFilter(this);
        connect(box, qOverload<OvComboBox *>(&OvComboBox::onClickEmptyComboBox), this,
                &AudioSettingsPage::onClickEmptyComboBox);
    }
    // Both flags are false at this point, so the tips start hidden.
    form->lb_speaker_tips->setVisible(m_speakerTesting);
    form->lb_mic_tips->setVisible(m_micTesting);
    connect(form->cb_speaker, qOverload<int>(&QComboBox::activated), this,
            &AudioSettingsPage::onSpeakerComboActivated);
    connect(form->cb_mic, qOverload<int>(&QComboBox::activated), this,
            &AudioSettingsPage::onMicComboActivated);
}

// Loads the two options with their defaults, off for auto-adjust and on for echo muting.
// setChecked doesn't emit clicked, so the loaded values are applied and stored by explicit calls;
// the echo default thus ends up in the cache even if the user never touches the box.
void AudioSettingsPage::initMicOptions()
{
    OvCache *cache = OvCache::instance();
    const bool autoAdjust = cache->getBool(cacheKeyAutoAdjustMicEnergy(), false);
    connect(form->cb_autoAdjustMicEnergy, &QCheckBox::clicked, this,
            &AudioSettingsPage::applyAutoAdjustMicEnergy);
    form->cb_autoAdjustMicEnergy->setChecked(autoAdjust);
    applyAutoAdjustMicEnergy(autoAdjust);

    const bool echoMute = cache->getBool(cacheKeyEchoAutoMute(), true);
    connect(form->cb_echoAutoMute, &QCheckBox::clicked, this,
            [cache](bool checked) { cache->set(checked, cacheKeyEchoAutoMute()); });
    form->cb_echoAutoMute->setChecked(echoMute);
    cache->set(echoMute, cacheKeyEchoAutoMute());
}

// Used both for the user's click and for the stored value at start. While automatic adjustment is
// on, the manual microphone volume controls are disabled.
void AudioSettingsPage::applyAutoAdjustMicEnergy(bool on)
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             form->volume_setting_out_l, form->slider_volume_in, form->volume_setting_out_r})
        control->setEnabled(!on);
    OvCache *cache = OvCache::instance();
    cache->set(on, cacheKeyAutoAdjustMicEnergy());
    // Passes on what the cache now holds rather than the argument, so engine and stored setting
    // agree.
    m_engine->setAutoAdjustMic(cache->getBool(cacheKeyAutoAdjustMicEnergy(), false));
}

// Shows the stored state again without writing anything: setChecked doesn't emit clicked, and the
// handlers that store hang on clicked.
void AudioSettingsPage::reloadAudioDefault()
{
    form->checkBox_mic->setChecked(isMicMuteDefault());
    form->cb_mute->setChecked(OvCache::instance()->getBool(cacheKeyRequestUnmute(), false));
}

void AudioSettingsPage::stopTests()
{
    stopMicTest();
    stopSpeakerTest();
}

void AudioSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    // The map may hold one key, both or neither; a key that is absent leaves its control as it is.
    // Any value other than exactly "true" counts as off.
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const bool on = it.value() == QLatin1String("true");
        if (it.key() == showAudioSettingsKey)
            form->checkBox_mic->setVisible(on);
        else if (it.key() == audioMuteDefaultKey && !OvCache::instance()->contains(cacheKeyMicMuteDefault()))
            form->checkBox_mic->setChecked(on);
    }
}

// Refills a box from the engine's list. An empty list leaves the box empty and shows a toast.
// Entries keep the order of the list, which chooseDevice relies on when it sends a row number to
// the engine.
void AudioSettingsPage::fillCombo(OvComboBox *box, int type, const QList<OvAudioDevice> &devs)
{
    box->clear();
    if (devs.isEmpty()) {
        OvToast::instance()->showToast(this, noDeviceText(type));
        return;
    }
    // Row 0 is chosen when no device is in use, and the last one when several are marked. With
    // three devices of which the second is in use, current becomes 1.
    int current = 0;
    for (int i = 0; i < devs.size(); ++i) {
        const OvAudioDevice &device = devs.at(i);
        box->addItem(device.name == QLatin1String("System Default") ? tr("系统默认") : device.name,
                     QVariant::fromValue(device));
        if (device.inUse)
            current = i;
    }
    // Emits no activated signal, so refilling the list never asks the engine to switch devices.
    box->setCurrentIndex(current);
}

void AudioSettingsPage::refreshMicList()
{
    fillCombo(form->cb_mic, microphone, m_engine->devices(microphone));
}

void AudioSettingsPage::refreshSpeakerList()
{
    fillCombo(form->cb_speaker, speaker, m_engine->devices(speaker));
}

void AudioSettingsPage::chooseDevice(OvComboBox *box, int type, int index, const char *caller)
{
    logMessage("UI", 1, "Audio: %s index:%d text:%s", caller, index,
               box->itemText(index).toUtf8().constData());
    // Guards against an index with no entry, such as -1 or row 3 of a three-entry box. The log
    // line above copes with it because itemText then returns an empty string.
    if (index < 0 || index >= box->count()) {
        logMessage("UI", 1, "%s no entry %d", caller, index);
        return;
    }
    m_engine->chooseDevice(type, index);
}

void AudioSettingsPage::onSpeakerComboActivated(int index)
{
    chooseDevice(form->cb_speaker, speaker, index, "AudioSettingsPage::onSpeakerComboActivated");
}

void AudioSettingsPage::onMicComboActivated(int index)
{
    chooseDevice(form->cb_mic, microphone, index, "AudioSettingsPage::onMicComboActivated");
}

void AudioSettingsPage::onDeviceChanged(int devType, const QList<OvAudioDevice> &devs)
{
    logMessage("UI", 1, "%s devType:%d", "AudioSettingsPage::onDeviceChanged", devType);
    if (devType == microphone) {
        fillCombo(form->cb_mic, microphone, devs);
        // A changed microphone list restarts capture only for a visible page, since hideEvent has
        // stopped it for a hidden one.
        if (isVisible())
            m_engine->startAudioCapture();
    } else if (devType == speaker) {
        fillCombo(form->cb_speaker, speaker, devs);
    }
}

void AudioSettingsPage::onClickEmptyComboBox(OvComboBox *comboBox)
{
    OvToast::instance()->showToast(this, noDeviceText(comboBox == form->cb_mic ? microphone : speaker));
}

// Toggles the ring test. The listening test is stopped first, which may start m_micStop, and
// startSpeakerTest then sees that the ring has to wait.
void AudioSettingsPage::onSpeakerClicked()
{
    if (m_speakerTesting) {
        stopSpeakerTest();
    } else {
        stopMicTest();
        startSpeakerTest();
    }
    // startSpeakerTest doesn't show the tip itself, so it is brought in line with the flag here.
    form->lb_speaker_tips->setVisible(m_speakerTesting);
}

void AudioSettingsPage::onMicClicked()
{
    if (m_micTesting) {
        stopMicTest();
    } else {
        stopSpeakerTest();
        startMicTest();
    }
    form->lb_mic_tips->setVisible(m_micTesting);
}

// Runs start at once when no listening test is ending, otherwise keeps it for m_micStop's timeout.
// If the test was stopped at 0 ms and a ring is asked for at 200 ms, the ring starts at about 500
// ms. The slot holds one start; a later one replaces it.
void AudioSettingsPage::afterMicStopped(std::function<void()> start)
{
    if (m_micStop->isActive())
        m_startAfterMicStop = std::move(start);
    else
        start();
}

void AudioSettingsPage::startSpeakerTest()
{
    if (m_speakerTesting)
        return;
    m_speakerTesting = true;
    afterMicStopped([this] { m_engine->startRing(ringSoundPath()); });
    retranslateTests();
    // The meter and the button text switch right away, even if the ring itself is still waiting.
    m_speakerMeter->start();
}

// May be called with no ring test running; it then just hides the tip. For a ring dropped while
// waiting, stopRing is not called, as the engine never got the start.
void AudioSettingsPage::stopSpeakerTest()
{
    if (m_speakerTesting) {
        // A ring still waiting for the listening test's end never starts.
        if (m_startAfterMicStop)
            m_startAfterMicStop = nullptr;
        else
            m_engine->stopRing();
        m_speakerTesting = false;
        retranslateTests();
        m_speakerMeter->stop();
        form->pb_volume_out->setValue(0);
    }
    form->lb_speaker_tips->setVisible(m_speakerTesting);
}

void AudioSettingsPage::startMicTest()
{
    if (m_micTesting)
        return;
    m_micTesting = true;
    afterMicStopped([this] { m_engine->enableListenerTest(true); });
    retranslateTests();
    m_micMeter->start();
    form->pb_volume_in->setValue(0);
}

// The engine needs a moment to end the listening test: a test started meanwhile reaches the engine once
// that moment has passed, while the window goes on.
void AudioSettingsPage::stopMicTest()
{
    if (m_micTesting) {
        // A waiting start can only be this test's own, because the other test is stopped before
        // this one starts. The engine is still ending the previous run, so dropping the start is
        // enough. Stopped at 0 ms, restarted at 200 and stopped again at 300, the engine gets a
        // single stop, and the timer still ends at 500.
        if (m_startAfterMicStop) {
            m_startAfterMicStop = nullptr;
        } else {
            m_engine->enableListenerTest(false);
            // From here until the timeout, the active timer is the sign for afterMicStopped that
            // the engine is still busy ending the test.
            m_micStop->start();
        }
        m_micTesting = false;
        retranslateTests();
        m_micMeter->stop();
        form->pb_volume_in->setValue(0);
        hideMuteCommentBubble();
    }
    form->lb_mic_tips->setVisible(m_micTesting);
}

// Needed after every change of a test flag as well as after a language change, since the button
// text depends on both.
void AudioSettingsPage::retranslateTests()
{
    form->pb_speaker_check->setText(m_speakerTesting ? tr("停止") : tr("检测扬声器"));
    form->pb_mic_check->setText(m_micTesting ? tr("停止") : tr("检测麦克风"));
}

void AudioSettingsPage::onTimeoutOutEnergyChange()
{
    // QProgressBar ignores a value outside its range and would keep the previous level, so a peak
    // of 130 is cut to 100 and one of -5 raised to 0.
    form->pb_volume_out->setValue(qBound(0, m_engine->speakerPeak(), 100));
}

void AudioSettingsPage::onTimeoutInEnergyChange()
{
    form->pb_volume_in->setValue(qBound(0, m_engine->micPeak(), 100));
}

void AudioSettingsPage::onSliderVolumeOutChange()
{
    m_engine->setSpeakerVolume(form->slider_volume_out->value());
}

void AudioSettingsPage::onSliderVolumeInChange()
{
    m_engine->setMicVolume(form->slider_volume_in->value());
}

void AudioSettingsPage::onMuteClicked()
{
    const bool checked = form->cb_mute->isChecked();
    // Stored for reloadAudioDefault and passed to the engine, so the choice takes effect at once.
    OvCache::instance()->set(checked, cacheKeyRequestUnmute());
    m_engine->setUnmuteQuery(checked);
}

void AudioSettingsPage::readSpeakerVolume()
{
    const int volume = m_engine->speakerVolume();
    logMessage("UI", 1, "Audio: AudioSettingsPage::onSpkearVolumeScalerChanged volume:%d", volume);
    form->slider_volume_out->setValue(volume);
}

void AudioSettingsPage::readMicVolume()
{
    const int volume = m_engine->micVolume();
    logMessage("UI", 1, "Audio: AudioSettingsPage::onMicVolumeScalerChanged scaler:%f", double(volume));
    form->slider_volume_in->setValue(volume);
}

// Type 0 means the speaker here and any other value the microphone, unlike the device types 1 and
// 2 used elsewhere. The slider is set from a delayed read of the engine, as the signal carries no
// volume.
void AudioSettingsPage::onAudioVolumeChanged(int type)
{
    logMessage("UI", 1, "Audio: %s type:%d", "AudioSettingsPage::onAudioVolumeChanged", type);
    if (type == 0)
        QTimer::singleShot(speakerVolumeDelayMs, this, [this] { readSpeakerVolume(); });
    else
        QTimer::singleShot(micVolumeDelayMs, this, [this] { readMicVolume(); });
}

// Just a refused microphone leads to the dialog. Refusals that arrive while it is open are ignored
// through m_permissionAsked, so dialogs don't pile up.
void AudioSettingsPage::onLocalDeviceError(int type, int ordinal, int error)
{
    if (error != permissionRefused) {
        logMessage("UI", 1, "%s, local device error - device type:%d, ordinal:%d, error:%d",
                   "AudioSettingsPage::onLocalDeviceError", type, ordinal, error);
        return;
    }
    if (type != microphone || m_permissionAsked)
        return;
    // Ends a running test before the dialog opens, so that the button, tip and meter don't show a
    // test on a microphone that was refused.
    stopMicTest();
    m_permissionAsked = true;
    // The page can be destroyed while the dialog is running. The guarded pointer is then null, and
    // the function returns without touching a member or the dialog.
    QPointer<AudioSettingsPage> self(this);
    auto *dialog = new OvDialog(0, 0, this);
    dialog->setObjectName(QStringLiteral("micPermissionDialog"));
    dialog->setSubTitle(tr("允许访问您的麦克风"));
    dialog->setMessage(
        tr("当您在会议中开启麦克风时，需要开启麦克风权限；如果您未授权麦克风权限，您在会议中的发言将无法被"
           "其他参会人听见"));
    dialog->addButton(tr("取消"), 0);
    dialog->addButton(tr("前往设置"), 1);
    const QString language = currentAppLanguage();
    dialog->setFixedHeight(language == QLatin1String("en-US") || language == QLatin1String("en_US") ? 196
                                                                                                    : 176);
    dialog->moveToCenter(this);
    const int sign = ModalRun::exec(dialog);
    if (!self)
        return;
    dialog->deleteLater();
    onMicPermissionDialogClicked(sign);
}

// Clears the flag whichever button was used, so a later refusal asks again. Sign 1 is the "前往设置"
// button; anything else just closes the matter.
void AudioSettingsPage::onMicPermissionDialogClicked(int sign)
{
    m_permissionAsked = false;
    if (sign == 1)
        audioPageOpener()->open(QLatin1String(microphonePrivacyPage));
}

void AudioSettingsPage::showMuteCommentBubble()
{
    form->mutecomment_btn->setIcon(QLatin1String(muteTipHoverIcon));
    // Made on first hover and reused after that; the text is set at each showing, so it follows a
    // change of language.
    if (!m_bubble)
        m_bubble = new OvBubbleWidget(QString(), this, 2, true);
    m_bubble->setText(tr("主持人解除本地静音时，需要本人确认"), false);
    m_bubble->show();
    // Centres the bubble above the button. With the button's corner at (300, 400), a width of 20
    // and a bubble of 200 by 40, it lands at 300 + 10 - 100 = 210 and 400 - 40 = 360. The bubble's
    // size enters the sum, so the text has to be set before.
    const QPoint corner = form->mutecomment_btn->mapToGlobal(QPoint(0, 0));
    m_bubble->move(corner.x() + form->mutecomment_btn->width() / 2 - m_bubble->width() / 2,
                   corner.y() - m_bubble->height());
}

void AudioSettingsPage::hideMuteCommentBubble()
{
    if (m_bubble)
        m_bubble->hide();
    form->mutecomment_btn->setIcon(QLatin1String(muteTipIcon));
}

bool AudioSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Swallows the wheel over a device box without focus. Otherwise scrolling past it would change
    // the entry and emit activated, which switches the device.
    if (event->type() == QEvent::Wheel && (watched == form->cb_speaker || watched == form->cb_mic) &&
        !static_cast<QWidget *>(watched)->hasFocus())
        return true;
    // Other mouse buttons fall through to the base class.
    if (watched == form->lb_audioManualSetting && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit clickMediaManual(OvMediaManualAudio);
        return true;
    }
    return BasePagerWidget::eventFilter(watched, event);
}

void AudioSettingsPage::showEvent(QShowEvent *event)
{
    logMessage("UI", 1, "%s Enter", "AudioSettingsPage::showEvent");
    BasePagerWidget::showEvent(event);
    // The lists are read anew at each showing, so devices that came or went while the page was
    // hidden are picked up.
    refreshSpeakerList();
    refreshMicList();
    // The page is the context object of both timers, so a read still waiting when the page is
    // destroyed never runs.
    QTimer::singleShot(speakerVolumeDelayMs, this, [this] { readSpeakerVolume(); });
    QTimer::singleShot(micVolumeDelayMs, this, [this] { readMicVolume(); });
    m_engine->startManagedCapture();
}

// Ends whichever test is running, including one still waiting in m_startAfterMicStop, before
// capture stops; no ring or listening test can begin on a hidden page.
void AudioSettingsPage::hideEvent(QHideEvent *event)
{
    stopMicTest();
    stopSpeakerTest();
    m_engine->stopAudioCapture();
    logMessage("UI", 1, "%s", "AudioSettingsPage::hideEvent");
    BasePagerWidget::hideEvent(event);
}

void AudioSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        form->retranslateUi();
        retranslateTests();
        // The lists hold translated text too, the entry for "System Default", so they are refilled
        // and not just relabelled.
        refreshMicList();
        refreshSpeakerList();
    }
    BasePagerWidget::changeEvent(event);
}

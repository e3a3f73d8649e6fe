/*
 * Builds the camera page by hand and ties its controls to the cache, the video engine and the live
 * preview. The constructor lays out the form, loads the stored choices and passes them on; after
 * that, clicks go through small slots that hand each choice to the store helpers together with the
 * engine. Showing the page refills the camera list and starts the preview, hiding it ends the
 * preview, and device errors or an empty list stop it in between. While the digital human is on,
 * the denoise and low-light controls are cleared and locked, and they are refilled from the cache
 * when it ends.
 */
#include "videosettingspage.h"

#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovaivideomanager.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcamerachoices.h>
#include <ovcloudconfigpresenter.h>
#include <ovcombobox.h>
#include <ovcontainerwidget.h>
#include <ovslider.h>
#include <ovtoast.h>
#include <ovvideoimagechoices.h>
#include <ovvideopreview.h>
#include <ovvideosettingsadaptor.h>
#include <settingspageopener.h>
#include <sharingdefaults.h>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char videoPageStyleSheet[] = ":/stylesheet/style_settings_video.qss";
constexpr char optionTipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char optionTipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";
// A Windows settings URI that opens the camera privacy page.
constexpr char webcamPrivacyPage[] = "ms-settings:privacy-webcam";
constexpr int cameraType = 0;
constexpr int cameraRefused = 2;
constexpr int cameraTaken = 3;

// One opener serves the whole process. It is built on first use, and replacing it through
// setSystemSettingsOpener affects all instances of the page.
SettingsPageOpener &webcamSettingsOpener()
{
    static SettingsPageOpener opener("VideoSettingsPage::onDialogClicked");
    return opener;
}

// The type is tested before the cast, because the event is a QMouseEvent only when it is a mouse
// event; the short-circuit keeps the cast from running on anything else.
bool isLeftPress(QEvent *event)
{
    return event->type() == QEvent::MouseButtonPress &&
           static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
}

// Makes a child widget and gives it its object name. The names matter beyond debugging: style
// sheets can select by them, and onComboActivated compares its sender's name with
// "comboBox_lightadjust".
template <typename W> W *videoWidget(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

ImageButton *tipButton(QWidget *parent, const char *name)
{
    auto *button = videoWidget<ImageButton>(parent, name);
    button->setStyleSheet(QStringLiteral(" border: none;"));
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setFixedSize(16, 16);
    button->setUseSvg(true);
    button->setIconSize(QSize(12, 12));
    button->setIcon(QLatin1String(optionTipIcon), false);
    return button;
}

QPushButton *levelIcon(QWidget *parent, const char *name, const char *icon)
{
    auto *button = videoWidget<QPushButton>(parent, name);
    button->setStyleSheet(QStringLiteral(" border: none;"));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

// Holds plain pointers to the widgets the page works with later. The widgets belong to their Qt
// parents, so deleting the Form frees only this struct and leaves the widgets to the page's own
// destruction.
struct VideoSettingsPage::Form
{
    QWidget *frame_gl;
    QLabel *label_9;
    OvComboBox *cb_camera;
    QCheckBox *check_camera_mirror;
    QCheckBox *check_videodenoising;
    ImageButton *videoDenoiser_btn;
    QCheckBox *check_lightadjust;
    ImageButton *lightadjust_btn;
    QComboBox *comboBox_lightadjust;
    QPushButton *darkIcon;
    OvSlider *Slider_lightadjust;
    QPushButton *lightIcon;
    QLabel *label_meeting;
    QCheckBox *checkBox_video;
    QLabel *label_notice;
    QLabel *label_troubleshooting;
    QLabel *label_videoManualSetting;

    // Stacks a preview frame of fixed height above a scroll area that takes the remaining space.
    // The option rows go into the scrolled holder, so a short window scrolls the options while the
    // picture keeps its height.
    explicit Form(QWidget *page)
    {
        page->setObjectName(QStringLiteral("VideoSettingsPage"));
        page->resize(688, 518);
        auto *outer = new QVBoxLayout(page);
        outer->setObjectName(QStringLiteral("verticalLayout_3"));
        outer->setSpacing(13);
        outer->setContentsMargins(17, 10, 17, 0);
        frame_gl = videoWidget<QWidget>(page, "frame_gl");
        frame_gl->setFixedHeight(365);
        frame_gl->setAttribute(Qt::WA_StyledBackground);
        outer->addWidget(frame_gl);

        auto *widget = videoWidget<QWidget>(page, "widget");
        auto *column = new QVBoxLayout(widget);
        column->setObjectName(QStringLiteral("verticalLayout"));
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);
        auto *scrollArea = videoWidget<QScrollArea>(widget, "scrollArea");
        scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The holder follows the size of the viewport, so the geometry given to it below is only a
        // starting value.
        scrollArea->setWidgetResizable(true);
        scrollArea->setFrameShape(QFrame::NoFrame);
        auto *holder = videoWidget<QWidget>(scrollArea, "scroll_holder");
        holder->setGeometry(0, 0, 638, 308);
        auto *holderLayout = new QVBoxLayout(holder);
        holderLayout->setObjectName(QStringLiteral("verticalLayout_5"));
        holderLayout->setContentsMargins(0, 0, 0, 0);
        auto *list = new QVBoxLayout;
        list->setObjectName(QStringLiteral("verticalLayout_2"));
        list->setSpacing(10);
        holderLayout->addLayout(list);
        scrollArea->setWidget(holder);
        column->addWidget(scrollArea);
        outer->addWidget(widget, 1);

        label_9 = videoWidget<QLabel>(holder, "label_9");
        label_9->setWhatsThis(QStringLiteral("style_title"));
        list->addWidget(label_9);
        cb_camera = videoWidget<OvComboBox>(holder, "cb_camera");
        cb_camera->setFixedHeight(32);
        cb_camera->setFocusPolicy(Qt::NoFocus);
        list->addWidget(cb_camera);
        check_camera_mirror = videoWidget<QCheckBox>(holder, "check_camera_mirror");
        check_camera_mirror->setCheckable(true);
        list->addWidget(check_camera_mirror);

        auto *widget_5 = videoWidget<QWidget>(holder, "widget_5");
        auto *denoiseRow = new QHBoxLayout(widget_5);
        denoiseRow->setObjectName(QStringLiteral("horizontalLayout_3"));
        denoiseRow->setSpacing(7);
        denoiseRow->setContentsMargins(0, 0, 0, 0);
        check_videodenoising = videoWidget<QCheckBox>(widget_5, "check_videodenoising");
        check_videodenoising->setFixedHeight(24);
        videoDenoiser_btn = tipButton(widget_5, "videoDenoiser_btn");
        denoiseRow->addWidget(check_videodenoising);
        denoiseRow->addWidget(videoDenoiser_btn);
        denoiseRow->addStretch();
        list->addWidget(widget_5);

        auto *lightRow = new QHBoxLayout;
        lightRow->setObjectName(QStringLiteral("horizontalLayout_2"));
        lightRow->setSpacing(7);
        lightRow->setContentsMargins(0, 0, 0, 0);
        check_lightadjust = videoWidget<QCheckBox>(holder, "check_lightadjust");
        check_lightadjust->setFixedHeight(24);
        check_lightadjust->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        lightadjust_btn = tipButton(holder, "lightadjust_btn");
        comboBox_lightadjust = videoWidget<QComboBox>(holder, "comboBox_lightadjust");
        comboBox_lightadjust->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        comboBox_lightadjust->setMinimumSize(96, 24);
        comboBox_lightadjust->setFixedHeight(24);
        darkIcon = levelIcon(holder, "darkIcon", ":/res/SettingsPage/ToDark@2x.png");
        Slider_lightadjust = videoWidget<OvSlider>(holder, "Slider_lightadjust");
        Slider_lightadjust->setOrientation(Qt::Horizontal);
        Slider_lightadjust->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        Slider_lightadjust->setStyleSheet(QStringLiteral(
            "QSlider::groove:horizontal { border: none; }"
            "QSlider::sub-page:horizontal, QSlider::add-page:horizontal { background: rgba(0,0,0,50); "
            "border-radius: 2px; margin-top: 10px; margin-bottom: 10px; }"
            "QSlider::handle:horizontal { background: white; width: 15px; border-radius: 8px; "
            "border: 1px solid rgb(193,204,208); margin-top: 3px; margin-bottom: 3px; }"));
        lightIcon = levelIcon(holder, "lightIcon", ":/res/SettingsPage/ToLight@2x.png");
        // The element type is spelled out because the pointers have different widget types and a
        // bare braced list would not deduce a common one. The order in the list is the order in
        // the row, left to right.
        for (QWidget *part :
             std::initializer_list<QWidget *>{check_lightadjust, lightadjust_btn, comboBox_lightadjust,
                                              darkIcon, Slider_lightadjust, lightIcon})
            lightRow->addWidget(part);
        lightRow->addStretch();
        list->addLayout(lightRow);

        auto *widget_2 = videoWidget<QWidget>(holder, "widget_2");
        auto *meeting = new QVBoxLayout(widget_2);
        meeting->setObjectName(QStringLiteral("verticalLayout_6"));
        meeting->setSpacing(5);
        meeting->setContentsMargins(0, 10, 0, 20);
        label_meeting = videoWidget<QLabel>(widget_2, "label_meeting");
        label_meeting->setWhatsThis(QStringLiteral("style_title"));
        checkBox_video = videoWidget<QCheckBox>(widget_2, "checkBox_video");
        meeting->addWidget(label_meeting);
        meeting->addWidget(checkBox_video);
        list->addWidget(widget_2);

        auto *widget_3 = videoWidget<QWidget>(holder, "widget_3");
        auto *help = new QVBoxLayout(widget_3);
        help->setObjectName(QStringLiteral("verticalLayout_4"));
        help->setContentsMargins(0, 0, 0, 0);
        auto *widget_4 = videoWidget<QWidget>(widget_3, "widget_4");
        auto *helpRow = new QHBoxLayout(widget_4);
        helpRow->setObjectName(QStringLiteral("horizontalLayout"));
        helpRow->setContentsMargins(0, 0, 0, 0);
        label_notice = videoWidget<QLabel>(widget_4, "label_notice");
        label_troubleshooting = videoWidget<QLabel>(widget_4, "label_troubleshooting");
        label_troubleshooting->setCursor(Qt::PointingHandCursor);
        helpRow->addWidget(label_notice);
        helpRow->addWidget(label_troubleshooting);
        helpRow->addSpacerItem(new QSpacerItem(414, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        help->addWidget(widget_4);
        label_videoManualSetting = videoWidget<QLabel>(widget_3, "label_videoManualSetting");
        label_videoManualSetting->setCursor(Qt::PointingHandCursor);
        help->addWidget(label_videoManualSetting);
        list->addWidget(widget_3);
        // The expanding spacer takes up spare height, so the rows stay together at the top.
        list->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }

    // Form is not a QObject, so the texts are looked up through VideoSettingsPage::tr, which keeps
    // them in the page's translation context. The light mode entries are filled separately by
    // fillLightModes.
    void retranslateUi(QWidget *page) const
    {
        page->setWindowTitle(VideoSettingsPage::tr("Form"));
        label_9->setText(VideoSettingsPage::tr("视频输入"));
        check_camera_mirror->setText(VideoSettingsPage::tr("视频镜像"));
        check_videodenoising->setText(VideoSettingsPage::tr("视频降噪"));
        check_lightadjust->setText(VideoSettingsPage::tr("强弱光环境调节"));
        label_meeting->setText(VideoSettingsPage::tr("会议"));
        checkBox_video->setText(VideoSettingsPage::tr("入会时关闭摄像头"));
        label_notice->setText(VideoSettingsPage::tr("看不到视频?"));
        label_troubleshooting->setText(VideoSettingsPage::tr("点击进行故障排查"));
        label_videoManualSetting->setText(VideoSettingsPage::tr("专业调试模式"));
    }

    // Rebuilds the two entries in the current language and keeps the selection. An empty combo
    // reports index -1, which qMax turns into 0, while a selected 1 stays 1. Changing the index
    // from code does not emit activated, so onComboActivated does not run and nothing is stored.
    void fillLightModes() const
    {
        const int current = comboBox_lightadjust->currentIndex();
        comboBox_lightadjust->clear();
        comboBox_lightadjust->addItems({VideoSettingsPage::tr("自动"), VideoSettingsPage::tr("手动")});
        comboBox_lightadjust->setCurrentIndex(qMax(current, 0));
    }
};

VideoSettingsPage::VideoSettingsPage(QWidget *parent, OvVideoSettingsEngine *engine)
    : BasePagerWidget(parent)
    , form(new Form(this))
    , m_engine(engine ? engine : new OvVideoSettingsAdaptor(nullptr, nullptr, nullptr))
    , dialogFactory(nullptr)
{
    // Reparenting makes the engine a child of the page whether it was passed in or made here, so
    // it outlives the destructor's body, where the preview that uses it is torn down.
    m_engine->setParent(this);
    form->retranslateUi(this);
    setStyleSheet(loadStyleSheet(QLatin1String(videoPageStyleSheet)));
    OvCloudConfigPresenter::instance()->registerInterface(this, cameraDefaultCloudKeys(), this);
    form->label_troubleshooting->installEventFilter(this);
    form->label_videoManualSetting->installEventFilter(this);
    dialogFactory = new DialogFactory(this);

    // QWidget::setStyle takes no ownership, so each combo box gets a style object of its own,
    // parented to it and deleted with it.
    for (QComboBox *combo : {static_cast<QComboBox *>(form->cb_camera), form->comboBox_lightadjust}) {
        QStyle *plain = QStyleFactory::create(QStringLiteral("windows"));
        plain->setParent(combo);
        combo->setStyle(plain);
        combo->setView(new QListView(combo));
    }
    connect(m_engine, &OvVideoSettingsEngine::camerasChanged, this, &VideoSettingsPage::updateDevicesList);
    connect(form->cb_camera, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VideoSettingsPage::onCameraSelected);

    // The preview is given both the frame and the engine, so it can be made only after these
    // exist; the destructor drops it while both are still there.
    preview = std::make_unique<OvVideoPreview>(this, form->frame_gl, m_engine, true);
    form->frame_gl->installEventFilter(this);
    installEventFilter(this);

    // The mirror box, like the others here, is wired to clicked, which setChecked does not emit.
    // Loading a stored value therefore neither writes it back nor announces it.
    form->check_camera_mirror->setChecked(OvCache::instance()->getBool(cacheKeyVideoMirror(), false));
    connect(form->check_camera_mirror, &QCheckBox::clicked, this, &VideoSettingsPage::onMirrorClicked);

    setupVideoOptions();

    form->checkBox_video->setChecked(isCameraMuteDefault());
    storeCameraDefaultOnClick(form->checkBox_video);
    form->cb_camera->setMaxVisibleItems(3);
    form->cb_camera->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    OvAIVideoManager *aiVideo = OvAIVideoManager::instance();
    aiVideo->onCanUseVideoVirtualBackground(m_engine->aiVideoCanUse());
    connect(m_engine, &OvVideoSettingsEngine::deviceError, this, &VideoSettingsPage::onDeviceError);
    connect(aiVideo, &OvAIVideoManager::onDigitalHumaStateChanged, this,
            &VideoSettingsPage::onDigitalHumaStateChanged);
    // Runs after setupVideoOptions so that the current digital human state has the last word. If
    // it is on, the choices just passed to the engine are suspended again; if not, they are
    // applied a second time from the cache.
    onDigitalHumaStateChanged(aiVideo->isDigitalHumanAvailable());
    connect(form->cb_camera, qOverload<>(&OvComboBox::onClickEmptyComboBox), this,
            &VideoSettingsPage::onClickEmptyComboBox);
}

// Unregisters first, so that no cloud configuration reaches a page being taken apart. The tips are
// guarded pointers, and deleting one that is null or already gone does nothing. The preview goes
// before the form, while the engine and the frame, both children of the page, still exist; Qt
// deletes those children after this body has finished.
VideoSettingsPage::~VideoSettingsPage()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    delete deviceTip;
    delete optionTip;
    preview.reset();
    delete form;
}

void VideoSettingsPage::setSystemSettingsOpener(ISystemSettingsOpener *opener)
{
    webcamSettingsOpener().replace(opener);
}

// Connects the denoise and low-light controls and loads their stored values. Since setChecked does
// not emit clicked, the matching slot is called directly after it, so that the engine and the
// dependent widgets follow the loaded value as they would follow a click.
void VideoSettingsPage::setupVideoOptions()
{
    form->videoDenoiser_btn->installEventFilter(new ButtonHoverWatcher(
        form->videoDenoiser_btn, [this] { showOptionTip(Tip::Denoise); },
        [this] { hideOptionTip(Tip::Denoise); }));
    form->lightadjust_btn->installEventFilter(new ButtonHoverWatcher(
        form->lightadjust_btn, [this] { showOptionTip(Tip::LowLight); },
        [this] { hideOptionTip(Tip::LowLight); }));

    OvCache *cache = OvCache::instance();
    const bool denoise = storedDenoiseChoice().enabled;
    connect(form->check_videodenoising, &QCheckBox::clicked, this, &VideoSettingsPage::setDenoiseEnabled);
    form->check_videodenoising->setChecked(denoise);
    setDenoiseEnabled(denoise);

    // The dependent controls start hidden, and setLowLightEnabled below shows the ones that fit
    // the stored switch and mode.
    form->comboBox_lightadjust->hide();
    setLevelWidgetsVisible(false);
    const bool lowLight = cache->getBool(cacheKeyVideoLightAdjustSwitch(), false);
    connect(form->check_lightadjust, &QCheckBox::clicked, this, &VideoSettingsPage::setLowLightEnabled);
    form->check_lightadjust->setChecked(lowLight);
    setLowLightEnabled(lowLight);

    form->fillLightModes();
    connect(form->comboBox_lightadjust, qOverload<int>(&QComboBox::activated), this,
            &VideoSettingsPage::onComboActivated);
    // Keeps a stored index within the two entries: 5 becomes 1 and -3 becomes 0. The combo must be
    // filled before this, as an index cannot be selected in an empty list.
    form->comboBox_lightadjust->setCurrentIndex(qBound(0, cache->getInt32(cacheKeyVideoLightAdjust(), 0), 1));

    // The range is set before the value so that the slider clamps what the cache holds: a stored
    // 140 becomes 100.
    form->Slider_lightadjust->setRange(0, 100);
    connect(form->Slider_lightadjust, &QSlider::valueChanged, this,
            &VideoSettingsPage::onLightAdjustSliderChange);
    form->Slider_lightadjust->setValue(
        cache->getInt32(cacheKeyVideoLightAdjustLevel(), defaultVideoLightLevel));
    // Writes back the value the slider accepted. This cannot be left to the slot, because
    // valueChanged is not emitted when the new value equals the one already held, for instance a
    // stored 0 on a fresh slider.
    cache->set(qint32(form->Slider_lightadjust->value()), cacheKeyVideoLightAdjustLevel());
    applyLowLightEnhance();
}

void VideoSettingsPage::setDenoiseEnabled(bool on)
{
    storeDenoise(m_engine, on);
}

// Stores the switch, then shows what belongs to it. When off, everything is hidden; when on with
// mode 0, only the mode combo appears; when on with mode 1, the slider and its two icons join it.
// The mode comes from the stored choice and not from the combo, which is still empty when
// setupVideoOptions makes its first call.
void VideoSettingsPage::setLowLightEnabled(bool on)
{
    storeLowLightSwitch(m_engine, on);
    form->comboBox_lightadjust->setVisible(on);
    setLevelWidgetsVisible(on && storedLowLightChoice().mode != 0);
}

void VideoSettingsPage::setLevelWidgetsVisible(bool visible)
{
    for (QWidget *part :
         std::initializer_list<QWidget *>{form->Slider_lightadjust, form->darkIcon, form->lightIcon})
        part->setVisible(visible);
}

// Acts only when the signal comes from the light mode combo. A direct call from outside a signal
// has no sender and returns without effect. Index 0 is the automatic mode and hides the level
// slider; index 1 is the manual mode and shows it.
void VideoSettingsPage::onComboActivated(int index)
{
    if (!sender() || sender()->objectName() != QLatin1String("comboBox_lightadjust"))
        return;
    setLevelWidgetsVisible(index != 0);
    storeLowLightMode(m_engine, index);
}

void VideoSettingsPage::onLightAdjustSliderChange(int value)
{
    storeLowLightLevel(m_engine, value);
}

void VideoSettingsPage::applyLowLightEnhance()
{
    sendStoredLowLight(m_engine);
}

// The cache is written before the signal goes out, so a receiver that reads the setting there
// finds the new value.
void VideoSettingsPage::onMirrorClicked(bool checked)
{
    OvCache::instance()->set(checked, cacheKeyVideoMirror());
    emit isFlip(checked);
}

// Switches the image options between locked and restored. Unticking the boxes with setChecked does
// not emit clicked, so the slots that store a choice do not run and the cache keeps what the user
// picked. When the state ends, both choices are read from there, shown and passed through the same
// slots as a click.
void VideoSettingsPage::onDigitalHumaStateChanged(bool enabled)
{
    form->check_videodenoising->setEnabled(!enabled);
    form->check_lightadjust->setEnabled(!enabled);
    form->videoDenoiser_btn->setVisible(!enabled);
    form->lightadjust_btn->setVisible(!enabled);
    if (enabled) {
        // The digital human takes over the picture; the stored choices wait for its end.
        form->check_videodenoising->setChecked(false);
        form->check_lightadjust->setChecked(false);
        form->comboBox_lightadjust->hide();
        setLevelWidgetsVisible(false);
        suspendImageChoices(m_engine);
        return;
    }
    OvCache *cache = OvCache::instance();
    const bool denoise = storedDenoiseChoice().enabled;
    form->check_videodenoising->setChecked(denoise);
    setDenoiseEnabled(denoise);
    const bool lowLight = cache->getBool(cacheKeyVideoLightAdjustSwitch(), false);
    form->check_lightadjust->setChecked(lowLight);
    setLowLightEnabled(lowLight);
}

void VideoSettingsPage::reloadVideoDefault()
{
    form->checkBox_video->setChecked(isCameraMuteDefault());
}

void VideoSettingsPage::onCloudConfigChanged(QMap<QString, QString> values)
{
    applyCameraDefaultCloudConfig(form->checkBox_video, values);
}

// Refills the camera list from the engine, on each show and whenever the cameras change. The
// selection slot is disconnected meanwhile, because clearing, inserting and setting the index all
// change the current index and would choose cameras the user never picked. With no cameras the
// slot stays disconnected, and the next non-empty list connects it again; disconnecting first also
// keeps the connection single.
void VideoSettingsPage::updateDevicesList()
{
    disconnect(form->cb_camera, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &VideoSettingsPage::onCameraSelected);
    const QList<OvVideoCamera> cameras = m_engine->cameras();
    form->cb_camera->clear();
    if (cameras.isEmpty()) {
        showToastLater(tr("未检测到可用摄像头，请插入后重试"));
        // The preview is stopped before its cell is released, so that drawing ends before the cell
        // goes back to the pool.
        preview->stop();
        preview->release();
        return;
    }
    // The selected camera is put in front and the others keep their order: with A, B and C, where
    // B is selected, the list becomes B, A, C. Index 0 then shows the camera in use.
    for (const OvVideoCamera &camera : cameras) {
        if (camera.isSelected)
            form->cb_camera->insertItem(0, camera.devName, QVariant::fromValue(camera));
        else
            form->cb_camera->addItem(camera.devName, QVariant::fromValue(camera));
    }
    form->cb_camera->setCurrentIndex(0);
    connect(form->cb_camera, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VideoSettingsPage::onCameraSelected);
}

void VideoSettingsPage::onCameraSelected()
{
    // With no current entry the data is an invalid QVariant, which cannot be converted, so nothing
    // is chosen.
    const QVariant data = form->cb_camera->currentData();
    if (!data.canConvert<OvVideoCamera>())
        return;
    chooseCamera(m_engine, data.value<OvVideoCamera>());
}

void VideoSettingsPage::onClickEmptyComboBox()
{
    OvToast::instance()->showToast(form->frame_gl, tr("未检测到可用摄像头，请插入后重试"), 0, QString(),
                                   false);
}

// Shows the toast after a short delay. The page is the timer's context, so destroying the page
// cancels it. The container of the frame is looked up when the timer fires, not when the toast is
// requested, so the one hidden is whichever is there by then.
void VideoSettingsPage::showToastLater(const QString &text)
{
    QTimer::singleShot(toastDelayMs, this, [this, text] {
        if (OvContainerWidget *carrier = OvContainerWidget::containerOf(form->frame_gl))
            carrier->hide();
        OvToast::instance()->showToast(form->frame_gl, text, 0, QString(), false);
    });
}

// Errors that arrive while the page is hidden are dropped. A refused camera brings up the
// permission prompt, whose answer comes back through onDialogClicked, and leaves the preview
// alone; a camera in use elsewhere also stops the preview and returns its cell. Other codes are
// only logged.
void VideoSettingsPage::onDeviceError(int type, int ordinal, int error)
{
    // Microphone and speaker errors are the audio page's.
    if (!isVisible() || type != cameraType)
        return;
    if (error == cameraRefused) {
        dialogFactory->showDialog(CameraPermission, this);
    } else if (error == cameraTaken) {
        showToastLater(tr("摄像头已被其他应用占用，请先关闭其他应用的摄像头"));
        preview->stop();
        preview->release();
    } else {
        logMessage("UI", 1, "%s ignored camera error %d of device %d", "VideoSettingsPage::onDeviceError",
                   error, ordinal);
    }
}

// Only button 1 of the camera permission prompt opens the system settings; other buttons and
// dialogs are ignored.
void VideoSettingsPage::onDialogClicked(DialogStyle style, int sign)
{
    if (style == CameraPermission && sign == 1)
        webcamSettingsOpener()->open(QLatin1String(webcamPrivacyPage));
}

// Both hover buttons share one bubble, and the text is set on each call, so it follows the current
// language.
void VideoSettingsPage::showOptionTip(Tip tip)
{
    ImageButton *button = tip == Tip::Denoise ? form->videoDenoiser_btn : form->lightadjust_btn;
    button->setIcon(QLatin1String(optionTipHoverIcon), false);
    if (!optionTip)
        optionTip = new OvBubbleWidget(QString(), this, 2, true);
    optionTip->setText(tip == Tip::Denoise ? tr("实时降低视频画面噪声，使画面更清晰")
                                           : tr("在会议场景光照不足或过强时，改善视频体验"),
                       false);
    // Shown before it is measured, since Qt may settle a widget's size only on showing. The bubble
    // is then centred above the button in global coordinates: for a button at (200, 300) that is
    // 16 wide and a bubble of 120 by 40, it lands at 200 + 8 - 60 = 148 and 300 - 40 = 260.
    optionTip->show();
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    optionTip->move(corner.x() + button->width() / 2 - optionTip->width() / 2,
                    corner.y() - optionTip->height());
}

void VideoSettingsPage::hideOptionTip(Tip tip)
{
    if (optionTip) {
        // Deletion is deferred to the event loop, as this runs from an event handler. The pointer
        // is cleared at once because a guarded pointer becomes null only on the actual deletion,
        // and a quick second hover would otherwise reuse a bubble about to vanish.
        optionTip->hide();
        optionTip->deleteLater();
        optionTip = nullptr;
    }
    ImageButton *button = tip == Tip::Denoise ? form->videoDenoiser_btn : form->lightadjust_btn;
    button->setIcon(QLatin1String(optionTipIcon), false);
}

// Opened by pressing the troubleshooting label and closed when the mouse leaves it; further
// presses in between reuse the same bubble. The 8 added to the vertical position lets it overlap
// the top of the label: a label at 500 and a bubble 120 high give 388.
void VideoSettingsPage::showDeviceTip()
{
    if (!deviceTip)
        deviceTip = new OvBubbleWidget(QString(), this, 2, true);
    deviceTip->setText(QStringList{tr("● 请确认你的摄像头已接通并开启。"),
                                   tr("● 检查视频选项以使用正确的网络摄像头。"),
                                   tr("● 请确认其他程序没有占用你的摄像头。"),
                                   tr("● 请换一个USB口连接你的摄像头。"), tr("● 重启你的电脑。")}
                           .join(QLatin1Char('\n')),
                       false);
    deviceTip->show();
    QLabel *label = form->label_troubleshooting;
    const QPoint corner = label->mapToGlobal(QPoint(0, 0));
    deviceTip->move(corner.x() + label->width() / 2 - deviceTip->width() / 2,
                    corner.y() - deviceTip->height() + 8);
}

void VideoSettingsPage::hideDeviceTip()
{
    if (!deviceTip)
        return;
    deviceTip->close();
    deviceTip->deleteLater();
    deviceTip = nullptr;
}

// Makes the two labels act as links, since a QLabel has no clicked signal. Returning true consumes
// the event, so the label itself does not see it; whatever is not handled here goes on to the base
// class.
bool VideoSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form->label_troubleshooting) {
        if (isLeftPress(event)) {
            showDeviceTip();
            return true;
        }
        if (event->type() == QEvent::Leave) {
            hideDeviceTip();
            return true;
        }
    } else if (watched == form->label_videoManualSetting && isLeftPress(event)) {
        emit clickMediaManual(OvMediaManualVideo);
        return true;
    }
    return BasePagerWidget::eventFilter(watched, event);
}

void VideoSettingsPage::moveEvent(QMoveEvent *event)
{
    BasePagerWidget::moveEvent(event);
    // The container holding the frame does not have to exist, for example after the cell has been
    // released, so the pointer is checked before its geometry is refreshed.
    if (OvContainerWidget *carrier = OvContainerWidget::containerOf(form->frame_gl))
        carrier->refreshGeometry();
}

void VideoSettingsPage::showEvent(QShowEvent *event)
{
    BasePagerWidget::showEvent(event);
    // The list is refilled before the count is tested, so the preview starts only if a camera is
    // present now. The mirror box is read again because the cached value may have changed while
    // the page was hidden.
    updateDevicesList();
    form->check_camera_mirror->setChecked(OvCache::instance()->getBool(cacheKeyVideoMirror(), false));
    if (form->cb_camera->count() > 0)
        preview->start();
    // A second after showing, the stored low-light options go to the engine again; the user's level stays as
    // it is.
    QTimer::singleShot(lowLightReapplyMs, this, &VideoSettingsPage::applyLowLightEnhance);
}

void VideoSettingsPage::hideEvent(QHideEvent *event)
{
    // Ends the preview on every hide; showEvent starts it again.
    preview->end();
    BasePagerWidget::hideEvent(event);
}

void VideoSettingsPage::changeEvent(QEvent *event)
{
    // Labels can be given new texts in place, but the combo's entries have to be rebuilt, which
    // fillLightModes does without losing the selection.
    if (event->type() == QEvent::LanguageChange) {
        form->retranslateUi(this);
        form->fillLightModes();
    }
    BasePagerWidget::changeEvent(event);
}

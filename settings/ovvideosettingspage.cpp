/*
 * Shows the camera settings: a live preview, the camera list, mirroring, denoising, low-light
 * adjustment and the camera-off default for joining. Widgets are built in code and filled from
 * stored values; a user's change is stored and passed to the engine, whose signals come back as
 * list, preview and error updates. Showing the page refreshes the list and then starts the
 * preview, and hiding it ends the preview. Restoring a check box from code does not emit clicked,
 * so the image options are sent explicitly afterwards. While the digital human state is on, those
 * options are cleared and locked.
 */
#include "ovvideosettingspage.h"

#include "ovcamerachoices.h"
#include "ovvideoimagechoices.h"
#include "ovvideopreview.h"
#include "settingspageopener.h"

#include <applanguage.h>
#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovaivideomanager.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovcontainerwidget.h>
#include <ovlineeditdropbox.h>
#include <ovslider.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <sharingdefaults.h>
#include <svgcheckbox.h>

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char videoStyleSheet[] = ":/stylesheet/newSettings/style_new_settings_video.qss";
constexpr char videoTipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char videoTipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";
// This is a Windows settings address, opened from onDialogClicked when the permission dialog
// reports sign 1.
constexpr char cameraPrivacyPage[] = "ms-settings:privacy-webcam";
constexpr int cameraDevice = 0;
// These are the camera error codes onDeviceError answers with a message of their own; any other
// code is just logged.
constexpr int noCamera = 1;
constexpr int cameraPermissionRefused = 2;
constexpr int cameraOccupied = 3;

SettingsPageOpener &videoPageOpener()
{
    // A function-local static is built on first use and shared by all pages, so replacing the
    // opener affects every instance.
    static SettingsPageOpener opener("OvVideoSettingsPage::onDialogClicked");
    return opener;
}

bool videoPageInEnglish()
{
    // The match is exact: any other language code, even another English one, gets the non-English
    // widths.
    return currentAppLanguage() == QLatin1String("en_US");
}

bool isVideoPageLeftPress(QEvent *event)
{
    // The type is tested first, because the cast to QMouseEvent is valid only for a mouse event.
    return event->type() == QEvent::MouseButtonPress &&
           static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
}
} // namespace

namespace Ui {

// The page's widgets, built in code under the names the style sheet and the tests address.
class OvVideoSettingsPage
{
public:
    // These pointers own nothing: the widgets belong to their Qt parents, so deleting this object
    // leaves them to be destroyed with the page.
    QVBoxLayout *verticalLayout_3;
    QFrame *frame_gl;
    QLabel *cameraPlaceholder;
    QLabel *label_9;
    OvLineEditDropBox *ovcb_camera;
    SvgCheckBox *check_camera_mirror;
    QWidget *widget_home;
    SvgCheckBox *check_videodenoising;
    ImageButton *videoDenoiser_btn;
    SvgCheckBox *check_lightadjust;
    ImageButton *lightadjust_btn;
    OvLineEditDropBox *comboBox_lightadjust;
    QPushButton *darkIcon;
    OvSlider *Slider_lightadjust;
    QPushButton *lightIcon;
    QLabel *label_meeting;
    SvgCheckBox *checkBox_video;
    QLabel *label_notice;
    QLabel *label_troubleshooting;
    QLabel *label_videoManualSetting;

    // Meant to run once on a page that has no layout yet. Parents and their layouts are made
    // before the children that go into them, and the texts come last.
    void setupUi(QWidget *page)
    {
        page->setWindowTitle(QStringLiteral("Form"));
        // Equal minimum and maximum fix the width at 500. The side margins of 24 leave 500 - 48 =
        // 452, just enough for the preview frame of 450.
        page->setMinimumWidth(500);
        page->setMaximumWidth(500);
        verticalLayout_3 = new QVBoxLayout(page);
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(24, 0, 24, 0);

        frame_gl = new QFrame(page);
        frame_gl->setObjectName(QStringLiteral("frame_gl"));
        frame_gl->setFixedSize(450, 254);
        auto *gridLayout = new QGridLayout(frame_gl);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        cameraPlaceholder = new QLabel(frame_gl);
        cameraPlaceholder->setObjectName(QStringLiteral("cameraPlaceholder"));
        cameraPlaceholder->setFixedSize(62, 54);
        gridLayout->addWidget(cameraPlaceholder, 0, 0, Qt::AlignCenter);
        verticalLayout_3->addWidget(frame_gl);

        auto *widget = new QWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setMinimumHeight(500);
        auto *verticalLayout_7 = new QVBoxLayout(widget);
        verticalLayout_7->setSpacing(12);
        verticalLayout_7->setContentsMargins(0, 24, 0, 0);
        auto *scrollArea = new QScrollArea(widget);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        // With both bars off the holder can still be scrolled by wheel, and the resizable flag
        // below makes it follow the viewport's width.
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setWidgetResizable(true);
        scrollArea->setFrameShape(QFrame::NoFrame);
        auto *scroll_holder = new QWidget(scrollArea);
        scroll_holder->setObjectName(QStringLiteral("scroll_holder"));
        auto *verticalLayout_2 = new QVBoxLayout(scroll_holder);
        verticalLayout_2->setSpacing(12);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        scrollArea->setWidget(scroll_holder);
        verticalLayout_7->addWidget(scrollArea);
        verticalLayout_3->addWidget(widget);

        label_9 = title(scroll_holder, "label_9");
        verticalLayout_2->addWidget(label_9);
        ovcb_camera = new OvLineEditDropBox(scroll_holder);
        ovcb_camera->setObjectName(QStringLiteral("ovcb_camera"));
        ovcb_camera->setFixedHeight(32);
        verticalLayout_2->addWidget(ovcb_camera);
        check_camera_mirror = checkBox(scroll_holder, "check_camera_mirror");
        check_camera_mirror->setCheckable(true);
        verticalLayout_2->addWidget(check_camera_mirror);

        widget_home = new QWidget(scroll_holder);
        widget_home->setObjectName(QStringLiteral("widget_home"));
        widget_home->setMinimumHeight(200);
        // A style sheet set here reaches the descendants too, so it styles the low-light slider
        // further down.
        widget_home->setStyleSheet(QStringLiteral(
            "QSlider::groove:horizontal{border:none;}"
            "QSlider::sub-page:horizontal,QSlider::add-page:horizontal{background:rgba(0,0,0,50);"
            "border-radius:2px;margin-top:10px;margin-bottom:10px;}"
            "QSlider::handle:horizontal{background:white;width:15px;border-radius:8px;"
            "border:1px solid rgb(193,204,208);margin-top:3px;margin-bottom:3px;}"));
        // This layout has to exist before the first row() call, since row() adds its widget
        // through parent->layout().
        auto *verticalLayout = new QVBoxLayout(widget_home);
        verticalLayout->setSpacing(12);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout_2->addWidget(widget_home);

        QHBoxLayout *denoiseRow = row(widget_home, "widget_5", 4);
        check_videodenoising = checkBox(denoiseRow->parentWidget(), "check_videodenoising");
        videoDenoiser_btn = infoIcon(denoiseRow->parentWidget(), "videoDenoiser_btn");
        denoiseRow->addWidget(check_videodenoising);
        denoiseRow->addWidget(videoDenoiser_btn);
        denoiseRow->addStretch();

        QHBoxLayout *lightRow = row(widget_home, "widget_9", 10);
        lightRow->parentWidget()->setFixedHeight(32);
        // The limit is the sum of the row's parts: 138 for the switch, 10 spacing, 120 for the
        // mode box, 10 spacing and at most 170 for the level group make 448.
        lightRow->parentWidget()->setMaximumWidth(448);
        auto *widget_6 = new QWidget(lightRow->parentWidget());
        widget_6->setObjectName(QStringLiteral("widget_6"));
        // The width is the check box of 120, the spacing of 4 and the info icon of 14.
        widget_6->setFixedWidth(138);
        auto *switchRow = new QHBoxLayout(widget_6);
        switchRow->setContentsMargins(0, 0, 0, 0);
        switchRow->setSpacing(4);
        check_lightadjust = checkBox(widget_6, "check_lightadjust");
        check_lightadjust->setFixedWidth(120);
        lightadjust_btn = infoIcon(widget_6, "lightadjust_btn");
        switchRow->addWidget(check_lightadjust);
        switchRow->addWidget(lightadjust_btn);
        lightRow->addWidget(widget_6);
        comboBox_lightadjust = new OvLineEditDropBox(lightRow->parentWidget());
        // onComboActivated compares the sender's object name with this string, so renaming it here
        // alone would make mode choices be ignored.
        comboBox_lightadjust->setObjectName(QStringLiteral("comboBox_lightadjust"));
        comboBox_lightadjust->setFixedSize(120, 32);
        lightRow->addWidget(comboBox_lightadjust);
        auto *widget_7 = new QWidget(lightRow->parentWidget());
        widget_7->setObjectName(QStringLiteral("widget_7"));
        widget_7->setMaximumWidth(170);
        auto *levelRow = new QHBoxLayout(widget_7);
        levelRow->setContentsMargins(0, 0, 0, 0);
        levelRow->setSpacing(6);
        darkIcon = levelIcon(widget_7, "darkIcon", ":/res/SettingsPage/ToDark@2x.png");
        Slider_lightadjust = new OvSlider(widget_7);
        Slider_lightadjust->setObjectName(QStringLiteral("Slider_lightadjust"));
        Slider_lightadjust->setOrientation(Qt::Horizontal);
        Slider_lightadjust->setFixedSize(128, 24);
        lightIcon = levelIcon(widget_7, "lightIcon", ":/res/SettingsPage/ToLight@2x.png");
        levelRow->addWidget(darkIcon);
        levelRow->addWidget(Slider_lightadjust);
        levelRow->addWidget(lightIcon);
        lightRow->addWidget(widget_7);
        lightRow->addStretch();

        auto *widget_8 = new QWidget(widget_home);
        widget_8->setObjectName(QStringLiteral("widget_8"));
        auto *meetingTitle = new QVBoxLayout(widget_8);
        meetingTitle->setContentsMargins(0, 20, 0, 0);
        label_meeting = title(widget_8, "label_meeting");
        meetingTitle->addWidget(label_meeting);
        verticalLayout->addWidget(widget_8);

        QHBoxLayout *joinRow = row(widget_home, "widget_4", 8);
        checkBox_video = checkBox(joinRow->parentWidget(), "checkBox_video");
        label_notice = new QLabel(joinRow->parentWidget());
        label_notice->setObjectName(QStringLiteral("label_notice"));
        label_troubleshooting = new QLabel(joinRow->parentWidget());
        label_troubleshooting->setObjectName(QStringLiteral("label_troubleshooting"));
        label_troubleshooting->setCursor(Qt::PointingHandCursor);
        joinRow->addWidget(checkBox_video);
        joinRow->addStretch();
        joinRow->addWidget(label_notice);
        joinRow->addWidget(label_troubleshooting);

        auto *widget_3 = new QWidget(widget_home);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        auto *manualRow = new QHBoxLayout(widget_3);
        manualRow->setContentsMargins(0, 12, 0, 0);
        label_videoManualSetting = new QLabel(widget_3);
        label_videoManualSetting->setObjectName(QStringLiteral("label_videoManualSetting"));
        label_videoManualSetting->setCursor(Qt::PointingHandCursor);
        manualRow->addWidget(label_videoManualSetting);
        manualRow->addStretch();
        verticalLayout->addWidget(widget_3);
        verticalLayout->addStretch();

        auto *widget_2 = new QWidget(scroll_holder);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        auto *bottom = new QVBoxLayout(widget_2);
        bottom->setContentsMargins(0, 10, 0, 20);
        verticalLayout_2->addWidget(widget_2);
        verticalLayout_2->addStretch();
        // This comes last because it touches widgets from every section built above.
        retranslateUi();
    }

    // Sets the page's fixed texts again for the current language. It runs at the end of setupUi
    // and on each language change, so it must change texts only and create nothing.
    void retranslateUi()
    {
        label_9->setText(QApplication::translate("OvVideoSettingsPage", "视频输入"));
        check_camera_mirror->setText(QApplication::translate("OvVideoSettingsPage", "视频镜像"));
        check_videodenoising->setText(QApplication::translate("OvVideoSettingsPage", "视频降噪"));
        check_lightadjust->setText(QApplication::translate("OvVideoSettingsPage", "强弱光环境调节"));
        label_meeting->setText(QApplication::translate("OvVideoSettingsPage", "会议"));
        checkBox_video->setText(QApplication::translate("OvVideoSettingsPage", "入会时关闭摄像头"));
        label_notice->setText(QApplication::translate("OvVideoSettingsPage", "看不到视频?"));
        label_troubleshooting->setText(QApplication::translate("OvVideoSettingsPage", "故障排查"));
        label_videoManualSetting->setText(QApplication::translate("OvVideoSettingsPage", "高级设置"));
        frame_gl->setAccessibleName(QApplication::translate("OvVideoSettingsPage", "视频预览"));
        // The accessible names are copied from visible texts, so they have to be set after those
        // texts are translated.
        ovcb_camera->setAccessibleName(label_9->text());
        comboBox_lightadjust->setAccessibleName(check_lightadjust->text());
        Slider_lightadjust->setAccessibleName(check_lightadjust->text());
        const QString hint = QApplication::translate("OvVideoSettingsPage", "说明");
        for (ImageButton *icon : {videoDenoiser_btn, lightadjust_btn}) {
            icon->setToolTip(hint);
            icon->setAccessibleName(hint);
        }
        const QString darker = QApplication::translate("OvVideoSettingsPage", "暗");
        const QString lighter = QApplication::translate("OvVideoSettingsPage", "亮");
        darkIcon->setToolTip(darker);
        darkIcon->setAccessibleName(darker);
        lightIcon->setToolTip(lighter);
        lightIcon->setAccessibleName(lighter);
    }

private:
    static QLabel *title(QWidget *parent, const char *name)
    {
        auto *label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        label->setWhatsThis(QStringLiteral("style_title"));
        return label;
    }

    // Adds a named child widget with a horizontal layout to the parent's existing layout and
    // returns that layout. Callers get the widget back through parentWidget() and use it as the
    // parent of the row's contents.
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

    static SvgCheckBox *checkBox(QWidget *parent, const char *name)
    {
        auto *box = new SvgCheckBox(parent);
        box->setObjectName(QLatin1String(name));
        box->setIconSize(QSize(14, 14));
        return box;
    }

    static ImageButton *infoIcon(QWidget *parent, const char *name)
    {
        auto *icon = new ImageButton(parent);
        icon->setObjectName(QLatin1String(name));
        icon->setFixedSize(14, 14);
        icon->setIconSize(QSize(14, 14));
        icon->setStyleSheet(QStringLiteral(" border: none;"));
        icon->setUseSvg(true);
        // The icon starts in its plain form; the hover callbacks in initImageOptions swap it for
        // the highlighted one and back.
        icon->setIcon(QString::fromLatin1(videoTipIcon));
        return icon;
    }

    static QPushButton *levelIcon(QWidget *parent, const char *name, const char *icon)
    {
        auto *button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(16, 16);
        button->setStyleSheet(QStringLiteral(" border: none;"));
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setIconSize(QSize(14, 14));
        // The icons only mark the two ends of the slider and no click is connected to them, so
        // they stay out of the tab order.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }
};

} // namespace Ui

OvVideoSettingsPage::OvVideoSettingsPage(int mode, QWidget *parent, OvVideoSettingsEngine *engine)
    : OvBasePagerWidget(parent)
    , ui(new Ui::OvVideoSettingsPage)
    , windowMode(mode)
    , dialogFactory(nullptr)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("OvVideoSettingsPage"));
    // The page takes ownership of the engine, which is destroyed with its other children. The
    // engine must not be null, as it is used from here on without a check.
    m_engine->setParent(this);
    ui->setupUi(this);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(videoStyleSheet))));

    // The presenter is given the page itself, so the destructor has to unregister it before the
    // page is gone.
    OvCloudConfigPresenter::instance()->registerInterface(this, cameraDefaultCloudKeys(), this);

    ui->label_troubleshooting->installEventFilter(this);
    ui->label_videoManualSetting->installEventFilter(this);
    applyManualLinkWidth();

    OvCache *cache = OvCache::instance();
    mirrorOn = cache->getBool(cacheKeyVideoMirror(), false);
    dialogFactory = new DialogFactory(this);

    auto *cameraDelegate = new OvLineEditDropSimpleListDelegate(this);
    ui->ovcb_camera->setItemDelegate(cameraDelegate);
    ui->ovcb_camera->setReadOnly(true);
    connect(ui->ovcb_camera, &OvLineEditDropBox::sigItemClick, this, &OvVideoSettingsPage::onCameraSelected);
    connect(m_engine, &OvVideoSettingsEngine::camerasChanged, this, &OvVideoSettingsPage::updateDevicesList);
    connect(m_engine, &OvVideoSettingsEngine::previewChanged, this, &OvVideoSettingsPage::onPreviewChanged);

    // The last argument is false, so stopping this preview leaves the engine's settings camera
    // alone.
    preview = std::make_unique<OvVideoPreview>(this, ui->frame_gl, m_engine, false);
    ui->frame_gl->installEventFilter(this);
    installEventFilter(this);

    ui->check_camera_mirror->setChecked(mirrorOn);
    connect(ui->check_camera_mirror, &QCheckBox::clicked, this, &OvVideoSettingsPage::onMirrorClicked);

    initImageOptions();

    // Mode 2 hides everything in widget_home, which holds the denoise, low-light and meeting rows
    // and the advanced link. The preview, camera list and mirror box stay.
    if (windowMode == 2)
        ui->widget_home->hide();

    reloadVideoDefault();
    storeCameraDefaultOnClick(ui->checkBox_video);

    OvAIVideoManager *aiVideo = OvAIVideoManager::instance();
    // The manager is told whether AI video can be used before its digital human state is read
    // below.
    aiVideo->onCanUseVideoVirtualBackground(m_engine->aiVideoCanUse());
    connect(aiVideo, &OvAIVideoManager::onDigitalHumaStateChanged, this,
            &OvVideoSettingsPage::onDigitalHumaStateChanged);
    // The signal reports changes only, so the slot is called once by hand for the present state.
    // It has to follow initImageOptions, because it may clear and lock what that set up.
    onDigitalHumaStateChanged(aiVideo->isDigitalHumanAvailable());

    connect(m_engine, &OvVideoSettingsEngine::deviceError, this, &OvVideoSettingsPage::onDeviceError);
    // A child widget would appear with the page by default; showPlaceholderLater shows this one
    // when there is no picture.
    ui->cameraPlaceholder->hide();
}

OvVideoSettingsPage::~OvVideoSettingsPage()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    delete tipsBubble;
    // The preview hands its cell back through the engine, which is a child of the page and still
    // alive at this point.
    preview.reset();
    delete ui;
}

void OvVideoSettingsPage::setSystemSettingsOpener(ISystemSettingsOpener *opener)
{
    videoPageOpener().replace(opener);
}

void OvVideoSettingsPage::applyManualLinkWidth()
{
    // The widths are fixed because the link's text differs in length: 130 pixels for English, 60
    // otherwise. A language change has to apply them again.
    ui->label_videoManualSetting->setFixedWidth(videoPageInEnglish() ? 130 : 60);
}

void OvVideoSettingsPage::reloadVideoDefault()
{
    ui->checkBox_video->setChecked(isCameraMuteDefault());
}

void OvVideoSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    applyCameraDefaultCloudConfig(ui->checkBox_video, config);
}

// Refills the camera box from the engine's current list. It runs on each show and whenever the
// engine reports a change in the cameras.
void OvVideoSettingsPage::updateDevicesList()
{
    // While the box is refilled, an item signal must not reach onCameraSelected, which would
    // choose a camera the user did not pick. Disconnecting first also keeps the reconnect at the
    // end from adding a second connection.
    disconnect(ui->ovcb_camera, &OvLineEditDropBox::sigItemClick, this,
               &OvVideoSettingsPage::onCameraSelected);
    cameras = m_engine->cameras();
    QVariantList names;
    int current = -1;
    if (cameras.isEmpty()) {
        showPlaceholderLater();
        // The engine stops drawing before the cell is returned, so that it does not draw into a
        // cell the pool has back.
        preview->stop();
        preview->release();
        // With no camera the box still shows one entry. A click on it finds the list empty in
        // onCameraSelected and brings up the notice.
        names.append(tr("系统默认"));
        current = 0;
    } else {
        for (int i = 0; i < cameras.size(); ++i) {
            names.append(cameras.at(i).devName);
            if (cameras.at(i).isSelected)
                current = i;
        }
        // When no camera is marked selected, current is still -1 and becomes 0, the first entry.
        // With a second of three marked it stays 1; if several were marked, the last would win.
        current = qMax(current, 0);
    }
    ui->ovcb_camera->setDropListData(names);
    ui->ovcb_camera->setCurrentIndex(current);
    // Moving the cursor to the start shows the beginning of a name too long for the box.
    ui->ovcb_camera->setCursorPosition(0);
    connect(ui->ovcb_camera, &OvLineEditDropBox::sigItemClick, this, &OvVideoSettingsPage::onCameraSelected);
}

void OvVideoSettingsPage::onCameraSelected(const QString &, int index)
{
    if (cameras.isEmpty()) {
        onClickEmptyComboBox();
        return;
    }
    // The index comes from the drop list, while the cameras are the snapshot taken at the last
    // refill, so it is checked before it is used.
    if (index < 0 || index >= cameras.size()) {
        logMessage("UI", 1, "%s no camera %d", "OvVideoSettingsPage::onCameraSelected", index);
        return;
    }
    chooseCamera(m_engine, cameras.at(index));
}

void OvVideoSettingsPage::onClickEmptyComboBox()
{
    OvToast::instance()->showToast(ui->frame_gl, tr("未检测到可用摄像头，请插入后重试"), 0, QString(), false);
}

// Follows the camera manager's opening and closing of the preview. It calls the engine directly
// and takes only the cell from the preview object, whose start() and stop() are not involved.
// Without a cell there is no render id to use, so the signal is dropped.
void OvVideoSettingsPage::onPreviewChanged(bool bOpen)
{
    QWidget *cell = preview->cell();
    if (!cell)
        return;
    const quint32 id = m_engine->renderId(cell);
    if (bOpen)
        m_engine->startPreview(id);
    else
        m_engine->stopPreview(id);
}

void OvVideoSettingsPage::showPlaceholderLater()
{
    // The page is the timer's context object, so the callback is dropped if the page is destroyed
    // first.
    QTimer::singleShot(placeholderMs, this, [this] {
        // The carrier lies over the frame, so it has to be hidden for the placeholder to be seen.
        // The lookup gives null when the frame has no carrier.
        if (OvContainerWidget *carrier = OvContainerWidget::containerOf(ui->frame_gl))
            carrier->hide();
        ui->cameraPlaceholder->show();
    });
}

void OvVideoSettingsPage::onDeviceError(int type, int ordinal, int error)
{
    // The audio page answers for microphones and speakers.
    if (type != cameraDevice)
        return;
    // The preview is torn down even when the page is hidden; only the messages below depend on its
    // being visible.
    preview->stop();
    preview->release();
    showPlaceholderLater();
    if (!isVisible())
        return;
    switch (error) {
    case noCamera:
        onClickEmptyComboBox();
        break;
    // The permission dialog comes after a delay, and its answer is handled in onDialogClicked.
    case cameraPermissionRefused:
        QTimer::singleShot(permissionPromptMs, this,
                           [this] { dialogFactory->showDialog(CameraPermission, this); });
        break;
    case cameraOccupied:
        QTimer::singleShot(occupiedToastMs, this, [this] {
            OvToast::instance()->showToast(
                ui->frame_gl, tr("摄像头已被其他应用占用，请先关闭其他应用的摄像头"), 0, QString(), false);
        });
        break;
    default:
        logMessage("UI", 1, "%s, local device error - device type:%d, ordinal:%d, error:%d",
                   "OvVideoSettingsPage::onDeviceError", type, ordinal, error);
    }
}

void OvVideoSettingsPage::onDialogClicked(DialogStyle style, int sign)
{
    // Any other dialog or answer is ignored; only sign 1 on the camera permission dialog opens the
    // system's privacy page.
    if (style == CameraPermission && sign == 1)
        videoPageOpener()->open(QString::fromLatin1(cameraPrivacyPage));
}

// Runs on a user's click only, as setChecked does not emit clicked. The choice is stored for later
// shows and applied to the running preview at once.
void OvVideoSettingsPage::onMirrorClicked(bool on)
{
    OvCache::instance()->set(on, cacheKeyVideoMirror());
    mirrorOn = on;
    m_engine->setLocalPreviewFlip(on);
}

// Sets up the hover help, then restores denoising, the low-light switch, its mode and its level in
// that order, and sends the result to the engine. Called once from the constructor, as each call
// would add connections and event filters.
void OvVideoSettingsPage::initImageOptions()
{
    // Takes the bubble by reference to the page's own pointer, so both callbacks see the same one:
    // entering creates it, leaving clears it. The text is a function because it is then translated
    // at each hover, in the language of that moment.
    auto hoverHelp = [this](ImageButton *icon, OvBubbleWidget *&bubble, std::function<QString()> text) {
        icon->installEventFilter(new ButtonHoverWatcher(
            icon,
            [this, icon, &bubble, text] {
                icon->setIcon(QString::fromLatin1(videoTipHoverIcon));
                if (!bubble)
                    bubble = new OvBubbleWidget(QString(), this, 2, true);
                bubble->setText(text(), false);
                bubble->show();
                const QPoint topLeft = icon->mapToGlobal(QPoint(0, 0));
                // The bubble is placed after its text is set, since its size enters the sum. With
                // the icon at x 100, 14 wide, and a bubble 200 wide, the left edge is 100 + 7 -
                // 100 = 7. Vertically the bubble reaches 4 pixels over the icon's top edge.
                bubble->move(topLeft.x() + icon->width() / 2 - bubble->width() / 2,
                             topLeft.y() - bubble->height() + 4);
            },
            [icon, &bubble] {
                if (bubble) {
                    bubble->close();
                    // Deletion waits for the event loop, as this runs while an event is being
                    // handled; the cleared pointer makes the next hover create a new bubble.
                    bubble->deleteLater();
                    bubble = nullptr;
                }
                icon->setIcon(QString::fromLatin1(videoTipIcon));
            }));
    };
    hoverHelp(ui->videoDenoiser_btn, denoiseBubble, [] { return tr("实时降低视频画面噪声，使画面更清晰"); });
    hoverHelp(ui->lightadjust_btn, lightAdjustBubble,
              [] { return tr("在会议场景光照不足或过强时，改善视频体验"); });

    OvCache *cache = OvCache::instance();
    const bool denoise = storedDenoiseChoice().enabled;
    connect(ui->check_videodenoising, &QCheckBox::clicked, this, &OvVideoSettingsPage::setDenoiseEnabled);
    ui->check_videodenoising->setChecked(denoise);
    // setChecked does not emit clicked, so the slot connected above has not run and the engine has
    // to be given the value here.
    storeDenoise(m_engine, denoise);

    ui->comboBox_lightadjust->hide();
    setLevelWidgetsVisible(false);

    const bool lightSwitch = cache->getBool(cacheKeyVideoLightAdjustSwitch(), false);
    connect(ui->check_lightadjust, &QCheckBox::clicked, this,
            &OvVideoSettingsPage::onLightAdjustSwitchClicked);
    ui->check_lightadjust->setChecked(lightSwitch);
    // Called directly for the same reason, and also to show or hide the mode box and level widgets
    // for the restored switch.
    onLightAdjustSwitchClicked(lightSwitch);

    ui->comboBox_lightadjust->setItemDelegate(new OvLineEditDropSimpleListDelegate(this));
    ui->comboBox_lightadjust->setReadOnly(true);
    connect(ui->comboBox_lightadjust, &OvLineEditDropBox::sigItemClick, this,
            &OvVideoSettingsPage::onComboActivated);
    fillLightAdjustModes();

    // The range comes before the value: a QSlider's default maximum is 99, so a stored level of
    // 100 would otherwise be cut to 99.
    ui->Slider_lightadjust->setRange(0, 100);
    connect(ui->Slider_lightadjust, &QSlider::valueChanged, this,
            &OvVideoSettingsPage::onLightAdjustSliderChange);
    ui->Slider_lightadjust->setValue(
        cache->getInt32(cacheKeyVideoLightAdjustLevel(), defaultVideoLightLevel));
    // What the slider accepted is written back, so a stored level outside the range is corrected:
    // 150 becomes 100.
    cache->set(qint32(ui->Slider_lightadjust->value()), cacheKeyVideoLightAdjustLevel());
    // The slider starts at 0 and valueChanged is not emitted when the stored level is 0 as well,
    // so the complete low-light choice is sent here in any case.
    applyLowLightEnhance();
}

void OvVideoSettingsPage::fillLightAdjustModes()
{
    // Position is meaning here: index 0 is automatic and 1 is manual, and the index is what gets
    // stored. A translation may change the texts but not their order.
    ui->comboBox_lightadjust->setDropListData({tr("自动"), tr("手动")});
    // The stored index is bounded to the two entries, so 5 selects 1 and -1 selects 0.
    ui->comboBox_lightadjust->setCurrentIndex(
        qBound(0, OvCache::instance()->getInt32(cacheKeyVideoLightAdjust(), 0), 1));
}

void OvVideoSettingsPage::setLevelWidgetsVisible(bool visible)
{
    ui->Slider_lightadjust->setVisible(visible);
    ui->darkIcon->setVisible(visible);
    ui->lightIcon->setVisible(visible);
}

void OvVideoSettingsPage::setDenoiseEnabled(bool on)
{
    storeDenoise(m_engine, on);
}

void OvVideoSettingsPage::onLightAdjustSwitchClicked(bool on)
{
    storeLowLightSwitch(m_engine, on);
    ui->comboBox_lightadjust->setVisible(on);
    // The level applies to manual mode only. The mode is read from the stored choice, not from the
    // box, because initImageOptions calls this before the box is filled.
    setLevelWidgetsVisible(on && storedLowLightChoice().mode != 0);
}

void OvVideoSettingsPage::onComboActivated(const QString &, int index)
{
    // The slot acts only when the mode box's signal invoked it; a direct call has no sender and
    // changes nothing.
    if (!sender() || sender()->objectName() != QLatin1String("comboBox_lightadjust"))
        return;
    setLevelWidgetsVisible(index != 0);
    storeLowLightMode(m_engine, index);
}

void OvVideoSettingsPage::onLightAdjustSliderChange(int value)
{
    // Each change of value is stored and sent, so one drag of the slider can cause many calls.
    storeLowLightLevel(m_engine, value);
}

void OvVideoSettingsPage::applyLowLightEnhance()
{
    sendStoredLowLight(m_engine);
}

// Locks the image options while the digital human state is on and restores them when it goes off.
// The constructor also calls it for the initial state, so it has to work from either state.
void OvVideoSettingsPage::onDigitalHumaStateChanged(bool enabled)
{
    for (SvgCheckBox *box : {ui->check_videodenoising, ui->check_lightadjust}) {
        box->setEnabled(!enabled);
        box->updateIcon();
    }
    for (ImageButton *icon : {ui->videoDenoiser_btn, ui->lightadjust_btn}) {
        icon->setVisible(!enabled);
        icon->refreshIcon();
    }
    OvCache *cache = OvCache::instance();
    if (enabled) {
        // Clearing the boxes emits no clicked, so the slots that store the user's choices do not
        // run.
        ui->check_videodenoising->setChecked(false);
        ui->check_lightadjust->setChecked(false);
        ui->comboBox_lightadjust->hide();
        setLevelWidgetsVisible(false);
        suspendImageChoices(m_engine);
        return;
    }
    // The boxes were cleared while locked, so their values are taken from the stored choices and
    // passed through the usual slots, which also bring back the mode and level widgets.
    const bool denoise = storedDenoiseChoice().enabled;
    ui->check_videodenoising->setChecked(denoise);
    setDenoiseEnabled(denoise);
    const bool lightSwitch = cache->getBool(cacheKeyVideoLightAdjustSwitch(), false);
    ui->check_lightadjust->setChecked(lightSwitch);
    onLightAdjustSwitchClicked(lightSwitch);
}

void OvVideoSettingsPage::showTipsBubble()
{
    // The bubble is reused if a second press comes before the pointer leaves; otherwise a new one
    // is made, with the width for the language of that moment.
    if (!tipsBubble) {
        tipsBubble = new OvBubbleWidget(QString(), this, 2, true);
        if (videoPageInEnglish()) {
            tipsBubble->setFixedWidth(264);
            tipsBubble->setContentsMargins(6, 13, 6, 13);
        }
    }
    tipsBubble->setText(tr("● 请确认你的摄像头已接通并开启。\n● 检查视频选项以使用正确的网络摄像头。\n"
                           "● 请确认其他程序没有占用你的摄像头。\n● 请换一个USB口连接你的摄像头。\n"
                           "● 重启你的电脑。"),
                        false);
    tipsBubble->show();
    QLabel *label = ui->label_troubleshooting;
    const QPoint topLeft = label->mapToGlobal(QPoint(0, 0));
    const int left = videoPageInEnglish() ? 10 : 0;
    // Centres the bubble over the label, 10 pixels further left in English. With the label at x
    // 400, 48 wide, and a bubble 264 wide, the left edge is 400 + 24 - 132 - 10 = 282. The
    // bubble's lower edge reaches 8 pixels below the label's top.
    tipsBubble->move(topLeft.x() + label->width() / 2 - tipsBubble->width() / 2 - left,
                     topLeft.y() - tipsBubble->height() + 8);
}

void OvVideoSettingsPage::hideTipsBubble()
{
    if (!tipsBubble)
        return;
    tipsBubble->close();
    tipsBubble->deleteLater();
    tipsBubble = nullptr;
}

// Makes the two link labels clickable, since a QLabel has no clicked signal. Events handled here
// are consumed with true; everything else, including other events of these labels, goes on to the
// base class.
bool OvVideoSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label_troubleshooting) {
        if (isVideoPageLeftPress(event)) {
            showTipsBubble();
            return true;
        }
        // The tips stay up only while the pointer is on the label that opened them.
        if (event->type() == QEvent::Leave) {
            hideTipsBubble();
            return true;
        }
    } else if (watched == ui->label_videoManualSetting && isVideoPageLeftPress(event)) {
        emit clickMediaManual(OvMediaManualVideo);
        return true;
    }
    return OvBasePagerWidget::eventFilter(watched, event);
}

void OvVideoSettingsPage::moveEvent(QMoveEvent *event)
{
    OvBasePagerWidget::moveEvent(event);
    // The carrier is a native widget laid over the frame, so it is told to take up the frame's
    // place after the page has moved.
    if (OvContainerWidget *carrier = OvContainerWidget::containerOf(ui->frame_gl))
        carrier->refreshGeometry();
}

void OvVideoSettingsPage::showEvent(QShowEvent *event)
{
    OvBasePagerWidget::showEvent(event);
    // The list comes before the start of the preview: with no cameras it stops the preview and
    // releases the cell, which would undo a start made earlier.
    updateDevicesList();
    // The value is read again in case it was stored elsewhere since the last show; setting the box
    // stores and sends nothing.
    ui->check_camera_mirror->setChecked(OvCache::instance()->getBool(cacheKeyVideoMirror(), false));
    reloadVideoDefault();
    // A false result means the pool had no cell to lend. The page stays usable without a picture,
    // so this is only logged.
    if (!preview->start())
        logMessage("UI", 1, "%s no preview cell", "OvVideoSettingsPage::showEvent");
}

void OvVideoSettingsPage::hideEvent(QHideEvent *event)
{
    // Hiding gives the cell back to the pool, so the next show has to borrow one again.
    preview->end();
    ui->cameraPlaceholder->hide();
    OvBasePagerWidget::hideEvent(event);
}

void OvVideoSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi();
        // The mode names are list data, which retranslateUi does not touch, so the box is refilled
        // and its index set again from the stored mode.
        fillLightAdjustModes();
        applyManualLinkWidth();
    }
    OvBasePagerWidget::changeEvent(event);
}

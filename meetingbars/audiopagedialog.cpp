/*
 * Lets the user choose camera, microphone and speaker, set both volumes and decide whether
 * computer sound is captured while sharing. User choices go out through the combo box and slider
 * slots: cameras to VideoCaptureManager, audio devices to AudioManager, volumes through the
 * presenter to the adaptor. Device lists and volume reports come in through the onDeviceChanged,
 * onUpdateVideoDevices and volume slots, which refill the controls. These block the controls'
 * signals while they write, so that a report is not sent back as a user's choice.
 */
#include "audiopagedialog.h"

#include <audiomanager.h>
#include <cachekeys.h>
#include <logging.h>
#include <ovcache.h>
#include <ovcombobox.h>
#include <ovslider.h>
#include <ovtoast.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <videocapturemanager.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kVolumeRereadDelayMs = 100;
// Device id of the entry that stands in when there is no camera. The camera slots compare against
// it, so it must never reach selectCamera.
const char *const kCameraPlaceholder = "camera_placeholder";

// Only this exact name is translated; other device names are shown as they come. Using the
// dialog's tr keeps the text in the dialog's translation context.
QString deviceText(const QString &name)
{
    return name == QLatin1String("System Default") ? AudioPageDialog::tr("系统默认") : name;
}

} // namespace

// A null adaptor means the shared instance, so the presenter's other methods use the pointer
// without a check.
AudioPagePresenter::AudioPagePresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{}

void AudioPagePresenter::setMicVolume(int volume)
{
    m_adaptor->setMicVolume(volume);
}

int AudioPagePresenter::micVolume() const
{
    return m_adaptor->getMicVolume();
}

void AudioPagePresenter::setSpeakerVolume(int volume)
{
    m_adaptor->setSpeakerVolume(volume);
}

int AudioPagePresenter::speakerVolume() const
{
    return m_adaptor->getSpeakerVolume();
}

AudioPageDialog::AudioPageDialog(QWidget *parent, RookSdkAdaptor *adaptor)
    : BaseFramelessDialog(parent)
    , m_presenter(new AudioPagePresenter(adaptor, this))
{
    setObjectName(QStringLiteral("AudioPageDialog"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_camera = new OvComboBox(this);
    m_camera->setObjectName(QStringLiteral("comboBox_camera"));
    m_mic = new OvComboBox(this);
    m_mic->setObjectName(QStringLiteral("comboBox_mic"));
    m_speaker = new OvComboBox(this);
    m_speaker->setObjectName(QStringLiteral("comboBox_speaker"));
    m_micVolume = new OvSlider(this);
    m_micVolume->setObjectName(QStringLiteral("slider_mic"));
    m_micVolume->setOrientation(Qt::Horizontal);
    m_micVolume->setRange(0, 100);
    m_speakerVolume = new OvSlider(this);
    m_speakerVolume->setObjectName(QStringLiteral("slider_speaker"));
    m_speakerVolume->setOrientation(Qt::Horizontal);
    m_speakerVolume->setRange(0, 100);
    form->addRow(tr("摄像头"), m_camera);
    form->addRow(tr("麦克风"), m_mic);
    form->addRow(tr("麦克风音量"), m_micVolume);
    form->addRow(tr("扬声器"), m_speaker);
    form->addRow(tr("扬声器音量"), m_speakerVolume);
    layout->addLayout(form);
    m_share = new QCheckBox(tr("共享时采集电脑声音"), this);
    m_share->setObjectName(QStringLiteral("checkBox_share"));
    layout->addWidget(m_share);
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("bt_close"));
    layout->addWidget(close, 0, Qt::AlignRight);
    // Connects on_bt_close_clicked and on_checkBox_share_stateChanged by object name. It has to
    // run after those children are created and named, and renaming either one cuts its connection.
    QMetaObject::connectSlotsByName(this);

    // activated also fires when the user picks the entry that is already current, so a click on
    // the lone placeholder can still be answered. currentIndexChanged reports real changes,
    // including those made by code.
    connect(m_camera, QOverload<int>::of(&QComboBox::activated), this,
            &AudioPageDialog::onCameraComboActivated);
    connect(m_camera, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AudioPageDialog::onCameraSelected);
    connect(m_mic, QOverload<int>::of(&QComboBox::activated), this, &AudioPageDialog::onMicComboActivated);
    connect(m_speaker, QOverload<int>::of(&QComboBox::activated), this,
            &AudioPageDialog::onSpeakerComboActivated);
    for (OvComboBox *box : {m_camera, m_mic, m_speaker})
        connect(box, QOverload<OvComboBox *>::of(&OvComboBox::onClickEmptyComboBox), this,
                &AudioPageDialog::onClickEmptyComboBox);
    connect(m_speakerVolume, &QSlider::valueChanged, this, &AudioPageDialog::onSliderVolumeOutChange);
    connect(m_micVolume, &QSlider::valueChanged, this, &AudioPageDialog::onSliderVolumeInChange);
    connect(VideoCaptureManager::instance(), &VideoCaptureManager::sigCameraListUpdated, this,
            &AudioPageDialog::onUpdateVideoDevices);
    // Fills the camera box at once from the known list; the microphone and speaker boxes stay
    // empty until onDeviceChanged brings their devices.
    onUpdateVideoDevices();
}

AudioPageDialog::~AudioPageDialog() = default;

void AudioPageDialog::onCameraSelected()
{
    // An empty box has no current data, which converts to a default camera; the test on the id
    // below stops that as well as the placeholder.
    const OvVideoCapture camera = m_camera->currentData().value<OvVideoCapture>();
    if (camera.devId.isEmpty() || camera.devId == QLatin1String(kCameraPlaceholder))
        return;
    VideoCaptureManager::instance()->selectCamera(camera.devId);
    // The cache keeps the camera's name, while the selection itself goes by id.
    OvCache::instance()->set(camera.devName, cacheKeyDeviceConfigVideoDeviceName());
}

void AudioPageDialog::onCameraComboActivated(int index)
{
    if (index == 0 && m_camera->count() == 1 &&
        m_camera->itemData(0).value<OvVideoCapture>().devId == QLatin1String(kCameraPlaceholder))
        OvToast::instance()->showToast(this, tr("未检测到可用摄像头，请插入后重试"));
}

// Shared by microphone (kind 1) and speaker (kind 2), the same numbers onDeviceChanged uses for
// its device types.
void AudioPageDialog::activateAudio(OvComboBox *box, int index, int kind, const char *where,
                                    const QString &noDevice)
{
    // A box with a single entry counts as offering no choice: the user gets the message and
    // chooseDev is not called.
    if (index == 0 && box->count() == 1) {
        OvToast::instance()->showToast(this, noDevice);
        return;
    }
    logMessage("UI", 2, "Audio: %s index:%d text:%s", where, index, qPrintable(box->itemText(index)));
    // The device is chosen by its row, so the box must keep the order of the list that
    // fillAudioBox was given.
    AudioManager::instance()->chooseDev(kind, index);
}

void AudioPageDialog::onSpeakerComboActivated(int index)
{
    activateAudio(m_speaker, index, 2, "AudioPageDialog::onSpeakerComboActivated",
                  tr("未检测到可用扬声器，请插入后重试"));
}

void AudioPageDialog::onMicComboActivated(int index)
{
    activateAudio(m_mic, index, 1, "AudioPageDialog::onMicComboActivated",
                  tr("未检测到可用麦克风，请插入后重试"));
}

void AudioPageDialog::on_bt_close_clicked()
{
    close();
}

void AudioPageDialog::onSliderVolumeOutChange()
{
    m_presenter->setSpeakerVolume(m_speakerVolume->value());
}

void AudioPageDialog::onSliderVolumeInChange()
{
    m_presenter->setMicVolume(m_micVolume->value());
}

void AudioPageDialog::on_checkBox_share_stateChanged(int state)
{
    // Both the partly checked and the checked state count as on.
    m_captureAudioWhenSharing = state != 0;
    logMessage("UI", 2, "track audio capture value, value change:%d", m_captureAudioWhenSharing);
    emit sigAudioCaptureWhenShare(m_captureAudioWhenSharing);
}

void AudioPageDialog::onSpkearVolumeScalerChanged()
{
    // The volume is read when the timer fires, not when the report arrives. Several reports in a
    // row each start a timer, and the last reading stands. With this as the context, a timer still
    // pending when the dialog is destroyed does nothing.
    QTimer::singleShot(kVolumeRereadDelayMs, this, [this] {
        const int volume = m_presenter->speakerVolume();
        logMessage("UI", 2, "Audio: AudioPageDialog::onSpkearVolumeScalerChanged speaker volume change %f",
                   double(volume));
        // Without the blocker, setValue would run onSliderVolumeOutChange and send the volume just
        // read back to the adaptor.
        const QSignalBlocker blocker(m_speakerVolume);
        m_speakerVolume->setValue(volume);
    });
}

void AudioPageDialog::onMicVolumeScalerChanged()
{
    // Works as the speaker's reread does, with the same delay and the same guard against sending
    // the value back.
    QTimer::singleShot(kVolumeRereadDelayMs, this, [this] {
        const int volume = m_presenter->micVolume();
        logMessage("UI", 2, "Audio: AudioPageDialog::onMicVolumeScalerChanged mic volume change %f",
                   double(volume));
        const QSignalBlocker blocker(m_micVolume);
        m_micVolume->setValue(volume);
    });
}

// Here 0 is the speaker and any other value the microphone, unlike the device types in
// onDeviceChanged, where 1 is the microphone and 2 the speaker.
void AudioPageDialog::onAudioVolumeChanged(int audioType, bool)
{
    if (audioType == 0)
        onSpkearVolumeScalerChanged();
    else
        onMicVolumeScalerChanged();
}

void AudioPageDialog::onUpdateVideoDevices()
{
    const QList<OvVideoCapture> cameras = VideoCaptureManager::instance()->cameraList();
    // Adding the first entry to an empty box makes it current. Unblocked, that would run
    // onCameraSelected and switch to the first camera on each update of the list.
    const QSignalBlocker blocker(m_camera);
    if (cameras.isEmpty()) {
        m_camera->clear();
        OvVideoCapture placeholder;
        placeholder.devId = QLatin1String(kCameraPlaceholder);
        m_camera->addItem(tr("系统默认"), QVariant::fromValue(placeholder));
        m_camera->setCurrentIndex(0);
        m_cameras.clear();
        return;
    }
    // The box offers the cameras of the current list, the one in use current.
    m_camera->clear();
    // With no camera marked as selected the first one becomes current; with several marked, the
    // last of them does.
    int current = 0;
    for (int i = 0; i < cameras.size(); ++i) {
        m_camera->addItem(cameras.at(i).devName, QVariant::fromValue(cameras.at(i)));
        if (cameras.at(i).isSelected)
            current = i;
    }
    m_camera->setCurrentIndex(current);
    m_cameras = cameras;
}

// Rebuilds the box with the device name as text and its id as data. An empty list leaves the box
// empty, and a click on it then reaches onClickEmptyComboBox.
void AudioPageDialog::fillAudioBox(OvComboBox *box, const QList<RookSDK::OvMediaDevInfo> &devices)
{
    const QSignalBlocker blocker(box);
    box->clear();
    int inUse = 0;
    for (int i = 0; i < devices.size(); ++i) {
        const RookSDK::OvMediaDevInfo &device = devices.at(i);
        box->addItem(deviceText(RookSdkConvert::fromUtf8(device.devName)),
                     RookSdkConvert::fromUtf8(device.devId));
        if (device.isSelected)
            inUse = i;
    }
    if (box->count() > 0)
        box->setCurrentIndex(inUse);
}

// Each list replaces the whole content of its box. A type other than 1 or 2 is logged and
// otherwise ignored.
void AudioPageDialog::onDeviceChanged(int devType, const QList<RookSDK::OvMediaDevInfo> &devices)
{
    logMessage("UI", 2, "%s devType:%d", "AudioPageDialog::onDeviceChanged", devType);
    if (devType == 1)
        fillAudioBox(m_mic, devices);
    else if (devType == 2)
        fillAudioBox(m_speaker, devices);
}

void AudioPageDialog::onCallingAlwaysShowBar(bool always)
{
    emit sigToolBarAlwaysShow(always);
}

void AudioPageDialog::onClickEmptyComboBox(OvComboBox *box)
{
    if (box == m_mic)
        OvToast::instance()->showToast(this, tr("未检测到可用麦克风，请插入后重试"));
    else if (box == m_speaker)
        OvToast::instance()->showToast(this, tr("未检测到可用扬声器，请插入后重试"));
    else if (box == m_camera)
        OvToast::instance()->showToast(this, tr("未检测到可用摄像头，请加插入后重试"));
}

void AudioPageDialog::onDialogClose(DialogStyle) {}

void AudioPageDialog::onDialogClicked(DialogStyle, int) {}

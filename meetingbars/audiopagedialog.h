#pragma once

#include "idialogcallback.h"

#include <baseframelessdialog.h>
#include <rooksdk.h>

#include <QList>

class OvComboBox;
class OvSlider;
class QCheckBox;
class RookSdkAdaptor;
struct OvVideoCapture;

// The engine side of the device page: the microphone and speaker volumes. GUI thread only.
class AudioPagePresenter : public QObject
{
    Q_OBJECT
public:
    // A null adaptor stands for the process's one.
    explicit AudioPagePresenter(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    void setMicVolume(int volume);
    int micVolume() const;
    void setSpeakerVolume(int volume);
    int speakerVolume() const;

private:
    RookSdkAdaptor *m_adaptor;
};

// A compact device page for use during a meeting: camera, microphone and speaker choice, both volumes,
// whether shared content carries the computer's audio and whether the toolbar stays visible. No window
// opens it; it is reached through its meta-object. GUI thread only.
class AudioPageDialog : public BaseFramelessDialog, public IDialogCallback
{
    Q_OBJECT
public:
    explicit AudioPageDialog(QWidget *parent = nullptr, RookSdkAdaptor *adaptor = nullptr);
    ~AudioPageDialog() override;

    bool captureAudioWhenSharing() const { return m_captureAudioWhenSharing; }

signals:
    void sigAudioCaptureWhenShare(bool capture);
    void sigDualWindowDisplayChanged(bool displayed);
    void sigToolBarAlwaysShow(bool always);

public slots:
    void onCameraSelected();
    void onCameraComboActivated(int index);
    void onSpeakerComboActivated(int index);
    void onMicComboActivated(int index);
    void on_bt_close_clicked();
    void onSliderVolumeOutChange();
    void onSliderVolumeInChange();
    void on_checkBox_share_stateChanged(int state);
    void onSpkearVolumeScalerChanged();
    void onMicVolumeScalerChanged();
    void onAudioVolumeChanged(int audioType, bool changedBySelf);
    void onUpdateVideoDevices();
    void onDeviceChanged(int devType, const QList<RookSDK::OvMediaDevInfo> &devices);
    void onCallingAlwaysShowBar(bool always);
    void onClickEmptyComboBox(OvComboBox *box);
    // The page's own answers to prompts it shows; it acts on none of them.
    void onDialogClose(DialogStyle style) override;
    void onDialogClicked(DialogStyle style, int sign) override;

private:
    void fillAudioBox(OvComboBox *box, const QList<RookSDK::OvMediaDevInfo> &devices);
    void activateAudio(OvComboBox *box, int index, int kind, const char *where, const QString &noDevice);

    AudioPagePresenter *m_presenter;
    OvComboBox *m_camera;
    OvComboBox *m_mic;
    OvComboBox *m_speaker;
    OvSlider *m_micVolume;
    OvSlider *m_speakerVolume;
    QCheckBox *m_share;
    QList<OvVideoCapture> m_cameras;
    bool m_captureAudioWhenSharing = false;
};

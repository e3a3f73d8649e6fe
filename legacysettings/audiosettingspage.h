#pragma once

#include <basepagerwidget.h>
#include <ovaudiosettingsengine.h>
#include <ovcloudconfiginterface.h>
#include <ovmediamanualtype.h>

#include <QPointer>

#include <functional>

class ISystemSettingsOpener;
class OvBubbleWidget;
class OvComboBox;
class QTimer;

// The older settings stack's audio page: the speaker and microphone with their volumes, a ring test and a
// listening test with level meters (one at a time, neither outliving the shown page), and the audio
// options. A refused microphone offers the system's privacy settings. GUI thread only.
class AudioSettingsPage : public BasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    static constexpr int meterPeriodMs = 100;
    // The engine needs this long to end the listening test before a test starts again.
    static constexpr int micStopMs = 500;

    // The page owns the engine; null: one on the process-wide adaptor and device manager.
    explicit AudioSettingsPage(QWidget *parent = nullptr, OvAudioSettingsEngine *engine = nullptr);
    ~AudioSettingsPage() override;

    // Where "前往设置" of the microphone-access dialog goes; null restores the logging opener.
    static void setSystemSettingsOpener(ISystemSettingsOpener *opener);

    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> config) override;
    void reloadAudioDefault();
    void stopTests();

signals:
    void clickMediaManual(OvMediaManualType type);

public slots:
    void onSpeakerClicked();
    void onMicClicked();
    void onSpeakerComboActivated(int index);
    void onMicComboActivated(int index);
    void onSliderVolumeOutChange();
    void onSliderVolumeInChange();
    void onTimeoutOutEnergyChange();
    void onTimeoutInEnergyChange();
    void onMuteClicked();
    void onDeviceChanged(int devType, const QList<OvAudioDevice> &devs);
    void onAudioVolumeChanged(int type);
    void onClickEmptyComboBox(OvComboBox *comboBox);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void initComboBoxes();
    void initMicOptions();
    void applyAutoAdjustMicEnergy(bool on);
    void fillCombo(OvComboBox *box, int type, const QList<OvAudioDevice> &devs);
    void refreshMicList();
    void refreshSpeakerList();
    void chooseDevice(OvComboBox *box, int type, int index, const char *caller);
    void startSpeakerTest();
    void stopSpeakerTest();
    void startMicTest();
    void stopMicTest();
    // Runs the engine's start of a test once a stopping listening test has ended.
    void afterMicStopped(std::function<void()> start);
    void retranslateTests();
    void readSpeakerVolume();
    void readMicVolume();
    void onLocalDeviceError(int type, int ordinal, int error);
    void onMicPermissionDialogClicked(int sign);
    void showMuteCommentBubble();
    void hideMuteCommentBubble();

    Form *form;
    OvAudioSettingsEngine *m_engine;
    QTimer *m_speakerMeter;
    QTimer *m_micMeter;
    QTimer *m_micStop;
    std::function<void()> m_startAfterMicStop;
    bool m_speakerTesting = false;
    bool m_micTesting = false;
    QPointer<OvBubbleWidget> m_bubble;
    bool m_permissionAsked = false;
};

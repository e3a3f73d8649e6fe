#pragma once

#include "ovaudiosettingsengine.h"
#include "ovmediamanualtype.h"

#include <idialogcallback.h>
#include <ovbasepagerwidget.h>
#include <ovcloudconfiginterface.h>

#include <functional>

class DialogFactory;
class ISystemSettingsOpener;
class OvBubbleWidget;
class OvLineEditDropBox;
class QTimer;

namespace Ui {
class OvAudioSettingsPage;
}

// The settings window's audio page: the speaker and microphone, their tests with level meters, the volumes
// and the audio options. Every choice takes effect when it is made: devices and volumes go to the engine,
// options to the user's store and, where the engine needs them, to the engine. Only one test runs at a
// time, and neither outlives the visible page. mode: 0 before sign-in, 1 signed in, 2 in a meeting.
// GUI thread only.
class OvAudioSettingsPage : public OvBasePagerWidget, public IDialogCallback, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // Volumes the user sets by keyboard or a click on the groove reach the engine this long after the last
    // step.
    static constexpr int volumeSendDelayMs = 300;
    // The engine needs this long to end the listening test before a test starts again.
    static constexpr int micStopMs = 500;

    // The page owns the engine.
    OvAudioSettingsPage(int mode, QWidget *parent, OvAudioSettingsEngine *engine);
    ~OvAudioSettingsPage() override;

    // Where "前往设置" of the microphone-permission prompt goes; null restores the logging opener.
    static void setSystemSettingsOpener(ISystemSettingsOpener *opener);

    void onPageCommand(int) override {}
    void onDialogClose(DialogStyle) override {}
    void onDialogClicked(DialogStyle style, int sign) override;
    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void clickMediaManual(OvMediaManualType type);

public slots:
    void onSpeakerClicked();
    void onMicClicked();
    void onSpeakerComboActivated(const QString &data, int index);
    void onMicComboActivated(const QString &data, int index);
    void onSliderVolumeOutChange();
    void onSliderVolumeInChange();
    void onTimeoutOutEnergyChange();
    void onTimeoutInEnergyChange();
    void onMuteClicked(bool bState);
    void onDeviceChanged(int devType, const QList<OvAudioDevice> &devs);
    void onAudioVolumeChanged(int audioype);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initDeviceBoxes();
    void initAudioOptions();
    void initVolumeSends();
    void loadMuteDefaults();
    void applyAutoAdjustMic(bool on);
    void applyManualLinkWidth();
    void setDevices(OvLineEditDropBox *box, const QList<OvAudioDevice> &devs);
    void reloadMicList();
    void reloadSpeakerList();
    void chooseDevice(OvLineEditDropBox *box, int type, int index, const char *caller);
    bool onlyDefaultDevice(OvLineEditDropBox *box) const;
    void startSpeakerTest();
    void stopSpeakerTest();
    void startMicTest();
    void stopMicTest();
    // Runs the engine's start of a test once a stopping listening test has ended.
    void afterMicStopped(std::function<void()> start);
    void refreshSpeakerVolume();
    void refreshMicVolume();
    void onDeviceError(int type, int ordinal, int error);
    void onDeviceNameHover(const QPoint &point, const QString &text);
    void showUnmuteHint();
    void hideUnmuteHint();
    void retranslateTests();

    Ui::OvAudioSettingsPage *ui;
    QTimer *speakerLevelTimer;
    QTimer *micLevelTimer;
    bool speakerTesting = false;
    bool micTesting = false;
    OvBubbleWidget *unmuteBubble = nullptr;
    DialogFactory *prompts;
    int m_mode;
    OvBubbleWidget *deviceBubble = nullptr;
    OvAudioSettingsEngine *m_engine;
    QTimer *micStopTimer;
    std::function<void()> startAfterMicStop;
    QTimer *speakerVolumeSend;
    QTimer *micVolumeSend;
    bool applyingEngineVolume = false;
};

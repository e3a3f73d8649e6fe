#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class AudioModeDialog;
class DialogFactory;
class IMeetingController;
class MeetingDevicesEngine;
class MeetingStateWidget;
class NetWorkDataShow;
class OvBubbleWidget;
class OvMeetingDataProvider;
class OvToolBarController;
class OvVideoContainerWidget;
class QObject;
class QPushButton;
class QWidget;
struct MeetingDeviceError;

// The network indicator shows levels 1 to 4; anything else counts as 4.
int networkIndicatorLevel(int level);

// What the local devices need of the meeting window.
class MeetingDevicesHost
{
public:
    virtual ~MeetingDevicesHost() = default;

    // The window: parent of the prompts and bubbles, context of the delayed steps.
    virtual QWidget *devicesWindow() = 0;
    virtual OvMeetingDataProvider *devicesData() const = 0;
    virtual IMeetingController *devicesController() const = 0;
    virtual OvToolBarController *devicesToolBar() const = 0;
    // The grid whose own tile shows the microphone and the name of the local record.
    virtual OvVideoContainerWidget *devicesGrid() const = 0;
    virtual MeetingStateWidget *devicesStatePages() const = 0;
    virtual DialogFactory *devicesDialogs() const = 0;
    virtual void devicesToast(const QString &text) = 0;
    // The camera went off for want of a device: the window follows the conference's properties again.
    virtual void devicesCameraTurnedOff() = 0;
    virtual bool devicesWindowMinimized() const = 0;
    // An incoming invitation is on screen: the howling guard waits.
    virtual bool devicesInvitationShown() const = 0;
};

// The title bar's device indicators, owned by the window's form.
struct MeetingDeviceIndicators
{
    QPushButton *network = nullptr;
    QPushButton *lock = nullptr;
    QPushButton *enhanceVoice = nullptr;
};

// The local devices of the meeting: the microphone and camera follow-ups of a local media change, device
// changes and errors, the howling guard and the title bar's network, lock and voice-enhancement indicators.
// The window forwards its device reports here. GUI thread only.
class MeetingDevices
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingDevices(MeetingDevicesHost *host, MeetingDevicesEngine *engine,
                   const MeetingDeviceIndicators &indicators);
    // The indicators' hover watchers go with the component: the buttons outlive it.
    ~MeetingDevices();

    // The monotonic milliseconds the network icon's double click is measured with; null restores it.
    using Clock = qint64 (*)();
    static void setClickClock(Clock clock);

    // Hover and clicks of the indicators; once, with the window.
    void connectIndicators();

    void applyMicState(bool muted);
    void applyCameraState(bool cameraOff);
    // The kit's reports of the local media: the microphone's level, the state it set, audio-only mode.
    void handleMicEnergy();
    void handleLocalMediaState();
    void handleCallModeChanged();
    void onDeviceChangedForMeeting(int devType, const QString &devName, const QString &devId,
                                   int deviceCount);
    void onAudioDeviceChanged();
    void onCameraListChanged();
    void onDeviceError(const MeetingDeviceError &param);

    // The howling guard.
    void onHowlingDetected(bool detected);
    void onSpeakerVolumeChanged(int audioType);
    void restartHowlingState();
    void recoverFromHowling();
    bool howlingActive() const { return m_howlingActive; }

    void onNetworkIndicatorLevel(int level);
    int networkLevel() const { return m_networkLevel; }
    void onNetworkIconClicked();
    NetWorkDataShow *statistics() const { return m_statistics; }
    QString networkTips() const;
    // The network icon explains itself while hovered.
    void onNetworkIconHovered(bool hovered);
    OvBubbleWidget *networkBubble() const;
    QString lockTips() const;
    void onLockHovered(bool hovered);
    OvBubbleWidget *lockBubble() const { return m_lockBubble; }
    void refreshEnhanceVoiceButton();

private:
    void turnCameraOff();
    void unmuteAfterHowling();
    void onCloseNetWorkDataShow();
    void applyVoiceEnhancement(bool on);
    void onEnhanceVoiceClicked();
    void showEnhanceVoiceBubble(bool show);

    static constexpr qint64 kDoubleClickMs = 1000;
    MeetingDevicesHost *m_host;
    MeetingDevicesEngine *m_engine;
    MeetingDeviceIndicators m_indicators;
    int m_savedSpeakerVolume = 0;
    bool m_micMutedByHowling = false;
    bool m_howlingActive = false;
    int m_networkLevel = 4;
    NetWorkDataShow *m_statistics = nullptr;
    bool m_statisticsOpen = false;
    int m_netClicks = 0;
    qint64 m_firstClickMs = 0;
    QPointer<OvBubbleWidget> m_networkBubble;
    OvBubbleWidget *m_lockBubble = nullptr;
    OvBubbleWidget *m_enhanceBubble = nullptr;
    QObject *m_lockWatcher = nullptr;
    QObject *m_enhanceWatcher = nullptr;
    AudioModeDialog *m_audioModeDialog = nullptr;
};

#pragma once

#include "rooksdk.h"

#include <QList>
#include <QObject>
#include <QString>

class RookSdkAdaptor;

class QTimer;

// The process-wide microphone and speaker choice. Keeps the device lists offered to the user, each headed
// by a "System Default" entry, remembers the chosen device of each kind by name in the installation's
// store, tells the engine which device to use and rebuilds the lists two seconds after the engine reports
// that the devices of a kind changed.
class AudioManager : public QObject
{
    Q_OBJECT
    friend struct AudioManagerTestAccess;

public:
    static constexpr int kDeviceChangeDelayMs = 2000;

    static AudioManager *instance();

    // The offered list of a kind (1 microphones, 2 speakers); empty for other kinds.
    QList<RookSDK::OvMediaDevInfo> deviceList(int devType) const;
    // The user picked entry index of the offered list; an index outside the list is refused.
    void chooseDev(int devType, int index);
    void startAudioCapture();

public slots:
    void onDeviceChanged(RookSDK::OvMediaDevType devType);
    void onAudioVolumeChanged(RookSDK::OvAudioDataType audioype, bool changedBySelf);

signals:
    void sigdeviceChanged(RookSDK::OvMediaDevType devType, QList<RookSDK::OvMediaDevInfo> &devs);
    // The engine was switched to devInfo because the devices changed; devs is the engine's new list.
    void sigDeviceChangedForMeeting(RookSDK::OvMediaDevType devType, RookSDK::OvMediaDevInfo devInfo,
                                    RookSDK::OvArray<RookSDK::OvMediaDevInfo> &devs);
    void sigAudioVolumeChanged(RookSDK::OvAudioDataType audioype, bool changedBySelf);
    // A microphone was chosen by the user.
    void sigAudioDeviceChanged();

private:
    // The members that belong to one kind of device.
    struct Kind
    {
        RookSDK::OvMediaDevType type;
        QString &name;
        QList<RookSDK::OvMediaDevInfo> &list;
        RookSDK::OvArray<RookSDK::OvMediaDevInfo> &lastDevs;
        bool isMic;
    };

    explicit AudioManager(RookSdkAdaptor *adaptor);

    void init();
    void _initDevsList();
    void _onMicDeviceChange();
    void _onSpeakerDeviceChange();

    Kind kindOf(RookSDK::OvMediaDevType type);
    void initList(const Kind &kind);
    void rebuildAfterChange(const Kind &kind);
    void remember(const Kind &kind, const QString &name);
    void resetList(const Kind &kind, int inUseIndex);
    RookSDK::OvMediaDevInfo defaultEntry(const QString &rememberedName) const;
    QTimer *restartChangeTimer(QTimer *timer, void (AudioManager::*rebuild)());

    RookSDK::OvArray<RookSDK::OvMediaDevInfo> lastMicDevs;
    RookSDK::OvArray<RookSDK::OvMediaDevInfo> lastSpeakerDevs;
    QList<RookSDK::OvMediaDevInfo> micList;
    QList<RookSDK::OvMediaDevInfo> speakerList;
    QTimer *micChangeTimer = nullptr;
    QTimer *speakerChangeTimer = nullptr;
    bool captureStarted = false;
    const QString systemDefaultName = QStringLiteral("System Default");
    QString speakerName;
    QString micName;
    bool bInited = false;
    RookSdkAdaptor *m_adaptor;
};

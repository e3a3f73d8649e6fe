// The window's device reports, forwarded to its local-devices component.
#include "meetingwindow.h"
#include "meetingwindowhosts.h"

// Passes device, volume, howling and network reports unchanged to the local-devices component, and
// asks it for the lock tips. The window neither filters nor stores a report here, so the order in
// which they arrive is the order in which the component sees them.
void MeetingWindow::onDeviceChangedForMeeting(int devType, const QString &devName, const QString &devId,
                                              int deviceCount)
{
    m_devices->onDeviceChangedForMeeting(devType, devName, devId, deviceCount);
}

void MeetingWindow::onAudioDeviceChanged()
{
    m_devices->onAudioDeviceChanged();
}

void MeetingWindow::onCameraListChanged()
{
    m_devices->onCameraListChanged();
}

void MeetingWindow::onDeviceError(const MeetingDeviceError &param)
{
    m_devices->onDeviceError(param);
}

void MeetingWindow::onHowlingDetected(bool detected)
{
    m_devices->onHowlingDetected(detected);
}

void MeetingWindow::onSpeakerVolumeChanged(int audioType)
{
    m_devices->onSpeakerVolumeChanged(audioType);
}

void MeetingWindow::onNetworkIndicatorLevel(int level)
{
    m_devices->onNetworkIndicatorLevel(level);
}

// The clock is set on the class and not through m_devices, so this call does not depend on the
// component object.
void MeetingWindow::setClickClock(Clock clock)
{
    MeetingDevices::setClickClock(clock);
}

QString MeetingWindow::lockTips()
{
    return m_devices->lockTips();
}

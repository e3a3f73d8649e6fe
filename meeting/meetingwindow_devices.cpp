// The local devices as the meeting window shows them: microphone and camera follow-ups of a local media
// change.
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowpresenter.h"

#include <audiomanager.h>
#include <ovmeetingdataprovider.h>
#include <ovtoolbarcontroller.h>
#include <videocapturemanager.h>

void MeetingWindow::_applyMicState(bool muted)
{
    const OvMeetingDataProvider *data = dataProvider();
    if (data->audioCaptureStopped())
        return;
    const bool onHold = data->callInfo().conf.onHold;
    if (AudioManager::instance()->deviceList(1).isEmpty() && data->callStateInfo().state.callState == 0 &&
        !onHold) {
        showToastOverBanner(tr("未检测到可用麦克风，请插入后重试"));
        muted = true;
    }
    if (onHold)
        m_stateWidget->setWaitingMicMuted(muted);
    else if (data->confInfoToSdkRecord().muteFlag == OvMK::CMF_None)
        m_toolBarController->setAudioState(muted ? 2 : 1);
}

void MeetingWindow::_applyCameraState(bool cameraOff)
{
    const OvMeetingDataProvider *data = dataProvider();
    if (VideoCaptureManager::instance()->cameraList().isEmpty()) {
        if (data->callStateInfo().state.callState == 0 && !cameraOff)
            showToastOverBanner(tr("未检测到可用摄像头，请插入后重试"));
        return;
    }
    if (data->callInfo().conf.onHold)
        m_stateWidget->setWaitingCameraMuted(cameraOff);
    else
        m_toolBarController->setCameraState(cameraOff);
}

void MeetingWindow::updateCameraBtnState(bool isMute)
{
    m_toolBarController->setCameraState(isMute);
}

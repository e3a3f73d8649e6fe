// What host control, the roles and the local devices of the meeting window ask of the engine.
#include "meetingwindowpresenter.h"

#include <adaptorstatisticssource.h>
#include <ovdebugstatisticspresenter.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

// Forwards the window's requests about call mode, roles, microphone, camera, speaker and
// statistics to the adaptor. The presenter stores none of the answers: each getter asks the
// adaptor again, so the result is as current as the adaptor's own state. The work done here is
// limited to casts, text conversion and filling in arguments the window does not supply.
void MeetingWindowPresenter::changeCallMode(int callMode)
{
    // The cast checks nothing, so the caller must pass a number that is a valid OvCallMode.
    m_adaptor->changeCallMode(0, RookSDK::OvCallMode(callMode), false, false);
}

void MeetingWindowPresenter::endConflictMeeting(const QString &meetingId)
{
    // The UTF-8 bytes are a temporary that lasts until the call returns; endGroup below passes its
    // strings as QString instead.
    m_adaptor->endConlictMeeting(meetingId.toUtf8().constData());
}

void MeetingWindowPresenter::endGroup(const QString &meetingId, const QString &number)
{
    m_adaptor->endGroup(meetingId, number);
}

bool MeetingWindowPresenter::isMeetingHost() const
{
    return m_adaptor->isMeetingHost();
}

void MeetingWindowPresenter::setMicMute(bool mute)
{
    m_adaptor->setMicMute(mute, true);
}

void MeetingWindowPresenter::sendSpeakingEnd()
{
    m_adaptor->sendSpeakingEnd();
}

void MeetingWindowPresenter::answerUnmuteRequest(const QString &meetingId, const QString &confUri,
                                                 const QString &uri, const QString &encryption)
{
    m_adaptor->meetingControlMuteRequest(meetingId, confUri, uri, encryption);
}

void MeetingWindowPresenter::replyCameraOrder(bool accept, const QString &reason)
{
    m_adaptor->replyMeetingControlMuteAction(accept, reason);
}

bool MeetingWindowPresenter::isCameraClosed() const
{
    return m_adaptor->isCameraClosed();
}

bool MeetingWindowPresenter::requestListEnabled() const
{
    return m_adaptor->enterpriseConfig().requestListEnabled;
}

void MeetingWindowPresenter::askInvitePermission()
{
    m_adaptor->getMeetingInvitedPermission();
}

// Without an enterprise every participant may open the participants list.
bool MeetingWindowPresenter::hostButtonSwitchedOn() const
{
    // False in one case alone: showHostMeeting is off and the user is in an enterprise. With
    // showHostMeeting on, the enterprise flag is not even read.
    return m_adaptor->uiCustomization().showHostMeeting || !m_adaptor->inEnterprise.load();
}

void MeetingWindowPresenter::renameInMeeting(const QString &meetingId, const QString &number,
                                             const QString &name, const QString &extra)
{
    // The local call URI is filled in here, so the caller cannot choose another one; name and
    // extra follow it in the argument order.
    m_adaptor->setUserNameInMeeting(meetingId, number, m_adaptor->getLocalCalluri(), name, extra);
}

QPair<QString, bool> MeetingWindowPresenter::modifyNameInfo() const
{
    return m_adaptor->getOnModifyNameInfo();
}

int MeetingWindowPresenter::speakerVolume() const
{
    return m_adaptor->getSpeakerVolume();
}

void MeetingWindowPresenter::setSpeakerVolume(int volume)
{
    m_adaptor->setSpeakerVolume(volume);
}

void MeetingWindowPresenter::startAudioCapture()
{
    m_adaptor->startAudioCapture();
}

bool MeetingWindowPresenter::voiceEnhancementOffered() const
{
    return m_adaptor->uiCustomization().voiceEnhancement;
}

bool MeetingWindowPresenter::isHeadsetSelected() const
{
    return m_adaptor->isCurSelectHeadSet();
}

void MeetingWindowPresenter::pauseVoiceEnhancement(bool pause)
{
    m_adaptor->pausePSE(pause);
}

QString MeetingWindowPresenter::encryptionName() const
{
    // Fetches the whole statistics record for this one field, and does so again on each call.
    return RookSdkConvert::fromUtf8(m_adaptor->getStatistics().encryption);
}

std::unique_ptr<StatisticsSource> MeetingWindowPresenter::statisticsSource() const
{
    // Each call makes a new source that belongs to the caller; the presenter keeps no pointer to
    // it.
    return std::make_unique<AdaptorStatisticsSource>(m_adaptor);
}

std::unique_ptr<OvDebugStatisticsPresenter> MeetingWindowPresenter::debugStatistics() const
{
    return std::make_unique<OvDebugStatisticsPresenter>(m_adaptor);
}

// The data model's local camera and microphone operations, its warnings and the grouping of the stream
// list by layout window.

#include "ovmeetingdataprovider.h"

#include <cachekeys.h>
#include <logging.h>
#include <ovcache.h>
#include <ovstatisticsmanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QSet>

using RookSdkConvert::fromUtf8;

namespace {

// The content bit is read only within the local-stream branch of onVideoStreamChanged: flags 0x18
// mark local content, 0x10 alone changes nothing there.
constexpr int kLocalStreamBit = 0x08;
constexpr int kLocalContentBit = 0x10;
constexpr int kReceivedVideo = 5;

} // namespace

// Follows the host's mute state. Under CMF_None the microphone is switched directly; otherwise the
// call only sends a speaking message and moves muteFlag: Mute to RequestUnMute, RequestUnMute back
// to Mute, UnMute to Mute. The flag from before the call stays in previousMuteFlag.
void OvMeetingDataProvider::audioOperation(bool sync)
{
    OvConfMgmtState &state = m_call.confMgmt;
    state.previousMuteFlag = state.muteFlag;
    logMessage("UI", 2, "%s, sync %d Muteflag %d", "OvMeetingDataProvider::audioOperation", int(sync),
               int(state.muteFlag));
    switch (state.muteFlag) {
    case OvMK::CMF_None: {
        const bool wasMuted = m_adaptor->isMicMuted();
        bool muted = true;
        // A live microphone gets muted. A muted one comes back only if m_acceptAudio is set,
        // though capture halted by stopAudioCapture restarts in either case.
        if (wasMuted) {
            if (m_audioCaptureStopped) {
                m_adaptor->startAudioCapture();
                m_audioCaptureStopped = false;
            }
            muted = !m_acceptAudio;
        }
        m_adaptor->setMicMute(muted, true);
        // The change is made on a copy because videoOperation compares its argument with
        // m_localVideo to find what changed. Operation 1 skips its camera branch.
        OvLocalVideoInfo record = m_localVideo;
        record.audioMuted = muted;
        videoOperation(record, 1);
        OvStatisticsManager::instance()->reportEventOfCategory(2, wasMuted ? QStringLiteral("audioUnmute")
                                                                           : QStringLiteral("audioMute"));
        break;
    }
    case OvMK::CMF_Mute:
        m_adaptor->sendSpeakingRequest();
        state.muteFlag = OvMK::CMF_RequestUnMute;
        break;
    case OvMK::CMF_RequestUnMute:
        m_adaptor->cancelSpeakingRequest();
        state.muteFlag = OvMK::CMF_Mute;
        break;
    case OvMK::CMF_UnMute:
        m_adaptor->sendSpeakingEnd();
        state.muteFlag = OvMK::CMF_Mute;
        break;
    }
}

// Stores a full local record and applies it to the devices. operation selects the part: 0 and 3
// camera and microphone, 1 microphone, 2 camera, 5 and 6 camera without the setVideoMute call. Off
// hold, setMicMute runs for every operation, but its second argument is true only for 0, 1 and 3
// with a changed or forced value.
void OvMeetingDataProvider::videoOperation(const OvLocalVideoInfo &record, int operation)
{
    // The comparisons need the old record, so they must stay above the assignment to m_localVideo.
    const bool cameraChanged = record.vm != m_localVideo.vm;
    bool micChanged = record.audioMuted != m_localVideo.audioMuted;
    bool stateChanged = cameraChanged || record.audioOnly != m_localVideo.audioOnly;
    bool cameraSync = cameraChanged;
    // One-shot override: this call counts everything as changed even if the record is equal.
    if (m_forceSync) {
        m_forceSync = false;
        micChanged = true;
        stateChanged = true;
        cameraSync = true;
    }
    cameraSync = cameraSync && (operation == 0 || operation == 2 || operation == 3);
    const bool micSync = micChanged && (operation == 0 || operation == 1 || operation == 3);

    m_localVideo = record;
    m_lastVideoOperation = operation;
    rememberLocalChoices();
    if (stateChanged)
        refreshVideoState();

    // On hold the camera is shut whatever the record asks, and both choices go to the cache for
    // syncWaitingRoomAVState to load later. A request to open the camera, vm false, is thus stored
    // but not carried out.
    if (m_call.conf.onHold) {
        if (!(m_adaptor->isCameraClosed() && m_adaptor->isVideoMuted())) {
            m_adaptor->clearLocalPreview();
            m_adaptor->stopCamera(1);
        }
        OvCache::instance()->set(m_localVideo.vm, cacheKeyVideoMuteOfWaitingRoom());
        OvCache::instance()->set(bool(m_localVideo.audioMuted), cacheKeyAudioMuteOfWaitingRoom());
        return;
    }

    if (operation == 0 || operation == 2 || operation == 3 || operation == 5 || operation == 6) {
        const bool wasClosed = m_adaptor->isCameraClosed();
        if (m_localVideo.vm) {
            m_adaptor->clearLocalPreview();
            m_adaptor->stopCamera(1);
        } else {
            m_adaptor->startCamera(false, 1);
        }
        if (cameraSync) {
            m_adaptor->setVideoMute(m_localVideo.vm);
            OvStatisticsManager::instance()->reportEventOfCategory(
                2, wasClosed ? QStringLiteral("videoUnmute") : QStringLiteral("videoMute"));
        }
    }
    m_adaptor->setMicMute(m_localVideo.audioMuted, micSync);
}

// Loading changes only the record and calls no device, so the values still have to be applied.
// videoOperation with the same values then sees no change unless m_forceSync is set. Without a
// cached entry the default is false, not muted.
void OvMeetingDataProvider::syncWaitingRoomAVState(bool save)
{
    OvCache *cache = OvCache::instance();
    if (save) {
        cache->set(m_localVideo.vm, cacheKeyVideoMuteOfWaitingRoom());
        cache->set(bool(m_localVideo.audioMuted), cacheKeyAudioMuteOfWaitingRoom());
    } else {
        m_localVideo.vm = cache->getBool(cacheKeyVideoMuteOfWaitingRoom(), false);
        m_localVideo.audioMuted = cache->getBool(cacheKeyAudioMuteOfWaitingRoom(), false);
    }
}

void OvMeetingDataProvider::stopAudioCapture()
{
    m_audioCaptureStopped = true;
    m_adaptor->stopAudioCapture();
}

// Touches only the given bits: options 3 with bits 1 and received false become 2.
void OvMeetingDataProvider::setAudioCaptureOption(int bits, bool received)
{
    if (received)
        m_shareState.shareOptions |= bits;
    else
        m_shareState.shareOptions &= ~bits;
    logMessage("UI", 2, "track audio capture value, meeting window received:%d, options=%d", int(received),
               m_shareState.shareOptions);
    OvCache::instance()->set(qint32(m_shareState.shareOptions), cacheKeyShareContentOptions());
}

void OvMeetingDataProvider::setMicEnergyReported(int level)
{
    m_localVideo.micEnergy = level;
    ++m_micEnergyReports;
    // Logs the time between hundredth reports instead of each report; 10000 means one report every
    // 100 ms on average.
    if (m_micEnergyReports % 100 == 0) {
        const qint64 now = nowMs();
        logMessage("UI", 2, "%s, %lld", "OvMeetingDataProvider::setMicEnergyReported",
                   static_cast<long long>(now - m_lastHundredthReportMs));
        m_lastHundredthReportMs = now;
    }
}

// Decides whether to warn that others speak while the local speaker is silent, by a muted device
// or volume 0. The first call with a loud remote speaker only arms the warning, the second returns
// true. A call without one leaves it armed; a usable speaker disarms it. Once shown,
// m_speakerWarningShown blocks further warnings.
bool OvMeetingDataProvider::needPoppedUpDetectSpeaker(const QVector<RookSDK::OvSpeakersInfoPut> &speakers)
{
    const bool deviceMuted = m_adaptor->isAudioDeviceMuted();
    const int volume = m_adaptor->getLocalSpeakerVolume();
    if (m_speakerWarningShown || (!deviceMuted && volume > 0)) {
        m_speakerWarningArmed = false;
        logMessage("UI", 2, "%s,isMute:%d,volume:%d,oppped:%d",
                   "OvMeetingDataProvider::needPoppedUpDetectSpeaker", int(deviceMuted), volume,
                   int(m_speakerWarningShown));
        return false;
    }
    const QString local = m_adaptor->getLocalCalluri();
    const bool loudRemote = std::any_of(speakers.cbegin(), speakers.cend(), [&local](const auto &speaker) {
        return speaker.energy >= 60 && fromUtf8(speaker.callUri) != local;
    });
    if (!loudRemote)
        return false;
    if (!m_speakerWarningArmed) {
        m_speakerWarningArmed = true;
        return false;
    }
    m_speakerWarningShown = true;
    return true;
}

// True at most once per arming, from 60 seconds into the call, when the system is above 95 with
// the application at 40 or below. After 70 seconds, 30 and 97 give true; 30 and 95 do not.
bool OvMeetingDataProvider::shouldShowCpuOverloadNotice(int appCpu, int systemCpu, int, int)
{
    if (!m_cpuNoticeArmed)
        return false;
    const qint64 elapsed = nowMs() / 1000 - m_callStartSeconds;
    if (elapsed < 60 || appCpu > 40 || systemCpu <= 95)
        return false;
    logMessage("UI", 2, "show cpu high level info count: %d", int(elapsed));
    m_cpuNoticeArmed = false;
    return true;
}

// The mode is stored for any reason, but the adaptor switches only for SIG::717 with mode 1 and
// for SIG::718. SIG::717 with another mode ends like an unknown reason, with CR_None.
void OvMeetingDataProvider::changeCallModeIfNeeded(int callIndex, RookSDK::OvCallMode callMode,
                                                   const std::string &reason)
{
    m_call.callMode = callMode;
    m_callReason = OvMK::CR_None;
    if (reason == "SIG::717" && callMode == 1) {
        m_call.mediaFlag = false;
        m_callReason = OvMK::CR_SIG_717;
    } else if (reason == "SIG::718") {
        m_call.mediaFlag = true;
        m_callReason = OvMK::CR_SIG_718;
    } else {
        return;
    }
    m_adaptor->changeCallMode(callIndex, callMode, m_adaptor->isMicMuted(), true);
}

// Sorts the streams into one response per origin and builds the participant summary. Entries
// already in responses are kept and added to, so a fresh grouping needs an empty map.
void OvMeetingDataProvider::onVideoStreamChanged(const std::vector<RookSDK::OvVideoStreamInfo> &streams,
                                                 const OriginOf &originOf,
                                                 QMap<int, OvLayoutResponse> &responses)
{
    QString summary = m_call.title + QLatin1Char('-') + m_adaptor->displayName.get();
    QHash<QString, OvRenderGetOrigin> origins;
    for (RookSDK::OvVideoStreamInfo stream : streams) {
        summary += QLatin1Char('-') + fromUtf8(stream.displayName).simplified().remove(QLatin1Char(' '));
        const QString sourceId = fromUtf8(stream.dataSourceId);
        // originOf runs once per distinct source id; without a callback the origin is
        // RenderOriginUnclaimed.
        auto known = origins.constFind(sourceId);
        if (known == origins.constEnd())
            known = origins.insert(sourceId, originOf ? originOf(sourceId) : RenderOriginUnclaimed);
        const OvRenderGetOrigin origin = known.value();

        // The loop works on a copy, so local fields can be replaced from m_localVideo. The origin
        // was looked up with the engine's source id before that id is overwritten here.
        if (stream.flags & kLocalStreamBit) {
            stream.renderId = OvRenderManager::instance()->localRenderId(origin);
            stream.callUri = m_localVideo.callUri;
            stream.displayName = m_localVideo.displayName;
            stream.dataSourceId = m_localVideo.dataSourceId;
            stream.text6 = m_localVideo.text6;
            stream.audioMuted = m_localVideo.audioMuted;
            stream.videoState = m_localVideo.videoState;
            stream.isContent = m_localVideo.isContent;
            stream.isActiveSpeaker = m_localVideo.isActiveSpeaker;
            stream.value68 = m_localVideo.value68;
            if (stream.flags & kLocalContentBit) {
                stream.isContent = true;
                stream.videoState = kReceivedVideo;
                stream.dataSourceId = "LocalContentID";
            }
            logMessage("UI", 2, "%s, local callUri: %s, displayname:%s",
                       "OvMeetingDataProvider::onVideoStreamChanged", stream.callUri.c_str(),
                       stream.displayName.c_str());
        }
        const QString callUri = fromUtf8(stream.callUri);
        if (callUri.contains(QLatin1String("@IVR"))) {
            m_call.conf.callCenterCallUri = callUri;
            logMessage("UI", 2, "%s, cccCallUri:%s", "OvMeetingDataProvider::onVideoStreamChanged",
                       callUri.toUtf8().constData());
        }
        // The first stream of an origin creates its response and sets value; later ones are only
        // appended.
        auto entry = responses.find(int(origin));
        if (entry == responses.end()) {
            OvLayoutResponse response;
            response.origin = int(origin);
            response.value = stream.streamType;
            entry = responses.insert(int(origin), response);
        }
        entry->streams.append(stream);
    }
    if (!m_meetingConfig.schemeTopic.isEmpty())
        summary += QLatin1Char('-') + m_meetingConfig.schemeTopic;
    m_call.participantSummary = summary;
}

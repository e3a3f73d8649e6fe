/*
 * Carries conference reports towards the windows and user operations towards the engine. A report
 * handler stores the report in m_dataProvider first and then sends a numbered notice through
 * m_notifier, whose listener is m_windowController, so a window that reads the provider on a
 * notice finds the new values. Operations such as makeCall, acceptCall and close change the
 * provider, drive the adaptor and announce their steps in an order that matters. The layout
 * windows come into being with the first setWindowMode. The host-control window is separate: it is
 * built here on demand or handed in from outside, and m_outsideCompereWindow records which.
 */
#include "ovmeetingcontroller.h"

#include "meetingkitresources.h"
#include "ovmeetingevents.h"
#include "ovrendermanager.h"
#include "videocapturemanager.h"

#include <comperewindow.h>
#include <engineconnect.h>
#include <jsoncodec.h>
#include <logging.h>
#include <ovstatisticsmanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

#include <QCoreApplication>
#include <QFile>

using RookSdkConvert::fromUtf8;

namespace {

const char kTag[] = "[UIMController]";

} // namespace

// The adaptor must be usable already: the data provider's constructor reads the display name and
// the local call URI from it.
OvMeetingController::OvMeetingController(RookSdkAdaptor *adaptor)
    : m_adaptor(adaptor)
    , m_dataProvider(adaptor)
{
    OvRenderManager::instance()->resetVideoRenderResources();
    // The camera list is taken, and the engine switched to its current camera, before the first call.
    VideoCaptureManager::of(m_adaptor);
    // Set before the adaptor is connected, so that a notice raised by the first report already has
    // its listener. The windows themselves are created later, by setWindowMode.
    m_notifier.setListener(&m_windowController);
    // Connected before the configuration is asked for: the answer comes back as
    // sigClientConfigResult, and a signal emitted before the connection exists would be lost.
    connectAdaptor();
    m_adaptor->getClientConfig("uicustomization", false);
}

OvMeetingController::~OvMeetingController()
{
    // Only a window built here is closed and deleted; one handed in through
    // setOutsideCompereWindow is left to whoever gave it. deleteLater puts the deletion off to the
    // event loop, so handlers of the window still on the stack can return.
    if (!m_outsideCompereWindow && m_compereWindow) {
        m_compereWindow->close();
        m_compereWindow->deleteLater();
    }
    logMessage(kTag, 2, "%s, _outSideSetCompereWindow:%d", "OvMeetingController::destroyCompereWindow",
               int(m_outsideCompereWindow));
}

// Each record type is registered under the name the queued delivery looks up, just before the signal
// that carries it is connected.
void OvMeetingController::connectAdaptor()
{
    RookSdkAdaptor *a = m_adaptor;
    qRegisterMetaType<RookSDK::OvCallStateInfo>("OvCallStateInfo");
    connectEngine(a, &RookSdkAdaptor::sigConfStateChanged, this, &OvMeetingController::onConfStateChanged);
    qRegisterMetaType<OvConfSummary>("OvConfSummary");
    connectEngine(a, &RookSdkAdaptor::sigConfSummaryChanged, this, &OvMeetingController::onConfMemberChanged);
    qRegisterMetaType<RookSDK::OvConfProperty>("OvConfProperty");
    connectEngine(a, &RookSdkAdaptor::sigConfPropertyChanged, this,
                  &OvMeetingController::onConfPropertyChanged);
    qRegisterMetaType<RookSDK::OvConfMgmtInfo>("OvConfMgmtInfo");
    connectEngine(a, &RookSdkAdaptor::sigConfMgmtChanged, this, &OvMeetingController::onConfMgmtChanged);
    qRegisterMetaType<RookSDK::OvMeetingRoomInfoForInstant>("OvMeetingRoomInfoForInstant");
    connectEngine(a, &RookSdkAdaptor::sigMeetingRoomInfoForInstant, this,
                  &OvMeetingController::onMeetingRoomInfoForInstant);
    qRegisterMetaType<RookSDK::OvWatermarkInfo>("OvWatermarkInfo");
    connectEngine(a, &RookSdkAdaptor::sigWatermarkInformationg, this,
                  &OvMeetingController::onWatermarkInformation);
    connectEngine(a, &RookSdkAdaptor::sigClientConfigResult, this,
                  &OvMeetingController::onClientConfigResult);
    qRegisterMetaType<QVector<RookSDK::OvSpeakersInfoPut>>("QVector<OvSpeakersInfoPut>");
    connectEngine(a, &RookSdkAdaptor::sigSpeakerChanged, this, &OvMeetingController::onSpeakerChanged);
    qRegisterMetaType<RookSDK::OvDeviceConfigResult>("OvDeviceConfigResult");
    connectEngine(a, &RookSdkAdaptor::sigDeviceConfig, this, &OvMeetingController::onDeviceConfig);
    connectEngine(a, &RookSdkAdaptor::sigMicEnergyReported, this, &OvMeetingController::onMicEnergyReported);
    connectEngine(a, &RookSdkAdaptor::sigConfHandupCancelled, this,
                  &OvMeetingController::onConfHandupCancelled);
    connectEngine(a, &RookSdkAdaptor::sigNeedChangeCallMode, this,
                  &OvMeetingController::onNeedChangeCallMode);
    connectEngine(a, &RookSdkAdaptor::sigInvitedCanceled, this, &OvMeetingController::onInvitedCanceled);
    connectEngine(a, &RookSdkAdaptor::sigResUsageReport, this, &OvMeetingController::onResUsageReport);
    qRegisterMetaType<std::vector<RookSDK::OvVideoStreamInfo>>("std::vector<OvVideoStreamInfo>");
    connectEngine(a, &RookSdkAdaptor::sigStreamChanged, this, &OvMeetingController::onVideoStreamChanged);
    // Quitting the application ends the meeting as if the user had chosen to close and quit: the
    // camera stops and the call is dropped. With this as the context object the connection
    // disappears together with the controller, so the lambda cannot run on a destroyed one.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this,
                [this] { close(OvMK::OvMeetingWindowCloseForm_CloseAndQuit); });
}

// --- Layout and streams ---

void OvMeetingController::applyLayout()
{
    // The windows fill one list between them, and it is passed on at once and not kept: a request
    // points into its window's id until the adaptor has copied it.
    QVector<RookSDK::OvUnityLayoutRequest> requests;
    m_windowController.collectLayoutRequests(requests);
    // With no window asking for anything, no layout change is sent, which leaves the engine's
    // current layout alone.
    if (!requests.isEmpty())
        m_adaptor->changeLayout(requests);
}

// Sorts the engine's stream list into per-number layout responses and hands them to the windows.
// The provider knows no windows, so it gets a function that asks the window controller for the
// origin of a render id; the function captures this and is meant for use during the call.
void OvMeetingController::onVideoStreamChanged(const std::vector<RookSDK::OvVideoStreamInfo> &streams)
{
    logMessage(kTag, 2, "%s, stream size: %d", "OvMeetingController::onVideoStreamChanged",
               int(streams.size()));
    QMap<int, OvLayoutResponse> responses;
    m_dataProvider.onVideoStreamChanged(
        streams, [this](const QString &renderId) { return m_windowController.renderOriginOf(renderId); },
        responses);
    m_windowController.dispatchLayoutResponses(responses);
}

void OvMeetingController::onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame)
{
    // Frames may still be queued when the SDK shuts down. They are dropped here, before any window
    // is asked to draw them.
    if (m_adaptor->isSdkClosed()) {
        logMessage("[UILayout]", 2, "Layoust: %s sdk has shutdown, cancle it",
                   "OvMeetingController::onVideoFrameReady");
        return;
    }
    m_windowController.forwardVideoFrame(dataSourceId, frame);
}

void OvMeetingController::logMeetingKitVersion()
{
    QFile file(QString::fromLatin1(MeetingKitResources::versionFile));
    if (!file.open(QIODevice::ReadOnly)) {
        logMessage("UI", 2, "%s, print meetingkit version failed",
                   "OvMeetingController::logMeetingKitVersion");
        return;
    }
    const QVariantMap content = parseJson(QString::fromUtf8(file.readAll())).toMap();
    // Content that does not parse to an object reads as an empty map, so a damaged file and a file
    // without this key both log "xxxxx" instead of failing.
    const QString version =
        content.value(QStringLiteral("meetingkit version"), QStringLiteral("xxxxx")).toString();
    logMessage("UI", 2, "%s, print meetingkit version : %s", "OvMeetingController::logMeetingKitVersion",
               version.toUtf8().constData());
}

// --- Call roads ---

void OvMeetingController::makeCall(const OvMakeCallInfo &info)
{
    // Compared before the provider replaces the call record, since afterwards both numbers would
    // be equal. Calling the number of the current call again raises no CallStarted; a first call,
    // or a switch from 100 to 200, does.
    const OvMeetingCallInfo current = m_dataProvider.callInfo();
    if (current.number.isEmpty() || current.number != info.number)
        notifyWindows(WindowEvent_CallStarted, WindowKind_All);
    // The provider builds the new record and settles the mute states here; dial then sends exactly
    // that record, so the two calls must stay in this order.
    m_dataProvider.makeCall(info);
    m_dataProvider.dial();
}

// Switches from the current call, if there is one, to the stored invitation. The provider's record
// is rebuilt before AcceptBegin goes out, and the watermark notice follows because starting a call
// has just cleared the old watermark. The old call is dropped before the new one is accepted, and
// the host-control window, which showed the old meeting, is hidden.
void OvMeetingController::acceptCall(bool videoMute, bool audioMute)
{
    const OvMeetingCallInfo current = m_dataProvider.callInfo();
    // The provider takes audio first and video second, the adaptor below takes them the other way
    // round. Both are plain bools, so a swap would compile without a warning.
    m_dataProvider.setAcceptCallInfo(audioMute, videoMute);
    notifyWindows(WindowEvent_AcceptBegin, WindowKind_All);
    notifyData(DataEvent_Watermark, WindowKind_All);
    // A meeting id means that a call is connected. Without one there is nothing to leave, and the
    // invitation is accepted directly.
    if (!current.meetingId.isEmpty())
        m_adaptor->dropCall();
    m_adaptor->acceptCall(videoMute, audioMute);
    hideCompereWindow();
    notifyWindows(WindowEvent_AcceptEnd, WindowKind_All);
    acceptedCall();
}

void OvMeetingController::rejectCall()
{
    // An invitation already withdrawn by the caller, as marked by onInvitedCanceled, needs no
    // answer.
    if (m_dataProvider.inviteInfo().cancelled)
        return;
    // During a meeting only the invitation is refused: the camera and the running call must be
    // left untouched, and the windows get a notice of their own for this case.
    if (!m_dataProvider.callInfo().meetingId.isEmpty()) {
        m_adaptor->rejectCall();
        notifyWindows(WindowEvent_RejectedInCall, WindowKind_All);
        return;
    }
    // Outside a meeting nothing else needs the camera, so it is stopped and the call is dropped
    // after the refusal.
    m_adaptor->stopCamera(1);
    m_adaptor->rejectCall();
    m_adaptor->dropCall();
    notifyWindows(WindowEvent_Rejected, WindowKind_All);
}

void OvMeetingController::handleInvitation(const OvInviteInfo &invite)
{
    if (m_dataProvider.windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting) {
        rejectCall();
        return;
    }
    // Stored before the windows are told, because acceptCall later takes the number and the name
    // of the new call from this record.
    m_dataProvider.setInviteInfo(invite);
    notifyWindows(WindowEvent_CallInvited, WindowKind_All);
}

void OvMeetingController::finishMeeting(const QString &reason)
{
    // The flag is set first, so a callback that asks isFinished already gets true. The callback is
    // told last and may be absent; the windows are not closed here.
    markFinished();
    if (m_callback)
        m_callback->onMeetingFinished(reason);
}

void OvMeetingController::markFinished()
{
    // Stays set for the life of this object; a repeated call changes nothing.
    m_finished = true;
}

void OvMeetingController::close(OvMeetingWindowCloseForm form)
{
    // The form is stored before the windows hear of the close, so their handlers can read how the
    // meeting is being left.
    m_dataProvider.setCloseFrom(form);
    // Only this form ends the call itself. With another form the windows go away, but camera and
    // call are not touched here.
    if (form == OvMK::OvMeetingWindowCloseForm_CloseAndQuit) {
        m_adaptor->stopCamera(1);
        m_adaptor->dropCall();
    }
    notifyWindows(WindowEvent_Close, WindowKind_All);
    // Released after the Close notice: the windows must still be there to receive it.
    m_windowController.release();
}

// --- Events ---

void OvMeetingController::notifyWindows(int event, int kindMask)
{
    // When a window is minimised while the call is on hold, the waiting-room audio and video state
    // is synchronised before the windows hear of the change.
    if (event == WindowEvent_Minimized && m_dataProvider.callInfo().conf.onHold)
        m_dataProvider.syncWaitingRoomAVState(false);
    m_notifier.notify(event, kindMask);
}

void OvMeetingController::notifyData(int event, int kindMask)
{
    m_notifier.notifyData(event, kindMask);
}

bool OvMeetingController::testWindowState(int bits) const
{
    return m_notifier.testState(bits);
}

// --- Host-control window ---

void OvMeetingController::setOutsideCompereWindow(CompereWindow *window)
{
    // A null window or the one already in use changes nothing, so passing null does not take an
    // outside window away again.
    if (!window || window == m_compereWindow)
        return;
    // The window is adopted only if it belongs to the current call's number. Otherwise it is
    // merely hidden, and the window in use stays.
    if (window->getHostNumber() == m_dataProvider.callInfo().number) {
        // Must run while m_outsideCompereWindow still describes the old window: with the flag set
        // first, a window built here would be taken for a foreign one and left undeleted.
        destroyCompereWindow();
        m_outsideCompereWindow = true;
        m_compereWindow = window;
    } else {
        window->hide();
    }
    window->setEmbedded(true);
}

CompereWindow *OvMeetingController::compereWindow() const
{
    return m_compereWindow;
}

// Destroys a window built here and clears the pointer at once, since deleteLater alone would leave
// it pointing to a closing window until the event loop runs. For an outside window neither the
// pointer nor the flag changes.
void OvMeetingController::destroyCompereWindow()
{
    if (!m_outsideCompereWindow && m_compereWindow) {
        m_compereWindow->close();
        m_compereWindow->deleteLater();
        m_compereWindow = nullptr;
    }
    logMessage(kTag, 2, "%s, _outSideSetCompereWindow:%d", "OvMeetingController::destroyCompereWindow",
               int(m_outsideCompereWindow));
}

CompereWindow *OvMeetingController::ensureCompereWindow()
{
    // Once an outside window has been handed over, none is built here. The QPointer turns null if
    // that window is deleted, so the result can be null and callers must check it.
    if (!m_compereWindow && !m_outsideCompereWindow) {
        m_compereWindow = new CompereWindow;
        m_compereWindow->hide();
        // A title given before the window existed was kept by setCompereWindowTitle and is applied
        // now.
        if (!m_compereTitle.isEmpty())
            m_compereWindow->setWindowTitle(m_compereTitle);
    }
    return m_compereWindow;
}

bool OvMeetingController::loadCompereWindow(bool waitingTab)
{
    QString url = m_dataProvider.confMgmtUrl();
    // The address is tested first, so that no web view is built when there is no page to load.
    if (url.isEmpty() || !ensureCompereWindow())
        return false;
    // The tab is joined with an ampersand when the address already has a query:
    // "page?locale=en-US" becomes "page?locale=en-US&tab=waited", while a bare "page" would get
    // "?tab=waited".
    if (waitingTab)
        url += url.contains(QLatin1Char('?')) ? QStringLiteral("&tab=waited") : QStringLiteral("?tab=waited");
    m_compereWindow->loadCompere(m_dataProvider.compereHostNumber(), url, false);
    return true;
}

void OvMeetingController::setCompereWindowTitle(const QString &title)
{
    // Remembered even when a window exists, so that one built after destroyCompereWindow gets the
    // same title.
    m_compereTitle = title;
    if (m_compereWindow)
        m_compereWindow->setWindowTitle(title);
}

bool OvMeetingController::isCompereWindowVisible() const
{
    return m_compereWindow && m_compereWindow->isVisible();
}

void OvMeetingController::hideCompereWindow()
{
    if (m_compereWindow)
        m_compereWindow->hide();
}

bool OvMeetingController::showCompereWindow()
{
    // Returns false, and shows nothing, without an address or a window. The address is only tested
    // here; loadCompereWindow builds it again for the load.
    if (m_dataProvider.confMgmtUrl().isEmpty() || !ensureCompereWindow())
        return false;
    if (m_compereWindow->getHostNumber() == m_dataProvider.callInfo().number) {
        m_compereWindow->showNormal();
        m_compereWindow->raise();
    } else {
        OvStatisticsManager::instance()->reportEventOfCategory(2, QStringLiteral("meetingCtrl"));
    }
    return loadCompereWindow(false);
}

// --- Configuration and local media ---

void OvMeetingController::setViewConfig(const OvViewConfig &config)
{
    m_dataProvider.setViewConfig(config);
    notifyData(DataEvent_ViewConfig, WindowKind_All);
}

void OvMeetingController::setMeetingConfig(const OvMeetingConfig &config)
{
    m_dataProvider.setMeetingConfig(config);
    notifyData(DataEvent_MeetingConfig, WindowKind_All);
}

void OvMeetingController::updateConfProperty(const RookSDK::OvConfProperty &property)
{
    // Takes the same path as a report from the engine, so the property is stored and announced in
    // one way whoever supplies it.
    onConfPropertyChanged(property);
}

void OvMeetingController::videoOperation(const OvLocalVideoInfo &record, int operation)
{
    m_dataProvider.videoOperation(record, operation);
    notifyData(DataEvent_LocalMediaState, WindowKind_All);
}

void OvMeetingController::audioOperation(bool sync)
{
    m_dataProvider.audioOperation(sync);
    // With a mute flag set by the conference management, the general local-media notice is held
    // back and only the audio notice below goes out.
    if (m_dataProvider.callInfo().confMgmt.muteFlag == OvMK::CMF_None)
        notifyData(DataEvent_LocalMediaState, WindowKind_All);
    notifyData(sync ? DataEvent_AudioStateSync : DataEvent_AudioState, WindowKind_All);
}

void OvMeetingController::stopAudioCapture()
{
    m_dataProvider.stopAudioCapture();
}

void OvMeetingController::setAudioCaptureOption(int bits, bool received)
{
    m_dataProvider.setAudioCaptureOption(bits, received);
}

// --- Callback forwarders ---

void OvMeetingController::setMeetingCallback(OvMeetingCallback *callback)
{
    // Held as a plain pointer and not deleted here: it must outlive its use or be replaced with
    // null, which turns the forwarders below into calls that do nothing.
    m_callback = callback;
}

void OvMeetingController::schemeMeetingAccept()
{
    if (m_callback)
        m_callback->onSchemeMeetingAccept();
}

void OvMeetingController::endMeetingUploadLog()
{
    if (m_callback)
        m_callback->onEndMeetingUploadLog();
}

void OvMeetingController::quitLive()
{
    if (m_callback)
        m_callback->onQuitLive();
}

void OvMeetingController::closeLive()
{
    if (m_callback)
        m_callback->onCloseLive();
}

void OvMeetingController::acceptedCall()
{
    if (m_callback)
        m_callback->onAcceptedCall();
}

void OvMeetingController::setWindowMode(int mode)
{
    // A repeated mode is ignored only once the windows exist. On the first call the mode may equal
    // the provider's initial value, and the windows must still be built.
    if (m_windowsCreated && mode == m_dataProvider.windowMode())
        return;
    m_dataProvider.setWindowMode(mode);
    if (!m_windowsCreated) {
        // Set before createWindows, so a call that comes back into setWindowMode while the windows
        // are being built does not build them twice. The mode is already stored by then and can be
        // read during creation.
        m_windowsCreated = true;
        m_windowController.createWindows(this);
    }
    m_windowController.prepareWindows();
}

void OvMeetingController::setAcceptVideoFlag(bool on)
{
    m_dataProvider.setAcceptVideoFlag(on);
}

void OvMeetingController::setAcceptAudioFlag(bool on)
{
    m_dataProvider.setAcceptAudioFlag(on);
}

// --- Conference reports ---

void OvMeetingController::onConfStateChanged(const RookSDK::OvCallStateInfo &state)
{
    m_adaptor->log(
        QStringLiteral("onConfStateChanged displayName: %1, disconnectReason:%2, errorDesc:%3, "
                       "callnewtype:%4, sdkError:%5, displayConfNo:%6, commonStr:%7, _numberType:%8, "
                       "callstate:%9 invalidpwd:%10")
            .arg(fromUtf8(state.displayName), fromUtf8(state.disconnectReason), fromUtf8(state.errorDesc))
            .arg(state.callNewType)
            .arg(state.sdkError)
            .arg(int(state.displayConfNo))
            .arg(fromUtf8(state.commonStr), fromUtf8(state.numberTypeValue))
            .arg(state.callState)
            .arg(int(state.invalidPwd)));
    // Comes before all notices below. For call state 0 this also fills in the number, title and
    // meeting id of the call.
    m_dataProvider.setConfState(state);
    if (state.callState == 0) {
        // A connected call of new-type 1 moves the windows to call-centre mode, which creates them
        // if need be. Other connected calls only send a notice to the dual window.
        if (state.callNewType == 1)
            setWindowMode(OvMK::OvMeetingMode_CallCenter);
        else
            notifyData(DataEvent_CallConnected, WindowKind_DualWindow);
    }
    notifyData(DataEvent_ConfState, WindowKind_All);
    // These two states can change the local record inside setConfState, so the local-media notice
    // follows the general one.
    if (state.callState == 0 || state.callState == 2)
        notifyData(DataEvent_LocalMediaState, WindowKind_All);
}

void OvMeetingController::onConfMemberChanged(const OvConfSummary &summary)
{
    const RookSDK::OvConfInfo &member = summary.info;
    logMessage("[UILayout]", 2,
               "(layoutLog)onConfMemberChanged totalEpCount:%d totalPeopleNum:%d,totalDisplayPeopleNum:%d,"
               "hasContent:%d,chairman:%s,holdcount:%d",
               member.totalEpCount, member.totalPeopleNum, member.totalDisplayPeopleNum, member.hasContent,
               member.chairman.c_str(), member.holdCount);
    m_dataProvider.setConfMember(summary);
    notifyData(DataEvent_ConfMember, WindowKind_All);
}

void OvMeetingController::onConfPropertyChanged(const RookSDK::OvConfProperty &property)
{
    // Stored before the notice, since the provider also passes the virtual-background ban on from
    // here.
    m_dataProvider.setConfProperty(property);
    notifyData(DataEvent_ConfProperty, WindowKind_All);
}

void OvMeetingController::onConfMgmtChanged(const RookSDK::OvConfMgmtInfo &mgmt)
{
    // The host-control address is redacted before it is logged. The temporary byte array behind
    // constData lives until the end of this statement, so the pointer is valid for the whole call.
    logMessage(
        "[UILayout]", 2,
        "(layoutLog)onConfMgmtChanged: chirmanUri:%s confMgmtUrl:%s muteSpk:%s muteMic:%s commonJson:%s "
        "disableMute:%d disableRecord:%d disableContent:%d disableWhiteboard:%d feccIsDisabled:%d "
        "disableAnnotation:%d",
        mgmt.chairmanUri.c_str(),
        RookSdkConvert::redactedUrl(fromUtf8(mgmt.confMgmtUrl)).toUtf8().constData(), mgmt.muteSpk.c_str(),
        mgmt.muteMic.c_str(), mgmt.commonJson.c_str(), int(mgmt.disableMute), int(mgmt.disableRecord),
        int(mgmt.disableContent), int(mgmt.disableWhiteboard), int(mgmt.feccIsDisabled),
        int(mgmt.disableAnnotation));
    m_dataProvider.setConfMgmtInfo(mgmt);
    notifyData(DataEvent_ConfMgmt, WindowKind_All);
    // The management report can change the local microphone state and the display name as well,
    // hence the second notice.
    notifyData(DataEvent_LocalMediaState, WindowKind_All);
}

void OvMeetingController::onMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info)
{
    logMessage(kTag, 2, "%s, inMeeting:%d,number:%s", "OvMeetingController::onMeetingRoomInfoForInstant",
               int(info.inMeeting), info.number.c_str());
    // An answer that does not refer to a running meeting is dropped, so the room details already
    // stored are not overwritten.
    if (!info.inMeeting)
        return;
    m_dataProvider.setMeetingRoomInfoForInstant(info);
    notifyData(DataEvent_InstantRoomInfo, WindowKind_All);
}

void OvMeetingController::onWatermarkInformation(const RookSDK::OvWatermarkInfo &info)
{
    m_dataProvider.setWatermarkInformation(info);
    notifyData(DataEvent_Watermark, WindowKind_All);
}

void OvMeetingController::onClientConfigResult(const RookSDK::OvClientConfigResult &result)
{
    m_dataProvider.clientConfigChanged(result);
}

void OvMeetingController::onSpeakerChanged(const QVector<RookSDK::OvSpeakersInfoPut> &speakers)
{
    // Speaker reports feed a warning about speaking while muted. They are ignored while the window
    // is minimised, and in call-centre mode until the call centre is connected.
    const bool minimized = m_notifier.testState(OvMeetingNotifier::State_Minimized);
    const bool callCenter = m_notifier.testState(OvMeetingNotifier::State_CallCenterConnected);
    if (minimized || (m_dataProvider.windowMode() == OvMK::OvMeetingMode_CallCenter && !callCenter)) {
        logMessage(kTag, 2, "%s, minimized:%d,connect ccc %d", "OvMeetingController::onSpeakerChanged",
                   int(minimized), int(callCenter));
        return;
    }
    if (m_dataProvider.needPoppedUpDetectSpeaker(speakers))
        notifyData(DataEvent_SpeakerMutedWarning, WindowKind_All);
}

void OvMeetingController::onDeviceConfig(const RookSDK::OvDeviceConfigResult &config)
{
    // Zero or less means that the report gives no usable limit; the earlier cell count stays.
    if (config.maxVideoCount <= 0)
        return;
    // The whole record is copied, one field changed, and the copy written back. This loses nothing
    // because reports are handled one after another on the GUI thread.
    OvMeetingCallInfo record = m_dataProvider.callInfo();
    record.conf.cellsPerPage = config.maxVideoCount;
    m_dataProvider.setDeviceConfig(record);
}

void OvMeetingController::onMicEnergyReported(int level)
{
    // An unchanged level raises no notice, which keeps a steady stream of equal reports away from
    // the windows.
    if (level == m_dataProvider.localVideoInfo().micEnergy)
        return;
    m_dataProvider.setMicEnergyReported(level);
    notifyData(DataEvent_MicEnergy, WindowKind_All);
}

void OvMeetingController::onConfHandupCancelled()
{
    // Only a muted participant, or one asking to be unmuted, can have a raised hand to cancel.
    // Both end up as plain muted, and in other states the report is ignored.
    const OvMK::OvConfMicMuteFlag flag = m_dataProvider.callInfo().confMgmt.muteFlag;
    if (flag != OvMK::CMF_Mute && flag != OvMK::CMF_RequestUnMute)
        return;
    m_dataProvider.setHandupState(OvMK::CMF_Mute);
    notifyWindows(WindowEvent_HandupCancelled, WindowKind_All);
}

void OvMeetingController::onNeedChangeCallMode(int callIndex, RookSDK::OvCallMode callMode,
                                               const std::string &reason)
{
    m_dataProvider.changeCallModeIfNeeded(callIndex, callMode, reason);
    notifyWindows(WindowEvent_CallModeChanged, WindowKind_All);
}

void OvMeetingController::onInvitedCanceled()
{
    // Works on a copy with one mark added. Storing it again is harmless: setInviteInfo decodes the
    // caller's name from the untouched callInfo, not from the name decoded before.
    OvInviteInfo invite = m_dataProvider.inviteInfo();
    invite.cancelled = true;
    m_dataProvider.setInviteInfo(invite);
    notifyWindows(WindowEvent_InviteCanceled, WindowKind_Meeting);
}

void OvMeetingController::onResUsageReport(int appCpu, int systemCpu, int appMem, int systemMem)
{
    // The provider decides from the four usage figures whether a notice is due, so an ordinary
    // report ends here.
    if (m_dataProvider.shouldShowCpuOverloadNotice(appCpu, systemCpu, appMem, systemMem))
        notifyData(DataEvent_CpuOverload, WindowKind_Meeting);
}

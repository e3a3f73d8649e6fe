/*
 * Stands between the engine adaptor and the meeting window. Engine reports are connected to window
 * slots, with SDK structures and UTF-8 strings turned into plain ints, QStrings and the window's
 * own structures, while requests from the window become adaptor calls. connectEngineSignals does
 * the wiring, including the host and caption groups, and should run once per window, because its
 * plain Qt connections would otherwise deliver twice. connectStatePages wires the state pages
 * separately, in both directions. The presenter keeps no meeting state; that lives in the adaptor.
 */
#include "meetingwindowpresenter.h"

#include "meetingstatewidget.h"
#include "meetingwindow.h"

#include <applyrequesetdetaildialog.h>
#include <audiomanager.h>
#include <engineconnect.h>
#include <imeetingcontroller.h>
#include <logging.h>
#include <ovaicaptionhandler.h>
#include <ovmeetingdataprovider.h>
#include <ovrendermanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <sharemediaplayerpresenter.h>
#include <shareothersourcepresenter.h>
#include <videocapturemanager.h>
#include <whiteboardpresenter.h>

// The window is passed as the QObject parent, so Qt deletes the presenter together with it and no
// one else should. The adaptor is borrowed and must outlive the presenter. The camera manager is
// looked up by that adaptor, so camera counts and camera signals concern the same engine.
MeetingWindowPresenter::MeetingWindowPresenter(RookSdkAdaptor *adaptor, IMeetingController *controller,
                                               MeetingWindow *window)
    : QObject(window)
    , m_adaptor(adaptor)
    , m_cameras(VideoCaptureManager::of(adaptor))
    , m_controller(controller)
    , m_window(window)
{}

// Makes a new presenter at every call and keeps no pointer to it, so the caller has to take charge
// of the result. The other two make methods work alike. Creating them here spares the window from
// handling the adaptor.
WhiteboardPresenter *MeetingWindowPresenter::makeWhiteboardPresenter() const
{
    return new WhiteboardPresenter(m_adaptor);
}

// The render manager is the shared instance, the same one that makeMediaPlayerPresenter passes, so
// both kinds of shared content are drawn through one manager.
ShareOtherSourcePresenter *MeetingWindowPresenter::makeOtherSourcePresenter() const
{
    return new ShareOtherSourcePresenter(m_adaptor, OvRenderManager::instance());
}

ShareMediaPlayerPresenter *MeetingWindowPresenter::makeMediaPlayerPresenter() const
{
    return new ShareMediaPlayerPresenter(m_adaptor, OvRenderManager::instance());
}

// connectEngine is used where the signal's arguments already suit the slot, connectEngineTo where
// a lambda must convert or drop some. The slot name given as text is not checked by the compiler,
// so renaming a slot means changing its string by hand. The window is passed as the receiver and
// also captured by the lambdas, which therefore must not run after it is gone.
void MeetingWindowPresenter::connectEngineSignals(bool withCaptionLanguage)
{
    RookSdkAdaptor *a = m_adaptor;
    MeetingWindow *w = m_window;
    connectEngine(a, &RookSdkAdaptor::sigCallError, w, &MeetingWindow::onCallError);
    connectEngine(a, &RookSdkAdaptor::sigRosterChanged, w, &MeetingWindow::onRosterChanged);
    connectEngine(a, &RookSdkAdaptor::sigOnAppWindowCaptureState, w, &MeetingWindow::onAppWindowCaptureState);
    connectEngine(a, &RookSdkAdaptor::sigOnAppWindowCaptureState_NoExternalScreen, w,
                  &MeetingWindow::onAppWindowCaptureState_NoExternalScreen);
    // The SDK enum is cast to int so that the window's slot can be declared without SDK types. The
    // slot has to compare against the same numeric values, so a change to the enum's numbering
    // affects it without any compile error.
    connectEngineTo(a, &RookSdkAdaptor::sigVideoStateChanged, w, "MeetingWindow::onVideoStateChanged",
                    [w](RookSDK::OvVideoStatus status) { w->onVideoStateChanged(int(status)); });
    connectEngine(a, &RookSdkAdaptor::sigNetworkIndicatorLevel, w, &MeetingWindow::onNetworkIndicatorLevel);
    connectEngine(a, &RookSdkAdaptor::sigKickOut, w, &MeetingWindow::onKickOut);
    connectEngineTo(a, &RookSdkAdaptor::sigContentStateChanged, w, "MeetingWindow::onContentStateChagend",
                    [w](RookSDK::OvContentState state) { w->onContentStateChagend(int(state)); });
    // Only the title and the owner's address are passed on. They are converted to QString inside
    // the lambda, so the window gets its own copies and does not depend on the SDK structure after
    // the signal returns.
    connectEngineTo(a, &RookSdkAdaptor::sigWhiteboardStart, w, "MeetingWindow::onWhiteboardStart",
                    [w](const RookSDK::OvWhiteBoardInfo &info) {
                        w->onWhiteboardStart(RookSdkConvert::fromUtf8(info.title),
                                             RookSdkConvert::fromUtf8(info.ownerUri));
                    });
    connectEngine(a, &RookSdkAdaptor::sigWhiteboardStop, w, &MeetingWindow::onWhiteboardStop);
    // Whether this is the user's own room is known only once the room's configuration arrives, which may
    // come after the chat page asked.
    connectEngineTo(a, &RookSdkAdaptor::sigMeetingRoomConfig, w, "MeetingWindow::onIMLoadHost",
                    [w](const RookSDK::OvCloudMeetingRoomResult &) { w->onIMLoadHost(); });
    connectEngine(a, &RookSdkAdaptor::sigAnnotationStart, w, &MeetingWindow::onAnnotationStart);
    connectEngine(a, &RookSdkAdaptor::sigAnnotationStoped, w, &MeetingWindow::onAnnotationStop);
    // The window learns only the result code. Anything else the result carries is dropped here and
    // would need a wider slot.
    connectEngineTo(a, &RookSdkAdaptor::sigRecordErrorResponse, w, "MeetingWindow::onSRecordErrorRecvdata",
                    [w](const RookSDK::OvBaseResult &result) { w->onSRecordErrorRecvdata(result.code); });
    connectEngine(a, &RookSdkAdaptor::sigRecvLiveNotification, w, &MeetingWindow::onLiveStateChanged);
    connectHostReports();
    connectEngine(a, &RookSdkAdaptor::sigHowlingDetected, w, &MeetingWindow::onHowlingDetected);
    connectEngine(a, &RookSdkAdaptor::sigMeetingInvitedPermission, w,
                  &MeetingWindow::on_sigMeetingInvitedPermission);
    connectCaptionReports();
    connectEngineTo(a, &RookSdkAdaptor::sigDeviceError, w, "MeetingWindow::onDeviceError",
                    [w](const RookSDK::OvMediaDevErrorParam &param) {
                        // The braces fill the window's structure by position: device type,
                        // ordinal, error. Reordering its fields would mix the values up, possibly
                        // without a compile error.
                        w->onDeviceError({param.devType, param.ordinal, param.error});
                    });
    // One connection for the window's life: the howling guard reads the volume only while it is active.
    connectEngineTo(a, &RookSdkAdaptor::sigAudioVolumeChanged, w, "MeetingWindow::onSpeakerVolumeChanged",
                    [w](RookSDK::OvAudioDataType type, bool) { w->onSpeakerVolumeChanged(int(type)); });
    connectEngineTo(a, &RookSdkAdaptor::sigGetParticipantInfo, w, "MeetingWindow::onParticipantInfo",
                    [w](const RookSDK::OvCallableInfo &info) {
                        // Four strings of the same type in a row, so a swapped pair would compile
                        // and show up only as wrong data: call address, display name, picture,
                        // device type.
                        w->onParticipantInfo(RookSdkConvert::fromUtf8(info.callUri),
                                             RookSdkConvert::fromUtf8(info.displayName),
                                             RookSdkConvert::fromUtf8(info.pictureUrl),
                                             RookSdkConvert::fromUtf8(info.deviceType));
                    });
    // The flag is read once, while connecting. If it is false, this signal never reaches the
    // window through this presenter, and a later change of the setting has no effect on the
    // connection.
    if (withCaptionLanguage)
        connectEngine(a, &RookSdkAdaptor::sigAICaptionLanguageSupportResult, w,
                      &MeetingWindow::_onRefreshAISubtitleView);
    // The cameras of this adaptor, which the window's device steps count.
    connect(m_cameras, &VideoCaptureManager::sigCameraListUpdated, w, &MeetingWindow::onCameraListChanged);
    // AudioManager is a shared instance that can outlive the window, so the window is given as the
    // context object and Qt drops the connection when it is destroyed. The device list arrives as
    // a non-const reference but is only counted: with three devices in it the slot receives 3,
    // along with the type, name and id of the device concerned.
    connect(AudioManager::instance(), &AudioManager::sigDeviceChangedForMeeting, w,
            [w](RookSDK::OvMediaDevType devType, RookSDK::OvMediaDevInfo devInfo,
                RookSDK::OvArray<RookSDK::OvMediaDevInfo> &devs) {
                w->onDeviceChangedForMeeting(int(devType), QString::fromUtf8(devInfo.devName.c_str()),
                                             QString::fromUtf8(devInfo.devId.c_str()), int(devs.size()));
            });
}

// The reports about host control, requests to speak, muting, names and conflicting meetings. Split
// off from connectEngineSignals for size only; it is subject to the same rule of running once.
void MeetingWindowPresenter::connectHostReports()
{
    RookSdkAdaptor *a = m_adaptor;
    MeetingWindow *w = m_window;
    connectEngineTo(a, &RookSdkAdaptor::sigOnInformation, w, "MeetingWindow::onInformationResult",
                    [w](int callIndex, const RookSDK::OvApplySpeakInfo &info) {
                        // Fields are assigned by name, so the order in ApplyRequestInfo does not
                        // matter here, unlike in the brace-filled structures further down.
                        // callIndex is passed on beside the request, unchanged.
                        ApplyRequestInfo request;
                        request.name = RookSdkConvert::fromUtf8(info.displayName);
                        request.type = RookSdkConvert::fromUtf8(info.type);
                        request.callUri = RookSdkConvert::fromUtf8(info.callUri);
                        request.time = RookSdkConvert::fromUtf8(info.time);
                        w->onInformationResult(callIndex, request);
                    });
    connectEngineTo(a, &RookSdkAdaptor::sigInOutReminder, w, "MeetingWindow::onInOutReminder",
                    [w](const std::vector<RookSDK::OvInOutInfo> &infos) {
                        // Entries keep the engine's order. An empty list is not filtered out, so
                        // the slot must cope with an empty vector.
                        QVector<MeetingInOut> entries;
                        for (const RookSDK::OvInOutInfo &info : infos)
                            entries.append({QString::fromUtf8(info.displayName.c_str()),
                                            QString::fromUtf8(info.kind.c_str())});
                        w->onInOutReminder(entries);
                    });
    // Both ways of gaining a host role, co-chair and host by password, end in the same slot. A
    // step meant for only one of them cannot simply be added there; it would need its own slot or
    // an argument telling them apart.
    connectEngine(a, &RookSdkAdaptor::sigCochairResult, w, &MeetingWindow::onHostOrCochairResult);
    connectEngine(a, &RookSdkAdaptor::sigHostByPWResult, w, &MeetingWindow::onHostOrCochairResult);
    connectEngineTo(a, &RookSdkAdaptor::sigMeetingControlMuteResult, w,
                    "MeetingWindow::onMeetingControlMuteResult",
                    [w](const RookSDK::OvBaseResult &result) { w->onMeetingControlMuteResult(result.code); });
    connectEngine(a, &RookSdkAdaptor::sigMeetingControlNameModify, w,
                  &MeetingWindow::onMeetingControlNameChangable);
    connectEngineTo(
        a, &RookSdkAdaptor::sigModifyUserNameInMeetingResult, w,
        "MeetingWindow::onModifyUserNameInMeetingResult",
        [w](const RookSDK::OvBaseResult &result) { w->onModifyUserNameInMeetingResult(result.code); });
    connectEngine(a, &RookSdkAdaptor::sigMeetingControlConfig, w,
                  &MeetingWindow::onGetMeetingControlConfigResult);
    connectEngineTo(a, &RookSdkAdaptor::sigUserInfoByNumberResult, w, "MeetingWindow::onUserInfoByNumber",
                    [w](const RookSDK::OvCallUserInfo &result) {
                        // Filled by position, with the code and the placeholder flag ahead of four
                        // strings. The slot is called for failures too, so it has to look at the
                        // code before it trusts the strings.
                        w->onUserInfoByNumber({result.code, result.usePlaceholder,
                                               RookSdkConvert::fromUtf8(result.number),
                                               RookSdkConvert::fromUtf8(result.displayName),
                                               RookSdkConvert::fromUtf8(result.avatarUrl),
                                               RookSdkConvert::fromUtf8(result.numberType)});
                    });
    connectEngine(a, &RookSdkAdaptor::sigSensitiveWords, w, &MeetingWindow::onGetSensitiveWords);
    connectEngine(a, &RookSdkAdaptor::sigEndConlictMeeting, w, &MeetingWindow::onEndConlictMeeting);
    connectEngineTo(a, &RookSdkAdaptor::sigQueryMeetingConlictInfo, w,
                    "MeetingWindow::onQueryMeetingConlictInfo",
                    [w](const RookSDK::OvMeetingConlictInfo &info) {
                        // Failed queries come through as well, with whatever strings the engine
                        // supplied, so the code comes first and decides whether id, number and
                        // title mean anything.
                        w->onQueryMeetingConlictInfo({info.code, RookSdkConvert::fromUtf8(info.meetingId),
                                                      RookSdkConvert::fromUtf8(info.number),
                                                      RookSdkConvert::fromUtf8(info.title)});
                    });
    connectEngine(a, &RookSdkAdaptor::sigMeetingControlEnableSort, w,
                  &MeetingWindow::onMeetingControlEnableSort);
    connectEngine(a, &RookSdkAdaptor::sigMeetingControlMuteChange, w,
                  &MeetingWindow::onMeetingControlMuteChange);
    connectEngineTo(a, &RookSdkAdaptor::sigSyncMuteStatus, w, "MeetingWindow::onSyncMuteStatus",
                    [w](int callIndex, const std::vector<RookSDK::OvSyncMuteStatus> &statuses) {
                        // The engine's numeric mute value becomes a bool: 0 gives false, and 1 or
                        // any other non-zero number gives true. The kind is copied as it is, and
                        // an empty status list still results in a call with no entries.
                        QVector<MeetingMuteStatus> entries;
                        for (const RookSDK::OvSyncMuteStatus &status : statuses)
                            entries.append({status.kind, status.mute != 0});
                        w->onSyncMuteStatus(callIndex, entries);
                    });
    connectEngineTo(a, &RookSdkAdaptor::sigMeetingControlVideoMuteActionChange, w,
                    "MeetingWindow::meetingControlVideoMuteAction",
                    [w](const RookSDK::OvMeetingControlMuteChangeParam &operation) {
                        // The message arrives in three languages, and all three are copied so that
                        // the window can choose one to suit its own language. They are converted
                        // whether or not hasMessage is set, so that flag, not an empty text, tells
                        // whether there is a message to show.
                        MeetingCameraOrder order;
                        order.hasMessage = operation.hasMessage;
                        order.messageZhCn = RookSdkConvert::fromUtf8(operation.messageZhCn);
                        order.messageEn = RookSdkConvert::fromUtf8(operation.messageEn);
                        order.messageZhTw = RookSdkConvert::fromUtf8(operation.messageZhTw);
                        order.forced = operation.forced;
                        order.direct = operation.direct;
                        w->meetingControlVideoMuteAction(order);
                    });
}

void MeetingWindowPresenter::connectCaptionReports()
{
    RookSdkAdaptor *a = m_adaptor;
    MeetingWindow *w = m_window;
    // Only the history message is taken from the caption report; the window gets no other part of
    // the structure through this connection.
    connectEngineTo(a, &RookSdkAdaptor::sigAICaptionInfoChanged, w, "MeetingWindow::onAICaptionInfoChanged",
                    [w](const RookSDK::OvAICaptionInfo &captionInfo) {
                        w->onAICaptionInfoChanged(RookSdkConvert::fromUtf8(captionInfo.historyMessage));
                    });
    connectEngineTo(a, &RookSdkAdaptor::sigConfCaptionChanged, w, "MeetingWindow::onConfCaptionChanged",
                    [w](const RookSDK::OvConfCaption &notify) {
                        // Colours, position, transparency and font size stay strings as the engine
                        // sent them, so parsing and handling of malformed values fall to the
                        // receiver. Only scroll is copied without conversion.
                        MeetingConfCaption caption;
                        caption.action = RookSdkConvert::fromUtf8(notify.action);
                        caption.content = RookSdkConvert::fromUtf8(notify.content);
                        caption.fontColour = RookSdkConvert::fromUtf8(notify.fontColor);
                        caption.location = RookSdkConvert::fromUtf8(notify.location);
                        caption.transparency = RookSdkConvert::fromUtf8(notify.transparency);
                        caption.backgroundColour = RookSdkConvert::fromUtf8(notify.backgroundColor);
                        caption.fontSize = RookSdkConvert::fromUtf8(notify.fontSize);
                        caption.scroll = notify.scroll;
                        w->onConfCaptionChanged(caption);
                    });
}

// Drops the call and nothing more. The camera is not stopped here; a caller that needs it off uses
// stopCamera or leaveForAnotherMeeting.
void MeetingWindowPresenter::hangUp()
{
    logMessage("UI", 2, "%s", "MeetingWindowPresenter::hangUp");
    m_adaptor->dropCall();
}

// The adaptor takes a number where the window has a yes or no: looping sends 0 and a single play
// sends 1. A looping sound therefore goes on until stopPlayWavFile is called, and whoever starts
// one must see to that.
void MeetingWindowPresenter::startPlayWavFile(const QString &path, bool loop)
{
    m_adaptor->startPlayWavFile(path, loop ? 0 : 1);
}

void MeetingWindowPresenter::stopPlayWavFile()
{
    m_adaptor->stopPlayWavfile();
}

// toUtf8() makes a temporary that lives until the end of this statement, so the pointer is valid
// only during the call. It must not be stored in a variable first, or it would dangle.
void MeetingWindowPresenter::queryParticipantInfo(const QString &callUri)
{
    m_adaptor->queryParticipantInfo(callUri.toUtf8().constData());
}

// The preview is cleared before the camera stops, so the picture goes first and no last frame is
// left standing. stopCamera alone leaves the preview as it is.
void MeetingWindowPresenter::stopCameraAndPreview()
{
    m_adaptor->clearLocalPreview();
    m_adaptor->stopCamera(true);
}

void MeetingWindowPresenter::stopCamera()
{
    m_adaptor->stopCamera(true);
}

void MeetingWindowPresenter::rejectCall()
{
    m_adaptor->rejectCall();
}

// Ends the meeting for everyone and not just the local call, which hangUp does. Both temporaries
// last until the call returns, so the two raw pointers are valid for its duration.
void MeetingWindowPresenter::endMeetingForAll(const QString &confNumber, const QString &meetingId)
{
    m_adaptor->endMeeting(confNumber.toUtf8().constData(), meetingId.toUtf8().constData());
}

void MeetingWindowPresenter::queryMeetingConflictInfo()
{
    m_adaptor->queryMeetingConlictInfo();
}

// Reads the device configuration anew each time, so the answer follows a changed setting without
// the window being told.
bool MeetingWindowPresenter::callRecovery() const
{
    return m_adaptor->getDeviceConfig().callRecovery;
}

bool MeetingWindowPresenter::isServerConnected() const
{
    return m_adaptor->isConnected();
}

void MeetingWindowPresenter::logout()
{
    m_adaptor->logout();
}

// The folder is converted to the system's local encoding, not to UTF-8 like the other strings sent
// to the adaptor. Where that encoding is not Unicode, characters it cannot represent are lost, so
// such a path would not name the intended folder.
void MeetingWindowPresenter::enableAudioDumps(const QString &folder)
{
    m_adaptor->enableAEDumper(folder.toLocal8Bit().constData(), 500);
}

bool MeetingWindowPresenter::isMyMeetingRoom(const QString &number) const
{
    return m_adaptor->isMyMeetingRoom(number);
}

QString MeetingWindowPresenter::chatPageUrl() const
{
    return m_adaptor->getIMH5Url();
}

// The id is an atomic in the adaptor and is loaded once, giving a consistent value even if another
// thread writes it. It is a snapshot, so after a new login it has to be asked for again.
int MeetingWindowPresenter::accountNumber() const
{
    return m_adaptor->userId.load();
}

QString MeetingWindowPresenter::localCallUri() const
{
    return m_adaptor->getCallUri();
}

// The handler is created for the given window and not remembered here. Calling this twice makes
// two handlers on the same adaptor, so the caller should keep the first.
OvAICaptionHandler *MeetingWindowPresenter::createCaptionHandler(QWidget *window)
{
    return new OvAICaptionHandler(window, m_adaptor);
}

// The camera is stopped while the call still exists, and only then is the call dropped. This
// leaves the camera free for the next meeting, which is what sets it apart from hangUp.
void MeetingWindowPresenter::leaveForAnotherMeeting()
{
    m_adaptor->stopCamera(true);
    m_adaptor->dropCall();
}

void MeetingWindowPresenter::resumeContentCapture()
{
    m_adaptor->resumeContentCapture();
}

void MeetingWindowPresenter::stopAnnotation()
{
    m_adaptor->stopAnnotation();
}

// These flags live in the adaptor, which goes on after the meeting. If they were not cleared, the
// next meeting would begin with the user still marked as co-chair or host by password. Each flag
// is stored atomically but not all together, so another thread may briefly see some cleared and
// others not.
void MeetingWindowPresenter::releaseMeetingState()
{
    m_adaptor->hostByPassword.store(false);
    m_adaptor->coChair.store(false);
    m_adaptor->meetingControlConfig.flag1.store(false);
    m_adaptor->needSpeakerChanged(false);
}

bool MeetingWindowPresenter::virtualBackgroundUsable() const
{
    return m_adaptor->aiVideoCanUse();
}

bool MeetingWindowPresenter::digitalHumanUsable() const
{
    return m_adaptor->digitalHumanCanUse();
}

// Either condition is enough. In the user's own room the first test already gives true and the
// second is not evaluated; in someone else's room the answer is whatever isMeetingHost() says, for
// example after the role was handed over.
bool MeetingWindowPresenter::isLocalUserHost(const QString &callNumber) const
{
    return m_adaptor->isMyMeetingRoom(callNumber) || m_adaptor->isMeetingHost();
}

// Wires the state pages both ways: their requests go to the adaptor, and two kinds of answer come
// back. For requests the adaptor is the context object, so Qt drops the connection when either
// side is destroyed. Calling this twice for the same pages would send each request twice.
void MeetingWindowPresenter::connectStatePages(MeetingStateWidget *pages)
{
    RookSdkAdaptor *a = m_adaptor;
    connect(pages, &MeetingStateWidget::sigWaitingMicMuteRequested, a,
            [a](bool mute) { a->setMicMute(mute, true); });
    connect(pages, &MeetingStateWidget::sigWaitingVideoMuteRequested, a,
            [a](bool mute) { a->setVideoMute(mute); });
    connect(pages, &MeetingStateWidget::sigLatestMeetingRequested, a,
            [a] { a->requestingTheLatestMeetingInterFace(); });
    connect(pages, &MeetingStateWidget::sigInstantRoomInfoRequested, a,
            [a](const QString &number, const QString &meetingId, const QString &scheduleId) {
                // The page supplies the three identifiers, and the last argument is fixed to true
                // for every request from this page. The answer comes back separately through
                // sigMeetingRoomInfoForInstant, connected below.
                a->getMeetingRoomInfoForInstant(number, meetingId, scheduleId, true);
            });
    connectEngineTo(a, &RookSdkAdaptor::sigLatestMeeting, pages, "MeetingStateWidget::onLatestMeeting",
                    [pages](const RookSDK::OvTheLatestMeetingResult &result) {
                        pages->onLatestMeeting(result.code, result.startTime);
                    });
    connectEngineTo(a, &RookSdkAdaptor::sigMeetingRoomInfoForInstant, pages,
                    "MeetingStateWidget::onMeetingRoomInfoForInstant",
                    [pages](const RookSDK::OvMeetingRoomInfoForInstant &info) {
                        // Failures are delivered too, so the page has to check the code before it
                        // uses the subject.
                        pages->onMeetingRoomInfoForInstant(info.code, RookSdkConvert::fromUtf8(info.subject));
                    });
}

bool MeetingWindowPresenter::isMicMuted() const
{
    return m_adaptor->isMicMuted();
}

// Counts the manager's list at the time of the call. It is the same manager whose
// sigCameraListUpdated reaches onCameraListChanged, so a count taken in that slot comes from the
// list that was reported.
int MeetingWindowPresenter::cameraCount() const
{
    return m_cameras->cameraList().size();
}

void MeetingWindowPresenter::startCamera()
{
    m_adaptor->startCamera(false, 1);
}

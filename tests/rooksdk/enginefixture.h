/*
 * Test support for driving an engine library through its abstract interface. Engine callbacks
 * arrive at one recorder, which flattens each into a plain event record, stores it under a mutex
 * and then runs an optional hook. Test code reads copies of those records by callback name,
 * usually by polling through the wait helper until a condition holds. The time scale reaches the
 * engine through an environment variable, so it has to be set before a session starts. A small
 * raw-socket HTTP helper, independent of the recorder, checks what a loopback port answers.
 */
#pragma once

// Loads the stand-in engine from the build's bin folder and records what it calls back, and on which thread.

#include <rooksdk.h>

#include <QLibrary>
#include <QString>
#include <QTest>
#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The status code the engine's listener answers a request target with; -1 without an answer.
inline int pageRequest(int port, const QByteArray &target)
{
    // The socket is blocking and has no timeout, so the calling thread is held until the listener
    // finishes its answer.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<quint16>(port));
    // A failed socket() short-circuits the test, so connect never sees a negative descriptor, and
    // the close below runs just for a descriptor that was really opened.
    if (socket < 0 || ::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (socket >= 0)
            ::close(socket);
        return -1;
    }
    // The target is inserted as it stands, so the caller passes it already percent-encoded and
    // with its leading slash. The blank line at the end completes the request header. MSG_NOSIGNAL
    // on the send turns a write to a closed peer into an error return instead of a SIGPIPE that
    // would end the test process.
    const QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ::send(socket, request.constData(), static_cast<std::size_t>(request.size()), MSG_NOSIGNAL);
    QByteArray answer;
    char buffer[512];
    ssize_t n = 0;
    // recv returns 0 when the listener closes the connection and a negative value on error. Both
    // end the loop, and whatever arrived until then is still parsed.
    while ((n = ::recv(socket, buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, static_cast<int>(n));
    ::close(socket);
    // "HTTP/1.1 " is nine characters long, so the three from index 9 are the status: "HTTP/1.1 404
    // Not Found" gives 404. An answer with that prefix but no number after it gives 0, not -1,
    // because toInt returns 0 on failure.
    return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : -1;
}

// One callback flattened into plain values. The strings are copies, so an event stays valid after
// the callback's arguments are gone. What a, b, count, text and the lists mean differs per
// callback and is decided in the recorder's override for it.
struct EngineEvent
{
    // Holds the callback's method name exactly as the override spells it. Lookups compare it for
    // equality, so tests must use the same spelling.
    std::string name;
    // Set by make() to the thread the callback ran on; comparing it with the test's own thread id
    // shows where the engine called.
    std::thread::id thread;
    int a = 0; // state or code
    int b = 0; // error
    // Often the size of a delivered list, but some callbacks store another number here, such as
    // the user id at login, an on-hold flag or the network test's code.
    int count = 0;
    std::string text;
    std::string text2;
    std::vector<std::string> items;
    std::vector<int> values; // a stream list's participant fields
};

// One mutex guards both the event list and the hook, because callbacks may write on the engine's
// thread while the test thread reads. Readers receive copies, never references into the guarded
// list.
class CallbackRecorder final : public RookSDK::IRookSDKCallbacks
{
public:
    // Copies the whole list under the lock, so the caller can iterate at leisure while further
    // callbacks are appended. Events arriving after the copy are missing from it.
    std::vector<EngineEvent> events() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return recorded;
    }
    // Drops the hook together with the events, so a test that wants both sets its hook after
    // clearing. A callback that has already copied the hook in push() may still run it once.
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        recorded.clear();
        hook = nullptr;
    }
    // Runs on the engine thread after each recorded callback.
    void setHook(std::function<void(const EngineEvent &)> onEvent)
    {
        // There is a single hook: a new one replaces the old, and an empty function removes it.
        // Events recorded earlier are not replayed to it.
        std::lock_guard<std::mutex> lock(mutex);
        hook = std::move(onEvent);
    }
    std::size_t size() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return recorded.size();
    }
    // Filters a snapshot from events(), so the result keeps the order of arrival and the lock is
    // not held while names are compared.
    std::vector<EngineEvent> named(const std::string &name) const
    {
        std::vector<EngineEvent> found;
        for (const EngineEvent &event : events()) {
            if (event.name == name)
                found.push_back(event);
        }
        return found;
    }
    // Without a test, one event of that name is enough. The test runs on copies with no lock held,
    // so it may itself query the recorder.
    bool has(const std::string &name, const std::function<bool(const EngineEvent &)> &test = {}) const
    {
        for (const EngineEvent &event : named(name)) {
            if (!test || test(event))
                return true;
        }
        return false;
    }
    // With no such event this returns a default one, whose a is 0. That can look like a real
    // result, for instance the state signInDemo waits for, so check has() or a non-empty name
    // where the difference matters.
    EngineEvent last(const std::string &name) const
    {
        const std::vector<EngineEvent> found = named(name);
        return found.empty() ? EngineEvent() : found.back();
    }

    void onError(RookSDK::OvError error) override { add("onError", error); }
    void onNetworkStateChanged(bool connected, const char *localIp) override
    {
        // Flags are stored as integers throughout the recorder, so connected becomes 1 or 0 in a.
        // The text pointer goes through add(), which accepts null.
        add("onNetworkStateChanged", connected, 0, localIp);
    }
    void onWsConnectStateChanged(bool connected, const char *reason) override
    {
        add("onWsConnectStateChanged", connected, 0, reason);
    }
    void onLoginStateChanged(RookSDK::OvLoginState state, RookSDK::OvError error,
                             const RookSDK::OvAccountInfo &account) override
    {
        // Layout of a login event: a is the state, b the error, text the display name, text2 the
        // account and count the user id. items holds call URI, enterprise id and error detail in
        // that order, and values has the single must-change-password flag.
        EngineEvent event = make("onLoginStateChanged", state, error);
        event.text = account.displayName.c_str();
        event.text2 = account.account.c_str();
        event.count = account.userId;
        event.items = {account.callUri.c_str(), account.enterpriseId.c_str(), account.errorDetail.c_str()};
        event.values = {account.mustChangePassword ? 1 : 0};
        push(event);
    }
    void onChangePasswordResult(const RookSDK::OvBaseResult &result) override
    {
        add("onChangePasswordResult", result.code);
    }
    void onGetUserFullInfo(const RookSDK::OvAccountInfo &account, int code) override
    {
        // The code goes to a, although it is the second parameter of the callback, so that a
        // result code is read from the same field as in the other result events.
        add("onGetUserFullInfo", code, 0, account.displayName.c_str());
    }
    void onKickOut(RookSDK::OvKickOutReason reason) override { add("onKickOut", reason); }
    void onScheduleMeetingChanged(RookSDK::OvScheduleEvent event, bool live) override
    {
        // The kind of change goes to a and the live flag, as 1 or 0, to b.
        add("onScheduleMeetingChanged", event, live);
    }
    void onServerConfigChanged(const RookSDK::OvServerConfig &config) override
    {
        EngineEvent event = make("onServerConfigChanged", 0, 0);
        event.text = config.serverHost.c_str();
        // Tests address these by index: 0 my meetings, 1 contacts, 2 folder, 3 summary.
        event.items = {config.myMeetingsUrl.c_str(), config.contactsUrl.c_str(), config.folderUrl.c_str(),
                       config.summaryUrl.c_str()};
        push(event);
    }
    void onGetLiveDomainUrlResult(const RookSDK::OvLiveDomainUrlResult &result) override
    {
        add("onGetLiveDomainUrlResult", result.code, 0, result.url.c_str());
    }
    void onClientConfigResult(const RookSDK::OvClientConfigResult &result) override
    {
        // b carries the customization's initValue; each virtual background address becomes one
        // item, in the delivered order.
        EngineEvent event = make("onClientConfigResult", result.code, result.uiCustomization.initValue);
        for (const RookSDK::OvString &url : result.uiCustomization.virtualBackgroundUrls)
            event.items.push_back(url.c_str());
        push(event);
    }
    void onCanUseVideoVirtualBackground(bool canUse) override
    {
        add("onCanUseVideoVirtualBackground", canUse);
    }
    void onCanUseDigitalHuman(bool canUse) override { add("onCanUseDigitalHuman", canUse); }
    void onDownloadStatusChanged(const RookSDK::OvDownloadStatusInfo &info) override
    {
        // a is the download status; text and text2 hold the address and the file path, which tell
        // several downloads apart.
        EngineEvent event = make("onDownloadStatusChanged", info.status);
        event.text = info.url.c_str();
        event.text2 = info.filePath.c_str();
        push(event);
    }
    void onLogUploadResult(const RookSDK::OvLogUploadResult &result) override
    {
        add("onLogUploadResult", result.code, result.kind, result.id.c_str());
    }
    void onLogUploadProgressChanged(double percent) override
    {
        // The cast cuts off the fraction, so 99.9 is recorded as 99 and a recorded 100 means the
        // engine reported at least 100.
        add("onLogUploadProgressChanged", static_cast<int>(percent));
    }
    void onGetEnterpriseConfigResult(bool inEnterprise) override
    {
        add("onGetEnterpriseConfigResult", inEnterprise);
    }
    void onDeviceConfigResult(const RookSDK::OvDeviceConfigResult &result) override
    {
        add("onDeviceConfigResult", result.code, result.maxVideoCount);
    }
    void onGetEnterpriseInfoResult(const RookSDK::OvEnterpriseInfoResult &result) override
    {
        add("onGetEnterpriseInfoResult", result.code, 0, result.enterpriseId.c_str());
    }
    // a: code, b: auto-mute; text: number, text2: name; items: room id, entry and host passwords, recording
    // ceiling and resolution; values: inoutReminder, onlyScheduledCall, separateRecordAudio and the nine
    // offer and show switches the pages read.
    void onMeetingRoomConfigResult(const RookSDK::OvCloudMeetingRoomResult &result) override
    {
        // Number, name and items are filled whatever the code says, so a test on a failed result
        // can also assert what came with it.
        EngineEvent event = make("onMeetingRoomConfigResult", result.code, result.autoMute);
        event.text = result.meetingNumber.c_str();
        event.text2 = result.displayName.c_str();
        const RookSDK::OvMeetingRoomOptions &o = result.options;
        event.items = {result.roomId.c_str(), result.password.c_str(), result.controlPassword.c_str(),
                       o.maxRecordingResolution.c_str(), o.recordingResolution.c_str()};
        // Read by index: 0 is inoutReminder, 1 onlyScheduledCall, 2 separateRecordAudio, 3
        // canMultipleRecord and so on to 11, showTranslate. A new switch belongs at the end, or
        // existing indices shift.
        event.values = {o.inoutReminder,     o.onlyScheduledCall,      o.separateRecordAudio,
                        o.canMultipleRecord, o.canSeparateRecordAudio, o.canAllowSeparateRecord,
                        o.canForceRecord,    o.canTranscription,       o.canOnlyAudioRecord,
                        o.showForceVideoOn,  o.showSubtitle,           o.showTranslate};
        push(event);
    }
    void onUpdateConfConfigResult(const RookSDK::OvBaseResult &result) override
    {
        add("onUpdateConfConfigResult", result.code);
    }
    // text: the only-scheduled-call state, text2: the approval lock.
    void onGetConfConfigAboutScheduledCallResult(const RookSDK::OvOnlySchemeMeetingInfo &info) override
    {
        EngineEvent event = make("onGetConfConfigAboutScheduledCallResult", info.code);
        event.text = info.onlyScheduledCall.c_str();
        event.text2 = info.approvalLock.c_str();
        push(event);
    }
    void onUpdateConfConfigAboutScheduledCallResult(const RookSDK::OvBaseResult &result) override
    {
        add("onUpdateConfConfigAboutScheduledCallResult", result.code);
    }
    // b: the upgrade switch; text: the address; items: the tips in simplified and traditional Chinese,
    // English.
    void onGetConfCapacityResult(const RookSDK::OvMeetingCapacityInfo &info) override
    {
        EngineEvent event = make("onGetConfCapacityResult", info.code, info.upgradeEnabled);
        event.text = info.upgradeUrl.c_str();
        event.items = {info.tipZhCn.c_str(), info.tipZhTw.c_str(), info.tipEn.c_str()};
        push(event);
    }
    void onKeepAliveTimeOut() override { add("onKeepAliveTimeOut"); }
    void onGetCallHistoryResult(const RookSDK::OvCallHistoryResult &result) override
    {
        EngineEvent event = make("onGetCallHistoryResult", result.code);
        // One item is pushed per entry, so count equals items.size() here; an empty history gives
        // 0 and no items.
        event.count = result.entries.size();
        for (const RookSDK::OvCallHistoryEntry &entry : result.entries)
            event.items.push_back(entry.number.c_str());
        push(event);
    }
    // items: "title|number|schedule id" per meeting; text: the first one's start and end.
    void onGetAllScheduledMeetingInfoResult(
        const RookSDK::OvArray<RookSDK::OvTheLatestMeetingResult> &results) override
    {
        EngineEvent event = make("onGetAllScheduledMeetingInfoResult", 0);
        event.count = results.size();
        for (const RookSDK::OvTheLatestMeetingResult &m : results) {
            event.items.push_back(std::string(m.title.c_str()) + "|" + m.entryKey.c_str() + "|" +
                                  m.entryValue.c_str());
            // Only the first meeting finds text empty, since two numbers and a space never leave
            // it so. A start of 100 and an end of 200 give "100 200"; an empty list leaves text
            // empty.
            if (event.text.empty())
                event.text = std::to_string(m.startTime) + " " + std::to_string(m.endTime);
        }
        push(event);
    }
    void onAICaptionInfoChanged(const RookSDK::OvAICaptionInfo &info) override
    {
        // a is the language of the spoken content and b that of the translation; the translated
        // text itself is items[1], between speaker id and history message.
        EngineEvent event = make("onAICaptionInfoChanged", info.contentLanguage, info.translationLanguage);
        event.text = info.content.c_str();
        event.text2 = info.speakerName.c_str();
        event.items = {info.speakerId.c_str(), info.translation.c_str(), info.historyMessage.c_str()};
        push(event);
    }
    void onCallStateChanged(const RookSDK::OvCallStateInfo &info) override
    {
        // a is the call state and b the SDK error. count is no list size here but 1 while the call
        // is on hold, else 0.
        EngineEvent event = make("onCallStateChanged", info.callState, info.sdkError);
        event.text = info.disconnectReason.c_str();
        event.text2 = info.number.c_str();
        event.items = {info.meetingId.c_str(), info.displayName.c_str(), info.fallbackNumber.c_str()};
        event.count = info.onHold ? 1 : 0;
        push(event);
    }
    void onCallInvited(bool invited, const RookSDK::OvCallInfo &info) override
    {
        // a tells whether the invitation stands, 1 or 0, and b is the call index.
        EngineEvent event = make("onCallInvited", invited, info.callIndex);
        event.text = info.callerUri.c_str();
        event.text2 = info.number.c_str();
        event.items = {info.callerName.c_str()};
        push(event);
    }
    void onGetParticipantInfoResult(const RookSDK::OvCallableInfo &info) override
    {
        EngineEvent event = make("onGetParticipantInfoResult", info.code);
        event.text = info.displayName.c_str();
        event.text2 = info.callUri.c_str();
        event.items = {info.deviceType.c_str(), info.number.c_str()};
        push(event);
    }
    // Just the number is recorded; the second string is left unnamed and dropped.
    void onMeetingInvited(const char *number, const char *) override
    {
        add("onMeetingInvited", 0, 0, number);
    }
    void onMeetingLocked(const char *meetingId, bool locked) override
    {
        add("onMeetingLocked", locked, 0, meetingId);
    }
    void onCallError(int error) override { add("onCallError", error); }
    void onLiveStatusNotification(int callIndex, bool isStart, const char *, const char *) override
    {
        // The call index comes first, so the start flag is in b here and not in a.
        add("onLiveStatusNotification", callIndex, isStart);
    }
    void onVideoFrameReady(const char *id, const RookSDK::OvVideoFrame &) override
    {
        // Only the id is kept. The frame itself is not copied, which keeps the list small when
        // many frames arrive.
        add("onVideoFrameReady", 0, 0, id);
    }
    void onMicEnergyChanged(int energy) override { add("onMicEnergyChanged", energy); }
    void onSpeakersChanged(RookSDK::OvArray<RookSDK::OvSpeakersInfoPut> &speakers) override
    {
        // a is the energy of the first speaker. The size check keeps speakers[0] from being read
        // on an empty list, which is recorded as 0 with no items.
        EngineEvent event = make("onSpeakersChanged", speakers.size() > 0 ? speakers[0].energy : 0);
        for (const RookSDK::OvSpeakersInfoPut &speaker : speakers)
            event.items.push_back(speaker.callUri.c_str());
        push(event);
    }
    void onMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info) override
    {
        // Here a is the in-meeting flag and b the code, the reverse of the result events that keep
        // their code in a.
        EngineEvent event = make("onMeetingRoomInfoForInstant", info.inMeeting, info.code);
        event.text = info.subject.c_str();
        event.text2 = info.number.c_str();
        event.items.push_back(info.meetingLink.c_str());
        push(event);
    }
    void onHostMeetingUrlResult(const char *url, const char *displayName) override
    {
        EngineEvent event = make("onHostMeetingUrlResult");
        // Both pointers may be null, and assigning a null const char * to a std::string is
        // undefined behaviour, so null is recorded as an empty string.
        event.text = url ? url : "";
        event.text2 = displayName ? displayName : "";
        push(event);
    }
    void onAudioVolumeChanged(RookSDK::OvAudioDataType type, bool bySelf) override
    {
        add("onAudioVolumeChanged", type, bySelf);
    }
    void onAudioSpeakerMuteChanged(bool muted) override { add("onAudioSpeakerMuteChanged", muted); }
    void onHowlingDetected(bool detected) override { add("onHowlingDetected", detected); }
    void onVideoStatusChanged(RookSDK::OvVideoStatus status) override { add("onVideoStatusChanged", status); }
    void onDeviceChanged(const RookSDK::OvMediaDevType &type) override { add("onDeviceChanged", type); }
    void onMediaDeviceError(const RookSDK::OvMediaDevErrorParam &param) override
    {
        add("onMediaDeviceError", param.error);
    }
    void onContentStateChanged(RookSDK::OvContentState state) override
    {
        add("onContentStateChanged", state);
    }
    void onAnnotationClean() override { add("onAnnotationClean"); }
    // The three flags are not recorded, so a test can assert that the callback came and how often,
    // not what it said. The next callback is treated alike.
    void onAppWindowCaptureStateChanged(bool, bool, bool) override { add("onAppWindowCaptureStateChanged"); }
    void onAppWindowCapture_noExternalScreenStateChanged(bool, bool, bool) override
    {
        add("onAppWindowCapture_noExternalScreenStateChanged");
    }
    void onMicStatusChanged(bool muted) override { add("onMicStatusChanged", muted); }
    void onNetworkIndicatorLevelChanged(int level) override { add("onNetworkIndicatorLevelChanged", level); }
    void onConfPropertyChanged(const RookSDK::OvConfProperty &) override { add("onConfPropertyChanged"); }
    void onRosterChanged(const RookSDK::OvRosterInfo &info) override
    {
        // b is the total the engine reports, while count is the number of entries in this
        // delivery; the two need not agree.
        EngineEvent event = make("onRosterChanged", info.rosterType, info.totalNum);
        event.count = info.entries.size();
        // Names and marks follow the same order. A first entry with muted microphone and running
        // camera and a second with both on give "m- -- ", including the trailing space.
        for (const RookSDK::OvRosterEntry &entry : info.entries) {
            event.items.push_back(entry.displayName.c_str());
            // text: one mark pair per entry, microphone then camera ('m' muted, '-' on)
            event.text += std::string(entry.audioMuted ? "m" : "-") + (entry.videoMuted ? "m" : "-") + " ";
        }
        push(event);
    }
    void onVideoStreamChanged(const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> &streams) override
    {
        EngineEvent event = make("onVideoStreamChanged");
        event.count = streams.size();
        // Each item is "name|source id|render id|type|flags|state", so one string comparison
        // covers a whole stream. values runs parallel to it: values[i] belongs to items[i].
        for (const RookSDK::OvVideoStreamInfo &stream : streams) {
            event.items.push_back(std::string(stream.displayName.c_str()) + "|" +
                                  stream.dataSourceId.c_str() + "|" + std::to_string(stream.renderId) + "|" +
                                  std::to_string(stream.streamType) + "|" + std::to_string(stream.flags) +
                                  "|" + std::to_string(stream.videoState));
            event.values.push_back(stream.value68);
        }
        push(event);
    }
    void onConfInfoChanged(const RookSDK::OvConfInfo &info) override
    {
        // a counts people and b endpoints as the engine reports them; count is the number on hold,
        // not a list size.
        EngineEvent event = make("onConfInfoChanged", info.totalPeopleNum, info.totalEpCount);
        event.text = info.chairman.c_str();
        event.count = info.holdCount;
        push(event);
    }
    void onRecordResult(const RookSDK::OvCloudRecordState &state, int error, const char *,
                        const char *) override
    {
        // State and error are kept; the two strings are dropped.
        add("onRecordResult", state, error);
    }
    void onTranslatioWSMessageRecieved(const RookSDK::OvTranlationSource &source) override
    {
        // a is the message type and b the language id. The channels follow as "id Chinese-name
        // English-name", one item each, with their number in count.
        EngineEvent event = make("onTranslatioWSMessageRecieved", source.messageType, source.languageId);
        event.text = source.nameEn.c_str();
        // The interpreter's pair as "account first-second" while the user interprets, else empty.
        if (source.isTranslator)
            event.text2 = std::string(source.translatorAccount.c_str()) + " " +
                          std::to_string(source.translatorFirstLanguageId) + "-" +
                          std::to_string(source.translatorSecondLanguageId);
        event.count = source.channels.size();
        for (const RookSDK::OvLanguageChannel &channel : source.channels)
            event.items.push_back(std::to_string(channel.languageId) + " " + channel.nameCn.c_str() + " " +
                                  channel.nameEn.c_str());
        push(event);
    }
    void onConfMgmtChanged(const RookSDK::OvConfMgmtInfo &info) override
    {
        // text2 holds the mute setting as the string the engine sent, separate from the numeric
        // disableMute in a.
        EngineEvent event = make("onConfMgmtChanged", info.disableMute);
        event.text = info.chairmanUri.c_str();
        event.text2 = info.muteMic.c_str();
        event.items = {info.confMgmtUrl.c_str()};
        push(event);
    }
    void onLocalRecordStatusChanged(bool isInRecord, const char *bizId) override
    {
        add("onLocalRecordStatusChanged", isInRecord, 0, bizId);
    }
    void onLocalRecordResult(bool isSuccess, RookSDK::OvLocalRecordErrorType code, const char *filePath,
                             const char *bizId) override
    {
        // a is 1 on success, and b carries the error type in either case. Both strings may be null
        // and are then stored empty.
        EngineEvent event = make("onLocalRecordResult", isSuccess, code);
        event.text = filePath ? filePath : "";
        event.text2 = bizId ? bizId : "";
        push(event);
    }
    // Host control.
    void onCoChairAuthorityChanged(bool isCoChair) override { add("onCoChairAuthorityChanged", isCoChair); }
    void onApplySpeakingResult(int callIndex, const RookSDK::OvApplySpeakInfo &info) override
    {
        EngineEvent event = make("onApplySpeakingResult", callIndex);
        event.text = info.type.c_str();
        event.text2 = info.callUri.c_str();
        push(event);
    }
    void onConfInOutNotification(const RookSDK::OvArray<RookSDK::OvInOutInfo> &infos) override
    {
        // One callback can report several people, each as "kind name" in items, so tests should
        // look through the items and not expect one event per person.
        EngineEvent event = make("onConfInOutNotification");
        event.count = infos.size();
        for (const RookSDK::OvInOutInfo &info : infos)
            event.items.push_back(std::string(info.kind.c_str()) + " " + info.displayName.c_str());
        push(event);
    }
    void onMeetingControlVideoMuteActionChange(const RookSDK::OvMeetingControlMuteChangeParam &param) override
    {
        // a is the forced flag and b the direct flag, each 1 or 0.
        add("onMeetingControlVideoMuteActionChange", param.forced, param.direct);
    }
    void onGetMeetingConlictInfoResult(const RookSDK::OvMeetingConlictInfo &info) override
    {
        EngineEvent event = make("onGetMeetingConlictInfoResult", info.code);
        event.items = {info.meetingId.c_str(), info.number.c_str(), info.title.c_str()};
        push(event);
    }
    void onEndMeetingConflictResult(const RookSDK::OvBaseResult &result) override
    {
        add("onEndMeetingConflictResult", result.code);
    }
    void onModifyNameAuthority(const char *meetingId, bool changeable) override
    {
        add("onModifyNameAuthority", changeable, 0, meetingId);
    }
    void onSetUserNameInMeetingResult(const RookSDK::OvBaseResult &result) override
    {
        add("onSetUserNameInMeetingResult", result.code);
    }
    void onMeetingInvitedPermisssion(bool permitted) override
    {
        add("onMeetingInvitedPermisssion", permitted);
    }
    void onMeetingControlMuteResult(const RookSDK::OvBaseResult &result) override
    {
        add("onMeetingControlMuteResult", result.code);
    }
    void onDynUpsDidFinishDownloadModule(RookSDK::OvDynUpsModuleType, const RookSDK::OvDynUpsInfo &) override
    {
        add("onDynUpsDidFinishDownloadModule");
    }
    void onResUsageReport(int appCpu, int totalCpu, int, int) override
    {
        // Just the first two of the four figures are kept, the app's CPU load in a and the total
        // in b.
        add("onResUsageReport", appCpu, totalCpu);
    }
    void onGetIMPermissionsResult(bool enabled) override { add("onGetIMPermissionsResult", enabled); }
    // text: the waiting room's switch of chatting with the host
    void onIMPermissionChanged(const RookSDK::OvIMPermission &record) override
    {
        add("onIMPermissionChanged", 0, 0, record.waiterChatToHost.c_str());
    }
    void onGetCloudConfig(const RookSDK::OvCloudConfigResult &result) override
    {
        add("onGetCloudConfig", result.code, 0, result.json.c_str());
    }
    void onCanUseFaceRecognition(bool canUse, const char *enterprise) override
    {
        add("onCanUseFaceRecognition", canUse, 0, enterprise);
    }
    // items: "id|name|second line" of every recognised face
    void onAIFaceInfoResult(const RookSDK::OvFace &face) override
    {
        // a is the face type and b is 1 for a local source. count is the number of recognised
        // faces, equal to the number of items.
        EngineEvent event = make("onAIFaceInfoResult", face.type, face.isLocal);
        event.text = face.sourceId.c_str();
        event.count = face.details.size();
        for (const RookSDK::OvFaceDetailInfo &detail : face.details) {
            event.items.push_back(std::to_string(detail.id) + "|" + detail.text1.c_str() + "|" +
                                  detail.text5.c_str());
        }
        push(event);
    }
    // Network: the SOCKS5 test, the network test and the routes.
    void onSocksProxyValidateResult(const char *result) override
    {
        add("onSocksProxyValidateResult", 0, 0, result);
    }
    void onNetTestResult(const RookSDK::OvNetTestResult &result) override
    {
        // The receive level is in a and the send level in b, which leaves the result code to go
        // into count.
        EngineEvent event = make("onNetTestResult", result.receiveLevel, result.sendLevel);
        event.count = result.code;
        push(event);
    }
    void onGetRouteListResult(const RookSDK::OvRouteListResult &result) override
    {
        // b counts routes, but items has one entry per address as "route/owner/code/network type".
        // A route with two addresses adds two items, and one without addresses adds none while
        // still counting in b.
        EngineEvent event = make("onGetRouteListResult", result.code, result.routes.size());
        event.text = result.currentRouteCode.c_str();
        for (const RookSDK::OvRoute &route : result.routes)
            for (const RookSDK::OvRouteAddress &address : route.addresses)
                event.items.push_back(std::string(route.name.c_str()) + "/" + route.owner.c_str() + "/" +
                                      address.code.c_str() + "/" + std::to_string(address.networkType));
        push(event);
    }
    void onSaveRouteCodeResult(const RookSDK::OvBaseResult &result) override
    {
        add("onSaveRouteCodeResult", result.code);
    }
    void onDeleteRouteCodeResult(const RookSDK::OvBaseResult &result) override
    {
        add("onDeleteRouteCodeResult", result.code);
    }
    // Home notices.
    void onGetUnreadNotificationMsgsCountResult(int unreadNum, const char *json) override
    {
        add("onGetUnreadNotificationMsgsCountResult", unreadNum, 0, json);
    }
    void onNearExpiredVodNoticeInfo(RookSDK::OvNearExpiredVodNoticeInfo &info) override
    {
        // a is the number of recordings reported and b the days until cleaning; count holds the
        // popup setting.
        EngineEvent event = make("onNearExpiredVodNoticeInfo", info.count, info.cleanDays);
        event.text = info.name.c_str();
        event.count = info.popupNotice;
        push(event);
    }

    void onRSAEncrypt(const RookSDK::OvString &text) override { add("onRSAEncrypt", 0, 0, text.c_str()); }

private:
    // Builds an event without storing it. It reads the current thread's id, so it must be called
    // inside the callback itself and not from a thread the work was handed to.
    static EngineEvent make(const char *name, int a = 0, int b = 0)
    {
        EngineEvent event;
        event.name = name;
        event.thread = std::this_thread::get_id();
        event.a = a;
        event.b = b;
        return event;
    }
    // Short form for callbacks that need at most two numbers and one text. A null text is stored
    // as an empty string.
    void add(const char *name, int a = 0, int b = 0, const char *text = "")
    {
        EngineEvent event = make(name, a, b);
        event.text = text ? text : "";
        push(event);
    }
    // Every override ends here. The event is stored before the hook runs, so a hook that queries
    // the recorder already finds the event it was called for.
    void push(const EngineEvent &event)
    {
        // The hook is copied under the lock but called after its release. std::mutex is not
        // recursive, so a hook calling has() or clear() would otherwise lock up. The copy also
        // stays alive if the hook is replaced while it runs.
        std::function<void(const EngineEvent &)> onEvent;
        {
            std::lock_guard<std::mutex> lock(mutex);
            recorded.push_back(event);
            onEvent = hook;
        }
        // Calling an empty std::function throws std::bad_function_call, hence the check when no
        // hook is set.
        if (onEvent)
            onEvent(event);
    }

    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex;
    // In order of arrival; it grows until clear() is called.
    std::vector<EngineEvent> recorded;
    std::function<void(const EngineEvent &)> hook;
};

// The tests run the stand-in's scripts ten times faster: they assert what comes and in which order, never
// how long it took.
constexpr double standInTimeScale = 0.1;

// Sets the scale for every engine session started from now on (the engine reads it at init).
inline void useStandInTimeScale(double scale = standInTimeScale)
{
    // The variable belongs to the whole process and stays set until the next call. scaledMs() uses
    // the constant and not this argument, so after passing another scale the two no longer match.
    qputenv("ROOKSDK_STANDIN_TIME_SCALE", QByteArray::number(scale));
}

// A scripted span of the stand-in, in milliseconds at the tests' scale.
inline int scaledMs(int scriptedMs)
{
    // 2000 scripted milliseconds become 200. The cast drops the fraction, so 15 becomes 1 and
    // anything below 10 becomes 0; waits rely on the margin in waitFor() for such short spans.
    return static_cast<int>(scriptedMs * standInTimeScale);
}

// Waits until the condition holds: at most the scripted time at the tests' scale and a margin for a loaded
// machine.
inline bool waitFor(const std::function<bool()> &condition, int scriptedMs = 0)
{
    // In real milliseconds and not scaled: a scripted 2000 allows 200 + 5000 = 5200, and the
    // default of 0 still allows 5000.
    constexpr int margin = 5000;
    // Qt keeps processing events while it polls, so queued slots and timers of the test thread run
    // during the wait. It returns as soon as the condition holds, so the margin costs time only
    // when the condition fails.
    return QTest::qWaitFor(condition, scaledMs(scriptedMs) + margin);
}

// The start-up record of a stand-in session writing its log into the folder (kept alive by the caller).
inline RookSDK::OvStartupConfig standInConfig(const QByteArray &logDir)
{
    RookSDK::OvStartupConfig config;
    config.logDir = logDir.constData();
    // The .invalid domain is reserved and never resolves, so a test cannot reach a real server
    // through this address.
    config.serverAddress = "standin.velmora.invalid:443";
    config.clientType = "windows_qt";
    return config;
}

// Signs the demo account in; whether the engine answered signed in.
inline bool signInDemo(RookSDK::IRookSDK *engine, const CallbackRecorder &recorder)
{
    // The recorder has to be the one this engine reports to, or the wait below cannot succeed.
    RookSDK::OvTokenLoginParam param;
    param.loginPath = "/login";
    param.token = "demo-token";
    param.loginType = "login";
    engine->login("demo", param);
    // Waits for a login event with state 0 anywhere in the recording. One left from an earlier
    // sign-in satisfies it at once, so clear the recorder before signing in again. A refused login
    // is not recognised early: the call returns false after the full wait.
    return waitFor([&recorder] {
        return recorder.has("onLoginStateChanged", [](const EngineEvent &e) { return e.a == 0; });
    });
}

// The engine library as the client finds it: "RookSDK" in the folder of the executables.
inline RookSDK::IRookSDK *loadStandInEngine(QLibrary &library, QString *error)
{
    // QLibrary adds the platform's prefix and suffix itself, so on Linux this finds libRookSDK.so.
    // TAMARO_BIN_DIR must name the folder; unset, the path becomes "/RookSDK" in the root
    // directory. Every failure below writes its reason through error, which must not be null.
    library.setFileName(qEnvironmentVariable("TAMARO_BIN_DIR") + QStringLiteral("/RookSDK"));
    if (!library.load()) {
        *error = library.errorString();
        return nullptr;
    }
    // The symbol is looked up by its plain name, so the library must export it without C++ name
    // mangling. resolve() yields null if it is absent.
    auto factory = reinterpret_cast<RookSDK::GetRookSdkInstanceFn>(library.resolve("getRookSdkInstance"));
    if (!factory) {
        *error = QStringLiteral("getRookSdkInstance is not exported");
        return nullptr;
    }
    // The object's code lives in the loaded library, so the caller must not unload the library
    // while the pointer is in use. Destroying the QLibrary object alone does not unload it.
    return factory();
}

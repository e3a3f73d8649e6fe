#include "standinengine.h"

#include "demodata.h"

#include <sstream>

namespace StandIn {

namespace {

// The simulated server echoes a mute this late, in milliseconds.
constexpr int muteEchoDelay = 200;

} // namespace

StandInEngine::StandInEngine()
    : devices(context)
    , meeting(context.thread, context.callbacks, context.log, [this] { video.refreshPictures(); })
    , configuration(context)
    , home(context)
    , accounts(context, configuration, home, meeting)
    , meetingRoom(context)
    , network(context)
    , downloads(context)
    , logUploads(context)
    , upgrades(context)
    , crypto(context)
    , sharing(context, meeting, devices.known())
    , video(context, meeting, sharing)
{
    context.picturesChanged = [this] { video.refreshPictures(); };
}

StandInEngine::~StandInEngine()
{
    shutdown();
}

int StandInEngine::init(RookSDK::IRookSDKCallbacks *client, const RookSDK::OvStartupConfig &config)
{
    if (!client || context.thread.isCurrentThread()) {
        context.calls.note("init");
        context.log.engine("init refused: no callback interface, or called from an engine callback");
        return ErrorBadArgument;
    }
    shutdown();
    // Starting the worker first also waits for one that a callback of the client stopped and that may still
    // be finishing its task: nothing of that task may reach the new session's state, log or callbacks.
    context.thread.start([this] { video.closeRenderer(); });
    context.calls.clear();
    context.calls.note("init");
    // The record's texts are copied; nothing of it is kept.
    const std::string logDir = textOf(config.logDir);
    const bool logging = context.log.open(logDir);

    meeting.reset();
    meeting.setWorkFolder(logging ? logDir : std::string());
    devices.reset();
    context.session = {};
    network.reset();
    accounts.reset();
    meetingRoom.reset();
    video.reset(devices.known().cameraInUse());
    upgrades.reset(textOf(config.appVersion), textOf(config.dataDir));

    context.callbacks.open(client);
    // As a real engine, it reports the connection it does not have yet before its first sign-in.
    context.answer(0, [](RookSDK::IRookSDKCallbacks &target) { target.onNetworkStateChanged(false, ""); });
    context.log.engine("stand-in engine started; server " + textOf(config.serverAddress) + ", client " +
                       textOf(config.clientType) + " " + textOf(config.appVersion) + ", platform " +
                       textOf(config.platform));
    if (!logging)
        std::fprintf(stderr, "RookSDK stand-in: no log file in \"%s\"\n", logDir.c_str());
    return ErrorNone;
}

void StandInEngine::shutdown()
{
    if (!context.thread.isRunning())
        return;
    context.calls.note("shutdown");
    context.callbacks.close();
    network.joinSocksProbe();
    context.thread.stop();
    context.log.engine("called operations: " + context.calls.summary());
    context.log.engine("stand-in engine stopped");
    context.log.close();
}

void StandInEngine::log(const char *line)
{
    context.calls.note("log");
    context.log.client(textOf(line));
}

const RookSDK::OvDetailStatistics &StandInEngine::getDetailStatistics()
{
    context.calls.note("getDetailStatistics");
    std::ostringstream roster;
    if (meeting.isConnected()) {
        roster << "roster: " << Demo::participants().size() + 1 << " participants\n";
        roster << "600100@SOFT 演示用户 (you)\n";
        for (const Demo::Person &person : Demo::participants())
            roster << person.callUri << ' ' << person.displayName << " audio "
                   << (person.audioMuted ? "muted" : "on") << " video " << (person.videoMuted ? "off" : "on")
                   << '\n';
    } else {
        roster << "roster: not in a meeting\n";
    }
    RookSDK::OvDetailStatistics record;
    record.DBA = "DBA estimate: 2048 kbps up, 4096 kbps down (stand-in)";
    record.ETC = "ETC: echo cancellation on, delay 40 ms (stand-in)";
    record.ARX = "ARX: OPUS 48000 Hz, jitter 3 ms, loss 0.0% (stand-in)";
    record.ATX = "ATX: OPUS 48000 Hz, 32 kbps (stand-in)";
    record.VTX = "VTX: H.264 1280x720 30 fps, 1200 kbps (stand-in)";
    record.VRX = "VRX: H.264 1280x720 30 fps, loss 0.0% (stand-in)";
    record.ROSTER = ovText(roster.str());
    record.CARX = "CARX: no content (stand-in)";
    record.CATX = "CATX: no content (stand-in)";
    record.CVTX = "CVTX: no content (stand-in)";
    record.CVRX = "CVRX: no content (stand-in)";
    detailStatistics = record;
    return detailStatistics;
}

void StandInEngine::dialDtmf(int, const char *, const char *key)
{
    context.calls.note("dialDtmf");
    context.log.engine(std::string("dialDtmf key:") + (key ? key : ""));
}

void StandInEngine::farEndHardwareControlForUri(const char *callUri, RookSDK::OvFECCCommand command,
                                                int speed)
{
    context.calls.note("farEndHardwareControlForUri");
    const std::string target = callUri ? callUri : "";
    context.later(
        0, [this, target, command, speed] { meeting.steerCamera(target, static_cast<int>(command), speed); });
}

void StandInEngine::endGroup(const char *meetingId, const char *number)
{
    context.calls.note("endGroup");
    const std::string id = meetingId ? meetingId : "";
    const std::string conference = number ? number : "";
    context.later(0, [this, id, conference] {
        RookSDK::OvBaseResult result;
        result.code = meeting.endGroup(id, conference);
        context.callbacks.send(
            [&result](RookSDK::IRookSDKCallbacks &client) { client.onEndDynamicGroupResult(result); });
    });
}

// --- Calls ---

void StandInEngine::makeCall(const char *number, const char *password, RookSDK::OvCallMode mode,
                             const char *name, const char *, const char *, bool videoMute, bool audioMute)
{
    context.calls.note("makeCall");
    DialRequest request;
    request.callMode = int(mode);
    request.number = textOf(number);
    request.password = textOf(password);
    request.localName = textOf(name);
    request.videoMuted = videoMute;
    request.audioMuted = audioMute;
    context.later(0, [this, request]() mutable {
        if (context.session.signedIn) {
            request.localCallUri = context.session.account.callUri.c_str();
            if (request.localName.empty())
                request.localName = context.session.account.displayName.c_str();
        }
        if (request.localName.empty())
            request.localName = "访客";
        meeting.dial(request);
    });
}

void StandInEngine::getMeetingRoomInfoForInstant(const char *number, const char *, const char *, bool)
{
    context.calls.note("getMeetingRoomInfoForInstant");
    const std::string requested = textOf(number);
    context.later(answerDelay, [this, requested] {
        const RookSDK::OvMeetingRoomInfoForInstant info = meeting.instantRoomInfo(requested);
        context.callbacks.send(
            [&info](RookSDK::IRookSDKCallbacks &client) { client.onMeetingRoomInfoForInstant(info); });
    });
}

// Ends the call that is current when asked (in order with a dial asked after it), a moment later.
void StandInEngine::hangUpCurrentCall()
{
    context.later(0, [this] {
        const std::uint64_t current = meeting.currentCall();
        context.later(answerDelay, [this, current] { meeting.hangUp(current); });
    });
}

void StandInEngine::setAICaptionLanguage(RookSDK::OvAICaptionLanguage language)
{
    context.calls.note("setAICaptionLanguage");
    context.later(0, [this, language] { meeting.setCaptionLanguage(int(language)); });
}

void StandInEngine::setEnableHistorySubtitle(bool enable)
{
    context.calls.note("setEnableHistorySubtitle");
    context.log.engine(std::string("history subtitles ") + (enable ? "enabled" : "disabled"));
}

void StandInEngine::dropCall()
{
    context.calls.note("dropCall");
    hangUpCurrentCall();
}

void StandInEngine::endMeeting(const char *, const char *)
{
    context.calls.note("endMeeting");
    hangUpCurrentCall();
}

void StandInEngine::setMicMute(bool mute)
{
    context.calls.note("setMicMute");
    context.log.engine(std::string("microphone ") + (mute ? "muted" : "on"));
    context.later(muteEchoDelay, [this, mute] { meeting.setLocalAudioMuted(mute); });
}

void StandInEngine::setVideoMute(bool mute)
{
    context.calls.note("setVideoMute");
    context.later(muteEchoDelay, [this, mute] { meeting.setLocalVideoMuted(mute); });
}

void StandInEngine::changeLayout(const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> *requests)
{
    context.calls.note("changeLayout");
    std::vector<LayoutRequest> copies;
    if (requests) {
        for (const RookSDK::OvUnityLayoutRequest &request : *requests) {
            LayoutRequest copy;
            copy.windowId = textOf(request.windowId);
            copy.mode = request.layoutMode;
            copy.pageIndex = request.pageIndex;
            copy.cellsPerPage = request.cellsPerPage;
            copy.lockedPosition = request.lockedPosition;
            copies.push_back(std::move(copy));
        }
    }
    context.later(answerDelay,
                  [this, copies = std::move(copies)]() mutable { meeting.setLayout(std::move(copies)); });
}

// --- Face recognition ---

void StandInEngine::startAIFace(bool start, int kind)
{
    context.calls.note("startAIFace");
    context.later(0, [this, start, kind] {
        if (!context.session.demoAccount) {
            context.log.engine("startAIFace refused: face recognition is not authorised for this account");
            return;
        }
        meeting.setFaceRecognition(kind, start);
    });
}

} // namespace StandIn

extern "C" __attribute__((visibility("default"))) RookSDK::IRookSDK *getRookSdkInstance()
{
    static StandIn::StandInEngine engine;
    return &engine;
}

#include "standinengine.h"

#include <cstdio>
#include <string>

namespace StandIn {

StandInEngine::StandInEngine()
    : devices(context)
    , meeting(context.thread, context.callbacks, context.log, [this] { video.refreshPictures(); })
    , invitations(context, meeting)
    , configuration(context)
    , home(context)
    , accounts(context, configuration, home, meeting, invitations)
    , meetingRoom(context)
    , network(context)
    , downloads(context)
    , logUploads(context)
    , upgrades(context)
    , crypto(context)
    , sharing(context, meeting, devices.known())
    , video(context, meeting, sharing)
    , call(context, meeting)
    , hostControl(context, meeting)
    , recording(context, meeting)
    , interpretation(context, meeting)
    , tools(context)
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
    hostControl.startHostPage();
    devices.reset();
    context.session = {};
    network.reset();
    accounts.reset();
    invitations.reset();
    meetingRoom.reset();
    video.reset(devices.known().cameraInUse());
    upgrades.reset(textOf(config.appVersion), textOf(config.dataDir));
    configuration.keepIn(textOf(config.dataDir));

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
    hostControl.stopHostPage();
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

} // namespace StandIn

extern "C" __attribute__((visibility("default"))) RookSDK::IRookSDK *getRookSdkInstance()
{
    static StandIn::StandInEngine engine;
    return &engine;
}

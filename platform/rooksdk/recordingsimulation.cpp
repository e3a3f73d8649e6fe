// Cloud recording: every start is accepted and reported as recording, every stop as idle, shortly after
// the request, as the recording service answers.
#include "callbackgate.h"
#include "enginelog.h"
#include "standinengine.h"

#include <irooksdkcallbacks.h>

namespace StandIn {
namespace {

constexpr int RecordAnswerDelay = 300;
constexpr int CloudRecording = 1;
constexpr int CloudIdle = 0;

} // namespace

void StandInEngine::startCloudRecord(bool)
{
    calls.note("startCloudRecord");
    later(RecordAnswerDelay, [this] {
        logFile.engine("cloud recording started");
        callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
            client.onRecordResult(RookSDK::OvCloudRecordState(CloudRecording), 0, "", "");
        });
    });
}

void StandInEngine::stopCloudRecord()
{
    calls.note("stopCloudRecord");
    later(RecordAnswerDelay, [this] {
        logFile.engine("cloud recording stopped");
        callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
            client.onRecordResult(RookSDK::OvCloudRecordState(CloudIdle), 0, "", "");
        });
    });
}

} // namespace StandIn

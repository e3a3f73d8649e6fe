// The stand-in's log uploads: the client's logs with the user's comment, the crash dumps and the audio
// dumps all go the same road: three progress reports, then a log id, or a failure for a comment that asks
// for one or a cancel. The dump switches are only written down.

#include "loguploadsimulation.h"

#include "standincontext.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>

namespace StandIn {

namespace {

// Spacing in milliseconds between two steps of one upload; the first step waits this long too.
constexpr int logUploadReportSpacing = 500;
constexpr double logUploadPercents[] = {20, 60, 100};
constexpr int logUploadFailedCode = 7;
constexpr int logUploadCancelledCode = 8;

// The same comment gets another id at each upload of the session, and the same one at every run.
std::string logUploadId(const std::string &comment, unsigned upload)
{
    // FNV-1a over the comment, a '#' and the upload number: the xor comes before the
    // multiplication, and the unsigned product wraps at 32 bits. The number is what separates two
    // uploads of the comment "abc": they hash "abc#1" and "abc#2".
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : comment + '#' + std::to_string(upload))
        hash = (hash ^ c) * 16777619u;
    // "LOG-" and eight hex digits make 12 characters, 13 with the terminator, so the buffer has
    // room to spare.
    char text[16];
    std::snprintf(text, sizeof text, "LOG-%08X", hash);
    return text;
}

} // namespace

LogUploadSimulation::LogUploadSimulation(StandInContext &context)
    : context(context)
{}

// Copies the comment into a string at once, a null one as empty, because the work runs later on
// the engine thread, when the caller's pointer may no longer be valid.
void LogUploadSimulation::logUpload(int kind, const char *comment)
{
    context.calls.note("logUpload");
    const std::string text = comment ? comment : "";
    context.later(0, [this, kind, text] {
        // Numbers start at 1. The entry in running must exist before the first step runs, since a
        // step whose upload is not listed there ends without a report.
        const unsigned upload = ++logUploads.started;
        logUploads.running[upload] = kind;
        context.log.engine("logUpload kind " + std::to_string(kind) + " comment \"" + text + "\"");
        logUploadStep(upload, kind, text, 0);
    });
}

void LogUploadSimulation::logUploadStep(unsigned upload, int kind, const std::string &comment,
                                        std::size_t step)
{
    // Steps 0, 1 and 2 come about 500, 1000 and 1500 ms after the start and report 20, 60 and 100
    // percent; the last one also sends the result.
    context.later(logUploadReportSpacing, [this, upload, kind, comment, step] {
        if (!logUploads.running.count(upload))
            return;
        RookSDK::OvLogUploadResult result;
        result.kind = kind;
        // The failure takes the place of the second report: the client has seen 20 percent, then
        // gets code 7 instead of 60. The match is a case-sensitive substring, so "failure"
        // triggers it and "Fail" does not.
        if (step == 1 && comment.find("fail") != std::string::npos) {
            logUploads.running.erase(upload);
            result.code = logUploadFailedCode;
            context.log.engine("logUpload " + std::to_string(upload) + " failed (" +
                               std::to_string(logUploadFailedCode) + ")");
            context.callbacks.send(
                [result](RookSDK::IRookSDKCallbacks &client) { client.onLogUploadResult(result); });
            return;
        }
        const double percent = logUploadPercents[step];
        context.callbacks.send(
            [percent](RookSDK::IRookSDKCallbacks &client) { client.onLogUploadProgressChanged(percent); });
        if (step + 1 < std::size(logUploadPercents)) {
            logUploadStep(upload, kind, comment, step + 1);
            return;
        }
        logUploads.running.erase(upload);
        const std::string id = logUploadId(comment, upload);
        result.id = RookSDK::OvString(id.c_str(), id.size());
        context.log.engine("logUpload " + std::to_string(upload) + " succeeded with the log id " + id);
        context.callbacks.send(
            [result](RookSDK::IRookSDKCallbacks &client) { client.onLogUploadResult(result); });
    });
}

void LogUploadSimulation::cancelLogUpload()
{
    context.calls.note("cancelLogUpload");
    context.later(0, [this] {
        if (logUploads.running.empty()) {
            context.log.engine("cancelLogUpload: no upload is running");
            return;
        }
        // Each running upload gets a cancel result of its own, in ascending number order. The map
        // is emptied after the loop, as erasing inside it would invalidate the iteration; steps
        // still pending then find their number missing.
        for (const auto &[upload, kind] : logUploads.running) {
            context.log.engine("logUpload " + std::to_string(upload) + " cancelled");
            RookSDK::OvLogUploadResult result;
            result.code = logUploadCancelledCode;
            result.kind = kind;
            context.callbacks.send(
                [result](RookSDK::IRookSDKCallbacks &client) { client.onLogUploadResult(result); });
        }
        logUploads.running.clear();
    });
}

unsigned int LogUploadSimulation::getDumpFlagValue(RookSDK::OvDumpType type)
{
    context.calls.note("getDumpFlagValue");
    const int bit = int(type);
    // Type value 3 gives 8. Values outside 0 to 31 give 0, because shifting a 32-bit one that far
    // is undefined.
    return bit >= 0 && bit < 32 ? 1u << bit : 0u;
}

void LogUploadSimulation::setMediaDumpMask(unsigned int mask)
{
    context.calls.note("setMediaDumpMask");
    std::ostringstream line;
    line << "media dump mask set to 0x" << std::hex << mask;
    context.log.engine(line.str());
}

void LogUploadSimulation::saveAudioDump()
{
    context.calls.note("saveAudioDump");
    context.log.engine("audio dump saved (stand-in: nothing is written)");
}

} // namespace StandIn

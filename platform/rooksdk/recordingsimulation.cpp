// Recording. Cloud: every start is accepted and reported as recording, every stop as idle, shortly after
// the request, as the recording service answers. Local: while a call runs, a start writes a small file
// named after the recording's title into the folder the client set, reports the recording running, and a
// stop (or the call's end) completes the file and reports it with its path.
#include "recordingsimulation.h"

#include "callbackgate.h"
#include "demodata.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "standincontext.h"

#include <irooksdkcallbacks.h>

#include <iconv.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <sys/stat.h>

namespace StandIn {
namespace {

// Milliseconds between a recording request, cloud or local, and the work that answers it.
constexpr int RecordAnswerDelay = 300;
constexpr int CloudRecording = 1;
constexpr int CloudIdle = 0;
// The engine's code for a local recording that could not be written.
constexpr int LocalRecordWriteFailed = 1;

// The client hands the folder in the GBK code page.
std::string fromGbk(const char *gbk)
{
    // A null folder becomes an empty text, which isFolder later rejects when a recording is
    // started.
    std::string in = gbk ? gbk : "";
    // iconv_open takes the target encoding first and the source second.
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return in;
    // A two-byte GBK character takes at most three bytes in UTF-8, so twice the input is enough: 4
    // bytes for two Chinese characters become 6 in a buffer of 9.
    std::string out(in.size() * 2 + 1, '\0');
    char *source = in.data();
    std::size_t sourceLeft = in.size();
    char *target = out.data();
    std::size_t targetLeft = out.size();
    // iconv moves the pointers and lowers the counts as it goes. On bytes that are not valid GBK
    // it fails, and the text is then returned as it came.
    const bool converted = iconv(converter, &source, &sourceLeft, &target, &targetLeft) != std::size_t(-1);
    iconv_close(converter);
    if (!converted)
        return in;
    // targetLeft is the unused rest, so in the example above 9 - 3 = 6 bytes are kept.
    out.resize(out.size() - targetLeft);
    return out;
}

// Local time, not UTC. The result has 19 characters, which fits the buffer.
std::string timeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

bool isFolder(const std::string &path)
{
    struct stat info
    {
    };
    // stat follows links, so a link to a folder counts as a folder.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Any kind of entry takes the name, folders included: only the success of stat matters.
bool exists(const std::string &path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0;
}

// A new file in the folder named after the title (no folder separators, never empty); an earlier
// recording of the same title is kept, the new one is numbered.
std::string newRecordingPath(const std::string &folder, const std::string &title)
{
    std::string name = title.empty() ? std::string("local-recording") : title;
    // Without this a title such as Q1/Q2 would point into a subfolder; it becomes Q1_Q2.
    for (char &c : name) {
        if (c == '/')
            c = '_';
    }
    std::string path = folder + "/" + name + ".mp4";
    // Numbering begins at 2: Weekly.mp4, then Weekly (2).mp4, then Weekly (3).mp4, until a name is
    // free.
    for (int n = 2; exists(path); ++n)
        path = folder + "/" + name + " (" + std::to_string(n) + ").mp4";
    return path;
}

} // namespace

// Keeps references only, and the queued tasks use them through this, so both objects and this one
// must outlive any pending task.
RecordingSimulation::RecordingSimulation(StandInContext &context, MeetingSimulation &meeting)
    : context(context)
    , meeting(meeting)
{}

// Keeps no state and does not check for a running call: each start gets its own answer, even when
// repeated.
void RecordingSimulation::startCloudRecord()
{
    context.calls.note("startCloudRecord");
    context.later(RecordAnswerDelay, [this] {
        context.log.engine("cloud recording started");
        context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
            client.onRecordResult(RookSDK::OvCloudRecordState(CloudRecording), 0, "", "");
        });
    });
}

void RecordingSimulation::stopCloudRecord()
{
    context.calls.note("stopCloudRecord");
    context.later(RecordAnswerDelay, [this] {
        context.log.engine("cloud recording stopped");
        context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
            client.onRecordResult(RookSDK::OvCloudRecordState(CloudIdle), 0, "", "");
        });
    });
}

void RecordingSimulation::setRecordingsFilePath(const RookSDK::OvLocalRecordStorePath &path)
{
    context.calls.note("setRecordingsFilePath");
    // Converted before queueing, so the task holds its own text and does not depend on the
    // client's structure.
    const std::string folder = fromGbk(path.saveDir);
    context.later(0, [this, folder] { meeting.setRecordingsFolder(folder); });
}

void RecordingSimulation::startLocalRecord(const char *bizId, const RookSDK::OvLocalRecordBusinessInfo &info)
{
    context.calls.note("startLocalRecord");
    // Null id and title become empty texts, which have a meaning later: an empty id gets a
    // generated one, an empty title the default file name.
    const std::string id = bizId ? bizId : "";
    const std::string title = info.title ? info.title : "";
    context.later(RecordAnswerDelay, [this, id, title] { meeting.startLocalRecording(id, title); });
}

void RecordingSimulation::stopLocalRecord(const char *bizId)
{
    context.calls.note("stopLocalRecord");
    const std::string id = bizId ? bizId : "";
    context.later(RecordAnswerDelay, [this, id] { meeting.stopLocalRecording(id); });
}

void MeetingSimulation::setRecordingsFolder(const std::string &folder)
{
    // Not checked here but at the next start. A recording already running keeps its file, because
    // recordingFile holds the full path.
    recordingsFolder = folder;
    log.engine("local recordings go to " + folder);
}

void MeetingSimulation::startLocalRecording(const std::string &bizId, const std::string &title)
{
    // A refused start is reported as not running, unless another recording runs on.
    auto refuse = [this, &bizId](const std::string &why) {
        log.engine("local recording refused: " + why);
        if (recordingBizId.empty())
            callbacks.send([&bizId](RookSDK::IRookSDKCallbacks &client) {
                client.onLocalRecordStatusChanged(false, bizId.c_str());
            });
        // The failed result goes out for every refusal, with the id that was asked for, even when
        // the status callback above is left out.
        callbacks.send([&bizId](RookSDK::IRookSDKCallbacks &client) {
            client.onLocalRecordResult(false, RookSDK::OvLocalRecordErrorType(LocalRecordWriteFailed), "",
                                       bizId.c_str());
        });
    };
    // The conditions are tested before anything is written, so a refusal for one of them leaves no
    // file behind.
    if (phase != Phase::Connected)
        return refuse("no call");
    if (!recordingBizId.empty())
        return refuse("a recording runs");
    if (!isFolder(recordingsFolder))
        return refuse("no folder " + recordingsFolder);
    const std::string path = newRecordingPath(recordingsFolder, title);
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return refuse("cannot write " + path);
    const std::string header = "Velmora stand-in local recording\ntitle: " + title +
                               "\nmeeting: " + call.number + "\nstarted: " + timeText() + "\n";
    const bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts too, since buffered data may fail to reach the disk only then.
    if (std::fclose(file) != 0 || !written)
        return refuse("cannot write " + path);
    // A non-empty recordingBizId is the mark of a running recording, so an empty id has to be
    // replaced by a generated one. It is set only after the header was written.
    recordingBizId = bizId.empty() ? std::string("local-") + std::to_string(Demo::nowMs()) : bizId;
    recordingFile = path;
    log.engine("local recording " + recordingBizId + " started: " + path);
    callbacks.send([this](RookSDK::IRookSDKCallbacks &client) {
        client.onLocalRecordStatusChanged(true, recordingBizId.c_str());
    });
}

void MeetingSimulation::stopLocalRecording(const std::string &bizId)
{
    // An empty id stops whatever recording runs; any other id must match the running one.
    if (recordingBizId.empty() || (!bizId.empty() && bizId != recordingBizId)) {
        log.engine("stopLocalRecord: no recording " + bizId);
        return;
    }
    finishLocalRecording();
}

void MeetingSimulation::finishLocalRecording()
{
    if (recordingBizId.empty())
        return;
    // The id and path are copied and the members cleared first, so no recording counts as running
    // by the time the callbacks go out.
    const std::string bizId = recordingBizId;
    const std::string path = recordingFile;
    recordingBizId.clear();
    recordingFile.clear();
    // Append mode keeps the header written at the start.
    std::FILE *file = std::fopen(path.c_str(), "ab");
    const std::string footer = "stopped: " + timeText() + "\n";
    const bool written = file && std::fwrite(footer.data(), 1, footer.size(), file) == footer.size();
    // Closed whether or not the write succeeded; both must succeed for the recording to count as
    // saved.
    const bool closed = file && std::fclose(file) == 0;
    const bool complete = written && closed;
    log.engine("local recording " + bizId + (complete ? " saved: " + path : " lost: " + path));
    callbacks.send([&bizId](RookSDK::IRookSDKCallbacks &client) {
        client.onLocalRecordStatusChanged(false, bizId.c_str());
    });
    // The result follows the status change: error 0 with the path when saved, error 1 with an
    // empty path when not.
    callbacks.send([&](RookSDK::IRookSDKCallbacks &client) {
        client.onLocalRecordResult(complete,
                                   RookSDK::OvLocalRecordErrorType(complete ? 0 : LocalRecordWriteFailed),
                                   complete ? path.c_str() : "", bizId.c_str());
    });
}

} // namespace StandIn

/*
 * Writes the engine's log file and counts the client's operations. The client and engine entry
 * points both end in write, which stamps the line and appends it under the mutex when a file is
 * open. CallRecorder keeps its counts under a mutex of its own, in a vector for the order and a
 * map for the lookup.
 */
#include "enginelog.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace StandIn {

namespace {

std::string timeStamp()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(millis));
    return text;
}

} // namespace

EngineLog::~EngineLog()
{
    close();
}

bool EngineLog::open(const std::string &folder)
{
    // An earlier file is closed first, and before the mutex is taken here, since close locks the
    // same non-recursive mutex.
    close();
    if (folder.empty())
        return false;
    std::error_code error;
    // A failure here is not reported on its own; it shows when fopen cannot open the path.
    std::filesystem::create_directories(folder, error);
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    std::lock_guard<std::mutex> lock(mutex);
    file = std::fopen(path.c_str(), "a");
    return file != nullptr;
}

void EngineLog::close()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
}

void EngineLog::client(const std::string &line)
{
    write("client", line);
}

void EngineLog::engine(const std::string &line)
{
    write("engine", line);
}

void EngineLog::write(const char *source, const std::string &line)
{
    // Line ends at the tail are cut, since the format adds its own: "abc\r\n" is written as 3
    // characters.
    std::size_t length = line.size();
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
        --length;
    const std::string stamp = timeStamp();
    std::lock_guard<std::mutex> lock(mutex);
    if (!file)
        return;
    std::fprintf(file, "%s [%s] %.*s\n", stamp.c_str(), source, static_cast<int>(length), line.c_str());
    std::fflush(file);
}

bool CallRecorder::note(const char *operation)
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = indexByName.find(operation);
    if (found != indexByName.end()) {
        ++calls[found->second].second;
        return false;
    }
    // The size before the append is the new entry's position, 0 for the first operation. Positions
    // hold because entries are not removed singly; clear empties both containers.
    indexByName.emplace(operation, calls.size());
    calls.emplace_back(operation, 1u);
    return true;
}

void CallRecorder::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    calls.clear();
    indexByName.clear();
}

std::string CallRecorder::summary() const
{
    std::lock_guard<std::mutex> lock(mutex);
    std::string text;
    for (const auto &call : calls) {
        if (!text.empty())
            text += ", ";
        text += call.first + " x" + std::to_string(call.second);
    }
    return text;
}

} // namespace StandIn

#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace StandIn {

// The engine's log file: one time-stamped line per entry, written from any thread and flushed at once,
// so the lines survive a crash of the client.
class EngineLog
{
public:
    static constexpr const char *fileName = "rooksdk-standin.log";

    EngineLog() = default;
    EngineLog(const EngineLog &) = delete;
    EngineLog &operator=(const EngineLog &) = delete;
    ~EngineLog();

    // Creates the folder when it is missing; false when the file cannot be opened (lines then go nowhere).
    bool open(const std::string &folder);
    void close();

    // A line the client handed to the engine.
    void client(const std::string &line);
    // A line of the engine itself.
    void engine(const std::string &line);

private:
    void write(const char *source, const std::string &line);

    std::mutex mutex;
    std::FILE *file = nullptr;
};

// Which request operations the client called, and how often, in the order of their first call.
class CallRecorder
{
public:
    // Returns true on the first call of that operation.
    bool note(const char *operation);
    void clear();
    std::string summary() const;

private:
    mutable std::mutex mutex;
    std::vector<std::pair<std::string, unsigned>> calls;
    std::unordered_map<std::string, std::size_t> indexByName;
};

} // namespace StandIn

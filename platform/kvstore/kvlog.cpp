/*
 * Drops log lines below a process-wide level and hands the others to the installed handler, or
 * prints them to stderr while there is none. Level and handler are atomics, so they can change
 * while other threads log.
 */
#include "kvlog.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace kvlog {

namespace {

std::atomic<int> currentLevel{KvStore::LevelInfo};
std::atomic<KvStore::LogHandler> currentHandler{nullptr};

const char *levelName(KvStore::LogLevel level)
{
    switch (level) {
    case KvStore::LevelDebug:
        return "debug";
    case KvStore::LevelInfo:
        return "info";
    case KvStore::LevelWarning:
        return "warning";
    case KvStore::LevelError:
        return "error";
    case KvStore::LevelNone:
        break;
    }
    return "";
}

} // namespace

void setLevel(KvStore::LogLevel level)
{
    currentLevel = level;
}

void setHandler(KvStore::LogHandler handler)
{
    currentHandler = handler;
}

void write(KvStore::LogLevel level, const char *file, int line, const char *function,
           const std::string &message)
{
    // With the level set to LevelNone (4), even an error (3) lies below it and nothing is logged.
    if (level < currentLevel || level >= KvStore::LevelNone)
        return;
    // One load serves both the test and the call, so a concurrent reset to null cannot slip in
    // between.
    if (const KvStore::LogHandler handler = currentHandler) {
        handler(level, file, line, function, message);
        return;
    }
    std::fprintf(stderr, "[kvstore %s] %s:%d %s: %s\n", levelName(level), file, line, function,
                 message.c_str());
}

std::string systemError()
{
    return std::error_code(errno, std::generic_category()).message();
}

} // namespace kvlog

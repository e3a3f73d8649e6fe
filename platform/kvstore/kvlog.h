#pragma once

#include "kvstore.h"

#include <string>

namespace kvlog {

void setLevel(KvStore::LogLevel level);
void setHandler(KvStore::LogHandler handler);
void write(KvStore::LogLevel level, const char *file, int line, const char *function,
           const std::string &message);
// The text of the current errno, for log lines about failed system calls.
std::string systemError();

} // namespace kvlog

#define KV_LOG(level, message) kvlog::write(KvStore::level, __FILE__, __LINE__, __func__, message)

#pragma once

#include <cstddef>

// The part of crash reporting that runs inside the signal handler, free of Qt and allocation.
namespace CrashSignalHandler {

// Installs the handler for the fatal signals. reportsDir ends with '/'; header is copied into
// every report as it stands. Both are copied. False when either is too long or a system call
// fails; nothing stays installed then. Call from one thread at a time.
bool install(const char *reportsDir, const char *header, std::size_t headerLength);

bool isInstalled();

} // namespace CrashSignalHandler

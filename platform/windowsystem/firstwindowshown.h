#pragma once

#include <QObject>

#include <functional>

// Start-up work that no start-up window shows waits until the process's first window is on the screen:
// mapped and painted (its first expose handled). Jobs run from the event loop, in the order given, each
// only while its context lives; a job given after that moment runs at the next pass of the event loop.
// GUI thread only.
namespace FirstWindowShown {

void then(QObject *context, std::function<void()> job);

} // namespace FirstWindowShown

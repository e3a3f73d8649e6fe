#pragma once

#include <functional>

// Ends the client's event loop with an exit code, so that the application's normal stop sequence runs.
// Tests install their own, which must keep the process running. GUI thread only.
using OvAppExit = std::function<void(int code)>;

// An empty function returns to the plain one, QCoreApplication::exit.
void setAppExit(OvAppExit exit);
void exitApplication(int code);

#pragma once

#include <functional>

// The web engine starts its browser, zygote and renderer processes (well over 100 MB) the first time the
// default profile is touched. Nothing touches it before a window opens a page: work that needs the
// profile registers here and runs when the first view is built. GUI thread.
namespace OvWebEngineStart {

// Runs the hook when the first view is built, or at once when one has been.
void whenFirstViewOpens(std::function<void()> hook);
// Called by every view's constructor, once the engine's module is loaded; runs the waiting hooks once.
void firstViewOpens();

} // namespace OvWebEngineStart

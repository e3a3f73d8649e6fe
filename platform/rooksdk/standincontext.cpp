/*
 * Puts delayed work and answers to the client on the engine thread, and records the client's
 * operations in the call list and the log.
 */
#include "standincontext.h"

#include <string>

namespace StandIn {

void StandInContext::later(int delayMs, EngineThread::Task task)
{
    thread.post(delayMs, std::move(task));
}

void StandInContext::answer(int delayMs, std::function<void(RookSDK::IRookSDKCallbacks &)> send)
{
    thread.post(delayMs, [this, send = std::move(send)] { callbacks.send(send); });
}

void StandInContext::neutral(const char *operation)
{
    if (calls.note(operation))
        log.engine(std::string(operation) + " is not simulated; it answers neutrally");
}

void StandInContext::noteSwitch(const char *operation, bool on)
{
    calls.note(operation);
    log.engine(std::string(operation) + (on ? " 1" : " 0"));
}

void StandInContext::refreshPictures() const
{
    // Calling an empty std::function throws, and this one stays empty until the body of the
    // engine's constructor runs.
    if (picturesChanged)
        picturesChanged();
}

} // namespace StandIn

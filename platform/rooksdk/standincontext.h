#pragma once

#include "callbackgate.h"
#include "enginelog.h"
#include "enginethread.h"

#include <rooksdkrecords.h>

#include <cstdint>
#include <functional>
#include <string>

namespace StandIn {

class Scenario;
struct ScriptedMeeting;

// The simulated server's common answer codes.
constexpr int ErrorNone = 0;
constexpr int ErrorBadArgument = 1;
constexpr int ErrorNotSignedIn = 401;
// Most requests are answered this long after they are made, in milliseconds.
constexpr int answerDelay = 50;

// A text the client handed over, empty for none.
inline std::string textOf(const char *text)
{
    return text ? std::string(text) : std::string();
}

inline RookSDK::OvString ovText(const std::string &text)
{
    return RookSDK::OvString(text.c_str(), text.size());
}

// The signed-in account of the engine session (engine thread).
struct Session
{
    bool signedIn = false;
    bool demoAccount = false;
    RookSDK::OvAccountInfo account;
    std::int64_t signedInAtMs = 0; // milliseconds since the epoch
    bool vodReminderSent = false;
};

// What every area of the stand-in engine shares: the engine thread with its time scale, the client's
// callbacks, the log and the list of called operations, the signed-in account and the current call's
// scripted meeting. The engine owns it; each area takes it at construction and keeps nothing of another
// area's but what it asks for by name.
class StandInContext
{
public:
    StandInContext() = default;
    StandInContext(const StandInContext &) = delete;
    StandInContext &operator=(const StandInContext &) = delete;

    // Runs on the engine thread after the delay, scaled by ROOKSDK_STANDIN_TIME_SCALE.
    void later(int delayMs, EngineThread::Task task);
    // Sends to the client from the engine thread after the delay.
    void answer(int delayMs, std::function<void(RookSDK::IRookSDKCallbacks &)> send);
    // Notes an operation without a simulation; its first call is logged.
    void neutral(const char *operation);
    // Notes and logs a switch of the client with its value ("setLowPerfMode 1").
    void noteSwitch(const char *operation, bool on);
    // The pictures in the render windows follow the call, the camera, the share and the account.
    void refreshPictures() const;

    EngineThread thread;
    CallbackGate callbacks;
    EngineLog log;
    CallRecorder calls;
    // Owned by the engine thread while it runs.
    Session session;
    // The current call's scripted meeting and its scenario, null for other numbers (engine thread).
    const ScriptedMeeting *meeting = nullptr;
    Scenario *scenario = nullptr;
    // Set once by the engine: redraws the render windows' pictures (engine thread).
    std::function<void()> picturesChanged;
};

} // namespace StandIn

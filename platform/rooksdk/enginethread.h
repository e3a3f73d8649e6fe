#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace StandIn {

// The engine's own worker: one thread that runs posted tasks in order of their due time (tasks due at the
// same moment run in the order they were posted). Every callback of the stand-in engine comes from here.
// Every delay is multiplied by the time scale read from ROOKSDK_STANDIN_TIME_SCALE at each start (default 1;
// 0.1 runs every script ten times faster), so the order of the tasks stays the same at any scale.
class EngineThread
{
public:
    using Task = std::function<void()>;

    EngineThread() = default;
    EngineThread(const EngineThread &) = delete;
    EngineThread &operator=(const EngineThread &) = delete;
    ~EngineThread();

    // onExit runs on the worker thread once its loop has ended.
    void start(Task onExit);
    // Drops every pending task and ends the loop. From another thread it waits for the worker to finish;
    // from the worker itself (a callback that shuts the engine down) the loop ends after the current task
    // and the next start waits for it.
    void stop();
    bool isRunning() const;
    bool isCurrentThread() const;

    void post(int delayMs, Task task);
    // A delay that stays real time at every scale: the pace of the drawn pictures, which a faster script
    // does not need to draw more often.
    void postUnscaled(int delayMs, Task task);
    // A span of the simulated world (a lock, a window of attempts) at the current time scale.
    std::chrono::steady_clock::duration scaled(std::chrono::steady_clock::duration span) const;

    static constexpr const char *timeScaleVariable = "ROOKSDK_STANDIN_TIME_SCALE";
    // The scale the variable names: a number above 0 and at most 100; anything else is 1.
    static double timeScaleFromEnvironment();

private:
    struct Entry
    {
        std::chrono::steady_clock::time_point due;
        std::uint64_t sequence;
        Task task;
    };
    struct Later
    {
        bool operator()(const Entry &a, const Entry &b) const
        {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };

    void push(std::chrono::steady_clock::duration delay, Task task);
    void run(std::uint64_t runId, Task onExit);
    void joinRetired();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::priority_queue<Entry, std::vector<Entry>, Later> tasks;
    std::uint64_t nextSequence = 0;
    std::uint64_t lastRunId = 0;
    std::uint64_t activeRunId = 0; // 0 while stopped
    double timeScale = 1.0;
    std::thread worker;
    std::thread retired; // a worker that stopped itself and may still be finishing its last task
};

} // namespace StandIn

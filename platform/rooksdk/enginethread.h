#pragma once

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

    void run(std::uint64_t runId, Task onExit);
    void joinRetired();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::priority_queue<Entry, std::vector<Entry>, Later> tasks;
    std::uint64_t nextSequence = 0;
    std::uint64_t lastRunId = 0;
    std::uint64_t activeRunId = 0; // 0 while stopped
    std::thread worker;
    std::thread retired; // a worker that stopped itself and may still be finishing its last task
};

} // namespace StandIn

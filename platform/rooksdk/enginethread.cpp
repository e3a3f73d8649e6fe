/*
 * Runs posted tasks one after another on a worker thread, the earliest due first. start ends any
 * earlier run and gives the new one its own run id; run loops while that id is the active one, and
 * stop sets it to 0. One mutex guards the queue, the ids, the scale and both thread handles, and
 * it is released while a task runs, so a task may itself post or stop. A worker that stops itself
 * cannot join itself, so its handle waits in retired for a later start or the destructor.
 */
#include "enginethread.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <pthread.h>
#include <sstream>

namespace StandIn {

EngineThread::~EngineThread()
{
    stop();
    joinRetired();
    if (retired.joinable())
        retired.detach(); // destroyed from its own last task
}

void EngineThread::start(Task onExit)
{
    stop();
    joinRetired();
    std::lock_guard<std::mutex> lock(mutex);
    tasks = {};
    timeScale = timeScaleFromEnvironment();
    // When a task restarts the engine, the old worker finds a foreign id after that task and
    // leaves its loop.
    activeRunId = ++lastRunId;
    worker = std::thread(&EngineThread::run, this, activeRunId, std::move(onExit));
}

void EngineThread::stop()
{
    std::thread finishing;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!worker.joinable())
            return;
        activeRunId = 0;
        tasks = {};
        if (worker.get_id() == std::this_thread::get_id())
            retired = std::move(worker);
        else
            finishing = std::move(worker);
    }
    // Notified and joined outside the lock, because the worker must take the mutex to see that its
    // run is over.
    wake.notify_all();
    if (finishing.joinable())
        finishing.join();
}

void EngineThread::joinRetired()
{
    std::thread finishing;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (retired.get_id() == std::this_thread::get_id())
            return;
        finishing = std::move(retired);
    }
    if (finishing.joinable())
        finishing.join();
}

bool EngineThread::isRunning() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return activeRunId != 0;
}

bool EngineThread::isCurrentThread() const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto self = std::this_thread::get_id();
    return worker.get_id() == self || retired.get_id() == self;
}

void EngineThread::post(int delayMs, Task task)
{
    // In microseconds, so that distinct delays stay distinct at a small scale.
    const double scale = [this] {
        std::lock_guard<std::mutex> lock(mutex);
        return timeScale;
    }();
    // 15 ms at scale 0.1 become 1500 microseconds; a negative delay counts as 0.
    push(std::chrono::microseconds(std::llround(std::max(delayMs, 0) * 1000.0 * scale)), std::move(task));
}

void EngineThread::postUnscaled(int delayMs, Task task)
{
    push(std::chrono::milliseconds(std::max(delayMs, 0)), std::move(task));
}

void EngineThread::push(std::chrono::steady_clock::duration delay, Task task)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A task posted while the engine is stopped is dropped without notice.
        if (activeRunId == 0)
            return;
        tasks.push(Entry{std::chrono::steady_clock::now() + delay, nextSequence++, std::move(task)});
    }
    wake.notify_all();
}

std::chrono::steady_clock::duration EngineThread::scaled(std::chrono::steady_clock::duration span) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(span * timeScale);
}

double EngineThread::timeScaleFromEnvironment()
{
    const char *value = std::getenv(timeScaleVariable);
    if (!value || !*value)
        return 1.0;
    // Read with a point as the decimal mark whatever the process's locale.
    std::istringstream text(value);
    text.imbue(std::locale::classic());
    double scale = 0.0;
    text >> scale;
    // The whole value has to be a number: "0.5x" leaves a character unread and gives 1. The stream
    // is tested before peek, because peek on a stream already at its end sets the fail bit.
    return text && text.peek() == std::char_traits<char>::eof() && scale > 0.0 && scale <= 100.0 ? scale
                                                                                                 : 1.0;
}

void EngineThread::run(std::uint64_t runId, Task onExit)
{
    // Named, so that tools and benchmarks can tell the simulated engine's work from the client's.
    pthread_setname_np(pthread_self(), "rooksdk-engine");
    std::unique_lock<std::mutex> lock(mutex);
    while (activeRunId == runId) {
        if (tasks.empty()) {
            wake.wait(lock);
            continue;
        }
        const auto due = tasks.top().due;
        if (std::chrono::steady_clock::now() < due) {
            // The wait may end early for a new task or a stop, so the loop checks the id and the
            // front of the queue again.
            wake.wait_until(lock, due);
            continue;
        }
        // The queue only hands out const references; the entry is popped right after the move.
        Task task = std::move(const_cast<Entry &>(tasks.top()).task);
        tasks.pop();
        lock.unlock();
        task();
        lock.lock();
    }
    lock.unlock();
    if (onExit)
        onExit();
}

} // namespace StandIn

#include "ReadPause.h"

#include "Database.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace db {

namespace {

// Shared by every connection of the process.
struct Pause {
    std::mutex mutex;
    std::condition_variable changed;
    // Open writes that asked the readers to pause; changed under the mutex,
    // read without it by readers inside a step.
    std::atomic<int> writes = 0;
    int inStep = 0;  // readers inside a step
};

Pause &pause()
{
    static Pause instance;
    return instance;
}

} // namespace

namespace readpause {

void pauseReaders(std::chrono::milliseconds longest)
{
    Pause &p = pause();
    std::unique_lock<std::mutex> lock(p.mutex);
    ++p.writes;
    p.changed.wait_for(lock, longest, [&p] { return p.inStep == 0; });
}

void resumeReaders()
{
    Pause &p = pause();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.writes > 0)
            --p.writes;
    }
    p.changed.notify_all();
}

void aroundWrite(bool transactionOpen)
{
    if (transactionOpen)
        pauseReaders(std::chrono::milliseconds(kBusyTimeoutMs));
    else
        resumeReaders();
}

} // namespace readpause

bool PausingReader::pauseWanted() const
{
    return pause().writes.load(std::memory_order_relaxed) > 0;
}

bool PausingReader::beginStep()
{
    Pause &p = pause();
    std::unique_lock<std::mutex> lock(p.mutex);
    p.changed.wait(lock, [&] { return mStopped || p.writes == 0; });
    if (mStopped)
        return false;
    ++p.inStep;
    return true;
}

void PausingReader::endStep()
{
    Pause &p = pause();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        --p.inStep;
    }
    p.changed.notify_all();
}

void PausingReader::stop()
{
    Pause &p = pause();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        mStopped = true;
    }
    p.changed.notify_all();
}

} // namespace db

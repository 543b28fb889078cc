#include "ReadPause.h"

#include "Database.h"

#include <sqlite3.h>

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
    // read without it by the engine's progress check of a running read.
    std::atomic<int> writes = 0;
    int reading = 0; // readers inside a read
};

Pause &pause()
{
    static Pause instance;
    return instance;
}

// How many of the engine's virtual-machine steps go between two checks: a
// few microseconds' work, so that a read stops within them.
constexpr int kStepsBetweenChecks = 100;

} // namespace

namespace readpause {

void pauseReaders(std::chrono::milliseconds longest)
{
    Pause &p = pause();
    std::unique_lock<std::mutex> lock(p.mutex);
    ++p.writes;
    p.changed.wait_for(lock, longest, [&p] { return p.reading == 0; });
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

void PausingReader::watch(Database &database)
{
    sqlite3_progress_handler(database.handle(), kStepsBetweenChecks, &PausingReader::askedToStop, this);
}

int PausingReader::askedToStop(void *reader)
{
    const auto *self = static_cast<const PausingReader *>(reader);
    return self->writeWaiting() ? 1 : 0;
}

bool PausingReader::writeWaiting() const
{
    return pause().writes.load(std::memory_order_relaxed) > 0 || mStopped.load(std::memory_order_relaxed);
}

bool PausingReader::beginRead()
{
    Pause &p = pause();
    std::unique_lock<std::mutex> lock(p.mutex);
    p.changed.wait(lock, [&] { return mStopped || p.writes == 0; });
    if (mStopped)
        return false;
    ++p.reading;
    return true;
}

void PausingReader::endRead()
{
    Pause &p = pause();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        --p.reading;
    }
    p.changed.notify_all();
}

bool PausingReader::abandoned(const Database &database)
{
    return database.error() && database.errorCode() == SQLITE_INTERRUPT;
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

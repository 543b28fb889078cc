#pragma once

// The program's own writes beside its own background reads of the file.
//
// In the file's rollback journal a reader's lock holds up a writer's commit
// until the reader's statement ends. So a write of the program's own never
// waits for a background read: before the write's transaction opens, the
// readers' statements are abandoned (the engine asks the reader between its
// own steps whether to go on), and a reader begins again, from the start,
// once that transaction has ended. The reader runs its statement whole and
// lets the engine order, compare and plan it; another program's writes
// delay it only as the engine's lock does. The engine answers within a few
// microseconds, except while it sorts a large result in memory before the
// result's first row: a write that comes then waits for the sort.

#include <atomic>
#include <chrono>

namespace db {

class Database;

namespace readpause {

// Before the writer's transaction opens: no reader begins a read from now
// on, the running ones are abandoned, and this returns once no reader is
// inside one (at once when none is; after `longest` at most, leaving the
// rest to the engine's own wait).
void pauseReaders(std::chrono::milliseconds longest);
// After the writer's transaction has ended, for each pauseReaders().
void resumeReaders();

// The two above as the transaction listener of the connection the program
// writes with (Database::setTransactionListener); a reader that does not
// leave its statement within the engine's busy timeout is left to the
// engine.
void aroundWrite(bool transactionOpen);

} // namespace readpause

// One background reader's side: each read between beginRead() and
// endRead(), on a connection given to watch().
class PausingReader {
public:
    PausingReader() = default;
    PausingReader(const PausingReader &) = delete;
    PausingReader &operator=(const PausingReader &) = delete;

    // From now on a statement of `database` stops as soon as a write of the
    // program's own waits, or stop() was called: it fails as interrupted
    // (see abandoned()). The connection must outlive the reader's use of it.
    void watch(Database &database);

    // Waits while a write of the program's own is open; false, and no read
    // begun, once stop() was called.
    bool beginRead();
    void endRead();
    // Whether the last failure of `database` was a statement abandoned for
    // a write or for stop(): read again, or end.
    static bool abandoned(const Database &database);

    // From any thread: a paused beginRead() returns false at once, and so
    // does every later one; a running statement is abandoned.
    void stop();

private:
    bool writeWaiting() const;
    static int askedToStop(void *reader);

    // Set under the pause's mutex; read without it by the progress check.
    std::atomic<bool> mStopped = false;
};

} // namespace db

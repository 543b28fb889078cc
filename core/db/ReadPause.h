#pragma once

// The program's own writes beside its own background reads of the file.
//
// In the file's rollback journal a reader's lock holds up a writer's commit
// until the reader's statement ends. So background readers read in short
// steps, one statement each, and hold no lock between two steps; a write of
// the program's own pauses them between two steps for as long as its
// transaction is open, and they go on from where they were once it has
// ended. A write therefore never waits for a background read longer than the
// rest of one step, and never for the engine's lock.

#include <chrono>

namespace db {

namespace readpause {

// Before the writer's transaction opens: no reader starts a step from now
// on, and this returns once no reader is inside one (at once when none is;
// after `longest` at most, leaving the rest to the engine's own wait).
void pauseReaders(std::chrono::milliseconds longest);
// After the writer's transaction has ended, for each pauseReaders().
void resumeReaders();

// The two above as the transaction listener of the connection the program
// writes with (Database::setTransactionListener); a reader that does not
// reach the end of its step within the engine's busy timeout is left to the
// engine.
void aroundWrite(bool transactionOpen);

} // namespace readpause

// One background reader's side: each step of its reading between
// beginStep() and endStep().
class PausingReader {
public:
    PausingReader() = default;
    PausingReader(const PausingReader &) = delete;
    PausingReader &operator=(const PausingReader &) = delete;

    // Waits while a write of the program's own is open; false, and no step
    // begun, once stop() was called.
    bool beginStep();
    void endStep();
    // Inside a step: whether a write is waiting for it to end. Cheap enough
    // to ask after every row, so that a step ends within a row of it.
    bool pauseWanted() const;

    // From any thread: a paused beginStep() returns false at once, and so
    // does every later one.
    void stop();

private:
    bool mStopped = false; // guarded by the pause's mutex
};

} // namespace db

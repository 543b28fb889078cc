#pragma once

// The checks of the database file before the program writes to it. The
// quick ones run at start-up, before the program opens the file for its
// work: is it an SQLite database whose schema can be read, and can the
// program write to it and beside it (the engine's journal)? The full one,
// SQLite's quick_check, reads every page and so takes time with the file's
// size; it runs on a connection of its own and may run on another thread.
// No check writes anything.

#include <QMutex>
#include <QString>

struct sqlite3;

namespace db {

struct FileCheck {
    enum class Outcome {
        Usable,
        NotADatabase, // or cannot be opened at all
        Damaged,      // pages that SQLite cannot read or that do not fit together
        FileReadOnly,
        FolderReadOnly,
        // The full check could not finish for a passing reason (another
        // program writing a long time, an I/O error, no memory): nothing
        // was found wrong, and it can be run again.
        Unfinished,
    };
    Outcome outcome = Outcome::Usable;
    QString detail; // the engine's words, for the message
};

// The quick checks: the file opens as a database, its schema reads, and it
// and its folder are writable. Reads no page beyond the schema.
FileCheck checkDatabaseFile(const QString &path);

// SQLite's quick_check of every page of a file: Usable, Damaged,
// Unfinished when it could not finish for a passing reason, or NotADatabase
// when the check could not run at all.
class WholeFileCheck {
public:
    FileCheck run(const QString &path);
    // Stops a run on another thread soon; its verdict then does not count.
    // Also before the run has begun, which then does not start.
    void interrupt();

private:
    QMutex mMutex;
    sqlite3 *mHandle = nullptr;
    bool mInterrupted = false;
};

} // namespace db

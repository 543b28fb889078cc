#pragma once

// The start-up check of the database file, before the program opens it for
// its work: is it an SQLite database, is it whole (SQLite's quick_check), and
// can the program write to it and beside it (the engine's journal)?
// The check itself writes nothing.

#include <QString>

namespace db {

struct FileCheck {
    enum class Outcome {
        Usable,
        NotADatabase, // or cannot be opened at all
        Damaged,      // pages that SQLite cannot read or that do not fit together
        FileReadOnly,
        FolderReadOnly,
    };
    Outcome outcome = Outcome::Usable;
    QString detail; // the engine's words, for the message
};

FileCheck checkDatabaseFile(const QString &path);

} // namespace db

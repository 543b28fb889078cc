#pragma once

#include <QString>

namespace db {

// Creates a new database file from a schema script. Refuses to touch a file
// that exists already, so a database that holds applications is never
// overwritten. On failure no file is left behind.
bool createDatabaseFile(const QString &path, const QString &schemaSql, QString *errorText = nullptr);

} // namespace db

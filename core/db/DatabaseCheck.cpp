#include "DatabaseCheck.h"
#include "Database.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

namespace db {

namespace {

// At most this many of quick_check's lines go into the message.
constexpr int kShownProblems = 5;

FileCheck failed(FileCheck::Outcome outcome, const QString &detail)
{
    return FileCheck{outcome, detail};
}

} // namespace

FileCheck checkDatabaseFile(const QString &path)
{
    using Outcome = FileCheck::Outcome;
    // SQLite takes an empty file for an empty database; here it is what is
    // left of one.
    if (QFileInfo(path).size() == 0)
        return failed(Outcome::Damaged, QStringLiteral("the file is empty (0 bytes)"));
    sqlite3 *handle = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("cannot open");
        sqlite3_close_v2(handle);
        return failed(Outcome::NotADatabase, message);
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);

    // quick_check reads every page and checks each b-tree's structure; it
    // answers one row "ok" or one row per problem found.
    QStringList problems;
    sqlite3_stmt *stmt = nullptr;
    rc = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            problems << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    const QString engineMessage = QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(stmt);
    const bool readOnly = sqlite3_db_readonly(handle, "main") == 1;
    sqlite3_close_v2(handle);

    if ((rc & 0xFF) == SQLITE_CORRUPT)
        return failed(Outcome::Damaged, engineMessage);
    if (rc != SQLITE_OK)
        return failed(Outcome::NotADatabase, engineMessage);
    if (problems != QStringList{QStringLiteral("ok")})
        return failed(Outcome::Damaged, problems.mid(0, kShownProblems).join(QLatin1Char('\n')));
    if (readOnly)
        return failed(Outcome::FileReadOnly, QString());
    // The engine writes its journal beside the file when it stores a change.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        return failed(Outcome::FolderReadOnly, QString());
    return FileCheck{};
}

} // namespace db

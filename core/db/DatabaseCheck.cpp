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

// Opens the file as the program's own connection does, without creating
// it; null with the engine's words in `message` when it cannot.
sqlite3 *openExisting(const QString &path, QString *message)
{
    sqlite3 *handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        return handle;
    }
    *message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("cannot open");
    sqlite3_close_v2(handle);
    return nullptr;
}

// The outcome of a statement that failed with rc.
FileCheck failedRun(int rc, const QString &engineMessage)
{
    switch (rc & 0xFF) {
    case SQLITE_CORRUPT:
        return failed(FileCheck::Outcome::Damaged, engineMessage);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
        return failed(FileCheck::Outcome::Unfinished, engineMessage);
    default:
        return failed(FileCheck::Outcome::NotADatabase, engineMessage);
    }
}

} // namespace

FileCheck checkDatabaseFile(const QString &path)
{
    using Outcome = FileCheck::Outcome;
    // SQLite takes an empty file for an empty database; here it is what is
    // left of one.
    if (QFileInfo(path).size() == 0)
        return failed(Outcome::Damaged, QStringLiteral("the file is empty (0 bytes)"));
    QString message;
    sqlite3 *handle = openExisting(path, &message);
    if (!handle)
        return failed(Outcome::NotADatabase, message);

    // Opening is lazy: reading the schema is the first look at the file's
    // header and its first pages.
    const int rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    const QString engineMessage = QString::fromUtf8(sqlite3_errmsg(handle));
    const bool readOnly = sqlite3_db_readonly(handle, "main") == 1;
    sqlite3_close_v2(handle);

    if (rc != SQLITE_OK)
        return failedRun(rc, engineMessage);
    if (readOnly)
        return failed(Outcome::FileReadOnly, QString());
    // The engine writes its journal beside the file when it stores a change.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        return failed(Outcome::FolderReadOnly, QString());
    return FileCheck{};
}

FileCheck WholeFileCheck::run(const QString &path)
{
    QString message;
    sqlite3 *handle = openExisting(path, &message);
    if (!handle)
        return failed(FileCheck::Outcome::NotADatabase, message);
    {
        QMutexLocker lock(&mMutex);
        if (mInterrupted) {
            sqlite3_close_v2(handle);
            return failed(FileCheck::Outcome::NotADatabase, QStringLiteral("interrupted"));
        }
        mHandle = handle;
    }

    // quick_check reads every page and checks each b-tree's structure; it
    // answers one row "ok" or one row per problem found.
    QStringList problems;
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            problems << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    const QString engineMessage = QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(stmt);
    {
        QMutexLocker lock(&mMutex);
        mHandle = nullptr;
    }
    sqlite3_close_v2(handle);

    if (rc != SQLITE_OK)
        return failedRun(rc, engineMessage);
    if (problems != QStringList{QStringLiteral("ok")})
        return failed(FileCheck::Outcome::Damaged, problems.mid(0, kShownProblems).join(QLatin1Char('\n')));
    return FileCheck{};
}

void WholeFileCheck::interrupt()
{
    QMutexLocker lock(&mMutex);
    mInterrupted = true;
    if (mHandle)
        sqlite3_interrupt(mHandle);
}

} // namespace db

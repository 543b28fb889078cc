/*
 * Prepares database files for tests of the file checks and probes or holds their locks. Rows are
 * added through SQLite, while damage is done to the raw bytes, past SQLite. The probe and the
 * other program each open a connection of their own, so they compete for the lock as a separate
 * process would.
 */
#include "FileFaults.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "core/db/Database.h"

#include <sqlite3.h>

namespace testing {

namespace {
constexpr qint64 kPageSize = 4096;
}

bool addApplications(const TempDatabase &file, int count)
{
    return file.exec(QStringLiteral(
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                         " INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname) SELECT i, 'A1', 'Name ' || i, 'Vorname' FROM n")
                         .arg(count));
}

bool damageFile(const QString &path, const QString &fault)
{
    const qint64 size = QFileInfo(path).size();
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The offset is rounded down to a page start: 40960 bytes are 10 pages, so page 5 at offset
    // 20480 is hit. A file of fewer than two pages has its first page overwritten.
    if (fault == QLatin1String("overwrite"))
        return file.seek((size / kPageSize / 2) * kPageSize) && file.write(QByteArray(kPageSize, char(0xA5))) == kPageSize;
    if (fault == QLatin1String("truncate"))
        return file.resize(size / 2);
    if (fault == QLatin1String("empty"))
        return file.resize(0);
    if (fault == QLatin1String("header"))
        return file.write(QByteArray(kPageSize, char(0x5A))) == kPageSize;
    // An unknown fault leaves the file as it was.
    return false;
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

bool othersCanWrite(const QString &path)
{
    sqlite3 *handle = nullptr;
    bool locked = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        locked = sqlite3_exec(handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (locked)
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    // Also needed after a failed open, which usually still hands out a handle; closing null does
    // nothing.
    sqlite3_close_v2(handle);
    return locked;
}

void ProbingMessages::showMessage(const QString &text)
{
    RecordingMessages::showMessage(text);
    othersCouldWrite.append(othersCanWrite(mPath));
}

OtherProgram::OtherProgram(const QString &path, Holds holds, int milliseconds, const QString &work)
{
    mThread.reset(QThread::create([this, path, holds, milliseconds, work] {
        auto database = db::Database::open(path);
        const bool held = database
            && database->execute(holds == Holds::ReadLock ? QStringLiteral("BEGIN; SELECT count(*) FROM a_ini")
                                                          : QStringLiteral("BEGIN IMMEDIATE"))
            && (work.isEmpty() || database->execute(work));
        mHeld = held;
        // Released on failure too, or the constructor would wait forever. mHeld is set before
        // this, so held() can be read once the constructor returns.
        mStarted.release();
        if (!held)
            return;
        QThread::msleep(milliseconds);
        database->execute(QStringLiteral("COMMIT"));
    }));
    mThread->start();
    mStarted.acquire();
}

OtherProgram::~OtherProgram()
{
    mThread->wait();
}

} // namespace testing

/*
 * Simulates a disk that runs full at a chosen byte, as an SQLite VFS laid over the default one.
 * Calls are forwarded to the real VFS, but each write first asks the single FullDiskVfs instance
 * whether its growth still fits. That instance logs every write along with the statement last
 * traced. A test can therefore record a run, pick a write from the log, work out the free bytes
 * that lead up to it and repeat the run with that limit. Statements appear in the log only for
 * connections passed to followStatements.
 */
#include "FullDiskVfs.h"

#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <cstring>

namespace testing {

// Lets the trace callback below set mStatement, the text that reserve copies into each logged
// write.
struct FullDiskAccess {
    static void setStatement(const QString &sql) { FullDiskVfs::instance().mStatement = sql; }
};

namespace {

const char *const kVfsName = "talvo-full-disk";

sqlite3_vfs *realVfs(sqlite3_vfs *vfs)
{
    return static_cast<sqlite3_vfs *>(vfs->pAppData);
}

// Our file, with the real VFS's file right behind it.
struct FullDiskFile {
    // Must stay the first member: SQLite knows only this part, and the functions below cast its
    // pointer back to the whole struct.
    sqlite3_file base;
    sqlite3_file *real;
    // Owned, and a pointer because SQLite supplies raw memory for the file and runs no constructor
    // or destructor on it.
    QString *name;
};

sqlite3_file *real(sqlite3_file *file)
{
    return reinterpret_cast<FullDiskFile *>(file)->real;
}

int fileClose(sqlite3_file *file)
{
    auto *own = reinterpret_cast<FullDiskFile *>(file);
    const int rc = own->real->pMethods ? own->real->pMethods->xClose(own->real) : SQLITE_OK;
    delete own->name;
    own->name = nullptr;
    return rc;
}

int fileRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}

int fileWrite(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    auto *own = reinterpret_cast<FullDiskFile *>(file);
    sqlite3_int64 size = 0;
    const int rc = own->real->pMethods->xFileSize(own->real, &size);
    if (rc != SQLITE_OK)
        return rc;
    FullDiskVfs::Write write;
    write.file = *own->name;
    write.offset = offset;
    write.amount = amount;
    // Only bytes beyond the present end use up space. In a file of 8192 bytes, 4096 bytes at
    // offset 8192 grow it by 4096, at offset 6144 by 2048, and at offset 0 by nothing.
    write.growth = qMax<qint64>(0, offset + amount - size);
    qint64 fitting = amount;
    if (FullDiskVfs::instance().reserve(write, &fitting))
        return own->real->pMethods->xWrite(own->real, buffer, amount, offset);
    // As a full disk does: the bytes that fit are written, the call fails.
    if (fitting > 0)
        own->real->pMethods->xWrite(own->real, buffer, int(fitting), offset);
    return SQLITE_FULL;
}

// Space given up by truncating is not added back to the free bytes, nor is that of a deleted file.
int fileTruncate(sqlite3_file *file, sqlite3_int64 size)
{
    return real(file)->pMethods->xTruncate(real(file), size);
}

int fileSync(sqlite3_file *file, int flags)
{
    return real(file)->pMethods->xSync(real(file), flags);
}

int fileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return real(file)->pMethods->xFileSize(real(file), size);
}

int fileLock(sqlite3_file *file, int level)
{
    return real(file)->pMethods->xLock(real(file), level);
}

int fileUnlock(sqlite3_file *file, int level)
{
    return real(file)->pMethods->xUnlock(real(file), level);
}

int fileCheckReservedLock(sqlite3_file *file, int *result)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), result);
}

int fileControl(sqlite3_file *file, int op, void *arg)
{
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}

int fileSectorSize(sqlite3_file *file)
{
    return real(file)->pMethods->xSectorSize(real(file));
}

int fileDeviceCharacteristics(sqlite3_file *file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

// Version 1: no shared memory and no memory mapping, so every write of the
// file passes through fileWrite (the program's files use a rollback journal).
const sqlite3_io_methods kFileMethods = {
    1,           fileClose,       fileRead,         fileWrite,
    fileTruncate, fileSync,       fileSize,         fileLock,
    fileUnlock,  fileCheckReservedLock, fileControl, fileSectorSize,
    fileDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

int vfsOpen(sqlite3_vfs *vfs, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *own = reinterpret_cast<FullDiskFile *>(file);
    // SQLite calls xClose only when pMethods is set, so it stays null until the open has
    // succeeded.
    own->base.pMethods = nullptr;
    // The real VFS's file starts right after ours; szOsFile in fullDiskVfs reserves the room for
    // both.
    own->real = reinterpret_cast<sqlite3_file *>(own + 1);
    own->real->pMethods = nullptr;
    own->name = nullptr;
    const int rc = realVfs(vfs)->xOpen(realVfs(vfs), name, own->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // The real open may fail and still want a close. SQLite will not ask for it, as our own
        // pMethods is null, so it is done here.
        if (own->real->pMethods)
            own->real->pMethods->xClose(own->real);
        return rc;
    }
    // SQLite passes a null name for temporary files. fileClose deletes the string.
    own->name = new QString(name ? QFileInfo(QString::fromUtf8(name)).fileName() : QStringLiteral("(temporary)"));
    own->base.pMethods = &kFileMethods;
    return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs *vfs, const char *name, int syncDir)
{
    return realVfs(vfs)->xDelete(realVfs(vfs), name, syncDir);
}

int vfsAccess(sqlite3_vfs *vfs, const char *name, int flags, int *result)
{
    return realVfs(vfs)->xAccess(realVfs(vfs), name, flags, result);
}

int vfsFullPathname(sqlite3_vfs *vfs, const char *name, int size, char *out)
{
    return realVfs(vfs)->xFullPathname(realVfs(vfs), name, size, out);
}

void *vfsDlOpen(sqlite3_vfs *vfs, const char *name)
{
    return realVfs(vfs)->xDlOpen(realVfs(vfs), name);
}

void vfsDlError(sqlite3_vfs *vfs, int size, char *message)
{
    realVfs(vfs)->xDlError(realVfs(vfs), size, message);
}

void (*vfsDlSym(sqlite3_vfs *vfs, void *library, const char *symbol))(void)
{
    return realVfs(vfs)->xDlSym(realVfs(vfs), library, symbol);
}

void vfsDlClose(sqlite3_vfs *vfs, void *library)
{
    realVfs(vfs)->xDlClose(realVfs(vfs), library);
}

int vfsRandomness(sqlite3_vfs *vfs, int size, char *out)
{
    return realVfs(vfs)->xRandomness(realVfs(vfs), size, out);
}

int vfsSleep(sqlite3_vfs *vfs, int microseconds)
{
    return realVfs(vfs)->xSleep(realVfs(vfs), microseconds);
}

int vfsCurrentTime(sqlite3_vfs *vfs, double *now)
{
    return realVfs(vfs)->xCurrentTime(realVfs(vfs), now);
}

int vfsGetLastError(sqlite3_vfs *vfs, int size, char *message)
{
    return realVfs(vfs)->xGetLastError ? realVfs(vfs)->xGetLastError(realVfs(vfs), size, message) : 0;
}

int vfsCurrentTimeInt64(sqlite3_vfs *vfs, sqlite3_int64 *now)
{
    // The member exists only from version 2 of the struct, so the version is checked before it is
    // read. Otherwise the Julian day is turned into milliseconds: 2440587.5 days give
    // 210866760000000.
    if (realVfs(vfs)->iVersion >= 2 && realVfs(vfs)->xCurrentTimeInt64)
        return realVfs(vfs)->xCurrentTimeInt64(realVfs(vfs), now);
    double days = 0;
    const int rc = realVfs(vfs)->xCurrentTime(realVfs(vfs), &days);
    *now = sqlite3_int64(days * 86400000.0);
    return rc;
}

sqlite3_vfs *fullDiskVfs()
{
    // Static because SQLite keeps the pointer it is given on registration. The default VFS is
    // looked up on the first call, which must come before ours becomes the default, or the calls
    // would be forwarded to themselves; the constructor of the instance sees to that.
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs *base = sqlite3_vfs_find(nullptr);
        sqlite3_vfs own;
        // Whatever is not set below, including the link SQLite uses for its list, has to be null.
        std::memset(&own, 0, sizeof own);
        own.iVersion = 2;
        own.szOsFile = int(sizeof(FullDiskFile)) + base->szOsFile;
        own.mxPathname = base->mxPathname;
        own.zName = kVfsName;
        own.pAppData = base;
        own.xOpen = vfsOpen;
        own.xDelete = vfsDelete;
        own.xAccess = vfsAccess;
        own.xFullPathname = vfsFullPathname;
        own.xDlOpen = vfsDlOpen;
        own.xDlError = vfsDlError;
        own.xDlSym = vfsDlSym;
        own.xDlClose = vfsDlClose;
        own.xRandomness = vfsRandomness;
        own.xSleep = vfsSleep;
        own.xCurrentTime = vfsCurrentTime;
        own.xGetLastError = vfsGetLastError;
        own.xCurrentTimeInt64 = vfsCurrentTimeInt64;
        return own;
    }();
    return &vfs;
}

int traceStatement(unsigned type, void *, void *, void *sql)
{
    if (type == SQLITE_TRACE_STMT) {
        const QString text = QString::fromUtf8(static_cast<const char *>(sql));
        // Trigger programs report themselves as "-- ..."; keep the statement.
        if (!text.startsWith(QLatin1String("--")))
            FullDiskAccess::setStatement(text);
    }
    return 0;
}

} // namespace

FullDiskVfs::FullDiskVfs()
{
    // The 0 registers it without making it the default; AsDefault does that for a time.
    sqlite3_vfs_register(fullDiskVfs(), 0);
}

FullDiskVfs &FullDiskVfs::instance()
{
    static FullDiskVfs vfs;
    return vfs;
}

bool FullDiskVfs::reserve(const Write &write, qint64 *fitting)
{
    Write logged = write;
    logged.statement = mStatement;
    // A negative mFreeBytes means no limit. When a write does not fit, the part that does is its
    // length less the missing growth: with 1000 bytes free, a write of 4096 that grows the file by
    // 2048 lacks 1048, so 3048 bytes still go in.
    const bool fits = mFreeBytes < 0 || write.growth <= mFreeBytes;
    if (fits) {
        if (mFreeBytes >= 0)
            mFreeBytes -= write.growth;
    } else {
        *fitting = qMax<qint64>(0, write.amount - (write.growth - mFreeBytes));
        // The second allowance holds for one refusal only. After the next one nothing is free, and
        // only writes that do not grow a file get through.
        mFreeBytes = mFreeBytesAfterRefusal;
        mFreeBytesAfterRefusal = 0;
        logged.refused = true;
    }
    mWrites.append(logged);
    return fits;
}

namespace {

// Matches the table's name anywhere in the statement. Pages written at COMMIT do not count, as the
// statement is then COMMIT.
bool changes(const FullDiskVfs::Write &write, const char *table)
{
    return write.statement.contains(QLatin1String(table)) && !write.statement.startsWith(QLatin1String("SELECT"));
}

} // namespace

int FullDiskVfs::firstWriteAt(const QVector<Write> &writes, const QString &point)
{
    int last = -1;
    for (int i = 0; i < writes.size(); ++i) {
        const Write &write = writes[i];
        // A write without growth is never refused, so it cannot serve as a point of failure.
        if (write.growth == 0)
            continue;
        if ((point == QLatin1String("journal") && isJournal(write))
            || (point == QLatin1String("application row") && changes(write, "a_gesuch"))
            || (point == QLatin1String("first member page") && changes(write, "a_personen"))
            || (point == QLatin1String("commit") && write.statement == QLatin1String("COMMIT")))
            return i;
        // Overwritten by each later match, so the loop runs to the end for this point. For the
        // others, and when nothing matches, the result stays -1.
        if (point == QLatin1String("last member page") && changes(write, "a_personen"))
            last = i;
    }
    return last;
}

// Gives the limit under which the write at index is the first not to fit, for a fraction below 1
// and a repeated run with the same writes. With growths of 512, 4096 and 4096, index 2 and
// fraction 0.5 give 4608 + 2048 = 6656. The index must be valid, so a -1 from firstWriteAt has to
// be caught before.
qint64 FullDiskVfs::freeBytesBefore(const QVector<Write> &writes, int index, double fraction)
{
    qint64 bytes = 0;
    for (int i = 0; i < index; ++i)
        bytes += writes[i].growth;
    return bytes + qint64(double(writes[index].growth) * fraction);
}

// The pointer leads into the caller's vector and is valid only while that is neither changed nor
// destroyed.
const FullDiskVfs::Write *FullDiskVfs::firstRefused(const QVector<Write> &writes)
{
    for (const Write &write : writes) {
        if (write.refused)
            return &write;
    }
    return nullptr;
}

QString FullDiskVfs::describe(const QVector<Write> &writes)
{
    QStringList lines;
    for (const Write &write : writes)
        lines.append(QStringLiteral("%1 @%2 +%3 (grows %4)%5 during %6")
                         .arg(write.file)
                         .arg(write.offset)
                         .arg(write.amount)
                         .arg(write.growth)
                         .arg(write.refused ? QStringLiteral(" REFUSED") : QString())
                         .arg(write.statement.left(60)));
    return lines.join(QLatin1Char('\n'));
}

void FullDiskVfs::followStatements(sqlite3 *handle)
{
    instance();
    // A connection has one trace callback, so this replaces any set earlier.
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, traceStatement, nullptr);
}

// The previous default is looked up before ours is registered, or the destructor would restore
// ours. Only connections opened while this object lives, without naming a VFS, get the simulated
// disk; they keep it after the default is restored.
FullDiskVfs::AsDefault::AsDefault() : mPrevious(sqlite3_vfs_find(nullptr))
{
    instance();
    sqlite3_vfs_register(fullDiskVfs(), 1);
}

FullDiskVfs::AsDefault::~AsDefault()
{
    sqlite3_vfs_register(mPrevious, 1);
}

} // namespace testing

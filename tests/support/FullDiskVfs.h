#pragma once

// A disk that fills up, for the tests: an SQLite VFS over the default one
// whose files may grow by a set number of bytes in all. The write that goes
// past the free space stores the part that fits and fails with SQLITE_FULL,
// as a full disk does; overwriting bytes a file already has needs no space.
// Only connections opened inside a FullDiskVfs::AsDefault scope use it, so
// a test's checks through other connections see the file as it is.

#include <QString>
#include <QVector>

struct sqlite3;
struct sqlite3_vfs;

namespace testing {

class FullDiskVfs {
public:
    // One write as it reached the disk (or was refused).
    struct Write {
        QString file;      // the file's name without its folder
        qint64 offset = 0;
        qint64 amount = 0;
        qint64 growth = 0; // the bytes it adds to the file
        QString statement; // the SQL running on the followed connection
        bool refused = false;
    };

    static FullDiskVfs &instance();

    // -1: as much as the real disk has. Also forgets any space set to come
    // back.
    void setFreeBytes(qint64 bytes)
    {
        mFreeBytes = bytes;
        mFreeBytesAfterRefusal = 0;
    }
    qint64 freeBytes() const { return mFreeBytes; }
    // The free space right after the next refused write (another program
    // freed some meanwhile); until then, and after later refusals, the disk
    // stays full. -1: as much as the real disk has.
    void setFreeBytesAfterRefusal(qint64 bytes) { mFreeBytesAfterRefusal = bytes; }

    const QVector<Write> &writes() const { return mWrites; }
    void clearWrites() { mWrites.clear(); }

    // Where a save runs out of space, found in the writes of a run of it
    // with space enough: the index of its first write at `point` that grows
    // a file, or -1. point: "journal" (the journal's first bytes), "application
    // row", "first member page", "last member page" (the writes of the
    // statements that change a_gesuch or a_personen), "commit".
    static int firstWriteAt(const QVector<Write> &writes, const QString &point);
    // The free space at which that run would stop at writes[index]: what the
    // writes before it need, plus `fraction` of what it needs.
    static qint64 freeBytesBefore(const QVector<Write> &writes, int index, double fraction);
    static const Write *firstRefused(const QVector<Write> &writes);
    static bool isJournal(const Write &write) { return write.file.endsWith(QLatin1String("-journal")); }
    // One line per write, for a failure's message.
    static QString describe(const QVector<Write> &writes);

    // Names, in each write logged from now on, the statement that the
    // connection is running.
    static void followStatements(sqlite3 *handle);

    // Makes this VFS the default while it lives: connections opened meanwhile
    // write through it (and keep doing so after the scope).
    class AsDefault {
    public:
        AsDefault();
        ~AsDefault();
        AsDefault(const AsDefault &) = delete;
        AsDefault &operator=(const AsDefault &) = delete;

    private:
        sqlite3_vfs *mPrevious;
    };

    // Called by the file methods.
    bool reserve(const Write &write, qint64 *fitting);

private:
    FullDiskVfs();
    friend struct FullDiskAccess;

    qint64 mFreeBytes = -1;
    qint64 mFreeBytesAfterRefusal = 0;
    QVector<Write> mWrites;
    QString mStatement;
};

} // namespace testing

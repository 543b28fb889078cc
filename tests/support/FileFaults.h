#pragma once

// Database files with faults for the tests of the file's checks, and another
// program's attempt to write into the file while a message is up.

#include "TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QSemaphore>
#include <QThread>

#include <memory>
#include <QString>

namespace testing {

// Adds applications 1..count to a_gesuch, so that the file has pages enough
// for a damaged one to lie beyond what the start-up reads.
bool addApplications(const TempDatabase &file, int count);

// Damages the file in place as a crash or a failing disk might: "overwrite"
// (a page in the middle), "truncate" (to half its size), "empty" (to 0
// bytes) or "header" (the first page overwritten).
bool damageFile(const QString &path, const QString &fault);

QByteArray fileHash(const QString &path);

// Whether another connection can take the file's write lock right now,
// without waiting for it. Writes nothing.
bool othersCanWrite(const QString &path);

// Records the messages and, for each, whether another program could have
// written into the file while it was up.
class ProbingMessages : public RecordingMessages {
public:
    explicit ProbingMessages(const QString &path) : mPath(path) {}
    QList<bool> othersCouldWrite;
    void showMessage(const QString &text) override;

private:
    QString mPath;
};

// Another program that holds the file for a while, from a thread of its
// own: a reader (a backup tool, a viewer) or a writer in the middle of its
// transaction. Constructed once it holds the lock and, given `work`, has
// run it in its transaction (committed when it lets go); its destructor
// waits for the lock to go.
class OtherProgram {
public:
    enum class Holds { ReadLock, WriteLock };
    OtherProgram(const QString &path, Holds holds, int milliseconds, const QString &work = QString());
    ~OtherProgram();
    bool held() const { return mHeld; }

private:
    std::unique_ptr<QThread> mThread;
    QSemaphore mStarted;
    bool mHeld = false;
};

} // namespace testing

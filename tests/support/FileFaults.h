#pragma once

// Database files with faults for the tests of the file's checks, and another
// program's attempt to write into the file while a message is up.

#include "TestSupport.h"

#include <QByteArray>
#include <QList>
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

} // namespace testing

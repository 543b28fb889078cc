#pragma once

// Whether the program may write into its database file yet. The file's full
// check (SQLite's quick_check, which reads every page) runs once the list
// window is up, on a worker thread with a connection of its own, so the
// window does not wait for it; the search and the other reads go on
// meanwhile. Every unit of work that writes asks the gate before it begins
// and waits, processing nothing, for the verdict: a file found damaged is
// never written into.

#include "db/DatabaseCheck.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QThread;

class WriteGate : public QObject {
    Q_OBJECT
public:
    WriteGate();
    ~WriteGate() override; // stops a running check and waits for its thread

    // Writes may go on at once: nothing (more) to check. A running check is
    // stopped and its verdict dropped.
    void open();
    // Writes wait for the check of the file at `path`. It starts at the
    // event loop's next turn (after the window has been shown) or at the
    // first write, whichever comes first.
    void checkLater(const QString &path);
    // Starts a pending check now.
    void startCheck();
    // Waits for a pending or running check's verdict; empty when the file
    // may be written, else why not, for the unit's error message. Refused
    // for good once the file was found unusable; a check that could not
    // finish (another program writing a long time) refuses this write only
    // and runs again.
    QString refusal();
    bool allowsWrite() { return refusal().isEmpty(); }
    bool isChecking() const { return mState == State::Pending || mState == State::Running; }
    bool refusesWrites() const { return mState == State::Refused; }

signals:
    // Once per check, in the gate's thread, when the check found the file
    // unusable: delivered when the worker ends, or at once to a write that
    // waited for it.
    void fileUnusable(const db::FileCheck &verdict);

private:
    enum class State { Open, Pending, Running, Refused };
    struct Run;
    void settle();
    void stop();

    State mState = State::Open;
    QString mPath;
    QString mUnfinished; // the engine's words when the last check could not finish
    QTimer mStartTimer;
    std::shared_ptr<Run> mRun;
    QThread *mThread = nullptr;
};

// The gate of the program's database file (the application object's);
// without one, writes go ahead.
WriteGate *writeGate();
void setWriteGate(WriteGate *gate);
// What a unit of work asks before it begins (see WriteGate::refusal).
QString writeRefusal();
inline bool writesAllowed()
{
    return writeRefusal().isEmpty();
}

#include "WriteGate.h"

#include <QThread>

namespace {
WriteGate *gWriteGate = nullptr;
// A check that could not finish runs again after this long (or at the
// next write, whichever comes first).
constexpr int kRetryMs = 1000;
}

WriteGate *writeGate()
{
    return gWriteGate;
}

void setWriteGate(WriteGate *gate)
{
    gWriteGate = gate;
}

QString writeRefusal()
{
    return gWriteGate ? gWriteGate->refusal() : QString();
}

// What the worker and the gate share: the check (which the gate may
// interrupt) and its verdict, read once the worker's thread has ended.
struct WriteGate::Run {
    db::WholeFileCheck check;
    db::FileCheck verdict;
};

WriteGate::WriteGate()
{
    mStartTimer.setSingleShot(true);
    mStartTimer.setInterval(0);
    connect(&mStartTimer, &QTimer::timeout, this, &WriteGate::startCheck);
}

WriteGate::~WriteGate()
{
    stop();
}

void WriteGate::open()
{
    stop();
    mState = State::Open;
}

void WriteGate::checkLater(const QString &path)
{
    stop();
    mPath = path;
    mState = State::Pending;
    mUnfinished.clear();
    mStartTimer.start(0);
}

void WriteGate::startCheck()
{
    if (mState != State::Pending)
        return;
    mStartTimer.stop();
    auto run = std::make_shared<Run>();
    mRun = run;
    mThread = QThread::create([run, path = mPath] { run->verdict = run->check.run(path); });
    // The end of a check stopped meanwhile is not this check's end.
    connect(mThread, &QThread::finished, this, [this, run] {
        if (run == mRun)
            settle();
    });
    mState = State::Running;
    mThread->start();
}

QString WriteGate::refusal()
{
    startCheck();
    if (mState == State::Running)
        settle();
    switch (mState) {
    case State::Open:
        return QString();
    case State::Refused:
        return QStringLiteral("die Datenbank-Datei ist beschädigt");
    case State::Pending:
    case State::Running:
        break;
    }
    return mUnfinished.isEmpty() ? QStringLiteral("the check of the database file did not finish") : mUnfinished;
}

// Takes the verdict of the running check, waiting for its thread to end.
void WriteGate::settle()
{
    mThread->wait();
    delete mThread;
    mThread = nullptr;
    const db::FileCheck verdict = mRun->verdict;
    mRun.reset();
    if (verdict.outcome == db::FileCheck::Outcome::Usable) {
        mState = State::Open;
        mUnfinished.clear();
        return;
    }
    if (verdict.outcome == db::FileCheck::Outcome::Unfinished) {
        // Nothing found wrong, but the file is not checked yet: writes
        // wait for the next run.
        mState = State::Pending;
        mUnfinished = verdict.detail;
        mStartTimer.start(kRetryMs);
        return;
    }
    mState = State::Refused;
    emit fileUnusable(verdict);
}

void WriteGate::stop()
{
    mStartTimer.stop();
    if (mThread) {
        mRun->check.interrupt();
        mThread->wait();
        delete mThread;
        mThread = nullptr;
        mRun.reset();
    }
}

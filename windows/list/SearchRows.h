#pragma once

// Reading the rows of the list window's search, on the program's connection
// or, for the rest of a search that reads every row, on a connection of its
// own on a worker thread while the list already shows the first page.

#include "GesucheModel.h"
#include "SurnameSearch.h"

#include <QObject>

#include <functional>
#include <memory>

class QThread;

namespace db {
class Database;
class PausingReader;
}

namespace searchrows {

// Runs the search on `database` and reads its rows in list order, at most
// `limit` of them (0: all), with the permit text of each row in `language`.
// `rowsRead`, when given, counts the rows the engine gave, before the rows
// that only match letters of another case are dropped: the number to
// compare with `limit`. On failure the connection holds the error.
bool read(db::Database &database, const SurnameSearch &search, const QString &language, int limit, GesuchRows &rows,
          int *rowsRead = nullptr);

// How many rows each step of readInSteps() reads at most: a step takes well
// under a millisecond, the longest a write of the program's own waits for it.
inline constexpr int kStepRows = 256;

// The rows of `search`, all of them, read as read() does with no limit, but
// in short steps, each a statement of its own that has ended before the next
// begins, so that the reading holds the file's lock for one step at a time;
// then sorted in memory in exactly the statement's order. `reader`, when
// given, brackets each step, and false with no error means it was stopped.
// Should the file change between two steps, the reading starts again: the
// rows are those of one state of the file. `afterStep`, when given, runs
// after each step, once it has ended.
bool readInSteps(db::Database &database, const SurnameSearch &search, const QString &language, GesuchRows &rows,
                 db::PausingReader *reader = nullptr, int stepRows = kStepRows,
                 const std::function<void()> &afterStep = {});

// How many rows a search that reads every row shows at once before the rest
// arrives; tests make it small.
int firstPageRows();
void setFirstPageRows(int rows);

} // namespace searchrows

// The whole result of a search read on a worker thread with a connection of
// its own. Deleting it stops the reading and waits for the thread.
class BackgroundSearch : public QObject {
    Q_OBJECT
public:
    BackgroundSearch(const QString &databasePath, const SurnameSearch &search, const QString &language, QObject *parent);
    ~BackgroundSearch() override;

    // The rows, once finished() said ok.
    GesuchRows takeRows();

signals:
    // In the thread of the object's owner, when the reading has ended.
    void finished(bool ok, const QString &error);

private:
    struct State;
    std::shared_ptr<State> mState;
    QThread *mThread = nullptr;
};

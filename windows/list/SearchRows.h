#pragma once

// Reading the rows of the list window's search, on the program's connection
// or, for the rest of a search that reads every row, on a connection of its
// own on a worker thread while the list already shows the first page. Both
// run the one search statement and take its rows as the engine orders them.

#include "GesucheModel.h"
#include "SurnameSearch.h"

#include <QObject>

#include <memory>

class QThread;

namespace db {
class Database;
}

namespace searchrows {

// Runs the search on `database` and reads its rows in list order, at most
// `limit` of them (0: all), with the permit text of each row in `language`.
// `rowsRead`, when given, counts the rows the engine gave, before the rows
// that only match letters of another case are dropped: the number to
// compare with `limit`. On failure the connection holds the error.
bool read(db::Database &database, const SurnameSearch &search, const QString &language, int limit, GesuchRows &rows,
          int *rowsRead = nullptr);

// How many rows a search that reads every row shows at once before the rest
// arrives; tests make it small.
int firstPageRows();
void setFirstPageRows(int rows);

} // namespace searchrows

// The whole result of a search read on a worker thread with a connection of
// its own. A write of the program's own makes it abandon its statement at
// once and read again from the start when the write has ended, so that the
// write never waits for it. Deleting it stops the reading and waits for the
// thread.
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

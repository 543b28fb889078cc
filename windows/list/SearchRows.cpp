#include "SearchRows.h"

#include "core/CodeTables.h"
#include "core/Language.h"
#include "core/db/Database.h"

#include <QHash>
#include <QMutex>
#include <QThread>

#include <sqlite3.h>

namespace searchrows {

namespace {
int gFirstPageRows = 1000;
}

int firstPageRows()
{
    return gFirstPageRows;
}

void setFirstPageRows(int rows)
{
    gFirstPageRows = rows;
}

bool read(db::Database &database, const SurnameSearch &search, const QString &language, int limit, GesuchRows &rows,
          int *rowsRead)
{
    db::PreparedStatementPtr statement =
        database.prepare(limit > 0 ? search.statement() + QStringLiteral(" LIMIT ?") : search.statement());
    if (!statement)
        return false;
    const QStringList parameters = search.parameters();
    for (int i = 0; i < parameters.size(); ++i)
        statement->bind(i + 1, parameters[i]);
    if (limit > 0)
        statement->bind(int(parameters.size()) + 1, qint64(limit));

    // Result columns of the statement.
    enum { cGesId, cPrsId, cName, cVorname, cGebDatum, cArt, cBewTyp, cDauerVon, cDauerBis, cBewAndere };
    const QByteArray familyText = lang::isItalian(language, lang::Fallback::Italian)
                                      ? QByteArrayLiteral("ricongiungimento familiare")
                                      : QByteArrayLiteral("Familiennachzug");
    // The permit text of a code, looked up once per search and code.
    QHash<QByteArray, QByteArray> permitOfCode;
    // The rows go straight from the engine into the list, with no copy of
    // the whole result in between.
    if (rowsRead)
        *rowsRead = 0;
    return statement->forEachRow([&](const db::RowView &row) {
        if (rowsRead)
            ++*rowsRead;
        if (!search.isExact() && !search.acceptsSurname(QString::fromUtf8(row.text(cName))))
            return;
        const QByteArrayView art = row.text(cArt);
        QByteArrayView permit; // a row of an unknown form type has none
        if (art == "A1" || art == "B1") {
            const QByteArray code = row.text(cBewTyp).toByteArray();
            auto known = permitOfCode.constFind(code);
            if (known == permitOfCode.constEnd())
                known = permitOfCode.insert(
                    code, codes::longText(codes::Table::BewType, QString::fromUtf8(code), language).toUtf8());
            permit = *known;
            if (art == "B1" && permit.isEmpty())
                permit = row.text(cBewAndere);
        } else if (art == "A2" || art == "B2") {
            permit = familyText;
        }
        rows.append({row.text(cName), row.text(cVorname), row.text(cGebDatum), art, permit, row.text(cDauerVon),
                     row.text(cDauerBis), row.text(cGesId), row.text(cPrsId)});
    });
}

} // namespace searchrows

// What the worker thread and the owner share; the mutex guards the handle
// and the flag, the results are read only after the thread has ended.
struct BackgroundSearch::State {
    QMutex mutex;
    sqlite3 *handle = nullptr;
    bool cancelled = false;
    bool ok = false;
    QString error;
    GesuchRows rows;
};

BackgroundSearch::BackgroundSearch(const QString &databasePath, const SurnameSearch &search, const QString &language,
                                   QObject *parent)
    : QObject(parent), mState(std::make_shared<State>())
{
    std::shared_ptr<State> state = mState;
    mThread = QThread::create([state, databasePath, search, language] {
        QString error;
        std::unique_ptr<db::Database> database = db::Database::open(databasePath, &error);
        if (!database) {
            state->error = error;
            return;
        }
        {
            QMutexLocker lock(&state->mutex);
            if (state->cancelled)
                return;
            state->handle = database->handle();
        }
        GesuchRows rows;
        const bool ok = searchrows::read(*database, search, language, 0, rows);
        {
            QMutexLocker lock(&state->mutex);
            state->handle = nullptr;
        }
        state->ok = ok;
        state->error = ok ? QString() : database->errorMessage();
        state->rows = std::move(rows);
    });
    connect(mThread, &QThread::finished, this, [this] {
        if (!mState->cancelled)
            emit finished(mState->ok, mState->error);
    });
    mThread->start();
}

BackgroundSearch::~BackgroundSearch()
{
    {
        QMutexLocker lock(&mState->mutex);
        mState->cancelled = true;
        if (mState->handle)
            sqlite3_interrupt(mState->handle);
    }
    mThread->wait();
    delete mThread;
}

GesuchRows BackgroundSearch::takeRows()
{
    return std::move(mState->rows);
}

#include "SearchRows.h"

#include "core/CodeTables.h"
#include "core/Language.h"
#include "core/db/Database.h"
#include "core/db/ReadPause.h"

#include <QThread>

#include <deque>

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

namespace {

// Result columns of the search statement.
enum { cGesId, cPrsId, cName, cVorname, cGebDatum, cArt, cBewTyp, cDauerVon, cDauerBis, cBewAndere };

// Turns result rows into list rows.
class ListRows {
public:
    ListRows(const SurnameSearch &search, const QString &language)
        : mSearch(search), mLanguage(language),
          mFamilyText(lang::isItalian(language, lang::Fallback::Italian) ? QByteArrayLiteral("ricongiungimento familiare")
                                                                          : QByteArrayLiteral("Familiennachzug"))
    {
    }

    // Appends the row to `rows` unless its surname does not match.
    void add(const db::RowView &row, GesuchRows &rows)
    {
        if (!mSearch.isExact() && !mSearch.acceptsSurname(QString::fromUtf8(row.text(cName))))
            return;
        const QByteArrayView art = row.text(cArt);
        QByteArrayView permit; // a row of an unknown form type has none
        if (art == "A1" || art == "B1") {
            permit = permitOfCode(row.text(cBewTyp));
            if (art == "B1" && permit.isEmpty())
                permit = row.text(cBewAndere);
        } else if (art == "A2" || art == "B2") {
            permit = mFamilyText;
        }
        rows.append({row.text(cName), row.text(cVorname), row.text(cGebDatum), art, permit, row.text(cDauerVon),
                     row.text(cDauerBis), row.text(cGesId), row.text(cPrsId)});
    }

private:
    // The permit text of a code, looked up once per search and code. The
    // few codes are compared as they come, with nothing made per row.
    QByteArrayView permitOfCode(QByteArrayView code)
    {
        for (const auto &[known, permit] : mPermitOfCode) {
            if (known == code)
                return permit;
        }
        mPermitOfCode.push_back(
            {code.toByteArray(), codes::longText(codes::Table::BewType, QString::fromUtf8(code), mLanguage).toUtf8()});
        return mPermitOfCode.back().second;
    }

    const SurnameSearch &mSearch;
    const QString mLanguage;
    const QByteArray mFamilyText;
    // A deque keeps each text where it is while more are added.
    std::deque<std::pair<QByteArray, QByteArray>> mPermitOfCode;
};

} // namespace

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

    ListRows listRows(search, language);
    // The rows go straight from the engine into the list, with no copy of
    // the whole result in between.
    if (rowsRead)
        *rowsRead = 0;
    return statement->forEachRow([&](const db::RowView &row) {
        if (rowsRead)
            ++*rowsRead;
        listRows.add(row, rows);
    });
}

} // namespace searchrows

// What the worker thread and the owner share; the results are read only
// after the thread has ended.
struct BackgroundSearch::State {
    // Steps aside for the program's own writes, and stops the reading.
    db::PausingReader reader;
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
        // Opening reads the schema: a read of its own.
        if (!state->reader.beginRead())
            return;
        std::unique_ptr<db::Database> database = db::Database::open(databasePath, &error);
        state->reader.endRead();
        if (!database) {
            state->error = error;
            return;
        }
        state->reader.watch(*database);
        // The one statement, whole; abandoned for a write of the program's
        // own, it runs again from the start once the write has ended.
        GesuchRows rows;
        bool ok = false;
        while (state->reader.beginRead()) {
            rows = GesuchRows();
            ok = searchrows::read(*database, search, language, 0, rows);
            const bool abandoned = !ok && db::PausingReader::abandoned(*database);
            state->reader.endRead();
            if (!abandoned)
                break;
        }
        state->ok = ok;
        state->error = ok ? QString() : database->errorMessage();
        state->rows = std::move(rows);
    });
    // Queued to this object's thread: once it is deleted, never delivered.
    connect(mThread, &QThread::finished, this, [this] { emit finished(mState->ok, mState->error); });
    mThread->start();
}

BackgroundSearch::~BackgroundSearch()
{
    // Abandons a running statement, and ends a reader paused for a write.
    mState->reader.stop();
    mThread->wait();
    delete mThread;
}

GesuchRows BackgroundSearch::takeRows()
{
    return std::move(mState->rows);
}

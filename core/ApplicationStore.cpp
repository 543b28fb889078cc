#include "ApplicationStore.h"

#include "FamilyMembers.h"
#include "KeyMatch.h"
#include "WriteGate.h"
#include "db/Database.h"

#include <limits>

namespace {

const char *const kNoConnection = "keine Verbindung zur Datenbank";

SaveResult failure(const QString &errorText)
{
    SaveResult result;
    result.errorText = errorText;
    return result;
}

// Sets a column the store owns: in place when the caller listed it, else
// at the front (first) or at the end.
void putColumn(ColumnValues &columns, const QString &name, const QString &value, bool first)
{
    for (auto &column : columns) {
        if (column.first == name) {
            column.second = value;
            return;
        }
    }
    if (first)
        columns.prepend({name, value});
    else
        columns.append({name, value});
}

bool insertRow(db::Database &database, const QString &table, const ColumnValues &columns, QString *errorText)
{
    db::DatabaseRecord record;
    for (const auto &column : columns)
        record.setColumn(column.first, column.second);
    if (database.insertRecord(table, record))
        return true;
    *errorText = database.errorMessage();
    return false;
}

// Inserts rows into one table through one prepared statement, prepared
// again only for a row whose columns differ from the row before.
class RowInserter {
public:
    RowInserter(db::Database &database, const QString &table) : mDb(database), mTable(table) {}

    // `typed`, when given, is bound in place of the text of its column.
    bool insert(const ColumnValues &columns, QString *errorText, const QPair<QString, QVariant> &typed = {})
    {
        QStringList names;
        for (const auto &column : columns)
            names.append(column.first);
        if (!mStatement || names != mColumns) {
            mColumns = names;
            mStatement = mDb.prepare(db::insertStatement(mTable, names));
            if (!mStatement) {
                *errorText = mDb.errorMessage();
                return false;
            }
        }
        for (int i = 0; i < columns.size(); ++i) {
            if (!typed.first.isEmpty() && columns[i].first == typed.first)
                mStatement->bind(i + 1, typed.second);
            else
                mStatement->bind(i + 1, columns[i].second);
        }
        if (mStatement->run())
            return true;
        *errorText = mDb.errorMessage();
        return false;
    }

private:
    db::Database &mDb;
    QString mTable;
    QStringList mColumns;
    db::PreparedStatementPtr mStatement;
};

bool run(db::Database &database, const QString &sql, const QVariantList &params, QString *errorText)
{
    if (database.execute(sql, params))
        return true;
    *errorText = database.errorMessage();
    return false;
}

// The first column of the first row of a selection; false when it failed.
bool selectOne(db::Database &database, const QString &sql, const QVariantList &params, QVariant *value,
               QString *errorText)
{
    db::PreparedStatementPtr statement = database.prepare(sql);
    if (!statement) {
        *errorText = database.errorMessage();
        return false;
    }
    for (int i = 0; i < params.size(); ++i)
        statement->bind(i + 1, params[i]);
    db::RecordSetPtr rows = statement->select();
    if (!rows->isValid()) {
        *errorText = database.errorMessage();
        return false;
    }
    *value = rows->hasRow() ? rows->value(rows->columnNames().value(0)) : QVariant();
    return true;
}

} // namespace

// ---------------------------------------------------------------- id counters

qint64 drawCounterId(db::Database &database, IdCounter counter, QString *errorText)
{
    IdDraw draw(database, counter);
    const qint64 newId = draw.next(errorText);
    return newId != 0 && draw.finish(errorText) ? newId : 0;
}

bool IdDraw::fail(const QString &text, QString *errorText)
{
    mDb.setError(true, text);
    if (errorText)
        *errorText = text;
    return false;
}

qint64 IdDraw::next(QString *errorText)
{
    const qint64 row = qint64(mCounter);
    if (!mCounterRead) {
        db::PreparedStatementPtr statement = mDb.prepare(QStringLiteral("SELECT * FROM a_ini WHERE id = ?"));
        if (!statement)
            return fail(mDb.errorMessage(), errorText);
        statement->bind(1, row);
        db::RecordSetPtr counterRow = statement->select();
        if (!counterRow->isValid())
            return fail(mDb.errorMessage(), errorText);
        if (!counterRow->hasRow())
            return fail(QStringLiteral("id counter row %1 of a_ini is missing").arg(row), errorText);
        mLastId = counterRow->integerField(QStringLiteral("num_val"));
        mCounterRead = true;
    }
    if (!mKeysKnown) {
        // A counter behind the stored keys (a file from elsewhere) must not
        // hand out an id in use. The keys are compared as numbers: a file
        // may declare them as text, where "9" sorts after "10". Numbers sort
        // before all text, so the highest number is the last one below ''
        // on the key's index, and only the text keys (none in a file of
        // ours) need a scan.
        const bool application = mCounter == IdCounter::Application;
        const QString table = application ? QStringLiteral("a_gesuch") : QStringLiteral("a_personen");
        const QString key = application ? QStringLiteral("ges_id") : QStringLiteral("prs_id");
        const QString highestKey = QStringLiteral(
            "SELECT max(v) FROM (SELECT CAST(k AS INTEGER) AS v FROM (SELECT %1 AS k FROM %2 WHERE %1 < '' "
            "ORDER BY %1 DESC LIMIT 1) UNION ALL SELECT max(CAST(%1 AS INTEGER)) FROM %2 WHERE %1 >= '')");
        QVariant highest;
        QString error;
        if (!selectOne(mDb, highestKey.arg(key, table), {}, &highest, &error))
            return fail(error, errorText);
        // Ids start at 1, also after a counter that was set below 0.
        mFloor = highest.isNull() ? 0 : qMax<qint64>(highest.toLongLong(), 0);
        mKeysKnown = true;
    }
    const qint64 last = qMax(mLastId, mFloor);
    if (last == std::numeric_limits<qint64>::max()) {
        // The next id would not fit in a 64-bit integer; nothing is drawn.
        return fail(mCounter == IdCounter::Application
                        ? QStringLiteral("Es ist keine Gesuchsnummer mehr frei: die höchste Nummer ist vergeben.")
                        : QStringLiteral("Es ist keine Personennummer mehr frei: die höchste Nummer ist vergeben."),
                    errorText);
    }
    const qint64 newId = last + 1;
    mLastId = newId;
    mFloor = newId;
    return newId;
}

bool IdDraw::finish(QString *errorText)
{
    if (!mCounterRead)
        return true;
    QString error;
    if (!run(mDb, QStringLiteral("UPDATE a_ini SET num_val = ? WHERE id = ?"), {mLastId, qint64(mCounter)}, &error))
        return fail(error, errorText);
    return true;
}

// ---------------------------------------------------------------- TransactionGuard

QString TransactionGuard::foreignTransactionText()
{
    return QStringLiteral("Eine Transaktion, die nicht zu diesem Schritt gehört, ist noch offen; es wurde nichts "
                          "gespeichert.");
}

TransactionGuard::TransactionGuard(db::Database *database, bool immediate, Nesting nesting) : mDb(database)
{
    if (!mDb) {
        mErrorText = QString::fromLatin1(kNoConnection);
        return;
    }
    if (nesting == Nesting::OwnTransaction && mDb->inTransaction()) {
        mErrorText = foreignTransactionText();
        mDb->setError(true, mErrorText);
        return;
    }
    if (!mDb->beginTransaction(immediate)) {
        mErrorText = mDb->errorMessage();
        return;
    }
    mDepth = mDb->transactionDepth();
    mOpen = true;
}

TransactionGuard::~TransactionGuard()
{
    rollback();
}

bool TransactionGuard::commit()
{
    if (!mOpen)
        return false;
    if (mDb->commit()) {
        mOpen = false;
        return true;
    }
    // A commit refused (another program reading the file, say) leaves the
    // transaction open: end it.
    mErrorText = mDb->errorMessage();
    rollback();
    return false;
}

void TransactionGuard::rollback()
{
    if (!mOpen)
        return;
    mOpen = false;
    // Down to and including this guard's level; SQLite may have ended the
    // whole transaction by itself after an error.
    while (mDb->inTransaction() && mDb->transactionDepth() >= mDepth) {
        if (!mDb->rollbackKeepingError())
            break;
    }
}

// ---------------------------------------------------------------- ApplicationStore

bool ApplicationStore::writeApplication(SaveResult &result, const ColumnValues &columns, QVariant *key)
{
    QString &gesId = result.gesId;
    QString *errorText = &result.errorText;
    if (gesId.isEmpty()) {
        const qint64 newId = drawCounterId(*mDb, IdCounter::Application, errorText);
        if (newId == 0)
            return false;
        ColumnValues row = columns;
        putColumn(row, QStringLiteral("ges_id"), QString::number(newId), true);
        if (!insertRow(*mDb, QStringLiteral("a_gesuch"), row, errorText))
            return false;
        gesId = QString::number(newId);
        return !key || storedKey(gesId, key, errorText);
    }

    // The row is found as the list and the windows find it, however the
    // file declares and stores its key.
    QVariant stored;
    if (!storedKey(gesId, &stored, errorText))
        return false;
    if (stored.isNull()) {
        *errorText = QStringLiteral("Das Gesuch %1 ist nicht mehr gespeichert.").arg(gesId);
        result.applicationGone = true;
        mDb->setError(true, *errorText);
        return false;
    }
    if (key)
        *key = stored;
    QStringList sets;
    QVariantList params;
    for (const auto &column : columns) {
        // The key and the form type of a stored application never change.
        if (column.first == QLatin1String("ges_id") || column.first == QLatin1String("a_art"))
            continue;
        sets.append(db::quoteIdentifier(column.first) + QLatin1String(" = ?"));
        params.append(column.second);
    }
    if (sets.isEmpty())
        return true;
    params.append(gesId);
    return run(*mDb,
               QLatin1String("UPDATE a_gesuch SET ") + sets.join(QLatin1String(", ")) + QLatin1String(" WHERE ")
                   + keymatch::condition(QStringLiteral("ges_id"), int(params.size())),
               params, errorText);
}

bool ApplicationStore::storedKey(const QString &gesId, QVariant *key, QString *errorText)
{
    return selectOne(*mDb,
                     QLatin1String("SELECT ges_id FROM a_gesuch WHERE ") + keymatch::condition(QStringLiteral("ges_id"))
                         + QLatin1String(" LIMIT 1"),
                     {gesId}, key, errorText);
}

bool ApplicationStore::writeMembers(const QString &gesId, const QVariant &applicationKey, bool keepPersonIds,
                                    const QVector<FamilyMember> &members, QStringList &prsIds, QString *errorText)
{
    // Exactly the members the family window read, by the rule it read them
    // with: a row it did not show is never removed here.
    if (!run(*mDb, familymembers::deleteStatement(), {gesId}, errorText))
        return false;
    IdDraw personIds(*mDb, IdCounter::Person);
    RowInserter inserter(*mDb, QStringLiteral("a_personen"));
    for (const FamilyMember &member : members) {
        QString prsId = keepPersonIds ? member.prsId : QString();
        if (!prsId.isEmpty()) {
            // The application's own members are gone by now: a row still
            // holding this id belongs to another application.
            QVariant inUse;
            if (!selectOne(*mDb, QLatin1String("SELECT count(*) FROM a_personen WHERE ") + keymatch::condition(QStringLiteral("prs_id")),
                           {prsId}, &inUse, errorText))
                return false;
            if (inUse.toLongLong() != 0)
                prsId.clear();
        }
        if (prsId.isEmpty()) {
            const qint64 newId = personIds.next(errorText);
            if (newId == 0)
                return false;
            prsId = QString::number(newId);
        } else {
            personIds.keyStoredElsewhere();
        }
        ColumnValues row = member.columns;
        putColumn(row, QStringLiteral("prs_id"), prsId, false);
        putColumn(row, QStringLiteral("ges_id"), gesId, false);
        if (!inserter.insert(row, errorText, {QStringLiteral("ges_id"), applicationKey}))
            return false;
        prsIds.append(prsId);
    }
    return personIds.finish(errorText);
}

SaveResult ApplicationStore::inOneUnit(const std::function<bool(SaveResult &)> &work)
{
    const QString refused = writeRefusal();
    if (!refused.isEmpty())
        return failure(refused);
    TransactionGuard unit(mDb);
    if (!unit.isOpen())
        return failure(unit.errorText());
    SaveResult result;
    if (!work(result)) {
        SaveResult failed = failure(result.errorText); // the guard rolls back
        failed.applicationGone = result.applicationGone;
        return failed;
    }
    if (!unit.commit())
        return failure(unit.errorText());
    result.ok = true;
    return result;
}

SaveResult ApplicationStore::insertApplication(const ColumnValues &columns)
{
    return inOneUnit([&](SaveResult &result) { return writeApplication(result, columns); });
}

SaveResult ApplicationStore::updateApplication(const QString &gesId, const ColumnValues &columns)
{
    if (gesId.isEmpty())
        return failure(QStringLiteral("Das Gesuch hat keine Nummer."));
    return inOneUnit([&](SaveResult &result) {
        result.gesId = gesId;
        return writeApplication(result, columns);
    });
}

SaveResult ApplicationStore::saveFamilyApplication(const QString &gesId, const ColumnValues &applicationColumns,
                                                   const QVector<FamilyMember> &members)
{
    return inOneUnit([&](SaveResult &result) {
        result.gesId = gesId;
        const bool update = !gesId.isEmpty();
        // The members' ges_id is written as the application's own key is
        // stored, a number where it is a number, so that the list's join
        // of the two keys finds them also in a file that converts neither.
        QVariant applicationKey;
        return writeApplication(result, applicationColumns, &applicationKey)
            && writeMembers(result.gesId, applicationKey, update, members, result.prsIds, &result.errorText);
    });
}

SaveResult ApplicationStore::deleteApplication(const QString &gesId)
{
    return inOneUnit([&](SaveResult &result) {
        result.gesId = gesId;
        return run(*mDb, familymembers::deleteStatement(), {gesId}, &result.errorText)
            && run(*mDb, QLatin1String("DELETE FROM a_gesuch WHERE ") + keymatch::condition(QStringLiteral("ges_id")),
                   {gesId}, &result.errorText);
    });
}

/*
 * Runs SQL on one SQLite connection and converts values between Qt and the engine. Statements go
 * through execute() or are prepared; the rows of a prepared one are streamed to a callback or
 * copied into a record set, which writes an edited row back through execute(). Outcomes land in
 * the error state of the connection, where the next operation overwrites them, so callers must
 * read it at once. The transaction depth is kept in step with the engine's own state, since SQLite
 * can end a transaction by itself. Statements and record sets refer to the connection without
 * owning it, so it must outlive their use.
 */
#include "Database.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace db {

namespace {


// Picks the bind call by the type held in the variant and returns SQLite's result code. Only an
// empty variant becomes NULL: in Qt 6 a variant holding a null QString is not null itself and goes
// in as empty text.
int bindValue(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local array is gone
        // before the statement runs.
        return sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

// Goes by the storage class of this very value, not the declared type of the column, so one column
// can give different variant types from row to row. The type is asked first because the later
// calls may convert the value.
QVariant columnValue(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_BLOB: {
        const void *data = sqlite3_column_blob(stmt, column);
        return QVariant(QByteArray(static_cast<const char *>(data), sqlite3_column_bytes(stmt, column)));
    }
    case SQLITE_NULL:
        return QVariant();
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)));
    }
    }
}

QString valueText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // Fifteen digits hide binary rounding noise: 0.30000000000000004 reads as "0.3".
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

} // namespace

QString quoteIdentifier(const QString &name)
{
    // A quote inside the name is doubled, so that it does not end the identifier: a"b becomes
    // "a""b".
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString insertStatement(const QString &table, const QStringList &columns)
{
    // SQL does not allow an empty column list, so a row without values needs this form. With
    // columns a and b the result ends in ("a", "b") VALUES (?, ?).
    if (columns.isEmpty())
        return QLatin1String("INSERT INTO ") + quoteIdentifier(table) + QLatin1String(" DEFAULT VALUES");
    QStringList names;
    QStringList marks;
    for (const QString &column : columns) {
        names.append(quoteIdentifier(column));
        marks.append(QStringLiteral("?"));
    }
    return QLatin1String("INSERT INTO ") + quoteIdentifier(table) + QLatin1String(" (") + names.join(QLatin1String(", "))
        + QLatin1String(") VALUES (") + marks.join(QLatin1String(", ")) + QLatin1String(")");
}

// ---------------------------------------------------------------- DatabaseRecord

void DatabaseRecord::setColumn(const QString &name, const QVariant &value)
{
    // Setting a name again replaces its value in place, so a column appears once and keeps its
    // first position. The comparison is case-sensitive.
    for (auto &column : mColumns) {
        if (column.first == name) {
            column.second = value;
            return;
        }
    }
    mColumns.append({name, value});
}

// ---------------------------------------------------------------- PreparedStatement

PreparedStatement::PreparedStatement(Database &db, sqlite3_stmt *stmt)
    : mDb(db), mStmt(stmt), mParams(sqlite3_bind_parameter_count(stmt))
{
}

PreparedStatement::~PreparedStatement()
{
    sqlite3_finalize(mStmt);
}

void PreparedStatement::bind(int index, const QString &text)
{
    bind(index, QVariant(text));
}

void PreparedStatement::bind(int index, qint64 number)
{
    bind(index, QVariant(number));
}

void PreparedStatement::bind(int index, const QVariant &value)
{
    // Values are only stored here and reach the engine when the statement runs, so they stay set
    // from one run to the next. An index outside 1 to the parameter count is ignored without an
    // error.
    if (index >= 1 && index <= mParams.size())
        mParams[index - 1] = value;
}

bool PreparedStatement::bindParameters()
{
    // SQLite refuses to bind to a statement that is still in mid-run, so the reset comes first.
    // Parameters never given a value hold an empty variant and are bound as NULL.
    sqlite3_reset(mStmt);
    sqlite3_clear_bindings(mStmt);
    for (int i = 0; i < mParams.size(); ++i) {
        const int rc = bindValue(mStmt, i + 1, mParams[i]);
        if (rc != SQLITE_OK) {
            mDb.setOutcome(rc);
            return false;
        }
    }
    return true;
}

QByteArrayView RowView::text(int column) const
{
    // The text is fetched before its length, because fetching may convert the value to UTF-8 and
    // change the byte count. SQL NULL gives a null view, distinct from empty text.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(mStmt, column));
    return data ? QByteArrayView(data, sqlite3_column_bytes(mStmt, column)) : QByteArrayView();
}

bool PreparedStatement::run()
{
    const bool done = forEachRow([](const RowView &) {});
    // SQLite may end the transaction by itself after some failures.
    mDb.syncDepth();
    return done;
}

bool PreparedStatement::forEachRow(const std::function<void(const RowView &)> &row)
{
    if (!bindParameters())
        return false;
    // The same view serves every row and reads whatever the statement currently stands on, so the
    // callback must copy what it wants to keep.
    const RowView view(mStmt);
    int rc;
    while ((rc = sqlite3_step(mStmt)) == SQLITE_ROW)
        row(view);
    // Ends the statement's hold on the file before the outcome is recorded. The reset leaves the
    // failed step's message on the connection, where setOutcome() reads it.
    sqlite3_reset(mStmt);
    if (rc != SQLITE_DONE) {
        mDb.setOutcome(rc);
        return false;
    }
    mDb.setError(false);
    return true;
}

RecordSetPtr PreparedStatement::select()
{
    RecordSetPtr result(new RecordSet(&mDb));
    if (!bindParameters())
        return result;

    const int columnCount = sqlite3_column_count(mStmt);
    QString table;
    // The result is editable only if every column comes straight from the same table. An
    // expression such as count(*) has no table name, so mTable stays empty and edit() refuses.
    bool oneTable = columnCount > 0;
    for (int c = 0; c < columnCount; ++c) {
        result->mColumnNames.append(QString::fromUtf8(sqlite3_column_name(mStmt, c)));
        // The origin is the real column name even when the selection renames it, which update()
        // needs for its SQL. These calls require an SQLite built with
        // SQLITE_ENABLE_COLUMN_METADATA.
        const char *origin = sqlite3_column_origin_name(mStmt, c);
        const char *tableName = sqlite3_column_table_name(mStmt, c);
        result->mOriginNames.append(origin ? QString::fromUtf8(origin) : QString());
        const QString thisTable = tableName ? QString::fromUtf8(tableName) : QString();
        if (thisTable.isEmpty() || (c > 0 && thisTable != table))
            oneTable = false;
        table = thisTable;
    }
    if (oneTable)
        result->mTable = table;

    int rc;
    while ((rc = sqlite3_step(mStmt)) == SQLITE_ROW) {
        QVector<QVariant> row(columnCount);
        for (int c = 0; c < columnCount; ++c)
            row[c] = columnValue(mStmt, c);
        result->mRows.append(row);
    }
    sqlite3_reset(mStmt);
    if (rc != SQLITE_DONE) {
        mDb.setOutcome(rc);
        // Rows fetched before the failure are dropped, so that a broken run cannot pass for a
        // short result. mValid is still false here.
        result->mRows.clear();
        return result;
    }
    result->mValid = true;
    mDb.setError(false);
    return result;
}

// ---------------------------------------------------------------- RecordSet

RecordSetPtr RecordSet::failed(Database *db)
{
    return RecordSetPtr(new RecordSet(db));
}

void RecordSet::moveNext()
{
    // Stops one past the last row: with 3 rows mCurrent ends at 3 and hasRow() is false. Changes
    // not yet written by update() are lost on moving.
    if (mCurrent < mRows.size())
        ++mCurrent;
    mEditing = false;
    mChanges.clear();
}

int RecordSet::columnIndex(const QString &column) const
{
    for (int i = 0; i < mColumnNames.size(); ++i) {
        // Names match without regard to case, as in SQL; of two columns with the same name the
        // first is found.
        if (mColumnNames[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant RecordSet::value(const QString &column) const
{
    const int index = columnIndex(column);
    if (index < 0 || !hasRow())
        return QVariant();
    // Pending changes come first, so an edited column reads back its new value before update() has
    // run.
    for (const auto &change : mChanges) {
        if (change.first == index)
            return change.second;
    }
    return mRows[mCurrent][index];
}

QString RecordSet::field(const QString &column) const
{
    return valueText(value(column));
}

qint64 RecordSet::integerField(const QString &column) const
{
    const QVariant v = value(column);
    // Integers and reals convert directly; anything else is parsed as text, so " 42 " gives 42.
    // NULL, a missing column and text that is not a whole number such as "4.5" all give 0.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
        return v.toLongLong();
    bool ok = false;
    const qint64 number = v.toString().trimmed().toLongLong(&ok);
    return ok ? number : 0;
}

bool RecordSet::edit()
{
    if (!mDb)
        return false;
    if (!hasRow()) {
        mDb->setError(true, QStringLiteral("no current row to edit"));
        return false;
    }
    if (mTable.isEmpty()) {
        mDb->setError(true, QStringLiteral("this selection cannot be edited"));
        return false;
    }
    // Starting again on the same row discards changes that were not written.
    mEditing = true;
    mChanges.clear();
    mDb->setError(false);
    return true;
}

void RecordSet::setField(const QString &column, const QString &text)
{
    const int index = columnIndex(column);
    if (!mEditing || index < 0) {
        if (mDb)
            mDb->setError(true, QStringLiteral("cannot set column %1: row not in editing").arg(column));
        return;
    }
    // Each column has at most one pending change; a later value replaces the earlier one. A
    // successful call leaves the connection's error state as it was.
    for (auto &change : mChanges) {
        if (change.first == index) {
            change.second = text;
            return;
        }
    }
    mChanges.append({index, QVariant(text)});
}

// Works like setField() but keeps the number an integer, so 7 is bound as an integer and not as
// the text "7".
void RecordSet::setIntegerField(const QString &column, qint64 number)
{
    const int index = columnIndex(column);
    if (!mEditing || index < 0) {
        if (mDb)
            mDb->setError(true, QStringLiteral("cannot set column %1: row not in editing").arg(column));
        return;
    }
    for (auto &change : mChanges) {
        if (change.first == index) {
            change.second = number;
            return;
        }
    }
    mChanges.append({index, QVariant(number)});
}

bool RecordSet::update()
{
    if (!mDb)
        return false;
    if (!mEditing || !hasRow()) {
        mDb->setError(true, QStringLiteral("no edited row to write back"));
        return false;
    }
    // Editing ends whatever becomes of the write. After a failure a new edit() is needed, and that
    // clears the changes.
    mEditing = false;
    if (mChanges.isEmpty()) {
        mDb->setError(false);
        return true;
    }

    // The row is found again by the values it was fetched with; the first
    // row of the table holding them all is the one written.
    QStringList sets;
    QStringList matches;
    QVariantList params;
    // The parameters must follow the order of the question marks: first the new values for SET,
    // then the fetched values for WHERE.
    for (const auto &change : mChanges) {
        sets.append(quoteIdentifier(mOriginNames[change.first]) + QLatin1String(" = ?"));
        params.append(change.second);
    }
    const QVector<QVariant> &row = mRows[mCurrent];
    for (int c = 0; c < row.size(); ++c) {
        if (mOriginNames[c].isEmpty())
            continue;
        // IS also matches NULL with NULL, which = would not, so rows with empty columns are found
        // too.
        matches.append(quoteIdentifier(mOriginNames[c]) + QLatin1String(" IS ?"));
        params.append(row[c]);
    }
    const QString table = quoteIdentifier(mTable);
    // For a row id 5, name NULL in table T and a new name "Ann" this gives UPDATE "T" SET "name" =
    // ? WHERE rowid = (SELECT rowid FROM "T" WHERE "id" IS ? AND "name" IS ? LIMIT 1), bound to
    // "Ann", 5 and NULL.
    const QString sql = QLatin1String("UPDATE ") + table + QLatin1String(" SET ") + sets.join(QLatin1String(", "))
        + QLatin1String(" WHERE rowid = (SELECT rowid FROM ") + table + QLatin1String(" WHERE ")
        + matches.join(QLatin1String(" AND ")) + QLatin1String(" LIMIT 1)");
    if (!mDb->execute(sql, params))
        return false;
    // The statement succeeds even when nothing matches, for instance because another connection
    // has changed or deleted the row since the fetch. Only the count shows it.
    if (mDb->changes() != 1) {
        mDb->setError(true, QStringLiteral("the row to write back was not found in %1").arg(mTable));
        return false;
    }
    // The held row takes over the written values, because a second edit of it must search for what
    // the table contains now.
    for (const auto &change : mChanges)
        mRows[mCurrent][change.first] = change.second;
    mChanges.clear();
    return true;
}

void RecordSet::close()
{
    // Without rows every field reads as empty; the column names stay available.
    mRows.clear();
    mChanges.clear();
    mEditing = false;
    mCurrent = 0;
}

// ---------------------------------------------------------------- Database

const char *const Database::kConnectionSettings = "PRAGMA cache_size = -65536; PRAGMA threads = 4";

Database::Database(sqlite3 *db, const QString &path) : mDb(db), mPath(path) {}

Database::~Database()
{
    // If prepared statements still exist, sqlite3_close_v2 puts off the real close until the last
    // one is finalized, so destroying them later remains valid.
    sqlite3_close_v2(mDb);
    if (mListenerToldOpen && mTransactionListener)
        mTransactionListener(false);
}

std::unique_ptr<Database> Database::open(const QString &path, QString *errorText)
{
    auto fail = [errorText](const QString &text) {
        if (errorText)
            *errorText = text;
        return std::unique_ptr<Database>();
    };
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return fail(QStringLiteral("file not found"));

    sqlite3 *handle = nullptr;
    // Without SQLITE_OPEN_CREATE a file that vanishes after the check above is not created anew.
    // SQLite usually returns a handle even on failure; it carries the message and has to be
    // closed.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("cannot open");
        sqlite3_close_v2(handle);
        return fail(message);
    }
    // From here on the object owns the handle, and its destructor closes it on each early return.
    std::unique_ptr<Database> db(new Database(handle, path));
    // A short wait rides over another program's brief write; a longer lock
    // is reported rather than waited out. Set before the first statement,
    // which already needs the file's lock.
    db->setBusyTimeout(kBusyTimeoutMs);
    // Opening is lazy in SQLite: read the schema now so a file that is not a
    // database is refused here and left untouched.
    if (!db->execute(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return fail(db->errorMessage());
    // The list's search sorts up to every application and family member:
    // room for the sorter in memory (64 MB rather than 2 MB, beyond which it
    // spills into temporary files) and the engine's own sorter threads.
    // Settings of this connection only; the file is not changed.
    db->execute(QString::fromLatin1(kConnectionSettings));
    // A failed setting does not make the opening fail, and its error is not left for the caller to
    // see.
    db->setError(false);
    return db;
}

void Database::setError(bool failed, const QString &message)
{
    mError = failed;
    mErrorMessage = failed ? message : QString();
    // Cleared on each call, so code that wants to keep an engine code must set it after this one.
    mErrorCode = 0;
}

void Database::setOutcome(int rc)
{
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) {
        setError(false);
    } else {
        setError(true, QString::fromUtf8(sqlite3_errmsg(mDb)));
        // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
        // and 517 & 0xff is 5, SQLITE_BUSY.
        mErrorCode = rc & 0xff;
        // A failure may have ended the transaction.
        noticeTransactionEnd();
    }
}

bool Database::failedOnLock() const
{
    return mError && (mErrorCode == SQLITE_BUSY || mErrorCode == SQLITE_LOCKED);
}

bool Database::failedOnTheFile() const
{
    if (!mError)
        return false;
    // Errors that lie with the statement, such as a violated constraint or bad SQL, fall to the
    // default.
    switch (mErrorCode) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL:
        return true;
    default:
        return false;
    }
}

void Database::setBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(mDb, milliseconds);
}

int Database::changes() const
{
    return sqlite3_changes(mDb);
}

bool Database::execute(const QString &sql, const QVariantList &params)
{
    const QByteArray utf8 = sql.toUtf8();
    const char *tail = utf8.constData();
    const char *end = tail + utf8.size();
    bool ran = false;
    while (tail < end) {
        sqlite3_stmt *stmt = nullptr;
        int rc = sqlite3_prepare_v2(mDb, tail, int(end - tail), &stmt, &tail);
        if (rc != SQLITE_OK) {
            setOutcome(rc);
            return false;
        }
        if (!stmt) // blank or comment at the end
            continue;
        // Every statement in the text is bound from the start of the same list. Surplus values are
        // ignored and missing ones stay NULL.
        for (int i = 0; i < params.size() && i < sqlite3_bind_parameter_count(stmt); ++i) {
            rc = bindValue(stmt, i + 1, params[i]);
            if (rc != SQLITE_OK)
                break;
        }
        if (rc == SQLITE_OK) {
            // Rows are stepped over and dropped; stepping to the end is what completes the
            // statement.
            do {
                rc = sqlite3_step(stmt);
            } while (rc == SQLITE_ROW);
        }
        if (rc != SQLITE_DONE && rc != SQLITE_OK) {
            // The message is read before the statement is finalized and before any further call on
            // the connection can replace it.
            setOutcome(rc);
            sqlite3_finalize(stmt);
            syncDepth();
            return false;
        }
        sqlite3_finalize(stmt);
        ran = true;
    }
    Q_UNUSED(ran);
    setError(false);
    syncDepth();
    return true;
}

PreparedStatementPtr Database::prepare(const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    // Only the first statement of the text is compiled; whatever follows it is ignored.
    const int rc = sqlite3_prepare_v2(mDb, utf8.constData(), int(utf8.size()), &stmt, nullptr);
    // Blank text or a mere comment compiles without error but yields no statement, so it is
    // reported here with a message of its own.
    if (rc != SQLITE_OK || !stmt) {
        if (rc == SQLITE_OK)
            setError(true, QStringLiteral("empty statement"));
        else
            setOutcome(rc);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    setError(false);
    return PreparedStatementPtr(new PreparedStatement(*this, stmt));
}

bool Database::insertRecord(const QString &table, const DatabaseRecord &record)
{
    QStringList names;
    QVariantList values;
    // Names and values are collected in one pass, so the nth question mark gets the nth value. An
    // empty record inserts a row of defaults.
    for (const auto &column : record.columns()) {
        names.append(column.first);
        values.append(column.second);
    }
    return execute(insertStatement(table, names), values);
}

bool Database::inTransaction() const
{
    // SQLite switches autocommit off while a transaction is open.
    return sqlite3_get_autocommit(mDb) == 0;
}

// The depth counts only levels opened through beginTransaction(). It is set to 0 when the engine
// has no transaction left, which also discards all savepoint levels at once.
void Database::syncDepth()
{
    // SQLite may end a transaction by itself (some errors roll it back).
    if (!inTransaction()) {
        mDepth = 0;
        noticeTransactionEnd();
    }
}

void Database::setTransactionListener(std::function<void(bool open)> listener)
{
    // The listener told of an open transaction hears of its end.
    if (mListenerToldOpen && mTransactionListener)
        mTransactionListener(false);
    mListenerToldOpen = false;
    mTransactionListener = std::move(listener);
}

void Database::noticeTransactionEnd()
{
    if (mListenerToldOpen && !inTransaction()) {
        // Cleared before the call, so a listener that itself runs SQL on this connection does not
        // get the same end reported again.
        mListenerToldOpen = false;
        mTransactionListener(false);
    }
}

bool Database::runSql(const QString &sql)
{
    return execute(sql);
}

bool Database::beginTransaction(bool immediate)
{
    syncDepth();
    if (mDepth == 0) {
        // If the BEGIN below fails with no transaction open, setOutcome() reports the end, so each
        // true is still followed by a false.
        if (mTransactionListener && !mListenerToldOpen) {
            mListenerToldOpen = true;
            mTransactionListener(true);
        }
        if (!runSql(immediate ? QStringLiteral("BEGIN IMMEDIATE TRANSACTION") : QStringLiteral("BEGIN TRANSACTION")))
            return false;
        mDepth = 1;
        return true;
    }
    // The name comes from the new depth: at depth 1 the next begin sets level_2 and the depth
    // becomes 2. commit() and rollback() rebuild the name from the depth, so it changes only after
    // the SQL has succeeded.
    if (!runSql(QStringLiteral("SAVEPOINT level_%1").arg(mDepth + 1)))
        return false;
    ++mDepth;
    return true;
}

bool Database::commit()
{
    syncDepth();
    if (mDepth <= 1) {
        // With no transaction open SQLite reports the failed commit itself.
        if (!runSql(QStringLiteral("COMMIT")))
            return false;
        mDepth = 0;
        return true;
    }
    // At depth 2 this releases level_2 into the outer transaction; nothing is final until the
    // outermost COMMIT.
    if (!runSql(QStringLiteral("RELEASE level_%1").arg(mDepth)))
        return false;
    --mDepth;
    return true;
}

bool Database::rollback()
{
    syncDepth();
    // When SQLite has already ended the transaction the depth is 0 here, and the ROLLBACK fails
    // with the engine's own error.
    if (mDepth <= 1) {
        if (!runSql(QStringLiteral("ROLLBACK")))
            return false;
        mDepth = 0;
        return true;
    }
    const QString name = QStringLiteral("level_%1").arg(mDepth);
    if (!runSql(QLatin1String("ROLLBACK TO ") + name))
        return false;
    // ROLLBACK TO undoes the work but leaves the savepoint in place; releasing it brings the
    // engine back to the level the depth will show.
    if (!runSql(QLatin1String("RELEASE ") + name))
        return false;
    --mDepth;
    return true;
}

bool Database::rollbackKeepingError()
{
    // Copied first because the SQL of the rollback overwrites all three. The code is put back
    // after setError(), which clears it. A failed rollback shows only in the return value.
    const bool failed = mError;
    const QString message = mErrorMessage;
    const int code = mErrorCode;
    const bool rolledBack = rollback();
    setError(failed, message);
    mErrorCode = failed ? code : 0;
    return rolledBack;
}

} // namespace db

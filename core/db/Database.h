#pragma once

// A thin layer over the SQLite C API: one connection that remembers the
// outcome of its most recent operation, prepared statements with bound
// parameters, fetched result sets whose current row can be edited and written
// back, record insertion and nestable transactions.

#include <QString>
#include <QStringList>
#include <QByteArrayView>
#include <QVariant>
#include <QVector>
#include <QPair>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// How long a statement waits for another program's lock on the file before
// it fails with "database is locked".
inline constexpr int kBusyTimeoutMs = 2000;

class Database;
class RecordSet;

using RecordSetPtr = std::unique_ptr<RecordSet>;

// A table or column name as an SQL identifier, in double quotes.
QString quoteIdentifier(const QString &name);

// The statement that inserts a row of `table` with these columns, one
// parameter each, in their order.
QString insertStatement(const QString &table, const QStringList &columns);

// Ordered column/value pairs for Database::insertRecord.
class DatabaseRecord {
public:
    void setColumn(const QString &name, const QVariant &value);
    const QVector<QPair<QString, QVariant>> &columns() const { return mColumns; }

private:
    QVector<QPair<QString, QVariant>> mColumns;
};

// The current result row while a statement steps through its result: its
// columns as the engine's UTF-8 text, valid until the next row.
class RowView {
public:
    QByteArrayView text(int column) const;

private:
    friend class PreparedStatement;
    explicit RowView(sqlite3_stmt *stmt) : mStmt(stmt) {}
    sqlite3_stmt *mStmt;
};

// A prepared statement. Parameters are numbered from 1, as in SQL.
class PreparedStatement {
public:
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement &) = delete;
    PreparedStatement &operator=(const PreparedStatement &) = delete;

    void bind(int index, const QString &text);
    void bind(int index, qint64 number);
    void bind(int index, const QVariant &value);

    // Runs a statement whose rows, if it gives any, are not wanted (an
    // insert, say); it can run again with other values bound. Returns
    // whether it succeeded; a failure sets the connection's error.
    bool run();

    // Runs the statement and fetches every row. Never returns null: a failed
    // run gives an invalid, empty result set and sets the connection's error.
    RecordSetPtr select();

    // Runs the statement and hands each result row to `row` as it comes,
    // keeping none: for results too large to hold twice. Returns whether
    // the run succeeded; a failure sets the connection's error.
    bool forEachRow(const std::function<void(const RowView &)> &row);

private:
    friend class Database;
    bool bindParameters();
    PreparedStatement(Database &db, sqlite3_stmt *stmt);

    Database &mDb;
    sqlite3_stmt *mStmt;
    QVector<QVariant> mParams;
};

using PreparedStatementPtr = std::unique_ptr<PreparedStatement>;

// The rows of one selection, held in memory. A result set without a row reads
// as empty text in every column. The current row can be edited and written
// back to the table its columns come from.
class RecordSet {
public:
    // A result set for a selection that could not run: invalid and empty.
    static RecordSetPtr failed(Database *db);

    bool isValid() const { return mValid; }
    bool hasRow() const { return mCurrent >= 0 && mCurrent < mRows.size(); }
    bool eof() const { return !hasRow(); }
    int rowCount() const { return mRows.size(); }
    void moveNext();
    const QStringList &columnNames() const { return mColumnNames; }

    QString field(const QString &column) const;        // text of the current row
    qint64 integerField(const QString &column) const;  // whole number of the current row
    QVariant value(const QString &column) const;

    // Editing: edit() starts, setField() changes values, update() writes the
    // changed columns back. Each sets the connection's error state.
    bool edit();
    void setField(const QString &column, const QString &text);
    void setIntegerField(const QString &column, qint64 number);
    bool update();
    void close();

private:
    friend class PreparedStatement;
    explicit RecordSet(Database *db) : mDb(db) {}

    int columnIndex(const QString &column) const;

    Database *mDb;
    bool mValid = false;
    QStringList mColumnNames;
    QStringList mOriginNames;
    QString mTable;
    QVector<QVector<QVariant>> mRows;
    int mCurrent = 0;
    bool mEditing = false;
    QVector<QPair<int, QVariant>> mChanges;
};

class Database {
public:
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing database file for reading and writing. Never creates
    // a file. Returns null and fills errorText when the file is missing or is
    // not an SQLite database.
    static std::unique_ptr<Database> open(const QString &path, QString *errorText = nullptr);
    // The PRAGMAs that open() sets on each connection.
    static const char *const kConnectionSettings;

    // Outcome of the most recent operation.
    bool error() const { return mError; }
    QString errorMessage() const { return mErrorMessage; }
    // The engine's primary result code of a failure (SQLITE_BUSY, say); 0
    // when the failure was not the engine's or there was none.
    int errorCode() const { return mErrorCode; }
    // Whether the last failure was another connection's lock on the file
    // (SQLITE_BUSY or SQLITE_LOCKED), still there after the wait.
    bool failedOnLock() const;
    // Whether the last failure lies with the file rather than with the
    // statement: a lock, an I/O error, a full disk, a file that is read-only
    // or damaged.
    bool failedOnTheFile() const;

    bool execute(const QString &sql, const QVariantList &params = {});
    PreparedStatementPtr prepare(const QString &sql);
    bool insertRecord(const QString &table, const DatabaseRecord &record);
    int changes() const;

    // Transactions nest: the outermost begin opens a transaction, inner ones
    // set savepoints. commit() ends the innermost level; rollback() undoes
    // it alone (an inner level) or the whole transaction (the outermost).
    // An immediate outermost begin takes the write lock at once. A commit
    // that fails (another program still reading the file after the wait)
    // leaves its level open: the caller rolls it back.
    bool beginTransaction(bool immediate = false);
    bool commit();
    bool rollback();
    // rollback() that keeps the error state of the failure that called for
    // it, so that the failure can still be reported afterwards.
    bool rollbackKeepingError();
    int transactionDepth() const { return mDepth; }
    bool inTransaction() const;

    // How long a statement waits for a file that another connection has
    // locked before it fails with "database is locked".
    void setBusyTimeout(int milliseconds);

    // Told `true` before the outermost begin, `false` once that transaction
    // has ended (committed, rolled back, also when SQLite ended it by
    // itself, or when the connection closes with it open).
    void setTransactionListener(std::function<void(bool open)> listener);

    QString path() const { return mPath; }
    sqlite3 *handle() const { return mDb; }

    // Records the outcome of an operation done outside this class.
    void setError(bool failed, const QString &message = {});
    void setOutcome(int rc);

private:
    friend class PreparedStatement;
    friend class RecordSet;
    Database(sqlite3 *db, const QString &path);
    bool runSql(const QString &sql);
    void syncDepth();
    void noticeTransactionEnd();

    sqlite3 *mDb;
    QString mPath;
    bool mError = false;
    QString mErrorMessage;
    int mErrorCode = 0;
    int mDepth = 0;
    std::function<void(bool open)> mTransactionListener;
    bool mListenerToldOpen = false;
};

} // namespace db

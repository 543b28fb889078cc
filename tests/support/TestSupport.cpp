#include "TestSupport.h"

#include "core/db/DatabaseFile.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

namespace testing {

// An unreadable schema aborts the whole test run, since no database could be built without it.
QString schemaSql()
{
    QFile file(QStringLiteral(TALVO_SCHEMA_FILE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the schema file %s", TALVO_SCHEMA_FILE);
    return QString::fromUtf8(file.readAll());
}

// Gives the first column of the first row. SQL parameters count from 1, the list from 0, hence the
// i + 1.
QString queryText(db::Database &database, const QString &sql, const QVariantList &params)
{
    auto statement = database.prepare(sql);
    if (!statement)
        return QStringLiteral("error: ") + database.errorMessage();
    for (int i = 0; i < params.size(); ++i)
        statement->bind(i + 1, params[i]);
    auto rows = statement->select();
    if (!rows->isValid())
        return QStringLiteral("error: ") + database.errorMessage();
    return rows->field(rows->columnNames().value(0));
}

// Undeclared gives an empty string, which the callers take to mean a column without a type.
QString declaredType(Keys keys)
{
    switch (keys) {
    case Keys::AsNumbers:
        return QStringLiteral("INTEGER");
    case Keys::AsText:
        return QStringLiteral("TEXT");
    case Keys::AsNumeric:
        return QStringLiteral("NUMERIC");
    case Keys::AsReal:
        return QStringLiteral("REAL");
    case Keys::Undeclared:
        break;
    }
    return QString();
}

// The id 7 becomes '7', 7 or 7.0. Nothing is escaped, so id must be plain digits.
QString keyLiteral(StoredKeys stored, const char *id)
{
    const QString key = QString::fromLatin1(id);
    switch (stored) {
    case StoredKeys::AsText:
        return QLatin1Char('\'') + key + QLatin1Char('\'');
    case StoredKeys::AsIntegers:
        return key;
    case StoredKeys::AsReals:
        return key + QStringLiteral(".0");
    }
    return key;
}

QString keysConverted(StoredKeys stored, const QString &column)
{
    switch (stored) {
    case StoredKeys::AsText:
        return QStringLiteral("CAST(%1 AS TEXT)").arg(column);
    case StoredKeys::AsIntegers:
        return QStringLiteral("CAST(%1 AS INTEGER)").arg(column);
    case StoredKeys::AsReals:
        return QStringLiteral("CAST(%1 AS REAL)").arg(column);
    }
    return column;
}

// Follows SQLite's column affinity: INTEGER and NUMERIC columns turn '7' and 7.0 into the integer
// 7, REAL makes it 7.0 and TEXT makes it text. A column without a type converts nothing, so there
// the written form decides.
QString storageClass(Keys keys, StoredKeys stored)
{
    switch (keys) {
    case Keys::AsNumbers:
    case Keys::AsNumeric:
        return QStringLiteral("integer");
    case Keys::AsReal:
        return QStringLiteral("real");
    case Keys::AsText:
        return QStringLiteral("text");
    case Keys::Undeclared:
        break;
    }
    switch (stored) {
    case StoredKeys::AsText:
        return QStringLiteral("text");
    case StoredKeys::AsIntegers:
        return QStringLiteral("integer");
    case StoredKeys::AsReals:
        return QStringLiteral("real");
    }
    return QString();
}

// Five declarations times three written forms, less one, make 14 rows. The enums travel as int, so
// a test must fetch int columns and cast them back.
void addKeyTypeRows()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("storedKeys");
    for (const Keys keys : {Keys::AsNumbers, Keys::AsNumeric, Keys::AsReal, Keys::AsText, Keys::Undeclared}) {
        const QString type = declaredType(keys);
        for (const StoredKeys stored : {StoredKeys::AsText, StoredKeys::AsIntegers, StoredKeys::AsReals}) {
            // A TEXT column would keep 7.0 as '7.0', which no longer equals the key '7'.
            if (keys == Keys::AsText && stored == StoredKeys::AsReals)
                continue;
            const char *form = stored == StoredKeys::AsText ? "text" : stored == StoredKeys::AsIntegers ? "integers" : "reals";
            QTest::addRow("%s, keys written as %s", type.isEmpty() ? "no type" : qPrintable(type), form)
                << int(keys) << int(stored);
        }
    }
}

// schemaFor runs before any member is constructed, so it must not use the object's state.
TempDatabase::TempDatabase(Keys keys) : TempDatabase(schemaFor(keys)) {}

TempDatabase::TempDatabase(const QString &schema)
{
    mPath = mDir.filePath(QStringLiteral("talvo.sqlite"));
    QString error;
    // The folder is checked first; if it could not be made, no file is attempted and error stays
    // empty.
    mValid = mDir.isValid() && db::createDatabaseFile(mPath, schema, &error);
    if (!mValid)
        qWarning("cannot create the test database: %s", qPrintable(error));
}

QString TempDatabase::schemaFor(Keys keys)
{
    QString schema = schemaSql();
    if (keys != Keys::AsNumbers) {
        const QString type = declaredType(keys);
        // Carries its own leading space, so "ges_id INTEGER," becomes "ges_id TEXT," or, with no
        // type, "ges_id,".
        const QString declared = type.isEmpty() ? QString() : QLatin1Char(' ') + type;
        for (const char *key : {"ges_id", "prs_id"}) {
            // Application ids declared REAL; the person ids stay whole.
            if (keys == Keys::AsReal && qstrcmp(key, "prs_id") == 0)
                continue;
            const QString name = QString::fromLatin1(key);
            // The comma keeps the match to plain columns: a declaration that goes on, as with
            // PRIMARY KEY, stays INTEGER.
            const QString schemaDeclaration = name + QStringLiteral(" INTEGER,");
            // Stops the run, because a replace that finds nothing would leave tests running on
            // INTEGER keys unnoticed.
            if (!schema.contains(schemaDeclaration))
                qFatal("the schema no longer declares %s as INTEGER", key);
            schema.replace(schemaDeclaration, name + declared + QLatin1Char(','));
        }
    }
    return schema;
}

// May hold several statements; SQLite stops at the first that fails, and earlier ones stay in
// effect unless the SQL opened a transaction.
bool TempDatabase::exec(const QString &sql) const
{
    sqlite3 *handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(mPath).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
        sqlite3_close_v2(handle);
        return false;
    }
    char *message = nullptr;
    const int rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
        qWarning("test SQL failed: %s", message);
    sqlite3_free(message);
    sqlite3_close_v2(handle);
    return rc == SQLITE_OK;
}

// NULL, no row and an SQL error all give an empty result; rows() tells them apart.
QString TempDatabase::queryText(const QString &sql) const
{
    sqlite3 *handle = nullptr;
    QString result;
    if (sqlite3_open_v2(QFile::encodeName(mPath).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
            // Copied here because SQLite's text pointer is no longer valid once the statement is
            // finalized.
            result = text ? QString::fromUtf8(text) : QString();
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(handle);
    return result;
}

// One line per row with cells joined by "|", and NULL spelled out so it differs from an empty
// text. An error in mid-read is added after the rows already collected.
QStringList TempDatabase::rows(const QString &sql) const
{
    sqlite3 *handle = nullptr;
    QStringList lines;
    if (sqlite3_open_v2(QFile::encodeName(mPath).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // The message belongs to the handle, so it is read before closing.
        lines << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_close_v2(handle);
        return lines;
    }
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        lines << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(handle));
    } else {
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QStringList cells;
            for (int column = 0; column < sqlite3_column_count(stmt); ++column) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
                cells << (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
            }
            lines << cells.join(QLatin1Char('|'));
        }
        if (rc != SQLITE_DONE)
            lines << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(handle));
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(handle);
    return lines;
}

// Reads through the given database, not a separate connection. Each query ends with "--", even one
// without rows, so a row cannot pass from one result to the next unseen: "1|Rossi" and an empty
// result give "1|Rossi", "--", "--". The first error replaces everything read so far.
QString rowsText(db::Database &database, const QList<const char *> &queries)
{
    QStringList lines;
    for (const char *sql : queries) {
        auto statement = database.prepare(QString::fromLatin1(sql));
        if (!statement)
            return QStringLiteral("unreadable: ") + database.errorMessage();
        auto rows = statement->select();
        if (!rows->isValid())
            return QStringLiteral("unreadable: ") + database.errorMessage();
        for (; rows->hasRow(); rows->moveNext()) {
            QStringList cells;
            for (const QString &column : rows->columnNames())
                cells.append(rows->field(column));
            lines.append(cells.join(QLatin1Char('|')));
        }
        lines.append(QStringLiteral("--"));
    }
    return lines.join(QLatin1Char('\n'));
}

// The form type is set on insert only; an update leaves the stored one alone.
ColumnValues familyRow(const QString &name, bool insert)
{
    ColumnValues columns;
    if (insert)
        columns.append({QStringLiteral("a_art"), QStringLiteral("A2")});
    columns += ColumnValues{{QStringLiteral("a_name"), name},
                            {QStringLiteral("a_vname"), QStringLiteral("Anna")},
                            {QStringLiteral("f_auf_adresse1"), QStringLiteral("via Roma 3")},
                            {QStringLiteral("f_alle_kinder"), QStringLiteral("X")}};
    return columns;
}

void startWith(App &app, const QString &databasePath)
{
    // The old connection and its flag go first, so that Event_Open starts from an unconnected
    // state with the new path.
    app.mDB.reset();
    app.mIsConnected = false;
    app.setDatabasePath(databasePath);
    app.Event_Open();
}

RecordingMessages::RecordingMessages()
{
    platform::setMessageService(this);
}

RecordingMessages::~RecordingMessages()
{
    // Goes back to the default service, not to one that was set before, so recorders should not be
    // nested.
    platform::setMessageService(nullptr);
}

void RecordingMessages::showMessage(const QString &text)
{
    shown.append(text);
}

// Scripted answers are used up in order; after that the answer is yes.
bool RecordingMessages::askYesNo(const QString &title, const QString &text, platform::DialogIcon icon)
{
    questions.append({title, text, icon});
    return yesNoAnswers.isEmpty() ? true : yesNoAnswers.takeFirst();
}

// Explanations and captions are recorded here but not in askYesNo, so their indexes match those of
// questions only if no yes/no question came in between. With no scripted answer left it returns
// -1.
int RecordingMessages::askWithButtons(const QString &message, const QString &explanation, platform::DialogIcon icon,
                                      const QStringList &captions)
{
    questions.append({QString(), message, icon});
    explanations.append(explanation);
    buttonCaptions.append(captions);
    return buttonAnswers.isEmpty() ? -1 : buttonAnswers.takeFirst();
}

RecordingBrowser::RecordingBrowser()
{
    platform::setBrowserOpener(this);
}

RecordingBrowser::~RecordingBrowser()
{
    platform::setBrowserOpener(nullptr);
}

// The address is recorded even when opens makes the call report failure.
bool RecordingBrowser::openUrl(const QUrl &url)
{
    opened.append(url);
    return opens;
}

} // namespace testing

// The SQLite layer: opening, the last operation's error, bound parameters,
// editing fetched rows, record insertion and nested transactions.

#include "core/db/Database.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using db::Database;

// Exercises the SQLite wrapper against real files on disk, from opening through reading and
// editing rows to nested transactions. Tests that need a working database make their own temporary
// one and open it through a shared helper, so no data passes from one test to another. Results are
// often read back through the temporary file's helper instead of the connection under test. The
// temporary file is declared before the connection, so the connection is destroyed first.
class DatabaseTest : public QObject {
    Q_OBJECT

private:
    // QVERIFY cannot be used here because it returns without a value on failure. A failed open
    // ends the whole program instead, so callers may use the pointer unchecked.
    std::unique_ptr<Database> openTemp(testing::TempDatabase &file)
    {
        auto database = Database::open(file.path());
        if (!database)
            qFatal("cannot open the test database");
        return database;
    }

private slots:
    void openNeverCreatesAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("talvo.sqlite"));
        QString error;
        QVERIFY(!Database::open(path, &error));
        QVERIFY(!error.isEmpty());
        // SQLite's default open mode creates a missing file, so a failed open alone would not
        // prove that nothing was left behind.
        QVERIFY(!QFile::exists(path));
    }

    void openRefusesAFileThatIsNotADatabase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("talvo.sqlite"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A block of x bytes lacks the SQLite header. SQLite looks at the header only on first
        // access, so open has to read from the file to refuse it here.
        const QByteArray garbage(4096, 'x');
        file.write(garbage);
        file.close();
        QString error;
        QVERIFY(!Database::open(path, &error));
        QVERIFY2(error.contains(QStringLiteral("not a database")), qPrintable(error));
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        // The refused file must keep its bytes exactly, since it may be something else that
        // belongs to the user.
        QCOMPARE(again.readAll(), garbage);
    }

    void errorDescribesTheMostRecentOperation()
    {
        testing::TempDatabase file;
        auto database = openTemp(file);
        QVERIFY(!database->execute(QStringLiteral("SELECT * FROM no_such_table")));
        QVERIFY(database->error());
        QVERIFY(database->errorMessage().contains(QStringLiteral("no_such_table")));
        // A success has to clear the earlier failure, or a caller asking error() afterwards would
        // act on an outdated one.
        QVERIFY(database->execute(QStringLiteral("SELECT 1")));
        QVERIFY(!database->error());
        QVERIFY(database->errorMessage().isEmpty());
        // A commit without a transaction is an operation that fails too.
        QVERIFY(!database->commit());
        QVERIFY(database->error());
        QVERIFY(!database->prepare(QStringLiteral("SELEKT")));
        QVERIFY(database->error());
    }

    void boundTextIsStoredLiterally()
    {
        testing::TempDatabase file;
        auto database = openTemp(file);
        // Pasted into the statement, the quote would close the literal and the rest would run as
        // SQL. Bound as a parameter it is plain data and must read back unchanged.
        const QString hostile = QStringLiteral("x'); DROP TABLE a_gesuch; --");
        QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_name) VALUES (?, ?)"),
                                  {QStringLiteral("7"), hostile}));
        auto stmt = database->prepare(QStringLiteral("SELECT a_name, ges_id FROM a_gesuch WHERE ges_id = ?"));
        QVERIFY(stmt);
        // Parameter positions count from 1, not 0.
        stmt->bind(1, QStringLiteral("7"));
        auto rs = stmt->select();
        QVERIFY(rs->isValid());
        QCOMPARE(rs->rowCount(), 1);
        QCOMPARE(rs->field(QStringLiteral("a_name")), hostile);
        // The id was bound as text, yet it reads back both as the text 7 and as the number 7.
        QCOMPARE(rs->field(QStringLiteral("ges_id")), QStringLiteral("7"));
        QCOMPARE(rs->integerField(QStringLiteral("ges_id")), qint64(7));
        QCOMPARE(rs->field(QStringLiteral("no_such_column")), QString());
    }

    void resultWithoutRowReadsEmptyAndCannotBeWritten()
    {
        testing::TempDatabase file;
        auto database = openTemp(file);
        auto stmt = database->prepare(QStringLiteral("SELECT * FROM a_gesuch WHERE ges_id = ?"));
        stmt->bind(1, QStringLiteral("999"));
        auto rs = stmt->select();
        // isValid() tells that the query ran and hasRow() that there is a row to read, so an empty
        // result is valid but has no row.
        QVERIFY(rs->isValid());
        QVERIFY(!rs->hasRow());
        QCOMPARE(rs->field(QStringLiteral("a_name")), QString());
        QVERIFY(!rs->edit());
        QVERIFY(database->error());
        QVERIFY(!rs->update());
        QVERIFY(database->error());
        // The refused update must not have turned into an insert either.
        QCOMPARE(file.queryText(QStringLiteral("SELECT count(*) FROM a_gesuch")), QStringLiteral("0"));
    }

    void editedRowIsWrittenBackToItsRowOnly()
    {
        testing::TempDatabase file;
        // The temporary database already holds a row with b_nr 1; this second one makes the row
        // count 2 and shows whether a write spills over.
        QVERIFY(file.exec(QStringLiteral("INSERT INTO a_betrieb (b_nr, b_name) VALUES (2, 'Other')")));
        auto database = openTemp(file);
        auto stmt = database->prepare(QStringLiteral("SELECT b_nr, b_name, b_vperson FROM a_betrieb"));
        auto rs = stmt->select();
        QCOMPARE(rs->rowCount(), 2);
        // The result stands on its first row after select(), so edit() takes b_nr 1 without a
        // moveNext(). The order is edit(), the field setters, then update().
        QVERIFY(rs->edit());
        rs->setField(QStringLiteral("b_name"), QStringLiteral("Muster AG"));
        rs->setField(QStringLiteral("b_vperson"), QStringLiteral("Frau Rossi"));
        QVERIFY(rs->update());
        QVERIFY(!database->error());
        // The result set shows the new value itself, with no second select.
        QCOMPARE(rs->field(QStringLiteral("b_name")), QStringLiteral("Muster AG"));
        QCOMPARE(file.queryText(QStringLiteral("SELECT b_name FROM a_betrieb WHERE b_nr = 1")), QStringLiteral("Muster AG"));
        QCOMPARE(file.queryText(QStringLiteral("SELECT b_name FROM a_betrieb WHERE b_nr = 2")), QStringLiteral("Other"));
    }

    void writeBackOfARowDeletedMeanwhileFails()
    {
        testing::TempDatabase file;
        auto database = openTemp(file);
        auto rs = database->prepare(QStringLiteral("SELECT * FROM a_ini WHERE id = 3"))->select();
        QVERIFY(rs->edit());
        // The row disappears between edit() and update(). SQLite counts an UPDATE that matches no
        // row as a success, so the wrapper has to treat zero changed rows as a failure for the
        // lost edit to be noticed.
        QVERIFY(database->execute(QStringLiteral("DELETE FROM a_ini WHERE id = 3")));
        rs->setIntegerField(QStringLiteral("num_val"), 5);
        QVERIFY(!rs->update());
        QVERIFY(database->error());
    }

    void insertRecordQuotesNames()
    {
        testing::TempDatabase file;
        auto database = openTemp(file);
        db::DatabaseRecord record;
        record.setColumn(QStringLiteral("ges_id"), QStringLiteral("12"));
        // The apostrophe would end an SQL string literal, so the value must reach the table
        // without being pasted in raw.
        record.setColumn(QStringLiteral("a_name"), QStringLiteral("O'Neill"));
        QVERIFY(database->insertRecord(QStringLiteral("a_gesuch"), record));
        QCOMPARE(file.queryText(QStringLiteral("SELECT a_name FROM a_gesuch WHERE ges_id = 12")), QStringLiteral("O'Neill"));
        db::DatabaseRecord bad;
        bad.setColumn(QStringLiteral("no_column"), QStringLiteral("x"));
        QVERIFY(!database->insertRecord(QStringLiteral("a_gesuch"), bad));
        QVERIFY(database->error());
    }

    void innerRollbackUndoesTheInnerLevelOnly()
    {
        testing::TempDatabase file;
        auto database = openTemp(file);
        QVERIFY(database->beginTransaction());
        QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES (1)")));
        // SQLite refuses a BEGIN inside an open transaction, so inner levels need another means,
        // such as savepoints. Here the depth goes 1, 2, back to 1 on rollback and 0 on commit,
        // which leaves row 1 and drops row 2.
        QVERIFY(database->beginTransaction());
        QCOMPARE(database->transactionDepth(), 2);
        QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES (2)")));
        QVERIFY(database->rollback());
        QVERIFY(database->inTransaction());
        QVERIFY(database->commit());
        QVERIFY(!database->inTransaction());
        QCOMPARE(file.queryText(QStringLiteral("SELECT group_concat(ges_id) FROM a_gesuch")), QStringLiteral("1"));
    }

    void outerRollbackUndoesCommittedInnerLevels()
    {
        testing::TempDatabase file;
        auto database = openTemp(file);
        QVERIFY(database->beginTransaction());
        QVERIFY(database->beginTransaction());
        QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES (2)")));
        // This takes the depth from 2 to 1 and makes nothing permanent: the rollback below removes
        // row 2, committed at the inner level, along with row 3.
        QVERIFY(database->commit());
        QVERIFY(database->inTransaction()); // the inner commit does not end the unit
        QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES (3)")));
        QVERIFY(database->rollback());
        QVERIFY(!database->inTransaction());
        QCOMPARE(database->transactionDepth(), 0);
        QCOMPARE(file.queryText(QStringLiteral("SELECT count(*) FROM a_gesuch")), QStringLiteral("0"));
        // With none open, commit and roll back fail and change nothing.
        QVERIFY(!database->rollback());
        QVERIFY(database->error());
    }

    // The listener hears of the outermost transaction alone: before its
    // begin and once it has ended, however it ended.
    void transactionListenerHearsTheOutermostTransaction_data()
    {
        QTest::addColumn<QString>("ending");
        for (const char *ending : {"commit", "rollback", "inner levels", "refused begin", "ended by SQL", "closed"})
            QTest::newRow(ending) << QString::fromLatin1(ending);
    }

    void transactionListenerHearsTheOutermostTransaction()
    {
        QFETCH(QString, ending);
        testing::TempDatabase file;
        auto database = openTemp(file);
        QStringList heard;
        // When the connection is closed by reset(), the pointer is already null as the listener
        // runs, so the listener may use it only in the open case. The list is destroyed before the
        // connection, so the transaction must have ended before the test returns.
        database->setTransactionListener([&](bool open) {
            // Told before the begin, the transaction is not open yet.
            heard << (open ? QStringLiteral("open %1").arg(database->inTransaction()) : QStringLiteral("ended"));
        });
        // The 0 is inTransaction() printed as a number, proof that the listener was called ahead
        // of the begin.
        const QStringList whole{"open 0", "ended"};
        if (ending == "refused begin") {
            auto other = openTemp(file);
            // The second connection takes the write lock at its begin, so the begin below is
            // refused. With a busy timeout of 0 it fails at once instead of waiting. The listener
            // had already heard the opening, so it must hear the end as well.
            QVERIFY(other->beginTransaction(true));
            database->setBusyTimeout(0);
            QVERIFY(!database->beginTransaction(true));
            QCOMPARE(heard, whole);
            return;
        }
        QVERIFY(database->beginTransaction(true));
        QCOMPARE(heard, QStringList{"open 0"});
        if (ending == "commit") {
            QVERIFY(database->commit());
        } else if (ending == "rollback") {
            QVERIFY(database->rollback());
        } else if (ending == "inner levels") {
            QVERIFY(database->beginTransaction());
            QVERIFY(database->commit());
            QVERIFY(database->beginTransaction());
            QVERIFY(database->rollback());
            // An inner commit and an inner rollback have both passed by now, and neither may reach
            // the listener.
            QCOMPARE(heard, QStringList{"open 0"});
            QVERIFY(database->commit());
        } else if (ending == "ended by SQL") {
            // The transaction ends here without a call to rollback(), so the wrapper has to notice
            // it from the state of the connection.
            QVERIFY(database->execute(QStringLiteral("ROLLBACK")));
        } else {
            database.reset();
        }
        QCOMPARE(heard, whole);
        // The pointer is null after the closed case. In the others a second begin and commit must
        // add one more pair, giving four entries.
        if (database) { // and the next transaction again
            QVERIFY(database->beginTransaction());
            QVERIFY(database->commit());
            QCOMPARE(heard, whole + whole);
        }
    }

    void idsOrderAsNumbersAndMatchTheirText()
    {
        testing::TempDatabase file;
        auto database = openTemp(file);
        for (const char *id : {"9", "10", "100"})
            QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES (?)"), {QString::fromLatin1(id)}));
        auto rs = database->prepare(QStringLiteral("SELECT ges_id FROM a_gesuch ORDER BY ges_id DESC"))->select();
        QStringList order;
        for (; !rs->eof(); rs->moveNext())
            order << rs->field(QStringLiteral("ges_id"));
        // Compared as text, the descending order would be 9, 100, 10. The ids are bound as text,
        // so this result shows that the column compares them as numbers.
        QCOMPARE(order, (QStringList{"100", "10", "9"}));
    }
};

TALVO_TEST_MAIN(DatabaseTest)
#include "test_database.moc"

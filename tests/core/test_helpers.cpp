// The database helpers of the application object: error report, id
// counters, fetch by id, the members' statement, deletes and the default
// employer.

#include "core/ApplicationStore.h"
#include "core/KeyMatch.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include "core/FamilyMembers.h"

#include <QFile>

#include <sqlite3.h>

// Drives the application object's database helpers against a temporary database file and judges
// them three ways: by what they return, by the messages a recorder collects, and by what a query
// on the file finds afterwards. init gives each test a fresh file and connects the application
// object to it, so the tests share no rows and can run in any order. Tests about key types build a
// file of their own, and either point the application object at it or open it directly. The
// failure tests provoke an error with a damaged table, a trigger, a lock or a foreign transaction,
// then check that the outcome is reported and that the transaction state is what its owner
// expects.
class HelpersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempDatabase> mFile;
    App &app() { return *AppInstance(); }

private slots:
    // QtTest calls init before each test function and again before each data row. Tests rely on
    // that: the first id drawn is expected to be 1, which holds only with counters nobody has used
    // yet.
    void init()
    {
        mFile = std::make_unique<testing::TempDatabase>();
        // This recorder ends with init, so whatever is said while the application object starts is
        // not counted in the messages.shown of the test that follows.
        testing::RecordingMessages quiet;
        testing::startWith(app(), mFile->path());
        QVERIFY(!app().quitRequested());
    }

    // A failed statement shows nothing by itself; its error stays on the connection until DBError
    // or CheckForError is asked. Asking does not clear it: the same failure is reported twice
    // here, first with the German prefix, then with the English one.
    void dbErrorReportsTheLastOperation()
    {
        testing::RecordingMessages messages;
        QVERIFY(!app().DBError());
        QVERIFY(messages.shown.isEmpty());

        // The result is left unread on purpose, because the error this leaves on the connection is
        // what the next call has to find.
        app().mDB->execute(QStringLiteral("SELECT * FROM a_missing"));
        QVERIFY(app().DBError());
        QCOMPARE(messages.shown, QStringList{QStringLiteral("Datenbankfehler:no such table: a_missing")});

        QVERIFY(app().CheckForError());
        QCOMPARE(messages.shown.last(), QStringLiteral("Database error: no such table: a_missing"));
    }

    // A draw gives the stored counter plus one and writes that value back: 41 gives 42, then 43.
    // Applications count in the a_ini row with id 3 and persons in the row with id 4, so drawing a
    // person id leaves the 43 alone.
    void idCountersGiveOneMoreEachTime()
    {
        testing::RecordingMessages messages;
        QVERIFY(mFile->exec(QStringLiteral("UPDATE a_ini SET num_val = 41 WHERE id = 3")));
        QCOMPARE(app().GetNewGesId(), qint64(42));
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 3")), QStringLiteral("42"));
        QCOMPARE(app().GetNewGesId(), qint64(43));
        QCOMPARE(app().GetNewPersId(), qint64(1));
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 4")), QStringLiteral("1"));
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 3")), QStringLiteral("43"));
        QVERIFY(messages.shown.isEmpty());
        // A draw made outside a transaction must leave none open, or later work would wait for a
        // commit nobody makes.
        QVERIFY(!app().mDB->inTransaction());
    }

    void idCounterThatCannotBeDrawnGivesZero_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("messageStart");
        QTest::newRow("counter table gone") << "ALTER TABLE a_ini RENAME TO a_ini_old" << "Datenbankfehler:no such table: a_ini";
        // Only the prefix is expected here, since a missing row is not an SQL error with a fixed
        // SQLite text as the other two cases have.
        QTest::newRow("counter row gone") << "DELETE FROM a_ini WHERE id = 3" << "Datenbankfehler:";
        // The trigger lets the counter be read and refuses only the write; the text given to RAISE
        // becomes the error message.
        QTest::newRow("write refused") << "CREATE TRIGGER no_write BEFORE UPDATE ON a_ini BEGIN SELECT RAISE(ABORT, 'locked'); END"
                                       << "Datenbankfehler:locked";
    }

    // A draw that fails at any step returns 0, says so exactly once and leaves no transaction
    // open. Callers can therefore take 0 as "no id".
    void idCounterThatCannotBeDrawnGivesZero()
    {
        QFETCH(QString, damage);
        QFETCH(QString, messageStart);
        // Starting from 5 tells the outcomes apart: a draw that overlooked the failure would give
        // 6, not 0.
        QVERIFY(mFile->exec(QStringLiteral("UPDATE a_ini SET num_val = 5 WHERE id = 3")));
        QVERIFY(mFile->exec(damage));
        testing::RecordingMessages messages;
        QCOMPARE(app().GetNewGesId(), qint64(0));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].startsWith(messageStart), qPrintable(messages.shown[0]));
        QVERIFY(!app().mDB->inTransaction());
        // The counter can be read back only where its table and row still exist, which leaves the
        // refused write. There it must still be 5.
        if (!damage.startsWith(QLatin1String("ALTER")) && !damage.startsWith(QLatin1String("DELETE")))
            QCOMPARE(mFile->queryText(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 3")), QStringLiteral("5"));
    }

    // The counter alone does not decide the next id; ids already stored count too, so a counter
    // that lags behind cannot hand out an id twice.
    void idCounterBehindStoredIdsSkipsTheUsedOnes()
    {
        QVERIFY(mFile->exec(QStringLiteral("UPDATE a_ini SET num_val = 2 WHERE id = 3")));
        QVERIFY(mFile->exec(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES ('3'), ('8')")));
        // Counter 2 would give 3, which is stored. The draw goes past the highest stored id, 8,
        // and gives 9, not the free 4. The counter moves along, so the next draw is 10.
        QCOMPARE(app().GetNewGesId(), qint64(9));
        QCOMPARE(app().GetNewGesId(), qint64(10));

        // A counter below 0 still gives a real id, never 0.
        QVERIFY(mFile->exec(QStringLiteral("UPDATE a_ini SET num_val = -1 WHERE id = 4")));
        // Here -1 plus one would be 0, the value that stands for a failed draw, so the first
        // usable id is 1.
        QCOMPARE(app().GetNewPersId(), qint64(1));
    }

    // Within an open transaction the draw neither commits nor rolls back. Rolling back takes the
    // counter back to 0, so the same id 1 is drawn again in the second half, and only the commit
    // there makes it last.
    void idDrawInsideATransactionBelongsToIt()
    {
        testing::RecordingMessages messages;
        app().BeginTransaction();
        QCOMPARE(app().GetNewGesId(), qint64(1));
        QVERIFY(app().mDB->inTransaction()); // the caller's unit goes on
        app().CancelTransaction();
        QVERIFY(!app().mDB->inTransaction());
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 3")), QStringLiteral("0"));

        app().BeginTransaction();
        QCOMPARE(app().GetNewGesId(), qint64(1));
        app().EndTransaction();
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 3")), QStringLiteral("1"));
        QVERIFY(messages.shown.isEmpty());
    }

    void failedCommitIsSaidAndUndone_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("delete") << "delete";
        QTest::newRow("delete members") << "delete members";
        QTest::newRow("commit") << "commit";
    }

    // Another program reading the file past the connection's wait makes the
    // commit fail: the unit says so and is undone, and no transaction stays
    // open for later work to vanish into.
    void failedCommitIsSaidAndUndone()
    {
        QFETCH(QString, unit);
        // One application with one member, so that the counts at the end show a lost row in either
        // table.
        QVERIFY(mFile->exec(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES ('1');"
                                           "INSERT INTO a_personen (prs_id, ges_id) VALUES ('1', '1');")));
        testing::RecordingMessages messages;
        // Only the two delete helpers report a result. The plain commit unit has none to give and
        // leaves this at true, which the check after the block allows for.
        bool stored = true;
        {
            // The lock is held 1500 ms longer than the connection waits for it, so the wait runs
            // out while the reader is still there. A read lock lets the DELETE itself go through
            // and stops only the commit, which needs the file to itself.
            testing::OtherProgram reader(mFile->path(), testing::OtherProgram::Holds::ReadLock,
                                         db::kBusyTimeoutMs + 1500);
            QVERIFY(reader.held());
            if (unit == QLatin1String("delete")) {
                stored = app().fctDeleteGesuch(QStringLiteral("1"));
            } else if (unit == QLatin1String("delete members")) {
                stored = app().fctDeleteGesPersonen(QStringLiteral("1"));
            } else {
                app().BeginTransaction();
                // This must succeed: the failure under test belongs to the commit and not to the
                // statement before it.
                QVERIFY(app().mDB->execute(QStringLiteral("DELETE FROM a_gesuch")));
                app().EndTransaction();
            }
        }
        QVERIFY(!stored || unit == QLatin1String("commit"));
        QCOMPARE(messages.shown, QStringList{QStringLiteral("Datenbankfehler:database is locked")});
        QVERIFY(!app().mDB->inTransaction());
        // Both counts are back at 1 whichever unit ran, so the deletes were rolled back and not
        // just left uncommitted.
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT count(*) FROM a_gesuch")), QStringLiteral("1"));
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT count(*) FROM a_personen")), QStringLiteral("1"));
    }

    void endingWithNoTransactionOpenIsSilent_data()
    {
        QTest::addColumn<bool>("commit"); // else roll back
        QTest::addColumn<bool>("afterAUnit"); // a transaction was committed just before
        QTest::addColumn<QString>("error");
        const QString noCommit = QStringLiteral("cannot commit - no transaction is active");
        const QString noRollback = QStringLiteral("cannot rollback - no transaction is active");
        QTest::newRow("commit, none begun") << true << false << noCommit;
        // The two cases after a commit check that a finished transaction counts as closed, so that
        // a second ending is refused just like one with no beginning.
        QTest::newRow("commit after a commit") << true << true << noCommit;
        QTest::newRow("roll back, none begun") << false << false << noRollback;
        QTest::newRow("roll back after a commit") << false << true << noRollback;
    }

    // Ending a transaction when none is open fails and changes nothing, and
    // shows nothing: only the connection's error tells of it, until the next
    // operation replaces it.
    void endingWithNoTransactionOpenIsSilent()
    {
        QFETCH(bool, commit);
        QFETCH(bool, afterAUnit);
        QFETCH(QString, error);
        testing::RecordingMessages messages;
        // Both branches store the same row '1', so the checks below hold for either. Without
        // BeginTransaction the insert is committed on its own by SQLite.
        if (afterAUnit) {
            app().BeginTransaction();
            QVERIFY(app().mDB->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES ('1')")));
            app().EndTransaction();
        } else {
            QVERIFY(app().mDB->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES ('1')")));
        }
        QVERIFY(!app().mDB->inTransaction());
        // Taken after the insert and compared after the refused ending: the file has to stay the
        // same byte for byte, which is stricter than finding the same rows.
        const QByteArray before = testing::fileHash(mFile->path());

        commit ? app().EndTransaction() : app().CancelTransaction();
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.shown.join(QLatin1Char('\n'))));
        // The connection is asked directly because DBError would show a message, and the point
        // here is that none appears.
        QVERIFY(app().mDB->error());
        QCOMPARE(app().mDB->errorMessage(), error);
        QVERIFY(!app().mDB->inTransaction());
        QCOMPARE(app().mDB->transactionDepth(), 0);
        QCOMPARE(testing::fileHash(mFile->path()), before);
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT group_concat(ges_id) FROM a_gesuch")), QStringLiteral("1"));

        // A statement that succeeds replaces the old error, so DBError is false again and the
        // refused ending is never reported later.
        QVERIFY(app().mDB->execute(QStringLiteral("SELECT count(*) FROM a_gesuch")));
        QVERIFY(!app().DBError());
        QVERIFY(messages.shown.isEmpty());
    }

    void deletesRefuseATransactionTheyDidNotOpen_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("delete") << "delete";
        QTest::newRow("delete members") << "delete members";
        QTest::newRow("delete employer") << "delete employer";
    }

    // A delete never becomes part of a transaction somebody else opened:
    // it would be stored, or undone, only with that transaction. It refuses
    // with the guard's words, deletes nothing, and leaves the open
    // transaction as it was, for its owner to commit.
    void deletesRefuseATransactionTheyDidNotOpen()
    {
        QFETCH(QString, unit);
        // Each of the three deletes finds a row it could remove, so a refusal cannot be confused
        // with a delete that had nothing to do.
        QVERIFY(mFile->exec(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES ('1');"
                                           "INSERT INTO a_personen (prs_id, ges_id) VALUES ('1', '1');"
                                           "UPDATE a_betrieb SET b_name = 'Muster SA';")));
        testing::RecordingMessages messages;
        app().BeginTransaction();
        // The owner's own pending work: row '2' has to survive the refusal and be stored by the
        // owner's commit, which gives "1,2" at the end.
        QVERIFY(app().mDB->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES ('2')")));
        bool deleted = true;
        if (unit == QLatin1String("delete"))
            deleted = app().fctDeleteGesuch(QStringLiteral("1"));
        else if (unit == QLatin1String("delete members"))
            deleted = app().fctDeleteGesPersonen(QStringLiteral("1"));
        else
            deleted = app().fctDeleteBetrieb();
        QVERIFY(!deleted);
        QCOMPARE(messages.shown, QStringList{QStringLiteral("Datenbankfehler:") + testing::kForeignTransactionWords});
        QVERIFY(app().mDB->inTransaction());
        // A depth of 1 shows that the refused delete neither closed the owner's transaction nor
        // left a nested level behind.
        QCOMPARE(app().mDB->transactionDepth(), 1);

        app().EndTransaction();
        // Still the one message from the refusal, so the owner's commit went through without an
        // error.
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(!app().mDB->inTransaction());
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT group_concat(ges_id) FROM a_gesuch")), QStringLiteral("1,2"));
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT count(*) FROM a_personen")), QStringLiteral("1"));
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT group_concat(b_name) FROM a_betrieb")), QStringLiteral("Muster SA"));
    }

    void rowsAreFoundByTheirIdInEveryKeyType_data() { testing::addKeyTypeRows(); }

    // An application and a family member are found by their id as text or
    // as a number, whatever type the file declares for its keys: fetched,
    // written and deleted, with none of the rows of ids sharing its digits.
    void rowsAreFoundByTheirIdInEveryKeyType()
    {
        QFETCH(int, keys);
        QFETCH(int, storedKeys);
        testing::TempDatabase file{testing::Keys(keys)};
        QVERIFY(file.isValid());
        // Writes an id as the SQL literal that fits the stored type under test, so the same INSERT
        // can fill text and number keys. The placeholders below must stay unquoted for that
        // reason.
        auto key = [storedKeys](const char *id) { return testing::keyLiteral(testing::StoredKeys(storedKeys), id); };
        // The ids 1, 112 and 120 share digits with 12, so matching by part of the text would hit a
        // wrong row. Member 5 belongs to application 12, because %2 is used for both.
        QVERIFY(file.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_art, a_name) VALUES (%1, 'A2', 'Uno'), "
                                         "(%2, 'A2', 'Dodici'), (%3, 'A2', 'Centododici'), (%4, 'A2', 'Centoventi');"
                                         "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name) VALUES (%5, 1, %2, 'Figlio')")
                              .arg(key("1"), key("12"), key("112"), key("120"), key("5"))));
        testing::RecordingMessages messages;
        // Moves the application object from the file init made to this one; the helpers called
        // below then work on the key type under test.
        testing::startWith(app(), file.path());
        QVERIFY(!app().quitRequested());

        auto application = app().GetGesuchById(QStringLiteral("12"));
        QCOMPARE(application->rowCount(), 1);
        QCOMPARE(application->field(QStringLiteral("a_name")), QStringLiteral("Dodici"));
        QCOMPARE(app().GetPersonById(QStringLiteral("5"))->field(QStringLiteral("p_name")), QStringLiteral("Figlio"));
        // "012" is no number's text: in a numeric column, where the key 12
        // is a number, it finds nothing, and where a text key "012" might
        // be, none is.
        QVERIFY(!app().GetGesuchById(QStringLiteral("012"))->hasRow());

        // The store writes through the application object's own connection, so fetch, update and
        // delete are all tried on the same one.
        const SaveResult updated = ApplicationStore(app().mDB.get())
                                       .updateApplication(QStringLiteral("12"), {{QStringLiteral("a_vname"), QStringLiteral("Nuovo")}});
        QVERIFY2(updated.ok, qPrintable(updated.errorText));
        // ifnull is needed because a name joined with NULL is NULL, and group_concat leaves NULLs
        // out: the untouched rows would vanish from the list. The inner SELECT fixes their order.
        QCOMPARE(file.queryText(QStringLiteral("SELECT group_concat(a_name || ':' || ifnull(a_vname, '-')) FROM "
                                               "(SELECT a_name, a_vname FROM a_gesuch ORDER BY rowid)")),
                 QStringLiteral("Uno:-,Dodici:Nuovo,Centododici:-,Centoventi:-"));

        QVERIFY(app().fctDeleteGesuch(QStringLiteral("12")));
        QCOMPARE(file.queryText(QStringLiteral("SELECT group_concat(a_name) FROM (SELECT a_name FROM a_gesuch ORDER BY rowid)")),
                 QStringLiteral("Uno,Centododici,Centoventi"));
        QVERIFY(messages.shown.isEmpty());

        // The look-up is a search on the key's index.
        QString plan;
        // The condition comes from keymatch instead of being typed out, so a change there that
        // keeps SQLite from using the index fails here.
        auto explain = app().mDB->prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT a_name FROM a_gesuch WHERE ")
                                          + keymatch::condition(QStringLiteral("ges_id")));
        QVERIFY(explain);
        explain->bind(1, QStringLiteral("12"));
        for (auto steps = explain->select(); steps->hasRow(); steps->moveNext())
            plan += steps->field(QStringLiteral("detail"));
        // The details of all steps are joined into one string, so this also demands that the plan
        // has a single step: a second look-up or a sort would make the text longer.
        QCOMPARE(plan, QStringLiteral("SEARCH a_gesuch USING INDEX a_gesuch_ges_id (ges_id=?)"));
    }

    // An id that is not stored, and a null id, give a result without a row. That is not an error:
    // DBError stays false and nothing is shown, so callers have to ask hasRow.
    void fetchByIdFindsTheRowOrNone()
    {
        QVERIFY(mFile->exec(QStringLiteral(
            "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_bewtyp) VALUES ('5', 'A2', 'Rossi', NULL);"
            "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name) VALUES ('11', '1', '5', 'Bianchi');")));
        testing::RecordingMessages messages;
        auto rs = app().GetGesuchById(QStringLiteral("5"));
        QVERIFY(rs->hasRow());
        // The number of columns is fixed here and for persons below, so a column added to or
        // dropped from either fetch has to be changed here as well.
        QCOMPARE(rs->columnNames().size(), 45);
        QCOMPARE(rs->field(QStringLiteral("a_name")), QStringLiteral("Rossi"));
        QCOMPARE(rs->field(QStringLiteral("a_bewtyp")), QString()); // never written: empty text
        auto person = app().GetPersonById(QStringLiteral("11"));
        QCOMPARE(person->columnNames().size(), 25);
        QCOMPARE(person->field(QStringLiteral("p_name")), QStringLiteral("Bianchi"));
        QVERIFY(!app().GetGesuchById(QStringLiteral("6"))->hasRow());
        QVERIFY(!app().GetGesuchById(QString())->hasRow());
        QVERIFY(!app().GetPersonById(QStringLiteral("12"))->hasRow());
        QVERIFY(!app().DBError());
        QVERIFY(messages.shown.isEmpty());
    }

    // Success means that the delete ran, not that it removed something: the unknown id 77 and a
    // null id both return true and leave the other rows alone. Only a refused delete returns
    // false.
    void deletesRemoveOnlyTheirRows()
    {
        QVERIFY(mFile->exec(QStringLiteral(
            "INSERT INTO a_gesuch (ges_id) VALUES ('1'), ('2');"
            "INSERT INTO a_personen (prs_id, ges_id) VALUES ('1', '1'), ('2', '1'), ('3', '2');")));
        testing::RecordingMessages messages;
        QVERIFY(app().fctDeleteGesPersonen(QStringLiteral("1")));
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT group_concat(prs_id) FROM a_personen")), QStringLiteral("3"));
        QVERIFY(app().fctDeleteGesuch(QStringLiteral("1")));
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT group_concat(ges_id) FROM a_gesuch")), QStringLiteral("2"));
        QVERIFY(app().fctDeleteGesuch(QStringLiteral("77")));
        QVERIFY(app().fctDeleteGesuch(QString()));
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT count(*) FROM a_gesuch")), QStringLiteral("1"));
        QVERIFY(messages.shown.isEmpty());

        // The trigger comes last because it blocks every later delete from a_gesuch in this file.
        QVERIFY(mFile->exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON a_gesuch BEGIN SELECT RAISE(ABORT, 'kept'); END")));
        QVERIFY(!app().fctDeleteGesuch(QStringLiteral("2")));
        QCOMPARE(messages.shown, QStringList{QStringLiteral("Datenbankfehler:kept")});
        QVERIFY(!app().mDB->inTransaction());
    }

    // A commit that fails (another connection still reads the file) is a
    // failed delete: reported, rolled back, the row still there.
    void deleteWhoseCommitFailsIsRolledBack()
    {
        QVERIFY(mFile->exec(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES ('5')")));
        sqlite3 *reader = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(mFile->path()).constData(), &reader, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        // BEGIN alone takes no lock. The SELECT takes the read lock, and the open transaction
        // keeps it until the COMMIT below.
        QCOMPARE(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM a_gesuch;", nullptr, nullptr, nullptr), SQLITE_OK);

        testing::RecordingMessages messages;
        QVERIFY(!app().fctDeleteGesuch(QStringLiteral("5")));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown.first().startsWith(QStringLiteral("Datenbankfehler:")));
        QVERIFY(!app().mDB->inTransaction());

        // The reader lets go only after the failed delete has been checked; then the row is
        // counted to show that the rollback kept it.
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(reader);
        QCOMPARE(mFile->queryText(QStringLiteral("SELECT count(*) FROM a_gesuch WHERE ges_id = 5")), QStringLiteral("1"));
    }

    // Each case names an id and the members it must find, in order. A label is the stored key, '#'
    // and the person number, so "012#3" is person 3 stored under the key 012.
    void membersAreFoundByOneRuleThroughTheIndex_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("storedAsNumbers");
        QTest::addColumn<QString>("gesId");
        QTest::addColumn<QStringList>("members");
        for (const testing::Keys keys : {testing::Keys::AsNumbers, testing::Keys::AsNumeric, testing::Keys::AsReal,
                                         testing::Keys::AsText, testing::Keys::Undeclared}) {
            const QByteArray type = testing::declaredType(keys).isEmpty() ? QByteArray("no type")
                                                                          : testing::declaredType(keys).toLatin1();
            // A numeric column turns "012" and 12.0 into the key 12; a text
            // column keeps "012" and "12.0" as keys of their own; where
            // nothing is declared, 12.0 is the number 12 and "012" a text.
            const bool numeric = keys == testing::Keys::AsNumbers || keys == testing::Keys::AsNumeric
                                 || keys == testing::Keys::AsReal;
            const bool text = keys == testing::Keys::AsText;
            for (const bool numbers : {false, true}) {
                const char *stored = numbers ? "stored as numbers" : "stored as text";
                auto row = [&](const char *id, const QStringList &members) {
                    QTest::addRow("%s, %s, %s", type.constData(), stored, id)
                        << int(keys) << numbers << QString::fromLatin1(id) << members;
                };
                // In a numeric column five rows share the key 12, so the person number alone
                // orders them: 1, 2, 3, 4, 10. As text, 10 would come before 2.
                const QStringList allOfTwelve{"12#1", "12#2", "012#3", "12.0#4", "12#10"};
                // Ordered by the key, then the person number: the number
                // 12.0 before the texts "12" where nothing converts them.
                row("12", numeric ? allOfTwelve
                                  : text ? QStringList{"12#1", "12#2", "12#10"}
                                         : numbers ? QStringList{"12#1", "12#2", "12.0#4", "12#10"}
                                                   : QStringList{"12.0#4", "12#1", "12#2", "12#10"});
                // The id a real key is listed under.
                row("12.0", numeric ? allOfTwelve
                                    : text || !numbers ? QStringList{"12.0#4"}
                                                       : QStringList{"12#1", "12#2", "12.0#4", "12#10"});
                // Numeric columns stored '012' as the number 12, so its member appears under "12"
                // and the id "012" finds nothing. In the other columns the text key is kept and
                // finds just its own member.
                row("012", numeric ? QStringList{} : QStringList{"012#3"});
                row("1", {"1#1"});
                row("112", {"112#1"});
                row("120", {"120#1"});
                // Nobody has the key 2, though several keys contain the digit. The empty id after
                // it has to find nothing as well.
                row("2", {});
                row("", {});
            }
        }
    }

    // The members of an application are the rows whose key is its id, as
    // text or as a number, whatever type the file declares for the key, and
    // no others: not those of ids sharing its digits. The family window,
    // Save, Delete and the print all take them by this one rule, which
    // reads them, and removes them, through the index on their application
    // id.
    void membersAreFoundByOneRuleThroughTheIndex()
    {
        QFETCH(int, keys);
        QFETCH(bool, storedAsNumbers);
        QFETCH(QString, gesId);
        QFETCH(QStringList, members);
        testing::TempDatabase file{testing::Keys(keys)};
        QVERIFY(file.isValid());
        QString error;
        auto database = db::Database::open(file.path(), &error);
        QVERIFY2(database, qPrintable(error));
        // Stored out of person-number order; "12#10" sorts after "12#2".
        QString rows = QStringLiteral("(5, 10, %1, '12#10'), (1, 2, %1, '12#2'), (2, 1, %1, '12#1'), "
                                      "(3, 1, %2, '1#1'), (4, 1, %3, '112#1'), (6, 1, %4, '120#1'), "
                                      "(7, 1, %5, '21#1'), (8, 3, '012', '012#3'), (9, 4, 12.0, '12.0#4')");
        // Each arg call fills the lowest placeholder left, in all its places: "12" goes into %1
        // three times, "1" into %2, and so on. The list has to keep the order of the placeholders.
        // The keys '012' and 12.0 are written out and stay the same in both ways of storing.
        for (const char *key : {"12", "1", "112", "120", "21"})
            rows = rows.arg(storedAsNumbers ? QString::fromLatin1(key) : QStringLiteral("'%1'").arg(key));
        QVERIFY(database->execute(QStringLiteral("INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_vname) VALUES ")
                                  + rows));
        const testing::Keys declared = testing::Keys(keys);
        // Makes sure the file really holds the storage class this case is about; otherwise the
        // column's type could convert the keys and the case would test something else. Person 2 is
        // one of the rows with key 12.
        QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT typeof(ges_id) FROM a_personen WHERE prs_id = 2")),
                 testing::storageClass(declared, storedAsNumbers ? testing::StoredKeys::AsIntegers
                                                                 : testing::StoredKeys::AsText));
        QStringList all;
        for (auto everyRow = database->prepare(QStringLiteral("SELECT p_vname FROM a_personen ORDER BY prs_id"))->select();
             everyRow->hasRow(); everyRow->moveNext())
            all << everyRow->field(QStringLiteral("p_vname"));

        // Reading and removing are both checked before any row goes: EXPLAIN QUERY PLAN only
        // describes the delete and does not run it.
        for (const QString &statement : {familymembers::selectStatement(), familymembers::deleteStatement()}) {
            QStringList plan;
            auto explain = database->prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement);
            QVERIFY(explain);
            explain->bind(1, gesId);
            for (auto steps = explain->select(); steps->hasRow(); steps->moveNext())
                plan << steps->field(QStringLiteral("detail"));
            // A search on the index, not a scan of it in its order.
            QVERIFY2(plan.contains(QLatin1String("SEARCH a_personen USING INDEX a_personen_ges_id (ges_id=?)")),
                     qPrintable(statement + QLatin1Char('\n') + plan.join(QLatin1Char('\n'))));
        }

        auto select = database->prepare(familymembers::selectStatement());
        QVERIFY(select);
        select->bind(1, gesId);
        QStringList found;
        for (auto member = select->select(); member->hasRow(); member->moveNext())
            found << member->field(QStringLiteral("p_vname"));
        // Lists are compared with their order, so this checks the sorting of the select statement
        // along with the rows it finds.
        QCOMPARE(found, members);

        // The removal takes the same rows, and only those.
        QVERIFY(database->execute(familymembers::deleteStatement(), {gesId}));
        QStringList kept;
        for (auto left = database->prepare(QStringLiteral("SELECT p_vname FROM a_personen ORDER BY prs_id"))->select();
             left->hasRow(); left->moveNext())
            kept << left->field(QStringLiteral("p_vname"));
        // What should be left is worked out from the list read before the delete, less the
        // expected members. The labels are unique, so removeOne takes the right one, and the order
        // by prs_id stays.
        QStringList expectedKept = all;
        for (const QString &member : members)
            expectedKept.removeOne(member);
        QCOMPARE(kept, expectedKept);
    }

    // Delete's removal of the members of an application by the application
    // object, in a file whose keys have no type and are stored as numbers.
    void deletingTheMembersOfAnApplication()
    {
        testing::TempDatabase file(testing::Keys::Undeclared);
        // With no declared type, 12 and '12' stay a number and a text. Members a and b must both
        // go for the id "12", while 112, 1 and 120 keep theirs.
        QVERIFY(file.exec(QStringLiteral("INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_vname) VALUES "
                                         "(1, 1, 12, 'a'), (2, 2, '12', 'b'), (3, 1, 112, 'c'), (4, 1, 1, 'd'), "
                                         "(5, 1, 120, 'e')")));
        testing::RecordingMessages messages;
        testing::startWith(app(), file.path());
        QVERIFY(app().fctDeleteGesPersonen(QStringLiteral("12")));
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(file.rows(QStringLiteral("SELECT p_vname FROM a_personen ORDER BY prs_id")),
                 (QStringList{"c", "d", "e"}));
        // Closes the connection while the file of this test still exists; the file object goes
        // when the function ends.
        app().mDB.reset();
    }

    void defaultEmployerIsFetched()
    {
        // There is no WHERE and no INSERT: the test relies on the fresh file already holding the
        // employer row.
        QVERIFY(mFile->exec(QStringLiteral("UPDATE a_betrieb SET b_name = 'Muster SA', b_vperson = 'Rossi'")));
        auto rs = app().fctGetBetrieb();
        QVERIFY(rs->hasRow());
        QCOMPARE(rs->columnNames(), (QStringList{"b_nr", "b_name", "b_vperson", "b_adresse", "b_plz_ort", "b_tel", "b_email"}));
        QCOMPARE(rs->field(QStringLiteral("b_name")), QStringLiteral("Muster SA"));
        // After the delete a fetch still returns a result, only without a row, so callers check
        // hasRow here too.
        QVERIFY(app().fctDeleteBetrieb());
        QVERIFY(!app().fctGetBetrieb()->hasRow());
    }
};

TALVO_TEST_MAIN(HelpersTest)
#include "test_helpers.moc"

// The store of applications on real database files: family saves as whole
// units (new, unchanged, changed, copied), faults at every step leaving the
// file as it was, another program holding the file, and the id draw on a
// file whose keys are declared as text.

#include "core/ApplicationStore.h"
#include "core/db/Database.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QStandardPaths>

#include <limits>
#include <memory>

using testing::familyRow;

namespace {

// Ends the whole test program when the file cannot be opened, so callers use the result without a
// null check. Every call opens a connection of its own, which lets a test play a second program on
// the same file.
std::unique_ptr<db::Database> openConnection(const testing::TempDatabase &file)
{
    QString error;
    auto database = db::Database::open(file.path(), &error);
    if (!database)
        qFatal("cannot open the test database: %s", qPrintable(error));
    database->setBusyTimeout(50); // the lock tests need not wait long
    return database;
}

QString member(const QString &name, int nr)
{
    // For "Rossi" and 2 this gives "Rossi#2", so a stored p_vname tells which member of which list
    // was written.
    return name + QLatin1Char('#') + QString::number(nr);
}

FamilyMember familyMember(const QString &prsId, const QString &name, int nr)
{
    // An empty prsId stands for a member that has no id yet. p_verhaeltnis has to stay the last
    // column: membersWithOtherColumnsKeepTheirValues drops it with removeLast().
    return {prsId,
            {{QStringLiteral("p_name"), name},
             {QStringLiteral("p_vname"), member(name, nr)},
             {QStringLiteral("prs_nr"), QString::number(nr)},
             {QStringLiteral("p_verhaeltnis"), QStringLiteral("K")}}};
}

// Members without ids, numbered from 1. A count of 0 gives an empty list.
QVector<FamilyMember> familyOf(int count, const QString &name = QStringLiteral("Rossi"))
{
    QVector<FamilyMember> members;
    for (int nr = 1; nr <= count; ++nr)
        members.append(familyMember(QString(), name, nr));
    return members;
}

// Everything the file holds that a save may touch, as one text.
QString contents(db::Database &database)
{
    // The fixed sort order makes two snapshots comparable as plain text. Only the columns named
    // here are compared, so a column a new test depends on has to be added.
    return testing::rowsText(
        database,
        {"SELECT ges_id, a_art, a_name, a_vname, f_auf_adresse1, f_alle_kinder, b_name FROM a_gesuch ORDER BY ges_id",
         "SELECT prs_id, prs_nr, ges_id, p_name, p_vname, p_verhaeltnis FROM a_personen ORDER BY prs_id",
         "SELECT id, num_val FROM a_ini ORDER BY id"});
}

QString counters(db::Database &database)
{
    // Row 3 of a_ini is the application counter and row 4 the person counter. The sorted inner
    // SELECT puts the application first: "2/4" means 2 applications and 4 persons drawn.
    return testing::queryText(database, QStringLiteral("SELECT group_concat(num_val, '/') FROM (SELECT num_val FROM a_ini "
                                        "WHERE id IN (3, 4) ORDER BY id)"));
}

// The members of an application as "prs_id:prs_nr:p_vname", in person-number order.
QStringList storedMembers(db::Database &database, const QString &gesId)
{
    // The CAST sorts by number even where prs_nr is held as text, where "10" would come before
    // "2".
    auto statement = database.prepare(QStringLiteral(
        "SELECT prs_id, prs_nr, p_vname, ges_id FROM a_personen WHERE ges_id = ? ORDER BY CAST(prs_nr AS INTEGER)"));
    statement->bind(1, gesId);
    QStringList members;
    for (auto rows = statement->select(); rows->hasRow(); rows->moveNext())
        members.append(rows->field(QStringLiteral("prs_id")) + QLatin1Char(':') + rows->field(QStringLiteral("prs_nr"))
                       + QLatin1Char(':') + rows->field(QStringLiteral("p_vname")));
    return members;
}

void expectNoUnitOpen(db::Database &database)
{
    // A failing QVERIFY or QCOMPARE returns from this helper alone: the test is marked as failed,
    // but the caller runs on.
    QVERIFY(!database.inTransaction());
    QCOMPARE(database.transactionDepth(), 0);
}

} // namespace

// Each test works on a TempDatabase of its own, so no test depends on rows or counters another one
// left. A slot ending in _data fills the table for the slot of the same name, which then runs once
// for each row.
class TestApplicationStore : public QObject {
    Q_OBJECT
private slots:
    void familySaves_data();
    void familySaves();
    void keptPersonIdCountsForTheLaterDraws();
    void updateWritesOnlyTheGivenColumns();
    void updateOfAMissingApplicationFails();
    void copiedPersonIdsAreNotTakenOver();
    void membersWithOtherColumnsKeepTheirValues();
    void deleteRemovesTheApplicationWithItsMembers();
    void faultLeavesTheFileAsItWas_data();
    void faultLeavesTheFileAsItWas();
    void lockedFileFailsAndLetsGo_data();
    void lockedFileFailsAndLetsGo();
    void lockHeldByAnotherProcess();
    void guardRollsBackUnlessCommitted();
    void idDrawComparesTextKeysAsNumbers();
    void idDrawSeesStrayKeysBesideNumbers();
    void idDrawOfAUnitGivesTheIdsOfDrawsOneByOne_data();
    void idDrawOfAUnitGivesTheIdsOfDrawsOneByOne();
};

// ---------------------------------------------------------------- saves

void TestApplicationStore::familySaves_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("members");
    QTest::addColumn<QStringList>("expectedMembers"); // prs_id:prs_nr:p_vname of the saved application
    QTest::addColumn<QString>("expectedCounters");    // application / person counter afterwards

    // Before each save the file holds application 1 of "Bianchi" with three
    // members, person ids 1 to 3 (counters 1 / 3).
    QTest::newRow("new, one member") << "new" << 1 << QStringList{"4:1:Rossi#1"} << "2/4";
    QStringList eight;
    // Persons 1 to 3 are taken by Bianchi, so member nr gets id nr + 3: "4:1:Rossi#1" up to
    // "11:8:Rossi#8". The second arg() fills both places marked %2.
    for (int nr = 1; nr <= 8; ++nr)
        eight.append(QStringLiteral("%1:%2:Rossi#%2").arg(nr + 3).arg(nr));
    // Three persons before and eight new ones bring the person counter to 11.
    QTest::newRow("new, eight members") << "new" << 8 << eight << "2/11";
    QTest::newRow("update without change") << "unchanged" << 3
                                           << QStringList{"1:1:Bianchi#1", "2:2:Bianchi#2", "3:3:Bianchi#3"} << "1/3";
    // Member 2 removed, a member added with the next person number (4):
    // the kept members keep their ids, the new one draws one.
    QTest::newRow("update, removed and added") << "changed" << 3
                                               << QStringList{"1:1:Bianchi#1", "3:3:Bianchi#3", "4:4:Bianchi#4"}
                                               << "1/4";
    // A copy carries the source's person ids; it gets fresh ones.
    QTest::newRow("copy") << "copy" << 3 << QStringList{"4:1:Bianchi#1", "5:2:Bianchi#2", "6:3:Bianchi#3"} << "2/6";
}

// A member that keeps its id stores a key the save did not draw; with the
// counter behind the stored keys, the members drawn after it must still get
// ids above it.
void TestApplicationStore::keptPersonIdCountsForTheLaterDraws()
{
    testing::TempDatabase file;
    auto database = openConnection(file);
    QVERIFY(database->execute(QStringLiteral(
        "INSERT INTO a_gesuch (ges_id, a_art, a_name) VALUES ('5', 'A2', 'Bianchi'), ('12', 'A2', 'Rossi');"
        "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name) VALUES ('1', '1', '5', 'Bianchi'), "
        "('3', '1', '12', 'Rossi');"
        "UPDATE a_ini SET num_val = 0 WHERE id = 4;")));
    // The middle member keeps id 3 and stands between two that need an id, so one draw happens
    // before the kept key is stored and one after it.
    const QVector<FamilyMember> members{familyMember(QString(), QStringLiteral("Rossi"), 1),
                                        familyMember(QStringLiteral("3"), QStringLiteral("Rossi"), 2),
                                        familyMember(QString(), QStringLiteral("Rossi"), 3)};
    const SaveResult saved
        = ApplicationStore(database.get()).saveFamilyApplication(QStringLiteral("12"), familyRow(QStringLiteral("Rossi"), false), members);
    QVERIFY2(saved.ok, qPrintable(saved.errorText));
    // The first draw gives 2: the counter is 0 and the highest other key is person 1 of
    // application 5, as the old row 3 of application 12 no longer counts. Member two then stores 3
    // again, so the last draw has to skip to 4. Counting on from 2 alone would give 3 twice.
    QCOMPARE(saved.prsIds, (QStringList{"2", "3", "4"}));
    QCOMPARE(storedMembers(*database, QStringLiteral("12")), (QStringList{"2:1:Rossi#1", "3:2:Rossi#2", "4:3:Rossi#3"}));
    // The row was inserted without a p_vname, hence nothing after the second colon. Saving
    // application 12 must not touch it.
    QCOMPARE(storedMembers(*database, QStringLiteral("5")), QStringList{"1:1:"});
    // The counter ends at the last id drawn, 4, and not at the number of draws, 2.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT num_val FROM a_ini WHERE id = 4")), QStringLiteral("4"));
}

void TestApplicationStore::familySaves()
{
    QFETCH(QString, action);
    QFETCH(int, members);
    QFETCH(QStringList, expectedMembers);
    QFETCH(QString, expectedCounters);

    testing::TempDatabase file;
    auto database = openConnection(file);
    ApplicationStore store(database.get());
    // Application 1 is the starting point of every row of the table: the update cases save over
    // it, and the other two must leave it alone.
    const SaveResult source
        = store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Bianchi"), true), familyOf(3, QStringLiteral("Bianchi")));
    QVERIFY2(source.ok, qPrintable(source.errorText));
    QCOMPARE(source.gesId, QStringLiteral("1"));
    QCOMPARE(source.prsIds, (QStringList{"1", "2", "3"}));
    // Taken before the save under test, to show further down that a new application or a copy did
    // not change the source.
    const QStringList sourceMembers = storedMembers(*database, source.gesId);

    // The person list as the window holds it after loading application 1.
    QVector<FamilyMember> stored;
    for (int nr = 1; nr <= 3; ++nr)
        stored.append(familyMember(source.prsIds[nr - 1], QStringLiteral("Bianchi"), nr));

    SaveResult saved;
    if (action == QLatin1String("new")) {
        saved = store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Rossi"), true), familyOf(members));
    } else if (action == QLatin1String("unchanged")) {
        saved = store.saveFamilyApplication(source.gesId, familyRow(QStringLiteral("Bianchi"), false), stored);
    } else if (action == QLatin1String("changed")) {
        // Member 2 is left out and a member without an id is added with person number 4, so
        // numbers 1, 3 and 4 remain.
        QVector<FamilyMember> list{stored[0], stored[2], familyMember(QString(), QStringLiteral("Bianchi"), 4)};
        saved = store.saveFamilyApplication(source.gesId, familyRow(QStringLiteral("Bianchi"), false), list);
    } else {
        // An empty ges_id asks for a new application although the members still carry ids 1 to 3.
        // Those ids belong to the source and must be replaced by 4 to 6.
        saved = store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Bianchi"), true), stored);
    }
    QVERIFY2(saved.ok, qPrintable(saved.errorText));
    QVERIFY(saved.errorText.isEmpty());
    expectNoUnitOpen(*database);

    const QStringList actual = storedMembers(*database, saved.gesId);
    QCOMPARE(actual, expectedMembers);
    // The part before the first colon is the person id: "4:1:Rossi#1" gives "4". The ids returned
    // must come in the order of the list handed in, which here is also the order of the person
    // numbers, because the window writes them back by position.
    QStringList returnedIds;
    for (const QString &stored : expectedMembers)
        returnedIds.append(stored.section(QLatin1Char(':'), 0, 0));
    QCOMPARE(saved.prsIds, returnedIds);
    QCOMPARE(counters(*database), expectedCounters);
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_gesuch WHERE ges_id = %1").arg(saved.gesId)),
             QStringLiteral("1"));
    // The update cases hand over a row without the type of the application, so this also shows
    // that an update leaves a_art as it was stored.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT a_art FROM a_gesuch WHERE ges_id = %1").arg(saved.gesId)),
             QStringLiteral("A2"));
    if (action == QLatin1String("new") || action == QLatin1String("copy")) {
        QCOMPARE(saved.gesId, QStringLiteral("2"));
        QCOMPARE(storedMembers(*database, source.gesId), sourceMembers); // the source is untouched
    }
    // Every person id names one row.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) - count(DISTINCT prs_id) FROM a_personen")),
             QStringLiteral("0"));
}

void TestApplicationStore::updateWritesOnlyTheGivenColumns()
{
    testing::TempDatabase file;
    // Written past the store, so the key 7 is in the file while both counters still stand at 0.
    QVERIFY(file.exec(QStringLiteral(
        "INSERT INTO a_gesuch (ges_id, a_art, a_name, b_name, a_bewtyp) VALUES (7, 'B2', 'Old', 'Employer', 'B')")));
    auto database = openConnection(file);
    ApplicationStore store(database.get());
    ColumnValues columns = familyRow(QStringLiteral("New"), false);
    columns.append({QStringLiteral("a_art"), QStringLiteral("A1")}); // never written on update
    const SaveResult saved = store.updateApplication(QStringLiteral("7"), columns);
    QVERIFY2(saved.ok, qPrintable(saved.errorText));
    // b_name and a_bewtyp are not among the columns given and must keep their values, and a_art
    // stays B2 although A1 was handed over. In SQL a NULL in any part would make the whole joined
    // text NULL, so an emptied column shows up too.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT a_art || '|' || a_name || '|' || b_name || '|' || a_bewtyp || '|' || "
                                           "f_auf_adresse1 FROM a_gesuch WHERE ges_id = 7")),
             QStringLiteral("B2|New|Employer|B|via Roma 3"));
    // An update has no id to draw: both counters stay at 0 even though key 7 lies above them.
    QCOMPARE(counters(*database), QStringLiteral("0/0"));
}

void TestApplicationStore::updateOfAMissingApplicationFails()
{
    testing::TempDatabase file;
    auto database = openConnection(file);
    ApplicationStore store(database.get());
    // The fresh file holds no application 5. The snapshot includes a_ini, so a counter moved by
    // the failed save would be noticed as well.
    const QString before = contents(*database);
    const SaveResult saved = store.saveFamilyApplication(QStringLiteral("5"), familyRow(QStringLiteral("X"), false), familyOf(2));
    QVERIFY(!saved.ok);
    QCOMPARE(saved.errorText, QStringLiteral("Das Gesuch 5 ist nicht mehr gespeichert."));
    // The flag lets a caller tell a deleted application from other failures without reading the
    // text of the message.
    QVERIFY(saved.applicationGone);
    QVERIFY(saved.gesId.isEmpty());
    QVERIFY(saved.prsIds.isEmpty());
    QCOMPARE(contents(*database), before); // no members under an application that is not there
    expectNoUnitOpen(*database);
}

void TestApplicationStore::copiedPersonIdsAreNotTakenOver()
{
    // An update whose list still holds person ids of another application
    // (a copy saved before its ids were written back) must not store a
    // second row under those ids.
    testing::TempDatabase file;
    auto database = openConnection(file);
    ApplicationStore store(database.get());
    // This save takes application 1 with persons 1 and 2; the next one takes application 2 without
    // members. The person counter therefore stands at 2.
    const SaveResult source = store.saveFamilyApplication(QString(), familyRow(QStringLiteral("A"), true), familyOf(2));
    const SaveResult copy = store.saveFamilyApplication(QString(), familyRow(QStringLiteral("B"), true), {});
    QVERIFY(source.ok && copy.ok);
    // Ids 1 and 2 are stored under application 1, yet the list is saved under application 2.
    QVector<FamilyMember> list{familyMember(source.prsIds[0], QStringLiteral("B"), 1),
                               familyMember(source.prsIds[1], QStringLiteral("B"), 2)};
    const SaveResult saved = store.saveFamilyApplication(copy.gesId, familyRow(QStringLiteral("B"), false), list);
    QVERIFY2(saved.ok, qPrintable(saved.errorText));
    // Both members get fresh ids above the counter, and the check below shows that persons 1 and 2
    // still belong to the first application under their old names.
    QCOMPARE(saved.prsIds, (QStringList{"3", "4"}));
    QCOMPARE(storedMembers(*database, source.gesId), (QStringList{"1:1:Rossi#1", "2:2:Rossi#2"}));
}

void TestApplicationStore::membersWithOtherColumnsKeepTheirValues()
{
    // The members' rows are written through one statement while their
    // columns stay the same; a member with other columns gets its own.
    testing::TempDatabase file;
    auto database = openConnection(file);
    QVector<FamilyMember> members = familyOf(3);
    // Put in front, the extra column moves the others back by one place. If the first member's
    // statement were used on, the address would be stored as p_name and the name as p_vname.
    members[1].columns.prepend({QStringLiteral("p_email"), QStringLiteral("due@example.org")});
    // One column fewer than the first member: a statement used on would have a placeholder left
    // over, which could still carry the "K" of an earlier row.
    members[2].columns.removeLast(); // no p_verhaeltnis
    const SaveResult saved
        = ApplicationStore(database.get()).saveFamilyApplication(QString(), familyRow(QStringLiteral("R"), true), members);
    QVERIFY2(saved.ok, qPrintable(saved.errorText));
    // A column without a value shows as nothing between the bars: p_email is empty in rows 1 and
    // 3, p_verhaeltnis in row 3.
    QCOMPARE(testing::rowsText(*database, {"SELECT prs_id, prs_nr, p_vname, p_email, p_verhaeltnis FROM a_personen "
                                           "ORDER BY prs_id"}),
             QStringLiteral("1|1|Rossi#1||K\n2|2|Rossi#2|due@example.org|K\n3|3|Rossi#3||\n--"));
}

void TestApplicationStore::deleteRemovesTheApplicationWithItsMembers()
{
    testing::TempDatabase file;
    auto database = openConnection(file);
    ApplicationStore store(database.get());
    const SaveResult first = store.saveFamilyApplication(QString(), familyRow(QStringLiteral("A"), true), familyOf(3));
    const SaveResult second = store.saveFamilyApplication(QString(), familyRow(QStringLiteral("B"), true), familyOf(2));
    QVERIFY(first.ok && second.ok);
    QVERIFY(store.deleteApplication(first.gesId).ok);
    // With a single application left, group_concat gives just its id, so this checks both that the
    // first is gone and that the second is still there.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT group_concat(ges_id) FROM a_gesuch")), second.gesId);
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_personen")), QStringLiteral("2"));
    QVERIFY(store.deleteApplication(QStringLiteral("99")).ok); // nothing to delete is no failure

    // A refused application delete keeps its members too.
    QVERIFY(database->execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE DELETE ON a_gesuch BEGIN SELECT RAISE(ABORT, 'delete refused'); END")));
    // RAISE(ABORT) undoes the one refused statement and leaves the transaction open. That both
    // members are still there afterwards depends on the store rolling back the whole unit.
    const SaveResult refused = store.deleteApplication(second.gesId);
    QVERIFY(!refused.ok);
    QCOMPARE(refused.errorText, QStringLiteral("delete refused"));
    QCOMPARE(storedMembers(*database, second.gesId).size(), 2);
    expectNoUnitOpen(*database);
}

// ---------------------------------------------------------------- faults

void TestApplicationStore::faultLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QString>("action"); // "new" or "update" (of application 1, three members plus one)
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("error");

    // Strikes at the third member, when the application and two members have already been written,
    // so there is something to undo. Adding 0 turns prs_nr into a number before the comparison,
    // whatever type it has.
    const char *const memberInsert
        = "CREATE TRIGGER fault BEFORE INSERT ON a_personen WHEN NEW.prs_nr + 0 = 3 BEGIN SELECT RAISE(ABORT, 'member refused'); END";
    const char *const applicationInsert
        = "CREATE TRIGGER fault BEFORE INSERT ON a_gesuch BEGIN SELECT RAISE(ABORT, 'application refused'); END";
    const char *const applicationUpdate
        = "CREATE TRIGGER fault BEFORE UPDATE ON a_gesuch BEGIN SELECT RAISE(ABORT, 'application refused'); END";
    const char *const memberDelete
        = "CREATE TRIGGER fault BEFORE DELETE ON a_personen BEGIN SELECT RAISE(ABORT, 'delete refused'); END";
    // The condition on row 4 lets the application counter through: a new application draws its own
    // id first and the fault comes with the person ids.
    const char *const personDraw
        = "CREATE TRIGGER fault BEFORE UPDATE ON a_ini WHEN NEW.id = 4 BEGIN SELECT RAISE(ABORT, 'counter refused'); END";
    const char *const dropTrigger = "DROP TRIGGER fault";
    const char *const dropPersonCounter = "DELETE FROM a_ini WHERE id = 4";
    // Puts back 3, the value the counter had after the three members of the first save.
    const char *const restorePersonCounter = "INSERT INTO a_ini (id, num_val) VALUES (4, 3)";

    // These three faults concern the members, and both lists contain a member number 3 and one
    // without an id, so they strike for a new application and for an update alike.
    for (const char *action : {"new", "update"}) {
        const QString a = QString::fromLatin1(action);
        QTest::newRow(qPrintable(a + ", member insert")) << a << memberInsert << dropTrigger << "member refused";
        QTest::newRow(qPrintable(a + ", person id draw")) << a << personDraw << dropTrigger << "counter refused";
        QTest::newRow(qPrintable(a + ", person counter row gone"))
            << a << dropPersonCounter << restorePersonCounter << "id counter row 4 of a_ini is missing";
    }
    // A new application has no stored members to delete.
    QTest::newRow("update, member delete") << "update" << memberDelete << dropTrigger << "delete refused";
    QTest::newRow("new, application insert") << "new" << applicationInsert << dropTrigger << "application refused";
    // The restored value 1 is the id of the one application already stored.
    QTest::newRow("new, application id draw")
        << "new" << "DELETE FROM a_ini WHERE id = 3" << "INSERT INTO a_ini (id, num_val) VALUES (3, 1)"
        << "id counter row 3 of a_ini is missing";
    QTest::newRow("update, application row") << "update" << applicationUpdate << dropTrigger << "application refused";
    // The commit itself: another program reads the file, so the write
    // cannot be finished ("database is locked").
    QTest::newRow("new, commit") << "new" << "reader" << "" << "database is locked";
    // The clear text stays empty because the test ends this fault by closing the reader and not by
    // SQL.
    QTest::newRow("update, commit") << "update" << "reader" << "" << "database is locked";
}

void TestApplicationStore::faultLeavesTheFileAsItWas()
{
    QFETCH(QString, action);
    QFETCH(QString, fault);
    QFETCH(QString, clear);
    QFETCH(QString, error);

    testing::TempDatabase file;
    auto database = openConnection(file);
    ApplicationStore store(database.get());
    const SaveResult stored = store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Bianchi"), true),
                                                          familyOf(3, QStringLiteral("Bianchi")));
    QVERIFY(stored.ok);

    const bool update = action == QLatin1String("update");
    // The update keeps persons 1 to 3 and adds a fourth without an id; without it an update would
    // draw no person id and the counter faults would not strike.
    QVector<FamilyMember> list = update ? QVector<FamilyMember>{familyMember("1", "Bianchi", 1), familyMember("2", "Bianchi", 2),
                                                                familyMember("3", "Bianchi", 3), familyMember({}, "Bianchi", 4)}
                                        : familyOf(4);
    const QString gesId = update ? stored.gesId : QString();
    // The same save is run twice, first against the fault and then after it is cleared, so the
    // second success shows that the failure left nothing behind that stands in its way.
    auto save = [&] { return store.saveFamilyApplication(gesId, familyRow(QStringLiteral("Changed"), !update), list); };

    // Declared out here so that the reader lives, and keeps its lock, until after the failed save.
    std::unique_ptr<db::Database> reader;
    if (fault == QLatin1String("reader")) {
        reader = openConnection(file);
        QVERIFY(reader->beginTransaction());
        // It is the SELECT that takes the shared lock on the file. The open transaction keeps it
        // after the temporary statement is gone; a writer can then still prepare its changes, but
        // not finish the commit.
        QVERIFY(reader->prepare(QStringLiteral("SELECT count(*) FROM a_gesuch"))->select()->isValid());
    } else {
        QVERIFY(database->execute(fault));
    }
    // Taken only after the fault is in place, because two of the faults delete a row of a_ini,
    // which is part of the snapshot.
    const QString before = contents(*database);

    const SaveResult failed = save();
    QVERIFY(!failed.ok);
    QCOMPARE(failed.errorText, error);
    // A failed save hands back no ids, not even those it had drawn: they were undone with the rest
    // and would name rows that do not exist.
    QVERIFY(failed.gesId.isEmpty());
    QVERIFY(failed.prsIds.isEmpty());
    expectNoUnitOpen(*database);
    // The connection still tells what went wrong, for DBError.
    QVERIFY(database->error());
    // The rollback comes after the failed statement, and a successful rollback must not wipe out
    // the message of the failure.
    QCOMPARE(database->errorMessage(), error);
    QCOMPARE(contents(*database), before);

    // The reader's transaction has to end before the second attempt, or its commit would meet the
    // same lock.
    if (reader) {
        QVERIFY(reader->commit());
        reader.reset();
    } else {
        QVERIFY(database->execute(clear));
    }
    const SaveResult saved = save();
    QVERIFY2(saved.ok, qPrintable(saved.errorText));
    QCOMPARE(storedMembers(*database, saved.gesId).size(), 4);
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT a_name FROM a_gesuch WHERE ges_id = %1").arg(saved.gesId)),
             QStringLiteral("Changed"));
    // The update leaves its own four members; the new application adds four to the three of
    // Bianchi, which makes 7.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_personen")), update ? "4" : "7");
    expectNoUnitOpen(*database);
}

void TestApplicationStore::lockedFileFailsAndLetsGo_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("family save") << "family";
    QTest::newRow("application insert") << "insert";
    QTest::newRow("application update") << "update";
    QTest::newRow("delete") << "delete";
}

void TestApplicationStore::lockedFileFailsAndLetsGo()
{
    // Another copy of the program writes to the file (holds its write lock);
    // this one's save fails, holds nothing, and succeeds once the lock goes.
    QFETCH(QString, operation);
    testing::TempDatabase file;
    // Row 1 is what the update and the delete work on; the two other operations add a row of their
    // own beside it.
    QVERIFY(file.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_art, a_name) VALUES (1, 'A1', 'Old')")));
    auto database = openConnection(file);
    auto otherCopy = openConnection(file);
    ApplicationStore store(database.get());
    // Picks the operation of the current row; a name that matches none of the three tests falls
    // through to the delete. It runs once against the lock and once after it.
    auto attempt = [&] {
        if (operation == QLatin1String("family"))
            return store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Rossi"), true), familyOf(2));
        if (operation == QLatin1String("insert"))
            return store.insertApplication({{QStringLiteral("a_art"), QStringLiteral("B1")}, {QStringLiteral("a_name"), QStringLiteral("Rossi")}});
        if (operation == QLatin1String("update"))
            return store.updateApplication(QStringLiteral("1"), {{QStringLiteral("a_name"), QStringLiteral("Rossi")}});
        return store.deleteApplication(QStringLiteral("1"));
    };

    // BEGIN IMMEDIATE takes the write lock at once, without a write being needed.
    QVERIFY(otherCopy->execute(QStringLiteral("BEGIN IMMEDIATE")));
    const SaveResult failed = attempt();
    QVERIFY(!failed.ok);
    // The error comes after the 50 ms of waiting set in openConnection, which the other copy
    // outlasts as it commits only further down in this same thread.
    QCOMPARE(failed.errorText, QStringLiteral("database is locked"));
    expectNoUnitOpen(*database);
    QVERIFY(otherCopy->execute(QStringLiteral("COMMIT")));

    // Nothing of this connection keeps the file: the other copy can write
    // and finish at once.
    QVERIFY(otherCopy->execute(QStringLiteral("BEGIN IMMEDIATE; UPDATE a_ini SET txt_val_i = 'x' WHERE id = 1; COMMIT")));

    const SaveResult saved = attempt();
    QVERIFY2(saved.ok, qPrintable(saved.errorText));
    // A connection that took no part in the saving sees only what has been committed to the file.
    auto third = openConnection(file);
    if (operation == QLatin1String("delete")) {
        QCOMPARE(testing::queryText(*third, QStringLiteral("SELECT count(*) FROM a_gesuch")), QStringLiteral("0"));
    } else {
        // For the update saved.gesId has to be the 1 that was handed in, for the two inserts the
        // id that was drawn.
        QCOMPARE(testing::queryText(*third, QStringLiteral("SELECT a_name FROM a_gesuch WHERE ges_id = %1").arg(saved.gesId)),
                 QStringLiteral("Rossi"));
        if (operation == QLatin1String("family"))
            QCOMPARE(storedMembers(*third, saved.gesId).size(), 2);
    }
}

void TestApplicationStore::lockHeldByAnotherProcess()
{
    // The sqlite3 shell, a process of its own, holds a write transaction
    // open: a family save here fails at once, leaves the file as it was, and
    // stores everything once the shell has ended its transaction.
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        QSKIP("the sqlite3 shell is not installed");
    testing::TempDatabase file;
    auto database = openConnection(file);
    ApplicationStore store(database.get());
    const QString before = contents(*database);

    QProcess holder;
    // The shell reads its SQL from standard input, so the transaction opened below lasts until
    // this test writes its end or closes the input.
    holder.start(shell, {file.path()});
    QVERIFY(holder.waitForStarted());
    holder.write("BEGIN IMMEDIATE;\n");
    // The shell's output is buffered; a probe that cannot take the write
    // lock tells when the shell holds it.
    auto probe = openConnection(file);
    const auto heldByTheShell = [&] {
        if (!probe->execute(QStringLiteral("BEGIN IMMEDIATE")))
            return true;
        // A probe that did get the lock has to let go at once, or it would itself keep out the
        // shell and the save below.
        probe->execute(QStringLiteral("ROLLBACK"));
        return false;
    };
    // The probe is repeated until it is refused, for ten seconds at most. Saving right after
    // holder.write() could be quicker than the shell and would then succeed.
    QTRY_VERIFY_WITH_TIMEOUT(heldByTheShell(), 10000);

    const SaveResult failed = store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Rossi"), true), familyOf(3));
    QVERIFY(!failed.ok);
    QCOMPARE(failed.errorText, QStringLiteral("database is locked"));
    QVERIFY(failed.gesId.isEmpty());
    expectNoUnitOpen(*database);

    holder.write("ROLLBACK;\n.quit\n");
    holder.closeWriteChannel();
    // Once the process has ended its lock is certainly gone, so the next save cannot fail because
    // the shell is slow.
    QVERIFY(holder.waitForFinished(10000));
    // The shell changed nothing before its ROLLBACK, so a difference here could only come from the
    // failed save.
    QCOMPARE(contents(*database), before);

    const SaveResult saved = store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Rossi"), true), familyOf(3));
    QVERIFY2(saved.ok, qPrintable(saved.errorText));
    auto third = openConnection(file);
    QCOMPARE(storedMembers(*third, saved.gesId).size(), 3);
}

void TestApplicationStore::guardRollsBackUnlessCommitted()
{
    testing::TempDatabase file;
    auto database = openConnection(file);
    {
        // No commit() follows: the end of the block destroys the guard, and that alone has to undo
        // the insert.
        TransactionGuard unit(database.get());
        QVERIFY(unit.isOpen());
        QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES (1)")));
    }
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_gesuch")), QStringLiteral("0"));
    expectNoUnitOpen(*database);

    // Inside a caller's transaction the guard is a level of its own.
    const auto insideCaller = TransactionGuard::Nesting::InsideCaller;
    QVERIFY(database->beginTransaction());
    QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES (2)")));
    {
        // Destroyed without a commit inside the caller's transaction, the guard takes back row 3
        // only. Row 2, written by the caller before it, stays.
        TransactionGuard inner(database.get(), true, insideCaller);
        QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES (3)")));
    }
    // The inner level is closed again and the caller's own is still open.
    QCOMPARE(database->transactionDepth(), 1);
    {
        TransactionGuard inner(database.get(), true, insideCaller);
        QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES (4)")));
        // Committing the inner level keeps row 4 for the caller; it reaches the file with the
        // caller's commit further down.
        QVERIFY(inner.commit());
    }
    // A unit of its own refuses to become part of a transaction it did not
    // open: its work would be stored only with that transaction's commit.
    {
        // Made without the InsideCaller argument while the caller's transaction is open: the guard
        // does not open, and its commit() reports failure and leaves the outer transaction alone.
        TransactionGuard own(database.get());
        QVERIFY(!own.isOpen());
        QCOMPARE(own.errorText(), testing::kForeignTransactionWords);
        QVERIFY(!own.commit());
    }
    // The store's operations open a unit of their own in the same way, so they refuse here too.
    // The depth checked below is still 1: the refusal did not end the caller's transaction.
    const SaveResult refused = ApplicationStore(database.get()).insertApplication({{QStringLiteral("a_art"), QStringLiteral("B1")}});
    QVERIFY(!refused);
    QCOMPARE(refused.errorText, testing::kForeignTransactionWords);
    QCOMPARE(database->transactionDepth(), 1);
    QVERIFY(database->commit());
    // Row 3 went with its uncommitted guard, row 4 was kept by the committed one, and the refused
    // insert left no row.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT group_concat(ges_id) FROM a_gesuch")), QStringLiteral("2,4"));

    // Without a connection the guard stays closed and can still be asked and destroyed; the store
    // answers with an error text in the same case.
    TransactionGuard none(nullptr);
    QVERIFY(!none.isOpen());
    QVERIFY(!none.commit());
    QCOMPARE(ApplicationStore(nullptr).deleteApplication(QStringLiteral("1")).errorText,
             QStringLiteral("keine Verbindung zur Datenbank"));
}

// ---------------------------------------------------------------- id draw

void TestApplicationStore::idDrawComparesTextKeysAsNumbers()
{
    // An office's file may declare its keys as text; stored ids "9" and
    // "10" then sort as "10" < "9", and a counter at 8 must still not give
    // out 10 again.
    testing::TempDatabase file(testing::Keys::AsText);
    QVERIFY(file.isValid());
    QString error;
    auto database = db::Database::open(file.path(), &error);
    QVERIFY(database);
    QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES ('9'), ('10')")));
    QVERIFY(database->execute(QStringLiteral("INSERT INTO a_personen (prs_id, ges_id) VALUES ('99', '9'), ('100', '9')")));
    // Counting on from 8 would give 9, which is stored. Taking the highest key as text would find
    // "9" and give 10, which is stored as well.
    QVERIFY(database->execute(QStringLiteral("UPDATE a_ini SET num_val = 8 WHERE id = 3")));
    // The same trap one digit further: as text "99" is above "100", so a comparison of texts would
    // give out 100 a second time.
    QVERIFY(database->execute(QStringLiteral("UPDATE a_ini SET num_val = 98 WHERE id = 4")));
    // Makes sure that the keys really are held as text. On numeric keys the draws below would be
    // right without any conversion, and the test would show nothing.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT typeof(ges_id) FROM a_gesuch LIMIT 1")), QStringLiteral("text"));

    // The highest key taken as a number is 10, so the draw gives 11; for the persons it is 100,
    // which gives 101.
    QCOMPARE(drawCounterId(*database, IdCounter::Application, &error), qint64(11));
    QCOMPARE(drawCounterId(*database, IdCounter::Person, &error), qint64(101));

    const SaveResult saved = ApplicationStore(database.get())
                                 .saveFamilyApplication(QString(), familyRow(QStringLiteral("R"), true), familyOf(2));
    QVERIFY2(saved.ok, qPrintable(saved.errorText));
    // No row was stored under 11 or 101, but the two draws moved the counters there, so the save
    // goes on with 12 and with 102 and 103.
    QCOMPARE(saved.gesId, QStringLiteral("12"));
    QCOMPARE(saved.prsIds, (QStringList{"102", "103"}));
}

void TestApplicationStore::idDrawSeesStrayKeysBesideNumbers()
{
    // A file of ours whose integer keys were written by another program:
    // a key kept as text because it is not a plain number, and a fraction.
    testing::TempDatabase file;
    auto database = openConnection(file);
    // 5.5 cannot be turned into an integer without loss, so SQLite keeps it as a fraction even in
    // an integer column. It lies between the other keys in the insert order, so it is not found by
    // looking at the last row.
    QVERIFY(database->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES (3), (5.5), (4)")));
    QVERIFY(database->execute(QStringLiteral("INSERT INTO a_personen (prs_id) VALUES (7), ('150x'), (20)")));
    // Shows that the column did keep the stray key as text, which the draw below is about.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT typeof(prs_id) FROM a_personen WHERE prs_id = '150x'")),
             QStringLiteral("text"));
    QString error;
    // The highest key is 5.5, and the next whole number above it is 6.
    QCOMPARE(drawCounterId(*database, IdCounter::Application, &error), qint64(6));
    // "150x" counts with its leading number 150, which gives 151, although SQLite sorts a text
    // above every number and 20 is the highest real number.
    QCOMPARE(drawCounterId(*database, IdCounter::Person, &error), qint64(151));
    QVERIFY(database->execute(QStringLiteral("DELETE FROM a_personen WHERE prs_id = '150x'")));
    QCOMPARE(drawCounterId(*database, IdCounter::Person, &error), qint64(152)); // the counter went on
    QVERIFY(database->execute(QStringLiteral("UPDATE a_ini SET num_val = 0 WHERE id = 4")));
    // With the counter set back to 0 and the stray key gone, the highest key left is 20.
    QCOMPARE(drawCounterId(*database, IdCounter::Person, &error), qint64(21));
}

void TestApplicationStore::idDrawOfAUnitGivesTheIdsOfDrawsOneByOne_data()
{
    QTest::addColumn<bool>("textKeys");
    QTest::addColumn<QString>("state");      // SQL run on the fresh file first
    QTest::addColumn<QStringList>("steps");  // "draw": an id drawn and stored under; a number: a key stored
    QTest::addColumn<QString>("expected");   // the ids drawn, then the counter

    // Three draws in a row show that the ids go on without gaps, not only that the first one is
    // right.
    const QStringList threeDraws{"draw", "draw", "draw"};
    // Each text ends in a semicolon, so that keys and counter can be joined to one script.
    const QString keys = QStringLiteral("INSERT INTO a_personen (prs_id) VALUES %1;");
    const QString counter = QStringLiteral("UPDATE a_ini SET num_val = %1 WHERE id = 4;");
    // The expected text is the drawn ids separated by spaces, then "/" and the value of the
    // counter: three draws from 0 give "1 2 3 / 3".
    QTest::newRow("fresh file") << false << QString() << threeDraws << "1 2 3 / 3";
    // The counter, 40, is above the highest key, 7, so the draws go on from 40 and the keys play
    // no part.
    QTest::newRow("counter ahead of the keys") << false << keys.arg("(3), (7)") + counter.arg(40) << threeDraws
                                               << "41 42 43 / 43";
    // Here the highest key, 8, is above the counter, 2. The first draw gives 9 and brings the
    // counter along.
    QTest::newRow("counter behind the keys") << false << keys.arg("(3), (8)") + counter.arg(2) << threeDraws
                                             << "9 10 11 / 11";
    // A counter below 0 is taken as 0: counting on from -7 would give -6, while ids start at 1.
    QTest::newRow("counter below 0") << false << counter.arg(-7) << threeDraws << "1 2 3 / 3";
    QTest::newRow("counter and keys below 0") << false << keys.arg("(-3)") + counter.arg(-7) << threeDraws
                                              << "1 2 3 / 3";
    // The stray key counts as 150, so the first id is 151, far above the plain number 20.
    QTest::newRow("stray text key") << false << keys.arg("(7), ('150x'), (20)") << threeDraws << "151 152 153 / 153";
    // The highest of the three as a number is 100, as a text it would be "99".
    QTest::newRow("keys declared as text") << true << keys.arg("('99'), ('100'), ('9')") + counter.arg(8) << threeDraws
                                           << "101 102 103 / 103";
    // Keys stored between the draws (members that keep their ids) count
    // for the draws after them.
    QTest::newRow("keys stored between draws")
        << false << keys.arg("(5)") + counter.arg(2) << QStringList{"12", "draw", "30", "draw", "4", "draw"}
        << "13 31 32 / 32";
    // The first draw gives 51. Storing the lower key 3 must not pull the count down, so the second
    // gives 52.
    QTest::newRow("keys below the counter stored between draws")
        << false << counter.arg(50) << QStringList{"draw", "3", "draw"} << "51 52 / 52";
    // Storing a key is no draw: the counter stays at 9 although 60 is now in the table, and no id
    // stands before the slash.
    QTest::newRow("no draw") << false << counter.arg(9) << QStringList{"60"} << "/ 9";
    // No id is left above the top of the 64-bit range: the draw fails and
    // the counter stays.
    const QString noneLeft = QStringLiteral("Es ist keine Personennummer mehr frei: die höchste Nummer ist vergeben.");
    // The counter already holds the highest signed 64-bit number. Adding 1 would overflow, so the
    // draw has to fail before it counts on, and the counter keeps its value.
    QTest::newRow("counter at the top of its range")
        << false << counter.arg(std::numeric_limits<qint64>::max()) << QStringList{"draw"}
        << noneLeft + QStringLiteral(" / 9223372036854775807");
    // Here the counter is at 0 and the key blocks the draw. The failed draw must not raise the
    // counter to that key either.
    QTest::newRow("key at the top of its range")
        << false << keys.arg(QStringLiteral("(%1)").arg(std::numeric_limits<qint64>::max())) << QStringList{"draw"} << noneLeft + QStringLiteral(" / 0");
    // Twenty digits do not fit into 64 bits. The text key has to count as past the top and not as
    // some smaller number that would let the draw succeed.
    QTest::newRow("text key past the top of its range")
        << true << keys.arg("('99999999999999999999')") << QStringList{"draw"} << noneLeft + QStringLiteral(" / 0");
}

void TestApplicationStore::idDrawOfAUnitGivesTheIdsOfDrawsOneByOne()
{
    QFETCH(bool, textKeys);
    QFETCH(QString, state);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    testing::TempDatabase file(textKeys ? testing::Keys::AsText : testing::Keys::AsNumbers);
    QVERIFY(file.isValid());
    QString error;
    auto database = db::Database::open(file.path(), &error);
    QVERIFY2(database, qPrintable(error));
    // An empty state means the fresh file is used as it is, with both counters at 0.
    QVERIFY(state.isEmpty() || database->execute(state));

    // Each way in a transaction of its own, undone afterwards.
    auto drawn = [&](bool oneByOne) {
        QStringList ids;
        // One IdDraw serves the whole run of steps. The other way leaves it unused and calls
        // drawCounterId anew for each id, which gives the result the unit is measured against.
        IdDraw unit(*database, IdCounter::Person);
        if (!database->beginTransaction())
            return QStringLiteral("begin failed");
        // For the row with the steps 12, draw, 30, draw, 4, draw the stored 12 leads to 13 and the
        // stored 30 to 31; the 4 lies below and changes nothing, so 32 follows.
        for (const QString &step : steps) {
            QString key = step;
            if (step == QLatin1String("draw")) {
                // Both ways report failure as 0, which cannot be a drawn id as those start at 1.
                // The error text then takes the place of the id in the result and no row is
                // stored.
                const qint64 id = oneByOne ? drawCounterId(*database, IdCounter::Person, &error) : unit.next(&error);
                if (id == 0) {
                    ids << error;
                    continue;
                }
                key = QString::number(id);
                ids << key;
            } else if (!oneByOne) {
                // The unit did not give out this key itself, so it has to be told that one was
                // stored; otherwise a higher key such as the 30 in the table above could be missed
                // by its next draw.
                unit.keyStoredElsewhere();
            }
            // Drawn ids are stored as well, as a save would do, so the next draw meets them as
            // keys in the table.
            if (!database->execute(QStringLiteral("INSERT INTO a_personen (prs_id) VALUES (?)"), {key}))
                ids << database->errorMessage();
        }
        // Closes the unit before the counter is read below, so that the value compared is the one
        // a save would leave.
        if (!oneByOne && !unit.finish(&error))
            ids << error;
        // Read inside the transaction, since the rollback that follows takes the counter back to
        // its starting value.
        ids << QStringLiteral("/") << testing::queryText(*database, QStringLiteral("SELECT num_val FROM a_ini WHERE id = 4"));
        // Undoes keys and counter alike, so the second way starts from the same file as the first.
        database->rollback();
        return ids.join(QLatin1Char(' '));
    };
    // Each way is compared with the written expectation and not just with the other, so a mistake
    // both share is noticed too.
    QCOMPARE(drawn(true), expected);
    QCOMPARE(drawn(false), expected);
}

// The test class is declared in this .cpp file, so its moc output is included right below; without
// it the slots could not be found and run.
TALVO_TEST_MAIN(TestApplicationStore)
#include "test_application_store.moc"

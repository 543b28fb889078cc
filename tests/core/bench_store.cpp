// Timings of saving a family application of eight members through the
// store on a real file, a new one and one saved again without change, each
// beside the same writes done through the sqlite3 C API alone on the same
// file: one BEGIN IMMEDIATE, the rows written, COMMIT.
// Run by "make bench", never by "make test". Every figure is a "figure:" line.

#include "core/ApplicationStore.h"
#include "core/db/Database.h"
#include "tests/support/BenchTiming.h"
#include "tests/support/LargeOfficeFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// Rounds handed to benchtiming::compare. The row count checked at the end of
// BenchStore::familyOfEight holds only if compare calls each of its two timed lambdas exactly this
// many times, with no extra warm-up call.
constexpr int kRuns = 50;
// The texts "9 inserts" and "8 inserts" passed to report() are written out by hand and have to
// change together with this number.
constexpr int kMembers = 8;

// The 23 columns a member carries in its own list. prs_id and ges_id are left out: insertMembers
// adds them, which makes 25 placeholders for one row of a_personen.
const char *const kMemberColumns[] = {
    "prs_nr",      "p_name",     "p_vname",     "p_geb_datum", "p_gebort",  "p_gebland",  "p_konfession",
    "p_sex",       "p_zstand",   "p_vorstrafe", "p_name_m",    "p_vname_m", "p_name_v",   "p_vname_v",
    "p_staat",     "p_visum",    "p_pass_id",   "p_einreise",  "p_einreise_dat", "p_verhaeltnis",
    "p_verhaeltnis_anders", "p_pass_id_dat", "p_email",
};

// The columns as the family window hands them over, with values of the
// lengths such an application has.
ColumnValues applicationColumns(bool insert)
{
    ColumnValues columns;
    // a_art belongs to a new row alone, so an insert carries 11 columns and a repeated save 10.
    // The other values are constants, which is what makes the repeated save one "without change".
    if (insert)
        columns.append({QStringLiteral("a_art"), QStringLiteral("A2")});
    columns += ColumnValues{{QStringLiteral("a_name"), QStringLiteral("Rossi")},
                            {QStringLiteral("a_vname"), QStringLiteral("Giuseppe")},
                            {QStringLiteral("a_geb_datum"), QStringLiteral("12.03.1981")},
                            {QStringLiteral("a_adresse"), QStringLiteral("via Cantonale 12")},
                            {QStringLiteral("a_plz_ort"), QStringLiteral("6500 Bellinzona")},
                            {QStringLiteral("a_zar_zemis"), QStringLiteral("123.456.789")},
                            {QStringLiteral("a_email"), QStringLiteral("giuseppe.rossi@example.org")},
                            {QStringLiteral("f_auf_adresse1"), QStringLiteral("via Cantonale 12")},
                            {QStringLiteral("f_auf_adresse2"), QStringLiteral("6500 Bellinzona")},
                            {QStringLiteral("f_alle_kinder"), QStringLiteral("X")}};
    return columns;
}

// With the default empty list the members come back without ids, as new ones. With the ids of an
// earlier save they describe the same eight stored people again.
QVector<FamilyMember> familyOfEight(const QStringList &prsIds = {})
{
    QVector<FamilyMember> members;
    for (int nr = 1; nr <= kMembers; ++nr) {
        // QStringList::value gives an empty string for an index past the end, so an empty or short
        // prsIds needs no check here.
        FamilyMember member{prsIds.value(nr - 1), {}};
        for (const char *column : kMemberColumns) {
            const QString name = QString::fromLatin1(column);
            // prs_nr has to be a plain number, the rest only needs some text: member 3 gets "3"
            // for prs_nr and "p_name 3" for p_name. The same call gives the same values again.
            member.columns.append(
                {name, name == QLatin1String("prs_nr") ? QString::number(nr) : QStringLiteral("%1 %2").arg(name).arg(nr)});
        }
        members.append(member);
    }
    return members;
}

// The rows the store writes, through the C API alone on a connection of its
// own. Its ids are negative, out of the way of the ids the store draws.
class BareWrites {
public:
    explicit BareWrites(const QString &path)
    {
        // Without SQLITE_OPEN_CREATE a missing file is not created, so the database has to exist
        // before a BareWrites is built on it.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &mDb, SQLITE_OPEN_READWRITE, nullptr);
        // The store's connection stays open on the same file; a lock it still holds is waited for
        // up to two seconds instead of failing the write at once.
        sqlite3_busy_timeout(mDb, 2000);
    }
    ~BareWrites() { sqlite3_close_v2(mDb); }

    // A new application: BEGIN IMMEDIATE, its row and its members, COMMIT.
    bool insert()
    {
        // Application and members draw from one countdown. The first insert takes -1 for the
        // application and -2 to -9 for the members, the next one starts at -10.
        const qint64 gesId = --mLastId;
        // The && chain is the order of the statements: the first one that fails makes the result
        // false and the later ones are not run, COMMIT included. The empty list tells
        // insertMembers to draw ids.
        return exec("BEGIN IMMEDIATE TRANSACTION") && insertRow("a_gesuch", QString::number(gesId))
            && insertMembers(QString::number(gesId), {}) && exec("COMMIT");
    }

    // A stored one saved again as it is: its row updated, its members
    // deleted and written again under their ids.
    bool saveAgain(const QString &gesId, const QStringList &prsIds)
    {
        if (!exec("BEGIN IMMEDIATE TRANSACTION"))
            return false;
        const ColumnValues columns = applicationColumns(false);
        QStringList sets;
        for (const auto &column : columns)
            sets.append(QStringLiteral("\"%1\" = ?").arg(column.first));
        sqlite3_stmt *update = prepare(QStringLiteral("UPDATE a_gesuch SET %1 WHERE ges_id = ?").arg(sets.join(", ")));
        // SQLite numbers its placeholders from 1. The ten columns take 1 to 10, and index is left
        // at 11 for the ges_id of the WHERE clause.
        int index = 1;
        for (const auto &column : columns)
            bindText(update, index++, column.second);
        bindText(update, index, gesId);
        sqlite3_stmt *remove = prepare(QStringLiteral("DELETE FROM a_personen WHERE ges_id = ?"));
        bindText(remove, 1, gesId);
        // The old members have to be gone before insertMembers writes them under the same prs_ids,
        // or the rows would stand twice or clash on their key.
        const bool written = stepOnce(update) && stepOnce(remove);
        return written && insertMembers(gesId, prsIds) && exec("COMMIT");
    }

    // The number of statements one insert runs.
    static int insertStatements() { return 1 + 1 + kMembers + 1; }

private:
    bool exec(const char *sql) { return sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    sqlite3_stmt *prepare(const QString &sql)
    {
        // Stays null when the SQL cannot be prepared; stepOnce and insertMembers take a null
        // statement as a failed write.
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(mDb, sql.toUtf8().constData(), -1, &statement, nullptr);
        return statement;
    }

    static void bindText(sqlite3_stmt *statement, int index, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which is needed because utf8 is
        // destroyed on return. Numbers and ids are bound as text too, so what is stored follows
        // from the affinity of the column.
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }

    // Runs and finalizes.
    static bool stepOnce(sqlite3_stmt *statement)
    {
        // SQLITE_DONE tells that the statement ran to its end, not that a row was hit: an UPDATE
        // whose WHERE matches nothing gives true as well.
        const bool done = statement && sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
        return done;
    }

    static QString insertSql(const char *table, const ColumnValues &columns)
    {
        QStringList names;
        QStringList marks;
        for (const auto &column : columns) {
            names.append(QLatin1Char('"') + column.first + QLatin1Char('"'));
            marks.append(QStringLiteral("?"));
        }
        // For a_art and a_name this gives INSERT INTO "a_gesuch" ("a_art", "a_name") VALUES (?,
        // ?). The placeholders follow the order of columns, so the values must be bound in that
        // same order.
        return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
            .arg(QLatin1String(table), names.join(", "), marks.join(", "));
    }

    bool insertRow(const char *table, const QString &gesId)
    {
        ColumnValues columns{{QStringLiteral("ges_id"), gesId}};
        columns += applicationColumns(true);
        sqlite3_stmt *statement = prepare(insertSql(table, columns));
        for (int i = 0; i < columns.size(); ++i)
            bindText(statement, i + 1, columns[i].second);
        return stepOnce(statement);
    }

    // One prepared statement for all members, as the rows are alike.
    bool insertMembers(const QString &gesId, const QStringList &prsIds)
    {
        // Built inside the timed call on purpose of like against like: the lambda that saves
        // through the store builds its list there too.
        const QVector<FamilyMember> members = familyOfEight();
        ColumnValues columns = members.first().columns;
        // Only the names matter here, for the SQL. The empty prs_id is a filler that is not bound;
        // the loop appends the real pair in the same place.
        columns += ColumnValues{{QStringLiteral("prs_id"), QString()}, {QStringLiteral("ges_id"), gesId}};
        sqlite3_stmt *statement = prepare(insertSql("a_personen", columns));
        bool written = statement != nullptr;
        for (int nr = 0; written && nr < members.size(); ++nr) {
            ColumnValues row = members[nr].columns;
            // A non-empty prsIds is read by position and so needs an entry for each of the eight
            // members. The two columns must come in the order used for the SQL above.
            row += ColumnValues{{QStringLiteral("prs_id"), prsIds.isEmpty() ? QString::number(--mLastId) : prsIds[nr]},
                                {QStringLiteral("ges_id"), gesId}};
            // A statement that has been stepped takes no new bindings until it is reset. Before
            // the first row the reset changes nothing.
            sqlite3_reset(statement);
            for (int i = 0; i < row.size(); ++i)
                bindText(statement, i + 1, row[i].second);
            written = sqlite3_step(statement) == SQLITE_DONE;
        }
        sqlite3_finalize(statement);
        return written;
    }

    sqlite3 *mDb = nullptr;
    // Decremented before use, so the first id is -1 and 0 is not given out.
    qint64 mLastId = 0;
};

int countStatements(unsigned, void *counter, void *, void *)
{
    // SQLite hands back the pointer given to sqlite3_trace_v2, here the int that familyOfEight
    // reads after each of its two counted saves.
    ++*static_cast<int *>(counter);
    return 0;
}

void report(const char *what, const char *reference, const benchtiming::Comparison &times)
{
    // The subject is the store, the reference the bare writes: 3.00 ms against 2.00 ms would print
    // as adding 1.00 ms, x1.50.
    qInfo("figure: family of eight, %s through the store: %.2f ms; sqlite3 alone (%s): %.2f ms "
          "(the store adds %.2f ms, x%.2f); median of %d",
          what, times.subject, reference, times.reference, times.subject - times.reference,
          times.subject / times.reference, kRuns);
}

} // namespace

class BenchStore : public QObject {
    Q_OBJECT
private slots:
    // The slot hides the free function of the same name inside this class, which is why the bodies
    // call it as ::familyOfEight.
    void familyOfEight();
    void familyOfEightOnALargeFile();
};

void BenchStore::familyOfEight()
{
    testing::TempDatabase file;
    QVERIFY(file.isValid());
    QString error;
    auto database = db::Database::open(file.path(), &error);
    QVERIFY2(database, qPrintable(error));
    ApplicationStore store(database.get());
    BareWrites bare(file.path());

    // The statements one save runs.
    int statements = 0;
    sqlite3_trace_v2(database->handle(), SQLITE_TRACE_STMT, countStatements, &statements);
    const SaveResult stored = store.saveFamilyApplication(QString(), applicationColumns(true), ::familyOfEight());
    QVERIFY2(stored.ok, qPrintable(stored.errorText));
    // The counter runs on over both saves, so it is read and set back to 0 in between.
    const int insertStatements = statements;
    statements = 0;
    QVERIFY(store.saveFamilyApplication(stored.gesId, applicationColumns(false), ::familyOfEight(stored.prsIds)).ok);
    const int updateStatements = statements;
    // An event mask of 0 takes the callback off again, so that the timed saves below do not pay
    // for the counting.
    sqlite3_trace_v2(database->handle(), 0, nullptr, nullptr);

    // The lambdas add to this flag with &=, which runs the right-hand save even after an earlier
    // failure. A QVERIFY inside a lambda would leave only the lambda, so the check waits until the
    // timing is over.
    bool allStored = true;
    const auto inserts = benchtiming::compare(
        kRuns, [] {},
        [&] { allStored &= store.saveFamilyApplication(QString(), applicationColumns(true), ::familyOfEight()).ok; },
        [&] { allStored &= bare.insert(); });
    const auto updates = benchtiming::compare(
        kRuns, [] {},
        [&] {
            allStored &= store.saveFamilyApplication(stored.gesId, applicationColumns(false), ::familyOfEight(stored.prsIds)).ok;
        },
        [&] { allStored &= bare.saveAgain(stored.gesId, stored.prsIds); });
    QVERIFY(allStored);
    // One application from the counted save, 50 through the store and 50 through the C API make
    // 101; the repeated saves must add none.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_gesuch")),
             QString::number(1 + 2 * kRuns));
    // This application has been saved again 101 times by the two ways in turn. Eight members left
    // show that each save removed the rows of the one before.
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_personen WHERE ges_id = ?"), {stored.gesId}),
             QString::number(kMembers));
    QCOMPARE(testing::queryText(*database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

    report("insert", "BEGIN IMMEDIATE, 9 inserts, COMMIT", inserts);
    report("update without change", "BEGIN IMMEDIATE, UPDATE, DELETE, 8 inserts, COMMIT", updates);
    // A bare insert is BEGIN, one application, eight members and COMMIT, 11 statements. Saving
    // again puts an UPDATE in place of the application's INSERT and adds the DELETE, hence 12.
    qInfo("figure: statements run per save of a family of eight: insert %d through the store, %d alone; "
          "update without change %d through the store, %d alone",
          insertStatements, BareWrites::insertStatements(), updateStatements, BareWrites::insertStatements() + 1);
    // Two counted saves and four times 50 timed ones, 202 in all.
    qInfo("figure: file after %d saves of a family of eight: %lld bytes", 2 + 4 * kRuns, QFileInfo(file.path()).size());
}

void BenchStore::familyOfEightOnALargeFile()
{
    testing::TempDatabase file;
    QVERIFY(file.isValid());
    // Filled before either connection is opened, so neither holds the file meanwhile and the
    // filling is not part of the timing.
    QVERIFY(testing::fillLikeALargeOffice(file.path()));
    BareWrites bare(file.path());
    QString error;
    auto database = db::Database::open(file.path(), &error);
    QVERIFY2(database, qPrintable(error));
    ApplicationStore store(database.get());
    bool allStored = true;
    const auto inserts = benchtiming::compare(
        kRuns, [] {},
        [&] { allStored &= store.saveFamilyApplication(QString(), applicationColumns(true), ::familyOfEight()).ok; },
        [&] { allStored &= bare.insert(); });
    QVERIFY(allStored);
    QCOMPARE(testing::queryText(*database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    const QString what = QStringLiteral("insert on a file of %1 applications and %2 members")
                             .arg(testing::kLargeOfficeApplications)
                             .arg(testing::kLargeOfficeMembers);
    report(qPrintable(what), "BEGIN IMMEDIATE, 9 inserts, COMMIT", inserts);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included below for
// its meta-object to be linked.
TALVO_TEST_MAIN(BenchStore)

#include "bench_store.moc"

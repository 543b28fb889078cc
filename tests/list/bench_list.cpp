// Figures of the list window on a database of 100,000 applications and
// 200,000 family members, each beside its reference measured in the same run:
// the search against the same statement run by SQLite alone (the sqlite3 C
// API on the same file), the search up to the painted list, and the start-up
// up to the shown list window. Printed as "figure:" lines; nothing here is
// asserted on time.

#include "ListTestSupport.h"
#include "tests/support/BenchTiming.h"
#include "tests/support/LargeOfficeFile.h"
#include "tests/support/TestMain.h"

#include "core/ApplicationStore.h"
#include "core/db/DatabaseCheck.h"
#include "windows/list/GesucheModel.h"
#include "windows/list/SearchRows.h"
#include "windows/list/SurnameSearch.h"
#include "windows/list/frmGesAuswahl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int kApplications = testing::kLargeOfficeApplications;
constexpr int kMembers = testing::kLargeOfficeMembers;
constexpr int kStartUpRuns = 7;
constexpr int kSaveRuns = 15;
// A save right after a search that reads every row within this many times
// a save on an idle list.
constexpr double kSaveGoal = 1.2;
// The whole list of an all-rows search on a file without indexes within
// this many times SQLite alone on the same statement.
constexpr double kNoIndexGoal = 1.2;
// Start-up on the large file within this many times a fresh file's.
constexpr double kStartUpGoal = 1.5;

// A start-up figure on the large file beside the fresh file's, with the goal.
void reportStartUp(const char *what, const benchtiming::Comparison &times)
{
    const double ratio = times.subject / times.reference;
    qInfo("figure: %s: %d applications %.1f ms, fresh database %.1f ms, ratio %.2f (goal <= %.1f: %s)", what,
          kApplications, times.subject, times.reference, ratio, kStartUpGoal, ratio <= kStartUpGoal ? "met" : "NOT met");
}

// The median of a few runs, in milliseconds, after one run to warm the
// file cache.
double medianMs(const std::function<void()> &run, int runs = 5)
{
    run();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The search statement run by SQLite alone: its own connection, the same
// statement and parameters, every column of every row read as text.
class SqliteAlone {
public:
    SqliteAlone(const QString &path, bool programSettings)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &mDb, SQLITE_OPEN_READONLY, nullptr);
        if (programSettings)
            sqlite3_exec(mDb, db::Database::kConnectionSettings, nullptr, nullptr, nullptr);
    }
    ~SqliteAlone() { sqlite3_close_v2(mDb); }

    // With a limit, as the list reads the first page of a search that
    // reads every row.
    int search(const QString &text, int limit = 0)
    {
        const SurnameSearch search(text);
        const QString sql = limit > 0 ? search.statement() + QStringLiteral(" LIMIT ?") : search.statement();
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(mDb, sql.toUtf8().constData(), -1, &stmt, nullptr);
        const QStringList parameters = search.parameters();
        for (int i = 0; i < parameters.size(); ++i)
            sqlite3_bind_text(stmt, i + 1, parameters[i].toUtf8().constData(), -1, SQLITE_TRANSIENT);
        if (limit > 0)
            sqlite3_bind_int(stmt, int(parameters.size()) + 1, limit);
        int rows = 0;
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                sqlite3_column_text(stmt, c);
            ++rows;
        }
        sqlite3_finalize(stmt);
        return rows;
    }

    bool quickCheck()
    {
        bool ok = false;
        sqlite3_exec(mDb, "PRAGMA quick_check", [](void *result, int, char **values, char **) {
            *static_cast<bool *>(result) = values[0] && qstrcmp(values[0], "ok") == 0;
            return 0;
        }, &ok, nullptr);
        return ok;
    }

private:
    sqlite3 *mDb = nullptr;
};

// A new family application of eight members as the family window hands
// it over.
QVector<FamilyMember> familyOfEight()
{
    QVector<FamilyMember> members;
    for (int nr = 1; nr <= 8; ++nr)
        members.append({QString(),
                        {{QStringLiteral("prs_nr"), QString::number(nr)},
                         {QStringLiteral("p_name"), QStringLiteral("Rossi")},
                         {QStringLiteral("p_vname"), QStringLiteral("Kind %1").arg(nr)},
                         {QStringLiteral("p_geb_datum"), QStringLiteral("01.02.2010")},
                         {QStringLiteral("p_staat"), QStringLiteral("Italia")}}});
    return members;
}

} // namespace

class BenchList : public QObject {
    Q_OBJECT

    App &app() { return *AppInstance(); }
    std::unique_ptr<testing::TempDatabase> mDb;
    std::unique_ptr<listtest::NoNetwork> mNetwork;
    std::unique_ptr<testing::RecordingMessages> mMessages;
    QString mFullSurname;

    // Runs the window's search and waits until the whole result is in the
    // list (a search that reads every row gets its rest from a worker).
    static void searchWhole(frmGesAuswahl &window, int rows)
    {
        window.fctLoadData();
        while (window.gesucheModel()->rowCount() < rows)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }

    // The program's search (the list window's fctLoadData: statement, rows
    // into the list, selection) beside SQLite alone, with its default
    // connection and with the program's connection settings.
    void searchFigure(const char *what, const QString &text)
    {
        SqliteAlone plain(mDb->path(), false);
        SqliteAlone tuned(mDb->path(), true);
        int rows = 0;
        const double alonePlain = medianMs([&] { rows = plain.search(text); });
        const double aloneTuned = medianMs([&] { tuned.search(text); });
        frmGesAuswahl window;
        window.fld_name()->setText(text);
        const double program = medianMs([&] { searchWhole(window, rows); });
        QCOMPARE(window.gesucheModel()->rowCount(), rows);
        qInfo("figure: %s search %d rows: program %.2f ms, sqlite alone %.2f ms, ratio %.2f "
              "(sqlite alone with the program's connection settings %.2f ms, ratio %.2f)",
              what, rows, program, alonePlain, program / alonePlain, aloneTuned, program / aloneTuned);
    }

    // From the search to the list painted on the screen: the search, the
    // list's layout and one paint of its visible rows; and, for a search
    // that reads every row, until the whole list is in.
    void paintedFigure(const char *what, const QString &text)
    {
        SqliteAlone tuned(mDb->path(), true);
        int rows = 0;
        const double alone = medianMs([&] { rows = tuned.search(text); });
        frmGesAuswahl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.fld_name()->setText(text);
        std::vector<double> painted, whole;
        for (int run = 0; run < 6; ++run) {
            QElapsedTimer timer;
            timer.start();
            window.fctLoadData();
            QCoreApplication::processEvents();
            window.tblGesuche()->viewport()->repaint();
            painted.push_back(timer.nsecsElapsed() / 1e6);
            while (window.gesucheModel()->rowCount() < rows)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            whole.push_back(timer.nsecsElapsed() / 1e6);
        }
        // The first run warms the file cache.
        auto median = [](std::vector<double> times) {
            times.erase(times.begin());
            std::sort(times.begin(), times.end());
            return times[times.size() / 2];
        };
        qInfo("figure: %s search to the list painted, %d rows: %.1f ms; whole list in %.1f ms (sqlite alone %.1f ms)",
              what, rows, median(painted), median(whole), alone);
    }

private slots:
    void initTestCase()
    {
        mMessages = std::make_unique<testing::RecordingMessages>();
        mNetwork = std::make_unique<listtest::NoNetwork>();
        mDb = std::make_unique<testing::TempDatabase>();
        QVERIFY(mDb->isValid());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(testing::fillLikeALargeOffice(mDb->path()));
        qInfo("filled %d applications and %d family members in %lld ms (%lld bytes)", kApplications, kMembers,
              timer.elapsed(), QFileInfo(mDb->path()).size());
        mFullSurname = mDb->queryText("SELECT a_name FROM a_gesuch WHERE ges_id = 500");
        testing::startWith(app(), mDb->path());
        QVERIFY(app().mDB);
        QVERIFY(mMessages->shown.isEmpty());
    }

    void cleanupTestCase()
    {
        app().mDB.reset();
        mDb.reset();
    }

    void search()
    {
        searchFigure("one-letter", "M");
        searchFigure("two-letter", "Ma");
        searchFigure("full-surname", mFullSurname);
        searchFigure("all-rows (empty text)", "");
        searchFigure("case-variant (\"mü\")", QStringLiteral("mü"));
    }

    // The all-rows search on a copy of the file without any index, as an
    // office's older file or another tool's may be: the whole list in,
    // beside SQLite alone on the same statement.
    void allRowsSearchWithoutIndexes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("talvo.sqlite"));
        QVERIFY(QFile::copy(mDb->path(), path));
        sqlite3 *handle = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        const int dropped = sqlite3_exec(handle,
                                         "DROP INDEX a_gesuch_ges_id; DROP INDEX a_personen_prs_id; "
                                         "DROP INDEX a_personen_ges_id; DROP INDEX a_gesuch_a_name; "
                                         "DROP INDEX a_personen_p_name; DROP INDEX a_ini_id; VACUUM;",
                                         nullptr, nullptr, nullptr);
        sqlite3_close_v2(handle);
        QCOMPARE(dropped, SQLITE_OK);

        SqliteAlone plain(path, false);
        SqliteAlone tuned(path, true);
        int rows = plain.search(QString()); // and the file cache warmed
        const double aloneTuned = medianMs([&] { tuned.search(QString()); });
        testing::startWith(app(), path);
        QVERIFY(app().mDB);
        benchtiming::Comparison times{};
        {
            frmGesAuswahl window;
            searchWhole(window, rows);
            // In turns, so that the machine's ups and downs weigh on both.
            times = benchtiming::compare(
                7, [] {}, [&] { searchWhole(window, rows); }, [&] { plain.search(QString()); });
            QCOMPARE(window.gesucheModel()->rowCount(), rows);
        }
        testing::startWith(app(), mDb->path());
        QVERIFY(mMessages->shown.isEmpty());
        const double program = times.subject;
        const double alonePlain = times.reference;
        const double ratio = program / alonePlain;
        qInfo("figure: all-rows search without indexes, %d rows, whole list in: program %.1f ms, sqlite alone %.1f ms, "
              "ratio %.2f (goal <= %.1f: %s); sqlite alone with the program's connection settings %.1f ms",
              rows, program, alonePlain, ratio, kNoIndexGoal, ratio <= kNoIndexGoal ? "met" : "NOT met", aloneTuned);
    }

    // How long the window waits for the first page of a search that reads
    // every row: the first page is read with a limit on the window's own
    // thread, and the engine scans and sorts every row for it, so the wait
    // grows with the file. On the bench's file and on one twice its size,
    // each beside the same statement with its limit run by SQLite alone (in
    // turns with the program's connection settings, and on a default
    // connection); the worker reading the rest is left to end between runs.
    void firstPageAtTwoSizes()
    {
        const int firstPage = searchrows::firstPageRows();
        testing::TempDatabase twice;
        QVERIFY(twice.isValid());
        QVERIFY(testing::fillLikeALargeOffice(twice.path(), 2));
        for (const QString &path : {mDb->path(), twice.path()}) {
            SqliteAlone plain(path, false);
            SqliteAlone tuned(path, true);
            const int rows = plain.search(QString()); // and the file cache warmed
            const double alonePlain = medianMs([&] { plain.search(QString(), firstPage); });
            testing::startWith(app(), path);
            QVERIFY(app().mDB);
            benchtiming::Comparison times{};
            double firstSearch = 0;
            {
                frmGesAuswahl window;
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                auto workerDone = [&] {
                    while (window.findChild<BackgroundSearch *>())
                        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
                };
                auto firstPagePainted = [&] {
                    window.fctLoadData();
                    QCoreApplication::processEvents();
                    window.tblGesuche()->viewport()->repaint();
                };
                // The first search after the start fills the connection's page cache.
                firstSearch = benchtiming::millisecondsOf(firstPagePainted);
                times = benchtiming::compare(5, workerDone, firstPagePainted, [&] { tuned.search(QString(), firstPage); });
                workerDone();
                QCOMPARE(window.gesucheModel()->rowCount(), rows);
            }
            QVERIFY(mMessages->shown.isEmpty());
            qInfo("figure: all-rows search, first %d rows painted, %d rows in the file: program %.1f ms, sqlite alone "
                  "with the limit and the program's connection settings %.1f ms, ratio %.2f (with a default connection "
                  "%.1f ms); the first search after the start %.1f ms",
                  firstPage, rows, times.subject, times.reference, times.subject / times.reference, alonePlain,
                  firstSearch);
        }
        testing::startWith(app(), mDb->path());
    }

    void searchToPaintedList()
    {
        paintedFigure("one-letter", "M");
        paintedFigure("all-rows", "");
    }

    // Start-up as main() runs it after the application object exists: the
    // open event (the file's quick checks, opening, version) and the list
    // window created and shown; on the large file beside a fresh one, in
    // turns. Beside them SQLite alone opening the large file and reading
    // the version. The file's full check runs after the window is shown and
    // is not part of the figure (integrityCheckAtStartUp times it).
    void startUpToTheShownListWindow()
    {
        testing::TempDatabase fresh;
        QVERIFY(fresh.isValid());
        bool ok = true;
        auto startUp = [&](const QString &path) {
            return [&, path] {
                testing::startWith(app(), path);
                ok = ok && app().mDB && !app().quitRequested();
                frmGesAuswahl window;
                window.show();
                ok = QTest::qWaitForWindowExposed(&window) && ok;
                window.repaint();
            };
        };
        startUp(mDb->path())();
        startUp(fresh.path())();
        const auto times = benchtiming::compare(kStartUpRuns, [] {}, startUp(mDb->path()), startUp(fresh.path()));
        QVERIFY(ok);
        const double alone = medianMs([&] {
            sqlite3 *db = nullptr;
            sqlite3_open_v2(QFile::encodeName(mDb->path()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(db, "SELECT txt_val_d FROM a_ini WHERE id = 1", nullptr, nullptr, nullptr);
            sqlite3_close_v2(db);
        });
        reportStartUp("start-up to the shown list window", times);
        qInfo("figure: start-up to the shown list window: sqlite alone opening the %d-application file and reading "
              "the version %.1f ms",
              kApplications, alone);
        testing::startWith(app(), mDb->path());
    }

    // The whole process, from its start to the shown list window and out,
    // on the large file beside a fresh one, in turns; and a process that
    // shows a bare Qt window.
    void processStartUpToTheShownListWindow()
    {
        testing::TempDatabase fresh;
        QVERIFY(fresh.isValid());
        bool ok = true;
        auto run = [&ok](const QString &argument) {
            return [&ok, argument] {
                QProcess process;
                process.start(QStringLiteral(TALVO_STARTUP_PROCESS), {argument});
                ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
                     && process.exitCode() == 0 && ok;
            };
        };
        run(mDb->path())();
        run(fresh.path())();
        const double bare = medianMs(run(QStringLiteral("--bare")));
        const auto times = benchtiming::compare(kStartUpRuns, [] {}, run(mDb->path()), run(fresh.path()));
        QVERIFY(ok);
        reportStartUp("process start-up to the shown list window", times);
        qInfo("figure: process start-up: a process showing a bare Qt window %.1f ms", bare);
    }

    // The file's full check, which runs after the list window is shown,
    // beside SQLite alone's quick_check on its own connection.
    void integrityCheckAtStartUp()
    {
        db::FileCheck check;
        const double program = medianMs([&] { check = db::WholeFileCheck().run(mDb->path()); });
        QVERIFY(check.outcome == db::FileCheck::Outcome::Usable);
        SqliteAlone alone(mDb->path(), false);
        bool ok = false;
        const double aloneMs = medianMs([&] { ok = alone.quickCheck(); });
        QVERIFY(ok);
        qInfo("figure: integrity check after the list window is shown, %d applications, %lld MB: program %.1f ms, "
              "sqlite alone quick_check %.1f ms, ratio %.2f",
              kApplications, QFileInfo(mDb->path()).size() >> 20, program, aloneMs, program / aloneMs);
    }

    // A family save through the store on the program's connection right
    // after a search that reads every row (the worker still reading the
    // rest), beside the same save on an idle list, in turns.
    void saveRightAfterAnAllRowsSearch()
    {
        frmGesAuswahl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ApplicationStore store(app().mDB.get());
        int rows = mDb->queryText("SELECT (SELECT count(*) FROM a_gesuch) + (SELECT count(*) FROM a_personen)").toInt();
        bool saved = true;
        auto save = [&] {
            const SaveResult result = store.saveFamilyApplication(QString(), testing::familyRow("Rossi", true), familyOfEight());
            saved = saved && result.ok;
            rows += 9;
        };
        // Until the worker has delivered and is gone.
        auto workerDone = [&] {
            while (window.findChild<BackgroundSearch *>())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        };
        searchWhole(window, rows);
        save(); // the file's check and the store's statements warmed
        std::vector<double> afterSearch, idle;
        for (int run = 0; run < kSaveRuns && saved; ++run) {
            window.fctLoadData();
            afterSearch.push_back(benchtiming::millisecondsOf(save));
            workerDone();
            idle.push_back(benchtiming::millisecondsOf(save));
        }
        QVERIFY(saved);
        QVERIFY(mMessages->shown.isEmpty());
        searchWhole(window, rows);
        QCOMPARE(window.gesucheModel()->rowCount(), rows);
        const double subject = benchtiming::median(afterSearch);
        const double reference = benchtiming::median(idle);
        const double ratio = subject / reference;
        qInfo("figure: family save right after an all-rows search, %d applications: %.2f ms; on an idle list %.2f ms; "
              "ratio %.2f (goal <= %.1f: %s); slowest %.2f / %.2f ms; median of %d",
              kApplications, subject, reference, ratio, kSaveGoal, ratio <= kSaveGoal ? "met" : "NOT met",
              *std::max_element(afterSearch.begin(), afterSearch.end()), *std::max_element(idle.begin(), idle.end()),
              kSaveRuns);
    }

    // Filling the list alone: 10,000 rows into the model, shown.
    void fillListWithTenThousandRows()
    {
        frmGesAuswahl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        GesuchRows rows;
        for (int r = 0; r < 10000; ++r)
            rows.append(QStringList{"Rossi", "Mario", "01.01.1980", "A1", "permesso di dimora (B)", "01.01.2024",
                                    "31.12.2024", QString::number(r + 1), "0"});
        QBENCHMARK {
            window.gesucheModel()->setRows(rows);
            window.tblGesuche()->selectRow(0);
            window.tblGesuche()->viewport()->repaint();
        }
        QCOMPARE(window.gesucheModel()->rowCount(), 10000);
    }
};

TALVO_TEST_MAIN(BenchList)
#include "bench_list.moc"

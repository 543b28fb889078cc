// The rest of a search that reads every row, read by a worker with the one
// search statement: the list is the statement's result as the engine orders
// it, whatever the file declares, and neither the program's own writes nor
// another program's keep it from arriving.

#include "ListTestSupport.h"
#include "tests/support/LargeOfficeFile.h"
#include "tests/support/TestMain.h"

#include "core/ApplicationStore.h"
#include "core/db/Database.h"
#include "core/db/ReadPause.h"
#include "windows/list/GesucheModel.h"
#include "windows/list/SearchRows.h"
#include "windows/list/SurnameSearch.h"
#include "windows/list/frmGesAuswahl.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Files as other tools make them: the schema with one thing changed.
enum class Made { AsTheSchema, NocaseSurnames, Utf16, UntypedSurnames, IdStoredTwice, NoIndexes };

QString schemaFor(Made made)
{
    QString schema = testing::schemaSql();
    switch (made) {
    case Made::AsTheSchema:
        break;
    case Made::NocaseSurnames:
        schema.replace(QRegularExpression(QStringLiteral("\\b([ap]_name) TEXT,")), QStringLiteral("\\1 TEXT COLLATE NOCASE,"));
        break;
    case Made::Utf16:
        schema.prepend(QStringLiteral("PRAGMA encoding = 'UTF-16le';\n"));
        break;
    case Made::UntypedSurnames:
        schema.replace(QRegularExpression(QStringLiteral("\\b([ap]_name) TEXT,")), QStringLiteral("\\1,"));
        break;
    case Made::IdStoredTwice:
        schema.remove(QRegularExpression(QStringLiteral("CREATE UNIQUE INDEX a_gesuch_ges_id[^;]*;")));
        break;
    case Made::NoIndexes:
        schema.remove(QRegularExpression(QStringLiteral("CREATE (UNIQUE )?INDEX[^;]*;")));
        break;
    }
    return schema;
}

// Applications and members whose order is easy to get wrong: NULL and empty
// names, equal names, ids of every storage class the id column lets in,
// "9" beside "10", letters of either case and beyond ASCII, names
// beginning with a wildcard, a name stored as a blob, a member whose
// application is gone.
const char *const kAwkwardRows[] = {
    "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname, a_bewtyp) VALUES "
    "(9, 'A1', 'Rossi', 'Anna', 'A1_DB'), (10, 'B1', 'Rossi', 'Anna', ''), (100, 'A2', 'Rossi', 'Anna', NULL),"
    "('A7', 'B2', 'Rossi', 'Anna', NULL), (12.5, 'A1', 'Rossi', 'Anna', NULL), (NULL, 'A1', 'Rossi', 'Anna', NULL),"
    "(11, 'A1', NULL, 'Ohne Namen', NULL), (13, 'B1', '', 'Leer', NULL), (14, 'B1', 'Rossi', NULL, NULL),"
    "(15, 'A1', 'rossi', 'anna', NULL), (16, 'A1', 'Émile', 'Zoë', NULL), (17, 'A1', 'Über', 'Ida', NULL),"
    "(18, 'A1', 'über', 'Ida', NULL), (19, 'A1', '%Prozent', 'Pia', NULL), (20, 'A1', '_Unter', 'Udo', NULL),"
    "(21, 'A1', 'bach', 'Ada', NULL), (22, 'A1', 'Bach', 'Ada', NULL), (23, 'A1', 'adler', 'Ada', NULL),"
    "(24, 'A1', 'Adler', 'ada', NULL), (25, 'A1', CAST(X'526F737369' AS BLOB), 'Blob', NULL),"
    "(26, 'B1', 'Ābel', 'Eva', NULL), (27, 'B1', 'Abel', 'Eva', NULL), (28, 'C3', 'Ａbel', 'Max', 'A1_DB'),"
    "(29, 'A1', 'Ωmega', 'Olga', NULL), (30, 'A1', '😀', 'Smilla', NULL)",
    "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname) VALUES "
    "(1, 1, 100, 'Rossi', 'Luca'), (2, 2, 100, 'Rossi', 'Luca'), (3, 3, 100, '', ''),"
    "(5, 5, 100, NULL, NULL), (7, 1, 'A7', 'rossi', 'Anna'), (8, 1, 12.5, 'Rossi', 'Anna'),"
    "(9, 1, 9, 'bach', 'Ada'), (10, 1, 10, 'BACH', 'Ada'), (11, 1, 999, 'Waise', 'Otto'),"
    "(12, 2, 10, 'über', 'Ida'), (13, 3, 10, 'Ābel', 'Eva'), (14, 4, 'A7', 'Émile', 'Zoë')",
};

// What each kind of file adds to them.
const char *extraRows(Made made)
{
    switch (made) {
    case Made::UntypedSurnames:
        // Surnames stored as numbers: infinities, reals alike in their
        // first 15 digits, a whole number beyond a real's precision.
        return "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname) VALUES (40, 'A1', 9e999, 'Inf'), "
               "(41, 'A1', -9e999, 'MinusInf'), (42, 'A1', 0.30000000000000004, 'Tre'), (43, 'A1', 0.3, 'Tre'), "
               "(44, 'A1', 9007199254740993, 'Grande'), (45, 'A1', 9007199254740992.0, 'Grande'), "
               "(46, 'A1', 12, 'Dodici'), (47, 'A1', '12', 'Dodici');"
               "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname) VALUES (40, 1, 40, 9e999, 'Inf'), "
               "(41, 1, 41, 0.3, 'Tre')";
    case Made::IdStoredTwice:
        return "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname) VALUES (50, 'A2', 'Doppio', 'Uno'), "
               "(50, 'B2', 'Doppio', 'Due');"
               "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname) VALUES (50, 1, 50, 'Doppio', 'Figlio')";
    default:
        return "";
    }
}

// The list's cells of a row beside the statement's columns; the permit text
// (cell 4) is the program's own.
const int kColumnOfCell[] = {2, 3, 4, 5, -1, 7, 8, 0, 1};

// The all-rows search as the engine gives it, read here with the C API
// alone: each row's cells as the list shows them.
QStringList statementRows(const QString &path)
{
    sqlite3 *handle = nullptr;
    QStringList lines;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, frmGesAuswahl::searchSql().toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        lines << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(handle));
    } else {
        for (int p = 1; p <= 2; ++p)
            sqlite3_bind_text(statement, p, "%", -1, SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList cells;
            for (const int column : kColumnOfCell) {
                if (column < 0)
                    continue;
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
                cells << QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
            }
            lines << cells.join(QLatin1Char('|'));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(handle);
    return lines;
}

QStringList listRows(GesucheModel &model)
{
    QStringList lines;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < GesuchRows::kCellCount; ++c) {
            if (kColumnOfCell[c] >= 0)
                cells << QString::fromUtf8(model.cellView(r, c));
        }
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// Another program that adds an application every `interval` until told to
// stop (or after `most` of them), each in a transaction of its own.
class WritingProgram : public QThread {
public:
    WritingProgram(const QString &path, int intervalMs, int most) : mPath(path), mInterval(intervalMs), mMost(most) {}
    ~WritingProgram() override
    {
        mStop = true;
        wait();
    }
    void stop() { mStop = true; }
    int written() const { return mWritten; }

protected:
    void run() override
    {
        sqlite3 *handle = nullptr;
        sqlite3_open_v2(QFile::encodeName(mPath).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(handle, 10000);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(handle, "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname) VALUES (?, 'A1', 'Zeta', 'Ivo')",
                           -1, &insert, nullptr);
        for (int i = 0; i < mMost && !mStop; ++i) {
            sqlite3_bind_int64(insert, 1, 5000000 + i);
            if (sqlite3_step(insert) == SQLITE_DONE)
                ++mWritten;
            sqlite3_reset(insert);
            msleep(mInterval);
        }
        sqlite3_finalize(insert);
        sqlite3_close_v2(handle);
    }

private:
    QString mPath;
    int mInterval;
    int mMost;
    std::atomic<bool> mStop = false;
    std::atomic<int> mWritten = 0;
};

// A write of the program's own that begins while a worker hands out its
// rows: on every connection opened from now on, the worker thread's
// all-rows statement (the one without a limit) raises the readers' pause,
// as the program's writer does, right after it has given `rowsBefore` rows.
// end() ends that pause, as the end of the write does; so does the
// destructor, if the test did not get that far.
class WriteWhileRowsAreHandedOut {
public:
    explicit WriteWhileRowsAreHandedOut(int rowsBefore)
    {
        sRowsBefore = rowsBefore;
        sRowsGiven = 0;
        sRaised = false;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&traceEachConnection));
    }
    ~WriteWhileRowsAreHandedOut()
    {
        end();
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&traceEachConnection));
    }
    bool raised() const { return sRaised; }
    void end()
    {
        if (sRaised && !mEnded) {
            mEnded = true;
            db::readpause::resumeReaders();
        }
    }
    // Rows the worker's statements gave in all, every reading counted.
    int rowsGiven() const { return sRowsGiven; }

private:
    static int traceEachConnection(sqlite3 *handle, char **, const void *)
    {
        sqlite3_trace_v2(handle, SQLITE_TRACE_ROW, &onRow, nullptr);
        return SQLITE_OK;
    }
    static int onRow(unsigned, void *, void *statement, void *)
    {
        static const QByteArray allRows = SurnameSearch(QString()).statement().toUtf8();
        if (QThread::currentThread() == QCoreApplication::instance()->thread()
            || sqlite3_sql(static_cast<sqlite3_stmt *>(statement)) != allRows)
            return 0;
        if (++sRowsGiven == sRowsBefore && !sRaised) {
            db::readpause::pauseReaders(std::chrono::milliseconds(0));
            sRaised = true;
        }
        return 0;
    }

    bool mEnded = false;
    static inline std::atomic<int> sRowsBefore = 0;
    static inline std::atomic<int> sRowsGiven = 0;
    static inline std::atomic<bool> sRaised = false;
};

// Lets the readers go on after `limit`, as the end of the program's write
// would, unless released before: a worker that would wait for the write
// forever then fails its test within seconds instead of hanging it.
class ReleaseReadersAfter {
public:
    explicit ReleaseReadersAfter(std::chrono::milliseconds limit)
        : mWatch([this, limit] {
              std::unique_lock<std::mutex> lock(mMutex);
              if (!mReleasedChanged.wait_for(lock, limit, [this] { return mReleased; })) {
                  mHadToRelease = true;
                  db::readpause::resumeReaders();
              }
          })
    {
    }
    ~ReleaseReadersAfter() { hadToRelease(); }
    // Stops the watch; whether it had to let the readers go.
    bool hadToRelease()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mReleased = true;
        }
        mReleasedChanged.notify_all();
        if (mWatch.joinable())
            mWatch.join();
        return mHadToRelease;
    }

private:
    std::mutex mMutex;
    std::condition_variable mReleasedChanged;
    bool mReleased = false;
    std::atomic<bool> mHadToRelease = false;
    std::thread mWatch; // last: it uses the members above
};

} // namespace

class TestBackgroundSearch : public QObject {
    Q_OBJECT

    App &app() { return *AppInstance(); }
    std::unique_ptr<testing::RecordingMessages> mMessages;
    std::unique_ptr<listtest::NoNetwork> mNetwork;
    // A large office's file, made once and copied for each test that
    // writes to it.
    testing::TempDatabase mLargeOffice;

    // Starts the program on a copy of the large file in `dir`, the file's
    // check at start-up done, so that a write waits for nothing else.
    void startOnACopyOfTheLargeOffice(const QTemporaryDir &dir, QString *path)
    {
        *path = dir.filePath(QStringLiteral("talvo.sqlite"));
        QVERIFY(QFile::copy(mLargeOffice.path(), *path));
        testing::startWith(app(), *path);
        QVERIFY(app().mDB);
        QVERIFY(ApplicationStore(app().mDB.get()).deleteApplication(QStringLiteral("0")).ok);
    }

    void waitForTheWholeList(frmGesAuswahl &window, int timeoutMs)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<BackgroundSearch *>(), timeoutMs);
    }

    // The program started on `path` lists every row: its first page of
    // `firstPage` rows at once, then the whole list, each as the lines
    // `expected` give them, with no message.
    void listOfEveryRowIs(const QString &path, int firstPage, const QStringList &expected)
    {
        testing::startWith(app(), path);
        QVERIFY(app().mDB);
        searchrows::setFirstPageRows(firstPage);
        frmGesAuswahl window;
        window.fld_name()->clear();
        window.fctLoadData();
        QCOMPARE(listRows(*window.gesucheModel()), expected.mid(0, firstPage));
        waitForTheWholeList(window, 10000);
        QCOMPARE(listRows(*window.gesucheModel()), expected);
        QVERIFY2(mMessages->shown.isEmpty(), qPrintable(mMessages->shown.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mLargeOffice.isValid());
        QVERIFY(testing::fillLikeALargeOffice(mLargeOffice.path()));
    }

    void init()
    {
        mMessages = std::make_unique<testing::RecordingMessages>();
        mNetwork = std::make_unique<listtest::NoNetwork>();
    }

    void cleanup()
    {
        searchrows::setFirstPageRows(1000);
        app().mDB.reset();
        mNetwork.reset();
        mMessages.reset();
    }

    // The list of every row, its first page shown at once and the rest read
    // by the worker, is row for row what the engine gives for the search
    // statement, however the file declares its surnames and keys, in any
    // text encoding, with or without indexes.
    void listIsTheStatementsResult_data()
    {
        QTest::addColumn<int>("made");
        QTest::addRow("as the schema") << int(Made::AsTheSchema);
        QTest::addRow("surnames declared NOCASE") << int(Made::NocaseSurnames);
        QTest::addRow("UTF-16 file") << int(Made::Utf16);
        QTest::addRow("surnames of no type, some numbers") << int(Made::UntypedSurnames);
        QTest::addRow("an application id stored twice") << int(Made::IdStoredTwice);
        QTest::addRow("no indexes") << int(Made::NoIndexes);
    }
    void listIsTheStatementsResult()
    {
        QFETCH(int, made);
        testing::TempDatabase file{schemaFor(Made(made))};
        QVERIFY(file.isValid());
        for (const char *sql : kAwkwardRows)
            QVERIFY(file.exec(QString::fromUtf8(sql)));
        QVERIFY(file.exec(QString::fromUtf8(extraRows(Made(made)))));
        const QStringList expected = statementRows(file.path());
        QVERIFY2(expected.size() > 30, qPrintable(expected.join(QLatin1Char('\n'))));

        listOfEveryRowIs(file.path(), 7, expected);
    }

    // The list window's real search on a large file, and at once a family
    // save on the program's connection while the worker is still reading:
    // the save never waits for the worker's lock (the engine's wait is off
    // here, so any wait would fail it), and the worker's rows still arrive
    // whole, in order, with the saved family in them.
    void saveWhileTheWorkerReads()
    {
        QTemporaryDir dir;
        QString path;
        startOnACopyOfTheLargeOffice(dir, &path);
        ApplicationStore store(app().mDB.get());
        app().mDB->setBusyTimeout(0);

        frmGesAuswahl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.fctLoadData();
        const int firstPage = window.gesucheModel()->rowCount();
        QCOMPARE(firstPage, searchrows::firstPageRows());
        QVERIFY(window.findChild<BackgroundSearch *>());

        QVector<FamilyMember> members;
        for (int nr = 1; nr <= 3; ++nr)
            members.append({QString(),
                            {{QStringLiteral("prs_nr"), QString::number(nr)},
                             {QStringLiteral("p_name"), QStringLiteral("Aaberg")},
                             {QStringLiteral("p_vname"), QStringLiteral("Kind %1").arg(nr)}}});
        const SaveResult saved = store.saveFamilyApplication(QString(), testing::familyRow("Aaberg", true), members);
        QVERIFY2(saved.ok, qPrintable(saved.errorText));
        QCOMPARE(window.gesucheModel()->rowCount(), firstPage); // the rest was still being read

        const int all = testing::kLargeOfficeApplications + testing::kLargeOfficeMembers + 4;
        QTRY_COMPARE_WITH_TIMEOUT(window.gesucheModel()->rowCount(), all, 60000);
        QVERIFY(mMessages->shown.isEmpty());
        GesuchRows expected;
        QVERIFY(searchrows::read(*app().mDB, SurnameSearch(QString()), app().mLang, 0, expected));
        QCOMPARE(expected.size(), all);
        int differing = -1;
        for (int r = 0; r < all && differing < 0; ++r) {
            for (int c = 0; c < GesuchRows::kCellCount; ++c) {
                if (window.gesucheModel()->cellView(r, c) != expected.cell(r, c))
                    differing = r;
            }
        }
        QCOMPARE(differing, -1);
    }

    // Another program adds a row every 200 ms while the list reads every row
    // of the large file: the list still arrives whole, and it shows one state
    // of the file, with every application the other program had stored by
    // then and none twice.
    void listArrivesBesideAProgramThatKeepsWriting()
    {
        QTemporaryDir dir;
        QString path;
        startOnACopyOfTheLargeOffice(dir, &path);
        WritingProgram other(path, 200, 300);
        other.start();
        QTRY_VERIFY(other.written() >= 2);

        frmGesAuswahl window;
        const int writtenBefore = other.written();
        window.fctLoadData();
        QVERIFY(window.findChild<BackgroundSearch *>());
        waitForTheWholeList(window, 30000);
        const int writtenAfter = other.written();
        other.stop();
        QVERIFY(other.written() < 300); // it was still writing when the list came

        const int base = testing::kLargeOfficeApplications + testing::kLargeOfficeMembers;
        const int listed = window.gesucheModel()->rowCount();
        QVERIFY2(listed >= base + writtenBefore && listed <= base + writtenAfter + 1,
                 qPrintable(QStringLiteral("%1 rows, %2 to %3 written").arg(listed).arg(writtenBefore).arg(writtenAfter)));
        QStringList others;
        for (int r = 0; r < listed; ++r) {
            if (window.gesucheModel()->cellView(r, GesucheModel::Name) == "Zeta")
                others << QString::fromUtf8(window.gesucheModel()->cellView(r, GesucheModel::GesId));
        }
        QCOMPARE(others.size(), listed - base);
        QCOMPARE(QSet<QString>(others.begin(), others.end()).size(), others.size());
        QVERIFY(mMessages->shown.isEmpty());
    }

    // A worker meets a write of the program's own that is open: it waits
    // for its end and then reads the file as the write left it; deleted
    // while it waits, it ends at once.
    void workerWaitsForAnOpenWrite()
    {
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        QVERIFY(listtest::addGesuch(file, 1, "A1", "Rossi", "Mario"));
        testing::startWith(app(), file.path());
        QVERIFY(app().mDB);

        QVERIFY(app().mDB->beginTransaction(true));
        QVERIFY(app().mDB->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_art, a_name) VALUES (2, 'B1', 'Bianchi')")));
        auto worker = std::make_unique<BackgroundSearch>(file.path(), SurnameSearch(QString()), QStringLiteral("I"), nullptr);
        QSignalSpy finished(worker.get(), &BackgroundSearch::finished);
        QTest::qWait(200);
        QCOMPARE(finished.count(), 0);
        QVERIFY(app().mDB->commit());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(1).toString()));
        QCOMPARE(worker->takeRows().size(), 2);

        QVERIFY(app().mDB->beginTransaction(true));
        worker = std::make_unique<BackgroundSearch>(file.path(), SurnameSearch(QString()), QStringLiteral("I"), nullptr);
        QTest::qWait(50);
        {
            ReleaseReadersAfter watch(std::chrono::seconds(3));
            worker.reset(); // returns although the write is still open
            QVERIFY2(!watch.hadToRelease(), "the worker waited for the write after it was deleted");
        }
        QVERIFY(app().mDB->rollback());
    }

    // A write of the program's own that begins after the worker has handed
    // out some of its rows: the worker drops them, reads again from the
    // start once the write has ended, and gives every row of the file as
    // the write left it, each once.
    void workerReadsAgainWithoutTheRowsItHadGiven()
    {
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        QVERIFY(file.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
            "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname) SELECT i, 'A1', 'Rossi', printf('Anna %03d', i) FROM n")));
        testing::startWith(app(), file.path());
        QVERIFY(app().mDB);

        WriteWhileRowsAreHandedOut write(10);
        auto worker = std::make_unique<BackgroundSearch>(file.path(), SurnameSearch(QString()), QStringLiteral("I"), nullptr);
        QSignalSpy finished(worker.get(), &BackgroundSearch::finished);
        QTRY_VERIFY_WITH_TIMEOUT(write.raised(), 5000);
        QVERIFY(app().mDB->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname) "
                                                  "VALUES (999, 'B1', 'Zeta', 'Ivo')")));
        write.end();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(1).toString()));
        // The first reading was left within its rows.
        QVERIFY2(write.rowsGiven() >= 10 + 201 && write.rowsGiven() < 200 + 201, qPrintable(QString::number(write.rowsGiven())));

        GesuchRows rows = worker->takeRows();
        QStringList ids;
        for (int r = 0; r < rows.size(); ++r)
            ids << QString::fromUtf8(rows.cell(r, GesucheModel::GesId));
        QStringList expected;
        for (int id = 1; id <= 200; ++id)
            expected << QString::number(id);
        expected << QStringLiteral("999");
        ids.sort();
        expected.sort();
        QCOMPARE(ids, expected);
    }

    // Rows equal in surname, first name and application id (the members of
    // one family with one name, an id stored twice), stored against the
    // order of their other columns: the first page and the whole list
    // order them by those columns alike, so the list as the window holds
    // it keeps its first page in place when the rest arrives.
    void tiedRowsInOneOrderOnBothReadings()
    {
        testing::TempDatabase file{schemaFor(Made::IdStoredTwice)};
        QVERIFY(file.isValid());
        QVERIFY(file.exec(QStringLiteral(
            "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname, a_geb_datum) VALUES (5, 'A1', 'Bianchi', 'Bea', ''), "
            "(50, 'B1', 'Doppio', 'Dario', '02.02.2000'), (50, 'A1', 'Doppio', 'Dario', '01.01.2000'), "
            "(100, 'A2', 'Rossi', 'Anna', '')")));
        QVERIFY(file.exec(QStringLiteral(
            "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname, p_geb_datum) VALUES "
            "(5, 5, 100, 'Rossi', 'Luca', ''), (4, 4, 100, 'Rossi', 'Luca', ''), (3, 3, 100, 'Rossi', 'Luca', ''), "
            "(2, 2, 100, 'Rossi', 'Luca', ''), (1, 1, 100, 'Rossi', 'Luca', '')")));
        // name|first name|birth date|form|from|to|application id|person id
        const QStringList expected = {
            "Bianchi|Bea||A1|||5|0",
            "Doppio|Dario|01.01.2000|A1|||50|0",
            "Doppio|Dario|02.02.2000|B1|||50|0",
            "Rossi|Anna||A2|||100|0",
            "Rossi|Luca||A2|||100|1",
            "Rossi|Luca||A2|||100|2",
            "Rossi|Luca||A2|||100|3",
            "Rossi|Luca||A2|||100|4",
            "Rossi|Luca||A2|||100|5",
        };

        listOfEveryRowIs(file.path(), 6, expected);
    }

    // A worker in the middle of its statement when a write of the program's
    // own begins leaves the file at once, before the write's first
    // statement; once the write has ended it reads again from the start and
    // its rows show the file as the write left it. Deleted in the middle of
    // its statement, it ends at once.
    void workerLeavesItsStatementForAWrite()
    {
        QTemporaryDir dir;
        QString path;
        startOnACopyOfTheLargeOffice(dir, &path);

        auto worker = std::make_unique<BackgroundSearch>(path, SurnameSearch(QString()), QStringLiteral("I"), nullptr);
        QSignalSpy finished(worker.get(), &BackgroundSearch::finished);
        QTest::qWait(150); // well inside its statement
        QCOMPARE(finished.count(), 0);
        // Another connection could not write while the worker holds its
        // lock; after the program's begin it can, at once.
        QVERIFY(app().mDB->beginTransaction());
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE; ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(other);
        QVERIFY(app().mDB->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_art, a_name) VALUES (999999, 'B1', 'Zeta')")));
        QVERIFY(app().mDB->commit());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(1).toString()));
        QCOMPARE(worker->takeRows().size(), testing::kLargeOfficeApplications + testing::kLargeOfficeMembers + 1);

        worker = std::make_unique<BackgroundSearch>(path, SurnameSearch(QString()), QStringLiteral("I"), nullptr);
        QTest::qWait(150);
        worker.reset();
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE; ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(other);
    }
};

TALVO_TEST_MAIN(TestBackgroundSearch)
#include "test_background_search.moc"

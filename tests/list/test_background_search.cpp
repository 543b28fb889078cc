// The rest of a search that reads every row, read by a worker in short
// steps: the same rows in the same order as the search's one statement, and
// the program's own writes never wait for it.

#include "ListTestSupport.h"
#include "tests/support/LargeOfficeFile.h"
#include "tests/support/TestMain.h"

#include "core/ApplicationStore.h"
#include "core/db/Database.h"
#include "windows/list/GesucheModel.h"
#include "windows/list/SearchRows.h"
#include "windows/list/SurnameSearch.h"
#include "windows/list/frmGesAuswahl.h"

#include <QSignalSpy>

namespace {

QStringList lines(const GesuchRows &rows)
{
    QStringList result;
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (int c = 0; c < GesuchRows::kCellCount; ++c)
            cells << QString::fromUtf8(rows.cell(r, c));
        result << cells.join(QLatin1Char('|'));
    }
    return result;
}

// Applications and members whose order is easy to get wrong: NULL and empty
// names, equal names, ids of every storage class the id column lets in,
// "9" beside "10", letters beyond ASCII, names beginning with a wildcard,
// texts alike in their first eight bytes, a name stored as a blob.
bool fillAwkwardRows(const testing::TempDatabase &file)
{
    const char *const statements[] = {
        "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname, a_bewtyp) VALUES "
        "(9, 'A1', 'Rossi', 'Anna', 'A1_DB'), (10, 'B1', 'Rossi', 'Anna', ''), (100, 'A2', 'Rossi', 'Anna', NULL),"
        "('A7', 'B2', 'Rossi', 'Anna', NULL), (12.5, 'A1', 'Rossi', 'Anna', NULL), (NULL, 'A1', 'Rossi', 'Anna', NULL),"
        "(11, 'A1', NULL, 'Ohne Namen', NULL), (13, 'B1', '', 'Leer', NULL), (14, 'B1', 'Rossi', NULL, NULL),"
        "(15, 'A1', 'rossi', 'anna', NULL), (16, 'A1', 'Émile', 'Zoë', NULL), (17, 'A1', 'Über', 'Ida', NULL),"
        "(18, 'A1', 'über', 'Ida', NULL), (19, 'A1', '%Prozent', 'Pia', NULL), (20, 'A1', '_Unter', 'Udo', NULL),"
        "(21, 'A1', 'Bernasconi', 'Ada', NULL), (22, 'A1', 'Bernascona', 'Ada', NULL), (23, 'A1', 'Bernasco', 'Ada', NULL),"
        "(24, 'A1', 'Bernascon', 'Ada', NULL), (25, 'A1', CAST(X'526F737369' AS BLOB), 'Blob', NULL),"
        "(26, 'B1', 'Zääääé', 'Eva', NULL), (27, 'B1', 'ZÄÄÄÄÉ', 'Eva', NULL), (28, 'C3', 'Muster', 'Max', 'A1_DB')",
        // Members: equal names in one family, NULL names, the family of
        // every kind of id, and one whose application is gone.
        "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname) VALUES "
        "(1, 1, 100, 'Rossi', 'Luca'), (2, 2, 100, 'Rossi', 'Luca'), (3, 3, 100, '', ''), (4, 4, 100, '', ''),"
        "(5, 5, 100, NULL, NULL), (6, 6, 100, NULL, NULL), (7, 1, 'A7', 'Rossi', 'Anna'), (8, 1, 12.5, 'Rossi', 'Anna'),"
        "(9, 1, 9, 'Rossi', 'Anna'), (10, 1, 10, 'Bernasconi', 'Ada'), (11, 1, 999, 'Waise', 'Otto'),"
        "(12, 2, 10, 'Über', 'Ida'), (13, 3, 10, 'Zääääé', 'Eva'), (14, 4, 'A7', 'Émile', 'Zoë')",
        // Rows stored later with ids below the earlier ones.
        "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname) VALUES (2, 'A1', 'Rossi', 'Anna'), (1, 'A2', 'Adler', 'Ida')",
        "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname) VALUES (0, 1, 1, 'Rossi', 'Anna')",
    };
    for (const char *sql : statements) {
        if (!file.exec(QString::fromUtf8(sql)))
            return false;
    }
    return true;
}

} // namespace

class TestBackgroundSearch : public QObject {
    Q_OBJECT

    App &app() { return *AppInstance(); }
    std::unique_ptr<testing::RecordingMessages> mMessages;
    std::unique_ptr<listtest::NoNetwork> mNetwork;

private slots:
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

    // The stepped read, sorted in memory, gives exactly the rows of the one
    // statement, in its order, whatever the step size.
    void steppedReadGivesTheStatementsRowsInItsOrder_data()
    {
        QTest::addColumn<bool>("textKeys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stepRows");
        for (const bool textKeys : {false, true}) {
            for (const char *text : {"", "%", "_", "%o", "_o%", "%ü", "%ääääé"}) {
                for (const int stepRows : {1, 2, 3, searchrows::kStepRows}) {
                    QTest::addRow("%s keys, \"%s\", steps of %d", textKeys ? "text" : "number", text, stepRows)
                        << textKeys << QString::fromUtf8(text) << stepRows;
                }
            }
        }
    }

    void steppedReadGivesTheStatementsRowsInItsOrder()
    {
        QFETCH(bool, textKeys);
        QFETCH(QString, text);
        QFETCH(int, stepRows);
        testing::TempDatabase file(textKeys ? testing::Keys::AsText : testing::Keys::AsNumbers);
        QVERIFY(file.isValid());
        QVERIFY(fillAwkwardRows(file));
        auto database = db::Database::open(file.path());
        QVERIFY(database);
        const SurnameSearch search(text);
        QVERIFY(search.readsEveryRow());
        GesuchRows whole;
        QVERIFY2(searchrows::read(*database, search, QStringLiteral("I"), 0, whole), qPrintable(database->errorMessage()));
        QVERIFY(whole.size() > 0);
        GesuchRows stepped;
        QVERIFY2(searchrows::readInSteps(*database, search, QStringLiteral("I"), stepped, nullptr, stepRows),
                 qPrintable(database->errorMessage()));
        QCOMPARE(lines(stepped), lines(whole));
    }

    // Another write between two steps (a family saved again: its members
    // stored anew) makes the reading start again, so the rows show the file
    // as it is after the write, each member once.
    void writeBetweenStepsReadsAgain_data()
    {
        QTest::addColumn<int>("afterSteps");
        QTest::addRow("in the applications") << 3;
        QTest::addRow("in the members") << 30;
    }

    void writeBetweenStepsReadsAgain()
    {
        QFETCH(int, afterSteps);
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        QVERIFY(fillAwkwardRows(file));
        auto reading = db::Database::open(file.path());
        auto writing = db::Database::open(file.path());
        QVERIFY(reading && writing);
        const SurnameSearch search{QString()};
        int steps = 0;
        auto saveAgain = [&] {
            if (++steps != afterSteps)
                return;
            QVERIFY(writing->beginTransaction(true));
            QVERIFY(writing->execute(QStringLiteral("DELETE FROM a_personen WHERE ges_id = 100")));
            QVERIFY(writing->execute(QStringLiteral(
                "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname) VALUES "
                "(1, 1, 100, 'Rossi', 'Luca'), (2, 2, 100, 'Rossi', 'Lia'), (3, 3, 100, 'Aebi', 'Tim')")));
            QVERIFY(writing->commit());
        };
        GesuchRows stepped;
        QVERIFY2(searchrows::readInSteps(*reading, search, QStringLiteral("I"), stepped, nullptr, 1, saveAgain),
                 qPrintable(reading->errorMessage()));
        QVERIFY(steps > afterSteps);
        GesuchRows whole;
        QVERIFY(searchrows::read(*reading, search, QStringLiteral("I"), 0, whole));
        QCOMPARE(lines(stepped), lines(whole));
    }

    // The list window's real search on a large file, and at once a family
    // save on the program's connection while the worker is still reading:
    // the save never waits for the worker's lock (the engine's wait is off
    // here, so any wait would fail it), and the worker's rows still arrive
    // whole, in order, with the saved family in them.
    void saveWhileTheWorkerReads()
    {
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        QVERIFY(testing::fillLikeALargeOffice(file.path()));
        testing::startWith(app(), file.path());
        QVERIFY(app().mDB);
        ApplicationStore store(app().mDB.get());
        // The file's check at start-up done, so that the save waits for nothing else.
        QVERIFY(store.deleteApplication(QStringLiteral("0")).ok);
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
        worker.reset(); // returns although the write is still open
        QVERIFY(app().mDB->rollback());
    }
};

TALVO_TEST_MAIN(TestBackgroundSearch)
#include "test_background_search.moc"

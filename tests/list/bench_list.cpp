// Timings of the list window's search on a database of 100,000 applications
// and 200,000 family members, of filling the list with 10,000 rows, and of
// the same statement in the sqlite3 shell.

#include "ListTestSupport.h"
#include "tests/support/TestMain.h"

#include "windows/list/GesucheModel.h"
#include "windows/list/frmGesAuswahl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>

#include <sqlite3.h>

namespace {

constexpr int kApplications = 100000;
constexpr int kMembers = 200000;

const char *const kSyllables[] = {"Ma", "Ro", "Bi", "Fe", "Lu", "Ca", "Ga", "Mo", "Ri", "Pe",
                                  "Sa", "Te", "Zu", "Ba", "Ne", "Di", "Ko", "Hu", "Vi", "Le"};
const char *const kEndings[] = {"ssi", "ller", "nchi", "ier", "tti", "rer", "ni", "mann", "lli", "ger"};

// About a fifth of all names start with "M", so that the one-letter search
// finds over 60,000 rows.
const char *const kCommonFirstSyllables[] = {"Me", "Mi"};

QString surname(QRandomGenerator &random)
{
    const char *first = random.bounded(100) < 12 ? kCommonFirstSyllables[random.bounded(2)] : kSyllables[random.bounded(20)];
    return QString::fromLatin1(first)
           + QString::fromLatin1(kSyllables[random.bounded(20)]).toLower()
           + QString::fromLatin1(kEndings[random.bounded(10)]);
}

bool fill(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    QRandomGenerator random(4711);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *gesuch = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname, a_geb_datum, a_bewtyp, a_bew_andere, "
                       "a_dauer_von, a_dauer_bis) VALUES (?, ?, ?, ?, '01.01.1980', ?, '', '01.01.2024', '31.12.2024')",
                       -1, &gesuch, nullptr);
    const char *const types[] = {"A1", "B1", "A2", "B2"};
    const char *const codes[] = {"A1_DB", "AB_BS", "", "B1_VN"};
    for (int id = 1; id <= kApplications; ++id) {
        const QByteArray name = surname(random).toUtf8();
        const QByteArray first = surname(random).left(5).toUtf8();
        sqlite3_bind_int(gesuch, 1, id);
        sqlite3_bind_text(gesuch, 2, types[id % 4], -1, SQLITE_STATIC);
        sqlite3_bind_text(gesuch, 3, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(gesuch, 4, first.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(gesuch, 5, codes[id % 4], -1, SQLITE_STATIC);
        if (sqlite3_step(gesuch) != SQLITE_DONE)
            return false;
        sqlite3_reset(gesuch);
    }
    sqlite3_finalize(gesuch);
    sqlite3_stmt *person = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname, p_geb_datum) "
                       "VALUES (?, 1, ?, ?, ?, '02.02.2010')",
                       -1, &person, nullptr);
    for (int id = 1; id <= kMembers; ++id) {
        const QByteArray name = surname(random).toUtf8();
        const QByteArray first = surname(random).left(4).toUtf8();
        sqlite3_bind_int(person, 1, id);
        sqlite3_bind_int(person, 2, 1 + random.bounded(kApplications));
        sqlite3_bind_text(person, 3, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(person, 4, first.constData(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(person) != SQLITE_DONE)
            return false;
        sqlite3_reset(person);
    }
    sqlite3_finalize(person);
    const bool ok = sqlite3_exec(db, "COMMIT; ANALYZE;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    return ok;
}

} // namespace

class BenchList : public QObject {
    Q_OBJECT

    App &app() { return *AppInstance(); }
    std::unique_ptr<testing::TempDatabase> mDb;
    std::unique_ptr<listtest::NoNetwork> mNetwork;
    std::unique_ptr<testing::RecordingMessages> mMessages;
    QString mFullSurname;

    // The search statement in the sqlite3 shell, with the same pattern bound.
    void timeInShell(const QString &pattern)
    {
        const QString shell = QStandardPaths::findExecutable("sqlite3");
        if (shell.isEmpty()) {
            qInfo("sqlite3 shell not installed");
            return;
        }
        QProcess process;
        process.start(shell, {mDb->path()});
        QVERIFY(process.waitForStarted());
        process.write(QStringLiteral(".parameter set ?1 '%1'\n.parameter set ?2 '%1'\n.mode list\n.output /dev/null\n"
                                     ".timer on\n%2;\n")
                          .arg(pattern, frmGesAuswahl::searchSql().replace("LIKE ?", "LIKE ?1").replace("LIKE ?1 ORDER", "LIKE ?2 ORDER"))
                          .toUtf8());
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        const QRegularExpressionMatch match = QRegularExpression("Run Time: real ([0-9.]+)").match(output);
        qInfo("sqlite3 shell, pattern '%s': %s s", qPrintable(pattern),
              match.hasMatch() ? qPrintable(match.captured(1)) : qPrintable(output.trimmed()));
    }

    void benchSearch(const QString &text)
    {
        frmGesAuswahl window;
        window.show();
        window.fld_name()->setText(text);
        QBENCHMARK {
            window.fctLoadData();
        }
    }

    void report(const QString &text)
    {
        frmGesAuswahl window;
        window.fld_name()->setText(text);
        window.fctLoadData();
        qInfo("pattern '%s%%': %d rows", qPrintable(text), window.gesucheModel()->rowCount());
        timeInShell(text + '%');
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
        QVERIFY(fill(mDb->path()));
        qInfo("filled %d applications and %d family members in %lld ms", kApplications, kMembers, timer.elapsed());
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

    void searchOneLetter() { benchSearch("M"); }
    void searchFullSurname() { benchSearch(mFullSurname); }
    // Two letters: about 13,000 rows, search and list together.
    void searchTwoLetters() { benchSearch("Ma"); }
    void rowCountsAndShellTimes()
    {
        report("M");
        report(mFullSurname);
        report("Ma");
    }

    // Filling the list alone: 10,000 rows into the model, shown.
    void fillListWithTenThousandRows()
    {
        frmGesAuswahl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVector<GesuchRow> rows(10000);
        for (int r = 0; r < rows.size(); ++r)
            rows[r].cells = {"Rossi", "Mario", "01.01.1980", "A1", "permesso di dimora (B)", "01.01.2024",
                             "31.12.2024", QString::number(r + 1), "0"};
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

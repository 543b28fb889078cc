// The surname search folds the case of every letter: the case variants it
// asks the database for, the rows the list window shows for non-ASCII
// names, the same rows as plain LIKE for ASCII text, and the indexes.

#include "ListTestSupport.h"
#include "tests/support/TestMain.h"

#include "windows/list/GesucheModel.h"
#include "windows/list/SurnameSearch.h"
#include "windows/list/frmGesAuswahl.h"

#include <QLineEdit>

#include <sqlite3.h>

using listtest::addGesuch;
using listtest::addPerson;
using listtest::rowKeys;

namespace {

// The same keys from the search statement as it was before case folding:
// plain LIKE with the typed text and "%" bound to both halves.
QStringList plainLikeKeys(const QString &path, const QString &typed)
{
    QStringList keys;
    sqlite3 *db = nullptr;
    // A failed open comes back as a one-row list. No key built below has that form, so the
    // comparison in the test fails and shows the reason.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return {"cannot open"};
    sqlite3_stmt *stmt = nullptr;
    // The form for one pattern has two placeholders, one for each half of the search, so the same
    // text is bound at 1 and 2.
    const QByteArray sql = SurnameSearch::statement(1).toUtf8();
    const QByteArray pattern = (typed + QLatin1Char('%')).toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, pattern.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, pattern.constData(), -1, SQLITE_TRANSIENT);
    // SQLite may reuse the column's memory at the next step, so the text is copied into a QString
    // at once.
    auto text = [stmt](int column) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)));
    };
    // The key must be spelled as rowKeys spells a row: surname, first name, application id and
    // person id, as in "Über Anna 1/0". The order of the rows is kept and compared too.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        keys << QStringLiteral("%1 %2 %3/%4").arg(text(2), text(3), text(0), text(1));
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return keys;
}

} // namespace

// The rows are stored once in initTestCase and shared by the tests, which add none of their own. A
// new row there can change the expected lists of several tests.
class TestSurnameSearch : public QObject {
    Q_OBJECT

    App &app() { return *AppInstance(); }
    std::unique_ptr<testing::TempDatabase> mDb;
    std::unique_ptr<testing::RecordingMessages> mMessages;
    std::unique_ptr<listtest::NoNetwork> mNetwork;

    // Searches through a real list window, built anew for each call, so no text or row is left
    // from an earlier search.
    QStringList searchKeys(const QString &text)
    {
        frmGesAuswahl window;
        window.fld_name()->setText(text);
        window.fctLoadData();
        return rowKeys(window);
    }

private slots:
    void initTestCase()
    {
        // These stand before the first window is built, because a list window asks for update
        // information as soon as it opens.
        mMessages = std::make_unique<testing::RecordingMessages>();
        mNetwork = std::make_unique<listtest::NoNetwork>();
        mDb = std::make_unique<testing::TempDatabase>();
        QVERIFY(mDb->isValid());
        QVERIFY(addGesuch(*mDb, 1, "A1", "Über", "Anna"));
        QVERIFY(addGesuch(*mDb, 2, "B1", "übermann", "Beat"));
        QVERIFY(addGesuch(*mDb, 3, "A1", "ÜBERSAX", "Carla"));
        QVERIFY(addGesuch(*mDb, 4, "B1", "Ubert", "Dora"));      // U without diaeresis
        QVERIFY(addGesuch(*mDb, 5, "A1", "Müller", "Emil"));
        QVERIFY(addGesuch(*mDb, 6, "B1", "MÜLLER", "Fritz"));
        // The spelling with "ue" is a different text: a search for "mü" must not list it.
        QVERIFY(addGesuch(*mDb, 7, "A1", "Mueller", "Gina"));
        QVERIFY(addGesuch(*mDb, 8, "B1", "Élise", "Hugo"));
        QVERIFY(addGesuch(*mDb, 9, "A1", "élisabeth", "Ida"));
        QVERIFY(addGesuch(*mDb, 10, "B1", "Elias", "Jan"));
        QVERIFY(addGesuch(*mDb, 11, "A2", "Rossi", "Karl"));
        QVERIFY(addGesuch(*mDb, 12, "B1", "rossini", "Lia"));
        QVERIFY(addGesuch(*mDb, 13, "A1", "O'Neill", "Mia"));
        QVERIFY(addGesuch(*mDb, 14, "B1", "123 Test", "Noe"));
        // The two Greek names share their first ten letters and part at the eleventh, Ο against Α,
        // far behind the letters a bounded pattern spells out.
        QVERIFY(addGesuch(*mDb, 15, "A1", "ΠΑΠΑΔΌΠΟΥΛΟΣ", "Olga"));
        QVERIFY(addGesuch(*mDb, 16, "B1", "ΠΑΠΑΔΌΠΟΥΛΑΚΗΣ", "Pia"));
        // Both persons belong to application 11, whose own surname is Rossi. Their rows can
        // therefore come only from the persons' half of the search, with keys such as 11/20.
        QVERIFY(addPerson(*mDb, 20, 11, "übelacker", "Rita"));
        QVERIFY(addPerson(*mDb, 21, 11, "Müller-Rossi", "Sara"));
        testing::startWith(app(), mDb->path());
        QVERIFY(app().mDB);
        app().gGesId.clear();
        app().gPrsId.clear();
    }

    void cleanupTestCase()
    {
        // The application's connection is closed before the database it is open on goes away.
        app().mDB.reset();
        mDb.reset();
    }

    void caseVariantsOfTheTypedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("patterns");
        // Variants are made for non-ASCII letters alone, since LIKE folds ASCII by itself: "über"
        // needs 2 patterns, not 16. The typed spelling comes first.
        QTest::newRow("ü") << "über" << QStringList{"über%", "Über%"};
        QTest::newRow("Ü") << "Über" << QStringList{"Über%", "über%"};
        QTest::newRow("ÜBER") << "ÜBER" << QStringList{"ÜBER%", "üBER%"};
        QTest::newRow("mü") << "mü" << QStringList{"mü%", "mÜ%"};
        // Two letters with two cases give 2 x 2 = 4 patterns, the last letter changing fastest.
        QTest::newRow("two letters") << "äö" << QStringList{"äö%", "äÖ%", "Äö%", "ÄÖ%"};
        QTest::newRow("ASCII") << "Ross" << QStringList{"Ross%"};
        QTest::newRow("no letters") << "12-'" << QStringList{"12-'%"};
        // Typed wildcards are not escaped; they keep their LIKE meaning and "%" is added behind
        // them.
        QTest::newRow("wildcards") << "%_" << QStringList{"%_%"};
        QTest::newRow("ß has no other case") << "ß" << QStringList{"ß%"};
        QTest::newRow("empty") << "" << QStringList{"%"};
    }

    void caseVariantsOfTheTypedText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, patterns);
        const SurnameSearch search(text);
        QCOMPARE(search.patterns(), patterns);
        QVERIFY(search.isExact());
        // The list is bound twice, once for each half of the search: "über" gives über%, Über%,
        // über%, Über%.
        QCOMPARE(search.parameters(), patterns + patterns);
    }

    // Past the bound the rest of the letters go as "_" and the rows are
    // checked here; the statement never grows with the text.
    void longNonAsciiTextIsBounded()
    {
        // Twelve letters with two cases each would need 4096 patterns. Spelling out the first four
        // takes 2 x 2 x 2 x 2 = 16, and the others become "_".
        const SurnameSearch search(QStringLiteral("παπαδόπουλος"));
        QCOMPARE(search.patterns().size(), SurnameSearch::kMaxVariants);
        // A "_" matches any character, so the statement can return too many rows and
        // acceptsSurname has to decide on them.
        QVERIFY(!search.isExact());
        QVERIFY(search.patterns().first().startsWith(QStringLiteral("παπα_")));
        // The typed text ends in ς and the stored name in Σ, so the comparison must treat the
        // final sigma like the ordinary one.
        QVERIFY(search.acceptsSurname(QStringLiteral("ΠΑΠΑΔΌΠΟΥΛΟΣ")));
        QVERIFY(search.acceptsSurname(QStringLiteral("Παπαδόπουλος-Meier")));
        // The patterns let this name through, because its different eleventh letter falls on a
        // "_".
        QVERIFY(!search.acceptsSurname(QStringLiteral("ΠΑΠΑΔΌΠΟΥΛΑΚΗΣ")));
        // A name shorter than the typed text is refused even though all its letters agree.
        QVERIFY(!search.acceptsSurname(QStringLiteral("παπα")));
    }

    void listsEveryCaseOfTheLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        // Ordered by the stored text (ORDER BY compares bytes): "ÜB" < "Üb" < "üb".
        const QStringList ueber = {"ÜBERSAX Carla 3/0", "Über Anna 1/0", "übelacker Rita 11/20", "übermann Beat 2/0"};
        // "übelacker" is missing here because its fourth letter is "l", not "r".
        const QStringList ueberOnly = {"ÜBERSAX Carla 3/0", "Über Anna 1/0", "übermann Beat 2/0"};
        QTest::newRow("über") << "über" << ueberOnly;
        QTest::newRow("Über") << "Über" << ueberOnly;
        QTest::newRow("ÜBER") << "ÜBER" << ueberOnly;
        QTest::newRow("ü") << "ü" << ueber;
        const QStringList mue = {"MÜLLER Fritz 6/0", "Müller Emil 5/0", "Müller-Rossi Sara 11/21"};
        QTest::newRow("mü") << "mü" << mue;
        QTest::newRow("MÜ") << "MÜ" << mue;
        QTest::newRow("élise") << "élise" << QStringList{"Élise Hugo 8/0"};
        QTest::newRow("Élise") << "Élise" << QStringList{"Élise Hugo 8/0"};
        QTest::newRow("éli") << "éli" << QStringList{"Élise Hugo 8/0", "élisabeth Ida 9/0"};
        QTest::newRow("U is not Ü") << "ub" << QStringList{"Ubert Dora 4/0"};
        // The "_" stands for the "ü", so no case variants are needed. "Mueller" stays out, as its
        // third letter is "e".
        QTest::newRow("wildcard before ü") << "M_l" << mue;
        // The statement also returns application 16 here; the check of the rows has to drop it.
        QTest::newRow("Greek past the bound") << "παπαδόπουλος" << QStringList{"ΠΑΠΑΔΌΠΟΥΛΟΣ Olga 15/0"};
        QTest::newRow("Greek prefix") << "Παπαδ" << QStringList{"ΠΑΠΑΔΌΠΟΥΛΑΚΗΣ Pia 16/0", "ΠΑΠΑΔΌΠΟΥΛΟΣ Olga 15/0"};
        QTest::newRow("only non-letters") << "123 " << QStringList{"123 Test Noe 14/0"};
        QTest::newRow("apostrophe") << "o'" << QStringList{"O'Neill Mia 13/0"};
    }

    void listsEveryCaseOfTheLetters()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        QCOMPARE(searchKeys(text), rows);
        QVERIFY(mMessages->shown.isEmpty());
    }

    // For ASCII text the list is exactly what plain LIKE gave.
    void asciiTextListsWhatPlainLikeListed_data()
    {
        QTest::addColumn<QString>("text");
        // The empty text lists all the surnames, non-ASCII ones included, "%er" finds "er"
        // anywhere in a name, and "zz" compares two empty lists.
        for (const char *text : {"", "r", "ROSS", "rossi", "m", "Mu", "e", "El", "U", "%", "_", "M_l", "%er", "zz", "1"})
            QTest::newRow(*text ? text : "empty") << QString::fromLatin1(text);
    }

    void asciiTextListsWhatPlainLikeListed()
    {
        QFETCH(QString, text);
        QCOMPARE(SurnameSearch(text).statement(), SurnameSearch::statement(1));
        QCOMPARE(searchKeys(text), plainLikeKeys(mDb->path(), text));
    }

    // Each case variant is a range on the NOCASE surname indexes: no half
    // of the search reads a whole table.
    void variantsUseTheSurnameIndexes()
    {
        // Four patterns in two halves make eight parameters, and so four index ranges are expected
        // on each table.
        const SurnameSearch search(QStringLiteral("äö"));
        auto statement = app().mDB->prepare("EXPLAIN QUERY PLAN " + search.statement());
        QVERIFY(statement);
        const QStringList parameters = search.parameters();
        // SQLite can turn LIKE with a parameter into an index range only when it knows the bound
        // value, so the values are bound before the plan is read. Its parameters count from 1.
        for (int i = 0; i < parameters.size(); ++i)
            statement->bind(i + 1, parameters[i]);
        auto plan = statement->select();
        QVERIFY(plan->isValid());
        QStringList details;
        for (; plan->hasRow(); plan->moveNext())
            details << plan->field("detail");
        const QString text = details.join('\n');
        QCOMPARE(text.count("SEARCH a_gesuch USING INDEX a_gesuch_a_name (a_name>? AND a_name<?)"), 4);
        QCOMPARE(text.count("SEARCH p USING INDEX a_personen_p_name (p_name>? AND p_name<?)"), 4);
        QVERIFY2(!text.contains("SCAN"), qPrintable(text));
    }
};

TALVO_TEST_MAIN(TestSurnameSearch)
#include "test_surname_search.moc"

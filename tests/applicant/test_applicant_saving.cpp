// The applicant window and the database: the column map both ways, insert
// and update with their failures on a database made to fail, and the
// default employer.

#include "ApplicantBehaviourFixture.h"

#include "core/db/Database.h"
#include "tests/support/FullDiskVfs.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace applicanttest;

namespace {

// Column names of a_gesuch in the order storedRow reports them. newApplicationWithoutInput builds
// its expected list by walking the same names, so a column added to the table is checked only once
// it is listed here, and it then needs an expected value there as well.
const QStringList kAllColumns = {
    "ges_id", "a_art", "a_name", "a_vname", "a_geb_datum", "a_dauer_von", "a_dauer_bis", "a_bewtyp", "a_bew_andere",
    "a_konfession", "a_sex", "a_zstand", "a_vorstrafe", "a_zar_zemis", "a_adresse", "a_plz_ort", "a_staat",
    "a_einreise_dat", "a_biometrie", "a_gebland", "a_gebort", "a_kkasse", "a_name_m", "a_vname_m", "a_name_v",
    "a_vname_v", "a_visum", "b_name", "b_person", "b_adresse", "b_plz_ort", "b_tel", "b_bish_taeatigkeit",
    "b_stellenantritt_b1", "b_taeatigkeit", "b_lohn", "b_wochen_h", "b_dauer_unb", "b_lohn_h_mt", "b_stelle_j_s",
    "f_auf_adresse1", "f_auf_adresse2", "f_alle_kinder", "a_email", "b_email",
};

// Every column of one stored row, NULL told apart from the empty text.
QStringList storedRow(const Session &session, const QString &gesId)
{
    // SQLite's quote() puts text in single quotes and leaves integers bare, so the stored forms
    // stay apart: an empty name reads a_name='', a missing value a_biometrie=NULL, and the id 1
    // reads ges_id=1. The column name in front makes a failed list comparison say which column
    // differs.
    QStringList values;
    for (const QString &column : kAllColumns)
        values.append(column + QLatin1Char('=')
                      + session.query(QStringLiteral("SELECT ifnull(quote(%1), 'NULL') FROM a_gesuch WHERE ges_id = %2")
                                          .arg(column, gesId)));
    return values;
}

// Puts a row into the table through the program's own connection, past the window, so a test can
// start from stored data. A refused insert is recorded as a test failure with the database's
// message, but QVERIFY2 returns from this helper only, not from the test that called it.
void store(const QString &table, const QList<QPair<QString, QString>> &columns)
{
    db::DatabaseRecord record;
    for (const auto &column : columns)
        record.setColumn(column.first, column.second);
    QVERIFY2(app().mDB->insertRecord(table, record), qPrintable(app().mDB->errorMessage()));
}

// A full application in which every value differs from the others and
// agrees with the field rules (title case of the first field, one permit or
// an other-permit text, an end date or a duration box).
QList<QPair<QString, QString>> fullApplication(const QString &gesId, const QString &type)
{
    // All names in kAllColumns get a value, including the five that the window never writes
    // (a_biometrie, b_bish_taeatigkeit, f_auf_adresse1, f_auf_adresse2, f_alle_kinder). A save
    // that emptied one of those would show up in storedRowSavedBackUnchanged. The values are tied
    // together: a_dauer_bis holds an end date, so b_dauer_unb is 0, and a_bewtyp is set, so
    // a_bew_andere is empty.
    return {
        {"ges_id", gesId},          {"a_art", type},
        {"a_staat", "Italia"},      {"a_adresse", "via Roma 3"},   {"a_bew_andere", ""},
        {"a_dauer_bis", "31.12.2025"}, {"a_dauer_von", "01.01.2025"}, {"a_einreise_dat", "15.02.2024"},
        {"a_geb_datum", "07.08.1990"}, {"a_gebland", "italia"},    {"a_gebort", "napoli"},
        {"a_kkasse", "Helsana"},    {"b_lohn", "5200"},            {"a_name", "de luca"},
        {"a_name_m", "esposito"},   {"a_name_v", "de luca"},       {"a_plz_ort", "6900 Lugano"},
        {"a_visum", "Roma"},        {"a_vname", "anna"},           {"a_vname_m", "maria"},
        {"a_vname_v", "paolo"},     {"b_wochen_h", "42"},          {"a_zar_zemis", "123.456"},
        {"b_name", "Rossi SA"},     {"b_person", "sig. Rossi"},    {"b_adresse", "via Cantonale 1"},
        {"b_plz_ort", "6500 Bellinzona"}, {"b_tel", "091 123 45 67"}, {"b_stellenantritt_b1", "01.03.2025"},
        {"b_taeatigkeit", "cuoca"}, {"a_email", "anna@example.org"}, {"b_email", "info@rossi.example"},
        {"a_sex", "W"},             {"a_konfession", "K"},         {"a_zstand", "H"},
        {"a_bewtyp", "A1_BMB"},     {"b_dauer_unb", "0"},          {"a_vorstrafe", "0"},
        {"b_stelle_j_s", "S"},      {"b_lohn_h_mt", "M"},
        {"a_biometrie", "bio"},     {"b_bish_taeatigkeit", "prima"}, {"f_auf_adresse1", "f1"},
        {"f_auf_adresse2", "f2"},   {"f_alle_kinder", "fk"},
    };
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for a slot x from x_data. Each test
// creates its own Session, but app() and the full disk instance are shared by the whole process,
// so a test sets the global values it depends on and lifts any disk limit again.
class TestApplicantSaving : public QObject {
    Q_OBJECT
private slots:
    void columnMapLoad_data();
    void columnMapLoad();
    void storedRowSavedBackUnchanged_data();
    void storedRowSavedBackUnchanged();
    void newApplicationWithoutInput();
    void encodingsSaved_data();
    void encodingsSaved();
    void codesOfTypedTexts();
    void textCutAtTheMaximumLengthKeepsWholeCharacters();
    void hiddenFieldsKeepTheirValuesInACopy();

    void insertThenUpdateSameRow();
    void copyInsertsAndKeepsSource();
    void failedInsertLeavesWindowUnsaved();
    void failedIdDrawStopsTheInsert_data();
    void failedIdDrawStopsTheInsert();
    void failedUpdateIsRolledBackAndReported();
    void updateOfAMissingRowWritesNothing_data();
    void updateOfAMissingRowWritesNothing();
    void lockedFileFailsWithoutHoldingIt_data();
    void lockedFileFailsWithoutHoldingIt();
    void fullDiskKeepsTheInputAndTheFile_data();
    void fullDiskKeepsTheInputAndTheFile();
    void fullDiskKeepsTheDefaultEmployer_data();
    void fullDiskKeepsTheDefaultEmployer();

    void defaultEmployerStoredTwiceOneRow();
    void defaultEmployerFetched();
    void defaultEmployerRowCreatedWhenMissing();
    void defaultEmployerFetchWithoutRowEmptiesFields();
    void failedDefaultEmployerStoreIsRolledBack();
    void defaultEmployerRefusesATransactionItDidNotOpen();
};

// ---------------------------------------------------------------- column map

void TestApplicantSaving::columnMapLoad_data()
{
    // Each row pairs a control's object name with the text it has to show for the application
    // built by fullApplication. Text fields show the stored text. The four combo boxes show the
    // Italian label of a stored code: W gives "femminile", K "Cattolico-romana", H "coniugato/a".
    // Control and column names need not match, as fld_a_gebdat shows the column a_geb_datum.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    const char *const rows[][2] = {
        {"fld_a_staat", "Italia"},        {"fld_a_adresse", "via Roma 3"},   {"fld_a_dauer_bis", "31.12.2025"},
        {"fld_a_dauer_von", "01.01.2025"}, {"fld_a_einreise_dat", "15.02.2024"}, {"fld_a_gebdat", "07.08.1990"},
        {"fld_a_gebland", "italia"},      {"fld_a_gebort", "napoli"},        {"fld_a_kkasse", "Helsana"},
        {"fld_b_lohn", "5200"},           {"fld_a_name", "de luca"},         {"fld_a_name_m", "esposito"},
        {"fld_a_name_v", "de luca"},      {"fld_a_plz_ort", "6900 Lugano"},  {"fld_a_visum", "Roma"},
        {"fld_a_vname", "anna"},          {"fld_a_vname_m", "maria"},        {"fld_a_vname_v", "paolo"},
        {"fld_b_wochen_h", "42"},         {"fld_a_zar_zemis", "123.456"},    {"fld_b_name", "Rossi SA"},
        {"fld_b_person", "sig. Rossi"},   {"fld_b_adresse", "via Cantonale 1"}, {"fld_b_plz_ort", "6500 Bellinzona"},
        {"fld_b_tel", "091 123 45 67"},   {"fld_b_stellenantritt_b1", "01.03.2025"}, {"fld_b_taeatigkeit", "cuoca"},
        {"fld_a_email", "anna@example.org"}, {"fld_b_email", "info@rossi.example"},
        {"cbSex", "femminile"},           {"cbKonfession", "Cattolico-romana"}, {"cbZivilstand", "coniugato/a"},
        {"cbBewType", "permesso per cure mediche/indicare la cassa malati"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
}

// Loading half of the column map: the row is stored directly, opened for update in an Italian
// window, and one control is read per data row. The session language has to stay "I", because the
// expected combo labels are Italian.
void TestApplicantSaving::columnMapLoad()
{
    QFETCH(QString, control);
    QFETCH(QString, shown);
    Session session(QStringLiteral("I"));
    store(QStringLiteral("a_gesuch"), fullApplication(QStringLiteral("21"), QStringLiteral("A1")));
    auto w = session.open(QStringLiteral("A1"), QStringLiteral("21"), QStringLiteral("0"), QStringLiteral("Update"));
    // A line edit found under the name is read with fieldText. If none is found, or the one found
    // is the inner edit of a combo box, the control is taken as a combo box and its current label
    // is compared.
    if (auto *field = w->findChild<QLineEdit *>(control); field && !qobject_cast<QComboBox *>(field->parent()))
        QCOMPARE(frmGesDetail::fieldText(field), shown);
    else
        QCOMPARE(w->findChild<QComboBox *>(control)->currentText(), shown);
}

// The two rows differ in application type and in language, so the codes behind the combo boxes
// have to survive the way to a label and back with Italian and with German labels.
void TestApplicantSaving::storedRowSavedBackUnchanged_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("language");
    QTest::newRow("A1 Italian") << "A1" << "I";
    QTest::newRow("B1 German") << "B1" << "D";
}

// Loading followed by saving must change nothing. The comparison covers the whole row, so a column
// lost, reformatted or turned from NULL into empty text fails here even if no control shows it.
void TestApplicantSaving::storedRowSavedBackUnchanged()
{
    QFETCH(QString, type);
    QFETCH(QString, language);
    Session session(language);
    store(QStringLiteral("a_gesuch"), fullApplication(QStringLiteral("21"), type));
    const QStringList before = storedRow(session, QStringLiteral("21"));
    // Row 3 of a_ini is the counter from which application ids are drawn. It is read before the
    // window opens, to show later that updates draw no id.
    const QString counter = session.query(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 3"));

    auto w = session.open(type, QStringLiteral("21"), QStringLiteral("0"), QStringLiteral("Update"));
    // The second round saves from the state the first save left behind, so a save that alters the
    // fields or forgets the stored id would change the row or add another one.
    for (int round = 0; round < 2; ++round)
        w->pbSave_Action(w->pbSave());
    QVERIFY(w->mGdRetStatus);
    QVERIFY(session.messages.shown.isEmpty());
    QCOMPARE(storedRow(session, QStringLiteral("21")), before);
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_gesuch")), 1);
    QCOMPARE(session.query(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 3")), counter);
    QCOMPARE(app().gGesStatus, QStringLiteral("Update"));
}

// An empty form can be saved: it gets the first id, the window goes over to "Update" and no
// message appears. Missing entries are only marked, by turning their labels red, and do not stop
// the save.
void TestApplicantSaving::newApplicationWithoutInput()
{
    Session session;
    auto w = session.openNew(QStringLiteral("A1"));
    w->pbSave_Action(w->pbSave());

    QCOMPARE(w->mGdGesId, QStringLiteral("1"));
    QCOMPARE(app().gGesId, QStringLiteral("1"));
    QCOMPARE(app().gGesStatus, QStringLiteral("Update"));
    QVERIFY(!w->hasUnsavedChanges());
    QVERIFY(session.messages.shown.isEmpty());
    QVERIFY(isRed(w->lbl_a_name()));
    QVERIFY(isRed(w->lbl_a_gsuch()));

    QStringList expected;
    for (const QString &column : kAllColumns) {
        // Columns the window writes hold empty text when nothing was entered, not NULL. The
        // exceptions follow: the id is an integer and so comes unquoted from storedRow, a_art
        // holds the type, and b_dauer_unb is '0' because no duration box is checked.
        QString value = QStringLiteral("''");
        if (column == QLatin1String("ges_id"))
            value = QStringLiteral("1");
        else if (column == QLatin1String("a_art"))
            value = QStringLiteral("'A1'");
        else if (column == QLatin1String("b_dauer_unb"))
            value = QStringLiteral("'0'");
        else if (QStringList{"a_biometrie", "b_bish_taeatigkeit", "f_auf_adresse1", "f_auf_adresse2", "f_alle_kinder"}
                     .contains(column))
            value = QStringLiteral("NULL"); // never written by this window
        expected.append(column + QLatin1Char('=') + value);
    }
    QCOMPARE(storedRow(session, QStringLiteral("1")), expected);
    // Of the 45 names in kAllColumns, 38 remain after taking off the five never written and the
    // two that are no input, ges_id and a_art. A control newly mapped to a column changes this
    // number.
    QCOMPARE(w->columnValues().size(), 38);
}

// Rows for the check boxes and radio buttons that are stored as codes. "record no" and "per month"
// check the opposite button first, so their codes come out right only if the second choice
// replaces the first. An unanswered question is stored as empty text, which differs from the
// answer no, stored as "0".
void TestApplicantSaving::encodingsSaved_data()
{
    QTest::addColumn<QStringList>("check");   // controls checked before saving, in this order
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no duration box") << QStringList() << "b_dauer_unb" << "0";
    QTest::newRow("unlimited") << QStringList{"cbDauerUnbeschr"} << "b_dauer_unb" << "1";
    QTest::newRow("120 days") << QStringList{"cbDauer120"} << "b_dauer_unb" << "2";
    QTest::newRow("no record answer") << QStringList() << "a_vorstrafe" << "";
    QTest::newRow("record yes") << QStringList{"rbVorstrafeJa"} << "a_vorstrafe" << "1";
    QTest::newRow("record no") << QStringList{"rbVorstrafeJa", "rbVorstrafeNein"} << "a_vorstrafe" << "0";
    QTest::newRow("all-year") << QStringList{"rbStelleJahrA1"} << "b_stelle_j_s" << "J";
    QTest::newRow("seasonal") << QStringList{"rbStelleSaisonA1"} << "b_stelle_j_s" << "S";
    QTest::newRow("pupil") << QStringList{"rbStelleSchuelerA1"} << "b_stelle_j_s" << "L";
    QTest::newRow("per hour") << QStringList{"rbLohnProH"} << "b_lohn_h_mt" << "H";
    QTest::newRow("per month") << QStringList{"rbLohnProH", "rbLohnProMt"} << "b_lohn_h_mt" << "M";
    QTest::newRow("no wage unit") << QStringList() << "b_lohn_h_mt" << "";
}

// Each data row saves a new B1 application and reads back a single column. The buttons are found
// by object name and checked from code, so the window need not be shown, and the order of the list
// is the order of checking.
void TestApplicantSaving::encodingsSaved()
{
    QFETCH(QStringList, check);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    Session session;
    auto w = session.openNew(QStringLiteral("B1"));
    for (const QString &name : check)
        w->findChild<QAbstractButton *>(name)->setChecked(true);
    w->pbSave_Action(w->pbSave());
    QCOMPARE(session.query(QStringLiteral("SELECT %1 FROM a_gesuch WHERE ges_id = 1").arg(column)), stored);
}

// A paste beyond a field's maximum length is cut there; a character of two
// UTF-16 units at the cut goes whole, so that the field shows and the file
// holds the same text (not half a character, stored as "?").
void TestApplicantSaving::textCutAtTheMaximumLengthKeepsWholeCharacters()
{
    Session session;
    auto w = session.openNew(QStringLiteral("B1"));
    QLineEdit *name = w->fld_a_name();
    QCOMPARE(name->maxLength(), 50);
    // "Rossi" takes 5 UTF-16 units and each emoji 2, so the pasted text has 5 + 30 * 2 = 65 units,
    // 15 more than the field takes.
    const QString pasted = QStringLiteral("Rossi") + QStringLiteral("\U0001F600").repeated(30);
    name->insert(pasted);
    // After "Rossi" 45 units are left, room for 22 whole emoji (44 units) and half of another. The
    // half is dropped, so the field holds 49 of its 50 units. The one free unit is too small for a
    // further emoji, which is why the later insert changes nothing.
    const QString kept = QStringLiteral("Rossi") + QStringLiteral("\U0001F600").repeated(22);
    QCOMPARE(name->text(), kept);
    w->pbSave_Action(w->pbSave());
    QCOMPARE(session.query(QStringLiteral("SELECT a_name FROM a_gesuch WHERE ges_id = 1")), kept);
    // Typed key by key into the full field: nothing of the next one.
    name->insert(QStringLiteral("\U0001F600"));
    QCOMPARE(name->text(), kept);
}

// Text typed into the combo boxes, not chosen from the list, is turned into a code when saving.
// Sex is recognised in the other language too, a permit only in the window's own, and text that
// matches no entry is stored as empty text without stopping the save.
void TestApplicantSaving::codesOfTypedTexts()
{
    Session session(QStringLiteral("I"));
    auto w = session.openNew(QStringLiteral("A1"));
    w->cbSex()->setEditText(QStringLiteral("männlich"));               // German text, Italian window
    w->cbKonfession()->setEditText(QStringLiteral("Altre/nessuna"));
    w->cbZivilstand()->setEditText(QStringLiteral("single"));          // no entry
    w->cbBewType()->setEditText(QStringLiteral("Aufenthaltsbewilligung (B)")); // permits: own language only
    w->pbSave_Action(w->pbSave());
    // In SQL a NULL in any part makes the whole concatenation NULL. The result "M|A||" therefore
    // also shows that the two unrecognised texts were stored as empty text.
    QCOMPARE(session.query(QStringLiteral("SELECT a_sex || '|' || a_konfession || '|' || a_zstand || '|' || a_bewtyp "
                                          "FROM a_gesuch")),
             QStringLiteral("M|A||"));
}

// A B1 application is copied into an A1 window, where the group gbEu2 is hidden. The police record
// answer, the wage and the wage unit must still reach the new row, so saving may not skip or empty
// a control because it is out of sight.
void TestApplicantSaving::hiddenFieldsKeepTheirValuesInACopy()
{
    Session session;
    auto row = fullApplication(QStringLiteral("30"), QStringLiteral("B1"));
    store(QStringLiteral("a_gesuch"), row);
    auto w = session.open(QStringLiteral("A1"), QStringLiteral("30"), QStringLiteral("0"), QStringLiteral("Copy"));
    QVERIFY(w->gbEu2()->isHidden());
    w->pbSave_Action(w->pbSave());
    QCOMPARE(w->mGdGesId, QStringLiteral("31"));
    // The four columns are joined without separators, giving "A105200M": the type is that of the
    // window, A1, and the other three values come from the B1 source.
    QCOMPARE(session.query(QStringLiteral("SELECT a_art || a_vorstrafe || b_lohn || b_lohn_h_mt FROM a_gesuch "
                                          "WHERE ges_id = 31")),
             QStringLiteral("A1" "0" "5200" "M"));
}

// ---------------------------------------------------------------- insert and update

void TestApplicantSaving::insertThenUpdateSameRow()
{
    // The first save inserts, and the window keeps the id it was given, so the second save has to
    // update that same row. The three things that could go wrong, a second row, a changed type and
    // another drawn id, are each checked below.
    Session session;
    auto w = session.openNew(QStringLiteral("B1"));
    w->fld_a_name()->setText(QStringLiteral("Rossi"));
    w->pbSave_Action(w->pbSave());
    QCOMPARE(w->mGdGesId, QStringLiteral("1"));
    QCOMPARE(session.query(QStringLiteral("SELECT a_art FROM a_gesuch WHERE ges_id = 1")), QStringLiteral("B1"));

    w->fld_a_vname()->setText(QStringLiteral("Anna"));
    QVERIFY(w->hasUnsavedChanges());
    app().gGdGesuchType = QStringLiteral("A1"); // the type of a stored application never changes
    w->pbSave_Action(w->pbSave());
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_gesuch")), 1);
    QCOMPARE(session.query(QStringLiteral("SELECT a_vname || a_art FROM a_gesuch WHERE ges_id = 1")),
             QStringLiteral("AnnaB1"));
    // The counter stands at 1 after two saves: only the insert drew an id.
    QCOMPARE(session.query(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 3")), QStringLiteral("1"));
    QVERIFY(!w->hasUnsavedChanges());
    QCOMPARE(app().mDB->transactionDepth(), 0);
}

// A copy is loaded from row 21 but saved as a new row, here with id 22. The source is compared
// over all its columns before and after, so writing to it by mistake cannot pass unnoticed.
void TestApplicantSaving::copyInsertsAndKeepsSource()
{
    Session session;
    store(QStringLiteral("a_gesuch"), fullApplication(QStringLiteral("21"), QStringLiteral("A1")));
    const QStringList source = storedRow(session, QStringLiteral("21"));
    auto w = session.open(QStringLiteral("A1"), QStringLiteral("21"), QStringLiteral("0"), QStringLiteral("Copy"));
    w->fld_a_vname()->setText(QStringLiteral("Sara"));
    w->pbSave_Action(w->pbSave());
    QCOMPARE(w->mGdGesId, QStringLiteral("22"));
    QCOMPARE(app().gGesId, QStringLiteral("22"));
    QCOMPARE(storedRow(session, QStringLiteral("21")), source);
    // The source has the permit type A1_BMB, the copy an empty one: the permit is not carried over
    // into a copy.
    QCOMPARE(session.query(QStringLiteral("SELECT a_vname || '|' || a_bewtyp FROM a_gesuch WHERE ges_id = 22")),
             QStringLiteral("Sara|"));
}

// The trigger makes SQLite refuse the insert at a point where the id has already been drawn. The
// save must then undo both, report the trigger's text once and leave the window as an unsaved new
// application that can simply be saved again.
void TestApplicantSaving::failedInsertLeavesWindowUnsaved()
{
    Session session;
    QVERIFY(app().mDB->execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON a_gesuch BEGIN SELECT RAISE(ABORT, 'insert refused'); END")));
    // The global state is set by hand here, with a marker in gGesId. A failed save that handed its
    // drawn id to the rest of the program would overwrite "before".
    app().gGesId = QStringLiteral("before");
    app().gGdGesuchType = QStringLiteral("A1");
    app().gGesStatus = QStringLiteral("New");
    frmGesDetail w;
    w.fctEditGesuch(QString(), QStringLiteral("0"), QStringLiteral("New"));
    w.fld_a_name()->setText(QStringLiteral("Rossi"));
    w.pbSave_Action(w.pbSave());

    QCOMPARE(session.messages.shown, QStringList{QStringLiteral("Datenbankfehler:insert refused")});
    QVERIFY(w.mGdGesId.isEmpty());
    QVERIFY(!w.mGdRetStatus);
    QVERIFY(w.hasUnsavedChanges());
    QCOMPARE(app().gGesId, QStringLiteral("before"));
    QCOMPARE(app().gGesStatus, QStringLiteral("New"));
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_gesuch")), 0);
    // The insert is one unit: the drawn id went back with it.
    QCOMPARE(session.query(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 3")), QStringLiteral("0"));
    QCOMPARE(app().mDB->transactionDepth(), 0);
    QVERIFY(!app().mDB->inTransaction());

    // Once the database takes it, the next Save inserts.
    QVERIFY(app().mDB->execute(QStringLiteral("DROP TRIGGER refuse")));
    // The window still counts as new, so this Save inserts again. It gets id 1, not 2, because the
    // id drawn by the refused insert was given back.
    w.pbSave_Action(w.pbSave());
    QCOMPARE(w.mGdGesId, QStringLiteral("1"));
    QCOMPARE(session.query(QStringLiteral("SELECT a_name FROM a_gesuch WHERE ges_id = 1")), QStringLiteral("Rossi"));
    QVERIFY(!w.hasUnsavedChanges());
}

// Two states in which no id can be drawn. 9223372036854775807 is the largest integer SQLite can
// store, so there is no next id, and the user gets a text of the program's own. For the missing
// counter row only the start of the message is fixed, since the test compares with startsWith.
void TestApplicantSaving::failedIdDrawStopsTheInsert_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("message");
    QTest::newRow("counter row gone") << "DELETE FROM a_ini WHERE id = 3" << "Datenbankfehler:";
    QTest::newRow("no id left") << "UPDATE a_ini SET num_val = 9223372036854775807 WHERE id = 3"
                                << "Datenbankfehler:Es ist keine Gesuchsnummer mehr frei: die höchste Nummer ist vergeben.";
}

// If no id can be drawn, the insert must not be tried at all. One message appears, the table stays
// empty, the window has no id and keeps what was typed, and no transaction is left open.
void TestApplicantSaving::failedIdDrawStopsTheInsert()
{
    QFETCH(QString, state);
    QFETCH(QString, message);
    Session session;
    QVERIFY(session.db.exec(state));
    auto w = session.openNew(QStringLiteral("B1"));
    w->fld_a_name()->setText(QStringLiteral("Rossi"));
    w->pbSave_Action(w->pbSave());
    QCOMPARE(session.messages.shown.size(), 1);
    QVERIFY2(session.messages.shown.first().startsWith(message), qPrintable(session.messages.shown.first()));
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_gesuch")), 0);
    QVERIFY(w->mGdGesId.isEmpty());
    QVERIFY(w->hasUnsavedChanges());
    QCOMPARE(w->fld_a_name()->text(), QStringLiteral("Rossi"));
    QCOMPARE(app().mDB->transactionDepth(), 0);
}

// The counterpart of failedInsertLeavesWindowUnsaved for a stored application: the row keeps all
// its old values, the window keeps the user's change and still counts it as unsaved, and
// mGdRetStatus turns false.
void TestApplicantSaving::failedUpdateIsRolledBackAndReported()
{
    Session session;
    store(QStringLiteral("a_gesuch"), fullApplication(QStringLiteral("21"), QStringLiteral("A1")));
    const QStringList before = storedRow(session, QStringLiteral("21"));
    QVERIFY(app().mDB->execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON a_gesuch BEGIN SELECT RAISE(ABORT, 'update refused'); END")));
    auto w = session.open(QStringLiteral("A1"), QStringLiteral("21"), QStringLiteral("0"), QStringLiteral("Update"));
    w->fld_a_name()->setText(QStringLiteral("Changed"));
    w->pbSave_Action(w->pbSave());

    QCOMPARE(session.messages.shown, QStringList{QStringLiteral("Datenbankfehler:update refused")});
    QVERIFY(!w->mGdRetStatus);
    QVERIFY(w->hasUnsavedChanges());
    QCOMPARE(storedRow(session, QStringLiteral("21")), before);
    QCOMPARE(app().mDB->transactionDepth(), 0);
}

// The message names the application's id and follows the language of the session. With no language
// set the German text is used.
void TestApplicantSaving::updateOfAMissingRowWritesNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("D") << "D" << "Das Gesuch 21 ist nicht mehr gespeichert.";
    QTest::newRow("I") << "I" << "La domanda 21 non è più registrata.";
    QTest::newRow("no language") << "" << "Das Gesuch 21 ist nicht mehr gespeichert.";
}

// The user is told in the window's language, not by a database error.
void TestApplicantSaving::updateOfAMissingRowWritesNothing()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    Session session(language);
    store(QStringLiteral("a_gesuch"), fullApplication(QStringLiteral("21"), QStringLiteral("A1")));
    auto w = session.open(QStringLiteral("A1"), QStringLiteral("21"), QStringLiteral("0"), QStringLiteral("Update"));
    // The row is deleted only after the window has loaded it, so the window still holds id 21. An
    // UPDATE that matches no row is no error in SQLite, so the program has to notice by itself
    // that nothing was written.
    QVERIFY(session.db.exec(QStringLiteral("DELETE FROM a_gesuch"))); // gone meanwhile
    w->fld_a_vname()->setText(QStringLiteral("Sara"));
    w->pbSave_Action(w->pbSave());
    QCOMPARE(session.messages.shown, QStringList{message});
    QVERIFY(!w->mGdRetStatus);
    QVERIFY(w->hasUnsavedChanges());
    // The save must not bring the deleted application back by inserting it again.
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_gesuch")), 0);
    QCOMPARE(app().mDB->transactionDepth(), 0);
}

// Checks, at the moment a message is shown, that the program holds nothing
// of the file: the other copy's pending write can be committed.
class LockProbe : public testing::RecordingMessages {
public:
    // Only a reference is kept, so the other connection has to outlive this object. The test
    // declares otherCopy first, and it is therefore destroyed last.
    explicit LockProbe(db::Database &otherCopy) : mOtherCopy(otherCopy) {}
    QStringList freeWhileShown; // per message: "free" or what was still held
    void showMessage(const QString &text) override
    {
        // The base class records the text first, so shown and freeWhileShown have one entry each
        // per message, in the same order.
        RecordingMessages::showMessage(text);
        // Needs mOtherCopy to be inside its BEGIN IMMEDIATE transaction. With a rollback journal
        // the COMMIT succeeds only if no other connection holds a read lock, so success proves
        // that the program let go of the file before showing the message. It also releases the
        // write lock, which is what allows the next press in the test to succeed.
        if (app().mDB->inTransaction())
            freeWhileShown.append(QStringLiteral("transaction open"));
        else if (!mOtherCopy.execute(QStringLiteral("UPDATE a_ini SET txt_val_i = 'other' WHERE id = 1; COMMIT")))
            freeWhileShown.append(mOtherCopy.errorMessage());
        else
            freeWhileShown.append(QStringLiteral("free"));
    }

private:
    db::Database &mOtherCopy;
};

// The three ways the window writes to the file. The names are compared as plain strings in the
// test, where "insert" also decides that the window starts empty.
void TestApplicantSaving::lockedFileFailsWithoutHoldingIt_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("insert") << "insert";
    QTest::newRow("update") << "update";
    QTest::newRow("delete") << "delete";
}

// The press must fail while the other copy writes, and by the time the message is on screen the
// program must hold neither a transaction nor a lock. Otherwise one user's unanswered message
// would keep the other copy from finishing its work.
void TestApplicantSaving::lockedFileFailsWithoutHoldingIt()
{
    // Another copy of the program is writing to the file (holds its write
    // lock) when Save or Delete is pressed.
    QFETCH(QString, action);
    Session session;
    store(QStringLiteral("a_gesuch"), fullApplication(QStringLiteral("21"), QStringLiteral("B1")));
    // Both connections get a short busy timeout. They are used from the same thread, so a lock
    // held by one cannot go away while the other waits, and a longer wait would only slow the test
    // down.
    app().mDB->setBusyTimeout(50);
    QString error;
    auto otherCopy = db::Database::open(session.db.path(), &error);
    QVERIFY(otherCopy);
    otherCopy->setBusyTimeout(50);
    LockProbe messages(*otherCopy);

    const bool insert = action == QLatin1String("insert");
    auto w = insert ? session.openNew(QStringLiteral("B1"))
                    : session.open(QStringLiteral("B1"), QStringLiteral("21"), QStringLiteral("0"), QStringLiteral("Update"));
    w->fld_a_vname()->setText(QStringLiteral("Sara"));
    // The same press is made twice, first against the lock and then after it has gone.
    auto press = [&] {
        if (action == QLatin1String("delete"))
            w->pbDelete_Action(w->pbDelete());
        else
            w->pbSave_Action(w->pbSave());
    };

    // BEGIN IMMEDIATE takes the write lock at once, without a write. Reading stays possible, and
    // the window has already been loaded, so what fails is the write of the press itself.
    QVERIFY(otherCopy->execute(QStringLiteral("BEGIN IMMEDIATE")));
    press();
    QCOMPARE(messages.shown, QStringList{QStringLiteral("Datenbankfehler:database is locked")});
    // "free" also means that the probe's COMMIT went through, so from here on the file is no
    // longer locked.
    QCOMPARE(messages.freeWhileShown, QStringList{QStringLiteral("free")});
    QVERIFY(w->hasUnsavedChanges());
    QCOMPARE(w->mGdGesId, insert ? QString() : QStringLiteral("21"));
    QCOMPARE(app().mDB->transactionDepth(), 0);

    // The lock is gone: the next press stores, and a third connection sees it.
    messages.shown.clear();
    press();
    QVERIFY(messages.shown.isEmpty());
    // A connection opened afterwards sees only what was committed, so data waiting in an open
    // transaction of the program would be missing here.
    auto third = db::Database::open(session.db.path(), &error);
    auto rows = third->prepare(QStringLiteral("SELECT group_concat(ges_id || ':' || a_vname) FROM a_gesuch"))->select();
    // The result column has no alias, so its name is taken from the result. After a delete the
    // table is empty and group_concat yields NULL, which is read as an empty string.
    const QString stored = rows->field(rows->columnNames().value(0));
    if (action == QLatin1String("delete"))
        QCOMPARE(stored, QString());
    else
        QCOMPARE(stored, insert ? QStringLiteral("21:anna,22:Sara") : QStringLiteral("21:Sara"));
}

// Restarts the program on `path` writing through the disk that fills up.
void startOnFullDisk(const QString &path)
{
    {
        // The inner braces end the scope object as soon as the program has opened its database,
        // before anything else is opened. QVERIFY then returns before a missing connection would
        // be used.
        testing::FullDiskVfs::AsDefault scope;
        testing::startWith(app(), path);
    }
    QVERIFY(app().mDB);
    testing::FullDiskVfs::followStatements(app().mDB->handle());
}

// The user's input in a new A1 application (update false) or in the stored
// application 23.
std::unique_ptr<frmGesDetail> typeApplication(Session &session, bool update)
{
    // The dry run and the real run both come through here, so the same texts are saved and the
    // same writes follow. Application 23 is opened as A1 because the test stores the odd ids with
    // that type.
    auto w = update ? session.open(QStringLiteral("A1"), QStringLiteral("23"), QStringLiteral("0"), QStringLiteral("Update"))
                    : session.openNew(QStringLiteral("A1"));
    w->fld_a_name()->setText(QStringLiteral("Rossi"));
    w->fld_a_vname()->setText(QStringLiteral("Sara"));
    w->fld_a_adresse()->setText(QStringLiteral("via Lucino 5"));
    return w;
}

// The three fields that typeApplication fills, read in a fixed order, so that the lists from
// before and after the failed save can be compared as a whole.
QStringList typedInput(const frmGesDetail &w)
{
    return {frmGesDetail::fieldText(w.fld_a_name()), frmGesDetail::fieldText(w.fld_a_vname()),
            frmGesDetail::fieldText(w.fld_a_adresse())};
}

void TestApplicantSaving::fullDiskKeepsTheInputAndTheFile_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("point");
    QTest::addColumn<double>("fraction"); // of the write at the point that still fits
    // Each point is tried with no room at all and with room for half of the write, since a partly
    // written page or journal must be undone just like a missing one. Inserts have three points
    // and updates two, which makes ten rows together.
    for (const char *point : {"journal", "application row", "commit"}) {
        QTest::addRow("insert, %s, nothing fits", point) << false << QString::fromLatin1(point) << 0.0;
        QTest::addRow("insert, %s, half fits", point) << false << QString::fromLatin1(point) << 0.5;
    }
    // An update's first write is the journal of the row's page; its commit
    // journals the file's first page.
    for (const char *point : {"journal", "commit"}) {
        QTest::addRow("update, %s, nothing fits", point) << true << QString::fromLatin1(point) << 0.0;
        QTest::addRow("update, %s, half fits", point) << true << QString::fromLatin1(point) << 0.5;
    }
}

void TestApplicantSaving::fullDiskKeepsTheInputAndTheFile()
{
    // The disk fills up while Save stores the application.
    QFETCH(bool, update);
    QFETCH(QString, point);
    QFETCH(double, fraction);
    using testing::FullDiskVfs;
    FullDiskVfs &disk = FullDiskVfs::instance();
    // The disk is one object for the whole process, and -1 lifts its limit. This comes before the
    // Session, which has to create its database without running out of space.
    disk.setFreeBytes(-1);
    Session session;
    // Enough stored applications that the new one takes a new page.
    for (int id = 21; id <= 26; ++id)
        store(QStringLiteral("a_gesuch"), fullApplication(QString::number(id), id % 2 ? "A1" : "B1"));
    // Everything the failed save could have touched, as one list: the six applications column by
    // column, the counters in a_ini and the number of rows. ifnull is needed because a NULL
    // num_val would make its whole entry NULL, and group_concat would leave it out.
    auto contents = [&] {
        QStringList rows;
        for (int id = 21; id <= 26; ++id)
            rows += storedRow(session, QString::number(id));
        rows.append(session.query(QStringLiteral("SELECT group_concat(id || ':' || ifnull(num_val, ''), ',') FROM a_ini")));
        rows.append(session.query(QStringLiteral("SELECT count(*) FROM a_gesuch")));
        return rows;
    };
    const QStringList before = contents();

    // Where the writes of this Save go: the same Save on a copy of the file.
    const QString dryPath = session.db.folder() + QStringLiteral("/dry.sqlite");
    // The copy is made before any Save, so both files start with the same contents and the writes
    // measured on the copy also hold for the real file.
    QVERIFY(QFile::copy(session.db.path(), dryPath));
    startOnFullDisk(dryPath);
    disk.clearWrites();
    // The window is a temporary and is gone at the end of this statement, before the program is
    // restarted on the other file. The dry Save must succeed without a message, or its list of
    // writes would end too early.
    typeApplication(session, update)->pbSave_Action(nullptr);
    QVERIFY2(session.messages.shown.isEmpty(), qPrintable(session.messages.shown.join(QLatin1Char('\n'))));
    const QVector<FullDiskVfs::Write> dryWrites = disk.writes();
    // Finds the place in the dry run's writes where the disk is to fill up. A negative index means
    // that the Save never writes at this point, and the list of writes is then printed to show
    // what it did instead.
    const int pointWrite = FullDiskVfs::firstWriteAt(dryWrites, point);
    QVERIFY2(pointWrite >= 0, qPrintable(QStringLiteral("no growing write at the %1:\n").arg(point)
                                         + FullDiskVfs::describe(dryWrites)));

    startOnFullDisk(session.db.path());
    auto w = typeApplication(session, update);
    app().gGesId = QStringLiteral("before");
    const QStringList input = typedInput(*w);
    // Cleared only after the window has been opened and filled, so that the list starts with the
    // Save, as the dry list did, and the positions in both can be compared.
    disk.clearWrites();
    // Leaves room for all the writes before the chosen one plus the given fraction of that one:
    // with 0.0 it fails at its first byte, with 0.5 halfway through.
    disk.setFreeBytes(FullDiskVfs::freeBytesBefore(dryWrites, pointWrite, fraction));
    w->pbSave_Action(w->pbSave());
    // The limit is lifted before any check, so that the checks themselves and a test ending early
    // do not run on a full disk.
    disk.setFreeBytes(-1);
    const FullDiskVfs::Write *refused = FullDiskVfs::firstRefused(disk.writes());
    QVERIFY2(refused, qPrintable(FullDiskVfs::describe(disk.writes())));
    // Shows that the disk ran out during the intended statement and not at an earlier or later
    // write, which would make the data row test something else than its name says.
    QCOMPARE(refused->statement, dryWrites[pointWrite].statement);

    // A clear message, and the window as the user left it.
    QCOMPARE(session.messages.shown, QStringList{QStringLiteral("Datenbankfehler:database or disk is full")});
    QCOMPARE(typedInput(*w), input);
    QVERIFY(w->hasUnsavedChanges());
    QVERIFY(!w->mGdRetStatus);
    QCOMPARE(w->mGdGesId, update ? QStringLiteral("23") : QString());
    QCOMPARE(app().gGesId, QStringLiteral("before"));
    QCOMPARE(app().gGesStatus, update ? QStringLiteral("Update") : QStringLiteral("New"));
    // The file as it was: sound, nothing open, nothing lost, nothing half.
    QVERIFY(!app().mDB->inTransaction());
    QCOMPARE(app().mDB->transactionDepth(), 0);
    // A journal left behind would mean that the transaction was not finished, and SQLite would
    // roll it back when the file is next opened.
    QVERIFY(!QFile::exists(session.db.path() + QStringLiteral("-journal")));
    QCOMPARE(session.query(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(contents(), before);

    // Space is back: the next Save stores what the user typed.
    session.messages.shown.clear();
    w->pbSave_Action(w->pbSave());
    QVERIFY2(session.messages.shown.isEmpty(), qPrintable(session.messages.shown.join(QLatin1Char('\n'))));
    // The stored ids end at 26, so a new application gets 27. The failed attempt used up no
    // number.
    const QString gesId = update ? QStringLiteral("23") : QStringLiteral("27");
    QCOMPARE(w->mGdGesId, gesId);
    QVERIFY(!w->hasUnsavedChanges());
    QCOMPARE(session.query(QStringLiteral("SELECT a_name || '|' || a_vname || '|' || a_adresse || '|' || a_art "
                                          "FROM a_gesuch WHERE ges_id = %1").arg(gesId)),
             QStringLiteral("Rossi|Sara|via Lucino 5|A1"));
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_gesuch")), update ? 6 : 7);
    QCOMPARE(session.query(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

// ---------------------------------------------------------------- default employer

void TestApplicantSaving::defaultEmployerStoredTwiceOneRow()
{
    // The default employer is a single row in a_betrieb. Storing it once through the button and
    // once through the method must update that row, not add another.
    Session session;
    auto w = session.openNew(QStringLiteral("A1"));
    w->fld_b_name()->setText(QStringLiteral("Rossi & Co"));
    w->fld_b_person()->setText(QStringLiteral("Mario Rossi"));
    w->fld_b_email()->setText(QStringLiteral("info@rossi.example"));
    w->pbSave_Action(w->pbSave()); // clear the changed flag first
    w->fld_b_tel()->setText(QStringLiteral("091 000 00 00"));
    QVERIFY(w->hasUnsavedChanges());
    QTest::mouseClick(w->pdArbGeberSet(), Qt::LeftButton);
    QVERIFY(w->hasUnsavedChanges()); // storing the employer leaves the window as it was
    w->fld_b_tel()->setText(QStringLiteral("091 111 11 11"));
    QVERIFY(w->fctUpdateBetrieb());

    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_betrieb")), 1);
    // The person field goes to the column b_vperson. The address and the town were left empty,
    // hence the three bars in a row, and as a NULL would make the whole result NULL, they are
    // stored as empty text.
    QCOMPARE(session.query(QStringLiteral("SELECT b_nr || '|' || b_name || '|' || b_vperson || '|' || b_adresse || '|' "
                                          "|| b_plz_ort || '|' || b_tel || '|' || b_email FROM a_betrieb")),
             QStringLiteral("1|Rossi & Co|Mario Rossi|||091 111 11 11|info@rossi.example"));
    QVERIFY(session.messages.shown.isEmpty());
    QCOMPARE(app().mDB->transactionDepth(), 0);
    // The application row is untouched by storing the employer.
    QCOMPARE(session.query(QStringLiteral("SELECT b_tel FROM a_gesuch WHERE ges_id = 1")), QString());
}

// Fetching replaces all the employer fields, also with nothing: the stored e-mail address is
// empty, so the typed one disappears. The result counts as an unsaved change, although the user
// typed nothing since the last save.
void TestApplicantSaving::defaultEmployerFetched()
{
    Session session;
    QVERIFY(session.db.exec(QStringLiteral("UPDATE a_betrieb SET b_name = 'Bianchi SA', b_vperson = 'luigi', "
                                           "b_adresse = 'Piazza 1', b_plz_ort = '6600 Locarno', b_tel = '091', "
                                           "b_email = ''")));
    auto w = session.openNew(QStringLiteral("B1"));
    app().gGesStatus = QStringLiteral("Update");
    w->fld_b_name()->setText(QStringLiteral("typed"));
    w->fld_b_email()->setText(QStringLiteral("typed@example.org"));
    w->pbSave_Action(w->pbSave());
    QVERIFY(!w->hasUnsavedChanges());
    QTest::mouseClick(w->pdArbGeberGet(), Qt::LeftButton);
    QCOMPARE(w->fld_b_name()->text(), QStringLiteral("Bianchi SA"));
    QCOMPARE(w->fld_b_person()->text(), QStringLiteral("luigi"));
    QCOMPARE(w->fld_b_adresse()->text(), QStringLiteral("Piazza 1"));
    QCOMPARE(w->fld_b_plz_ort()->text(), QStringLiteral("6600 Locarno"));
    QCOMPARE(w->fld_b_tel()->text(), QStringLiteral("091"));
    QCOMPARE(w->fld_b_email()->text(), QString());
    QVERIFY(!isRed(w->lbl_b_person()));
    QVERIFY(w->hasUnsavedChanges());
    // Closing now asks.
    w->show();
    // The answer has to be ready before close(), because the question is asked during that call.
    session.messages.yesNoAnswers = {true};
    w->close();
    QCOMPARE(session.messages.questions.size(), 1);
}

// The first store finds no row and inserts one, the second finds that row and updates it. The
// default employer does not depend on the application type: stored from an A1 window, it is
// fetched in a B1 window.
void TestApplicantSaving::defaultEmployerRowCreatedWhenMissing()
{
    Session session;
    QVERIFY(session.db.exec(QStringLiteral("DELETE FROM a_betrieb")));
    auto w = session.openNew(QStringLiteral("A1"));
    w->fld_b_name()->setText(QStringLiteral("Verdi Sagl"));
    QVERIFY(w->fctUpdateBetrieb());
    QVERIFY(w->fctUpdateBetrieb());
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_betrieb")), 1);
    QCOMPARE(session.query(QStringLiteral("SELECT b_name FROM a_betrieb")), QStringLiteral("Verdi Sagl"));

    auto other = session.openNew(QStringLiteral("B1"));
    other->pdArbGeberGet_Action(other->pdArbGeberGet());
    QCOMPARE(other->fld_b_name()->text(), QStringLiteral("Verdi Sagl"));
}

// A missing default employer is no error. The fields are emptied as if an empty employer had been
// stored, and no message appears. A missing table is handled differently, see
// failedDefaultEmployerStoreIsRolledBack.
void TestApplicantSaving::defaultEmployerFetchWithoutRowEmptiesFields()
{
    Session session;
    QVERIFY(session.db.exec(QStringLiteral("DELETE FROM a_betrieb")));
    auto w = session.openNew(QStringLiteral("A1"));
    w->fld_b_name()->setText(QStringLiteral("typed"));
    w->fld_b_tel()->setText(QStringLiteral("091"));
    w->pdArbGeberGet_Action(w->pdArbGeberGet());
    QCOMPARE(w->fld_b_name()->text(), QString());
    QCOMPARE(w->fld_b_tel()->text(), QString());
    QVERIFY(session.messages.shown.isEmpty());
}

void TestApplicantSaving::failedDefaultEmployerStoreIsRolledBack()
{
    Session session;
    // The old name has to be written before the trigger exists, which would refuse this update
    // too.
    QVERIFY(session.db.exec(QStringLiteral("UPDATE a_betrieb SET b_name = 'Old'")));
    QVERIFY(app().mDB->execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON a_betrieb BEGIN SELECT RAISE(ABORT, 'employer refused'); END")));
    auto w = session.openNew(QStringLiteral("A1"));
    w->fld_b_name()->setText(QStringLiteral("New"));
    QVERIFY(!w->fctUpdateBetrieb());
    QCOMPARE(session.messages.shown, QStringList{QStringLiteral("Datenbankfehler:employer refused")});
    QCOMPARE(session.query(QStringLiteral("SELECT b_name FROM a_betrieb")), QStringLiteral("Old"));
    QCOMPARE(w->fld_b_name()->text(), QStringLiteral("New"));
    QCOMPARE(app().mDB->transactionDepth(), 0);

    // A missing table: the fetch fails, is reported and leaves the fields.
    QVERIFY(app().mDB->execute(QStringLiteral("DROP TABLE a_betrieb")));
    session.messages.shown.clear();
    // Dropping the table also dropped its trigger, so this failure comes from the missing table.
    // Only the number of messages is checked, one for the store and a second for the fetch. The
    // typed name stays, because a failed fetch must not be taken for an empty employer.
    QVERIFY(!w->fctUpdateBetrieb());
    QCOMPARE(session.messages.shown.size(), 1);
    w->pdArbGeberGet_Action(w->pdArbGeberGet());
    QCOMPARE(session.messages.shown.size(), 2);
    QCOMPARE(w->fld_b_name()->text(), QStringLiteral("New"));
    QCOMPARE(app().mDB->transactionDepth(), 0);
}

// Storing the default employer while a transaction somebody else opened is
// open: refused with the guard's words, nothing stored, and the open
// transaction left to its owner.
void TestApplicantSaving::defaultEmployerRefusesATransactionItDidNotOpen()
{
    Session session;
    QVERIFY(session.db.exec(QStringLiteral("UPDATE a_betrieb SET b_name = 'Old'")));
    auto w = session.openNew(QStringLiteral("A1"));
    w->fld_b_name()->setText(QStringLiteral("New"));
    // Plays the part of the other owner: the transaction is opened here, not by fctUpdateBetrieb,
    // and it already holds a row of its own.
    app().BeginTransaction();
    QVERIFY(app().mDB->execute(QStringLiteral("INSERT INTO a_gesuch (ges_id) VALUES ('7')")));
    QVERIFY(!w->fctUpdateBetrieb());
    QCOMPARE(session.messages.shown, QStringList{QStringLiteral("Datenbankfehler:") + testing::kForeignTransactionWords});
    // Still exactly one level deep: the refused store neither closed the transaction nor left a
    // level of its own on top.
    QCOMPARE(app().mDB->transactionDepth(), 1);
    // The owner can finish as usual. Row 7 is found in the table afterwards, so the refusal did
    // not roll back the owner's work.
    app().EndTransaction();
    QVERIFY(!app().mDB->inTransaction());
    QCOMPARE(session.messages.shown.size(), 1);
    QCOMPARE(session.query(QStringLiteral("SELECT count(*) || b_name FROM a_betrieb")), QStringLiteral("1Old"));
    QCOMPARE(session.query(QStringLiteral("SELECT group_concat(ges_id) FROM a_gesuch")), QStringLiteral("7"));
    QCOMPARE(frmGesDetail::fieldText(w->fld_b_name()), QStringLiteral("New"));
}

void TestApplicantSaving::fullDiskKeepsTheDefaultEmployer_data()
{
    // The rows cast to qint64 because Qt Test requires the type of a value to match its column
    // exactly.
    QTest::addColumn<qint64>("freeBytes");
    // The journal takes a 512-byte header, then 4 + 4096 + 4 bytes per page:
    // the row's page during the update, the first page at the commit.
    QTest::newRow("nothing fits") << qint64(0);
    // After the 512-byte header, 1988 of the 4104 bytes for the row's page still fit, so the write
    // breaks off inside the page.
    QTest::newRow("half the row's page fits") << qint64(2500);
    // 512 + 4104 = 4616 bytes are used up exactly by the header and the row's page. The update
    // itself goes through, and the first write of the commit finds no space.
    QTest::newRow("the row's page fits, not the commit's") << qint64(4616);
}

// The free space is given directly in bytes, without a dry run. In all three cases the store has
// to report the full disk, keep the typed name in the field and leave the old employer in the
// file, and it has to succeed once there is space again.
void TestApplicantSaving::fullDiskKeepsTheDefaultEmployer()
{
    // Storing the employer fields as the default employer when the disk is
    // full.
    QFETCH(qint64, freeBytes);
    testing::FullDiskVfs &disk = testing::FullDiskVfs::instance();
    disk.setFreeBytes(-1);
    Session session;
    QVERIFY(session.db.exec(QStringLiteral("UPDATE a_betrieb SET b_name = 'Old', b_tel = '091 000'")));
    // The old employer is written before the restart, so the limited disk sees only the program's
    // own writes.
    startOnFullDisk(session.db.path());
    auto w = session.openNew(QStringLiteral("A1"));
    w->fld_b_name()->setText(QStringLiteral("New"));
    disk.clearWrites();
    disk.setFreeBytes(freeBytes);
    // The result is kept in a variable so that the limit can be lifted before the first check,
    // which may end the test.
    const bool stored = w->fctUpdateBetrieb();
    disk.setFreeBytes(-1);
    QVERIFY2(!stored, qPrintable(testing::FullDiskVfs::describe(disk.writes())));
    QCOMPARE(session.messages.shown, QStringList{QStringLiteral("Datenbankfehler:database or disk is full")});
    QCOMPARE(frmGesDetail::fieldText(w->fld_b_name()), QStringLiteral("New"));
    QVERIFY(!app().mDB->inTransaction());
    QCOMPARE(app().mDB->transactionDepth(), 0);
    QCOMPARE(session.query(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // Name and telephone number are both compared, so a row written only in part would be noticed,
    // and the count shows that no second row was added.
    QCOMPARE(session.query(QStringLiteral("SELECT count(*) || b_name || b_tel FROM a_betrieb")), QStringLiteral("1Old091 000"));

    session.messages.shown.clear();
    QVERIFY(w->fctUpdateBetrieb());
    QVERIFY(session.messages.shown.isEmpty());
    QCOMPARE(session.query(QStringLiteral("SELECT count(*) || b_name FROM a_betrieb")), QStringLiteral("1New"));
}

// The test class is declared in a .cpp file, so the code moc generates for its Q_OBJECT macro has
// to be included at the end, where the class is known.
TALVO_TEST_MAIN(TestApplicantSaving)
#include "test_applicant_saving.moc"

// The road of one application, and of its family twin, through the
// program's own windows as a user takes it: the list window opens the
// form-type dialog and the edit windows with exec(), the values are typed
// key by key into the named fields, and every print goes to a PDF file.
// After each step the file is read through a connection of its own, and
// the PDFs are read back with pdftotext.
//
// The steps build on each other and run in the order they are declared;
// once one fails, the later ones fail at once.

#include "ModalDriver.h"
#include "PdfWords.h"

#include "tests/list/ListTestSupport.h"
#include "tests/printing/support/PrintTestSupport.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include "printing/FamilyFormTables.h"
#include "printing/FormPictures.h"
#include "printing/FormTables.h"
#include "printing/TalvoFormPrinter.h"
#include "windows/applicant/frmGesDetail.h"
#include "windows/family/frmGesFamilie.h"
#include "windows/list/GesucheModel.h"
#include "windows/list/frmGesAuswahl.h"
#include "windows/list/frmGesType.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

using walktest::ModalDriver;

namespace {

// AppInstance() has to return a live App here, as the result is dereferenced unchecked. Static
// helpers and the member pointers in kB1Chosen reach the program's texts through this call.
App &app()
{
    return *AppInstance();
}

// A text field as the user fills it: clicked at its left end (it gets the
// focus, the field rules remember its text), what it holds selected when
// it is to be replaced, then typed key by key.
void typeInto(QLineEdit *field, const QString &keys, bool replacing = false)
{
    // A failed QVERIFY returns from this helper alone, not from the test function. Callers that
    // must not go on typing ask QTest::currentTestFailed() afterwards.
    QVERIFY(field);
    QVERIFY2(field->isVisible(), qPrintable(field->objectName()));
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->height() / 2));
    // Focus may arrive after the click returns, so this polls for up to two seconds. Without it
    // the keys could go to a field that is not ready for them.
    QTRY_VERIFY2_WITH_TIMEOUT(field->hasFocus(), qPrintable(field->objectName()), 2000);
    if (replacing)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // One key event per character, so the field's own rules run as they do for a user: "14031990"
    // goes in and "14.03.1990" is what the row holds later. With replacing false nothing is
    // cleared first, so text already in the field takes part in the result.
    QTest::keyClicks(field, keys);
}

// A choice from a list, as a click on its entry makes it.
void choose(QComboBox *list, const QString &text)
{
    QVERIFY(list);
    // findText() matches the whole entry and returns -1 when there is none, while 0 is a valid
    // first entry. The text must therefore be the program's long text in the running language, not
    // the stored code.
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(list->objectName() + ": no entry " + text));
    // Qt emits currentIndexChanged here only when the index differs from the current one; choosing
    // the entry already shown triggers nothing.
    list->setCurrentIndex(index);
}

// Escape pressed twice in a hurry on the focused field: an edit window has
// no cancel answer, so it stays, asking nothing.
void escapeTwice(QDialog &window, const testing::RecordingMessages &messages)
{
    for (int time = 1; time <= 2; ++time) {
        // Read anew on each pass, so the second Escape also proves that the first one left the
        // focus inside this window.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && focused->window() == &window);
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY(window.isVisible());
    }
    // Counts the questions since the last cleanup(), so a step has to call this before anything
    // that asks one.
    QCOMPARE(messages.questions.size(), 0);
}

// A hidden or disabled button would swallow the click without a trace, and the step would fail
// much later for no visible reason; the check reports the button by name at once.
void click(QAbstractButton *button)
{
    QVERIFY(button);
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

// A text field: the keys typed into it, the column it fills and the text
// stored there (the field rules at work: title case, the date mask).
struct Typed {
    // Object name of the line edit, looked up with findChild().
    const char *field;
    // Dates are given as eight bare digits, day, month, year; the dots come from the field.
    const char *keys;
    // Spliced as it stands into the SELECT that reads the row back.
    const char *column;
    // Compared with the database cell and, when the window is opened again, with the text the
    // field shows.
    const char *stored;
};

// A choice list: the column it fills and the code chosen.
struct Chosen {
    // Object name of the combo box.
    const char *list;
    const char *column;
    // The code as the column stores it; the list shows the long text instead.
    const char *code;
    // The App method that turns the code into the text shown. Keeping it in the row lets one loop
    // serve lists whose texts come from different methods.
    QString (App::*toText)(const QString &) const;
};

// A column filled by a button (radio button, check box).
struct Clicked {
    // Null in kB1Untouched, whose rows are read for column and stored value and never looked up as
    // a button.
    const char *button;
    const char *column;
    const char *stored;
};

// ---------------------------------------------------------------- B1

const Typed kB1Typed[] = {
    {"fld_a_name", "nguyen", "a_name", "Nguyen"},
    {"fld_a_vname", "thi lan", "a_vname", "Thi lan"},
    {"fld_a_gebdat", "14031990", "a_geb_datum", "14.03.1990"},
    {"fld_a_gebort", "hanoi", "a_gebort", "Hanoi"},
    {"fld_a_gebland", "vietnam", "a_gebland", "Vietnam"},
    {"fld_a_name_m", "tran", "a_name_m", "Tran"},
    {"fld_a_vname_m", "mai", "a_vname_m", "Mai"},
    {"fld_a_name_v", "nguyen", "a_name_v", "Nguyen"},
    {"fld_a_vname_v", "duc", "a_vname_v", "Duc"},
    {"fld_a_adresse", "via nassa 12", "a_adresse", "Via nassa 12"},
    {"fld_a_plz_ort", "6900 lugano", "a_plz_ort", "6900 lugano"},
    {"fld_a_staat", "vietnam", "a_staat", "Vietnam"},
    {"fld_a_zar_zemis", "12345678", "a_zar_zemis", "12345678"},
    {"fld_a_einreise_dat", "01092024", "a_einreise_dat", "01.09.2024"},
    {"fld_a_email", "lan@example.vn", "a_email", "lan@example.vn"},
    {"fld_a_dauer_von", "01102024", "a_dauer_von", "01.10.2024"},
    {"fld_a_dauer_bis", "30092025", "a_dauer_bis", "30.09.2025"},
    {"fld_a_visum", "hanoi", "a_visum", "Hanoi"},
    {"fld_b_name", "ristorante al lago", "b_name", "Ristorante al lago"},
    {"fld_b_person", "mario bernasconi", "b_person", "Mario bernasconi"},
    {"fld_b_adresse", "riva caccia 1", "b_adresse", "Riva caccia 1"},
    {"fld_b_plz_ort", "6900 lugano", "b_plz_ort", "6900 lugano"},
    {"fld_b_tel", "091 123 45 67", "b_tel", "091 123 45 67"},
    {"fld_b_email", "info@allago.ch", "b_email", "info@allago.ch"},
    {"fld_b_taeatigkeit", "cuoca", "b_taeatigkeit", "Cuoca"},
    {"fld_b_wochen_h", "42", "b_wochen_h", "42"},
    {"fld_b_stellenantritt_b1", "01102024", "b_stellenantritt_b1", "01.10.2024"},
    {"fld_b_lohn", "4800", "b_lohn", "4800"},
};

// The a_bewtyp row is the one value b1Values() can replace, because a copied application does not
// take it over.
const Chosen kB1Chosen[] = {
    {"cbSex", "a_sex", "W", &App::fctGetSexLongTxt},
    {"cbKonfession", "a_konfession", "A", &App::fctGetKonfessionLongTxt},
    {"cbZivilstand", "a_zstand", "L", &App::fctGetZivilstandLongTxt},
    {"cbBewType", "a_bewtyp", "B1_JB", &App::fctGetBewTypeLongTxt},
};

// The buttons are clicked once by typeB1() and must still be checked when checkB1Shown() looks, so
// a push button has no place in this table.
const Clicked kB1Clicked[] = {
    {"rbVorstrafeNein", "a_vorstrafe", "0"},
    {"rbLohnProMt", "b_lohn_h_mt", "M"},
};

// Columns the B1 window stores without a control the user touched.
const Clicked kB1Untouched[] = {
    {nullptr, "b_dauer_unb", "0"},
    {nullptr, "b_stelle_j_s", ""},
    {nullptr, "a_kkasse", ""},
    {nullptr, "a_bew_andere", ""},
};

// ---------------------------------------------------------------- B2

const Typed kB2Applicant[] = {
    {"fld_a_name", "kumar", "a_name", "Kumar"},
    {"fld_a_vname", "ravi", "a_vname", "Ravi"},
    {"fld_a_gebdat", "05061985", "a_geb_datum", "05.06.1985"},
    {"fld_a_adresse", "via cantonale 7", "a_adresse", "Via cantonale 7"},
    {"fld_a_plz_ort", "6500 bellinzona", "a_plz_ort", "6500 bellinzona"},
    {"fld_a_zar_zemis", "87654321", "a_zar_zemis", "87654321"},
    {"fld_a_email", "ravi@example.in", "a_email", "ravi@example.in"},
    // The family's current stay, typed in the first member's panel.
    {"fld_fp_akt_aufenthalt1", "mg road 5", "f_auf_adresse1", "Mg road 5"},
    {"fld_fp_akt_aufenthalt2", "110001 new delhi", "f_auf_adresse2", "110001 new delhi"},
};

// One family member as typed into the detail panel; the texts in lower
// case are typed into empty fields and stored in title case.
struct Member {
    // memberRow() expects this text unchanged, without titled(), because it is typed over a name
    // already there; it has to be written with its capital.
    const char *name; // replaces the list's "n. Persona"
    const char *vname;
    // Eight digits, day, month, year; dated() puts in the dots for the comparison.
    const char *gebdat;
    // Stored codes from here to the relationship; typeMember() turns them into the list texts.
    const char *sex;
    const char *zstand;
    // "K" also steers typeMember(): with any other code the relationship is chosen by hand, with
    // "K" the window must already show it.
    const char *relationship; // chosen for the first member; the others are children
    const char *motherVname;
    const char *fatherName;
    const char *fatherVname;
};

// The one member whose relationship is not "K", and so the one to be typed into the first panel.
// The different surname also lets a search for "shar" find this row without the children.
const Member kSpouse{"Sharma", "priya", "12081988", "W", "H", "E", "asha", "sharma", "raj"};
// The children share surname and parents; given name, birth date and sex are what tell them apart
// in rows and in print.
const Member kFirstChild{"Kumar", "arjun", "03042012", "M", "L", "K", "priya", "kumar", "ravi"};
const Member kSecondChild{"Kumar", "meera", "21092015", "W", "L", "K", "priya", "kumar", "ravi"};
const Member kThirdChild{"Kumar", "dev", "11112019", "M", "L", "K", "priya", "kumar", "ravi"};
const Member kFourthChild{"Kumar", "anya", "07072022", "W", "L", "K", "priya", "kumar", "ravi"};

// Raises the first letter and leaves the rest, as the fields do: "asha" becomes "Asha", and a
// second word would stay in lower case. The empty check guards text[0].
QString titled(const char *keys)
{
    QString text = QString::fromUtf8(keys);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Cuts at fixed places, so it needs all eight digits: "12081988" splits into "12", "08" and "1988"
// and gives "12.08.1988".
QString dated(const char *digits)
{
    const QString d = QString::fromLatin1(digits);
    return d.left(2) + '.' + d.mid(2, 2) + '.' + d.mid(4);
}

// The a_personen columns the walk checks, in this order.
const char *const kMemberColumns = "prs_id, prs_nr, ges_id, p_name, p_vname, p_geb_datum, p_gebort, p_gebland, "
                                   "p_konfession, p_sex, p_zstand, p_vorstrafe, p_name_m, p_vname_m, p_name_v, "
                                   "p_vname_v, p_staat, p_visum, p_pass_id, p_einreise, p_einreise_dat, "
                                   "p_verhaeltnis, p_verhaeltnis_anders, p_pass_id_dat, p_email";

// Builds the text expected for one a_personen row. The id comes before the number in the list, and
// the two drift apart once a member is removed: the third child ends up with id 4 and number 3.
QString memberRow(int prsId, int prsNr, int gesId, const Member &member)
{
    // The cells follow kMemberColumns one for one, 25 in all; a column added there needs its cell
    // at the same place here. The fixed texts mirror what typeMember() enters for everyone, such
    // as "delhi" stored as "Delhi" and "31122030" as "31.12.2030", so the two methods change
    // together.
    const QStringList cells{QString::number(prsId), QString::number(prsNr), QString::number(gesId),
                            QString::fromUtf8(member.name), titled(member.vname), dated(member.gebdat),
                            "Delhi", "India", "A", member.sex, member.zstand, "N", "Sharma",
                            titled(member.motherVname), titled(member.fatherName), titled(member.fatherVname),
                            "India", "New delhi", "P", "N", "", member.relationship, "", "31.12.2030",
                            QString::fromUtf8(member.vname) + "@example.in"};
    // The same separator that rows() puts between the cells of a row.
    return cells.join('|');
}

} // namespace

// One database and one list window serve the whole walk, and the steps compare against absolute
// ids: application 1 is the B1, 2 its A1 copy, 3 the family, with members 1 to 5. Qt Test runs the
// private slots in the order declared, so a step inserted or moved shifts the ids, the counters
// and the search text that later steps expect.
class WalkTest : public QObject {
    Q_OBJECT

    testing::TempDatabase mDb;
    // cleanup() empties the lists after every step, so the counts of messages and questions are
    // per step.
    testing::RecordingMessages mMessages;
    listtest::NoNetwork mNetwork;
    // Its count of dialogs shown is not reset between steps: it is 1 after the B1 print and 2
    // after the family print.
    testing::ScriptedPrinterDialog mPrinter;
    QTemporaryDir mDir;
    // Created once the program has its database, and released in cleanupTestCase() before that
    // database is closed.
    std::unique_ptr<frmGesAuswahl> mList;
    bool mWalkBroken = false;

    QString pdfPath(const QString &name) const { return QDir(mDir.path()).filePath(name); }

    // One string per row, its cells joined with '|', so "1|B1" is a row of two columns.
    QStringList rows(const QString &sql) const { return mDb.rows(sql); }

    // The rows of a_ini that hold the last id given out: 3 for applications, 4 for family members.
    // "3|3" and "4|5" mean that three applications and five members have been numbered so far,
    // whether or not they still exist.
    QStringList counters() const { return rows("SELECT id, num_val FROM a_ini WHERE id IN (3, 4) ORDER BY id"); }

    // ------------------------------------------------------------ list window

    void search(const QString &text)
    {
        // The platform gives the list window the focus back when an edit
        // window closes; the offscreen one leaves that to the user's click.
        mList->activateWindow();
        // Typing needs the keyboard focus, and a field gets that only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(mList.get()));
        // Replaces the search text left from the step before; without that the two would run
        // together.
        typeInto(mList->fld_name(), text, true);
        click(mList->pbSearch());
    }

    // The keys read "Nguyen Thi lan 1/0": name, application id, then member id, with 0 for a row
    // that is no family member. The order of the rows counts in a comparison.
    QStringList listed() const { return listtest::rowKeys(*mList); }

    // A search that lists the one row, of that form type.
    void findOne(const QString &typed, const QString &row, const QString &formType)
    {
        // Compares the entire list with the one row, so a search that finds too much fails just as
        // one that finds nothing.
        search(typed);
        // The list is given up to five seconds to reload after the click.
        QTRY_COMPARE_WITH_TIMEOUT(listed(), QStringList{row}, 5000);
        QCOMPARE(mList->cellText(0, GesucheModel::Art), formType);
    }

    // Finds the row by its ids, since its position changes with the search text and with every
    // application added.
    void clickListRow(const QString &gesId, const QString &prsId)
    {
        GesucheModel *model = mList->gesucheModel();
        int row = -1;
        // The test on row ends the loop at the first match; row stays -1 when there is none, and
        // the check below then prints what was listed.
        for (int r = 0; r < model->rowCount() && row < 0; ++r) {
            if (model->cell(r, GesucheModel::GesId) == gesId && model->cell(r, GesucheModel::PrsId) == prsId)
                row = r;
        }
        QVERIFY2(row >= 0, qPrintable(listed().join(", ")));
        QTableView *view = mList->tblGesuche();
        // visualRect() is in coordinates of the viewport, and the viewport is what receives the
        // mouse, so the click is sent there and not to the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(row, 1)).center());
        // Edit and Copy act on the selected row; a click that missed is caught here and not in the
        // wrong window.
        QCOMPARE(mList->selectedRow(), row);
    }

    // Call it before the expectation for the edit window and before the click that opens the
    // dialog, since the windows are met in that order. The handler runs later and keeps only the
    // pointer, so type has to be a literal or something that lives as long; "A1" leads to the
    // button "rbA1".
    static void chooseType(ModalDriver &driver, const char *type)
    {
        driver.expect<frmGesType>([type](frmGesType &dialog) {
            click(dialog.findChild<QRadioButton *>(QStringLiteral("rb") + type));
            click(dialog.pbOK());
        });
    }

    // The labels shown in red (a mandatory value missing).
    template <class Window> static QStringList redLabels(const Window &window)
    {
        // Takes any window class with a static labelColour(), so both edit windows can use it.
        QStringList names;
        // The word template is needed because Window is a template parameter; without it the
        // compiler reads the angle bracket as less-than.
        for (const QLabel *label : window.template findChildren<QLabel *>()) {
            // Hidden labels are left out, so fields that the current form type does not show
            // cannot count as missing.
            if (label->isVisible() && Window::labelColour(label) == 0xFF0000)
                names << label->objectName();
        }
        // Makes the result independent of the order in which the children are found; expected
        // lists must be written in sorted order.
        names.sort();
        return names;
    }

    // ------------------------------------------------------------ B1 values

    static QString b1Columns()
    {
        // Column order is typed, chosen, clicked, untouched, 38 in all, and b1Values() walks the
        // same tables in the same order. The form type a_art is not among them, so the B1 and its
        // A1 copy can be compared with the same list.
        QStringList columns;
        for (const Typed &typed : kB1Typed)
            columns << typed.column;
        for (const Chosen &chosen : kB1Chosen)
            columns << chosen.column;
        for (const Clicked &clicked : kB1Clicked)
            columns << clicked.column;
        for (const Clicked &untouched : kB1Untouched)
            columns << untouched.column;
        return columns.join(", ");
    }

    // What an application row of the typed B1 values holds, its permit
    // as given.
    static QString b1Values(const QString &permit)
    {
        QStringList values;
        for (const Typed &typed : kB1Typed)
            values << typed.stored;
        // The permit is swapped in by column name: "B1_JB" for the application as typed, an empty
        // text for the A1 copy.
        for (const Chosen &chosen : kB1Chosen)
            values << (QLatin1String(chosen.column) == QLatin1String("a_bewtyp") ? permit : chosen.code);
        for (const Clicked &clicked : kB1Clicked)
            values << clicked.stored;
        for (const Clicked &untouched : kB1Untouched)
            values << untouched.stored;
        return values.join('|');
    }

    QStringList storedApplication(int gesId) const
    {
        // An id without a row gives an empty list, which differs from a list with one expected
        // row, so a missing application fails the comparison.
        return rows(QStringLiteral("SELECT %1 FROM a_gesuch WHERE ges_id = %2").arg(b1Columns()).arg(gesId));
    }

    static void typeB1(frmGesDetail &window)
    {
        for (const Typed &typed : kB1Typed) {
            typeInto(window.findChild<QLineEdit *>(typed.field), typed.keys);
            // Stops at the first field that fails, before the lists and buttons are touched; the
            // caller has to ask again, because this return does not end the test either.
            if (QTest::currentTestFailed())
                return;
        }
        // The parentheses around app().*chosen.toText are required: a call binds tighter than the
        // member pointer operator.
        for (const Chosen &chosen : kB1Chosen)
            choose(window.findChild<QComboBox *>(chosen.list), (app().*chosen.toText)(chosen.code));
        for (const Clicked &clicked : kB1Clicked)
            click(window.findChild<QAbstractButton *>(clicked.button));
    }

    static void checkB1Shown(frmGesDetail &window)
    {
        // Compares with the stored form and not with the keys: the birth date must show as
        // "14.03.1990".
        for (const Typed &typed : kB1Typed)
            QCOMPARE(frmGesDetail::fieldText(window.findChild<QLineEdit *>(typed.field)), QString(typed.stored));
        for (const Chosen &chosen : kB1Chosen)
            QCOMPARE(window.findChild<QComboBox *>(chosen.list)->currentText(), (app().*chosen.toText)(chosen.code));
        for (const Clicked &clicked : kB1Clicked)
            QVERIFY2(window.findChild<QAbstractButton *>(clicked.button)->isChecked(), clicked.button);
    }

    // ------------------------------------------------------------ B2 values

    // Fills the panel of the member shown.
    static void typeMember(frmGesFamilie &window, const Member &member)
    {
        // Taken from the relationship and not from the panel's position, so it holds as long as
        // the first member is the one without "K".
        const bool first = QLatin1String(member.relationship) != QLatin1String("K");
        typeInto(window.fld_fp_name(), member.name, true);
        // From here on the fields are expected to be empty, as in the panel of a new member; on a
        // filled one the keys would be added to what is there.
        typeInto(window.fld_fp_vname(), member.vname);
        typeInto(window.fld_fp_gebdat(), member.gebdat);
        typeInto(window.fld_fp_gebort(), "delhi");
        typeInto(window.fld_fp_gebland(), "india");
        typeInto(window.fld_fp_name_m(), "sharma");
        typeInto(window.fld_fp_vname_m(), member.motherVname);
        typeInto(window.fld_fp_name_v(), member.fatherName);
        typeInto(window.fld_fp_vname_v(), member.fatherVname);
        typeInto(window.fld_fp_staat(), "india");
        typeInto(window.fld_fp_visum(), "new delhi");
        typeInto(window.fld_fp_email(), QString::fromUtf8(member.vname) + "@example.in");
        typeInto(window.fld_fp_ausweis_dat(), "31122030");
        if (QTest::currentTestFailed())
            return;
        // For a child the window itself must have preset "K"; choosing it here would hide a
        // missing preset.
        if (first)
            choose(window.cbFpBez(), app().fctGetVerhaeltnisLongTxt(member.relationship));
        else
            QCOMPARE(window.cbFpBez()->currentText(), app().fctGetVerhaeltnisLongTxt("K"));
        choose(window.cbFpSex(), app().fctGetSexLongTxt(member.sex));
        choose(window.cbFpKonfession(), app().fctGetKonfessionLongTxt("A"));
        choose(window.cbFpZivilstand(), app().fctGetZivilstandLongTxt(member.zstand));
        // Stored as "N" for a member, while the similar button of the B1 window stores "0".
        click(window.rbFpVorstrafeNein());
        // A check box toggles, so this sets it only because a new member starts unchecked; typing
        // the same member twice would clear it.
        click(window.findChild<QCheckBox *>("cbPassB2"));
        click(window.rbFpEinreiseNein());
    }

    static QString b2ApplicantColumns()
    {
        // Same order as b2ApplicantValues(): id and form type first, the kB2Applicant columns,
        // then f_alle_kinder.
        QStringList columns{"ges_id", "a_art"};
        for (const Typed &typed : kB2Applicant)
            columns << typed.column;
        columns << "f_alle_kinder";
        return columns.join(", ");
    }

    static QString b2ApplicantValues(int gesId)
    {
        QStringList values{QString::number(gesId), "B2"};
        for (const Typed &typed : kB2Applicant)
            values << typed.stored;
        values << "X"; // the all-children question is not shown: none answered
        return values.join('|');
    }

    // Sorted by id, hence in the order the ids were given, whatever prs_nr says. There is no
    // filter on the application, which holds because the walk stores a single family.
    QStringList storedMembers() const
    {
        return rows(QStringLiteral("SELECT %1 FROM a_personen ORDER BY prs_id").arg(kMemberColumns));
    }

    QStringList listedMembers(const frmGesFamilie &window) const
    {
        // A member not yet saved has no id, so the text ends after "id "; with the given name
        // empty as well, a fresh window lists "Persona 1  nr 1 id " with two blanks in the middle.
        QStringList members;
        for (int row = 0; row < window.tblFamPers()->rowCount(); ++row) {
            members << QStringLiteral("%1 %2 nr %3 id %4")
                           .arg(window.cellText(row, frmGesFamilie::CellName),
                                window.cellText(row, frmGesFamilie::CellVname),
                                window.cellText(row, frmGesFamilie::CellPrsNr),
                                window.cellText(row, frmGesFamilie::CellPrsId));
        }
        return members;
    }

    // The row counts from 0 and is a position in the list, not the member's number or id.
    void clickMemberRow(frmGesFamilie &window, int row)
    {
        QTableWidget *list = window.tblFamPers();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 1)).center());
        // The panel and the remove button work on this selection, so it is confirmed before either
        // is used.
        QCOMPARE(window.selectedPerson(), row);
    }

    // ------------------------------------------------------------ PDFs

    void checkB1Pdf(const QString &pdf)
    {
        // Looks at a sample of text columns and at the cross of every choice list. The places come
        // from the program's own layout tables, so no coordinates are repeated here.
        const walktest::PdfText text = walktest::readPdfText(pdf);
        QVERIFY2(text.read, qPrintable(text.error));
        QCOMPARE(text.pages, 1);
        const printing::PageLayout &form = printing::formB1Italian();
        for (const char *column : {"a_name", "a_vname", "a_geb_datum", "a_gebort", "b_name", "b_stellenantritt_b1"}) {
            const auto at = walktest::placeOf(form.sections, column);
            QVERIFY2(at, column);
            // Stays empty if the column is not in kB1Typed, so a column added to the loop above
            // must be one that is typed.
            QString stored;
            for (const Typed &typed : kB1Typed) {
                if (QLatin1String(typed.column) == QLatin1String(column))
                    stored = typed.stored;
            }
            // checkWordAt() answers with an empty text when the word is where it belongs, and with
            // a description of the problem otherwise.
            const QString problem = walktest::checkWordAt(text, 1, stored, *at);
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(column, problem)));
        }
        for (const Chosen &chosen : kB1Chosen) {
            // A choice prints as an "X", and each code has a place of its own, so the code is
            // needed as well as the column to find it.
            const auto at = walktest::markOf(form.sections, chosen.column, chosen.code);
            QVERIFY2(at, chosen.column);
            const QString problem = walktest::checkWordAt(text, 1, "X", *at);
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(chosen.column, problem)));
        }
    }

    void checkB2Pdf(const QString &pdf, const printing::FamilyFormLayout &form, const QList<Member> &members)
    {
        const walktest::PdfText text = walktest::readPdfText(pdf);
        QVERIFY2(text.read, qPrintable(text.error));
        // Tests the program's page calculation against the real PDF; the fixed number below keeps
        // a wrong calculation and an equally wrong print from agreeing with each other.
        QCOMPARE(text.pages, printing::pagesForMembers(form, int(members.size())));
        QCOMPARE(text.pages, 2); // three to five members
        const auto name = walktest::placeOf(form.first.header, "a_name");
        QVERIFY(name);
        QString problem = walktest::checkWordAt(text, 1, "Kumar", *name);
        QVERIFY2(problem.isEmpty(), qPrintable("a_name: " + problem));
        // The counter is the position in print, starting at 1, and not prs_nr: in the walk the
        // second child is printed second although its number is 3.
        for (int counter = 1; counter <= members.size(); ++counter) {
            const printing::MemberPlace place = printing::placeOfMember(form, counter);
            // The block is dereferenced next, so a member without a place on the form has to stop
            // the check here.
            QVERIFY(place.block);
            const auto sections = walktest::memberSections(*place.block);
            const Member &member = members.at(counter - 1);
            // Given name and birth date are checked because the children share a surname, which
            // could not show two blocks swapped.
            for (const auto &[column, value] : {std::pair{"p_vname", titled(member.vname)},
                                                std::pair{"p_geb_datum", dated(member.gebdat)}}) {
                const auto at = walktest::placeOf(sections, column);
                QVERIFY2(at, column);
                problem = walktest::checkWordAt(text, place.page, value, *at);
                QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("member %1 %2: %3").arg(counter).arg(column, problem)));
            }
        }
        // The label over the first block of the continuation page, numbered
        // from the member who starts it.
        const printing::PageLabels &labels = form.continuation.labels;
        // front() on an empty container is undefined, so this has to come first.
        QVERIFY(!labels.labels.empty());
        // The first page takes as many members as it has blocks, and the next one opens the
        // continuation page. With two blocks, for example, that page would start at member 3.
        const int startsPage = int(form.first.blocks.size()) + 1;
        const printing::BlockLabel &label = labels.labels.front();
        // A label's place is relative to the offset of its group, so both are added to get the
        // place on the page.
        problem = walktest::checkWordAt(text, 2, printing::labelText(labels, label, startsPage),
                                        {labels.offset.x + label.at.x, labels.offset.y + label.at.y});
        QVERIFY2(problem.isEmpty(), qPrintable("label: " + problem));
    }

private slots:
    // Prepares the program in the order its parts depend on each other: database, form printer,
    // pictures, and last the list window, which reads the database.
    void initTestCase()
    {
        QVERIFY(mDb.isValid());
        QVERIFY(mDir.isValid());
        // The program opens the temporary file while mDb reads the same file beside it, so the
        // steps see what was really stored and not what a window remembers.
        testing::startWith(app(), mDb.path());
        QVERIFY(app().mDB);
        // The window titles, the question texts and the layouts compared later are the Italian
        // ones.
        QCOMPARE(app().mLang, QStringLiteral("I"));
        printing::registerFormPrinter(app());
        // The three pages the walk prints: the B1, the family's first page and its continuation.
        // The A1 copy is saved but not printed and needs no picture.
        for (auto picture : {printing::FormPicture::B1_I, printing::FormPicture::B2_1_I, printing::FormPicture::B2_X_I})
            QVERIFY(testing::writeTestPicture(mDir.path(), picture));
        printing::setFormsFolderOverride(mDir.path());
        // Drops pictures loaded earlier, so the next print takes them from the folder just set.
        printing::forgetFormPictures();

        mList = std::make_unique<frmGesAuswahl>();
        mList->show();
        QVERIFY(QTest::qWaitForWindowActive(mList.get()));
        QVERIFY(mList->pbNew()->isEnabled());
        QCOMPARE(rows("SELECT count(*) FROM a_gesuch") + rows("SELECT count(*) FROM a_personen"),
                 QStringList({"0", "0"}));
        // Both counters must start at 0, since the steps expect the first application and the
        // first member to get id 1.
        QCOMPARE(counters(), QStringList({"3|0", "4|0"}));
    }

    // Qt Test calls this before every step, and a failure here keeps the step's own body from
    // running.
    void init() { QVERIFY2(!mWalkBroken, "an earlier step of the walk failed"); }

    void cleanup()
    {
        // Also true when init() itself failed, so the flag stays set to the end of the walk.
        if (QTest::currentTestFailed())
            mWalkBroken = true;
        // The next step counts messages and questions from zero.
        mMessages.shown.clear();
        mMessages.questions.clear();
    }

    void cleanupTestCase()
    {
        // Takes the setup down in reverse: the list window goes while the database is still open,
        // and the database goes last.
        mList.reset();
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
        app().setFormPrinter(nullptr);
        app().mDB.reset();
    }

    // New, "B1", every field typed, Save, Print to a PDF file, close.
    void newB1SavedAndPrinted()
    {
        const QString pdf = pdfPath("b1.pdf");
        // The handlers must be registered before the click on New further down: that click does
        // not return until the windows it opened have closed, and the handlers run inside it.
        ModalDriver driver;
        chooseType(driver, "B1");
        driver.expect<frmGesDetail>([&](frmGesDetail &window) {
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QCOMPARE(window.windowTitle(), QStringLiteral("  Domanda (B1)"));
            typeB1(window);
            // QVERIFY and this return leave the handler only, so the rest of the step still runs
            // and the test is already marked as failed.
            if (QTest::currentTestFailed())
                return;
            QVERIFY(window.hasUnsavedChanges());
            QCOMPARE(rows("SELECT count(*) FROM a_gesuch"), QStringList{"0"}); // nothing stored while typing
            escapeTwice(window, mMessages);

            click(window.pbSave());
            QVERIFY(!window.hasUnsavedChanges());
            // The id is there only after Save, taken from counter 3, which goes from 0 to 1.
            QCOMPARE(window.mGdGesId, QStringLiteral("1"));
            QCOMPARE(redLabels(window), QStringList()); // everything mandatory was typed
            QCOMPARE(app().gGesId, QStringLiteral("1"));
            QCOMPARE(app().gGesStatus, QStringLiteral("Update"));
            QCOMPARE(rows("SELECT ges_id, a_art FROM a_gesuch"), QStringList{"1|B1"});
            QCOMPARE(storedApplication(1), QStringList{b1Values("B1_JB")});
            QCOMPARE(counters(), QStringList({"3|1", "4|0"}));

            // The answer has to be ready before the click, as the print dialog opens inside it.
            mPrinter.answerPdf(pdf);
            click(window.pbPrint());
            QCOMPARE(mPrinter.shown, 1);
            click(window.pbExit());
        });

        click(mList->pbNew());

        // The checks inside the handlers run only if their windows opened; without this line a
        // window that never came would leave the step green.
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.opened, QStringList({"frmGesType", "frmGesDetail"}));
        QCOMPARE(mMessages.shown, QStringList());
        QVERIFY(mMessages.questions.isEmpty()); // saved: closing asks nothing
        QCOMPARE(rows("SELECT ges_id, a_art, a_name FROM a_gesuch"), QStringList{"1|B1|Nguyen"});
        QCOMPARE(rows("SELECT count(*) FROM a_personen"), QStringList{"0"});
        QCOMPARE(app().gGdGesuchType, QString());
        // Reloaded with the empty search text, which lists everything.
        QTRY_COMPARE_WITH_TIMEOUT(listed(), QStringList{"Nguyen Thi lan 1/0"}, 5000);
        checkB1Pdf(pdf);
    }

    // The search finds it by the beginning of the surname, and Edit shows
    // every value as it was typed and stored.
    void searchAndEditShowTheTypedValues()
    {
        // "ngu" is typed in lower case and finds "Nguyen", so this also covers a search that
        // ignores case.
        findOne("ngu", "Nguyen Thi lan 1/0", "B1");
        clickListRow("1", "0");

        ModalDriver driver;
        // No form-type dialog is expected: an existing application brings its type with it.
        driver.expect<frmGesDetail>([&](frmGesDetail &window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("  Domanda (B1)"));
            QCOMPARE(window.mGdGesId, QStringLiteral("1"));
            checkB1Shown(window);
            QCOMPARE(redLabels(window), QStringList());
            QVERIFY(!window.hasUnsavedChanges());

            // A change not saved: closing asks; Yes keeps the window open
            // for the Save, No discards the change.
            typeInto(window.fld_a_zar_zemis(), "9");
            // The "9" was typed without replacing, so it changes the stored "12345678" and the
            // window must notice.
            QVERIFY(window.hasUnsavedChanges());
            // Answers are used up in order, one per question: the first click on Exit meets true,
            // the second false. The second count must be 2, as both questions belong to this step.
            mMessages.yesNoAnswers = {true, false};
            click(window.pbExit());
            QVERIFY(window.isVisible());
            QCOMPARE(mMessages.questions.size(), 1);
            click(window.pbExit());
            QCOMPARE(mMessages.questions.size(), 2);
            QCOMPARE(mMessages.questions.last().text,
                     QStringLiteral("Ci sono dati nin memorizzati. Vuole memorizzarli?"));
        });
        click(mList->pbUpdate());

        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(mMessages.shown, QStringList());
        QCOMPARE(app().gGesStatus, QString()); // discarded
        QCOMPARE(storedApplication(1), QStringList{b1Values("B1_JB")}); // nothing of it stored
        QCOMPARE(listed(), QStringList{"Nguyen Thi lan 1/0"});
        // Closing the window leaves the row selected; the next step clicks its row again and does
        // not depend on it.
        QCOMPARE(mList->selectedRow(), 0);
    }

    // Copy to "A1": a new application of its own with every value but the
    // permit, which an A1 chooses anew.
    void copyToA1Saved()
    {
        clickListRow("1", "0");
        ModalDriver driver;
        chooseType(driver, "A1");
        driver.expect<frmGesDetail>([&](frmGesDetail &window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("  Domanda (A1)"));
            // An empty id marks an application not stored yet; Save gives it id 2 and leaves the
            // original alone.
            QVERIFY(window.mGdGesId.isEmpty());
            QCOMPARE(window.cbBewType()->currentText(), QString());
            // Save goes through although mandatory values are missing: the labels turn red and the
            // row is written all the same.
            click(window.pbSave());
            QCOMPARE(window.mGdGesId, QStringLiteral("2"));
            // What an A1 asks and the B1 did not give: the permit, chosen
            // anew, and the kind of post.
            QCOMPARE(redLabels(window), QStringList({"lbl_a_gsuch", "lbl_b_stelle_jahr_a1", "lbl_b_stelle_saison_a1",
                                                     "lbl_b_stelle_schueler_a1"}));
            click(window.pbExit());
        });
        click(mList->pbCopy());

        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(mMessages.shown, QStringList());
        QCOMPARE(rows("SELECT ges_id, a_art, a_name FROM a_gesuch ORDER BY ges_id"),
                 QStringList({"1|B1|Nguyen", "2|A1|Nguyen"}));
        QCOMPARE(storedApplication(1), QStringList{b1Values("B1_JB")});
        // Equal to application 1 in every B1 column except the permit, which is empty.
        QCOMPARE(storedApplication(2), QStringList{b1Values("")});
        QCOMPARE(counters(), QStringList({"3|2", "4|0"}));
        // Equal names: the newer application first.
        QTRY_COMPARE_WITH_TIMEOUT(listed(), QStringList({"Nguyen Thi lan 2/0", "Nguyen Thi lan 1/0"}), 5000);
    }

    // New, "B2", the applicant and three members, Save.
    void newB2WithThreeMembersSaved()
    {
        ModalDriver driver;
        chooseType(driver, "B2");
        driver.expect<frmGesFamilie>([&](frmGesFamilie &window) {
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QCOMPARE(window.windowTitle(), QStringLiteral(" Domanda - Ricongiungimento familiare (B2)"));
            // A new family starts with one member already in the list, under a placeholder name
            // that typeMember() replaces.
            QCOMPARE(listedMembers(window), QStringList{"Persona 1  nr 1 id "});
            for (const Typed &typed : kB2Applicant)
                typeInto(window.findChild<QLineEdit *>(typed.field), typed.keys);
            // Goes first because the relationship is chosen by hand in the first panel; each Add
            // after it brings an empty panel for the next child.
            typeMember(window, kSpouse);
            click(window.pbAddPers());
            typeMember(window, kFirstChild);
            click(window.pbAddPers());
            typeMember(window, kSecondChild);
            // Checked once for all the typing above, before Save could store a half-filled family.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(rows("SELECT count(*) FROM a_gesuch"), QStringList{"2"});
            escapeTwice(window, mMessages);

            click(window.pbSave());
            QVERIFY(!window.hasUnsavedChanges());
            QCOMPARE(app().gGesId, QStringLiteral("3"));
            QCOMPARE(redLabels(window), QStringList());
            // The ids appear with Save, from counter 4, and here still run level with the numbers.
            QCOMPARE(listedMembers(window), QStringList({"Sharma Priya nr 1 id 1", "Kumar Arjun nr 2 id 2",
                                                         "Kumar Meera nr 3 id 3"}));
            click(window.pbExit());
        });
        click(mList->pbNew());

        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(mMessages.shown, QStringList());
        QVERIFY(mMessages.questions.isEmpty());
        QCOMPARE(rows("SELECT ges_id, a_art FROM a_gesuch ORDER BY ges_id"), QStringList({"1|B1", "2|A1", "3|B2"}));
        QCOMPARE(rows(QStringLiteral("SELECT %1 FROM a_gesuch WHERE ges_id = 3").arg(b2ApplicantColumns())),
                 QStringList{b2ApplicantValues(3)});
        QCOMPARE(storedMembers(), QStringList({memberRow(1, 1, 3, kSpouse), memberRow(2, 2, 3, kFirstChild),
                                               memberRow(3, 3, 3, kSecondChild)}));
        QCOMPARE(counters(), QStringList({"3|3", "4|3"}));
        // Reloaded with the search text of before, which the new one does not match.
        QTRY_COMPARE_WITH_TIMEOUT(listed(), QStringList({"Nguyen Thi lan 2/0", "Nguyen Thi lan 1/0"}), 5000);
    }

    // The search finds the family by a member's surname; Edit from that
    // member's row; one member removed, two added, Save.
    void editB2FromAMemberRemoveOneAddTwo()
    {
        // A family is listed by its members: "3/1" is application 3, member 1. The children are
        // named Kumar and do not match "shar", so one row remains.
        findOne("shar", "Sharma Priya 3/1", "B2");
        clickListRow("3", "1");

        ModalDriver driver;
        driver.expect<frmGesFamilie>([&](frmGesFamilie &window) {
            QVERIFY(QTest::qWaitForWindowActive(&window));
            // Opened from a member's row, the window still has to show the applicant, whose
            // surname is another one.
            QCOMPARE(window.fld_a_name()->text(), QStringLiteral("Kumar"));
            QCOMPARE(listedMembers(window), QStringList({"Sharma Priya nr 1 id 1", "Kumar Arjun nr 2 id 2",
                                                         "Kumar Meera nr 3 id 3"}));
            QCOMPARE(window.fld_fp_akt_aufenthalt1()->text(), QStringLiteral("Mg road 5"));
            QCOMPARE(redLabels(window), QStringList());

            // The first child goes; the numbers are not closed up, and a
            // member added takes the list's count plus one.
            clickMemberRow(window, 1);
            // Makes sure the panel has followed the click, so that the next click removes this
            // child and no other.
            QCOMPARE(window.fld_fp_vname()->text(), QStringLiteral("Arjun"));
            click(window.pbDelPers());
            // Two members are left after the removal, so the new one gets number 2 + 1 = 3, the
            // same as the second child's, and the one after it 3 + 1 = 4. Numbers may repeat; the
            // id is what identifies a member.
            click(window.pbAddPers());
            typeMember(window, kThirdChild);
            click(window.pbAddPers());
            typeMember(window, kFourthChild);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(storedMembers().size(), 3); // nothing stored before Save

            click(window.pbSave());
            QVERIFY(!window.hasUnsavedChanges());
            // The new ids are 4 and 5: id 2 went with the removed child and is not given out
            // again.
            QCOMPARE(listedMembers(window), QStringList({"Sharma Priya nr 1 id 1", "Kumar Meera nr 3 id 3",
                                                         "Kumar Dev nr 3 id 4", "Kumar Anya nr 4 id 5"}));
            click(window.pbExit());
        });
        click(mList->pbUpdate());

        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(mMessages.shown, QStringList());
        QVERIFY(mMessages.questions.isEmpty());
        // The row with id 2 is gone and the one with id 3 is unchanged, so Save removes, keeps and
        // adds in one go.
        QCOMPARE(storedMembers(), QStringList({memberRow(1, 1, 3, kSpouse), memberRow(3, 3, 3, kSecondChild),
                                               memberRow(4, 3, 3, kThirdChild), memberRow(5, 4, 3, kFourthChild)}));
        QCOMPARE(rows(QStringLiteral("SELECT %1 FROM a_gesuch WHERE ges_id = 3").arg(b2ApplicantColumns())),
                 QStringList{b2ApplicantValues(3)});
        QCOMPARE(rows("SELECT ges_id, a_art FROM a_gesuch ORDER BY ges_id"), QStringList({"1|B1", "2|A1", "3|B2"}));
        // Counter 4 stands at 5 although four members are stored.
        QCOMPARE(counters(), QStringList({"3|3", "4|5"}));
        QTRY_COMPARE_WITH_TIMEOUT(listed(), QStringList{"Sharma Priya 3/1"}, 5000);
        QCOMPARE(mList->selectedRow(), 0);
    }

    // Print from the edit window, the program's language Italian: four
    // members fill the first page and one continuation page.
    void printB2ToPdf()
    {
        clickListRow("3", "1");
        const QString pdf = pdfPath("b2.pdf");
        ModalDriver driver;
        driver.expect<frmGesFamilie>([&](frmGesFamilie &window) {
            mPrinter.answerPdf(pdf);
            click(window.pbPrint());
            // Printing leaves nothing unsaved, so closing asks no question, which is checked
            // below.
            click(window.pbExit());
        });
        click(mList->pbUpdate());

        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Counted over the whole walk: the B1 print was the first.
        QCOMPARE(mPrinter.shown, 2);
        QCOMPARE(mMessages.shown, QStringList());
        QVERIFY(mMessages.questions.isEmpty());
        QCOMPARE(storedMembers().size(), 4); // printing stores nothing
        // The members in the order of the window's list; checkB2Pdf() takes each one's position
        // here as its place on the form.
        checkB2Pdf(pdf, printing::formB2Italian(), {kSpouse, kSecondChild, kThirdChild, kFourthChild});
    }

    // Delete from the edit window: the application and its members go
    // together, the counters stay.
    void deleteB2()
    {
        clickListRow("3", "1");
        ModalDriver driver;
        driver.expect<frmGesFamilie>([&](frmGesFamilie &window) {
            QCOMPARE(listedMembers(window).size(), 4);
            // No click on Exit follows: the window closes itself after deleting, otherwise the
            // click on Edit below would not return.
            click(window.pbDelete());
        });
        click(mList->pbUpdate());

        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(mMessages.shown, QStringList());
        QCOMPARE(mMessages.questions.size(), 1); // the Delete question, answered Yes
        QCOMPARE(mMessages.questions.first().text, QStringLiteral("Vuole veramente cancellare questa registrazione?"));
        QCOMPARE(rows("SELECT ges_id, a_art FROM a_gesuch ORDER BY ges_id"), QStringList({"1|B1", "2|A1"}));
        QCOMPARE(storedApplication(1), QStringList{b1Values("B1_JB")});
        QCOMPARE(storedApplication(2), QStringList{b1Values("")});
        QCOMPARE(rows("SELECT count(*) FROM a_personen"), QStringList{"0"});
        QCOMPARE(counters(), QStringList({"3|3", "4|5"})); // ids are never given twice
        // The search text is still "shar", which neither remaining application matches, so the
        // list is empty although two rows are stored.
        QTRY_COMPARE_WITH_TIMEOUT(listed(), QStringList(), 5000);
        QCOMPARE(app().gGesId, QString());
    }
};

// Supplies main() for the test class. The moc file is included after it because a class with
// Q_OBJECT that is defined in a .cpp needs its generated code compiled in the same place.
TALVO_TEST_MAIN(WalkTest)
#include "test_walk.moc"

// The family window as laid out: every control with its kind, parent,
// place, size and German caption; the frame; the Tab order; the person
// list's columns; the Italian captions; what A2 and B2 show.

#include "FamilyFixture.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>

#include "tests/support/ListLook.h"
#include "tests/support/TabWalk.h"
#include "windows/common/WindowBuilder.h"

using namespace familytest;

namespace {

// Opens the family window on a fresh database and compares its controls with expectations written
// down as test rows. In the geometry and Italian caption tests the row's tag is also the object
// name by which the control is found, and this helper reads the caption whatever the control's
// kind. A window that is merely opened has an empty person list; tests that need a member make the
// load call as well, directly or through the fixture. Most tests read the window without showing
// it, while the Tab walk and the scroll bar test need it on the screen.
QString captionOf(QWidget *control)
{
    if (auto *box = qobject_cast<QGroupBox *>(control))
        return box->title();
    // One cast serves push buttons, radio buttons and check boxes, which share this base class.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    // Line edits, choice lists and the table end here, as does a null control, since qobject_cast
    // passes null through. Their rows in the geometry test therefore expect an empty caption.
    return QString();
}

// Pairs a control's name with the call that should return it, so that one loop can check accessors
// of different return types.
struct Accessor {
    const char *name;
    // A plain function pointer is enough because the lambdas assigned to it capture nothing. Their
    // declared return type turns the QLabel, QLineEdit and other pointers into QWidget pointers.
    QWidget *(*of)(const frmGesFamilie &window);
};

// Makes the text and the call from the same word: ACCESSOR(pbSave) gives the name "pbSave" and a
// lambda calling window.pbSave(). The two cannot drift apart through a typing mistake in the
// table.
#define ACCESSOR(n)                                                                                                    \
    Accessor                                                                                                           \
    {                                                                                                                  \
        #n, [](const frmGesFamilie &window) -> QWidget * { return window.n(); }                                       \
    }

// Every control accessor of the window, by the name of its control.
const Accessor kAccessors[] = {
    ACCESSOR(gbAlleKinder), ACCESSOR(rbAlleKinderJaB2), ACCESSOR(rbAlleKinderNeinB2), ACCESSOR(tblFamPers),
    ACCESSOR(pbSave), ACCESSOR(pbDelete), ACCESSOR(pbPrint), ACCESSOR(gbPersonalienFamPers), ACCESSOR(gbVorstrafe),
    ACCESSOR(rbFpVorstrafeJa), ACCESSOR(rbFpVorstrafeNein), ACCESSOR(gpEinreise), ACCESSOR(rbFpEinreiseJa),
    ACCESSOR(rbFpEinreiseNein), ACCESSOR(gpPassId), ACCESSOR(rbFpAusweisPass), ACCESSOR(rbFpAusweisId),
    ACCESSOR(fld_fp_gebdat), ACCESSOR(lbl_fp_gebdat), ACCESSOR(fld_fp_vname), ACCESSOR(fld_fp_name),
    ACCESSOR(lbl_fp_vname), ACCESSOR(lbl_fp_name), ACCESSOR(fld_fp_gebland), ACCESSOR(lbl_fp_gebland),
    ACCESSOR(lbl_fp_gebort), ACCESSOR(fld_fp_gebort), ACCESSOR(fld_fp_vname_m), ACCESSOR(fld_fp_name_m),
    ACCESSOR(lbl_fp_vname_m), ACCESSOR(lbl_fp_name_m), ACCESSOR(fld_fp_vname_v), ACCESSOR(fld_fp_name_v),
    ACCESSOR(lbl_fp_vname_v), ACCESSOR(lbl_fp_name_v), ACCESSOR(fld_fp_staat), ACCESSOR(lbl_fp_staat),
    ACCESSOR(fld_fp_visum), ACCESSOR(lbl_fp_visum), ACCESSOR(cbFpSex), ACCESSOR(lbl_fp_sex), ACCESSOR(cbFpKonfession),
    ACCESSOR(lbl_fp_konfession), ACCESSOR(cbFpZivilstand), ACCESSOR(lbl_fp_zstand), ACCESSOR(fld_fp_ausweis_dat),
    ACCESSOR(lbl_fp_ausweis_dat), ACCESSOR(lbl_fp_ausweis), ACCESSOR(lbl_fp_einreise),
    ACCESSOR(fld_fp_akt_aufenthalt1), ACCESSOR(lbl_fp_akt_aufenthalt_str), ACCESSOR(fld_fp_akt_aufenthalt2),
    ACCESSOR(cbFpBez), ACCESSOR(lbl_fp_bez), ACCESSOR(fld_fp_bez_andere), ACCESSOR(lbl_fp_vorstrafe),
    ACCESSOR(fld_fp_einreise_dat), ACCESSOR(lbl_fp_einreise_dat), ACCESSOR(fld_ausweis), ACCESSOR(fld_vorstrafe),
    ACCESSOR(fld_einreise), ACCESSOR(lbl_fp_email), ACCESSOR(fld_fp_email), ACCESSOR(lbl_fp_akt_aufenthalt_plz_ort),
    ACCESSOR(pbAddPers), ACCESSOR(lbl_pers_list), ACCESSOR(lbl_alle_kinder), ACCESSOR(gbPersonalienAntragPers),
    ACCESSOR(lbl_a_name), ACCESSOR(lbl_a_vname), ACCESSOR(fld_a_name), ACCESSOR(fld_a_vname), ACCESSOR(lbl_a_adresse),
    ACCESSOR(fld_a_adresse), ACCESSOR(lbl_a_plz_ort), ACCESSOR(fld_a_plz_ort), ACCESSOR(lbl_a_gebdat),
    ACCESSOR(fld_a_gebdat), ACCESSOR(lbl_a_zar_zemis), ACCESSOR(fld_a_zar_zemis), ACCESSOR(lbl_a_email),
    ACCESSOR(fld_a_email), ACCESSOR(pbExit), ACCESSOR(pbDelPers),
};

#undef ACCESSOR

} // namespace

// Windows are locals of the test functions and so are destroyed before the environment, whose
// database and shared values they work with. Keep that order when adding a window that should
// outlive a single function.
class TestFamilyLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<Environment> mEnv;

private slots:
    // QtTest calls this before each test function and again for each data row, so a row cannot see
    // applications stored, or messages recorded, by the row before it.
    void init() { mEnv = std::make_unique<Environment>(); }
    void cleanup() { mEnv.reset(); }

    // One row for each named control, 85 in all, the number that frameAndCount expects. A new
    // control in the window needs a row here and a higher count there. The tag must be the exact
    // object name, because the test has no other way to find the control.
    void controls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("caption");
        QTest::newRow("gbPersonalienAntragPers") << "QGroupBox" << "frmGesFamilie" << 20 << 20 << 1012 << 133 << QStringLiteral("Personalien und Wohnadresse der antragstellenden Person");
        QTest::newRow("lbl_pers_list") << "QLabel" << "frmGesFamilie" << 20 << 159 << 763 << 20 << QStringLiteral("Personalien der Familienangehörigen, deren Nachzug gewünscht wird:");
        QTest::newRow("tblFamPers") << "QTableWidget" << "frmGesFamilie" << 20 << 182 << 773 << 130 << QStringLiteral("");
        QTest::newRow("pbAddPers") << "QPushButton" << "frmGesFamilie" << 805 << 184 << 166 << 22 << QStringLiteral("zusätzliche Person");
        QTest::newRow("pbDelPers") << "QPushButton" << "frmGesFamilie" << 805 << 218 << 166 << 22 << QStringLiteral("Person löschen");
        // This question and its group box are hidden in the window but keep their rows: place,
        // size and caption can be read from a hidden control too.
        QTest::newRow("lbl_alle_kinder") << "QLabel" << "frmGesFamilie" << 20 << 320 << 478 << 20 << QStringLiteral("Wird der Familiennachzug für sämtliche minderjährige Kinder beantragt?");
        QTest::newRow("gbAlleKinder") << "QGroupBox" << "frmGesFamilie" << 506 << 310 << 138 << 33 << QStringLiteral("");
        QTest::newRow("pbSave") << "QPushButton" << "frmGesFamilie" << 20 << 720 << 80 << 22 << QStringLiteral("Speichern");
        QTest::newRow("pbDelete") << "QPushButton" << "frmGesFamilie" << 168 << 721 << 80 << 22 << QStringLiteral("Löschen");
        QTest::newRow("pbPrint") << "QPushButton" << "frmGesFamilie" << 747 << 720 << 80 << 22 << QStringLiteral("Drucken");
        QTest::newRow("pbExit") << "QPushButton" << "frmGesFamilie" << 952 << 720 << 80 << 22 << QStringLiteral("Beenden");
        // The place is not relative to the group box. The box starts at 506, 310, so 517, 320
        // means that the button sits 11 to the right and 10 below the box's own corner.
        QTest::newRow("rbAlleKinderJaB2") << "QRadioButton" << "gbAlleKinder" << 517 << 320 << 45 << 20 << QStringLiteral("Ja");
        QTest::newRow("rbAlleKinderNeinB2") << "QRadioButton" << "gbAlleKinder" << 588 << 320 << 48 << 20 << QStringLiteral("Nein");
        QTest::newRow("lbl_a_name") << "QLabel" << "gbPersonalienAntragPers" << 40 << 46 << 144 << 20 << QStringLiteral("Familienname(n)");
        QTest::newRow("fld_a_name") << "QLineEdit" << "gbPersonalienAntragPers" << 199 << 45 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_a_vname") << "QLabel" << "gbPersonalienAntragPers" << 556 << 46 << 140 << 20 << QStringLiteral("Vorname(n)");
        QTest::newRow("fld_a_vname") << "QLineEdit" << "gbPersonalienAntragPers" << 701 << 45 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_a_adresse") << "QLabel" << "gbPersonalienAntragPers" << 40 << 71 << 144 << 20 << QStringLiteral("Strasse/Hausnummer");
        QTest::newRow("fld_a_adresse") << "QLineEdit" << "gbPersonalienAntragPers" << 199 << 69 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_a_plz_ort") << "QLabel" << "gbPersonalienAntragPers" << 556 << 71 << 140 << 20 << QStringLiteral("PLZ/Ort");
        QTest::newRow("fld_a_plz_ort") << "QLineEdit" << "gbPersonalienAntragPers" << 701 << 69 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_a_gebdat") << "QLabel" << "gbPersonalienAntragPers" << 40 << 95 << 144 << 20 << QStringLiteral("Geburtsdatum");
        QTest::newRow("fld_a_gebdat") << "QLineEdit" << "gbPersonalienAntragPers" << 199 << 93 << 100 << 22 << QStringLiteral("");
        QTest::newRow("lbl_a_zar_zemis") << "QLabel" << "gbPersonalienAntragPers" << 556 << 95 << 140 << 20 << QStringLiteral("ZAR/ZEMIS Nummer");
        QTest::newRow("fld_a_zar_zemis") << "QLineEdit" << "gbPersonalienAntragPers" << 701 << 93 << 171 << 22 << QStringLiteral("");
        QTest::newRow("lbl_a_email") << "QLabel" << "gbPersonalienAntragPers" << 40 << 119 << 136 << 20 << QStringLiteral("E-Mail-Adresse");
        QTest::newRow("fld_a_email") << "QLineEdit" << "gbPersonalienAntragPers" << 199 << 117 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_bez") << "QLabel" << "gbPersonalienFamPers" << 40 << 369 << 143 << 20 << QStringLiteral("Verhältnis");
        QTest::newRow("cbFpBez") << "QComboBox" << "gbPersonalienFamPers" << 228 << 367 << 151 << 22 << QStringLiteral("");
        QTest::newRow("fld_fp_bez_andere") << "QLineEdit" << "gbPersonalienFamPers" << 391 << 368 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_name") << "QLabel" << "gbPersonalienFamPers" << 40 << 397 << 148 << 20 << QStringLiteral("Familienname(n)");
        QTest::newRow("fld_fp_name") << "QLineEdit" << "gbPersonalienFamPers" << 228 << 397 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_vname") << "QLabel" << "gbPersonalienFamPers" << 564 << 397 << 124 << 20 << QStringLiteral("Vorname(n)");
        QTest::newRow("fld_fp_vname") << "QLineEdit" << "gbPersonalienFamPers" << 705 << 397 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_gebdat") << "QLabel" << "gbPersonalienFamPers" << 40 << 421 << 148 << 20 << QStringLiteral("Geburtsdatum");
        QTest::newRow("fld_fp_gebdat") << "QLineEdit" << "gbPersonalienFamPers" << 228 << 421 << 100 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_staat") << "QLabel" << "gbPersonalienFamPers" << 564 << 422 << 131 << 20 << QStringLiteral("Staatsangehörigkeit");
        QTest::newRow("fld_fp_staat") << "QLineEdit" << "gbPersonalienFamPers" << 705 << 421 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_gebort") << "QLabel" << "gbPersonalienFamPers" << 40 << 446 << 148 << 20 << QStringLiteral("Geburtsort");
        QTest::newRow("fld_fp_gebort") << "QLineEdit" << "gbPersonalienFamPers" << 228 << 445 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_gebland") << "QLabel" << "gbPersonalienFamPers" << 564 << 445 << 131 << 20 << QStringLiteral("Geburtsland");
        QTest::newRow("fld_fp_gebland") << "QLineEdit" << "gbPersonalienFamPers" << 705 << 445 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_email") << "QLabel" << "gbPersonalienFamPers" << 40 << 470 << 148 << 20 << QStringLiteral("E-Mail-Adresse");
        QTest::newRow("fld_fp_email") << "QLineEdit" << "gbPersonalienFamPers" << 228 << 469 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_name_m") << "QLabel" << "gbPersonalienFamPers" << 40 << 494 << 180 << 20 << QStringLiteral("Ledigname Mutter");
        QTest::newRow("fld_fp_name_m") << "QLineEdit" << "gbPersonalienFamPers" << 228 << 493 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_vname_m") << "QLabel" << "gbPersonalienFamPers" << 564 << 494 << 131 << 20 << QStringLiteral("Vorname Mutter");
        QTest::newRow("fld_fp_vname_m") << "QLineEdit" << "gbPersonalienFamPers" << 705 << 493 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_name_v") << "QLabel" << "gbPersonalienFamPers" << 40 << 517 << 180 << 20 << QStringLiteral("Ledigname Vater");
        QTest::newRow("fld_fp_name_v") << "QLineEdit" << "gbPersonalienFamPers" << 228 << 517 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_vname_v") << "QLabel" << "gbPersonalienFamPers" << 564 << 517 << 131 << 20 << QStringLiteral("Vorname Vater");
        QTest::newRow("fld_fp_vname_v") << "QLineEdit" << "gbPersonalienFamPers" << 705 << 517 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_visum") << "QLabel" << "gbPersonalienFamPers" << 40 << 546 << 499 << 20 << QStringLiteral("Falls erforderlich, bei welcher Schweizer Botschaft wird das Visum abgeholt?");
        QTest::newRow("fld_fp_visum") << "QLineEdit" << "gbPersonalienFamPers" << 545 << 544 << 310 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_sex") << "QLabel" << "gbPersonalienFamPers" << 40 << 575 << 106 << 20 << QStringLiteral("Geschlecht");
        QTest::newRow("cbFpSex") << "QComboBox" << "gbPersonalienFamPers" << 158 << 569 << 146 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_konfession") << "QLabel" << "gbPersonalienFamPers" << 436 << 575 << 104 << 20 << QStringLiteral("Konfession");
        QTest::newRow("cbFpKonfession") << "QComboBox" << "gbPersonalienFamPers" << 545 << 570 << 160 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_zstand") << "QLabel" << "gbPersonalienFamPers" << 719 << 575 << 72 << 20 << QStringLiteral("Zivilstand");
        QTest::newRow("cbFpZivilstand") << "QComboBox" << "gbPersonalienFamPers" << 803 << 570 << 180 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_ausweis") << "QLabel" << "gbPersonalienFamPers" << 40 << 601 << 106 << 20 << QStringLiteral("Ausweis");
        QTest::newRow("gpPassId") << "QGroupBox" << "gbPersonalienFamPers" << 158 << 591 << 216 << 33 << QStringLiteral("");
        QTest::newRow("lbl_fp_ausweis_dat") << "QLabel" << "gbPersonalienFamPers" << 436 << 600 << 97 << 20 << QStringLiteral("gültig bis");
        QTest::newRow("fld_fp_ausweis_dat") << "QLineEdit" << "gbPersonalienFamPers" << 545 << 599 << 100 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_vorstrafe") << "QLabel" << "gbPersonalienFamPers" << 719 << 598 << 141 << 20 << QStringLiteral("Besteht eine Vorstrafe?");
        QTest::newRow("gbVorstrafe") << "QGroupBox" << "gbPersonalienFamPers" << 864 << 590 << 119 << 33 << QStringLiteral("");
        QTest::newRow("lbl_fp_einreise") << "QLabel" << "gbPersonalienFamPers" << 40 << 628 << 238 << 20 << QStringLiteral("Ist die Einreise bereits erfolgt?");
        QTest::newRow("gpEinreise") << "QGroupBox" << "gbPersonalienFamPers" << 290 << 619 << 113 << 33 << QStringLiteral("");
        QTest::newRow("lbl_fp_einreise_dat") << "QLabel" << "gbPersonalienFamPers" << 436 << 628 << 97 << 20 << QStringLiteral("Falls ja, wann?");
        QTest::newRow("fld_fp_einreise_dat") << "QLineEdit" << "gbPersonalienFamPers" << 545 << 627 << 100 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_akt_aufenthalt_str") << "QLabel" << "gbPersonalienFamPers" << 40 << 654 << 189 << 20 << QStringLiteral("Strasse/Hausnummer");
        QTest::newRow("fld_fp_akt_aufenthalt1") << "QLineEdit" << "gbPersonalienFamPers" << 232 << 654 << 582 << 22 << QStringLiteral("");
        QTest::newRow("lbl_fp_akt_aufenthalt_plz_ort") << "QLabel" << "gbPersonalienFamPers" << 40 << 677 << 140 << 20 << QStringLiteral("PLZ/Ort");
        QTest::newRow("fld_fp_akt_aufenthalt2") << "QLineEdit" << "gbPersonalienFamPers" << 232 << 678 << 582 << 22 << QStringLiteral("");
        // This field and the next two overlap: they start at 932, 910 and 890 and are each 80
        // wide. That does not show, because they stay hidden.
        QTest::newRow("fld_ausweis") << "QLineEdit" << "gbPersonalienFamPers" << 932 << 367 << 80 << 22 << QStringLiteral("");
        QTest::newRow("fld_vorstrafe") << "QLineEdit" << "gbPersonalienFamPers" << 910 << 367 << 80 << 22 << QStringLiteral("");
        QTest::newRow("fld_einreise") << "QLineEdit" << "gbPersonalienFamPers" << 890 << 367 << 80 << 22 << QStringLiteral("");
        QTest::newRow("rbFpAusweisPass") << "QRadioButton" << "gpPassId" << 167 << 600 << 88 << 20 << QStringLiteral("Pass");
        QTest::newRow("rbFpAusweisId") << "QRadioButton" << "gpPassId" << 260 << 600 << 105 << 20 << QStringLiteral("ID");
        // Lies almost on top of rbFpAusweisPass, 169 against 167 from the left at the same height.
        // A2 shows the radio button in this place and B2 the check box.
        QTest::newRow("cbPassB2") << "QCheckBox" << "gpPassId" << 169 << 600 << 78 << 20 << QStringLiteral("Pass");
        QTest::newRow("rbFpVorstrafeJa") << "QRadioButton" << "gbVorstrafe" << 871 << 598 << 42 << 20 << QStringLiteral("Ja");
        QTest::newRow("rbFpVorstrafeNein") << "QRadioButton" << "gbVorstrafe" << 925 << 598 << 46 << 20 << QStringLiteral("Nein");
        QTest::newRow("rbFpEinreiseJa") << "QRadioButton" << "gpEinreise" << 300 << 628 << 35 << 20 << QStringLiteral("Ja");
        QTest::newRow("rbFpEinreiseNein") << "QRadioButton" << "gpEinreise" << 351 << 628 << 51 << 20 << QStringLiteral("Nein");
        // Ends at 344 + 368 = 712, just above the buttons at 720, and at 20 + 1012 = 1032 on the
        // right, like the applicant's box at the top.
        QTest::newRow("gbPersonalienFamPers") << "QGroupBox" << "frmGesFamilie" << 20 << 344 << 1012 << 368 << QStringLiteral("Personalien der Familienangehörigen");
    }

    // Left and top are window coordinates, also inside a group box.
    void controls()
    {
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, caption);
        // The window is opened but not shown, so the numbers are those it was built with and no
        // window manager has a say in them.
        auto window = openWindow("A2", "D");
        // The search goes through all descendants, so controls inside group boxes are found as
        // well. The null check has to come first, as the lines after it use the pointer.
        QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        // Accepts subclasses too, so the window may use its own kind of line edit or table without
        // a change to the rows.
        QVERIFY(control->inherits(kind.toLatin1()));
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // A child's position counts from its parent's corner. mapTo adds up the offsets to the
        // window, which gives the coordinates used in the rows.
        QCOMPARE(QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size()), QRect(left, top, width, height));
        QCOMPARE(captionOf(control), caption);
        QCOMPARE(control->font().pixelSize(), 12);
        // Compared with the toolkit's own font and not with a written name, so the expectation
        // follows the toolkit if its font changes.
        QCOMPARE(control->font().family(), toolkit::windowFont(12).family());
        // Qt hands a parent's font down to its children, so a bold group box could make the fields
        // inside it bold. Comparing in both directions catches that as well as a heading that has
        // lost its weight.
        const bool bold = QStringList{"gbPersonalienAntragPers", "lbl_pers_list", "gbPersonalienFamPers"}.contains(
            QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(control->font().bold(), bold);
    }

    void frameAndCount()
    {
        auto window = openWindow("A2", "D");
        // The width is the group boxes' 1012 with a margin of 20 on either side.
        QCOMPARE(window->size(), QSize(1052, 754));
        // Equal limits are what keeps the user from resizing the window. The controls have fixed
        // places, and the missing maximize button below belongs to the same rule.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        int named = 0;
        for (QWidget *child : window->findChildren<QWidget *>()) {
            // Qt puts helpers of its own into tables and choice lists, such as viewports, headers
            // and scroll bars. The prefix at the start of the name separates the window's controls
            // from them, so a control with a new prefix would have to be added to this pattern.
            if (child->objectName().contains(QRegularExpression("^(lbl|fld|tbl|pb|rb|cb|gb|gp)")))
                ++named;
        }
        // Catches a control that was added to the window but not to the rows above; those rows by
        // themselves can only notice one that is missing.
        QCOMPARE(named, 85);
    }

    // Each accessor returns the control of its own name (the passport box,
    // the 85th control, has none outside the window).
    void accessorsReturnTheirControls()
    {
        auto window = openWindow("A2", "D");
        // The loop below checks what the table lists and would pass over an entry that was
        // dropped, so the length is pinned first.
        QCOMPARE(int(std::size(kAccessors)), 84);
        // Two accessors of the same type that return each other's control would compile without
        // complaint; the object name gives such a mix-up away.
        for (const Accessor &accessor : kAccessors)
            QCOMPARE(accessor.of(*window)->objectName(), QString::fromLatin1(accessor.name));
    }

    // Date fields take the mask and ten characters; the other text fields
    // any length.
    void textFieldLimits()
    {
        auto window = openWindow("A2", "D");
        for (QLineEdit *date : {window->fld_a_gebdat(), window->fld_fp_gebdat(), window->fld_fp_ausweis_dat(),
                                window->fld_fp_einreise_dat()}) {
            // The 9s stand for required digits and the dots are fixed, which makes ten places.
            QCOMPARE(date->inputMask(), QStringLiteral("99.99.9999"));
            // Eleven characters are offered. The mask has no place for the eleventh, so the final
            // 1 is dropped and 01.02.2025 remains.
            date->setText("01.02.20251");
            QCOMPARE(date->text(), QStringLiteral("01.02.2025"));
        }
        // Long enough to show a length limit of any usual size. The five fields below are samples
        // from both halves of the window, not the full set of text fields.
        const QString longName(300, QLatin1Char('a'));
        for (QLineEdit *field : {window->fld_a_name(), window->fld_a_adresse(), window->fld_fp_name(),
                                 window->fld_fp_akt_aufenthalt1(), window->fld_fp_visum()}) {
            // Checked before the text is set, because a mask would cut or pad it and the length
            // would then differ for another reason.
            QVERIFY(field->inputMask().isEmpty());
            field->setText(longName);
            QCOMPARE(field->text().size(), longName.size());
        }
    }

    // The all-children question and the three code fields are never shown;
    // the question's label and buttons are disabled.
    void hiddenAtStart()
    {
        // The empty type stands for a window opened without a form type; the question must stay
        // hidden then as well.
        for (const QString type : {"A2", "B2", ""}) {
            auto window = openWindow(type, "I");
            // The casts give the list one element type, as the accessors return different classes.
            // isVisibleTo asks whether a control would appear if the window were shown; isVisible
            // would be false for everything in a window that is not on the screen, and the test
            // would prove nothing.
            for (QWidget *control : {static_cast<QWidget *>(window->lbl_alle_kinder()),
                                     static_cast<QWidget *>(window->gbAlleKinder()),
                                     static_cast<QWidget *>(window->rbAlleKinderJaB2()),
                                     static_cast<QWidget *>(window->rbAlleKinderNeinB2()),
                                     static_cast<QWidget *>(window->fld_ausweis()),
                                     static_cast<QWidget *>(window->fld_vorstrafe()),
                                     static_cast<QWidget *>(window->fld_einreise())})
                QVERIFY2(!control->isVisibleTo(window.get()), qPrintable(control->objectName()));
            QVERIFY(!window->lbl_alle_kinder()->isEnabled());
            QVERIFY(!window->rbAlleKinderJaB2()->isEnabled());
            QVERIFY(!window->rbAlleKinderNeinB2()->isEnabled());
            // Neither answer is preset, so the window does not start with a choice that the user
            // could neither see nor change.
            QVERIFY(!window->rbAlleKinderJaB2()->isChecked() && !window->rbAlleKinderNeinB2()->isChecked());
        }
    }

    // Tab and Shift+Tab go round the window by the tab indexes, each group
    // box in its place with its own controls in theirs, passing over what is
    // hidden or disabled; the person list is one stop after the applicant
    // group, and the focus comes round to the first field again.
    void tabKeyGoesRoundTheWindow_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("members");
        // The names to be taken out of the full Tab order. The order itself stands once in the
        // test, and a row states its exceptions. A name counts as left out when its control is
        // hidden or disabled in that situation.
        QTest::addColumn<QStringList>("leftOut");
        // Never shown: the all-children question and the three code fields.
        const QStringList hidden = {"rbAlleKinderJaB2", "rbAlleKinderNeinB2", "fld_ausweis", "fld_vorstrafe",
                                    "fld_einreise"};
        // The relationship in words only for "Andere"; the first member
        // cannot be removed, and only it edits the current-stay address.
        const QStringList firstOnA2 = {"fld_fp_bez_andere", "pbDelPers", "cbPassB2", "rbFpVorstrafeJa",
                                       "rbFpVorstrafeNein"};
        // Ten of the 47 names drop out here, five hidden in general and five for this form type
        // and member, which leaves 37 stops.
        QTest::newRow("A2, the first member") << "A2" << false << 1 << hidden + firstOnA2;
        // A radio button switched on still leaves its sister a Tab stop.
        QTest::newRow("A2 stored, passport and entry answered") << "A2" << true << 1 << hidden + firstOnA2;
        // With a second member the delete button becomes a stop and the two address fields stop
        // being one. B2 also exchanges the document radio buttons for the passport box and brings
        // in the conviction buttons.
        QTest::newRow("B2, a second member")
            << "B2" << false << 2
            << hidden + QStringList{"fld_fp_bez_andere", "rbFpAusweisPass", "rbFpAusweisId", "fld_fp_akt_aufenthalt1",
                                    "fld_fp_akt_aufenthalt2"};
    }

    void tabKeyGoesRoundTheWindow()
    {
        QFETCH(QString, type);
        QFETCH(bool, stored);
        QFETCH(int, members);
        QFETCH(QStringList, leftOut);
        // This is the order of the tab indexes and not of the places on the screen. "Nein" comes
        // before "Ja" for the entry question although it stands to its right, and the member's
        // e-mail field comes after the address although it lies far above it.
        const QStringList byTabIndex = {
            "fld_a_name", "fld_a_vname", "fld_a_adresse", "fld_a_plz_ort", "fld_a_gebdat", "fld_a_zar_zemis",
            "fld_a_email", "tblFamPers", "pbAddPers", "pbDelPers", "rbAlleKinderJaB2", "rbAlleKinderNeinB2",
            "cbFpBez", "fld_fp_bez_andere", "fld_fp_name", "fld_fp_vname", "fld_fp_gebdat", "fld_fp_staat",
            "fld_fp_gebort", "fld_fp_gebland", "fld_fp_name_m", "fld_fp_vname_m", "fld_fp_name_v", "fld_fp_vname_v",
            "fld_fp_visum", "cbFpSex", "cbFpKonfession", "cbFpZivilstand", "rbFpAusweisPass", "rbFpAusweisId",
            "cbPassB2", "fld_fp_ausweis_dat", "rbFpVorstrafeJa", "rbFpVorstrafeNein", "rbFpEinreiseNein",
            "rbFpEinreiseJa", "fld_fp_einreise_dat", "fld_fp_akt_aufenthalt1", "fld_fp_akt_aufenthalt2",
            "fld_ausweis", "fld_vorstrafe", "fld_einreise", "fld_fp_email", "pbSave", "pbDelete", "pbPrint",
            "pbExit"};
        std::unique_ptr<frmGesFamilie> window;
        if (stored) {
            // The fixture's complete member carries "P" for the document and "J" for the entry,
            // which is what switches on the two radio buttons checked below.
            QVERIFY(insertRow(*mEnv->db, "a_gesuch", {{"ges_id", "5"}, {"a_art", type}, {"a_name", "Rossi"}}));
            QVERIFY(insertRow(*mEnv->db, "a_personen", completeMember(41, 5, 1, "Rossi")));
            window = editApplication(type, "D", "5", "0", "Update");
            // Without a button switched on, this row would merely repeat the one before it. Qt
            // treats a group with a checked radio button differently when Tab is pressed, so the
            // starting state is made certain first.
            QVERIFY(window->rbFpAusweisPass()->isChecked() && window->rbFpEinreiseJa()->isChecked());
        } else {
            window = newApplication(type, "D");
        }
        // Counts from 1 because the load call has already brought the first member. The member
        // added last is the selected one, hence members - 1 at the end of the test.
        for (int added = 1; added < members; ++added)
            window->pbAddPers()->click();
        window->show();
        // Keyboard focus moves in an active window, so the walk may not start until the window
        // system has activated this one; the next line waits for that.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        const QStringList order = testing::without(byTabIndex, leftOut);
        // The walk starts at the first expected stop and gets the number of stops, so one that is
        // missing or too many shifts the recorded names and shows in the comparison.
        const testing::TabRound walked = testing::walkTabRound(window.get(), order.first(), order.size());
        const testing::TabRound expected = testing::expectedRound(order);
        // Both directions are compared, since a control may pass the focus on correctly with Tab
        // and still trap it with Shift+Tab.
        QCOMPARE(walked.forward, expected.forward);
        QCOMPARE(walked.backward, expected.backward);
        // Passing through the list chose no other member.
        QCOMPARE(window->selectedPerson(), members - 1);
    }

    // Four visible columns with their headings; 21 hidden ones that keep
    // what is put into them.
    void personListColumns_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("German") << "D" << QStringList{"Name", "Vorname", "Geb-Datum", "Verhältnis"};
        QTest::newRow("Italian") << "I" << QStringList{"Cognome(i)", "Nome(i)", "Data di nascità", "Rapporto"};
    }

    void personListColumns()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, headings);
        // Opened without a load call: the columns and headings must be there already, while the
        // list has no row yet.
        auto window = openWindow("A2", lang);
        QTableWidget *list = window->tblFamPers();
        QCOMPARE(list->columnCount(), 25);
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        int visibleWidth = 0;
        for (int column = 0; column < 25; ++column) {
            const QString heading = list->horizontalHeaderItem(column)->text();
            if (column < 4) {
                QCOMPARE(heading, headings.at(column));
                QVERIFY(!list->isColumnHidden(column));
                visibleWidth += list->columnWidth(column);
            } else {
                QCOMPARE(heading, QString());
                QVERIFY(list->isColumnHidden(column));
                // The header is asked as well as the table, so that a hidden column cannot take up
                // width beside the four visible ones.
                QCOMPARE(list->horizontalHeader()->sectionSize(column), 0);
            }
        }
        // 35, 25, 20 and 20 percent of the width inside the frame.
        const int inner = list->width() - 2 * list->frameWidth();
        // The four widths must fill the inside exactly, although whole percentages get rounded. An
        // inside width of 771 would give 269, 192, 154 and 154, together 769, so the missing 2
        // have to go to one of the columns after the first, whose width is fixed by the next
        // check.
        QCOMPARE(visibleWidth, inner);
        QCOMPARE(list->columnWidth(0), inner * 35 / 100);
        // Brings in the first row. Without it item(0, 17) would be null and the next line would
        // crash.
        window->fctNewGesuch(QString());
        // Column 17 is one of the hidden ones. The text is put in through the table and read back
        // through the window, so both must mean the same cell.
        list->item(0, 17)->setText("kept");
        QCOMPARE(window->cellText(0, 17), QStringLiteral("kept"));
    }

    // Eight members, so that the vertical scroll bar shows: the four
    // columns share the width beside it, no horizontal bar is needed, every
    // heading and text shows whole, and rows one line of the list's font
    // high leave six members wholly in sight.
    void personListShowsItsColumnsWhole_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("lang");
        QTest::newRow("B2 Italian") << "B2" << "I";
        QTest::newRow("A2 German") << "A2" << "D";
    }

    void personListShowsItsColumnsWhole()
    {
        QFETCH(QString, type);
        QFETCH(QString, lang);
        auto window = newApplication(type, lang);
        // Seven clicks, since the new application starts with one member.
        for (int added = 1; added < 8; ++added)
            window->pbAddPers()->click();
        QTableWidget *list = window->tblFamPers();
        for (int r = 0; r < 8; ++r) {
            // Long names make the check for cut texts worth something; with short ones a column
            // that is too narrow would go unnoticed.
            list->item(r, frmGesFamilie::CellName)->setText(QStringLiteral("Bernasconi-Castelli"));
            list->item(r, frmGesFamilie::CellVname)->setText(QStringLiteral("Maria Giovanna"));
            list->item(r, frmGesFamilie::CellGebDatum)->setText(QStringLiteral("28.08.2018"));
        }
        window->show();
        // Widths and scroll bars settle once the window is really on the screen, so measuring
        // earlier would give values from before the layout.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Adding members selects the last one, which can leave the list scrolled down. From the
        // top, the count of rows in sight starts with a whole row.
        list->scrollToTop();

        QTRY_VERIFY(list->verticalScrollBar()->isVisible()); // laid out when the loop runs
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        int shown = 0;
        for (int column = 0; column < 4; ++column)
            shown += list->columnWidth(column);
        // The viewport is what remains beside the vertical scroll bar, so it is narrower than the
        // inside width used in personListColumns. Columns still sized for the list without its bar
        // would fail here and call up the horizontal bar.
        QCOMPARE(shown, list->viewport()->width());
        QCOMPARE(testing::cutTexts(list), QStringList());
        // The row height is asked for before the number of rows in sight, because that number
        // follows from it: taller rows would leave fewer than six in view.
        for (int row = 0; row < 8; ++row)
            QCOMPARE(list->rowHeight(row), testing::lineRowHeight(list));
        QCOMPARE(testing::rowsInSight(list), 6);
    }

    void title_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title");
        // The space at the start belongs to the title and is compared with it.
        QTest::newRow("A2 Italian") << "A2" << "I" << " Domanda - Ricongiungimento familiare (A2)";
        QTest::newRow("B2 German") << "B2" << "D" << " Gesuch - Familiennachzug (B2)";
        // Without a form type the brackets stay, with nothing between them.
        QTest::newRow("no type") << "" << "D" << " Gesuch - Familiennachzug ()";
        // Italian needs exactly "I". An empty language gets the German title, so German is what
        // the window falls back on.
        QTest::newRow("other language") << "A2" << "" << " Gesuch - Familiennachzug (A2)";
    }

    void title()
    {
        QFETCH(QString, type);
        QFETCH(QString, lang);
        QFETCH(QString, title);
        auto window = openWindow(type, lang);
        QCOMPARE(window->windowTitle(), title);
        // Filling in captions and choices while opening must not count as editing; otherwise the
        // window would have unsaved changes before the user has touched it.
        QVERIFY(!window->hasUnsavedChanges());
    }

    void italianCaptions_data()
    {
        // The Italian text alone is needed: the tag names the control, and its place does not
        // depend on the language. Texts are compared letter by letter, accents and capitals
        // included.
        QTest::addColumn<QString>("italian");
        QTest::newRow("gbPersonalienAntragPers") << "Generalità e indirizzoo del richiedente";
        QTest::newRow("gbPersonalienFamPers") << "Generalità dei familiari";
        QTest::newRow("pbSave") << "Salva";
        QTest::newRow("pbDelete") << "Elimina";
        QTest::newRow("pbPrint") << "Stampa";
        QTest::newRow("pbExit") << "Chiudi";
        QTest::newRow("pbAddPers") << "una nuova persona";
        QTest::newRow("pbDelPers") << "eliminare questa persona";
        QTest::newRow("lbl_a_name") << "Cognome(i)";
        QTest::newRow("lbl_a_vname") << "Nome(i)";
        QTest::newRow("lbl_a_zar_zemis") << "No. RCS/SIMIC";
        QTest::newRow("lbl_a_plz_ort") << "NPA/Luogo";
        QTest::newRow("lbl_a_gebdat") << "Data di nascità";
        QTest::newRow("lbl_a_adresse") << "Indirizzo";
        QTest::newRow("lbl_a_email") << "E-mail";
        QTest::newRow("lbl_fp_name") << "Cognome(i)";
        QTest::newRow("lbl_fp_vname") << "Nome(i)";
        QTest::newRow("lbl_fp_gebdat") << "Data di nascità";
        QTest::newRow("lbl_fp_gebland") << "Paese di nascità";
        QTest::newRow("lbl_fp_gebort") << "Luogo di nascità";
        QTest::newRow("lbl_fp_staat") << "Cittadinanza";
        QTest::newRow("lbl_fp_name_m") << "Cognome da nubile madre";
        QTest::newRow("lbl_fp_vname_m") << "Nome madre";
        QTest::newRow("lbl_fp_vname_v") << "Nome padre";
        QTest::newRow("lbl_fp_name_v") << "Cognome da celibe padre";
        QTest::newRow("lbl_fp_visum") << "Se necessario: presso quale ambasciata Svizzera verrà ritirato il visto?";
        QTest::newRow("lbl_fp_bez") << "Rapporto parentela";
        QTest::newRow("lbl_fp_konfession") << "Confessione";
        QTest::newRow("lbl_fp_sex") << "Sesso";
        QTest::newRow("lbl_fp_zstand") << "Stato civile";
        QTest::newRow("lbl_fp_ausweis") << "documento";
        QTest::newRow("lbl_fp_vorstrafe") << "Lei è pregiudicato/a?";
        QTest::newRow("lbl_pers_list") << "Generalità dei familiari per i quali viene fatta la richiesta";
        QTest::newRow("lbl_fp_ausweis_dat") << "valido/a fino al";
        QTest::newRow("lbl_fp_email") << "E-mail";
        QTest::newRow("lbl_fp_akt_aufenthalt_str") << "Indirizzo";
        QTest::newRow("lbl_fp_akt_aufenthalt_plz_ort") << "NPA/Luogo";
        QTest::newRow("lbl_fp_einreise") << "L'entrata in Svizzera è già avvenuta?";
        QTest::newRow("lbl_fp_einreise_dat") << "se si, quando?";
        QTest::newRow("rbFpVorstrafeJa") << "si";
        QTest::newRow("rbFpVorstrafeNein") << "no";
        // This radio button and cbPassB2 carry the same word because they stand for the same
        // document on different form types.
        QTest::newRow("rbFpAusweisPass") << "passaporto";
        QTest::newRow("rbFpAusweisId") << "carta d'identità";
        QTest::newRow("cbPassB2") << "passaporto";
        QTest::newRow("rbFpEinreiseJa") << "si";
        QTest::newRow("rbFpEinreiseNein") << "no";
        // Not translated.
        QTest::newRow("lbl_alle_kinder") << "Wird der Familiennachzug für sämtliche minderjährige Kinder beantragt?";
        QTest::newRow("rbAlleKinderJaB2") << "Ja";
    }

    void italianCaptions()
    {
        QFETCH(QString, italian);
        // One form type serves for both document controls, as the caption of a hidden control is
        // set and readable too.
        auto window = openWindow("B2", "I");
        // A tag that matches no control gives a null pointer, for which captionOf returns an empty
        // text. The row then fails with a readable comparison and not with a crash.
        QCOMPARE(captionOf(window->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()))), italian);
    }

    // What each form type shows when the window opens.
    void formTypeControls_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("conviction");
        QTest::addColumn<bool>("documentRadios");
        QTest::addColumn<bool>("passportBox");
        QTest::addColumn<QStringList>("maritalStates");
        // A2 offers six marital states. The first four are those of B2 in the same order, followed
        // by two of its own.
        QTest::newRow("A2") << "A2" << false << true << false
                            << QStringList{"celibe/nubile", "coniugato/a", "divorziato/a", "vedovo/a", "seperato/a",
                                           "in concubinato"};
        QTest::newRow("B2") << "B2" << true << false << true
                            << QStringList{"celibe/nubile", "coniugato/a", "divorziato/a", "vedovo/a"};
        // With no type both ways of stating the document are visible at once and the list of
        // marital states stays empty, so each form type has to hide one of the two and fill the
        // list.
        QTest::newRow("none") << "" << false << true << true << QStringList{};
    }

    void formTypeControls()
    {
        QFETCH(QString, type);
        QFETCH(bool, conviction);
        QFETCH(bool, documentRadios);
        QFETCH(bool, passportBox);
        QFETCH(QStringList, maritalStates);
        auto window = openWindow(type, "I");
        for (QWidget *control : {static_cast<QWidget *>(window->lbl_fp_vorstrafe()),
                                 static_cast<QWidget *>(window->gbVorstrafe()),
                                 static_cast<QWidget *>(window->rbFpVorstrafeJa()),
                                 static_cast<QWidget *>(window->rbFpVorstrafeNein())})
            QCOMPARE(control->isVisibleTo(window.get()), conviction);
        // The buttons must be unanswered on A2 too, where the user cannot see them.
        QVERIFY(!window->rbFpVorstrafeJa()->isChecked() && !window->rbFpVorstrafeNein()->isChecked());
        QCOMPARE(window->rbFpAusweisPass()->isVisibleTo(window.get()), documentRadios);
        QCOMPARE(window->rbFpAusweisId()->isVisibleTo(window.get()), documentRadios);
        QCOMPARE(passBox(*window)->isVisibleTo(window.get()), passportBox);
        // The group box and the date field belong to either way of stating the document, so they
        // have to stay when their neighbours are exchanged.
        QVERIFY(window->gpPassId()->isVisibleTo(window.get()));
        QVERIFY(window->fld_fp_ausweis_dat()->isVisibleTo(window.get()));
        // Order counts as well as content, because two lists are compared entry by entry.
        QCOMPARE(entries(window->cbFpZivilstand()), maritalStates);
        // The round brackets keep the commas inside the braces from being taken for further
        // arguments of the macro.
        QCOMPARE(entries(window->cbFpSex()), (QStringList{"femminile", "maschile"}));
        QCOMPARE(entries(window->cbFpKonfession()),
                 (QStringList{"Evangelico-riformata", "Cattolico-romana", "Altre/nessuna"}));
        // Entries only: nothing is chosen.
        QCOMPARE(window->cbFpSex()->currentText(), QString());
        // A QComboBox that is not editable selects its first entry by itself when it is filled.
        // The window has to undo that, or a new member would start out with a sex that nobody has
        // chosen.
        QCOMPARE(window->cbFpSex()->currentIndex(), -1);
        QVERIFY(!window->hasUnsavedChanges());
    }

    void germanChoiceLists()
    {
        // The entries stand in the same order as the Italian ones in formTypeControls, so a
        // position means the same choice in both languages. Keep the two tests in step when an
        // entry is added.
        auto window = openWindow("B2", "D");
        QCOMPARE(entries(window->cbFpSex()), (QStringList{"weiblich", "männlich"}));
        QCOMPARE(entries(window->cbFpKonfession()),
                 (QStringList{"evangelisch-reformiert", "römisch-katholisch", "andere/keine"}));
        QCOMPARE(entries(window->cbFpZivilstand()), (QStringList{"ledig", "verheiratet", "geschieden", "verwitwet"}));
    }

    // Handlers are bound to the controls' events.
    void bindings()
    {
        auto window = openWindow("A2", "D");
        // Brings in a member for the fields to act on. It comes before the connection below, so
        // handlers that run during loading are not recorded and cannot make the checks pass.
        window->fctNewGesuch(QString());
        QStringList called;
        // Sender and receiver live in the same thread, so the names are in the list as soon as an
        // action returns and no waiting is needed.
        connect(window.get(), &frmGesFamilie::handlerCalled, this,
                [&called](const QString &handler, QWidget *) { called << handler; });
        // setText sends the text change signal just as typing does, so no keyboard input has to be
        // imitated and the window can stay unshown.
        window->fld_fp_staat()->setText("x");
        window->rbFpEinreiseJa()->click();
        window->pbAddPers()->click();
        // Asks whether the name is among those called and not for an exact list, since one action
        // can set off further handlers.
        QVERIFY(called.contains("fld_fp_staat_TextChange"));
        QVERIFY(called.contains("rbFpEinreiseJa_Action"));
        QVERIFY(called.contains("pbAddPers_Action"));
        // Nothing above touches the list directly. Its handler has to run as a consequence of the
        // other actions, such as the click that adds a person.
        QVERIFY(called.contains("tblFamPers_Change"));
    }
};

// The include after this line brings in the generated meta-object code. A Q_OBJECT class defined
// in a source file needs it there, or the program does not link.
TALVO_TEST_MAIN(TestFamilyLayout)
#include "test_family_layout.moc"

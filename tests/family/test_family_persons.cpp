// The person list and the detail panel: adding, removing and selecting
// members, the copy between a row and the panel, red rows, the questions
// and the identity document, the choice lists, the field rules and the
// question on closing.

#include "FamilyFixture.h"

#include "tests/support/RealQuestions.h"

#include <QPalette>

using namespace familytest;

namespace {

// Reads the number cell of the rows from top to bottom, neither sorted nor made unique, so a gap
// such as 1, 3 or a repeat such as 1, 3, 3 shows up in the result.
QStringList numbers(const frmGesFamilie &window)
{
    QStringList cells;
    for (int r = 0; r < window.tblFamPers()->rowCount(); ++r)
        cells << window.cellText(r, frmGesFamilie::CellPrsNr);
    return cells;
}

// How the text of a person-list row is drawn, as a picture of the shown
// list has it: "red" (text in FF0000, none black), "black", "mixed", or
// "light" (neither red nor black: the white text of the chosen row).
QString inkOf(frmGesFamilie &window, int r)
{
    QTableWidget *list = window.tblFamPers();
    // The viewport is grabbed, not the whole table, because visualRect() answers in viewport
    // coordinates. The headers are outside the picture, so a cell's rectangle can be used on it
    // without an offset.
    const QImage picture = list->viewport()->grab().toImage();
    QRect row;
    // Uniting with a null QRect gives the other rectangle, so column 0 sets the start and columns
    // 1 to 3 widen it to one strip. Only these four cells are judged, not all 25.
    for (int column = 0; column < 4; ++column)
        row |= list->visualRect(list->model()->index(r, column));
    // The cut with the picture keeps pixelColor() within the image. A row scrolled out of view
    // leaves an empty rectangle, the loops then count nothing and the answer is "light".
    row = row.adjusted(1, 1, -1, -1) & picture.rect(); // inside the grid lines
    int red = 0;
    int reddish = 0;
    int black = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Smoothed letter edges blend the text colour with the background, so there are two
            // red counts. A pixel of 200, 60, 60 is reddish but not red, pure FF0000 adds to both
            // counts, and a mid grey of 120, 120, 120 adds to none.
            red += pixel.rgb() == QColor(0xFF, 0, 0).rgb();
            reddish += pixel.red() >= 160 && pixel.green() <= 96 && pixel.blue() <= 96;
            black += pixel.red() <= 96 && pixel.green() <= 96 && pixel.blue() <= 96;
        }
    }
    // One exact red pixel is enough, but a single dark pixel rules "red" out. The order of the
    // tests matters: once this one has failed, dark pixels are looked at before reddish ones.
    if (red > 0 && black == 0)
        return QStringLiteral("red");
    if (black > 0)
        return reddish > 0 ? QStringLiteral("mixed") : QStringLiteral("black");
    // There is a fifth answer: reddish pixels with neither an exact FF0000 nor a dark pixel give
    // "faint red". It equals none of the expected texts, so a row drawn in a paler red fails the
    // comparison instead of passing as red.
    return reddish > 0 ? QStringLiteral("faint red") : QStringLiteral("light");
}

QRgb colour(const QLabel *label)
{
    return frmGesFamilie::labelColour(label);
}

// Records when a field loses the focus whether its family window is still
// a whole family window (not one half destroyed).
class FocusOutWatch : public QObject {
public:
    // Qt calls an event filter before the field handles the event itself, so what is recorded is
    // the state of the window before the field reacts to losing the focus.
    explicit FocusOutWatch(QWidget *field) { field->installEventFilter(this); }
    int seen = 0;
    bool windowWhole = false;

protected:
    // Returning false lets the event go on to the field. Returning true would swallow it and so
    // suppress the very focus handling that is being watched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            ++seen;
            // qobject_cast asks the object for its current meta-object. Once the destructor of
            // frmGesFamilie has finished, the object answers as its base class only and the cast
            // gives null, so a non-null result means that the derived part still exists.
            windowWhole = qobject_cast<frmGesFamilie *>(static_cast<QWidget *>(watched)->window()) != nullptr;
        }
        return false;
    }
};

// The alpha byte is 0 in both constants, while QColor::rgb() gives 0xFFFF0000 for opaque red. They
// are meant for comparison with what colour() returns, not with pixel values.
const QRgb kRed = 0xFF0000;
const QRgb kBlack = 0x000000;

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each data row,
// so no test sees the database, the messages or the application state left by another one. The
// window is a local variable of the test and is therefore gone before cleanup() drops the
// environment.
class TestFamilyPersons : public QObject {
    Q_OBJECT

    std::unique_ptr<Environment> mEnv;

    // Application 5 with three complete members numbered 1 to 3.
    void storeThreeMembers(const QString &type = QStringLiteral("A2"))
    {
        // The two f_auf_adresse values belong to the application and not to a member. The panel
        // shows them for person 1, but no cell of the person list holds them.
        QVERIFY(insertRow(*mEnv->db, "a_gesuch",
                          {{"ges_id", "5"}, {"a_art", type}, {"a_name", "Rossi"}, {"a_vname", "Bruno"},
                           {"a_adresse", "Via 1"}, {"a_plz_ort", "6900 Lugano"}, {"a_geb_datum", "01.01.1980"},
                           {"f_auf_adresse1", "Via Roma 2"}, {"f_auf_adresse2", "00100 Roma"}}));
        for (int nr = 1; nr <= 3; ++nr) {
            // Member n gets the id 40 + n, the application id 5 and the number n. Member 2
            // therefore has 42 in cell 5, 5 in cell 6 and 2 in cell 4, which panelToRow() relies
            // on.
            auto member = completeMember(40 + nr, 5, nr, QStringLiteral("Member%1").arg(nr));
            // On B2 the relationship choices of person 1 and those of the later members have no
            // entry in common, so person 1 is stored with a code of its own.
            if (nr == 1)
                member["p_verhaeltnis"] = "E";
            QVERIFY(insertRow(*mEnv->db, "a_personen", member));
        }
    }

private slots:
    void init() { mEnv = std::make_unique<Environment>(); }
    void cleanup() { mEnv.reset(); }

    // ---------------------------------------------------------------- the first row

    void firstRow_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("relationships");
        QTest::newRow("Italian") << "I" << "Persona 1"
                                 << QStringList{"moglie/marito", "fidanzata/o", "compagna/o", "altri"};
        QTest::newRow("German") << "D" << "1. Person"
                                << QStringList{"Ehefrau/Ehemann", "Verlobte/r", "Partner/in", "Andere"};
    }

    void firstRow()
    {
        QFETCH(QString, lang);
        QFETCH(QString, label);
        QFETCH(QStringList, relationships);
        auto window = newApplication("B2", lang);
        // This makes 25 empty strings, one for each cell of a row. With only cells 0 and 4 filled
        // in, the comparison also proves that the id cells 5 and 6 of a new member are empty.
        QStringList expected(25);
        expected[0] = label;
        expected[4] = "1";
        QCOMPARE(row(*window, 0), expected);
        QCOMPARE(window->tblFamPers()->rowCount(), 1);
        QCOMPARE(window->selectedPerson(), 0);
        QCOMPARE(window->fld_fp_name()->text(), label);
        QCOMPARE(entries(window->cbFpBez()), relationships);
        // Person 1 may not be removed, and in a new application it is the only row as well as the
        // chosen one.
        QVERIFY(!window->pbDelPers()->isEnabled());
        // isVisibleTo() tells whether the field would be seen if the window were shown.
        // isVisible() would be false here, since the window is never shown in this test.
        QVERIFY(window->fld_fp_akt_aufenthalt1()->isVisibleTo(window.get()));
    }

    // ---------------------------------------------------------------- adding

    void addingUpToEight()
    {
        auto window = newApplication("A2", "D");
        // A new application already has one row, so the count starts at 2. After the click for n
        // there are n rows and the new one has index n - 1; with n = 8 that is index 7, and the
        // add button goes off.
        for (int n = 2; n <= 8; ++n) {
            window->pbAddPers()->click();
            const int last = window->tblFamPers()->rowCount() - 1;
            QCOMPARE(last, n - 1);
            QCOMPARE(window->cellText(last, 0), QStringLiteral("%1. Person").arg(n));
            // On A2 the relationship of an added member stays empty and has to be chosen, whereas
            // addingOnB2PresetsChild() finds it filled in.
            QCOMPARE(window->cellText(last, 3), QString());
            QCOMPARE(window->cellText(last, 4), QString::number(n));
            QCOMPARE(window->cellText(last, 5), QString());
            QCOMPARE(window->selectedPerson(), last);
            QCOMPARE(window->fld_fp_name()->text(), QStringLiteral("%1. Person").arg(n));
            QCOMPARE(window->pbAddPers()->isEnabled(), n < 8);
        }
        QCOMPARE(entries(window->cbFpBez()), (QStringList{"Kind", "Vater/Mutter", "Andere"}));
        QVERIFY(!window->fld_fp_akt_aufenthalt1()->isVisibleTo(window.get()));
        // Full: nothing is added; the last row is shown again.
        window->tblFamPers()->selectRow(2);
        // A disabled button ignores click(), so the function behind it is called directly to reach
        // its own limit of eight.
        window->fctAddPerson(QString());
        QCOMPARE(window->tblFamPers()->rowCount(), 8);
        QCOMPARE(window->selectedPerson(), 7);
        // Removing one leaves the button disabled.
        window->pbDelPers()->click();
        QCOMPARE(window->tblFamPers()->rowCount(), 7);
        QVERIFY(!window->pbAddPers()->isEnabled());
        QVERIFY(window->hasUnsavedChanges());
    }

    // On B2 an added member is a child; the Italian row label has its
    // number in front, unlike the first row's.
    void addingOnB2PresetsChild()
    {
        auto window = newApplication("B2", "I");
        window->pbAddPers()->click();
        QCOMPARE(window->cellText(1, 0), QStringLiteral("2. Persona"));
        QCOMPARE(window->cellText(1, 3), QStringLiteral("figlia/o"));
        QCOMPARE(window->cbFpBez()->currentText(), QStringLiteral("figlia/o"));
        QCOMPARE(entries(window->cbFpBez()), QStringList{"figlia/o"});
        // The later members of a B2 application get only four marital states; person 1 gets six,
        // as choiceListsByMember() shows.
        QCOMPARE(entries(window->cbFpZivilstand()),
                 (QStringList{"celibe/nubile", "coniugato/a", "divorziato/a", "vedovo/a"}));
        QVERIFY(!window->fld_fp_bez_andere()->isVisibleTo(window.get()));
    }

    // Eight stored members: the button stays enabled, and adds nothing.
    void eightLoadedMembers()
    {
        QVERIFY(insertRow(*mEnv->db, "a_gesuch", {{"ges_id", "6"}, {"a_art", "A2"}, {"a_name", "Rossi"}}));
        for (int nr = 1; nr <= 8; ++nr)
            QVERIFY(insertRow(*mEnv->db, "a_personen", completeMember(60 + nr, 6, nr, "M")));
        // Loading leaves the add button alone, so unlike in addingUpToEight() it is still enabled
        // with eight rows. The limit must therefore hold in the adding itself and not only in the
        // state of the button.
        auto window = editApplication("A2", "D", "6", "0", "Update");
        QCOMPARE(window->tblFamPers()->rowCount(), 8);
        QVERIFY(window->pbAddPers()->isEnabled());
        window->pbAddPers()->click();
        QCOMPARE(window->tblFamPers()->rowCount(), 8);
        // A refused addition still moves the selection to the last row, index 7, and fills the
        // choice lists for that member.
        QCOMPARE(window->selectedPerson(), 7);
        QCOMPARE(entries(window->cbFpBez()), (QStringList{"Kind", "Vater/Mutter", "Andere"}));
    }

    // ---------------------------------------------------------------- removing

    void removingKeepsNumbers()
    {
        storeThreeMembers();
        auto window = editApplication("A2", "D", "5", "0", "Update");
        // Loading must not count as a change. If the flag were already set here, the check after
        // the removal would prove nothing.
        QVERIFY(!window->hasUnsavedChanges());
        window->tblFamPers()->selectRow(1);
        QVERIFY(window->pbDelPers()->isEnabled());
        window->pbDelPers()->click();
        // The remaining members keep their numbers; member 3 does not move up to 2 although it is
        // now the second row.
        QCOMPARE(numbers(*window), (QStringList{"1", "3"}));
        QCOMPARE(window->selectedPerson(), 0);
        QCOMPARE(window->fld_fp_name()->text(), QStringLiteral("Member1"));
        QVERIFY(window->hasUnsavedChanges());
        // The next member is numbered by the count: "3" again.
        window->pbAddPers()->click();
        QCOMPARE(numbers(*window), (QStringList{"1", "3", "3"}));
    }

    // With removingKeepsNumbers() this fixes the rule that removing row r selects row r - 1: row 1
    // gave row 0 there, and row 2 gives row 1 here.
    void removingTheLastSelectsTheOneAbove()
    {
        storeThreeMembers();
        auto window = editApplication("A2", "D", "5", "0", "Update");
        window->tblFamPers()->selectRow(2);
        window->pbDelPers()->click();
        QCOMPARE(window->selectedPerson(), 1);
        QCOMPARE(window->fld_fp_name()->text(), QStringLiteral("Member2"));
    }

    void removingWhatMayNotBeRemoved_data()
    {
        QTest::addColumn<int>("selected");
        QTest::newRow("person 1") << 0;
        QTest::newRow("no row") << -1;
    }

    void removingWhatMayNotBeRemoved()
    {
        QFETCH(int, selected);
        storeThreeMembers();
        auto window = editApplication("A2", "D", "5", "0", "Update");
        if (selected < 0)
            window->tblFamPers()->clearSelection();
        // The handler is called directly because the button is disabled for person 1 and click()
        // would not reach it. The refusal has to come from the handler itself.
        window->pbDelPers_Action(window->pbDelPers());
        QCOMPARE(window->tblFamPers()->rowCount(), 3);
        QVERIFY(!window->hasUnsavedChanges());
        // Opening selects row 0, so the first case needs no selectRow() and still shows Member1.
        // Clearing the selection empties the panel, which is why the second case expects an empty
        // name.
        QCOMPARE(window->fld_fp_name()->text(), selected < 0 ? QString() : QStringLiteral("Member1"));
    }

    // ---------------------------------------------------------------- selecting

    void selectingKeepsTheChangedFlag()
    {
        storeThreeMembers();
        auto window = editApplication("A2", "D", "5", "0", "Update");
        window->tblFamPers()->selectRow(2);
        QVERIFY(!window->hasUnsavedChanges());
        QVERIFY(window->pbDelPers()->isEnabled());
        // The residence fields are hidden for members other than person 1 but keep their text,
        // because it comes from the application and not from the chosen row.
        QVERIFY(!window->fld_fp_akt_aufenthalt1()->isVisibleTo(window.get()));
        QCOMPARE(window->fld_fp_akt_aufenthalt1()->text(), QStringLiteral("Via Roma 2"));
        // This field belongs to the applicant and not to the panel. It sets the changed flag, and
        // the selection that follows must neither clear the flag nor depend on it.
        window->fld_a_zar_zemis()->setText("123");
        window->tblFamPers()->selectRow(0);
        QVERIFY(window->hasUnsavedChanges());
        QVERIFY(!window->pbDelPers()->isEnabled());
        QVERIFY(window->fld_fp_akt_aufenthalt2()->isVisibleTo(window.get()));
        QVERIFY(window->lbl_fp_akt_aufenthalt_str()->isVisibleTo(window.get()));
    }

    // ---------------------------------------------------------------- row to panel

    void rowToPanel_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("codes"); // cells 9, 10, 11
        QTest::addColumn<QStringList>("texts"); // cbFpKonfession, cbFpSex, cbFpZivilstand
        QTest::newRow("German") << "D" << QStringList{"K", "W", "H"}
                                << QStringList{"römisch-katholisch", "weiblich", "verheiratet"};
        QTest::newRow("Italian") << "I" << QStringList{"R", "M", "T"}
                                 << QStringList{"Evangelico-riformata", "maschile", "seperato/a"};
        // A code that is not known empties the box instead of leaving the text of the member shown
        // before. The cell itself keeps its X or Q, as the comparison of the whole row at the end
        // of rowToPanel() shows.
        QTest::newRow("unknown codes") << "D" << QStringList{"X", "", "Q"} << QStringList{"", "", ""};
    }

    void rowToPanel()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, texts);
        auto window = newApplication("A2", lang);
        window->pbAddPers()->click();
        QTableWidget *list = window->tblFamPers();
        const QStringList cells = {"Bianchi", "Sara", "03.04.2012", "Andere", "2", "77", "5", "Milano", "Italia",
                                   codes[0], codes[1], codes[2], "J", "Neri", "Lia", "Bianchi", "Ugo", "Italia",
                                   "Roma", "I", "N", "02.02.2023", "Nichte", "05.05.2031", "sara@example.ch"};
        for (int c = 0; c < 25; ++c)
            list->item(1, c)->setText(cells[c]);
        // The added row is already selected, so the selection has to go away and come back for the
        // panel to be filled from the new cells. Leaving row 1 must not write the stale panel over
        // them: the cells were set directly and nothing was edited in the panel.
        list->selectRow(0);
        list->selectRow(1);
        QCOMPARE(window->fld_fp_name()->text(), QStringLiteral("Bianchi"));
        QCOMPARE(window->fld_fp_vname()->text(), QStringLiteral("Sara"));
        QCOMPARE(window->fld_fp_gebdat()->text(), QStringLiteral("03.04.2012"));
        QCOMPARE(window->cbFpBez()->currentText(), QStringLiteral("Andere"));
        QVERIFY(window->fld_fp_bez_andere()->isVisibleTo(window.get()));
        QCOMPARE(window->fld_fp_bez_andere()->text(), QStringLiteral("Nichte"));
        QCOMPARE(window->fld_fp_gebort()->text(), QStringLiteral("Milano"));
        QCOMPARE(window->cbFpKonfession()->currentText(), texts[0]);
        QCOMPARE(window->cbFpSex()->currentText(), texts[1]);
        QCOMPARE(window->cbFpZivilstand()->currentText(), texts[2]);
        QCOMPARE(window->fld_fp_name_m()->text(), QStringLiteral("Neri"));
        QCOMPARE(window->fld_fp_vname_v()->text(), QStringLiteral("Ugo"));
        QCOMPARE(window->fld_fp_visum()->text(), QStringLiteral("Roma"));
        QCOMPARE(window->fld_fp_einreise_dat()->text(), QStringLiteral("02.02.2023"));
        QCOMPARE(window->fld_fp_ausweis_dat()->text(), QStringLiteral("05.05.2031"));
        QCOMPARE(window->fld_fp_email()->text(), QStringLiteral("sara@example.ch"));
        QVERIFY(window->rbFpVorstrafeJa()->isChecked());
        QVERIFY(window->rbFpAusweisId()->isChecked());
        QVERIFY(window->rbFpEinreiseNein()->isChecked());
        QCOMPARE(window->fld_vorstrafe()->text(), QStringLiteral("J"));
        QCOMPARE(window->fld_ausweis()->text(), QStringLiteral("I"));
        QCOMPARE(window->fld_einreise()->text(), QStringLiteral("N"));
        // The flag has to be down again once the panel is filled, because while it is set the
        // passport box ignores being switched, as whilePanelIsFilledTheBoxIsSilent() shows.
        QVERIFY(!window->bPersLoad);
        // Showing a member changes none of its cells.
        QCOMPARE(row(*window, 1), cells);
    }

    // Unanswered questions: every radio button of the pairs off.
    void emptyAnswersSwitchBothOff()
    {
        auto window = newApplication("A2", "D");
        // These clicks answer all three questions for person 1. Adding a member then selects a row
        // whose answer cells are empty, and nothing of person 1 may remain in the buttons.
        window->rbFpVorstrafeJa()->click();
        window->rbFpEinreiseNein()->click();
        window->rbFpAusweisPass()->click();
        window->pbAddPers()->click();
        for (QRadioButton *button : {window->rbFpVorstrafeJa(), window->rbFpVorstrafeNein(), window->rbFpEinreiseJa(),
                                     window->rbFpEinreiseNein(), window->rbFpAusweisPass(), window->rbFpAusweisId()})
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        QVERIFY(!passBox(*window)->isChecked());
    }

    // ---------------------------------------------------------------- panel to row

    void panelToRow_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("relationship");
        QTest::addColumn<QStringList>("texts"); // denomination, sex, marital status as shown
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("German texts") << "D" << "Kind" << QStringList{"römisch-katholisch", "männlich", "ledig"}
                                      << QStringList{"K", "M", "L"};
        // Texts of either language are turned into codes whatever the language of the window. K
        // appears twice with two meanings: in cell 9 it stands for "Cattolico-romana", in cell 11
        // for "in concubinato".
        QTest::newRow("Italian texts in German") << "D" << "figlia/o"
                                                 << QStringList{"Cattolico-romana", "femminile", "in concubinato"}
                                                 << QStringList{"K", "W", "K"};
        // A text that cannot be matched is stored as an empty code in cells 9 to 11. The
        // relationship is different: cell 3 takes the text as it stands, so "cugino" is kept.
        QTest::newRow("typed texts") << "I" << "cugino" << QStringList{"nessuna", "", "sposato"}
                                     << QStringList{"", "", ""};
    }

    void panelToRow()
    {
        QFETCH(QString, lang);
        QFETCH(QString, relationship);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, codes);
        storeThreeMembers();
        auto window = editApplication("A2", lang, "5", "0", "Update");
        window->tblFamPers()->selectRow(1);
        window->fld_fp_name()->setText("Neu");
        window->cbFpBez()->setEditText(relationship);
        window->cbFpKonfession()->setEditText(texts[0]);
        window->cbFpSex()->setEditText(texts[1]);
        window->cbFpZivilstand()->setEditText(texts[2]);
        window->fld_fp_bez_andere()->setText("Cousin");
        window->fld_fp_akt_aufenthalt1()->setText("Elsewhere 3");
        // While the field keeps the focus the row is as it was.
        QCOMPARE(window->cellText(1, 0), QStringLiteral("Member2"));
        // The handler is called by hand because the window is not shown and no real focus change
        // takes place. Leaving any one panel field writes the whole panel, so a residence field,
        // which has no cell itself, can start the write-back.
        window->fld_fp_akt_aufenthalt1_LostFocus(window->fld_fp_akt_aufenthalt1());
        QCOMPARE(window->cellText(1, 0), QStringLiteral("Neu"));
        QCOMPARE(window->cellText(1, 3), relationship);
        QCOMPARE(window->cellText(1, 9), codes[0]);
        QCOMPARE(window->cellText(1, 10), codes[1]);
        QCOMPARE(window->cellText(1, 11), codes[2]);
        QCOMPARE(window->cellText(1, 22), QStringLiteral("Cousin")); // also while hidden
        QCOMPARE(window->cellText(1, 4), QStringLiteral("2"));
        // The number, the id and the application id have to survive the write-back unchanged. Here
        // the id is 40 + 2 = 42.
        QCOMPARE(window->cellText(1, 5), QStringLiteral("42"));
        QCOMPARE(window->cellText(1, 6), QStringLiteral("5"));
        // The residence belongs to the application, so its text must not turn up in any cell of
        // the member.
        QVERIFY(!row(*window, 1).contains("Elsewhere 3"));
    }

    void writeBackWithoutSelectionChangesNothing()
    {
        storeThreeMembers();
        auto window = editApplication("A2", "D", "5", "0", "Update");
        window->tblFamPers()->clearSelection();
        const QStringList before = row(*window, 0);
        // The panel now holds a text but no row is chosen to receive it. The write-back must then
        // do nothing, and in particular must not fall back to the first row.
        window->fld_fp_name()->setText("Neu");
        window->fld_fp_name_LostFocus(window->fld_fp_name());
        QCOMPARE(row(*window, 0), before);
    }

    // ---------------------------------------------------------------- red rows

    // Under "Update" the rows of incomplete members are drawn in red, the
    // chosen one too; under any other mode none.
    void redRows()
    {
        storeThreeMembers("B2");
        // These two columns fill cells 12 and 22, which may be empty without making a member
        // incomplete. The two statements below empty a required value each, in cell 18 for member
        // 2 and in cell 19 for member 3.
        QVERIFY(mEnv->db->exec("UPDATE a_personen SET p_vorstrafe='', p_verhaeltnis_anders='' WHERE prs_nr=1"));
        QVERIFY(mEnv->db->exec("UPDATE a_personen SET p_visum='' WHERE prs_nr=2"));
        QVERIFY(mEnv->db->exec("UPDATE a_personen SET p_pass_id='' WHERE prs_nr=3"));
        auto window = editApplication("B2", "D", "5", "0", "Update");
        window->show();
        // The colours are read from painted pixels, so the window has to be on the screen first.
        // The selection is cleared next because the text of a chosen row is white and would hide
        // its state.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->tblFamPers()->clearSelection();
        QCOMPARE(inkOf(*window, 0), QStringLiteral("black")); // only cells 12 and 22 empty
        QCOMPARE(inkOf(*window, 1), QStringLiteral("red"));   // no embassy
        QCOMPARE(inkOf(*window, 2), QStringLiteral("red"));   // no passport
        // A member added in the window has no ids yet: red however filled,
        // also while it is the chosen row.
        window->pbAddPers()->click();
        QTableWidget *list = window->tblFamPers();
        for (int c = 0; c < 25; ++c) {
            // Cells 5 and 6 are left empty on purpose: with every other cell filled, the missing
            // ids are the only thing that can still make this row red.
            if (c != 5 && c != 6)
                list->item(3, c)->setText("Hill");
        }
        QCOMPARE(window->selectedPerson(), 3);
        QCOMPARE(inkOf(*window, 3), QStringLiteral("red"));
        window->tblFamPers()->selectRow(0);
        QCOMPARE(inkOf(*window, 0), QStringLiteral("light")); // chosen, complete

        // Nothing is reloaded after this. The grab in inkOf() paints the list again, and the rows
        // turn black because the mode is looked at when they are drawn.
        app().gGesStatus = "New";
        window->tblFamPers()->clearSelection();
        for (int r = 0; r < 4; ++r)
            QCOMPARE(inkOf(*window, r), QStringLiteral("black"));
    }

    // ---------------------------------------------------------------- questions

    void passportOrIdentityCardOnA2()
    {
        storeThreeMembers();
        // All three members lose their document, so person 1 starts with neither button chosen and
        // the first click is a real change.
        QVERIFY(mEnv->db->exec("UPDATE a_personen SET p_pass_id=''"));
        auto window = editApplication("A2", "D", "5", "0", "New");
        QVERIFY(!window->hasUnsavedChanges());
        window->rbFpAusweisPass()->click();
        QCOMPARE(window->fld_ausweis()->text(), QStringLiteral("P"));
        QCOMPARE(window->cellText(0, 19), QStringLiteral("P"));
        QCOMPARE(colour(window->lbl_fp_ausweis()), kBlack);
        QVERIFY(window->hasUnsavedChanges());
        window->rbFpAusweisId()->click();
        QCOMPARE(window->cellText(0, 19), QStringLiteral("I"));
        QVERIFY(!window->rbFpAusweisPass()->isChecked());
    }

    void passportBoxOnB2()
    {
        storeThreeMembers("B2");
        // Only person 1 loses the passport. Person 2 keeps it, which the last step needs in order
        // to see the box ticked by a mere selection.
        QVERIFY(mEnv->db->exec("UPDATE a_personen SET p_pass_id='' WHERE prs_nr=1"));
        auto window = editApplication("B2", "I", "5", "0", "New");
        QCheckBox *box = passBox(*window);
        QVERIFY(!box->isChecked());
        box->click();
        QCOMPARE(window->cellText(0, 19), QStringLiteral("P"));
        QCOMPARE(colour(window->lbl_fp_ausweis()), kBlack);
        QVERIFY(window->hasUnsavedChanges());
        box->click();
        // On B2 the second click takes the document away again and leaves the cell empty. There is
        // no code for "no passport".
        QCOMPARE(window->cellText(0, 19), QString());
        QCOMPARE(window->fld_ausweis()->text(), QString());
        QCOMPARE(colour(window->lbl_fp_ausweis()), kRed); // also while the mode is not "Update"
        // Showing a member with a passport ticks the box without acting.
        window->tblFamPers()->selectRow(1);
        QVERIFY(box->isChecked());
        QCOMPARE(window->fld_ausweis()->text(), QStringLiteral("P"));
    }

    // Each identity-document control acts only on its own form type.
    void documentControlsOfTheOtherForm_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("radio buttons on B2") << "B2";
        QTest::newRow("check box on A2") << "A2";
    }

    void documentControlsOfTheOtherForm()
    {
        QFETCH(QString, type);
        storeThreeMembers(type);
        QVERIFY(mEnv->db->exec("UPDATE a_personen SET p_pass_id=''"));
        auto window = editApplication(type, "D", "5", "0", "Update");
        // The label may already be red, since under "Update" an empty document is marked. Its
        // colour is therefore noted first and compared with itself, not with a fixed colour.
        const QRgb label = colour(window->lbl_fp_ausweis());
        if (type == "B2") {
            window->rbFpAusweisPass_Action(window->rbFpAusweisPass());
            window->rbFpAusweisId_Action(window->rbFpAusweisId());
        } else {
            // setChecked() changes the state and so sends the signal a user's tick would send. On
            // A2 the handler has to ignore it and leave the cell, the code field, the label and
            // the changed flag alone.
            passBox(*window)->setChecked(true);
        }
        QCOMPARE(window->cellText(0, 19), QString());
        QCOMPARE(window->fld_ausweis()->text(), QString());
        QCOMPARE(colour(window->lbl_fp_ausweis()), label);
        QVERIFY(!window->hasUnsavedChanges());
    }

    void whilePanelIsFilledTheBoxIsSilent()
    {
        storeThreeMembers("B2");
        auto window = editApplication("B2", "D", "5", "0", "Update");
        // The flag is set by hand to imitate the moment at which the panel is being filled. The
        // box does change from ticked to unticked, so its signal is sent, and only the flag keeps
        // the "P" in the row.
        window->bPersLoad = true;
        passBox(*window)->setChecked(false);
        window->bPersLoad = false;
        QCOMPARE(window->cellText(0, 19), QStringLiteral("P"));
        QCOMPARE(window->fld_ausweis()->text(), QStringLiteral("P"));
        QVERIFY(!window->hasUnsavedChanges());
    }

    // A question writes its own cell only.
    void questionsWriteTheirCell_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("code");
        QTest::newRow("conviction yes") << "rbFpVorstrafeJa" << 12 << "J";
        QTest::newRow("conviction no") << "rbFpVorstrafeNein" << 12 << "N";
        QTest::newRow("entry yes") << "rbFpEinreiseJa" << 20 << "J";
        QTest::newRow("entry no") << "rbFpEinreiseNein" << 20 << "N";
    }

    void questionsWriteTheirCell()
    {
        QFETCH(QString, button);
        QFETCH(int, cell);
        QFETCH(QString, code);
        auto window = newApplication("B2", "D");
        // This text is typed but no field is left afterwards. Cell 17 must stay empty after the
        // click, which shows that a question does not write the whole panel as choosing a list
        // entry does.
        window->fld_fp_staat()->setText("Schweiz");
        window->findChild<QRadioButton *>(button)->click();
        QCOMPARE(window->cellText(0, cell), code);
        QCOMPARE(window->cellText(0, 17), QString()); // typed, not written back
        QLabel *label = cell == 12 ? window->lbl_fp_vorstrafe() : window->lbl_fp_einreise();
        QCOMPARE(colour(label), kBlack);
        // The entry date stays open for typing whichever answer is given, "no" to the entry
        // question included.
        QVERIFY(window->fld_fp_einreise_dat()->isEnabled());
    }

    // ---------------------------------------------------------------- choice lists

    void choiceListsByMember_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("prsNr");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("relationships");
        QTest::addColumn<QStringList>("maritalStates");
        // The order of the entries matters: the first four are the states offered to later members
        // on B2, and the last two exist only in the full list.
        const QStringList sixItalian = {"celibe/nubile", "coniugato/a", "divorziato/a", "vedovo/a", "seperato/a",
                                        "in concubinato"};
        const QStringList sixGerman = {"ledig", "verheiratet", "geschieden", "verwitwet", "getrennt lebend",
                                       "Konkubinatspartner/in"};
        QTest::newRow("B2 person 1 Italian") << "B2" << "1" << "I"
                                             << QStringList{"moglie/marito", "fidanzata/o", "compagna/o", "altri"}
                                             << sixItalian;
        // mid(0, 4) keeps "ledig" to "verwitwet" and drops the last two states.
        QTest::newRow("B2 person 3 German") << "B2" << "3" << "D" << QStringList{"Kind"} << sixGerman.mid(0, 4);
        QTest::newRow("A2 person 2 German") << "A2" << "2" << "D" << QStringList{"Kind", "Vater/Mutter", "Andere"}
                                            << sixGerman;
        // An empty member number is accepted and gives the same lists as person 2 gets on A2.
        QTest::newRow("A2 empty number") << "A2" << "" << "I" << QStringList{"figlia/o", "padre/madre", "altri"}
                                         << sixItalian;
        // Without a form type both lists hold a single empty entry; they are not left without
        // entries.
        QTest::newRow("no form type") << "" << "1" << "D" << QStringList{""} << QStringList{""};
    }

    void choiceListsByMember()
    {
        QFETCH(QString, type);
        QFETCH(QString, prsNr);
        QFETCH(QString, lang);
        QFETCH(QStringList, relationships);
        QFETCH(QStringList, maritalStates);
        auto window = openWindow(type, lang);
        // Both texts are set before the filling and match no entry, so it can be seen afterwards
        // that filling a list leaves the shown text alone.
        window->cbFpBez()->setEditText("shown");
        window->cbFpZivilstand()->setEditText("kept");
        // Filling twice shows that the old entries are removed first. Otherwise a list of four
        // would hold eight entries after the second round.
        for (int twice = 0; twice < 2; ++twice) {
            window->fctFillCbFpBez(prsNr);
            window->fctFillCbFpZivilstand(prsNr);
        }
        QCOMPARE(entries(window->cbFpBez()), relationships);
        QCOMPARE(entries(window->cbFpZivilstand()), maritalStates);
        // The shown text stays, and no entry is chosen.
        QCOMPARE(window->cbFpBez()->currentText(), QStringLiteral("shown"));
        QCOMPARE(window->cbFpZivilstand()->currentText(), QStringLiteral("kept"));
        // Qt makes the first entry current when entries are put into an empty combo box without a
        // placeholder. The filling has to end at -1, or the box would count as answered with its
        // first entry.
        QCOMPARE(window->cbFpBez()->currentIndex(), -1);
    }

    // Choosing an entry writes the panel into the row at once.
    void choosingAnEntryWritesBack()
    {
        storeThreeMembers();
        auto window = editApplication("A2", "D", "5", "0", "Update");
        window->tblFamPers()->selectRow(1);
        window->fld_fp_vname()->setText("Typed");
        window->cbFpSex()->setCurrentIndex(1); // "männlich"
        QCOMPARE(window->cellText(1, 10), QStringLiteral("M"));
        // The first name was only typed and its field was never left. It reaches the row because
        // choosing an entry writes the whole panel, not just the cell of that box.
        QCOMPARE(window->cellText(1, 1), QStringLiteral("Typed"));
        QVERIFY(window->hasUnsavedChanges());
    }

    void otherRelationship()
    {
        storeThreeMembers();
        // The code A is shown as "Andere", the only relationship for which the free text field
        // appears, so member 2 starts with that field visible and filled.
        QVERIFY(mEnv->db->exec("UPDATE a_personen SET p_verhaeltnis='A', p_verhaeltnis_anders='Nichte' WHERE prs_nr=2"));
        auto window = editApplication("A2", "D", "5", "0", "Update");
        window->tblFamPers()->selectRow(1);
        QVERIFY(window->fld_fp_bez_andere()->isVisibleTo(window.get()));
        // Away from "Andere": hidden and emptied; the row keeps the old text
        // until the next write-back.
        window->cbFpBez()->setCurrentIndex(0); // "Kind"
        QVERIFY(!window->fld_fp_bez_andere()->isVisibleTo(window.get()));
        QCOMPARE(window->fld_fp_bez_andere()->text(), QString());
        // Choosing the entry wrote the panel while the free text still held "Nichte", and the
        // field was emptied after that. This is why cell 3 is already new while cell 22 is still
        // old.
        QCOMPARE(window->cellText(1, 3), QStringLiteral("Kind"));
        QCOMPARE(window->cellText(1, 22), QStringLiteral("Nichte"));
        QCOMPARE(colour(window->lbl_fp_bez()), kBlack);
        // Back to "Andere" with nothing written out: red under "Update".
        window->cbFpBez()->setCurrentIndex(2);
        QVERIFY(window->fld_fp_bez_andere()->isVisibleTo(window.get()));
        // "Andere" alone is not a complete answer. The label stays red until the free text has
        // been filled in, and setting that text is enough to clear it without leaving the field.
        QCOMPARE(colour(window->lbl_fp_bez()), kRed);
        window->fld_fp_bez_andere()->setText("Cugina");
        QCOMPARE(colour(window->lbl_fp_bez()), kBlack);
        // A typed relationship that is not an entry of the list is marked as well, although a
        // write-back would store it.
        window->cbFpBez()->setEditText("Onkel");
        QCOMPARE(colour(window->lbl_fp_bez()), kRed);
    }

    // ---------------------------------------------------------------- field rules

    void liveMarking_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QRgb>("emptied");
        QTest::newRow("Update") << "Update" << kRed;
        QTest::newRow("New") << "New" << kBlack;
        QTest::newRow("Copy") << "Copy" << kBlack;
    }

    void liveMarking()
    {
        QFETCH(QString, status);
        QFETCH(QRgb, emptied);
        // The window is opened in the wanted mode and fctNewGesuch() then gives it an empty
        // application, so the same fields can be tried under each of the three modes.
        auto window = openWindow("A2", "D", status);
        window->fctNewGesuch(QString());
        const QList<QPair<QLineEdit *, QLabel *>> marked = {
            {window->fld_fp_name(), window->lbl_fp_name()},       {window->fld_fp_gebdat(), window->lbl_fp_gebdat()},
            {window->fld_a_plz_ort(), window->lbl_a_plz_ort()},   {window->fld_a_gebdat(), window->lbl_a_gebdat()},
            {window->fld_fp_akt_aufenthalt2(), window->lbl_fp_akt_aufenthalt_plz_ort()},
            {window->fld_fp_ausweis_dat(), window->lbl_fp_ausweis_dat()}};
        for (const auto &pair : marked) {
            // QLineEdit reports a change only when the text really differs, and some of these
            // fields are empty at the start. Setting "1" first makes the emptying that follows a
            // real change which triggers the marking.
            pair.first->setText("1");
            pair.first->setText(QString());
            QCOMPARE(colour(pair.second), emptied);
            pair.first->setCursorPosition(0);
            // A typed character has to clear the mark in all modes; for "New" and "Copy" the label
            // was black already.
            QTest::keyClicks(pair.first, "1");
            QCOMPARE(colour(pair.second), kBlack);
        }
        // Never marked.
        for (const auto &pair : QList<QPair<QLineEdit *, QLabel *>>{{window->fld_fp_visum(), window->lbl_fp_visum()},
                                                                   {window->fld_fp_email(), window->lbl_fp_email()},
                                                                   {window->fld_a_zar_zemis(), window->lbl_a_zar_zemis()}}) {
            pair.first->setText("x");
            pair.first->setText(QString());
            QCOMPARE(colour(pair.second), kBlack);
        }
        app().gGesStatus = "Update";
        // "maschio" is not among the known texts, which have "maschile", so the label turns red.
        // "femminile" is accepted although the window is German.
        window->cbFpSex()->setEditText("maschio");
        QCOMPARE(colour(window->lbl_fp_sex()), kRed);
        window->cbFpSex()->setEditText("femminile");
        QCOMPARE(colour(window->lbl_fp_sex()), kBlack);
    }

    // The first key typed into a field that was empty when it got the focus
    // turns it into title case, once.
    void titleCaseOnTyping()
    {
        auto window = newApplication("A2", "D");
        QLineEdit *field = window->fld_fp_gebland();
        // The handler is called by hand because the window is not shown. It notes that the field
        // is empty at this moment, and that alone decides about the title case later.
        window->fld_fp_gebland_GotFocus(field);
        QTest::keyClicks(field, "costa rica");
        // Only the text present after the first key is converted: "c" becomes "C". The "r" typed
        // later stays small because the conversion is not repeated.
        QCOMPARE(field->text(), QStringLiteral("Costa rica"));
        window->fld_fp_vname_GotFocus(window->fld_fp_vname());
        window->fld_fp_vname()->insert("anna maria");
        QCOMPARE(window->fld_fp_vname()->text(), QStringLiteral("Anna Maria"));
        // The ten letters arrive as one edit, so both words are converted, and the cursor ends at
        // 2 instead of behind the text. With a single typed letter it can stand no further than 1,
        // so normal typing simply goes on.
        QCOMPARE(window->fld_fp_vname()->cursorPosition(), 2);
        // A field that held text when it got the focus is left as typed.
        window->fld_fp_name_GotFocus(window->fld_fp_name());
        // The field held "1. Person" when it got the focus. Emptying it afterwards does not bring
        // the title case back, since the state at the time of focus counts.
        window->fld_fp_name()->clear();
        QTest::keyClicks(window->fld_fp_name(), "de luca");
        QCOMPARE(window->fld_fp_name()->text(), QStringLiteral("de luca"));
        // E-mail and dates are never title-cased.
        window->fld_fp_email_GotFocus(window->fld_fp_email());
        QTest::keyClicks(window->fld_fp_email(), "anna@x.ch");
        QCOMPARE(window->fld_fp_email()->text(), QStringLiteral("anna@x.ch"));
    }

    // ---------------------------------------------------------------- typed text is never lost

    void typedTextSurvivesAnotherSelection()
    {
        storeThreeMembers();
        auto window = editApplication("A2", "D", "5", "0", "Update");
        window->fld_fp_staat_GotFocus(window->fld_fp_staat());
        QTest::keyClicks(window->fld_fp_staat(), " EU");
        // Setting the edit text chooses no entry, so unlike setCurrentIndex() it does not write
        // the panel back. The text waits in the box, just like the typed " EU".
        window->cbFpZivilstand()->setEditText("verwitwet");
        QCOMPARE(window->cellText(0, 17), QStringLiteral("Italia")); // no field left yet
        // The order inside the selection change is what matters: the panel has to go into row 0
        // before it is filled from row 2. The other way round "Italia EU" would be lost.
        window->tblFamPers()->selectRow(2);
        QCOMPARE(window->cellText(0, 17), QStringLiteral("Italia EU"));
        QCOMPARE(window->cellText(0, 11), QStringLiteral("W"));
        QCOMPARE(window->fld_fp_name()->text(), QStringLiteral("Member3"));
        // Only the member whose panel was edited is written.
        QCOMPARE(window->cellText(2, 17), QStringLiteral("Italia"));
    }

    void typedTextSurvivesAddingAndRemoving()
    {
        storeThreeMembers();
        auto window = editApplication("A2", "D", "5", "0", "Update");
        window->fld_fp_gebort_GotFocus(window->fld_fp_gebort());
        QTest::keyClicks(window->fld_fp_gebort(), "X");
        // click() does not move the focus, so no field is left here. Adding a member has to write
        // the panel back by itself before the new row is shown.
        window->pbAddPers()->click();
        QCOMPARE(window->cellText(0, 7), QStringLiteral("RomaX"));
        // Person 1 is not removed; what was typed stays and is shown.
        window->tblFamPers()->selectRow(0);
        QTest::keyClicks(window->fld_fp_gebort(), "Y");
        // The removal is refused for person 1, but the panel is still written back, so the "Y" is
        // found both in the row and in the field.
        window->pbDelPers_Action(window->pbDelPers());
        QCOMPARE(window->tblFamPers()->rowCount(), 4);
        QCOMPARE(window->cellText(0, 7), QStringLiteral("RomaXY"));
        QCOMPARE(window->fld_fp_gebort()->text(), QStringLiteral("RomaXY"));
    }

    void typedTextReachesTheRowBeforeSaving()
    {
        storeThreeMembers();
        auto window = editApplication("A2", "D", "5", "0", "Update");
        QTest::keyClicks(window->fld_fp_email(), ".it");
        // As with adding, click() leaves no field, so saving has to fetch the typed text from the
        // panel first. Otherwise the old address would be stored.
        window->pbSave()->click();
        QCOMPARE(window->cellText(0, 24), QStringLiteral("anna@example.ch.it"));
        const auto members = window->memberColumnValues();
        // The e-mail is cell 24, the last of the row, and it is also the last column handed over
        // for each member. Person 1 comes first because the members follow the order of the rows.
        QCOMPARE(members.first().last(), (QPair<QString, QString>("p_email", "anna@example.ch.it")));
    }

    // ---------------------------------------------------------------- closing

    void closingAsks_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        QTest::newRow("German, Yes") << "D" << true << "Es hat noch ungespeicherte Daten. Wollen Sie diese noch speichern?";
        QTest::newRow("Italian, No") << "I" << false << "Ci sono dati nin memorizzati. Vuole memorizzarli?";
        // An empty language gets the Italian question; only "D" gives the German one here.
        QTest::newRow("no language, No") << "" << false << "Ci sono dati nin memorizzati. Vuole memorizzarli?";
    }

    void closingAsks()
    {
        QFETCH(QString, lang);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        auto window = newApplication("A2", lang);
        window->fld_a_zar_zemis()->setText("1");
        window->show();
        QVERIFY(window->hasUnsavedChanges());
        // The answer is laid down before the click, because the question is asked and answered
        // within it.
        mEnv->messages->yesNoAnswers = {yes};
        window->pbExit()->click();
        QCOMPARE(mEnv->messages->questions.size(), 1);
        QCOMPARE(mEnv->messages->questions.first().text, question);
        QCOMPARE(mEnv->messages->questions.first().title, QString());
        QCOMPARE(int(mEnv->messages->questions.first().icon), int(platform::DialogIcon::Question));
        // "Yes" means that the user still wants to save: the window stays open, the changes stay
        // marked and the mode is kept, but nothing is saved by the answer itself. "No" closes the
        // window, clears the flag and empties the mode.
        QCOMPARE(window->isVisible(), yes);
        QCOMPARE(window->hasUnsavedChanges(), yes);
        QCOMPARE(app().gGesStatus, yes ? QStringLiteral("New") : QString());
        if (yes) {
            // Escape asks nothing and keeps the window; the close box asks.
            QTest::keyClick(window.get(), Qt::Key_Escape);
            QCOMPARE(mEnv->messages->questions.size(), 1);
            QVERIFY(window->isVisible());
            // A new answer is needed because the close box takes the same path as Exit and asks
            // again. With "No" the window goes.
            mEnv->messages->yesNoAnswers = {false};
            window->close();
            QCOMPARE(mEnv->messages->questions.size(), 2);
            QVERIFY(!window->isVisible());
        }
    }

    void escapeKeepsTypedWork_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::newRow("new A2") << "New" << "A2";
        QTest::newRow("edited B2") << "Update" << "B2";
        QTest::newRow("unsaved copy") << "Copy" << "A2";
    }

    // As a user at the keyboard, with the real Qt question: Escape, in the
    // window or in the question, never throws typed work away; Exit and the
    // close box ask, and only "No" discards.
    void escapeKeepsTypedWork()
    {
        QFETCH(QString, mode);
        QFETCH(QString, type);
        storeThreeMembers(type);
        // In the "New" case the stored application 5 stays in the database untouched, so the count
        // and the first name checked at the end hold for all three modes.
        auto window = mode == "New" ? newApplication(type, "I") : editApplication(type, "I", "5", "0", mode);
        window->show();
        QApplication::setActiveWindow(window.get());
        // Key presses and hasFocus() need an active window, and activation arrives through the
        // event loop, so the test has to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->fld_a_vname()->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "carla");
        window->fld_fp_gebort()->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "Como");
        QVERIFY(window->hasUnsavedChanges());
        // Takes the typed field contents and every cell of every row, so a loss anywhere in the
        // window shows up, not just in the two fields typed into.
        auto everything = [&] {
            QStringList values = testing::RealQuestions::typedValues(*window);
            for (int r = 0; r < window->tblFamPers()->rowCount(); ++r)
                values << row(*window, r).join('|');
            return values;
        };
        // The picture is taken before the first Escape, while "Como" is still only in the panel
        // and not yet in the row. Escape must not even cause a write-back.
        const QStringList typed = everything();

        testing::RealQuestions questions;
        // Escape in the question and its close box leave it up; Return is Yes.
        questions.answer(&testing::RealQuestions::refuseEscapeThenReturn);
        questions.escapeTwice(*window);
        // A check that fails inside escapeTwice() leaves only that function, so the failure has to
        // be asked for here to stop the test as well.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(everything(), typed);
        QVERIFY(window->fld_fp_gebort()->hasFocus());

        // A real mouse click is used instead of click(), because it also moves the focus to the
        // button. That is what writes "Como" into the row.
        QTest::mouseClick(window->pbExit(), Qt::LeftButton);
        QVERIFY2(questions.allAnswered(), qPrintable(questions.errors.join('\n')));
        // One question in all: the answer prepared before the Escapes was still unused when Exit
        // was clicked, so neither Escape asked anything.
        QCOMPARE(questions.texts, QStringList{"Ci sono dati nin memorizzati. Vuole memorizzarli?"});
        QVERIFY(window->isVisible());
        QVERIFY(window->hasUnsavedChanges());
        QVERIFY(window->cellText(0, 7).endsWith("Como")); // written back when Exit took the focus

        questions.answer(&testing::RealQuestions::answerNo);
        window->close();
        QVERIFY2(questions.allAnswered(), qPrintable(questions.errors.join('\n')));
        QCOMPARE(questions.texts.size(), 2);
        QVERIFY(!window->isVisible());
        // Neither answer stored anything: there is still one application, and its first name is
        // "Bruno" and not the typed "carla".
        QCOMPARE(mEnv->db->queryText("SELECT count(*) FROM a_gesuch"), QStringLiteral("1"));
        QCOMPARE(mEnv->db->queryText("SELECT a_vname FROM a_gesuch"), QStringLiteral("Bruno"));
    }

    // The focus leaving a field of the panel writes the panel into the row.
    void leavingAFieldWritesBack()
    {
        auto window = newApplication("A2", "D");
        window->show();
        window->activateWindow();
        // Moving the focus between fields sends focus events only in an active window, so both
        // this step and the activation before it are needed.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->fld_fp_name()->setFocus();
        QTest::keyClicks(window->fld_fp_name(), "x");
        QCOMPARE(window->cellText(0, 0), QStringLiteral("1. Person"));
        // Unlike in the tests that call a LostFocus handler by hand, a real focus change does the
        // work here, which shows that the handler is connected to the event.
        window->fld_fp_vname()->setFocus();
        QCOMPARE(window->cellText(0, 0), QStringLiteral("1. Personx"));
        // The text it held when it got the focus keeps it from title case.
        QCOMPARE(window->fld_fp_name()->text(), QStringLiteral("1. Personx"));
    }

    // A field that has the focus when the window goes writes back while
    // the window is still whole.
    void destroyedWhileAFieldHasTheFocus()
    {
        auto window = newApplication("A2", "D");
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->fld_fp_name()->setFocus();
        QVERIFY(window->fld_fp_name()->hasFocus());
        QTest::keyClicks(window->fld_fp_name(), "x");
        // The watch is installed last, so it sees only the focus loss caused by the destruction.
        // Being a local object, it outlives the field and can still be read after the window is
        // gone.
        FocusOutWatch watch(window->fld_fp_name());
        window.reset();
        // Exactly one focus loss is expected. A second one would mean that the field lost the
        // focus again at a later stage of the destruction.
        QCOMPARE(watch.seen, 1);
        QVERIFY(watch.windowWhole);
    }

    void closingUnchangedAsksNothing()
    {
        storeThreeMembers();
        // A copy just opened counts as unchanged until something is edited, although it has not
        // been stored yet.
        auto window = editApplication("A2", "D", "5", "0", "Copy");
        window->show();
        window->close();
        QVERIFY(mEnv->messages->questions.isEmpty());
        QVERIFY(!window->isVisible());
    }
};

// The include below it is needed because a class with Q_OBJECT is declared in this source file and
// not in a header, so its moc output has to be compiled together with it.
TALVO_TEST_MAIN(TestFamilyPersons)
#include "test_family_persons.moc"

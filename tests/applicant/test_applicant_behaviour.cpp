// The applicant window's behaviour on screen: opening, captions, choice
// lists, the field rules and their dependencies, the mandatory-field marks,
// loading, and deleting, printing and closing.

#include "ApplicantBehaviourFixture.h"

#include "core/CodeTables.h"
#include "core/db/Database.h"
#include "platform/TextFunctions.h"
#include "tests/support/RealQuestions.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace applicanttest;

namespace {

// Inserts one row into a_gesuch through the application's own database object, so a Session must
// exist first: its constructor opens the database that mDB works on. QVERIFY2 returns only from
// this helper, so after a refused insert the test is marked failed but the calling test function
// still runs on.
void storeApplication(const QList<QPair<QString, QString>> &columns)
{
    db::DatabaseRecord record;
    for (const auto &column : columns)
        record.setColumn(column.first, column.second);
    QVERIFY2(app().mDB->insertRecord(QStringLiteral("a_gesuch"), record), qPrintable(app().mDB->errorMessage()));
}

// Reads the entries in display order, because choiceLists compares order as well as content.
QStringList entries(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// Fills every mandatory field of the window, as a complete application.
void fillEverything(frmGesDetail &w)
{
    // The other-permit field is left out on purpose: the permit chosen further down would empty it
    // again. The insurer, the e-mail fields and the salary are missing because no mandatory mark
    // depends on them.
    for (QLineEdit *field : {w.fld_a_name(), w.fld_a_vname(), w.fld_a_adresse(), w.fld_a_plz_ort(), w.fld_a_staat(),
                             w.fld_a_name_v(), w.fld_a_vname_v(), w.fld_a_name_m(), w.fld_a_vname_m(),
                             w.fld_a_gebort(), w.fld_a_gebland(), w.fld_a_visum(), w.fld_b_name(), w.fld_b_person(),
                             w.fld_b_adresse(), w.fld_b_plz_ort(), w.fld_b_taeatigkeit(), w.fld_b_tel(),
                             w.fld_b_wochen_h()})
        field->setText(QStringLiteral("X"));
    // Date fields get a full date, since a field with a date mask could not take the "X" of the
    // plain text fields. With the end date filled, both duration boxes can stay unchecked.
    for (QLineEdit *field : {w.fld_a_gebdat(), w.fld_a_einreise_dat(), w.fld_a_dauer_von(), w.fld_a_dauer_bis(),
                             w.fld_b_stellenantritt_b1()})
        field->setText(QStringLiteral("01.02.2020"));
    // The first entry serves for every list because the mandatory check only needs a valid choice.
    // For the permit list that choice also satisfies the other-permit field, which stays empty.
    w.cbSex()->setCurrentIndex(0);
    w.cbKonfession()->setCurrentIndex(0);
    w.cbZivilstand()->setCurrentIndex(0);
    w.cbBewType()->setCurrentIndex(0);
    w.rbVorstrafeNein()->setChecked(true);
    w.rbStelleJahrA1()->setChecked(true);
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot with a partner ending in
// _data runs once per row of that partner. Each test that opens a window builds its own Session,
// which starts a new database and clears the shared values in App, so no test depends on what an
// earlier one left behind.
class TestApplicantBehaviour : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void choiceLists_data();
    void choiceLists();
    void italianCaptions();
    void germanCaptionsStayForOtherLanguages();

    void titleCaseFunction_data();
    void titleCaseFunction();
    void firstKeyTitleCaseWhenTyping();
    void noTitleCaseForAFieldThatHeldText();
    void titleCaseOnlyOncePerFocus();
    void pastedTextIsTitleCasedCaretAtTwo();
    void healthInsurerTitleCasedWithoutLabel();

    void liveMarking_data();
    void liveMarking();
    void flagOnlyFieldsNeverColour();
    void endDateAndDurationBoxes();
    void durationBoxesExcludeEachOther();
    void otherPermitAndPermitList();
    void permitListShowsHealthInsurerOnlyForMedicalTreatment();
    void permitTextOfTheOtherLanguageIsNoPermit();
    void codeListsColourTheirLabels();
    void radioButtonsColourButDoNotMarkEdited();

    void mandatoryMarks_data();
    void mandatoryMarks();
    void checkDataEmptiesOtherPermitWhenAPermitIsChosen();

    void loadNew();
    void loadUpdateMarksGapsCopyDoesNot();
    void loadHealthInsurerByStoredPermit();
    void loadCopyOfApplication();
    void loadCopyOfFamilyMember();
    void loadEncodings_data();
    void loadEncodings();
    void loadKeepsTheStoredCase();
    void defaultEmployerKeepsTheStoredCase();
    void loadClearsChosenRadioButtons();
    void failedLoadClosesTheWindow();

    void closeQuestion_data();
    void closeQuestion();
    void escapeKeepsTypedWorkExitAndCloseBoxAsk_data();
    void escapeKeepsTypedWorkExitAndCloseBoxAsk();
    void unchangedWindowClosesWithoutQuestion();
    void deleteAsksAndDeletes_data();
    void deleteAsksAndDeletes();
    void refusedDeleteKeepsWindow();
    void nothingToDeleteOrPrintWithoutId();
    void printChoosesFormByLanguageAndType_data();
    void printChoosesFormByLanguageAndType();
};

// ---------------------------------------------------------------- opening

void TestApplicantBehaviour::opening_data()
{
    // The column names and types must match the QFETCH lines of the test exactly, since Qt looks
    // them up by name at run time. The last column says whether the controls that belong to A1 are
    // expected, and with them the absence of those that belong to B1.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("startLabel");
    QTest::addColumn<bool>("a1Controls");

    QTest::newRow("I A1") << "I" << "A1" << "  Domanda (A1)" << "inizio del lavoro" << true;
    QTest::newRow("I B1") << "I" << "B1" << "  Domanda (B1)" << "Data d'assunzione dell'impiego" << false;
    QTest::newRow("D A1") << "D" << "A1" << "  Gesuch (A1)" << "Arbeitsbeginn" << true;
    QTest::newRow("D B1") << "D" << "B1" << "  Gesuch (B1)" << "Zeitpunkt des Stellenantritts" << false;
    // An empty language falls back to German captions. The fallback is not the same everywhere:
    // the unsaved-changes question is asked in Italian for a language that is neither "D" nor "I",
    // see closeQuestion_data.
    QTest::newRow("empty language is German") << "" << "B1" << "  Gesuch (B1)" << "Zeitpunkt des Stellenantritts"
                                              << false;
}

void TestApplicantBehaviour::opening()
{
    QFETCH(QString, language);
    QFETCH(QString, type);
    QFETCH(QString, title);
    QFETCH(QString, startLabel);
    QFETCH(bool, a1Controls);

    // Language and form type must be in App before the window is constructed, because the open
    // event reads them to choose captions and controls. fctEditGesuch is not called here, so what
    // is checked is the state after the open event alone.
    Session session(language);
    app().gGdGesuchType = type;
    frmGesDetail w;

    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(w.lbl_b_stellenantritt_b1()->text(), startLabel);
    QVERIFY(!w.hasUnsavedChanges());
    // The insurer field follows the form type only until a load. An A1 window shows it here, while
    // the load of a new application hides it again because no permit is chosen yet. isHidden is
    // used because isVisible would be false for every child of a window that is not shown.
    QCOMPARE(w.fld_a_kkasse()->isHidden(), !a1Controls);
    // These controls belong to A1. With a1Controls true the right side is false, so none of them
    // may be hidden; for B1 each of them must be.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             w.rbStelleJahrA1(), w.lbl_b_stelle_jahr_a1(), w.rbStelleSaisonA1(), w.lbl_b_stelle_saison_a1(),
             w.rbStelleSchuelerA1(), w.lbl_b_stelle_schueler_a1()})
        QVERIFY2(widget->isHidden() == !a1Controls, qPrintable(widget->objectName()));
    // The opposite group belongs to B1: with a1Controls true each of these must be hidden, for B1
    // none of them. The object name in the failure message tells which control broke the rule.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             w.fld_a_bew_andere(), w.lbl_a_bew_andere(), w.fld_a_visum(), w.lbl_a_visum(), w.lbl_a_vorstrafe(),
             w.rbVorstrafeJa(), w.rbVorstrafeNein(), w.gbEu2(), w.lbl_b_lohn(), w.fld_b_lohn(), w.rbLohnProH(),
             w.lbl_b_lohn_pro_h(), w.rbLohnProMt(), w.lbl_b_lohn_pro_m()})
        QVERIFY2(widget->isHidden() == a1Controls, qPrintable(widget->objectName()));
    // The start of employment is the one control of this kind shared by both form types; only the
    // text of its label differs.
    QVERIFY(!w.fld_b_stellenantritt_b1()->isHidden());
    QVERIFY(!w.lbl_b_stellenantritt_b1()->isHidden());
    // The open event chooses no entry: every list shows the empty text.
    for (QComboBox *list : {w.cbSex(), w.cbKonfession(), w.cbZivilstand(), w.cbBewType()}) {
        QCOMPARE(list->currentText(), QString());
        QCOMPARE(list->currentIndex(), -1);
    }
    // The open event marks no gaps. Red labels come from a load in "Update", from a whole-window
    // check or from the live rules.
    QVERIFY(redLabels(w).isEmpty());
}

void TestApplicantBehaviour::choiceLists_data()
{
    // The permit codes are given in the order in which the list must show them; first and last
    // permit are spelled out as text, so that a change in the code table is noticed too.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("permitCodes");
    QTest::addColumn<QString>("firstPermit");
    QTest::addColumn<QString>("lastPermit");

    // The A1 list has the same codes in both languages but not the same order: A1_BMB, the medical
    // treatment, is last in German and stands at index 9 in Italian. Code that picks this permit
    // by its position would therefore work in one language only.
    const QStringList a1German = {"AB_VL", "AB_VG", "AB_VB", "AB_VC", "A1_KL", "A1_DB", "A1_GMG", "A1_GOG",
                                  "AB_BRP", "A1_ZA", "AB_UBC", "AB_SE", "A1_BSA", "A1_BSS", "AB_BS", "A1_BMB"};
    const QStringList a1Italian = {"AB_VL", "AB_VG", "AB_VB", "AB_VC", "A1_KL", "A1_DB", "A1_GMG", "A1_GOG",
                                   "AB_BRP", "A1_BMB", "A1_ZA", "AB_UBC", "AB_SE", "A1_BSA", "A1_BSS", "AB_BS"};
    // The B1 list has one order for both languages, so a single list of codes serves both rows. It
    // has no A1_BMB.
    const QStringList b1 = {"B1_VN", "B1_VF", "B1_VS", "AB_VL", "AB_VG", "AB_VB", "AB_VC", "B1_KL", "B1_JB",
                            "AB_BRP", "B1_KW", "B1_SS", "AB_BS", "B1_EE", "B1_UFB", "AB_UBC", "AB_SE"};
    QTest::newRow("D A1") << "D" << "A1" << a1German << "Verlängerung der bestehenden Bewilligung L"
                          << "Bewilligung zur medizinischen Behandlung/Krankenkasse angeben";
    QTest::newRow("I A1") << "I" << "A1" << a1Italian << "proroga del permesso esistente L"
                          << "permesso per allievi/studenti";
    QTest::newRow("D B1") << "D" << "B1" << b1 << "Verlängerung der bestehenden Bewilligung N"
                          << "Bewilligung zur selbständigen Erwerbstätigkeit";
    QTest::newRow("I B1") << "I" << "B1" << b1 << "proroga del permesso esistente N"
                          << "permesso per attività lucrativa indipendente";
}

void TestApplicantBehaviour::choiceLists()
{
    QFETCH(QString, language);
    QFETCH(QString, type);
    QFETCH(QStringList, permitCodes);
    QFETCH(QString, firstPermit);
    QFETCH(QString, lastPermit);

    Session session(language);
    app().gGdGesuchType = type;
    // Turns codes into the texts expected in the window's language. Since these come from
    // codes::longText, they check which codes are listed and in what order, but would follow a
    // wrong text in the table. The literal texts further down guard against that.
    auto textsOf = [&language](codes::Table table, const QStringList &codeList) {
        QStringList texts;
        for (const QString &code : codeList)
            texts.append(codes::longText(table, code, language));
        return texts;
    };

    // If the entries were added to something shared between windows, the second round would find
    // each list twice as long.
    for (int windowNo = 0; windowNo < 2; ++windowNo) { // a second window starts from empty lists again
        frmGesDetail w;
        QCOMPARE(entries(w.cbSex()), textsOf(codes::Table::Sex, {"W", "M"}));
        QCOMPARE(entries(w.cbKonfession()), textsOf(codes::Table::Konfession, {"R", "K", "A"}));
        QCOMPARE(entries(w.cbZivilstand()), textsOf(codes::Table::Zivilstand, {"L", "H", "S", "W", "T", "K"}));
        QCOMPARE(entries(w.cbBewType()), textsOf(codes::Table::BewType, permitCodes));
        QCOMPARE(w.cbBewType()->itemText(0), firstPermit);
        QCOMPARE(w.cbBewType()->itemText(w.cbBewType()->count() - 1), lastPermit);
    }
    frmGesDetail w;
    // Fixed texts at fixed places tie the code tables to what the user reads. Index 4 of the
    // marital status list, for example, is code T, the fifth of L, H, S, W, T, K.
    if (language == QLatin1String("I")) {
        QCOMPARE(w.cbSex()->itemText(0), QStringLiteral("femminile"));
        QCOMPARE(w.cbZivilstand()->itemText(4), QStringLiteral("seperato/a"));
        if (type == QLatin1String("A1"))
            QCOMPARE(w.cbBewType()->itemText(9), QStringLiteral("permesso per cure mediche/indicare la cassa malati"));
    } else {
        QCOMPARE(w.cbSex()->itemText(0), QStringLiteral("weiblich"));
        QCOMPARE(w.cbKonfession()->itemText(2), QStringLiteral("andere/keine"));
    }
}

void TestApplicantBehaviour::italianCaptions()
{
    // Captions are set by the open event, so constructing the window is enough and no application
    // is loaded.
    Session session(QStringLiteral("I"));
    app().gGdGesuchType = QStringLiteral("B1");
    frmGesDetail w;
    // Texts kept exactly as the office knows them, slips included.
    QCOMPARE(w.lbl_a_gebdat()->text(), QStringLiteral("Data di nascità"));
    QCOMPARE(w.lbl_a_dauer()->text(), QStringLiteral("durata del soggiorno/ del rapporto di lavoro"));
    QCOMPARE(w.lbl_a_adresse()->text(), QStringLiteral("Indirizzo"));
    QCOMPARE(w.lbl_b_adresse()->text(), QStringLiteral("Indirizzo"));
    QCOMPARE(w.lbl_b_email()->text(), QStringLiteral("E-mail"));
    QCOMPARE(w.lbl_a_visum()->text(),
             QStringLiteral("Se necessario: presso quale ambasciata Svizzera verrà ritirato il visto?"));
    QCOMPARE(w.pdArbGeberSet()->text(), QStringLiteral("Regista valori predefiniti"));
    QCOMPARE(w.pdArbGeberGet()->text(), QStringLiteral("Riprendere valori predefiniti"));
    QCOMPARE(w.pbSave()->text(), QStringLiteral("Salva"));
    QCOMPARE(w.pbExit()->text(), QStringLiteral("Chiudi"));
    QCOMPARE(w.rbVorstrafeJa()->text(), QStringLiteral("si"));
    QCOMPARE(w.cbDauer120()->text(), QStringLiteral("permesso di 120 giorni"));
    QCOMPARE(w.gbPersonalienAntragPers()->title(),
             QStringLiteral("Generalità e indirizzo di domicilio attuale dello straniero/della straniera"));
    QCOMPARE(w.gbArbSchuleInst()->title(), QStringLiteral("Datore di lavoro / Scuola / Istituto"));
    // Untouched: the blank captions of the job-type and salary radio buttons.
    QCOMPARE(w.rbStelleJahrA1()->text(), QStringLiteral(" "));
    QCOMPARE(w.rbLohnProH()->text(), QStringLiteral(" "));
}

void TestApplicantBehaviour::germanCaptionsStayForOtherLanguages()
{
    // Only "D" is opened here. The empty language, which gives German captions as well, is covered
    // by a row of opening_data, for the window title and the start label.
    Session session(QStringLiteral("D"));
    app().gGdGesuchType = QStringLiteral("A1");
    frmGesDetail w;
    QCOMPARE(w.lbl_a_gebdat()->text(), QStringLiteral("Geburtsdatum"));
    QCOMPARE(w.pbSave()->text(), QStringLiteral("Speichern"));
    QCOMPARE(w.gbAntrag()->title(), QStringLiteral("Der/die Gesuchsteller/in beantragt"));
}

// ---------------------------------------------------------------- title case

void TestApplicantBehaviour::titleCaseFunction_data()
{
    // The rows fix what counts as the start of a word. A space and a hyphen start a new one; an
    // apostrophe, a digit and a combining accent do not. Letters inside a word are lowered, so
    // "mÜLLER" becomes "Müller" and does not keep its capitals.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one letter") << "m" << "M";
    QTest::newRow("words") << "via della stazione" << "Via Della Stazione";
    QTest::newRow("other letters lower") << "mÜLLER" << "Müller";
    QTest::newRow("hyphen starts a word") << "anna-maria" << "Anna-Maria";
    QTest::newRow("apostrophe continues") << "d'angelo" << "D'angelo";
    QTest::newRow("typographic apostrophe") << QString::fromUtf8("d\u2019angelo") << QString::fromUtf8("D\u2019angelo");
    // Digits count as part of the word, so the "a" of "3a" and the "b" of "12b" follow a word
    // character and stay small. If a digit ended the word, house numbers would come out as "3A"
    // and "12B".
    QTest::newRow("digits continue") << "3a bahnhofstrasse 12b" << "3a Bahnhofstrasse 12b";
    QTest::newRow("accents") << "émile zürcher" << "Émile Zürcher";
    // Here the accent is a character of its own after the "e". If it were taken for the end of a
    // word, the "n" after it would become a capital in the middle of the name.
    QTest::newRow("combining accent stays in its word")
        << QString::fromUtf8("re\u0301ne\u0301 ju\u0308rg") << QString::fromUtf8("Re\u0301ne\u0301 Ju\u0308rg");
    // This letter takes two UTF-16 units in a QString. Changing case unit by unit would leave it
    // as it is; only working on whole code points turns U+10428 into U+10400, and the "bc" after
    // it must still count as the rest of the same word.
    QTest::newRow("letter outside the basic plane")
        << QString::fromUtf8("\U00010428bc def") << QString::fromUtf8("\U00010400bc Def");
    QTest::newRow("empty") << "" << "";
}

void TestApplicantBehaviour::titleCaseFunction()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(platform::titleCase(text), expected);
}

void TestApplicantBehaviour::firstKeyTitleCaseWhenTyping()
{
    // This test goes through real focus and key events. The other title-case tests call the
    // GotFocus handler themselves and use setText, which needs no shown window.
    Session session;
    auto w = session.openNew(QStringLiteral("A1"));
    w->show();
    // Keyboard focus is only given inside an active window, so the test waits for activation
    // before it sets the focus. Without that, hasFocus could stay false and the focus handler
    // would not run.
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    QLineEdit *name = w->fld_a_name();
    name->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(name->hasFocus());
    QTest::keyClick(name, 'm');
    // The rule rewrites the text while the user is typing. The caret must stand behind the "M", or
    // the keys that follow would be inserted before it.
    QCOMPARE(name->text(), QStringLiteral("M"));
    QCOMPARE(name->cursorPosition(), 1);
    QVERIFY(w->hasUnsavedChanges());
    // Only the first change after the focus is title-cased; the later keys are taken as typed and
    // give "Meier".
    QTest::keyClicks(name, QStringLiteral("eier"));
    QCOMPARE(name->text(), QStringLiteral("Meier"));
    // hide sends no close event, so the typed name raises no unsaved-changes question when the
    // test ends.
    w->hide();
}

void TestApplicantBehaviour::noTitleCaseForAFieldThatHeldText()
{
    Session session;
    auto w = session.openNew(QStringLiteral("A1"));
    w->fld_a_name()->setText(QStringLiteral("Rossi")); // title-cased itself, as the first text
    // The focus handler allows title case only if the field is empty at that moment. "Rossi" is in
    // it, so the "bianchi" set next must stay as written.
    w->fld_a_name_GotFocus(w->fld_a_name());
    w->fld_a_name()->setText(QStringLiteral("bianchi"));
    QCOMPARE(w->fld_a_name()->text(), QStringLiteral("bianchi"));
}

void TestApplicantBehaviour::titleCaseOnlyOncePerFocus()
{
    Session session;
    auto w = session.openNew(QStringLiteral("A1"));
    QLineEdit *street = w->fld_a_adresse();
    // Calling the handler stands for the user entering the empty field, which allows one
    // title-casing. The "v" uses it up.
    w->fld_a_adresse_GotFocus(street);
    street->setText(QStringLiteral("v"));
    QCOMPARE(street->text(), QStringLiteral("V"));
    street->clear();
    // Emptying the field does not allow title case again, only a new focus does. A user who clears
    // the field and starts over can thus write a name in small letters.
    street->setText(QStringLiteral("via roma"));
    QCOMPARE(street->text(), QStringLiteral("via roma"));
    // A new focus on an empty field allows it again.
    w->fld_a_vname_GotFocus(w->fld_a_vname());
    w->fld_a_vname()->setText(QStringLiteral("luca"));
    QCOMPARE(w->fld_a_vname()->text(), QStringLiteral("Luca"));
}

void TestApplicantBehaviour::pastedTextIsTitleCasedCaretAtTwo()
{
    Session session;
    auto w = session.openNew(QStringLiteral("B1"));
    w->fld_b_adresse_GotFocus(w->fld_b_adresse());
    w->fld_b_adresse()->setText(QStringLiteral("via della posta"));
    QCOMPARE(w->fld_b_adresse()->text(), QStringLiteral("Via Della Posta"));
    // The caret goes to position 2 whatever the length of the pasted text; here the text has 15
    // characters. mGdTmpTxt keeps the text as it was before the title case.
    QCOMPARE(w->fld_b_adresse()->cursorPosition(), 2);
    QCOMPARE(w->mGdTmpTxt, QStringLiteral("via della posta"));
}

void TestApplicantBehaviour::healthInsurerTitleCasedWithoutLabel()
{
    Session session;
    app().gGesStatus = QStringLiteral("Update");
    // "Update" without an id gives a window in the mode in which emptied mandatory fields turn
    // red, without needing a stored row. The labels that are red at this point are the baseline
    // for the comparison at the end.
    auto w = session.open(QStringLiteral("A1"), QString(), QStringLiteral("0"), QStringLiteral("Update"));
    const QStringList redBefore = redLabels(*w);
    w->fld_a_kkasse_GotFocus(w->fld_a_kkasse());
    w->fld_a_kkasse()->setText(QStringLiteral("helsana"));
    QCOMPARE(w->fld_a_kkasse()->text(), QStringLiteral("Helsana"));
    w->fld_a_kkasse()->clear();
    // The insurer field has title case and the changed flag but no mandatory mark: emptied in
    // "Update", it leaves the set of red labels as it was.
    QCOMPARE(redLabels(*w), redBefore);
    QVERIFY(w->hasUnsavedChanges());
}

// ---------------------------------------------------------------- live rules

void TestApplicantBehaviour::liveMarking_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    // Each pair is a field and the label that must react to it, both as object names, because the
    // test finds them with findChild. A field that gets a live mark needs a pair here.
    const char *const pairs[][2] = {
        {"fld_a_name", "lbl_a_name"},          {"fld_a_vname", "lbl_a_vname"},
        {"fld_a_gebdat", "lbl_a_gebdat"},      {"fld_a_staat", "lbl_a_staat"},
        {"fld_a_gebort", "lbl_a_gebort"},      {"fld_a_gebland", "lbl_a_gebland"},
        {"fld_a_name_m", "lbl_a_name_m"},      {"fld_a_vname_m", "lbl_a_vname_m"},
        {"fld_a_name_v", "lbl_a_name_v"},      {"fld_a_vname_v", "lbl_a_vname_v"},
        {"fld_a_adresse", "lbl_a_adresse"},    {"fld_a_plz_ort", "lbl_a_plz_ort"},
        {"fld_a_einreise_dat", "lbl_a_einreise_dat"}, {"fld_a_dauer_von", "lbl_a_dauer_von"},
        {"fld_a_dauer_bis", "lbl_a_dauer_bis"}, {"fld_a_bew_andere", "lbl_a_bew_andere"},
        {"fld_a_visum", "lbl_a_visum"},        {"fld_b_name", "lbl_b_name"},
        {"fld_b_person", "lbl_b_person"},      {"fld_b_tel", "lbl_b_tel"},
        {"fld_b_adresse", "lbl_b_adresse"},    {"fld_b_plz_ort", "lbl_b_plz_ort"},
        {"fld_b_taeatigkeit", "lbl_b_taeatigkeit"}, {"fld_b_wochen_h", "lbl_b_wochen_h"},
        {"fld_b_stellenantritt_b1", "lbl_b_stellenantritt_b1"},
    };
    for (const auto &pair : pairs)
        QTest::newRow(pair[0]) << QString::fromLatin1(pair[0]) << QString::fromLatin1(pair[1]);
}

void TestApplicantBehaviour::liveMarking()
{
    QFETCH(QString, field);
    QFETCH(QString, label);
    Session session;
    // The live rule reads the mode from App at the moment the text changes. The window is
    // therefore opened as new, with all labels black, and only then is the mode switched, so that
    // a red label can come from nothing but the change made below.
    for (const QString &mode : {QStringLiteral("New"), QStringLiteral("Update")}) {
        auto w = session.openNew(QStringLiteral("B1"));
        app().gGesStatus = mode;
        auto *edit = w->findChild<QLineEdit *>(field);
        auto *mark = w->findChild<QLabel *>(label);
        QVERIFY(edit && mark);
        // A date field is recognised by its input mask and needs a complete date; the others get a
        // digit, which title case leaves alone.
        const bool dateField = !edit->inputMask().isEmpty();
        edit->setText(dateField ? QStringLiteral("01.01.2021") : QStringLiteral("1"));
        QVERIFY(!isRed(mark));
        edit->clear();
        // fieldText is needed here because text() of a masked QLineEdit still returns the
        // separators of the mask when the field is empty.
        QCOMPARE(frmGesDetail::fieldText(edit), QString());
        // An emptied mandatory field turns red in "Update" only. In "New" it stays black, so that
        // a form just begun is not covered in red.
        QCOMPARE(isRed(mark), mode == QLatin1String("Update"));
        edit->setText(dateField ? QStringLiteral("02.02.2022") : QStringLiteral("2"));
        QVERIFY(!isRed(mark));
        QVERIFY(w->hasUnsavedChanges());
    }
}

void TestApplicantBehaviour::flagOnlyFieldsNeverColour()
{
    Session session;
    auto w = session.openNew(QStringLiteral("B1"));
    app().gGesStatus = QStringLiteral("Update");
    // The whole-window check first turns every gap red. With that as the baseline, a label turning
    // black by mistake would show up just as one turning red.
    w->fctCheckData();
    const QStringList redBefore = redLabels(*w);
    for (QLineEdit *field : {w->fld_a_email(), w->fld_a_zar_zemis(), w->fld_b_email(), w->fld_b_lohn()}) {
        // Saving resets the flag before each field, so the flag found afterwards can only come
        // from the field at hand and not from the one before it.
        w->pbSave_Action(w->pbSave()); // clears the changed flag
        QVERIFY(!w->hasUnsavedChanges());
        field->setText(QStringLiteral("x"));
        field->clear();
        QVERIFY2(w->hasUnsavedChanges(), qPrintable(field->objectName()));
        QCOMPARE(redLabels(*w), redBefore);
    }
}

void TestApplicantBehaviour::endDateAndDurationBoxes()
{
    Session session;
    auto w = session.openNew(QStringLiteral("A1"));
    app().gGesStatus = QStringLiteral("Update");
    w->cbDauer120()->setChecked(true);
    // A duration box stands in for the end date, so with one checked the empty date is no gap.
    QVERIFY(!isRed(w->lbl_a_dauer_bis()));
    // A typed end date unchecks both boxes and keeps the label black.
    w->fld_a_dauer_bis()->setText(QStringLiteral("31.12.2024"));
    // End date and duration boxes exclude each other, so the date must have unchecked the box set
    // above.
    QVERIFY(!w->cbDauer120()->isChecked());
    QVERIFY(!w->cbDauerUnbeschr()->isChecked());
    QVERIFY(!isRed(w->lbl_a_dauer_bis()));
    // Now neither a date nor a box is left, which is the one state that counts as a gap.
    w->fld_a_dauer_bis()->clear();
    QVERIFY(isRed(w->lbl_a_dauer_bis()));
    // Checking a box empties the end date; the box stays checked.
    w->fld_a_dauer_bis()->setText(QStringLiteral("31.12.2024"));
    w->cbDauerUnbeschr()->setChecked(true);
    // Each rule sets off the other: checking the box empties the date, and the date's own change
    // handler unchecks boxes. The emptied date must not uncheck the box that caused it, or the box
    // could not be chosen while a date is in the field.
    QVERIFY(w->cbDauerUnbeschr()->isChecked());
    QCOMPARE(frmGesDetail::fieldText(w->fld_a_dauer_bis()), QString());
    QVERIFY(!isRed(w->lbl_a_dauer_bis()));
    // Unchecking the only box with no end date: red in "Update" only.
    w->cbDauerUnbeschr()->setChecked(false);
    QVERIFY(isRed(w->lbl_a_dauer_bis()));
    app().gGesStatus = QStringLiteral("New");
    // Checking and unchecking in "New" leaves the same empty state as above but no red label, as
    // for the text fields.
    w->cbDauerUnbeschr()->setChecked(true);
    w->cbDauerUnbeschr()->setChecked(false);
    QVERIFY(!isRed(w->lbl_a_dauer_bis()));
}

void TestApplicantBehaviour::durationBoxesExcludeEachOther()
{
    Session session;
    auto w = session.openNew(QStringLiteral("A1"));
    // Both directions are tried, since two check boxes do not exclude each other by themselves as
    // radio buttons do. Unlike those, both may also be off.
    w->cbDauerUnbeschr()->setChecked(true);
    w->cbDauer120()->setChecked(true);
    QVERIFY(w->cbDauer120()->isChecked());
    QVERIFY(!w->cbDauerUnbeschr()->isChecked());
    w->cbDauerUnbeschr()->setChecked(true);
    QVERIFY(w->cbDauerUnbeschr()->isChecked());
    QVERIFY(!w->cbDauer120()->isChecked());
    QVERIFY(w->hasUnsavedChanges());
}

void TestApplicantBehaviour::otherPermitAndPermitList()
{
    Session session;
    auto w = session.openNew(QStringLiteral("B1"));
    app().gGesStatus = QStringLiteral("Update");
    // Choosing a permit empties the other-permit text.
    w->fld_a_bew_andere()->setText(QStringLiteral("Sonderbewilligung"));
    // Permit and other permit are alternatives and the last one entered wins. Here the list wins,
    // and neither label may be red, although the text field is now empty.
    w->cbBewType()->setCurrentIndex(2);
    QCOMPARE(w->fld_a_bew_andere()->text(), QString());
    QVERIFY(!isRed(w->lbl_a_gsuch()));
    QVERIFY(!isRed(w->lbl_a_bew_andere()));
    // Typing an other permit empties the list, title case on the first key.
    w->fld_a_bew_andere_GotFocus(w->fld_a_bew_andere());
    w->fld_a_bew_andere()->setText(QStringLiteral("p"));
    QCOMPARE(w->fld_a_bew_andere()->text(), QStringLiteral("P"));
    // The other direction: one typed letter is enough to empty the list.
    QCOMPARE(w->cbBewType()->currentText(), QString());
    QVERIFY(!isRed(w->lbl_a_bew_andere()));
    QVERIFY(!isRed(w->lbl_a_gsuch()));
    // Both empty: the other-permit label turns red at once, the permit
    // label at the next whole-window check.
    w->fld_a_bew_andere()->clear();
    // The two labels do not react together. Emptying the text marks only its own label at once;
    // the permit label waits for fctCheckData, which looks at both fields.
    QVERIFY(isRed(w->lbl_a_bew_andere()));
    w->fctCheckData();
    QVERIFY(isRed(w->lbl_a_gsuch()));
    // The same entry chosen again after the list was emptied by the program.
    w->cbBewType()->setCurrentIndex(2);
    QVERIFY(!w->cbBewType()->currentText().isEmpty());
    QVERIFY(!isRed(w->lbl_a_gsuch()));
}

void TestApplicantBehaviour::permitListShowsHealthInsurerOnlyForMedicalTreatment()
{
    Session session(QStringLiteral("I"));
    auto w = session.openNew(QStringLiteral("A1"));
    QVERIFY(w->fld_a_kkasse()->isHidden()); // New decides afresh: no permit, no insurer
    // The choice is made by index, which fits the Italian order of the A1 list only; in German the
    // medical treatment is the last entry.
    w->cbBewType()->setCurrentIndex(9);     // the medical treatment in Italian
    QVERIFY(!w->fld_a_kkasse()->isHidden());
    w->fld_a_kkasse()->setText(QStringLiteral("Helsana"));
    // Hiding also empties the field, so that no insurer stays behind unseen and is saved with a
    // permit that needs none.
    w->cbBewType()->setCurrentIndex(0);
    QVERIFY(w->fld_a_kkasse()->isHidden());
    QCOMPARE(w->fld_a_kkasse()->text(), QString());
    // Only the list's change shows or hides it; a typed text does not.
    w->cbBewType()->setCurrentIndex(9);
    w->cbBewType()->setEditText(QStringLiteral("permesso di dimora (B)"));
    QVERIFY(!w->fld_a_kkasse()->isHidden());
}

void TestApplicantBehaviour::permitTextOfTheOtherLanguageIsNoPermit()
{
    Session session(QStringLiteral("I"));
    auto w = session.openNew(QStringLiteral("A1"));
    app().gGesStatus = QStringLiteral("Update");
    w->fld_a_bew_andere()->setText(QStringLiteral("Sonderfall"));
    w->cbBewType()->setEditText(QStringLiteral("Aufenthaltsbewilligung (B)"));
    // A German permit text in an Italian window is not recognised as a permit, so it does not
    // empty the other-permit field as a real choice would.
    QCOMPARE(w->fld_a_bew_andere()->text(), QStringLiteral("Sonderfall"));
    // Still black, because the other-permit text is there and covers the missing permit. Once that
    // text is gone, the same list text leaves a gap and the label turns red.
    QVERIFY(!isRed(w->lbl_a_gsuch()));
    w->fld_a_bew_andere()->clear();
    // The list is emptied first because setting a text that is already there is no change and
    // would not run the rule a second time.
    w->cbBewType()->setEditText(QString());
    w->cbBewType()->setEditText(QStringLiteral("Aufenthaltsbewilligung (B)"));
    QVERIFY(isRed(w->lbl_a_gsuch()));
}

void TestApplicantBehaviour::codeListsColourTheirLabels()
{
    Session session(QStringLiteral("I"));
    auto w = session.openNew(QStringLiteral("A1"));
    w->cbSex()->setEditText(QStringLiteral("xyz"));
    // In "New" even a text that is no code leaves the label black.
    QVERIFY(!isRed(w->lbl_a_sex()));
    // A save switches the mode from "New" to "Update" and clears the changed flag. Both matter
    // below: the labels can turn red from here on, and the flag starts from false.
    w->pbSave_Action(w->pbSave());
    QCOMPARE(app().gGesStatus, QStringLiteral("Update"));
    w->cbSex()->setEditText(QString());
    QVERIFY(isRed(w->lbl_a_sex()));
    // For the sex the text of the other language is accepted. The permit list differs in this, see
    // permitTextOfTheOtherLanguageIsNoPermit.
    w->cbSex()->setEditText(QStringLiteral("männlich")); // German text in an Italian window
    QVERIFY(!isRed(w->lbl_a_sex()));
    w->cbZivilstand()->setEditText(QStringLiteral("nobody"));
    // A text that is no marital status counts as missing, just as an empty one does.
    QVERIFY(isRed(w->lbl_a_zstand()));
    // Choosing an entry sets the changed flag, typed text alone does not.
    QVERIFY(!w->hasUnsavedChanges());
    w->cbKonfession()->setCurrentIndex(1);
    QVERIFY(w->hasUnsavedChanges());
    QVERIFY(!isRed(w->lbl_a_konfession()));
}

void TestApplicantBehaviour::radioButtonsColourButDoNotMarkEdited()
{
    Session session;
    // "Update" without an id: the load marks the gaps, so the groups nobody has answered start out
    // red.
    auto w = session.open(QStringLiteral("B1"), QString(), QStringLiteral("0"), QStringLiteral("Update"));
    QVERIFY(isRed(w->lbl_a_vorstrafe()));
    w->rbVorstrafeJa()->setChecked(true);
    QVERIFY(!isRed(w->lbl_a_vorstrafe()));
    w->rbVorstrafeNein()->setChecked(true);
    QVERIFY(!w->rbVorstrafeJa()->isChecked());
    QVERIFY(!isRed(w->lbl_a_vorstrafe()));
    QVERIFY(isRed(w->lbl_b_stelle_saison_a1()));
    w->rbStelleSaisonA1()->setChecked(true);
    // The three kinds of post are one question. Any answer turns all three labels black, not only
    // the one beside the chosen button.
    QVERIFY(!isRed(w->lbl_b_stelle_jahr_a1()));
    QVERIFY(!isRed(w->lbl_b_stelle_saison_a1()));
    QVERIFY(!isRed(w->lbl_b_stelle_schueler_a1()));
    w->rbLohnProMt()->setChecked(true);
    // Radio buttons do not set the changed flag, so a window in which only they were changed
    // closes without a question.
    QVERIFY(!w->hasUnsavedChanges());
}

// ---------------------------------------------------------------- mandatory marks

void TestApplicantBehaviour::mandatoryMarks_data()
{
    // The text is a small code that mandatoryMarks takes apart. A plain object name is the control
    // to empty; "+name" adds the control that takes its place; "=text" after the permit list puts
    // that text in instead of emptying it. rbVorstrafe and rbStelle stand for a whole group of
    // radio buttons.
    QTest::addColumn<QString>("emptied");    // a control left empty
    QTest::addColumn<QStringList>("red");    // the labels that turn red

    const char *const fields[][2] = {
        {"fld_a_dauer_von", "lbl_a_dauer_von"},   {"fld_a_einreise_dat", "lbl_a_einreise_dat"},
        {"fld_a_gebdat", "lbl_a_gebdat"},         {"fld_a_gebland", "lbl_a_gebland"},
        {"fld_a_gebort", "lbl_a_gebort"},         {"fld_a_name", "lbl_a_name"},
        {"fld_a_name_m", "lbl_a_name_m"},         {"fld_a_name_v", "lbl_a_name_v"},
        {"fld_a_plz_ort", "lbl_a_plz_ort"},       {"fld_a_staat", "lbl_a_staat"},
        {"fld_a_visum", "lbl_a_visum"},           {"fld_a_vname", "lbl_a_vname"},
        {"fld_a_vname_m", "lbl_a_vname_m"},       {"fld_a_vname_v", "lbl_a_vname_v"},
        {"fld_b_adresse", "lbl_b_adresse"},       {"fld_b_name", "lbl_b_name"},
        {"fld_b_person", "lbl_b_person"},         {"fld_b_plz_ort", "lbl_b_plz_ort"},
        {"fld_b_stellenantritt_b1", "lbl_b_stellenantritt_b1"}, {"fld_b_taeatigkeit", "lbl_b_taeatigkeit"},
        {"fld_b_tel", "lbl_b_tel"},               {"fld_b_wochen_h", "lbl_b_wochen_h"},
        {"fld_a_adresse", "lbl_a_adresse"},       {"fld_a_dauer_bis", "lbl_a_dauer_bis"},
    };
    QTest::newRow("complete") << "" << QStringList();
    for (const auto &field : fields)
        QTest::newRow(field[0]) << QString::fromLatin1(field[0]) << QStringList{QString::fromLatin1(field[1])};
    QTest::newRow("cbSex") << "cbSex" << QStringList{"lbl_a_sex"};
    QTest::newRow("cbKonfession") << "cbKonfession" << QStringList{"lbl_a_konfession"};
    QTest::newRow("cbZivilstand") << "cbZivilstand" << QStringList{"lbl_a_zstand"};
    // fillEverything leaves the other permit empty, so emptying the list leaves both alternatives
    // open and both labels turn red.
    QTest::newRow("permit and other permit") << "cbBewType" << QStringList{"lbl_a_bew_andere", "lbl_a_gsuch"};
    // A text that is not in the list marks only the permit label. The other-permit label stays
    // black because the list is not empty.
    QTest::newRow("permit not of the list") << "cbBewType=Unknown" << QStringList{"lbl_a_gsuch"};
    QTest::newRow("criminal record") << "rbVorstrafe" << QStringList{"lbl_a_vorstrafe"};
    QTest::newRow("kind of post") << "rbStelle"
                                  << QStringList{"lbl_b_stelle_jahr_a1", "lbl_b_stelle_saison_a1",
                                                 "lbl_b_stelle_schueler_a1"};
    // The 120-day box replaces the end date, so nothing may be red although the date is empty.
    QTest::newRow("end date with 120 days") << "fld_a_dauer_bis+cbDauer120" << QStringList();
    QTest::newRow("other permit instead of list") << "cbBewType+fld_a_bew_andere" << QStringList();
}

void TestApplicantBehaviour::mandatoryMarks()
{
    QFETCH(QString, emptied);
    QFETCH(QStringList, red);

    Session session;
    auto w = session.openNew(QStringLiteral("A1")); // the check is the same for A1 and B1
    fillEverything(*w);
    if (emptied.startsWith(QLatin1String("fld_"))) {
        // section cuts off what follows the plus sign: "fld_a_dauer_bis+cbDauer120" gives
        // "fld_a_dauer_bis", and a name without a plus stays whole. The result must be the object
        // name of a line edit in the window.
        w->findChild<QLineEdit *>(emptied.section(QLatin1Char('+'), 0, 0))->clear();
        if (emptied.endsWith(QLatin1String("+cbDauer120")))
            w->cbDauer120()->setChecked(true);
    } else if (emptied.startsWith(QLatin1String("cbBewType"))) {
        // "cbBewType=Unknown" puts "Unknown" into the list; "cbBewType" and
        // "cbBewType+fld_a_bew_andere" have no equals sign and empty it. This branch has to come
        // before the general one for "cb", which would look for a control of the whole name.
        w->cbBewType()->setEditText(emptied.contains(QLatin1Char('=')) ? emptied.section(QLatin1Char('='), 1)
                                                                       : QString());
        if (emptied.endsWith(QLatin1String("+fld_a_bew_andere")))
            w->fld_a_bew_andere()->setText(QStringLiteral("Andere"));
    } else if (emptied.startsWith(QLatin1String("cb"))) {
        w->findChild<QComboBox *>(emptied)->setEditText(QString());
    } else if (emptied == QLatin1String("rbVorstrafe")) {
        // A checked radio button in an exclusive group ignores setChecked(false), so switchOff is
        // needed to get back to an unanswered question.
        frmGesDetail::switchOff(w->rbVorstrafeNein());
    } else if (emptied == QLatin1String("rbStelle")) {
        frmGesDetail::switchOff(w->rbStelleJahrA1());
    }
    app().gGesStatus = QStringLiteral("New"); // the check does not look at the mode
    // Filling and emptying in "New" colours nothing through the live rules, so the red labels
    // compared below are the work of this one call.
    w->fctCheckData();
    // redLabels returns its names sorted, so the expected ones must be sorted as well; the rows
    // may then name them in any order.
    std::sort(red.begin(), red.end());
    QCOMPARE(redLabels(*w), red);
}

void TestApplicantBehaviour::checkDataEmptiesOtherPermitWhenAPermitIsChosen()
{
    Session session;
    auto w = session.openNew(QStringLiteral("B1"));
    w->fld_a_bew_andere()->setText(QStringLiteral("Sonder"));
    // With signals on, the live rule would empty the other permit at once, and fctCheckData would
    // have nothing left to settle.
    w->cbBewType()->blockSignals(true); // both side by side, as a stored row may have them
    w->cbBewType()->setEditText(w->cbBewType()->itemText(3));
    w->cbBewType()->blockSignals(false);
    // When both are present the permit from the list wins and the free text is dropped. The
    // whole-window check thus changes data and does not only colour labels.
    w->fctCheckData();
    QCOMPARE(w->fld_a_bew_andere()->text(), QString());
    QVERIFY(!isRed(w->lbl_a_gsuch()));
    QVERIFY(!isRed(w->lbl_a_bew_andere()));
}

// ---------------------------------------------------------------- loading

void TestApplicantBehaviour::loadNew()
{
    Session session;
    auto w = session.openNew(QStringLiteral("A1"));
    for (QLineEdit *field : w->findChildren<QLineEdit *>()) {
        // An editable combo box contains a line edit of its own, which findChildren returns too.
        // It is skipped here because the lists are checked by the loop that follows.
        if (field->parent() && qobject_cast<QComboBox *>(field->parent()))
            continue;
        QVERIFY2(frmGesDetail::fieldText(field).isEmpty(), qPrintable(field->objectName()));
    }
    for (QComboBox *list : w->findChildren<QComboBox *>())
        QCOMPARE(list->currentText(), QString());
    // QAbstractButton covers check boxes, radio buttons and push buttons in one loop; the push
    // buttons pass because they are not checkable.
    for (QAbstractButton *box : w->findChildren<QAbstractButton *>())
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QVERIFY(w->fld_a_kkasse()->isHidden());
    QVERIFY(redLabels(*w).isEmpty());
    QVERIFY(!w->hasUnsavedChanges());
    // The window keeps the ids it was given: no application id and "0" for the person. A copy
    // differs in that it empties both.
    QVERIFY(w->mGdGesId.isEmpty());
    QCOMPARE(w->mGdPrsId, QStringLiteral("0"));
}

void TestApplicantBehaviour::loadUpdateMarksGapsCopyDoesNot()
{
    Session session;
    storeApplication({{"ges_id", "7"}, {"a_art", "B1"}, {"a_name", "Rossi"}, {"a_vname", "Anna"}});
    auto edited = session.open(QStringLiteral("B1"), QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("Update"));
    // The row has only the two names, so "Update" must mark a field such as the father's first
    // name and leave the filled ones black.
    QVERIFY(isRed(edited->lbl_a_vname_v()));
    QVERIFY(!isRed(edited->lbl_a_name()));
    QVERIFY(!isRed(edited->lbl_a_vname()));
    QVERIFY(!edited->hasUnsavedChanges());
    QCOMPARE(edited->mGdGesId, QStringLiteral("7"));

    auto copied = session.open(QStringLiteral("B1"), QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("Copy"));
    // A copy of the same row has the same gaps but shows none of them, as with a new application.
    QVERIFY(redLabels(*copied).isEmpty());
    QCOMPARE(copied->fld_a_name()->text(), QStringLiteral("Rossi"));
}

void TestApplicantBehaviour::loadHealthInsurerByStoredPermit()
{
    Session session;
    // Both rows have an insurer stored and differ only in the permit code, so the code alone must
    // decide whether the field is shown.
    storeApplication({{"ges_id", "1"}, {"a_art", "A1"}, {"a_bewtyp", "A1_BMB"}, {"a_kkasse", "Helsana"}});
    storeApplication({{"ges_id", "2"}, {"a_art", "A1"}, {"a_bewtyp", "A1_DB"}, {"a_kkasse", "Helsana"}});
    auto medical = session.open(QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("Update"));
    QVERIFY(!medical->fld_a_kkasse()->isHidden());
    QCOMPARE(medical->fld_a_kkasse()->text(), QStringLiteral("Helsana"));
    auto other = session.open(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("Update"));
    QVERIFY(other->fld_a_kkasse()->isHidden());
    // The stored insurer is not taken over when the permit does not call for it, so no value sits
    // in a hidden field.
    QCOMPARE(other->fld_a_kkasse()->text(), QString());
    // A B1 window decides by the permit code too.
    auto b1 = session.open(QStringLiteral("B1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("Update"));
    // The open event of a B1 window hides the insurer field, and the B1 list has no entry for
    // A1_BMB. The load must therefore go by the stored code and not by what the list shows.
    QVERIFY(!b1->fld_a_kkasse()->isHidden());
}

void TestApplicantBehaviour::loadCopyOfApplication()
{
    Session session;
    storeApplication({{"ges_id", "4"}, {"a_art", "A1"}, {"a_name", "Bianchi"}, {"a_bewtyp", "A1_BMB"},
                      {"a_kkasse", "Sanitas"}, {"a_dauer_von", "01.01.2020"}});
    app().gGesId = QStringLiteral("4");
    auto w = session.open(QStringLiteral("A1"), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("Copy"));
    QCOMPARE(w->fld_a_name()->text(), QStringLiteral("Bianchi"));
    QCOMPARE(w->fld_a_dauer_von()->text(), QStringLiteral("01.01.2020"));
    // The permit is the one value here that a copy does not take over; name and start date come
    // along.
    QCOMPARE(w->cbBewType()->currentText(), QString());
    // The stored permit decided the insurer field before the list was emptied.
    QVERIFY(!w->fld_a_kkasse()->isHidden());
    QCOMPARE(w->fld_a_kkasse()->text(), QStringLiteral("Sanitas"));
    // The ids are emptied in the window and in App alike. If one of them still held "4", a later
    // save or delete could reach the original row instead of the copy.
    QVERIFY(w->mGdGesId.isEmpty());
    QVERIFY(w->mGdPrsId.isEmpty());
    QVERIFY(app().gGesId.isEmpty());
    QVERIFY(app().gPrsId.isEmpty());
    QVERIFY(!w->hasUnsavedChanges());
}

void TestApplicantBehaviour::loadCopyOfFamilyMember()
{
    Session session;
    // Plain SQL is used because storeApplication writes to a_gesuch only, while family members are
    // in a_personen. The person's criminal record is stored as 'J' there, where an application has
    // "1".
    QVERIFY(session.db.exec(QStringLiteral(
        "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname, p_geb_datum, p_gebort, p_gebland, "
        "p_konfession, p_sex, p_zstand, p_vorstrafe, p_name_m, p_vname_m, p_name_v, p_vname_v, p_staat, p_visum, "
        "p_pass_id, p_einreise, p_einreise_dat, p_verhaeltnis, p_email) VALUES (17, 1, 9, 'Verdi', 'Marco', "
        "'03.04.1990', 'Milano', 'Italia', 'K', 'M', 'L', 'J', 'Neri', 'Lucia', 'Verdi', 'Paolo', 'Italia', "
        "'Roma', 'X1', 'E', '05.06.2020', 'K', 'marco@example.org')")));
    storeApplication({{"ges_id", "9"}, {"a_art", "A2"}, {"a_name", "Verdi"}, {"a_adresse", "Via Roma 1"}});
    // The person id "17" makes the family member the source of the copy. With "0", as in
    // loadCopyOfApplication, it is the application itself.
    auto w = session.open(QStringLiteral("A1"), QStringLiteral("9"), QStringLiteral("17"), QStringLiteral("Copy"));

    QCOMPARE(w->fld_a_staat()->text(), QStringLiteral("Italia"));
    QCOMPARE(w->fld_a_name()->text(), QStringLiteral("Verdi"));
    QCOMPARE(w->fld_a_vname()->text(), QStringLiteral("Marco"));
    QCOMPARE(w->fld_a_gebdat()->text(), QStringLiteral("03.04.1990"));
    QCOMPARE(w->fld_a_einreise_dat()->text(), QStringLiteral("05.06.2020"));
    QCOMPARE(w->fld_a_visum()->text(), QStringLiteral("Roma"));
    QCOMPARE(w->cbSex()->currentText(), QStringLiteral("maschile"));
    QCOMPARE(w->cbKonfession()->currentText(), QStringLiteral("Cattolico-romana"));
    QCOMPARE(w->cbZivilstand()->currentText(), QStringLiteral("celibe/nubile"));
    // The 'J' of a person row means yes. The same letter in a_vorstrafe of an application is no
    // answer, see loadEncodings_data, so the two tables need separate decoding.
    QVERIFY(w->rbVorstrafeJa()->isChecked());
    // The application's own fields are not taken.
    QCOMPARE(frmGesDetail::fieldText(w->fld_a_adresse()), QString());
    // The person's own e-mail is not copied either, although the row has one.
    QCOMPARE(w->fld_a_email()->text(), QString());
    QCOMPARE(w->cbBewType()->currentText(), QString());
    QVERIFY(w->fld_a_kkasse()->isHidden());
    QVERIFY(w->mGdGesId.isEmpty());
    QVERIFY(w->mGdPrsId.isEmpty());
    QVERIFY(!w->hasUnsavedChanges());

    // Saving inserts a new application and leaves the family's untouched.
    w->pbSave_Action(w->pbSave());
    // The copy carries no id, so the save inserts a second row. It gets id 10, the next after 9,
    // and the yes read as 'J' from the person is written as "1", the form used in a_gesuch.
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_gesuch")), 2);
    QCOMPARE(session.query(QStringLiteral("SELECT a_vorstrafe FROM a_gesuch WHERE ges_id = 10")), QStringLiteral("1"));
    QCOMPARE(session.query(QStringLiteral("SELECT a_adresse FROM a_gesuch WHERE ges_id = 9")), QStringLiteral("Via Roma 1"));
}

void TestApplicantBehaviour::loadEncodings_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("checked"); // the boxes and radio buttons that come out checked

    // A row names one column, its stored value and the button that value must switch on. An empty
    // list means that the value is no answer, and the test then also expects a save to write a
    // neutral value back.
    QTest::newRow("unlimited") << "b_dauer_unb" << "1" << QStringList{"cbDauerUnbeschr"};
    QTest::newRow("120 days") << "b_dauer_unb" << "2" << QStringList{"cbDauer120"};
    QTest::newRow("no duration box") << "b_dauer_unb" << "0" << QStringList();
    QTest::newRow("duration empty") << "b_dauer_unb" << "" << QStringList();
    QTest::newRow("record yes") << "a_vorstrafe" << "1" << QStringList{"rbVorstrafeJa"};
    QTest::newRow("record no") << "a_vorstrafe" << "0" << QStringList{"rbVorstrafeNein"};
    QTest::newRow("record as J is no answer") << "a_vorstrafe" << "J" << QStringList();
    QTest::newRow("all-year post") << "b_stelle_j_s" << "J" << QStringList{"rbStelleJahrA1"};
    QTest::newRow("seasonal post") << "b_stelle_j_s" << "S" << QStringList{"rbStelleSaisonA1"};
    QTest::newRow("pupil") << "b_stelle_j_s" << "L" << QStringList{"rbStelleSchuelerA1"};
    QTest::newRow("unknown post") << "b_stelle_j_s" << "X" << QStringList();
    QTest::newRow("per hour") << "b_lohn_h_mt" << "H" << QStringList{"rbLohnProH"};
    QTest::newRow("per month") << "b_lohn_h_mt" << "M" << QStringList{"rbLohnProMt"};
}

void TestApplicantBehaviour::loadEncodings()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QStringList, checked);
    Session session;
    storeApplication({{"ges_id", "3"}, {"a_art", "A1"}, {column, value}});
    auto w = session.open(QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("Update"));
    QStringList on;
    // Going through every button, not just the expected one, also catches a value that switches on
    // a second button. No row expects more than one, so the order of findChildren does not matter.
    for (QAbstractButton *button : w->findChildren<QAbstractButton *>()) {
        if (button->isChecked())
            on.append(button->objectName());
    }
    QCOMPARE(on, checked);
    // Saving gives back the stored value, an unknown one as the empty text.
    w->pbSave_Action(w->pbSave());
    const QString stored = session.query(QStringLiteral("SELECT %1 FROM a_gesuch WHERE ges_id = 3").arg(column));
    // The duration has "0" for neither box, so an empty value comes back as "0". The other columns
    // have no such code: an unknown post "X" comes back as the empty text.
    if (column == QLatin1String("b_dauer_unb"))
        QCOMPARE(stored, checked.isEmpty() ? QStringLiteral("0") : value);
    else
        QCOMPARE(stored, checked.isEmpty() ? QString() : value);
}

// Loading shows the stored texts as they are, and a save writes them back
// unchanged; the title case waits for what the user types.
void TestApplicantBehaviour::loadKeepsTheStoredCase()
{
    Session session;
    storeApplication({{"ges_id", "5"}, {"a_art", "B1"}, {"a_staat", "USA"}, {"a_name", "de luca"}});
    auto w = session.open(QStringLiteral("B1"), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("Update"));
    QCOMPARE(w->fld_a_staat()->text(), QStringLiteral("USA"));
    // With title case applied on loading, this would read "De Luca", and the next save would
    // change the stored name although the user had not touched it.
    QCOMPARE(w->fld_a_name()->text(), QStringLiteral("de luca"));
    // Filling the fields changes their text just as typing does, so the load has to leave the
    // changed flag cleared.
    QVERIFY(!w->hasUnsavedChanges());

    w->fld_a_vname_GotFocus(w->fld_a_vname());
    w->fld_a_vname()->setText(QStringLiteral("luca"));
    QCOMPARE(w->fld_a_vname()->text(), QStringLiteral("Luca"));
    w->pbSave_Action(w->pbSave());
    // One query compares all three columns. In SQL a NULL in any of them makes the whole joined
    // text NULL, so a lost value fails the comparison too.
    QCOMPARE(session.query(QStringLiteral("SELECT a_staat || '|' || a_name || '|' || a_vname FROM a_gesuch "
                                          "WHERE ges_id = 5")),
             QStringLiteral("USA|de luca|Luca"));
}

void TestApplicantBehaviour::defaultEmployerKeepsTheStoredCase()
{
    Session session;
    // The update has no condition and counts on the new database already holding an employer row.
    // Capitals and small letters are mixed on purpose, since title case would change both values.
    QVERIFY(session.db.exec(QStringLiteral("UPDATE a_betrieb SET b_name = 'ACME AG', b_vperson = 'mario rossi'")));
    auto w = session.openNew(QStringLiteral("B1"));
    w->pdArbGeberGet_Action(w->pdArbGeberGet());
    QCOMPARE(w->fld_b_name()->text(), QStringLiteral("ACME AG"));
    QCOMPARE(w->fld_b_person()->text(), QStringLiteral("mario rossi"));
}

void TestApplicantBehaviour::loadClearsChosenRadioButtons()
{
    Session session;
    storeApplication({{"ges_id", "8"}, {"a_art", "A1"}, {"a_vorstrafe", "?"}, {"b_stelle_j_s", ""}});
    app().gGdGesuchType = QStringLiteral("A1");
    app().gGesStatus = QStringLiteral("Update");
    // Session::open would construct and load in one go. The window is built by hand here so that
    // buttons can be chosen between the two steps.
    frmGesDetail w;
    // Chosen before the load (which the list window never does): the load
    // still leaves every button of an unanswered group off.
    w.rbVorstrafeJa()->setChecked(true);
    w.rbStelleSaisonA1()->setChecked(true);
    w.rbLohnProMt()->setChecked(true);
    w.fctEditGesuch(QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("Update"));
    // The stored "?" and the empty kind of post are no answers, and the salary basis is not stored
    // at all. All three groups must end with nothing chosen, although an exclusive group does not
    // normally let its checked button go.
    for (QRadioButton *radio : w.findChildren<QRadioButton *>())
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
    QVERIFY(isRed(w.lbl_a_vorstrafe()));
    QVERIFY(isRed(w.lbl_b_stelle_saison_a1()));
    // The groups still exclude: choosing one switches its sister off.
    w.rbLohnProH()->setChecked(true);
    // If the load had lifted the exclusion to switch the buttons off and had not restored it, both
    // salary buttons would now be checked.
    w.rbLohnProMt()->setChecked(true);
    QVERIFY(!w.rbLohnProH()->isChecked());
}

void TestApplicantBehaviour::failedLoadClosesTheWindow()
{
    Session session;
    // With the table gone, the load's query fails, which stands for any database error while
    // loading.
    app().mDB->execute(QStringLiteral("DROP TABLE a_gesuch"));
    app().gGdGesuchType = QStringLiteral("A1");
    app().gGesStatus = QStringLiteral("Update");
    frmGesDetail w;
    w.show();
    w.fctEditGesuch(QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("Update"));
    QCOMPARE(session.messages.shown.size(), 1);
    // The prefix is German although the session's language is Italian: the text before a database
    // error does not follow the language.
    QVERIFY(session.messages.shown.first().startsWith(QStringLiteral("Datenbankfehler:")));
    // QTRY_VERIFY keeps the event loop running until the window has gone, so the test also passes
    // if the window closes only after the load call has returned.
    QTRY_VERIFY(!w.isVisible());
    QVERIFY(session.messages.questions.isEmpty());
}

// ---------------------------------------------------------------- closing, deleting, printing

void TestApplicantBehaviour::closeQuestion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    const QString german = QStringLiteral("Es hat noch ungespeicherte Daten. Wollen Sie diese noch speichern?");
    const QString italianText = QStringLiteral("Ci sono dati nin memorizzati. Vuole memorizzarli?");
    QTest::newRow("D yes") << "D" << true << german;
    QTest::newRow("D no") << "D" << false << german;
    QTest::newRow("I yes") << "I" << true << italianText;
    QTest::newRow("I no") << "I" << false << italianText;
    // Only "D" asks in German; any other language, such as "E" here, gets the Italian text.
    // Captions and printing treat such a language the other way round and fall back to German.
    QTest::newRow("other language asks in Italian") << "E" << false << italianText;
}

void TestApplicantBehaviour::closeQuestion()
{
    QFETCH(QString, language);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    Session session(language);
    auto w = session.openNew(QStringLiteral("A1"));
    w->show();
    w->fld_a_name()->setText(QStringLiteral("Neu"));
    // The answer must be in the list before the click, because the question is asked and answered
    // while the click is being handled.
    session.messages.yesNoAnswers = {answer};
    QTest::mouseClick(w->pbExit(), Qt::LeftButton);

    QCOMPARE(session.messages.questions.size(), 1);
    QCOMPARE(session.messages.questions.first().text, question);
    QCOMPARE(session.messages.questions.first().title, QString());
    QCOMPARE(session.messages.questions.first().icon, platform::DialogIcon::Question);
    // Yes keeps the window open, unsaved; No discards.
    QCOMPARE(w->isVisible(), answer);
    QCOMPARE(w->hasUnsavedChanges(), answer);
    // Discarding also empties the shared mode, so that no "New" is left in App once the window has
    // gone.
    QCOMPARE(app().gGesStatus, answer ? QStringLiteral("New") : QString());
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_gesuch")), 0);
    if (answer) { // asked again on the next Exit
        session.messages.yesNoAnswers = {false};
        QTest::mouseClick(w->pbExit(), Qt::LeftButton);
        QCOMPARE(session.messages.questions.size(), 2);
        QVERIFY(!w->isVisible());
    }
}

void TestApplicantBehaviour::escapeKeepsTypedWorkExitAndCloseBoxAsk_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("type");
    // The rows cover the three modes in which a window can hold typed work, and both form types.
    QTest::newRow("new B1") << "New" << "B1";
    QTest::newRow("copy of an A1") << "Copy" << "A1";
    QTest::newRow("edited A1") << "Update" << "A1";
}

// As a user at the keyboard, with the real Qt question: Escape, in the
// window or in the question, never throws typed work away; Exit and the
// close box ask, and only "No" discards.
void TestApplicantBehaviour::escapeKeepsTypedWorkExitAndCloseBoxAsk()
{
    QFETCH(QString, mode);
    QFETCH(QString, type);
    Session session;
    storeApplication({{"ges_id", "4"}, {"a_art", "A1"}, {"a_name", "Rossi"}, {"a_vname", "Anna"}});
    auto w = mode == QLatin1String("New") ? session.openNew(type)
                                          : session.open(type, QStringLiteral("4"), QStringLiteral("0"), mode);
    w->show();
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->fld_a_vname()->setFocus();
    // The keys go to whatever has the focus, as with a real keyboard, and not to a field picked by
    // the test.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("maria"));
    w->fld_a_gebort()->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Lugano"));
    QVERIFY(w->hasUnsavedChanges());
    const QStringList typed = testing::RealQuestions::typedValues(*w);
    // Makes sure the snapshot really holds the typed text. If the keys had gone nowhere, comparing
    // two equal but untouched snapshots further down would prove nothing.
    QVERIFY(typed.contains(QStringLiteral("fld_a_gebort=Lugano")));

    testing::RealQuestions questions;
    // Escape in the question and its close box leave it up; Return is Yes.
    questions.answer(&testing::RealQuestions::refuseEscapeThenReturn);
    questions.escapeTwice(*w);
    // A failed check inside a helper returns only from the helper. Without this test the function
    // would run on in a state nobody expected.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(testing::RealQuestions::typedValues(*w), typed);

    QTest::mouseClick(w->pbExit(), Qt::LeftButton);
    QVERIFY2(questions.allAnswered(), qPrintable(questions.errors.join('\n')));
    // Exactly one text has been recorded after both the Escape keys and Exit, so Escape in the
    // window asked nothing.
    QCOMPARE(questions.texts, QStringList{QStringLiteral("Ci sono dati nin memorizzati. Vuole memorizzarli?")});
    QVERIFY(w->isVisible());
    QVERIFY(w->hasUnsavedChanges());
    QCOMPARE(testing::RealQuestions::typedValues(*w), typed);

    // The close box asks the same; "No" discards.
    questions.answer(&testing::RealQuestions::answerNo);
    w->close();
    QVERIFY2(questions.allAnswered(), qPrintable(questions.errors.join('\n')));
    QCOMPARE(questions.texts.size(), 2);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->hasUnsavedChanges());
    // Only the row stored at the start is there: typed work that is discarded is not written in
    // any of the three modes.
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_gesuch")), 1);
}

void TestApplicantBehaviour::unchangedWindowClosesWithoutQuestion()
{
    Session session;
    // The row sets off the rules that depend on one another during the load, the duration box and
    // the insurer shown by the permit. None of them may leave the window marked as changed.
    storeApplication({{"ges_id", "2"}, {"a_art", "A1"}, {"a_name", "Rossi"}, {"b_dauer_unb", "1"},
                      {"a_bewtyp", "A1_BMB"}, {"a_kkasse", "X"}});
    auto w = session.open(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("Update"));
    w->show();
    // Radio buttons and printing leave the window unchanged.
    w->rbStelleJahrA1()->setChecked(true);
    w->pbPrint_Action(w->pbPrint());
    QTest::mouseClick(w->pbExit(), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QVERIFY(session.messages.questions.isEmpty());
}

void TestApplicantBehaviour::deleteAsksAndDeletes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::newRow("D yes") << "D" << true << "Wollen Sie das Gesuch wirklich löschen?";
    QTest::newRow("D no") << "D" << false << "Wollen Sie das Gesuch wirklich löschen?";
    QTest::newRow("I yes") << "I" << true << "Vuole veramente cancellare questa registrazione?";
    QTest::newRow("I no") << "I" << false << "Vuole veramente cancellare questa registrazione?";
}

void TestApplicantBehaviour::deleteAsksAndDeletes()
{
    QFETCH(QString, language);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    Session session(language);
    storeApplication({{"ges_id", "6"}, {"a_art", "B1"}, {"a_name", "Rossi"}});
    auto w = session.open(QStringLiteral("B1"), QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("Update"));
    w->show();
    // The unsaved edit serves two checks: a delete must not be followed by the unsaved-changes
    // question, and after "No" the stored name must still be "Rossi".
    w->fld_a_name()->setText(QStringLiteral("Bianchi")); // edited, not saved
    session.messages.yesNoAnswers = {answer};
    QTest::mouseClick(w->pbDelete(), Qt::LeftButton);

    QCOMPARE(session.messages.questions.size(), 1); // no unsaved-changes question after it
    QCOMPARE(session.messages.questions.first().text, question);
    QCOMPARE(session.messages.questions.first().icon, platform::DialogIcon::Question);
    QCOMPARE(session.count(QStringLiteral("SELECT count(*) FROM a_gesuch")), answer ? 0 : 1);
    QCOMPARE(w->isVisible(), !answer);
    // After a delete the shared id is emptied, so nothing goes on pointing to a row that no longer
    // exists. After "No" it stays "6".
    QCOMPARE(app().gGesId, answer ? QString() : QStringLiteral("6"));
    if (!answer)
        QCOMPARE(session.query(QStringLiteral("SELECT a_name FROM a_gesuch")), QStringLiteral("Rossi"));
}

void TestApplicantBehaviour::refusedDeleteKeepsWindow()
{
    Session session;
    storeApplication({{"ges_id", "6"}, {"a_art", "A1"}});
    // The trigger lets SQLite refuse the delete with a text of the test's own, which has to reach
    // the user behind the fixed prefix.
    QVERIFY(app().mDB->execute(QStringLiteral(
        "CREATE TRIGGER keep BEFORE DELETE ON a_gesuch BEGIN SELECT RAISE(ABORT, 'not now'); END")));
    auto w = session.open(QStringLiteral("A1"), QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("Update"));
    w->show();
    w->fld_a_name()->setText(QStringLiteral("Rossi"));
    session.messages.yesNoAnswers = {true};
    w->pbDelete_Action(w->pbDelete());
    QCOMPARE(session.messages.shown, QStringList{QStringLiteral("Datenbankfehler:not now")});
    QVERIFY(w->isVisible());
    // The window may only close and drop the typed text once the row is really gone. After a
    // refusal everything is as before, including the shared id.
    QVERIFY(w->hasUnsavedChanges());
    QCOMPARE(app().gGesId, QStringLiteral("6"));
    // A transaction left open by the failed delete would swallow later saves, which would then be
    // lost unless something committed it.
    QCOMPARE(app().mDB->transactionDepth(), 0);
    session.messages.yesNoAnswers = {true};
    w->close();
    // The first question was the one about deleting. This second one shows that the failed delete
    // did not leave the window in a state that closes without asking.
    QCOMPARE(session.messages.questions.size(), 2); // the unsaved-changes question
    QVERIFY(w->isVisible());
}

void TestApplicantBehaviour::nothingToDeleteOrPrintWithoutId()
{
    Session session;
    auto w = session.openNew(QStringLiteral("A1"));
    w->show();
    // Without an id both actions end silently. Even the delete question is not asked, since there
    // is no row it could be about.
    w->pbDelete_Action(w->pbDelete());
    w->pbPrint_Action(w->pbPrint());
    QVERIFY(session.messages.questions.isEmpty());
    QVERIFY(session.messages.shown.isEmpty());
    QVERIFY(session.printer.printed.isEmpty());
    QVERIFY(w->isVisible());
}

void TestApplicantBehaviour::printChoosesFormByLanguageAndType_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("form");
    // The form is passed as an int, because a test data column takes only types known to Qt's
    // meta-type system.
    QTest::newRow("I A1") << "I" << "A1" << int(PrintForm::I_A1);
    QTest::newRow("I B1") << "I" << "B1" << int(PrintForm::I_B1);
    QTest::newRow("D A1") << "D" << "A1" << int(PrintForm::D_A1);
    QTest::newRow("D B1") << "D" << "B1" << int(PrintForm::D_B1);
    // A language other than "I" prints the German form, which matches the captions.
    QTest::newRow("other language A1") << "F" << "A1" << int(PrintForm::D_A1);
}

void TestApplicantBehaviour::printChoosesFormByLanguageAndType()
{
    QFETCH(QString, language);
    QFETCH(QString, type);
    QFETCH(int, form);
    Session session(language);
    storeApplication({{"ges_id", "12"}, {"a_art", type}});
    auto w = session.open(type, QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("Update"));
    w->fld_a_name()->setText(QStringLiteral("Unsaved"));
    w->pbPrint_Action(w->pbPrint());
    QCOMPARE(session.printer.printed.size(), 1);
    // The recorder stores pairs of form and application id. Only the id is handed over, not the
    // window's fields, so the unsaved name is not part of what is passed to the printer.
    QCOMPARE(int(session.printer.printed.first().first), form);
    QCOMPARE(session.printer.printed.first().second, QStringLiteral("12"));
    // Printing saves nothing and leaves the window as edited.
    QVERIFY(w->hasUnsavedChanges());
    // The name was not given when the row was stored, so it may be NULL; ifnull turns that into
    // the empty text. "Unsaved" here would mean that printing had saved the window.
    QCOMPARE(session.query(QStringLiteral("SELECT ifnull(a_name, '') FROM a_gesuch")), QString());
}

// The .moc file included below has to stay at the end of this file: the class with Q_OBJECT is
// declared in a .cpp, and Qt Test finds the test slots through the meta-object code generated for
// it.
TALVO_TEST_MAIN(TestApplicantBehaviour)
#include "test_applicant_behaviour.moc"

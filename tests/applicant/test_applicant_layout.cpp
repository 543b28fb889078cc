// The applicant window as laid out: every control with its name, kind,
// place on screen, caption, font, mask and length limit; the tab order; the
// event bindings; reading masked fields; the window itself and its close
// paths.

#include "tests/support/TestMain.h"
#include "tests/support/TabWalk.h"
#include "tests/support/TestSupport.h"
#include "windows/applicant/frmGesDetail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The window as its construction lays it out, before the open event shows or
// hides controls by form type; it can also answer the close question.
class LaidOutWindow : public frmGesDetail {
public:
    // Passes false as the second constructor argument, where tabKeyGoesRoundTheWindow builds a
    // plain frmGesDetail with the default and then opens it. With this object the tests see the
    // constructed state, in which no control has been hidden yet.
    LaidOutWindow() : frmGesDetail(nullptr, false) {}
    // Counts calls of the override below, so a test can tell a path that asks once from one that
    // asks twice or not at all.
    int closeQuestions = 0;
    // The answer handed back by the override: true refuses the close and leaves the window open,
    // false lets it go. It may be changed between two close attempts, as
    // modalRunEndsThroughTheQuestion does.
    bool keepOpen = false;
    // Stands in for the window's own close question, so closing depends on keepOpen alone and runs
    // without user input. The bool argument is ignored, because the tests care about the number of
    // questions and the answer.
    bool Event_CancelClose(bool) override
    {
        ++closeQuestions;
        return keepOpen;
    }
};

// One row of the layout table. The name serves three ends: control() looks the widget up by it as
// object name, the accessor has the same name, and it becomes the tag of the data row, so a
// failure names its control.
struct ExpectedControl {
    const char *name;
    // Calls the window's accessor of the same name and returns the result as a plain QWidget. The
    // conversion needs the full widget classes, hence the Qt includes above.
    std::function<QWidget *(frmGesDetail &)> accessor;
    const char *className;
    // Object name of the direct parent, not just of some enclosing frame. For nullptr, control()
    // expects the window's own object name, "frmGesDetail".
    const char *parent; // nullptr: the window
    // Not the same as geometry(), which counts from the parent. fld_a_name is listed at 221,41
    // inside a group box at 20,16, so its own position is 201,25. Moving a group box therefore
    // means changing the rows of its children too.
    QRect windowRect;   // in window coordinates
    // Read back through captionOf(), and decoded as UTF-8 because of the umlauts; names and masks
    // are plain Latin-1.
    const char *caption;
    // The mask without the blank character that Qt may append after a semicolon; empty for a field
    // without a mask.
    const char *mask;
    // 32767 is what QLineEdit reports when no limit was set. For a masked field Qt takes the
    // length from the mask, so "99.99.9999" gives 10.
    int maxLength; // 0: not a text field
    int fontPixelSize;
    bool bold;
};

// Builds a row from a bare control name: #n makes the string and window.n() the accessor call, so
// the two cannot drift apart, and a name without an accessor does not compile. The macro is
// undefined right after the table.
#define ROW(n, cls, parent, l, t, w, h, caption, mask, maxLength, size, bold)                                          \
    ExpectedControl                                                                                                    \
    {                                                                                                                  \
        #n, [](frmGesDetail &window) -> QWidget * { return window.n(); }, cls, parent, QRect(l, t, w, h), caption,    \
            mask, maxLength, size, bold                                                                                \
    }

// The order of the rows carries no meaning, since everyControlOnce sorts the names and control()
// takes one row at a time. Adding or removing a control means changing this table and the count of
// 95 in everyControlOnce, and for a focusable control kTabOrder as well.
const ExpectedControl kControls[] = {
    ROW(pbSave, "QPushButton", nullptr, 20, 757, 80, 22, "Speichern", "", 0, 12, false),
    ROW(pbDelete, "QPushButton", nullptr, 178, 757, 80, 22, "Löschen", "", 0, 12, false),
    ROW(pbPrint, "QPushButton", nullptr, 723, 757, 80, 22, "Drucken", "", 0, 12, false),
    ROW(gbPersonalienAntragPers, "QGroupBox", nullptr, 20, 16, 1010, 276, "Personalien und Wohnadresse der antragstellenden Person", "", 0, 12, true),
    ROW(lbl_a_name, "QLabel", "gbPersonalienAntragPers", 38, 42, 148, 20, "Familienname(n)", "", 0, 12, false),
    ROW(lbl_a_vname, "QLabel", "gbPersonalienAntragPers", 557, 42, 134, 20, "Vorname(n)", "", 0, 12, false),
    ROW(fld_a_name, "QLineEdit", "gbPersonalienAntragPers", 221, 41, 310, 22, "", "", 50, 12, false),
    ROW(fld_a_vname, "QLineEdit", "gbPersonalienAntragPers", 699, 41, 310, 22, "", "", 50, 12, false),
    ROW(lbl_a_adresse, "QLabel", "gbPersonalienAntragPers", 38, 163, 148, 20, "Strasse/Hausnummer", "", 0, 12, false),
    ROW(fld_a_adresse, "QLineEdit", "gbPersonalienAntragPers", 221, 161, 310, 22, "", "", 50, 12, false),
    ROW(lbl_a_plz_ort, "QLabel", "gbPersonalienAntragPers", 557, 163, 134, 20, "PLZ/Ort", "", 0, 12, false),
    ROW(fld_a_plz_ort, "QLineEdit", "gbPersonalienAntragPers", 699, 161, 310, 22, "", "", 50, 12, false),
    ROW(lbl_a_gebdat, "QLabel", "gbPersonalienAntragPers", 38, 67, 148, 20, "Geburtsdatum", "", 0, 12, false),
    ROW(fld_a_gebdat, "QLineEdit", "gbPersonalienAntragPers", 221, 65, 90, 22, "", "99.99.9999", 10, 12, false),
    ROW(lbl_a_zar_zemis, "QLabel", "gbPersonalienAntragPers", 38, 212, 148, 20, "ZAR/ZEMIS Nummer", "", 0, 12, false),
    ROW(fld_a_zar_zemis, "QLineEdit", "gbPersonalienAntragPers", 221, 209, 171, 22, "", "", 50, 12, false),
    ROW(lbl_a_zar_zemis_hint, "QLabel", "gbPersonalienAntragPers", 408, 212, 128, 20, "(sofern vorhanden)", "", 0, 12, false),
    ROW(lbl_a_staat, "QLabel", "gbPersonalienAntragPers", 557, 67, 134, 20, "Staatsangehörigkeit", "", 0, 12, false),
    ROW(fld_a_staat, "QLineEdit", "gbPersonalienAntragPers", 699, 65, 310, 22, "", "", 50, 12, false),
    ROW(lbl_a_name_v, "QLabel", "gbPersonalienAntragPers", 38, 137, 178, 20, "Ledigname Vater", "", 0, 12, false),
    ROW(lbl_a_vname_v, "QLabel", "gbPersonalienAntragPers", 557, 137, 134, 20, "Vorname Vater", "", 0, 12, false),
    ROW(fld_a_name_v, "QLineEdit", "gbPersonalienAntragPers", 221, 137, 310, 22, "", "", 50, 12, false),
    ROW(fld_a_vname_v, "QLineEdit", "gbPersonalienAntragPers", 699, 137, 310, 22, "", "", 50, 12, false),
    ROW(lbl_a_name_m, "QLabel", "gbPersonalienAntragPers", 38, 114, 176, 20, "Ledigname Mutter", "", 0, 12, false),
    ROW(lbl_a_vname_m, "QLabel", "gbPersonalienAntragPers", 557, 114, 134, 20, "Vorname Mutter", "", 0, 12, false),
    ROW(fld_a_vname_m, "QLineEdit", "gbPersonalienAntragPers", 699, 113, 310, 22, "", "", 50, 12, false),
    ROW(lbl_a_gebort, "QLabel", "gbPersonalienAntragPers", 38, 90, 148, 20, "Geburtsort", "", 0, 12, false),
    ROW(lbl_a_gebland, "QLabel", "gbPersonalienAntragPers", 557, 90, 134, 20, "Geburtsland", "", 0, 12, false),
    ROW(fld_a_gebland, "QLineEdit", "gbPersonalienAntragPers", 699, 89, 310, 22, "", "", 50, 12, false),
    ROW(fld_a_name_m, "QLineEdit", "gbPersonalienAntragPers", 221, 113, 310, 22, "", "", 50, 12, false),
    ROW(fld_a_gebort, "QLineEdit", "gbPersonalienAntragPers", 221, 89, 310, 22, "", "", 50, 12, false),
    ROW(lbl_a_vorstrafe, "QLabel", "gbPersonalienAntragPers", 38, 262, 148, 20, "Besteht eine Vorstrafe?", "", 0, 12, false),
    ROW(rbVorstrafeNein, "QRadioButton", "gbPersonalienAntragPers", 275, 262, 71, 20, "Nein", "", 0, 12, false),
    ROW(rbVorstrafeJa, "QRadioButton", "gbPersonalienAntragPers", 221, 262, 42, 20, "Ja", "", 0, 12, false),
    ROW(lbl_a_einreise_dat, "QLabel", "gbPersonalienAntragPers", 557, 210, 134, 20, "Datum der Einreise", "", 0, 12, false),
    ROW(fld_a_einreise_dat, "QLineEdit", "gbPersonalienAntragPers", 699, 209, 90, 22, "", "99.99.9999", 10, 12, false),
    ROW(cbZivilstand, "QComboBox", "gbPersonalienAntragPers", 699, 259, 195, 22, "", "", 0, 12, false),
    ROW(lbl_a_zstand, "QLabel", "gbPersonalienAntragPers", 557, 262, 134, 20, "Zivilstand", "", 0, 12, false),
    ROW(cbKonfession, "QComboBox", "gbPersonalienAntragPers", 699, 233, 195, 22, "", "", 0, 12, false),
    ROW(lbl_a_konfession, "QLabel", "gbPersonalienAntragPers", 557, 236, 134, 20, "Konfession", "", 0, 12, false),
    ROW(cbSex, "QComboBox", "gbPersonalienAntragPers", 221, 233, 146, 22, "", "", 0, 12, false),
    ROW(lbl_a_sex, "QLabel", "gbPersonalienAntragPers", 38, 236, 148, 20, "Geschlecht", "", 0, 12, false),
    ROW(lbl_a_email, "QLabel", "gbPersonalienAntragPers", 38, 187, 134, 20, "E-Mail-Adresse", "", 0, 12, false),
    ROW(fld_a_email, "QLineEdit", "gbPersonalienAntragPers", 221, 185, 310, 22, "", "", 50, 12, false),
    ROW(gbAntrag, "QGroupBox", nullptr, 20, 304, 1010, 161, "Der/die Gesuchsteller/in beantragt", "", 0, 12, true),
    ROW(lbl_a_gsuch, "QLabel", "gbAntrag", 38, 332, 69, 20, "Gesuch", "", 0, 12, false),
    ROW(cbBewType, "QComboBox", "gbAntrag", 117, 330, 512, 22, "", "", 0, 12, false),
    ROW(fld_a_kkasse, "QLineEdit", "gbAntrag", 650, 330, 310, 22, "", "", 50, 12, false),
    ROW(fld_a_dauer_von, "QLineEdit", "gbAntrag", 391, 358, 90, 22, "", "99.99.9999", 10, 12, false),
    ROW(lbl_a_dauer, "QLabel", "gbAntrag", 38, 360, 310, 20, "Dauer des Aufenthaltes/ Arbeitsverhältnisses", "", 0, 12, false),
    ROW(lbl_a_dauer_von, "QLabel", "gbAntrag", 354, 360, 29, 20, "von", "", 0, 12, false),
    ROW(fld_a_dauer_bis, "QLineEdit", "gbAntrag", 539, 358, 90, 22, "", "99.99.9999", 10, 12, false),
    ROW(lbl_a_dauer_bis, "QLabel", "gbAntrag", 501, 360, 29, 20, "bis", "", 0, 12, false),
    ROW(cbDauerUnbeschr, "QCheckBox", "gbAntrag", 650, 360, 169, 20, "Unbeschränkte Dauer", "", 0, 12, false),
    ROW(fld_a_bew_andere, "QLineEdit", "gbAntrag", 171, 385, 310, 22, "", "", 50, 12, false),
    ROW(lbl_a_bew_andere, "QLabel", "gbAntrag", 38, 386, 126, 20, "Andere Bewilligung", "", 0, 12, false),
    ROW(fld_a_visum, "QLineEdit", "gbAntrag", 552, 410, 310, 22, "", "", 50, 12, false),
    ROW(lbl_a_visum, "QLabel", "gbAntrag", 38, 409, 507, 20, "Falls erforderlich, bei welcher Schweizer Botschaft wird das Visum abgeholt?", "", 0, 12, false),
    ROW(cbDauer120, "QCheckBox", "gbAntrag", 838, 360, 172, 20, "120 Tage Bewilligung", "", 0, 12, false),
    ROW(gbArbSchuleInst, "QGroupBox", nullptr, 20, 477, 1010, 267, "Arbeitgeber / Schule / Institut", "", 0, 12, true),
    ROW(lbl_b_stellenantritt_b1, "QLabel", "gbArbSchuleInst", 40, 654, 330, 20, "Zeitpunkt des Stellenantritts", "", 0, 12, false),
    ROW(GroupBox1, "QGroupBox", "gbArbSchuleInst", 29, 497, 981, 122, "", "", 0, 12, false),
    ROW(pdArbGeberSet, "QPushButton", "GroupBox1", 813, 517, 175, 22, "als Standardwerte speichern", "", 0, 10, false),
    ROW(pdArbGeberGet, "QPushButton", "GroupBox1", 813, 542, 175, 22, "Standardwerte einfügen", "", 0, 10, false),
    ROW(lbl_b_email, "QLabel", "GroupBox1", 38, 590, 119, 20, "E-Mail-Adresse", "", 0, 12, false),
    ROW(fld_b_email, "QLineEdit", "GroupBox1", 197, 588, 264, 22, "", "", 50, 12, false),
    ROW(gbEu2, "QGroupBox", "gbArbSchuleInst", 29, 684, 981, 49, "", "", 0, 12, false),
    ROW(rbLohnProMt, "QRadioButton", "gbEu2", 436, 700, 15, 20, " ", "", 0, 12, false),
    ROW(rbLohnProH, "QRadioButton", "gbEu2", 323, 700, 15, 20, " ", "", 0, 12, false),
    ROW(fld_b_lohn, "QLineEdit", "gbEu2", 168, 701, 106, 22, "", "", 32767, 12, false),
    ROW(lbl_b_lohn, "QLabel", "gbEu2", 39, 700, 100, 20, "Brutto-Lohn", "", 0, 12, false),
    ROW(lbl_b_lohn_pro_h, "QLabel", "gbEu2", 347, 701, 77, 20, "Pro Stunde", "", 0, 12, false),
    ROW(lbl_b_lohn_pro_m, "QLabel", "gbEu2", 460, 701, 65, 20, "Pro Monat", "", 0, 12, false),
    ROW(fld_b_plz_ort, "QLineEdit", "gbArbSchuleInst", 550, 564, 235, 22, "", "", 50, 12, false),
    ROW(lbl_b_plz_ort, "QLabel", "gbArbSchuleInst", 469, 566, 71, 20, "PLZ/Ort", "", 0, 12, false),
    ROW(fld_b_adresse, "QLineEdit", "gbArbSchuleInst", 197, 564, 264, 22, "", "", 50, 12, false),
    ROW(lbl_b_adresse, "QLabel", "gbArbSchuleInst", 38, 566, 155, 20, "Strasse/Hausnummer", "", 0, 12, false),
    ROW(fld_b_name, "QLineEdit", "gbArbSchuleInst", 197, 516, 588, 22, "", "", 100, 12, false),
    ROW(lbl_b_name, "QLabel", "gbArbSchuleInst", 38, 517, 155, 20, "Name des Betriebes", "", 0, 12, false),
    ROW(fld_b_person, "QLineEdit", "gbArbSchuleInst", 197, 540, 264, 22, "", "", 100, 12, false),
    ROW(lbl_b_person, "QLabel", "gbArbSchuleInst", 38, 541, 152, 20, "Verantwortliche Person", "", 0, 12, false),
    ROW(fld_b_tel, "QLineEdit", "gbArbSchuleInst", 550, 540, 235, 22, "", "", 50, 12, false),
    ROW(lbl_b_tel, "QLabel", "gbArbSchuleInst", 469, 539, 63, 20, "Telefon", "", 0, 12, false),
    ROW(fld_b_taeatigkeit, "QLineEdit", "gbArbSchuleInst", 253, 626, 310, 22, "", "", 50, 12, false),
    ROW(lbl_b_taeatigkeit, "QLabel", "gbArbSchuleInst", 38, 627, 209, 20, "Tätigkeit des/r Arbeitnehmers/in", "", 0, 12, false),
    ROW(fld_b_wochen_h, "QLineEdit", "gbArbSchuleInst", 708, 628, 77, 22, "", "", 32767, 12, false),
    ROW(lbl_b_wochen_h, "QLabel", "gbArbSchuleInst", 586, 627, 113, 20, "Wochenstunden", "", 0, 12, false),
    ROW(fld_b_stellenantritt_b1, "QLineEdit", "gbArbSchuleInst", 253, 651, 173, 22, "", "99.99.9999", 10, 12, false),
    ROW(lbl_b_stelle_jahr_a1, "QLabel", "gbArbSchuleInst", 698, 654, 168, 20, "Ganzjahresstelle", "", 0, 12, false),
    ROW(rbStelleSaisonA1, "QRadioButton", "gbArbSchuleInst", 473, 650, 15, 25, " ", "", 0, 12, false),
    ROW(lbl_b_stelle_saison_a1, "QLabel", "gbArbSchuleInst", 497, 654, 163, 20, "Saisonstelle", "", 0, 12, false),
    ROW(rbStelleSchuelerA1, "QRadioButton", "gbArbSchuleInst", 878, 655, 15, 20, " ", "", 0, 12, false),
    ROW(rbStelleJahrA1, "QRadioButton", "gbArbSchuleInst", 671, 655, 15, 20, " ", "", 0, 12, false),
    ROW(pbExit, "QPushButton", nullptr, 950, 757, 80, 22, "Beenden", "", 0, 12, false),
    ROW(lbl_b_stelle_schueler_a1, "QLabel", nullptr, 904, 654, 123, 20, "SchülerIn / StudentIn", "", 0, 12, false),
};
#undef ROW

// One event that a control must answer. The expected handler name is the two strings joined by an
// underscore, for example fld_a_name and GotFocus giving "fld_a_name_GotFocus".
struct ExpectedBinding {
    const char *control;
    // One of Action, TextChange, GotFocus, Change or TextChanged. Line edits use TextChange and
    // combo boxes TextChanged; binding() picks the way to raise the event from this string, so a
    // new kind needs a branch there, or its rows fail because no handler is found.
    const char *event;
};

// Used twice: binding() raises each entry by itself, and tabKeyWalksTheWindow filters the GotFocus
// entries to learn which handlers a walk must raise. Some line edits, such as the date fields, are
// listed with TextChange alone. The table's size is pinned to 74 in binding_data, and its GotFocus
// entries to 21 in the walk.
const ExpectedBinding kBindings[] = {
    {"pbSave", "Action"},
    {"pbDelete", "Action"},
    {"pbPrint", "Action"},
    {"fld_a_name", "TextChange"},
    {"fld_a_name", "GotFocus"},
    {"fld_a_vname", "TextChange"},
    {"fld_a_vname", "GotFocus"},
    {"fld_a_adresse", "TextChange"},
    {"fld_a_adresse", "GotFocus"},
    {"fld_a_plz_ort", "TextChange"},
    {"fld_a_plz_ort", "GotFocus"},
    {"fld_a_gebdat", "TextChange"},
    {"fld_a_zar_zemis", "TextChange"},
    {"fld_a_staat", "TextChange"},
    {"fld_a_staat", "GotFocus"},
    {"fld_a_name_v", "TextChange"},
    {"fld_a_name_v", "GotFocus"},
    {"fld_a_vname_v", "TextChange"},
    {"fld_a_vname_v", "GotFocus"},
    {"fld_a_vname_m", "TextChange"},
    {"fld_a_vname_m", "GotFocus"},
    {"fld_a_gebland", "TextChange"},
    {"fld_a_gebland", "GotFocus"},
    {"fld_a_name_m", "TextChange"},
    {"fld_a_name_m", "GotFocus"},
    {"fld_a_gebort", "TextChange"},
    {"fld_a_gebort", "GotFocus"},
    {"rbVorstrafeNein", "Action"},
    {"rbVorstrafeJa", "Action"},
    {"fld_a_einreise_dat", "TextChange"},
    {"cbZivilstand", "Change"},
    {"cbZivilstand", "TextChanged"},
    {"cbKonfession", "Change"},
    {"cbKonfession", "TextChanged"},
    {"cbSex", "Change"},
    {"cbSex", "TextChanged"},
    {"fld_a_email", "TextChange"},
    {"fld_a_email", "GotFocus"},
    {"cbBewType", "Change"},
    {"cbBewType", "TextChanged"},
    {"fld_a_kkasse", "TextChange"},
    {"fld_a_kkasse", "GotFocus"},
    {"fld_a_dauer_von", "TextChange"},
    {"fld_a_dauer_bis", "TextChange"},
    {"cbDauerUnbeschr", "Action"},
    {"fld_a_bew_andere", "TextChange"},
    {"fld_a_bew_andere", "GotFocus"},
    {"fld_a_visum", "TextChange"},
    {"fld_a_visum", "GotFocus"},
    {"cbDauer120", "Action"},
    {"pdArbGeberSet", "Action"},
    {"pdArbGeberGet", "Action"},
    {"fld_b_email", "TextChange"},
    {"fld_b_email", "GotFocus"},
    {"rbLohnProMt", "Action"},
    {"rbLohnProH", "Action"},
    {"fld_b_lohn", "TextChange"},
    {"fld_b_plz_ort", "TextChange"},
    {"fld_b_plz_ort", "GotFocus"},
    {"fld_b_adresse", "TextChange"},
    {"fld_b_adresse", "GotFocus"},
    {"fld_b_name", "TextChange"},
    {"fld_b_name", "GotFocus"},
    {"fld_b_person", "TextChange"},
    {"fld_b_person", "GotFocus"},
    {"fld_b_tel", "TextChange"},
    {"fld_b_taeatigkeit", "TextChange"},
    {"fld_b_taeatigkeit", "GotFocus"},
    {"fld_b_wochen_h", "TextChange"},
    {"fld_b_stellenantritt_b1", "TextChange"},
    {"rbStelleSaisonA1", "Action"},
    {"rbStelleSchuelerA1", "Action"},
    {"rbStelleJahrA1", "Action"},
    {"pbExit", "Action"},
};

// The focusable controls in the order the Tab key visits them.
const char *const kTabOrder[] = {
    "fld_a_name", "fld_a_vname", "fld_a_gebdat", "fld_a_staat", "fld_a_gebort", "fld_a_gebland",
    "fld_a_name_m", "fld_a_vname_m", "fld_a_name_v", "fld_a_vname_v", "fld_a_adresse", "fld_a_plz_ort",
    "fld_a_zar_zemis", "fld_a_einreise_dat", "cbSex", "cbKonfession", "rbVorstrafeJa", "rbVorstrafeNein",
    "cbZivilstand", "fld_a_email",
    "cbBewType", "fld_a_kkasse", "fld_a_dauer_von", "fld_a_dauer_bis", "cbDauerUnbeschr", "cbDauer120",
    "fld_a_bew_andere", "fld_a_visum",
    "fld_b_name", "fld_b_person", "fld_b_tel", "fld_b_adresse", "fld_b_plz_ort", "fld_b_taeatigkeit",
    "fld_b_wochen_h", "fld_b_stellenantritt_b1", "rbStelleSaisonA1", "fld_b_lohn", "rbLohnProH", "rbLohnProMt",
    "pdArbGeberSet", "pdArbGeberGet", "fld_b_email", "rbStelleSchuelerA1", "rbStelleJahrA1",
    "pbSave", "pbDelete", "pbPrint", "pbExit",
};

// Gives the text a control shows, whichever class it has, so control() can compare captions with
// one line. The classes tested do not derive from one another, so the order of the casts does not
// matter. Other widgets give an empty string.
QString captionOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    // QAbstractButton covers push buttons, check boxes and radio buttons alike.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    // Goes through fieldText() rather than text(), since an empty date field would otherwise read
    // ".." and not match the empty caption in the table.
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return frmGesDetail::fieldText(field);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    return QString();
}

// One handlerCalled signal as recorded by binding(): the handler's name and the object name of the
// widget passed along with it.
struct Call {
    QString handler;
    QString control;
};

} // namespace

// The database and the application object are set up once and shared by the tests, while every
// test builds its own window, so no control state passes from one to the next. QtTest pairs slots
// by name: a slot ending in _data fills the rows for the slot without that ending, so the two must
// be renamed together.
class TestApplicantLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void windowSettings();
    void everyControlOnce();
    void control_data();
    void control();
    void controlsUsableWhereTheyStand();
    void tabKeyGoesRoundTheWindow_data();
    void tabKeyGoesRoundTheWindow();
    void tabKeyWalksTheWindow();
    void binding_data();
    void binding();
    void radioButtonSwitchedOffRaisesNothing();
    void radioGroupsAreIndependent();
    void comboBoxesKeepTypedTextOutOfTheList();
    void maskedFieldReadsEmptyWhenNothingTyped();
    void fieldsRefuseTooLongInput();
    void closePathsAskOnce_data();
    void closePathsAskOnce();
    void modalRunEndsThroughTheQuestion();
    void switchOffLeavesTheGroupEmpty();

private:
    // Held as a member because the application is started on this database's path and goes on
    // using it after initTestCase returns.
    std::unique_ptr<testing::TempDatabase> mDatabase;
    // Created before the application is started and kept until the test object is destroyed, so it
    // is in place for the whole run.
    std::unique_ptr<testing::RecordingMessages> mMessages;
};

void TestApplicantLayout::initTestCase()
{
    // The handlers may reach the database; give them a real one.
    mDatabase = std::make_unique<testing::TempDatabase>();
    // A failed check in initTestCase makes QtTest skip the test functions, so a missing database
    // shows up here once and not as a string of later failures. The path is used only after this
    // check.
    QVERIFY(mDatabase->isValid());
    mMessages = std::make_unique<testing::RecordingMessages>();
    testing::startWith(*AppInstance(), mDatabase->path());
    // Confirms that the start really left the application with a database object, which handlers
    // reached through the window may use.
    QVERIFY(AppInstance()->mDB);
}

// QtTest runs this before each test function and again before each data row. The values are global
// to the application, and tabKeyGoesRoundTheWindow overwrites the form type, so without the reset
// a result could depend on which test ran before.
void TestApplicantLayout::init()
{
    AppInstance()->gGdGesuchType = QStringLiteral("B1");
    AppInstance()->gGesStatus = QStringLiteral("New");
}

void TestApplicantLayout::windowSettings()
{
    LaidOutWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("  Gesuch - Detail"));
    // Size, minimum and maximum are equal, which makes the window fixed in size; the missing
    // maximize button and size grip checked below go with that.
    QCOMPARE(window.size(), QSize(1066, 791));
    QCOMPARE(window.minimumSize(), QSize(1066, 791));
    QCOMPARE(window.maximumSize(), QSize(1066, 791));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.windowModality(), Qt::WindowModal);
    QVERIFY(!window.isSizeGripEnabled());
}

// Compares the sorted names of the table with the sorted names found in the window. Because
// duplicates stay in both lists, the comparison catches a missing control, an extra one and a name
// given twice.
void TestApplicantLayout::everyControlOnce()
{
    LaidOutWindow window;
    QStringList expected;
    for (const ExpectedControl &control : kControls)
        expected << QString::fromLatin1(control.name);
    QStringList found;
    // The search goes down through the group boxes, so nested controls are found as well. The
    // window itself is not among its own children.
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // Leaves out the helper widgets that Qt creates inside its own controls, which have no
        // name or one beginning with "qt_".
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            found << name;
    }
    // Without this fixed count, a control dropped from both the window and the table would go
    // unnoticed.
    QCOMPARE(expected.size(), 95);
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void TestApplicantLayout::control_data()
{
    // The rows carry an index into kControls rather than the struct, which would first have to be
    // registered as a meta type to travel through QFETCH.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kControls)); ++i)
        QTest::newRow(kControls[i].name) << i;
}

// Checks one control in a fresh window that is not shown. The general properties come first, then
// those that apply to the widget's class; the casts that do not match yield null and skip their
// block.
void TestApplicantLayout::control()
{
    QFETCH(int, row);
    const ExpectedControl &expected = kControls[row];
    LaidOutWindow window;

    // Found by object name, independently of the accessor, so that the next comparison proves that
    // accessor and name lead to the same widget.
    QWidget *widget = window.findChild<QWidget *>(QLatin1String(expected.name));
    QVERIFY(widget);
    QCOMPARE(expected.accessor(window), widget);
    QCOMPARE(expected.accessor(window), widget); // the same object each time
    // Compares the exact class name from the meta-object, so a subclass with its own Q_OBJECT
    // would not pass for the listed class.
    QCOMPARE(widget->metaObject()->className(), expected.className);
    QCOMPARE(widget->parentWidget()->objectName(),
             expected.parent ? QString::fromLatin1(expected.parent) : QStringLiteral("frmGesDetail"));
    // mapTo() adds up the offsets through the nested parents, giving the window coordinates used
    // in the table. For pdArbGeberSet that passes through GroupBox1 and gbArbSchuleInst.
    QCOMPARE(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()), expected.windowRect);
    QCOMPARE(captionOf(widget), QString::fromUtf8(expected.caption));
    // The window font (the letters of none of its captions need setting closer).
    QCOMPARE(widget->font().family(), toolkit::windowFont(expected.fontPixelSize).family());
    QCOMPARE(widget->font().pixelSize(), expected.fontPixelSize);
    QCOMPARE(widget->font().bold(), expected.bold);
    QVERIFY(!widget->font().italic());
    QVERIFY(!widget->font().underline());
    // isVisible() would be false here, because the window has not been shown. isVisibleTo() asks
    // whether the control would appear once the window does, so it fails just for controls hidden
    // explicitly.
    QVERIFY(widget->isVisibleTo(&window));
    QVERIFY(widget->isEnabled());
    QVERIFY(widget->toolTip().isEmpty());

    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        const QString mask = QString::fromLatin1(expected.mask);
        // inputMask() can return the mask followed by a semicolon and the blank character; the
        // part before the semicolon is what the table lists.
        QCOMPARE(field->inputMask().section(QLatin1Char(';'), 0, 0), mask);
        QCOMPARE(field->maxLength(), expected.maxLength);
        QCOMPARE(frmGesDetail::fieldText(field), QString());
        QVERIFY(!field->isReadOnly());
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
        QVERIFY(field->placeholderText().isEmpty());
        QVERIFY(field->hasFrame());
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x00));
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(!label->wordWrap());
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // The lists are still empty at this stage. Free text is allowed, but Qt must neither add
        // it to the list nor complete it, and an editable combo box does both by default, so the
        // insert policy and the completer are checked as well.
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->count(), 0);
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(!combo->completer());
    }
    // No radio button or check box is preselected, so "not answered" stays distinct from either
    // answer. Push buttons pass too, since they are not checkable by default.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QVERIFY(!button->isChecked());
    if (auto *push = qobject_cast<QPushButton *>(widget)) {
        // Qt makes push buttons in a dialog autoDefault unless told otherwise, and then Enter
        // pressed in a field would click one of them. Both properties have to be off to prevent
        // that.
        QVERIFY(!push->isDefault());
        QVERIFY(!push->autoDefault());
    }
}

// Every control that the user works with is on top where it stands: the
// frames and labels that reach under a field do not cover it.
void TestApplicantLayout::controlsUsableWhereTheyStand()
{
    LaidOutWindow window;
    window.show();
    // childAt() skips hidden widgets, so the window has to be on screen before positions are
    // probed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const ExpectedControl &expected : kControls) {
        QWidget *widget = expected.accessor(window);
        // The centre of a group box may well be covered by one of its own children, which is no
        // fault, so frames are not probed.
        if (qobject_cast<QGroupBox *>(widget))
            continue;
        // childAt() returns the innermost widget, which for an editable combo box is its inner
        // line edit: the centre of cbSex, at 293,243, hits that and not the box. Climbing the
        // parents reaches the control itself. If another control lies on top, the climb runs past
        // the window to null and the check fails.
        QWidget *hit = window.childAt(expected.windowRect.center());
        while (hit && hit != widget)
            hit = hit->parentWidget();
        QVERIFY2(hit == widget, expected.name);
    }
}

void TestApplicantLayout::tabKeyGoesRoundTheWindow_data()
{
    // The type is the form type to open, switchedOn the radio buttons to click before the walk,
    // and leftOut the names from kTabOrder that this form type hides. kTabOrder has 49 names, so
    // A1 with its 8 hidden controls leaves 41 stops and B1 with its 4 leaves 45.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("switchedOn");
    QTest::addColumn<QStringList>("leftOut");
    // The health insurer is asked only for the medical-treatment permit.
    const QStringList a1Hidden = {"fld_a_kkasse", "fld_a_bew_andere", "fld_a_visum", "rbVorstrafeJa",
                                  "rbVorstrafeNein", "fld_b_lohn", "rbLohnProH", "rbLohnProMt"};
    const QStringList b1Hidden = {"fld_a_kkasse", "rbStelleSaisonA1", "rbStelleSchuelerA1", "rbStelleJahrA1"};
    QTest::newRow("A1") << "A1" << QStringList() << a1Hidden;
    QTest::newRow("B1") << "B1" << QStringList() << b1Hidden;
    // A radio button switched on still leaves its sisters Tab stops.
    QTest::newRow("A1 answered") << "A1" << QStringList{"rbStelleSchuelerA1"} << a1Hidden;
    // The buttons to switch on must be visible for the form type, so the B1 row uses the groups
    // that A1 hides, and the A1 row uses the one that B1 hides.
    QTest::newRow("B1 answered") << "B1" << QStringList{"rbVorstrafeNein", "rbLohnProH"} << b1Hidden;
}

// Tab and Shift+Tab go round the window opened for a new application by the
// tab indexes, passing over what the form type hides, and come back to the
// first field.
void TestApplicantLayout::tabKeyGoesRoundTheWindow()
{
    QFETCH(QString, type);
    QFETCH(QStringList, switchedOn);
    QFETCH(QStringList, leftOut);
    // Replaces the B1 set by init(), and has to come before the window is built and opened so that
    // the form type is in place when controls are hidden.
    AppInstance()->gGdGesuchType = type;
    frmGesDetail window;
    window.fctEditGesuch(QString(), QStringLiteral("0"), QStringLiteral("New"));
    window.show();
    // Focus moves by keyboard only in the active window, so the walk must wait until activation
    // has really happened.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A real click, as the user would make it. The point 5,10 lies inside even the narrow radio
    // buttons, which are 15 pixels wide, and near the left edge where the round mark is drawn.
    for (const QString &name : switchedOn)
        QTest::mouseClick(window.findChild<QRadioButton *>(name), Qt::LeftButton, {}, QPoint(5, 10));

    QStringList byTabIndex;
    for (const char *name : kTabOrder)
        byTabIndex << QString::fromLatin1(name);
    // Removing the hidden names keeps the remaining order, so kTabOrder is the one place where the
    // tab order is written down for both tab tests.
    const QStringList order = testing::without(byTabIndex, leftOut);
    const testing::TabRound walked = testing::walkTabRound(&window, order.first(), order.size());
    const testing::TabRound expected = testing::expectedRound(order);
    QCOMPARE(walked.forward, expected.forward);
    QCOMPARE(walked.backward, expected.backward);
    // Walking round in both directions must not change an answer: the buttons clicked before the
    // walk are still on after it.
    for (const QString &name : switchedOn)
        QVERIFY(window.findChild<QRadioButton *>(name)->isChecked());
}

// Walks the full kTabOrder in the window as constructed, with nothing hidden, and records which
// focus handlers run on the way. It ends at the last control, while tabKeyGoesRoundTheWindow
// covers the wrap back to the start and the backward direction.
void TestApplicantLayout::tabKeyWalksTheWindow()
{
    LaidOutWindow window;
    QStringList focusHandlers;
    // Connected before the window is shown, because activating it may already put the focus in the
    // first field. Setting the focus again would then raise no new event, and a later connection
    // could miss that first handler.
    connect(&window, &frmGesDetail::handlerCalled, this, [&](const QString &handler, QWidget *) {
        if (handler.endsWith(QLatin1String("_GotFocus")))
            focusHandlers << handler;
    });
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.fld_a_name()->setFocus(Qt::OtherFocusReason);
    QStringList visited;
    visited << testing::focusedControl(&window);
    // Starts at 1 because the first field was recorded before the loop, so 49 names need 48 key
    // presses.
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i) {
        // The key goes to whatever widget holds the focus at that moment, not to the one the table
        // expects, so a wrong step shows up in the visited list and the walk carries on from
        // there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << testing::focusedControl(&window);
    }
    QStringList expected;
    QStringList expectedFocusHandlers;
    for (const char *name : kTabOrder) {
        expected << QString::fromLatin1(name);
        // kBindings is not in tab order, so the expected handlers are gathered by going through
        // kTabOrder and looking up each name. The later comparison thus checks the order of the
        // calls as well as their number.
        for (const ExpectedBinding &binding : kBindings) {
            if (qstrcmp(binding.control, name) == 0 && qstrcmp(binding.event, "GotFocus") == 0)
                expectedFocusHandlers << QString::fromLatin1(name) + QLatin1String("_GotFocus");
        }
    }
    QCOMPARE(visited, expected);
    // Each field with a GotFocus handler raised it once as the focus came.
    QCOMPARE(expectedFocusHandlers.size(), 21);
    QCOMPARE(focusHandlers, expectedFocusHandlers);
}

void TestApplicantLayout::binding_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("event");
    // Fails the data function before a row is added if an entry was lost from or added to
    // kBindings without changing the count.
    QCOMPARE(int(std::size(kBindings)), 74);
    for (const ExpectedBinding &binding : kBindings) {
        const QString handler = QString::fromLatin1(binding.control) + QLatin1Char('_') + QLatin1String(binding.event);
        QTest::newRow(qPrintable(handler)) << QString::fromLatin1(binding.control)
                                           << QString::fromLatin1(binding.event);
    }
}

// Raising each event runs the handler named after the control and the
// event, with the control as its argument.
void TestApplicantLayout::binding()
{
    QFETCH(QString, control);
    QFETCH(QString, event);
    LaidOutWindow window;
    // A handler that reaches the close question is refused, so the window stays open while the
    // results are checked.
    window.keepOpen = true;
    QWidget *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);

    // The two lists run in parallel: sources[i] is the widget of calls[i]. The name makes failures
    // readable, and the pointer proves that the very widget was passed. They must be filled and
    // cleared together.
    QList<Call> calls;
    QList<QWidget *> sources;
    // Sender and receiver live in the same thread, so the lambda runs directly, and the calls are
    // complete as soon as the triggering statement returns.
    connect(&window, &frmGesDetail::handlerCalled, this, [&](const QString &handler, QWidget *source) {
        calls << Call{handler, source->objectName()};
        sources << source;
    });

    // Radio buttons and check boxes start unchecked, so setChecked(true) is a real change and
    // gives a signal. A push button has no state to change and is clicked.
    if (event == QLatin1String("Action")) {
        if (auto *radio = qobject_cast<QRadioButton *>(widget))
            radio->setChecked(true);
        else if (auto *check = qobject_cast<QCheckBox *>(widget))
            check->setChecked(true);
        else
            qobject_cast<QPushButton *>(widget)->click();
    } else if (event == QLatin1String("TextChange")) {
        // Eight digits suit both kinds of field: a plain one takes them as they are, and a date
        // mask spreads them to 01.01.2000. Either way the text differs from the empty start, so a
        // change is signalled.
        qobject_cast<QLineEdit *>(widget)->setText(QStringLiteral("01012000"));
    } else if (event == QLatin1String("GotFocus")) {
        // Sending the event directly spares showing and activating the window, which real focus
        // would need. Real focus changes are covered by tabKeyWalksTheWindow.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(widget, &focusIn);
    } else if (event == QLatin1String("Change")) {
        auto *combo = qobject_cast<QComboBox *>(widget);
        // Adding items to an empty combo box already moves its index from -1 to 0 and may call the
        // handlers. Those calls are dropped, so that what counts is the deliberate change from 0
        // to 1.
        combo->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        calls.clear();
        sources.clear();
        combo->setCurrentIndex(1);
    } else if (event == QLatin1String("TextChanged")) {
        // Changes the edit text without choosing an entry, which is how typed free text reaches
        // the box.
        qobject_cast<QComboBox *>(widget)->setEditText(QStringLiteral("frei"));
    }

    const QString handler = control + QLatin1Char('_') + event;
    bool found = false;
    // One action may run several handlers, so the loop looks for the expected one among them and
    // does not require it to be the sole call. At least one match must remain by the end.
    for (int i = 0; i < calls.size(); ++i) {
        if (calls[i].handler == handler) {
            QCOMPARE(calls[i].control, control);
            QCOMPARE(sources[i], widget);
            found = true;
        }
        // What this control raised goes to this control's handlers only.
        if (calls[i].control == control)
            QVERIFY2(calls[i].handler.startsWith(control + QLatin1Char('_')), qPrintable(calls[i].handler));
    }
    QVERIFY2(found, qPrintable(handler));

    if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        // A check box acts on unticking as well.
        calls.clear();
        // The box was ticked by the Action branch above, so this is a change again. The handler
        // must run a second time, unlike that of a radio button that is switched off.
        check->setChecked(false);
        QVERIFY(std::any_of(calls.cbegin(), calls.cend(), [&](const Call &c) { return c.handler == handler; }));
    }
}

void TestApplicantLayout::radioButtonSwitchedOffRaisesNothing()
{
    LaidOutWindow window;
    // Done before connecting, so that the Action this raises for rbVorstrafeJa is not recorded and
    // cannot spoil the last check.
    window.rbVorstrafeJa()->setChecked(true);
    QStringList handlers;
    connect(&window, &frmGesDetail::handlerCalled, this,
            [&](const QString &handler, QWidget *) { handlers << handler; });
    window.rbVorstrafeNein()->setChecked(true); // switches rbVorstrafeJa off
    QVERIFY(!window.rbVorstrafeJa()->isChecked());
    QVERIFY(handlers.contains(QStringLiteral("rbVorstrafeNein_Action")));
    QVERIFY(!handlers.contains(QStringLiteral("rbVorstrafeJa_Action")));
}

// Answers one button in each of the three groups and then changes the groups in turn. Each change
// must clear the earlier choice in its own group, and the closing checks show that no change
// reached into another group.
void TestApplicantLayout::radioGroupsAreIndependent()
{
    LaidOutWindow window;
    window.rbVorstrafeJa()->setChecked(true);
    window.rbLohnProH()->setChecked(true);
    window.rbStelleJahrA1()->setChecked(true);

    window.rbLohnProMt()->setChecked(true);
    QVERIFY(!window.rbLohnProH()->isChecked());
    window.rbStelleSaisonA1()->setChecked(true);
    QVERIFY(!window.rbStelleJahrA1()->isChecked());
    window.rbStelleSchuelerA1()->setChecked(true);
    QVERIFY(!window.rbStelleSaisonA1()->isChecked());
    window.rbVorstrafeNein()->setChecked(true);
    QVERIFY(!window.rbVorstrafeJa()->isChecked());

    // Read after the last change, so a group that was cleared by a later click elsewhere would be
    // caught here.
    QVERIFY(window.rbLohnProMt()->isChecked());
    QVERIFY(window.rbStelleSchuelerA1()->isChecked());
    QVERIFY(window.rbVorstrafeNein()->isChecked());
}

void TestApplicantLayout::comboBoxesKeepTypedTextOutOfTheList()
{
    LaidOutWindow window;
    QComboBox *combo = window.cbSex();
    combo->addItems({QStringLiteral("männlich"), QStringLiteral("weiblich")});
    // Adding the items selected the first one. Going back to -1 empties the edit text, so the
    // typed word does not get attached to "männlich".
    combo->setCurrentIndex(-1);
    combo->setFocus();
    QTest::keyClicks(combo, QStringLiteral("unbekannt"));
    // Return is the moment when an editable combo box with Qt's default policy would add the typed
    // text as a new entry. The count must stay 2 while the text itself is kept.
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("unbekannt"));
}

void TestApplicantLayout::maskedFieldReadsEmptyWhenNothingTyped()
{
    LaidOutWindow window;
    QLineEdit *date = window.fld_a_gebdat();
    QCOMPARE(date->text(), QStringLiteral("..")); // what Qt itself gives
    // fieldText() turns the bare separators of an untouched mask into an empty string, so callers
    // can test for emptiness without knowing the mask.
    QCOMPARE(frmGesDetail::fieldText(date), QString());

    date->setText(QStringLiteral("24.12.1990"));
    QCOMPARE(frmGesDetail::fieldText(date), QStringLiteral("24.12.1990"));
    date->clear();
    QCOMPARE(frmGesDetail::fieldText(date), QString());

    date->setFocus();
    // Puts the cursor at the start, so the keys fill the mask from its first place.
    date->home(false);
    // The mask takes digits only, so the x is dropped and 3 and 1 fill the day. A partly filled
    // date keeps its separators and reads "31..", not as empty.
    QTest::keyClicks(date, QStringLiteral("3x1"));
    QCOMPARE(frmGesDetail::fieldText(date), QStringLiteral("31.."));

    // A field without a mask reads as it is, points and all.
    window.fld_a_name()->setText(QStringLiteral(".."));
    // Shows that fieldText() goes by the mask and not by the text: the same two points that mean
    // "empty" in a date field are real content here.
    QCOMPARE(frmGesDetail::fieldText(window.fld_a_name()), QStringLiteral(".."));
}

void TestApplicantLayout::fieldsRefuseTooLongInput()
{
    LaidOutWindow window;
    // 120 characters lie above the limits of 50 and 100 and far below 32767, so one text shows
    // both the cut in limited fields and the full intake in unlimited ones.
    const QString longText(120, QLatin1Char('a'));
    struct Case {
        QLineEdit *field;
        int keeps;
    };
    for (const Case &c : {Case{window.fld_a_name(), 50}, Case{window.fld_a_visum(), 50},
                          Case{window.fld_b_name(), 100}, Case{window.fld_b_person(), 100},
                          Case{window.fld_b_tel(), 50}, Case{window.fld_b_lohn(), 120},
                          Case{window.fld_b_wochen_h(), 120}}) {
        c.field->setFocus();
        QTest::keyClicks(c.field, longText);
        // The surplus key presses are ignored, so a field with a limit of 50 holds the first 50
        // characters. The two fields without a limit, fld_b_lohn and fld_b_wochen_h, keep the full
        // 120.
        QCOMPARE(c.field->text().size(), c.keeps);
    }
    for (QLineEdit *date : {window.fld_a_gebdat(), window.fld_a_einreise_dat(), window.fld_a_dauer_von(),
                            window.fld_a_dauer_bis(), window.fld_b_stellenantritt_b1()}) {
        date->setFocus();
        date->home(false);
        // Ten digits for a mask with eight places: the cursor skips the points, 01022003 becomes
        // 01.02.2003, and the final 99 finds no room.
        QTest::keyClicks(date, QStringLiteral("0102200399"));
        QCOMPARE(date->text(), QStringLiteral("01.02.2003"));
    }
}

void TestApplicantLayout::closePathsAskOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("keepOpen");
    // Says whether the path must reach the close question at all. Three paths, each with both
    // answers, give six rows.
    QTest::addColumn<bool>("asks");
    // Escape is no close request: the window has no cancel button.
    for (const char *path : {"close", "escape", "reject"}) {
        const bool asks = QLatin1String(path) != QLatin1String("escape");
        QTest::newRow(qPrintable(QStringLiteral("%1, kept open").arg(QLatin1String(path))))
            << QString::fromLatin1(path) << true << asks;
        QTest::newRow(qPrintable(QStringLiteral("%1, closed").arg(QLatin1String(path))))
            << QString::fromLatin1(path) << false << asks;
    }
}

// Guards against asking twice: QDialog's own close handling calls reject(), so a window that asked
// in both places would put the question two times for one close. QDialog also turns Escape into
// reject(), which this window must not do.
void TestApplicantLayout::closePathsAskOnce()
{
    QFETCH(QString, path);
    QFETCH(bool, keepOpen);
    QFETCH(bool, asks);
    LaidOutWindow window;
    window.keepOpen = keepOpen;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Counts the finished signal, which QDialog sends when it really ends, so a refused close must
    // leave the count at 0.
    QSignalSpy finished(&window, &QDialog::finished);

    if (path == QLatin1String("close"))
        window.close();
    else if (path == QLatin1String("escape"))
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        window.reject();

    QCOMPARE(window.closeQuestions, asks ? 1 : 0);
    // The window stays if the answer was to keep it open or if nothing was asked. For "escape,
    // closed" keepOpen is false, yet the window must remain visible and finished must not fire;
    // for "close, closed" there is one question, the window is gone and finished fired once.
    QCOMPARE(window.isVisible(), keepOpen || !asks);
    QCOMPARE(finished.size(), keepOpen || !asks ? 0 : 1);
}

// The list window runs the window with exec(); its close box ends the run
// only once the question lets it.
void TestApplicantLayout::modalRunEndsThroughTheQuestion()
{
    LaidOutWindow window;
    window.keepOpen = true;
    int attempts = 0;
    // Captured by reference so that the function can schedule itself again. The variable stays
    // alive until exec() returns, and no further call is scheduled once the window has closed.
    std::function<void()> tryClose = [&] {
        ++attempts;
        // On the first attempt 1 < 2 sets keepOpen, the close is refused, and the still visible
        // window leads to another try. On the second, 2 < 2 is false, the close goes through and
        // exec() returns.
        window.keepOpen = attempts < 2; // the first close is refused
        window.close();
        if (window.isVisible())
            QTimer::singleShot(0, &window, tryClose);
    };
    // Has to be queued before exec(), which blocks until the window ends; the timer then fires
    // inside its event loop.
    QTimer::singleShot(0, &window, tryClose);
    QCOMPARE(window.exec(), int(QDialog::Rejected));
    QCOMPARE(attempts, 2);
    // One question for each attempt: the refused close must not leave anything behind that asks
    // again or skips the next question.
    QCOMPARE(window.closeQuestions, 2);
}

void TestApplicantLayout::switchOffLeavesTheGroupEmpty()
{
    LaidOutWindow window;
    QStringList handlers;
    window.rbStelleSaisonA1()->setChecked(true);
    connect(&window, &frmGesDetail::handlerCalled, this,
            [&](const QString &handler, QWidget *) { handlers << handler; });
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so emptying a
    // group needs this helper. It must do so without choosing a sister button and without running
    // a handler.
    frmGesDetail::switchOff(window.rbStelleSaisonA1());
    QVERIFY(!window.rbStelleSaisonA1()->isChecked());
    QVERIFY(!window.rbStelleJahrA1()->isChecked());
    QVERIFY(!window.rbStelleSchuelerA1()->isChecked());
    QVERIFY(handlers.isEmpty());
    // The group still excludes afterwards.
    window.rbStelleJahrA1()->setChecked(true);
    // The helper must leave the exclusion working: switching on this button has to clear
    // rbStelleJahrA1, checked just before. If the group stayed non-exclusive, both would be on.
    window.rbStelleSchuelerA1()->setChecked(true);
    QVERIFY(!window.rbStelleJahrA1()->isChecked());
}

// The moc file included after this line holds the meta-object code for the test class. Because the
// class is declared with Q_OBJECT in this source file and not in a header, the include is needed
// for the program to link.
TALVO_TEST_MAIN(TestApplicantLayout)
#include "test_applicant_layout.moc"

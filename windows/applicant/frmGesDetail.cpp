// The applicant window's controls: the window's own settings, the property
// block of each of its 95 controls, the creation steps, the event bindings,
// the tab order and the control accessors.

#include "frmGesDetail.h"

#include "windows/common/FieldRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>


namespace gesdetail {

using toolkit::Binding;
using toolkit::ControlBlock;
using toolkit::Kind;

namespace {

// In a Qt input mask 9 demands a digit, and the points are fixed separators that the caret skips,
// so eight keys fill ten places: 31122027 becomes 31.12.2027. The mask checks digits, not the
// calendar, so 99.99.9999 would fit as well. Five rows in the tables below use it; a date field
// added here also belongs in kApplicantDates of the date field test, which names its fields one by
// one.
const char *const kDateMask = "99.99.9999";

// Left and top are measured from the window's corner even for a control inside a group box:
// fld_a_adresse at 221, 161 lies 201 right of and 145 below the corner of its group at 20, 16.
// Rows with a null parent sit on the window itself. Row order is creation order, not focus order:
// fld_a_name_m has tab 13 but stands after fld_a_name_v with 17. The date field has length 0
// because its mask already bounds the text to ten places.
const ControlBlock kControls0[] = {
    // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
    {"pbSave", Kind::PushButton, nullptr, 20, 757, 80, 22, "Speichern", 100, 0, nullptr, 12, false},
    {"pbDelete", Kind::PushButton, nullptr, 178, 757, 80, 22, "Löschen", 101, 0, nullptr, 12, false},
    {"pbPrint", Kind::PushButton, nullptr, 723, 757, 80, 22, "Drucken", 102, 0, nullptr, 12, false},
    {"gbPersonalienAntragPers", Kind::GroupBox, nullptr, 20, 16, 1010, 276, "Personalien und Wohnadresse der antragstellenden Person", 90, 0, nullptr, 12, true},
    {"lbl_a_name", Kind::Label, "gbPersonalienAntragPers", 38, 42, 148, 20, "Familienname(n)", 0, 0, nullptr, 12, false},
    {"lbl_a_vname", Kind::Label, "gbPersonalienAntragPers", 557, 42, 134, 20, "Vorname(n)", 2, 0, nullptr, 12, false},
    {"fld_a_name", Kind::TextField, "gbPersonalienAntragPers", 221, 41, 310, 22, "", 1, 50, nullptr, 12, false},
    {"fld_a_vname", Kind::TextField, "gbPersonalienAntragPers", 699, 41, 310, 22, "", 3, 50, nullptr, 12, false},
    {"lbl_a_adresse", Kind::Label, "gbPersonalienAntragPers", 38, 163, 148, 20, "Strasse/Hausnummer", 20, 0, nullptr, 12, false},
    {"fld_a_adresse", Kind::TextField, "gbPersonalienAntragPers", 221, 161, 310, 22, "", 21, 50, nullptr, 12, false},
    {"lbl_a_plz_ort", Kind::Label, "gbPersonalienAntragPers", 557, 163, 134, 20, "PLZ/Ort", 22, 0, nullptr, 12, false},
    {"fld_a_plz_ort", Kind::TextField, "gbPersonalienAntragPers", 699, 161, 310, 22, "", 23, 50, nullptr, 12, false},
    {"lbl_a_gebdat", Kind::Label, "gbPersonalienAntragPers", 38, 67, 148, 20, "Geburtsdatum", 4, 0, nullptr, 12, false},
    {"fld_a_gebdat", Kind::TextField, "gbPersonalienAntragPers", 221, 65, 90, 22, "", 5, 0, kDateMask, 12, false},
    {"lbl_a_zar_zemis", Kind::Label, "gbPersonalienAntragPers", 38, 212, 148, 20, "ZAR/ZEMIS Nummer", 24, 0, nullptr, 12, false},
    {"fld_a_zar_zemis", Kind::TextField, "gbPersonalienAntragPers", 221, 209, 171, 22, "", 25, 50, nullptr, 12, false},
    {"lbl_a_zar_zemis_hint", Kind::Label, "gbPersonalienAntragPers", 408, 212, 128, 20, "(sofern vorhanden)", 26, 0, nullptr, 12, false},
    {"lbl_a_staat", Kind::Label, "gbPersonalienAntragPers", 557, 67, 134, 20, "Staatsangehörigkeit", 6, 0, nullptr, 12, false},
    {"fld_a_staat", Kind::TextField, "gbPersonalienAntragPers", 699, 65, 310, 22, "", 7, 50, nullptr, 12, false},
    {"lbl_a_name_v", Kind::Label, "gbPersonalienAntragPers", 38, 137, 178, 20, "Ledigname Vater", 16, 0, nullptr, 12, false},
    {"lbl_a_vname_v", Kind::Label, "gbPersonalienAntragPers", 557, 137, 134, 20, "Vorname Vater", 18, 0, nullptr, 12, false},
    {"fld_a_name_v", Kind::TextField, "gbPersonalienAntragPers", 221, 137, 310, 22, "", 17, 50, nullptr, 12, false},
    {"fld_a_vname_v", Kind::TextField, "gbPersonalienAntragPers", 699, 137, 310, 22, "", 19, 50, nullptr, 12, false},
    {"lbl_a_name_m", Kind::Label, "gbPersonalienAntragPers", 38, 114, 176, 20, "Ledigname Mutter", 12, 0, nullptr, 12, false},
    {"lbl_a_vname_m", Kind::Label, "gbPersonalienAntragPers", 557, 114, 134, 20, "Vorname Mutter", 14, 0, nullptr, 12, false},
    {"fld_a_vname_m", Kind::TextField, "gbPersonalienAntragPers", 699, 113, 310, 22, "", 15, 50, nullptr, 12, false},
    {"lbl_a_gebort", Kind::Label, "gbPersonalienAntragPers", 38, 90, 148, 20, "Geburtsort", 8, 0, nullptr, 12, false},
    {"lbl_a_gebland", Kind::Label, "gbPersonalienAntragPers", 557, 90, 134, 20, "Geburtsland", 10, 0, nullptr, 12, false},
    {"fld_a_gebland", Kind::TextField, "gbPersonalienAntragPers", 699, 89, 310, 22, "", 11, 50, nullptr, 12, false},
    {"fld_a_name_m", Kind::TextField, "gbPersonalienAntragPers", 221, 113, 310, 22, "", 13, 50, nullptr, 12, false},
};

// The first rows still belong to gbPersonalienAntragPers of the table before, and gbArbSchuleInst
// at the end is the parent for rows of the next two, so the tables depend on being created in
// sequence. A group's row stands before the rows that name it. The parent column also decides
// which radio buttons exclude each other, since Qt does this among buttons with the same parent:
// rbVorstrafeNein and rbVorstrafeJa form one pair.
const ControlBlock kControls1[] = {
    // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
    {"fld_a_gebort", Kind::TextField, "gbPersonalienAntragPers", 221, 89, 310, 22, "", 9, 50, nullptr, 12, false},
    {"lbl_a_vorstrafe", Kind::Label, "gbPersonalienAntragPers", 38, 262, 148, 20, "Besteht eine Vorstrafe?", 33, 0, nullptr, 12, false},
    {"rbVorstrafeNein", Kind::RadioButton, "gbPersonalienAntragPers", 275, 262, 71, 20, "Nein", 35, 0, nullptr, 12, false},
    {"rbVorstrafeJa", Kind::RadioButton, "gbPersonalienAntragPers", 221, 262, 42, 20, "Ja", 34, 0, nullptr, 12, false},
    {"lbl_a_einreise_dat", Kind::Label, "gbPersonalienAntragPers", 557, 210, 134, 20, "Datum der Einreise", 27, 0, nullptr, 12, false},
    {"fld_a_einreise_dat", Kind::TextField, "gbPersonalienAntragPers", 699, 209, 90, 22, "", 28, 0, kDateMask, 12, false},
    {"cbZivilstand", Kind::ComboBox, "gbPersonalienAntragPers", 699, 259, 195, 22, "", 37, 0, nullptr, 12, false},
    {"lbl_a_zstand", Kind::Label, "gbPersonalienAntragPers", 557, 262, 134, 20, "Zivilstand", 36, 0, nullptr, 12, false},
    {"cbKonfession", Kind::ComboBox, "gbPersonalienAntragPers", 699, 233, 195, 22, "", 32, 0, nullptr, 12, false},
    {"lbl_a_konfession", Kind::Label, "gbPersonalienAntragPers", 557, 236, 134, 20, "Konfession", 31, 0, nullptr, 12, false},
    {"cbSex", Kind::ComboBox, "gbPersonalienAntragPers", 221, 233, 146, 22, "", 30, 0, nullptr, 12, false},
    {"lbl_a_sex", Kind::Label, "gbPersonalienAntragPers", 38, 236, 148, 20, "Geschlecht", 29, 0, nullptr, 12, false},
    {"lbl_a_email", Kind::Label, "gbPersonalienAntragPers", 38, 187, 134, 20, "E-Mail-Adresse", 38, 0, nullptr, 12, false},
    {"fld_a_email", Kind::TextField, "gbPersonalienAntragPers", 221, 185, 310, 22, "", 39, 50, nullptr, 12, false},
    {"gbAntrag", Kind::GroupBox, nullptr, 20, 304, 1010, 161, "Der/die Gesuchsteller/in beantragt", 91, 0, nullptr, 12, true},
    {"lbl_a_gsuch", Kind::Label, "gbAntrag", 38, 332, 69, 20, "Gesuch", 38, 0, nullptr, 12, false},
    {"cbBewType", Kind::ComboBox, "gbAntrag", 117, 330, 512, 22, "", 39, 0, nullptr, 12, false},
    {"fld_a_kkasse", Kind::TextField, "gbAntrag", 650, 330, 310, 22, "", 40, 50, nullptr, 12, false},
    {"fld_a_dauer_von", Kind::TextField, "gbAntrag", 391, 358, 90, 22, "", 43, 0, kDateMask, 12, false},
    {"lbl_a_dauer", Kind::Label, "gbAntrag", 38, 360, 310, 20, "Dauer des Aufenthaltes/ Arbeitsverhältnisses", 41, 0, nullptr, 12, false},
    {"lbl_a_dauer_von", Kind::Label, "gbAntrag", 354, 360, 29, 20, "von", 42, 0, nullptr, 12, false},
    {"fld_a_dauer_bis", Kind::TextField, "gbAntrag", 539, 358, 90, 22, "", 45, 0, kDateMask, 12, false},
    {"lbl_a_dauer_bis", Kind::Label, "gbAntrag", 501, 360, 29, 20, "bis", 44, 0, nullptr, 12, false},
    {"cbDauerUnbeschr", Kind::CheckBox, "gbAntrag", 650, 360, 169, 20, "Unbeschränkte Dauer", 46, 0, nullptr, 12, false},
    {"fld_a_bew_andere", Kind::TextField, "gbAntrag", 171, 385, 310, 22, "", 48, 50, nullptr, 12, false},
    {"lbl_a_bew_andere", Kind::Label, "gbAntrag", 38, 386, 126, 20, "Andere Bewilligung", 100, 0, nullptr, 12, false},
    {"fld_a_visum", Kind::TextField, "gbAntrag", 552, 410, 310, 22, "", 54, 50, nullptr, 12, false},
    {"lbl_a_visum", Kind::Label, "gbAntrag", 38, 409, 507, 20, "Falls erforderlich, bei welcher Schweizer Botschaft wird das Visum abgeholt?", 53, 0, nullptr, 12, false},
    {"cbDauer120", Kind::CheckBox, "gbAntrag", 838, 360, 172, 20, "120 Tage Bewilligung", 47, 0, nullptr, 12, false},
    {"gbArbSchuleInst", Kind::GroupBox, nullptr, 20, 477, 1010, 267, "Arbeitgeber / Schule / Institut", 92, 0, nullptr, 12, true},
};

// GroupBox1 covers the area from 29, 497 to 1010, 619, and fields such as fld_b_name lie inside it
// while having gbArbSchuleInst as parent. Qt stacks later siblings on top, so GroupBox1 has to
// come before those fields or it would lie over them. The same holds for lbl_b_stellenantritt_b1,
// which reaches from 40 to 370 and so runs under its field starting at 253. Radio buttons with a
// blank caption have their wording in a separate label to their right.
const ControlBlock kControls2[] = {
    // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
    {"lbl_b_stellenantritt_b1", Kind::Label, "gbArbSchuleInst", 40, 654, 330, 20, "Zeitpunkt des Stellenantritts", 73, 0, nullptr, 12, false},
    {"GroupBox1", Kind::GroupBox, "gbArbSchuleInst", 29, 497, 981, 122, "", 101, 0, nullptr, 12, false},
    {"pdArbGeberSet", Kind::PushButton, "GroupBox1", 813, 517, 175, 22, "als Standardwerte speichern", 98, 0, nullptr, 10, false},
    {"pdArbGeberGet", Kind::PushButton, "GroupBox1", 813, 542, 175, 22, "Standardwerte einfügen", 99, 0, nullptr, 10, false},
    {"lbl_b_email", Kind::Label, "GroupBox1", 38, 590, 119, 20, "E-Mail-Adresse", 100, 0, nullptr, 12, false},
    {"fld_b_email", Kind::TextField, "GroupBox1", 197, 588, 264, 22, "", 101, 50, nullptr, 12, false},
    {"gbEu2", Kind::GroupBox, "gbArbSchuleInst", 29, 684, 981, 49, "", 79, 0, nullptr, 12, false},
    {"rbLohnProMt", Kind::RadioButton, "gbEu2", 436, 700, 15, 20, " ", 84, 0, nullptr, 12, false},
    {"rbLohnProH", Kind::RadioButton, "gbEu2", 323, 700, 15, 20, " ", 82, 0, nullptr, 12, false},
    {"fld_b_lohn", Kind::TextField, "gbEu2", 168, 701, 106, 22, "", 81, 0, nullptr, 12, false},
    {"lbl_b_lohn", Kind::Label, "gbEu2", 39, 700, 100, 20, "Brutto-Lohn", 80, 0, nullptr, 12, false},
    {"lbl_b_lohn_pro_h", Kind::Label, "gbEu2", 347, 701, 77, 20, "Pro Stunde", 83, 0, nullptr, 12, false},
    {"lbl_b_lohn_pro_m", Kind::Label, "gbEu2", 460, 701, 65, 20, "Pro Monat", 85, 0, nullptr, 12, false},
    {"fld_b_plz_ort", Kind::TextField, "gbArbSchuleInst", 550, 564, 235, 22, "", 64, 50, nullptr, 12, false},
    {"lbl_b_plz_ort", Kind::Label, "gbArbSchuleInst", 469, 566, 71, 20, "PLZ/Ort", 63, 0, nullptr, 12, false},
    {"fld_b_adresse", Kind::TextField, "gbArbSchuleInst", 197, 564, 264, 22, "", 62, 50, nullptr, 12, false},
    {"lbl_b_adresse", Kind::Label, "gbArbSchuleInst", 38, 566, 155, 20, "Strasse/Hausnummer", 61, 0, nullptr, 12, false},
    {"fld_b_name", Kind::TextField, "gbArbSchuleInst", 197, 516, 588, 22, "", 56, 100, nullptr, 12, false},
    {"lbl_b_name", Kind::Label, "gbArbSchuleInst", 38, 517, 155, 20, "Name des Betriebes", 55, 0, nullptr, 12, false},
    {"fld_b_person", Kind::TextField, "gbArbSchuleInst", 197, 540, 264, 22, "", 58, 100, nullptr, 12, false},
    {"lbl_b_person", Kind::Label, "gbArbSchuleInst", 38, 541, 152, 20, "Verantwortliche Person", 57, 0, nullptr, 12, false},
    {"fld_b_tel", Kind::TextField, "gbArbSchuleInst", 550, 540, 235, 22, "", 60, 50, nullptr, 12, false},
    {"lbl_b_tel", Kind::Label, "gbArbSchuleInst", 469, 539, 63, 20, "Telefon", 59, 0, nullptr, 12, false},
    {"fld_b_taeatigkeit", Kind::TextField, "gbArbSchuleInst", 253, 626, 310, 22, "", 70, 50, nullptr, 12, false},
    {"lbl_b_taeatigkeit", Kind::Label, "gbArbSchuleInst", 38, 627, 209, 20, "Tätigkeit des/r Arbeitnehmers/in", 69, 0, nullptr, 12, false},
    {"fld_b_wochen_h", Kind::TextField, "gbArbSchuleInst", 708, 628, 77, 22, "", 72, 0, nullptr, 12, false},
    {"lbl_b_wochen_h", Kind::Label, "gbArbSchuleInst", 586, 627, 113, 20, "Wochenstunden", 71, 0, nullptr, 12, false},
    {"fld_b_stellenantritt_b1", Kind::TextField, "gbArbSchuleInst", 253, 651, 173, 22, "", 74, 0, kDateMask, 12, false},
    {"lbl_b_stelle_jahr_a1", Kind::Label, "gbArbSchuleInst", 698, 654, 168, 20, "Ganzjahresstelle", 78, 0, nullptr, 12, false},
    {"rbStelleSaisonA1", Kind::RadioButton, "gbArbSchuleInst", 473, 650, 15, 25, " ", 75, 0, nullptr, 12, false},
};

// rbStelleSchuelerA1 and rbStelleJahrA1 share the parent of rbStelleSaisonA1 in the table before,
// so the three exclude one another although their rows are split over two tables. The last label
// lies within the area of gbArbSchuleInst but has the window as parent; coming after the group
// box, it is stacked above it.
const ControlBlock kControls3[] = {
    // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
    {"lbl_b_stelle_saison_a1", Kind::Label, "gbArbSchuleInst", 497, 654, 163, 20, "Saisonstelle", 76, 0, nullptr, 12, false},
    {"rbStelleSchuelerA1", Kind::RadioButton, "gbArbSchuleInst", 878, 655, 15, 20, " ", 102, 0, nullptr, 12, false},
    {"rbStelleJahrA1", Kind::RadioButton, "gbArbSchuleInst", 671, 655, 15, 20, " ", 104, 0, nullptr, 12, false},
    {"pbExit", Kind::PushButton, nullptr, 950, 757, 80, 22, "Beenden", 103, 0, nullptr, 12, false},
    {"lbl_b_stelle_schueler_a1", Kind::Label, nullptr, 904, 654, 123, 20, "SchülerIn / StudentIn", 104, 0, nullptr, 12, false},
};

// Fixes the window class, so that a row below gives just the control's name, the event and the
// widget type. The type has to agree with the Kind in the control's block: QCheckBox for
// Kind::CheckBox, for instance. The macro is undefined again after the table to keep its short
// name out of the rest of the file.
#define BIND(controlName, eventName, Type) TOOLKIT_BIND(frmGesDetail, controlName, eventName, Type)

// Buttons, radio buttons and check boxes have an Action row, text fields a TextChange row, and
// combo boxes both Change and TextChanged; labels and group boxes have none. Most text fields also
// have a GotFocus row. The five masked date fields do without it, as do fld_a_zar_zemis,
// fld_b_lohn, fld_b_tel and fld_b_wochen_h. The names refer to blocks of all four tables, so
// renaming a control means changing its block, its row here and its accessor together.
const Binding<frmGesDetail> kBindings[] = {
    BIND(pbSave, Action, QPushButton),
    BIND(pbDelete, Action, QPushButton),
    BIND(pbPrint, Action, QPushButton),
    BIND(fld_a_name, TextChange, QLineEdit),
    BIND(fld_a_name, GotFocus, QLineEdit),
    BIND(fld_a_vname, TextChange, QLineEdit),
    BIND(fld_a_vname, GotFocus, QLineEdit),
    BIND(fld_a_adresse, TextChange, QLineEdit),
    BIND(fld_a_adresse, GotFocus, QLineEdit),
    BIND(fld_a_plz_ort, TextChange, QLineEdit),
    BIND(fld_a_plz_ort, GotFocus, QLineEdit),
    BIND(fld_a_gebdat, TextChange, QLineEdit),
    BIND(fld_a_zar_zemis, TextChange, QLineEdit),
    BIND(fld_a_staat, TextChange, QLineEdit),
    BIND(fld_a_staat, GotFocus, QLineEdit),
    BIND(fld_a_name_v, TextChange, QLineEdit),
    BIND(fld_a_name_v, GotFocus, QLineEdit),
    BIND(fld_a_vname_v, TextChange, QLineEdit),
    BIND(fld_a_vname_v, GotFocus, QLineEdit),
    BIND(fld_a_vname_m, TextChange, QLineEdit),
    BIND(fld_a_vname_m, GotFocus, QLineEdit),
    BIND(fld_a_gebland, TextChange, QLineEdit),
    BIND(fld_a_gebland, GotFocus, QLineEdit),
    BIND(fld_a_name_m, TextChange, QLineEdit),
    BIND(fld_a_name_m, GotFocus, QLineEdit),
    BIND(fld_a_gebort, TextChange, QLineEdit),
    BIND(fld_a_gebort, GotFocus, QLineEdit),
    BIND(rbVorstrafeNein, Action, QRadioButton),
    BIND(rbVorstrafeJa, Action, QRadioButton),
    BIND(fld_a_einreise_dat, TextChange, QLineEdit),
    BIND(cbZivilstand, Change, QComboBox),
    BIND(cbZivilstand, TextChanged, QComboBox),
    BIND(cbKonfession, Change, QComboBox),
    BIND(cbKonfession, TextChanged, QComboBox),
    BIND(cbSex, Change, QComboBox),
    BIND(cbSex, TextChanged, QComboBox),
    BIND(fld_a_email, TextChange, QLineEdit),
    BIND(fld_a_email, GotFocus, QLineEdit),
    BIND(cbBewType, Change, QComboBox),
    BIND(cbBewType, TextChanged, QComboBox),
    BIND(fld_a_kkasse, TextChange, QLineEdit),
    BIND(fld_a_kkasse, GotFocus, QLineEdit),
    BIND(fld_a_dauer_von, TextChange, QLineEdit),
    BIND(fld_a_dauer_bis, TextChange, QLineEdit),
    BIND(cbDauerUnbeschr, Action, QCheckBox),
    BIND(fld_a_bew_andere, TextChange, QLineEdit),
    BIND(fld_a_bew_andere, GotFocus, QLineEdit),
    BIND(fld_a_visum, TextChange, QLineEdit),
    BIND(fld_a_visum, GotFocus, QLineEdit),
    BIND(cbDauer120, Action, QCheckBox),
    BIND(pdArbGeberSet, Action, QPushButton),
    BIND(pdArbGeberGet, Action, QPushButton),
    BIND(fld_b_email, TextChange, QLineEdit),
    BIND(fld_b_email, GotFocus, QLineEdit),
    BIND(rbLohnProMt, Action, QRadioButton),
    BIND(rbLohnProH, Action, QRadioButton),
    BIND(fld_b_lohn, TextChange, QLineEdit),
    BIND(fld_b_plz_ort, TextChange, QLineEdit),
    BIND(fld_b_plz_ort, GotFocus, QLineEdit),
    BIND(fld_b_adresse, TextChange, QLineEdit),
    BIND(fld_b_adresse, GotFocus, QLineEdit),
    BIND(fld_b_name, TextChange, QLineEdit),
    BIND(fld_b_name, GotFocus, QLineEdit),
    BIND(fld_b_person, TextChange, QLineEdit),
    BIND(fld_b_person, GotFocus, QLineEdit),
    BIND(fld_b_tel, TextChange, QLineEdit),
    BIND(fld_b_taeatigkeit, TextChange, QLineEdit),
    BIND(fld_b_taeatigkeit, GotFocus, QLineEdit),
    BIND(fld_b_wochen_h, TextChange, QLineEdit),
    BIND(fld_b_stellenantritt_b1, TextChange, QLineEdit),
    BIND(rbStelleSaisonA1, Action, QRadioButton),
    BIND(rbStelleSchuelerA1, Action, QRadioButton),
    BIND(rbStelleJahrA1, Action, QRadioButton),
    BIND(pbExit, Action, QPushButton),
};

#undef BIND

} // namespace
} // namespace gesdetail


// The usual way to open the window: it delegates to the constructor below and has Event_Open run
// at the end.
frmGesDetail::frmGesDetail(QWidget *parent) : frmGesDetail(parent, true) {}

// With runOpenEvent false the caller gets a window whose controls, bindings and tab order are
// complete but for which Event_Open has not run; whatever that method sets up is then still to be
// done by the caller.
frmGesDetail::frmGesDetail(QWidget *parent, bool runOpenEvent) : toolkit::EditDialog(parent)
{
    Layout();
    CreateControls();
    // This has to come last, because the accessors find controls by name and need them to exist.
    // The handlers are bound by now as well, so a value that Event_Open puts into a control can
    // already set off that control's change handler.
    if (runOpenEvent)
        Event_Open();
}

// No control is deleted by hand: they are children of the window or of its group boxes, and Qt
// deletes children along with their parent.
frmGesDetail::~frmGesDetail() = default;

// Clearing a radio button needs a helper, because Qt ignores setChecked(false) on the checked
// button of an exclusive group. Without it, a pair such as rbVorstrafeJa and rbVorstrafeNein could
// not go back to having no answer once one of them was chosen.
void frmGesDetail::switchOff(QRadioButton *button)
{
    toolkit::switchOff(button);
}

// Use this rather than QLineEdit::text() where an empty date matters. Under the date mask, text()
// drops the blanks but keeps the separators, so an empty field reads as two points, while this
// gives an empty string. A partly typed date comes back as it stands: the keys 0102 give "01.02.",
// so a text that is not empty need not be a whole date.
QString frmGesDetail::fieldText(const QLineEdit *field)
{
    return toolkit::fieldText(field);
}

void frmGesDetail::Layout()
{
    // The size has to hold the positions in the tables: the bottom row of buttons ends at 757 + 22
    // = 779 of 791, and the group boxes and pbExit end at 1030 of 1066. A control placed further
    // down or to the right needs a larger size here.
    applyFrame(QStringLiteral("frmGesDetail"), QStringLiteral("  Gesuch - Detail"), QSize(1066, 791));
}

// The order is fixed: first all the controls, then the bindings, then the tab order, since the
// last two steps refer to controls from all four tables.
void frmGesDetail::CreateControls()
{
    // The four steps run in the order of their numbers because later tables name parents from
    // earlier ones: the first row of kControls1 goes into a group box of kControls0, and
    // kControls2 and kControls3 use gbArbSchuleInst from kControls1.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    // Has to wait for the fourth step, as pbExit and two of the bound radio buttons come from
    // kControls3. Binding after creation also means that the captions set from the blocks reach no
    // handler of this window.
    mBuilder.bind(this, gesdetail::kBindings, handlerTrace());
    // The tab numbers run across the tables, so this cannot be done table by table: fld_a_gebort
    // with 9 is in kControls1, while its neighbours with 8 and 10 are in kControls0.
    mBuilder.applyTabOrder();
}

// The call passes the whole array and no row count, so a row can be added to a table without a
// change here. A further table would need a step of its own, called in CreateControls before the
// bindings.
void frmGesDetail::_CreateControls0() { mBuilder.create(gesdetail::kControls0); }
void frmGesDetail::_CreateControls1() { mBuilder.create(gesdetail::kControls1); }
void frmGesDetail::_CreateControls2() { mBuilder.create(gesdetail::kControls2); }
void frmGesDetail::_CreateControls3() { mBuilder.create(gesdetail::kControls3); }

// Defined in this source file, so code elsewhere cannot instantiate it and reaches the controls
// through the accessors below. T has to be the widget class that belongs to the Kind of the
// control's block.
template <class T> T *frmGesDetail::control(const char *name) const
{
    // The toolkit:: prefix is needed: inside this class the plain name control finds the member
    // itself, which takes just a name.
    return toolkit::control<T>(this, name);
}

// From here on, each accessor repeats its control's name as a string. The compiler does not check
// that string against the tables, so a misspelling shows up at run time at the earliest. The class
// keeps no pointer of its own in these methods, which is why they work only after CreateControls.
// They are const, yet hand out widgets that the caller can change.
QPushButton *frmGesDetail::pbSave() const { return control<QPushButton>("pbSave"); }
QPushButton *frmGesDetail::pbDelete() const { return control<QPushButton>("pbDelete"); }
QPushButton *frmGesDetail::pbPrint() const { return control<QPushButton>("pbPrint"); }
QGroupBox *frmGesDetail::gbPersonalienAntragPers() const { return control<QGroupBox>("gbPersonalienAntragPers"); }
QLabel *frmGesDetail::lbl_a_name() const { return control<QLabel>("lbl_a_name"); }
QLabel *frmGesDetail::lbl_a_vname() const { return control<QLabel>("lbl_a_vname"); }
QLineEdit *frmGesDetail::fld_a_name() const { return control<QLineEdit>("fld_a_name"); }
QLineEdit *frmGesDetail::fld_a_vname() const { return control<QLineEdit>("fld_a_vname"); }
QLabel *frmGesDetail::lbl_a_adresse() const { return control<QLabel>("lbl_a_adresse"); }
QLineEdit *frmGesDetail::fld_a_adresse() const { return control<QLineEdit>("fld_a_adresse"); }
QLabel *frmGesDetail::lbl_a_plz_ort() const { return control<QLabel>("lbl_a_plz_ort"); }
QLineEdit *frmGesDetail::fld_a_plz_ort() const { return control<QLineEdit>("fld_a_plz_ort"); }
QLabel *frmGesDetail::lbl_a_gebdat() const { return control<QLabel>("lbl_a_gebdat"); }
// A masked date field: read it through fieldText, so that an untouched field counts as empty and
// not as two points.
QLineEdit *frmGesDetail::fld_a_gebdat() const { return control<QLineEdit>("fld_a_gebdat"); }
QLabel *frmGesDetail::lbl_a_zar_zemis() const { return control<QLabel>("lbl_a_zar_zemis"); }
QLineEdit *frmGesDetail::fld_a_zar_zemis() const { return control<QLineEdit>("fld_a_zar_zemis"); }
QLabel *frmGesDetail::lbl_a_zar_zemis_hint() const { return control<QLabel>("lbl_a_zar_zemis_hint"); }
QLabel *frmGesDetail::lbl_a_staat() const { return control<QLabel>("lbl_a_staat"); }
QLineEdit *frmGesDetail::fld_a_staat() const { return control<QLineEdit>("fld_a_staat"); }
QLabel *frmGesDetail::lbl_a_name_v() const { return control<QLabel>("lbl_a_name_v"); }
QLabel *frmGesDetail::lbl_a_vname_v() const { return control<QLabel>("lbl_a_vname_v"); }
QLineEdit *frmGesDetail::fld_a_name_v() const { return control<QLineEdit>("fld_a_name_v"); }
QLineEdit *frmGesDetail::fld_a_vname_v() const { return control<QLineEdit>("fld_a_vname_v"); }
QLabel *frmGesDetail::lbl_a_name_m() const { return control<QLabel>("lbl_a_name_m"); }
QLabel *frmGesDetail::lbl_a_vname_m() const { return control<QLabel>("lbl_a_vname_m"); }
QLineEdit *frmGesDetail::fld_a_vname_m() const { return control<QLineEdit>("fld_a_vname_m"); }
QLabel *frmGesDetail::lbl_a_gebort() const { return control<QLabel>("lbl_a_gebort"); }
QLabel *frmGesDetail::lbl_a_gebland() const { return control<QLabel>("lbl_a_gebland"); }
QLineEdit *frmGesDetail::fld_a_gebland() const { return control<QLineEdit>("fld_a_gebland"); }
QLineEdit *frmGesDetail::fld_a_name_m() const { return control<QLineEdit>("fld_a_name_m"); }
QLineEdit *frmGesDetail::fld_a_gebort() const { return control<QLineEdit>("fld_a_gebort"); }
QLabel *frmGesDetail::lbl_a_vorstrafe() const { return control<QLabel>("lbl_a_vorstrafe"); }
QRadioButton *frmGesDetail::rbVorstrafeNein() const { return control<QRadioButton>("rbVorstrafeNein"); }
// Excludes rbVorstrafeNein through their common parent. To leave both unchecked after a choice, go
// through switchOff.
QRadioButton *frmGesDetail::rbVorstrafeJa() const { return control<QRadioButton>("rbVorstrafeJa"); }
QLabel *frmGesDetail::lbl_a_einreise_dat() const { return control<QLabel>("lbl_a_einreise_dat"); }
QLineEdit *frmGesDetail::fld_a_einreise_dat() const { return control<QLineEdit>("fld_a_einreise_dat"); }
// The prefix cb stands for two widget types in this window: this one is a combo box, while
// cbDauerUnbeschr and cbDauer120 are check boxes. Its label is lbl_a_zstand, not named after the
// control.
QComboBox *frmGesDetail::cbZivilstand() const { return control<QComboBox>("cbZivilstand"); }
QLabel *frmGesDetail::lbl_a_zstand() const { return control<QLabel>("lbl_a_zstand"); }
QComboBox *frmGesDetail::cbKonfession() const { return control<QComboBox>("cbKonfession"); }
QLabel *frmGesDetail::lbl_a_konfession() const { return control<QLabel>("lbl_a_konfession"); }
QComboBox *frmGesDetail::cbSex() const { return control<QComboBox>("cbSex"); }
QLabel *frmGesDetail::lbl_a_sex() const { return control<QLabel>("lbl_a_sex"); }
QLabel *frmGesDetail::lbl_a_email() const { return control<QLabel>("lbl_a_email"); }
QLineEdit *frmGesDetail::fld_a_email() const { return control<QLineEdit>("fld_a_email"); }
QGroupBox *frmGesDetail::gbAntrag() const { return control<QGroupBox>("gbAntrag"); }
QLabel *frmGesDetail::lbl_a_gsuch() const { return control<QLabel>("lbl_a_gsuch"); }
// Its label is lbl_a_gsuch. The block has no column for choices, so the entries of this and the
// other combo boxes do not come from the tables above.
QComboBox *frmGesDetail::cbBewType() const { return control<QComboBox>("cbBewType"); }
// Stands to the right of cbBewType, at 650 where the combo box ends at 117 + 512 = 629, and has no
// label of its own in the tables.
QLineEdit *frmGesDetail::fld_a_kkasse() const { return control<QLineEdit>("fld_a_kkasse"); }
// Start of the period whose end is fld_a_dauer_bis. Both use the date mask, which does not compare
// them, so an end before the start can be typed.
QLineEdit *frmGesDetail::fld_a_dauer_von() const { return control<QLineEdit>("fld_a_dauer_von"); }
QLabel *frmGesDetail::lbl_a_dauer() const { return control<QLabel>("lbl_a_dauer"); }
QLabel *frmGesDetail::lbl_a_dauer_von() const { return control<QLabel>("lbl_a_dauer_von"); }
QLineEdit *frmGesDetail::fld_a_dauer_bis() const { return control<QLineEdit>("fld_a_dauer_bis"); }
QLabel *frmGesDetail::lbl_a_dauer_bis() const { return control<QLabel>("lbl_a_dauer_bis"); }
QCheckBox *frmGesDetail::cbDauerUnbeschr() const { return control<QCheckBox>("cbDauerUnbeschr"); }
QLineEdit *frmGesDetail::fld_a_bew_andere() const { return control<QLineEdit>("fld_a_bew_andere"); }
QLabel *frmGesDetail::lbl_a_bew_andere() const { return control<QLabel>("lbl_a_bew_andere"); }
QLineEdit *frmGesDetail::fld_a_visum() const { return control<QLineEdit>("fld_a_visum"); }
QLabel *frmGesDetail::lbl_a_visum() const { return control<QLabel>("lbl_a_visum"); }
QCheckBox *frmGesDetail::cbDauer120() const { return control<QCheckBox>("cbDauer120"); }
QGroupBox *frmGesDetail::gbArbSchuleInst() const { return control<QGroupBox>("gbArbSchuleInst"); }
QLabel *frmGesDetail::lbl_b_stellenantritt_b1() const { return control<QLabel>("lbl_b_stellenantritt_b1"); }
// Its children are just pdArbGeberSet, pdArbGeberGet, lbl_b_email and fld_b_email. Hiding or
// disabling it leaves the name, address, person and telephone fields drawn inside its frame as
// they are, because those belong to gbArbSchuleInst.
QGroupBox *frmGesDetail::GroupBox1() const { return control<QGroupBox>("GroupBox1"); }
QPushButton *frmGesDetail::pdArbGeberSet() const { return control<QPushButton>("pdArbGeberSet"); }
QPushButton *frmGesDetail::pdArbGeberGet() const { return control<QPushButton>("pdArbGeberGet"); }
QLabel *frmGesDetail::lbl_b_email() const { return control<QLabel>("lbl_b_email"); }
QLineEdit *frmGesDetail::fld_b_email() const { return control<QLineEdit>("fld_b_email"); }
// Lies inside gbArbSchuleInst, but as a parent of its own it keeps the choice between rbLohnProMt
// and rbLohnProH apart from the three rbStelle buttons. With one common parent, choosing a wage
// unit would clear the kind of position.
QGroupBox *frmGesDetail::gbEu2() const { return control<QGroupBox>("gbEu2"); }
// Its caption is a blank; the wording is in lbl_b_lohn_pro_m, which starts at 460, just right of
// the button's end at 451. Hiding or moving the button means doing the same with that label.
QRadioButton *frmGesDetail::rbLohnProMt() const { return control<QRadioButton>("rbLohnProMt"); }
QRadioButton *frmGesDetail::rbLohnProH() const { return control<QRadioButton>("rbLohnProH"); }
// Has neither a mask nor a maximum length in its block, and the same goes for fld_b_wochen_h. The
// tables therefore do not restrict what is typed to a number.
QLineEdit *frmGesDetail::fld_b_lohn() const { return control<QLineEdit>("fld_b_lohn"); }
QLabel *frmGesDetail::lbl_b_lohn() const { return control<QLabel>("lbl_b_lohn"); }
QLabel *frmGesDetail::lbl_b_lohn_pro_h() const { return control<QLabel>("lbl_b_lohn_pro_h"); }
QLabel *frmGesDetail::lbl_b_lohn_pro_m() const { return control<QLabel>("lbl_b_lohn_pro_m"); }
QLineEdit *frmGesDetail::fld_b_plz_ort() const { return control<QLineEdit>("fld_b_plz_ort"); }
QLabel *frmGesDetail::lbl_b_plz_ort() const { return control<QLabel>("lbl_b_plz_ort"); }
QLineEdit *frmGesDetail::fld_b_adresse() const { return control<QLineEdit>("fld_b_adresse"); }
QLabel *frmGesDetail::lbl_b_adresse() const { return control<QLabel>("lbl_b_adresse"); }
QLineEdit *frmGesDetail::fld_b_name() const { return control<QLineEdit>("fld_b_name"); }
QLabel *frmGesDetail::lbl_b_name() const { return control<QLabel>("lbl_b_name"); }
QLineEdit *frmGesDetail::fld_b_person() const { return control<QLineEdit>("fld_b_person"); }
QLabel *frmGesDetail::lbl_b_person() const { return control<QLabel>("lbl_b_person"); }
QLineEdit *frmGesDetail::fld_b_tel() const { return control<QLineEdit>("fld_b_tel"); }
QLabel *frmGesDetail::lbl_b_tel() const { return control<QLabel>("lbl_b_tel"); }
QLineEdit *frmGesDetail::fld_b_taeatigkeit() const { return control<QLineEdit>("fld_b_taeatigkeit"); }
QLabel *frmGesDetail::lbl_b_taeatigkeit() const { return control<QLabel>("lbl_b_taeatigkeit"); }
QLineEdit *frmGesDetail::fld_b_wochen_h() const { return control<QLineEdit>("fld_b_wochen_h"); }
QLabel *frmGesDetail::lbl_b_wochen_h() const { return control<QLabel>("lbl_b_wochen_h"); }
// Uses the date mask too, although at 173 it is wider than the other date fields with 90. Much of
// it is blank space to the right of the text, where a click has to bring the caret back to the end
// of what is typed.
QLineEdit *frmGesDetail::fld_b_stellenantritt_b1() const { return control<QLineEdit>("fld_b_stellenantritt_b1"); }
QLabel *frmGesDetail::lbl_b_stelle_jahr_a1() const { return control<QLabel>("lbl_b_stelle_jahr_a1"); }
// One of three buttons that exclude each other, with rbStelleJahrA1 and rbStelleSchuelerA1. Their
// labels are separate controls, so showing or hiding the choice takes six controls in all.
QRadioButton *frmGesDetail::rbStelleSaisonA1() const { return control<QRadioButton>("rbStelleSaisonA1"); }
QLabel *frmGesDetail::lbl_b_stelle_saison_a1() const { return control<QLabel>("lbl_b_stelle_saison_a1"); }
QRadioButton *frmGesDetail::rbStelleSchuelerA1() const { return control<QRadioButton>("rbStelleSchuelerA1"); }
QRadioButton *frmGesDetail::rbStelleJahrA1() const { return control<QRadioButton>("rbStelleJahrA1"); }
QPushButton *frmGesDetail::pbExit() const { return control<QPushButton>("pbExit"); }
// A child of the window and not of gbArbSchuleInst, unlike its button rbStelleSchuelerA1. Hiding
// or disabling the group box does not reach this label, so it has to be switched separately.
QLabel *frmGesDetail::lbl_b_stelle_schueler_a1() const { return control<QLabel>("lbl_b_stelle_schueler_a1"); }

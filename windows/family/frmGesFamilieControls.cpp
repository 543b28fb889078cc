// The family window's construction: the frame, the declared blocks of its 85
// controls, the event bindings, the tab order and the control accessors.

#include "frmGesFamilie.h"
#include "frmGesFamilieShared.h"

#include "windows/common/ControlBlock.h"
#include "windows/common/WindowBuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

using toolkit::ControlBlock;
using toolkit::Kind;

// Shared by the four date fields, whose rows pair it with a maximum length of 10, which is the
// mask's own length: 2 + 1 + 2 + 1 + 4. A change to the mask has to be carried into the length
// column of those rows as well.
const char *const kDateMask = "99.99.9999";
// Parent column of the family member controls. It must be spelt exactly like the group's own row
// in kControls0After, since parents are given by name. Positions are counted from the window, not
// from the group: gbVorstrafe has top 590, which would fall outside a group 368 high but lies
// within its window range of 344 to 712.
const char *const kPanel = "gbPersonalienFamPers";
// Parent column of the applicant's controls. The group's own row is in kControls2, ahead of the
// rows that name it here; as for kPanel, their positions are window positions.
const char *const kApplicant = "gbPersonalienAntragPers";

// Controls 1 to 3; the person list (4) is made by createPersonList.
const ControlBlock kControls0Before[] = {
    // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
    {"gbAlleKinder", Kind::GroupBox, nullptr, 506, 310, 138, 33, "", 20, 0, nullptr, 12, false},
    {"rbAlleKinderJaB2", Kind::RadioButton, "gbAlleKinder", 517, 320, 45, 20, "Ja", 21, 0, nullptr, 12, false},
    {"rbAlleKinderNeinB2", Kind::RadioButton, "gbAlleKinder", 588, 320, 48, 20, "Nein", 22, 0, nullptr, 12, false},
};

// Controls 5 to 30.
const ControlBlock kControls0After[] = {
    // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
    {"pbSave", Kind::PushButton, nullptr, 20, 720, 80, 22, "Speichern", 74, 0, nullptr, 12, false},
    {"pbDelete", Kind::PushButton, nullptr, 168, 721, 80, 22, "Löschen", 75, 0, nullptr, 12, false},
    {"pbPrint", Kind::PushButton, nullptr, 747, 720, 80, 22, "Drucken", 76, 0, nullptr, 12, false},
    {"gbPersonalienFamPers", Kind::GroupBox, nullptr, 20, 344, 1012, 368, "Personalien der Familienangehörigen", 23, 0, nullptr, 12, true},
    {"gbVorstrafe", Kind::GroupBox, kPanel, 864, 590, 119, 33, "", 62, 0, nullptr, 12, false},
    {"rbFpVorstrafeJa", Kind::RadioButton, "gbVorstrafe", 871, 598, 42, 20, "Ja", 63, 0, nullptr, 12, false},
    {"rbFpVorstrafeNein", Kind::RadioButton, "gbVorstrafe", 925, 598, 46, 20, "Nein", 64, 0, nullptr, 12, false},
    {"gpEinreise", Kind::GroupBox, kPanel, 290, 619, 113, 33, "", 66, 0, nullptr, 12, false},
    {"rbFpEinreiseJa", Kind::RadioButton, "gpEinreise", 300, 628, 35, 20, "Ja", 67, 0, nullptr, 12, false},
    {"rbFpEinreiseNein", Kind::RadioButton, "gpEinreise", 351, 628, 51, 20, "Nein", 58, 0, nullptr, 12, false},
    {"gpPassId", Kind::GroupBox, kPanel, 158, 591, 216, 33, "", 56, 0, nullptr, 12, false},
    {"rbFpAusweisPass", Kind::RadioButton, "gpPassId", 167, 600, 88, 20, "Pass", 57, 0, nullptr, 12, false},
    {"rbFpAusweisId", Kind::RadioButton, "gpPassId", 260, 600, 105, 20, "ID", 58, 0, nullptr, 12, false},
    {"cbPassB2", Kind::CheckBox, "gpPassId", 169, 600, 78, 20, "Pass", 59, 0, nullptr, 12, false},
    {"fld_fp_gebdat", Kind::TextField, kPanel, 228, 421, 100, 22, "", 32, 10, kDateMask, 12, false},
    {"lbl_fp_gebdat", Kind::Label, kPanel, 40, 421, 148, 20, "Geburtsdatum", 31, 0, nullptr, 12, false},
    {"fld_fp_vname", Kind::TextField, kPanel, 705, 397, 310, 22, "", 30, 0, nullptr, 12, false},
    {"fld_fp_name", Kind::TextField, kPanel, 228, 397, 310, 22, "", 28, 0, nullptr, 12, false},
    {"lbl_fp_vname", Kind::Label, kPanel, 564, 397, 124, 20, "Vorname(n)", 29, 0, nullptr, 12, false},
    {"lbl_fp_name", Kind::Label, kPanel, 40, 397, 148, 20, "Familienname(n)", 17, 0, nullptr, 12, false},
    {"fld_fp_gebland", Kind::TextField, kPanel, 705, 445, 310, 22, "", 38, 0, nullptr, 12, false},
    {"lbl_fp_gebland", Kind::Label, kPanel, 564, 445, 131, 20, "Geburtsland", 37, 0, nullptr, 12, false},
    {"lbl_fp_gebort", Kind::Label, kPanel, 40, 446, 148, 20, "Geburtsort", 35, 0, nullptr, 12, false},
    {"fld_fp_gebort", Kind::TextField, kPanel, 228, 445, 310, 22, "", 36, 0, nullptr, 12, false},
    {"fld_fp_vname_m", Kind::TextField, kPanel, 705, 493, 310, 22, "", 42, 0, nullptr, 12, false},
    {"fld_fp_name_m", Kind::TextField, kPanel, 228, 493, 310, 22, "", 40, 0, nullptr, 12, false},
};

// Controls 31 to 60.
const ControlBlock kControls1[] = {
    // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
    {"lbl_fp_vname_m", Kind::Label, kPanel, 564, 494, 131, 20, "Vorname Mutter", 41, 0, nullptr, 12, false},
    {"lbl_fp_name_m", Kind::Label, kPanel, 40, 494, 180, 20, "Ledigname Mutter", 39, 0, nullptr, 12, false},
    {"fld_fp_vname_v", Kind::TextField, kPanel, 705, 517, 310, 22, "", 46, 0, nullptr, 12, false},
    {"fld_fp_name_v", Kind::TextField, kPanel, 228, 517, 310, 22, "", 44, 0, nullptr, 12, false},
    {"lbl_fp_vname_v", Kind::Label, kPanel, 564, 517, 131, 20, "Vorname Vater", 45, 0, nullptr, 12, false},
    {"lbl_fp_name_v", Kind::Label, kPanel, 40, 517, 180, 20, "Ledigname Vater", 43, 0, nullptr, 12, false},
    {"fld_fp_staat", Kind::TextField, kPanel, 705, 421, 310, 22, "", 34, 0, nullptr, 12, false},
    {"lbl_fp_staat", Kind::Label, kPanel, 564, 422, 131, 20, "Staatsangehörigkeit", 33, 0, nullptr, 12, false},
    {"fld_fp_visum", Kind::TextField, kPanel, 545, 544, 310, 22, "", 48, 0, nullptr, 12, false},
    {"lbl_fp_visum", Kind::Label, kPanel, 40, 546, 499, 20, "Falls erforderlich, bei welcher Schweizer Botschaft wird das Visum abgeholt?", 47, 0, nullptr, 12, false},
    {"cbFpSex", Kind::ComboBox, kPanel, 158, 569, 146, 22, "", 50, 0, nullptr, 12, false},
    {"lbl_fp_sex", Kind::Label, kPanel, 40, 575, 106, 20, "Geschlecht", 49, 0, nullptr, 12, false},
    {"cbFpKonfession", Kind::ComboBox, kPanel, 545, 570, 160, 22, "", 52, 0, nullptr, 12, false},
    {"lbl_fp_konfession", Kind::Label, kPanel, 436, 575, 104, 20, "Konfession", 51, 0, nullptr, 12, false},
    {"cbFpZivilstand", Kind::ComboBox, kPanel, 803, 570, 180, 22, "", 54, 0, nullptr, 12, false},
    {"lbl_fp_zstand", Kind::Label, kPanel, 719, 575, 72, 20, "Zivilstand", 53, 0, nullptr, 12, false},
    {"fld_fp_ausweis_dat", Kind::TextField, kPanel, 545, 599, 100, 22, "", 60, 10, kDateMask, 12, false},
    {"lbl_fp_ausweis_dat", Kind::Label, kPanel, 436, 600, 97, 20, "gültig bis", 59, 0, nullptr, 12, false},
    {"lbl_fp_ausweis", Kind::Label, kPanel, 40, 601, 106, 20, "Ausweis", 55, 0, nullptr, 12, false},
    {"lbl_fp_einreise", Kind::Label, kPanel, 40, 628, 238, 20, "Ist die Einreise bereits erfolgt?", 65, 0, nullptr, 12, false},
    {"fld_fp_akt_aufenthalt1", Kind::TextField, kPanel, 232, 654, 582, 22, "", 72, 0, nullptr, 12, false},
    {"lbl_fp_akt_aufenthalt_str", Kind::Label, kPanel, 40, 654, 189, 20, "Strasse/Hausnummer", 71, 0, nullptr, 12, false},
    {"fld_fp_akt_aufenthalt2", Kind::TextField, kPanel, 232, 678, 582, 22, "", 73, 0, nullptr, 12, false},
    {"cbFpBez", Kind::ComboBox, kPanel, 228, 367, 151, 22, "", 25, 0, nullptr, 12, false},
    {"lbl_fp_bez", Kind::Label, kPanel, 40, 369, 143, 20, "Verhältnis", 24, 0, nullptr, 12, false},
    {"fld_fp_bez_andere", Kind::TextField, kPanel, 391, 368, 310, 22, "", 26, 0, nullptr, 12, false},
    {"lbl_fp_vorstrafe", Kind::Label, kPanel, 719, 598, 141, 20, "Besteht eine Vorstrafe?", 61, 0, nullptr, 12, false},
    {"fld_fp_einreise_dat", Kind::TextField, kPanel, 545, 627, 100, 22, "", 70, 10, kDateMask, 12, false},
    {"lbl_fp_einreise_dat", Kind::Label, kPanel, 436, 628, 97, 20, "Falls ja, wann?", 69, 0, nullptr, 12, false},
    {"fld_ausweis", Kind::TextField, kPanel, 932, 367, 80, 22, "", 74, 0, nullptr, 12, false},
};

// Controls 61 to 85.
const ControlBlock kControls2[] = {
    // name, kind, parent, left, top, width, height, caption, tab, max. length, mask, font size, bold
    {"fld_vorstrafe", Kind::TextField, kPanel, 910, 367, 80, 22, "", 75, 0, nullptr, 12, false},
    {"fld_einreise", Kind::TextField, kPanel, 890, 367, 80, 22, "", 76, 0, nullptr, 12, false},
    {"lbl_fp_email", Kind::Label, kPanel, 40, 470, 148, 20, "E-Mail-Adresse", 77, 0, nullptr, 12, false},
    {"fld_fp_email", Kind::TextField, kPanel, 228, 469, 310, 22, "", 78, 0, nullptr, 12, false},
    {"lbl_fp_akt_aufenthalt_plz_ort", Kind::Label, kPanel, 40, 677, 140, 20, "PLZ/Ort", 79, 0, nullptr, 12, false},
    {"pbAddPers", Kind::PushButton, nullptr, 805, 184, 166, 22, "zusätzliche Person", 17, 0, nullptr, 12, false},
    {"lbl_pers_list", Kind::Label, nullptr, 20, 159, 763, 20, "Personalien der Familienangehörigen, deren Nachzug gewünscht wird:", 15, 0, nullptr, 12, true},
    {"lbl_alle_kinder", Kind::Label, nullptr, 20, 320, 478, 20, "Wird der Familiennachzug für sämtliche minderjährige Kinder beantragt?", 19, 0, nullptr, 12, false},
    {"gbPersonalienAntragPers", Kind::GroupBox, nullptr, 20, 20, 1012, 133, "Personalien und Wohnadresse der antragstellenden Person", 1, 0, nullptr, 12, true},
    {"lbl_a_name", Kind::Label, kApplicant, 40, 46, 144, 20, "Familienname(n)", 2, 0, nullptr, 12, false},
    {"lbl_a_vname", Kind::Label, kApplicant, 556, 46, 140, 20, "Vorname(n)", 4, 0, nullptr, 12, false},
    {"fld_a_name", Kind::TextField, kApplicant, 199, 45, 310, 22, "", 3, 0, nullptr, 12, false},
    {"fld_a_vname", Kind::TextField, kApplicant, 701, 45, 310, 22, "", 5, 0, nullptr, 12, false},
    {"lbl_a_adresse", Kind::Label, kApplicant, 40, 71, 144, 20, "Strasse/Hausnummer", 6, 0, nullptr, 12, false},
    {"fld_a_adresse", Kind::TextField, kApplicant, 199, 69, 310, 22, "", 7, 0, nullptr, 12, false},
    {"lbl_a_plz_ort", Kind::Label, kApplicant, 556, 71, 140, 20, "PLZ/Ort", 8, 0, nullptr, 12, false},
    {"fld_a_plz_ort", Kind::TextField, kApplicant, 701, 69, 310, 22, "", 9, 0, nullptr, 12, false},
    {"lbl_a_gebdat", Kind::Label, kApplicant, 40, 95, 144, 20, "Geburtsdatum", 10, 0, nullptr, 12, false},
    {"fld_a_gebdat", Kind::TextField, kApplicant, 199, 93, 100, 22, "", 11, 10, kDateMask, 12, false},
    {"lbl_a_zar_zemis", Kind::Label, kApplicant, 556, 95, 140, 20, "ZAR/ZEMIS Nummer", 12, 0, nullptr, 12, false},
    {"fld_a_zar_zemis", Kind::TextField, kApplicant, 701, 93, 171, 22, "", 13, 0, nullptr, 12, false},
    {"lbl_a_email", Kind::Label, kApplicant, 40, 119, 136, 20, "E-Mail-Adresse", 15, 0, nullptr, 12, false},
    {"fld_a_email", Kind::TextField, kApplicant, 199, 117, 310, 22, "", 16, 0, nullptr, 12, false},
    {"pbExit", Kind::PushButton, nullptr, 952, 720, 80, 22, "Beenden", 77, 0, nullptr, 12, false},
    {"pbDelPers", Kind::PushButton, nullptr, 805, 218, 166, 22, "Person löschen", 18, 0, nullptr, 12, false},
};

// The person list: its place and its headings (columns 4 to 24 are hidden
// and have none).
const ControlBlock kPersonList
    = {"tblFamPers", Kind::List, nullptr, 20, 182, 773, 130, "", 16, 0, nullptr, 12, false};
// Headings of columns 0 to 3. The number of entries has to agree with kVisibleColumnShares and
// with the loop in createPersonList that hides columns from 4 on, so a fifth visible column means
// changing all three. The shares add up to 100: rows 700 pixels wide would split into 245, 175,
// 140 and 140.
const char *const kPersonListHeadings[] = {"Name", "Vorname", "Geb-Datum", "Verhältnis"};
// Shares of the list's width of the four visible columns, in percent.
const int kVisibleColumnShares[] = {35, 25, 20, 20};

// Controls that start hidden (the all-children question is also disabled).
const toolkit::ControlState kStartStates[] = {
    {"lbl_alle_kinder", false, false, false},
    {"rbAlleKinderJaB2", false, false, false},
    {"rbAlleKinderNeinB2", false, false, false},
    {"gbAlleKinder", false, true, false},
    {"fld_ausweis", false, true, false},
    {"fld_vorstrafe", false, true, false},
    {"fld_einreise", false, true, false},
};

// Fills in the window class, so that a row of the table names only the control, the event and the
// widget type. It is undefined right after the table, which keeps the short name out of the rest
// of the code.
#define BIND(controlName, eventName, Type) TOOLKIT_BIND(frmGesFamilie, controlName, eventName, Type)

// One row per control and event, applied in a single step by _CreateControls2. Combo boxes use
// Change and TextChanged, while text fields use TextChange without the final d. Date fields have
// no GotFocus row, and of the applicant's fields only the address and the e-mail address have a
// LostFocus row. The person list is missing on purpose of construction: createPersonList connects
// its selection, and the delegate below calls its paint handler.
const toolkit::Binding<frmGesFamilie> kBindings[] = {
    BIND(rbAlleKinderJaB2, Action, QRadioButton),
    BIND(rbAlleKinderNeinB2, Action, QRadioButton),
    BIND(pbSave, Action, QPushButton),
    BIND(pbDelete, Action, QPushButton),
    BIND(pbPrint, Action, QPushButton),
    BIND(rbFpVorstrafeJa, Action, QRadioButton),
    BIND(rbFpVorstrafeNein, Action, QRadioButton),
    BIND(rbFpEinreiseJa, Action, QRadioButton),
    BIND(rbFpEinreiseNein, Action, QRadioButton),
    BIND(rbFpAusweisPass, Action, QRadioButton),
    BIND(rbFpAusweisId, Action, QRadioButton),
    BIND(cbPassB2, Action, QCheckBox),
    BIND(fld_fp_gebdat, LostFocus, QLineEdit),
    BIND(fld_fp_gebdat, TextChange, QLineEdit),
    BIND(fld_fp_vname, LostFocus, QLineEdit),
    BIND(fld_fp_vname, TextChange, QLineEdit),
    BIND(fld_fp_vname, GotFocus, QLineEdit),
    BIND(fld_fp_name, LostFocus, QLineEdit),
    BIND(fld_fp_name, TextChange, QLineEdit),
    BIND(fld_fp_name, GotFocus, QLineEdit),
    BIND(fld_fp_gebland, LostFocus, QLineEdit),
    BIND(fld_fp_gebland, TextChange, QLineEdit),
    BIND(fld_fp_gebland, GotFocus, QLineEdit),
    BIND(fld_fp_gebort, LostFocus, QLineEdit),
    BIND(fld_fp_gebort, TextChange, QLineEdit),
    BIND(fld_fp_gebort, GotFocus, QLineEdit),
    BIND(fld_fp_vname_m, LostFocus, QLineEdit),
    BIND(fld_fp_vname_m, TextChange, QLineEdit),
    BIND(fld_fp_vname_m, GotFocus, QLineEdit),
    BIND(fld_fp_name_m, LostFocus, QLineEdit),
    BIND(fld_fp_name_m, TextChange, QLineEdit),
    BIND(fld_fp_name_m, GotFocus, QLineEdit),
    BIND(fld_fp_vname_v, LostFocus, QLineEdit),
    BIND(fld_fp_vname_v, TextChange, QLineEdit),
    BIND(fld_fp_vname_v, GotFocus, QLineEdit),
    BIND(fld_fp_name_v, LostFocus, QLineEdit),
    BIND(fld_fp_name_v, TextChange, QLineEdit),
    BIND(fld_fp_name_v, GotFocus, QLineEdit),
    BIND(fld_fp_staat, LostFocus, QLineEdit),
    BIND(fld_fp_staat, TextChange, QLineEdit),
    BIND(fld_fp_staat, GotFocus, QLineEdit),
    BIND(fld_fp_visum, LostFocus, QLineEdit),
    BIND(fld_fp_visum, TextChange, QLineEdit),
    BIND(fld_fp_visum, GotFocus, QLineEdit),
    BIND(cbFpSex, Change, QComboBox),
    BIND(cbFpSex, TextChanged, QComboBox),
    BIND(cbFpKonfession, Change, QComboBox),
    BIND(cbFpKonfession, TextChanged, QComboBox),
    BIND(cbFpZivilstand, Change, QComboBox),
    BIND(cbFpZivilstand, TextChanged, QComboBox),
    BIND(fld_fp_ausweis_dat, LostFocus, QLineEdit),
    BIND(fld_fp_ausweis_dat, TextChange, QLineEdit),
    BIND(fld_fp_akt_aufenthalt1, LostFocus, QLineEdit),
    BIND(fld_fp_akt_aufenthalt1, TextChange, QLineEdit),
    BIND(fld_fp_akt_aufenthalt1, GotFocus, QLineEdit),
    BIND(fld_fp_akt_aufenthalt2, LostFocus, QLineEdit),
    BIND(fld_fp_akt_aufenthalt2, TextChange, QLineEdit),
    BIND(fld_fp_akt_aufenthalt2, GotFocus, QLineEdit),
    BIND(cbFpBez, Change, QComboBox),
    BIND(cbFpBez, TextChanged, QComboBox),
    BIND(fld_fp_bez_andere, LostFocus, QLineEdit),
    BIND(fld_fp_bez_andere, TextChange, QLineEdit),
    BIND(fld_fp_bez_andere, GotFocus, QLineEdit),
    BIND(fld_fp_einreise_dat, LostFocus, QLineEdit),
    BIND(fld_fp_einreise_dat, TextChange, QLineEdit),
    BIND(fld_ausweis, TextChange, QLineEdit),
    BIND(fld_vorstrafe, TextChange, QLineEdit),
    BIND(fld_einreise, TextChange, QLineEdit),
    BIND(fld_fp_email, LostFocus, QLineEdit),
    BIND(fld_fp_email, TextChange, QLineEdit),
    BIND(fld_fp_email, GotFocus, QLineEdit),
    BIND(pbAddPers, Action, QPushButton),
    BIND(fld_a_name, TextChange, QLineEdit),
    BIND(fld_a_name, GotFocus, QLineEdit),
    BIND(fld_a_vname, TextChange, QLineEdit),
    BIND(fld_a_vname, GotFocus, QLineEdit),
    BIND(fld_a_adresse, LostFocus, QLineEdit),
    BIND(fld_a_adresse, TextChange, QLineEdit),
    BIND(fld_a_adresse, GotFocus, QLineEdit),
    BIND(fld_a_plz_ort, TextChange, QLineEdit),
    BIND(fld_a_plz_ort, GotFocus, QLineEdit),
    BIND(fld_a_gebdat, TextChange, QLineEdit),
    BIND(fld_a_zar_zemis, TextChange, QLineEdit),
    BIND(fld_a_email, LostFocus, QLineEdit),
    BIND(fld_a_email, TextChange, QLineEdit),
    BIND(fld_a_email, GotFocus, QLineEdit),
    BIND(pbExit, Action, QPushButton),
    BIND(pbDelPers, Action, QPushButton),
};

#undef BIND

// Asks the window before it draws the text of a cell, so that the window
// can colour it; the list then draws the text itself.
class CellTextPaintDelegate : public QStyledItemDelegate {
public:
    // The list becomes the QObject parent, so the delegate is deleted with it; setItemDelegate
    // itself takes no ownership. Both pointers are used unchecked later and must not be null.
    CellTextPaintDelegate(frmGesFamilie *window, QTableWidget *list)
        : QStyledItemDelegate(list), mWindow(window), mList(list)
    {
    }

protected:
    // Qt calls this to fill the option before a cell is drawn, and also when it works out a size
    // hint, so the window's handler can run several times for one cell. It should therefore stay
    // quick and not alter the list's contents, which would ask for another repaint. The method is
    // const, but the window behind the pointer is not.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // Has to come first: the base fills in the text, the font and a foreground colour stored
        // with the item. Run after the handler, it could overwrite the colour chosen there.
        QStyledItemDelegate::initStyleOption(option, index);
        // This is the corner of the whole cell in the coordinates of the list's viewport, without
        // the margin that the style leaves before the text.
        const QPoint textAt = option->rect.topLeft();
        // Announced before the handler runs, so a directly connected listener hears of the call
        // ahead of its effects. The text repeats the handler's name by hand and must be changed
        // along with it.
        emit mWindow->handlerCalled(QStringLiteral("tblFamPers_CellTextPaint"), mList);
        // The palette belongs to the option of this one drawing, so a colour set in it does not
        // carry over to other cells. Row and column count from 0, and the column may be any that
        // the list draws, hence one of the first four while the rest are hidden.
        mWindow->tblFamPers_CellTextPaint(mList, option->palette, index.row(), index.column(), textAt.x(),
                                          textAt.y());
    }

private:
    // Not owned. The list is a child of this window, so the delegate is tied to the window's
    // lifetime through the list.
    frmGesFamilie *mWindow;
    // Serves as the sender in both the trace signal and the handler call; it is the same object as
    // the delegate's parent.
    QTableWidget *mList;
};

} // namespace

// Builds the window in three steps whose order matters: the frame, then the controls, then the
// open event. When the constructor returns, the open event has already run, so a caller cannot set
// anything up ahead of it.
frmGesFamilie::frmGesFamilie(QWidget *parent)
    : toolkit::EditDialog(parent), mRules(mGdEdit, mFnTmpTxt, &toolkit::inUpdateMode)
{
    Layout();
    CreateControls();
    // Comes last because the accessors find controls by name and need them to exist. By now the
    // start states are applied, so whatever the open event shows or enables is not reset
    // afterwards. The builder is already gone at this point.
    Event_Open();
}

// The body runs while the members of this class still exist. Afterwards they are destroyed first,
// and only then does the QWidget base delete the child controls, so a handler started at that
// stage would work on a window that is partly gone. Both steps here bring such events forward.
frmGesFamilie::~frmGesFamilie()
{
    // A field that has the focus loses it now, while the window is whole:
    // its focus-lost handler writes the panel back and must not run while
    // the controls are being destroyed.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    // A hidden window is no longer painted, so the person list stops asking for its cell colours
    // before the members go.
    hide();
}

// Sets only the frame and creates no control, which is why it can run first.
void frmGesFamilie::Layout()
{
    // The size follows from the blocks: the two wide groups and pbExit end at 1032 (20 + 1012 and
    // 952 + 80), which leaves 20 pixels on the right, and pbDelete ends lowest at 721 + 22 = 743,
    // which leaves 11 below. A control placed further out needs a larger frame.
    applyFrame(QStringLiteral("frmGesFamilie"), QStringLiteral("  Gesuch - Familiennachzug"), QSize(1052, 754));
}

// Runs once, from the constructor. Controls are created and bound first, then put in Tab order,
// then given their start states, and the completer is added at the end.
void frmGesFamilie::CreateControls()
{
    // The three _CreateControls methods use this member without a check, so they can be called
    // only between this line and the reset below.
    mBuilder = std::make_unique<toolkit::WindowBuilder>(this);
    // The order of the three calls is fixed by the parents: the family member group is made in the
    // first, and the rows of the second and the early rows of the third are placed in it.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    // Waits for all three blocks because their tab numbers interleave. For example,
    // fld_fp_bez_andere has 26 and comes from kControls1, yet it precedes fld_fp_name with 28,
    // which was created earlier from kControls0After.
    mBuilder->applyTabOrder();
    // The person list is no block of the builder's: it takes its place in
    // the Tab order after the applicant group (tab index 16 of the window).
    QWidget::setTabOrder(fld_a_email(), tblFamPers());
    // The states name controls from the first and the last block, so this cannot move up between
    // the calls. The group gbAlleKinder and its two radio buttons are listed separately: Qt keeps
    // a child that was hidden itself hidden when its parent is shown, so bringing the question
    // back means showing each of them.
    mBuilder->applyStates(kStartStates);
    // The builder is needed only for construction. The controls belong to the window and stay;
    // from here on they are reached through the accessors.
    mBuilder.reset();

    // The relationship list completes typed text from its entries; the
    // other three choice lists do not.
    auto *completer = new QCompleter(cbFpBez()->model(), cbFpBez());
    // The rest of the matching entry is filled in behind the cursor as selected text, without a
    // popup list. The completer reads the combo box's own model, so entries added to that model
    // later are completed too.
    completer->setCompletionMode(QCompleter::InlineCompletion);
    // QCompleter is case sensitive by default; without this line a small first letter would not
    // find an entry that starts with a capital.
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // A combo box passes the completer to its line edit, so cbFpBez has to be editable by the time
    // this runs. The completer was created as a child of the box and is deleted with it.
    cbFpBez()->setCompleter(completer);
}

// The block is split in two so that the list is created as number 4, between its neighbours.
// Creation order shows on screen, because Qt starts a later sibling above an earlier one: the list
// ends at 182 + 130 = 312 and gbAlleKinder begins at 310, so the two overlap by 2 pixels.
void frmGesFamilie::_CreateControls0()
{
    mBuilder->create(kControls0Before);
    createPersonList();
    mBuilder->create(kControls0After);
}

// Every row here has the family member group as its parent, so _CreateControls0 must have run
// before.
void frmGesFamilie::_CreateControls1()
{
    mBuilder->create(kControls1);
}

// Creates the remaining controls and then binds the handlers. Its first rows still belong to the
// family member group; the applicant's group is created within this block, before its own
// controls. The binding table names controls from all three blocks, so it has to stay in the last
// of these methods.
void frmGesFamilie::_CreateControls2()
{
    mBuilder->create(kControls2);
    // Every handler is bound once all controls exist; nothing raises an
    // event before the open event runs.
    mBuilder->bind(this, kBindings, handlerTrace());
}

// Builds the list by hand, since it needs columns, a delegate and a selection handler on top of
// what a block row describes. From kPersonList it takes only the name, the place and the font
// size; the tab index there is not read, and CreateControls sets the list's place in the Tab order
// itself.
void frmGesFamilie::createPersonList()
{
    // Starts without rows. Each row has CellCount columns, of which four are shown and the others
    // hold values for the same person unseen.
    auto *list = new QTableWidget(0, CellCount, this);
    // This is the name by which tblFamPers() finds the list, so the two spellings must agree.
    list->setObjectName(QString::fromLatin1(kPersonList.name));
    list->setGeometry(kPersonList.left, kPersonList.top, kPersonList.width, kPersonList.height);
    list->setFont(toolkit::windowFont(kPersonList.fontSize));
    // Called before the settings below, so that these stand whatever the common setup has chosen.
    toolkit::setUpList(list);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setGridStyle(Qt::SolidLine);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The headings are read as UTF-8 because "Verhältnis" contains an umlaut, which would turn
    // into two wrong characters if read as Latin-1.
    QStringList headings;
    for (const char *heading : kPersonListHeadings)
        headings << QString::fromUtf8(heading);
    // Pads the labels to one per column: with columns numbered 0 to 24 that is 4 headings and 21
    // empty texts. Without the padding Qt would give the remaining columns their running number as
    // a heading.
    while (headings.size() < CellCount)
        headings << QString();
    list->setHorizontalHeaderLabels(headings);

    // The visible columns share the width of the rows; the others keep
    // their values out of sight.
    toolkit::keepColumnShares(list, kVisibleColumnShares);
    for (int column = 4; column < CellCount; ++column)
        list->setColumnHidden(column, true);

    // Replaces the delegate for all cells. Only the option filling is overridden, so drawing and
    // any editing work as in the standard delegate.
    list->setItemDelegate(new CellTextPaintDelegate(this, list));
    // Raised by selections made in code as well as by the user, and also when the selection
    // becomes empty, so the handler cannot count on a selected row. Selecting the row that is
    // already selected raises nothing. With the window as context object, the connection ends when
    // the window does.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
        // As in the delegate, the trace signal goes out first and carries the handler's name as
        // plain text.
        emit handlerCalled(QStringLiteral("tblFamPers_Change"), list);
        tblFamPers_Change(list);
    });
}

// Like all accessors below, this looks the control up by its name on each call and keeps no
// pointer. The compiler does not check the text, so it must match the name column of the block,
// and the type must match the kind given there. None of them can be used before CreateControls has
// made the control.
QGroupBox *frmGesFamilie::gbAlleKinder() const { return toolkit::control<QGroupBox>(this, "gbAlleKinder"); }
QRadioButton *frmGesFamilie::rbAlleKinderJaB2() const { return toolkit::control<QRadioButton>(this, "rbAlleKinderJaB2"); }
QRadioButton *frmGesFamilie::rbAlleKinderNeinB2() const { return toolkit::control<QRadioButton>(this, "rbAlleKinderNeinB2"); }
// The only control here that comes from createPersonList and not from a block.
QTableWidget *frmGesFamilie::tblFamPers() const { return toolkit::control<QTableWidget>(this, "tblFamPers"); }
QPushButton *frmGesFamilie::pbSave() const { return toolkit::control<QPushButton>(this, "pbSave"); }
// Belongs to the bottom row of buttons for the window; pbDelPers is the separate button beside the
// person list.
QPushButton *frmGesFamilie::pbDelete() const { return toolkit::control<QPushButton>(this, "pbDelete"); }
QPushButton *frmGesFamilie::pbPrint() const { return toolkit::control<QPushButton>(this, "pbPrint"); }
QGroupBox *frmGesFamilie::gbPersonalienFamPers() const { return toolkit::control<QGroupBox>(this, "gbPersonalienFamPers"); }
QGroupBox *frmGesFamilie::gbVorstrafe() const { return toolkit::control<QGroupBox>(this, "gbVorstrafe"); }
// Qt lets radio buttons with the same parent exclude each other. Each pair therefore sits in a
// small group box of its own; placed directly in the panel, the answers to different questions
// would switch each other off.
QRadioButton *frmGesFamilie::rbFpVorstrafeJa() const { return toolkit::control<QRadioButton>(this, "rbFpVorstrafeJa"); }
QRadioButton *frmGesFamilie::rbFpVorstrafeNein() const { return toolkit::control<QRadioButton>(this, "rbFpVorstrafeNein"); }
// Spelt with gp, as is gpPassId, unlike the other group boxes; the lookup needs the name exactly
// so.
QGroupBox *frmGesFamilie::gpEinreise() const { return toolkit::control<QGroupBox>(this, "gpEinreise"); }
QRadioButton *frmGesFamilie::rbFpEinreiseJa() const { return toolkit::control<QRadioButton>(this, "rbFpEinreiseJa"); }
QRadioButton *frmGesFamilie::rbFpEinreiseNein() const { return toolkit::control<QRadioButton>(this, "rbFpEinreiseNein"); }
QGroupBox *frmGesFamilie::gpPassId() const { return toolkit::control<QGroupBox>(this, "gpPassId"); }
QRadioButton *frmGesFamilie::rbFpAusweisPass() const { return toolkit::control<QRadioButton>(this, "rbFpAusweisPass"); }
QRadioButton *frmGesFamilie::rbFpAusweisId() const { return toolkit::control<QRadioButton>(this, "rbFpAusweisId"); }
// Lies on nearly the same spot as rbFpAusweisPass (left 169 and 167, both with top 600). Neither
// is among the start states, so code that shows one should take the other into account.
QCheckBox *frmGesFamilie::cbPassB2() const { return toolkit::control<QCheckBox>(this, "cbPassB2"); }
QLineEdit *frmGesFamilie::fld_fp_gebdat() const { return toolkit::control<QLineEdit>(this, "fld_fp_gebdat"); }
QLabel *frmGesFamilie::lbl_fp_gebdat() const { return toolkit::control<QLabel>(this, "lbl_fp_gebdat"); }
QLineEdit *frmGesFamilie::fld_fp_vname() const { return toolkit::control<QLineEdit>(this, "fld_fp_vname"); }
QLineEdit *frmGesFamilie::fld_fp_name() const { return toolkit::control<QLineEdit>(this, "fld_fp_name"); }
QLabel *frmGesFamilie::lbl_fp_vname() const { return toolkit::control<QLabel>(this, "lbl_fp_vname"); }
QLabel *frmGesFamilie::lbl_fp_name() const { return toolkit::control<QLabel>(this, "lbl_fp_name"); }
QLineEdit *frmGesFamilie::fld_fp_gebland() const { return toolkit::control<QLineEdit>(this, "fld_fp_gebland"); }
QLabel *frmGesFamilie::lbl_fp_gebland() const { return toolkit::control<QLabel>(this, "lbl_fp_gebland"); }
QLabel *frmGesFamilie::lbl_fp_gebort() const { return toolkit::control<QLabel>(this, "lbl_fp_gebort"); }
QLineEdit *frmGesFamilie::fld_fp_gebort() const { return toolkit::control<QLineEdit>(this, "fld_fp_gebort"); }
QLineEdit *frmGesFamilie::fld_fp_vname_m() const { return toolkit::control<QLineEdit>(this, "fld_fp_vname_m"); }
QLineEdit *frmGesFamilie::fld_fp_name_m() const { return toolkit::control<QLineEdit>(this, "fld_fp_name_m"); }
QLabel *frmGesFamilie::lbl_fp_vname_m() const { return toolkit::control<QLabel>(this, "lbl_fp_vname_m"); }
QLabel *frmGesFamilie::lbl_fp_name_m() const { return toolkit::control<QLabel>(this, "lbl_fp_name_m"); }
QLineEdit *frmGesFamilie::fld_fp_vname_v() const { return toolkit::control<QLineEdit>(this, "fld_fp_vname_v"); }
QLineEdit *frmGesFamilie::fld_fp_name_v() const { return toolkit::control<QLineEdit>(this, "fld_fp_name_v"); }
QLabel *frmGesFamilie::lbl_fp_vname_v() const { return toolkit::control<QLabel>(this, "lbl_fp_vname_v"); }
QLabel *frmGesFamilie::lbl_fp_name_v() const { return toolkit::control<QLabel>(this, "lbl_fp_name_v"); }
QLineEdit *frmGesFamilie::fld_fp_staat() const { return toolkit::control<QLineEdit>(this, "fld_fp_staat"); }
QLabel *frmGesFamilie::lbl_fp_staat() const { return toolkit::control<QLabel>(this, "lbl_fp_staat"); }
QLineEdit *frmGesFamilie::fld_fp_visum() const { return toolkit::control<QLineEdit>(this, "fld_fp_visum"); }
QLabel *frmGesFamilie::lbl_fp_visum() const { return toolkit::control<QLabel>(this, "lbl_fp_visum"); }
// The block rows carry no entries for combo boxes and nothing in the construction adds any.
QComboBox *frmGesFamilie::cbFpSex() const { return toolkit::control<QComboBox>(this, "cbFpSex"); }
QLabel *frmGesFamilie::lbl_fp_sex() const { return toolkit::control<QLabel>(this, "lbl_fp_sex"); }
QComboBox *frmGesFamilie::cbFpKonfession() const { return toolkit::control<QComboBox>(this, "cbFpKonfession"); }
QLabel *frmGesFamilie::lbl_fp_konfession() const { return toolkit::control<QLabel>(this, "lbl_fp_konfession"); }
QComboBox *frmGesFamilie::cbFpZivilstand() const { return toolkit::control<QComboBox>(this, "cbFpZivilstand"); }
QLabel *frmGesFamilie::lbl_fp_zstand() const { return toolkit::control<QLabel>(this, "lbl_fp_zstand"); }
QLineEdit *frmGesFamilie::fld_fp_ausweis_dat() const { return toolkit::control<QLineEdit>(this, "fld_fp_ausweis_dat"); }
QLabel *frmGesFamilie::lbl_fp_ausweis_dat() const { return toolkit::control<QLabel>(this, "lbl_fp_ausweis_dat"); }
QLabel *frmGesFamilie::lbl_fp_ausweis() const { return toolkit::control<QLabel>(this, "lbl_fp_ausweis"); }
QLabel *frmGesFamilie::lbl_fp_einreise() const { return toolkit::control<QLabel>(this, "lbl_fp_einreise"); }
// The street line, as its label lbl_fp_akt_aufenthalt_str shows; fld_fp_akt_aufenthalt2 below it
// is the line for postcode and town, whose label comes from the last block.
QLineEdit *frmGesFamilie::fld_fp_akt_aufenthalt1() const { return toolkit::control<QLineEdit>(this, "fld_fp_akt_aufenthalt1"); }
QLabel *frmGesFamilie::lbl_fp_akt_aufenthalt_str() const { return toolkit::control<QLabel>(this, "lbl_fp_akt_aufenthalt_str"); }
QLineEdit *frmGesFamilie::fld_fp_akt_aufenthalt2() const { return toolkit::control<QLineEdit>(this, "fld_fp_akt_aufenthalt2"); }
QComboBox *frmGesFamilie::cbFpBez() const { return toolkit::control<QComboBox>(this, "cbFpBez"); }
QLabel *frmGesFamilie::lbl_fp_bez() const { return toolkit::control<QLabel>(this, "lbl_fp_bez"); }
QLineEdit *frmGesFamilie::fld_fp_bez_andere() const { return toolkit::control<QLineEdit>(this, "fld_fp_bez_andere"); }
QLabel *frmGesFamilie::lbl_fp_vorstrafe() const { return toolkit::control<QLabel>(this, "lbl_fp_vorstrafe"); }
QLineEdit *frmGesFamilie::fld_fp_einreise_dat() const { return toolkit::control<QLineEdit>(this, "fld_fp_einreise_dat"); }
QLabel *frmGesFamilie::lbl_fp_einreise_dat() const { return toolkit::control<QLabel>(this, "lbl_fp_einreise_dat"); }
// Hidden from the start, like fld_vorstrafe and fld_einreise; the three overlap in the panel's top
// right corner. All three have a TextChange binding, and while they are hidden their text can
// change only through code.
QLineEdit *frmGesFamilie::fld_ausweis() const { return toolkit::control<QLineEdit>(this, "fld_ausweis"); }
QLineEdit *frmGesFamilie::fld_vorstrafe() const { return toolkit::control<QLineEdit>(this, "fld_vorstrafe"); }
QLineEdit *frmGesFamilie::fld_einreise() const { return toolkit::control<QLineEdit>(this, "fld_einreise"); }
QLabel *frmGesFamilie::lbl_fp_email() const { return toolkit::control<QLabel>(this, "lbl_fp_email"); }
QLineEdit *frmGesFamilie::fld_fp_email() const { return toolkit::control<QLineEdit>(this, "fld_fp_email"); }
QLabel *frmGesFamilie::lbl_fp_akt_aufenthalt_plz_ort() const { return toolkit::control<QLabel>(this, "lbl_fp_akt_aufenthalt_plz_ort"); }
QPushButton *frmGesFamilie::pbAddPers() const { return toolkit::control<QPushButton>(this, "pbAddPers"); }
QLabel *frmGesFamilie::lbl_pers_list() const { return toolkit::control<QLabel>(this, "lbl_pers_list"); }
// Its parent is the window and not gbAlleKinder, so it has to be shown, hidden and enabled
// separately from that group.
QLabel *frmGesFamilie::lbl_alle_kinder() const { return toolkit::control<QLabel>(this, "lbl_alle_kinder"); }
QGroupBox *frmGesFamilie::gbPersonalienAntragPers() const { return toolkit::control<QGroupBox>(this, "gbPersonalienAntragPers"); }
QLabel *frmGesFamilie::lbl_a_name() const { return toolkit::control<QLabel>(this, "lbl_a_name"); }
QLabel *frmGesFamilie::lbl_a_vname() const { return toolkit::control<QLabel>(this, "lbl_a_vname"); }
QLineEdit *frmGesFamilie::fld_a_name() const { return toolkit::control<QLineEdit>(this, "fld_a_name"); }
QLineEdit *frmGesFamilie::fld_a_vname() const { return toolkit::control<QLineEdit>(this, "fld_a_vname"); }
QLabel *frmGesFamilie::lbl_a_adresse() const { return toolkit::control<QLabel>(this, "lbl_a_adresse"); }
QLineEdit *frmGesFamilie::fld_a_adresse() const { return toolkit::control<QLineEdit>(this, "fld_a_adresse"); }
QLabel *frmGesFamilie::lbl_a_plz_ort() const { return toolkit::control<QLabel>(this, "lbl_a_plz_ort"); }
QLineEdit *frmGesFamilie::fld_a_plz_ort() const { return toolkit::control<QLineEdit>(this, "fld_a_plz_ort"); }
QLabel *frmGesFamilie::lbl_a_gebdat() const { return toolkit::control<QLabel>(this, "lbl_a_gebdat"); }
// Has the date mask like the other date fields, but only its TextChange event is bound, so leaving
// the field calls no handler.
QLineEdit *frmGesFamilie::fld_a_gebdat() const { return toolkit::control<QLineEdit>(this, "fld_a_gebdat"); }
QLabel *frmGesFamilie::lbl_a_zar_zemis() const { return toolkit::control<QLabel>(this, "lbl_a_zar_zemis"); }
QLineEdit *frmGesFamilie::fld_a_zar_zemis() const { return toolkit::control<QLineEdit>(this, "fld_a_zar_zemis"); }
QLabel *frmGesFamilie::lbl_a_email() const { return toolkit::control<QLabel>(this, "lbl_a_email"); }
QLineEdit *frmGesFamilie::fld_a_email() const { return toolkit::control<QLineEdit>(this, "fld_a_email"); }
QPushButton *frmGesFamilie::pbExit() const { return toolkit::control<QPushButton>(this, "pbExit"); }
// Acts beside pbAddPers at the right of the list, and its Action binding is separate from that of
// pbDelete.
QPushButton *frmGesFamilie::pbDelPers() const { return toolkit::control<QPushButton>(this, "pbDelPers"); }

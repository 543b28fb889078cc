// The family window's behaviour: opening and closing, the Italian captions,
// the person list, the detail panel and the rules of its fields.
//
// Values that the window itself puts into its controls raise the same
// handlers as the user's input (textChanged, toggled, editTextChanged), so
// the field rules run also while the panel is filled or emptied; bPersLoad
// marks those moments, and the choice lists' change handlers, which write
// the panel back into the row, stay silent then. Title case applies only to
// what the user types: the window sets texts inside the field rules'
// loading guard.

#include "frmGesFamilie.h"
#include "frmGesFamilieShared.h"

#include "core/App.h"
#include "platform/Messages.h"
#include "windows/common/FieldRules.h"
#include "windows/common/WindowBuilder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

using namespace family;

namespace {

// ---------------------------------------------------------------- captions

struct Caption {
    // Object name under which fctSetLblText looks the control up in the window, so an entry has to
    // match the name the control was built with.
    const char *control;
    // UTF-8 text, because of the accented letters; it is read back with fromUtf8, not fromLatin1.
    const char *italian;
};

// The Italian captions; every other control keeps its German one.
const Caption kItalianCaptions[] = {
    {"gbPersonalienAntragPers", "Generalità e indirizzoo del richiedente"},
    {"gbPersonalienFamPers", "Generalità dei familiari"},
    {"pbSave", "Salva"},
    {"pbDelete", "Elimina"},
    {"pbPrint", "Stampa"},
    {"pbExit", "Chiudi"},
    {"pbAddPers", "una nuova persona"},
    {"pbDelPers", "eliminare questa persona"},
    {"lbl_a_name", "Cognome(i)"},
    {"lbl_a_vname", "Nome(i)"},
    {"lbl_a_zar_zemis", "No. RCS/SIMIC"},
    {"lbl_a_plz_ort", "NPA/Luogo"},
    {"lbl_a_gebdat", "Data di nascità"},
    {"lbl_a_adresse", "Indirizzo"},
    {"lbl_a_email", "E-mail"},
    {"lbl_fp_name", "Cognome(i)"},
    {"lbl_fp_vname", "Nome(i)"},
    {"lbl_fp_gebdat", "Data di nascità"},
    {"lbl_fp_gebland", "Paese di nascità"},
    {"lbl_fp_gebort", "Luogo di nascità"},
    {"lbl_fp_staat", "Cittadinanza"},
    {"lbl_fp_name_m", "Cognome da nubile madre"},
    {"lbl_fp_vname_m", "Nome madre"},
    {"lbl_fp_vname_v", "Nome padre"},
    {"lbl_fp_name_v", "Cognome da celibe padre"},
    {"lbl_fp_visum", "Se necessario: presso quale ambasciata Svizzera verrà ritirato il visto?"},
    {"lbl_fp_bez", "Rapporto parentela"},
    {"lbl_fp_konfession", "Confessione"},
    {"lbl_fp_sex", "Sesso"},
    {"lbl_fp_zstand", "Stato civile"},
    {"lbl_fp_ausweis", "documento"},
    {"lbl_fp_vorstrafe", "Lei è pregiudicato/a?"},
    {"lbl_pers_list", "Generalità dei familiari per i quali viene fatta la richiesta"},
    {"lbl_fp_ausweis_dat", "valido/a fino al"},
    {"lbl_fp_email", "E-mail"},
    {"lbl_fp_akt_aufenthalt_str", "Indirizzo"},
    {"lbl_fp_akt_aufenthalt_plz_ort", "NPA/Luogo"},
    {"lbl_fp_einreise", "L'entrata in Svizzera è già avvenuta?"},
    {"lbl_fp_einreise_dat", "se si, quando?"},
    {"rbFpVorstrafeJa", "si"},
    {"rbFpVorstrafeNein", "no"},
    {"rbFpAusweisPass", "passaporto"},
    {"rbFpAusweisId", "carta d'identità"},
    {"cbPassB2", "passaporto"},
    {"rbFpEinreiseJa", "si"},
    {"rbFpEinreiseNein", "no"},
};

// The four entries belong to columns 0 to 3 of the person list; fctSetLblText walks them with a
// fixed count of 4, so both change together.
const char *const kItalianHeadings[] = {"Cognome(i)", "Nome(i)", "Data di nascità", "Rapporto"};

// Picks the setter by the control's real class. Radio buttons, check boxes and push buttons share
// the QAbstractButton branch, while a control of any other kind is left as it is, without a
// message.
void setCaption(QWidget *control, const QString &text)
{
    if (auto *box = qobject_cast<QGroupBox *>(control))
        box->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
}

// Puts the application type in brackets behind the words, so type B2 in German gives " Gesuch -
// Familiennachzug (B2)". The language comes from italian(), not from the argument that
// fctSetLblText receives.
QString titleForTypeAndLanguage()
{
    return (italian() ? QStringLiteral(" Domanda - Ricongiungimento familiare (")
                      : QStringLiteral(" Gesuch - Familiennachzug ("))
        + app()->gGdGesuchType + QStringLiteral(")");
}

// ---------------------------------------------------------------- choice lists

// The codes of the family window's own choice lists, in the order of their
// entries; a later B2 member chooses only the first marital states.
const std::size_t kZivilstandCodesOfLaterB2Members = 4; // L, H, S, W
// Relationship codes offered for member "1", alike in A2 and B2 applications.
const char *const kPartnerCodes[] = {"E", "V", "P", "A"};
// Codes offered for the later members of an A2 application. "A" is the code that opens the
// written-out relationship field.
const char *const kRelativeCodesA2[] = {"K", "VM", "A"};
// The single code offered for later members of a B2 application; fctAddPerson also writes it into
// the new row beforehand.
const char *const kChildCode = "K";

// The cells of a person-list row that may stay empty without making it
// incomplete: the previous conviction and the written-out relationship.
bool mayStayEmpty(int cell)
{
    // These are cell numbers, not database columns. A cell added to the row counts as mandatory
    // for the colouring until it is named here.
    return cell == frmGesFamilie::CellVorstrafe || cell == frmGesFamilie::CellVerhaeltnisAnders;
}

} // namespace

// ================================================================ opening, closing

void frmGesFamilie::Event_Open()
{
    // Fits the window to the application type: captions first, then which questions are visible,
    // then the entries of the choice lists. Texts the lists already show survive this, because
    // replaceEntries puts them back.
    App *application = app();
    fctSetLblText(application->mLang); // also sets the title

    const QString &type = application->gGdGesuchType;
    const bool a2 = type == QLatin1String("A2");
    const bool b2 = type == QLatin1String("B2");

    // The casts give the braced list one element type, without which the loop would not compile.
    // The whole previous-conviction question is shown for B2 and hidden for other types.
    for (QWidget *control : {static_cast<QWidget *>(lbl_fp_vorstrafe()), static_cast<QWidget *>(gbVorstrafe()),
                             static_cast<QWidget *>(rbFpVorstrafeJa()), static_cast<QWidget *>(rbFpVorstrafeNein())})
        control->setVisible(b2);
    // A checked radio button in an auto-exclusive group ignores setChecked(false) in Qt, so
    // switching off goes through the toolkit helper.
    toolkit::switchOff(rbFpVorstrafeJa());
    toolkit::switchOff(rbFpVorstrafeNein());
    // A2 asks for the document with two radio buttons, B2 with one tick box. For other types the
    // visibility of all three stays as the window was built.
    if (a2 || b2) {
        rbFpAusweisId()->setVisible(a2);
        rbFpAusweisPass()->setVisible(a2);
        cbPassB2()->setVisible(b2);
    }
    // Entries are long texts produced from the code tables. The rows keep codes for these lists,
    // and the lookups translate in both directions.
    replaceEntries(cbFpSex(), toolkit::codeTexts(toolkit::kSexCodes, &App::fctGetSexLongTxt));
    replaceEntries(cbFpKonfession(), toolkit::codeTexts(toolkit::kKonfessionCodes, &App::fctGetKonfessionLongTxt));
    // Stays empty for types other than A2 and B2, which leaves the list without entries.
    QStringList maritalStates;
    if (a2)
        maritalStates = toolkit::codeTexts(toolkit::kZivilstandCodes, &App::fctGetZivilstandLongTxt);
    else if (b2)
        maritalStates = toolkit::codeTexts(toolkit::kZivilstandCodes, kZivilstandCodesOfLaterB2Members, &App::fctGetZivilstandLongTxt);
    replaceEntries(cbFpZivilstand(), maritalStates);

    // Comes last, so that nothing done while opening counts as a change by the user.
    mGdEdit = false;
}

bool frmGesFamilie::Event_CancelClose(bool)
{
    // The answer depends on unsaved changes alone; the argument is not used.
    return keepOpenForUnsaved();
}

void frmGesFamilie::pbExit_Action(QPushButton *)
{
    // QWidget::close() sends a close event before the window goes, so closing can still be
    // refused.
    close();
}

void frmGesFamilie::rbAlleKinderJaB2_Action(QRadioButton *) {}
void frmGesFamilie::rbAlleKinderNeinB2_Action(QRadioButton *) {}

// Sets the title in either language, but replaces captions for Italian alone, since the controls
// are built with their German texts. There is no way back from Italian to German on an open
// window.
void frmGesFamilie::fctSetLblText(const QString &lang)
{
    setWindowTitle(titleForTypeAndLanguage());
    // The parameter does not hide the namespace of the same name: in front of "::" C++ looks up
    // namespaces and types, not variables.
    if (!lang::isItalian(lang))
        return;
    for (const Caption &caption : kItalianCaptions)
        setCaption(toolkit::control<QWidget>(this, caption.control), QString::fromUtf8(caption.italian));
    // Relies on the header items existing already; horizontalHeaderItem returns null for a column
    // without one.
    for (int column = 0; column < 4; ++column)
        tblFamPers()->horizontalHeaderItem(column)->setText(QString::fromUtf8(kItalianHeadings[column]));
}

// ================================================================ person list

int frmGesFamilie::selectedPerson() const
{
    // Returns the row index, or -1 when nothing is selected. Callers have to test for -1 before
    // they use it as a row.
    const QModelIndexList rows = tblFamPers()->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A cell without an item reads as empty text, so callers need not tell a missing item from an
// empty one.
QString frmGesFamilie::cellText(int row, int cell) const
{
    const QTableWidgetItem *item = tblFamPers()->item(row, cell);
    return item ? item->text() : QString();
}

// Reuses the item when there is one; otherwise a new item is handed to the table, which then owns
// it.
void frmGesFamilie::setCellText(int row, int cell, const QString &text)
{
    QTableWidget *list = tblFamPers();
    if (QTableWidgetItem *item = list->item(row, cell))
        item->setText(text);
    else
        list->setItem(row, cell, new QTableWidgetItem(text));
    // A cell decides the colour of its whole row.
    list->viewport()->update();
}

// Adds the row at the end without selecting it. A list shorter than CellCount is allowed: value()
// yields an empty text for the missing positions, so every cell of the new row gets an item.
void frmGesFamilie::appendPerson(const QStringList &cells)
{
    QTableWidget *list = tblFamPers();
    const int row = list->rowCount();
    list->insertRow(row);
    for (int cell = 0; cell < CellCount; ++cell)
        list->setItem(row, cell, new QTableWidgetItem(cells.value(cell)));
}

// A negative row clears the selection, which lets fctDelPerson pass row - 1 without a check of its
// own.
void frmGesFamilie::selectPerson(int row)
{
    if (row < 0)
        tblFamPers()->clearSelection();
    else
        tblFamPers()->selectRow(row);
}

// Whatever is still typed in the panel is dropped, not written back. Both panel marks are reset
// before the rows go, so a selection change raised by the removal finds nothing to write.
void frmGesFamilie::clearPersons()
{
    // The panel shows no row of the list from here on.
    mShownRow = -1;
    mPanelEdited = false;
    tblFamPers()->setRowCount(0);
}

void frmGesFamilie::pbAddPers_Action(QPushButton *)
{
    fctAddPerson(QString());
}

// Appends a member numbered one above the present row count and shows it. With two rows the new
// one gets number "3" and the name "3. Person". Once kMaxPersons is reached no row is added and
// the last one is shown instead.
void frmGesFamilie::fctAddPerson(const QString &gesId)
{
    // What was typed for the member shown stays with that member.
    fctWritePanelBack();
    mFnGesId = gesId;
    bPersNOK = false;
    const int count = tblFamPers()->rowCount();
    // Keeps the row count as the number if no row is added, so that the relationship list below is
    // still filled for the last member.
    int number = count;
    if (count < kMaxPersons) {
        mGdEdit = true;
        number = count + 1;
        const QString digits = QString::number(number);
        QStringList cells;
        for (int cell = 0; cell < CellCount; ++cell)
            cells << QString();
        cells[CellName] = digits + (italian() ? QStringLiteral(". Persona") : QStringLiteral(". Person"));
        // B2 allows a single relationship for later members, so it is filled in ahead. The cell
        // takes the long text, because memberColumnValues turns this cell into its code when
        // saving.
        if (app()->gGdGesuchType == QLatin1String("B2"))
            cells[CellVerhaeltnis] = app()->fctGetVerhaeltnisLongTxt(QString::fromLatin1(kChildCode));
        cells[CellPrsNr] = digits;
        appendPerson(cells);
        if (number >= kMaxPersons)
            pbAddPers()->setEnabled(false);
    }
    // The new row has to be selected before the panel is filled, since fctFillPersDetail shows the
    // selected row.
    selectPerson(tblFamPers()->rowCount() - 1);
    fctFillCbFpBez(QString::number(number));
    fctFillPersDetail();
}

// Typed text is written back first because the deletion may be refused: member "1" stays, and the
// refill below would otherwise overwrite what was typed with the old cells.
void frmGesFamilie::pbDelPers_Action(QPushButton *)
{
    fctWritePanelBack();
    fctDelPerson();
    fctFillPersDetail();
}

// Removes the selected row from the list alone; the database is not touched until the next save.
// Without a selection, or for person number "1", nothing happens and the edited flag stays as it
// was.
void frmGesFamilie::fctDelPerson()
{
    const int row = selectedPerson();
    if (row < 0)
        return;
    if (cellText(row, CellPrsNr) == QLatin1String("1"))
        return; // the first member is never removed
    mGdEdit = true;
    // Reset before the removal because the rows below move up. If row 2 of 4 goes, the former row
    // 3 takes index 2, and a write-back to the old index would put the deleted member's values
    // into it.
    mShownRow = -1; // the row shown goes
    tblFamPers()->removeRow(row);
    // The row above is shown next. For row 0 this passes -1 and leaves nothing selected.
    selectPerson(row - 1);
}

// Moves the panel from one member to another in a fixed order: write the old row, clear, exchange
// the list entries, fill from the new row. If row 0 was edited and row 2 is chosen, row 0 receives
// the panel's values before row 2 is read.
void frmGesFamilie::tblFamPers_Change(QTableWidget *)
{
    const int row = selectedPerson();
    // The member shown keeps what was typed for it before another is shown.
    if (mPanelEdited && mShownRow >= 0 && mShownRow != row && mShownRow < tblFamPers()->rowCount())
        writePanelToRow(mShownRow);

    // Clearing and filling raise the field handlers. The flag is restored at the end, so that just
    // looking at another member does not make the window unsaved.
    const bool edited = mGdEdit;
    // Must follow the write-back above, because it empties the fields and forgets which row they
    // belonged to.
    fctClearPersDetail();
    if (row >= 0) {
        // Which relationships and marital states may be chosen depends on the person number, so
        // the entries are exchanged for each member shown.
        fctFillCbFpBez(cellText(row, CellPrsNr));
        fctFillCbFpZivilstand(cellText(row, CellPrsNr));
    }
    fctFillPersDetail();
    pbDelPers()->setEnabled(row != 0);
    // fctFillPersDetail leaves early without a selection, before its own check; this call brings
    // the marks up to date for an emptied panel as well.
    if (inUpdateMode())
        fctCheckData();
    mGdEdit = edited;
}

// Colours a row's text when a mandatory cell in it is empty, and does so in update mode alone. It
// changes the palette it is handed and returns false on both paths.
bool frmGesFamilie::tblFamPers_CellTextPaint(QTableWidget *control, QPalette &surface, int row, int, int, int)
{
    // Asked for every cell drawn: the mode first, and the row's items read
    // straight from the list.
    if (!inUpdateMode())
        return false;
    // The loop stops at the first gap. Cells the user does not see count too: a member just added
    // has no person id yet, so its row is coloured.
    bool incomplete = false;
    for (int cell = 0; cell < CellCount && !incomplete; ++cell) {
        const QTableWidgetItem *item = control->item(row, cell);
        incomplete = !mayStayEmpty(cell) && (!item || item->text().isEmpty());
    }
    if (incomplete) {
        // Both colours are set because a selected row is drawn with HighlightedText; with Text
        // alone the mark would vanish on selection.
        surface.setColor(QPalette::Text, QColor::fromRgb(toolkit::kMissingColour));
        surface.setColor(QPalette::HighlightedText, QColor::fromRgb(toolkit::kMissingColour));
    }
    return false;
}

// ================================================================ detail panel

// Sets the text a choice list shows. The list forgets its chosen entry
// first (silently), so that the user choosing any entry afterwards is a
// change of the list's value.
void frmGesFamilie::setChoiceText(QComboBox *list, const QString &text)
{
    // Choosing index -1 clears the text of an editable list, so the old text is kept here and put
    // back while signals are blocked.
    const QString shown = list->currentText();
    {
        const QSignalBlocker silent(list);
        list->setCurrentIndex(-1);
        list->setEditText(shown);
    }
    // Outside the blocker on purpose: if the new text differs from the old one, editTextChanged is
    // raised and the label rule runs.
    list->setEditText(text);
}

// Replaces the entries of a choice list; the text it shows stays, and no
// entry is chosen.
void frmGesFamilie::replaceEntries(QComboBox *list, const QStringList &entries)
{
    // The shown text is kept even when it is not among the new entries, so a stored value stays
    // visible although it can no longer be chosen.
    const QString shown = list->currentText();
    const QSignalBlocker silent(list);
    list->clear();
    list->addItems(entries);
    // Qt makes the first entry current when entries are added to an empty list; going back to -1
    // undoes that choice.
    list->setCurrentIndex(-1);
    list->setEditText(shown);
}

// Copies the selected row into the panel. The list's cells are the source and the fields a view of
// them, so anything typed and not yet written back is lost here. Callers run fctWritePanelBack
// first where that matters.
void frmGesFamilie::fctFillPersDetail()
{
    App *application = app();
    // Silences the choice lists' change handlers, which would otherwise write a half-filled panel
    // into the row. It is a plain flag, so each way out of the method has to reset it.
    bPersLoad = true;
    // Lasts until the method returns, on the early exit too, and keeps title case away from stored
    // texts.
    const auto loading = mRules.whileLoading();
    const int row = selectedPerson();
    if (row < 0) {
        emptyPanel();
        mShownRow = -1;
        mPanelEdited = false;
        bPersLoad = false;
        return;
    }

    for (const PanelCell &panel : kPanelCells) {
        // The questions need their radio buttons or tick box set as well, which is done one by one
        // below.
        if (panel.question)
            continue;
        const QString stored = cellText(row, panel.cell);
        // Lists with a toText lookup keep a code in the row and show its long text; the others
        // show the cell's text unchanged.
        if (panel.field)
            (this->*panel.field)()->setText(stored);
        else
            setChoiceText((this->*panel.list)(), panel.toText ? (application->*panel.toText)(stored) : stored);
    }
    // Reads the relationship back from the list, so it has to come after the loop that filled it.
    fld_fp_bez_andere()->setVisible(relationshipCode() == QLatin1String("A"));

    // The code goes into its field first, and the buttons then follow that field: "J" checks yes,
    // "N" checks no.
    fld_vorstrafe()->setText(cellText(row, CellVorstrafe));
    toolkit::checkByCode({{rbFpVorstrafeJa(), "J"}, {rbFpVorstrafeNein(), "N"}}, toolkit::fieldText(fld_vorstrafe()));

    const bool b2 = application->gGdGesuchType == QLatin1String("B2");
    if (application->gGdGesuchType == QLatin1String("A2") || b2) {
        rbFpAusweisPass()->setVisible(!b2);
        rbFpAusweisId()->setVisible(!b2);
        cbPassB2()->setVisible(b2);
    }
    // Both document forms share this one code: "I" for the identity card, "P" for the passport. B2
    // knows "P" or nothing.
    fld_ausweis()->setText(cellText(row, CellPassId));
    const QString document = toolkit::fieldText(fld_ausweis());
    if (b2) {
        cbPassB2()->setChecked(document == QLatin1String("P"));
    } else {
        toolkit::checkByCode({{rbFpAusweisId(), "I"}, {rbFpAusweisPass(), "P"}}, document);
        if (document != QLatin1String("I") && document != QLatin1String("P"))
            cbPassB2()->setChecked(false);
    }

    fld_einreise()->setText(cellText(row, CellEinreise));
    toolkit::checkByCode({{rbFpEinreiseJa(), "J"}, {rbFpEinreiseNein(), "N"}}, toolkit::fieldText(fld_einreise()));

    // The current stay is stored once with the application, so its fields are shown beside person
    // number "1" alone. The test uses the number in the row, not the row's position.
    const bool firstPerson = cellText(row, CellPrsNr) == QLatin1String("1");
    for (QWidget *control : {static_cast<QWidget *>(lbl_fp_akt_aufenthalt_str()),
                             static_cast<QWidget *>(lbl_fp_akt_aufenthalt_plz_ort()),
                             static_cast<QWidget *>(fld_fp_akt_aufenthalt1()),
                             static_cast<QWidget *>(fld_fp_akt_aufenthalt2())})
        control->setVisible(firstPerson);

    if (inUpdateMode())
        fctCheckData();
    // From here the panel mirrors this row, with nothing to write back. bPersLoad is released
    // last, so that handlers raised up to this point do not mark the panel as edited.
    mShownRow = row;
    mPanelEdited = false;
    bPersLoad = false;
}

// Empties the panel's values and switches its questions' radios off; the
// caller holds bPersLoad and the loading guard.
void frmGesFamilie::emptyPanel()
{
    for (const PanelCell &panel : kPanelCells) {
        if (panel.question)
            continue;
        if (panel.field)
            (this->*panel.field)()->setText(QString());
        else
            setChoiceText((this->*panel.list)(), QString());
    }
    // The B2 tick box is not among these; fctClearPersDetail unticks it itself.
    for (QRadioButton *button : {rbFpVorstrafeJa(), rbFpVorstrafeNein(), rbFpAusweisId(), rbFpAusweisPass(),
                                 rbFpEinreiseJa(), rbFpEinreiseNein()})
        toolkit::switchOff(button);
}

// Empties the panel and detaches it from its row. Afterwards fctWritePanelBack has no row to write
// to, so typed values must be saved before this call.
void frmGesFamilie::fctClearPersDetail()
{
    bPersLoad = true;
    const auto loading = mRules.whileLoading();
    emptyPanel();
    cbPassB2()->setChecked(false);
    mShownRow = -1;
    mPanelEdited = false;
    bPersLoad = false;
}

// Copies the panel's values into the given row, the reverse of fctFillPersDetail. Entries marked
// as questions are not skipped here. A row outside the list, such as -1 for no selection, is
// ignored.
void frmGesFamilie::writePanelToRow(int row)
{
    if (row < 0 || row >= tblFamPers()->rowCount())
        return;
    App *application = app();
    for (const PanelCell &panel : kPanelCells) {
        QString value;
        if (panel.field)
            value = toolkit::fieldText((this->*panel.field)());
        else if (panel.toCode)
            value = (application->*panel.toCode)((this->*panel.list)()->currentText());
        else
            value = (this->*panel.list)()->currentText();
        setCellText(row, panel.cell, value);
    }
    // The edited mark belongs to the row the panel shows; writing to another row leaves it set.
    if (row == mShownRow)
        mPanelEdited = false;
}

// Writes to the selected row whether or not anything was edited, unlike fctWritePanelBack, which
// goes by the shown row and the edited mark.
void frmGesFamilie::fctSetPersDetailToListBox()
{
    writePanelToRow(selectedPerson());
}

// Call this before anything that reads the rows or refills the panel. It does nothing when the
// panel is unchanged or shows no row, so calling it repeatedly does no harm.
void frmGesFamilie::fctWritePanelBack()
{
    if (mPanelEdited && mShownRow >= 0)
        writePanelToRow(mShownRow);
}

// Values the window puts in while loading are ignored, so the mark stands for changes that the row
// does not hold yet.
void frmGesFamilie::panelEdited()
{
    if (!bPersLoad)
        mPanelEdited = true;
}

// Worked out from the shown text rather than the chosen index, because setChoiceText and
// replaceEntries leave the index at -1.
QString frmGesFamilie::relationshipCode() const
{
    return app()->fctGetVerhaeltnisShortTxt(cbFpBez()->currentText());
}

// No relationship chosen, or "other" (A) without its written-out text.
bool frmGesFamilie::relationshipMissing() const
{
    const QString code = relationshipCode();
    return code.isEmpty() || (code == QLatin1String("A") && toolkit::isEmpty(fld_fp_bez_andere()));
}

// ================================================================ choice lists

void frmGesFamilie::fctFillCbFpBez(const QString &prsNr)
{
    const QString &type = app()->gGdGesuchType;
    const bool first = prsNr == QLatin1String("1");
    QStringList entries;
    if (type == QLatin1String("A2") || type == QLatin1String("B2")) {
        if (first)
            entries = toolkit::codeTexts(kPartnerCodes, &App::fctGetVerhaeltnisLongTxt);
        else if (type == QLatin1String("A2"))
            entries = toolkit::codeTexts(kRelativeCodesA2, &App::fctGetVerhaeltnisLongTxt);
        else
            entries = toolkit::codeTexts(&kChildCode, 1, &App::fctGetVerhaeltnisLongTxt);
    } else {
        entries << QString();
    }
    replaceEntries(cbFpBez(), entries);
}

// Offers all marital states in A2 and to person "1" of B2, and the first four codes to later B2
// members. Person "2" of a B2 application can therefore choose L, H, S or W.
void frmGesFamilie::fctFillCbFpZivilstand(const QString &prsNr)
{
    const QString &type = app()->gGdGesuchType;
    QStringList entries;
    if (type == QLatin1String("A2") || (type == QLatin1String("B2") && prsNr == QLatin1String("1")))
        entries = toolkit::codeTexts(toolkit::kZivilstandCodes, &App::fctGetZivilstandLongTxt);
    else if (type == QLatin1String("B2"))
        entries = toolkit::codeTexts(toolkit::kZivilstandCodes, kZivilstandCodesOfLaterB2Members, &App::fctGetZivilstandLongTxt);
    else
        entries << QString();
    replaceEntries(cbFpZivilstand(), entries);
}

// A choice of the user: the panel goes into the row at once.
void frmGesFamilie::codeListPicked()
{
    // Set here because writing the row does not touch the edited flag.
    mGdEdit = true;
    fctSetPersDetailToListBox();
}

// Runs on each change of the list's text, including those made while filling. The label is marked
// when the text has no code, so half-typed text counts as missing.
void frmGesFamilie::codeListChanged(QComboBox *list, QLabel *label, toolkit::CodeLookup toCode)
{
    mRules.markLive(label, (app()->*toCode)(list->currentText()).isEmpty());
    panelEdited();
}

void frmGesFamilie::relationshipLabelRule()
{
    mRules.markLive(lbl_fp_bez(), relationshipMissing());
}

// Reacts to the user alone. While the panel is being filled, writing it back would overwrite the
// row with values still left from before.
void frmGesFamilie::cbFpSex_Change(QComboBox *)
{
    if (!bPersLoad)
        codeListPicked();
}

void frmGesFamilie::cbFpKonfession_Change(QComboBox *)
{
    if (!bPersLoad)
        codeListPicked();
}

void frmGesFamilie::cbFpZivilstand_Change(QComboBox *)
{
    if (!bPersLoad)
        codeListPicked();
}

void frmGesFamilie::cbFpSex_TextChanged(QComboBox *control)
{
    codeListChanged(control, lbl_fp_sex(), &App::fctGetSexShortTxt);
}

void frmGesFamilie::cbFpKonfession_TextChanged(QComboBox *control)
{
    codeListChanged(control, lbl_fp_konfession(), &App::fctGetKonfessionShortTxt);
}

void frmGesFamilie::cbFpZivilstand_TextChanged(QComboBox *control)
{
    codeListChanged(control, lbl_fp_zstand(), &App::fctGetZivilstandShortTxt);
}

// Besides storing the choice, this shows or hides the written-out relationship, which belongs to
// code "A" alone.
void frmGesFamilie::cbFpBez_Change(QComboBox *)
{
    if (bPersLoad)
        return;
    codeListPicked();
    if (relationshipCode() == QLatin1String("A")) {
        fld_fp_bez_andere()->setVisible(true);
    } else {
        fld_fp_bez_andere()->setVisible(false);
        // The row was written just before with the old text still in this field. Emptying it
        // raises the text handler, which marks the panel as edited, so the empty text reaches the
        // row with the next write-back.
        fld_fp_bez_andere()->setText(QString());
    }
    // Has to follow the steps above, since for "A" the rule also looks at the written-out text.
    relationshipLabelRule();
}

void frmGesFamilie::cbFpBez_TextChanged(QComboBox *)
{
    relationshipLabelRule();
    panelEdited();
}

// ================================================================ questions

void frmGesFamilie::questionAnswered(QLineEdit *codeField, const QString &code, int cell, QRadioButton *first,
                                     QRadioButton *second, QLabel *label)
{
    codeField->setText(code);
    const int row = selectedPerson();
    // Without a selected member the field still takes the code, but there is no row to store it
    // in.
    if (row >= 0)
        setCellText(row, cell, toolkit::fieldText(codeField));
    toolkit::markLabel(label, !first->isChecked() && !second->isChecked());
}

void frmGesFamilie::rbFpVorstrafeJa_Action(QRadioButton *)
{
    questionAnswered(fld_vorstrafe(), QStringLiteral("J"), CellVorstrafe, rbFpVorstrafeJa(), rbFpVorstrafeNein(),
                     lbl_fp_vorstrafe());
}

void frmGesFamilie::rbFpVorstrafeNein_Action(QRadioButton *)
{
    questionAnswered(fld_vorstrafe(), QStringLiteral("N"), CellVorstrafe, rbFpVorstrafeJa(), rbFpVorstrafeNein(),
                     lbl_fp_vorstrafe());
}

void frmGesFamilie::rbFpEinreiseJa_Action(QRadioButton *)
{
    questionAnswered(fld_einreise(), QStringLiteral("J"), CellEinreise, rbFpEinreiseJa(), rbFpEinreiseNein(),
                     lbl_fp_einreise());
}

void frmGesFamilie::rbFpEinreiseNein_Action(QRadioButton *)
{
    questionAnswered(fld_einreise(), QStringLiteral("N"), CellEinreise, rbFpEinreiseJa(), rbFpEinreiseNein(),
                     lbl_fp_einreise());
}

// The two document buttons count in A2 alone. B2 keeps its code in the same field and cell through
// cbPassB2, and the guard stops these buttons from overwriting it.
void frmGesFamilie::rbFpAusweisPass_Action(QRadioButton *)
{
    if (app()->gGdGesuchType != QLatin1String("A2"))
        return;
    questionAnswered(fld_ausweis(), QStringLiteral("P"), CellPassId, rbFpAusweisId(), rbFpAusweisPass(),
                     lbl_fp_ausweis());
}

void frmGesFamilie::rbFpAusweisId_Action(QRadioButton *)
{
    if (app()->gGdGesuchType != QLatin1String("A2"))
        return;
    questionAnswered(fld_ausweis(), QStringLiteral("I"), CellPassId, rbFpAusweisId(), rbFpAusweisPass(),
                     lbl_fp_ausweis());
}

// Unticking stores an empty code, not a "no", and marks the label as missing again.
void frmGesFamilie::cbPassB2_Action(QCheckBox *)
{
    // fctFillPersDetail ticks and unticks this box itself; without the check, showing a member
    // would count as an edit.
    if (bPersLoad)
        return;
    if (app()->gGdGesuchType != QLatin1String("B2"))
        return;
    mGdEdit = true;
    const bool ticked = cbPassB2()->isChecked();
    fld_ausweis()->setText(ticked ? QStringLiteral("P") : QString());
    const int row = selectedPerson();
    if (row >= 0)
        setCellText(row, CellPassId, toolkit::fieldText(fld_ausweis()));
    toolkit::markLabel(lbl_fp_ausweis(), !ticked);
}

// ================================================================ text fields

void frmGesFamilie::panelTitleCaseChanged(QLineEdit *field, QLabel *label)
{
    mRules.titleCaseFieldChanged(field, label);
    panelEdited();
}

// The same without title case, used for the two dates that have a label to mark.
void frmGesFamilie::panelMarkedChanged(QLineEdit *field, QLabel *label)
{
    mRules.markedFieldChanged(field, label);
    panelEdited();
}

// For values without a live label mark of their own, among them the hidden code fields that the
// questions fill.
void frmGesFamilie::panelChangedOnly()
{
    mRules.markChanged();
    panelEdited();
}

void frmGesFamilie::fld_fp_name_TextChange(QLineEdit *c) { panelTitleCaseChanged(c, lbl_fp_name()); }
void frmGesFamilie::fld_fp_vname_TextChange(QLineEdit *c) { panelTitleCaseChanged(c, lbl_fp_vname()); }
void frmGesFamilie::fld_fp_staat_TextChange(QLineEdit *c) { panelTitleCaseChanged(c, lbl_fp_staat()); }
void frmGesFamilie::fld_fp_gebort_TextChange(QLineEdit *c) { panelTitleCaseChanged(c, lbl_fp_gebort()); }
void frmGesFamilie::fld_fp_gebland_TextChange(QLineEdit *c) { panelTitleCaseChanged(c, lbl_fp_gebland()); }
void frmGesFamilie::fld_fp_name_m_TextChange(QLineEdit *c) { panelTitleCaseChanged(c, lbl_fp_name_m()); }
void frmGesFamilie::fld_fp_vname_m_TextChange(QLineEdit *c) { panelTitleCaseChanged(c, lbl_fp_vname_m()); }
void frmGesFamilie::fld_fp_name_v_TextChange(QLineEdit *c) { panelTitleCaseChanged(c, lbl_fp_name_v()); }
void frmGesFamilie::fld_fp_vname_v_TextChange(QLineEdit *c) { panelTitleCaseChanged(c, lbl_fp_vname_v()); }
void frmGesFamilie::fld_fp_gebdat_TextChange(QLineEdit *c) { panelMarkedChanged(c, lbl_fp_gebdat()); }
void frmGesFamilie::fld_fp_ausweis_dat_TextChange(QLineEdit *c) { panelMarkedChanged(c, lbl_fp_ausweis_dat()); }

// Gets title case but no label mark, as fctCheckData does not treat it as mandatory either.
void frmGesFamilie::fld_fp_visum_TextChange(QLineEdit *control)
{
    mRules.markChanged();
    mRules.titleCaseOnFirstKey(control);
    panelEdited();
}

// The current stay belongs to the application, not to the member shown.
void frmGesFamilie::fld_fp_akt_aufenthalt1_TextChange(QLineEdit *c)
{
    mRules.titleCaseFieldChanged(c, lbl_fp_akt_aufenthalt_str());
}

// Like the street above, it leaves the panel's edited mark alone, since the value is saved with
// the application's columns.
void frmGesFamilie::fld_fp_akt_aufenthalt2_TextChange(QLineEdit *c)
{
    mRules.titleCaseFieldChanged(c, lbl_fp_akt_aufenthalt_plz_ort());
}

void frmGesFamilie::fld_fp_bez_andere_TextChange(QLineEdit *control)
{
    mRules.markChanged();
    mRules.titleCaseOnFirstKey(control);
    // The text is mandatory with relationship "A" alone; for other codes an empty field must not
    // mark the label.
    if (relationshipCode() == QLatin1String("A"))
        mRules.markLive(lbl_fp_bez(), toolkit::isEmpty(control));
    panelEdited();
}

void frmGesFamilie::fld_fp_einreise_dat_TextChange(QLineEdit *) { panelChangedOnly(); }
void frmGesFamilie::fld_fp_email_TextChange(QLineEdit *) { panelChangedOnly(); }
void frmGesFamilie::fld_ausweis_TextChange(QLineEdit *) { panelChangedOnly(); }
void frmGesFamilie::fld_vorstrafe_TextChange(QLineEdit *) { panelChangedOnly(); }
void frmGesFamilie::fld_einreise_TextChange(QLineEdit *) { panelChangedOnly(); }

// Leaving a field of the panel copies the whole panel into the row.
void frmGesFamilie::fld_fp_bez_andere_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_name_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_vname_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_gebdat_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_staat_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_gebort_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_gebland_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_email_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_name_m_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_vname_m_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_name_v_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_vname_v_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_visum_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_ausweis_dat_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_einreise_dat_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_akt_aufenthalt1_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }
void frmGesFamilie::fld_fp_akt_aufenthalt2_LostFocus(QLineEdit *) { fctSetPersDetailToListBox(); }

// The focus text: what a field held when it got the focus.
void frmGesFamilie::fld_fp_bez_andere_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_name_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_vname_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_staat_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_gebort_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_gebland_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_email_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_name_m_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_vname_m_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_name_v_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_vname_v_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_visum_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_akt_aufenthalt1_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_fp_akt_aufenthalt2_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_a_name_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_a_vname_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_a_adresse_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_a_plz_ort_GotFocus(QLineEdit *c) { mRules.rememberText(c); }
void frmGesFamilie::fld_a_email_GotFocus(QLineEdit *c) { mRules.rememberText(c); }

// ================================================================ applicant fields

void frmGesFamilie::fld_a_name_TextChange(QLineEdit *c) { mRules.titleCaseFieldChanged(c, lbl_a_name()); }
void frmGesFamilie::fld_a_vname_TextChange(QLineEdit *c) { mRules.titleCaseFieldChanged(c, lbl_a_vname()); }
void frmGesFamilie::fld_a_adresse_TextChange(QLineEdit *c) { mRules.titleCaseFieldChanged(c, lbl_a_adresse()); }
void frmGesFamilie::fld_a_plz_ort_TextChange(QLineEdit *c) { mRules.titleCaseFieldChanged(c, lbl_a_plz_ort()); }
// A date, so it is marked when missing but gets no title case.
void frmGesFamilie::fld_a_gebdat_TextChange(QLineEdit *c) { mRules.markedFieldChanged(c, lbl_a_gebdat()); }
// This field and the e-mail have no mark in fctCheckData; a change here merely makes the
// application count as edited.
void frmGesFamilie::fld_a_zar_zemis_TextChange(QLineEdit *) { mRules.markChanged(); }
void frmGesFamilie::fld_a_email_TextChange(QLineEdit *) { mRules.markChanged(); }
// The applicant's values have no place in the person list.
void frmGesFamilie::fld_a_adresse_LostFocus(QLineEdit *) {}
void frmGesFamilie::fld_a_email_LostFocus(QLineEdit *) {}

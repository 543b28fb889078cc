// The applicant window's behaviour: the handlers of its controls' events,
// its open and can-close events and its methods.
//
// Values that the window itself puts into its controls raise the same
// handlers as the user's input (textChanged, toggled, editTextChanged), so
// loading, the default-employer fetch and the cross-field rules run the
// field rules as they go.

#include "frmGesDetail.h"

#include "core/App.h"
#include "core/ApplicationStore.h"
#include "core/Language.h"
#include "core/db/Database.h"
#include "platform/Messages.h"
#include "platform/TextFunctions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using toolkit::checkByCode;
using toolkit::checkedCode;
using toolkit::isEmpty;
using toolkit::markLabel;

using toolkit::app;
using toolkit::italian;

// The text columns of a_gesuch with the field that edits each, in the order
// of the insert and of the load; the column of a_personen that fills the
// field when a family member is copied (none: emptied) and whether that copy
// leaves the field as it is.
struct TextColumn {
    // Column name in a_gesuch. columnValues() writes it and fillControls() reads it back, so a
    // wrong name here breaks saving and loading alike.
    const char *column;
    // Pointer to the accessor, not to the control: the table is static while the controls belong
    // to one window, so the field is looked up through the window at each use.
    QLineEdit *(frmGesDetail::*field)() const;
    // Read only when a family member is copied. A null pointer then empties the field, unless
    // keptOnFamilyMemberCopy is set, which is tested first.
    const char *personColumn;
    // True for the two e-mail fields: a family member copy neither fills nor empties them.
    bool keptOnFamilyMemberCopy;
};

// The one list behind storing and loading the text fields. Its 30 rows, with the 4 choice lists,
// the duration and the 3 radio groups that columnValues() appends, make the 38 columns written. A
// new row is therefore read from a_gesuch and written to it without further code, so the column
// must exist there.
const TextColumn kTextColumns[] = {
    {"a_staat", &frmGesDetail::fld_a_staat, "p_staat", false},
    {"a_adresse", &frmGesDetail::fld_a_adresse, nullptr, false},
    {"a_bew_andere", &frmGesDetail::fld_a_bew_andere, nullptr, false},
    {"a_dauer_bis", &frmGesDetail::fld_a_dauer_bis, nullptr, false},
    {"a_dauer_von", &frmGesDetail::fld_a_dauer_von, nullptr, false},
    {"a_einreise_dat", &frmGesDetail::fld_a_einreise_dat, "p_einreise_dat", false},
    {"a_geb_datum", &frmGesDetail::fld_a_gebdat, "p_geb_datum", false},
    {"a_gebland", &frmGesDetail::fld_a_gebland, "p_gebland", false},
    {"a_gebort", &frmGesDetail::fld_a_gebort, "p_gebort", false},
    {"a_kkasse", &frmGesDetail::fld_a_kkasse, nullptr, false},
    {"b_lohn", &frmGesDetail::fld_b_lohn, nullptr, false},
    {"a_name", &frmGesDetail::fld_a_name, "p_name", false},
    {"a_name_m", &frmGesDetail::fld_a_name_m, "p_name_m", false},
    {"a_name_v", &frmGesDetail::fld_a_name_v, "p_name_v", false},
    {"a_plz_ort", &frmGesDetail::fld_a_plz_ort, nullptr, false},
    {"a_visum", &frmGesDetail::fld_a_visum, "p_visum", false},
    {"a_vname", &frmGesDetail::fld_a_vname, "p_vname", false},
    {"a_vname_m", &frmGesDetail::fld_a_vname_m, "p_vname_m", false},
    {"a_vname_v", &frmGesDetail::fld_a_vname_v, "p_vname_v", false},
    {"b_wochen_h", &frmGesDetail::fld_b_wochen_h, nullptr, false},
    {"a_zar_zemis", &frmGesDetail::fld_a_zar_zemis, nullptr, false},
    {"b_name", &frmGesDetail::fld_b_name, nullptr, false},
    {"b_person", &frmGesDetail::fld_b_person, nullptr, false},
    {"b_adresse", &frmGesDetail::fld_b_adresse, nullptr, false},
    {"b_plz_ort", &frmGesDetail::fld_b_plz_ort, nullptr, false},
    {"b_tel", &frmGesDetail::fld_b_tel, nullptr, false},
    {"b_stellenantritt_b1", &frmGesDetail::fld_b_stellenantritt_b1, nullptr, false},
    {"b_taeatigkeit", &frmGesDetail::fld_b_taeatigkeit, nullptr, false},
    {"a_email", &frmGesDetail::fld_a_email, nullptr, true},
    {"b_email", &frmGesDetail::fld_b_email, nullptr, true},
};

// The entries of the choice lists, as codes of their code tables.
const char *const kPermitCodesA1German[] = {
    "AB_VL", "AB_VG", "AB_VB", "AB_VC", "A1_KL", "A1_DB", "A1_GMG", "A1_GOG",
    "AB_BRP", "A1_ZA", "AB_UBC", "AB_SE", "A1_BSA", "A1_BSS", "AB_BS", "A1_BMB",
};
// The same 16 codes as the German list. The one difference is the place of A1_BMB, which stands
// after AB_BRP here and last there, so a code added to one list belongs in the other too.
const char *const kPermitCodesA1Italian[] = {
    "AB_VL", "AB_VG", "AB_VB", "AB_VC", "A1_KL", "A1_DB", "A1_GMG", "A1_GOG",
    "AB_BRP", "A1_BMB", "A1_ZA", "AB_UBC", "AB_SE", "A1_BSA", "A1_BSS", "AB_BS",
};
// A1_BMB is not among these entries, so choosing from the B1 list does not bring up the health
// insurer field.
const char *const kPermitCodesB1[] = {
    "B1_VN", "B1_VF", "B1_VS", "AB_VL", "AB_VG", "AB_VB", "AB_VC", "B1_KL", "B1_JB",
    "AB_BRP", "B1_KW", "B1_SS", "AB_BS", "B1_EE", "B1_UFB", "AB_UBC", "AB_SE",
};

// The one permit code that shows the health insurer field. permitListChanged() tests it when the
// user chooses and fillControls() when a stored application is loaded.
const char *const kMedicalTreatmentPermit = "A1_BMB";

// Joins the caption in the current language with the form type, for example "  Domanda (A1)" in
// Italian and "  Gesuch (A1)" otherwise. The type comes from gGdGesuchType, which must be set
// before the window is built.
QString titleForLanguageAndType()
{
    return (italian() ? QStringLiteral("  Domanda (") : QStringLiteral("  Gesuch (")) + app()->gGdGesuchType
        + QStringLiteral(")");
}

} // namespace

// ---------------------------------------------------------------- helpers

QList<QPair<QString, QString>> frmGesDetail::columnValues() const
{
    // Reads every control afresh, whether it is visible or not. A field that is hidden for the
    // form type still goes into the row, which is why the code that hides a field also empties it.
    App *application = app();
    QList<QPair<QString, QString>> values;
    // Goes through fieldText() so that a masked date in which nothing was typed is stored as the
    // empty text and not as its mask characters.
    for (const TextColumn &column : kTextColumns)
        values.append({QString::fromLatin1(column.column), toolkit::fieldText((this->*column.field)())});
    // The four lists show long texts but the row holds codes, so each shown text is translated
    // back through its own code table. fillControls() does the opposite with the matching LongTxt
    // lookups.
    values.append({QStringLiteral("a_sex"), application->fctGetSexShortTxt(cbSex()->currentText())});
    values.append({QStringLiteral("a_konfession"), application->fctGetKonfessionShortTxt(cbKonfession()->currentText())});
    values.append({QStringLiteral("a_zstand"), application->fctGetZivilstandShortTxt(cbZivilstand()->currentText())});
    values.append({QStringLiteral("a_bewtyp"), application->fctGetBewTypeShortTxt(cbBewType()->currentText())});

    // Two check boxes share one column: "0" for neither, "1" for unlimited, "2" for 120 days. The
    // boxes exclude each other through durationBoxChanged(); should both be checked, the first
    // test wins and "1" is stored.
    QString duration = QStringLiteral("0");
    if (cbDauerUnbeschr()->isChecked())
        duration = QStringLiteral("1");
    else if (cbDauer120()->isChecked())
        duration = QStringLiteral("2");
    values.append({QStringLiteral("b_dauer_unb"), duration});

    // The row written belongs to an application, so the "1"/"0" codes apply even when the window
    // was filled from a family member, whose record uses "J"/"N".
    values.append({QStringLiteral("a_vorstrafe"), checkedCode(recordChoices(false))});
    values.append({QStringLiteral("b_stelle_j_s"), checkedCode(postChoices())});
    values.append({QStringLiteral("b_lohn_h_mt"), checkedCode(wageChoices())});
    return values;
}

// Pairs each button with its code in one place for both directions. A family member with "J" in
// p_vorstrafe checks the Ja button through recordChoices(true), and the next Save reads the same
// button through recordChoices(false) and stores "1".
frmGesDetail::RadioChoices frmGesDetail::recordChoices(bool familyMember) const
{
    // An application stores the criminal record as "1"/"0", a family member
    // as "J"/"N".
    return {{rbVorstrafeJa(), familyMember ? "J" : "1"}, {rbVorstrafeNein(), familyMember ? "N" : "0"}};
}

// Used by columnValues() to store and by fillControls() to load, so a code changed here changes
// both sides together; rows already stored would keep the old code.
frmGesDetail::RadioChoices frmGesDetail::postChoices() const
{
    return {{rbStelleJahrA1(), "J"}, {rbStelleSaisonA1(), "S"}, {rbStelleSchuelerA1(), "L"}};
}

// Hourly or monthly wage, stored in b_lohn_h_mt. As with postChoices(), the same pairs serve
// storing and loading.
frmGesDetail::RadioChoices frmGesDetail::wageChoices() const
{
    return {{rbLohnProH(), "H"}, {rbLohnProMt(), "M"}};
}

// Shared rule of the sex, confession and civil status lists. The caller hands over the App lookup
// as a member pointer, and the label follows the code found, not the text: a typed text for which
// the lookup gives no code counts as empty.
void frmGesDetail::codeListChanged(QComboBox *list, QLabel *label, TextToCode toCode)
{
    const QString code = (app()->*toCode)(list->currentText());
    mRules.markLive(label, code.isEmpty());
}

// The permit list: a permit from the list and an other-permit text exclude
// each other; the health insurer is asked only for the medical treatment.
void frmGesDetail::permitListChanged(bool listEntryChanged)
{
    // A choice from the list is an edit by itself. The text event passes false and leaves both
    // this flag and the health insurer field alone.
    if (listEntryChanged)
        mGdEdit = true;
    // Looked up from the text shown, so a typed text that matches a table entry counts the same as
    // a chosen one.
    const QString code = app()->fctGetBewTypeShortTxt(cbBewType()->currentText());
    if (listEntryChanged) {
        // Shows or hides the insurer field by the code just chosen. With A1_BMB the field appears
        // with the text it holds; with another code, or none, it goes away.
        if (code == QLatin1String(kMedicalTreatmentPermit)) {
            fld_a_kkasse()->setVisible(true);
        } else {
            fld_a_kkasse()->setVisible(false);
            // Emptied as well as hidden, because columnValues() would otherwise store the insurer
            // of a permit that is no longer asked for.
            fld_a_kkasse()->setText(QString());
        }
    }
    // Emptying the other-permit field raises fld_a_bew_andere_TextChange, which clears this list
    // only when its field holds text. It finds the field empty, so the permit survives and the two
    // handlers do not chase each other.
    if (!code.isEmpty()) {
        fld_a_bew_andere()->setText(QString());
        markLabel(lbl_a_gsuch(), false);
    }
    // Either a listed permit or an other-permit text satisfies the label, so it is marked only
    // when both are missing.
    mRules.markLive(lbl_a_gsuch(), code.isEmpty() && isEmpty(fld_a_bew_andere()));
}

// The duration boxes exclude each other and the end date.
void frmGesDetail::durationBoxChanged(QCheckBox *box, QCheckBox *otherBox)
{
    // Runs for the user's click and for setChecked() calls that change a box. The state is read
    // from both boxes rather than from the one that raised the event, because one box may have
    // gone off while the other stays on.
    mGdEdit = true;
    if (cbDauerUnbeschr()->isChecked() || cbDauer120()->isChecked()) {
        // An unlimited stay or a 120-day permit leaves no room for an end date. The emptied field
        // raises its own handler, which does not touch the boxes while the field is empty.
        fld_a_dauer_bis()->setText(QString());
        markLabel(lbl_a_dauer_bis(), false);
        // Only a box that has just been switched on pushes the other one out. Unchecking the other
        // raises this method again with the roles swapped; there box is the unchecked one, so the
        // test fails and the exchange ends. Without the test the second run would switch off the
        // box the user has just checked.
        if (box->isChecked())
            otherBox->setChecked(false);
    } else {
        // With both boxes off the end date is mandatory again, so its label follows the field.
        mRules.markLive(lbl_a_dauer_bis(), isEmpty(fld_a_dauer_bis()));
    }
}

// ---------------------------------------------------------------- buttons

void frmGesDetail::pbSave_Action(QPushButton *)
{
    // The empty id is what tells a new application from a stored one. After a successful insert
    // the id is filled in below, so a second Save updates the same row instead of inserting
    // another.
    if (!mGdGesId.isEmpty()) {
        mGdRetStatus = fctUpdateGesuch(mGdGesId);
    } else {
        // fctInsertGesuch() returns 0 on failure, so 0 must not be taken over as an id; mGdGesId
        // then stays empty and the next Save inserts again.
        const qint64 newId = fctInsertGesuch(mGdGesId);
        mGdRetStatus = newId != 0;
        if (newId != 0)
            mGdGesId = platform::numberToText(newId);
    }
    // Nothing was stored (the user has been told why): the window
    // stays as it was, unsaved, so that closing still asks and the next Save
    // tries again.
    if (!mGdRetStatus)
        return;
    // From here on the window shows a stored application, whether it was opened as new, as a copy
    // or for editing, and the mandatory fields are checked as for one opened with "Update".
    app()->gGesStatus = QStringLiteral("Update");
    fctCheckData();
    // Comes after fctCheckData(), which may empty the other-permit field. That raises its
    // TextChange handler and sets mGdEdit, so clearing the flag earlier could leave a freshly
    // saved window marked as unsaved.
    mGdEdit = false;
}

void frmGesDetail::pbDelete_Action(QPushButton *)
{
    // An application without an id has no stored row to delete, so the button does nothing until
    // the first successful Save.
    if (mGdGesId.isEmpty())
        return;
    fctDeleteGesuch(mGdGesId);
}

void frmGesDetail::pbPrint_Action(QPushButton *)
{
    // Hands over the id alone, not the texts in the window. For an application not stored yet the
    // id is empty.
    printApplication(mGdGesId);
}

void frmGesDetail::pbExit_Action(QPushButton *)
{
    // Goes through the normal close, so Event_CancelClose() can still keep the window open when
    // there are unsaved changes.
    close();
}

// ---------------------------------------------------------------- text fields

void frmGesDetail::fld_a_name_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_name(), lbl_a_name()); }
// The fields of this group share one rule object: it gets the field and the label to mark, and
// works on mGdEdit and mGdTmpTxt by reference. Each handler names its own pair, so a field paired
// with the wrong label would mark the wrong caption.
void frmGesDetail::fld_a_vname_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_vname(), lbl_a_vname()); }
void frmGesDetail::fld_a_adresse_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_adresse(), lbl_a_adresse()); }
void frmGesDetail::fld_a_plz_ort_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_plz_ort(), lbl_a_plz_ort()); }
void frmGesDetail::fld_a_staat_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_staat(), lbl_a_staat()); }
void frmGesDetail::fld_a_name_v_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_name_v(), lbl_a_name_v()); }
void frmGesDetail::fld_a_vname_v_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_vname_v(), lbl_a_vname_v()); }
void frmGesDetail::fld_a_vname_m_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_vname_m(), lbl_a_vname_m()); }
void frmGesDetail::fld_a_gebland_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_gebland(), lbl_a_gebland()); }
void frmGesDetail::fld_a_name_m_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_name_m(), lbl_a_name_m()); }
void frmGesDetail::fld_a_gebort_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_gebort(), lbl_a_gebort()); }
void frmGesDetail::fld_a_visum_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_a_visum(), lbl_a_visum()); }
void frmGesDetail::fld_b_name_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_b_name(), lbl_b_name()); }
void frmGesDetail::fld_b_person_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_b_person(), lbl_b_person()); }
void frmGesDetail::fld_b_adresse_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_b_adresse(), lbl_b_adresse()); }
void frmGesDetail::fld_b_plz_ort_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_b_plz_ort(), lbl_b_plz_ort()); }
void frmGesDetail::fld_b_taeatigkeit_TextChange(QLineEdit *) { mRules.titleCaseFieldChanged(fld_b_taeatigkeit(), lbl_b_taeatigkeit()); }

// Dates, phone number, weekly hours and start of work take the marking rule without title case, so
// their GotFocus event needs no handler to remember the old text.
void frmGesDetail::fld_a_gebdat_TextChange(QLineEdit *) { mRules.markedFieldChanged(fld_a_gebdat(), lbl_a_gebdat()); }
void frmGesDetail::fld_a_einreise_dat_TextChange(QLineEdit *) { mRules.markedFieldChanged(fld_a_einreise_dat(), lbl_a_einreise_dat()); }
void frmGesDetail::fld_a_dauer_von_TextChange(QLineEdit *) { mRules.markedFieldChanged(fld_a_dauer_von(), lbl_a_dauer_von()); }
void frmGesDetail::fld_b_tel_TextChange(QLineEdit *) { mRules.markedFieldChanged(fld_b_tel(), lbl_b_tel()); }
void frmGesDetail::fld_b_wochen_h_TextChange(QLineEdit *) { mRules.markedFieldChanged(fld_b_wochen_h(), lbl_b_wochen_h()); }
void frmGesDetail::fld_b_stellenantritt_b1_TextChange(QLineEdit *) { mRules.markedFieldChanged(fld_b_stellenantritt_b1(), lbl_b_stellenantritt_b1()); }

// Fields that only mark the window as edited.
void frmGesDetail::fld_a_zar_zemis_TextChange(QLineEdit *) { mGdEdit = true; }
// The reference number, both e-mail addresses and the wage are optional: fctCheckData() leaves out
// their labels too, so an empty one does not turn red. An e-mail address must also keep its
// spelling, so no title case is applied.
void frmGesDetail::fld_a_email_TextChange(QLineEdit *) { mGdEdit = true; }
void frmGesDetail::fld_b_email_TextChange(QLineEdit *) { mGdEdit = true; }
void frmGesDetail::fld_b_lohn_TextChange(QLineEdit *) { mGdEdit = true; }

// The health insurer: title case, no label of its own.
void frmGesDetail::fld_a_kkasse_TextChange(QLineEdit *)
{
    mGdEdit = true;
    // Title case is called directly here because the combined rule of the other fields also needs
    // a label to mark.
    mRules.titleCaseOnFirstKey(fld_a_kkasse());
}

// An end date excludes the two duration boxes.
void frmGesDetail::fld_a_dauer_bis_TextChange(QLineEdit *)
{
    mGdEdit = true;
    // The test for text is what keeps the two sides apart. Checking a duration box empties this
    // field and so lands here; without the test the box would be unchecked again at once.
    if (!isEmpty(fld_a_dauer_bis())) {
        // Unchecking raises durationBoxChanged(), which finds both boxes off and leaves the end
        // date just typed in place.
        cbDauerUnbeschr()->setChecked(false);
        cbDauer120()->setChecked(false);
    }
    // Evaluated after the boxes have been settled, so the label sees their final state: marked
    // only if there is no end date and no box stands in for it.
    mRules.markLive(lbl_a_dauer_bis(), isEmpty(fld_a_dauer_bis()) && !cbDauerUnbeschr()->isChecked()
                                            && !cbDauer120()->isChecked());
}

// An other-permit text excludes a permit from the list.
void frmGesDetail::fld_a_bew_andere_TextChange(QLineEdit *)
{
    mGdEdit = true;
    mRules.titleCaseOnFirstKey(fld_a_bew_andere());
    // Guarded for the same reason as the end date: choosing a listed permit empties this field,
    // and clearing the list in reply would throw away the choice.
    if (!isEmpty(fld_a_bew_andere()))
        cbBewType()->setEditText(QString());
    // Tests the text of the list, not its code, just as fctCheckData() does for this label. A
    // typed text without a code is enough here, whereas lbl_a_gsuch asks for a code.
    mRules.markLive(lbl_a_bew_andere(), isEmpty(fld_a_bew_andere()) && cbBewType()->currentText().isEmpty());
}

// The focus handlers remember the text the field holds as it gets the focus.
void frmGesDetail::fld_a_name_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
// All these handlers write the same mGdTmpTxt, so it holds the text of one field at a time, the
// one focused last. They use the control passed in, unlike the TextChange handlers, which fetch
// theirs through the accessor.
void frmGesDetail::fld_a_vname_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_adresse_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_plz_ort_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_staat_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_name_v_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_vname_v_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_vname_m_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_gebland_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_name_m_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_gebort_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_email_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_kkasse_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_bew_andere_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_a_visum_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_b_email_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_b_plz_ort_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_b_adresse_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_b_name_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_b_person_GotFocus(QLineEdit *control) { mRules.rememberText(control); }
void frmGesDetail::fld_b_taeatigkeit_GotFocus(QLineEdit *control) { mRules.rememberText(control); }

// ---------------------------------------------------------------- choice lists

void frmGesDetail::cbSex_Change(QComboBox *)
{
    // The Change event counts as an edit; the TextChanged event below repeats only the label rule.
    // The confession and civil status lists are split in the same way.
    mGdEdit = true;
    codeListChanged(cbSex(), lbl_a_sex(), &App::fctGetSexShortTxt);
}

void frmGesDetail::cbSex_TextChanged(QComboBox *)
{
    // Also raised when the load sets the list's text through setEditText(), so the label rule runs
    // on stored values too.
    codeListChanged(cbSex(), lbl_a_sex(), &App::fctGetSexShortTxt);
}

void frmGesDetail::cbKonfession_Change(QComboBox *)
{
    mGdEdit = true;
    codeListChanged(cbKonfession(), lbl_a_konfession(), &App::fctGetKonfessionShortTxt);
}

void frmGesDetail::cbKonfession_TextChanged(QComboBox *)
{
    codeListChanged(cbKonfession(), lbl_a_konfession(), &App::fctGetKonfessionShortTxt);
}

void frmGesDetail::cbZivilstand_Change(QComboBox *)
{
    mGdEdit = true;
    codeListChanged(cbZivilstand(), lbl_a_zstand(), &App::fctGetZivilstandShortTxt);
}

void frmGesDetail::cbZivilstand_TextChanged(QComboBox *)
{
    codeListChanged(cbZivilstand(), lbl_a_zstand(), &App::fctGetZivilstandShortTxt);
}

// The flag tells the two events apart: with true the window becomes edited and the insurer field
// is shown or hidden, with false only the exclusion of the other-permit text and the label are
// handled.
void frmGesDetail::cbBewType_Change(QComboBox *) { permitListChanged(true); }
void frmGesDetail::cbBewType_TextChanged(QComboBox *) { permitListChanged(false); }

// ---------------------------------------------------------------- check boxes and radio buttons

void frmGesDetail::cbDauerUnbeschr_Action(QCheckBox *) { durationBoxChanged(cbDauerUnbeschr(), cbDauer120()); }
void frmGesDetail::cbDauer120_Action(QCheckBox *) { durationBoxChanged(cbDauer120(), cbDauerUnbeschr()); }

void frmGesDetail::rbVorstrafeNein_Action(QRadioButton *)
{
    // Looks at both buttons instead of the one that raised the event, so one body serves both: in
    // an exclusive group a click changes two buttons. The label is set directly through
    // markLabel(), without the rule that governs marking while typing.
    markLabel(lbl_a_vorstrafe(), !rbVorstrafeJa()->isChecked() && !rbVorstrafeNein()->isChecked());
}

void frmGesDetail::rbVorstrafeJa_Action(QRadioButton *control)
{
    rbVorstrafeNein_Action(control);
}

void frmGesDetail::rbStelleSaisonA1_Action(QRadioButton *)
{
    // The three kinds of post form one mandatory choice, so all three labels turn red or black
    // together; one checked button is enough to clear them.
    const bool none
        = !rbStelleJahrA1()->isChecked() && !rbStelleSaisonA1()->isChecked() && !rbStelleSchuelerA1()->isChecked();
    markLabel(lbl_b_stelle_jahr_a1(), none);
    markLabel(lbl_b_stelle_saison_a1(), none);
    markLabel(lbl_b_stelle_schueler_a1(), none);
}

void frmGesDetail::rbStelleSchuelerA1_Action(QRadioButton *control) { rbStelleSaisonA1_Action(control); }
void frmGesDetail::rbStelleJahrA1_Action(QRadioButton *control) { rbStelleSaisonA1_Action(control); }

// The salary radio buttons change nothing but their own state.
void frmGesDetail::rbLohnProMt_Action(QRadioButton *) {}
void frmGesDetail::rbLohnProH_Action(QRadioButton *) {}

// ---------------------------------------------------------------- default employer

void frmGesDetail::pdArbGeberSet_Action(QPushButton *)
{
    // Stores the six employer fields as the default for later applications. The application in the
    // window is not saved by this.
    fctUpdateBetrieb();
}

void frmGesDetail::pdArbGeberGet_Action(QPushButton *)
{
    App *application = app();
    db::RecordSetPtr employer = application->fctGetBetrieb();
    // A record set that is not valid means the read failed, which is different from a table
    // without a row. Returning here, before any setText(), is what leaves the fields as they were.
    if (!employer->isValid()) {
        // The fields keep their texts; the failure is reported.
        application->DBError();
        return;
    }
    // A table without a row reads as empty texts and empties the fields.
    const auto storedValues = mRules.whileLoading();
    // Each setText() that changes a field raises its TextChange handler, and the guard above lasts
    // until the method ends, so all six run in the loading state. The flag mGdEdit is not reset
    // afterwards, unlike in fctEditGesuch(): fetched values still have to be saved with the
    // application.
    fld_b_name()->setText(employer->field(QStringLiteral("b_name")));
    // The contact person is b_vperson in a_betrieb but b_person in a_gesuch; the other five
    // columns have the same name in both tables.
    fld_b_person()->setText(employer->field(QStringLiteral("b_vperson")));
    fld_b_adresse()->setText(employer->field(QStringLiteral("b_adresse")));
    fld_b_plz_ort()->setText(employer->field(QStringLiteral("b_plz_ort")));
    fld_b_tel()->setText(employer->field(QStringLiteral("b_tel")));
    fld_b_email()->setText(employer->field(QStringLiteral("b_email")));
    employer->close();
}

bool frmGesDetail::fctUpdateBetrieb()
{
    App *application = app();
    // Tested first because the insert further down calls through mDB directly.
    if (!application->mDB) {
        application->DBError();
        return false;
    }
    // Read from the controls before the write unit begins, and used by both branches below, so
    // editing and inserting cannot differ in the columns they set.
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("b_name"), toolkit::fieldText(fld_b_name())},
        {QStringLiteral("b_vperson"), toolkit::fieldText(fld_b_person())},
        {QStringLiteral("b_adresse"), toolkit::fieldText(fld_b_adresse())},
        {QStringLiteral("b_plz_ort"), toolkit::fieldText(fld_b_plz_ort())},
        {QStringLiteral("b_tel"), toolkit::fieldText(fld_b_tel())},
        {QStringLiteral("b_email"), toolkit::fieldText(fld_b_email())},
    };

    // The order counts: without permission to write, the unit is not opened at all. Once
    // BeginWriteUnit() has succeeded there is no return before FinishTransaction(), and a new exit
    // added in between would leave the unit open.
    if (!application->mayWrite() || !application->BeginWriteUnit())
        return false;
    db::RecordSetPtr employer = application->fctGetBetrieb();
    // Starts as false, so an invalid record set or a refused edit() reaches FinishTransaction() as
    // a failure without a branch of its own.
    bool written = false;
    if (employer->isValid()) {
        // The table is treated as holding a single default employer: a row that is there is
        // overwritten, and only an empty table gets a new one.
        if (employer->hasRow()) {
            if (employer->edit()) {
                for (const auto &value : values)
                    employer->setField(value.first, value.second);
                written = employer->update();
            }
        } else {
            // The installed file holds the row; a file without it gets it now.
            db::DatabaseRecord record;
            // The number is fixed at 1 because there is one default employer; no id is drawn for
            // it.
            record.setColumn(QStringLiteral("b_nr"), QStringLiteral("1"));
            for (const auto &value : values)
                record.setColumn(value.first, value.second);
            written = application->mDB->insertRecord(QStringLiteral("a_betrieb"), record);
        }
    }
    // The record set is closed before the unit is ended, on the success path and on the failure
    // path alike.
    employer->close();
    // Checked before the commit: a failed write is undone, never committed.
    return application->FinishTransaction(written);
}

// ---------------------------------------------------------------- opening

void frmGesDetail::Event_Open()
{
    // Run once at the end of construction, before fctEditGesuch() fills the window. It arranges
    // the controls for the form type and fills the lists; visibility set here may still be changed
    // by the load.
    App *application = app();
    const QString type = application->gGdGesuchType;
    mGdEdit = false;
    fctSetLblText(application->mLang); // also sets the title

    // For another type no control is shown or hidden here, and fillChoiceLists() leaves the permit
    // list without entries.
    if (type == QLatin1String("A1") || type == QLatin1String("B1")) {
        const bool a1 = type == QLatin1String("A1");
        // A first setting by form type. fillControls() sets it again by the stored permit, so
        // after the load an A1 form shows the field only for the medical treatment.
        fld_a_kkasse()->setVisible(a1);
        if (!a1)
            fld_a_kkasse()->setText(QString());
        // Other permit, visa and criminal record belong to B1. The casts give the list one element
        // type, since it mixes line edits, labels and radio buttons.
        for (QWidget *widget : {static_cast<QWidget *>(fld_a_bew_andere()), static_cast<QWidget *>(lbl_a_bew_andere()),
                                static_cast<QWidget *>(fld_a_visum()), static_cast<QWidget *>(lbl_a_visum()),
                                static_cast<QWidget *>(lbl_a_vorstrafe()), static_cast<QWidget *>(rbVorstrafeJa()),
                                static_cast<QWidget *>(rbVorstrafeNein())})
            widget->setVisible(!a1);
        // Hidden fields are still stored by columnValues(), so the two text fields that A1 does
        // not use are emptied.
        if (a1) {
            fld_a_bew_andere()->setText(QString());
            fld_a_visum()->setText(QString());
        }
        fld_b_stellenantritt_b1()->setVisible(true);
        lbl_b_stellenantritt_b1()->setVisible(true);
        // Sets the German caption whatever the language is, which overwrites the one
        // fctSetLblText() may have set above. The block at the end of this method puts the Italian
        // text back.
        lbl_b_stellenantritt_b1()->setText(a1 ? QStringLiteral("Arbeitsbeginn")
                                              : QStringLiteral("Zeitpunkt des Stellenantritts"));
        // The kind of post is asked on A1 and the wage, in the group after it, on B1, so exactly
        // one of the two sets is visible.
        for (QWidget *widget :
             {static_cast<QWidget *>(rbStelleJahrA1()), static_cast<QWidget *>(lbl_b_stelle_jahr_a1()),
              static_cast<QWidget *>(rbStelleSaisonA1()), static_cast<QWidget *>(lbl_b_stelle_saison_a1()),
              static_cast<QWidget *>(rbStelleSchuelerA1()), static_cast<QWidget *>(lbl_b_stelle_schueler_a1())})
            widget->setVisible(a1);
        for (QWidget *widget :
             {static_cast<QWidget *>(gbEu2()), static_cast<QWidget *>(lbl_b_lohn()),
              static_cast<QWidget *>(fld_b_lohn()), static_cast<QWidget *>(rbLohnProH()),
              static_cast<QWidget *>(lbl_b_lohn_pro_h()), static_cast<QWidget *>(rbLohnProMt()),
              static_cast<QWidget *>(lbl_b_lohn_pro_m())})
            widget->setVisible(!a1);
    }

    fillChoiceLists();

    // Must stay after the caption was set by form type. In Italian an A1 form goes from "Data
    // d'assunzione dell'impiego" over "Arbeitsbeginn" to "inizio del lavoro"; without this step it
    // would stop at the German text.
    if (italian()) {
        if (type == QLatin1String("A1"))
            lbl_b_stellenantritt_b1()->setText(QStringLiteral("inizio del lavoro"));
        else if (type == QLatin1String("B1"))
            lbl_b_stellenantritt_b1()->setText(QStringLiteral("Data d'assunzione dell'impiego"));
    }
}

// Filling a list is no choice: the lists' handlers do not run, no entry is
// chosen and each list shows the empty text until the load sets it.
void frmGesDetail::fillChoiceLists()
{
    const QString type = app()->gGdGesuchType;
    QComboBox *lists[] = {cbSex(), cbKonfession(), cbZivilstand(), cbBewType()};
    for (QComboBox *list : lists) {
        // Two blockers are needed because the list and its line edit are separate objects that
        // each send signals. Both end with the loop pass, so the handlers work again as soon as a
        // list is filled.
        const QSignalBlocker blocker(list);
        const QSignalBlocker editBlocker(list->lineEdit());
        if (list == cbSex())
            toolkit::appendCodes(list, toolkit::kSexCodes, &App::fctGetSexLongTxt);
        else if (list == cbKonfession())
            toolkit::appendCodes(list, toolkit::kKonfessionCodes, &App::fctGetKonfessionLongTxt);
        else if (list == cbZivilstand())
            toolkit::appendCodes(list, toolkit::kZivilstandCodes, &App::fctGetZivilstandLongTxt);
        else if (type == QLatin1String("A1"))
            toolkit::appendCodes(list, italian() ? kPermitCodesA1Italian : kPermitCodesA1German, &App::fctGetBewTypeLongTxt);
        else if (type == QLatin1String("B1"))
            toolkit::appendCodes(list, kPermitCodesB1, &App::fctGetBewTypeLongTxt);
        // Qt makes the first entry current when entries are added to an empty list, so without
        // this the window would open with a choice nobody made.
        list->setCurrentIndex(-1);
        list->setEditText(QString());
    }
}

// The controls are built with German captions, so only Italian has texts to set. Calling it for
// another language changes the title alone and does not turn Italian captions back.
void frmGesDetail::fctSetLblText(const QString &lang)
{
    setWindowTitle(titleForLanguageAndType());
    if (!lang::isItalian(lang))
        return;
    lbl_a_adresse()->setText(QStringLiteral("Indirizzo"));
    lbl_a_bew_andere()->setText(QStringLiteral("Altro permesso"));
    lbl_a_dauer()->setText(QStringLiteral("durata del soggiorno/ del rapporto di lavoro"));
    lbl_a_dauer_bis()->setText(QStringLiteral("al"));
    lbl_a_dauer_von()->setText(QStringLiteral("dal"));
    lbl_a_einreise_dat()->setText(QStringLiteral("Data dell'entrata"));
    lbl_a_gebdat()->setText(QStringLiteral("Data di nascità"));
    lbl_a_gebland()->setText(QStringLiteral("Paese di nascità"));
    lbl_a_gebort()->setText(QStringLiteral("Luogo di nascità"));
    lbl_a_gsuch()->setText(QStringLiteral("Domanda"));
    lbl_a_konfession()->setText(QStringLiteral("Confessione"));
    lbl_b_lohn()->setText(QStringLiteral("Paga lorda"));
    lbl_a_name()->setText(QStringLiteral("Cognome(i)"));
    lbl_a_name_m()->setText(QStringLiteral("Cognome da nubile madre"));
    lbl_a_name_v()->setText(QStringLiteral("Cognome da celibe padre"));
    lbl_a_plz_ort()->setText(QStringLiteral("NPA/Luogo"));
    lbl_a_sex()->setText(QStringLiteral("Sesso"));
    lbl_a_staat()->setText(QStringLiteral("Cittadinanza"));
    lbl_a_visum()->setText(QStringLiteral("Se necessario: presso quale ambasciata Svizzera verrà ritirato il visto?"));
    lbl_a_vname()->setText(QStringLiteral("Nome(i)"));
    lbl_a_vname_m()->setText(QStringLiteral("Nome madre"));
    lbl_a_vname_v()->setText(QStringLiteral("Nome padre"));
    lbl_a_vorstrafe()->setText(QStringLiteral("Lei è pregiudicato/a?"));
    lbl_b_wochen_h()->setText(QStringLiteral("Ore settimanali"));
    lbl_a_zar_zemis()->setText(QStringLiteral("No. RCS/SIMIC"));
    lbl_a_zar_zemis_hint()->setText(QStringLiteral("(se esistente)"));
    lbl_a_zstand()->setText(QStringLiteral("Stato civile"));
    lbl_b_adresse()->setText(QStringLiteral("Indirizzo"));
    lbl_b_name()->setText(QStringLiteral("Nome dell'azienda"));
    lbl_b_person()->setText(QStringLiteral("Persona responsabile"));
    lbl_b_plz_ort()->setText(QStringLiteral("NPA/Luogo"));
    // Holds only until Event_Open() picks the caption by form type, since A1 and B1 word it
    // differently.
    lbl_b_stellenantritt_b1()->setText(QStringLiteral("Data d'assunzione dell'impiego"));
    lbl_b_taeatigkeit()->setText(QStringLiteral("Attività del dipendente"));
    lbl_b_tel()->setText(QStringLiteral("Telefono"));
    lbl_a_email()->setText(QStringLiteral("E-mail"));
    lbl_b_email()->setText(QStringLiteral("E-mail"));
    pbDelete()->setText(QStringLiteral("Elimina"));
    pbExit()->setText(QStringLiteral("Chiudi"));
    pbPrint()->setText(QStringLiteral("Stampa"));
    pbSave()->setText(QStringLiteral("Salva"));
    pdArbGeberSet()->setText(QStringLiteral("Regista valori predefiniti"));
    pdArbGeberGet()->setText(QStringLiteral("Riprendere valori predefiniti"));
    lbl_b_lohn_pro_h()->setText(QStringLiteral("per ora"));
    lbl_b_lohn_pro_m()->setText(QStringLiteral("per mese"));
    lbl_b_stelle_jahr_a1()->setText(QStringLiteral("posto di lavoro annuale"));
    lbl_b_stelle_saison_a1()->setText(QStringLiteral("posto di lavoro stagionale"));
    lbl_b_stelle_schueler_a1()->setText(QStringLiteral("allievo / studente"));
    rbVorstrafeJa()->setText(QStringLiteral("si"));
    rbVorstrafeNein()->setText(QStringLiteral("no"));
    cbDauerUnbeschr()->setText(QStringLiteral("durata indeterminata"));
    cbDauer120()->setText(QStringLiteral("permesso di 120 giorni"));
    // Group boxes carry their caption as a title, so these three use setTitle() instead of
    // setText().
    gbArbSchuleInst()->setTitle(QStringLiteral("Datore di lavoro / Scuola / Istituto"));
    gbAntrag()->setTitle(QStringLiteral("Il richiedente/la richiedente richiede"));
    gbPersonalienAntragPers()->setTitle(
        QStringLiteral("Generalità e indirizzo di domicilio attuale dello straniero/della straniera"));
}

// ---------------------------------------------------------------- closing

bool frmGesDetail::Event_CancelClose(bool)
{
    // The argument is ignored: unsaved changes lead to the same question whether the window or the
    // whole program is closing.
    return keepOpenForUnsaved();
}

void frmGesDetail::Change()
{
    // Marks the window as edited without touching a control; closing then asks and the next
    // successful Save clears the flag.
    mGdEdit = true;
}

// ---------------------------------------------------------------- loading

void frmGesDetail::fctEditGesuch(const QString &gesId, const QString &prsId, const QString &mode)
{
    App *application = app();
    // Both ids are kept before anything is read, because the queries below take them from the
    // members.
    mGdGesId = gesId;
    mGdPrsId = prsId;
    mGdNewGesuch = false;
    const bool copy = mode == QLatin1String("Copy");
    // Both "0" and the empty text stand for no family member. Mode "Copy" with person id "7" loads
    // person 7; with "0" it copies the application itself; in the other modes the person id does
    // not decide what is loaded.
    const bool fromFamilyMember = copy && mGdPrsId != QLatin1String("0") && !mGdPrsId.isEmpty();

    db::RecordSetPtr row = fromFamilyMember ? application->GetPersonById(mGdPrsId) : application->GetGesuchById(mGdGesId);
    if (!row->isValid()) {
        // Nothing could be read: an empty window would overwrite the stored
        // application at the next Save, so the window goes without showing.
        application->DBError();
        row->close();
        // Leaves before any control is filled and before the ids are changed, so neither the copy
        // handling nor the reset of mGdEdit below runs.
        closeAfterFailedLoad();
        return;
    }
    {
        // The inner block ends the loading state before fctCheckData() runs, so the check works
        // under the normal rules.
        const auto loading = mRules.whileLoading();
        fillControls(*row, fromFamilyMember, mode);
    }
    // All values have been copied into the controls by now; nothing reads the row after this.
    row->close();

    // Only an application opened for editing shows its gaps at once. A new one or a copy gets this
    // full check after its first successful Save.
    if (!fromFamilyMember && mode == QLatin1String("Update"))
        fctCheckData();
    if (copy) {
        // A copy is a new application: the first Save inserts it.
        mGdGesId.clear();
        // Cleared after the load, which needed these ids to find the row. The ids held by App are
        // emptied with them, so that they do not go on pointing at the record copied from.
        mGdPrsId.clear();
        application->gGesId.clear();
        application->gPrsId.clear();
    }
    // Last on purpose: the setText() and setEditText() calls of the load raise the handlers, and
    // some of these set mGdEdit. Without the reset, closing an untouched window would ask about
    // unsaved changes.
    mGdEdit = false;
}

void frmGesDetail::fillControls(const db::RecordSet &row, bool fromFamilyMember, const QString &mode)
{
    App *application = app();
    // Shorthand for reading a column of the row as text; the calls below choose between the a_ and
    // p_ name by the source of the row.
    auto column = [&row](const char *name) { return row.field(QString::fromLatin1(name)); };

    // Text fields go first, lists and boxes after them, and the order settles contradictory rows.
    // If a row holds both an end date and duration "1", the date is set here, and checking the box
    // further down empties it through durationBoxChanged(). A stored permit code displaces an
    // other-permit text in the same way.
    for (const TextColumn &text : kTextColumns) {
        QLineEdit *field = (this->*text.field)();
        // Three cases: an application fills every field from its own column; a family member fills
        // those with a person column and empties those without one; the fields marked as kept are
        // left alone.
        if (!fromFamilyMember)
            field->setText(column(text.column));
        else if (!text.keptOnFamilyMemberCopy)
            field->setText(text.personColumn ? column(text.personColumn) : QString());
    }

    // Sets the shown text rather than an index, so a value need not be among the entries offered
    // for this form type or language. The handler for TextChanged runs, the one for a chosen entry
    // is not what sets the insurer field.
    cbSex()->setEditText(application->fctGetSexLongTxt(column(fromFamilyMember ? "p_sex" : "a_sex")));
    cbKonfession()->setEditText(
        application->fctGetKonfessionLongTxt(column(fromFamilyMember ? "p_konfession" : "a_konfession")));
    cbZivilstand()->setEditText(application->fctGetZivilstandLongTxt(column(fromFamilyMember ? "p_zstand" : "a_zstand")));
    // A person row has no permit to take over, so a family member starts with an empty permit list
    // and, through the test below, without the insurer field.
    const QString permit = fromFamilyMember ? QString() : column("a_bewtyp");
    cbBewType()->setEditText(application->fctGetBewTypeLongTxt(permit));

    // The stored permit decides whether the health insurer is asked for.
    if (permit == QLatin1String(kMedicalTreatmentPermit)) {
        fld_a_kkasse()->setVisible(true);
    } else {
        // Has to be done here because setEditText() leads to permitListChanged(false), which does
        // not touch the insurer field. This also overrides the setting made by form type in
        // Event_Open().
        fld_a_kkasse()->setVisible(false);
        fld_a_kkasse()->setText(QString());
    }
    // A copied application starts without a permit: the list just filled is emptied again so that
    // the user chooses one for the new application.
    if (!fromFamilyMember && mode == QLatin1String("Copy"))
        cbBewType()->setEditText(QString());

    // Reverses the coding in columnValues(): "2" leaves the first box off and checks cbDauer120,
    // while "0" or the empty text of a family member leaves both off.
    const QString duration = fromFamilyMember ? QString() : column("b_dauer_unb");
    cbDauerUnbeschr()->setChecked(duration == QLatin1String("1"));
    cbDauer120()->setChecked(duration == QLatin1String("2"));

    // The code set must match the source of the row: "J"/"N" for a person, "1"/"0" for an
    // application. Mixing them would look for codes the buttons do not have.
    checkByCode(recordChoices(fromFamilyMember), column(fromFamilyMember ? "p_vorstrafe" : "a_vorstrafe"));

    // Kind of post and wage belong to the application, so the method ends here before asking a
    // person row for columns of a_gesuch.
    if (fromFamilyMember) {
        toolkit::switchOff(rbStelleJahrA1());
        toolkit::switchOff(rbStelleSaisonA1());
        toolkit::switchOff(rbLohnProH());
        toolkit::switchOff(rbLohnProMt());
        return;
    }

    checkByCode(postChoices(), column("b_stelle_j_s"));
    checkByCode(wageChoices(), column("b_lohn_h_mt"));
}

// ---------------------------------------------------------------- mandatory fields

void frmGesDetail::fctCheckData()
{
    // Works through markLabel() directly, so the labels are set whatever the rule for marking
    // while typing says. Apart from step 1 it changes no contents, and it does not stop a save:
    // pbSave_Action() calls it after the row has been stored.
    App *application = app();
    const QString permitCode = application->fctGetBewTypeShortTxt(cbBewType()->currentText());

    // 1. A permit from the list replaces an other-permit text.
    if (!permitCode.isEmpty())
        fld_a_bew_andere()->setText(QString());
    // 2. The permit asked for.
    markLabel(lbl_a_gsuch(), permitCode.isEmpty() && isEmpty(fld_a_bew_andere()));
    // 3. End of the stay, unless a duration box stands for it.
    markLabel(lbl_a_dauer_bis(),
              !cbDauerUnbeschr()->isChecked() && !cbDauer120()->isChecked() && isEmpty(fld_a_dauer_bis()));
    // 4 to 6. The code-table lists.
    markLabel(lbl_a_konfession(), application->fctGetKonfessionShortTxt(cbKonfession()->currentText()).isEmpty());
    // As for confession, the label goes by the code, so a typed text without a code is marked like
    // an empty list.
    markLabel(lbl_a_sex(), application->fctGetSexShortTxt(cbSex()->currentText()).isEmpty());
    markLabel(lbl_a_zstand(), application->fctGetZivilstandShortTxt(cbZivilstand()->currentText()).isEmpty());
    // 7. The applicant's address.
    markLabel(lbl_a_adresse(), isEmpty(fld_a_adresse()));
    // 8. Other permit: the list's own text counts, not its code.
    markLabel(lbl_a_bew_andere(), isEmpty(fld_a_bew_andere()) && cbBewType()->currentText().isEmpty());
    // 9. Plain mandatory text fields.
    const QPair<QLineEdit *, QLabel *> fields[] = {
        {fld_a_dauer_von(), lbl_a_dauer_von()},
        {fld_a_einreise_dat(), lbl_a_einreise_dat()},
        {fld_a_gebdat(), lbl_a_gebdat()},
        {fld_a_gebland(), lbl_a_gebland()},
        {fld_a_gebort(), lbl_a_gebort()},
        {fld_a_name(), lbl_a_name()},
        {fld_a_name_m(), lbl_a_name_m()},
        {fld_a_name_v(), lbl_a_name_v()},
        {fld_a_plz_ort(), lbl_a_plz_ort()},
        {fld_a_staat(), lbl_a_staat()},
        {fld_a_visum(), lbl_a_visum()},
        {fld_a_vname(), lbl_a_vname()},
        {fld_a_vname_m(), lbl_a_vname_m()},
        {fld_a_vname_v(), lbl_a_vname_v()},
        {fld_b_adresse(), lbl_b_adresse()},
        {fld_b_name(), lbl_b_name()},
        {fld_b_person(), lbl_b_person()},
        {fld_b_plz_ort(), lbl_b_plz_ort()},
        {fld_b_stellenantritt_b1(), lbl_b_stellenantritt_b1()},
        {fld_b_taeatigkeit(), lbl_b_taeatigkeit()},
        {fld_b_tel(), lbl_b_tel()},
        {fld_b_wochen_h(), lbl_b_wochen_h()},
    };
    // The fields that the form type hides are checked as well. On A1 the empty visa field marks
    // its label, but that label is hidden together with the field.
    for (const auto &field : fields)
        markLabel(field.second, isEmpty(field.first));
    // 10. Criminal record.
    markLabel(lbl_a_vorstrafe(), !rbVorstrafeJa()->isChecked() && !rbVorstrafeNein()->isChecked());
    // 11. Kind of post.
    const bool noPost
        = !rbStelleJahrA1()->isChecked() && !rbStelleSaisonA1()->isChecked() && !rbStelleSchuelerA1()->isChecked();
    // Same rule as rbStelleSaisonA1_Action(), repeated here because the load may leave all buttons
    // off without raising any event.
    markLabel(lbl_b_stelle_jahr_a1(), noPost);
    markLabel(lbl_b_stelle_saison_a1(), noPost);
    markLabel(lbl_b_stelle_schueler_a1(), noPost);
}

// ---------------------------------------------------------------- saving

qint64 frmGesDetail::fctInsertGesuch(const QString &)
{
    // The form type is written here and not by an update, so an application keeps the type under
    // which it was first stored. The id is not among the columns passed; the store draws it.
    App *application = app();
    ColumnValues columns{{QStringLiteral("a_art"), application->gGdGesuchType}};
    columns += columnValues();
    // The id draw and the row are one unit: a failed insert takes the
    // advanced counter back with it, and a failed draw stores no row.
    const SaveResult saved = ApplicationStore(application->mDB.get()).insertApplication(columns);
    if (!saved) {
        // The error is shown here, so pbSave_Action() needs only the 0 to know that nothing was
        // stored.
        application->showDBError(saved.errorText);
        return 0;
    }
    // The program-wide id follows the new row. The caller sets the window's own mGdGesId from the
    // returned number: a stored id "57" comes back as 57 and is turned into text again there.
    application->gGesId = saved.gesId;
    return saved.gesId.toLongLong();
}

bool frmGesDetail::fctUpdateGesuch(const QString &)
{
    // Writes the full set of 38 columns each time, not only those changed, and finds the row by
    // the window's mGdGesId.
    App *application = app();
    // A write that fails or finds no row is undone and reported, never
    // committed; ges_id and a_art are not among the columns written.
    const SaveResult saved = ApplicationStore(application->mDB.get()).updateApplication(mGdGesId, columnValues());
    // Reports the failure together with the id concerned; the caller gets false and leaves the
    // window marked as edited.
    if (!saved)
        reportSaveFailure(saved, mGdGesId);
    return saved.ok;
}

// ---------------------------------------------------------------- deleting

void frmGesDetail::fctDeleteGesuch(const QString &gesId)
{
    // Asking, deleting and closing are done by the shared edit window; pbDelete_Action() has
    // already made sure that there is an id.
    deleteAndClose(gesId);
}

#pragma once

// The applicant window: the edit window of the single-applicant forms A1
// and B1, shown modally within the list window.
//
// The window toolkit builds it from the declared blocks in frmGesDetail.cpp:
// the constructor runs Layout, CreateControls (_CreateControls0 to 3) and
// then the open event Event_Open. The accessors below find each control by
// its objectName, and the handlers reach the controls only through them.
//
// Event bindings, masked date fields (read them through fieldText()),
// label colours, the exclusive radio groups (rbVorstrafeJa/Nein;
// rbLohnProH/Mt; rbStelleSaisonA1/JahrA1/SchuelerA1; switchOff()) and the
// closing question are those of the window toolkit (windows/common).

#include "windows/common/EditDialog.h"
#include "windows/common/FieldRules.h"
#include "windows/common/WindowBuilder.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QRgb>
#include <QString>

#include <cstddef>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace db {
class RecordSet;
}
class App;

class frmGesDetail : public toolkit::EditDialog {
    Q_OBJECT
public:
    // Builds the controls and runs the open event; gGdGesuchType must hold
    // the form type already.
    explicit frmGesDetail(QWidget *parent = nullptr);
    ~frmGesDetail() override;

    // The application id of the application shown; empty while it is not
    // stored yet.
    QString mGdGesId;
    // Set to false by the load; nothing reads it.
    bool mGdNewGesuch = false;
    // The text a title-case field held when it got the focus.
    QString mGdTmpTxt;
    // Result of the last write-back of a stored application.
    bool mGdRetStatus = false;
    // The person id handed to the load.
    QString mGdPrsId;

    // The text of a field as the program reads and stores it: the empty text
    // for a masked field in which nothing was typed, else QLineEdit::text().
    static QString fieldText(const QLineEdit *field);

    // The radio buttons of one parent form one exclusive QButtonGroup, which
    // cannot switch its last button off; this does (and raises no Action).
    static void switchOff(QRadioButton *button);

    // Construction steps, run once by the constructor in this order.
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();

    // Control accessors, in the order the controls are created. Each looks
    // its control up by name; none found, or one of another kind, throws
    // std::logic_error.
    QPushButton *pbSave() const;
    QPushButton *pbDelete() const;
    QPushButton *pbPrint() const;
    QGroupBox *gbPersonalienAntragPers() const;
    QLabel *lbl_a_name() const;
    QLabel *lbl_a_vname() const;
    QLineEdit *fld_a_name() const;
    QLineEdit *fld_a_vname() const;
    QLabel *lbl_a_adresse() const;
    QLineEdit *fld_a_adresse() const;
    QLabel *lbl_a_plz_ort() const;
    QLineEdit *fld_a_plz_ort() const;
    QLabel *lbl_a_gebdat() const;
    QLineEdit *fld_a_gebdat() const;
    QLabel *lbl_a_zar_zemis() const;
    QLineEdit *fld_a_zar_zemis() const;
    QLabel *lbl_a_zar_zemis_hint() const;
    QLabel *lbl_a_staat() const;
    QLineEdit *fld_a_staat() const;
    QLabel *lbl_a_name_v() const;
    QLabel *lbl_a_vname_v() const;
    QLineEdit *fld_a_name_v() const;
    QLineEdit *fld_a_vname_v() const;
    QLabel *lbl_a_name_m() const;
    QLabel *lbl_a_vname_m() const;
    QLineEdit *fld_a_vname_m() const;
    QLabel *lbl_a_gebort() const;
    QLabel *lbl_a_gebland() const;
    QLineEdit *fld_a_gebland() const;
    QLineEdit *fld_a_name_m() const;
    QLineEdit *fld_a_gebort() const;
    QLabel *lbl_a_vorstrafe() const;
    QRadioButton *rbVorstrafeNein() const;
    QRadioButton *rbVorstrafeJa() const;
    QLabel *lbl_a_einreise_dat() const;
    QLineEdit *fld_a_einreise_dat() const;
    QComboBox *cbZivilstand() const;
    QLabel *lbl_a_zstand() const;
    QComboBox *cbKonfession() const;
    QLabel *lbl_a_konfession() const;
    QComboBox *cbSex() const;
    QLabel *lbl_a_sex() const;
    QLabel *lbl_a_email() const;
    QLineEdit *fld_a_email() const;
    QGroupBox *gbAntrag() const;
    QLabel *lbl_a_gsuch() const;
    QComboBox *cbBewType() const;
    QLineEdit *fld_a_kkasse() const;
    QLineEdit *fld_a_dauer_von() const;
    QLabel *lbl_a_dauer() const;
    QLabel *lbl_a_dauer_von() const;
    QLineEdit *fld_a_dauer_bis() const;
    QLabel *lbl_a_dauer_bis() const;
    QCheckBox *cbDauerUnbeschr() const;
    QLineEdit *fld_a_bew_andere() const;
    QLabel *lbl_a_bew_andere() const;
    QLineEdit *fld_a_visum() const;
    QLabel *lbl_a_visum() const;
    QCheckBox *cbDauer120() const;
    QGroupBox *gbArbSchuleInst() const;
    QLabel *lbl_b_stellenantritt_b1() const;
    QGroupBox *GroupBox1() const;
    QPushButton *pdArbGeberSet() const;
    QPushButton *pdArbGeberGet() const;
    QLabel *lbl_b_email() const;
    QLineEdit *fld_b_email() const;
    QGroupBox *gbEu2() const;
    QRadioButton *rbLohnProMt() const;
    QRadioButton *rbLohnProH() const;
    QLineEdit *fld_b_lohn() const;
    QLabel *lbl_b_lohn() const;
    QLabel *lbl_b_lohn_pro_h() const;
    QLabel *lbl_b_lohn_pro_m() const;
    QLineEdit *fld_b_plz_ort() const;
    QLabel *lbl_b_plz_ort() const;
    QLineEdit *fld_b_adresse() const;
    QLabel *lbl_b_adresse() const;
    QLineEdit *fld_b_name() const;
    QLabel *lbl_b_name() const;
    QLineEdit *fld_b_person() const;
    QLabel *lbl_b_person() const;
    QLineEdit *fld_b_tel() const;
    QLabel *lbl_b_tel() const;
    QLineEdit *fld_b_taeatigkeit() const;
    QLabel *lbl_b_taeatigkeit() const;
    QLineEdit *fld_b_wochen_h() const;
    QLabel *lbl_b_wochen_h() const;
    QLineEdit *fld_b_stellenantritt_b1() const;
    QLabel *lbl_b_stelle_jahr_a1() const;
    QRadioButton *rbStelleSaisonA1() const;
    QLabel *lbl_b_stelle_saison_a1() const;
    QRadioButton *rbStelleSchuelerA1() const;
    QRadioButton *rbStelleJahrA1() const;
    QPushButton *pbExit() const;
    QLabel *lbl_b_stelle_schueler_a1() const;

    // Handlers of the controls' events, in the order of their controls.
    void pbSave_Action(QPushButton *control);
    void pbDelete_Action(QPushButton *control);
    void pbPrint_Action(QPushButton *control);
    void fld_a_name_TextChange(QLineEdit *control);
    void fld_a_name_GotFocus(QLineEdit *control);
    void fld_a_vname_TextChange(QLineEdit *control);
    void fld_a_vname_GotFocus(QLineEdit *control);
    void fld_a_adresse_TextChange(QLineEdit *control);
    void fld_a_adresse_GotFocus(QLineEdit *control);
    void fld_a_plz_ort_TextChange(QLineEdit *control);
    void fld_a_plz_ort_GotFocus(QLineEdit *control);
    void fld_a_gebdat_TextChange(QLineEdit *control);
    void fld_a_zar_zemis_TextChange(QLineEdit *control);
    void fld_a_staat_TextChange(QLineEdit *control);
    void fld_a_staat_GotFocus(QLineEdit *control);
    void fld_a_name_v_TextChange(QLineEdit *control);
    void fld_a_name_v_GotFocus(QLineEdit *control);
    void fld_a_vname_v_TextChange(QLineEdit *control);
    void fld_a_vname_v_GotFocus(QLineEdit *control);
    void fld_a_vname_m_TextChange(QLineEdit *control);
    void fld_a_vname_m_GotFocus(QLineEdit *control);
    void fld_a_gebland_TextChange(QLineEdit *control);
    void fld_a_gebland_GotFocus(QLineEdit *control);
    void fld_a_name_m_TextChange(QLineEdit *control);
    void fld_a_name_m_GotFocus(QLineEdit *control);
    void fld_a_gebort_TextChange(QLineEdit *control);
    void fld_a_gebort_GotFocus(QLineEdit *control);
    void rbVorstrafeNein_Action(QRadioButton *control);
    void rbVorstrafeJa_Action(QRadioButton *control);
    void fld_a_einreise_dat_TextChange(QLineEdit *control);
    void cbZivilstand_Change(QComboBox *control);
    void cbZivilstand_TextChanged(QComboBox *control);
    void cbKonfession_Change(QComboBox *control);
    void cbKonfession_TextChanged(QComboBox *control);
    void cbSex_Change(QComboBox *control);
    void cbSex_TextChanged(QComboBox *control);
    void fld_a_email_TextChange(QLineEdit *control);
    void fld_a_email_GotFocus(QLineEdit *control);
    void cbBewType_Change(QComboBox *control);
    void cbBewType_TextChanged(QComboBox *control);
    void fld_a_kkasse_TextChange(QLineEdit *control);
    void fld_a_kkasse_GotFocus(QLineEdit *control);
    void fld_a_dauer_von_TextChange(QLineEdit *control);
    void fld_a_dauer_bis_TextChange(QLineEdit *control);
    void cbDauerUnbeschr_Action(QCheckBox *control);
    void fld_a_bew_andere_TextChange(QLineEdit *control);
    void fld_a_bew_andere_GotFocus(QLineEdit *control);
    void fld_a_visum_TextChange(QLineEdit *control);
    void fld_a_visum_GotFocus(QLineEdit *control);
    void cbDauer120_Action(QCheckBox *control);
    void pdArbGeberSet_Action(QPushButton *control);
    void pdArbGeberGet_Action(QPushButton *control);
    void fld_b_email_TextChange(QLineEdit *control);
    void fld_b_email_GotFocus(QLineEdit *control);
    void rbLohnProMt_Action(QRadioButton *control);
    void rbLohnProH_Action(QRadioButton *control);
    void fld_b_lohn_TextChange(QLineEdit *control);
    void fld_b_plz_ort_TextChange(QLineEdit *control);
    void fld_b_plz_ort_GotFocus(QLineEdit *control);
    void fld_b_adresse_TextChange(QLineEdit *control);
    void fld_b_adresse_GotFocus(QLineEdit *control);
    void fld_b_name_TextChange(QLineEdit *control);
    void fld_b_name_GotFocus(QLineEdit *control);
    void fld_b_person_TextChange(QLineEdit *control);
    void fld_b_person_GotFocus(QLineEdit *control);
    void fld_b_tel_TextChange(QLineEdit *control);
    void fld_b_taeatigkeit_TextChange(QLineEdit *control);
    void fld_b_taeatigkeit_GotFocus(QLineEdit *control);
    void fld_b_wochen_h_TextChange(QLineEdit *control);
    void fld_b_stellenantritt_b1_TextChange(QLineEdit *control);
    void rbStelleSaisonA1_Action(QRadioButton *control);
    void rbStelleSchuelerA1_Action(QRadioButton *control);
    void rbStelleJahrA1_Action(QRadioButton *control);
    void pbExit_Action(QPushButton *control);

    // Window events and methods.
    void Event_Open();
    // Asked before every close; true keeps the window open. Virtual so that
    // tests can answer it.
    bool Event_CancelClose(bool appQuitting) override;
    // The one load call, before the window is shown: application id, person
    // id and edit mode ("New", "Update" or "Copy").
    void fctEditGesuch(const QString &gesId, const QString &prsId, const QString &mode);
    // Stores the window as a new application; the new id, 0 on failure.
    qint64 fctInsertGesuch(const QString &gesId);
    // Writes the window back into the stored application; true on success.
    bool fctUpdateGesuch(const QString &gesId);
    // Asks, deletes the application and closes the window.
    void fctDeleteGesuch(const QString &gesId);
    void Change();
    // Stores the employer fields as the default employer; true on success.
    bool fctUpdateBetrieb();
    // Colours the labels of empty mandatory fields red, the others black.
    void fctCheckData();

protected:
    // Builds the window without running its open event, for subclasses that
    // look at the window as laid out.
    frmGesDetail(QWidget *parent, bool runOpenEvent);

private:
    // Sets the title and, for "I", the Italian captions.
    void fctSetLblText(const QString &lang);

    template <class T> T *control(const char *name) const;
    toolkit::WindowBuilder mBuilder{this};

    // ---- Behaviour helpers (bodies in frmGesDetailHandlers.cpp) ----
public:
    // The 38 columns that the window writes, in their stored forms, in the
    // order of the insert.
    QList<QPair<QString, QString>> columnValues() const;
    // The buttons of a radio-button group with the code each stores.
    using RadioChoices = toolkit::RadioChoices;

private:
    RadioChoices recordChoices(bool familyMember) const;
    RadioChoices postChoices() const;
    RadioChoices wageChoices() const;
    using TextToCode = toolkit::CodeLookup;
    // Whether empty mandatory fields are marked as the user types.
    toolkit::FieldRules mRules{mGdEdit, mGdTmpTxt, &toolkit::inUpdateMode};
    void codeListChanged(QComboBox *list, QLabel *label, TextToCode toCode);
    void permitListChanged(bool listEntryChanged);
    void durationBoxChanged(QCheckBox *box, QCheckBox *otherBox);
    void fillControls(const db::RecordSet &row, bool fromFamilyMember, const QString &mode);
    void fillChoiceLists();
};

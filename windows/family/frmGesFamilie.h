#pragma once

// The family window: the edit window of the family-reunification forms A2
// and B2, shown modally within the list window. It edits the applicant, the
// person list of up to eight family members (tblFamPers) and, in the detail
// panel (gbPersonalienFamPers), the member of the selected row.
//
// The window toolkit builds it from the declared blocks in
// frmGesFamilieControls.cpp: the constructor runs Layout, CreateControls
// (_CreateControls0 to 2) and then the open event Event_Open. The accessors
// below find each control by its objectName, and the handlers reach the
// controls only through them.
//
// Event bindings: those of the toolkit (windows/common/ControlBlock.h), and
// for the person list:
//   Change            the selection model's selectionChanged
//   CellTextPaint     asked by the list's item delegate before it draws the
//                     text of a cell; it may change the text colour
//
// The person list is the window's store of the family members: each row
// holds the 25 cells of one member (personCell names them). The detail
// panel shows the selected row; what is typed there is written back into
// the row when a field is left, when a choice changes, before another row
// is shown, before a member is added or removed, and before saving
// (fctWritePanelBack).

#include <QDialog>
#include <QList>
#include <QPair>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <memory>

#include "windows/common/EditDialog.h"
#include "windows/common/FieldRules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPalette;
class QPushButton;
class QRadioButton;
class QTableWidget;
class App;
namespace toolkit {
class WindowBuilder;
}

class frmGesFamilie : public toolkit::EditDialog {
    Q_OBJECT
public:
    // Builds the controls and runs the open event; gGdGesuchType must hold
    // the form type already.
    explicit frmGesFamilie(QWidget *parent = nullptr);
    ~frmGesFamilie() override;

    // The cells of a person-list row.
    enum PersonCell {
        CellName = 0,
        CellVname = 1,
        CellGebDatum = 2,
        CellVerhaeltnis = 3, // the relationship's text, not its code
        CellPrsNr = 4,
        CellPrsId = 5,
        CellGesId = 6,
        CellVorstrafe = 12,
        CellPassId = 19,
        CellEinreise = 20,
        CellVerhaeltnisAnders = 22,
        CellCount = 25
    };
    // The a_personen column that a cell holds ("p_name" for cell 0).
    static QString personColumn(int cell);
    // The statement that reads an application's members (one parameter,
    // the application id).
    static QString personStatement();

    // Public members of the window.
    bool bPersLoad = false; // true while the program fills or empties the panel
    bool bPersNOK = false;  // written by adding and loading; nothing reads it

    // Construction steps, run once by the constructor in this order.
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();

    // Control accessors, in the order the controls are created.
    QGroupBox *gbAlleKinder() const;
    QRadioButton *rbAlleKinderJaB2() const;
    QRadioButton *rbAlleKinderNeinB2() const;
    QTableWidget *tblFamPers() const;
    QPushButton *pbSave() const;
    QPushButton *pbDelete() const;
    QPushButton *pbPrint() const;
    QGroupBox *gbPersonalienFamPers() const;
    QGroupBox *gbVorstrafe() const;
    QRadioButton *rbFpVorstrafeJa() const;
    QRadioButton *rbFpVorstrafeNein() const;
    QGroupBox *gpEinreise() const;
    QRadioButton *rbFpEinreiseJa() const;
    QRadioButton *rbFpEinreiseNein() const;
    QGroupBox *gpPassId() const;
    QRadioButton *rbFpAusweisPass() const;
    QRadioButton *rbFpAusweisId() const;
    QLineEdit *fld_fp_gebdat() const;
    QLabel *lbl_fp_gebdat() const;
    QLineEdit *fld_fp_vname() const;
    QLineEdit *fld_fp_name() const;
    QLabel *lbl_fp_vname() const;
    QLabel *lbl_fp_name() const;
    QLineEdit *fld_fp_gebland() const;
    QLabel *lbl_fp_gebland() const;
    QLabel *lbl_fp_gebort() const;
    QLineEdit *fld_fp_gebort() const;
    QLineEdit *fld_fp_vname_m() const;
    QLineEdit *fld_fp_name_m() const;
    QLabel *lbl_fp_vname_m() const;
    QLabel *lbl_fp_name_m() const;
    QLineEdit *fld_fp_vname_v() const;
    QLineEdit *fld_fp_name_v() const;
    QLabel *lbl_fp_vname_v() const;
    QLabel *lbl_fp_name_v() const;
    QLineEdit *fld_fp_staat() const;
    QLabel *lbl_fp_staat() const;
    QLineEdit *fld_fp_visum() const;
    QLabel *lbl_fp_visum() const;
    QComboBox *cbFpSex() const;
    QLabel *lbl_fp_sex() const;
    QComboBox *cbFpKonfession() const;
    QLabel *lbl_fp_konfession() const;
    QComboBox *cbFpZivilstand() const;
    QLabel *lbl_fp_zstand() const;
    QLineEdit *fld_fp_ausweis_dat() const;
    QLabel *lbl_fp_ausweis_dat() const;
    QLabel *lbl_fp_ausweis() const;
    QLabel *lbl_fp_einreise() const;
    QLineEdit *fld_fp_akt_aufenthalt1() const;
    QLabel *lbl_fp_akt_aufenthalt_str() const;
    QLineEdit *fld_fp_akt_aufenthalt2() const;
    QComboBox *cbFpBez() const;
    QLabel *lbl_fp_bez() const;
    QLineEdit *fld_fp_bez_andere() const;
    QLabel *lbl_fp_vorstrafe() const;
    QLineEdit *fld_fp_einreise_dat() const;
    QLabel *lbl_fp_einreise_dat() const;
    QLineEdit *fld_ausweis() const;
    QLineEdit *fld_vorstrafe() const;
    QLineEdit *fld_einreise() const;
    QLabel *lbl_fp_email() const;
    QLineEdit *fld_fp_email() const;
    QLabel *lbl_fp_akt_aufenthalt_plz_ort() const;
    QPushButton *pbAddPers() const;
    QLabel *lbl_pers_list() const;
    QLabel *lbl_alle_kinder() const;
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
    QLabel *lbl_a_email() const;
    QLineEdit *fld_a_email() const;
    QPushButton *pbExit() const;
    QPushButton *pbDelPers() const;

    // Handlers of the controls' events, in the order of their controls.
    void rbAlleKinderJaB2_Action(QRadioButton *control);
    void rbAlleKinderNeinB2_Action(QRadioButton *control);
    void tblFamPers_Change(QTableWidget *control);
    // Before the list draws a cell's text: may set the text colour of the
    // cell's palette; false lets the list draw the text itself.
    bool tblFamPers_CellTextPaint(QTableWidget *control, QPalette &surface, int row, int column, int x, int y);
    void pbSave_Action(QPushButton *control);
    void pbDelete_Action(QPushButton *control);
    void pbPrint_Action(QPushButton *control);
    void rbFpVorstrafeJa_Action(QRadioButton *control);
    void rbFpVorstrafeNein_Action(QRadioButton *control);
    void rbFpEinreiseJa_Action(QRadioButton *control);
    void rbFpEinreiseNein_Action(QRadioButton *control);
    void rbFpAusweisPass_Action(QRadioButton *control);
    void rbFpAusweisId_Action(QRadioButton *control);
    void cbPassB2_Action(QCheckBox *control);
    void fld_fp_gebdat_LostFocus(QLineEdit *control);
    void fld_fp_gebdat_TextChange(QLineEdit *control);
    void fld_fp_vname_LostFocus(QLineEdit *control);
    void fld_fp_vname_TextChange(QLineEdit *control);
    void fld_fp_vname_GotFocus(QLineEdit *control);
    void fld_fp_name_LostFocus(QLineEdit *control);
    void fld_fp_name_TextChange(QLineEdit *control);
    void fld_fp_name_GotFocus(QLineEdit *control);
    void fld_fp_gebland_LostFocus(QLineEdit *control);
    void fld_fp_gebland_TextChange(QLineEdit *control);
    void fld_fp_gebland_GotFocus(QLineEdit *control);
    void fld_fp_gebort_LostFocus(QLineEdit *control);
    void fld_fp_gebort_TextChange(QLineEdit *control);
    void fld_fp_gebort_GotFocus(QLineEdit *control);
    void fld_fp_vname_m_LostFocus(QLineEdit *control);
    void fld_fp_vname_m_TextChange(QLineEdit *control);
    void fld_fp_vname_m_GotFocus(QLineEdit *control);
    void fld_fp_name_m_LostFocus(QLineEdit *control);
    void fld_fp_name_m_TextChange(QLineEdit *control);
    void fld_fp_name_m_GotFocus(QLineEdit *control);
    void fld_fp_vname_v_LostFocus(QLineEdit *control);
    void fld_fp_vname_v_TextChange(QLineEdit *control);
    void fld_fp_vname_v_GotFocus(QLineEdit *control);
    void fld_fp_name_v_LostFocus(QLineEdit *control);
    void fld_fp_name_v_TextChange(QLineEdit *control);
    void fld_fp_name_v_GotFocus(QLineEdit *control);
    void fld_fp_staat_LostFocus(QLineEdit *control);
    void fld_fp_staat_TextChange(QLineEdit *control);
    void fld_fp_staat_GotFocus(QLineEdit *control);
    void fld_fp_visum_LostFocus(QLineEdit *control);
    void fld_fp_visum_TextChange(QLineEdit *control);
    void fld_fp_visum_GotFocus(QLineEdit *control);
    void cbFpSex_Change(QComboBox *control);
    void cbFpSex_TextChanged(QComboBox *control);
    void cbFpKonfession_Change(QComboBox *control);
    void cbFpKonfession_TextChanged(QComboBox *control);
    void cbFpZivilstand_Change(QComboBox *control);
    void cbFpZivilstand_TextChanged(QComboBox *control);
    void fld_fp_ausweis_dat_LostFocus(QLineEdit *control);
    void fld_fp_ausweis_dat_TextChange(QLineEdit *control);
    void fld_fp_akt_aufenthalt1_LostFocus(QLineEdit *control);
    void fld_fp_akt_aufenthalt1_TextChange(QLineEdit *control);
    void fld_fp_akt_aufenthalt1_GotFocus(QLineEdit *control);
    void fld_fp_akt_aufenthalt2_LostFocus(QLineEdit *control);
    void fld_fp_akt_aufenthalt2_TextChange(QLineEdit *control);
    void fld_fp_akt_aufenthalt2_GotFocus(QLineEdit *control);
    void cbFpBez_Change(QComboBox *control);
    void cbFpBez_TextChanged(QComboBox *control);
    void fld_fp_bez_andere_LostFocus(QLineEdit *control);
    void fld_fp_bez_andere_TextChange(QLineEdit *control);
    void fld_fp_bez_andere_GotFocus(QLineEdit *control);
    void fld_fp_einreise_dat_LostFocus(QLineEdit *control);
    void fld_fp_einreise_dat_TextChange(QLineEdit *control);
    void fld_ausweis_TextChange(QLineEdit *control);
    void fld_vorstrafe_TextChange(QLineEdit *control);
    void fld_einreise_TextChange(QLineEdit *control);
    void fld_fp_email_LostFocus(QLineEdit *control);
    void fld_fp_email_TextChange(QLineEdit *control);
    void fld_fp_email_GotFocus(QLineEdit *control);
    void pbAddPers_Action(QPushButton *control);
    void fld_a_name_TextChange(QLineEdit *control);
    void fld_a_name_GotFocus(QLineEdit *control);
    void fld_a_vname_TextChange(QLineEdit *control);
    void fld_a_vname_GotFocus(QLineEdit *control);
    void fld_a_adresse_LostFocus(QLineEdit *control);
    void fld_a_adresse_TextChange(QLineEdit *control);
    void fld_a_adresse_GotFocus(QLineEdit *control);
    void fld_a_plz_ort_TextChange(QLineEdit *control);
    void fld_a_plz_ort_GotFocus(QLineEdit *control);
    void fld_a_gebdat_TextChange(QLineEdit *control);
    void fld_a_zar_zemis_TextChange(QLineEdit *control);
    void fld_a_email_LostFocus(QLineEdit *control);
    void fld_a_email_TextChange(QLineEdit *control);
    void fld_a_email_GotFocus(QLineEdit *control);
    void pbExit_Action(QPushButton *control);
    void pbDelPers_Action(QPushButton *control);

    // Window events.
    void Event_Open();
    // Asked before every close; true keeps the window open. Virtual so that
    // tests can answer it.
    bool Event_CancelClose(bool appQuitting) override;

    // The load calls, one of them once before the window is shown: a new
    // application (the empty id), or an existing one for edit mode "Update"
    // or "Copy" (person id "0" for an application's own row of the list).
    void fctNewGesuch(const QString &gesId);
    void fctEditGesuch(const QString &gesId, const QString &prsId, const QString &mode);
    // Appends a family member (at most eight) and shows it.
    void fctAddPerson(const QString &gesId);
    // Fills the relationship choice list for a person number.
    void fctFillCbFpBez(const QString &prsNr);
    // Removes the selected member, never person "1".
    void fctDelPerson();
    // Reads the stored members of an application into the person list and
    // selects the first; false when the database reported a failure. The
    // id is the application's as the list holds it, its text.
    bool fctLoadPersonen(const QString &gesId);
    // Saving: rewrites the stored application gesId and all its members
    // (false, after the database error message, when nothing was stored),
    // or stores the window as a new application of the form type
    // gGdGesuchType (its new id, also put into gGesId; 0 when nothing was
    // stored). The update reloads the person list from what was stored and
    // shows its first member; the insert puts the new ids into the rows and
    // keeps the list and the member shown.
    bool fctUpdateGesuch(const QString &gesId);
    qint64 fctInsertGesuch(const QString &gesId);
    // Deletes the application and its members after the question, and
    // closes the window; on a database error nothing is deleted and the
    // window stays.
    void fctDeleteGesuch(const QString &gesId);
    // Colours the labels of missing mandatory values red, the others black.
    void fctCheckData();
    // Fills the marital-status choice list for a person number.
    void fctFillCbFpZivilstand(const QString &prsNr);

    // ---- What a store reads and calls ----

    // Copies what the detail panel shows into the row it shows, if the user
    // changed anything there since it was filled; Save runs it first.
    void fctWritePanelBack();
    // Whether the person list holds the application's stored members (or a
    // new list): false after reading them failed, when saving must not
    // rewrite the members; also false while the load found no application.
    bool membersLoaded() const { return mMembersLoaded; }
    // The ten a_gesuch columns the window edits, in the order of an update:
    // the seven applicant fields, the current stay and f_alle_kinder.
    QList<QPair<QString, QString>> applicationColumnValues() const;
    // Every row of the person list as a_personen columns, in list order:
    // prs_nr, prs_id (the stored id, empty for a member not stored yet) and
    // the 23 p_ columns, p_verhaeltnis as its code. ges_id is not included:
    // the members always take the id of the application saved.
    QList<QList<QPair<QString, QString>>> memberColumnValues() const;

    // The selected row of the person list, -1 when none.
    int selectedPerson() const;
    QString cellText(int row, int cell) const;

private:
    QCheckBox *cbPassB2() const;

    void fctSetLblText(const QString &lang);
    void fctFillPersDetail();
    void fctSetPersDetailToListBox();
    void fctClearPersDetail();

    void createPersonList();
    void setCellText(int row, int cell, const QString &text);
    void appendPerson(const QStringList &cells);
    void selectPerson(int row);
    void clearPersons();
    void startWithFirstPerson();
    void writePanelToRow(int row);
    void panelEdited();
    QString relationshipCode() const;
    bool relationshipMissing() const;
    void questionAnswered(QLineEdit *codeField, const QString &code, int cell, QRadioButton *first,
                          QRadioButton *second, QLabel *label);
    void setChoiceText(QComboBox *list, const QString &text);
    void replaceEntries(QComboBox *list, const QStringList &entries);
    void panelTitleCaseChanged(QLineEdit *field, QLabel *label);
    void panelMarkedChanged(QLineEdit *field, QLabel *label);
    void panelChangedOnly();
    void codeListPicked();
    void codeListChanged(QComboBox *list, QLabel *label, QString (App::*toCode)(const QString &) const);
    void relationshipLabelRule();
    void loadFailed(bool copy);
    // Forgets the ids of the application and person the copy was made from.
    void forgetIds();
    void emptyPanel();
    bool storeApplication(const QString &gesId, const QList<QPair<QString, QString>> &applicationColumns);

    QString mFnGesId;
    QString mFnPrsId;
    QString mFnTmpTxt;
    bool mFnNewGesuch = false;
    bool mFnRetStatus = false;
    toolkit::FieldRules mRules;

    // Not part of the window's behaviour as the user sees it:
    bool mMembersLoaded = true;
    bool mPanelEdited = false; // the user changed the panel since it was filled
    int mShownRow = -1;        // the row the panel shows, -1 when none
    std::unique_ptr<toolkit::WindowBuilder> mBuilder; // during construction only
};

// The applicant window's behaviour: the handlers of its controls' events,
// its open and can-close events and its methods.

#include "frmGesDetail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void frmGesDetail::pbSave_Action(QPushButton *) {}
void frmGesDetail::pbDelete_Action(QPushButton *) {}
void frmGesDetail::pbPrint_Action(QPushButton *) {}
void frmGesDetail::fld_a_name_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_name_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_vname_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_vname_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_adresse_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_adresse_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_plz_ort_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_plz_ort_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_gebdat_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_zar_zemis_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_staat_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_staat_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_name_v_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_name_v_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_vname_v_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_vname_v_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_vname_m_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_vname_m_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_gebland_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_gebland_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_name_m_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_name_m_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_gebort_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_gebort_GotFocus(QLineEdit *) {}
void frmGesDetail::rbVorstrafeNein_Action(QRadioButton *) {}
void frmGesDetail::rbVorstrafeJa_Action(QRadioButton *) {}
void frmGesDetail::fld_a_einreise_dat_TextChange(QLineEdit *) {}
void frmGesDetail::cbZivilstand_Change(QComboBox *) {}
void frmGesDetail::cbZivilstand_TextChanged(QComboBox *) {}
void frmGesDetail::cbKonfession_Change(QComboBox *) {}
void frmGesDetail::cbKonfession_TextChanged(QComboBox *) {}
void frmGesDetail::cbSex_Change(QComboBox *) {}
void frmGesDetail::cbSex_TextChanged(QComboBox *) {}
void frmGesDetail::fld_a_email_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_email_GotFocus(QLineEdit *) {}
void frmGesDetail::cbBewType_Change(QComboBox *) {}
void frmGesDetail::cbBewType_TextChanged(QComboBox *) {}
void frmGesDetail::fld_a_kkasse_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_kkasse_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_dauer_von_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_dauer_bis_TextChange(QLineEdit *) {}
void frmGesDetail::cbDauerUnbeschr_Action(QCheckBox *) {}
void frmGesDetail::fld_a_bew_andere_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_bew_andere_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_a_visum_TextChange(QLineEdit *) {}
void frmGesDetail::fld_a_visum_GotFocus(QLineEdit *) {}
void frmGesDetail::cbDauer120_Action(QCheckBox *) {}
void frmGesDetail::pdArbGeberSet_Action(QPushButton *) {}
void frmGesDetail::pdArbGeberGet_Action(QPushButton *) {}
void frmGesDetail::fld_b_email_TextChange(QLineEdit *) {}
void frmGesDetail::fld_b_email_GotFocus(QLineEdit *) {}
void frmGesDetail::rbLohnProMt_Action(QRadioButton *) {}
void frmGesDetail::rbLohnProH_Action(QRadioButton *) {}
void frmGesDetail::fld_b_lohn_TextChange(QLineEdit *) {}
void frmGesDetail::fld_b_plz_ort_TextChange(QLineEdit *) {}
void frmGesDetail::fld_b_plz_ort_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_b_adresse_TextChange(QLineEdit *) {}
void frmGesDetail::fld_b_adresse_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_b_name_TextChange(QLineEdit *) {}
void frmGesDetail::fld_b_name_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_b_person_TextChange(QLineEdit *) {}
void frmGesDetail::fld_b_person_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_b_tel_TextChange(QLineEdit *) {}
void frmGesDetail::fld_b_taeatigkeit_TextChange(QLineEdit *) {}
void frmGesDetail::fld_b_taeatigkeit_GotFocus(QLineEdit *) {}
void frmGesDetail::fld_b_wochen_h_TextChange(QLineEdit *) {}
void frmGesDetail::fld_b_stellenantritt_b1_TextChange(QLineEdit *) {}
void frmGesDetail::rbStelleSaisonA1_Action(QRadioButton *) {}
void frmGesDetail::rbStelleSchuelerA1_Action(QRadioButton *) {}
void frmGesDetail::rbStelleJahrA1_Action(QRadioButton *) {}
void frmGesDetail::pbExit_Action(QPushButton *) {}

void frmGesDetail::Event_Open() {}

bool frmGesDetail::Event_CancelClose(bool) { return false; }

void frmGesDetail::fctEditGesuch(const QString &, const QString &, const QString &) {}

qint64 frmGesDetail::fctInsertGesuch(const QString &) { return 0; }

bool frmGesDetail::fctUpdateGesuch(const QString &) { return false; }

void frmGesDetail::fctDeleteGesuch(const QString &) {}

void frmGesDetail::Change() {}

bool frmGesDetail::fctUpdateBetrieb() { return false; }

void frmGesDetail::fctCheckData() {}

void frmGesDetail::fctSetLblText(const QString &) {}

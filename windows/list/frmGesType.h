#pragma once

// The form-type dialog: asks which of the four form types a new application
// or a copy is to have. OK writes "A1", "A2", "B1" or "B2" into the
// application's gGdGesuchType, Cancel (also Escape) the empty text; closed
// any other way it leaves gGdGesuchType as it was.

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

class frmGesType : public QDialog {
    Q_OBJECT
public:
    explicit frmGesType(QWidget *parent = nullptr);

    QGroupBox *gpAuswahl() const { return mGpAuswahl; }
    QRadioButton *rbA1() const { return mRbA1; }
    QRadioButton *rbA2() const { return mRbA2; }
    QRadioButton *rbB2() const { return mRbB2; }
    QRadioButton *rbB1() const { return mRbB1; }
    QPushButton *pbOK() const { return mPbOK; }
    QPushButton *pbCancel() const { return mPbCancel; }

    void rbA1_Action();
    void pbOK_Action();
    void pbCancel_Action();
    void Event_Open();
    // The Italian captions when the language code is "I".
    void fctSetLblText(const QString &language);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    QGroupBox *mGpAuswahl = nullptr;
    QRadioButton *mRbA1 = nullptr;
    QRadioButton *mRbA2 = nullptr;
    QRadioButton *mRbB2 = nullptr;
    QRadioButton *mRbB1 = nullptr;
    QPushButton *mPbOK = nullptr;
    QPushButton *mPbCancel = nullptr;
};

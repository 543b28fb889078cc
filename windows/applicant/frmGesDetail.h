#pragma once

// The applicant window: the edit window of the single-applicant forms A1
// and B1, shown modally within the list window.

#include <QDialog>

class frmGesDetail : public QDialog {
    Q_OBJECT
public:
    // Builds the controls and runs the open event; gGdGesuchType must hold
    // the form type already.
    explicit frmGesDetail(QWidget *parent = nullptr);

    // The one load call, before the window is shown: application id, person
    // id and edit mode ("New", "Update" or "Copy").
    void fctEditGesuch(const QString &gesId, const QString &prsId, const QString &mode);
};

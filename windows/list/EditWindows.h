#pragma once

// Opening the edit windows from the list window. Each call creates the
// window (its open event reads gGdGesuchType, which the caller has set),
// makes the one load call, shows it modally within `parent` and returns when
// it has closed. Replaceable, so tests can see what is handed over.

#include <QString>

class QWidget;

class EditWindowOpener {
public:
    virtual ~EditWindowOpener() = default;

    // The applicant window, form types A1 and B1.
    virtual void editApplicant(QWidget *parent, const QString &gesId, const QString &prsId, const QString &mode) = 0;

    // The family window, form types A2 and B2: an existing application, or
    // a copy, and a new one. Each returns whether a window was shown.
    virtual bool editFamily(QWidget *parent, const QString &gesId, const QString &prsId, const QString &mode) = 0;
    virtual bool newFamily(QWidget *parent, const QString &gesId) = 0;
};

// The opener in use: the program's windows unless a test has set another.
EditWindowOpener &editWindows();
// Replaces the opener; nullptr brings back the program's. Not owned.
void setEditWindowOpener(EditWindowOpener *opener);

// The program's windows.
class ProgramEditWindows : public EditWindowOpener {
public:
    void editApplicant(QWidget *parent, const QString &gesId, const QString &prsId, const QString &mode) override;
    bool editFamily(QWidget *parent, const QString &gesId, const QString &prsId, const QString &mode) override;
    bool newFamily(QWidget *parent, const QString &gesId) override;
};

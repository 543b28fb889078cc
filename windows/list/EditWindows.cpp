/*
 * Opens the applicant and family windows for the list window through one exchangeable opener. Each
 * method builds its window on the stack, so the window is gone when the call returns.
 */
#include "EditWindows.h"

#include "ModalDialogs.h"

#include "windows/applicant/frmGesDetail.h"
#include "windows/family/frmGesFamilie.h"

namespace {

EditWindowOpener *gOpener = nullptr;

} // namespace

EditWindowOpener &editWindows()
{
    // Built on the first call and kept until the program ends; a set opener merely takes
    // precedence and must outlive its use.
    static ProgramEditWindows program;
    return gOpener ? *gOpener : program;
}

void setEditWindowOpener(EditWindowOpener *opener)
{
    gOpener = opener;
}

void ProgramEditWindows::editApplicant(QWidget *parent, const QString &gesId, const QString &prsId,
                                       const QString &mode)
{
    frmGesDetail window(parent);
    // Loading must come first, because runModal returns only after the window has closed.
    window.fctEditGesuch(gesId, prsId, mode);
    modal::runModal(window);
}

bool ProgramEditWindows::editFamily(QWidget *parent, const QString &gesId, const QString &prsId,
                                    const QString &mode)
{
    frmGesFamilie window(parent);
    window.fctEditGesuch(gesId, prsId, mode);
    modal::runModal(window);
    return true;
}

bool ProgramEditWindows::newFamily(QWidget *parent, const QString &gesId)
{
    frmGesFamilie window(parent);
    window.fctNewGesuch(gesId);
    modal::runModal(window);
    return true;
}

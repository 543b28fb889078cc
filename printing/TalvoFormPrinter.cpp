#include "TalvoFormPrinter.h"

#include "FormPrintRoutine.h"
#include "FormTables.h"
#include "Report1.h"

#include "core/App.h"

namespace printing {

void TalvoFormPrinter::printForm(PrintForm form, const QString &gesId)
{
    // Every print builds the report layout first; it is never run.
    const Report1 reportLayout;

    switch (form) {
    case PrintForm::D_A1: printOnePageForm(formA1German(), gesId); return;
    case PrintForm::I_A1: printOnePageForm(formA1Italian(), gesId); return;
    case PrintForm::D_B1: printOnePageForm(formB1German(), gesId); return;
    case PrintForm::I_B1: printOnePageForm(formB1Italian(), gesId); return;
    case PrintForm::I_A1_old: printOnePageForm(formA1ItalianPrevious(), gesId); return;
    case PrintForm::I_B1_old: printOnePageForm(formB1ItalianPrevious(), gesId); return;
    // The family forms come with their own units.
    case PrintForm::D_A2:
    case PrintForm::D_B2:
    case PrintForm::I_A2:
    case PrintForm::I_B2:
    case PrintForm::I_A2_old:
    case PrintForm::I_B2_old:
        return;
    }
}

FormPrinter *formPrinter()
{
    static TalvoFormPrinter printer;
    return &printer;
}

void registerFormPrinter(App &app)
{
    app.setFormPrinter(formPrinter());
}

} // namespace printing

#include "TalvoFormPrinter.h"

#include "FamilyFormPrint.h"
#include "FamilyFormTables.h"
#include "FormPrintRoutine.h"
#include "FormTables.h"
#include "Report1.h"

#include "core/App.h"

#include <algorithm>
#include <iterator>

namespace printing {

namespace {

// Each print form and the layout it prints: a one-page form or a family
// form.
struct FormEntry {
    PrintForm form;
    const PageLayout &(*onePage)();
    const FamilyFormLayout &(*family)();
};

const FormEntry kFormEntries[] = {
    {PrintForm::D_A1, formA1German, nullptr},
    {PrintForm::I_A1, formA1Italian, nullptr},
    {PrintForm::D_B1, formB1German, nullptr},
    {PrintForm::I_B1, formB1Italian, nullptr},
    {PrintForm::I_A1_old, formA1ItalianPrevious, nullptr},
    {PrintForm::I_B1_old, formB1ItalianPrevious, nullptr},
    {PrintForm::D_A2, nullptr, formA2German},
    {PrintForm::D_B2, nullptr, formB2German},
    {PrintForm::I_A2, nullptr, formA2Italian},
    {PrintForm::I_B2, nullptr, formB2Italian},
    {PrintForm::I_A2_old, nullptr, formA2ItalianPrevious},
    {PrintForm::I_B2_old, nullptr, formB2ItalianPrevious},
};
static_assert(std::size(kFormEntries) == std::size_t(PrintForm::I_B2_old) + 1, "every print form has its layout");

} // namespace

void TalvoFormPrinter::printForm(PrintForm form, const QString &gesId)
{
    // Every print builds the report layout first; it is never run.
    const Report1 reportLayout;

    const auto entry = std::find_if(std::begin(kFormEntries), std::end(kFormEntries),
                                    [form](const FormEntry &candidate) { return candidate.form == form; });
    if (entry != std::end(kFormEntries) && entry->onePage) {
        printOnePageForm(entry->onePage(), gesId);
        return;
    }
    if (entry != std::end(kFormEntries) && entry->family)
        printFamilyForm(entry->family(), gesId);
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

#include "TalvoFormPrinter.h"

#include "FamilyFormPrint.h"
#include "FamilyFormTables.h"
#include "FormPrintRoutine.h"
#include "FormTables.h"
#include "Report1.h"

#include "core/App.h"

#include <cstddef>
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

constexpr FormEntry kFormEntries[] = {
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
// Row N is print form N, so that a form finds its row by its number.
constexpr bool eachFormInItsRow()
{
    for (std::size_t row = 0; row < std::size(kFormEntries); ++row) {
        if (std::size_t(kFormEntries[row].form) != row || !kFormEntries[row].onePage == !kFormEntries[row].family)
            return false;
    }
    return true;
}
static_assert(std::size(kFormEntries) == std::size_t(PrintForm::I_B2_old) + 1, "every print form has its layout");
static_assert(eachFormInItsRow(), "each print form in its own row, with one layout");

} // namespace

void TalvoFormPrinter::printForm(PrintForm form, const QString &gesId)
{
    // Every print builds the report layout first; it is never run.
    const Report1 reportLayout;

    const FormEntry &entry = kFormEntries[std::size_t(form)];
    if (entry.onePage)
        printOnePageForm(entry.onePage(), gesId);
    else
        printFamilyForm(entry.family(), gesId);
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

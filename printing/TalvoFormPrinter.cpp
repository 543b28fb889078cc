#include "TalvoFormPrinter.h"

#include "FormPrintRoutine.h"
#include "FormTables.h"
#include "Report1.h"

#include "core/App.h"
#include "core/Language.h"
#include "platform/Messages.h"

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
    // The family forms are not printed by this program yet: say so rather
    // than return as if a page had gone to the printer.
    case PrintForm::D_A2:
    case PrintForm::D_B2:
    case PrintForm::I_A2:
    case PrintForm::I_B2:
    case PrintForm::I_A2_old:
    case PrintForm::I_B2_old:
        platform::messages().showMessage(familyPrintNotAvailableText(AppInstance()->mLang));
        return;
    }
}

QString familyPrintNotAvailableText(const QString &language)
{
    if (lang::isItalian(language))
        return QStringLiteral("Le domande di ricongiungimento familiare (A2, B2) non si possono ancora stampare.");
    return QStringLiteral("Gesuche für den Familiennachzug (A2, B2) können noch nicht gedruckt werden.");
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

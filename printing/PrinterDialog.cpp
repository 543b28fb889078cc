/*
 * Shows a printer dialog and, when the user accepts, moves the configured QPrinter into a new
 * PrinterSurface; a global pointer can put another dialog in its place.
 */
#include "PrinterDialog.h"

#include "PainterSurfaces.h"

#include <QPrintDialog>
#include <QPrinter>

namespace printing {

namespace {
// Null selects the platform's dialog; any other must outlive its use here.
PrinterDialog *gDialog = nullptr;
}

std::unique_ptr<DrawingSurface> QtPrinterDialog::choosePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Drawing from the corner of the sheet, not of the margins' rectangle.
    printer->setFullPage(true);
    if (!confirm(*printer))
        return nullptr;
    return std::make_unique<PrinterSurface>(std::move(printer));
}

bool QtPrinterDialog::confirm(QPrinter &printer)
{
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

PrinterDialog &printerDialog()
{
    static QtPrinterDialog platformDialog;
    return gDialog ? *gDialog : platformDialog;
}

void setPrinterDialog(PrinterDialog *dialog)
{
    gDialog = dialog;
}

} // namespace printing

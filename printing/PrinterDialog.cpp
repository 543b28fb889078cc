#include "PrinterDialog.h"

#include "PainterSurfaces.h"

#include <QPrintDialog>
#include <QPrinter>

namespace printing {

namespace {
PrinterDialog *gDialog = nullptr;
}

std::unique_ptr<DrawingSurface> QtPrinterDialog::choosePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<PrinterSurface>(std::move(printer));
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

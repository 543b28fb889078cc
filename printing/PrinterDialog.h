#pragma once

// The printer dialog, replaceable for tests.

#include "DrawingSurface.h"

#include <memory>

class QPrinter;

namespace printing {

class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;
    // Lets the user choose a printer. Returns the surface of a new print job,
    // not yet begun, or null when the user cancels.
    virtual std::unique_ptr<DrawingSurface> choosePrinter() = 0;
};

// The platform's printer dialog, with no owner window and no page setup.
// The form's positions count from the corner of the sheet, so the printer
// draws on the whole sheet (full page), whatever margins it or the user's
// choices in the dialog have.
class QtPrinterDialog : public PrinterDialog {
public:
    std::unique_ptr<DrawingSurface> choosePrinter() override;

protected:
    // Shows the dialog over the printer; true when the user confirms.
    virtual bool confirm(QPrinter &printer);
};

// The dialog in use: the platform's unless a test has set another.
PrinterDialog &printerDialog();
// Replaces the dialog; nullptr brings back the platform's. Not owned.
void setPrinterDialog(PrinterDialog *dialog);

} // namespace printing

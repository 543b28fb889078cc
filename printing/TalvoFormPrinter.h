#pragma once

// The printing library's side of App's print methods.

#include "core/FormPrinter.h"

class App;

namespace printing {

class TalvoFormPrinter : public FormPrinter {
public:
    void printForm(PrintForm form, const QString &gesId) override;
};

// The one form printer of the program.
FormPrinter *formPrinter();
// Makes App's print methods print through it.
void registerFormPrinter(App &app);

} // namespace printing

#pragma once

// The print methods of App hand their work to the printing library, which
// registers itself at start-up; the core does not depend on it.

#include <QString>

enum class PrintForm {
    D_A1, I_A1, D_B1, I_B1, I_A1_old, I_B1_old,
    D_A2, D_B2, I_A2, I_B2, I_A2_old, I_B2_old,
};

class FormPrinter {
public:
    virtual ~FormPrinter() = default;
    virtual void printForm(PrintForm form, const QString &gesId) = 0;
};

#include "FormTables.h"

namespace printing {

std::vector<const PageLayout *> allPageLayouts()
{
    return {
        &formA1German(),
        &formA1Italian(),
        &formB1German(),
        &formB1Italian(),
        &formA1ItalianPrevious(),
        &formB1ItalianPrevious(),
    };
}

} // namespace printing

/*
 * Lists the addresses of the family layouts; callers borrow them and must not delete them.
 */
#include "FamilyFormTables.h"

namespace printing {

std::vector<const FamilyFormLayout *> allFamilyLayouts()
{
    return {
        &formA2German(),
        &formB2German(),
        &formA2Italian(),
        &formB2Italian(),
        &formA2ItalianPrevious(),
        &formB2ItalianPrevious(),
    };
}

} // namespace printing

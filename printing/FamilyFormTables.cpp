#include "FamilyFormTables.h"

namespace printing {

std::vector<const FamilyFormLayout *> allFamilyLayouts()
{
    return {
        &formA2German(),
        &formB2German(),
    };
}

} // namespace printing

/*
 * Gathers the layouts of the six one-page forms and of the family form pages into one list of
 * pointers.
 */
#include "FormTables.h"

#include "FamilyFormTables.h"

namespace printing {

std::vector<const PageLayout *> allPageLayouts()
{
    // Static because the result points into this vector; it is filled once, on the first call, and
    // then left unchanged.
    static const std::vector<PageLayout> familyPages = [] {
        std::vector<PageLayout> pages;
        for (const FamilyFormLayout *family : allFamilyLayouts()) {
            for (PageLayout &page : pagesOf(*family))
                pages.push_back(std::move(page));
        }
        return pages;
    }();
    std::vector<const PageLayout *> layouts{
        &formA1German(),
        &formA1Italian(),
        &formB1German(),
        &formB1Italian(),
        &formA1ItalianPrevious(),
        &formB1ItalianPrevious(),
    };
    for (const PageLayout &page : familyPages)
        layouts.push_back(&page);
    return layouts;
}

} // namespace printing

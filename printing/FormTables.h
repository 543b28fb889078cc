#pragma once

// The forms of one applicant, one unit each: A1 and B1 in German and Italian
// and the previous editions of the Italian A1 and B1 forms.

#include "FormLayout.h"

namespace printing {

const PageLayout &formA1German();
const PageLayout &formA1Italian();
const PageLayout &formB1German();
const PageLayout &formB1Italian();
const PageLayout &formA1ItalianPrevious();
const PageLayout &formB1ItalianPrevious();

// Every page layout the program prints, the pages of the family forms
// (FamilyFormTables.h) included; the stand-in pictures carry a mark for each
// of their items.
std::vector<const PageLayout *> allPageLayouts();

} // namespace printing

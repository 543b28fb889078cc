#pragma once

// The family forms, one unit each.

#include "FamilyFormLayout.h"

namespace printing {

const FamilyFormLayout &formA2German();
const FamilyFormLayout &formB2German();
const FamilyFormLayout &formA2Italian();
const FamilyFormLayout &formB2Italian();
const FamilyFormLayout &formA2ItalianPrevious();
const FamilyFormLayout &formB2ItalianPrevious();

// Every family layout the program prints; the stand-in pictures carry a
// mark for each of their items.
std::vector<const FamilyFormLayout *> allFamilyLayouts();

} // namespace printing

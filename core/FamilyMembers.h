#pragma once

// Which rows of a_personen are the family members of an application. The
// family window's load (also for a copy) and its re-read after Save, the
// removal of the old members in Save, Delete and the family print all take
// the rows by this one rule, so that a Save removes exactly the members its
// window showed, and a print lists those same members.

#include <QString>

namespace familymembers {

// The condition on a_personen: its key ges_id is the application id, bound
// as parameter 1, its text (the key rule of KeyMatch.h).
QString condition();

// The members with all 25 columns of a_personen, in person-number order.
QString selectStatement();

// Removes the members.
QString deleteStatement();

} // namespace familymembers

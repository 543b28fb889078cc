#pragma once

// Which rows of a_personen are the family members of an application. The
// family window's load (also for a copy) and its re-read after Save, the
// removal of the old members in Save, Delete and the family print all take
// the rows by this one rule, so that a Save removes exactly the members its
// window showed, and a print lists those same members.

#include <QString>

namespace familymembers {

// The condition on a_personen. Its one parameter ?1 is the application id
// as text. The declared type of a_personen.ges_id is the file's own: a file
// of an earlier program may declare none, and then nothing is converted and
// the key 12 may be stored as the text "12" or as the number 12. The IN
// seeks the index a_personen_ges_id under the id's text and under its
// number (the column's type applied to both), in every declared type; the
// CAST keeps exactly the keys whose text is the id: "12" finds the text
// "12" and the number 12, never 1, 112, 120, the text "012" or a real 12.0.
extern const char *const kOfApplication;

// The members with all 25 columns of a_personen, in person-number order.
QString selectStatement();

// Removes the members.
QString deleteStatement();

} // namespace familymembers

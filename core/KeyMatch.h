#pragma once

// How the program finds a row by its id. Ids are passed as text, but the
// declared type of a key column is the file's own: a file of an earlier
// program may declare none, and then nothing is converted and the key 12 may
// be stored as the text "12" or as the number 12. The condition seeks the
// key's index under the id's text and under its number (the column's type
// applied to both) in every declared type, and keeps exactly the keys whose
// text is the id: "12" finds the text "12" and the number 12, never 1, 112,
// 120, the text "012" or a real 12.0.

#include <QString>

namespace keymatch {

// The condition that `column` holds the id bound as parameter number
// `parameter`, the id's text.
QString condition(const QString &column, int parameter = 1);

} // namespace keymatch

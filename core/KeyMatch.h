#pragma once

// How the program finds a row by its id. Ids are passed as text, but the
// declared type of a key column is the file's own: a file of an earlier
// program or of another tool may declare INTEGER, REAL, NUMERIC, TEXT or
// nothing at all, and where nothing converts, the key 12 may be stored as the
// text "12", the number 12 or the number 12.0. Numbers compare as numbers and
// texts as texts: the id "12" finds the text "12" and the numbers 12 and
// 12.0, never the texts "012" or " 12", nor 1, 112 or 120. A number is found
// only by the text the engine gives for it as a whole number or as a real
// ("12" or "12.0"), so "012" or "" never finds the number 12 or 0. The
// condition seeks the key's index under the id's text and under its number,
// in every declared type.

#include <QString>

namespace keymatch {

// The condition that `column` holds the id bound as parameter number
// `parameter`, the id's text.
QString condition(const QString &column, int parameter = 1);

} // namespace keymatch

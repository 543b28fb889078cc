#pragma once

// Text functions shared by the windows and the print methods.

#include <QString>

namespace platform {

// First letter of every word upper case, the other letters lower case.
// A word starts after anything that is not a letter, a digit, an apostrophe
// (' or ’) or a combining mark.
QString titleCase(const QString &text);

// Every occurrence of `what` in `text` replaced by `with`.
QString replaceAll(const QString &text, const QString &what, const QString &with);

// Decimal text of a number, without blanks or leading zeros.
QString numberToText(qint64 number);

// The number at the start of the text (after leading blanks); 0 when there is
// none. "410abc" gives 410, "abc" gives 0, "4.1.0" gives 4.1.
double textToNumber(const QString &text);
qint64 textToInteger(const QString &text);

} // namespace platform

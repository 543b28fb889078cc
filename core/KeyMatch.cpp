#include "KeyMatch.h"

namespace keymatch {

QString condition(const QString &column, int parameter)
{
    // The IN finds the candidates through the index, with the column's own
    // type applied to both forms of the id; the CASE keeps a text key only
    // when it is the id itself, and a number only when the id is its text.
    return QStringLiteral("%1 IN (?%2, CAST(?%2 AS NUMERIC)) AND CASE typeof(%1) WHEN 'text' THEN %1 = ?%2 "
                          "ELSE ?%2 IN (CAST(CAST(%1 AS INTEGER) AS TEXT), CAST(CAST(%1 AS REAL) AS TEXT)) END")
        .arg(column)
        .arg(parameter);
}

} // namespace keymatch

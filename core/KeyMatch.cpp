#include "KeyMatch.h"

namespace keymatch {

QString condition(const QString &column, int parameter)
{
    return QStringLiteral("%1 IN (?%2, CAST(?%2 AS NUMERIC)) AND CAST(%1 AS TEXT) = ?%2").arg(column).arg(parameter);
}

} // namespace keymatch

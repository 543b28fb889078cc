#include "TextFunctions.h"

#include <cmath>

namespace platform {

QString titleCase(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const QChar ch : text) {
        if (ch.isLetter()) {
            result.append(wordStart ? ch.toUpper() : ch.toLower());
            wordStart = false;
        } else {
            result.append(ch);
            wordStart = !(ch.isDigit() || ch == QLatin1Char('\''));
        }
    }
    return result;
}

QString replaceAll(const QString &text, const QString &what, const QString &with)
{
    if (what.isEmpty())
        return text;
    QString result = text;
    result.replace(what, with);
    return result;
}

QString numberToText(qint64 number)
{
    return QString::number(number);
}

double textToNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const int start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool digits = false;
    while (i < text.size() && text[i].isDigit()) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text[i].isDigit()) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

qint64 textToInteger(const QString &text)
{
    const double value = textToNumber(text);
    if (!std::isfinite(value) || std::fabs(value) > 9.0e18)
        return 0;
    return qint64(value);
}

} // namespace platform

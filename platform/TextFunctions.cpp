/*
 * Changes text and converts it to and from numbers, leaving the arguments untouched.
 * textToInteger() builds on textToNumber(), so both accept the same leading number and give 0
 * without one.
 */
#include "TextFunctions.h"

#include <QList>

#include <cmath>

namespace platform {

QString titleCase(const QString &text)
{
    // Works on code points, so that letters outside the basic plane and
    // accents typed as combining marks stay part of their word.
    QList<uint> result;
    const QList<uint> points = text.toUcs4();
    result.reserve(points.size());
    // Marks leave this flag alone, while digits and apostrophes clear it: "o'neill-smith" becomes
    // "O'neill-Smith" and "3rd" stays as it is.
    bool wordStart = true;
    for (const uint ch : points) {
        if (QChar::isLetter(ch)) {
            result.append(wordStart ? QChar::toTitleCase(ch) : QChar::toLower(ch));
            wordStart = false;
        } else if (QChar::isMark(ch)) {
            result.append(ch);
        } else {
            result.append(ch);
            wordStart = !(QChar::isDigit(ch) || ch == '\'' || ch == 0x2019);
        }
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(result.constData()), result.size());
}

QString replaceAll(const QString &text, const QString &what, const QString &with)
{
    // QString::replace() would insert the replacement around every character for an empty pattern.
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
    // A lone sign or point holds no number. Exponents are not scanned: "1e5" stops at the "e" and
    // gives 1.
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

qint64 textToInteger(const QString &text)
{
    const double value = textToNumber(text);
    // The limit lies below 2^63, about 9.22e18, so the cast stays in range; it cuts toward zero,
    // "-2.7" giving -2.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e18)
        return 0;
    return qint64(value);
}

} // namespace platform

#include "SurnameSearch.h"

#include <QChar>
#include <QList>

#include <string>

namespace {

const QString kApplicationColumns = QStringLiteral(
    "ges_id, 0 as prs_id, a_name, a_vname, a_geb_datum, a_art, a_bewtyp, a_dauer_von, a_dauer_bis, a_bew_andere");
const QString kMemberColumns = QStringLiteral(
    "a.ges_id, prs_id, p_name as a_name, p_vname as a_vname, p_geb_datum as a_geb_datum, a_art, a_bewtyp, "
    "a_dauer_von, a_dauer_bis, a_bew_andere");
const QString kApplicationsHalf = QStringLiteral("SELECT ") + kApplicationColumns + QStringLiteral(" FROM a_gesuch WHERE ");
const QString kMembersHalf = QStringLiteral(" UNION ALL SELECT ") + kMemberColumns
                             + QStringLiteral(" FROM a_gesuch a, a_personen p WHERE p.ges_id = a.ges_id and ");
// Surname, first name, application id descending; rows equal in those
// three (the members of one family with one name, an id stored twice) by
// their other columns, so that the order is one and the same whichever way
// the engine sorts: the first page, read with a limit, and the rest, read
// whole on another connection, agree row for row.
const QString kOrder = QStringLiteral(" ORDER BY 3, 4, 1 DESC, 2, 5, 6, 7, 8, 9, 10");

// The non-ASCII letters that equal `c` when case is ignored, `c` first.
// ASCII letters are left to LIKE, which folds them itself.
QList<char32_t> caseVariants(char32_t c)
{
    QList<char32_t> variants{c};
    if (c < 0x80)
        return variants;
    for (int i = 0; i < variants.size(); ++i) {
        const char32_t v = variants[i];
        for (char32_t other : {QChar::toLower(v), QChar::toUpper(v), QChar::toTitleCase(v), QChar::toCaseFolded(v)}) {
            if (other >= 0x80 && !variants.contains(other))
                variants.append(other);
        }
    }
    return variants;
}

std::u32string folded(const QString &text)
{
    std::u32string result;
    for (char32_t c : text.toUcs4())
        result.push_back(QChar::toCaseFolded(c));
    return result;
}

// LIKE's matching: "%" any run of characters, "_" any one character.
bool likeMatch(const std::u32string &pattern, const std::u32string &text)
{
    const size_t none = std::u32string::npos;
    size_t p = 0, t = 0, starP = none, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == U'_' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == U'%') {
            starP = p++;
            starT = t;
        } else if (starP != none) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'%')
        ++p;
    return p == pattern.size();
}

QString likeTerm(const QString &column, int patternCount)
{
    if (patternCount == 1)
        return column + QStringLiteral(" LIKE ?");
    QStringList terms;
    for (int i = 0; i < patternCount; ++i)
        terms << column + QStringLiteral(" LIKE ?");
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace

SurnameSearch::SurnameSearch(const QString &typedText)
    : mFoldedPattern(folded(typedText + QLatin1Char('%')))
{
    // One list of alternatives per character of the typed text.
    QList<QList<char32_t>> positions;
    qsizetype combinations = 1;
    for (char32_t c : typedText.toUcs4()) {
        QList<char32_t> variants = caseVariants(c);
        if (variants.size() > 1) {
            if (combinations * variants.size() > kMaxVariants) {
                variants = {U'_'};
                mExact = false;
            } else {
                combinations *= variants.size();
            }
        }
        positions.append(variants);
    }

    // Every combination, the typed one first.
    QList<qsizetype> choice(positions.size(), 0);
    for (;;) {
        QList<char32_t> pattern;
        for (qsizetype i = 0; i < positions.size(); ++i)
            pattern.append(positions[i][choice[i]]);
        mPatterns.append(QString::fromUcs4(pattern.constData(), pattern.size()) + QLatin1Char('%'));
        qsizetype i = positions.size() - 1;
        while (i >= 0 && ++choice[i] == positions[i].size())
            choice[i--] = 0;
        if (i < 0)
            break;
    }
}

QString SurnameSearch::statement(int patternCount)
{
    return kApplicationsHalf + likeTerm(QStringLiteral("a_name"), patternCount) + kMembersHalf
           + likeTerm(QStringLiteral("p_name"), patternCount) + kOrder;
}

QString SurnameSearch::statement() const
{
    return statement(int(mPatterns.size()));
}

QStringList SurnameSearch::parameters() const
{
    return mPatterns + mPatterns;
}

bool SurnameSearch::readsEveryRow() const
{
    const QChar first = mPatterns.first().at(0);
    return first == QLatin1Char('%') || first == QLatin1Char('_');
}

bool SurnameSearch::acceptsSurname(const QString &surname) const
{
    return likeMatch(mFoldedPattern, folded(surname));
}

/*
 * Translates between stored codes and their display texts by scanning small constant tables.
 * rows() turns the enumerator into a table; longText() and shortText() walk it from the front and
 * return at the first match, so a code has to stay unique within its table. The language comes in
 * with each call, and lang::isItalian decides which text column it selects.
 */
#include "CodeTables.h"

#include "Language.h"

namespace codes {

namespace {

// Compares whole texts, so "vm" finds "VM" but "V" does not. A null QString equals an empty one.
bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const QVector<CodeRow> kSex = {
    {"M", "männlich", "maschile"},
    {"W", "weiblich", "femminile"},
};

const QVector<CodeRow> kKonfession = {
    {"R", "evangelisch-reformiert", "Evangelico-riformata"},
    {"K", "römisch-katholisch", "Cattolico-romana"},
    {"A", "andere/keine", "Altre/nessuna"},
};

// Codes are unique only within one table: "K" is a civil status here, a confession in kKonfession
// and a child in kVerhaeltnis. A code therefore means nothing without its Table.
const QVector<CodeRow> kZivilstand = {
    {"L", "ledig", "celibe/nubile"},
    {"H", "verheiratet", "coniugato/a"},
    {"S", "geschieden", "divorziato/a"},
    {"W", "verwitwet", "vedovo/a"},
    {"T", "getrennt lebend", "seperato/a"},
    {"K", "Konkubinatspartner/in", "in concubinato"},
};

const QVector<CodeRow> kVerhaeltnis = {
    {"E", "Ehefrau/Ehemann", "moglie/marito"},
    {"V", "Verlobte/r", "fidanzata/o"},
    {"P", "Partner/in", "compagna/o"},
    {"A", "Andere", "altri"},
    {"K", "Kind", "figlia/o"},
    {"VM", "Vater/Mutter", "padre/madre"},
};

// A1_KL and B1_KL differ in their texts only by the trailing "**", in both languages. shortText()
// tells them apart by it: "Kurzaufenthaltsbewilligung (L)**" gives A1_KL, the same text without
// asterisks B1_KL.
const QVector<CodeRow> kBewType = {
    {"B1_VN", "Verlängerung der bestehenden Bewilligung N", "proroga del permesso esistente N"},
    {"B1_VF", "Verlängerung der bestehenden Bewilligung F", "proroga del permesso esistente F"},
    {"B1_VS", "Verlängerung der bestehenden Bewilligung S", "proroga del permesso esistente S"},
    {"AB_VL", "Verlängerung der bestehenden Bewilligung L", "proroga del permesso esistente L"},
    {"AB_VG", "Verlängerung der bestehenden Bewilligung G", "proroga del permesso esistente G"},
    {"AB_VB", "Verlängerung der bestehenden Bewilligung B", "proroga del permesso esistente B"},
    {"AB_VC", "Verlängerung der bestehenden Bewilligung C", "proroga del permesso esistente C"},
    {"AB_BRP", "Bewilligung zum Aufenthalt als Rentner/Privatier", "permesso per il soggiorno come redditieri/privatier"},
    {"AB_UBC", "Umwandlung von B- in C-Bewilligung", "trasformazione del permesso B in C"},
    {"AB_SE", "Bewilligung zur selbständigen Erwerbstätigkeit", "permesso per attività lucrativa indipendente"},
    {"AB_BS", "Bewilligung als Schüler/Student", "permesso per allievi/studenti"},
    {"B1_UFB", "Umwandlung von F- in B-Bewilligung", "trasformazione del permesso F in B"},
    {"A1_KL", "Kurzaufenthaltsbewilligung (L)**", "permesso per dimoranti temporanei (L)**"},
    {"A1_DB", "Aufenthaltsbewilligung (B)", "permesso di dimora (B)"},
    {"A1_GMG", "Grenzgängerbewilligung mit Wochenaufenthalt (G)**", "permesso per frontalieri con soggiorno settimanale (G)**"},
    {"A1_GOG", "Grenzgängerbewilligung ohne Wochenaufenthalt (G)**", "permesso per frontalieri senza soggiorno settimanale (G)**"},
    {"A1_ZA", "Zusicherung der Aufenthaltsbewilligung", "assicurazione di rilascio di un permesso di dimora"},
    {"A1_BSA", "Bewilligung zum Stellenantritt", "permesso per l'assunzione d'impiego"},
    {"A1_BSS", "Bewilligung zur Stellensuche", "permesso per persone in cerca di lavoro"},
    {"A1_BMB", "Bewilligung zur medizinischen Behandlung/Krankenkasse angeben", "permesso per cure mediche/indicare la cassa malati"},
    {"B1_KL", "Kurzaufenthaltsbewilligung (L)", "permesso per dimoranti temporanei (L)"},
    {"B1_JB", "Jahresaufenthaltsbewilligung (B)", "permesso per dimoranti annuali (B)"},
    {"B1_KW", "Kantonswechsel", "cambiamento di Cantone"},
    {"B1_EE", "Einverständnis zur Erwerbstätigkeit", "consenso per attività lucrativa"},
    {"B1_SS", "Stellenantritt/Stellenwechsel (nur bei L-, G-, N-, S-Bewilligung)", "cambiamento del posto di lavoro (solo per permesso L, G, N, S)"},
};

} // namespace

const QVector<CodeRow> &rows(Table table)
{
    switch (table) {
    case Table::Sex:
        return kSex;
    case Table::Konfession:
        return kKonfession;
    case Table::Zivilstand:
        return kZivilstand;
    case Table::Verhaeltnis:
        return kVerhaeltnis;
    case Table::BewType:
        // Leaves the switch for the return below it, so that every path returns a reference.
        break;
    }
    return kBewType;
}

// Example: Zivilstand, "k" and "I" match the row "K" and give "in concubinato"; with "D", or with
// a lower-case "i", the result is "Konkubinatspartner/in", because the language code is compared
// exactly.
QString longText(Table table, const QString &code, const QString &language)
{
    for (const CodeRow &row : rows(table)) {
        if (same(row.code, code))
            return lang::isItalian(language) ? row.italian : row.german;
    }
    // An empty code ends here too, since no row has an empty code.
    return QString();
}

QString shortText(Table table, const QString &text, const QString &language)
{
    if (table == Table::BewType) {
        // The permit texts differ from each other, so the order of trying
        // them does not change the result.
        for (const CodeRow &row : kBewType) {
            // Only one column is compared: "Kantonswechsel" gives B1_KW with "D" but nothing with
            // "I".
            if (same(lang::isItalian(language) ? row.italian : row.german, text))
                return row.code;
        }
        return QString();
    }
    for (const CodeRow &row : rows(table)) {
        // Both columns are tried and language is not consulted, so "weiblich" and "Femminile" both
        // give "W", even after the language was switched.
        if (same(row.italian, text) || same(row.german, text))
            return row.code;
    }
    return QString();
}

} // namespace codes

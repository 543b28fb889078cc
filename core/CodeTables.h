#pragma once

// The five fixed code tables: a stored short code with its German and
// Italian text. Codes and texts compare without regard to letter case and
// without trimming.

#include <QString>
#include <QVector>

namespace codes {

struct CodeRow {
    QString code;
    QString german;
    QString italian;
};

enum class Table { Sex, Konfession, Zivilstand, Verhaeltnis, BewType };

// The rows in their listed order.
const QVector<CodeRow> &rows(Table table);

// Code to text: Italian when language is "I", German otherwise; empty text
// for an unknown or empty code.
QString longText(Table table, const QString &code, const QString &language);

// Text to code. Sex, Konfession, Zivilstand and Verhaeltnis accept the
// German or the Italian text whatever the language; BewType accepts only
// the texts of the given language. Empty text when nothing matches.
QString shortText(Table table, const QString &text, const QString &language);

} // namespace codes

#pragma once

// Italian or German? The one answer for every caption, message, choice list
// and print of the program.
//
// The rule: the language code "I" is Italian; every other code ("D", the
// empty text, anything else) is German.
//
// The one exception, Fallback::Italian: "D" is German and every other code
// Italian. It holds only for the texts made that way on purpose: the
// unsaved-changes and delete questions of the edit windows, and the list
// window's missing-selection message and family-reunification permit text.
//
//   lang::pick(QStringLiteral("Drucken"), QStringLiteral("Stampa"))
//   lang::pick(germanQuestion, italianQuestion, lang::Fallback::Italian)

#include <QString>

namespace lang {

enum class Fallback {
    German,  // "I" Italian, any other code German
    Italian, // "D" German, any other code Italian
};

bool isItalian(const QString &code, Fallback fallback = Fallback::German);

// The program's language, App::mLang (the empty code before the application
// object exists).
bool italian(Fallback fallback = Fallback::German);

QString pick(const QString &german, const QString &italian, Fallback fallback = Fallback::German);

} // namespace lang

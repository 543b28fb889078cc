#pragma once

// The list window's search for surnames that begin with the typed text, with
// letter case folded for every letter, not only for A-Z.
//
// SQLite's LIKE folds A-Z alone: "über%" does not match "Über". The search
// therefore asks for each case variant of the typed text's non-ASCII letters
// ("über%" OR "Über%"); LIKE folds the ASCII letters itself. Each variant is
// a prefix range on the NOCASE indexes of a_name and p_name, so the search
// stays an index lookup and the database keeps a schema that plain sqlite3
// and older program versions read (no collation or function of our own in
// the file). OR yields each row once. Past kMaxVariants, the remaining
// letters are asked for as "_" (any one character) and the rows are checked
// here by acceptsSurname.
//
// "%" and "_" typed by the user stay wildcards, as in LIKE.

#include <QString>
#include <QStringList>

#include <string>

class SurnameSearch {
public:
    // At most this many variants of the typed text go to the database.
    static constexpr int kMaxVariants = 16;

    explicit SurnameSearch(const QString &typedText);

    // The LIKE patterns, one per case variant; the first is the typed text
    // followed by "%".
    const QStringList &patterns() const { return mPatterns; }

    // The search statement for the patterns: the application half and the
    // family-member half each test every pattern. With one pattern it is
    // the plain statement with its two parameters.
    QString statement() const;
    // The parameter values in the order of the statement's "?".
    QStringList parameters() const;

    // Whether the typed text begins with a wildcard (or is empty): then no
    // index serves the search and it reads every row.
    bool readsEveryRow() const;

    // Whether the database's rows are exactly the result; otherwise each
    // row's surname must pass acceptsSurname.
    bool isExact() const { return mExact; }
    // The typed text followed by "%" as a LIKE pattern on `surname`, with
    // the case of every letter folded.
    bool acceptsSurname(const QString &surname) const;

    // The statement for a number of patterns.
    static QString statement(int patternCount);

private:
    std::u32string mFoldedPattern;
    QStringList mPatterns;
    bool mExact = true;
};

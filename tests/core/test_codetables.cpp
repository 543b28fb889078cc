// The five code tables in both directions and both languages.

#include "core/CodeTables.h"
#include "tests/support/TestMain.h"

// Checks the lookups that turn a stored code into its German or Italian text and back. The
// table-driven test sets the language on the application object, picks a lookup by its operation
// name and compares what comes back with the expected string. The second test leaves the
// application object aside and walks the code tables themselves, so a row added there is covered
// without a new line of test data.
class CodeTablesTest : public QObject {
    Q_OBJECT

    App &app() { return *AppInstance(); }

private slots:
    void lookups_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // For the Long operations the input is a code and the result a text; for the Short ones it
        // is the reverse. An empty expected value means that nothing was found.
        QTest::newRow("sex I") << "I" << "SexLong" << "M" << "maschile";
        QTest::newRow("sex D") << "D" << "SexLong" << "M" << "männlich";
        QTest::newRow("sex empty lang is German") << "" << "SexLong" << "M" << "männlich";
        QTest::newRow("sex lower-case code") << "I" << "SexLong" << "m" << "maschile";
        QTest::newRow("sex unknown") << "I" << "SexLong" << "X" << "";
        QTest::newRow("sex empty") << "I" << "SexLong" << "" << "";
        QTest::newRow("zivilstand seperato") << "I" << "ZivLong" << "T" << "seperato/a";
        // K is a code in three tables with a different text in each, so a lookup must search its
        // own table only.
        QTest::newRow("K konfession") << "I" << "KonfLong" << "K" << "Cattolico-romana";
        QTest::newRow("K zivilstand") << "I" << "ZivLong" << "K" << "in concubinato";
        QTest::newRow("K verhaeltnis") << "I" << "VerhLong" << "K" << "figlia/o";
        QTest::newRow("VM verhaeltnis D") << "D" << "VerhLong" << "VM" << "Vater/Mutter";
        QTest::newRow("bewtype D") << "D" << "BewLong" << "A1_BMB" << "Bewilligung zur medizinischen Behandlung/Krankenkasse angeben";
        QTest::newRow("bewtype I") << "I" << "BewLong" << "B1_KW" << "cambiamento di Cantone";

        QTest::newRow("ziv German text in I") << "I" << "ZivShort" << "verheiratet" << "H";
        QTest::newRow("ziv Italian text in D") << "D" << "ZivShort" << "coniugato/a" << "H";
        QTest::newRow("konf capitals") << "D" << "KonfShort" << "ANDERE/KEINE" << "A";
        QTest::newRow("sex Italian capitals") << "D" << "SexShort" << "MASCHILE" << "M";
        QTest::newRow("verh Italian") << "D" << "VerhShort" << "padre/madre" << "VM";
        // Case is ignored but blanks are not trimmed, so the trailing blank alone makes this
        // lookup find nothing.
        QTest::newRow("short blank added") << "I" << "SexShort" << "maschile " << "";
        QTest::newRow("short unknown") << "I" << "KonfShort" << "buddhistisch" << "";
        QTest::newRow("short empty") << "I" << "ZivShort" << "" << "";
        QTest::newRow("bew D") << "D" << "BewShort" << "Kantonswechsel" << "B1_KW";
        // Permit texts, unlike those above, are matched in the current language only: the same
        // text gives B1_KW under D and nothing under I.
        QTest::newRow("bew other language") << "I" << "BewShort" << "Kantonswechsel" << "";
        QTest::newRow("bew I") << "I" << "BewShort" << "cambiamento di Cantone" << "B1_KW";
        // This text and the next differ only in the closing asterisks, which alone tell B1_KL from
        // A1_KL. Stripping them would make the two codes indistinguishable.
        QTest::newRow("bew L B1") << "D" << "BewShort" << "Kurzaufenthaltsbewilligung (L)" << "B1_KL";
        QTest::newRow("bew L A1") << "D" << "BewShort" << "Kurzaufenthaltsbewilligung (L)**" << "A1_KL";
        QTest::newRow("bew empty") << "D" << "BewShort" << "" << "";
    }

    void lookups()
    {
        QFETCH(QString, lang);
        QFETCH(QString, operation);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The lookups take no language argument and read it from the application object, so it has
        // to be set before the call in every row.
        app().mLang = lang;
        const QMap<QString, std::function<QString(const QString &)>> ops = {
            {"SexLong", [this](const QString &s) { return app().fctGetSexLongTxt(s); }},
            {"SexShort", [this](const QString &s) { return app().fctGetSexShortTxt(s); }},
            {"KonfLong", [this](const QString &s) { return app().fctGetKonfessionLongTxt(s); }},
            {"KonfShort", [this](const QString &s) { return app().fctGetKonfessionShortTxt(s); }},
            {"ZivLong", [this](const QString &s) { return app().fctGetZivilstandLongTxt(s); }},
            {"ZivShort", [this](const QString &s) { return app().fctGetZivilstandShortTxt(s); }},
            {"VerhLong", [this](const QString &s) { return app().fctGetVerhaeltnisLongTxt(s); }},
            {"VerhShort", [this](const QString &s) { return app().fctGetVerhaeltnisShortTxt(s); }},
            {"BewLong", [this](const QString &s) { return app().fctGetBewTypeLongTxt(s); }},
            {"BewShort", [this](const QString &s) { return app().fctGetBewTypeShortTxt(s); }},
        };
        // Without this check a misspelt operation would fetch an empty function from the map, and
        // calling it throws.
        QVERIFY(ops.contains(operation));
        QCOMPARE(ops[operation](input), expected);
    }

    void everyTextLeadsBackToItsCode()
    {
        for (auto table : {codes::Table::Sex, codes::Table::Konfession, codes::Table::Zivilstand,
                           codes::Table::Verhaeltnis, codes::Table::BewType}) {
            for (const QString lang : {"D", "I"}) {
                for (const codes::CodeRow &row : codes::rows(table)) {
                    // The round trip also demands that texts be unique within one table and
                    // language: if two codes shared a text, only one of them could come back.
                    const QString text = codes::longText(table, row.code, lang);
                    QCOMPARE(codes::shortText(table, text, lang), row.code);
                }
            }
        }
        // The loops above would pass over a missing row without failing, so the count is pinned
        // here and must change together with the table.
        QCOMPARE(codes::rows(codes::Table::BewType).size(), 25);
    }
};

TALVO_TEST_MAIN(CodeTablesTest)
#include "test_codetables.moc"

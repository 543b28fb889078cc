// The one answer to "Italian or German?" and its one exception.

#include "core/Language.h"
#include "tests/support/TestMain.h"

// Puts each code through lang::isItalian(), lang::italian() and lang::pick() and expects the three
// to agree. With the German fallback just the exact "I" is Italian, so "i", "F" and the empty code
// are German; with the Italian fallback the empty code and "F" turn Italian while "D" stays
// German. The fallback thus decides just the codes that are neither "I" nor "D".
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("italianUnlessD");
        QTest::addColumn<bool>("italian");

        QTest::newRow("I") << "I" << false << true;
        QTest::newRow("D") << "D" << false << false;
        QTest::newRow("empty is German") << "" << false << false;
        QTest::newRow("lower-case i is German") << "i" << false << false;
        QTest::newRow("other code is German") << "F" << false << false;
        QTest::newRow("exception: I") << "I" << true << true;
        QTest::newRow("exception: D") << "D" << true << false;
        QTest::newRow("exception: empty is Italian") << "" << true << true;
        QTest::newRow("exception: other code is Italian") << "F" << true << true;
    }

    void rule()
    {
        QFETCH(QString, code);
        QFETCH(bool, italianUnlessD);
        QFETCH(bool, italian);
        const lang::Fallback fallback = italianUnlessD ? lang::Fallback::Italian : lang::Fallback::German;
        QCOMPARE(lang::isItalian(code, fallback), italian);

        // italian() and pick() take no code, so the application has to hold it before either is
        // called.
        AppInstance()->mLang = code;
        QCOMPARE(lang::italian(fallback), italian);
        QCOMPARE(lang::pick(QStringLiteral("Drucken"), QStringLiteral("Stampa"), fallback),
                 italian ? QStringLiteral("Stampa") : QStringLiteral("Drucken"));
    }
};

TALVO_TEST_MAIN(LanguageTest)
#include "test_language.moc"

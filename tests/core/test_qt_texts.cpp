// Qt's own texts (the question buttons, the printer dialog) in the program's
// language, and in English where Qt's catalogs are missing.

#include "platform/Messages.h"
#include "platform/QtTranslations.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

// Installs Qt's translations for a language and reads the texts back from real dialogs. For
// questions, askAndReadButtons() lets the message service open its box and answers it from a
// timer; the printer dialog is built but never shown. The installed translation is shared by the
// whole program and outlives a test, so each test first sets the state it needs.
class QtTextsTest : public QObject {
    Q_OBJECT

    struct Buttons {
        QString yes;
        QString no;
    };

    // Asks a real Yes/No question of the Qt message service, notes its
    // buttons' texts and answers No.
    static Buttons askAndReadButtons()
    {
        Buttons seen;
        bool answered = false;
        // askYesNo() does not return until the box is answered, so the timer has to run beforehand
        // and fire while the question is open.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Ticks before the box is up, or after it was answered, do nothing; the next tick
            // tries again.
            if (!box || answered)
                return;
            answered = true;
            // Read before the click, because the click ends the question and the box with it.
            seen = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
            box->button(QMessageBox::No)->click();
        });
        poll.start();
        const bool yes = platform::QtMessageService().askYesNo(QStringLiteral("TALVO"),
                                                               QStringLiteral("Vuole memorizzarli?"),
                                                               platform::DialogIcon::Question);
        poll.stop();
        // Empty texts match no expected caption, so a question that never appeared or came back as
        // Yes fails the caller's comparison.
        if (!answered || yes)
            return {};
        return seen;
    }

    static QStringList noCatalogs()
    {
        // Static, so the folder exists until the program ends and the returned path stays valid.
        // The list covers both cases: a folder without catalogs and one that does not exist.
        static QTemporaryDir empty;
        return {empty.path(), empty.filePath(QStringLiteral("missing"))};
    }

private slots:
    void questionButtonsSpeakTheLanguage_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<bool>("catalogs");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("Italian") << QLocale::Italian << true << QString::fromUtf8("&Sì") << "&No";
        QTest::newRow("German") << QLocale::German << true << "&Ja" << "&Nein";
        // German is installed before this row, so "&Yes" also proves that a failed load removes
        // the old language instead of leaving "&Ja".
        QTest::newRow("no catalogs: English") << QLocale::Italian << false << "&Yes" << "&No";
    }

    void questionButtonsSpeakTheLanguage()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(bool, catalogs);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        // Each row starts from another language installed, which it replaces.
        QVERIFY(platform::useQtTranslations(language == QLocale::German ? QLocale::Italian : QLocale::German));

        // The result tells whether catalogs were found, which is why the column serves as the
        // expected value.
        QCOMPARE(platform::useQtTranslations(language, catalogs ? platform::qtTranslationFolders() : noCatalogs()),
                 catalogs);
        const Buttons buttons = askAndReadButtons();
        QCOMPARE(buttons.yes, yes);
        QCOMPARE(buttons.no, no);
    }

    void startUpSetsQtToTheProgramsLanguage()
    {
        // Takes any Italian texts away first, so that "&Sì" at the end can come only from the
        // start-up.
        platform::useQtTranslations(QLocale::Italian, noCatalogs());
        testing::TempDatabase database;
        QVERIFY(database.isValid());
        testing::startWith(*AppInstance(), database.path());
        QCOMPARE(AppInstance()->mLang, QStringLiteral("I"));
        QCOMPARE(askAndReadButtons().yes, QString::fromUtf8("&Sì"));
    }

    void printerDialogSpeaksTheLanguage_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Italian") << QLocale::Italian << "Stampa" << "Annulla";
        QTest::newRow("German") << QLocale::German << "Drucken" << "Abbrechen";
    }

    void printerDialogSpeaksTheLanguage()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, title);
        QFETCH(QString, cancel);
        // Has to come before the dialog is built, which looks up its texts while it is
        // constructed.
        QVERIFY(platform::useQtTranslations(language));
        QPrinter printer;
        QPrintDialog dialog(&printer);
        QCOMPARE(dialog.windowTitle(), title);
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        // Checks both pointers first, so a dialog without a Cancel button fails the test instead
        // of crashing it.
        QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
    }
};

TALVO_TEST_MAIN(QtTextsTest)
#include "test_qt_texts.moc"

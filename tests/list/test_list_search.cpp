// The search of the list window on a small database: matching, order, the
// nine cells, the permit text, re-selection, button states, the rest read
// by a worker, database failures, Print and Help.

#include "ListTestSupport.h"
#include "tests/support/TestMain.h"

#include "core/ApplicationStore.h"
#include "windows/list/GesucheModel.h"
#include "windows/list/SearchRows.h"
#include "windows/list/frmGesAuswahl.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include <sqlite3.h>

using listtest::addGesuch;
using listtest::addPerson;
using listtest::rowKeys;

class TestListSearch : public QObject {
    Q_OBJECT

    App &app() { return *AppInstance(); }
    std::unique_ptr<testing::TempDatabase> mDb;
    std::unique_ptr<testing::RecordingMessages> mMessages;
    std::unique_ptr<listtest::NoNetwork> mNetwork;

    void search(frmGesAuswahl &window, const QString &text)
    {
        window.fld_name()->setText(text);
        QTest::mouseClick(window.pbSearch(), Qt::LeftButton);
    }

    void fillFixture()
    {
        // Applications: id, form type, surname, first name, permit code, other permit.
        QVERIFY(addGesuch(*mDb, 1, "A1", "Rossi", "Mario", "A1_DB", "", "03.03.1970", "01.01.2024", "31.12.2024"));
        QVERIFY(addGesuch(*mDb, 2, "B2", "Rossi", "Bruno", "", "", "04.04.1975", "01.06.2024", "31.05.2025"));
        QVERIFY(addGesuch(*mDb, 3, "B1", "Maier", "Hans", "", "Sonderbewilligung"));
        QVERIFY(addGesuch(*mDb, 4, "B1", "Meier", "Eva", "XX_UNBEKANNT", "Andere Bewilligung"));
        QVERIFY(addGesuch(*mDb, 5, "B1", "Rossi", "Anna", "AB_BS", "nicht gezeigt"));
        QVERIFY(addGesuch(*mDb, 6, "A1", "Mayer", "Ute", "", "nicht gezeigt"));
        QVERIFY(addGesuch(*mDb, 7, "C3", "Muster", "Max", "A1_DB", "nicht gezeigt"));
        QVERIFY(addGesuch(*mDb, 12, "A2", "Rossi", "Anna", "", ""));
        // Family members of application 2.
        QVERIFY(addPerson(*mDb, 10, 2, "Rossi", "Luca", "05.05.2010"));
        QVERIFY(addPerson(*mDb, 11, 2, "Rossi", "Anna", "06.06.2012"));
        QVERIFY(addPerson(*mDb, 13, 2, "Bianchi", "Sara", "07.07.2014"));
    }

private slots:
    void init()
    {
        mMessages = std::make_unique<testing::RecordingMessages>();
        mNetwork = std::make_unique<listtest::NoNetwork>();
        mDb = std::make_unique<testing::TempDatabase>();
        QVERIFY(mDb->isValid());
        fillFixture();
        testing::startWith(app(), mDb->path());
        QVERIFY(app().mDB);
        app().gGesId.clear();
        app().gPrsId.clear();
    }

    void cleanup()
    {
        searchrows::setFirstPageRows(1000);
        mNetwork.reset();
        mMessages.reset();
        app().mDB.reset();
        mDb.reset();
    }

    void matchesTheBeginningOfSurnames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        const QStringList rossi = {"Rossi Anna 12/0", "Rossi Anna 5/0", "Rossi Anna 2/11", "Rossi Bruno 2/0",
                                   "Rossi Luca 2/10", "Rossi Mario 1/0"};
        QTest::newRow("Ross") << "Ross" << rossi;
        QTest::newRow("lower case") << "ross" << rossi;
        QTest::newRow("whole surname") << "Rossi" << rossi;
        QTest::newRow("member only") << "Bian" << QStringList{"Bianchi Sara 2/13"};
        QTest::newRow("underscore") << "M_ier" << QStringList{"Maier Hans 3/0", "Meier Eva 4/0"};
        QTest::newRow("not inside") << "eier" << QStringList{};
        QTest::newRow("no match") << "Zzz" << QStringList{};
        const QStringList all = {"Bianchi Sara 2/13", "Maier Hans 3/0", "Mayer Ute 6/0", "Meier Eva 4/0",
                                 "Muster Max 7/0", "Rossi Anna 12/0", "Rossi Anna 5/0", "Rossi Anna 2/11",
                                 "Rossi Bruno 2/0", "Rossi Luca 2/10", "Rossi Mario 1/0"};
        QTest::newRow("empty") << "" << all;
        QTest::newRow("percent") << "%" << all;
        QTest::newRow("quote") << "O'" << QStringList{};
    }

    // Applications and family members whose surname begins with the text,
    // by surname, first name and descending application id (as numbers).
    void matchesTheBeginningOfSurnames()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        frmGesAuswahl window;
        search(window, text);
        QCOMPARE(rowKeys(window), rows);
        QVERIFY(mMessages->shown.isEmpty());
    }

    // The shown cells of a member row are the member's own name and date of
    // birth with the form type, permit text and dates of its application.
    void cellsOfApplicationAndMemberRows()
    {
        frmGesAuswahl window;
        search(window, "Ross");
        GesucheModel *model = window.gesucheModel();
        auto cells = [model](int row) {
            QStringList c;
            for (int i = 0; i < 9; ++i)
                c << model->cell(row, i);
            return c;
        };
        QCOMPARE(cells(5), QStringList({"Rossi", "Mario", "03.03.1970", "A1", "permesso di dimora (B)",
                                         "01.01.2024", "31.12.2024", "1", "0"}));
        QCOMPARE(cells(4), QStringList({"Rossi", "Luca", "05.05.2010", "B2", "ricongiungimento familiare",
                                         "01.06.2024", "31.05.2025", "2", "10"}));
        // Seven columns are shown; the ids travel with the row.
        QCOMPARE(model->columnCount(), 7);
        QCOMPARE(model->index(4, 0).data(GesucheModel::GesIdRole).toString(), QStringLiteral("2"));
        QCOMPARE(model->index(4, 0).data(GesucheModel::PrsIdRole).toString(), QStringLiteral("10"));
        QCOMPARE(model->index(4, 6).data().toString(), QStringLiteral("31.05.2025"));
        QVERIFY(!model->index(4, 7).data().isValid());
    }

    void permitText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("permits"); // in the order of the full list
        // Bianchi(B2), Maier(B1 empty code), Mayer(A1 empty code), Meier(B1 unknown code),
        // Muster(unknown form type), Rossi Anna 12(A2), Rossi Anna 5(B1 AB_BS), Rossi Anna 2/11(B2),
        // Rossi Bruno(B2), Rossi Luca(B2), Rossi Mario(A1 A1_DB)
        QTest::newRow("I") << "I"
                           << QStringList{"ricongiungimento familiare", "Sonderbewilligung", "", "Andere Bewilligung",
                                          "", "ricongiungimento familiare", "permesso per allievi/studenti",
                                          "ricongiungimento familiare", "ricongiungimento familiare",
                                          "ricongiungimento familiare", "permesso di dimora (B)"};
        QTest::newRow("D") << "D"
                           << QStringList{"Familiennachzug", "Sonderbewilligung", "", "Andere Bewilligung", "",
                                          "Familiennachzug", "Bewilligung als Schüler/Student", "Familiennachzug",
                                          "Familiennachzug", "Familiennachzug", "Aufenthaltsbewilligung (B)"};
        // Any other code: German permit texts, the Italian family text.
        QTest::newRow("other") << "F"
                               << QStringList{"ricongiungimento familiare", "Sonderbewilligung", "",
                                              "Andere Bewilligung", "", "ricongiungimento familiare",
                                              "Bewilligung als Schüler/Student", "ricongiungimento familiare",
                                              "ricongiungimento familiare", "ricongiungimento familiare",
                                              "Aufenthaltsbewilligung (B)"};
    }

    // A1/B1 take the permit code's text, B1 falls back to its other permit,
    // A2/B2 show family reunification, and a row of an unknown form type
    // shows none (not the text of the row before it).
    void permitText()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, permits);
        app().mLang = language;
        frmGesAuswahl window;
        search(window, "");
        QStringList shown;
        for (int r = 0; r < window.gesucheModel()->rowCount(); ++r)
            shown << window.gesucheModel()->cell(r, 4);
        QCOMPARE(shown, permits);
    }

    void reselection_data()
    {
        QTest::addColumn<QString>("gesId");
        QTest::addColumn<QString>("prsId");
        QTest::addColumn<int>("selected");
        QTest::newRow("no current application: first row") << "" << "" << 0;
        QTest::newRow("member row") << "2" << "10" << 4;
        QTest::newRow("application row, not its members") << "2" << "0" << 3;
        QTest::newRow("application with member id empty") << "2" << "" << -1;
        QTest::newRow("id not listed") << "99" << "0" << -1;
    }

    void reselection()
    {
        QFETCH(QString, gesId);
        QFETCH(QString, prsId);
        QFETCH(int, selected);
        frmGesAuswahl window;
        app().gGesId = gesId;
        app().gPrsId = prsId;
        search(window, "Ross");
        QCOMPARE(window.selectedRow(), selected);
        // Edit and Copy are enabled whenever rows are listed.
        QVERIFY(window.pbUpdate()->isEnabled());
        QVERIFY(window.pbCopy()->isEnabled());
    }

    void buttonStatesFollowTheResult()
    {
        frmGesAuswahl window;
        window.show();
        search(window, "Ross");
        QVERIFY(window.pbUpdate()->isEnabled() && window.pbCopy()->isEnabled() && window.pbPrint()->isEnabled());
        QVERIFY(window.pbNew()->isEnabled() && window.pbHelp()->isEnabled());
        QVERIFY(!window.pbPrint()->isVisible()); // enabling does not show it

        search(window, "Zzz");
        QCOMPARE(window.gesucheModel()->rowCount(), 0);
        QCOMPARE(window.selectedRow(), -1);
        QVERIFY(!window.pbUpdate()->isEnabled() && !window.pbCopy()->isEnabled() && !window.pbPrint()->isEnabled());
        QVERIFY(window.pbNew()->isEnabled() && window.pbHelp()->isEnabled());

        search(window, "M");
        QCOMPARE(window.gesucheModel()->rowCount(), 4);
        QVERIFY(window.pbUpdate()->isEnabled() && window.pbCopy()->isEnabled() && window.pbPrint()->isEnabled());
    }

    // Return in the search field runs the search.
    void returnInTheFieldSearches()
    {
        frmGesAuswahl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.fld_name()->setFocus();
        QTest::keyClicks(window.fld_name(), "Bian");
        QTest::keyClick(window.fld_name(), Qt::Key_Return);
        QCOMPARE(rowKeys(window), QStringList{"Bianchi Sara 2/13"});
    }

    // A search that reads every row shows its first page at once and the
    // rest when it has been read; the rows then are those of one reading,
    // the selection stays, and a later search is not overwritten by the
    // rest of an earlier one.
    void longResultShowsItsFirstPageFirst()
    {
        const QStringList all = {"Bianchi Sara 2/13", "Maier Hans 3/0", "Mayer Ute 6/0", "Meier Eva 4/0",
                                 "Muster Max 7/0", "Rossi Anna 12/0", "Rossi Anna 5/0", "Rossi Anna 2/11",
                                 "Rossi Bruno 2/0", "Rossi Luca 2/10", "Rossi Mario 1/0"};
        searchrows::setFirstPageRows(3);
        frmGesAuswahl window;
        window.show();
        search(window, "");
        QCOMPARE(rowKeys(window), all.mid(0, 3));
        QCOMPARE(window.selectedRow(), 0);
        QVERIFY(window.pbUpdate()->isEnabled());
        window.tblGesuche()->selectRow(2); // the user picks a row meanwhile
        QTRY_COMPARE(window.gesucheModel()->rowCount(), all.size());
        QCOMPARE(rowKeys(window), all);
        QCOMPARE(window.selectedRow(), 2);

        // The current row beyond the first page is selected when it comes.
        app().gGesId = QStringLiteral("2");
        app().gPrsId = QStringLiteral("10");
        search(window, "%");
        QCOMPARE(window.selectedRow(), -1);
        QTRY_COMPARE(window.gesucheModel()->rowCount(), all.size());
        QCOMPARE(window.selectedRow(), 9);

        // Another search before the rest arrived keeps its own rows.
        search(window, "_");
        search(window, "Bian");
        QTest::qWait(200);
        QCOMPARE(rowKeys(window), QStringList{"Bianchi Sara 2/13"});
        // A search by the beginning of the surname is read at once, whole.
        search(window, "Ross");
        QCOMPARE(window.gesucheModel()->rowCount(), 6);
        QVERIFY(mMessages->shown.isEmpty());
    }

    // A search that reads every row and has more case variants than the
    // engine is asked for: rows of the first page that only match letters of
    // another case are dropped, yet the rest still comes.
    void firstPageOfDroppedRowsStillGetsTheRest()
    {
        for (int id = 90; id < 93; ++id)
            QVERIFY(mDb->exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname) "
                                             "VALUES (%1, 'B1', 'Aääääx', 'Nr%1')").arg(id)));
        QVERIFY(mDb->exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname) "
                                         "VALUES (93, 'B1', 'Zääääé', 'Ida')")));
        const SurnameSearch wide(QStringLiteral("%ääääé"));
        QVERIFY(!wide.isExact());
        searchrows::setFirstPageRows(3);
        frmGesAuswahl window;
        window.show();
        search(window, QStringLiteral("%ääääé"));
        QTRY_COMPARE(rowKeys(window), QStringList{"Zääääé Ida 93/0"});
        QVERIFY(mMessages->shown.isEmpty());
    }

    // The worker's own connection opens while another program commits and
    // holds the file's lock for a moment: it waits, as the program's
    // connection does, and reads every row.
    void workerWaitsForAnotherProgramsCommit()
    {
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(mDb->path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        BackgroundSearch worker(mDb->path(), SurnameSearch(QString()), QStringLiteral("D"), nullptr);
        QSignalSpy finished(&worker, &BackgroundSearch::finished);
        QTest::qWait(300); // the worker opens its connection meanwhile
        QCOMPARE(finished.count(), 0); // and waits for the lock, as it should
        const int commit = sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(other);
        QCOMPARE(commit, SQLITE_OK);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(1).toString()));
        QCOMPARE(worker.takeRows().size(), 11);
    }

    // In a file that declares no type for its keys and stores them as
    // numbers, a family saved again keeps its members in the list: they are
    // written under the application's key as it is stored, a number. A
    // member whose key another tool wrote as text is not joined to the
    // number until then; the Save writes it as a number too.
    void savedFamilyKeepsItsMembersInTheList()
    {
        testing::TempDatabase file(testing::Keys::Undeclared);
        QVERIFY(file.exec(QStringLiteral(
            "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname) VALUES (12, 'A2', 'Rossi', 'Mario'), "
            "(112, 'A2', 'Rossi', 'Ugo');"
            "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname) VALUES (51, 1, 12, 'Rossi', 'Luca'), "
            "(52, 2, '12', 'Rossi', 'Lia'), (53, 1, 112, 'Rossi', 'Ada')")));
        testing::startWith(app(), file.path());
        QVERIFY(app().mDB);
        frmGesAuswahl window;
        search(window, "Rossi");
        QCOMPARE(rowKeys(window), (QStringList{"Rossi Ada 112/53", "Rossi Luca 12/51", "Rossi Mario 12/0",
                                               "Rossi Ugo 112/0"}));

        QVector<FamilyMember> members;
        for (const auto &[prsId, nr, name] : {std::tuple{"51", "1", "Luca"}, std::tuple{"52", "2", "Lia"}})
            members.append({QString::fromLatin1(prsId),
                            {{QStringLiteral("prs_nr"), QString::fromLatin1(nr)},
                             {QStringLiteral("p_name"), QStringLiteral("Rossi")},
                             {QStringLiteral("p_vname"), QString::fromLatin1(name)}}});
        const SaveResult saved = ApplicationStore(app().mDB.get())
                                     .saveFamilyApplication(QStringLiteral("12"), testing::familyRow("Rossi", false), members);
        QVERIFY2(saved.ok, qPrintable(saved.errorText));
        QCOMPARE(file.queryText(QStringLiteral("SELECT group_concat(DISTINCT typeof(ges_id)) FROM a_personen")),
                 QStringLiteral("integer"));
        search(window, "Rossi");
        QCOMPARE(rowKeys(window), (QStringList{"Rossi Ada 112/53", "Rossi Anna 12/0", "Rossi Lia 12/52",
                                               "Rossi Luca 12/51", "Rossi Ugo 112/0"}));
        QVERIFY(mMessages->shown.isEmpty());
    }

    // A failing search reports the database's message, leaves the list empty
    // and the buttons as they were, and the next search works again.
    void databaseFailureIsReported()
    {
        frmGesAuswahl window;
        search(window, "Ross");
        QVERIFY(window.pbUpdate()->isEnabled());

        QVERIFY(mDb->exec("ALTER TABLE a_personen RENAME TO a_personen_away"));
        search(window, "Ross");
        QCOMPARE(mMessages->shown.size(), 1);
        QVERIFY2(mMessages->shown.first().startsWith("Datenbankfehler:"), qPrintable(mMessages->shown.first()));
        QVERIFY(mMessages->shown.first().contains("a_personen"));
        QCOMPARE(window.gesucheModel()->rowCount(), 0);
        QVERIFY(window.pbUpdate()->isEnabled() && window.pbCopy()->isEnabled());

        QVERIFY(mDb->exec("ALTER TABLE a_personen_away RENAME TO a_personen"));
        search(window, "Ross");
        QCOMPARE(window.gesucheModel()->rowCount(), 6);
        QCOMPARE(mMessages->shown.size(), 1);
    }

    // The surname indexes serve both halves of the search.
    void searchUsesTheSurnameIndexes()
    {
        auto statement = app().mDB->prepare("EXPLAIN QUERY PLAN " + frmGesAuswahl::searchSql());
        QVERIFY(statement);
        statement->bind(1, QStringLiteral("Ross%"));
        statement->bind(2, QStringLiteral("Ross%"));
        auto plan = statement->select();
        QVERIFY(plan->isValid());
        QStringList details;
        for (; plan->hasRow(); plan->moveNext())
            details << plan->field("detail");
        const QString text = details.join('\n');
        QVERIFY2(text.contains("USING INDEX a_gesuch_a_name"), qPrintable(text));
        QVERIFY2(text.contains("USING INDEX a_personen_p_name"), qPrintable(text));
        QVERIFY2(text.contains("USING INDEX a_gesuch_ges_id"), qPrintable(text));
    }

    void printsTheSelectedRowOnTheGermanForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("form"); // -1: nothing printed
        QTest::addColumn<QString>("gesId");
        QTest::newRow("A1") << "Rossi Mario" << int(PrintForm::D_A1) << "1";
        QTest::newRow("B1") << "Maier" << int(PrintForm::D_B1) << "3";
        QTest::newRow("A2") << "Rossi Anna" << int(PrintForm::D_A2) << "12";
        QTest::newRow("B2 member row: its application") << "Bian" << int(PrintForm::D_B2) << "2";
        QTest::newRow("unknown form type") << "Muster" << -1 << "";
    }

    void printsTheSelectedRowOnTheGermanForm()
    {
        QFETCH(QString, text);
        QFETCH(int, form);
        QFETCH(QString, gesId);
        listtest::RecordingPrinter printer;
        app().mLang = QStringLiteral("D");
        frmGesAuswahl window;
        // The search text is a surname; the first name picks the row.
        const QStringList parts = text.split(' ');
        search(window, parts.first());
        if (parts.size() > 1) {
            for (int r = 0; r < window.gesucheModel()->rowCount(); ++r) {
                if (window.gesucheModel()->cell(r, 1) == parts.at(1)) {
                    window.tblGesuche()->selectRow(r);
                    break;
                }
            }
        }
        QVERIFY(window.selectedRow() >= 0);
        window.pbPrint_Action();
        if (form < 0) {
            QVERIFY(printer.printed.isEmpty());
        } else {
            QCOMPARE(printer.printed.size(), 1);
            QCOMPARE(int(printer.printed.first().first), form);
            QCOMPARE(printer.printed.first().second, gesId);
        }
    }

    void printDoesNothingInItalianOrWithoutSelection()
    {
        listtest::RecordingPrinter printer;
        frmGesAuswahl window;
        search(window, "Ross");
        window.pbPrint_Action(); // language "I"
        app().mLang = QStringLiteral("D");
        window.tblGesuche()->clearSelection();
        window.pbPrint_Action();
        QVERIFY(printer.printed.isEmpty());
    }

    void helpOpensTheDocumentOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("I") << "I" << "talvo_i.pdf";
        QTest::newRow("D") << "D" << "talvo_d.pdf";
        QTest::newRow("other") << "X" << "talvo_d.pdf";
    }

    void helpOpensTheDocumentOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        testing::RecordingBrowser browser;
        app().mLang = language;
        frmGesAuswahl window;
        QTest::mouseClick(window.pbHelp(), Qt::LeftButton);
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.first().scheme(), QStringLiteral("https"));
        QCOMPARE(browser.opened.first().fileName(), file);

        listsettings::setHelpUrls("https://help.example.ch/d/talvo_d.pdf", "https://help.example.ch/i/talvo_i.pdf");
        QTest::mouseClick(window.pbHelp(), Qt::LeftButton);
        listsettings::resetToBuildSettings();
        QCOMPARE(browser.opened.last().toString(),
                 language == "I" ? QString("https://help.example.ch/i/talvo_i.pdf")
                                 : QString("https://help.example.ch/d/talvo_d.pdf"));
        QVERIFY(mMessages->shown.isEmpty());
    }

    void helpWithoutABrowserSaysSoWithTheAddress_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("I") << "I"
                           << QString::fromUtf8("Non è stato possibile aprire un browser. Il documento d'aiuto si trova "
                                                "all'indirizzo:\nhttps://help.example.ch/i/talvo_i.pdf");
        QTest::newRow("D") << "D"
                           << QString::fromUtf8("Es konnte kein Browser geöffnet werden. Das Hilfedokument finden Sie "
                                                "unter:\nhttps://help.example.ch/d/talvo_d.pdf");
    }

    void helpWithoutABrowserSaysSoWithTheAddress()
    {
        QFETCH(QString, language);
        QFETCH(QString, message);
        testing::RecordingBrowser browser;
        browser.opens = false;
        listsettings::setHelpUrls("https://help.example.ch/d/talvo_d.pdf",
                                  "https://help.example.ch/i/talvo_i.pdf");
        app().mLang = language;
        frmGesAuswahl window;
        window.show();
        QTest::mouseClick(window.pbHelp(), Qt::LeftButton);
        listsettings::resetToBuildSettings();
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(mMessages->shown, QStringList{message});
    }
};

TALVO_TEST_MAIN(TestListSearch)
#include "test_list_search.moc"

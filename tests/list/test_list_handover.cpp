// New, Edit and Copy: the form-type dialog, what is handed to the edit
// window, and the reload and re-selection when it has closed.

#include "ListTestSupport.h"
#include "tests/support/TestMain.h"

#include "windows/list/GesucheModel.h"
#include "windows/list/frmGesAuswahl.h"
#include "windows/list/frmGesType.h"
#include "windows/family/frmGesFamilie.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTableView>

using listtest::addGesuch;
using listtest::addPerson;
using listtest::HandOver;

namespace {

// Answers the form-type dialog with a form type, or with Cancel when empty;
// records the value gGdGesuchType held when it opened. Edit windows are
// closed at once.
struct TypeAnswer {
    explicit TypeAnswer(QString chosenType) : type(std::move(chosenType)) {}

    // Must name a radio button of the dialog without its "rb" prefix: "B1" clicks rbB1. For any
    // other text findChild yields null, and the click would go through a null pointer.
    QString type;
    // Gets one entry for each time the dialog opens, so comparing it with a one-element list also
    // proves that it opened exactly once.
    QStringList seenOnOpening;

    // The returned function keeps a pointer to this object, so the TypeAnswer must outlive the
    // ModalAnswers that holds it. The tests ensure this by declaring the TypeAnswer first, as
    // locals are destroyed in reverse order.
    listtest::ModalAnswers::Answer answer()
    {
        return [this](QDialog &dialog) {
            auto *typeDialog = qobject_cast<frmGesType *>(&dialog);
            // Any other dialog is simply rejected. programOpensTheApplicantWindow relies on this
            // to close the real applicant window without saving.
            if (!typeDialog)
                return int(QDialog::Rejected);
            seenOnOpening << AppInstance()->gGdGesuchType;
            if (type.isEmpty()) {
                typeDialog->pbCancel()->click();
            } else {
                typeDialog->findChild<QRadioButton *>("rb" + type)->click();
                typeDialog->pbOK()->click();
            }
            // The result comes from the dialog's own reaction to the click rather than from a
            // constant, so its OK and Cancel handling is exercised as well.
            return typeDialog->result();
        };
    }
};

} // namespace

// Drives a real list window over a small database. A typical test sets up the dialog answer and
// the recorder of edit windows, searches, selects a row and clicks a button. It then checks three
// things: the values handed over, the ids and form type left in the shared App object, and the
// rows and selection of the list. The function whileOpen plays what the user or the edit window
// does before it closes. Qt Test runs init and cleanup around each test and each data row.
class TestListHandOver : public QObject {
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

    // Finds a row by the ids in cells 7 and 8. Both are needed: application 2 and its member 10
    // are separate rows, 2/0 and 2/10, with the same application id. Tests look the row up afresh
    // because a reload can move it. Returns -1 if the pair is not listed.
    int rowOf(frmGesAuswahl &window, const QString &gesId, const QString &prsId)
    {
        for (int r = 0; r < window.gesucheModel()->rowCount(); ++r) {
            if (window.cellText(r, 7) == gesId && window.cellText(r, 8) == prsId)
                return r;
        }
        return -1;
    }

    // Selects the row as the user would, by its ids. A failed QVERIFY returns from this helper
    // only: the test is marked as failed, but its remaining lines still run.
    void select(frmGesAuswahl &window, const QString &gesId, const QString &prsId)
    {
        const int row = rowOf(window, gesId, prsId);
        QVERIFY(row >= 0);
        window.tblGesuche()->selectRow(row);
    }

    // The values are passed on by position, so the parameters must stay in the order of HandOver's
    // members. Most of them are strings of the same type, and a swap would still compile.
    static HandOver expected(const QString &window, const QString &gesId, const QString &prsId, const QString &mode,
                             const QString &type, const QString &status, const QString &sharedGes,
                             const QString &sharedPrs)
    {
        return {window, gesId, prsId, mode, type, status, sharedGes, sharedPrs};
    }

    // Comparing field by field makes a failure show the two values that differ. The first
    // difference ends the comparison, so later fields may differ too.
    static void compare(const HandOver &actual, const HandOver &wanted)
    {
        QCOMPARE(actual.window, wanted.window);
        QCOMPARE(actual.gesId, wanted.gesId);
        QCOMPARE(actual.prsId, wanted.prsId);
        QCOMPARE(actual.mode, wanted.mode);
        QCOMPARE(actual.gdGesuchType, wanted.gdGesuchType);
        QCOMPARE(actual.gesStatus, wanted.gesStatus);
        QCOMPARE(actual.sharedGesId, wanted.sharedGesId);
        QCOMPARE(actual.sharedPrsId, wanted.sharedPrsId);
    }

private slots:
    // The counts in the tests rest on these rows. "Ross" finds four, sorted by first name: Bruno
    // 2/0, Luca 2/10, Mario 1/0 and Zita 7/0; Sara Bianchi is not among them. Many tests then
    // store a row 30, "Rossi Aaron". A list still showing 4 rows was not reloaded, one showing 5
    // was.
    void init()
    {
        mMessages = std::make_unique<testing::RecordingMessages>();
        mNetwork = std::make_unique<listtest::NoNetwork>();
        mDb = std::make_unique<testing::TempDatabase>();
        QVERIFY(mDb->isValid());
        QVERIFY(addGesuch(*mDb, 1, "A1", "Rossi", "Mario", "A1_DB"));
        QVERIFY(addGesuch(*mDb, 2, "B2", "Rossi", "Bruno"));
        // C3 is a form type for which Edit has no window; editOfAnUnknownFormTypeOpensNothing uses
        // this row.
        QVERIFY(addGesuch(*mDb, 7, "C3", "Rossi", "Zita"));
        QVERIFY(addPerson(*mDb, 10, 2, "Rossi", "Luca"));
        QVERIFY(addPerson(*mDb, 13, 2, "Bianchi", "Sara"));
        testing::startWith(app(), mDb->path());
        QVERIFY(app().mDB);
    }

    // The program's own connection is released before the temporary database it was opened on. Qt
    // Test calls this after a failed test too, so no state of that test's database reaches the
    // next one.
    void cleanup()
    {
        mNetwork.reset();
        mMessages.reset();
        app().mDB.reset();
        mDb.reset();
    }

    // New with B1: the applicant window gets no application id, person id
    // "0" and mode "New"; closed without saving, the list is not reloaded.
    void newHandsOverAnEmptyApplication()
    {
        TypeAnswer dialog{"B1"};
        listtest::ModalAnswers modal(dialog.answer());
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        search(window, "Ross");
        select(window, "2", "10");
        // Ids of an existing row are set on purpose: the empty ids expected in the hand-over can
        // then only come from New having cleared them.
        app().gGesId = "2";
        app().gPrsId = "10";
        // Stores a row but leaves the shared ids and status alone, as if someone else had written
        // it. Had the list been reloaded, this row would raise its count from 4 to 5.
        windows.whileOpen = [&] { QVERIFY(addGesuch(*mDb, 30, "B1", "Rossi", "Aaron")); };

        QTest::mouseClick(window.pbNew(), Qt::LeftButton);

        QCOMPARE(modal.shown, QStringList{"frmGesType"});
        QCOMPARE(modal.parents.first(), static_cast<QWidget *>(&window));
        QCOMPARE(dialog.seenOnOpening, QStringList{""});
        QCOMPARE(windows.calls.size(), 1);
        compare(windows.calls.first(), expected("applicant", "", "0", "New", "B1", "New", "", ""));
        QCOMPARE(app().gGdGesuchType, QString());
        QCOMPARE(window.gesucheModel()->rowCount(), 4); // not reloaded
        QCOMPARE(window.selectedRow(), rowOf(window, "2", "10"));
    }

    // Saved: the list is reloaded; the new row has person id "0" while
    // gPrsId is empty, so no row is selected.
    void newSavedReloadsTheList()
    {
        TypeAnswer dialog{"A1"};
        listtest::ModalAnswers modal(dialog.answer());
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        search(window, "Ross");
        // Plays a window that saves: besides storing the row it sets gGesId and gGesStatus, which
        // the lambda of the test before does not do. Here the reload is expected.
        windows.whileOpen = [&] {
            QVERIFY(addGesuch(*mDb, 30, "A1", "Rossi", "Aaron"));
            app().gGesId = "30";
            app().gGesStatus = "Update";
        };
        QTest::mouseClick(window.pbNew(), Qt::LeftButton);
        QCOMPARE(windows.calls.size(), 1);
        QCOMPARE(windows.calls.first().gdGesuchType, QStringLiteral("A1"));
        QCOMPARE(window.gesucheModel()->rowCount(), 5);
        QVERIFY(rowOf(window, "30", "0") >= 0);
        QCOMPARE(window.selectedRow(), -1);
        QCOMPARE(app().gGdGesuchType, QString());
    }

    // A2 goes to a window of its own kind, "newFamily", which gets neither ids nor a mode. Only
    // the form type and the status "New" tell it what to do.
    void newFamilyApplication()
    {
        TypeAnswer dialog{"A2"};
        listtest::ModalAnswers modal(dialog.answer());
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        app().gGesId = "1";
        app().gPrsId = "0";
        QTest::mouseClick(window.pbNew(), Qt::LeftButton);
        QCOMPARE(windows.calls.size(), 1);
        compare(windows.calls.first(), expected("newFamily", "", "", "", "A2", "New", "", ""));
        // The search field is empty, and an empty text matches every surname, so a reload would
        // have listed all five rows of the fixture.
        QCOMPARE(window.gesucheModel()->rowCount(), 0); // nothing stored, no search
    }

    // Cancel leaves the current ids as they were and empties only the form type. The status "New"
    // set by the click remains.
    void newCancelledOpensNothing()
    {
        TypeAnswer dialog{""};
        listtest::ModalAnswers modal(dialog.answer());
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        search(window, "Ross");
        app().gGesId = "1";
        app().gPrsId = "0";
        QVERIFY(addGesuch(*mDb, 30, "B1", "Rossi", "Aaron"));
        QTest::mouseClick(window.pbNew(), Qt::LeftButton);
        QCOMPARE(modal.shown, QStringList{"frmGesType"});
        QVERIFY(windows.calls.isEmpty());
        QCOMPARE(app().gGdGesuchType, QString());
        QCOMPARE(app().gGesId, QStringLiteral("1"));
        QCOMPARE(app().gPrsId, QStringLiteral("0"));
        QCOMPARE(app().gGesStatus, QStringLiteral("New"));
        QCOMPARE(window.gesucheModel()->rowCount(), 4);
    }

    // The form type belongs to the application, so member 10 is expected with the B2 of
    // application 2. B2 opens the family window from the member's row and from the application's
    // row alike.
    void editHandsOverTheRow_data()
    {
        QTest::addColumn<QString>("gesId");
        QTest::addColumn<QString>("prsId");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("opened");
        QTest::newRow("A1 application") << "1" << "0" << "A1" << "applicant";
        QTest::newRow("B2 family member") << "2" << "10" << "B2" << "family";
        QTest::newRow("B2 application") << "2" << "0" << "B2" << "family";
    }

    // Edit hands over the row's ids with mode "Update"; afterwards the list is
    // searched again with the text the field holds then, and the row is
    // selected again by its ids even when it has moved.
    void editHandsOverTheRow()
    {
        QFETCH(QString, gesId);
        QFETCH(QString, prsId);
        QFETCH(QString, type);
        QFETCH(QString, opened);
        // No dialog is expected here. Should one open all the same, it is rejected and recorded,
        // and the check on modal.shown reports it.
        listtest::ModalAnswers modal([](QDialog &) { return int(QDialog::Rejected); });
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        search(window, "Ross");
        select(window, gesId, prsId);
        // Aaron sorts before the other first names and takes row 0, so each row below moves down
        // by one: Luca 2/10 goes from row 1 to row 2. A selection restored by row number would
        // therefore land on the wrong person.
        windows.whileOpen = [&] { QVERIFY(addGesuch(*mDb, 30, "B1", "Rossi", "Aaron")); };

        QTest::mouseClick(window.pbUpdate(), Qt::LeftButton);

        QVERIFY(modal.shown.isEmpty()); // no form-type dialog
        QCOMPARE(windows.calls.size(), 1);
        compare(windows.calls.first(), expected(opened, gesId, prsId, "Update", type, "Update", gesId, prsId));
        QCOMPARE(window.gesucheModel()->rowCount(), 5);
        const int row = window.selectedRow();
        QVERIFY(row >= 0);
        QCOMPARE(window.cellText(row, 7), gesId);
        QCOMPARE(window.cellText(row, 8), prsId);
        QCOMPARE(app().gGdGesuchType, QString());
    }

    // The text changes while the edit window is open and Search is not clicked. The reload must
    // read the field anew: "Bian" leaves one row, and the edited row 1/0 is no longer listed.
    void reloadUsesTheCurrentSearchText()
    {
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        search(window, "Ross");
        select(window, "1", "0");
        windows.whileOpen = [&] { window.fld_name()->setText("Bian"); };
        QTest::mouseClick(window.pbUpdate(), Qt::LeftButton);
        QCOMPARE(window.gesucheModel()->rowCount(), 1);
        QCOMPARE(window.cellText(0, 0), QStringLiteral("Bianchi"));
    }

    // A double click must do the same as the Edit button, and do it once.
    void doubleClickIsEdit()
    {
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        window.show();
        // The window has to be on screen first, because the click position is taken from the
        // table's laid-out cells.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        search(window, "Ross");
        const int row = rowOf(window, "2", "10");
        QTableView *view = window.tblGesuche();
        // visualRect gives viewport coordinates, so the clicks below go to the viewport and not to
        // the table itself.
        const QPoint where = view->visualRect(view->model()->index(row, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, where);
        QCOMPARE(windows.calls.size(), 1);
        compare(windows.calls.first(), expected("family", "2", "10", "Update", "B2", "Update", "2", "10"));
    }

    // A double click on an empty list is Edit without a selection.
    void doubleClickOnAnEmptyList()
    {
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No search has run, so there is no cell at this point and no current row.
        QTest::mouseDClick(window.tblGesuche()->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(windows.calls.isEmpty());
        // The status is already "Update" although no window opened: it is set before the selection
        // is checked.
        QCOMPARE(app().gGesStatus, QStringLiteral("Update"));
        QCOMPARE(mMessages->shown, QStringList{"Dovete segnare una domanda nell'elenco."});
    }

    // Only "D" gives the German text; the made-up code "X" stands for any other language and must
    // give the Italian one.
    void withoutSelectionEditAndCopyAsk_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        const QString german = "Sie müssen ein Gesuch in der Liste markieren.";
        const QString italian = "Dovete segnare una domanda nell'elenco.";
        QTest::newRow("Edit D") << "pbUpdate" << "D" << german;
        QTest::newRow("Edit I") << "pbUpdate" << "I" << italian;
        QTest::newRow("Copy D") << "pbCopy" << "D" << german;
        QTest::newRow("Copy other") << "pbCopy" << "X" << italian;
    }

    void withoutSelectionEditAndCopyAsk()
    {
        QFETCH(QString, button);
        QFETCH(QString, language);
        QFETCH(QString, message);
        TypeAnswer dialog{"B1"};
        listtest::ModalAnswers modal(dialog.answer());
        listtest::RecordingEditWindows windows;
        app().mLang = language;
        frmGesAuswahl window;
        app().gGesId = "99"; // no row carries it: nothing is selected
        app().gPrsId = "0";
        // Set beforehand so that the empty value checked below shows that the click cleared it.
        app().gGdGesuchType = "B2";
        search(window, "Ross");
        QCOMPARE(window.selectedRow(), -1);
        QVERIFY(addGesuch(*mDb, 30, "B1", "Rossi", "Aaron"));

        // The button is looked up by its object name, which lets one test body serve both Edit and
        // Copy.
        QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);

        QCOMPARE(mMessages->shown, QStringList{message});
        QVERIFY(modal.shown.isEmpty());
        QVERIFY(windows.calls.isEmpty());
        QCOMPARE(app().gGdGesuchType, QString());
        QCOMPARE(app().gGesId, QStringLiteral("99"));
        QCOMPARE(window.gesucheModel()->rowCount(), 4); // no search
    }

    // For form type C3 Edit ends silently: no window, no message and no reload. Unlike after a
    // normal Edit, the row's form type and id stay in the App object.
    void editOfAnUnknownFormTypeOpensNothing()
    {
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        search(window, "Ross");
        select(window, "7", "0");
        QVERIFY(addGesuch(*mDb, 30, "B1", "Rossi", "Aaron"));
        QTest::mouseClick(window.pbUpdate(), Qt::LeftButton);
        QVERIFY(windows.calls.isEmpty());
        QVERIFY(mMessages->shown.isEmpty());
        QCOMPARE(app().gGdGesuchType, QStringLiteral("C3"));
        QCOMPARE(app().gGesId, QStringLiteral("7"));
        QCOMPARE(window.gesucheModel()->rowCount(), 4);
    }

    // The target type, not the source, decides which window opens: the A1 row goes to the
    // applicant window as B1 but to the family window as B2.
    void copyHandsOverTheRowWithTheTargetType_data()
    {
        QTest::addColumn<QString>("gesId");
        QTest::addColumn<QString>("prsId");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opened");
        QTest::newRow("A1 to B1") << "1" << "0" << "A1" << "B1" << "applicant";
        QTest::newRow("A1 to B2") << "1" << "0" << "A1" << "B2" << "family";
        QTest::newRow("member of B2 to A1") << "2" << "10" << "B2" << "A1" << "applicant";
    }

    void copyHandsOverTheRowWithTheTargetType()
    {
        QFETCH(QString, gesId);
        QFETCH(QString, prsId);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, opened);
        TypeAnswer dialog{target};
        listtest::ModalAnswers modal(dialog.answer());
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        search(window, "Ross");
        select(window, gesId, prsId);
        // The window empties the ids while it loads a copy, then saves it.
        windows.whileOpen = [&] {
            app().gGesId.clear();
            app().gPrsId.clear();
            QVERIFY(addGesuch(*mDb, 30, target, "Rossi", "Aaron"));
            app().gGesId = "30";
        };

        QTest::mouseClick(window.pbCopy(), Qt::LeftButton);

        // Copy puts the row's own form type into gGdGesuchType before the dialog opens; the chosen
        // type replaces it only afterwards.
        QCOMPARE(dialog.seenOnOpening, QStringList{source});
        QCOMPARE(windows.calls.size(), 1);
        // The ids are still those of the source row, since the window needs them to load what is
        // to be copied. Only the form type is already the target's.
        compare(windows.calls.first(), expected(opened, gesId, prsId, "Copy", target, "Copy", gesId, prsId));
        QCOMPARE(window.gesucheModel()->rowCount(), 5);
        QCOMPARE(window.selectedRow(), -1); // gPrsId empty: the new row is not selected
        QCOMPARE(app().gGdGesuchType, QString());
    }

    // Closed without saving: the load emptied gGesId, so the first row is
    // selected.
    void copyClosedWithoutSaving()
    {
        TypeAnswer dialog{"B1"};
        listtest::ModalAnswers modal(dialog.answer());
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        search(window, "Ross");
        select(window, "2", "10");
        windows.whileOpen = [&] {
            app().gGesId.clear();
            app().gPrsId.clear();
        };
        QTest::mouseClick(window.pbCopy(), Qt::LeftButton);
        QCOMPARE(windows.calls.size(), 1);
        // Row 0 is Bruno 2/0, while the copied row 2/10 stood at row 1, so this cannot be the old
        // selection left in place.
        QCOMPARE(window.selectedRow(), 0);
    }

    void copyCancelledOpensNothing()
    {
        TypeAnswer dialog{""};
        listtest::ModalAnswers modal(dialog.answer());
        listtest::RecordingEditWindows windows;
        frmGesAuswahl window;
        search(window, "Ross");
        select(window, "2", "10");
        // Set after the row was selected, so the 2 and 10 expected below must have been written by
        // the Copy click itself. Cancel does not bring the earlier ids back.
        app().gGesId = "1";
        app().gPrsId = "0";
        QVERIFY(addGesuch(*mDb, 30, "B1", "Rossi", "Aaron"));
        QTest::mouseClick(window.pbCopy(), Qt::LeftButton);
        QVERIFY(windows.calls.isEmpty());
        QCOMPARE(app().gGdGesuchType, QString());
        QCOMPARE(app().gGesId, QStringLiteral("2"));
        QCOMPARE(app().gPrsId, QStringLiteral("10"));
        QCOMPARE(window.gesucheModel()->rowCount(), 4);
        // The next search selects that row again.
        search(window, "Ross");
        QCOMPARE(window.selectedRow(), rowOf(window, "2", "10"));
    }

    // The program's own windows: the applicant window is created within the
    // list window and shown modally.
    void programOpensTheApplicantWindow()
    {
        // No RecordingEditWindows is created in this test, so the click reaches the program's own
        // window. TypeAnswer answers the first dialog with B1 and rejects the second.
        TypeAnswer dialog{"B1"};
        listtest::ModalAnswers modal(dialog.answer());
        frmGesAuswahl window;
        QTest::mouseClick(window.pbNew(), Qt::LeftButton);
        QCOMPARE(modal.shown, QStringList({"frmGesType", "frmGesDetail"}));
        QCOMPARE(modal.parents.at(1), static_cast<QWidget *>(&window));
        QVERIFY(mMessages->shown.isEmpty());
    }

    // The program's own family window: created within the list window for
    // A2 and B2, loaded with the ids and the mode of the row, shown
    // modally; the list is reloaded when it has closed.
    void programOpensTheFamilyWindow_data()
    {
        // The member count is the number of rows in the window's family table. Application 2 has
        // members 10 and 13: Edit shows both even when started from a member's row, as does a copy
        // of the application, but a copy of one member shows 1. Afterwards gGesId is still "2" for
        // Edit and empty for New and Copy. Edit has no type because it never opens the form-type
        // dialog.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("prsId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("applicant");
        QTest::addColumn<int>("members");
        QTest::addColumn<QString>("gesIdAfterwards");
        QTest::newRow("New A2") << "pbNew" << "A2" << "0" << " Domanda - Ricongiungimento familiare (A2)" << ""
                                << 1 << "";
        QTest::newRow("Edit B2") << "pbUpdate" << "" << "0" << " Domanda - Ricongiungimento familiare (B2)"
                                 << "Rossi" << 2 << "2";
        QTest::newRow("Edit B2 from a member") << "pbUpdate" << "" << "10"
                                               << " Domanda - Ricongiungimento familiare (B2)" << "Rossi" << 2 << "2";
        QTest::newRow("Copy to A2") << "pbCopy" << "A2" << "0" << " Domanda - Ricongiungimento familiare (A2)"
                                    << "Rossi" << 2 << "";
        QTest::newRow("Copy a member to B2") << "pbCopy" << "B2" << "10"
                                             << " Domanda - Ricongiungimento familiare (B2)" << "Rossi" << 1 << "";
    }

    void programOpensTheFamilyWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, type);
        QFETCH(QString, prsId);
        QFETCH(QString, title);
        QFETCH(QString, applicant);
        QFETCH(int, members);
        QFETCH(QString, gesIdAfterwards);
        TypeAnswer dialog{type};
        QString seenTitle;
        QString seenApplicant;
        // An impossible count, so that a family window that was never shown cannot pass for one
        // with an empty table.
        int seenMembers = -1;
        auto typeAnswer = dialog.answer();
        // Two kinds of dialog pass through here. The family window is read while it is open,
        // because it may be gone once the click has returned, and is then rejected; the form-type
        // dialog goes on to typeAnswer.
        listtest::ModalAnswers modal([&](QDialog &shown) {
            if (auto *family = qobject_cast<frmGesFamilie *>(&shown)) {
                seenTitle = family->windowTitle();
                seenApplicant = family->fld_a_name()->text();
                seenMembers = family->tblFamPers()->rowCount();
                return int(QDialog::Rejected);
            }
            return typeAnswer(shown);
        });
        frmGesAuswahl window;
        search(window, "Ross");
        select(window, "2", prsId);
        // Stored after the search and before the click, so only a reload can bring it into the
        // list.
        QVERIFY(addGesuch(*mDb, 30, "B2", "Rossi", "Aaron"));
        QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(modal.shown.contains("frmGesFamilie"));
        // The family window is the second dialog after New and Copy but the only one after Edit,
        // hence the last entry instead of a fixed index.
        QCOMPARE(modal.parents.last(), static_cast<QWidget *>(&window));
        QVERIFY(mMessages->shown.isEmpty());
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenApplicant, applicant);
        QCOMPARE(seenMembers, members);
        QCOMPARE(app().gGesId, gesIdAfterwards);
        QCOMPARE(app().gGdGesuchType, QString());
        // Reloaded after Edit and Copy (the new row 30 appears); a New that
        // stored nothing leaves the list as it was.
        QCOMPARE(window.gesucheModel()->rowCount(), button == "pbNew" ? 4 : 5);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so moc's output has to be included after it;
// without that the class's meta-object would be missing at link time.
TALVO_TEST_MAIN(TestListHandOver)
#include "test_list_handover.moc"

// The program keeps running after a database error: another copy of the
// program holds the file while an application is opened or saved, the
// message is answered, the applicant window closed, and the list window is
// still shown and the event loop still runs until Exit ends it.

#include "ListTestSupport.h"

#include "core/db/Database.h"
#include "tests/support/TestMain.h"
#include "windows/applicant/frmGesDetail.h"
#include "windows/list/GesucheModel.h"
#include "windows/list/frmGesAuswahl.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Presses a button once the current event handler has returned, as a user would.
void pressLater(QAbstractButton *button)
{
    QTimer::singleShot(0, button, [button] { button->click(); });
}

} // namespace

class TestListDatabaseErrors : public QObject {
    Q_OBJECT
private slots:
    void lockedFileKeepsTheProgramRunning_data();
    void lockedFileKeepsTheProgramRunning();
    void listWindowComesBackAfterAnEditWindow();
    void closingAnotherWindowDoesNotEndTheProgram();
};

void TestListDatabaseErrors::lockedFileKeepsTheProgramRunning_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("hideList");
    // The other copy is writing its changes out: nothing can be read.
    QTest::newRow("open refused") << "BEGIN EXCLUSIVE"
                                  << QStringList{"Datenbankfehler:database is locked", "Datenbankfehler:database is locked"}
                                  << false;
    // The other copy holds its write lock: reading works, saving fails.
    QTest::newRow("save refused") << "BEGIN IMMEDIATE"
                                  << QStringList{"Datenbankfehler:database is locked",
                                                 "Ci sono dati nin memorizzati. Vuole memorizzarli?"}
                                  << false;
    // As seen on one computer: the list window gone from the screen while
    // the applicant window is open, and the other copy takes the file once
    // the application is loaded. Neither the save's message, nor closing the
    // applicant window, nor the reload's message without a window to sit on
    // may end the program.
    QTest::newRow("list window hidden meanwhile")
        << "BEGIN EXCLUSIVE"
        << QStringList{"Datenbankfehler:database is locked", "Ci sono dati nin memorizzati. Vuole memorizzarli?",
                       "Datenbankfehler:database is locked"}
        << true;
}

void TestListDatabaseErrors::lockedFileKeepsTheProgramRunning()
{
    QFETCH(QString, lock);
    QFETCH(QStringList, messages);
    QFETCH(bool, hideList);

    testing::TempDatabase file;
    QVERIFY(listtest::addGesuch(file, 1, QStringLiteral("B1"), QStringLiteral("Rossi"), QStringLiteral("Anna")));
    App &app = *AppInstance();
    testing::startWith(app, file.path());
    app.mDB->setBusyTimeout(50);
    listtest::NoNetwork network;
    platform::setMessageService(nullptr); // the real message boxes, answered below
    QString error;
    auto otherCopy = db::Database::open(file.path(), &error);
    QVERIFY(otherCopy);

    frmGesAuswahl window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.fld_name()->setText(QStringLiteral("Ross"));
    window.pbSearch_Action();
    QCOMPARE(window.gesucheModel()->rowCount(), 1);

    QStringList shown;
    bool listEverHidden = false;
    bool editReturned = false;
    bool exitPressed = false;
    bool saved = false;
    QTimer user;
    connect(&user, &QTimer::timeout, &window, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (shown.isEmpty() || shown.last() != box->text() || box->property("seen").isNull()) {
                box->setProperty("seen", true);
                shown.append(box->text());
                // The unsaved-changes question: No, discard and close.
                pressLater(box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok));
            }
            return;
        }
        if (auto *detail = qobject_cast<frmGesDetail *>(modal)) {
            if (!saved) {
                if (hideList) {
                    window.hide();
                    QVERIFY(otherCopy->execute(lock));
                }
                saved = true;
                detail->fld_a_vname()->setText(QStringLiteral("Sara"));
                pressLater(detail->pbSave());
            } else if (detail->property("closing").isNull()) {
                detail->setProperty("closing", true);
                pressLater(detail->pbExit());
            }
            return;
        }
        listEverHidden = listEverHidden || !window.isVisible();
        if (!modal && editReturned && !exitPressed) {
            exitPressed = true;
            otherCopy->execute(QStringLiteral("ROLLBACK"));
            pressLater(window.pbExit());
        }
    });
    user.start(20);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &app, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);

    QTimer::singleShot(0, &window, [&] {
        if (!hideList)
            QVERIFY(otherCopy->execute(lock));
        window.pbUpdate_Action();
        editReturned = true;
    });
    const int exitCode = app.exec();
    user.stop();
    watchdog.stop();

    QVERIFY2(exitPressed, "the program ended before Exit was pressed");
    QCOMPARE(exitCode, 0);
    QVERIFY(!listEverHidden);
    QCOMPARE(shown.mid(0, messages.size()), messages);
    QVERIFY(!app.mDB->inTransaction());
    // The application is as stored before.
    QCOMPARE(file.queryText(QStringLiteral("SELECT a_vname FROM a_gesuch WHERE ges_id = 1")), QStringLiteral("Anna"));
}

void TestListDatabaseErrors::listWindowComesBackAfterAnEditWindow()
{
    // Whatever hides the list window while an edit window is open (here the
    // stand-in window itself), it is shown again when the edit window closes.
    testing::TempDatabase file;
    QVERIFY(listtest::addGesuch(file, 1, QStringLiteral("B1"), QStringLiteral("Rossi"), QStringLiteral("Anna")));
    testing::startWith(*AppInstance(), file.path());
    testing::RecordingMessages messages;
    listtest::NoNetwork network;
    listtest::RecordingEditWindows editWindows;
    frmGesAuswahl window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.fld_name()->setText(QStringLiteral("Ross"));
    window.pbSearch_Action();
    editWindows.whileOpen = [&window] { window.hide(); };
    window.pbUpdate_Action();
    QCOMPARE(editWindows.calls.size(), 1);
    QVERIFY(window.isVisible());
    QCOMPARE(window.gesucheModel()->rowCount(), 1);
}

void TestListDatabaseErrors::closingAnotherWindowDoesNotEndTheProgram()
{
    // The list window is not on the screen when a message without a window
    // to sit on (the program was not the active one) is closed: only Exit
    // and the menu's quit item end the program.
    testing::TempDatabase file;
    testing::startWith(*AppInstance(), file.path());
    listtest::NoNetwork network;
    frmGesAuswahl window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.hide();
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Datenbankfehler:database is locked"),
                    QMessageBox::Ok);
    QTimer::singleShot(0, &box, [&box] { box.show(); });
    QTimer::singleShot(50, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
    QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(qApp->exec(), 7);
}

TALVO_TEST_MAIN(TestListDatabaseErrors)
#include "test_list_database_errors.moc"

// The full check of the database file after the list window is shown: the
// window does not wait for it, the search reads meanwhile, a Save waits for
// its verdict, and a damaged file is named and the program ends without a
// byte written into it.

#include "ListTestSupport.h"

#include "core/WriteGate.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestMain.h"
#include "windows/applicant/frmGesDetail.h"
#include "windows/list/GesucheModel.h"
#include "windows/list/frmGesAuswahl.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <sqlite3.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

const QString kDamaged = QStringLiteral("Die Datenbank-Datei ist beschädigt:");

App &app()
{
    return *AppInstance();
}

// A file of 2000 applications at the program's version (start-up writes
// nothing into it), when asked damaged in a page that start-up does not read.
struct CheckedFile {
    explicit CheckedFile(bool damaged)
    {
        valid = file.isValid() && testing::addApplications(file, 2000)
                && (!damaged || testing::damageFile(file.path(), QStringLiteral("overwrite")));
        hash = testing::fileHash(file.path());
    }
    bool unchanged() const { return testing::fileHash(file.path()) == hash; }
    testing::TempDatabase file;
    bool valid = false;
    QByteArray hash;
};

void checkEndedOverDamage(const testing::ProbingMessages &messages, const CheckedFile &checked)
{
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.shown[0].startsWith(kDamaged), qPrintable(messages.shown[0]));
    QVERIFY(messages.shown[0].contains(QDir::toNativeSeparators(checked.file.path())));
    QCOMPARE(messages.othersCouldWrite, QList<bool>{true});
    QVERIFY(app().quitRequested());
    QVERIFY(checked.unchanged());
}

// Another program holding the file's exclusive lock, so that no connection
// of the program can read it until release().
class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString &path)
    {
        held = sqlite3_open_v2(QFile::encodeName(path).constData(), &mHandle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
               && sqlite3_exec(mHandle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ExclusiveLock() { release(); }
    void release()
    {
        if (mHandle)
            sqlite3_exec(mHandle, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(mHandle);
        mHandle = nullptr;
    }
    bool held = false;

private:
    sqlite3 *mHandle = nullptr;
};

// A new applicant window with a surname typed, ready to be saved.
void openNewApplicant(frmGesDetail &window, const QString &surname)
{
    app().gGdGesuchType = QStringLiteral("A1");
    app().gGesStatus = QStringLiteral("New");
    app().gGesId.clear();
    app().gPrsId = QStringLiteral("0");
    window.fctEditGesuch(QString(), QStringLiteral("0"), QStringLiteral("New"));
    window.fld_a_name()->setText(surname);
}

void wholeAndDamagedFile()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("whole file") << false;
    QTest::newRow("damaged file") << true;
}

} // namespace

class TestFileCheck : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        app().mLang = QStringLiteral("I");
    }

    void verdictWhileTheListWindowIsUp_data() { wholeAndDamagedFile(); }

    // The window comes up before the verdict; a damaged file found while
    // the user sits in it ends the program with the start-up's message.
    void verdictWhileTheListWindowIsUp()
    {
        QFETCH(bool, damaged);
        CheckedFile checked(damaged);
        QVERIFY(checked.valid);
        listtest::NoNetwork noNetwork;
        testing::ProbingMessages messages(checked.file.path());
        testing::startWith(app(), checked.file.path());
        QVERIFY(!app().quitRequested());
        QVERIFY(messages.shown.isEmpty());

        frmGesAuswahl window;
        window.show();
        QVERIFY(writeGate()->isChecking());
        QTRY_VERIFY(!writeGate()->isChecking());
        if (damaged) {
            checkEndedOverDamage(messages, checked);
        } else {
            QVERIFY(messages.shown.isEmpty());
            QVERIFY(!app().quitRequested());
        }
    }

    // Reads do not wait for the check.
    void searchRunsBeforeTheVerdict()
    {
        CheckedFile checked(false);
        QVERIFY(checked.valid);
        listtest::NoNetwork noNetwork;
        testing::RecordingMessages messages;
        testing::startWith(app(), checked.file.path());
        frmGesAuswahl window;
        window.fld_name()->setText(QStringLiteral("Name 1999"));
        window.fctLoadData();
        QCOMPARE(window.gesucheModel()->rowCount(), 1);
        QVERIFY(writeGate()->isChecking());
        QVERIFY(messages.shown.isEmpty());
    }

    void saveBeforeTheVerdict_data() { wholeAndDamagedFile(); }

    // Save pressed in a new applicant window before the check has answered
    // waits for the verdict: stored in a whole file, nothing written into a
    // damaged one, where the window keeps what was typed until the end.
    void saveBeforeTheVerdict()
    {
        QFETCH(bool, damaged);
        CheckedFile checked(damaged);
        QVERIFY(checked.valid);
        testing::ProbingMessages messages(checked.file.path());
        testing::RecordingPrinter printer;
        testing::startWith(app(), checked.file.path());
        frmGesDetail window;
        openNewApplicant(window, QStringLiteral("Neumann"));
        QVERIFY(writeGate()->isChecking());

        window.pbSave()->click();

        QVERIFY(!writeGate()->isChecking());
        if (damaged) {
            checkEndedOverDamage(messages, checked);
            QVERIFY(window.mGdGesId.isEmpty());
            QCOMPARE(window.fld_a_name()->text(), QStringLiteral("Neumann"));
        } else {
            QVERIFY(messages.shown.isEmpty());
            QCOMPARE(window.mGdGesId, QStringLiteral("2001"));
            QCOMPARE(checked.file.queryText(QStringLiteral("SELECT a_name FROM a_gesuch WHERE ges_id = 2001")),
                     QStringLiteral("Neumann"));
        }
    }

    // Save pressed while the check is still reading the file waits for its
    // verdict and then stores the application.
    void saveWhileTheCheckRuns()
    {
        CheckedFile checked(false);
        QVERIFY(checked.valid);
        testing::RecordingMessages messages;
        testing::RecordingPrinter printer;
        testing::startWith(app(), checked.file.path());
        // Another program holds the file a moment, so that the check is
        // still running when Save is pressed.
        std::promise<bool> locked;
        std::thread otherProgram([path = checked.file.path(), &locked] {
            ExclusiveLock lock(path);
            locked.set_value(lock.held);
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        });
        const bool held = locked.get_future().get();
        writeGate()->startCheck();
        frmGesDetail window;
        openNewApplicant(window, QStringLiteral("Neumann"));

        window.pbSave()->click();
        otherProgram.join();

        QVERIFY(held);
        QVERIFY(!writeGate()->isChecking());
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(window.mGdGesId, QStringLiteral("2001"));
        QTest::qWait(50); // the finished check's own signal comes now, and changes nothing
        QVERIFY(!writeGate()->isChecking());
        QVERIFY(!app().quitRequested());
    }

    // A check that cannot read the file (another program holds it longer
    // than the engine waits) finds nothing wrong: the program goes on, a
    // Save meanwhile fails as on a locked file and keeps what was typed,
    // and the check runs again once the file is free.
    void checkThatCannotFinishRunsAgain()
    {
        CheckedFile checked(false);
        QVERIFY(checked.valid);
        testing::RecordingMessages messages;
        testing::RecordingPrinter printer;
        testing::startWith(app(), checked.file.path());
        frmGesDetail window;
        openNewApplicant(window, QStringLiteral("Neumann"));
        ExclusiveLock lock(checked.file.path());
        QVERIFY(lock.held);

        window.pbSave()->click();

        QVERIFY2(messages.shown == QStringList{QStringLiteral("Datenbankfehler:database is locked")},
                 qPrintable(messages.shown.join(QLatin1String(" | "))));
        QVERIFY(!app().quitRequested());
        QVERIFY(window.mGdGesId.isEmpty());
        QCOMPARE(window.fld_a_name()->text(), QStringLiteral("Neumann"));
        QVERIFY(writeGate()->isChecking());

        lock.release();
        QTRY_VERIFY_WITH_TIMEOUT(!writeGate()->isChecking(), 10000);
        QVERIFY(!app().quitRequested());
        window.pbSave()->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(window.mGdGesId, QStringLiteral("2001"));
    }
};

TALVO_TEST_MAIN(TestFileCheck)
#include "test_file_check.moc"

// Start-up: opening the database file and checking its version.

#include "tests/support/FileFaults.h"
#include "tests/support/FullDiskVfs.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include "core/WriteGate.h"
#include "windows/applicant/frmGesDetail.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtEndian>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kNotFound = QStringLiteral("Programmfehler:  Datenbank-Version nicht gefunden.");

// The e-mail columns that databases before 4.0.5 do not have yet.
const QStringList kEmailColumns = {"a_betrieb.b_email", "a_gesuch.a_email", "a_gesuch.b_email", "a_personen.p_email"};

bool hasColumn(const testing::TempDatabase &file, const QString &tableDotColumn)
{
    const QStringList parts = tableDotColumn.split(QLatin1Char('.'));
    return file.queryText(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = '%2'")
                              .arg(parts[0], parts[1]))
        == QLatin1String("1");
}

using testing::fileHash;

// The file's change counter (header bytes 24 to 27), which counts the
// transactions written into it; -1 when it cannot be read.
int changeCounter(const QString &path)
{
    QFile db(path);
    if (!db.open(QIODevice::ReadOnly) || !db.seek(24))
        return -1;
    const QByteArray bytes = db.read(4);
    return bytes.size() == 4 ? int(qFromBigEndian<quint32>(bytes.constData())) : -1;
}

// Makes the file one of version 4.0.4, before the e-mail columns.
bool makeOlderFile(const testing::TempDatabase &file)
{
    if (!file.exec(QStringLiteral("UPDATE a_ini SET txt_val_d = '4.0.4', num_val = 404 WHERE id = 1")))
        return false;
    for (const QString &column : kEmailColumns) {
        const QStringList parts = column.split(QLatin1Char('.'));
        if (!file.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(parts[0], parts[1])))
            return false;
    }
    return true;
}

// Checks that the start-up ended after one message saying that the file at
// `path` could not be brought up to date, for `reason`.
void checkUpgradeRefused(const testing::RecordingMessages &messages, const QString &path, const QString &reason)
{
    App &app = *AppInstance();
    QVERIFY(app.quitRequested());
    QCOMPARE(app.requestedExitCode(), 1);
    QVERIFY(!app.mDB);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.shown[0].startsWith(
                 QStringLiteral("Die Datenbank-Datei konnte nicht auf den Stand dieser Programmversion gebracht werden:\n")
                 + QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + reason + QStringLiteral("\n\n")),
             qPrintable(messages.shown[0]));
    QVERIFY2(messages.shown[0].endsWith(QStringLiteral("Sie bleibt unverändert. Das Programm wird beendet.")),
             qPrintable(messages.shown[0]));
}

// Makes a file or folder unwritable for this process, also for root (for
// whom the permission bits do not count) by the file system's immutable
// flag; undone when it goes.
class WriteProtection {
public:
    explicit WriteProtection(const QString &path) : mPath(path)
    {
        mPermissions = QFile::permissions(path);
        QFile::setPermissions(path, mPermissions & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup
                                                     | QFile::WriteOther));
        if (QFileInfo(path).isWritable())
            mImmutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    }
    ~WriteProtection()
    {
        if (mImmutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), mPath});
        QFile::setPermissions(mPath, mPermissions);
    }
    // Whether writing is really refused (a test of it by opening the file).
    bool holds() const
    {
        if (QFileInfo(mPath).isDir()) {
            QFile probe(QDir(mPath).filePath(QStringLiteral("probe")));
            const bool refused = !probe.open(QIODevice::WriteOnly);
            probe.remove();
            return refused;
        }
        QFile file(mPath);
        return !file.open(QIODevice::ReadWrite);
    }

private:
    QString mPath;
    QFile::Permissions mPermissions;
    bool mImmutable = false;
};

// Starts with the file at `path` and checks that the start-up ends after one
// message that begins with `messageStart` and names the file.
void checkStartUpEnds(const QString &path, const QString &messageStart)
{
    testing::RecordingMessages messages;
    App &app = *AppInstance();
    testing::startWith(app, path);
    QVERIFY(app.quitRequested());
    QVERIFY(!app.mDB);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.shown[0].startsWith(messageStart), qPrintable(messages.shown[0]));
    QVERIFY2(messages.shown[0].contains(QDir::toNativeSeparators(path)), qPrintable(messages.shown[0]));
}


} // namespace

class StartupTest : public QObject {
    Q_OBJECT

    // What the accessor gave before the first test started anything.
    App *const mAppBeforeTests = AppInstance();

private slots:
    void versionCheck_data()
    {
        QTest::addColumn<QString>("dbVersion");      // "<none>": no row 1
        QTest::addColumn<QStringList>("missingColumns"); // e-mail columns the file lacks
        QTest::addColumn<QString>("finalVersion");
        QTest::addColumn<QString>("finalNumber");
        QTest::addColumn<int>("dbErrorMessages");
        QTest::addColumn<QString>("message");        // other message, or empty
        QTest::addColumn<bool>("quits");

        const QStringList none;
        QTest::newRow("equal") << "4.1.0" << none << "4.1.0" << "410" << 0 << "" << false;
        QTest::newRow("4.0.5 threshold") << "4.0.5" << none << "4.1.0" << "410" << 0 << "" << false;
        QTest::newRow("4.0.6") << "4.0.6" << none << "4.1.0" << "410" << 0 << "" << false;
        QTest::newRow("4.0.4 upgraded") << "4.0.4" << kEmailColumns << "4.1.0" << "410" << 0 << "" << false;
        QTest::newRow("4.0.45 upgraded") << "4.0.45" << kEmailColumns << "4.1.0" << "410" << 0 << "" << false;
        QTest::newRow("3.9 upgraded") << "3.9" << kEmailColumns << "4.1.0" << "410" << 0 << "" << false;
        QTest::newRow("empty upgraded") << "" << kEmailColumns << "4.1.0" << "410" << 0 << "" << false;
        QTest::newRow("4.09 stamped only") << "4.09" << none << "4.1.0" << "410" << 0 << "" << false;
        QTest::newRow("a_email exists") << "4.0.4"
                                        << QStringList{"a_betrieb.b_email", "a_gesuch.b_email", "a_personen.p_email"}
                                        << "4.1.0" << "410" << 1 << "" << false;
        QTest::newRow("4.1.1 newer") << "4.1.1" << none << "4.1.1" << "0" << 0
                                     << "Programmversion 4.1.0 stimmt  nicht mit DB-Version 4.1.1 überein. Programm TALVO bitte aktualisieren."
                                     << true;
        QTest::newRow("4.10.0 newer") << "4.10.0" << none << "4.10.0" << "0" << 0
                                      << "Programmversion 4.1.0 stimmt  nicht mit DB-Version 4.10.0 überein. Programm TALVO bitte aktualisieren."
                                      << true;
        QTest::newRow("no version row") << "<none>" << none << "" << "" << 0 << kNotFound << true;
    }

    void versionCheck()
    {
        QFETCH(QString, dbVersion);
        QFETCH(QStringList, missingColumns);
        QFETCH(QString, finalVersion);
        QFETCH(QString, finalNumber);
        QFETCH(int, dbErrorMessages);
        QFETCH(QString, message);
        QFETCH(bool, quits);

        testing::TempDatabase file;
        QVERIFY(file.isValid());
        if (dbVersion == QLatin1String("<none>"))
            QVERIFY(file.exec(QStringLiteral("DELETE FROM a_ini WHERE id = 1")));
        else
            QVERIFY(file.exec(QStringLiteral("UPDATE a_ini SET txt_val_d = '%1', num_val = 0 WHERE id = 1").arg(dbVersion)));
        for (const QString &column : missingColumns) {
            const QStringList parts = column.split(QLatin1Char('.'));
            QVERIFY(file.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(parts[0], parts[1])));
        }
        const bool equal = dbVersion == QLatin1String("4.1.0");
        if (equal) // an equal version leaves the row as it is
            QVERIFY(file.exec(QStringLiteral("UPDATE a_ini SET num_val = 7 WHERE id = 1")));

        testing::RecordingMessages messages;
        App &app = *AppInstance();
        app.gGesId = QStringLiteral("stale");
        testing::startWith(app, file.path());

        QCOMPARE(app.quitRequested(), quits);
        const QStringList dbErrors = messages.shown.filter(QStringLiteral("Datenbankfehler:"));
        QCOMPARE(dbErrors.size(), dbErrorMessages);
        for (const QString &shown : dbErrors)
            QVERIFY2(shown.startsWith(QStringLiteral("Datenbankfehler:duplicate column name")), qPrintable(shown));
        QStringList others = messages.shown;
        for (const QString &shown : dbErrors)
            others.removeOne(shown);
        QCOMPARE(others, message.isEmpty() ? QStringList() : QStringList{message});

        if (dbVersion != QLatin1String("<none>")) {
            QCOMPARE(file.queryText(QStringLiteral("SELECT txt_val_d FROM a_ini WHERE id = 1")), finalVersion);
            QCOMPARE(file.queryText(QStringLiteral("SELECT num_val FROM a_ini WHERE id = 1")),
                     equal ? QStringLiteral("7") : finalNumber);
        }
        const bool upgraded = !quits && dbVersion < QLatin1String("4.0.5");
        for (const QString &column : kEmailColumns) {
            const bool expected = upgraded || !missingColumns.contains(column);
            QVERIFY2(hasColumn(file, column) == expected, qPrintable(column));
        }
        QVERIFY(app.mDB);
        QVERIFY(!app.mDB->inTransaction());
        if (!quits) {
            QCOMPARE(app.mLang, QStringLiteral("I"));
            QCOMPARE(app.gProgVersionTxt, QStringLiteral("4.1.0"));
            QVERIFY(app.gGesId.isEmpty());
            QVERIFY(app.gPrsId.isEmpty() && app.gPrsNr.isEmpty() && app.gGesStatus.isEmpty());
            QVERIFY(app.gGdGesuchType.isEmpty() && app.gNewestVersionTxt.isEmpty());
        }
    }

    void startUpWritesInOneTransaction_data()
    {
        QTest::addColumn<QString>("dbVersion");
        QTest::addColumn<bool>("withEmail"); // the file has a_gesuch.a_email already
        QTest::addColumn<int>("commits");
        QTest::newRow("equal") << "4.1.0" << false << 0;
        QTest::newRow("stamped only") << "4.09" << false << 1;
        QTest::newRow("upgraded") << "4.0.4" << false << 1;
        QTest::newRow("upgraded, one step failing") << "4.0.4" << true << 1;
        QTest::newRow("newer") << "4.1.1" << false << 0;
    }

    // The upgrade's steps and the new version are stored together or not at
    // all: a program ended halfway leaves the file as it was, to be upgraded
    // whole at the next start.
    void startUpWritesInOneTransaction()
    {
        QFETCH(QString, dbVersion);
        QFETCH(bool, withEmail);
        QFETCH(int, commits);
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        QVERIFY(file.exec(QStringLiteral("UPDATE a_ini SET txt_val_d = '%1' WHERE id = 1").arg(dbVersion)));
        for (const QString &column : kEmailColumns) {
            const QStringList parts = column.split(QLatin1Char('.'));
            if (!(withEmail && column == QLatin1String("a_gesuch.a_email")))
                QVERIFY(file.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(parts[0], parts[1])));
        }
        const int before = changeCounter(file.path());
        QVERIFY(before >= 0);

        testing::RecordingMessages messages;
        testing::startWith(*AppInstance(), file.path());

        QCOMPARE(changeCounter(file.path()) - before, commits);
        QCOMPARE(messages.shown.filter(QStringLiteral("Datenbankfehler:")).size(), withEmail ? 1 : 0);
    }

    void upgradeBesideAnotherProgram_data()
    {
        QTest::addColumn<bool>("writer"); // else a reader
        QTest::addColumn<int>("holdMs");  // against the connection's wait of 2 s
        QTest::newRow("reader within the wait") << false << 400;
        QTest::newRow("writer within the wait") << true << 400;
        QTest::newRow("reader past the wait") << false << 3500;
        QTest::newRow("writer past the wait") << true << 3500;
    }

    // An older file started while another program holds it is either
    // brought up to date, with every later save of the session stored in
    // it, or refused with one message and left as it was: the program never
    // runs on in an upgrade that was not committed.
    void upgradeBesideAnotherProgram()
    {
        QFETCH(bool, writer);
        QFETCH(int, holdMs);
        const bool refused = holdMs > db::kBusyTimeoutMs;
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        QVERIFY(file.exec(QStringLiteral("UPDATE a_ini SET txt_val_d = '4.0.4' WHERE id = 1")));
        for (const QString &column : kEmailColumns) {
            const QStringList parts = column.split(QLatin1Char('.'));
            QVERIFY(file.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(parts[0], parts[1])));
        }
        const QByteArray before = fileHash(file.path());
        const QStringList filesBefore = QDir(file.folder()).entryList(QDir::Files);

        testing::RecordingMessages messages;
        App &app = *AppInstance();
        {
            testing::OtherProgram other(file.path(), writer ? testing::OtherProgram::Holds::WriteLock : testing::OtherProgram::Holds::ReadLock,
                               holdMs);
            QVERIFY(other.held());
            testing::startWith(app, file.path());
        }
        if (refused) {
            QVERIFY(app.quitRequested());
            QCOMPARE(app.requestedExitCode(), 1);
            QVERIFY(!app.mDB);
            QCOMPARE(messages.shown.size(), 1);
            QVERIFY2(messages.shown[0].startsWith(QStringLiteral("Ein anderes Programm verwendet die Datenbank-Datei:\n")
                                                  + QDir::toNativeSeparators(file.path())),
                     qPrintable(messages.shown[0]));
            QVERIFY(messages.shown[0].contains(QStringLiteral("bleibt unverändert")));
            QCOMPARE(fileHash(file.path()), before);
            QCOMPARE(QDir(file.folder()).entryList(QDir::Files), filesBefore); // no journal left
            return;
        }
        QVERIFY(!app.quitRequested());
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.shown.join(QLatin1Char('\n'))));
        QVERIFY(!app.mDB->inTransaction());
        QCOMPARE(file.queryText(QStringLiteral("SELECT txt_val_d FROM a_ini WHERE id = 1")), QStringLiteral("4.1.0"));
        for (const QString &column : kEmailColumns)
            QVERIFY2(hasColumn(file, column), qPrintable(column));
        // A save of the session is in the file, seen by another connection.
        const SaveResult saved = ApplicationStore(app.mDB.get())
                                     .saveFamilyApplication(QString(), testing::familyRow(QStringLiteral("Neu"), true), {});
        QVERIFY2(saved.ok, qPrintable(saved.errorText));
        QCOMPARE(file.queryText(QStringLiteral("SELECT a_name FROM a_gesuch WHERE ges_id = %1").arg(saved.gesId)),
                 QStringLiteral("Neu"));
        QVERIFY(!app.mDB->inTransaction());
    }

    void upgradeThatCannotFinishLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("dbVersion");
        QTest::addColumn<QString>("reason"); // the engine's, in the message
        const QString full = QStringLiteral("database or disk is full");
        const QString refused = QStringLiteral("version refused");
        QTest::newRow("disk full at the first step, space freed right after") << "full once" << "4.0.4" << full;
        QTest::newRow("disk full throughout") << "full" << "4.0.4" << full;
        QTest::newRow("stamp refused after the steps") << "stamp refused" << "4.0.4" << refused;
        QTest::newRow("stamp refused, no steps") << "stamp refused" << "4.09" << refused;
    }

    // An upgrade that fails on the file (a full disk), or whose new version
    // cannot be stamped, is undone whole: one message, the program ends,
    // and the file is exactly as it was, to be upgraded whole at the next
    // start. A file stamped with a step missing would never get it.
    void upgradeThatCannotFinishLeavesTheFileAsItWas()
    {
        QFETCH(QString, fault);
        QFETCH(QString, dbVersion);
        QFETCH(QString, reason);
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        QVERIFY(makeOlderFile(file));
        QVERIFY(file.exec(QStringLiteral("UPDATE a_ini SET txt_val_d = '%1' WHERE id = 1").arg(dbVersion)));
        if (fault == QLatin1String("stamp refused"))
            QVERIFY(file.exec(QStringLiteral("CREATE TRIGGER keep_version BEFORE UPDATE ON a_ini "
                                             "BEGIN SELECT RAISE(ABORT, 'version refused'); END")));
        const QByteArray before = fileHash(file.path());
        const QStringList filesBefore = QDir(file.folder()).entryList(QDir::Files);

        testing::RecordingMessages messages;
        testing::FullDiskVfs &disk = testing::FullDiskVfs::instance();
        disk.clearWrites();
        if (fault.startsWith(QLatin1String("full"))) {
            // Nothing fits: the first step's first write into the journal fails.
            disk.setFreeBytes(0);
            if (fault == QLatin1String("full once"))
                disk.setFreeBytesAfterRefusal(-1);
        }
        {
            testing::FullDiskVfs::AsDefault scope;
            testing::startWith(*AppInstance(), file.path());
        }
        disk.setFreeBytes(-1);
        if (fault.startsWith(QLatin1String("full")))
            QVERIFY2(testing::FullDiskVfs::firstRefused(disk.writes()),
                     qPrintable(testing::FullDiskVfs::describe(disk.writes())));

        checkUpgradeRefused(messages, file.path(), reason);
        QCOMPARE(fileHash(file.path()), before);
        QCOMPARE(QDir(file.folder()).entryList(QDir::Files), filesBefore); // no journal left
    }

    void upgradeDoneMeanwhileByAnotherProgram_data()
    {
        QTest::addColumn<QString>("otherVersion"); // of the other program
        QTest::addColumn<QString>("message");      // empty: the start-up goes on
        QTest::newRow("same version") << "4.1.0" << "";
        QTest::newRow("newer version")
            << "4.2.0"
            << "Programmversion 4.1.0 stimmt  nicht mit DB-Version 4.2.0 überein. Programm TALVO bitte aktualisieren.";
    }

    // Another program brings the file up to date while this one waits for
    // the write lock to upgrade it: read again under the lock, the file is
    // found up to date (or newer), and nothing is done twice or undone.
    void upgradeDoneMeanwhileByAnotherProgram()
    {
        QFETCH(QString, otherVersion);
        QFETCH(QString, message);
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        QVERIFY(makeOlderFile(file));
        const QString otherNumber = QString(otherVersion).remove(QLatin1Char('.'));
        QStringList upgrade;
        for (const QString &column : kEmailColumns) {
            const QStringList parts = column.split(QLatin1Char('.'));
            upgrade << QStringLiteral("ALTER TABLE %1 ADD %2 text").arg(parts[0], parts[1]);
        }
        upgrade << QStringLiteral("UPDATE a_ini SET txt_val_d = '%1', num_val = %2 WHERE id = 1").arg(otherVersion, otherNumber);
        const int before = changeCounter(file.path());
        QVERIFY(before >= 0);

        testing::RecordingMessages messages;
        App &app = *AppInstance();
        {
            // Its upgrade is written, not yet committed: this start-up reads
            // the old version and goes for the lock, which the other program
            // gives up within the wait.
            testing::OtherProgram other(file.path(), testing::OtherProgram::Holds::WriteLock, 1000,
                                        upgrade.join(QLatin1Char(';')));
            QVERIFY(other.held());
            testing::startWith(app, file.path());
        }
        QCOMPARE(messages.shown, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(app.quitRequested(), !message.isEmpty());
        QVERIFY(app.mDB);
        QVERIFY(!app.mDB->inTransaction());
        QCOMPARE(changeCounter(file.path()) - before, 1); // the other program's commit alone
        QCOMPARE(file.rows(QStringLiteral("SELECT txt_val_d, num_val FROM a_ini WHERE id = 1")),
                 QStringList{otherVersion + QLatin1Char('|') + otherNumber});
        for (const QString &column : kEmailColumns)
            QVERIFY2(hasColumn(file, column), qPrintable(column));
    }

    void missingDatabaseFileEndsWithoutCreatingOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("talvo.sqlite"));
        checkStartUpEnds(path, QStringLiteral("Die Datenbank-Datei wurde nicht gefunden:"));
        QVERIFY(!QFile::exists(path));
    }

    void unreadableDatabaseFileEndsAndStaysUnchanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("talvo.sqlite"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is a letter, not a database");
        file.close();
        checkStartUpEnds(path, QStringLiteral("Die Datenbank-Datei kann nicht geöffnet werden:"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("this is a letter, not a database"));
    }

    void unusableDatabaseFileEndsWithoutWriting_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // how the message begins
        const QString damaged = QStringLiteral("Die Datenbank-Datei ist beschädigt:");
        QTest::newRow("a page overwritten") << "overwrite" << damaged;
        QTest::newRow("truncated") << "truncate" << damaged;
        QTest::newRow("truncated to nothing") << "empty" << damaged;
        QTest::newRow("first page overwritten")
            << "header" << QStringLiteral("Die Datenbank-Datei kann nicht geöffnet werden:");
        QTest::newRow("read-only file") << "read-only file" << QStringLiteral("Die Datenbank-Datei ist schreibgeschützt:");
        QTest::newRow("read-only folder")
            << "read-only folder" << QStringLiteral("Im Ordner der Datenbank-Datei darf das Programm nicht schreiben:");
    }

    // A file that is damaged, or that the program could not write, is named
    // with its full path at start-up, the program ends before the version
    // check could write to it, and the file is left exactly as it was.
    void unusableDatabaseFileEndsWithoutWriting()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        // An older version, so that a start-up that went on would write.
        QVERIFY(file.exec(QStringLiteral("UPDATE a_ini SET txt_val_d = '4.0.9' WHERE id = 1")));
        QVERIFY(testing::addApplications(file, 2000));
        const QString path = file.path();
        QVERIFY(QFileInfo(path).size() > 20 * 4096);
        std::unique_ptr<WriteProtection> protection;
        if (!fault.startsWith(QLatin1String("read-only")))
            QVERIFY(testing::damageFile(path, fault));
        if (fault == QLatin1String("read-only file"))
            protection = std::make_unique<WriteProtection>(path);
        else if (fault == QLatin1String("read-only folder"))
            protection = std::make_unique<WriteProtection>(file.folder());
        if (protection && !protection->holds())
            QSKIP("this system does not let the test take away its own write access");
        const QByteArray before = fileHash(path);
        const QStringList filesBefore = QDir(file.folder()).entryList(QDir::Files);

        checkStartUpEnds(path, message);
        QCOMPARE(fileHash(path), before);
        QCOMPARE(QDir(file.folder()).entryList(QDir::Files), filesBefore); // no journal left either
    }

    void startUpMessagesLeaveTheFileFree_data()
    {
        QTest::addColumn<QString>("dbVersion"); // "<none>": no row 1
        QTest::addColumn<QString>("fault");     // "a_email exists" or a damage of the file
        QTest::addColumn<QString>("message");   // how the first message begins
        QTest::newRow("newer version") << "4.1.1" << "" << "Programmversion 4.1.0 stimmt  nicht";
        QTest::newRow("no version row") << "<none>" << "" << kNotFound;
        QTest::newRow("failed upgrade step") << "4.0.4" << "a_email exists" << "Datenbankfehler:duplicate column name";
        QTest::newRow("damaged file to upgrade") << "4.0.9" << "overwrite" << "Die Datenbank-Datei ist beschädigt:";
    }

    // While a start-up message is up, another program can write into the
    // file: every unit of work has ended before it is shown.
    void startUpMessagesLeaveTheFileFree()
    {
        QFETCH(QString, dbVersion);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        QVERIFY(testing::addApplications(file, 2000));
        if (dbVersion == QLatin1String("<none>"))
            QVERIFY(file.exec(QStringLiteral("DELETE FROM a_ini WHERE id = 1")));
        else
            QVERIFY(file.exec(QStringLiteral("UPDATE a_ini SET txt_val_d = '%1' WHERE id = 1").arg(dbVersion)));
        if (fault == QLatin1String("a_email exists"))
            QVERIFY(file.exec(QStringLiteral("ALTER TABLE a_betrieb DROP COLUMN b_email")));
        else if (!fault.isEmpty())
            QVERIFY(testing::damageFile(file.path(), fault));

        testing::ProbingMessages messages(file.path());
        testing::startWith(*AppInstance(), file.path());
        QVERIFY(AppInstance()->quitRequested() || !fault.isEmpty());
        QVERIFY(!messages.shown.isEmpty());
        QVERIFY2(messages.shown[0].startsWith(message), qPrintable(messages.shown[0]));
        QCOMPARE(messages.othersCouldWrite, QList<bool>(messages.shown.size(), true));
    }

    void writeUnitsWaitForTheCheck_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("damaged");
        for (const char *unit : {"insert", "update", "family save", "delete", "application id", "person id",
                                 "delete members", "default employer"}) {
            QTest::addRow("%s, whole file", unit) << unit << false;
            QTest::addRow("%s, damaged file", unit) << unit << true;
        }
    }

    // The full check of a file that start-up does not write to comes after
    // the list window; a unit that writes before its verdict waits for it,
    // and on a damaged file it writes nothing: the file is named, the
    // program ends, and the unit's own failure adds no message.
    void writeUnitsWaitForTheCheck()
    {
        QFETCH(QString, unit);
        QFETCH(bool, damaged);
        testing::TempDatabase file;
        QVERIFY(file.isValid());
        QVERIFY(testing::addApplications(file, 2000));
        if (damaged)
            QVERIFY(testing::damageFile(file.path(), QStringLiteral("overwrite")));
        const QByteArray before = fileHash(file.path());

        testing::ProbingMessages messages(file.path());
        App &app = *AppInstance();
        testing::startWith(app, file.path());
        QVERIFY(!app.quitRequested());
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(writeGate()->isChecking());

        // No event loop turns in between: the check has not answered yet.
        ApplicationStore store(app.mDB.get());
        const ColumnValues columns{{QStringLiteral("a_art"), QStringLiteral("A1")}, {QStringLiteral("a_name"), QStringLiteral("Neu")}};
        bool stored = false;
        if (unit == QLatin1String("insert"))
            stored = store.insertApplication(columns).ok;
        else if (unit == QLatin1String("update"))
            stored = store.updateApplication(QStringLiteral("1"), columns).ok;
        else if (unit == QLatin1String("family save"))
            stored = store.saveFamilyApplication(QString(), testing::familyRow(QStringLiteral("Neu"), true), {}).ok;
        else if (unit == QLatin1String("delete"))
            stored = store.deleteApplication(QStringLiteral("1")).ok;
        else if (unit == QLatin1String("application id"))
            stored = app.GetNewGesId() != 0;
        else if (unit == QLatin1String("person id"))
            stored = app.GetNewPersId() != 0;
        else if (unit == QLatin1String("delete members"))
            stored = app.fctDeleteGesPersonen(QStringLiteral("1"));
        else if (unit == QLatin1String("default employer")) {
            // The applicant window's "als Standardwerte speichern".
            app.gGdGesuchType = QStringLiteral("A1");
            app.gGesStatus = QStringLiteral("New");
            frmGesDetail window;
            window.fctEditGesuch(QString(), QStringLiteral("0"), QStringLiteral("New"));
            window.fld_b_name()->setText(QStringLiteral("Rossi & Co"));
            stored = window.fctUpdateBetrieb();
            app.gGdGesuchType.clear();
            app.gGesStatus.clear();
        }

        QVERIFY(!writeGate()->isChecking());
        QCOMPARE(stored, !damaged);
        QCOMPARE(app.quitRequested(), damaged);
        if (!damaged) {
            QVERIFY(messages.shown.isEmpty());
            return;
        }
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].startsWith(QStringLiteral("Die Datenbank-Datei ist beschädigt:")), qPrintable(messages.shown[0]));
        QVERIFY(messages.shown[0].contains(QDir::toNativeSeparators(file.path())));
        QCOMPARE(messages.othersCouldWrite, QList<bool>{true});
        QCOMPARE(fileHash(file.path()), before);
    }

    // A check that a new start-up stopped leaves no verdict behind.
    void aStoppedCheckTellsNothing()
    {
        testing::TempDatabase damaged;
        QVERIFY(damaged.isValid());
        QVERIFY(testing::addApplications(damaged, 2000));
        QVERIFY(testing::damageFile(damaged.path(), QStringLiteral("overwrite")));
        testing::TempDatabase whole;
        QVERIFY(whole.isValid());

        testing::RecordingMessages messages;
        App &app = *AppInstance();
        testing::startWith(app, damaged.path());
        writeGate()->startCheck();
        testing::startWith(app, whole.path());
        QVERIFY(writeGate()->isChecking());
        QTRY_VERIFY(!writeGate()->isChecking());
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!app.quitRequested());
        QVERIFY(!writeGate()->refusesWrites());
    }

    // The application object the program's main created, and after every
    // start-up, window and check above still that same object.
    void appInstanceIsTheOneApplicationObject()
    {
        QVERIFY(mAppBeforeTests);
        QCOMPARE(static_cast<QObject *>(mAppBeforeTests), QCoreApplication::instance());
        QCOMPARE(AppInstance(), mAppBeforeTests);
    }
};

TALVO_TEST_MAIN(StartupTest)
#include "test_startup.moc"

// Saves on a full disk: a family save of eight members that runs out of
// space at the journal, the application row, a member page or the commit
// fails with SQLite's text, leaves every application stored before it whole
// and the file sound with no transaction open, and the same save stores
// everything once there is space again. Once on a disk made to fill up
// through the SQLite layer (everywhere), once on a real small file system
// (Linux, as root, where mounting is allowed).

#include "core/ApplicationStore.h"
#include "core/db/Database.h"
#include "core/db/DatabaseFile.h"
#include "tests/support/FullDiskVfs.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>
#endif

using testing::FullDiskVfs;
using testing::familyRow;

namespace {

const char *const kDiskFull = "database or disk is full";

// A member with every column filled, so that eight of them take more than
// one page of the file; remarkLength > 0 makes the written-out relationship
// that long.
FamilyMember member(const QString &prsId, const QString &name, int nr, int remarkLength = 0)
{
    const QString tag = name + QLatin1Char('#') + QString::number(nr);
    ColumnValues columns{{QStringLiteral("prs_nr"), QString::number(nr)},
                         {QStringLiteral("p_name"), name},
                         {QStringLiteral("p_vname"), tag}};
    const char *const others[] = {"p_geb_datum", "p_gebort", "p_gebland", "p_konfession", "p_sex",
                                  "p_zstand", "p_vorstrafe", "p_name_m", "p_vname_m", "p_name_v",
                                  "p_vname_v", "p_staat", "p_visum", "p_pass_id", "p_einreise",
                                  "p_einreise_dat", "p_verhaeltnis", "p_verhaeltnis_anders", "p_pass_id_dat",
                                  "p_email"};
    for (const char *column : others) {
        const QString name = QString::fromLatin1(column);
        const bool remark = remarkLength > 0 && name == QLatin1String("p_verhaeltnis_anders");
        columns.append({name, remark ? QString(remarkLength, QLatin1Char('r'))
                                     : tag + QLatin1Char(' ') + name + QStringLiteral(" of a member of the family")});
    }
    return {prsId, columns};
}

QVector<FamilyMember> family(int count, const QString &name, const QStringList &prsIds = {}, int remarkLength = 0)
{
    QVector<FamilyMember> members;
    for (int nr = 1; nr <= count; ++nr)
        members.append(member(prsIds.value(nr - 1), name, nr, remarkLength));
    return members;
}

std::unique_ptr<db::Database> openPlain(const QString &path)
{
    QString error;
    auto database = db::Database::open(path, &error);
    if (!database)
        qWarning("cannot open %s: %s", qPrintable(path), qPrintable(error));
    return database;
}

// A connection that writes through the disk that fills up.
std::unique_ptr<db::Database> openOnFullDisk(const QString &path)
{
    FullDiskVfs::AsDefault scope;
    auto database = openPlain(path);
    if (database)
        FullDiskVfs::followStatements(database->handle());
    return database;
}

// Every row of the tables a save touches, read through a connection of its
// own: what the file holds for any other program.
QString contents(const QString &path)
{
    auto database = openPlain(path);
    if (!database)
        return QStringLiteral("unreadable");
    return testing::rowsText(*database, {"SELECT * FROM a_gesuch ORDER BY rowid", "SELECT * FROM a_personen ORDER BY rowid",
                                         "SELECT * FROM a_ini ORDER BY rowid"});
}

QString integrity(const QString &path)
{
    auto database = openPlain(path);
    return database ? testing::queryText(*database, QStringLiteral("PRAGMA integrity_check")) : QStringLiteral("unreadable");
}

int memberCount(const QString &path, const QString &gesId)
{
    auto database = openPlain(path);
    return database ? testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_personen WHERE ges_id = ?"), {gesId})
                          .toInt()
                    : -1;
}

// The applications stored before the save under test: two families and a
// family of eight ("Bianchi", application 3) that an update saves again.
bool storeEarlierApplications(db::Database &database)
{
    ApplicationStore store(&database);
    return store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Verdi"), true),
                                       family(3, QStringLiteral("Verdi")))
        && store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Neri"), true),
                                       family(2, QStringLiteral("Neri")))
        && store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Bianchi"), true),
                                       family(8, QStringLiteral("Bianchi")));
}

// The save under test: a new family of eight, or application 3 saved again
// with every member changed and longer, so that the file grows at the
// commit (its members keep their person ids 6 to 13).
SaveResult saveFamilyOfEight(db::Database &database, bool update)
{
    ApplicationStore store(&database);
    if (!update)
        return store.saveFamilyApplication(QString(), familyRow(QStringLiteral("Rossi"), true),
                                           family(8, QStringLiteral("Rossi")));
    QStringList ids;
    for (int id = 6; id <= 13; ++id)
        ids.append(QString::number(id));
    return store.saveFamilyApplication(QStringLiteral("3"), familyRow(QStringLiteral("Rossi"), false),
                                       family(8, QStringLiteral("Rossi"), ids, 600));
}

// After a failed save: nothing of it stored, nothing before it lost, the
// file sound and free for others.
void expectNothingLost(db::Database &database, const QString &path, const QString &before)
{
    QVERIFY(!database.inTransaction());
    QCOMPARE(database.transactionDepth(), 0);
    QVERIFY2(!QFile::exists(path + QStringLiteral("-journal")), "a journal was left behind");
    QCOMPARE(integrity(path), QStringLiteral("ok"));
    QCOMPARE(contents(path), before);
    auto other = openPlain(path);
    QVERIFY(other);
    other->setBusyTimeout(50);
    QVERIFY2(other->execute(QStringLiteral("BEGIN IMMEDIATE; ROLLBACK")), qPrintable(other->errorMessage()));
}

// After the save that followed once there was space: all of it stored.
void expectStored(const SaveResult &saved, const QString &path, bool update)
{
    QVERIFY2(saved.ok, qPrintable(saved.errorText));
    QCOMPARE(saved.gesId, update ? QStringLiteral("3") : QStringLiteral("4"));
    QCOMPARE(saved.prsIds.size(), 8);
    QCOMPARE(integrity(path), QStringLiteral("ok"));
    QCOMPARE(memberCount(path, saved.gesId), 8);
    auto database = openPlain(path);
    QVERIFY(database);
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_personen WHERE p_name = 'Rossi'")),
             QStringLiteral("8"));
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_personen")),
             update ? QStringLiteral("13") : QStringLiteral("21"));
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT a_name FROM a_gesuch WHERE ges_id = ?"), {saved.gesId}),
             QStringLiteral("Rossi"));
    QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_gesuch")),
             update ? QStringLiteral("3") : QStringLiteral("4"));
}

#ifdef Q_OS_LINUX
// A small tmpfs mounted on a temporary folder while it lives.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes)
    {
        if (geteuid() != 0) {
            mWhyNot = QStringLiteral("mounting needs root");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (::mount("tmpfs", QFile::encodeName(mDir.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
            mWhyNot = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mMounted = true;
    }
    ~SmallDisk()
    {
        if (mMounted && ::umount(QFile::encodeName(mDir.path()).constData()) != 0)
            ::umount2(QFile::encodeName(mDir.path()).constData(), MNT_DETACH);
    }
    bool isMounted() const { return mMounted; }
    QString whyNot() const { return mWhyNot; }
    QString filePath(const QString &name) const { return mDir.filePath(name); }

    // Fills the disk up to `leftBytes` with a file of its own; false when
    // the disk cannot be filled.
    bool fillLeaving(qint64 leftBytes)
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        if (leftBytes == 0)
            return true;
        return filler.resize(qMax<qint64>(0, filler.size() - leftBytes));
    }
    void makeSpace() { QFile::remove(filePath(QStringLiteral("filler"))); }

private:
    QTemporaryDir mDir;
    bool mMounted = false;
    QString mWhyNot;
};
#endif

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
    int mFaultsTried = 0; // saves refused for want of space that lost nothing
    int mSavesThatFitted = 0;

private slots:
    void cleanupTestCase()
    {
        qInfo("figure: %d full-disk faults tried, each lost nothing and was stored whole once there was space; "
              "%d saves fitted into the space left",
              mFaultsTried, mSavesThatFitted);
    }
    void familySaveRunsOutOfSpace_data();
    void familySaveRunsOutOfSpace();
    void familySaveOnAFullFileSystem_data();
    void familySaveOnAFullFileSystem();
};

void TestFullDisk::familySaveRunsOutOfSpace_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("point");
    QTest::addColumn<double>("fraction"); // of the write at the point that still fits
    for (const bool update : {false, true}) {
        for (const char *point : {"journal", "application row", "first member page", "last member page", "commit"}) {
            for (const double fraction : {0.0, 0.5}) {
                QTest::addRow("%s, %s, %s", update ? "update" : "insert", point, fraction == 0 ? "nothing fits" : "half fits")
                    << update << QString::fromLatin1(point) << fraction;
            }
        }
    }
}

void TestFullDisk::familySaveRunsOutOfSpace()
{
    QFETCH(bool, update);
    QFETCH(QString, point);
    QFETCH(double, fraction);
    FullDiskVfs &disk = FullDiskVfs::instance();
    disk.setFreeBytes(-1);

    testing::TempDatabase file;
    QVERIFY(file.isValid());
    auto database = openOnFullDisk(file.path());
    QVERIFY(database);
    QVERIFY(storeEarlierApplications(*database));
    const QString before = contents(file.path());

    // Where the writes of this save go: a run of it on a copy of the file.
    const QString dryPath = file.folder() + QStringLiteral("/dry.sqlite");
    QVERIFY(QFile::copy(file.path(), dryPath));
    {
        auto dry = openOnFullDisk(dryPath);
        disk.clearWrites();
        const SaveResult saved = saveFamilyOfEight(*dry, update);
        QVERIFY2(saved.ok, qPrintable(saved.errorText));
    }
    const QVector<FullDiskVfs::Write> dryWrites = disk.writes();
    const int pointWrite = FullDiskVfs::firstWriteAt(dryWrites, point);
    QVERIFY2(pointWrite >= 0, qPrintable(QStringLiteral("no growing write at the %1:\n").arg(point) + FullDiskVfs::describe(dryWrites)));

    disk.clearWrites();
    disk.setFreeBytes(FullDiskVfs::freeBytesBefore(dryWrites, pointWrite, fraction));
    const SaveResult failed = saveFamilyOfEight(*database, update);
    const QVector<FullDiskVfs::Write> writes = disk.writes();
    disk.setFreeBytes(-1);
    QVERIFY2(!failed.ok, qPrintable(FullDiskVfs::describe(writes)));
    QCOMPARE(failed.errorText, QString::fromLatin1(kDiskFull));
    QVERIFY(failed.gesId.isEmpty());
    QVERIFY(failed.prsIds.isEmpty());
    // It ran out where it was meant to.
    const FullDiskVfs::Write *refused = FullDiskVfs::firstRefused(writes);
    QVERIFY(refused);
    QCOMPARE(refused->statement, dryWrites[pointWrite].statement);
    QCOMPARE(refused->offset, dryWrites[pointWrite].offset);
    QCOMPARE(FullDiskVfs::isJournal(*refused), FullDiskVfs::isJournal(dryWrites[pointWrite]));
    expectNothingLost(*database, file.path(), before);

    // Space is back: the same save on the same connection stores it all.
    expectStored(saveFamilyOfEight(*database, update), file.path(), update);
    if (!QTest::currentTestFailed())
        ++mFaultsTried;
}

void TestFullDisk::familySaveOnAFullFileSystem_data()
{
    QTest::addColumn<int>("leftPages"); // of 4096 bytes left free on the disk
    // About twelve pages take the journal and the file's growth at the
    // commit; twenty take the whole save.
    for (const int pages : {0, 1, 2, 3, 4, 6, 8, 10, 11, 12, 13, 20})
        QTest::addRow("%d pages left", pages) << pages;
}

void TestFullDisk::familySaveOnAFullFileSystem()
{
#ifndef Q_OS_LINUX
    QSKIP("a small file system is mounted on Linux only");
#else
    QFETCH(int, leftPages);
    SmallDisk disk(512);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.filePath(QStringLiteral("talvo.sqlite"));
    QString error;
    QVERIFY2(db::createDatabaseFile(path, testing::schemaSql(), &error), qPrintable(error));
    {
        auto database = openPlain(path);
        QVERIFY(database);
        QVERIFY(storeEarlierApplications(*database));
        const QString before = contents(path);

        QVERIFY(disk.fillLeaving(qint64(leftPages) * 4096));
        const SaveResult first = saveFamilyOfEight(*database, false);
        QVERIFY2(leftPages > 0 || !first.ok, "a save fitted on a full disk");
        QVERIFY2(leftPages < 20 || first.ok, qPrintable(first.errorText));
        if (first.ok) {
            // Enough room for all of it: stored whole.
            expectStored(first, path, false);
            if (!QTest::currentTestFailed())
                ++mSavesThatFitted;
        } else {
            QCOMPARE(first.errorText, QString::fromLatin1(kDiskFull));
            expectNothingLost(*database, path, before);
            disk.makeSpace();
            expectStored(saveFamilyOfEight(*database, false), path, false);
            if (!QTest::currentTestFailed())
                ++mFaultsTried;
        }
    }
    QVERIFY(QFile::remove(path));
#endif
}

TALVO_TEST_MAIN(TestFullDisk)

#include "test_full_disk.moc"

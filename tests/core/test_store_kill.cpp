// Saves cut off at random moments: a child process (this test binary run as
// a save worker) stores, changes and deletes family applications without
// pause and is killed with SIGKILL at seeded random moments. After every kill
// the file must be sound, every application whole (all its members, or the
// save absent), and the id counters above every stored id.

#include "core/ApplicationStore.h"
#include "core/db/Database.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>

namespace {

// Runs one binary in two roles: main sends it into the endless save loop when the worker argument
// comes first, and otherwise into the test, which starts the same binary as its worker round after
// round. A round waits for the worker's "ready" line, sleeps, kills it and then queries the file
// itself. The file is kept between rounds, so a worker continues on whatever the killed ones left.
// Torn saves show because the member count is written redundantly into the application and its
// members.
const char *const kWorkerArgument = "--save-worker";
// Whichever limit is reached first ends the test. The time is looked at between rounds, so a round
// that has begun still runs to its end.
const int kMaxKills = 30;
const qint64 kMaxMilliseconds = 20000;

// Each member row and its application row carry the application's member
// count, so a check can tell a whole application from a torn one.
FamilyMember member(const QString &prsId, int nr, int count)
{
    return {prsId,
            {{QStringLiteral("prs_nr"), QString::number(nr)},
             {QStringLiteral("p_name"), QStringLiteral("Kill")},
             {QStringLiteral("p_email"), QString::number(count)}}};
}

ColumnValues applicationRow(int count, bool insert)
{
    ColumnValues columns;
    if (insert)
        columns.append({QStringLiteral("a_art"), QStringLiteral("A2")});
    columns.append({QStringLiteral("a_name"), QStringLiteral("Kill")});
    columns.append({QStringLiteral("a_zar_zemis"), QString::number(count)});
    return columns;
}

// The worker: saves until it is killed. Returns only on a failed save.
int runSaveWorker(const QString &path, quint32 seed)
{
    QString error;
    auto database = db::Database::open(path, &error);
    if (!database) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(error));
        return 2;
    }
    ApplicationStore store(database.get());
    QRandomGenerator random(seed);
    // Sent after the file is open, so that the parent's delay falls into saving and not into
    // start-up. Stdout is a pipe here and therefore buffered; without the flush the parent would
    // wait in vain.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (;;) {
        const QString existing = testing::queryText(*database, QStringLiteral("SELECT ges_id FROM a_gesuch ORDER BY random() LIMIT 1"));
        // 0 to 5 creates, 6 to 8 updates and 9 deletes; an empty table forces a creation. With six
        // creations to one deletion the file tends to grow.
        const int kind = int(random.bounded(10));
        SaveResult result;
        if (existing.isEmpty() || kind < 6) {
            const int count = 1 + int(random.bounded(8));
            QVector<FamilyMember> members;
            for (int nr = 1; nr <= count; ++nr)
                members.append(member(QString(), nr, count));
            result = store.saveFamilyApplication(QString(), applicationRow(count, true), members);
        } else if (kind < 9) {
            // As the family window saves after the user removed one member
            // and added some: kept members keep their ids.
            QStringList ids;
            auto statement = database->prepare(
                QStringLiteral("SELECT prs_id FROM a_personen WHERE ges_id = ? ORDER BY CAST(prs_nr AS INTEGER)"));
            statement->bind(1, existing);
            for (auto rows = statement->select(); rows->hasRow(); rows->moveNext())
                ids.append(rows->field(QStringLiteral("prs_id")));
            // A single member stays, so that an update cannot empty the application. Three members
            // could become two here, then four with two added; they are numbered 1 to 4 and all
            // carry the count 4.
            if (ids.size() > 1)
                ids.removeAt(int(random.bounded(ids.size())));
            const int added = int(random.bounded(3));
            for (int i = 0; i < added && ids.size() < 8; ++i)
                ids.append(QString());
            QVector<FamilyMember> members;
            for (int i = 0; i < ids.size(); ++i)
                members.append(member(ids[i], i + 1, int(ids.size())));
            result = store.saveFamilyApplication(existing, applicationRow(int(ids.size()), false), members);
        } else {
            result = store.deleteApplication(existing);
        }
        if (!result.ok) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(result.errorText));
            return 3;
        }
    }
}

} // namespace

class TestStoreKill : public QObject {
    Q_OBJECT
private slots:
    void killedSavesLeaveWholeApplications();
};

void TestStoreKill::killedSavesLeaveWholeApplications()
{
#ifndef Q_OS_UNIX
    QSKIP("needs SIGKILL");
#else
    bool seedGiven = false;
    // An unset or unparsable variable leaves the flag false and gives the fixed seed, so that 0
    // remains usable as a seed. The generator below supplies both the workers' seeds and the
    // delays.
    const quint32 seed = quint32(qEnvironmentVariableIntValue("TALVO_KILL_SEED", &seedGiven));
    const quint32 usedSeed = seedGiven ? seed : 20261231u;
    QRandomGenerator random(usedSeed);
    testing::TempDatabase file;
    QVERIFY(file.isValid());

    QElapsedTimer clock;
    clock.start();
    int kills = 0;
    int checked = 0;
    while (kills < kMaxKills && clock.elapsed() < kMaxMilliseconds) {
        QProcess worker;
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(kWorkerArgument), file.path(), QString::number(random.generate())});
        QVERIFY2(worker.waitForStarted(5000), qPrintable(worker.errorString()));
        QVERIFY2(worker.waitForReadyRead(5000), "the worker did not start saving");
        QCOMPARE(worker.readLine().trimmed(), QByteArray("ready"));
        QTest::qSleep(int(random.bounded(5, 120)));
        QVERIFY2(worker.state() == QProcess::Running,
                 qPrintable(QStringLiteral("the worker ended by itself, exit code %1").arg(worker.exitCode())));
        worker.kill(); // SIGKILL
        // The worker must be gone before the file is opened again, or the checks could meet a
        // process that still holds it.
        QVERIFY(worker.waitForFinished(5000));
        ++kills;

        QString error;
        auto database = db::Database::open(file.path(), &error);
        QVERIFY2(database, qPrintable(error));
        QCOMPARE(testing::queryText(*database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        // Counts applications whose noted number differs from their member rows: one that notes 5
        // and has 4 is counted, and so is one whose members are gone.
        QCOMPARE(testing::queryText(*database,
                     QStringLiteral("SELECT count(*) FROM a_gesuch g WHERE CAST(a_zar_zemis AS INTEGER) <> "
                                    "(SELECT count(*) FROM a_personen p WHERE p.ges_id = g.ges_id)")),
                 QStringLiteral("0"));
        // The number of rows may be right while their content is old: after an update from 3 to 4
        // members, a kept row still saying 3 is found here.
        QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_personen p JOIN a_gesuch g ON p.ges_id = g.ges_id "
                                               "WHERE p.p_email <> g.a_zar_zemis")),
                 QStringLiteral("0"));
        // Members without an application escape both checks above, which start from a_gesuch or
        // join with it.
        QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_personen WHERE ges_id NOT IN "
                                               "(SELECT ges_id FROM a_gesuch)")),
                 QStringLiteral("0"));
        // The cast compares ids as numbers; as text, 9 would be above 10. An empty table counts as
        // 0, and a missing counter row gives NULL instead of 1 and so fails.
        QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT (SELECT num_val FROM a_ini WHERE id = 3) >= "
                                               "ifnull((SELECT max(CAST(ges_id AS INTEGER)) FROM a_gesuch), 0)")),
                 QStringLiteral("1"));
        QCOMPARE(testing::queryText(*database, QStringLiteral("SELECT (SELECT num_val FROM a_ini WHERE id = 4) >= "
                                               "ifnull((SELECT max(CAST(prs_id AS INTEGER)) FROM a_personen), 0)")),
                 QStringLiteral("1"));
        checked += testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_gesuch")).toInt();
    }
    QString error;
    auto database = db::Database::open(file.path(), &error);
    qInfo("seed %u: %d kills survived, %d applications checked (%s stored at the end, %s members)", usedSeed, kills,
          checked, qPrintable(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_gesuch"))),
          qPrintable(testing::queryText(*database, QStringLiteral("SELECT count(*) FROM a_personen"))));
    QVERIFY(kills > 0);
#endif
}

int main(int argc, char **argv)
{
    // Decided before QtTest sees the arguments, which are not meant for it. The worker does its
    // saving without an application object.
    if (argc >= 4 && qstrcmp(argv[1], kWorkerArgument) == 0)
        return runSaveWorker(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toUInt());
    QCoreApplication app(argc, argv);
    TestStoreKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_store_kill.moc"

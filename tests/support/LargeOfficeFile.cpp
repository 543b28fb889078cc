/*
 * Fills an existing database with made-up applications and family members over its own SQLite
 * connection. Both insert loops draw names from one seeded generator and run inside one
 * transaction, which is committed and analysed at the end. Applications go in first, so the
 * members can point at ids that are already there.
 */
#include "LargeOfficeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>

namespace testing {

namespace {

const char *const kSyllables[] = {"Ma", "Ro", "Bi", "Fe", "Lu", "Ca", "Ga", "Mo", "Ri", "Pe",
                                  "Sa", "Te", "Zu", "Ba", "Ne", "Di", "Ko", "Hu", "Vi", "Le"};
const char *const kEndings[] = {"ssi", "ller", "nchi", "ier", "tti", "rer", "ni", "mann", "lli", "ger"};

// About a fifth of all names start with "M", so that the one-letter search
// finds over 60,000 rows.
const char *const kCommonFirstSyllables[] = {"Me", "Mi"};

QString surname(QRandomGenerator &random)
{
    // The drawn 12 in 100 give "Me" or "Mi"; of the other 88, two syllables in twenty ("Ma", "Mo")
    // also start with "M": 12 + 8.8 makes about 21 in 100.
    const char *first = random.bounded(100) < 12 ? kCommonFirstSyllables[random.bounded(2)] : kSyllables[random.bounded(20)];
    return QString::fromLatin1(first)
           + QString::fromLatin1(kSyllables[random.bounded(20)]).toLower()
           + QString::fromLatin1(kEndings[random.bounded(10)]);
}

} // namespace

bool fillLikeALargeOffice(const QString &path, int times)
{
    const int applications = kLargeOfficeApplications * times;
    const int members = kLargeOfficeMembers * times;
    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    // The fixed seed makes runs repeatable; one more or one fewer draw anywhere changes all the
    // names after it.
    QRandomGenerator random(4711);
    // Without this, SQLite would commit each insert by itself, which is far slower.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *gesuch = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname, a_geb_datum, a_bewtyp, a_bew_andere, "
                       "a_dauer_von, a_dauer_bis) VALUES (?, ?, ?, ?, '01.01.1980', ?, '', '01.01.2024', '31.12.2024')",
                       -1, &gesuch, nullptr);
    const char *const types[] = {"A1", "B1", "A2", "B2"};
    const char *const codes[] = {"A1_DB", "AB_BS", "", "B1_VN"};
    for (int id = 1; id <= applications; ++id) {
        const QByteArray name = surname(random).toUtf8();
        // The shortest surname has six letters, so this always cuts: "Marossi" becomes "Maros".
        const QByteArray first = surname(random).left(5).toUtf8();
        sqlite3_bind_int(gesuch, 1, id);
        sqlite3_bind_text(gesuch, 2, types[id % 4], -1, SQLITE_STATIC);
        // The bytes die at the end of this pass, so SQLite must take a copy; the literals in types
        // and codes outlive the statement and need none.
        sqlite3_bind_text(gesuch, 3, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(gesuch, 4, first.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(gesuch, 5, codes[id % 4], -1, SQLITE_STATIC);
        if (sqlite3_step(gesuch) != SQLITE_DONE)
            return false;
        // A stepped statement refuses new bindings until it is reset.
        sqlite3_reset(gesuch);
    }
    sqlite3_finalize(gesuch);
    sqlite3_stmt *person = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname, p_geb_datum) "
                       "VALUES (?, 1, ?, ?, ?, '02.02.2010')",
                       -1, &person, nullptr);
    for (int id = 1; id <= members; ++id) {
        const QByteArray name = surname(random).toUtf8();
        const QByteArray first = surname(random).left(4).toUtf8();
        sqlite3_bind_int(person, 1, id);
        // Gives 1 to applications, so the id always exists; an application may get several members
        // or none.
        sqlite3_bind_int(person, 2, 1 + random.bounded(applications));
        sqlite3_bind_text(person, 3, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(person, 4, first.constData(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(person) != SQLITE_DONE)
            return false;
        sqlite3_reset(person);
    }
    sqlite3_finalize(person);
    const bool ok = sqlite3_exec(db, "COMMIT; ANALYZE;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    return ok;
}

} // namespace testing

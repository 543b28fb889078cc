#pragma once

// Saving and deleting applications as whole units of work. Each operation
// runs in one transaction: every step is checked, and the first failure rolls
// the whole operation back, so the file holds either all of a save or none
// of it. No dialog is shown here: an operation returns its outcome with the
// database's error text, and the window shows "Datenbankfehler:" + that text
// (App::showDBError). When an operation returns, no transaction or savepoint
// of its own is left open and no statement is running, so a message shown
// afterwards keeps no lock on the file.

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace db {
class Database;
}

// Column name → text value, in the order the columns are written.
using ColumnValues = QVector<QPair<QString, QString>>;

// One family member as the family window's person list holds it.
struct FamilyMember {
    // The member's stored person id, or empty for a member not yet stored.
    QString prsId;
    // The a_personen columns to write (prs_nr and the p_ columns). The store
    // sets prs_id and ges_id itself: listed here, their values are replaced
    // in place; not listed, they are added.
    ColumnValues columns;
};

struct SaveResult {
    bool ok = false;
    QString errorText;  // the database's error text when !ok
    QString gesId;      // the application id saved (drawn by an insert); empty when !ok
    QStringList prsIds; // the members' person ids, in member order; empty when !ok
    // The row to update is no longer stored (deleted by another program):
    // the window tells the user so in its own language, not as a database
    // error.
    bool applicationGone = false;
    explicit operator bool() const { return ok; }
};

// Which id counter of a_ini an id is drawn from.
enum class IdCounter { Application = 3, Person = 4 };

// Draws the next id from a counter row of a_ini, on the connection's open
// transaction (the caller's unit of work; the advanced counter is kept or
// undone with it). The id is above the counter and above every stored key
// of its table, compared as numbers. Returns 0 and fills errorText on
// failure (no counter row, a statement refused).
qint64 drawCounterId(db::Database &database, IdCounter counter, QString *errorText);

// The ids one unit of work draws from a counter, for a unit that draws
// several: the same ids, and the counter left at the same value, as a call
// of drawCounterId for each, but the counter is read once, the stored keys
// are looked up again only after a row was stored under a key not drawn
// here, and the counter is written once, by finish(). Works on the
// connection's open transaction, as drawCounterId does.
class IdDraw {
public:
    IdDraw(db::Database &database, IdCounter counter) : mDb(database), mCounter(counter) {}

    // The next id; 0 on failure, with errorText filled.
    qint64 next(QString *errorText);
    // A row of the counter's table was stored under a key that next() did
    // not give.
    void keyStoredElsewhere() { mKeysKnown = false; }
    // Writes the counter, when an id was drawn. False on failure, with
    // errorText filled.
    bool finish(QString *errorText);

private:
    bool fail(const QString &text, QString *errorText);

    db::Database &mDb;
    IdCounter mCounter;
    bool mCounterRead = false;
    qint64 mLastId = 0;   // the counter's value, or the last id given
    bool mKeysKnown = false;
    qint64 mFloor = 0;    // the ids given are above it: the highest key stored or given
};

// A transaction (or, inside one already open, a savepoint) that is rolled
// back when the guard goes out of scope unless commit() succeeded. A failed
// begin opens nothing.
class TransactionGuard {
public:
    // Whether the unit may be a level inside a transaction that is already
    // open (an id drawn for a caller's unit) or must be a transaction of its
    // own. A unit of its own that finds one open refuses: what it wrote
    // would be stored only if somebody else's transaction were committed.
    enum class Nesting { OwnTransaction, InsideCaller };

    // immediate: take the write lock at the begin, so that a file another
    // program is writing to fails here and not halfway through.
    explicit TransactionGuard(db::Database *database, bool immediate = true,
                              Nesting nesting = Nesting::OwnTransaction);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    bool isOpen() const { return mOpen; }
    // The error text of a unit that found another transaction open.
    static QString foreignTransactionText();

    // Commits; when the commit fails the unit is rolled back. True when stored.
    bool commit();
    // Undoes the unit; the connection keeps reporting the error that caused it.
    void rollback();
    // The error text of the failed begin or commit.
    QString errorText() const { return mErrorText; }

private:
    db::Database *mDb;
    int mDepth = 0; // the connection's transaction depth this guard opened
    bool mOpen = false;
    QString mErrorText;
};

class ApplicationStore {
public:
    // database may be null (no connection): every operation then fails.
    explicit ApplicationStore(db::Database *database) : mDb(database) {}

    // Inserts an a_gesuch row under a newly drawn application id. columns:
    // a_art and the other columns to write; ges_id is set by the store.
    SaveResult insertApplication(const ColumnValues &columns);

    // Writes the given columns into the stored a_gesuch row gesId; the caller
    // lists only the columns it edits (never ges_id, nor a_art: the form type
    // of a stored application stays). Fails when no row has that id.
    SaveResult updateApplication(const QString &gesId, const ColumnValues &columns);

    // Saves a family application: the a_gesuch row (insert when gesId is
    // empty, else update, with the column rules of the two calls above),
    // then the application's stored members are replaced by `members`, in
    // their order. On insert every member gets a new person id (a copy's
    // person ids belong to its source); on update a member keeps its person
    // id unless it is empty or stored under another application, and gets
    // a new one otherwise. The result lists the person ids in member order.
    // An empty member list stores the application without members (a window
    // whose person list could not be loaded must not call this).
    //
    // The family window hands over: applicationColumns = a_name, a_vname,
    // a_geb_datum, a_adresse, a_plz_ort, a_zar_zemis, a_email,
    // f_auf_adresse1, f_auf_adresse2, f_alle_kinder (and a_art first when it
    // inserts); members = the person-list rows in list order, each with its
    // person-id cell as prsId and its 23 other columns (prs_nr, p_...). On
    // success it writes gesId and prsIds back into its list cells; on
    // failure it shows "Datenbankfehler:" + errorText (or, for an
    // application gone, its own message) and keeps its own application id
    // as it was (empty for an unsaved one, never "0").
    SaveResult saveFamilyApplication(const QString &gesId, const ColumnValues &applicationColumns,
                                     const QVector<FamilyMember> &members);

    // Deletes the application row gesId and all its family members. No row
    // with that id is not a failure.
    SaveResult deleteApplication(const QString &gesId);

private:
    // Runs work in one transaction: committed when it returns true, else
    // rolled back with the error text work has set.
    SaveResult inOneUnit(const std::function<bool(SaveResult &)> &work);
    // Writes result.gesId's row (drawing the id when it is empty); fills
    // result.errorText, and applicationGone, when it fails. `key`, when
    // given, receives the row's key as the file stores it.
    bool writeApplication(SaveResult &result, const ColumnValues &columns, QVariant *key = nullptr);
    // The stored a_gesuch key of gesId as the file holds it (text or a
    // number); null when no row has it.
    bool storedKey(const QString &gesId, QVariant *key, QString *errorText);
    bool writeMembers(const QString &gesId, const QVariant &applicationKey, bool keepPersonIds,
                      const QVector<FamilyMember> &members, QStringList &prsIds, QString *errorText);

    db::Database *mDb;
};

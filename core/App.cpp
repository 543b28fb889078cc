#include "App.h"

#include "ApplicationStore.h"
#include "CodeTables.h"
#include "KeyMatch.h"
#include "FamilyMembers.h"
#include "Language.h"
#include "MainMenuBar.h"

#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/QtTranslations.h"
#include "platform/TextFunctions.h"

#include "WriteGate.h"
#include "db/DatabaseCheck.h"
#include "db/ReadPause.h"

#include <QDir>
#include <QFileInfo>

const char *const App::kProgramVersion = "4.1.0";
const char *const App::kDatabaseFileName = "talvo.sqlite";

namespace {
const char *const kUpgradeThreshold = "4.0.5";
}

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    // Version data 4.1.0, final release.
    setApplicationName(QStringLiteral("TALVO"));
    setApplicationVersion(QString::fromLatin1(kProgramVersion));
    // The program ends by Exit in the list window or the menu's quit item,
    // never because the last visible window closed: an edit window closing
    // after a database error while the list window was not shown must not
    // end it unasked.
    setQuitOnLastWindowClosed(false);

    mWriteGate = std::make_unique<WriteGate>();
    setWriteGate(mWriteGate.get());
    connect(mWriteGate.get(), &WriteGate::fileUnusable, this, &App::refuseFileAfterCheck);
}

App::~App()
{
    // A check still running is stopped here, before the application goes.
    setWriteGate(nullptr);
}

App *AppInstance()
{
    return qobject_cast<App *>(QCoreApplication::instance());
}

void App::setMainMenuBar(MainMenuBar *menuBar)
{
    mMenuBar = menuBar;
}

MainMenuBar *App::mainMenuBar() const
{
    return mMenuBar.data();
}

void App::requestQuit(int exitCode)
{
    mQuitRequested = true;
    mExitCode = exitCode;
    exit(exitCode);
}

QString App::databasePath() const
{
    if (!mDatabasePathOverride.isEmpty())
        return mDatabasePathOverride;
    return platform::fileInProgramFolder(QString::fromLatin1(kDatabaseFileName)).path();
}

// ---------------------------------------------------------------- start-up

namespace {

QString shownPathOf(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// What the user is told about a database file the program cannot work with.
QString fileProblemMessage(const QString &shownPath, const db::FileCheck &check)
{
    using Outcome = db::FileCheck::Outcome;
    switch (check.outcome) {
    case Outcome::Usable:
        break;
    case Outcome::NotADatabase:
    case Outcome::Unfinished:
        return QStringLiteral("Die Datenbank-Datei kann nicht geöffnet werden:\n%1\n\n%2\n\nDas Programm wird beendet.")
            .arg(shownPath, check.detail);
    case Outcome::Damaged:
        return QStringLiteral("Die Datenbank-Datei ist beschädigt:\n%1\n\n%2\n\nDas Programm wird beendet, "
                              "ohne in die Datei zu schreiben. Bitte die letzte Sicherung der Datei "
                              "an ihren Platz kopieren.")
            .arg(shownPath, check.detail);
    case Outcome::FileReadOnly:
        return QStringLiteral("Die Datenbank-Datei ist schreibgeschützt:\n%1\n\nGesuche könnten nicht "
                              "gespeichert werden. Das Programm wird beendet.")
            .arg(shownPath);
    case Outcome::FolderReadOnly:
        return QStringLiteral("Im Ordner der Datenbank-Datei darf das Programm nicht schreiben:\n%1\n\n"
                              "Gesuche könnten nicht gespeichert werden. Das Programm wird beendet.")
            .arg(shownPath);
    }
    return QString();
}

} // namespace

void App::fctOeffneDb()
{
    // Without a usable database the program cannot work: the user is told
    // which file and why, the program ends, and the file is left as it is
    // (never created, never written to when it is damaged). The quick
    // checks come here; the full check waits for the list window unless
    // the start-up writes (Event_Open).
    mDatabaseProblem.clear();
    const QString path = QFileInfo(databasePath()).absoluteFilePath();
    const QString shownPath = shownPathOf(path);
    if (!QFileInfo::exists(path)) {
        mDatabaseProblem = QStringLiteral("Die Datenbank-Datei wurde nicht gefunden:\n%1\n\nDas Programm wird beendet.").arg(shownPath);
        return;
    }
    const db::FileCheck check = db::checkDatabaseFile(path);
    if (check.outcome != db::FileCheck::Outcome::Usable) {
        mDatabaseProblem = fileProblemMessage(shownPath, check);
        return;
    }

    QString error;
    mDB = db::Database::open(path, &error);
    mIsConnected = mDB != nullptr;
    if (!mDB) {
        mDatabaseProblem = fileProblemMessage(shownPath, {db::FileCheck::Outcome::NotADatabase, error});
        return;
    }
    // A write of the program's own never waits for its own background reads.
    mDB->setTransactionListener(db::readpause::aroundWrite);
}

db::RecordSetPtr App::fctGetDbVersion()
{
    auto stmt = mDB->prepare(QStringLiteral(
        "SELECT id, main, sub, num_val, txt_val_d, txt_val_i, date_val FROM a_ini WHERE id = 1"));
    if (!stmt)
        return nullptr;
    auto rs = stmt->select();
    if (!rs->isValid())
        return nullptr;
    return rs;
}

void App::Event_Open()
{
    mQuitRequested = false;
    mExitCode = 0;
    mWriteGate->open();
    fctOeffneDb();

    mLang = QStringLiteral("I");
    platform::useQtTranslations(lang::italian() ? QLocale::Italian : QLocale::German);
    gProgVersionTxt = QString::fromLatin1(kProgramVersion);
    gGesStatus.clear();
    gGesId.clear();
    gPrsId.clear();
    gPrsNr.clear();
    gGdGesuchType.clear();

    if (!mDB) {
        endWithMessage(mDatabaseProblem);
        return;
    }

    // Every message below comes after the transaction has ended: an open
    // message box must not keep a lock on the file.
    BeginTransaction();
    db::RecordSetPtr version = fctGetDbVersion();
    const bool versionLocked = !version && mDB->failedOnLock();
    EndTransaction();
    if (versionLocked) {
        refuseLockedFile(false);
        return;
    }
    if (!version || !version->hasRow()) {
        // A version that cannot be read at all may lie on a damaged page:
        // such a file is named as damaged.
        if (!version) {
            const db::FileCheck whole = db::WholeFileCheck().run(mDB->path());
            if (whole.outcome != db::FileCheck::Outcome::Usable) {
                refuseFileAtStartUp(whole);
                return;
            }
        }
        platform::messages().showMessage(QStringLiteral("Programmfehler:  Datenbank-Version nicht gefunden."));
        requestQuit(1);
        return;
    }

    const QString dbVersion = version->field(QStringLiteral("txt_val_d"));
    if (gProgVersionTxt < dbVersion) {
        refuseNewerFile(dbVersion);
        return;
    }
    if (gProgVersionTxt == dbVersion) {
        // Nothing written at start-up: the full check of the file runs
        // after the list window is shown, and every write waits for it.
        mWriteGate->checkLater(mDB->path());
        return;
    }

    // The start-up writes into the file: it is checked whole first.
    const db::FileCheck whole = db::WholeFileCheck().run(mDB->path());
    if (whole.outcome != db::FileCheck::Outcome::Usable) {
        refuseFileAtStartUp(whole);
        return;
    }
    upgradeDatabase();
}

void App::upgradeDatabase()
{
    // The upgrade steps and the version stamp are one transaction, which
    // takes the write lock at its begin and waits for another program's
    // lock as a save does. A step refused for an ordinary reason (its
    // column is there already) is undone alone and shown once the
    // transaction has ended; a lock or a fault of the file or the disk at
    // any statement, or at the commit, undoes the whole upgrade and ends
    // the program: it never runs on a file that is not up to date.
    TransactionGuard unit(mDB.get());
    if (!unit.isOpen()) {
        refuseUpgrade(unit.errorText());
        return;
    }
    // Read again under the write lock: another copy of the program may
    // have brought the file up to date meanwhile.
    db::RecordSetPtr version = fctGetDbVersion();
    if (!version || !version->hasRow()) {
        unit.rollback();
        refuseUpgrade(mDB->errorMessage());
        return;
    }
    const QString dbVersion = version->field(QStringLiteral("txt_val_d"));
    if (!(gProgVersionTxt > dbVersion)) {
        unit.rollback();
        if (gProgVersionTxt == dbVersion)
            mWriteGate->checkLater(mDB->path());
        else
            refuseNewerFile(dbVersion);
        return;
    }

    QStringList stepErrors;
    if (dbVersion < QLatin1String(kUpgradeThreshold)) {
        static const char *const steps[] = {
            "alter table a_betrieb add b_email text",
            "alter table a_gesuch add a_email text",
            "alter table a_gesuch add b_email text",
            "alter table a_personen add p_email text",
        };
        // Each step is a level of its own inside the upgrade's transaction:
        // a step that fails is undone alone, the others stay.
        for (const char *step : steps) {
            TransactionGuard stepUnit(mDB.get(), false, TransactionGuard::Nesting::InsideCaller);
            const bool began = stepUnit.isOpen();
            const bool ran = began && mDB->execute(QString::fromLatin1(step));
            if (ran && stepUnit.commit())
                continue;
            stepUnit.rollback(); // the connection keeps the error that called for it
            const QString error = mDB->errorMessage();
            // Only the statement itself may fail for an ordinary reason (its
            // column is there already), and only while the upgrade's
            // transaction is still open.
            if (began && !ran && !mDB->failedOnTheFile() && mDB->inTransaction()) {
                stepErrors << error;
                continue;
            }
            unit.rollback();
            refuseUpgrade(error);
            return;
        }
    }

    bool stamped = version->edit();
    version->setField(QStringLiteral("txt_val_d"), gProgVersionTxt);
    version->setIntegerField(QStringLiteral("num_val"),
                             platform::textToInteger(platform::replaceAll(gProgVersionTxt, ".", "")));
    stamped = stamped && version->update();
    version->close();
    if (!stamped) {
        const QString error = mDB->errorMessage();
        unit.rollback();
        refuseUpgrade(error);
        return;
    }
    if (!unit.commit()) {
        refuseUpgrade(unit.errorText());
        return;
    }
    for (const QString &error : std::as_const(stepErrors))
        showDBError(error);
}

void App::refuseNewerFile(const QString &dbVersion)
{
    platform::messages().showMessage(QStringLiteral("Programmversion ") + gProgVersionTxt
                                     + QStringLiteral(" stimmt  nicht mit DB-Version ") + dbVersion
                                     + QStringLiteral(" überein. Programm TALVO bitte aktualisieren."));
    requestQuit(1);
}

void App::refuseLockedFile(bool upgrading)
{
    const QString problem
        = QStringLiteral("Ein anderes Programm verwendet die Datenbank-Datei:\n%1\n\n").arg(shownPathOf(mDB->path()))
        + (upgrading ? QStringLiteral("Sie konnte nicht auf den Stand dieser Programmversion gebracht werden und "
                                      "bleibt unverändert. ")
                     : QString())
        + QStringLiteral("Bitte das andere Programm schliessen und TALVO neu starten.\n\nDas Programm wird beendet.");
    closeAndEndWithMessage(problem);
}

void App::refuseUpgrade(const QString &errorText)
{
    // Nothing was written: the upgrade's transaction has been undone.
    if (mDB->failedOnLock()) {
        refuseLockedFile(true);
        return;
    }
    const QString problem
        = QStringLiteral("Die Datenbank-Datei konnte nicht auf den Stand dieser Programmversion gebracht werden:\n"
                         "%1\n\n%2\n\nSie bleibt unverändert. Das Programm wird beendet.")
              .arg(shownPathOf(mDB->path()), errorText);
    closeAndEndWithMessage(problem);
}

void App::endWithMessage(const QString &problem)
{
    // Also on the console, for whoever starts the program from one.
    qWarning("%s", qPrintable(problem));
    platform::messages().showMessage(problem);
    requestQuit(1);
}

void App::closeAndEndWithMessage(const QString &problem)
{
    mDB.reset();
    mIsConnected = false;
    endWithMessage(problem);
}

void App::refuseFileAtStartUp(const db::FileCheck &verdict)
{
    mDatabaseProblem = fileProblemMessage(shownPathOf(mDB->path()), verdict);
    closeAndEndWithMessage(mDatabaseProblem);
}

void App::refuseFileAfterCheck(const db::FileCheck &verdict)
{
    mDatabaseProblem = fileProblemMessage(shownPathOf(mDB ? mDB->path() : databasePath()), verdict);
    endWithMessage(mDatabaseProblem);
}

// ---------------------------------------------------------------- helpers

bool App::mayWrite()
{
    const QString refused = writeRefusal();
    if (refused.isEmpty())
        return true;
    showDBError(refused);
    return false;
}

bool App::DBError()
{
    if (!mDB) {
        showDBError(QStringLiteral("keine Verbindung zur Datenbank"));
        return true;
    }
    if (mDB->error())
        showDBError(mDB->errorMessage());
    return mDB->error();
}

void App::showDBError(const QString &errorText)
{
    // A unit refused because the file was found damaged has nothing to
    // add to that message: the program is ending.
    if (mWriteGate->refusesWrites())
        return;
    platform::messages().showMessage(QStringLiteral("Datenbankfehler:") + errorText);
}

bool App::CheckForError()
{
    if (!mDB) {
        platform::messages().showMessage(QStringLiteral("Database error: no database connection"));
        return true;
    }
    if (mDB->error())
        platform::messages().showMessage(QStringLiteral("Database error: ") + mDB->errorMessage());
    return mDB->error();
}

void App::BeginTransaction()
{
    if (mDB)
        mDB->beginTransaction();
}

void App::EndTransaction()
{
    if (!mDB)
        return;
    // With no transaction open the commit fails and changes nothing; only
    // the connection's error tells of it, as after any failed operation.
    const bool open = mDB->inTransaction();
    // A commit of an open transaction that fails (another program still
    // reading the file after the wait) is undone and said: nothing after it
    // may run inside a transaction that nobody will commit.
    if (!mDB->commit() && open) {
        mDB->rollbackKeepingError();
        showDBError(mDB->errorMessage());
    }
}

bool App::BeginWriteUnit()
{
    if (!mDB) {
        DBError();
        return false;
    }
    if (mDB->inTransaction()) {
        showDBError(TransactionGuard::foreignTransactionText());
        return false;
    }
    if (!mDB->beginTransaction(true)) {
        DBError();
        return false;
    }
    return true;
}

void App::CancelTransaction()
{
    if (mDB)
        mDB->rollback();
}

bool App::FinishTransaction(bool succeeded)
{
    if (!mDB) {
        DBError();
        return false;
    }
    if (!mDB->error() && succeeded && mDB->commit())
        return true;
    // Undone before anything is shown: an open message box must not keep
    // the transaction, and with it a lock on the file, open.
    mDB->rollbackKeepingError();
    if (mDB->error())
        showDBError(mDB->errorMessage());
    return false;
}

namespace {

db::RecordSetPtr selectById(db::Database *database, const QString &sql, const QString &id)
{
    if (!database)
        return db::RecordSet::failed(nullptr);
    auto stmt = database->prepare(sql);
    if (!stmt)
        return db::RecordSet::failed(database);
    stmt->bind(1, id);
    return stmt->select();
}

} // namespace

db::RecordSetPtr App::GetGesuchById(const QString &gesId)
{
    return selectById(mDB.get(),
                      QStringLiteral(
                          "SELECT ges_id, a_art, a_name, a_vname, a_geb_datum, a_dauer_von, a_dauer_bis, a_bewtyp, "
                          "a_bew_andere, a_konfession, a_sex, a_zstand, a_vorstrafe, a_zar_zemis, a_adresse, a_plz_ort, "
                          "a_staat,a_einreise_dat, a_biometrie, a_gebland, a_gebort, a_kkasse,a_name_m, a_vname_m, "
                          "a_name_v, a_vname_v,a_visum, b_name, b_person, b_adresse, b_plz_ort, "
                          "b_tel,b_bish_taeatigkeit, b_stellenantritt_b1, b_taeatigkeit, b_lohn,b_wochen_h, "
                          "b_dauer_unb, b_lohn_h_mt, b_stelle_j_s, f_auf_adresse1, f_auf_adresse2, f_alle_kinder, "
                          "a_email, b_email FROM a_gesuch WHERE ")
                          + keymatch::condition(QStringLiteral("ges_id")),
                      gesId);
}

db::RecordSetPtr App::GetPersonById(const QString &prsId)
{
    return selectById(mDB.get(),
                      QStringLiteral(
                          "SELECT prs_id,prs_nr,ges_id,p_name,p_vname,p_geb_datum,p_gebort,p_gebland,p_konfession,"
                          "p_sex,p_zstand,p_vorstrafe,p_name_m,p_vname_m,p_name_v,p_vname_v,p_staat,p_visum,p_pass_id,"
                          "p_einreise,p_einreise_dat,p_verhaeltnis,p_verhaeltnis_anders,p_pass_id_dat, p_email FROM "
                          "a_personen WHERE ")
                          + keymatch::condition(QStringLiteral("prs_id")),
                      prsId);
}

qint64 App::drawNewId(IdCounter counter)
{
    if (!mDB) {
        DBError();
        return 0;
    }
    // A level of its own inside a caller's transaction; alone, it takes the
    // write lock at its begin.
    TransactionGuard unit(mDB.get(), true, TransactionGuard::Nesting::InsideCaller);
    if (!unit.isOpen()) {
        showDBError(unit.errorText());
        return 0;
    }
    QString error;
    const qint64 newId = drawCounterId(*mDB, counter, &error);
    if (newId == 0) {
        unit.rollback();
        showDBError(error);
        return 0;
    }
    if (!unit.commit()) {
        showDBError(unit.errorText());
        return 0;
    }
    return newId;
}

qint64 App::GetNewGesId()
{
    if (!mayWrite())
        return 0;
    return drawNewId(IdCounter::Application);
}

qint64 App::GetNewPersId()
{
    if (!mayWrite())
        return 0;
    return drawNewId(IdCounter::Person);
}

bool App::deleteWhere(const QString &sql, const QVariantList &params)
{
    if (!mayWrite())
        return false;
    if (!BeginWriteUnit())
        return false;
    mDB->execute(sql, params);
    return FinishTransaction(true);
}

bool App::fctDeleteGesuch(const QString &gesId)
{
    return deleteWhere(QStringLiteral("DELETE FROM a_gesuch WHERE ") + keymatch::condition(QStringLiteral("ges_id")),
                       {gesId});
}

bool App::fctDeleteGesPersonen(const QString &gesId)
{
    return deleteWhere(familymembers::deleteStatement(), {gesId});
}

bool App::fctDeleteBetrieb()
{
    return deleteWhere(QStringLiteral("DELETE FROM a_betrieb"), {});
}

db::RecordSetPtr App::fctGetBetrieb()
{
    if (!mDB)
        return db::RecordSet::failed(nullptr);
    auto stmt = mDB->prepare(QStringLiteral("SELECT b_nr, b_name, b_vperson, b_adresse, b_plz_ort, b_tel, b_email FROM a_betrieb"));
    if (!stmt)
        return db::RecordSet::failed(mDB.get());
    return stmt->select();
}

// ---------------------------------------------------------------- code tables

QString App::fctGetSexLongTxt(const QString &code) const { return codes::longText(codes::Table::Sex, code, mLang); }
QString App::fctGetSexShortTxt(const QString &text) const { return codes::shortText(codes::Table::Sex, text, mLang); }
QString App::fctGetKonfessionLongTxt(const QString &code) const { return codes::longText(codes::Table::Konfession, code, mLang); }
QString App::fctGetKonfessionShortTxt(const QString &text) const { return codes::shortText(codes::Table::Konfession, text, mLang); }
QString App::fctGetZivilstandLongTxt(const QString &code) const { return codes::longText(codes::Table::Zivilstand, code, mLang); }
QString App::fctGetZivilstandShortTxt(const QString &text) const { return codes::shortText(codes::Table::Zivilstand, text, mLang); }
QString App::fctGetVerhaeltnisLongTxt(const QString &code) const { return codes::longText(codes::Table::Verhaeltnis, code, mLang); }
QString App::fctGetVerhaeltnisShortTxt(const QString &text) const { return codes::shortText(codes::Table::Verhaeltnis, text, mLang); }
QString App::fctGetBewTypeLongTxt(const QString &code) const { return codes::longText(codes::Table::BewType, code, mLang); }
QString App::fctGetBewTypeShortTxt(const QString &text) const { return codes::shortText(codes::Table::BewType, text, mLang); }

// ---------------------------------------------------------------- printing

void App::print(PrintForm form, const QString &gesId)
{
    if (mFormPrinter)
        mFormPrinter->printForm(form, gesId);
}

void App::fctPrintFormType(const QString &formType, bool italian, const QString &gesId)
{
    if (formType == QLatin1String("A1"))
        italian ? fctPrint_I_A1(gesId) : fctPrint_D_A1(gesId);
    else if (formType == QLatin1String("A2"))
        italian ? fctPrint_I_A2(gesId) : fctPrint_D_A2(gesId);
    else if (formType == QLatin1String("B1"))
        italian ? fctPrint_I_B1(gesId) : fctPrint_D_B1(gesId);
    else if (formType == QLatin1String("B2"))
        italian ? fctPrint_I_B2(gesId) : fctPrint_D_B2(gesId);
}

void App::fctPrint_D_A1(const QString &gesId) { print(PrintForm::D_A1, gesId); }
void App::fctPrint_I_A1(const QString &gesId) { print(PrintForm::I_A1, gesId); }
void App::fctPrint_D_B1(const QString &gesId) { print(PrintForm::D_B1, gesId); }
void App::fctPrint_I_B1(const QString &gesId) { print(PrintForm::I_B1, gesId); }
void App::fctPrint_I_A1_old(const QString &gesId) { print(PrintForm::I_A1_old, gesId); }
void App::fctPrint_I_B1_old(const QString &gesId) { print(PrintForm::I_B1_old, gesId); }
void App::fctPrint_D_A2(const QString &gesId) { print(PrintForm::D_A2, gesId); }
void App::fctPrint_D_B2(const QString &gesId) { print(PrintForm::D_B2, gesId); }
void App::fctPrint_I_A2(const QString &gesId) { print(PrintForm::I_A2, gesId); }
void App::fctPrint_I_B2(const QString &gesId) { print(PrintForm::I_B2, gesId); }
void App::fctPrint_I_A2_old(const QString &gesId) { print(PrintForm::I_A2_old, gesId); }
void App::fctPrint_I_B2_old(const QString &gesId) { print(PrintForm::I_B2_old, gesId); }

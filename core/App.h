#pragma once

// The application object: owns the database connection and the values that
// the windows share, and offers the database helpers, the code tables, the
// version check and the print methods.

#include "ApplicationStore.h"
#include "FormPrinter.h"
#include "db/Database.h"

#include <QApplication>
#include <QPointer>

#include <memory>

class MainMenuBar;
class WriteGate;
namespace db {
struct FileCheck;
}

class App : public QApplication {
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // Shared values, read and written directly by the windows.
    std::unique_ptr<db::Database> mDB;
    bool mIsConnected = false;
    QString mLang;
    QString gGdGesuchType;
    QString gGesId;
    QString gPrsId;
    QString gPrsNr;
    QString gGesStatus;
    QString gNewestVersionTxt;
    QString gProgVersionTxt;
    qint64 Untitled = 0;

    // Start-up: opens the database and checks its version.
    void Event_Open();
    void fctOeffneDb();
    db::RecordSetPtr fctGetDbVersion();

    // Database helpers.
    bool DBError();
    // Shows "Datenbankfehler:" followed directly by the error text.
    void showDBError(const QString &errorText);
    bool CheckForError();
    // Asks the file's write gate before a unit of work that writes: false,
    // with the reason shown as a database error, while writes may not go
    // on (nothing is shown once the file was found damaged: the program is
    // ending with its own message).
    bool mayWrite();
    void BeginTransaction();
    // Commits; a commit that fails is rolled back and shown. With no
    // transaction open it fails silently: the connection's error says so.
    void EndTransaction();
    // Begins the transaction of a unit of work that writes, taking the write
    // lock at once. Refuses, with the reason shown as a database error, when
    // a transaction is open already (it is not the unit's own) or the begin
    // fails.
    bool BeginWriteUnit();
    void CancelTransaction();
    // Ends the transaction of a unit of work: commits when the work succeeded
    // and the connection reports no error, else (or when the commit fails)
    // rolls back. Errors are shown after the roll back; returns whether the
    // work is stored.
    bool FinishTransaction(bool succeeded);
    db::RecordSetPtr GetGesuchById(const QString &gesId);
    db::RecordSetPtr GetPersonById(const QString &prsId);
    qint64 GetNewGesId();
    qint64 GetNewPersId();
    bool fctDeleteGesuch(const QString &gesId);
    bool fctDeleteGesPersonen(const QString &gesId);
    bool fctDeleteBetrieb();
    db::RecordSetPtr fctGetBetrieb();

    // Code tables in the current language.
    QString fctGetSexLongTxt(const QString &code) const;
    QString fctGetSexShortTxt(const QString &text) const;
    QString fctGetKonfessionLongTxt(const QString &code) const;
    QString fctGetKonfessionShortTxt(const QString &text) const;
    QString fctGetZivilstandLongTxt(const QString &code) const;
    QString fctGetZivilstandShortTxt(const QString &text) const;
    QString fctGetVerhaeltnisLongTxt(const QString &code) const;
    QString fctGetVerhaeltnisShortTxt(const QString &text) const;
    QString fctGetBewTypeLongTxt(const QString &code) const;
    QString fctGetBewTypeShortTxt(const QString &text) const;

    // Print methods; each prints the stored application with that id.
    void fctPrint_D_A1(const QString &gesId);
    void fctPrint_I_A1(const QString &gesId);
    void fctPrint_D_B1(const QString &gesId);
    void fctPrint_I_B1(const QString &gesId);
    void fctPrint_I_A1_old(const QString &gesId);
    void fctPrint_I_B1_old(const QString &gesId);
    void fctPrint_D_A2(const QString &gesId);
    void fctPrint_D_B2(const QString &gesId);
    void fctPrint_I_A2(const QString &gesId);
    void fctPrint_I_B2(const QString &gesId);
    void fctPrint_I_A2_old(const QString &gesId);
    void fctPrint_I_B2_old(const QString &gesId);
    // The current edition's print method of a form type ("A1", "A2", "B1",
    // "B2") in German or Italian; any other type prints nothing.
    void fctPrintFormType(const QString &formType, bool italian, const QString &gesId);
    void setFormPrinter(FormPrinter *printer) { mFormPrinter = printer; }
    FormPrinter *formPrinter() const { return mFormPrinter; }

    // The application's menu bar (the one MainMenuBar instance).
    void setMainMenuBar(MainMenuBar *menuBar);
    MainMenuBar *mainMenuBar() const;

    // Start-up asks to quit before the event loop runs, where quit() has no
    // effect; main() looks here and ends the program itself.
    bool quitRequested() const { return mQuitRequested; }
    void requestQuit(int exitCode = 0);
    int requestedExitCode() const { return mExitCode; }

    // Where the database file is looked for; the program's folder unless a
    // test names another file.
    QString databasePath() const;
    void setDatabasePath(const QString &path) { mDatabasePathOverride = path; }

    static const char *const kProgramVersion;
    static const char *const kDatabaseFileName;

private:
    qint64 drawNewId(IdCounter counter);
    bool deleteWhere(const QString &sql, const QVariantList &params);
    void print(PrintForm form, const QString &gesId);

    FormPrinter *mFormPrinter = nullptr;
    QPointer<MainMenuBar> mMenuBar;
    QString mDatabasePathOverride;
    QString mDatabaseProblem; // what fctOeffneDb found wrong with the file, for the user
    bool mQuitRequested = false;
    int mExitCode = 0;

    // A file the program cannot work with: the user is told, the program
    // ends. Found at start-up, the connection goes with it; found by the
    // check after the list window is up, the write gate keeps it unwritten.
    void endWithMessage(const QString &problem);
    // The same at start-up, with the connection closed first.
    void closeAndEndWithMessage(const QString &problem);
    // Brings an older file up to date, or ends the program with the file
    // unchanged.
    void upgradeDatabase();
    void refuseUpgrade(const QString &errorText);
    void refuseLockedFile(bool upgrading);
    void refuseNewerFile(const QString &dbVersion);
    void refuseFileAtStartUp(const db::FileCheck &verdict);
    void refuseFileAfterCheck(const db::FileCheck &verdict);
    std::unique_ptr<WriteGate> mWriteGate;
};

// The one application object.
App *AppInstance();

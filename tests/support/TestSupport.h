#pragma once

// Helpers shared by the tests: databases made from the schema file, and
// stand-ins for the dialogs and the browser that record what they were asked
// and give prepared answers.

#include "core/App.h"
#include "core/FormPrinter.h"
#include "platform/Browser.h"
#include "platform/Messages.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace testing {

// The installed schema as a string.
QString schemaSql();

// How a database declares its ids (ges_id, prs_id): as the schema does
// (INTEGER), or as a file from elsewhere may: as text, as NUMERIC, as REAL
// (the application ids only), or with no type at all, where nothing
// converts a stored key.
enum class Keys { AsNumbers, AsText, AsNumeric, AsReal, Undeclared };

// How a file from elsewhere wrote its keys: as the text "12", the whole
// number 12 or the real 12.0 (each then converted by the column's type).
enum class StoredKeys { AsText, AsIntegers, AsReals };

// The declared type of the ids of a database made with these keys, as
// SQL ("" for none).
QString declaredType(Keys keys);
// The SQL literal of the key `id` written in that form: '12', 12 or 12.0.
QString keyLiteral(StoredKeys stored, const char *id);
// The SQL expression that turns the keys of `column` into that form.
QString keysConverted(StoredKeys stored, const QString &column);
// The storage class ("integer", "real" or "text") a key written in the
// form `stored` has in a column declared as `keys` declares.
QString storageClass(Keys keys, StoredKeys stored);
// The columns "keys" (a Keys, as int) and "storedKeys" (a StoredKeys, as
// int: how the member keys were written) of a data table, with a row for
// each declared type and each way of writing the keys. A real written into
// a TEXT column is stored as the text "12.0", a key of its own, so that row
// is left out.
void addKeyTypeRows();

// A temporary folder with a fresh database made from the schema file.
class TempDatabase {
public:
    explicit TempDatabase(Keys keys = Keys::AsNumbers);
    // Made from `schema`, a file as another tool may have made it.
    explicit TempDatabase(const QString &schema);
    QString path() const { return mPath; }
    QString folder() const { return mDir.path(); }
    bool isValid() const { return mValid; }
    // Runs SQL on the file through a connection of its own.
    bool exec(const QString &sql) const;
    QString queryText(const QString &sql) const; // first column of the first row
    // Every row of a selection as its cells joined by '|' (NULL as "NULL");
    // one line "error: " and the message when it fails.
    QStringList rows(const QString &sql) const;

private:
    static QString schemaFor(Keys keys);

    QTemporaryDir mDir;
    QString mPath;
    bool mValid = false;
};

// First column of the first row of a selection on an open connection,
// "error: " and the message when it fails.
QString queryText(db::Database &database, const QString &sql, const QVariantList &params = {});

// The rows of each selection as lines of cells joined by '|', each selection
// ended by a line "--"; "unreadable: " and the message when one fails.
QString rowsText(db::Database &database, const QList<const char *> &queries);

// The a_gesuch columns of a family application named `name`, as the family
// window hands them over (a_art "A2" first when it inserts).
ColumnValues familyRow(const QString &name, bool insert);

// What a unit of work that writes says when a transaction it did not open
// is open, word for word (shown after "Datenbankfehler:").
inline const QString kForeignTransactionWords = QStringLiteral(
    "Eine Transaktion, die nicht zu diesem Schritt gehört, ist noch offen; es wurde nichts gespeichert.");

// Opens the file as the program does at start-up (version check included),
// with the answers of `messages` for any message shown. Drops any connection
// the application object had before.
void startWith(App &app, const QString &databasePath);

struct Question {
    QString title;
    QString text;
    platform::DialogIcon icon;
};

class RecordingMessages : public platform::MessageService {
public:
    RecordingMessages();  // installs itself
    ~RecordingMessages() override; // brings back the Qt dialogs

    QStringList shown;            // texts of the plain message boxes
    QList<Question> questions;    // Yes/No questions and button dialogs
    QList<bool> yesNoAnswers;     // next answers; Yes when empty
    QList<int> buttonAnswers;     // next button indexes; -1 when empty

    void showMessage(const QString &text) override;
    bool askYesNo(const QString &title, const QString &text, platform::DialogIcon icon) override;
    int askWithButtons(const QString &message, const QString &explanation, platform::DialogIcon icon,
                       const QStringList &captions) override;
    QList<QStringList> buttonCaptions;
    QStringList explanations;
};

class RecordingBrowser : public platform::BrowserOpener {
public:
    RecordingBrowser();
    ~RecordingBrowser() override;
    QList<QUrl> opened;
    bool opens = true; // false: a system where no browser starts
    bool openUrl(const QUrl &url) override;
};

// Records the print methods' requests instead of printing.
class RecordingPrinter : public FormPrinter {
public:
    RecordingPrinter() { AppInstance()->setFormPrinter(this); }
    ~RecordingPrinter() override { AppInstance()->setFormPrinter(nullptr); }
    QList<QPair<PrintForm, QString>> printed;
    void printForm(PrintForm form, const QString &gesId) override { printed.append({form, gesId}); }
};

} // namespace testing

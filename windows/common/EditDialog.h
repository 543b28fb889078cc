#pragma once

// The edit windows' way of closing: every close request (the close box,
// close(), reject()) asks the window's Event_CancelClose once, which can keep
// the window open; Escape does nothing, as an edit window has no cancel
// button; their frame; their Delete question; and their Print.

#include <QDialog>
#include <QRgb>

#include <functional>

class QCloseEvent;
struct SaveResult;
class QKeyEvent;
class QLabel;

namespace toolkit {

class EditDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Asked before every close; true keeps the window open.
    virtual bool Event_CancelClose(bool appQuitting) = 0;

    // Whether the window holds changes not saved yet (the changed flag).
    bool hasUnsavedChanges() const { return mGdEdit; }

    // Text colour of a label as 0xRRGGBB: the mandatory-field marking sets
    // 0xFF0000 for an empty mandatory field and 0x000000 otherwise.
    static QRgb labelColour(const QLabel *label);

signals:
    // Raised just before a bound handler runs, with the handler's name and
    // the control that raised the event; shows the wiring to tests.
    void handlerCalled(const QString &handler, QWidget *control);

public slots:
    // A close by the program or the window system: goes through the same
    // question as the close box.
    void reject() override;

protected:
    // The frame of an edit window: its name and title, a title bar with
    // close and minimise boxes but no maximise box, a fixed content size,
    // and modality within the window that opens it.
    void applyFrame(const QString &name, const QString &title, const QSize &size);

    // The trace for WindowBuilder::bind: raises handlerCalled before each
    // bound handler.
    std::function<void(const char *handler, QWidget *control)> handlerTrace();

    void closeEvent(QCloseEvent *event) override;
    // Escape is swallowed, so that no key press can throw typed work away;
    // Return and the other keys work as in any dialog.
    void keyPressEvent(QKeyEvent *event) override;

    // The edit windows' answer to a close with unsaved changes: asks whether
    // to save them; Yes keeps the window open (true) so that the user can
    // save, No discards them, clearing gGesStatus and the changed flag
    // (false). With nothing changed there is no question.
    bool keepOpenForUnsaved();

    // Tells the user why a save stored nothing: "Datenbankfehler:" with the
    // database's text, or, when the application gesId was deleted meanwhile,
    // that it is no longer stored, in the window's language.
    void reportSaveFailure(const SaveResult &saved, const QString &gesId);

    // Asks whether to delete the application and, on Yes, deletes it with
    // its family members in one unit of work. True when it is gone (an
    // application never stored has nothing to delete); false when the user
    // said No, or the database refused and "Datenbankfehler:" has been shown
    // with nothing deleted.
    bool askAndDeleteApplication(const QString &gesId);

    // askAndDeleteApplication, and when the application is gone the window
    // closes without asking about unsaved changes; otherwise it stays as it
    // was.
    void deleteAndClose(const QString &gesId);

    // A window whose load failed goes without showing: the list window shows
    // it after the load, so the close is queued and comes at once.
    void closeAfterFailedLoad();

    // Prints the stored application with that id on the form of the current
    // form type (gGdGesuchType) in the program's language; an empty id (an
    // application never stored) prints nothing.
    void printApplication(const QString &gesId);

    // The changed flag: set by every edit of a field, cleared by a save.
    bool mGdEdit = false;

private:
    // Set while a close that Event_CancelClose allowed goes on, so that the
    // steps of one close ask only once.
    bool mCloseAllowed = false;
};

} // namespace toolkit

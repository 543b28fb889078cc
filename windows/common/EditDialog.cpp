/*
 * Shared behaviour of the edit windows: whether a close goes through, and the questions, messages,
 * deletion and printing around it. A close arrives in closeEvent or reject, and either asks
 * Event_CancelClose unless mCloseAllowed shows that this close has been answered already. The
 * changed flag mGdEdit decides whether keepOpenForUnsaved has anything to ask, so the paths that
 * must close without that question clear it first.
 */
#include "EditDialog.h"

#include "core/App.h"
#include "core/ApplicationStore.h"
#include "core/Language.h"
#include "platform/Messages.h"

#include "FieldRules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QScopedValueRollback>

namespace toolkit {

void EditDialog::applyFrame(const QString &name, const QString &title, const QSize &size)
{
    setObjectName(name);
    setWindowTitle(title);
    // CustomizeWindowHint switches off the default title bar hints, so only the boxes listed here
    // appear.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(size);
    setSizeGripEnabled(false);
    // exec() keeps this modality.
    setWindowModality(Qt::WindowModal);
}

std::function<void(const char *, QWidget *)> EditDialog::handlerTrace()
{
    // The function holds a bare pointer to this window and must not be called after the window is
    // destroyed.
    return [this](const char *handler, QWidget *control) { emit handlerCalled(QString::fromLatin1(handler), control); };
}

QRgb EditDialog::labelColour(const QLabel *label)
{
    // The qualification is needed: an unqualified call would find this member first and recurse
    // without end.
    return toolkit::labelColour(label);
}

void EditDialog::closeEvent(QCloseEvent *event)
{
    if (!mCloseAllowed && Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    // QDialog::closeEvent calls the virtual reject() on a visible dialog; with the flag set, that
    // call passes without a second question. The guard restores the flag afterwards, so a later
    // close asks again.
    QScopedValueRollback<bool> allowed(mCloseAllowed, true);
    QDialog::closeEvent(event);
}

void EditDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void EditDialog::reject()
{
    if (!mCloseAllowed && Event_CancelClose(false))
        return;
    QScopedValueRollback<bool> allowed(mCloseAllowed, true);
    QDialog::reject();
}

bool EditDialog::keepOpenForUnsaved()
{
    if (!mGdEdit)
        return false;
    // German only for "D", as the Delete question.
    const QString question = lang::pick(QStringLiteral("Es hat noch ungespeicherte Daten. Wollen Sie diese noch speichern?"),
                                        QStringLiteral("Ci sono dati nin memorizzati. Vuole memorizzarli?"),
                                        lang::Fallback::Italian);
    if (platform::messages().askYesNo(QString(), question, platform::DialogIcon::Question))
        return true;
    AppInstance()->gGesStatus.clear();
    // With the flag down, a further call within the same close returns false at once.
    mGdEdit = false;
    return false;
}

void EditDialog::reportSaveFailure(const SaveResult &saved, const QString &gesId)
{
    if (!saved.applicationGone) {
        AppInstance()->showDBError(saved.errorText);
        return;
    }
    platform::messages().showMessage(lang::pick(QStringLiteral("Das Gesuch %1 ist nicht mehr gespeichert."),
                                                QStringLiteral("La domanda %1 non è più registrata."))
                                         .arg(gesId));
}

bool EditDialog::askAndDeleteApplication(const QString &gesId)
{
    // German only for "D", as the edit windows' other question.
    const QString question = lang::pick(QStringLiteral("Wollen Sie das Gesuch wirklich löschen?"),
                                        QStringLiteral("Vuole veramente cancellare questa registrazione?"),
                                        lang::Fallback::Italian);
    if (!platform::messages().askYesNo(QString(), question, platform::DialogIcon::Question))
        return false;
    // Nothing is stored under an empty id, so Yes alone counts as success and deleteAndClose goes
    // on to close.
    if (gesId.isEmpty())
        return true;
    App *application = AppInstance();
    const SaveResult deleted = ApplicationStore(application->mDB.get()).deleteApplication(gesId);
    if (!deleted)
        application->showDBError(deleted.errorText);
    return deleted.ok;
}

void EditDialog::deleteAndClose(const QString &gesId)
{
    if (!askAndDeleteApplication(gesId))
        return;
    AppInstance()->gGesId.clear();
    // Must come before close(), which still asks Event_CancelClose.
    mGdEdit = false;
    close();
}

void EditDialog::closeAfterFailedLoad()
{
    mGdEdit = false;
    // Calling QDialog::done directly bypasses the question in reject(). With this as context, the
    // queued call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { QDialog::done(QDialog::Rejected); }, Qt::QueuedConnection);
}

void EditDialog::printApplication(const QString &gesId)
{
    if (gesId.isEmpty())
        return;
    App *application = AppInstance();
    application->fctPrintFormType(application->gGdGesuchType, lang::italian(), gesId);
}

} // namespace toolkit

#include "EditDialog.h"

#include <QCloseEvent>
#include <QScopedValueRollback>

namespace toolkit {

void EditDialog::applyFrame(const QString &name, const QString &title, const QSize &size)
{
    setObjectName(name);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(size);
    setSizeGripEnabled(false);
    // exec() keeps this modality.
    setWindowModality(Qt::WindowModal);
}

void EditDialog::closeEvent(QCloseEvent *event)
{
    if (!mCloseAllowed && Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    QScopedValueRollback<bool> allowed(mCloseAllowed, true);
    QDialog::closeEvent(event);
}

void EditDialog::reject()
{
    if (!mCloseAllowed && Event_CancelClose(false))
        return;
    QScopedValueRollback<bool> allowed(mCloseAllowed, true);
    QDialog::reject();
}

} // namespace toolkit

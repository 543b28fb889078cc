#include "EditDialog.h"

#include <QCloseEvent>
#include <QScopedValueRollback>

namespace toolkit {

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

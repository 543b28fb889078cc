/*
 * One process-wide runner, created empty on first use, decides how each dialog passed in is run.
 */
#include "ModalDialogs.h"

#include <QDialog>

namespace modal {

namespace {

Runner &runner()
{
    static Runner r;
    return r;
}

} // namespace

int runModal(QDialog &dialog)
{
    if (runner())
        return runner()(dialog);
    return dialog.exec();
}

void setRunner(Runner r)
{
    runner() = std::move(r);
}

} // namespace modal

#pragma once

// Every modal window the list window opens (the form-type dialog, the edit
// windows) is shown through runModal, so tests can answer it without a
// blocking event loop.

#include <functional>

class QDialog;

namespace modal {

using Runner = std::function<int(QDialog &)>;

// Shows the dialog modally and returns its result code once it has closed.
int runModal(QDialog &dialog);

// Replaces the way dialogs are run; an empty runner brings back exec().
void setRunner(Runner runner);

} // namespace modal

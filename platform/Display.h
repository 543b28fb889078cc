#pragma once

// Whether there is a graphical display to show the windows on. Where Qt finds
// none it ends the program with an abort and an advice to reinstall; the
// program's entry asks first and says plainly what is missing.

#include <QProcessEnvironment>
#include <QStringList>

namespace platform {

// True on an X11 or Wayland system where neither DISPLAY nor WAYLAND_DISPLAY
// is set and no Qt platform is chosen (QT_QPA_PLATFORM, the -platform
// argument): Qt would find no display there. Always false on Windows and
// macOS.
bool lacksDisplay(const QStringList &arguments, const QProcessEnvironment &environment);
// The same for this process, before the application object exists.
bool lacksDisplay(int argc, char **argv);

// What the program writes to the console then.
QString noDisplayMessage();

} // namespace platform

#pragma once

// Whether there is a graphical display to show the windows on. Where Qt finds
// none, or cannot open the one it is given, it ends the program with an abort
// and an advice to reinstall; the program's entry asks first and says plainly
// what is missing.

#include <QProcessEnvironment>
#include <QStringList>

#include <memory>

namespace platform {

// True on an X11 or Wayland system where neither DISPLAY nor WAYLAND_DISPLAY
// is set and no Qt platform is chosen (QT_QPA_PLATFORM, the -platform
// argument): Qt would find no display there. Always false on Windows and
// macOS.
bool lacksDisplay(const QStringList &arguments, const QProcessEnvironment &environment);

// What the program writes to the console then.
QString noDisplayMessage();

// How the windows get onto a screen. With no platform chosen, each display
// that is set is opened once before Qt tries, Wayland first as Qt does: an
// X display nobody serves or that refuses the program, a Wayland socket that
// is missing or nobody serves, would end Qt with an abort.
struct DisplayChoice {
    // What the program writes before it ends; empty where a display opens.
    QString failure;
    // The Qt platform to start on; empty for Qt's own choice. Only "xcb",
    // where WAYLAND_DISPLAY names a socket nobody serves but the X display
    // opens, so that Qt does not try the dead socket first.
    QString platform;
    // The X display as the check opened it, to be closed once Qt has its
    // own connection: an X server that loses its last client resets itself
    // (Xvfb, xvfb-run), and Qt would wait for that.
    std::shared_ptr<void> openDisplay;
};
DisplayChoice chooseDisplay(const QStringList &arguments, const QProcessEnvironment &environment);
// The same for this process, before the application object exists.
DisplayChoice chooseDisplay(int argc, char **argv);

// The socket a Wayland client connects to for WAYLAND_DISPLAY: the name
// itself where it is a path, else the name in XDG_RUNTIME_DIR; empty where
// that is not set.
QString waylandSocketPath(const QProcessEnvironment &environment);

// Whether something accepts a connection on that socket. False on systems
// without Wayland.
bool waylandSocketAnswers(const QString &path);
// The X display of that name (as DISPLAY names it), opened; closed when the
// last copy goes. Null where it does not open, and on systems without X11.
std::shared_ptr<void> openXDisplay(const QString &name);

} // namespace platform

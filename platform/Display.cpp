/*
 * Decides whether a graphical display can be reached by opening the ones the environment names.
 * chooseDisplay() first rules out an environment that names none, then leaves an explicitly chosen
 * platform alone, then tries the Wayland socket and after it the X display. The first that opens
 * ends the search; those that failed are collected for the message. Outside X11 and Wayland
 * systems nothing is probed and the choice stays empty.
 */
#include "Display.h"

#include <QDir>
#include <QFile>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
#define TALVO_X11_OR_WAYLAND
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif
#ifdef TALVO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

#ifdef TALVO_X11_OR_WAYLAND
namespace {

bool platformChosen(const QStringList &arguments, const QProcessEnvironment &environment)
{
    return !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()
        || arguments.contains(QLatin1String("-platform")) || arguments.contains(QLatin1String("--platform"));
}

// Needs one or two entries: the first is read unconditionally, the second whenever the count is
// not one.
QString cannotOpenMessage(const QStringList &displays)
{
    const QString text = displays.size() == 1
        ? QStringLiteral("TALVO kann die grafische Anzeige %1 nicht öffnen. ").arg(displays[0])
        : QStringLiteral("TALVO kann weder die grafische Anzeige %1 noch %2 öffnen. ").arg(displays[0], displays[1]);
    return text + QStringLiteral("Bitte das Programm in einer grafischen Sitzung starten.");
}

} // namespace
#endif

bool lacksDisplay(const QStringList &arguments, const QProcessEnvironment &environment)
{
#ifdef TALVO_X11_OR_WAYLAND
    if (platformChosen(arguments, environment))
        return false;
    return environment.value(QStringLiteral("DISPLAY")).isEmpty()
        && environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
#else
    Q_UNUSED(arguments);
    Q_UNUSED(environment);
    return false;
#endif
}

QString noDisplayMessage()
{
    return QStringLiteral("TALVO braucht eine grafische Anzeige und hat keine gefunden "
                          "(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt). "
                          "Bitte das Programm in einer grafischen Sitzung starten.");
}

DisplayChoice chooseDisplay(const QStringList &arguments, const QProcessEnvironment &environment)
{
    if (lacksDisplay(arguments, environment))
        return {noDisplayMessage(), QString(), nullptr};
#ifdef TALVO_X11_OR_WAYLAND
    // lacksDisplay() also answers false for a chosen platform, so the question is asked again
    // here; such a platform is left to Qt without a probe.
    if (platformChosen(arguments, environment))
        return {};
    const QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    const QString x = environment.value(QStringLiteral("DISPLAY"));
    QStringList tried;
    if (!wayland.isEmpty()) {
        if (waylandSocketAnswers(waylandSocketPath(environment)))
            return {};
        tried.append(QStringLiteral("»%1« (WAYLAND_DISPLAY)").arg(wayland));
    }
    if (!x.isEmpty()) {
        // With a dead WAYLAND_DISPLAY=wayland-0 and a working DISPLAY=:0 the platform becomes
        // "xcb"; with DISPLAY=:0 alone it stays empty.
        if (std::shared_ptr<void> display = openXDisplay(x))
            return {QString(), wayland.isEmpty() ? QString() : QStringLiteral("xcb"), display};
        tried.append(QStringLiteral("»%1« (DISPLAY)").arg(x));
    }
    // At least one of the two variables is set by now, so tried holds one or two entries.
    return {cannotOpenMessage(tried), QString(), nullptr};
#else
    return {};
#endif
}

DisplayChoice chooseDisplay(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return chooseDisplay(arguments, QProcessEnvironment::systemEnvironment());
}

QString waylandSocketPath(const QProcessEnvironment &environment)
{
    const QString name = environment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    if (name.startsWith(QLatin1Char('/')))
        return name;
    const QString folder = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (folder.isEmpty())
        return QString();
    // For example, wayland-1 in /run/user/1000 gives /run/user/1000/wayland-1.
    return QDir(folder).filePath(name);
}

bool waylandSocketAnswers(const QString &path)
{
#ifdef TALVO_X11_OR_WAYLAND
    const QByteArray file = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // One byte of sun_path stays free for the terminating zero, which the zeroed address supplies:
    // where the array has 108 bytes, a path of 107 still fits. Longer ones count as not answering.
    if (file.isEmpty() || size_t(file.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, file.constData(), size_t(file.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Only the connection is tried; no Wayland message is sent, and the socket is closed again at
    // once.
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answers;
#else
    Q_UNUSED(path);
    return false;
#endif
}

std::shared_ptr<void> openXDisplay(const QString &name)
{
#ifdef TALVO_HAVE_XCB
    // The whole handshake, authorisation included, as Qt's xcb platform
    // makes it: a socket that accepts is not yet a display that opens.
    xcb_connection_t *connection = xcb_connect(name.toLocal8Bit().constData(), nullptr);
    // xcb_connect() never returns null; a failed connection is an object too and must be released
    // with xcb_disconnect().
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::shared_ptr<void>(connection, [](void *open) { xcb_disconnect(static_cast<xcb_connection_t *>(open)); });
#else
    Q_UNUSED(name);
    return nullptr;
#endif
}

} // namespace platform

#include "Display.h"

namespace platform {

bool lacksDisplay(const QStringList &arguments, const QProcessEnvironment &environment)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return false;
    if (arguments.contains(QLatin1String("-platform")) || arguments.contains(QLatin1String("--platform")))
        return false;
    return environment.value(QStringLiteral("DISPLAY")).isEmpty()
        && environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
#else
    Q_UNUSED(arguments);
    Q_UNUSED(environment);
    return false;
#endif
}

bool lacksDisplay(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return lacksDisplay(arguments, QProcessEnvironment::systemEnvironment());
}

QString noDisplayMessage()
{
    return QStringLiteral("TALVO braucht eine grafische Anzeige und hat keine gefunden "
                          "(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt). "
                          "Bitte das Programm in einer grafischen Sitzung starten.");
}

} // namespace platform

// Puts the stand-in form pictures into the forms folder given as argument.
// A file that is there and is not an outdated stand-in, such as the office's
// scan of a blank form, is left as it is.

#include "StandInPicture.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // Drawing text needs the GUI side of Qt, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make_form_pictures <forms folder>\n");
        return 2;
    }
    const QString folder = arguments[1];

    int failures = 0;
    for (const printing::FormPictureInfo &info : printing::formPictureCatalogue()) {
        QString error;
        const char *what = "";
        switch (standin::placeStandIn(info.id, folder, &error)) {
        case standin::Outcome::Written: what = "stand-in written"; break;
        case standin::Outcome::Renewed: what = "stand-in renewed"; break;
        case standin::Outcome::Current: what = nullptr; break;
        case standin::Outcome::Foreign: what = "kept (not a stand-in)"; break;
        case standin::Outcome::Failed: what = "FAILED"; ++failures; break;
        }
        if (what)
            std::printf("%s: %s %s\n", info.fileName, what, qPrintable(error));
    }
    return failures == 0 ? 0 : 1;
}

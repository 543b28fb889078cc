#include "core/App.h"
#include "core/MainMenuBar.h"
#include "platform/Display.h"
#include "printing/TalvoFormPrinter.h"
#include "windows/list/frmGesAuswahl.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (platform::lacksDisplay(argc, argv)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(platform::noDisplayMessage()));
        return 1;
    }
    App app(argc, argv);
    app.setMainMenuBar(MainMenuBarInstance());
    AppInstance()->setFormPrinter(printing::formPrinter());

    app.Event_Open();
    if (app.quitRequested())
        return app.requestedExitCode();

    // The main window; closing it (Exit) ends the program.
    frmGesAuswahl window;
    window.show();
    return app.exec();
}

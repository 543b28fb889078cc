#include "core/App.h"
#include "core/MainMenuBar.h"
#include "printing/TalvoFormPrinter.h"
#include "windows/list/frmGesAuswahl.h"

int main(int argc, char **argv)
{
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

#include "core/App.h"
#include "core/MainMenuBar.h"
#include "platform/Display.h"
#include "printing/TalvoFormPrinter.h"
#include "windows/list/frmGesAuswahl.h"

#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    platform::DisplayChoice display = platform::chooseDisplay(argc, argv);
    if (!display.failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(display.failure));
        return 1;
    }
    // The platform goes to Qt as an argument, not in the environment, so
    // that programs started from here (the browser) choose their own.
    std::vector<char *> qtArguments(argv, argv + argc);
    QByteArray platformOption("-platform"), platformName = display.platform.toLocal8Bit();
    if (!display.platform.isEmpty()) {
        qtArguments.push_back(platformOption.data());
        qtArguments.push_back(platformName.data());
    }
    int qtArgumentCount = int(qtArguments.size());
    qtArguments.push_back(nullptr);

    App app(qtArgumentCount, qtArguments.data());
    display.openDisplay.reset();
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

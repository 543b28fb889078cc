#include "core/App.h"
#include "core/MainMenuBar.h"
#include "printing/TalvoFormPrinter.h"

#include <QMainWindow>

int main(int argc, char **argv)
{
    App app(argc, argv);
    app.setMainMenuBar(MainMenuBarInstance());
    AppInstance()->setFormPrinter(printing::formPrinter());

    app.Event_Open();
    if (app.quitRequested())
        return app.requestedExitCode();

    // Stands in for the list window until it exists.
    auto *window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("  TALVO  -   V") + app.gProgVersionTxt);
    window->setMenuBar(app.mainMenuBar());
    window->resize(800, 600);
    window->show();
    return app.exec();
}

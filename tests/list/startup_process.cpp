// A program that starts as TALVO does, up to the shown list window, and ends:
// for the start-up figure of the benchmark, which times the whole process.
//   startup_process DATABASE  - the program's start-up on that file
//   startup_process --bare    - a bare Qt window shown, as the reference
// No update request goes out.

#include "ListTestSupport.h"

#include "core/MainMenuBar.h"
#include "windows/list/frmGesAuswahl.h"

#include <QMainWindow>
#include <QTest>

int main(int argc, char **argv)
{
    App app(argc, argv);
    listtest::NoNetwork noNetwork;
    const QString argument = app.arguments().value(1);
    if (argument == QLatin1String("--bare")) {
        QMainWindow window;
        window.resize(1118, 480);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
    }
    app.setMainMenuBar(MainMenuBarInstance());
    app.setDatabasePath(argument);
    app.Event_Open();
    if (app.quitRequested())
        return 2;
    frmGesAuswahl window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.repaint();
    return 0;
}

#pragma once

// The program's one menu bar: "&Datei" with the quit item and "&Bearbeiten"
// with the edit items. Its captions are fixed whatever the language.

#include <QMenuBar>

class QMenu;

class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    MainMenuBar();

    void Constructor();
    void Untitled0(); // the file menu
    void Untitled1(); // the edit menu

    QMenu *fileMenu() const { return mFileMenu; }
    QMenu *editMenu() const { return mEditMenu; }

private:
    QMenu *mFileMenu = nullptr;
    QMenu *mEditMenu = nullptr;
};

// Creates the menu bar on the first call; every call returns that instance.
MainMenuBar *MainMenuBarInstance();

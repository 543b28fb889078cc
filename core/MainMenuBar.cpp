/*
 * Builds a menu bar with a file menu and an edit menu and hands out one shared instance on
 * request. The constructor fills both menus, file first, so the order of the two calls is their
 * order in the bar. The edit items hold no target of their own: each looks up the focused text
 * field when it is triggered and does nothing when there is none.
 */
#include "MainMenuBar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace {

// Qt sets this to null when the menu bar is destroyed, so the next request builds a new one
// instead of returning a dangling pointer.
QPointer<MainMenuBar> gInstance;

// The edit items act on the text field that has the focus, as the
// toolkit's text fields do with their own shortcuts.
QLineEdit *focusedLineEdit()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        return edit;
    // An editable combo box holds the focus on behalf of its inner field. A combo box that is not
    // editable has no such field and gives null, like no focus at all.
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        return combo->lineEdit();
    return nullptr;
}

// One row of the edit menu's table. The caption "-" makes a separator, a null or empty shortcut
// sets none, and a null action leaves the item unconnected.
struct EditItem {
    const char *name;
    const char *caption;
    const char *shortcut;
    void (*action)(QLineEdit *);
};

} // namespace

MainMenuBar::MainMenuBar() : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    Constructor();
}

void MainMenuBar::Constructor()
{
    Untitled0();
    Untitled1();
}

void MainMenuBar::Untitled0()
{
    mFileMenu = addMenu(QStringLiteral("&Datei"));
    mFileMenu->setObjectName(QStringLiteral("FileMenu"));
    QAction *quit = mFileMenu->addAction(QStringLiteral("Beenden"));
    quit->setObjectName(QStringLiteral("FileQuit"));
    quit->setMenuRole(QAction::QuitRole);
    // Queued, so the program quits from the event loop after the menu has finished handling the
    // click.
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainMenuBar::Untitled1()
{
    mEditMenu = addMenu(QStringLiteral("&Bearbeiten"));
    mEditMenu->setObjectName(QStringLiteral("EditMenu"));
    static const EditItem items[] = {
        {"EditUndo", "&Rückgängig", "Ctrl+Z", [](QLineEdit *e) { e->undo(); }},
        {"EditSeparator1", "-", nullptr, nullptr},
        {"EditCut", "&Ausschneiden", "Ctrl+X", [](QLineEdit *e) { e->cut(); }},
        {"EditCopy", "&Kopieren", "Ctrl+C", [](QLineEdit *e) { e->copy(); }},
        {"EditPaste", "&Einfügen", "Ctrl+V", [](QLineEdit *e) { e->paste(); }},
        {"EditClear", "&Löschen", "", [](QLineEdit *e) { e->del(); }},
        {"EditSeparator2", "-", nullptr, nullptr},
        {"EditSelectAll", "Select &All", "Ctrl+A", [](QLineEdit *e) { e->selectAll(); }},
        {"UntitledItem", "Untitled", "", nullptr},
    };
    for (const EditItem &item : items) {
        QAction *action = nullptr;
        if (QString::fromUtf8(item.caption) == QLatin1String("-")) {
            action = mEditMenu->addSeparator();
        } else {
            action = mEditMenu->addAction(QString::fromUtf8(item.caption));
            if (item.shortcut && *item.shortcut) {
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
                // A focused text field handles its own shortcut keys.
                action->setShortcutContext(Qt::WidgetShortcut);
            }
        }
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.action) {
            const auto method = item.action;
            connect(action, &QAction::triggered, action, [method] {
                if (QLineEdit *edit = focusedLineEdit())
                    method(edit);
            });
        }
    }
}

MainMenuBar *MainMenuBarInstance()
{
    if (!gInstance)
        gInstance = new MainMenuBar();
    return gInstance.data();
}

// The list window as built: controls, captions, states, tab order, title,
// menu bar and Exit.

#include "ListTestSupport.h"
#include "tests/support/ListLook.h"
#include "tests/support/TabWalk.h"
#include "tests/support/TestMain.h"

#include "core/MainMenuBar.h"
#include "windows/common/WindowBuilder.h"
#include "windows/list/GesucheModel.h"
#include "windows/list/frmGesAuswahl.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

// Drives a real frmGesAuswahl window against a temporary database and compares what it shows with
// fixed expectations. Qt Test runs init() before and cleanup() after each test function and each
// data row, so the tests start from a fresh database, message recorder and network recorder. The
// application object is shared, and the window takes its language, connection and update server
// from it or from listsettings while it is being built. Tests therefore change those settings
// first and construct the window afterwards. Slots ending in _data supply the rows for the slot of
// the same name.
class TestListWindow : public QObject {
    Q_OBJECT

private:
    App &app() { return *AppInstance(); }
    // Held by pointer, like the two recorders below, so that init() can build them anew for each
    // run and cleanup() can destroy them in a chosen order.
    std::unique_ptr<testing::TempDatabase> mDb;
    std::unique_ptr<testing::RecordingMessages> mMessages;
    std::unique_ptr<listtest::NoNetwork> mNetwork;

    // Positions are measured from the central widget, so the menu bar above it does not shift the
    // expected coordinates.
    QWidget *content(frmGesAuswahl &window) { return window.centralWidget(); }
    // The search is recursive, so controls inside gbSearch are found as well as direct children.
    // The result is null when no widget has that object name, which controls() checks before using
    // it.
    QWidget *control(frmGesAuswahl &window, const QString &name)
    {
        return window.findChild<QWidget *>(name);
    }

private slots:
    // Both recorders exist before startWith() runs, so they are already in place during start-up.
    // startWith() gets the path of the temporary database, which must be valid by then. Start-up
    // also leaves the language at "I", a state italianCaptions() relies on and the German tests
    // override.
    void init()
    {
        mMessages = std::make_unique<testing::RecordingMessages>();
        mNetwork = std::make_unique<listtest::NoNetwork>();
        mDb = std::make_unique<testing::TempDatabase>();
        QVERIFY(mDb->isValid());
        testing::startWith(app(), mDb->path());
        QVERIFY(app().mDB);
    }

    // The application's connection is dropped before mDb, the temporary database it was opened on.
    // statesWithoutConnection() has already emptied mDB when this runs, and resetting it again
    // does no harm.
    void cleanup()
    {
        mNetwork.reset();
        mMessages.reset();
        app().mDB.reset();
        mDb.reset();
    }

    // One row per control. Geometry is given in central widget coordinates even for children of
    // the group: pbSearch at (428, 45) inside gbSearch at (20, 20) sits at (408, 25) within the
    // group. Moving the group therefore means changing the rows of its children too.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");

        const QString window = QStringLiteral("content");
        const QString group = QStringLiteral("gbSearch");
        // The object name doubles as the row's tag, so a failure names the control. The pixel size
        // defaults to 12; CurrentAction alone passes another, 10.
        auto row = [](const char *name, const char *kind, const QString &parent, QRect geometry, const QString &caption,
                      int size = 12) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << parent << geometry
                                << caption << size;
        };
        row("PushButton1", "QPushButton", window, {819, 438, 80, 22}, "Pfad");
        row("tblGesuche", "QTableView", window, {20, 96, 1071, 329}, QString());
        row("pbNew", "QPushButton", window, {20, 438, 70, 22}, "Neu");
        row("pbUpdate", "QPushButton", window, {122, 438, 80, 22}, "Bearbeiten");
        row("pbCopy", "QPushButton", window, {233, 438, 80, 22}, "Kopieren");
        row("pbPrint", "QPushButton", window, {701, 438, 80, 22}, "Drucken");
        row("gbSearch", "QGroupBox", window, {20, 20, 511, 64}, "Suchen");
        row("pbSearch", "QPushButton", group, {428, 45, 80, 22}, "Suchen");
        // The trailing space belongs to the caption and takes part in the comparison.
        row("lbl_name", "QLabel", group, {58, 44, 69, 20}, "Name ");
        row("fld_name", "QLineEdit", group, {139, 45, 249, 22}, QString());
        row("pbExit", "QPushButton", window, {1011, 438, 80, 22}, "Beenden");
        row("CurrentAction", "QLabel", window, {565, 21, 434, 20}, QString(), 10);
        row("Status", "QLabel", window, {615, 54, 256, 20}, QString());
        row("PushCheckUpd", "QPushButton", window, {911, 53, 80, 22}, "Check");
        row("pbHelp", "QPushButton", window, {578, 438, 80, 22}, "Hilfe");
    }

    // Every control in window coordinates, with its German caption and font.
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);

        // Must come before the window is built: with the start-up language "I" the captions would
        // be the Italian ones and the rows would fail.
        app().mLang = QStringLiteral("D");
        frmGesAuswahl window;
        QWidget *w = control(window, name);
        QVERIFY2(w, qPrintable(name));
        // className() gives the exact class, so replacing a control by a subclass with its own
        // Q_OBJECT fails here even though a qobject_cast would still succeed.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        // mapTo() adds up the offsets through the parents, which makes grouped and ungrouped
        // controls comparable. It works from the stored geometry, so the window need not be shown.
        QCOMPARE(QRect(w->mapTo(content(window), QPoint(0, 0)), w->size()), geometry);

        // Stays empty for a class none of the casts below match, which is the case for tblGesuche,
        // whose row has no caption.
        QString text;
        if (auto *button = qobject_cast<QPushButton *>(w))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            text = box->title();
        else if (auto *field = qobject_cast<QLineEdit *>(w))
            text = field->text();
        QCOMPARE(text, caption);

        // Every window's controls share the one window font, sizes in pixels.
        QCOMPARE(w->font().family(), toolkit::windowFont(pixelSize).family());
        // pixelSize() returns -1 for a font sized in points, so this also fails if a control's
        // font is no longer set in pixels.
        QCOMPARE(w->font().pixelSize(), pixelSize);
        QVERIFY(!w->font().bold());
        QCOMPARE(w->font().italic(), name == QLatin1String("CurrentAction"));
    }

    // A QColor made from a QRgb ignores the alpha byte and is opaque, so plain 0xRRGGBB values can
    // be compared with the palette. Both status labels must also start without text.
    void coloursOfLabelsAndField()
    {
        frmGesAuswahl window;
        QCOMPARE(window.lbl_name()->palette().color(QPalette::WindowText), QColor(QRgb(0x000000)));
        QCOMPARE(window.fld_name()->palette().color(QPalette::Text), QColor(QRgb(0x000000)));
        QCOMPARE(window.fld_name()->palette().color(QPalette::Base), QColor(QRgb(0xFFFFFF)));
        QCOMPARE(window.CurrentAction()->palette().color(QPalette::WindowText), QColor(QRgb(0x808080)));
        QCOMPARE(window.Status()->palette().color(QPalette::WindowText), QColor(QRgb(0x008000)));
        QVERIFY(window.Status()->text().isEmpty());
        QVERIFY(window.CurrentAction()->text().isEmpty());
    }

    void windowSettingsAndTitle()
    {
        frmGesAuswahl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The leading and inner spaces are part of the title and are compared exactly.
        QCOMPARE(window.windowTitle(), QStringLiteral("  TALVO  -   V4.1.0"));
        QCOMPARE(content(window)->size(), QSize(1118, 480));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
    }

    // The list: seven headings from the German line, nothing before the first
    // search, column shares of the list's width.
    void listAsCreated()
    {
        app().mLang = QStringLiteral("D");
        frmGesAuswahl window;
        QAbstractItemModel *model = window.tblGesuche()->model();
        QCOMPARE(model->columnCount(), 7);
        QCOMPARE(model->rowCount(), 0);
        QStringList headings;
        for (int c = 0; c < 7; ++c)
            headings << model->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings, QStringList({"Name", "Vorname", "Geburtsdatum", "Gesuch", "Bewilligung", "Datum von",
                                        "Datum bis"}));
        QCOMPARE(window.tblGesuche()->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(window.tblGesuche()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The shares are taken from the viewport, which excludes the frame, and integer division
        // rounds down: a viewport 1069 wide would give 213 for 20 percent and 342 for 32 percent.
        // Computing the expected value in floating point would not match.
        const int width = window.tblGesuche()->viewport()->width();
        QCOMPARE(window.tblGesuche()->horizontalHeader()->sectionSize(0), width * 20 / 100);
        QCOMPARE(window.tblGesuche()->horizontalHeader()->sectionSize(4), width * 32 / 100);
        QCOMPARE(window.tblGesuche()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    }

    // A long list: no horizontal scroll bar beside the vertical one, every
    // heading and text of the rows in sight shows whole, and rows one line
    // of the list's font high leave seventeen wholly in sight.
    void listShowsItsColumnsWholeAndEnoughRows()
    {
        // Forty rows are more than the seventeen that fit, so the vertical scroll bar is needed,
        // and the long names put the column widths to the test.
        for (int i = 1; i <= 40; ++i)
            QVERIFY(listtest::addGesuch(*mDb, i, QStringLiteral("B1"), QStringLiteral("Bernasconi-Castelli"),
                                        QStringLiteral("Maria Giovanna"), QStringLiteral("B1_JB")));
        frmGesAuswahl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only the first part of the stored name "Bernasconi-Castelli" is entered, so the forty
        // hits also show that a partial name is enough.
        window.fld_name()->setText(QStringLiteral("Bernasconi"));
        window.pbSearch()->click();
        QTableView *list = window.tblGesuche();
        QCOMPARE(list->model()->rowCount(), 40);
        list->scrollToTop();

        QTRY_VERIFY(list->verticalScrollBar()->isVisible()); // laid out when the loop runs
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QCOMPARE(testing::cutTexts(list), QStringList());
        for (int row = 0; row < 40; ++row)
            QCOMPARE(list->rowHeight(row), testing::lineRowHeight(list));
        QCOMPARE(testing::rowsInSight(list), 17);

        // Rows follow a font given to the list later. A smaller one: Qt keeps
        // rows at least a line of the list's font high, which would hide a
        // height wrongly taken from a font smaller than the list's.
        QFont smaller = list->font();
        smaller.setPixelSize(8);
        list->setFont(smaller);
        // The first and the last row are both checked, so a change that reaches only the rows in
        // sight would be noticed.
        QCOMPARE(list->rowHeight(0), testing::lineRowHeight(list));
        QCOMPARE(list->rowHeight(39), testing::lineRowHeight(list));
    }

    void italianCaptions()
    {
        // Guards the precondition: the test sets no language itself, so a different start-up value
        // would otherwise show up as a row of confusing caption failures.
        QCOMPARE(app().mLang, QStringLiteral("I")); // as start-up sets it
        frmGesAuswahl window;
        QAbstractItemModel *model = window.tblGesuche()->model();
        QStringList headings;
        for (int c = 0; c < 7; ++c)
            headings << model->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings, QStringList({"Cognome(i)", "Nome(i)", "Data di nascità", "Domanda", "Permesso",
                                        "Durata dal", "Durata al"}));
        QCOMPARE(window.pbSearch()->text(), QStringLiteral("Cerca"));
        QCOMPARE(window.pbNew()->text(), QStringLiteral("Nuovo"));
        QCOMPARE(window.pbUpdate()->text(), QStringLiteral("Apri"));
        QCOMPARE(window.pbCopy()->text(), QStringLiteral("Copia"));
        QCOMPARE(window.pbExit()->text(), QStringLiteral("Chiudi"));
        QCOMPARE(window.pbHelp()->text(), QStringLiteral("Aiuto"));
        QCOMPARE(window.gbSearch()->title(), QStringLiteral("Cerca"));
        QCOMPARE(window.lbl_name()->text(), QStringLiteral("Nome(i)"));
        // Unchanged: Print, the hidden buttons and the title.
        QCOMPARE(window.pbPrint()->text(), QStringLiteral("Drucken"));
        QCOMPARE(window.PushButton1()->text(), QStringLiteral("Pfad"));
        QCOMPARE(window.PushCheckUpd()->text(), QStringLiteral("Check"));
        QCOMPARE(window.windowTitle(), QStringLiteral("  TALVO  -   V4.1.0"));

        // A second call changes nothing further; another code keeps the Italian ones.
        window.fctSetLblText(QStringLiteral("I"));
        window.fctSetLblText(QStringLiteral("D"));
        QCOMPARE(window.pbUpdate()->text(), QStringLiteral("Apri"));
        QCOMPARE(window.lbl_name()->text(), QStringLiteral("Nome(i)"));
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Cognome(i)"));
        QCOMPARE(window.pbPrint()->text(), QStringLiteral("Drucken"));
    }

    // The rows vary only the language code, and the test compares them all with one set of
    // captions: "F" must give the same German text as "D".
    void germanCaptionsForOtherLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("D") << "D";
        QTest::newRow("other") << "F";
        QTest::newRow("empty") << "";
    }

    void germanCaptionsForOtherLanguages()
    {
        QFETCH(QString, language);
        app().mLang = language;
        frmGesAuswahl window;
        QCOMPARE(window.pbSearch()->text(), QStringLiteral("Suchen"));
        QCOMPARE(window.pbUpdate()->text(), QStringLiteral("Bearbeiten"));
        QCOMPARE(window.pbExit()->text(), QStringLiteral("Beenden"));
        QCOMPARE(window.lbl_name()->text(), QStringLiteral("Name "));
        QCOMPARE(window.tblGesuche()->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Geburtsdatum"));
    }

    // With the database open: New enabled, Edit and Copy disabled, Print
    // hidden; the hidden buttons stay hidden and disabled.
    void statesAfterOpening()
    {
        frmGesAuswahl window;
        // isVisible() is true only once the window itself is shown, so the visibility checks below
        // depend on this call. They need no wait, because show() sets that state at once.
        window.show();
        QVERIFY(window.pbNew()->isEnabled() && window.pbNew()->isVisible());
        QVERIFY(!window.pbUpdate()->isEnabled() && window.pbUpdate()->isVisible());
        QVERIFY(!window.pbCopy()->isEnabled() && window.pbCopy()->isVisible());
        QVERIFY(!window.pbPrint()->isEnabled() && !window.pbPrint()->isVisible());
        QVERIFY(window.pbHelp()->isEnabled() && window.pbSearch()->isEnabled() && window.pbExit()->isEnabled());
        QVERIFY(!window.PushButton1()->isVisible() && !window.PushButton1()->isEnabled());
        QVERIFY(!window.PushCheckUpd()->isVisible() && !window.PushCheckUpd()->isEnabled());
        // Outside a QDialog, Qt does not limit the default property to one button, so both can
        // carry it at the same time.
        QVERIFY(window.pbSearch()->isDefault() && window.pbHelp()->isDefault());
    }

    // Without a connection the buttons keep the states they were created
    // with; title, captions and the update request are done all the same.
    void statesWithoutConnection()
    {
        // Dropped before the window is built, so the constructor already finds no connection.
        app().mDB.reset();
        // A second recorder, created after the one from init(); the window's request is expected
        // in this one.
        listtest::NoNetwork network;
        listsettings::setUpdateServerUrl(QStringLiteral("https://updates.invalid/talvo/"));
        frmGesAuswahl window;
        // The address is needed only while the window is constructed. It is put back before the
        // first check because a failing QVERIFY or QCOMPARE returns from the function and would
        // otherwise leave the address set for later tests.
        listsettings::resetToBuildSettings();
        window.show();
        QVERIFY(!window.pbNew()->isEnabled());
        QVERIFY(!window.pbUpdate()->isEnabled());
        QVERIFY(!window.pbCopy()->isEnabled());
        // Differs from statesAfterOpening(), where Print is hidden: without a connection it stays
        // visible but disabled.
        QVERIFY(window.pbPrint()->isVisible() && !window.pbPrint()->isEnabled());
        QCOMPARE(window.windowTitle(), QStringLiteral("  TALVO  -   V4.1.0"));
        QCOMPARE(window.pbNew()->text(), QStringLiteral("Nuovo"));
        QCOMPARE(network.requested.size(), 1);
        QVERIFY(mMessages->shown.isEmpty());
    }

    // Tab and Shift+Tab go round the window by the tab indexes, the search
    // group in its place: the list is one stop, whether it has rows or not,
    // and disabled or hidden buttons are passed over (Print is hidden
    // while the connection answers; Edit and Copy wait for rows).
    void tabKeyGoesRound_data()
    {
        // The order lists one full round starting at the name field. With rows found, Edit and
        // Copy become enabled and join it, making eight stops instead of six.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("empty list") << 0 << QStringList{"fld_name", "pbSearch", "tblGesuche", "pbNew", "pbHelp", "pbExit"};
        QTest::newRow("rows found") << 30
                                    << QStringList{"fld_name", "pbSearch", "tblGesuche", "pbNew", "pbUpdate", "pbCopy",
                                                   "pbHelp", "pbExit"};
    }

    void tabKeyGoesRound()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, order);
        for (int i = 1; i <= rows; ++i)
            QVERIFY(listtest::addGesuch(*mDb, i, QStringLiteral("B1"), QStringLiteral("Rossi"), QStringLiteral("Anna")));
        frmGesAuswahl window;
        window.show();
        // Keyboard focus moves only in the active window, so the walk must wait until activation
        // has happened.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (rows > 0) {
            window.fld_name()->setText(QStringLiteral("Rossi"));
            window.pbSearch()->click();
            QCOMPARE(window.tblGesuche()->model()->rowCount(), rows);
        }
        // Taken after the search and before the walk, for the comparison at the end. An empty list
        // has no current index and gives -1, which must also be unchanged.
        const int selected = window.tblGesuche()->currentIndex().row();
        // The walk gets its starting control and number of stops from the expected order, and
        // expectedRound() derives both directions from that same list, so only the data rows need
        // editing when the order changes.
        const testing::TabRound walked = testing::walkTabRound(&window, order.first(), order.size());
        const testing::TabRound expected = testing::expectedRound(order);
        QCOMPARE(walked.forward, expected.forward);
        QCOMPARE(walked.backward, expected.backward);
        // Passing through the list chose no other row.
        QCOMPARE(window.tblGesuche()->currentIndex().row(), selected);
    }

    void showsTheApplicationMenuBarAndGivesItBack()
    {
        app().setMainMenuBar(MainMenuBarInstance());
        // A QPointer turns null when its object is deleted. A QMainWindow normally owns its menu
        // widget and deletes it along with itself, so the check after the inner block shows that
        // the window let go of the shared bar in time.
        QPointer<MainMenuBar> bar = app().mainMenuBar();
        {
            frmGesAuswahl window;
            QCOMPARE(window.menuWidget(), static_cast<QWidget *>(bar.data()));
        }
        QVERIFY(bar);
        // A second window must be able to take the same bar, and its content size must not suffer
        // from the handover.
        frmGesAuswahl again;
        QCOMPARE(again.menuWidget(), static_cast<QWidget *>(bar.data()));
        QCOMPARE(again.centralWidget()->size(), QSize(1118, 480));
    }

    void exitClosesTheWindow()
    {
        const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
        // Closing the last visible window normally makes the application quit, which could disturb
        // the tests that follow, so this is off while the window closes.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        frmGesAuswahl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // mouseClick() delivers press and release directly, so the window's visibility can be read
        // on the next line without waiting.
        QTest::mouseClick(window.pbExit(), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
    }

    // Without an update server set, nothing is requested.
    void noRequestWithoutServer()
    {
        listsettings::setUpdateServerUrl(QString());
        frmGesAuswahl window;
        listsettings::resetToBuildSettings();
        QVERIFY(mNetwork->requested.isEmpty());
    }

    void requestGoesToTheUpdateInformation_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << "https://updates.example.ch/talvo/" << "https://updates.example.ch/talvo/talvo_version.jsn";
        QTest::newRow("no slash") << "https://updates.example.ch" << "https://updates.example.ch/talvo_version.jsn";
        QTest::newRow("http refused") << "http://updates.example.ch/" << "";
    }

    void requestGoesToTheUpdateInformation()
    {
        QFETCH(QString, server);
        QFETCH(QString, expected);
        listsettings::setUpdateServerUrl(server);
        frmGesAuswahl window;
        listsettings::resetToBuildSettings();
        // An empty expectation marks a server that must not be contacted; for the others, exactly
        // one request with the full address must have gone out during construction.
        if (expected.isEmpty()) {
            QVERIFY(mNetwork->requested.isEmpty());
        } else {
            QCOMPARE(mNetwork->requested.size(), 1);
            QCOMPARE(mNetwork->requested.first().toString(), expected);
        }
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it;
// without that include the meta-object code, through which Qt Test finds the slots, would be
// missing.
TALVO_TEST_MAIN(TestListWindow)
#include "test_list_window.moc"

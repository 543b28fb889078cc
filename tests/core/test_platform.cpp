// Text functions, the program's folder and the menu bar.

#include "core/MainMenuBar.h"
#include "platform/Display.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFunctions.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QLocalServer>
#include <QMenu>
#include <QTemporaryDir>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// An X display number nobody serves on this machine.
QString unservedXDisplay()
{
    // Either file marks a number as taken: with a socket for 93 and just a lock for 94, the result
    // is ":95".
    for (int number = 93;; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

} // namespace

// Checks the text helpers, the program folder, the choice of a display and the menu bar. The
// display tests turn each table row into an environment of their own, so the session the tests run
// in does not decide the outcome; one of them also puts real sockets into a temporary folder. The
// menu tests share the one bar that MainMenuBarInstance() hands out, and the language set by the
// last test stays set.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void titleCase_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one letter") << "r" << "R";
        // Letters after the first of a word are lowered, not just left as they are.
        QTest::newRow("capitals") << "ROSSI" << "Rossi";
        QTest::newRow("words") << "via della posta 3" << "Via Della Posta 3";
        // A hyphen begins a new word just as a blank does.
        QTest::newRow("hyphen") << "anna-maria" << "Anna-Maria";
        QTest::newRow("umlaut") << "überlingen" << "Überlingen";
        QTest::newRow("empty") << "" << "";
    }

    void titleCase()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(platform::titleCase(input), expected);
    }

    void numbersAndText()
    {
        QCOMPARE(platform::numberToText(410), QStringLiteral("410"));
        QCOMPARE(platform::textToInteger(QStringLiteral("410")), qint64(410));
        // Leading blanks are skipped and reading stops at the first character that is no digit, so
        // " 42abc" gives 42. Text without a leading number gives 0, which a caller cannot tell
        // from a real "0".
        QCOMPARE(platform::textToInteger(QStringLiteral(" 42abc")), qint64(42));
        QCOMPARE(platform::textToInteger(QStringLiteral("abc")), qint64(0));
        QCOMPARE(platform::textToInteger(QString()), qint64(0));
        // Reading stops at the second point, which leaves 4.1; taking out both points, as the next
        // check does, keeps all three digits as "410".
        QCOMPARE(platform::textToNumber(QStringLiteral("4.1.0")), 4.1);
        QCOMPARE(platform::replaceAll(QStringLiteral("4.1.0"), QStringLiteral("."), QString()), QStringLiteral("410"));
    }

    void programFolderIsTheExecutablesFolder()
    {
        QCOMPARE(platform::programFolder(), QCoreApplication::applicationDirPath());
        // A name without a file still yields an item with a full path; exists() is what tells the
        // two apart.
        const platform::FolderItem item = platform::fileInProgramFolder(QStringLiteral("no-such-file"));
        QVERIFY(item.path().startsWith(QCoreApplication::applicationDirPath()));
        QVERIFY(!item.exists());
        // The running test program is one file sure to lie in this folder, so the positive case
        // needs no file of its own.
        QVERIFY(platform::fileInProgramFolder(QFileInfo(QCoreApplication::applicationFilePath()).fileName()).exists());
    }

    void displayIsMissingOnlyWithoutAnyWayToShowWindows_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("lacks");
        QTest::newRow("nothing set") << "" << "" << "" << QStringList() << true;
        QTest::newRow("X11") << "" << ":0" << "" << QStringList() << false;
        QTest::newRow("Wayland") << "" << "" << "wayland-0" << QStringList() << false;
        QTest::newRow("platform chosen") << "offscreen" << "" << "" << QStringList() << false;
        // The argument alone is enough, with one dash or two, even though no variable is set.
        QTest::newRow("-platform") << "" << "" << "" << QStringList{"-platform", "offscreen"} << false;
        QTest::newRow("--platform") << "" << "" << "" << QStringList{"--platform", "vnc"} << false;
        // Arguments as such do not count: without a platform among them the display is still
        // missing.
        QTest::newRow("other arguments") << "" << "" << "" << QStringList{"-style", "fusion"} << true;
    }

    void displayIsMissingOnlyWithoutAnyWayToShowWindows()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QStringList, arguments);
        QFETCH(bool, lacks);
        QProcessEnvironment environment;
        // HOME is in each row's environment, so even "nothing set" hands over one that is not
        // empty.
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/office"));
        const QPair<const char *, QString> values[] = {
            {"QT_QPA_PLATFORM", platform}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}};
        for (const auto &[name, value] : values) {
            // An empty column leaves the variable out altogether instead of setting it to an empty
            // text.
            if (!value.isEmpty())
                environment.insert(QString::fromLatin1(name), value);
        }
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
        // Overrides the table: "nothing set" and "other arguments" expect true elsewhere and false
        // here.
        lacks = false; // the system always has its display
#endif
        QCOMPARE(platform::lacksDisplay(arguments, environment), lacks);
    }

    // Each display that is set is opened before Qt tries: the program ends
    // with its own message naming what it could not open, and starts where
    // one opens. "%X" stands for an X display nobody serves; the Wayland
    // socket lies in a fresh runtime folder: missing, left behind by a
    // compositor that is gone (nobody listens), or served.
    void displayThatCannotBeOpenedEndsTheProgramWithItsName_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("socket");
        QTest::addColumn<bool>("runtimeFolder");
        QTest::addColumn<QString>("failure");
        // Begins with a blank because it is appended directly to the full stop of the sentence
        // before it.
        const QString end = QStringLiteral(" Bitte das Programm in einer grafischen Sitzung starten.");
        const QString x = QStringLiteral("TALVO kann die grafische Anzeige »%X« (DISPLAY) nicht öffnen.") + end;
        const QString w =
            QStringLiteral("TALVO kann die grafische Anzeige »wayland-93« (WAYLAND_DISPLAY) nicht öffnen.") + end;
        QTest::newRow("nothing set") << "" << "" << "" << "" << true
            << QStringLiteral("TALVO braucht eine grafische Anzeige und hat keine gefunden (weder DISPLAY noch "
                              "WAYLAND_DISPLAY ist gesetzt). Bitte das Programm in einer grafischen Sitzung starten.");
        QTest::newRow("X unserved") << "" << "%X" << "" << "" << true << x;
        QTest::newRow("Wayland socket missing") << "" << "" << "wayland-93" << "" << true << w;
        // The socket file exists here but nobody answers, so finding the file is not enough: the
        // display has to accept a connection.
        QTest::newRow("Wayland socket left behind") << "" << "" << "wayland-93" << "stale" << true << w;
        QTest::newRow("Wayland served") << "" << "" << "wayland-93" << "served" << true << "";
        // A bare name is looked up in the runtime folder. Without that folder the socket cannot be
        // found, although it is served; the next row gives a full path and needs no folder.
        QTest::newRow("Wayland served, no runtime folder") << "" << "" << "wayland-93" << "served" << false << w;
        QTest::newRow("Wayland served by path") << "" << "" << "/wayland-93" << "served" << false << "";
        // One display that opens is enough, so the unserved X display brings no message. When both
        // fail, as in the next row, a single message names both, Wayland first.
        QTest::newRow("Wayland served, X unserved") << "" << "%X" << "wayland-93" << "served" << true << "";
        QTest::newRow("both unserved") << "" << "%X" << "wayland-93" << "stale" << true
            << QStringLiteral("TALVO kann weder die grafische Anzeige »wayland-93« (WAYLAND_DISPLAY) noch »%X« "
                              "(DISPLAY) öffnen.") + end;
        // A chosen platform wins over both variables: neither display could be opened here, yet no
        // failure is expected.
        QTest::newRow("platform chosen") << "offscreen" << "%X" << "wayland-93" << "" << true << "";
    }

    void displayThatCannotBeOpenedEndsTheProgramWithItsName()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, socket);
        QFETCH(bool, runtimeFolder);
        QFETCH(QString, failure);
        // Declared before the server, so it is destroyed after it: the server closes its socket
        // while the folder still exists.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QString socketPath = runtime.filePath(QStringLiteral("wayland-93"));
        // The display must be filled in before the message, which takes its name from it: "%X"
        // becomes, say, ":93" and the message then reads »:93«. Rows without the mark pass through
        // unchanged.
        display.replace(QLatin1String("%X"), unservedXDisplay());
        failure.replace(QLatin1String("%X"), display);
        // The leading slash in the table just marks the row that wants a full path; the real one
        // is known only now that the folder exists. The bare name stays as it is.
        if (wayland.startsWith(QLatin1Char('/')))
            wayland = socketPath;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/office"));
        const QPair<const char *, QString> values[] = {
            {"QT_QPA_PLATFORM", platform}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland},
            {"XDG_RUNTIME_DIR", runtimeFolder ? runtime.path() : QString()}};
        for (const auto &[name, value] : values) {
            if (!value.isEmpty())
                environment.insert(QString::fromLatin1(name), value);
        }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        QLocalServer server;
        // The server lives to the end of the test, so its socket still accepts connections when
        // the display is chosen.
        if (socket == QLatin1String("served"))
            QVERIFY2(server.listen(socketPath), qPrintable(server.errorString()));
        if (socket == QLatin1String("stale")) {
            // Bound and never listened on: what a compositor that died leaves.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            // The system call needs the bytes of the file name in the file system's encoding, not
            // the QString.
            const QByteArray file = QFile::encodeName(socketPath);
            // The space for a socket path is short, so a long temporary folder fails here instead
            // of being copied past the end. Strictly less leaves room for the closing zero, which
            // the zeroed structure already holds.
            QVERIFY(size_t(file.size()) < sizeof(address.sun_path));
            std::memcpy(address.sun_path, file.constData(), size_t(file.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
            ::close(fd);
            // Closing the descriptor does not remove the file that bind() made, and the row
            // depends on that file being there.
            QVERIFY(QFile::exists(socketPath));
        }
#else
        failure.clear(); // the system always has its display
#endif
        // No arguments are passed, so the environment alone decides.
        const platform::DisplayChoice choice = platform::chooseDisplay({}, environment);
        QCOMPARE(choice.failure, failure);
        // Qt keeps its own order where the first display it tries opens.
        QCOMPARE(choice.platform, QString());
        // Holds for the failing rows too, not just for those where a display opens.
        QVERIFY(!choice.openDisplay);
    }

    void menuBarIsBuiltOnceWithFixedCaptions()
    {
        MainMenuBar *bar = MainMenuBarInstance();
        // Compares the pointers: a second call must return the same bar, not an equal new one.
        QCOMPARE(MainMenuBarInstance(), bar);
        QCOMPARE(bar->actions().size(), 2);
        QCOMPARE(bar->fileMenu()->title(), QStringLiteral("&Datei"));
        QCOMPARE(bar->editMenu()->title(), QStringLiteral("&Bearbeiten"));

        const QList<QAction *> file = bar->fileMenu()->actions();
        QCOMPARE(file.size(), 1);
        QCOMPARE(file[0]->text(), QStringLiteral("Beenden"));
        QCOMPARE(file[0]->objectName(), QStringLiteral("FileQuit"));
        QVERIFY(file[0]->shortcut().isEmpty());

        // The expected entries in menu order. Separators have an empty caption and shortcut, so
        // they go through the same comparisons as the other entries.
        struct Entry { const char *name; const char *caption; const char *shortcut; };
        const Entry expected[] = {
            {"EditUndo", "&Rückgängig", "Ctrl+Z"}, {"EditSeparator1", "", ""},
            {"EditCut", "&Ausschneiden", "Ctrl+X"}, {"EditCopy", "&Kopieren", "Ctrl+C"},
            {"EditPaste", "&Einfügen", "Ctrl+V"}, {"EditClear", "&Löschen", ""},
            {"EditSeparator2", "", ""}, {"EditSelectAll", "Select &All", "Ctrl+A"},
            {"UntitledItem", "Untitled", ""},
        };
        const QList<QAction *> edit = bar->editMenu()->actions();
        // A wrong count ends the test here, before the loop could index past the end of the list.
        QCOMPARE(edit.size(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(edit[i]->objectName(), QString::fromLatin1(expected[i].name));
            // The expected name decides the kind: "EditSeparator1" must be a separator, "EditCut"
            // must not.
            QCOMPARE(edit[i]->isSeparator(), QByteArray(expected[i].name).contains("Separator"));
            // Captions hold umlauts and need UTF-8; the names and shortcuts are plain ASCII.
            QCOMPARE(edit[i]->text(), QString::fromUtf8(expected[i].caption));
            // toString() gives the portable form by default, so "Ctrl+Z" matches whatever the
            // system's language is.
            QCOMPARE(edit[i]->shortcut().toString(), QString::fromLatin1(expected[i].shortcut));
        }
    }

    void menuIsGermanWhateverTheLanguage()
    {
        // In a full run the test before has already built the bar, so this shows that changing the
        // language leaves existing captions alone.
        AppInstance()->mLang = QStringLiteral("I");
        QCOMPARE(MainMenuBarInstance()->editMenu()->actions().last()->text(), QStringLiteral("Untitled"));
        QCOMPARE(MainMenuBarInstance()->fileMenu()->title(), QStringLiteral("&Datei"));
    }
};

TALVO_TEST_MAIN(PlatformTest)
#include "test_platform.moc"

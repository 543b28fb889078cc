// The form-type dialog: layout, captions in both languages, the choice and
// what OK, Cancel, Escape and Return leave in gGdGesuchType.

#include "tests/support/TabWalk.h"
#include "tests/support/TestMain.h"

#include "windows/common/WindowBuilder.h"
#include "windows/list/frmGesType.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

// Drives real frmGesType dialogs with simulated clicks and keys and reads the outcome back from
// the shared App instance. Before each run init() puts the language and gGdGesuchType into a known
// state; a test then builds its dialog, because the language has to be set before the dialog is
// constructed. Slots ending in _data supply the rows that the slot of the same name fetches. Tests
// that send input first wait until the window is exposed or active. The ways out are told apart by
// the value left behind: the chosen type, an empty string or the marker from init().
class TestFormTypeDialog : public QObject {
    Q_OBJECT

    App &app() { return *AppInstance(); }

    // Buttons and group boxes share no caption getter, so the cast decides which one to ask. A
    // null pointer fails both casts and yields an empty string, so a widget that was not found
    // shows up as a caption mismatch instead of a crash.
    static QString captionOf(QWidget *w)
    {
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button->text();
        if (auto *box = qobject_cast<QGroupBox *>(w))
            return box->title();
        return QString();
    }

private slots:
    // Qt Test calls this before every test function and again before every data row, so a switch
    // to Italian in one run does not reach the next.
    void init()
    {
        app().mLang = QStringLiteral("D");
        // The marker is neither a type nor empty, so a value left alone can be told from one that
        // was cleared.
        app().gGdGesuchType = QStringLiteral("untouched");
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        // Positions are relative to the dialog, not to the parent. For example rbA1 at (30, 50)
        // inside gpAuswahl at (13, 20) sits at (17, 30) within the group box.
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("italian");
        // Blanks at the start or end of a caption count, since the texts are compared exactly.
        QTest::newRow("gpAuswahl") << "gpAuswahl" << "frmGesType" << QRect(13, 20, 331, 162)
                                   << " Bitte die Gesuchsart auswählen: " << "Scegliere un tipo di permesso";
        QTest::newRow("rbA1") << "rbA1" << "gpAuswahl" << QRect(30, 50, 250, 20)
                              << "A1 Gesuch Ausländerbewilligung EU/EFTA "
                              << "A1 Domanda di permesso per stranieri UE/AELS";
        QTest::newRow("rbA2") << "rbA2" << "gpAuswahl" << QRect(30, 75, 251, 20) << "A2 Familiennachzug EU/EFTA "
                              << "A2 Ricongiungimento familiare UE/AELS";
        QTest::newRow("rbB1") << "rbB1" << "gpAuswahl" << QRect(30, 110, 277, 20) << "B1 Gesuch Ausländerbewilligung"
                              << "B1 Domanda di permesso per stranieri";
        QTest::newRow("rbB2") << "rbB2" << "gpAuswahl" << QRect(30, 135, 209, 20) << "B2 Familiennachzug "
                              << "B2 Ricongiungimento familiare";
        QTest::newRow("pbOK") << "pbOK" << "frmGesType" << QRect(13, 194, 80, 22) << "OK" << "OK";
        QTest::newRow("pbCancel") << "pbCancel" << "frmGesType" << QRect(264, 194, 80, 22) << "Abbrechen"
                                  << "Annulla";
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, german);
        QFETCH(QString, italian);

        frmGesType dialog;
        QWidget *w = dialog.findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        // mapTo adds up the offsets of the parents, which makes widgets inside the group box
        // comparable with those placed directly on the dialog.
        QCOMPARE(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size()), geometry);
        QCOMPARE(w->font().family(), toolkit::windowFont(11).family());
        // pixelSize() is -1 for a font set in points, so this also demands a size given in pixels.
        QCOMPARE(w->font().pixelSize(), 11);
        QCOMPARE(captionOf(w), german);

        app().mLang = QStringLiteral("I");
        frmGesType italianDialog;
        QCOMPARE(captionOf(italianDialog.findChild<QWidget *>(name)), italian);
    }

    void windowAndInitialState()
    {
        frmGesType dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("  Gesuchsart - Auswahl"));
        QCOMPARE(dialog.size(), QSize(364, 228));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!dialog.rbA1()->isChecked() && !dialog.rbA2()->isChecked() && !dialog.rbB1()->isChecked()
                && !dialog.rbB2()->isChecked());
        QVERIFY(!dialog.pbOK()->isEnabled());
        QVERIFY(dialog.pbOK()->isDefault());
        QVERIFY(dialog.pbCancel()->isEnabled());

        app().mLang = QStringLiteral("I");
        frmGesType italian;
        QCOMPARE(italian.windowTitle(), QStringLiteral("Tipo di permesso - Selezione"));
    }

    // Tab and Shift+Tab go round in screen order A1, A2, B1, B2, then OK
    // and Cancel; OK is a stop only once a type is chosen, and a chosen
    // type leaves the other three stops.
    void tabKeyGoesRound_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("none chosen") << QString() << QStringList{"rbA1", "rbA2", "rbB1", "rbB2", "pbCancel"};
        QTest::newRow("B1 chosen") << "rbB1" << QStringList{"rbA1", "rbA2", "rbB1", "rbB2", "pbOK", "pbCancel"};
    }

    void tabKeyGoesRound()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, order);
        frmGesType dialog;
        dialog.show();
        // Tab moves the focus only in the active window, so being visible is not enough here.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The click goes near the left edge, at half of the 20 pixel height, where the round
        // indicator is. The default, the widget's centre, can lie beyond the end of a short
        // caption, where a radio button ignores clicks.
        if (!chosen.isEmpty())
            QTest::mouseClick(dialog.findChild<QRadioButton *>(chosen), Qt::LeftButton, {}, QPoint(5, 10));
        // The walk is as long as the row's own list: five stops without a choice, six once OK is
        // enabled.
        const testing::TabRound walked = testing::walkTabRound(&dialog, order.first(), order.size());
        const testing::TabRound expected = testing::expectedRound(order);
        QCOMPARE(walked.forward, expected.forward);
        QCOMPARE(walked.backward, expected.backward);
    }

    void okWritesTheChoice_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("expected");
        QTest::newRow("A1") << QStringList{"rbA1"} << "A1";
        QTest::newRow("A2") << QStringList{"rbA2"} << "A2";
        QTest::newRow("B1") << QStringList{"rbB1"} << "B1";
        QTest::newRow("B2") << QStringList{"rbB2"} << "B2";
        // The buttons exclude each other, so the later click wins and only B1 may be written.
        QTest::newRow("A2 then B1") << QStringList{"rbA2", "rbB1"} << "B1";
    }

    void okWritesTheChoice()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, expected);
        frmGesType dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const QString &name : clicks)
            QTest::mouseClick(dialog.findChild<QRadioButton *>(name), Qt::LeftButton, {}, QPoint(5, 10));
        // A click on a disabled button is ignored, so checking this first separates a missing
        // choice from a failing OK.
        QVERIFY(dialog.pbOK()->isEnabled());
        QTest::mouseClick(dialog.pbOK(), Qt::LeftButton);
        QCOMPARE(app().gGdGesuchType, expected);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void cancelAndEscapeWriteNothingChosen_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelAndEscapeWriteNothingChosen()
    {
        QFETCH(bool, escape);
        frmGesType dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A type is chosen first, so the empty value below shows that the choice was dropped.
        QTest::mouseClick(dialog.rbB2(), Qt::LeftButton, {}, QPoint(5, 10));
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.pbCancel(), Qt::LeftButton);
        // The value is cleared, not left at the marker as it is after close().
        QCOMPARE(app().gGdGesuchType, QString());
        QVERIFY(!dialog.isVisible());
    }

    // Return before a choice does nothing: OK is still disabled.
    void returnBeforeAChoiceDoesNothing()
    {
        frmGesType dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(app().gGdGesuchType, QStringLiteral("untouched"));

        QTest::mouseClick(dialog.rbA1(), Qt::LeftButton, {}, QPoint(5, 10));
        // With a type chosen, the same key now presses OK, the default button.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(app().gGdGesuchType, QStringLiteral("A1"));
    }

    // Closed by the window system, the value stays as it was.
    void closedOtherwiseLeavesTheValue()
    {
        frmGesType dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // With A2 chosen, the marker at the end proves that close() neither stores the choice nor
        // clears the value.
        QTest::mouseClick(dialog.rbA2(), Qt::LeftButton, {}, QPoint(5, 10));
        dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(app().gGdGesuchType, QStringLiteral("untouched"));
    }
};

TALVO_TEST_MAIN(TestFormTypeDialog)
#include "test_form_type_dialog.moc"

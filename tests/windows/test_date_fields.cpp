// The date fields (mask "99.99.9999") of both edit windows as a clerk fills
// them: a real mouse click where the field is, at a share of its width, and
// the digits typed key by key. A click places the caret no further than the
// end of what is typed (in an empty field: at its first place), so the digits
// fill the mask from there; a click, a drag or a double-click within typed
// digits works there, and a drag from them past what is typed stops at its
// end. The applicant window's five date fields, and the family
// window's date field of the applicant and the three of its member panel,
// whose texts go to and come from the rows of the person list.

#include "tests/applicant/ApplicantBehaviourFixture.h"
#include "tests/family/FamilyFixture.h"
#include "tests/support/TestMain.h"
#include "windows/common/FieldRules.h"
#include "windows/common/WindowBuilder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace {

const char *const kApplicantDates[] = {"fld_a_gebdat", "fld_a_dauer_von", "fld_a_dauer_bis", "fld_a_einreise_dat",
                                       "fld_b_stellenantritt_b1"};
const char *const kFamilyDates[] = {"fld_a_gebdat", "fld_fp_gebdat", "fld_fp_ausweis_dat", "fld_fp_einreise_dat"};

// Where a click lands, as shares of the field's width in percent.
const int kShares[] = {2, 30, 50, 95};

// One edit window of a new application on a database of its own, shown and
// active as the list window leaves it: "applicant" (B1) or "family" (A2).
class EditWindow {
public:
    explicit EditWindow(const QString &kind)
    {
        if (kind == QLatin1String("applicant")) {
            mSession = std::make_unique<applicanttest::Session>(QStringLiteral("D"));
            mWindow = mSession->openNew(QStringLiteral("B1"));
        } else {
            mEnvironment = std::make_unique<familytest::Environment>();
            mWindow = familytest::newApplication(QStringLiteral("A2"), QStringLiteral("D"));
        }
        mWindow->show();
        mWindow->activateWindow();
        mActive = QTest::qWaitForWindowActive(mWindow.get());
    }
    ~EditWindow() { mWindow.reset(); } // before its database

    bool isActive() const { return mActive; }
    QWidget *window() const { return mWindow.get(); }
    frmGesFamilie *family() const { return qobject_cast<frmGesFamilie *>(mWindow.get()); }
    QLineEdit *field(const QString &name) const { return mWindow->findChild<QLineEdit *>(name); }

private:
    std::unique_ptr<applicanttest::Session> mSession;
    std::unique_ptr<familytest::Environment> mEnvironment;
    std::unique_ptr<QWidget> mWindow;
    bool mActive = false;
};

QPoint atShare(const QLineEdit *field, int percent)
{
    return QPoint(qRound(field->width() * percent / 100.0), field->height() / 2);
}

// The point of the field where a click puts the caret before character
// `place` of what is shown: the middle of the stretch of x that gives it.
QPoint atPlace(QLineEdit *field, int place)
{
    const int y = field->height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < field->width(); ++x) {
        if (field->cursorPositionAt(QPoint(x, y)) == place) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return QPoint(first < 0 ? 0 : (first + last) / 2, y);
}

// A click as a user makes it: a press and a release of the left button at
// `point` of the field, which takes the focus.
bool clickAt(QLineEdit *field, QPoint point)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, point);
    return QTest::qWaitFor([field] { return field->hasFocus(); }, 2000);
}

void addRowsForEachDateField(const std::function<void(const QString &window, const QString &field)> &add)
{
    for (const char *field : kApplicantDates)
        add(QStringLiteral("applicant"), QString::fromLatin1(field));
    for (const char *field : kFamilyDates)
        add(QStringLiteral("family"), QString::fromLatin1(field));
}

void addWindowAndFieldColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
}

} // namespace

class TestDateFields : public QObject {
    Q_OBJECT

private slots:
    // An empty date field clicked anywhere, or one with its day and month
    // typed clicked past them: the typed digits fill the mask from the end
    // of what it holds.
    void clickedAndTyped_data()
    {
        addWindowAndFieldColumns();
        QTest::addColumn<QString>("typedBefore"); // after a click at the left end
        QTest::addColumn<int>("share");           // of the width, in percent, where the field is clicked
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        addRowsForEachDateField([](const QString &window, const QString &field) {
            for (int share : kShares) {
                QTest::addRow("%s %s: empty, clicked at %d %%", qPrintable(window), qPrintable(field), share)
                    << window << field << QString() << share << QStringLiteral("31122027")
                    << QStringLiteral("31.12.2027");
            }
            for (int share : {50, 95}) {
                QTest::addRow("%s %s: day and month typed, clicked at %d %%", qPrintable(window), qPrintable(field),
                              share)
                    << window << field << QStringLiteral("0102") << share << QStringLiteral("1980")
                    << QStringLiteral("01.02.1980");
            }
        });
    }

    void clickedAndTyped()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, typedBefore);
        QFETCH(int, share);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        EditWindow edit(window);
        QVERIFY(edit.isActive());
        QLineEdit *date = edit.field(field);
        QVERIFY(date);
        QVERIFY(date->isVisible() && date->isEnabled());
        QCOMPARE(toolkit::fieldText(date), QString());
        if (!typedBefore.isEmpty()) {
            QVERIFY(clickAt(date, QPoint(2, date->height() / 2)));
            QTest::keyClicks(date, typedBefore);
            // Tab goes on to the next field, so that the click below comes
            // from outside as well.
            QTest::keyClick(date, Qt::Key_Tab);
            QVERIFY(!date->hasFocus());
        }
        QVERIFY(clickAt(date, atShare(date, share)));
        QTest::keyClicks(date, keys);
        QCOMPARE(date->text(), shown);
        QCOMPARE(toolkit::fieldText(date), shown);
    }

    // The same as a double-click: it selects no blank places that the
    // digits would then skip.
    void doubleClickedAndTyped_data()
    {
        addWindowAndFieldColumns();
        QTest::addColumn<int>("share");
        addRowsForEachDateField([](const QString &window, const QString &field) {
            for (int share : {30, 95})
                QTest::addRow("%s %s at %d %%", qPrintable(window), qPrintable(field), share) << window << field << share;
        });
    }

    void doubleClickedAndTyped()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(int, share);
        EditWindow edit(window);
        QVERIFY(edit.isActive());
        QLineEdit *date = edit.field(field);
        QVERIFY(date);
        QTest::mouseDClick(date, Qt::LeftButton, {}, atShare(date, share));
        QVERIFY(QTest::qWaitFor([date] { return date->hasFocus(); }, 2000));
        QTest::keyClicks(date, QStringLiteral("31122027"));
        QCOMPARE(date->text(), QStringLiteral("31.12.2027"));
    }

    // A click inside a typed date puts the caret there: the digit typed
    // replaces the one at that place. A drag over typed digits selects them.
    void clickedInsideATypedDate_data()
    {
        addWindowAndFieldColumns();
        addRowsForEachDateField([](const QString &window, const QString &field) {
            QTest::addRow("%s %s", qPrintable(window), qPrintable(field)) << window << field;
        });
    }

    void clickedInsideATypedDate()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        EditWindow edit(window);
        QVERIFY(edit.isActive());
        QLineEdit *date = edit.field(field);
        QVERIFY(date);
        QVERIFY(clickAt(date, QPoint(2, date->height() / 2)));
        QTest::keyClicks(date, QStringLiteral("01021980"));
        QCOMPARE(date->text(), QStringLiteral("01.02.1980"));

        // Before the second digit of the month.
        QVERIFY(clickAt(date, atPlace(date, 4)));
        QCOMPARE(date->cursorPosition(), 4);
        QTest::keyClicks(date, QStringLiteral("7"));
        QCOMPARE(date->text(), QStringLiteral("01.07.1980"));
        // Before the first digit of the year.
        QVERIFY(clickAt(date, atPlace(date, 6)));
        QTest::keyClicks(date, QStringLiteral("2"));
        QCOMPARE(date->text(), QStringLiteral("01.07.2980"));

        // Day and month dragged over: selected, with the point after them
        // (Qt moves the caret on from a separator to the next place).
        QTest::mousePress(date, Qt::LeftButton, {}, atPlace(date, 0));
        QTest::mouseMove(date, atPlace(date, 5));
        QTest::mouseRelease(date, Qt::LeftButton, {}, atPlace(date, 5));
        QCOMPARE(date->selectedText(), QStringLiteral("01.07."));
        // The month double-clicked: selected as Qt selects a word, with its
        // point.
        QTest::mouseDClick(date, Qt::LeftButton, {}, atPlace(date, 4));
        QCOMPARE(date->selectedText(), QStringLiteral("07."));
        // The whole date dragged over, past its end: selected.
        QTest::mousePress(date, Qt::LeftButton, {}, atPlace(date, 0));
        QTest::mouseMove(date, atShare(date, 98));
        QTest::mouseRelease(date, Qt::LeftButton, {}, atShare(date, 98));
        QCOMPARE(date->selectedText(), QStringLiteral("01.07.2980"));
    }

    // A drag from inside the typed day and month of a date to the blank
    // year, or past the field's end, selects no further than what is typed:
    // the caret ends after the month's point, where the year goes.
    void draggedPastAPartlyTypedDate_data()
    {
        addWindowAndFieldColumns();
        QTest::addColumn<bool>("pastTheEnd"); // else to the year's third blank place
        addRowsForEachDateField([](const QString &window, const QString &field) {
            QTest::addRow("%s %s to the blank year", qPrintable(window), qPrintable(field)) << window << field << false;
            QTest::addRow("%s %s past the end", qPrintable(window), qPrintable(field)) << window << field << true;
        });
    }

    void draggedPastAPartlyTypedDate()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(bool, pastTheEnd);
        EditWindow edit(window);
        QVERIFY(edit.isActive());
        QLineEdit *date = edit.field(field);
        QVERIFY(date);
        QVERIFY(clickAt(date, QPoint(2, date->height() / 2)));
        QTest::keyClicks(date, QStringLiteral("0102"));
        QCOMPARE(toolkit::fieldText(date), QStringLiteral("01.02."));

        // From between the day's digits.
        const QPoint to = pastTheEnd ? atShare(date, 98) : atPlace(date, 8);
        QTest::mousePress(date, Qt::LeftButton, {}, atPlace(date, 1));
        QTest::mouseMove(date, to);
        QTest::mouseRelease(date, Qt::LeftButton, {}, to);
        QCOMPARE(date->selectionStart(), 1);
        QCOMPARE(date->cursorPosition(), 6);
        QCOMPARE(date->selectedText(), QStringLiteral("1.02."));

        // What is typed now replaces the selection, from its start on.
        QTest::keyClicks(date, QStringLiteral("5061980"));
        QCOMPARE(date->text(), QStringLiteral("05.06.1980"));
    }

    // Any window built from blocks: a masked field of another mask or blank
    // character is clicked and typed into the same way.
    void anyMaskedField_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typedBefore");
        QTest::addColumn<int>("share");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        for (int share : kShares) {
            QTest::addRow("blank _, empty, at %d %%", share)
                << "99.99.9999;_" << QString() << share << "31122027" << "31.12.2027";
            QTest::addRow("telephone, empty, at %d %%", share)
                << "(999) 999-9999" << QString() << share << "0441234567" << "(044) 123-4567";
        }
        QTest::newRow("blank _, day and month typed") << "99.99.9999;_" << "3112" << 95 << "2027" << "31.12.2027";
        QTest::newRow("telephone, area typed") << "(999) 999-9999" << "044" << 95 << "1234567" << "(044) 123-4567";
    }

    void anyMaskedField()
    {
        QFETCH(QString, mask);
        QFETCH(QString, typedBefore);
        QFETCH(int, share);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        const QByteArray maskBytes = mask.toLatin1();
        const toolkit::ControlBlock blocks[] = {
            {"fld_other", toolkit::Kind::TextField, nullptr, 10, 10, 100, 22, "", 1, 20, nullptr, 12, false},
            {"fld_masked", toolkit::Kind::TextField, nullptr, 10, 40, 160, 22, "", 2, 0, maskBytes.constData(), 12, false},
        };
        QWidget window;
        window.resize(200, 80);
        toolkit::WindowBuilder builder(&window);
        builder.create(blocks);
        builder.applyTabOrder();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *field = toolkit::control<QLineEdit>(&window, "fld_masked");
        QCOMPARE(field->metaObject()->className(), "QLineEdit");
        QVERIFY(clickAt(toolkit::control<QLineEdit>(&window, "fld_other"), QPoint(3, 10)));
        if (!typedBefore.isEmpty()) {
            QVERIFY(clickAt(field, QPoint(2, field->height() / 2)));
            QTest::keyClicks(field, typedBefore);
            QTest::keyClick(field, Qt::Key_Backtab);
            QVERIFY(!field->hasFocus());
        }
        QVERIFY(clickAt(field, atShare(field, share)));
        QTest::keyClicks(field, keys);
        QCOMPARE(field->text(), shown);
    }

    // A date typed into the member panel goes to its row; a member added
    // shows empty dates, clicked and typed into as well; each row keeps its
    // own, and the panel shows it again when the row is chosen.
    void memberPanelDatesGoToTheirRows_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("share");
        const QPair<const char *, int> fields[] = {
            {"fld_fp_gebdat", frmGesFamilie::CellGebDatum}, {"fld_fp_einreise_dat", 21}, {"fld_fp_ausweis_dat", 23}};
        for (const auto &[field, cell] : fields) {
            for (int share : kShares)
                QTest::addRow("%s at %d %%", field, share) << QString::fromLatin1(field) << cell << share;
        }
    }

    void memberPanelDatesGoToTheirRows()
    {
        QFETCH(QString, field);
        QFETCH(int, cell);
        QFETCH(int, share);
        EditWindow edit(QStringLiteral("family"));
        QVERIFY(edit.isActive());
        frmGesFamilie *window = edit.family();
        QLineEdit *date = edit.field(field);
        QVERIFY(window && date);

        QVERIFY(clickAt(date, atShare(date, share)));
        QTest::keyClicks(date, QStringLiteral("01021980"));
        QVERIFY(clickAt(window->fld_fp_name(), QPoint(3, 10))); // leaving the field writes the row
        QCOMPARE(window->cellText(0, cell), QStringLiteral("01.02.1980"));

        QTest::mouseClick(window->pbAddPers(), Qt::LeftButton);
        QCOMPARE(window->tblFamPers()->rowCount(), 2);
        QCOMPARE(window->selectedPerson(), 1);
        QCOMPARE(toolkit::fieldText(date), QString());
        QVERIFY(clickAt(date, atShare(date, share)));
        QTest::keyClicks(date, QStringLiteral("31122027"));
        QVERIFY(clickAt(window->fld_fp_name(), QPoint(3, 10)));
        QCOMPARE(window->cellText(1, cell), QStringLiteral("31.12.2027"));

        QTableWidget *list = window->tblFamPers();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0, 1)).center());
        QCOMPARE(window->selectedPerson(), 0);
        QCOMPARE(date->text(), QStringLiteral("01.02.1980"));
        QCOMPARE(window->cellText(1, cell), QStringLiteral("31.12.2027"));
    }
};

TALVO_TEST_MAIN(TestDateFields)

#include "test_date_fields.moc"

// A seeded random user in the edit windows: the family window (A2, B2) and
// the applicant window (A1, B1), each new and loaded from a stored
// application, on a database file of their own. Every step is one action a
// user can take (a click on a button, a row of the person list chosen or
// none, text typed or pasted into a field, a choice, a radio button or a
// check box clicked, the focus moved); every question is answered at random,
// the Delete question always No, the printer dialog cancelled or answered
// with a PDF file. After each step the invariants are checked: at most
// eight members, the first never removed, the panel showing the chosen
// member, nothing typed lost, and after each Save that reported nothing the
// file, read through a connection of its own, holds what the window holds.
// A dialog that does not go through the answering seams fails the run.

#include "tests/family/FamilyFixture.h"
#include "tests/printing/support/PrintTestSupport.h"
#include "tests/support/TestSupport.h"

#include "printing/FormPictures.h"
#include "printing/TalvoFormPrinter.h"
#include "windows/applicant/frmGesDetail.h"
#include "windows/family/frmGesFamilie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace {

App &app()
{
    return *AppInstance();
}

constexpr int kStepsPerWindow = 400;
constexpr quint32 kSeeds[] = {11, 23, 37, 41};

// ---------------------------------------------------------------- texts

// Texts a user may type or paste: words, digits for the date fields,
// blanks, quotes, accents, other scripts, characters outside the basic
// plane, and texts far beyond any field's width.
QString randomText(QRandomGenerator &random)
{
    static const QStringList kSamples{
        QStringLiteral("rossi"), QStringLiteral("anna maria"), QStringLiteral("14031990"), QStringLiteral("3102"),
        QStringLiteral("99999999"), QStringLiteral("00000000"), QStringLiteral("   "), QStringLiteral(" x "),
        QStringLiteral("O'Brien"), QStringLiteral("'; DROP TABLE a_gesuch; --"), QStringLiteral("%_\\\""),
        QStringLiteral("müller-lüdenscheidt"), QStringLiteral("Željko Đurić"), QStringLiteral("łódź"),
        QStringLiteral("çà è ì ò ù"), QStringLiteral("日本語の名前"), QStringLiteral("مرحبا"),
        QStringLiteral("e\u0301\u0308"), QStringLiteral("\U0001F600\U0001D11E"), QStringLiteral("a@b.ch"),
        QStringLiteral("12.3"), QStringLiteral("ß"), QStringLiteral("ǅ"),
    };
    const int kind = random.bounded(10);
    if (kind < 6)
        return kSamples.at(random.bounded(int(kSamples.size())));
    if (kind < 8) { // letters and digits of a few keys
        QString text;
        const int length = random.bounded(1, 12);
        for (int i = 0; i < length; ++i)
            text += QChar(random.bounded(2) ? u'a' + random.bounded(26) : u'0' + random.bounded(10));
        return text;
    }
    // Long texts, pasted.
    const QString sample = kSamples.at(random.bounded(int(kSamples.size())));
    return sample.repeated(random.bounded(40, 400) / std::max<int>(1, int(sample.size())) + 1);
}

// Key by key, each key event carrying its character (a pair of surrogates
// as one).
void typeKeys(QWidget *field, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, length);
        if (key.at(0).unicode() < 0x80)
            QTest::keyClick(field, key.at(0).toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, key, Qt::NoModifier);
        i += length - 1;
    }
}

// ---------------------------------------------------------------- widgets

template <class T> QList<T *> usable(const QWidget &window)
{
    QList<T *> found;
    for (T *widget : window.findChildren<T *>()) {
        if (widget->isVisible() && widget->isEnabled())
            found << widget;
    }
    return found;
}

// The text fields a user can click, without the choice lists' own.
QList<QLineEdit *> textFields(const QWidget &window)
{
    QList<QLineEdit *> fields;
    for (QLineEdit *field : usable<QLineEdit>(window)) {
        if (!qobject_cast<QComboBox *>(field->parentWidget()))
            fields << field;
    }
    return fields;
}

QMap<QString, QString> fieldTexts(const QWidget &window)
{
    QMap<QString, QString> texts;
    for (QLineEdit *field : window.findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(field->parentWidget()))
            texts.insert(field->objectName(), toolkit::fieldText(field));
    }
    return texts;
}

template <class T> T *pick(QRandomGenerator &random, const QList<T *> &widgets)
{
    return widgets.isEmpty() ? nullptr : widgets.at(random.bounded(int(widgets.size())));
}

// A field clicked (it gets the focus), what it holds sometimes selected to
// be replaced, and the text typed key by key or pasted.
void typeInto(QLineEdit *field, const QString &text, QRandomGenerator &random)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->height() / 2));
    switch (random.bounded(3)) {
    case 0:
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        break;
    case 1:
        QTest::keyClick(field, Qt::Key_End);
        break;
    default:
        break;
    }
    if (random.bounded(8) == 0) { // emptied
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
    } else if (text.size() <= 40) {
        typeKeys(field, text);
    } else {
        field->insert(text); // as a paste does it
    }
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Fails the run, instead of waiting for ever, when a modal window other
// than the one driven opens (a dialog past the answering seams): records
// it and closes it.
class ModalWatch {
public:
    explicit ModalWatch(QWidget *driven) : mDriven(driven)
    {
        mTimer.setInterval(20);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { look(); });
        mTimer.start();
    }
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == mDriven)
            return;
        seen << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') + modal->windowTitle();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    }
    QStringList seen;

private:
    QPointer<QWidget> mDriven;
    QTimer mTimer;
};

// ---------------------------------------------------------------- family window

using Rows = QList<QStringList>;

struct PanelText {
    const char *field;
    int cell;
};

// The panel's text fields and the cells of the row they show.
const PanelText kPanelTexts[] = {
    {"fld_fp_name", 0},       {"fld_fp_vname", 1},       {"fld_fp_gebdat", 2},        {"fld_fp_gebort", 7},
    {"fld_fp_gebland", 8},    {"fld_fp_name_m", 13},     {"fld_fp_vname_m", 14},      {"fld_fp_name_v", 15},
    {"fld_fp_vname_v", 16},   {"fld_fp_staat", 17},      {"fld_fp_visum", 18},        {"fld_fp_einreise_dat", 21},
    {"fld_fp_bez_andere", 22}, {"fld_fp_ausweis_dat", 23}, {"fld_fp_email", 24},
};

// The a_gesuch columns of the family window's applicant fields.
const char *const kFamilyApplication[] = {
    "fld_a_name", "fld_a_vname", "fld_a_gebdat", "fld_a_adresse", "fld_a_plz_ort",
    "fld_a_zar_zemis", "fld_a_email", "fld_fp_akt_aufenthalt1", "fld_fp_akt_aufenthalt2",
};
const char *const kFamilyApplicationColumns
    = "a_name, a_vname, a_geb_datum, a_adresse, a_plz_ort, a_zar_zemis, a_email, f_auf_adresse1, f_auf_adresse2";

QString field(const QWidget &window, const char *name)
{
    return toolkit::fieldText(window.findChild<QLineEdit *>(QString::fromLatin1(name)));
}

Rows listRows(const frmGesFamilie &window)
{
    Rows rows;
    for (int row = 0; row < window.tblFamPers()->rowCount(); ++row)
        rows << familytest::row(window, row);
    return rows;
}

// The list as the user has given it: the chosen row with what its panel
// shows now (typed, chosen, ticked), the relationship as its code.
Rows givenRows(const frmGesFamilie &window)
{
    Rows rows = listRows(window);
    const int shown = window.selectedPerson();
    if (shown >= 0) {
        QStringList &cells = rows[shown];
        for (const PanelText &panel : kPanelTexts)
            cells[panel.cell] = field(window, panel.field);
        cells[frmGesFamilie::CellVerhaeltnis] = window.cbFpBez()->currentText();
        cells[9] = app().fctGetKonfessionShortTxt(window.cbFpKonfession()->currentText());
        cells[10] = app().fctGetSexShortTxt(window.cbFpSex()->currentText());
        cells[11] = app().fctGetZivilstandShortTxt(window.cbFpZivilstand()->currentText());
    }
    for (QStringList &cells : rows)
        cells[frmGesFamilie::CellVerhaeltnis] = app().fctGetVerhaeltnisShortTxt(cells[frmGesFamilie::CellVerhaeltnis]);
    return rows;
}

// The panel shows the chosen row: its fields hold the row's cells, its
// questions the row's answers. Empty when it holds.
QString panelMismatch(const frmGesFamilie &window)
{
    const int shown = window.selectedPerson();
    QStringList problems;
    for (const PanelText &panel : kPanelTexts) {
        const QString expected = shown >= 0 ? window.cellText(shown, panel.cell) : QString();
        if (field(window, panel.field) != expected)
            problems << QStringLiteral("%1 shows '%2', the row holds '%3'")
                            .arg(panel.field, field(window, panel.field).left(40), expected.left(40));
    }
    if (shown < 0)
        return problems.join("; ");
    const auto answered = [&](int cell, QAbstractButton *yes, const char *yesCode, QAbstractButton *no,
                              const char *noCode) {
        const QString code = window.cellText(shown, cell);
        if (yes->isChecked() != (code == QLatin1String(yesCode)) || (no && no->isChecked() != (code == QLatin1String(noCode))))
            problems << QStringLiteral("%1 does not show '%2'").arg(yes->objectName(), code);
    };
    answered(frmGesFamilie::CellVorstrafe, window.rbFpVorstrafeJa(), "J", window.rbFpVorstrafeNein(), "N");
    answered(frmGesFamilie::CellEinreise, window.rbFpEinreiseJa(), "J", window.rbFpEinreiseNein(), "N");
    if (app().gGdGesuchType == QLatin1String("B2"))
        answered(frmGesFamilie::CellPassId, familytest::passBox(window), "P", nullptr, nullptr);
    else
        answered(frmGesFamilie::CellPassId, window.rbFpAusweisId(), "I", window.rbFpAusweisPass(), "P");
    return problems.join("; ");
}

QString describe(const Rows &rows)
{
    QStringList lines;
    for (const QStringList &cells : rows) {
        QStringList shortCells;
        for (const QString &cell : cells)
            shortCells << cell.left(24);
        lines << shortCells.join('|');
    }
    return lines.join('\n');
}

// Rows without their ids (person id, application id), sorted: what a save
// keeps whatever ids it draws.
QStringList withoutIds(const Rows &rows)
{
    QStringList lines;
    for (QStringList cells : rows) {
        cells[frmGesFamilie::CellPrsId].clear();
        cells[frmGesFamilie::CellGesId].clear();
        lines << cells.join(QChar(0x1F));
    }
    lines.sort();
    return lines;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    QTemporaryDir mPictures;
    int mStepsRun = 0;
    int mSavesChecked = 0;
    int mSavesRefused = 0;
    int mPrints = 0;

    // One run's world: its own file, answering seams, a random source.
    struct World {
        explicit World(quint32 seed) : random(seed) { testing::startWith(app(), db.path()); }
        testing::TempDatabase db;
        testing::RecordingMessages messages;
        testing::ScriptedPrinterDialog printer;
        QRandomGenerator random;
        QTemporaryDir pdfs;
    };

    static void answerAtRandom(World &world)
    {
        world.messages.yesNoAnswers.clear();
        world.messages.buttonAnswers.clear();
        for (int i = 0; i < 3; ++i) {
            world.messages.yesNoAnswers << bool(world.random.bounded(2));
            world.messages.buttonAnswers << world.random.bounded(-1, 3);
        }
        world.printer.answers.clear();
        if (world.random.bounded(5) == 0)
            world.printer.answerPdf(QDir(world.pdfs.path()).filePath(QStringLiteral("print.pdf")));
        else
            world.printer.answerCancel();
    }

    // A stored family application of three complete members.
    static QString storeFamily(World &world, const QString &type)
    {
        const bool stored = familytest::insertRow(world.db, "a_gesuch",
                                                  {{"ges_id", "5"}, {"a_art", type}, {"a_name", "Bernasconi"},
                                                   {"a_vname", "Luca"}, {"a_geb_datum", "01.02.1970"},
                                                   {"f_auf_adresse1", "Via Roma 3"}, {"f_alle_kinder", "X"}})
            && familytest::insertRow(world.db, "a_personen", familytest::completeMember(7, 5, 1, "Bernasconi"))
            && familytest::insertRow(world.db, "a_personen", familytest::completeMember(8, 5, 2, "Bernasconi"))
            && familytest::insertRow(world.db, "a_personen", familytest::completeMember(9, 5, 3, "Bernasconi"));
        return stored ? QStringLiteral("5") : QString();
    }

    static QString storeApplicant(World &world, const QString &type)
    {
        const bool stored = familytest::insertRow(world.db, "a_gesuch",
                                                  {{"ges_id", "4"}, {"a_art", type}, {"a_name", "Nguyen"},
                                                   {"a_vname", "Lan"}, {"a_geb_datum", "14.03.1990"},
                                                   {"a_sex", "W"}, {"a_bewtyp", "B1_JB"}, {"b_name", "Al lago"},
                                                   {"a_vorstrafe", "0"}, {"b_lohn_h_mt", "M"}});
        return stored ? QStringLiteral("4") : QString();
    }

    // ------------------------------------------------------------ family steps

    QString mStep;           // what the step running does, for the failure message
    bool mPanelRefilled = false; // the step showed a row anew: the panel must show it as it is

    const char *step() const { return qPrintable(mStep); }

    // One random action in the family window.
    void familyStep(World &world, frmGesFamilie &window)
    {
        QRandomGenerator &random = world.random;
        QTableWidget *list = window.tblFamPers();
        const Rows before = givenRows(window);
        const int shown = window.selectedPerson();
        const int action = random.bounded(100);
        answerAtRandom(world);
        mPanelRefilled = false;

        if (action < 8) {
            mStep = QStringLiteral("add");
            if (!window.pbAddPers()->isEnabled())
                return;
            click(window.pbAddPers());
            const Rows after = givenRows(window);
            QVERIFY2(after.size() == std::min<qsizetype>(before.size() + 1, 8), step());
            QVERIFY2(after.mid(0, before.size()) == before,
                     qPrintable(mStep + ":\n" + describe(after) + "\nwas\n" + describe(before)));
            QVERIFY2(window.selectedPerson() == int(after.size()) - 1, step());
            mPanelRefilled = true;
            return;
        }
        if (action < 14) {
            mStep = QStringLiteral("remove row %1").arg(shown);
            if (!window.pbDelPers()->isEnabled())
                return;
            click(window.pbDelPers());
            Rows expected = before;
            if (shown > 0)
                expected.removeAt(shown);
            const Rows after = givenRows(window);
            QVERIFY2(after == expected, qPrintable(mStep + ":\n" + describe(after) + "\nexpected\n" + describe(expected)));
            mPanelRefilled = true;
            return;
        }
        if (action < 20) {
            familySave(world, window, before);
            return;
        }
        QWidget *focus = QApplication::focusWidget();
        const bool listFocused = focus && (focus == list || focus == list->viewport());
        if (action < 45 || (action >= 95 && listFocused)) {
            // A row of the list, or none (a Ctrl click on the chosen row),
            // or the keys moving on in the list: what was typed for the
            // member shown before is in its row.
            if (action >= 95) {
                mStep = QStringLiteral("arrow key in the list");
                QTest::keyClick(list, random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
            } else if (shown >= 0 && random.bounded(6) == 0) {
                mStep = QStringLiteral("none chosen");
                list->scrollToItem(list->item(shown, 1));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  list->visualItemRect(list->item(shown, 1)).center());
            } else {
                const int row = random.bounded(list->rowCount());
                mStep = QStringLiteral("row %1 chosen").arg(row);
                list->scrollToItem(list->item(row, 1));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 1)).center());
                QVERIFY2(window.selectedPerson() == row, step());
            }
            const Rows after = givenRows(window);
            QVERIFY2(after == before, qPrintable(mStep + ":\n" + describe(after) + "\nwas given as\n" + describe(before)));
            // The row shown before clicked again shows what the panel held.
            mPanelRefilled = window.selectedPerson() != shown;
            return;
        }

        if (action < 48) {
            printStep(window);
        } else if (action < 50) {
            deleteAnsweredNo(world, window);
        } else if (action < 75) {
            typeStep(world, window);
        } else if (action < 85) {
            chooseStep(world, window);
        } else if (action < 95) {
            clickStep(world, window);
        } else {
            focusStep(world, window);
        }
        if (QTest::currentTestFailed())
            return;
        // None of these changes the choice of row, nor another member.
        QVERIFY2(window.selectedPerson() == shown, step());
        const Rows after = givenRows(window);
        QVERIFY2(after.size() == before.size(), step());
        for (int row = 0; row < after.size(); ++row) {
            if (row == shown) {
                for (int cell : {int(frmGesFamilie::CellPrsNr), int(frmGesFamilie::CellPrsId)})
                    QVERIFY2(after[row][cell] == before[row][cell], step());
            } else {
                QVERIFY2(after[row] == before[row],
                         qPrintable(mStep + QStringLiteral(": row %1 changed\n").arg(row) + describe({after[row]})
                                    + "\nwas\n" + describe({before[row]})));
            }
        }
    }

    void familySave(World &world, frmGesFamilie &window, const Rows &before)
    {
        mStep = QStringLiteral("save");
        QStringList application;
        for (const char *applicant : kFamilyApplication)
            application << field(window, applicant);
        const int messagesBefore = int(world.messages.shown.size());
        click(window.pbSave());
        const bool refused = world.messages.shown.size() > messagesBefore;
        const Rows after = givenRows(window);
        if (refused || window.hasUnsavedChanges()) {
            ++mSavesRefused;
            mStep = QStringLiteral("save refused: ") + world.messages.shown.value(messagesBefore);
            QVERIFY2(window.hasUnsavedChanges(), "a refused save looks saved");
            QCOMPARE(withoutIds(after), withoutIds(before));
            return;
        }
        ++mSavesChecked;
        mPanelRefilled = true;
        const QString gesId = app().gGesId;
        QVERIFY2(!gesId.isEmpty(), "saved without an id");
        // Nothing given was lost by the save, and the list is what is stored.
        QCOMPARE(withoutIds(after), withoutIds(before));
        QCOMPARE(world.db.rows(QStringLiteral("SELECT %1 FROM a_gesuch WHERE ges_id = %2")
                                   .arg(QString::fromLatin1(kFamilyApplicationColumns), gesId)),
                 QStringList{application.join('|')});
        QStringList columns;
        for (int cell = 0; cell < frmGesFamilie::CellCount; ++cell)
            columns << QStringLiteral("ifnull(%1, '')").arg(frmGesFamilie::personColumn(cell));
        QStringList stored
            = world.db.rows(QStringLiteral("SELECT %1 FROM a_personen WHERE ges_id = %2").arg(columns.join(", "), gesId));
        QStringList listed;
        for (QStringList cells : listRows(window)) {
            cells[frmGesFamilie::CellVerhaeltnis] = app().fctGetVerhaeltnisShortTxt(cells[frmGesFamilie::CellVerhaeltnis]);
            cells[frmGesFamilie::CellGesId] = gesId;
            listed << cells.join('|');
        }
        stored.sort();
        listed.sort();
        QCOMPARE(stored, listed);
        QCOMPARE(world.db.queryText("SELECT count(*) FROM a_personen WHERE ges_id NOT IN (SELECT ges_id FROM a_gesuch)"),
                 QStringLiteral("0"));
    }

    // Print: the printer dialog cancelled or answered with a PDF file.
    template <class Window> void printStep(Window &window)
    {
        mStep = QStringLiteral("print");
        click(window.pbPrint());
        ++mPrints;
    }

    template <class Window> void deleteAnsweredNo(World &world, Window &window)
    {
        mStep = QStringLiteral("delete (No)");
        world.messages.yesNoAnswers = {false};
        click(window.pbDelete());
        QVERIFY2(window.isVisible(), "Delete answered No closed the window");
    }

    void typeStep(World &world, QWidget &window)
    {
        QLineEdit *target = pick(world.random, textFields(window));
        mStep = QStringLiteral("typed into ") + (target ? target->objectName() : QStringLiteral("nothing"));
        if (!target)
            return;
        const QString text = randomText(world.random);
        QMap<QString, QString> others = fieldTexts(window);
        typeInto(target, text, world.random);
        QMap<QString, QString> now = fieldTexts(window);
        others.remove(target->objectName());
        now.remove(target->objectName());
        // The rules of one field never change another's text.
        QCOMPARE(now, others);
    }

    void chooseStep(World &world, QWidget &window)
    {
        QComboBox *list = pick(world.random, usable<QComboBox>(window));
        mStep = QStringLiteral("chose in ") + (list ? list->objectName() : QStringLiteral("nothing"));
        if (!list)
            return;
        if (list->count() > 0 && world.random.bounded(3) != 0) {
            list->setCurrentIndex(world.random.bounded(list->count())); // a click on an entry
            return;
        }
        mStep = QStringLiteral("typed into ") + list->objectName();
        typeInto(list->lineEdit(), randomText(world.random), world.random);
    }

    void clickStep(World &world, QWidget &window)
    {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *button : usable<QAbstractButton>(window)) {
            if (!qobject_cast<QPushButton *>(button))
                buttons << button;
        }
        QAbstractButton *button = pick(world.random, buttons);
        mStep = QStringLiteral("clicked ") + (button ? button->objectName() : QStringLiteral("nothing"));
        if (button)
            click(button);
    }

    void focusStep(World &world, QWidget &window)
    {
        QWidget *focus = QApplication::focusWidget();
        if (focus && world.random.bounded(2)) {
            mStep = QStringLiteral("tab from ") + focus->objectName();
            QTest::keyClick(focus, world.random.bounded(2) ? Qt::Key_Tab : Qt::Key_Backtab);
            return;
        }
        QLineEdit *target = pick(world.random, textFields(window));
        mStep = QStringLiteral("focus to ") + (target ? target->objectName() : QStringLiteral("nothing"));
        if (target)
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, target->height() / 2));
    }

    void checkFamily(const frmGesFamilie &window)
    {
        const int count = window.tblFamPers()->rowCount();
        QVERIFY2(count >= 1 && count <= 8, step());
        QVERIFY2(window.cellText(0, frmGesFamilie::CellPrsNr) == QLatin1String("1"), step());
        // Once the eighth is added the button stays off, removals or not.
        QVERIFY2(count < 8 || !window.pbAddPers()->isEnabled(), step());
        if (mPanelRefilled) {
            const QString mismatch = panelMismatch(window);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mStep + ": " + mismatch));
        }
    }

    // ------------------------------------------------------------ applicant steps

    void applicantStep(World &world, frmGesDetail &window)
    {
        QRandomGenerator &random = world.random;
        const int action = random.bounded(100);
        answerAtRandom(world);
        if (action < 8) {
            applicantSave(world, window);
        } else if (action < 11) {
            printStep(window);
        } else if (action < 13) {
            deleteAnsweredNo(world, window);
        } else if (action < 16) {
            QPushButton *button = random.bounded(2) ? window.pdArbGeberSet() : window.pdArbGeberGet();
            mStep = QStringLiteral("clicked ") + button->objectName();
            click(button);
        } else if (action < 60) {
            typeStep(world, window);
        } else if (action < 75) {
            chooseStep(world, window);
        } else if (action < 92) {
            clickStep(world, window);
        } else {
            focusStep(world, window);
        }
    }

    void applicantSave(World &world, frmGesDetail &window)
    {
        mStep = QStringLiteral("save");
        const auto given = window.columnValues();
        const QMap<QString, QString> typed = fieldTexts(window);
        const int messagesBefore = int(world.messages.shown.size());
        click(window.pbSave());
        const bool refused = world.messages.shown.size() > messagesBefore;
        QCOMPARE(fieldTexts(window), typed);
        QVERIFY2(window.columnValues() == given, "the save changed the window's values");
        if (refused || window.hasUnsavedChanges()) {
            ++mSavesRefused;
            mStep = QStringLiteral("save refused: ") + world.messages.shown.value(messagesBefore);
            QVERIFY2(window.hasUnsavedChanges(), "a refused save looks saved");
            return;
        }
        ++mSavesChecked;
        QVERIFY2(!window.mGdGesId.isEmpty(), "saved without an id");
        for (const auto &column : given) {
            const QString stored = world.db.queryText(QStringLiteral("SELECT ifnull(%1, '') FROM a_gesuch WHERE ges_id = %2")
                                                          .arg(column.first, window.mGdGesId));
            QVERIFY2(stored == column.second, qPrintable(QStringLiteral("%1 stored as '%2', the window holds '%3'")
                                                             .arg(column.first, stored, column.second)));
        }
        // Each text field's text is stored in its column.
        for (const auto &[name, column] : kApplicantTexts) {
            QCOMPARE(world.db.queryText(QStringLiteral("SELECT ifnull(%1, '') FROM a_gesuch WHERE ges_id = %2")
                                            .arg(QLatin1String(column), window.mGdGesId)),
                     typed.value(QLatin1String(name)));
        }
    }

    static constexpr std::pair<const char *, const char *> kApplicantTexts[] = {
        {"fld_a_name", "a_name"}, {"fld_a_vname", "a_vname"}, {"fld_a_gebdat", "a_geb_datum"},
        {"fld_a_gebort", "a_gebort"}, {"fld_a_gebland", "a_gebland"}, {"fld_a_name_m", "a_name_m"},
        {"fld_a_vname_m", "a_vname_m"}, {"fld_a_name_v", "a_name_v"}, {"fld_a_vname_v", "a_vname_v"},
        {"fld_a_adresse", "a_adresse"}, {"fld_a_plz_ort", "a_plz_ort"}, {"fld_a_staat", "a_staat"},
        {"fld_a_zar_zemis", "a_zar_zemis"}, {"fld_a_einreise_dat", "a_einreise_dat"}, {"fld_a_email", "a_email"},
        {"fld_a_dauer_von", "a_dauer_von"}, {"fld_a_dauer_bis", "a_dauer_bis"}, {"fld_a_visum", "a_visum"},
        {"fld_a_kkasse", "a_kkasse"}, {"fld_a_bew_andere", "a_bew_andere"}, {"fld_b_name", "b_name"},
        {"fld_b_person", "b_person"}, {"fld_b_adresse", "b_adresse"}, {"fld_b_plz_ort", "b_plz_ort"},
        {"fld_b_tel", "b_tel"}, {"fld_b_email", "b_email"}, {"fld_b_taeatigkeit", "b_taeatigkeit"},
        {"fld_b_wochen_h", "b_wochen_h"}, {"fld_b_stellenantritt_b1", "b_stellenantritt_b1"}, {"fld_b_lohn", "b_lohn"},
    };

    // ------------------------------------------------------------ runs

    template <class Window, class Step, class Check>
    void run(World &world, Window &window, Step step, Check check)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ModalWatch watch(&window);
        mStep = QStringLiteral("opened");
        mPanelRefilled = true;
        check();
        int i = 0;
        for (; i < kStepsPerWindow && !QTest::currentTestFailed(); ++i) {
            (this->*step)(world, window);
            ++mStepsRun;
            if (QTest::currentTestFailed())
                break;
            watch.look();
            QVERIFY2(watch.seen.isEmpty(), qPrintable(mStep + ": a dialog past the seams: " + watch.seen.join(", ")));
            QVERIFY2(window.isVisible(), qPrintable(mStep + ": the window closed"));
            check();
        }
        if (QTest::currentTestFailed())
            qWarning("failed at step %d: %s", i, qPrintable(mStep));
        QCOMPARE(world.db.queryText("PRAGMA integrity_check"), QStringLiteral("ok"));
        // Closed as scripted: with unsaved changes Yes keeps the window and
        // what it holds, No discards.
        if (window.hasUnsavedChanges()) {
            const QMap<QString, QString> typed = fieldTexts(window);
            world.messages.yesNoAnswers = {true};
            click(window.pbExit());
            QVERIFY(window.isVisible());
            QCOMPARE(fieldTexts(window), typed);
        }
        world.messages.yesNoAnswers = {false};
        click(window.pbExit());
        QVERIFY(!window.isVisible());
    }

    // Each form and mode walks a sequence of its own.
    static quint32 runSeed(quint32 seed, const QString &form, const QString &mode)
    {
        return seed * 1000 + quint32(form.at(0).unicode()) * 10 + (mode == QLatin1String("New") ? 1 : 2);
    }

    // Four seeds a form: the first two on a new application, the others on
    // a stored one, edited and copied.
    static void addRuns(std::initializer_list<const char *> forms)
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<quint32>("seed");
        for (const char *form : forms) {
            for (int i = 0; i < 4; ++i) {
                const char *const modes[] = {"New", "New", "Update", "Copy"};
                const char *mode = modes[i];
                QTest::addRow("%s %s seed %u", form, mode, kSeeds[i])
                    << QString::fromLatin1(form) << QString::fromLatin1(mode) << kSeeds[i];
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mPictures.isValid());
        printing::registerFormPrinter(app());
        // Plain white pictures of the forms' sizes (a smaller one would stop
        // every print): the prints are run for what they do to the window
        // and the file, not for their pages.
        for (int id = 0; id < printing::kFormPictureCount; ++id)
            QVERIFY(testing::writeTestPicture(mPictures.path(), printing::FormPicture(id)));
        printing::setFormsFolderOverride(mPictures.path());
        printing::forgetFormPictures();
    }

    void cleanupTestCase()
    {
        qInfo("steps run: %d, saves checked: %d, saves refused: %d, prints: %d", mStepsRun, mSavesChecked,
              mSavesRefused, mPrints);
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
        app().setFormPrinter(nullptr);
        app().mDB.reset();
    }

    void familyWindow_data() { addRuns({"A2", "B2"}); }

    void familyWindow()
    {
        QFETCH(QString, form);
        QFETCH(QString, mode);
        QFETCH(quint32, seed);
        World world(runSeed(seed, form, mode));
        app().mLang = seed % 2 ? QStringLiteral("I") : QStringLiteral("D");
        std::unique_ptr<frmGesFamilie> window;
        if (mode == QLatin1String("New")) {
            window = familytest::newApplication(form, app().mLang);
        } else {
            const QString gesId = storeFamily(world, form);
            QVERIFY(!gesId.isEmpty());
            window = familytest::editApplication(form, app().mLang, gesId, QStringLiteral("0"), mode);
            QCOMPARE(window->tblFamPers()->rowCount(), 3);
        }
        run(world, *window, &MonkeyTest::familyStep, [&] { checkFamily(*window); });
    }

    void applicantWindow_data() { addRuns({"A1", "B1"}); }

    void applicantWindow()
    {
        QFETCH(QString, form);
        QFETCH(QString, mode);
        QFETCH(quint32, seed);
        World world(runSeed(seed, form, mode));
        app().mLang = seed % 2 ? QStringLiteral("I") : QStringLiteral("D");
        app().gGdGesuchType = form;
        app().gGesStatus = mode;
        const QString gesId = mode == QLatin1String("New") ? QString() : storeApplicant(world, form);
        QVERIFY(mode == QLatin1String("New") || !gesId.isEmpty());
        app().gGesId = gesId;
        app().gPrsId = QStringLiteral("0");
        auto window = std::make_unique<frmGesDetail>();
        window->fctEditGesuch(gesId, QStringLiteral("0"), mode);
        run(world, *window, &MonkeyTest::applicantStep, [] {});
    }
};

TALVO_TEST_MAIN(MonkeyTest)
#include "test_monkey.moc"

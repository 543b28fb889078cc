// The stand-in form pictures: their names, sizes and marks, and that they
// never replace a picture an office has put in their place.

#include "support/PrintTestSupport.h"

#include "printing/FamilyFormPrint.h"
#include "printing/FamilyFormTables.h"
#include "printing/FormPictures.h"
#include "printing/FormPrintRoutine.h"
#include "printing/FormTables.h"
#include "printing/PainterSurfaces.h"
#include "resources/forms/StandInPicture.h"

#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

using printing::FormPicture;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one read
// alike here.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the file name from the catalogue entry, so the tests look for a picture under the name the
// catalogue gives it.
QString pathIn(const QTemporaryDir &dir, FormPicture id)
{
    return QDir(dir.path()).filePath(QString::fromLatin1(printing::formPictureInfo(id).fileName));
}

// Whether a gray (not white) pixel lies within two pixels of the point.
bool markedNear(const QImage &picture, double x, double y)
{
    // Looks at the 5 by 5 pixels round the rounded point, which absorbs the rounding between
    // points and pixels. The valid() check comes first because a point near the edge of the page
    // has neighbours outside the picture.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at(qRound(x) + dx, qRound(y) + dy);
            if (picture.valid(at) && qGray(picture.pixel(at)) < 225)
                return true;
        }
    }
    // A point that lies wholly outside the picture ends here too and counts as unmarked.
    return false;
}

// Changes to a layout, each of which changes what its stand-in shows.
using LayoutChange = std::function<void(printing::PageLayout &)>;

// Searches the sections in order and returns a reference into the given layout, so that an
// assignment through it changes that layout. A layout without such an item throws, so a change
// cannot silently do nothing.
template <class Item> Item &firstItem(printing::PageLayout &layout)
{
    for (printing::Section &section : layout.sections) {
        for (printing::FormItem &item : section.items) {
            // get_if gives null for an item of another kind, and the search goes on.
            if (auto *found = std::get_if<Item>(&item))
                return *found;
        }
    }
    throw std::logic_error("no such item in the layout");
}

// The test's rows carry an index into this list. It is static, so the index a row was given still
// means the same change when the row runs.
const QList<QPair<const char *, LayoutChange>> &layoutChanges()
{
    using printing::MarkGroup;
    using printing::PageLayout;
    using printing::ValueItem;
    // Each entry changes one property of the copy it is handed, so a failing row names the
    // property the fingerprint misses. The entries use front(), back() and pop_back() unchecked:
    // the layout needs at least one section, an item in its last section and an entry in its first
    // mark group.
    static const QList<QPair<const char *, LayoutChange>> changes{
        {"renamed", [](PageLayout &l) { l.name = "B1 renamed"; }},
        {"another edition", [](PageLayout &l) { l.edition = printing::Edition::Previous; }},
        {"picture a point right", [](PageLayout &l) { l.picture.placement.x += 1; }},
        {"picture a point lower", [](PageLayout &l) { l.picture.placement.y += 1; }},
        {"picture at another scale", [](PageLayout &l) { l.picture.scale += 0.1; }},
        {"section a point right", [](PageLayout &l) { l.sections.front().offset.x += 1; }},
        {"section a point lower", [](PageLayout &l) { l.sections.front().offset.y += 1; }},
        {"last item dropped", [](PageLayout &l) { l.sections.back().items.pop_back(); }},
        {"value a point right", [](PageLayout &l) { firstItem<ValueItem>(l).at.x += 1; }},
        {"value a point lower", [](PageLayout &l) { firstItem<ValueItem>(l).at.y += 1; }},
        {"value of another column", [](PageLayout &l) { firstItem<ValueItem>(l).column = "a_other"; }},
        {"value drawn on a condition",
         [](PageLayout &l) { firstItem<ValueItem>(l).onlyWhen = printing::Condition{"a_sex", "M"}; }},
        {"box a point right", [](PageLayout &l) { firstItem<MarkGroup>(l).entries.front().box.x += 1; }},
        {"box a point lower", [](PageLayout &l) { firstItem<MarkGroup>(l).entries.front().box.y += 1; }},
        {"box of another code", [](PageLayout &l) { firstItem<MarkGroup>(l).entries.front().code = "ZZ"; }},
        {"box of another column", [](PageLayout &l) { firstItem<MarkGroup>(l).column = "a_other"; }},
        {"second box", [](PageLayout &l) { firstItem<MarkGroup>(l).entries.front().secondBox = printing::Point{1, 1}; }},
    };
    return changes;
}

// An INSERT of one row: the given key columns with their values, every
// other column of the table filled with a text.
QString insertFilled(const testing::TempDatabase &db, const QString &table, const QStringList &keys,
                     const QStringList &keyValues)
{
    // The keys and their values are put into the statement as SQL text, so a text value must come
    // with its quotes and a number without. With the key ges_id and the value 1 the result reads
    // INSERT INTO a_gesuch (ges_id, ...) VALUES (1, 'Wert', ...).
    QStringList columns = keys;
    QStringList values = keyValues;
    // The column names come from the database itself, so a column added to the table is filled
    // without a change here.
    for (const QString &column : db.rows(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table))) {
        if (!keys.contains(column)) {
            columns << column;
            values << QStringLiteral("'Wert'");
        }
    }
    // The three texts go in with one call of arg, which replaces the markers in a single pass; a
    // percent sign in a value is not taken for a marker.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

} // namespace

// Lets Qt Test carry the enum in a QVariant, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(printing::FormPicture)

class StandInPicturesTest : public QObject {
    Q_OBJECT

    testing::TempDatabase mDb;
    // Lives as long as the test object, across all its test functions and rows. The family print
    // test compares its list with an empty one, and nothing in this class clears it.
    testing::RecordingMessages mMessages;

private slots:
    // Qt Test runs this once, ahead of the other tests, so they share one database and the rows
    // added to it.
    void initTestCase() { testing::startWith(*AppInstance(), mDb.path()); }

    // One row for each catalogue entry, named after its file, so a new picture is tested without a
    // change here.
    void eachPictureFillsAnA4Page_data()
    {
        QTest::addColumn<FormPicture>("id");
        for (const auto &info : printing::formPictureCatalogue())
            QTest::newRow(info.fileName) << info.id;
    }
    void eachPictureFillsAnA4Page()
    {
        QFETCH(FormPicture, id);
        const QImage picture = standin::makeStandIn(id);
        // The scale is pixels per point, and an A4 page is 595 by 842 points. A picture has whole
        // pixels, so its size may be off by half a pixel, which is 0.5 / scale points. At a scale
        // of 2.08 the width 1237.6 becomes 1238 pixels, or 595.19 points, within the 0.24 allowed.
        // The 1e-9 covers floating-point error.
        const double scale = printing::formPictureInfo(id).scale;
        QCOMPARE(picture.format(), QImage::Format_Grayscale8);
        QVERIFY(qAbs(picture.width() / scale - 595) <= 0.5 / scale + 1e-9);
        QVERIFY(qAbs(picture.height() / scale - 842) <= 0.5 / scale + 1e-9);
    }

    void writesTheTwelveFiles()
    {
        // The folder starts out empty, which is why Written is the expected outcome for each
        // picture.
        QTemporaryDir dir;
        for (const auto &info : printing::formPictureCatalogue())
            QCOMPARE(standin::placeStandIn(info.id, dir.path()), standin::Outcome::Written);
        QStringList expected;
        for (const auto &info : printing::formPictureCatalogue())
            expected << QString::fromLatin1(info.fileName);
        // entryList returns the names sorted, so the expected ones are sorted too. Comparing whole
        // lists also catches a surplus file left in the folder.
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
        for (const auto &info : printing::formPictureCatalogue()) {
            QImageReader reader(pathIn(dir, info.id));
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            // The fingerprint travels inside the JPEG as a text entry, so this checks that it
            // survives the writing and can be read back from the file alone.
            QCOMPARE(reader.text(QString::fromLatin1(standin::kFingerprintKey)), standin::fingerprint(info.id));
            const QImage picture = reader.read();
            QCOMPARE(picture.format(), QImage::Format_Grayscale8);
            QCOMPARE(picture.size(), printing::pageSizeInPixels(info.id));
        }
    }

    void keepsAnyOtherFile()
    {
        QTemporaryDir dir;
        // The office's scan, and a file that is not a picture at all.
        QImage scan(300, 400, QImage::Format_Grayscale8);
        // A valid JPEG, but without the fingerprint text: being a readable picture must not be
        // enough to have it replaced.
        scan.fill(200);
        QVERIFY(QImageWriter(pathIn(dir, FormPicture::A1_I), "jpeg").write(scan));
        QFile other(pathIn(dir, FormPicture::B2_X_D));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("something else");
        // Closing writes out the buffered bytes before placeStandIn looks at the file.
        other.close();
        // Taken before the calls below. Comparing bytes rather than pixels also catches a file
        // that was decoded and saved again.
        const QByteArray scanBytes = contentOf(pathIn(dir, FormPicture::A1_I));

        QCOMPARE(standin::placeStandIn(FormPicture::A1_I, dir.path()), standin::Outcome::Foreign);
        QCOMPARE(standin::placeStandIn(FormPicture::B2_X_D, dir.path()), standin::Outcome::Foreign);
        QCOMPARE(contentOf(pathIn(dir, FormPicture::A1_I)), scanBytes);
        QCOMPARE(contentOf(pathIn(dir, FormPicture::B2_X_D)), QByteArray("something else"));
    }

    void renewsOnlyItsOwnOutdatedPictures()
    {
        QTemporaryDir dir;
        // The outcomes follow from the state the step before left behind: no file gives Written,
        // an up-to-date one gives Current and stays as it is, and one with another fingerprint
        // gives Renewed. The steps cannot be reordered.
        QCOMPARE(standin::placeStandIn(FormPicture::B1_D, dir.path()), standin::Outcome::Written);
        const QByteArray written = contentOf(pathIn(dir, FormPicture::B1_D));
        QCOMPARE(standin::placeStandIn(FormPicture::B1_D, dir.path()), standin::Outcome::Current);
        QCOMPARE(contentOf(pathIn(dir, FormPicture::B1_D)), written);

        // A stand-in made from layouts that have changed since.
        QImageWriter outdated(pathIn(dir, FormPicture::B1_D), "jpeg");
        // The key is what tells this file from an office's picture; the value does not match the
        // fingerprint of the layouts, so the file counts as outdated.
        outdated.setText(QString::fromLatin1(standin::kFingerprintKey), QStringLiteral("0000"));
        // The size of 10 by 10 pixels lets the last check tell the renewed picture from this one.
        QVERIFY(outdated.write(QImage(10, 10, QImage::Format_Grayscale8)));
        QCOMPARE(standin::placeStandIn(FormPicture::B1_D, dir.path()), standin::Outcome::Renewed);
        QCOMPARE(QImage(pathIn(dir, FormPicture::B1_D)).size(), printing::pageSizeInPixels(FormPicture::B1_D));
    }

    // The Italian B1 picture carries the marks of the current and the
    // previous edition; its fingerprint is theirs, and any change to where
    // or what either draws changes it.
    void fingerprintFollowsTheLayouts_data()
    {
        // The rows hold an index, since an int needs no registration as a meta type while the
        // function in the list would.
        QTest::addColumn<int>("change");
        for (int i = 0; i < layoutChanges().size(); ++i)
            QTest::newRow(layoutChanges()[i].first) << i;
    }
    void fingerprintFollowsTheLayouts()
    {
        QFETCH(int, change);
        const printing::PageLayout &current = printing::formB1Italian();
        const printing::PageLayout &previous = printing::formB1ItalianPrevious();
        const QString drawn = standin::fingerprint(FormPicture::B1_I);
        // Pins which layouts the picture's fingerprint is made of. The comparison below relies on
        // it: without it, a difference could come from a wrong list of layouts rather than from
        // the change.
        QCOMPARE(drawn, standin::fingerprintOf(FormPicture::B1_I, {&current, &previous}));
        QVERIFY(drawn != standin::fingerprint(FormPicture::B1_D));

        // A copy, because the layout itself is reached by const reference and is used by the other
        // tests.
        printing::PageLayout changed = current;
        layoutChanges()[change].second(changed);
        // The picture and the previous edition stay as they were, so only the one change can
        // account for a different fingerprint.
        QVERIFY(standin::fingerprintOf(FormPicture::B1_I, {&changed, &previous}) != drawn);
    }

    void fingerprintFollowsTheLayoutsOnThePicture()
    {
        const printing::PageLayout &current = printing::formB1Italian();
        const printing::PageLayout &previous = printing::formB1ItalianPrevious();
        const QString drawn = standin::fingerprint(FormPicture::B1_I);
        // One layout fewer, then one more: both must be noticed although no layout itself has
        // changed.
        QVERIFY(standin::fingerprintOf(FormPicture::B1_I, {&current}) != drawn);
        QVERIFY(standin::fingerprintOf(FormPicture::B1_I, {&current, &previous, &printing::formB1German()}) != drawn);
        // The same layouts on another picture.
        QVERIFY(standin::fingerprintOf(FormPicture::A1_I, {&current, &previous}) != drawn);
    }

    // A family form printed with every member it has room for, each column
    // filled: every text the print draws, on each page, stands on a mark of
    // that page's stand-in (the labels of the continuation pages included).
    void familyPrintLandsOnTheMarks_data()
    {
        QTest::addColumn<int>("form");
        const std::vector<const printing::FamilyFormLayout *> families = printing::allFamilyLayouts();
        for (int i = 0; i < int(families.size()); ++i)
            QTest::newRow(families[i]->name) << i;
    }
    void familyPrintLandsOnTheMarks()
    {
        QFETCH(int, form);
        const printing::FamilyFormLayout &family = *printing::allFamilyLayouts()[form];
        // Each row works with an application of its own, as the database is shared and keeps the
        // rows of earlier runs: form 0 uses ges_id 1, form 1 uses 2.
        const QString gesId = QString::number(form + 1);
        QVERIFY(mDb.exec(insertFilled(mDb, QStringLiteral("a_gesuch"), {QStringLiteral("ges_id")}, {gesId})));
        const int members = printing::membersDrawn(family);
        // Person ids are ten times the application's id plus the number, so application 1 has 11,
        // 12 and so on. They stay distinct between forms as long as a form takes no more than ten
        // members.
        for (int nr = 1; nr <= members; ++nr) {
            QVERIFY(mDb.exec(insertFilled(mDb, QStringLiteral("a_personen"),
                                          {QStringLiteral("prs_id"), QStringLiteral("prs_nr"), QStringLiteral("ges_id")},
                                          {QString::number(gesId.toInt() * 10 + nr), QString::number(nr), gesId})));
        }
        QTemporaryDir forms;
        QVERIFY(testing::writeTestPicture(forms.path(), family.first.picture.picture));
        QVERIFY(testing::writeTestPicture(forms.path(), family.continuation.picture.picture));
        printing::setFormsFolderOverride(forms.path());
        // Called after each change of the folder, here and again after the print; the two calls
        // belong together.
        printing::forgetFormPictures();

        // Declared outside the block, so that the log can still be read once the dialog is gone.
        testing::DrawLog log;
        {
            testing::ScriptedPrinterDialog dialog;
            dialog.answerRecording(log);
            printing::printFamilyForm(family, gesId);
        }
        // Put back ahead of the checks: a failing QCOMPARE or QVERIFY leaves the function at once,
        // and later tests would be left with a folder that the QTemporaryDir has deleted.
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
        QCOMPARE(mMessages.shown, QStringList());
        QCOMPARE(log.pages(), printing::pagesForMembers(family, members));

        const QImage firstPage = standin::makeStandIn(family.first.picture.picture);
        const QImage laterPage = standin::makeStandIn(family.continuation.picture.picture);
        QStringList off;
        for (const testing::DrawCall &text : log.texts()) {
            const bool first = text.page == 1;
            const printing::PagePicture &picture = first ? family.first.picture : family.continuation.picture;
            // Turns a position on the page, in points, into a pixel of the picture: subtract where
            // the picture is placed, then scale. With a placement of 10 and a scale of 2, x = 120
            // becomes (120 - 10) * 2 = 220.
            const auto pixel = [&](double x, double y) {
                return QPointF((x - picture.placement.x) * picture.scale, (y - picture.placement.y) * picture.scale);
            };
            // A value's mark runs along its baseline, a box's round the "X".
            const QPointF at = text.text == QLatin1String("X") ? pixel(text.x - 1.2, text.y - 2.4)
                                                               : pixel(text.x + 20, text.y + 1);
            // Misses are gathered instead of failing at the first, so that one run lists every
            // text that is off its mark.
            if (!markedNear(first ? firstPage : laterPage, at.x(), at.y()))
                off << testing::describe({text});
        }
        // Without this the test would pass on an empty log, as there would be no text to miss a
        // mark.
        QVERIFY(log.texts().size() > members);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1Char(' '))));
    }

    // Every value and every box of every layout has its mark on the picture
    // it draws on: the baseline of a value, the square of a box.
    void marksStandWhereTheLayoutsDraw()
    {
        for (const printing::PageLayout *layout : printing::allPageLayouts()) {
            const QImage picture = standin::makeStandIn(layout->picture.picture);
            const double k = layout->picture.scale;
            const auto pixel = [&](double x, double y) {
                return QPointF((x - layout->picture.placement.x) * k, (y - layout->picture.placement.y) * k);
            };
            for (const printing::Section &section : layout->sections) {
                for (const printing::FormItem &item : section.items) {
                    if (const auto *value = std::get_if<printing::ValueItem>(&item)) {
                        // The section's offset is added to the item's own position. The point
                        // tested is 20 points along the baseline and one below it, as for the
                        // printed texts above.
                        const QPointF at = pixel(value->at.x + section.offset.x + 20, value->at.y + section.offset.y + 1);
                        QVERIFY2(markedNear(picture, at.x(), at.y()), qPrintable(QStringLiteral("%1 %2").arg(layout->name, value->column)));
                        continue;
                    }
                    // std::get throws on any other kind of item, so values must have left the loop
                    // by the continue above, and a new kind of item would fail here instead of
                    // being skipped.
                    for (const printing::MarkEntry &entry : std::get<printing::MarkGroup>(item).entries) {
                        // An entry may have two boxes for one code; each needs its own mark.
                        QList<printing::Point> boxes{entry.box};
                        if (entry.secondBox)
                            boxes << *entry.secondBox;
                        for (const printing::Point &box : boxes) {
                            // A point 1.2 to the left of the box's position and 2.4 above it, on
                            // the outline of the square rather than in its blank middle.
                            const QPointF edge = pixel(box.x + section.offset.x - 1.2, box.y + section.offset.y - 2.4);
                            QVERIFY2(markedNear(picture, edge.x(), edge.y()),
                                     qPrintable(QStringLiteral("%1 %2").arg(layout->name, entry.code)));
                        }
                    }
                }
            }
        }
    }

    // Printed over its stand-in, a value stands on its mark.
    void printLandsOnTheMarks()
    {
        QTemporaryDir dir;
        QCOMPARE(standin::placeStandIn(FormPicture::A1_D, dir.path()), standin::Outcome::Written);
        // Read back from the file, so the test covers the JPEG as it would be printed and not the
        // image in memory.
        const QImage standIn(pathIn(dir, FormPicture::A1_D));
        const printing::PageLayout &layout = printing::formA1German();

        auto surface = std::make_unique<printing::ImageSurface>(288);
        // The job takes over the surface, so this plain pointer is kept to reach the pages later.
        // It is valid only while the job lives.
        printing::ImageSurface *image = surface.get();
        printing::PrintJob job(std::move(surface));
        QCOMPARE(job.surface().begin(), true);
        // The picture goes down first and the text on top, as later drawing covers earlier.
        job.surface().drawPicture(standIn, printing::pictureRect(layout.picture, standIn.size()));
        job.surface().setTextStyle(printing::formTextStyle());
        job.surface().drawText(QStringLiteral("Rossi"), 120, 154);
        QVERIFY(job.surface().finish());

        const QImage &page = image->pages().first();
        // At 288 dots per inch a point of 1/72 inch is 4 pixels, so (120, 154) is the pixel (480,
        // 616).
        const auto gray = [&page](double x, double y) { return qGray(page.pixel(qRound(x * 4), qRound(y * 4))); };
        // a_name is drawn at (120, 154); its mark's baseline runs one point
        // below, from there to the right, past the text.
        bool lineFound = false;
        // Steps of 0.25 points are one pixel each, so the scan goes through rows 618 to 622 and
        // cannot step over a thin line.
        for (double y = 154.5; y <= 155.5; y += 0.25)
            lineFound = lineFound || gray(150, y) < 225;
        QVERIFY(lineFound);
        bool textFound = false;
        // Scans the first five points of the text, two points above its baseline, for a pixel
        // darker than 100. That is stricter than the 225 for a mark, so a light gray mark does not
        // pass for text.
        for (double x = 120; x <= 125; x += 0.25)
            textFound = textFound || gray(x, 152) < 100;
        QVERIFY(textFound);
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here, after the class.
TALVO_TEST_MAIN(StandInPicturesTest)
#include "test_standin_pictures.moc"

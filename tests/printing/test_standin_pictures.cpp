// The stand-in form pictures: their names, sizes and marks, and that they
// never replace a picture an office has put in their place.

#include "support/PrintTestSupport.h"

#include "printing/FamilyFormTables.h"
#include "printing/FormPrintRoutine.h"
#include "printing/FormTables.h"
#include "printing/PainterSurfaces.h"
#include "resources/forms/StandInPicture.h"

#include "tests/support/TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

using printing::FormPicture;

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pathIn(const QTemporaryDir &dir, FormPicture id)
{
    return QDir(dir.path()).filePath(QString::fromLatin1(printing::formPictureInfo(id).fileName));
}

// Whether a gray (not white) pixel lies within two pixels of the point.
bool markedNear(const QImage &picture, double x, double y)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at(qRound(x) + dx, qRound(y) + dy);
            if (picture.valid(at) && qGray(picture.pixel(at)) < 225)
                return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(printing::FormPicture)

class StandInPicturesTest : public QObject {
    Q_OBJECT

private slots:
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
        const double scale = printing::formPictureInfo(id).scale;
        QCOMPARE(picture.format(), QImage::Format_Grayscale8);
        QVERIFY(qAbs(picture.width() / scale - 595) <= 0.5 / scale + 1e-9);
        QVERIFY(qAbs(picture.height() / scale - 842) <= 0.5 / scale + 1e-9);
    }

    void writesTheTwelveFiles()
    {
        QTemporaryDir dir;
        for (const auto &info : printing::formPictureCatalogue())
            QCOMPARE(standin::placeStandIn(info.id, dir.path()), standin::Outcome::Written);
        QStringList expected;
        for (const auto &info : printing::formPictureCatalogue())
            expected << QString::fromLatin1(info.fileName);
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
        for (const auto &info : printing::formPictureCatalogue()) {
            QImageReader reader(pathIn(dir, info.id));
            QCOMPARE(reader.format(), QByteArray("jpeg"));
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
        scan.fill(200);
        QVERIFY(QImageWriter(pathIn(dir, FormPicture::A1_I), "jpeg").write(scan));
        QFile other(pathIn(dir, FormPicture::B2_X_D));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("something else");
        other.close();
        const QByteArray scanBytes = contentOf(pathIn(dir, FormPicture::A1_I));

        QCOMPARE(standin::placeStandIn(FormPicture::A1_I, dir.path()), standin::Outcome::Foreign);
        QCOMPARE(standin::placeStandIn(FormPicture::B2_X_D, dir.path()), standin::Outcome::Foreign);
        QCOMPARE(contentOf(pathIn(dir, FormPicture::A1_I)), scanBytes);
        QCOMPARE(contentOf(pathIn(dir, FormPicture::B2_X_D)), QByteArray("something else"));
    }

    void renewsOnlyItsOwnOutdatedPictures()
    {
        QTemporaryDir dir;
        QCOMPARE(standin::placeStandIn(FormPicture::B1_D, dir.path()), standin::Outcome::Written);
        const QByteArray written = contentOf(pathIn(dir, FormPicture::B1_D));
        QCOMPARE(standin::placeStandIn(FormPicture::B1_D, dir.path()), standin::Outcome::Current);
        QCOMPARE(contentOf(pathIn(dir, FormPicture::B1_D)), written);

        // A stand-in made from layouts that have changed since.
        QImageWriter outdated(pathIn(dir, FormPicture::B1_D), "jpeg");
        outdated.setText(QString::fromLatin1(standin::kFingerprintKey), QStringLiteral("0000"));
        QVERIFY(outdated.write(QImage(10, 10, QImage::Format_Grayscale8)));
        QCOMPARE(standin::placeStandIn(FormPicture::B1_D, dir.path()), standin::Outcome::Renewed);
        QCOMPARE(QImage(pathIn(dir, FormPicture::B1_D)).size(), printing::pageSizeInPixels(FormPicture::B1_D));
    }

    void fingerprintFollowsTheLayouts()
    {
        QVERIFY(standin::fingerprint(FormPicture::A1_I) != standin::fingerprint(FormPicture::A1_D));
        QCOMPARE(standin::fingerprint(FormPicture::B1_I), standin::fingerprint(FormPicture::B1_I));
    }

    // Both pages of each family form carry the marks of its layout: the
    // first page its applicant's sections and first blocks, the continuation
    // page its labels and blocks.
    void familyLayoutsMarkBothPictures()
    {
        for (const printing::FamilyFormLayout *family : printing::allFamilyLayouts()) {
            QList<FormPicture> marked;
            int sections = 0;
            for (const printing::PageLayout *page : printing::allPageLayouts()) {
                if (QByteArray(page->name) == family->name) {
                    marked << page->picture.picture;
                    sections += int(page->sections.size());
                }
            }
            QCOMPARE(marked, (QList<FormPicture>{family->first.picture.picture, family->continuation.picture.picture}));
            int expected = int(family->first.header.size()) + 1; // the labels
            for (const auto *blocks : {&family->first.blocks, &family->continuation.blocks}) {
                for (const printing::PersonBlock &block : *blocks)
                    expected += int(block.sections.size());
            }
            QCOMPARE(sections, expected);
        }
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
                        const QPointF at = pixel(value->at.x + section.offset.x + 20, value->at.y + section.offset.y + 1);
                        QVERIFY2(markedNear(picture, at.x(), at.y()), qPrintable(QStringLiteral("%1 %2").arg(layout->name, value->column)));
                        continue;
                    }
                    for (const printing::MarkEntry &entry : std::get<printing::MarkGroup>(item).entries) {
                        QList<printing::Point> boxes{entry.box};
                        if (entry.secondBox)
                            boxes << *entry.secondBox;
                        for (const printing::Point &box : boxes) {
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
        const QImage standIn(pathIn(dir, FormPicture::A1_D));
        const printing::PageLayout &layout = printing::formA1German();

        auto surface = std::make_unique<printing::ImageSurface>(288);
        printing::ImageSurface *image = surface.get();
        printing::PrintJob job(std::move(surface));
        QCOMPARE(job.surface().begin(), true);
        job.surface().drawPicture(standIn, printing::pictureRect(layout.picture, standIn.size()));
        job.surface().setTextStyle(printing::formTextStyle());
        job.surface().drawText(QStringLiteral("Rossi"), 120, 154);
        QVERIFY(job.surface().finish());

        const QImage &page = image->pages().first();
        const auto gray = [&page](double x, double y) { return qGray(page.pixel(qRound(x * 4), qRound(y * 4))); };
        // a_name is drawn at (120, 154); its mark's baseline runs one point
        // below, from there to the right, past the text.
        bool lineFound = false;
        for (double y = 154.5; y <= 155.5; y += 0.25)
            lineFound = lineFound || gray(150, y) < 225;
        QVERIFY(lineFound);
        bool textFound = false;
        for (double x = 120; x <= 125; x += 0.25)
            textFound = textFound || gray(x, 152) < 100;
        QVERIFY(textFound);
    }
};

TALVO_TEST_MAIN(StandInPicturesTest)
#include "test_standin_pictures.moc"

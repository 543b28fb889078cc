// Benchmarks of printing into PDF files, each figure beside its reference
// measured in the same run: one A1 page and an A2 family application of
// eight members (three pages), on the first print of the run (the pictures
// read and decoded) and on later prints, beside bare pages that carry the
// same pictures drawn the same way and no values; the memory held once
// all twelve pictures are in, beside their pixel count; and the family print
// on a large office's file beside the same application in a small file.
// Run by "make bench", never by "make test". Every figure is a "figure:" line.

#include "support/PrintTestSupport.h"

#include "printing/FamilyFormTables.h"
#include "printing/FormPictures.h"
#include "printing/FormPrintRoutine.h"
#include "printing/FormTables.h"
#include "printing/PainterSurfaces.h"
#include "printing/TalvoFormPrinter.h"

#include "tests/support/BenchTiming.h"
#include "tests/support/LargeOfficeFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

using printing::FormPicture;
using printing::PagePicture;
using benchtiming::Comparison;
using benchtiming::compare;
using benchtiming::millisecondsOf;

namespace {

constexpr int kFirstPrintRuns = 15;
constexpr int kLaterPrintRuns = 30;
constexpr int kFamilyMembers = 8;

void reportComparison(const char *what, const Comparison &times, int runs)
{
    qInfo("figure: %s: %.1f ms, bare pages %.1f ms (values add %.1f ms, x%.2f); median of %d", what, times.subject,
          times.reference, times.subject - times.reference, times.subject / times.reference, runs);
}

void nothing() {}

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

// The PDF's pages: its page objects, whatever the writer puts around them.
int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(file.readAll()).count(pageObject));
}

// The pages the reference is made of: only the form pictures, loaded all
// before the first page as a print loads them, then drawn through the same
// surface at the same places.
void drawBarePages(const QString &path, const std::vector<PagePicture> &pages)
{
    for (const PagePicture &page : pages)
        printing::formPicture(page.picture);
    printing::PdfSurface surface(path);
    if (!surface.begin())
        return;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            surface.newPage();
        const QImage picture = printing::formPicture(pages[i].picture);
        surface.drawPicture(picture, printing::pictureRect(pages[i], picture.size()));
    }
    surface.finish();
}

// The resident set of the process in KiB, or -1 where it cannot be read.
qint64 residentKiB()
{
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
#endif
    return -1;
}

std::vector<PagePicture> a1Pages()
{
    return {printing::formA1German().picture};
}

// Eight members fill the first page and two continuation pages.
std::vector<PagePicture> familyPages()
{
    const printing::FamilyFormLayout &layout = printing::formA2German();
    return {layout.first.picture, layout.continuation.picture, layout.continuation.picture};
}

// The applications stored by the bench (ids 7 and 8) and the bare pages
// each is measured against.
struct PrintCase {
    const char *name;
    PrintForm form;
    const char *gesId;
    std::vector<PagePicture> (*pages)();
};

const PrintCase kPrintCases[] = {
    {"one A1 page", PrintForm::D_A1, "7", a1Pages},
    {"A2 German, eight members, three pages", PrintForm::D_A2, "8", familyPages},
};

} // namespace

class PrintingBench : public QObject {
    Q_OBJECT

    testing::TempDatabase mDb;
    testing::RecordingMessages mMessages;
    QTemporaryDir mDir;

    QString pathOf(const char *name) const { return QDir(mDir.path()).filePath(QString::fromLatin1(name)); }
    QString printPath() const { return pathOf("print.pdf"); }
    QString barePath() const { return pathOf("bare.pdf"); }

    void print(PrintForm form, const QString &gesId)
    {
        testing::ScriptedPrinterDialog dialog;
        dialog.answerPdf(printPath());
        testing::printThroughApp(form, gesId);
    }

    void reportSizes(const char *what)
    {
        qInfo("figure: PDF of %s: %lld bytes, bare pages %lld bytes", what, fileSize(printPath()),
              fileSize(barePath()));
    }

    // Every text field a family form takes, for the application and for
    // each member.
    static bool storeFamily(const testing::TempDatabase &file, int gesId, int firstPrsId)
    {
        bool stored = file.exec(QStringLiteral(
            "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname, a_geb_datum, a_adresse, a_plz_ort, a_zar_zemis,"
            " a_email, f_auf_adresse1, f_auf_adresse2) VALUES (%1, 'A2', 'Muster', 'Anna Maria', '01.02.1980',"
            " 'Hauptstrasse 1', '8000 Zürich', '1234.5678', 'anna@example.org', 'Seeweg 3', '8002 Zürich')")
                                  .arg(gesId));
        for (int i = 1; stored && i <= kFamilyMembers; ++i) {
            stored = file.exec(
                QStringLiteral(
                    "INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname, p_geb_datum, p_gebort,"
                    " p_gebland, p_konfession, p_sex, p_zstand, p_name_m, p_vname_m, p_name_v, p_vname_v, p_staat,"
                    " p_visum, p_pass_id, p_einreise, p_einreise_dat, p_verhaeltnis, p_verhaeltnis_anders,"
                    " p_pass_id_dat, p_email) VALUES (%1, %2, %3, 'Muster', 'Kind %2', '0%2.03.2010', 'Milano',"
                    " 'Italien', 'R', 'M', 'L', 'Muster', 'Anna', 'Muster', 'Paolo', 'Italien', 'Nein', 'P', 'J',"
                    " '01.04.2027', 'K', 'Stiefkind', '31.12.2030', 'kind%2@example.org')")
                    .arg(firstPrsId + i - 1)
                    .arg(i)
                    .arg(gesId));
        }
        return stored;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        testing::startWith(*AppInstance(), mDb.path());
        printing::registerFormPrinter(*AppInstance());
        // A filled-in A1 application: every text field of the form's upper
        // half and a few marks.
        QVERIFY(mDb.exec(QStringLiteral(
            "INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname, a_geb_datum, a_gebort, a_gebland, a_name_m,"
            " a_vname_m, a_name_v, a_vname_v, a_adresse, a_plz_ort, a_staat, a_email, a_sex, a_konfession,"
            " a_dauer_von, a_dauer_bis, b_name, b_adresse, b_plz_ort) VALUES (7, 'A1', 'Muster', 'Anna Maria',"
            " '01.02.1980', 'Milano', 'Italien', 'Rossi', 'Maria', 'Muster', 'Paolo', 'Hauptstrasse 1',"
            " '8000 Zürich', 'Italien', 'anna@example.org', 'W', 'R', '01.03.2027', '28.02.2028',"
            " 'Beispiel AG', 'Bahnhofplatz 2', '8001 Zürich')")));
        QVERIFY(storeFamily(mDb, 8, 801));
        // Made by the build's own tool in a process of its own: drawing them
        // here would leave freed picture memory in this process, which the
        // loading of the pictures would then reuse unseen.
        QProcess maker;
        maker.start(QStringLiteral(TALVO_MAKE_FORM_PICTURES), {mDir.path()});
        QVERIFY(maker.waitForFinished(120000));
        QCOMPARE(maker.exitStatus(), QProcess::NormalExit);
        QCOMPARE(maker.exitCode(), 0);
        printing::setFormsFolderOverride(mDir.path());
        printing::forgetFormPictures();
    }

    void cleanupTestCase()
    {
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
    }

    // First, while no picture has been decoded yet and the allocator holds
    // no freed picture memory that the loading could reuse unseen.
    void memoryOfAllTwelvePictures()
    {
        printing::forgetFormPictures();
        const qint64 residentBefore = residentKiB();
        qint64 pixels = 0;
        for (const printing::FormPictureInfo &info : printing::formPictureCatalogue()) {
            const QImage picture = printing::formPicture(info.id);
            QVERIFY(!picture.isNull());
            QCOMPARE(picture.format(), QImage::Format_Grayscale8);
            pixels += qint64(picture.width()) * picture.height();
        }
        const qint64 residentAfter = residentKiB();
        const qint64 bytes = printing::formPicturesMemory();
        qInfo("figure: all twelve pictures: %lld pixels, %lld bytes held (%.1f MiB), %.2f bytes per pixel", pixels,
              bytes, bytes / 1048576.0, double(bytes) / double(pixels));
        if (residentBefore < 0 || residentAfter < 0) {
            qInfo("figure: resident set growth: not measured on this system");
        } else {
            const qint64 growth = (residentAfter - residentBefore) * 1024;
            qInfo("figure: resident set growth with all twelve pictures loaded: %.1f MiB (from %.1f to %.1f MiB),"
                  " %.2f bytes per pixel, x%.2f the bytes held",
                  growth / 1048576.0, residentBefore / 1024.0, residentAfter / 1024.0, double(growth) / double(pixels),
                  double(growth) / double(bytes));
        }
    }

    // Once: the print that also pays for what Qt sets up on its first PDF
    // (fonts, the PDF engine), beside a bare page drawn right after it.
    void veryFirstPrintOfTheRun()
    {
        printing::forgetFormPictures();
        const double printed = millisecondsOf([this] { print(PrintForm::D_A1, QStringLiteral("7")); });
        QVERIFY(mMessages.shown.isEmpty());
        printing::forgetFormPictures();
        const double bare = millisecondsOf([this] { drawBarePages(barePath(), a1Pages()); });
        qInfo("figure: one A1 page to PDF, very first print of the process (picture decoded, Qt's PDF and font set-up):"
              " %.1f ms; a bare page right after it (picture decoded anew) %.1f ms; one run each",
              printed, bare);
    }

    void printToPdf_data()
    {
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<bool>("pictureKept");
        for (int i = 0; i < int(std::size(kPrintCases)); ++i) {
            QTest::addRow("%s, first print", kPrintCases[i].name) << i << false;
            QTest::addRow("%s, later prints", kPrintCases[i].name) << i << true;
        }
    }

    // A first print reads and decodes its pictures anew on every run; later
    // prints find them kept.
    void printToPdf()
    {
        QFETCH(int, caseIndex);
        QFETCH(bool, pictureKept);
        const PrintCase &printCase = kPrintCases[caseIndex];
        const std::vector<PagePicture> pages = printCase.pages();
        const int runs = pictureKept ? kLaterPrintRuns : kFirstPrintRuns;
        print(printCase.form, QString::fromLatin1(printCase.gesId)); // keeps the pictures for the later prints
        const Comparison times = compare(
            runs, pictureKept ? nothing : printing::forgetFormPictures,
            [&] { print(printCase.form, QString::fromLatin1(printCase.gesId)); },
            [&] { drawBarePages(barePath(), pages); });
        QVERIFY(mMessages.shown.isEmpty());
        QCOMPARE(pdfPages(printPath()), int(pages.size()));
        QCOMPARE(pdfPages(barePath()), int(pages.size()));
        const QByteArray what = QByteArray(printCase.name) + " to PDF, " +
                                (pictureKept ? "later print (pictures kept)" : "first print (pictures read and decoded)");
        reportComparison(what.constData(), times, runs);
        if (pictureKept)
            reportSizes(printCase.name);
    }

    // The same family print on a large office's file, beside the run's small
    // file: what the file's size adds to reading the application and its
    // members.
    void familyPrintOnALargeFile()
    {
        testing::TempDatabase largeFile;
        QVERIFY(testing::fillLikeALargeOffice(largeFile.path()));
        const int largeId = testing::kLargeOfficeApplications + 1;
        QVERIFY(storeFamily(largeFile, largeId, testing::kLargeOfficeMembers + 1));
        testing::startWith(*AppInstance(), largeFile.path());
        std::unique_ptr<db::Database> other = std::move(AppInstance()->mDB);
        testing::startWith(*AppInstance(), mDb.path());
        QVERIFY(other && AppInstance()->mDB);
        // Both connections stay open; the application object takes the one
        // of the file printed from.
        bool largeInUse = false;
        auto printFrom = [&](bool large) {
            if (large != largeInUse)
                std::swap(AppInstance()->mDB, other);
            largeInUse = large;
            print(PrintForm::D_A2, large ? QString::number(largeId) : QStringLiteral("8"));
        };
        printFrom(false); // keeps the pictures
        const Comparison times = compare(
            kLaterPrintRuns, nothing, [&] { printFrom(true); }, [&] { printFrom(false); });
        if (largeInUse)
            std::swap(AppInstance()->mDB, other);
        QVERIFY(mMessages.shown.isEmpty());
        QCOMPARE(pdfPages(printPath()), 3);
        qInfo("figure: A2 German, eight members, three pages, to PDF (pictures kept) on a file of %d applications and "
              "%d members: %.1f ms; the same application alone in a small file %.1f ms (x%.2f); median of %d",
              testing::kLargeOfficeApplications, testing::kLargeOfficeMembers, times.subject, times.reference,
              times.subject / times.reference, kLaterPrintRuns);
    }
};

TALVO_TEST_MAIN(PrintingBench)
#include "bench_printing.moc"

// Benchmarks of printing: one A1 page into a PDF file with its picture
// already in memory, and the first print of a run, which reads and decodes
// the picture too. Prints the memory held once all twelve pictures are in.
// Run by "make bench", never by "make test".

#include "support/PrintTestSupport.h"

#include "printing/FormPictures.h"
#include "printing/TalvoFormPrinter.h"
#include "resources/forms/StandInPicture.h"

#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

using printing::FormPicture;

class PrintingBench : public QObject {
    Q_OBJECT

    testing::TempDatabase mDb;
    testing::RecordingMessages mMessages;
    QTemporaryDir mDir;

    QString pdfPath() const { return QDir(mDir.path()).filePath(QStringLiteral("bench.pdf")); }

    void printOnce()
    {
        testing::ScriptedPrinterDialog dialog;
        dialog.answerPdf(pdfPath());
        AppInstance()->fctPrint_D_A1(QStringLiteral("7"));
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
        for (const printing::FormPictureInfo &info : printing::formPictureCatalogue())
            QVERIFY(standin::placeStandIn(info.id, mDir.path()) == standin::Outcome::Written);
        printing::setFormsFolderOverride(mDir.path());
        printing::forgetFormPictures();
    }

    void cleanupTestCase()
    {
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
    }

    void onePageWithPictureLoaded()
    {
        printOnce();
        QVERIFY(mMessages.shown.isEmpty());
        QBENCHMARK {
            printOnce();
        }
        QVERIFY(mMessages.shown.isEmpty());
        qInfo("PDF of one page: %lld bytes", QFileInfo(pdfPath()).size());
    }

    void firstPrintReadsThePicture()
    {
        QBENCHMARK {
            printing::forgetFormPictures();
            printOnce();
        }
        QVERIFY(mMessages.shown.isEmpty());
    }

    void memoryOfAllTwelvePictures()
    {
        printing::forgetFormPictures();
        qint64 pixels = 0;
        for (const printing::FormPictureInfo &info : printing::formPictureCatalogue()) {
            const QImage picture = printing::formPicture(info.id);
            QVERIFY(!picture.isNull());
            QCOMPARE(picture.format(), QImage::Format_Grayscale8);
            pixels += qint64(picture.width()) * picture.height();
        }
        const qint64 bytes = printing::formPicturesMemory();
        qInfo("all twelve pictures: %lld pixels, %lld bytes held (%.1f MiB), %.2f bytes per pixel", pixels, bytes,
              bytes / 1048576.0, double(bytes) / double(pixels));
    }
};

TALVO_TEST_MAIN(PrintingBench)
#include "bench_printing.moc"

// Loading and keeping the form pictures, and what a print does without one.

#include "support/PrintTestSupport.h"

#include "printing/FormPictures.h"
#include "printing/FormPrintRoutine.h"
#include "printing/TalvoFormPrinter.h"
#include "platform/ProgramFolder.h"

#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using printing::FormPicture;
using testing::DrawCall;
using testing::DrawLog;

namespace {

using Getter = QImage (*)();

// The place in this list doubles as the pixel offset in everyGetterReadsItsFile: twelve entries
// give offsets 0 to 11. On a form 2440 pixels wide the 2 % tolerance is 48 pixels, so there is
// room, but the offset grows with each entry added.
const QList<QPair<FormPicture, Getter>> kGetters{
    {FormPicture::A1_D, pic_A1_D_400},     {FormPicture::A1_I, pic_A1_I_400},
    {FormPicture::B1_D, pic_B1_D_400},     {FormPicture::B1_I, pic_B1_I_400},
    {FormPicture::A2_1_D, pic_A2_1_D_400}, {FormPicture::A2_X_D, pic_A2_X_D_400},
    {FormPicture::A2_1_I, pic_A2_1_I_400}, {FormPicture::A2_X_I, pic_A2_X_I_400},
    {FormPicture::B2_1_D, pic_B2_1_D_400}, {FormPicture::B2_X_D, pic_B2_X_D_400},
    {FormPicture::B2_1_I, pic_B2_1_I_400}, {FormPicture::B2_X_I, pic_B2_X_I_400},
};

QString fileName(FormPicture id)
{
    return QString::fromLatin1(printing::formPictureInfo(id).fileName);
}

// The form's pixel size, wider by a few pixels: well within what a scan may
// be off.
QSize offBy(FormPicture id, int pixels)
{
    return printing::pageSizeInPixels(id) + QSize(pixels, 0);
}

// The form's pixel size with each side stretched by a share, rounded so
// that a share of exactly the tolerance stays within it.
QSize stretched(FormPicture id, double widthShare, double heightShare)
{
    const QSize form = printing::pageSizeInPixels(id);
    // Rounds towards the form's own size, so the result does not pass the share. A side of 2440
    // stretched by 0.02 gives 2488.8 and becomes 2488; by -0.02 it gives 2391.2 and becomes 2392.
    // One pixel further, 2489 or 2391, is past 2 %.
    const auto side = [](int pixels, double share) {
        const double exact = pixels * (1 + share);
        // The 1e-9 catches a product that should be whole but lands a hair beside it in floating
        // point: 2499 held as 2498.9999999999 would otherwise floor to 2498, one pixel short of
        // the limit under test.
        return int(share >= 0 ? std::floor(exact + 1e-9) : std::ceil(exact - 1e-9));
    };
    return QSize(side(form.width(), widthShare), side(form.height(), heightShare));
}

} // namespace

// Test columns travel as QVariant, so their types must be known to Qt's meta-type system. The
// macro has to stand outside any namespace and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(PrintForm)
Q_DECLARE_METATYPE(printing::FormPicture)
Q_DECLARE_METATYPE(QList<printing::FormPicture>)

class FormPicturesTest : public QObject {
    Q_OBJECT

private:
    testing::TempDatabase mDb;
    testing::RecordingMessages mMessages;
    // Replaced by init() before each test and each data row. It is still null while initTestCase()
    // runs, so formsPath() must not be called there.
    std::unique_ptr<QTemporaryDir> mForms;
    QString mApplicationId;

    QString formsPath() const { return mForms->path(); }

    // Calls the registered form printer directly instead of App's print methods, with a scripted
    // dialog that hands out a recording surface. A print that stops before its job begins leaves
    // the returned log empty, which the tests below read as "nothing reached the printer".
    DrawLog print(PrintForm form)
    {
        DrawLog log;
        testing::ScriptedPrinterDialog dialog;
        dialog.answerRecording(log);
        AppInstance()->formPrinter()->printForm(form, mApplicationId);
        return log;
    }

private slots:
    void initTestCase()
    {
        testing::startWith(*AppInstance(), mDb.path());
        printing::registerFormPrinter(*AppInstance());
        // Only a_name is filled, so a one-page print of this application draws exactly one text;
        // missingPictureIsLookedForAgain counts on that. Filling a further column here would
        // change its count.
        QVERIFY(mDb.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_name) VALUES (7, 'Rossi')")));
        // Three members: a family print needs its continuation page.
        for (int nr = 1; nr <= 3; ++nr)
            QVERIFY(mDb.exec(QStringLiteral("INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name) VALUES (%1, %1, 7, 'Rossi')").arg(nr)));
        mApplicationId = QStringLiteral("7");
    }

    void init()
    {
        // The new folder is made before the old one is released and deleted, so the path changes
        // from test to test and no file of an earlier test can be found in it.
        mForms = std::make_unique<QTemporaryDir>();
        QVERIFY(mForms->isValid());
        printing::setFormsFolderOverride(formsPath());
        // Pictures are kept across prints, so without this a test would be handed an earlier
        // test's picture instead of its own file. It also brings formPicturesMemory() back to 0,
        // which several tests compare with.
        printing::forgetFormPictures();
        mMessages.shown.clear();
    }

    // The last temporary folder goes away with the test object, so the override must not go on
    // naming it.
    void cleanupTestCase()
    {
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
    }

    // Each getter reads its own file; told apart here by their sizes, a few
    // pixels off their form's.
    void everyGetterReadsItsFile()
    {
        // All files are written before the first getter runs. A getter that read another form's
        // file would then find one, and show it by its size instead of by a null picture.
        for (int i = 0; i < kGetters.size(); ++i)
            QVERIFY(testing::writeTestPicture(formsPath(), kGetters[i].first, offBy(kGetters[i].first, i)));
        for (int i = 0; i < kGetters.size(); ++i)
            QCOMPARE(kGetters[i].second().size(), offBy(kGetters[i].first, i));
        // Calling the getters again must not count a picture twice. The sum uses sizeInBytes()
        // because QImage pads each line to a multiple of four bytes: a gray picture 2441 pixels
        // wide takes 2444 bytes a line, so width times height would come out too small.
        qint64 bytes = 0;
        for (const auto &getter : kGetters) {
            QCOMPARE(getter.second().format(), QImage::Format_Grayscale8);
            bytes += getter.second().sizeInBytes();
        }
        QCOMPARE(printing::formPicturesMemory(), bytes);
    }

    void onePrintReadsThePictureOnce()
    {
        QVERIFY(testing::writeTestPicture(formsPath(), FormPicture::B1_D));
        // Taken as a starting point because init() is not relied on to reset the read counter; the
        // tests compare differences only.
        const int reads = printing::formPictureReads();
        const DrawLog first = print(PrintForm::D_B1);
        const DrawLog second = print(PrintForm::D_B1);
        // One read for two prints: the first loads the file, the second draws the kept picture.
        // The two checks below make sure that the second print did draw and did not just skip the
        // picture.
        QCOMPARE(printing::formPictureReads(), reads + 1);
        QCOMPARE(first.pictures().size(), 1);
        QCOMPARE(second.pictures().size(), 1);
    }

    // The current and the previous Italian editions draw the same picture.
    void editionsShareTheirPicture_data()
    {
        // Each pair runs in both orders, since either edition may be the one that loads the
        // picture for the other. Only that one file is put in the folder, so an edition with a
        // file name of its own would draw nothing.
        QTest::addColumn<PrintForm>("firstForm");
        QTest::addColumn<PrintForm>("secondForm");
        QTest::addColumn<FormPicture>("picture");
        QTest::newRow("A1 current, then previous") << PrintForm::I_A1 << PrintForm::I_A1_old << FormPicture::A1_I;
        QTest::newRow("A1 previous, then current") << PrintForm::I_A1_old << PrintForm::I_A1 << FormPicture::A1_I;
        QTest::newRow("B1 current, then previous") << PrintForm::I_B1 << PrintForm::I_B1_old << FormPicture::B1_I;
        QTest::newRow("B1 previous, then current") << PrintForm::I_B1_old << PrintForm::I_B1 << FormPicture::B1_I;
    }
    void editionsShareTheirPicture()
    {
        QFETCH(PrintForm, firstForm);
        QFETCH(PrintForm, secondForm);
        QFETCH(FormPicture, picture);
        QVERIFY(testing::writeTestPicture(formsPath(), picture));
        const int reads = printing::formPictureReads();
        QCOMPARE(print(firstForm).pictures().size(), 1);
        QCOMPARE(print(secondForm).pictures().size(), 1);
        QCOMPARE(printing::formPictureReads(), reads + 1);
    }

    void cancelledDialogLoadsNothing()
    {
        QVERIFY(testing::writeTestPicture(formsPath(), FormPicture::A1_I));
        const int reads = printing::formPictureReads();
        testing::ScriptedPrinterDialog dialog;
        dialog.answerCancel();
        AppInstance()->fctPrint_I_A1(mApplicationId);
        // Shown once proves that the print got as far as the dialog and ended there. The file is
        // in place, so a picture loaded before the answer would show up in both counts below.
        QCOMPARE(dialog.shown, 1);
        QCOMPARE(printing::formPictureReads(), reads);
        QCOMPARE(printing::formPicturesMemory(), qint64(0));
    }

    // No page without its picture: the job is not even begun, the message
    // names the file and the folder, and the next print looks again.
    void missingPictureIsLookedForAgain()
    {
        const int reads = printing::formPictureReads();
        const DrawLog missing = print(PrintForm::I_B1);
        QVERIFY(missing.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().contains(QStringLiteral("\"B1-I-400.jpg\"")));
        QVERIFY(mMessages.shown.first().contains(QDir::toNativeSeparators(formsPath())));
        QCOMPARE(printing::formPicturesMemory(), qint64(0));

        QVERIFY(testing::writeTestPicture(formsPath(), FormPicture::B1_I));
        const DrawLog found = print(PrintForm::I_B1);
        QCOMPARE(found.pictures().size(), 1);
        QCOMPARE(found.texts().size(), 1);
        // The failed look counts as a read too: one for the missing file, one for the file found
        // afterwards. A remembered failure would leave the count at one and the second print
        // without its picture.
        QCOMPARE(printing::formPictureReads(), reads + 2);
        QCOMPARE(mMessages.shown.size(), 1);
    }

    void unreadablePictureIsReported()
    {
        QFile broken(QDir(formsPath()).filePath(fileName(FormPicture::A1_D)));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        // Closing flushes what was written; the print opens the file by its path and would
        // otherwise find it empty.
        broken.close();
        const DrawLog log = print(PrintForm::D_A1);
        QVERIFY(log.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().contains(QStringLiteral("A1-D-400.jpg")));
        // Asked directly, the getter answers a damaged file with a null picture, so callers have
        // to test for that before drawing.
        QVERIFY(pic_A1_D_400().isNull());
    }

    // A file cut short decodes in part, without an error from the decoder:
    // it counts as missing, stops the job before it begins, and a whole file
    // put in its place is read by the next print.
    void truncatedPictureCountsAsMissing_data()
    {
        QTest::addColumn<PrintForm>("form");
        QTest::addColumn<QList<FormPicture>>("pictures");
        QTest::addColumn<FormPicture>("truncated");
        QTest::addColumn<int>("pages");
        QTest::newRow("one-page form") << PrintForm::I_B1 << QList<FormPicture>{FormPicture::B1_I} << FormPicture::B1_I << 1;
        QTest::newRow("family first page") << PrintForm::D_B2 << QList<FormPicture>{FormPicture::B2_1_D, FormPicture::B2_X_D}
                                           << FormPicture::B2_1_D << 2;
        // The damaged picture belongs to page two, yet the log must stay empty: a form print
        // checks the pictures of all its pages before it begins the job. A PrintJob driven page by
        // page finds out later, as missingPictureOfALaterPageDropsTheJob shows.
        QTest::newRow("family continuation page")
            << PrintForm::D_A2 << QList<FormPicture>{FormPicture::A2_1_D, FormPicture::A2_X_D} << FormPicture::A2_X_D << 2;
    }
    void truncatedPictureCountsAsMissing()
    {
        QFETCH(PrintForm, form);
        QFETCH(QList<FormPicture>, pictures);
        QFETCH(FormPicture, truncated);
        QFETCH(int, pages);
        for (FormPicture id : pictures)
            QVERIFY(testing::writeTestPicture(formsPath(), id));
        QFile file(QDir(formsPath()).filePath(fileName(truncated)));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Kept in memory so that the same bytes can go back later. Whatever the second print does
        // differently then comes from the file being whole again, not from a newly encoded
        // picture.
        const QByteArray whole = file.readAll();
        QVERIFY(file.resize(whole.size() / 2));
        file.close();

        const DrawLog cut = print(form);
        QVERIFY(cut.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().contains(QStringLiteral("\"%1\"").arg(fileName(truncated))));

        // WriteOnly empties the file first, so the whole picture replaces the cut half instead of
        // being laid over it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(whole), whole.size());
        file.close();
        const DrawLog restored = print(form);
        QCOMPARE(restored.pages(), pages);
        QVERIFY(restored.has(DrawCall::Finish));
        // Still the one message of the cut print: the restored print adds none.
        QCOMPARE(mMessages.shown.size(), 1);
    }

    // A picture of another pixel size than its form's would print the form
    // mis-scaled: more than the tolerance off in either side, it stops the
    // print before anything is begun, as a damaged one does, with a message
    // that names the file, its size and the size expected; a picture of the
    // right size put in its place prints without a restart. Within the
    // tolerance it prints.
    void wrongSizedPictureStopsThePrint_data()
    {
        QTest::addColumn<PrintForm>("form");
        QTest::addColumn<QList<FormPicture>>("pictures");
        QTest::addColumn<FormPicture>("odd");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pages"); // 0: the print stops

        const QList<FormPicture> b1{FormPicture::B1_I};
        const QList<FormPicture> a2{FormPicture::A2_1_D, FormPicture::A2_X_D};
        const FormPicture one = FormPicture::B1_I;
        const FormPicture later = FormPicture::A2_X_D;
        QTest::newRow("one page, a small JPEG") << PrintForm::I_B1 << b1 << one << QSize(300, 400) << 0;
        QTest::newRow("one page, 2 % wider") << PrintForm::I_B1 << b1 << one << stretched(one, 0.02, 0) << 1;
        // stretched() gives the last width that is still allowed, and one pixel more is the first
        // that is not. The rows thus come in pairs on either side of the limit; the "shorter" rows
        // do the same with one pixel less.
        QTest::newRow("one page, past 2 % wider")
            << PrintForm::I_B1 << b1 << one << stretched(one, 0.02, 0) + QSize(1, 0) << 0;
        QTest::newRow("one page, 2 % shorter") << PrintForm::I_B1 << b1 << one << stretched(one, 0, -0.02) << 1;
        QTest::newRow("one page, past 2 % shorter")
            << PrintForm::I_B1 << b1 << one << stretched(one, 0, -0.02) - QSize(0, 1) << 0;
        // The previous edition draws the same file at a scale of its own:
        // the file is still measured against its form's size.
        QTest::newRow("previous edition, its form's picture")
            << PrintForm::I_A1_old << QList<FormPicture>{FormPicture::A1_I} << FormPicture::A1_I
            << printing::pageSizeInPixels(FormPicture::A1_I) << 1;
        QTest::newRow("first page, past 2 % narrower") << PrintForm::D_A2 << a2 << FormPicture::A2_1_D
                                                       << stretched(FormPicture::A2_1_D, -0.02, 0) - QSize(1, 0) << 0;
        // Each side is measured by itself. Narrower and taller at once puts the proportions about
        // 4 % off (1.02 / 0.98 = 1.041), and the form still prints because neither side alone is
        // past 2 %.
        QTest::newRow("continuation page, 2 % off both ways")
            << PrintForm::D_A2 << a2 << later << stretched(later, -0.02, 0.02) << 2;
        QTest::newRow("continuation page, past 2 % taller")
            << PrintForm::D_A2 << a2 << later << stretched(later, 0, 0.02) + QSize(0, 1) << 0;
        QTest::newRow("continuation page, a small JPEG") << PrintForm::D_A2 << a2 << later << QSize(300, 400) << 0;
    }
    void wrongSizedPictureStopsThePrint()
    {
        QFETCH(PrintForm, form);
        QFETCH(QList<FormPicture>, pictures);
        QFETCH(FormPicture, odd);
        QFETCH(QSize, size);
        QFETCH(int, pages);
        for (FormPicture id : pictures)
            QVERIFY(testing::writeTestPicture(formsPath(), id, id == odd ? size : QSize()));

        const DrawLog log = print(form);
        // Within the tolerance the print must run to its end without a message, not even a
        // warning.
        if (pages > 0) {
            QCOMPARE(log.pages(), pages);
            QVERIFY(log.has(DrawCall::Finish));
            QCOMPARE(mMessages.shown, QStringList());
            return;
        }
        QVERIFY(log.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        const QString message = mMessages.shown.first();
        const QSize expected = printing::pageSizeInPixels(odd);
        // For the small JPEG the message must hold "300 × 400" as well as the form's own size.
        // QVERIFY2 prints the whole message on failure, as the loop alone would not tell which
        // part was absent.
        for (const QString &part : {QStringLiteral("\"%1\"").arg(fileName(odd)),
                                    QStringLiteral("%1 × %2").arg(size.width()).arg(size.height()),
                                    QStringLiteral("%1 × %2").arg(expected.width()).arg(expected.height()),
                                    QDir::toNativeSeparators(formsPath())})
            QVERIFY2(message.contains(part), qPrintable(message));

        // Nothing of the odd picture was kept.
        QVERIFY(testing::writeTestPicture(formsPath(), odd));
        // No call to forgetFormPictures() comes before this print: the rejected picture must have
        // been dropped by itself. Each picture in the list belongs to one page, so the list's
        // length is the page count, 1 or 2. The cast gives QCOMPARE two values of one type.
        QCOMPARE(print(form).pages(), int(pictures.size()));
        QCOMPARE(mMessages.shown.size(), 1);
    }

    void keptPictureOutlivesItsFile()
    {
        const QSize first = offBy(FormPicture::A1_D, 3);
        QVERIFY(testing::writeTestPicture(formsPath(), FormPicture::A1_D, first));
        QCOMPARE(pic_A1_D_400().size(), first);
        QVERIFY(QFile::remove(QDir(formsPath()).filePath(fileName(FormPicture::A1_D))));
        // The replacement is 7 pixels wider where the kept picture was 3 wider, so a fresh read
        // would show in the size. Both the getter and the print must go on using the kept one.
        QVERIFY(testing::writeTestPicture(formsPath(), FormPicture::A1_D, offBy(FormPicture::A1_D, 7)));
        QCOMPARE(pic_A1_D_400().size(), first);
        QCOMPARE(print(PrintForm::D_A1).pictures().first().pictureSize, first);
    }

    // Scans are kept at one byte a pixel when they are gray, also when the
    // file holds them in colour.
    void picturesAreKeptCompact_data()
    {
        QTest::addColumn<QImage::Format>("fileFormat");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QImage::Format>("keptFormat");
        QTest::newRow("gray file") << QImage::Format_Grayscale8 << QColor(Qt::gray) << QImage::Format_Grayscale8;
        // RGB32 takes four bytes a pixel and Grayscale8 one. The kept format follows the pixels
        // and not the file's format: white has equal red, green and blue and is kept as gray,
        // while red needs the three bytes of RGB888.
        QTest::newRow("gray in colour file") << QImage::Format_RGB32 << QColor(Qt::white) << QImage::Format_Grayscale8;
        QTest::newRow("colour file") << QImage::Format_RGB32 << QColor(Qt::red) << QImage::Format_RGB888;
    }
    void picturesAreKeptCompact()
    {
        QFETCH(QImage::Format, fileFormat);
        QFETCH(QColor, colour);
        QFETCH(QImage::Format, keptFormat);
        // Made at the form's own size, so that the size check has no part in the result.
        QImage picture(printing::pageSizeInPixels(FormPicture::B2_X_I), fileFormat);
        picture.fill(colour);
        QVERIFY(QImageWriter(QDir(formsPath()).filePath(fileName(FormPicture::B2_X_I)), "jpeg").write(picture));
        const QImage kept = pic_B2_X_I_400();
        QCOMPARE(kept.format(), keptFormat);
        QCOMPARE(printing::formPicturesMemory(), kept.sizeInBytes());
    }

    void folderFollowsTheProgramFolder()
    {
        // init() has set an override, which goes before the program folder. It has to be taken
        // away first, or the program folder would have no effect on the result.
        printing::setFormsFolderOverride(QString());
        platform::setProgramFolderOverride(formsPath());
        // The folder setting is a string literal joined on at compile time and counts from the
        // program folder. The expected path goes through cleanPath() because formsFolder() returns
        // its path cleaned.
        QCOMPARE(printing::formsFolder(), QDir::cleanPath(formsPath() + QStringLiteral("/" TALVO_FORMS_FOLDER_SETTING)));
        QCOMPARE(printing::formPicturePath(FormPicture::B2_1_D),
                 QDir::cleanPath(formsPath() + QStringLiteral("/" TALVO_FORMS_FOLDER_SETTING "/B2-1-D-400.jpg")));
        // init() sets only the forms folder anew, not the program folder, so this override has to
        // be undone here.
        platform::setProgramFolderOverride(QString());
        printing::setFormsFolderOverride(formsPath());
        QCOMPARE(printing::formsFolder(), QDir::cleanPath(formsPath()));
    }

    // A later page whose picture is missing drops the whole job.
    void missingPictureOfALaterPageDropsTheJob()
    {
        QVERIFY(testing::writeTestPicture(formsPath(), FormPicture::A2_1_D));
        // The log is declared outside the inner block, so it outlives the job and also holds what
        // the job does when it is destroyed.
        DrawLog log;
        {
            printing::PrintJob job(std::make_unique<testing::RecordingSurface>(log));
            QVERIFY(job.startFirstPage({FormPicture::A2_1_D, {0, 2}, 4.1}));
            QVERIFY(!job.startNextPage({FormPicture::A2_X_D, {0, 2}, 4.1}));
            QVERIFY(!job.isDrawing());
        }
        QVERIFY(log.has(DrawCall::Abort));
        QVERIFY(!log.has(DrawCall::Finish));
        // The picture is looked for before the page is turned, so the log holds no NewPage. The
        // first page is already drawn by then, which is why the job has to be aborted and not
        // merely left.
        QVERIFY(!log.has(DrawCall::NewPage));
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().contains(QStringLiteral("A2-X-D-400.jpg")));
    }

    void laterPageWithItsPicture()
    {
        QVERIFY(testing::writeTestPicture(formsPath(), FormPicture::B2_1_D));
        QVERIFY(testing::writeTestPicture(formsPath(), FormPicture::B2_X_D, offBy(FormPicture::B2_X_D, 5)));
        DrawLog log;
        {
            printing::PrintJob job(std::make_unique<testing::RecordingSurface>(log));
            QVERIFY(job.startFirstPage({FormPicture::B2_1_D, {0, 3}, 4.2}));
            QVERIFY(job.startNextPage({FormPicture::B2_X_D, {0, 3}, 4.2}));
            job.surface().drawText(QStringLiteral("Person 3:"), 10, 20);
        } // released unfinished: what was drawn goes to the printer
        QCOMPARE(log.pages(), 2);
        QCOMPARE(log.pictures().size(), 2);
        QCOMPARE(log.pictures()[1].page, 2);
        // Five pixels off is within the tolerance; the picture is drawn with its real size and not
        // cut or resized to the form's.
        QCOMPARE(log.pictures()[1].pictureSize, offBy(FormPicture::B2_X_D, 5));
        QCOMPARE(log.texts().first().page, 2);
        QVERIFY(log.has(DrawCall::Finish));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included below;
// without it the meta-object is undefined and the program does not link.
TALVO_TEST_MAIN(FormPicturesTest)
#include "test_form_pictures.moc"

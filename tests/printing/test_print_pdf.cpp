// A print drawn for real: into a PDF file (turned into a picture by
// pdftoppm) and into an image. The form picture and the text must stand
// where the form says, and a 7 point text must be 7 points high.

#include "support/PrintTestSupport.h"

#include "printing/FormPictures.h"
#include "printing/FormPrintRoutine.h"
#include "printing/FormTables.h"
#include "printing/PainterSurfaces.h"
#include "printing/TalvoFormPrinter.h"

#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFontMetricsF>
#include <QApplication>
#include <QImageWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

using printing::FormPicture;

// Prints forms through the application's own print functions and the printing classes, turns the
// result into a picture and measures where the dark dots lie. initTestCase stores one record and
// writes test pictures into a temporary folder, and the tests after it print from these. The B1
// tests bring their page, made from a PDF file, from the platform's printer dialog or straight
// from an image, to checkPage, which compares it in points with the constants below. The family
// test counts pages and measures one name, and the last two tests cover a dropped job and a file
// that cannot be written.
Q_DECLARE_METATYPE(std::optional<QMarginsF>)

namespace {

// Pages are drawn and rendered at this resolution, so that one point is exactly 4 dots and a
// measurement is exact to 0.25 points.
constexpr double kDotsPerInch = 288.0;
constexpr double kDotsPerPoint = kDotsPerInch / 72.0;

// The B1 Italian form: its picture lies at (4, 6) at 1/4.2 of its size. A
// black square on it at pixels 2100..2310 x 3150..3360 lands at points
// 504..554 x 756..806.
const QRect kSquarePixels(2100, 3150, 210, 210);
// Follows from the pixels by scale and offset: 2100 / 4.2 + 4 = 504, 3150 / 4.2 + 6 = 756, and 210
// / 4.2 = 50 for each side.
const QRectF kSquarePoints(504, 756, 50, 50);

// a_name of the B1 Italian form is drawn at (113, 166), the "M" box of a_sex
// at (196, 326).
const QPointF kNameAt(113, 166);
const QPointF kMarkAt(196, 326);
// Capital X stands flat on the baseline and ends flat at the capital height, so the dark box
// around this text gives the baseline as its bottom and the capital height as its height. Letters
// with descenders or round edges would blur both checks.
const QString kName = QStringLiteral("XXXXXX");

// Looks at the single dot nearest to the point. A position off the page counts as not dark, so a
// negated check would also hold there; the page size is checked first for that reason.
bool isDark(const QImage &page, double xPoints, double yPoints)
{
    const QPoint dot(qRound(xPoints * kDotsPerPoint), qRound(yPoints * kDotsPerPoint));
    return page.valid(dot) && qGray(page.pixel(dot)) < 100;
}

// The box, in points, of the dark dots within a region given in points.
QRectF darkBox(const QImage &page, const QRectF &regionPoints)
{
    // The start values lie outside every page, so the first dark dot replaces all four, and right
    // stays at -1 when none is found.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    const QRect region(qRound(regionPoints.left() * kDotsPerPoint), qRound(regionPoints.top() * kDotsPerPoint),
                       qRound(regionPoints.width() * kDotsPerPoint), qRound(regionPoints.height() * kDotsPerPoint));
    // QRect's bottom() and right() name the last dot inside, hence the inclusive loops.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (page.valid(x, y) && qGray(page.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // No dark dot gives a null rectangle, which the callers test with isNull before trusting any
    // edge.
    if (right < 0)
        return {};
    // The far edges are those of the last dark dot, hence the + 1: dark dots 2016 to 2215 give
    // left 504 and width 200 / 4 = 50, not 49.75.
    return QRectF(left / kDotsPerPoint, top / kDotsPerPoint, (right + 1 - left) / kDotsPerPoint,
                  (bottom + 1 - top) / kDotsPerPoint);
}

// Metrics of the form's text style in points.
QFontMetricsF styleMetrics()
{
    // An image of 72 dots per inch makes one pixel one point, so the metrics come out in the unit
    // darkBox returns. The resolution of the screen has no part in them.
    static QImage points(1, 1, QImage::Format_Grayscale8);
    points.setDotsPerMeterX(qRound(72 / 0.0254));
    points.setDotsPerMeterY(qRound(72 / 0.0254));
    QFont font(printing::formTextStyle().family);
    font.setPointSizeF(printing::formTextStyle().pointSize);
    font.setBold(printing::formTextStyle().bold);
    return QFontMetricsF(font, &points);
}

// The platform's printer dialog, shown for real over the printer that the
// print makes and confirmed as a user would: printing to a PDF file, after
// choosing A4 paper and, where given, page margins of their own.
class ConfirmedPrinterDialog : public printing::QtPrinterDialog {
public:
    // Puts itself in place as the printer dialog for as long as it lives. The destructor takes it
    // out again, so it has to go out of scope before another test prints.
    ConfirmedPrinterDialog(QString file, std::optional<QMarginsF> margins)
        : mFile(std::move(file)), mMargins(margins)
    {
        printing::setPrinterDialog(this);
    }
    ~ConfirmedPrinterDialog() override { printing::setPrinterDialog(nullptr); }

    int confirmed = 0;

protected:
    bool confirm(QPrinter &printer) override
    {
        printer.setOutputFileName(mFile);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Without margins the printer keeps its own, which is the first case of the data table.
        if (mMargins)
            printer.setPageMargins(*mMargins, QPageLayout::Millimeter);
        // Queued before the base call, because a modal dialog holds that call until it is closed.
        // The timer fires in the dialog's own event loop, finds it as the active modal widget and
        // accepts it.
        QTimer::singleShot(0, qApp, [this] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                ++confirmed;
                dialog->accept();
            }
        });
        return QtPrinterDialog::confirm(printer);
    }

private:
    QString mFile;
    std::optional<QMarginsF> mMargins;
};

// Returns a null image when pdftoppm fails to start, takes over a minute, ends with an error or
// leaves no readable picture, so the caller has to check isNull.
QImage renderFirstPage(const QString &pdf, const QString &prefix)
{
    QProcess render;
    // With -singlefile the output is named prefix.png, without a page number, so the name is known
    // beforehand.
    render.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                  QString::number(kDotsPerInch), QStringLiteral("-gray"), QStringLiteral("-png"), pdf, prefix});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace

// Qt Test runs initTestCase first, cleanupTestCase last and the other slots in the order they are
// declared. They share one database, one message list and one folder, so each test uses its own
// file names and leaves the message list empty for the next.
class PrintToPdfTest : public QObject {
    Q_OBJECT

private:
    testing::TempDatabase mDb;
    testing::RecordingMessages mMessages;
    QTemporaryDir mDir;

    // A failed QVERIFY leaves only this method and not the test that called it, so the callers
    // make this their last step.
    void checkPage(const QImage &page)
    {
        // A4 at the resolution of the check.
        QVERIFY(qAbs(page.width() - 595 * kDotsPerPoint) <= kDotsPerPoint);
        // A4 is 595 x 842 points, here 2380 x 3368 dots; rounding may cost up to one point, or 4
        // dots.
        QVERIFY(qAbs(page.height() - 842 * kDotsPerPoint) <= kDotsPerPoint);

        // The form picture, at its placement and scale.
        QVERIFY(isDark(page, kSquarePoints.center().x(), kSquarePoints.center().y()));
        // Two corners one point inside must be dark and the places 1.5 points outside light, so a
        // shift or a wrong scale shows at one of the edges.
        QVERIFY(isDark(page, kSquarePoints.left() + 1, kSquarePoints.top() + 1));
        QVERIFY(isDark(page, kSquarePoints.right() - 1, kSquarePoints.bottom() - 1));
        QVERIFY(!isDark(page, kSquarePoints.left() - 1.5, kSquarePoints.center().y()));
        QVERIFY(!isDark(page, kSquarePoints.right() + 1.5, kSquarePoints.center().y()));
        QVERIFY(!isDark(page, kSquarePoints.center().x(), kSquarePoints.top() - 1.5));
        // Five points more on each side let the box show a square that is too large or displaced,
        // rather than cutting it off at the expected edge.
        const QRectF square = darkBox(page, kSquarePoints.adjusted(-5, -5, 5, 5));
        QVERIFY2(qAbs(square.left() - kSquarePoints.left()) < 0.5 && qAbs(square.width() - 50) < 0.6,
                 qPrintable(QStringLiteral("square at %1,%2 %3x%4").arg(square.x()).arg(square.y()).arg(square.width()).arg(square.height())));

        // The value: left end and baseline at its position, 7 points tall
        // letters (the capital height of the 7 point face), full width.
        const QFontMetricsF metrics = styleMetrics();
        // Reaches 15 points above the baseline and 5 below it, so text that sits too low is
        // measured too and not cut off at the baseline.
        const QRectF name = darkBox(page, QRectF(kNameAt.x() - 10, kNameAt.y() - 15, 80, 20));
        const QString seen = QStringLiteral("name at %1,%2 %3x%4, cap height %5")
                                 .arg(name.x()).arg(name.y()).arg(name.width()).arg(name.height()).arg(metrics.capHeight());
        QVERIFY2(!name.isNull(), qPrintable(seen));
        // The first letter may start a little right of the position, because a glyph has some
        // empty space at its left.
        QVERIFY2(name.left() >= kNameAt.x() - 0.3 && name.left() <= kNameAt.x() + 0.8, qPrintable(seen));
        QVERIFY2(qAbs(name.bottom() - kNameAt.y()) <= 0.4, qPrintable(seen));
        QVERIFY2(qAbs(name.height() - metrics.capHeight()) <= 0.4, qPrintable(seen));
        // Fixed limits beside the metrics: 0.6 to 0.8 of 7 points. They catch a wrong size even if
        // the metrics were wrong in the same way.
        QVERIFY2(name.height() > 4.2 && name.height() < 5.6, qPrintable(seen));
        // The advance includes the empty space at both ends of the text, so the dark width comes
        // out slightly smaller; one point allows for it.
        QVERIFY2(qAbs(name.width() - metrics.horizontalAdvance(kName)) <= 1.0, qPrintable(seen));

        // The check-box mark.
        const QRectF mark = darkBox(page, QRectF(kMarkAt.x() - 3, kMarkAt.y() - 9, 12, 12));
        QVERIFY(!mark.isNull());
        QVERIFY(qAbs(mark.bottom() - kMarkAt.y()) <= 0.4);
        QVERIFY(qAbs(mark.left() - kMarkAt.x()) <= 0.8);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        testing::startWith(*AppInstance(), mDb.path());
        printing::registerFormPrinter(*AppInstance());
        // Record 5 is the one the B1 tests print. Its name and sex put the text and the mark where
        // checkPage looks for them.
        QVERIFY(mDb.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_name, a_sex) VALUES (5, '%1', 'M')").arg(kName)));

        QImage picture(printing::pageSizeInPixels(FormPicture::B1_I), QImage::Format_Grayscale8);
        // At 1/4.2 this size gives 595 x 842 points, an A4 page. The pixel positions of the square
        // hold only for a picture of this size.
        QCOMPARE(picture.size(), QSize(2499, 3536));
        picture.fill(Qt::white);
        // Grayscale8 has one byte per pixel, so the scan line plus the left pixel is the start of
        // the square's row, and 210 bytes of 0 make it black.
        for (int y = kSquarePixels.top(); y <= kSquarePixels.bottom(); ++y)
            std::fill_n(picture.scanLine(y) + kSquarePixels.left(), kSquarePixels.width(), uchar(0));
        // This picture is made here because checkPage needs its square. JPEG changes grey values
        // slightly, which is one reason why darkness is judged by a threshold and not by pure
        // black.
        QVERIFY(QImageWriter(QDir(mDir.path()).filePath(QStringLiteral("B1-I-400.jpg")), "jpeg").write(picture));
        // The family forms need their pictures only to be present, as their test measures text
        // alone.
        for (FormPicture id : {FormPicture::A2_1_D, FormPicture::A2_X_D, FormPicture::A2_1_I, FormPicture::A2_X_I,
                               FormPicture::B2_1_I, FormPicture::B2_X_I})
            QVERIFY(testing::writeTestPicture(mDir.path(), id));
        printing::setFormsFolderOverride(mDir.path());
        printing::forgetFormPictures();
    }

    void cleanupTestCase()
    {
        // The override is held by the printing code and outlives this object, while mDir deletes
        // its folder when destroyed.
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
    }

    void printToPdf()
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");

        const QString pdf = QDir(mDir.path()).filePath(QStringLiteral("print.pdf"));
        testing::ScriptedPrinterDialog dialog;
        dialog.answerPdf(pdf);
        AppInstance()->fctPrint_I_B1(QStringLiteral("5"));
        QVERIFY(mMessages.shown.isEmpty());
        QVERIFY(QFileInfo(pdf).size() > 0);

        const QString prefix = QDir(mDir.path()).filePath(QStringLiteral("page"));
        QProcess render;
        // Without -singlefile each page becomes a numbered picture, so a count of one below also
        // proves that the print has a single page.
        render.start(pdftoppm, {QStringLiteral("-r"), QString::number(kDotsPerInch), QStringLiteral("-gray"),
                                QStringLiteral("-png"), pdf, prefix});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitCode(), 0);
        const QStringList pages = QDir(mDir.path()).entryList({QStringLiteral("page*.png")});
        QCOMPARE(pages.size(), 1);
        checkPage(QImage(QDir(mDir.path()).filePath(pages.first())));
    }

    // Through the platform's dialog and the printer it configures: the form
    // lies on the whole sheet, from its corner, whatever margins the printer
    // or the user's choices in the dialog have.
    void printThroughTheRealDialog_data()
    {
        QTest::addColumn<std::optional<QMarginsF>>("margins");
        QTest::newRow("the printer's own margins") << std::optional<QMarginsF>();
        QTest::newRow("margins chosen in the dialog") << std::optional<QMarginsF>(QMarginsF(20, 15, 20, 25));
    }
    void printThroughTheRealDialog()
    {
        QFETCH(std::optional<QMarginsF>, margins);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");

        // Gives dialog0 and dialog1, so the second row cannot pass on the first row's files.
        const QString name = QStringLiteral("dialog%1").arg(margins ? 1 : 0);
        const QString pdf = QDir(mDir.path()).filePath(name + QStringLiteral(".pdf"));
        {
            ConfirmedPrinterDialog dialog(pdf, margins);
            AppInstance()->fctPrint_I_B1(QStringLiteral("5"));
            // Exactly one means that the print really went through the dialog; a print that
            // bypassed it would leave 0.
            QCOMPARE(dialog.confirmed, 1);
        }
        QCOMPARE(mMessages.shown, QStringList());
        const QImage page = renderFirstPage(pdf, QDir(mDir.path()).filePath(name));
        QVERIFY(!page.isNull());
        checkPage(page);
    }

    void printToImage()
    {
        auto surface = std::make_unique<printing::ImageSurface>(kDotsPerInch);
        // The job takes over the surface, so this pointer is kept to read the pages and is valid
        // only while the job lives.
        printing::ImageSurface *image = surface.get();
        printing::PrintJob job(std::move(surface));
        QVERIFY(job.startFirstPage(printing::formB1Italian().picture));
        const db::RecordSetPtr row = AppInstance()->GetGesuchById(QStringLiteral("5"));
        job.drawSections(printing::formB1Italian().sections, printing::fieldsOf(*row));
        QVERIFY(job.finish());
        QCOMPARE(image->pages().size(), 1);
        checkPage(image->pages().first());
    }

    // Eight members of a family form: three A4 pages, the eighth member's
    // surname in the last block of the third page.
    void familyPrintHasThreePages_data()
    {
        // The form travels as an int, and lastName is the left end and baseline of the eighth
        // surname on page three, in points.
        QTest::addColumn<int>("form");
        QTest::addColumn<QPointF>("lastName");
        QTest::newRow("A2 German") << int(PrintForm::D_A2) << QPointF(125, 537);
        QTest::newRow("A2 Italian") << int(PrintForm::I_A2) << QPointF(111, 556);
        QTest::newRow("B2 Italian") << int(PrintForm::I_B2) << QPointF(108, 534);
        QTest::newRow("A2 Italian previous") << int(PrintForm::I_A2_old) << QPointF(102, 548);
        QTest::newRow("B2 Italian previous") << int(PrintForm::I_B2_old) << QPointF(100, 551);
    }
    void familyPrintHasThreePages()
    {
        QFETCH(int, form);
        QFETCH(QPointF, lastName);
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdfinfo.isEmpty() || pdftoppm.isEmpty())
            QSKIP("pdfinfo and pdftoppm (poppler-utils) are not installed");

        // Every row adds records to the same database, so the ids are built from the form:
        // application 102 would have the members 1021 to 1028, clear of 103 with 1031 to 1038 and
        // of record 5.
        const QString id = QString::number(100 + form);
        QVERIFY(mDb.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_name) VALUES (%1, 'Rossi')").arg(id)));
        for (int nr = 1; nr <= 8; ++nr) {
            // Only the eighth member gets the row of capital X, whose flat foot makes the baseline
            // measurable on page three.
            QVERIFY(mDb.exec(QStringLiteral("INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name) VALUES (%1, %2, %3, '%4')")
                                 .arg(id.toInt() * 10 + nr)
                                 .arg(nr)
                                 .arg(id)
                                 .arg(nr == 8 ? kName : QStringLiteral("Rossi"))));
        }

        const QString pdf = QDir(mDir.path()).filePath(QStringLiteral("family%1.pdf").arg(form));
        testing::ScriptedPrinterDialog dialog;
        dialog.answerPdf(pdf);
        switch (PrintForm(form)) {
        case PrintForm::D_A2: AppInstance()->fctPrint_D_A2(id); break;
        case PrintForm::I_A2: AppInstance()->fctPrint_I_A2(id); break;
        case PrintForm::I_B2: AppInstance()->fctPrint_I_B2(id); break;
        case PrintForm::I_A2_old: AppInstance()->fctPrint_I_A2_old(id); break;
        case PrintForm::I_B2_old: AppInstance()->fctPrint_I_B2_old(id); break;
        // Stops a data row whose form has no case here, which would otherwise go on without a
        // print.
        default: QFAIL("not a family form of this test");
        }
        QVERIFY(mMessages.shown.isEmpty());

        QProcess info;
        info.start(pdfinfo, {pdf});
        QVERIFY(info.waitForFinished(60000));
        QCOMPARE(info.exitCode(), 0);
        const QString output = QString::fromLocal8Bit(info.readAllStandardOutput());
        // The word boundary keeps 30 or more pages from matching, and the output is shown on
        // failure.
        QVERIFY2(output.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b"))), qPrintable(output));

        const QString prefix = QDir(mDir.path()).filePath(QStringLiteral("family%1-page3").arg(form));
        QProcess render;
        render.start(pdftoppm, {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                                QString::number(kDotsPerInch), QStringLiteral("-gray"), QStringLiteral("-png"), pdf, prefix});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(qAbs(page.height() - 842 * kDotsPerPoint) <= kDotsPerPoint);
        const QRectF name = darkBox(page, QRectF(lastName.x() - 10, lastName.y() - 15, 80, 20));
        QVERIFY(!name.isNull());
        // The same tolerances as for the name in checkPage: 0.4 points at the baseline, and from
        // 0.3 left to 0.8 right of the position.
        QVERIFY2(qAbs(name.bottom() - lastName.y()) <= 0.4 && name.left() >= lastName.x() - 0.3
                     && name.left() <= lastName.x() + 0.8,
                 qPrintable(QStringLiteral("%1,%2").arg(name.left()).arg(name.bottom())));
    }

    // The job is aborted after its first page has begun. The file is looked for only once the job
    // and its surface are destroyed, so the removal may happen in either step.
    void pdfOfADroppedJobIsRemoved()
    {
        const QString pdf = QDir(mDir.path()).filePath(QStringLiteral("dropped.pdf"));
        {
            printing::PrintJob job(std::make_unique<printing::PdfSurface>(pdf));
            QVERIFY(job.startFirstPage(printing::formB1Italian().picture));
            QVERIFY(job.abort());
        }
        QVERIFY(!QFile::exists(pdf));
    }

    void unwritablePdfIsReported()
    {
        testing::ScriptedPrinterDialog dialog;
        // The folders in this path do not exist, so the file cannot be created there.
        dialog.answerPdf(QDir(mDir.path()).filePath(QStringLiteral("no/such/folder/print.pdf")));
        AppInstance()->fctPrint_I_B1(QStringLiteral("5"));
        // One message, naming the file, is expected. The count relies on the earlier tests having
        // left the list empty, and the list is cleared again afterwards.
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().contains(QStringLiteral("print.pdf")));
        mMessages.shown.clear();
    }
};

// The Q_OBJECT class stands in a source file, so its moc output has to be included after the
// class, or its meta-object would be undefined at link time.
TALVO_TEST_MAIN(PrintToPdfTest)
#include "test_print_pdf.moc"

/*
 * Turns positions in points into device dots and paints them through one QPainter on a printer, a
 * PDF writer or a row of images. A surface's begin() makes its device ready and hands it to
 * beginOn(), which opens the painter and fixes the scale that later drawing uses. After that come
 * drawing and newPage() calls, until finish() or abort() closes the painter. The painter lives in
 * the base class and the device in the derived one, so the derived destructors end painting while
 * the device still exists.
 */
#include "PainterSurfaces.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

namespace printing {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kA4WidthPoints = 595.0;
constexpr double kA4HeightPoints = 842.0;

} // namespace

// ---------------------------------------------------------------- painter

bool PainterSurface::beginOn(QPaintDevice *device)
{
    if (!mPainter.begin(device))
        return false;
    // At 600 dpi this is 600 / 72 = 8.33 dots to the point, so x = 72 lands on dot 600.
    mDotsPerPointX = device->logicalDpiX() / kPointsPerInch;
    mDotsPerPointY = device->logicalDpiY() / kPointsPerInch;
    mPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    mPainter.setRenderHint(QPainter::Antialiasing);
    mPainter.setPen(Qt::black);
    return true;
}

bool PainterSurface::endPainting()
{
    // With no painting under way this reports success, so finish(), abort() and the destructor may
    // follow one another.
    return !mPainter.isActive() || mPainter.end();
}

void PainterSurface::setTextStyle(const TextStyle &style)
{
    QFont font(style.family);
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    mPainter.setFont(font);
}

void PainterSurface::drawText(const QString &text, double x, double y)
{
    mPainter.drawText(QPointF(x * mDotsPerPointX, y * mDotsPerPointY), text);
}

void PainterSurface::drawPicture(const QImage &picture, const QRectF &target)
{
    // Both the corner and the size are scaled; the whole picture is stretched into the result,
    // whatever its own proportions.
    const QRectF dots(target.x() * mDotsPerPointX, target.y() * mDotsPerPointY, target.width() * mDotsPerPointX,
                      target.height() * mDotsPerPointY);
    mPainter.drawImage(dots, picture, QRectF(picture.rect()));
}

// ---------------------------------------------------------------- printer

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer) : mPrinter(std::move(printer)) {}

PrinterSurface::~PrinterSurface()
{
    endPainting();
}

bool PrinterSurface::begin()
{
    return beginOn(mPrinter.get());
}

bool PrinterSurface::newPage()
{
    return mPrinter->newPage();
}

bool PrinterSurface::finish()
{
    // The painter is ended first, so that the printer's state is read after the last page has been
    // handed over.
    return endPainting() && mPrinter->printerState() != QPrinter::Error;
}

bool PrinterSurface::abort()
{
    if (!isPainting())
        return true;
    // Some print engines (the CUPS one among them) cannot take a job back;
    // the caller hears of it.
    const bool aborted = mPrinter->abort();
    // The painter is closed even when the printer refused to abort.
    endPainting();
    return aborted;
}

QString PrinterSurface::deviceName() const
{
    // For output to a PDF file the file's name tells the user more than a printer name would.
    if (mPrinter->outputFormat() == QPrinter::PdfFormat && !mPrinter->outputFileName().isEmpty())
        return mPrinter->outputFileName();
    return mPrinter->printerName();
}

// ---------------------------------------------------------------- PDF file

PdfSurface::PdfSurface(const QString &filePath) : mFilePath(filePath) {}

PdfSurface::~PdfSurface()
{
    endPainting();
}

bool PdfSurface::begin()
{
    mWriter = std::make_unique<QPdfWriter>(mFilePath);
    // Set before the painter opens, so that the first page already has this layout.
    mWriter->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                       QPageLayout::Point));
    mWriter->setCreator(QStringLiteral("TALVO"));
    return beginOn(mWriter.get());
}

bool PdfSurface::newPage()
{
    // Before begin() there is no writer, and the call fails instead of reaching through null.
    return mWriter && mWriter->newPage();
}

bool PdfSurface::finish()
{
    return endPainting();
}

bool PdfSurface::abort()
{
    endPainting();
    // The writer is destroyed before the removal, so that it no longer holds the file open.
    mWriter.reset();
    return !QFile::exists(mFilePath) || QFile::remove(mFilePath);
}

// ---------------------------------------------------------------- images

ImageSurface::ImageSurface(double dotsPerInch) : mDotsPerInch(dotsPerInch) {}

ImageSurface::~ImageSurface()
{
    endPainting();
}

bool ImageSurface::startPage()
{
    // At 150 dpi a point is 2.083 dots, which makes a page of 1240 x 1754 pixels.
    const double dotsPerPoint = mDotsPerInch / kPointsPerInch;
    // Made in place: a second reference would make the painter copy it.
    mPages.append(QImage(qRound(kA4WidthPoints * dotsPerPoint), qRound(kA4HeightPoints * dotsPerPoint),
                         QImage::Format_Grayscale8));
    QImage &page = mPages.last();
    // beginOn() and Qt's font sizes both take the resolution from the image, so it has to be set
    // before painting starts; 150 dpi gives 5906 dots per metre.
    const int dotsPerMeter = qRound(mDotsPerInch / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    page.fill(Qt::white);
    return beginOn(&page);
}

bool ImageSurface::begin()
{
    mPages.clear();
    return startPage();
}

bool ImageSurface::newPage()
{
    // The painter must let go of the last image before the list grows, since growing may move the
    // images.
    return endPainting() && startPage();
}

bool ImageSurface::finish()
{
    return endPainting();
}

bool ImageSurface::abort()
{
    endPainting();
    mPages.clear();
    return true;
}

} // namespace printing

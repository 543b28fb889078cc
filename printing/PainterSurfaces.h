#pragma once

// Drawing surfaces over Qt paint devices: a printer, a PDF file and images.
// Positions in points are turned into device dots here, once; the text size
// is handed to Qt in points, which the device resolves at its own resolution.
// (Scaling the painter from dots to points instead would make a font given
// in points grow a second time.)

#include "DrawingSurface.h"

#include <QList>
#include <QPainter>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace printing {

class PainterSurface : public DrawingSurface {
public:
    void setTextStyle(const TextStyle &style) override;
    void drawText(const QString &text, double x, double y) override;
    void drawPicture(const QImage &picture, const QRectF &target) override;

protected:
    bool beginOn(QPaintDevice *device);
    bool endPainting();
    bool isPainting() const { return mPainter.isActive(); }

private:
    QPainter mPainter;
    double mDotsPerPointX = 1.0;
    double mDotsPerPointY = 1.0;
};

// A print job on a printer chosen in the printer dialog.
class PrinterSurface : public PainterSurface {
public:
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    ~PrinterSurface() override;
    bool begin() override;
    bool newPage() override;
    bool finish() override;
    bool abort() override;
    QString deviceName() const override;
    QPrinter &printer() { return *mPrinter; }

private:
    std::unique_ptr<QPrinter> mPrinter;
};

// Pages written to a PDF file, A4 without margins, so that the file's page is
// the surface.
class PdfSurface : public PainterSurface {
public:
    explicit PdfSurface(const QString &filePath);
    ~PdfSurface() override;
    bool begin() override;
    bool newPage() override;
    bool finish() override;
    bool abort() override; // removes the file
    QString deviceName() const override { return mFilePath; }

private:
    QString mFilePath;
    std::unique_ptr<QPdfWriter> mWriter;
};

// A4 pages drawn into grayscale images at the given resolution.
class ImageSurface : public PainterSurface {
public:
    explicit ImageSurface(double dotsPerInch = 150.0);
    ~ImageSurface() override;
    bool begin() override;
    bool newPage() override;
    bool finish() override;
    bool abort() override;
    QString deviceName() const override { return QStringLiteral("image"); }
    const QList<QImage> &pages() const { return mPages; }

private:
    bool startPage();

    double mDotsPerInch;
    QList<QImage> mPages;
};

} // namespace printing

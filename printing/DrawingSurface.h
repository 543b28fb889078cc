#pragma once

// The page a form is drawn on, measured in points (72 to the inch) from its
// top left corner. A surface is handed out by the printer dialog before any
// drawing; begin() starts the job, finish() ends it and sends it on, abort()
// drops it.

#include <QImage>
#include <QRectF>
#include <QString>

namespace printing {

struct TextStyle {
    QString family;
    double pointSize;
    bool bold;
};

// The one style of every printed form: values and check-box marks alike.
inline TextStyle formTextStyle()
{
    return {QStringLiteral("Arial"), 7.0, true};
}

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Starts drawing the first page; false when the device refuses.
    virtual bool begin() = 0;
    virtual void setTextStyle(const TextStyle &style) = 0;
    // One line of text, its left end and baseline at (x, y): no wrapping, no
    // shortening.
    virtual void drawText(const QString &text, double x, double y) = 0;
    // The whole picture scaled into the target rectangle.
    virtual void drawPicture(const QImage &picture, const QRectF &target) = 0;
    virtual bool newPage() = 0;
    // Ends the job; false when the device reports a failure.
    virtual bool finish() = 0;
    // Drops the job so that nothing of it is printed, as far as the device
    // allows; false when it could not be taken back.
    virtual bool abort() = 0;
    // The printer or file, for messages.
    virtual QString deviceName() const = 0;
};

} // namespace printing

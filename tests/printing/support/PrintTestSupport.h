#pragma once

// Stand-ins for the printer dialog and the page: a dialog that gives
// prepared answers, and a surface that records every call made on it.

#include "printing/DrawingSurface.h"
#include "printing/FormPictureCatalogue.h"
#include "printing/PrinterDialog.h"

#include "core/FormPrinter.h"

#include <QList>
#include <QSize>

#include <functional>
#include <memory>

namespace testing {

struct DrawCall {
    enum Kind { Begin, Style, Text, Picture, NewPage, Finish, Abort };
    DrawCall(Kind kind, int page = 0, QString text = {}, double x = 0, double y = 0)
        : kind(kind), page(page), text(std::move(text)), x(x), y(y)
    {
    }
    Kind kind;
    int page = 0; // 1 for the first page
    QString text;
    double x = 0;
    double y = 0;
    QRectF rect;
    QSize pictureSize;
    printing::TextStyle style{};
};

// What a recording surface saw; owned by the test, so it outlives the
// surface, which the print job owns.
struct DrawLog {
    QList<DrawCall> calls;
    QList<DrawCall> ofKind(DrawCall::Kind kind) const;
    QList<DrawCall> texts() const { return ofKind(DrawCall::Text); }
    QList<DrawCall> pictures() const { return ofKind(DrawCall::Picture); }
    bool has(DrawCall::Kind kind) const { return !ofKind(kind).isEmpty(); }
    int pages() const; // pages begun
};

class RecordingSurface : public printing::DrawingSurface {
public:
    explicit RecordingSurface(DrawLog &log, bool refuseToBegin = false);
    bool begin() override;
    void setTextStyle(const printing::TextStyle &style) override;
    void drawText(const QString &text, double x, double y) override;
    void drawPicture(const QImage &picture, const QRectF &target) override;
    bool newPage() override;
    bool finish() override;
    bool abort() override;
    QString deviceName() const override { return QStringLiteral("recording"); }

private:
    void record(DrawCall call);
    DrawLog &mLog;
    bool mRefuseToBegin;
    int mPage = 0;
};

using SurfaceMaker = std::function<std::unique_ptr<printing::DrawingSurface>()>;

// Installs itself; every showing takes the next answer, and an empty list of
// answers cancels.
class ScriptedPrinterDialog : public printing::PrinterDialog {
public:
    ScriptedPrinterDialog();
    ~ScriptedPrinterDialog() override;

    int shown = 0;
    QList<SurfaceMaker> answers;

    void answerRecording(DrawLog &log, bool refuseToBegin = false);
    void answerPdf(const QString &filePath);
    void answerCancel();

    std::unique_ptr<printing::DrawingSurface> choosePrinter() override;
};

// Writes a white grayscale JPEG under the picture's file name, of the pixel
// size that fills an A4 page at its scale unless another is given.
bool writeTestPicture(const QString &folder, printing::FormPicture id, QSize size = {});

// Prints through the App print method of the form.
void printThroughApp(PrintForm form, const QString &gesId);

// A text as an SQL literal.
QString quoted(const QString &text);

// Texts drawn, as "text@(x,y)pPage" in drawing order, for comparisons whose
// failures show what differs.
QString describe(const QList<DrawCall> &texts);

} // namespace testing

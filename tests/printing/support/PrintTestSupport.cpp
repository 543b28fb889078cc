/*
 * Lets a print run without a printer and leaves a list of what it drew for a test to compare. A
 * ScriptedPrinterDialog puts itself in as the printer dialog while it lives and turns queued
 * answers into surfaces, one per showing. A RecordingSurface made that way stamps each call with
 * its page and appends it to a DrawLog that it only refers to, so the log has to outlive the
 * surface. The remaining functions write form pictures, start a print by form, and turn values
 * into SQL or comparable text.
 */
#include "PrintTestSupport.h"

#include "printing/PainterSurfaces.h"

#include "core/App.h"

#include <QDir>
#include <QImageWriter>

namespace testing {

QList<DrawCall> DrawLog::ofKind(DrawCall::Kind kind) const
{
    QList<DrawCall> found;
    for (const DrawCall &call : calls) {
        if (call.kind == kind)
            found.append(call);
    }
    return found;
}

int DrawLog::pages() const
{
    // A Begin opens page 1 and a NewPage each later one, so a print of three pages gives 1 + 2 = 3
    // and a refused begin 0.
    return ofKind(DrawCall::Begin).size() + ofKind(DrawCall::NewPage).size();
}

RecordingSurface::RecordingSurface(DrawLog &log, bool refuseToBegin) : mLog(log), mRefuseToBegin(refuseToBegin) {}

void RecordingSurface::record(DrawCall call)
{
    call.page = mPage;
    mLog.calls.append(call);
}

bool RecordingSurface::begin()
{
    if (mRefuseToBegin)
        return false;
    // Set before recording, so that the Begin entry already carries page 1.
    mPage = 1;
    record({DrawCall::Begin});
    return true;
}

void RecordingSurface::setTextStyle(const printing::TextStyle &style)
{
    DrawCall call{DrawCall::Style};
    call.style = style;
    record(call);
}

void RecordingSurface::drawText(const QString &text, double x, double y)
{
    DrawCall call{DrawCall::Text};
    call.text = text;
    call.x = x;
    call.y = y;
    record(call);
}

void RecordingSurface::drawPicture(const QImage &picture, const QRectF &target)
{
    DrawCall call{DrawCall::Picture};
    call.rect = target;
    call.pictureSize = picture.size();
    record(call);
}

bool RecordingSurface::newPage()
{
    // Counted up first, so the NewPage entry bears the number of the page it opens.
    ++mPage;
    record({DrawCall::NewPage});
    return true;
}

bool RecordingSurface::finish()
{
    record({DrawCall::Finish});
    return true;
}

bool RecordingSurface::abort()
{
    record({DrawCall::Abort});
    return true;
}

ScriptedPrinterDialog::ScriptedPrinterDialog()
{
    printing::setPrinterDialog(this);
}

ScriptedPrinterDialog::~ScriptedPrinterDialog()
{
    // Leaves no dialog installed, even if another one was before this.
    printing::setPrinterDialog(nullptr);
}

void ScriptedPrinterDialog::answerRecording(DrawLog &log, bool refuseToBegin)
{
    answers.append([&log, refuseToBegin] { return std::make_unique<RecordingSurface>(log, refuseToBegin); });
}

void ScriptedPrinterDialog::answerPdf(const QString &filePath)
{
    answers.append([filePath] { return std::make_unique<printing::PdfSurface>(filePath); });
}

void ScriptedPrinterDialog::answerCancel()
{
    answers.append([] { return nullptr; });
}

std::unique_ptr<printing::DrawingSurface> ScriptedPrinterDialog::choosePrinter()
{
    ++shown;
    if (answers.isEmpty())
        return nullptr;
    // The answer leaves the queue before it is run, so it serves one showing.
    return answers.takeFirst()();
}

bool writeTestPicture(const QString &folder, printing::FormPicture id, QSize size)
{
    // A default QSize is -1 by -1 and so not valid.
    if (!size.isValid())
        size = printing::pageSizeInPixels(id);
    QImage picture(size, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    QImageWriter writer(QDir(folder).filePath(QString::fromLatin1(printing::formPictureInfo(id).fileName)), "jpeg");
    return writer.write(picture);
}

void printThroughApp(PrintForm form, const QString &gesId)
{
    App *app = AppInstance();
    switch (form) {
    case PrintForm::D_A1: app->fctPrint_D_A1(gesId); break;
    case PrintForm::I_A1: app->fctPrint_I_A1(gesId); break;
    case PrintForm::D_B1: app->fctPrint_D_B1(gesId); break;
    case PrintForm::I_B1: app->fctPrint_I_B1(gesId); break;
    case PrintForm::I_A1_old: app->fctPrint_I_A1_old(gesId); break;
    case PrintForm::I_B1_old: app->fctPrint_I_B1_old(gesId); break;
    case PrintForm::D_A2: app->fctPrint_D_A2(gesId); break;
    case PrintForm::D_B2: app->fctPrint_D_B2(gesId); break;
    case PrintForm::I_A2: app->fctPrint_I_A2(gesId); break;
    case PrintForm::I_B2: app->fctPrint_I_B2(gesId); break;
    case PrintForm::I_A2_old: app->fctPrint_I_A2_old(gesId); break;
    case PrintForm::I_B2_old: app->fctPrint_I_B2_old(gesId); break;
    }
}

QString quoted(const QString &text)
{
    // O'Neil becomes 'O''Neil'; the copy is there because replace works in place.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString describe(const QList<DrawCall> &texts)
{
    QStringList parts;
    for (const DrawCall &call : texts)
        parts << QStringLiteral("%1@(%2,%3)p%4").arg(call.text).arg(call.x).arg(call.y).arg(call.page);
    return parts.join(QLatin1Char(' '));
}

} // namespace testing

/*
 * Prints a stored application onto the picture of its form. The row is fetched first and a printer
 * chosen next; a PrintJob then draws the page picture and, over it, the values and marks that the
 * layout places. The job's state decides what may still happen: pages follow only while it is
 * drawing, and finishing or aborting ends it. Failures met on the way are told to the user here,
 * so callers only need to stop on false or null.
 */
#include "FormPrintRoutine.h"

#include "FormPictures.h"
#include "PrinterDialog.h"

#include "core/App.h"
#include "core/Language.h"
#include "platform/Messages.h"

#include <QDir>

namespace printing {

namespace {

const QString kCheckMark = QStringLiteral("X");

void tellNoRow(const QString &gesId)
{
    platform::messages().showMessage(
        lang::pick(QStringLiteral("Der Antrag Nr. %1 ist nicht in der Datenbank; es wird nichts gedruckt."),
                   QStringLiteral("La domanda n. %1 non è presente nella banca dati; non viene stampato nulla."))
            .arg(gesId));
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

// Words the reason from what the last load of this picture left behind, so it has to run after the
// failed formPicture call and before the pictures are forgotten. An invalid rejected size means
// the file was missing or unreadable; a valid one means it decoded with the wrong dimensions.
QString pictureFault(FormPicture id)
{
    const QString file = QString::fromLatin1(formPictureInfo(id).fileName);
    const QString folder = QDir::toNativeSeparators(formsFolder());
    const QSize rejected = rejectedPictureSize(id);
    if (!rejected.isValid())
        return lang::pick(QStringLiteral("Das Formularbild \"%1\" fehlt oder ist nicht lesbar.\nGesucht in: %2"),
                          QStringLiteral("L'immagine del modulo \"%1\" manca o non è leggibile.\nCercata in: %2"))
            .arg(file, folder);
    return lang::pick(QStringLiteral("Das Formularbild \"%1\" hat %2 Pixel, erwartet sind %3 Pixel: das Formular "
                                     "würde verzerrt gedruckt.\nGesucht in: %4"),
                      QStringLiteral("L'immagine del modulo \"%1\" ha %2 pixel invece dei %3 pixel previsti: il "
                                     "modulo verrebbe stampato deformato.\nCercata in: %4"))
        .arg(file, sizeText(rejected), sizeText(pageSizeInPixels(id)), folder);
}

void tellMissingPicture(FormPicture id, bool jobTakenBack)
{
    QString text = pictureFault(id);
    text += QStringLiteral("\n\n");
    text += jobTakenBack ? lang::pick(QStringLiteral("Es wurde nichts gedruckt."),
                                      QStringLiteral("Non è stato stampato nulla."))
                         : lang::pick(QStringLiteral("Der begonnene Druckauftrag konnte nicht zurückgenommen werden."),
                                      QStringLiteral("Non è stato possibile annullare il lavoro di stampa iniziato."));
    platform::messages().showMessage(text);
}

void tellPrinterRefused(const QString &device)
{
    platform::messages().showMessage(
        lang::pick(QStringLiteral("Der Drucker \"%1\" kann nicht gestartet werden; es wurde nichts gedruckt."),
                   QStringLiteral("Impossibile avviare la stampante \"%1\"; non è stato stampato nulla."))
            .arg(device));
}

void tellJobFailed(const QString &device)
{
    platform::messages().showMessage(
        lang::pick(QStringLiteral("Der Druckauftrag an \"%1\" ist fehlgeschlagen."),
                   QStringLiteral("Il lavoro di stampa su \"%1\" non è riuscito."))
            .arg(device));
}

} // namespace

// The reader keeps a reference to the row, not a copy, so the row must outlive every use of the
// reader.
FieldReader fieldsOf(const db::RecordSet &row)
{
    return [&row](const QString &column) { return row.field(column); };
}

// The scale comes from the layout, not from the catalogue. A picture of 2499 x 3536 pixels at
// scale 4.2 covers 595 by about 841.9 points.
QRectF pictureRect(const PagePicture &picture, const QSize &pixels)
{
    return QRectF(picture.placement.x, picture.placement.y, pixels.width() / picture.scale,
                  pixels.height() / picture.scale);
}

// A stored "a" matches the code "A", while "A " with a trailing blank does not.
bool codeMatches(const QString &stored, const char *code)
{
    return stored.compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
}

db::RecordSetPtr fetchApplicationForPrint(const QString &gesId)
{
    App *app = AppInstance();
    db::RecordSetPtr row = app->GetGesuchById(gesId);
    // The error is tested before the row is touched; only an id without a row gets its message
    // here.
    if (app->DBError())
        return nullptr;
    if (!row->hasRow()) {
        tellNoRow(gesId);
        return nullptr;
    }
    return row;
}

// ---------------------------------------------------------------- the job

PrintJob::PrintJob(std::unique_ptr<DrawingSurface> surface) : mSurface(std::move(surface)) {}

// Leaving scope sends an open job rather than dropping it, so a caller that wants it discarded
// must call abort() first.
PrintJob::~PrintJob()
{
    if (mState == State::Drawing)
        finish();
}

bool PrintJob::startFirstPage(const PagePicture &placement, const std::vector<PagePicture> &laterPages)
{
    // The pictures first: a job once begun may not be taken back by every
    // printer, so none is begun without all of them.
    std::vector<const PagePicture *> pages{&placement};
    for (const PagePicture &later : laterPages)
        pages.push_back(&later);
    // formPicture keeps what it loads, so checking the later pages here also means startNextPage
    // normally finds their pictures in memory.
    for (const PagePicture *page : pages) {
        if (formPicture(page->picture).isNull()) {
            mState = State::Ended;
            // No job has begun yet, so the message can say that nothing was printed.
            tellMissingPicture(page->picture, true);
            return false;
        }
    }
    const QImage picture = formPicture(placement.picture);
    if (!mSurface->begin()) {
        mState = State::Ended;
        tellPrinterRefused(mSurface->deviceName());
        return false;
    }
    mState = State::Drawing;
    // Set once, after the job has begun; startNextPage does not set it again.
    mSurface->setTextStyle(formTextStyle());
    drawPagePicture(picture, placement);
    return true;
}

bool PrintJob::startNextPage(const PagePicture &placement)
{
    if (mState != State::Drawing)
        return false;
    // Loaded before newPage(), so a missing picture is noticed before another page is opened.
    const QImage picture = formPicture(placement.picture);
    if (picture.isNull()) {
        // Aborting comes before the message because its result picks the closing sentence: nothing
        // printed, or the job could not be taken back.
        const bool takenBack = abort();
        tellMissingPicture(placement.picture, takenBack);
        return false;
    }
    if (!mSurface->newPage()) {
        // Also moves the state to Ended, which keeps the destructor from sending the failed job.
        abort();
        tellJobFailed(mSurface->deviceName());
        return false;
    }
    drawPagePicture(picture, placement);
    return true;
}

void PrintJob::drawPagePicture(const QImage &picture, const PagePicture &placement)
{
    // The rectangle follows the loaded picture's own pixel size, so a scan a few pixels off the
    // expected size is drawn correspondingly larger or smaller, not stretched to the page.
    mSurface->drawPicture(picture, pictureRect(placement, picture.size()));
}

void PrintJob::drawSections(const std::vector<Section> &sections, const FieldReader &field)
{
    for (const Section &section : sections)
        drawSection(section, field);
}

// Items are drawn in table order. FormItem has two alternatives, so whatever is not a value is
// taken as a mark group; a third alternative would make std::get throw here.
void PrintJob::drawSection(const Section &section, const FieldReader &field)
{
    for (const FormItem &item : section.items) {
        if (const auto *valueItem = std::get_if<ValueItem>(&item))
            drawValue(*valueItem, section.offset, field);
        else
            drawMarks(std::get<MarkGroup>(item), section.offset, field);
    }
}

// An item at (100, 200) in a section offset by (0, 50) is drawn at (100, 250).
void PrintJob::drawText(const QString &text, const Point &at, const Point &offset)
{
    mSurface->drawText(text, at.x + offset.x, at.y + offset.y);
}

void PrintJob::drawValue(const ValueItem &item, const Point &offset, const FieldReader &field)
{
    // The condition may read a different column from the one drawn; when its code does not match,
    // the value's own column is not read.
    if (item.onlyWhen && !codeMatches(field(QLatin1String(item.onlyWhen->column)), item.onlyWhen->code))
        return;
    // Drawn as stored, on one line, however long.
    const QString text = field(QLatin1String(item.column));
    if (!text.isEmpty())
        drawText(text, item.at, offset);
}

void PrintJob::drawMarks(const MarkGroup &group, const Point &offset, const FieldReader &field)
{
    // An empty column marks nothing, even if an entry had an empty code. With entries "A" and "B",
    // a stored "b" skips the first, puts an X in the box of "B" and in its second box if it has
    // one, then stops. A code that no entry lists leaves the group blank without a message.
    const QString stored = field(QLatin1String(group.column));
    if (stored.isEmpty())
        return;
    for (const MarkEntry &entry : group.entries) {
        if (!codeMatches(stored, entry.code))
            continue;
        drawText(kCheckMark, entry.box, offset);
        if (entry.secondBox)
            drawText(kCheckMark, *entry.secondBox, offset);
        return;
    }
}

bool PrintJob::finish()
{
    if (mState != State::Drawing)
        return false;
    // Ended is set before the surface is asked to finish, so after a failure the destructor does
    // not try again or repeat the message.
    mState = State::Ended;
    if (mSurface->finish())
        return true;
    tellJobFailed(mSurface->deviceName());
    return false;
}

bool PrintJob::abort()
{
    // With no job open there is nothing to take back, which counts as success; the surface is not
    // called.
    if (mState != State::Drawing) {
        mState = State::Ended;
        return true;
    }
    mState = State::Ended;
    return mSurface->abort();
}

// ---------------------------------------------------------------- one page

void printOnePageForm(const PageLayout &layout, const QString &gesId)
{
    // The row comes before the printer dialog, so the user is not asked for a printer when there
    // is nothing to print. It is held until the function returns, as the reader passed to
    // drawSections refers to it.
    const db::RecordSetPtr row = fetchApplicationForPrint(gesId);
    if (!row)
        return;
    std::unique_ptr<DrawingSurface> surface = printerDialog().choosePrinter();
    // Without a surface the routine ends quietly, before any job exists.
    if (!surface)
        return;
    PrintJob job(std::move(surface));
    if (!job.startFirstPage(layout.picture))
        return;
    job.drawSections(layout.sections, fieldsOf(*row));
    // The result can be ignored because finish() has already told the user of a failure.
    job.finish();
}

} // namespace printing

#pragma once

// The routine every form print follows: fetch the application row, check it,
// let the user choose a printer, then on the page the text style, the form
// picture and the sections of values and check-box marks. The one-page forms
// run it whole (printOnePageForm); forms with continuation pages and person
// blocks use its parts.

#include "DrawingSurface.h"
#include "FormLayout.h"

#include "core/db/Database.h"

#include <QString>

#include <functional>
#include <memory>

namespace printing {

// Reads a column of the row being printed as its stored text.
using FieldReader = std::function<QString(const QString &column)>;
FieldReader fieldsOf(const db::RecordSet &row);

// Where a page picture lands, in points: its placement and its pixel size
// divided by its scale (unrounded).
QRectF pictureRect(const PagePicture &picture, const QSize &pixels);

// Whether a stored code marks the box of a code: letter case does not
// matter, blanks do.
bool codeMatches(const QString &stored, const char *code);

// The first step: the application row, or null when there is nothing to
// print; the user has then been told why (a database error or an id that
// matches no row).
db::RecordSetPtr fetchApplicationForPrint(const QString &gesId);

// One print job on the surface the user chose.
class PrintJob {
public:
    explicit PrintJob(std::unique_ptr<DrawingSurface> surface);
    // A job still open is finished: what was drawn is printed.
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    // Loads the page's picture and those of the pages still to come, and only
    // then starts the job: the text style, then the picture. False, after a
    // message, when a picture is missing or damaged or the printer does not
    // start; nothing has been printed then.
    bool startFirstPage(const PagePicture &picture, const std::vector<PagePicture> &laterPages = {});
    // A further page over its picture. A missing picture drops the whole
    // job (message) and gives false.
    bool startNextPage(const PagePicture &picture);

    void drawSections(const std::vector<Section> &sections, const FieldReader &field);
    void drawSection(const Section &section, const FieldReader &field);
    // A fixed text, such as a label, at its position plus the offset.
    void drawText(const QString &text, const Point &at, const Point &offset);

    // Ends the job and sends it; false, after a message, on a failure.
    bool finish();
    // Drops the job; false when the device could not take it back.
    bool abort();

    bool isDrawing() const { return mState == State::Drawing; }
    DrawingSurface &surface() { return *mSurface; }

private:
    enum class State { NotStarted, Drawing, Ended };

    void drawValue(const ValueItem &item, const Point &offset, const FieldReader &field);
    void drawMarks(const MarkGroup &group, const Point &offset, const FieldReader &field);
    void drawPagePicture(const QImage &picture, const PagePicture &placement);

    std::unique_ptr<DrawingSurface> mSurface;
    State mState = State::NotStarted;
};

// The whole routine for a form of one page.
void printOnePageForm(const PageLayout &layout, const QString &gesId);

} // namespace printing

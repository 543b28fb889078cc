/*
 * Prints a family form in one pass: read the application row and its members, obtain a surface,
 * then draw page by page. Reading comes first, so a failed query ends the print before the printer
 * dialog opens. Member counters drive the drawing loop, and placeOfMember() decides for each one
 * which block to use and whether a page must start first.
 */
#include "FamilyFormPrint.h"

#include "FormPrintRoutine.h"
#include "PrinterDialog.h"

#include "core/App.h"
#include "core/FamilyMembers.h"

namespace printing {

namespace {

// The reader keeps a reference to the row, so the row must outlive it; a column the row lacks
// reads as empty text.
FieldReader fieldsOfMember(const MemberRow &row)
{
    return [&row](const QString &column) { return row.value(column); };
}

void drawBlock(PrintJob &job, const PersonBlock &block, const FieldReader &memberFields,
               const FieldReader &applicationFields)
{
    for (const BlockSection &section : block.sections)
        job.drawSection(section.section, section.row == RowOf::Member ? memberFields : applicationFields);
}

bool startContinuationPage(PrintJob &job, const ContinuationPage &page, int memberCounter)
{
    // The page has to exist before its labels can be drawn; if it is refused, no label is drawn.
    if (!job.startNextPage(page.picture))
        return false;
    for (const BlockLabel &label : page.labels.labels)
        job.drawText(labelText(page.labels, label, memberCounter), label.at, page.labels.offset);
    return true;
}

} // namespace

std::optional<QList<MemberRow>> fetchMembersForPrint(const QString &gesId, int limit)
{
    App *app = AppInstance();
    const db::PreparedStatementPtr statement = app->mDB ? app->mDB->prepare(familymembers::selectStatement()) : nullptr;
    db::RecordSetPtr rows;
    if (statement) {
        // The same members as the family window lists, by the same rule.
        statement->bind(1, gesId);
        rows = statement->select();
    }
    // nullopt means the read failed, while an empty list means an application without members,
    // which still prints its first page.
    if (app->DBError() || !rows)
        return std::nullopt;

    QList<MemberRow> members;
    // Reading stops at the limit, so members beyond the form's room are not copied.
    for (; !rows->eof() && members.size() < limit; rows->moveNext()) {
        MemberRow member;
        for (const QString &column : rows->columnNames())
            member.insert(column, rows->field(column));
        members.append(member);
    }
    rows->close();
    return members;
}

void printFamilyForm(const FamilyFormLayout &layout, const QString &gesId)
{
    const db::RecordSetPtr application = fetchApplicationForPrint(gesId);
    if (!application)
        return;
    // Read before any page: a print that could not read the members would
    // look like an application without any.
    const std::optional<QList<MemberRow>> members = fetchMembersForPrint(gesId, membersDrawn(layout));
    if (!members)
        return;
    std::unique_ptr<DrawingSurface> surface = printerDialog().choosePrinter();
    if (!surface)
        return;

    // The job owns the surface from here on; the local pointer is empty afterwards.
    PrintJob job(std::move(surface));
    std::vector<PagePicture> laterPages;
    // The continuation picture is listed once, however many pages will use it.
    if (pagesForMembers(layout, int(members->size())) > 1)
        laterPages.push_back(layout.continuation.picture);
    if (!job.startFirstPage(layout.first.picture, laterPages))
        return;
    const FieldReader applicationFields = fieldsOf(*application);
    job.drawSections(layout.first.header, applicationFields);

    for (int counter = 1; counter <= int(members->size()); ++counter) {
        // The block is not null, because the fetch was limited to membersDrawn().
        const MemberPlace place = placeOfMember(layout, counter);
        // With 2 blocks on the first page and 4 on each later one, counters 3 and 7 start pages.
        if (place.startsPage && !startContinuationPage(job, layout.continuation, counter))
            return;
        drawBlock(job, *place.block, fieldsOfMember((*members)[counter - 1]), applicationFields);
    }
    job.finish();
}

} // namespace printing

#pragma once

// A family form (A2, B2) as data: its first page with the applicant's
// sections and the person blocks of the first members, and its continuation
// page, repeated for the later members, with the labels over its blocks. The
// family-form routine (FamilyFormPrint.h) draws any such layout; the stand-in
// form pictures are marked from the same layouts.
//
// Positions are points from the top left corner of the page, y being the
// baseline, as in FormLayout.h: each item is drawn at its position plus the
// offset of its section. A table whose form gives final positions has
// sections with the offset (0, 0).
//
// Members are placed by their place in the order of the members' statement
// (the member counter, 1 for the first row), never by their stored person
// number: the first page's blocks take the first members, then each
// continuation page takes as many as it has blocks, up to
// continuationPages pages; later members are not drawn.

#include "FormLayout.h"

#include <QString>

#include <vector>

namespace printing {

// The row a section reads: the member's own, or the application row (the
// family's current address and the like are stored once per application).
enum class RowOf { Member, Application };

struct BlockSection {
    RowOf row;
    Section section;
};

// The place of one member on a page, its sections in drawing order.
struct PersonBlock {
    std::vector<BlockSection> sections;
};

// A label over a block of a continuation page: the page's prefix, a number
// and ":". The number is the member counter of the member who starts the
// page plus numberFromCounter (-1, 0, 1 on the forms: each block is labelled
// with its member's counter less one).
struct BlockLabel {
    int numberFromCounter;
    Point at;
};

struct PageLabels {
    const char *prefix; // "Person ", "Kind ", ... with its blank
    Point offset;
    std::vector<BlockLabel> labels;
};

struct FirstFamilyPage {
    PagePicture picture;
    std::vector<Section> header; // the applicant's sections, from the application row
    std::vector<PersonBlock> blocks;
};

struct ContinuationPage {
    PagePicture picture;
    PageLabels labels; // drawn, all of them, when the page starts
    std::vector<PersonBlock> blocks;
};

struct FamilyFormLayout {
    const char *name; // "A2 German", for messages, tests and the stand-in pictures
    Edition edition;
    FirstFamilyPage first;
    ContinuationPage continuation;
    int continuationPages;
};

// Where the member of a counter is drawn; block is null for a member after
// the last block of the last page.
struct MemberPlace {
    int page = 0;            // 1 for the first page
    bool startsPage = false; // the first block of a continuation page
    const PersonBlock *block = nullptr;
};
MemberPlace placeOfMember(const FamilyFormLayout &layout, int memberCounter);

// The members the form has room for, and the pages a print of that many
// members has.
int membersDrawn(const FamilyFormLayout &layout);
int pagesForMembers(const FamilyFormLayout &layout, int members);

// The text of a label on the page that the member of this counter starts.
QString labelText(const PageLabels &labels, const BlockLabel &label, int memberCounter);

// The layout's two pages as one-page layouts, each with every section drawn
// on it (the labels as values named by their prefix): what the stand-in
// pictures mark.
std::vector<PageLayout> pagesOf(const FamilyFormLayout &layout);

// Helpers that keep the family tables close to the form's own lists.
inline BlockSection member(Point offset, std::vector<FormItem> items)
{
    return BlockSection{RowOf::Member, Section{offset, std::move(items)}};
}

inline BlockSection application(Point offset, std::vector<FormItem> items)
{
    return BlockSection{RowOf::Application, Section{offset, std::move(items)}};
}

inline BlockLabel label(int numberFromCounter, int x, int y)
{
    return BlockLabel{numberFromCounter, {x, y}};
}

} // namespace printing

/*
 * Works out where each member of a family form lands and how many pages that takes, from the block
 * counts of the layout alone. The page count is derived from the place of the last drawn member,
 * so both follow one rule. pagesOf() flattens the same layout into plain pages.
 */
#include "FamilyFormLayout.h"

namespace printing {

int membersDrawn(const FamilyFormLayout &layout)
{
    return int(layout.first.blocks.size() + layout.continuationPages * layout.continuation.blocks.size());
}

// The returned block points into the layout, which must outlive it.
MemberPlace placeOfMember(const FamilyFormLayout &layout, int memberCounter)
{
    MemberPlace place;
    if (memberCounter < 1 || memberCounter > membersDrawn(layout))
        return place;
    const int onFirstPage = int(layout.first.blocks.size());
    if (memberCounter <= onFirstPage) {
        place.page = 1;
        place.block = &layout.first.blocks[memberCounter - 1];
        return place;
    }
    // Not zero here: without continuation blocks the range check above has already turned this
    // counter away. With 4 blocks on the first page and 3 per later page, member 9 has index 4, so
    // page 3, second block.
    const int perPage = int(layout.continuation.blocks.size());
    const int index = memberCounter - onFirstPage - 1;
    place.page = 2 + index / perPage;
    place.startsPage = index % perPage == 0;
    place.block = &layout.continuation.blocks[index % perPage];
    return place;
}

int pagesForMembers(const FamilyFormLayout &layout, int members)
{
    const int drawn = qMin(members, membersDrawn(layout));
    // Without members the first page still counts.
    return drawn < 1 ? 1 : placeOfMember(layout, drawn).page;
}

QString labelText(const PageLabels &labels, const BlockLabel &label, int memberCounter)
{
    // For the prefix "Person ", counter 5 and numberFromCounter -1 this gives "Person 4:".
    return QString::fromUtf8(labels.prefix) + QString::number(memberCounter + label.numberFromCounter)
           + QLatin1Char(':');
}

namespace {

void addBlocks(PageLayout &page, const std::vector<PersonBlock> &blocks)
{
    for (const PersonBlock &block : blocks) {
        for (const BlockSection &section : block.sections)
            page.sections.push_back(section.section);
    }
}

} // namespace

std::vector<PageLayout> pagesOf(const FamilyFormLayout &layout)
{
    PageLayout first{layout.name, layout.edition, layout.first.picture, layout.first.header};
    addBlocks(first, layout.first.blocks);

    const PageLabels &labels = layout.continuation.labels;
    Section labelSection{labels.offset, {}};
    for (const BlockLabel &label : labels.labels)
        labelSection.items.push_back(ValueItem{labels.prefix, label.at, std::nullopt});
    PageLayout continuation{layout.name, layout.edition, layout.continuation.picture, {labelSection}};
    addBlocks(continuation, layout.continuation.blocks);
    // The continuation page appears once, whatever continuationPages says.
    return {first, continuation};
}

} // namespace printing

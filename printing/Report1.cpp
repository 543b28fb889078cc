/*
 * Builds one fixed report layout in its constructor and counts how many were built and how many
 * still live. The items are made first, then listed in the body section, which in turn becomes the
 * detail section of the report's single group. The object's own members own the sections and
 * items, while the report tree merely points at them.
 */
#include "Report1.h"

using namespace report;

namespace {

int gBuilt = 0;
int gAlive = 0;

// Sizes are in the report's millimetres. The border, colours and corners are the same for both
// boxes, so the callers give just the place and the size.
std::unique_ptr<RoundRectangleShape> roundRectangle(const QString &name, double left, double top, double width,
                                                    double height)
{
    auto shape = std::make_unique<RoundRectangleShape>(name);
    shape->left = left;
    shape->top = top;
    shape->width = width;
    shape->height = height;
    shape->borderWidth = 1;
    shape->borderColour = QColor(0x00, 0x00, 0x00);
    shape->fillColour = QColor(0xFF, 0xFF, 0xFF);
    shape->cornerWidth = 2;
    shape->cornerHeight = 2;
    return shape;
}

std::unique_ptr<LineShape> line(const QString &name, double x1, double y1, double x2, double y2)
{
    auto shape = std::make_unique<LineShape>(name);
    shape->x1 = x1;
    shape->y1 = y1;
    shape->x2 = x2;
    shape->y2 = y2;
    shape->lineColour = QColor(0x00, 0x00, 0x00);
    shape->lineStyle = 0;
    return shape;
}

} // namespace

Report1::Report1() : Report(Unit::Millimetres)
{
    Field1 = std::make_unique<ReportField>(QStringLiteral("Field1"));
    Field1->left = 46.57;
    Field1->top = 52.12;
    Field1->width = 28.57;
    Field1->height = 6.35;
    Field1->column = QStringLiteral("a_name");
    Field1->text = QStringLiteral("Name");
    Field1->fontName = QStringLiteral("Helvetica");
    Field1->textSize = 12;
    Field1->fontUnit = 0;
    Field1->textColour = QColor(0x00, 0x00, 0x00);
    Field1->backgroundColour = QColor(0xFF, 0xFF, 0xFF);
    Field1->backgroundFill = false;
    Field1->alignment = 0;
    Field1->verticalAlignment = 1;
    Field1->lineSpacing = 0;
    Field1->setReport(this);

    // The box spans 129.91 to 196.58 across and 41.54 to 46.57 down; LineShape1 divides it at x =
    // 152.4 with the same top and bottom. Moving the box means moving the line too.
    RoundRectangleShape1 = roundRectangle(QStringLiteral("RoundRectangleShape1"), 129.91, 41.54, 66.67, 5.03);
    RoundRectangleShape1->setReport(this);
    LineShape1 = line(QStringLiteral("LineShape1"), 152.4, 41.54, 152.4, 46.57);
    LineShape1->setReport(this);
    LineShape2 = line(QStringLiteral("LineShape2"), 152.4, 47.88, 152.4, 52.91);
    LineShape2->setReport(this);
    RoundRectangleShape2 = roundRectangle(QStringLiteral("RoundRectangleShape2"), 129.91, 47.88, 66.67, 5.03);
    RoundRectangleShape2->setReport(this);
    LineShape3 = line(QStringLiteral("LineShape3"), 152.4, 47.88, 152.4, 52.91);
    LineShape3->setReport(this);

    PageHeader = std::make_unique<ReportSection>(QStringLiteral("PageHeader"), 1);

    Body = std::make_unique<ReportSection>(QStringLiteral("Body"), 293);
    // The section keeps this order and stores plain pointers, so the items must stay members of
    // the report.
    Body->addItem(Field1.get());
    Body->addItem(RoundRectangleShape1.get());
    Body->addItem(LineShape1.get());
    Body->addItem(LineShape2.get());
    Body->addItem(RoundRectangleShape2.get());
    Body->addItem(LineShape3.get());

    PageFooter = std::make_unique<ReportSection>(QStringLiteral("PageFooter"), 1.26);

    addPageHeader(PageHeader.get());
    addPageFooter(PageFooter.get());

    // The report owns the group, but the group does not own Body. Report's members are destroyed
    // after those of Report1, so the group outlives Body for a moment; its destructor does not
    // look at the section.
    auto group = std::make_unique<ReportGroup>(QStringLiteral("detailGroup"));
    group->setDetailSection(Body.get());
    addGroup(std::move(group));

    // Counted last: if construction throws, the destructor does not run, and the two counts stay
    // in step.
    ++gBuilt;
    ++gAlive;
}

Report1::~Report1()
{
    --gAlive;
}

int Report1::instancesBuilt()
{
    return gBuilt;
}

int Report1::instancesAlive()
{
    return gAlive;
}

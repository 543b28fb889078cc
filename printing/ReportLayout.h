/*
 * Links the parts of a report mostly by plain pointers. A report owns its groups, but it merely
 * points at its header and footer, as a group does at its detail section and a section at its
 * items. Whoever builds the layout must therefore keep sections and items alive for as long as
 * those links are followed. Setters store what they are given without checking it.
 */
#pragma once

// A banded report layout held as data: a unit of length, a page header and a
// page footer section, groups with a detail section, and sections holding
// fields and shapes. Nothing runs or draws it.

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace report {

enum class Unit { Millimetres };

class Report;

// Base of the things a section can list; the virtual destructor lets them be deleted through this
// type.
class ReportItem {
public:
    explicit ReportItem(QString name) : mName(std::move(name)) {}
    virtual ~ReportItem() = default;
    QString name() const { return mName; }
    // The report the item belongs to; it does not keep the report alive.
    Report *report() const { return mReport; }
    // Sets the link back to the report and nothing else; the item joins a section through
    // ReportSection::addItem().
    void setReport(Report *report) { mReport = report; }

private:
    QString mName;
    Report *mReport = nullptr;
};

class ReportField : public ReportItem {
public:
    using ReportItem::ReportItem;
    // Plain numbers without a unit of their own; Report1 fills them in its report's millimetres.
    double left = 0, top = 0, width = 0, height = 0;
    QString column;
    QString text;
    QString outputFormat;
    QString fontName;
    double textSize = 0;
    int fontUnit = 0;
    bool bold = false, italic = false, underline = false;
    QColor textColour = Qt::black;
    QColor backgroundColour = Qt::white;
    bool backgroundFill = false;
    int alignment = 0;
    int verticalAlignment = 0;
    double lineSpacing = 0;
    bool multiLine = false;
    bool wordWrap = false;
};

class RoundRectangleShape : public ReportItem {
public:
    using ReportItem::ReportItem;
    double left = 0, top = 0, width = 0, height = 0;
    double borderWidth = 0;
    QColor borderColour = Qt::black;
    QColor fillColour = Qt::white;
    double cornerWidth = 0, cornerHeight = 0;
};

class LineShape : public ReportItem {
public:
    using ReportItem::ReportItem;
    // Two end points, not a corner and a size: equal x values, such as 152.4 and 152.4, make a
    // vertical line.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor lineColour = Qt::black;
    int lineStyle = 0;
};

// A section lists its items in order; it does not own them.
class ReportSection {
public:
    ReportSection(QString name, double height) : mName(std::move(name)), mHeight(height) {}
    QString name() const { return mName; }
    double height() const { return mHeight; }
    // Neither null nor an item already listed is turned away.
    void addItem(ReportItem *item) { mItems.push_back(item); }
    const std::vector<ReportItem *> &items() const { return mItems; }

private:
    QString mName;
    double mHeight;
    std::vector<ReportItem *> mItems;
};

class ReportGroup {
public:
    explicit ReportGroup(QString name) : mName(std::move(name)) {}
    QString name() const { return mName; }
    void setDetailSection(ReportSection *section) { mDetail = section; }
    ReportSection *detailSection() const { return mDetail; }

private:
    QString mName;
    // Null until setDetailSection() is called, so readers of detailSection() must allow for that.
    ReportSection *mDetail = nullptr;
};

class Report {
public:
    explicit Report(Unit unit) : mUnit(unit) {}
    virtual ~Report() = default;
    // Items point back at their report by address, and the groups have a single owner, so a copy
    // could not stand in for the original.
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    Unit unit() const { return mUnit; }
    // Despite the name there is one header: a second call replaces the first. The footer works the
    // same way, while addGroup() really appends.
    void addPageHeader(ReportSection *section) { mPageHeader = section; }
    void addPageFooter(ReportSection *section) { mPageFooter = section; }
    void addGroup(std::unique_ptr<ReportGroup> group) { mGroups.push_back(std::move(group)); }
    ReportSection *pageHeader() const { return mPageHeader; }
    ReportSection *pageFooter() const { return mPageFooter; }
    const std::vector<std::unique_ptr<ReportGroup>> &groups() const { return mGroups; }

private:
    Unit mUnit;
    // Both stay null in a report that was given no header or footer.
    ReportSection *mPageHeader = nullptr;
    ReportSection *mPageFooter = nullptr;
    std::vector<std::unique_ptr<ReportGroup>> mGroups;
};

} // namespace report

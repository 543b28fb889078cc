#pragma once

// The program's one report layout: a page header, a group "detailGroup" whose
// detail section holds the applicant's surname and two divided boxes, and a
// page footer. Every print builds one first and lets it go at its end; it is
// never run and adds nothing to a page.

#include "ReportLayout.h"

class Report1 : public report::Report {
public:
    Report1();
    ~Report1() override;

    std::unique_ptr<report::ReportSection> PageHeader;
    std::unique_ptr<report::ReportSection> Body;
    std::unique_ptr<report::ReportSection> PageFooter;
    std::unique_ptr<report::ReportField> Field1;
    std::unique_ptr<report::RoundRectangleShape> RoundRectangleShape1;
    std::unique_ptr<report::LineShape> LineShape1;
    std::unique_ptr<report::LineShape> LineShape2;
    std::unique_ptr<report::RoundRectangleShape> RoundRectangleShape2;
    std::unique_ptr<report::LineShape> LineShape3;

    // Instances built and instances alive, for tests.
    static int instancesBuilt();
    static int instancesAlive();
};

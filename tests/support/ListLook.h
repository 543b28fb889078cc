#pragma once

// What a shown list lets the user see: how many rows are wholly in sight,
// and which headings and cell texts do not fit the part of their column
// that shows.

#include <QStringList>

class QTableView;

namespace testing {

// Rows whose whole height shows in the list's viewport.
int rowsInSight(const QTableView *list);

// Pixels a list's rows keep above and below a line of their text.
constexpr int kRowMargin = 2;

// How tall a row of the list is meant to be: one line of the list's own
// font with the margin above and below.
int lineRowHeight(const QTableView *list);

// The shown columns' headings and the texts of the rows in sight that are
// cut: wider than the part of their column inside the viewport, less the
// margins Qt draws them with. Each as "heading <text>" or "row <r>: <text>".
QStringList cutTexts(const QTableView *list);

} // namespace testing

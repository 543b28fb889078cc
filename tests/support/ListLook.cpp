/*
 * Measures a shown table against its viewport, using the positions and sizes the view itself
 * reports. The row test decides both the count of rows in sight and which cell texts are checked
 * for being cut, so results depend on the current scroll position and window size.
 */
#include "ListLook.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace testing {

namespace {

// In a viewport 100 pixels high, a 20 pixel row at 80 counts (it ends at 100), one at 81 or at -1
// does not.
bool rowInSight(const QTableView *list, int row)
{
    const int top = list->rowViewportPosition(row);
    return top >= 0 && top + list->rowHeight(row) <= list->viewport()->height();
}

} // namespace

int rowsInSight(const QTableView *list)
{
    int count = 0;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (rowInSight(list, row))
            ++count;
    }
    return count;
}

// A font 16 pixels high gives 16 + 2 * 2 = 20.
int lineRowHeight(const QTableView *list)
{
    return QFontMetrics(list->font()).height() + 2 * kRowMargin;
}

QStringList cutTexts(const QTableView *list)
{
    const QHeaderView *header = list->horizontalHeader();
    const QAbstractItemModel *model = list->model();
    const int headingMargins = 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Qt's item delegate keeps the focus frame margin plus one pixel on both sides of a text.
    const int cellMargins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const QFontMetrics headingFont(header->font());
    const QFontMetrics cellFont(list->font());
    QStringList cut;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (list->isColumnHidden(column) || header->sectionSize(column) == 0)
            continue;
        // Clips the column to the viewport: one at -30 that is 100 wide has 70 left. Wholly
        // outside, the room is zero or negative and its heading counts as cut.
        const int left = std::max(0, header->sectionViewportPosition(column));
        const int right = std::min(list->viewport()->width(),
                                   header->sectionViewportPosition(column) + header->sectionSize(column));
        const int room = right - left;
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        if (headingFont.horizontalAdvance(heading) + headingMargins > room)
            cut << QStringLiteral("heading ") + heading;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, column).data().toString();
            if (rowInSight(list, row) && cellFont.horizontalAdvance(text) + cellMargins > room)
                cut << QStringLiteral("row %1: %2").arg(row).arg(text);
        }
    }
    return cut;
}

} // namespace testing

/*
 * Keeps the search list as one UTF-8 buffer plus the end offset of each cell, and presents it to
 * the view as a table. Cells are decoded to QString when read. New results either replace the rows
 * through a model reset or, if they continue the present list, are added as an insertion.
 */
#include "GesucheModel.h"

#include <utility>

void GesuchRows::append(const Cells &cells)
{
    // The cells "Ab", "" and "C" add the ends 2, 2 and 3, so an empty cell repeats the end before
    // it. Offsets are 32-bit, which limits the text of all rows together.
    for (const QByteArrayView &text : cells) {
        mText.insert(mText.end(), text.begin(), text.end());
        mEnds.push_back(quint32(mText.size()));
    }
}

void GesuchRows::append(const QStringList &cells)
{
    // Owns the bytes the views point to, so it has to live until the other append has copied them.
    std::array<QByteArray, kCellCount> utf8;
    Cells views;
    for (int i = 0; i < kCellCount; ++i) {
        utf8[i] = cells.value(i).toUtf8();
        views[i] = utf8[i];
    }
    append(views);
}

QByteArrayView GesuchRows::cell(int row, int cellNumber) const
{
    if (row < 0 || row >= size() || cellNumber < 0 || cellNumber >= kCellCount)
        return {};
    // Row 1, cell 2 has index 11 and spans mEnds[10] to mEnds[11]. The returned view points into
    // mText and is valid only until the rows change.
    const size_t index = size_t(row) * kCellCount + cellNumber;
    const quint32 begin = index == 0 ? 0 : mEnds[index - 1];
    return QByteArrayView(mText.data() + begin, qsizetype(mEnds[index] - begin));
}

bool GesuchRows::beginsLike(const GesuchRows &other, int count) const
{
    // Checked first, because cells past the end read as empty and could pass for equal.
    if (count > size() || count > other.size())
        return false;
    for (int row = 0; row < count; ++row) {
        for (int n = 0; n < kCellCount; ++n) {
            if (cell(row, n) != other.cell(row, n))
                return false;
        }
    }
    return true;
}

GesucheModel::GesucheModel(QObject *parent) : QAbstractTableModel(parent) {}

int GesucheModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mRows.size();
}

int GesucheModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kShownColumns;
}

QVariant GesucheModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mRows.size() || index.column() >= kShownColumns)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // Column numbers serve as cell numbers, since the shown columns are the first seven cells.
        return cell(index.row(), index.column());
    case GesIdRole:
        return cell(index.row(), GesId);
    case PrsIdRole:
        return cell(index.row(), PrsId);
    default:
        return QVariant();
    }
}

QVariant GesucheModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < mHeadings.size())
        return mHeadings[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString GesucheModel::cell(int row, int cellNumber) const
{
    return QString::fromUtf8(mRows.cell(row, cellNumber));
}

void GesucheModel::setHeadings(const QStringList &headings)
{
    mHeadings = headings;
    emit headerDataChanged(Qt::Horizontal, 0, kShownColumns - 1);
}

void GesucheModel::clear()
{
    setRows({});
}

void GesucheModel::setRows(GesuchRows rows)
{
    beginResetModel();
    mRows = std::move(rows);
    endResetModel();
}

bool GesucheModel::extendRows(GesuchRows &&rows)
{
    const int shown = mRows.size();
    if (!rows.beginsLike(mRows, shown))
        return false;
    if (rows.size() == shown)
        return true;
    // From 50 to 80 rows this announces 50 to 79, the last one inclusive. The size must be read
    // before the move, and an equal count has returned earlier because the range would be empty.
    beginInsertRows(QModelIndex(), shown, rows.size() - 1);
    mRows = std::move(rows);
    endInsertRows();
    return true;
}

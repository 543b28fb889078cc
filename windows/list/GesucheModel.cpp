#include "GesucheModel.h"

GesucheModel::GesucheModel(QObject *parent) : QAbstractTableModel(parent) {}

int GesucheModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mRows.size());
}

int GesucheModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kShownColumns;
}

QVariant GesucheModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mRows.size() || index.column() >= kShownColumns)
        return QVariant();
    const GesuchRow &row = mRows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return row.cells[index.column()];
    case GesIdRole:
        return row.cells[GesId];
    case PrsIdRole:
        return row.cells[PrsId];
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
    if (row < 0 || row >= mRows.size() || cellNumber < 0 || cellNumber >= GesuchRow::kCellCount)
        return QString();
    return mRows[row].cells[cellNumber];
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

void GesucheModel::setRows(QVector<GesuchRow> rows)
{
    beginResetModel();
    mRows = std::move(rows);
    endResetModel();
}

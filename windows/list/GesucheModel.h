#pragma once

// The rows of the list window's search list. Each row carries nine text
// cells: the seven shown columns (surname, first name, date of birth, form
// type, permit text, from, until) and, not shown, the application id and the
// person id.

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

#include <array>

struct GesuchRow {
    static constexpr int kCellCount = 9;
    std::array<QString, kCellCount> cells;
};

class GesucheModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kShownColumns = 7;
    enum Cell { Name = 0, Vorname, GebDatum, Art, Bewilligung, DauerVon, DauerBis, GesId, PrsId };
    enum Role { GesIdRole = Qt::UserRole + 1, PrsIdRole };

    explicit GesucheModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of cell 0 to 8 of a row; empty outside the list.
    QString cell(int row, int cellNumber) const;

    void setHeadings(const QStringList &headings);
    QStringList headings() const { return mHeadings; }

    void clear();
    void setRows(QVector<GesuchRow> rows);

private:
    QVector<GesuchRow> mRows;
    QStringList mHeadings;
};

#pragma once

// The rows of the list window's search list. Each row carries nine text
// cells: the seven shown columns (surname, first name, date of birth, form
// type, permit text, from, until) and, not shown, the application id and the
// person id.

#include <QAbstractTableModel>
#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <vector>

// The rows of a search, held compactly: a search may list every application
// and family member, so the cells stay UTF-8 text in one buffer and become
// QStrings only when the list shows or reads them.
class GesuchRows {
public:
    static constexpr int kCellCount = 9;
    using Cells = std::array<QByteArrayView, kCellCount>;

    void append(const Cells &cells);
    void append(const QStringList &cells); // missing cells are empty
    int size() const { return int(mEnds.size() / kCellCount); }
    QByteArrayView cell(int row, int cellNumber) const;
    // Whether the first `count` rows of both hold the same cells.
    bool beginsLike(const GesuchRows &other, int count) const;

private:
    std::vector<char> mText;
    std::vector<quint32> mEnds; // end of each cell in mText, row by row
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
    QByteArrayView cellView(int row, int cellNumber) const { return mRows.cell(row, cellNumber); }

    void setHeadings(const QStringList &headings);
    QStringList headings() const { return mHeadings; }

    void clear();
    void setRows(GesuchRows rows);
    // Takes `rows` when they begin with the rows listed now, adding the rest
    // below them (selection and scroll position stay); false, and nothing
    // changed, when they do not.
    bool extendRows(GesuchRows &&rows);

private:
    GesuchRows mRows;
    QStringList mHeadings;
};

#pragma once

#include "generate/ElectrodeLocator.h"
#include "model/Tcable.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The coordinate of grid node `index` along one axis, worked out in double precision.
double NodeCoordinate(int32_t index, float spacing, float offset);

// The cells of the electrode grid. In string-grid terms column 0 and row 0 are the headers and
// (0, 0) the corner; data cell (c, r) stands for grid node (c - 1, r - 1). As an item model it
// offers the data cells only, from index (0, 0), with the header cells as its header data.
//
// A built grid keeps the layout and a snapshot of the electrodes it was built from and works out
// each cell's text when it is asked for; it stores only the cells changed since. So a grid of any
// size builds at once and needs memory for its electrodes and edits alone. Moving a row or a column
// only reorders which built row or column each position shows.
class TElectrodeGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TElectrodeGridModel(QObject* parent = nullptr);
    ~TElectrodeGridModel() override;

    // Lays the grid out from the cable's grid fields: the corner text for the survey type, the
    // coordinates of the columns and rows in the headers, and in each data cell the number of the
    // electrode standing at its node now, or nothing. A size below 1 gives no data cells that way.
    void Build(const TCable& cable, bool borehole);

    // Whether the rows stand for Z (a borehole survey) or for Y.
    bool Borehole() const { return Layout.Borehole; }
    // The X of the nodes of column `col` and the Y or Z of the nodes of row `row`, placed with the
    // spacings and offsets of the last build, whatever the document's grid fields say since.
    double ColumnX(int32_t col) const;
    double RowYZ(int32_t row) const;
    int32_t ColCount() const { return DataColumns() + 1; }
    int32_t RowCount() const { return DataRows() + 1; }
    // The text of a cell; an empty text outside the grid.
    QString Cell(int32_t col, int32_t row) const;
    // Writes a cell; a cell outside the grid is left alone.
    void SetCell(int32_t col, int32_t row, const QString& text);
    // The electrode number a data cell holds: its text read as a decimal integer from 1 to 2000
    // (GridElectrodeNumber); 0 for any other text and for the header cells.
    int32_t CellNumber(int32_t col, int32_t row) const;
    // Moves the cells of row `from`, its header cell with them, to row `to`; the rows between
    // shift by one towards `from`. Header row 0 and rows outside the grid do not move.
    void MoveRow(int32_t from, int32_t to);
    // The same for columns.
    void MoveColumn(int32_t from, int32_t to);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  signals:
    // A cell, header cells included, now holds `after` in place of `before`.
    void CellWritten(int col, int row, const QString& before, const QString& after);
    // A row (Qt::Vertical) or a column moved from one position to another.
    void LineMoved(Qt::Orientation orientation, int from, int to);

  private:
    // The grid fields and survey type of the last build.
    struct TLayout {
        float XOffset = 0.0F;
        float YZOffset = 0.0F;
        float XSpacing = 1.0F;
        float YZSpacing = 1.0F;
        int32_t XSize = 0;
        int32_t YZSize = 0;
        bool Borehole = false;
    };

    // Where a cell's content came from: the built column and row it showed at the build.
    struct TSource {
        int32_t Col;
        int32_t Row;
    };

    int32_t DataColumns() const;
    int32_t DataRows() const;
    bool Inside(int32_t col, int32_t row) const;
    void MoveLine(Qt::Orientation orientation, int32_t from, int32_t to);
    TSource SourceOf(int32_t col, int32_t row) const;
    QString SourceCell(TSource source) const;
    QString BuiltCell(TSource source) const;
    int32_t BuiltNumber(TSource source) const;

    TLayout Layout;
    std::unique_ptr<TElectrodeIndex> Electrodes;
    // For each column and row of the grid, the built column or row it shows now (identity until a
    // move; index 0 is the header, which never moves).
    std::vector<int32_t> ColumnSources{0};
    std::vector<int32_t> RowSources{0};
    // Cells written since the build, by the CellKey of their source.
    std::unordered_map<uint64_t, QString> Edited;
};

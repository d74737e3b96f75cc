#pragma once

#include "generate/ElectrodeLocator.h"
#include "model/Tcable.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>

// The coordinate of grid node `index` along one axis, worked out in double precision.
double NodeCoordinate(int32_t index, float spacing, float offset);

// The cells of the electrode grid. In string-grid terms column 0 and row 0 are the headers and
// (0, 0) the corner; data cell (c, r) stands for grid node (c - 1, r - 1). As an item model it
// offers the data cells only, from index (0, 0), with the header cells as its header data.
//
// A built grid keeps the layout and a snapshot of the electrodes it was built from and works out
// each cell's text when it is asked for; it stores only the cells changed since. So a grid of any
// size builds at once and needs memory for its electrodes and edits alone.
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
    int32_t ColCount() const { return DataColumns() + 1; }
    int32_t RowCount() const { return DataRows() + 1; }
    // The text of a cell; an empty text outside the grid.
    QString Cell(int32_t col, int32_t row) const;
    // Writes a cell; a cell outside the grid is left alone.
    void SetCell(int32_t col, int32_t row, const QString& text);
    // The number a cell holds: its text read as a decimal integer, 0 when it is not one.
    int32_t CellNumber(int32_t col, int32_t row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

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

    int32_t DataColumns() const;
    int32_t DataRows() const;
    bool Inside(int32_t col, int32_t row) const;
    QString BuiltCell(int32_t col, int32_t row) const;
    int32_t BuiltNumber(int32_t col, int32_t row) const;

    TLayout Layout;
    std::unique_ptr<TElectrodeIndex> Electrodes;
    // Cells written since the build, by CellKey.
    std::unordered_map<uint64_t, QString> Edited;
};

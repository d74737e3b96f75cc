/*
 * Answers each cell request by mapping the position shown to a built column and row, then taking
 * the text written there since the build or, failing that, working it out from the stored layout
 * and electrode index. Writes and line moves touch only the map of edits and the two order
 * vectors, so the built snapshot stays as it was until the next build. The grid methods count the
 * header row and column as 0, while the item model overrides count data cells from 0 and shift by
 * one. Changes are announced both to the views and, through CellWritten and LineMoved, in grid
 * positions.
 */
#include "ui/ElectrodeGridModel.h"

#include "ui/GridNumbers.h"
#include "ui/LocaleNumbers.h"

#include <algorithm>
#include <numeric>

namespace {

// Packs the column into the high 32 bits and the row into the low 32, so (2, 3) gives
// 0x0000000200000003 and no two cells share a key. Going through uint32_t keeps a sign from
// spreading into the other half.
uint64_t CellKey(int32_t col, int32_t row) {
    return static_cast<uint64_t>(static_cast<uint32_t>(col)) << 32U | static_cast<uint32_t>(row);
}

std::vector<int32_t> Identity(int32_t count) {
    std::vector<int32_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Moves the entry at `from` to `to`, the entries between shifting by one towards `from`.
void MoveEntry(std::vector<int32_t>& order, int32_t from, int32_t to) {
    const auto first = order.begin() + std::min(from, to);
    const auto last = order.begin() + std::max(from, to) + 1;
    // With entries 0 1 2 3 4, moving 1 to 3 rotates the span 1 2 3 left into 2 3 1; moving 3 to 1
    // rotates it right into 3 1 2. Entries outside the span keep their places.
    if (from < to) {
        std::rotate(first, first + 1, last);
    } else {
        std::rotate(first, last - 1, last);
    }
}

} // namespace

double NodeCoordinate(int32_t index, float spacing, float offset) {
    return static_cast<double>(index) * spacing + offset;
}

TElectrodeGridModel::TElectrodeGridModel(QObject* parent) : QAbstractTableModel(parent) {}

TElectrodeGridModel::~TElectrodeGridModel() = default;

void TElectrodeGridModel::Build(const TCable& cable, bool borehole) {
    beginResetModel();
    // The layout comes first because ColCount and RowCount, which size the order vectors below,
    // read it.
    Layout = TLayout{cable.XGridOffset,
                     cable.YZGridOffset,
                     cable.XGridSpacing,
                     cable.YZGridSpacing,
                     cable.XGridSize,
                     cable.YZGridSize,
                     borehole};
    Electrodes = std::make_unique<TElectrodeIndex>(cable, borehole);
    ColumnSources = Identity(ColCount());
    RowSources = Identity(RowCount());
    // Edits are keyed by built position, so old ones would land on unrelated nodes of the new
    // layout.
    Edited.clear();
    endResetModel();
}

// Goes by the position given, not by what was moved there: after a move, the header text carried
// along can differ from this until it is rewritten.
double TElectrodeGridModel::ColumnX(int32_t col) const {
    return NodeCoordinate(col - 1, Layout.XSpacing, Layout.XOffset);
}

double TElectrodeGridModel::RowYZ(int32_t row) const {
    return NodeCoordinate(row - 1, Layout.YZSpacing, Layout.YZOffset);
}

int32_t TElectrodeGridModel::DataColumns() const {
    return std::max(Layout.XSize, 0);
}

int32_t TElectrodeGridModel::DataRows() const {
    return std::max(Layout.YZSize, 0);
}

bool TElectrodeGridModel::Inside(int32_t col, int32_t row) const {
    return col >= 0 && row >= 0 && col < ColCount() && row < RowCount();
}

// Indexes without a check, so callers test Inside first.
TElectrodeGridModel::TSource TElectrodeGridModel::SourceOf(int32_t col, int32_t row) const {
    return TSource{ColumnSources[static_cast<size_t>(col)], RowSources[static_cast<size_t>(row)]};
}

QString TElectrodeGridModel::Cell(int32_t col, int32_t row) const {
    return Inside(col, row) ? SourceCell(SourceOf(col, row)) : QString();
}

QString TElectrodeGridModel::SourceCell(TSource source) const {
    // An edit to an empty text is still an entry, and hides the built number beneath it.
    if (!Edited.empty()) {
        const auto edited = Edited.find(CellKey(source.Col, source.Row));
        if (edited != Edited.end()) {
            return edited->second;
        }
    }
    return BuiltCell(source);
}

void TElectrodeGridModel::SetCell(int32_t col, int32_t row, const QString& text) {
    if (!Inside(col, row)) {
        return;
    }
    const TSource source = SourceOf(col, row);
    // Read before the map changes, since CellWritten needs the old text.
    const QString before = SourceCell(source);
    // Writing back the built text drops the entry, so the map holds only cells that differ from
    // the build.
    if (text == BuiltCell(source)) {
        Edited.erase(CellKey(source.Col, source.Row));
    } else {
        Edited[CellKey(source.Col, source.Row)] = text;
    }
    if (row == 0 && col > 0) {
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0 && row > 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (col > 0) {
        const QModelIndex changed = index(row - 1, col - 1);
        emit dataChanged(changed, changed);
    } // the corner is not part of the item model
    // Listeners keeping a running count hear only real changes; the view signals above go out even
    // when the text is the same.
    if (before != text) {
        emit CellWritten(col, row, before, text);
    }
}

int32_t TElectrodeGridModel::CellNumber(int32_t col, int32_t row) const {
    if (!Inside(col, row) || col == 0 || row == 0) {
        return 0;
    }
    const TSource source = SourceOf(col, row);
    // An unedited cell gives its number straight from the index, without being formatted as text
    // and parsed again.
    if (Edited.empty() || !Edited.contains(CellKey(source.Col, source.Row))) {
        const int32_t built = BuiltNumber(source);
        return built >= 1 && built <= LastGridElectrode ? built : 0;
    }
    return GridElectrodeNumber(SourceCell(source));
}

void TElectrodeGridModel::MoveRow(int32_t from, int32_t to) {
    MoveLine(Qt::Vertical, from, to);
}

void TElectrodeGridModel::MoveColumn(int32_t from, int32_t to) {
    MoveLine(Qt::Horizontal, from, to);
}

void TElectrodeGridModel::MoveLine(Qt::Orientation orientation, int32_t from, int32_t to) {
    const bool rows = orientation == Qt::Vertical;
    std::vector<int32_t>& sources = rows ? RowSources : ColumnSources;
    // The lower bound keeps the header at 0. The vectors hold one entry more than there are data
    // lines, so the last data line is still allowed.
    if (from == to || std::min(from, to) < 1 || std::max(from, to) >= static_cast<int32_t>(sources.size())) {
        return;
    }
    // Edits need no update here: their keys name built lines, so they travel with the line.
    MoveEntry(sources, from, to);
    // Grid positions become item sections: a move from 2 to 5 refreshes sections 1 to 4, which
    // covers the shifted lines too.
    const int32_t first = std::min(from, to) - 1;
    const int32_t last = std::max(from, to) - 1;
    // With no data cells in one direction there is no valid index to report, though headers may
    // still have moved.
    if (DataColumns() > 0 && DataRows() > 0) {
        emit dataChanged(rows ? index(first, 0) : index(0, first),
                         rows ? index(last, DataColumns() - 1) : index(DataRows() - 1, last));
    }
    emit headerDataChanged(orientation, first, last);
    emit LineMoved(orientation, from, to);
}

QString TElectrodeGridModel::BuiltCell(TSource source) const {
    if (source.Col == 0 && source.Row == 0) {
        return QString(Layout.Borehole ? "  Z" : "  Y") + "   |   X  >>";
    }
    if (source.Row == 0) {
        return FormatReal(ColumnX(source.Col));
    }
    if (source.Col == 0) {
        return FormatReal(RowYZ(source.Row));
    }
    const int32_t number = BuiltNumber(source);
    return number == 0 ? QString() : QString::number(number);
}

int32_t TElectrodeGridModel::BuiltNumber(TSource source) const {
    // Before the first build there is no index, and 0 stands for no electrode. The double
    // coordinates are narrowed to float, the type in which electrode positions are stored.
    return Electrodes ? Electrodes->Find(static_cast<float>(ColumnX(source.Col)),
                                         static_cast<float>(RowYZ(source.Row)))
                      : 0;
}

int TElectrodeGridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : DataRows();
}

int TElectrodeGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DataColumns();
}

QVariant TElectrodeGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant(Qt::AlignCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return QVariant();
    }
    return Cell(index.column() + 1, index.row() + 1);
}

bool TElectrodeGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    SetCell(index.column() + 1, index.row() + 1, value.toString());
    return true;
}

QVariant TElectrodeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QVariant();
    }
    return orientation == Qt::Horizontal ? Cell(section + 1, 0) : Cell(0, section + 1);
}

Qt::ItemFlags TElectrodeGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

#include "ui/ElectrodeGridModel.h"

#include "ui/LocaleNumbers.h"

#include <algorithm>

namespace {

uint64_t CellKey(int32_t col, int32_t row) {
    return static_cast<uint64_t>(static_cast<uint32_t>(col)) << 32U | static_cast<uint32_t>(row);
}

} // namespace

double NodeCoordinate(int32_t index, float spacing, float offset) {
    return static_cast<double>(index) * spacing + offset;
}

TElectrodeGridModel::TElectrodeGridModel(QObject* parent) : QAbstractTableModel(parent) {}

TElectrodeGridModel::~TElectrodeGridModel() = default;

void TElectrodeGridModel::Build(const TCable& cable, bool borehole) {
    beginResetModel();
    Layout = TLayout{cable.XGridOffset,
                     cable.YZGridOffset,
                     cable.XGridSpacing,
                     cable.YZGridSpacing,
                     cable.XGridSize,
                     cable.YZGridSize,
                     borehole};
    Electrodes = std::make_unique<TElectrodeIndex>(cable, borehole);
    Edited.clear();
    endResetModel();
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

QString TElectrodeGridModel::Cell(int32_t col, int32_t row) const {
    if (!Inside(col, row)) {
        return QString();
    }
    if (!Edited.empty()) {
        const auto edited = Edited.find(CellKey(col, row));
        if (edited != Edited.end()) {
            return edited->second;
        }
    }
    return BuiltCell(col, row);
}

void TElectrodeGridModel::SetCell(int32_t col, int32_t row, const QString& text) {
    if (!Inside(col, row)) {
        return;
    }
    if (text == BuiltCell(col, row)) {
        Edited.erase(CellKey(col, row));
    } else {
        Edited[CellKey(col, row)] = text;
    }
    if (col == 0 && row == 0) {
        return; // the corner is not part of the item model
    }
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else {
        const QModelIndex changed = index(row - 1, col - 1);
        emit dataChanged(changed, changed);
    }
}

int32_t TElectrodeGridModel::CellNumber(int32_t col, int32_t row) const {
    if (col > 0 && row > 0 && (Edited.empty() || !Edited.contains(CellKey(col, row)))) {
        return Inside(col, row) ? BuiltNumber(col, row) : 0;
    }
    return ReadInteger(Cell(col, row)).value_or(0);
}

QString TElectrodeGridModel::BuiltCell(int32_t col, int32_t row) const {
    if (col == 0 && row == 0) {
        return QString(Layout.Borehole ? "  Z" : "  Y") + "   |   X  >>";
    }
    if (row == 0) {
        return FormatReal(NodeCoordinate(col - 1, Layout.XSpacing, Layout.XOffset));
    }
    if (col == 0) {
        return FormatReal(NodeCoordinate(row - 1, Layout.YZSpacing, Layout.YZOffset));
    }
    const int32_t number = BuiltNumber(col, row);
    return number == 0 ? QString() : QString::number(number);
}

int32_t TElectrodeGridModel::BuiltNumber(int32_t col, int32_t row) const {
    const auto x = static_cast<float>(NodeCoordinate(col - 1, Layout.XSpacing, Layout.XOffset));
    const auto second = static_cast<float>(NodeCoordinate(row - 1, Layout.YZSpacing, Layout.YZOffset));
    return Electrodes ? Electrodes->Find(x, second) : 0;
}

int TElectrodeGridModel::rowCount(const QModelIndex& parent) const {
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

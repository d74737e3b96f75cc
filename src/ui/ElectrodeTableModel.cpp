/*
 * Lists the electrodes in use as rows for the viewer: the constructor collects their slots once,
 * and the row count, cell texts and row headers all go through that list, reading the sequence
 * itself at each call.
 */
#include "ui/ElectrodeTableModel.h"

#include "model/Sequence.h"
#include "ui/LocaleNumbers.h"

namespace {
// The viewer lists electrode numbers 1 to 2000.
constexpr size_t LastListedSlot = 2000;
enum TElectrodeColumn { ColumnX, ColumnY, ColumnZ };
} // namespace

TElectrodeTableModel::TElectrodeTableModel(const TSequence& sequence, QObject* parent)
    : TViewerTableModel({QStringLiteral("X (m)"), QStringLiteral("Y (m)"), QStringLiteral("Z (m)")}, parent),
      Sequence(sequence) {
    // Slot 0 is passed over, and a Number of 0 marks a free slot. With slots 1, 2 and 5 in use,
    // row 2 shows slot 5.
    for (size_t slot = 1; slot <= LastListedSlot; ++slot) {
        if (sequence.Electrodes[slot].Number != 0) {
            Slots.push_back(slot);
        }
    }
}

int TElectrodeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Slots.size());
}

QString TElectrodeTableModel::CellText(int row, int column) const {
    const TElectrode& electrode = Sequence.Electrodes[Slots[static_cast<size_t>(row)]];
    const float coordinate = column == ColumnX ? electrode.X : column == ColumnY ? electrode.Y : electrode.Z;
    return FormatReal(coordinate);
}

QString TElectrodeTableModel::RowHeader(int row) const {
    return QString::number(Sequence.Electrodes[Slots[static_cast<size_t>(row)]].Number);
}

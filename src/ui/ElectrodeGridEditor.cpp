#include "ui/ElectrodeGridEditor.h"

#include "ui/ElectrodeGridModel.h"
#include "ui/GridEditorSite.h"
#include "ui/GridNumbers.h"
#include "ui/Incgrid.h"
#include "ui/LocaleNumbers.h"

#include <algorithm>
#include <vector>

namespace {

bool Registrable(int64_t number) {
    return number >= 1 && number <= LastGridElectrode;
}

// The neighbour just outside the range on the start cell's side: along the row when the range
// spans several columns, else along the column.
QPoint OutsideNeighbour(const QRect& range, QPoint start) {
    if (range.width() > 1) {
        return {start.x() == range.right() ? start.x() + 1 : start.x() - 1, start.y()};
    }
    return {start.x(), start.y() == range.bottom() ? start.y() + 1 : start.y() - 1};
}

// One step away from the start cell along its row or its column.
QPoint FillDirection(const QRect& range, QPoint start, TIncrementIn along) {
    if (along == TIncrementIn::Row) {
        return {start.x() == range.right() ? -1 : 1, 0};
    }
    return {0, start.y() == range.bottom() ? -1 : 1};
}

int32_t CellsToEdge(const QRect& range, QPoint first, QPoint direction) {
    int32_t count = 0;
    for (QPoint cell = first; range.contains(cell); cell += direction) {
        ++count;
    }
    return count;
}

// Where a grid line at `index` is after the line at `from` moved to `to`.
int32_t FollowMove(int32_t index, int32_t from, int32_t to) {
    if (index == from) {
        return to;
    }
    if (from < to && index > from && index <= to) {
        return index - 1;
    }
    if (from > to && index >= to && index < from) {
        return index + 1;
    }
    return index;
}

} // namespace

TElectrodeGridEditor::TElectrodeGridEditor(TElectrodeGridModel& grid, TCable& cable, TGridEditorSite& site)
    : Grid(grid), Cable(cable), Site(site) {}

bool TElectrodeGridEditor::InUse(int32_t number) const {
    return Registrable(number) && Cable.Electrodes[static_cast<size_t>(number)].Number == number;
}

void TElectrodeGridEditor::MarkInUse(int32_t number) {
    if (Registrable(number)) {
        Cable.Electrodes[static_cast<size_t>(number)].Number = number;
    }
}

bool TElectrodeGridEditor::Release(int32_t number) {
    const bool wasInUse = InUse(number);
    if (Registrable(number)) {
        Cable.Electrodes[static_cast<size_t>(number)].Number = 0;
    }
    return wasInUse;
}

int32_t TElectrodeGridEditor::FirstFree(int32_t from) const {
    for (int32_t number = std::max(from, 1); number <= LastGridElectrode; ++number) {
        if (!InUse(number)) {
            return number;
        }
    }
    return from;
}

void TElectrodeGridEditor::GetEditText(int32_t col, int32_t row, QString& text) {
    if (Site.SingleCellSelected()) {
        Check(col, row, text);
    }
}

void TElectrodeGridEditor::Check(int32_t col, int32_t row, QString& text) {
    if (EditCheckBusy == 1) {
        return;
    }
    const int32_t lastNumber = Grid.CellNumber(LastEditCol, LastEditRow);
    if (col != LastEditCol || row != LastEditRow) {
        if (lastNumber != 0 && InUse(lastNumber) && Grid.CellNumber(col, row) != lastNumber) {
            // The operator goes back to the corrected cell, which stays the one being edited.
            ReportDuplicate(lastNumber, text);
            return;
        }
        LeaveLastEdited(lastNumber);
        Release(Grid.CellNumber(col, row));
    }
    EditCheckBusy = 0;
    if (text.isEmpty()) {
        const int32_t proposal = Grid.CellNumber(LastEditCol, LastEditRow) + 1;
        text = QString::number(FirstFree(proposal));
    }
    LastEditCol = col;
    LastEditRow = row;
}

// The corrected number stays unregistered, like the number of any cell being edited, until the
// operator leaves the cell; so the next check does not find it in use by the cell itself.
void TElectrodeGridEditor::ReportDuplicate(int32_t number, QString& text) {
    EditCheckBusy = 1;
    Site.MakeCurrent(LastEditCol, LastEditRow);
    Site.ShowMessage("Node < " + QString::number(number) + " > already defined !!!");
    const QString corrected = QString::number(FirstFree(number));
    Site.CorrectionFollows();
    Grid.SetCell(LastEditCol, LastEditRow, corrected);
    text = corrected;
    EditCheckBusy = 0;
}

// A valid number stays in its cell and is registered; anything else is removed from a data cell.
void TElectrodeGridEditor::LeaveLastEdited(int32_t number) {
    if (number != 0) {
        MarkInUse(number);
    } else if (LastEditCol != 0 && LastEditRow != 0) {
        Grid.SetCell(LastEditCol, LastEditRow, QString());
    }
}

bool TElectrodeGridEditor::CheckLastEdited() {
    const QString untouched("0");
    QString text = untouched;
    Check(0, 0, text);
    return text == untouched;
}

bool TElectrodeGridEditor::CheckEachNumberOnce() {
    std::vector<QPoint> cellOf(LastGridElectrode + 1);
    for (int32_t col = 1; col < Grid.ColCount(); ++col) {
        for (int32_t row = 1; row < Grid.RowCount(); ++row) {
            const int32_t number = Grid.CellNumber(col, row);
            if (number == 0) {
                continue;
            }
            QPoint& first = cellOf[static_cast<size_t>(number)];
            if (!first.isNull()) {
                Site.ShowMessage("Node < " + QString::number(number) + " > stands in two cells: " +
                                 CellName(first) + " and " + CellName({col, row}));
                return false;
            }
            first = {col, row};
        }
    }
    return true;
}

QString TElectrodeGridEditor::CellName(QPoint cell) const {
    return "X = " + FormatReal(Grid.ColumnX(cell.x())) + (Grid.Borehole() ? ", Z = " : ", Y = ") +
           FormatReal(Grid.RowYZ(cell.y()));
}

void TElectrodeGridEditor::DeleteRange(const QRect& range) {
    for (int32_t col = range.left(); col <= range.right(); ++col) {
        for (int32_t row = range.top(); row <= range.bottom(); ++row) {
            Release(Grid.CellNumber(col, row));
            Grid.SetCell(col, row, QString());
        }
    }
}

void TElectrodeGridEditor::FillRange(const QRect& range, QPoint start, TIncrementIn along, int32_t step) {
    const bool startHolds = !Grid.Cell(start.x(), start.y()).isEmpty();
    const QPoint seedCell = startHolds ? start : OutsideNeighbour(range, start);
    const bool seedIsData = seedCell.x() > 0 && seedCell.y() > 0;
    const int64_t seed = seedIsData ? Grid.CellNumber(seedCell.x(), seedCell.y()) : 0;
    const QPoint direction = FillDirection(range, start, along);
    QPoint cell = startHolds ? start + direction : start;
    const int32_t count = CellsToEdge(range, cell, direction);

    // Every number of the line must be a valid one; both ends are checked before any cell changes.
    const int64_t first = seed + step;
    const int64_t last = seed + int64_t{count} * step;
    const bool beyondTable = last > LastGridElectrode || (count > 0 && first > LastGridElectrode);
    const bool belowOne = count > 0 && std::min(first, last) < 1;
    if (beyondTable || belowOne) {
        ReportFillRefused();
        return;
    }
    auto number = static_cast<int32_t>(seed);
    for (int32_t filled = 0; filled < count; ++filled, cell += direction) {
        number += step;
        const int32_t replaced = Grid.CellNumber(cell.x(), cell.y());
        if (number != replaced && InUse(number)) {
            ReportFillRefused();
            return;
        }
        // A number the cell held is overwritten and free again.
        Release(Grid.CellNumber(cell.x(), cell.y()));
        Grid.SetCell(cell.x(), cell.y(), QString::number(number));
        MarkInUse(number);
    }
}

void TElectrodeGridEditor::ReportFillRefused() {
    Site.ShowMessage("Node already defined !!!");
}

void TElectrodeGridEditor::RowMoved(int32_t from, int32_t to) {
    for (int32_t row = std::min(from, to); row <= std::max(from, to); ++row) {
        Grid.SetCell(0, row, FormatReal(Grid.RowYZ(row)));
    }
    LastEditRow = FollowMove(LastEditRow, from, to);
}

void TElectrodeGridEditor::ColumnMoved(int32_t from, int32_t to) {
    for (int32_t col = std::min(from, to); col <= std::max(from, to); ++col) {
        Grid.SetCell(col, 0, FormatReal(Grid.ColumnX(col)));
    }
    LastEditCol = FollowMove(LastEditCol, from, to);
}

#pragma once

#include "model/Tcable.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

class TElectrodeGridModel;
class TGridEditorSite;
enum class TIncrementIn;

// What the operator does to the numbers of the electrode grid: the check of each cell left and the
// number proposed for an empty cell, the range fill and delete, and the headers after a row or
// column move. Cells are addressed as in the string grid (column 0 and row 0 are the headers).
//
// While the operator edits, the electrode table's Number fields are the register of the numbers in
// use: number n is in use when Electrodes[n].Number is n. Only numbers 1 to 2000 are registered; a
// cell holding anything else holds no valid number. Coordinates are written by the commit alone.
class TElectrodeGridEditor {
  public:
    TElectrodeGridEditor(TElectrodeGridModel& grid, TCable& cable, TGridEditorSite& site);

    // The cell whose editor was opened last (0, 0 before any) and 1 while a duplicate number is
    // being reported.
    int32_t LastEditCol = 0;
    int32_t LastEditRow = 0;
    int32_t EditCheckBusy = 0;

    // The cell editor opens on (col, row) with `text`, the cell's text. While the selection is
    // that one cell, checks the cell edited before: a number another cell already holds is
    // reported and replaced by the first free one, which sends the operator back to that cell; a
    // valid number is registered; anything else is emptied. Then releases the number of
    // (col, row), which the operator is about to replace, and proposes for an empty cell the first
    // free number after the last edited one.
    void GetEditText(int32_t col, int32_t row, QString& text);
    // Checks the cell edited last at once, whatever is selected, and leaves no cell being edited
    // (Enter, a grid function or a move about to change cells, a commit); answers false when a
    // duplicate was reported.
    bool CheckLastEdited();
    // Whether no valid number stands in two cells; the first one found is reported with both cells.
    bool CheckEachNumberOnce();
    // Releases the numbers of the range's cells and empties them.
    void DeleteRange(const QRect& range);
    // Numbers a line of the range with a constant step, away from the start cell (a corner of the
    // range): along the start cell's row or column. The seed is the start cell's number, or when it
    // is empty the number of its neighbour outside the range. A line that would leave 1 to 2000, or
    // reaches a number in use, is reported; the second keeps the cells numbered before it.
    void FillRange(const QRect& range, QPoint start, TIncrementIn along, int32_t step);

    // After the grid moved a row (a column) from one position to another: the headers show the
    // coordinates of the positions again, and the last edited cell is followed to where it went.
    void RowMoved(int32_t from, int32_t to);
    void ColumnMoved(int32_t from, int32_t to);

  private:
    void Check(int32_t col, int32_t row, QString& text);
    // A data cell as its headers name it, for example "X = 2.00, Y = 0.00".
    QString CellName(QPoint cell) const;
    bool InUse(int32_t number) const;
    void MarkInUse(int32_t number);
    // Frees a registered number; answers whether it was in use.
    bool Release(int32_t number);
    // The first number from `from` to 2000 that is not in use; `from` itself when none is.
    int32_t FirstFree(int32_t from) const;
    void ReportDuplicate(int32_t number, QString& text);
    void LeaveLastEdited(int32_t number);
    void ReportFillRefused();

    TElectrodeGridModel& Grid;
    TCable& Cable;
    TGridEditorSite& Site;
};

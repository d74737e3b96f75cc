#pragma once

#include <QString>

#include <cstdint>

// What the electrode grid editor asks of the grid it edits, in string-grid cell coordinates
// (column 0 and row 0 are the headers).
class TGridEditorSite {
  public:
    virtual ~TGridEditorSite() = default;

    // Whether the selection is one cell.
    virtual bool SingleCellSelected() const = 0;
    // Makes the data cell the only selected and the current one, with the cell editor open on it
    // while editing is on.
    virtual void MakeCurrent(int32_t col, int32_t row) = 0;
    // Shows a plain message with an OK button.
    virtual void ShowMessage(const QString& text) = 0;
    // The next cell written corrects the number typed into the cell edited last: the two are one
    // change for the operator.
    virtual void CorrectionFollows() = 0;
};

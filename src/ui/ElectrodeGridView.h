#pragma once

#include <QPoint>
#include <QRect>
#include <QTableView>

#include <cstdint>

class QAbstractButton;
class QHeaderView;
class TElectrodeGridModel;

// The view of the electrode grid: the corner shows the model's corner text, columns are 44 pixels
// wide or as wide as their coordinates, a range of cells can be selected, rows and columns can be moved by
// dragging their headers, and a typed number replaces a cell's text.
//
// It reports what happens to it in string-grid terms (column 0 and row 0 are the headers): mouse
// presses, moves, clicks and releases, key releases, each cell editor about to open (whose text the
// receiver may replace), and rows or columns moved. The item model's rows and columns keep their
// order: a moved row or column has its cells moved in the model.
class TElectrodeGridView : public QTableView {
    Q_OBJECT
  public:
    TElectrodeGridView(TElectrodeGridModel* model, QWidget* parent = nullptr);
    using QTableView::edit;

    // Writes the text of an open cell editor into its cell and closes the editor.
    void CommitEditor();
    // Closes an open cell editor and leaves its cell as it was.
    void DiscardEditor();
    // Opens the cell editor on the current cell.
    void OpenEditor();
    // The editing option: while it is off, no key opens a cell editor.
    void SetEditing(bool editing);
    bool Editing() const;
    QPoint CurrentCell() const;
    // The smallest range holding the selection; the current cell when nothing is selected.
    QRect SelectionBounds() const;
    // The corner of the selection where it began (the cell pressed, or the current cell before
    // Shift and the arrow keys extended it); the current cell when that is not a corner of it.
    QPoint SelectionStart() const;

    // Whether the selection is one cell.
    bool SingleCellSelected() const;
    // Makes the data cell the only selected and the current one, with the cell editor open on it
    // while editing is on.
    void MakeCurrent(int32_t col, int32_t row);

  signals:
    void MouseDown();
    void MouseMove();
    // After a left-button release, then MouseUp after any release.
    void Click();
    void MouseUp();
    void KeyUp(int key, Qt::KeyboardModifiers shift);
    // A cell editor is about to open on (col, row) with `text`, the cell's text; the receiver may
    // change the text, or move the current cell elsewhere, where the editor then opens instead.
    void GetEditText(int col, int row, QString& text);
    void RowMoved(int fromIndex, int toIndex);
    void ColumnMoved(int fromIndex, int toIndex);

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    bool EditorOpening(const QModelIndex& index, QString& text);
    void SectionMoved(QHeaderView* header, int fromVisual, int toVisual);
    void FitHeaders();
    void FitColumnWidth();
    void PaintCorner();

    TElectrodeGridModel* Model;
    QAbstractButton* Corner;
    // The edit triggers of the editing option.
    EditTriggers EditingTriggers;
    // Where the last left-button press began a selection, and where the selection began.
    QPersistentModelIndex PressedIndex;
    QPersistentModelIndex Anchor;
    // While the receiver of GetEditText runs, and when it moved the current cell.
    bool OpeningEditor = false;
    bool ReopenOnCurrent = false;
    // While a moved header section is put back in its place.
    bool RestoringSection = false;
};

#pragma once

#include "ui/GridEditorSite.h"

#include <QPoint>
#include <QRect>
#include <QTableView>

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
class TElectrodeGridView : public QTableView, public TGridEditorSite {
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

    bool SingleCellSelected() const override;
    void MakeCurrent(int32_t col, int32_t row) override;
    void ShowMessage(const QString& text) override;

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
    // Where the last left-button press began a selection.
    QPersistentModelIndex PressedIndex;
    // While the receiver of GetEditText runs, and when it moved the current cell.
    bool OpeningEditor = false;
    bool ReopenOnCurrent = false;
    // While a moved header section is put back in its place.
    bool RestoringSection = false;
};

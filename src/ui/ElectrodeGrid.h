#pragma once

#include "model/Tcable.h"
#include "ui/GridEditorSite.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QWidget;
class TElectrodeGridEditor;
class TElectrodeGridModel;
class TElectrodeGridView;
class TGridHistory;

// The electrode grid of set-up step 3 and all that works it: its cells, their view, the checks and
// range functions of the editor, the undo history, Refresh and Clear, and the count of numbered
// cells. The window forwards the grid's events here; every message goes through the window's
// message boxes.
//
// The count is the number of data cells holding an electrode number (1 to 2000) at every moment;
// before the grid is first built from a document read from a file, it is the document's count of
// electrodes, which the grid will show.
class TElectrodeGrid : public QObject, private TGridEditorSite {
    Q_OBJECT
  public:
    // Works on the cable's electrode table and grid fields; `window` carries the messages and dialogs.
    TElectrodeGrid(TCable& cable, QWidget* window);
    ~TElectrodeGrid() override;

    // The view, named "StringGrid", for the window to place.
    TElectrodeGridView* View() const { return GridView; }
    TElectrodeGridModel& Model() const { return *GridModel; }
    TGridHistory& History() const { return *Edits; }
    // The label that shows the count from now on.
    void ShowCountIn(QLabel* label);
    int32_t NumberedCells() const;

    // Builds the cells from the cable's grid fields and electrodes (Refresh); no cell counts as
    // edited last.
    void Build(bool borehole);
    // Empties the electrode table and runs `rebuild`, which builds the grid again, as one undo step.
    void Clear(const std::function<void()>& rebuild);
    // The cable was filled from elsewhere (a file, an import): the cells no longer show it until the
    // next build, the history is forgotten and the count shows the cable's electrodes.
    void DocumentReplaced();
    // Commits every cell holding an electrode number into the electrode table (X from its column, Y
    // or Z from its row, as the grid was built) and stores their count in NbNodes; answers whether
    // it committed, which it does not after reporting a duplicate number in the cell edited last or
    // one number standing in two cells. Before the first build it keeps the table as it is.
    bool Commit();
    // Takes back (does again) the last step of the history; answers whether there was one.
    bool Replay(bool back);
    // Closes the step being recorded.
    void Flush();
    // Marks the history as matching the saved document: taking steps back or forth to here tells
    // CleanChanged(true).
    void SetClean();
    bool IsClean() const;

    // What the operator does to the view.
    void MouseDown();
    void MouseMove();
    void MouseUp();
    void Click();
    void GetEditText(int col, int row, QString& text);
    void KeyUp(int key);
    void RowMoved(int fromIndex, int toIndex);
    void ColumnMoved(int fromIndex, int toIndex);
    // The grid function on the selection, from the keyboard: it begins at the cell where the
    // selection began.
    void RunFunctionOnSelection();

  signals:
    // A new step of the history was recorded.
    void Edited();
    void CleanChanged(bool clean);

  private:
    bool SingleCellSelected() const override;
    void MakeCurrent(int32_t col, int32_t row) override;
    void ShowMessage(const QString& text) override;
    void CorrectionFollows() override;

    // Settles the cell edited last and runs the grid function on the range begun at `start`; then
    // `start` is the cell selected, with its editor open when it holds a number.
    void FunctionOnRange(QPoint start);
    void RunGridFunction(QPoint start);
    void Recount();
    void CellWritten(int col, int row, const QString& before, const QString& after);
    void ShowCount();

    TCable& Cable;
    QWidget* Window;
    TElectrodeGridModel* GridModel;
    TElectrodeGridView* GridView;
    std::unique_ptr<TElectrodeGridEditor> Editor;
    TGridHistory* Edits;
    QLabel* CountLabel = nullptr;
    int32_t Count = 0;
    bool Built = false;
};

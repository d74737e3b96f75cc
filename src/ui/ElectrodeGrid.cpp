#include "ui/ElectrodeGrid.h"

#include "ui/ElectrodeGridEditor.h"
#include "ui/ElectrodeGridModel.h"
#include "ui/ElectrodeGridView.h"
#include "ui/GridHistory.h"
#include "ui/GridNumbers.h"
#include "ui/Incgrid.h"
#include "ui/platform/MessageBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QUndoStack>

TElectrodeGrid::TElectrodeGrid(TCable& cable, QWidget* window)
    : QObject(window), Cable(cable), Window(window), GridModel(new TElectrodeGridModel(this)),
      GridView(new TElectrodeGridView(GridModel)),
      Editor(std::make_unique<TElectrodeGridEditor>(*GridModel, cable, static_cast<TGridEditorSite&>(*this))),
      Edits(new TGridHistory(*GridModel, cable, this)) {
    GridView->setObjectName("StringGrid");
    connect(GridModel, &TElectrodeGridModel::CellWritten, this, &TElectrodeGrid::CellWritten);
    connect(GridModel, &TElectrodeGridModel::modelReset, this, &TElectrodeGrid::Recount);
    connect(Edits, &TGridHistory::Recorded, this, &TElectrodeGrid::Edited);
    connect(Edits->Stack(), &QUndoStack::cleanChanged, this, &TElectrodeGrid::CleanChanged);
}

TElectrodeGrid::~TElectrodeGrid() = default;

void TElectrodeGrid::ShowCountIn(QLabel* label) {
    CountLabel = label;
    ShowCount();
}

int32_t TElectrodeGrid::NumberedCells() const {
    return Built ? Count : Cable.NbNodes;
}

void TElectrodeGrid::ShowCount() {
    if (CountLabel != nullptr) {
        CountLabel->setText(QString::number(NumberedCells()));
    }
}

void TElectrodeGrid::Recount() {
    Count = 0;
    for (int32_t col = 1; col < GridModel->ColCount(); ++col) {
        for (int32_t row = 1; row < GridModel->RowCount(); ++row) {
            Count += GridModel->CellNumber(col, row) != 0 ? 1 : 0;
        }
    }
    ShowCount();
}

void TElectrodeGrid::CellWritten(int col, int row, const QString& before, const QString& after) {
    if (col == 0 || row == 0) {
        return;
    }
    Count += (GridElectrodeNumber(after) != 0 ? 1 : 0) - (GridElectrodeNumber(before) != 0 ? 1 : 0);
    ShowCount();
}

void TElectrodeGrid::Build(bool borehole) {
    Built = true;
    GridModel->Build(Cable, borehole);
    Editor->EditCheckBusy = 0;
    Editor->LastEditCol = 0;
    Editor->LastEditRow = 0;
}

void TElectrodeGrid::Clear(const std::function<void()>& rebuild) {
    Edits->RecordRebuild("Clear", [this, &rebuild] {
        for (int32_t e = 0; e <= LastGridElectrode; ++e) {
            Cable.Electrodes[static_cast<size_t>(e)] = TElectrode{};
        }
        rebuild();
    });
}

void TElectrodeGrid::DocumentReplaced() {
    Built = false;
    Edits->Forget();
    ShowCount();
}

bool TElectrodeGrid::Commit() {
    if (!Built) {
        return true;
    }
    GridView->CommitEditor();
    if (!Editor->CheckLastEdited() || !Editor->CheckEachNumberOnce()) {
        QCoreApplication::processEvents();
        return false;
    }
    // Each cell goes where the grid placed it when it was built: the grid fields may have been
    // inferred again since, and the electrodes move only when the operator moves them.
    const bool borehole = GridModel->Borehole();
    int32_t count = 0;
    for (int32_t col = 1; col < GridModel->ColCount(); ++col) {
        const auto x = static_cast<float>(GridModel->ColumnX(col));
        for (int32_t row = 1; row < GridModel->RowCount(); ++row) {
            const int32_t number = GridModel->CellNumber(col, row);
            if (number == 0) {
                continue;
            }
            TElectrode& electrode = Cable.Electrodes[static_cast<size_t>(number)];
            electrode.Number = number;
            electrode.X = x;
            (borehole ? electrode.Z : electrode.Y) = static_cast<float>(GridModel->RowYZ(row));
            ++count;
        }
    }
    Cable.NbNodes = count;
    return true;
}

// Only in step 3, where the grid is edited, and only with a step to take back (or do again). A cell
// editor open is closed without its text, and the editor starts afresh from the cells: no cell
// counts as edited last.
bool TElectrodeGrid::Replay(bool back) {
    Edits->Flush();
    const QUndoStack* stack = Edits->Stack();
    if (!GridView->isVisible() || !GridView->isEnabled() || !(back ? stack->canUndo() : stack->canRedo())) {
        return false;
    }
    GridView->DiscardEditor();
    if (back) {
        Edits->Undo();
    } else {
        Edits->Redo();
    }
    Editor->LastEditCol = 0;
    Editor->LastEditRow = 0;
    Editor->EditCheckBusy = 0;
    return true;
}

void TElectrodeGrid::Flush() {
    Edits->Flush();
}

void TElectrodeGrid::SetClean() {
    Edits->Flush();
    Edits->Stack()->setClean();
}

bool TElectrodeGrid::IsClean() const {
    return Edits->Stack()->isClean();
}

bool TElectrodeGrid::SingleCellSelected() const {
    return GridView->SingleCellSelected();
}

void TElectrodeGrid::MakeCurrent(int32_t col, int32_t row) {
    GridView->MakeCurrent(col, row);
}

void TElectrodeGrid::ShowMessage(const QString& text) {
    TMessageBox::Show(Window, text);
}

void TElectrodeGrid::CorrectionFollows() {
    Edits->AmendLastStep();
}

// A press may begin a range selection: it closes the cell editor and no key opens one.
void TElectrodeGrid::MouseDown() {
    GridView->CommitEditor();
    GridView->SetEditing(false);
}

void TElectrodeGrid::MouseMove() {
    GridView->SetEditing(false);
}

// A click on one cell edits it.
void TElectrodeGrid::Click() {
    if (!GridView->SingleCellSelected()) {
        return;
    }
    GridView->SetEditing(true);
    GridView->OpenEditor();
}

void TElectrodeGrid::GetEditText(int col, int row, QString& text) {
    Editor->GetEditText(col, row, text);
}

void TElectrodeGrid::KeyUp(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Editor->CheckLastEdited();
    }
}

// A range of cells released: the grid function on it, begun where the press was.
void TElectrodeGrid::MouseUp() {
    if (!GridView->SingleCellSelected()) {
        FunctionOnRange(GridView->CurrentCell());
    }
}

void TElectrodeGrid::RunFunctionOnSelection() {
    GridView->CommitEditor();
    GridView->SetEditing(false);
    FunctionOnRange(GridView->SelectionStart());
}

// Then the start cell is the one selected, so that what is typed there is checked; its editor opens
// when it holds a number (an empty one would be given the proposed number).
void TElectrodeGrid::FunctionOnRange(QPoint start) {
    // A duplicate reported sends the operator back to its cell instead.
    if (Editor->CheckLastEdited()) {
        RunGridFunction(start);
        // Editing is off: this selects the cell and opens nothing.
        GridView->MakeCurrent(start.x(), start.y());
    }
    GridView->SetEditing(true);
    const QPoint current = GridView->CurrentCell();
    if (GridModel->CellNumber(current.x(), current.y()) != 0) {
        GridView->OpenEditor();
    }
}

void TElectrodeGrid::RunGridFunction(QPoint start) {
    const QRect range = GridView->SelectionBounds();
    TIncGridFrm dialog(Window);
    dialog.PresetForSelection(range.width(), range.height());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (dialog.Function() == TGridFunction::Delete) {
        Editor->DeleteRange(range);
    } else {
        Editor->FillRange(range, start, dialog.IncrementIn(), dialog.Step());
    }
}

void TElectrodeGrid::RowMoved(int fromIndex, int toIndex) {
    Editor->RowMoved(fromIndex, toIndex);
}

void TElectrodeGrid::ColumnMoved(int fromIndex, int toIndex) {
    Editor->ColumnMoved(fromIndex, toIndex);
}

#include "ui/Main.h"

#include "ui/ElectrodeGridEditor.h"
#include "ui/ElectrodeGridModel.h"
#include "ui/ElectrodeGridView.h"
#include "ui/GuardedHandler.h"
#include "ui/Incgrid.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int32_t LastGridNumber = 2000;

} // namespace

void TMainFrm::ConnectGridHandlers() {
    ConnectHandler(StringGrid, &TElectrodeGridView::MouseDown, this, &TMainFrm::StringGridMouseDown);
    ConnectHandler(StringGrid, &TElectrodeGridView::MouseMove, this, &TMainFrm::StringGridMouseMove);
    ConnectHandler(StringGrid, &TElectrodeGridView::MouseUp, this, &TMainFrm::StringGridMouseUp);
    ConnectHandler(StringGrid, &TElectrodeGridView::Click, this, &TMainFrm::StringGridClick);
    ConnectHandler(StringGrid, &TElectrodeGridView::GetEditText, this, &TMainFrm::StringGridGetEditText);
    ConnectHandler(StringGrid, &TElectrodeGridView::KeyUp, this, &TMainFrm::StringGridKeyUp);
    ConnectHandler(StringGrid, &TElectrodeGridView::RowMoved, this, &TMainFrm::StringGridRowMoved);
    ConnectHandler(StringGrid, &TElectrodeGridView::ColumnMoved, this, &TMainFrm::StringGridColumnMoved);
}

void TMainFrm::BuildStringGrid() {
    GridModel->Build(*Document, BoreholeEnabled());
    GridBuilt = true;
}

// A press may begin a range selection: it closes the cell editor and no key opens one.
void TMainFrm::StringGridMouseDown() {
    StringGrid->CommitEditor();
    StringGrid->SetEditing(false);
}

void TMainFrm::StringGridMouseMove() {
    StringGrid->SetEditing(false);
}

// A click on one cell edits it; the count shown includes the cell being edited.
void TMainFrm::StringGridClick() {
    if (!StringGrid->SingleCellSelected()) {
        return;
    }
    StringGrid->SetEditing(true);
    StringGrid->OpenEditor();
    GridEditor->NodeCounter = GridEditor->CountNumbersInUse();
    NbNodesLblx->setText(QString::number(GridEditor->NodeCounter + 1));
}

void TMainFrm::StringGridGetEditText(int col, int row, QString& text) {
    GridEditor->GetEditText(col, row, text);
}

void TMainFrm::StringGridKeyUp(int key, Qt::KeyboardModifiers /*shift*/) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        GridEditor->CheckLastEdited();
    }
}

// A range of cells released: the grid function on it, once the cell edited last is settled. Then
// the cell where the range began is the one selected, so that what is typed there is checked; its
// editor opens when it holds a number (an empty one would be given the proposed number).
void TMainFrm::StringGridMouseUp() {
    if (StringGrid->SingleCellSelected()) {
        return;
    }
    const QPoint start = StringGrid->CurrentCell();
    // A duplicate reported sends the operator back to its cell instead.
    if (GridEditor->CheckLastEdited()) {
        RunGridFunction(start);
        // The mouse press turned the editing option off: this selects the cell and opens nothing.
        StringGrid->MakeCurrent(start.x(), start.y());
    }
    StringGrid->SetEditing(true);
    const QPoint current = StringGrid->CurrentCell();
    if (!GridModel->Cell(current.x(), current.y()).isEmpty()) {
        StringGrid->OpenEditor();
    }
    GridEditor->NodeCounter = std::max(GridEditor->NodeCounter, 0);
    NbNodesLblx->setText(QString::number(GridEditor->NodeCounter));
}

void TMainFrm::RunGridFunction(QPoint start) {
    const QRect range = StringGrid->SelectionBounds();
    TIncGridFrm dialog(this);
    dialog.PresetForSelection(range.width(), range.height());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (dialog.Function() == TGridFunction::Delete) {
        GridEditor->DeleteRange(range);
    } else {
        GridEditor->FillRange(range, start, dialog.IncrementIn(), dialog.Step());
    }
}

void TMainFrm::StringGridRowMoved(int fromIndex, int toIndex) {
    GridEditor->RowMoved(fromIndex, toIndex);
}

void TMainFrm::StringGridColumnMoved(int fromIndex, int toIndex) {
    GridEditor->ColumnMoved(fromIndex, toIndex);
}

bool TMainFrm::GridToElectrodes() {
    // Before its first build after a file was read the grid holds no electrodes of the document.
    if (!GridBuilt) {
        return true;
    }
    StringGrid->CommitEditor();
    if (!GridEditor->CheckLastEdited() || !GridEditor->CheckEachNumberOnce()) {
        QCoreApplication::processEvents();
        return false;
    }
    TCable& cable = *Document;
    // Each cell goes where the grid placed it when it was built: the document's grid fields may have
    // been inferred again since, and the electrodes move only when the operator moves them. The rows
    // hold Y or Z as the grid was built; in steps 2 to 4 that is the confirmed survey type.
    const bool borehole = GridModel->Borehole();
    int32_t count = 0;
    for (int32_t col = 1; col < GridModel->ColCount(); ++col) {
        const auto x = static_cast<float>(GridModel->ColumnX(col));
        for (int32_t row = 1; row < GridModel->RowCount(); ++row) {
            const int32_t number = GridModel->CellNumber(col, row);
            if (number < 1 || number > LastGridNumber) {
                continue;
            }
            TElectrode& electrode = cable.Electrodes[static_cast<size_t>(number)];
            electrode.Number = number;
            electrode.X = x;
            (borehole ? electrode.Z : electrode.Y) = static_cast<float>(GridModel->RowYZ(row));
            ++count;
        }
    }
    cable.NbNodes = count;
    NbNodesLblx->setText(QString::number(count));
    return true;
}

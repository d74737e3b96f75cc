#include "ui/Main.h"

#include "ui/ElectrodeGridEditor.h"
#include "ui/ElectrodeGridModel.h"
#include "ui/ElectrodeGridView.h"
#include "ui/Incgrid.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int32_t LastGridNumber = 2000;

} // namespace

void TMainFrm::ConnectGridHandlers() {
    connect(StringGrid, &TElectrodeGridView::MouseDown, this, &TMainFrm::StringGridMouseDown);
    connect(StringGrid, &TElectrodeGridView::MouseMove, this, &TMainFrm::StringGridMouseMove);
    connect(StringGrid, &TElectrodeGridView::MouseUp, this, &TMainFrm::StringGridMouseUp);
    connect(StringGrid, &TElectrodeGridView::Click, this, &TMainFrm::StringGridClick);
    connect(StringGrid, &TElectrodeGridView::GetEditText, this, &TMainFrm::StringGridGetEditText);
    connect(StringGrid, &TElectrodeGridView::KeyUp, this, &TMainFrm::StringGridKeyUp);
    connect(StringGrid, &TElectrodeGridView::RowMoved, this, &TMainFrm::StringGridRowMoved);
    connect(StringGrid, &TElectrodeGridView::ColumnMoved, this, &TMainFrm::StringGridColumnMoved);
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
        GridEditor->CheckOnEnter();
    }
}

// A range of cells released: the grid function on it.
void TMainFrm::StringGridMouseUp() {
    if (StringGrid->SingleCellSelected()) {
        return;
    }
    RunGridFunction();
    StringGrid->SetEditing(true);
    StringGrid->OpenEditor();
    GridEditor->NodeCounter = std::max(GridEditor->NodeCounter, 0);
    NbNodesLblx->setText(QString::number(GridEditor->NodeCounter));
}

void TMainFrm::RunGridFunction() {
    const QPoint start = StringGrid->CurrentCell();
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
    if (!GridEditor->CheckBeforeCommit()) {
        QCoreApplication::processEvents();
        return false;
    }
    TCable& cable = *Document;
    // The rows hold Y or Z as the grid was built; in steps 2 to 4 that is the confirmed survey type.
    const bool borehole = GridModel->Borehole();
    int32_t count = 0;
    for (int32_t col = 1; col < GridModel->ColCount(); ++col) {
        const auto x = static_cast<float>(NodeCoordinate(col - 1, cable.XGridSpacing, cable.XGridOffset));
        for (int32_t row = 1; row < GridModel->RowCount(); ++row) {
            const int32_t number = GridModel->CellNumber(col, row);
            if (number < 1 || number > LastGridNumber) {
                continue;
            }
            const auto second =
                static_cast<float>(NodeCoordinate(row - 1, cable.YZGridSpacing, cable.YZGridOffset));
            TElectrode& electrode = cable.Electrodes[static_cast<size_t>(number)];
            electrode.Number = number;
            electrode.X = x;
            (borehole ? electrode.Z : electrode.Y) = second;
            ++count;
        }
    }
    cable.NbNodes = count;
    NbNodesLblx->setText(QString::number(count));
    return true;
}

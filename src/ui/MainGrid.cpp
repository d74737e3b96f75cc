/*
 * Passes the mouse, key, edit and move signals of StringGrid on to ElectrodeGrid, so the window
 * itself holds no editing logic. ConnectGridHandlers ties each signal to a one-line handler, and
 * arguments go through unchanged except the key modifiers, which are dropped. GridToElectrodes
 * works the other way, giving the window's other methods the result of a commit.
 */
#include "ui/Main.h"

#include "ui/ElectrodeGrid.h"
#include "ui/ElectrodeGridView.h"
#include "ui/GuardedHandler.h"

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

void TMainFrm::StringGridMouseDown() {
    ElectrodeGrid->MouseDown();
}

void TMainFrm::StringGridMouseMove() {
    ElectrodeGrid->MouseMove();
}

void TMainFrm::StringGridClick() {
    ElectrodeGrid->Click();
}

// The text is passed on by reference, so whatever ElectrodeGrid writes into it reaches the caller.
void TMainFrm::StringGridGetEditText(int col, int row, QString& text) {
    ElectrodeGrid->GetEditText(col, row, text);
}

void TMainFrm::StringGridKeyUp(int key, Qt::KeyboardModifiers /*shift*/) {
    ElectrodeGrid->KeyUp(key);
}

void TMainFrm::StringGridMouseUp() {
    ElectrodeGrid->MouseUp();
}

void TMainFrm::StringGridRowMoved(int fromIndex, int toIndex) {
    ElectrodeGrid->RowMoved(fromIndex, toIndex);
}

void TMainFrm::StringGridColumnMoved(int fromIndex, int toIndex) {
    ElectrodeGrid->ColumnMoved(fromIndex, toIndex);
}

// In step 3 only, where the grid is edited.
void TMainFrm::GridFunction1Click() {
    // isVisible is also false when a parent panel is hidden, so hiding the step is enough to block
    // the command.
    if (StringGrid->isVisible() && StringGrid->isEnabled()) {
        ElectrodeGrid->RunFunctionOnSelection();
    }
}

// On false, SaveAs and CommitGrid stop before they flush the grid, and SaveAs writes no file.
bool TMainFrm::GridToElectrodes() {
    return ElectrodeGrid->Commit();
}

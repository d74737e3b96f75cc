#include "ui/Main.h"

#include "ui/ElectrodeGridEditor.h"
#include "ui/ElectrodeGridModel.h"
#include "ui/ElectrodeGridView.h"
#include "ui/GridHistory.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

void TMainFrm::BuildEditMenu() {
    GridHistory = new TGridHistory(*GridModel, *Document, this);
    Edit1 = new QMenu("Edit", this);
    Edit1->setObjectName("Edit1");
    menuBar()->insertMenu(Voir1->menuAction(), Edit1);
    Undo1 = Edit1->addAction("Undo");
    Undo1->setObjectName("Undo1");
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = Edit1->addAction("Redo");
    Redo1->setObjectName("Redo1");
    Redo1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    const QUndoStack* stack = GridHistory->Stack();
    Undo1->setEnabled(false);
    Redo1->setEnabled(false);
    connect(stack, &QUndoStack::canUndoChanged, Undo1, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, Redo1, &QAction::setEnabled);
    connect(Undo1, &QAction::triggered, this, [this] { ReplayGridEdit(true); });
    connect(Redo1, &QAction::triggered, this, [this] { ReplayGridEdit(false); });
    connect(GridHistory, &TGridHistory::Recorded, this, [this] { SetUnsavedWork(true); });
}

// Only in step 3, where the grid is edited, and only with a step to take back (or do again). A cell
// editor open is closed without its text, and the grid editor starts afresh from the cells: no cell
// counts as edited last.
void TMainFrm::ReplayGridEdit(bool back) {
    GridHistory->Flush();
    const QUndoStack* stack = GridHistory->Stack();
    if (!StringGrid->isVisible() || !StringGrid->isEnabled() ||
        !(back ? stack->canUndo() : stack->canRedo())) {
        return;
    }
    StringGrid->DiscardEditor();
    if (back) {
        GridHistory->Undo();
    } else {
        GridHistory->Redo();
    }
    GridEditor->LastEditCol = 0;
    GridEditor->LastEditRow = 0;
    GridEditor->EditCheckBusy = 0;
    GridEditor->NodeCounter = GridEditor->CountNumbersInUse();
    SetUnsavedWork(true);
}

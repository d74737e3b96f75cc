/*
 * Builds the Edit menu and runs undo and redo on the electrode grid. The undo stack's signals
 * switch the two actions on and off, and both actions end in ReplayGridEdit, which moves the grid
 * one step and sets the unsaved-work mark from the state of the history.
 */
#include "ui/Main.h"

#include "ui/ElectrodeGrid.h"
#include "ui/GridHistory.h"
#include "ui/GuardedHandler.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

void TMainFrm::BuildEditMenu() {
    Edit1 = new QMenu("&Edit", this);
    Edit1->setObjectName("Edit1");
    // Voir1 and ElectrodeGrid must exist by now: the menu goes in before the first, and the stack
    // comes from the second.
    menuBar()->insertMenu(Voir1->menuAction(), Edit1);
    Undo1 = Edit1->addAction("&Undo");
    Undo1->setObjectName("Undo1");
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = Edit1->addAction("&Redo");
    Redo1->setObjectName("Redo1");
    Redo1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    Edit1->addSeparator()->setObjectName("N4");
    GridFunction1 = Edit1->addAction("&Grid function...");
    GridFunction1->setObjectName("GridFunction1");
    GridFunction1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    const QUndoStack* stack = ElectrodeGrid->History().Stack();
    // The stack signals changes only, so the starting state is set by hand.
    Undo1->setEnabled(false);
    Redo1->setEnabled(false);
    connect(stack, &QUndoStack::canUndoChanged, Undo1, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, Redo1, &QAction::setEnabled);
    ConnectHandler(Undo1, &QAction::triggered, this, &TMainFrm::Undo1Click);
    ConnectHandler(Redo1, &QAction::triggered, this, &TMainFrm::Redo1Click);
    ConnectHandler(GridFunction1, &QAction::triggered, this, &TMainFrm::GridFunction1Click);
    ConnectGuarded(ElectrodeGrid, &TElectrodeGrid::Edited, this, [this] { SetUnsavedWork(true); });
}

void TMainFrm::Undo1Click() {
    ReplayGridEdit(true);
}

void TMainFrm::Redo1Click() {
    ReplayGridEdit(false);
}

// A step taken back to the state last saved leaves no unsaved work.
void TMainFrm::ReplayGridEdit(bool back) {
    // When Replay returns false the mark stays as it was.
    if (ElectrodeGrid->Replay(back)) {
        SetUnsavedWork(!ElectrodeGrid->IsClean());
    }
}

#pragma once

#include "plan/SequencePlan.h"

#include <QString>

#include <cstdint>

class QWidget;

// What the survey document asks of the window that shows it: the set-up steps, the electrode grid,
// the planning controls and the status bar.
class TDocumentSite {
  public:
    virtual ~TDocumentSite() = default;

    // The window that parents the document's dialogs and carries its title.
    virtual QWidget* DocumentWindow() = 0;
    // Leaves the current step for step 1 through the Previous steps; nothing in step 1.
    virtual void ReturnToFirstStep() = 0;
    // Whether the array panel of step 4 is shown, where a sequence is computed.
    virtual bool AtArrayStep() const = 0;
    // The electrode table was replaced: the grid is built from it again, its undo history forgotten,
    // the count shown and the grid fields and origin of step 1 show the document's.
    virtual void ShowReplacedElectrodes() = 0;
    // Commits the electrode grid into the table; false when a number is refused.
    virtual bool CommitGrid() = 0;
    // Closes the grid's undo step of the edits heard so far, so that they count as unsaved work.
    virtual void CloseGridEditStep() = 0;
    // The grid's undo history now matches the saved document: stepping back to here is no unsaved work.
    virtual void MarkGridSaved() = 0;
    // Stores what is typed into the planning boxes but not yet taken (the focus still in the box, or
    // gone to a menu).
    virtual void StorePlanningEdits() = 0;
    // Selects a surface survey in step 1.
    virtual void SelectSurfaceSurvey() = 0;
    // The survey type, the optimiser and the time per injection as the window shows them.
    virtual TPlanOptions CurrentPlanOptions() = 0;
    // Plans the sequence (generated, or the table as it stands), optimises it and shows its figures.
    virtual void PlanAndShow(bool generate) = 0;
    // A sequence was planned into the table, or the table emptied.
    virtual void ShowSequencePlanned(bool planned) = 0;
    // Tells in the status bar what just happened.
    virtual void Tell(const QString& text) = 0;
    // The budget in injections of the design chosen in the array list: 0 when the arrays generate
    // the sequence, -1 when the typed budget is refused.
    virtual int32_t CurrentDesignBudget() = 0;
    // Designs the line again within the budget shown, its order kept; false when the design is
    // refused (the operator is told why).
    virtual bool DesignAgain(const TPlanOptions& options) = 0;
};

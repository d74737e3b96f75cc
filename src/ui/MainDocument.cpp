// What the survey document asks of the main window.
#include "ui/Main.h"

#include "ui/ElectrodeGrid.h"
#include "ui/QualityControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

QWidget* TMainFrm::DocumentWindow() {
    return this;
}

// The Previous steps each set their own state, so they run from any step; step 1 has none to run.
void TMainFrm::ReturnToFirstStep() {
    if (Next1Btn->isEnabled()) {
        return;
    }
    Previous4BtnClick();
    Previous3BtnClick();
    Previous2BtnClick();
}

bool TMainFrm::AtArrayStep() const {
    return !QuadripolePanel1->isHidden();
}

// The grid of step 3 is built from the new electrodes on the way through the steps.
void TMainFrm::ShowReplacedElectrodes() {
    ElectrodeGrid->DocumentReplaced();
    ShowGridFields();
}

void TMainFrm::SelectSurfaceSurvey() {
    SurfaceRb->setChecked(true);
    TypeOfMeasurementClick();
}

bool TMainFrm::CommitGrid() {
    if (!GridToElectrodes()) {
        return false;
    }
    ElectrodeGrid->Flush();
    return true;
}

void TMainFrm::CloseGridEditStep() {
    ElectrodeGrid->Flush();
}

void TMainFrm::MarkGridSaved() {
    ElectrodeGrid->SetClean();
}

// The planning boxes are shown only at the array step; there a text typed but not taken yet (the
// focus still in the box, or gone to a menu, which runs no exit handler) is taken as if the focus
// had left the box.
void TMainFrm::StorePlanningEdits() {
    if (!AtArrayStep()) {
        return;
    }
    if (ChannelEdn->text() != QString::number(Document->NbChannel)) {
        ChannelEdnExit();
    }
    InjectionTimeEdnExit();
    QualityControls->KeepSeparations(*Document);
}

TPlanOptions TMainFrm::CurrentPlanOptions() {
    return PlanOptions();
}

void TMainFrm::PlanAndShow(bool generate) {
    PlanAndShowFigures(generate);
}

void TMainFrm::ShowSequencePlanned(bool planned) {
    PictureBtn->setEnabled(planned && Document->NbNodes != 0);
}

void TMainFrm::Tell(const QString& text) {
    Say(text);
}

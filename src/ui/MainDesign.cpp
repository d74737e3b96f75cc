// The array list's entry that designs the measurements of a line for resolution.
#include "ui/Main.h"

#include "ui/DesignControls.h"
#include "ui/DesignRun.h"
#include "ui/SurveyDocument.h"
#include "ui/platform/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

bool TMainFrm::DesignChosen() const {
    return !BoreholeRb->isChecked() && Document->ArrayType == DesignedArrayItem();
}

// A design has no spacings or levels: the budget takes their place.
void TMainFrm::ShowDesignChoice() {
    const bool designed = DesignChosen();
    DesignControls->ShowBudgetFor(BoreholeRb->isChecked(), Document->ArrayType);
    FirstSpacingGb->setVisible(!designed);
    // No optimiser reorders a design's chains.
    OptimisationLbl->setEnabled(!designed);
    OptimiserCB->setEnabled(!designed);
    if (designed) {
        SecondSpacingGb->hide();
        ThirdSpacingGb->hide();
    }
}

bool TMainFrm::DesignLine(const TPlanOptions& options) {
    const TDesignBudget budget = DesignControls->Budget(options.InjectionTime);
    QString problem = budget.Problem.isEmpty() ? DesignControls->Model().Problem : budget.Problem;
    if (problem.isEmpty()) {
        TDesignOptions design = options.Design;
        design.Injections = budget.Injections;
        const TDesignRun run = RunDesign(
            this, *Document, design,
            PolarisationWindowInjections(options.Quality.PolarisationWindow, options.InjectionTime));
        if (run.Stopped) {
            Say(QStringLiteral("Design stopped: the quadripole table is left as it was."));
            return false;
        }
        problem = run.Problem;
    }
    if (!problem.isEmpty()) {
        TMessageBox::Show(this, QStringLiteral("The survey cannot be designed for resolution.\n") + problem,
                          QMessageBox::Warning);
        return false;
    }
    return true;
}

// A design's chains are its injections: no optimiser joins or splits them, so the design, its injections
// ordered against polarisation, is what the statistics give as optimised.
TPlanResult TMainFrm::PlanDesign(TPlanOptions options) {
    TPlanResult result = PlanDesigned(*Document, options);
    TSequenceStatistics& figures = result.Statistics;
    figures.OptimizedQuadCount = figures.OriginalQuadCount;
    figures.OptimizedInjections = figures.OriginalInjections;
    figures.OptimizedChannelsUsed = figures.OriginalChannelsUsed;
    result.OptimizedAcquisitionTime = result.OriginalAcquisitionTime;
    result.Quality.Optimized = result.Quality.Original;
    result.Quality.OptimizedHazards = result.Quality.OriginalHazards;
    return result;
}

// The noise model, K limit and polarisation choice of the design; those of a refused model stay off.
TDesignOptions TMainFrm::DesignModel() const {
    const TDesignModel model = DesignControls->Model();
    return model.Problem.isEmpty() ? model.Options : TDesignOptions{};
}

int32_t TMainFrm::DesignBudget(double injectionTime) const {
    if (!DesignChosen()) {
        return 0;
    }
    const TDesignBudget budget = DesignControls->Budget(injectionTime);
    return budget.Problem.isEmpty() ? budget.Injections : -1;
}

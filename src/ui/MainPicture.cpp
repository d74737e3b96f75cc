/*
 * Opens the picture window on the survey's views and waits until it is closed, or does nothing
 * when no sequence is ready to show.
 */
#include "ui/Main.h"

#include "plan/OptimiserName.h"
#include "ui/Picture.h"
#include "ui/SurveyDocument.h"

#include <QRadioButton>

#include <memory>

void TMainFrm::PictureBtnClick() {
    if (!SurveyDocument->SequenceReady(TSurveyDocument::TUse::Show)) {
        return;
    }
    // Surveyed electrodes are drawn where they stand, along the profile of a line.
    const bool borehole = BoreholeRb->isChecked();
    const TSurveyViews views = SurveyDocument->Views(borehole);
    TPictureFrm picture(views, borehole, this);
    // Reading the options first completes an injection time still being typed, which may beep and
    // restore the kept one.
    const TPlanOptions options = PlanOptions();
    picture.SetExportContext(options.Optimise ? QString::fromUtf8(OptimiserName(options.Optimiser))
                                              : QString(),
                             LastDirectory, SurveyDocument->FileName());
    picture.exec();
}

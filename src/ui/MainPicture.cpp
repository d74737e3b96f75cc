#include "ui/Main.h"

#include "plan/OptimiserName.h"
#include "ui/Picture.h"
#include "ui/SurveyDocument.h"

#include <QRadioButton>

void TMainFrm::PictureBtnClick() {
    if (!SurveyDocument->SequenceReady(TSurveyDocument::TUse::Show)) {
        return;
    }
    TPictureFrm picture(*Document, BoreholeRb->isChecked(), this);
    const TPlanOptions options = PlanOptions();
    picture.SetExportContext(
        options.Optimise ? QString::fromUtf8(OptimiserName(options.Optimiser)) : QString(), LastDirectory);
    picture.exec();
}

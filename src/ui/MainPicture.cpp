#include "ui/Main.h"

#include "ui/Picture.h"
#include "ui/SurveyDocument.h"

#include <QRadioButton>

void TMainFrm::PictureBtnClick() {
    if (!SurveyDocument->SequenceReady(TSurveyDocument::TUse::Show)) {
        return;
    }
    TPictureFrm picture(*Document, BoreholeRb->isChecked(), this);
    picture.exec();
}

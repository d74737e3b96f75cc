#include "ui/Main.h"

#include "ui/SurveyDocument.h"

void TMainFrm::SetUnsavedWork(bool unsaved) {
    SurveyDocument->SetUnsaved(unsaved);
}

bool TMainFrm::MayDiscardWork() {
    return SurveyDocument->MayDiscardWork();
}

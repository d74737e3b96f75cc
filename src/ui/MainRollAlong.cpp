#include "ui/Main.h"

#include "ui/RollAlongControls.h"
#include "ui/SurveyDocument.h"
#include "ui/platform/MessageBox.h"

#include <QRadioButton>

// Roll-along plans a surface line; the dialog works on the document's electrodes and array choices.
void TMainFrm::RollAlongBtnClick() {
    const TPlanOptions options = SurveyDocument->PlanOptions();
    if (options.Borehole) {
        TMessageBox::Show(this, "Roll-along plans a surface line: choose a surface survey in step 1.");
        return;
    }
    TRollAlongFrm rollAlong(*Document, options, SurveyDocument->LastDirectory, this);
    rollAlong.exec();
    SurveyDocument->LastDirectory = rollAlong.Folder();
}

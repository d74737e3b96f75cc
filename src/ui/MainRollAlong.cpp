#include "ui/Main.h"

#include "ui/RollAlongControls.h"
#include "ui/SurveyDocument.h"
#include "ui/platform/MessageBox.h"

#include <QRadioButton>

// Roll-along plans a surface line; the dialog works on the document's electrodes and array choices.
void TMainFrm::RollAlongBtnClick() {
    const TPlanOptions chosen = SurveyDocument->PlanOptions();
    if (chosen.Borehole) {
        TMessageBox::Show(this, "Roll-along plans a surface line: choose a surface survey in step 1.");
        return;
    }
    if (Document->YZGridSize > 1) {
        TMessageBox::Show(this,
                          QStringLiteral("Roll-along lays the cable along one line, and this survey has "
                                         "%1 rows: plan each row as a line of its own.")
                              .arg(Document->YZGridSize));
        return;
    }
    // Each roll is optimised as the command line's --cable and --roll do: the optimiser and the time
    // per injection chosen, without reciprocals.
    TPlanOptions options;
    options.Optimise = chosen.Optimise;
    options.Optimiser = chosen.Optimiser;
    options.InjectionTime = chosen.InjectionTime;
    TRollAlongFrm rollAlong(*Document, options, SurveyDocument->LastDirectory, this);
    rollAlong.exec();
    SurveyDocument->LastDirectory = rollAlong.Folder();
}

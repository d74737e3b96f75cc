#pragma once

#include "model/Sequence.h"
#include "plan/RollAlong.h"
#include "plan/SequencePlan.h"

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// Roll-along for a line longer than the instrument's cable: the cable's electrodes and the roll typed,
// Compute plans the rolls of the array panel's choices (each roll generated over its cable and
// optimised on its own) and shows their summary; Save writes one sequence file per roll
// ("name-roll01.txt", ...), in the cable's own electrode numbers, all of them or none.
class TRollAlongFrm : public QDialog {
    Q_OBJECT
  public:
    // `line` holds the line's electrodes and the array panel's choices; `folder` is where Save starts.
    TRollAlongFrm(const TSequence& line, const TPlanOptions& options, const QString& folder,
                  QWidget* parent = nullptr);
    ~TRollAlongFrm() override;

    // The folder of the last files saved (the folder given while none is).
    const QString& Folder() const { return SaveFolder; }

  private:
    void ComputeRollsBtnClick();
    void SaveRollsBtnClick();
    TRollAlongOptions Rolls() const;
    // The plan's summary, with the files written and the older roll files left beside them.
    std::string Summary(const std::vector<std::string>& files, const std::string& older) const;

    const TSequence& Line;
    TPlanOptions Options;
    QString SaveFolder;
    TRollAlongPlan Plan;
    // What the plan was made with, for the summary.
    TRollAlongOptions Planned;
    QSpinBox* CableEdn;
    QSpinBox* RollEdn;
    QPushButton* ComputeRollsBtn;
    QPushButton* SaveRollsBtn;
    QPlainTextEdit* RollSummaryTxt;
};

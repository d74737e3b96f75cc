#pragma once

#include "model/Sequence.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;

// The snap tolerance of File > Import electrodes: how far an electrode may stand from its node, as a
// fraction of the spacing, before the grid fitted to the positions leaves it out. It shows what the
// fit gives at the tolerance typed.
class TSnapToleranceFrm : public QDialog {
    Q_OBJECT
  public:
    // `positions` holds the electrodes imported, with the grid fields reset.
    TSnapToleranceFrm(const TSequence& positions, QWidget* parent = nullptr);

    double Tolerance() const;
    void SetTolerance(double tolerance);

  private:
    void SnapToleranceEdnChange();

    const TSequence& Positions;
    QDoubleSpinBox* SnapToleranceEdn;
    QLabel* FittedGridLbl;
};

// For surface positions that need a fitted grid, asks the tolerance (the default shown first);
// positions on a grid keep `tolerance` as it is. False when the operator cancels.
bool AskSnapTolerance(QWidget* parent, const TSequence& positions, double& tolerance);

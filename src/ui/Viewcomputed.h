#pragma once

#include <QDialog>

struct TSequenceStatistics;
class QGroupBox;
class QLabel;
class QPushButton;

// The statistics dialog "Computed": the figures of the generated sequence and of the optimised one.
// OK asks the caller to save the sequence.
class TViewComputedFRm : public QDialog {
    Q_OBJECT
  public:
    explicit TViewComputedFRm(QWidget* parent = nullptr);

    // Shows the seven figures; the gain stays empty when there is none.
    void SetStatistics(const TSequenceStatistics& statistics);

  private:
    QGroupBox* MakeOriginalGroup();
    QGroupBox* MakeOptimizedGroup();

    QLabel* OriginalQuadMaxLblx;
    QLabel* OriginalInjectionLblx;
    QLabel* NumberOfChannelLblx;
    QLabel* OptimizedQuadMaxLblx;
    QLabel* OptimizedStepCountLblx;
    QLabel* OptimizedChanUsedLblx;
    QLabel* OptimizedQuadByStepRatioLblx;
    QPushButton* OkBtn;
    QPushButton* BitBtn1;
};

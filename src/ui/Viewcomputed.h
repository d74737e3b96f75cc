#pragma once

#include <QDialog>

#include <cstdint>

struct TPlanResult;
struct TSequence;
struct TSequenceStatistics;
class QGroupBox;
class QLabel;
class QPushButton;

// The notice of a sequence the table's capacity cut, as a sentence; empty when nothing was cut.
QString CutSequenceSentence(const TPlanResult& result);

// The statistics dialog "Computed": the figures of the generated sequence and of the optimised one,
// and under them the estimated acquisition time of both and the lower bound of the injections, and a
// warning when the table's capacity cut the sequence.
// OK asks the caller to save the sequence.
class TViewComputedFRm : public QDialog {
    Q_OBJECT
  public:
    explicit TViewComputedFRm(QWidget* parent = nullptr);

    // Shows the seven figures; the gain stays empty when there is none.
    void SetStatistics(const TSequenceStatistics& statistics);
    // Shows the seven figures, the acquisition times, the lower bound and the data-quality figures;
    // with reciprocals, the normal and reciprocal quadripoles, injections and times of both stages.
    void SetPlanResult(const TPlanResult& result, double secondsPerInjection);
    // A designed sequence: no optimiser ran, so there is no gain; the injections the design used of
    // its budget take its place.
    void ShowDesignBudget(int32_t injections, int32_t budget);
    // Measures the average relative model resolution of the sequence in the background and shows it
    // when it comes; the group stays hidden for a survey the measure does not cover.
    void ShowResolution(const TSequence& sequence, bool borehole);

  private:
    QGroupBox* MakeOriginalGroup();
    QGroupBox* MakeOptimizedGroup();
    QGroupBox* MakeAcquisitionTimeGroup();
    QLabel* MakeCutSequenceText();
    QGroupBox* MakeQualityGroup();
    void SetQualityFigures(const TPlanResult& result);
    QGroupBox* MakeReciprocalSplitGroup();
    void SetReciprocalSplit(const TPlanResult& result, double secondsPerInjection);
    QGroupBox* MakeResolutionGroup();

    QLabel* OriginalQuadMaxLblx;
    QLabel* OriginalInjectionLblx;
    QLabel* NumberOfChannelLblx;
    QLabel* OptimizedQuadMaxLblx;
    QLabel* OptimizedStepCountLblx;
    QLabel* OptimizedChanUsedLblx;
    QLabel* OptimizedQuadByStepRatioLblx;
    QLabel* DesignBudgetLblx;
    QLabel* OriginalAcquisitionTimeLblx;
    QLabel* OptimizedAcquisitionTimeLblx;
    QLabel* InjectionsLowerBoundLblx;
    QLabel* CutSequenceLbl;
    // The polarisation window, the hazards of both stages and the reciprocals.
    QLabel* PolarisationWindowLblx;
    QLabel* OriginalHazardsLblx;
    QLabel* OptimizedHazardsLblx;
    QLabel* ReciprocalsLblx;
    // Normal / reciprocal of both stages: quadripoles, injections, acquisition times.
    QGroupBox* ReciprocalSplitGb;
    QLabel* OriginalSplitQuadLblx;
    QLabel* OptimizedSplitQuadLblx;
    QLabel* OriginalSplitInjectionLblx;
    QLabel* OptimizedSplitInjectionLblx;
    QLabel* OriginalSplitTimeLblx;
    QLabel* OptimizedSplitTimeLblx;
    // The average relative model resolution of a line.
    QGroupBox* ResolutionGb;
    QLabel* ArmrLblx;
    QPushButton* OkBtn;
    QPushButton* BitBtn1;
};

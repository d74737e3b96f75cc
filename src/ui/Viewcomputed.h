#pragma once

#include <QDialog>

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
    // Shows the seven figures, the acquisition times and the lower bound.
    void SetPlanResult(const TPlanResult& result);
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
    QGroupBox* MakeResolutionGroup();

    QLabel* OriginalQuadMaxLblx;
    QLabel* OriginalInjectionLblx;
    QLabel* NumberOfChannelLblx;
    QLabel* OptimizedQuadMaxLblx;
    QLabel* OptimizedStepCountLblx;
    QLabel* OptimizedChanUsedLblx;
    QLabel* OptimizedQuadByStepRatioLblx;
    QLabel* OriginalAcquisitionTimeLblx;
    QLabel* OptimizedAcquisitionTimeLblx;
    QLabel* InjectionsLowerBoundLblx;
    QLabel* CutSequenceLbl;
    // Polarisation hazards of both stages, and the reciprocals with their injections.
    QLabel* OriginalHazardsLblx;
    QLabel* OptimizedHazardsLblx;
    QLabel* ReciprocalsLblx;
    QLabel* ReciprocalInjectionsLblx;
    // The average relative model resolution of a line.
    QGroupBox* ResolutionGb;
    QLabel* ArmrLblx;
    QPushButton* OkBtn;
    QPushButton* BitBtn1;
};

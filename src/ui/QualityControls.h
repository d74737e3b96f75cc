#pragma once

#include "model/Sequence.h"
#include "plan/QualityFigures.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

// The array panel's data-quality controls: the multiple-gradient array's separation factors (shown
// while that array is chosen), the reciprocals, the polarisation window and whether the Classic
// optimiser orders its injections against polarisation.
class TQualityControls : public QObject {
    Q_OBJECT

  public:
    explicit TQualityControls(QObject* parent);

    // The group of the separation factors, and the group of the other choices.
    QGroupBox* SeparationsGroup() const { return GradientSeparationsGb; }
    QGroupBox* QualityGroup() const { return DataQualityGb; }

    // Shows the separations while the multiple-gradient array is the surface array chosen.
    void ShowSeparationsFor(bool borehole, int32_t arrayType);
    // Shows the document's separation factors.
    void ShowSeparations(const TSequence& sequence);
    // Keeps the typed separation factors in the document; a list not accepted brings back the
    // document's, with a beep.
    void KeepSeparations(TSequence& sequence);

    // The polarisation choices shape the optimised order only: disabled while the order is kept.
    void SetOrderOptimised(bool optimised);

    // The choices, the window being typed kept first.
    TQualityOptions Options();
    // The choices as they stand, the window last kept.
    TQualityOptions Chosen() const;
    // Shows the choices (those kept from the last run).
    void Show(const TQualityOptions& options);

  signals:
    // A choice changed: another reciprocal share, a window kept, the avoidance ticked or not.
    void Changed();

  private:
    void PolarisationWindowEdnExit();

    QGroupBox* GradientSeparationsGb;
    QLineEdit* GradientSeparationsEdn;
    QGroupBox* DataQualityGb;
    QComboBox* ReciprocalsCB;
    QLineEdit* PolarisationWindowEdn;
    QCheckBox* AvoidPolarisationChk;
    double PolarisationWindow = DefaultPolarisationWindow;
};

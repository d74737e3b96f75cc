#pragma once

#include "design/DesignOptions.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

// The array list's entry that designs the measurements of a line for resolution, after the last
// surface array of the catalogue.
int32_t DesignedArrayItem();

// The budget of the design in injections, or why the typed budget is refused.
struct TDesignBudget {
    int32_t Injections = 0;
    QString Problem;
};

// The design's noise model, K limit and polarisation choice (its budget left at 0), or why a typed value
// is refused.
struct TDesignModel {
    TDesignOptions Options;
    QString Problem;
};

// The array panel's design controls: the budget of the design, as a number of injections or as
// minutes or seconds of field time, the noise model that weighs its configurations, the largest |K|
// it may use and whether it weighs polarisation hazards while it chooses (shown while the designed
// entry is the surface array chosen).
class TDesignControls : public QObject {
    Q_OBJECT

  public:
    explicit TDesignControls(QObject* parent);

    QGroupBox* BudgetGroup() const { return DesignBudgetGb; }

    // Shows the budget while the designed entry is the surface array chosen.
    void ShowBudgetFor(bool borehole, int32_t arrayType);
    // The typed budget in injections; a field time is divided by the time of one injection.
    TDesignBudget Budget(double injectionTime) const;
    TDesignModel Model() const;

  private:
    QGroupBox* DesignBudgetGb;
    QLineEdit* DesignBudgetEdn;
    QComboBox* DesignBudgetUnitCB;
    QCheckBox* DesignNoiseChk;
    QLineEdit* DesignNoisePercentEdn;
    QLineEdit* DesignNoiseFloorEdn;
    QLineEdit* DesignCurrentEdn;
    QLineEdit* DesignResistivityEdn;
    QLineEdit* DesignKLimitEdn;
    QCheckBox* DesignAvoidPolarisationChk;
};

#pragma once

#include "design/DesignOptions.h"
#include "geometry/NominalGrid.h"
#include "geometry/SurveyedLayout.h"
#include "model/Sequence.h"
#include "plan/AcquisitionTime.h"
#include "plan/QualityFigures.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The multi-channel optimisers: the Classic forward pass, or the one that plans the fewest
// injections.
enum class TOptimiser { Classic, FewestInjections };

// The grid the electrodes stand on and the electrodes placed on it, empty slots left out.
struct TPlanGrid {
    float XGridOffset = 0.0F;
    float YZGridOffset = 0.0F;
    float XGridSpacing = 0.0F;
    float YZGridSpacing = 0.0F;
    int32_t XGridSize = 0;
    int32_t YZGridSize = 0;
    std::vector<TElectrode> Electrodes{};

    friend bool operator==(const TPlanGrid&, const TPlanGrid&) = default;
};

// Everything a plan is computed from, as one value: two plans from equal values are the same plan.
// The document's own fields (the grid, the origin, the array, spacings, separations and channels)
// are copied from it by TakeDocument; the plan itself reads them from the document.
struct TPlanOptions {
    bool Borehole = false;
    TPlanGrid Grid{};
    TOrigin Origin{};
    // Where the electrodes of a grid fitted to surveyed positions stand, and the tolerance of the fit.
    std::optional<TSurveyedLayout> Surveyed{};
    double SnapTolerance = DefaultSnapTolerance;
    // The array of the survey type: a surface ArrayType or a BoreholeArrayType.
    int32_t Array = 0;
    std::array<TSpacing, SpacingCount> Spacings{};
    std::array<uint8_t, GradientSeparationCount> GradientSeparations{};
    int32_t NbChannel = 0;
    bool Optimise = true;
    TOptimiser Optimiser = TOptimiser::Classic;
    // Seconds one injection takes in the field.
    double InjectionTime = DefaultInjectionTime;
    // Reciprocals and polarisation.
    TQualityOptions Quality{};
    // The budget of a line designed for resolution in place of the array.
    TDesignOptions Design{};

    friend bool operator==(const TPlanOptions&, const TPlanOptions&) = default;
};

// Copies the document's fields of the plan (the survey type's array among them) into the options.
void TakeDocument(TPlanOptions& options, const TSequence& sequence);

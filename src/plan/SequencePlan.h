#pragma once

#include "model/Sequence.h"
#include "optimise/Statistics.h"
#include "plan/AcquisitionTime.h"
#include "plan/PlanOptions.h"
#include "plan/QualityFigures.h"

#include <cstdint>

// What the Compute command answers: the figures of both stages, the fewest injections any order
// could need, and the time the original and the optimised sequence take in the field. Without
// optimisation the optimised figures stay at their defaults.
struct TPlanResult {
    TSequenceStatistics Statistics;
    int32_t InjectionsLowerBound = 0;
    double OriginalAcquisitionTime = 0.0;
    double OptimizedAcquisitionTime = 0.0;
    // Quadripoles of the request that did not fit in the table: the sequence was cut when not 0.
    int64_t QuadripolesNotGenerated = 0;
    // Reciprocals and polarisation hazards of both stages.
    TQualityFigures Quality;
};

// The Compute command's work: generates the sequence of the selected array, optimises it with the
// chosen optimiser unless told not to, and answers the figures of both stages.
TPlanResult ComputeSequence(TSequence& sequence, const TPlanOptions& options);

// The same work on a quadripole table already filled (an imported list): nothing is generated, and
// the original figures are those of the table as given.
TPlanResult PlanQuadripoles(TSequence& sequence, const TPlanOptions& options);

// The same for a table designed for resolution, whose chains are its injections: no optimiser joins or
// splits them, but whole injections are first ordered against polarisation, which keeps every
// measurement and so the resolution.
TPlanResult PlanDesigned(TSequence& sequence, TPlanOptions options);

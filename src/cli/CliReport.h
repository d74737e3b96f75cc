#pragma once

#include "model/Sequence.h"
#include "plan/SequencePlan.h"

#include <optional>
#include <string>

// The figures of one run and how it ran; the optimised ones only mean something when it optimised.
struct TRunFigures {
    TPlanResult Plan;
    TPlanOptions Options;
    // The average relative model resolution, for lines the measure covers.
    std::optional<double> Armr;
    // With a design's K limit or noise model, Armr is measured against the configurations within the
    // limit weighed by the noise; this is the same against every configuration, unweighed.
    std::optional<double> ArmrFullSet;
    // Why a design holds fewer injections than its budget, with the two counts; empty otherwise.
    std::string BudgetCut;
    int32_t BudgetRequested = 0;
    int32_t BudgetUsed = 0;
};

// The figures under the captions of the desktop program's statistics dialog, one per line, each stage
// ending with its acquisition time.
std::string FiguresText(const TRunFigures& figures);

// One JSON object: the grid, the original figures, when the table's capacity cut the sequence "truncated"
// (true) and how many quadripoles of the request that left out, the optimised figures (when optimised), with
// their acquisition times in seconds, the channel count after the run, the optimiser (null without
// optimisation) and the lower bound of the injections. Floats are written so that they read back to the same
// float.
// With `points`, the object also lists each quadripole's plotting point (see PointsJson).
std::string FiguresJson(const TSequence& sequence, const TRunFigures& figures, bool points = false,
                        bool borehole = false);

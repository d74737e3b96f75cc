#pragma once

#include "design/SurveyDesign.h"
#include "model/Sequence.h"

#include <atomic>
#include <cstdint>
#include <string>

// The longest line a design is made for: the candidate set, the mesh and the updated matrices grow fast.
inline constexpr int MaxDesignElectrodes = 64;

// What designing a sequence gave: the design, or why the survey cannot be designed.
struct TDesignOutcome {
    std::string Problem;
    TSurveyDesign Design;
    // Why the design holds fewer injections than its budget asked for (the quadripole table is full, or
    // the line offers no new configuration), or an empty text.
    std::string BudgetCut;
};

// Why the survey cannot be designed (not a line of 4 to MaxDesignElectrodes nodes with an electrode on
// every node, a borehole survey), or an empty text.
std::string DesignProblem(const TSequence& sequence, bool borehole);

// Replaces the quadripole table with a design for the sequence's line and channel count within the
// budget of injections, written injection by injection in the order of each chain, so that every
// designed injection is one injection of the table. The table is left as it was when there is a problem
// or when `stop` is set before the design is done. The options bring the noise model, the K limit and
// the choice to weigh polarisation hazards within the window of `window` injections.
TDesignOutcome DesignSequence(TSequence& sequence, int32_t injections, bool borehole,
                              const std::atomic<bool>* stop = nullptr, const TDesignOptions& options = {},
                              int32_t window = 0);

#pragma once

#include "model/Sequence.h"
#include "plan/SequencePlan.h"

#include <memory>

// What a sequence was planned from: the grid and the electrode table, the survey type, the arrays,
// spacings and levels or the design's budget (for a generated sequence), the channel count and the
// optimiser. A sequence
// whose inputs differ from the window's no longer matches it and is computed again before it is
// shown or written.
class TSequenceInputs {
  public:
    // The inputs of the sequence planned just now; `generated` when the arrays made it, not a list
    // read from a file; `designInjections` the budget of a design, 0 for the other arrays.
    TSequenceInputs(const TSequence& sequence, const TPlanOptions& options, bool generated,
                    int32_t designInjections);

    bool Generated() const { return WasGenerated; }
    // Whether the sequence would be planned from other inputs now.
    bool DifferFrom(const TSequence& sequence, const TPlanOptions& options, int32_t designInjections) const;

  private:
    std::unique_ptr<TCable> Cable;
    bool Borehole;
    TOptimiser Optimiser;
    int32_t ArrayType;
    int32_t BoreholeArrayType;
    std::array<TSpacing, SpacingCount> Spacings;
    int32_t NbChannel;
    bool WasGenerated;
    int32_t DesignInjections;
};

#pragma once

#include "model/Sequence.h"
#include "plan/SequencePlan.h"

#include <memory>

// What a sequence was planned from: the grid and the electrode table, the survey type, the arrays,
// spacings and levels (for a generated sequence), the channel count and the optimiser. A sequence
// whose inputs differ from the window's no longer matches it and is computed again before it is
// shown or written.
class TSequenceInputs {
  public:
    // The inputs of the sequence planned just now; `generated` when the arrays made it, not a list
    // read from a file.
    TSequenceInputs(const TSequence& sequence, const TPlanOptions& options, bool generated);

    bool Generated() const { return WasGenerated; }
    // Whether the sequence would be planned from other inputs now.
    bool DifferFrom(const TSequence& sequence, const TPlanOptions& options) const;

  private:
    std::unique_ptr<TCable> Cable;
    bool Borehole;
    TOptimiser Optimiser;
    int32_t ArrayType;
    int32_t BoreholeArrayType;
    std::array<TSpacing, SpacingCount> Spacings;
    int32_t NbChannel;
    bool WasGenerated;
};

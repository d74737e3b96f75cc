#include "ui/SequenceInputs.h"

#include <algorithm>

namespace {

bool SameElectrode(const TElectrode& a, const TElectrode& b) {
    return a.Number == b.Number && (a.Number == 0 || (a.X == b.X && a.Y == b.Y && a.Z == b.Z));
}

bool SameCable(const TCable& a, const TCable& b) {
    return a.XGridOffset == b.XGridOffset && a.YZGridOffset == b.YZGridOffset &&
           a.XGridSpacing == b.XGridSpacing && a.YZGridSpacing == b.YZGridSpacing &&
           a.XGridSize == b.XGridSize && a.YZGridSize == b.YZGridSize &&
           std::equal(a.Electrodes.begin(), a.Electrodes.end(), b.Electrodes.begin(), SameElectrode);
}

bool SameSpacing(const TSpacing& a, const TSpacing& b) {
    return a.Factor == b.Factor && a.Level == b.Level;
}

} // namespace

TSequenceInputs::TSequenceInputs(const TSequence& sequence, const TPlanOptions& options, bool generated,
                                 int32_t designInjections)
    : Cable(std::make_unique<TCable>(sequence)), Borehole(options.Borehole), Optimiser(options.Optimiser),
      ArrayType(sequence.ArrayType), BoreholeArrayType(sequence.BoreholeArrayType),
      Spacings(sequence.Spacings), NbChannel(sequence.NbChannel), WasGenerated(generated),
      DesignInjections(designInjections) {}

// A list read from a file does not depend on the arrays; a generated sequence depends on the array
// of the survey type only, and a designed one on its budget, not on the optimiser, which leaves a
// design's order alone.
bool TSequenceInputs::DifferFrom(const TSequence& sequence, const TPlanOptions& options,
                                 int32_t designInjections) const {
    const bool sameOrder = Optimiser == options.Optimiser || DesignInjections != 0;
    if (!SameCable(*Cable, sequence) || Borehole != options.Borehole || !sameOrder ||
        NbChannel != sequence.NbChannel) {
        return true;
    }
    if (!WasGenerated) {
        return false;
    }
    const bool sameArray =
        Borehole ? BoreholeArrayType == sequence.BoreholeArrayType : ArrayType == sequence.ArrayType;
    return !sameArray || DesignInjections != designInjections ||
           !std::equal(Spacings.begin(), Spacings.end(), sequence.Spacings.begin(), SameSpacing);
}

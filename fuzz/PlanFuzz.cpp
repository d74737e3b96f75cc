// Reads arbitrary bytes as a quadripole list on a grid of electrodes and plans it with both optimisers.
// The first byte picks the channel count (1 to 10) and, in its highest bit, a borehole survey. Each
// optimiser must answer the injection count of the table it leaves, within the table's capacity; the one
// of the fewest injections never needs more than the list as given, nor more than the Classic pass
// where that pass keeps to the request (it may add an entry that is no bridge, such as 0 2 0 1).
#include "files/QuadripoleList.h"
#include "model/Injections.h"
#include "optimise/RewriteCheck.h"
#include "plan/SequencePlan.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace {

constexpr int32_t GridColumns = 40;

// Electrodes 1 to 1999 on the nodes of a 40-column grid, 1 m apart, row by row.
std::unique_ptr<TSequence> MakeSurvey() {
    auto survey = std::make_unique<TSequence>();
    for (int32_t e = 1; e <= LastScannedSlot; ++e) {
        const auto column = static_cast<float>((e - 1) % GridColumns);
        const auto row = static_cast<float>((e - 1) / GridColumns);
        survey->Electrodes[static_cast<size_t>(e)] = TElectrode{column, row, row, e};
    }
    survey->NbNodes = LastScannedSlot;
    return survey;
}

void Check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

// Plans a copy of the sequence and answers it, its optimised injection count checked against its table.
std::unique_ptr<TSequence> Planned(const TSequence& sequence, bool borehole, TOptimiser optimiser) {
    auto planned = std::make_unique<TSequence>(sequence);
    TPlanOptions options;
    options.Borehole = borehole;
    options.Optimiser = optimiser;
    const int32_t injections = PlanQuadripoles(*planned, options).Statistics.OptimizedInjections;
    Check(planned->QuadCount >= 0 && planned->QuadCount <= MaxQuadripoles);
    Check(injections == CountInjections(*planned));
    return planned;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    static const auto survey = MakeSurvey();
    const TListRead read =
        ReadQuadripoleListText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!read.Problems.empty() || !CheckQuadripoleList(read.List, *survey).empty()) {
        return 0;
    }
    const auto sequence = std::make_unique<TSequence>(*survey);
    StoreQuadripoleList(*sequence, read.List);
    sequence->NbChannel = 1 + data[0] % 10;
    const bool borehole = (data[0] & 0x80U) != 0;
    const int32_t given = CountInjections(*sequence);
    const auto classic = Planned(*sequence, borehole, TOptimiser::Classic);
    const int32_t fewest = CountInjections(*Planned(*sequence, borehole, TOptimiser::FewestInjections));
    Check(fewest <= given);
    const std::span<const TQuadripole> classicTable(classic->Quadripoles.data(),
                                                    static_cast<size_t>(classic->QuadCount));
    if (MeasuresEachOnce(GroupByCurrentPair(*sequence), classicTable)) {
        Check(fewest <= CountInjections(*classic));
    }
    return 0;
}

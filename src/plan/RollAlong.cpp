#include "plan/RollAlong.h"

#include <algorithm>
#include <array>

namespace {

std::array<int32_t, 4> Numbers(const TQuadripole& q) {
    return {q.A, q.B, q.M, q.N};
}

// The highest electrode number the line defines or its quadripoles use.
int32_t HighestElectrode(const TSequence& line) {
    int32_t highest = 0;
    for (size_t e = 1; e < line.Electrodes.size(); ++e) {
        if (line.Electrodes[e].Number != 0) {
            highest = static_cast<int32_t>(e);
        }
    }
    for (int32_t k = 0; k < line.QuadCount; ++k) {
        for (const int32_t number : Numbers(line.Quadripoles[static_cast<size_t>(k)])) {
            highest = std::max(highest, number);
        }
    }
    return highest;
}

int32_t RollCount(int32_t highest, const TRollAlongOptions& rolls) {
    if (highest <= rolls.Cable) {
        return 1;
    }
    return 1 + (highest - rolls.Cable + rolls.Roll - 1) / rolls.Roll;
}

// True when every electrode of the quadripole other than a remote one lies in first..last.
bool Within(const TQuadripole& q, int32_t first, int32_t last) {
    const auto numbers = Numbers(q);
    return std::all_of(numbers.begin(), numbers.end(),
                       [first, last](int32_t n) { return n == 0 || (n >= first && n <= last); });
}

int32_t Local(int32_t number, int32_t first) {
    return number == 0 ? 0 : number - first + 1;
}

// The roll's document: the line's settings, the cable's electrodes renumbered from 1, no quadripole.
std::unique_ptr<TSequence> CableDocument(const TSequence& line, int32_t first, int32_t cable) {
    auto roll = std::make_unique<TSequence>(line);
    roll->Electrodes.fill(TElectrode{});
    roll->NbNodes = 0;
    roll->QuadCount = 0;
    for (int32_t local = 1; local <= cable; ++local) {
        const int32_t number = first + local - 1;
        if (number >= ElectrodeSlots || line.Electrodes[static_cast<size_t>(number)].Number == 0) {
            continue;
        }
        TElectrode& electrode = roll->Electrodes[static_cast<size_t>(local)];
        electrode = line.Electrodes[static_cast<size_t>(number)];
        electrode.Number = local;
        ++roll->NbNodes;
    }
    return roll;
}

} // namespace

TRollAlongPlan PlanRollAlong(const TSequence& line, const TRollAlongOptions& rolls,
                             const TPlanOptions& options) {
    TRollAlongPlan plan;
    std::vector<bool> taken(static_cast<size_t>(std::max(line.QuadCount, 0)), false);
    const bool laid = rolls.Cable >= 1 && rolls.Roll >= 1;
    const int32_t count = laid ? RollCount(HighestElectrode(line), rolls) : 0;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t first = 1 + k * rolls.Roll;
        TRoll roll{first, CableDocument(line, first, rolls.Cable), {}};
        for (size_t i = 0; i < taken.size(); ++i) {
            const TQuadripole& q = line.Quadripoles[i];
            if (taken[i] || !Within(q, first, first + rolls.Cable - 1)) {
                continue;
            }
            taken[i] = true;
            roll.Sequence->Quadripoles[static_cast<size_t>(roll.Sequence->QuadCount++)] =
                TQuadripole{Local(q.A, first), Local(q.B, first), Local(q.M, first), Local(q.N, first)};
        }
        roll.Plan = PlanQuadripoles(*roll.Sequence, options);
        const TSequenceStatistics& figures = roll.Plan.Statistics;
        plan.Injections += options.Optimise ? figures.OptimizedInjections : figures.OriginalInjections;
        plan.Seconds +=
            options.Optimise ? roll.Plan.OptimizedAcquisitionTime : roll.Plan.OriginalAcquisitionTime;
        plan.Rolls.push_back(std::move(roll));
    }
    plan.Unplaced = static_cast<int32_t>(std::count(taken.begin(), taken.end(), false));
    return plan;
}

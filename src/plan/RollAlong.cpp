#include "plan/RollAlong.h"

#include "generate/Compute.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

std::array<int32_t, 4> Numbers(const TQuadripole& q) {
    return {q.A, q.B, q.M, q.N};
}

// The lowest and highest electrode of the quadripole, remote electrodes (0) left out.
std::pair<int32_t, int32_t> Span(const TQuadripole& q) {
    int32_t low = std::numeric_limits<int32_t>::max();
    int32_t high = 0;
    for (const int32_t number : Numbers(q)) {
        if (number != 0) {
            low = std::min(low, number);
            high = std::max(high, number);
        }
    }
    return {low, high};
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
        highest = std::max(highest, Span(line.Quadripoles[static_cast<size_t>(k)]).second);
    }
    return highest;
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

// The document of electrodes first..last of the line: the line's settings, those electrodes
// renumbered from 1 where they stand, no quadripole.
std::unique_ptr<TSequence> CableDocument(const TSequence& line, int32_t first, int32_t last) {
    auto roll = std::make_unique<TSequence>(line);
    roll->Electrodes.fill(TElectrode{});
    roll->NbNodes = 0;
    roll->QuadCount = 0;
    for (int32_t number = first; number <= last && number < ElectrodeSlots; ++number) {
        if (line.Electrodes[static_cast<size_t>(number)].Number == 0) {
            continue;
        }
        TElectrode& electrode = roll->Electrodes[static_cast<size_t>(number - first + 1)];
        electrode = line.Electrodes[static_cast<size_t>(number)];
        electrode.Number = number - first + 1;
        ++roll->NbNodes;
    }
    return roll;
}

// The number of quadripoles the line's array gives over the document's electrodes, whole.
int64_t RequestCount(TSequence& document) {
    const TGeneration generated = GenerateSequence(document, false);
    return document.QuadCount + generated.NotGenerated;
}

// Keeps the quadripoles of the table that satisfy keep, in their order.
template <typename Keep> void KeepQuadripoles(TSequence& sequence, Keep keep) {
    const auto begin = sequence.Quadripoles.begin();
    sequence.QuadCount =
        static_cast<int32_t>(std::stable_partition(begin, begin + sequence.QuadCount, keep) - begin);
}

// Lays the cable roll by roll; fill(roll document, roll index, first electrode) puts the roll's
// quadripoles in its document.
template <typename Fill>
TRollAlongPlan PlanRolls(const TSequence& line, const TRollAlongOptions& rolls, const TPlanOptions& options,
                         const TRollVisit& visit, Fill fill) {
    TRollAlongPlan plan;
    const int32_t highest = HighestElectrode(line);
    const int32_t count = CountRolls(line, rolls);
    for (int32_t k = 0; k < count; ++k) {
        const int32_t first = 1 + k * rolls.Roll;
        const int32_t last = std::max(first, std::min(first + rolls.Cable - 1, highest));
        TRoll roll{first, last, CableDocument(line, first, first + rolls.Cable - 1), 0, {}};
        fill(*roll.Sequence, k, first);
        roll.Plan = PlanQuadripoles(*roll.Sequence, options);
        roll.QuadCount = roll.Sequence->QuadCount;
        const TSequenceStatistics& figures = roll.Plan.Statistics;
        plan.Injections += options.Optimise ? figures.OptimizedInjections : figures.OriginalInjections;
        plan.Seconds +=
            options.Optimise ? roll.Plan.OptimizedAcquisitionTime : roll.Plan.OriginalAcquisitionTime;
        const bool goOn = !visit || visit(roll);
        if (visit) {
            roll.Sequence.reset();
        }
        plan.Rolls.push_back(std::move(roll));
        if (!goOn) {
            break;
        }
    }
    return plan;
}

} // namespace

TRollAlongPlan PlanRollAlong(const TSequence& line, const TRollAlongOptions& rolls,
                             const TPlanOptions& options, const TRollVisit& visit) {
    std::vector<bool> taken(static_cast<size_t>(std::max(line.QuadCount, 0)), false);
    TRollAlongPlan plan =
        PlanRolls(line, rolls, options, visit, [&](TSequence& roll, int32_t, int32_t first) {
            for (size_t i = 0; i < taken.size(); ++i) {
                const TQuadripole& q = line.Quadripoles[i];
                if (taken[i] || !Within(q, first, first + rolls.Cable - 1)) {
                    continue;
                }
                taken[i] = true;
                roll.Quadripoles[static_cast<size_t>(roll.QuadCount++)] =
                    TQuadripole{Local(q.A, first), Local(q.B, first), Local(q.M, first), Local(q.N, first)};
            }
        });
    plan.Unplaced = std::count(taken.begin(), taken.end(), false);
    return plan;
}

TRollAlongPlan PlanGeneratedRollAlong(const TSequence& line, const TRollAlongOptions& rolls,
                                      const TPlanOptions& options, const TRollVisit& visit) {
    // Quadripoles that fit in some roll: over each roll, those of its cable less those of the part
    // it shares with the roll before (the earlier roll measures them).
    int64_t fitting = 0;
    int64_t notGenerated = 0;
    const int32_t shared = rolls.Cable - rolls.Roll;
    TRollAlongPlan plan =
        PlanRolls(line, rolls, options, visit, [&](TSequence& roll, int32_t k, int32_t first) {
            const int64_t cut = GenerateSequence(roll, false).NotGenerated;
            const int64_t whole = roll.QuadCount + cut;
            if (k > 0) {
                KeepQuadripoles(roll, [shared](const TQuadripole& q) { return Span(q).second > shared; });
            }
            if (cut == 0) {
                fitting += roll.QuadCount;
                return;
            }
            // The table was cut: what the earlier roll measures is counted over the shared part whole.
            const int64_t inRoll =
                whole - (k > 0 ? RequestCount(*CableDocument(line, first, first + shared - 1)) : 0);
            fitting += inRoll;
            notGenerated += inRoll - roll.QuadCount;
        });
    plan.NotGenerated = notGenerated;
    if (!plan.Rolls.empty()) {
        plan.Unplaced = RequestCount(*std::make_unique<TSequence>(line)) - fitting;
    }
    return plan;
}

int32_t CountRolls(const TSequence& line, const TRollAlongOptions& rolls) {
    if (rolls.Cable < 1 || rolls.Roll < 1) {
        return 0;
    }
    const int32_t highest = HighestElectrode(line);
    return highest <= rolls.Cable ? 1 : 1 + (highest - rolls.Cable + rolls.Roll - 1) / rolls.Roll;
}

int32_t ShortestQuadripoleSpan(const TSequence& sequence) {
    int32_t shortest = 0;
    for (int32_t k = 0; k < sequence.QuadCount; ++k) {
        const auto [low, high] = Span(sequence.Quadripoles[static_cast<size_t>(k)]);
        if (high != 0 && (shortest == 0 || high - low + 1 < shortest)) {
            shortest = high - low + 1;
        }
    }
    return shortest;
}

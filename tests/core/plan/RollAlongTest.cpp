#include "plan/RollAlong.h"
#include "SurveyFixtures.h"
#include "generate/Compute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

using TKey = std::array<int32_t, 4>;

// Dipole-dipole levels 1 to 8 with three spacings (1, 3 and 6 times the grid spacing) on a line; the
// third spacing selects levels 1 to lastLevel.
std::unique_ptr<TSequence> DipoleDipoleLine(int electrodes, int lastLevel = 8) {
    auto line = MakeGridSurvey(electrodes, 1);
    line->ArrayType = 2;
    const std::array<float, 3> factors{1.0F, 3.0F, 6.0F};
    for (size_t s = 0; s < factors.size(); ++s) {
        line->Spacings[s].Factor = factors[s];
        SelectLevelRange(line->Spacings[s], 1, 8);
    }
    SelectLevelRange(line->Spacings[2], 1, lastLevel);
    GenerateQuadripoles(*line, false);
    return line;
}

// How often each quadripole of the line occurs in the rolls, in the line's numbers.
std::map<TKey, int> Measured(const TRollAlongPlan& plan) {
    std::map<TKey, int> measured;
    for (const TRoll& roll : plan.Rolls) {
        const auto global = [&roll](int32_t n) { return n == 0 ? 0 : n + roll.FirstElectrode - 1; };
        for (int32_t k = 0; k < roll.Sequence->QuadCount; ++k) {
            const TQuadripole& q = roll.Sequence->Quadripoles[static_cast<size_t>(k)];
            for (const int32_t n : {q.A, q.B, q.M, q.N}) {
                EXPECT_TRUE(n >= 1 && n <= 48) << n;
            }
            ++measured[{global(q.A), global(q.B), global(q.M), global(q.N)}];
        }
    }
    return measured;
}

// True when some cable of 48 laid from electrode 1 + 12 k holds every electrode of the quadripole.
bool InSomeCable(const TQuadripole& q) {
    const auto [low, high] = std::minmax({q.A, q.B, q.M, q.N});
    for (int32_t first = 1; first <= low; first += 12) {
        if (high <= first + 47) {
            return true;
        }
    }
    return false;
}

void CheckRolls(const TSequence& line, bool someSpan) {
    std::map<TKey, int> expected;
    int32_t spanning = 0;
    for (const TQuadripole& q : Sequence(line)) {
        if (InSomeCable(q)) {
            expected[{q.A, q.B, q.M, q.N}] = 1;
        } else {
            ++spanning;
        }
    }
    ASSERT_EQ(spanning > 0, someSpan);
    const TRollAlongPlan selected = PlanRollAlong(line, {48, 12}, TPlanOptions{.Optimise = false});
    ASSERT_EQ(selected.Rolls.size(), 14U);
    EXPECT_EQ(selected.Rolls.back().FirstElectrode, 157);
    EXPECT_EQ(Measured(selected), expected);
    EXPECT_EQ(selected.Unplaced, spanning);
    for (const TRoll& roll : selected.Rolls) {
        EXPECT_EQ(roll.Sequence->NbNodes, std::min(48, 200 - roll.FirstElectrode + 1));
    }
    // Each roll is optimised on its own, by either optimiser.
    for (const TOptimiser optimiser : {TOptimiser::Classic, TOptimiser::FewestInjections}) {
        const TRollAlongPlan plan = PlanRollAlong(line, {48, 12}, TPlanOptions{.Optimiser = optimiser});
        int32_t injections = 0;
        for (size_t k = 0; k < plan.Rolls.size(); ++k) {
            const TSequenceStatistics& figures = plan.Rolls[k].Plan.Statistics;
            EXPECT_EQ(figures.OriginalQuadCount, selected.Rolls[k].Sequence->QuadCount);
            EXPECT_LE(figures.OptimizedInjections, figures.OriginalInjections);
            injections += figures.OptimizedInjections;
        }
        EXPECT_EQ(plan.Injections, injections);
        EXPECT_DOUBLE_EQ(plan.Seconds, injections * DefaultInjectionTime);
    }
}

} // namespace

// The rolls together select every quadripole of the line that fits in one of their cables, each
// once; with levels up to 40 some quadripoles fit in none and are counted.
TEST(RollAlong, RollsSelectTheLineWithinTheirCablesOnce) {
    for (const int lastLevel : {8, 40}) {
        SCOPED_TRACE(lastLevel);
        CheckRolls(*DipoleDipoleLine(200, lastLevel), lastLevel > 8);
    }
}

// A line no longer than the cable is one roll with every quadripole; the cable's electrodes keep
// their positions on the line.
TEST(RollAlong, ShortLineIsOneRoll) {
    const auto line = DipoleDipoleLine(30);
    const TRollAlongPlan plan = PlanRollAlong(*line, {48, 12}, TPlanOptions{.Optimise = false});
    ASSERT_EQ(plan.Rolls.size(), 1U);
    EXPECT_EQ(plan.Unplaced, 0);
    EXPECT_EQ(Sequence(*plan.Rolls[0].Sequence), Sequence(*line));
    EXPECT_EQ(plan.Rolls[0].Sequence->Electrodes[30].X, 29.0F);
    EXPECT_EQ(plan.Rolls[0].Sequence->Electrodes[31].Number, 0);

    const auto shifted = PlanRollAlong(*DipoleDipoleLine(60), {48, 12}, TPlanOptions{.Optimise = false});
    ASSERT_EQ(shifted.Rolls.size(), 2U);
    EXPECT_EQ(shifted.Rolls[1].Sequence->Electrodes[1].X, 12.0F);
    EXPECT_EQ(shifted.Rolls[1].Sequence->Electrodes[1].Number, 1);
}

namespace {

// The quadripoles of each roll, in its own numbers and order.
std::vector<std::vector<TQuadripole>> RollTables(const TRollAlongPlan& plan) {
    std::vector<std::vector<TQuadripole>> tables;
    for (const TRoll& roll : plan.Rolls) {
        tables.push_back(Sequence(*roll.Sequence));
    }
    return tables;
}

// The quadripoles the line's array gives over the whole line, cut off or not.
int64_t RequestedQuadripoles(const TSequence& line) {
    auto copy = std::make_unique<TSequence>(line);
    const TGeneration generated = GenerateSequence(*copy, false);
    return copy->QuadCount + generated.NotGenerated;
}

} // namespace

// Over a line whose generation fits in one table, generating each roll over its own cable gives the
// rolls of the line's generation shared out: the same quadripoles in the same order, for every array.
TEST(RollAlong, GeneratedRollsAreThoseOfTheLineSharedOut) {
    std::vector<int32_t> arrays;
    for (int32_t array = 0; array < DesignedArrayType; ++array) {
        SCOPED_TRACE(SurfaceArrays[static_cast<size_t>(array)].Name);
        auto line = MakeGridSurvey(70, 1);
        line->ArrayType = array;
        line->Spacings[0].Factor = 1.0F;
        line->Spacings[1].Factor = 3.0F;
        SelectLevelRange(line->Spacings[0], 1, 12);
        SelectLevelRange(line->Spacings[1], 1, 12);
        GenerateQuadripoles(*line, false);
        ASSERT_LT(line->QuadCount, MaxQuadripoles);
        // The equatorial dipole-dipole array needs a second row.
        if (line->QuadCount == 0) {
            continue;
        }
        arrays.push_back(array);
        for (const TRollAlongOptions rolls : {TRollAlongOptions{24, 8}, TRollAlongOptions{20, 20}}) {
            const TRollAlongPlan shared = PlanRollAlong(*line, rolls, TPlanOptions{.Optimise = false});
            const TRollAlongPlan generated =
                PlanGeneratedRollAlong(*line, rolls, TPlanOptions{.Optimise = false});
            EXPECT_EQ(RollTables(generated), RollTables(shared));
            for (size_t k = 0; k < shared.Rolls.size() && k < generated.Rolls.size(); ++k) {
                const TSequenceStatistics& was = shared.Rolls[k].Plan.Statistics;
                const TSequenceStatistics& is = generated.Rolls[k].Plan.Statistics;
                EXPECT_EQ(is.OriginalInjections, was.OriginalInjections) << k;
                EXPECT_EQ(is.OriginalChannelsUsed, was.OriginalChannelsUsed) << k;
            }
            EXPECT_EQ(generated.Unplaced, shared.Unplaced);
            EXPECT_EQ(generated.NotGenerated, 0);
        }
    }
    EXPECT_EQ(arrays, (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
}
// A line whose generation runs past one table: every roll still carries its whole cable's set (the
// last rolls as those of a shorter line laid the same way), and what fits in no roll is counted over
// the whole request, also when a roll's own table is cut.
TEST(RollAlong, RollsOfALongLineCarryTheirWholeCable) {
    const auto DeepLine = [](int electrodes) {
        auto line = MakeGridSurvey(electrodes, 1);
        line->ArrayType = 2;
        line->Spacings[0].Factor = 1.0F;
        line->Spacings[1].Factor = 3.0F;
        SelectLevelRange(line->Spacings[0], 1, 20);
        SelectLevelRange(line->Spacings[1], 1, 20);
        return line;
    };
    const auto longLine = DeepLine(900);
    ASSERT_GT(RequestedQuadripoles(*longLine), MaxQuadripoles);
    const TRollAlongPlan plan = PlanGeneratedRollAlong(*longLine, {48, 24}, TPlanOptions{.Optimise = false});
    // The same cables at the end of a line of 180 electrodes, whose generation fits in one table.
    auto shortLine = DeepLine(180);
    GenerateQuadripoles(*shortLine, false);
    const TRollAlongPlan reference = PlanRollAlong(*shortLine, {48, 24}, TPlanOptions{.Optimise = false});
    ASSERT_EQ(plan.Rolls.size(), 37U);
    ASSERT_EQ(reference.Rolls.size(), 7U);
    for (size_t k = 1; k < reference.Rolls.size(); ++k) {
        EXPECT_EQ(Sequence(*plan.Rolls[30 + k].Sequence), Sequence(*reference.Rolls[k].Sequence)) << k;
    }
    EXPECT_EQ(plan.Rolls.back().LastElectrode, 900);
    EXPECT_EQ(plan.NotGenerated, 0);
    int64_t placed = 0;
    for (const TRoll& roll : plan.Rolls) {
        placed += roll.QuadCount;
    }
    EXPECT_GT(plan.Unplaced, 0);
    EXPECT_EQ(placed + plan.Unplaced, RequestedQuadripoles(*longLine));

    // Cables so long that each roll's own table is cut: placed, cut and unplaced still make the request.
    const auto longer = DeepLine(1000);
    const TRollAlongPlan cut = PlanGeneratedRollAlong(*longer, {900, 50}, TPlanOptions{.Optimise = false});
    ASSERT_EQ(cut.Rolls.size(), 3U);
    EXPECT_GT(cut.NotGenerated, 0);
    int64_t inTables = 0;
    for (const TRoll& roll : cut.Rolls) {
        EXPECT_LE(roll.QuadCount, MaxQuadripoles);
        inTables += roll.QuadCount;
    }
    EXPECT_EQ(inTables + cut.NotGenerated + cut.Unplaced, RequestedQuadripoles(*longer));
}

// A visit has each roll's document as it is planned; the plan then keeps only the figures, and a
// visit that answers false stops the plan after that roll.
TEST(RollAlong, VisitSeesEachRollOnceAndMayStop) {
    const auto line = DipoleDipoleLine(200);
    std::vector<int32_t> seen;
    const TRollAlongPlan plan =
        PlanGeneratedRollAlong(*line, {48, 12}, TPlanOptions{.Optimise = false}, [&seen](const TRoll& roll) {
            EXPECT_EQ(roll.Sequence->QuadCount, roll.QuadCount);
            seen.push_back(roll.FirstElectrode);
            return seen.size() < 3;
        });
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 13, 25}));
    ASSERT_EQ(plan.Rolls.size(), 3U);
    EXPECT_EQ(plan.Rolls[0].Sequence, nullptr);
    EXPECT_EQ(CountRolls(*line, {48, 12}), 14);
    EXPECT_EQ(ShortestQuadripoleSpan(*line), 4);
}

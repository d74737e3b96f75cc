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

#include "optimise/Optimize.h"
#include "SurveyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TTable = std::vector<TQuadripole>;

std::unique_ptr<TSequence> WithTable(const TTable& table, int channels) {
    auto sequence = std::make_unique<TSequence>();
    std::copy(table.begin(), table.end(), sequence->Quadripoles.begin());
    sequence->QuadCount = static_cast<int32_t>(table.size());
    sequence->NbChannel = channels;
    return sequence;
}

struct TOptimizeCase {
    TTable Input;
    int Channels;
    bool Borehole;
    TTable Output;
    int Injections;
    int MaxChannelUsed;
};

void PrintTo(const TOptimizeCase& c, std::ostream* out) {
    *out << c.Input.size() << " entries, " << c.Channels << " channels, "
         << (c.Borehole ? "borehole" : "surface");
}

class OptimizeSequenceTest : public ::testing::TestWithParam<TOptimizeCase> {};

constexpr bool Surface = false;
constexpr bool Borehole = true;

const TTable RunOfFour{{1, 3, 4, 6}, {1, 3, 5, 7}, {1, 3, 6, 8}, {1, 3, 7, 9}};
const TTable DegenerateInside{{1, 2, 3, 4}, {1, 1, 0, 0}, {1, 2, 4, 5}, {1, 2, 5, 6}};

} // namespace

TEST_P(OptimizeSequenceTest, RewritesTheTable) {
    const TOptimizeCase& c = GetParam();
    auto sequence = WithTable(c.Input, c.Channels);
    EXPECT_EQ(OptimizeSequence(*sequence, c.Borehole), c.Injections);
    EXPECT_EQ(Sequence(*sequence), c.Output);
    EXPECT_EQ(sequence->MaxChannelUsed, c.MaxChannelUsed);
    EXPECT_EQ(sequence->NbChannel, c.Channels);
}

// clang-format off
// Each case: input, channels, mode, then the output, its injections and MaxChannelUsed.
INSTANTIATE_TEST_SUITE_P(
    Tables, OptimizeSequenceTest,
    ::testing::Values(
        // Brings (1,3,6,8) forward, then bridges from 8 to 5.
        TOptimizeCase{RunOfFour, 10, Surface,
                      {{1, 3, 4, 6}, {1, 3, 6, 8}, {1, 3, 8, 5}, {1, 3, 5, 7}, {1, 3, 7, 9}}, 1, 5},
        // No room for a bridge in a group of two.
        TOptimizeCase{RunOfFour, 2, Surface,
                      {{1, 3, 4, 6}, {1, 3, 6, 8}, {1, 3, 5, 7}, {1, 3, 7, 9}}, 2, 2},
        TOptimizeCase{RunOfFour, 1, Surface,
                      RunOfFour, 4, 1},
        // Pole-pole: the third entry comes forward reversed, then a bridge.
        TOptimizeCase{{{5, 0, 6, 0}, {5, 0, 7, 0}, {5, 0, 8, 0}}, 10, Surface,
                      {{5, 0, 6, 0}, {5, 0, 0, 8}, {5, 0, 8, 7}, {5, 0, 7, 0}}, 1, 4},
        // Chains through electrode 0; a remote M is bridged without a duplicate test and normalised.
        TOptimizeCase{{{0, 5, 0, 6}, {0, 5, 0, 7}, {0, 5, 0, 8}}, 10, Surface,
                      {{0, 5, 6, 0}, {0, 5, 0, 7}, {0, 5, 7, 8}, {0, 5, 8, 0}}, 1, 4},
        TOptimizeCase{{{5, 0, 0, 6}, {5, 0, 7, 0}}, 10, Surface,
                      {{5, 0, 6, 0}, {5, 0, 0, 7}}, 1, 2},
        TOptimizeCase{{{1, 2, 3, 4}, {1, 2, 4, 3}}, 10, Surface,
                      {{1, 2, 3, 4}}, 1, 1},
        // A full group: (1,2,9,8) begins a new group without a chaining attempt.
        TOptimizeCase{{{1, 2, 3, 4}, {1, 2, 6, 7}, {1, 2, 9, 8}}, 3, Surface,
                      {{1, 2, 3, 4}, {1, 2, 4, 6}, {1, 2, 6, 7}, {1, 2, 9, 8}}, 2, 3},
        // The nearest entry that continues the chain wins, here one that must be reversed.
        TOptimizeCase{{{1, 2, 3, 4}, {1, 2, 7, 8}, {1, 2, 5, 4}, {1, 2, 4, 6}}, 10, Surface,
                      {{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 5, 7}, {1, 2, 7, 8}, {1, 2, 8, 4}, {1, 2, 4, 6}}, 1, 6},
        // Reversed to continue the chain, with no room for a bridge.
        TOptimizeCase{{{1, 2, 3, 4}, {1, 2, 5, 4}}, 2, Surface,
                      {{1, 2, 3, 4}, {1, 2, 4, 5}}, 1, 2},
        // A full group ends: the next entry is not reversed to continue it.
        TOptimizeCase{{{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 6, 5}}, 2, Surface,
                      {{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 6, 5}}, 2, 2},
        // Two of three places taken: no room for a bridge and C, so C begins a new group.
        TOptimizeCase{{{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 7, 8}}, 3, Surface,
                      {{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 7, 8}}, 2, 2},
        // Borehole mode bridges into a new current pair; surface mode does not.
        TOptimizeCase{{{1, 2, 3, 4}, {5, 6, 8, 9}}, 10, Borehole,
                      {{1, 2, 3, 4}, {1, 2, 4, 8}, {5, 6, 8, 9}}, 2, 2},
        TOptimizeCase{{{1, 2, 3, 4}, {5, 6, 8, 9}}, 10, Surface,
                      {{1, 2, 3, 4}, {5, 6, 8, 9}}, 2, 1},
        // The bridge finds the previous pair's group full.
        TOptimizeCase{{{1, 2, 3, 4}, {1, 2, 4, 5}, {5, 6, 8, 9}}, 2, Borehole,
                      {{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 5, 8}, {5, 6, 8, 9}}, 3, 2},
        TOptimizeCase{{{1, 2, 3, 4}, {1, 2, 4, 5}, {5, 6, 8, 9}}, 2, Surface,
                      {{1, 2, 3, 4}, {1, 2, 4, 5}, {5, 6, 8, 9}}, 2, 2},
        // Borehole mode brings a quadripole of the previous pair forward into the new pair's place.
        TOptimizeCase{{{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 4, 5}}, 10, Borehole,
                      {{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 5, 7}, {5, 6, 7, 8}}, 2, 3},
        TOptimizeCase{{{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 4, 5}}, 10, Surface,
                      {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 4, 5}}, 3, 1},
        // A degenerate entry is not written; the valid entry after it begins a new group, with no
        // bridge from the degenerate one in either mode.
        TOptimizeCase{DegenerateInside, 10, Surface,
                      {{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 5, 6}}, 1, 3},
        TOptimizeCase{DegenerateInside, 10, Borehole,
                      {{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 5, 6}}, 1, 3},
        TOptimizeCase{{{1, 2, 3, 4}, {7, 7, 0, 0}, {5, 6, 8, 9}}, 10, Borehole,
                      {{1, 2, 3, 4}, {5, 6, 8, 9}}, 2, 1},
        // A degenerate first entry stays first, normalised.
        TOptimizeCase{{{3, 3, 0, 5}, {1, 2, 3, 4}, {1, 2, 4, 5}}, 10, Surface,
                      {{3, 3, 5, 0}, {1, 2, 3, 4}, {1, 2, 4, 5}}, 2, 2},
        // A dropped duplicate still serves as P for the next position.
        TOptimizeCase{{{1, 2, 3, 4}, {1, 2, 4, 3}, {1, 2, 3, 5}}, 10, Surface,
                      {{1, 2, 3, 4}, {1, 2, 3, 5}}, 2, 1},
        // A bridge that duplicates an earlier entry is not written.
        TOptimizeCase{{{1, 2, 3, 4}, {1, 2, 4, 9}, {1, 2, 9, 3}, {1, 2, 4, 8}}, 10, Surface,
                      {{1, 2, 3, 4}, {1, 2, 4, 9}, {1, 2, 9, 3}, {1, 2, 4, 8}}, 2, 3},
        // The bridge to a remote M is written even when the output already holds it.
        TOptimizeCase{{{5, 0, 6, 9}, {5, 0, 9, 6}, {5, 0, 0, 9}}, 10, Surface,
                      {{5, 0, 6, 9}, {5, 0, 6, 9}, {5, 0, 9, 0}}, 2, 2},
        TOptimizeCase{{}, 10, Surface,
                      {}, 0, 1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });
// clang-format on

// The chain (1,2,3,4), (1,2,4,5), ... of one current pair.
TTable ChainedTable(size_t size) {
    TTable table;
    for (int32_t m = 3; table.size() < size; ++m) {
        table.push_back({1, 2, m, m + 1});
    }
    return table;
}

class OptimizeFullTableTest : public ::testing::TestWithParam<bool> {};

// (1,2,3,4) then the chain (1,2,6,7), (1,2,7,8), ... fills the table. Position 1 writes the bridge
// (1,2,4,6) while NbChannel is still 10; then the capacity rule sets it to 1 and the pass ends when
// the output holds 16000 entries, dropping the last input entry.
TEST_P(OptimizeFullTableTest, CapacityRuleEndsMultiChannelGroups) {
    TTable input{{1, 2, 3, 4}};
    const TTable chain = ChainedTable(MaxQuadripoles + 2);
    input.insert(input.end(), chain.begin() + 3, chain.end());
    auto sequence = WithTable(input, 10);
    EXPECT_EQ(OptimizeSequence(*sequence, GetParam()), MaxQuadripoles);
    EXPECT_EQ(sequence->NbChannel, 1);
    EXPECT_EQ(sequence->MaxChannelUsed, 1);
    TTable expected{input[0], {1, 2, 4, 6}};
    expected.insert(expected.end(), input.begin() + 1, input.end() - 1);
    EXPECT_EQ(Sequence(*sequence), expected);
    // NbChannel stays 1, so a second pass leaves the table as it is.
    EXPECT_EQ(OptimizeSequence(*sequence, GetParam()), MaxQuadripoles);
    EXPECT_EQ(Sequence(*sequence), expected);
}

// Without bridges the output count plus the entries still to come stays QuadCount + 1: the rule
// acts from 15999 entries on.
TEST_P(OptimizeFullTableTest, CapacityRuleActsAtSixteenThousandEntries) {
    const TTable below = ChainedTable(MaxQuadripoles - 2);
    auto sequence = WithTable(below, 10);
    EXPECT_EQ(OptimizeSequence(*sequence, GetParam()), 1600);
    EXPECT_EQ(sequence->NbChannel, 10);
    EXPECT_EQ(Sequence(*sequence), below);

    const TTable at = ChainedTable(MaxQuadripoles - 1);
    sequence = WithTable(at, 10);
    EXPECT_EQ(OptimizeSequence(*sequence, GetParam()), MaxQuadripoles - 1);
    EXPECT_EQ(sequence->NbChannel, 1);
    EXPECT_EQ(Sequence(*sequence), at);
}

INSTANTIATE_TEST_SUITE_P(Modes, OptimizeFullTableTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Borehole" : "Surface"; });

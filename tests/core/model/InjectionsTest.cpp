/*
 * Checks how CountInjections splits a quadripole table into injections. Consecutive entries share
 * one while they keep the same A and B, each M equals the N before it and a channel is left. The
 * call also stores the size of the largest group in MaxChannelUsed.
 */
#include "model/Injections.h"
#include "SurveyFixtures.h"

#include <gtest/gtest.h>

namespace {

struct TInjectionCase {
    std::vector<TQuadripole> Table;
    int Channels;
    int Injections;
    int MaxChannelUsed;
};

class CountInjectionsTest : public ::testing::TestWithParam<TInjectionCase> {};

} // namespace

TEST_P(CountInjectionsTest, CountsGroupsOfChainedQuadripoles) {
    const TInjectionCase& c = GetParam();
    auto sequence = std::make_unique<TSequence>();
    std::copy(c.Table.begin(), c.Table.end(), sequence->Quadripoles.begin());
    sequence->QuadCount = static_cast<int32_t>(c.Table.size());
    // An entry past QuadCount that would chain never joins a group.
    sequence->Quadripoles[c.Table.size()] = TQuadripole{1, 3, 9, 11};
    sequence->NbChannel = c.Channels;
    // A stale value that the call must replace, even for an empty table, where the result is 1.
    sequence->MaxChannelUsed = 99;
    EXPECT_EQ(CountInjections(*sequence), c.Injections);
    EXPECT_EQ(sequence->MaxChannelUsed, c.MaxChannelUsed);
}

// Five chained entries on two channels split into 2 + 2 + 1. Exchanging A and B breaks a chain,
// whereas electrode 0 links entries like any other.
INSTANTIATE_TEST_SUITE_P(
    Tables, CountInjectionsTest,
    ::testing::Values(
        TInjectionCase{{}, 10, 0, 1},
        TInjectionCase{{{1, 3, 4, 6}, {1, 3, 5, 7}, {1, 3, 6, 8}, {1, 3, 7, 9}}, 10, 4, 1},
        TInjectionCase{{{1, 3, 4, 6}, {1, 3, 6, 8}, {1, 3, 8, 5}, {1, 3, 5, 7}, {1, 3, 7, 9}}, 10, 1, 5},
        TInjectionCase{{{1, 3, 4, 6}, {1, 3, 6, 8}, {1, 3, 8, 5}, {1, 3, 5, 7}, {1, 3, 7, 9}}, 2, 3, 2},
        TInjectionCase{{{1, 3, 4, 6}, {1, 3, 6, 8}, {1, 3, 8, 5}}, 1, 3, 1},
        TInjectionCase{{{1, 2, 3, 4}, {2, 1, 4, 5}}, 10, 2, 1},
        TInjectionCase{{{5, 0, 6, 0}, {5, 0, 0, 8}}, 10, 1, 2}),
    [](const auto& info) { return "Table" + std::to_string(info.index); });

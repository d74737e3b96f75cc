#include "optimise/OutputList.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class OutputListTest : public ::testing::TestWithParam<TDuplicateTest> {};

} // namespace

// A duplicate has the same ordered current pair and the same potential pair in either order.
TEST_P(OutputListTest, DuplicatesShareTheCurrentPairAndThePotentialPair) {
    TOutputList list(GetParam(), 4);
    list.Append({1, 2, 3, 4});
    EXPECT_TRUE(list.HoldsDuplicate({1, 2, 3, 4}));
    EXPECT_TRUE(list.HoldsDuplicate({1, 2, 4, 3}));
    EXPECT_FALSE(list.HoldsDuplicate({2, 1, 3, 4}));
    EXPECT_FALSE(list.HoldsDuplicate({1, 2, 3, 5}));
    EXPECT_FALSE(list.HoldsDuplicate({1, 3, 3, 4}));

    EXPECT_FALSE(list.AppendUnlessDuplicate({1, 2, 4, 3}));
    EXPECT_TRUE(list.AppendUnlessDuplicate({2, 1, 4, 3}));
    EXPECT_EQ(list.Size(), 2);
    // Append writes a duplicate all the same.
    list.Append({2, 1, 3, 4});
    EXPECT_EQ(list.Quadripoles(), (std::vector<TQuadripole>{{1, 2, 3, 4}, {2, 1, 4, 3}, {2, 1, 3, 4}}));
    EXPECT_FALSE(list.AppendUnlessDuplicate({2, 1, 3, 4}));
}

// The list grows past the size it expected and still answers for every entry.
TEST_P(OutputListTest, GrowsBeyondTheExpectedSize) {
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    TOutputList list(GetParam(), 1);
    for (int32_t i = 1; i <= 1000; ++i) {
        list.Append({i % 7, lowest + i, i, -i});
    }
    ASSERT_EQ(list.Size(), 1000);
    for (int32_t i = 1; i <= 1000; ++i) {
        EXPECT_TRUE(list.HoldsDuplicate({i % 7, lowest + i, -i, i}));
        EXPECT_FALSE(list.HoldsDuplicate({i % 7, lowest + i, i, i}));
    }
    EXPECT_EQ(list.Quadripoles()[999], (TQuadripole{1000 % 7, lowest + 1000, 1000, -1000}));
}

INSTANTIATE_TEST_SUITE_P(Methods, OutputListTest,
                         ::testing::Values(TDuplicateTest::Hashed, TDuplicateTest::Scan),
                         [](const auto& info) {
                             return info.param == TDuplicateTest::Hashed ? "Hashed" : "Scan";
                         });

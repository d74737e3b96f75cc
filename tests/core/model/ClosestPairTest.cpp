#include "model/ClosestPair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr float NoPair = 10000000.0F;

// Every electrode against each of its followers, the first pair kept on ties: the definition that
// the search must give back exactly.
TClosestPair Reference(const std::vector<int32_t>& slots, const std::vector<float>& c, std::size_t window) {
    TClosestPair closest{NoPair, 0, 0};
    for (std::size_t k = 0; k < c.size(); ++k) {
        for (std::size_t l = k + 1; l < c.size() && l <= k + window; ++l) {
            const auto d = static_cast<float>(std::fabs(c[l] - static_cast<long double>(c[k])));
            if (d > 0.001 && d < closest.Distance) {
                closest = {d, slots[k], slots[l]};
            }
        }
    }
    return closest;
}

// Electrodes in every other slot at coordinates drawn from a few values, so that distances repeat
// and ties are the rule; some values differ by less than the tolerance or sit far from the origin.
std::vector<float> DrawCoordinates(std::mt19937& random, std::size_t count) {
    const std::vector<float> values = {0.0F,
                                       -0.0F,
                                       2.5F,
                                       5.0F,
                                       5.0005F,
                                       7.5F,
                                       7.502F,
                                       -12.5F,
                                       1e-30F,
                                       3e38F,
                                       -3e38F,
                                       5123456.0F,
                                       5123458.5F,
                                       1e7F,
                                       -1e7F,
                                       std::nanf(""),
                                       std::numeric_limits<float>::infinity()};
    // Mostly the first eight values, so that equal distances abound; now and then any value.
    std::uniform_int_distribution<std::size_t> common(0, 7);
    std::uniform_int_distribution<std::size_t> any(0, values.size() - 1);
    std::uniform_int_distribution<int> quarter(0, 3);
    std::vector<float> coordinates;
    for (std::size_t i = 0; i < count; ++i) {
        coordinates.push_back(values[quarter(random) == 0 ? any(random) : common(random)]);
    }
    return coordinates;
}

TEST(ClosestPairTest, AllPairsSearchGivesTheDistanceAndFirstPairOfTheFullComparison) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 3000; ++trial) {
        const std::size_t count = static_cast<std::size_t>(trial % 40);
        const std::vector<float> coordinates = DrawCoordinates(random, count);
        std::vector<int32_t> slots;
        for (std::size_t i = 0; i < count; ++i) {
            slots.push_back(static_cast<int32_t>(2 * i + 1));
        }
        const TClosestPair expected = Reference(slots, coordinates, count);
        const TClosestPair found =
            FindClosestPair(slots, coordinates, static_cast<int32_t>(count) + trial % 3, NoPair);
        ASSERT_EQ(found.Distance, expected.Distance) << "trial " << trial;
        ASSERT_EQ(found.First, expected.First) << "trial " << trial;
        ASSERT_EQ(found.Second, expected.Second) << "trial " << trial;
    }
}

TEST(ClosestPairTest, ShortWindowsCompareOnlyTheNextElectrodes) {
    const std::vector<int32_t> slots = {1, 2, 4, 5};
    const std::vector<float> coordinates = {0.0F, 10.0F, 20.0F, 1.0F};
    EXPECT_EQ(FindClosestPair(slots, coordinates, 1, NoPair).Distance, 10.0F);
    const TClosestPair twoAhead = FindClosestPair(slots, coordinates, 2, NoPair);
    EXPECT_EQ(twoAhead.Distance, 9.0F);
    EXPECT_EQ(twoAhead.First, 2);
    EXPECT_EQ(twoAhead.Second, 5);
    EXPECT_EQ(FindClosestPair(slots, coordinates, 3, NoPair).Distance, 1.0F);
    // Without a window only neighbouring slots are compared: 1-2 and 4-5.
    const TClosestPair neighbours = FindClosestPair(slots, {0.0F, 10.0F, 0.0F, 3.0F}, 0, NoPair);
    EXPECT_EQ(neighbours.Distance, 3.0F);
    EXPECT_EQ(neighbours.First, 4);
}

TEST(ClosestPairTest, NoPairApartGivesTheNoPairDistance) {
    const TClosestPair none = FindClosestPair({1, 2, 3}, {1.0F, 1.0005F, std::nanf("")}, 5, NoPair);
    EXPECT_EQ(none.Distance, NoPair);
    EXPECT_EQ(none.First, 0);
    EXPECT_EQ(none.Second, 0);
}

} // namespace

#include "picture/MedianDepth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A collinear quadripole with electrode positions along X in units of the spacing a; NaN marks a
// remote electrode.
struct TPublishedDepth {
    std::string Array;
    double A, B, M, N;
    // The median depth in units of a as published, and the number of decimals it is printed with.
    double Depth;
    int Decimals;
};

constexpr double Remote = std::numeric_limits<double>::quiet_NaN();

std::optional<TSurfacePoint> OnLine(double x, double a = 1.0) {
    if (std::isnan(x)) {
        return std::nullopt;
    }
    return TSurfacePoint{x * a, 0.0};
}

class PublishedMedianDepth : public ::testing::TestWithParam<TPublishedDepth> {};

} // namespace

// Edwards' median depths of investigation as the common resistivity imaging tutorials reproduce
// them. Two-decimal values are known only to half a unit of their last digit, which adds to the
// 0.5 % tolerance.
TEST_P(PublishedMedianDepth, MatchesTheTableForAnySpacing) {
    const TPublishedDepth& c = GetParam();
    for (const double a : {1.0, 2.5}) {
        const auto depth = MedianDepth({OnLine(c.A, a), OnLine(c.B, a), OnLine(c.M, a), OnLine(c.N, a)});
        ASSERT_TRUE(depth.has_value()) << c.Array;
        const double tolerance = 0.005 * c.Depth + 0.5 * std::pow(10.0, -c.Decimals);
        EXPECT_NEAR(*depth / a, c.Depth, tolerance) << c.Array << " a = " << a;
    }
}

INSTANTIATE_TEST_SUITE_P(Edwards1977, PublishedMedianDepth,
                         ::testing::Values(TPublishedDepth{"Wenner", 0, 3, 1, 2, 0.519, 3},
                                           TPublishedDepth{"dipole-dipole n=1", 0, 1, 2, 3, 0.416, 3},
                                           TPublishedDepth{"dipole-dipole n=2", 0, 1, 3, 4, 0.697, 3},
                                           TPublishedDepth{"dipole-dipole n=3", 0, 1, 4, 5, 0.962, 3},
                                           TPublishedDepth{"dipole-dipole n=4", 0, 1, 5, 6, 1.220, 3},
                                           TPublishedDepth{"dipole-dipole n=5", 0, 1, 6, 7, 1.476, 3},
                                           TPublishedDepth{"dipole-dipole n=6", 0, 1, 7, 8, 1.730, 3},
                                           TPublishedDepth{"Wenner-Schlumberger n=1", 0, 3, 1, 2, 0.52, 2},
                                           TPublishedDepth{"Wenner-Schlumberger n=2", 0, 5, 2, 3, 0.93, 2},
                                           TPublishedDepth{"Wenner-Schlumberger n=3", 0, 7, 3, 4, 1.32, 2},
                                           TPublishedDepth{"Wenner-Schlumberger n=4", 0, 9, 4, 5, 1.71, 2},
                                           TPublishedDepth{"Wenner-Schlumberger n=5", 0, 11, 5, 6, 2.09, 2},
                                           TPublishedDepth{"Wenner-Schlumberger n=6", 0, 13, 6, 7, 2.48, 2},
                                           TPublishedDepth{"pole-dipole n=1", 0, Remote, 1, 2, 0.52, 2},
                                           TPublishedDepth{"pole-dipole n=2", 0, Remote, 2, 3, 0.93, 2},
                                           TPublishedDepth{"pole-dipole n=3", 0, Remote, 3, 4, 1.32, 2},
                                           TPublishedDepth{"pole-dipole n=4", 0, Remote, 4, 5, 1.71, 2},
                                           TPublishedDepth{"pole-dipole n=5", 0, Remote, 5, 6, 2.09, 2},
                                           TPublishedDepth{"pole-dipole n=6", 0, Remote, 6, 7, 2.48, 2},
                                           TPublishedDepth{"pole-pole", 0, Remote, 1, Remote, 0.867, 3}));

// Only distances enter the sum, so a Wenner spread laid diagonally across a grid and shifted
// keeps its depth; reversing M and N changes the sign of every term but not the depth.
TEST(MedianDepth, DependsOnlyOnTheDistancesInThePlane) {
    const double s = 1.0 / std::sqrt(2.0);
    const TSurfaceQuadripole diagonal{TSurfacePoint{10, 5}, TSurfacePoint{10 + 3 * s, 5 + 3 * s},
                                      TSurfacePoint{10 + s, 5 + s}, TSurfacePoint{10 + 2 * s, 5 + 2 * s}};
    EXPECT_NEAR(MedianDepth(diagonal).value(), 0.519, 0.0026);
    const TSurfaceQuadripole reversed{diagonal[0], diagonal[1], diagonal[3], diagonal[2]};
    EXPECT_NEAR(MedianDepth(reversed).value(), MedianDepth(diagonal).value(), 1e-6);
}

// The bisection stops within 1e-6 of the depth: pole-pole's exact median depth is √3 / 2 AM.
TEST(MedianDepth, ConvergesToOnePartInAMillion) {
    const auto depth = MedianDepth({TSurfacePoint{0, 0}, std::nullopt, TSurfacePoint{4, 3}, std::nullopt});
    EXPECT_NEAR(depth.value(), 5.0 * std::sqrt(3.0) / 2.0, 5.0 * 1e-6);
}

// No pseudo-depth when the signed inverse distances cancel (M and N on the perpendicular bisector
// of AB), when every electrode coincides or is remote.
TEST(MedianDepth, NoneWithoutSignal) {
    EXPECT_FALSE(
        MedianDepth({TSurfacePoint{0, 0}, TSurfacePoint{2, 0}, TSurfacePoint{1, 1}, TSurfacePoint{1, 2}}));
    EXPECT_FALSE(
        MedianDepth({TSurfacePoint{1, 1}, TSurfacePoint{1, 1}, TSurfacePoint{1, 1}, TSurfacePoint{1, 1}}));
    EXPECT_FALSE(MedianDepth({std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_FALSE(MedianDepth({TSurfacePoint{0, 0}, std::nullopt, std::nullopt, std::nullopt}));
}

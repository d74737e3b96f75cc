/*
 * Checks what PlotPoints derives from a quadripole table: position, pseudo-depth, level, injection
 * number and geometric factor. Small tables written by SetTable have results worked out by hand,
 * while tables from ComputeSequence are compared with CountInjections, ChainsAfter, MedianDepth
 * and GeometricFactor. Borehole points are placed at a mean depth, surface points carry a median
 * depth instead. The last test passes one survey in three forms, nominal, surveyed and drawn, to
 * show which of them supplies each value.
 */
#include "picture/PlotPoints.h"
#include "SurveyFixtures.h"

#include "generate/Compute.h"
#include "geometry/SurveyViews.h"
#include "model/Injections.h"
#include "optimise/Statistics.h"
#include "picture/MedianDepth.h"
#include "plan/SequencePlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Overwrites the table from slot 0 and sets QuadCount to match, so older entries beyond it no
// longer count. The table must fit into Quadripoles, and NbChannel keeps its value.
void SetTable(TSequence& sequence, const std::vector<TQuadripole>& table) {
    std::copy(table.begin(), table.end(), sequence.Quadripoles.begin());
    sequence.QuadCount = static_cast<int32_t>(table.size());
}

// Two boreholes, at X = 0 (electrodes 1 to 4) and X = 6 (electrodes 5 to 8), electrodes every
// metre from Z = -1 down.
std::unique_ptr<TSequence> TwoBoreholes() {
    auto survey = std::make_unique<TSequence>();
    for (int i = 0; i < 4; ++i) {
        // Electrodes i + 1 and i + 5 lie at the same depth, so 2 is at (0, -2) and 6 at (6, -2).
        PlaceElectrode(*survey, i + 1, 0.0F, static_cast<float>(-1 - i), true);
        PlaceElectrode(*survey, i + 5, 6.0F, static_cast<float>(-1 - i), true);
    }
    return survey;
}

// Each run of equal injection numbers is one group of the chain rule: as many runs as
// CountInjections counts, none longer than NbChannel, and numbered 1, 2, 3, ... in table order.
void ExpectNumberingMatchesTheCount(TSequence& survey, const std::vector<TPlotPoint>& points) {
    const int32_t count = CountInjections(survey);
    // The sizes must agree before the loop indexes both tables. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(static_cast<int32_t>(points.size()), survey.QuadCount);
    int32_t runs = 0;
    int32_t runLength = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const bool newRun = i == 0 || points[i].Injection != points[i - 1].Injection;
        runs += newRun ? 1 : 0;
        runLength = newRun ? 1 : runLength + 1;
        // Comparing with the running count of runs forces the numbers to begin at 1 and rise by
        // one; a jump from 1 to 3 would meet a count of 2.
        ASSERT_EQ(points[i].Injection, runs) << "entry " << i;
        ASSERT_LE(runLength, survey.NbChannel) << "entry " << i;
        if (!newRun) {
            // runLength already includes entry i, so i - runLength + 1 is the first entry of the
            // group. With i = 5 and runLength = 3 the group began at entry 3.
            ASSERT_TRUE(ChainsAfter(survey.Quadripoles[i - runLength + 1], survey.Quadripoles[i - 1],
                                    survey.Quadripoles[i]));
        }
    }
    // The loop shows that no group is too long or wrongly joined, but not that a group was split
    // too early. A needless split would raise the number of runs above the count.
    EXPECT_EQ(runs, count);
}

} // namespace

TEST(PlotPoints, BoreholePointsAreTheMeanPositionOfTheElectrodesPresent) {
    auto survey = TwoBoreholes();
    // The second entry starts at the 6 where the first ends, so both share injection 1.
    SetTable(*survey, {{1, 5, 2, 6}, {1, 5, 6, 7}, {1, 0, 8, 0}, {0, 0, 0, 0}});
    const auto points = PlotPoints(*survey, true);
    ASSERT_EQ(points.size(), 4U);
    struct TExpected {
        double X, Z;
        int32_t Injection;
        int32_t Level;
        bool Drawn;
    };
    // The means by hand: (1,5,6,7) gives X = (0 + 6 + 6 + 6) / 4 = 4.5 and Z = -(1 + 1 + 2 + 3) /
    // 4 = -1.75. (1,0,8,0) divides by the two electrodes present, giving 3 and -2.5. With no
    // electrode present the point stays at 0, has level 0 and is not drawn.
    const TExpected expected[] = {
        {3.0, -1.5, 1, 1, true}, {4.5, -1.75, 1, 2, true}, {3.0, -2.5, 2, 3, true}, {0.0, 0.0, 3, 0, false}};
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(points[i].Index, static_cast<int32_t>(i));
        EXPECT_EQ(points[i].Electrodes, survey->Quadripoles[i]);
        EXPECT_DOUBLE_EQ(points[i].X, expected[i].X);
        EXPECT_DOUBLE_EQ(points[i].Z, expected[i].Z);
        EXPECT_EQ(points[i].Injection, expected[i].Injection);
        EXPECT_EQ(points[i].Level, expected[i].Level);
        EXPECT_EQ(points[i].Drawn, expected[i].Drawn);
        EXPECT_FALSE(points[i].PseudoDepth);
        EXPECT_EQ(points[i].K, GeometricFactor(*survey, static_cast<int>(i)));
    }
}

// The remote electrode of a pole array is left out of the position; a quadripole without
// pseudo-depth is listed but not drawn.
TEST(PlotPoints, SurfacePointsCarryTheMedianDepth) {
    auto survey = MakeGridSurvey(8, 3);
    // Electrodes are numbered along the rows of eight, so 10 is at (1, 1) and 18 at (1, 2).
    SetTable(*survey, {{1, 0, 5, 0}, {1, 4, 2, 3}, {1, 3, 10, 18}});
    const auto points = PlotPoints(*survey, false);
    ASSERT_EQ(points.size(), 3U);
    EXPECT_DOUBLE_EQ(points[0].X, 2.0);
    EXPECT_NEAR(points[0].PseudoDepth.value(), 4.0 * std::sqrt(3.0) / 2.0, 1e-5);
    EXPECT_DOUBLE_EQ(points[1].X, 1.5);
    EXPECT_NEAR(points[1].PseudoDepth.value(), 0.519, 0.0026);
    // Levels go by depth and not by table order: the second entry, at about 0.52, is shallower
    // than the first, at about 3.46.
    EXPECT_EQ(points[1].Level, 1);
    EXPECT_EQ(points[0].Level, 2);
    // M (1, 1) and N (1, 2) lie on the perpendicular bisector of A (0, 0) and B (2, 0).
    EXPECT_FALSE(points[2].PseudoDepth);
    EXPECT_FALSE(points[2].Drawn);
    EXPECT_EQ(points[2].Level, 0);
    // The position is filled in even without a depth: (0 + 0 + 1 + 2) / 4 = 0.75.
    EXPECT_DOUBLE_EQ(points[2].Y, 0.75);
}

TEST(PlotPoints, InjectionsFollowTheChainRuleGroups) {
    auto survey = MakeGridSurvey(10, 1);
    SetTable(*survey, {{1, 3, 4, 6}, {1, 3, 6, 8}, {1, 3, 8, 5}, {1, 3, 5, 7}, {1, 3, 7, 9}});
    // All five entries chain, so only the limit of two channels splits them, into groups of two,
    // two and one.
    survey->NbChannel = 2;
    std::vector<int32_t> injections;
    for (const TPlotPoint& point : PlotPoints(*survey, false)) {
        injections.push_back(point.Injection);
    }
    EXPECT_EQ(injections, (std::vector<int32_t>{1, 1, 2, 2, 3}));
}

TEST(PlotPoints, InjectionNumbersAgreeWithTheCountForEveryComputedArray) {
    for (const bool borehole : {false, true}) {
        const size_t arrays = borehole ? BoreholeArrays.size() : SurfaceArrays.size();
        for (int32_t array = 0; array < static_cast<int32_t>(arrays); ++array) {
            SCOPED_TRACE((borehole ? "borehole array " : "surface array ") + std::to_string(array));
            auto survey = borehole ? MakeGridSurvey(3, 12, 4.0F, 1.0F, true) : MakeGridSurvey(12, 3);
            (borehole ? survey->BoreholeArrayType : survey->ArrayType) = array;
            SetFirstLevels(survey->Spacings[0], 8);
            survey->NbChannel = 4;
            ComputeSequence(*survey, TPlanOptions{.Borehole = borehole});
            // An empty table would pass the numbering check without testing anything.
            ASSERT_GT(survey->QuadCount, 0);
            ExpectNumberingMatchesTheCount(*survey, PlotPoints(*survey, borehole));
        }
    }
}

// Depths are remembered per quadripole shape; every point still gets the depth computed for its own
// electrodes, on a grid with uneven spacings away from the origin where rounding could tell shapes apart.
TEST(PlotPoints, RememberedDepthsEqualTheDepthOfEachQuadripole) {
    auto survey = MakeGridSurvey(9, 7, 1.7F, 0.3F);
    SetFirstLevels(survey->Spacings[0], 6);
    ComputeSequence(*survey, TPlanOptions{});
    // The electrodes move only after the table is computed, so its entries stay those of the
    // regular grid. Far from the origin, single precision rounds equal spacings to slightly
    // different ones. The Y shift depends on the column, since a row has nine electrodes, and it
    // bends the rows.
    for (int32_t e = 1; e <= survey->NbNodes; ++e) {
        survey->Electrodes[static_cast<size_t>(e)].X += 1234.567F;
        survey->Electrodes[static_cast<size_t>(e)].Y += 0.1F * static_cast<float>(e % 3);
    }
    const auto points = PlotPoints(*survey, false);
    ASSERT_GT(points.size(), 100U);
    for (const TPlotPoint& point : points) {
        TSurfaceQuadripole electrodes;
        const std::array<int32_t, 4> numbers{point.Electrodes.A, point.Electrodes.B, point.Electrodes.M,
                                             point.Electrodes.N};
        for (size_t i = 0; i < 4; ++i) {
            // A remote electrode has number 0 and stays an empty optional, which MedianDepth takes
            // as remote.
            if (numbers[i] > 0) {
                const TElectrode& e = survey->Electrodes[static_cast<size_t>(numbers[i])];
                electrodes[i] = TSurfacePoint{e.X, e.Y};
            }
        }
        const auto depth = MedianDepth(electrodes);
        ASSERT_EQ(point.PseudoDepth.has_value(), depth.has_value()) << "entry " << point.Index;
        if (depth) {
            // The comparison is exact, so a depth reused from a shape that differs only by
            // rounding would show up.
            ASSERT_EQ(*point.PseudoDepth, *depth) << "entry " << point.Index;
        }
    }
}

// On a surveyed line with relief the points stand on the profile, K is that of the surveyed positions
// in three dimensions, and the level is the depth level of the nominal nodes (1 to 6), not a rank of
// the scattered pseudo-depths.
TEST(PlotPoints, SurveyedLineTakesKFromThePositionsAndLevelsFromTheNodes) {
    auto survey = MakeGridSurvey(24, 1, 2.0F);
    SetFirstLevels(survey->Spacings[0], 6);
    ComputeSequence(*survey, TPlanOptions{});
    ASSERT_GT(survey->QuadCount, 0);
    TNominalGrid grid;
    std::vector<TSurveyedPosition> positions;
    for (int32_t n = 1; n <= 24; ++n) {
        // The remainders give a repeatable scatter: up to 0.016 along the line and 0.03 across it.
        // For n = 1 they give -0.012 and 0.01.
        const double along = 2.0 * (n - 1) + ((n * 37) % 9 - 4) * 0.004;
        const double across = ((n * 11) % 7 - 3) * 0.01;
        // The factors 0.866 and 0.5 turn the line by about 30 degrees, so neither axis runs along
        // it; the sine adds the relief.
        positions.push_back(
            {n, along * 0.866 - across * 0.5, along * 0.5 + across * 0.866, 3.0 * std::sin(0.3 * n)});
        grid.Kept.push_back({n, n - 1, 0, 0.0, 0});
    }
    const TSurveyedLayout layout = MakeSurveyedLayout(positions, grid);
    const TSurveyViews views(*survey, layout);

    const std::vector<TPlotPoint> points = PlotPoints(views, false);
    const std::vector<TPlotPoint> nominal = PlotPoints(*survey, false);
    const std::vector<TPlotPoint> profile = PlotPoints(views.Drawn(), false);
    ASSERT_EQ(points.size(), nominal.size());
    int32_t deepest = 0;
    bool profileKDiffers = false;
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].Level, nominal[i].Level) << i;
        deepest = std::max(deepest, points[i].Level);
        EXPECT_EQ(points[i].K, GeometricFactor(views.Standing(), points[i].Index)) << i;
        // One point with a different K is enough. If the drawn and the standing positions gave
        // equal factors throughout, the check of K above could not tell which of them was used.
        profileKDiffers =
            profileKDiffers || std::abs(profile[i].K - points[i].K) > 1e-6 * std::abs(points[i].K);
        EXPECT_EQ(points[i].X, profile[i].X) << i;
        EXPECT_EQ(points[i].PseudoDepth, profile[i].PseudoDepth) << i;
    }
    // Ranking the scattered depths could give more than the six levels that were set.
    EXPECT_EQ(deepest, 6);
    EXPECT_TRUE(profileKDiffers);
}

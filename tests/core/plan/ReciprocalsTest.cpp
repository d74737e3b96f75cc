// Reciprocal measurements: every one asked for once, none that would inject on the remote electrode,
// a fraction spread over depths and the line, the table's capacity, and both optimisers.
#include "plan/Reciprocals.h"
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "optimise/MeasurementKey.h"
#include "picture/PlotPoints.h"
#include "plan/SequencePlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using Q = TQuadripole;

namespace {

std::unique_ptr<TSequence> Line(int electrodes, int array, int lastLevel) {
    auto survey = MakeGridSurvey(electrodes, 1);
    survey->ArrayType = array;
    SelectLevelRange(survey->Spacings[0], 1, lastLevel);
    return survey;
}

constexpr int CompletePolePole = 0;
constexpr int DipoleDipole = 2;
constexpr int PoleDipoleForward = 4;

std::multiset<std::tuple<uint64_t, uint64_t>> Keys(const std::vector<Q>& table) {
    std::multiset<std::tuple<uint64_t, uint64_t>> keys;
    for (const Q& q : table) {
        const TMeasurementKey key = KeyOf(q);
        keys.insert({key.Current, key.Potential});
    }
    return keys;
}

TPlanOptions WithReciprocals(double fraction, bool optimise, TOptimiser optimiser = TOptimiser::Classic) {
    TPlanOptions options;
    options.Optimise = optimise;
    options.Optimiser = optimiser;
    options.Quality.ReciprocalFraction = fraction;
    return options;
}

} // namespace

// All: after the 27 measurements of a line of ten, their 27 reciprocals (M, N, A, B), those of one
// current pair together, each once.
TEST(Reciprocals, AllAfterTheMeasurements) {
    auto survey = Line(10, DipoleDipole, 6);
    const TPlanResult result = ComputeSequence(*survey, WithReciprocals(1.0, false));
    const std::vector<Q> table = Sequence(*survey);
    ASSERT_EQ(table.size(), 54U);
    const std::vector<Q> normal(table.begin(), table.begin() + 27);
    std::vector<Q> expected;
    for (const Q& q : normal) {
        expected.push_back({q.M, q.N, q.A, q.B});
    }
    std::vector<Q> reciprocals(table.begin() + 27, table.end());
    EXPECT_EQ(Keys(reciprocals), Keys(expected));
    EXPECT_EQ(reciprocals.front(), (Q{3, 4, 1, 2}));
    for (size_t k = 1; k < reciprocals.size(); ++k) {
        const bool samePair =
            reciprocals[k].A == reciprocals[k - 1].A && reciprocals[k].B == reciprocals[k - 1].B;
        const bool pairSeenBefore =
            std::any_of(reciprocals.begin(), reciprocals.begin() + static_cast<std::ptrdiff_t>(k) - 1,
                        [&](const Q& q) { return q.A == reciprocals[k].A && q.B == reciprocals[k].B; });
        EXPECT_FALSE(!samePair && pairSeenBefore) << "pair of entry " << k << " comes back";
    }
    const TQualityFigures& quality = result.Quality;
    EXPECT_EQ(quality.Reciprocals.Requested, 27);
    EXPECT_EQ(quality.Reciprocals.Added, 27);
    EXPECT_EQ(quality.Original.NormalMeasurements, 27);
    EXPECT_EQ(quality.Original.ReciprocalMeasurements, 27);
    EXPECT_EQ(quality.Original.NormalInjections, 7);
    EXPECT_EQ(quality.Original.NormalInjections + quality.Original.ReciprocalInjections,
              result.Statistics.OriginalInjections);
}

// Pole-pole reciprocals would inject on the remote electrode: skipped and counted. Pole-dipole's
// read a potential on it, which is sound: made. A duplicate measurement asks for one reciprocal.
TEST(Reciprocals, RemoteCurrentSkippedAndCounted) {
    auto polePole = Line(8, CompletePolePole, 3);
    const TReciprocalStep skipped = [&] {
        GenerateQuadripoles(*polePole, false);
        return AddReciprocals(*polePole, 1.0, false);
    }();
    EXPECT_GT(skipped.Counts.Requested, 0);
    EXPECT_EQ(skipped.Counts.RemoteCurrent, skipped.Counts.Requested);
    EXPECT_EQ(skipped.Counts.Added, 0);

    auto poleDipole = Line(8, PoleDipoleForward, 3);
    GenerateQuadripoles(*poleDipole, false);
    const int32_t measured = poleDipole->QuadCount;
    poleDipole->Quadripoles[static_cast<size_t>(poleDipole->QuadCount++)] = poleDipole->Quadripoles[0];
    const TReciprocalStep made = AddReciprocals(*poleDipole, 1.0, false);
    EXPECT_EQ(made.Counts.Requested, measured);
    EXPECT_EQ(made.Counts.Added, measured);
    EXPECT_EQ(made.Counts.RemoteCurrent, 0);
    const Q& first = poleDipole->Quadripoles[0];
    EXPECT_EQ(poleDipole->Quadripoles[static_cast<size_t>(measured + 1)],
              (Q{first.M, first.N, first.A, first.B}));
}

// A quarter: a quarter of the measurements, from every depth level and from both halves of the line,
// not the first ones of the table.
TEST(Reciprocals, FractionSpreadOverDepthsAndLine) {
    auto survey = Line(48, DipoleDipole, 8);
    GenerateQuadripoles(*survey, false);
    const std::vector<TPlotPoint> points = PlotPoints(*survey, false);
    const int32_t measured = survey->QuadCount;
    const TReciprocalStep step = AddReciprocals(*survey, 0.25, false);
    EXPECT_EQ(step.Counts.Requested, measured / 4);
    EXPECT_EQ(step.Counts.Added, measured / 4);
    std::map<int32_t, int> perLevel;
    std::map<int32_t, int> chosenPerLevel;
    int firstHalf = 0;
    for (const TPlotPoint& p : points) {
        ++perLevel[p.Level];
        const Q& q = p.Electrodes;
        if (step.Keys.contains(KeyOf(Q{q.M, q.N, q.A, q.B}))) {
            ++chosenPerLevel[p.Level];
            firstHalf += p.X < 24.0 ? 1 : 0;
        }
    }
    for (const auto& [level, count] : perLevel) {
        EXPECT_NEAR(chosenPerLevel[level], count / 4.0, 1.0) << "level " << level;
    }
    EXPECT_NEAR(firstHalf, measured / 8.0, measured / 40.0);
}

// The table holds 16000 entries with the reciprocals: those that do not fit are left out and counted.
TEST(Reciprocals, LeftOutWhenTheTableIsFull) {
    auto survey = Line(400, DipoleDipole, 30);
    GenerateQuadripoles(*survey, false);
    const int32_t measured = survey->QuadCount;
    ASSERT_GT(measured, MaxQuadripoles / 2);
    const TReciprocalStep step = AddReciprocals(*survey, 1.0, false);
    EXPECT_EQ(survey->QuadCount, MaxQuadripoles);
    EXPECT_EQ(step.Counts.Added, MaxQuadripoles - measured);
    EXPECT_EQ(step.Counts.LeftOut, measured - step.Counts.Added);
}

// Both optimisers group the reciprocals into injections like any measurement and keep every one.
TEST(Reciprocals, BothOptimisersKeepThem) {
    auto generated = Line(24, MultipleGradientArray, 3);
    GenerateQuadripoles(*generated, false);
    const TMeasurementSet expected = AddReciprocals(*generated, 1.0, false).Keys;
    for (const TOptimiser optimiser : {TOptimiser::Classic, TOptimiser::FewestInjections}) {
        SCOPED_TRACE(optimiser == TOptimiser::Classic ? "classic" : "fewest");
        auto survey = Line(24, MultipleGradientArray, 3);
        const TPlanResult result = ComputeSequence(*survey, WithReciprocals(1.0, true, optimiser));
        const TQualityFigures& quality = result.Quality;
        ASSERT_GT(quality.Reciprocals.Added, 0);
        std::set<std::tuple<uint64_t, uint64_t>> made;
        for (const Q& q : Sequence(*survey)) {
            made.insert({KeyOf(q).Current, KeyOf(q).Potential});
        }
        for (const TMeasurementKey& key : expected) {
            EXPECT_TRUE(made.contains({key.Current, key.Potential}));
        }
        EXPECT_GE(quality.Optimized.ReciprocalMeasurements, quality.Reciprocals.Added);
        EXPECT_EQ(quality.Optimized.NormalInjections + quality.Optimized.ReciprocalInjections,
                  result.Statistics.OptimizedInjections);
    }
}

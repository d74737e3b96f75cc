// Polarisation hazards counted by hand, and the injection order that avoids them: the same
// injections, no more of them, never more hazards.
#include "optimise/Polarisation.h"
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "model/Injections.h"
#include "optimise/Optimize.h"
#include "plan/QualityFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using Q = TQuadripole;

namespace {

// One channel: every quadripole is an injection of its own.
//   1 (1, 2, 3, 4)   nothing before it
//   2 (3, 4, 5, 6)   5 and 6 have not carried current
//   3 (5, 6, 1, 2)   1 and 2 carried current in injection 1
//   4 (7, 8, 3, 9)   3 carried current in injection 2
//   5 (9, 10, 1, 2)  1 and 2 carried current in injection 1, four injections before
//   6 (1, 2, 0, 8)   8 carried current in injection 4; the remote electrode 0 never counts
const std::vector<Q> HandCounted{{1, 2, 3, 4}, {3, 4, 5, 6},  {5, 6, 1, 2},
                                 {7, 8, 3, 9}, {9, 10, 1, 2}, {1, 2, 0, 8}};

std::vector<std::vector<Q>> SortedInjections(const TSequence& sequence) {
    const std::vector<Q> table = Sequence(sequence);
    std::vector<std::vector<Q>> injections;
    for (size_t start = 0; start < table.size();) {
        const auto size = static_cast<size_t>(InjectionGroupSize(table, start, sequence.NbChannel));
        injections.emplace_back(table.begin() + static_cast<std::ptrdiff_t>(start),
                                table.begin() + static_cast<std::ptrdiff_t>(start + size));
        start += size;
    }
    std::sort(injections.begin(), injections.end(), [](const std::vector<Q>& a, const std::vector<Q>& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](const Q& x, const Q& y) {
                return std::tie(x.A, x.B, x.M, x.N) < std::tie(y.A, y.B, y.M, y.N);
            });
    });
    return injections;
}

} // namespace

TEST(PolarisationHazards, CountedByHand) {
    struct TCase {
        int32_t Window;
        int32_t Hazards;
    };
    // Window 1: only the injection just before counts, and none of them is read. Window 2: injections
    // 3, 4 and 6. Window 4 adds injection 5, whose 1 and 2 carried current four injections before.
    for (const TCase c : {TCase{0, 0}, TCase{1, 0}, TCase{2, 3}, TCase{3, 3}, TCase{4, 4}, TCase{100, 4}}) {
        EXPECT_EQ(CountPolarisationHazards(HandCounted, 1, c.Window), c.Hazards) << "window " << c.Window;
    }
}

// An injection of several channels counts every quadripole that reads a polarised electrode, and its
// own current electrodes enter the window once.
TEST(PolarisationHazards, CountsQuadripolesOfChainedInjections) {
    const std::vector<Q> table{{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 5, 6},
                               {4, 5, 1, 2}, {4, 5, 2, 3}, {7, 8, 5, 9}};
    // Injections: (1, 2) reading three dipoles, (4, 5) reading two, both on 1 or 2; then (7, 8) on 5.
    EXPECT_EQ(CountPolarisationHazards(table, 10, 1), 2 + 1);
    EXPECT_EQ(CountPolarisationHazards(table, 10, 2), 2 + 1);
    // One channel, every quadripole an injection: (4, 5, 1, 2) follows (1, 2, 5, 6), but
    // (4, 5, 2, 3) follows (4, 5, 1, 2), whose current electrodes it does not read.
    EXPECT_EQ(CountPolarisationHazards(table, 1, 1), 0 + 0 + 0 + 1 + 0 + 1);
}

TEST(PolarisationHazards, WindowInInjections) {
    EXPECT_EQ(PolarisationWindowInjections(60.0, 4.0), 15);
    EXPECT_EQ(PolarisationWindowInjections(60.0, 7.0), 9);
    EXPECT_EQ(PolarisationWindowInjections(2.5, 4.0), 1);
    EXPECT_EQ(PolarisationWindowInjections(0.0, 4.0), 0);
    EXPECT_EQ(PolarisationWindowInjections(0.3, 0.1), 3);
}

// The hand-counted table in a better order: 3 hazards with a window of 2 can become fewer by moving
// whole injections.
TEST(OrderAgainstPolarisation, LowersTheHandCountedHazards) {
    auto survey = MakeGridSurvey(10, 1);
    survey->NbChannel = 1;
    std::copy(HandCounted.begin(), HandCounted.end(), survey->Quadripoles.begin());
    survey->QuadCount = static_cast<int32_t>(HandCounted.size());
    OrderAgainstPolarisation(*survey, 2);
    EXPECT_LT(CountPolarisationHazards(*survey, 2), 3);
    EXPECT_EQ(survey->QuadCount, 6);
}

// On many generated and optimised surveys the new order holds the same injections, each with its
// quadripoles in their order, never more injections, never more hazards.
TEST(OrderAgainstPolarisation, MovesWholeInjectionsOnRandomSurveys) {
    std::mt19937 random(20261215);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    for (int run = 0; run < 200; ++run) {
        const bool borehole = run % 4 == 0;
        auto survey = MakeGridSurvey(pick(4, 32), pick(1, 3), 1.0F, 1.0F, borehole);
        (borehole ? survey->BoreholeArrayType : survey->ArrayType) =
            pick(0, static_cast<int>(borehole ? BoreholeArrays.size() : SurfaceArrays.size()) - 1);
        SelectLevelRange(survey->Spacings[0], 1, pick(1, 8));
        survey->GradientSeparations.fill(0);
        survey->GradientSeparations[static_cast<size_t>(pick(1, 10) - 1)] = 1;
        survey->NbChannel = pick(1, 10);
        GenerateQuadripoles(*survey, borehole);
        if (run % 2 == 0) {
            OptimizeSequence(*survey, borehole);
        }
        const int32_t window = pick(0, 20);
        const auto injections = SortedInjections(*survey);
        const int32_t count = CountInjections(*survey);
        const int32_t hazards = CountPolarisationHazards(*survey, window);
        OrderAgainstPolarisation(*survey, window);
        SCOPED_TRACE("run " + std::to_string(run) + ", window " + std::to_string(window));
        EXPECT_EQ(SortedInjections(*survey), injections);
        EXPECT_EQ(CountInjections(*survey), count);
        EXPECT_LE(CountPolarisationHazards(*survey, window), hazards);
    }
}

// The order is part of every plan written with it: on many generated surveys and windows it stays the
// order this pass has always given, folded into one FNV-1a hash of every ordered table.
TEST(OrderAgainstPolarisation, KeepsTheOrderOfEarlierVersions) {
    std::mt19937 random(20261218);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    uint64_t hash = 14695981039346656037ULL;
    const auto fold = [&hash](int32_t value) {
        hash = (hash ^ static_cast<uint32_t>(value)) * 1099511628211ULL;
    };
    int64_t hazards = 0;
    for (int run = 0; run < 60; ++run) {
        auto survey = MakeGridSurvey(pick(8, 40), 1);
        survey->ArrayType = pick(0, static_cast<int>(SurfaceArrays.size()) - 1);
        SelectLevelRange(survey->Spacings[0], 1, pick(2, 12));
        survey->NbChannel = pick(1, 10);
        GenerateQuadripoles(*survey, false);
        if (run % 2 == 0) {
            OptimizeSequence(*survey, false);
        }
        const int32_t window = pick(1, 20);
        OrderAgainstPolarisation(*survey, window);
        hazards += CountPolarisationHazards(*survey, window);
        for (const Q& q : Sequence(*survey)) {
            for (const int32_t electrode : {q.A, q.B, q.M, q.N}) {
                fold(electrode);
            }
        }
    }
    EXPECT_EQ(hazards, 494);
    EXPECT_EQ(hash, 17900488095737307764ULL);
}

#include "optimise/FewestInjections.h"
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "model/Injections.h"
#include "optimise/Optimize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using TTable = std::vector<TQuadripole>;
// Current pair and potential pair, each with its lower electrode first.
using TMeasurement = std::tuple<int, int, int, int>;

TMeasurement MeasurementOf(const TQuadripole& q) {
    return {std::min(q.A, q.B), std::max(q.A, q.B), std::min(q.M, q.N), std::max(q.M, q.N)};
}

std::unique_ptr<TSequence> WithTable(const TTable& table, int channels) {
    auto sequence = MakeGridSurvey(20, 1);
    std::copy(table.begin(), table.end(), sequence->Quadripoles.begin());
    sequence->QuadCount = static_cast<int32_t>(table.size());
    sequence->NbChannel = channels;
    return sequence;
}

// What went wrong with the rewrite of `requested`, or an empty text: every measurement asked for
// (A not B) is made exactly once, every other entry is a bridge of a pair asked for, between two
// different electrodes of the survey other than A and B (0 only where the pair uses it), and nothing
// is measured twice.
std::string Faults(const TSequence& survey, const TTable& requested, const TTable& rewrite) {
    std::set<TMeasurement> asked;
    std::map<std::pair<int, int>, bool> pairUsesRemote;
    for (const TQuadripole& q : requested) {
        if (q.A != q.B) {
            asked.insert(MeasurementOf(q));
            pairUsesRemote[{std::min(q.A, q.B), std::max(q.A, q.B)}] |= q.M == 0 || q.N == 0;
        }
    }
    std::ostringstream faults;
    std::set<TMeasurement> made;
    for (const TQuadripole& q : rewrite) {
        const TMeasurement m = MeasurementOf(q);
        if (!made.insert(m).second) {
            faults << " measured twice:" << ::testing::PrintToString(q);
        }
        if (asked.contains(m)) {
            continue;
        }
        const auto pair = pairUsesRemote.find({std::min(q.A, q.B), std::max(q.A, q.B)});
        const auto usable = [&](int e) {
            return e != q.A && e != q.B &&
                   (e == 0 ? pair->second : e > 0 && e < ElectrodeSlots && survey.Electrodes[e].Number == e);
        };
        if (pair == pairUsesRemote.end() || q.M == q.N || !usable(q.M) || !usable(q.N)) {
            faults << " not a bridge:" << ::testing::PrintToString(q);
        }
    }
    for (const TMeasurement& m : asked) {
        if (!made.contains(m)) {
            faults << " missing:(" << std::get<0>(m) << ", " << std::get<1>(m) << ", " << std::get<2>(m)
                   << ", " << std::get<3>(m) << ")";
        }
    }
    return faults.str();
}

// A random survey: a line or a grid, surface or borehole, any array of the catalogue, random levels
// of up to three spacings and 1 to 10 channels.
std::unique_ptr<TSequence> RandomSurvey(std::mt19937& random, bool borehole) {
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    auto survey = MakeGridSurvey(pick(2, 40), pick(1, 6), 1.0F, 1.0F, borehole);
    const int arrays = static_cast<int>(borehole ? BoreholeArrays.size() : SurfaceArrays.size());
    (borehole ? survey->BoreholeArrayType : survey->ArrayType) = pick(0, arrays - 1);
    for (size_t k = 0; k < SpacingCount; ++k) {
        TSpacing& spacing = survey->Spacings[k];
        spacing.Factor = static_cast<float>(k == 0 ? 1 : pick(2, 12));
        SetFirstLevels(spacing, 0);
        if (k == 0 || pick(0, 2) == 0) {
            for (int level = pick(1, 8); level <= 64; level += pick(1, 12)) {
                spacing.Level[static_cast<size_t>(level - 1)] = 1;
            }
        }
    }
    survey->NbChannel = pick(1, 10);
    return survey;
}

} // namespace

// The measurements and limits hold on many generated surveys, and the result never needs more
// injections than the generated order or the Classic pass.
TEST(OptimizeFewestInjections, KeepsEveryMeasurementOnRandomSurveys) {
    std::mt19937 random(20261215);
    for (int run = 0; run < 400; ++run) {
        const bool borehole = run % 3 == 0;
        auto survey = RandomSurvey(random, borehole);
        const int32_t generated = GenerateQuadripoles(*survey, borehole);
        const TTable requested = Sequence(*survey);
        auto classic = std::make_unique<TSequence>(*survey);
        const int32_t classicInjections = OptimizeSequence(*classic, borehole);
        const int32_t channels = survey->NbChannel;
        const int32_t fewest = OptimizeFewestInjections(*survey, borehole);
        SCOPED_TRACE("run " + std::to_string(run) + ", array " +
                     std::to_string(borehole ? survey->BoreholeArrayType : survey->ArrayType) +
                     ", channels " + std::to_string(channels) + (borehole ? ", borehole" : ", surface"));
        EXPECT_EQ(Faults(*survey, requested, Sequence(*survey)), "");
        EXPECT_LE(survey->QuadCount, MaxQuadripoles);
        EXPECT_EQ(survey->NbChannel, channels);
        EXPECT_LE(fewest, generated);
        EXPECT_LE(fewest, classicInjections);
        EXPECT_EQ(fewest, CountInjections(*survey));
    }
}

// The full table of a long line: every pair's dipoles form one path, so the fewest injections are
// the lower bound; the Classic pass gives up to one injection per quadripole.
TEST(OptimizeFewestInjections, ReachesTheLowerBoundOnAFullLine) {
    auto survey = MakeGridSurvey(1999, 1);
    SelectLevelRange(survey->Spacings[0], 1, 64);
    GenerateQuadripoles(*survey, false);
    const TTable requested = Sequence(*survey);
    EXPECT_EQ(OptimizeFewestInjections(*survey, false), 1750);
    EXPECT_EQ(survey->QuadCount, MaxQuadripoles);
    EXPECT_EQ(survey->NbChannel, 10);
    EXPECT_EQ(Faults(*survey, requested, Sequence(*survey)), "");
}

struct TFewestCase {
    const char* Name;
    TTable Input;
    int Channels;
    TTable Output;
};

void PrintTo(const TFewestCase& c, std::ostream* out) {
    *out << c.Name;
}

class FewestInjectionsTableTest : public ::testing::TestWithParam<TFewestCase> {};

TEST_P(FewestInjectionsTableTest, RewritesTheTable) {
    const TFewestCase& c = GetParam();
    auto sequence = WithTable(c.Input, c.Channels);
    const int32_t injections = OptimizeFewestInjections(*sequence, false);
    EXPECT_EQ(Sequence(*sequence), c.Output);
    EXPECT_EQ(injections, CountInjections(*sequence));
    EXPECT_EQ(sequence->NbChannel, c.Channels);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tables, FewestInjectionsTableTest,
    ::testing::Values(
        // One path 4-6-8 and one 5-7-9: a bridge from 8 to 5 makes one injection.
        TFewestCase{"BridgeJoinsTwoPaths", {{1, 3, 4, 6}, {1, 3, 5, 7}, {1, 3, 6, 8}, {1, 3, 7, 9}}, 10,
                    {{1, 3, 4, 6}, {1, 3, 6, 8}, {1, 3, 8, 5}, {1, 3, 5, 7}, {1, 3, 7, 9}}},
        // Two channels: the two paths are two injections each way, no bridge pays.
        TFewestCase{"NoBridgeWithoutGain", {{1, 3, 4, 6}, {1, 3, 5, 7}, {1, 3, 6, 8}, {1, 3, 7, 9}}, 2,
                    {{1, 3, 4, 6}, {1, 3, 6, 8}, {1, 3, 5, 7}, {1, 3, 7, 9}}},
        // (2, 1, 5, 4) measures (1, 2, 4, 5); the reversed pair and the exchanged dipole are one
        // measurement, and the degenerate entry none. The pairs keep their first order.
        TFewestCase{"SameMeasurementOnce",
                    {{7, 8, 1, 2}, {1, 2, 3, 4}, {2, 1, 5, 4}, {1, 1, 0, 0}, {2, 1, 4, 3}, {8, 7, 2, 3}}, 10,
                    {{7, 8, 1, 2}, {7, 8, 2, 3}, {1, 2, 3, 4}, {1, 2, 4, 5}}},
        // Pole-pole: the dipoles meet at the remote electrode 0; 0-6 and 7-0-8 join through the
        // bridge 6-7.
        TFewestCase{"RemoteElectrode", {{5, 0, 6, 0}, {5, 0, 7, 0}, {5, 0, 8, 0}}, 10,
                    {{5, 0, 0, 6}, {5, 0, 6, 7}, {5, 0, 7, 0}, {5, 0, 0, 8}}}));
// clang-format on

// A table already full has no room for a bridge: the two paths of each pair stay two injections.
TEST(OptimizeFewestInjections, AddsNoBridgeToAFullTable) {
    TTable table;
    for (int a = 0; table.size() + 4 <= MaxQuadripoles; a += 10) {
        table.insert(table.end(), {{a + 1, a + 2, a + 3, a + 4},
                                   {a + 1, a + 2, a + 4, a + 5},
                                   {a + 1, a + 2, a + 6, a + 7},
                                   {a + 1, a + 2, a + 7, a + 8}});
    }
    auto sequence = WithTable(table, 10);
    EXPECT_EQ(OptimizeFewestInjections(*sequence, false), 8000);
    EXPECT_EQ(sequence->QuadCount, MaxQuadripoles);
}

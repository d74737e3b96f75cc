// The multiple-gradient array: sets written out by hand, its channel use, grids, missing electrodes,
// and the same family as ResIPy's mggen generates it.
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "model/Injections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using Q = TQuadripole;

namespace {

bool ByElectrodes(const Q& a, const Q& b) {
    return std::tie(a.A, a.B, a.M, a.N) < std::tie(b.A, b.B, b.M, b.N);
}

void SelectSeparations(TSequence& survey, std::initializer_list<int> separations) {
    survey.GradientSeparations.fill(0);
    for (const int s : separations) {
        survey.GradientSeparations[static_cast<size_t>(s - 1)] = 1;
    }
}

// A line of `electrodes`, the first spacing at the given levels, a second spacing when its factor
// is not 0, and the separations.
std::unique_ptr<TSequence> GradientLine(int electrodes, std::initializer_list<int> levels,
                                        std::initializer_list<int> separations, float secondFactor = 0.0F,
                                        std::initializer_list<int> secondLevels = {}) {
    auto survey = MakeGridSurvey(electrodes, 1);
    survey->ArrayType = MultipleGradientArray;
    SelectLevels(survey->Spacings[0], levels);
    if (secondFactor != 0.0F) {
        survey->Spacings[1].Factor = secondFactor;
        SelectLevels(survey->Spacings[1], secondLevels);
    }
    SelectSeparations(*survey, separations);
    return survey;
}

struct TGradientCase {
    std::string Name;
    std::unique_ptr<TSequence> (*Survey)();
    std::vector<Q> Expected;
};

// Every (A, B, M, N) of one A's chains for dipole length a and separations s, for A from first to last.
std::vector<Q> Chains(int firstA, int lastA, int a, std::initializer_list<int> separations) {
    std::vector<Q> chains;
    for (int A = firstA; A <= lastA; ++A) {
        for (const int s : separations) {
            for (int k = 1; k <= s; ++k) {
                chains.push_back({A, A + (s + 2) * a, A + k * a, A + (k + 1) * a});
            }
        }
    }
    return chains;
}

} // namespace

// The sets on a line of 24, in generation order: each A, its levels ascending, its separations
// ascending, each separation's chain from the dipole next to A.
TEST(MultipleGradient, LineOfTwentyFourByHand) {
    {
        SCOPED_TRACE("a = 1, s = 2: B = A + 4, A from 1 to 20");
        const auto survey = GradientLine(24, {1}, {2});
        GenerateQuadripoles(*survey, false);
        const std::vector<Q> sequence = Sequence(*survey);
        ASSERT_EQ(sequence.size(), 40U);
        EXPECT_EQ(std::vector<Q>(sequence.begin(), sequence.begin() + 4),
                  (std::vector<Q>{{1, 5, 2, 3}, {1, 5, 3, 4}, {2, 6, 3, 4}, {2, 6, 4, 5}}));
        EXPECT_EQ(sequence.back(), (Q{20, 24, 22, 23}));
    }
    {
        SCOPED_TRACE("a = 3, s = 4: B = A + 18, A from 1 to 6");
        const auto survey = GradientLine(24, {3}, {4});
        GenerateQuadripoles(*survey, false);
        const std::vector<Q> sequence = Sequence(*survey);
        ASSERT_EQ(sequence.size(), 24U);
        EXPECT_EQ(
            std::vector<Q>(sequence.begin(), sequence.begin() + 5),
            (std::vector<Q>{{1, 19, 4, 7}, {1, 19, 7, 10}, {1, 19, 10, 13}, {1, 19, 13, 16}, {2, 20, 5, 8}}));
        EXPECT_EQ(sequence.back(), (Q{6, 24, 18, 21}));
    }
    {
        SCOPED_TRACE("a = 1, s = 1 and 2: per A the s = 1 quadripole, then the chain of two");
        const auto survey = GradientLine(24, {1}, {1, 2});
        GenerateQuadripoles(*survey, false);
        const std::vector<Q> sequence = Sequence(*survey);
        ASSERT_EQ(sequence.size(), 21U + 40U);
        EXPECT_EQ(std::vector<Q>(sequence.begin(), sequence.begin() + 4),
                  (std::vector<Q>{{1, 4, 2, 3}, {1, 5, 2, 3}, {1, 5, 3, 4}, {2, 5, 3, 4}}));
        EXPECT_EQ(std::vector<Q>(sequence.end() - 2, sequence.end()),
                  (std::vector<Q>{{20, 24, 22, 23}, {21, 24, 22, 23}}));
    }
    {
        SCOPED_TRACE("level 2 of a spacing of factor 2: dipoles of 4, s = 1, B = A + 12");
        const auto survey = GradientLine(24, {}, {1}, 2.0F, {2});
        survey->Spacings[0].Level.fill(0);
        GenerateQuadripoles(*survey, false);
        EXPECT_EQ(Sequence(*survey), Chains(1, 12, 4, {1}));
    }
    {
        SCOPED_TRACE("s = 30 does not fit on 24 electrodes");
        const auto survey = GradientLine(24, {1}, {30});
        GenerateQuadripoles(*survey, false);
        EXPECT_EQ(survey->QuadCount, 0);
    }
}

// Each (A, B) reads its s dipoles in one injection when there are s channels or more; with fewer, the
// chain is cut into injections of the channel count.
TEST(MultipleGradient, OneInjectionPerCurrentPairOnSChannels) {
    struct TCase {
        int Separation;
        int Channels;
        int InjectionsPerPair;
        int ChannelsUsed;
    };
    for (const TCase c : {TCase{8, 10, 1, 8}, TCase{8, 8, 1, 8}, TCase{8, 3, 3, 3}, TCase{4, 10, 1, 4}}) {
        SCOPED_TRACE("s = " + std::to_string(c.Separation) + ", " + std::to_string(c.Channels) + " channels");
        const auto survey = GradientLine(24, {1, 2}, {c.Separation});
        survey->NbChannel = c.Channels;
        const int32_t injections = GenerateQuadripoles(*survey, false);
        const int pairs = (24 - (c.Separation + 2)) + (24 - 2 * (c.Separation + 2));
        EXPECT_EQ(survey->QuadCount, pairs * c.Separation);
        EXPECT_EQ(injections, pairs * c.InjectionsPerPair);
        EXPECT_EQ(survey->MaxChannelUsed, c.ChannelsUsed);
    }
}

// Along the rows, then along the columns, node by node, as dipole-dipole goes; a missing electrode
// drops the dipoles and current pairs that need it and no other.
TEST(MultipleGradient, GridRowsThenColumnsAndMissingElectrodes) {
    auto grid = MakeGridSurvey(5, 5);
    grid->ArrayType = MultipleGradientArray;
    SelectSeparations(*grid, {1});
    GenerateQuadripoles(*grid, false);
    const std::vector<Q> sequence = Sequence(*grid);
    ASSERT_EQ(sequence.size(), 20U);
    EXPECT_EQ(std::vector<Q>(sequence.begin(), sequence.begin() + 3),
              (std::vector<Q>{{1, 4, 2, 3}, {1, 16, 6, 11}, {2, 5, 3, 4}}));

    auto line = GradientLine(8, {1}, {3});
    line->Electrodes[3].Number = 0;
    GenerateQuadripoles(*line, false);
    // A = 1: B = 6, dipoles (2, 3) and (3, 4) need 3; A = 2: B = 7, (3, 4) needs 3; A = 3 is missing.
    EXPECT_EQ(Sequence(*line), (std::vector<Q>{{1, 6, 4, 5}, {2, 7, 4, 5}, {2, 7, 5, 6}}));
}

// ResIPy's mggen(amin, amax, nmin, nmax, mmin, mmax) writes, for each first electrode i, dipole length
// a, n and m: A = i, M = i + n a, N = M + a, B = N + m a. Our separation s with dipole length a is
// its n = k, m = s + 1 - k for k = 1 to s: the union of mggen(a, a, k, k, s + 1 - k, s + 1 - k) over
// k. A single mggen call gives the same set only for s = 1, as mggen(a, a, 1, 1, 1, 1).
TEST(MultipleGradient, SameFamilyAsResipyMggen) {
    const auto mggen = [](int electrodes, int a, int n, int m) {
        std::vector<Q> set;
        for (int i = 1; i <= electrodes; ++i) {
            const int M = i + n * a;
            const int N = M + a;
            const int B = N + m * a;
            if (B <= electrodes) {
                set.push_back({i, B, M, N});
            }
        }
        return set;
    };
    for (const int a : {1, 2, 3}) {
        for (const int s : {1, 2, 5, 8}) {
            SCOPED_TRACE("a = " + std::to_string(a) + ", s = " + std::to_string(s));
            const auto survey = GradientLine(24, {a}, {s});
            GenerateQuadripoles(*survey, false);
            std::vector<Q> ours = Sequence(*survey);
            std::vector<Q> theirs;
            for (int k = 1; k <= s; ++k) {
                const std::vector<Q> part = mggen(24, a, k, s + 1 - k);
                theirs.insert(theirs.end(), part.begin(), part.end());
            }
            std::sort(ours.begin(), ours.end(), ByElectrodes);
            std::sort(theirs.begin(), theirs.end(), ByElectrodes);
            EXPECT_EQ(ours, theirs);
        }
    }
}

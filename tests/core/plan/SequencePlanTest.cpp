#include "plan/SequencePlan.h"
#include "SurveyFixtures.h"
#include "design/DesignedSequence.h"
#include "design/ResolutionMeasure.h"
#include "model/Injections.h"
#include "optimise/CurrentPairGroups.h"
#include "optimise/Polarisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// Levels 1 and 3 on a line of ten.
std::unique_ptr<TSequence> TwoLevelLine() {
    auto survey = MakeGridSurvey(10, 1);
    SelectLevels(survey->Spacings[0], {1, 3});
    return survey;
}

void Fill(TSequence& sequence, std::initializer_list<TQuadripole> quadripoles) {
    sequence.QuadCount = 0;
    for (const TQuadripole& q : quadripoles) {
        sequence.Quadripoles[static_cast<size_t>(sequence.QuadCount++)] = q;
    }
}

} // namespace

TEST(ComputeSequence, NoElectrodesGiveEmptyFiguresAndNoGain) {
    auto survey = std::make_unique<TSequence>();
    const TPlanResult result = ComputeSequence(*survey, TPlanOptions{});
    EXPECT_EQ(result.Statistics, (TSequenceStatistics{0, 0, 1, 0, 0, 1, std::nullopt}));
    EXPECT_EQ(result.InjectionsLowerBound, 0);
    EXPECT_EQ(result.OptimizedAcquisitionTime, 0.0);
}

// Each A from 1 to 5 has two quadripoles that do not chain; the Classic pass bridges them, so five
// injections of two become five of three.
TEST(ComputeSequence, RecordsTheFiguresBeforeAndAfterOptimisation) {
    auto survey = TwoLevelLine();
    const TPlanResult result = ComputeSequence(*survey, TPlanOptions{.InjectionTime = 2.5});
    EXPECT_EQ(result.Statistics, (TSequenceStatistics{12, 12, 1, 17, 7, 3, 12.0 / 7.0}));
    EXPECT_EQ(FormatGain(result.Statistics.Gain, "."), "1.7");
    EXPECT_EQ(survey->QuadCount, 17);
    EXPECT_EQ(result.InjectionsLowerBound, 7);
    EXPECT_DOUBLE_EQ(result.OriginalAcquisitionTime, 30.0);
    EXPECT_DOUBLE_EQ(result.OptimizedAcquisitionTime, 17.5);
}

TEST(ComputeSequence, WithoutOptimisationKeepsTheGeneratedOrder) {
    auto survey = TwoLevelLine();
    TPlanOptions options;
    options.Optimise = false;
    const TPlanResult result = ComputeSequence(*survey, options);
    EXPECT_EQ(result.Statistics, (TSequenceStatistics{12, 12, 1, 0, 0, 1, std::nullopt}));
    EXPECT_EQ(survey->QuadCount, 12);
    EXPECT_DOUBLE_EQ(result.OriginalAcquisitionTime, 48.0);
    EXPECT_EQ(result.OptimizedAcquisitionTime, 0.0);
}

// An imported list is optimised as it stands: the original figures are those of the list.
TEST(PlanQuadripoles, OptimisesTheTableAsGiven) {
    auto survey = MakeGridSurvey(10, 1);
    Fill(*survey, {{1, 3, 4, 6}, {1, 3, 5, 7}, {1, 3, 6, 8}, {1, 3, 7, 9}});
    const TPlanResult result = PlanQuadripoles(*survey, TPlanOptions{});
    EXPECT_EQ(result.Statistics, (TSequenceStatistics{4, 4, 1, 5, 1, 5, 4.0}));
    EXPECT_EQ(result.InjectionsLowerBound, 1);
}

// (A, B, M, N), (A, B, N, M) and (B, A, N, M) are one measurement; degenerate entries are none.
TEST(InjectionsLowerBound, CountsDistinctDipolesOfEachUnorderedPair) {
    auto survey = std::make_unique<TSequence>();
    survey->NbChannel = 2;
    Fill(*survey, {{1, 2, 3, 4},
                   {1, 2, 4, 3},
                   {2, 1, 4, 3},
                   {2, 1, 3, 4},
                   {1, 2, 5, 6},
                   {2, 1, 6, 7},
                   {3, 3, 1, 2},
                   {5, 6, 1, 2}});
    EXPECT_EQ(InjectionsLowerBound(*survey), 3);
    const std::vector<TPairGroup> groups = GroupByCurrentPair(*survey);
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].Dipoles, (std::vector<TDipole>{{3, 4}, {5, 6}, {7, 6}}));
    EXPECT_EQ(groups[1].A, 5);
}

// A design's injections are ordered against polarisation as whole injections: every measurement and
// the injection count stay, so the resolution does, and the hazards fall.
TEST(PlanDesigned, OrdersWholeInjectionsAgainstPolarisation) {
    auto survey = MakeGridSurvey(16, 1);
    survey->NbChannel = 6;
    ASSERT_TRUE(DesignSequence(*survey, 20, false).Problem.empty());
    const TSequence designed = *survey;
    const double armr = SequenceResolution(designed, false)->Armr;
    const TPlanResult result = PlanDesigned(*survey, TPlanOptions{});
    const int32_t window = result.Quality.WindowInjections;
    EXPECT_LT(result.Quality.OriginalHazards, CountPolarisationHazards(designed, window));
    std::vector<TQuadripole> before = Sequence(designed);
    EXPECT_EQ(result.Statistics.OriginalInjections, CountInjections(before, designed.NbChannel).Injections);
    std::vector<TQuadripole> after = Sequence(*survey);
    const auto less = [](const TQuadripole& p, const TQuadripole& q) {
        return std::tie(p.A, p.B, p.M, p.N) < std::tie(q.A, q.B, q.M, q.N);
    };
    std::sort(before.begin(), before.end(), less);
    std::sort(after.begin(), after.end(), less);
    EXPECT_EQ(after, before);
    EXPECT_NEAR(SequenceResolution(*survey, false)->Armr, armr, 1e-12);
}

/*
 * Tests the survey design at two levels. DesignSurvey works on electrode and channel counts and
 * returns injections, while DesignSequence applies a design to a survey and writes the quadripole
 * table. The first tests check budget, channel limit and resolution; the later ones check that the
 * table holds the design, and that a refused or stopped design reports a problem and leaves the
 * table alone.
 */
#include "design/SurveyDesign.h"
#include "SurveyFixtures.h"
#include "design/DesignedSequence.h"
#include "design/ResolutionMeasure.h"
#include "model/Injections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>

namespace {

// Neighbours in an injection's chain form its potential dipoles, so the inner electrodes are
// shared: A 1, B 2 with chain 3, 4, 5 gives (1, 2, 3, 4) and (1, 2, 4, 5).
std::vector<TLineMeasurement> MeasurementsOf(const TSurveyDesign& design) {
    std::vector<TLineMeasurement> measurements;
    for (const TDesignedInjection& injection : design.Injections) {
        for (int k = 0; k < injection.Dipoles(); ++k) {
            measurements.push_back({injection.A, injection.B, injection.Chain[k], injection.Chain[k + 1]});
        }
    }
    return measurements;
}

} // namespace

TEST(SurveyDesignTest, KeepsToTheBudgetAndResolvesMoreWithMore) {
    constexpr int Electrodes = 12;
    constexpr int Channels = 4;
    double previous = 0.0;
    for (int budget : {2, 6, 12}) {
        const TSurveyDesign design = DesignSurvey({Electrodes, Channels, budget});
        ASSERT_EQ(static_cast<int>(design.Injections.size()), budget);
        std::set<std::vector<int>> distinct;
        for (const TDesignedInjection& injection : design.Injections) {
            // With A below B a current pair has a single spelling.
            EXPECT_LT(injection.A, injection.B);
            EXPECT_GE(injection.Dipoles(), 1);
            EXPECT_LE(injection.Dipoles(), Channels);
            for (size_t k = 0; k < injection.Chain.size(); ++k) {
                EXPECT_NE(injection.Chain[k], injection.A);
                EXPECT_NE(injection.Chain[k], injection.B);
                // Equal neighbours would make a potential dipole of no length.
                EXPECT_TRUE(k == 0 || injection.Chain[k - 1] != injection.Chain[k]);
            }
        }
        // The figure kept up by the updates is the one a fresh inverse gives.
        const TResolutionFigures measured = MeasureResolution(Electrodes, MeasurementsOf(design));
        EXPECT_NEAR(design.Armr, measured.Armr, 1e-6);
        EXPECT_GT(design.Armr, previous);
        previous = design.Armr;
    }
}

TEST(SurveyDesignTest, ExchangesNeverLowerTheGreedyResolution) {
    const TSurveyDesign greedy = DesignSurvey({10, 3, 5, 0});
    // Only the last value differs from the greedy design, 2 against 0; the margin below allows for
    // rounding.
    const TSurveyDesign exchanged = DesignSurvey({10, 3, 5, 2});
    EXPECT_GE(exchanged.Armr, greedy.Armr - 1e-9);
}

TEST(SurveyDesignTest, FieldTimeGivesWholeInjections) {
    EXPECT_EQ(InjectionsInTime(228.0, 4.0), 57);
    // 230 / 4 is 57.5, and the half injection is dropped; 3 / 4 leaves none.
    EXPECT_EQ(InjectionsInTime(230.0, 4.0), 57);
    EXPECT_EQ(InjectionsInTime(3.0, 4.0), 0);
}

TEST(SurveyDesignTest, TheWrittenSequenceKeepsEachDesignedInjection) {
    auto line = MakeGridSurvey(12, 1);
    line->NbChannel = 4;
    const TDesignOutcome outcome = DesignSequence(*line, 6, false);
    ASSERT_TRUE(outcome.Problem.empty()) << outcome.Problem;
    EXPECT_EQ(line->QuadCount, outcome.Design.Measurements());
    EXPECT_EQ(CountInjections(*line), 6);
    std::set<std::pair<std::set<int>, std::set<int>>> measured;
    for (const TQuadripole& q : Sequence(*line)) {
        std::set<int> current{q.A, q.B};
        std::set<int> potential{q.M, q.N};
        // Sets forget the polarity of a dipole and minmax the order of the two dipoles, so (1, 2,
        // 3, 4) and its reciprocal (4, 3, 2, 1) share the key {1, 2}, {3, 4}. The second insert
        // would then fail.
        EXPECT_TRUE(measured.insert(std::minmax(current, potential)).second) << "measured twice";
    }
}

TEST(SurveyDesignTest, OnlyLinesOfNodesAreDesigned) {
    auto grid = MakeGridSurvey(6, 2);
    auto shortLine = MakeGridSurvey(3, 1);
    auto gap = MakeGridSurvey(8, 1);
    gap->Electrodes[4] = TElectrode{};
    gap->QuadCount = 1;
    // A quadripole around the cleared electrode 4 gives the table something to lose.
    gap->Quadripoles[0] = {1, 2, 3, 5};
    for (TSequence* survey : {grid.get(), shortLine.get(), gap.get()}) {
        const TSequence before = *survey;
        EXPECT_FALSE(DesignSequence(*survey, 4, false).Problem.empty());
        EXPECT_EQ(Sequence(*survey), Sequence(before)) << "the table is left as it was";
    }
    auto line = MakeGridSurvey(8, 1, 1.0F, 1.0F, true);
    EXPECT_FALSE(DesignSequence(*line, 4, true).Problem.empty()) << "borehole";
}

TEST(SurveyDesignTest, AStoppedDesignLeavesTheTableAsItWas) {
    auto line = MakeGridSurvey(12, 1);
    line->QuadCount = 1;
    line->Quadripoles[0] = {1, 2, 3, 4};
    const TSequence before = *line;
    // Set before the call, so the design stops without a single injection.
    const std::atomic<bool> stop{true};
    const TDesignOutcome outcome = DesignSequence(*line, 6, false, &stop);
    EXPECT_TRUE(outcome.Design.Stopped);
    EXPECT_TRUE(outcome.Design.Injections.empty());
    EXPECT_FALSE(outcome.Problem.empty());
    EXPECT_EQ(Sequence(*line), Sequence(before));
}

/*
 * Tests resolution figures from two sides: MeasureResolution on a bare set of configurations, and
 * SequenceResolution on a whole survey. SequenceResolution gives an optional result, empty for a
 * survey it does not measure, so the tests check it for presence before they rely on Armr.
 */
#include "design/ResolutionMeasure.h"
#include "SurveyFixtures.h"
#include "design/Configurations.h"
#include "generate/Compute.h"

#include <gtest/gtest.h>

namespace {

// Dipole-dipole levels 1-6 on a line of 12 electrodes.
std::unique_ptr<TSequence> SmallPlan() {
    auto survey = MakeGridSurvey(12, 1);
    survey->ArrayType = 2;
    SelectLevelRange(survey->Spacings[0], 1, 6);
    GenerateQuadripoles(*survey, false);
    return survey;
}

} // namespace

TEST(ResolutionMeasureTest, TheComprehensiveSetHasFullRelativeResolution) {
    const TResolutionFigures figures = MeasureResolution(8, ComprehensiveSet(8));
    EXPECT_NEAR(figures.Armr, 1.0, 1e-9);
}

TEST(ResolutionMeasureTest, OnlyLinesOfNodesUpToTheLimitAreMeasured) {
    auto plan = SmallPlan();
    EXPECT_TRUE(SequenceResolution(*plan, false)) << "the line itself";
    EXPECT_FALSE(SequenceResolution(*plan, true)) << "borehole";
    auto grid = MakeGridSurvey(6, 2);
    EXPECT_FALSE(SequenceResolution(*grid, false)) << "two rows";
    // One electrode past ComprehensiveLimit is enough to be refused.
    auto longLine = MakeGridSurvey(ComprehensiveLimit + 1, 1);
    EXPECT_FALSE(SequenceResolution(*longLine, false)) << "too long";
    plan->Electrodes[5].X += 0.3F;
    EXPECT_FALSE(SequenceResolution(*plan, false)) << "electrode off its node";
}

TEST(ResolutionMeasureTest, ReciprocalsAndRepeatsAddNoResolution) {
    auto plan = SmallPlan();
    const double armr = SequenceResolution(*plan, false)->Armr;
    const int32_t count = plan->QuadCount;
    for (int32_t i = 0; i < count; ++i) {
        const TQuadripole q = plan->Quadripoles[i];
        // The two copies go to slots count + 2i and count + 2i + 1, past the originals, so the
        // loop never overwrites a quadripole it has yet to read.
        plan->Quadripoles[count + 2 * i] = {q.M, q.N, q.A, q.B};
        plan->Quadripoles[count + 2 * i + 1] = {q.B, q.A, q.N, q.M};
    }
    plan->QuadCount = 3 * count;
    // Keeps the equality below from passing on two zeros.
    EXPECT_GT(armr, 0.1);
    EXPECT_DOUBLE_EQ(SequenceResolution(*plan, false)->Armr, armr);
}

#include "design/ResolutionMeasure.h"
#include "SurveyFixtures.h"
#include "design/Configurations.h"
#include "generate/Compute.h"

#include <gtest/gtest.h>

namespace {

// Dipole-dipole levels 1-6 on a line of 12 electrodes.
std::unique_ptr<TSequence> SmallPlan() {
    auto survey = MakeGridSurvey(12, 1);
    survey->ArrayType = 0;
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
    auto longLine = MakeGridSurvey(ComprehensiveLimit + 1, 1);
    EXPECT_FALSE(SequenceResolution(*longLine, false)) << "too long";
    plan->Electrodes[5].X += 0.3F;
    EXPECT_FALSE(SequenceResolution(*plan, false)) << "electrode off its node";
}

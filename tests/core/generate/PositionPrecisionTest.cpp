// Positions follow the written formulas in extended precision and are rounded to float before each
// lookup: an electrode at the very edge of the tolerance box tells the difference.
#include "SurveyFixtures.h"
#include "generate/Compute.h"

#include <gtest/gtest.h>

TEST(PositionPrecisionTest, WennerPlacesBByItsFormulaInExtendedPrecision) {
    // Grid spacing 0.1 m, factor 9: a = 9 × 0.1 is stored as 0.90000004. For level 25,
    // P_B = 25 × a × 3 ÷ 9 + 0 rounds to 7.5000005; float arithmetic, or the shortcut 3 × 25 × 0.1,
    // gives 7.5, whose tolerance box ends just short of the electrode at 7.5010004.
    auto survey = std::make_unique<TSequence>();
    survey->XGridSize = 2;
    survey->XGridSpacing = 0.1F;
    PlaceElectrode(*survey, 1, 0.0F, 0.0F);
    PlaceElectrode(*survey, 2, 2.5F, 0.0F);
    PlaceElectrode(*survey, 3, 5.0F, 0.0F);
    PlaceElectrode(*survey, 4, 0x1.e01064p+2F, 0.0F);
    SetFirstLevels(survey->Spacings[0], 0);
    survey->Spacings[2].Factor = 9.0F;
    SelectLevels(survey->Spacings[2], {25});
    survey->ArrayType = 6;

    GenerateQuadripoles(*survey, false);
    EXPECT_EQ(Sequence(*survey), (std::vector<TQuadripole>{{1, 4, 2, 3}}));
}

#include "SurveyFixtures.h"
#include "generate/Compute.h"

#include <gtest/gtest.h>

// A request larger than the table: the first 16000 quadripoles are kept and every further complete
// candidate is counted, duplicates and degenerate ones included, as the generator would have written it.

TEST(CutSequenceTest, CountsTheDipoleDipoleQuadripolesPastTheCapacity) {
    // Dipole-dipole on 45 x 44 nodes, levels 1 to 20: level n gives 43 - n quadripoles in each of the
    // 44 rows and 42 - n in each of the 45 columns, 56950 in all.
    auto survey = MakeGridSurvey(45, 44);
    SelectLevelRange(survey->Spacings[0], 1, 20);
    const TGeneration generation = GenerateSequence(*survey, false);
    EXPECT_EQ(survey->QuadCount, MaxQuadripoles);
    EXPECT_EQ(generation.NotGenerated, 56950 - MaxQuadripoles);

    // Second and third spacings of factor 2 at level 2 write the same 3426 quadripoles twice.
    for (const int k : {1, 2}) {
        survey->Spacings[static_cast<size_t>(k)].Factor = 2.0F;
        SelectLevels(survey->Spacings[static_cast<size_t>(k)], {2});
    }
    EXPECT_EQ(GenerateSequence(*survey, false).NotGenerated, 56950 + 2 * 3426 - MaxQuadripoles);
}

TEST(CutSequenceTest, CountsDegenerateQuadripoles) {
    // Spacing 0 on 2000 columns: every lookup finds electrode 1, (1, 1, 1, 1) at every node and level.
    auto survey = MakeGridSurvey(1, 1);
    survey->XGridSpacing = 0.0F;
    survey->XGridSize = 2000;
    SelectLevelRange(survey->Spacings[0], 1, 64);
    EXPECT_EQ(GenerateSequence(*survey, false).NotGenerated, 2000 * 64 - MaxQuadripoles);
    EXPECT_EQ(survey->Quadripoles[MaxQuadripoles - 1], (TQuadripole{1, 1, 1, 1}));
}

TEST(CutSequenceTest, EverySurfaceArrayCountsWhatASecondCopyOfASpacingAdds) {
    // On the widest square grid where a spacing alone fits in the table, the same spacing twice asks for
    // every quadripole twice. Complete pole-pole (0) is left out: its rows beyond B run over every used
    // spacing within each spacing, so a second copy asks for more than twice.
    for (int32_t array = 1; array < 9; ++array) {
        for (const int side : {40, 30, 20}) {
            auto survey = MakeGridSurvey(side, side);
            survey->ArrayType = array;
            SelectLevels(survey->Spacings[0], {});
            survey->Spacings[1].Factor = 2.0F;
            SelectLevelRange(survey->Spacings[1], 1, 6);
            if (GenerateSequence(*survey, false).NotGenerated > 0) {
                continue;
            }
            const int32_t once = survey->QuadCount;
            survey->Spacings[2] = survey->Spacings[1];
            const TGeneration twice = GenerateSequence(*survey, false);
            EXPECT_EQ(survey->QuadCount, std::min(2 * once, MaxQuadripoles)) << array;
            EXPECT_EQ(twice.NotGenerated, std::max(2 * once - MaxQuadripoles, 0)) << array << " on " << side;
            break;
        }
    }
}

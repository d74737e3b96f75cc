/*
 * Compares generated dipole-dipole tables with sequences and counts worked out by hand, and checks
 * what the generator does with input it refuses. Each test makes a regular survey, changes its
 * spacings, levels, electrodes or grid size, and runs GenerateQuadripoles, which writes the table
 * and QuadCount into that same survey. The checks therefore have to follow the call, and a result
 * needed after a second run is copied first. The dipole-dipole tests set no array type and rely on
 * the one MakeGridSurvey gives.
 */
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "model/Injections.h"

#include <gtest/gtest.h>

using Q = TQuadripole;

// At level n the quadripole (i, i + 1, i + 1 + n, i + 2 + n) is n + 2 steps long and fits 8 - n
// times on ten electrodes: 7 + 6 + 5 + 4 + 3 + 2 = 27. All levels of one electrode come before the
// next electrode.
TEST(DipoleDipoleTest, LineOfTenWithLevelsOneToSix) {
    auto survey = MakeGridSurvey(10, 1);
    SelectLevelRange(survey->Spacings[0], 1, 6);
    GenerateQuadripoles(*survey, false);
    const auto sequence = Sequence(*survey);
    ASSERT_EQ(sequence.size(), 27U);
    const std::vector<Q> head{{1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 5, 6}, {1, 2, 6, 7},
                              {1, 2, 7, 8}, {1, 2, 8, 9}, {2, 3, 4, 5}};
    EXPECT_EQ(std::vector<Q>(sequence.begin(), sequence.begin() + 7), head);
    EXPECT_EQ(sequence.back(), (Q{7, 8, 9, 10}));
}

// The factor widens both dipoles but does not scale the level: level 2 leaves 2 steps between B
// and M, as in (1, 3, 5, 7), and level 4 leaves 4, as in (1, 3, 7, 9). The first spacing still
// adds its level 1, so each electrode lists first spacing, then second.
TEST(DipoleDipoleTest, SecondSpacingOfFactorTwo) {
    auto survey = MakeGridSurvey(10, 1);
    survey->Spacings[1].Factor = 2.0F;
    SelectLevels(survey->Spacings[1], {2, 4});
    GenerateQuadripoles(*survey, false);
    const std::vector<Q> expected{{1, 2, 3, 4},  {1, 3, 5, 7}, {1, 3, 7, 9}, {2, 3, 4, 5}, {2, 4, 6, 8},
                                  {2, 4, 8, 10}, {3, 4, 5, 6}, {3, 5, 7, 9}, {4, 5, 6, 7}, {4, 6, 8, 10},
                                  {5, 6, 7, 8},  {6, 7, 8, 9}, {7, 8, 9, 10}};
    EXPECT_EQ(Sequence(*survey), expected);
}

TEST(DipoleDipoleTest, GridTakesXBeforeYForEachElectrode) {
    auto survey = MakeGridSurvey(4, 4);
    const int injections = GenerateQuadripoles(*survey, false);
    const std::vector<Q> expected{{1, 2, 3, 4},   {1, 5, 9, 13}, {2, 6, 10, 14},  {3, 7, 11, 15},
                                  {4, 8, 12, 16}, {5, 6, 7, 8},  {9, 10, 11, 12}, {13, 14, 15, 16}};
    EXPECT_EQ(Sequence(*survey), expected);
    // Every quadripole here has its own pair A, B, so there are as many injections as quadripoles.
    EXPECT_EQ(injections, 8);
}

// Level 1 already needs four nodes in a row. Three by three has none, and on five electrodes level
// 1 fits twice, level 2 once and levels 3 to 64 not at all.
TEST(DipoleDipoleTest, ShortSurveysSkipWhatReachesBeyondTheGrid) {
    auto grid = MakeGridSurvey(3, 3);
    EXPECT_EQ(GenerateQuadripoles(*grid, false), 0);
    EXPECT_EQ(grid->QuadCount, 0);

    auto line = MakeGridSurvey(5, 1);
    SelectLevelRange(line->Spacings[0], 1, 64);
    GenerateQuadripoles(*line, false);
    EXPECT_EQ(Sequence(*line), (std::vector<Q>{{1, 2, 3, 4}, {1, 2, 4, 5}, {2, 3, 4, 5}}));
}

TEST(DipoleDipoleTest, MissingElectrodeDropsOnlyTheCandidatesThatNeedIt) {
    auto survey = MakeGridSurvey(6, 1);
    SelectLevelRange(survey->Spacings[0], 1, 2);
    // A number of 0 takes the electrode out of the survey while its slot and position remain.
    survey->Electrodes[3].Number = 0;
    GenerateQuadripoles(*survey, false);
    // (1, 2, 4, 5) jumps over electrode 3; every other candidate needs it or reaches past 6.
    EXPECT_EQ(Sequence(*survey), (std::vector<Q>{{1, 2, 4, 5}}));
}

// Nothing removes duplicates. Factor 3 at level 2 is 3 + 2 + 3 = 8 steps long and fits 4 times on
// twelve electrodes; written by both spacings that makes 8, and the 9 of the first spacing bring
// the total to 17.
TEST(DipoleDipoleTest, TwoSpacingsOfOneFactorWriteTheSameQuadripoleTwice) {
    auto survey = MakeGridSurvey(12, 1);
    for (const int k : {1, 2}) {
        survey->Spacings[k].Factor = 3.0F;
        SelectLevels(survey->Spacings[k], {2});
    }
    GenerateQuadripoles(*survey, false);
    const auto sequence = Sequence(*survey);
    ASSERT_EQ(sequence.size(), 17U);
    EXPECT_EQ(std::vector<Q>(sequence.begin(), sequence.begin() + 4),
              (std::vector<Q>{{1, 2, 3, 4}, {1, 4, 6, 9}, {1, 4, 6, 9}, {2, 3, 4, 5}}));
}

// With a step of 0 every node lies at the offset, where all three electrodes stand, and the lookup
// answers electrode 1 each time. Three columns by two levels give six equal entries.
TEST(DipoleDipoleTest, ZeroGridSpacingFindsTheSameElectrodeEverywhere) {
    auto survey = MakeGridSurvey(3, 1);
    for (int e = 1; e <= 3; ++e) {
        survey->Electrodes[static_cast<size_t>(e)].X = 4.0F;
    }
    survey->XGridOffset = 4.0F;
    survey->XGridSpacing = 0.0F;
    SelectLevels(survey->Spacings[0], {1, 2});
    GenerateQuadripoles(*survey, false);
    EXPECT_EQ(Sequence(*survey), std::vector<Q>(6, Q{1, 1, 1, 1}));
}

TEST(DipoleDipoleTest, ComputingTwiceGivesTheSameTableWithZerosBeyondIt) {
    auto survey = MakeGridSurvey(10, 1);
    SelectLevelRange(survey->Spacings[0], 1, 6);
    GenerateQuadripoles(*survey, false);
    const auto first = Sequence(*survey);
    // A leftover well past the 27 quadripoles of this survey. The second run has to clear it,
    // which the loop below checks up to the end of the table.
    survey->Quadripoles[100] = Q{9, 9, 9, 9};
    GenerateQuadripoles(*survey, false);
    EXPECT_EQ(Sequence(*survey), first);
    for (int i = survey->QuadCount; i < MaxQuadripoles; ++i) {
        ASSERT_EQ(survey->Quadripoles[static_cast<size_t>(i)], (Q{0, 0, 0, 0}));
    }
}

TEST(DipoleDipoleTest, StopsAtTheTableCapacity) {
    // 45 x 44 electrodes, all levels of three spacings: far more than 16000 candidates.
    auto survey = MakeGridSurvey(45, 44);
    for (int k = 0; k < SpacingCount; ++k) {
        survey->Spacings[static_cast<size_t>(k)].Factor = static_cast<float>(k + 1);
        SelectLevelRange(survey->Spacings[static_cast<size_t>(k)], 1, 64);
    }
    const int injections = GenerateQuadripoles(*survey, false);
    EXPECT_EQ(survey->QuadCount, MaxQuadripoles);
    EXPECT_EQ(survey->Quadripoles[0], (Q{1, 2, 3, 4}));
    EXPECT_EQ(survey->Quadripoles[1], (Q{1, 2, 4, 5}));
    // The returned number has to agree with a count made over the table as it was cut, not over
    // all candidates.
    EXPECT_EQ(injections, CountInjections(*survey));

    const auto indexed = Sequence(*survey);
    // Both lookups must fill the table up to the same quadripole, so the cut may not depend on how
    // electrodes are found.
    GenerateQuadripoles(*survey, false, TLookupMethod::Scan);
    EXPECT_EQ(Sequence(*survey), indexed);
}

TEST(DriverTest, ArrayIndexOutsideTheCatalogue) {
    auto survey = MakeGridSurvey(10, 1);
    // The 7 and the quadripole below are markers that show what a refused index leaves alone and
    // what it clears.
    survey->MaxChannelUsed = 7;
    survey->Quadripoles[3] = Q{1, 2, 3, 4};
    // One past the last valid index, the nearest value that has to be refused.
    survey->ArrayType = static_cast<int32_t>(SurfaceArrays.size());
    EXPECT_EQ(GenerateQuadripoles(*survey, false), 0);
    EXPECT_EQ(survey->QuadCount, 0);
    EXPECT_EQ(survey->Quadripoles[3], (Q{0, 0, 0, 0}));
    EXPECT_EQ(survey->MaxChannelUsed, 7);
    survey->ArrayType = -1;
    EXPECT_EQ(GenerateQuadripoles(*survey, false), 0);

    survey->BoreholeArrayType = 5;
    EXPECT_EQ(GenerateQuadripoles(*survey, true), 0);
    // Unlike the surface call, which left the 7 in place, the borehole call sets the channel count
    // to 1 even though its index is refused.
    EXPECT_EQ(survey->MaxChannelUsed, 1);
}

// An inferred grid can run to thousands of millions of columns, visited for minutes.
TEST(DipoleDipoleTest, GridOfMoreThan2000NodesOnAnAxisGivesNothing) {
    // Each pair exceeds the limit on one axis only. The ten electrodes stay in place and would
    // give 7 quadripoles at level 1, so the 0 comes from the grid size and not from a lack of
    // electrodes.
    for (const auto& [columns, rows] : {std::pair{2001, 1}, std::pair{10, 2001}}) {
        auto survey = MakeGridSurvey(10, 1);
        survey->XGridSize = columns;
        survey->YZGridSize = rows;
        EXPECT_EQ(GenerateQuadripoles(*survey, false), 0) << columns << " x " << rows;
        EXPECT_EQ(survey->QuadCount, 0) << columns << " x " << rows;
    }
}

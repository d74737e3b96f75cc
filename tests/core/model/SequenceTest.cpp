/*
 * Fixes the state of a new TSequence, what ResetGrid clears and keeps, and how the levels of a
 * spacing are counted and selected. Other code relies on these defaults when it fills in only part
 * of a sequence.
 */
#include "SurveyFixtures.h"

#include <gtest/gtest.h>

TEST(SequenceTest, NewDocumentHoldsItsDefaults) {
    auto sequence = std::make_unique<TSequence>();
    EXPECT_EQ(sequence->XGridOffset, 0.0F);
    EXPECT_EQ(sequence->YZGridOffset, 0.0F);
    EXPECT_EQ(sequence->XGridSpacing, 1.0F);
    EXPECT_EQ(sequence->YZGridSpacing, 1.0F);
    EXPECT_EQ(sequence->NbNodes, 0);
    EXPECT_EQ(sequence->XGridSize, 1);
    EXPECT_EQ(sequence->YZGridSize, 1);
    EXPECT_EQ(sequence->QuadCount, 0);
    EXPECT_EQ(sequence->ArrayType, 2);
    EXPECT_EQ(sequence->BoreholeArrayType, 0);
    EXPECT_EQ(sequence->NbChannel, 10);
    EXPECT_EQ(sequence->MaxChannelUsed, 1);
    EXPECT_EQ(sequence->Spacings[0].Factor, 1.0F);
    EXPECT_EQ(sequence->Spacings[1].Factor, 0.0F);
    EXPECT_EQ(CountLevels(sequence->Spacings[0]), 1);
    EXPECT_EQ(CountLevels(sequence->Spacings[1]), 0);
    EXPECT_EQ(CountLevels(sequence->Spacings[2]), 0);
    // Unused entries hold -1 because 0 is a valid value, the remote electrode. ASSERT ends the
    // test at the first mismatch instead of reporting one for each entry.
    for (const TQuadripole& q : sequence->Quadripoles) {
        ASSERT_EQ(q, (TQuadripole{-1, -1, -1, -1}));
    }
    for (const TElectrode& e : sequence->Electrodes) {
        ASSERT_EQ(e.Number, 0);
        ASSERT_EQ(e.X, 0.0F);
    }
    // Undefined slots also lie at (0, 0), so the search must skip them; 0 means that no electrode
    // was found.
    EXPECT_EQ(sequence->FindElectrodeXY(0.0F, 0.0F), 0);
}

TEST(SequenceTest, ResetGridKeepsTheElectrodes) {
    auto sequence = MakeGridSurvey(3, 2, 2.5F, 4.0F);
    sequence->XGridOffset = -5.0F;
    sequence->ResetGrid();
    EXPECT_EQ(sequence->XGridOffset, 0.0F);
    EXPECT_EQ(sequence->XGridSpacing, 1.0F);
    EXPECT_EQ(sequence->YZGridSpacing, 1.0F);
    EXPECT_EQ(sequence->XGridSize, 1);
    EXPECT_EQ(sequence->YZGridSize, 1);
    // Only the count is cleared: the electrodes keep their slots, but scans bounded by NbNodes no
    // longer reach them.
    EXPECT_EQ(sequence->NbNodes, 0);
    EXPECT_EQ(sequence->Electrodes[6].Number, 6);
    EXPECT_EQ(sequence->Electrodes[6].X, 5.0F);
}

TEST(SequenceTest, CountLevelsCountsOnlyBytesEqualToOne) {
    TSpacing spacing{1.0F, {}};
    spacing.Level[0] = 1;
    spacing.Level[5] = 2;
    spacing.Level[63] = 1;
    spacing.Level[7] = 255;
    EXPECT_EQ(CountLevels(spacing), 2);
}

TEST(SequenceTest, SetFirstLevelsSelectsTheFirstN) {
    TSpacing spacing{1.0F, {}};
    spacing.Level.fill(1);
    SetFirstLevels(spacing, 0);
    EXPECT_EQ(CountLevels(spacing), 0);
    // A level beyond the first three, set beforehand to show that the call also clears what it
    // does not select.
    spacing.Level[40] = 1;
    SetFirstLevels(spacing, 3);
    EXPECT_EQ(CountLevels(spacing), 3);
    EXPECT_EQ(spacing.Level[0], 1);
    EXPECT_EQ(spacing.Level[2], 1);
    EXPECT_EQ(spacing.Level[3], 0);
    EXPECT_EQ(spacing.Level[40], 0);
}

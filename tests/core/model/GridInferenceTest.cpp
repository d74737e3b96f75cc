/*
 * Checks how a grid's offset, spacing and node count are derived from the electrode coordinates.
 * The spacing starts as the smallest distance and is multiplied by the fraction left when a
 * coordinate is divided by it; the count follows from extent and spacing. One table runs over the
 * three axes, and single tests fix which slots are scanned and what empty or extreme input gives.
 */
#include "model/GridInference.h"
#include "SurveyFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TInferenceCase {
    const char* Name;
    std::vector<float> Coordinates;
    float Offset;
    float Spacing;
    int Count;
};

struct TAxisCase {
    TGridAxis Axis;
    void (*Infer)(TCable&);
    float TElectrode::*Coordinate;
    const float TCable::*Offset;
    const float TCable::*Spacing;
    const int32_t TCable::*Size;
};

// Y and Z are stored in the same YZ fields, so inferring one overwrites the other; the table test
// therefore builds a new sequence for each axis.
const TAxisCase Axes[] = {
    {TGridAxis::X, InferGridX, &TElectrode::X, &TCable::XGridOffset, &TCable::XGridSpacing,
     &TCable::XGridSize},
    {TGridAxis::Y, InferGridY, &TElectrode::Y, &TCable::YZGridOffset, &TCable::YZGridSpacing,
     &TCable::YZGridSize},
    {TGridAxis::Z, InferGridZ, &TElectrode::Z, &TCable::YZGridOffset, &TCable::YZGridSpacing,
     &TCable::YZGridSize},
};

// Electrodes 1, 2, ... at the given coordinates of one axis, the other coordinates 0.
std::unique_ptr<TSequence> MakeElectrodesAlong(const TAxisCase& axis, const std::vector<float>& coordinates) {
    auto sequence = std::make_unique<TSequence>();
    int number = 1;
    for (const float c : coordinates) {
        // Slot and electrode number are the same and start at 1; slot 0 stays undefined.
        TElectrode& electrode = sequence->Electrodes[static_cast<size_t>(number)];
        electrode.*axis.Coordinate = c;
        electrode.Number = number++;
    }
    sequence->NbNodes = static_cast<int32_t>(coordinates.size());
    return sequence;
}

void PrintTo(const TInferenceCase& c, std::ostream* out) {
    *out << c.Name;
}

class GridInferenceTableTest : public ::testing::TestWithParam<TInferenceCase> {};

} // namespace

TEST_P(GridInferenceTableTest, InfersOffsetSpacingAndCountOnEveryAxis) {
    const TInferenceCase& c = GetParam();
    for (const TAxisCase& axis : Axes) {
        auto sequence = MakeElectrodesAlong(axis, c.Coordinates);
        axis.Infer(*sequence);
        EXPECT_EQ((*sequence).*axis.Offset, c.Offset) << c.Name;
        EXPECT_EQ((*sequence).*axis.Spacing, c.Spacing) << c.Name;
        EXPECT_EQ((*sequence).*axis.Size, c.Count) << c.Name;
    }
}

// Fractions are rounded to tenths, and 0 or 1 leaves the spacing alone. In the compounding case
// the smallest distance is 3.25 - 2.5 = 0.75; 1 / 0.75 = 1.33 gives 0.3 and spacing 0.225, 2.5 /
// 0.225 = 11.1 gives 0.1 and 0.0225, 3.25 / 0.0225 = 144.4 gives 0.4 and 0.009. The count is then
// 3.25 / 0.009 = 361.1, rounded, plus 1. Spacings are compared exactly, so the expected product
// must keep this order.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridInferenceTableTest,
    ::testing::Values(TInferenceCase{"regular line", {0, 1, 2, 3}, 0, 1, 4},
                      TInferenceCase{"gap", {0, 3, 4}, 0, 1, 5},
                      TInferenceCase{"half step", {0, 2, 5}, 0, 1, 6},
                      TInferenceCase{"quarter step", {0, 0.5F, 1.25F}, 0, 0.25F, 6},
                      TInferenceCase{"fraction 0.5", {0, 1, 2.5F}, 0, 0.5F, 6},
                      TInferenceCase{"fraction 0.2", {0, 1, 2.2F}, 0, 0.2F, 12},
                      TInferenceCase{"fraction 0.04 counts as 0", {0, 1, 2.04F}, 0, 1, 3},
                      TInferenceCase{"fraction 0.94 gives 0.9", {0, 1, 2.94F}, 0, 0.9F, 4},
                      TInferenceCase{"fraction 0.96 counts as 1", {0, 1, 2, 3.96F}, 0, 1, 5},
                      // 0.75 x 0.3 x 0.1 x 0.4, each product stored as a float.
                      TInferenceCase{
                          "compounding factors", {0, 1, 2.5F, 3.25F}, 0, 0.4F * (0.1F * (0.3F * 0.75F)), 362},
                      TInferenceCase{"coincident electrodes", {10, 10, 10}, 10, 0, 1},
                      TInferenceCase{"single electrode", {7}, 7, 0, 1},
                      TInferenceCase{"2.05 is stored just under a twentieth", {0, 1, 2.05F}, 0, 1, 3},
                      TInferenceCase{"negative offset", {-3, -1, 1}, -3, 2, 3},
                      TInferenceCase{"minimum above 9999999 reads 0", {20000000}, 0, 0, 1},
                      // 2^23 / (0.1 x 2^-9) nodes do not fit in 32 bits.
                      TInferenceCase{"count too large for 32 bits",
                                     {0, 0.001953125F, 8388608, 0.002197265625F},
                                     0,
                                     0.1F * 0.001953125F,
                                     1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(GridInferenceTest, SpacingIsTheStoredFloat) {
    auto sequence = MakeElectrodesAlong(Axes[0], {0, 1, 2.2F});
    // The literal is 0.2F widened to double; a result carried as the double 0.2 would not match
    // it.
    EXPECT_EQ(static_cast<double>(InferSpacing(*sequence, TGridAxis::X)), 0.20000000298023224);
}

TEST(GridInferenceTest, NoElectrodesOnlySetsTheCountToOne) {
    auto sequence = MakeGridSurvey(3, 3);
    // The electrodes stay in their slots, so NbNodes alone makes the survey count as empty. The
    // old offset, spacing and size differ from the defaults, which tells an untouched field from a
    // reset one.
    sequence->NbNodes = 0;
    sequence->XGridOffset = 4.0F;
    sequence->XGridSpacing = 2.5F;
    sequence->XGridSize = 9;
    InferGridX(*sequence);
    EXPECT_EQ(sequence->XGridOffset, 4.0F);
    EXPECT_EQ(sequence->XGridSpacing, 2.5F);
    EXPECT_EQ(sequence->XGridSize, 1);
    EXPECT_EQ(MinimumCoordinate(*sequence, TGridAxis::X), 0.0F);
    EXPECT_EQ(MaximumCoordinate(*sequence, TGridAxis::X), 0.0F);
    EXPECT_EQ(InferSpacing(*sequence, TGridAxis::X), 1.0F);
}

TEST(GridInferenceTest, SurfaceGridInfersBothAxes) {
    // Electrodes of one column share their X, so distances of 0 must be left out of the search or
    // the spacing would come out as 0.
    auto sequence = MakeGridSurvey(6, 4, 5.0F, 2.5F);
    InferGridX(*sequence);
    InferGridY(*sequence);
    EXPECT_EQ(sequence->XGridSpacing, 5.0F);
    EXPECT_EQ(sequence->XGridSize, 6);
    EXPECT_EQ(sequence->YZGridSpacing, 2.5F);
    EXPECT_EQ(sequence->YZGridSize, 4);
}

TEST(GridInferenceTest, ElectrodesFrom2000OnAreIgnored) {
    auto sequence = MakeElectrodesAlong(Axes[0], {0, 1, 2});
    // If slot 2000 were compared, its 0.5 would halve the spacing; the 40 in slot 2001 would
    // lengthen the line.
    PlaceElectrode(*sequence, 2000, 0.5F, 0.0F);
    PlaceElectrode(*sequence, 2001, 40.0F, 0.0F);
    InferGridX(*sequence);
    EXPECT_EQ(sequence->XGridSpacing, 1.0F);
    EXPECT_EQ(sequence->XGridSize, 3);
}

// The offset, maximum and refinement scans stop after NbNodes defined slots; the smallest-distance
// search still compares every later slot.
TEST(GridInferenceTest, ScansStopAfterNbNodesExceptTheSmallestDistance) {
    auto sequence = MakeElectrodesAlong(Axes[0], {0, 1, 2, 10, 10.5F});
    // The spacing 0.5 comes from slots 4 and 5, beyond NbNodes, while the maximum stays 2, which
    // gives 2 / 0.5 + 1 = 5 nodes.
    sequence->NbNodes = 3;
    InferGridX(*sequence);
    EXPECT_EQ(sequence->XGridOffset, 0.0F);
    EXPECT_EQ(sequence->XGridSpacing, 0.5F);
    EXPECT_EQ(sequence->XGridSize, 5);
    EXPECT_EQ(MaximumCoordinate(*sequence, TGridAxis::X), 2.0F);
}

TEST(GridInferenceTest, ExtremesBeyond9999999ReadAsZero) {
    auto sequence = MakeElectrodesAlong(Axes[0], {-20000000});
    EXPECT_EQ(MaximumCoordinate(*sequence, TGridAxis::X), 0.0F);
    EXPECT_EQ(MinimumCoordinate(*sequence, TGridAxis::X), -20000000.0F);
    // InferGridX has not run here, so the offset was stored by the calls above: asking for an
    // extreme can change the sequence.
    EXPECT_EQ(sequence->XGridOffset, -20000000.0F);
}

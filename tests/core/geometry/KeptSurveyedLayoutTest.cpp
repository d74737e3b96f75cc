/*
 * Checks how surveyed positions kept beside a nominal grid are given back as that grid is edited.
 * A slightly irregular line is fitted to a grid, the grid is stored in a sequence, and the
 * surveyed layout is kept against that sequence. Later queries pass the sequence again, so its
 * current coordinates decide which sites still apply.
 */
#include "geometry/KeptSurveyedLayout.h"
#include "geometry/NominalGrid.h"
#include "geometry/SurveyViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Six electrodes 2 m apart along X, a few centimetres off their nodes, over a slope.
std::vector<TSurveyedPosition> SurveyedLine() {
    std::vector<TSurveyedPosition> positions;
    for (int32_t n = 1; n <= 6; ++n) {
        // Electrode 2 gets X = 2 + 0.02 = 2.02, Y = 0 and Z = 1, and electrode 4 gets X = 6 + 0.01
        // = 6.01, the values the test reads back.
        positions.push_back({n, 2.0 * (n - 1) + 0.01 * (n % 3), 0.02 * (n % 2), 0.5 * n});
    }
    return positions;
}

struct TKept {
    std::unique_ptr<TSequence> Nominal = std::make_unique<TSequence>();
    TKeptSurveyedLayout Kept;
};

TKept KeepLine() {
    const std::vector<TSurveyedPosition> positions = SurveyedLine();
    const TGridFit fit = FitNominalGrid(positions);
    TKept kept;
    StoreNominalGrid(*kept.Nominal, *fit.Grid);
    kept.Kept.Keep(*kept.Nominal, MakeSurveyedLayout(positions, *fit.Grid));
    return kept;
}

} // namespace

// The sites follow the electrodes while they stay on their nodes; a moved electrode takes its node.
TEST(KeptSurveyedLayout, ElectrodesOffTheirFittedNodeTakeTheirNode) {
    TKept line = KeepLine();
    const std::optional<TSurveyedLayout> still = line.Kept.Still(*line.Nominal);
    ASSERT_TRUE(still.has_value());
    const TSurveyViews views(*line.Nominal, *still);
    EXPECT_FLOAT_EQ(views.Standing().Electrodes[2].X, 2.02F);
    EXPECT_FLOAT_EQ(views.Standing().Electrodes[2].Z, 1.0F);
    EXPECT_FLOAT_EQ(views.Drawn().Electrodes[2].Y, 0.0F);
    EXPECT_GT(views.Drawn().Electrodes[2].X, 2.0F);

    // Only electrode 2 leaves its node, so the layout is still returned and electrode 4 keeps its
    // surveyed 6.01.
    line.Nominal->Electrodes[2].X = 30.0F;
    const TSurveyViews moved(*line.Nominal, *line.Kept.Still(*line.Nominal));
    EXPECT_FLOAT_EQ(moved.Standing().Electrodes[2].X, 30.0F);
    EXPECT_FLOAT_EQ(moved.Standing().Electrodes[4].X, 6.01F);

    line.Kept.Forget();
    EXPECT_FALSE(line.Kept.Still(*line.Nominal).has_value());
}

#include "design/Sensitivity.h"

#include <gtest/gtest.h>

namespace {

// A mesh that reaches well beyond the electrodes on every side, so that little of the half-space is
// left out.
double SumOverWideMesh(const TLineMeasurement& measurement, double pad, double depth) {
    const TSensitivity sensitivity(MakeDesignMesh(8, depth, pad));
    return sensitivity.Row(measurement).sum();
}

} // namespace

TEST(SensitivityTest, SumsToOneOverTheHalfSpaceAsTheMeshGrows) {
    for (const TLineMeasurement& measurement :
         {TLineMeasurement{2, 5, 3, 4}, TLineMeasurement{1, 2, 3, 4}, TLineMeasurement{3, 4, 5, 7}}) {
        const double small = SumOverWideMesh(measurement, 0.0, 1.4);
        const double medium = SumOverWideMesh(measurement, 4.0, 6.0);
        const double large = SumOverWideMesh(measurement, 16.0, 24.0);
        // The part of the half-space outside the small mesh is far from negligible; on the larger
        // meshes only the quadrature's own error is left.
        EXPECT_GT(std::abs(small - 1.0), 0.02);
        EXPECT_NEAR(medium, 1.0, 0.01);
        EXPECT_NEAR(large, 1.0, 0.01);
    }
}

TEST(SensitivityTest, IsTheSameWhenCurrentAndPotentialDipolesSwap) {
    const TSensitivity sensitivity(MakeDesignMesh(10));
    for (const TLineMeasurement& m :
         {TLineMeasurement{0, 3, 1, 2}, TLineMeasurement{2, 4, 6, 9}, TLineMeasurement{1, 6, 3, 8}}) {
        const Eigen::VectorXd row = sensitivity.Row(m);
        const Eigen::VectorXd swapped = sensitivity.Row({m.M, m.N, m.A, m.B});
        const Eigen::VectorXd reversed = sensitivity.Row({m.B, m.A, m.N, m.M});
        EXPECT_LT((row - swapped).norm(), 1e-12 * row.norm());
        EXPECT_LT((row - reversed).norm(), 1e-12 * row.norm());
    }
}

TEST(SensitivityTest, DegenerateMeasurementsHaveNoSensitivity) {
    const TSensitivity sensitivity(MakeDesignMesh(8));
    // An electrode used twice, as current and potential electrode or as both current electrodes.
    for (const TLineMeasurement& m : {TLineMeasurement{1, 2, 2, 3}, TLineMeasurement{4, 4, 1, 3}}) {
        EXPECT_EQ(sensitivity.Row(m).norm(), 0.0);
    }
}

TEST(SensitivityTest, ARemoteElectrodeCountsTheSameOnEitherSideOfItsPair) {
    const TSensitivity sensitivity(MakeDesignMesh(10));
    for (const TLineMeasurement& m : {TLineMeasurement{3, -1, 5, -1}, TLineMeasurement{3, -1, 5, 6}}) {
        const Eigen::VectorXd row = sensitivity.Row(m);
        EXPECT_GT(row.norm(), 0.0);
        EXPECT_LT((row - sensitivity.Row({m.B, m.A, m.N, m.M})).norm(), 1e-12 * row.norm());
    }
}

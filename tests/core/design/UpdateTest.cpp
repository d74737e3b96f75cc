#include "design/RegularisedInverse.h"

#include <gtest/gtest.h>

namespace {

Eigen::MatrixXd SomeRows(int rows, int cells) {
    Eigen::MatrixXd g(rows, cells);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cells; ++j) {
            g(i, j) = std::sin(1.0 + 3.7 * i + 1.3 * j * j) + 0.1 * (i == j);
        }
    }
    return g;
}

double Difference(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b) {
    return (a - b).norm() / b.norm();
}

} // namespace

TEST(UpdateTest, RankOneAndBlockUpdatesEqualAFreshInverse) {
    const double lambda = 0.05;
    const Eigen::MatrixXd all = SomeRows(9, 6);
    const Eigen::MatrixXd first = all.topRows(5);
    const Eigen::MatrixXd fresh = RegularisedInverse(all, lambda);

    Eigen::MatrixXd oneByOne = RegularisedInverse(first, lambda);
    for (int i = 5; i < 9; ++i) {
        RankOneUpdate(oneByOne, all.row(i).transpose(), 1.0);
    }
    EXPECT_LT(Difference(oneByOne, fresh), 1e-10);

    Eigen::MatrixXd block = RegularisedInverse(first, lambda);
    BlockUpdate(block, all.bottomRows(4), 1.0);
    EXPECT_LT(Difference(block, fresh), 1e-10);

    // Removing the rows again gives back the inverse of the first ones.
    BlockUpdate(block, all.bottomRows(4), -1.0);
    EXPECT_LT(Difference(block, RegularisedInverse(first, lambda)), 1e-10);
    RankOneUpdate(oneByOne, all.row(8).transpose(), -1.0);
    EXPECT_LT(Difference(oneByOne, RegularisedInverse(all.topRows(8), lambda)), 1e-10);
}

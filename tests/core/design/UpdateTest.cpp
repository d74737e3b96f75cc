/*
 * Tests that updated matrices and scores agree with those computed afresh. The first test adds and
 * removes rows of a small matrix, singly and as a block. The second does the same with real line
 * measurements, where TPairResolution keeps scores in the space of electrode pairs and the check
 * goes the long way through full sensitivity rows.
 */
#include "design/Configurations.h"
#include "design/LineGeometry.h"
#include "design/PairResolution.h"
#include "design/RegularisedInverse.h"

#include <gtest/gtest.h>

namespace {

// A formula instead of random numbers gives the same matrix on every run.
Eigen::MatrixXd SomeRows(int rows, int cells) {
    Eigen::MatrixXd g(rows, cells);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cells; ++j) {
            g(i, j) = std::sin(1.0 + 3.7 * i + 1.3 * j * j) + 0.1 * (i == j);
        }
    }
    return g;
}

// Relative to the norm of b, which must not be zero.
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
        // The last argument is the sign of the change: 1.0 adds the row, -1.0 takes it out.
        RankOneUpdate(oneByOne, all.row(i).transpose(), 1.0);
    }
    EXPECT_LT(Difference(oneByOne, fresh), 1e-10);

    Eigen::MatrixXd block = RegularisedInverse(first, lambda);
    BlockUpdate(block, all.bottomRows(4), 1.0);
    EXPECT_LT(Difference(block, fresh), 1e-10);

    // Removing the rows again gives back the inverse of the first ones.
    BlockUpdate(block, all.bottomRows(4), -1.0);
    EXPECT_LT(Difference(block, RegularisedInverse(first, lambda)), 1e-10);
    // oneByOne holds all nine rows here, so dropping row 8 must leave the inverse of the top
    // eight.
    RankOneUpdate(oneByOne, all.row(8).transpose(), -1.0);
    EXPECT_LT(Difference(oneByOne, RegularisedInverse(all.topRows(8), lambda)), 1e-10);
}

// The scores kept in the space of electrode pairs are the sums over cells of R_jj / Rc_jj that fresh
// inverses give, before and after blocks are added and dropped.
TEST(UpdateTest, PairSpaceScoresEqualFreshInverses) {
    constexpr int Electrodes = 7;
    const TSensitivity sensitivity(MakeDesignMesh(Electrodes));
    const TLineGeometry line(Electrodes);
    const std::vector<TLineMeasurement> all = ComprehensiveSet(Electrodes);
    std::vector<TLineMeasurement> chosen;
    // Takes every seventh configuration, to spread the choice over the whole set.
    for (size_t i = 0; i < all.size(); i += 7) {
        chosen.push_back(all[i]);
    }
    ASSERT_GE(chosen.size(), 9U);
    Eigen::MatrixXd rows(static_cast<Eigen::Index>(all.size()), sensitivity.Cells());
    for (size_t i = 0; i < all.size(); ++i) {
        rows.row(static_cast<Eigen::Index>(i)) = sensitivity.Row(all[i]).transpose();
    }
    EXPECT_LT(Difference(NormalMatrix(line, all), rows.transpose() * rows), 1e-12);
    EXPECT_EQ(SensitivityRows(line, all), rows);

    const TReferenceResolution reference = ReferenceResolution(line, all);
    // The sum over cells of R_jj / Rc_jj of the first `count` chosen measurements.
    const auto total = [&](size_t count) {
        // A count of 0 gives a matrix without rows, the starting point for the first gain.
        Eigen::MatrixXd first(static_cast<Eigen::Index>(count), sensitivity.Cells());
        for (size_t i = 0; i < count; ++i) {
            first.row(static_cast<Eigen::Index>(i)) = sensitivity.Row(chosen[i]).transpose();
        }
        const Eigen::VectorXd diagonal =
            ResolutionDiagonal(RegularisedInverse(first, reference.Lambda), reference.Lambda);
        // Multiplying the average by the number of cells turns it back into the sum that Gain is
        // compared with.
        return sensitivity.Cells() * AverageRelativeResolution(diagonal, reference);
    };
    const auto block = [&](size_t from, size_t to) {
        std::vector<TPairCombination> combinations;
        for (size_t i = from; i < to; ++i) {
            combinations.push_back(CombinationOf(line, chosen[i]));
        }
        return combinations;
    };
    const auto expectClose = [](double updated, double fresh) {
        EXPECT_NEAR(updated, fresh, 1e-8 * std::abs(fresh));
    };

    // Starts with no measurements, so the first gain is measured from total(0).
    TPairResolution resolution(line.PairBasis(), reference);
    expectClose(resolution.Gain(block(0, 5)), total(5) - total(0));
    resolution.Update(block(0, 5), 1.0);
    expectClose(resolution.Gain(CombinationOf(line, chosen[5])), total(6) - total(5));
    expectClose(resolution.Gain(block(5, 9)), total(9) - total(5));
    // resolution still holds only measurements 0 to 4. Conditioning on 5 and 6 scores 7 as if they
    // had been added, without changing resolution, hence total(8) - total(7).
    expectClose(TConditionedGain(resolution, block(5, 7)).Gain(CombinationOf(line, chosen[7])),
                total(8) - total(7));

    resolution.Update(block(5, 9), 1.0);
    expectClose(resolution.Gain(CombinationOf(line, chosen[9])), total(10) - total(9));
    resolution.Update(block(5, 9), -1.0);
    // Back to the first five measurements, so the gain of measurement 5 is the one found before
    // the block came and went.
    expectClose(resolution.Gain(CombinationOf(line, chosen[5])), total(6) - total(5));
}

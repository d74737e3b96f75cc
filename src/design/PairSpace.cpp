/*
 * Turns four-electrode measurements into weighted sums of electrode pairs, and carries out matrix
 * products on those sums instead of on rows of cells. PairIndex fixes the row order that Basis
 * writes and Combination refers to, so both need the same electrode count. NormalMatrix and
 * SensitivityRows take their combinations from WeighedRow and expand them through the geometry's
 * pair basis, so G^T G from the one matches the rows of the other up to rounding.
 */
#include "design/PairSpace.h"

#include <algorithm>

// Pairs are numbered row by row through the upper triangle: with 5 electrodes (0,1) to (0,4) take
// 0 to 3, (1,2) is 4 and (1,3) is 5 - 1 + 1 = 5. Equal electrodes would land on the index of
// another pair.
int TPairSpace::PairIndex(int x, int y) const {
    const int low = std::min(x, y);
    const int high = std::max(x, y);
    return low * Electrodes - low * (low + 1) / 2 + (high - low - 1);
}

TPairCombination TPairSpace::Combination(const TLineMeasurement& m, double k) const {
    TPairCombination combination;
    if (k == 0.0) {
        return combination;
    }
    const std::array<std::array<int, 2>, 4> terms{{{m.A, m.M}, {m.A, m.N}, {m.B, m.M}, {m.B, m.N}}};
    const std::array<double, 4> signs{1.0, -1.0, -1.0, 1.0};
    for (size_t t = 0; t < terms.size(); ++t) {
        // A skipped term keeps pair 0 with weight 0, so the slot is still a valid index and adds
        // nothing to the sums.
        if (terms[t][0] >= 0 && terms[t][1] >= 0) {
            combination.Pairs[t] = PairIndex(terms[t][0], terms[t][1]);
            combination.Weights[t] = signs[t] * k;
        }
    }
    return combination;
}

Eigen::MatrixXd TPairSpace::Basis(const TSensitivity& sensitivity) const {
    Eigen::MatrixXd basis(Pairs(), sensitivity.Cells());
    for (int x = 0; x < Electrodes; ++x) {
        // Just y > x is visited, since PairIndex gives both orders of a pair the same row.
        for (int y = x + 1; y < Electrodes; ++y) {
            basis.row(PairIndex(x, y)) =
                Eigen::Map<const Eigen::RowVectorXd>(sensitivity.PairIntegrals(x, y), sensitivity.Cells());
        }
    }
    return basis;
}

// Sums 16 products whatever the size of X, which need not be symmetric. Unused slots read the
// entries of pair 0 and multiply them by 0.
double PairForm(const Eigen::MatrixXd& x, const TPairCombination& s, const TPairCombination& t) {
    double sum = 0.0;
    for (size_t i = 0; i < s.Pairs.size(); ++i) {
        for (size_t j = 0; j < t.Pairs.size(); ++j) {
            sum += s.Weights[i] * t.Weights[j] * x(s.Pairs[i], t.Pairs[j]);
        }
    }
    return sum;
}

Eigen::MatrixXd PairColumns(const Eigen::MatrixXd& x, const std::vector<TPairCombination>& block) {
    Eigen::MatrixXd columns = Eigen::MatrixXd::Zero(x.rows(), static_cast<Eigen::Index>(block.size()));
    for (size_t c = 0; c < block.size(); ++c) {
        for (size_t i = 0; i < block[c].Pairs.size(); ++i) {
            // Accumulates four scaled columns of X, so the cost per measurement grows with the
            // number of pairs and not with its square.
            columns.col(static_cast<Eigen::Index>(c)) += block[c].Weights[i] * x.col(block[c].Pairs[i]);
        }
    }
    return columns;
}

Eigen::MatrixXd PairGram(const Eigen::MatrixXd& x, const std::vector<TPairCombination>& block) {
    const auto size = static_cast<Eigen::Index>(block.size());
    Eigen::MatrixXd gram(size, size);
    for (Eigen::Index r = 0; r < size; ++r) {
        for (Eigen::Index c = 0; c < size; ++c) {
            gram(r, c) = PairForm(x, block[static_cast<size_t>(r)], block[static_cast<size_t>(c)]);
        }
    }
    return gram;
}

TPairCombination Scaled(TPairCombination combination, double scale) {
    for (double& weight : combination.Weights) {
        weight *= scale;
    }
    return combination;
}

TPairCombination CombinationOf(const TSurveyGeometry& geometry, const TLineMeasurement& measurement) {
    return TPairSpace(geometry.Electrodes()).Combination(measurement, geometry.GeometricFactor(measurement));
}

namespace {

// The combination of row r of a set, scaled by its weight when weights are given.
TPairCombination WeighedRow(const TSurveyGeometry& geometry, const std::vector<TLineMeasurement>& set,
                            std::span<const double> weights, size_t r) {
    const TPairCombination combination = CombinationOf(geometry, set[r]);
    return weights.empty() ? combination : Scaled(combination, weights[r]);
}

} // namespace

// Each measurement touches at most 16 entries of the pair-space sum S^T S. A row weight enters
// twice, so a weight of 0.5 makes the measurement count 0.25 times. An empty set gives a zero
// matrix.
Eigen::MatrixXd NormalMatrix(const TSurveyGeometry& geometry, const std::vector<TLineMeasurement>& set,
                             std::span<const double> rowWeights) {
    const TPairSpace space(geometry.Electrodes());
    Eigen::MatrixXd weights = Eigen::MatrixXd::Zero(space.Pairs(), space.Pairs());
    for (size_t row = 0; row < set.size(); ++row) {
        const TPairCombination s = WeighedRow(geometry, set, rowWeights, row);
        for (size_t i = 0; i < s.Pairs.size(); ++i) {
            for (size_t j = 0; j < s.Pairs.size(); ++j) {
                weights(s.Pairs[i], s.Pairs[j]) += s.Weights[i] * s.Weights[j];
            }
        }
    }
    const Eigen::MatrixXd& basis = geometry.PairBasis();
    // The brackets keep the intermediate product at pairs by cells; the cells by cells matrix is
    // formed just once, at the end.
    return basis.transpose() * (weights * basis);
}

Eigen::MatrixXd SensitivityRows(const TSurveyGeometry& geometry, const std::vector<TLineMeasurement>& set,
                                std::span<const double> weights) {
    const Eigen::MatrixXd& basis = geometry.PairBasis();
    // The zero start matters: a degenerate measurement keeps a row of zeros, so row r still
    // belongs to measurement r.
    Eigen::MatrixXd rows = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(set.size()), basis.cols());
    for (size_t r = 0; r < set.size(); ++r) {
        const TPairCombination s = WeighedRow(geometry, set, weights, r);
        for (size_t t = 0; t < s.Pairs.size(); ++t) {
            if (s.Weights[t] != 0.0) {
                rows.row(static_cast<Eigen::Index>(r)) += s.Weights[t] * basis.row(s.Pairs[t]);
            }
        }
    }
    return rows;
}

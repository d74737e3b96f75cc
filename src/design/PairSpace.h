#pragma once

#include "design/Sensitivity.h"
#include "design/SurveyGeometry.h"

#include <Eigen/Core>

#include <array>
#include <span>
#include <vector>

// A measurement's row of sensitivities as a combination of the integrals of electrode pairs:
// g = K (P_AM - P_AN - P_BM + P_BN), one weight per pair (0 for a remote electrode or a degenerate
// measurement). Products of the rows with any matrix then shrink to products in the space of the
// N (N - 1) / 2 pairs, whatever the number of measurements.
struct TPairCombination {
    std::array<int, 4> Pairs{};
    std::array<double, 4> Weights{};
};

class TPairSpace {
  public:
    explicit TPairSpace(int electrodes) : Electrodes(electrodes) {}

    int Pairs() const { return Electrodes * (Electrodes - 1) / 2; }
    // The index of the pair of distinct electrodes x and y, in either order.
    int PairIndex(int x, int y) const;
    // The combination of a measurement of geometric factor k (none when k is 0).
    TPairCombination Combination(const TLineMeasurement& measurement, double k) const;
    // The integrals of every pair, one row per pair.
    Eigen::MatrixXd Basis(const TSensitivity& sensitivity) const;

  private:
    int Electrodes;
};

// s^T X t for the pair-space matrix X.
double PairForm(const Eigen::MatrixXd& x, const TPairCombination& s, const TPairCombination& t);
// X S^T: one column per combination of the block.
Eigen::MatrixXd PairColumns(const Eigen::MatrixXd& x, const std::vector<TPairCombination>& block);
// S X S^T of a block.
Eigen::MatrixXd PairGram(const Eigen::MatrixXd& x, const std::vector<TPairCombination>& block);

// The combination with every weight scaled: the row of a measurement weighed by its expected error.
TPairCombination Scaled(TPairCombination combination, double scale);

// The combination of a measurement of the survey, with the survey's geometric factor.
TPairCombination CombinationOf(const TSurveyGeometry& geometry, const TLineMeasurement& measurement);

// G^T G of a set of measurements, summed as P^T (S^T S) P: the set's rows are never formed. Each row is
// scaled by its weight when weights are given (one per measurement), here and in SensitivityRows.
Eigen::MatrixXd NormalMatrix(const TSurveyGeometry& geometry, const std::vector<TLineMeasurement>& set,
                             std::span<const double> weights = {});
// G of a set of measurements: one row of sensitivities per measurement.
Eigen::MatrixXd SensitivityRows(const TSurveyGeometry& geometry, const std::vector<TLineMeasurement>& set,
                                std::span<const double> weights = {});

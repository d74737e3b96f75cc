#pragma once

#include "design/PairSpace.h"
#include "design/RegularisedInverse.h"

#include <Eigen/Core>
#include <Eigen/LU>

#include <vector>

// The resolution of a set of measurements kept in the space of electrode pairs. With
// M = (G^T G + lambda I)^-1 of the measurements added so far, P the pairs' integrals and
// D = diag(1 / Rc_jj), it holds H = P M P^T and E = P M D M P^T. A measurement's row is g = P^T s for
// its pair combination s, so g^T M g = s^T H s and (M g)^T D (M g) = s^T E s: every score is a handful
// of entries of H and E, whatever the number of cells. Adding or dropping measurements updates H and E
// by the Woodbury identity; nothing is inverted afresh.
class TPairResolution {
  public:
    // Starts from no measurement: M = I / lambda.
    TPairResolution(const Eigen::MatrixXd& basis, const TReferenceResolution& reference);

    // The sum over cells of (R_jj / Rc_jj) that one measurement adds: lambda s^T E s / (1 + s^T H s).
    double Gain(const TPairCombination& s) const;
    // The same for a block S of measurements together: lambda trace((I + S H S^T)^-1 S E S^T).
    double Gain(const std::vector<TPairCombination>& block) const;
    // Adds (sign +1) or drops (sign -1) a block of measurements.
    void Update(const std::vector<TPairCombination>& block, double sign);

  private:
    friend class TConditionedGain;

    double Lambda;
    Eigen::MatrixXd H;
    Eigen::MatrixXd E;
};

// The gains of single measurements once a block is added, without adding it: the block's capacitance
// I + S H S^T is factored once.
class TConditionedGain {
  public:
    TConditionedGain(const TPairResolution& resolution, std::vector<TPairCombination> block);

    double Gain(const TPairCombination& s) const;

  private:
    const TPairResolution& Resolution;
    std::vector<TPairCombination> Block;
    Eigen::PartialPivLU<Eigen::MatrixXd> Capacitance;
    Eigen::MatrixXd Weighted;
};

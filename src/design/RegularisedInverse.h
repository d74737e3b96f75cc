#pragma once

#include "design/SurveyGeometry.h"

#include <Eigen/Core>

#include <span>
#include <vector>

// The damped normal matrix inverse M = (G^T G + lambda I)^-1 of a set of sensitivity rows, and the
// resolution R = I - lambda M it gives.
Eigen::MatrixXd RegularisedInverse(const Eigen::MatrixXd& rows, double lambda);
// The same from G^T G already summed.
Eigen::MatrixXd RegularisedInverseOfNormal(Eigen::MatrixXd normal, double lambda);

// The diagonal of the resolution matrix: 1 - lambda M_jj.
Eigen::VectorXd ResolutionDiagonal(const Eigen::MatrixXd& inverse, double lambda);

// Adds (sign +1) or removes (sign -1) one row g: M - s (M g)(M g)^T / (1 + s g^T M g).
void RankOneUpdate(Eigen::MatrixXd& inverse, const Eigen::VectorXd& row, double sign);

// Adds (sign +1) or removes (sign -1) the rows of a block at once, by the Woodbury identity:
// M - s M B^T (I + s B M B^T)^-1 B M.
void BlockUpdate(Eigen::MatrixXd& inverse, const Eigen::MatrixXd& block, double sign);

// The resolution of the comprehensive (or candidate) set of a line: its damping lambda, 1e-3 times the
// mean over cells of diag(Gc^T Gc), and the diagonal of its resolution matrix Rc.
struct TReferenceResolution {
    double Lambda = 0.0;
    Eigen::VectorXd Diagonal;
};

// G^T G is summed in the space of electrode pairs, so the set's rows are never formed; each row scaled by
// its weight when weights are given.
TReferenceResolution ReferenceResolution(const TSurveyGeometry& geometry,
                                         const std::vector<TLineMeasurement>& set,
                                         std::span<const double> weights = {});

// The average relative model resolution: the mean over cells of R_jj / Rc_jj.
double AverageRelativeResolution(const Eigen::VectorXd& diagonal, const TReferenceResolution& reference);
